#!/usr/bin/env bash
# Installs the Debian packages TOV needs to build, test and run; only what is missing.
set -euo pipefail
PKGS=(build-essential cmake ninja-build ccache pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
      qt6-translations-l10n
      libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev
      fontconfig fonts-liberation fonts-dejavu-core poppler-utils xdg-utils)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
