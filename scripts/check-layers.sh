#!/usr/bin/env bash
# Fails when a source file outside src/app includes the main window's folder (app/): the windows,
# the modes kit and the core sit below it and must not reach up.
#
# Fails too when a write into a project file can bypass the report of a failed write. Every writer
# of the open project takes the place that says its failure (RelatoGravacao, model/gravacao.h),
# which only the main window and the modes kit give (JanelaModos): so
# - outside the core (src/platform, src/model, src/calc) no code runs a statement that writes, nor
#   the project save that raises (grava_projeto with the project alone), nor reaches the project's
#   connection, but for the main window's file commands, which make, open and copy whole files
#   and say their failure in their own boxes;
# - a core file that writes into a project file either makes, upgrades, loads and saves whole
#   files for those commands, or declares its writers with RelatoGravacao in its header;
# - no class outside the main window and the modes kit is a RelatoGravacao.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
status=0

# Lines of code (comments left out) of the files under the given folders that match a pattern.
busca() {
  local padrao=$1
  shift
  grep -rnE "$padrao" "$@" --include='*.cpp' --include='*.h' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true
}
relata() {
  local achados=$1 falha=$2 certo=$3
  if [ -n "$achados" ]; then
    echo "$falha"
    echo "$achados"
    status=1
  else
    echo "$certo"
  fi
}

found=$(grep -rn '#include "app/' src --include='*.cpp' --include='*.h' | grep -v '^src/app/' || true)
relata "$found" "Files outside src/app include app/:" "No file outside src/app includes app/."

escreve='(^|[^_[:alnum:]])(execute|replace_rows|append_row)[[:space:]]*\(|DbTransaction'
gravacao_direta='(^|[^_[:alnum:]])grava_projeto[[:space:]]*\([^,()]*(\([^()]*\))?[^,()]*\)'
janelas=$(ls -d src/* | grep -vE '^src/(platform|model|calc)$')
comandos_arquivo='^src/app/arquivos_projeto\.cpp:'

found=$(busca "$escreve|$gravacao_direta" $janelas | grep -vE "$comandos_arquivo" || true)
relata "$found" "Windows that write into the project without the report of a failed write (use JanelaModos::grava or a model writer that takes the RelatoGravacao):" \
  "No window writes into the project without the report of a failed write."

found=$(busca 'conexao_projeto' $janelas | grep -vE '^src/app/(novo_calibra[_[:alnum:]]*|arquivos_projeto)\.cpp:' || true)
relata "$found" "Windows that reach the project's connection (read and write through the model):" \
  "No window reaches the project's connection."

# Whole files made, upgraded, loaded and saved (the opening sequence, New, Duplicar, and the
# reporting save of model/gravacao.cpp), and the grid's edit cycle, whose result carries its failure
# to the main window's report.
arquivos_inteiros='^src/(model/(banco_projeto|atualiza_banco|gravacao)|calc/edicao_grade)\.cpp$'
found=""
for arquivo in $(busca "$escreve|$gravacao_direta" src/model src/calc | cut -d: -f1 | grep '\.cpp$' | sort -u); do
  [[ $arquivo =~ $arquivos_inteiros ]] && continue
  cabecalho=${arquivo%.cpp}.h
  if [ ! -f "$cabecalho" ] || ! grep -q 'RelatoGravacao' "$cabecalho"; then found+="$arquivo"$'\n'; fi
done
relata "${found%$'\n'}" "Core files that write into a project file with writers that do not take the RelatoGravacao:" \
  "Every writer of the core takes the report of a failed write."

found=$(busca '(class|struct)[[:space:]][^;(]*:[^;(:]*[^_[:alnum:]]RelatoGravacao([^_[:alnum:]]|$)' src | grep -vE '^src/(modos|app)/' || true)
relata "$found" "Classes outside the main window and the modes kit that take the report of a failed write:" \
  "Only the main window and the modes kit say a failed write."
exit $status
