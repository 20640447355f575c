/*
 * Reads and writes the program's settings in an INI file, turning stored text into checked numbers
 * and choices. The read helpers build on each other: raw text comes from le_valor_ini,
 * le_inteiro_ini turns it into a whole number, and inteiro_entre replaces a number outside its
 * range with a fallback. The two group writers collect their entries in a vector and hand them to
 * the platform in one call. Library exceptions are caught around the platform's file calls, so
 * callers get a fallback, false or a message instead. No state is kept here; callers pass the path
 * of the settings file.
 */
#include "model/configuracao.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

#include "platform/ini.h"
#include "platform/vbnum.h"

std::string arquivo_da_pasta_programa(const std::string& nome) {
  // If the program folder cannot be determined, the bare name is returned, which then resolves
  // against the current directory when it is opened.
  try {
    return platform::program_folder() + "/" + nome;
  } catch (const std::exception&) {
    return nome;
  }
}

std::string caminho_ini() { return arquivo_da_pasta_programa("TOV.ini"); }

std::string le_valor_ini(const std::string& secao, const std::string& chave, const std::string& padrao,
                         const std::string& caminho) {
  // A read that throws looks to the caller like a missing value: both end in padrao.
  try {
    return platform::ini_read(secao, chave, padrao, caminho);
  } catch (const std::exception&) {
    return padrao;
  }
}

