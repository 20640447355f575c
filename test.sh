#!/usr/bin/env bash
# Installs what is missing, builds TOV with its tests and runs every test.
# TOV_SANITIZE=1 ./test.sh builds and runs them with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
if [ "${TOV_SANITIZE:-0}" = 1 ]; then
  BUILD=${TOV_BUILD_DIR:-build/sanitize}
  EXTRA=(-DTOV_SANITIZE=ON)
else
  BUILD=${TOV_BUILD_DIR:-build/test}
  EXTRA=()
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOV_BUILD_TESTS=ON "${EXTRA[@]}"
# Every package the build found must be one the install script names (a fresh machine has only those).
./scripts/check-deps.sh "$BUILD"
# A header added since the last build can leave Qt's moc output stale: rebuild it once.
cmake --build "$BUILD" || { rm -rf "$BUILD"/*_autogen; cmake --build "$BUILD"; }
export QT_QPA_PLATFORM=offscreen
TOV_HOME=$(mktemp -d)
export TOV_HOME
trap 'rm -rf "$TOV_HOME"' EXIT
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
