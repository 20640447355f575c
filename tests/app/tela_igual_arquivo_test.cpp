// After an edit through the technical grid's own commits and its commit cycle, the program holds
// what a fresh open of the saved file gives: every result slot of every pass, which passes are
// calculated and why not, over the shipped examples and the pinned test mills.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/arquivos_projeto.h"
#include "calc/calculo.h"
#include "calc/edicao_grade.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/tipo_canal.h"
#include "support/arquivo_projeto.h"
#include "support/compara_projeto.h"
#include "support/exemplos_programa.h"
#include "support/fixture_projeto.h"
#include "support/projeto_todos_canais.h"
#include "support/relato_gravacao_teste.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Projeto> abre(const std::string& caminho) {
  auto prj = std::make_unique<Projeto>();
  EtapasAbrir etapas;
  etapas.calcula_laminador = [](Projeto& p) { calcula_laminador(p); };
  EXPECT_EQ(abre_arquivo_projeto(*prj, caminho, etapas).resultado, ResultadoAbertura::Aberto);
  return prj;
}

// The first rolled pass whose groove type is one of `tipos` (any type when empty); 0 when none.
int primeiro_passe(const Projeto& prj, std::initializer_list<TipoCanal> tipos) {
  for (int p = 2; p <= prj.total_passes && p <= kMaxPasses; ++p) {
    const std::string& tipo = prj.dados_equip[p][col_equip::tipo_canal];
    if (tipos.size() == 0 || e_tipo_canal(tipo, tipos, prj.deslocamento_idioma)) return p;
  }
  return 0;
}

using T = TipoCanal;
const std::initializer_list<TipoCanal> kComCanal = {
    T::Oval,     T::OvalSueco, T::OvalCaixaHV,  T::OvalHorizontal, T::DiamanteTorce,         T::DiamanteHorizontal,
    T::CaixaHV,  T::CaixaH,    T::Redondo,      T::RedondoTorce,   T::QuadradoAutoCentrante, T::PasseCanteador,
    T::Dogbone,  T::Slit,      T::Quadrado};

// A value midway between the roll diameter bounds of the pass's stand, as the grid would take it.
std::string diametro_aceito(const Projeto& prj, int p) {
  const int t = DevolveTremAtual(prj, p);
  const int g = DevolveGaiolaAtual(prj, p, t);
  const auto limite = [&](const Valor& v, double padrao) {
    const auto x = numero_de(texto_do_valor(v, 0), 0);
    return x && *x > 0 ? *x : padrao;
  };
  const auto& gaiolas = prj.trens_laminador[t].gaiolas;
  const double d = (limite(gaiolas.diametro_min_cilindros[g], 100) + limite(gaiolas.diametro_max_cilindros[g], 1000)) / 2;
  return texto_numero(std::round(d), 0);
}

// One edit: the pass it goes to (0: the mill has none such) and the commits typed into it, each
// followed by the commit cycle when the commit asks for it.
struct Edicao {
  const char* nome;
  std::function<int(const Projeto&)> passe;
  std::function<void(Projeto&)> edita;
};

void ciclo(Projeto& prj, const ResultadoEdicao& r) {
  if (r.ciclo) grava_e_recalcula(prj, sem_falha());
}

std::function<void(Projeto&)> luz(const char* texto) {
  return [texto](Projeto& prj) { ciclo(prj, EditaCelulaLuz(prj, texto)); };
}

