#include "model/atualiza_banco.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "model/banco_projeto.h"
#include "model/chaves_passe.h"
#include "model/edicao_dados.h"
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
  // A file held in write-ahead-log mode is under this connection's exclusive lock until it is
  // accepted: a connection of its own could only wait for it to end, so this one answers.
  const bool so_esta_conexao = db.in_log_mode();
  auto falta = [&](const char* nome) {
    if (so_esta_conexao) return !db.table_exists(nome);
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

namespace {

// A key as keys are given out: the decimal text of a whole number, without blanks or leading zeros,
// of two to six digits (older files have short keys such as "42"; a single digit is no key).
bool chave_simples(const std::string& k) {
  return k.size() >= 2 && k.size() <= 6 && k[0] != '0' &&
         std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A stand's key list entry that holds a key: two characters or more, not the cleared key.
bool entrada_com_chave(const std::string& k) { return chave_definida(k) && sem_brancos(k).size() >= 2; }

// A pass that lacks a key, with the rows that hold it: rolled, or parked (the first pass of a stand
// that does not roll).
struct PasseSemChave {
  std::string* entrada;  // its stand's key list entry
  bool estacionado;
  int linha;
  bool continuo;
};

}  // namespace

void adiciona_idpasses(Projeto& prj, std::mt19937& gerador) {
  atualiza_posicao_passes(prj, prj.primeiro_passe_laminador);
  const std::string& continuo = texto(398, prj.deslocamento_idioma);
  auto equip = [&](bool estacionado) -> TabelaEquip& { return estacionado ? prj.dados_equip1 : prj.dados_equip; };
  auto passe = [&](bool estacionado) -> TabelaPasse& { return estacionado ? prj.dados_passe1 : prj.dados_passe; };

  // The passes that lack a key, in layout order, and the keys the others keep. The rolled passes
  // follow each other from row 2; the first pass of a stand that does not roll is parked at its
  // layout row (2 plus the passes of all stands before it).
  std::vector<PasseSemChave> sem_chave;
  std::set<std::string> guardadas;
  int rolada = 2, completa = 2;
  for (int t = 1; t <= std::clamp<int>(prj.total_trens, 0, kMaxTrens); ++t) {
    RegistroTrem& trem = prj.trens_laminador[t];
    RegistroGaiolas& g = trem.gaiolas;
    const bool e_continuo = trem.tipo_do_trem == continuo;
    for (int s = 1; s <= std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas); ++s) {
      // A stand without passes (a count of 0, blank or not a number) has no row of its own: a key
      // would be saved for no pass, so that every open would draw it again.
      const int passes = std::clamp(inteiro_de(g.numero_passes[s]), 0, kMaxPasses);
      const bool inativa = gaiola_inativa(prj, t, s);
      for (int k = 1; k <= passes; ++k) {
        const bool estacionado = inativa && k == 1;
        const int linha = estacionado ? completa : rolada++;
        // Continuous trains roll one pass per stand: only the first key is looked at.
        if (e_continuo && k > 1) continue;
        if (linha < 1 || linha > kMaxPasses) continue;
        std::string& entrada = g.id_passes[s][k];
        const bool tem = entrada_com_chave(entrada) &&
                         (e_continuo || sem_brancos(equip(estacionado)[linha][20]).size() >= 2);
        if (tem) guardadas.insert(entrada);
        else sem_chave.push_back({&entrada, estacionado, linha, e_continuo});
      }
      completa += passes;
    }
  }
  if (sem_chave.empty()) return;

  // Every row of the four per-pass tables that holds a text as key, in column 20 or column 30.
  using Linha = std::pair<bool, int>;  // parked, row
  std::map<std::string, std::vector<Linha>> onde;
  for (bool estacionado : {false, true})
    for (int r = 1; r <= kMaxPasses; ++r) {
      const std::string e20 = sem_brancos(equip(estacionado)[r][20]);
      const std::string p30 = sem_brancos(passe(estacionado)[r][30]);
      if (!e20.empty()) onde[e20].push_back({estacionado, r});
      if (!p30.empty() && p30 != e20) onde[p30].push_back({estacionado, r});
    }
  std::set<Linha> carregam;  // rows of passes without a key whose two columns hold one key
  for (const PasseSemChave& p : sem_chave) {
    const std::string& e20 = equip(p.estacionado)[p.linha][20];
    if (chave_simples(e20) && passe(p.estacionado)[p.linha][30] == e20) carregam.insert({p.estacionado, p.linha});
  }

  // A pass without a key takes the key its rows carry when that key is sound: the same in column 20
  // of its equipment row and column 30 of its groove row, kept by no other pass, and found on no
  // other row but those of passes in the same case (a key two passes carry stays with the first; the
  // other gets a new one). So a pass keeps its key, and what is stored under it (the title block of
  // its groove sheet), when the table of keys lost its rows. The others get a new key.
  auto sorteia = [&] {
    // Drawn again while a kept key or a column 30 holds it: a key standing in column 30 of another
    // row would no longer line up with its pass. Free keys abound; the bound only ends the loop.
    std::string k = pegachave(prj, gerador);
    for (int tentativa = 0; tentativa < 1000 && (guardadas.count(k) || onde.count(k)); ++tentativa)
      k = pegachave(prj, gerador);
    return k;
  };
  for (const PasseSemChave& p : sem_chave) {
    Celula& e20 = equip(p.estacionado)[p.linha][20];
    Celula& p30 = passe(p.estacionado)[p.linha][30];
    const std::string carregada = e20;
    if (carregam.count({p.estacionado, p.linha}) && !guardadas.count(carregada)) {
      const auto& linhas = onde[carregada];
      if (std::all_of(linhas.begin(), linhas.end(), [&](const Linha& l) { return carregam.count(l) > 0; })) {
        *p.entrada = carregada;
        guardadas.insert(carregada);
        continue;
      }
    }
    const std::string chave = sorteia();
    // Continuous trains keep the copy in column 30; so does a row whose copy stood with the key it
    // carried, so that the old key is not left in column 30 alone.
    if (p.continuo || (chave_definida(carregada) && p30 == carregada)) p30 = chave;
    e20 = chave;
    *p.entrada = chave;
    guardadas.insert(chave);
  }
}

void adiciona_idpasses(Projeto& prj) {
  static std::mt19937 gerador{std::random_device{}()};
  adiciona_idpasses(prj, gerador);
}
