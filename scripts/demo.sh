#!/usr/bin/env bash
# Builds the suite's programs (not the tests) and starts it in this terminal on a fresh sample
# database in ./demo: torvinit writes the default settings block and starts torvmenu, whose F1
# starts torvridx. The sample's option file fits its index to the 80-column page and screen.
# Without a printer to print on the printer port LPT1: is sent to demo/LPT1.TXT (unless
# TORVANE_LPT1 says otherwise); the notice that says so waits for a key before the suite takes
# the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh torvinit torvmenu torvridx torvsample
bin=$PWD/build/bin
mkdir -p demo
"$bin/torvsample" --force --option-file demo
cd demo
rm -f TORVANE.STA
export TORVANE_STATE=$PWD/TORVANE.STA
# Why lp -s, the default of LPT1:, would print nothing; nothing when it can print.
no_printer() {
  if ! command -v lp >/dev/null; then
    echo "lp is not installed"
  elif [ "$(LC_ALL=C lpstat -r 2>/dev/null)" != "scheduler is running" ]; then
    echo "the print server does not run"
  elif [ -z "${LPDEST:-}${PRINTER:-}" ] &&
    [[ "$(LC_ALL=C lpstat -d 2>/dev/null)" != "system default destination:"* ]]; then
    echo "the print server has no default printer"
  fi
}
if [ -z "${TORVANE_LPT1:-}" ] && reason=$(no_printer) && [ -n "$reason" ]; then
  export TORVANE_LPT1=$PWD/LPT1.TXT
  echo "demo: $reason, so the printer LPT1: writes to demo/LPT1.TXT"
  if [ -t 0 ]; then
    read -rsn1 -p "demo: press a key to start the suite " || true
    echo
  fi
fi
exec "$bin/torvinit"
