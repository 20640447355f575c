/*
 * Builds a small example mill from literal tables and offers variants of it. trens_exemplo holds
 * trains, stands and passes nested in rolling order, and monta_projeto_exemplo clears a project,
 * writes its general data, billet and motors, then walks that nesting to fill the stand records
 * and the pass tables. Two row counters steer the walk, one for the whole layout and one for
 * rolled passes only, and a key from chave_exemplo links each pass row to its stand. The variants
 * call monta_projeto_exemplo first and change single values afterwards, because it wipes whatever
 * was set before.
 */
#include "support/fixture_projeto.h"

#include <cstdint>
#include <vector>

#include "calc/calculo.h"
#include "model/constantes.h"
#include "model/projeto.h"

namespace {

// Numbers are text with a decimal comma, the form in which they go into the project. `canal` holds
// only the columns its groove type needs, "80" and "1" for the flat table against nine for the
// edger. It must stay below 30 values, since column 30 of the row takes the pass key.
struct PasseExemplo {
  const char* tipo;
  std::vector<const char*> canal;  // p1, p2, p3, ...
  const char* rotacao;             // e11, rpm
  const char* temperatura;         // e12, °C
  const char* tempo;               // e13, s
  const char* distancia;           // e19, m
};

// Values given once per stand are copied into each of its pass rows as well: roll position,
// distance to the next stand, maximum diameter and gear ratio. `lamina` holds for the whole stand
// and decides which pair of tables its passes go to.
struct GaiolaExemplo {
  const char* nome;
  const char* tipo;
  const char* diametro_max;
  const char* diametro_min;
  const char* largura_mesa;
  const char* motor;
  const char* distancia_passe;
  const char* distancia_gaiola;
  const char* lamina;  // "Sim" / "Não"
  const char* posicao_cilindros;
  const char* relacao;  // gear ratio
  std::vector<PasseExemplo> passes;
};

// The position in the vectors is the numbering: the first train and the first stand get index 1 in
// the project.
struct TremExemplo {
  const char* nome;
  const char* tipo;
  const char* primeiro_passe;
  std::vector<GaiolaExemplo> gaiolas;
};

const std::vector<TremExemplo>& trens_exemplo() {
  static const std::vector<TremExemplo> trens = {
      {"Desbaste",
       "Aberto Duo",
       "Em Cima",
       {
           {"D1", "duo biapoiado", "650", "580", "1200", "M1", "4", "6", "Sim", "1", "12,5",
            {
                {"Caixa HV", {"20", "20", "165", "115", "15", "10", "12", "1"}, "60", "1095", "8", "4"},
                {"Caixa H", {"18", "18", "125", "120", "12", "10", "10", "1"}, "60", "1088", "9", "4"},
                {"Mesa Lisa HV", {"80", "1"}, "60", "1080", "10", "6"},
            }},
           {"D2", "duo biapoiado", "600", "540", "1100", "M1", "4", "8,5", "Sim", "1", "9,8",
            {
                {"Passe Canteador", {"10", "10", "84", "110", "8", "5", "3", "6", "1"}, "75", "1070", "9", "4"},
                {"Diamante Torce na Saída", {"12", "12", "150", "80", "10", "8", "1"}, "75", "1062", "12", "8,5"},
            }},
       }},
      {"Intermediário",
       "Contínuo",
       "0",
       {
           {"C1", "duo cantilever", "480", "420", "700", "M2", "3,5", "3,5", "Sim", "1", "20",
            {{"Quadrado", {"8", "8", "70", "8", "5", "1"}, "110", "1050", "2,1", "3,5"}}},
           {"C2", "duo cantilever", "480", "420", "700", "M2", "3,5", "3,5", "Não", "2", "16",
            {{"Oval", {"10", "10", "110", "48", "6", "1"}, "140", "1045", "1,8", "3,5"}}},
           {"C3", "duo cantilever", "450", "400", "650", "M2", "3,5", "3,5", "Sim", "1", "14",
            {{"Oval", {"10", "10", "100", "46", "6", "1"}, "150", "1042", "1,6", "3,5"}}},
           {"C4", "duo cantilever", "450", "400", "650", "M2", "3,5", "3,5", "Sim", "2", "11",
            {{"Redondo Torce na Saída", {"6", "6", "58", "56", "30", "4", "1"}, "180", "1036", "1,4", "3,5"}}},
           {"C5", "duo cantilever", "420", "380", "600", "M2", "3,5", "3,5", "Sim", "1", "8,5",
            {{"Oval Sueco", {"6", "6", "70", "36", "20", "25", "4", "1"}, "220", "1030", "1,2", "3,5"}}},
           {"C6", "duo cantilever", "420", "380", "600", "M2", "3", "3", "Sim", "2", "6,5",
            {{"Quadrado Auto-Centrante", {"5", "5", "40", "5", "150", "1", "3", "1"}, "260", "1024", "1", "3"}}},
       }},
  };
  return trens;
}

}  // namespace

