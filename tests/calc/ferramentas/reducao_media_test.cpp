#include "calc/ferramentas/reducao_media.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/campos.h"
#include "model/projeto.h"

namespace {

// A mill of trains with the given pass counts per stand ("" in `roda` = rolling); result row r
// holds the area areas[r - 1] of a calculated pass.
struct Trem {
  std::vector<int> passes;
  std::vector<const char*> lamina;
};

std::unique_ptr<Projeto> moinho(const std::vector<Trem>& trens, const std::vector<double>& areas) {
  auto p = std::make_unique<Projeto>();
  p->total_trens = static_cast<std::int16_t>(trens.size());
  for (std::size_t t = 0; t < trens.size(); ++t) {
    RegistroTrem& r = p->trens_laminador[t + 1];
    r.nome_do_trem = "T" + std::to_string(t + 1);
    r.numero_de_gaiolas = static_cast<std::int16_t>(trens[t].passes.size());
    for (std::size_t g = 0; g < trens[t].passes.size(); ++g) {
      r.gaiolas.numero_passes[g + 1] = std::to_string(trens[t].passes[g]);
      r.gaiolas.laminagaiola[g + 1] = g < trens[t].lamina.size() ? trens[t].lamina[g] : "Sim";
    }
  }
  // The rows are of calculated passes.
  for (std::size_t i = 0; i < areas.size(); ++i) {
    p->resultados_passe[i + 1][slot::area_saida] = areas[i];
    p->situacao_calculo_passe[i + 1] = true;
  }
  return p;
}

double num(const std::string& s) {
  std::string t = s;
  for (char& c : t)
    if (c == ',') c = '.';
  return std::stod(t);
}

TEST(ReducaoMedia, ExemploDeTresPasses) {
  const auto m = reducao_media(14400, 7000, 3);
  ASSERT_TRUE(m);
  EXPECT_NEAR(m->alongamento, 1.2718, 5e-5);
  EXPECT_NEAR(m->reducao, 21.37, 5e-3);
}

TEST(ReducaoMedia, ValoresQueNaoSeCalculam) {
  for (auto [a_in, a_out, n] : std::vector<std::tuple<double, double, int>>{
           {100, 50, 0}, {100, 0, 2}, {0, 50, 2}, {100, -1, 2}, {NAN, 50, 1}})
    EXPECT_FALSE(reducao_media(a_in, a_out, n)) << a_in << " " << a_out << " " << n;
}

// Two trains of 4 and 6 rolled passes: chained at result row 5, first positions 1 and 5.
TEST(ReducaoMedia, TrensEncadeados) {
  std::vector<double> areas;
  for (int i = 0; i < 11; ++i) areas.push_back(10000.0 / std::pow(1.25, i));
  auto p = moinho({{{2, 2}, {}}, {{1, 1, 1, 3}, {}}}, areas);
  std::vector<RegistroReducaoMedia> lista(1);
  calcula_reducoes_medias(*p, lista);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].trem, "T1");
  EXPECT_EQ(lista[0].numero_passes, "4");
  EXPECT_EQ(lista[0].passe_inicial, "1");
  EXPECT_NEAR(num(lista[0].area_final), areas[4], 1e-9);
  EXPECT_EQ(lista[1].numero_passes, "6");
  EXPECT_EQ(lista[1].passe_inicial, "5");
  EXPECT_NEAR(num(lista[1].area_inicial), areas[4], 1e-9);
  EXPECT_NEAR(num(lista[1].area_final), areas[10], 1e-9);
  EXPECT_NEAR(num(lista[1].alongamento_medio), 1.25, 1e-12);
  EXPECT_NEAR(num(lista[1].reducao_media), 20.0, 1e-10);

  const ReducaoLaminador l = reducao_media_laminador(*p);
  EXPECT_EQ(l.numero_passes, 10);
  EXPECT_NEAR(l.alongamento, 1.25, 1e-12);
}

// A stand that does not roll adds nothing; the next train starts where the rolled passes end.
TEST(ReducaoMedia, GaiolaParadaNaoConta) {
  auto p = moinho({{{2, 3, 1}, {"Sim", "Não", ""}}, {{2}, {}}}, std::vector<double>(8, 100.0));
  std::vector<RegistroReducaoMedia> lista(1);
  calcula_reducoes_medias(*p, lista);
  EXPECT_EQ(lista[0].numero_passes, "3");
  EXPECT_EQ(lista[1].passe_inicial, "4");
  EXPECT_EQ(reducao_media_laminador(*p).numero_passes, 5);
}

