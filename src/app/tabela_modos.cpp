#include "app/tabela_modos.h"

#include "app/novo_calibra.h"

namespace {

using J = novo_calibra;
using C = Comando;
constexpr Exibe kMostra = Exibe::Mostra;
constexpr Exibe kEsconde = Exibe::Esconde;

}  // namespace

// The window's private layout steps are named here: the table is part of the window.
std::span<const LinhaModo> tabela_modos() {
  static const LinhaModo linhas[] = {
      // The technical mode: its layout step shows the train diagram and picture pane and sets the
      // counters.
      {.item = "mnu_modo_tecnico", .painel = PainelModo::Tecnico, .ajusta = &J::ajusta_painel_tecnico},
      {.comando = C::ModoSimulador, .item = "mnu_modo_simulador", .habilita_desenho = true,
       .painel = PainelModo::Simulador, .rotulo_passe = kMostra, .trens_tecnico = kEsconde,
       // The page stepper is the strip's: shown as it appears whenever its train has pages.
       .rotulo_trens_simulador = kMostra, .ajusta = &J::ajusta_painel_simulador},
      {.comando = C::ModoAjusteLuz, .item = "mnu_modo_ajuste_luz", .habilita_desenho = true,
       .painel = PainelModo::AjusteLuz, .rotulo_passe = kMostra,
       .trens_tecnico = kEsconde, .rotulo_trens_simulador = kEsconde, .contador_trens_simulador = kEsconde,
       .ajusta = &J::redimensiona_controles_luz},
      {.comando = C::ModoContato, .item = "mnu_modo_contato", .habilita_desenho = true, .painel = PainelModo::Contato,
       .trens_tecnico = kEsconde, .rotulo_trens_simulador = kEsconde,
       .contador_trens_simulador = kEsconde, .ajusta = &J::redimensiona_controles_angulo},
      {.comando = C::TodosPasses, .item = "mnu_todospasses", .mantem_desenho = true, .titulo = 769,
       .painel = PainelModo::Tecnico, .direita = DireitaTecnico::TodosPasses, .rotulo_passe = kEsconde,
       .contador_passe = kEsconde, .trens_tecnico = kEsconde, .rotulo_trens_simulador = kEsconde,
       .contador_trens_simulador = kEsconde},
      {.comando = C::ModoMotor, .item = "mnu_modo_motor", .titulo = 905, .painel = PainelModo::Tecnico,
       .direita = DireitaTecnico::ModoMotor, .rotulo_passe = kEsconde, .contador_passe = kEsconde,
       .trens_tecnico = kEsconde, .rotulo_trens_simulador = kEsconde, .contador_trens_simulador = kEsconde},
      {.comando = C::UmPasse, .item = "mnu_umpasse", .titulo = 768, .painel = PainelModo::Tecnico,
       .direita = DireitaTecnico::UmPasse, .rotulo_passe = kMostra, .contador_passe = kMostra},
  };
  return linhas;
}

const LinhaModo* linha_do_modo(Comando c) {
  for (const LinhaModo& l : tabela_modos())
    if (l.comando == c) return &l;
  return nullptr;
}

const LinhaModo& linha_modo_tecnico() { return tabela_modos().front(); }
