#!/usr/bin/env bash
# Makes the reviewed look of the web index: docs/web-index-{index,letter}-{360,1280}.png, the
# sample database's web index (index.html and the page of the letter B) at a phone's and a
# desktop's width, taken by the system's Chromium. Run it again after a change to the pages or
# their style sheet and look at the result; no test compares the pictures.
#   scripts/web-pictures.sh [BIN_DIR]     (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/picture-sample.sh
. scripts/picture-sample.sh
# A fixed day, so that the pictures change only with the pages.
(cd "$work" && SOURCE_DATE_EPOCH=1798675200 "$bin/torvridx" print --labels reference --style html \
    --title "The Bramleys and their kin" --to site)
mkdir -p docs
node tests/html/screenshots.mjs "$work/site" b.html docs/web-index
