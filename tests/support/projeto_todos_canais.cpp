/*
 * Fills whole projects from tables: each builder describes a mill as a Laminador, with its
 * starting stock and its list of passes, and monta() writes it into the project as one continuous
 * train with one pass to a stand and one motor for all. What differs between the mills is in the
 * tables or follows from the number of passes. projetos_todos_canais lists the builders by name,
 * so a test can go through them.
 */
#include "support/projeto_todos_canais.h"

#include <string>
#include <vector>

#include "model/projeto.h"

namespace {

// One stand and its single pass. The values are texts with a decimal comma ("123,19"); canal has
// its own length for each pass, and monta() writes only the columns it gives.
struct PasseCanal {
  const char* tipo;
  std::vector<const char*> canal;  // p1, p2, p3, ...
  const char* diametro;            // maximum roll diameter of the stand, mm
  const char* rotacao;             // roll speed, rpm
};

// The builders fill this by position, so the order of the fields is part of every table below.
struct Laminador {
  const char* nome;
  const char* materia_prima;  // g27
  const char* dimensao;       // g28: side, diameter or width, mm
  const char* altura;         // g3: height of a rectangular bloom, mm ("" for billets)
  const char* raio;           // g29: corner radius, mm
  const char* secao;          // shape of row 1
  std::vector<const char*> secao_colunas;  // p3, p4, p5 of row 1
  std::vector<PasseCanal> passes;
};

void monta(Projeto& prj, const Laminador& l) {
  limpa_projeto(prj);
  const int n = static_cast<int>(l.passes.size());

  prj.nome_laminador = l.nome;
  prj.quantidade_produtos = 1;
  // Row 1 is the starting stock: nine passes make ten rows.
  prj.total_passes = static_cast<std::int16_t>(n + 1);
  prj.passes_analisados = static_cast<std::int16_t>(n + 1);
  prj.total_trens = 1;
  prj.quantidade_motores = 1;
  prj.quantidade_blocos = 0;
  prj.aco_laminado_projeto = "1020 a 1030";
  prj.numero_despontes_projeto = 1;
  prj.descricao_projeto = "Exemplo com todos os tipos de canal";

  auto& g = prj.dados_gerais;
  g[1] = "0,5";
  g[2] = "SAE 1025";
  g[3] = l.altura;
  g[5] = "1,15";
  g[6] = "0";
  g[10] = "1";
  g[14] = "1,5";
  g[15] = "2";
  g[16] = "1100";
  g[17] = "2000";
  g[18] = "0";
  g[19] = "1";
  g[20] = std::to_string(n + 1);
  g[21] = "5";
  g[26] = "0";
  g[27] = l.materia_prima;
  g[28] = l.dimensao;
  g[29] = l.raio;
  g[30] = "12";
  g[31] = "80";
  g[32] = "0,5";
  g[35] = "1";

  prj.dados_equip[1][1] = l.secao;
  prj.dados_equip[1][17] = "Sim";
  // The section's list starts at column 3, so {"150", "10"} fills columns 3 and 4.
  for (std::size_t c = 0; c < l.secao_colunas.size(); ++c) prj.dados_passe[1][c + 3] = l.secao_colunas[c];

  // Each stand names this motor by its "M1".
  prj.motores_laminador[1] = {"M1", "CC", "4000", "600", "1500", "4000", "700", "1"};

  RegistroTrem& trem = prj.trens_laminador[1];
  trem.nome_do_trem = "Contínuo";
  trem.tipo_do_trem = "Contínuo";
  trem.primeiro_passe = "0";
  trem.numero_de_gaiolas = static_cast<std::int16_t>(n);
  RegistroGaiolas& gs = trem.gaiolas;
  const char* veios = "1";  // a slitting pass and every pass after it roll two strands
  for (int s = 1; s <= n; ++s) {
    const PasseCanal& pc = l.passes[s - 1];
    const int r = s + 1;  // rolling row of the stand's pass
    // Different for each stand: 101017 for stand 1, 109017 for stand 9. The same text goes into
    // id_passes and into column 20 of dados_equip and 30 of dados_passe, which ties stand and row
    // together.
    const std::string chave = std::to_string(100000 + 1000 * s + 17);
    gs.nome_da_gaiola[s] = "G" + std::to_string(s);
    gs.numero_da_gaiola[s] = static_cast<std::int16_t>(s);
    gs.tipo_da_gaiola[s] = "duo biapoiado";
    gs.diametro_max_cilindros[s] = pc.diametro;
    gs.diametro_min_cilindros[s] = pc.diametro;
    gs.largura_mesa_cilindros[s] = "900";
    gs.motor_de_acionamento[s] = "M1";
    gs.distancia_passe_seguinte[s] = "4";
    gs.distancia_gaiola_seguinte[s] = "4";
    gs.numero_passes[s] = "1";
    gs.numero_primeiro_passe[s] = std::to_string(s);
    gs.laminagaiola[s] = "Sim";
    gs.caixadagua[s] = "Não";
    gs.distanciaateagua[s] = "0";
    gs.comprimentocaixa[s] = "0";
    gs.perdacaixa[s] = "0";
    gs.IDgaiola[s] = std::to_string(10 + s);
    gs.id_passes[s][1] = chave;

    auto& e = prj.dados_equip[r];
    auto& p = prj.dados_passe[r];
    e[1] = pc.tipo;
    // Changed before the count is written, so the slitting pass itself has two. With Slit at stand
    // 6, rows 2 to 6 get "1" and rows 7 to 10 get "2".
    if (std::string(pc.tipo) == "Slit") veios = "2";
    e[2] = veios;
    e[4] = s % 2 ? "1" : "2";
    e[5] = "4";
    e[6] = pc.diametro;
    e[7] = "1";
    e[8] = "300";
    e[9] = "2";
    e[10] = "5";
    e[11] = pc.rotacao;
    // Six less at each stand: 1100 at stand 1, 1052 at stand 9.
    e[12] = std::to_string(1100 - 6 * (s - 1));
    e[13] = "2";
    e[14] = "85";
    e[15] = "10";
    e[16] = "1";
    e[18] = "95";
    e[19] = "4";
    e[20] = chave;
    // The longest list has 14 values, so none reaches column 30, written next.
    for (std::size_t c = 0; c < pc.canal.size(); ++c) p[c + 1] = pc.canal[c];
    p[30] = chave;
  }
  prj.primeiro_passe_laminador = 1;
  prj.primeiro_passe_laminador_copia = 1;
  prj.passe_atual = 2;
}

}  // namespace

