#include "calc/edicao_grade.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>

#include "calc/calculo.h"
#include "calc/canal_possivel.h"
#include "calc/tipos_do_texto.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/gravacao.h"
#include "model/projeto.h"
#include "model/regras_campos.h"
#include "model/tipo_canal.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

const std::string& tx(int numero, int d) { return texto(numero, d); }

std::string apara(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// The number a project text reads as in the interface language; nullopt when it does not.
std::optional<double> num(const std::string& s, int d) { return numero_de(s, d); }

std::optional<double> num_valor(const Valor& v, int d) {
  if (v.is_real() || v.is_integer()) return v.to_double();
  return numero_de(texto_do_valor(v, d), d);
}

std::string mascara(double v, const char* m) { return platform::format_mask(v, m); }

constexpr double kRaiz2 = 1.4142135623730951;

int separadores(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c == '.' || c == ','; }));
}

ResultadoEdicao recusa_celula(const std::string& mensagem) {
  ResultadoEdicao r;
  r.restaura_anterior = true;
  r.mensagem = mensagem;
  return r;
}

// An accepted value also empties panel 1: a refusal shown before no longer holds.
ResultadoEdicao aceita(const std::string& texto) {
  ResultadoEdicao r;
  r.texto_celula = texto;
  r.mensagem = std::string();
  r.ciclo = true;
  return r;
}

// No row of the grid takes a negative number.
constexpr RegraValor kRegraNaoNegativo{TipoCampo::real, 0, true, FLT_MAX, true};

// A typed number that begins or ends with its separator (",5", "5,") reads as the number it stands
// for; a separator alone stays as it is.
std::string completa(const std::string& s) {
  if (s.empty() || s.find_first_of("0123456789") == std::string::npos) return s;
  std::string r = s;
  if (r.front() == '.' || r.front() == ',') r.insert(r.begin(), '0');
  if (r.back() == '.' || r.back() == ',') r.push_back('0');
  return r;
}

double pi_do(const Projeto& prj) { return prj.constantes.pi > 0 ? prj.constantes.pi : M_PI; }

}  // namespace

int passe_grade(const Projeto& prj) {
  int p = prj.passe_atual;
  if (p < 2) p = 2;
  if (p > kMaxPasses) p = kMaxPasses;
  return p;
}

ResultadoCiclo grava_e_recalcula(Projeto& prj, RelatoGravacao& relato) {
  ResultadoCiclo r;
  r.gravado = grava_projeto(prj, relato);
  calcula_laminador(prj);
  return r;
}

// =================================================================================================
// Scalar commits

ResultadoEdicao EditaCelulaTemperatura(Projeto& prj, const std::string& digitado) {
  const std::string texto = completa(digitado);
  const int d = prj.deslocamento_idioma;
  ResultadoEdicao r;
  if (texto.empty()) {
    // The cell shows nothing until the next refresh; the project keeps its temperature.
    r.texto_celula = std::string();
    return r;
  }
  // A temperature no bar is rolled at is refused in words, with the range the process page gives.
  if (const auto motivo = recusa_da_grandeza(prj, Grandeza::temperatura, texto_convertido(texto, d)))
    return recusa_celula(*motivo);
  const auto n = num(texto, d);
  if (!n) return r;
  const std::string valor = texto_numero(*n, d);
  prj.dados_equip[passe_grade(prj)][col_equip::temperatura_barra] = valor;
  return aceita(valor);
}

ResultadoEdicao EditaCelulaRotacao(Projeto& prj, const std::string& texto, const std::optional<std::string>& rpm) {
  const int d = prj.deslocamento_idioma;
  std::string v = completa(texto);
  if (rpm && num(*rpm, d)) v = *rpm;
  const auto n = num(v, d);
  if (!apara(v).empty() && !n) return recusa_celula(tx(405, d));
  if (const auto motivo = recusa_rotacao_pela_producao(prj)) return recusa_celula(*motivo);
  // An empty text leaves the pass with no speed of its own; a typed one is within the motor speeds.
  if (!apara(v).empty())
    if (const auto motivo = recusa_rotacao_motor_passe(prj, passe_grade(prj), v)) return recusa_celula(*motivo);
  const int p = passe_grade(prj);
  const auto relacao = num(prj.dados_equip[p][col_equip::relacao_transmissao], d);
  if (!relacao || !(*relacao > 0)) return recusa_celula(apara(tx(339, d)) + ": " + tx(405, d));
  const double motor = n.value_or(0.0);
  prj.dados_equip[p][col_equip::rotacao_passe] = texto_numero(motor / *relacao, d);
  return aceita(apara(v).empty() ? std::string("0") : texto_convertido(v, d));
}

RegraValor regra_diametro_cilindros(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const int p = passe_grade(prj);
  const int t = DevolveTremAtual(prj, p);
  const int g = DevolveGaiolaAtual(prj, p, t);
  double superior = 0, inferior = 0;
  if (t >= 1 && t < static_cast<int>(prj.trens_laminador.size()) && g >= 1 && g <= kMaxGaiolas) {
    const RegistroGaiolas& gaiolas = prj.trens_laminador[t].gaiolas;
    // A bound that is not a number refuses everything beyond 0; a bound of 0 or less stands for
    // the widest range (100 to 1000 mm).
    auto limite = [&](const Valor& v, double padrao) {
      const auto x = num_valor(v, d);
      if (!x) return 0.0;
      return *x > 0 ? *x : padrao;
    };
    superior = limite(gaiolas.diametro_max_cilindros[g], 1000);
    inferior = limite(gaiolas.diametro_min_cilindros[g], 100);
  }
  return {TipoCampo::real, inferior, true, superior, false};
}

std::optional<std::string> recusa_diametro_cilindros(const Projeto& prj, const std::string& texto) {
  const int d = prj.deslocamento_idioma;
  const auto n = num(texto_convertido(completa(texto), d), d);
  const RegraValor faixa = regra_diametro_cilindros(prj);
  if (n && *n > 0 && faixa.minimo <= *n && *n <= faixa.maximo) return std::nullopt;
  // Every refusal names the stand's range, whatever was typed (nothing, letters, a number out of it).
  if (!(faixa.maximo > 0) || faixa.minimo > faixa.maximo)
    return apara(tx(404, d)) + ": os diâmetros da gaiola (" + tx(525, d) + " e " + tx(526, d) +
           ") não formam uma faixa; corrija-os em Dados de Projeto";
  return apara(tx(404, d)) + " deve ser um valor entre " + texto_numero(faixa.minimo, d) + tx(443, d) +
         texto_numero(faixa.maximo, d);
}

