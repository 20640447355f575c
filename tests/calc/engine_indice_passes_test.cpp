#include "calc/indice_passes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/chaves_passe.h"
#include "model/consultas.h"

namespace {

// Two trains whose key lists hold the awkward keys a file can carry: blanks around a key, leading
// zeros, a key that is no number, the same key in two stands, a stand whose pass count is no
// number, and stands beyond the counts in use.
std::unique_ptr<Projeto> laminador_de_chaves() {
  auto prj = std::make_unique<Projeto>();
  prj->total_trens = 2;
  struct Gaiola {
    int trem, gaiola;
    const char* passes;
    std::vector<const char*> chaves;
  };
  const Gaiola gaiolas[] = {
      {1, 1, "2", {"101", "0102"}}, {1, 2, "1", {" 103 "}},     {1, 3, "1", {"106"}},
      {2, 1, "1", {"abc"}},         {2, 2, "1", {"101"}},       {2, 3, "x", {"105"}},
      {2, 4, "1", {"  "}},          {2, 5, "1,5", {"107", "108"}}, {2, 6, "1", {"109"}},
  };
  prj->trens_laminador[1].numero_de_gaiolas = 2;  // stand 3 lies beyond the count
  prj->trens_laminador[2].numero_de_gaiolas = 6;
  for (const Gaiola& g : gaiolas) {
    auto& gs = prj->trens_laminador[g.trem].gaiolas;
    gs.numero_passes[g.gaiola] = g.passes;
    for (std::size_t k = 0; k < g.chaves.size(); ++k) gs.id_passes[g.gaiola][k + 1] = g.chaves[k];
  }
  const char* chaves_passes[] = {"101", "102", " 103", "abc", "0101", "105", "106", "107", "108",
                                 "109", "7x",  "",     "0",   "-101", "+101", "101 "};
  int p = 2;
  for (const char* c : chaves_passes) prj->dados_equip[p++][20] = c;
  return prj;
}

// The calculation's lookups agree with the model's on every row and every pair of keys.
TEST(EngineIndicePasses, ConcordaComAsConsultasDoModelo) {
  auto prj = laminador_de_chaves();
  const std::vector<LinhaIdPasse> linhas = linhas_idpasse(*prj);
  const IndicePasses indice(*prj, linhas);
  for (int p = 0; p <= kMaxPasses; ++p) {
    const int t = DevolveTremAtual(*prj, p);
    EXPECT_EQ(indice.trem(p), t) << p;
    EXPECT_EQ(indice.gaiola(p), DevolveGaiolaAtual(*prj, p, t)) << p;
  }
  // The first stand holding a key wins; a key no stand holds reads train 1, stand 1.
  EXPECT_EQ(indice.trem(6), 1);
  EXPECT_EQ(indice.gaiola(6), 1);
  EXPECT_EQ(indice.trem(11), 2);
  EXPECT_EQ(indice.gaiola(11), 6);
  EXPECT_EQ(indice.gaiola(10), 1);  // "108" lies beyond the 1,5 passes of its stand

  const std::vector<std::string> chaves = {"101", "0102", "102", " 103 ", "103", "abc", " abc", "105", "107",
                                           "108", "109",  "0",   "000",   "",    "  ",  "999", "0101"};
  for (const std::string& a : chaves)
    for (const std::string& b : chaves)
      EXPECT_EQ(indice.posicao(a, b), posicao_do_id_passe(linhas, a, b)) << '"' << a << "\" \"" << b << '"';
  // Each row against the next one (the last row against "0"), as the temperature model asks.
  for (int p = 0; p <= kMaxPasses; ++p) {
    const std::string seguinte = p < kMaxPasses ? prj->dados_equip[p + 1][20] : "0";
    EXPECT_EQ(indice.posicao_seguinte(p), posicao_do_id_passe(linhas, prj->dados_equip[p][20], seguinte)) << p;
  }
}

// Keys longer than eight letters that share their first eight, and a key held twice.
TEST(EngineIndicePasses, ChavesLongasComOMesmoComeco) {
  auto prj = std::make_unique<Projeto>();
  prj->total_trens = 1;
  prj->trens_laminador[1].numero_de_gaiolas = 1;
  auto& gs = prj->trens_laminador[1].gaiolas;
  gs.numero_passes[1] = "4";
  const std::vector<std::string> chaves = {"PASSE-0001-B", "PASSE-0001-A", "PASSE-0001-B", "PASSE-0001"};
  for (std::size_t k = 0; k < chaves.size(); ++k) gs.id_passes[1][k + 1] = chaves[k];
  const char* chaves_passes[] = {"PASSE-0001-A", "PASSE-0001-B", "PASSE-0001", "PASSE-0001-C", "PASSE-0001-B"};
  int p = 2;
  for (const char* c : chaves_passes) prj->dados_equip[p++][20] = c;
  const std::vector<LinhaIdPasse> linhas = linhas_idpasse(*prj);
  const IndicePasses indice(*prj, linhas);
  for (const char* a : chaves_passes)
    for (const char* b : chaves_passes) EXPECT_EQ(indice.posicao(a, b), posicao_do_id_passe(linhas, a, b)) << a << ' ' << b;
  for (int q = 0; q <= kMaxPasses; ++q) {
    const std::string seguinte = q < kMaxPasses ? prj->dados_equip[q + 1][20] : "0";
    EXPECT_EQ(indice.posicao_seguinte(q), posicao_do_id_passe(linhas, prj->dados_equip[q][20], seguinte)) << q;
  }
  EXPECT_EQ(indice.posicao("PASSE-0001-A", "PASSE-0001-B"), -1);  // the first of the two "B" counts
}

}  // namespace

