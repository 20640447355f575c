/*
 * Builds the page of one stand by joining two sources: the stand's fields in the train record and
 * the equipment row of its first pass. abre_gaiola first completes two fields in the project, then
 * lays out rows 1 to 18 from the train record, fills or replaces the ones that depend on passes,
 * and ends with the four water box rows, whose position depends on the roll position code. The
 * helpers turn stored codes into list texts, blank out numbers not above 0 and grey rows out. Row
 * numbers are fixed, so a new row shifts the ones after it.
 */
#include "editor/pagina_gaiola.h"

#include <algorithm>

#include "editor/editor_comum.h"
#include "editor/paginas_comum.h"
#include "model/conversao.h"
#include "model/disposicao_passes.h"
#include "model/edicao_gaiola.h"
#include "model/motores.h"
#include "model/consultas.h"
#include "model/projeto.h"

namespace {

std::vector<std::string> itens_de(const Projeto& prj, const ItemCodigo* itens, std::size_t n) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < n; ++i) r.push_back(tx(prj, itens[i].texto));
  return r;
}
// Takes the table's length from its type, so a list always offers every entry of the table.
template <std::size_t N>
std::vector<std::string> itens_de(const Projeto& prj, const ItemCodigo (&itens)[N]) {
  return itens_de(prj, itens, N);
}

// Gives the text in the project's language for a stored code; a code not in the table gives an
// empty text, so the list opens with no value.
template <std::size_t N>
std::string texto_do_codigo(const Projeto& prj, const ItemCodigo (&itens)[N], const std::string& codigo) {
  for (const ItemCodigo& i : itens)
    if (codigo == i.codigo) return tx(prj, i.texto);
  return {};
}

// Shown "converted, unless <= 0": empty for a number not above 0.
std::string convertido_positivo(const Projeto& prj, const std::string& texto) {
  // "0" and "-2" come out empty, while "250" goes on to convertido. A text that numero cannot read
  // is not blanked here; it goes to convertido as well.
  const std::string limpo = sem_brancos(texto);
  if (auto n = numero(prj, limpo); n && *n <= 0) return {};
  return convertido(prj, limpo);
}

// A maximum roll diameter below the minimum: equal diameters are a mill that rolls on one roll size,
// and a pair not yet typed in is no conflict.
bool conflito_diametros(const Projeto& prj, int t, int s) {
  // A maximum of 580 with a minimum of 600 is a conflict; 600 with 600 is not, and neither is a
  // pair with a side that gives no number.
  const RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
  const auto maximo = numero(prj, sem_brancos(texto_de(prj, g.diametro_max_cilindros[s])));
  const auto minimo = numero(prj, sem_brancos(texto_de(prj, g.diametro_min_cilindros[s])));
  return maximo && minimo && *maximo < *minimo;
}

// Turns a row into a read-only one.
void cinza(LinhaPagina& l) {
  // The value stays as it is, so a grey row can still show what is stored. Both fields are set
  // because campo_da_linha looks at both to decide whether a cell takes typing.
  l.somente_leitura = true;
  l.editor = Editor::nenhum;
}

}  // namespace

