// The spread step (Ekelund) of a pass.
#pragma once

struct Projeto;

// Computes the exit width of pass p from the working values and the pass's data; writes slots
// 32 and 66 of the pass's row. A failure inside ends it silently, except that an equation with no
// solution within the step limit sets `alargamento_sem_solucao` in the working values, which makes
// the pass calculation mark the pass not calculated.
void calcula_alargamento(Projeto& prj, int p);

// Newton's method on b1^2 + k ln b1 + q = 0 from b1 = b0, until |F| <= 1e-6. At most
// kPassosMaximosEkelund steps; false (b1 unchanged) when it does not reach a finite positive width.
constexpr int kPassosMaximosEkelund = 100;
bool resolve_ekelund(double b0, double k, double q, double& b1);
