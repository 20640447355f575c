#include "calc/ferramentas/caixas_janelas.h"

#include "model/edicao_dados.h"
#include "model/projeto.h"
#include "platform/strings.h"

namespace {

constexpr TipoCampo I = TipoCampo::inteiro;
constexpr TipoCampo R = TipoCampo::real;

// clang-format off
const std::vector<CaixaJanela> kCaixas = {
    // Mean reduction between two passes: positions of rolled passes; the leaving area of the last
    // one is result row position + 1, and the table ends at row 50.
    {"frm_reducao_media", "txt_passei", 800, {I, 1, true, kMaxPasses - 1, false}},
    {"frm_reducao_media", "txt_passef", 801, {I, 1, true, kMaxPasses - 1, false}},
    // Steel structure: elongation factors; a pass never elongates the bar by less than 1, and no mill
    // elongates it ten thousand times.
    {"frm_modo_aco", "txt_passei", 967, {R, 1, true, 10000, false}},
    {"frm_modo_aco", "txt_passef", 982, {R, 1, true, 10000, false}},
    // Speed mode: a finishing speed above 0 up to the slider's end.
    {"frm_modo_velocidade", "txt_prod_gap", 894, {R, 0, false, 140, false}},
    // Finishing-block motor speed, rpm: the motor speed of each pass of the block, as the grid takes it.
    {"frm_blocos", "txt_rpm", 944, regra_da_grandeza(Grandeza::rotacao_motor_passe)},
    // The drawing's free print scale "first : second".
    {"frm_escala", "txt_esc1", 881, {R, 0, false, 1000, false}},
    {"frm_escala", "txt_esc2", 881, {R, 0, false, 1000, false}},
};
// clang-format on

// A caption as the reason names it: without the colon that ends it on the window.
std::string legenda(const Projeto& prj, int numero) {
  std::string t = texto(numero, prj.deslocamento_idioma);
  while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
  return t;
}

}  // namespace

const std::vector<CaixaJanela>& caixas_janelas() { return kCaixas; }

const CaixaJanela* caixa_janela(const std::string& janela, const std::string& caixa) {
  for (const CaixaJanela& c : kCaixas)
    if (janela == c.janela && caixa == c.caixa) return &c;
  return nullptr;
}

std::optional<std::string> recusa_caixa(const Projeto& prj, const CaixaJanela& caixa, const std::string& texto) {
  if (auto motivo = recusa_do_valor(prj, caixa.regra, texto)) return legenda(prj, caixa.legenda) + ": " + *motivo;
  return std::nullopt;
}

std::optional<std::string> recusa_caixa(const Projeto& prj, const std::string& janela, const std::string& caixa,
                                        const std::string& texto) {
  const CaixaJanela* c = caixa_janela(janela, caixa);
  return c ? recusa_caixa(prj, *c, texto) : std::nullopt;
}

std::optional<double> valor_caixa(const Projeto& prj, const std::string& janela, const std::string& caixa,
                                  const std::string& texto) {
  const CaixaJanela* c = caixa_janela(janela, caixa);
  return c ? valor_aceito(prj, c->regra, texto) : std::nullopt;
}
