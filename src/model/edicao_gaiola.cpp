/*
 * Stores what is typed or chosen on a stand's page. The caption selects the field: values of the
 * stand itself go to the train's stand record, while values repeated for each pass go to the
 * equipment rows found through linhas_da_gaiola. Changing the motor or the gear ratio also
 * recomputes the speed of the stand's rolled passes. Changes to the number of passes or to the
 * rolling switch go through altera_disposicao, together with a way to undo them, because they move
 * rows of the pass tables.
 */
#include "model/edicao_gaiola.h"

#include <algorithm>
#include <cmath>

#include "model/conversao.h"
#include "model/consultas.h"
#include "model/disposicao_passes.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "platform/vbnum.h"

namespace {

template <std::size_t N>
const char* codigo_do_texto(const Projeto& prj, const ItemCodigo (&itens)[N], const std::string& texto) {
  // The lists show translated texts but the rows hold codes. Null means the item is not in the
  // list, and callers then leave the stored code alone.
  for (const ItemCodigo& i : itens)
    if (texto == tx(prj, i.texto)) return i.codigo;
  return nullptr;
}

// Speed of the rolled passes of a stand driven by an AC motor without inverter: the motor's
// maximum speed divided by the gear ratio.
void aplica_regra_rotacao(Projeto& prj, int t, int s) {
  const int m = motor_da_gaiola(prj, t, s);
  // The rule applies only to motors of the type named by text 483; for the others, or with no
  // motor, the speed typed by the user stands.
  if (m == 0 || prj.motores_laminador[m].tipo_do_motor != tx(prj, 483)) return;
  const auto rotacao = numero(prj, prj.motores_laminador[m].rotacao_maxima);
  if (!rotacao) return;
  for (const LinhaPasse& l : linhas_da_gaiola(prj, t, s)) {
    if (l.linha == 0 || l.estacionado) continue;
    auto& e = prj.dados_equip[l.linha];
    const auto relacao = numero(prj, e[15]);
    // Passes without a positive ratio keep their speed, which also avoids dividing by zero. A
    // motor at 1200 with a ratio of 4 gives 300.
    if (relacao && *relacao > 0) e[11] = texto_numero(*rotacao / *relacao, prj.deslocamento_idioma);
  }
}

}  // namespace

// Both indices start at 1; the callers check this before indexing the train and stand arrays.
bool gaiola_valida(int t, int s) { return t >= 1 && t <= kMaxTrens && s >= 1 && s <= kMaxGaiolas; }

bool trem_continuo(const Projeto& prj, int t) { return prj.trens_laminador[t].tipo_do_trem == tx(prj, 398); }

// The disc positions of a finishing block: "45 " / "90 ", text 917, " - ", the side.
std::vector<std::string> posicoes_disco(const Projeto& prj) {
  return {"45 " + tx(prj, 917) + " - " + tx(prj, 918), "45 " + tx(prj, 917) + " - " + tx(prj, 919),
          "90 " + tx(prj, 917) + " - " + tx(prj, 908), "90 " + tx(prj, 917) + " - " + tx(prj, 909)};
}

std::string primeiro_digito(const std::string& codigo) {
  if (codigo.empty() || codigo[0] == ' ') return {};
  return codigo.substr(0, 1);
}

std::string segundo_digito(const std::string& codigo) {
  const std::string limpo = sem_brancos(codigo);
  // A code of one digit has no second digit, so "3" gives "" and "32" gives "2".
  if (limpo.size() < 2) return {};
  return limpo.substr(limpo.size() - 1);
}

std::string compoe_posicao(const std::string& antigo, ListaPosicao lista, int item) {
  const std::string n = std::to_string(item);
  switch (lista) {
    // Horizontal and vertical are complete codes and drop the old second digit, while the other
    // two keep it: on "32", item 1 gives "1" and item 4 gives "42".
    case ListaPosicao::posicionamento: return (item <= 2) ? n : n + segundo_digito(antigo);
    case ListaPosicao::conversivel:
    // The first digit stays and the item becomes the second, so item 1 turns "32" into "31".
    case ListaPosicao::bloco: return primeiro_digito(antigo) + n;
  }
  return antigo;
}

