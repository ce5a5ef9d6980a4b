#!/bin/bash
# Ends `torvridx print` at many points of its run and counts what is left: hidden replacement
# files beside the target, and whether the target is the old file, a whole new index or a part
# of one. Text and PDF reports are ended by kill -9 and by SIGTERM, SIGINT, SIGHUP and SIGQUIT;
# prints to a stub of the print server's client (lp) by the same five, and to a stub of another
# spooler command by the four signals, counting the jobs the stub took as finished (it saw the
# end of its input) and how many of them were partial. The program is started with every signal
# at its default (a background job of a script would ignore SIGINT and SIGQUIT, and nohup
# SIGHUP), so that each row counts the runs the signal did end. After the kill -9 runs, the
# leftovers are aged past a minute and one more print to another target in the folder must
# remove them.
# Last, two prints of different indexes to one file at once, TRIES times: the file must be one
# of the two indexes whole.
#   bench/print_kill_stress.sh [BIN_DIR]     (default build/bin; POINTS=40 TRIES=40)
set -eu

points=${POINTS:-40}
tries=${TRIES:-40}
programs="torvsample torvinit torvridx"
# shellcheck source=bench/bench_common.sh
. "$(dirname "$0")/bench_common.sh"
echo old > "$work/old"

# make_database FOLDER [torvsample options]: a database whose index fits the page.
make_database() {
  mkdir -p "$1"
  (cd "$1" && "$bin/torvsample" --option-file "${@:2}" . >/dev/null &&
    TORVANE_STATE="$1/TORVANE.STA" "$bin/torvinit" --no-menu >/dev/null 2>&1)
}
# print FOLDER DEST: the index of FOLDER's database to DEST, in the background; sets $pid.
print() {
  (cd "$1" && TORVANE_STATE="$1/TORVANE.STA" exec env --default-signal "$bin/torvridx" print \
    --labels reference --to "$2" 2>/dev/null) &
  pid=$!
}
leftovers() { find "$1" -maxdepth 1 -name ".*.torvridx-??????.part" | wc -l; }
# elapsed_ms FOLDER DEST: how long an uninterrupted print takes.
elapsed_ms() {
  local start end
  start=$(date +%s%N)
  print "$1" "$2"
  wait "$pid"
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
# state FOLDER NAME REFERENCE: old, whole or partial.
state() {
  if cmp -s "$1/$2" "$work/old"; then echo old; return; fi
  case $2 in
    *.PDF) [ "$(stat -c %s "$1/$2")" = "$(stat -c %s "$3")" ] &&
      tail -c 6 "$1/$2" | grep -q '%%EOF' && echo whole || echo partial ;;
    *) cmp -s "$1/$2" "$3" && echo whole || echo partial ;;
  esac
}

big="$work/big"
make_database "$big" --persons 30000 --references 32767
echo "each print ended at $points points of its run; the target afterwards: old, whole or partial"
for name in INDEX.TXT INDEX.PDF; do
  reference="$work/reference.$name"
  span=$(elapsed_ms "$big" "$name")
  cp "$big/$name" "$reference"
  for signal in KILL TERM INT HUP QUIT; do
    old=0 whole=0 partial=0 ended=0
    for ((i = 0; i < points; i++)); do
      cp "$work/old" "$big/$name"
      print "$big" "$name"
      sleep "$(printf '%d.%03d' $((span * i / points / 1000)) $((span * i / points % 1000)))"
      kill -s "$signal" "$pid" 2>/dev/null || true
      status=0
      wait "$pid" 2>/dev/null || status=$?
      [ "$status" -gt 128 ] && ended=$((ended + 1))
      case $(state "$big" "$name" "$reference") in
        old) old=$((old + 1)) ;; whole) whole=$((whole + 1)) ;; *) partial=$((partial + 1)) ;;
      esac
    done
    echo "$name over ${span} ms, SIG$signal: $ended ended by it; old $old, whole $whole," \
      "partial $partial; leftovers $(leftovers "$big" "$name")"
    if [ "$signal" = KILL ]; then
      find "$big" -maxdepth 1 -name ".*.torvridx-??????.part" -exec touch -d '2 minutes ago' {} +
      print "$big" OTHER.TXT
      wait "$pid"
      echo "  after one more print to OTHER.TXT: leftovers $(leftovers "$big" "$name")"
    fi
  done
done

# Stub spoolers: a job is finished when the stub saw the end of its input ("done"). lp stands for
# the print server's client, which is handed the finished document; spool streams.
spool="$work/jobs"
mkdir -p "$spool"
for stub in lp spool; do
  cat > "$work/$stub" <<STUB
#!/bin/sh
cat > "$spool/job.\$\$" && echo done > "$spool/done.\$\$"
STUB
  chmod +x "$work/$stub"
done
for stub in lp spool; do
  export TORVANE_LPT1="|$work/$stub"
  start=$(date +%s%N)
  print "$big" LPT1:
  wait "$pid"
  span=$((($(date +%s%N) - start) / 1000000))
  full=$(stat -c %s "$spool"/job.*)
  rm -f "$spool"/*
  signals="TERM INT HUP QUIT"
  [ "$stub" = lp ] && signals="KILL $signals"
  for signal in $signals; do
    ended=0
    for ((i = 0; i < points; i++)); do
      print "$big" LPT1:
      sleep "$(printf '%d.%03d' $((span * i / points / 1000)) $((span * i / points % 1000)))"
      kill -s "$signal" "$pid" 2>/dev/null || true
      status=0
      wait "$pid" 2>/dev/null || status=$?
      [ "$status" -gt 128 ] && ended=$((ended + 1))
    done
    sleep 0.5  # a client handed a whole document finishes it
    taken=0 partial=0
    for done_file in "$spool"/done.*; do
      [ -e "$done_file" ] || continue
      taken=$((taken + 1))
      [ "$(stat -c %s "$spool/job.${done_file##*.}")" = "$full" ] || partial=$((partial + 1))
    done
    echo "$stub over ${span} ms, SIG$signal: $ended ended by it; jobs finished $taken of" \
      "$points, partial $partial"
    rm -f "$spool"/*
  done
done
unset TORVANE_LPT1

small="$work/small"
make_database "$small"
shared="$work/shared"
mkdir -p "$shared"
print "$small" "$shared/INDEX.TXT"
wait "$pid"
cp "$shared/INDEX.TXT" "$work/small.txt"
cp "$work/reference.INDEX.TXT" "$work/big.txt"
whole=0
for ((i = 0; i < tries; i++)); do
  print "$small" "$shared/INDEX.TXT"
  first=$pid
  print "$big" "$shared/INDEX.TXT"
  wait "$first" "$pid"
  if cmp -s "$shared/INDEX.TXT" "$work/small.txt" || cmp -s "$shared/INDEX.TXT" "$work/big.txt"
  then
    whole=$((whole + 1))
  fi
done
echo "two prints to one file at once: $whole of $tries whole; leftovers" \
  "$(leftovers "$shared" INDEX.TXT)"
