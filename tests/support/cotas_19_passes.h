// Passes for the drawings of the dimension lines: the example mills roll their round grooves with a
// side angle only, so this mill rolls them without one.
#pragma once

struct Projeto;

// The "Redondos" example mill with the side angle of every round pass set to 0; pass 7 is a true
// circle (empty height, the gap typed as the design gap), the others keep their height.
void monta_redondos_sem_angulo(Projeto& prj);
