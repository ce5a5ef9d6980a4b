#!/bin/sh
# Prints the index of the largest database (32767 persons, 32767 references, every column
# shown, relationship labels from the REFERENCE file) to a file through torvridx-headless, and
# compares its time with the copy floor: copying the input files and writing an output of the
# same size with cat. Each print run is paired with a copy run right after it; the report gives
# the median print and copy times of RUNS pairs and the median of the pairs' ratios (target: at
# most 1.5), the print's peak resident memory (target: at most 10 MB) and its system calls by
# kind. The same print with SAMPLE.NAM padded to 1 GB (a sparse file) must print the same index
# with the same peak.
#   bench/print_index_bench.sh [BIN_DIR]     (default build/bin; RUNS=9 in the environment)
# The peak needs GNU time (/usr/bin/time), the system calls strace; without them those lines say
# so and the rest is measured.
set -eu

bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-9}
for program in torvsample torvbenchstate torvridx-headless; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_database FOLDER: the database, a state block naming its files, and the key script:
# F5; labels from the REFERENCE file; a file named INDEX.TXT; continue past the page-width
# question; start at the beginning; a key for "END of REPORT..."; the script then ends.
make_database() {
  mkdir -p "$1"
  (cd "$1" && "$bin/torvsample" --persons 32767 --references 32767 . >/dev/null &&
    "$bin/torvbenchstate" TORVANE.STA)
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
    awk -v k="$2" -v w="$1" 'BEGIN { printf "%s: %d KiB (%.1f MB; target at most 10 MB)\n", w, k, k / 1024 }'
  else
    echo "$1: not measured (GNU time, package time, is not installed)"
  fi
}

now_ns() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

db="$work/db"
make_database "$db"
inputs="SAMPLE.NAM SAMPLE.MSC SAMPLE.NDX SAMPLE.REF SAMPLE.REL"
print_index "$db"  # a first run, untimed, so that every timed run finds the files in the cache
[ -s "$db/INDEX.TXT" ] || { echo "the print wrote nothing" >&2; exit 1; }

: > "$work/pairs"
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(now_ns)
  print_index "$db"
  middle=$(now_ns)
  # shellcheck disable=SC2086
  (cd "$db" && cat $inputs > inputs.copy && cat INDEX.TXT > output.copy)
  end=$(now_ns)
  echo "$((middle - start)) $((end - middle))" >> "$work/pairs"
  i=$((i + 1))
done
print_ns=$(awk '{ print $1 }' "$work/pairs" | median)
copy_ns=$(awk '{ print $2 }' "$work/pairs" | median)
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
