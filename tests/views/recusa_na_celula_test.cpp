// A value typed into a groove cell, over every groove column of every pass of the shipped examples
// and the all-types mills: what the cell takes leaves a groove the judge finds possible (or as
// impossible as it already was), and what it refuses names a bound that separates the two: a value
// just inside it is taken, one just outside refused.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "calc/canal_possivel.h"
#include "calc/numeros.h"
#include "grade_tecnica_teste.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "support/canal_teste.h"
#include "views/grade_tecnica_celula.h"

using namespace grade_teste;

namespace {

std::string texto_de(double v) { return texto_numero(v, 0); }

// The numbers of a refusal's range: those after "valor"/"número" ("menor que 58,40", "de 0 a 45",
// "entre 150,00 e 900,00", ",50").
std::vector<double> numeros_da_faixa(const std::string& m) {
  std::vector<double> r;
  auto inicio = m.find(" valor ");
  if (inicio == std::string::npos) inicio = m.find(" número ");
  if (inicio == std::string::npos) inicio = m.find(": ");
  if (inicio == std::string::npos) return r;
  const std::string resto = m.substr(inicio);
  static const std::regex numero("-?([0-9]+(,[0-9]+)?|,[0-9]+)");
  for (auto i = std::sregex_iterator(resto.begin(), resto.end(), numero); i != std::sregex_iterator(); ++i) {
    std::string s = i->str();
    if (s[0] == ',') s.insert(0, "0");
    r.push_back(*numero_opcional(s));
  }
  return r;
}

struct Faixa {
  std::optional<double> minimo, maximo;
};

std::optional<Faixa> faixa_da_mensagem(const std::string& m) {
  const std::vector<double> n = numeros_da_faixa(m);
  if (n.size() == 2) return Faixa{n[0], n[1]};
  if (n.size() != 1) return std::nullopt;
  if (m.find("menor") != std::string::npos || m.find("máximo") != std::string::npos) return Faixa{std::nullopt, n[0]};
  if (m.find("maior") != std::string::npos) return Faixa{n[0], std::nullopt};
  return std::nullopt;
}

}  // namespace

TEST(RecusaNaCelula, OQueACelulaTomaOJuizoAceitaEOQueRecusaTemOLimiteQueSepara) {
  int tomados = 0, recusados = 0, limites = 0, conferidos_no_limite = 0;
  for (const auto& [nome, monta] : laminadores_dos_canais()) {
    auto prj = projeto_calculado(monta);
    const auto colunas = prj->dados_passe;
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      prj->dados_passe = colunas;
      prj->passe_atual = static_cast<decltype(prj->passe_atual)>(p);
      const bool impossivel_antes = canal_impossivel(*prj, p).has_value();
      EstadoGradeTecnica estado = so_aberta(SecaoGrade::Canal);
      const ConteudoGrade g = preenche_grade_tecnica(*prj, estado);
      for (int k = 1; k <= static_cast<int>(g.linhas.size()); ++k) {
        const LinhaGrade& l = *g.linha(k);
        if (l.secao != SecaoGrade::Canal || !l.editavel() || l.coluna_passe < 2) continue;
        const int c = l.coluna_passe;
        const auto v0 = numero_opcional(colunas[p][c]);
        if (!v0 || *v0 < 0) continue;
        // Commits `x` into the cell over the groove as it stands: taken or not.
        const auto toma = [&](double x, std::string* mensagem = nullptr) {
          prj->dados_passe = colunas;
          const ResultadoEdicao r = EditaLinhaDaGrade(*prj, g, k, texto_de(x));
          prj->dados_passe = colunas;
          if (mensagem) *mensagem = r.mensagem.value_or("");
          return !r.restaura_anterior;
        };
        std::vector<double> valores;
        if (*v0 > 0)
          for (double f : {0.05, 0.3, 0.7, 0.95, 1.05, 1.3, 2.0, 5.0, 20.0}) valores.push_back(*v0 * f);
        else
          valores = {0.5, 5, 50, 500};
        for (double x : valores) {
          SCOPED_TRACE(std::string(nome) + ", passe " + std::to_string(p - 1) + ", " + l.rotulo + " " +
                       texto_de(*v0) + " -> " + texto_de(x));
          std::string mensagem;
          if (toma(x, &mensagem)) {
            ++tomados;
            if (impossivel_antes) continue;
            prj->dados_passe[p][c] = texto_de(x);
            const auto juizo = canal_impossivel(*prj, p);
            EXPECT_FALSE(juizo) << juizo->motivo;
            prj->dados_passe = colunas;
            continue;
          }
          ++recusados;
          if (mensagem.find("nenhum raio cabe") != std::string::npos) continue;
          const auto faixa = faixa_da_mensagem(mensagem);
          if (!faixa) {
            // Only a value the row cannot read is refused without a range.
            EXPECT_EQ(mensagem.rfind("Valor inválido", 0), 0u) << mensagem;
            continue;
          }
          ++limites;
          SCOPED_TRACE(mensagem);
          // A value beyond its quantity's own range is refused in the quantity's words, the same in
          // every window that takes it: its bound refuses, the groove may refuse within it.
          const bool da_grandeza = mensagem.rfind("Valor ", 0) == 0;
          // The bounds are named to 2 places: a value typed at the bound lies on its far side.
          constexpr double kPasso = 0.01, kArredonda = 0.005;
          std::string dita;
          if (faixa->maximo && x >= *faixa->maximo - kArredonda) {
            const double dentro = *faixa->maximo - kPasso;
            if (!da_grandeza && (!faixa->minimo || dentro > *faixa->minimo + kPasso)) {
              EXPECT_TRUE(toma(dentro, &dita)) << "dentro: " << texto_de(dentro) << ": " << dita;
              ++conferidos_no_limite;
            }
            EXPECT_FALSE(toma(*faixa->maximo + kPasso)) << "fora: " << texto_de(*faixa->maximo + kPasso);
          } else if (faixa->minimo && x <= *faixa->minimo + kArredonda) {
            const double dentro = *faixa->minimo + kPasso;
            if (!da_grandeza && (!faixa->maximo || dentro < *faixa->maximo - kPasso)) {
              EXPECT_TRUE(toma(dentro, &dita)) << "dentro: " << texto_de(dentro) << ": " << dita;
              ++conferidos_no_limite;
            }
            if (*faixa->minimo - kPasso >= 0)
              EXPECT_FALSE(toma(*faixa->minimo - kPasso)) << "fora: " << texto_de(*faixa->minimo - kPasso);
          } else {
            ADD_FAILURE() << "recusado dentro da faixa que a mensagem dá";
          }
        }
      }
    }
  }
  EXPECT_GT(tomados, 0);
  EXPECT_GT(recusados, 0);
  EXPECT_GT(conferidos_no_limite, 0);
  RecordProperty("conferidos_no_limite", conferidos_no_limite);
  RecordProperty("limites", limites);
}
