// Every groove type drawn as a roll pass designer looks at it: each pass of the example mills that
// roll all the groove types, in the technical picture of 800 by 600 pixels (the entry bar, the
// groove, the exit bar and the axes). With TOV_RENDER_DIR set, the pictures are also written there
// as PNG files, one per pass, named after the mill, the pass and its groove type.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "platform/strings.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"
#include "views/miniaturas_canal.h"
#include "views/cores.h"
#include "views/plotagem_contorno.h"

namespace {

using platform::rgb;
using platform::VbColor;

VbColor cor(const QImage& img, int x, int y) { return platform::from_qcolor(QColor(img.pixel(x, y))); }

// The groove type texts of the system.
constexpr int kPrimeiroTipo = 353, kUltimoTipo = 372;
constexpr int kOvalRaioDuplo = 356;

// The mills calculate every pass they roll, each pass reducing its bar (a strand after a slitting
// pass carries half the bar), and together they roll every groove type. The double-radius oval has
// no groove to fill: the calculation passes it over, so it closes its mill.
TEST(ProjetoTodosCanais, EveryGrooveTypeRollsAndEveryPassReduces) {
  std::set<int> tipos;
  for (const auto& m : projetos_todos_canais()) {
    SCOPED_TRACE(m.nome);
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[1]);
    for (int p = 2; p <= prj->total_passes; ++p) {
      const std::string& tipo = prj->dados_equip[p][1];
      for (int t = kPrimeiroTipo; t <= kUltimoTipo; ++t)
        if (tipo == texto(t, prj->deslocamento_idioma)) tipos.insert(t);
      if (tipo == texto(kOvalRaioDuplo, prj->deslocamento_idioma)) {
        EXPECT_EQ(p, prj->total_passes) << "closes the mill";
        EXPECT_EQ(prj->passes_analisados, p - 1);
        continue;
      }
      ASSERT_LE(p, prj->passes_analisados) << tipo;
      EXPECT_TRUE(prj->situacao_calculo_passe[p]) << p << " " << tipo;
      double entrada = prj->resultados_passe[p - 1][3];
      if (e_tipo_canal(prj->dados_equip[p - 1][1], TipoCanal::Slit, prj->deslocamento_idioma)) entrada /= 2;
      const double saida = prj->resultados_passe[p][3];
      EXPECT_GT(saida, 0.6 * entrada) << p << " " << tipo;
      EXPECT_LT(saida, 0.95 * entrada) << p << " " << tipo;
      // The bar fills its groove sensibly.
      const double largura_canal = prj->resultados_passe[p][16];
      if (largura_canal > 0) EXPECT_GT(prj->resultados_passe[p][20], 0.6 * largura_canal) << p << " " << tipo;
    }
  }
  EXPECT_EQ(tipos.size(), static_cast<std::size_t>(kUltimoTipo - kPrimeiroTipo + 1));
}

// File name part of a groove type: lower case ASCII words joined by '_'.
std::string nome_arquivo(const std::string& tipo) {
  std::string r;
  for (std::size_t i = 0; i < tipo.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(tipo[i]);
    if (c == 0xC3 && i + 1 < tipo.size()) {  // the accented letters of the type names
      const unsigned char d = static_cast<unsigned char>(tipo[++i]) | 0x20;
      r += d <= 0xA5 ? 'a' : d == 0xA7 ? 'c' : d <= 0xAB ? 'e' : d <= 0xAF ? 'i' : d <= 0xB6 ? 'o' : 'u';
    } else if (std::isalnum(c)) {
      r += static_cast<char>(std::tolower(c));
    } else if (!r.empty() && r.back() != '_') {
      r += '_';
    }
  }
  return r;
}

