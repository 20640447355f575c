#!/usr/bin/env bash
# Fails when a source file outside src/app includes the main window's folder (app/): the windows,
# the modes kit and the core sit below it and must not reach up. Fails too when a window below the
# main window (views, tools, editor, reports, drawings) saves the project itself: it saves through
# the modes kit (JanelaModos::grava), which has the main window say a failed save.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
status=0
found=$(grep -rn '#include "app/' src --include='*.cpp' --include='*.h' | grep -v '^src/app/' || true)
if [ -n "$found" ]; then
  echo "Files outside src/app include app/:"
  echo "$found"
  status=1
else
  echo "No file outside src/app includes app/."
fi
found=$(grep -rnE '(^|[^_[:alnum:]])grava_projeto[[:space:]]*\(' src/views src/tools src/editor src/reports src/drawing \
          --include='*.cpp' --include='*.h' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
if [ -n "$found" ]; then
  echo "Windows that save the project without the main window (use JanelaModos::grava):"
  echo "$found"
  status=1
else
  echo "No window saves the project without the main window."
fi
exit $status
