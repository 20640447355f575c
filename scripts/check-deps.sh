#!/usr/bin/env bash
# Checks that every package configuration the build found, and every file the program and the tests
# use at run time, belongs to a Debian package named in scripts/install-deps.sh. A package that is
# only on this machine by chance (installed by hand, or pulled in by something else) would let the
# build pass here and fail on a fresh machine.
# Usage: scripts/check-deps.sh BUILD_DIR   (after CMake has configured BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-deps.sh BUILD_DIR}
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "check-deps: $cache not found: configure first" >&2; exit 2; }

# The package list, read from the install script itself.
mapfile -t listed < <(sed -n '/^PKGS=(/,/)/p' scripts/install-deps.sh | tr -d '()' | sed 's/^PKGS=//' | tr ' ' '\n' | sed '/^$/d')

files=()
# Package configurations: every <Name>_DIR the cache holds.
while IFS= read -r dir; do
  for f in "$dir"/*Config.cmake "$dir"/*-config.cmake; do
    [ -f "$f" ] && files+=("$f") && break
  done
done < <(sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=\(\/.*\)$/\1/p' "$cache")
# Libraries found by find modules rather than configurations.
for var in SQLite3_INCLUDE_DIR SQLite3_LIBRARY; do
  v=$(sed -n "s/^$var:[A-Z]*=\(\/.*\)$/\1/p" "$cache")
  [ -n "$v" ] || continue
  [ -d "$v" ] && v="$v/sqlite3.h"
  files+=("$v")
done
# Run time: the PDF tools the tests call, the fonts the drawings name, Qt's Portuguese texts.
for tool in pdftoppm pdftotext; do
  p=$(command -v "$tool" || true)
  [ -n "$p" ] && files+=("$(readlink -f "$p")") || { echo "check-deps: $tool is not installed"; exit 1; }
done
for font in "Liberation Sans" "DejaVu Sans"; do
  files+=("$(fc-match "$font" -f '%{file}')")
done
tr=$(ls /usr/share/qt6/translations/qtbase_pt*.qm 2>/dev/null | head -n 1 || true)
[ -n "$tr" ] && files+=("$tr") || { echo "check-deps: Qt's Portuguese translations are not installed"; exit 1; }

bad=0
for f in "${files[@]}"; do
  owner=$(dpkg -S "$f" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
  if [ -z "$owner" ]; then
    echo "check-deps: $f belongs to no Debian package"
    bad=1
  elif ! printf '%s\n' "${listed[@]}" | grep -qx "$owner"; then
    echo "check-deps: package $owner (owns $f) is used but not listed in scripts/install-deps.sh"
    bad=1
  fi
done
[ "$bad" -eq 0 ] && echo "check-deps: all ${#files[@]} files the build and tests use come from listed packages"
exit "$bad"
