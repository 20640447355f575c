#!/usr/bin/env bash
# Installs what is missing, builds TOV with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD=${TOV_BUILD_DIR:-build/test}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOV_BUILD_TESTS=ON
# A header added since the last build can leave Qt's moc output stale: rebuild it once.
cmake --build "$BUILD" || { rm -rf "$BUILD"/*_autogen; cmake --build "$BUILD"; }
export QT_QPA_PLATFORM=offscreen
TOV_HOME=$(mktemp -d)
export TOV_HOME
trap 'rm -rf "$TOV_HOME"' EXIT
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
