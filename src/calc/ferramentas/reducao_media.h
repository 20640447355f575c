// Mean elongation and mean reduction of a range of consecutive rolled passes: one row per train,
// an optional user row for a range chosen by the designer, and the rule for the whole mill.
//
// For n passes turning the area A_in into A_out the mean elongation is λ = (A_in / A_out)^(1/n)
// and the mean reduction ρ = 100·(λ − 1)/λ %. Areas come from the results of the last
// calculation: result row 1 is the initial section, row k + 1 the k-th rolled pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Projeto;

// One row of the list; the fields are texts, numbers in their plain form.
struct RegistroReducaoMedia {
  std::string trem;               // train name; "Usuário" on the user row; "nao": row 0 holds none
  std::string area_inicial;       // mm²
  std::string area_final;         // mm²
  std::string numero_passes;
  std::string alongamento_medio;  // factor
  std::string reducao_media;      // %
  std::string passe_inicial;      // position of the range's first pass among the rolled passes
};

// Whether row 0 of the list holds a user range (its train, trimmed, is neither empty nor "nao").
bool tem_linha_usuario(const std::vector<RegistroReducaoMedia>& lista);

// The mean elongation and reduction of n passes from a_in to a_out; nullopt when they cannot be
// computed (n < 1, an area not above 0, or a result that is not finite).
struct ReducaoMedia {
  double alongamento = 0;
  double reducao = 0;
};
std::optional<ReducaoMedia> reducao_media(double a_in, double a_out, int n);

// Fills the train rows: with a user row, trains take rows 1..total_trens; without one, rows
// 0..total_trens − 1 (the list then ends there). Trains are chained: each starts at the result
// row where the previous one ended. A train whose values cannot be computed (no rolled pass, an
// area of 0, a row beyond the result table) gets elongation and reduction 0; a row beyond the
// result table reads area 0. A project without trains leaves the list as it is.
void calcula_reducoes_medias(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista);

// The whole mill: N rolled passes from the initial section (row 1) to row N + 1. λ and ρ are 0
// when they cannot be computed (N = 0, an exit area not above 0, N + 1 beyond the table).
struct ReducaoLaminador {
  int numero_passes = 0;
  double area_inicial = 0;
  double area_final = 0;
  double alongamento = 0;
  double reducao = 0;
  // Which figures the mill has: the first row's and the last rolled pass's areas when their passes
  // were calculated, the mean when both areas are.
  bool area_inicial_calculada = false;
  bool area_final_calculada = false;
  bool media_calculada = false;
};
ReducaoLaminador reducao_media_laminador(const Projeto& prj);

// The list as the start-up leaves it and as a report or chart leaves it after reading it: the
// single row 0 with an empty train.
void reinicia_reducoes_medias(std::vector<RegistroReducaoMedia>& lista);

// --- The mean reduction report's data set ----------------------------------------------------------
// Nine text fields, already formatted: trem, area_inicial, area_final, numero_passes,
// alongamento_medio, reducao_media, passe_inicial, reducao_passe, along_passe.
struct LinhaRelatorioReducao {
  std::string trem, area_inicial, area_final, numero_passes, alongamento_medio, reducao_media, passe_inicial,
      reducao_passe, along_passe;
};
// Every row of the list (user row first when there is one, then the trains) with a blank row and its
// passes, then a blank row and the mill. Consumes the user row: the list is left with its single
// empty row 0.
std::vector<LinhaRelatorioReducao> dados_relatorio_reducoes(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista);

// --- The window for a range of passes --------------------------------------------------------------
struct ReducaoEntrePasses {
  enum class Recusa { Nenhuma, Inicial, Final, Ordem, SemCalculo };
  Recusa recusa = Recusa::Nenhuma;
  std::string motivo;  // why it was refused, as the window's status line shows it
  int linha_inicial = 0, linha_final = 0;  // result rows of the entering and leaving areas
  int numero_passes = 0;
  double area_inicial = 0, area_final = 0;
  std::string alongamento, reducao;  // "###.00"
};
// From the typed positions of the first and last pass: refuses a position that is not a whole number
// of a rolled pass (the boxes' rules), a final not above the initial, and a range that cannot be
// computed (an area of 0: a pass not calculated).
ReducaoEntrePasses calcula_reducao_entre_passes(const Projeto& prj, const std::string& inicial, const std::string& final_);
// The user row the window leaves in row 0 of the list ("nao" without a calculation).
void grava_linha_usuario(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista, const ReducaoEntrePasses* r);
