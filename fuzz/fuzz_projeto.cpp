// Random damage to project files, driven through the program's own opening sequence.
//
//   tov_fuzz [cases=3000] [seed=1] [jobs=1] [timeout_seconds=60]
//
// Case k uses the seed `seed + k`, so `tov_fuzz 1 S` repeats the case of seed S alone and prints
// what was done to its file. Per case a child process builds one of the example mills, may damage
// cells of the project in memory, saves it into a fresh file, damages the file (cells and counts set
// to awkward values, groove types swapped, rows dropped, doubled or moved, the schema changed,
// bytes flipped, the file cut), and then does what a user does: open, calculate, save, reopen,
// recalculate, save. It checks that
//   - the process neither crashes (a sanitizer report counts as a crash) nor runs past the timeout;
//   - no exception leaves the calculation, and nothing but a std::exception leaves open or save;
//   - a file the program refuses is byte for byte what it was before the open, and so is what lies
//     beside it (a log, a log index): nothing changed, removed or made;
//   - a file the program accepted saves, reopens, and a second open/save cycle leaves the same
//     tables and rows as the first (a difference is data lost or changed by the program); after
//     each save the file passes the engine's integrity_check;
//   - across the first open of an accepted file, a stand's name, rolls and motor stay with its
//     train and stand number, and a pass keeps its key: the keys a stand holds in idpasse (positions
//     1 to its pass count, each once) are saved again at the same positions; and, when only the
//     aimed damage below was done, a key the program kept stays on the per-pass row it stood on,
//     and a stand without passes or keys keeps its copies of the equipment in gaiolas;
//   - when only idpasse was damaged (emptied, or every row spoiled, so that the open rebuilds it),
//     each pass key that was sound before the open (a plain key, the same in e20 and p30 of one row,
//     on no other row) is still on that row and in idpasse, and its title-block row in
//     dados_impressao is still there;
//   - when only the aimed damage was done and a per-pass table no longer lines up with its partner
//     by the pass keys, the file is refused, unchanged and with nothing left beside it.
// Half the cases also take the roads of another program's hand: the sound file open on screen, the
// damaged bytes written over it by another program (in place, or another file put in its place), then
// one edit and the save, or Duplicar: a save said "ok" leaves the file alone holding what the screen
// shows (and a fresh open takes it), a refused one leaves the file and what lies beside it as that
// program left them, and Duplicar's copy holds what the screen shows.
// The damaged file becomes the project by one of three ways, each with the same verdicts: a fresh
// open; the open of the file on screen (a sound project open, and the damaged bytes written into its
// file by another program); the open of the name on screen after another file was put there (mv).
// The open of the file on screen must give what a fresh open of the same bytes gives (the same
// outcome, the same words); refused, the project on screen keeps its connection, its lock and its
// saves; accepted, the file stays locked once the project on screen has let it go. Half the
// accepted projects are then duplicated over an earlier version of the project that has beside it a
// log of a crash in WAL mode, a hot journal, or a stale log index (the copy must be byte for byte
// the project's file with nothing beside it, and open as the same project), or that another program
// is writing (refused saying so, the target and what lies beside it untouched, the project saving).
// A share of the cases gets damage aimed at the order of the rows: a train's stands stored out of
// order or their numbers swapped, a row missing from a per-pass table, a row of a per-pass table
// moved to its end or lost with another doubled (the count kept), stands without a pass count or
// without passes and keys, idpasse emptied or every row of it spoiled. Every file holds a title-block
// row (dados_impressao) for each pass key before it is damaged. A share of the damaged files is left
// in WAL mode, half of them with a committed change in a log beside them.
// It prints the count of each outcome, the reasons a refused file is refused with (what the user is
// told after "Formato de arquivo inválido"), the distinct findings and the seeds of failing cases,
// and exits 0.

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/arquivos_projeto.h"
#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "support/arquivo_projeto.h"
#include "support/fixture_projeto.h"
#include "support/projeto_50_passes.h"
#include "support/projeto_todos_canais.h"

namespace fs = std::filesystem;

namespace {

// ---- Outcomes ----------------------------------------------------------------------------------

// What one case ended in. The first four are normal outcomes; the rest are failures.
enum Desfecho {
  kAceito,            // opened, calculated, saved twice, same tables both times
  kSemDados,          // opened as a file without data
  kRecusadoFormato,   // refused as a file that is not a sound project ("Formato de arquivo inválido")
  kRecusadoErro,      // refused as a file the program could not get at or write
  kQueda,             // the process died (signal, sanitizer report)
  kTravamento,        // ran past the timeout
  kExcecaoCalculo,    // an exception left the calculation
  kExcecaoEstranha,   // something that is not a std::exception left open or save
  kRecusadoAlterado,  // a refused file was changed by the open
  kGravacaoFalhou,    // an accepted project could not be saved
  kReaberturaFalhou,  // a file the program saved itself was refused on the next open
  kCiclosDiferem,     // two open/save cycles left different tables
  kGaiolaTrocada,     // a stand's name, rolls or motor moved to another stand number
  kChavePerdida,      // a pass lost or changed its key across an open
  kPasseMudouDeLinha, // a pass key moved to another per-pass row across an open
  kDesalinhadoAceito, // per-pass tables out of line by their keys were opened
  kCopiasPerdidas,    // a stand without passes lost its copies of the equipment across an open
  kChaveRefeitaPerdida,  // idpasse rebuilt by the open, a pass's sound key or its title block lost
  kRecusadoLadoAlterado,  // beside a refused file, a log or log index was changed, removed or made
  kGravadoSemIntegridade,  // an accepted project was saved into a file that fails integrity_check
  kReaberturaDifere,   // the reopen of the file on screen and a fresh open of the same file disagree
  kTelaPerdeuArquivo,  // across a reopen the project on screen lost its connection, lock or save
  kDuplicarMisturou,   // Duplicar over side files: the copy is not exactly the project copied
  kDuplicarEmUso,      // Duplicar replaced a file another program writes, or touched what lies beside it
  kOutraMaoMisturou,   // the file on screen rewritten by another program: a save said "ok" into a file that
                       // then differs from the screen or that a fresh open refuses
  kOutraMaoRecusaMudou,  // … a refused save changed the file or what lies beside it
  kOutraMaoDuplicar,     // … Duplicar's copy is not what the screen shows
  kLadoLidoSaoRecusado,  // refused for the log or journal beside it, which the engine reads in soundly
  kNumDesfechos
};

const char* const kNomesDesfecho[kNumDesfechos] = {
    "aceito (abre, calcula, grava, reabre, grava igual)",
    "sem dados",
    "recusado: \"Formato de arquivo inválido\"",
    "recusado: \"O projeto não pôde ser aberto\"",
    "FALHA queda do processo / relatório de sanitizer",
    "FALHA travamento (tempo esgotado)",
    "FALHA exceção saiu do cálculo",
    "FALHA exceção fora de std::exception",
    "FALHA arquivo recusado foi alterado",
    "FALHA projeto aceito não grava",
    "FALHA arquivo gravado pelo programa recusado ao reabrir",
    "FALHA dois ciclos abrir/gravar diferem (perda de dados)",
    "FALHA gaiola trocou de número (nome, cilindros ou motor)",
    "FALHA passe perdeu a chave na abertura",
    "FALHA passe mudou de linha nas tabelas por passe",
    "FALHA tabelas por passe desalinhadas pelas chaves foram abertas",
    "FALHA gaiola sem passes perdeu as cópias do equipamento",
    "FALHA idpasse refeita: passe perdeu a chave que carregava ou a folha do desenho",
    "FALHA arquivo recusado: o que está ao lado (log, índice do log) mudou, sumiu ou apareceu",
    "FALHA projeto aceito gravado num arquivo que falha o integrity_check",
    "FALHA reabertura do arquivo na tela e abertura nova do mesmo arquivo diferem",
    "FALHA reabertura: o projeto na tela perdeu a conexão, o bloqueio ou a gravação",
    "FALHA Duplicar sobre arquivos ao lado: a cópia não é o projeto copiado",
    "FALHA Duplicar substituiu um arquivo em uso ou mexeu no que está ao lado",
    "FALHA outro programa reescreveu o arquivo na tela: gravação \"ok\" num arquivo que difere da tela ou que a abertura recusa",
    "FALHA outro programa reescreveu o arquivo na tela: gravação recusada mudou o arquivo ou o que está ao lado",
    "FALHA outro programa reescreveu o arquivo na tela: a cópia do Duplicar não é o que a tela mostra",
    "FALHA recusado pelo log ou diário ao lado, que o banco de dados lê com o arquivo sem defeito",
};

bool e_falha(int d) { return d >= kQueda; }

// ---- Random values -----------------------------------------------------------------------------

using Rng = std::mt19937_64;

int sorteia(Rng& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

const TipoCanal kTiposCanal[] = {
    TipoCanal::Oval,          TipoCanal::OvalSueco,      TipoCanal::OvalCaixaHV,
    TipoCanal::OvalRaioDuplo, TipoCanal::OvalHorizontal, TipoCanal::DiamanteTorce,
    TipoCanal::DiamanteHorizontal, TipoCanal::CaixaHV,   TipoCanal::CaixaH,
    TipoCanal::MesaLisaHV,    TipoCanal::MesaLisaH,      TipoCanal::Redondo,
    TipoCanal::RedondoTorce,  TipoCanal::Retangulo,      TipoCanal::RetanguloHorizontal,
    TipoCanal::QuadradoAutoCentrante, TipoCanal::PasseCanteador, TipoCanal::Dogbone,
    TipoCanal::Slit,          TipoCanal::Quadrado,
};

std::string nome_canal_sorteado(Rng& rng) {
  const TipoCanal t = kTiposCanal[sorteia(rng, std::size(kTiposCanal))];
  const char* codigo = codigo_tipo_canal(t);
  if (*codigo && chance(rng, 0.3)) return codigo;
  return nome_tipo_canal(t, 0);
}

// A value for a cell: bound as Null, integer, real or text.
struct ValorCelula {
  enum Tipo { Nulo, Inteiro, Real, Texto } tipo = Nulo;
  std::int64_t i = 0;
  double r = 0;
  std::string t;

  std::string descreve() const {
    switch (tipo) {
      case Nulo: return "NULL";
      case Inteiro: return std::to_string(i);
      case Real: {
        char b[40];
        std::snprintf(b, sizeof b, "%.17g", r);
        return b;
      }
      case Texto: {
        std::string s = "'";
        for (unsigned char c : t.substr(0, 40)) {
          if (c >= 0x20 && c < 0x7f && c != '\\') s += static_cast<char>(c);
          else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            s += b;
          }
        }
        if (t.size() > 40) s += "...(" + std::to_string(t.size()) + ")";
        return s + "'";
      }
    }
    return "";
  }
};

ValorCelula valor_sorteado(Rng& rng) {
  ValorCelula v;
  auto inteiro = [&](std::int64_t i) { v.tipo = ValorCelula::Inteiro, v.i = i; };
  auto real = [&](double r) { v.tipo = ValorCelula::Real, v.r = r; };
  auto texto = [&](std::string t) { v.tipo = ValorCelula::Texto, v.t = std::move(t); };
  switch (sorteia(rng, 24)) {
    case 0: break;  // Null
    case 1: inteiro(0); break;
    case 2: texto("0"); break;
    case 3: inteiro(-1 - sorteia(rng, 100)); break;
    case 4: texto("-" + std::to_string(1 + sorteia(rng, 500)) + ",5"); break;
    case 5: real(1e308); break;
    case 6: texto(chance(rng, 0.5) ? "1e308" : "-1E308"); break;
    case 7: real(chance(rng, 0.5) ? 1e10 : -1e10); break;
    case 8: texto("10000000000"); break;
    case 9: inteiro(chance(rng, 0.5) ? 32768 : 2147483648LL); break;
    case 10: texto("1,5"); break;
    case 11: texto("1.5"); break;
    case 12: texto(""); break;
    case 13: texto(std::string(200 + sorteia(rng, 2000), 'x')); break;
    case 14: texto("\xff\xfe\xc3(\x80 \xe9t\xe9"); break;
    case 15: texto("'; drop table geral; --"); break;
    case 16: texto(nome_canal_sorteado(rng)); break;
    case 17: texto(chance(rng, 0.5) ? "Sim" : "Não"); break;
    case 18: texto(chance(rng, 0.5) ? "NaN" : "inf"); break;
    case 19: real(std::uniform_real_distribution<double>(-1e4, 1e4)(rng)); break;
    case 20: inteiro(sorteia(rng, 60)); break;
    case 21: texto(" " + std::to_string(sorteia(rng, 2000)) + " "); break;
    case 22: real(1e-300); break;
    default: texto("1.234,5"); break;
  }
  return v;
}

// ---- The file --------------------------------------------------------------------------------

std::string le_arquivo(const std::string& caminho) { return conteudo_arquivo(caminho); }

void escreve_bytes(const std::string& caminho, const std::string& bytes) {
  std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Tables, rows (in rowid order) and values of a file, one line per row, for comparing two saves.
// Row ids are left out: rows written again in the same order are the same data.
std::vector<std::string> conteudo_tabelas(const std::string& caminho, std::string& erro) {
  std::vector<std::string> linhas;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    erro = db ? sqlite3_errmsg(db) : "sqlite3_open_v2";
    sqlite3_close(db);
    return linhas;
  }
  std::vector<std::string> tabelas;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "select type, name, sql from sqlite_master order by name", -1, &st, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      auto col = [&](int c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
      };
      linhas.push_back("esquema " + col(0) + " " + col(1) + ": " + col(2));
      if (col(0) == "table" && col(1).rfind("sqlite_", 0) != 0) tabelas.push_back(col(1));
    }
  } else {
    erro = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  for (const std::string& t : tabelas) {
    const std::string sql = "select * from \"" + t + "\" order by rowid";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      erro = t + ": " + sqlite3_errmsg(db);
      continue;
    }
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::string l = t + " linha " + std::to_string(++n) + ":";
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        l += " ";
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_NULL: l += "NULL"; break;
          case SQLITE_INTEGER: l.append("i").append(std::to_string(sqlite3_column_int64(st, c))); break;
          case SQLITE_FLOAT: {
            char b[40];
            std::snprintf(b, sizeof b, "r%.17g", sqlite3_column_double(st, c));
            l += b;
            break;
          }
          default: {
            const unsigned char* x = sqlite3_column_text(st, c);
            l.append("'").append(x ? reinterpret_cast<const char*>(x) : "").append("'");
          }
        }
      }
      linhas.push_back(l);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return linhas;
}

