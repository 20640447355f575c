#include "calc/ferramentas/reducao_media.h"

#include <cmath>

#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"

namespace {

std::string apara(const std::string& s) {
  const auto i = s.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

// Exit area of a result row; 0 for a row outside the table.
double area_da_linha(const Projeto& prj, int linha) {
  if (linha < 0 || linha > kMaxPasses) return 0;
  return prj.resultados_passe[static_cast<std::size_t>(linha)][slot::area_saida];
}

// Passes of the rolling stands of a train.
int passes_laminados_do_trem(const Projeto& prj, int trem) {
  const RegistroTrem& t = prj.trens_laminador[static_cast<std::size_t>(trem)];
  int n = 0;
  for (int g = 1; g <= t.numero_de_gaiolas && g <= kMaxGaiolas; ++g)
    if (!gaiola_inativa(prj, trem, g)) n += static_cast<int>(numero_passes_da_gaiola(prj, trem, g));
  return n;
}

}  // namespace

bool tem_linha_usuario(const std::vector<RegistroReducaoMedia>& lista) {
  if (lista.empty()) return false;
  const std::string t = apara(lista[0].trem);
  return !t.empty() && t != "nao";
}

std::optional<ReducaoMedia> reducao_media(double a_in, double a_out, int n) {
  if (n < 1 || !(a_in > 0) || !(a_out > 0)) return std::nullopt;
  const double l = std::pow(a_in / a_out, 1.0 / n);
  if (!std::isfinite(l) || l == 0) return std::nullopt;
  return ReducaoMedia{l, 100.0 * (l - 1.0) / l};
}

void calcula_reducoes_medias(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista) {
  const bool usuario = tem_linha_usuario(lista);
  const int d = prj.deslocamento_idioma;
  int fim = 0;
  for (int t = 1; t <= prj.total_trens && t <= kMaxTrens; ++t) {
    const int entrada = t == 1 ? fim + 1 : fim;
    const int n = passes_laminados_do_trem(prj, t);
    const std::size_t alvo = static_cast<std::size_t>(usuario ? t : t - 1);
    lista.resize(alvo + 1);
    RegistroReducaoMedia& r = lista[alvo];
    r.numero_passes = texto_numero(n, d);
    fim = entrada + n;
    r.trem = prj.trens_laminador[static_cast<std::size_t>(t)].nome_do_trem;
    const double a_in = area_da_linha(prj, entrada);
    const double a_out = area_da_linha(prj, fim);
    const ReducaoMedia m = reducao_media(a_in, a_out, n).value_or(ReducaoMedia{});
    r.alongamento_medio = texto_numero(m.alongamento, d);
    r.area_final = texto_numero(a_out, d);
    r.area_inicial = texto_numero(a_in, d);
    r.reducao_media = texto_numero(m.reducao, d);
    r.passe_inicial = texto_numero(entrada, d);
  }
}

ReducaoLaminador reducao_media_laminador(const Projeto& prj) {
  ReducaoLaminador r;
  for (int t = 1; t <= prj.total_trens && t <= kMaxTrens; ++t) r.numero_passes += passes_laminados_do_trem(prj, t);
  r.area_inicial = area_da_linha(prj, 1);
  r.area_final = area_da_linha(prj, r.numero_passes + 1);
  if (const auto m = reducao_media(r.area_inicial, r.area_final, r.numero_passes)) {
    r.alongamento = m->alongamento;
    r.reducao = m->reducao;
  }
  return r;
}

void reinicia_reducoes_medias(std::vector<RegistroReducaoMedia>& lista) { lista.assign(1, RegistroReducaoMedia{}); }
