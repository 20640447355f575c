// The commits of the stand page of the project data editor. Stand values live in the train record;
// the equipment values that every pass of the stand carries live in the equipment rows of its
// passes, found through the stand's pass keys. Nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "model/edicao_dados.h"

struct Projeto;
struct RetratoPasses;

// Whether train `t` and stand `s` are within the project's tables.
bool gaiola_valida(int t, int s);
bool trem_continuo(const Projeto& prj, int t);

// Items of the stand page's lists with the code each stores.
struct ItemCodigo {
  int texto;
  const char* codigo;
};
inline constexpr ItemCodigo kMateriais[] = {{456, "1"}, {457, "2"}, {458, "3"}, {459, "4"}, {460, "5"}};
inline constexpr ItemCodigo kMancais[] = {{461, "2"}, {462, "1"}, {463, "3"}};
inline constexpr int kPosicoes[] = {908, 909, 910, 913};
// The disc positions of a finishing block: "45 " / "90 ", text 917, " - ", the side.
std::vector<std::string> posicoes_disco(const Projeto& prj);
// The first digit of a roll-position code; "" for an empty code or one that starts with a blank.
std::string primeiro_digito(const std::string& codigo);
// The last digit of a roll-position code of two digits or more (blanks trimmed); "" otherwise.
std::string segundo_digito(const std::string& codigo);

// Stores a value typed on the page of stand `campo.pagina.gaiola` of train `campo.pagina.trem`
// (the row's own field only). A number of passes that drops passes keeps them in `fora`
// (model/disposicao_passes.h), which gives them back.
Resultado EditaCelulaGaiola(Projeto& prj, const CampoEditado& campo, const std::string& texto,
                            RetratoPasses* fora = nullptr);
// Stores an item chosen in one of the stand page's lists: rolling switch (parks or brings back
// the stand's first pass), stand type, roll material, bearing type, roll position, mounting, disc
// position, water box.
Resultado escolhe_gaiola(Projeto& prj, const CampoEditado& campo, const std::string& item,
                         RetratoPasses* fora = nullptr);

// Writes "2" strands into the rolled rows from `posicao` to the last pass analysed.
void Completa_Numero_Veios(Projeto& prj, int posicao);

// The roll-position code a choice stores, from the code the pass row holds: the roll position list
// (items 1 horizontal, 2 vertical, 3 convertible, 4 finishing block) keeps the second digit after 3
// and 4; the mounting list (1 horizontal, 2 vertical) and the disc list (1 to 4) keep the first.
enum class ListaPosicao { posicionamento, conversivel, bloco };
std::string compoe_posicao(const std::string& antigo, ListaPosicao lista, int item);