const std::vector<Edicao>& edicoes() {
  const auto qualquer = [](const Projeto& prj) { return primeiro_passe(prj, {}); };
  const auto com_canal = [](const Projeto& prj) { return primeiro_passe(prj, kComCanal); };
  const auto caixa = [](const Projeto& prj) { return primeiro_passe(prj, {T::CaixaHV, T::CaixaH}); };
  const auto oval = [](const Projeto& prj) { return primeiro_passe(prj, {T::Oval, T::OvalHorizontal}); };
  static const std::vector<Edicao> tabela = {
      {"outro tipo de canal", com_canal,
       [](Projeto& prj) {
         const int p = prj.passe_atual;
         for (const std::string& t : sucessao_canais(prj.dados_equip[p - 1][col_equip::tipo_canal], 0))
           if (t != prj.dados_equip[p][col_equip::tipo_canal]) {
             escolhe_tipo_canal(prj, t);
             grava_e_recalcula(prj, sem_falha());
             return;
           }
       }},
      {"mesa lisa com luz 100", qualquer,
       [](Projeto& prj) {
         escolhe_tipo_canal(prj, nome_tipo_canal(T::MesaLisaHV, 0));
         grava_e_recalcula(prj, sem_falha());
         ciclo(prj, EditaCelulaLuz(prj, "100"));
       }},
      {"luz 0", com_canal, luz("0")},
      {"luz 150 na caixa", caixa, luz("150")},
      {"luz 60 no oval", oval, luz("60")},
      {"luz 299", com_canal, luz("299")},
      {"temperatura", qualquer, [](Projeto& prj) { ciclo(prj, EditaCelulaTemperatura(prj, "760")); }},
      {"rotação do motor", qualquer, [](Projeto& prj) { ciclo(prj, EditaCelulaRotacao(prj, "900")); }},
      {"diâmetro dos cilindros", com_canal,
       [](Projeto& prj) { ciclo(prj, EditaCelulaDiametro(prj, diametro_aceito(prj, prj.passe_atual))); }},
      {"tempo ao passe seguinte", qualquer, [](Projeto& prj) { ciclo(prj, EditaCelulaTempoPasseSeguinte(prj, "40")); }},
      {"distância ao passe seguinte", qualquer, [](Projeto& prj) { ciclo(prj, EditaCelulaPasseSeguinte(prj, "0,5")); }},
  };
  return tabela;
}

struct Laminador {
  std::string nome;
  void (*monta)(Projeto&);
};

std::vector<Laminador> laminadores() {
  std::vector<Laminador> r;
  for (const ExemploPrograma& e : exemplos_programa()) r.push_back({e.arquivo, e.monta});
  r.push_back({"exemplo de teste", monta_projeto_exemplo});
  for (const ProjetoTodosCanais& m : projetos_todos_canais()) r.push_back({m.nome, m.monta});
  return r;
}

// Every result slot, calculated flag and reason of every pass; the first few passes that differ are
// named, with the number of the others.
void espera_calculos_iguais(const Projeto& tela, const Projeto& arquivo) {
  EXPECT_EQ(tela.passes_analisados, arquivo.passes_analisados);
  int diferentes = 0;
  for (int p = 0; p <= kMaxPasses; ++p) {
    std::string diferenca;
    if (tela.situacao_calculo_passe[p] != arquivo.situacao_calculo_passe[p])
      diferenca = std::string("calculado na tela: ") + (tela.situacao_calculo_passe[p] ? "sim" : "não");
    else if (motivo_passe_nao_calculado(tela, p) != motivo_passe_nao_calculado(arquivo, p))
      diferenca = "motivo na tela \"" + motivo_passe_nao_calculado(tela, p) + "\", no arquivo \"" +
                  motivo_passe_nao_calculado(arquivo, p) + "\"";
    else
      for (int s = 0; s < kSlotsResultado && diferenca.empty(); ++s)
        if (tela.resultados_passe[p][s] != arquivo.resultados_passe[p][s])
          diferenca = "slot " + std::to_string(s) + ": tela " + std::to_string(tela.resultados_passe[p][s]) +
                      ", arquivo " + std::to_string(arquivo.resultados_passe[p][s]);
    if (!diferenca.empty() && ++diferentes <= 3) ADD_FAILURE() << "passe " << p << ": " << diferenca;
  }
  EXPECT_EQ(diferentes, 0) << "passes com resultados diferentes do arquivo aberto";
}

TEST(TelaIgualArquivo, CadaEdicaoDaGradeDeixaOQueOArquivoAbertoDa) {
  PastaTemporaria pasta;
  for (const Laminador& l : laminadores()) {
    const std::string original = pasta.arquivo("original.tov");
    grava_exemplo_programa({"original.tov", l.monta, "nota"}, original);
    for (const Edicao& e : edicoes()) {
      SCOPED_TRACE(l.nome + ": " + e.nome);
      const std::string caminho = pasta.arquivo("editado.tov");
      fs::copy_file(original, caminho, fs::copy_options::overwrite_existing);
      auto tela = abre(caminho);
      const int p = e.passe(*tela);
      if (p == 0) continue;
      tela->passe_atual = static_cast<std::int16_t>(p);
      e.edita(*tela);
      tela->conexao_projeto->close();
      auto arquivo = abre(caminho);
      arquivo->passe_atual = tela->passe_atual;  // the pass on screen is no data of the file
      espera_projetos_iguais(*tela, *arquivo);
      espera_calculos_iguais(*tela, *arquivo);
    }
  }
}

}  // namespace
