#include "model/banco_projeto.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/atualiza_banco.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/edicao_dados.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

using platform::DbConnection;
using platform::DbRowSet;

namespace {

using Linha = std::vector<std::pair<std::string, Valor>>;

// ---------------------------------------------------------------------------------------------
// Table layouts.

void cria_tabela_com_colunas(DbConnection& db, const std::string& tabela, const char* prefixo, int colunas) {
  db.execute("create table " + tabela);
  for (int i = 1; i <= colunas; ++i)
    db.execute("alter table " + tabela + " add column " + prefixo + std::to_string(i) + " varchar(150)");
}

// The built-in steels: id, string number of the name, hardening factor.
struct AcoInterno {
  int id;
  int texto;
  const char* fator;
};
constexpr AcoInterno kAcosInternos[] = {
    {1, 374, "1"},     {2, 375, "1.1"},   {3, 376, "1.15"},  {4, 377, "1.2"},
    {5, 378, "1.3"},   {6, 379, "1.35"},  {7, 380, "1.3"},   {8, 381, "1.3"},
    {9, 382, "1.35"},  {10, 383, "1.35"}, {11, 384, "1.3"},  {12, 385, "1.3"},
    {13, 386, "1.35"}, {14, 387, "1.3"},  {15, 388, "1.35"}, {16, 389, "1.35"},
};

// ---------------------------------------------------------------------------------------------
// Reading helpers.

// The ranges a readable file keeps to, beyond the 0..50 of the counts that index the tables: the
// mill's first pass number (general-data field 19) as the project data editor takes it, the crop
// shears whose positions and losses the general data holds, and a stand's first pass number, a
// pass number held in 16 bits.
constexpr int kMaxPrimeiroPasse = 999;
constexpr int kMaxDespontes = 4;
constexpr int kMaxNumeroPasse = 32767;

[[noreturn]] void falha(const std::string& motivo) { throw ErroProjeto(motivo); }

// A count or number column as a 16-bit integer (a text is read in the interface language and a
// fraction rounded half to even, as the integer conversion does). Null, a text that is no number
// and a value outside the 16-bit range are errors.
std::int16_t inteiro16(const Valor& v, const Projeto& prj, const char* campo) {
  double x = 0;
  if (v.is_null()) falha(std::string("valor nulo em ") + campo);
  if (v.is_integer() || v.is_real()) {
    x = v.to_double();
  } else {
    auto n = numero_de(v.to_text(), prj.deslocamento_idioma);
    if (!n) falha(std::string("valor não numérico em ") + campo + ": \"" + v.to_text() + "\"");
    x = *n;
  }
  x = platform::round_half_even(x);
  if (!(x >= std::numeric_limits<std::int16_t>::min() && x <= std::numeric_limits<std::int16_t>::max()))
    falha(std::string("valor fora dos limites em ") + campo);
  return static_cast<std::int16_t>(x);
}

// A count read as a 16-bit integer that must lie in 0..maximo (50 for the counts that index the
// project's tables). Checked where it is read, so that no later arithmetic on it can overflow.
std::int16_t contagem(const Valor& v, const Projeto& prj, const char* campo, int maximo = 50) {
  const std::int16_t n = inteiro16(v, prj, campo);
  if (n < 0 || n > maximo)
    falha(std::string("contagem fora de 0 a ") + std::to_string(maximo) + " em " + campo + ": " + std::to_string(n));
  return n;
}

// A stand value that every reader takes by its leading number (blank or not a number is 0): it must
// be a whole number in 0..maximo.
void confere_numero_da_gaiola(const Valor& v, int maximo, const char* campo, int t, int s) {
  const double n = platform::leading_number(v.to_text());
  if (!(n >= 0 && n <= maximo && n == std::floor(n)))
    falha(std::string(campo) + " fora de 0 a " + std::to_string(maximo) + " na gaiola " + std::to_string(s) +
          " do trem " + std::to_string(t) + ": \"" + v.to_text() + "\"");
}

// A text column read without a Null test: Null is an error.
std::string texto_obrigatorio(const DbRowSet& rs, const char* coluna, const Projeto& prj) {
  const Valor& v = rs.field(coluna);
  if (v.is_null()) falha(std::string("valor nulo na coluna ") + coluna);
  return texto_do_valor(v, prj.deslocamento_idioma);
}

bool nulo_ou_vazio(const Valor& v) { return v.is_null() || (v.is_text() && v.to_text().empty()); }

// The positions of the columns prefixo1..prefixoN of a row set (-1 for a missing column, which
// reading then reports by name).
std::vector<int> posicoes_colunas(const DbRowSet& rs, const char* prefixo, int colunas) {
  std::vector<int> pos(static_cast<std::size_t>(colunas) + 1, -1);
  for (int c = 1; c <= colunas; ++c) pos[static_cast<std::size_t>(c)] = rs.column_index(prefixo + std::to_string(c));
  return pos;
}

const Valor& campo_numerado(const DbRowSet& rs, const std::vector<int>& pos, const char* prefixo, int c) {
  const int i = pos[static_cast<std::size_t>(c)];
  return i >= 0 ? rs.field_at(i) : rs.field(prefixo + std::to_string(c));
}

DbRowSet abre_tabela(DbConnection& db, const std::string& tabela) {
  DbRowSet rs = db.open_rowset(tabela);
  if (rs.record_count() > 50) falha("a tabela " + tabela + " tem mais de 50 linhas");
  return rs;
}

// The four per-pass tables are read by position, row n of each being pass row n: they line up only
// when each holds the 50 rows a save writes. A table that lacks a row (the initial section, a pass
// in the middle) would move every later pass onto another pass's row, and the save ending the load
// would keep it so: such a file is refused. A table with no row is skipped, so a file whose four
// tables are all empty (none was saved into) is read as it is.
void confere_tabelas_de_passes(DbConnection& db) {
  const char* const tabelas[] = {"equip", "equip1", "passe", "passe1"};
  int linhas[4] = {};
  for (int i = 0; i < 4; ++i) {
    DbRowSet rs = db.open_rowset(std::string("select count(*) from ") + tabelas[i]);
    rs.move_first();
    linhas[i] = static_cast<int>(rs.field_at(0).to_int());
    if (linhas[i] > kMaxPasses) falha(std::string("a tabela ") + tabelas[i] + " tem mais de 50 linhas");
  }
  if (std::all_of(std::begin(linhas), std::end(linhas), [&](int n) { return n == linhas[0]; }) &&
      (linhas[0] == 0 || linhas[0] == kMaxPasses))
    return;
  std::string motivo = "as tabelas de passes não se alinham (um projeto gravado tem 50 linhas em cada):";
  for (int i = 0; i < 4; ++i)
    motivo += std::string(i ? "," : "") + " " + tabelas[i] + " tem " + std::to_string(linhas[i]);
  falha(motivo);
}

// The rows, counted from 1 in stored order, that hold each pass key in a column of a table.
std::map<std::string, std::vector<int>> linhas_das_chaves(DbConnection& db, const char* tabela, const char* coluna) {
  std::map<std::string, std::vector<int>> linhas;
  DbRowSet rs = db.open_rowset(std::string("select ") + coluna + " from " + tabela + " order by rowid");
  int r = 1;
  for (rs.move_first(); !rs.eof(); rs.move_next(), ++r) {
    const std::string chave = sem_brancos(rs.field_at(0).to_text());
    if (chave_definida(chave)) linhas[chave].push_back(r);
  }
  return linhas;
}

// A pass key stands in both rows of its pass: e20 of the equipment row and, copied when the key is
// given out, p30 of the groove row. Row counts that agree do not make the rows agree: a table that
// lost a row in the middle and had another moved or doubled to its end pairs every later pass's
// equipment with the next pass's groove. A key that the two tables hold on different rows shows
// that, and the file is refused before anything is read into the project. A key found in one
// column only (a groove row without the copy, or a copy left from a key discarded since) tells
// nothing and is passed over.
void confere_chaves_das_tabelas(DbConnection& db, const char* equip, const char* passe) {
  const auto no_passe = linhas_das_chaves(db, passe, "p30");
  if (no_passe.empty()) return;
  const auto no_equip = linhas_das_chaves(db, equip, "e20");
  const auto lista = [](const std::vector<int>& linhas) {
    std::string t;
    for (std::size_t i = 0; i < linhas.size(); ++i) t += (i ? ", " : "") + std::to_string(linhas[i]);
    return t;
  };
  for (const auto& [chave, linhas_equip] : no_equip) {
    const auto p = no_passe.find(chave);
    if (p == no_passe.end() || p->second == linhas_equip) continue;
    falha(std::string("as tabelas ") + equip + " e " + passe + " não se alinham pelas chaves dos passes: a chave " +
          chave + " está na linha " + lista(linhas_equip) + " de " + equip + " e na linha " + lista(p->second) +
          " de " + passe);
  }
}

// Steps 2 and 3: the equipment tables.
void le_equip(Projeto& prj, DbConnection& db, const char* tabela, TabelaEquip& destino, bool rolados) {
  const int d = prj.deslocamento_idioma;
  DbRowSet rs = abre_tabela(db, tabela);
  const std::vector<int> pos = posicoes_colunas(rs, "e", kColunasEquip);
  int r = 1;
  for (rs.move_first(); !rs.eof(); rs.move_next(), ++r) {
    for (int c = 1; c <= kColunasEquip; ++c) {
      const Valor& v = campo_numerado(rs, pos, "e", c);
      if (!v.is_null()) destino[r][c] = texto_convertido(texto_do_valor(v, d), d);
      if (c == 1) destino[r][1] = traduz_nome_canal(nome_do_canal(destino[r][1], d), d);
      if (rolados && r == 1 && c == 17) destino[1][17] = traduz_sim_nao(destino[1][17], d);
    }
  }
}

// Steps 8 and 9: the groove tables.
void le_passe(Projeto& prj, DbConnection& db, const char* tabela, TabelaPasse& destino, bool rolados) {
  const int d = prj.deslocamento_idioma;
  DbRowSet rs = abre_tabela(db, tabela);
  const std::vector<int> pos = posicoes_colunas(rs, "p", kColunasPasse);
  int r = 1;
  for (rs.move_first(); !rs.eof(); rs.move_next(), ++r) {
    for (int c = 1; c <= kColunasPasse; ++c) {
      const Valor& v = campo_numerado(rs, pos, "p", c);
      if (!v.is_null()) destino[r][c] = texto_convertido(texto_do_valor(v, d), d);
      if (rolados && !destino[r][c].empty() && destino[r][c][0] == ',') destino[r][c] = "0" + destino[r][c];
    }
  }
}

// Step 4: the general data. The free text of field 2 (the steel description) and the choice text
// of field 27 are not numbers and are kept as typed.
void le_gerai(Projeto& prj, DbConnection& db) {
  const int d = prj.deslocamento_idioma;
  DbRowSet rs = db.open_rowset("gerai");
  if (rs.record_count() == 0) return;
  rs.move_first();
  for (int n = 1; n <= kCamposGerais; ++n) {
    const Valor& v = rs.field("g" + std::to_string(n));
    Celula& campo = prj.dados_gerais[n];
    if (!v.is_null()) {
      const std::string t = texto_do_valor(v, d);
      campo = (n == 2 || n == 27) ? t : texto_convertido(t, d);
    }
    if (n == 1 || n == 32) {
      if (campo.find_first_not_of(' ') == std::string::npos) campo = texto_numero(0.5, d);
    } else if (n == 27) {
      campo = traduz_tipo_materia_prima(campo, d);
    } else if (n == 35) {
      const auto x = numero_de(campo, d);
      campo = (x && *x != 0) ? texto_numero(*x, d) : "1";
    }
  }
}

// Step 1: the header.
void le_geral(Projeto& prj, DbConnection& db) {
  DbRowSet rs = db.open_rowset("geral");
  if (rs.record_count() == 0) return;
  rs.move_first();
  auto toma = [&](const char* coluna, auto&& aplica) {
    const Valor& v = rs.field(coluna);
    if (!nulo_ou_vazio(v)) aplica(v);
  };
  toma("numero_de_trens", [&](const Valor& v) { prj.total_trens = contagem(v, prj, "numero_de_trens"); });
  toma("numero_de_passes", [&](const Valor& v) { prj.total_passes = contagem(v, prj, "numero_de_passes"); });
  toma("numero_de_passes_an",
       [&](const Valor& v) { prj.passes_analisados = contagem(v, prj, "numero_de_passes_an"); });
  toma("nome", [&](const Valor& v) { prj.nome_laminador = texto_do_valor(v, prj.deslocamento_idioma); });
  toma("quantidade_de_produtos",
       [&](const Valor& v) { prj.quantidade_produtos = inteiro16(v, prj, "quantidade_de_produtos"); });
  toma("quantidade_de_motores",
       [&](const Valor& v) { prj.quantidade_motores = contagem(v, prj, "quantidade_de_motores"); });
  toma("numeroblocos", [&](const Valor& v) { prj.quantidade_blocos = contagem(v, prj, "numeroblocos"); });
  toma("aco_laminado", [&](const Valor& v) { prj.aco_laminado_projeto = v; });
  toma("numero_despontes", [&](const Valor& v) {
    contagem(v, prj, "numero_despontes", kMaxDespontes);
    prj.numero_despontes_projeto = v;
  });
  toma("descricao", [&](const Valor& v) { prj.descricao_projeto = v; });
  toma("dados_adicionais", [&](const Valor& v) { prj.dados_adicionais_projeto = v; });
}

// The roll diameters of a stand's passes by the roll-diameter basis (general-data field 26), the
// basis the process page shows: a number 0 to 2, or a text of an older file.
void aplica_base_diametro(Projeto& prj, int t, int s, int primeiro_passe, int inativas) {
  const int d = prj.deslocamento_idioma;
  RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
  const double passes = numero_passes_da_gaiola(prj, t, s);
  const double maximo = platform::leading_number(g.diametro_max_cilindros[s].to_text());
  const double minimo = platform::leading_number(g.diametro_min_cilindros[s].to_text());
  const double medio = std::floor((maximo + minimo) / 2);
  Celula& base = prj.dados_gerais[26];

  auto escreve = [&](double diametro, const char* nova_base) {
    for (int i = 0; i <= passes - 1; ++i) {
      const int r = primeiro_passe + 1 + i - inativas;
      if (r < 1 || r > kMaxPasses) falha("linha de passe fora de 1 a 50 na gaiola " + std::to_string(s) +
                                         " do trem " + std::to_string(t));
      prj.dados_equip[r][6] = texto_numero(diametro, d);
      if (nova_base) base = nova_base;
    }
  };

  if (const auto n = numero_de(base, d)) {
    if (*n == 0) escreve(maximo, nullptr);
    else if (*n == 1) escreve(medio, nullptr);
    else if (*n == 2) escreve(minimo, nullptr);
    return;
  }
  if (base == texto(485, d)) escreve(medio, "1");
  else if (base == texto(486, d)) escreve(minimo, "2");
  else if (base == texto(487, d)) base = "3";
  // "máximo", and a basis the process page shows as "máximo" (an empty one, as a new project has,
  // or a text of no basis): every pass takes the largest diameter.
  else escreve(maximo, "0");
}

// Step 5: trains, their stands and the stands' pass keys. A train row fills the record of its own
// numero_do_trem, and the stands stored with that number are that record's stands: the rule the
// saver writes by (train t stored with number t), whatever order the rows are in. The save that
// ends every load writes trains 1 to total_trens and each train's numero_de_gaiolas stands, so a
// file holding a train or a stand that save would drop is refused instead of loaded in part: a
// train number outside 1..total_trens or given twice, a train with more stand rows than its count,
// a stand row of no train. Likewise a stand row fills the stand of its own numero_da_gaiola, which
// must lie in 1..numero_de_gaiolas and be given once, whatever order the rows are stored in.
void le_trens(Projeto& prj, DbConnection& db) {
  const int d = prj.deslocamento_idioma;
  DbRowSet trens = abre_tabela(db, "trens");
  std::array<bool, kMaxTrens + 1> lido{};
  for (trens.move_first(); !trens.eof(); trens.move_next()) {
    const int t = inteiro16(trens.field("numero_do_trem"), prj, "numero_do_trem");
    if (t < 1 || t > prj.total_trens)
      falha("número de trem fora de 1 a " + std::to_string(prj.total_trens) + ": " + std::to_string(t));
    if (lido[static_cast<std::size_t>(t)]) falha("trem " + std::to_string(t) + " repetido na tabela trens");
    lido[static_cast<std::size_t>(t)] = true;
    RegistroTrem& registro = prj.trens_laminador[t];
    registro.nome_do_trem = texto_obrigatorio(trens, "nome_do_trem", prj);
    registro.primeiro_passe = traduz_posicao_primeiro_passe(texto_obrigatorio(trens, "primeiro_passe", prj), d);
    registro.numero_de_gaiolas = contagem(trens.field("numero_de_gaiolas"), prj, "numero_de_gaiolas");
    registro.tipo_do_trem = traduz_tipo_trem(texto_obrigatorio(trens, "tipo_do_trem", prj), d);
  }

  // The stands, train after train: a stand's first pass counts the passes of every train before it.
  int gaiolas_lidas = 0;
  for (int t = 1; t <= prj.total_trens; ++t) {
    if (!lido[static_cast<std::size_t>(t)]) continue;
    RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
    DbRowSet gaiolas = db.open_rowset("select * from gaiolas where numero_do_trem = ? order by rowid", {t});
    if (gaiolas.record_count() != prj.trens_laminador[t].numero_de_gaiolas)
      falha("o trem " + std::to_string(t) + " tem " + std::to_string(gaiolas.record_count()) +
            " gaiolas gravadas e conta " + std::to_string(prj.trens_laminador[t].numero_de_gaiolas));
    gaiolas_lidas += gaiolas.record_count();
    // The stored position of each stand number's row (0 while none holds it).
    std::array<int, kMaxGaiolas + 1> posicao{};
    int p = 1;
    for (gaiolas.move_first(); !gaiolas.eof(); gaiolas.move_next(), ++p) {
      const int s = inteiro16(gaiolas.field("numero_da_gaiola"), prj, "numero_da_gaiola");
      if (s < 1 || s > prj.trens_laminador[t].numero_de_gaiolas)
        falha("número de gaiola fora de 1 a " + std::to_string(prj.trens_laminador[t].numero_de_gaiolas) +
              " no trem " + std::to_string(t) + ": " + std::to_string(s));
      if (posicao[static_cast<std::size_t>(s)] != 0)
        falha("gaiola " + std::to_string(s) + " repetida no trem " + std::to_string(t) + " da tabela gaiolas");
      posicao[static_cast<std::size_t>(s)] = p;
    }
    // Stand by stand in number order: a stand's first pass counts the passes of the stands before it.
    for (int s = 1; s <= prj.trens_laminador[t].numero_de_gaiolas; ++s) {
      gaiolas.move_first();
      for (int i = 1; i < posicao[static_cast<std::size_t>(s)]; ++i) gaiolas.move_next();
      // Number of the stand's first pass over the whole mill (pass counts are 0 to 50, so the sum
      // stays small).
      int primeiro = 1;
      for (int ta = 1; ta <= t; ++ta) {
        const int ate = (ta < t) ? prj.trens_laminador[ta].numero_de_gaiolas : s - 1;
        for (int sa = 1; sa <= ate; ++sa) {
          const double n = numero_passes_da_gaiola(prj, ta, sa);
          primeiro += n > 0 ? static_cast<int>(n) : 1;
        }
      }

      const Valor& nome = gaiolas.field("nome_da_gaiola");
      if (!nome.is_null()) g.nome_da_gaiola[s] = texto_do_valor(nome, d);
      g.numero_da_gaiola[s] = static_cast<std::int16_t>(s);
      const Valor& tipo = gaiolas.field("tipo_da_gaiola");
      if (!tipo.is_null()) g.tipo_da_gaiola[s] = texto_do_valor(tipo, d);
      g.tipo_da_gaiola[s] = traduz_tipo_gaiola(g.tipo_da_gaiola[s], d);

      const std::pair<const char*, std::array<Valor, kMaxGaiolas + 1>*> como_estao[] = {
          {"laminagaiola", &g.laminagaiola},
          {"diametro_max_cilindros", &g.diametro_max_cilindros},
          {"diametro_min_cilindros", &g.diametro_min_cilindros},
          {"largura_mesa_cilindros", &g.largura_mesa_cilindros},
          {"motor_de_acionamento", &g.motor_de_acionamento},
          {"numero_passes", &g.numero_passes},
          {"numero_primeiro_passe", &g.numero_primeiro_passe},
          {"IDgaiola", &g.IDgaiola},
          {"caixadagua", &g.caixadagua},
          {"distanciaateagua", &g.distanciaateagua},
          {"comprimentocaixa", &g.comprimentocaixa},
          {"perdacaixa", &g.perdacaixa},
      };
      for (const auto& [coluna, campo] : como_estao) {
        const Valor& v = gaiolas.field(coluna);
        if (!v.is_null()) (*campo)[s] = v;
      }
      // The stand's copies of its first pass's equipment, for a stand without a pass row to take
      // them from again: kept as stored, each that the column would take back.
      EquipamentoGaiolaLido& lido = g.equipamento_lido[s];
      for (const auto& [coluna, campo] : {std::pair{"numero_de_veios", &lido.numero_de_veios},
                                          std::pair{"material_cilindros", &lido.material_cilindros},
                                          std::pair{"diametro_pescoco_cilindros", &lido.diametro_pescoco_cilindros},
                                          std::pair{"tipo_de_mancal", &lido.tipo_de_mancal},
                                          std::pair{"torque_vazio_gaiola", &lido.torque_vazio_gaiola},
                                          std::pair{"fator_de_torque", &lido.fator_de_torque},
                                          std::pair{"tempo_passe_seguinte", &lido.tempo_passe_seguinte}}) {
        const int i = gaiolas.column_index(coluna);
        if (i >= 0 && db.accepts("gaiolas", coluna, gaiolas.field_at(i))) *campo = gaiolas.field_at(i);
      }
      confere_numero_da_gaiola(g.numero_passes[s], kMaxPasses, "numero_passes", t, s);
      confere_numero_da_gaiola(g.numero_primeiro_passe[s], kMaxNumeroPasse, "numero_primeiro_passe", t, s);

      carrega_ids_da_gaiola(prj, t, s);
      const int inativas = conta_gaiolas_inativas(prj, t, s);
      aplica_base_diametro(prj, t, s, primeiro, inativas);

      for (const auto& [coluna, campo] : {std::pair{"distancia_passe_seguinte", &g.distancia_passe_seguinte},
                                          std::pair{"distancia_gaiola_seguinte", &g.distancia_gaiola_seguinte}}) {
        const Valor& v = gaiolas.field(coluna);
        if (!v.is_null()) (*campo)[s] = converte_numero(texto_do_valor(v, d), d);
      }
    }
  }
  DbRowSet todas = db.open_rowset("select count(*) from gaiolas");
  todas.move_first();
  if (todas.field_at(0).to_int() != gaiolas_lidas) falha("a tabela gaiolas tem gaiolas de nenhum trem");
}

// Step 6: motors.
void le_motores(Projeto& prj, DbConnection& db) {
  const int d = prj.deslocamento_idioma;
  DbRowSet rs = abre_tabela(db, "motores");
  int k = 1;
  for (rs.move_first(); !rs.eof(); rs.move_next(), ++k) {
    RegistroMotor& m = prj.motores_laminador[k];
    m.nome_do_motor = texto_obrigatorio(rs, "nome_do_motor", prj);
    m.tipo_do_motor = texto_obrigatorio(rs, "tipo_do_motor", prj);
    m.rotacao_maxima = texto_obrigatorio(rs, "rotacao_maxima", prj);
    m.potencia_nominal = texto_convertido(texto_obrigatorio(rs, "potencia_nominal", prj), d);
    m.potencia_rotacao_maxima = texto_convertido(texto_obrigatorio(rs, "potencia_rotacao_maxima", prj), d);
    m.rotacao_base_nominal = texto_convertido(texto_obrigatorio(rs, "rotacao_base_nominal", prj), d);
    m.tensao_nominal = texto_convertido(texto_obrigatorio(rs, "tensao_nominal", prj), d);
    const Valor& fator = rs.field("fatorregulagem");
    if (!fator.is_null()) m.fatorregulagem = texto_do_valor(fator, d);
  }
}

// Step 7: blocks.
void le_blocos(Projeto& prj, DbConnection& db) {
  DbRowSet rs = abre_tabela(db, "blocos");
  int k = 1;
  for (rs.move_first(); !rs.eof(); rs.move_next(), ++k) {
    RegistroBloco& b = prj.blocos_laminador[k];
    b.ngaiolas = contagem(rs.field("ngaiolas"), prj, "ngaiolas", kMaxGaiolas);
    b.nomebloco = texto_obrigatorio(rs, "nomebloco", prj);
    b.primeiragaiola = texto_obrigatorio(rs, "primeiragaiola", prj);
  }
}

// Whole-number field of the general data (fields 19 and 20); empty or not a number counts 0.
double numero_do_campo(const Projeto& prj, int campo) {
  const auto n = numero_de(prj.dados_gerais[campo], prj.deslocamento_idioma);
  return n ? platform::round_half_even(*n) : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Saving helpers.

// A header text column: Null is written as one blank.
Valor texto_cabecalho(const Valor& v, int d) {
  if (v.is_null()) return Valor(" ");
  return Valor(texto_do_valor(v, d));
}

// numero_despontes: Null and the empty text are written as 0.
Valor numero_despontes(const Valor& v, int d) {
  if (v.is_null()) return Valor(0);
  if (v.is_integer() || v.is_real()) return v;
  const std::string t = v.to_text();
  if (t.find_first_not_of(' ') == std::string::npos) return Valor(0);
  if (auto n = numero_de(t, d)) return Valor(*n);
  return v;  // not a number: the database refuses it
}

// A stand value as held: Null stays Null, a number goes in as its plain text.
Valor valor_gaiola(const Valor& v, int d) {
  if (v.is_null() || v.is_text()) return v;
  return Valor(texto_do_valor(v, d));
}

void grava_linhas_por_passe(DbConnection& db, const char* tabela, const char* prefixo, int colunas,
                            const auto& dados) {
  std::vector<std::string> nomes(static_cast<std::size_t>(colunas) + 1);
  for (int c = 1; c <= colunas; ++c) nomes[static_cast<std::size_t>(c)] = prefixo + std::to_string(c);
  std::vector<Linha> linhas(kMaxPasses);
  for (int r = 1; r <= kMaxPasses; ++r) {
    Linha& linha = linhas[static_cast<std::size_t>(r) - 1];
    for (int c = 1; c <= colunas; ++c)
      if (!dados[r][c].empty()) linha.emplace_back(nomes[static_cast<std::size_t>(c)], Valor(dados[r][c]));
  }
  db.replace_rows(tabela, linhas);
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Table layouts.

void cria_tabela_geral(DbConnection& db) {
  db.execute(
      "create table geral(nome varchar(150), quantidade_de_produtos varchar(50), numero_de_passes integer, "
      "numero_de_passes_an integer, numero_de_trens integer, quantidade_de_motores integer, "
      "aco_laminado varchar(50), descricao varchar(250), dados_adicionais varchar(250), "
      "numero_despontes integer, numeroblocos integer)");
}

void cria_tabela_dadcalc(DbConnection& db) { cria_tabela_com_colunas(db, "dadcalc", "d", 50); }

void cria_tabelas_por_passe(DbConnection& db) {
  cria_tabela_com_colunas(db, "Equip", "e", kColunasEquip);
  cria_tabela_com_colunas(db, "Equip1", "e", kColunasEquip);
  cria_tabela_com_colunas(db, "gerai", "g", kCamposGerais);
  cria_tabela_com_colunas(db, "passe", "p", kColunasPasse);
  cria_tabela_com_colunas(db, "passe1", "p", kColunasPasse);
}

void cria_tabela_trens(DbConnection& db) {
  db.execute(
      "create table trens(numero_do_trem integer, primeiro_passe varchar(20), nome_do_trem varchar(150), "
      "numero_de_gaiolas integer, tipo_do_trem varchar(150))");
}

void cria_tabela_motores(DbConnection& db) {
  db.execute(
      "create table motores(nome_do_motor varchar(150), tipo_do_motor varchar(150), potencia_nominal varchar(150), "
      "rotacao_base_nominal varchar(150), rotacao_maxima varchar(150), potencia_rotacao_maxima varchar(150), "
      "tensao_nominal varchar(150), fatorregulagem varchar(150))");
}

void cria_tabela_gaiolas(DbConnection& db) {
  db.execute(
      "create table gaiolas(nome_da_gaiola varchar(150), numero_da_gaiola integer, numero_do_trem integer, "
      "tipo_da_gaiola varchar(150), numero_de_veios integer, diametro_max_cilindros varchar(150), "
      "diametro_min_cilindros varchar(150), diametro_pescoco_cilindros varchar(150), "
      "largura_mesa_cilindros varchar(150), material_cilindros varchar(150), tipo_de_mancal varchar(150), "
      "torque_vazio_gaiola varchar(150), relacao_transmissao varchar(150), motor_de_acionamento varchar(150), "
      "fator_de_torque varchar(150), distancia_passe_seguinte varchar(150), "
      "distancia_gaiola_seguinte varchar(150), tempo_passe_seguinte varchar(150), numero_passes varchar(150), "
      "numero_primeiro_passe varchar(150), laminagaiola varchar(5), caixadagua varchar(5), "
      "distanciaateagua varchar(10), comprimentocaixa varchar(5), perdacaixa varchar(10), IDgaiola varchar(10))");
}

void cria_tabela_dados_impressao(DbConnection& db) {
  db.execute(
      "create table dados_impressao(idpasse varchar(10), empresa varchar(255), desenho varchar(255), "
      "data_desenho varchar(20), visto varchar(20), data_visto varchar(20), aprovacao varchar(255), "
      "aprovacao_data varchar(20), numero_desenho varchar(10), vinculado varchar(20), revisao varchar(255))");
}

void cria_tabela_acolaminados(DbConnection& db) {
  db.execute(
      "create table acolaminados(IDacolaminados integer, IDRestring integer, Fat_acolaminado varchar(10), "
      "dsc_acolaminado varchar(150), estalistado integer)");
  for (const AcoInterno& a : kAcosInternos)
    db.execute("insert into acolaminados(IDacolaminados, IDRestring,Fat_acolaminado,estalistado,dsc_acolaminado) "
               "VALUES (" + std::to_string(a.id) + ", " + std::to_string(a.texto) + ",'" + a.fator + "',1,'tov')");
}

void cria_tabela_idpasse(DbConnection& db) {
  db.execute("create table idpasse(numerotrem integer, numerogaiola integer, numeropasse integer, IDpasse varchar(10))");
}

void cria_tabela_notas(DbConnection& db) {
  db.execute("create table notas(idcount AUTOINCREMENT, datarev date, numrev varchar(10), autorrev varchar(150), "
             "textorev text)");
}

void cria_tabela_blocos(DbConnection& db) {
  db.execute("create table blocos(nomebloco varchar(150), ngaiolas integer, primeiragaiola varchar(150))");
}

void cria_tabelas_projeto(DbConnection& db) {
  // One transaction: a new file gets all its tables or none.
  platform::DbTransaction transacao(db);
  cria_tabela_geral(db);
  cria_tabela_dadcalc(db);
  cria_tabelas_por_passe(db);
  cria_tabela_trens(db);
  cria_tabela_motores(db);
  cria_tabela_gaiolas(db);
  cria_tabela_dados_impressao(db);
  cria_tabela_acolaminados(db);
  cria_tabela_idpasse(db);
  cria_tabela_notas(db);
  cria_tabela_blocos(db);
  transacao.commit();
}

// -------------------------------------------------------------------------------------------------
// Opening.

namespace {

// Rows that break their table's own rules (written past them by another program, or a page copied
// over another) would be saved back into a file that fails the engine's integrity check. The load
// that ends the open writes its tables anew, each value held to its column's rules, so such rows
// there are mended; in any other table (the steels, the notes, the drawings' title blocks), or when
// the file has no project to load, they refuse the file as damaged.
void confere_regras_das_linhas(const DbConnection& db, bool sera_carregado) {
  static const char* const regravadas[] = {"geral", "gerai", "equip", "equip1", "passe", "passe1", "dadcalc",
                                           "trens", "gaiolas", "motores", "blocos", "idpasse"};
  for (const std::string& tabela : db.tables_breaking_rules()) {
    // Table names are found without regard to letter case, as the engine finds them.
    const bool regravada = std::any_of(std::begin(regravadas), std::end(regravadas), [&](const std::string r) {
      return std::equal(tabela.begin(), tabela.end(), r.begin(), r.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
      });
    });
    if (!sera_carregado || !regravada)
      throw platform::DbError(platform::DbErrorKind::NotADatabase,
                              db.path() + " is damaged: rows of table " + tabela + " break its rules",
                              {platform::DbFault::Damaged, tabela});
  }
}

// A file found in write-ahead-log mode is changed (its log read in, its header turned to the
// rollback journal) only by its first save: the open's upgrade and load are first run on a scratch
// project, in a transaction that is rolled back and writes nothing into the file or its log, so that
// a file the open refuses is left as it was; one it takes stays so until a save writes into it.
void aceita_arquivo(Projeto& prj, DbConnection& db) {
  if (!db.in_log_mode()) return;
  // The scratch project works through the project's connection, lent for the while.
  auto teste = std::make_unique<Projeto>();
  teste->deslocamento_idioma = prj.deslocamento_idioma;
  teste->caminho_projeto = prj.caminho_projeto;
  teste->conexao_projeto = std::move(prj.conexao_projeto);
  struct Devolve {
    Projeto& de;
    Projeto& para;
    ~Devolve() { para.conexao_projeto = std::move(de.conexao_projeto); }
  } devolve{*teste, prj};
  db.try_and_roll_back([&] {
    TabelasEmFalta faltam;
    faltam.idpasse = !db.table_exists("idpasse");
    faltam.blocos = !db.table_exists("blocos");
    faltam.acolaminados = !db.table_exists("acolaminados");
    faltam.notas = !db.table_exists("notas");
    faltam.dados_impressao = !db.table_exists("dados_impressao");
    cria_tabelas_em_falta(*teste, faltam);
    atualiza_campos_projeto(*teste);
    carrega_projeto(*teste);
  });
}

// What is wrong with a project file, for a database failure that names it, as a clause without its
// final stop ("falta a coluna e1 na tabela Equip"); empty when the failure names nothing. `suporte`
// tells whether the engine's text says more than the clause.
std::string defeito_do_arquivo(const platform::DbError& e, bool& suporte) {
  using platform::DbFault;
  const platform::DbFaultInfo& f = e.fault();
  suporte = false;
  switch (f.what) {
    case DbFault::MissingTable:
      return "falta a tabela " + f.table;
    case DbFault::MissingColumn:
      return "falta a coluna " + f.column + (f.table.empty() ? " numa tabela" : " na tabela " + f.table);
    case DbFault::NotWhole:
      return "o valor \"" + f.value + "\" da coluna " + f.column + " da tabela " + f.table +
             " não é um número inteiro";
    case DbFault::TooLong:
      return "um texto da coluna " + f.column + " da tabela " + f.table + " passa dos " + std::to_string(f.width) +
             " caracteres que ela admite";
    case DbFault::Damaged:
      suporte = true;
      return f.table.empty() ? "o arquivo está danificado" : "a tabela " + f.table + " do arquivo está danificada";
    case DbFault::ForeignSchema:
      suporte = true;
      return "o arquivo contém gatilhos, visões, tabelas virtuais ou ordenações de texto, que um projeto TOV não tem";
    case DbFault::SchemaRefused:
      suporte = true;
      return f.table.empty() ? "as tabelas do arquivo estão danificadas"
                             : "a definição da tabela " + f.table + " do arquivo está danificada";
    case DbFault::ChangedDamaged:
      suporte = true;
      return "o arquivo foi alterado por outro programa e está danificado";
    case DbFault::UnknownVersion: {
      suporte = true;
      const bool gravacao = f.value.rfind("write ", 0) == 0;
      const std::string numero = f.value.substr(f.value.find(' ') + 1);
      return "o cabeçalho do arquivo pede uma versão " + std::string(gravacao ? "de gravação" : "de leitura") +
             " do formato do SQLite (" + numero + ") que o programa não conhece";
    }
    case DbFault::ChangedByOther:
    case DbFault::ForeignJournal:
    case DbFault::UnplayableJournal:
    case DbFault::ForeignLog:
    case DbFault::UndecidedJournal:
    case DbFault::JournalBeyondFile:
    case DbFault::NotADatabase:
    case DbFault::None:
    case DbFault::Missing:
    case DbFault::SideFile:
    case DbFault::OtherWriter:
    case DbFault::NotJudged:
      break;
  }
  return {};
}

}  // namespace

std::string texto_do_banco(const std::exception& e) {
  // Only the engine's or the system's own words: the layer's account of the step (in English, for
  // logs) never reaches the user.
  const auto* d = dynamic_cast<const platform::DbError*>(&e);
  if (!d || d->engine_text().empty()) return {};
  return " (mensagem do banco de dados: " + d->engine_text() + ")";
}

namespace {

// A failure of the open or load as a clause without its final stop.
std::string clausula_da_falha(const std::string& caminho, const std::exception& falha) {
  if (dynamic_cast<const ErroProjeto*>(&falha)) return falha.what();
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  if (!e) return falha.what();
  bool suporte = false;
  std::string defeito = defeito_do_arquivo(*e, suporte);
  if (!defeito.empty()) return suporte ? defeito + texto_do_banco(falha) : defeito;
  if (e->fault().what == platform::DbFault::NotADatabase) return "o arquivo não é um projeto TOV";
  switch (e->kind()) {
    case platform::DbErrorKind::NotADatabase:
      return "o arquivo está danificado" + texto_do_banco(falha);
    case platform::DbErrorKind::Other:
    case platform::DbErrorKind::ValueRejected:
      return "o banco de dados recusou uma operação no arquivo" + texto_do_banco(falha);
    case platform::DbErrorKind::InUse: {
      std::string motivo = motivo_recusa_abertura(caminho, falha);
      if (!motivo.empty()) motivo[0] = 'o';
      if (!motivo.empty() && motivo.back() == '.') motivo.pop_back();
      return motivo;
    }
    default: {
      // Moved, cannot be written, disk full, another program reading or holding the file.
      std::string motivo = motivo_falha_gravacao(caminho, falha);
      if (!motivo.empty() && motivo.back() == '.') motivo.pop_back();
      return motivo;
    }
  }
}

}  // namespace

std::optional<RecusaAbertura> abre_banco_projeto(Projeto& prj, const DbConnection* na_tela) {
  if (prj.caminho_projeto.empty()) return std::nullopt;
  if (!prj.conexao_projeto) prj.conexao_projeto = std::make_unique<DbConnection>();
  DbConnection& db = *prj.conexao_projeto;
  if (db.is_open()) db.close();
  try {
    db.open(prj.caminho_projeto, platform::DbOpenMode::Existing, platform::DbSharing::SoleProgram, na_tela);
    DbRowSet rs = db.open_rowset("select * from geral");
    confere_regras_das_linhas(db, rs.record_count() > 0);
    if (rs.record_count() > 0) {
      aceita_arquivo(prj, db);
      return std::nullopt;
    }
    prj.projeto_sem_dados = true;
    prj.mensagem_abertura = kTextoSemDados;
    return std::nullopt;
  } catch (const std::exception& e) {
    try {
      if (db.is_open()) db.close();
    } catch (...) {
    }
    prj.erro_abertura_projeto = true;
    prj.mensagem_abertura = kTextoFormatoInvalido;
    RecusaAbertura recusa = recusa_abertura(prj.caminho_projeto, e, prj.deslocamento_idioma);
    prj.motivo_recusa = recusa.texto();
    return recusa;
  }
}

void fecha_projeto(Projeto& prj) {
  limpa_projeto(prj);
  prj.caminho_projeto.clear();
  if (prj.conexao_projeto) {
    try {
      if (prj.conexao_projeto->is_open()) prj.conexao_projeto->close();
    } catch (...) {
    }
  }
}

// What the open takes as a project, beyond the engine's checks, on the file a hot journal's trial
// roll-back gives: the pass tables line up. A file without them is left to the open.
namespace {

void confere_arquivo_desfeito(DbConnection& db) {
  for (const char* tabela : {"equip", "equip1", "passe", "passe1"})
    if (!db.table_exists(tabela)) return;
  confere_tabelas_de_passes(db);
  confere_chaves_das_tabelas(db, "equip", "passe");
  confere_chaves_das_tabelas(db, "equip1", "passe1");
}

[[maybe_unused]] const bool confere_diarios = (platform::set_rolled_check(&confere_arquivo_desfeito), true);

}  // namespace

// -------------------------------------------------------------------------------------------------
// Loading.

void carrega_projeto(Projeto& prj, GravacaoDaCarga gravacao) {
  if (prj.caminho_projeto.empty()) return;
  const std::string caminho = prj.caminho_projeto;
  try {
    limpa_projeto(prj);
    if (!prj.conexao_projeto || !prj.conexao_projeto->is_open()) falha("o arquivo do projeto não está aberto");
    DbConnection& db = *prj.conexao_projeto;
    // One transaction for the reading and the save that follows: the file is locked once, and
    // what is saved is what was read.
    platform::DbTransaction transacao(db);
    for (const char* tabela : {"gerai", "equip", "equip1", "passe", "passe1", "dadcalc", "geral", "trens",
                               "gaiolas", "motores", "blocos", "idpasse"})
      if (!db.table_exists(tabela)) falha(std::string("falta a tabela ") + tabela);
    confere_tabelas_de_passes(db);
    confere_chaves_das_tabelas(db, "equip", "passe");
    confere_chaves_das_tabelas(db, "equip1", "passe1");

    le_geral(prj, db);
    le_equip(prj, db, "equip", prj.dados_equip, true);
    le_equip(prj, db, "equip1", prj.dados_equip1, false);
    le_gerai(prj, db);
    le_trens(prj, db);
    le_motores(prj, db);
    le_blocos(prj, db);
    le_passe(prj, db, "passe", prj.dados_passe, true);
    le_passe(prj, db, "passe1", prj.dados_passe1, false);

    // The counters come from fields 19 and 20; checked before the save so that a file that
    // cannot be read is not rewritten.
    const double analisados = numero_do_campo(prj, 20);
    if (analisados < 0 || analisados > kMaxPasses)
      falha("número de passes analisados fora de 0 a 50: " + prj.dados_gerais[20]);
    const double primeiro = numero_do_campo(prj, 19);
    if (primeiro < 0 || primeiro > kMaxPrimeiroPasse)
      falha("número do primeiro passe fora de 0 a " + std::to_string(kMaxPrimeiroPasse) + ": " + prj.dados_gerais[19]);

    // At the open the values are put in the program's form in memory only: the file is written at
    // the first save, unless it holds rows that break their tables' rules (mended now).
    if (gravacao == GravacaoDaCarga::Grava || !db.tables_breaking_rules().empty()) grava_projeto(prj);
    transacao.commit();

    prj.passes_analisados = static_cast<std::int16_t>(analisados);
    prj.primeiro_passe_laminador = static_cast<std::int16_t>(primeiro);
    prj.primeiro_passe_laminador_copia = static_cast<std::int16_t>(primeiro);
    if (prj.passe_atual == 0) prj.passe_atual = 2;
  } catch (const std::exception& e) {
    fecha_projeto(prj);
    std::optional<platform::DbError> causa;
    if (const auto* d = dynamic_cast<const platform::DbError*>(&e)) causa = *d;
    if (const auto* c = dynamic_cast<const ErroCarga*>(&e)) causa = c->causa;
    throw ErroCarga("Não foi possível carregar o projeto: " + clausula_da_falha(caminho, e), std::move(causa));
  }
}

// -------------------------------------------------------------------------------------------------
// Saving.

namespace {

void grava_tabelas(Projeto& prj) {
  if (!prj.conexao_projeto || !prj.conexao_projeto->is_open()) throw ErroProjeto("o arquivo do projeto não está aberto");
  DbConnection& db = *prj.conexao_projeto;
  const int d = prj.deslocamento_idioma;

  // Every table is rewritten whole; a table that holds the same rows already is left as it is.
  platform::DbTransaction transacao(db);
  db.replace_rows("geral", {Linha{
                             {"numero_de_trens", Valor(prj.total_trens)},
                             {"numero_de_passes", Valor(prj.total_passes)},
                             {"numero_de_passes_an", Valor(prj.passes_analisados)},
                             {"nome", Valor(prj.nome_laminador)},
                             {"quantidade_de_produtos", Valor(std::to_string(prj.quantidade_produtos))},
                             {"quantidade_de_motores", Valor(prj.quantidade_motores)},
                             {"numeroblocos", Valor(prj.quantidade_blocos)},
                             {"aco_laminado", texto_cabecalho(prj.aco_laminado_projeto, d)},
                             {"numero_despontes", numero_despontes(prj.numero_despontes_projeto, d)},
                             {"descricao", texto_cabecalho(prj.descricao_projeto, d)},
                             {"dados_adicionais", texto_cabecalho(prj.dados_adicionais_projeto, d)},
                         }});

  std::vector<Linha> motores;

  for (int m = 1; m <= std::min<int>(prj.quantidade_motores, kMaxMotores); ++m) {
    const RegistroMotor& r = prj.motores_laminador[m];
    motores.push_back({
                                 {"nome_do_motor", r.nome_do_motor},
                                 {"tipo_do_motor", r.tipo_do_motor},
                                 {"potencia_nominal", r.potencia_nominal},
                                 {"rotacao_base_nominal", r.rotacao_base_nominal},
                                 {"potencia_rotacao_maxima", r.potencia_rotacao_maxima},
                                 {"tensao_nominal", r.tensao_nominal},
                                 {"rotacao_maxima", r.rotacao_maxima},
                                 {"fatorregulagem", r.fatorregulagem},
                             });
  }

  db.replace_rows("motores", motores);

  std::vector<Linha> blocos;
  for (int b = 1; b <= std::min<int>(prj.quantidade_blocos, kMaxBlocos); ++b) {
    const RegistroBloco& r = prj.blocos_laminador[b];
    blocos.push_back({{"nomebloco", r.nomebloco}, {"ngaiolas", Valor(r.ngaiolas)}, {"primeiragaiola", r.primeiragaiola}});
  }
  db.replace_rows("blocos", blocos);

  std::vector<Linha> trens, gaiolas;

  for (int t = 1; t <= std::min<int>(prj.total_trens, kMaxTrens); ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    trens.push_back({
                               {"nome_do_trem", trem.nome_do_trem},
                               {"primeiro_passe", trem.primeiro_passe},
                               {"numero_de_gaiolas", Valor(trem.numero_de_gaiolas)},
                               {"tipo_do_trem", trem.tipo_do_trem},
                               {"numero_do_trem", Valor(t)},
                           });
    const RegistroGaiolas& g = trem.gaiolas;
    for (int s = 1; s <= std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas); ++s) {
      // The stand's equipment, from the row of its first pass (rolled, else parked). A stand whose
      // first pass has no row (no passes, or a key no row holds) keeps the copies the file held; one
      // not read from a file takes row 0's.
      const std::string& chave = g.id_passes[s][1];
      const std::array<Celula, kColunasEquip + 1>* e = nullptr;
      if (int r = indice_do_id_passe(prj, chave)) e = &prj.dados_equip[r];
      else if (int r1 = indice_do_id_passe1(prj, chave)) e = &prj.dados_equip1[r1];
      const EquipamentoGaiolaLido& lido = g.equipamento_lido[s];
      const bool sem_linha = e == nullptr;
      if (sem_linha) e = &prj.dados_equip[0];
      const auto inicial = [&](int c) { return platform::leading_number((*e)[c]); };
      const auto copia = [&](const std::optional<Valor>& guardado, Valor da_linha) {
        return sem_linha && guardado ? *guardado : da_linha;
      };

      gaiolas.push_back({
                                   {"nome_da_gaiola", g.nome_da_gaiola[s]},
                                   {"tipo_da_gaiola", g.tipo_da_gaiola[s]},
                                   {"diametro_max_cilindros", valor_gaiola(g.diametro_max_cilindros[s], d)},
                                   {"diametro_min_cilindros", valor_gaiola(g.diametro_min_cilindros[s], d)},
                                   {"largura_mesa_cilindros", valor_gaiola(g.largura_mesa_cilindros[s], d)},
                                   {"motor_de_acionamento", valor_gaiola(g.motor_de_acionamento[s], d)},
                                   {"numero_passes", valor_gaiola(g.numero_passes[s], d)},
                                   {"numero_primeiro_passe", valor_gaiola(g.numero_primeiro_passe[s], d)},
                                   {"distancia_passe_seguinte", valor_gaiola(g.distancia_passe_seguinte[s], d)},
                                   {"distancia_gaiola_seguinte", valor_gaiola(g.distancia_gaiola_seguinte[s], d)},
                                   {"IDgaiola", valor_gaiola(g.IDgaiola[s], d)},
                                   {"laminagaiola", valor_gaiola(g.laminagaiola[s], d)},
                                   {"caixadagua", valor_gaiola(g.caixadagua[s], d)},
                                   {"distanciaateagua", valor_gaiola(g.distanciaateagua[s], d)},
                                   {"comprimentocaixa", valor_gaiola(g.comprimentocaixa[s], d)},
                                   {"perdacaixa", valor_gaiola(g.perdacaixa[s], d)},
                                   {"numero_da_gaiola", Valor(s)},
                                   {"numero_do_trem", Valor(t)},
                                   {"numero_de_veios", copia(lido.numero_de_veios, Valor(platform::saturated_integer<std::int64_t>(platform::round_half_even(inicial(2)))))},
                                   {"material_cilindros", copia(lido.material_cilindros, texto_numero(inicial(7), d))},
                                   {"diametro_pescoco_cilindros", copia(lido.diametro_pescoco_cilindros, texto_numero(inicial(8), d))},
                                   {"tipo_de_mancal", copia(lido.tipo_de_mancal, texto_numero(inicial(9), d))},
                                   {"torque_vazio_gaiola", copia(lido.torque_vazio_gaiola, (*e)[10].texto())},
                                   {"fator_de_torque", copia(lido.fator_de_torque, (*e)[14].texto())},
                                   {"tempo_passe_seguinte", copia(lido.tempo_passe_seguinte, (*e)[13].texto())},
                               });
    }
  }
  db.replace_rows("trens", trens);
  db.replace_rows("gaiolas", gaiolas);

  std::vector<Linha> idpasse;
  for (const LinhaIdPasse& l : linhas_idpasse(prj))
    idpasse.push_back({{"IDpasse", l.IDpasse},
                       {"numerotrem", Valor(l.numerotrem)},
                       {"numerogaiola", Valor(l.numerogaiola)},
                       {"numeropasse", Valor(l.numeropasse)}});
  db.replace_rows("idpasse", idpasse);

  Linha gerai;
  for (int n = 1; n <= kCamposGerais; ++n)
    if (!prj.dados_gerais[n].empty()) gerai.emplace_back("g" + std::to_string(n), Valor(prj.dados_gerais[n]));
  db.replace_rows("gerai", {gerai});

  grava_linhas_por_passe(db, "equip", "e", kColunasEquip, prj.dados_equip);
  grava_linhas_por_passe(db, "equip1", "e", kColunasEquip, prj.dados_equip1);
  grava_linhas_por_passe(db, "passe", "p", kColunasPasse, prj.dados_passe);
  grava_linhas_por_passe(db, "passe1", "p", kColunasPasse, prj.dados_passe1);

  db.replace_rows("dadcalc", std::vector<Linha>(30));

  transacao.commit();

  // An empty groove cell is stored as Null and held as "0" from now on.
  for (auto* t : {&prj.dados_passe, &prj.dados_passe1})
    for (int r = 1; r <= kMaxPasses; ++r)
      for (int c = 1; c <= kColunasPasse; ++c)
        if ((*t)[r][c].empty()) (*t)[r][c] = "0";
}

// The file's name for the messages, in quotes.
std::string nome_entre_aspas(const std::string& caminho) {
  const std::string nome = nome_arquivo_do_caminho(caminho);
  return "\"" + (nome.empty() ? caminho : nome) + "\"";
}

}  // namespace

std::string motivo_arquivo_recusado(const std::string& caminho, const std::exception& falha) {
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  if (e && e->fault().what == platform::DbFault::NotADatabase) return {};
  std::string motivo = clausula_da_falha(caminho, falha);
  if (motivo.empty()) return motivo;
  if (motivo[0] >= 'a' && motivo[0] <= 'z') motivo[0] = static_cast<char>(motivo[0] - 'a' + 'A');
  return motivo;
}

void grava_projeto(Projeto& prj) {
  if (prj.caminho_projeto.empty()) return;
  try {
    grava_tabelas(prj);
  } catch (...) {
    prj.gravacao_falhou = true;
    throw;
  }
  prj.gravacao_falhou = false;
}

namespace {

// A side file the engine cannot use, named, as a clause.
std::string lado_inutilizavel(const std::string& caminho, const platform::DbError& e) {
  return "ao lado do arquivo " + nome_entre_aspas(caminho) + " há " + nome_entre_aspas(e.fault().value) +
         ", que não é um arquivo comum (é uma pasta ou um pipe) e não pode ser usado pelo banco de dados; remova-o "
         "ou mude o seu nome";
}

// Whether the engine's journal beside `caminho` ("NAME-journal") has a name longer than its folder
// takes: the file can be read, but no save can go into it.
bool diario_longo_demais(const std::string& caminho) {
  const std::filesystem::path p(caminho);
  const std::filesystem::path pasta = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
  long maximo = ::pathconf(pasta.c_str(), _PC_NAME_MAX);
  if (maximo <= 0) maximo = NAME_MAX;
  return p.filename().string().size() + std::string_view("-journal").size() > static_cast<std::size_t>(maximo);
}

// Whether the failure is a journal or log beside the file that the program did not apply.
bool lado_recusado(const platform::DbError& e) {
  const platform::DbFault f = e.fault().what;
  return f == platform::DbFault::ForeignJournal || f == platform::DbFault::UnplayableJournal ||
         f == platform::DbFault::ForeignLog || f == platform::DbFault::UndecidedJournal ||
         f == platform::DbFault::JournalBeyondFile;
}

// A hot journal or a log beside the file that the program did not apply, named, as a clause.
std::string diario_alheio(const std::string& caminho, const platform::DbError& e) {
  const std::string inicio = "ao lado do arquivo " + nome_entre_aspas(caminho) + " há " + nome_entre_aspas(e.fault().value);
  switch (e.fault().what) {
    case platform::DbFault::UnplayableJournal:
      return inicio + ", o diário de uma gravação interrompida que não pode ser desfeita: aplicado, ele deixaria o "
                      "arquivo danificado, e o programa não o aplicou";
    case platform::DbFault::ForeignLog:
      return inicio + ", o registro de gravações (modo WAL do SQLite) de outro arquivo: incorporado, ele misturaria a "
                      "este projeto páginas daquele arquivo, e o programa não o incorporou";
    case platform::DbFault::UndecidedJournal:
      return inicio + ", o diário de uma gravação interrompida que mudou a marca do arquivo: não há como saber se ele "
                      "é deste arquivo (uma gravação de outro programa nele) ou de uma cópia dele, e o programa não o "
                      "aplicou";
    case platform::DbFault::JournalBeyondFile:
      return inicio + ", o diário de uma gravação interrompida que fala de mais páginas do que o arquivo tem ou teve: "
                      "aplicado, ele faria o arquivo crescer além do que ele foi, e o programa não o aplicou";
    default:
      return inicio + ", o diário de uma gravação interrompida de outro arquivo (de outro projeto, de uma cópia deste "
                      "ou de um estado anterior dele): aplicado, ele misturaria a este projeto páginas daquele arquivo, "
                      "e o programa não o aplicou";
  }
}

// What the user can do about a journal or log the open did not apply, as sentences. Never to remove a
// journal that may be the file's own: without it, a write cut short would stay half done.
std::string conselho_diario(const platform::DbError& e) {
  switch (e.fault().what) {
    case platform::DbFault::UnplayableJournal:
    case platform::DbFault::JournalBeyondFile:
      return " Não o remova nem mude o seu nome: sem ele, o arquivo pode ficar com a gravação pela metade. Guarde os "
             "dois juntos, como estão, e abra uma cópia de segurança do projeto.";
    case platform::DbFault::UndecidedJournal:
      return " Não o remova nem mude o seu nome: se ele for deste arquivo, sem ele o arquivo fica com a gravação pela "
             "metade. Guarde os dois juntos, como estão; se o arquivo foi gravado por outro programa, abra-o nesse "
             "programa, que desfaz a gravação interrompida; senão, abra uma cópia de segurança do projeto.";
    case platform::DbFault::ForeignLog:
      return " Ele só serve ao arquivo que o gravou: ponha-o ao lado desse arquivo, com o nome dele seguido de "
             "\"-wal\", e abra esse arquivo no programa SQLite que o usava; depois abra este projeto de novo.";
    default:
      return " Ele só serve ao arquivo em que a gravação foi interrompida: ponha-o ao lado desse arquivo, com o nome "
             "dele seguido de \"-journal\", e abra esse arquivo no programa, que desfaz a gravação; depois abra este "
             "projeto de novo, que não precisa dele.";
  }
}

// The disk's own failure at a read, write or sync of the file, as a clause.
std::string erro_do_disco(const std::string& caminho) {
  return "o sistema acusou um erro de leitura ou gravação no disco do arquivo " + nome_entre_aspas(caminho);
}

// A file the program could not compare with what it last read or wrote, as a clause.
std::string nao_conferido(const std::string& caminho) {
  return "o programa não pôde conferir o arquivo " + nome_entre_aspas(caminho) +
         " com o que leu ou gravou nele por último: falta memória para uma cópia dele";
}

// What another program changed in the file since the program last read or wrote it, as a clause.
std::string alteracao_de_outro(const std::string& caminho, const platform::DbError& e) {
  const std::string nome = nome_entre_aspas(caminho);
  const platform::DbFaultInfo& f = e.fault();
  if (f.value == "emptied") return "outro programa esvaziou o arquivo " + nome + "; nada foi gravado nele";
  const std::string alterado = "o arquivo " + nome + " foi alterado por outro programa depois da última gravação";
  if (f.cause) {
    const platform::DbError& causa = *f.cause;
    if (lado_recusado(causa)) return diario_alheio(caminho, causa) + "; nada foi gravado";
    bool suporte = false;
    std::string defeito = defeito_do_arquivo(causa, suporte);
    if (defeito.empty())
      defeito = causa.fault().what == platform::DbFault::NotADatabase ? "ele não é mais um banco de dados" : "ele não pode mais ser aberto";
    return alterado + ": " + defeito + texto_do_banco(causa) + "; nada foi gravado nele";
  }
  std::string detalhe;
  if (f.value == "missing") detalhe = "falta a tabela " + f.table;
  else if (f.value == "added") detalhe = "há nele a tabela " + f.table + ", que o projeto não tinha";
  else if (f.value == "definition") detalhe = f.table.empty() ? "as suas tabelas mudaram" : "a definição da tabela " + f.table + " mudou";
  else if (f.value == "rows") detalhe = "os dados da tabela " + f.table + " mudaram";
  else if (f.value == "unreadable") detalhe = "ele não pôde ser lido";
  return alterado + (detalhe.empty() ? "" : " (" + detalhe + ")") + "; nada foi gravado nele";
}

}  // namespace

std::string motivo_falha_gravacao(const std::string& caminho, const std::exception& falha) {
  const std::string nome = nome_entre_aspas(caminho);
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  const platform::DbFault defeito = e ? e->fault().what : platform::DbFault::None;
  if (defeito == platform::DbFault::ChangedByOther) return alteracao_de_outro(caminho, *e) + ".";
  if (e && lado_recusado(*e)) return diario_alheio(caminho, *e) + "; nada foi gravado.";
  if (defeito == platform::DbFault::UnknownVersion) {
    bool suporte = false;
    return "o arquivo " + nome + " não pode ser gravado: " + defeito_do_arquivo(*e, suporte) + texto_do_banco(falha) + ".";
  }
  if (defeito == platform::DbFault::Missing)
    return "o arquivo " + nome + " não existe (foi movido ou apagado?).";
  if (defeito == platform::DbFault::SideFile) return lado_inutilizavel(caminho, *e) + ".";
  if (defeito == platform::DbFault::OtherWriter)
    return "outro programa está gravando no arquivo " + nome + " agora.";
  if (defeito == platform::DbFault::NotJudged)
    return nao_conferido(caminho) + "; nada foi gravado nele" + texto_do_banco(falha) + ".";
  if (defeito == platform::DbFault::ChangedDamaged)
    return "o arquivo " + nome +
           " foi alterado por outro programa depois da última gravação e está danificado; nada foi gravado nele" +
           (e->fault().value.empty() ? std::string()
                                     : " (a verificação do banco de dados encontrou: " + e->fault().value + ")") +
           ".";
  switch (e ? e->kind() : platform::DbErrorKind::Other) {
    case platform::DbErrorKind::NotADatabase:
      return "o arquivo " + nome +
             " não é mais um projeto que o programa possa ler: outro programa o danificou ou gravou outra coisa no "
             "seu lugar" + texto_do_banco(falha) + ".";
    case platform::DbErrorKind::Moved:
      return "o arquivo " + nome + " foi movido, renomeado ou apagado depois de aberto.";
    case platform::DbErrorKind::ReadOnly:
    case platform::DbErrorKind::CannotOpen:
      if (diario_longo_demais(caminho))
        return "o nome do arquivo " + nome + " é longo demais: o banco de dados grava ao lado dele um arquivo de "
               "diário com o mesmo nome e mais 8 letras, que a pasta não aceita; use Arquivo > Duplicar com um "
               "nome mais curto.";
      return "o arquivo " + nome + " ou a sua pasta não pode ser gravado (somente leitura ou sem permissão).";
    case platform::DbErrorKind::DiskFull:
      return "o disco está cheio.";
    case platform::DbErrorKind::Busy:
      return "outro programa está lendo o arquivo " + nome + " (um visualizador de banco de dados, por exemplo).";
    case platform::DbErrorKind::HeldInLogMode:
      return "o arquivo " + nome + " está aberto em outro programa, no modo WAL do SQLite.";
    case platform::DbErrorKind::IoError:
      return erro_do_disco(caminho) + texto_do_banco(falha) + ".";
    default:
      // A failure of the program's own (ErroProjeto) is already in Portuguese; any other of the
      // database is said as a refusal, with the engine's words after it.
      if (dynamic_cast<const std::bad_alloc*>(&falha)) return "falta memória para gravar o projeto.";
      if (!e) {
        std::string motivo = falha.what();
        if (!motivo.empty() && motivo.back() != '.') motivo += '.';
        return motivo;
      }
      return "o banco de dados recusou a gravação no arquivo " + nome + texto_do_banco(falha) + ".";
  }
}

std::string mensagem_falha_gravacao(const std::string& caminho, const std::exception& falha) {
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  // A reader holds the file only for a while: the whole project is written at every save, so the
  // next one after it lets go writes this edit too.
  if (e && e->kind() == platform::DbErrorKind::Busy)
    return "O projeto não pôde ser gravado agora: " + motivo_falha_gravacao(caminho, falha) +
           " A alteração continua na tela e será gravada na próxima gravação, depois que esse programa terminar a " +
           (e->fault().what == platform::DbFault::OtherWriter ? "gravação" : "leitura") +
           "; feche-o, ou use Arquivo > Duplicar para gravar o projeto com outro nome.";
  return "O projeto não pôde ser gravado: " + motivo_falha_gravacao(caminho, falha) +
         " A alteração continua na tela; para não perdê-la, use Arquivo > Duplicar e grave o projeto com outro nome.";
}

RecusaAbertura recusa_abertura(const std::string& caminho, const std::exception& falha, int deslocamento_idioma) {
  // The database failure under the refusal: raised as it is, or carried by the load that failed.
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  if (const auto* c = dynamic_cast<const ErroCarga*>(&falha); c && c->causa) e = &*c->causa;
  if (e) {
    // A file the program could not get at or write: said as such, not as a file of another format.
    const std::string motivo = motivo_recusa_abertura(caminho, *e);
    if (!motivo.empty()) return {"O projeto não pôde ser aberto", motivo};
  }
  return {texto(kTextoFormatoInvalido, deslocamento_idioma), motivo_arquivo_recusado(caminho, falha)};
}

std::string motivo_recusa_abertura(const std::string& caminho, const std::exception& falha) {
  const auto* e = dynamic_cast<const platform::DbError*>(&falha);
  if (!e) return {};
  const std::string nome = nome_entre_aspas(caminho);
  if (e->fault().what == platform::DbFault::Missing)
    return "O arquivo " + nome + " não existe (foi movido ou apagado?)";
  if (e->fault().what == platform::DbFault::SideFile) {
    std::string motivo = lado_inutilizavel(caminho, *e);
    motivo[0] = 'A';
    return motivo + ", e abra o projeto de novo.";
  }
  if (lado_recusado(*e)) {
    std::string motivo = diario_alheio(caminho, *e);
    motivo[0] = 'A';
    return motivo + "." + conselho_diario(*e);
  }
  switch (e->kind()) {
    case platform::DbErrorKind::InUse:
      return "O projeto " + nome + " já está aberto em outro programa TOV.";
    case platform::DbErrorKind::HeldInLogMode:
      return "O projeto " + nome +
             " está aberto em outro programa, que o mantém no modo WAL do SQLite. Feche esse programa e abra o "
             "projeto de novo.";
    case platform::DbErrorKind::Busy:
      return "O projeto " + nome +
             " está sendo usado por outro programa, que não o libera. Feche esse programa e abra o projeto de novo.";
    case platform::DbErrorKind::ReadOnly:
      return "O projeto " + nome +
             " não pode ser gravado: o arquivo ou a sua pasta é somente para leitura. Copie-o para uma pasta em que "
             "se possa gravar, ou mude as suas permissões, e abra-o de novo.";
    case platform::DbErrorKind::DiskFull:
      return "O disco está cheio: a abertura grava o projeto " + nome +
             " e não há espaço para isso. Libere espaço no disco e abra o projeto de novo.";
    case platform::DbErrorKind::Moved:
      return "O arquivo " + nome + " foi movido, renomeado ou apagado durante a abertura. Abra-o de novo pelo seu nome atual.";
    case platform::DbErrorKind::IoError: {
      std::string motivo = erro_do_disco(caminho);
      motivo[0] = 'O';
      return motivo + texto_do_banco(falha) + ". Verifique o disco e abra o projeto de novo.";
    }
    default:
      if (e->fault().what == platform::DbFault::NotJudged) {
        std::string motivo = nao_conferido(caminho);
        motivo[0] = 'O';
        return motivo + texto_do_banco(falha) + ". Feche outros programas e abra o projeto de novo.";
      }
      return {};
  }
}
