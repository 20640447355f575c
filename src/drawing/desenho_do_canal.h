// The groove drawing window's logic, without widgets: the view selection (groove, template,
// profile), the drawing-mode refresh that plots the current pass's outline into the picture, the
// crowned-bottom inputs, the description panel, the title-block fields, and the printed groove
// sheet. The window (desenho_do_canal_janela.h) shows its state and forwards its events here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QPointF>

#include "calc/desenho/coordenadas.h"
#include "calc/desenho/despacho_cotas.h"
#include "calc/desenho/painel_canal.h"
#include "drawing/dimensions/registro_cotas.h"
#include "model/dados_impressao.h"
#include "views/plotagem.h"

struct Projeto;

// Items of the view list, in list order.
enum class VistaLista { Nenhuma = -1, Canal = 0, Chapelona = 1, Perfil = 2 };

// The four crowned-bottom input boxes.
enum class CaixaAbaulado { RaioCaixa, FlechaCaixa, RaioCape, FlechaCape };

// What the print options dialog hands to the print.
struct OpcoesImpressaoDesenho {
  int opcao = -1;           // 0 automatic, 1 scale 1:1, 2 free scale, -1 none chosen
  std::string esc1, esc2;   // the free ratio as typed (first : second)
  bool cotar = true;        // "Cotar"
};

// The outcome of the print command.
enum class ResultadoImpressao {
  Impresso,         // one page printed
  NadaEscolhido,    // no option chosen: nothing printed
  Escala1Recusada,  // the first ratio box was refused (emptied, to be focused)
  Escala2Recusada,  // the second one
  SemVista,         // the view list holds no view
  Cancelado,        // the user gave the print up (the drawing does not fit the sheet, or the file dialog)
};

// The free ratio: the factor (twice first ÷ second) of two boxes read with the decimal comma, each
// refused when it is no number or not above 0; the label keeps the texts as typed.
struct RazaoLivre {
  std::optional<double> fator;
  int recusada = 0;  // 1 or 2: the first box refused
};
RazaoLivre le_razao_livre(const std::string& esc1, const std::string& esc2);

class DesenhoDoCanal {
 public:
  // `picture` is the window's drawing picture.
  DesenhoDoCanal(Projeto& prj, platform::DrawingSurface& picture);

  // The drawing settings of the main window (screen size, colours, display switches).
  EntradaDesenho& entrada() { return ctx_.entrada; }
  ContextoDesenho& contexto() { return ctx_; }
  // The view refresh of the ticked mode; while the window is open that is atualiza_modo_desenho
  // (set by the mode; by default it is called directly).
  std::function<void()> atualiza_vista_atual;
  // Shows the picture (Refresh).
  std::function<void()> mostra_desenho;

  // --- opening and closing --------------------------------------------------------------------
  // The load state: groove view, crowned bottom hidden and cleared, boxes empty, concave chosen,
  // "Imprimir cotas" ticked; the heading from the title-block data.
  void carrega();
  // Unloading: the crowned bottom switched off for the other views.
  void descarrega();

  // --- view ---------------------------------------------------------------------------------
  VistaLista vista() const { return vista_; }
  void escolhe_vista(VistaLista v);  // then the view selection
  void selecao_vista();
  // The drawing-mode refresh: the outline of the current pass (moved to 2 when below) and the axes.
  void atualiza_modo_desenho();
  bool imp_cotas() const { return imp_cotas_; }
  void marca_imp_cotas(bool v);

  // --- crowned bottom -----------------------------------------------------------------------
  bool abaulado_visivel() const { return abaulado_visivel_; }
  bool abaulado_marcado() const { return ctx_.entrada.opcoes_contorno.fundo_abaulado; }
  bool mostra_frm_caixa() const { return frm_caixa_; }
  bool mostra_frm_cape() const { return frm_cape_; }
  void marca_abaulado(bool marcado);
  void escolhe_concavo();
  void escolhe_convexo();
  bool concavo() const { return ctx_.entrada.opcoes_contorno.opt_concavo; }
  std::string& texto_caixa(CaixaAbaulado c);
  bool caixa_vermelha(CaixaAbaulado c) const { return vermelha_[static_cast<int>(c)]; }
  // Enter in a box: true when the box's text is selected (a number not above 0).
  bool confirma_caixa(CaixaAbaulado c);
  // Whether the crown given by `valor` (a radius when `raio`, else a sagitta) fits the groove of
  // the current pass.
  bool coroa_cabe(bool raio, double valor) const;
  // Any other key typed in a box turns it red.
  void tecla_caixa(CaixaAbaulado c) { vermelha_[static_cast<int>(c)] = true; }
  const OpcoesContorno& opcoes() const { return ctx_.entrada.opcoes_contorno; }

