/*
 * Turns project texts into numbers and back for an interface language, and swaps stored names for
 * those of that language. The number readers first run ajusta_separador, then le_numero with the
 * separator from separador_decimal, so both steps must be given the same language offset. The
 * translators share traduz_faixa, which compares a text with a range of string-table entries. No
 * function here keeps state, and unrecognised text is an ordinary result, not an error.
 */
#include "model/conversao.h"

#include <cctype>
#include <charconv>

#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

bool e_digito(char c) { return c >= '0' && c <= '9'; }
bool e_branco(char c) { return c == ' ' || c == '\t'; }

// Reads the whole text as a number with the given decimal separator (see the header for the
// accepted forms).
std::optional<double> le_numero(const std::string& s, char sep) {
  // i and n close in on the text without its outer blanks. A blank between digits stays inside and
  // makes the reading fail at the i != n check.
  std::size_t i = 0, n = s.size();
  while (i < n && e_branco(s[i])) ++i;
  while (n > i && e_branco(s[n - 1])) --n;
  // The number is rebuilt in the form from_chars takes: a point as separator whatever the
  // language, and no leading plus, which it would refuse. With ',' as separator, "+1,5" becomes
  // "1.5".
  std::string normal;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') normal += '-';
    ++i;
  }
  const std::size_t inicio_digitos = i;
  while (i < n && e_digito(s[i])) normal += s[i++];
  if (i == inicio_digitos) return std::nullopt;
  if (i < n && s[i] == sep) {
    ++i;
    const std::size_t inicio_fracao = i;
    normal += '.';
    while (i < n && e_digito(s[i])) normal += s[i++];
    if (i == inicio_fracao) return std::nullopt;
  }
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    normal += 'e';
    if (i < n && (s[i] == '+' || s[i] == '-')) normal += s[i++];
    const std::size_t inicio_exp = i;
    while (i < n && e_digito(s[i])) normal += s[i++];
    if (i == inicio_exp) return std::nullopt;
  }
  // Leftover characters mean the text as a whole is no number. In Portuguese "1.234,5" arrives as
  // "1,234,5", reading stops at the second comma and nullopt is returned.
  if (i != n) return std::nullopt;
  double v = 0;
  auto r = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  // A number beyond the range of a double, such as 1e999, fails here, so converte_numero and
  // texto_convertido keep it as text.
  if (r.ec != std::errc() || r.ptr != normal.data() + normal.size()) return std::nullopt;
  return v;
}

}  // namespace

char separador_decimal(int deslocamento_idioma) {
  return (deslocamento_idioma == kIdiomaIngles || deslocamento_idioma == kIdiomaEspanhol2) ? '.' : ',';
}

std::string ajusta_separador(const std::string& texto, int deslocamento_idioma) {
  std::string copia = texto;
  if (deslocamento_idioma == kIdiomaPortugues || deslocamento_idioma == kIdiomaEspanhol) {
    for (char& c : copia)
      if (c == '.') c = ',';
  } else if (deslocamento_idioma == kIdiomaIngles || deslocamento_idioma == kIdiomaEspanhol2) {
    for (char& c : copia)
      if (c == ',') c = '.';
  }
  return copia;
}

Valor converte_numero(const std::string& texto, int deslocamento_idioma) {
  std::string copia = ajusta_separador(texto, deslocamento_idioma);
  if (auto v = le_numero(copia, separador_decimal(deslocamento_idioma))) return Valor(*v);
  return Valor(std::move(copia));
}

std::optional<double> numero_de(const std::string& texto, int deslocamento_idioma) {
  return le_numero(ajusta_separador(texto, deslocamento_idioma), separador_decimal(deslocamento_idioma));
}

std::string texto_numero(double valor, int deslocamento_idioma) {
  return platform::plain_number(valor, separador_decimal(deslocamento_idioma));
}

std::string texto_convertido(const std::string& texto, int deslocamento_idioma) {
  std::string copia = ajusta_separador(texto, deslocamento_idioma);
  // The number passes through a double and is written anew, so its spelling is not kept: "+7"
  // comes back as "7".
  if (auto v = le_numero(copia, separador_decimal(deslocamento_idioma))) return texto_numero(*v, deslocamento_idioma);
  return copia;
}

std::string texto_do_valor(const Valor& v, int deslocamento_idioma) {
  if (v.is_null()) return {};
  if (v.is_text()) return v.to_text();
  // Integers are handled before the double branch, so they keep all their digits.
  if (v.is_integer()) return std::to_string(v.to_int());
  return texto_numero(v.to_double(), deslocamento_idioma);
}

std::string nome_do_canal(const std::string& nome, int deslocamento_idioma) {
  // Every coded type but the double-radius oval, whose code stays as it is.
  std::optional<TipoCanal> t = tipo_pelo_codigo(nome);
  if (t == TipoCanal::OvalRaioDuplo) t.reset();
  // An empty t, whether the code was unknown or has just been reset, gets a second try as an older
  // name.
  if (!t) t = tipo_pelo_nome_antigo(nome);
  if (!t) return nome;
  return nome_tipo_canal(*t, deslocamento_idioma);
}

std::string traduz_faixa(const std::string& texto, int primeiro, int ultimo, int deslocamento_idioma,
                         BuscaTexto busca) {
  std::string t = texto;
  if (deslocamento_idioma == kIdiomaPortugues) {
    // Searches the Spanish ids and takes the entry 1000 below: for the range 808-809, a match on
    // 1809 gives entry 809. The loop runs on after a match, comparing later entries with the text
    // already replaced.
    for (int i = primeiro + 1000; i <= ultimo + 1000; ++i) {
      const std::string& outro = busca(i);
      if (!outro.empty() && t == outro) t = busca(i - 1000);
    }
  } else if (deslocamento_idioma == kIdiomaEspanhol) {
    for (int i = primeiro; i <= ultimo; ++i) {
      const std::string& outro = busca(i);
      if (!outro.empty() && t == outro) t = busca(i + 1000);
    }
  }
  return t;
}

namespace {
// Has the signature of BuscaTexto, so the translators below can pass the string table as their
// lookup.
const std::string& texto_da_tabela(int numero) { return platform::text_by_number(numero); }
}  // namespace

std::string traduz_nome_canal(const std::string& t, int d) { return traduz_faixa(t, 353, 372, d, texto_da_tabela); }
std::string traduz_sim_nao(const std::string& t, int d) { return traduz_faixa(t, 808, 809, d, texto_da_tabela); }
std::string traduz_tipo_gaiola(const std::string& t, int d) { return traduz_faixa(t, 477, 480, d, texto_da_tabela); }
std::string traduz_tipo_trem(const std::string& t, int d) { return traduz_faixa(t, 398, 400, d, texto_da_tabela); }
std::string traduz_posicao_primeiro_passe(const std::string& t, int d) {
  return traduz_faixa(t, 401, 402, d, texto_da_tabela);
}
std::string traduz_tipo_materia_prima(const std::string& t, int d) {
  return traduz_faixa(t, 488, 490, d, texto_da_tabela);
}

