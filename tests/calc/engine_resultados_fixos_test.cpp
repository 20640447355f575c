// The whole-mill calculation pinned bit for bit: every slot of every result row, the status of
// every pass and the texts the calculation writes back (pass and stand columns, general data), on
// the 50-pass project and on the example mills, after a first and after a second calculation.
//
// The signatures below are FNV-1a hashes of those values (doubles by their bit pattern), taken with
// this test's own `assinatura` on the engine as it was before its speed work: a change to the
// engine that is meant to leave every result as it is must leave them as they are. A change that
// is meant to alter a result takes new signatures (the failure message shows them).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "support/projeto_50_passes.h"
#include "support/projeto_todos_canais.h"

namespace {

struct Fnv {
  std::uint64_t h = 14695981039346656037ull;
  void bytes(const void* dados, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(dados);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  void numero(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bytes(&bits, sizeof bits);
  }
  void texto(const std::string& t) {
    const std::uint64_t n = t.size();
    bytes(&n, sizeof n);
    bytes(t.data(), t.size());
  }
};

struct Assinatura {
  std::uint64_t resultados;  // result rows, pass status and passes analysed
  std::uint64_t textos;      // pass and stand columns of every row, general data
};

Assinatura assinatura(const Projeto& prj) {
  Fnv r;
  r.numero(prj.passes_analisados);
  for (int p = 0; p <= kMaxPasses; ++p) {
    for (double v : prj.resultados_passe[p]) r.numero(v);
    r.numero(prj.situacao_calculo_passe[p] ? 1 : 0);
  }
  Fnv t;
  for (int p = 0; p <= kMaxPasses; ++p) {
    for (const std::string& s : prj.dados_equip[p]) t.texto(s);
    for (const std::string& s : prj.dados_passe[p]) t.texto(s);
  }
  for (const std::string& s : prj.dados_gerais) t.texto(s);
  return {r.h, t.h};
}

void monta_50_passes_com_acionamento(Projeto& prj) {
  monta_laminador_50_passes(prj);
  completa_acionamento_50_passes(prj);
}

struct Caso {
  const char* nome;
  void (*monta)(Projeto&);
  Assinatura esperada;  // after the first calculation and again after the second
};

TEST(EngineResultadosFixos, LaminadoresCalculadosBitABit) {
  const Caso casos[] = {
      {"50 passes", monta_laminador_50_passes, {14103173020785172877ull, 2357164433287657892ull}},
      {"50 passes com acionamento", monta_50_passes_com_acionamento,
       {14103173020785172877ull, 5729041754237676161ull}},
      {"vergalhão com corte", monta_vergalhao_com_corte, {2500162407986703665ull, 12314945614964075132ull}},
      {"redondos", monta_redondos, {2555912284725608973ull, 5414850120827661525ull}},
      {"chatos e quadrados", monta_chatos_e_quadrados, {12506243280588702908ull, 5548868774041905025ull}},
      {"exemplo", monta_projeto_exemplo, {14057193768036208906ull, 11161373818766066027ull}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto prj = std::make_unique<Projeto>();
    c.monta(*prj);
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[prj->passes_analisados]);
    for (int calculo = 1; calculo <= 2; ++calculo) {
      if (calculo == 2) calcula_laminador(*prj);
      const Assinatura a = assinatura(*prj);
      EXPECT_EQ(a.resultados, c.esperada.resultados) << "cálculo " << calculo;
      EXPECT_EQ(a.textos, c.esperada.textos) << "cálculo " << calculo;
    }
  }
}

}  // namespace
