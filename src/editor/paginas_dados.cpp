#include "editor/paginas_dados.h"

#include <algorithm>
#include <cmath>

#include "editor/paginas.h"
#include "calc/numeros.h"
#include "editor/paginas_comum.h"
#include "model/disposicao_passes.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

constexpr std::size_t kLarguraCampo = 150;  // every column of the per-pass and general tables
constexpr std::size_t kLarguraAco = 50;     // geral.aco_laminado

enum class Tipo { quadrado, redondo, slab, nenhum, outro };

Tipo tipo_materia_prima(const Projeto& prj) {
  const std::string& k = prj.dados_gerais[27];
  if (k == tx(prj, 488) || k == tx(prj, 549)) return Tipo::quadrado;
  if (k == tx(prj, 489) || k == tx(prj, 550)) return Tipo::redondo;
  if (k == tx(prj, 490)) return Tipo::slab;
  if (k.empty()) return Tipo::nenhum;
  return Tipo::outro;
}

bool secao_e_materia_prima(const Projeto& prj) { return prj.dados_equip[1][17] == tx(prj, 808); }

// A value that is empty, blanks only, or a number in the interface language.
bool vazio_ou_numero(const Projeto& prj, const std::string& texto) {
  return sem_brancos(texto).empty() || e_numero(prj, texto);
}

