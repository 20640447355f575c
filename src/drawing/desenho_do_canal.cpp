/*
 * Draws the groove view on the screen picture and on a printed page, and adds the dimension lines
 * and title-block texts. A view choice passes through selecao_vista to desenha_vista, which fills
 * the panel, records the outline and then dimensions it; printing follows the same path in
 * imprime_vista with the page as target. Both end in despacha, which gathers what the dimension
 * routines need and sets up the placing of texts. The steps share ctx_, painel_, segmentos_ and
 * tracado_, so the outline must be drawn before it is dimensioned. Trial drawings on scratch
 * surfaces fill the panel, foresee collisions and test whether a sheet fits.
 */
#include "drawing/desenho_do_canal.h"

#include <algorithm>
#include <cmath>

#include "calc/contorno/canal_sem_barra.h"
#include "calc/cotas/caixa.h"
#include "calc/cotas/canteador.h"
#include "calc/desenho/abaulado.h"
#include "calc/desenho/chapelona.h"
#include "drawing/folha_desenho.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/qt/superficie_desenho.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "views/plotagem_contorno.h"

using platform::DrawingSurface;

// Reads the two free-scale boxes in order and stops at the first that is no number above 0, so
// recusada names the box to correct and fator is set only when both are good. The quotient is
// doubled: "1" and "4" give 1 / 4 * 2 = 0.5, and "1" and "2" give 1.
RazaoLivre le_razao_livre(const std::string& esc1, const std::string& esc2) {
  RazaoLivre r;
  const auto a = platform::parse_number_pt(esc1);
  if (!a || !(*a > 0)) {
    r.recusada = 1;
    return r;
  }
  const auto b = platform::parse_number_pt(esc2);
  if (!b || !(*b > 0)) {
    r.recusada = 2;
    return r;
  }
  r.fator = *a / *b * 2;
  return r;
}

namespace {

// What of a sheet (mm) is left to the drawing: inside the frame, clear of the scale label and the
// file name, and of the title block (automatic scale) or of the heading (1:1 and free scale).
struct AreaFolha {
  RetanguloFolha area;
  std::vector<RetanguloFolha> reservadas;
};

// The margin pulls in the right edge and the title block alike: with margem 5, d is 274, the area
// ends at 273 and the title block starts at 217 instead of 222. folha_cabe and despacha both use
// these rectangles, so the fit test and the text placing agree.
AreaFolha area_da_folha(int modo, int margem) {
  const double d = 279 - margem;
  AreaFolha a{{13, 23, d - 1, 191}, {{12, 183, d, 192}}};
  if (modo == 0)
    a.reservadas.push_back({222.0 - margem, 102, d, 192});
  else
    a.reservadas.push_back({12, 22, d, 38});
  return a;
}

bool e_caixa(const std::string& t, int idioma) {
  return e_nome_tipo_canal(t, {TipoCanal::CaixaHV, TipoCanal::CaixaH, TipoCanal::OvalSueco}, idioma);
}

}  // namespace

// The default hook captures this object's address and ctx_ holds the picture's, so neither may
// move or go away while drawings can still be asked for.
DesenhoDoCanal::DesenhoDoCanal(Projeto& prj, DrawingSurface& picture) : prj_(prj), picture_(picture) {
  ctx_.superficies.desenho_canal = &picture_;
  ctx_.entrada.janela_desenho_canal = true;
  ctx_.entrada.vista = VistaDesenhada::Nenhuma;
  atualiza_vista_atual = [this] { atualiza_modo_desenho(); };
}

// Puts the window's state back to its start without drawing anything. Of the title-block data only
// the number and revision are read here; the rest stays at its defaults until dados_gravados or a
// print brings the whole record.
void DesenhoDoCanal::carrega() {
  vista_ = VistaLista::Canal;
  imp_cotas_ = true;
  abaulado_visivel_ = false;
  frm_caixa_ = frm_cape_ = false;
  OpcoesContorno& o = ctx_.entrada.opcoes_contorno;
  o.fundo_abaulado = false;
  o.opt_concavo = true;
  o.opt_convexo = false;
  o.txt_raio_caixa.clear();
  o.txt_flecha_caixa.clear();
  o.txt_raio_cape.clear();
  o.txt_flecha_cape.clear();
  for (bool& v : vermelha_) v = false;
  painel_ = PainelCanal{};
  dados_ = DadosDesenho{};
  dados_.numero_desenho = pega_numero_desenho(prj_, 0);
  dados_.revisao = pega_revisao_desenho(prj_);
}

void DesenhoDoCanal::descarrega() { ctx_.entrada.opcoes_contorno.fundo_abaulado = false; }

std::string DesenhoDoCanal::titulo_canal() const {
  return texto(65, prj_.deslocamento_idioma) + ": " + dados_.numero_desenho;
}

