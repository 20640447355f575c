#pragma once
// Drawings compared primitive by primitive: each primitive as one line of text holding every field
// that reaches the picture or the sheet, so two drawings are equal exactly when their lines are.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/qt/superficie_desenho.h"

inline std::string descreve(const platform::Primitive& p) {
  char s[256];
  std::snprintf(s, sizeof s, "%d (%.9g, %.9g)-(%.9g, %.9g) cor %d/%d largura %d estilo %d angulo %.9g/%.9g",
                static_cast<int>(p.kind), p.x1, p.y1, p.x2, p.y2, static_cast<int>(p.color),
                static_cast<int>(p.border), p.width, static_cast<int>(p.style), p.angle, p.angle2);
  std::string r = s;
  for (const auto& q : p.points) {
    std::snprintf(s, sizeof s, " %.9g;%.9g", q.x(), q.y());
    r += s;
  }
  if (!p.text.empty()) r += " \"" + p.text + "\"";
  return r;
}

inline std::vector<std::string> descreve(const std::vector<platform::Primitive>& log) {
  std::vector<std::string> v;
  v.reserve(log.size());
  for (const platform::Primitive& p : log) v.push_back(descreve(p));
  return v;
}

// The first primitive in which two drawings differ ("" when they are the same).
inline std::string diferenca(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return "primitive " + std::to_string(i) + ":\n  " + a[i] + "\n  " + b[i];
  if (a.size() != b.size()) return std::to_string(a.size()) + " primitives against " + std::to_string(b.size());
  return "";
}
