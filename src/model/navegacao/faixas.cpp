/*
 * Turns the stands and passes of one train into a page of icons and labels. monta_faixa asks the
 * paging functions how many pages the width gives, clamps the requested page, builds the icons by
 * train type and finally reports the first selected one. pagina_da_posicao answers the reverse
 * question, which page holds a position. Both directions use the same per-page functions, so they
 * agree only when called with the same width. Nothing is stored between calls: each result is
 * worked out from the project, the panel state and the width.
 */
#include "model/navegacao/faixas.h"

#include <algorithm>
#include <cmath>

#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

Nivel outro(Nivel n) { return n == Nivel::Superior ? Nivel::Inferior : Nivel::Superior; }

// The opening of the train's first pass: "Em Cima" upper, "Em Baixo" lower; any other text upper,
// the position a new train takes.
Nivel nivel_inicial(const Projeto& prj, int trem) {
  return prj.trens_laminador[trem].primeiro_passe == texto(402, prj.deslocamento_idioma) ? Nivel::Inferior
                                                                                         : Nivel::Superior;
}

// The n-th pass of the train (0-based) alternates from the first pass's opening, across stands.
Nivel nivel_do_passe(Nivel primeiro, int n) { return n % 2 == 0 ? primeiro : outro(primeiro); }

int arredonda(double v) { return static_cast<int>(platform::round_half_even(v)); }

// The passes of train t in layout order, each with its stand and position.
std::vector<LocalPasse> posicoes_do_trem(const Projeto& prj, int trem) {
  std::vector<LocalPasse> v;
  for (int g = 1; g <= gaiolas_do_trem(prj, trem); ++g)
    for (int k = 1; k <= posicoes_da_gaiola(prj, trem, g); ++k) v.push_back({trem, g, k});
  return v;
}

// Division rounded up, never below 1, so an empty train still has page 1. Seven items at three a
// page give (7 + 3 - 1) / 3 = 3.
int teto(int a, int b) { return b <= 0 ? 1 : std::max(1, (a + b - 1) / b); }

// The row of the parked copy of the pass the stand holds at `posicao`; 0 when none.
int linha_estacionada(const Projeto& prj, int trem, int gaiola, int posicao) {
  const std::string& chave = prj.trens_laminador[trem].gaiolas.id_passes[gaiola][posicao];
  const double k = platform::leading_number(chave);
  // A key without a positive number stops here; otherwise a cleared key could match a parked row
  // whose own key reads as zero.
  if (k <= 0) return 0;
  for (int r = 1; r <= kMaxPasses; ++r) {
    const Celula& c = prj.dados_equip1[r][20];
    // Cells of one character or none are passed over before any number is compared.
    if (c.size() > 1 && platform::leading_number(c) == k) return r;
  }
  return 0;
}

IconeFaixa icone(TipoIcone tipo, Nivel nivel, bool lamina = true, int gaiola = 0) {
  IconeFaixa i;
  i.tipo = tipo;
  i.nivel = nivel;
  i.lamina = lamina;
  i.gaiola = gaiola;
  return i;
}

const std::string& nome_gaiola(const Projeto& prj, int trem, int gaiola) {
  return prj.trens_laminador[trem].gaiolas.nome_da_gaiola[gaiola];
}

}  // namespace

int imagem_do_icone(TipoTrem tipo, const IconeFaixa& i) {
  const bool sup = i.nivel == Nivel::Superior;
  switch (i.tipo) {
    case TipoIcone::Gaiola:
      // The rolling test comes first, so a stand that does not roll keeps image 3 even when it is
      // selected.
      return !i.lamina ? 3 : i.selecionado ? 2 : 1;
    case TipoIcone::Entrada:
      return sup ? 4 : 3;
    case TipoIcone::Passe:
      // Three-high pass images are numbered two below the two-high ones: a selected upper pass is
      // 6 here and 8 below.
      if (tipo == TipoTrem::AbertoTrio) return sup ? (i.selecionado ? 6 : 5) : (i.selecionado ? 4 : 3);
      return sup ? (i.selecionado ? 8 : 7) : (i.selecionado ? 6 : 5);
    case TipoIcone::Ligacao:
      return sup ? 10 : 9;
    case TipoIcone::Saida:
      return sup ? 2 : 1;
    case TipoIcone::InicioGaiola:
      return 2;
    case TipoIcone::FimGaiola:
      return 1;
  }
  return 0;
}

