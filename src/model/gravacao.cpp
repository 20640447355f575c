/*
 * Wraps the save that raises so that callers get a bool and the failure text goes to `relato`. The
 * variants differ in what a failure leaves behind: grava_projeto keeps memory and marks the
 * project, grava_ou_repoe puts the snapshot back with the earlier mark, and escreve_no_projeto
 * touches neither. The snapshot class and the rollback share one field list, copia_dados.
 */
#include "model/gravacao.h"

#include "model/banco_projeto.h"
#include "model/erro_projeto.h"
#include "model/gravacao_interno.h"
#include "platform/database.h"

bool grava_projeto(Projeto& prj, RelatoGravacao& relato) {
  return grava_projeto(prj, relato,
                       [&](const std::exception& e) { return mensagem_falha_gravacao(prj.caminho_projeto, e); });
}

bool grava_projeto(Projeto& prj, RelatoGravacao& relato, const std::function<std::string(const std::exception&)>& mensagem) {
  try {
    // The one-argument overload of gravacao_interno.h, which raises; this is not a recursion.
    grava_projeto(prj);
  } catch (const std::exception& e) {
    const std::string texto = mensagem(e);
    // Set before `relato` is told, so a receiver that looks at the project already finds it
    // marked.
    prj.gravacao_falhou = true;
    relato.falha_gravacao(texto);
    return false;
  }
  relato.gravacao_feita();
  return true;
}

bool grava_ou_repoe(Projeto& prj, RelatoGravacao& relato, const RetratoProjeto& antes,
                    const std::function<std::string(const std::exception&)>& mensagem) {
  // Read before the save, which sets the mark when it fails; the snapshot does not carry the mark,
  // so it has to be put back by hand.
  const bool marcado = prj.gravacao_falhou;
  try {
    grava_projeto(prj);
  } catch (const std::exception& e) {
    // Runs before `mensagem`, which therefore sees the restored project: whatever the text needs
    // from the edited state must be captured beforehand.
    antes.repoe(prj);
    prj.gravacao_falhou = marcado;
    relato.falha_gravacao(mensagem(e));
    return false;
  }
  relato.gravacao_feita();
  return true;
}

bool escreve_no_projeto(Projeto& prj, RelatoGravacao& relato, const std::function<void(platform::DbConnection&)>& escrita,
                        const std::function<std::string(const std::exception&)>& mensagem) {
  try {
    // Raised inside the try, so a closed file is reported through `mensagem` like a write that
    // failed.
    if (!prj.conexao_projeto || !prj.conexao_projeto->is_open())
      throw ErroProjeto("o arquivo do projeto não está aberto.");
    escrita(*prj.conexao_projeto);
  } catch (const std::exception& e) {
    relato.falha_gravacao(mensagem(e));
    return false;
  }
  relato.gravacao_feita();
  return true;
}

void recarrega_projeto(Projeto& prj) {
  if (!prj.conexao_projeto || !prj.conexao_projeto->is_open()) {
    carrega_projeto(prj);
    return;
  }
  // Never committed: what the load writes back goes away with it.
  platform::DbTransaction desfeita(*prj.conexao_projeto);
  carrega_projeto(prj);
}

std::string motivo_falha_escrita(const std::string& caminho, const std::exception& falha) {
  // The pointer form of the cast gives null for an exception of another type, which then falls
  // through to the general reasons.
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  if (e && e->kind() == platform::DbErrorKind::ValueRejected)
    return "um valor digitado não cabe no seu campo do arquivo (longo demais, ou não é um número inteiro).";
  return motivo_falha_gravacao(caminho, falha);
}

bool falha_por_leitura(const std::exception& falha) {
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  return e && e->kind() == platform::DbErrorKind::Busy;
}

namespace {

// Serves both directions, taking the snapshot and putting it back. A field added to the saved data
// must be added here too, or a rollback would leave its edited value in memory.
void copia_dados(const Projeto& de, Projeto& para) {
  para.nome_laminador = de.nome_laminador;
  para.quantidade_produtos = de.quantidade_produtos;
  para.total_passes = de.total_passes;
  para.passes_analisados = de.passes_analisados;
  para.total_trens = de.total_trens;
  para.quantidade_motores = de.quantidade_motores;
  para.quantidade_blocos = de.quantidade_blocos;
  para.aco_laminado_projeto = de.aco_laminado_projeto;
  para.numero_despontes_projeto = de.numero_despontes_projeto;
  para.descricao_projeto = de.descricao_projeto;
  para.dados_adicionais_projeto = de.dados_adicionais_projeto;
  para.dados_gerais = de.dados_gerais;
  para.dados_equip = de.dados_equip;
  para.dados_equip1 = de.dados_equip1;
  para.dados_passe = de.dados_passe;
  para.dados_passe1 = de.dados_passe1;
  para.trens_laminador = de.trens_laminador;
  para.motores_laminador = de.motores_laminador;
  para.blocos_laminador = de.blocos_laminador;
  para.primeiro_passe_laminador = de.primeiro_passe_laminador;
  para.primeiro_passe_laminador_copia = de.primeiro_passe_laminador_copia;
  para.passe_atual = de.passe_atual;
  para.indice_passe_auxiliar = de.indice_passe_auxiliar;
}

}  // namespace

// `dados_` is a whole Projeto of which just the copied fields are filled; its other members keep
// their defaults and must not be read as the project's.
RetratoProjeto::RetratoProjeto(const Projeto& prj) { copia_dados(prj, dados_); }

void RetratoProjeto::repoe(Projeto& prj) const { copia_dados(dados_, prj); }
