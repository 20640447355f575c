// Passes of an edging pass ("Passe Canteador") and of a self-centring square groove ("Quadrado
// Auto-Centrante") for the tests of their dimension lines: pass 2 of a fresh project with its
// constant tables, the groove columns as texts and the results the dimensions read.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct Projeto;

// Columns 1 to 8 (gap, design gap, bottom width, height, bottom radius, gap-side angle,
// bottom-side angle, fillet radius); result slots 17 (exit height) and 4.
std::unique_ptr<Projeto> projeto_canteador(const std::vector<std::string>& colunas, double altura_saida,
                                           double largura_alargamento_livre = 0);
// Columns 1 to 7 (gap, design gap, side, bottom radius, side radius, concavity, fillet radius).
std::unique_ptr<Projeto> projeto_quadrado_auto_centrante(const std::vector<std::string>& colunas);

// The worked edging pass of the groove drawings: gap and design gap 10, bottom width 40, height 80,
// bottom radius 4, gap-side angle 5°, bottom-side angle 10°, fillet 3, exit height 80.
std::vector<std::string> colunas_canteador_exemplo();
// The worked self-centring square: side 100, bottom radius 10, side radius 200, gap 10.
std::vector<std::string> colunas_quadrado_exemplo();
