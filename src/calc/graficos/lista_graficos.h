// The chart window's groups and list: the four groups of charts, the entries of each in list order,
// and the builder that draws the chart of an entry's text; and the mean reduction chart.
#pragma once

#include <string>
#include <vector>

#include "calc/ferramentas/reducao_media.h"
#include "platform/chart.h"

struct Projeto;

enum class GrupoGraficos { Deformacao, Producao, Esforcos, Parametros };

// Text numbers of the entries of a group, in list order.
std::vector<int> entradas_grupo(GrupoGraficos g);

using ConstrutorGrafico = platform::ChartDescription (*)(const Projeto&, std::vector<RegistroReducaoMedia>&);

// The builder of a list text (texts compared exactly in the window's order); nullptr for none.
ConstrutorGrafico construtor_do_texto(const std::string& texto_lista, int deslocamento_idioma);

// The mean reduction chart: one point per row of the mean-reduction list (the user row first when
// there is one, then the trains) with the train's mean reduction beside the mill's. Consumes the
// user row: the list is left with its single empty row 0.
platform::ChartDescription grafico_reducao_media(const Projeto& prj, std::vector<RegistroReducaoMedia>& lista);
