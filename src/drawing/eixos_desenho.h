// The dash-dot centre lines of the groove drawing views, on the drawing window's picture (picture
// units 0..1000) and on the printed sheet (mm). The screen methods and the printed template and
// profile methods put the line style back as they found it; the printed groove-view methods and
// the printed dog-bone template method leave it solid.
#pragma once

#include "calc/desenho/coordenadas.h"
#include "platform/qt/superficie_desenho.h"

// The drawing's size and where it lies, as the centre lines need them.
struct GeometriaEixos {
  JanelaTela janela;          // screen
  EscalaImpressao escala;     // paper
  float largura_desenho = 0;  // mm
  float altura_desenho = 0;
};

// Screen.
void EixosHV(platform::DrawingSurface& p, const GeometriaEixos& g);
void EixosHVEspecial(platform::DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfim);
void EixosVEspecial(platform::DrawingSurface& p, float yinic, float yfinal);
void EixosVPerfil(platform::DrawingSurface& p, const GeometriaEixos& g);
// Paper.
void EixosHVPrinter(platform::DrawingSurface& p, const GeometriaEixos& g);
void EixosHVPrinterEspecial(platform::DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfim);
void EixosVPrinterDogbone(platform::DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfim);
void EixosVChapelonaPrinter(platform::DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfinal);
void EixosVPerfilPrinter(platform::DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfinal);