std::string guardado(const Projeto& prj, const std::string& texto) {
  return sem_brancos(texto).empty() ? texto : convertido(prj, texto);
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Raw material.

Pagina abre_materiaprima(const Projeto& prj) {
  const auto& g = prj.dados_gerais;
  const Tipo tipo = tipo_materia_prima(prj);
  const std::string mm = tx(prj, 507);

  LinhaPagina especie = linha_lista(tx(prj, 551), g[27], {tx(prj, 488), tx(prj, 489), tx(prj, 490)});
  especie.preselecao = tipo == Tipo::redondo ? 1 : tipo == Tipo::slab ? 2 : 0;
  especie.grava_ao_abrir = tipo != Tipo::outro;

  if (tipo == Tipo::outro) {
    Pagina p = pagina_vazia(prj, "materiaprima", 2, false);
    p.linha(1) = especie;
    return p;
  }
  if (tipo == Tipo::slab) {
    Pagina p = pagina_vazia(prj, "materiaprima", 7, false);
    p.linha(1) = especie;
    p.linha(2) = linha_texto(tx(prj, 246), g[28], mm);
    p.linha(3) = linha_texto(tx(prj, 247), g[3], mm);
    p.linha(4) = linha_texto(tx(prj, 407), g[29], mm);
    p.linha(5) = linha_texto(tx(prj, 552), g[30], tx(prj, 534));
    p.linha(6) = linha_texto(tx(prj, 553), g[31], tx(prj, 513));
    return p;
  }
  Pagina p = pagina_vazia(prj, "materiaprima", 6, false);
  p.linha(1) = especie;
  if (tipo == Tipo::nenhum) p.linha(2) = linha_leitura({}, convertido(prj, g[28]));
  else p.linha(2) = linha_texto(tx(prj, tipo == Tipo::quadrado ? 243 : 416), convertido(prj, g[28]), mm);
  p.linha(3) = linha_texto(tx(prj, 407), convertido(prj, g[29]), mm);
  p.linha(4) = linha_texto(tx(prj, 552), convertido(prj, g[30]), tx(prj, 534));
  p.linha(5) = linha_texto(tx(prj, 553), convertido(prj, g[31]), tx(prj, 513));
  return p;
}

Resultado EditaMateriaPrima(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto) {
  if (!pagina.tem_linha(linha)) return aceita();
  const std::string& legenda = pagina.linha(linha).legenda;
  const Tipo tipo = tipo_materia_prima(prj);
  int campo = 0, coluna = 0;
  if (legenda.empty()) return aceita();
  if (legenda == tx(prj, 243) || legenda == tx(prj, 416) || legenda == tx(prj, 246)) campo = 28, coluna = 3;
  else if (legenda == tx(prj, 247)) campo = 3, coluna = 4;
  else if (legenda == tx(prj, 407)) campo = 29, coluna = (tipo == Tipo::quadrado || tipo == Tipo::redondo) ? 4 : 5;
  else if (legenda == tx(prj, 552)) campo = 30;
  else if (legenda == tx(prj, 553)) campo = 31;
  else return aceita();

  if (!vazio_ou_numero(prj, texto)) return recusa(mensagem_numero(prj));
  const std::string valor = guardado(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  prj.dados_gerais[campo] = valor;
  if (coluna != 0 && secao_e_materia_prima(prj)) prj.dados_passe[1][coluna] = valor;
  return aceita();
}

void copia_materia_prima_para_secao_inicial(Projeto& prj) {
  const auto& g = prj.dados_gerais;
  auto& e = prj.dados_equip[1];
  auto& p = prj.dados_passe[1];
  switch (tipo_materia_prima(prj)) {
    case Tipo::quadrado:
      e[1] = tx(prj, 372);
      p[3] = g[28];
      p[4] = g[29];
      break;
    case Tipo::redondo:
      e[1] = tx(prj, 364);
      p[3] = g[28];
      p[4] = g[29];
      break;
    case Tipo::slab:
      e[1] = tx(prj, 464);
      p[3] = g[28];
      p[4] = g[3];
      p[5] = g[29];
      break;
    default:
      break;
  }
}

Resultado cmb_tarugo_Click(Projeto& prj, const std::string& item) {
  prj.dados_gerais[27] = item;
  if (secao_e_materia_prima(prj)) copia_materia_prima_para_secao_inicial(prj);
  return aceita();
}

// -------------------------------------------------------------------------------------------------
// Initial section.

namespace {

enum class Forma { quadrado, redondo, retangulo, nenhuma };

Forma forma_do_texto(const Projeto& prj, const std::string& s) {
  const int d = prj.deslocamento_idioma;
  const auto codigo = tipo_pelo_codigo(s);
  if (s == nome_tipo_canal(TipoCanal::Quadrado, d) || codigo == TipoCanal::Quadrado) return Forma::quadrado;
  if (s == nome_tipo_canal(TipoCanal::Redondo, d) || codigo == TipoCanal::Redondo) return Forma::redondo;
  if (s == tx(prj, 464) || codigo == TipoCanal::MesaLisaH || codigo == TipoCanal::MesaLisaHV) return Forma::retangulo;
  return Forma::nenhuma;
}

int linhas_da_forma(Forma f) {
  switch (f) {
    case Forma::quadrado: return 5;
    case Forma::redondo: return 4;
    case Forma::retangulo: return 6;
    case Forma::nenhuma: return 3;
  }
  return 3;
}

bool resposta_sim(const Projeto& prj, const std::string& r) { return r == tx(prj, 808) || r == texto(808, 1000); }
bool resposta_nao(const Projeto& prj, const std::string& r) { return r == tx(prj, 809) || r == texto(809, 1000); }

LinhaPagina linha_forma(const Projeto& prj, const std::string& valor) {
  LinhaPagina l = linha_lista(tx(prj, 506), valor, {tx(prj, 372), tx(prj, 364), tx(prj, 464)});
  const int d = prj.deslocamento_idioma;
  if (valor == nome_tipo_canal(TipoCanal::Retangulo, d) || valor == nome_tipo_canal(TipoCanal::RetanguloHorizontal, d))
    l.preselecao = 2;
  return l;
}

// The dimension captions of a shape, rows 3 onwards.
std::vector<int> legendas_da_forma(Forma f) {
  switch (f) {
    case Forma::quadrado: return {243, 465};
    case Forma::redondo: return {416};
    case Forma::retangulo: return {246, 247, 465};
    case Forma::nenhuma: return {};
  }
  return {};
}

}  // namespace

std::string bojo_retangulo(double altura, double raio) {
  if (!(raio > altura / 2) || !(raio > 0)) return {};
  const double a = std::asin(altura / (2 * raio));
  const double s = raio - raio * std::cos(a);
  return (s >= 0 ? " " : "") + platform::plain_number(s, '.');
}

Pagina abre_secao_inicial(Projeto& prj) {
  std::string& resposta = prj.dados_equip[1][17];
  {
    const std::string limpa = sem_brancos(resposta);
    const auto n = numero(prj, resposta);
    if (limpa.empty() || (n && (conta_caracteres(limpa) < 2 || *n == 0))) resposta = tx(prj, 809);
  }
  LinhaPagina pergunta = linha_lista(tx(prj, 825), resposta, {tx(prj, 808), tx(prj, 809)});

  const auto pagina_de = [&](Forma f, bool da_materia_prima) {
    Pagina p = pagina_vazia(prj, "secaoinicial", linhas_da_forma(f), false);
    p.linha(1) = pergunta;
    const std::vector<int> legendas = legendas_da_forma(f);
    for (std::size_t i = 0; i < legendas.size(); ++i) {
      const int r = 3 + static_cast<int>(i);
      p.linha(r) = linha_texto(tx(prj, legendas[i]), convertido(prj, prj.dados_passe[1][r]), tx(prj, 507));
      if (da_materia_prima) {
        p.linha(r).somente_leitura = true;
        p.linha(r).editor = Editor::nenhum;
      }
    }
    return p;
  };

  if (resposta_nao(prj, resposta)) {
    // A new project holds "0" as its shape: no shape yet.
    const std::string forma = prj.dados_equip[1][1] == "0" ? std::string() : prj.dados_equip[1][1];
    Pagina p = pagina_de(forma_do_texto(prj, forma), false);
    p.linha(2) = linha_forma(prj, convertido(prj, forma));
    return p;
  }

  Forma f = Forma::nenhuma;
  if (resposta_sim(prj, resposta)) {
    switch (tipo_materia_prima(prj)) {
      case Tipo::quadrado: f = Forma::quadrado; break;
      case Tipo::redondo: f = Forma::redondo; break;
      case Tipo::slab: f = Forma::retangulo; break;
      default: break;
    }
  }
  if (f == Forma::nenhuma) {
    // An answer that is neither yes nor no, or a raw material of no known kind: the question and
    // the shape caption only.
    Pagina p = pagina_vazia(prj, "secaoinicial", 3, false);
    p.linha(1) = pergunta;
    p.linha(2) = linha_leitura(tx(prj, 506), {});
    return p;
  }

  // The raw material is the initial section: copy it, converted, and show it read-only.
  const auto& g = prj.dados_gerais;
  auto& e = prj.dados_equip[1];
  auto& d = prj.dados_passe[1];
  if (f == Forma::quadrado) {
    e[1] = tx(prj, 372);
    d[3] = convertido(prj, g[28]);
    d[4] = convertido(prj, g[29]);
  } else if (f == Forma::redondo) {
    e[1] = tx(prj, 364);
    d[3] = convertido(prj, g[28]);
  } else {
    e[1] = tx(prj, 464);
    d[3] = convertido(prj, g[28]);
    d[4] = convertido(prj, g[3]);
    d[5] = convertido(prj, g[29]);
  }
  Pagina p = pagina_de(f, true);
  p.linha(2) = linha_leitura(tx(prj, 506), e[1]);
  return p;
}

Resultado escolhe_secao_inicial(Projeto& prj, const Pagina& pagina, int linha, const std::string& item) {
  if (!pagina.tem_linha(linha)) return aceita();
  if (linha == 1) {
    prj.dados_equip[1][17] = item;
    if (item == tx(prj, 808)) copia_materia_prima_para_secao_inicial(prj);
  } else if (linha == 2) {
    prj.dados_equip[1][1] = item;
  }
  return aceita();
}

Resultado EditaCelulaSecaoInicial(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto) {
  if (!pagina.tem_linha(linha) || linha < 3 || linha > 5) return aceita();
  if (pagina.linha(linha).somente_leitura) return aceita();
  if (!e_numero(prj, texto)) return recusa(mensagem_numero(prj));
  const std::string valor = convertido(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  auto& d = prj.dados_passe[1];
  d[linha] = valor;
  if (forma_do_texto(prj, prj.dados_equip[1][1]) == Forma::retangulo && (linha == 4 || linha == 5)) {
    const auto h = numero(prj, d[4]);
    const auto r = numero(prj, d[5]);
    if (h && r) {
      const std::string s = bojo_retangulo(*h, *r);
      if (!s.empty()) d[20] = s;
    }
  }
  return aceita();
}

// -------------------------------------------------------------------------------------------------
// Process.

namespace {

bool aco_livre(const Projeto& prj) { return texto_de(prj, prj.aco_laminado_projeto) == tx(prj, 390); }

LinhaPagina linha_base_diametro(const Projeto& prj) {
  const std::vector<std::string> itens = {tx(prj, 484), tx(prj, 485), tx(prj, 486), tx(prj, 487)};
  const double base = numero_inicial(prj.dados_gerais[26]);
  std::string valor;
  for (int i = 0; i < 4; ++i)
    if (base == i) valor = itens[static_cast<std::size_t>(i)];
  LinhaPagina l = linha_lista(tx(prj, 473), valor, itens);
  l.grava_ao_abrir = !valor.empty();  // a basis of no known number is changed only by a choice
  return l;
}

}  // namespace

Pagina abre_processo(const Projeto& prj, const ContextoEditor& ctx) {
  const bool livre = aco_livre(prj);
  const auto& g = prj.dados_gerais;
  Pagina p = pagina_vazia(prj, "processo", livre ? 14 : 13);

  LinhaPagina aco;
  aco.legenda = tx(prj, 508);
  aco.valor = texto_de(prj, prj.aco_laminado_projeto);
  aco.editor = Editor::lista_texto;
  for (const ItemAco& a : ctx.acos) aco.itens.push_back(a.nome);
  aco.preselecao = -1;
  for (std::size_t i = 0; i < aco.itens.size(); ++i)
    if (aco.itens[i] == aco.valor) aco.preselecao = static_cast<int>(i);

  const double producao = numero_inicial(g[18]);
  int r = 1;
  p.linha(r++) = aco;
  if (livre) p.linha(r++) = linha_texto(tx(prj, 319), g[5]);
  p.linha(r++) = linha_texto(tx(prj, 509), g[2]);
  p.linha(r++) = linha_texto(tx(prj, 80), convertido(prj, g[16]), tx(prj, 510));
  p.linha(r++) = linha_texto(tx(prj, 81), convertido(prj, g[17]), tx(prj, 511));
  p.linha(r++) = linha_texto(tx(prj, 818), producao == 0 ? std::string() : convertido(prj, g[18]), tx(prj, 513));
  p.linha(r++) = linha_leitura(tx(prj, 514), {}, tx(prj, 515));
  p.linha(r++) = linha_texto(tx(prj, 816), convertido(prj, g[21]), tx(prj, 535));
  p.linha(r++) = linha_texto(tx(prj, 516), convertido(prj, g[19]));
  if (livre) {
    p.linha(r++) = linha_texto(tx(prj, 517), convertido(prj, g[20]));
  } else {
    const int ultimo = ultimo_passe_gaiolas_ativas(prj);
    p.linha(r++) = linha_leitura(tx(prj, 517), ultimo == 0 ? std::string() : inteiro_texto(ultimo));
  }
  p.linha(r++) = linha_base_diametro(prj);
  p.linha(r++) = linha_texto(tx(prj, 890), g[1], "%");
  p.linha(r++) = linha_texto(tx(prj, 891), g[32], "%");
  return p;
}

Resultado EditaCelulaProcesso(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto) {
  if (!pagina.tem_linha(linha)) return aceita();
  const LinhaPagina& l = pagina.linha(linha);
  if (l.somente_leitura || l.editor != Editor::texto) return aceita();
  auto& g = prj.dados_gerais;

  if (l.legenda == tx(prj, 509)) {  // the steel's description: any text, stored as typed
    if (conta_caracteres(texto) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
    g[2] = texto;
    return aceita();
  }
  if (!vazio_ou_numero(prj, texto)) return recusa(mensagem_numero(prj));
  const bool vazio = sem_brancos(texto).empty();
  const std::string valor = vazio ? std::string() : convertido(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));

  if (l.legenda == tx(prj, 516)) {  // first pass number
    if (vazio) {
      g[19] = valor;
      return aceita();
    }
    const auto n = le_contagem(prj, texto, 0, 999);
    if (!n) return recusa(mensagem_contagem(prj, 0, 999));
    g[19] = inteiro_texto(*n);
    prj.primeiro_passe_laminador = static_cast<std::int16_t>(*n);
    atualiza_posicao_passes(prj, *n);
    return aceita();
  }
  if (l.legenda == tx(prj, 517)) {  // passes analysed (free steel)
    if (!vazio && !le_contagem(prj, texto, 0, kMaxPasses)) return recusa(mensagem_contagem(prj, 0, kMaxPasses));
    g[20] = valor;
    return aceita();
  }
  struct Campo {
    int legenda, campo;
  };
  static constexpr Campo kCampos[] = {{319, 5}, {80, 16}, {81, 17}, {818, 18}, {816, 21}, {890, 1}, {891, 32}};
  for (const Campo& c : kCampos)
    if (l.legenda == tx(prj, c.legenda)) {
      g[c.campo] = (c.campo == 18 && vazio) ? std::string("0") : valor;
      return aceita();
    }
  return aceita();
}

Resultado escolhe_processo(Projeto& prj, const ContextoEditor& ctx, const Pagina& pagina, int linha,
                           const std::string& item) {
  if (!pagina.tem_linha(linha)) return aceita();
  const LinhaPagina& l = pagina.linha(linha);
  if (l.legenda == tx(prj, 473)) {
    for (int i = 0; i < 4; ++i)
      if (item == tx(prj, 484 + i)) prj.dados_gerais[26] = inteiro_texto(i);
    return aceita();
  }
  if (l.legenda != tx(prj, 508)) return aceita();
  if (item == tx(prj, 819)) {
    Resultado r;
    r.abre_lista_acos = true;
    return r;
  }
  if (conta_caracteres(item) > kLarguraAco) return recusa(mensagem_comprimento(prj, kLarguraAco));
  prj.aco_laminado_projeto = Valor(item);
  std::string fator = "1";
  for (const ItemAco& a : ctx.acos)
    if (a.id != 0 && a.nome == item) {
      fator = convertido(prj, a.fator);
      break;
    }
  prj.dados_gerais[5] = fator;
  return aceita();
}

// -------------------------------------------------------------------------------------------------
// Losses.

namespace {

constexpr int kMaxDespontes = 4;

int numero_despontes(const Projeto& prj) {
  const double n = numero_inicial(texto_de(prj, prj.numero_despontes_projeto));
  return std::clamp(static_cast<int>(platform::round_half_even(std::clamp(n, -1.0, 100.0))), 0, kMaxDespontes);
}

}  // namespace

Pagina abre_perdas(const Projeto& prj) {
  const int n = numero_despontes(prj);
  const auto& g = prj.dados_gerais;
  Pagina p = pagina_vazia(prj, "perdas", 2 * n + 4);
  p.linha(1) = linha_texto(tx(prj, 74), convertido(prj, sem_brancos(g[14])), tx(prj, 518));
  p.linha(2) = linha_texto(tx(prj, 519), convertido(prj, sem_brancos(g[15])), tx(prj, 518));
  p.linha(3) = linha_texto(tx(prj, 520), sem_brancos(texto_de(prj, prj.numero_despontes_projeto)));
  for (int k = 1; k <= n; ++k) {
    p.linha(2 * k + 2) = linha_texto(tx(prj, 521), convertido(prj, sem_brancos(g[5 + k])));
    p.linha(2 * k + 3) = linha_texto(tx(prj, 522), convertido(prj, sem_brancos(g[9 + k])), tx(prj, 518));
  }
  return p;
}

Resultado EditaCelulaPerdas(Projeto& prj, const Pagina& pagina, int linha, const std::string& texto) {
  if (!pagina.tem_linha(linha)) return aceita();
  auto& g = prj.dados_gerais;
  if (linha == 1 || linha == 2) {
    if (!e_numero(prj, texto)) return recusa(mensagem_numero(prj));
    g[linha == 1 ? 14 : 15] = convertido(prj, texto);
    return aceita();
  }
  if (linha == 3) {
    const auto n = le_contagem(prj, texto, 0, kMaxDespontes);
    if (!n) return recusa(mensagem_contagem(prj, 0, kMaxDespontes));
    prj.numero_despontes_projeto = Valor(*n);
    return aceita();
  }
  const int k = (linha - 2) / 2;
  if (k < 1 || k > kMaxDespontes) return aceita();
  const std::string valor = convertido(prj, texto);
  if (conta_caracteres(valor) > kLarguraCampo) return recusa(mensagem_comprimento(prj, kLarguraCampo));
  g[(linha % 2 == 0) ? 5 + k : 9 + k] = valor;
  return aceita();
}
