/*
 * Ties the chart window's list entries to the functions that draw them. A group yields text
 * numbers, and a chosen entry comes back as its displayed text, which is matched against the same
 * numbers in the same language offset to find the builder. Builders share one signature taking the
 * project and the mean-reduction list, though only the mean reduction chart, built here, works on
 * that list.
 */
#include "calc/graficos/lista_graficos.h"

#include <algorithm>
#include <utility>

#include "calc/graficos/graficos_motores.h"
#include "calc/graficos/graficos_passe.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

// The builders of one project only; the list is passed to those that need it.
template <platform::ChartDescription (*F)(const Projeto&)>
platform::ChartDescription so_projeto(const Projeto& prj, std::vector<RegistroReducaoMedia>&) {
  // F is a template argument, so each instance is an ordinary function whose address fits
  // ConstrutorGrafico with no captured state.
  return F(prj);
}

}  // namespace

std::vector<int> entradas_grupo(GrupoGraficos g) {
  switch (g) {
    case GrupoGraficos::Deformacao:
      return {555, 282, 300, 593, 561};
    case GrupoGraficos::Producao:
      return {293, 557, 558, 296, 403};
    case GrupoGraficos::Esforcos:
      return {593, 373, 559, 556, 938};
    case GrupoGraficos::Parametros:
      return {928, 929, 930, 937};
  }
  // Reached only by a value outside the four enumerators.
  return {};
}

ConstrutorGrafico construtor_do_texto(const std::string& t, int d) {
  // Holds text numbers rather than texts, so one static table serves whatever language offset a
  // call passes. Order matters: if two entries read the same in a language, the earlier one wins.
  static const std::pair<int, ConstrutorGrafico> kOrdem[] = {
      {373, so_projeto<grafico_temperatura>},     {555, so_projeto<grafico_reducao_area>},
      {293, so_projeto<grafico_producao>},        {938, so_projeto<grafico_potencia_total>},
      {556, so_projeto<grafico_torque_total>},    {403, so_projeto<grafico_rotacao_motor>},
      {557, so_projeto<grafico_producao_forno>},  {558, so_projeto<grafico_velocidade_saida>},
      {296, so_projeto<grafico_tempo_laminacao>}, {559, so_projeto<grafico_forca>},
      {282, so_projeto<grafico_alargamento>},     {593, so_projeto<grafico_resistencia>},
      {561, grafico_reducao_media},               {928, so_projeto<grafico_raio_barra>},
      {929, so_projeto<grafico_largura_canal>},   {930, so_projeto<grafico_largura_altura>},
      {937, so_projeto<grafico_angulo_contato>}};
  for (const auto& [n, f] : kOrdem)
    if (t == texto(n, d)) return f;
  return nullptr;
}

platform::ChartDescription grafico_reducao_media(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista) {
  const int d = prj.deslocamento_idioma;
  platform::ChartDescription g;
  g.title = texto(584, d);
  g.legend = true;
  g.x_axis.title = texto(587, d);
  platform::Series trem, laminador;
  trem.name = texto(585, d);
  trem.style = platform::SeriesStyle::Bars;
  trem.color = platform::Rgb{65, 105, 225};
  laminador.name = texto(586, d);
  laminador.style = platform::SeriesStyle::Bars;
  laminador.color = platform::Rgb{152, 251, 152};

  // Only an empty list is reset here, so a user row already in it survives into the calculation.
  if (lista.empty()) reinicia_reducoes_medias(lista);
  calcula_reducoes_medias(prj, lista);
  const ReducaoLaminador m = reducao_media_laminador(prj);
  RegistroReducaoMedia mill;
  mill.trem = texto(24, d);
  if (m.area_inicial_calculada) mill.area_inicial = platform::format_mask(m.area_inicial, "###.00");
  if (m.area_final_calculada) mill.area_final = platform::format_mask(m.area_final, "###.00");
  mill.numero_passes = texto_numero(m.numero_passes, d);
  if (m.media_calculada) {
    mill.alongamento_medio = platform::format_mask(m.alongamento, "###.00");
    mill.reducao_media = platform::format_mask(m.reducao, "###.00");
  }
  mill.passe_inicial = "1";
  // Must stay the last row, because the loop below leaves out exactly that one.
  lista.push_back(mill);

  // The mill's value is drawn beside every train; a train (or the mill) without a mean has no bar.
  const std::optional<double> w = numero_de(mill.reducao_media, d);
  // Missing means count as 0 here: trains at 12.5 and 20 with the mill at 18 give 20.
  double maior = 0;
  for (std::size_t k = 0; k + 1 < lista.size(); ++k) {
    g.categories.push_back(lista[k].trem);
    const std::optional<double> v = numero_de(lista[k].reducao_media, d);
    trem.values.emplace_back(v);
    laminador.values.emplace_back(w);
    maior = std::max({maior, v.value_or(0), w.value_or(0)});
  }
  g.series = {trem, laminador};
  escala_a_partir_de_zero(g, maior);
  reinicia_reducoes_medias(lista);
  return g;
}
