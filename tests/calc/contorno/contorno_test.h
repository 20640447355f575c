// Test support for the outline routines: a project with one pass row filled by hand, the contour
// context around it, and a plotter that records the segment chains instead of drawing them.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "calc/contorno/contorno.h"
#include "model/projeto.h"

// One recorded call: 'C' the groove plotter, 'B' the bar plotter.
struct SegmentoGravado {
  char plotador = 'C';
  int a = 0, b = 0, centro = 0, tipo = 0;
  bool operator==(const SegmentoGravado& o) const {
    return std::tie(plotador, a, b, centro, tipo) == std::tie(o.plotador, o.a, o.b, o.centro, o.tipo);
  }
};
inline std::ostream& operator<<(std::ostream& os, const SegmentoGravado& s) {
  return os << s.plotador << "(" << s.a << ", " << s.b << ", " << s.centro << ", " << s.tipo << ")";
}
// A chain written as in the tables: {a, b, centre, kind} drawn by the groove plotter.
inline std::vector<SegmentoGravado> cadeia(std::initializer_list<std::array<int, 4>> segs, char plotador = 'C') {
  std::vector<SegmentoGravado> v;
  for (const auto& s : segs) v.push_back({plotador, s[0], s[1], s[2], s[3]});
  return v;
}

class PlotadorGravador : public PlotadorContorno {
 public:
  std::vector<SegmentoGravado> segmentos;
  std::vector<std::string> eventos;  // fills, widths, entry bars, preparations, in order
  double meia_largura = 0;
  // Set by the test to watch the table and the rotation while a segment is drawn.
  const TabelaContorno* tabela = nullptr;
  const double* rotacao = nullptr;
  std::vector<double> rotacao_ao_desenhar;
  std::vector<std::pair<double, double>> x44_x46_ao_desenhar;

  void desenha_segmento_canal(int a, int b, int c, int t) override { grava('C', a, b, c, t); }
  void desenha_segmento_barra(int a, int b, int c, int t) override { grava('B', a, b, c, t); }
  void preenche_secao_impressora() override { eventos.push_back("preenche"); }
  void desenha_barra_entrada(const std::string& tipo, int passe) override {
    eventos.push_back("entrada " + tipo + " " + std::to_string(passe));
  }
  void largura_traco(int largura, bool miniatura) override {
    eventos.push_back("largura " + std::to_string(largura) + (miniatura ? " com miniatura" : ""));
  }
  void prepara_traco_canal() override { eventos.push_back("prepara"); }
  double meia_largura_vista() override { return meia_largura; }

 private:
  void grava(char p, int a, int b, int c, int t) {
    segmentos.push_back({p, a, b, c, t});
    if (rotacao) rotacao_ao_desenhar.push_back(*rotacao);
    if (tabela) x44_x46_ao_desenhar.emplace_back(tabela->contorno_x[44], tabela->contorno_x[46]);
  }
};

// A project and the contour context of one view.
struct AmbienteContorno {
  std::unique_ptr<Projeto> projeto = std::make_unique<Projeto>();
  Projeto& prj = *projeto;
  TabelaContorno tabela;
  OpcoesContorno opcoes;
  double rotacao = 0;
  double deslocamento = 0;
  PlotadorGravador plotador;
  ContextoContorno c{tabela, opcoes, rotacao, deslocamento, 500, 1, false, false, &plotador};

  AmbienteContorno() { prj.passes_analisados = 10; }

  // Sets the groove type and the columns (from column 1 on) of a pass.
  void passe(int p, const std::string& tipo, std::initializer_list<const char*> colunas) {
    prj.dados_equip[p][1] = tipo;
    int k = 1;
    for (const char* t : colunas) prj.dados_passe[p][k++] = t;
  }
  void coluna(int p, int k, const std::string& t) { prj.dados_passe[p][k] = t; }
  void slot(int p, int s, double v) { prj.resultados_passe[p][s] = v; }

  double x(int k) const { return tabela.contorno_x[k]; }
  double y(int k) const { return tabela.contorno_y[k]; }
  double r(int k) const { return tabela.contorno_r[k]; }
  const std::vector<SegmentoGravado>& segmentos() const { return plotador.segmentos; }
};

// ---------------------------------------------------------------------------------------------
// One pass of each groove type at pass row 2, gap `g` with the design gap `g0`. The results are
// chosen for each test; these are the groove columns and what the layout needs besides.

inline std::string num(double v) {
  std::string t = std::to_string(v);
  for (char& ch : t)
    if (ch == '.') ch = ',';
  return t;
}

// Square: side 40, bottom radius 5, fillet 3.
inline void passe_quadrado(AmbienteContorno& a, double g = 4, double g0 = 4) {
  a.passe(2, "Quadrado", {num(g).c_str(), num(g0).c_str(), "40", "5", "3"});
  a.coluna(2, 20, "2");
  a.slot(2, 4, 30);
  a.slot(2, 16, 40);
  a.slot(2, 20, 30);
  a.slot(2, 22, 4);
}

// Diamond: diagonals 60 and 40, bottom radius 4, fillet 3.
inline void passe_diamante(AmbienteContorno& a, double g = 4, double g0 = 4, const char* tipo = "Diamante Horizontal") {
  a.passe(2, tipo, {num(g).c_str(), num(g0).c_str(), "60", "40", "4", "3"});
  a.coluna(2, 20, "2");
  a.slot(2, 4, 40);
  a.slot(2, 16, 50);
  a.slot(2, 20, 40);
  a.slot(2, 22, 5);
  a.slot(2, 25, 400);
}

