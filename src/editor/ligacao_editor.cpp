/*
 * Connects the project data editor to the main window. conecta_entrada_de_dados registers one
 * lambda both as the abre_editor_dados routine and as the DadosProjeto command; each run builds a
 * fresh editor with the hooks from ganchos_da_janela and hands it to the window's interaction.
 * When the editor calls its volta_modo_tecnico hook, the free function of that name resets panels,
 * menus and train diagrams. Hooks and lambdas hold the window by reference, so it must outlive
 * them.
 */
#include "editor/ligacao_editor.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>

#include "app/interacao.h"
#include "app/novo_calibra.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

entrada_de_dados::Ganchos ganchos_da_janela(novo_calibra& janela) {
  entrada_de_dados::Ganchos g;
  g.vista_projeto_visivel = [&janela] {
    // isHidden reads the widget's own hidden state, so a panel whose parent is not on screen can
    // still count as visible; one such panel is enough for true.
    for (QWidget* w : {static_cast<QWidget*>(janela.xangulo), static_cast<QWidget*>(janela.xSplit1),
                       static_cast<QWidget*>(janela.xs3), static_cast<QWidget*>(janela.xluz)})
      if (w && !w->isHidden()) return true;
    return false;
  };
  g.volta_modo_tecnico = [&janela] { volta_modo_tecnico(janela); };
  g.abre_notas = [&janela] { janela.abre_notas(); };
  g.abre_lista_acos = [&janela](std::function<void()> ao_fechar) { janela.abre_lista_acos(std::move(ao_fechar)); };
  return g;
}

void conecta_entrada_de_dados(novo_calibra& janela) {
  const auto abre = [&janela] {
    entrada_de_dados editor(janela.projeto(), ganchos_da_janela(janela), &janela);
    janela.interacao().executa(editor);
  };
  janela.rotinas().abre_editor_dados = abre;
  janela.conecta_comando(novo_calibra::Comando::DadosProjeto, abre);
}

void volta_modo_tecnico(novo_calibra& janela) {
  Projeto& prj = janela.projeto();
  auto& r = janela.rotinas();
  // The routines are std::function members that may be unset, and calling an empty one throws,
  // hence the test here and before the drawing calls below.
  if (r.descarrega_imagens) r.descarrega_imagens();
  for (QWidget* w : {static_cast<QWidget*>(janela.xSplit1), static_cast<QWidget*>(janela.xluz),
                     static_cast<QWidget*>(janela.xangulo), static_cast<QWidget*>(janela.udtrens_s),
                     static_cast<QWidget*>(janela.sstrens_s)})
    w->hide();
  for (QWidget* w : {static_cast<QWidget*>(janela.xs3), static_cast<QWidget*>(janela.sspasses1),
                     static_cast<QWidget*>(janela.udtrens), static_cast<QWidget*>(janela.sstrens)})
    w->show();
  janela.mnu_modo_tecnico->setChecked(true);
  for (QAction* a : {janela.mnu_modo_simulador, janela.mnu_modo_ajuste_luz, janela.mnu_modo_contato,
                     janela.mnu_todospasses, janela.mnu_desenho})
    a->setChecked(false);
  for (QSlider* s : {janela.sl1, janela.sl2, janela.slider_rotacao, janela.slider_diametro}) s->update();
  janela.mostra_menu();
  janela.redimensiona_controles_tecnico(4000);
  // The train diagram ends by refreshing the view of its pass; without one the view is refreshed here.
  if (r.desenha_trens) r.desenha_trens();
  else janela.atualiza_vista_atual();
  if (r.desenha_trens_s) r.desenha_trens_s();
  janela.redimensiona_controles_angulo();
  janela.redimensiona_controles_luz();
  prj.projeto_aberto = 1;
  // setValue signals only a change, so a box already at 1 runs no handler.
  janela.udtrens->setValue(1);
  janela.estado().passe_a_restaurar = 0;
  janela.permite_modo_aco(platform::leading_number(prj.dados_gerais[19]) <= 1);
}
