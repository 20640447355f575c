// What surrounds the groove drawing on the printed sheet and on the motor page: logo and title,
// frames, file-name footers, the title block, the heading of the 1:1 and free-scale sheets, the
// scale labels and the motor page's data column. Everything in sheet mm on a printed page; `m` is
// the margin (0 on A4, 20 on Letter) taken off the right-hand parts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/desenho/painel_canal.h"
#include "calc/desenho/pagina_motor.h"
#include "model/dados_impressao.h"
#include "platform/qt/superficie_desenho.h"

class QImage;

// The small logo of the sheets (14 × 15 pixels).
const QImage& logotipo_desenho();

// Logo at (12, 17) and the title at (17, 17), 10 points: the sheet title of the view (0 the
// groove, 1 the template, 2 the profile; no title for any other index).
void desenha_logotipo(platform::DrawingSurface& p, int indice_vista, int idioma);
// The same with any title (the motor page's).
void desenha_logotipo_titulo(platform::DrawingSurface& p, const std::string& titulo);

// Frame and title-block rules of the automatic sheet, then the file name at its foot.
void desenha_moldura(platform::DrawingSurface& p, int m, const std::string& caminho_projeto);
void Imprime_nome_arquivo(platform::DrawingSurface& p, const std::string& caminho_projeto);
// The title block: title-block data, the description panel's captions and the view.
void preenche_textos(platform::DrawingSurface& p, int m, const DadosDesenho& d, const PainelCanal& painel,
                     int indice_vista, int idioma);
// Frame and heading of the 1:1 and free-scale sheets.
void desenha_moldura_escum(platform::DrawingSurface& p, int m);
void preenche_textos_escum(platform::DrawingSurface& p, int m, const DadosDesenho& d, const PainelCanal& painel,
                           const std::string& caminho_projeto, int idioma);

// The ratio text of a drawing scale a (sheet mm per drawing mm): " 1 : 4" ... " 10 : 1"; "" for any
// other value.
std::string texto_razao_escala(float a);
// Scale labels, ending 10 mm left of the title block (x = 222 − m), top at 185.
void preenche_escala(platform::DrawingSurface& p, int m, float fator_escala_impressao, int idioma);
void preenche_escala_escum(platform::DrawingSurface& p, int m, float fator_escala_impressao, int idioma);
void preenche_escala_esclivre(platform::DrawingSurface& p, int m, const std::string& esc1, const std::string& esc2,
                              int idioma);

// Motor page: the frame with the footer (file name; company and site at 229 − their length).
void desenha_moldura_motor(platform::DrawingSurface& p, int m, const std::string& caminho_projeto,
                           const std::string& empresa, const std::string& unidade);
// The data column, then the chart into (95 − m, 55, 180 × 90) through `desenha_grafico` (which may
// draw nothing).
void preenche_textos_motor(platform::DrawingSurface& p, int m, const std::vector<LinhaPaginaMotor>& linhas,
                           const std::function<void(platform::DrawingSurface&, double x, double y, double w,
                                                    double h)>& desenha_grafico);
