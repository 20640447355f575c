// A picture of a pass is a function of the project and of that pass's results alone: over every
// shipped example and the bar mill shipped before (also with two groove values the calculation does
// not read holding no number, where the outline stops part way), each pass drawn right after the open (in
// the technical picture, in the groove drawing window's views and on its sheet, in the thumbnails)
// comes out exactly the same once every other pass was drawn before it in the same views, once
// another pass was calculated again, and over working values no pass has; so does the train strip.
// Neither the calculation of another pass nor an earlier drawing may leave anything a picture reads.
#include <gtest/gtest.h>

#include <QImage>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "model/navegacao/estado_navegacao.h"
#include "model/navegacao/faixas.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/superficie_desenho.h"
#include "support/descreve_primitivas.h"
#include "support/exemplos_anteriores.h"
#include "support/exemplos_programa.h"
#include "support/laminador_teste.h"
#include "views/cores.h"
#include "views/miniaturas_canal.h"
#include "views/plotagem_contorno.h"

namespace {

using platform::Primitive;
using platform::RecordingSurface;

// A printed A4 landscape page, in millimetres.
struct Pagina : RecordingSurface {
  Pagina() : RecordingSurface(1123, 794) { set_scale_mode(platform::ScaleMode::Millimeter); }
};

// What the pictures of one pass drew.
struct Desenhos {
  std::vector<std::string> tecnica, canal, perfil, chapelona, folha;
};

void compara(const Desenhos& a, const Desenhos& b) {
  EXPECT_EQ(diferenca(a.tecnica, b.tecnica), "") << "technical picture";
  EXPECT_EQ(diferenca(a.canal, b.canal), "") << "groove drawing, groove view";
  EXPECT_EQ(diferenca(a.perfil, b.perfil), "") << "groove drawing, profile view";
  EXPECT_EQ(diferenca(a.chapelona, b.chapelona), "") << "groove drawing, template view";
  EXPECT_EQ(diferenca(a.folha, b.folha), "") << "groove sheet";
}

// The views a user has open: the technical picture and the groove drawing window, each with the
// drawing context it keeps while the program runs.
struct Vistas {
  Projeto& prj;
  RecordingSurface tecnica{800, 600};
  ContextoDesenho ctx;
  RecordingSurface picture{577, 441};
  DesenhoDoCanal janela{prj, picture};

  explicit Vistas(Projeto& p) : prj(p) {
    ctx.superficies.tecnica = &tecnica;
    ctx.entrada.vista = VistaDesenhada::Tecnica;
    // The picture shows the scheme's background from its first paint on.
    if (auto fundo = cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 1)) tecnica.set_back_color(*fundo);
  }

  // The pictures of pass p, each when `so` is -1, else only picture `so` (0 technical, 1 template,
  // 2 profile, 3 groove view, 4 sheet).
  Desenhos desenha(int p, int so = -1) {
    prj.passe_atual = static_cast<std::int16_t>(p);
    Desenhos d;
    if (so < 0 || so == 0) {
      tecnica.clear_log();
      desenha_vista_tecnica(prj, ctx);
      d.tecnica = descreve(tecnica.log());
    }
    // The groove drawing window shows pass 2 on when the current pass is the initial section.
    if (p < 2) return d;
    // The window is loaded again on each pass: its description panel keeps the values of the last
    // groove view until then, and the title block prints it.
    int i = 1;
    for (VistaLista v : {VistaLista::Chapelona, VistaLista::Perfil, VistaLista::Canal}) {
      if (so < 0 || so == i) {
        janela.carrega();
        picture.clear_log();
        janela.escolhe_vista(v);
        (v == VistaLista::Canal ? d.canal : v == VistaLista::Perfil ? d.perfil : d.chapelona) = descreve(picture.log());
      }
      ++i;
    }
    if (so < 0 || so == 4) {
      if (so == 4) {  // printed from the groove view, as the window opens on it
        janela.carrega();
        janela.escolhe_vista(VistaLista::Canal);
      }
      Pagina pg;
      EXPECT_EQ(janela.imprime(pg, OpcoesImpressaoDesenho{0, "", "", true}, 0), ResultadoImpressao::Impresso);
      d.folha = descreve(pg.log());
    }
    return d;
  }
};

// Each picture of pass p drawn as the first thing after the open, in views opened for it.
Desenhos primeiros_desenhos(Projeto& prj, int p) {
  Desenhos d;
  for (int so = 0; so <= 4; ++so) {
    calcula_laminador(prj);  // the state the open leaves
    Vistas v(prj);
    const Desenhos um = v.desenha(p, so);
    switch (so) {
      case 0: d.tecnica = um.tecnica; break;
      case 1: d.chapelona = um.chapelona; break;
      case 2: d.perfil = um.perfil; break;
      case 3: d.canal = um.canal; break;
      default: d.folha = um.folha; break;
    }
  }
  return d;
}

// The thumbnail window's pictures, by pass.
std::vector<QImage> miniaturas(Projeto& prj) {
  ContextoDesenho base;
  VeCanais janela(prj, base);
  janela.resize(900, 600);
  janela.VeTodos();
  std::vector<QImage> v(prj.total_passes + 1);
  for (int p = 2; p <= prj.total_passes; ++p)
    if (auto* pic = janela.miniatura(p)) v[p] = pic->surface().image().copy();
  return v;
}

