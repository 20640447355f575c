#include "editor/paginas_equipamento.h"

#include <algorithm>

#include "editor/paginas.h"
#include "editor/paginas_comum.h"
#include "model/projeto.h"

namespace {

constexpr std::size_t kLarguraCampo = 150;

bool ca_sem_inversor(const Projeto& prj, const RegistroMotor& m) { return m.tipo_do_motor == tx(prj, 483); }

// A list page: a count in row 1 and one name per record below it.
template <typename Registro, typename Nome>
Pagina pagina_de_lista(const Projeto& prj, const std::string& chave, int quantidade, int legenda_quantidade,
                       int legenda_nome, const Registro& registros, Nome nome) {
  const int n = std::clamp(quantidade, 0, 50);
  Pagina p = pagina_vazia(prj, chave, n + 2, false);
  p.linha(1) = linha_texto(tx(prj, legenda_quantidade), inteiro_texto(quantidade));
  for (int i = 1; i <= n; ++i) p.linha(i + 1) = linha_texto(tx(prj, legenda_nome), nome(registros[i]));
  return p;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Motors.

Pagina abre_motor(const Projeto& prj) {
  return pagina_de_lista(prj, "gmotores", prj.quantidade_motores, 539, 540, prj.motores_laminador,
                         [](const RegistroMotor& m) { return m.nome_do_motor; });
}

Resultado EditaCelulaMotor(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto) {
  if (!pagina.tem_linha(linha)) return aceita();
  if (linha == 1) {
    const auto n = le_contagem(prj, texto, 1, kMaxMotores);
    if (!n) return recusa(mensagem_contagem(prj, 1, kMaxMotores));
    prj.quantidade_motores = static_cast<std::int16_t>(*n);
    return aceita(true);
  }
  const int m = linha - 1;
  if (m < 1 || m > std::min<int>(prj.quantidade_motores, kMaxMotores)) return aceita();
  if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.motores_laminador[m].nome_do_motor = texto;
  return aceita(true);
}

Pagina abre_motores(const Projeto& prj, int numeromotor) {
  if (numeromotor < 1 || numeromotor > kMaxMotores) return pagina_vazia(prj, {}, 1, false);
  const RegistroMotor& m = prj.motores_laminador[numeromotor];
  Pagina p = pagina_vazia(prj, chave_motor(numeromotor), 8, false);
  p.cabecalho[1] = m.nome_do_motor;
  p.linha(1) = linha_lista(tx(prj, 469), m.tipo_do_motor, {tx(prj, 481), tx(prj, 482), tx(prj, 483)});
  p.linha(2) = linha_texto(tx(prj, 541), convertido(prj, m.potencia_nominal), tx(prj, 542));
  p.linha(3) = linha_texto(tx(prj, 543), m.rotacao_base_nominal, tx(prj, 544));
  p.linha(4) = linha_texto(tx(prj, 545), m.rotacao_maxima, tx(prj, 544));
  p.linha(5) = linha_texto(tx(prj, 546), convertido(prj, m.potencia_rotacao_maxima), tx(prj, 542));
  p.linha(6) = linha_texto(tx(prj, 547), convertido(prj, m.tensao_nominal), tx(prj, 548));
  p.linha(7) = linha_texto(tx(prj, 887), convertido(prj, m.fatorregulagem), "%");
  if (ca_sem_inversor(prj, m))
    for (int r : {4, 5}) {
      p.linha(r).somente_leitura = true;
      p.linha(r).editor = Editor::nenhum;
    }
  return p;
}

Resultado EditaCelulaMotores(Projeto& prj, int numeromotor, int linha, const std::string& texto) {
  if (numeromotor < 1 || numeromotor > kMaxMotores) return aceita();
  RegistroMotor& m = prj.motores_laminador[numeromotor];
  if (linha < 2 || linha > 7) return aceita();
  if (ca_sem_inversor(prj, m) && (linha == 4 || linha == 5)) return aceita();
  if (!sem_brancos(texto).empty() && !e_numero(prj, texto)) return recusa(mensagem_numero(prj));
  if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  switch (linha) {
    case 2:
      m.potencia_nominal = texto;
      if (ca_sem_inversor(prj, m)) m.potencia_rotacao_maxima = texto;
      break;
    case 3:
      m.rotacao_base_nominal = texto;
      if (ca_sem_inversor(prj, m)) m.rotacao_maxima = texto;
      break;
    case 4: m.rotacao_maxima = texto; break;
    case 5: m.potencia_rotacao_maxima = texto; break;
    case 6: m.tensao_nominal = texto; break;
    case 7: m.fatorregulagem = texto; break;
    default: break;
  }
  return aceita();
}

Resultado cmb_tipo_motor_Click(Projeto& prj, int numeromotor, const std::string& item) {
  if (numeromotor < 1 || numeromotor > kMaxMotores) return aceita();
  RegistroMotor& m = prj.motores_laminador[numeromotor];
  m.tipo_do_motor = item;
  // Without an inverter the motor runs at its base speed: the values at maximum speed follow the
  // nominal ones.
  if (ca_sem_inversor(prj, m)) {
    m.potencia_rotacao_maxima = m.potencia_nominal;
    m.rotacao_maxima = m.rotacao_base_nominal;
  }
  return aceita();
}

// -------------------------------------------------------------------------------------------------
// Finishing blocks.

Pagina abre_blocos(const Projeto& prj) {
  return pagina_de_lista(prj, "blocos", prj.quantidade_blocos, 983, 984, prj.blocos_laminador,
                         [](const RegistroBloco& b) { return b.nomebloco; });
}

Resultado EditaCelulaBlocos(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto) {
  if (!pagina.tem_linha(linha)) return aceita();
  if (linha == 1) {
    const auto n = le_contagem(prj, texto, 1, kMaxBlocos);
    if (!n) return recusa(mensagem_contagem(prj, 1, kMaxBlocos));
    prj.quantidade_blocos = static_cast<std::int16_t>(*n);
    return aceita(true);
  }
  const int b = linha - 1;
  if (b < 1 || b > std::min<int>(prj.quantidade_blocos, kMaxBlocos)) return aceita();
  if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.blocos_laminador[b].nomebloco = texto;
  return aceita(true);
}

Pagina abre_bloco(const Projeto& prj, const ContextoEditor& ctx, int numerobloco) {
  if (numerobloco < 1 || numerobloco > kMaxBlocos) return pagina_vazia(prj, {}, 1, false);
  const RegistroBloco& b = prj.blocos_laminador[numerobloco];
  Pagina p = pagina_vazia(prj, chave_bloco(numerobloco), 3, false);
  p.cabecalho[1] = "Nome";
  // The number as its text with the sign position in front (a blank for a positive number).
  p.linha(1) = linha_texto(tx(prj, 986), (b.ngaiolas < 0 ? "" : " ") + inteiro_texto(b.ngaiolas));
  LinhaPagina primeira;
  primeira.legenda = tx(prj, 987);
  primeira.valor = b.primeiragaiola;
  primeira.editor = Editor::lista_texto;
  primeira.itens = ctx.gaiolas_ibloc;
  primeira.preselecao = -1;
  p.linha(2) = primeira;
  return p;
}

Resultado EditaCelulaiBloc(Projeto& prj, int numerobloco, int linha, const std::string& texto) {
  if (numerobloco < 1 || numerobloco > kMaxBlocos || linha != 1) return aceita();
  if (sem_brancos(texto).empty()) {
    prj.blocos_laminador[numerobloco].ngaiolas = 0;
    return aceita();
  }
  const auto n = le_contagem(prj, texto, 0, kMaxGaiolas);
  if (!n) return recusa(mensagem_contagem(prj, 0, kMaxGaiolas));
  prj.blocos_laminador[numerobloco].ngaiolas = static_cast<std::int16_t>(*n);
  return aceita();
}

Resultado cmb_ibloc_Click(Projeto& prj, int numerobloco, const std::string& item) {
  if (numerobloco < 1 || numerobloco > kMaxBlocos) return aceita();
  if (conta_caracteres(item) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.blocos_laminador[numerobloco].primeiragaiola = item;
  return aceita();
}
