// Working values of the pass being calculated. One record for the whole calculation: at the start of
// each pass only the fields named in the pass calculation are reset; every other field keeps what
// the pass before (or a drawing routine) left in it. Fields that are stored into a result slot carry
// the slot number in their comment. Never-set fields read as 0.
#pragma once

#include <string>

struct PasseEmCalculo {
  double largura_com_friso = 0;          // 1
  double largura_entrada_seguinte = 0;   // 2
  double area_saida = 0;                 // 3
  double largura_alargamento_livre = 0;  // 4
  double alargamento_por_lado = 0;       // 5
  double largura_comum = 0;              // 6
  double area_comum_canal = 0;           // 7
  double area_comum_barra = 0;           // 8
  double lado = 0;                       // 9
  double largura_saida = 0;              // 10
  double altura_media_entrada = 0;       // 11
  double altura_media_saida = 0;         // 12
  double diametro_trabalho = 0;          // 13 and 27
  double fator_alargamento_canal = 0;    // 14
  double perimetro = 0;                  // 15
  double largura_canal_teorico = 0;      // 16 and 56
  double altura_saida = 0;               // 17 and 21
  double raio_fundo = 0;                 // 18 and 49
  double reducao_area = 0;               // 19
  double raio_luz = 0;                   // 22
  double comprimento_barra = 0;          // 23
  double alongamento = 0;                // 24
  double diametro_nominal = 0;           // 25
  double diametro_fundo_canal = 0;       // 26
  double diametro_pescoco = 0;           // 28
  double rotacao_cilindro = 0;           // 29
  double velocidade_ponto_neutro = 0;    // 30
  double velocidade_saida = 0;           // 31
  double tempo_laminacao = 0;            // 33
  double forca_laminacao = 0;            // 34
  double torque_laminacao = 0;           // 35
  double potencia_carga = 0;             // 36
  double potencia_laminacao = 0;         // 37
  double queda_temperatura = 0;          // 38
  double torque_vazio = 0;               // 39
  double torque_total = 0;               // 40
  double potencia_vazio = 0;             // 41
  double potencia_total = 0;             // 42
  double deformacao = 0;                 // 43
  double velocidade_deformacao = 0;      // 44
  double resistencia_deformacao = 0;     // 45
  double producao = 0;                   // 46
  double angulo_contato = 0;             // 47
  double angulo_contato_fundo = 0;       // 48
  double altura_entrada_seguinte = 0;    // 50

  // Groove-type geometry values (slots 51..55, 57..62, 65, 70, 71); what each holds depends on
  // the groove type that set it last.
  double largura_centro = 0;       // 51
  double medida_contorno_52 = 0;   // 52
  double raio_concordancia = 0;    // 53 (fillet radius)
  double corda_luz = 0;            // 54 (chord of the bar's free arc at the gap)
  double flecha_luz = 0;           // 55 (sagitta of that arc)
  double medida_contorno_57 = 0;   // 57
  double medida_contorno_58 = 0;   // 58
  double medida_contorno_59 = 0;   // 59
  double medida_contorno_60 = 0;   // 60
  double medida_contorno_61 = 0;   // 61
  double medida_contorno_62 = 0;   // 62
  double largura_canal = 0;        // 63
  double angulo_arco_fundo = 0;    // 65
  double largura_fundo_plano = 0;  // 70
  double corda_fundo = 0;          // 71

  double torque_atrito = 0;        // 67
  double potencia_atrito = 0;      // 68
  double coeficiente_atrito = 0;   // 69

  // Values that reach no slot.
  double largura_entrada = 0;       // b0
  double area_entrada = 0;          // A0
  double luz = 0;                   // roll gap (p1)
  double luz_desenho = 0;           // roll gap of the pass whose outline was laid out last
  double alargamento = 0;           // b1 - b0
  double comprimento_contato = 0;   // ld
  double reducao_altura_media = 0;  // also written into slot 66 directly
  double temperatura_passe = 0;
  double temperatura_inicial = 0;
  double material_cilindro = 0;
  double fator_ekelund = 0;
  std::string metodo_alargamento;
  double angulo_flanco_canal = 0;   // radians
  double raio_barra_entrada = 0;    // radius taken from the incoming bar (its free arc at the previous gap, or
                                    // its bottom radius when it enters turned)
  double raio_lado = 0;
  double auxiliar_canal_1 = 0;
  double auxiliar_canal_2 = 0;
  double auxiliar_canal_3 = 0;
  double auxiliar_canal_4 = 0;
  double auxiliar_canal_5 = 0;
  double auxiliar_canal_6 = 0;
  double auxiliar_canal_7 = 0;
  double auxiliar_canal_8 = 0;
  double auxiliar_canal_9 = 0;
  double auxiliar_canal_10 = 0;
  double auxiliar_canal_11 = 0;

  // Further working values of the groove families (kept across passes like the rest).
  // -- square and self-centring square --

  // -- box family --

  // -- flat rolls and edging pass --

  // -- dog-bone and slitting --
  double angulo_centro_canal = 0;  // slitting: half the ridge angle; dog-bone: inner flank angle (rad)
  double diametro_slit = 0;        // slitting: diameter of the two round grooves

  // -- diamond and oval --

  // -- box-oval and round --
  double altura_oval_caixa = 0;  // groove height of a box-oval pass at its gap
  double diametro_redondo = 0;   // groove diameter of a round pass

  // -- engine --
  // Set by the spread step when Ekelund's equation has no solution within its step limit; the
  // pass calculation clears it before the groove filling and marks such a pass not calculated.
  bool alargamento_sem_solucao = false;
  // Set by the spread step when a run-time failure ends it (a square root of a negative, a division
  // by zero, a value that is no number). The groove routines that call it go on, but the pass
  // calculation marks the pass not calculated, as for any other failing step.
  bool alargamento_com_falha = false;

};
