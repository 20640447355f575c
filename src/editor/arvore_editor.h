// The tree of the project data editor: the fixed nodes of the project's data, the trains with
// their stand folders and stands, the motors and the finishing blocks, each with its key.
#pragma once

#include <string>
#include <vector>

struct Projeto;

// Pictures of the tree's nodes.
enum class ImagemNo { gaiola = 1, projeto = 2, motor_bloco = 3, trem = 4, pasta_aberta = 5, pasta = 6, pagina = 7 };

struct NoArvore {
  std::string chave;
  std::string pai;  // "" for the root
  std::string texto;
  ImagemNo imagem = ImagemNo::pagina;
  bool pasta = false;  // a folder shows the open-folder picture while expanded
};

// Every node in the order of insertion: root, data folder with its five pages, trains folder with
// each train, its stands folder and stands, motors folder with the motors, blocks folder with the
// blocks.
std::vector<NoArvore> arvore_do_projeto(const Projeto& prj);