ResultadoEdicao EditaCelulaDiametro(Projeto& prj, const std::string& texto) {
  const int d = prj.deslocamento_idioma;
  const std::string E = texto_convertido(completa(texto), d);
  if (auto motivo = recusa_diametro_cilindros(prj, texto)) return recusa_celula(*motivo);
  prj.dados_equip[passe_grade(prj)][col_equip::diametro_cilindros] = E;
  ResultadoEdicao aceito = aceita(E);
  if (auto aviso = diametro_dado_por_passe(prj)) aceito.mensagem = std::move(*aviso);
  return aceito;
}

std::optional<std::string> diametro_dado_por_passe(Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  Celula& base = prj.dados_gerais[campo_geral::base_diametro_cilindros];
  const auto n = num(base, d);
  if (n && *n == 3) return std::nullopt;
  // The basis as the process page showed it: an empty or unknown one is the largest diameter.
  const int antes = n && (*n == 1 || *n == 2) ? static_cast<int>(*n) : 0;
  base = "3";
  return apara(tx(473, d)) + ": a base passa de \"" + tx(484 + antes, d) + "\" a \"" + tx(487, d) +
         "\" (cada passe guarda o diâmetro dado a ele; Dados de Projeto > " + tx(498, d) + ")";
}

ResultadoEdicao EditaCelulaLuz(Projeto& prj, const std::string& texto) {
  const int d = prj.deslocamento_idioma;
  const std::string E = texto_convertido(completa(texto), d);
  if (separadores(E) > 1) return recusa_celula(tx(405, d));
  const auto n = num(E, d);
  if (!n) return recusa_celula(tx(406, d));
  if (const auto motivo = recusa_da_grandeza(prj, Grandeza::luz, E)) return recusa_celula(*motivo);
  prj.dados_passe[passe_grade(prj)][col_passe::luz] = E;
  return aceita(E);
}

namespace {

ResultadoEdicao edita_proximo_passe(Projeto& prj, const std::string& texto, int coluna) {
  const int d = prj.deslocamento_idioma;
  const std::string E = texto_convertido(completa(texto), d);
  if (separadores(E) > 1 || !num(E, d)) return recusa_celula(tx(405, d));
  prj.dados_equip[passe_grade(prj)][coluna] = E;
  return aceita(E);
}

}  // namespace

ResultadoEdicao EditaCelulaTempoPasseSeguinte(Projeto& prj, const std::string& texto) {
  // A time the calculation cannot count is refused with its range.
  const std::string E = texto_convertido(completa(texto), prj.deslocamento_idioma);
  if (num(E, prj.deslocamento_idioma) && separadores(E) <= 1)
    if (const auto motivo = recusa_do_valor(prj, regra_tempo_passe_seguinte(), E)) return recusa_celula(*motivo);
  return edita_proximo_passe(prj, texto, 13);
}

ResultadoEdicao EditaCelulaPasseSeguinte(Projeto& prj, const std::string& texto) {
  // A one-pass stand with a distance of its own shows that distance in the row: what is typed
  // there is the stand's distance (as the stand's page stores it), never a field the row does not
  // show.
  const int d = prj.deslocamento_idioma;
  // The distance of the pass and the stand's own are one quantity, with the stand page's range.
  {
    const std::string E = texto_convertido(completa(texto), d);
    if (separadores(E) <= 1 && num(E, d))
      if (const auto motivo = recusa_da_grandeza(prj, Grandeza::distancia_passe_seguinte, E))
        return recusa_celula(*motivo);
  }
  const int p = passe_grade(prj);
  const int t = DevolveTremAtual(prj, p);
  const int s = DevolveGaiolaAtual(prj, p, t);
  if (t >= 1 && t < static_cast<int>(prj.trens_laminador.size()) && s >= 1 && s <= kMaxGaiolas) {
    RegistroGaiolas& g = prj.trens_laminador[t].gaiolas;
    const auto passes = num_valor(g.numero_passes[s], d);
    if (passes && *passes == 1 && num_valor(g.distancia_gaiola_seguinte[s], d)) {
      const std::string E = texto_convertido(completa(texto), d);
      if (separadores(E) > 1 || !num(E, d)) return recusa_celula(tx(405, d));
      g.distancia_gaiola_seguinte[s] = Valor(E);
      prj.dados_equip[p][col_equip::distancia_proxima_gaiola] = E;
      return aceita(E);
    }
  }
  return edita_proximo_passe(prj, texto, 19);
}

ResultadoCiclo EditaCelulaLuz(Projeto& prj, RelatoGravacao& relato) { return grava_e_recalcula(prj, relato); }

std::optional<ResultadoCiclo> EditaCelulaRotacaoPorPasse(Projeto& prj, RelatoGravacao& relato, const std::string& rpm,
                                                         int passe) {
  const int d = prj.deslocamento_idioma;
  if (passe < 0 || passe > kMaxPasses) return std::nullopt;
  const auto n = num(completa(rpm), d);
  if (!(apara(rpm).empty() || !recusa_rotacao_motor_passe(prj, passe, completa(rpm)))) return std::nullopt;
  const auto relacao = num(prj.dados_equip[passe][col_equip::relacao_transmissao], d);
  if (!relacao || !(*relacao > 0)) return std::nullopt;
  prj.dados_equip[passe][col_equip::rotacao_passe] = texto_numero(n.value_or(0.0) / *relacao, d);
  ResultadoCiclo r = grava_e_recalcula(prj, relato);
  r.atualiza_vista = false;
  return r;
}

std::optional<ResultadoCiclo> EditaCelulaRotacaoPorPasse(Projeto& prj, RelatoGravacao& relato, double rpm, int passe) {
  return EditaCelulaRotacaoPorPasse(prj, relato, texto_numero(rpm, prj.deslocamento_idioma), passe);
}

// =================================================================================================
// Rows

