#!/usr/bin/env bash
# The layer check against bad writes planted into a copy of the sources: each plant must fail the
# check, saying where; the copy without a plant must pass.
set -uo pipefail
fonte=${1:?source folder}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhas=0

# Each case: a name, the file planted into (created when missing), the text appended to it, and
# what the check must name.
casos=(
  "janela que grava pelo banco|src/tools/frm_blocos.cpp|void planta(Projeto& prj) { prj.conexao_projeto->execute(\"update geral set numero_de_passes = 3\"); }|src/tools/frm_blocos.cpp"
  "janela que inclui a gravação que lança|src/tools/frm_blocos.cpp|#include \"model/gravacao_interno.h\"|src/tools/frm_blocos.cpp"
  "núcleo que grava sem o relato, num arquivo com escritores que o recebem|src/model/notas.cpp|void planta_nota(Projeto& prj) {
  prj.conexao_projeto->execute(\"delete from notas\");
}|src/model/notas.cpp:.*planta_nota"
  "modelo que chama a gravação que lança|src/model/acos.cpp|bool planta_aco(Projeto& prj, int i) {
  grava_projeto(prj);
  return i > 0;
}|src/model/acos.cpp:.*planta_aco"
  "cálculo que grava por um ajudante do arquivo|src/calc/dados_projeto.cpp|namespace {
void escreve_por_baixo(Projeto& prj) { prj.conexao_projeto->append_row(\"notas\", {}); }
}  // namespace
void planta_calculo(Projeto& prj) {
  escreve_por_baixo(prj);
}|src/calc/dados_projeto.cpp:.*planta_calculo"
  "corpo de membro escrito dentro da classe|src/model/notas.cpp|struct PlantaClasse {
  int n = 0;
  void planta_membro(Projeto& prj) {
    if (n > 0) {
      prj.conexao_projeto->execute(\"delete from notas\");
    }
  }
};|src/model/notas.cpp:.*planta_membro"
  "membro definido fora da classe|src/calc/dados_projeto.cpp|struct PlantaFora {
  void planta_fora(Projeto& prj);
};
void PlantaFora::planta_fora(Projeto& prj) { prj.conexao_projeto->execute(\"delete from notas\"); }|src/calc/dados_projeto.cpp:.*planta_fora"
  "função escrita num cabeçalho|src/model/notas.h|inline void planta_cabecalho(Projeto& prj) {
  prj.conexao_projeto->replace_rows(\"notas\", {});
}|src/model/notas.h:.*planta_cabecalho"
  "membro de classe num cabeçalho, chaves num texto|src/calc/calculo.h|class PlantaCabecalho {
 public:
  void planta_texto(Projeto& prj) { prj.conexao_projeto->execute(\"update geral set nome = '}'\"); }
};|src/calc/calculo.h:.*planta_texto"
  "cabeçalho público que declara a gravação que lança|src/model/notas.h|void grava_projeto(Projeto& prj);|src/model/notas.h"
  "classe fora da janela principal que diz a falha|src/tools/frm_blocos.h|struct Planta : RelatoGravacao {};|src/tools/frm_blocos.h"
)

copia() {
  rm -rf "$tmp/src" "$tmp/scripts"
  cp -r "$fonte/src" "$fonte/scripts" "$tmp/"
}

copia
if ! saida=$("$tmp/scripts/check-layers.sh" "$tmp" 2>&1); then
  echo "FAIL: the check fails on the sources as they are:"
  echo "$saida"
  falhas=1
fi
for caso in "${casos[@]}"; do
  IFS='|' read -r -d '' nome arquivo texto onde <<<"$caso" || true
  onde=${onde%$'\n'}
  copia
  printf '\n%s\n' "$texto" >>"$tmp/$arquivo"
  if saida=$("$tmp/scripts/check-layers.sh" "$tmp" 2>&1); then
    echo "FAIL: $nome: the check passes"
    falhas=1
  elif ! grep -qE "$onde" <<<"$saida"; then
    echo "FAIL: $nome: the check does not name $onde:"
    echo "$saida"
    falhas=1
  else
    echo "ok: $nome"
  fi
done
exit $falhas
