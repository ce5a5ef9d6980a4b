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

bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-5}
for program in torvsample torvbenchstate torvridx; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && "$bin/torvsample" --persons 32767 --references 32767 . >/dev/null &&
  "$bin/torvbenchstate" TORVANE.STA)

# make STYLE [COMMAND...]: the text print (pages) or the web index (html), under COMMAND when
# one is given.
make() {
  style=$1
  shift
  target=INDEX.TXT
  [ "$style" = html ] && target=site
  (cd "$work" && TORVANE_STATE="$work/TORVANE.STA" "$@" "$bin/torvridx" print \
    --labels reference --style "$style" --to "$target" 2>/dev/null)
}
now_ns() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

make pages && make html  # untimed, so that every timed run finds the files in the cache
[ -s "$work/INDEX.TXT" ] && [ -s "$work/site/index.html" ] || { echo "nothing was written" >&2; exit 1; }

: > "$work/times"
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(now_ns)
  make pages
  middle=$(now_ns)
  make html
  end=$(now_ns)
  echo "$((middle - start)) $((end - middle))" >> "$work/times"
  i=$((i + 1))
done
text_ns=$(awk '{ print $1 }' "$work/times" | median)
web_ns=$(awk '{ print $2 }' "$work/times" | median)
ratio=$(awk '{ printf "%.6f\n", $2 / $1 }' "$work/times" | median)
awk -v t="$text_ns" -v w="$web_ns" -v q="$ratio" -v r="$runs" \
  -v n="$(ls "$work/site" | grep -c '\.html$')" -v s="$(cat "$work"/site/* | wc -c)" 'BEGIN {
  printf "web index: %d pages, %d bytes with the style sheet\n", n, s
  printf "text print to a file (median of %d): %.0f ms\n", r, t / 1e6
  printf "web index (median of %d): %.0f ms (goal at most 500 ms)\n", r, w / 1e6
  printf "ratio web / text (median of the %d pairs): %.2fx\n", r, q
}'
if [ -x /usr/bin/time ]; then
  make html /usr/bin/time -o "$work/peak" -f "%M %U %S"
  tail -1 "$work/peak" | awk '{
    printf "web index: processor time %.2f s, peak memory %d KiB (%.1f MB); goals at most 0.5 s and 32 MB\n",
      $2 + $3, $1, $1 / 1024
  }'
else
  echo "web index: processor time and peak memory not measured (GNU time, package time, is not installed)"
fi

# The libraries the dynamic loader brought in for the web index, at its start or later.
pdf_libraries='libcairo|libpixman|libfreetype|libfontconfig|libpng|libpango|libharfbuzz|libglib'
make html env LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader"
loaded=$(cat "$work"/loader.* 2>/dev/null | sed -n 's/.*file=\([^ ;]*\).*/\1/p' |
  grep -Eo "($pdf_libraries)[^/]*$" | sort -u | tr '\n' ' ')
echo "libraries of the PDF writers loaded by the web index: ${loaded:-none} (target: none)"
