// The motor a stand names: one rule for the calculation, the technical grid and the editor.
#include "model/motores.h"

#include <gtest/gtest.h>

#include "model/projeto.h"

namespace {

// Three motors; the third repeats the first one's name in other capitals.
void monta_motores(Projeto& prj) {
  limpa_projeto(prj);
  prj.quantidade_motores = 3;
  prj.motores_laminador[1].nome_do_motor = "Motor Elétrico";
  prj.motores_laminador[2].nome_do_motor = "M2";
  prj.motores_laminador[3].nome_do_motor = "MOTOR ELÉTRICO";
  prj.motores_laminador[4].nome_do_motor = "Reserva";  // beyond quantidade_motores: not in use
  prj.total_trens = 1;
  prj.trens_laminador[1].numero_de_gaiolas = 1;
}

TEST(MaiusculasMotor, AsciiELatin1) {
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"motor elétrico", "MOTOR ELÉTRICO"},
      {"ação çãõ àâêôü", "AÇÃO ÇÃÕ ÀÂÊÔÜ"},
      {"ÿ÷×", "ÿ÷×"},          // no Latin-1 capital for ÿ; the signs stay
      {"m2-ä 10,5", "M2-Ä 10,5"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(maiusculas_motor(c.texto), c.esperado) << c.texto;
}

TEST(IndiceMotor, NomeSemCaixaEComAcentosOUltimoVence) {
  Projeto prj;
  monta_motores(prj);
  const struct {
    const char* nome;
    int esperado;
  } casos[] = {
      {"Motor Elétrico", 3},    // motors 1 and 3 both match: the last one wins
      {"motor elétrico", 3},
      {"MOTOR ELéTRICO", 3},
      {"  motor ELÉTRICO  ", 3},  // blanks around the stand's name are dropped
      {"m2", 2},
      {"M2 ", 2},
      {"Motor Eletrico", 0},    // an accent is a different letter
      {"M 2", 0},
      {"Reserva", 0},           // not among the motors in use
      {"", 0},
      {"   ", 0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(indice_motor(prj, c.nome), c.esperado) << c.nome;
    prj.trens_laminador[1].gaiolas.motor_de_acionamento[1] = Valor(std::string(c.nome));
    EXPECT_EQ(motor_da_gaiola(prj, 1, 1), c.esperado) << c.nome;
  }
}

TEST(IndiceMotor, EspacosNoNomeDoMotorContam) {
  Projeto prj;
  monta_motores(prj);
  prj.motores_laminador[2].nome_do_motor = "M2 ";
  EXPECT_EQ(indice_motor(prj, "M2"), 0);
}

TEST(MotorDaGaiola, GaiolaForaDosLimitesOuSemMotor) {
  Projeto prj;
  monta_motores(prj);
  prj.trens_laminador[1].gaiolas.motor_de_acionamento[1] = Valor(std::string("m2"));
  EXPECT_EQ(motor_da_gaiola(prj, 1, 1), 2);
  EXPECT_EQ(motor_da_gaiola(prj, 0, 1), 0);
  EXPECT_EQ(motor_da_gaiola(prj, 1, 0), 0);
  EXPECT_EQ(motor_da_gaiola(prj, kMaxTrens + 1, 1), 0);
  EXPECT_EQ(motor_da_gaiola(prj, 1, kMaxGaiolas + 1), 0);
  prj.trens_laminador[1].gaiolas.motor_de_acionamento[1] = Valor();
  EXPECT_EQ(motor_da_gaiola(prj, 1, 1), 0);
  prj.quantidade_motores = 99;  // a count beyond the records reads only the 50 records
  prj.motores_laminador[kMaxMotores].nome_do_motor = "Último";
  prj.trens_laminador[1].gaiolas.motor_de_acionamento[1] = Valor(std::string("último"));
  EXPECT_EQ(motor_da_gaiola(prj, 1, 1), kMaxMotores);
}

}  // namespace

TEST(CalculaTorque, NominalTorqueAndNoValueForASpeedOfZero) {
  // 2500 kW at 600 rpm: 39.79 kNm, kept in single precision.
  ASSERT_TRUE(calcula_torque(600, 2500).has_value());
  EXPECT_EQ(*calcula_torque(600, 2500), static_cast<float>(9.55 * 2500.0 / 600.0));
  EXPECT_FLOAT_EQ(*calcula_torque(1000, 1500), 14.325f);
  EXPECT_FLOAT_EQ(*calcula_torque(-1000, 1500), -14.325f);
  EXPECT_FALSE(calcula_torque(0, 1500).has_value());
  EXPECT_FALSE(calcula_torque(-0.0f, 0).has_value());
}
