#!/bin/sh
# Writes the web index of the largest database (32767 persons, 32767 references, relationship
# labels from the REFERENCE file) with `torvridx print --style html` and, for the same index,
# the text print to a file (`--to INDEX.TXT`), each RUNS times (default 5), each web run right
# after a text run. Reports the median time of each and the median of the pairs' ratios (web /
# text), the folder's pages and bytes, for one more web run its processor time and peak resident
# memory (goals: at most 0.5 s and 32 MB), and the libraries of the PDF writers it loaded
# (target: none).
#   bench/web_index_bench.sh [BIN_DIR]     (default build/bin; RUNS=5 in the environment)
# The peak needs GNU time (/usr/bin/time); without it that line says so.
set -eu

runs=${RUNS:-5}
programs="torvsample torvbenchstate torvridx"
# shellcheck source=bench/bench_common.sh
. "$(dirname "$0")/bench_common.sh"
db=$work
largest_database "$db"

# The text print (pages) or the web index (html).
target_of() { if [ "$1" = html ]; then echo site; else echo INDEX.TXT; fi; }

make pages && make html  # untimed, so that every timed run finds the files in the cache
[ -s "$work/INDEX.TXT" ] && [ -s "$work/site/index.html" ] || { echo "nothing was written" >&2; exit 1; }

timed_pairs "$work/times" "$runs" "make pages" "make html"
text_ns=$(column_median "$work/times" 1)
web_ns=$(column_median "$work/times" 2)
ratio=$(awk '{ printf "%.6f\n", $2 / $1 }' "$work/times" | median)
awk -v t="$text_ns" -v w="$web_ns" -v q="$ratio" -v r="$runs" \
  -v n="$(ls "$work/site" | grep -c '\.html$')" -v s="$(cat "$work"/site/* | wc -c)" 'BEGIN {
  printf "web index: %d pages, %d bytes with the style sheet\n", n, s
  printf "text print to a file (median of %d): %.0f ms\n", r, t / 1e6
  printf "web index (median of %d): %.0f ms (goal at most 500 ms)\n", r, w / 1e6
  printf "ratio web / text (median of the %d pairs): %.2fx\n", r, q
}'
if [ -x /usr/bin/time ]; then
  processor_and_peak "web index" "; goals at most 0.5 s and 32 MB" make html
else
  not_timed "web index"
fi
loaded=$(pdf_libraries_loaded make html)
echo "libraries of the PDF writers loaded by the web index: ${loaded:-none} (target: none)"
