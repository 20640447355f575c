/*
 * Finds, reads, checks and stores the drawing data kept per pass key in table dados_impressao. The
 * reads and the store begin with chave_desenho_do_passe, which turns a pass number into the key.
 * The reads then go through linhas_da_chave and differ in how they treat dates and repeated rows;
 * a failed read gives empty data. The store reports its outcome instead, and is the only one to
 * look at encontrada, so a read for a pass that no stand holds uses the fallback key.
 */
#include "model/dados_impressao.h"

#include <cctype>
#include <vector>

#include "model/consultas.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/vbnum.h"

using platform::DbConnection;
using platform::DbRowSet;

int largura_coluna_dados_impressao(const std::string& coluna) {
  for (const LarguraColuna& c : kLargurasDadosImpressao)
    if (coluna == c.coluna) return c.largura;
  // A column name that is not in the table, compared with case, gives 0.
  return 0;
}

ChaveDesenho chave_desenho_do_passe(const Projeto& prj, int passe) {
  // The order matters: the stand is looked up within the train just found, and the three results
  // together index id_passes.
  const int t = DevolveTremAtual(prj, passe);
  const int g = DevolveGaiolaAtual(prj, passe, t);
  const int k = DevolvePasseAtualdaGaiola(prj, passe, t);
  ChaveDesenho c;
  c.chave = prj.trens_laminador[t].gaiolas.id_passes[g][k];
  if (t != 1 || g != 1 || k != 1) {
    c.encontrada = true;
  } else if (passe >= 0 && passe <= kMaxPasses) {
    // Train 1, stand 1, position 1 is also what the lookups give for a key no stand holds.
    const Celula& propria = prj.dados_equip[passe][20];
    const auto a = platform::parse_number_pt(propria), b = platform::parse_number_pt(c.chave);
    // The keys are compared as numbers, so two spellings of one number match. If either does not
    // parse, or the pass is out of range, encontrada stays false.
    c.encontrada = a && b && *a == *b;
  }
  return c;
}

bool le_como_data(const std::string& texto) {
  std::vector<int> partes;
  std::string atual;
  // The added slash closes the last part, so all three are stored by the same branch. A text that
  // already ends in a slash then yields an empty part and is refused.
  for (char ch : texto + "/") {
    if (ch == '/') {
      // The limit of four digits also keeps std::stoi within the range of int.
      if (atual.empty() || atual.size() > 4) return false;
      partes.push_back(std::stoi(atual));
      atual.clear();
    } else if (std::isdigit(static_cast<unsigned char>(ch))) {
      atual += ch;
    } else {
      return false;
    }
  }
  if (partes.size() != 3) return false;
  const int d = partes[0], m = partes[1], a = partes[2];
  if (m < 1 || m > 12 || d < 1) return false;
  static constexpr int kDias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d > kDias[m - 1]) return false;
  // The leap-year rule applies only from year 100 on, since a two-digit year does not tell its
  // century: "29/02/2023" is refused, "29/02/23" is accepted.
  if (m == 2 && d == 29 && a >= 100) return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  return true;
}

namespace {

// Rows of the key, read through the project's open connection (a connection of its own when none is
// open: opening one per lookup cost milliseconds at every repaint); none when the file cannot be read.
std::vector<DadosDesenho> linhas_da_chave(const Projeto& prj, const std::string& chave) {
  std::vector<DadosDesenho> linhas;
  try {
    DbConnection propria;
    // propria is declared before the row set and so outlives it; it is opened only when the
    // project has no open connection.
    DbConnection* db = prj.conexao_projeto && prj.conexao_projeto->is_open() ? prj.conexao_projeto.get() : &propria;
    if (db == &propria) propria.open(prj.caminho_projeto);
    DbRowSet rs = db->open_rowset("select * from dados_impressao where idpasse = ?", {chave});
    for (rs.move_first(); !rs.eof(); rs.move_next()) {
      DadosDesenho d;
      d.empresa = rs.field("empresa").to_text();
      d.desenho = rs.field("desenho").to_text();
      d.visto = rs.field("visto").to_text();
      d.aprovacao = rs.field("aprovacao").to_text();
      d.data_desenho = rs.field("data_desenho").to_text();
      d.data_visto = rs.field("data_visto").to_text();
      d.aprovacao_data = rs.field("aprovacao_data").to_text();
      d.numero_desenho = rs.field("numero_desenho").to_text();
      d.vinculado = rs.field("vinculado").to_text();
      d.revisao = rs.field("revisao").to_text();
      linhas.push_back(std::move(d));
    }
  } catch (const std::exception&) {
    // A failure halfway through drops the rows already read, so callers get the full set or
    // nothing.
    linhas.clear();
  }
  return linhas;
}

}  // namespace

