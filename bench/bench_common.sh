# shellcheck shell=sh disable=SC2154
# Sourced by the bench scripts once they have set $programs, the programs of BIN_DIR they run:
# $bin is BIN_DIR (the script's first argument, default build/bin), each of $programs must be
# built there, and $work is a folder removed when the script ends. ($programs, and $db for make,
# are the script's.)
bin=$(cd "${1:-build/bin}" && pwd)
for program in $programs; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program: build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_ns() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# column_median FILE N: the median of column N of FILE.
column_median() { awk -v n="$2" '{ print $n }' "$1" | median; }

# largest_database FOLDER: the largest database (32767 persons, 32767 references) in FOLDER
# with the settings block of the print benchmark naming its files.
largest_database() {
  (cd "$1" && "$bin/torvsample" --persons 32767 --references 32767 . >/dev/null &&
    "$bin/torvbenchstate" TORVANE.STA)
}

# timed_pairs FILE RUNS FIRST SECOND: RUNS pairs of a run of the command FIRST and one of SECOND
# right after it, each pair a line "FIRST's ns SECOND's ns" in FILE.
timed_pairs() {
  : > "$1"
  i=0
  while [ "$i" -lt "$2" ]; do
    start=$(now_ns)
    $3
    middle=$(now_ns)
    $4
    end=$(now_ns)
    echo "$((middle - start)) $((end - middle))" >> "$1"
    i=$((i + 1))
  done
}

# make STYLE [COMMAND...]: `torvridx print` of the database in $db in STYLE, to the file or
# folder that the script's `target_of STYLE` names, under COMMAND when one is given.
make() {
  style=$1
  shift
  target=$(target_of "$style")
  (cd "$db" && TORVANE_STATE="$db/TORVANE.STA" "$@" "$bin/torvridx" print \
    --labels reference --style "$style" --to "$target" 2>/dev/null)
}

# processor_and_peak NAME GOALS RUN...: one more run of RUN under GNU time, told as NAME's
# processor time and peak memory followed by GOALS.
processor_and_peak() {
  measured=$1
  goals=$2
  shift 2
  "$@" /usr/bin/time -o "$work/peak" -f "%M %U %S"
  tail -1 "$work/peak" | awk -v s="$measured" -v g="$goals" '{
    printf "%s: processor time %.2f s, peak memory %d KiB (%.1f MB)%s\n", s, $2 + $3, $1,
      $1 / 1024, g
  }'
}
not_timed() {
  echo "$1: processor time and peak memory not measured (GNU time, package time, is not installed)"
}

# pdf_libraries_loaded RUN...: the libraries of the PDF writers that the dynamic loader brought
# in for RUN, at its start or later, or nothing.
pdf_libraries_loaded() {
  rm -f "$work"/loader.*
  "$@" env LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader"
  cat "$work"/loader.* 2>/dev/null | sed -n 's/.*file=\([^ ;]*\).*/\1/p' |
    grep -Eo '(libcairo|libpixman|libfreetype|libfontconfig|libpng|libpango|libharfbuzz|libglib)[^/]*$' |
    sort -u | tr '\n' ' '
}
