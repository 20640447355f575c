/*
 * Keeps, for each thread, the reason a groove filling stopped and the spread of the pass, and
 * turns such a note into the Portuguese words of a reason. The first stop noted holds until the
 * clear, while a later spread replaces the earlier one. Both notes outlive the call that made
 * them, so without a clear between passes a pass could be given the cause of the one before it.
 */
#include "calc/etapa_sem_resultado.h"

#include "platform/vbnum.h"

namespace {

// One calculation runs on one thread; each thread keeps its own note.
thread_local std::optional<NotaSemResultado> nota;
// Held apart from `nota`: a spread noted first must not take the place of the stop that comes
// after it.
thread_local std::optional<NotaSemResultado> alargamento;

std::string valor(double v) { return platform::format_mask(v, "0.00"); }

}  // namespace

namespace {

std::string causa(const NotaSemResultado& n) {
  const std::string canal = n.canal.nome + " do canal " + valor(n.canal.valor);
  const std::string barra = n.barra.nome + " " + valor(n.barra.valor) + " da barra";
  switch (n.modo) {
    case ModoSemResultado::nao_reduzida:
      return "a barra não é reduzida: " + canal + " não menor que a " + barra;
    case ModoSemResultado::nao_cabe:
      return "a barra não cabe: " + barra + " maior que a " + canal;
    case ModoSemResultado::sem_secao:
      return "a barra não cabe: " + canal + " para a " + barra;
    // The arc meets the bar once it is opened: a wider oval, whose arc has the larger radius.
    case ModoSemResultado::sem_encontro:
      return "o arco do canal não encontra a barra: " + canal + " e " + barra + " (um oval mais largo abre o arco)";
    case ModoSemResultado::sem_encontro_flanco:
      return "o arco do canal não encontra o flanco da barra: " + canal + " e " + barra +
             " (um oval mais largo abre o arco)";
    // The first measure here is the width the bar leaves with, not one of the groove, so `canal`
    // with its "do canal" is not used: 100 against 120 reads "largura de saída 100,00 menor que a
    // largura 120,00 da barra".
    case ModoSemResultado::alargamento_negativo:
      return "o alargamento é negativo: " + n.canal.nome + " " + valor(n.canal.valor) + " menor que a " + barra;
    // A groove far lower than the bar: a reduction the spread cannot follow.
    case ModoSemResultado::alargamento_sem_solucao:
      return "o alargamento não tem solução: " + canal + " e " + barra +
             (n.canal.valor < n.barra.valor ? " (o canal reduz a barra demais)" : "");
    case ModoSemResultado::sem_saida:
      return "o canal não forma seção de saída: " + canal + " e " + barra;
    // `barra` carries an area in this mode, so its value is written without the "da barra"
    // wording.
    case ModoSemResultado::saida_maior_que_caixa:
      return "o canal não forma seção de saída: " + canal + " maior que a área " + valor(n.barra.valor) +
             " da largura de saída vezes a altura";
  }
  // Every mode above returns; this serves only a value outside the enumeration.
  return canal + " e " + barra;
}

}  // namespace

std::string texto_sem_resultado(const NotaSemResultado& n) {
  return n.rumo.empty() ? causa(n) : causa(n) + " (" + n.rumo + ")";
}

void limpa_etapa_sem_resultado() {
  nota.reset();
  alargamento.reset();
}

void anota_etapa_sem_resultado(ModoSemResultado modo, Medida canal, Medida barra) {
  if (!nota) nota = NotaSemResultado{modo, std::move(canal), std::move(barra)};
}

// The reference is to the thread's live note: a later clear empties what the caller holds, so a
// reason needed after that has to be copied.
const std::optional<NotaSemResultado>& etapa_sem_resultado() { return nota; }

// The mode is set without comparing the widths, so the note alone does not show that the bar
// narrowed.
void anota_alargamento(double largura_saida, double largura_entrada) {
  alargamento = NotaSemResultado{ModoSemResultado::alargamento_negativo, {"largura de saída", largura_saida},
                                 {"largura", largura_entrada}};
}

const std::optional<NotaSemResultado>& alargamento_anotado() { return alargamento; }

void anota_altura_do_canal(double altura_canal, double altura_barra) {
  anota_etapa_sem_resultado(ModoSemResultado::nao_reduzida, {"altura", altura_canal}, {"altura", altura_barra});
}
