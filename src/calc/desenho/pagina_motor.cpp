/*
 * Builds the rows of the motor page from the project: it finds the current pass's train and stand,
 * looks up that stand's motor by name, and formats the pass results into a fixed list of label,
 * value and unit. When the pass has no results, its calculated figures stay empty and the rows of
 * the bar section give way to the reason, wrapped to the column and sorted back into place.
 */
#include "calc/desenho/pagina_motor.h"

#include "calc/relatorios/textos_relatorio.h"

#include <algorithm>
#include <cctype>

#include "model/campos.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

std::string maiusculas(std::string s) {
  // toupper needs a value in the unsigned char range, so bytes of accented UTF-8 letters must not
  // reach it as negative chars.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

// n rises at each rolling stand before the name is compared, so the first one gives 2; the page
// subtracts 1 and thus shows 1 for it, and 0 when no stand matches.
int peganpasse(const Projeto& prj, const std::string& nome_gaiola) {
  int n = 1;
  const std::string sim = texto(808, prj.deslocamento_idioma);
  for (int t = 1; t <= prj.total_trens && t <= kMaxTrens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= trem.numero_de_gaiolas && s <= kMaxGaiolas; ++s) {
      if (trem.gaiolas.laminagaiola[s].to_text() != sim) continue;
      ++n;
      if (trem.gaiolas.nome_da_gaiola[s] == nome_gaiola) return n;
    }
  }
  return 1;
}

// 12.5 gives blank, 12,5, blank; -3 has its sign in place of the leading blank.
std::string numero_impresso(double v) {
  const std::string s = platform::plain_number(v);
  return (v < 0 ? "" : " ") + s + " ";
}

