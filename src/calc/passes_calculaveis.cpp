// Weight after losses and the count of calculable passes.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/tipos_do_texto.h"
#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/tipo_canal.h"
#include "model/consultas.h"
#include "model/listas_canal.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"

namespace {

// The columns of the groove data a pass type needs above 0 (the gap among them: a gap of 0 leaves
// the pass not calculated), and whether the roll diameter must be above 0 (or only a number, or is
// not looked at).
enum class CondicaoDiametro { maior_que_zero, numero, nenhuma };
struct Exigencia {
  std::vector<TipoCanal> tipos;  // by code or display name
  std::vector<int> colunas;
  CondicaoDiametro diametro;
  bool coluna_5_ou_6 = false;
  std::optional<TipoCanal> nome_portugues;  // a type whose Portuguese name counts in any interface language
  std::vector<int> angulos;                 // the columns among them that are flank angles

  Exigencia(std::vector<TipoCanal> t, std::vector<int> c, CondicaoDiametro d, bool c56 = false,
            std::optional<TipoCanal> nome = std::nullopt, std::vector<int> a = {})
      : tipos(std::move(t)), colunas(std::move(c)), diametro(d), coluna_5_ou_6(c56), nome_portugues(nome),
        angulos(std::move(a)) {}
};

const std::vector<Exigencia>& exigencias() {
  using T = TipoCanal;
  static const std::vector<Exigencia> tabela = {
      {{T::Quadrado}, {1, 2, 3, 4}, CondicaoDiametro::maior_que_zero},
      {{T::Oval, T::OvalCaixaHV, T::OvalHorizontal}, {1, 2, 3, 4}, CondicaoDiametro::maior_que_zero, false, T::Oval},
      {{T::Redondo, T::RedondoTorce}, {1, 2, 3}, CondicaoDiametro::nenhuma},
      {{T::DiamanteTorce, T::DiamanteHorizontal}, {1, 2, 3, 4, 5}, CondicaoDiametro::numero},
      {{T::CaixaHV, T::CaixaH, T::OvalSueco}, {1, 2, 3, 4}, CondicaoDiametro::maior_que_zero},
      {{T::MesaLisaHV, T::MesaLisaH, T::Retangulo, T::RetanguloHorizontal}, {1}, CondicaoDiametro::maior_que_zero},
      {{T::PasseCanteador}, {1, 2, 3, 4, 5, 6, 7}, CondicaoDiametro::maior_que_zero, false, std::nullopt,
       {col_passe::canteador::angulo_lateral_luz, col_passe::canteador::angulo_lateral_fundo}},
      {{T::QuadradoAutoCentrante}, {1, 2, 3, 4}, CondicaoDiametro::nenhuma, true},
      {{T::Dogbone}, {1, 2, 3, 4, 7, 8, 9}, CondicaoDiametro::maior_que_zero},
      {{T::Slit}, {1, 2, 3, 4, 7}, CondicaoDiametro::maior_que_zero},
  };
  return tabela;
}

bool corresponde(const std::string& tipo, const TiposDoTexto& tipos, const Exigencia& e) {
  for (TipoCanal t : e.tipos)
    if (tipos.e(t)) return true;
  return e.nome_portugues && e_nome_tipo(tipo, *e.nome_portugues, 0);
}

bool positivo(const Celula& texto) {
  const auto v = numero_opcional(texto);
  return v && *v > 0;
}

// The label of groove column c of pass i as the technical grid shows it ("luz" for the gap, as
// the grid's heading has always named it).
std::string rotulo_coluna(Projeto& prj, int i, int c) {
  if (c == col_passe::luz) return "luz";
  // The grid's list of the type's groove rows; the project's own list is put back as it was, and
  // with no pass given the list writes nothing into the pass.
  const ListaDimensoes guardada = prj.dados_canal;
  lista_dados_canal(prj, apara(prj.dados_equip[i][col_equip::tipo_canal]), 0);
  // Rows 1 and 2 are the gap columns; the groove columns from 3 on follow the adjusted gap's row.
  const int linha = c <= 2 ? c : c + 1;
  std::string r = linha <= ListaDimensoes::kLinhas ? prj.dados_canal.rotulo[linha] : std::string();
  // A grooved type with columns of its own keeps its fillet in the column after its last row, as
  // the grid lays out its "Raio na Concordância" row.
  const std::string tipo = apara(prj.dados_equip[i][col_equip::tipo_canal]);
  if (r.empty() && c >= 3 && !prj.dados_canal.rotulo[3].empty() &&
      !e_familia_canal(tipo, FamiliaCanal::MesaLisa, prj.deslocamento_idioma) &&
      c == prj.dados_canal.linhas_com_rotulo())
    r = texto(428, prj.deslocamento_idioma);
  prj.dados_canal = guardada;
  return r.empty() ? "coluna " + std::to_string(c) + " do canal" : apara(r);
}

// The values pass i lacks for its type, as a reason; nothing when it has them all.
std::optional<std::string> falta(Projeto& prj, int i, const Exigencia& e) {
  const auto& passe = prj.dados_passe[i];
  // A roll diameter of 0 is the placeholder of a stand's diameter not given yet: it is said as
  // missing. A groove value is said as typed, a 0 as 0 (the columns are cleared when a type is
  // chosen): only an empty one is "vazio".
  const auto dado = [](const Celula& v) { return numero_opcional(v) == 0.0 ? std::string() : std::string(v); };
  // The groove's flank angles go together: where one is lacking, every lacking one is named, with
  // the bound they need (a flank of 0° or less leaves the bar no way out of the groove).
  for (int c : e.colunas) {
    if (positivo(passe[c])) continue;
    std::string r = motivo_valor(rotulo_coluna(prj, i, c), valor_digitado(passe[c]), "");
    if (e.angulos.empty() || std::find(e.angulos.begin(), e.angulos.end(), c) == e.angulos.end()) return r;
    for (int a : e.angulos)
      if (a != c && !positivo(passe[a])) r += " e " + motivo_valor(rotulo_coluna(prj, i, a), valor_digitado(passe[a]), "");
    return r + " (um flanco fica acima de 0°)";
  }
  if (e.coluna_5_ou_6 && !positivo(passe[col_passe::quadrado_auto_centrante::raio_lateral]) &&
      !positivo(passe[col_passe::quadrado_auto_centrante::concavidade]))
    return motivo_valor(rotulo_coluna(prj, i, col_passe::quadrado_auto_centrante::raio_lateral),
                        passe[col_passe::quadrado_auto_centrante::raio_lateral], "");
  const Celula& diametro = prj.dados_equip[i][col_equip::diametro_cilindros];
  const bool aceito = e.diametro == CondicaoDiametro::maior_que_zero ? positivo(diametro)
                      : e.diametro == CondicaoDiametro::numero    ? e_numero(diametro)
                                                                  : true;
  if (!aceito) return motivo_valor(texto(404, prj.deslocamento_idioma), dado(diametro), onde_gaiola(prj, i));
  return std::nullopt;
}

bool feminino(const std::string& rotulo) {
  const std::string palavra = rotulo.substr(0, rotulo.find(' '));
  const auto termina = [&](const std::string& fim) {
    return palavra.size() >= fim.size() && palavra.compare(palavra.size() - fim.size(), fim.size(), fim) == 0;
  };
  return termina("a") || termina("ão") || termina("z") || termina("dade") || termina("gem") || palavra == "Diagonal";
}

}  // namespace