// The count of rows that differ and the first difference, from the first character that differs.
std::string primeira_diferenca(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t diferentes = 0, primeira = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) ++diferentes, primeira = std::min(primeira, i);
  const std::string x = primeira < a.size() ? a[primeira] : "(fim)";
  const std::string y = primeira < b.size() ? b[primeira] : "(fim)";
  std::size_t c = 0;
  while (c < x.size() && c < y.size() && x[c] == y[c]) ++c;
  const std::size_t dois_pontos = x.find(':');
  const std::string linha = dois_pontos == std::string::npos ? "" : x.substr(0, dois_pontos);
  const std::size_t de = c > 40 ? c - 40 : 0;
  return std::to_string(diferentes) + " linhas diferem; a primeira, " + linha + ": 1º ciclo ..." +
         x.substr(de, 120) + " | 2º ciclo ..." + y.substr(de, 120);
}

// ---- What a stand and its keys are in a file -----------------------------------------------------

// A cell as SQLite holds it: its type and its text.
struct CelulaArquivo {
  int tipo = SQLITE_NULL;
  std::string texto;
  bool operator==(const CelulaArquivo&) const = default;
};

// The rows of a query, cell by cell; false when the query cannot run (a table or column missing).
bool consulta(const std::string& caminho, const std::string& sql, std::vector<std::vector<CelulaArquivo>>& linhas) {
  linhas.clear();
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
  int rc = SQLITE_DONE;
  while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<CelulaArquivo> l;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      CelulaArquivo x;
      x.tipo = sqlite3_column_type(st, c);
      const unsigned char* t = sqlite3_column_text(st, c);
      if (t) x.texto = reinterpret_cast<const char*>(t);
      l.push_back(std::move(x));
    }
    linhas.push_back(std::move(l));
  }
  ok = ok && rc == SQLITE_DONE;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

const char* const kCamposGaiola[] = {"nome_da_gaiola", "diametro_max_cilindros", "diametro_min_cilindros",
                                     "largura_mesa_cilindros", "motor_de_acionamento"};

using NumeroGaiola = std::pair<std::int64_t, std::int64_t>;  // train, stand

// A whole number as SQLite stores it in an integer cell.
bool inteiro_da_celula(const CelulaArquivo& c, std::int64_t& n) {
  if (c.tipo != SQLITE_INTEGER) return false;
  n = std::strtoll(c.texto.c_str(), nullptr, 10);
  return true;
}

// A plain pass count: digits only, no leading zero.
bool contagem_simples(const CelulaArquivo& c, std::int64_t& n) {
  if (c.tipo == SQLITE_INTEGER) return inteiro_da_celula(c, n);
  if (c.tipo != SQLITE_TEXT || c.texto.empty() || c.texto.size() > 2 || (c.texto.size() > 1 && c.texto[0] == '0') ||
      !std::all_of(c.texto.begin(), c.texto.end(), [](char x) { return x >= '0' && x <= '9'; }))
    return false;
  n = std::strtoll(c.texto.c_str(), nullptr, 10);
  return true;
}

// The stands of a file by their train and stand numbers, with their name, rolls, motor and pass
// count; a number pair given twice is left out.
struct Gaiolas {
  std::map<NumeroGaiola, std::vector<CelulaArquivo>> campos;  // kCamposGaiola, then numero_passes
  bool lida = false;
};

Gaiolas gaiolas_do_arquivo(const std::string& caminho) {
  Gaiolas g;
  std::vector<std::vector<CelulaArquivo>> linhas;
  std::string sql = "select numero_do_trem, numero_da_gaiola";
  for (const char* c : kCamposGaiola) sql += std::string(", \"") + c + "\"";
  sql += ", numero_passes from gaiolas order by rowid";
  if (!consulta(caminho, sql, linhas)) return g;
  g.lida = true;
  std::map<NumeroGaiola, int> vezes;
  for (const auto& l : linhas) {
    NumeroGaiola n;
    if (!inteiro_da_celula(l[0], n.first) || !inteiro_da_celula(l[1], n.second)) continue;
    if (vezes[n]++ == 0) g.campos[n] = std::vector<CelulaArquivo>(l.begin() + 2, l.end());
    else g.campos.erase(n);
  }
  return g;
}

// The keys of the stands in idpasse, by train and stand, in numeropasse order; only stands whose rows
// are positions 1..n (each once) with plain keys (digits, at least three, no leading zero).
std::map<NumeroGaiola, std::vector<std::string>> chaves_do_arquivo(const std::string& caminho, bool& lida) {
  std::map<NumeroGaiola, std::vector<std::string>> r;
  std::vector<std::vector<CelulaArquivo>> linhas;
  lida = consulta(caminho, "select numerotrem, numerogaiola, numeropasse, IDpasse from idpasse order by rowid",
                  linhas);
  std::map<NumeroGaiola, std::map<std::int64_t, std::string>> por_posicao;
  std::set<NumeroGaiola> ruins;
  for (const auto& l : linhas) {
    NumeroGaiola n;
    std::int64_t k = 0;
    const CelulaArquivo& chave = l[3];
    const bool simples = chave.tipo == SQLITE_TEXT && chave.texto.size() >= 3 && chave.texto.size() <= 6 &&
                         chave.texto[0] != '0' &&
                         std::all_of(chave.texto.begin(), chave.texto.end(), [](char x) { return x >= '0' && x <= '9'; });
    if (!inteiro_da_celula(l[0], n.first) || !inteiro_da_celula(l[1], n.second)) continue;
    if (!inteiro_da_celula(l[2], k) || !simples || !por_posicao[n].emplace(k, chave.texto).second) ruins.insert(n);
  }
  for (auto& [n, posicoes] : por_posicao) {
    if (ruins.count(n)) continue;
    std::vector<std::string> chaves;
    for (const auto& [k, chave] : posicoes) {
      if (k != static_cast<std::int64_t>(chaves.size()) + 1) break;
      chaves.push_back(chave);
    }
    if (chaves.size() == posicoes.size()) r[n] = std::move(chaves);
  }
  return r;
}

// Across the first open of an accepted file: each stand's name, rolls and motor (when stored as text)
// are those its numbers had before; each stand that held plain keys for its passes 1..n,
// with a plain pass count n, holds them again. "" when all is well.
std::string confere_gaiolas_e_chaves(const Gaiolas& antes, const std::map<NumeroGaiola, std::vector<std::string>>& chaves,
                                     const std::string& depois_caminho, bool& gaiola_trocada) {
  const auto nome = [](const NumeroGaiola& n) {
    return "trem " + std::to_string(n.first) + " gaiola " + std::to_string(n.second);
  };
  const Gaiolas depois = gaiolas_do_arquivo(depois_caminho);
  gaiola_trocada = true;
  if (!antes.lida || !depois.lida) return "";
  for (const auto& [n, campos] : antes.campos) {
    const auto d = depois.campos.find(n);
    if (d == depois.campos.end()) return nome(n) + " sumiu";
    for (std::size_t c = 0; c < std::size(kCamposGaiola); ++c) {
      const CelulaArquivo& a = campos[c];
      // A Null cell leaves the cleared value (""), a number is written as text: only texts are compared.
      if (a.tipo != SQLITE_TEXT) continue;
      if (!(d->second[c] == a))
        return nome(n) + " " + kCamposGaiola[c] + ": '" + a.texto + "' antes, '" + d->second[c].texto + "' depois";
    }
  }
  gaiola_trocada = false;
  bool lida = false;
  const auto chaves_depois = chaves_do_arquivo(depois_caminho, lida);
  for (const auto& [n, lista] : chaves) {
    const auto g = antes.campos.find(n);
    std::int64_t passes = 0;
    if (g == antes.campos.end() || !contagem_simples(g->second.back(), passes)) continue;
    const auto d = depois.campos.find(n);
    std::int64_t passes_depois = 0;
    if (d == depois.campos.end() || !contagem_simples(d->second.back(), passes_depois) || passes_depois != passes)
      continue;
    const auto c = chaves_depois.find(n);
    for (std::int64_t k = 1; k <= passes && k <= static_cast<std::int64_t>(lista.size()); ++k) {
      const std::string agora = c == chaves_depois.end() || static_cast<std::int64_t>(c->second.size()) < k
                                    ? "(nenhuma)"
                                    : c->second[static_cast<std::size_t>(k - 1)];
      if (agora != lista[static_cast<std::size_t>(k - 1)])
        return nome(n) + " passe " + std::to_string(k) + ": chave " + lista[static_cast<std::size_t>(k - 1)] +
               " antes, " + agora + " depois";
    }
  }
  return "";
}

// The pass key (column e20) of each row of an equipment table, in stored order ("" for a row
// without a plain key: digits, at least three, no leading zero).
std::vector<std::string> chaves_das_linhas(const std::string& caminho, const std::string& tabela) {
  std::vector<std::vector<CelulaArquivo>> linhas;
  std::vector<std::string> r;
  if (!consulta(caminho, "select e20 from " + tabela + " order by rowid", linhas)) return r;
  for (const auto& l : linhas) {
    const CelulaArquivo& c = l[0];
    const bool simples = c.tipo == SQLITE_TEXT && c.texto.size() >= 3 && c.texto.size() <= 6 && c.texto[0] != '0' &&
                         std::all_of(c.texto.begin(), c.texto.end(), [](char x) { return x >= '0' && x <= '9'; });
    r.push_back(simples ? c.texto : "");
  }
  return r;
}

