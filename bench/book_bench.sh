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

runs=${RUNS:-5}
programs="torvsample torvbenchstate torvbenchhomonyms torvridx"
# shellcheck source=bench/bench_common.sh
. "$(dirname "$0")/bench_common.sh"

largest_database "$work"
mkdir "$work/homonyms"
(cd "$work/homonyms" && "$bin/torvbenchhomonyms" . && "$bin/torvbenchstate" TORVANE.STA)

# make prints the database in $db, first the largest, in the pages PDF or the book.
db=$work
target_of() { if [ "$1" = book ]; then echo BOOK.PDF; else echo INDEX.PDF; fi; }

make pages && make book  # untimed, so that every timed run finds the files in the cache
[ -s "$work/BOOK.PDF" ] && [ -s "$work/INDEX.PDF" ] || { echo "nothing was written" >&2; exit 1; }

timed_pairs "$work/times" "$runs" "make pages" "make book"
pages_ns=$(column_median "$work/times" 1)
book_ns=$(column_median "$work/times" 2)
book_pages=$(pdfinfo "$work/BOOK.PDF" 2>/dev/null | awk '/^Pages:/ { print $2 }')
awk -v p="$pages_ns" -v b="$book_ns" -v r="$runs" -v n="${book_pages:-?}" \
  -v s="$(wc -c < "$work/BOOK.PDF")" 'BEGIN {
  printf "book: %s pages, %d bytes\n", n, s
  printf "pages PDF (median of %d): %.0f ms\n", r, p / 1e6
  printf "book (median of %d): %.0f ms (goal at most 2000 ms)\n", r, b / 1e6
  printf "ratio book / pages PDF: %.2fx\n", b / p
}'
for style in pages book; do
  goals=""
  [ "$style" = book ] && goals="; goals at most 2 s and 64 MB"
  if [ -x /usr/bin/time ]; then
    processor_and_peak "$style" "$goals" make "$style"
  else
    not_timed "$style"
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
  processor_and_peak "homonyms book" "; goals at most 2 s and 64 MB" make book
fi
