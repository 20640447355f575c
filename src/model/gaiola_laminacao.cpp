/*
 * Carries one stand's first pass between the rolling and the parked tables and makes the change
 * permanent. The overload without a stand finds it from the current pass and hands over to the one
 * that takes train and stand, which takes a snapshot, moves, keys, saves and reloads, in that
 * order. A failed save puts the snapshot back and skips the reload.
 */
#include "model/gaiola_laminacao.h"

#include <string>

#include "model/atualiza_banco.h"
#include "model/banco_projeto.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "model/gravacao.h"
#include "model/navegacao/local_passe.h"
#include "model/projeto.h"
#include "platform/strings.h"

namespace {

// Changes memory only, and looks at nothing but the key in slot 1 of the stand. The ranges are
// checked first because `t` and `g` index arrays counted from 1.
MovimentoGaiola move_primeiro_passe(Projeto& prj, int t, int g) {
  if (t < 1 || t > kMaxTrens || g < 1 || g > kMaxGaiolas) return MovimentoGaiola::Nenhum;
  const RegistroGaiolas& gaiolas = prj.trens_laminador[t].gaiolas;
  const std::string k1 = gaiolas.id_passes[g][1];
  // A stand without a key of its own: nothing to look for (an empty key would match empty rows).
  if (k1.find_first_not_of(" 0") == std::string::npos) return MovimentoGaiola::Nenhum;

  // The flag is held as text in the interface language, so it is compared with string 809 of that
  // same language; any other text takes the parking branch below.
  if (gaiolas.laminagaiola[g].to_text() == texto(809, prj.deslocamento_idioma)) {
    if (existe_id_passe(prj, k1)) return MovimentoGaiola::Nenhum;
    const int r = indice_do_id_passe1(prj, k1);
    if (r == 0) return MovimentoGaiola::Nenhum;
    if (!insere_passe(prj, k1, r)) return MovimentoGaiola::Nenhum;
    // The parked row is cleared only after the insertion reported success, so a refused insertion
    // does not lose the pass.
    limpa_passe_secundario(prj, k1, r);
    return MovimentoGaiola::Reposto;
  }
  if (!existe_id_passe(prj, k1)) return MovimentoGaiola::Nenhum;
  const int r = indice_do_id_passe_copia(prj, k1);
  // The copy must come before the removal, which takes away the row it reads.
  copia_passe_para_secundario(prj, k1, r);
  remove_passe(prj, k1, r);
  return MovimentoGaiola::Estacionado;
}

}  // namespace

AlternanciaGaiola alterna_laminacao_gaiola(Projeto& prj, RelatoGravacao& relato) {
  // A current pass that no stand holds names no stand: nothing is moved, saved or reloaded.
  const auto local = localiza_passe(prj, prj.passe_atual);
  if (!local) return {};
  return alterna_laminacao_gaiola(prj, relato, local->trem, local->gaiola);
}

AlternanciaGaiola alterna_laminacao_gaiola(Projeto& prj, RelatoGravacao& relato, int trem, int gaiola) {
  const RetratoProjeto antes(prj);
  AlternanciaGaiola r;
  r.movimento = move_primeiro_passe(prj, trem, gaiola);
  // The keys, the save and the reload run even when the movement is Nenhum.
  adiciona_idpasses(prj);
  // The indices arrive unchecked, so they are tested again here; out of range leaves the name
  // empty and the message says just "A gaiola".
  const std::string nome =
      trem >= 1 && trem <= kMaxTrens && gaiola >= 1 && gaiola <= kMaxGaiolas
          ? prj.trens_laminador[trem].gaiolas.nome_da_gaiola[gaiola]
          : std::string();
  r.gravado = grava_ou_repoe(prj, relato, antes,
                             [&](const std::exception& e) { return mensagem_falha_alternancia(prj, nome, e); });
  if (r.gravado) carrega_projeto(prj);
  return r;
}

std::string mensagem_falha_alternancia(const Projeto& prj, const std::string& nome, const std::exception& falha) {
  const std::string gaiola = nome.find_first_not_of(' ') == std::string::npos ? "A gaiola" : "A gaiola " + nome;
  const std::string quando = falha_por_leitura(falha) ? "quando esse programa terminar a leitura"
                                                      : "quando o arquivo puder ser gravado";
  return gaiola + " não foi alterada: o projeto não pôde ser gravado: " +
         motivo_falha_escrita(prj.caminho_projeto, falha) + " O laminador continua como estava; altere-a de novo " +
         quando + ".";
}
