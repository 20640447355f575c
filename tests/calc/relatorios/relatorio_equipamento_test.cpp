#include "calc/relatorios/relatorio_equipamento.h"

#include <gtest/gtest.h>

#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_relatorios.h"

namespace {

std::string campo(const platform::ReportData& d, std::size_t linha, const char* nome) {
  return d.value(linha, nome).value_or("<nulo>");
}

}  // namespace

// Every stand gets a row, and each row takes its ratio, spring, material and bearing from the
// stand's own pass row, found by its first pass key, also after a stand that does not roll.
TEST(RelatorioEquipamentoDados, EveryStandWithItsOwnPassRow) {
  auto prj = laminador_com_gaiolas_paradas();
  const auto d = monta_dados_relat_equip(*prj);
  ASSERT_EQ(d->row_count(), 9u);
  struct Linha {
    const char* trem;
    const char* gaiola;
    const char* relacao;
    const char* cedagem;
    const char* material;
    const char* mancal;
  } esperado[] = {
      {"Desbaste", "D1", "12,5", "1,5", "AçoFu", "Rolam"},
      {"Desbaste", "DX", "7,5", "2,5", "Fofoc", "Óleo"},  // parked rows of the stand that does not roll
      {"Desbaste", "D2", "9,8", "1,5", "AçoFu", "Rolam"},
      {"Intermediário", "C1", "20", "0,8", "AçoFu", "Rolam"},
      {"Intermediário", "C2", "16", "0,8", "AçoFu", "Rolam"},
      {"Intermediário", "C3", "14", "0,8", "AçoFu", "Rolam"},
      {"Intermediário", "C6", "6,5", "0,8", "AçoFu", "Rolam"},
  };
  const std::size_t linhas[] = {0, 1, 2, 3, 4, 5, 8};
  for (std::size_t i = 0; i < std::size(linhas); ++i) {
    const auto& e = esperado[i];
    const std::size_t l = linhas[i];
    EXPECT_EQ(campo(*d, l, "gaiola_trem"), e.trem);
    EXPECT_EQ(campo(*d, l, "gaiola_nome"), e.gaiola);
    EXPECT_EQ(campo(*d, l, "redutor_transmissao"), e.relacao) << e.gaiola;
    EXPECT_EQ(campo(*d, l, "cedagem"), e.cedagem) << e.gaiola;
    EXPECT_EQ(campo(*d, l, "cilindros_material"), e.material) << e.gaiola;
    EXPECT_EQ(campo(*d, l, "cilindros_tipo"), e.mancal) << e.gaiola;
  }
  // M1: 2500 kW at 600 rpm, CC; M2: 1500 kW at 1000 rpm, CA com inversor.
  EXPECT_EQ(campo(*d, 0, "motor_nome"), "M1");
  EXPECT_EQ(campo(*d, 0, "motor_tipo"), "CC");
  EXPECT_EQ(campo(*d, 0, "motor_tensao_nominal"), "39,8");
  EXPECT_EQ(campo(*d, 0, "torque_cilindro"), "497");  // 12,5 x 39,79
  EXPECT_EQ(campo(*d, 3, "motor_tipo"), "CA inv");
  EXPECT_EQ(campo(*d, 3, "motor_tensao_nominal"), "14,3");
  EXPECT_EQ(campo(*d, 3, "torque_cilindro"), "286");  // 20 x 14,325 kept in single precision: 286,49999
  EXPECT_EQ(campo(*d, 0, "gaiola_distancia"), "6,00");
}

TEST(RelatorioEquipamentoDados, MotorCases) {
  auto prj = exemplo_calculado(2);
  struct Caso {
    const char* potencia;
    const char* rotacao;
    const char* relacao;
    const char* tipo;
    const char* torque_motor;
    const char* torque_cilindro;
    const char* tipo_texto;
  } casos[] = {
      {"100", "955", "3", "cc", "1,0", "3", "CC"},
      {"100", "955", "0", "CA SEM INVERSOR", "1,0", "", "CA"},
      {"100", "0", "3", "CC", "<nulo>", "<nulo>", "CC"},  // a base speed of 0: no torque, no division
      {"100", "x", "3", "outro", "<nulo>", "<nulo>", ""},
      {"100", "955", "", "CC", "1,0", "<nulo>", "CC"},
  };
  for (const Caso& c : casos) {
    prj->motores_laminador[1].potencia_nominal = c.potencia;
    prj->motores_laminador[1].rotacao_base_nominal = c.rotacao;
    prj->motores_laminador[1].tipo_do_motor = c.tipo;
    prj->dados_equip[2][15] = c.relacao;
    const auto d = monta_dados_relat_equip(*prj);
    EXPECT_EQ(campo(*d, 0, "motor_tensao_nominal"), c.torque_motor) << c.rotacao << " " << c.relacao;
    EXPECT_EQ(campo(*d, 0, "torque_cilindro"), c.torque_cilindro) << c.rotacao << " " << c.relacao;
    EXPECT_EQ(campo(*d, 0, "motor_tipo"), c.tipo_texto);
    EXPECT_EQ(campo(*d, 0, "motor_potencia_nominal"), c.potencia);
  }
  // No motor: the motor fields stay empty, the next stand's are filled.
  prj->trens_laminador[1].gaiolas.motor_de_acionamento[1] = "M9";
  const auto d = monta_dados_relat_equip(*prj);
  EXPECT_EQ(campo(*d, 0, "motor_nome"), "<nulo>");
  EXPECT_EQ(campo(*d, 0, "motor_tipo"), "");
  EXPECT_EQ(campo(*d, 1, "motor_nome"), "M1");
  Projeto vazio;
  EXPECT_EQ(monta_dados_relat_equip(vazio)->row_count(), 0u);
}
