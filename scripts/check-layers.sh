#!/usr/bin/env bash
# Fails when a source file outside src/app includes the main window's folder (app/): the windows,
# the modes kit and the core sit below it and must not reach up.
#
# Fails too when a write into a project file can bypass the report of a failed write
# (RelatoGravacao, model/gravacao.h), which only the main window and the modes kit give:
# - a header named *_interno.h is private to its folder: only the files of that folder include it.
#   The model's save that raises is declared in one (model/gravacao_interno.h), so no code outside
#   the model can call it, and no public header may declare the model's private writers but in
#   their reporting form;
# - every function that writes into a project file (a statement that writes, or a call of one of
#   the model's private writers, itself or through a helper of its own file) takes the report, or is
#   handed the connection it writes on (a table made on a new file), or writes all or nothing in a
#   transaction of its own, raising to the command that runs it (the open, its upgrades and loads,
#   New): found by what each function does and takes, not by its file;
# - no window (Qt code outside the core) writes at all; below the main window, none reaches the
#   project's connection;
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

# Private headers included from outside their folder.
found=""
while IFS=: read -r arquivo linha texto; do
  [ -n "$arquivo" ] || continue
  incluido=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$texto")
  pasta=${incluido%%/*}
  [[ $arquivo == src/$pasta/* ]] || found+="$arquivo:$linha:$texto"$'\n'
done < <(grep -rnE '#include "[^"]+_interno\.h"' src --include='*.cpp' --include='*.h' || true)
relata "${found%$'\n'}" "Files that include a header private to another folder:" \
  "Every private header is included only in its own folder."

# The model's private writers: name and number of parameters of each function declared in its
# private headers.
privados=$(cat src/model/*_interno.h 2>/dev/null | grep -vE '^[[:space:]]*//' |
  grep -oE '^[A-Za-z_][^;(]*[[:space:]&*]([A-Za-z_][A-Za-z_0-9]*)\([^)]*\);' |
  sed -E 's/^.*[[:space:]&*]([A-Za-z_][A-Za-z_0-9]*)\(([^)]*)\);$/\1 \2/' |
  awk '{ nome = $1; $1 = ""; n = ($0 ~ /[^[:space:]]/) ? gsub(/,/, ",") + 1 : 0; print nome, n }' | sort -u)

# A call of a private writer with its number of arguments (an argument may hold one call).
arg='[^,()]*(\([^()]*\))?[^,()]*'
chamada_privada=""
while read -r nome n; do
  [ -n "$nome" ] || continue
  args=""
  for ((i = 0; i < n; i++)); do args+="${args:+,}$arg"; done
  chamada_privada+="${chamada_privada:+|}(^|[^_[:alnum:].>])$nome[[:space:]]*\\($args\\)"
done <<<"$privados"

