#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder above it. The layers, bottom up; folders on one
# line stand side by side and include neither each other nor anything above them.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(
  "platform"
  "session"
  "forms datafiles book"
  "settings"
  "output"
  "index"
  "shell batch"
  "app"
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
    [ -n "${rank[$target]+set}" ] || continue
    if ((rank[$target] >= rank[$folder])); then
      echo "$file:$line: $folder includes $target, which is not below it"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$dir" || true)
done
# Product code never includes a test's header.
if grep -rnE '#[[:space:]]*include[[:space:]]+"tests/' src tools bench; then
  echo "product code includes a test header"
  status=1
fi
exit $status
