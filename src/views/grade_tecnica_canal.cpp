// The groove section of the technical grid: groove type, gaps, groove inputs, fillet radius and
// spread factor, then the process rows (roll diameter, temperature, motor speed, next pass).

#include "model/consultas.h"
#include "model/campos.h"
#include "model/listas_canal.h"
#include "model/motores.h"
#include "model/resultado_calculado.h"
#include "model/tipo_canal.h"
#include "views/grade_tecnica.h"
#include "views/grade_tecnica_comum.h"

using namespace grade_tecnica_detalhe;

namespace {

constexpr SecaoGrade kSecao = SecaoGrade::Canal;

bool familia_plana(const std::string& tipo, int d) { return e_familia_canal(tipo, FamiliaCanal::MesaLisa, d); }

// A groove dimension as the section shows it: the value typed when it reads as a number, a 0
// included; empty otherwise.
std::string valor_dimensao(const std::string& texto_coluna, int d) {
  const std::string s = valor_digitado(texto_coluna);
  return num(s, d) ? s : std::string();
}

// A gap with the mask "##.00" when it is a number above 0; empty otherwise.
std::string valor_luz(const std::string& texto_coluna, int d) {
  const auto n = num(texto_coluna, d);
  return n && *n > 0 ? mascara(*n, "##.00") : std::string();
}

void processo(Projeto& prj, int p, ConteudoGrade& g);

}  // namespace

bool canal_usinado_habilitado(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const std::string& tipo = prj.dados_equip[passe_grade(prj)][col_equip::tipo_canal];
  // By display name only; the "Oval Sueco" and "Redondo" of the list are texts of their own.
  using T = TipoCanal;
  for (T t : {T::OvalCaixaHV, T::Oval, T::CaixaHV, T::CaixaH, T::Dogbone, T::DiamanteTorce, T::DiamanteHorizontal,
              T::Redondo, T::RedondoTorce})
    if (tipo == nome_tipo_canal(t, d)) return true;
  return tipo == tx(kTextoAntigoOvalSueco, d) || tipo == tx(kTextoAntigoRedondo, d);
}

void conta_linhas_canal(Projeto& prj, EstadoGradeTecnica& estado) {
  const int p = passe_grade(prj);
  const int d = prj.deslocamento_idioma;
  const std::string tipo = prj.dados_equip[p][col_equip::tipo_canal];
  // The list marks some blank groove columns as "0"; showing them must not change them.
  const auto colunas = prj.dados_passe[p];
  lista_dados_canal(prj, tipo, p);
  prj.dados_passe[p] = colunas;
  int& n = estado.linhas[static_cast<int>(kSecao)];
  if (!estado.aberta_(kSecao)) {
    n = 0;
    return;
  }
  n = prj.dados_canal.linhas_com_rotulo() + (familia_plana(tipo, d) ? 7 : 8);
}

