#include "calc/simulador/grade_luz.h"

#include <algorithm>
#include <initializer_list>

#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

CorLinhaLuz cor_ajuste_luz(double razao, double limite) {
  if (razao < limite) return {kCorPretaLuz, false};
  return {kCorVermelhaLuz, razao > 100};
}

GradeAjusteLuz conf_grid_ajusteluz(const Projeto& prj, double limite) {
  const int d = prj.deslocamento_idioma;
  GradeAjusteLuz g;
  g.cabecalho = {texto(265, d), texto(656, d), texto(832, d), texto(833, d)};
  g.rotulo_limite = texto(834, d);

  const int atual = prj.passe_atual;
  const int analisados = std::min<int>(prj.passes_analisados, kMaxPasses);
  const int primeiro = static_cast<int>(platform::leading_number(prj.dados_gerais[campo_geral::primeiro_passe_projeto]));
  if (atual >= analisados || atual < 1) {
    // The last analysed pass, or one beyond it: the header and one empty row.
    g.linhas.resize(1);
  } else {
    std::vector<std::string> listados{std::string()};  // a type left empty gets no entry
    int entradas = 0;
    for (int i = atual + 1; i <= analisados; ++i) {
      LinhaGradeLuz l;
      const Celula& tipo = prj.dados_equip[i][col_equip::tipo_canal];
      // A pass not calculated has no width and no fill: its width cell says so and the row gives
      // the reason.
      const ResultadoPasse* r = resultado_calculado(prj, i);
      const double largura_saida = r ? (*r)[slot::largura_saida] : 0;
      const double largura_canal = r ? (*r)[slot::largura_canal] : 0;
      l.textos[0] = std::to_string(i + primeiro - 2);
      l.textos[1] = abreviatura_canal(tipo, d);
      if (r) {
        l.textos[2] = platform::format_mask(largura_saida, "###.00");
      } else {
        l.textos[2] = kNaoCalculadoLuz;
        l.motivo = aviso_sem_resultado(prj, i);
      }
      if (largura_saida != 0 && largura_canal != 0) {
        // Its text in the program's number format read back by its leading number up to the
        // decimal comma: the fraction is dropped (94,9 % counts as 94, 100,4 % as 100).
        const std::string lido = platform::plain_number(100 * largura_saida / largura_canal);
        const double razao = platform::leading_number(lido.substr(0, lido.find(',')));
        l.cor = cor_ajuste_luz(razao, limite);
        l.textos[3] = platform::format_mask(razao, "###");
      }
      if (std::find(listados.begin(), listados.end(), tipo) == listados.end()) {
        listados.push_back(tipo);
        g.legenda += l.textos[1] + " = " + tipo + " ";
        if (++entradas % 10 == 0) g.legenda += "\r\n";
      }
      g.linhas.push_back(std::move(l));
    }
  }
  if (!g.legenda.empty()) g.status = StatusLegendaLuz::Escreve;
  else if (g.linhas.size() == 1) g.status = StatusLegendaLuz::Limpa;
  return g;
}
