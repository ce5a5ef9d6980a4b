#!/bin/sh
# Prints the index of the largest database (32767 persons, 32767 references, every column
# shown, relationship labels from the REFERENCE file) to a file through torvridx-headless, and
# compares its time with the copy floor: copying the input files and writing an output of the
# same size with cat. Each print run is paired with a copy run right after it; the report gives
# the median print and copy times of RUNS pairs and the median of the pairs' ratios (target: at
# most 1.5), the print's peak resident memory (target: at most 6 MB) with the libraries it
# loaded that only a PDF needs (target: none), its instructions per entry over the whole print
# and past the start-up (target: at most 1,200 over the whole print) and its system calls by
# kind. The same print with SAMPLE.NAM padded to 1 GB (a sparse file) must print the same index
# with the same peak. Last, the start-up: a run that ends at its first key (Esc at the main
# menu) against /bin/true started with the same environment, as medians of RUNS rounds of
# STARTS starts each.
#   bench/print_index_bench.sh [BIN_DIR]     (default build/bin; RUNS=9, STARTS=20 in the
#                                             environment)
# The peak needs GNU time (/usr/bin/time), the instructions perf or valgrind, the system calls
# strace; without them those lines say so and the rest is measured.
set -eu

runs=${RUNS:-9}
starts=${STARTS:-20}
programs="torvsample torvbenchstate torvridx-headless"
# shellcheck source=bench/bench_common.sh
. "$(dirname "$0")/bench_common.sh"

# make_database FOLDER: the database, a state block naming its files, and the key script:
# F5; labels from the REFERENCE file; a file named INDEX.TXT; continue past the page-width
# question; start at the beginning; a key for "END of REPORT..."; the script then ends.
make_database() {
  mkdir -p "$1"
  largest_database "$1"
  echo 'F5 2 3 CtrlEnd "INDEX.TXT" Enter Y Y Space' > "$1/keys.txt"
}
# print_index FOLDER [COMMAND...]: the print in FOLDER, run under COMMAND when one is given.
print_index() {
  folder=$1
  shift
  (cd "$folder" && TORVANE_STATE="$folder/TORVANE.STA" "$@" "$bin/torvridx-headless" keys.txt \
    >/dev/null)
}
# peak_kib FOLDER: prints in FOLDER and gives the peak resident memory in KiB, or nothing
# without GNU time.
peak_kib() {
  if [ -x /usr/bin/time ]; then
    print_index "$1" /usr/bin/time -o "$work/peak" -f %M
    tail -1 "$work/peak"
  else
    print_index "$1"
  fi
}
show_peak() {
  if [ -n "$2" ]; then
    awk -v k="$2" -v w="$1" 'BEGIN { printf "%s: %d KiB (%.1f MB; target at most 6 MB)\n", w, k, k / 1024 }'
  else
    echo "$1: not measured (GNU time, package time, is not installed)"
  fi
}

db="$work/db"
make_database "$db"
inputs="SAMPLE.NAM SAMPLE.MSC SAMPLE.NDX SAMPLE.REF SAMPLE.REL"
print_index "$db"  # a first run, untimed, so that every timed run finds the files in the cache
[ -s "$db/INDEX.TXT" ] || { echo "the print wrote nothing" >&2; exit 1; }

# The copy floor of one print: its inputs and its output copied with cat.
copy_floor() {
  # shellcheck disable=SC2086
  (cd "$db" && cat $inputs > inputs.copy && cat INDEX.TXT > output.copy)
}
print_db() { print_index "$db"; }
timed_pairs "$work/pairs" "$runs" print_db copy_floor
print_ns=$(column_median "$work/pairs" 1)
copy_ns=$(column_median "$work/pairs" 2)
ratio=$(awk '{ printf "%.6f\n", $1 / $2 }' "$work/pairs" | median)

size=$(wc -c < "$db/INDEX.TXT")
lines=$(wc -l < "$db/INDEX.TXT")
awk -v p="$print_ns" -v c="$copy_ns" -v q="$ratio" -v s="$size" -v l="$lines" -v r="$runs" 'BEGIN {
  printf "index written: %d bytes, %d lines\n", s, l
  printf "print (median of %d): %.1f ms\n", r, p / 1e6
  printf "cat copy of inputs and output (median of %d): %.1f ms\n", r, c / 1e6
  printf "ratio (median of the %d pairs): %.2fx (target at most 1.5x)\n", r, q
}'
show_peak "peak memory of the print" "$(peak_kib "$db")"

loaded=$(pdf_libraries_loaded print_index "$db")
echo "libraries of the PDF writers loaded by the text print: ${loaded:-none} (target: none)"