void preenche_secao_canal_grade(Projeto& prj, const EstadoGradeTecnica& estado, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  if (prj.passe_atual < 2) prj.passe_atual = 2;
  const int p = passe_grade(prj);
  if (!cabecalho_secao(g, kSecao, estado, d)) return;

  const auto& col = prj.dados_passe[p];
  const auto& equip = prj.dados_equip[p];
  const std::string& tipo = equip[col_equip::tipo_canal];
  const auto t = identifica_tipo_canal(tipo, d);
  const bool plano = familia_plana(tipo, d);
  const ListaDimensoes& lista = prj.dados_canal;
  // Types with groove columns of their own: the list carries the adjusted gap as its third row.
  const bool tem_colunas = !lista.rotulo[3].empty();

  LinhaGrade& tipo_linha = nova_linha(g, kSecao);
  tipo_linha.rotulo = tx(269, d);
  tipo_linha.linha = LinhaTecnica::TipoCanal;
  tipo_linha.valor = lista.titulo;
  tipo_linha.fundo_valor = kCorEditavel;
  tipo_linha.rotulo_branco = true;

  // The gap less the roll spring, "##.0" for the flat rolls, "##.00" above 0 for the others.
  auto luz_ajuste = [&]() -> std::string {
    const auto luz = num(col[col_passe::luz], d);
    const auto cedagem = num(equip[col_equip::cedagem], d);
    if (plano) return luz && cedagem ? mascara(*luz - *cedagem, "##.0") : std::string("0");
    if (!luz || !cedagem) return {};
    const double x = *luz - *cedagem;
    const double decimo = platform::parse_number_pt(mascara(x, "0.0")).value_or(0.0);  // as "##.0" rounds
    return decimo > 0 ? mascara(x, "##.00") : std::string();
  };

  int n = 0;
  const size_t primeira = g.linhas.size();
  for (int k = 1; k <= ListaDimensoes::kLinhas; ++k) {
    if (lista.rotulo[k].empty()) continue;
    ++n;
    LinhaGrade& l = nova_linha(g, kSecao);
    l.rotulo = lista.rotulo[k];
    l.linha = linha_do_texto(lista.texto_rotulo[k]);
    l.unidade = lista.unidade[k];
    l.fundo_valor = kCorEditavel;
    if (k == 1) {
      l.coluna_passe = col_passe::luz;
      l.valor = plano ? apara(col[col_passe::luz]) : valor_luz(col[col_passe::luz], d);
    } else if (k == 2) {
      l.coluna_passe = col_passe::luz_de_projeto;
      l.valor = valor_luz(col[col_passe::luz_de_projeto], d);
    } else if (k == 3) {
      l.valor = luz_ajuste();
      l.fundo_valor = kCorSomenteLeitura;
    } else {
      l.coluna_passe = k - 1;
      const CelulaEditada celula{l.linha, l.coluna_passe, lista.titulo};
      l.valor = valor_mostrado_canal(prj, celula, valor_dimensao(col[k - 1], d));
    }
  }
  auto linha_da_coluna = [&](int c) -> LinhaGrade* {
    for (size_t i = primeira; i < g.linhas.size(); ++i)
      if (g.linhas[i].coluna_passe == c) return &g.linhas[i];
    return nullptr;
  };

  if (t == TipoCanal::OvalCaixaHV) {
    // The height follows from the gap and the groove depth.
    if (LinhaGrade* altura = linha_da_coluna(col_passe::oval_caixa::altura)) {
      altura->fundo_valor = kCorSomenteLeitura;
      if (num(col[col_passe::oval_caixa::altura], d)) altura->valor = texto_numero(num_ou_zero(col[col_passe::luz], d) + 2 * num_ou_zero(col[col_passe::oval_caixa::profundidade_canal], d), d);
    }
  } else if (t == TipoCanal::Dogbone) {
    // Centre angle, centre height, centre width and middle width are alternatives: the ones the
    // groove filling derives from the given one are read-only.
    auto cinza = [&](int c) {
      if (LinhaGrade* l = linha_da_coluna(c)) l->fundo_valor = kCorSomenteLeitura;
    };
    const double angulo = num_ou_zero(col[col_passe::dogbone::angulo_centro], d), altura_centro = num_ou_zero(col[col_passe::dogbone::altura_centro], d);
    const double largura_centro = num_ou_zero(col[col_passe::dogbone::largura_centro], d), largura_meio = num_ou_zero(col[col_passe::dogbone::largura_meio], d);
    if (altura_centro > 0) {
      cinza(col_passe::dogbone::angulo_centro);
      cinza(col_passe::dogbone::largura_centro);
      cinza(col_passe::dogbone::largura_meio);
    }
    if (largura_centro > 0 && angulo > 0) {
      cinza(col_passe::dogbone::altura_centro);
      cinza(col_passe::dogbone::largura_meio);
    }
    if (largura_meio > 0 && !(largura_centro > 0) && !(altura_centro > 0)) {
      cinza(col_passe::dogbone::altura_centro);
      cinza(col_passe::dogbone::largura_centro);
    }
  }

  // Fillet radius (grooved family) and spread factor. A type without groove columns of its own
  // shows both read-only, the spread factor as the last calculation found it.
  if (!plano) {
    LinhaGrade& l = nova_linha(g, kSecao);
    l.rotulo = tx(428, d);
    l.linha = LinhaTecnica::RaioConcordancia;
    l.unidade = "mm";
    if (tem_colunas) {
      l.coluna_passe = n;
      l.valor = valor_dimensao(col[n], d);
      l.fundo_valor = kCorEditavel;
    } else {
      l.fundo_valor = kCorSomenteLeitura;
    }
  }
  {
    LinhaGrade& l = nova_linha(g, kSecao);
    l.rotulo = tx(280, d);
    l.fundo_valor = kCorEditavel;
    if (plano) {
      l.coluna_passe = col_passe::mesa_lisa::fator_alargamento;
      l.valor = apara(col[col_passe::mesa_lisa::fator_alargamento]);
    } else if (tem_colunas) {
      l.coluna_passe = n + 1;
      l.valor = valor_dimensao(col[n + 1], d);
    } else {
      l.fundo_valor = kCorSomenteLeitura;
    }
    // The calculated factor is a result: a pass not calculated has none.
    const ResultadoPasse* r = resultado_calculado(prj, p);
    const double fator = r ? (*r)[slot::fator_alargamento] : 0;
    // A typed factor is shown as typed; a 0 stands for the groove's own factor, which a calculated
    // pass shows as it used it.
    if ((l.valor.empty() || num(l.valor, d) == 0.0) && fator > 0) l.valor = texto_numero(fator, d);
  }

  processo(prj, p, g);
}

