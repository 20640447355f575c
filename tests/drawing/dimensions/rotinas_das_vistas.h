// The tables of dimension routines the tests run through.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "drawing/dimensions/cotas_api.h"

// A dimension routine with the view and output it draws for, named for the traces of a test.
struct RotinaDaVista {
  const char* nome;
  VistaCotas vista;
  SaidaCotas saida;
  RotinaCotas desenha;
};
// The six routines of a groove type: groove, profile and template views, each on screen then on paper.
inline std::array<RotinaDaVista, 6> rotinas_das_vistas(RotinaCotas canal_tela, RotinaCotas canal_papel,
                                                RotinaCotas perfil_tela, RotinaCotas perfil_papel,
                                                RotinaCotas chapelona_tela, RotinaCotas chapelona_papel) {
  return {{{"canal tela", VistaCotas::Canal, SaidaCotas::Tela, canal_tela},
           {"canal papel", VistaCotas::Canal, SaidaCotas::Papel, canal_papel},
           {"perfil tela", VistaCotas::Perfil, SaidaCotas::Tela, perfil_tela},
           {"perfil papel", VistaCotas::Perfil, SaidaCotas::Papel, perfil_papel},
           {"chapelona tela", VistaCotas::Chapelona, SaidaCotas::Tela, chapelona_tela},
           {"chapelona papel", VistaCotas::Chapelona, SaidaCotas::Papel, chapelona_papel}}};
}

// The entry called `nome` of a table of routines; throws when the table has none.
template <class Tabela>
const auto& por_nome(const Tabela& tabela, const std::string& nome) {
  for (const auto& r : tabela) {
    if (nome == r.nome) return r;
  }
  throw std::runtime_error(nome);
}