std::string DesenhoDoCanal::titulo_revisao() const {
  return texto(733, prj_.deslocamento_idioma) + ": " + dados_.revisao;
}

// The whole record is replaced, and both titles are composed from it on each call, so they need no
// refresh of their own.
void DesenhoDoCanal::dados_gravados(const DadosDesenho& d) { dados_ = d; }

void DesenhoDoCanal::escolhe_vista(VistaLista v) {
  vista_ = v;
  selecao_vista();
}

// Governs the dimension lines on the screen only; a print goes by the cotar flag of its own
// options.
void DesenhoDoCanal::marca_imp_cotas(bool v) {
  imp_cotas_ = v;
  selecao_vista();
}

// Returns the stored text itself, not a copy, so writing through the result changes the drawing
// options. FlechaCape leaves the switch and takes the last return.
std::string& DesenhoDoCanal::texto_caixa(CaixaAbaulado c) {
  OpcoesContorno& o = ctx_.entrada.opcoes_contorno;
  switch (c) {
    case CaixaAbaulado::RaioCaixa: return o.txt_raio_caixa;
    case CaixaAbaulado::FlechaCaixa: return o.txt_flecha_caixa;
    case CaixaAbaulado::RaioCape: return o.txt_raio_cape;
    case CaixaAbaulado::FlechaCape: break;
  }
  return o.txt_flecha_cape;
}

// Brings the crown controls into line with the current pass's groove type, then redraws the chosen
// view. With Nenhuma chosen the controls are still updated but nothing is drawn.
void DesenhoDoCanal::selecao_vista() {
  const int idioma = prj_.deslocamento_idioma;
  const int p0 = std::clamp<int>(prj_.passe_atual, 0, kMaxPasses);
  const std::string t = prj_.dados_equip[p0][col_equip::tipo_canal];
  abaulado_visivel_ =
      e_caixa(t, idioma) || e_nome_tipo_canal(t, TipoCanal::PasseCanteador, idioma);
  if (e_caixa(t, idioma)) {
    // Neither box holds a number above 0 (read with the decimal comma): the crowned bottom of a
    // box groove is given up.
    const OpcoesContorno& o = ctx_.entrada.opcoes_contorno;
    // One usable number in either box is enough to keep the crown. marca_abaulado(false) calls
    // this method again, but it clears fundo_abaulado first, so the nested call does not come back
    // here.
    if (!(platform::leading_number(o.txt_flecha_caixa) > 0) && !(platform::leading_number(o.txt_raio_caixa) > 0)) {
      frm_caixa_ = false;
      if (o.fundo_abaulado) marca_abaulado(false);
    }
  }
  switch (vista_) {
    case VistaLista::Chapelona: desenha_vista(VistaCotas::Chapelona); break;
    case VistaLista::Perfil: desenha_vista(VistaCotas::Perfil); break;
    case VistaLista::Canal: desenha_vista(VistaCotas::Canal); break;
    case VistaLista::Nenhuma: break;
  }
}

// Passes 0 and 1 count as pass 2. Unlike painel_do_passe and atualiza_modo_desenho, this only
// computes the number and leaves passe_atual as it is.
int DesenhoDoCanal::passe_desenhado() const { return std::clamp<int>(prj_.passe_atual, 2, kMaxPasses); }