// A key that stood on row r before and is still in the table must still be on row r.
std::string confere_linhas_das_chaves(const std::vector<std::string>& antes, const std::vector<std::string>& depois,
                                      const char* tabela) {
  std::map<std::string, std::size_t> onde;
  for (std::size_t r = 0; r < depois.size(); ++r)
    if (!depois[r].empty()) onde.emplace(depois[r], r);
  for (std::size_t r = 0; r < antes.size(); ++r) {
    if (antes[r].empty()) continue;
    const auto d = onde.find(antes[r]);
    if (d != onde.end() && d->second != r)
      return std::string(tabela) + ": a chave " + antes[r] + " estava na linha " + std::to_string(r + 1) +
             " e ficou na linha " + std::to_string(d->second + 1);
  }
  return "";
}

// A stand's copies of its first pass's equipment in gaiolas.
const char* const kCopiasEquipamento[] = {"numero_de_veios",    "material_cilindros", "diametro_pescoco_cilindros",
                                          "tipo_de_mancal",     "torque_vazio_gaiola", "fator_de_torque",
                                          "tempo_passe_seguinte"};

// A pass count that gives a stand no pass: Null, or a text whose leading number is not above 0.
bool sem_passes(const CelulaArquivo& c) {
  if (c.tipo == SQLITE_NULL) return true;
  const char* t = c.texto.c_str();
  while (*t == ' ') ++t;
  char* fim = nullptr;
  const double n = std::strtod(t, &fim);
  return fim == t || !(n > 0);
}

// The copies of the equipment of each stand by its numbers (a pair given twice left out); with
// `so_sem_passes`, only the stands without passes and without a row in idpasse.
std::map<NumeroGaiola, std::vector<CelulaArquivo>> copias_do_equipamento(const std::string& caminho,
                                                                        bool so_sem_passes) {
  std::map<NumeroGaiola, std::vector<CelulaArquivo>> r;
  std::string sql = "select numero_do_trem, numero_da_gaiola, numero_passes, (select count(*) from idpasse where "
                    "numerotrem = gaiolas.numero_do_trem and numerogaiola = gaiolas.numero_da_gaiola)";
  for (const char* c : kCopiasEquipamento) sql += std::string(", \"") + c + "\"";
  sql += " from gaiolas order by rowid";
  std::vector<std::vector<CelulaArquivo>> linhas;
  if (!consulta(caminho, sql, linhas)) return r;
  std::set<NumeroGaiola> repetidas;
  for (const auto& l : linhas) {
    NumeroGaiola n;
    if (!inteiro_da_celula(l[0], n.first) || !inteiro_da_celula(l[1], n.second)) continue;
    if (!r.emplace(n, std::vector<CelulaArquivo>(l.begin() + 4, l.end())).second) repetidas.insert(n);
    if (so_sem_passes && !(sem_passes(l[2]) && l[3].texto == "0")) repetidas.insert(n);
  }
  for (const NumeroGaiola& n : repetidas) r.erase(n);
  return r;
}

// Each stand without passes holds the copies of the equipment it held before the open.
std::string confere_copias(const std::map<NumeroGaiola, std::vector<CelulaArquivo>>& antes,
                           const std::string& depois_caminho) {
  const auto depois = copias_do_equipamento(depois_caminho, false);
  for (const auto& [n, copias] : antes) {
    const auto d = depois.find(n);
    if (d == depois.end()) continue;  // the stand is gone: told by the stand check
    for (std::size_t c = 0; c < copias.size(); ++c)
      if (!(d->second[c] == copias[c]))
        return "trem " + std::to_string(n.first) + " gaiola " + std::to_string(n.second) + " " +
               kCopiasEquipamento[c] + ": '" + copias[c].texto + "' antes, '" + d->second[c].texto + "' depois";
  }
  return "";
}

// Nothing beside a file: no log, no log index, no journal.
bool nada_ao_lado(const std::string& caminho) {
  for (const char* sufixo : {"-wal", "-shm", "-journal"})
    if (fs::exists(caminho + sufixo)) return false;
  return true;
}

// What lies beside a file (log, log index, journal), by suffix, with its bytes.
std::map<std::string, std::string> ao_lado(const std::string& caminho) {
  std::map<std::string, std::string> r;
  for (const char* sufixo : {"-wal", "-shm", "-journal"})
    if (fs::exists(caminho + sufixo)) r[sufixo] = le_arquivo(caminho + sufixo);
  return r;
}

// The engine's full check of a file ("ok" when sound). Run on a connection that may write: the engine
// reads a table's CHECK rules only on such a one.
std::string integridade(const std::string& caminho) {
  sqlite3* db = nullptr;
  std::string r;
  if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "pragma integrity_check(5)", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(st, 0))
          r += (r.empty() ? "" : "; ") + std::string(reinterpret_cast<const char*>(t));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return r.empty() ? "não foi possível verificar" : r;
}

// Leaves the file in WAL mode, as another program or an older version leaves it; with `com_log`, a
// committed change stays in the log beside it. Says what was done.
std::string deixa_em_modo_wal(const std::string& caminho, bool com_log) {
  sqlite3* db = nullptr;
  std::string modo;
  if (sqlite3_open(caminho.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "pragma journal_mode = wal", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
      modo = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (modo == "wal" && com_log) {
      sqlite3_exec(db, "pragma user_version = 7", nullptr, nullptr, nullptr);
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
  }
  sqlite3_close(db);
  if (modo != "wal") return "modo WAL recusado (" + modo + ")";
  return com_log && fs::exists(caminho + "-wal") ? "modo WAL, com log" : "modo WAL, sem log";
}

// ---- Damage by SQL on the saved file -----------------------------------------------------------

struct Tabela {
  std::string nome;
  std::vector<std::string> colunas;
  std::vector<std::int64_t> rowids;
};

class Banco {
 public:
  explicit Banco(const std::string& caminho) { sqlite3_open(caminho.c_str(), &db_); }
  ~Banco() { sqlite3_close(db_); }
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;
  sqlite3* db() const { return db_; }

  // Runs a statement with one optional bound value; false (and the reason) when it fails.
  bool executa(const std::string& sql, const ValorCelula* v, std::string& erro) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      erro = sqlite3_errmsg(db_);
      return false;
    }
    if (v) {
      switch (v->tipo) {
        case ValorCelula::Nulo: sqlite3_bind_null(st, 1); break;
        case ValorCelula::Inteiro: sqlite3_bind_int64(st, 1, v->i); break;
        case ValorCelula::Real: sqlite3_bind_double(st, 1, v->r); break;
        case ValorCelula::Texto:
          sqlite3_bind_text(st, 1, v->t.data(), static_cast<int>(v->t.size()), SQLITE_TRANSIENT);
          break;
      }
    }
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
      erro = sqlite3_errmsg(db_);
      return false;
    }
    return true;
  }

  std::vector<Tabela> tabelas() {
    std::vector<Tabela> r;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "select name from sqlite_master where type='table' order by name", -1, &st,
                           nullptr) != SQLITE_OK)
      return r;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* n = sqlite3_column_text(st, 0);
      if (n && std::string(reinterpret_cast<const char*>(n)).rfind("sqlite_", 0) != 0)
        r.push_back({reinterpret_cast<const char*>(n), {}, {}});
    }
    sqlite3_finalize(st);
    for (Tabela& t : r) {
      if (sqlite3_prepare_v2(db_, ("pragma table_info(\"" + t.nome + "\")").c_str(), -1, &st, nullptr) ==
          SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
          t.colunas.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
      }
      if (sqlite3_prepare_v2(db_, ("select rowid from \"" + t.nome + "\" order by rowid").c_str(), -1, &st,
                             nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) t.rowids.push_back(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
      }
    }
    return r;
  }

 private:
  sqlite3* db_ = nullptr;
};

bool e_contagem(const std::string& coluna) {
  for (const char* c : {"numero_de_passes", "numero_de_passes_an", "numero_de_trens", "quantidade_de_motores",
                        "quantidade_de_produtos", "numeroblocos", "numero_do_trem", "numero_de_gaiolas",
                        "numero_da_gaiola", "numero_de_veios", "numero_passes", "numero_primeiro_passe",
                        "numerotrem", "numerogaiola", "numeropasse", "ngaiolas", "numero_despontes"})
    if (coluna == c) return true;
  return false;
}

// The file written again in UTF-16, with the same tables and rows.
bool converte_utf16(const std::string& caminho, std::string& erro) {
  const std::string novo = caminho + ".u16";
  fs::remove(novo);
  {
    Banco velho(caminho);
    Banco b(novo);
    if (!b.executa("pragma encoding = 'UTF-16le'", nullptr, erro)) return false;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(velho.db(), "select name, sql from sqlite_master where type='table' order by rowid", -1, &st,
                       nullptr);
    std::vector<std::pair<std::string, std::string>> tabelas;
    while (st && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* n = sqlite3_column_text(st, 0);
      const unsigned char* s = sqlite3_column_text(st, 1);
      if (n && s && std::string(reinterpret_cast<const char*>(n)).rfind("sqlite_", 0) != 0)
        tabelas.push_back({reinterpret_cast<const char*>(n), reinterpret_cast<const char*>(s)});
    }
    sqlite3_finalize(st);
    b.executa("begin", nullptr, erro);
    for (const auto& [nome, criacao] : tabelas) {
      if (!b.executa(criacao, nullptr, erro)) return false;
      if (sqlite3_prepare_v2(velho.db(), ("select * from \"" + nome + "\" order by rowid").c_str(), -1, &st,
                             nullptr) != SQLITE_OK)
        continue;
      const int n = sqlite3_column_count(st);
      std::string sql = "insert into \"" + nome + "\" values (";
      for (int c = 0; c < n; ++c) sql += c ? ",?" : "?";
      sql += ")";
      sqlite3_stmt* ins = nullptr;
      if (sqlite3_prepare_v2(b.db(), sql.c_str(), -1, &ins, nullptr) != SQLITE_OK) {
        erro = sqlite3_errmsg(b.db());
        sqlite3_finalize(st);
        return false;
      }
      while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) sqlite3_bind_value(ins, c + 1, sqlite3_column_value(st, c));
        sqlite3_step(ins);
        sqlite3_reset(ins);
      }
      sqlite3_finalize(ins);
      sqlite3_finalize(st);
    }
    b.executa("commit", nullptr, erro);
  }
  fs::rename(novo, caminho);
  return true;
}

// Collation registered only on the connection that damages the file, so the program does not know it.
int colacao_desconhecida(void*, int n1, const void* a, int n2, const void* b) {
  const int c = std::memcmp(a, b, static_cast<std::size_t>(std::min(n1, n2)));
  return c != 0 ? c : n1 - n2;
}

