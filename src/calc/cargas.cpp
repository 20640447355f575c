// Rolling loads of a pass: resistance to deformation, force, torques and powers.
#include <cmath>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"

namespace {

constexpr double kGravidade = 9.80665;           // kgf to N
constexpr double kBracoAlavanca = 0.455;         // lever arm / contact length
constexpr double kRendimento = 94.5 / 100;       // drive efficiency
constexpr double kDivisorPotencia = 9.5516771;   // kNm·rpm to kW

// Steel factor: its number, or the leading number of a text that is not one.
double fator_aco(const std::string& texto) {
  const auto v = numero_opcional(texto);
  return v ? *v : numero_inicial(texto);
}

// Bearing friction coefficient by bearing code: 1 fibre, 2 roller bearings, 3 oil film.
double atrito_mancal(double codigo) {
  if (codigo == 1) return 0.02;
  if (codigo == 2 || codigo == 3) return 0.005;
  return 0.0;
}

}  // namespace

void calcula_cargas(Projeto& prj, int p, double area_contato, double veios, double um_mais_fator_ekelund) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& equip = prj.dados_equip[p];
  const double eps = pc.deformacao;
  const double taxa = pc.velocidade_deformacao;

  // 1. Resistance to deformation (kgf/mm²); kept from before when there is no strain or rate.
  if (eps > 0 && taxa > 0) {
    pc.resistencia_deformacao =
        finito(std::exp(4.59462904 - 0.179599573 * eps + 0.0196427786 * std::log(eps) +
                        0.0566336862 * std::log(taxa) - 0.00235420612 * pc.temperatura_passe));
  }

  // 2., 3. Bearing friction and the stand's idle torque (a text until step 8).
  const double mu_mancal = atrito_mancal(numero_ou_zero(equip[col_equip::tipo_de_mancal]));
  const std::string torque_vazio = apara(equip[col_equip::torque_vazio_gaiola]);

  // 4. Rolling force (kN).
  const double fator_torque = numero_ou_zero(equip[col_equip::fator_de_torque]);
  const double s_f = fator_aco(prj.dados_gerais[campo_geral::fator_endurecimento]);
  pc.forca_laminacao = finito((1 + fator_torque / 100) * kGravidade * veios * s_f * pc.resistencia_deformacao *
                              um_mais_fator_ekelund * area_contato / 1000);

  // 5.-7. Torques (kNm).
  const double braco = kBracoAlavanca * pc.comprimento_contato;
  pc.torque_laminacao = finito(2 * pc.forca_laminacao * braco / 1000);
  pc.torque_atrito = finito(pc.forca_laminacao * pc.diametro_pescoco * mu_mancal / 1000);

  // 8. Total torque; an idle torque that is no number counts as 0.
  if (const auto vazio = numero_opcional(torque_vazio)) {
    pc.torque_vazio = *vazio;
    pc.torque_total = pc.torque_vazio + pc.torque_atrito + pc.torque_laminacao;
  } else {
    pc.torque_total = pc.torque_atrito + pc.torque_laminacao;
    pc.torque_vazio = 0;
  }

  // 9. Powers (kW); load, idle and total include the drive efficiency.
  const double n = pc.rotacao_cilindro;
  pc.potencia_laminacao = finito(n * pc.torque_laminacao / kDivisorPotencia);
  pc.potencia_atrito = finito(n * pc.torque_atrito / kDivisorPotencia);
  pc.potencia_carga = finito((pc.potencia_atrito + pc.potencia_laminacao) / kRendimento);
  pc.potencia_vazio = finito(n * pc.torque_vazio / (kRendimento * kDivisorPotencia));
  pc.potencia_total = finito(n * pc.torque_total / (kRendimento * kDivisorPotencia));
}
