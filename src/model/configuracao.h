// The settings file TOV.ini in the program folder: its path, the two access routines, the main
// window's layout with its fallbacks, the preferences, the start action and the paper correction of
// the printed reports.
//
// Every value is text; an empty or missing value takes the caller's fallback, and so does a value
// that does not read as the number expected. Nothing here ever fails: an unreadable file reads as
// empty and a write that cannot be made is simply not kept (the preferences say why).
#pragma once

#include <array>
#include <optional>
#include <string>

// Program folder + "/TOV.ini", built on every call.
std::string caminho_ini();
// A file of the program folder.
std::string arquivo_da_pasta_programa(const std::string& nome);

// Reads a key; an empty result with a non-empty default writes that default and returns it.
std::string le_valor_ini(const std::string& secao, const std::string& chave, const std::string& padrao,
                         const std::string& caminho_ini);
bool grava_valor_ini(const std::string& secao, const std::string& chave, const std::string& valor,
                     const std::string& caminho_ini);

// A whole number stored under the key, or nullopt when it is missing, empty or not a number.
std::optional<long long> le_inteiro_ini(const std::string& secao, const std::string& chave,
                                        const std::string& caminho_ini);

// --- Main window layout (twips where the original used twips) ---------------------------------

struct LayoutJanela {
  std::array<int, 4> colunas_fg1{400, 1905, 1940, 525};  // ModoTecnico/Coluna0..3, twips
  int xs3 = 5000;                                       // ModoTecnico/xs3, ten-thousandths of the panel
  int xsplit4 = 5000;                                   // ModoTecnico/xsplit4, same unit
  std::optional<int> xsplit1;                           // ModoSimulador/xsplit1, twips (none: the window's own)
  std::optional<int> xsplit2;                           // ModoSimulador/xsplit2, twips
  int largura = 800;                                    // Geral/largura, twips
  int altura = 600;                                     // Geral/altura, twips
};

// Reads the layout; every missing or unusable value takes its fallback.
LayoutJanela le_layout(const std::string& caminho_ini);
// Writes the layout in the order of the file's writer, then UltimoProjetoAberto/arquivo when a
// project path is given. The simulator's bars are written as 16-bit whole numbers.
void grava_layout(const LayoutJanela& layout, const std::string& caminho_projeto, const std::string& caminho_ini);

// --- Preferences ----------------------------------------------------------------------------------

constexpr int kEsquemaCoresPadrao = 6;  // "Ocre"
constexpr int kQuantidadeEsquemas = 9;
constexpr int kQuantidadeAcoesInicio = 6;

struct Preferencias {
  int amostra = kEsquemaCoresPadrao;  // colour scheme 0..8
  int aoiniciar = 0;                  // start action 0..5
  std::string pastapadrao;            // default project folder
  int folhapadrao = 0;                // 0 A4, 1 Letter
};

// Reads the four preferences with their fallbacks (the program folder for pastapadrao). A value
// outside its list takes the fallback.
Preferencias le_preferencias(const std::string& caminho_ini, const std::string& pasta_programa);

// The OK of the preferences window: amostra; aoiniciar only when the action is not 0, else
// BoasVindas/abrir := "sim"; pastapadrao; folhapadrao; all in one write of the file. Empty when they
// are stored; else why not, in Portuguese ("o disco está cheio"), and the file is left as it was.
std::string grava_preferencias(const Preferencias& p, const std::string& caminho_ini);

// The colour scheme of the drawings: Preferencias/amostra, else 6.
int le_esquema_cores(const std::string& caminho_ini);
// The default project folder: Preferencias/pastapadrao, else the program folder.
std::string le_pasta_padrao(const std::string& caminho_ini, const std::string& pasta_programa);

// --- Start action ----------------------------------------------------------------------------------

enum class AcaoInicial { BoasVindas, UltimoProjeto, NovoProjeto, AbrirProjeto, Nenhuma };

// BoasVindas/abrir exactly "sim" or empty: the welcome dialog; else by aoiniciar 1, 2, 3; anything
// else does nothing.
AcaoInicial decide_acao_inicial(const std::string& abrir, const std::string& aoiniciar);

// --- Paper correction of the printed reports ---------------------------------------------------

enum class TipoRelatorio { Projeto, Processo, Equipamento, Notas };

// The horizontal shift in mm for Preferencias/folhapadrao ("" counts as "0"): project and process
// reports -3 (A4) / 9 (Letter), equipment and notes reports 0 / 12; any other value 0.
int correcao_papel(const std::string& folhapadrao, TipoRelatorio tipo);
