#include "editor/modo_editor_dados.h"

#include "platform/qt/interacao.h"

entrada_de_dados::Ganchos ModoEditorDados::ganchos() {
  entrada_de_dados::Ganchos g;
  g.vista_projeto_visivel = [this] { return janela_.vista_projeto_visivel(); };
  g.volta_modo_tecnico = [this] {
    janela_.volta_modo_tecnico();
    // The motor mode's grid is built again from the first train.
    janela_.notifica(DadosProjetoConfirmados{});
  };
  g.relato = &janela_;
  g.abre_notas = [this] { janela_.abre_notas(); };
  g.interacao = &janela_.interacao();
  g.abre_lista_acos = [this](std::function<void()> ao_fechar) { janela_.abre_lista_acos(std::move(ao_fechar)); };
  g.pergunta = [this](QWidget* pai, const std::string& texto) {
    return janela_.interacao().pergunta_exclusao(pai, QString::fromStdString(texto), titulo_padrao());
  };
  return g;
}

void ModoEditorDados::executa(Comando c) {
  if (c != Comando::DadosProjeto) return;
  entrada_de_dados editor(janela_.projeto(), ganchos(), janela_.janela_principal());
  janela_.interacao().executa(editor);
}
