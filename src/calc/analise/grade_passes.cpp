/*
 * Works out the picture grid that shows a train's passes: its rows and columns, each picture's
 * rectangle, the passes it covers and their captions. The functions share no state; the project is
 * only read. The count and first index of a train's range say how many pictures to lay out and
 * which pass each one shows, and an empty range means no grid.
 */
#include "calc/analise/grade_passes.h"

#include <algorithm>

#include "calc/analise/motor.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/chaves_passe.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

std::optional<int> Pega_Linhas(int n) {
  if (n < 1 || n > 20) return std::nullopt;
  if (n == 1) return 1;
  if (n <= 4) return 2;
  if (n <= 9) return 3;
  if (n <= 16) return 4;
  return 5;
}

// Steps so that rows times columns holds n pictures: 7 gives 3 x 3, 10 gives 4 x 3, 17 gives 5 x
// 4. The thresholds must move together with those of Pega_Linhas, or pictures would lack a cell.
std::optional<int> Pega_Colunas(int n) {
  if (n < 1 || n > 20) return std::nullopt;
  if (n <= 2) return 1;
  if (n <= 6) return 2;
  if (n <= 12) return 3;
  return 4;
}

std::vector<RetanguloTwips> disposicao_grade(int linhas, int colunas, double largura_frame, double altura_frame) {
  std::vector<RetanguloTwips> r;
  if (linhas < 1 || colunas < 1) return r;
  const double altura = altura_frame / linhas - 5;
  // The gap is taken from each cell, so the last column ends at the frame's edge: 1000 wide in 2
  // columns gives width 495, at 5 and 505.
  const double largura = largura_frame / colunas - 5;
  double top = 5;
  for (int i = 0; i < linhas; ++i) {
    double left = 5;
    for (int j = 0; j < colunas; ++j) {
      r.push_back({left, top, largura, altura});
      left += largura + 5;
    }
    top += altura + 5;
  }
  return r;
}

FaixaPassesTrem faixa_passes_trem(const Projeto& prj, int trem) {
  FaixaPassesTrem f;
  if (trem < 1 || trem > kMaxTrens || trem >= static_cast<int>(prj.trens_laminador.size())) return f;
  const RegistroTrem& t = prj.trens_laminador[trem];
  const int d = prj.deslocamento_idioma;
  const int gaiolas = std::clamp<int>(t.numero_de_gaiolas, 0, kMaxGaiolas);
  const std::string tipo = traduz_tipo_trem(t.tipo_do_trem, d);
  if (tipo == texto(399, d) || tipo == texto(400, d)) {
    double soma = 0;
    for (int s = 1; s <= gaiolas; ++s) soma += numero_passes_da_gaiola(prj, trem, s);
    // From pass number to row index, where index 2 holds the mill's first pass: number 5 in a mill
    // starting at 1 gives 6.
    const double primeiro_numero =
        numero_inicial(texto_do_valor(t.gaiolas.numero_primeiro_passe[1], d)) - prj.primeiro_passe_laminador + 2;
    f.quantidade = std::max(0, static_cast<int>(soma));
    f.primeiro = static_cast<int>(primeiro_numero);
    // Selecting an open train makes its own first pass current, as a continuous train does.
    f.passe_atual = f.primeiro;
    return f;
  }
  if (tipo == texto(398, d)) {
    auto primeiro_rolado = [&](int s) {
      const std::string& chave = t.gaiolas.id_passes[static_cast<std::size_t>(s)][1];
      return apara(chave).empty() ? 0 : indice_do_id_passe(prj, chave);
    };
    int F = 0, L = 0;
    for (int s = 1; s <= gaiolas && F == 0; ++s) F = primeiro_rolado(s);
    for (int s = gaiolas; s >= 1 && L == 0; --s) L = primeiro_rolado(s);
    if (F == 0 || L < F) return f;  // no stand of the train rolls: nothing to show
    // Stands between F and L that do not roll are counted too, so the indices stay consecutive: F
    // = 4 and L = 7 show 4 passes.
    f.quantidade = L - F + 1;
    f.primeiro = F;
    f.passe_atual = F;
    return f;
  }
  return f;
}

std::vector<std::string> legenda_miniatura_passe(const Projeto& prj, int p, const std::string& numero_desenho) {
  std::vector<std::string> linhas;
  for (int n = 1; n <= 3; ++n) linhas.push_back(legenda_grafico_motor(prj, p, n, numero_desenho));
  const int d = prj.deslocamento_idioma;
  const std::string luz = p >= 1 && p <= kMaxPasses ? prj.dados_passe[p][col_passe::luz].texto() : std::string();
  linhas.push_back(texto(251, d) + ": " + platform::format_mask(luz, "##.00"));
  return linhas;
}
