// Single-pass groove tests: pass p reads the bar that pass p-1 left, and its groove routine runs
// alone with the exit width the test gives.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Projeto;

// The bar leaving pass p-1, as pass p reads it.
struct BarraAnterior {
  std::string tipo;
  double largura = 0, altura = 0, area = 0;           // slots 2, 50, 3
  double raio_luz = 0, raio_fundo = 0, corda_luz = 0;  // slots 22, 49, 54
  std::string flecha = "0";                            // p20 of pass p-1
};

void poe_barra_anterior(Projeto& prj, int p, const BarraAnterior& e);

// Pass p of the groove `tipo` on rolls of diameter `diametro`, with no temperatures, so that the
// spread step leaves the exit width as the working values hold it. Its p20 holds a text the
// routine must replace.
void poe_passe_sem_temperatura(Projeto& prj, int p, const std::string& tipo, const std::string& diametro);

// Runs the groove routine of pass p as the pass calculation does: the working values it reads
// cleared, the exit width b1.
void calcula_canal_com_largura(Projeto& prj, int p, double b1, void (*rotina)(Projeto&, int));

// A number written with a decimal comma.
double numero(std::string s);

// The pass column of the spread factor of the groove type `tipo` (its display name); flat rolls and
// rectangles for any other.
int coluna_fator_alargamento(const std::string& tipo);

// The groove type of pass p, as stored.
std::string tipo_canal(const Projeto& prj, int p);

// The numbers a reason names, in order ("296,55" reads 296.55).
std::vector<double> numeros_do_motivo(const std::string& texto);

// Area of the circular segment of radius r and sagitta s.
double seg_sagita(double r, double s);

// The project `monta` builds, calculated.
std::unique_ptr<Projeto> projeto_calculado(void (*monta)(Projeto&));

// The shipped examples with a groove of every kind and the all-types mills, by name.
const std::vector<std::pair<const char*, void (*)(Projeto&)>>& laminadores_dos_canais();
