#include "calc/desenho/pagina_motor.h"

#include <algorithm>
#include <cctype>

#include "model/campos.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

std::string maiusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

int peganpasse(const Projeto& prj, const std::string& nome_gaiola) {
  int n = 1;
  const std::string sim = texto(808, prj.deslocamento_idioma);
  for (int t = 1; t <= prj.total_trens && t <= kMaxTrens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    for (int s = 1; s <= trem.numero_de_gaiolas && s <= kMaxGaiolas; ++s) {
      if (trem.gaiolas.laminagaiola[s].to_text() != sim) continue;
      ++n;
      if (trem.gaiolas.nome_da_gaiola[s] == nome_gaiola) return n;
    }
  }
  return 1;
}

std::string abreviatura_tipo_canal(const std::string& tipo, int deslocamento_idioma) {
  const auto t = identifica_tipo_canal(tipo, deslocamento_idioma);
  if (!t) return {};
  int numero = 0;
  switch (*t) {
    case TipoCanal::Quadrado: numero = 685; break;
    case TipoCanal::Oval: numero = 686; break;
    case TipoCanal::Redondo:
    case TipoCanal::RedondoTorce: numero = 687; break;
    case TipoCanal::DiamanteTorce: numero = 688; break;
    case TipoCanal::DiamanteHorizontal: numero = 689; break;
    case TipoCanal::CaixaHV: numero = 690; break;
    case TipoCanal::CaixaH: numero = 691; break;
    case TipoCanal::OvalSueco: numero = 692; break;
    case TipoCanal::MesaLisaHV:
    case TipoCanal::Retangulo: numero = 693; break;
    case TipoCanal::MesaLisaH:
    case TipoCanal::RetanguloHorizontal: numero = 694; break;
    case TipoCanal::PasseCanteador: numero = 695; break;
    case TipoCanal::QuadradoAutoCentrante: numero = 696; break;
    case TipoCanal::Dogbone: numero = 697; break;
    case TipoCanal::Slit: numero = 698; break;
    default: return {};
  }
  return texto(numero, deslocamento_idioma);
}

std::string numero_impresso(double v) {
  const std::string s = platform::plain_number(v);
  return (v < 0 ? "" : " ") + s + " ";
}

std::vector<LinhaPaginaMotor> linhas_pagina_motor(const Projeto& prj, const std::string& numero_desenho) {
  const int p = std::clamp<int>(prj.passe_atual, 0, kMaxPasses);
  const int idioma = prj.deslocamento_idioma;
  auto tx = [&](int n) { return texto(n, idioma); };
  const int t = DevolveTremAtual(prj, p);
  const int g = DevolveGaiolaAtual(prj, p, t);
  const RegistroGaiolas& gs = prj.trens_laminador[t].gaiolas;
  const std::string nome_gaiola = gs.nome_da_gaiola[g];

  const RegistroMotor* motor = nullptr;
  const std::string motor_gaiola = maiusculas(gs.motor_de_acionamento[g].to_text());
  for (int i = 1; i <= prj.quantidade_motores && i <= kMaxMotores; ++i)
    if (maiusculas(prj.motores_laminador[i].nome_do_motor) == motor_gaiola) motor = &prj.motores_laminador[i];
  auto do_motor = [&](std::string RegistroMotor::*campo) { return motor ? motor->*campo : std::string(); };

  const ResultadoPasse& r = prj.resultados_passe[p];
  const auto& e = prj.dados_equip[p];
  const double relacao = platform::parse_number_pt(e[col_equip::relacao_transmissao]).value_or(0.0);
  const double rotacao_motor =
      platform::parse_number_pt(platform::format_mask(relacao * r[slot::rotacao_cilindro], "0.0")).value_or(0.0);

  using L = LinhaPaginaMotor;
  return {
      L{35, tx(569), nome_gaiola, "", 9, true},
      L{45, tx(947) + ":", "", "", 8, true},
      L{50, tx(616), do_motor(&RegistroMotor::tipo_do_motor), "", 8, false},
      L{55, tx(948), do_motor(&RegistroMotor::potencia_nominal), "kW", 8, false},
      L{60, tx(949), do_motor(&RegistroMotor::rotacao_base_nominal), "rpm", 8, false},
      L{65, tx(545), do_motor(&RegistroMotor::rotacao_maxima), "rpm", 8, false},
      L{70, tx(887), do_motor(&RegistroMotor::fatorregulagem), "%", 8, false},
      L{80, tx(950), "", "", 8, true},
      L{85, tx(15), numero_impresso(peganpasse(prj, nome_gaiola) - 1), "", 8, false},
      L{90, tx(65), numero_desenho, "", 8, false},
      L{95, tx(656), abreviatura_tipo_canal(e[col_equip::tipo_canal], idioma), "", 8, false},
      L{105, tx(951), "", "", 8, true},
      L{110, tx(246), platform::format_mask(r[slot::largura_alargamento_livre], "###,##0.00"), "mm", 8, false},
      L{115, tx(247), platform::format_mask(r[slot::altura_saida], "###,##0.00"), "mm", 8, false},
      L{120, tx(952), platform::format_mask(r[slot::reducao_area], "00.00"), "%", 8, false},
      L{130, tx(953), "", "", 8, true},
      L{135, tx(508), prj.aco_laminado_projeto.to_text(), "", 8, false},
      L{140, tx(373), e[col_equip::temperatura_barra], tx(510), 8, false},
      L{145, tx(954), platform::format_mask(r[slot::diametro_nominal], "0.0"), "mm", 8, false},
      L{155, tx(303), "", "", 8, true},
      L{160, tx(955), platform::format_mask(r[slot::potencia_total], "00.00"), "kW", 8, false},
      L{165, tx(59), numero_impresso(rotacao_motor), "rpm", 8, false},
      L{170, tx(556), platform::format_mask(r[slot::torque_total], "00.00"), "KNm", 8, false},
  };
}