// One random change to the file by SQL; a line saying what was done (and whether it failed).
std::string dano_sql(Banco& b, Rng& rng) {
  std::vector<Tabela> tabelas = b.tabelas();
  if (tabelas.empty()) return "sem tabelas";
  std::string erro;
  auto resultado = [&](const std::string& o_que, bool ok) { return o_que + (ok ? "" : "  [falhou: " + erro + "]"); };

  // Tables with rows; counts and project tables weigh more than the others.
  std::vector<const Tabela*> com_linhas;
  for (const Tabela& t : tabelas)
    if (!t.rowids.empty()) com_linhas.push_back(&t);
  const int tipo = sorteia(rng, 100);

  if (tipo < 65 && !com_linhas.empty()) {
    // A cell: a count column a third of the time, the groove type of a pass a tenth of the time.
    const Tabela* t = com_linhas[sorteia(rng, static_cast<int>(com_linhas.size()))];
    std::string coluna;
    ValorCelula v = valor_sorteado(rng);
    if (tipo < 8) {
      for (const Tabela& x : tabelas)
        if (x.nome == "passe" && !x.rowids.empty()) t = &x;
      coluna = t->nome == "passe" ? "p1" : t->colunas[sorteia(rng, static_cast<int>(t->colunas.size()))];
      v = ValorCelula{};
      v.tipo = ValorCelula::Texto;
      v.t = nome_canal_sorteado(rng);
    } else if (tipo < 30) {
      std::vector<std::pair<const Tabela*, std::string>> contagens;
      for (const Tabela& x : tabelas)
        if (!x.rowids.empty())
          for (const std::string& c : x.colunas)
            if (e_contagem(c)) contagens.push_back({&x, c});
      if (!contagens.empty()) {
        const auto& [tx, cx] = contagens[sorteia(rng, static_cast<int>(contagens.size()))];
        t = tx;
        coluna = cx;
        if (chance(rng, 0.5)) {
          static const std::int64_t kContagens[] = {0, -1, 1, 2, 49, 50, 51, 99, 32767, 32768, -32769, 10000000000LL};
          v = ValorCelula{};
          v.tipo = ValorCelula::Inteiro;
          v.i = kContagens[sorteia(rng, std::size(kContagens))];
        }
      }
    }
    if (coluna.empty()) coluna = t->colunas[sorteia(rng, static_cast<int>(t->colunas.size()))];
    const std::int64_t rowid = t->rowids[sorteia(rng, static_cast<int>(t->rowids.size()))];
    const std::string linha = std::to_string(rowid);
    const bool ok =
        b.executa("update \"" + t->nome + "\" set \"" + coluna + "\" = ?1 where rowid = " + linha, &v, erro);
    return resultado(t->nome + "." + coluna + " (rowid " + linha + ") = " + v.descreve(), ok);
  }
  if (tipo < 85 && !com_linhas.empty()) {
    const Tabela* t = com_linhas[sorteia(rng, static_cast<int>(com_linhas.size()))];
    const std::string linha = std::to_string(t->rowids[sorteia(rng, static_cast<int>(t->rowids.size()))]);
    const std::string alvo = "\"" + t->nome + "\"";
    switch (sorteia(rng, 4)) {
      case 0:
        return resultado("apaga " + t->nome + " rowid " + linha,
                         b.executa("delete from " + alvo + " where rowid = " + linha, nullptr, erro));
      case 1:
        return resultado("duplica " + t->nome + " rowid " + linha + " no fim",
                         b.executa("insert into " + alvo + " select * from " + alvo + " where rowid = " + linha,
                                   nullptr, erro));
      case 2:
        return resultado(
            "move " + t->nome + " rowid " + linha + " para o fim",
            b.executa("insert into " + alvo + " select * from " + alvo + " where rowid = " + linha, nullptr, erro) &&
                b.executa("delete from " + alvo + " where rowid = " + linha, nullptr, erro));
      default:
        return resultado("apaga todas as linhas de " + t->nome, b.executa("delete from " + alvo, nullptr, erro));
    }
  }
  // The schema.
  const Tabela& t = tabelas[sorteia(rng, static_cast<int>(tabelas.size()))];
  const std::string alvo = "\"" + t.nome + "\"";
  const std::string coluna = t.colunas.empty() ? "x" : t.colunas[sorteia(rng, static_cast<int>(t.colunas.size()))];
  switch (sorteia(rng, 8)) {
    case 0: return resultado("apaga a tabela " + t.nome, b.executa("drop table " + alvo, nullptr, erro));
    case 1:
      return resultado("apaga a coluna " + t.nome + "." + coluna,
                       b.executa("alter table " + alvo + " drop column \"" + coluna + "\"", nullptr, erro));
    case 2:
      return resultado("renomeia a coluna " + t.nome + "." + coluna,
                       b.executa("alter table " + alvo + " rename column \"" + coluna + "\" to \"" + coluna + "_x\"",
                                 nullptr, erro));
    case 3:
      return resultado("acrescenta uma coluna a " + t.nome,
                       b.executa("alter table " + alvo + " add column extra blob", nullptr, erro));
    case 4:
      return resultado("gatilho em " + t.nome,
                       b.executa("create trigger g_" + std::to_string(sorteia(rng, 1000)) + " after update on " +
                                     alvo + " begin delete from " + alvo + "; end",
                                 nullptr, erro));
    case 5:
      return resultado("visão sobre " + t.nome,
                       b.executa("create view v_" + std::to_string(sorteia(rng, 1000)) + " as select * from " + alvo,
                                 nullptr, erro));
    case 6:
      sqlite3_create_collation(b.db(), "pt_BR_ci", SQLITE_UTF8, nullptr, colacao_desconhecida);
      return resultado("índice de colação desconhecida em " + t.nome + "." + coluna,
                       b.executa("create index i_" + std::to_string(sorteia(rng, 1000)) + " on " + alvo + "(\"" +
                                     coluna + "\" collate pt_BR_ci)",
                                 nullptr, erro));
    default:
      return resultado("tabela " + t.nome + " refeita sem tipos de coluna",
                       b.executa("create table tmp_x as select * from " + alvo, nullptr, erro) &&
                           b.executa("drop table " + alvo, nullptr, erro) &&
                           b.executa("alter table tmp_x rename to " + alvo, nullptr, erro));
  }
}

// One change aimed at the order of the rows: the stands of a train stored out of order or their
// numbers swapped, a row missing from a per-pass table, stands without a pass count, idpasse emptied
// or every row of it spoiled. `em_idpasse` tells whether the change was to idpasse alone.
std::string dano_dirigido(Banco& b, Rng& rng, bool& em_idpasse) {
  std::string erro;
  auto resultado = [&](const std::string& o_que, bool ok) { return o_que + (ok ? "" : "  [falhou: " + erro + "]"); };
  const std::string trem = std::to_string(1 + sorteia(rng, 3));
  em_idpasse = false;
  switch (sorteia(rng, 8)) {
    case 0: {
      // The train's first stored stand row moves to the end: stored 2, 3, ..., 1.
      const std::string primeira =
          "(select min(rowid) from gaiolas where numero_do_trem = " + trem + ")";
      std::int64_t rowid = -1;
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(b.db(), ("select " + primeira).c_str(), -1, &st, nullptr) == SQLITE_OK &&
          sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
        rowid = sqlite3_column_int64(st, 0);
      sqlite3_finalize(st);
      if (rowid < 0) return "trem " + trem + " sem gaiolas para mover";
      const std::string r = std::to_string(rowid);
      return resultado("primeira gaiola do trem " + trem + " guardada por último",
                       b.executa("insert into gaiolas select * from gaiolas where rowid = " + r, nullptr, erro) &&
                           b.executa("delete from gaiolas where rowid = " + r, nullptr, erro));
    }
    case 1: {
      const std::string x = std::to_string(1 + sorteia(rng, 3));
      const std::string y = std::to_string(1 + sorteia(rng, 6));
      return resultado("gaiolas " + x + " e " + y + " do trem " + trem + " trocam de número",
                       b.executa("update gaiolas set numero_da_gaiola = case numero_da_gaiola when " + x + " then " +
                                     y + " else " + x + " end where numero_do_trem = " + trem +
                                     " and numero_da_gaiola in (" + x + ", " + y + ")",
                                 nullptr, erro));
    }
    case 2: {
      static const char* const kTabelas[] = {"Equip", "Equip1", "passe", "passe1"};
      const std::string tabela = kTabelas[sorteia(rng, 4)];
      const int onde = sorteia(rng, 3);
      const std::string linha = onde == 0   ? "(select min(rowid) from " + tabela + ")"
                                : onde == 1 ? "(select max(rowid) from " + tabela + ")"
                                            : "(select min(rowid) + " + std::to_string(1 + sorteia(rng, 40)) +
                                                  " from " + tabela + ")";
      return resultado("apaga a linha " + std::string(onde == 0 ? "primeira" : onde == 1 ? "última" : "do meio") +
                           " de " + tabela,
                       b.executa("delete from " + tabela + " where rowid = " + linha, nullptr, erro));
    }
    case 3:
    case 4: {
      static const char* const kContagens[] = {"'0'", "''", "null", "'nenhum'", "' '", "0"};
      const std::string contagem = kContagens[sorteia(rng, std::size(kContagens))];
      const bool todas = chance(rng, 0.5);
      const std::string onde =
          todas ? "" : " where rowid = (select rowid from gaiolas order by random() limit 1)";
      return resultado(std::string(todas ? "toda gaiola" : "uma gaiola") + " com numero_passes = " + contagem,
                       b.executa("update gaiolas set numero_passes = " + contagem + onde, nullptr, erro));
    }
    case 5: {
      // A stand saved without passes: no pass count and no keys.
      const std::string gaiola = "(select rowid from gaiolas order by random() limit 1)";
      std::int64_t rowid = -1;
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(b.db(), ("select " + gaiola).c_str(), -1, &st, nullptr) == SQLITE_OK &&
          sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
        rowid = sqlite3_column_int64(st, 0);
      sqlite3_finalize(st);
      if (rowid < 0) return "nenhuma gaiola para deixar sem passes";
      const std::string r = std::to_string(rowid);
      return resultado("gaiola rowid " + r + " sem passes nem chaves",
                       b.executa("delete from idpasse where exists (select 1 from gaiolas g where g.rowid = " + r +
                                     " and g.numero_do_trem = idpasse.numerotrem and "
                                     "g.numero_da_gaiola = idpasse.numerogaiola)",
                                 nullptr, erro) &&
                           b.executa("update gaiolas set numero_passes = '0' where rowid = " + r, nullptr, erro));
    }
    case 6: {
      // Every row names no stand of the mill, or holds no key: none is usable.
      static const char* const kEstragos[] = {
          "numerotrem = (select max(numero_do_trem) from trens) + 1", "numerotrem = 0", "numerotrem = null",
          "numerogaiola = 0", "numerogaiola = 99", "IDpasse = '0'", "IDpasse = null", "IDpasse = ''",
          "IDpasse = ' '"};
      const std::string estrago = kEstragos[sorteia(rng, std::size(kEstragos))];
      em_idpasse = true;
      return resultado("idpasse com " + estrago, b.executa("update idpasse set " + estrago, nullptr, erro));
    }
    default:
      em_idpasse = true;
      return resultado("idpasse esvaziada", b.executa("delete from idpasse", nullptr, erro));
  }
}

// The pass key (column e20 of an equipment table, p30 of a groove table) of each row of a table in
// stored order ("" for a row without a plain key), with the rows' ids.
std::vector<std::string> chaves_da_coluna(Banco& b, const std::string& tabela, const char* coluna,
                                          std::vector<std::int64_t>* rowids = nullptr) {
  std::vector<std::string> r;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(b.db(), ("select rowid, " + std::string(coluna) + " from " + tabela + " order by rowid").c_str(),
                         -1, &st, nullptr) != SQLITE_OK)
    return r;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 1);
    const std::string c = t ? reinterpret_cast<const char*>(t) : "";
    const bool simples = sqlite3_column_type(st, 1) == SQLITE_TEXT && c.size() >= 3 && c.size() <= 6 && c[0] != '0' &&
                         std::all_of(c.begin(), c.end(), [](char x) { return x >= '0' && x <= '9'; });
    r.push_back(simples ? c : "");
    if (rowids) rowids->push_back(sqlite3_column_int64(st, 0));
  }
  sqlite3_finalize(st);
  return r;
}

// A row of a per-pass table whose pass key its partner table holds on the same row either moves to
// the table's end, or stays while another row is lost and this one is doubled at the end: the table
// keeps its count but no longer lines up with its partner. `feito` tells whether it was done.
std::string dano_linha_fora_do_lugar(Banco& b, Rng& rng, bool& feito) {
  feito = false;
  static const char* const kPares[][2] = {{"Equip", "passe"}, {"Equip1", "passe1"}};
  const int par = sorteia(rng, 2);
  const int lado = sorteia(rng, 2);
  const std::string tabela = kPares[par][lado];
  std::vector<std::int64_t> equip_rowids, passe_rowids;
  const std::vector<std::string> e = chaves_da_coluna(b, kPares[par][0], "e20", &equip_rowids);
  const std::vector<std::string> p = chaves_da_coluna(b, kPares[par][1], "p30", &passe_rowids);
  const std::vector<std::int64_t>& rowids = lado == 0 ? equip_rowids : passe_rowids;
  std::vector<std::size_t> candidatas;  // rows but the last, keyed alike in both tables
  for (std::size_t i = 0; i + 1 < std::min(e.size(), p.size()); ++i)
    if (!e[i].empty() && e[i] == p[i]) candidatas.push_back(i);
  if (candidatas.empty()) return "nenhuma linha com a mesma chave em " + std::string(kPares[par][0]) + " e " + kPares[par][1];
  const std::size_t i = candidatas[static_cast<std::size_t>(sorteia(rng, static_cast<int>(candidatas.size())))];
  const std::string r = std::to_string(rowids[i]);
  const std::string linha = "linha " + std::to_string(i + 1) + " de " + tabela + " (chave " + e[i] + ")";
  std::string erro;
  if (chance(rng, 0.5)) {
    feito = b.executa("update " + tabela + " set rowid = (select max(rowid) + 1 from " + tabela + ") where rowid = " + r,
                      nullptr, erro);
    return linha + " movida para o fim" + (feito ? "" : "  [falhou: " + erro + "]");
  }
  std::size_t x = static_cast<std::size_t>(sorteia(rng, static_cast<int>(rowids.size())));
  if (x == i) x = (x + 1) % rowids.size();
  feito = b.executa("delete from " + tabela + " where rowid = " + std::to_string(rowids[x]), nullptr, erro) &&
          b.executa("insert into " + tabela + " select * from " + tabela + " where rowid = " + r, nullptr, erro);
  return "linha " + std::to_string(x + 1) + " de " + tabela + " apagada e a " + linha + " repetida no fim" +
         (feito ? "" : "  [falhou: " + erro + "]");
}

