// The example projects the program ships are sound mills, judged by the program's own results as
// the user sees them after opening each file: every pass calculates and is drawn, the technical
// grid shows no overfill and no value in red (tension, bite, torque, power), every motor chart
// point lies within its motor, the speed mode's alarm board is blue everywhere, the production is
// the same at every pass of a continuous train within the tension and loop limits, open stands
// roll at open stands' speeds, every stand's smallest roll diameter
// is below its largest and its editor page shows nothing in red, every train fits the grid views
// (all passes, motor mode), and the names and notes say what each file holds. The data are what a
// designer types (distances with the times left to the calculation, no-load losses and mill spring
// as the stands give them), the stands' positions give each pass the bar it takes, the open stands
// keep up with the production the speed window shows, and the file is stored as the program saves
// it. The drives are a mill's: continuous motors at 0,95..1,35 of their base speed on new rolls and
// within 95 % of their top speed on the smallest, at most three ratings a train and none on a
// single stand unless the note says why; crop shears after the roughing train, none before the
// first pass; on the smallest rolls every oval still fills 85 % of its groove. With TOV_RENDER_DIR set, the technical picture of every pass is written there as a PNG; with
// TOV_TABELA_PASSES set, the pass tables are printed.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <functional>
#include <string>

#include "model/arquivos_projeto.h"
#include "calc/analise/grade_passes.h"
#include "calc/analise/motor.h"
#include "calc/calculo.h"
#include "calc/desenho/despacho_cotas.h"
#include "calc/simulador/acos_simulador.h"
#include "calc/ferramentas/modo_velocidade.h"
#include "calc/ferramentas/tensoes.h"
#include "editor/pagina_gaiola.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/notas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/database.h"
#include "platform/vbnum.h"
#include "platform/qt/picture_box.h"
#include "support/arquivo_projeto.h"
#include "support/exemplos_laminadores.h"
#include "support/exemplos_programa.h"
#include "support/tabela_passes.h"
#include "views/cores.h"
#include "views/grade_tecnica.h"
#include "views/plotagem_contorno.h"
#include "views/todos_passes_grade.h"

namespace fs = std::filesystem;

namespace {

std::optional<double> numero(const std::string& t) { return platform::parse_number_pt(t); }

bool continuo(const Projeto& prj, int p) {
  return std::string(prj.trens_laminador[DevolveTremAtual(prj, p)].tipo_do_trem) == "Contínuo";
}

// The example as the Open command leaves it: loaded, upgraded and calculated from a copy of the
// file the build wrote.
std::unique_ptr<Projeto> abre_exemplo(const std::string& arquivo, const PastaTemporaria& pasta) {
  const std::string copia = pasta.arquivo("aberto.tov");
  fs::copy_file(arquivo, copia, fs::copy_options::overwrite_existing);
  auto prj = std::make_unique<Projeto>();
  EtapasAbrir etapas;
  etapas.calcula_laminador = [](Projeto& p) { calcula_laminador(p); };
  const Abertura a = abre_arquivo_projeto(*prj, copia, etapas);
  EXPECT_EQ(a.resultado, ResultadoAbertura::Aberto);
  return prj;
}

// The technical picture of pass p, 800 by 600 pixels, as the technical mode draws it.
QImage vista_tecnica(Projeto& prj, int p, ContextoDesenho& ctx) {
  prj.passe_atual = static_cast<std::int16_t>(p);
  platform::RasterSurface s(800, 600);
  ctx.superficies.tecnica = &s;
  ctx.entrada.vista = VistaDesenhada::Tecnica;
  desenha_vista_tecnica(prj, ctx);
  ctx.superficies.tecnica = nullptr;
  return s.image().copy();
}

std::string nome_png(const std::string& arquivo, int p) {
  std::string r;
  for (char c : fs::path(arquivo).stem().string()) r += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  char n[16];
  std::snprintf(n, sizeof n, "_%02d.png", p);
  return r + n;
}

void espera_passes_calculados_e_desenhados(Projeto& prj, const std::string& arquivo) {
  const char* pasta = std::getenv("TOV_RENDER_DIR");
  if (pasta) QDir().mkpath(pasta);
  const int d = prj.deslocamento_idioma;
  EXPECT_EQ(prj.passes_analisados, prj.total_passes) << "every pass calculates";
  EstadoGradeTecnica estado;
  estado.aberta.fill(true);
  for (int p = 2; p <= prj.total_passes; ++p) {
    const std::string tipo = prj.dados_equip[p][col_equip::tipo_canal];
    SCOPED_TRACE("pass " + std::to_string(p) + " " + tipo);
    EXPECT_TRUE(prj.situacao_calculo_passe[p]);
    const ResultadoPasse& r = prj.resultados_passe[p];

    // Drawn: the groove outline in black and the exit bar filled around the pass centre.
    ContextoDesenho ctx;
    const QImage img = vista_tecnica(prj, p, ctx);
    if (pasta) img.save(QDir(pasta).filePath(QString::fromStdString(nome_png(arquivo, p))));
    int contorno = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (x != 400 && y != 300) contorno += platform::from_qcolor(QColor(img.pixel(x, y))) == platform::kBlack;
    EXPECT_GT(contorno, 600) << "groove outline";
    const platform::VbColor saida = *cor_do_esquema_em_uso(ctx.entrada.esquema_cores, 3);
    // A slitting pass's web is a few pixels thick: its centre column within 4 pixels holds the bar.
    bool barra = platform::from_qcolor(QColor(img.pixel(404, 296))) == saida;
    for (int y = 296; y <= 304 && e_tipo_canal(tipo, TipoCanal::Slit, d); ++y)
      barra |= platform::from_qcolor(QColor(img.pixel(404, y))) == saida;
    EXPECT_TRUE(barra) << "exit bar";

    // The technical grid: no overfill, no value in red.
    prj.passe_atual = static_cast<std::int16_t>(p);
    const ConteudoGrade g = preenche_grade_tecnica(prj, estado);
    EXPECT_EQ(g.texto_friso, "");
    EXPECT_EQ(r[slot::largura_com_friso], 0);
    for (const LinhaGrade& l : g.linhas)
      EXPECT_NE(l.texto_valor, std::optional<CorGrade>(kCorVermelho)) << l.rotulo << " " << l.valor << " " << l.unidade;

    // No underfill: a grooved pass spreads the bar to most of its groove's width.
    if (!e_familia_canal(tipo, FamiliaCanal::MesaLisa, d) && r[slot::largura_canal_teorico] > 0) {
      EXPECT_GE(r[slot::largura_saida], 0.8 * r[slot::largura_canal_teorico])
          << "exit width " << r[slot::largura_saida] << " in a groove " << r[slot::largura_canal_teorico] << " wide";
    }

    // The motor chart: the operating point within the motor's envelope.
    const PontoMotor m = ponto_motor(prj, p);
    EXPECT_TRUE(m.dados_suficientes);
    EXPECT_EQ(m.cor, "azul") << m.texto_rotacao << " rpm, " << m.potencia << " kW";
  }
}

void espera_motores_e_producao(const Projeto& prj) {
  // The speed mode's alarm board: speed, power and torque within each stand's motor.
  int posicao = 0;
  for (const PosicaoQuadro& q : quadro_alarmes(prj)) {
    SCOPED_TRACE("alarm board position " + std::to_string(posicao) + " stand " + q.gaiola);
    // A fixed-speed motor turns at its own speed, which the speed mode does not judge.
    const bool rotacao_fixa = motor_do_passe(prj, posicao + 2) > 0;
    EXPECT_EQ(q.rpm, rotacao_fixa ? Alarme::SemValor : Alarme::Dentro);
    ++posicao;
    EXPECT_EQ(q.kw, Alarme::Dentro);
    EXPECT_EQ(q.nm, Alarme::Dentro);
  }
  EXPECT_EQ(posicao, prj.total_passes - 1);

  // Mass flow: the tension between each pass of a continuous train and the pass before (in the
  // first stand of a later train, the last pass of the train before) within the limits. An open
  // train is not in mass flow: its stands roll at their own speeds, and only the pass that hands
  // the bar on to a continuous train must match that train's production.
  const double tensao = *numero(prj.dados_gerais[campo_geral::tensao_maxima_passes]);
  const double laco = *numero(prj.dados_gerais[campo_geral::laco_maximo_passes]);
  const TensoesPasses t = calcula_tensoes(prj);
  ASSERT_EQ(t.tensoes.size(), static_cast<std::size_t>(prj.total_passes - 1));
  for (std::size_t i = 0; i < t.tensoes.size(); ++i) {
    const int p = static_cast<int>(i) + 2;
    EXPECT_GT(prj.resultados_passe[p][slot::producao], 0) << "pass " << p;
    if (!continuo(prj, p)) continue;
    ASSERT_TRUE(t.tensoes[i]) << "pass " << p;
    EXPECT_LE(*t.tensoes[i], tensao) << "pass " << p;
    EXPECT_GE(*t.tensoes[i], -laco) << "pass " << p;
  }
}

// Open stands roll at the speeds of open stands, not slowed down to the continuous train's
// production: every pass of an open train leaves the rolls at 0,5 m/s or more.
void espera_trens_abertos_em_velocidade(const Projeto& prj) {
  for (int p = 2; p <= prj.total_passes; ++p)
    if (!continuo(prj, p)) {
      EXPECT_GE(prj.resultados_passe[p][slot::velocidade_saida], 0.5) << "pass " << p;
    }
}

// Every stand's roll diameters lie between its smallest and largest, the smallest below the largest,
// and the editor's stand page shows nothing in red.
void espera_gaiolas(Projeto& prj) {
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= trem.numero_de_gaiolas; ++s) {
      const RegistroGaiolas& g = trem.gaiolas;
      SCOPED_TRACE("stand " + g.nome_da_gaiola[s]);
      const auto maximo = numero(g.diametro_max_cilindros[s].to_text());
      const auto minimo = numero(g.diametro_min_cilindros[s].to_text());
      ASSERT_TRUE(maximo && minimo);
      EXPECT_LT(*minimo, *maximo);
      const int n = static_cast<int>(*numero(g.numero_passes[s].to_text()));
      for (int k = 0; k < n; ++k, ++linha) {
        const auto d = numero(prj.dados_equip[linha][col_equip::diametro_cilindros]);
        ASSERT_TRUE(d);
        EXPECT_GE(*d, *minimo);
        EXPECT_LE(*d, *maximo);
      }
      const Pagina pagina = abre_gaiola(prj, t, s);
      EXPECT_EQ(pagina.mensagem, "");
      for (int r = 1; r < pagina.total_linhas(); ++r)
        EXPECT_FALSE(pagina.linha(r).conflito) << pagina.linha(r).legenda << " " << pagina.linha(r).valor;
    }
  }
}