void Completa_Numero_Veios(Projeto& prj, int posicao) {
  // The run goes to the last analysed pass, across stands and trains, and overwrites what those
  // rows held. The bounds keep it inside the table for any starting row.
  for (int r = std::max(posicao, 1); r <= std::min<int>(prj.passes_analisados, kMaxPasses); ++r)
    prj.dados_equip[r][2] = "2";
}

Resultado EditaCelulaGaiola(Projeto& prj, const CampoEditado& campo, const std::string& texto, RetratoPasses* fora) {
  const int t = campo.pagina.trem, s = campo.pagina.gaiola;
  if (!gaiola_valida(t, s) || !campo.editavel) return aceita();
  RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
  const std::string valor = convertido(prj, texto);
  const std::string& cap = campo.legenda;
  const std::vector<LinhaPasse> linhas = linhas_da_gaiola(prj, t, s);

  // Checks of the width of the file's column that takes the value.
  std::size_t largura = 150;
  if (cap == tx(prj, 992) || cap == tx(prj, 994)) largura = 10;
  if (cap == tx(prj, 993)) largura = 5;
  // Both forms are measured because some captions store the converted value and others the text as
  // typed.
  if (conta_caracteres(valor) > largura || conta_caracteres(texto) > largura)
    return recusa(mensagem_comprimento(prj, largura));

  // Writes one column in the stand's passes. linha_equip picks the row for rolled and parked
  // passes alike, so a parked pass does not miss the edit.
  const auto em_cada_passe = [&](int coluna, const std::string& v) {
    for (const LinhaPasse& lp : linhas)
      if (lp.linha != 0) linha_equip(prj, lp)[coluna] = v;
  };

  if (cap == tx(prj, 821)) {
    em_cada_passe(16, valor);
  } else if (cap == tx(prj, 322)) {
    for (const LinhaPasse& lp : linhas) {
      if (lp.linha == 0) continue;
      // Two strands are carried on to later passes only from a rolled pass of a continuous train.
      // Parked passes and other train types change only their own row.
      const bool rolado_continuo = trem_continuo(prj, t) && !lp.estacionado;
      linha_equip(prj, lp)[2] = rolado_continuo ? texto : valor;
      if (rolado_continuo && numero_lido(texto) == 2) Completa_Numero_Veios(prj, lp.linha);
    }
  } else if (cap == tx(prj, 525)) {
    g.diametro_max_cilindros[s] = Valor(valor);
  } else if (cap == tx(prj, 526)) {
    g.diametro_min_cilindros[s] = Valor(valor);
  } else if (cap == tx(prj, 527)) {
    em_cada_passe(8, valor);
  } else if (cap == tx(prj, 528)) {
    g.largura_mesa_cilindros[s] = Valor(valor);
  } else if (cap == tx(prj, 529)) {
    em_cada_passe(10, valor);
  } else if (cap == tx(prj, 339)) {
    em_cada_passe(15, valor);
    // Runs after the ratio is stored, since the speed is computed from the ratio read back from
    // each row.
    aplica_regra_rotacao(prj, t, s);
  } else if (cap == tx(prj, 530)) {
    // A name that names no motor of the project would leave the pass without its motor check.
    if (auto motivo = recusa_motor_da_gaiola(prj, texto)) return recusa(*motivo);
    g.motor_de_acionamento[s] = Valor(texto);  // a name, stored as typed
    aplica_regra_rotacao(prj, t, s);
    // The name is already stored at this point. When it leaves the stand without a motor, the
    // result carries text 536 as a message instead of a plain acceptance.
    if (motor_da_gaiola(prj, t, s) == 0) {
      Resultado r;
      r.mensagem = " - " + tx(prj, 536);
      return r;
    }
  } else if (cap == tx(prj, 312)) {
    // A blank entry is stored as "0" in this column instead of being left empty.
    em_cada_passe(14, sem_brancos(texto).empty() ? std::string("0") : valor);
  } else if (cap == tx(prj, 531)) {
    // The distance is held twice, in the stand record and in column 5 of its passes, and both are
    // written together.
    g.distancia_gaiola_seguinte[s] = Valor(valor);
    em_cada_passe(5, valor);
  } else if (cap == tx(prj, 84)) {
    const auto n = le_contagem(prj, texto, 1, kMaxPasses - 1);
    if (!n) return recusa(mensagem_contagem(prj, 1, kMaxPasses - 1));
    // The old value is captured so that the second lambda can put it back; a change that
    // altera_disposicao does not accept is reported as a refusal.
    const Valor antes = g.numero_passes[s];
    if (!altera_disposicao(
            prj, [&] { g.numero_passes[s] = Valor(inteiro_texto(*n)); }, [&] { g.numero_passes[s] = antes; }, fora))
      return recusa(mensagem_passes(prj));
  } else if (cap == tx(prj, 992)) {
    g.distanciaateagua[s] = Valor(valor);
  } else if (cap == tx(prj, 993)) {
    g.comprimentocaixa[s] = Valor(valor);
  } else if (cap == tx(prj, 994)) {
    g.perdacaixa[s] = Valor(valor);
  }
  return aceita();
}

