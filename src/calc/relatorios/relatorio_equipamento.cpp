/*
 * Builds the equipment rows by walking trains and stands and running one small guarded step per
 * field, which writes into the row just added. The pass row found by linha_da_gaiola gives the
 * reducer, roll material and bearing data, and motor_da_gaiola gives the motor. The steps run at
 * once and in order. That order matters: the torque at the rolls reads back the reducer ratio
 * written earlier in the same row.
 */
#include "calc/relatorios/relatorio_equipamento.h"

#include <algorithm>
#include <functional>

#include "calc/relatorios/linhas_passes.h"
#include "calc/relatorios/textos_relatorio.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

const std::vector<std::string>& campos_relatorio_equipamento() {
  static const std::vector<std::string> campos = {
      "gaiola_trem", "gaiola_nome", "gaiola_tipo", "gaiola_distancia", "cilindros_diametros_maximo",
      "cilindros_diametros_minimo", "cilindros_mesa", "redutor_transmissao", "cilindros_tipo", "cilindros_material",
      "motor_nome", "motor_tipo", "motor_rotacao_nominal", "motor_rotacao_maxima", "motor_potencia_nominal",
      "motor_potencia_maxima", "motor_tensao_nominal", "torque_cilindro", "cedagem"};
  return campos;
}

namespace {

// An empty optional and a std::exception end alike: the field is not set and the caller goes on
// with the next one.
void passo(platform::ReportData& dados, const std::string& campo, const std::function<std::optional<std::string>()>& f) {
  try {
    if (auto v = f()) dados.set(campo, std::move(v));
  } catch (const std::exception&) {
  }
}

// The text of a code read as a number among the codes 1..n; "" for any other.
std::string texto_do_codigo(const std::string& codigo, const std::vector<int>& textos, int d) {
  // The place in the list is the code less one: among the five roll material texts a code of 2
  // gives text 700, while 0, 2.5 and 6 match none. A code that is not a number ends the loop
  // before its first turn.
  const auto n = numero_de(codigo, d);
  for (std::size_t i = 0; n && i < textos.size(); ++i)
    if (*n == static_cast<double>(i + 1)) return texto(textos[i], d);
  return {};
}

}  // namespace

