// The commits of the stand page.
#include "model/edicao_gaiola.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EdicaoGaiola, RollPositionCodeComposition) {
  struct Caso {
    const char* antigo;
    ListaPosicao lista;
    int item;
    const char* novo;
  };
  // The first digit is the positioning and the second comes from the conversivel or bloco list.
  // Choosing positioning 3 keeps an existing second digit (41 becomes 31), while 1 and 2 drop it
  // (32 becomes 1). The other two lists keep the first digit and replace or append the second: 31
  // with item 2 gives 32.
  for (const Caso& c : std::vector<Caso>{{"32", ListaPosicao::posicionamento, 1, "1"},
                                         {"41", ListaPosicao::posicionamento, 3, "31"},
                                         {"1", ListaPosicao::posicionamento, 4, "4"},
                                         {"", ListaPosicao::posicionamento, 3, "3"},
                                         {"31", ListaPosicao::posicionamento, 2, "2"},
                                         {"3", ListaPosicao::conversivel, 2, "32"},
                                         {"31", ListaPosicao::conversivel, 2, "32"},
                                         {"41", ListaPosicao::bloco, 4, "44"},
                                         {"4", ListaPosicao::bloco, 1, "41"}}) {
    EXPECT_EQ(compoe_posicao(c.antigo, c.lista, c.item), c.novo) << c.antigo << " item " << c.item;
  }
}

}  // namespace
