// Test support for the outline routines: a project with one pass row filled by hand, the contour
// context around it, and a plotter that records the segment chains instead of drawing them.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "model/projeto.h"
#include "views/contorno.h"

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