found=""
while read -r nome n; do
  [ -n "$nome" ] || continue
  found+=$(grep -rnE "(^|[^_[:alnum:]])$nome[[:space:]]*\(" src --include='*.h' | grep -v '_interno\.h:' |
    grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' | grep -v 'RelatoGravacao&' || true)
done <<<"$privados"
relata "$found" "Public headers that declare a private writer of the model without the report of a failed write:" \
  "The model's private writers are public only in their reporting form."

escreve='(^|[^_[:alnum:]])(execute|replace_rows|append_row)[[:space:]]*\(|DbTransaction'

# Every function, by what it does and what it takes (the parser reads the house layout: a
# definition starts at the first column and its body ends with a brace there).
found=$(find src -name '*.cpp' -not -path 'src/platform/*' | sort | xargs awk -v escreve="$escreve" -v privada="$chamada_privada" '
function fecha() {
  if (nome != "") { n++; F[n] = FILENAME; L[n] = inicio; N[n] = nome; S[n] = assinatura; B[n] = corpo; LOC[n] = local_ }
  nome = ""; assinatura = ""; corpo = ""
}
FNR == 1 { anonimo = 0; estado = 0 }
{
  linha = $0
  sub(/\/\/.*/, "", linha)
  if (estado == 2) {
    corpo = corpo "\n" linha
    if ($0 ~ /^}/) { fecha(); estado = 0 }
    next
  }
  if (estado == 0) {
    if ($0 ~ /^namespace[[:space:]]*\{/) { anonimo = 1; next }
    if ($0 ~ /^}/) { anonimo = 0; next }
    if ($0 !~ /^[A-Za-z_]/ || $0 ~ /^(namespace|using|class|struct|enum|template|typedef)[^_[:alnum:]]/) next
    assinatura = linha; inicio = FNR; estado = 1
  } else {
    assinatura = assinatura " " linha
  }
  if (assinatura ~ /;[[:space:]]*$/ && assinatura !~ /\{/) { estado = 0; assinatura = ""; next }
  if (assinatura !~ /\{[^}]*$/ && assinatura !~ /\{.*\}[[:space:]]*$/) next
  p = index(assinatura, "(")
  if (p == 0) { estado = 0; assinatura = ""; next }
  antes = substr(assinatura, 1, p - 1)
  sub(/[[:space:]]+$/, "", antes)
  m = split(antes, partes, /[^_[:alnum:]:~]+/)
  nome = partes[m]; sub(/.*::/, "", nome)
  local_ = anonimo || assinatura ~ /^static[[:space:]]/
  corpo = substr(assinatura, index(assinatura, "{"))
  if (assinatura ~ /\{.*\}[[:space:]]*$/) { fecha(); estado = 0 } else estado = 2
}
END {
  for (i = 1; i <= n; i++) {
    parametros = S[i]; sub(/\{.*/, "", parametros)
    escreve_aqui = B[i] ~ escreve || (privada != "" && B[i] ~ privada)
    ok = parametros ~ /RelatoGravacao&/ || parametros ~ /DbConnection/ || B[i] ~ /DbTransaction/
    W[i] = escreve_aqui && !ok
    OK[i] = ok
  }
  do {
    mudou = 0
    for (i = 1; i <= n; i++) {
      if (W[i] || OK[i]) continue
      for (j = 1; j <= n; j++)
        if (W[j] && LOC[j] && F[j] == F[i] && j != i && B[i] ~ ("(^|[^_[:alnum:]])" N[j] "[[:space:]]*\\(")) {
          W[i] = 1; mudou = 1; break
        }
    }
  } while (mudou)
  for (i = 1; i <= n; i++) if (W[i] && !LOC[i]) print F[i] ":" L[i] ": " N[i]
}')
relata "$found" "Functions that write into a project file without the report of a failed write (take the RelatoGravacao, as the model's writers do):" \
  "Every function that writes into a project file takes the report of a failed write, or writes a whole file."

janelas=$(grep -rlE '^#include <Q' src --include='*.cpp' --include='*.h' | grep -vE '^src/(platform|model|calc)/' || true)
found=""
[ -z "$janelas" ] || found=$(busca "$escreve" $janelas)
relata "$found" "Windows that write into a project file (use JanelaModos::grava or a model writer that takes the RelatoGravacao):" \
  "No window writes into a project file."

abaixo=$(ls -d src/* | grep -vE '^src/(platform|model|calc|app)$')
found=$(busca 'conexao_projeto' $abaixo)
relata "$found" "Windows below the main window that reach the project's connection (read and write through the model):" \
  "No window below the main window reaches the project's connection."

found=$(busca '(class|struct)[[:space:]][^;(]*:[^;(:]*[^_[:alnum:]]RelatoGravacao([^_[:alnum:]]|$)' src | grep -vE '^src/(modos|app)/' || true)
relata "$found" "Classes outside the main window and the modes kit that take the report of a failed write:" \
  "Only the main window and the modes kit say a failed write."
exit $status
