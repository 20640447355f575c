// Read-only lookups over the trains of the open project: stand names, the last pass of the mill,
// the train / stand / position of a pass, and the file name of a path.
#pragma once

#include <string>

struct Projeto;

// The text after the last backslash or slash of a path; "" when it holds none (or ends in one).
std::string nome_arquivo_do_caminho(const std::string& caminho);

// Name of the first stand (trains, then stands, in order) whose first pass key equals the key; ""
// when none.
std::string nome_gaiola_do_id_passe(const Projeto& prj, const std::string& chave);
// Name of the stand holding the (p - 1)-th pass in layout order (all stands, rolling or not); "-"
// when there is none.
std::string nome_gaiola_do_numero_passe(const Projeto& prj, int p);

// Number of the last pass counting the stands that roll: first pass + S - 1, S the passes of those
// stands; 0 when S < 1 or the first pass number < 1.
int ultimo_passe_gaiolas_ativas(const Projeto& prj);
// S itself; 0 when S <= 0 or the first pass number <= 0.
int ultimo_passe_gaiolas_ativas2(const Projeto& prj);
// first pass + T - 1, T the passes of all stands.
int ultimo_passe_laminador(const Projeto& prj);

// Train, stand within the train, and position within the stand of the stand that holds the key of
// rolling row `passe` (keys compared as whole numbers); each 1 when no stand holds it. The train
// argument is accepted and not read: the search always covers every train.
int DevolveTremAtual(const Projeto& prj, int passe);
int DevolveGaiolaAtual(const Projeto& prj, int passe, int trematual);
int DevolvePasseAtualdaGaiola(const Projeto& prj, int passe, int trematual);

// Number of stands before stand `gaiola` of train `trem` (all stands of trains 1..trem-1, then
// stands 1..gaiola-1 of the train) whose laminagaiola is "Não" (text 809).
int conta_gaiolas_inativas(const Projeto& prj, int trem, int gaiola);

// The pass count of a stand (its numero_passes read by its leading number); 0 for no number.
double numero_passes_da_gaiola(const Projeto& prj, int trem, int gaiola);
// True when the stand's laminagaiola is "Não" in the interface language.
bool gaiola_inativa(const Projeto& prj, int trem, int gaiola);