LinhaTecnica linha_do_texto(int n) {
  using L = LinhaTecnica;
  switch (n) {
    case 251: return L::Luz;
    case 252: return L::LuzDeProjeto;
    case 269: return L::TipoCanal;
    case 300: case 373: return L::Temperatura;  // both read "Temperatura"
    case 403: return L::RotacaoMotor;
    case 404: return L::DiametroCilindros;
    case 532: return L::TempoPasseSeguinte;
    case 835: return L::DistanciaPasseSeguinte;
    case 246: return L::Largura;
    case 247: return L::Altura;
    case 238: case 243: return L::Lado;
    case 253: case 416: return L::Diametro;
    case 241: case 413: return L::DiagonalMaior;
    case 242: case 420: return L::DiagonalMenor;
    case 254: case 255: case 432: return L::AnguloLateral;
    case 437: return L::AnguloLateralLuz;
    case 439: return L::AnguloLateralFundo;
    case 441: return L::LarguraFundo;
    case 445: return L::Concavidade;
    case 409: case 447: return L::AnguloCentro;
    case 449: return L::AlturaCentro;
    case 410: return L::LarguraCentro;
    case 411: return L::LarguraMeio;
    case 239: case 244: case 424: return L::RaioFundo;
    case 422: return L::RaioFundoInterno;
    case 710: return L::RaioFundoExterno;
    case 935: return L::RaioFundoOvalCaixa;
    case 934: return L::RaioLateral;
    case 708: return L::RaioLado;
    case 428: return L::RaioConcordancia;
    default: return L::Outra;
  }
}

// =================================================================================================
// Groove dimensions

namespace {

enum class Tipo { Parar, Gravar };

// The radius rows ("Raio ..."), which may be left empty.
bool e_raio(LinhaTecnica l) {
  using L = LinhaTecnica;
  return l == L::RaioFundo || l == L::RaioFundoInterno || l == L::RaioFundoExterno || l == L::RaioFundoOvalCaixa ||
         l == L::RaioLateral || l == L::RaioLado || l == L::RaioConcordancia;
}

// A refused entry: the message and whether the commit still saves (with the former value).
struct Recusa {
  std::string mensagem;
  Tipo tipo = Tipo::Parar;
  // Where the message names a range: its bounds and the words around them, so that a tighter bound
  // the groove sets is named in the same words.
  struct Faixa {
    std::string antes;
    std::optional<double> minimo;
    std::string entre;
    double maximo = 0;
    const char* mascara = "###.00";
    const char* depois = "";
    std::string texto() const {
      return antes + (minimo ? mascara_de(*minimo) + entre : std::string()) + mascara_de(maximo) + depois;
    }
    std::string mascara_de(double v) const { return platform::format_mask(v, mascara); }
  };
  std::optional<Faixa> faixa;
};

// A refusal that names the range [minimo, maximo] in the words of texts `antes` and `entre`.
Recusa na_faixa_de(int antes, double minimo, int entre, double maximo, const char* mascara, Tipo tipo, int d) {
  Recusa::Faixa f{texto(antes, d), minimo, texto(entre, d), maximo, mascara};
  return Recusa{f.texto(), tipo, f};
}
// One that names its upper bound alone.
Recusa ate(int antes, double maximo, const char* mascara, Tipo tipo, int d, const char* depois = "") {
  Recusa::Faixa f{texto(antes, d), std::nullopt, std::string(), maximo, mascara, depois};
  return Recusa{f.texto(), tipo, f};
}

// Raised when a limit would divide by zero or compare a value that is not a number.
struct ValorInvalido {};

double exige(const std::optional<double>& x) {
  if (!x || !std::isfinite(*x)) throw ValorInvalido{};
  return *x;
}

double divide(double a, double b) {
  if (b == 0) throw ValorInvalido{};
  return a / b;
}

class Limites {
 public:
  Limites(const Projeto& prj, int p) : prj_(prj), p_(p), d_(prj.deslocamento_idioma), ant_(barra_que_entra(prj, p)) {
    tipo_ = identifica_tipo_canal(prj.dados_equip[p][col_equip::tipo_canal], d_);
  }

  // The bar that enters pass p as the rules read it: the result row of the pass before. The
  // initial section's row holds the measures of its own calculation, which leaves the exit height
  // of a round section and the height and groove width of a rectangle unset: the bar they stand
  // for is the section itself (a round's height is its diameter, a rectangle's its height and width).
  // A bar from flat rolls ("Mesa Lisa", "Retângulo") left no groove width: the groove it left is
  // the bar itself, and the measure the next groove faces across is the height it enters with.
  static ResultadoPasse barra_que_entra(const Projeto& prj, int p) {
    ResultadoPasse r = prj.resultados_passe[p - 1];
    if (p != 2) {
      if (!(r[slot::largura_canal_teorico] > 0)) r[slot::largura_canal_teorico] = r[slot::altura_entrada_seguinte];
      return r;
    }
    const int d = prj.deslocamento_idioma;
    const Celula& forma = prj.dados_equip[1][col_equip::tipo_canal];
    if (e_tipo(forma, TipoCanal::Redondo, d)) {
      r[slot::altura_saida] = r[slot::largura_entrada_seguinte];
    } else if (e_tipo(forma, {TipoCanal::Retangulo, TipoCanal::RetanguloHorizontal, TipoCanal::MesaLisaHV,
                              TipoCanal::MesaLisaH}, d)) {
      r[slot::altura_saida] = r[slot::altura_entrada_seguinte];
      r[slot::largura_canal_teorico] = r[slot::largura_entrada_seguinte];
    }
    return r;
  }

