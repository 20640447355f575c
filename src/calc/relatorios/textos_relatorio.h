// Short texts of the printed reports: groove abbreviations and the groove legend, the raw-material
// label, the roll-diameter basis, the metal-loss sum, the revision number, the drawing numbers of
// the passes, and the masks applied to project texts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct Projeto;

// The two-letter abbreviation of a groove type (display name or 4-letter code, exact case); "" for
// a type without one.
std::string abreviatura_canal(const std::string& tipo, int deslocamento_idioma);

// The groove legend a report builds row by row: each type once, in order of first appearance, as
// "abbreviation = type " entries, four to a line ("\r\n" after every fourth).
struct LegendaCanais {
  std::vector<std::string> canais_listados{""};  // an empty type always counts as listed
  std::string legenda_canais;
  int contador_legenda = 0;

  bool canal_nao_listado(const std::string& tipo) const;
  // Adds the type's entry when it is not listed yet.
  void registra(const std::string& tipo, int deslocamento_idioma);
};

// The raw-material type's short label ("Tarugo QD", ...); other types unchanged.
std::string abreviatura_materia_prima(const std::string& tipo, int deslocamento_idioma);
// The roll-diameter basis text of code "0" to "3"; "" for another number; a text that is not a
// number comes back unchanged.
std::string descricao_diametro_cilindro(const std::string& codigo, int deslocamento_idioma);
// The sum of the six metal-loss percentages (g10 to g15); nullopt when all are empty. A field that
// does not read as a number adds nothing.
std::optional<double> soma_perdas_metalicas(const Projeto& prj);

// The revision number of the project: numrev of the newest note (largest idcount), as the notes
// window shows it; "" without notes or when the notes cannot be read.
std::string pega_numero_revisao(const std::string& caminho_projeto);

// The drawing number of every pass key in the project's print data (table dados_impressao; the last
// row of a key wins); empty when the table cannot be read.
std::map<std::string, std::string> numeros_desenho(const std::string& caminho_projeto);

// A project text through a mask: a text that reads as a number (in the interface language) is
// formatted as that number, any other text (the empty one included) comes back unchanged.
std::string mascara_texto(const std::string& texto, const std::string& mascara, int deslocamento_idioma);

// Radians to degrees in single precision.
float converte_radianos_graus(float angulo);