// Each drawn pass: the picture shows the groove outline, the exit bar filled around the centre of
// the pass and the entry bar in its own colour, both bars centred (the four quadrants of each
// colour balance about the two axes).
TEST(RenderTodosCanais, EachPassShowsGrooveAndBothBarsCentred) {
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  if (pasta) QDir().mkpath(pasta);
  for (const auto& m : projetos_todos_canais()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      const std::string tipo = prj->dados_equip[p][1];
      SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + tipo);
      prj->passe_atual = static_cast<std::int16_t>(p);
      platform::RasterSurface s(800, 600);
      ContextoDesenho ctx;
      ctx.superficies.tecnica = &s;
      ctx.entrada.vista = VistaDesenhada::Tecnica;
      desenha_vista_tecnica(*prj, ctx);
      const QImage& img = s.image();
      if (pasta)
        img.save(QDir(pasta).filePath(
            QString("%1_%2_%3.png").arg(m.nome).arg(p, 2, 10, QChar('0')).arg(QString::fromStdString(nome_arquivo(tipo)))));

      const VbColor saida = *cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 3);
      const VbColor entrada = *cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 2);
      // Pixel counts per colour, by quadrant about the picture's centre (400, 300).
      int contorno = 0;
      int quadrante_saida[2][2] = {}, quadrante_entrada[2][2] = {};
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
          if (x == 400 || y == 300) continue;
          const VbColor c = cor(img, x, y);
          contorno += c == platform::kBlack;
          quadrante_saida[x > 400][y > 300] += c == saida;
          quadrante_entrada[x > 400][y > 300] += c == entrada;
        }
      EXPECT_GT(contorno, 600);
      // The exit bar fills the groove around its centre, off the dash-dot axes.
      EXPECT_EQ(cor(img, 404, 296), saida);
      EXPECT_EQ(cor(img, 396, 304), saida);
      auto equilibrado = [](const int q[2][2], int minimo) {
        const int total = q[0][0] + q[0][1] + q[1][0] + q[1][1];
        if (total < minimo) return false;
        for (int a = 0; a < 2; ++a)
          for (int b = 0; b < 2; ++b)
            if (std::abs(4 * q[a][b] - total) > total / 25 + 40) return false;
        return true;
      };
      EXPECT_TRUE(equilibrado(quadrante_saida, 4000));
      EXPECT_TRUE(equilibrado(quadrante_entrada, 400));
    }
  }
}

// FNV-1a over the pixels of a picture, row by row, as 16 hex digits.
std::string hash_imagem(const QImage& img) {
  std::uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < img.height(); ++y) {
    const auto* linha = img.constScanLine(y);
    for (qsizetype i = 0; i < img.bytesPerLine(); ++i) h = (h ^ linha[i]) * 1099511628211ull;
  }
  char s[17];
  std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
  return s;
}