// With a user row the trains take rows 1..n and row 0 stays; "nao" counts as no user row.
TEST(ReducaoMedia, LinhaDoUsuario) {
  auto p = moinho({{{1}, {}}, {{1}, {}}}, {400, 200, 100});
  std::vector<RegistroReducaoMedia> lista(1);
  lista[0].trem = "Usuário";
  lista[0].reducao_media = "7";
  calcula_reducoes_medias(*p, lista);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0].reducao_media, "7");
  EXPECT_EQ(lista[1].trem, "T1");
  EXPECT_EQ(lista[2].trem, "T2");

  std::vector<RegistroReducaoMedia> nao(1);
  nao[0].trem = " nao ";
  calcula_reducoes_medias(*p, nao);
  ASSERT_EQ(nao.size(), 2u);
  EXPECT_EQ(nao[0].trem, "T1");
}

// Values that cannot be computed are no figures (empty) and the other trains stand: a train with no
// rolled pass, a pass of area 0, a train that runs past the result table, a train whose last pass
// was not calculated.
TEST(ReducaoMedia, TremSemValoresNaoAfetaOsOutros) {
  auto p = moinho({{{1}, {"Não"}}, {{2}, {}}, {{60}, {}}}, {400, 200, 0});
  std::vector<RegistroReducaoMedia> lista(1);
  calcula_reducoes_medias(*p, lista);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0].numero_passes, "0");
  EXPECT_EQ(lista[0].alongamento_medio, "");
  EXPECT_EQ(lista[1].alongamento_medio, "");  // exit row 3 has area 0
  EXPECT_EQ(lista[1].area_final, "0");        // the figure of a calculated pass
  EXPECT_EQ(lista[2].area_final, "");         // row 63 lies beyond the table
  EXPECT_EQ(lista[2].reducao_media, "");
  const ReducaoLaminador l = reducao_media_laminador(*p);
  EXPECT_EQ(l.alongamento, 0);
  EXPECT_EQ(l.reducao, 0);
  EXPECT_FALSE(l.media_calculada);
}

// A train whose last pass has no result (its row still holding a figure of an earlier calculation)
// has no final area and no mean, in the list, the report's train row and the mill's row; the other
// train keeps its figures.
TEST(ReducaoMedia, UltimoPasseSemResultado) {
  auto p = moinho({{{2}, {}}, {{2}, {}}}, {400, 300, 200, 150, 100});
  p->situacao_calculo_passe[5] = false;  // the last pass of T2, its area 100 a leftover
  std::vector<RegistroReducaoMedia> lista(1);
  const std::vector<LinhaRelatorioReducao> l = dados_relatorio_reducoes(*p, lista);
  ASSERT_EQ(l.size(), 1u + 1 + 2 + 1 + 1 + 1 + 2 + 1 + 1 + 1);
  EXPECT_EQ(l[0].trem, "T1");
  EXPECT_EQ(l[0].area_final, "200,0");
  EXPECT_FALSE(l[0].reducao_media.empty());
  EXPECT_EQ(l[5].trem, "T2");
  EXPECT_EQ(l[5].area_inicial, "200,0");
  for (const std::string* t : {&l[5].area_final, &l[5].alongamento_medio, &l[5].reducao_media}) EXPECT_EQ(*t, "");
  const LinhaRelatorioReducao& mill = l.back();
  EXPECT_EQ(mill.area_inicial, "400,0");
  for (const std::string* t : {&mill.area_final, &mill.alongamento_medio, &mill.reducao_media}) EXPECT_EQ(*t, "");
}

TEST(ReducaoMedia, SemTrensDeixaALista) {
  Projeto p;
  std::vector<RegistroReducaoMedia> lista(1);
  lista[0].trem = "nao";
  calcula_reducoes_medias(p, lista);
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].trem, "nao");
  reinicia_reducoes_medias(lista);
  EXPECT_FALSE(tem_linha_usuario(lista));
}

}  // namespace

