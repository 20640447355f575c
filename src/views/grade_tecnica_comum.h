// Helpers shared by the sections of the technical grid and its commits.
#pragma once

#include <optional>
#include <string>

#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "calc/edicao_grade.h"
#include "views/grade_tecnica.h"

namespace grade_tecnica_detalhe {

inline const std::string& tx(int numero, int d) { return texto(numero, d); }

inline std::string apara(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// The number a project text reads as in the interface language; nullopt when it does not.
inline std::optional<double> num(const std::string& s, int d) { return numero_de(s, d); }
inline double num_ou_zero(const std::string& s, int d) { return numero_de(s, d).value_or(0.0); }

inline std::optional<double> num_valor(const Valor& v, int d) {
  if (v.is_real() || v.is_integer()) return v.to_double();
  return numero_de(texto_do_valor(v, d), d);
}

inline std::string mascara(double v, const char* m) { return platform::format_mask(v, m); }

// A text column shown through a mask: formatted when it reads as a number, unchanged otherwise.
inline std::string mascara_texto(const std::string& s, const char* m, int d) {
  const auto n = num(s, d);
  return n ? platform::format_mask(*n, m) : s;
}

// Starts a new row of the section.
inline LinhaGrade& nova_linha(ConteudoGrade& g, SecaoGrade s) {
  g.linhas.emplace_back();
  g.linhas.back().secao = s;
  return g.linhas.back();
}

// A read-only value row.
inline LinhaGrade& linha_cinza(ConteudoGrade& g, SecaoGrade s, const std::string& rotulo, const std::string& valor,
                               const std::string& unidade) {
  LinhaGrade& l = nova_linha(g, s);
  l.rotulo = rotulo;
  l.valor = valor;
  l.unidade = unidade;
  l.fundo_valor = kCorSomenteLeitura;
  return l;
}

// The header row of a section; true when the section is open.
inline bool cabecalho_secao(ConteudoGrade& g, SecaoGrade s, const EstadoGradeTecnica& e, int d) {
  LinhaGrade& l = nova_linha(g, s);
  l.cabecalho = true;
  l.aberta = e.aberta_(s);
  l.rotulo = titulo_secao(s, d);
  return l.aberta;
}

// The current pass as the sections read it: a rolling pass 2..50.
using ::passe_grade;

}  // namespace grade_tecnica_detalhe