std::string motivo_valor(const std::string& rotulo, const std::string& texto, const std::string& onde) {
  const std::string valor = apara(texto);
  std::string r = rotulo + " ";
  if (valor.empty())
    r += feminino(rotulo) ? "vazia" : "vazio";
  else if (!numero_opcional(valor))
    r += feminino(rotulo) ? "não numérica" : "não numérico";
  else
    r += valor;
  if (!onde.empty()) r += " (" + onde + ")";
  return r;
}

std::string onde_gaiola(const Projeto& prj, int p) {
  const int t = DevolveTremAtual(prj, p);
  const int s = DevolveGaiolaAtual(prj, p, t);
  if (t < 1 || t > kMaxTrens || s < 1 || s > kMaxGaiolas) return "passe sem gaiola no laminador";
  const std::string nome = apara(prj.trens_laminador[t].gaiolas.nome_da_gaiola[s]);
  return "gaiola " + (nome.empty() ? std::to_string(s) + " do trem " + std::to_string(t) : nome);
}

std::string motivo_campo_geral(const Projeto& prj, int campo) {
  const int d = prj.deslocamento_idioma;
  std::string rotulo = "campo " + std::to_string(campo) + " dos dados gerais";
  std::string onde = "Dados de Projeto";
  if (campo == campo_geral::peso_inicial || campo == campo_geral::producao_continua) {
    rotulo = texto(campo == campo_geral::peso_inicial ? 81 : 818, d);
    onde += " > Processo";
  } else if (campo == campo_geral::perda_carepa) {
    rotulo = texto(74, d);
    onde += " > Perdas";
  } else if (campo >= 6 && campo <= 9) {
    rotulo = texto(521, d) + " " + std::to_string(campo - 5);
    onde += " > Perdas";
  } else if (campo >= 10 && campo <= 13) {
    rotulo = texto(522, d) + " " + std::to_string(campo - 9);
    onde += " > Perdas";
  } else if (campo == campo_geral::fator_velocidade) {
    rotulo = "Fator de velocidade";
    onde = "Modo Velocidade";
  }
  const std::string valor = campo >= 1 && campo <= kCamposGerais ? std::string(prj.dados_gerais[campo]) : std::string();
  return motivo_valor(apara(rotulo), valor, onde);
}

