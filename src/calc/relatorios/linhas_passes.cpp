/*
 * Lays out the pass rows by walking the trains and their stands in order, and finds a stand's
 * table row from its first pass key. The size of the growing vector drives the walk: it gives the
 * next row's index and, tested in the loops, ends the walk once the rolled passes are covered.
 * Both functions only read the project.
 */
#include "calc/relatorios/linhas_passes.h"

#include <algorithm>

#include "model/campos.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "platform/strings.h"

std::vector<LinhaLaminada> linhas_passes(const Projeto& prj) {
  std::vector<LinhaLaminada> linhas(1);
  // The cap leaves room for row 1: with 3 rolled passes the loops run until the vector holds 4
  // rows, with indices 1 to 4.
  const int rolados = std::min(ultimo_passe_gaiolas_ativas2(prj), kMaxPasses - 1);
  const std::string& continuo = texto(398, prj.deslocamento_idioma);
  const int trens = std::clamp<int>(prj.total_trens, 0, kMaxTrens);
  for (int t = 1; t <= trens && static_cast<int>(linhas.size()) <= rolados; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    const int gaiolas = std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas);
    for (int s = 1; s <= gaiolas && static_cast<int>(linhas.size()) <= rolados; ++s) {
      if (gaiola_inativa(prj, t, s)) continue;
      const double passes = numero_passes_da_gaiola(prj, t, s);
      // The count is a double, so 2.5 gives rows for k = 1 and k = 2 only.
      for (int k = 1; k <= passes && static_cast<int>(linhas.size()) <= rolados; ++k) {
        LinhaLaminada l;
        l.indice = static_cast<int>(linhas.size()) + 1;
        l.trem = t;
        l.posicao = s;
        l.gaiola = trem.gaiolas.nome_da_gaiola[s];
        if (trem.tipo_do_trem == continuo) {
          const std::string nome = nome_gaiola_do_id_passe(prj, prj.dados_equip[l.indice][col_equip::chave_passe]);
          if (!nome.empty()) l.gaiola = nome;
        }
        linhas.push_back(std::move(l));
      }
    }
  }
  // Pass counts that do not add up as whole passes leave rows without a stand.
  while (static_cast<int>(linhas.size()) <= rolados) {
    LinhaLaminada l;
    l.indice = static_cast<int>(linhas.size()) + 1;
    linhas.push_back(l);
  }
  return linhas;
}

LinhaGaiola linha_da_gaiola(const Projeto& prj, int trem, int gaiola) {
  LinhaGaiola r;
  if (trem < 1 || trem > kMaxTrens || gaiola < 1 || gaiola > kMaxGaiolas) return r;
  const std::string& chave = prj.trens_laminador[trem].gaiolas.id_passes[gaiola][1];
  if (!chave_definida(chave)) return r;
  // The rolling table is searched first, so a key present in both tables counts as rolling.
  if (const int i = indice_do_id_passe(prj, chave); i > 0) {
    r.tabela = LinhaGaiola::Tabela::Rolada;
    r.indice = i;
  } else if (const int j = indice_do_id_passe1(prj, chave); j > 0) {
    r.tabela = LinhaGaiola::Tabela::Estacionada;
    r.indice = j;
  }
  return r;
}