  // The rule of the row; nullopt accepts the entry.
  std::optional<Recusa> verifica(LinhaTecnica linha, std::optional<double> v) const {
    auto r = [&](LinhaTecnica l) { return linha == l; };
    if (!v) return std::nullopt;  // an empty entry where the entry check lets one through
    const double x = *v;
    const ResultadoPasse& ant = ant_;
    constexpr const char* k3 = "###.00";
    constexpr const char* k0 = "##0.00";

    if (r(LinhaTecnica::DiagonalMenor)) {  // Diagonal Menor
      const double G = luz_mostrada();
      const double X = p_ == 2 ? prj_.resultados_passe[1][slot::largura_entrada_seguinte] : ant[slot::largura_canal_teorico];
      if (x < G || x >= X) return na_faixa_de(421, G, 419, X, k3, Tipo::Parar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::AnguloLateral)) {  // Ângulo Lateral
      if (e(TipoCanal::Redondo)) return x > 89 ? std::optional(Recusa{tx(433, d_), Tipo::Gravar}) : std::nullopt;
      if (e(TipoCanal::Dogbone)) return na_faixa(Grandeza::angulo_lateral_dogbone, x);
      if (e(TipoCanal::Slit)) return x > 70 ? std::optional(Recusa{tx(435, d_), Tipo::Gravar}) : std::nullopt;
      if (x > 360) return ate(436, 360, k3, Tipo::Gravar, d_, "°");
      return std::nullopt;
    }
    if (r(LinhaTecnica::AnguloLateralLuz)) return x > 30 ? std::optional(Recusa{tx(438, d_), Tipo::Gravar}) : std::nullopt;
    if (r(LinhaTecnica::AnguloLateralFundo)) return x > 30 ? std::optional(Recusa{tx(440, d_), Tipo::Gravar}) : std::nullopt;
    if (r(LinhaTecnica::LarguraFundo)) {  // Largura do Fundo
      const double A = 0.5 * ant[slot::altura_saida], B = ant[slot::largura_canal_teorico];
      if (x < A || x > B) return na_faixa_de(442, A, 443, B, k0, Tipo::Gravar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::Concavidade)) {  // Concavidade
      const double S = c(col_passe::quadrado_auto_centrante::lado);
      if (x < 0.1 || x > 0.1 * S) return na_faixa_de(446, 0.1, 443, 0.1 * S, k0, Tipo::Gravar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::AnguloCentro)) {  // Ângulo no Centro
      double minimo = 0, maximo = 0;
      if (e(TipoCanal::Dogbone)) {
        return na_faixa(Grandeza::angulo_centro_dogbone, x);
      } else if (e(TipoCanal::Slit)) {
        minimo = 20;
        maximo = 90;
      } else {
        return std::nullopt;
      }
      if (x < minimo || x > maximo)
        return na_faixa_de(448, minimo, 443, maximo, k0, Tipo::Gravar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::AlturaCentro)) {  // Altura no Centro
      double minimo = 0, maximo = 0;
      if (e(TipoCanal::Dogbone)) {
        maximo = (ant[slot::altura_saida] - c(col_passe::luz)) / 2;
      } else if (e(TipoCanal::Slit)) {
        minimo = 0.2;
        maximo = 5;
      } else {
        return std::nullopt;
      }
      if (x < minimo || x > maximo)
        return na_faixa_de(450, minimo, 443, maximo, k0, Tipo::Gravar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::Largura)) {  // Largura
      const double L = ant[slot::largura_entrada_seguinte];
      if (x < L || x > 10 * L) return na_faixa_de(412, L, 443, 10 * L, k3, Tipo::Parar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::DiagonalMaior)) {  // Diagonal Maior
      const double H = ant[slot::altura_saida], U = std::max(10 * H, ant[slot::largura_canal_teorico]);
      if (x < H || x > U) return na_faixa_de(414, H, 443, U, k3, Tipo::Parar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::Lado)) {  // Lado
      const double H = ant[slot::altura_saida], U = std::min(ant[slot::largura_canal_teorico], 10 * H);
      if (kRaiz2 * x < H || x > U) return na_faixa_de(415, H / kRaiz2, 443, U, k3, Tipo::Parar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::Diametro)) {  // Diâmetro
      double R = p_ == 2 ? prj_.resultados_passe[1][slot::largura_entrada_seguinte] : ant[slot::altura_saida];
      if (e(TipoCanal::Slit)) R *= 2;
      if (2 * kRaiz2 * x < R || 2 * x > 10 * R)
        return na_faixa_de(417, (R / 2) / kRaiz2, 443, 10 * (R / 2), k3, Tipo::Parar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::Altura)) {  // Altura
      const double G = luz_mostrada();
      const double M = prj_.dados_equip[p_ - 1][col_equip::tipo_canal] == tx(362, d_) ? ant[slot::altura_entrada_seguinte] : ant[slot::largura_canal_teorico];
      if (x < G || x >= M) return na_faixa_de(418, G, 419, M, k3, Tipo::Parar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::RaioFundoInterno)) {  // Raio do Fundo Interno
      if (x > 999) return ate(423, 999, k3, Tipo::Gravar, d_);
      return std::nullopt;
    }
    if (r(LinhaTecnica::RaioFundo)) {  // Raio do Fundo
      const auto limite = limite_raio_fundo();
      if (!limite || !(x > *limite)) return std::nullopt;
      if (*limite < 0) return Recusa{sem_raio(424, *limite, std::string()), Tipo::Gravar};
      return ate(427, *limite, k3, Tipo::Gravar, d_);
    }
    if (r(LinhaTecnica::RaioConcordancia)) return verifica_concordancia(x);
    return std::nullopt;
  }

 private:
  bool e(TipoCanal t) const { return tipo_ == t; }
  // A value of a quantity other windows take too, refused in the quantity's words.
  std::optional<Recusa> na_faixa(Grandeza g, double x) const {
    if (auto motivo = recusa_da_grandeza(prj_, g, platform::plain_number(x, ',')))
      return Recusa{std::move(*motivo), Tipo::Gravar};
    return std::nullopt;
  }
  // The number in groove column n of the pass, as stored before this commit.
  double c(int n) const { return exige(num(prj_.dados_passe[p_][n], d_)); }
  double c_ou_zero(int n) const {
    const std::string s = apara(prj_.dados_passe[p_][n]);
    return s.empty() ? 0.0 : c(n);
  }
  // A radius row whose limit lies below 0: the groove leaves room for no radius at all.
  std::string sem_raio(int rotulo, double limite, const std::string& conselho) const {
    std::string m = apara(tx(rotulo, d_)) + ": nenhum raio cabe neste canal (o limite, " + mascara(limite, "##0.00") +
                    ", é menor que 0)";
    if (!conselho.empty()) m += ". " + conselho;
    return m;
  }
  // The gap as the grid shows it ("##.00", empty for a gap of 0 or less).
  double luz_mostrada() const {
    const auto g = num(prj_.dados_passe[p_][col_passe::luz], d_);
    if (!g || !(*g > 0)) throw ValorInvalido{};
    return exige(platform::parse_number_pt(mascara(*g, "0.00")));
  }