// The sound pass keys of a file: a plain key that stands in e20 and p30 of one row of Equip / passe
// (or Equip1 / passe1) and in no other cell of those four columns; with the table and row.
struct ChaveSa {
  std::string tabela;  // "Equip" or "Equip1"
  std::size_t linha = 0;
};
std::map<std::string, ChaveSa> chaves_sas(Banco& b) {
  std::map<std::string, int> vezes;
  std::map<std::string, ChaveSa> r;
  static const char* const kPares[][2] = {{"Equip", "passe"}, {"Equip1", "passe1"}};
  for (const auto& par : kPares) {
    const std::vector<std::string> e = chaves_da_coluna(b, par[0], "e20");
    const std::vector<std::string> p = chaves_da_coluna(b, par[1], "p30");
    for (const std::string& k : e) ++vezes[k];
    for (const std::string& k : p) ++vezes[k];
    for (std::size_t i = 0; i < std::min(e.size(), p.size()); ++i)
      if (!e[i].empty() && e[i] == p[i]) r[e[i]] = {par[0], i};
  }
  for (auto i = r.begin(); i != r.end();) i = vezes[i->first] == 2 ? std::next(i) : r.erase(i);
  return r;
}

// After an open that rebuilt idpasse: each key sound before is on its row still, in idpasse once, and
// its title-block row is there.
std::string confere_chaves_sas(const std::map<std::string, ChaveSa>& antes, const std::string& caminho) {
  Banco b(caminho);
  std::map<std::string, std::vector<std::string>> colunas;
  for (const auto& [tabela, coluna] : {std::pair{"Equip", "e20"}, std::pair{"passe", "p30"},
                                       std::pair{"Equip1", "e20"}, std::pair{"passe1", "p30"}})
    colunas[tabela] = chaves_da_coluna(b, tabela, coluna);
  const auto contagem = [&](const std::string& sql, const std::string& chave) {
    sqlite3_stmt* st = nullptr;
    long n = -1;
    if (sqlite3_prepare_v2(b.db(), sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, chave.data(), static_cast<int>(chave.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    return n;
  };
  for (const auto& [chave, onde] : antes) {
    const std::string linha = onde.tabela + " linha " + std::to_string(onde.linha + 1);
    const std::string passe = onde.tabela == "Equip" ? "passe" : "passe1";
    for (const std::string& t : {onde.tabela, passe}) {
      const auto& c = colunas[t];
      if (onde.linha >= c.size() || c[onde.linha] != chave)
        return "a chave " + chave + " de " + linha + " deu lugar a '" +
               (onde.linha < c.size() ? c[onde.linha] : std::string("(sem linha)")) + "' em " + t;
    }
    const long em_idpasse = contagem("select count(*) from idpasse where IDpasse = ?1", chave);
    if (em_idpasse != 1)
      return "a chave " + chave + " de " + linha + " está " + std::to_string(em_idpasse) + " vez(es) em idpasse";
    if (contagem("select count(*) from dados_impressao where idpasse = ?1 and numero_desenho = 'D' || ?1", chave) != 1)
      return "a folha do desenho da chave " + chave + " de " + linha + " sumiu";
  }
  return "";
}

// One random change to the bytes of the file.
std::string dano_bytes(const std::string& caminho, Rng& rng) {
  std::string bytes = le_arquivo(caminho);
  if (bytes.empty()) return "arquivo vazio";
  std::string o_que;
  if (chance(rng, 0.5)) {
    const std::size_t n = static_cast<std::size_t>(sorteia(rng, static_cast<int>(bytes.size())));
    o_que = "cortado em " + std::to_string(n) + " de " + std::to_string(bytes.size()) + " bytes";
    bytes.resize(n);
  } else {
    const int vezes = 1 + sorteia(rng, 8);
    o_que = "bytes trocados:";
    for (int i = 0; i < vezes; ++i) {
      const std::size_t p = static_cast<std::size_t>(sorteia(rng, static_cast<int>(bytes.size())));
      const unsigned char x = static_cast<unsigned char>(1 + sorteia(rng, 255));
      bytes[p] = static_cast<char>(static_cast<unsigned char>(bytes[p]) ^ x);
      o_que += " " + std::to_string(p);
    }
  }
  escreve_bytes(caminho, bytes);
  return o_que;
}

// ---- Damage in memory, before the first save ----------------------------------------------------

std::string texto_sorteado(Rng& rng) {
  ValorCelula v = valor_sorteado(rng);
  switch (v.tipo) {
    case ValorCelula::Nulo: return "";
    case ValorCelula::Inteiro: return std::to_string(v.i);
    case ValorCelula::Real: return v.descreve();
    default: return v.t;
  }
}

std::string dano_memoria(Projeto& prj, Rng& rng) {
  const std::string valor = texto_sorteado(rng);
  const int r = 1 + sorteia(rng, std::max<int>(1, prj.total_passes));
  ValorCelula d;
  d.tipo = ValorCelula::Texto;
  d.t = valor;
  switch (sorteia(rng, 5)) {
    case 0: {
      const int c = 1 + sorteia(rng, kColunasPasse);
      prj.dados_passe[r][c] = valor;
      return "memória passe[" + std::to_string(r) + "][" + std::to_string(c) + "] = " + d.descreve();
    }
    case 1: {
      const int c = 1 + sorteia(rng, kColunasEquip);
      prj.dados_equip[r][c] = valor;
      return "memória equip[" + std::to_string(r) + "][" + std::to_string(c) + "] = " + d.descreve();
    }
    case 2: {
      const int c = 1 + sorteia(rng, kCamposGerais);
      prj.dados_gerais[c] = valor;
      return "memória gerais[" + std::to_string(c) + "] = " + d.descreve();
    }
    case 3: {
      const int t = 1 + sorteia(rng, std::max<int>(1, prj.total_trens));
      const int g = 1 + sorteia(rng, std::max<int>(1, prj.trens_laminador[t].numero_de_gaiolas));
      RegistroGaiolas& x = prj.trens_laminador[t].gaiolas;
      std::array<Valor, kMaxGaiolas + 1>* campos[] = {&x.diametro_max_cilindros, &x.diametro_min_cilindros,
                                                      &x.numero_passes, &x.numero_primeiro_passe,
                                                      &x.distancia_passe_seguinte, &x.laminagaiola};
      const int c = sorteia(rng, std::size(campos));
      (*campos[c])[g] = Valor(valor);
      return "memória trem " + std::to_string(t) + " gaiola " + std::to_string(g) + " campo " + std::to_string(c) +
             " = " + d.descreve();
    }
    default:
      prj.nome_laminador = valor;
      return "memória nome do laminador = " + d.descreve();
  }
}

// ---- One case, in a child process ---------------------------------------------------------------

const char* const kFixtures[] = {"exemplo", "vergalhao_com_corte", "redondos", "chatos_e_quadrados", "50_passes"};

void monta_fixture(Projeto& prj, int qual) {
  switch (qual) {
    case 0: monta_projeto_exemplo(prj); break;
    case 1: monta_vergalhao_com_corte(prj); break;
    case 2: monta_redondos(prj); break;
    case 3: monta_chatos_e_quadrados(prj); break;
    default:
      monta_laminador_50_passes(prj);
      completa_acionamento_50_passes(prj);
      break;
  }
}

// Messages to the parent, one per line: "M <what was done>", then "R <outcome> <detail>".
void envia(int fd, char tipo, const std::string& texto) {
  std::string l = std::string(1, tipo) + " ";
  for (char c : texto) l += (c == '\n' ? ' ' : c);
  l += '\n';
  for (std::size_t feito = 0; feito < l.size();) {
    const ssize_t n = ::write(fd, l.data() + feito, l.size() - feito);
    if (n <= 0) return;
    feito += static_cast<std::size_t>(n);
  }
}

// ---- The file on screen and Duplicar ------------------------------------------------------------

// How the damaged file becomes the project: a fresh open; the open of the file on screen after
// another program wrote the damaged bytes into it; or after a new file was put under its name (a
// file manager's replace, git checkout, mv).
enum ModoAbertura { kAberturaNova, kReaberturaNoLugar, kReaberturaSubstituido, kNumModos };
const char* const kNomesModo[kNumModos] = {
    "abertura nova",
    "reabertura do arquivo na tela, escrito por outro programa",
    "reabertura do nome na tela, outro arquivo posto no lugar (mv)",
};

// Writes `bytes` into the file as another program does: the same file, not a new one.
void escreve_no_lugar(const std::string& caminho, const std::string& bytes) {
  const int f = ::open(caminho.c_str(), O_WRONLY | O_TRUNC);
  if (f < 0) return;
  for (std::size_t feito = 0; feito < bytes.size();) {
    const ssize_t n = ::write(f, bytes.data() + feito, bytes.size() - feito);
    if (n <= 0) break;
    feito += static_cast<std::size_t>(n);
  }
  ::close(f);
}

// Puts exactly `lado` (suffix -> bytes) beside the file.
void poe_ao_lado(const std::string& caminho, const std::map<std::string, std::string>& lado) {
  for (const char* sufixo : {"-wal", "-shm", "-journal"}) fs::remove(caminho + sufixo);
  for (const auto& [sufixo, bytes] : lado) escreve_bytes(caminho + sufixo, bytes);
}

// The verdict of an open: what it ended in and what the user is told.
std::string veredicto(const Abertura& a) {
  if (a.resultado == ResultadoAbertura::Aberto) return "aberto";
  if (a.resultado == ResultadoAbertura::SemDados) return "sem dados";
  return "recusado: " + a.recusa.texto();
}

// Every occurrence of `de` in `texto` replaced by `para`.
std::string troca(std::string texto, const std::string& de, const std::string& para) {
  for (std::size_t i = 0; !de.empty() && (i = texto.find(de, i)) != std::string::npos; i += para.size())
    texto.replace(i, de.size(), para);
  return texto;
}

// What an earlier file at Duplicar's target left beside it.
enum CenarioAlvo { kAlvoLogDeQueda, kAlvoDiarioQuente, kAlvoIndiceVelho, kAlvoEscritorVivo, kNumCenarios };
const char* const kNomesCenario[kNumCenarios] = {
    "log (-wal, -shm) de um programa que caiu em modo WAL, com uma alteração gravada",
    "diário quente (-journal) de um programa que caiu no meio de uma gravação",
    "índice de log (-shm) velho, sozinho",
    "outro programa gravando o arquivo agora (diário ao lado, transação aberta)",
};

// A program in a process of its own that begins a write into `alvo` that touches its stands and
// grows it past the engine's page cache (so the journal and the file are written), then either
// ends at once as a crash does (`fica` false) or waits, holding the transaction, until `segura`
// is closed. Its pid; -1 when it could not start. `pronto` has been read when it returns.
pid_t escritor(const std::string& alvo, bool fica, int& segura) {
  int para_filho[2], do_filho[2];
  if (::pipe(para_filho) != 0 || ::pipe(do_filho) != 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(para_filho[1]);
    ::close(do_filho[0]);
    sqlite3* db = nullptr;
    char ok = 'n';
    if (sqlite3_open(alvo.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "pragma cache_size = 2; begin; update gaiolas set nome_da_gaiola = 'VELHA-' || rowid; "
                     "create table lixo(x); insert into lixo select randomblob(900) from (with recursive c(i) as "
                     "(select 1 union all select i + 1 from c where i < 400) select i from c);",
                     nullptr, nullptr, nullptr) == SQLITE_OK)
      ok = 's';
    if (::write(do_filho[1], &ok, 1) != 1) ::_exit(1);
    if (fica) {
      char c;
      while (::read(para_filho[0], &c, 1) > 0) {
      }
    }
    ::_exit(0);  // nothing closed, nothing committed
  }
  ::close(para_filho[0]);
  ::close(do_filho[1]);
  char ok = 'n';
  if (::read(do_filho[0], &ok, 1) != 1) ok = 'n';
  ::close(do_filho[0]);
  segura = para_filho[1];
  if (!fica) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(segura);
    segura = -1;
  }
  return ok == 's' ? pid : -1;
}

// Duplicar of the project on screen (`tela`, open on `caminho`, whose tables an open and save give
// as `tabelas`) over `alvo`, an earlier version of the project with side files of the scenario
// beside it. Accepted: the copy is byte for byte the project's file with nothing beside it, its
// open gives the same tables, and its save passes integrity_check. Refused (another program writing
// the target): the target and what lies beside it are unchanged, and the project on screen saves.
// "" when all is well; else the finding, with `desfecho` set. `resultado` says what Duplicar did.
std::string confere_duplicar(Projeto& tela, const std::string& caminho, const std::string& alvo, int cenario,
                             const std::vector<std::string>& tabelas, const EtapasAbrir& etapas, int& desfecho,
                             std::string& resultado) {
  escreve_bytes(alvo, le_arquivo(caminho));
  int segura = -1;
  pid_t vivo = -1;
  switch (cenario) {
    case kAlvoLogDeQueda: {
      deixa_em_modo_wal(alvo, false);
      sqlite3* db = nullptr;
      if (sqlite3_open(alvo.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(db, "update gaiolas set nome_da_gaiola = 'OLD-G' || rowid", nullptr, nullptr, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      }
      sqlite3_close(db);
      if (!fs::exists(alvo + "-shm")) escreve_bytes(alvo + "-shm", std::string(32768, '\0'));
      break;
    }
    case kAlvoDiarioQuente:
      escritor(alvo, false, segura);
      break;
    case kAlvoIndiceVelho:
      escreve_bytes(alvo + "-shm", std::string(32768, '\x5a'));
      break;
    case kAlvoEscritorVivo:
      vivo = escritor(alvo, true, segura);
      break;
  }
  struct Termina {
    pid_t& pid;
    int& fd;
    ~Termina() {
      if (fd >= 0) ::close(fd);
      if (pid > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
      }
    }
  } termina{vivo, segura};
  const std::string alvo_antes = le_arquivo(alvo);
  const std::map<std::string, std::string> lado_antes = ao_lado(alvo);
  std::string texto;
  try {
    duplica_arquivo_projeto(caminho, alvo, tela.conexao_projeto.get());
  } catch (const std::exception& e) {
    texto = e.what();
  }
  resultado = texto.empty() ? "copiado" : "recusado";
  if (cenario == kAlvoEscritorVivo) {
    if (vivo < 0) return resultado = "escritor não começou", "";
    if (texto.empty()) return desfecho = kDuplicarEmUso, "copiado sobre um arquivo que outro programa grava";
    if (texto.find("outro programa") == std::string::npos)
      return desfecho = kDuplicarEmUso, "recusado sem dizer que outro programa usa o arquivo: " + texto;
    if (le_arquivo(alvo) != alvo_antes || ao_lado(alvo) != lado_antes)
      return desfecho = kDuplicarEmUso, "recusado, mas o arquivo ou o que está ao lado mudou";
    try {
      grava_projeto(tela);
    } catch (const std::exception& e) {
      return desfecho = kTelaPerdeuArquivo, std::string("o projeto na tela não grava depois da recusa: ") + e.what();
    }
    resultado += ": " + texto;
    return "";
  }
  if (!texto.empty()) return desfecho = kDuplicarMisturou, "recusado: " + texto;
  // The copy is made through the engine: it holds what the project's file holds, whatever its
  // header's change counters say.
  if (conteudo_do_banco(alvo) != conteudo_do_banco(caminho))
    return desfecho = kDuplicarMisturou, "a cópia difere do arquivo do projeto";
  if (!nada_ao_lado(alvo)) return desfecho = kDuplicarMisturou, "um arquivo do arquivo anterior ficou ao lado da cópia";
  auto copia = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*copia, alvo, etapas);
  if (a.resultado != ResultadoAbertura::Aberto)
    return desfecho = kDuplicarMisturou, "a cópia não abre: " + veredicto(a);
  try {
    grava_projeto(*copia);
  } catch (const std::exception& e) {
    return desfecho = kDuplicarMisturou, std::string("a cópia não grava: ") + e.what();
  }
  copia->conexao_projeto->close();
  if (const std::string i = integridade(alvo); i != "ok") return desfecho = kDuplicarMisturou, "a cópia gravada: " + i;
  std::string erro;
  const std::vector<std::string> depois = conteudo_tabelas(alvo, erro);
  if (depois != tabelas) return desfecho = kDuplicarMisturou, "a cópia aberta não é o projeto: " + primeira_diferenca(tabelas, depois);
  return "";
}

// The roads of another program's hand on the file on screen.
enum EstradaOutraMao { kGravaNoLugar, kGravaRenomeado, kDuplicaNoLugar, kDuplicaRenomeado, kNumEstradas };
const char* const kNomesEstrada[kNumEstradas] = {
    "reescrito no lugar, uma edição e a gravação",
    "outro arquivo posto no lugar (mv), uma edição e a gravação",
    "reescrito no lugar, e Duplicar",
    "outro arquivo posto no lugar (mv), e Duplicar",
};

// The sound file open on screen, rewritten on disk by another program as the case (the damaged bytes
// and what lay beside them, in place or by a rename), then one edit and the save, or Duplicar. A save
// said "ok" must leave the file alone holding what the screen shows, and a fresh open must take it; a
// refused one must leave the file and what lies beside it as that program left them; Duplicar's copy
// must hold the project as the program holds it (as it last wrote it, or as memory holds it), never
// what the other program made of it. What the screen shows is the project written from memory into
// a file of its own before the other program's hand.
std::string confere_outra_mao(const std::string& sao, const std::string& antes,
                              const std::map<std::string, std::string>& lado_antes, const EtapasAbrir& etapas,
                              int estrada, int fd, int& desfecho) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("tela.tov");
  escreve_bytes(caminho, sao);
  auto tela = std::make_unique<Projeto>();
  if (abre_arquivo_projeto(*tela, caminho, etapas).resultado != ResultadoAbertura::Aberto) return "";
  const bool grava = estrada == kGravaNoLugar || estrada == kGravaRenomeado;
  if (grava) tela->nome_laminador = "Editado na tela";
  const std::string referencia_arquivo = pasta.arquivo("tela-da-memoria.tov");
  tela->gravacao_falhou = true;
  try {
    duplica_arquivo_projeto(*tela, referencia_arquivo);
  } catch (const std::exception& e) {
    return desfecho = kOutraMaoDuplicar, std::string("a tela não pôde ser escrita da memória: ") + e.what();
  }
  tela->gravacao_falhou = false;
  std::string erro;
  const std::vector<std::string> referencia = conteudo_tabelas(referencia_arquivo, erro);
  std::vector<std::string> gravada;  // the file as the program last wrote it, copied as Duplicar copies it
  if (!grava) {
    const std::string copia_gravada = pasta.arquivo("tela-gravada.tov");
    try {
      duplica_arquivo_projeto(*tela, copia_gravada);
    } catch (const std::exception& e) {
      return desfecho = kOutraMaoDuplicar, std::string("Duplicar antes da mão do outro: ") + e.what();
    }
    gravada = conteudo_tabelas(copia_gravada, erro);
  }
  if (estrada == kGravaRenomeado || estrada == kDuplicaRenomeado) {
    const std::string novo = pasta.arquivo("posto.tov");
    escreve_bytes(novo, antes);
    poe_ao_lado(caminho, lado_antes);
    fs::rename(novo, caminho);
  } else {
    escreve_no_lugar(caminho, antes);
    poe_ao_lado(caminho, lado_antes);
  }
  const std::string arquivo = le_arquivo(caminho);
  const std::map<std::string, std::string> lado = ao_lado(caminho);
  std::string texto;
  if (grava) {
    try {
      grava_projeto(*tela);
    } catch (const std::exception& e) {
      texto = mensagem_falha_gravacao(caminho, e);
    }
    envia(fd, 'O', std::to_string(estrada) + (texto.empty() ? " gravou" : " recusou"));
    if (!texto.empty()) {
      if (le_arquivo(caminho) != arquivo || ao_lado(caminho) != lado)
        return desfecho = kOutraMaoRecusaMudou, "recusado (" + texto + "), mas o arquivo ou o que está ao lado mudou";
      return "";
    }
    tela->conexao_projeto->close();
    if (!nada_ao_lado(caminho)) return desfecho = kOutraMaoMisturou, "gravou e ficou um arquivo ao lado";
    const std::vector<std::string> depois = conteudo_tabelas(caminho, erro);
    if (depois != referencia)
      return desfecho = kOutraMaoMisturou, "gravou, e o arquivo não é a tela: " + primeira_diferenca(referencia, depois);
    auto lida = std::make_unique<Projeto>();
    const Abertura a = abre_arquivo_projeto(*lida, caminho, etapas);
    if (a.resultado != ResultadoAbertura::Aberto)
      return desfecho = kOutraMaoMisturou, "gravou num arquivo que a abertura recusa: " + veredicto(a);
    return "";
  }
  const std::string alvo = pasta.arquivo("copia.tov");
  try {
    duplica_arquivo_projeto(*tela, alvo);
  } catch (const std::exception& e) {
    texto = e.what();
  }
  envia(fd, 'O', std::to_string(estrada) + (texto.empty() ? " copiou" : " recusou"));
  if (!texto.empty()) return desfecho = kOutraMaoDuplicar, "Duplicar recusado: " + texto;
  const std::vector<std::string> copia = conteudo_tabelas(alvo, erro);
  // The project as the program holds it: as it last wrote it (through the engine), or as memory
  // holds it (written from memory), never what another program made of it.
  if (copia != referencia && copia != gravada)
    return desfecho = kOutraMaoDuplicar, "a cópia não é a tela: " + primeira_diferenca(referencia, copia);
  auto lida = std::make_unique<Projeto>();
  const Abertura a = abre_arquivo_projeto(*lida, alvo, etapas);
  if (a.resultado != ResultadoAbertura::Aberto) return desfecho = kOutraMaoDuplicar, "a cópia não abre: " + veredicto(a);
  return "";
}

int executa_caso(std::uint64_t semente, int fd, std::string& detalhe) {
  Rng rng(semente);
  PastaTemporaria pasta;
  const std::string caminho = pasta.arquivo("caso.tov");

  const int fixture = sorteia(rng, std::size(kFixtures));
  bool memoria_danificada = false;
  envia(fd, 'M', std::string("fixture ") + kFixtures[fixture]);
  {
    auto prj = std::make_unique<Projeto>();
    cria_arquivo_projeto_novo(*prj, caminho);
    monta_fixture(*prj, fixture);
    if (chance(rng, 0.3)) {
      const int n = 1 + sorteia(rng, 3);
      for (int i = 0; i < n; ++i) envia(fd, 'M', dano_memoria(*prj, rng));
      memoria_danificada = true;
    }
    try {
      grava_projeto(*prj);
    } catch (const std::exception& e) {
      envia(fd, 'M', std::string("primeira gravação recusada: ") + e.what());
    }
    prj->conexao_projeto->close();
  }
  {
    // A title block for every pass key, as the groove sheets' editor stores them.
    Banco b(caminho);
    std::string erro;
    b.executa("insert into dados_impressao (idpasse, numero_desenho) select IDpasse, 'D' || IDpasse from idpasse",
              nullptr, erro);
  }
  const std::string sao = le_arquivo(caminho);  // the sound file, before any damage
  bool so_dirigido = false;
  bool so_idpasse = false;  // only idpasse was damaged
  std::map<std::string, ChaveSa> sas;  // the sound keys before that damage
  bool desalinhado = false;  // a per-pass table put out of line with its partner by the aimed damage
  {
    Banco b(caminho);
    // Half the time the file is damaged as another program would write it, past the column checks.
    std::string erro;
    if (chance(rng, 0.5) && b.executa("pragma ignore_check_constraints = on", nullptr, erro))
      envia(fd, 'M', "sem verificação de colunas");
    if (chance(rng, 0.4)) {
      // Damage aimed at the order of the rows, alone or with one random change.
      const int n = 1 + sorteia(rng, 3);
      sas = chaves_sas(b);
      so_idpasse = !memoria_danificada;
      for (int i = 0; i < n; ++i) {
        bool em_idpasse = false;
        envia(fd, 'M', dano_dirigido(b, rng, em_idpasse));
        so_idpasse = so_idpasse && em_idpasse;
      }
      if (chance(rng, 0.3)) envia(fd, 'M', dano_linha_fora_do_lugar(b, rng, desalinhado)), so_idpasse = false;
      so_dirigido = true;
      if (chance(rng, 0.3)) envia(fd, 'M', dano_sql(b, rng)), so_dirigido = false, so_idpasse = false;
    } else {
      const int n = chance(rng, 0.1) ? 0 : 1 + sorteia(rng, 6);
      for (int i = 0; i < n; ++i) envia(fd, 'M', dano_sql(b, rng));
    }
  }
  if (chance(rng, 0.03)) {
    std::string erro;
    envia(fd, 'M', converte_utf16(caminho, erro) ? "convertido para UTF-16" : "UTF-16 falhou: " + erro);
  }
  if (chance(rng, 0.08)) envia(fd, 'M', dano_bytes(caminho, rng)), so_dirigido = false, so_idpasse = false;
  if (chance(rng, 0.15)) envia(fd, 'M', deixa_em_modo_wal(caminho, chance(rng, 0.5)));

  bool calculo_lancou = false;
  EtapasAbrir etapas;
  etapas.calcula_laminador = [&](Projeto& p) {
    try {
      calcula_laminador(p);
    } catch (...) {
      calculo_lancou = true;
      throw;
    }
  };

  const bool deve_recusar = so_dirigido && desalinhado;

  // First open, as the main window does it: an error raised is shown and the file is refused.
  const std::string antes = le_arquivo(caminho);
  const std::map<std::string, std::string> lado_antes = ao_lado(caminho);
  // Where each pass key stands, the stands and keys before the open, read from a copy (with its log)
  // so that the file and what lies beside it are not touched.
  std::vector<std::string> chaves_por_linha[2];  // for the cases damaged only by the aimed changes
  Gaiolas gaiolas_antes;
  std::map<NumeroGaiola, std::vector<std::string>> chaves_antes;
  std::map<NumeroGaiola, std::vector<CelulaArquivo>> copias_antes;  // stands without passes or keys
  {
    const std::string copia = pasta.arquivo("antes.tov");
    escreve_bytes(copia, antes);
    if (lado_antes.count("-wal")) escreve_bytes(copia + "-wal", lado_antes.at("-wal"));
    for (int i = 0; i < 2; ++i) chaves_por_linha[i] = chaves_das_linhas(copia, i == 0 ? "Equip" : "Equip1");
    gaiolas_antes = gaiolas_do_arquivo(copia);
    bool lida = false;
    chaves_antes = chaves_do_arquivo(copia, lida);
    copias_antes = copias_do_equipamento(copia, true);
    for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) fs::remove(copia + sufixo);
  }
  // The way the damaged file becomes the project, and whether the project is then duplicated over a
  // target with side files beside it: drawn apart from the damage, so that a seed's file stays the
  // same whatever is done with it.
  Rng sorteio_caminho(semente ^ 0x9e3779b97f4a7c15ULL);
  int modo = sorteia(sorteio_caminho, kNumModos);
  const bool duplica = chance(sorteio_caminho, 0.5);
  const int cenario = sorteia(sorteio_caminho, kNumCenarios);

  // Half the cases: the sound file open on screen, and the damaged bytes written over it by another
  // program, met by the save of an edit or by Duplicar (drawn apart too).
  {
    Rng sorteio_mao(semente ^ 0xd1b54a32d192ed03ULL);
    if (chance(sorteio_mao, 0.5)) {
      int desfecho = kAceito;
      detalhe = confere_outra_mao(sao, antes, lado_antes, etapas, sorteia(sorteio_mao, kNumEstradas), fd, desfecho);
      if (!detalhe.empty()) return desfecho;
      calculo_lancou = false;
    }
  }

  // The reopen: the sound file is the project on screen, then the damaged file is put in its place;
  // what a fresh open of the same bytes says is the verdict the reopen must give.
  std::unique_ptr<Projeto> tela;
  std::string veredicto_novo;
  if (modo != kAberturaNova) {
    for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) fs::remove(caminho + sufixo);
    escreve_bytes(caminho, sao);
    tela = std::make_unique<Projeto>();
    if (abre_arquivo_projeto(*tela, caminho, etapas).resultado != ResultadoAbertura::Aberto) {
      tela.reset();  // the sound file itself is refused (damage in memory): a fresh open it is
      modo = kAberturaNova;
      for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) fs::remove(caminho + sufixo);
      escreve_bytes(caminho, antes);
      poe_ao_lado(caminho, lado_antes);
    } else {
      calculo_lancou = false;
      PastaTemporaria outra;
      const std::string fresco = outra.arquivo("caso.tov");
      escreve_bytes(fresco, antes);
      poe_ao_lado(fresco, lado_antes);
      auto p = std::make_unique<Projeto>();
      veredicto_novo = troca(veredicto(abre_arquivo_projeto(*p, fresco, etapas)), outra.caminho(), pasta.caminho());
      p.reset();
      calculo_lancou = false;
      if (modo == kReaberturaNoLugar) {
        escreve_no_lugar(caminho, antes);
        poe_ao_lado(caminho, lado_antes);
      } else {
        const std::string novo = pasta.arquivo("posto.tov");
        escreve_bytes(novo, antes);
        poe_ao_lado(caminho, lado_antes);
        fs::rename(novo, caminho);
      }
    }
  }
  envia(fd, 'X', std::to_string(modo));

  auto prj = std::make_unique<Projeto>();
  Abertura a;
  try {
    a = abre_arquivo_projeto(*prj, caminho, etapas, tela ? tela->conexao_projeto.get() : nullptr);
  } catch (...) {
    return detalhe = "a abertura lançou", kExcecaoEstranha;
  }
  if (tela && veredicto(a) != veredicto_novo)
    return detalhe = "reabertura: " + veredicto(a) + " | abertura nova: " + veredicto_novo, kReaberturaDifere;
  if (a.resultado == ResultadoAbertura::Recusado) {
    if (calculo_lancou) return detalhe = "na abertura: " + a.recusa.texto(), kExcecaoCalculo;
    if (le_arquivo(caminho) != antes) return detalhe = "recusado: " + a.recusa.texto(), kRecusadoAlterado;
    if (ao_lado(caminho) != lado_antes) return detalhe = "recusado: " + a.recusa.texto(), kRecusadoLadoAlterado;
    if (deve_recusar && lado_antes.empty() && !nada_ao_lado(caminho))
      return detalhe = "recusado (" + a.recusa.texto() + "), com um arquivo ao lado", kRecusadoAlterado;
    if (tela) {
      // The project on screen is as it was: connected, holding its file, saving.
      if (!tela->conexao_projeto || !tela->conexao_projeto->is_open())
        return detalhe = "conexão fechada depois da recusa", kTelaPerdeuArquivo;
      if (modo == kReaberturaNoLugar) {
        if (!platform::held_by_sole_program(caminho)) return detalhe = "bloqueio perdido depois da recusa", kTelaPerdeuArquivo;
        try {
          grava_projeto(*tela);
        } catch (const std::exception& e) {
          // The damaged file may not take a save (a damaged page); a project that lost its file does.
          const std::string m = e.what();
          if (m.find("não está aberto") != std::string::npos || m.find("moved") != std::string::npos)
            return detalhe = "gravação depois da recusa: " + m, kTelaPerdeuArquivo;
        }
      }
    }
    // A refusal for what lies beside the file (which here only this file's own writes put there)
    // of a file the engine reads with it soundly is a failure.
    if (!lado_antes.empty() && a.recusa.motivo.rfind("Ao lado do arquivo", 0) == 0) {
      PastaTemporaria outra;
      const std::string lido = outra.arquivo("lido.tov");
      escreve_bytes(lido, antes);
      poe_ao_lado(lido, lado_antes);
      if (integridade(lido) == "ok") return detalhe = a.recusa.motivo, kLadoLidoSaoRecusado;
    }
    // What the user is told: the heading decides the outcome, the reason is the detail.
    detalhe = a.recusa.motivo.empty() ? "(só o título)" : a.recusa.motivo;
    return a.recusa.titulo == "Formato de arquivo inválido" ? kRecusadoFormato : kRecusadoErro;
  }
  if (tela) {
    // The project on screen gives way as the window lets it go; the file stays locked by the new one.
    tela->conexao_projeto->close();
    tela.reset();
    if (!platform::held_by_sole_program(caminho))
      return detalhe = "o arquivo aberto de novo ficou sem bloqueio", kTelaPerdeuArquivo;
  }
  if (deve_recusar) return detalhe = "a abertura terminou em " + std::to_string(static_cast<int>(a.resultado)),
                    kDesalinhadoAceito;
  if (a.resultado == ResultadoAbertura::SemDados) return kSemDados;

  // Calculate and save, close; then the whole cycle again on the saved file.
  std::vector<std::string> ciclos[2];
  for (int ciclo = 0; ciclo < 2; ++ciclo) {
    if (ciclo == 1) {
      prj = std::make_unique<Projeto>();
      a = abre_arquivo_projeto(*prj, caminho, etapas);
      if (a.resultado == ResultadoAbertura::Recusado && calculo_lancou)
        return detalhe = "na reabertura: " + a.recusa.texto(), kExcecaoCalculo;
      if (a.resultado != ResultadoAbertura::Aberto) return detalhe = veredicto(a), kReaberturaFalhou;
    }
    try {
      calcula_laminador(*prj);
    } catch (...) {
      return detalhe = "calcula_laminador", kExcecaoCalculo;
    }
    try {
      grava_projeto(*prj);
    } catch (const std::exception& e) {
      return detalhe = std::string(ciclo == 0 ? "1ª" : "2ª") + " gravação: " + e.what(), kGravacaoFalhou;
    } catch (...) {
      return detalhe = "gravação", kExcecaoEstranha;
    }
    prj->conexao_projeto->close();
    if (const std::string i = integridade(caminho); i != "ok")
      return detalhe = std::string(ciclo == 0 ? "1ª" : "2ª") + " gravação: " + i, kGravadoSemIntegridade;
    std::string erro;
    ciclos[ciclo] = conteudo_tabelas(caminho, erro);
    if (!erro.empty()) return detalhe = "leitura do arquivo gravado: " + erro, kReaberturaFalhou;
    if (ciclo == 0) {
      bool gaiola_trocada = false;
      detalhe = confere_gaiolas_e_chaves(gaiolas_antes, chaves_antes, caminho, gaiola_trocada);
      if (!detalhe.empty()) return gaiola_trocada ? kGaiolaTrocada : kChavePerdida;
      // Across the open a key the program kept is on the row it stood on, and a stand without passes
      // keeps the copies of the equipment it had.
      if (so_dirigido) {
        for (int i = 0; i < 2; ++i) {
          const char* tabela = i == 0 ? "Equip" : "Equip1";
          detalhe = confere_linhas_das_chaves(chaves_por_linha[i], chaves_das_linhas(caminho, tabela), tabela);
          if (!detalhe.empty()) return kPasseMudouDeLinha;
        }
        detalhe = confere_copias(copias_antes, caminho);
        if (!detalhe.empty()) return kCopiasPerdidas;
      }
      if (so_idpasse) {
        detalhe = confere_chaves_sas(sas, caminho);
        if (!detalhe.empty()) return kChaveRefeitaPerdida;
      }
    }
  }
  if (ciclos[0] != ciclos[1]) return detalhe = primeira_diferenca(ciclos[0], ciclos[1]), kCiclosDiferem;
  if (duplica) {
    // The saved project on screen once more, duplicated over an earlier file with side files.
    prj = std::make_unique<Projeto>();
    if (abre_arquivo_projeto(*prj, caminho, etapas).resultado != ResultadoAbertura::Aberto)
      return detalhe = "aberto para Duplicar", kReaberturaFalhou;
    int desfecho = kAceito;
    std::string resultado;
    detalhe = confere_duplicar(*prj, caminho, pasta.arquivo("alvo.tov"), cenario, ciclos[1], etapas, desfecho, resultado);
    envia(fd, 'D', std::to_string(cenario) + " " + resultado);
    if (!detalhe.empty()) return desfecho;
  }
  return kAceito;
}