namespace {

// The kept index answers as one built afresh, whatever changed in the layout since the last call,
// and for another project in between.
TEST(EngineIndicePasses, IndiceGuardadoSegueOLaminador) {
  auto confere = [](const Projeto& prj, const std::string& caso) {
    const IndicePasses& guardado = indice_do_laminador(prj);
    const std::vector<LinhaIdPasse> linhas = linhas_idpasse(prj);
    const IndicePasses novo(prj, linhas);
    ASSERT_EQ(guardado.linhas().size(), linhas.size()) << caso;
    for (int p = 0; p <= kMaxPasses; ++p) {
      EXPECT_EQ(guardado.trem(p), novo.trem(p)) << caso << " passe " << p;
      EXPECT_EQ(guardado.gaiola(p), novo.gaiola(p)) << caso << " passe " << p;
      EXPECT_EQ(guardado.posicao_seguinte(p), novo.posicao_seguinte(p)) << caso << " passe " << p;
      EXPECT_EQ(guardado.mesa(p), novo.mesa(p)) << caso << " passe " << p;
    }
  };
  auto prj = laminador_de_chaves();
  auto outro = laminador_de_chaves();
  outro->dados_equip[2][20] = "109";
  struct Mudanca {
    const char* nome;
    std::function<void(Projeto&)> aplica;
  };
  const std::vector<Mudanca> mudancas = {
      {"nada", [](Projeto&) {}},
      {"chave de uma gaiola", [](Projeto& p) { p.trens_laminador[2].gaiolas.id_passes[6][1] = "102"; }},
      {"chave de uma linha", [](Projeto& p) { p.dados_equip[4][20] = "109"; }},
      {"passes de uma gaiola", [](Projeto& p) { p.trens_laminador[1].gaiolas.numero_passes[1] = "1"; }},
      {"gaiolas de um trem", [](Projeto& p) { p.trens_laminador[1].numero_de_gaiolas = 3; }},
      {"menos trens", [](Projeto& p) { p.total_trens = 1; }},
      {"trens de volta", [](Projeto& p) { p.total_trens = 2; }},
      {"chave apagada", [](Projeto& p) { p.trens_laminador[1].gaiolas.id_passes[1][2] = ""; }},
      // The barrel a stand's passes are judged against: typed, a number, the same number as a
      // number, emptied; and on the first stand, where a pass no stand holds is taken.
      {"mesa digitada", [](Projeto& p) { p.trens_laminador[2].gaiolas.largura_mesa_cilindros[1] = Valor("800"); }},
      {"mesa mudada", [](Projeto& p) { p.trens_laminador[2].gaiolas.largura_mesa_cilindros[1] = Valor("700"); }},
      {"mesa em número", [](Projeto& p) { p.trens_laminador[2].gaiolas.largura_mesa_cilindros[1] = Valor(700.0); }},
      {"mesa apagada", [](Projeto& p) { p.trens_laminador[2].gaiolas.largura_mesa_cilindros[1] = Valor(); }},
      {"mesa da primeira gaiola", [](Projeto& p) { p.trens_laminador[1].gaiolas.largura_mesa_cilindros[1] = Valor("650"); }},
  };
  for (const Mudanca& m : mudancas) {
    m.aplica(*prj);
    confere(*prj, m.nome);
    confere(*outro, std::string("outro projeto depois de ") + m.nome);
    confere(*prj, std::string("de volta: ") + m.nome);
  }
}

}  // namespace