// Every train fits the grid views (all passes, motor mode), so that each shows all its passes.
void espera_trens_nas_grades(const Projeto& prj) {
  int passes = 0;
  for (int t = 1; t <= prj.total_trens; ++t) {
    const FaixaPassesTrem f = faixa_passes_trem(prj, t);
    SCOPED_TRACE("train " + std::string(prj.trens_laminador[t].nome_do_trem));
    EXPECT_GE(f.quantidade, 1);
    EXPECT_LE(f.quantidade, kMaxPassesGrade);
    passes += f.quantidade;
  }
  EXPECT_EQ(passes, prj.total_passes - 1) << "every pass in a train the grids show";
}


// ------------------------------------------------------------------------------------------------
// What a roll pass designer asks of a mill he would trust. Each criterion is one condition over
// every pass; a failure names the example, the criterion, the pass and the value.

enum class Forma { Nenhuma, Redondo, Quadrado, Chato };

struct Produto {
  Forma forma = Forma::Nenhuma;
  double medida = 0;     // diameter, side or width, mm
  double espessura = 0;  // a flat's thickness, mm
};

// The product the description opens with: "Barra redonda de 33 mm", "Vergalhão de 20 mm",
// "Quadrado de 60 mm", "Barra chata de 100 x 12 mm".
Produto produto_da_descricao(const std::string& descricao) {
  static const std::regex re("^(Barra redonda|Vergalhão|Quadrado|Barra chata) de ([0-9]+(?:,[0-9]+)?)"
                             "(?: x ([0-9]+(?:,[0-9]+)?))? mm");
  std::smatch m;
  Produto p;
  if (!std::regex_search(descricao, m, re)) return p;
  const std::string forma = m[1];
  p.forma = forma == "Quadrado" ? Forma::Quadrado : forma == "Barra chata" ? Forma::Chato : Forma::Redondo;
  p.medida = *numero(m[2]);
  if (m[3].matched) p.espessura = *numero(m[3]);
  if (p.forma == Forma::Chato && p.espessura == 0) p.forma = Forma::Nenhuma;
  return p;
}

// The shapes a mill's name says it makes.
std::vector<Forma> formas_do_nome(const std::string& nome) {
  std::vector<Forma> f;
  for (const char* w : {"Redondo", "redondo", "Vergalhão", "vergalhão"})
    if (nome.find(w) != std::string::npos) f.push_back(Forma::Redondo);
  for (const char* w : {"Quadrado", "quadrado"})
    if (nome.find(w) != std::string::npos) f.push_back(Forma::Quadrado);
  for (const char* w : {"Chato", "chato", "chata"})
    if (nome.find(w) != std::string::npos) f.push_back(Forma::Chato);
  return f;
}

bool dentro(double v, double nominal, double tolerancia) { return std::fabs(v - nominal) <= tolerancia * nominal; }

std::string rotulo(const std::string& exemplo, const char* criterio, int p) {
  return "[" + std::string(criterio) + "] " + exemplo + ", pass " + std::to_string(p - 1) + ": ";
}

// Tolerances of hot-rolled products, ± mm: rounds (EN 10060), flats' width and thickness
// (EN 10058); rebar's mass per metre, ± % (EN 10080).
double tolerancia_redondo(double d) {
  return d <= 15 ? 0.4 : d <= 25 ? 0.5 : d <= 35 ? 0.6 : d <= 50 ? 0.8 : d <= 80 ? 1.0 : d <= 100 ? 1.3 : 1.6;
}
double tolerancia_largura_chato(double b) { return b <= 40 ? 0.75 : b <= 80 ? 1.0 : b <= 100 ? 1.5 : 2.0; }
double tolerancia_espessura_chato(double t) { return t <= 20 ? 0.5 : t <= 40 ? 1.0 : 1.5; }
double tolerancia_massa_vergalhao(double d) { return d <= 8 ? 6 : 4.5; }

bool vergalhao(const Projeto& prj) { return prj.descricao_projeto.to_text().rfind("Vergalhão", 0) == 0; }

// The finishing pass gives the cold product of the description within half its standard's
// tolerance: the hot bar the calculation gives, less the example's contraction. A round within
// half the diameter tolerance each way and out of round by at most half of 75 % of the tolerance
// range; rebar within half the mass tolerance; a flat within half the width and thickness
// tolerances.
void espera_produto(const Projeto& prj, const std::string& exemplo, double contracao, const char* cilindros) {
  const Produto produto = produto_da_descricao(prj.descricao_projeto.to_text());
  ASSERT_NE(produto.forma, Forma::Nenhuma) << "[produto] " << exemplo << ": no product in \""
                                           << prj.descricao_projeto.to_text() << "\"";
  for (Forma f : formas_do_nome(prj.nome_laminador))
    EXPECT_EQ(f, produto.forma) << "[nome] " << exemplo << ": the name says another product than \""
                                << prj.descricao_projeto.to_text() << "\"";
  const int p = prj.total_passes;
  const ResultadoPasse& r = prj.resultados_passe[p];
  const double frio = 1 - contracao / 100;
  const double w = r[slot::largura_saida] * frio, h = r[slot::altura_saida] * frio;
  const std::string l = rotulo(exemplo, "produto", p) + cilindros + ": hot " + std::to_string(r[slot::largura_saida]) +
                        " x " + std::to_string(r[slot::altura_saida]) + " mm, cold ";
  const double d = produto.medida;
  switch (produto.forma) {
    case Forma::Redondo:
      if (vergalhao(prj)) {
        const double massa = r[slot::area_saida] * frio * frio / (M_PI / 4 * d * d) - 1;
        EXPECT_LE(std::fabs(100 * massa), tolerancia_massa_vergalhao(d) / 2)
            << l << w << " x " << h << " mm, " << 100 * massa << " % of mass for rebar of " << d << " mm";
      } else {
        const double t = tolerancia_redondo(d);
        EXPECT_TRUE(std::fabs(w - d) <= t / 2 && std::fabs(h - d) <= t / 2 && std::fabs(w - h) <= 0.75 * t)
            << l << w << " x " << h << " mm for a round of " << d << " ± " << t << " mm";
      }
      break;
    case Forma::Quadrado: {
      const double lado = std::sqrt(r[slot::area_saida]) * frio;
      EXPECT_TRUE(dentro(lado, d, 0.015) && std::fabs(w - h) <= 0.02 * std::max(w, h))
          << l << "side " << lado << " mm, diagonals " << w << " x " << h << " mm for a square of " << d << " mm";
      break;
    }
    case Forma::Chato:
      EXPECT_TRUE(std::fabs(w - d) <= tolerancia_largura_chato(d) / 2 &&
                  std::fabs(h - produto.espessura) <= tolerancia_espessura_chato(produto.espessura) / 2)
          << l << w << " x " << h << " mm for a flat of " << d << " x " << produto.espessura << " mm";
      break;
    case Forma::Nenhuma:
      break;
  }
}

