// The open project in memory: header, general data, per-pass tables, trains with their stands,
// motors, finishing blocks, counters, the calculation results and the working values of the pass
// being calculated. Values are held as text, as they are stored in the project file.
//
// One object holds one project; nothing here is global. Opening, loading and saving are in
// model/banco_projeto.h, the pass keys in model/chaves_passe.h, the lookups in model/consultas.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/celula.h"
#include "model/constantes.h"
#include "model/lista_dimensoes.h"
#include "model/passe_em_calculo.h"
#include "platform/database.h"

// A stand or header value as read from the file or typed: Null, a number or a text. The saver
// writes it back as it is held (a number as its plain text in the interface language).
using Valor = platform::DbValue;

constexpr int kMaxPasses = 50;   // per-pass rows 1..50 (row 1 the initial section)
constexpr int kMaxTrens = 50;
constexpr int kMaxGaiolas = 50;  // stands per train
constexpr int kMaxMotores = 50;
constexpr int kMaxBlocos = 50;
constexpr int kColunasEquip = 20;  // e1..e20
constexpr int kColunasPasse = 30;  // p1..p30
constexpr int kCamposGerais = 35;  // g1..g35
constexpr int kSlotsResultado = 81;

// Per-pass tables: [row 0..50][column 0..N]; row 0 and column 0 are unused.
using TabelaEquip = std::array<std::array<Celula, kColunasEquip + 1>, kMaxPasses + 1>;
using TabelaPasse = std::array<std::array<Celula, kColunasPasse + 1>, kMaxPasses + 1>;

// The pass keys of a train's stands, [stand 0..50][position 0..50]. A stand's list is made on its
// first change; until then it reads as 51 empty keys. Most of the 51 x 51 possible stands of a
// project never hold a key, so a new project stays small.
class ChavesGaiolas {
 public:
  using Lista = std::array<std::string, kMaxPasses + 1>;

  ChavesGaiolas() = default;
  ChavesGaiolas(const ChavesGaiolas& o);
  ChavesGaiolas& operator=(const ChavesGaiolas& o);
  ChavesGaiolas(ChavesGaiolas&&) noexcept = default;
  ChavesGaiolas& operator=(ChavesGaiolas&&) noexcept = default;

  // The list of stand `s` (0..50), made empty when it has none yet.
  Lista& operator[](std::size_t s) {
    auto& l = listas_[s];
    if (!l) l = std::make_unique<Lista>();
    return *l;
  }
  const Lista& operator[](std::size_t s) const { return listas_[s] ? *listas_[s] : vazia(); }
  static constexpr std::size_t size() { return kMaxGaiolas + 1; }
  // Every key of every stand empty again.
  void limpa();

  // The stands' lists in order (a changeable walk makes every list).
  template <typename Dono, typename Ref>
  class Iterador {
   public:
    Iterador(Dono* d, std::size_t i) : d_(d), i_(i) {}
    Ref operator*() const { return (*d_)[i_]; }
    Iterador& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const Iterador& o) const { return i_ == o.i_; }

   private:
    Dono* d_;
    std::size_t i_;
  };
  Iterador<ChavesGaiolas, Lista&> begin() { return {this, 0}; }
  Iterador<ChavesGaiolas, Lista&> end() { return {this, size()}; }
  Iterador<const ChavesGaiolas, const Lista&> begin() const { return {this, 0}; }
  Iterador<const ChavesGaiolas, const Lista&> end() const { return {this, size()}; }

  bool operator==(const ChavesGaiolas& o) const;

 private:
  static const Lista& vazia();
  std::array<std::unique_ptr<Lista>, kMaxGaiolas + 1> listas_;
};

// A stand's copies of its first pass's equipment in table gaiolas, as a file holds them: each
// empty when it was not read, or when its column would not take the value back (a file made
// elsewhere).
struct EquipamentoGaiolaLido {
  std::optional<Valor> numero_de_veios;
  std::optional<Valor> material_cilindros;
  std::optional<Valor> diametro_pescoco_cilindros;
  std::optional<Valor> tipo_de_mancal;
  std::optional<Valor> torque_vazio_gaiola;
  std::optional<Valor> fator_de_torque;
  std::optional<Valor> tempo_passe_seguinte;
};
// The stand block of a train: one array per field, indexed by stand 1..50.
struct RegistroGaiolas {
  // Every stand empty: texts and keys "", numbers 0, the stored values the empty text (as
  // limpa_projeto leaves them).
  RegistroGaiolas();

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
  std::array<Valor, kMaxGaiolas + 1> laminagaiola;  // "Sim" / "Não"
  std::array<Valor, kMaxGaiolas + 1> caixadagua;
  std::array<Valor, kMaxGaiolas + 1> distanciaateagua;
  std::array<Valor, kMaxGaiolas + 1> comprimentocaixa;
  std::array<Valor, kMaxGaiolas + 1> perdacaixa;
  std::array<Valor, kMaxGaiolas + 1> IDgaiola;
  // Pass keys of each stand's passes, [stand 1..50][position 1..50].
  ChavesGaiolas id_passes;
  // What the loader read of each stand's equipment copies; the saver writes it back unchanged for a
  // stand that has no pass row to copy them from.
  std::array<EquipamentoGaiolaLido, kMaxGaiolas + 1> equipamento_lido;
};

