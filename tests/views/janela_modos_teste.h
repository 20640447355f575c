// A stand-in for the main window as a panel reaches it through JanelaModos, for tests and
// benchmarks of a panel without the window: the project, the status bar and the technical mode
// ticked; the end of a commit cycle refreshes the view and a change of the pass data writes the
// train caption, each through the hook given. The rest is never asked for by the panels tried.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>

#include "modos/estado.h"
#include "modos/modo.h"

class JanelaGrade : public JanelaModos {
 public:
  std::function<Projeto&()> prj;
  std::function<void(const QString&)> status = [](const QString&) {};
  std::function<void()> atualiza_vista = [] {};
  std::function<void()> legenda = [] {};

  Projeto& projeto() override { return prj(); }
  EstadoPrograma& estado() override { return estado_; }
  InteracaoUsuario& interacao() override { throw std::logic_error("interacao"); }
  QWidget* janela_principal() override { return nullptr; }
  QWidget* area(AreaPainel) override { return nullptr; }
  ModosVista modos() const override { return {.modo_tecnico = true}; }
  bool comando_marcado(Comando) const override { return false; }
  bool comando_habilitado(Comando) const override { return false; }
  void habilita_botao(Comando, bool) override {}
  void escreve_status(const QString& texto) override { status(texto); }
  void atualiza_vista_atual() override { atualiza_vista(); }
  bool desenha_todos_passes() override { return false; }
  void volta_modo_tecnico() override {}
  bool vista_projeto_visivel() const override { return true; }
  void abre_notas() override {}
  void abre_lista_acos(std::function<void()>) override {}
  std::array<int, 4>& colunas_grade_tecnica() override { return colunas_; }
  bool executa_comando(Comando) override { return false; }
  void marca_comando(Comando, bool) override {}
  void mostra_modo(Comando) override {}
  void notifica(const Evento& e) override {
    if (const auto* r = std::get_if<ProjetoRecalculado>(&e); r && r->ciclo.atualiza_vista) atualiza_vista();
    if (std::holds_alternative<DadosPasseAlterados>(e)) legenda();
  }
  void define_titulo_modo(int) override {}
  void escreve_legenda_passe(VistaAtualizada, platform::DrawingSurface&) override {}
  void encerra_modo_desenho() override {}
  ControlesTrens controles_trens(bool) override { return {}; }
  QMenu* menu_trens() override { return nullptr; }
  void vai_para_passe(int) override {}
  void menu_gaiola(int, int, const QPoint&) override {}

 private:
  EstadoPrograma estado_;
  std::array<int, 4> colunas_{400, 1905, 1940, 525};
};
