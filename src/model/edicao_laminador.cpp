/*
 * Stores edits to the mill page and the train pages, and words the question asked when a layout
 * change deletes passes. Counts of trains and stands, and the naming of a stand, can alter which
 * passes exist, so they go through altera_disposicao with a function that makes the change and one
 * that undoes it. For the question, the layout from before a change is compared with the project's
 * current one, and the losses are summed up by train, by stand or by single passes.
 */
#include "model/edicao_laminador.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "model/disposicao_passes.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

constexpr std::size_t kLarguraNome = 150;  // the file's columns of mill and train names
constexpr std::size_t kLarguraNomeGaiola = 4;

// The stored total is clamped so that loops and row checks stay inside the train table.
int trens(const Projeto& prj) { return std::clamp<int>(prj.total_trens, 0, kMaxTrens); }

}  // namespace

// -------------------------------------------------------------------------------------------------
// Mill page.

Resultado EditaCelulaLaminador(Projeto& prj, const CampoEditado& campo, const std::string& texto,
                               RetratoPasses* fora) {
  switch (campo.linha) {
    case 1:
    case 2: {
      // The file keeps the first 150 characters; a longer text is cut, and the cut said here.
      const std::string guardado = primeiros_caracteres(texto, kLarguraNome);
      if (campo.linha == 1) prj.nome_laminador = guardado;
      else prj.descricao_projeto = Valor(guardado);
      Resultado r = aceita();
      // Sizes in bytes are enough to tell whether anything was cut, but the message reports
      // lengths in characters, which differ for accented text.
      if (guardado.size() != texto.size()) r.mensagem = mensagem_cortado(prj, conta_caracteres(texto), kLarguraNome);
      return r;
    }
    case 3:
    case 4:
      // These rows take no value, so an edit is accepted without storing anything.
      return aceita();
    case 5: {
      const auto n = le_contagem(prj, texto, 0, kMaxTrens);
      if (!n) return recusa(mensagem_contagem(prj, 0, kMaxTrens));
      // The old total is kept for the undo function, which restores it if the passes cannot be
      // rearranged.
      const std::int16_t antes = prj.total_trens;
      if (!altera_disposicao(
              prj, [&] { prj.total_trens = static_cast<std::int16_t>(*n); }, [&] { prj.total_trens = antes; },
              fora))
        return recusa(mensagem_passes(prj));
      return aceita(true);
    }
    default: {
      // Train names start at row 6, which is train 1. Rows beyond the current number of trains are
      // ignored.
      const int k = campo.linha - 5;
      if (k < 1 || k > trens(prj)) return aceita();
      if (conta_caracteres(texto) > kLarguraNome) return recusa(mensagem_comprimento(prj, kLarguraNome));
      prj.trens_laminador[k].nome_do_trem = texto;
      return aceita(true);
    }
  }
}

// -------------------------------------------------------------------------------------------------
// Train page.

Resultado EditaCelulaTrem(Projeto& prj, const CampoEditado& campo, const std::string& texto,
                          RetratoPasses* fora) {
  const int trem = campo.pagina.trem;
  if (trem < 1 || trem > kMaxTrens) return aceita();
  RegistroTrem& t = prj.trens_laminador[trem];
  const std::string& legenda = campo.legenda;

  if (legenda == tx(prj, 524)) {
    // A train needs at least one stand, whereas the mill page accepts 0 trains.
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
    const int i = campo.indice;
    // The stand comes from the field's index, not its row, and must be among the train's current
    // stands.
    if (i < 1 || i > std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas)) return aceita();

    // A named train's stands that have no passes yet get one each.
    RegistroGaiolas& g = t.gaiolas;
    // Taken before the change because several stands may be altered; the undo restores only the
    // pass counts from it.
    const RegistroGaiolas copia_passes = g;
    const auto mudanca = [&] {
      // Naming one stand fills in the whole train: with counts 2, 0 and 0, naming any of the three
      // leaves 2, 1 and 1.
      for (int s = 1; s <= std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas); ++s)
        if (numero_lido(texto_de(prj, g.numero_passes[s])) == 0) g.numero_passes[s] = Valor("1");
    };
    const auto desfaz = [&] { g.numero_passes = copia_passes.numero_passes; };
    if (!altera_disposicao(prj, mudanca, desfaz, fora)) return recusa(mensagem_passes(prj));
    // The name is written only after the new layout is accepted, so a refusal leaves the old name
    // in place.
    g.nome_da_gaiola[i] = texto;
    return aceita(true);
  }
  return aceita();
}

