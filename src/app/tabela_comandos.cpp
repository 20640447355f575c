/*
 * Holds the main window's commands as one constant table and finds the row that belongs to a
 * toolbar key. Nothing is run here: a row carries text numbers, shortcut, toolbar place, display
 * rules and either a command or pointers to members of the window, for others to act on. Entries
 * point to their menu by object name, so menu and nome must match exactly. Both functions work on
 * the same static array, and the rows they hand out can be kept for as long as the program runs.
 */
#include "app/tabela_comandos.h"

#include <array>

#include "app/novo_calibra.h"

namespace {

using enum TipoLinha;
using J = novo_calibra;
using C = Comando;
// For entries that start unticked. The two entries ticked from the start, the offline item and the
// technical mode, write Marca::Marcada in full in their rows.
constexpr Marca kMarcavel = Marca::Marcavel;
// On a menu's own row this covers what the menu holds, so the items of mnu_exibir, mnu_laminador
// and mnu_ferramentas do not repeat it. Inside mnu_editar, which is also shown without a project,
// the item and the separator below it each need it; otherwise a separator would be left standing
// above the preferences item.
constexpr Exibicao kComProjeto = Exibicao::ComProjeto;

}  // namespace

// The window's private handlers are named here: the table is part of the window.
std::span<const LinhaComando> tabela_comandos() {
  // The array is local because the window's private handlers can be named inside this function but
  // not at file level. Designated initialisers must follow the field order of LinhaComando, and a
  // row without tipo is an Item. A menu's row stands before the rows that name it, and row order
  // gives the menu order. Toolbar order comes from botao alone: graficos has 7 although its row
  // precedes imprimir with 4. Places 10, 13 and 21 are taken by no row and so become separators. A
  // new button needs a free number and a key of its own.
  static const LinhaComando linhas[] = {
      // --- Arquivo
      {.tipo = Menu, .nome = "mnu_arquivo", .texto = 753},
      {.nome = "mnu_novo", .menu = "mnu_arquivo", .texto = 21, .atalho = Qt::CTRL | Qt::Key_N, .botao = 1,
       .chave = "novo", .dica = 850, .sem_projeto = true, .acao = &J::mnu_novo_Click},
      {.nome = "mnu_abrir", .menu = "mnu_arquivo", .texto = 754, .atalho = Qt::CTRL | Qt::Key_O, .botao = 2,
       .chave = "abrir", .dica = 719, .sem_projeto = true, .acao = &J::mnu_abrir_Click},
      {.nome = "mnu_duplicar", .menu = "mnu_arquivo", .texto = 755, .fixo = "...", .atalho = Qt::CTRL | Qt::Key_D,
       .botao = 3, .chave = "duplicar", .dica = 857, .acao = &J::mnu_duplicar_Click},
      {.tipo = Separador, .menu = "mnu_arquivo"},
      {.nome = "mnu_graficos", .menu = "mnu_arquivo", .texto = 325, .botao = 7, .chave = "graficos", .dica = 851,
       .comando = C::Graficos},
      {.tipo = Separador, .menu = "mnu_arquivo"},
      {.nome = "mnu_conexao_off", .menu = "mnu_arquivo", .fixo = "&Modo Offline", .marca = Marca::Marcada,
       .exibicao = Exibicao::Nunca, .acao = &J::mnu_conexao_off_Click},
      {.nome = "mnu_conexao_on", .menu = "mnu_arquivo", .fixo = "&Modo Online", .marca = kMarcavel,
       .exibicao = Exibicao::Nunca, .acao = &J::mnu_conexao_on_Click},
      {.tipo = Separador, .menu = "mnu_arquivo", .exibicao = Exibicao::Nunca},
      {.tipo = Menu, .nome = "mnu_imprimir", .menu = "mnu_arquivo", .texto = 756, .exibicao = kComProjeto},
      {.nome = "mnu_imp_ficha_calibracao", .menu = "mnu_imprimir", .texto = 757, .atalho = Qt::CTRL | Qt::Key_P,
       .botao = 4, .chave = "imprimir", .dica = 858, .comando = C::RelatorioProjeto},
      {.nome = "mnu_dados_equipamento", .menu = "mnu_imprimir", .texto = 758, .botao = 5, .chave = "impequip",
       .dica = 859, .comando = C::RelatorioEquipamento},
      // Runs the groove drawing as its Ferramentas item does; that item is the command's own.
      {.nome = "mnu_imp_desenho_canal", .menu = "mnu_imprimir", .texto = 759, .comando = C::DesenhoCanal,
       .antes = &J::entra_desenho_canal},
      {.tipo = Menu, .nome = "mnu_reduc_media_principal", .menu = "mnu_imprimir", .texto = 760},
      {.nome = "mnu_relat_reduc_media", .menu = "mnu_reduc_media_principal", .texto = 761, .botao = 6,
       .chave = "impreduc", .dica = 571, .comando = C::RelatorioReducaoMedia},
      {.nome = "mnu_graf_reduc_media", .menu = "mnu_reduc_media_principal", .texto = 762, .marca = kMarcavel,
       .comando = C::GraficoReducaoMedia, .antes = &J::marca_grafico_reducao},
      {.nome = "mnu_reduc_media_passes", .menu = "mnu_reduc_media_principal", .texto = 763,
       .comando = C::ReducaoMediaPasses},
      {.tipo = Separador, .menu = "mnu_arquivo"},
      {.nome = "mnu_sair", .menu = "mnu_arquivo", .texto = 8, .acao = &J::mnu_sair_Click},

      // --- Editar
      {.tipo = Menu, .nome = "mnu_editar", .texto = 9},
      {.nome = "mnu_propriedades", .menu = "mnu_editar", .texto = 745, .exibicao = kComProjeto,
       .comando = C::DadosProjeto, .acao = &J::mnu_propriedades_Click},
      {.tipo = Separador, .nome = "barra10", .menu = "mnu_editar", .exibicao = kComProjeto},
      {.nome = "mnu_preferencias", .menu = "mnu_editar", .texto = 764, .atalho = Qt::CTRL | Qt::Key_J, .botao = 11,
       .chave = "preferencias", .dica = 852, .acao = &J::mnu_preferencias_Click},

      // --- Exibir
      {.tipo = Menu, .nome = "mnu_exibir", .texto = 765, .exibicao = kComProjeto},
      {.nome = "mnu_canal", .menu = "mnu_exibir", .texto = 268, .marca = kMarcavel, .acao = &J::mnu_canal_Click},
      {.nome = "mnu_barraentrada", .menu = "mnu_exibir", .texto = 766, .marca = kMarcavel,
       .acao = &J::mnu_barraentrada_Click},
      {.nome = "mnu_barra_saida", .menu = "mnu_exibir", .texto = 767, .marca = kMarcavel,
       .acao = &J::mnu_barra_saida_Click},
      {.tipo = Separador, .menu = "mnu_exibir"},
      {.nome = "mnu_umpasse", .menu = "mnu_exibir", .texto = 768, .botao = 22, .chave = "umpasse", .dica = 768,
       .marca = kMarcavel, .modo = true, .comando = C::UmPasse},
      {.nome = "mnu_todospasses", .menu = "mnu_exibir", .texto = 769, .botao = 23, .chave = "todospasses",
       .dica = 769, .marca = kMarcavel, .modo = true, .comando = C::TodosPasses},
      {.tipo = Separador, .menu = "mnu_exibir"},
      {.nome = "mnu_zoommais", .menu = "mnu_exibir", .texto = 770, .comando = C::ZoomMais},
      {.nome = "mnu_zoommenos", .menu = "mnu_exibir", .texto = 771, .comando = C::ZoomMenos},
      {.nome = "mnu_mover", .menu = "mnu_exibir", .texto = 772, .comando = C::Mover},

      // --- Laminador
      {.tipo = Menu, .nome = "mnu_laminador", .texto = 5, .exibicao = kComProjeto},
      {.nome = "mnu_modo_simulador", .menu = "mnu_laminador", .texto = 773, .atalho = Qt::Key_F2, .botao = 14,
       .chave = "modosimulador", .dica = 853, .marca = kMarcavel, .modo = true, .comando = C::ModoSimulador},
      {.nome = "mnu_modo_tecnico", .menu = "mnu_laminador", .texto = 774, .atalho = Qt::Key_F3, .botao = 15,
       .chave = "modotecnico", .dica = 854, .marca = Marca::Marcada, .modo = true,
       .acao = &J::mnu_modo_tecnico_Click},
      {.nome = "mnu_modo_ajuste_luz", .menu = "mnu_laminador", .texto = 775, .atalho = Qt::Key_F4, .botao = 16,
       .chave = "modoluz", .dica = 775, .marca = kMarcavel, .modo = true, .comando = C::ModoAjusteLuz},
      {.nome = "mnu_modo_contato", .menu = "mnu_laminador", .texto = 776, .atalho = Qt::Key_F5, .botao = 17,
       .chave = "modocontato", .dica = 776, .marca = kMarcavel, .modo = true, .comando = C::ModoContato},
      {.nome = "mnu_modo_motor", .menu = "mnu_laminador", .fixo = "Modo &Motor", .atalho = Qt::Key_F7, .botao = 24,
       .chave = "modo_motor", .dica = 905, .marca = kMarcavel, .modo = true, .comando = C::ModoMotor},
      {.tipo = Separador, .menu = "mnu_laminador"},
      {.tipo = Menu, .nome = "mnu_trem", .menu = "mnu_laminador", .texto = 587},  // one item per train
      {.tipo = Separador, .menu = "mnu_laminador"},
      {.nome = "mnu_proximo_trem", .menu = "mnu_laminador", .texto = 778, .comando = C::ProximoTrem},
      {.nome = "mnu_trem_anterior", .menu = "mnu_laminador", .texto = 779, .comando = C::TremAnterior},
      {.tipo = Separador, .menu = "mnu_laminador"},
      {.nome = "mnu_proximo_passe", .menu = "mnu_laminador", .texto = 780, .comando = C::ProximoPasse},
      {.nome = "mnu_passe_anterior", .menu = "mnu_laminador", .texto = 781, .comando = C::PasseAnterior},

      // --- Ferramentas
      {.tipo = Menu, .nome = "mnu_ferramentas", .fixo = "&Ferramentas", .exibicao = kComProjeto},
      {.nome = "mnu_desenho", .menu = "mnu_ferramentas", .texto = 777, .atalho = Qt::CTRL | Qt::Key_F1, .botao = 8,
       .chave = "desenho_do_canal", .dica = 777, .marca = kMarcavel, .modo = true, .comando = C::DesenhoCanal,
       .antes = &J::entra_desenho_canal},
      {.nome = "mnu_modovelocidade", .menu = "mnu_ferramentas", .texto = 893, .atalho = Qt::CTRL | Qt::Key_F2,
       .botao = 25, .chave = "modo_velocidade", .dica = 893, .comando = C::ModoVelocidade},
      {.nome = "mnu_modo_tensoes", .menu = "mnu_ferramentas", .texto = 901, .atalho = Qt::CTRL | Qt::Key_F3,
       .botao = 26, .chave = "modo_tensoes", .dica = 901, .comando = C::ModoTensoes},
      {.nome = "mnu_modo_blocos", .menu = "mnu_ferramentas", .fixo = "Modo Blocos", .atalho = Qt::CTRL | Qt::Key_F4,
       .botao = 28, .chave = "blocos", .dica = 945, .comando = C::ModoBlocos},
      {.nome = "mnu_canal_usinado", .menu = "mnu_ferramentas", .fixo = "Canal Usinado",
       .atalho = Qt::CTRL | Qt::Key_F5, .botao = 9, .chave = "canal_usinado", .dica = 878, .comando = C::CanalUsinado},
      {.nome = "mnu_notas", .menu = "mnu_ferramentas", .fixo = "Notas", .atalho = Qt::CTRL | Qt::Key_F6, .botao = 27,
       .chave = "notas", .dica = 920, .comando = C::RelatorioNotas},

      // --- Ajuda
      {.tipo = Menu, .nome = "mnu_ajuda", .texto = 734},
      {.nome = "mnu_ajuda_contexto", .menu = "mnu_ajuda", .texto = 782, .atalho = Qt::Key_F1,
       .exibicao = Exibicao::InicioEComProjeto, .acao = &J::mnu_ajuda_contexto_Click},
      {.nome = "mnu_indice_ajuda", .menu = "mnu_ajuda", .texto = 783},
      {.tipo = Separador, .menu = "mnu_ajuda"},
      {.nome = "mnu_sobre_programa", .menu = "mnu_ajuda", .texto = 784, .acao = &J::mnu_sobre_programa_Click},

      // --- The stand pop-up menu (never in the menu bar): switches the rolling of the stand.
      {.tipo = Popup, .nome = "mnu_dummy"},
      {.nome = "mnu_dummy_menu", .menu = "mnu_dummy", .fixo = "dummy menu", .acao = &J::mnu_dummy_menu_Click},

      // --- Toolbar buttons without a menu item. The three display buttons are pressed to hide
      // the groove, the entry bar and the exit bar.
      {.tipo = Botao, .botao = 12, .chave = "dadosprojeto", .dica = 745, .comando = C::DadosProjeto,
       .acao = &J::dadosprojeto_Click},
      {.tipo = Botao, .botao = 18, .chave = "des_canal", .dica = 455, .marca = kMarcavel,
       .acao = &J::aplica_botoes_exibicao},
      {.tipo = Botao, .botao = 19, .chave = "des_entrada", .dica = 266, .marca = kMarcavel,
       .acao = &J::aplica_botoes_exibicao},
      {.tipo = Botao, .botao = 20, .chave = "des_saida", .dica = 270, .marca = kMarcavel,
       .acao = &J::aplica_botoes_exibicao},
      {.tipo = Botao, .botao = 29, .chave = "impmotor", .dica_fixa = "Imprimir página do motor",
       .comando = C::ImprimeMotor, .antes = &J::confirma_impressao_motor},
      {.tipo = Botao, .botao = 30, .chave = "imp_processo", .dica_fixa = "Imprimir relatório de processo",
       .comando = C::RelatorioProcesso},
      {.tipo = Botao, .botao = 31, .chave = "modo_aco", .dica_fixa = "Relatório de estrutura do aço",
       .comando = C::ModoAco},
  };
  // The span takes its length from the array, so adding a row needs no count to be updated. It
  // copies nothing: each call gives a view of the same rows, and a row's address identifies it
  // throughout the run. This holds because the array is static; a plain local one would be gone
  // when the function returns.
  return linhas;
}

// Walks the table from the top and returns the first row that has a button and whose key is equal.
// The test on botao leaves out menus, separators and items without a button. For "abrir" it passes
// over the mnu_arquivo row, which has no button, and the "novo" row, whose key differs, and stops
// at the third row. Keys are compared by content and must match to the letter: "modotecnico" has
// no underscore, while "modo_motor" has one. The keys in the table are all different, so the order
// of the rows does not affect the result.
const LinhaComando* linha_do_botao(std::string_view chave) {
  for (const LinhaComando& l : tabela_comandos())
    if (l.botao != 0 && chave == l.chave) return &l;
  // Reached after the whole table has been compared without a match. Callers have to test for this
  // before using the row, for instance when a key is built or typed elsewhere and may not be in
  // the table. A key that is found gives a pointer into the static array, which the caller must
  // not delete.
  return nullptr;
}
