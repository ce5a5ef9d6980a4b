#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder above it, or one that is in no layer (tools/,
# fuzz/, tests/). The layers, bottom up; folders on one line stand side by side and include
# neither each other nor anything above them.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(
  "platform"
  "session filing"
  "forms datafiles settings entries"
  "book html"
  "output"
  "index pdf"
  "screens batch"
  "shell"
  "app"
)
# The print engine and the index composition never draw: they reach the user through the print
# dialog only, so neither the screens nor the forms are theirs to include.
declare -A never=(
  [output]="forms screens"
  [index]="forms screens"
  [pdf]="forms screens"
)
declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done
status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+set}" ]; then
    echo "src/$folder is in no layer: add it to scripts/check-layers.sh"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z_]+)\/.*/\1/' <<<"$text")
    [ "$target" = "$folder" ] && continue
    if [ -z "${rank[$target]+set}" ]; then
      echo "$file:$line: $folder includes $target, which is in no layer"
      status=1
    elif ((rank[$target] >= rank[$folder])); then
      echo "$file:$line: $folder includes $target, which is not below it"
      status=1
    elif [[ " ${never[$folder]:-} " == *" $target "* ]]; then
      echo "$file:$line: $folder includes $target, which the print engine never does"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$dir" || true)
done
# Nor do the tools and benchmarks include a test's header.
if grep -rnE '#[[:space:]]*include[[:space:]]+"tests/' tools bench; then
  echo "product code includes a test header"
  status=1
fi
exit $status