  std::optional<double> limite_raio_fundo() const {
    const ResultadoPasse& ant = ant_;
    const double B = ant[slot::largura_entrada_seguinte], Hp = ant[slot::altura_saida];
    if (e(TipoCanal::Quadrado)) return c(col_passe::quadrado::lado) / 2;
    if (e(TipoCanal::DiamanteTorce) || e(TipoCanal::DiamanteHorizontal)) return std::nullopt;
    if (e(TipoCanal::QuadradoAutoCentrante)) return c(col_passe::quadrado_auto_centrante::lado) / 3.3;
    if (e(TipoCanal::Dogbone)) return 999.0;
    if (e(TipoCanal::PasseCanteador)) {
      const double rad = pi_do(prj_) / 180;
      double al = c_ou_zero(col_passe::canteador::angulo_lateral_luz) * rad, af = c_ou_zero(col_passe::canteador::angulo_lateral_fundo) * rad;
      if (al == 0) al = af;
      if (af == 0) af = al;
      if (al == 0) al = std::atan(0.15);
      if (af == 0) af = std::atan(0.15);
      const double q = (c(col_passe::canteador::altura) - c_ou_zero(col_passe::luz_de_projeto)) / 4;
      const double w = c(col_passe::canteador::largura_fundo) / 2 + q * std::tan(af) + q * std::tan(al);
      const double fundo = (c(col_passe::canteador::altura) - c(col_passe::luz)) / 2;
      return std::min(w, fundo);
    }
    if (e(TipoCanal::OvalSueco)) return std::min(B / 1.2, Hp - c(col_passe::luz));
    return std::min(B / 1.5, 1.5 * (Hp - c(col_passe::luz)) / 2);
  }

  std::optional<Recusa> verifica_concordancia(double x) const {
    const ResultadoPasse& ant = ant_;
    const double pi = pi_do(prj_);
    // Every refusal names the largest fillet the groove takes; the texts that only advise (429,
    // 431) follow that range. An advice to lower a bottom radius is given only where the groove
    // with that radius at 0 (`sem_raio_fundo`, its limit then) would take the fillet typed.
    auto acima = [&](double limite, int mensagem, bool com_numero,
                     std::optional<double> sem_raio_fundo = std::nullopt) -> std::optional<Recusa> {
      if (!(x > limite)) return std::nullopt;
      const bool ajuda = !com_numero && sem_raio_fundo && x <= *sem_raio_fundo;
      const std::string conselho = ajuda ? tx(mensagem, d_) : std::string();
      if (limite < 0) return Recusa{sem_raio(428, limite, conselho), Tipo::Gravar};
      // The bound, for a tighter one the groove sets (named then in its own words).
      const Recusa::Faixa faixa{std::string(), std::nullopt, std::string(), limite};
      if (com_numero) return Recusa{tx(mensagem, d_) + mascara(limite, "###.00"), Tipo::Gravar, faixa};
      return Recusa{apara(tx(428, d_)) + " deve ser um valor menor ou igual a " + mascara(limite, "###.00") +
                        (conselho.empty() ? std::string() : ". " + conselho),
                    Tipo::Gravar, faixa};
    };
    if (e(TipoCanal::Quadrado)) {
      // From the side typed: a pass not calculated yet has no side of its own.
      const double S = c(col_passe::quadrado::lado), g = c(col_passe::luz);
      const auto limite = [&](double raio) { return (S - raio) / kRaiz2 - g / 2; };
      return acima(limite(c_ou_zero(col_passe::quadrado::raio_fundo)), 429, false, limite(0));
    }
    if (e(TipoCanal::DiamanteTorce) || e(TipoCanal::DiamanteHorizontal)) {
      const double a = std::atan(divide(c(col_passe::diamante::diagonal_menor), c(col_passe::diamante::diagonal_maior)));
      const auto limite = [&](double raio) {
        const double e_ = (c(col_passe::diamante::diagonal_menor) - c_ou_zero(col_passe::luz_de_projeto)) / 2 -
                          divide(raio, std::cos(a)) + raio;
        return exige(platform::parse_number_pt(mascara(e_, "##0.00"))) - raio;
      };
      return acima(limite(c_ou_zero(col_passe::diamante::raio_fundo)), 429, false, limite(0));
    }
    if (e(TipoCanal::Oval) || e(TipoCanal::OvalHorizontal)) return acima(999, 430, true);
    if (e(TipoCanal::Redondo) || e(TipoCanal::RedondoTorce) || e(TipoCanal::Slit)) {
      const double limite = ant[slot::altura_saida] / 2;
      if (!(limite > 0)) return std::nullopt;
      return acima(limite, 430, true);
    }
    if (e(TipoCanal::Dogbone)) {
      const double lateral = c_ou_zero(col_passe::dogbone::angulo_lateral);
      const double a = lateral == 0 ? pi / 7.2 : lateral * pi / 180;
      const double fundo = (ant[slot::altura_saida] - c(col_passe::luz)) / 2;
      const double k = 1 - std::sin(a);
      const auto limite = [&](double raio) { return divide(fundo - raio * k, k); };
      return acima(limite(c_ou_zero(col_passe::dogbone::raio_fundo_externo)), 431, false, limite(0));
    }
    // The self-centring square's fillet does not depend on its bottom radius: no advice.
    if (e(TipoCanal::QuadradoAutoCentrante)) return acima(0.2 * c(col_passe::quadrado_auto_centrante::lado), 429, false);
    // Box rule: the groove's depth in one roll at the gap against its bottom radius. The box-oval
    // keeps its depth and bottom radius in columns 7 and 9.
    // The groove's height is its height at the design gap, so its depth is taken at that gap (at
    // the actual one only when no design gap is given): a mill that runs the groove at another gap
    // has the same groove. An empty bottom radius is no radius.
    double fundo = 0, raio = 0;
    if (e(TipoCanal::OvalCaixaHV)) {
      fundo = c(col_passe::oval_caixa::profundidade_canal);
      raio = c_ou_zero(col_passe::oval_caixa::raio_fundo);
    } else {
      const double projeto = c_ou_zero(col_passe::luz_de_projeto);
      fundo = (c(col_passe::caixa::altura) - (projeto > 0 ? projeto : c(col_passe::luz))) / 2;
      raio = c_ou_zero(col_passe::caixa::raio_fundo);
    }
    const auto limite = [&](double r) {
      if (r > fundo) return 0.8 * fundo;
      return e(TipoCanal::OvalSueco) ? 0.9 * fundo : 2.5 * (fundo - r);
    };
    return acima(limite(raio), 429, false, limite(0));
  }