std::optional<std::string> coluna_nao_numerica(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return std::nullopt;
  for (int c = 1; c <= kColunasPasse; ++c) {
    const std::string valor = apara(prj.dados_passe[p][c]);
    if (valor.empty() || numero_opcional(valor)) continue;
    const std::string rotulo = rotulo_coluna(prj, p, c);
    if (rotulo.rfind("coluna ", 0) != 0) return motivo_valor(rotulo, valor, "");
  }
  return std::nullopt;
}

std::string rotulo_do_canal(Projeto& prj, int p, int c) { return rotulo_coluna(prj, p, c); }

namespace {

// A label or type name as it stands inside a sentence: each word's first letter in lower case,
// except in a word of capitals alone ("HV").
std::string minuscula_inicial(std::string s) {
  const auto maiuscula = [](char c) { return c >= 'A' && c <= 'Z'; };
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i > 0 && s[i - 1] != ' ' && s[i - 1] != '-') continue;
    std::size_t fim = i;
    while (fim < s.size() && s[fim] != ' ' && s[fim] != '-') ++fim;
    bool so_maiusculas = fim - i > 1;
    for (std::size_t j = i; j < fim; ++j) so_maiusculas = so_maiusculas && maiuscula(s[j]);
    if (so_maiusculas) continue;
    if (maiuscula(s[i]))
      s[i] = static_cast<char>(s[i] - 'A' + 'a');
    // Accented capitals of Latin-1 (UTF-8 C3 80..9E) lie 0x20 below their small letters.
    else if (i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0xC3 &&
             static_cast<unsigned char>(s[i + 1]) >= 0x80 && static_cast<unsigned char>(s[i + 1]) <= 0x9E)
      s[i + 1] = static_cast<char>(s[i + 1] + 0x20);
  }
  return s;
}

}  // namespace

std::string canal_do_passe(Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return {};
  const std::string tipo = apara(prj.dados_equip[p][col_equip::tipo_canal]);
  const TiposDoTexto tipos(tipo, prj.deslocamento_idioma);
  const std::string nome = minuscula_inicial(tipo);
  std::string r = (feminino(nome) ? "na " : "no ") + nome;
  std::vector<std::string> medidas;
  for (const Exigencia& e : exigencias()) {
    if (!corresponde(tipo, tipos, e)) continue;
    for (int c : e.colunas) {
      if (c == col_passe::luz || c == col_passe::luz_de_projeto) continue;
      medidas.push_back(minuscula_inicial(rotulo_coluna(prj, p, c)) + " " + apara(prj.dados_passe[p][c]));
    }
    break;
  }
  // A round with a height of its own (an open round at its gap) is told by it too.
  if (tipos.e({TipoCanal::Redondo, TipoCanal::RedondoTorce}) && positivo(prj.dados_passe[p][col_passe::redondo::altura]))
    medidas.push_back(minuscula_inicial(rotulo_coluna(prj, p, col_passe::redondo::altura)) + " " +
                      apara(prj.dados_passe[p][col_passe::redondo::altura]));
  for (std::size_t i = 0; i < medidas.size(); ++i)
    r += (i == 0 ? " de " : i + 1 == medidas.size() ? " e " : ", ") + medidas[i];
  return r + " com luz " + apara(prj.dados_passe[p][col_passe::luz]);
}