namespace {

// Two trains of 4 and 6 rolled passes: train, blank, its passes, blank; then blank and the mill.
TEST(RelatorioReducao, LinhasDoRelatorio) {
  std::vector<double> areas;
  for (int i = 0; i < 11; ++i) areas.push_back(10000.0 / std::pow(1.25, i));
  auto p = moinho({{{2, 2}, {}}, {{1, 1, 1, 3}, {}}}, areas);
  p->dados_gerais[campo_geral::primeiro_passe_projeto] = "3";
  std::vector<RegistroReducaoMedia> lista(1);
  const std::vector<LinhaRelatorioReducao> l = dados_relatorio_reducoes(*p, lista);
  ASSERT_EQ(l.size(), 1u + 1 + 4 + 1 + 1 + 1 + 6 + 1 + 1 + 1);
  EXPECT_EQ(l[0].trem, "T1");
  EXPECT_EQ(l[0].passe_inicial, "1");
  EXPECT_EQ(l[0].area_inicial, "10000,0");
  EXPECT_EQ(l[0].alongamento_medio, "1,25");
  EXPECT_EQ(l[1].trem, "");
  EXPECT_EQ(l[2].trem, "Passe 3");
  EXPECT_EQ(l[5].trem, "Passe 6");
  EXPECT_EQ(l[6].trem, "");
  EXPECT_EQ(l[7].trem, "T2");
  EXPECT_EQ(l[7].passe_inicial, "5");
  EXPECT_EQ(l[9].trem, "Passe 7");
  EXPECT_EQ(l[14].trem, "Passe 12");
  EXPECT_EQ(l.back().trem, "Laminador");
  EXPECT_EQ(l.back().numero_passes, "10");
  EXPECT_EQ(l.back().reducao_media, "20,0");
  EXPECT_EQ(lista.size(), 1u);
}

// A user range first; a train without passes gets one blank row only; the user row is consumed.
TEST(RelatorioReducao, LinhaDoUsuarioETremSemPasses) {
  auto p = moinho({{{1}, {"Não"}}, {{2}, {}}}, {400, 200, 100});
  std::vector<RegistroReducaoMedia> lista(1);
  const ReducaoEntrePasses r = calcula_reducao_entre_passes(*p, "1", "2");
  ASSERT_EQ(r.recusa, ReducaoEntrePasses::Recusa::Nenhuma);
  grava_linha_usuario(*p, lista, &r);
  const std::vector<LinhaRelatorioReducao> l = dados_relatorio_reducoes(*p, lista);
  EXPECT_EQ(l[0].trem, "Usuário");
  EXPECT_EQ(l[0].numero_passes, "2");
  EXPECT_EQ(l[0].reducao_media, "50,0");
  EXPECT_EQ(l[5].trem, "T1");
  EXPECT_EQ(l[6].trem, "");
  EXPECT_EQ(l[7].trem, "T2");
  EXPECT_TRUE(dados_relatorio_reducoes(*p, lista)[0].trem == "T1");
}

TEST(RelatorioReducao, JanelaEntreDoisPasses) {
  auto p = moinho({{{3}, {}}}, {14400, 10000, 8500, 7000});
  const ReducaoEntrePasses ok = calcula_reducao_entre_passes(*p, " 1 ", "3");
  EXPECT_EQ(ok.recusa, ReducaoEntrePasses::Recusa::Nenhuma);
  EXPECT_EQ(ok.alongamento, "1,27");
  EXPECT_EQ(ok.reducao, "21,37");
  using R = ReducaoEntrePasses::Recusa;
  const std::tuple<const char*, const char*, R> casos[] = {
      {"3", "3", R::Ordem},      {"0", "3", R::Inicial}, {"-1", "3", R::Inicial}, {"abc", "3", R::Inicial},
      {"1", "abc", R::Final},    {"4", "5", R::SemCalculo},  // rows 5 and 6 hold no area: passes not calculated
      // A position is a whole rolled pass up to the table's end, written either way.
      {"1", "60", R::Final},     {"2.5", "3", R::Inicial},   {"2,5", "3", R::Inicial}, {"", "", R::Inicial},
      {"1", "", R::Final},       {"1", "1e308", R::Final},   {"1", "-3", R::Final},     {"1.0", "3,0", R::Nenhuma}};
  for (const auto& [i, f, recusa] : casos) {
    const ReducaoEntrePasses r = calcula_reducao_entre_passes(*p, i, f);
    EXPECT_EQ(r.recusa, recusa) << i << "-" << f;
    EXPECT_EQ(r.motivo.empty(), recusa == R::Nenhuma) << i << "-" << f;
  }
  // A range that runs past the passes with results takes those it has and names the others.
  const ReducaoEntrePasses parte = calcula_reducao_entre_passes(*p, "2", "5");
  EXPECT_EQ(parte.recusa, R::Nenhuma);
  EXPECT_EQ(parte.numero_passes, 2);
  EXPECT_EQ(parte.motivo, "Sem resultados de cálculo para os passes de 4 a 5: média dos passes de 2 a 3");
  EXPECT_EQ(parte.reducao, calcula_reducao_entre_passes(*p, "2", "3").reducao);
  EXPECT_EQ(calcula_reducao_entre_passes(*p, "2.5", "3").motivo,
            "Passe Inicial: Valor inválido: informe um número inteiro de 1 a 49");
  std::vector<RegistroReducaoMedia> lista(1);
  grava_linha_usuario(*p, lista, &ok);
  EXPECT_EQ(lista[0].trem, "Usuário");
  EXPECT_EQ(lista[0].area_final, "7000");
  EXPECT_EQ(lista[0].passe_inicial, "1");
  grava_linha_usuario(*p, lista, nullptr);
  EXPECT_EQ(lista[0].trem, "nao");
}

}  // namespace
