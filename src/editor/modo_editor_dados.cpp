#include "editor/modo_editor_dados.h"

#include <exception>
#include <optional>

#include "model/acos.h"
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
  // The steel window writes its changes into the file at once; the editor's Cancelar undoes them
  // with the rest of what the editor changed.
  std::optional<TabelaAcos> acos;
  try {
    acos = guarda_tabela_acos(janela_.projeto());
  } catch (const std::exception&) {
    acos.reset();  // a project without its file: the steel window does not open either
  }
  entrada_de_dados editor(janela_.projeto(), ganchos(), janela_.janela_principal());
  const int resultado = janela_.interacao().executa(editor);
  if (resultado == QDialog::Accepted || !acos) return;
  try {
    if (guarda_tabela_acos(janela_.projeto()) != *acos) restaura_tabela_acos(janela_.projeto(), janela_, *acos);
  } catch (const std::exception&) {
    // The file cannot be read any more: nothing can be put back (its failures are said where they happen).
  }
}
