#include "calc/canal.h"
#include "calc/tipos_do_texto.h"

#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"

void calcula_canal(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return;
  const std::string tipo = prj.dados_equip[p][col_equip::tipo_canal];
  if (e_tipo(tipo, {TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal}, prj.deslocamento_idioma)) {
    calcula_canal_diamante(prj, p);
  } else if (e_tipo(tipo, {TipoCanal::Oval, TipoCanal::OvalHorizontal}, prj.deslocamento_idioma)) {
    calcula_canal_oval(prj, p);
  } else if (e_tipo(tipo, TipoCanal::Quadrado, prj.deslocamento_idioma)) {
    calcula_canal_quadrado(prj, p);
  } else if (e_tipo(tipo, {TipoCanal::Redondo, TipoCanal::RedondoTorce}, prj.deslocamento_idioma)) {
    calcula_canal_redondo(prj, p);
  } else if (e_tipo(tipo, {TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco},
                          prj.deslocamento_idioma)) {
    calcula_canal_caixa(prj, p);
  } else if (e_tipo(tipo, TipoCanal::PasseCanteador, prj.deslocamento_idioma)) {
    calcula_canal_canteador(prj, p);
  } else if (e_familia(tipo, FamiliaCanal::MesaLisa, prj.deslocamento_idioma)) {
    calcula_canal_mesa_lisa(prj, p);
  } else if (e_tipo(tipo, TipoCanal::OvalCaixaHV, prj.deslocamento_idioma)) {
    calcula_canal_oval_caixa(prj, p);
  } else if (e_tipo(tipo, TipoCanal::OvalRaioDuplo, prj.deslocamento_idioma)) {
    verifica_fator_alargamento(prj, p);
  } else if (e_tipo(tipo, TipoCanal::QuadradoAutoCentrante, prj.deslocamento_idioma)) {
    calcula_canal_quadrado_autocentrante(prj, p);
  } else if (e_tipo(tipo, TipoCanal::Dogbone, prj.deslocamento_idioma)) {
    calcula_canal_dogbone(prj, p);
  } else if (e_tipo(tipo, TipoCanal::Slit, prj.deslocamento_idioma)) {
    calcula_canal_slit(prj, p);
  }
}
