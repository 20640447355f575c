// A recording picture or sheet with the context a dimension routine draws in, and the checks the
// dimension tests of the edging pass and the self-centring square share.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/dimensions/registro_cotas.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"

namespace cotas_teste {

using platform::Primitive;

// Picture window ±100 mm both ways: X(v) = 500 + 5v, Y(v) = 500 - 5v. Sheet: automatic scale
// with the factor 2: X(v) = 120 + v, Y(v) = 110 - v.
inline GeometriaEixos geometria_padrao() {
  GeometriaEixos g;
  g.janela.x = {0, -100, 100};
  g.janela.y = {0, 100, -100};
  g.escala = {0, 2};
  g.largura_desenho = 120;
  g.altura_desenho = 80;
  return g;
}

struct Bancada {
  std::unique_ptr<Projeto> prj;
  platform::RecordingSurface s{1100, 800};
  TabelaContorno contorno;
  OpcoesContorno opcoes;
  PainelCanal painel;
  ContextoCotas c;

  Bancada(std::unique_ptr<Projeto> p, SaidaCotas saida, VistaCotas vista)
      : prj(std::move(p)), c{*prj, s, saida, vista, 2, contorno, opcoes, geometria_padrao(), true, painel} {
    if (saida == SaidaCotas::Tela) {
      s.scale(0, 0, 1000, 1000);
    } else {
      s.set_scale_mode(platform::ScaleMode::Millimeter);
      s.set_font_size(8);
    }
  }
};

// The kinds of the log run-length coded: "16L R 5L T" (L line, T text, R turned text).
inline std::string assinatura(const std::vector<Primitive>& log) {
  std::string r;
  char atual = 0;
  int n = 0;
  auto fecha = [&] {
    if (!n) return;
    if (!r.empty()) r += ' ';
    r += (n > 1 ? std::to_string(n) : std::string()) + atual;
  };
  for (const auto& p : log) {
    const char k = p.kind == Primitive::Kind::Line ? 'L' : p.kind == Primitive::Kind::Text ? 'T'
                   : p.kind == Primitive::Kind::RotatedText ? 'R' : '?';
    if (k != atual) {
      fecha();
      atual = k;
      n = 0;
    }
    ++n;
  }
  fecha();
  return r;
}

// The signature of a list of (count, kind) groups, merging neighbours of one kind.
inline std::string esperada(std::initializer_list<std::pair<int, char>> grupos) {
  std::vector<Primitive> log;
  for (const auto& [n, k] : grupos) {
    for (int i = 0; i < n; ++i) {
      Primitive p;
      p.kind = k == 'L' ? Primitive::Kind::Line : k == 'T' ? Primitive::Kind::Text : Primitive::Kind::RotatedText;
      log.push_back(p);
    }
  }
  return assinatura(log);
}

// The same from a written list of groups, such as "13L 3L R 5L R": neighbours of one kind merge.
inline std::string normaliza(const std::string& grupos) {
  std::vector<Primitive> log;
  std::size_t i = 0;
  while (i < grupos.size()) {
    if (grupos[i] == ' ') {
      ++i;
      continue;
    }
    int n = 0;
    while (i < grupos.size() && std::isdigit(static_cast<unsigned char>(grupos[i]))) n = n * 10 + (grupos[i++] - '0');
    const char k = grupos[i++];
    for (int j = 0; j < (n ? n : 1); ++j) {
      Primitive p;
      p.kind = k == 'L' ? Primitive::Kind::Line : k == 'T' ? Primitive::Kind::Text : Primitive::Kind::RotatedText;
      log.push_back(p);
    }
  }
  return assinatura(log);
}

inline bool finitos(const std::vector<Primitive>& log) {
  for (const auto& p : log) {
    if (!std::isfinite(p.x1) || !std::isfinite(p.y1) || !std::isfinite(p.x2) || !std::isfinite(p.y2)) return false;
  }
  return true;
}

// The first text (level or turned) that reads `t`; nullptr when there is none.
inline const Primitive* texto(const std::vector<Primitive>& log, const std::string& t) {
  for (const auto& p : log) {
    if ((p.kind == Primitive::Kind::Text || p.kind == Primitive::Kind::RotatedText) && p.text == t) return &p;
  }
  return nullptr;
}

inline std::vector<std::string> textos(const std::vector<Primitive>& log) {
  std::vector<std::string> r;
  for (const auto& p : log) {
    if (p.kind == Primitive::Kind::Text || p.kind == Primitive::Kind::RotatedText) r.push_back(p.text);
  }
  return r;
}

}  // namespace cotas_teste