// Oval: width 60, height 25 at the design gap, fillet 4; arc radius (25² + 60²)/100.
inline void passe_oval(AmbienteContorno& a, double g = 4, double g0 = 4) {
  a.passe(2, "Oval", {num(g).c_str(), num(g0).c_str(), "60", "25", "4"});
  a.coluna(2, 20, "3.0");  // the oval filling writes it with a point
  a.slot(2, 4, 55);
  a.slot(2, 16, 62);
  a.slot(2, 20, 55);
  a.slot(2, 21, 25 + (g - g0));
  a.slot(2, 22, 8);
  a.slot(2, 49, 42.25);
}

// Self-centring square: side 40, bottom radius 5, concavity 2, fillet 3.
inline void passe_quac(AmbienteContorno& a, double g = 4, double g0 = 4) {
  a.passe(2, "Quadrado Auto-Centrante", {num(g).c_str(), num(g0).c_str(), "40", "5", "0", "2", "3"});
  a.coluna(2, 20, "1");
  a.slot(2, 4, 30);
  a.slot(2, 16, 50);
  a.slot(2, 20, 30);
  a.slot(2, 22, 2);
}

// Slitting: diameter 20, tip 1, ridge 60°, side 20°, web 2, fillet 1,5; exit width 46, bulge
// depth 1,5 and radius 2.
inline void passe_slit(AmbienteContorno& a, double g = 3, double g0 = 3) {
  a.passe(2, "Slit", {num(g).c_str(), num(g0).c_str(), "20", "1", "60", "20", "2", "1,5"});
  a.coluna(2, 20, "1,5");
  a.slot(2, 4, 46);
  a.slot(2, 16, 50);
  a.slot(2, 20, 46);
  a.slot(2, 22, 2);
}

// Dog-bone: theoretical width 120, height 40, inner flank 60°, side flank 10°, radii 8, 5 and 6;
// inner corner 20 from the centre line, flat bottom 36,473 long, fillet 3.
inline void passe_dogbone(AmbienteContorno& a, double g = 10, double g0 = 10) {
  a.passe(2, "Dogbone", {num(g).c_str(), num(g0).c_str(), "120", "40", "60", "10", "8", "5", "6", "0", "0", "0", "3"});
  a.slot(2, 51, 20);
  a.slot(2, 52, 36.473);
  a.slot(2, 53, 3);
  a.slot(2, 4, 80);
  a.slot(2, 16, 118);
  a.slot(2, 10, 80);
  a.slot(2, 22, 3);
  a.slot(2, 55, 2);
}

// Edging pass: bottom 40, height 60, corner radius 5, upper flank 10°, lower flank 5°, fillet 4.
inline void passe_canteador(AmbienteContorno& a, double g = 10, double g0 = 10) {
  a.passe(2, "Passe Canteador", {num(g).c_str(), num(g0).c_str(), "40", "60", "5", "10", "5", "4"});
  a.slot(2, 4, 40);
  a.slot(2, 5, 2);
  a.slot(2, 16, 50);
  a.slot(2, 17, 50);
  a.slot(2, 20, 40);
  a.slot(2, 22, 10);
  a.slot(2, 70, 38);
  a.slot(2, 71, 41);
  a.slot(2, 52, 42);
  a.slot(2, 63, 46);
  a.slot(2, 56, 50);
}

// Round: diameter 20, height 20, side angle as given, fillet 2.
inline void passe_redondo(AmbienteContorno& a, const char* angulo = "0", double g = 2, double g0 = 2) {
  a.passe(2, "Redondo", {num(g).c_str(), num(g0).c_str(), "20", "20", angulo, "2"});
  a.coluna(2, 20, "1");
  a.slot(2, 4, 19);
  a.slot(2, 16, 24);
  a.slot(2, 20, 19);
  a.slot(2, 22, 6);
  a.slot(2, 49, 10);
  a.slot(2, 54, 10);
}

// Box HV: nominal width 60, height 50, bottom radius 5, side angle as given, fillet 4.
inline void passe_caixa(AmbienteContorno& a, const char* angulo = "0", const char* raio = "5",
                        const char* tipo = "Caixa HV") {
  a.passe(2, tipo, {"10", "10", "60", "50", raio, angulo, "4"});
  a.coluna(2, 20, "2");
  a.slot(2, 4, 40);
  a.slot(2, 16, 60);
  a.slot(2, 17, 50);
  a.slot(2, 20, 40);
  a.slot(2, 22, 5);
}

// Flat rolls: gap 20, exit width 50, side radius 15.
inline void passe_liso(AmbienteContorno& a, double g = 20) {
  a.passe(2, "Mesa Lisa HV", {num(g).c_str()});
  a.slot(2, 10, 50);
  a.slot(2, 22, 15);
}

// Oval-box: width 60, 50 at the foot of the walls, side centres 20 apart, depth 20, wall depth 10,
// radii 40 and 15, fillet 3.
inline void passe_oval_caixa(AmbienteContorno& a, double g = 4) {
  a.passe(2, "Oval Caixa HV", {num(g).c_str(), "4", "60", "50", "20", "0", "20", "10", "40", "15", "3"});
  a.slot(2, 4, 40);
  a.slot(2, 6, 40);
  a.slot(2, 22, 5);
}
