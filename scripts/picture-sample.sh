# shellcheck shell=bash
# Sourced by the scripts that make the reviewed pictures, from the source tree's top: $bin is the
# programs' folder (the script's first argument, default build/bin) and $work a folder removed at
# the end that holds the sample database, its TORVRIDX.OPT and the default settings block.
bin=$(cd "${1:-build/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/torvsample" --option-file "$work" >/dev/null
(cd "$work" && "$bin/torvinit" --no-menu)