void espera_criterios_do_projetista(const Projeto& prj, const std::string& exemplo, double contracao) {
  const int d = prj.deslocamento_idioma;
  espera_produto(prj, exemplo, contracao, "new rolls");

  // The stand of each pass and the heaviest load of each stand's motor.
  std::map<std::pair<int, int>, double> carga_gaiola;
  for (int p = 2; p <= prj.total_passes; ++p) {
    const PontoMotor m = ponto_motor(prj, p);
    auto& c = carga_gaiola[{m.trem, m.gaiola}];
    c = std::max(c, carga_motor(prj, p).carga);
  }
  int passe_corte = 0;
  for (int p = 2; p <= prj.total_passes; ++p) {
    const std::string tipo = prj.dados_equip[p][col_equip::tipo_canal].texto();
    const ResultadoPasse& r = prj.resultados_passe[p];
    const auto& equip = prj.dados_equip[p];
    auto l = [&](const char* criterio) { return rotulo(exemplo, criterio, p) + tipo + ": "; };

    // Reduction: elongation 1,08..1,55; an edging pass and the finishing pass size and may take less.
    const bool calibrador = e_tipo_canal(tipo, TipoCanal::PasseCanteador, d) || p == prj.total_passes;
    const double alongamento = r[slot::alongamento];
    EXPECT_TRUE(alongamento >= (calibrador ? 1.0 : 1.08) && alongamento <= 1.55) << l("alongamento") << alongamento;

    // Fill: in a groove the bar is at most as wide as the groove and at least 80 % of it.
    if (!e_familia_canal(tipo, FamiliaCanal::MesaLisa, d)) {
      const double enchimento = r[slot::largura_canal] > 0 ? r[slot::largura_saida] / r[slot::largura_canal] : 0;
      EXPECT_TRUE(enchimento >= 0.8 && enchimento <= 1.0)
          << l("enchimento") << r[slot::largura_saida] << " mm in a groove " << r[slot::largura_canal]
          << " mm wide (" << enchimento << ")";
    }

    // An incoming bar the spread calculation models.
    EXPECT_TRUE(r[slot::area_comum_barra] > 0 && r[slot::area_comum_canal] > 0 && r[slot::largura_comum] > 0)
        << l("area comum") << "common area " << r[slot::area_comum_barra] << " / " << r[slot::area_comum_canal]
        << " mm², common width " << r[slot::largura_comum] << " mm after "
        << prj.dados_equip[p - 1][col_equip::tipo_canal].texto();

    // A groove the drawing window dimensions.
    CondicaoCotas condicao;
    condicao.angulo_lateral = prj.dados_passe[p][col_passe::redondo::angulo_lateral].texto();
    condicao.diametro = prj.dados_passe[p][col_passe::redondo::diametro].texto();
    condicao.altura = prj.dados_passe[p][col_passe::redondo::altura].texto();
    EXPECT_TRUE(familia_cotas(tipo, d, condicao).has_value()) << l("desenho") << "no dimensioned drawing";

    // Drives: roll speed, gear ratio, motor speed and load.
    EXPECT_GE(r[slot::velocidade_saida], 0.1) << l("velocidade") << r[slot::velocidade_saida] << " m/s";
    const CargaMotor c = carga_motor(prj, p);
    // From a step-up gear of 1:0,5 to a three-stage reducer of 1:250.
    EXPECT_TRUE(c.tem_motor && c.relacao >= 0.5 && c.relacao <= 250) << l("relacao") << "1:" << c.relacao;
    EXPECT_TRUE(c.tem_motor && c.rotacao >= 0.3 * c.rotacao_base && c.rotacao <= c.rotacao_maxima)
        << l("rotacao motor") << c.rotacao << " rpm, base " << c.rotacao_base << ", maximum " << c.rotacao_maxima;
    // A continuous stand's motor turns at or a little above its base speed on new rolls, where it
    // gives its full power, with room in field weakening for the smaller rolls.
    if (continuo(prj, p) && c.tem_motor) {
      EXPECT_TRUE(c.rotacao >= 0.95 * c.rotacao_base && c.rotacao <= 1.35 * c.rotacao_base)
          << l("rotacao base") << c.rotacao << " rpm, " << c.rotacao / c.rotacao_base << " of its base speed "
          << c.rotacao_base << " (1:" << c.relacao << ")";
    }
    const PontoMotor m = ponto_motor(prj, p);
    const double maior = carga_gaiola[{m.trem, m.gaiola}];
    EXPECT_TRUE(c.carga <= 0.85 && maior >= 0.5)
        << l("carga motor") << 100 * c.carga << " % (" << c.potencia << " kW of " << c.potencia_disponivel
        << ", " << c.torque_motor << " kNm of " << c.torque_nominal << "), heaviest pass of the stand "
        << 100 * maior << " %";

    // Temperature to the last pass.
    const double temperatura = numero(equip[col_equip::temperatura_barra].texto()).value_or(0);
    EXPECT_GE(temperatura, 850) << l("temperatura") << temperatura << " °C";

    // Strands as the grid's groove choice sets them: one up to the slitting pass, two after it.
    const int veios = static_cast<int>(numero(equip[col_equip::numero_de_veios].texto()).value_or(0));
    EXPECT_EQ(veios, passe_corte > 0 && p > passe_corte ? 2 : 1) << l("veios") << veios << " strands";
    if (e_tipo_canal(tipo, TipoCanal::Slit, d)) {
      passe_corte = p;
      EXPECT_LE(prj.total_passes - p, 4) << l("corte") << "slitting " << prj.total_passes - p
                                         << " passes before the finishing end";
    }

    // A twisting groove only where the next stand does not already turn the bar by its position.
    if (e_tipo_canal(tipo, {TipoCanal::DiamanteTorce, TipoCanal::RedondoTorce}, d)) {
      EXPECT_TRUE(p < prj.total_passes && prj.dados_equip[p + 1][col_equip::posicao_cilindros].texto() ==
                                               equip[col_equip::posicao_cilindros].texto())
          << l("torce") << "the next stand alternates already";
    }
  }

  // Raw material: weight = section × length × 7 850 kg/m³, a corner radius a billet or bloom has,
  // a steel of the program's list.
  const auto& g = prj.dados_gerais;
  const double area = prj.resultados_passe[1][slot::area_saida];
  const double comprimento = numero(g[campo_geral::comprimento_materia_prima]).value_or(0);
  const double peso = numero(g[campo_geral::peso_inicial]).value_or(0);
  const double esperado = area * 1e-6 * comprimento * 7850;
  EXPECT_TRUE(dentro(peso, esperado, 0.02)) << "[peso] " << exemplo << ": " << peso << " kg for " << area
                                            << " mm² × " << comprimento << " m (" << esperado << " kg)";
  // A billet's corners are rounded by 3..12 % of its side; a bloom's narrow sides are arcs that
  // bulge by at most 3 % of its width.
  const double raio = numero(g[campo_geral::raio_canto_materia_prima]).value_or(0);
  const double lado = numero(g[campo_geral::dimensao_materia_prima]).value_or(0);
  const std::string secao = prj.dados_equip[1][col_equip::tipo_canal].texto();
  if (secao == "Quadrado") {
    EXPECT_TRUE(raio >= 0.03 * lado && raio <= 0.12 * lado)
        << "[raio] " << exemplo << ": corner radius " << raio << " mm on a side of " << lado << " mm";
  } else if (secao != "Redondo") {
    const double altura = numero(g[campo_geral::altura_materia_prima]).value_or(0);
    const double flecha = raio > 0 ? raio - std::sqrt(std::max(0.0, raio * raio - altura * altura / 4)) : 0;
    EXPECT_LE(flecha, 0.03 * lado) << "[raio] " << exemplo << ": narrow sides of radius " << raio
                                   << " mm bulge " << flecha << " mm on a width of " << lado << " mm";
  }
  bool na_lista = false;
  for (const AcoLista& a : lista_acos_simulador(prj)) na_lista |= a.nome == prj.aco_laminado_projeto.to_text();
  EXPECT_TRUE(na_lista) << "[aco] " << exemplo << ": steel \"" << prj.aco_laminado_projeto.to_text()
                        << "\" is not in the program's list";
}

// ------------------------------------------------------------------------------------------------
// The data a designer types and the layout the stands give, judged over every pass.

double valor(const Celula& c) { return numero(c.texto()).value_or(0); }

// Roll position of the stand of pass p: 1 horizontal, 2 vertical.
int posicao(const Projeto& prj, int p) {
  return static_cast<int>(valor(prj.dados_equip[p][col_equip::posicao_cilindros]));
}

bool uma_gaiola_de_um_passe(const Projeto& prj, int p) {
  const PontoMotor m = ponto_motor(prj, p);
  return numero(prj.trens_laminador[m.trem].gaiolas.numero_passes[m.gaiola].to_text()).value_or(0) == 1;
}

// The time from pass p to the next as the calculation takes it: the time typed, or, where it is 0,
// the distance over the exit speed (in a one-pass stand the stand's distance to the next stand; in
// an open train a one-pass stand always goes by its distance).
double tempo_ate_seguinte(const Projeto& prj, int p) {
  const auto& e = prj.dados_equip[p];
  const PontoMotor m = ponto_motor(prj, p);
  const auto& g = prj.trens_laminador[m.trem].gaiolas;
  const double v = prj.resultados_passe[p][slot::velocidade_saida];
  const auto distancia_gaiola = numero(g.distancia_gaiola_seguinte[m.gaiola].to_text());
  const bool um_passe = uma_gaiola_de_um_passe(prj, p);
  const double tempo = valor(e[col_equip::tempo_passe_seguinte]);
  if (!continuo(prj, p) && um_passe && distancia_gaiola) return v > 0 ? *distancia_gaiola / v : 0;
  if (tempo > 0) return tempo;
  const double d = um_passe && distancia_gaiola ? *distancia_gaiola : valor(e[col_equip::distancia_ate_passe_seguinte]);
  return v > 0 ? d / v : 0;
}

// Bite: the contact angle in percent of the grip angle (arctan of the friction coefficient).
double mordida(const ResultadoPasse& r) {
  const double mu = r[slot::coeficiente_atrito], alfa = r[slot::angulo_contato];
  return mu > 0 ? 100 * alfa / std::atan(mu) : 0;
}

// The gap set on the stand: the gap less the mill spring.
double luz_de_ajuste(const Projeto& prj, int p) {
  return valor(prj.dados_passe[p][col_passe::luz]) - valor(prj.dados_equip[p][col_equip::cedagem]);
}

// The spring a stand of this roll diameter has: tenths of a millimetre for small stands.
double cedagem_maxima(double diametro) { return diametro < 400 ? 0.5 : diametro < 600 ? 1.0 : 1.5; }

// How the calculation hands the bar of pass p - 1 on to pass p: turned by 90°, as it leaves, or
// (a bar that leaves its groove on its corner but is taken on its side) turned by 45°; or either
// of the first two, for a bar as wide as it is high that the calculation takes as it leaves.
enum class Entrada { Igual, Girada, Diagonal, Qualquer };
Entrada entrada_no_passe(const Projeto& prj, int p) {
  const ResultadoPasse& a = prj.resultados_passe[p - 1];
  const double w = a[slot::largura_saida], h = a[slot::altura_saida];
  const double b0 = a[slot::largura_entrada_seguinte], h0 = a[slot::altura_entrada_seguinte];
  auto perto = [](double x, double y) { return std::fabs(x - y) <= 0.03 * std::max(x, y); };
  const bool igual = perto(b0, w) && perto(h0, h), girada = perto(b0, h) && perto(h0, w);
  if (igual && girada) return Entrada::Qualquer;
  if (igual) return Entrada::Igual;
  if (girada) return Entrada::Girada;
  if (perto(b0, h0) && b0 < 0.85 * std::min(w, h)) return Entrada::Diagonal;
  return Entrada::Qualquer;
}

// How the stands turn the bar from pass p - 1 to pass p: a stand of the other position turns it by
// 90° against its rolls, and so does a twisting groove of the pass before. After the slitting
// pass, where every stand is horizontal, twist guides turn each oval into its round. Passes of an
// open train are turned by hand or by their guides as they need, and are not judged.
std::optional<bool> gaiolas_giram(const Projeto& prj, int p) {
  if (!continuo(prj, p)) return std::nullopt;
  const int d = prj.deslocamento_idioma;
  const std::string antes = prj.dados_equip[p - 1][col_equip::tipo_canal].texto();
  const bool torce = e_tipo_canal(antes, {TipoCanal::DiamanteTorce, TipoCanal::RedondoTorce}, d);
  const bool guia_de_torcao = valor(prj.dados_equip[p][col_equip::numero_de_veios]) == 2 &&
                              e_familia_canal(antes, FamiliaCanal::Oval, d) &&
                              e_familia_canal(prj.dados_equip[p][col_equip::tipo_canal].texto(), FamiliaCanal::Redondo, d) &&
                              posicao(prj, p) == 1 && posicao(prj, p - 1) == 1;
  return (posicao(prj, p) != posicao(prj, p - 1)) != (torce || guia_de_torcao);
}

// The speed window's production with the gap between billets, t/h.
double producao_da_janela(const Projeto& prj) { return numero(valores_abertura(prj).producao_com_gap).value_or(0); }

// The largest mill a project holds: its 49 passes take the bar down by 1,13 each on the average,
// lighter than a designer lays out a mill, so its ovals are rounder and its finishing round lighter
// than the oval and round shapes below ask. It shows the program's limit honestly, and its note says
// so; its data and its layout are judged as every other mill's.
bool laminador_maximo(const Projeto& prj) { return prj.total_passes == kMaxPasses; }

double ciclo_por_tarugo(const Projeto& prj);

// Throughput: every open stand rolls a billet in the time the mill takes for one (the finishing
// pass's time for a billet's bar and the gap between billets), so that the mill makes the speed
// window's production with the gap between billets.
void espera_trens_abertos_no_ciclo(const Projeto& prj, const std::string& exemplo, const char* cilindros) {
  const int ultimo = prj.total_passes;
  const double producao = producao_da_janela(prj);
  EXPECT_GT(producao, 0) << "[producao] " << exemplo;
  const double ciclo = ciclo_por_tarugo(prj);
  std::map<std::pair<int, int>, double> ocupacao;  // s per billet, open stands
  for (int p = 2; p <= ultimo; ++p) {
    if (continuo(prj, p)) continue;
    const PontoMotor m = ponto_motor(prj, p);
    double& t = ocupacao[{m.trem, m.gaiola}];
    t += prj.resultados_passe[p][slot::tempo_laminacao];
    if (p < ultimo && ponto_motor(prj, p + 1).gaiola == m.gaiola && ponto_motor(prj, p + 1).trem == m.trem)
      t += tempo_ate_seguinte(prj, p);
  }
  for (const auto& [gaiola, t] : ocupacao) {
    EXPECT_LE(t, ciclo) << "[producao] " << exemplo << ", " << cilindros << ": stand "
                        << prj.trens_laminador[gaiola.first].gaiolas.nome_da_gaiola[gaiola.second] << " takes " << t
                        << " s a billet, the mill " << ciclo << " s, for a production of " << producao << " t/h";
  }
}


