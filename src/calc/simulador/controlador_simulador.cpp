#include "calc/simulador/controlador_simulador.h"

#include "calc/edicao_grade.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

std::optional<double> le_numero(const Projeto& prj, const std::string& texto) {
  return numero_de(texto, prj.deslocamento_idioma);
}

std::string texto_de(const Projeto& prj, double v) { return texto_numero(v, prj.deslocamento_idioma); }

void executa(const std::function<void()>& passo) {
  if (passo) passo();
}

// The gear ratio of the pass, when a motor speed can be turned into a roll speed with it.
std::optional<double> relacao_transmissao(const Projeto& prj, int p) {
  const auto r = le_numero(prj, prj.dados_equip[p][col_equip::relacao_transmissao]);
  if (!r || *r == 0) return std::nullopt;
  return r;
}

// The arrows: recalculate and save, reload from the file keeping the current pass, recalculate (a
// load keeps no working value of the calculation), redraw, panel values.
void ciclo_seta(Projeto& prj, const PassosCiclo& passos) {
  const std::int16_t passe_antes_recarga = prj.passe_atual;
  passos.calcula_e_grava();
  executa(passos.carrega);
  prj.passe_atual = passe_antes_recarga;
  executa(passos.calcula);
  executa(passos.redesenha);
  executa(passos.escreve_valores);
}

// The value boxes other than the gap: recalculate, save, redraw.
void ciclo_caixa(const PassosCiclo& passos) {
  passos.calcula_e_grava();
  executa(passos.redesenha);
}

void posiciona(Deslizante& s, int v) {
  s.mostra(v);
  s.define_posicao(v);
}

int passe(const Projeto& prj) { return prj.passe_atual >= 1 && prj.passe_atual <= kMaxPasses ? prj.passe_atual : 0; }

// Whether an arrow's step leaves the value within its quantity's range: one that would leave it
// steps nothing.
bool na_faixa(const Projeto& prj, Grandeza g, double v) {
  return !recusa_da_grandeza(prj, g, platform::plain_number(v, ','));
}

}  // namespace

void PassosCiclo::calcula_e_grava() const {
  executa(calcula);
  executa(grava);
}

RegraValor regra_caixa_simulador(const Projeto& prj, LinhaValor linha) {
  switch (linha) {
    // The ranges every window gives these quantities.
    case LinhaValor::Luz: return regra_da_grandeza(Grandeza::luz);
    case LinhaValor::Temperatura: return regra_da_grandeza(Grandeza::temperatura);
    case LinhaValor::Rotacao: return regra_rotacao_motor_passe(prj, passe(prj));
    // The diameters of the current pass's stand.
    case LinhaValor::Diametro: return regra_diametro_cilindros(prj);
  }
  return regra_da_grandeza(Grandeza::rotacao_motor_passe);
}

std::optional<std::string> recusa_caixa_simulador(const Projeto& prj, LinhaValor linha, const std::string& digitado) {
  // The roll diameter in the grid's words, with the stand's range.
  if (linha == LinhaValor::Diametro) return recusa_diametro_cilindros(prj, digitado);
  // A new motor speed within the maximum of the pass's own motor, as the grid takes it; the speed
  // in force, left as it stands, only within the quantity's range.
  if (linha == LinhaValor::Rotacao) {
    if (digitado == caixa_em_vigor(prj, linha)) return recusa_da_grandeza(prj, Grandeza::rotacao_motor_passe, digitado);
    return recusa_rotacao_motor_passe(prj, passe(prj), digitado);
  }
  const Grandeza g = linha == LinhaValor::Luz           ? Grandeza::luz
                     : linha == LinhaValor::Temperatura ? Grandeza::temperatura
                                                        : Grandeza::rotacao_motor_passe;
  return recusa_da_grandeza(prj, g, digitado);
}

RegraValor regra_fator_simulador() { return regra_fator_endurecimento(); }

