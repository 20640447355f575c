// Names of the numbered fields the calculation and its readers share: the result slots of a pass
// (ResultadoPasse), the pass columns p1..p30 (dados_passe) and e1..e20 (dados_equip) and the general
// data g1..g35 (dados_gerais). The numbers are part of the project file and of the contract between
// calculation and views; a number without a name here is one the calculation leaves unnamed.
// Units of the result slots: mm, mm², rad, m/s, rpm, kN, kNm, kW, °C unless noted.
#pragma once

// Result slots of a pass (prj.resultados_passe[p][slot]).
namespace slot {
constexpr int largura_com_friso = 1;        // overfilled (fin) width, 0 when the bar does not overfill
constexpr int largura_entrada_seguinte = 2;  // width the bar enters the next pass with
constexpr int area_saida = 3;               // exit area A1, mm²
constexpr int largura_alargamento_livre = 4;
constexpr int alargamento_por_lado = 5;  // edging pass only
constexpr int largura_comum = 6;
constexpr int area_comum_canal = 7;
constexpr int area_comum_barra = 8;
constexpr int lado = 9;  // side of a square or diamond bar
constexpr int largura_saida = 10;
constexpr int altura_media_entrada = 11;
constexpr int altura_media_saida = 12;
constexpr int diametro_trabalho = 13;
constexpr int fator_alargamento = 14;
constexpr int perimetro = 15;
constexpr int largura_canal_teorico = 16;  // overfill limit of the spread
constexpr int altura_saida = 17;
constexpr int raio_fundo = 18;
constexpr int reducao_area = 19;  // %
constexpr int copia_largura_saida = 20;
constexpr int copia_altura_saida = 21;
constexpr int raio_luz = 22;
constexpr int comprimento_barra = 23;  // m
constexpr int alongamento = 24;
constexpr int diametro_nominal = 25;
constexpr int diametro_fundo_canal = 26;
constexpr int copia_diametro_trabalho = 27;  // the copy the views show
constexpr int diametro_pescoco = 28;
constexpr int rotacao_cilindro = 29;  // rpm
constexpr int velocidade_ponto_neutro = 30;
constexpr int velocidade_saida = 31;
constexpr int reducao_altura = 32;  // draft at the groove centre, written by the spread step
constexpr int tempo_laminacao = 33;  // s
constexpr int forca_laminacao = 34;
constexpr int torque_laminacao = 35;
constexpr int potencia_carga = 36;
constexpr int potencia_laminacao = 37;
constexpr int queda_temperatura = 38;
constexpr int torque_vazio = 39;
constexpr int torque_total = 40;
constexpr int potencia_vazio = 41;
constexpr int potencia_total = 42;
constexpr int deformacao = 43;
constexpr int velocidade_deformacao = 44;   // 1/s
constexpr int resistencia_deformacao = 45;  // kgf/mm²
constexpr int producao = 46;                // t/h
constexpr int angulo_contato = 47;
constexpr int angulo_contato_fundo = 48;
constexpr int copia_raio_fundo = 49;
constexpr int altura_entrada_seguinte = 50;  // height the bar enters the next pass with
// Groove-type geometry values: what each holds depends on the groove type that set it last.
constexpr int geometria_canal_51 = 51;
constexpr int geometria_canal_52 = 52;
constexpr int geometria_canal_53 = 53;
constexpr int geometria_canal_54 = 54;
constexpr int geometria_canal_55 = 55;
constexpr int copia_largura_canal_teorico = 56;
constexpr int geometria_canal_57 = 57;
constexpr int geometria_canal_58 = 58;
constexpr int geometria_canal_59 = 59;
constexpr int geometria_canal_60 = 60;
constexpr int geometria_canal_61 = 61;
constexpr int geometria_canal_62 = 62;
constexpr int largura_canal = 63;  // at the roll surface
constexpr int geometria_canal_65 = 65;
constexpr int reducao_altura_media = 66;  // mean draft, written by the spread step
constexpr int torque_atrito = 67;
constexpr int potencia_atrito = 68;
constexpr int coeficiente_atrito = 69;
constexpr int geometria_canal_70 = 70;
constexpr int geometria_canal_71 = 71;
}  // namespace slot

