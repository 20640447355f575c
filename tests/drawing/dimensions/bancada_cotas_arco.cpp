/*
 * Drives the dimension routines of the single-arc grooves on a recording surface and inspects what
 * they drew. A bench holds the project, outline, surface and panel; columns and result slots go in
 * first, then the outline is laid out, then a context is made for each routine call. The routine
 * leaves its primitives in the surface's log, which the search and check helpers read. The two
 * sweeps at the end repeat this for the three views on screen and paper.
 */
#include "drawing/dimensions/bancada_cotas_arco.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/constantes.h"

BancadaCotas::BancadaCotas(double meia_x, double meia_y, int modo, float fator) : prj(std::make_unique<Projeto>()) {
  inicializa_tabelas_constantes(prj->constantes);
  prj->passe_atual = kPasse;
  geometria.janela.x = {0, -meia_x, meia_x};
  // The limits run from plus to minus, opposite to x: the defaults give {0, -50, 50} for x and {0,
  // 50, -50} for y.
  geometria.janela.y = {0, meia_y, -meia_y};
  geometria.escala.modo = modo;
  geometria.escala.fator = fator;
  geometria.largura_desenho = static_cast<float>(meia_x);
  geometria.altura_desenho = static_cast<float>(meia_y);
}

void BancadaCotas::colunas(const std::vector<std::string>& valores) {
  // Column numbers start at 1, so valores[0] lands in column 1; columns past the end of the list
  // keep what they held.
  for (std::size_t i = 0; i < valores.size(); ++i) prj->dados_passe[kPasse][i + 1] = valores[i];
}

void BancadaCotas::contorno_do_tipo(const std::string& tipo) {
  double rotacao = 0, deslocamento = 0;
  ContextoContorno cc{contorno, opcoes, rotacao, deslocamento};
  cc.desenho_canal = true;
  cc.largura_vista = 1000;
  prj->dados_equip[kPasse][1] = tipo;
  calcula_contorno_canal(*prj, cc, tipo, kPasse);
}

ContextoCotas BancadaCotas::contexto(SaidaCotas saida, VistaCotas vista, bool cotar) {
  // Each context starts with an empty log, so read the previous routine's primitives before asking
  // for the next one.
  superficie.clear_log();
  if (saida == SaidaCotas::Tela) {
    superficie.scale(0, 0, 1000, 1000);
    superficie.set_font_size(8.25);
  } else {
    superficie.set_scale_mode(platform::ScaleMode::Millimeter);
    superficie.set_font_size(8);
  }
  // The routine draws on the bench's own surface, so the bench must outlive the context.
  return ContextoCotas{*prj, superficie, saida, vista, kPasse, contorno, opcoes, geometria, cotar, painel};
}

std::string sequencia(const platform::RecordingSurface& s) {
  std::string r;
  for (const auto& p : s.log()) {
    switch (p.kind) {
      case platform::Primitive::Kind::Line: r += 'L'; break;
      case platform::Primitive::Kind::Text: r += 'T'; break;
      case platform::Primitive::Kind::RotatedText: r += 'R'; break;
      // An unexpected kind shows up as '?' and spoils the comparison instead of vanishing from the
      // sequence.
      default: r += '?';
    }
  }
  return r;
}

// Direction counts: a line recorded from its other end does not match. The pointer refers into the
// log, which contexto() clears.
const platform::Primitive* acha_linha(const platform::RecordingSurface& s, double x1, double y1, double x2, double y2,
                                      double tol) {
  for (const auto& p : s.log())
    if (p.kind == platform::Primitive::Kind::Line && std::abs(p.x1 - x1) <= tol && std::abs(p.y1 - y1) <= tol &&
        std::abs(p.x2 - x2) <= tol && std::abs(p.y2 - y2) <= tol)
      return &p;
  return nullptr;
}

const platform::Primitive* acha_texto(const platform::RecordingSurface& s, const std::string& t) {
  for (const auto& p : s.log())
    if ((p.kind == platform::Primitive::Kind::Text || p.kind == platform::Primitive::Kind::RotatedText) && p.text == t)
      return &p;
  return nullptr;
}

// An empty log also passes.
bool coordenadas_no_desenho(const platform::RecordingSurface& s) {
  auto ok = [](double v) { return std::isfinite(v) && std::abs(v) <= 1e6; };
  for (const auto& p : s.log()) {
    for (double v : {p.x1, p.y1, p.x2, p.y2})
      if (!ok(v)) return false;
    for (const auto& q : p.points)
      if (!ok(q.x()) || !ok(q.y())) return false;
  }
  return true;
}

void varre_degenerados(FamiliaCotas familia, const std::string& tipo, const std::vector<PasseDegenerado>& passes) {
  for (const auto& passe : passes) {
    BancadaCotas b;
    b.colunas(passe.colunas);
    for (const auto& [slot, valor] : passe.resultados) b.resultado(slot, valor);
    EXPECT_NO_THROW(b.contorno_do_tipo(tipo)) << passe.nome;
    for (VistaCotas vista : {VistaCotas::Canal, VistaCotas::Perfil, VistaCotas::Chapelona}) {
      for (SaidaCotas saida : {SaidaCotas::Tela, SaidaCotas::Papel}) {
        const RotinaCotas rotina = tabela_cotas()[slot_cotas(familia, vista, saida)];
        // A missing table entry ends the whole sweep, since calling it would crash; the other
        // checks report and carry on.
        ASSERT_NE(rotina, nullptr);
        ContextoCotas c = b.contexto(saida, vista);
        EXPECT_NO_THROW(rotina(c)) << passe.nome;
        EXPECT_TRUE(coordenadas_no_desenho(b.superficie)) << passe.nome << " vista " << static_cast<int>(vista)
                                                       << " saída " << static_cast<int>(saida);
        // A bad number can be formatted into a label whose position is finite, so the texts are
        // searched too.
        for (const auto& p : b.superficie.log())
          EXPECT_TRUE(p.text.find("nan") == std::string::npos && p.text.find("inf") == std::string::npos)
              << passe.nome << ": " << p.text;
      }
    }
  }
}

std::vector<std::string> sequencias_sem_cotas(FamiliaCotas familia, BancadaCotas& b) {
  std::vector<std::string> r;
  // The output varies fastest, so index 4 is the template on screen, matching kSoNaoCotados.
  for (VistaCotas vista : {VistaCotas::Canal, VistaCotas::Perfil, VistaCotas::Chapelona})
    for (SaidaCotas saida : {SaidaCotas::Tela, SaidaCotas::Papel}) {
      ContextoCotas c = b.contexto(saida, vista, false);
      tabela_cotas()[slot_cotas(familia, vista, saida)](c);
      r.push_back(sequencia(b.superficie));
    }
  return r;
}