namespace {

// Characters of a UTF-8 text (its bytes that begin one).
std::size_t caracteres(const std::string& s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are left out: "ção" is 5 bytes but 3
  // characters.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

// Fills each line greedily: "um dois tres" at width 7 gives "um dois" and "tres". linhas must be
// at least 1, since a text that runs over needs a last line to carry the ellipsis.
std::vector<std::string> linhas_do_aviso(const std::string& aviso, std::size_t largura, std::size_t linhas) {
  std::vector<std::string> r;
  std::string linha;
  std::size_t i = 0;
  while (i < aviso.size()) {
    std::size_t fim = aviso.find(' ', i);
    if (fim == std::string::npos) fim = aviso.size();
    const std::string palavra = aviso.substr(i, fim - i);
    i = fim + 1;
    const std::string junta = linha.empty() ? palavra : linha + " " + palavra;
    if (caracteres(junta) <= largura || linha.empty()) {
      linha = junta;
      continue;
    }
    r.push_back(linha);
    linha = palavra;
  }
  if (!linha.empty()) r.push_back(linha);
  if (r.size() > linhas) {
    r.resize(linhas);
    // The last line that fits ends in an ellipsis: the page frame holds no more.
    std::string& u = r.back();
    // The + 1 keeps a place for the ellipsis, so a last line that already fills the width is
    // shortened too.
    while (!u.empty() && caracteres(u) + 1 > largura) {
      do u.pop_back();
      while (!u.empty() && (static_cast<unsigned char>(u.back()) & 0xC0) == 0x80);
      if (!u.empty()) u.pop_back();
    }
    u += "…";
  }
  return r;
}

namespace {

// A typed roll diameter as the page prints it ("0.0"); empty when none is typed.
std::string diametro_digitado(const std::string& texto) {
  const auto n = platform::parse_number_pt(valor_digitado(texto));
  // An unreadable text also comes back empty, which the caller uses to leave out the mm unit.
  return n ? platform::format_mask(*n, "0.0") : std::string();
}

}  // namespace

std::vector<LinhaPaginaMotor> linhas_pagina_motor(const Projeto& prj, const std::string& numero_desenho) {
  const int p = std::clamp<int>(prj.passe_atual, 0, kMaxPasses);
  const int idioma = prj.deslocamento_idioma;
  auto tx = [&](int n) { return texto(n, idioma); };
  const int t = DevolveTremAtual(prj, p);
  const int g = DevolveGaiolaAtual(prj, p, t);
  const RegistroGaiolas& gs = prj.trens_laminador[t].gaiolas;
  const std::string nome_gaiola = gs.nome_da_gaiola[g];

  const RegistroMotor* motor = nullptr;
  const std::string motor_gaiola = maiusculas(gs.motor_de_acionamento[g].to_text());
  // Without a break, a later match replaces an earlier one; motor stays null if no name fits, and
  // do_motor then gives empty texts.
  for (int i = 1; i <= prj.quantidade_motores && i <= kMaxMotores; ++i)
    if (maiusculas(prj.motores_laminador[i].nome_do_motor) == motor_gaiola) motor = &prj.motores_laminador[i];
  auto do_motor = [&](std::string RegistroMotor::*campo) { return motor ? motor->*campo : std::string(); };

  // A pass without results prints its reason where its first figure would be, and no other figure.
  const ResultadoPasse* calculado = resultado_calculado(prj, p);
  // Row 0 only gives r something to refer to when there are no results; figura never prints from
  // it, and the motor speed computed from it is not shown.
  const ResultadoPasse& r = calculado ? *calculado : prj.resultados_passe[0];
  auto figura = [&](int s, const char* mascara) {
    return calculado ? platform::format_mask(r[s], mascara) : std::string();
  };
  auto unidade = [&](const std::string& u) { return calculado ? u : std::string(); };
  const auto& e = prj.dados_equip[p];
  const double relacao = platform::parse_number_pt(e[col_equip::relacao_transmissao]).value_or(0.0);
  // Rounded by printing with one decimal and reading back: 740.04 becomes 740, which
  // numero_impresso then shows without a decimal.
  const double rotacao_motor =
      platform::parse_number_pt(platform::format_mask(relacao * r[slot::rotacao_cilindro], "0.0")).value_or(0.0);

  const auto digitada = rotacao_motor_digitada(prj, p);
  const std::string motor_digitado =
      digitada ? numero_impresso(platform::parse_number_pt(platform::format_mask(*digitada, "0.0")).value_or(0.0))
               : std::string();

  using L = LinhaPaginaMotor;
  std::vector<L> linhas = {
      L{35, tx(569), nome_gaiola, "", 9, true},
      L{45, tx(947) + ":", "", "", 8, true},
      L{50, tx(616), do_motor(&RegistroMotor::tipo_do_motor), "", 8, false},
      L{55, tx(948), do_motor(&RegistroMotor::potencia_nominal), "kW", 8, false},
      L{60, tx(949), do_motor(&RegistroMotor::rotacao_base_nominal), "rpm", 8, false},
      L{65, tx(545), do_motor(&RegistroMotor::rotacao_maxima), "rpm", 8, false},
      L{70, tx(887), do_motor(&RegistroMotor::fatorregulagem), "%", 8, false},
      L{80, tx(950), "", "", 8, true},
      L{85, tx(15), numero_impresso(peganpasse(prj, nome_gaiola) - 1), "", 8, false},
      L{90, tx(65), numero_desenho, "", 8, false},
      L{95, tx(656), abreviatura_canal(e[col_equip::tipo_canal], idioma), "", 8, false},
      L{105, tx(951), "", "", 8, true},
      L{110, tx(246), calculado ? figura(slot::largura_alargamento_livre, "###,##0.00") : aviso_sem_resultado(prj, p),
        unidade("mm"), 8, false},
      L{115, tx(247), figura(slot::altura_saida, "###,##0.00"), unidade("mm"), 8, false},
      L{120, tx(952), figura(slot::reducao_area, "00.00"), unidade("%"), 8, false},
      L{130, tx(953), "", "", 8, true},
      L{135, tx(508), prj.aco_laminado_projeto.to_text(), "", 8, false},
      temperatura_entrada_atual(prj, p) ? L{140, tx(373), e[col_equip::temperatura_barra], tx(510), 8, false}
                                        : L{140, tx(373), "", "", 8, false},
      // The roll diameter is the stand's own: a pass without results prints the one it has typed.
      calculado ? L{145, tx(954), figura(slot::diametro_nominal, "0.0"), "mm", 8, false}
                : L{145, tx(954), diametro_digitado(e[col_equip::diametro_cilindros]), diametro_digitado(e[col_equip::diametro_cilindros]).empty() ? "" : "mm", 8, false},
      L{155, tx(303), "", "", 8, true},
      L{160, tx(955), figura(slot::potencia_total, "00.00"), unidade("kW"), 8, false},
      // The motor speed too: a pass without results prints the one the grid shows it has typed.
      calculado ? L{165, tx(59), numero_impresso(rotacao_motor), "rpm", 8, false}
                : L{165, tx(59), motor_digitado, motor_digitado.empty() ? "" : "rpm", 8, false},
      L{170, tx(556), figura(slot::torque_total, "00.00"), unidade("KNm"), 8, false},
  };
  if (calculado) return linhas;
  // A pass without results has no bar to print: its reason takes the bar's rows, in lines that
  // stay left of the chart (the data column is 58 mm wide up to it, some 36 characters at 8 points).
  std::vector<L> sem_barra;
  // Drops the rows at 110, 115 and 120 and moves the others out, so linhas must not be used after
  // this loop.
  for (L& l : linhas)
    if (l.y < 110 || l.y > 125) sem_barra.push_back(std::move(l));
  float y = 110;
  // Four lines at most, at 110 to 125, end before the heading at 130.
  for (std::string& t : linhas_do_aviso(aviso_sem_resultado(prj, p), kCaracteresLinhaAvisoMotor, 4)) {
    sem_barra.push_back(L{y, std::move(t), "", "", 8, false});
    y += 5;
  }
  // The reason lines were appended last, so sorting by y puts them between the headings at 105 and
  // 130.
  std::stable_sort(sem_barra.begin(), sem_barra.end(), [](const L& a, const L& b) { return a.y < b.y; });
  return sem_barra;
}