void espera_dados_e_disposicao(const Projeto& prj, const std::string& exemplo, const std::string& nota) {
  const int d = prj.deslocamento_idioma;
  const int ultimo = prj.total_passes;
  const bool formas = !laminador_maximo(prj);
  if (!formas) {
    EXPECT_NE(nota.find("o maior que um projeto comporta"), std::string::npos) << "[nota] " << exemplo;
  }
  int ultimo_canteador = 0;
  for (int p = 2; p <= ultimo; ++p) {
    const std::string tipo = prj.dados_equip[p][col_equip::tipo_canal].texto();
    const ResultadoPasse& r = prj.resultados_passe[p];
    const ResultadoPasse& a = prj.resultados_passe[p - 1];
    const auto& e = prj.dados_equip[p];
    auto l = [&](const char* criterio) { return rotulo(exemplo, criterio, p) + tipo + ": "; };

    // Continuous trains: the distance to the next stand typed, the time left for the calculation.
    if (continuo(prj, p)) {
      EXPECT_TRUE(valor(e[col_equip::tempo_passe_seguinte]) == 0 && valor(e[col_equip::distancia_ate_passe_seguinte]) > 0)
          << l("tempo") << "time " << e[col_equip::tempo_passe_seguinte].texto() << " s, distance "
          << e[col_equip::distancia_ate_passe_seguinte].texto() << " m";
    }
    // No-load losses a few percent of the motor's rating.
    const PontoMotor m = ponto_motor(prj, p);
    EXPECT_TRUE(m.potencia_nominal > 0 && r[slot::potencia_vazio] <= 0.05 * m.potencia_nominal)
        << l("vazio") << r[slot::potencia_vazio] << " kW at no load on a motor of " << m.potencia_nominal << " kW";
    // Mill spring as the stand's size gives it, and the rolls set apart.
    const double diametro = valor(e[col_equip::diametro_cilindros]);
    const double cedagem = valor(e[col_equip::cedagem]);
    EXPECT_TRUE(cedagem > 0 && cedagem <= cedagem_maxima(diametro))
        << l("cedagem") << cedagem << " mm on rolls of " << diametro << " mm";
    EXPECT_GE(luz_de_ajuste(prj, p), 0.1) << l("luz de ajuste") << "gap " << prj.dados_passe[p][col_passe::luz].texto()
                                          << " mm, spring " << cedagem << " mm";
    // Bite within 90 % of the grip angle.
    EXPECT_LE(mordida(r), 90) << l("mordida") << mordida(r) << " % of the grip angle";

    // Orientation: the bar reaches the pass as the stands and twisting grooves give it.
    if (const std::optional<bool> giram = gaiolas_giram(prj, p); giram && p > 2) {
      const Entrada entrada = entrada_no_passe(prj, p);
      const std::string de = prj.dados_equip[p - 1][col_equip::tipo_canal].texto();
      const char* pos[] = {"?", "H", "V"};
      const std::string gaiolas = std::string(pos[std::clamp(posicao(prj, p - 1), 0, 2)]) + " -> " +
                                  pos[std::clamp(posicao(prj, p), 0, 2)];
      EXPECT_NE(entrada, Entrada::Diagonal)
          << l("orientacao") << "the bar leaves " << de << " on its corner and is taken on its side";
      if (entrada == Entrada::Igual || entrada == Entrada::Girada) {
        EXPECT_EQ(*giram, entrada == Entrada::Girada)
            << l("orientacao") << "the calculation takes the bar of " << de
            << (entrada == Entrada::Girada ? " turned by 90°" : " as it leaves") << ", stands " << gaiolas;
      }
    }
    if (continuo(prj, p)) {
      if (e_familia_canal(tipo, FamiliaCanal::MesaLisa, d)) {
        EXPECT_EQ(posicao(prj, p), 1) << l("orientacao") << "a flat pass in a vertical stand";
      }
      if (e_tipo_canal(tipo, TipoCanal::PasseCanteador, d)) {
        EXPECT_EQ(posicao(prj, p), 2) << l("orientacao") << "an edger in a horizontal stand";
      }
    }

    // The bar entering a box pass stands no higher than 1,5 times its width.
    const double b0 = a[slot::largura_entrada_seguinte], h0 = a[slot::altura_entrada_seguinte];
    if (e_tipo_canal(tipo, {TipoCanal::CaixaH, TipoCanal::CaixaHV}, d)) {
      EXPECT_LE(h0, 1.5 * b0) << l("caixa") << "bar " << b0 << " wide and " << h0 << " high";
    }
    // A flat pass takes at most 40 % of the bar's height.
    if (e_familia_canal(tipo, FamiliaCanal::MesaLisa, d)) {
      EXPECT_LE(h0 - r[slot::altura_saida], 0.4 * h0) << l("mesa lisa") << h0 << " mm rolled to " << r[slot::altura_saida];
    }
    // Diamond grooves of 100..120°.
    if (e_familia_canal(tipo, FamiliaCanal::Diamante, d)) {
      const double angulo = 2 * std::atan2(valor(prj.dados_passe[p][col_passe::diamante::diagonal_maior]),
                                           valor(prj.dados_passe[p][col_passe::diamante::diagonal_menor])) *
                            180 / M_PI;
      EXPECT_TRUE(angulo >= 100 && angulo <= 120) << l("diamante") << angulo << "°";
    }
    // An oval leading a round: 1,3..1,6 times the round's diameter wide, at most 2,2 times its height.
    if (formas && p < ultimo && e_familia_canal(tipo, FamiliaCanal::Oval, d) &&
        e_familia_canal(prj.dados_equip[p + 1][col_equip::tipo_canal].texto(), FamiliaCanal::Redondo, d)) {
      const double diametro_redondo = valor(prj.dados_passe[p + 1][col_passe::redondo::diametro]);
      const double w = r[slot::largura_saida], h = r[slot::altura_saida];
      EXPECT_TRUE(w >= 1.3 * diametro_redondo && w <= 1.6 * diametro_redondo && w <= 2.2 * h)
          << l("oval") << w << " x " << h << " mm before a round of " << diametro_redondo << " mm";
    }
    // Edging: no flat wider than 3:1, no more than 15 % off its width.
    if (e_tipo_canal(tipo, TipoCanal::PasseCanteador, d)) {
      ultimo_canteador = p;
      const double largura = std::max(b0, h0), espessura = std::min(b0, h0);
      EXPECT_LE(largura, 3 * espessura) << l("canteador") << "edging a flat " << largura << " x " << espessura << " mm";
      EXPECT_LE(h0 - r[slot::altura_saida], 0.15 * h0) << l("canteador") << h0 << " mm edged to " << r[slot::altura_saida];
    }
  }

  // The finishing round: elongation 1,10..1,25.
  const std::string acabador = prj.dados_equip[ultimo][col_equip::tipo_canal].texto();
  if (formas && e_familia_canal(acabador, FamiliaCanal::Redondo, d)) {
    const double alongamento = prj.resultados_passe[ultimo][slot::alongamento];
    EXPECT_TRUE(alongamento >= 1.10 && alongamento <= 1.25) << rotulo(exemplo, "redondo final", ultimo) << alongamento;
  }
  // A flat's width set by an edger in the last two passes; at most 3 % of free spread after it.
  if (produto_da_descricao(prj.descricao_projeto.to_text()).forma == Forma::Chato) {
    EXPECT_GE(ultimo_canteador, ultimo - 1) << "[chato] " << exemplo << ": the last edger is pass "
                                            << ultimo_canteador - 1 << " of " << ultimo - 1;
    if (ultimo_canteador > 0) {
      const double largura = prj.resultados_passe[ultimo][slot::largura_saida];
      const double canteada = prj.resultados_passe[ultimo_canteador][slot::altura_saida];
      EXPECT_LE(std::fabs(largura - canteada), 0.03 * largura)
          << "[chato] " << exemplo << ": edged to " << canteada << " mm, finished " << largura << " mm wide";
    }
  }

  espera_trens_abertos_no_ciclo(prj, exemplo, "new rolls");
}

// ------------------------------------------------------------------------------------------------
// Stands, drives and the slitting section as a mill builds them, judged over every example.

// The production with the gap between billets from figures the strands do not change: the mass
// flow of the last single bar and the time one strand takes through the finishing pass.
// One strand's rolling time through the finishing pass, s, and the mass flow it is counted with.
struct TempoPorVeio {
  double tempo = 0, producao = 0;
};
TempoPorVeio tempo_por_veio(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const int ultimo = prj.total_passes;
  int corte = 0;
  for (int p = 2; p <= ultimo; ++p)
    if (e_tipo_canal(prj.dados_equip[p][col_equip::tipo_canal].texto(), TipoCanal::Slit, d)) corte = p;
  const int barra = corte > 0 ? corte - 1 : ultimo;
  const ResultadoPasse& b = prj.resultados_passe[barra];
  const ResultadoPasse& f = prj.resultados_passe[ultimo];
  const double veios = valor(prj.dados_equip[ultimo][col_equip::numero_de_veios]);
  if (veios <= 0 || f[slot::area_saida] <= 0 || f[slot::velocidade_saida] <= 0) return {};
  const double comprimento = b[slot::comprimento_barra] * b[slot::area_saida] / (veios * f[slot::area_saida]);
  return {comprimento / f[slot::velocidade_saida], b[slot::producao]};
}

double producao_por_veio(const Projeto& prj) {
  const TempoPorVeio v = tempo_por_veio(prj);
  const double gap = valor(prj.dados_gerais[campo_geral::gap_entre_tarugos]);
  return v.tempo > 0 ? v.producao * v.tempo / (v.tempo + gap) : 0;
}

// The time the mill takes for a billet: one strand's time through the finishing pass and the gap
// between billets.
double ciclo_por_tarugo(const Projeto& prj) {
  const TempoPorVeio v = tempo_por_veio(prj);
  return v.tempo > 0 ? v.tempo + valor(prj.dados_gerais[campo_geral::gap_entre_tarugos]) : 0;
}

// Motor ratings of the IEC series, kW.
bool potencia_iec(double kw) {
  static const double serie[] = {30,   37,   45,   55,   75,   90,   110,  132,  160,  200,  250,  315,  355,  400,
                                 450,  500,  560,  630,  710,  800,  900,  1000, 1120, 1250, 1400, 1600, 1800, 2000,
                                 2240, 2500, 2800, 3150, 3550, 4000, 4500, 5000, 5600, 6300, 7100, 8000};
  for (double v : serie)
    if (std::fabs(kw - v) < 0.01) return true;
  return false;
}

