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

# Every function, by what it does and what it takes, wherever it stands: at file level, a member
# defined outside its class, a body written inside a class, in a source file or a header. The
# parser follows the braces (texts, characters and comments left out): a brace opened after a
# signature with a parameter list, at file, namespace or class level, starts a function's body.
found=$(find src \( -name '*.cpp' -o -name '*.h' \) -not -path 'src/platform/*' | sort | xargs awk -v escreve="$escreve" -v privada="$chamada_privada" '
function fecha() {
  n++; F[n] = FILENAME; L[n] = inicio; N[n] = nome; S[n] = assinatura; B[n] = corpo; LOC[n] = local_
  nome = ""; assinatura = ""; corpo = ""
}
function tipo(sig,    antes) {
  if (sig ~ /(^|[^_[:alnum:]])namespace([^_[:alnum:]]|$)/ || sig ~ /^[[:space:]]*extern[^_[:alnum:]]/) return "ns"
  if (index(sig, "(") == 0) {
    if (sig ~ /(^|[^_[:alnum:]])(class|struct|union|enum)([^_[:alnum:]]|$)/) return "cls"
    return "blk"
  }
  antes = substr(sig, 1, index(sig, "(") - 1)
  if (antes ~ /^[[:space:]]*(if|for|while|switch|catch|do|else|return)[[:space:]]*$/) return "blk"
  return "fn"
}
function nome_de(sig,    antes, m, partes, r) {
  antes = substr(sig, 1, index(sig, "(") - 1)
  sub(/[[:space:]]+$/, "", antes)
  m = split(antes, partes, /[^_[:alnum:]:~]+/)
  r = partes[m]; sub(/.*::/, "", r)
  return r
}
FNR == 1 { topo = 0; dentro = 0; sig = ""; em_comentario = 0 }
{
  linha = $0
  if (em_comentario) {
    if (index(linha, "*/") == 0) next
    linha = substr(linha, index(linha, "*/") + 2); em_comentario = 0
  }
  gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", linha)
  if (index(linha, "/*") > 0) { linha = substr(linha, 1, index(linha, "/*") - 1); em_comentario = 1 }
  gsub(/"([^"\\]|\\.)*"/, "\"\"", linha)
  gsub(/\047([^\047\\]|\\.)*\047/, "0", linha)
  sub(/\/\/.*/, "", linha)
  if (linha ~ /^[[:space:]]*#/) next
  comprimento = length(linha)
  for (k = 1; k <= comprimento; k++) {
    c = substr(linha, k, 1)
    if (dentro) {
      corpo = corpo c
      if (c == "{") profundidade++
      else if (c == "}" && --profundidade == 0) { fecha(); dentro = 0; sig = "" }
      continue
    }
    if (c == "{") {
      t = tipo(sig)
      pai_anonimo = topo > 0 ? ANON[topo] : 0
      pai = topo > 0 ? ESCOPO[topo] : "ns"
      if (t == "fn") {
        dentro = 1; profundidade = 1; corpo = "{"; assinatura = sig; inicio = linha_sig; nome = nome_de(sig)
        local_ = pai_anonimo || (pai == "ns" && sig ~ /^[[:space:]]*static[[:space:]]/)
      } else {
        topo++; ESCOPO[topo] = t
        ANON[topo] = pai_anonimo || (t == "ns" && sig ~ /namespace[[:space:]]*$/)
      }
      sig = ""
    } else if (c == "}") {
      if (topo > 0) topo--
      sig = ""
    } else if (c == ";") {
      sig = ""
    } else if (sig != "" || c !~ /[[:space:]]/) {
      if (sig == "") linha_sig = FNR
      sig = sig c
    }
  }
  if (dentro) corpo = corpo "\n"
  else if (sig != "") sig = sig " "
}
END {
  for (i = 1; i <= n; i++) {
    parametros = S[i]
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