// A square billet in nine passes, the only mill here with an edging, a dogbone and a slitting
// pass; roll diameters fall from 650 to 420 while the speed rises from 30 to 180 rpm.
void monta_vergalhao_com_corte(Projeto& prj) {
  monta(prj, {"Vergalhão com corte",
              "Tarugo Quadrado",
              "150",
              "",
              "10",
              "Quadrado",
              {"150", "10"},
              {
                  {"Caixa HV", {"20", "20", "165", "115", "15", "10", "12", "1"}, "650", "30"},
                  {"Caixa H", {"18", "18", "125", "120", "12", "10", "10", "1"}, "650", "38"},
                  {"Retângulo", {"70", "1"}, "600", "48"},
                  {"Passe Canteador", {"10", "10", "84", "120", "8", "5", "3", "6", "1"}, "600", "58"},
                  {"Dogbone", {"10", "10", "150", "60", "0", "0", "10", "8", "8", "0", "15", "0", "3", "1"}, "550",
                   "75"},
                  {"Slit", {"10", "7", "64", "6", "60", "30", "5", "2", "1"}, "500", "95"},
                  {"Oval", {"8", "8", "85", "36", "6", "1"}, "450", "120"},
                  {"Redondo", {"6", "6", "44", "42", "30", "4", "1"}, "450", "150"},
                  {"Oval de Raio Duplo", {"6", "6"}, "420", "180"},
              }});
}

// A round billet in eleven passes. Its section is the diameter alone, so the list fills only
// column 3 of row 1.
void monta_redondos(Projeto& prj) {
  monta(prj, {"Redondos",
              "Tarugo Redondo",
              "160",
              "",
              "0",
              "Redondo",
              {"160"},
              {
                  {"Oval", {"15", "15", "200", "95", "10", "1"}, "650", "30"},
                  {"Redondo", {"12", "12", "120", "118", "30", "8", "1"}, "650", "38"},
                  {"Oval", {"10", "10", "160", "68", "8", "1"}, "600", "48"},
                  {"Redondo Torce na Saída", {"8", "8", "96", "94", "30", "6", "1"}, "600", "60"},
                  {"Oval Caixa HV",
                   {"8", "8", "123,19", "111,44", "80", "56", "24", "7", "110", "20", "5", "1"},
                   "550",
                   "75"},
                  {"Redondo", {"6", "6", "80", "78", "30", "5", "1"}, "550", "95"},
                  {"Diamante Torce na Saída", {"8", "8", "100", "70", "8", "6", "1"}, "500", "115"},
                  {"Quadrado", {"6", "6", "50", "6", "4", "1"}, "500", "140"},
                  {"Diamante Horizontal", {"6", "6", "84", "52", "6", "5", "1"}, "450", "170"},
                  {"Oval", {"6", "6", "80", "30", "4", "1"}, "450", "210"},
                  {"Redondo", {"5", "5", "40", "38", "30", "3", "1"}, "420", "260"},
              }});
}

// The only mill with a height in g3. Its 220, 130 and 90 are given twice, as the stock's data and
// as columns 3 to 5 of row 1, and a change has to reach both.
void monta_chatos_e_quadrados(Projeto& prj) {
  monta(prj, {"Chatos e quadrados",
              "Slab",
              "220",
              "130",
              "90",
              "Retângulo",
              {"220", "130", "90"},
              {
                  {"Mesa Lisa HV", {"105", "1"}, "650", "30"},
                  {"Mesa Lisa H", {"165", "1"}, "650", "38"},
                  {"Retângulo Horizontal", {"135", "1"}, "600", "48"},
                  {"Oval Sueco", {"10", "10", "160", "95", "20", "25", "6", "1"}, "600", "60"},
                  {"Quadrado Auto-Centrante", {"8", "8", "100", "10", "250", "1", "6", "1"}, "550", "75"},
                  {"Oval Horizontal", {"8", "8", "125", "68", "8", "1"}, "500", "95"},
                  {"Mesa Lisa H", {"42", "1"}, "450", "120"},
              }});
}

// Built at the first call, so it does not depend on the order in which static objects are set up,
// and kept to the program's end. It holds the builders; no project is filled until one is called.
const std::vector<ProjetoTodosCanais>& projetos_todos_canais() {
  static const std::vector<ProjetoTodosCanais> projetos = {
      {"vergalhao", monta_vergalhao_com_corte},
      {"redondos", monta_redondos},
      {"chatos", monta_chatos_e_quadrados},
  };
  return projetos;
}
