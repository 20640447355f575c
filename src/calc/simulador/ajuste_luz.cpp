/*
 * Turns each gap control into a checked write to the current pass, then refreshes the panel and
 * runs the caller's steps. The project cell is the value in force, and slider, box and gap without
 * spring are views of it that each handler brings back into line. Calculation and saving come
 * before the grid is filled, so the grid shows results of the new value. Without a valid current
 * pass the handlers write nothing.
 */
#include "calc/simulador/ajuste_luz.h"

#include <algorithm>

#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "model/tipo_canal.h"
#include "platform/vbnum.h"

namespace {

void executa(const std::function<void()>& passo) {
  if (passo) passo();
}

// Gives 0 when passe_atual is outside 1 to kMaxPasses; callers take 0 as "no pass" and must test
// it before indexing a row.
int passe(const Projeto& prj) { return prj.passe_atual >= 1 && prj.passe_atual <= kMaxPasses ? prj.passe_atual : 0; }

void posiciona(Deslizante& s, int v) {
  s.mostra(v);
  s.define_posicao(v);
}

}  // namespace

// Reading the limit can change the project: an unreadable or non-positive cell becomes "95", and
// 150 becomes "100". A pass number out of range gets the default with nothing written.
int limite_do_passe(Projeto& prj, int p) {
  if (p < 1 || p > kMaxPasses) return kLimiteLuzPadrao;
  Celula& coluna = prj.dados_equip[p][col_equip::largura_maxima_barra_canal];
  const double n = numero_de(coluna, prj.deslocamento_idioma).value_or(0);
  // The up-down runs 1 to 100; a limit it cannot show is stored as the one it shows.
  const int limite = n > 0 ? std::clamp(inteiro(n), 1, 100) : kLimiteLuzPadrao;
  // The comparison with n catches clamping and rounding alike; a cell that already holds a whole
  // number from 1 to 100 keeps its text.
  if (n <= 0 || limite != n) coluna = std::to_string(limite);
  return limite;
}

void mostra_passe_ajuste_luz(const Projeto& prj, PainelAjusteLuz& painel) {
  const int p = passe(prj);
  if (p == 0) return;
  const Celula& luz = prj.dados_passe[p][col_passe::luz];
  const auto n = numero_de(luz, prj.deslocamento_idioma);
  // A text that is no number puts the slider at 0, while the box still shows that text.
  posiciona(painel.slider_luz, n ? inteiro(*n) : 0);
  painel.txt_luz = luz;
  painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
}

void entra_ajuste_luz(Projeto& prj, PainelAjusteLuz& painel) {
  mostra_passe_ajuste_luz(prj, painel);
  // Runs after the gap has been shown, since the end depends on the position: 72 gives an end of
  // 72, 20 gives 50.
  painel.slider_luz.define_maximo(std::max(50, painel.slider_luz.posicao));
  if (const int p = passe(prj)) painel.udluz = limite_do_passe(prj, p);
}

void solta_slider_luz(Projeto& prj, PainelAjusteLuz& painel, const PassosAjusteLuz& passos) {
  const int p = passe(prj);
  const int posicao = painel.slider_luz.posicao;
  if (p == 0 || !valor_da_grandeza(prj, Grandeza::luz, std::to_string(posicao))) {
    // A gap no pass has is written nowhere: the thumb goes back to the gap in force.
    mostra_passe_ajuste_luz(prj, painel);
    return;
  }
  if (posicao > painel.slider_luz.maximo) painel.slider_luz.define_maximo(300);
  // The slider writes whole millimetres, so a gap of 12.3 released at position 12 becomes 12.
  prj.dados_passe[p][col_passe::luz] = std::to_string(posicao);
  // Works from the project and not from the box, so the cell has to be written first.
  painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
  painel.txt_luz = std::to_string(posicao);
  passos.ciclo.calcula_e_grava();
  executa(passos.ciclo.redesenha);
  executa(passos.preenche_grade);
}

void seta_ajuste_luz(Projeto& prj, PainelAjusteLuz& painel, bool direita, const PassosAjusteLuz& passos) {
  const int p = passe(prj);
  if (p == 0) return;
  const Deslizante& s = painel.slider_luz;
  // The stop is judged by the slider's whole position, the step by the box's number: from 12.3 the
  // right arrow gives 12.4 and the slider stays at 12.
  if (direita ? s.posicao >= s.maximo : s.posicao <= 0) return;
  // The box as it stands, typed text included.
  const auto n = numero_de(painel.txt_luz, prj.deslocamento_idioma);
  if (!n) return;
  // Rounding to six places removes binary residue; 0.2 + 0.1 would otherwise carry
  // 0.30000000000000004 into the cell's text.
  const double v = platform::round_half_even(*n + (direita ? 0.1 : -0.1), 6);
  if (!valor_da_grandeza(prj, Grandeza::luz, texto_numero(v, prj.deslocamento_idioma))) return;  // a gap no pass has
  const std::int16_t passe_antes_recarga = prj.passe_atual;
  prj.dados_passe[p][col_passe::luz] = texto_numero(v, prj.deslocamento_idioma);
  painel.txt_luz = prj.dados_passe[p][col_passe::luz];
  posiciona(painel.slider_luz, inteiro(v));
  painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
  // The save must precede the reload, which would otherwise bring back the old gap from the file;
  // the pass number is put back before the second calculation.
  passos.ciclo.calcula_e_grava();
  executa(passos.ciclo.carrega);
  prj.passe_atual = passe_antes_recarga;
  executa(passos.ciclo.calcula);
  executa(passos.ciclo.redesenha);
  executa(passos.preenche_grade);
}

void confirma_txt_luz(Projeto& prj, PainelAjusteLuz& painel, const PassosAjusteLuz& passos) {
  const int p = passe(prj);
  if (p == 0) return;
  const int d = prj.deslocamento_idioma;
  const auto n = numero_de(painel.txt_luz, d);
  // The gap's range is the grid's: a text outside it changes nothing.
  if (!n || !valor_da_grandeza(prj, Grandeza::luz, painel.txt_luz)) return;
  Deslizante& s = painel.slider_luz;
  if (*n > s.maximo) {
    s.define_maximo(inteiro(*n));
  } else if (!e_tipo_canal(prj.dados_equip[p][col_equip::tipo_canal], {TipoCanal::MesaLisaHV, TipoCanal::MesaLisaH},
                           d)) {
    // Outside the flat-table types the slider's end follows the design gap: 10 mm gives an end of
    // 30.
    s.define_maximo(inteiro(3 * numero_de(prj.dados_passe[p][col_passe::luz_de_projeto], d).value_or(0)));
  }
  prj.dados_passe[p][col_passe::luz] = texto_convertido(painel.txt_luz, d);
  painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
  passos.ciclo.calcula_e_grava();
  executa(passos.ciclo.redesenha);
  // The slider moves after its end has been set above, so the new position is placed against the
  // new range.
  posiciona(s, inteiro(*n));
  executa(passos.preenche_grade);
}

void muda_limite_luz(Projeto& prj, PainelAjusteLuz& painel, int valor, const PassosAjusteLuz& passos) {
  const int p = passe(prj);
  if (p == 0) return;
  // Box and cell take the same clamped number, 0 becoming 1 and 130 becoming 100, so
  // limite_do_passe later reads it back unchanged.
  painel.udluz = std::clamp(valor, 1, 100);
  prj.dados_equip[p][col_equip::largura_maxima_barra_canal] = std::to_string(painel.udluz);
  passos.ciclo.calcula_e_grava();
  executa(passos.preenche_grade);
}