Resultado escolhe_gaiola(Projeto& prj, const CampoEditado& campo, const std::string& item, RetratoPasses* fora) {
  const int t = campo.pagina.trem, s = campo.pagina.gaiola;
  if (!gaiola_valida(t, s)) return aceita();
  RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
  const std::string& cap = campo.legenda;
  const std::vector<LinhaPasse> linhas = linhas_da_gaiola(prj, t, s);
  const auto cada_passe = [&](auto&& f) {
    for (const LinhaPasse& lp : linhas)
      if (lp.linha != 0) f(linha_equip(prj, lp));
  };

  if (cap == tx(prj, 805)) {
    // Rolling switch: a stand that stops rolling has its first pass parked, one that rolls again
    // gets it back among the rolled passes.
    if (item != tx(prj, 808) && item != tx(prj, 809)) return aceita();
    // Choosing the current answer again returns here, so the layout is not rebuilt and no pass is
    // moved for nothing.
    if (sem_brancos(texto_de(prj, g.laminagaiola[s])) == item) return aceita();
    const Valor antes = g.laminagaiola[s];
    if (!altera_disposicao(prj, [&] { g.laminagaiola[s] = Valor(item); }, [&] { g.laminagaiola[s] = antes; }, fora))
      return recusa(mensagem_passes(prj));
    return aceita();
  }
  if (cap == tx(prj, 470)) {
    g.tipo_da_gaiola[s] = item;
  } else if (cap == tx(prj, 991)) {
    g.caixadagua[s] = Valor(item);
  } else if (cap == tx(prj, 471)) {
    // An item outside the list yields a null code, and the passes keep the material they had.
    if (const char* c = codigo_do_texto(prj, kMateriais, item)) cada_passe([&](auto& e) { e[7] = c; });
  } else if (cap == tx(prj, 472)) {
    if (const char* c = codigo_do_texto(prj, kMancais, item)) cada_passe([&](auto& e) { e[9] = c; });
  } else if (cap == tx(prj, 911) || cap == tx(prj, 914) || cap == tx(prj, 915)) {
    std::vector<std::string> itens;
    ListaPosicao lista = ListaPosicao::posicionamento;
    if (cap == tx(prj, 911)) {
      for (int n : kPosicoes) itens.push_back(tx(prj, n));
    } else if (cap == tx(prj, 914)) {
      itens = {tx(prj, 908), tx(prj, 909)};
      lista = ListaPosicao::conversivel;
    } else {
      itens = posicoes_disco(prj);
      lista = ListaPosicao::bloco;
    }
    const auto it = std::find(itens.begin(), itens.end(), item);
    if (it == itens.end()) return aceita();
    // The position in the list, counted from 1, is the digit stored, so the order of `itens` must
    // not change. Text 910 is third in the position list and gives 3.
    const int n = static_cast<int>(it - itens.begin()) + 1;
    // The new code is built from each pass's own old code, so passes of one stand can keep
    // different remaining digits.
    cada_passe([&](auto& e) { e[4] = compoe_posicao(e[4], lista, n); });
  }
  return aceita();
}
