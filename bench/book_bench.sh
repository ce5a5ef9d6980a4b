#!/bin/sh
# Makes the book of the largest database (32767 persons, 32767 references, relationship labels
# from the REFERENCE file) with `torvridx print --style book` and, for the same index, the pages
# PDF (`--to INDEX.PDF`), each RUNS times (default 5); both run on one thread. Reports
# the median time of each, their ratio (book / pages), the book's page count, and for one more
# run of each its processor time (user and system, which a loaded machine inflates less than the
# elapsed time) and its peak resident memory. Goal for the book: at most 2 s and 64 MB. Then the
# same for the book of 16,000 couples whose wives are all Mary Brown married to an Olafsson
# (torvbenchhomonyms): 16,000 identical see lines under BROWN, set once.
#   bench/book_bench.sh [BIN_DIR]     (default build/bin; RUNS=5 in the environment)
# The peak needs GNU time (/usr/bin/time); without it that line says so.
set -eu

bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-5}
for program in torvsample torvbenchstate torvbenchhomonyms torvridx; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && "$bin/torvsample" --persons 32767 --references 32767 . >/dev/null &&
  "$bin/torvbenchstate" TORVANE.STA)
mkdir "$work/homonyms"
(cd "$work/homonyms" && "$bin/torvbenchhomonyms" . && "$bin/torvbenchstate" TORVANE.STA)

# make STYLE [COMMAND...]: the index in STYLE (pages or book) of the database in $db (default
# the largest), under COMMAND when one is given.
db=$work
make() {
  style=$1
  shift
  target=INDEX.PDF
  [ "$style" = book ] && target=BOOK.PDF
  (cd "$db" && TORVANE_STATE="$db/TORVANE.STA" "$@" "$bin/torvridx" print \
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
    make "$style" /usr/bin/time -o "$work/peak" -f "%M %U %S"
    tail -1 "$work/peak" | awk -v s="$style" '{
      printf "%s: processor time %.2f s, peak memory %d KiB (%.1f MB)%s\n", s, $2 + $3, $1,
        $1 / 1024, s == "book" ? "; goals at most 2 s and 64 MB" : ""
    }'
  else
    echo "$style: processor time and peak memory not measured (GNU time, package time, is not installed)"
  fi
done

db=$work/homonyms
make book
[ -s "$db/BOOK.PDF" ] || { echo "the homonyms' book was not written" >&2; exit 1; }
: > "$work/times"
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(now_ns)
  make book
  echo "$(($(now_ns) - start))" >> "$work/times"
  i=$((i + 1))
done
see_lines=$(pdftotext "$db/BOOK.PDF" - 2>/dev/null | grep -c "see OLAFSSON" || true)
awk -v b="$(median < "$work/times")" -v r="$runs" -v s="$see_lines" \
  -v n="$(pdfinfo "$db/BOOK.PDF" 2>/dev/null | awk '/^Pages:/ { print $2 }')" 'BEGIN {
  printf "homonyms book: %s pages, %s see line(s) to OLAFSSON\n", n, s
  printf "homonyms book (median of %d): %.0f ms (goal at most 2000 ms)\n", r, b / 1e6
}'
if [ -x /usr/bin/time ]; then
  make book /usr/bin/time -o "$work/peak" -f "%M %U %S"
  tail -1 "$work/peak" | awk '{
    printf "homonyms book: processor time %.2f s, peak memory %d KiB (%.1f MB); goals at most 2 s and 64 MB\n",
      $2 + $3, $1, $1 / 1024
  }'
fi