DadosDesenho le_dados_desenho(const Projeto& prj, int passe) {
  const auto linhas = linhas_da_chave(prj, chave_desenho_do_passe(prj, passe).chave);
  return linhas.empty() ? DadosDesenho{} : linhas.back();
}

DadosDesenho carrega_dados_desenho(const Projeto& prj) {
  DadosDesenho d;
  // Later rows overwrite earlier ones, but a date is replaced only by one that reads as a date.
  // With "01/02/2020" in the first row and "x" in the second, the first date stays.
  for (const DadosDesenho& l : linhas_da_chave(prj, chave_desenho_do_passe(prj, prj.passe_atual).chave)) {
    d.empresa = l.empresa;
    d.desenho = l.desenho;
    d.visto = l.visto;
    d.aprovacao = l.aprovacao;
    d.numero_desenho = l.numero_desenho;
    d.vinculado = l.vinculado;
    d.revisao = l.revisao;
    if (le_como_data(l.data_desenho)) d.data_desenho = l.data_desenho;
    if (le_como_data(l.data_visto)) d.data_visto = l.data_visto;
    if (le_como_data(l.aprovacao_data)) d.aprovacao_data = l.aprovacao_data;
  }
  return d;
}

std::string pega_numero_desenho(const Projeto& prj, int passe) {
  return le_dados_desenho(prj, passe > 0 ? passe : prj.passe_atual).numero_desenho;
}

std::string pega_revisao_desenho(const Projeto& prj) { return le_dados_desenho(prj, prj.passe_atual).revisao; }

GravacaoDesenho grava_dados_desenho(Projeto& prj, RelatoGravacao& relato, const DadosDesenho& d) {
  const ChaveDesenho c = chave_desenho_do_passe(prj, prj.passe_atual);
  // Without this check the data would be stored under the fallback key, which belongs to another
  // pass.
  if (!c.encontrada) return GravacaoDesenho::SemChave;
  const bool gravado = escreve_no_projeto(
      prj, relato,
      [&](DbConnection& db) {
        // Delete and insert share one transaction, so the key ends with a single row. If the
        // insert throws, commit is not reached and the deletion does not take effect.
        platform::DbTransaction tr(db);
        db.execute("delete from dados_impressao where idpasse = ?", {c.chave});
        // The values are bound in the order of the column list, so a new column must be added to
        // the list, the placeholders and the values alike.
        db.execute(
            "insert into dados_impressao (idpasse, empresa, desenho, data_desenho, visto, data_visto, aprovacao, "
            "aprovacao_data, numero_desenho, vinculado, revisao) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {c.chave, d.empresa, d.desenho, d.data_desenho, d.visto, d.data_visto, d.aprovacao, d.aprovacao_data,
             d.numero_desenho, d.vinculado, d.revisao});
        tr.commit();
      },
      [&](const std::exception& e) { return mensagem_falha_dados_desenho(prj, e); });
  return gravado ? GravacaoDesenho::Gravado : GravacaoDesenho::Falhou;
}

std::string mensagem_falha_dados_desenho(const Projeto& prj, const std::exception& falha) {
  // The closing advice follows the cause: when another program's reading blocks the write, the
  // user is told to wait for it to end, otherwise until the file can be written.
  const std::string quando = falha_por_leitura(falha) ? "quando esse programa terminar a leitura"
                                                      : "quando o arquivo puder ser gravado";
  return "Os dados do desenho não foram gravados: " + motivo_falha_escrita(prj.caminho_projeto, falha) +
         " Eles continuam na janela: OK os grava " + quando + "; Cancelar os descarta.";
}
