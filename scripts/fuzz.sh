#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer, both halting on
# the first error) and runs each from its seed corpus for a number of inputs, one target per job.
#
#   scripts/fuzz.sh [--runs N] [--jobs J] [--out DIR] [--merge] [TARGET...]
#
#   --runs N   inputs per target (default 10000000; a target of the runs_share table below runs
#              a share of them)
#   --jobs J   targets fuzzed at the same time, one core each (default: the number of cores)
#   --out DIR  scratch folder (default build-fuzz/fuzz-run): DIR/TARGET/corpus starts as a copy of
#              fuzz/corpus/TARGET and takes the inputs the run finds, DIR/TARGET/faults the input
#              of a fault, DIR/TARGET.log the fuzzer's log
#   --merge    afterwards, adds to fuzz/corpus/TARGET the inputs of the run that reach coverage
#              its seeds do not (named by their SHA-1); review them before committing
#   TARGET     a target to run, e.g. field_editor_fuzz (default: every target)
#
# Prints for each target the inputs run, the inputs per second, the coverage reached (libFuzzer's
# edges "cov" and features "ft") and the fault found, if any; exits 1 when a target found one.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10000000
jobs=$(nproc)
out=build-fuzz/fuzz-run
merge=0
targets=()
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --merge) merge=1; shift ;;
    -h | --help) sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

# The longest input of each target: a longer one only repeats what a shorter one reaches, and
# costs more per input.
declare -A max_len=(
  [book_options_fuzz]=512          # a dozen key = value lines
  [field_editor_fuzz]=512          # the area, 15 runs of cells and some 220 keys
  [gedcom_import_fuzz]=2048        # some 20 records: 4096 reaches the same lines, 15% slower
  [name_index_fuzz]=4096           # NAME and INDEX files of up to 2047 bytes, then MISC
  [option_file_fuzz]=128           # the file is 42 bytes long
  [print_arguments_fuzz]=512       # a dozen words, a long file name among them
  [print_run_fuzz]=4096            # the five files of a few persons are some 1,900 bytes
  [printer_setup_table_fuzz]=1280  # 13 records of 80 bytes reach setup 11
  [reference_file_fuzz]=4096       # some 400 references
  [relative_file_fuzz]=4096        # some 340 records
  [spooler_pipe_fuzz]=256          # the spooler's plan and a few writes of up to 128 KiB
  [suite_state_fuzz]=4096          # a state block is about 700 bytes
)
# A target that starts a process for every input runs one in this many of the inputs: a few
# hundred inputs a second at best, each spooler that stops reading waits a tenth of a second.
declare -A runs_share=(
  [spooler_pipe_fuzz]=100
)

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORV_FUZZ=ON \
  -DTORV_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets >/dev/null
build-fuzz/bin/fuzz_seed_corpus --check .

if ((${#targets[@]} == 0)); then
  for binary in build-fuzz/bin/*_fuzz; do targets+=("$(basename "$binary")"); done
fi
for target in "${targets[@]}"; do
  [[ -x build-fuzz/bin/$target ]] || { echo "fuzz.sh: no fuzz target $target" >&2; exit 2; }
done

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

fuzz_one() {
  local target=$1 dir=$out/$1
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/faults"
  if [[ -d fuzz/corpus/$target ]]; then cp -r fuzz/corpus/"$target"/. "$dir/corpus/"; fi
  # Slow inputs (a GEDCOM loop that fills a report with 32,765 references, a long key sequence)
  # are mutated less often than fast ones: several times the inputs per second, the same coverage.
  local target_runs=$(((runs + ${runs_share[$target]:-1} - 1) / ${runs_share[$target]:-1}))
  local options=(-runs="$target_runs" -max_len="${max_len[$target]:-4096}" -timeout=25
                 -entropic_scale_per_exec_time=1 -print_final_stats=1
                 -artifact_prefix="$dir/faults/")
  if [[ -f fuzz/dictionaries/$target.dict ]]; then
    options+=(-dict=fuzz/dictionaries/"$target".dict)
  fi
  build-fuzz/bin/"$target" "${options[@]}" "$dir/corpus" >"$out/$target.log" 2>&1 || true
}

mkdir -p "$out"
started=$SECONDS
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  fuzz_one "$target" &
done
wait

# A figure of the log: the final statistics line, else the last progress line's.
final_stat() { sed -n "s/^stat::$2: *//p" "$1" 2>/dev/null | tail -1 || true; }
progress() {
  grep -E '^#[0-9]+' "$1" 2>/dev/null | tail -1 | sed -n "s/.* $2: \([0-9]*\).*/\1/p" || true
}

faults=0
printf '%-26s %10s %8s %6s %7s  %s\n' target inputs exec/s cov ft result
for target in "${targets[@]}"; do
  log=$out/$target.log
  inputs=$(final_stat "$log" number_of_executed_units)
  speed=$(final_stat "$log" average_exec_per_sec)
  [[ -n $speed ]] || speed=$(progress "$log" exec/s)
  [[ $speed != 0 ]] || speed="-"  # libFuzzer's figure for a run shorter than a second
  found=$(find "$out/$target/faults" -type f ! -name 'slow-unit-*' | sort | head -1)
  if [[ -n $found ]]; then
    result="FAULT $found: $(grep -m1 'SUMMARY: ' "$log" | sed 's/^SUMMARY: //' || true)"
    faults=$((faults + 1))
  elif [[ -z $inputs ]]; then
    result="FAULT: the run stopped early, see $log"
    faults=$((faults + 1))
  else
    result="no fault"
  fi
  printf '%-26s %10s %8s %6s %7s  %s\n' "$target" "${inputs:-?}" "${speed:-?}" \
    "$(progress "$log" cov)" "$(progress "$log" ft)" "$result"
done
echo "$((SECONDS - started)) s for ${#targets[@]} targets, $jobs at a time; logs in $out"
for target in "${targets[@]}"; do
  log=$out/$target.log
  report=$(grep -n -m1 -E '^==[0-9]+== ?ERROR|runtime error' "$log" | cut -d: -f1 || true)
  if [[ -n $(find "$out/$target/faults" -type f ! -name 'slow-unit-*') && -n $report ]]; then
    echo "== $target"
    tail -n +"$report" "$log" | head -60
  fi
done

if ((merge)); then
  for target in "${targets[@]}"; do
    build-fuzz/bin/"$target" -merge=1 -max_len="${max_len[$target]:-4096}" \
      fuzz/corpus/"$target" "$out/$target/corpus" >>"$out/$target.merge.log" 2>&1
    echo "$target: $(ls fuzz/corpus/"$target" | wc -l) inputs in fuzz/corpus/$target"
  done
fi
((faults == 0))
