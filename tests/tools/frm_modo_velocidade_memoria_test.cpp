// Modo Velocidade changes the project only by what it shows as applied: the first Enter applies the
// typed speed, and Cancelar gives back the project in memory exactly as the window found it, over
// the example mills and the bar mill shipped before.
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "drawing/desenho_do_canal.h"
#include "platform/qt/superficie_desenho.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/compara_projeto.h"
#include "support/exemplos_anteriores.h"
#include "support/exemplos_programa.h"
#include "support/laminador_teste.h"
#include "tools/frm_modo_velocidade.h"

namespace {

// The working values of the calculation that differ (their numbers, in the struct's order): the
// numbers before and after its one text, the method of spread, which is compared as text.
std::vector<std::size_t> numeros_diferentes(const PasseEmCalculo& a, const PasseEmCalculo& b) {
  std::vector<std::size_t> v;
  const std::size_t texto = offsetof(PasseEmCalculo, metodo_alargamento);
  const std::size_t fim = offsetof(PasseEmCalculo, alargamento_sem_solucao);
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t o = 0; o + sizeof(double) <= fim; o += sizeof(double)) {
    if (o >= texto && o < texto + sizeof(std::string)) continue;
    double x, y;
    std::memcpy(&x, pa + o, sizeof x);
    std::memcpy(&y, pb + o, sizeof y);
    if (!(x == y) && !(x != x && y != y)) v.push_back(o / sizeof(double));
  }
  if (a.metodo_alargamento != b.metodo_alargamento) v.push_back(texto / sizeof(double));
  return v;
}

// What the window may touch, copied: the project's data, every result, which passes are
// calculated and why not, and the working values of the calculation.
struct Memoria {
  Projeto dados;
  explicit Memoria(const Projeto& p) {
    dados.nome_laminador = p.nome_laminador;
    dados.quantidade_produtos = p.quantidade_produtos;
    dados.total_passes = p.total_passes;
    dados.passes_analisados = p.passes_analisados;
    dados.total_trens = p.total_trens;
    dados.quantidade_motores = p.quantidade_motores;
    dados.quantidade_blocos = p.quantidade_blocos;
    dados.aco_laminado_projeto = p.aco_laminado_projeto;
    dados.numero_despontes_projeto = p.numero_despontes_projeto;
    dados.descricao_projeto = p.descricao_projeto;
    dados.dados_adicionais_projeto = p.dados_adicionais_projeto;
    dados.dados_gerais = p.dados_gerais;
    dados.dados_equip = p.dados_equip;
    dados.dados_equip1 = p.dados_equip1;
    dados.dados_passe = p.dados_passe;
    dados.dados_passe1 = p.dados_passe1;
    dados.trens_laminador = p.trens_laminador;
    dados.motores_laminador = p.motores_laminador;
    dados.blocos_laminador = p.blocos_laminador;
    dados.primeiro_passe_laminador = p.primeiro_passe_laminador;
    dados.primeiro_passe_laminador_copia = p.primeiro_passe_laminador_copia;
    dados.passe_atual = p.passe_atual;
    dados.indice_passe_auxiliar = p.indice_passe_auxiliar;
    dados.resultados_passe = p.resultados_passe;
    dados.situacao_calculo_passe = p.situacao_calculo_passe;
    dados.motivo_nao_calculado = p.motivo_nao_calculado;
    dados.passe_em_calculo = p.passe_em_calculo;
  }
  void espera_igual(const Projeto& p) const {
    espera_projetos_iguais(dados, p);
    for (int r = 0; r <= kMaxPasses; ++r) {
      for (int s = 0; s < kSlotsResultado; ++s)
        if (dados.resultados_passe[r][s] != p.resultados_passe[r][s]) {
          ADD_FAILURE() << "result slot " << s << " of row " << r << ": " << dados.resultados_passe[r][s] << " then "
                        << p.resultados_passe[r][s];
          break;
        }
      EXPECT_EQ(dados.motivo_nao_calculado[r], p.motivo_nao_calculado[r]) << "row " << r;
    }
    EXPECT_EQ(dados.situacao_calculo_passe, p.situacao_calculo_passe);
    EXPECT_EQ(numeros_diferentes(dados.passe_em_calculo, p.passe_em_calculo), std::vector<std::size_t>{})
        << "working values";
  }
};