std::string caixa_em_vigor(const Projeto& prj, LinhaValor linha) {
  const int p = passe(prj);
  const int d = prj.deslocamento_idioma;
  switch (linha) {
    case LinhaValor::Luz: return texto_convertido(prj.dados_passe[p][col_passe::luz], d);
    case LinhaValor::Temperatura: {
      const std::string& inicial = prj.dados_gerais[campo_geral::temperatura_inicial_projeto];
      if (!inicial.empty() && p == 2) return platform::format_mask(texto_convertido(inicial, d), "####");
      return platform::format_mask(texto_convertido(prj.dados_equip[p][col_equip::temperatura_barra], d), "####");
    }
    case LinhaValor::Rotacao: {
      const auto r = relacao_transmissao(prj, p);
      if (!r) return {};
      return platform::format_mask(le_numero(prj, prj.dados_equip[p][col_equip::rotacao_passe]).value_or(0) * *r,
                                   "#");
    }
    case LinhaValor::Diametro: return texto_convertido(prj.dados_equip[p][col_equip::diametro_cilindros], d);
  }
  return {};
}

std::string fator_em_vigor(const Projeto& prj) {
  return texto_convertido(prj.dados_gerais[campo_geral::fator_endurecimento], prj.deslocamento_idioma);
}

namespace {

LinhaSimulador& linha_do_painel(PainelSimulador& painel, LinhaValor linha) {
  return linha == LinhaValor::Luz           ? painel.luz
         : linha == LinhaValor::Temperatura ? painel.temperatura
         : linha == LinhaValor::Rotacao     ? painel.rotacao
                                            : painel.diametro;
}

// An arrow or the slider steps from the value in force, never from a text Enter refused.
void volta_ao_valor_em_vigor(const Projeto& prj, PainelSimulador& painel, LinhaValor linha) {
  LinhaSimulador& l = linha_do_painel(painel, linha);
  if (!l.recusada) return;
  l.caixa = caixa_em_vigor(prj, linha);
  l.recusada = false;
}

}  // namespace

void seta_simulador(Projeto& prj, PainelSimulador& painel, LinhaValor linha, bool direita, const PassosCiclo& passos) {
  const int p = passe(prj);
  if (p == 0 || (linha == LinhaValor::Rotacao && recusa_rotacao_pela_producao(prj))) return;
  volta_ao_valor_em_vigor(prj, painel, linha);
  auto pode = [direita](const Deslizante& s) { return direita ? s.posicao < s.maximo : s.posicao > s.minimo; };
  switch (linha) {
    case LinhaValor::Luz: {
      const auto n = le_numero(prj, painel.luz.caixa);
      if (!pode(painel.luz.deslizante) || !n) return;
      const double v = *n + (direita ? 0.1 : -0.1);
      if (!na_faixa(prj, Grandeza::luz, v)) return;
      prj.dados_passe[p][col_passe::luz] = texto_de(prj, v);
      painel.luz.caixa = platform::format_mask(v, "###.0");
      posiciona(painel.luz.deslizante, inteiro(v * 5));
      painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
      break;
    }
    case LinhaValor::Temperatura: {
      const auto n = le_numero(prj, painel.temperatura.caixa);
      Deslizante& s = painel.temperatura.deslizante;
      if (!pode(s) || !n) return;
      const double v = *n + (direita ? 10 : -10);
      if (!na_faixa(prj, Grandeza::temperatura, v)) return;
      if (p == 2) prj.dados_gerais[campo_geral::temperatura_inicial_projeto] = texto_de(prj, v);
      else if (p > 2) prj.dados_equip[p][col_equip::temperatura_barra] = texto_de(prj, v);
      painel.temperatura.caixa = platform::format_mask(v, "####");
      // The slider spans the temperature's range.
      s.define_maximo(inteiro(faixa_da_grandeza(Grandeza::temperatura).maximo));
      s.define_minimo(inteiro(faixa_da_grandeza(Grandeza::temperatura).minimo));
      posiciona(s, inteiro(v));
      break;
    }
    case LinhaValor::Rotacao: {
      const auto n = le_numero(prj, painel.rotacao.caixa);
      const auto r = relacao_transmissao(prj, p);
      const double v = n.value_or(0) + (direita ? 10 : -10);
      if (pode(painel.rotacao.deslizante) && n && r && na_faixa(prj, Grandeza::rotacao_motor_passe, v)) {
        prj.dados_equip[p][col_equip::rotacao_passe] = texto_de(prj, v / *r);
        painel.rotacao.caixa = direita ? platform::format_mask(v, "#") : texto_de(prj, v);
        posiciona(painel.rotacao.deslizante, inteiro(v));
        painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
        ciclo_seta(prj, passos);
      }
      // The right arrow confirms the box whether it stepped or not.
      if (direita) confirma_caixa_simulador(prj, painel, LinhaValor::Rotacao, passos);
      return;
    }
    case LinhaValor::Diametro: {
      const auto n = le_numero(prj, painel.diametro.caixa);
      if (!pode(painel.diametro.deslizante) || !n) return;
      const double v = *n + (direita ? 1 : -1);
      prj.dados_equip[p][col_equip::diametro_cilindros] = texto_de(prj, v);
      if (auto aviso = diametro_dado_por_passe(prj)) painel.aviso = *aviso;
      painel.diametro.caixa = platform::format_mask(v, "####");
      posiciona(painel.diametro.deslizante, inteiro(v));
      break;
    }
  }
  ciclo_seta(prj, passos);
}

