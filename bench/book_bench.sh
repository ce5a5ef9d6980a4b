#!/bin/sh
# Makes the book of the largest database (32767 persons, 32767 references, relationship labels
# from the REFERENCE file) with `torvridx print --style book` and, for the same index, the pages
# PDF (`--to INDEX.PDF`), each RUNS times (default 5) on one core (taskset, when there). Reports
# the median time of each, their ratio (book / pages), the book's page count and the peak
# resident memory of each. Goal for the book: at most 2 s and 64 MB.
#   bench/book_bench.sh [BIN_DIR]     (default build/bin; RUNS=5 in the environment)
# The peak needs GNU time (/usr/bin/time); without it that line says so.
set -eu

bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-5}
for program in torvsample torvbenchstate torvridx; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
one_core=""
command -v taskset >/dev/null 2>&1 && one_core="taskset -c 0"

(cd "$work" && "$bin/torvsample" --persons 32767 --references 32767 . >/dev/null &&
  "$bin/torvbenchstate" TORVANE.STA)

# make STYLE [COMMAND...]: the index in STYLE (pages or book), under COMMAND when one is given.
make() {
  style=$1
  shift
  target=INDEX.PDF
  [ "$style" = book ] && target=BOOK.PDF
  # shellcheck disable=SC2086
  (cd "$work" && TORVANE_STATE="$work/TORVANE.STA" "$@" $one_core "$bin/torvridx" print \
    --labels reference --style "$style" --to "$target" 2>/dev/null)
}
now_ns() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

make pages && make book  # untimed, so that every timed run finds the files in the cache
[ -s "$work/BOOK.PDF" ] && [ -s "$work/INDEX.PDF" ] || { echo "nothing was written" >&2; exit 1; }

: > "$work/times"
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(now_ns)
  make pages
  middle=$(now_ns)
  make book
  end=$(now_ns)
  echo "$((middle - start)) $((end - middle))" >> "$work/times"
  i=$((i + 1))
done
pages_ns=$(awk '{ print $1 }' "$work/times" | median)
book_ns=$(awk '{ print $2 }' "$work/times" | median)
book_pages=$(pdfinfo "$work/BOOK.PDF" 2>/dev/null | awk '/^Pages:/ { print $2 }')
awk -v p="$pages_ns" -v b="$book_ns" -v r="$runs" -v n="${book_pages:-?}" \
  -v s="$(wc -c < "$work/BOOK.PDF")" 'BEGIN {
  printf "book: %s pages, %d bytes\n", n, s
  printf "pages PDF (median of %d): %.0f ms\n", r, p / 1e6
  printf "book (median of %d): %.0f ms (goal at most 2000 ms)\n", r, b / 1e6
  printf "ratio book / pages PDF: %.2fx\n", b / p
}'
for style in pages book; do
  if [ -x /usr/bin/time ]; then
    make "$style" /usr/bin/time -o "$work/peak" -f %M
    awk -v k="$(tail -1 "$work/peak")" -v s="$style" \
      'BEGIN { printf "peak memory of the %s: %d KiB (%.1f MB)%s\n", s, k, k / 1024, s == "book" ? "; goal at most 64 MB" : "" }'
  else
    echo "peak memory of the $style: not measured (GNU time, package time, is not installed)"
  fi
done
