#include "editor/paginas_laminador.h"

#include <algorithm>

#include "calc/numeros.h"
#include "editor/paginas_comum.h"
#include "model/disposicao_passes.h"
#include "model/consultas.h"
#include "model/projeto.h"

namespace {

constexpr std::size_t kLarguraNome = 150;  // the file's columns of mill and train names
constexpr std::size_t kLarguraNomeGaiola = 4;

std::string vazio_se_zero(int n) { return n == 0 ? std::string() : inteiro_texto(n); }

int trens(const Projeto& prj) { return std::clamp<int>(prj.total_trens, 0, kMaxTrens); }

bool trem_aberto(const Projeto& prj, const RegistroTrem& t) {
  return t.tipo_do_trem == tx(prj, 399) || t.tipo_do_trem == tx(prj, 400);
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Mill page.

Pagina abre_laminador(const Projeto& prj) {
  const int n = trens(prj);
  Pagina p = pagina_vazia(prj, "laminador", n + 6);
  p.linha(1) = linha_texto(tx(prj, 491), prj.nome_laminador);
  p.linha(2) = linha_texto(tx(prj, 877), texto_de(prj, prj.descricao_projeto));
  p.linha(3) = linha_leitura(tx(prj, 502), "1");
  p.linha(4) = linha_leitura(tx(prj, 503), vazio_se_zero(ultimo_passe_gaiolas_ativas2(prj)));
  p.linha(5) = linha_texto(tx(prj, 504), vazio_se_zero(n));
  for (int k = 1; k <= n; ++k)
    p.linha(5 + k) = linha_texto(tx(prj, 505) + inteiro_texto(k), prj.trens_laminador[k].nome_do_trem);
  return p;
}

Resultado EditaCelulaLaminador(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto,
                               RetratoPasses* fora) {
  if (!pagina.tem_linha(linha)) return aceita();
  switch (linha) {
    case 1:
      prj.nome_laminador = primeiros_caracteres(texto, kLarguraNome);
      return aceita();
    case 2:
      prj.descricao_projeto = Valor(primeiros_caracteres(texto, kLarguraNome));
      return aceita();
    case 3:
    case 4:
      return aceita();
    case 5: {
      const auto n = le_contagem(prj, texto, 0, kMaxTrens);
      if (!n) return recusa(mensagem_contagem(prj, 0, kMaxTrens));
      const std::int16_t antes = prj.total_trens;
      if (!altera_disposicao(
              prj, [&] { prj.total_trens = static_cast<std::int16_t>(*n); }, [&] { prj.total_trens = antes; },
              fora))
        return recusa(mensagem_passes(prj));
      return aceita(true);
    }
    default: {
      const int k = linha - 5;
      if (k < 1 || k > trens(prj)) return aceita();
      if (conta_caracteres(texto) > kLarguraNome) return recusa(mensagem_comprimento(prj, kLarguraNome));
      prj.trens_laminador[k].nome_do_trem = texto;
      return aceita(true);
    }
  }
}

// -------------------------------------------------------------------------------------------------
// Train page.

Pagina abre_trem(const Projeto& prj, int trem) {
  if (trem < 1 || trem > kMaxTrens) return pagina_vazia(prj, {}, 1, false);
  const RegistroTrem& t = prj.trens_laminador[trem];
  const int n = std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas);
  const bool continuo = t.tipo_do_trem == tx(prj, 398);
  const bool aberto = trem_aberto(prj, t);
  const std::vector<std::string> tipos = {tx(prj, 398), tx(prj, 400), tx(prj, 399)};

  const int linhas = continuo ? n + 3 : aberto ? n + 4 : 2;
  Pagina p = pagina_vazia(prj, chave_trem(trem), linhas, false);
  p.linha(1) = linha_lista(tx(prj, 523), t.tipo_do_trem, tipos);
  if (!continuo && !aberto) return p;

  int r = 2;
  if (aberto) {
    const std::string posicao = conta_caracteres(t.primeiro_passe) < 2 ? std::string() : t.primeiro_passe;
    p.linha(r++) = linha_lista(tx(prj, 468), posicao, {tx(prj, 402), tx(prj, 401)});
  }
  p.linha(r++) = linha_texto(tx(prj, 524), vazio_se_zero(n));
  for (int i = 1; i <= n; ++i) p.linha(r++) = linha_texto(tx(prj, 52), t.gaiolas.nome_da_gaiola[i]);
  return p;
}

Resultado EditaCelulaTrem(Projeto& prj, const Pagina& pagina, int trem, int linha, const std::string& texto,
                          RetratoPasses* fora) {
  if (trem < 1 || trem > kMaxTrens || !pagina.tem_linha(linha)) return aceita();
  RegistroTrem& t = prj.trens_laminador[trem];
  const std::string& legenda = pagina.linha(linha).legenda;

  if (legenda == tx(prj, 524)) {
    const auto n = le_contagem(prj, texto, 1, kMaxGaiolas);
    if (!n) return recusa(mensagem_contagem(prj, 1, kMaxGaiolas));
    const std::int16_t antes = t.numero_de_gaiolas;
    if (!altera_disposicao(
            prj, [&] { t.numero_de_gaiolas = static_cast<std::int16_t>(*n); }, [&] { t.numero_de_gaiolas = antes; },
            fora))
      return recusa(mensagem_passes(prj));
    return aceita(true);
  }

  if (legenda == tx(prj, 52)) {
    if (conta_caracteres(texto) > kLarguraNomeGaiola) return recusa(mensagem_comprimento(prj, kLarguraNomeGaiola));
    // The stand rows follow the count row, which is row 2 of a continuous train, 3 of an open one.
    int primeira = 0;
    for (int r = 1; r < pagina.total_linhas(); ++r)
      if (pagina.linha(r).legenda == tx(prj, 524)) primeira = r + 1;
    const int i = linha - primeira + 1;
    if (primeira == 0 || i < 1 || i > std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas)) return aceita();

    // A named train's stands that have no passes yet get one each.
    RegistroGaiolas& g = t.gaiolas;
    const RegistroGaiolas copia_passes = g;
    const auto mudanca = [&] {
      for (int s = 1; s <= std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas); ++s)
        if (numero_inicial(texto_de(prj, g.numero_passes[s])) == 0) g.numero_passes[s] = Valor("1");
    };
    const auto desfaz = [&] { g.numero_passes = copia_passes.numero_passes; };
    if (!altera_disposicao(prj, mudanca, desfaz, fora)) return recusa(mensagem_passes(prj));
    g.nome_da_gaiola[i] = texto;
    return aceita(true);
  }
  return aceita();
}

Resultado escolhe_trem(Projeto& prj, const Pagina& pagina, int trem, int linha, const std::string& item) {
  if (trem < 1 || trem > kMaxTrens || !pagina.tem_linha(linha)) return aceita();
  RegistroTrem& t = prj.trens_laminador[trem];
  const std::string& legenda = pagina.linha(linha).legenda;
  if (legenda == tx(prj, 523) || legenda == tx(prj, 467)) {
    t.tipo_do_trem = item;
    return aceita();
  }
  if (legenda == tx(prj, 468)) t.primeiro_passe = item;
  return aceita();
}