  const Projeto& prj_;
  int p_;
  int d_;
  ResultadoPasse ant_;
  std::optional<TipoCanal> tipo_;
};

// A groove value the judge refuses at its cell: the words, and the range they name.
struct RecusaDoJuizo {
  std::string mensagem;
  std::string rotulo;
  std::optional<double> acima_de, abaixo_de;
};

std::string palavras_da_faixa(const std::string& rotulo, std::optional<double> acima_de, std::optional<double> abaixo_de,
                              int d) {
  const auto n = [](double v) { return platform::format_mask(v, "0.00"); };
  if (acima_de && abaixo_de) return rotulo + " deve ser um valor maior que " + n(*acima_de) + tx(419, d) + n(*abaixo_de);
  if (abaixo_de) return rotulo + " deve ser um valor menor que " + n(*abaixo_de);
  return rotulo + " deve ser um valor maior que " + n(*acima_de);
}

RecusaDoJuizo recusa_na_faixa(const std::string& rotulo, std::optional<double> acima_de, std::optional<double> abaixo_de,
                              int d) {
  return {palavras_da_faixa(rotulo, acima_de, abaixo_de, d), rotulo, acima_de, abaixo_de};
}

// The value `valor` typed into groove column `coluna` of pass p, judged with the groove's other
// values. A value that turns a groove that can exist into one that cannot is refused, with the
// range the other values leave the column: the judge's own range for it where the judge gives one
// that holds along the column, else the bound found along the column itself, between the value the
// cell held and the one typed. A groove that already could not exist takes every value but those
// the judge's range for the column excludes, so that a file holding one never traps the user.
// `com_faixa` false answers only whether it is refused (its words are then the judge's reason).
std::optional<RecusaDoJuizo> recusa_do_juizo(Projeto& prj, int p, int coluna, const std::string& valor,
                                             bool com_faixa = true) {
  Celula& celula = prj.dados_passe[p][coluna];
  const Celula antes = celula;
  const int d = prj.deslocamento_idioma;
  // The verdict with the column holding `v`, the cell as it was afterwards; a judge that cannot
  // read the values refuses nothing.
  const auto julga = [&](const std::string& v) -> std::optional<CanalImpossivel> {
    std::optional<CanalImpossivel> j;
    celula = v;
    try {
      j = canal_impossivel(prj, p);
    } catch (const std::exception&) {
      j.reset();
    }
    celula = antes;
    return j;
  };
  const auto depois = julga(valor);
  if (!depois) return std::nullopt;
  std::string rotulo;
  try {
    rotulo = rotulo_do_canal(prj, p, coluna);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (rotulo.empty() || rotulo.rfind("coluna ", 0) == 0) return std::nullopt;
  const FaixaDoCanal* propria = nullptr;
  for (const FaixaDoCanal& f : depois->faixas)
    if (f.coluna == coluna && (f.acima_de || f.abaixo_de)) {
      propria = &f;
      break;
    }
  const auto pela_propria = [&]() -> std::optional<RecusaDoJuizo> {
    if (!propria) return std::nullopt;
    return recusa_na_faixa(rotulo, propria->acima_de, propria->abaixo_de, d);
  };
  if (julga(antes)) return pela_propria();
  if (!com_faixa) return RecusaDoJuizo{depois->motivo, rotulo, std::nullopt, std::nullopt};

  // Along the column, from the value held (the groove exists) to the one typed (it does not).
  const auto x = apara(valor).empty() ? std::optional(0.0) : num(valor, d);
  const auto v0 = apara(antes).empty() ? std::optional(0.0) : num(antes, d);
  const auto possivel = [&](double v) { return !julga(texto_numero(v, d)); };
  // A value held of 0 or none is a value not given yet, no point of the column to start from.
  if (!x || !v0 || !std::isfinite(*x) || !(*v0 > 0) || !std::isfinite(*v0) || *x == *v0 || !possivel(*v0)) {
    if (auto r = pela_propria()) return r;
    return RecusaDoJuizo{depois->motivo, rotulo, std::nullopt, std::nullopt};
  }
  double sim = *v0, nao = *x;
  for (int i = 0; i < 200; ++i) {
    // Far apart in size, halve the ratio (a value of 1e308 is reached in a few steps).
    const bool razao = sim > 0 && nao > 0 && (nao / sim > 4 || sim / nao > 4);
    const double m = razao ? std::sqrt(sim) * std::sqrt(nao) : sim + (nao - sim) / 2;
    if (m == sim || m == nao || std::abs(nao - sim) <= 1e-9 * std::max(1.0, std::abs(sim))) break;
    (possivel(m) ? sim : nao) = m;
  }
  const double limite = sim;
  const bool sobe = *x > *v0;
  // The judge's range where it is the one along the column: its bound on the way typed is the one
  // found, and a value just inside its other bound still gives a groove that can exist.
  const auto mesmo = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); };
  std::optional<double> acima_de, abaixo_de;
  (sobe ? abaixo_de : acima_de) = limite;
  if (propria) {
    const auto& deste_lado = sobe ? propria->abaixo_de : propria->acima_de;
    const auto& do_outro = sobe ? propria->acima_de : propria->abaixo_de;
    if (deste_lado && mesmo(*deste_lado, limite)) {
      (sobe ? abaixo_de : acima_de) = *deste_lado;
      if (do_outro && (sobe ? *do_outro < *v0 : *do_outro > *v0)) {
        const double dentro = *do_outro + (sobe ? 1 : -1) * 1e-6 * std::max(1.0, std::abs(*do_outro));
        if (possivel(dentro)) (sobe ? acima_de : abaixo_de) = *do_outro;
      }
    }
  }
  return recusa_na_faixa(rotulo, acima_de, abaixo_de, d);
}

std::optional<std::string> recusa_canal_impossivel(Projeto& prj, int p, int coluna, const std::string& valor,
                                                   bool com_faixa = true) {
  if (auto r = recusa_do_juizo(prj, p, coluna, valor, com_faixa)) return r->mensagem;
  return std::nullopt;
}

// A value the grid's own limits refuse and the judge refuses too: one message, naming on each side
// the tighter of the two bounds (in the words of the grid's range where it names both sides). The
// grid's message stands as it is where the judge bounds the value no tighter.
std::string recusa_junta(const Recusa& grade, const RecusaDoJuizo& juizo, int d) {
  if (!grade.faixa) return grade.mensagem;
  const Recusa::Faixa& f = *grade.faixa;
  const bool abaixo = juizo.abaixo_de && *juizo.abaixo_de < f.maximo;
  const bool acima = juizo.acima_de && (!f.minimo || *juizo.acima_de > *f.minimo);
  if (!abaixo && !acima) return grade.mensagem;
  if (f.minimo) {
    Recusa::Faixa junta = f;
    if (abaixo) junta.maximo = *juizo.abaixo_de;
    if (acima) junta.minimo = *juizo.acima_de;
    return junta.texto();
  }
  return palavras_da_faixa(juizo.rotulo, juizo.acima_de, abaixo ? juizo.abaixo_de : std::optional(f.maximo), d);
}