// Not a pure read: g refers to the project's own record, so the two assignments below change the
// project each time the page is filled. An invalid stand returns before them, with an empty key
// and only the heading row.
Pagina abre_gaiola(Projeto& prj, int t, int s) {
  if (!gaiola_valida(t, s)) return pagina_vazia(prj, {}, 1, false);
  RegistroTrem& trem = prj.trens_laminador[t];
  RegistroGaiolas& g = trem.gaiolas;
  const int d = prj.deslocamento_idioma;
  Pagina p = pagina_vazia(prj, chave_gaiola(t, s), 23, false);

  // First pass number and rolling flag, completed in the project.
  const int primeiro = prj.primeiro_passe_laminador;
  // The first stand of the first train takes the mill's first pass; any other continues after the
  // stand before it, so a last pass of 6 there gives 7 here. Row 17 reads this field, so it must
  // be set first.
  g.numero_primeiro_passe[s] =
      Valor(inteiro_texto((t == 1 && s == 1) ? primeiro : Pega_Ultimo_passe_Gaiola_Anterior(prj, t, s, primeiro) + 1));
  if (sem_brancos(texto_de(prj, g.laminagaiola[s])).empty()) g.laminagaiola[s] = Valor(tx(prj, 808));

  p.cabecalho[1] = tx(prj, 569) + " " + g.nome_da_gaiola[s];
  const std::string mm = tx(prj, 507);
  const auto valor = [&](const Valor& v) { return texto_de(prj, v); };

  p.linha(1) = linha_lista(tx(prj, 805), sem_brancos(valor(g.laminagaiola[s])), {tx(prj, 808), tx(prj, 809)});
  // Rows 2, 4, 7, 11, 12 and 14 start without a value, and 9, 10 and 18 as read-only, because
  // their data sits in the equipment rows; they are completed below once a pass is found.
  p.linha(2) = linha_texto(tx(prj, 821), {}, mm);
  p.linha(3) = linha_lista(tx(prj, 470), g.tipo_da_gaiola[s], {tx(prj, 477), tx(prj, 478), tx(prj, 479), tx(prj, 480)});
  p.linha(4) = linha_texto(tx(prj, 322), {});
  p.linha(5) = linha_texto(tx(prj, 525), ajusta_separador(sem_brancos(valor(g.diametro_max_cilindros[s])), d), mm);
  p.linha(6) = linha_texto(tx(prj, 526), ajusta_separador(sem_brancos(valor(g.diametro_min_cilindros[s])), d), mm);
  p.linha(7) = linha_texto(tx(prj, 527), {}, mm);
  p.linha(8) = linha_texto(tx(prj, 528), convertido(prj, sem_brancos(valor(g.largura_mesa_cilindros[s]))), mm);
  p.linha(9) = linha_leitura(tx(prj, 471), {});
  p.linha(10) = linha_leitura(tx(prj, 472), {});
  p.linha(11) = linha_texto(tx(prj, 529), {}, tx(prj, 533));
  p.linha(12) = linha_texto(tx(prj, 339), {});
  p.linha(13) = linha_texto(tx(prj, 530), sem_brancos(valor(g.motor_de_acionamento[s])));
  p.linha(14) = linha_texto(tx(prj, 312), {}, tx(prj, 518));
  p.linha(14).dica =
      "Fator de Torque, em %: um acréscimo sobre a força de laminação da gaiola e, com ela, sobre os torques e as "
      "potências, que são multiplicados por 1 + fator/100. 0 não acrescenta nada, 10 dá 10 % a mais e 100 dobra "
      "todos eles (100 não quer dizer \"100 %\" da força). Valor típico: de 0 a 10.";
  p.linha(15) = linha_texto(tx(prj, 531), convertido(prj, sem_brancos(valor(g.distancia_gaiola_seguinte[s]))), tx(prj, 534));
  p.linha(16) = linha_texto(tx(prj, 84), sem_brancos(valor(g.numero_passes[s])));
  p.linha(17) = linha_leitura(tx(prj, 516), valor(g.numero_primeiro_passe[s]));
  p.linha(18) = linha_leitura(tx(prj, 911), {});
  if (trem_continuo(prj, t)) cinza(p.linha(16));

  // Diameter and motor checks.
  if (conflito_diametros(prj, t, s)) {
    p.linha(5).conflito = p.linha(6).conflito = true;
    p.mensagem = tx(prj, 839);
  }
  // A stand whose motor lookup gives 0 gets a red motor cell but, unlike the diameters, no status
  // bar message.
  if (motor_da_gaiola(prj, t, s) == 0) p.linha(13).conflito = true;

  // The equipment values of the stand's passes, from the row of its first pass.
  const std::vector<LinhaPasse> linhas = linhas_da_gaiola(prj, t, s);
  // A first entry with row 0 points to no equipment row and counts as having no passes.
  const bool tem_passes = !linhas.empty() && linhas[0].linha != 0;
  // First water box row: 19 to 22 fit the 23 rows made above.
  int r = 19;
  if (tem_passes) {
    const auto& e = linha_equip(prj, linhas[0]);
    const bool estacionado = linhas[0].estacionado;
    p.linha(2).valor = convertido(prj, sem_brancos(e[16]));
    // Only with estacionado set is a number not above 0 left blank here; otherwise it is shown
    // converted.
    p.linha(4).valor = estacionado ? convertido_positivo(prj, e[2]) : convertido(prj, sem_brancos(e[2]));
    p.linha(7).valor = convertido_positivo(prj, e[8]);
    p.linha(9) = linha_lista(tx(prj, 471), texto_do_codigo(prj, kMateriais, sem_brancos(e[7])), itens_de(prj, kMateriais));
    p.linha(10) = linha_lista(tx(prj, 472), texto_do_codigo(prj, kMancais, e[9]), itens_de(prj, kMancais));
    p.linha(11).valor = convertido_positivo(prj, e[10]);
    p.linha(12).valor = convertido_positivo(prj, e[15]);
    p.linha(14).valor = convertido_positivo(prj, e[14]);

    // Roll position, and the mounting or disc row of a convertible stand or a finishing block.
    const std::string& codigo = e[4];
    std::vector<std::string> posicoes;
    for (int n : kPosicoes) posicoes.push_back(tx(prj, n));
    const std::string primeiro_cod = primeiro_digito(codigo);
    std::string mostrada;
    // The length test matters because text comparison also puts "12" between "1" and "4". A first
    // digit of 3 picks posicoes[2]; any other code leaves the list without a value.
    if (primeiro_cod >= "1" && primeiro_cod <= "4" && primeiro_cod.size() == 1)
      mostrada = posicoes[static_cast<std::size_t>(primeiro_cod[0] - '1')];
    p.linha(18) = linha_lista(tx(prj, 911), mostrada, posicoes);
    if (primeiro_cod == "3" || primeiro_cod == "4") {
      // One more row goes in at 19, so the water box moves to 20 to 23. Without the resize,
      // linha(23) would throw. Nothing has been written from row 19 on yet, so no content has to
      // move.
      p.linhas.resize(24);
      const std::string segundo = segundo_digito(codigo);
      if (primeiro_cod == "3") {
        const std::vector<std::string> itens = {tx(prj, 908), tx(prj, 909)};
        const std::string v = segundo == "1" ? itens[0] : segundo == "2" ? itens[1] : std::string();
        p.linha(19) = linha_lista(tx(prj, 914), v, itens);
      } else {
        const std::vector<std::string> itens = posicoes_disco(prj);
        std::string v;
        // The range test keeps the index within 0 to 3; a second digit outside 1 to 4 shows an
        // empty value.
        if (segundo.size() == 1 && segundo[0] >= '1' && segundo[0] <= '4') v = itens[static_cast<std::size_t>(segundo[0] - '1')];
        p.linha(19) = linha_lista(tx(prj, 915), v, itens);
        p.linha(19).alinha_esquerda = true;
      }
      r = 20;
    }

    if (estacionado && prj.dados_gerais[16].empty()) {
      p.linha(15).valor.clear();
      cinza(p.linha(15));
    }
  } else {
    // Without passes the values that every pass of the stand carries have nowhere to go.
    for (int l : {2, 4, 7, 11, 12, 14}) cinza(p.linha(l));
  }

  // Water box.
  const std::string caixa = sem_brancos(valor(g.caixadagua[s]));
  p.linha(r) = linha_lista(tx(prj, 991), caixa, {tx(prj, 808), tx(prj, 809)});
  // Any answer but "Sim" stands for "Não"; an empty one shows no item.
  if (!caixa.empty()) p.linha(r).preselecao = caixa == tx(prj, 808) ? 0 : 1;
  // The three rows are assigned whole, so greying them has to come afterwards or it would be
  // overwritten. An empty answer greys them too, and the stored numbers stay visible.
  p.linha(r + 1) = linha_texto(tx(prj, 992), sem_brancos(valor(g.distanciaateagua[s])), tx(prj, 534));
  p.linha(r + 2) = linha_texto(tx(prj, 993), sem_brancos(valor(g.comprimentocaixa[s])), tx(prj, 534));
  p.linha(r + 3) = linha_texto(tx(prj, 994), sem_brancos(valor(g.perdacaixa[s])), tx(prj, 510));
  if (caixa != tx(prj, 808))
    for (int k = 1; k <= 3; ++k) cinza(p.linha(r + k));
  return p;
}