// Gear ratios of the R20 series of preferred numbers.
bool relacao_r20(double i) {
  static const double base[] = {1.0, 1.12, 1.25, 1.4, 1.6, 1.8, 2.0, 2.24, 2.5, 2.8,
                                3.15, 3.55, 4.0, 4.5, 5.0, 5.6, 6.3, 7.1, 8.0, 9.0};
  for (double decada : {0.1, 1.0, 10.0, 100.0})
    for (double v : base)
      if (std::fabs(i - v * decada) < 0.005 * decada) return true;
  return false;
}

// A time as the notes write it: "12 s", "6,5 s".
std::string texto_segundos(double t) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", std::round(t * 10) / 10);
  std::string r = b;
  for (char& c : r)
    if (c == '.') c = ',';
  return r + " s";
}

struct GaiolaJulgada {
  int trem, gaiola, primeiro, passes;
  std::string nome, tipo_gaiola, tipo_motor;
  double diametro_max, diametro_min, potencia, base, maior_carga = 0;
};

std::vector<GaiolaJulgada> gaiolas_do_laminador(const Projeto& prj) {
  std::vector<GaiolaJulgada> v;
  int linha = 2;
  for (int t = 1; t <= prj.total_trens; ++t) {
    const RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
    for (int s = 1; s <= prj.trens_laminador[t].numero_de_gaiolas; ++s) {
      GaiolaJulgada j{t, s, linha, static_cast<int>(numero(g.numero_passes[s].to_text()).value_or(0)),
                      g.nome_da_gaiola[s], g.tipo_da_gaiola[s], "",
                      numero(g.diametro_max_cilindros[s].to_text()).value_or(0),
                      numero(g.diametro_min_cilindros[s].to_text()).value_or(0), 0, 0};
      const PontoMotor m = ponto_motor(prj, linha);
      if (m.motor > 0) j.tipo_motor = prj.motores_laminador[m.motor].tipo_do_motor;
      j.potencia = m.potencia_nominal;
      j.base = m.rotacao_base;
      for (int k = 0; k < j.passes; ++k) j.maior_carga = std::max(j.maior_carga, carga_motor(prj, linha + k).carga);
      v.push_back(j);
      linha += j.passes;
    }
  }
  return v;
}

void espera_gaiolas_e_acionamentos(const Projeto& prj, const std::string& exemplo, const std::string& nota) {
  const std::vector<GaiolaJulgada> gaiolas = gaiolas_do_laminador(prj);
  const double producao = producao_por_veio(prj);
  const double tensao = valor(prj.dados_gerais[campo_geral::tensao_maxima_passes]);
  for (std::size_t i = 0; i < gaiolas.size(); ++i) {
    const GaiolaJulgada& g = gaiolas[i];
    const std::string l = "[" + exemplo + ", stand " + g.nome + "] ";
    const bool fixa = g.tipo_motor == "CA sem inversor";
    // A stand that rolls several passes is a three-high stand in a three-high train, or a
    // reversing two-high stand on a variable-speed drive.
    if (g.passes > 1) {
      const bool trio = g.tipo_gaiola == "trio biapoiado" && prj.trens_laminador[g.trem].tipo_do_trem == "Aberto Trio";
      const bool reversivel = g.tipo_gaiola == "duo reversível" && !fixa;
      EXPECT_TRUE(trio || reversivel) << l << "[passes] " << g.passes << " passes in a " << g.tipo_gaiola << " on "
                                      << g.tipo_motor << " in a " << prj.trens_laminador[g.trem].tipo_do_trem;
    }
    // Motors as bought: a rating of the IEC series, a base speed of 500 rpm or more; a stand with a
    // motor no other stand of its train has could not take its neighbour's at 50..85 % load.
    EXPECT_TRUE(potencia_iec(g.potencia)) << l << "[motor] " << g.potencia << " kW";
    EXPECT_GE(g.base, 500) << l << "[motor] base speed " << g.base << " rpm";
    const auto mesmo_motor = [&](const GaiolaJulgada& o) {
      return o.trem == g.trem && o.potencia == g.potencia && o.base == g.base && o.tipo_motor == g.tipo_motor;
    };
    const bool unico = std::count_if(gaiolas.begin(), gaiolas.end(), mesmo_motor) == 1;
    for (std::size_t j : {i - 1, i + 1}) {
      if (!unico || j >= gaiolas.size()) continue;
      const GaiolaJulgada& n = gaiolas[j];
      if (n.trem != g.trem || n.base != g.base || n.tipo_motor != g.tipo_motor) continue;
      const double carga = g.maior_carga * g.potencia / n.potencia;
      EXPECT_FALSE(carga >= 0.5 && carga <= 0.85)
          << l << "[motor] a motor of its own (" << g.potencia << " kW) where " << n.nome << "'s " << n.potencia
          << " kW would carry it at " << 100 * carga << " %";
    }
    for (int k = 0; k < g.passes; ++k) {
      const int p = g.primeiro + k;
      const CargaMotor c = carga_motor(prj, p);
      EXPECT_TRUE(relacao_r20(c.relacao)) << l << "[relacao] pass " << p - 1 << ": 1:" << c.relacao;
      // On its smallest rolls a variable-speed stand turns faster for the same speed of the bar.
      const double diametro = valor(prj.dados_equip[p][col_equip::diametro_cilindros]);
      if (!fixa && g.diametro_min > 0) {
        EXPECT_LE(c.rotacao * diametro / g.diametro_min, c.rotacao_maxima)
            << l << "[diametro minimo] pass " << p - 1 << ": " << c.rotacao << " rpm on rolls of " << diametro
            << " mm, maximum " << c.rotacao_maxima;
      }
    }
    // An open stand carries the production on its smallest rolls: a fixed-speed stand rolls slower.
    if (!continuo(prj, g.primeiro) && g.diametro_min > 0) {
      double t = 0;
      for (int k = 0; k < g.passes; ++k) {
        const int p = g.primeiro + k;
        const double diametro = valor(prj.dados_equip[p][col_equip::diametro_cilindros]);
        t += prj.resultados_passe[p][slot::tempo_laminacao] * (fixa ? diametro / g.diametro_min : 1);
        if (k + 1 < g.passes) t += tempo_ate_seguinte(prj, p);
      }
      EXPECT_LE(t, ciclo_por_tarugo(prj)) << l << "[diametro minimo] " << t << " s a billet on the smallest rolls, the mill "
                                          << ciclo_por_tarugo(prj) << " s, for " << producao << " t/h";
    }
    // A bar that leaves an open stand longer than the way to the next stand and faster or slower
    // than that stand takes it goes across to another line: the transfer time is typed and the
    // note says it.
    const int ultimo = g.primeiro + g.passes - 1;
    if (!continuo(prj, g.primeiro) && ultimo < prj.total_passes) {
      const ResultadoPasse& r = prj.resultados_passe[ultimo];
      const ResultadoPasse& s = prj.resultados_passe[ultimo + 1];
      const double distancia =
          numero(prj.trens_laminador[g.trem].gaiolas.distancia_gaiola_seguinte[g.gaiola].to_text()).value_or(0);
      const double entrada = s[slot::alongamento] > 0 ? s[slot::velocidade_saida] / s[slot::alongamento] : 0;
      const bool outra_linha = r[slot::comprimento_barra] > distancia &&
                               std::fabs(entrada - r[slot::velocidade_saida]) > tensao / 100 * r[slot::velocidade_saida];
      if (outra_linha) {
        const double tempo = valor(prj.dados_equip[ultimo][col_equip::tempo_passe_seguinte]);
        EXPECT_GT(tempo, 0) << l << "[linha] the bar goes across to the next stand's line with no time typed";
        EXPECT_TRUE(nota.find("linha") != std::string::npos && nota.find(texto_segundos(tempo)) != std::string::npos)
            << l << "[linha] the note does not say that the bar goes across to another line in "
            << texto_segundos(tempo);
      }
    }
  }
  // The note's production is the mill's, counted per strand.
  static const std::regex re("([0-9]+(?:,[0-9]+)?) t/h");
  for (auto i = std::sregex_iterator(nota.begin(), nota.end(), re); i != std::sregex_iterator(); ++i) {
    const double dito = *numero((*i)[1]);
    EXPECT_LE(std::fabs(dito - producao), 0.5)
        << "[nota] " << exemplo << ": the note says " << dito << " t/h, the mill " << producao << " t/h";
  }
}

// A slitting section as a mill builds it: a dog-bone whose groove sets the bar's width and whose
// bulbs are at least as tall as the lobes they feed, a slitting groove no wider than that bar plus
// a small clearance, a web 1..2 mm thick and a few millimetres long, and a product a mill slits.
void espera_corte(const Projeto& prj, const std::string& exemplo, const std::string& nota) {
  const int d = prj.deslocamento_idioma;
  for (int p = 3; p <= prj.total_passes; ++p) {
    if (!e_tipo_canal(prj.dados_equip[p][col_equip::tipo_canal].texto(), TipoCanal::Slit, d)) continue;
    const std::string l = rotulo(exemplo, "corte", p);
    const ResultadoPasse& osso = prj.resultados_passe[p - 1];
    const ResultadoPasse& corte = prj.resultados_passe[p];
    const auto& c = prj.dados_passe[p];
    ASSERT_TRUE(e_tipo_canal(prj.dados_equip[p - 1][col_equip::tipo_canal].texto(), TipoCanal::Dogbone, d))
        << l << "the slitting pass takes a " << prj.dados_equip[p - 1][col_equip::tipo_canal].texto();
    EXPECT_GE(osso[slot::altura_saida], corte[slot::altura_saida])
        << l << "bulbs " << osso[slot::altura_saida] << " mm high feed lobes " << corte[slot::altura_saida] << " mm high";
    EXPECT_GE(osso[slot::largura_saida], 0.95 * osso[slot::largura_canal])
        << l << "a dog-bone " << osso[slot::largura_saida] << " mm wide in a groove " << osso[slot::largura_canal];
    EXPECT_LE(corte[slot::largura_canal], osso[slot::largura_saida] + 2)
        << l << "a groove " << corte[slot::largura_canal] << " mm wide for a bar " << osso[slot::largura_saida];
    const double alma = valor(c[col_passe::slit::altura_centro]) + valor(c[col_passe::luz]) -
                        valor(c[col_passe::luz_de_projeto]);
    EXPECT_TRUE(alma >= 1 && alma <= 2) << l << "web " << alma << " mm thick";
    EXPECT_LE(valor(c[col_passe::slit::largura_centro]), 5) << l << "web " << c[col_passe::slit::largura_centro].texto()
                                                           << " mm long";
    const double diametro = produto_da_descricao(prj.descricao_projeto.to_text()).medida;
    EXPECT_TRUE(diametro >= 10 && diametro <= 16) << l << "slitting for a bar of " << diametro << " mm";
    EXPECT_EQ(valor(prj.dados_equip[prj.total_passes][col_equip::numero_de_veios]), 2) << l << "strands";
    EXPECT_NE(nota.find("nervuras"), std::string::npos) << l << "the note does not say what the program models";
  }
}

