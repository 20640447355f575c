#!/bin/sh
# The first open of each window in a fresh program, click to painted, under the display in
# $DISPLAY (an X server: Xvfb with a window manager will do). Each benchmark runs alone in its own
# process $1 times (default 5); the table gives the median wall time, the least wall time and the
# median CPU time of the program's main thread, in ms.
# Usage: bench/abertura_janelas.sh [runs] [build dir] [name pattern]
vezes=${1:-5}
bench=${2:-build/release}/tov_bench
export QT_QPA_PLATFORM=xcb
for nome in $("$bench" --benchmark_list_tests --benchmark_filter="BM_AbreJanela50Passes/${3:-}" |
              sed 's,.*/\([^/]*\)/iterations.*,\1,'); do
  i=0
  while [ "$i" -lt "$vezes" ]; do
    TOV_HOME=$(mktemp -d) "$bench" --benchmark_filter="/$nome/" --benchmark_format=csv 2>/dev/null |
      awk -F, '/AbreJanela/ { printf "%.0f %.0f\n", $3, $4 }'
    i=$((i + 1))
  done | sort -n | awk -v n="$nome" '
    { real[NR] = $1; cpu[NR] = $2 }
    END {
      if (NR == 0) { printf "%-18s falhou\n", n; exit }
      # the CPU times in order for their median
      for (i = 1; i <= NR; i++) for (j = i + 1; j <= NR; j++) if (cpu[j] < cpu[i]) { t = cpu[i]; cpu[i] = cpu[j]; cpu[j] = t }
      m = int((NR + 1) / 2)
      printf "%-18s mediana %5d ms   menor %5d ms   CPU %5d ms\n", n, real[m], real[1], cpu[m]
    }'
done
