/*
 * Sets up one groove pass in isolation and runs its routine. The bar data goes into row p-1 and
 * the groove into row p, then the exit width is put into the working values and the routine is
 * called, so both setters must run before calcula_canal_com_largura. The remaining functions read
 * numbers and groove types back for the checks, or build whole mills to calculate.
 */
#include "support/canal_teste.h"

#include <cmath>
#include <regex>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_todos_canais.h"

void poe_barra_anterior(Projeto& prj, int p, const BarraAnterior& e) {
  auto& ant = prj.resultados_passe[p - 1];
  ant[2] = e.largura;
  ant[50] = e.altura;
  ant[3] = e.area;
  ant[22] = e.raio_luz;
  ant[49] = e.raio_fundo;
  ant[54] = e.corda_luz;
  prj.dados_equip[p - 1][1] = e.tipo;
  prj.dados_passe[p - 1][20] = e.flecha;
}

// The temperature set to 0 in dados_gerais belongs to the project, not to pass p, so it holds for
// the other passes too.
void poe_passe_sem_temperatura(Projeto& prj, int p, const std::string& tipo, const std::string& diametro) {
  prj.dados_equip[p][1] = tipo;
  prj.dados_equip[p][6] = diametro;
  prj.dados_equip[p][7] = "1";
  prj.dados_equip[p][12] = "0";
  prj.dados_gerais[16] = "0";
  prj.dados_passe[p][20] = "anterior";
}

// b1 is stored after the clearing and right before the call; values left by an earlier pass would
// otherwise reach the routine.
void calcula_canal_com_largura(Projeto& prj, int p, double b1, void (*rotina)(Projeto&, int)) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  pc.altura_saida = pc.largura_comum = pc.area_comum_canal = pc.area_comum_barra = 0;
  pc.largura_entrada = pc.largura_entrada_seguinte = pc.area_saida = pc.area_entrada = 0;
  pc.largura_com_friso = 0;
  pc.fator_alargamento_canal = 0.0;
  pc.largura_saida = b1;
  rotina(prj, p);
}

double numero(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return std::stod(s);
}

// t is the central angle, from cos(t/2) = (r - s)/r. With r = 10 and s = 10, t is pi and the area
// 157.08, half the circle. Needs r > 0 and s from 0 to 2r.
double seg_sagita(double r, double s) {
  const double t = 2 * std::acos((r - s) / r);
  return r * r / 2 * (t - std::sin(t));
}

int coluna_fator_alargamento(const std::string& tipo) {
  if (tipo == "Caixa HV" || tipo == "Caixa H" || tipo == "Oval Sueco") return col_passe::caixa::fator_alargamento;
  if (tipo == "Passe Canteador") return col_passe::canteador::fator_alargamento;
  if (tipo == "Dogbone") return col_passe::dogbone::fator_alargamento;
  if (tipo == "Slit") return col_passe::slit::fator_alargamento;
  if (tipo == "Oval" || tipo == "Oval Horizontal") return col_passe::oval::fator_alargamento;
  // A prefix test, so "Redondo Torce na Saída" takes the round column as well.
  if (tipo.rfind("Redondo", 0) == 0) return col_passe::redondo::fator_alargamento;
  if (tipo == "Oval Caixa HV") return col_passe::oval_caixa::fator_alargamento;
  if (tipo.rfind("Diamante", 0) == 0) return col_passe::diamante::fator_alargamento;
  if (tipo == "Quadrado") return col_passe::quadrado::fator_alargamento;
  if (tipo == "Quadrado Auto-Centrante") return col_passe::quadrado_auto_centrante::fator_alargamento;
  return col_passe::mesa_lisa::fator_alargamento;
}

std::string tipo_canal(const Projeto& prj, int p) { return apara(prj.dados_equip[p][col_equip::tipo_canal]); }

std::vector<double> numeros_do_motivo(const std::string& texto) {
  std::vector<double> r;
  // Exactly two decimals are required: "296,55" is taken, while a bare count such as "12" is
  // skipped.
  static const std::regex numero("-?[0-9]+,[0-9]{2}");
  for (auto i = std::sregex_iterator(texto.begin(), texto.end(), numero); i != std::sregex_iterator(); ++i)
    r.push_back(*numero_opcional(i->str()));
  return r;
}

std::unique_ptr<Projeto> projeto_calculado(void (*monta)(Projeto&)) {
  auto prj = std::make_unique<Projeto>();
  monta(*prj);
  calcula_laminador(*prj);
  return prj;
}

// Names differing only in case, "Redondos" and "redondos", belong to different builders.
const std::vector<std::pair<const char*, void (*)(Projeto&)>>& laminadores_dos_canais() {
  static const std::vector<std::pair<const char*, void (*)(Projeto&)>> laminadores = {
      {"Laminador de barras", monta_exemplo_laminador_barras}, {"Vergalhão com corte", monta_exemplo_vergalhao_com_corte},
      {"Redondos", monta_exemplo_redondos},                    {"Chatos", monta_exemplo_chatos},
      {"vergalhao", monta_vergalhao_com_corte},                {"redondos", monta_redondos},
      {"chatos", monta_chatos_e_quadrados}};
  return laminadores;
}
