/*
 * Fills the description panel from the project's current pass and the dimensions the caller hands
 * in. The numeric form turns its lengths into text and passes them to the text form, which stores
 * them, names the pass and marks flat rolls. The identifying function takes the naming step alone,
 * after checking that the row holds a known groove type.
 */
#include "calc/desenho/painel_canal.h"

#include "model/campos.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

bool le_como_zero(const std::string& s) {
  if (const auto v = platform::parse_number_pt(s)) return *v == 0;
  // A formatted zero such as ",00" (no digit before the separator).
  if (s.empty()) return false;
  // ",00" becomes "0,00" and reads as 0; an empty width was turned away above, so it does not mark
  // a flat roll.
  const auto v = platform::parse_number_pt("0" + s);
  return v && *v == 0;
}

std::string apara(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// The groove type as the pass stores it and its stand, as the routines' fill names them.
void nomeia_passe(PainelCanal& painel, const Projeto& prj) {
  const int p = prj.passe_atual;
  const bool linha_valida = p >= 0 && p <= kMaxPasses;
  painel.tipo_canal = linha_valida ? prj.dados_equip[p][1].texto() : std::string();
  std::string nome = linha_valida ? nome_gaiola_do_id_passe(prj, prj.dados_equip[p][20]) : std::string();
  // A stand id that leads to no name, or to blanks alone, falls back to the lookup by pass number.
  if (apara(nome).empty()) nome = nome_gaiola_do_numero_passe(prj, p);
  painel.gaiola = texto(569, prj.deslocamento_idioma) + " " + nome;
}

}  // namespace

void preenche_painel_canal(PainelCanal& painel, const Projeto& prj, const std::string& largura,
                           const std::string& profundidade, const std::string& raio_do_fundo, const std::string& luz,
                           std::optional<double> lado) {
  painel.profundidade = profundidade;
  painel.luz = luz;
  painel.largura = largura;
  painel.raio_do_fundo = raio_do_fundo;
  painel.mostra_lado = lado.has_value();
  painel.lado = lado ? platform::format_mask(*lado, "###.00") : std::string();
  nomeia_passe(painel, prj);
  // This only sets the flag: a panel reused for another pass must have it cleared first, or its
  // width row stays hidden.
  if (le_como_zero(largura)) painel.laminador_plano = true;
  painel.preenchido = true;
}

void identifica_passe_painel(PainelCanal& painel, const Projeto& prj) {
  const int p = prj.passe_atual;
  // No pass there (a new project's blank rows read "0"): neither a groove nor a stand to name.
  if (p < 0 || p > kMaxPasses || !identifica_tipo_canal(prj.dados_equip[p][1].texto(), prj.deslocamento_idioma)) {
    // Only the names are cleared; the dimensions and flags stay as they were.
    painel.tipo_canal.clear();
    painel.gaiola.clear();
    return;
  }
  nomeia_passe(painel, prj);
}

void preenche_painel_canal(PainelCanal& painel, const Projeto& prj, double largura, double profundidade,
                           double raio_do_fundo, double luz, std::optional<double> lado) {
  // String arguments select the text form, so a width of 0 still marks a flat roll.
  preenche_painel_canal(painel, prj, platform::plain_number(largura), platform::plain_number(profundidade),
                        platform::plain_number(raio_do_fundo), platform::plain_number(luz), lado);
}