// The pass table with what a designer checks besides sizes, reduction, fill, temperature, speeds
// and motor load: stand position, time to the next pass as the calculation takes it, no-load
// power against the motor's rating, gap setting, bite and the entering bar's width over height.
std::string tabela_disposicao(const Projeto& prj) {
  std::string t;
  char b[512];
  std::snprintf(b, sizeof b,
                "%-4s %-5s %-15s %-3s %-24s %15s %5s %6s %5s %5s %6s %6s %5s %5s %5s %5s %5s %6s %5s %6s %6s %6s %6s\n",
                "Pass", "Stand", "Type", "Pos", "Groove", "Exit W x H mm", "Red%", "Elong", "Fill", "T °C", "v m/s", "rpm", "Motor",
                "Base", "i", "kW", "Load", "t s", "P0 kW", "Pn kW", "Set mm", "Bite%", "In W/H");
  t += b;
  for (int p = 2; p <= prj.total_passes; ++p) {
    const auto& r = prj.resultados_passe[p];
    const auto& a = prj.resultados_passe[p - 1];
    const auto& e = prj.dados_equip[p];
    const PontoMotor m = ponto_motor(prj, p);
    const CargaMotor c = carga_motor(prj, p);
    const std::string gaiola = prj.trens_laminador[m.trem].gaiolas.nome_da_gaiola[m.gaiola];
    const double enchimento = r[slot::largura_canal] > 0 ? r[slot::largura_saida] / r[slot::largura_canal] : 0;
    const double entrada = a[slot::altura_entrada_seguinte] > 0
                               ? a[slot::largura_entrada_seguinte] / a[slot::altura_entrada_seguinte]
                               : 0;
    std::snprintf(b, sizeof b,
                  "%-4d %-5s %-15s %-3s %-24s %7.2f x %6.2f %5.1f %6.3f %5.2f %5.0f %6.2f %6.1f %5.0f %5.0f %5.1f %5.0f %4.0f%% "
                  "%6.2f %5.1f %6.0f %6.2f %6.1f %6.2f\n",
                  p - 1, gaiola.c_str(), prj.trens_laminador[m.trem].gaiolas.tipo_da_gaiola[m.gaiola].c_str(),
                  posicao(prj, p) == 2 ? "V" : "H", e[col_equip::tipo_canal].texto().c_str(),
                  r[slot::largura_saida], r[slot::altura_saida], r[slot::reducao_area], r[slot::alongamento],
                  enchimento, valor(e[col_equip::temperatura_barra]), r[slot::velocidade_saida],
                  r[slot::rotacao_cilindro], c.rotacao, c.rotacao_base, c.relacao, r[slot::potencia_total], 100 * c.carga,
                  tempo_ate_seguinte(prj, p), r[slot::potencia_vazio], m.potencia_nominal, luz_de_ajuste(prj, p),
                  mordida(r), entrada);
    t += b;
  }
  return t;
}

// ------------------------------------------------------------------------------------------------
// The mill over its roll range and with a colder bar, its roll materials, motors and stand data.

// The example opened from a copy of its file named `copia`, changed by `muda` as a user would in
// the data editor (saved and loaded again, which applies the roll-diameter basis), then
// calculated.
std::unique_ptr<Projeto> abre_copia_alterada(const std::string& arquivo, const PastaTemporaria& pasta,
                                             const std::string& copia, const std::function<void(Projeto&)>& muda) {
  const std::string caminho = pasta.arquivo(copia);
  fs::copy_file(arquivo, caminho, fs::copy_options::overwrite_existing);
  auto prj = std::make_unique<Projeto>();
  EtapasAbrir etapas;
  etapas.calcula_laminador = [](Projeto& p) { calcula_laminador(p); };
  EXPECT_EQ(abre_arquivo_projeto(*prj, caminho, etapas).resultado, ResultadoAbertura::Aberto);
  muda(*prj);
  return prj;
}

// The example on its smallest rolls: the diameter basis at the minimum and the gaps the note
// names for worn rolls.
std::unique_ptr<Projeto> nos_cilindros_minimos(const std::string& arquivo, const PastaTemporaria& pasta,
                                               const ExemploPrograma& e) {
  return abre_copia_alterada(arquivo, pasta, "minimos.tov", [&](Projeto& prj) {
    prj.dados_gerais[campo_geral::base_diametro_cilindros] = "2";
    grava_projeto(prj);
    carrega_projeto(prj);
    for (const LuzCilindrosMinimos& l : e.luzes_cilindros_minimos) prj.dados_passe[l.passe + 1][col_passe::luz] = l.luz;
    calcula_laminador(prj);
  });
}

// The example with the bar 50 °C colder from the furnace on.
std::unique_ptr<Projeto> com_barra_mais_fria(const std::string& arquivo, const PastaTemporaria& pasta) {
  return abre_copia_alterada(arquivo, pasta, "fria.tov", [](Projeto& prj) {
    Celula& t = prj.dados_gerais[campo_geral::temperatura_inicial_projeto];
    t = texto_numero(valor(t) - 50, prj.deslocamento_idioma);
    calcula_laminador(prj);
  });
}

// A number as the notes write it: decimal comma, no trailing zeros.
std::string texto_nota(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", std::round(v * 100) / 100);
  std::string r = b;
  for (char& c : r)
    if (c == '.') c = ',';
  return r;
}

// On the smallest rolls, with the gap changes the note names, the mill still rolls the product
// to size, no bar overfills its groove, and every bite takes at most 85 % of the grip angle. On
// new rolls too, every bite is within 85 %. The contraction the hot sizes rest on is the usual
// one, and the note says it.
void espera_faixa_dos_cilindros(const Projeto& novos, const Projeto& minimos, const ExemploPrograma& e) {
  const std::string exemplo = e.arquivo;
  const std::string nota = e.nota;
  // Steel contracts by about 1,2 % from 900 °C and 1,35 % from 1 050 °C.
  const double acabamento = valor(novos.dados_equip[novos.total_passes][col_equip::temperatura_barra]);
  const double usual = 1.2 + 0.15 * std::clamp((acabamento - 900) / 150, 0.0, 1.0);
  EXPECT_LE(std::fabs(e.contracao - usual), 0.05)
      << "[contracao] " << exemplo << ": " << e.contracao << " % from " << acabamento << " °C (" << usual << " %)";
  EXPECT_NE(nota.find("contração de " + texto_nota(e.contracao) + " %"), std::string::npos)
      << "[contracao] " << exemplo << ": the note does not say the contraction of " << e.contracao << " %";
  for (const LuzCilindrosMinimos& l : e.luzes_cilindros_minimos) {
    const std::string dito = "passe " + std::to_string(l.passe) + " ";
    const std::string antes = novos.dados_passe[l.passe + 1][col_passe::luz].texto();
    const std::size_t i = nota.find(dito);
    const std::size_t j = i == std::string::npos ? i : nota.find(" " + antes + " a " + std::string(l.luz) + " mm", i);
    EXPECT_TRUE(j != std::string::npos && j < i + 60)
        << "[desgaste] " << exemplo << ": the note does not say that pass " << l.passe << " goes from " << antes
        << " to " << l.luz << " mm";
    EXPECT_NE(std::string(l.luz), novos.dados_passe[l.passe + 1][col_passe::luz].texto())
        << "[desgaste] " << exemplo << ": pass " << l.passe << " keeps its gap";
  }
  EXPECT_EQ(minimos.passes_analisados, minimos.total_passes) << "[desgaste] " << exemplo;
  espera_trens_abertos_no_ciclo(minimos, exemplo, "smallest rolls");
  espera_produto(minimos, exemplo, e.contracao, "smallest rolls");
  int linha = 2;
  for (int t = 1; t <= minimos.total_trens; ++t) {
    const RegistroGaiolas& g = minimos.trens_laminador[t].gaiolas;
    for (int s = 1; s <= minimos.trens_laminador[t].numero_de_gaiolas; ++s)
      for (int k = 0; k < numero(g.numero_passes[s].to_text()).value_or(0); ++k, ++linha) {
        EXPECT_EQ(valor(minimos.dados_equip[linha][col_equip::diametro_cilindros]),
                  numero(g.diametro_min_cilindros[s].to_text()).value_or(0))
            << "[desgaste] " << exemplo << ", pass " << linha - 1 << ": not on the smallest rolls";
      }
  }
  // On the smallest rolls every oval still fills 85 % of its groove, so that the next round's entry
  // guide holds it upright, and every variable-speed motor keeps 5 % of its top speed in reserve
  // for the loop and tension control. What the note says of them is what the mill does.
  const int d = minimos.deslocamento_idioma;
  double menor_enchimento = 1, maior_rotacao = 0;
  for (int p = 2; p <= minimos.total_passes; ++p) {
    const ResultadoPasse& r = minimos.resultados_passe[p];
    const std::string tipo = minimos.dados_equip[p][col_equip::tipo_canal].texto();
    if (e_familia_canal(tipo, FamiliaCanal::Oval, d) && r[slot::largura_canal] > 0) {
      const double enchimento = r[slot::largura_saida] / r[slot::largura_canal];
      menor_enchimento = std::min(menor_enchimento, enchimento);
      EXPECT_GE(enchimento, 0.85) << rotulo(exemplo, "oval", p) << "smallest rolls: " << r[slot::largura_saida] << " x "
                                  << r[slot::altura_saida] << " mm in a groove " << r[slot::largura_canal] << " mm wide";
    }
    const CargaMotor c = carga_motor(minimos, p);
    if (c.tem_motor && motor_do_passe(minimos, p) == 0) {
      maior_rotacao = std::max(maior_rotacao, c.rotacao / c.rotacao_maxima);
      EXPECT_LE(c.rotacao, 0.95 * c.rotacao_maxima) << rotulo(exemplo, "reserva de rotacao", p) << "smallest rolls: "
                                                    << c.rotacao << " rpm of " << c.rotacao_maxima;
    }
  }
  std::smatch m;
  const bool diz_enchimento = std::regex_search(nota, m, std::regex("enche pelo menos ([0-9]+,[0-9]+) do seu canal"));
  if (diz_enchimento) {
    const double dito = *numero(m[1]);
    EXPECT_TRUE(dito <= menor_enchimento + 1e-9 && dito > menor_enchimento - 0.01)
        << "[nota] " << exemplo << ": the note says every oval fills " << dito << ", the smallest fill is " << menor_enchimento;
  }
  const bool diz_rotacao = std::regex_search(nota, m, std::regex("no máximo ([0-9]+) % da sua rotação máxima"));
  if (diz_rotacao) {
    const double dito = *numero(m[1]);
    EXPECT_TRUE(dito >= 100 * maior_rotacao - 1e-9 && dito < 100 * maior_rotacao + 1)
        << "[nota] " << exemplo << ": the note says " << dito << " % of the top speed, the mill "
        << 100 * maior_rotacao << " %";
  }
  if (laminador_maximo(novos)) {
    EXPECT_TRUE(diz_enchimento && diz_rotacao)
        << "[nota] " << exemplo << ": the note does not say the ovals' fill and the motors' speed on the smallest rolls";
  }
  for (const Projeto* prj : {&novos, &minimos}) {
    const char* cilindros = prj == &novos ? "new rolls" : "smallest rolls";
    for (int p = 2; p <= prj->total_passes; ++p) {
      const ResultadoPasse& r = prj->resultados_passe[p];
      const std::string l = rotulo(exemplo, "mordida", p) + cilindros + ": ";
      EXPECT_TRUE(prj->situacao_calculo_passe[p]) << l << "not calculated";
      EXPECT_LE(mordida(r), 85) << l << mordida(r) << " % of the grip angle";
      EXPECT_EQ(r[slot::largura_com_friso], 0) << l << "overfills its groove";
    }
  }
}