namespace {

// Roll diameter, temperature, motor speed and the next-pass rows.
void processo(Projeto& prj, int p, ConteudoGrade& g) {
  const int d = prj.deslocamento_idioma;
  const auto& equip = prj.dados_equip[p];

  {
    LinhaGrade& l = nova_linha(g, kSecao);
    l.rotulo = tx(404, d);
    l.linha = LinhaTecnica::DiametroCilindros;
    const auto diametro = num(equip[col_equip::diametro_cilindros], d);
    if (diametro && *diametro != 0) l.valor = equip[col_equip::diametro_cilindros];
    l.fundo_valor = kCorEditavel;
    l.unidade = "mm";
  }
  {
    LinhaGrade& l = nova_linha(g, kSecao);
    l.rotulo = tx(373, d);
    l.linha = LinhaTecnica::Temperatura;
    // A row no bar reached keeps a temperature an earlier calculation wrote: no figure.
    if (p < 2 || temperatura_entrada_atual(prj, p)) l.valor = apara(equip[col_equip::temperatura_barra]);
    if (l.valor == "0") l.valor.clear();
    l.fundo_valor = prj.dados_gerais[campo_geral::temperatura_inicial_projeto].empty() ? kCorEditavel : kCorSomenteLeitura;
    l.unidade = "°C";
  }

  const int t = DevolveTremAtual(prj, p);
  const int s = DevolveGaiolaAtual(prj, p, t);
  const bool trem_valido = t >= 1 && t < static_cast<int>(prj.trens_laminador.size()) && s >= 1 && s <= kMaxGaiolas;
  static const RegistroTrem trem_vazio;
  const RegistroTrem& trem = trem_valido ? prj.trens_laminador[t] : trem_vazio;
  const RegistroGaiolas& gaiolas = trem.gaiolas;
  const int gs = trem_valido ? s : 1;

  {
    LinhaGrade& l = nova_linha(g, kSecao);
    l.rotulo = tx(403, d);
    l.linha = LinhaTecnica::RotacaoMotor;
    l.unidade = tx(544, d);
    l.fundo_valor = kCorEditavel;
    // The motor speed the roll speed gives through the gear ratio; a motor of fixed speed (AC
    // without inverter) shows its speed, read-only.
    l.valor = mascara(num_ou_zero(equip[col_equip::rotacao_passe], d) * num_ou_zero(equip[col_equip::relacao_transmissao], d), "#####");
    const int m = trem_valido ? motor_da_gaiola(prj, t, s) : 0;
    if (m != 0) {
      const RegistroMotor& motor = prj.motores_laminador[m];
      if (motor.tipo_do_motor == tx(483, d) && num(motor.rotacao_maxima, d)) {
        l.fundo_valor = kCorSomenteLeitura;
        l.valor = motor.rotacao_maxima;
      }
    }
  }

  const bool aberto = trem.tipo_do_trem != tx(398, d);
  const auto passes_gaiola = num_valor(gaiolas.numero_passes[gs], d);
  const auto distancia_gaiola = num_valor(gaiolas.distancia_gaiola_seguinte[gs], d);
  auto mostra = [&](const std::string& v) { return aberto && v == "0" ? std::string() : v; };
  if (passes_gaiola && *passes_gaiola == 1 && distancia_gaiola) {
    // A one-pass stand: the distance to the next stand alone.
    LinhaGrade& l = nova_linha(g, kSecao);
    l.rotulo = tx(835, d);
    l.linha = LinhaTecnica::DistanciaPasseSeguinte;
    l.valor = mostra(texto_do_valor(gaiolas.distancia_gaiola_seguinte[gs], d));
    l.fundo_valor = kCorEditavel;
    l.unidade = "m";
    return;
  }
  LinhaGrade& distancia = nova_linha(g, kSecao);
  distancia.rotulo = tx(835, d);
  distancia.linha = LinhaTecnica::DistanciaPasseSeguinte;
  distancia.valor = mostra(equip[col_equip::distancia_ate_passe_seguinte]);
  distancia.fundo_valor = kCorEditavel;
  distancia.unidade = "m";
  LinhaGrade& tempo = nova_linha(g, kSecao);
  tempo.rotulo = tx(532, d);
  tempo.linha = LinhaTecnica::TempoPasseSeguinte;
  tempo.valor = mostra(equip[col_equip::tempo_passe_seguinte]);
  tempo.fundo_valor = kCorEditavel;
  tempo.unidade = "s";

  // Either the distance or the time to the next pass is given: the other one is read-only while
  // it is set, and the status bar says how to free it.
  const auto D = num(equip[col_equip::distancia_ate_passe_seguinte], d), T = num(equip[col_equip::tempo_passe_seguinte], d);
  const std::string ambos = tx(836, d) + " " + tx(835, d) + tx(443, d) + tx(532, d);
  if (D && T && *D == 0 && *T == 0) {
    g.mensagem_status = ambos;
  } else if (D && *D > 0 && ((T && *T == 0) || !T)) {
    g.mensagem_status = tx(837, d);
    tempo.fundo_valor = kCorSomenteLeitura;
  } else if (T && *T > 0 && ((D && *D == 0) || !D)) {
    g.mensagem_status = tx(838, d);
    distancia.fundo_valor = kCorSomenteLeitura;
  } else if ((D && *D <= 0 && !T) || (!D && T && *T <= 0)) {
    g.mensagem_status = ambos;
  }
}

}  // namespace
