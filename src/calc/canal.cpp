#include "calc/canal.h"

#include "calc/tipos_canal.h"
#include "model/campos.h"
#include "model/projeto.h"

void calcula_canal(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return;
  const std::string tipo = prj.dados_equip[p][col_equip::tipo_canal];
  if (tipo_canal_e(prj, tipo, {"DIAM", "DIAH"}, {358, 359})) {
    calcula_canal_diamante(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"OVAL"}, {353, 357})) {
    calcula_canal_oval(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"QUAD"}, {372})) {
    calcula_canal_quadrado(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"REDO"}, {364, 365})) {
    calcula_canal_redondo(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"CAIX", "CAIH", "SUEC"}, {360, 361, 354})) {
    calcula_canal_caixa(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"CAPE"}, {369})) {
    calcula_canal_canteador(prj, p);
  } else if (tipo_mesa_lisa(prj, tipo)) {
    calcula_canal_mesa_lisa(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"OVCA"}, {355})) {
    calcula_canal_oval_caixa(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"OVRD"}, {356})) {
    verifica_fator_alargamento(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"QUAC"}, {368})) {
    calcula_canal_quadrado_autocentrante(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"DOGB"}, {370})) {
    calcula_canal_dogbone(prj, p);
  } else if (tipo_canal_e(prj, tipo, {"SLIT"}, {371})) {
    calcula_canal_slit(prj, p);
  }
}
