/*
 * Walks both projects in parallel, from the scalar fields through the pass tables, trains with
 * their stands, motors and blocks to the pass markers. The checks are EXPECT, not ASSERT, so one
 * run reports each difference it meets instead of stopping at the first. The table loops run to
 * the fixed capacities rather than to the counts in use, so data left in an unused slot also
 * counts as a difference.
 */
#include "support/compara_projeto.h"

#include <gtest/gtest.h>

#include <string>

#include "model/conversao.h"
#include "model/projeto.h"

namespace {

// Values of different kinds that give the same text count as equal.
std::string t(const Valor& v) { return texto_do_valor(v, 0); }

}  // namespace

void espera_projetos_iguais(const Projeto& a, const Projeto& b) {
  EXPECT_EQ(a.nome_laminador, b.nome_laminador);
  EXPECT_EQ(a.quantidade_produtos, b.quantidade_produtos);
  EXPECT_EQ(a.total_passes, b.total_passes);
  EXPECT_EQ(a.passes_analisados, b.passes_analisados);
  EXPECT_EQ(a.total_trens, b.total_trens);
  EXPECT_EQ(a.quantidade_motores, b.quantidade_motores);
  EXPECT_EQ(a.quantidade_blocos, b.quantidade_blocos);
  EXPECT_EQ(t(a.aco_laminado_projeto), t(b.aco_laminado_projeto));
  EXPECT_EQ(t(a.numero_despontes_projeto), t(b.numero_despontes_projeto));
  EXPECT_EQ(t(a.descricao_projeto), t(b.descricao_projeto));
  EXPECT_EQ(t(a.dados_adicionais_projeto), t(b.dados_adicionais_projeto));
  // Fields are numbered from 1; index 0 is not compared.
  for (int n = 1; n <= kCamposGerais; ++n) EXPECT_EQ(a.dados_gerais[n], b.dados_gerais[n]) << "g" << n;
  // Rows start at 0, unlike the columns, so row 0 has to match too.
  for (int r = 0; r <= kMaxPasses; ++r) {
    for (int c = 1; c <= kColunasEquip; ++c) {
      EXPECT_EQ(a.dados_equip[r][c], b.dados_equip[r][c]) << "equip row " << r << " e" << c;
      EXPECT_EQ(a.dados_equip1[r][c], b.dados_equip1[r][c]) << "equip1 row " << r << " e" << c;
    }
    for (int c = 1; c <= kColunasPasse; ++c) {
      EXPECT_EQ(a.dados_passe[r][c], b.dados_passe[r][c]) << "passe row " << r << " p" << c;
      EXPECT_EQ(a.dados_passe1[r][c], b.dados_passe1[r][c]) << "passe1 row " << r << " p" << c;
    }
  }
  for (int k = 1; k <= kMaxTrens; ++k) {
    const RegistroTrem& x = a.trens_laminador[k];
    const RegistroTrem& y = b.trens_laminador[k];
    EXPECT_EQ(x.nome_do_trem, y.nome_do_trem) << "train " << k;
    EXPECT_EQ(x.numero_de_gaiolas, y.numero_de_gaiolas) << "train " << k;
    EXPECT_EQ(x.tipo_do_trem, y.tipo_do_trem) << "train " << k;
    EXPECT_EQ(x.primeiro_passe, y.primeiro_passe) << "train " << k;
    for (int s = 1; s <= kMaxGaiolas; ++s) {
      const RegistroGaiolas& g = x.gaiolas;
      const RegistroGaiolas& h = y.gaiolas;
      // Names the place in a failure, for example "train 2 stand 3", since the loops share the
      // same expectation lines.
      const std::string onde = "train " + std::to_string(k) + " stand " + std::to_string(s);
      EXPECT_EQ(g.nome_da_gaiola[s], h.nome_da_gaiola[s]) << onde;
      EXPECT_EQ(g.numero_da_gaiola[s], h.numero_da_gaiola[s]) << onde;
      EXPECT_EQ(g.tipo_da_gaiola[s], h.tipo_da_gaiola[s]) << onde;
      // Pointers to members let one expectation serve these fields. The list deduces a single
      // type, so a field of another type needs a line of its own, as the name, number and type
      // above have. A failure here shows the stand and the two texts but not which field differed.
      // A new stand field is compared only once it is added here or above.
      for (auto campo : {&RegistroGaiolas::diametro_max_cilindros, &RegistroGaiolas::diametro_min_cilindros,
                         &RegistroGaiolas::largura_mesa_cilindros, &RegistroGaiolas::motor_de_acionamento,
                         &RegistroGaiolas::distancia_passe_seguinte, &RegistroGaiolas::distancia_gaiola_seguinte,
                         &RegistroGaiolas::numero_passes, &RegistroGaiolas::numero_primeiro_passe,
                         &RegistroGaiolas::laminagaiola, &RegistroGaiolas::caixadagua, &RegistroGaiolas::distanciaateagua,
                         &RegistroGaiolas::comprimentocaixa, &RegistroGaiolas::perdacaixa, &RegistroGaiolas::IDgaiola})
        EXPECT_EQ(t((g.*campo)[s]), t((h.*campo)[s])) << onde;
      EXPECT_EQ(g.id_passes[s], h.id_passes[s]) << onde;
    }
  }
  // Motors beyond quantidade_motores are compared as well, so a project reused without clearing
  // can fail here.
  for (int m = 1; m <= kMaxMotores; ++m) {
    const RegistroMotor& x = a.motores_laminador[m];
    const RegistroMotor& y = b.motores_laminador[m];
    EXPECT_EQ(x.nome_do_motor, y.nome_do_motor) << "motor " << m;
    EXPECT_EQ(x.tipo_do_motor, y.tipo_do_motor) << "motor " << m;
    EXPECT_EQ(x.potencia_nominal, y.potencia_nominal) << "motor " << m;
    EXPECT_EQ(x.rotacao_base_nominal, y.rotacao_base_nominal) << "motor " << m;
    EXPECT_EQ(x.potencia_rotacao_maxima, y.potencia_rotacao_maxima) << "motor " << m;
    EXPECT_EQ(x.tensao_nominal, y.tensao_nominal) << "motor " << m;
    EXPECT_EQ(x.rotacao_maxima, y.rotacao_maxima) << "motor " << m;
    EXPECT_EQ(x.fatorregulagem, y.fatorregulagem) << "motor " << m;
  }
  for (int k = 1; k <= kMaxBlocos; ++k) {
    EXPECT_EQ(a.blocos_laminador[k].nomebloco, b.blocos_laminador[k].nomebloco) << "block " << k;
    EXPECT_EQ(a.blocos_laminador[k].ngaiolas, b.blocos_laminador[k].ngaiolas) << "block " << k;
    EXPECT_EQ(a.blocos_laminador[k].primeiragaiola, b.blocos_laminador[k].primeiragaiola) << "block " << k;
  }
  // The current pass is part of the comparison: two projects with equal data but a different
  // passe_atual do not match.
  EXPECT_EQ(a.primeiro_passe_laminador, b.primeiro_passe_laminador);
  EXPECT_EQ(a.primeiro_passe_laminador_copia, b.primeiro_passe_laminador_copia);
  EXPECT_EQ(a.passe_atual, b.passe_atual);
}
