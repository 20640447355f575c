// Groove filling: the bar in the groove of pass p from the bar leaving pass p-1, by groove type.
// Every routine takes the project (with its working values) and the pass index p >= 2.
// Routines without failure handling of their own let ErroCalculo (or any std::exception) escape:
// the pass calculation then marks the pass not calculated.
#pragma once

struct Projeto;
class TiposDoTexto;

// Dispatches to the routine of the pass's groove type (code or display text, exact match).
void calcula_canal(Projeto& prj, int p);
// The same where the caller has read that type.
void calcula_canal(Projeto& prj, int p, const TiposDoTexto& tipo);

void calcula_canal_quadrado(Projeto& prj, int p);                // QUAD, 372
void calcula_canal_quadrado_autocentrante(Projeto& prj, int p);  // QUAC, 368
void calcula_canal_caixa(Projeto& prj, int p);                   // CAIX, CAIH, SUEC, 360, 361, 354
void calcula_canal_mesa_lisa(Projeto& prj, int p);               // LISO, LISH, 362, 363, 366, 367
void calcula_canal_canteador(Projeto& prj, int p);               // CAPE, 369
void calcula_canal_dogbone(Projeto& prj, int p);                 // DOGB, 370
void calcula_canal_slit(Projeto& prj, int p);                    // SLIT, 371
void calcula_canal_diamante(Projeto& prj, int p);                // DIAM, DIAH, 358, 359
void calcula_canal_oval(Projeto& prj, int p);                    // OVAL, 353, 357
void calcula_canal_oval_caixa(Projeto& prj, int p);              // OVCA, 355
void verifica_fator_alargamento(Projeto& prj, int p);            // OVRD, 356
void calcula_canal_redondo(Projeto& prj, int p);                 // REDO, 364, 365
