#!/usr/bin/env bash
# Installs what is missing, builds TOV in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOV_BUILD_TESTS=OFF
# A header added since the last build can leave Qt's moc output stale: rebuild it once.
cmake --build build/release --target tov || { rm -rf build/release/*_autogen; cmake --build build/release --target tov; }
exec ./build/release/tov "$@"
