#!/usr/bin/env bash
# Builds the suite and starts it in this terminal on a fresh sample database in ./demo:
# torvinit writes the default settings block and starts torvmenu, whose F1 starts torvridx.
# The sample's option file fits its index to the 80-column page and screen. Without lp the
# printer port LPT1: is sent to demo/LPT1.TXT (unless TORVANE_LPT1 says otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
bin=$PWD/build/bin
mkdir -p demo
"$bin/torvsample" --option-file demo
cd demo
rm -f TORVANE.STA
export TORVANE_STATE=$PWD/TORVANE.STA
if [ -z "${TORVANE_LPT1:-}" ] && ! command -v lp >/dev/null; then
  export TORVANE_LPT1=$PWD/LPT1.TXT
  echo "demo: lp is not installed, so the printer LPT1: writes to demo/LPT1.TXT"
fi
exec "$bin/torvinit"
