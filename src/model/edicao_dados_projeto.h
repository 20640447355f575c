// The commits of the project's data pages besides the mill page: raw material, initial section,
// process and losses. Each stores the one field it is given or refuses the value; nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "model/edicao_dados.h"

struct Projeto;

// A steel of the process page's list: its name in the list, its id and hardening factor.
struct ItemAco {
  std::string nome;
  int id = 0;
  std::string fator;
};

// The kind of raw material the project names (general field 27).
enum class TipoMateriaPrima { quadrado, redondo, slab, nenhum, outro };
TipoMateriaPrima tipo_materia_prima(const Projeto& prj);

// The shape of the initial section a stored shape text names (by name or by groove code).
enum class FormaSecao { quadrado, redondo, retangulo, nenhuma };
FormaSecao forma_do_texto(const Projeto& prj, const std::string& s);

// Crop shears the losses page holds at most.
constexpr int kMaxDespontes = 4;

// Raw material: the section, corner radius, length and furnace rows, found by caption.
Resultado EditaMateriaPrima(Projeto& prj, const CampoEditado& campo, const std::string& texto);
Resultado cmb_tarugo_Click(Projeto& prj, const std::string& item);

// Initial section: row 1 the answer whether it is the raw material, row 2 its shape, rows 3 to 5
// its dimensions.
Resultado EditaCelulaSecaoInicial(Projeto& prj, const CampoEditado& campo, const std::string& texto);
Resultado escolhe_secao_inicial(Projeto& prj, const CampoEditado& campo, const std::string& item);
// The raw material copied into the initial section (shape and dimensions of row 1), as stored.
void copia_materia_prima_para_secao_inicial(Projeto& prj);
// The bulge of the rounded ends of a rectangle of height `altura` and corner radius `raio` greater
// than half the height, as column 20 of row 1 stores it; "" when the radius is not greater.
std::string bojo_retangulo(double altura, double raio);

// Process: the fields found by caption; `acos` are the steels of the list, which give a chosen
// steel its hardening factor.
Resultado EditaCelulaProcesso(Projeto& prj, const CampoEditado& campo, const std::string& texto);
Resultado escolhe_processo(Projeto& prj, const std::vector<ItemAco>& acos, const CampoEditado& campo,
                           const std::string& item);

// Losses: rows 1 and 2 scale and scrap, row 3 the number of crop shears, then the pass and loss
// of each shear.
Resultado EditaCelulaPerdas(Projeto& prj, const CampoEditado& campo, const std::string& texto);