// The rows that take an empty entry (a round's height takes one too: its type's own rule).
bool pode_ficar_vazio(LinhaTecnica linha) {
  return e_raio(linha) || linha == LinhaTecnica::AnguloCentro || linha == LinhaTecnica::LarguraCentro ||
         linha == LinhaTecnica::LarguraMeio || linha == LinhaTecnica::AlturaCentro;
}

}  // namespace

std::string valor_mostrado_canal(Projeto& prj, const CelulaEditada& celula, const std::string& valor) {
  if (celula.coluna_passe < 1 || num(valor, prj.deslocamento_idioma) != 0.0) return valor;
  const bool vazio_aceito = pode_ficar_vazio(celula.linha) || (celula.linha == LinhaTecnica::Altura &&
                                                               celula.tipo_canal == tx(kTextoAntigoRedondo, prj.deslocamento_idioma));
  if (!vazio_aceito) return valor;
  const int p = passe_grade(prj);
  bool zero_recusado = false;
  try {
    zero_recusado = Limites(prj, p).verifica(celula.linha, 0.0).has_value();
  } catch (const ValorInvalido&) {
    return valor;
  }
  if (!zero_recusado) zero_recusado = recusa_canal_impossivel(prj, p, celula.coluna_passe, "0", false).has_value();
  return zero_recusado ? std::string() : valor;
}

ResultadoEdicao EditaCelulaCanal(Projeto& prj, const CelulaEditada& celula, const std::string& texto) {
  const int d = prj.deslocamento_idioma;
  const int p = passe_grade(prj);
  ResultadoEdicao r;
  r.mensagem = std::string();  // every commit empties the panel first
  if (celula.coluna_passe < 1) return r;
  const LinhaTecnica linha = celula.linha;
  const int seps = separadores(texto);
  const std::string E = texto_convertido(completa(texto), d);
  const bool vazio = apara(E).empty();

  // Entry check: one separator at most; an empty entry only where the row may stay empty.
  const bool redondo = celula.tipo_canal == tx(kTextoAntigoRedondo, d);
  if (seps > 1 || (texto.empty() && !pode_ficar_vazio(linha))) {
    if (!redondo) return recusa_celula(tx(405, d));
    // A round groove drops a malformed entry; its height alone may be emptied.
    if (linha != LinhaTecnica::Altura || seps > 1) return r;
    prj.dados_passe[p][celula.coluna_passe].clear();
    r.texto_celula = std::string();
    r.ciclo = true;
    return r;
  }
  // A groove column holds a number or nothing.
  const auto v = num(E, d);
  if (!vazio && !v) return recusa_celula(tx(405, d));

  std::optional<Recusa> recusada;
  try {
    recusada = Limites(prj, p).verifica(linha, vazio ? std::nullopt : v);
  } catch (const ValorInvalido&) {
    recusada = Recusa{tx(405, d), Tipo::Parar};
  }
  if (recusada) {
    std::string mensagem = recusada->mensagem;
    if (recusada->faixa && !vazio)
      if (const auto juizo = recusa_do_juizo(prj, p, celula.coluna_passe, E)) mensagem = recusa_junta(*recusada, *juizo, d);
    ResultadoEdicao rr = recusa_celula(mensagem);
    // A refusal of the saving kind still saves and recalculates, with the former value.
    rr.ciclo = recusada->tipo == Tipo::Gravar;
    return rr;
  }
  if (auto impossivel = recusa_canal_impossivel(prj, p, celula.coluna_passe, vazio ? std::string() : E))
    return recusa_celula(*impossivel);
  prj.dados_passe[p][celula.coluna_passe] = vazio ? std::string() : E;
  r.texto_celula = vazio ? std::string() : E;
  r.ciclo = true;
  return r;
}

std::optional<Grandeza> grandeza_da_celula(const Projeto& prj, const CelulaEditada& celula) {
  using L = LinhaTecnica;
  switch (celula.linha) {
    case L::Luz: return Grandeza::luz;
    case L::Temperatura: return Grandeza::temperatura;
    case L::RotacaoMotor: return Grandeza::rotacao_motor_passe;
    case L::DistanciaPasseSeguinte: return Grandeza::distancia_passe_seguinte;
    case L::LuzDeProjeto: return Grandeza::luz;
    case L::AnguloLateral:
    case L::AnguloCentro: {
      const auto tipo = identifica_tipo_canal(prj.dados_equip[passe_grade(prj)][col_equip::tipo_canal], prj.deslocamento_idioma);
      if (tipo && celula.linha == L::AnguloLateral && leiaute_tipo_canal(*tipo) == LeiauteColunas::Caixa)
        return Grandeza::angulo_lateral_caixa;
      if (tipo != TipoCanal::Dogbone) return std::nullopt;
      return celula.linha == L::AnguloLateral ? Grandeza::angulo_lateral_dogbone : Grandeza::angulo_centro_dogbone;
    }
    default: return std::nullopt;
  }
}

ResultadoEdicao EditaCelulaDaLinha(Projeto& prj, const CelulaEditada& celula, const std::string& texto) {
  // A row whose quantity other windows take too refuses a negative number in the words of its
  // range; every other row in the words of a number of 0 or more.
  if (texto.find('-') != std::string::npos) {
    if (const auto g = grandeza_da_celula(prj, celula)) {
      if (const auto motivo = recusa_da_grandeza(prj, *g, texto_convertido(completa(texto), prj.deslocamento_idioma)))
        return recusa_celula(*motivo);
    } else if (const auto motivo = recusa_do_valor(prj, kRegraNaoNegativo, texto)) {
      return recusa_celula(*motivo);
    }
  }
  // The design gap is a gap, and a box's flank a box's: each within its quantity's range, as the
  // tool windows take it. The refusal saves with the former value, as the groove rows' rules do.
  if (celula.linha == LinhaTecnica::LuzDeProjeto || celula.linha == LinhaTecnica::AnguloLateral)
    if (const auto g = grandeza_da_celula(prj, celula); g && *g != Grandeza::angulo_lateral_dogbone) {
      const std::string t = texto_convertido(completa(texto), prj.deslocamento_idioma);
      if (!apara(t).empty())
        if (const auto motivo = recusa_da_grandeza(prj, *g, t)) {
          ResultadoEdicao r = recusa_celula(*motivo);
          r.ciclo = true;
          return r;
        }
    }
  switch (celula.linha) {
    case LinhaTecnica::Temperatura: return EditaCelulaTemperatura(prj, texto);
    case LinhaTecnica::RotacaoMotor: return EditaCelulaRotacao(prj, texto);
    case LinhaTecnica::DiametroCilindros: return EditaCelulaDiametro(prj, texto);
    case LinhaTecnica::Luz: return EditaCelulaLuz(prj, texto);
    case LinhaTecnica::TempoPasseSeguinte: return EditaCelulaTempoPasseSeguinte(prj, texto);
    case LinhaTecnica::DistanciaPasseSeguinte: return EditaCelulaPasseSeguinte(prj, texto);
    default: return EditaCelulaCanal(prj, celula, texto);
  }
}