std::string letra_posicao_gaiola(const Projeto& prj, int linha, bool estacionada) {
  if (linha < 1 || linha > kMaxPasses) return {};
  const Celula& c = (estacionada ? prj.dados_equip1 : prj.dados_equip)[linha][4];
  if (c.empty()) return {};
  // Only the first character decides, so any text after it is ignored.
  switch (c.front()) {
    case '1': return "H";
    case '2': return "V";
    case '3': return "C";
    case '4': return "B";
    default: return {};
  }
}

// A width of 6300 holds ten icons and gives nine. Widths under 1260 would give zero or less and
// are raised to one, which also keeps the callers from dividing by zero.
int icones_por_pagina_continuo(int largura) { return std::max(1, largura / kLarguraIcone - 1); }

int passes_por_pagina_duo(int largura) {
  int n = 0;
  // x is the right edge of the next pass, rounded at each step. At a width of 6300 the edges are
  // 1576, 3151, 4726 and 6301, so three passes fit. The kMaxPasses limit ends the loop on very
  // wide strips.
  for (int x = arredonda(1 + 2.5 * kLarguraIcone); x <= largura && n < kMaxPasses; x = arredonda(x + 2.5 * kLarguraIcone))
    ++n;
  return std::max(1, n);
}

std::vector<std::pair<int, int>> paginas_trio(const Projeto& prj, int trem, int largura) {
  std::vector<std::pair<int, int>> paginas;
  const int n = gaiolas_do_trem(prj, trem);
  int primeira = 1;
  int x = 1;
  for (int g = 1; g <= n; ++g) {
    // The stand's passes must fit; a stand that cannot fit even alone gets a page of its own.
    int fim = x;
    bool cabe = true;
    for (int k = 1; k <= posicoes_da_gaiola(prj, trem, g); ++k) {
      // Rounding happens after each pass, not once at the end. At a width of 3000 with two passes
      // per stand, the first stand ends near 2206 and the next starts near 2836; its first pass
      // would end near 3938, so it opens page two.
      fim = arredonda(fim + 1.75 * kLarguraIcone);
      if (fim > largura) cabe = false;
    }
    // Only a stand that is not the first on its page can be moved on. Without that condition, a
    // stand wider than the strip would be sent to a new page again and again and the loop would
    // not end.
    if (!cabe && g > primeira) {
      paginas.emplace_back(primeira, g - 1);
      primeira = g;
      x = 1;
      --g;  // measured again on the new page
      continue;
    }
    // One icon width separates stands, but it is not itself tested against the width. After an
    // oversized stand x already lies past the edge, so the next stand that has passes starts a new
    // page.
    x = arredonda(fim + kLarguraIcone);
  }
  // Closes the page still open. A train without stands yields an empty list, which the callers
  // have to handle.
  if (n >= 1) paginas.emplace_back(primeira, n);
  return paginas;
}

int paginas_da_faixa(const Projeto& prj, int trem, int largura) {
  switch (tipo_do_trem(prj, trem)) {
    case TipoTrem::Continuo:
      return teto(gaiolas_do_trem(prj, trem), icones_por_pagina_continuo(largura));
    case TipoTrem::AbertoDuo:
      return teto(static_cast<int>(posicoes_do_trem(prj, trem).size()), passes_por_pagina_duo(largura));
    case TipoTrem::AbertoTrio:
      return std::max<int>(1, static_cast<int>(paginas_trio(prj, trem, largura).size()));
    case TipoTrem::Outro:
      break;
  }
  return 1;
}

