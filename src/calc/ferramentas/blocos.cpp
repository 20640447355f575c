/*
 * Turns a block and a typed motor speed into the rows of the block's passes or a worded refusal,
 * writes a motor speed into one pass, and builds the block's motor chart. The plan and the chart
 * only read the project; rotacao_motor_no_passe is the one function here that changes it. For the
 * chart, the rows go through totais_bloco, and grafico_do_bloco then shows either the summed
 * figures or the reason of the first pass without a result.
 */
#include "calc/ferramentas/blocos.h"

#include <algorithm>

#include "calc/analise/motor.h"
#include "calc/ferramentas/caixas_janelas.h"
#include "calc/relatorios/linhas_passes.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

PlanoBloco plano_bloco(const Projeto& prj, int bloco, const std::string& rpm) {
  PlanoBloco p;
  if (auto motivo = recusa_caixa(prj, "frm_blocos", "txt_rpm", rpm)) {
    p.recusa = RecusaBloco::Velocidade;
    p.motivo = *motivo;
    return p;
  }
  // Read without a test because the refusal above has already returned for a text the box does not
  // take.
  p.rpm = *valor_caixa(prj, "frm_blocos", "txt_rpm", rpm);
  // Blocks count from 1, and the project's own count is capped at the table's size before it
  // serves as an index.
  if (bloco < 1 || bloco > std::min<int>(prj.quantidade_blocos, kMaxBlocos)) {
    p.recusa = RecusaBloco::SemBloco;
    p.motivo = "Escolha um bloco do laminador";
    return p;
  }
  const RegistroBloco& b = prj.blocos_laminador[static_cast<std::size_t>(bloco)];
  // The stands of the mill in layout order, and where the block's first stand (a rolling stand of
  // that name) lies among them.
  std::vector<std::pair<int, int>> gaiolas;
  int inicio = -1;
  for (int t = 1; t <= std::min<int>(prj.total_trens, kMaxTrens); ++t) {
    const RegistroTrem& tr = prj.trens_laminador[static_cast<std::size_t>(t)];
    for (int g = 1; g <= std::min<int>(tr.numero_de_gaiolas, kMaxGaiolas); ++g) {
      // `inicio` is taken before the stand is appended, so it is the position the next line gives
      // it. With a repeated name the first active stand wins.
      if (inicio < 0 && !gaiola_inativa(prj, t, g) && tr.gaiolas.nome_da_gaiola[static_cast<std::size_t>(g)] == b.primeiragaiola)
        inicio = static_cast<int>(gaiolas.size());
      // Inactive stands are listed too, so that the block's stands are counted by their place in
      // the mill and an idle one among them is found below instead of skipped.
      gaiolas.emplace_back(t, g);
    }
  }
  if (inicio < 0 || b.ngaiolas < 1) {
    p.recusa = RecusaBloco::PrimeiraGaiola;
    p.motivo = "A primeira gaiola do bloco " + b.nomebloco + " não lamina";
    return p;
  }
  for (int k = 0; k < b.ngaiolas; ++k) {
    const std::size_t i = static_cast<std::size_t>(inicio + k);
    // A block of 3 stands starting at position 4 needs positions 4, 5 and 6; with only 6 stands
    // listed, position 6 does not exist and the plan is refused.
    if (i >= gaiolas.size() || gaiola_inativa(prj, gaiolas[i].first, gaiolas[i].second)) {
      p.recusa = RecusaBloco::GaiolaSemPasse;
      p.motivo = "Uma gaiola do bloco " + b.nomebloco + " não lamina";
      // The rows gathered so far are dropped, so a refused plan never offers part of a block.
      p.linhas.clear();
      return p;
    }
    const LinhaGaiola l = linha_da_gaiola(prj, gaiolas[i].first, gaiolas[i].second);
    if (l.tabela != LinhaGaiola::Tabela::Rolada) {
      p.recusa = RecusaBloco::GaiolaSemPasse;
      p.motivo = "Uma gaiola do bloco " + b.nomebloco + " não lamina";
      p.linhas.clear();
      return p;
    }
    p.linhas.push_back(l.indice);
  }
  // Every pass of the block within the maximum of its own stand's motor.
  for (int linha : p.linhas)
    if (auto motivo = recusa_rotacao_motor_passe(prj, linha, rpm)) {
      p.recusa = RecusaBloco::Velocidade;
      // The label loses its trailing colons and blanks, since the next step adds ": " itself and
      // the reason would otherwise show two.
      std::string rotulo = texto(944, prj.deslocamento_idioma);
      while (!rotulo.empty() && (rotulo.back() == ':' || rotulo.back() == ' ')) rotulo.pop_back();
      p.motivo = rotulo + ": " + *motivo;
      p.linhas.clear();
      return p;
    }
  return p;
}