// Fills painel_ by drawing and dimensioning the whole groove on a scratch picture, for the views
// and prints that don't get their values from the groove view itself. Only the panel is meant to
// remain; passe_atual is not among the things put back, so a pass below 2 stays raised to 2.
void DesenhoDoCanal::painel_do_passe() {
  const CanalSemBarra canal(prj_, passe_desenhado());
  // A pass's panel starts empty: a value its routine does not give stays blank, never another
  // pass's.
  painel_ = PainelCanal{};
  // The drawing's context, outline record and routine table are put back however the trial ends:
  // none keeps the scratch picture, which goes with this call.
  struct Repoe {
    DesenhoDoCanal& d;
    ContextoDesenho ctx;
    bool tracado;
    const TabelaCotas* tabela;
    std::vector<ChamadaSegmento> segmentos;
    ~Repoe() {
      d.ctx_ = std::move(ctx);
      d.tracado_ = tracado;
      d.tabela = tabela;
      d.segmentos_.swap(segmentos);
    }
  } repoe{*this, ctx_, tracado_, tabela, {}};
  // Swapping parks the screen's outline record without copying it and leaves segmentos_ empty, so
  // the test for a drawn outline below sees only the trial's segments.
  repoe.segmentos.swap(segmentos_);
  // A picture that has no size yet still gives a surface of at least 1 by 1.
  platform::RasterSurface rascunho(std::max(1, static_cast<int>(picture_.device_width())),
                                   std::max(1, static_cast<int>(picture_.device_height())));
  ctx_.superficies.desenho_canal = &rascunho;
  ctx_.superficies.impressora = nullptr;
  ctx_.saida.tracos.clear();
  EntradaDesenho& e = ctx_.entrada;
  // The panel describes the full groove, so the trial hides no quadrant and drops the template
  // flag, whatever the view being drawn has set.
  e.quadrante_oculto = {};
  e.opcoes_contorno.desenhando_chapelona = false;
  e.altura_desenho = pega_altura_desenho(prj_);
  e.largura_desenho = pega_largura_desenho(prj_);
  redesenha_vista(prj_, ctx_, prj_.passe_atual);
  if (prj_.passe_atual < 2) prj_.passe_atual = 2;
  const int p = std::min<int>(prj_.passe_atual, kMaxPasses);
  ctx_.saida.registro_segmentos = &segmentos_;
  ::desenha_passe(prj_, ctx_, prj_.dados_equip[p][col_equip::tipo_canal], p, 1);
  ctx_.saida.registro_segmentos = nullptr;
  tracado_ = !segmentos_.empty();
  // Comes after the outline because it replaces the surface's coordinates. The dimension routines
  // then work on a grid of 1000 by 1000, where x = 500 is the middle at any pixel size.
  rascunho.scale(0, 0, 1000, 1000);
  // The program's own routines give the values, whatever table the views dispatch to.
  tabela = &tabela_cotas();
  despacha(prj_.dados_equip[p][col_equip::tipo_canal], rascunho, SaidaCotas::Tela, VistaCotas::Canal, true);
}

// The order matters: sizes and refresh first, then the recorded outline, then the new scale, and
// the dimension lines last, because they depend on the outline and on tracado_.
void DesenhoDoCanal::desenha_vista(VistaCotas v) {
  const CanalSemBarra canal(prj_, passe_desenhado());
  EntradaDesenho& e = ctx_.entrada;
  // The groove view's own routine fills the panel below; the other views take the groove view's.
  if (v == VistaCotas::Canal)
    painel_ = PainelCanal{};
  else
    painel_do_passe();
  // The template and profile views set the last two of the five entries to 1, which leaves half of
  // the outline; the groove view hides nothing.
  const bool meia = v != VistaCotas::Canal;
  e.quadrante_oculto = {0, 0, 0, meia ? 1.0 : 0.0, meia ? 1.0 : 0.0};
  e.altura_desenho = pega_altura_desenho(prj_);
  e.largura_desenho = pega_largura_desenho(prj_);
  if (v == VistaCotas::Chapelona) e.altura_desenho = pega_altura_chapelona(e.altura_desenho);
  redesenha_vista(prj_, ctx_, prj_.passe_atual);
  // Set after the refresh and cleared before the dimension lines, so only the outline step runs
  // with it.
  if (v == VistaCotas::Chapelona) e.opcoes_contorno.desenhando_chapelona = true;
  segmentos_.clear();
  ctx_.saida.registro_segmentos = &segmentos_;
  atualiza_vista_atual();
  // The record is detached at once, so that later drawing cannot add segments to this outline.
  ctx_.saida.registro_segmentos = nullptr;
  tracado_ = !segmentos_.empty();
  e.opcoes_contorno.desenhando_chapelona = false;
  picture_.scale(0, 0, 1000, 1000);
  // The groove type of the current pass after the refresh (which may have moved it).
  const std::string tipo = prj_.dados_equip[std::clamp<int>(prj_.passe_atual, 0, kMaxPasses)][col_equip::tipo_canal];
  switch (v) {
    case VistaCotas::Chapelona: Cotar_Desenho_Chapelona(tipo); break;
    case VistaCotas::Perfil: Cotar_Desenho_Perfil(tipo); break;
    case VistaCotas::Canal: Cotar_Desenho(tipo); break;
  }
  // The next drawing must start from the whole outline, so the half setting does not outlive this
  // view.
  if (meia) e.quadrante_oculto = {};
  if (mostra_desenho) mostra_desenho();
}

