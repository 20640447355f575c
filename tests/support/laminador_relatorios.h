// The example mill with stands that do not roll in both train types, for the reports and charts:
//
// Train 1 "Desbaste" (open): D1 (rows 2-4), DX (two passes, does not roll, parked at layout rows
//   5 and 6), D2 (rows 5-6)
// Train 2 "Intermediário" (continuous): C1 (row 7), C2 (two passes, does not roll, its first pass
//   parked at layout row 10), C3 to C6 (rows 8-11)
// Every other value is the example's (support/fixture_projeto.h); the mill is calculated.
#pragma once

#include <memory>

struct Projeto;

std::unique_ptr<Projeto> laminador_com_gaiolas_paradas();

constexpr const char* kRelacaoGaiolaParada = "7,5";  // gear ratio of DX's parked rows