// ---- The parent ---------------------------------------------------------------------------------

struct Filho {
  pid_t pid = -1;
  std::uint64_t semente = 0;
  int leitura = -1;
  std::string saida;
  std::string arquivo_erros;
  std::chrono::steady_clock::time_point inicio;
};

void le_pipe(Filho& f) {
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(f.leitura, buf, sizeof buf);
    if (n <= 0) break;
    f.saida.append(buf, static_cast<std::size_t>(n));
  }
}

// The first sanitizer or crash line of a child's error output.
std::string resumo_erros(const std::string& arquivo) {
  std::ifstream f(arquivo);
  std::string l, primeira, resumo, local;
  while (std::getline(f, l)) {
    if (primeira.empty() && (l.find("runtime error") != std::string::npos || l.find("ERROR:") != std::string::npos))
      primeira = l;
    if (local.empty() && l.find("    #") == 0 && l.find("/src/") != std::string::npos) local = l;
    if (l.rfind("SUMMARY:", 0) == 0) resumo = l;
  }
  std::string r = !primeira.empty() ? primeira : resumo;
  if (!local.empty()) r += " @" + local.substr(local.find(" in ") != std::string::npos ? local.find(" in ") : 0);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const long casos = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 3000;
  const std::uint64_t semente = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const int tarefas = argc > 3 ? std::max(1, static_cast<int>(std::strtol(argv[3], nullptr, 10))) : 1;
  const int limite_s = argc > 4 ? std::max(1, static_cast<int>(std::strtol(argv[4], nullptr, 10))) : 60;
  const bool um_so = casos == 1;

  // The opening sequence reads and writes the program folder: a scratch one for the run.
  PastaTemporaria programa;
  ::setenv("TOV_HOME", programa.caminho().c_str(), 1);
  // The cases' folders go under it too, so that a case killed or crashed leaves nothing behind.
  ::setenv("TMPDIR", programa.caminho().c_str(), 1);
  ::signal(SIGPIPE, SIG_IGN);

  std::map<int, long> contagem;
  std::map<int, long> contagem_utf16;  // outcomes of the files written again in UTF-16
  std::map<int, std::map<int, long>> contagem_modo;  // outcomes by the way the file became the project
  std::map<int, std::map<std::string, long>> contagem_duplicar;  // what Duplicar did, by the target's side files
  std::map<int, std::map<std::string, long>> contagem_outra_mao;  // what the save or Duplicar did, by road
  std::map<int, std::vector<std::uint64_t>> sementes_falhas;
  struct Achado {
    long vezes = 0;
    std::uint64_t exemplo = 0;
    std::string danos;
  };
  std::map<std::pair<int, std::string>, Achado> achados;

  std::vector<Filho> ativos;
  long proximo = 0;
  const auto t0 = std::chrono::steady_clock::now();

  auto conclui = [&](Filho& f, int desfecho, std::string detalhe) {
    std::string danos;
    int modo = kAberturaNova;
    std::istringstream s(f.saida);
    for (std::string l; std::getline(s, l);) {
      if (l.rfind("M ", 0) == 0) danos += (danos.empty() ? "" : "; ") + l.substr(2);
      if (l.rfind("X ", 0) == 0) modo = std::atoi(l.c_str() + 2);
      if (l.rfind("D ", 0) == 0) {
        const std::string r = l.substr(2);
        const std::size_t esp = r.find(' ');
        std::string feito = esp == std::string::npos ? "" : r.substr(esp + 1);
        if (feito.rfind("recusado", 0) == 0) feito = "recusado";
        contagem_duplicar[std::atoi(r.c_str())][feito]++;
      }
      if (l.rfind("O ", 0) == 0) {
        const std::string r = l.substr(2);
        const std::size_t esp = r.find(' ');
        contagem_outra_mao[std::atoi(r.c_str())][esp == std::string::npos ? "" : r.substr(esp + 1)]++;
      }
      if (l.rfind("R ", 0) == 0) {
        const std::string r = l.substr(2);
        const std::size_t esp = r.find(' ');
        desfecho = std::atoi(r.substr(0, esp).c_str());
        detalhe = esp == std::string::npos ? "" : r.substr(esp + 1);
      }
    }
    if (desfecho == kQueda) detalhe = resumo_erros(f.arquivo_erros);
    contagem[desfecho]++;
    contagem_modo[modo][desfecho]++;
    if (danos.find("convertido para UTF-16") != std::string::npos) contagem_utf16[desfecho]++;
    if (um_so) {
      std::printf("caso %llu: %s\n  danos: %s\n  detalhe: %s\n", static_cast<unsigned long long>(f.semente),
                  kNomesDesfecho[desfecho], danos.c_str(), detalhe.c_str());
      if (desfecho == kQueda) {
        std::ifstream erros(f.arquivo_erros);
        std::string l;
        for (int n = 0; n < 80 && std::getline(erros, l); ++n) std::printf("  | %s\n", l.c_str());
      }
    }
    if (e_falha(desfecho)) sementes_falhas[desfecho].push_back(f.semente);
    // Findings and reasons of refusal are told apart by outcome and the start of their detail.
    if (e_falha(desfecho) || desfecho == kRecusadoErro || desfecho == kRecusadoFormato) {
      Achado& a = achados[{desfecho, detalhe.substr(0, 160)}];
      if (a.vezes++ == 0) a.exemplo = f.semente, a.danos = danos;
    }
    ::unlink(f.arquivo_erros.c_str());
  };

  while (proximo < casos || !ativos.empty()) {
    while (proximo < casos && static_cast<int>(ativos.size()) < tarefas) {
      Filho f;
      f.semente = semente + static_cast<std::uint64_t>(proximo++);
      f.arquivo_erros = programa.arquivo("erros-" + std::to_string(f.semente) + ".txt");
      int p[2];
      if (::pipe(p) != 0) return std::perror("pipe"), 0;
      std::fflush(nullptr);
      f.pid = ::fork();
      if (f.pid == 0) {
        ::close(p[0]);
        const int e = ::open(f.arquivo_erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (e >= 0) ::dup2(e, 2), ::close(e);
        int desfecho;
        std::string detalhe;
        try {
          desfecho = executa_caso(f.semente, p[1], detalhe);
        } catch (const std::exception& ex) {
          desfecho = kExcecaoEstranha, detalhe = std::string("preparo do caso: ") + ex.what();
        } catch (...) {
          desfecho = kExcecaoEstranha, detalhe = "preparo do caso";
        }
        envia(p[1], 'R', std::to_string(desfecho) + " " + detalhe);
        ::close(p[1]);
        ::_exit(0);
      }
      ::close(p[1]);
      ::fcntl(p[0], F_SETFL, O_NONBLOCK);
      f.leitura = p[0];
      f.inicio = std::chrono::steady_clock::now();
      ativos.push_back(std::move(f));
    }
    bool algum = false;
    for (std::size_t i = 0; i < ativos.size();) {
      Filho& f = ativos[i];
      le_pipe(f);
      int status = 0;
      const pid_t r = ::waitpid(f.pid, &status, WNOHANG);
      int desfecho = -1;
      std::string detalhe;
      if (r == f.pid) {
        le_pipe(f);
        const bool normal = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        desfecho = normal ? kAceito : kQueda;  // the child's own report overrides a normal end
        if (normal && f.saida.find("\nR ") == std::string::npos && f.saida.rfind("R ", 0) != 0) desfecho = kQueda;
      } else if (std::chrono::steady_clock::now() - f.inicio > std::chrono::seconds(limite_s)) {
        ::kill(f.pid, SIGKILL);
        ::waitpid(f.pid, &status, 0);
        le_pipe(f);
        desfecho = kTravamento;
        detalhe = "mais de " + std::to_string(limite_s) + " s";
      }
      if (desfecho < 0) {
        ++i;
        continue;
      }
      if (desfecho == kTravamento) {
        std::string s;
        std::istringstream in(f.saida);
        for (std::string l; std::getline(in, l);)
          if (l.rfind("M ", 0) == 0) s += l + "\n";
        f.saida = s;
      }
      ::close(f.leitura);
      conclui(f, desfecho, detalhe);
      algum = true;
      ativos.erase(ativos.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!algum) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("\n%ld casos, semente inicial %llu, %d de cada vez, %.1f s\n", casos,
              static_cast<unsigned long long>(semente), tarefas, segundos);
  for (int d = 0; d < kNumDesfechos; ++d) std::printf("  %6ld  %s\n", contagem[d], kNomesDesfecho[d]);
  std::printf("\nPor caminho da abertura:\n");
  for (const auto& [m, c] : contagem_modo) {
    std::printf("  %s:\n", kNomesModo[m]);
    for (const auto& [d, n] : c) std::printf("    %6ld  %s\n", n, kNomesDesfecho[d]);
  }
  std::printf("\nDuplicar do projeto aceito sobre um arquivo anterior (o que ficou ao lado dele):\n");
  for (const auto& [c, r] : contagem_duplicar) {
    std::printf("  %s:\n", kNomesCenario[c]);
    for (const auto& [feito, n] : r) std::printf("    %6ld  %s\n", n, feito.empty() ? "(falha)" : feito.c_str());
  }
  std::printf("\nO arquivo na tela reescrito por outro programa (o que a gravação ou o Duplicar fez):\n");
  for (const auto& [e, r] : contagem_outra_mao) {
    std::printf("  %s:\n", kNomesEstrada[e]);
    for (const auto& [feito, n] : r) std::printf("    %6ld  %s\n", n, feito.c_str());
  }
  for (int d : {kOutraMaoMisturou, kOutraMaoRecusaMudou, kOutraMaoDuplicar})
    std::printf("    %6ld  %s\n", contagem[d], kNomesDesfecho[d]);
  std::printf("\nArquivos convertidos para UTF-16:");
  for (const auto& [d, n] : contagem_utf16) std::printf(" %ld %s;", n, kNomesDesfecho[d]);
  std::printf("\n");
  std::printf("\nMotivos de recusa ditos ao usuário (vezes, semente de exemplo, [formato: sob \"Formato de arquivo "
              "inválido\" | erro: sob \"O projeto não pôde ser aberto\"] motivo):\n");
  for (const auto& [chave, a] : achados)
    if (!e_falha(chave.first))
      std::printf("  %5ldx semente %llu  [%s] %s\n", a.vezes, static_cast<unsigned long long>(a.exemplo),
                  chave.first == kRecusadoFormato ? "formato" : "erro", chave.second.c_str());
  if (!sementes_falhas.empty()) std::printf("\nAchados distintos (vezes, semente de exemplo, detalhe, danos):\n");
  for (const auto& [chave, a] : achados)
    if (e_falha(chave.first))
      std::printf("- [%s] %ldx semente %llu\n    %s\n    danos: %s\n", kNomesDesfecho[chave.first], a.vezes,
                static_cast<unsigned long long>(a.exemplo), chave.second.c_str(), a.danos.c_str());
  for (const auto& [d, s] : sementes_falhas) {
    std::printf("\nSementes: %s:", kNomesDesfecho[d]);
    for (std::size_t i = 0; i < s.size() && i < 40; ++i) std::printf(" %llu", static_cast<unsigned long long>(s[i]));
    if (s.size() > 40) std::printf(" ... (%zu)", s.size());
    std::printf("\n");
  }
  return 0;
}