// Motors with reserve: at most 85 % of the rating at the design temperature (judged with the
// other criteria over every pass), within the rating with the bar 50 °C colder; at most three
// motor ratings in a train, and one base speed for each rating in the mill, so that a motor of a
// rating is a spare for every stand of that rating; a motor that no other stand of the mill has
// (no spare serves it) where the note says why, naming the stand and its rating.
void espera_motores_com_reserva(const Projeto& prj, const Projeto& fria, const std::string& exemplo,
                                const std::string& nota) {
  std::map<std::tuple<double, double, std::string>, std::vector<std::string>> gaiolas_do_motor;
  for (const GaiolaJulgada& g : gaiolas_do_laminador(prj)) gaiolas_do_motor[{g.potencia, g.base, g.tipo_motor}].push_back(g.nome);
  for (const auto& [motor, nomes] : gaiolas_do_motor) {
    if (nomes.size() != 1) continue;
    const std::string kw = texto_nota(std::get<0>(motor)) + " kW";
    const std::size_t i = nota.find(kw);
    const bool diz = i != std::string::npos && std::regex_search(nota.substr(i, 120), std::regex("\\b" + nomes[0] + "\\b"));
    EXPECT_TRUE(diz) << "[motores] " << exemplo << ": stand " << nomes[0] << " is the only one with a " << kw << " "
                     << std::get<2>(motor) << " motor of " << std::get<1>(motor)
                     << " rpm, and the note does not say why (the rating, then the stand)";
  }
  for (int p = 2; p <= fria.total_passes; ++p) {
    const CargaMotor c = carga_motor(fria, p);
    EXPECT_LE(c.carga, 1.0) << rotulo(exemplo, "barra fria", p) << 100 * c.carga << " % with the bar 50 °C colder ("
                            << c.potencia << " kW of " << c.potencia_disponivel << ")";
  }
  std::map<int, std::set<double>> potencias;                 // by train
  std::map<std::pair<int, double>, std::set<double>> bases;  // by train and rating
  for (const GaiolaJulgada& g : gaiolas_do_laminador(prj)) {
    potencias[g.trem].insert(g.potencia);
    bases[{g.trem, g.potencia}].insert(g.base);
  }
  for (const auto& [t, p] : potencias)
    EXPECT_LE(p.size(), 3u) << "[motores] " << exemplo << ", train " << prj.trens_laminador[t].nome_do_trem << ": "
                            << p.size() << " motor ratings";
  for (const auto& [tp, b] : bases)
    EXPECT_EQ(b.size(), 1u) << "[motores] " << exemplo << ", train " << prj.trens_laminador[tp.first].nome_do_trem
                            << ": " << b.size() << " base speeds for " << tp.second << " kW";
  std::map<double, std::set<double>> bases_no_laminador;
  for (const GaiolaJulgada& g : gaiolas_do_laminador(prj)) bases_no_laminador[g.potencia].insert(g.base);
  for (const auto& [p, b] : bases_no_laminador)
    EXPECT_EQ(b.size(), 1u) << "[motores] " << exemplo << ": " << b.size() << " base speeds for " << p << " kW";
}

// Roll materials and barrels as a mill has them: carbide rings 100..250 mm wide on cantilever
// stands and finishing blocks, and only there; cast steel or cast iron rolls in housing stands, a
// barrel at least as wide as the roll's diameter. Every stand has its own identifier.
void espera_cilindros_e_identificadores(const Projeto& prj, const std::string& exemplo) {
  std::set<std::string> ids;
  for (const GaiolaJulgada& g : gaiolas_do_laminador(prj)) {
    const std::string l = "[" + exemplo + ", stand " + g.nome + "] ";
    const RegistroGaiolas& gs = prj.trens_laminador[g.trem].gaiolas;
    const std::string id = gs.IDgaiola[g.gaiola].to_text();
    EXPECT_TRUE(!id.empty() && ids.insert(id).second) << l << "[identificador] IDgaiola " << id;
    const auto& e = prj.dados_equip[g.primeiro];
    const std::string material = e[col_equip::material_cilindros].texto();
    const bool bloco = e[col_equip::posicao_cilindros].texto().rfind('4', 0) == 0;
    const bool aneis = g.tipo_gaiola == "duo cantilever" || bloco;
    const double mesa = numero(gs.largura_mesa_cilindros[g.gaiola].to_text()).value_or(0);
    if (aneis) {
      EXPECT_EQ(material, "4") << l << "[material] rings of material " << material << " on a " << g.tipo_gaiola;
      EXPECT_TRUE(mesa >= 100 && mesa <= 250) << l << "[mesa] rings " << mesa << " mm wide";
    } else {
      EXPECT_TRUE(material == "1" || material == "2" || material == "3")
          << l << "[material] rolls of material " << material << " in a " << g.tipo_gaiola;
      EXPECT_GE(mesa, g.diametro_max) << l << "[mesa] a barrel " << mesa << " mm wide on rolls of " << g.diametro_max;
    }
    for (int k = 1; k < g.passes; ++k)
      EXPECT_EQ(prj.dados_equip[g.primeiro + k][col_equip::material_cilindros].texto(), material) << l << "[material]";
  }
}

// A slit mill rolls every pass from the dog-bone on in horizontal stands (a convertible stand set
// horizontal), the strands side by side.
void espera_corte_horizontal(const Projeto& prj, const std::string& exemplo) {
  const int d = prj.deslocamento_idioma;
  int osso = 0;
  for (int p = 2; p <= prj.total_passes; ++p)
    if (e_tipo_canal(prj.dados_equip[p][col_equip::tipo_canal].texto(), TipoCanal::Dogbone, d)) osso = p;
  if (osso == 0) return;
  for (int p = osso; p <= prj.total_passes; ++p) {
    const std::string pos = prj.dados_equip[p][col_equip::posicao_cilindros].texto();
    EXPECT_TRUE(pos == "1" || pos == "31") << rotulo(exemplo, "corte", p) << prj.dados_equip[p][col_equip::tipo_canal].texto()
                                           << " in a stand of position " << pos;
  }
}

// What the note says of the drives is what the mill has: every motor rating it names ("de 400, 450
// e 630 kW") drives some stand, and the span of the continuous motors' speeds over their base
// speed on new rolls ("de 1,15 a 1,24 vez a rotação base") is the mill's.
void espera_nota_dos_acionamentos(const Projeto& prj, const std::string& exemplo, const std::string& nota) {
  std::set<double> potencias;
  for (const GaiolaJulgada& g : gaiolas_do_laminador(prj)) potencias.insert(g.potencia);
  static const std::regex lista("((?:[0-9]+, )*[0-9]+(?: e [0-9]+)?) kW");
  static const std::regex separador(", | e ");
  for (auto i = std::sregex_iterator(nota.begin(), nota.end(), lista); i != std::sregex_iterator(); ++i) {
    const std::string texto = (*i)[1];
    for (auto j = std::sregex_token_iterator(texto.begin(), texto.end(), separador, -1); j != std::sregex_token_iterator(); ++j) {
      const double kw = *numero(*j);
      EXPECT_TRUE(potencias.count(kw)) << "[nota] " << exemplo << ": the note names a " << kw << " kW motor the mill does not have";
    }
  }
  std::smatch m;
  if (std::regex_search(nota, m, std::regex("de ([0-9]+,[0-9]+) a ([0-9]+,[0-9]+) vez a rotação base"))) {
    double menor = 1e9, maior = 0;
    for (int p = 2; p <= prj.total_passes; ++p) {
      const CargaMotor c = carga_motor(prj, p);
      if (!continuo(prj, p) || !c.tem_motor) continue;
      menor = std::min(menor, c.rotacao / c.rotacao_base);
      maior = std::max(maior, c.rotacao / c.rotacao_base);
    }
    EXPECT_TRUE(std::fabs(*numero(m[1]) - menor) <= 0.005 && std::fabs(*numero(m[2]) - maior) <= 0.005)
        << "[nota] " << exemplo << ": the note says " << m[1] << " to " << m[2] << " of the base speed, the mill " << menor
        << " to " << maior;
  }
}

// Crop shears where a mill has them: none before the first pass, one after the roughing (first)
// train and before the finishing (last) train's first pass, and the note says each, with its loss.
// A shear's pass is the first pass it crops the bar for.
void espera_despontes(const Projeto& prj, const std::string& exemplo, const std::string& nota) {
  const int n = static_cast<int>(numero(prj.numero_despontes_projeto.to_text()).value_or(0));
  // Pass numbers as the grid shows them.
  const FaixaPassesTrem primeiro = faixa_passes_trem(prj, 1), ultimo = faixa_passes_trem(prj, prj.total_trens);
  const int desbaste = primeiro.primeiro + primeiro.quantidade - 1 + prj.primeiro_passe_laminador - 2;
  const int acabamento = ultimo.primeiro + prj.primeiro_passe_laminador - 2;
  bool entre_trens = false;
  for (int k = 0; k < n; ++k) {
    const double passe = valor(prj.dados_gerais[campo_geral::passe_despontado_1 + k]);
    const double perda = valor(prj.dados_gerais[campo_geral::perda_desponte_1 + k]);
    if (perda <= 0) continue;
    EXPECT_GE(passe, 2) << "[desponte] " << exemplo << ": shear " << k + 1 << " crops the billet before pass 1 ("
                        << prj.dados_gerais[campo_geral::passe_despontado_1 + k] << ")";
    entre_trens |= passe > desbaste && passe <= acabamento;
    // A crop shear cuts the head and the tail of the bar it meets, some decimetres of each and never
    // more than a metre: the loss, on the bar that leaves the pass before the shear, is at most 2 m.
    const int linha = static_cast<int>(passe) - prj.primeiro_passe_laminador + 2;
    if (linha >= 2 && linha <= kMaxPasses) {
      const double corte = prj.resultados_passe[linha - 1][slot::comprimento_barra] * perda / 100;
      EXPECT_TRUE(corte >= 0.1 && corte <= 2) << "[desponte] " << exemplo << ": the shear before pass " << passe
                                              << " cuts " << corte << " m of the bar";
    }
    const std::string dito = std::to_string(static_cast<int>(passe)) + " (" + texto_nota(perda) + " %)";
    EXPECT_TRUE(nota.find("tesoura") != std::string::npos && nota.find(dito) != std::string::npos)
        << "[desponte] " << exemplo << ": the note does not say the shear before pass " << dito;
  }
  EXPECT_TRUE(entre_trens) << "[desponte] " << exemplo << ": no crop shear between pass " << desbaste
                           << " (the roughing train's last) and pass " << acabamento << " (the finishing train's first)";
}