// The train strip of every train with pass p current, as its icons, names and captions.
std::vector<std::string> faixas(const Projeto& prj, int p) {
  std::vector<std::string> v;
  for (int t = 1; t <= prj.total_trens; ++t) {
    EstadoFaixaGaiolas estado;
    estado.trem = t;
    const FaixaGaiolas f = monta_faixa(prj, estado, 12000, p);
    std::string s = std::to_string(f.pagina) + "/" + std::to_string(f.paginas) + " " +
                    std::to_string(f.icone_selecionado) + " " + f.legenda_pagina;
    for (const IconeFaixa& i : f.icones)
      s += " [" + std::to_string(static_cast<int>(i.tipo)) + std::to_string(static_cast<int>(i.nivel)) + i.letra +
           std::to_string(i.gaiola) + "." + std::to_string(i.posicao) + (i.selecionado ? "*" : "") + "]";
    for (const RotuloFaixa& r : f.rotulos) s += " " + r.texto + "@" + std::to_string(r.centro);
    v.push_back(s);
  }
  return v;
}

struct Laminador {
  std::string nome;
  MontaLaminador monta;
};

// The bar mill shipped before with a file's text that is no number for a groove value the
// calculation does not read: the fillet radius of the diamond, the oval and the round after it,
// the corner radius of the square. Every pass calculates, but these outlines stop where the value
// is read, before they have laid out all their points and working values.
void barras_sem_raios_concordancia(Projeto& prj) {
  monta_anterior_laminador_barras(prj);
  prj.dados_passe[6][6] = "r";
  prj.dados_passe[7][5] = "r";
  prj.dados_passe[10][5] = "r";
  prj.dados_passe[11][6] = "r";
}

std::vector<Laminador> laminadores() {
  std::vector<Laminador> v;
  for (const ExemploPrograma& e : exemplos_programa()) v.push_back({e.arquivo, e.monta});
  v.push_back({"anterior Laminador de barras", monta_anterior_laminador_barras});
  v.push_back({"anterior Laminador de barras, raios que não são números", barras_sem_raios_concordancia});
  return v;
}

// Every number of the working values set to one no pass has (each its own).
void estranhos(PasseEmCalculo& pc) {
  auto* bytes = reinterpret_cast<unsigned char*>(&pc);
  const std::size_t texto = offsetof(PasseEmCalculo, metodo_alargamento);
  const std::size_t fim = offsetof(PasseEmCalculo, alargamento_sem_solucao);
  for (std::size_t o = 0; o + sizeof(double) <= fim; o += sizeof(double)) {
    if (o >= texto && o < texto + sizeof(std::string)) continue;
    const double v = 333.3 + 7.7 * static_cast<double>(o / sizeof(double));
    std::memcpy(bytes + o, &v, sizeof v);
  }
}

// Another pass than p and the one whose bar enters it: the last, or the first rolling pass.
int outro_passe(const Projeto& prj, int p) { return p + 2 <= prj.passes_analisados ? prj.passes_analisados : 2; }

}  // namespace

TEST(DesenhoDoPasse, CadaPassePorSiApenas) {
  for (const Laminador& l : laminadores()) {
    SCOPED_TRACE(l.nome);
    const auto aberto = salva_e_reabre(l.monta, "desenho.tov");
    Projeto& prj = *aberto->reaberto;
    ASSERT_FALSE(prj.erro_abertura_projeto);
    calcula_laminador(prj);
    const int ultimo = prj.passes_analisados;
    ASSERT_GE(ultimo, 4);
    for (int p = 2; p <= ultimo; ++p) ASSERT_TRUE(prj.situacao_calculo_passe[p]) << p;

    // Each pass drawn first after the open, in views opened for it; the thumbnails and the strip.
    const std::vector<QImage> miniaturas_abertura = miniaturas(prj);
    std::vector<Desenhos> primeiro(ultimo + 1);
    std::vector<std::vector<std::string>> faixa(ultimo + 1);
    for (int p = 1; p <= ultimo; ++p) {
      primeiro[p] = primeiros_desenhos(prj, p);
      faixa[p] = faixas(prj, p);
    }

    // Every other pass drawn before, in views that live on.
    calcula_laminador(prj);
    Vistas vistas(prj);
    for (int p = 1; p <= ultimo; ++p) vistas.desenha(p);
    for (int p = 1; p <= ultimo; ++p) {
      SCOPED_TRACE("pass " + std::to_string(p) + " " + prj.dados_equip[p][1] + " after every other pass");
      compara(primeiro[p], vistas.desenha(p));
    }

    // The mill calculated again with another pass current and that pass drawn; then another pass
    // calculated on its own, its working values left behind (the project's rows put back as the
    // full calculation left them); then this one drawn.
    for (int p = 1; p <= ultimo; ++p) {
      const int q = outro_passe(prj, p);
      SCOPED_TRACE("pass " + std::to_string(p) + " " + prj.dados_equip[p][1] + " after calculating pass " +
                   std::to_string(q));
      calcula_laminador(prj);
      vistas.desenha(q);
      const auto resultados = prj.resultados_passe;
      const auto equip = prj.dados_equip;
      const auto situacao = prj.situacao_calculo_passe;
      calcula_passe(prj, q);
      prj.resultados_passe = resultados;
      prj.dados_equip = equip;
      prj.situacao_calculo_passe = situacao;
      compara(primeiro[p], vistas.desenha(p));
      EXPECT_EQ(faixas(prj, p), faixa[p]) << "train strip";
    }

    // Working values holding what no pass of the mill has, as if a calculation had left them.
    for (int p = 1; p <= ultimo; ++p) {
      SCOPED_TRACE("pass " + std::to_string(p) + " " + prj.dados_equip[p][1] + " after foreign working values");
      calcula_laminador(prj);
      estranhos(prj.passe_em_calculo);
      compara(primeiro[p], vistas.desenha(p));
    }
    // The thumbnails after all of it.
    const std::vector<QImage> depois = miniaturas(prj);
    for (int p = 2; p <= prj.total_passes; ++p) EXPECT_TRUE(depois[p] == miniaturas_abertura[p]) << "thumbnail " << p;
  }
}