// Stand D1's first pass gives 101017 and that of C2 gives 202017. Keys stay distinct while stand
// and position are at most 99, as 10 x 99 + 7 = 997 does not reach the thousands of the stand.
std::string chave_exemplo(int trem, int gaiola, int posicao) {
  // Six-digit keys, distinct for every pass of the layout.
  return std::to_string(100000 * trem + 1000 * gaiola + 10 * posicao + 7);
}

// The block is set after the base example, which clears the project and sets the number of blocks
// to 0.
void monta_exemplo_com_bloco(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.quantidade_blocos = 1;
  prj.blocos_laminador[1] = RegistroBloco{"B1", 2, "C5"};
}

void monta_projeto_exemplo(Projeto& prj) {
  limpa_projeto(prj);

  prj.nome_laminador = "Laminador de Barras Exemplo";
  prj.quantidade_produtos = 1;
  // Typed by hand, not counted from trens_exemplo: 11 is the last rolled row, the billet in row 1
  // plus ten rolled passes. Adding or removing a pass there means changing these two and g[20] as
  // well.
  prj.total_passes = 11;
  prj.passes_analisados = 11;
  prj.total_trens = 2;
  prj.quantidade_motores = 2;
  prj.quantidade_blocos = 0;
  prj.aco_laminado_projeto = "1045 a 1070";
  prj.numero_despontes_projeto = 1;
  prj.descricao_projeto = "Barras redondas de 12 a 32 mm";
  prj.dados_adicionais_projeto = "Revisão inicial";

  auto& g = prj.dados_gerais;
  // Columns not named here keep what limpa_projeto left. Some repeat values set elsewhere and have
  // to agree with them: g[19] the first pass number, g[28] and g[29] the billet's side and corner
  // radius in row 1.
  g[1] = "0,5";
  g[2] = "SAE 1045";
  g[5] = "1,3";
  g[6] = "0";
  g[10] = "1,5";
  g[14] = "1,5";
  g[15] = "2";
  g[16] = "1100";
  g[17] = "2100";
  g[18] = "0";
  g[19] = "1";
  g[20] = "11";
  g[21] = "5";
  g[26] = "0";
  g[27] = "Tarugo Quadrado";
  g[28] = "150";
  g[29] = "10";
  g[30] = "12";
  g[31] = "60";
  g[32] = "0,5";
  g[35] = "1";

  // Row 1: the square billet.
  prj.dados_equip[1][1] = "Quadrado";
  // "Sim" takes the initial section from the raw material; monta_exemplo_todo_editavel sets "Não"
  // to have it typed apart.
  prj.dados_equip[1][17] = "Sim";
  prj.dados_passe[1][3] = "150";
  prj.dados_passe[1][4] = "10";

  // The first field is the name the stands refer to: those of train 1 name M1, those of train 2
  // name M2.
  prj.motores_laminador[1] = {"M1", "CC", "2500", "600", "2500", "700", "1200", "1"};
  prj.motores_laminador[2] = {"M2", "CA com inversor", "1500", "1000", "1500", "690", "1800", "1"};

  // The two counters run together up to C1 in row 7 and part at C2, which does not roll: C3 is in
  // layout row 9 but in rolled row 8.
  int linha_layout = 2;  // layout row of the next pass
  int linha_rolada = 2;  // rolling row of the next rolled pass
  const auto& trens = trens_exemplo();
  for (std::size_t ti = 0; ti < trens.size(); ++ti) {
    const TremExemplo& te = trens[ti];
    const int t = static_cast<int>(ti) + 1;
    RegistroTrem& trem = prj.trens_laminador[t];
    trem.nome_do_trem = te.nome;
    trem.tipo_do_trem = te.tipo;
    trem.primeiro_passe = te.primeiro_passe;
    trem.numero_de_gaiolas = static_cast<std::int16_t>(te.gaiolas.size());
    for (std::size_t si = 0; si < te.gaiolas.size(); ++si) {
      const GaiolaExemplo& ge = te.gaiolas[si];
      const int s = static_cast<int>(si) + 1;
      RegistroGaiolas& gs = trem.gaiolas;
      gs.nome_da_gaiola[s] = ge.nome;
      gs.numero_da_gaiola[s] = static_cast<std::int16_t>(s);
      gs.tipo_da_gaiola[s] = ge.tipo;
      gs.diametro_max_cilindros[s] = ge.diametro_max;
      gs.diametro_min_cilindros[s] = ge.diametro_min;
      gs.largura_mesa_cilindros[s] = ge.largura_mesa;
      gs.motor_de_acionamento[s] = ge.motor;
      gs.distancia_passe_seguinte[s] = ge.distancia_passe;
      gs.distancia_gaiola_seguinte[s] = ge.distancia_gaiola;
      gs.numero_passes[s] = std::to_string(ge.passes.size());
      // Taken before the pass loop moves the counter on. Layout row 2 is pass 1, so D2, which
      // starts at layout row 5, gets "4". This holds because the first pass number is 1.
      gs.numero_primeiro_passe[s] = std::to_string(linha_layout - 1);
      gs.laminagaiola[s] = ge.lamina;
      gs.caixadagua[s] = "Não";
      gs.distanciaateagua[s] = "0";
      gs.comprimentocaixa[s] = "0";
      gs.perdacaixa[s] = "0";
      gs.IDgaiola[s] = std::to_string(10 * t + s);
      const bool lamina = std::string(ge.lamina) == "Sim";

      for (std::size_t ki = 0; ki < ge.passes.size(); ++ki) {
        const PasseExemplo& pe = ge.passes[ki];
        const int k = static_cast<int>(ki) + 1;
        const std::string chave = chave_exemplo(t, s, k);
        // The same key goes into the stand record, column 20 of the equipment row and column 30 of
        // the groove row. The three must match for a pass to be found from its stand.
        gs.id_passes[s][k] = chave;
        // A stand that does not roll has its pass parked at its layout row.
        const int r = lamina ? linha_rolada++ : linha_layout;
        // Both choices are table rows, so `e` and `p` refer to the row itself and the assignments
        // below land in the project. C2's pass goes to parked row 8 while C3's takes row 8 of the
        // rolled tables, without a clash.
        auto& e = lamina ? prj.dados_equip[r] : prj.dados_equip1[r];
        auto& p = lamina ? prj.dados_passe[r] : prj.dados_passe1[r];
        e[1] = pe.tipo;
        e[2] = "1";
        e[4] = ge.posicao_cilindros;
        e[5] = ge.distancia_gaiola;
        e[6] = ge.diametro_max;
        e[7] = "1";
        // Tells only train 1 from the rest: a third train would get the values of the continuous
        // one, here and in columns 10 and 16.
        e[8] = t == 1 ? "380" : "250";
        e[9] = "2";
        e[10] = t == 1 ? "15" : "4";
        e[11] = pe.rotacao;
        e[12] = pe.temperatura;
        e[13] = pe.tempo;
        e[14] = "85";
        e[15] = ge.relacao;
        e[16] = t == 1 ? "1,5" : "0,8";
        e[18] = "95";
        e[19] = pe.distancia;
        e[20] = chave;
        for (std::size_t c = 0; c < pe.canal.size(); ++c) p[c + 1] = pe.canal[c];
        p[30] = chave;
        // Counts parked passes too, so that layout rows and first pass numbers leave a place for a
        // stand that does not roll.
        ++linha_layout;
      }
    }
  }
  prj.primeiro_passe_laminador = 1;
  prj.primeiro_passe_laminador_copia = 1;
  prj.passe_atual = 2;
}

// The current pass is set after the calculation and is not checked; the rolled passes are in rows
// 2 to 11.
std::unique_ptr<Projeto> exemplo_calculado(int passe) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  prj->passe_atual = static_cast<std::int16_t>(passe);
  return prj;
}

// Changes inputs only and calculates nothing. The water box is switched on with its distance,
// length and loss still "0".
void monta_exemplo_todo_editavel(Projeto& prj) {
  monta_projeto_exemplo(prj);
  prj.trens_laminador[1].gaiolas.caixadagua[1] = Valor("Sim");
  prj.dados_equip[1][17] = "Não";
  prj.numero_despontes_projeto = 2;
}