struct RegistroTrem {
  // Built member by member: a value-initialised train would first zero its whole stand block.
  RegistroTrem() {}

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
using ResultadoPasse = std::array<double, kSlotsResultado>;

// Text numbers of the two messages of the open (shown by the window layer, title text 452 "Erro").
constexpr int kTextoFormatoInvalido = 706;  // "Formato de arquivo inválido"
constexpr int kTextoSemDados = 707;         // "Arquivo não possui dados"

struct Projeto {
  // Header (table geral).
  std::string nome_laminador;
  std::int16_t quantidade_produtos = 0;
  std::int16_t total_passes = 0;
  std::int16_t passes_analisados = 0;
  std::int16_t total_trens = 0;
  std::int16_t quantidade_motores = 0;
  std::int16_t quantidade_blocos = 0;
  Valor aco_laminado_projeto = "";
  Valor numero_despontes_projeto = 0;
  Valor descricao_projeto = "";
  Valor dados_adicionais_projeto = "";

  // General data (table gerai), fields 1..35; index 0 unused.
  std::array<Celula, kCamposGerais + 1> dados_gerais;

  // Per-pass tables: the rolled passes and the parked ones.
  TabelaEquip dados_equip;
  TabelaEquip dados_equip1;
  TabelaPasse dados_passe;
  TabelaPasse dados_passe1;

  // Mill layout, numbered from 1 (index 0 unused). The trains (about 2 MB with their stands) live
  // on the heap, so that a Projeto fits on the stack; the vector is never resized.
  std::vector<RegistroTrem> trens_laminador = std::vector<RegistroTrem>(kMaxTrens + 1);
  std::array<RegistroMotor, kMaxMotores + 1> motores_laminador;
  std::array<RegistroBloco, kMaxBlocos + 1> blocos_laminador;

  std::int16_t primeiro_passe_laminador = 0;
  std::int16_t primeiro_passe_laminador_copia = 0;
  std::int16_t passe_atual = 0;
  std::string caminho_projeto;

  // Result of the last open (abre_banco_projeto). The model shows no message: the window layer
  // shows the text `mensagem_abertura` (kTextoFormatoInvalido or kTextoSemDados; 0 none).
  bool erro_abertura_projeto = false;
  bool projeto_sem_dados = false;
  int mensagem_abertura = 0;
  // Set with erro_abertura_projeto when the file is a project that cannot be opened for writing
  // (another TOV has it open, or it cannot be written): the sentence the window shows in place of
  // text 706.
  std::string motivo_recusa;
  // The last save of the project failed: what is on screen is not in the file.
  bool gravacao_falhou = false;

  // Row of the parked tables that the last park copy used.
  int indice_passe_auxiliar = 0;

  // Language offset of the string table (0 Portuguese, 1000 Spanish, 2000 English, 3000 Spanish
  // variant). This build always uses Portuguese.
  int deslocamento_idioma = 0;

  // The shared connection to the open project file.
  std::unique_ptr<platform::DbConnection> conexao_projeto;

  // Calculation results by pass row 0..50, and whether each pass's last calculation ran to its end.
  std::array<ResultadoPasse, kMaxPasses + 1> resultados_passe{};
  std::array<bool, 101> situacao_calculo_passe{};
  // Why the last calculation left each pass not calculated: the value that is missing or out of
  // range and where the user finds it ("" for a calculated pass, or one not reached for no reason
  // of its own). The technical grid's heading shows it.
  std::array<std::string, kMaxPasses + 1> motivo_nao_calculado;

  // Working values of the pass being calculated; they carry over from pass to pass.
  PasseEmCalculo passe_em_calculo;

  // Constant tables of the geometry (pi, angle factors, increment bands, screen size).
  TabelasConstantes constantes;

  // The two dimension lists of the current pass: the bar leaving it and its groove inputs.
  ListaDimensoes dimensoes_canal;
  ListaDimensoes dados_canal;

  Projeto();
};

// Clears the in-memory project: general data to "", every cell of rows 0..50 of the four per-pass
// tables to "0", every result slot of rows 0..50 to 0 (and the calculation flags), trains, stands,
// pass keys, motors and blocks to their empty values, the header to "" / 0 and passe_atual to 0.
// Leaves the first pass numbers, the path, the connection and the open flags as they are.
void limpa_projeto(Projeto& prj);