// Every pass of the mills drawn into the technical picture (once, then again with the same
// context) and into the contact picture (the entry bar filled, then the groove with the contact
// test on), each 800 by 600 pixels, must come out exactly as recorded: drawing changes made for
// speed must not move a pixel. The values were made by running this test on the drawing code as
// it stood before that work and copying the hashes it reports;
// make them again only when a change of the drawing itself is intended (and look at the pictures
// TOV_RENDER_DIR writes before accepting them).
TEST(RenderTodosCanais, PicturesMatchTheRecordedHashes) {
  struct Registro {
    std::string tecnica, redesenho, contato;
    int contato_encontrado;
  };
  // mill and pass -> hashes of the technical picture drawn once and drawn again, of the contact
  // picture, and whether the contact test found the entry bar under the groove.
  const std::map<std::string, Registro> esperado = {
      {"vergalhao 2", {"03161a976680df3a", "03161a976680df3a", "5c3bb2d207a4dcc5", 1}},
      {"vergalhao 3", {"80b3969c376219fb", "80b3969c376219fb", "ad6318b36b749578", 1}},
      {"vergalhao 4", {"3903e44805621312", "3903e44805621312", "d97ca7d824aee6ed", 1}},
      {"vergalhao 5", {"acd0854a2be0a685", "acd0854a2be0a685", "0fe740b7fca5c600", 1}},
      {"vergalhao 6", {"cb76dc8c45037e59", "cb76dc8c45037e59", "7470feca49a58707", 1}},
      {"vergalhao 7", {"8d92ab115a5585c3", "8d92ab115a5585c3", "42a546c230a4359b", 1}},
      {"vergalhao 8", {"ffa80a383906b21d", "ffa80a383906b21d", "309d7792527621d1", 1}},
      {"vergalhao 9", {"83854b5870b81b32", "83854b5870b81b32", "a15ecbc6febf30ab", 1}},
      {"redondos 2", {"bfd771e7c47c9dfb", "bfd771e7c47c9dfb", "9e8586b6f8dff42c", 1}},
      {"redondos 3", {"9772187f03c5ec78", "9772187f03c5ec78", "f20aee5c60d6c8f5", 1}},
      {"redondos 4", {"20a0b88bcbb334c4", "20a0b88bcbb334c4", "7255bf3e3119a88b", 1}},
      {"redondos 5", {"1fc28294196d1494", "1fc28294196d1494", "b7e6d58995d600cc", 1}},
      {"redondos 6", {"00b987731111a462", "00b987731111a462", "61f43587802497a3", 1}},
      {"redondos 7", {"853d6b621cfedafd", "853d6b621cfedafd", "c2b0725111414c30", 1}},
      {"redondos 8", {"2de74f5b37c340d6", "2de74f5b37c340d6", "2983fc4e199527b2", 1}},
      {"redondos 9", {"17745dc48469b65d", "17745dc48469b65d", "9b4dbe9eda439b6d", 1}},
      {"redondos 10", {"0a8adfc31d3fe09a", "0a8adfc31d3fe09a", "1f1a04f22dd2762e", 1}},
      {"redondos 11", {"9c583dd75e9bc615", "9c583dd75e9bc615", "7f5a8d1f11c65781", 1}},
      {"redondos 12", {"a8bc821e0c290a85", "a8bc821e0c290a85", "52f950b1e241558f", 1}},
      {"chatos 2", {"040865faca53964d", "040865faca53964d", "4886f5192109c0c9", 1}},
      {"chatos 3", {"2c3bd0508965954d", "2c3bd0508965954d", "4c2f6316ae65e57d", 1}},
      {"chatos 4", {"bc9c4b3d681f829d", "bc9c4b3d681f829d", "218ddffe703d4305", 1}},
      {"chatos 5", {"117e9e18c2ef7a07", "117e9e18c2ef7a07", "355c0c0379d58976", 1}},
      {"chatos 6", {"ce888865a902268d", "ce888865a902268d", "dffbc464daadbfa1", 1}},
      {"chatos 7", {"ff1f029e8016e5dd", "ff1f029e8016e5dd", "6ae4b107c2e77f4a", 1}},
      {"chatos 8", {"44af0e7c56fb173c", "44af0e7c56fb173c", "2075d61be1365195", 1}},
      {"exemplo 2", {"03161a976680df3a", "03161a976680df3a", "5c3bb2d207a4dcc5", 1}},
      {"exemplo 3", {"fce35990c98f5c7b", "fce35990c98f5c7b", "ad6318b36b749578", 1}},
      {"exemplo 4", {"b5b93f3010791f58", "b5b93f3010791f58", "7981cbe41f766e41", 1}},
      {"exemplo 5", {"dcb66e2771021114", "dcb66e2771021114", "511e571cad2ac5b6", 1}},
      {"exemplo 6", {"324d3c2def861aa6", "324d3c2def861aa6", "4d3fabd24c012725", 1}},
      {"exemplo 7", {"4b0420b401d930ea", "4b0420b401d930ea", "d0553ce7a6b3a9f0", 1}},
      {"exemplo 8", {"553e15f762dc947f", "553e15f762dc947f", "ddd4b4031f8eb14d", 1}},
      {"exemplo 9", {"dfc2493c87f0091d", "dfc2493c87f0091d", "c02c1e86f3266cca", 1}},
      {"exemplo 10", {"4b8f790297dae523", "4b8f790297dae523", "88a43a445b3909e2", 1}},
      {"exemplo 11", {"db0830fb22c25d90", "db0830fb22c25d90", "36776fdc70d87ef9", 1}},
  };
  int conferidos = 0;
  // The mills above and the example mill of the other tests and of the drawing benchmarks.
  std::vector<ProjetoTodosCanais> laminadores = projetos_todos_canais();
  laminadores.push_back({"exemplo", monta_projeto_exemplo});
  for (const auto& m : laminadores) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      const std::string chave = std::string(m.nome) + " " + std::to_string(p);
      SCOPED_TRACE(chave + " " + prj->dados_equip[p][1]);
      prj->passe_atual = static_cast<std::int16_t>(p);
      platform::RasterSurface tecnica(800, 600), contato(800, 600);
      ContextoDesenho ctx;
      ctx.superficies.tecnica = &tecnica;
      ctx.entrada.vista = VistaDesenhada::Tecnica;
      desenha_vista_tecnica(*prj, ctx);
      const std::string primeira = hash_imagem(tecnica.image());
      // Drawn again with the same context, as a view is redrawn.
      desenha_vista_tecnica(*prj, ctx);

      ctx.superficies.contato = &contato;
      ctx.entrada.vista = VistaDesenhada::Nenhuma;
      ctx.entrada.vista = VistaDesenhada::Contato;
      ctx.entrada.destino_desenho = kDestinoContato;
      prepara_vista_contato(*prj, ctx, prj->passe_atual);
      desenha_passe(*prj, ctx, prj->dados_equip[p - 1][1], p - 1, 3);
      ctx.entrada.busca_contato = 1;
      desenha_passe(*prj, ctx, prj->dados_equip[p][1], p, 1);

      const Registro obtido{primeira, hash_imagem(tecnica.image()), hash_imagem(contato.image()),
                            ctx.saida.contato_encontrado};
      const auto it = esperado.find(chave);
      if (it == esperado.end()) {
        ADD_FAILURE() << "not recorded: {\"" << chave << "\", {\"" << obtido.tecnica << "\", \"" << obtido.redesenho
                      << "\", \"" << obtido.contato << "\", " << obtido.contato_encontrado << "}},";
        continue;
      }
      ++conferidos;
      EXPECT_EQ(obtido.tecnica, it->second.tecnica) << "technical picture";
      EXPECT_EQ(obtido.redesenho, it->second.redesenho) << "technical picture drawn again";
      EXPECT_EQ(obtido.contato, it->second.contato) << "contact picture";
      EXPECT_EQ(obtido.contato_encontrado, it->second.contato_encontrado);
    }
  }
  EXPECT_EQ(conferidos, static_cast<int>(esperado.size()));
}