// Common end of every dimensioning path: screen, page and panel trial. The surface and saida are
// separate because the panel trial is a Tela run on a surface that is not picture_; it must not
// touch the text lists kept for the screen.
void DesenhoDoCanal::despacha(const std::string& canal, DrawingSurface& s, SaidaCotas saida, VistaCotas v,
                              bool cotar) {
  // Calls nest: desenha_vista and painel_do_passe each hold one of these while despacha makes its
  // own, so up to three are alive together, and they end in reverse order.
  const CanalSemBarra canal_sem_barra(prj_, passe_desenhado());
  GeometriaEixos g;
  g.janela.x = ctx_.entrada.janela_tela_x;
  g.janela.y = ctx_.entrada.janela_tela_y;
  g.escala = {ctx_.entrada.modo_escala_impressao, ctx_.entrada.fator_escala_impressao};
  g.largura_desenho = ctx_.entrada.largura_desenho;
  g.altura_desenho = ctx_.entrada.altura_desenho;
  ContextoCotas c{prj_, s, saida, v, prj_.passe_atual, ctx_.saida.contorno, ctx_.entrada.opcoes_contorno,
                  g, cotar, painel_};
  // On paper a text whose place is taken moves clear: of the texts printed before it, of the
  // outline the plotter printed on this page, of the title block and the headings.
  ArranjoTextos arranjo;
  bool ensaio = false;
  // The text lists describe what stands on the window's picture, so only a run on that picture
  // empties and refills them.
  if (&s == &picture_) {
    textos_tela_.clear();
    textos_escritos_.clear();
    c.escritos = &textos_escritos_;
  }
  if (saida == SaidaCotas::Papel) {
    const AreaFolha a = area_da_folha(ctx_.entrada.modo_escala_impressao, margem_);
    arranjo.define_area(a.area);
    for (const RetanguloFolha& r : a.reservadas) arranjo.reserva(r);
    // The list can hold strokes of several surfaces, so each is matched by its target. A stroke of
    // four points gives three segments; one with fewer than two gives none.
    for (const TracoDesenho& t : ctx_.saida.tracos) {
      if (t.alvo != &s) continue;
      for (size_t i = 1; i < t.pontos.size(); ++i)
        arranjo.contorno({t.pontos[i - 1].x(), t.pontos[i - 1].y()}, {t.pontos[i].x(), t.pontos[i].y()});
    }
    c.arranjo = &arranjo;
  } else {
    // On the picture the texts are placed in millimetres of the screen, clear of the outline
    // plotted before them (drawing mm), and of every line and text a trial drawing shows the
    // routine will draw, before or after them (the centre lines last).
    c.arranjo = &arranjo;
    arranjo.move_de_linhas(true);
    const EscalaArranjo e = escala_arranjo(c);
    const JanelaTela& j = g.janela;
    // Takes drawing millimetres through the window to surface units and then to screen
    // millimetres, the unit the arrangement works in here. Mixing the units would compare texts
    // with lines in the wrong places.
    auto ponto = [&](double x_mm, double y_mm) {
      return PontoFolha{calcula_x_tela(j, static_cast<float>(x_mm)) * e.x,
                        calcula_y_tela(j, static_cast<float>(y_mm)) * e.y};
    };
    arranjo.define_area({0, 0, s.scale_width() * e.x, s.scale_height() * e.y});
    for (const TracoDesenho& t : ctx_.saida.tracos) {
      if (t.alvo != &s) continue;
      for (size_t i = 1; i < t.pontos.size(); ++i)
        arranjo.contorno(ponto(t.pontos[i - 1].x(), t.pontos[i - 1].y()), ponto(t.pontos[i].x(), t.pontos[i].y()));
    }
    // The view's axes, drawn across the picture with the outline (drawing mm).
    if (&s == &picture_ && ctx_.entrada.destino_desenho == kDestinoModo)
      for (const auto& [a, b] : eixos_picture()) arranjo.linha_prevista(ponto(a.x(), a.y()), ponto(b.x(), b.y()));
    // Without dimension lines there is nothing to foresee, so the trial is skipped.
    if (cotar) ensaio = true;
  }
  const int p = std::clamp<int>(prj_.passe_atual, 0, kMaxPasses);
  // The three measures are read from the redondo columns whatever the groove type is.
  CondicaoCotas cond;
  cond.angulo_lateral = prj_.dados_passe[p][col_passe::redondo::angulo_lateral];
  cond.diametro = prj_.dados_passe[p][col_passe::redondo::diametro];
  cond.altura = prj_.dados_passe[p][col_passe::redondo::altura];
  cond.fundo_abaulado = ctx_.entrada.opcoes_contorno.fundo_abaulado;
  cond.opt_concavo = ctx_.entrada.opcoes_contorno.opt_concavo;
  cond.opt_convexo = ctx_.entrada.opcoes_contorno.opt_convexo;
  // Done before the table test, so the panel names its pass even when no routine runs.
  identifica_passe_painel(painel_, prj_);
  if (!tabela) return;
  // Must precede the real run: it only adds expected lines and texts to arranjo, which c already
  // points to, and the real run then places its texts around them.
  if (ensaio) ensaia(*tabela, c, canal, cond, arranjo);
  despacha_cotas(*tabela, c, canal, cond, tracado_);
  if (&s == &picture_) textos_tela_ = arranjo.colocados();
}