bool tipo_passado_adiante(const Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses) return false;
  const std::string tipo = apara(prj.dados_equip[p][col_equip::tipo_canal]);
  if (tipo.empty()) return false;
  const TiposDoTexto tipos(tipo, prj.deslocamento_idioma);
  for (const Exigencia& e : exigencias())
    if (corresponde(tipo, tipos, e)) return false;
  return true;
}

std::string motivo_tipo_passado_adiante(const Projeto& prj, int p) {
  // A type that is a number (a new project's 0) names no groove: the type is missing.
  const std::string tipo = apara(prj.dados_equip[p][col_equip::tipo_canal]);
  if (numero_opcional(tipo)) return motivo_valor("tipo de canal", "", "");
  return "tipo de canal " + tipo + " não é calculado";
}

std::string motivo_passe_nao_calculado(const Projeto& prj, int p) {
  if (p < 2 || p > kMaxPasses || prj.situacao_calculo_passe[p] || prj.motivo_nao_calculado[p].empty()) return {};
  return "Passe não calculado: " + prj.motivo_nao_calculado[p];
}

double densidade_quente(int numero_passe) {
  if (numero_passe < 0) return 0;
  if (numero_passe == 0) return 0.00744;
  if (numero_passe == 1) return 0.00748;
  if (numero_passe == 2) return 0.00752;
  return 0.00756;
}

void calcula_peso_apos_perdas(Projeto& prj) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  auto& g = prj.dados_gerais;
  const int n = prj.primeiro_passe_laminador;
  const double peso_inicial = numero_inicial(g[campo_geral::peso_inicial]);
  double peso = peso_inicial * (1 - numero_inicial(g[campo_geral::perda_carepa]) / 100);
  for (int k = 0; k < 4; ++k)
    if (numero_inicial(g[6 + k]) <= n) peso -= peso_inicial * numero_inicial(g[10 + k]) / 100;
  g[campo_geral::peso_apos_perdas] = texto_do_numero(peso);
  const double rho = densidade_quente(n);
  if (apara(prj.dados_equip[2][col_equip::numero_de_veios]).empty()) prj.dados_equip[2][col_equip::numero_de_veios] = "0";
  try {
    if (e_tipo(prj.dados_equip[2][col_equip::tipo_canal], TipoCanal::Slit, prj.deslocamento_idioma)) peso = divide(peso, numero_inicial(prj.dados_equip[2][col_equip::numero_de_veios]));
  } catch (const ErroCalculo&) {
    // no strands: the weight stays the billet's
  }
  try {
    if (pc.area_saida > 0) pc.comprimento_barra = divide(divide(peso, pc.area_saida), rho);
  } catch (const ErroCalculo&) {
    // no density: the length stays as it was
  }
  prj.resultados_passe[1][slot::comprimento_barra] = pc.comprimento_barra;
}

int conta_passes_calculaveis(Projeto& prj) {
  int contagem = 1;
  const int ultimo = ultimo_passe_laminador(prj) + 1;
  for (int i = 2; i <= ultimo && i <= kMaxPasses; ++i) {
    // The type without blanks around it; the cell itself when it has none (the usual case).
    const Celula& celula = prj.dados_equip[i][col_equip::tipo_canal];
    const bool com_brancos = !celula.empty() && (celula.front() == ' ' || celula.back() == ' ');
    Celula aparado;
    if (com_brancos) aparado = apara(celula);
    const Celula& tipo = com_brancos ? aparado : celula;
    if (tipo.empty()) {
      prj.motivo_nao_calculado[i] = motivo_valor("tipo de canal", "", "");
      return contagem;
    }
    const TiposDoTexto tipos(tipo, prj.deslocamento_idioma);
    const Exigencia* exigencia = nullptr;
    for (const Exigencia& e : exigencias())
      if (corresponde(tipo, tipos, e)) {
        exigencia = &e;
        break;
      }
    if (!exigencia) continue;  // a type without requirements is passed over
    if (auto motivo = falta(prj, i, *exigencia)) {
      limpa_resultados(prj, i);
      prj.motivo_nao_calculado[i] = std::move(*motivo);
      return contagem;
    }
    ++contagem;
  }
  return contagem;
}