// The pictures of one pass: the technical picture and the contact picture, each 800 by 600.
enum class Vista { Tecnica, Contato };

QImage desenha(Projeto& prj, int p, Vista vista) {
  prj.passe_atual = static_cast<std::int16_t>(p);
  platform::RasterSurface s(800, 600);
  ContextoDesenho ctx;
  if (vista == Vista::Tecnica) {
    ctx.superficies.tecnica = &s;
    ctx.entrada.vista = VistaDesenhada::Tecnica;
    desenha_vista_tecnica(prj, ctx);
  } else {
    ctx.superficies.contato = &s;
    ctx.entrada.vista = VistaDesenhada::Contato;
    ctx.entrada.destino_desenho = kDestinoContato;
    prepara_vista_contato(prj, ctx, prj.passe_atual);
    desenha_passe(prj, ctx, prj.dados_equip[p - 1][1], p - 1, 3);
    ctx.entrada.busca_contato = 1;
    desenha_passe(prj, ctx, prj.dados_equip[p][1], p, 1);
  }
  return s.image().copy();
}

// Pixels in which two pictures of the same size differ.
int pixels_diferentes(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

std::vector<ProjetoTodosCanais> todos_os_laminadores() {
  std::vector<ProjetoTodosCanais> v = projetos_todos_canais();
  v.push_back({"exemplo", monta_projeto_exemplo});
  return v;
}

// A picture depends on the project's data alone: each pass drawn first thing after the
// calculation comes out exactly as when it is drawn again, in the technical and in the contact
// picture. Neither the calculation nor an earlier drawing may leave anything the drawing reads.
// With TOV_RENDER_DIR set, the first drawings are written there ("..._primeiro_tecnica.png").
TEST(RenderTodosCanais, FirstDrawingAfterTheCalculationEqualsTheRedraw) {
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  if (pasta) QDir().mkpath(pasta);
  for (const auto& m : todos_os_laminadores()) {
    for (Vista vista : {Vista::Tecnica, Vista::Contato}) {
      for (int p = 2;; ++p) {
        auto prj = std::make_unique<Projeto>();
        m.monta(*prj);
        calcula_laminador(*prj);
        if (p > prj->passes_analisados) break;
        SCOPED_TRACE(std::string(m.nome) + " " + std::to_string(p) + " " + prj->dados_equip[p][1] +
                     (vista == Vista::Tecnica ? " technical" : " contact"));
        const QImage primeira = desenha(*prj, p, vista);
        if (pasta)
          primeira.save(QDir(pasta).filePath(QString("%1_%2_primeiro_%3.png")
                                                 .arg(m.nome)
                                                 .arg(p, 2, 10, QChar('0'))
                                                 .arg(vista == Vista::Tecnica ? "tecnica" : "contato")));
        // Another pass drawn in between, then this one again.
        desenha(*prj, p == 2 ? 3 : 2, vista);
        EXPECT_EQ(pixels_diferentes(primeira, desenha(*prj, p, vista)), 0);
      }
    }
  }
}

// The thumbnail window on a freshly calculated project draws every thumbnail as it draws it again
// after the technical picture has shown every pass.
TEST(RenderTodosCanais, ThumbnailsDrawnFirstEqualTheirRedraw) {
  for (const auto& m : todos_os_laminadores()) {
    SCOPED_TRACE(m.nome);
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    ContextoDesenho base;
    VeCanais janela(*prj, base);
    janela.resize(900, 600);
    janela.VeTodos();
    std::vector<QImage> primeira(prj->total_passes + 1);
    for (int p = 2; p <= prj->total_passes; ++p)
      if (auto* pic = janela.miniatura(p)) primeira[p] = pic->surface().image().copy();
    for (int p = 2; p <= prj->passes_analisados; ++p) desenha(*prj, p, Vista::Tecnica);
    janela.VeTodos();
    for (int p = 2; p <= prj->total_passes; ++p) {
      auto* pic = janela.miniatura(p);
      if (!pic) continue;
      SCOPED_TRACE(p);
      EXPECT_EQ(pixels_diferentes(primeira[p], pic->surface().image()), 0);
    }
  }
}

}  // namespace
