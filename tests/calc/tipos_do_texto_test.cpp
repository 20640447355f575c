// The calculation's kept answers to the groove-type questions agree with the registry's own, for
// every type, language and awkward text, asked in an order that makes texts share and take over
// the kept slots and the same text come back in another language.
#include "calc/tipos_do_texto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TiposDoTexto, ConcordaComORegistro) {
  const int idiomas[] = {0, 1000, 2000, 3000, 500};
  std::vector<std::string> textos = {"", " ", "OVAL ", " OVAL", "oval", "Quad", "QUA", "QUADX", "0", "Não"};
  for (const RegistroTipoCanal& r : kTiposCanal) {
    textos.push_back(r.codigo);
    for (int l : {0, 1000, 2000, 3000}) {
      const std::string nome = nome_tipo_canal(r.tipo, l);
      textos.push_back(nome);
      textos.push_back(nome + " ");
    }
  }
  for (int volta = 0; volta < 2; ++volta)
    for (const std::string& texto : textos)
      for (int l : idiomas) {
        const TiposDoTexto tipos(texto, l);
        bool familia[9] = {};
        for (const RegistroTipoCanal& r : kTiposCanal) {
          const bool e = e_tipo_canal(texto, r.tipo, l);
          EXPECT_EQ(e_tipo(texto, r.tipo, l), e) << '"' << texto << "\" " << l << ' ' << static_cast<int>(r.tipo);
          EXPECT_EQ(tipos.e(r.tipo), e) << '"' << texto << "\" " << l << ' ' << static_cast<int>(r.tipo);
          EXPECT_EQ(e_nome_tipo(texto, r.tipo, l), e_nome_tipo_canal(texto, r.tipo, l)) << '"' << texto << "\" " << l;
          EXPECT_EQ(e_tipo(texto, {TipoCanal::Slit, r.tipo}, l), e || e_tipo_canal(texto, TipoCanal::Slit, l));
          familia[static_cast<int>(r.familia)] |= e;
        }
        for (int f = 0; f < 9; ++f) {
          const auto fc = static_cast<FamiliaCanal>(f);
          EXPECT_EQ(e_familia(texto, fc, l), e_familia_canal(texto, fc, l)) << '"' << texto << "\" " << l << ' ' << f;
          EXPECT_EQ(tipos.familia(fc), familia[f]) << '"' << texto << "\" " << l << ' ' << f;
        }
      }
}

// A type cell answers "some type" as the registry's lookup of its trimmed text does: blanks
// around a code or name included, a cell asked twice (its kept reading) and in another language.
TEST(TiposDoTexto, CelulaDeAlgumTipoComoOTextoAparado) {
  std::vector<std::string> textos = {"", " ", "  ", "Xyz", " xyz ", "0", "QUADX", " OVALX"};
  for (const RegistroTipoCanal& r : kTiposCanal) {
    if (*r.codigo != '\0') textos.insert(textos.end(), {r.codigo, std::string(" ") + r.codigo, std::string(r.codigo) + "  "});
    for (int l : {0, 1000}) {
      const std::string nome = nome_tipo_canal(r.tipo, l);
      textos.insert(textos.end(), {nome, " " + nome, nome + " ", "  " + nome + "  "});
    }
  }
  for (const std::string& texto : textos) {
    const Celula celula(texto);
    for (int l : {0, 1000, 0}) {
      std::string aparado = texto;
      aparado.erase(0, aparado.find_first_not_of(' '));
      aparado.erase(aparado.find_last_not_of(' ') + 1);
      EXPECT_EQ(de_algum_tipo(celula, l), identifica_tipo_canal(aparado, l).has_value()) << '"' << texto << "\" " << l;
    }
  }
}

}  // namespace