// Groove data columns of a pass (prj.dados_passe[p][col], p1..p30). p3..p14 depend on the groove
// type: each type's layout is in its own namespace below.
namespace col_passe {
constexpr int luz = 1;             // roll gap, mm
constexpr int luz_de_projeto = 2;  // design gap, mm (flat rolls: the spread factor)
constexpr int medida_auxiliar_barra = 20;  // sagitta of the bar's free side at the gap, mm
constexpr int copia_chave_passe = 30;

namespace diamante {
constexpr int diagonal_maior = 3;
constexpr int diagonal_menor = 4;
constexpr int raio_fundo = 5;
constexpr int raio_concordancia = 6;
constexpr int fator_alargamento = 7;
}  // namespace diamante
namespace oval {
constexpr int largura = 3;
constexpr int altura = 4;
constexpr int raio_concordancia = 5;
constexpr int fator_alargamento = 6;
}  // namespace oval
namespace oval_caixa {
constexpr int largura_canal = 3;
constexpr int largura_fundo = 4;
constexpr int largura_centros_raios_laterais = 5;
constexpr int altura = 6;
constexpr int profundidade_canal = 7;
constexpr int profundidade_parede = 8;
constexpr int raio_fundo = 9;
constexpr int raio_lateral = 10;
constexpr int raio_concordancia = 11;
constexpr int fator_alargamento = 12;
}  // namespace oval_caixa
namespace quadrado {
constexpr int lado = 3;
constexpr int raio_fundo = 4;
constexpr int raio_concordancia = 5;
constexpr int fator_alargamento = 6;
}  // namespace quadrado
namespace redondo {
constexpr int diametro = 3;
constexpr int altura = 4;
constexpr int angulo_lateral = 5;  // degrees
constexpr int raio_concordancia = 6;
constexpr int fator_alargamento = 7;
}  // namespace redondo
// Box, horizontal box and Swedish oval.
namespace caixa {
constexpr int largura = 3;
constexpr int altura = 4;
constexpr int raio_fundo = 5;
constexpr int angulo_lateral = 6;  // degrees
constexpr int raio_concordancia = 7;
constexpr int fator_alargamento = 8;
}  // namespace caixa
namespace canteador {
constexpr int largura_fundo = 3;
constexpr int altura = 4;
constexpr int raio_fundo = 5;
constexpr int angulo_lateral_luz = 6;    // degrees
constexpr int angulo_lateral_fundo = 7;  // degrees
constexpr int raio_concordancia = 8;
constexpr int fator_alargamento = 9;
}  // namespace canteador
namespace quadrado_auto_centrante {
constexpr int lado = 3;
constexpr int raio_fundo = 4;
constexpr int raio_lateral = 5;
constexpr int concavidade = 6;
constexpr int raio_concordancia = 7;
constexpr int fator_alargamento = 8;
}  // namespace quadrado_auto_centrante
namespace dogbone {
constexpr int largura_teorica = 3;
constexpr int altura = 4;
constexpr int angulo_centro = 5;  // degrees
constexpr int angulo_lateral = 6;  // degrees
constexpr int raio_fundo = 7;
constexpr int raio_fundo_interno = 8;
constexpr int raio_fundo_externo = 9;
constexpr int altura_centro = 10;
constexpr int largura_centro = 11;
constexpr int largura_meio = 12;
constexpr int raio_concordancia = 13;
constexpr int fator_alargamento = 14;
}  // namespace dogbone
namespace slit {
constexpr int diametro = 3;
constexpr int largura_centro = 4;
constexpr int angulo_centro = 5;   // degrees
constexpr int angulo_lateral = 6;  // degrees
constexpr int altura_centro = 7;
constexpr int raio_concordancia = 8;
constexpr int fator_alargamento = 9;
}  // namespace slit
// Flat rolls and rectangles: the design-gap column holds the spread factor.
namespace mesa_lisa {
constexpr int fator_alargamento = 2;
}  // namespace mesa_lisa
// Row 1, the initial section, by its shape.
namespace secao_inicial {
constexpr int lado = 3;            // square
constexpr int raio_canto = 4;      // square
constexpr int diametro = 3;        // round
constexpr int largura = 3;         // rectangle
constexpr int altura = 4;          // rectangle
constexpr int raio_canto_retangulo = 5;  // rectangle
}  // namespace secao_inicial
}  // namespace col_passe

// Equipment columns of a pass (prj.dados_equip[p][col], e1..e20).
namespace col_equip {
constexpr int tipo_canal = 1;  // row 1: the shape of the initial section
constexpr int numero_de_veios = 2;
constexpr int posicao_cilindros = 4;
constexpr int distancia_proxima_gaiola = 5;  // m
constexpr int diametro_cilindros = 6;         // mm
constexpr int material_cilindros = 7;
constexpr int diametro_pescoco_cilindros = 8;  // mm
constexpr int tipo_de_mancal = 9;
constexpr int torque_vazio_gaiola = 10;  // kNm
constexpr int rotacao_passe = 11;        // rpm
constexpr int temperatura_barra = 12;    // °C
constexpr int tempo_passe_seguinte = 13;  // s
constexpr int fator_de_torque = 14;       // %
constexpr int relacao_transmissao = 15;
constexpr int cedagem = 16;  // mill spring, mm
constexpr int secao_inicial_materia_prima = 17;  // row 1: "Sim" / "Não"
constexpr int largura_maxima_barra_canal = 18;   // %
constexpr int distancia_ate_passe_seguinte = 19;  // m
constexpr int chave_passe = 20;
}  // namespace col_equip

// General data fields (prj.dados_gerais[campo], g1..g35).
namespace campo_geral {
constexpr int tensao_maxima_passes = 1;  // %
constexpr int descricao_aco = 2;
constexpr int altura_materia_prima = 3;  // slab, mm
constexpr int velocidade_maxima_laminacao = 4;  // m/s
constexpr int fator_endurecimento = 5;
constexpr int passe_despontado_1 = 6;  // 6..9: crop shears 1..4
constexpr int perda_desponte_1 = 10;   // 10..13: loss at crop shears 1..4, %
constexpr int perda_carepa = 14;       // %
constexpr int perda_sucata_pontas = 15;  // %
constexpr int temperatura_inicial_projeto = 16;  // °C
constexpr int peso_inicial = 17;                 // kg
constexpr int producao_continua = 18;            // t/h
constexpr int primeiro_passe_projeto = 19;
constexpr int passes_analisados_projeto = 20;
constexpr int gap_entre_tarugos = 21;  // s
constexpr int peso_apos_perdas = 24;   // kg
constexpr int base_diametro_cilindros = 26;
constexpr int tipo_materia_prima = 27;
constexpr int dimensao_materia_prima = 28;  // mm
constexpr int raio_canto_materia_prima = 29;  // mm
constexpr int comprimento_materia_prima = 30;  // m
constexpr int capacidade_forno = 31;           // t/h
constexpr int laco_maximo_passes = 32;         // %
constexpr int fator_velocidade = 35;
}  // namespace campo_geral
