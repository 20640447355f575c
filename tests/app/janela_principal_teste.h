// Helpers of the main-window tests: a user that answers from a script, and a program folder of
// its own for each test.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/interacao.h"
#include "modos/modo.h"
#include "support/arquivo_projeto.h"
#include "support/pasta_programa.h"

class InteracaoTeste : public InteracaoUsuario {
 public:
  struct Mensagem {
    QString texto;
    QString titulo;
    Icone icone;
  };
  std::vector<Mensagem> mensagens;
  std::vector<QString> perguntas;      // texts of the questions asked
  std::vector<QString> perguntas_exclusao;  // those of them whose Yes deletes
  std::vector<QString> titulos_perguntas;
  std::deque<bool> respostas;          // answers to the questions (Yes when none is left)
  std::deque<QString> arquivos;        // answers of the file dialogs ("" cancels; none left cancels)
  std::vector<QString> titulos_arquivo;  // titles of the file dialogs shown
  std::vector<QString> pastas_arquivo;   // folders the open dialogs start in
  std::vector<QString> janelas;        // object names of the windows shown modally
  std::vector<QString> externos;       // files opened in the desktop's programs
  bool abre_externo = true;
  std::vector<QString> perguntas_saida;          // texts of the questions before a way out drops edits
  std::deque<RespostaSaida> respostas_saida;     // their answers (Não, dropping, when none is left)
  // Acts on a window shown modally; none: the window is closed with Cancel.
  std::function<int(QDialog&)> ao_executar;

  void mensagem(QWidget*, const QString& texto, const QString& titulo, Icone icone) override {
    mensagens.push_back({texto, titulo, icone});
  }
  bool pergunta_exclusao(QWidget* pai, const QString& texto, const QString& titulo) override {
    perguntas_exclusao.push_back(texto);
    return pergunta(pai, texto, titulo);
  }
  bool pergunta(QWidget*, const QString& texto, const QString& titulo) override {
    perguntas.push_back(texto);
    titulos_perguntas.push_back(titulo);
    if (respostas.empty()) return true;
    const bool r = respostas.front();
    respostas.pop_front();
    return r;
  }
  RespostaSaida pergunta_saida(QWidget*, const QString& texto, const QString&) override {
    perguntas_saida.push_back(texto);
    if (respostas_saida.empty()) return RespostaSaida::Descarta;
    const RespostaSaida r = respostas_saida.front();
    respostas_saida.pop_front();
    return r;
  }
  QString arquivo_abrir(QWidget*, const QString& titulo, const QString& pasta, const QString&) override {
    pastas_arquivo.push_back(pasta);
    return proximo_arquivo(titulo);
  }
  QString dialogo_salvar(QWidget*, const QString& titulo, const QString&, const QString&) override {
    return proximo_arquivo(titulo);
  }
  int executa(QDialog& janela) override {
    janelas.push_back(janela.objectName());
    if (ao_executar) return ao_executar(janela);
    return QDialog::Rejected;
  }
  bool abre_arquivo_externo(const QString& caminho) override {
    externos.push_back(caminho);
    return abre_externo;
  }

 private:
  QString proximo_arquivo(const QString& titulo) {
    titulos_arquivo.push_back(titulo);
    if (arquivos.empty()) return {};
    const QString a = arquivos.front();
    arquivos.pop_front();
    return a;
  }
};


// A widget or action of a window by its object name: the windows keep their widgets private.
template <class T>
T* filho(const QObject& janela, const char* nome) {
  T* w = janela.findChild<T*>(QString::fromLatin1(nome));
  if (!w) throw std::runtime_error(std::string("no child named ") + nome);
  return w;
}

// A mode that counts the main window's steps it takes part in. It draws the technical view, and
// the technical train diagram once `com_trens` is set.
struct ModoTeste : Modo {
  VistaAtualizada vista() const override { return VistaAtualizada::Tecnica; }
  void atualiza_vista() override { ++vistas; }
  bool desenha_trens() override {
    if (!com_trens) return false;
    ++trens;
    return true;
  }
  void notifica(const Evento& e) override {
    if (std::holds_alternative<PainelTrocado>(e)) ++descargas;
    if (std::holds_alternative<JanelaRedimensionada>(e)) ++grades;
    if (const auto* v = std::get_if<ValoresOnlineLidos>(&e)) valores_online = v->valores;
  }

  bool com_trens = false;
  int vistas = 0;
  int grades = 0;
  int trens = 0;
  int descargas = 0;
  ValoresOnline valores_online;
};