// Runs the dimension routine once without showing anything, to learn which lines and texts it will
// produce. These go into arranjo as forecasts, so that a text drawn early can avoid a line drawn
// late.
void DesenhoDoCanal::ensaia(const TabelaCotas& t, const ContextoCotas& c, const std::string& canal,
                            const CondicaoCotas& cond, ArranjoTextos& arranjo) {
  // The same routine on a picture of the same size and font that only records.
  platform::RecordingSurface ensaio(std::max(1, static_cast<int>(c.superficie.device_width())),
                                    std::max(1, static_cast<int>(c.superficie.device_height())));
  // scale takes edges, not sizes, so the right and bottom are left plus width and top plus height.
  // The recorded coordinates then match those of the real surface.
  ensaio.scale(c.superficie.scale_left(), c.superficie.scale_top(),
               c.superficie.scale_left() + c.superficie.scale_width(),
               c.superficie.scale_top() + c.superficie.scale_height());
  ensaio.set_font(c.superficie.font());
  ensaio.set_draw_width(c.superficie.draw_width());
  // A separate arrangement keeps the trial's own texts from occupying places in the one the real
  // run will use.
  ArranjoTextos previa;
  previa.ensaio(true);
  // Same inputs as the real run but another surface. The panel is shared by reference, which is
  // why it is saved before the trial and put back after it.
  ContextoCotas ce{c.prj, ensaio, c.saida, c.vista, c.passe, c.contorno, c.opcoes, c.geometria, c.cotar, c.painel};
  ce.arranjo = &previa;
  ce.ensaio = true;
  // What the routine leaves in the panel and the input boxes it leaves again when it draws.
  const PainelCanal painel = c.painel;
  despacha_cotas(t, ce, canal, cond, tracado_);
  c.painel = painel;
  const EscalaArranjo e = escala_arranjo(c);
  for (const platform::Primitive& l : ensaio.of_kind(platform::Primitive::Kind::Line))
    arranjo.linha_prevista({l.x1 * e.x, l.y1 * e.y}, {l.x2 * e.x, l.y2 * e.y});
  // These are already in the arrangement's units, so unlike the recorded lines above they are not
  // scaled, and they keep their item.
  for (const ArranjoTextos::Segmento& l : previa.linhas()) arranjo.linha_prevista(l.a, l.b, l.item);
  for (const auto& [caixa, item] : previa.textos_previstos()) arranjo.texto_previsto(caixa, item);
}

// The three screen entries differ only in the view they pass on; all obey imp_cotas_.
void DesenhoDoCanal::Desenhar_Linhas_de_Chamada(const std::string& Canal) {
  despacha(Canal, picture_, SaidaCotas::Tela, VistaCotas::Canal, imp_cotas_);
}
void DesenhoDoCanal::Desenhar_Linhas_de_Chamada_Perfil(const std::string& Canal) {
  despacha(Canal, picture_, SaidaCotas::Tela, VistaCotas::Perfil, imp_cotas_);
}
void DesenhoDoCanal::Desenhar_Linhas_de_Chamada_Chapelona(const std::string& Canal) {
  despacha(Canal, picture_, SaidaCotas::Tela, VistaCotas::Chapelona, imp_cotas_);
}
// The three page entries take cotar from the caller, so a print can carry dimension lines while
// the screen hides them, or the reverse.
void DesenhoDoCanal::Desenha_Cotas_Canal(const std::string& Canal, DrawingSurface& pagina, bool cotar) {
  despacha(Canal, pagina, SaidaCotas::Papel, VistaCotas::Canal, cotar);
}
void DesenhoDoCanal::Desenha_Cotas_Perfil(const std::string& Canal, DrawingSurface& pagina, bool cotar) {
  despacha(Canal, pagina, SaidaCotas::Papel, VistaCotas::Perfil, cotar);
}
void DesenhoDoCanal::Desenha_Cotas_Chapelona(const std::string& Canal, DrawingSurface& pagina, bool cotar) {
  despacha(Canal, pagina, SaidaCotas::Papel, VistaCotas::Chapelona, cotar);
}

// Default action of the atualiza_vista_atual hook, used for screen and page alike; ctx_ decides
// where the outline goes. The raised pass is written back to the project, so callers read
// passe_atual again afterwards.
void DesenhoDoCanal::atualiza_modo_desenho() {
  if (prj_.passe_atual < 2) prj_.passe_atual = 2;
  const int p = std::min<int>(prj_.passe_atual, kMaxPasses);
  // Every pass has a groove, laid out from its own values when it has no results.
  ::desenha_passe(prj_, ctx_, prj_.dados_equip[p][col_equip::tipo_canal], p, 1);
  if (mostra_desenho) mostra_desenho();
  desenha_eixos_vista(prj_, ctx_);
  // Printing sets another destination, so these axes are left out of a page.
  if (ctx_.entrada.destino_desenho == kDestinoModo) desenha_eixos_picture();
}

