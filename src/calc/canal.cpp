/*
 * Picks the groove-filling routine of pass p from the type in its equipment row; the first
 * matching branch runs alone. A type that matches none changes nothing and raises nothing, so the
 * working values stay as they were. Exceptions that a routine lets out reach the caller.
 */
#include "calc/canal.h"
#include "calc/tipos_do_texto.h"

#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"

void calcula_canal(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return;
  calcula_canal(prj, p, TiposDoTexto(prj.dados_equip[p][col_equip::tipo_canal], prj.deslocamento_idioma));
}

void calcula_canal(Projeto& prj, int p, const TiposDoTexto& tipo) {
  // Repeated because callers can enter here directly; 2 is the lowest pass since the incoming bar
  // comes from row p-1.
  if (p < 2 || p > kMaxPasses) return;
  if (tipo.e({TipoCanal::DiamanteTorce, TipoCanal::DiamanteHorizontal})) {
    calcula_canal_diamante(prj, p);
  } else if (tipo.e({TipoCanal::Oval, TipoCanal::OvalHorizontal})) {
    calcula_canal_oval(prj, p);
  } else if (tipo.e(TipoCanal::Quadrado)) {
    calcula_canal_quadrado(prj, p);
  } else if (tipo.e({TipoCanal::Redondo, TipoCanal::RedondoTorce})) {
    calcula_canal_redondo(prj, p);
  } else if (tipo.e({TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco})) {
    // Swallows its own failures, so a normal return may leave the working values partly filled.
    calcula_canal_caixa(prj, p);
  } else if (tipo.e(TipoCanal::PasseCanteador)) {
    calcula_canal_canteador(prj, p);
  } else if (tipo.familia(FamiliaCanal::MesaLisa)) {
    // Matched by family, so TiposDoTexto decides which types arrive here.
    calcula_canal_mesa_lisa(prj, p);
  } else if (tipo.e(TipoCanal::OvalCaixaHV)) {
    calcula_canal_oval_caixa(prj, p);
  } else if (tipo.e(TipoCanal::OvalRaioDuplo)) {
    verifica_fator_alargamento(prj, p);
  } else if (tipo.e(TipoCanal::QuadradoAutoCentrante)) {
    calcula_canal_quadrado_autocentrante(prj, p);
  } else if (tipo.e(TipoCanal::Dogbone)) {
    calcula_canal_dogbone(prj, p);
  } else if (tipo.e(TipoCanal::Slit)) {
    calcula_canal_slit(prj, p);
  }
}
