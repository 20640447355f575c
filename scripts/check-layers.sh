#!/usr/bin/env bash
# Fails when a source file outside src/app includes the main window's folder (app/): the windows,
# the modes kit and the core sit below it and must not reach up.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
found=$(grep -rn '#include "app/' src --include='*.cpp' --include='*.h' | grep -v '^src/app/' || true)
if [ -n "$found" ]; then
  echo "Files outside src/app include app/:"
  echo "$found"
  exit 1
fi
echo "No file outside src/app includes app/."
