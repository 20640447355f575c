/*
 * Answers, for one pass row at a time, whether the project holds figures of the last calculation
 * for it and what to show when it does not. resultado_calculado tests the row number and then the
 * row's calculation flag; passe_calculado asks it, and temperatura_entrada_atual asks
 * passe_calculado about the pass before.
 */
#include "model/resultado_calculado.h"

#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "platform/vbnum.h"

const ResultadoPasse* resultado_calculado(const Projeto& prj, int p) {
  if (p < 1 || p > kMaxPasses) return nullptr;
  const auto i = static_cast<std::size_t>(p);
  if (!prj.situacao_calculo_passe[i]) return nullptr;
  return &prj.resultados_passe[i];
}

bool passe_calculado(const Projeto& prj, int p) { return resultado_calculado(prj, p) != nullptr; }

std::string aviso_sem_resultado(const Projeto& prj, int p) {
  // Row 0 is let through here, although resultado_calculado gives it no result; a number outside 0
  // to kMaxPasses yields the message without a reason.
  const std::string motivo = p >= 0 && p <= kMaxPasses ? prj.motivo_nao_calculado[static_cast<std::size_t>(p)] : "";
  return "Passe não calculado" + (motivo.empty() ? std::string() : ": " + motivo);
}

std::string aviso_sem_resultado_curto() { return "Passe não calculado"; }

bool temperatura_entrada_atual(const Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return false;
  // Without a start temperature the temperatures are typed pass by pass: each is the row's own.
  if (!(platform::leading_number(prj.dados_gerais[campo_geral::temperatura_inicial_projeto]) != 0)) return true;
  return p == 2 || passe_calculado(prj, p - 1);
}

std::string valor_digitado(const std::string& celula) {
  const auto i = celula.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  // With i = 2 and the last non-blank at 5, the length is 5 - 2 + 1 = 4; blanks inside the text
  // stay.
  return celula.substr(i, celula.find_last_not_of(' ') - i + 1);
}

std::optional<double> rotacao_motor_digitada(const Projeto& prj, int p) {
  if (p < 1 || p > kMaxPasses) return std::nullopt;
  const auto& e = prj.dados_equip[static_cast<std::size_t>(p)];
  const int d = prj.deslocamento_idioma;
  const auto i = numero_de(e[col_equip::relacao_transmissao], d);
  const auto n = numero_de(e[col_equip::rotacao_passe], d);
  if (!i || !n || !(*n > 0)) return std::nullopt;
  return *i * *n;
}

bool linha_de_passe(const Projeto& prj, int p) {
  // With 8 passes analysed and a last mill pass of 10, rows 1 to 11 qualify.
  return p >= 1 && p <= kMaxPasses && (p <= prj.passes_analisados || p <= ultimo_passe_laminador(prj) + 1);
}