void desliza_simulador(Projeto& prj, PainelSimulador& painel, LinhaValor linha, int posicao,
                       const PassosCiclo& passos) {
  const int p = passe(prj);
  if (p == 0 || (linha == LinhaValor::Rotacao && recusa_rotacao_pela_producao(prj))) return;
  volta_ao_valor_em_vigor(prj, painel, linha);
  auto redesenha = [&] {
    if (!painel.preenchendo) executa(passos.redesenha);
  };
  switch (linha) {
    case LinhaValor::Luz: {
      if (posicao <= 0) return;  // no gap at or below 0
      const double luz = posicao / 5.0;
      painel.dica_luz = texto_de(prj, luz);
      prj.dados_passe[p][col_passe::luz] = texto_de(prj, luz);
      painel.luz.caixa = platform::format_mask(luz, "###.0");
      painel.luz.deslizante.define_posicao(posicao);
      painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
      passos.calcula_e_grava();
      redesenha();
      return;
    }
    case LinhaValor::Temperatura:
      if (prj.dados_gerais[campo_geral::temperatura_inicial_projeto].empty())
        prj.dados_equip[p][col_equip::temperatura_barra] = texto_de(prj, posicao);
      painel.temperatura.caixa = platform::format_mask(static_cast<double>(posicao), "####");
      painel.temperatura.deslizante.define_posicao(posicao);
      passos.calcula_e_grava();
      redesenha();
      return;
    case LinhaValor::Rotacao: {
      const auto r = relacao_transmissao(prj, p);
      if (!r) return;  // no roll speed follows from the motor speed
      prj.dados_equip[p][col_equip::rotacao_passe] = texto_de(prj, posicao / *r);
      painel.rotacao.caixa = std::to_string(posicao);
      painel.rotacao.deslizante.define_posicao(posicao);
      passos.calcula_e_grava();
      executa(passos.redesenha);
      redesenha();
      confirma_caixa_simulador(prj, painel, LinhaValor::Rotacao, passos);
      return;
    }
    case LinhaValor::Diametro:
      prj.dados_equip[p][col_equip::diametro_cilindros] = texto_de(prj, posicao);
      if (auto aviso = diametro_dado_por_passe(prj)) painel.aviso = *aviso;
      painel.diametro.caixa = platform::format_mask(static_cast<double>(posicao), "####");
      painel.diametro.deslizante.define_posicao(posicao);
      passos.calcula_e_grava();
      redesenha();
      return;
  }
}

