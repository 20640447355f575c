// The description panel of the groove drawing window, as data: the groove type and stand of the
// current pass and its main dimensions, which rows are shown, and whether the gap row has moved up
// to the width row (flat rolls). The dimension routines of the groove view fill it, for the pass
// drawn in whatever view; the window shows it and the printed title block reads it.
#pragma once

#include <optional>
#include <string>

struct Projeto;

struct PainelCanal {
  std::string tipo_canal;       // lbl_tipocanal: the groove type as the pass stores it
  std::string gaiola;           // lbl_gaiola: "Gaiola" + blank + stand name
  std::string largura;          // lbl_largura
  std::string profundidade;     // lbl_profundidade
  std::string raio_do_fundo;    // lbl_raio_do_fundo
  std::string luz;              // lbl_luz
  std::string lado;             // lbl_lado
  bool mostra_lado = false;     // lbl_lado and its caption "Lado" shown
  // A flat roll was shown: width, depth, bottom radius and side rows hidden, the gap in the width
  // row. Holds for the pass described (the panel of another pass starts from the designed layout).
  bool laminador_plano = false;
  bool preenchido = false;      // some routine filled it for the pass described

  bool mostra_largura() const { return !laminador_plano; }
  bool mostra_lado_visivel() const { return mostra_lado && !laminador_plano; }
};

// Fills the panel for the current pass of the project. The lengths come as the callers format
// them (width and depth "###.00", bottom radius "###0.0", the gap as stored) and are shown
// unchanged; the side, when given, is shown through "###.00". A width that reads as 0 marks a
// flat roll.
void preenche_painel_canal(PainelCanal& painel, const Projeto& prj, const std::string& largura,
                           const std::string& profundidade, const std::string& raio_do_fundo, const std::string& luz,
                           std::optional<double> lado = std::nullopt);

// Only the groove type and the stand of the current pass (steps the routines' fill also takes): the
// window writes them before every view, so that a pass whose type has no dimension routine is still
// named on the panel and the printed title block. A row that names no groove type (no pass there)
// leaves both blank.
void identifica_passe_painel(PainelCanal& painel, const Projeto& prj);

// The same with numbers, shown in their plain decimal form.
void preenche_painel_canal(PainelCanal& painel, const Projeto& prj, double largura, double profundidade,
                           double raio_do_fundo, double luz, std::optional<double> lado = std::nullopt);
