/*
 * Provides the text, number, message and tree key helpers that the editor's commits share. Number
 * readings pass the project's language offset on, so the same text may read differently from one
 * project to another. The chave_ functions build the keys of numbered nodes and le_chave turns
 * them back into kind and numbers, so the two sides must change together.
 */
#include "model/edicao_dados.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "model/conversao.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

const std::string& tx(const Projeto& prj, int numero) { return texto(numero, prj.deslocamento_idioma); }

std::string sem_brancos(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  // A text of blanks only has to leave here, since substr would throw on a start of npos.
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

std::size_t conta_caracteres(const std::string& utf8) {
  std::size_t n = 0;
  // In UTF-8 the continuation bytes have the form 10xxxxxx, so only the other bytes start a
  // character: "não" has 4 bytes and counts 3.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string primeiros_caracteres(const std::string& utf8, std::size_t n) {
  std::size_t contados = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      // Cuts just before the character that would exceed `n`, so a multi-byte character is never
      // split. For "não" and n = 2 this happens at byte 3 and gives "nã". A text of n characters
      // or fewer comes back whole.
      if (contados == n) return utf8.substr(0, i);
      ++contados;
    }
  }
  return utf8;
}

bool e_numero(const Projeto& prj, const std::string& texto) { return numero(prj, texto).has_value(); }

std::optional<double> numero(const Projeto& prj, const std::string& texto) {
  return numero_de(texto, prj.deslocamento_idioma);
}

std::string convertido(const Projeto& prj, const std::string& texto) {
  return texto_convertido(texto, prj.deslocamento_idioma);
}

std::string texto_de(const Projeto& prj, const platform::DbValue& v) {
  return texto_do_valor(v, prj.deslocamento_idioma);
}

double numero_lido(const std::string& texto) {
  const double v = platform::leading_number(texto);
  return std::isfinite(v) ? v : 0.0;
}

std::string inteiro_texto(long long n) { return std::to_string(n); }

std::optional<int> le_contagem(const Projeto& prj, const std::string& texto, int minimo, int maximo) {
  const auto v = numero(prj, texto);
  // The floor comparison refuses fractions such as 2.5 and also NaN, and the bounds refuse
  // infinities, so the cast below always gets a whole number that fits an int.
  if (!v || *v != std::floor(*v) || *v < minimo || *v > maximo) return std::nullopt;
  return static_cast<int>(*v);
}

std::string mensagem_contagem(const Projeto& prj, int minimo, int maximo) {
  return tx(prj, 405) + ": informe um número inteiro de " + std::to_string(minimo) + " a " + std::to_string(maximo);
}

std::string mensagem_numero(const Projeto& prj) { return tx(prj, 405) + ": informe um número"; }

std::string mensagem_comprimento(const Projeto& prj, std::size_t maximo) {
  return tx(prj, 405) + ": no máximo " + std::to_string(maximo) + " caracteres";
}

std::string mensagem_cortado(const Projeto&, std::size_t digitados, std::size_t maximo) {
  return "O texto digitado tem " + std::to_string(digitados) + " caracteres: foram guardados os primeiros " +
         std::to_string(maximo) + ", o que o arquivo aceita.";
}

// -------------------------------------------------------------------------------------------------
// Tree keys.

std::string mensagem_passes(const Projeto& prj) {
  return tx(prj, 405) + ": os passes do laminador não caberiam nas 50 linhas do projeto";
}

std::string chave_trem(int t) { return "trem " + std::to_string(t); }
std::string chave_pasta_gaiolas(int t) { return "foldergaiola " + std::to_string(t); }
std::string chave_gaiola(int t, int s) { return "gaiola " + std::to_string(t) + " " + std::to_string(s); }
// Motor and block keys carry two blanks before the number; le_chave accepts them because extra
// blanks are skipped.
std::string chave_motor(int m) { return "motor  " + std::to_string(m); }
std::string chave_bloco(int b) { return "ibloc  " + std::to_string(b); }

namespace {

// The whole numbers of a text made of blank-separated digit groups; nullopt for any other text.
std::optional<std::vector<int>> numeros_da_chave(const std::string& resto) {
  std::vector<int> numeros;
  std::size_t i = 0;
  while (i < resto.size()) {
    if (resto[i] == ' ') {
      ++i;
      continue;
    }
    int v = 0;
    auto r = std::from_chars(resto.data() + i, resto.data() + resto.size(), v);
    // A group must end at a blank or at the end of the text, so "12x" is refused, as is a number
    // too large for int. A minus sign is read here and left for no_limite to reject.
    if (r.ec != std::errc() || (r.ptr != resto.data() + resto.size() && *r.ptr != ' ')) return std::nullopt;
    numeros.push_back(v);
    i = static_cast<std::size_t>(r.ptr - resto.data());
  }
  return numeros;
}

bool no_limite(int v) { return v >= 1 && v <= 50; }

}  // namespace

No le_chave(const std::string& chave) {
  struct Fixa {
    const char* chave;
    TipoNo tipo;
  };
  static constexpr Fixa kFixas[] = {
      {"projeto", TipoNo::projeto},         {"lamina", TipoNo::lamina},     {"laminador", TipoNo::laminador},
      {"materiaprima", TipoNo::materiaprima}, {"secaoinicial", TipoNo::secaoinicial},
      {"processo", TipoNo::processo},       {"perdas", TipoNo::perdas},     {"trens", TipoNo::trens},
      {"gmotores", TipoNo::gmotores},       {"blocos", TipoNo::blocos},
  };
  // Fixed keys must match in full, so "lamina" and "laminador" cannot be confused.
  for (const Fixa& f : kFixas)
    if (chave == f.chave) return {f.tipo};

  struct Numerada {
    const char* prefixo;
    TipoNo tipo;
    std::size_t numeros;
  };
  static constexpr Numerada kNumeradas[] = {
      {"trem ", TipoNo::trem, 1},   {"foldergaiola ", TipoNo::pasta_gaiolas, 1}, {"gaiola ", TipoNo::gaiola, 2},
      {"motor ", TipoNo::motor, 1}, {"ibloc ", TipoNo::bloco, 1},
  };
  for (const Numerada& n : kNumeradas) {
    const std::string prefixo = n.prefixo;
    if (chave.compare(0, prefixo.size(), prefixo) != 0) continue;
    const auto numeros = numeros_da_chave(chave.substr(prefixo.size()));
    // The amount of numbers must be exact: "gaiola 12 3" gives train 12 and stand 3, while "gaiola
    // 12" names nothing.
    if (!numeros || numeros->size() != n.numeros) return {};
    for (int v : *numeros)
      if (!no_limite(v)) return {};
    No no{n.tipo};
    if (n.tipo == TipoNo::motor || n.tipo == TipoNo::bloco) no.numero = (*numeros)[0];
    else no.trem = (*numeros)[0];
    if (n.tipo == TipoNo::gaiola) no.gaiola = (*numeros)[1];
    return no;
  }
  return {};
}