// =================================================================================================
// Groove type

std::vector<std::string> sucessao_canais(const std::string& anterior, int d) {
  using T = TipoCanal;
  // The type before, whether its code counts as well as its name, and the types offered after it.
  struct Linha {
    std::vector<T> tipos;
    bool por_codigo;
    std::vector<T> oferecidos;
  };
  static const std::vector<T> apos_redondo = {T::Oval,      T::CaixaHV,       T::CaixaH,     T::OvalSueco,
                                              T::OvalCaixaHV, T::OvalRaioDuplo, T::MesaLisaHV, T::MesaLisaH,
                                              T::OvalHorizontal, T::DiamanteTorce, T::DiamanteHorizontal};
  static const std::vector<Linha> tabela = {
      {{T::Quadrado}, true, {T::Oval, T::DiamanteTorce, T::DiamanteHorizontal, T::CaixaHV, T::CaixaH, T::OvalSueco,
                             T::OvalCaixaHV, T::Dogbone, T::OvalRaioDuplo, T::MesaLisaHV, T::MesaLisaH,
                             T::OvalHorizontal}},
      {{T::Redondo}, true, apos_redondo},
      {{T::CaixaHV, T::CaixaH}, true, apos_redondo},
      {{T::Oval}, true, {T::Quadrado, T::Redondo, T::QuadradoAutoCentrante, T::OvalHorizontal, T::RedondoTorce}},
      {{T::DiamanteTorce}, true,
       {T::Quadrado, T::DiamanteTorce, T::DiamanteHorizontal, T::QuadradoAutoCentrante, T::Redondo}},
      {{T::DiamanteHorizontal}, true, {T::DiamanteTorce, T::DiamanteHorizontal, T::QuadradoAutoCentrante}},
      {{T::PasseCanteador}, true,
       {T::CaixaHV, T::CaixaH, T::MesaLisaHV, T::MesaLisaH, T::Dogbone, T::DiamanteTorce, T::DiamanteHorizontal}},
      {{T::OvalSueco}, true, {T::Quadrado, T::Redondo, T::Oval, T::CaixaHV, T::CaixaH, T::MesaLisaHV, T::MesaLisaH,
                              T::OvalHorizontal, T::RedondoTorce, T::Dogbone}},
      {{T::OvalCaixaHV}, false, {T::Redondo}},  // by its name only
      {{T::OvalRaioDuplo}, true, {T::Quadrado, T::Redondo}},
      {{T::MesaLisaHV, T::Retangulo}, true,
       {T::Oval, T::CaixaHV, T::CaixaH, T::PasseCanteador, T::OvalSueco, T::OvalCaixaHV, T::OvalRaioDuplo,
        T::MesaLisaHV, T::MesaLisaH, T::OvalHorizontal, T::Dogbone}},
      {{T::MesaLisaH, T::RetanguloHorizontal}, true,
       {T::Oval, T::CaixaHV, T::CaixaH, T::OvalSueco, T::OvalCaixaHV, T::OvalRaioDuplo, T::MesaLisaHV, T::MesaLisaH,
        T::OvalHorizontal, T::Dogbone}},
      {{T::QuadradoAutoCentrante}, true, {T::Dogbone}},
      {{T::Dogbone}, true, {T::Slit}},
      {{T::Slit}, true, {T::Oval, T::CaixaHV, T::MesaLisaHV, T::OvalHorizontal, T::OvalSueco}},
      {{T::OvalHorizontal}, true,
       {T::Oval, T::OvalHorizontal, T::DiamanteTorce, T::DiamanteHorizontal, T::CaixaHV, T::CaixaH, T::OvalSueco,
        T::MesaLisaHV, T::MesaLisaH}},
      {{T::RedondoTorce}, true,
       {T::Oval, T::OvalHorizontal, T::CaixaHV, T::CaixaH, T::OvalSueco, T::MesaLisaHV, T::MesaLisaH}},
  };
  std::vector<std::string> itens;
  if (anterior.empty()) return itens;
  for (const Linha& l : tabela) {
    bool casa = false;
    for (T t : l.tipos)
      casa = casa || anterior == nome_tipo_canal(t, d) || (l.por_codigo && anterior == codigo_tipo_canal(t));
    if (!casa) continue;
    for (T t : l.oferecidos) itens.push_back(nome_tipo_canal(t, d));
    break;
  }
  return itens;
}

int preselecao_canal(const std::vector<std::string>& itens, const std::string& atual) {
  for (size_t i = 0; i < itens.size(); ++i)
    if (itens[i] == atual) return static_cast<int>(i);
  return -1;
}

bool mesmo_leiaute_colunas(const std::string& a, const std::string& b, int d) {
  const auto ta = identifica_tipo_canal(a, d), tb = identifica_tipo_canal(b, d);
  return ta && tb && leiaute_tipo_canal(*ta) == leiaute_tipo_canal(*tb);
}

void escolhe_tipo_canal(Projeto& prj, const std::string& escolhido) {
  const int d = prj.deslocamento_idioma;
  const int p = passe_grade(prj);
  if (!mesmo_leiaute_colunas(prj.dados_equip[p][col_equip::tipo_canal], escolhido, d)) {
    for (int c = 1; c <= 14; ++c) prj.dados_passe[p][c].clear();
    prj.dados_equip[p][col_equip::rotacao_passe] = "0";
  }
  prj.dados_equip[p][col_equip::tipo_canal] = escolhido;
  if (escolhido == nome_tipo_canal(TipoCanal::Slit, d))
    for (int i = p + 1; i <= prj.passes_analisados && i <= kMaxPasses; ++i) prj.dados_equip[i][col_equip::numero_de_veios] = "2";
}
