// A quantity typed in more than one window has one range in all of them: each window's own path,
// given the bounds of the quantity and the numbers just outside them, stores exactly what the
// quantity's range takes, and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/edicao_grade.h"
#include "calc/ferramentas/blocos.h"
#include "calc/ferramentas/canal_usinado.h"
#include "calc/simulador/ajuste_luz.h"
#include "calc/simulador/controlador_simulador.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/edicao_campos.h"
#include "model/edicao_dados.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"
#include "support/fixture_projeto.h"

namespace {

// The example on pass 3 (stand D1 of three passes, gear ratio 1, no production, no initial
// temperature, no motor limit on its speed): nothing but the range narrows what a window takes.
std::unique_ptr<Projeto> projeto() {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_com_bloco(*prj);
  prj->passe_atual = 3;
  for (int p = 1; p <= kMaxPasses; ++p) prj->dados_equip[p][col_equip::relacao_transmissao] = "1";
  prj->dados_gerais[campo_geral::producao_continua] = "0";
  prj->dados_gerais[campo_geral::temperatura_inicial_projeto].clear();
  for (int t = 1; t <= 2; ++t)
    for (int s = 1; s <= kMaxGaiolas; ++s) prj->trens_laminador[t].gaiolas.motor_de_acionamento[s] = Valor("");
  return prj;
}

std::optional<double> numero_guardado(const Projeto& prj, const std::string& s) { return numero_de(s, prj.deslocamento_idioma); }

// What a window holds after the text was typed and confirmed: the number stored, if any, and the
// words it said for a refusal (none where it says nothing).
struct Digitado {
  std::optional<double> guardado;
  std::optional<std::string> motivo;
};
using Caminho = std::function<Digitado(Projeto&, const std::string&)>;

struct Janela {
  Grandeza grandeza;
  const char* janela;
  Caminho digita;
};

CampoEditado campo(const Projeto& prj, const std::string& chave, int legenda) {
  CampoEditado c;
  c.pagina = le_chave(chave);
  c.legenda = texto(legenda, prj.deslocamento_idioma);
  c.editavel = true;
  return c;
}

std::optional<std::string> recusa_de(const ResultadoEdicao& r) {
  if (!r.restaura_anterior || !r.mensagem || r.mensagem->empty()) return std::nullopt;
  return r.mensagem;
}

std::optional<std::string> recusa_de(const Resultado& r) {
  if (r.aceito) return std::nullopt;
  return r.mensagem;
}

Digitado grade(Projeto& prj, ResultadoEdicao (*edita)(Projeto&, const std::string&), const std::string& t,
               const Celula& guardado) {
  const ResultadoEdicao r = edita(prj, t);
  return {numero_guardado(prj, guardado), recusa_de(r)};
}

Digitado editor(Projeto& prj, const std::string& chave, int legenda, const std::string& t,
                const std::function<std::string(const Projeto&)>& guardado) {
  const Resultado r = confirma_campo(prj, campo(prj, chave, legenda), t);
  return {numero_guardado(prj, guardado(prj)), recusa_de(r)};
}

Digitado simulador(Projeto& prj, LinhaValor linha, const std::string& t, int coluna) {
  PainelSimulador painel;
  (linha == LinhaValor::Luz ? painel.luz : linha == LinhaValor::Temperatura ? painel.temperatura : painel.rotacao).caixa = t;
  const auto motivo = confirma_caixa_simulador(prj, painel, linha, {});
  return {numero_guardado(prj, linha == LinhaValor::Luz ? prj.dados_passe[3][coluna] : prj.dados_equip[3][coluna]),
          motivo};
}

Digitado celula_canal(Projeto& prj, LinhaTecnica linha, int coluna, const std::string& t,
                      TipoCanal tipo = TipoCanal::Dogbone) {
  prj.dados_equip[3][col_equip::tipo_canal] = nome_tipo_canal(tipo, prj.deslocamento_idioma);
  CelulaEditada c;
  c.linha = linha;
  c.coluna_passe = coluna;
  c.tipo_canal = prj.dados_equip[3][col_equip::tipo_canal];
  const ResultadoEdicao r = EditaCelulaDaLinha(prj, c, t);
  return {numero_guardado(prj, prj.dados_passe[3][coluna]), recusa_de(r)};
}

// Pass 3 as a box 200 wide and 40 high with no bottom radius: its outline holds every flank of the
// box flank's range (the pass's own box leaves room for flanks up to 43°, and the grid refuses a
// steeper one there).
void caixa_larga(Projeto& prj) {
  namespace k = col_passe::caixa;
  prj.dados_passe[3][k::largura] = "200";
  prj.dados_passe[3][k::altura] = "40";
  prj.dados_passe[3][k::raio_fundo] = "";
}

Digitado usinado(Projeto& prj, const ConversaoUsinado& c, int coluna) {
  if (!c.aceita()) return {std::nullopt, c.motivo};
  aplica_canal_usinado(prj, c);
  return {numero_guardado(prj, prj.dados_passe[3][coluna]), std::nullopt};
}

// The machined dog-bone groove of the tool window, with its centre by width and angle.
Digitado usinado_dogbone(Projeto& prj, const std::string& angulo_lateral, const std::string& angulo_centro, int coluna) {
  return usinado(prj, calcula_dogbone({"20", "", "5", "60", angulo_lateral, angulo_centro}, prj), coluna);
}

std::string distancia_da_gaiola(const Projeto& p) {
  return texto_do_valor(p.trens_laminador[2].gaiolas.distancia_gaiola_seguinte[1], 0);
}

const std::vector<Janela>& janelas() {
  using G = Grandeza;
  static const std::vector<Janela> j = {
      {G::temperatura, "grade",
       [](Projeto& p, const std::string& t) {
         return grade(p, EditaCelulaTemperatura, t, p.dados_equip[3][col_equip::temperatura_barra]);
       }},
      {G::temperatura, "Dados de Projeto > Processo",
       [](Projeto& p, const std::string& t) {
         return editor(p, "processo", 80, t,
                       [](const Projeto& q) { return q.dados_gerais[campo_geral::temperatura_inicial_projeto]; });
       }},
      {G::temperatura, "simulador",
       [](Projeto& p, const std::string& t) {
         return simulador(p, LinhaValor::Temperatura, t, col_equip::temperatura_barra);
       }},
      {G::luz, "grade",
       [](Projeto& p, const std::string& t) {
         return grade(p, EditaCelulaLuz, t, p.dados_passe[3][col_passe::luz]);
       }},
      {G::luz, "simulador",
       [](Projeto& p, const std::string& t) { return simulador(p, LinhaValor::Luz, t, col_passe::luz); }},
      {G::luz, "Ajuste de Luz",
       [](Projeto& p, const std::string& t) {
         PainelAjusteLuz painel;
         painel.txt_luz = t;
         confirma_txt_luz(p, painel, {});
         return Digitado{numero_guardado(p, p.dados_passe[3][col_passe::luz]), std::nullopt};
       }},
      {G::luz, "Canal Usinado",
       [](Projeto& p, const std::string& t) { return usinado(p, calcula_oval({"1000", "1", t}, p), col_passe::luz); }},
      // The design gap: the grid's row, and the box frame of Canal Usinado, which writes its gap there.
      {G::luz, "grade (Luz de Projeto)",
       [](Projeto& p, const std::string& t) {
         // A box deeper than any gap, so that its own height bounds no design gap the range takes.
         p.dados_passe[3][col_passe::caixa::altura] = "1000";
         p.dados_passe[3][col_passe::caixa::angulo_lateral] = "1";
         return celula_canal(p, LinhaTecnica::LuzDeProjeto, col_passe::luz_de_projeto, t, TipoCanal::CaixaH);
       }},
      {G::luz, "Canal Usinado (Luz de Projeto)",
       [](Projeto& p, const std::string& t) {
         return usinado(p, calcula_caixa({"200", "40", t, "", "10"}, p), col_passe::luz_de_projeto);
       }},
      {G::rotacao_motor_passe, "grade",
       [](Projeto& p, const std::string& t) {
         const ResultadoEdicao r = EditaCelulaRotacao(p, t);
         return Digitado{numero_guardado(p, p.dados_equip[3][col_equip::rotacao_passe]), recusa_de(r)};
       }},
      {G::rotacao_motor_passe, "simulador",
       [](Projeto& p, const std::string& t) {
         return simulador(p, LinhaValor::Rotacao, t, col_equip::rotacao_passe);
       }},
      {G::rotacao_motor_passe, "Blocos",
       [](Projeto& p, const std::string& t) {
         // The window's Confirmar: the plan first, then the speed into every pass of the block.
         const PlanoBloco b = plano_bloco(p, 1, t);
         if (b.recusa != RecusaBloco::Nenhuma || b.linhas.empty()) return Digitado{std::nullopt, b.motivo};
         for (int linha : b.linhas) rotacao_motor_no_passe(p, t, linha);
         return Digitado{numero_guardado(p, p.dados_equip[b.linhas.front()][col_equip::rotacao_passe]), std::nullopt};
       }},
      {G::distancia_passe_seguinte, "grade (gaiola de vários passes)",
       [](Projeto& p, const std::string& t) {
         return grade(p, EditaCelulaPasseSeguinte, t, p.dados_equip[3][col_equip::distancia_ate_passe_seguinte]);
       }},
      {G::distancia_passe_seguinte, "grade (gaiola de um passe)",
       [](Projeto& p, const std::string& t) {
         p.passe_atual = 7;  // stand C1, one pass
         const ResultadoEdicao r = EditaCelulaPasseSeguinte(p, t);
         p.passe_atual = 3;
         return Digitado{numero_guardado(p, distancia_da_gaiola(p)), recusa_de(r)};
       }},
      {G::distancia_passe_seguinte, "Dados de Projeto > gaiola",
       [](Projeto& p, const std::string& t) { return editor(p, chave_gaiola(2, 1), 531, t, distancia_da_gaiola); }},
      {G::fator_endurecimento, "Dados de Projeto > Processo",
       [](Projeto& p, const std::string& t) {
         return editor(p, "processo", 319, t,
                       [](const Projeto& q) { return q.dados_gerais[campo_geral::fator_endurecimento]; });
       }},
      {G::fator_endurecimento, "simulador",
       [](Projeto& p, const std::string& t) {
         PainelSimulador painel;
         painel.fator = t;
         const auto motivo = confirma_fator_simulador(p, painel, {});
         return Digitado{numero_guardado(p, p.dados_gerais[campo_geral::fator_endurecimento]), motivo};
       }},
      {G::angulo_lateral_dogbone, "grade",
       [](Projeto& p, const std::string& t) {
         // A dog-bone 200 wide and 40 high with no radii of its own, whose outline holds every flank
         // of the range (the pass's own leaves room for flanks up to 32°, and the grid refuses a
         // steeper one there).
         namespace k = col_passe::dogbone;
         for (int c : {k::raio_fundo, k::raio_fundo_interno, k::raio_fundo_externo}) p.dados_passe[3][c] = "";
         p.dados_passe[3][k::largura_teorica] = "200";
         p.dados_passe[3][k::altura] = "40";
         return celula_canal(p, LinhaTecnica::AnguloLateral, col_passe::dogbone::angulo_lateral, t);
       }},
      {G::angulo_lateral_dogbone, "Canal Usinado",
       [](Projeto& p, const std::string& t) { return usinado_dogbone(p, t, "30", col_passe::dogbone::angulo_lateral); }},
      {G::angulo_lateral_caixa, "grade (Caixa H)",
       [](Projeto& p, const std::string& t) {
         caixa_larga(p);
         return celula_canal(p, LinhaTecnica::AnguloLateral, col_passe::caixa::angulo_lateral, t, TipoCanal::CaixaH);
       }},
      {G::angulo_lateral_caixa, "grade (Oval Sueco)",
       [](Projeto& p, const std::string& t) {
         caixa_larga(p);
         return celula_canal(p, LinhaTecnica::AnguloLateral, col_passe::caixa::angulo_lateral, t, TipoCanal::OvalSueco);
       }},
      {G::angulo_lateral_caixa, "Canal Usinado",
       [](Projeto& p, const std::string& t) {
         return usinado(p, calcula_caixa({"200", "40", "20", "", t}, p), col_passe::caixa::angulo_lateral);
       }},
      {G::angulo_centro_dogbone, "grade",
       [](Projeto& p, const std::string& t) {
         return celula_canal(p, LinhaTecnica::AnguloCentro, col_passe::dogbone::angulo_centro, t);
       }},
      {G::angulo_centro_dogbone, "Canal Usinado",
       [](Projeto& p, const std::string& t) { return usinado_dogbone(p, "10", t, col_passe::dogbone::angulo_centro); }},
  };
  return j;
}

// The numbers typed: each bound, just inside and just outside it, and one far beyond.
std::vector<double> sondas(const FaixaGrandeza& f) {
  return {f.minimo - 0.01, f.minimo, f.minimo + 0.01, (f.minimo + f.maximo) / 2,
          f.maximo - 0.01, f.maximo, f.maximo + 0.01, 1e30};
}

bool na_faixa(const FaixaGrandeza& f, double v) {
  return (f.minimo_incluso ? v >= f.minimo : v > f.minimo) && (f.maximo_incluso ? v <= f.maximo : v < f.maximo);
}

TEST(GrandezasFaixaUnica, CadaGrandezaEDigitadaEmMaisDeUmaJanela) {
  std::map<Grandeza, std::set<std::string>> onde;
  for (const Janela& j : janelas()) onde[j.grandeza].insert(j.janela);
  for (const FaixaGrandeza& f : kGrandezas) {
    SCOPED_TRACE(texto(f.legenda, 0));
    EXPECT_GE(onde[f.grandeza].size(), 2u);
  }
}

TEST(GrandezasFaixaUnica, CadaJanelaGuardaOQueAFaixaTomaENadaMais) {
  for (const Janela& j : janelas()) {
    const FaixaGrandeza& f = faixa_da_grandeza(j.grandeza);
    for (const double v : sondas(f)) {
      // Either decimal separator, as the user may type it.
      for (const char sep : {',', '.'}) {
        const std::string t = platform::plain_number(v, sep);
        SCOPED_TRACE(std::string(j.janela) + ": " + texto(f.legenda, 0) + " " + t);
        auto prj = projeto();
        const bool toma = na_faixa(f, v);
        // The table's own check takes what the range takes.
        EXPECT_EQ(!recusa_da_grandeza(*prj, j.grandeza, t), toma);
        const auto motivo = recusa_da_grandeza(*prj, j.grandeza, t);
        const Digitado d = j.digita(*prj, t);
        const auto guardou = [&] { return d.guardado && std::fabs(*d.guardado - v) <= 1e-9 * std::max(1.0, std::fabs(v)); };
        if (toma) {
          EXPECT_TRUE(guardou()) << "stored " << d.guardado.value_or(-1);
          EXPECT_EQ(d.motivo, std::nullopt);
        } else {
          EXPECT_FALSE(guardou()) << "stored " << *d.guardado;
          // A window that says why says the quantity's words, after the caption of its box if it
          // names one.
          if (d.motivo) {
            ASSERT_TRUE(motivo);
            EXPECT_TRUE(d.motivo->size() >= motivo->size() &&
                        d.motivo->compare(d.motivo->size() - motivo->size(), motivo->size(), *motivo) == 0)
                << *d.motivo << " / " << *motivo;
          }
        }
      }
    }
  }
}

// A pass's motor speed within the maximum of the motor that drives its stand, in every window that
// types it: the grid, the simulator and the Blocos window (every pass of the block).
TEST(GrandezasFaixaUnica, RotacaoDoPasseAteAMaximaDoSeuMotor) {
  struct Caso {
    const char* janela;
    std::function<Digitado(Projeto&, const std::string&)> digita;
  };
  const std::vector<Caso> casos = {
      {"grade",
       [](Projeto& p, const std::string& t) {
         const ResultadoEdicao r = EditaCelulaRotacao(p, t);
         return Digitado{numero_guardado(p, p.dados_equip[3][col_equip::rotacao_passe]), recusa_de(r)};
       }},
      {"simulador",
       [](Projeto& p, const std::string& t) { return simulador(p, LinhaValor::Rotacao, t, col_equip::rotacao_passe); }},
      {"Blocos",
       [](Projeto& p, const std::string& t) {
         const PlanoBloco b = plano_bloco(p, 1, t);
         if (b.recusa != RecusaBloco::Nenhuma || b.linhas.empty()) return Digitado{std::nullopt, b.motivo};
         for (int linha : b.linhas) rotacao_motor_no_passe(p, t, linha);
         return Digitado{numero_guardado(p, p.dados_equip[b.linhas.front()][col_equip::rotacao_passe]), std::nullopt};
       }},
  };
  for (const Caso& c : casos)
    for (const auto& [t, toma] : std::vector<std::pair<std::string, bool>>{{"16", true}, {"15,5", true}, {"16,01", false}, {"5000", false}}) {
      SCOPED_TRACE(std::string(c.janela) + " " + t);
      auto prj = projeto();
      prj->motores_laminador[1].rotacao_maxima = "16";
      for (int tr = 1; tr <= 2; ++tr)
        for (int s = 1; s <= kMaxGaiolas; ++s) prj->trens_laminador[tr].gaiolas.motor_de_acionamento[s] = Valor("M1");
      const Digitado d = c.digita(*prj, t);
      const double v = *numero_guardado(*prj, t);
      const bool guardou = d.guardado && std::fabs(*d.guardado - v) < 1e-9;
      EXPECT_EQ(guardou, toma) << "stored " << d.guardado.value_or(-1);
      if (toma) {
        EXPECT_EQ(d.motivo, std::nullopt);
      } else {
        ASSERT_TRUE(d.motivo);
        EXPECT_NE(d.motivo->find("16"), std::string::npos) << *d.motivo;
      }
    }
}

}  // namespace