std::shared_ptr<platform::ReportData> monta_dados_relat_equip(const Projeto& prj) {
  auto dados = std::make_shared<platform::ReportData>();
  for (const auto& c : campos_relatorio_equipamento()) dados->add_field(c, 100);
  const int d = prj.deslocamento_idioma;
  const int trens = std::clamp<int>(prj.total_trens, 0, kMaxTrens);
  for (int t = 1; t <= trens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    const RegistroGaiolas& g = trem.gaiolas;
    // The clamp keeps s within the stand arrays when the stored count is above kMaxGaiolas; a
    // negative count gives no rows.
    for (int s = 1; s <= std::clamp<int>(trem.numero_de_gaiolas, 0, kMaxGaiolas); ++s) {
      dados->add_row();
      auto campo = [&](const char* nome, const std::function<std::optional<std::string>()>& f) { passo(*dados, nome, f); };
      campo("gaiola_trem", [&] { return trem.nome_do_trem; });
      campo("gaiola_nome", [&] { return g.nome_da_gaiola[s]; });
      campo("gaiola_tipo", [&] { return g.tipo_da_gaiola[s]; });
      // A distance that does not read as a number comes out of mascara_texto unchanged, so its own
      // text is printed.
      campo("gaiola_distancia", [&] { return mascara_texto(texto_do_valor(g.distancia_gaiola_seguinte[s], d), "##.00", d); });
      campo("cilindros_diametros_maximo", [&] { return texto_do_valor(g.diametro_max_cilindros[s], d); });
      campo("cilindros_diametros_minimo", [&] { return texto_do_valor(g.diametro_min_cilindros[s], d); });
      campo("cilindros_mesa", [&] { return texto_do_valor(g.largura_mesa_cilindros[s], d); });

      // The stand's pass row, by its first pass key: rolling or parked.
      const LinhaGaiola l = linha_da_gaiola(prj, t, s);
      // Points into the project's own tables, without a copy, and stays null when the stand has no
      // pass row; the reducer ratio is then not set at all.
      const std::array<Celula, kColunasEquip + 1>* e = nullptr;
      if (l.tabela == LinhaGaiola::Tabela::Rolada) e = &prj.dados_equip[l.indice];
      if (l.tabela == LinhaGaiola::Tabela::Estacionada) e = &prj.dados_equip1[l.indice];
      if (e) {
        campo("redutor_transmissao", [&] { return (*e)[col_equip::relacao_transmissao]; });
        campo("cedagem", [&]() -> std::optional<std::string> {
          const auto n = numero_de((*e)[col_equip::cedagem], d);
          if (!n) return std::nullopt;
          return texto_numero(*n, d);
        });
      }
      // This step and the next also run without a pass row, and then write an empty text.
      campo("cilindros_material", [&] {
        return e ? texto_do_codigo((*e)[col_equip::material_cilindros], {699, 700, 701, 702, 703}, d) : std::string();
      });
      campo("cilindros_tipo", [&] {
        return e ? texto_do_codigo((*e)[col_equip::tipo_de_mancal], {848, 704, 705}, d) : std::string();
      });

      const int m = motor_da_gaiola(prj, t, s);
      if (m >= 1) {
        const RegistroMotor& motor = prj.motores_laminador[m];
        campo("motor_nome", [&] { return motor.nome_do_motor; });
        campo("motor_rotacao_nominal", [&] { return motor.rotacao_base_nominal; });
        campo("motor_rotacao_maxima", [&] { return motor.rotacao_maxima; });
        campo("motor_potencia_nominal", [&] { return motor.potencia_nominal; });
        campo("motor_potencia_maxima", [&] { return motor.potencia_rotacao_maxima; });
        // The nominal torque; a base speed of 0 or a value that is not a number gives no value.
        std::optional<float> torque;
        // Worked out once, outside the steps, because the two fields below share it; both motor
        // values must read as numbers.
        const auto rotacao = numero_de(motor.rotacao_base_nominal, d), potencia = numero_de(motor.potencia_nominal, d);
        if (rotacao && potencia) torque = calcula_torque(static_cast<float>(*rotacao), static_cast<float>(*potencia));
        // This column carries the nominal torque, with one decimal.
        campo("motor_tensao_nominal", [&]() -> std::optional<std::string> {
          if (!torque) return std::nullopt;
          return platform::format_mask(*torque, "###.0");
        });
        campo("torque_cilindro", [&]() -> std::optional<std::string> {
          // Reads the ratio back from the row being filled, so the reducer step must come first.
          // The product takes the unrounded torque: 150.44 with a ratio of 20 gives 3008.8,
          // printed 3009, where the printed 150.4 would give 3008.
          const auto relacao = dados->value(dados->row_count() - 1, "redutor_transmissao");
          const auto i = relacao ? numero_de(*relacao, d) : std::nullopt;
          if (!torque || !i) return std::nullopt;
          return platform::format_mask(*i * static_cast<double>(*torque), "###");
        });
      }
      // The type is compared in upper case with texts 483, 482 and 481 in the project's language,
      // and the first match decides: they print texts 611, 612 and 481. An unknown type, or a
      // stand without a motor, gives an empty text.
      campo("motor_tipo", [&]() -> std::string {
        if (m < 1) return {};
        const std::string tipo = maiusculas_motor(prj.motores_laminador[m].tipo_do_motor);
        if (tipo == maiusculas_motor(texto(483, d))) return texto(611, d);
        if (tipo == maiusculas_motor(texto(482, d))) return texto(612, d);
        if (tipo == maiusculas_motor(texto(481, d))) return texto(481, d);
        return {};
      });
    }
  }
  return dados;
}