// The axes reach the edges of the visible window: a view 200 mm wide at zoom 2 gives 200 / 2 / 2 =
// 50, a line from -50 to 50. A zoom of 0 gives no axes, which avoids the division.
std::vector<std::pair<QPointF, QPointF>> DesenhoDoCanal::eixos_picture() const {
  if (ctx_.entrada.zoom_contato == 0) return {};
  const float a = static_cast<float>(ctx_.entrada.largura_vista_mm / 2.0 / ctx_.entrada.zoom_contato);
  const float b = static_cast<float>(ctx_.entrada.altura_vista_mm / 2.0 / ctx_.entrada.zoom_contato);
  return {{QPointF(-a, 0), QPointF(a, 0)}, {QPointF(0, -b), QPointF(0, b)}};
}

void DesenhoDoCanal::desenha_eixos_picture() {
  // The view's dash-dot axes across the whole picture, as the other mode pictures get them.
  const platform::DrawStyle estilo = picture_.draw_style();
  picture_.set_draw_style(platform::DrawStyle::DashDot);
  for (const auto& [a, b] : eixos_picture()) picture_.line(a.x(), a.y(), b.x(), b.y());
  picture_.set_draw_style(estilo);
}

// Ticking only opens the matching frame with empty boxes and does not redraw: for a box groove
// selecao_vista would find no number there and take the tick away at once. Unticking closes both
// frames and redraws.
void DesenhoDoCanal::marca_abaulado(bool marcado) {
  OpcoesContorno& o = ctx_.entrada.opcoes_contorno;
  if (marcado) {
    o.fundo_abaulado = true;
    const int p = std::clamp<int>(prj_.passe_atual, 0, kMaxPasses);
    if (e_caixa(prj_.dados_equip[p][col_equip::tipo_canal], prj_.deslocamento_idioma)) {
      frm_caixa_ = true;
      o.txt_raio_caixa.clear();
      o.txt_flecha_caixa.clear();
    } else {
      frm_cape_ = true;
      o.txt_raio_cape.clear();
      o.txt_flecha_cape.clear();
    }
    return;
  }
  o.fundo_abaulado = false;
  frm_caixa_ = frm_cape_ = false;
  selecao_vista();
}

// The two options are kept as opposites by setting both. Nothing is redrawn until a later call
// does so.
void DesenhoDoCanal::escolhe_concavo() {
  ctx_.entrada.opcoes_contorno.opt_concavo = true;
  ctx_.entrada.opcoes_contorno.opt_convexo = false;
}

void DesenhoDoCanal::escolhe_convexo() {
  ctx_.entrada.opcoes_contorno.opt_concavo = false;
  ctx_.entrada.opcoes_contorno.opt_convexo = true;
}

// Tests a typed value before it is stored: valor stands for the radius or the rise, the other
// comes from the options, and ultimo says which of them was typed. Where the groove lacks the
// measures to judge by, or no crown shape is chosen, the answer is true.
bool DesenhoDoCanal::coroa_cabe(bool raio, double valor) const {
  const OpcoesContorno& o = ctx_.entrada.opcoes_contorno;
  const int p = std::clamp<int>(prj_.passe_atual, 0, kMaxPasses);
  const std::string& tipo = prj_.dados_equip[p][col_equip::tipo_canal];
  const std::string ultimo = raio ? "raio" : "flecha";
  const double R = raio ? valor : o.raio_abaulado, f = raio ? o.flecha_abaulado : valor;
  if (e_caixa(tipo, prj_.deslocamento_idioma)) {
    const GeometriaCaixa g = geometria_caixa(prj_, p, tipo);
    if (!g.meia_corda_abaulado || !g.R || !g.H || !g.g) return true;  // nothing to measure the crown by
    // The last argument is half the difference: with *g.H at 100 and *g.g at 20, the crown is
    // checked against 40.
    return abaulado_cabe(calcula_abaulado_concavo(*g.meia_corda_abaulado, *g.R, ultimo, R, f), true,
                         *g.meia_corda_abaulado, (*g.H - *g.g) / 2);
  }
  const auto g = cotas::geometria_canteador(prj_, p);
  if (!g || (!o.opt_concavo && !o.opt_convexo)) return true;
  const double profundidade = 2 * g->meia_profundidade;
  if (o.opt_concavo)
    return abaulado_cabe(calcula_abaulado_concavo(g->centro_raio_fundo.x, g->raio_fundo, ultimo, R, f), true,
                         g->centro_raio_fundo.x, profundidade);
  // The convex calculation takes the whole bottom width but the check takes half of it: 60 goes in
  // as 60 and then as 30.
  return abaulado_cabe(calcula_abaulado_convexo(g->largura_fundo, ultimo, R, f), false, g->largura_fundo / 2,
                       profundidade);
}