int pagina_da_posicao(const Projeto& prj, int trem, int largura, int gaiola, int posicao) {
  switch (tipo_do_trem(prj, trem)) {
    case TipoTrem::Continuo:
      // Stands count from 1, hence the subtraction: with nine icons a page, stand 9 is on page 1
      // and stand 10 on page 2. The lower limit covers stand numbers below 1.
      return std::max(1, (gaiola - 1) / icones_por_pagina_continuo(largura) + 1);
    case TipoTrem::AbertoDuo: {
      const auto v = posicoes_do_trem(prj, trem);
      const auto it = std::find(v.begin(), v.end(), LocalPasse{trem, gaiola, posicao});
      if (it == v.end()) return 1;
      // The index runs across all stands of the train, so one stand's passes may be split over two
      // pages. At three a page, index 3 (the fourth pass) gives page 2.
      return static_cast<int>(it - v.begin()) / passes_por_pagina_duo(largura) + 1;
    }
    case TipoTrem::AbertoTrio: {
      const auto p = paginas_trio(prj, trem, largura);
      for (std::size_t i = 0; i < p.size(); ++i)
        if (gaiola >= p[i].first && gaiola <= p[i].second) return static_cast<int>(i) + 1;
      return 1;
    }
    case TipoTrem::Outro:
      break;
  }
  return 1;
}

