// Time of one committed gap edit in the technical grid on a 50-row project: the commit, the save
// into the project file, the whole-mill calculation and the refill of the grid with every section
// open (no drawing). The figure to beat is one screen frame, 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/banco_projeto.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "views/grade_tecnica.h"
#include "views/grade_tecnica_edicao.h"
#include "views/grade_tecnica_painel.h"

namespace {

std::string decimal(double v) {
  std::string t = std::to_string(std::round(v * 10) / 10);
  t = t.substr(0, t.find('.') + 2);
  t[t.find('.')] = ',';
  return t;
}

// A continuous mill of 49 one-pass stands after a 160 mm square billet: six box passes, then oval
// and round grooves in turn, the temperature model on and the roll speeds given.
void monta_laminador_50_passes(Projeto& prj) {
  auto& g = prj.dados_gerais;
  g[1] = "0,5";
  g[5] = "1,2";
  g[14] = "1";
  g[16] = "1150";
  g[17] = "2000";
  g[18] = "0";
  g[19] = "1";
  g[32] = "0,5";
  prj.primeiro_passe_laminador = 1;
  prj.total_passes = 50;
  prj.dados_equip[1][1] = "Quadrado";
  prj.dados_passe[1][3] = "160";
  prj.dados_passe[1][4] = "8";
  prj.total_trens = 1;
  prj.quantidade_motores = 1;
  prj.motores_laminador[1] = {"M1", "CA com inversor", "1500", "1000", "1500", "690", "1800", "1"};
  RegistroTrem& trem = prj.trens_laminador[1];
  trem.nome_do_trem = "Contínuo";
  trem.tipo_do_trem = "Contínuo";
  trem.numero_de_gaiolas = 49;
  double lado = 160;
  double velocidade = 0.3;
  for (int s = 1; s <= 49; ++s) {
    const int p = s + 1;
    const std::string chave = std::to_string(1000 + s);
    auto& gs = trem.gaiolas;
    gs.nome_da_gaiola[s] = "G" + std::to_string(s);
    gs.numero_passes[s] = "1";
    gs.laminagaiola[s] = "Sim";
    gs.caixadagua[s] = "Não";
    gs.motor_de_acionamento[s] = "M1";
    gs.diametro_max_cilindros[s] = "650";
    gs.diametro_min_cilindros[s] = "250";
    gs.distancia_gaiola_seguinte[s] = "4";
    gs.id_passes[s][1] = chave;
    auto& e = prj.dados_equip[p];
    auto& c = prj.dados_passe[p];
    e[2] = "1";
    e[6] = s <= 6 ? "600" : s <= 20 ? "450" : "300";
    e[7] = "1";
    e[8] = "300";
    e[9] = "2";
    e[10] = "5";
    e[12] = "1100";
    e[14] = "10";
    e[15] = "5";
    e[20] = chave;
    double saida;
    if (s <= 6) {
      e[1] = "Caixa HV";
      c[1] = c[2] = decimal(0.1 * lado);
      c[3] = decimal(lado * 1.04);
      c[4] = decimal(lado * 0.8);
      c[5] = decimal(0.08 * lado);
      c[6] = decimal(0.06 * lado);
      c[7] = "12";
      c[8] = "1";
      saida = lado * 0.89;
    } else if (s % 2 == 1) {
      e[1] = "Oval";
      c[1] = c[2] = decimal(0.08 * lado);
      c[3] = decimal(1.55 * lado);
      c[4] = decimal(0.72 * lado);
      c[5] = decimal(0.06 * lado);
      c[6] = "1";
      saida = lado;
    } else {
      e[1] = "Redondo";
      const double diametro = 0.9 * lado;
      c[1] = c[2] = decimal(0.06 * diametro);
      c[3] = decimal(diametro);
      c[4] = decimal(0.98 * diametro);
      c[5] = "30";
      c[6] = decimal(0.04 * diametro);
      c[7] = "1";
      saida = diametro;
    }
    velocidade *= (lado * lado) / (saida * saida) > 1 ? 1.08 : 1.0;
    e[11] = decimal(velocidade * 60000 / (3.14159 * 500));
    lado = saida;
  }
  prj.passe_atual = 25;
}

// The 50-row project saved into a project file, calculated, on pass 25.
struct Laminador {
  PastaTemporaria pasta;
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  Laminador() {
    const std::string caminho = pasta.arquivo("laminador50.tov");
    cria_arquivo_projeto(caminho);
    monta_laminador_50_passes(*prj);
    prj->caminho_projeto = caminho;
    abre_banco_projeto(*prj);
    inicializa_tabelas_constantes(prj->constantes);
    grava_projeto(*prj);
    calcula_laminador(*prj);
  }
};

EstadoGradeTecnica tudo_aberto() {
  EstadoGradeTecnica e;
  e.aberta.fill(true);
  return e;
}

// Commit, save, calculation and refill of the grid's rows.
void BM_CommitLuzComRecalculo50Passes(benchmark::State& state) {
  Laminador l;
  Projeto& prj = *l.prj;
  EstadoGradeTecnica estado = tudo_aberto();
  const std::string luzes[2] = {"12,1", "12,3"};
  int i = 0;
  size_t linhas = 0;
  CicloEdicao ciclo;
  ciclo.atualiza_vista = [&] {
    linhas = atualiza_modo_tecnico(prj, estado, false, {}, true).linhas.size();
  };
  for (auto _ : state) {
    const ResultadoEdicao r = EditaCelulaLuz(prj, luzes[i ^= 1]);
    if (r.ciclo) executa_ciclo_edicao(prj, ciclo);
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas_grade"] = static_cast<double>(linhas) + 1;
  state.counters["passes_analisados"] = prj.passes_analisados;
}
BENCHMARK(BM_CommitLuzComRecalculo50Passes)->Unit(benchmark::kMillisecond);

// The same through the grid widget (offscreen, not shown): the rows go into the table cells.
void inicia_qt() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nome[] = "tov_bench";
  static char* argv[] = {nome, nullptr};
  static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
  (void)app;
}

void BM_CommitLuzNaGrade50Passes(benchmark::State& state) {
  inicia_qt();
  Laminador l;
  PainelGradeTecnica painel;
  painel.estado() = tudo_aberto();
  auto& lg = painel.ligacoes();
  lg.projeto = [&]() -> Projeto& { return *l.prj; };
  lg.atualiza_vista_atual = [&] { painel.atualiza_modo_tecnico(false); };
  painel.atualiza_modo_tecnico(false);
  const QString luzes[2] = {"12,1", "12,3"};
  int i = 0;
  const int linha = painel.conteudo().linha_do_rotulo("Luz");
  for (auto _ : state) {
    painel.fg1->setRow(linha);
    painel.fg1->setCol(2);
    painel.fg1_MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
    painel.Text1->setText(luzes[i ^= 1]);
    painel.ExibirCelula();
    painel.fecha_edicao_celula();
  }
  state.counters["linhas_grade"] = painel.fg1->Rows();
}
BENCHMARK(BM_CommitLuzNaGrade50Passes)->Unit(benchmark::kMillisecond);

// The parts of the cycle: the refill of the grid widget, the save, the rows of the grid.
void BM_MostraGradeTecnica50Passes(benchmark::State& state) {
  inicia_qt();
  Laminador l;
  PainelGradeTecnica painel;
  painel.estado() = tudo_aberto();
  painel.ligacoes().projeto = [&]() -> Projeto& { return *l.prj; };
  for (auto _ : state) painel.preenche_grade_tecnica();
}
BENCHMARK(BM_MostraGradeTecnica50Passes)->Unit(benchmark::kMicrosecond);

void BM_GravaProjeto50Passes(benchmark::State& state) {
  Laminador l;
  for (auto _ : state) grava_projeto(*l.prj);
}
BENCHMARK(BM_GravaProjeto50Passes)->Unit(benchmark::kMillisecond);

void BM_PreencheGradeTecnica50Passes(benchmark::State& state) {
  Laminador l;
  EstadoGradeTecnica estado = tudo_aberto();
  for (auto _ : state) benchmark::DoNotOptimize(preenche_grade_tecnica(*l.prj, estado).linhas.size());
}
BENCHMARK(BM_PreencheGradeTecnica50Passes)->Unit(benchmark::kMicrosecond);

}  // namespace
