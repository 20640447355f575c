/*
 * Printing runs from the outside in: the entry function opens the job and gives print_one_page a
 * callback, which sets pen and font and then composes the page. The data column is filled by a
 * routine that calls back with the chart's box, so the chart reaches the page as a finished image
 * placed in that box.
 */
#include "app/imprime_graficos_motor.h"

#include <QImage>
#include <QPainter>

#include "modos/estado.h"
#include "calc/desenho/pagina_motor.h"
#include "drawing/folha_desenho.h"
#include "model/dados_impressao.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "platform/strings.h"

void imprime_pagina_motor(platform::DrawingSurface& p, int m, const Projeto& prj, const Cliente& cliente,
                          const platform::ChartDescription* grafico) {
  desenha_logotipo_titulo(p, texto(946, prj.deslocamento_idioma));
  desenha_moldura_motor(p, m, prj.caminho_projeto, cliente.empresa, cliente.local);
  const auto linhas = linhas_pagina_motor(prj, pega_numero_desenho(prj, 0));
  preenche_textos_motor(p, m, linhas, [grafico](platform::DrawingSurface& s, double x, double y, double w, double h) {
    if (!grafico) return;
    // The chart laid out as the control shows it (at a control's size) and drawn into its box at
    // 300 dots per inch, so that it prints sharp.
    QImage imagem(static_cast<int>(w / 25.4 * 300), static_cast<int>(h / 25.4 * 300), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is cleared before drawing. Its size is cut to whole
    // pixels: a box 100 mm wide gives 100 / 25.4 * 300 = 1181.1, so 1181.
    imagem.fill(Qt::white);
    {
      // The inner block ends the painter before the image is passed on, so nothing is still
      // drawing into it.
      QPainter pintor(&imagem);
      pintor.setRenderHint(QPainter::Antialiasing);
      platform::draw_chart(pintor, QRectF(0, 0, imagem.width(), imagem.height()), *grafico, QSizeF(720, 360));
    }
    s.paint_picture(imagem, x, y, w, h);
  });
}

bool imprime_graficos_motor(const Projeto& prj, EstadoPrograma& estado, const std::string& folhapadrao,
                            const AbreTrabalhoImpressao& abre_trabalho, const platform::ChartDescription* grafico) {
  const platform::DirectPrintSetup s = platform::direct_print_setup(folhapadrao);
  estado.modo_escala_impressao = 0;
  std::unique_ptr<platform::PrintJob> job = abre_trabalho ? abre_trabalho(s.options) : nullptr;
  // An empty opener and one that returns null both end here, with the scale mode already changed.
  if (!job) return false;
  const platform::PrintResult feito = platform::print_one_page(*job, [&](platform::DrawingSurface& p) {
    p.set_draw_width(4);
    p.set_draw_style(platform::DrawStyle::Solid);
    p.set_font_size(6);
    p.set_font_name("Arial");  // the face the data column is measured in
    imprime_pagina_motor(p, s.margin, prj, estado.cliente, grafico);
  });
  if (!feito) throw platform::PrintFailed(feito.failure());
  return true;
}
