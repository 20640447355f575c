// What a groove filling held against the entering bar where it stopped. A filling that finds the
// bar and the groove do not meet ends silently, keeping its values; before it ends it notes which
// way they fail to meet and the groove's and the bar's measure it compared, so that the pass's
// reason says what the step saw, the cause first. The pass calculation clears the note before each
// pass.
#pragma once

#include <optional>
#include <string>

// The ways a groove and the bar entering it fail to make a pass, each said by its first words.
enum class ModoSemResultado {
  nao_reduzida,             // the groove is not lower than the bar: "a barra não é reduzida"
  nao_cabe,                 // the bar is wider than the groove takes: "a barra não cabe"
  sem_secao,                // the groove leaves no section over the bar's width: "a barra não cabe"
  sem_encontro,             // the groove's arc misses the bar's face: "o arco do canal não encontra a barra"
  sem_encontro_flanco,      // ... or its flank: "o arco do canal não encontra o flanco da barra"
  alargamento_negativo,     // the bar leaves narrower than it entered: "o alargamento é negativo"
  alargamento_sem_solucao,  // no width solves the spread: "o alargamento não tem solução"
  sem_saida,                // the groove formed no exit section: "o canal não forma seção de saída"
  saida_maior_que_caixa,    // ... its exit holds more than its own width times height (the box)
};

// A measure as a reason names it: "altura" and 296.55 read "altura do canal 296,55" for the
// groove and "altura 160,09 da barra" for the bar.
struct Medida {
  std::string nome;
  double valor = 0;
};

struct NotaSemResultado {
  ModoSemResultado modo;
  Medida canal;  // the groove's measure (or the section the pass gave)
  Medida barra;  // the entering bar's
  // Which measure to change and which way, where the two measures do not say it themselves:
  // "o canal é raso demais para a luz: altura do canal 12,01 e luz 12,00".
  std::string rumo;
};

// The cause as the reason's first words, with the two measures compared: "a barra não é reduzida:
// altura do canal 296,55 não menor que a altura 160,09 da barra".
std::string texto_sem_resultado(const NotaSemResultado& nota);

void limpa_etapa_sem_resultado();
// Keeps the first note of the pass: the step that stopped the filling.
void anota_etapa_sem_resultado(ModoSemResultado modo, Medida canal, Medida barra);
const std::optional<NotaSemResultado>& etapa_sem_resultado();
// The spread of the pass: the width the bar leaves with, and the one it entered with. A filling
// that stops after it is said by it when it noted nothing else.
void anota_alargamento(double largura_saida, double largura_entrada);
const std::optional<NotaSemResultado>& alargamento_anotado();
// A groove at its gap not lower than the entering bar: "altura do canal 391,80" against the bar's
// height.
void anota_altura_do_canal(double altura_canal, double altura_barra);
