#include "model/atualiza_banco.h"

#include <algorithm>
#include <exception>

#include "model/banco_projeto.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

using platform::DbConnection;

namespace {

DbConnection& conexao(Projeto& prj) {
  if (!prj.conexao_projeto || !prj.conexao_projeto->is_open())
    throw ErroProjeto("o arquivo do projeto não está aberto");
  return *prj.conexao_projeto;
}

// A stand value read as a whole number by its leading number.
int inteiro_de(const Valor& v) {
  const double x = platform::leading_number(v.to_text());
  if (!(x > -1e6 && x < 1e6)) return 0;
  return static_cast<int>(platform::round_half_even(x));
}

}  // namespace

std::optional<bool> existetable(const std::string& caminho, const std::string& nometabela) {
  try {
    DbConnection db;
    db.open(caminho, platform::DbOpenMode::Existing);
    return db.table_exists(nometabela, DbConnection::NameMatch::Exact);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

namespace {

// Adds the column when the table has none of exactly that name; false when it has one or the
// statement fails (the file is then unchanged).
bool adiciona_coluna(DbConnection& db, const std::string& nometabela, const std::string& nomecampo,
                     const std::string& dimensao) {
  try {
    if (db.column_exists(nometabela, nomecampo, DbConnection::NameMatch::Exact)) return false;
    const std::string largura = dimensao.empty() ? "5" : dimensao;
    db.execute("alter table " + nometabela + " add column " + nomecampo + " varchar(" + largura + ")");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool existecampo(Projeto& prj, const std::string& nometabela, const std::string& nomecampo,
                 const std::string& dimensao) {
  // The column and the load that follows are one transaction: a file the load refuses keeps its
  // old layout.
  DbConnection& db = conexao(prj);
  platform::DbTransaction transacao(db);
  if (!adiciona_coluna(db, nometabela, nomecampo, dimensao)) return false;
  carrega_projeto(prj);
  transacao.commit();
  return true;
}

int tabelavazia(DbConnection& db, const std::string& tabela) {
  platform::DbRowSet rs = db.open_rowset("select IDpasse from " + tabela);
  return rs.record_count() == 0 ? 1 : 0;
}

void cria_tabela_dados_desenho_canal(DbConnection& db) {
  db.execute(
      "create table dados_impressao(idpasse varchar(10), empresa varchar(255), desenho varchar(255), "
      "data_desenho varchar(20), visto varchar(20), data_visto varchar(20), aprovacao varchar(255), "
      "aprovacao_data varchar(20), numero_desenho varchar(5), vinculado varchar(20), revisao varchar(255))");
}

void modifica_tabela_dados_projeto(DbConnection& db) {
  // The width is set only when it differs, so that opening an up-to-date file rewrites nothing.
  if (db.column_width("dados_impressao", "numero_desenho") == std::optional<int>(10)) return;
  db.execute("ALTER TABLE dados_impressao ALTER COLUMN numero_desenho varchar(10)");
}

TabelasEmFalta tabelas_em_falta(Projeto& prj) {
  DbConnection& db = conexao(prj);
  TabelasEmFalta f;
  // A table stored under another letter case counts as present: the engine compares table names
  // without regard to case, so creating it again would fail.
  auto falta = [&](const char* nome) {
    const std::optional<bool> existe = existetable(prj.caminho_projeto, nome);
    if (!existe) {
      f.esquema_lido = false;
      return false;
    }
    return !*existe && !db.table_exists(nome);
  };
  f.idpasse = falta("idpasse");
  f.blocos = falta("blocos");
  f.acolaminados = falta("acolaminados");
  f.notas = falta("notas");
  f.dados_impressao = falta("dados_impressao");
  return f;
}

void cria_tabelas_em_falta(Projeto& prj, const TabelasEmFalta& f) {
  DbConnection& db = conexao(prj);
  platform::DbTransaction transacao(db);
  if (f.idpasse) cria_tabela_idpasse(db);
  if (f.blocos) cria_tabela_blocos(db);
  if (f.acolaminados) cria_tabela_acolaminados(db);  // with the 16 built-in steels
  if (f.notas) cria_tabela_notas(db);
  if (f.dados_impressao) cria_tabela_dados_desenho_canal(db);
  if (db.table_exists("dados_impressao")) modifica_tabela_dados_projeto(db);
  transacao.commit();
}

bool atualiza_tabelas_projeto(Projeto& prj) {
  const TabelasEmFalta f = tabelas_em_falta(prj);
  cria_tabelas_em_falta(prj, f);
  return f.esquema_lido;
}

int atualiza_campos_projeto(Projeto& prj) {
  struct Coluna {
    const char* tabela;
    const char* campo;
    const char* largura;
  };
  static constexpr Coluna kColunas[] = {
      {"motores", "fatorregulagem", ""}, {"geral", "numeroblocos", ""},         {"gaiolas", "caixadagua", "5"},
      {"gaiolas", "distanciaateagua", "10"}, {"gaiolas", "comprimentocaixa", "5"}, {"gaiolas", "perdacaixa", "10"},
  };
  // Every missing column is added before the project is loaded: the loader reads them all, so a
  // load between two additions would fail on the columns still missing.
  // The additions and that load are one transaction: a file the load refuses keeps its old layout.
  DbConnection& db = conexao(prj);
  platform::DbTransaction transacao(db);
  int adicionadas = 0;
  for (const Coluna& c : kColunas)
    if (adiciona_coluna(db, c.tabela, c.campo, c.largura)) ++adicionadas;
  if (adicionadas > 0) carrega_projeto(prj);
  transacao.commit();
  return adicionadas;
}

void atualiza_posicao_passes(Projeto& prj, int primeiro) {
  int proximo = primeiro;
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t) {
    RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
    for (int s = 1; s <= std::clamp<int>(prj.trens_laminador[t].numero_de_gaiolas, 0, kMaxGaiolas); ++s) {
      g.numero_primeiro_passe[s] = Valor(std::to_string(proximo));
      proximo += inteiro_de(g.numero_passes[s]);
    }
  }
}

void adiciona_idpasses(Projeto& prj, std::mt19937& gerador) {
  atualiza_posicao_passes(prj, prj.primeiro_passe_laminador);
  const std::string& continuo = texto(398, prj.deslocamento_idioma);
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t) {
    RegistroTrem& trem = prj.trens_laminador[t];
    RegistroGaiolas& g = trem.gaiolas;
    for (int s = 1; s <= std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas); ++s) {
      // A stand without passes (a count of 0, blank or not a number) has no row of its own: the row
      // its first pass number points at is the next stand's, and a key would be saved for no pass,
      // so that every open would draw it again.
      const int passes = std::clamp(inteiro_de(g.numero_passes[s]), 0, kMaxPasses);
      if (passes < 1) continue;
      const int inativas = conta_gaiolas_inativas(prj, t, s);
      const int linha = inteiro_de(g.numero_primeiro_passe[s]) - prj.primeiro_passe_laminador + 2 - inativas;
      if (trem.tipo_do_trem == continuo) {
        if (g.id_passes[s][1].size() >= 2) continue;
        if (linha < 1 || linha > kMaxPasses) continue;
        const std::string chave = pegachave(prj, gerador);
        prj.dados_equip[linha][20] = chave;
        prj.dados_passe[linha][30] = chave;
        g.id_passes[s][1] = chave;
      } else {
        for (int k = 1; k <= passes; ++k) {
          const int r = linha + k - 1;
          if (r < 1 || r > kMaxPasses) continue;
          if (!g.id_passes[s][k].empty() && prj.dados_equip[r][20].size() >= 2) continue;
          const std::string chave = pegachave(prj, gerador);
          prj.dados_equip[r][20] = chave;
          g.id_passes[s][k] = chave;
        }
      }
    }
  }
}

void adiciona_idpasses(Projeto& prj) {
  static std::mt19937 gerador{std::random_device{}()};
  adiciona_idpasses(prj, gerador);
}