bool rotacao_motor_no_passe(Projeto& prj, const std::string& rpm, int passe) {
  const int d = prj.deslocamento_idioma;
  if (passe < 0 || passe > kMaxPasses) return false;
  const auto n = numero_de(rpm, d);
  // Written as a negated comparison so that a value that is not a number is refused as well; the
  // gear ratio below is tested the same way.
  if (!n || !(*n >= 0)) return false;
  Celula& rotacao = prj.dados_equip[static_cast<std::size_t>(passe)][col_equip::rotacao_passe];
  const auto relacao = numero_de(prj.dados_equip[static_cast<std::size_t>(passe)][col_equip::relacao_transmissao], d);
  if (!relacao || !(*relacao > 0)) return false;
  // The roll speed is what gets stored: 1000 rpm at the motor with a ratio of 2.5 is written as
  // 400.
  rotacao = texto_numero(*n / *relacao, d);
  return true;
}

namespace {

// The block's chart with its totals, or (a pass of the block not calculated) its motor alone and the
// reason where the figures would be.
platform::ChartDescription grafico_do_bloco(const Projeto& prj, int referencia, const TotaisBloco& t) {
  platform::ChartDescription d = base_grafico_motor(10);
  d.x_axis.title_font_size = 12;
  const bool com_totais = t.sem_resultado == 0;
  PontoMotor m = ponto_motor(prj, referencia, t.potencia);
  // Motor 0 stands for no motor, and the chart is returned marked as lacking data before the motor
  // table is indexed.
  if (m.motor == 0) {
    d.insufficient_data = true;
    return d;
  }
  const RegistroMotor& r = prj.motores_laminador[static_cast<std::size_t>(m.motor)];
  // A base speed of 0 leaves the envelope without its rising part: nothing to set the point against.
  if (!m.dados_suficientes || !(m.rotacao_base > 0)) {
    d.insufficient_data = true;
    return d;
  }
  const int o = prj.deslocamento_idioma;
  d.title = texto(615, o) + " " + r.tipo_do_motor + " " + r.potencia_nominal + " " + "kW, 0 - " + r.rotacao_base_nominal +
            " " + "/" + " " + r.rotacao_maxima + " " + "rpm" + "\r";
  if (com_totais) {
    d.title += texto(265, o) + " " + " " + platform::format_mask(t.potencia, "##.00") + " " + "kW a " + m.texto_rotacao +
               " " + "rpm" + "\r" + texto(307, o) + " " + platform::format_mask(t.torque, "##.00") + " " + "kNm" +
               " " + texto(990, o) + " " + platform::format_mask(t.producao, "##.00") + " " + "t/h";
  } else {
    const std::string& motivo = prj.motivo_nao_calculado[static_cast<std::size_t>(t.sem_resultado)];
    // Rows run one ahead of the pass count: with a first pass of 1, row 2 is named pass 1 and row
    // 5 pass 4.
    d.title += texto(265, o) + " " + std::to_string(t.sem_resultado + prj.primeiro_passe_laminador - 2) +
               " não calculado" + (motivo.empty() ? std::string() : ": " + motivo);
    // The point was worked out from the zero power of an incomplete block, so it is removed and
    // only the motor's own curve is left to draw.
    m.calculado = false;
    m.ponto.clear();
    m.cor.clear();
  }
  PontoMotor bloco = m;
  // The axis runs 15% past the motor's maximum speed: 1500 rpm gives an axis up to 1725.
  bloco.x_maximo = 1.15 * m.rotacao_maxima;
  series_grafico_motor(d, bloco);
  return d;
}

}  // namespace

platform::ChartDescription grafico_motor_bloco(const Projeto& prj, int referencia, double potencia, double torque,
                                               double producao) {
  // The last 0 says that no pass lacks a result, so totals handed in this way are always shown as
  // figures.
  return grafico_do_bloco(prj, referencia, TotaisBloco{potencia, torque, producao, 0});
}

TotaisBloco totais_bloco(const Projeto& prj, const std::vector<int>& linhas) {
  TotaisBloco t;
  for (int linha : linhas) {
    const ResultadoPasse* r = resultado_calculado(prj, linha);
    // One pass without a result voids the sums made so far; the row returned lets the chart name
    // that pass.
    if (!r) return TotaisBloco{0, 0, 0, linha};
    t.torque += (*r)[slot::torque_total];
    t.potencia += (*r)[slot::potencia_total];
  }
  // Power and torque add up over the passes, but production is that of the last one: two passes of
  // 50 t/h give 50, not 100. The loop has already found a result for this row, so it can be read
  // directly.
  if (!linhas.empty()) t.producao = (*resultado_calculado(prj, linhas.back()))[slot::producao];
  return t;
}

platform::ChartDescription grafico_motor_bloco(const Projeto& prj, const std::vector<int>& linhas) {
  // Without rows there is no last pass to take as the reference, and back() on an empty vector is
  // undefined.
  if (linhas.empty()) {
    platform::ChartDescription d = base_grafico_motor(10);
    d.insufficient_data = true;
    return d;
  }
  // The last pass gives the motor and the speed, while the power set against them is the sum of
  // the whole block.
  return grafico_do_bloco(prj, linhas.back(), totais_bloco(prj, linhas));
}
