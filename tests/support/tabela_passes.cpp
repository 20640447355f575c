/*
 * Sets a calculated pass against its motor's ratings and prints the whole mill as fixed-width
 * text. The table takes its motor speed, gear ratio and load from the same load calculation that
 * callers can use alone. Both only read the project, so the mill must be calculated first.
 */
#include "support/tabela_passes.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/analise/motor.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

// A cell that does not parse counts as 0, which the ratio guard below then catches.
double numero(const Celula& c) { return platform::parse_number_pt(c.texto()).value_or(0); }

}  // namespace

CargaMotor carga_motor(const Projeto& prj, int p) {
  CargaMotor c;
  const PontoMotor m = ponto_motor(prj, p);
  // Without a motor or a known speed every field stays 0 and tem_motor false.
  if (m.motor == 0 || !m.rotacao) return c;
  const auto& r = prj.resultados_passe[p];
  c.tem_motor = true;
  c.relacao = numero(prj.dados_equip[p][col_equip::relacao_transmissao]);
  c.rotacao = *m.rotacao;
  c.rotacao_base = m.rotacao_base;
  c.rotacao_maxima = m.rotacao_maxima;
  c.potencia = m.potencia;
  c.potencia_nominal = m.potencia_nominal;
  // With a base speed of 1500 rpm, 315 kW at 1200 rpm gives 315 * 0.8 = 252 kW; above base the
  // factor stays 1.
  c.potencia_disponivel = m.potencia_nominal * std::min(1.0, c.rotacao_base > 0 ? c.rotacao / c.rotacao_base : 1.0);
  c.torque_motor = c.relacao > 0 ? r[slot::torque_total] / c.relacao : 0;
  // 9.55 is 30/pi, turning kW and rpm into kNm: 315 kW at 1500 rpm gives about 2.0.
  c.torque_nominal = c.rotacao_base > 0 ? m.potencia_nominal * 9.55 / c.rotacao_base : 0;
  const double por_potencia = c.potencia_disponivel > 0 ? c.potencia / c.potencia_disponivel : 0;
  const double por_torque = c.torque_nominal > 0 ? c.torque_motor / c.torque_nominal : 0;
  // A missing rating makes its own ratio 0, so the other one decides the load.
  c.carga = std::max(por_potencia, por_torque);
  return c;
}

std::string tabela_passes(const Projeto& prj) {
  std::string t;
  char b[400];
  std::snprintf(b, sizeof b, "%-4s %-5s %-26s %15s %6s %6s %5s %6s %6s %6s %6s %5s %6s %5s\n", "Pass", "Stand",
                "Groove", "Exit W x H mm", "Red %", "Elong", "Fill", "T °C", "v m/s", "rpm", "Motor", "i",
                "kW", "Load");
  t += b;
  // Row 1 holds the starting stock, so rolling starts at row 2, printed as pass 1.
  for (int p = 2; p <= prj.total_passes; ++p) {
    const auto& r = prj.resultados_passe[p];
    const auto& e = prj.dados_equip[p];
    const double enchimento = r[slot::largura_canal] > 0 ? r[slot::largura_saida] / r[slot::largura_canal] : 0;
    const CargaMotor c = carga_motor(prj, p);
    // Asked again for the train and stand, which CargaMotor does not carry.
    const PontoMotor m = ponto_motor(prj, p);
    const std::string gaiola = prj.trens_laminador[m.trem].gaiolas.nome_da_gaiola[m.gaiola];
    // The kW column comes from the pass results, not from the motor, so it does not depend on
    // tem_motor.
    std::snprintf(b, sizeof b, "%-4d %-5s %-26s %7.2f x %5.2f %6.1f %6.3f %5.2f %6.0f %6.2f %6.1f %6.0f %5.1f %6.0f %4.0f%%\n",
                  p - 1, gaiola.c_str(), e[col_equip::tipo_canal].texto().c_str(), r[slot::largura_saida],
                  r[slot::altura_saida], r[slot::reducao_area], r[slot::alongamento], enchimento,
                  numero(e[col_equip::temperatura_barra]), r[slot::velocidade_saida], r[slot::rotacao_cilindro],
                  c.rotacao, c.relacao, r[slot::potencia_total], 100 * c.carga);
    t += b;
  }
  return t;
}