// The project file's contents as sqlite3's .dump compares them: every table's schema and rows.
std::string conteudo_banco(const std::string& arquivo) {
  platform::DbConnection db;
  db.open(arquivo);
  std::string t;
  platform::DbRowSet tabelas = db.open_rowset("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::vector<std::string> nomes;
  for (tabelas.move_first(); !tabelas.eof(); tabelas.move_next()) {
    nomes.push_back(tabelas.field("name").to_text());
    t += tabelas.field("sql").to_text() + "\n";
  }
  for (const std::string& n : nomes) {
    platform::DbRowSet linhas = db.open_rowset("SELECT * FROM \"" + n + "\"");
    for (linhas.move_first(); !linhas.eof(); linhas.move_next()) {
      t += n + ":";
      for (int c = 0; c < static_cast<int>(linhas.columns().size()); ++c) {
        const platform::DbValue& v = linhas.field_at(c);
        t += v.is_null() ? std::string("|NULL") : "|'" + v.to_text() + "'";
      }
      t += "\n";
    }
  }
  db.close();
  return t;
}

}  // namespace

TEST(ExemplosPrograma, CadaExemploEUmLaminadorSolido) {
  PastaTemporaria pasta;
  grava_exemplos_programa(pasta.arquivo("exemplos"));
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    const std::string arquivo = pasta.arquivo("exemplos") + "/" + e.arquivo;
    const std::unique_ptr<Projeto> prj = abre_exemplo(arquivo, pasta);

    // The file is named after its mill; a count of passes in the name is the count it rolls.
    EXPECT_EQ(fs::path(e.arquivo).stem().string(), std::string(prj->nome_laminador));
    std::smatch m;
    const std::string nome = prj->nome_laminador;
    if (std::regex_search(nome, m, std::regex("([0-9]+) passes"))) {
      EXPECT_EQ(std::stoi(m[1]), prj->total_passes - 1);
    }
    // It says what it shows: a description that names the product (its size is judged against the
    // finishing pass below) and the raw material by its size, and a revision note.
    const std::string descricao = prj->descricao_projeto.to_text();
    EXPECT_NE(descricao.find(" " + prj->dados_gerais[campo_geral::dimensao_materia_prima] + " "), std::string::npos)
        << descricao;
    const std::vector<Nota> notas = le_notas(arquivo);
    EXPECT_EQ(notas.size(), 1u);
    if (!notas.empty()) {
      EXPECT_EQ(notas[0].textorev, e.nota);
      EXPECT_GT(notas[0].textorev.size(), 80u);
    }

    espera_passes_calculados_e_desenhados(*prj, e.arquivo);
    espera_motores_e_producao(*prj);
    espera_trens_abertos_em_velocidade(*prj);
    espera_gaiolas(*prj);
    espera_trens_nas_grades(*prj);
    espera_criterios_do_projetista(*prj, e.arquivo, e.contracao);
    espera_dados_e_disposicao(*prj, e.arquivo, e.nota);
    espera_gaiolas_e_acionamentos(*prj, e.arquivo, e.nota);
    espera_corte(*prj, e.arquivo, e.nota);
    espera_corte_horizontal(*prj, e.arquivo);
    espera_despontes(*prj, e.arquivo, e.nota);
    espera_nota_dos_acionamentos(*prj, e.arquivo, e.nota);
    espera_cilindros_e_identificadores(*prj, e.arquivo);
    const std::unique_ptr<Projeto> minimos = nos_cilindros_minimos(arquivo, pasta, e);
    espera_faixa_dos_cilindros(*prj, *minimos, e);
    const std::unique_ptr<Projeto> fria = com_barra_mais_fria(arquivo, pasta);
    espera_motores_com_reserva(*prj, *fria, e.arquivo, e.nota);
    // The pass tables on new and on smallest rolls and with the colder bar, for the designer.
    if (const char* tabela = std::getenv("TOV_TABELA_PASSES")) {
      std::ofstream f(tabela, std::ios::app);
      const int u = prj->total_passes;
      auto acabado = [&](const Projeto& p) {
        const ResultadoPasse& r = p.resultados_passe[u];
        const double frio = 1 - e.contracao / 100;
        char b[200];
        std::snprintf(b, sizeof b, "finishing hot %.2f x %.2f mm (%.1f mm²), cold %.2f x %.2f mm (%.1f mm²)\n",
                      r[slot::largura_saida], r[slot::altura_saida], r[slot::area_saida], r[slot::largura_saida] * frio,
                      r[slot::altura_saida] * frio, r[slot::area_saida] * frio * frio);
        return std::string(b);
      };
      auto maior = [](const Projeto& p, auto&& medida) {
        double m = 0;
        for (int k = 2; k <= p.total_passes; ++k) m = std::max(m, medida(p, k));
        return m;
      };
      auto bite = [](const Projeto& p, int k) { return mordida(p.resultados_passe[k]); };
      auto carga = [](const Projeto& p, int k) { return 100 * carga_motor(p, k).carga; };
      std::map<int, std::set<double>> potencias;
      for (const GaiolaJulgada& g : gaiolas_do_laminador(*prj)) potencias[g.trem].insert(g.potencia);
      f << "==== " << e.arquivo << "\ncriteria: largest bite " << maior(*prj, bite) << " % new rolls, "
        << maior(*minimos, bite) << " % smallest rolls; largest motor load " << maior(*prj, carga) << " % new rolls, "
        << maior(*minimos, carga) << " % smallest rolls, " << maior(*fria, carga) << " % bar 50 °C colder; ratings a train:";
      for (const auto& [t, p] : potencias) {
        f << " " << std::string(prj->trens_laminador[t].nome_do_trem) << " {";
        for (double v : p) f << " " << v;
        f << " }";
      }
      // The drives, the ratings and the shears as a designer reviews them.
      double base_min = 1e9, base_max = 0, topo = 0, oval = 1;
      for (int k = 2; k <= u; ++k) {
        const CargaMotor c = carga_motor(*prj, k);
        if (continuo(*prj, k) && c.tem_motor) {
          base_min = std::min(base_min, c.rotacao / c.rotacao_base);
          base_max = std::max(base_max, c.rotacao / c.rotacao_base);
        }
        const CargaMotor cm = carga_motor(*minimos, k);
        if (cm.tem_motor && motor_do_passe(*minimos, k) == 0) topo = std::max(topo, cm.rotacao / cm.rotacao_maxima);
        const ResultadoPasse& r = minimos->resultados_passe[k];
        if (e_familia_canal(minimos->dados_equip[k][col_equip::tipo_canal].texto(), FamiliaCanal::Oval,
                            minimos->deslocamento_idioma) && r[slot::largura_canal] > 0)
          oval = std::min(oval, r[slot::largura_saida] / r[slot::largura_canal]);
      }
      std::map<std::pair<double, double>, std::vector<std::string>> por_motor;
      for (const GaiolaJulgada& g : gaiolas_do_laminador(*prj)) por_motor[{g.potencia, g.base}].push_back(g.nome);
      char b[200];
      std::snprintf(b, sizeof b, "; continuous motors %.2f..%.2f of base speed new rolls, at most %.1f %% of top speed smallest rolls; smallest oval fill %.3f smallest rolls",
                    base_min, base_max, 100 * topo, oval);
      f << b << "; motors:";
      for (const auto& [m, nomes] : por_motor) {
        f << " " << m.first << " kW/" << m.second << " rpm (";
        for (std::size_t k = 0; k < nomes.size(); ++k) f << (k ? " " : "") << nomes[k];
        f << ")";
      }
      f << "; crop shears:";
      for (int k = 0; k < static_cast<int>(numero(prj->numero_despontes_projeto.to_text()).value_or(0)); ++k)
        f << " before pass " << prj->dados_gerais[campo_geral::passe_despontado_1 + k] << " "
          << prj->dados_gerais[campo_geral::perda_desponte_1 + k] << " %";
      f << "; gap changes on the smallest rolls:";
      for (const LuzCilindrosMinimos& l : e.luzes_cilindros_minimos)
        f << " pass " << l.passe << " " << prj->dados_passe[l.passe + 1][col_passe::luz].texto() << " -> " << l.luz << " mm";
      f << "\n==== " << e.arquivo << ", contraction " << e.contracao << " %, speed window "
        << valores_abertura(*prj).producao_com_gap << " t/h, " << ciclo_por_tarugo(*prj) << " s a billet\n"
        << "-- new rolls: " << acabado(*prj) << tabela_disposicao(*prj) << "-- smallest rolls: " << acabado(*minimos)
        << tabela_disposicao(*minimos) << "-- bar 50 °C colder, new rolls:\n" << tabela_disposicao(*fria) << "\n";
    }

    // Stored as the program saves it: opened and closed (saved as the program leaves it), the file
    // holds what it held.
    const std::string antes = conteudo_banco(arquivo);
    grava_projeto(*prj);
    prj->conexao_projeto->close();
    const std::string depois = conteudo_banco(pasta.arquivo("aberto.tov"));
    EXPECT_EQ(antes, depois) << "[gravado] " << e.arquivo << ": opening and closing changes the file";
  }
}

// The gaps each example's builder sets for its smallest rolls, for its note and its entry in the
// list of examples. Run on demand (--gtest_also_run_disabled_tests).
TEST(ExemplosPrograma, DISABLED_LuzesNosCilindrosMinimos) {
  for (const ExemploPrograma& e : exemplos_programa()) {
    auto prj = std::make_unique<Projeto>();
    e.monta(*prj);
    const auto novos = prj->dados_passe;
    for (const auto& [passe, luz] : luzes_cilindros_minimos(*prj))
      std::cout << e.arquivo << ": passe " << passe << " luz " << novos[passe + 1][col_passe::luz].texto() << " -> " << luz
                << " mm\n";
  }
}
