/*
 * Generates a long continuous mill by formula: the loop carries the bar's size and speed from
 * stand to stand and scales each groove from the size the stand before left.
 * completa_acionamento_50_passes adds to the train and rows that monta_laminador_50_passes has
 * filled, so it comes second.
 */
#include "support/projeto_50_passes.h"

#include <cmath>
#include <string>

#include "model/projeto.h"

namespace {

// One decimal place with a decimal comma, as typed in the data pages.
std::string decimal(double v) {
  // Rounded first, since the cut below only drops digits: 16.64 becomes 16.6, then "16.600000",
  // "16.6" and "16,6".
  std::string t = std::to_string(std::round(v * 10) / 10);
  t = t.substr(0, t.find('.') + 2);
  t[t.find('.')] = ',';
  return t;
}

}  // namespace

void monta_laminador_50_passes(Projeto& prj) {
  auto& g = prj.dados_gerais;
  g[5] = "1,2";
  g[14] = "1";
  g[16] = "1150";
  g[17] = "2000";
  g[18] = "0";
  g[19] = "1";
  prj.primeiro_passe_laminador = 1;
  prj.dados_equip[1][1] = "Quadrado";
  prj.dados_passe[1][3] = "160";
  prj.dados_passe[1][4] = "8";
  prj.total_trens = 1;
  RegistroTrem& trem = prj.trens_laminador[1];
  trem.tipo_do_trem = "Contínuo";
  trem.numero_de_gaiolas = 49;
  double lado = 160;  // side of the bar entering the box passes, then diameter of the round bar
  double velocidade = 0.3;
  for (int s = 1; s <= 49; ++s) {
    // Row 1 is the billet, so stand 1 rolls row 2 and stand 49 row 50.
    const int p = s + 1;
    const std::string chave = std::to_string(1000 + s);
    auto& gs = trem.gaiolas;
    gs.nome_da_gaiola[s] = "G" + std::to_string(s);
    gs.numero_passes[s] = "1";
    gs.laminagaiola[s] = "Sim";
    gs.caixadagua[s] = "Não";
    gs.distancia_gaiola_seguinte[s] = "4";
    gs.id_passes[s][1] = chave;
    auto& e = prj.dados_equip[p];
    auto& c = prj.dados_passe[p];
    e[2] = "1";
    e[6] = s <= 6 ? "600" : s <= 20 ? "450" : "300";
    e[7] = "1";
    e[8] = "300";
    e[9] = "2";
    e[10] = "5";
    e[12] = "1100";
    e[14] = "10";
    // The same key as in id_passes ties the row to its stand.
    e[20] = chave;
    double saida;  // section side (or diameter) after the pass
    if (s <= 6) {
      e[1] = "Caixa HV";
      c[1] = c[2] = decimal(0.1 * lado);
      c[3] = decimal(lado * 1.04);
      c[4] = decimal(lado * 0.8);
      c[5] = decimal(0.08 * lado);
      c[6] = decimal(0.06 * lado);
      c[7] = "12";
      c[8] = "1";
      // Six box passes take the side from 160 to about 79.5 mm.
      saida = lado * 0.89;
    } else if (s % 2 == 1) {
      e[1] = "Oval";
      c[1] = c[2] = decimal(0.08 * lado);
      c[3] = decimal(1.55 * lado);
      c[4] = decimal(0.72 * lado);
      c[5] = decimal(0.06 * lado);
      c[6] = "1";
      // The oval leaves the size as it was; the round after it takes 10% off.
      saida = lado;
    } else {
      e[1] = "Redondo";
      const double diametro = 0.9 * lado;
      c[1] = c[2] = decimal(0.06 * diametro);
      c[3] = decimal(diametro);
      c[4] = decimal(0.98 * diametro);
      c[5] = "30";
      c[6] = decimal(0.04 * diametro);
      c[7] = "1";
      saida = diametro;
    }
    // Only passes that reduce the size speed up, by 8%. The result is then turned from m/s into
    // rpm on a 500 mm diameter: 0.324 m/s at stand 1 gives "12,4".
    velocidade *= (lado * lado) / (saida * saida) > 1 ? 1.08 : 1.0;
    e[11] = decimal(velocidade * 60000 / (3.14159 * 500));
    lado = saida;
  }
}

void completa_acionamento_50_passes(Projeto& prj) {
  prj.dados_gerais[1] = "0,5";
  prj.dados_gerais[32] = "0,5";
  prj.total_passes = 50;
  prj.quantidade_motores = 1;
  prj.motores_laminador[1] = {"M1", "CA com inversor", "1500", "1000", "1500", "690", "1800", "1"};
  RegistroTrem& trem = prj.trens_laminador[1];
  trem.nome_do_trem = "Contínuo";
  for (int s = 1; s <= 49; ++s) {
    auto& gs = trem.gaiolas;
    gs.motor_de_acionamento[s] = "M1";
    // The two limits enclose the 600, 450 and 300 given in column 6.
    gs.diametro_max_cilindros[s] = "650";
    gs.diametro_min_cilindros[s] = "250";
    prj.dados_equip[s + 1][15] = "5";
  }
  prj.passe_atual = 25;
}
