// The open project in memory: header, general data, per-pass tables, trains with their stands,
// motors, finishing blocks, counters, the calculation results and the working values of the pass
// being calculated. Values are held as text, as they are stored in the project file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/passe_em_calculo.h"
#include "platform/database.h"

// A stand or header value as read from the file or typed: Null, a number or a text.
using Valor = platform::DbValue;

constexpr int kMaxPasses = 50;   // per-pass rows 1..50 (row 1 the initial section)
constexpr int kMaxTrens = 50;
constexpr int kMaxGaiolas = 50;  // stands per train
constexpr int kMaxMotores = 50;
constexpr int kMaxBlocos = 50;
constexpr int kColunasEquip = 20;  // e1..e20
constexpr int kColunasPasse = 30;  // p1..p30
constexpr int kCamposGerais = 35;  // g1..g35

// Per-pass tables: [row 0..50][column 0..N]; row 0 and column 0 are unused.
using TabelaEquip = std::array<std::array<std::string, kColunasEquip + 1>, kMaxPasses + 1>;
using TabelaPasse = std::array<std::array<std::string, kColunasPasse + 1>, kMaxPasses + 1>;

// The stand block of a train: one array per field, indexed by stand 1..50.
struct RegistroGaiolas {
  std::array<std::string, kMaxGaiolas + 1> nome_da_gaiola;
  std::array<std::int16_t, kMaxGaiolas + 1> numero_da_gaiola{};
  std::array<std::string, kMaxGaiolas + 1> tipo_da_gaiola;
  std::array<Valor, kMaxGaiolas + 1> diametro_max_cilindros;
  std::array<Valor, kMaxGaiolas + 1> diametro_min_cilindros;
  std::array<Valor, kMaxGaiolas + 1> largura_mesa_cilindros;
  std::array<Valor, kMaxGaiolas + 1> motor_de_acionamento;
  std::array<Valor, kMaxGaiolas + 1> distancia_passe_seguinte;
  std::array<Valor, kMaxGaiolas + 1> distancia_gaiola_seguinte;
  std::array<Valor, kMaxGaiolas + 1> numero_passes;
  std::array<Valor, kMaxGaiolas + 1> numero_primeiro_passe;
  std::array<Valor, kMaxGaiolas + 1> laminagaiola;
  std::array<Valor, kMaxGaiolas + 1> caixadagua;
  std::array<Valor, kMaxGaiolas + 1> distanciaateagua;
  std::array<Valor, kMaxGaiolas + 1> comprimentocaixa;
  std::array<Valor, kMaxGaiolas + 1> perdacaixa;
  std::array<Valor, kMaxGaiolas + 1> IDgaiola;
  // Pass keys of each stand's passes, [stand 1..50][position 1..50].
  std::array<std::array<std::string, kMaxPasses + 1>, kMaxGaiolas + 1> id_passes;
};

struct RegistroTrem {
  std::string nome_do_trem;
  std::int16_t numero_de_gaiolas = 0;
  RegistroGaiolas gaiolas;
  std::string tipo_do_trem;          // "Contínuo", "Aberto Duo", "Aberto Trio"
  std::string primeiro_passe = "0";  // open trains: "Em Cima" / "Em Baixo"
};

struct RegistroMotor {
  std::string nome_do_motor;
  std::string tipo_do_motor;
  std::string potencia_nominal;
  std::string rotacao_base_nominal;
  std::string potencia_rotacao_maxima;
  std::string tensao_nominal;
  std::string rotacao_maxima;
  std::string fatorregulagem;
};

struct RegistroBloco {
  std::string nomebloco;
  std::int16_t ngaiolas = 0;
  std::string primeiragaiola;
};

// 81 results of one pass by slot number (0..80).
using ResultadoPasse = std::array<double, 81>;

struct Projeto {
  // Header (table geral).
  std::string nome_laminador;
  std::int16_t quantidade_produtos = 0;
  std::int16_t total_passes = 0;
  std::int16_t passes_analisados = 0;
  std::int16_t total_trens = 0;
  std::int16_t quantidade_motores = 0;
  std::int16_t quantidade_blocos = 0;
  Valor aco_laminado_projeto;
  Valor numero_despontes_projeto;
  Valor descricao_projeto;
  Valor dados_adicionais_projeto;

  // General data (table gerai), fields 1..35; index 0 unused.
  std::array<std::string, kCamposGerais + 1> dados_gerais;

  // Per-pass tables: the rolled passes and the parked ones.
  TabelaEquip dados_equip;
  TabelaEquip dados_equip1;
  TabelaPasse dados_passe;
  TabelaPasse dados_passe1;

  // Mill layout, numbered from 1 (index 0 unused).
  std::array<RegistroTrem, kMaxTrens + 1> trens_laminador;
  std::array<RegistroMotor, kMaxMotores + 1> motores_laminador;
  std::array<RegistroBloco, kMaxBlocos + 1> blocos_laminador;

  std::int16_t primeiro_passe_laminador = 0;
  std::int16_t primeiro_passe_laminador_copia = 0;
  std::int16_t passe_atual = 0;
  std::string caminho_projeto;
  bool erro_abertura_projeto = false;
  bool projeto_sem_dados = false;

  // Language offset of the string table (0 Portuguese, 1000 Spanish, 2000 English, 3000 Spanish
  // variant). This build always uses Portuguese.
  int deslocamento_idioma = 0;

  // The shared connection to the open project file.
  std::unique_ptr<platform::DbConnection> conexao_projeto;

  // Calculation results by pass row 0..50, and whether each pass's last calculation ran to its end.
  std::array<ResultadoPasse, kMaxPasses + 1> resultados_passe{};
  std::array<bool, 101> situacao_calculo_passe{};

  // Working values of the pass being calculated; they carry over from pass to pass.
  PasseEmCalculo passe_em_calculo;

  Projeto();
};