// Returns true only for a readable number that is not above 0: "0" is stored and marked red. A
// text that is no number, or a crown that does not fit, is marked red too but returns false and
// stores nothing. A good value returns false after it is stored and drawn.
bool DesenhoDoCanal::confirma_caixa(CaixaAbaulado c) {
  OpcoesContorno& o = ctx_.entrada.opcoes_contorno;
  bool& vermelha = vermelha_[static_cast<int>(c)];
  const auto v = le_valor_abaulado(texto_caixa(c), prj_.deslocamento_idioma);
  if (!v) {
    vermelha = true;
    return false;
  }
  const bool raio = c == CaixaAbaulado::RaioCaixa || c == CaixaAbaulado::RaioCape;
  // A crown that cannot be drawn in this groove is refused like a text that is no number.
  if (*v > 0 && !coroa_cabe(raio, *v)) {
    vermelha = true;
    return false;
  }
  (raio ? o.raio_abaulado : o.flecha_abaulado) = *v;
  if (!(*v > 0)) {
    vermelha = true;
    return true;
  }
  // ultimo_dado_abaulado is set before the redraw, so that the drawing starts from the value just
  // typed.
  vermelha = false;
  o.ultimo_dado_abaulado = raio ? "raio" : "flecha";
  selecao_vista();
  return false;
}

// ---------------------------------------------------------------------------------------------
// Printing

ResultadoImpressao DesenhoDoCanal::verifica_impressao(const OpcoesImpressaoDesenho& o) const {
  // Reports the first obstacle found and draws nothing. The scale texts matter only for option 2;
  // a bad text left there does not stop the other two.
  if (o.opcao < 0 || o.opcao > 2) return ResultadoImpressao::NadaEscolhido;
  if (o.opcao == 2) {
    const RazaoLivre r = le_razao_livre(o.esc1, o.esc2);
    if (r.recusada == 1) return ResultadoImpressao::Escala1Recusada;
    if (r.recusada == 2) return ResultadoImpressao::Escala2Recusada;
  }
  if (vista_ == VistaLista::Nenhuma) return ResultadoImpressao::SemVista;
  return ResultadoImpressao::Impresso;
}

// Prints the sheet on a recording page and checks each line of the drawing against the free area.
// A refused print counts as fitting, since there is nothing to measure. It is a real run of
// imprime, so the margin, print mode, panel and title-block data remain as the trial set them.
bool DesenhoDoCanal::folha_cabe(const OpcoesImpressaoDesenho& o, int margem) {
  platform::RecordingSurface pagina(1123, 794);
  pagina.set_scale_mode(platform::ScaleMode::Millimeter);
  if (imprime(pagina, o, margem) != ResultadoImpressao::Impresso) return true;
  const AreaFolha a = area_da_folha(o.opcao, margem);
  for (const platform::Primitive& l : pagina.of_kind(platform::Primitive::Kind::Line)) {
    // The frame and the title-block rules are the lines drawn 4 wide; every other line is the
    // drawing's own: its outline, its dimension and centre lines.
    if (l.width == 4) continue;
    const PontoFolha p1{l.x1, l.y1}, p2{l.x2, l.y2};
    // A line must lie wholly inside the area and also miss every reserved rectangle, because those
    // rectangles overlap the area.
    if (!segmento_dentro(p1, p2, a.area)) return false;
    for (const RetanguloFolha& r : a.reservadas)
      if (segmento_no_retangulo(p1, p2, r)) return false;
  }
  return true;
}

ResultadoImpressao DesenhoDoCanal::imprime(DrawingSurface& pagina, const OpcoesImpressaoDesenho& o, int margem) {
  // The free-scale factor is read below without a test; that holds because this check has already
  // accepted both texts.
  const ResultadoImpressao r = verifica_impressao(o);
  if (r != ResultadoImpressao::Impresso) return r;
  EntradaDesenho& e = ctx_.entrada;
  e.modo_escala_impressao = o.opcao;
  // The free scale at the true ratio (its label shows the ratio as typed).
  if (o.opcao == 2) e.fator_escala_livre = *le_razao_livre(o.esc1, o.esc2).fator;
  // folha_cabe recognises the frame by this width. With another value here the frame would be
  // measured as part of the drawing and fail the test.
  pagina.set_draw_width(4);
  pagina.set_draw_style(platform::DrawStyle::Solid);
  pagina.set_font_size(6);
  // The sheet prints in the face its texts are measured in, so that they centre as measured.
  pagina.set_font_name("Arial");
  imprime_vista(pagina, o, margem);
  return r;
}

