/*
 * Builds the list pages and the single-record pages for motors and finishing blocks, leaving the
 * project unchanged. Both lists go through one template that puts the count in row 1 and the names
 * below it. A single-record page checks its number before indexing the project's array and answers
 * a number out of range with a header-only page whose key is empty.
 */
#include "editor/paginas_equipamento.h"

#include <algorithm>

#include "editor/editor_comum.h"
#include "editor/paginas_comum.h"
#include "model/edicao_equipamento.h"
#include "model/projeto.h"

namespace {

// A list page: a count in row 1 and one name per record below it.
template <typename Registro, typename Nome>
Pagina pagina_de_lista(const Projeto& prj, const std::string& chave, int quantidade, int legenda_quantidade,
                       int legenda_nome, const Registro& registros, Nome nome) {
  // The clamp limits the rows, not the count shown: a quantity of 60 gives 52 rows with "60" in
  // row 1.
  const int n = std::clamp(quantidade, 0, 50);
  Pagina p = pagina_vazia(prj, chave, n + 2, false);
  p.linha(1) = linha_texto(tx(prj, legenda_quantidade), inteiro_texto(quantidade));
  // Records are numbered from 1, and record i sits in row i + 1 because the count occupies row 1.
  for (int i = 1; i <= n; ++i) p.linha(i + 1) = linha_texto(tx(prj, legenda_nome), nome(registros[i]));
  return p;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Motors.

Pagina abre_motor(const Projeto& prj) {
  return pagina_de_lista(prj, "gmotores", prj.quantidade_motores, 539, 540, prj.motores_laminador,
                         [](const RegistroMotor& m) { return m.nome_do_motor; });
}

Pagina abre_motores(const Projeto& prj, int numeromotor) {
  if (numeromotor < 1 || numeromotor > kMaxMotores) return pagina_vazia(prj, {}, 1, false);
  const RegistroMotor& m = prj.motores_laminador[numeromotor];
  Pagina p = pagina_vazia(prj, chave_motor(numeromotor), 8, false);
  // The motor's own name replaces the standard header text of the caption column.
  p.cabecalho[1] = m.nome_do_motor;
  p.linha(1) = linha_lista(tx(prj, 469), m.tipo_do_motor, {tx(prj, 481), tx(prj, 482), tx(prj, 483)});
  p.linha(2) = linha_texto(tx(prj, 541), convertido(prj, m.potencia_nominal), tx(prj, 542));
  p.linha(3) = linha_texto(tx(prj, 543), m.rotacao_base_nominal, tx(prj, 544));
  p.linha(4) = linha_texto(tx(prj, 545), m.rotacao_maxima, tx(prj, 544));
  p.linha(5) = linha_texto(tx(prj, 546), convertido(prj, m.potencia_rotacao_maxima), tx(prj, 542));
  p.linha(6) = linha_texto(tx(prj, 547), convertido(prj, m.tensao_nominal), tx(prj, 548));
  p.linha(7) = linha_texto(tx(prj, 887), convertido(prj, m.fatorregulagem), "%");
  // By the formula in this text, a maximum of 1800 rpm with a factor of 10 gives a limit of 1620
  // rpm.
  p.linha(7).dica =
      "Fator de Regulagem, em %: a reserva de rotação deixada abaixo da Rotação Máxima do motor. O limite de "
      "rotação é Rotação Máxima × (1 - fator/100): no Modo Velocidade uma gaiola acima dele fica vermelha, e no "
      "Modo Motor ele é a linha vertical azul. 0 usa a Rotação Máxima toda; 100 põe o limite em 0 rpm (todas as "
      "gaiolas em alarme). Valor típico: de 5 a 10.";
  // For such a motor the maximum speed and the power at that speed are still shown but cannot be
  // edited. This has to come after the rows are assigned, since linha_texto builds a new editable
  // row.
  if (ca_sem_inversor(prj, m))
    for (int r : {4, 5}) {
      p.linha(r).somente_leitura = true;
      p.linha(r).editor = Editor::nenhum;
    }
  return p;
}

// -------------------------------------------------------------------------------------------------
// Finishing blocks.

Pagina abre_blocos(const Projeto& prj) {
  return pagina_de_lista(prj, "blocos", prj.quantidade_blocos, 983, 984, prj.blocos_laminador,
                         [](const RegistroBloco& b) { return b.nomebloco; });
}

Pagina abre_bloco(const Projeto& prj, const ContextoEditor& ctx, int numerobloco) {
  if (numerobloco < 1 || numerobloco > kMaxBlocos) return pagina_vazia(prj, {}, 1, false);
  const RegistroBloco& b = prj.blocos_laminador[numerobloco];
  Pagina p = pagina_vazia(prj, chave_bloco(numerobloco), 3, false);
  p.cabecalho[1] = "Nome";
  // The number as its text with the sign position in front (a blank for a positive number).
  p.linha(1) = linha_texto(tx(prj, 986), (b.ngaiolas < 0 ? "" : " ") + inteiro_texto(b.ngaiolas));
  LinhaPagina primeira;
  primeira.legenda = tx(prj, 987);
  primeira.valor = b.primeiragaiola;
  // The cell accepts typed text besides the stands offered, so a name missing from the list still
  // shows as the value, with no item preselected by the loop below.
  primeira.editor = Editor::lista_texto;
  primeira.itens = ctx.gaiolas_ibloc;
  for (std::size_t i = 0; i < primeira.itens.size(); ++i)
    if (primeira.itens[i] == primeira.valor) primeira.preselecao = static_cast<int>(i);
  p.linha(2) = primeira;
  return p;
}