struct Laminador {
  std::string nome;
  MontaLaminador monta;
};

std::vector<Laminador> laminadores() {
  std::vector<Laminador> v;
  for (const ExemploPrograma& e : exemplos_programa()) v.push_back({e.arquivo, e.monta});
  v.push_back({"anterior Laminador de barras", monta_anterior_laminador_barras});
  return v;
}

// A continuous production of 100 t/h drives the roll speeds of the bar mill shipped before.
void barras_por_producao(Projeto& prj) {
  monta_anterior_laminador_barras(prj);
  prj.dados_gerais[campo_geral::producao_continua] = "100";
}

}  // namespace

// What the groove picture draws, in order, with its coordinates.
std::vector<std::string> desenho(const platform::RecordingSurface& s) {
  std::vector<std::string> v;
  for (const platform::Primitive& p : s.log())
    v.push_back(std::to_string(static_cast<int>(p.kind)) + " " + std::to_string(p.x1) + " " + std::to_string(p.y1) +
                " " + std::to_string(p.x2) + " " + std::to_string(p.y2) + " " + p.text);
  return v;
}

// Opening the window and pressing Cancelar gives back the project as the program opened it from its
// file and drew the current pass's groove, on every pass: data, results, calculated passes and
// reasons, and the working values, so that the groove is redrawn as it would have been without the
// window (the picture reads working values that the calculation and earlier drawings leave: its first
// drawing after a calculation is not its redraw).
TEST(ModoVelocidadeMemoria, AbrirECancelarDevolveOProjetoComoEstava) {
  for (const Laminador& l : laminadores()) {
    SCOPED_TRACE(l.nome);
    const auto aberto = salva_e_reabre(l.monta, "velocidade.tov");
    Projeto& prj = *aberto->reaberto;
    ASSERT_FALSE(prj.erro_abertura_projeto);
    calcula_laminador(prj);
    platform::RecordingSurface picture(577, 441);
    DesenhoDoCanal canal(prj, picture);
    canal.carrega();
    for (int p = 1; p <= prj.passes_analisados; ++p) {
      SCOPED_TRACE("pass " + std::to_string(p));
      prj.passe_atual = static_cast<std::int16_t>(p);
      canal.escolhe_vista(VistaLista::Canal);  // as the screen shows it
      picture.clear_log();
      canal.escolhe_vista(VistaLista::Canal);  // what a redraw now gives
      const std::vector<std::string> desenhado = desenho(picture);
      const Memoria antes(prj);
      {
        frm_modo_velocidade janela(prj, {});
        janela.botao_cancelar_Click();
      }
      antes.espera_igual(prj);
      picture.clear_log();
      canal.escolhe_vista(VistaLista::Canal);
      EXPECT_EQ(desenho(picture), desenhado);
    }
  }
}

// With a continuous production, the first Enter applies the typed speed and shows it; Cancelar
// then gives back the production and the rest of the project.
TEST(ModoVelocidadeMemoria, PrimeiroEnterAplicaAVelocidadeComProducao) {
  const auto aberto = salva_e_reabre(barras_por_producao, "producao.tov");
  Projeto& prj = *aberto->reaberto;
  calcula_laminador(prj);
  const Memoria antes(prj);
  frm_modo_velocidade janela(prj, {});
  janela.txt_prod_gap->selectAll();  // typed, as the user does
  janela.txt_prod_gap->insert(QStringLiteral("2,5"));
  janela.txt_prod_gap_Enter();
  EXPECT_EQ(prj.dados_gerais[campo_geral::producao_continua], "0");
  EXPECT_EQ(janela.lbl_vel_lamin_nova->text(), QStringLiteral("2,50"));
  EXPECT_NEAR(prj.resultados_passe[passe_acabador(prj)][slot::velocidade_saida], 2.5, 0.005);
  janela.botao_cancelar_Click();
  antes.espera_igual(prj);
}