Resultado escolhe_trem(Projeto& prj, const CampoEditado& campo, const std::string& item) {
  const int trem = campo.pagina.trem;
  if (trem < 1 || trem > kMaxTrens) return aceita();
  RegistroTrem& t = prj.trens_laminador[trem];
  const std::string& legenda = campo.legenda;
  // Either of two captions can label the train type, and both store into the same field.
  if (legenda == tx(prj, 523) || legenda == tx(prj, 467)) {
    t.tipo_do_trem = item;
    return aceita();
  }
  if (legenda == tx(prj, 468)) t.primeiro_passe = item;
  return aceita();
}

// -------------------------------------------------------------------------------------------------
// What a change of the layout deletes.

namespace {

std::string quantos(int n, const char* um, const char* varios) {
  return std::to_string(n) + " " + (n == 1 ? um : varios);
}

// The leading blank belongs to the quoted name, so an unnamed train or stand leaves no stray space
// in the sentence.
std::string entre_aspas(const std::string& nome) { return nome.empty() ? std::string() : " \u201c" + nome + "\u201d"; }

}  // namespace

// Must be called once the change is in the project, with `antes` holding the layout from before
// it. A pass counts as lost when its combination of train, stand and position no longer exists.
std::string pergunta_passes_excluidos(const Projeto& prj, const std::vector<PosicaoPasse>& antes) {
  std::set<std::tuple<int, int, int>> agora;
  for (const PosicaoPasse& p : disposicao_dos_passes(prj)) agora.insert({p.trem, p.gaiola, p.posicao});
  // Passes before and passes lost, by train and stand.
  std::map<int, std::map<int, std::pair<int, int>>> por_trem;  // train -> stand -> (before, lost)
  bool algum = false;
  for (const PosicaoPasse& p : antes) {
    auto& g = por_trem[p.trem][p.gaiola];
    ++g.first;
    if (!agora.count({p.trem, p.gaiola, p.posicao})) {
      ++g.second;
      algum = true;
    }
  }
  // An empty string means that nothing is deleted and there is nothing to ask.
  if (!algum) return {};

  std::vector<std::string> partes;
  for (const auto& [t, gaiolas] : por_trem) {
    // Names are read from the current records, even for a train or stand that no longer has passes
    // in the layout.
    const RegistroTrem& trem = prj.trens_laminador[static_cast<std::size_t>(t)];
    const std::string nome_trem = "o trem " + std::to_string(t) + entre_aspas(trem.nome_do_trem);
    int passes = 0, perdidos = 0;
    for (const auto& [g, n] : gaiolas) passes += n.first, perdidos += n.second;
    if (perdidos == 0) continue;
    // A train that lost everything is named once instead of stand by stand. Stands with 2 and 1
    // passes, all lost, give "o trem 1 (2 gaiolas, 3 passes)".
    if (perdidos == passes) {
      partes.push_back(nome_trem + " (" + quantos(static_cast<int>(gaiolas.size()), "gaiola", "gaiolas") + ", " +
                       quantos(passes, "passe", "passes") + ")");
      continue;
    }
    for (const auto& [g, n] : gaiolas) {
      if (n.second == 0) continue;
      const std::string nome_gaiola = "a gaiola " + std::to_string(g) +
                                      entre_aspas(trem.gaiolas.nome_da_gaiola[static_cast<std::size_t>(g)]);
      if (n.second == n.first)
        partes.push_back(nome_gaiola + " d" + nome_trem + " (" + quantos(n.first, "passe", "passes") + ")");
      else
        partes.push_back(quantos(n.second, "passe", "passes") + " d" + nome_gaiola + " d" + nome_trem);
    }
  }
  std::string lista;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    // Commas separate the parts except before the last, which gets " e ": three parts read "A, B e
    // C".
    if (i > 0) lista += i + 1 == partes.size() ? " e " : ", ";
    lista += partes[i];
  }
  return "Esta alteração exclui do laminador " + lista +
         ", com seus canais e dados de equipamento. Excluir?";
}