bool grava_valor_ini(const std::string& secao, const std::string& chave, const std::string& valor,
                     const std::string& caminho) {
  try {
    return platform::ini_write(secao, chave, valor, caminho);
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<long long> le_inteiro_ini(const std::string& secao, const std::string& chave,
                                        const std::string& caminho) {
  const std::string v = le_valor_ini(secao, chave, "", caminho);
  if (v.empty()) return std::nullopt;
  // The range test is written as a negated conjunction so that a NaN is refused too, and it keeps
  // the later cast within long long. Rounding sends halves to the even neighbour: 2.5 becomes 2
  // and 3.5 becomes 4.
  const std::optional<double> n = platform::parse_number_pt(v);
  if (!n || !(*n > -1e15 && *n < 1e15)) return std::nullopt;
  return static_cast<long long>(platform::round_half_even(*n));
}

namespace {

// An out-of-range number is replaced by padrao, not moved to the nearest limit: with limits 0 to 8
// and fallback 6, a stored 9 gives 6. The comparison is made on the long long, before the
// narrowing to int, so a huge value cannot wrap into the range.
int inteiro_entre(const std::string& secao, const std::string& chave, const std::string& ini, int minimo,
                  int maximo, int padrao) {
  const auto v = le_inteiro_ini(secao, chave, ini);
  if (!v || *v < minimo || *v > maximo) return padrao;
  return static_cast<int>(*v);
}

}  // namespace

LayoutJanela le_layout(const std::string& ini) {
  LayoutJanela l;
  // A default-constructed layout supplies the fallbacks, so they are defined just once, in the
  // struct's initialisers.
  const LayoutJanela padrao;
  for (int c = 0; c < 4; ++c)
    l.colunas_fg1[c] = inteiro_entre("ModoTecnico", "Coluna" + std::to_string(c), ini, 0, 1000000,
                                     padrao.colunas_fg1[c]);
  l.xs3 = inteiro_entre("ModoTecnico", "xs3", ini, 0, 10000, padrao.xs3);
  l.xsplit4 = inteiro_entre("ModoTecnico", "xsplit4", ini, 0, 10000, padrao.xsplit4);
  // The two simulator bars have no numeric fallback, so inteiro_entre does not fit: a missing or
  // out-of-range value leaves the optional empty. The upper limit matches the largest value
  // grava_layout writes.
  if (auto v = le_inteiro_ini("ModoSimulador", "xsplit1", ini); v && *v >= 0 && *v <= INT16_MAX)
    l.xsplit1 = static_cast<int>(*v);
  if (auto v = le_inteiro_ini("ModoSimulador", "xsplit2", ini); v && *v >= 0 && *v <= INT16_MAX)
    l.xsplit2 = static_cast<int>(*v);
  l.largura = inteiro_entre("Geral", "largura", ini, 1, 10000000, padrao.largura);
  l.altura = inteiro_entre("Geral", "altura", ini, 1, 10000000, padrao.altura);
  return l;
}

void grava_layout(const LayoutJanela& l, const std::string& caminho_projeto, const std::string& ini) {
  // One save of the file for the whole layout, and none when nothing changed.
  std::vector<platform::IniEntry> valores;
  for (int c = 0; c < 4; ++c)
    valores.push_back({"ModoTecnico", "Coluna" + std::to_string(c), std::to_string(l.colunas_fg1[c])});
  valores.push_back({"ModoTecnico", "xs3", std::to_string(l.xs3)});
  valores.push_back({"ModoTecnico", "xsplit4", std::to_string(l.xsplit4)});
  // Clamping comes before the 16-bit cast; the other way round, 40000 would wrap to a negative
  // number instead of being stored as 32767.
  auto dezesseis_bits = [](std::optional<int> v) {
    return std::to_string(static_cast<std::int16_t>(std::clamp(v.value_or(0), 0, static_cast<int>(INT16_MAX))));
  };
  valores.push_back({"ModoSimulador", "xsplit1", dezesseis_bits(l.xsplit1)});
  valores.push_back({"ModoSimulador", "xsplit2", dezesseis_bits(l.xsplit2)});
  valores.push_back({"Geral", "largura", std::to_string(l.largura)});
  valores.push_back({"Geral", "altura", std::to_string(l.altura)});
  // An empty path adds no entry, so saving the layout with no project open does not store an empty
  // last project.
  if (!caminho_projeto.empty()) valores.push_back({"UltimoProjetoAberto", "arquivo", caminho_projeto});
  try {
    platform::ini_write_all(valores, ini);
  } catch (const std::exception&) {
    // Settings that cannot be written are not reported.
  }
}

int le_esquema_cores(const std::string& ini) {
  // The upper limit follows kQuantidadeEsquemas, so adding a scheme there also widens what is
  // accepted here.
  return inteiro_entre("Preferencias", "amostra", ini, 0, kQuantidadeEsquemas - 1, kEsquemaCoresPadrao);
}

std::string le_pasta_padrao(const std::string& ini, const std::string& pasta_programa) {
  const std::string v = le_valor_ini("Preferencias", "pastapadrao", "", ini);
  return v.empty() ? pasta_programa : v;
}

Preferencias le_preferencias(const std::string& ini, const std::string& pasta_programa) {
  Preferencias p;
  p.amostra = le_esquema_cores(ini);
  p.aoiniciar = inteiro_entre("Preferencias", "aoiniciar", ini, 0, kQuantidadeAcoesInicio - 1, 0);
  p.pastapadrao = le_pasta_padrao(ini, pasta_programa);
  p.folhapadrao = inteiro_entre("Preferencias", "folhapadrao", ini, 0, 1, 0);
  return p;
}

std::string grava_preferencias(const Preferencias& p, const std::string& ini) {
  std::vector<platform::IniEntry> valores;
  valores.push_back({"Preferencias", "amostra", std::to_string(p.amostra)});
  // Action 0 is stored through BoasVindas/abrir, which decide_acao_inicial tests before it looks
  // at aoiniciar.
  if (p.aoiniciar != 0) valores.push_back({"Preferencias", "aoiniciar", std::to_string(p.aoiniciar)});
  else valores.push_back({"BoasVindas", "abrir", "sim"});
  valores.push_back({"Preferencias", "pastapadrao", p.pastapadrao});
  valores.push_back({"Preferencias", "folhapadrao", std::to_string(p.folhapadrao)});
  // The platform call reports its reason through erro, read as an errno code in the switch below.
  // It starts at 0 so that a failure without a system error can be told apart.
  int erro = 0;
  bool gravado = false;
  try {
    gravado = platform::ini_write_all(valores, ini, &erro);
  } catch (const std::exception&) {
    // An exception brings no errno, so this code stands in for it and reaches the default branch,
    // where strerror words it.
    erro = ENOMEM;
  }
  if (gravado) return {};
  const std::string arquivo = "o arquivo \"" + ini + "\"";
  switch (erro) {
    case 0:  // the file was written, a value could not be
      // The folder is named because it is the one free text among the entries; the others are
      // numbers or a fixed word.
      return "a pasta padrão \"" + p.pastapadrao + "\" tem caracteres que " + arquivo + " não guarda";
    case ENOSPC:
    case EDQUOT:
      return "o disco está cheio";
    case EACCES:
    case EPERM:
    case EROFS:
      return arquivo + " ou a sua pasta não pode ser gravado (somente leitura ou sem permissão)";
    case EISDIR:
      return arquivo + " é uma pasta";
    case ENOENT:
    case ENOTDIR:
      return "a pasta de " + arquivo + " não existe";
    default:
      return arquivo + " não pôde ser gravado (mensagem do sistema: " + std::strerror(erro) + ")";
  }
}

AcaoInicial decide_acao_inicial(const std::string& abrir, const std::string& aoiniciar) {
  // The welcome dialog wins over any stored action. The match is exact, so "Sim" goes on to the
  // number.
  if (abrir == "sim" || abrir.empty()) return AcaoInicial::BoasVindas;
  // The number is compared without rounding, so 1.5 selects nothing, just like 0, 4 or a text that
  // is no number.
  const std::optional<double> a = platform::parse_number_pt(aoiniciar);
  if (!a) return AcaoInicial::Nenhuma;
  if (*a == 1) return AcaoInicial::UltimoProjeto;
  if (*a == 2) return AcaoInicial::NovoProjeto;
  if (*a == 3) return AcaoInicial::AbrirProjeto;
  return AcaoInicial::Nenhuma;
}

int correcao_papel(const std::string& folhapadrao, TipoRelatorio tipo) {
  // The setting is compared as text, not as a number: "01" matches neither paper and gives no
  // shift.
  const std::string f = folhapadrao.empty() ? "0" : folhapadrao;
  const bool largo = tipo == TipoRelatorio::Projeto || tipo == TipoRelatorio::Processo;
  if (f == "0") return largo ? -3 : 0;
  if (f == "1") return largo ? 9 : 12;
  return 0;
}
