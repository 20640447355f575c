// The example project with flat rolls after the edging pass: row 6 "Mesa Lisa H" (gap 60) in
// place of the diamond, the edger (row 5) 130 high so that it bites. Row 4 "Mesa Lisa HV" follows
// a box pass. Both flat passes calculate.
#pragma once

struct Projeto;

constexpr int kPlanoAposCaixa = 4;
constexpr int kCanteadorAntesDoPlano = 5;
constexpr int kPlanoAposCanteador = 6;

void monta_plano_apos_canteador(Projeto& prj);