// Prints one view in fixed order: panel, heading, outline, scale label, dimension lines. It
// expects options that verifica_impressao accepted; without a view it would print the groove.
void DesenhoDoCanal::imprime_vista(DrawingSurface& p, const OpcoesImpressaoDesenho& o, int m) {
  EntradaDesenho& e = ctx_.entrada;
  const int idioma = prj_.deslocamento_idioma;
  const VistaCotas v = vista_ == VistaLista::Chapelona ? VistaCotas::Chapelona
                       : vista_ == VistaLista::Perfil  ? VistaCotas::Perfil
                                                       : VistaCotas::Canal;
  const bool meia = v != VistaCotas::Canal;
  const int modo = o.opcao;
  const int destino = e.destino_desenho;
  DrawingSurface* impressora = ctx_.superficies.impressora;
  // Whatever happens, the page target, the half outline and the template flag are put back.
  struct Restaura {
    // Removes the page's strokes as well, because the page belongs to the caller and ctx_ must not
    // go on referring to it.
    DesenhoDoCanal& d;
    int destino;
    DrawingSurface* impressora;
    DrawingSurface* pagina;
    ~Restaura() {
      d.ctx_.entrada.destino_desenho = destino;
      d.ctx_.superficies.impressora = impressora;
      d.ctx_.entrada.quadrante_oculto = {};
      d.ctx_.entrada.opcoes_contorno.desenhando_chapelona = false;
      d.ctx_.saida.registro_segmentos = nullptr;
      esquece_tracos(d.ctx_, pagina);
    }
  } restaura{*this, destino, impressora, &p};
  const CanalSemBarra canal(prj_, passe_desenhado());
  // despacha has no margin parameter and reads this member to find the free area of the page.
  margem_ = m;
  // The title block prints the panel of the pass printed.
  painel_do_passe();

  if (meia) e.quadrante_oculto = {0, 0, 0, 1, 1};
  if (v == VistaCotas::Chapelona) e.opcoes_contorno.desenhando_chapelona = true;

  // Heading.
  desenha_logotipo(p, static_cast<int>(vista_), idioma);
  // Read again from the project, so the sheet shows the stored data; the window's titles follow it
  // too.
  dados_ = carrega_dados_desenho(prj_);
  if (modo == 0) {
    desenha_moldura(p, m, prj_.caminho_projeto);
    preenche_textos(p, m, dados_, painel_, static_cast<int>(vista_), idioma);
  } else {
    desenha_moldura_escum(p, m);
    preenche_textos_escum(p, m, dados_, painel_, prj_.caminho_projeto, idioma);
  }

  // Outline, at the print scale.
  p.set_draw_width(5);
  e.destino_desenho = kDestinoImpressora;
  ctx_.superficies.impressora = &p;
  // Clears strokes from an earlier print on the same surface, which would otherwise push this
  // page's texts aside.
  esquece_tracos(ctx_, &p);
  segmentos_.clear();
  ctx_.saida.registro_segmentos = &segmentos_;
  atualiza_vista_atual();
  ctx_.saida.registro_segmentos = nullptr;
  const bool tracado = !segmentos_.empty();
  p.set_draw_width(1);

  // Scale label.
  if (modo == 0 && v == VistaCotas::Perfil) {
    p.set_font_size(8);
    p.set_font_bold(true);
  }
  // The label follows the outline, so it shows the factor in force once that is drawn. In free
  // scale only the groove view prints the ratio as typed; the half views share the label of the
  // 1:1 mode.
  if (modo == 0)
    preenche_escala(p, m, e.fator_escala_impressao, idioma);
  else if (modo == 1 || meia)
    preenche_escala_escum(p, m, e.fator_escala_impressao, idioma);
  else
    preenche_escala_esclivre(p, m, o.esc1, o.esc2, idioma);
  if (modo == 0 && v == VistaCotas::Chapelona) e.opcoes_contorno.desenhando_chapelona = false;

  // Dimension lines.
  p.set_font_size(8);
  p.set_font_bold(modo == 0 && meia);
  if (!meia) {
    p.set_draw_style(platform::DrawStyle::Solid);
  }
  // The dimension routines must go by the outline just printed, while the screen's own flag has to
  // survive the print, so it is set aside here and returned at the end.
  const bool tracado_tela = tracado_;
  tracado_ = tracado;
  // Read only now, since the outline step may have raised the current pass to 2.
  const std::string tipo = prj_.dados_equip[std::clamp<int>(prj_.passe_atual, 0, kMaxPasses)][col_equip::tipo_canal];
  switch (v) {
    case VistaCotas::Chapelona: Desenha_Cotas_Chapelona(tipo, p, o.cotar); break;
    case VistaCotas::Perfil: Desenha_Cotas_Perfil(tipo, p, o.cotar); break;
    case VistaCotas::Canal: Desenha_Cotas_Canal(tipo, p, o.cotar); break;
  }
  tracado_ = tracado_tela;
}