# instructions FOLDER SCRIPT: the user-space instructions of one run of SCRIPT in FOLDER, or
# nothing without a counter that works here (perf's counters are missing in many machines).
instructions() {
  if perf stat -x, -e instructions:u -o "$work/perf" true 2>/dev/null &&
    grep -q '^[0-9]' "$work/perf"; then
    (cd "$1" && TORVANE_STATE="$1/TORVANE.STA" perf stat -x, -e instructions:u -o "$work/perf" \
      "$bin/torvridx-headless" "$2" >/dev/null) && awk -F, '/instructions/ { print $1 }' "$work/perf"
  elif command -v valgrind >/dev/null 2>&1; then
    (cd "$1" && TORVANE_STATE="$1/TORVANE.STA" valgrind --tool=callgrind \
      --callgrind-out-file=/dev/null "$bin/torvridx-headless" "$2" >/dev/null 2>"$work/callgrind")
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind"
  fi
}
echo Esc > "$db/esc.txt"
print_instructions=$(instructions "$db" keys.txt)
start_instructions=$(instructions "$db" esc.txt)
# Every person with a reference has an entry; torvridx print counts them.
entries=32767
if [ -x "$bin/torvridx" ]; then
  summary=$(cd "$db" && TORVANE_STATE="$db/TORVANE.STA" "$bin/torvridx" print --labels reference \
    --to SUMMARY.TXT 2>&1 || true)
  counted=$(echo "$summary" | sed -n 's/.*: \([0-9]*\) persons,.*/\1/p')
  [ -n "$counted" ] && entries=$counted
fi
if [ -n "$print_instructions" ] && [ -n "$start_instructions" ]; then
  awk -v p="$print_instructions" -v s="$start_instructions" -v e="$entries" 'BEGIN {
    printf "instructions of the print: %d, of a run that ends at its first key: %d\n", p, s
    printf "instructions per entry (%d entries): %.0f over the whole print (target at most 1200), %.0f past the start-up\n", e, p / e, (p - s) / e
  }'
else
  echo "instructions per entry: not counted (neither perf nor valgrind can count here)"
fi

if command -v strace >/dev/null 2>&1 &&
  print_index "$db" strace -f -c -o "$work/strace" 2>/dev/null; then
  echo "system calls of the print, all and the most frequent kinds:"
  awk '$1 ~ /^[0-9.]+$/ && NF >= 5 { print $4, ($NF == "total" ? "(all)" : $NF) }' "$work/strace" |
    sort -rn | head -8 | awk '{ printf "  %8d %s\n", $1, $2 }'
else
  echo "system calls of the print: not counted (strace is not installed or may not trace here)"
fi

# The same print with the NAME file padded to 1 GB past its records.
padded="$work/padded"
make_database "$padded"
truncate -s 1G "$padded/SAMPLE.NAM"
padded_peak=$(peak_kib "$padded")
cmp -s "$db/INDEX.TXT" "$padded/INDEX.TXT" ||
  { echo "the padded NAME file printed another index" >&2; exit 1; }
show_peak "peak memory with SAMPLE.NAM padded to 1 GB (same index)" "$padded_peak"

# The start-up: STARTS runs that end at the first key, then STARTS of /bin/true with the same
# environment, RUNS times; each round gives the time of one start of each.
: > "$work/starts"
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(now_ns)
  n=0
  while [ "$n" -lt "$starts" ]; do
    (cd "$db" && TORVANE_STATE="$db/TORVANE.STA" "$bin/torvridx-headless" esc.txt >/dev/null)
    n=$((n + 1))
  done
  middle=$(now_ns)
  n=0
  while [ "$n" -lt "$starts" ]; do
    (cd "$db" && TORVANE_STATE="$db/TORVANE.STA" /bin/true esc.txt)
    n=$((n + 1))
  done
  end=$(now_ns)
  echo "$(((middle - start) / starts)) $(((end - middle) / starts))" >> "$work/starts"
  i=$((i + 1))
done
start_ns=$(column_median "$work/starts" 1)
true_ns=$(column_median "$work/starts" 2)
start_ratio=$(awk '{ printf "%.6f\n", $1 / $2 }' "$work/starts" | median)
awk -v s="$start_ns" -v t="$true_ns" -v q="$start_ratio" -v r="$runs" -v n="$starts" 'BEGIN {
  printf "start-up to the first key (median of %d rounds of %d): %.2f ms, /bin/true %.2f ms, ratio %.2fx\n", r, n, s / 1e6, t / 1e6, q
}'