FaixaGaiolas monta_faixa(const Projeto& prj, const EstadoFaixaGaiolas& estado, int largura, int passe_atual) {
  FaixaGaiolas f;
  const int t = estado.trem;
  f.trem = t;
  f.tipo = tipo_do_trem(prj, t);
  // Also covers a train number out of range, for which tipo_do_trem answers Outro. Past this point
  // t is a valid index into trens_laminador.
  if (f.tipo == TipoTrem::Outro) return f;
  f.paginas = paginas_da_faixa(prj, t, largura);
  // Only the returned model gets the corrected page; the caller's state is const and keeps the
  // number it had.
  f.pagina = std::clamp(estado.pagina, 1, f.paginas);
  if (f.paginas > 1)
    f.legenda_pagina = prj.trens_laminador[t].nome_do_trem + " " + std::to_string(f.pagina) + "/" + std::to_string(f.paginas);

  // The selection: a picked stand that does not roll, else the icon of the current pass.
  auto marca = [&](IconeFaixa& i) {
    // While a stand is picked, the current pass is not marked at all, even if the picked stand is
    // on another page. On open trains every pass icon of the picked stand is marked.
    if (estado.gaiola_nao_laminada) {
      if (i.gaiola == *estado.gaiola_nao_laminada && !i.lamina &&
          (i.tipo == TipoIcone::Gaiola || i.tipo == TipoIcone::Passe))
        i.selecionado = true;
    } else if (i.linha && *i.linha == passe_atual) {
      i.selecionado = true;
    }
  };

  const Nivel primeiro = nivel_inicial(prj, t);
  switch (f.tipo) {
    case TipoTrem::Continuo: {
      const int k = icones_por_pagina_continuo(largura);
      const int n = gaiolas_do_trem(prj, t);
      f.primeira_gaiola_pagina = (f.pagina - 1) * k + 1;
      f.ultima_gaiola_pagina = std::min(n, f.pagina * k);
      for (int g = f.primeira_gaiola_pagina; g <= f.ultima_gaiola_pagina; ++g) {
        IconeFaixa i;
        i.tipo = TipoIcone::Gaiola;
        i.gaiola = g;
        i.posicao = 1;
        i.lamina = gaiola_lamina(prj, t, g);
        // Starts as the row of the stand's first pass and is replaced below if another of its
        // passes is current. A click on the icon returns this row, so clicking the selected stand
        // keeps the current pass.
        i.linha = linha_laminada(prj, t, g, 1);
        // Any pass of the stand being current selects it.
        for (int p = 2; p <= posicoes_da_gaiola(prj, t, g) && !(i.linha && *i.linha == passe_atual); ++p)
          if (const auto r = linha_laminada(prj, t, g, p); r && *r == passe_atual) i.linha = r;
        // The letter comes from the table that holds the stand's pass.
        if (const int e = linha_estacionada(prj, t, g, 1); e > 0 && !i.linha)
          i.letra = letra_posicao_gaiola(prj, e, true);
        else if (const auto r = linha_do_passe(prj, t, g, 1))
          i.letra = letra_posicao_gaiola(prj, *r, false);
        // Needs the stand, rolling flag and row already filled in, and must precede the copy into
        // the list.
        marca(i);
        f.icones.push_back(i);
        // The icon has just been added, so the size is its 1-based number: icon 3 spans 2 to 3 and
        // its centre is 2.5.
        f.rotulos.push_back({nome_gaiola(prj, t, g), f.icones.size() - 0.5});
      }
      f.passes_na_pagina = static_cast<int>(f.icones.size());
      break;
    }
    case TipoTrem::AbertoDuo: {
      const auto todas = posicoes_do_trem(prj, t);
      const int n = passes_por_pagina_duo(largura);
      // 0-based and end-exclusive: page 2 at three passes a page covers indexes 3 to 5, cut short
      // at the end of the train.
      const int de = (f.pagina - 1) * n;
      const int ate = std::min<int>(static_cast<int>(todas.size()), de + n);
      // The page is already clamped, so this happens only when the train has no positions.
      if (de >= ate) break;
      f.primeira_gaiola_pagina = todas[de].gaiola;
      f.ultima_gaiola_pagina = todas[ate - 1].gaiola;
      // The row is one entry icon, then each pass followed by a link or the exit, so three passes
      // make seven icons. The level comes from the pass's index in the train, which keeps the
      // alternation going across pages.
      f.icones.push_back(icone(TipoIcone::Entrada, nivel_do_passe(primeiro, de)));
      for (int j = de; j < ate; ++j) {
        const LocalPasse& l = todas[j];
        IconeFaixa p;
        p.tipo = TipoIcone::Passe;
        p.nivel = nivel_do_passe(primeiro, j);
        p.gaiola = l.gaiola;
        p.posicao = l.posicao;
        p.lamina = gaiola_lamina(prj, t, l.gaiola);
        p.linha = linha_laminada(prj, t, l.gaiola, l.posicao);
        marca(p);
        f.icones.push_back(p);
        // Each pass carries the name of the stand that rolls it.
        f.rotulos.push_back({nome_gaiola(prj, t, l.gaiola), f.icones.size() - 0.5});
        f.icones.push_back(icone(j + 1 == ate ? TipoIcone::Saida : TipoIcone::Ligacao, p.nivel));
      }
      f.passes_na_pagina = ate - de;
      break;
    }
    case TipoTrem::AbertoTrio: {
      const auto paginas = paginas_trio(prj, t, largura);
      if (paginas.empty()) break;
      const auto [de, ate] = paginas[f.pagina - 1];
      f.primeira_gaiola_pagina = de;
      f.ultima_gaiola_pagina = ate;
      int n = 0;  // passes of the train before the page's first stand
      // Positions of stands that do not roll count too, so parking a stand leaves the openings of
      // later passes unchanged.
      for (int g = 1; g < de; ++g) n += posicoes_da_gaiola(prj, t, g);
      for (int g = de; g <= ate; ++g) {
        const double inicio = static_cast<double>(f.icones.size());
        const bool lamina = gaiola_lamina(prj, t, g);
        f.icones.push_back(icone(TipoIcone::InicioGaiola, Nivel::Superior, lamina, g));
        const int np = posicoes_da_gaiola(prj, t, g);
        for (int k = 1; k <= np; ++k, ++n) {
          IconeFaixa p;
          p.tipo = TipoIcone::Passe;
          p.nivel = nivel_do_passe(primeiro, n);
          p.gaiola = g;
          p.posicao = k;
          p.lamina = lamina;
          p.linha = linha_laminada(prj, t, g, k);
          marca(p);
          f.icones.push_back(p);
        }
        f.icones.push_back(icone(TipoIcone::FimGaiola, Nivel::Superior, lamina, g));
        f.passes_na_pagina += np;
        // The block is its passes plus an opening and a closing icon. With two passes and four
        // icons before it, the centre is 4 + 4 / 2 = 6.
        f.rotulos.push_back({nome_gaiola(prj, t, g), inicio + (np + 2) / 2.0});
      }
      break;
    }
    case TipoTrem::Outro:
      break;
  }
  for (std::size_t i = 0; i < f.icones.size(); ++i)
    if (f.icones[i].selecionado) {
      // Several icons may be marked; the first one in the row is reported.
      f.icone_selecionado = static_cast<int>(i) + 1;
      f.gaiola_nao_lamina = estado.gaiola_nao_laminada.has_value();
      break;
    }
  return f;
}