  // --- panel and heading --------------------------------------------------------------------
  const PainelCanal& painel() const { return painel_; }
  // The window's heading lines (lbl_titulo_canal, Label3; lbl_titulo_revisao, Label14).
  std::string titulo_canal() const;    // "Canal : " + drawing number
  std::string titulo_revisao() const;  // "Revisão: " + revision
  const DadosDesenho& dados() const { return dados_; }
  // The editor's OK: the fields and the heading take the stored values.
  void dados_gravados(const DadosDesenho& d);

  // --- the drawing as the dimension routines see it ------------------------------------------
  // Whether the last redraw laid out the current pass's outline.
  bool contorno_tracado() const { return tracado_; }
  // The dimension texts of the picture as last placed (screen mm), each with its own lines.
  const std::vector<ArranjoTextos::Colocado>& textos_tela() const { return textos_tela_; }
  // The same texts as written: string, font, place.
  const std::vector<TextoTela>& textos_escritos() const { return textos_escritos_; }
  // The dispatch table (the program's by default).
  const TabelaCotas* tabela = &tabela_cotas();

  // The dispatchers: the dimension routine of the groove type `Canal` (display name) for one view,
  // on the picture (after the view's outline) or on the open page (after the outline and the scale
  // label, "Cotar" given by the print options). The Cotar_ forwarders are the view selection's.
  void Cotar_Desenho(const std::string& Canal) { Desenhar_Linhas_de_Chamada(Canal); }
  void Cotar_Desenho_Perfil(const std::string& Canal) { Desenhar_Linhas_de_Chamada_Perfil(Canal); }
  void Cotar_Desenho_Chapelona(const std::string& Canal) { Desenhar_Linhas_de_Chamada_Chapelona(Canal); }
  void Desenhar_Linhas_de_Chamada(const std::string& Canal);
  void Desenhar_Linhas_de_Chamada_Perfil(const std::string& Canal);
  void Desenhar_Linhas_de_Chamada_Chapelona(const std::string& Canal);
  void Desenha_Cotas_Canal(const std::string& Canal, platform::DrawingSurface& pagina, bool cotar);
  void Desenha_Cotas_Perfil(const std::string& Canal, platform::DrawingSurface& pagina, bool cotar);
  void Desenha_Cotas_Chapelona(const std::string& Canal, platform::DrawingSurface& pagina, bool cotar);

  // --- printing -----------------------------------------------------------------------------
  // The print command on an open page (millimetres): sets the print mode and prints the view shown
  // with its heading, outline, scale label and dimension lines. `margem` 0 (A4) or 20 (Letter). The
  // caller ends or aborts the document; nothing is printed unless the result is Impresso.
  ResultadoImpressao imprime(platform::DrawingSurface& pagina, const OpcoesImpressaoDesenho& o, int margem);
  // Whether a print would draw a page (an option chosen, the ratio accepted, a view shown).
  ResultadoImpressao verifica_impressao(const OpcoesImpressaoDesenho& o) const;
  // Whether the sheet of that print keeps the drawing (outline, dimension and centre lines) inside
  // its frame, clear of the heading, the title block and the scale label; true as well when the
  // print would draw no page. The sheet is drawn on a page that only records it.
  bool folha_cabe(const OpcoesImpressaoDesenho& o, int margem);

 private:
  void limpa_abaulado_caixa();
  void desenha_vista(VistaCotas v);
  void imprime_vista(platform::DrawingSurface& p, const OpcoesImpressaoDesenho& o, int margem);
  void despacha(const std::string& canal, platform::DrawingSurface& s, SaidaCotas saida, VistaCotas v, bool cotar);
  // The trial drawing of the picture's dimensions: every line and text the routine will draw,
  // noted in `arranjo` for the placing of the texts.
  void ensaia(const TabelaCotas& t, const ContextoCotas& c, const std::string& canal, const CondicaoCotas& cond,
              ArranjoTextos& arranjo);
  void desenha_eixos_picture();
  // Those axes, in drawing mm (none at a zero zoom).
  std::vector<std::pair<QPointF, QPointF>> eixos_picture() const;
  // The panel of the current pass as its groove view on screen fills it: the groove view's
  // outline and dimension routine run on a scratch picture, so that the profile and template
  // views and every printed sheet name the pass drawn, whatever was shown before.
  void painel_do_passe();
  // The pass the window draws: the current pass, from the first rolled pass on.
  int passe_desenhado() const;

  Projeto& prj_;
  platform::DrawingSurface& picture_;
  ContextoDesenho ctx_;
  VistaLista vista_ = VistaLista::Canal;
  bool imp_cotas_ = true;
  bool abaulado_visivel_ = false;
  bool frm_caixa_ = false, frm_cape_ = false;
  bool vermelha_[4] = {false, false, false, false};
  PainelCanal painel_;
  DadosDesenho dados_;
  bool tracado_ = false;
  std::vector<ChamadaSegmento> segmentos_;
  int margem_ = 0;  // of the page being printed
  std::vector<ArranjoTextos::Colocado> textos_tela_;
  std::vector<TextoTela> textos_escritos_;
};
