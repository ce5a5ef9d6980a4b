#!/usr/bin/env bash
# Builds the suite and starts it in this terminal on a fresh sample database in ./demo:
# torvinit writes the default settings block and starts torvmenu, whose F1 starts torvridx.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
bin=$PWD/build/bin
mkdir -p demo
"$bin/torvsample" demo
cd demo
rm -f TORVANE.STA
export TORVANE_STATE=$PWD/TORVANE.STA
exec "$bin/torvinit"
