#!/bin/sh
# Prints the index of the largest database (32767 persons, 32767 references, every column
# shown, relationship labels from the REFERENCE file) to a file through torvridx-headless, and
# compares its time with the time of copying the input files and writing an output of the same
# size with cat. Prints both times (the median of RUNS runs), their ratio (target: at most 3)
# and the peak memory of the print.
#   bench/print_index_bench.sh [BIN_DIR]     (default build/bin; RUNS=5 in the environment)
set -eu

bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-5}
for program in torvsample torvbenchstate torvridx-headless; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$bin/torvsample" --persons 32767 --references 32767 . >/dev/null
"$bin/torvbenchstate" TORVANE.STA
export TORVANE_STATE="$work/TORVANE.STA"
# F5; labels from the REFERENCE file; a file named INDEX.TXT; continue past the page-width
# question; start at the beginning; a key for "END of REPORT..."; the script then ends.
cat > keys.txt <<'KEYS'
F5 2 3 CtrlEnd "INDEX.TXT" Enter Y Y Space
KEYS
inputs="SAMPLE.NAM SAMPLE.MSC SAMPLE.NDX SAMPLE.REF SAMPLE.REL"

now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

print_times=""
copy_times=""
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(now_ns)
  "$bin/torvridx-headless" keys.txt >/dev/null
  end=$(now_ns)
  print_times="$print_times $((end - start))"
  start=$(now_ns)
  # shellcheck disable=SC2086
  cat $inputs > inputs.copy
  cat INDEX.TXT > output.copy
  end=$(now_ns)
  copy_times="$copy_times $((end - start))"
  i=$((i + 1))
done

size=$(wc -c < INDEX.TXT)
lines=$(wc -l < INDEX.TXT)
[ "$size" -gt 0 ] || { echo "the print wrote nothing" >&2; exit 1; }
print_ns=$(echo $print_times | tr ' ' '\n' | median)
copy_ns=$(echo $copy_times | tr ' ' '\n' | median)
peak_kb=$(/usr/bin/time -f %M "$bin/torvridx-headless" keys.txt 2>&1 >/dev/null | tail -1)

awk -v p="$print_ns" -v c="$copy_ns" -v s="$size" -v l="$lines" -v m="$peak_kb" -v r="$runs" 'BEGIN {
  printf "index written: %d bytes, %d lines\n", s, l
  printf "print (median of %d): %.1f ms\n", r, p / 1e6
  printf "cat copy of inputs and output (median of %d): %.1f ms\n", r, c / 1e6
  printf "ratio: %.2fx (target at most 3x)\n", p / c
  printf "peak memory of the print: %d KiB\n", m
}'
