#!/usr/bin/env bash
# Makes docs/book-first-page.png and docs/book-last-page.png, the reviewed look of the index set
# as a book: the sample database's index printed with --style book on A4 in two columns, its
# first printed page and its last page (whose columns end at one height) rendered by pdftoppm. Run it again after a change to the book's layout and look at the result;
# no test compares it, since fonts change between releases.
#   scripts/book-picture.sh [BIN_DIR]     (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/picture-sample.sh
. scripts/picture-sample.sh
(cd "$work" && "$bin/torvridx" print --labels reference --style book --paper a4 --to book.pdf)
# The first page with text: an even first folio is preceded by a blank page.
page=1
while [ -z "$(pdftotext -f "$page" -l "$page" "$work/book.pdf" - | tr -d '[:space:]')" ]; do
  page=$((page + 1))
done
mkdir -p docs
pdftoppm -png -r 80 -f "$page" -l "$page" -singlefile "$work/book.pdf" docs/book-first-page
echo "docs/book-first-page.png: page $page of the sample's book"
last=$(pdfinfo "$work/book.pdf" | awk '/^Pages:/ { print $2 }')
pdftoppm -png -r 80 -f "$last" -l "$last" -singlefile "$work/book.pdf" docs/book-last-page
echo "docs/book-last-page.png: page $last of the sample's book"
