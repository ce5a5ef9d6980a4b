#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
updated=false

# install_missing [APT-GET OPTIONS...] -- PACKAGES...
install_missing() {
  local options=() missing=() package
  while [ "$1" != -- ]; do options+=("$1"); shift; done
  shift
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  if ! $updated; then
    "${sudo_cmd[@]}" apt-get update -qq
    updated=true
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${options[@]}" \
    "${missing[@]}"
}

install_missing -- g++ cmake make libncurses-dev libgtest-dev libbenchmark-dev tmux clang \
  libclang-rt-14-dev groff-base
# The print server, its clients, its text filters, the PDF printer driver and the PDF tools, for
# the tests of printing through a print server; without the recommended network-discovery and
# colour-management daemons, which those tests do not use.
install_missing --no-install-recommends -- cups cups-client cups-filters printer-driver-cups-pdf \
  ghostscript poppler-utils
# Typeset PDF reports: cairo's PDF surface, the font lookup and the font file it embeds; the
# PDF tools read the documents back in the tests (poppler-utils, above).
install_missing -- pkg-config libcairo2-dev libfontconfig-dev libfreetype-dev fonts-dejavu-core
# The system's paper for typeset reports (PAPERSIZE, /etc/papersize).
install_missing -- libpaper-dev
# ICU, for the collation order of the INDEX that torvgedcom writes and of the book's names.
install_missing -- libicu-dev
# The index as a book: Pango's text layout on cairo, the book's face (EB Garamond), and qpdf,
# which reads the book's bookmarks and page labels back in the tests.
install_missing -- libpango1.0-dev fonts-ebgaramond qpdf
# GNU time, strace and valgrind, for the peak memory, the system calls and the instructions per
# entry that bench/print_index_bench.sh reports (valgrind counts where perf's counters are not
# available).
install_missing -- time strace valgrind
# gettext's msgfmt compiles the book's message catalogues (po/*.po); the lookup is glibc's own.
install_missing -- gettext
# The index as web pages, tested in a real browser: Debian's Chromium (driven headless, never a
# browser of a test tool's own download), the HTML checker tidy, and Node.js with npm for the
# browser tests' packages (tests/html/package.json, installed from its lock file). A Node.js
# that the machine already has is kept.
install_missing --no-install-recommends -- chromium tidy
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  install_missing -- nodejs npm
fi
html_tests=$(dirname "$0")/../tests/html
# The lock file that the installed packages came from is kept beside them, so a changed lock
# installs again.
if ! cmp -s "$html_tests/package-lock.json" "$html_tests/node_modules/.installed-lock.json"; then
  echo "Installing the browser tests' npm packages"
  (cd "$html_tests" && npm ci --no-audit --no-fund --loglevel=error &&
    cp package-lock.json node_modules/.installed-lock.json)
fi