std::optional<std::string> confirma_caixa_simulador(Projeto& prj, PainelSimulador& painel, LinhaValor linha,
                                                    const PassosCiclo& passos) {
  const int p = passe(prj);
  if (p < 2 || p != passe_grade(prj)) return std::nullopt;
  const int d = prj.deslocamento_idioma;
  // A refused text stays in its box, marked, until the user acts; the value in force stands.
  auto recusa = [&](LinhaSimulador& l, const std::string&, const std::string& motivo) {
    l.recusada = true;
    return std::optional<std::string>(motivo);
  };
  LinhaSimulador& l = linha_do_painel(painel, linha);
  if (linha == LinhaValor::Temperatura && painel.temperatura.caixa_cinza) return std::nullopt;
  // No roll speed follows from a motor speed without a gear ratio.
  if (linha == LinhaValor::Rotacao && !relacao_transmissao(prj, p))
    return recusa(l, caixa_em_vigor(prj, linha), sem_brancos(texto(339, d)) + ": " + texto(405, d));
  if (linha == LinhaValor::Rotacao)
    if (const auto motivo = recusa_rotacao_pela_producao(prj)) return recusa(l, caixa_em_vigor(prj, linha), *motivo);
  // An empty motor speed, or 0, stands for the speed in force.
  if (linha == LinhaValor::Rotacao && (sem_brancos(l.caixa).empty() || l.caixa == "0"))
    l.caixa = caixa_em_vigor(prj, linha);
  l.recusada = false;
  // A text that is no number, or a number the quantity can never take, is refused first.
  if (const auto motivo = recusa_caixa_simulador(prj, linha, l.caixa)) return recusa(l, {}, *motivo);
  switch (linha) {
    case LinhaValor::Luz: {
      const auto n = le_numero(prj, painel.luz.caixa);
      if (!n) return std::nullopt;
      const std::string em_vigor = texto_convertido(prj.dados_passe[p][col_passe::luz], d);
      // The grid's own check of the gap stores the typed text when it accepts it.
      const ResultadoEdicao r = EditaCelulaLuz(prj, painel.luz.caixa);
      if (!r.ciclo) return recusa(painel.luz, em_vigor, r.mensagem.value_or(texto(405, d)));
      Deslizante& s = painel.luz.deslizante;
      const int posicao = inteiro(*n * 5);
      const bool mesa_lisa =
          e_tipo_canal(prj.dados_equip[p][col_equip::tipo_canal], {TipoCanal::MesaLisaHV, TipoCanal::MesaLisaH}, d);
      if (posicao > s.maximo || !mesa_lisa) s.define_maximo(300);
      painel.luz_sem_cedagem = luz_sem_cedagem(prj, p);
      posiciona(s, posicao);
      const std::int16_t passe_antes_recarga = prj.passe_atual;
      passos.calcula_e_grava();
      executa(passos.carrega);
      prj.passe_atual = passe_antes_recarga;
      executa(passos.calcula);
      executa(passos.redesenha);
      return std::nullopt;
    }
    case LinhaValor::Rotacao: {
      const auto r = relacao_transmissao(prj, p);
      if (!r) return std::nullopt;  // no roll speed follows from the motor speed
      const std::string em_vigor = caixa_em_vigor(prj, linha);
      const auto n = le_numero(prj, painel.rotacao.caixa);
      if (!n) return std::nullopt;
      if (*n < 0) return recusa(painel.rotacao, em_vigor, texto(405, d));
      prj.dados_equip[p][col_equip::rotacao_passe] = texto_de(prj, *n / *r);
      posiciona(painel.rotacao.deslizante, inteiro(*n));
      ciclo_caixa(passos);
      return std::nullopt;
    }
    case LinhaValor::Temperatura: {
      const auto n = le_numero(prj, painel.temperatura.caixa);
      if (!n) return std::nullopt;
      const std::string em_vigor =
          platform::format_mask(texto_convertido(prj.dados_equip[p][col_equip::temperatura_barra], d), "####");
      // The grid takes no temperature at or below 0; the process page none above its maximum.
      if (*n <= 0) return recusa(painel.temperatura, em_vigor, texto(405, d));
      if (const RegraCampo* regra = regra_do_campo(prj, TipoNo::processo, texto(80, d)))
        if (auto motivo = recusa_do_campo(prj, *regra, painel.temperatura.caixa))
          return recusa(painel.temperatura, em_vigor, *motivo);
      Deslizante& s = painel.temperatura.deslizante;
      s.define_maximo(inteiro(faixa_da_grandeza(Grandeza::temperatura).maximo));
      s.define_minimo(inteiro(faixa_da_grandeza(Grandeza::temperatura).minimo));
      if (prj.dados_gerais[campo_geral::temperatura_inicial_projeto].empty())
        prj.dados_equip[p][col_equip::temperatura_barra] = texto_de(prj, *n);
      posiciona(s, inteiro(*n));
      ciclo_caixa(passos);
      return std::nullopt;
    }
    case LinhaValor::Diametro: {
      const auto n = le_numero(prj, painel.diametro.caixa);
      if (!n) return std::nullopt;
      const std::string em_vigor = texto_convertido(prj.dados_equip[p][col_equip::diametro_cilindros], d);
      // The grid's own check (the stand's roll diameter limits) stores the diameter and its basis.
      const ResultadoEdicao r = EditaCelulaDiametro(prj, painel.diametro.caixa);
      if (!r.ciclo) return recusa(painel.diametro, em_vigor, r.mensagem.value_or(texto(405, d)));
      if (r.mensagem && !r.mensagem->empty()) painel.aviso = *r.mensagem;
      posiciona(painel.diametro.deslizante, inteiro(*n));
      ciclo_caixa(passos);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void escolhe_aco_simulador(Projeto& prj, PainelSimulador& painel, const std::string& nome,
                           const std::optional<std::string>& fator, const PassosCiclo& passos) {
  prj.aco_laminado_projeto = nome;
  painel.aco = nome;
  // A steel whose factor is not a number above 0 changes the name only.
  const auto f = fator ? valor_aceito(prj, regra_fator_simulador(), *fator) : std::nullopt;
  if (f) {
    prj.dados_gerais[campo_geral::fator_endurecimento] = texto_de(prj, *f);
    painel.fator = prj.dados_gerais[campo_geral::fator_endurecimento];
  }
  // The name alone changes no result; it is saved as every edit is.
  if (!f) return passos.calcula_e_grava();
  ciclo_caixa(passos);
}

std::optional<std::string> confirma_fator_simulador(Projeto& prj, PainelSimulador& painel, const PassosCiclo& passos) {
  painel.fator_recusado = false;
  if (const auto motivo = recusa_do_valor(prj, regra_fator_simulador(), painel.fator)) {
    painel.fator_recusado = true;  // the text stays, marked; the factor in force stands
    return motivo;
  }
  const auto n = le_numero(prj, painel.fator);
  if (!n) return std::nullopt;
  prj.dados_gerais[campo_geral::fator_endurecimento] = texto_de(prj, *n);
  ciclo_caixa(passos);
  return std::nullopt;
}

void aplica_valores_online_simulador(Projeto& prj, PainelSimulador& painel, const std::string& rotacao,
                                     const std::string& luz, const std::string& temperatura,
                                     const EditandoCaixas& editando, const PassosCiclo& passos) {
  auto aplica = [&](LinhaSimulador& l, const std::string& valor, bool editada, LinhaValor linha) {
    const auto n = le_numero(prj, valor);
    if (editada || !n || *n <= 0) return;
    if (l.caixa_cinza && linha == LinhaValor::Temperatura) return;  // the grey box takes nothing
    l.caixa = valor;
    confirma_caixa_simulador(prj, painel, linha, passos);
  };
  aplica(painel.luz, luz, editando.luz, LinhaValor::Luz);
  aplica(painel.rotacao, rotacao, editando.rotacao, LinhaValor::Rotacao);
  aplica(painel.temperatura, temperatura, editando.temperatura, LinhaValor::Temperatura);
}
