#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder above it, or one that is in no layer (tools/,
# fuzz/, tests/), directly or through the headers it includes: what a header includes is seen by
# every file that includes the header. The layers, bottom up; folders on one line stand side by
# side and include neither each other nor anything above them.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(
  "platform"
  "session filing"
  "forms datafiles settings entries"
  "book html"
  "output"
  "index pdf web"
  "screens batch"
  "shell"
  "app"
)
# The print engine and the index composition never draw: they reach the user through the print
# dialog only, so neither the screens nor the forms, nor the session and console they draw
# with, are theirs to include (a folder, or one header).
engine_never="forms screens session/session.h platform/console.h platform/screen.h"
declare -A never=(
  [output]="$engine_never"
  [index]="$engine_never"
  [pdf]="$engine_never"
  [web]="$engine_never"
)
declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done
# The project headers a file of src/ names in its includes, as paths under src/.
includes_of() {
  sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z_]+\/[^"]+)".*/\1/p' "src/$1" \
    2>/dev/null || true
}
# reached[FILE]: every project header FILE includes, directly or through other headers.
declare -A reached
reach() {
  local file=$1 header all=""
  [ -n "${reached[$file]+set}" ] && return
  reached[$file]=""  # a cycle of includes ends here
  for header in $(includes_of "$file"); do
    reach "$header"
    all+=" $header ${reached[$header]}"
  done
  reached[$file]=$(tr ' ' '\n' <<<"$all" | sort -u | tr '\n' ' ')
}
# refusal FOLDER HEADER: why FOLDER may not include HEADER, or nothing when it may.
refusal() {
  local folder=$1 header=$2 target=${2%%/*} barred
  [ "$target" = "$folder" ] && return
  if [ -z "${rank[$target]+set}" ]; then
    echo "$target is in no layer"
  elif ((rank[$target] >= rank[$folder])); then
    echo "$target is not below it"
  else
    for barred in ${never[$folder]:-}; do
      if [ "$header" = "$barred" ] || [ "$target" = "$barred" ]; then
        echo "the print engine never includes it"
      fi
    done
  fi
}
status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+set}" ]; then
    echo "src/$folder is in no layer: add it to scripts/check-layers.sh"
    status=1
    continue
  fi
  while IFS= read -r path; do
    file=${path#src/}
    reach "$file"
    direct=" $(includes_of "$file" | tr '\n' ' ') "
    for header in ${reached[$file]}; do
      why=$(refusal "$folder" "$header")
      [ -z "$why" ] && continue
      how="through its headers"
      [[ "$direct" == *" $header "* ]] && how="directly"
      echo "$path: $folder includes $header $how: $why"
      status=1
    done
  done < <(find "$dir" -name '*.h' -o -name '*.cpp' | sort)
done
# Nor do the tools and benchmarks include a test's header.
if grep -rnE '#[[:space:]]*include[[:space:]]+"tests/' tools bench; then
  echo "product code includes a test header"
  status=1
fi
exit $status
