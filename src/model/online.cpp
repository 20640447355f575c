/*
 * Exchanges values with the mill through two INI files: one function reads and normalises the
 * incoming texts, another tests them, and a third writes the results of the current pass. Values
 * stay text throughout and are parsed only to be tested or computed. Incoming decimals are turned
 * to the separator of the interface language, outgoing ones to a point. The stand name given by
 * the caller selects the section in both files, and results come from resultado_calculado, which
 * gives null for a pass without any.
 */
#include "model/online.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/configuracao.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/vbnum.h"

namespace {

std::string pontos(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

// Text that does not read as a number fails just as zero or a negative does.
bool positivo(const std::string& texto, int d) {
  const auto n = numero_de(texto, d);
  return n && *n > 0;
}

}  // namespace

ValoresOnline Leitura_TOV_IN(const std::string& arquivo, const std::string& nome_gaiola, int d) {
  ValoresOnline v;
  // The "0" put in for a missing or empty key makes valores_online_validos refuse the reading when
  // it stands in Speed, Gap or Temp.
  auto le = [&](const std::string& secao, const char* chave) {
    const std::string t = le_valor_ini(secao, chave, "", arquivo);
    return t.empty() ? std::string("0") : t;
  };
  v[kOnlineProduto] = le("General", "Product");
  v[kOnlineTimeStamp] = le("General", "TimeStamp");
  v[kOnlineSpeed] = ajusta_separador(le(nome_gaiola, "Speed"), d);
  v[kOnlineGap] = ajusta_separador(le(nome_gaiola, "Gap"), d);
  v[kOnlineTemp] = ajusta_separador(le(nome_gaiola, "Temp"), d);
  v[kOnlineArea] = le(nome_gaiola, "Area");
  // Floor rounds downwards, so 1050,7 becomes 1050. Text that is no number, or a magnitude of 1e15
  // or more, stays as it was read.
  if (const auto t = numero_de(v[kOnlineTemp], d); t && std::abs(*t) < 1e15)
    v[kOnlineTemp] = texto_numero(std::floor(*t), d);
  return v;
}

bool valores_online_validos(const ValoresOnline& v, int d) {
  return positivo(v[kOnlineSpeed], d) && positivo(v[kOnlineGap], d) && positivo(v[kOnlineTemp], d);
}

std::string pega_fdiametroefetivo(const Projeto& prj, int p) {
  if (p < 0 || p > kMaxPasses) return "0";
  const ResultadoPasse* calculado = resultado_calculado(prj, p);
  if (!calculado) return {};
  const ResultadoPasse& r = *calculado;
  // Both speeds are rounded through their masks before use, so the result follows the rounded
  // figures and not the full stored doubles.
  const auto n = platform::parse_number_pt(platform::format_mask(r[29], "###,##0.00000"));
  const auto v = platform::parse_number_pt(platform::format_mask(r[31], "###,##0.000000"));
  double diametro = 0.01;
  // With v = 5 and n = 500 this gives 300000 / 1570 = 191,08 after the two-decimal rounding below;
  // a roll of 200 then returns about 8,92.
  if (n && v && *n != 0) diametro = (60000.0 * *v) / (3.14 * *n);
  if (const auto lido = platform::parse_number_pt(platform::format_mask(diametro, "###.00"))) diametro = *lido;
  double cilindro = 0;
  // A roll diameter that is zero or unreadable counts as 0, which makes the result the working
  // diameter with a minus sign.
  if (const auto e = numero_de(prj.dados_equip[p][6], prj.deslocamento_idioma); e && *e != 0) cilindro = *e;
  return platform::plain_number(cilindro - diametro, ',');
}

void Escreve_TOV_OUT(const Projeto& prj, const std::string& arquivo, const std::string& nome_gaiola,
                     const std::tm& agora) {
  char carimbo[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  std::snprintf(carimbo, sizeof carimbo, "%04d%02d%02d-%02d%02d%02d", agora.tm_year + 1900, agora.tm_mon + 1,
                agora.tm_mday, agora.tm_hour, agora.tm_min, agora.tm_sec);
  const int p = prj.passe_atual;
  grava_valor_ini("General", "Product", prj.dados_gerais[2], arquivo);
  grava_valor_ini("General", "TimeStamp", carimbo, arquivo);
  // The correction arrives with a decimal comma, which pontos changes for the file; an empty text
  // passes through unchanged.
  grava_valor_ini(nome_gaiola, "FDiaEfect", pontos(pega_fdiametroefetivo(prj, p)), arquivo);
  grava_valor_ini(nome_gaiola, "GapCorr", "0.41", arquivo);
  // A pass not calculated has no correction and no elongation: both keys are written empty, so that
  // the stand's section keeps no figure of an earlier pass.
  const ResultadoPasse* r = resultado_calculado(prj, p);
  grava_valor_ini(nome_gaiola, "RFactor", r ? pontos(platform::format_mask((*r)[24], "0.00")) : std::string(), arquivo);
}

std::string nome_gaiola_passe_atual(const Projeto& prj) {
  const int t = DevolveTremAtual(prj, prj.passe_atual);
  const int g = DevolveGaiolaAtual(prj, prj.passe_atual, t);
  // The bounds are tested before the arrays are indexed; a train or stand outside 1 to 50 gives an
  // empty name.
  if (t < 1 || t > kMaxTrens || g < 1 || g > kMaxGaiolas) return {};
  return prj.trens_laminador[t].gaiolas.nome_da_gaiola[g];
}
