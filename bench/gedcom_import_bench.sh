#!/bin/sh
# Imports three GEDCOM files made for the purpose with torvgedcom and reports each run's elapsed
# time and peak resident memory (GNU time), the median of RUNS runs:
#   persons   64 MiB of "0 INDI" lines (9.6 million records): refused at the first person past
#             what a database holds, within 1 s and at most 64 MiB above the input's size;
#   children  one family whose 32,766 children are each named by a FAMC line and by CHIL lines,
#             N CHIL lines in all, for N = 100,000 and 300,000: linking is linear when the
#             time grows with N and not with N times the children;
#   crowd     300,000 persons who are all children of one family: refused like the first.
#   bench/gedcom_import_bench.sh [BIN_DIR]     (default build/bin; RUNS=3 in the environment)
set -eu

bin=$(cd "${1:-build/bin}" && pwd)
runs=${RUNS:-3}
[ -x "$bin/torvgedcom" ] || { echo "missing $bin/torvgedcom: build it first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

yes '0 INDI' | head -c 67108864 > "$work/persons.ged"
# children_tree CHIL_LINES: the father, 32,766 children with FAMC lines, and the family.
children_tree() {
  awk -v lines="$1" 'BEGIN {
    print "0 @I1@ INDI\n1 NAME Father /Crowd/\n1 SEX M\n1 FAMS @F1@"
    for (i = 2; i <= 32767; i++) printf "0 @I%d@ INDI\n1 NAME Child %d /Crowd/\n1 FAMC @F1@\n", i, i
    print "0 @F1@ FAM\n1 HUSB @I1@"
    for (i = 0; i < lines; i++) printf "1 CHIL @I%d@\n", 2 + i % 32766
  }'
}
children_tree 100000 > "$work/children-100k.ged"
children_tree 300000 > "$work/children-300k.ged"
awk 'BEGIN {
  for (i = 1; i <= 300000; i++) printf "0 @I%d@ INDI\n1 FAMC @F1@\n", i
  print "0 @F1@ FAM"
  for (i = 1; i <= 300000; i++) printf "1 CHIL @I%d@\n", i
}' > "$work/crowd.ged"

# measure FILE REPORT: "seconds kib status" of the median run (by time).
measure() {
  i=0
  while [ "$i" -lt "$runs" ]; do
    rm -rf "$work/out"
    status=0
    /usr/bin/time -f '%e %M' -o "$work/time.txt" "$bin/torvgedcom" --force --report "$2" \
      --subject I1 "$1" "$work/out" >/dev/null 2>"$work/err.txt" || status=$?
    echo "$(tail -n 1 "$work/time.txt") $status"
    i=$((i + 1))
  done | sort -n | sed -n "$(((runs + 1) / 2))p"
}

report() {  # NAME FILE REPORT: one line, and "NAME seconds kib-over-input" in results.txt
  set -- "$1" "$2" "$3" $(measure "$2" "$3")
  size=$(($(wc -c < "$2") / 1024))
  printf '%-14s %9d KiB in  %6.2f s  peak %8d KiB (%+d KiB over the input)  exit %d\n' \
    "$1" "$size" "$4" "$5" $(($5 - size)) "$6"
  echo "$1 $4 $(($5 - size))" >> "$work/results.txt"
}

echo "torvgedcom, median of $runs runs"
report persons "$work/persons.ged" ancestor
report children-100k "$work/children-100k.ged" descendant
report children-300k "$work/children-300k.ged" descendant
report crowd "$work/crowd.ged" descendant
sed 's/^/last message: /' "$work/err.txt"
awk '{ seconds[$1] = $2; over[$1] = $3 }
  END {
    printf "persons refused in %.2f s (target 1 s), %d KiB over the input (target 65536)\n",
      seconds["persons"], over["persons"]
    if (seconds["children-100k"] > 0)
      printf "300,000 CHIL lines take %.1fx the time of 100,000 (linear: about 3x or less)\n",
        seconds["children-300k"] / seconds["children-100k"]
  }' "$work/results.txt"
