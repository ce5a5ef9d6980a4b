#!/usr/bin/env bash
# install_test.sh CMAKE BUILD VERSION BINDIR MANDIR SOURCE_PAGES MODULEDIR PROGRAM...: installs
# BUILD into a temporary prefix and checks that BINDIR holds exactly the programs, that each
# answers --version with "NAME VERSION" and links none of the typesetting libraries, and that
# MANDIR/man1 holds its page, which renders without warnings and keeps every @WORD@ of its source
# in SOURCE_PAGES but the version's; that MODULEDIR holds the PDF writers' and the web index's
# modules, and that the installed torvridx finds them and prints the sample database's index as a
# PDF and as web pages.
set -euo pipefail
cmake=$1 build=$2 version=$3 bindir=$4 mandir=$5 source_pages=$6 moduledir=$7
shift 7
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected=$(printf '%s\n' "$@" | sort)
installed=$(ls "$prefix/$bindir" | sort)
[ "$installed" = "$expected" ] || fail "$prefix/$bindir holds: $(echo $installed), not: $(echo $expected)"

for program in "$@"; do
  answer=$("$prefix/$bindir/$program" --version 2>&1) || fail "$program --version ended with status $?"
  [ "$answer" = "$program $version" ] || fail "$program --version printed: $answer"
  # The typesetting libraries come only with the PDF module.
  linked=$(ldd "$prefix/$bindir/$program" | grep -Eo 'lib(cairo|pixman|freetype|fontconfig|png|pango|harfbuzz|glib)[^ ]*' || true)
  [ -z "$linked" ] || fail "$program links $(echo $linked)"
  # The filing's collation comes only with the modules; the GEDCOM importer files names itself.
  if [ "$program" != torvgedcom ]; then
    linked=$(ldd "$prefix/$bindir/$program" | grep -Eo 'libicu[^ ]*' || true)
    [ -z "$linked" ] || fail "$program links $(echo $linked)"
  fi
  page=$prefix/$mandir/man1/$program.1
  if [ ! -f "$page" ]; then
    fail "no manual page $page"
    continue
  fi
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww "$page" 2>&1 >/dev/null) ||
    fail "groff could not render $page"
  [ -z "$warnings" ] || fail "$page: $warnings"
  LC_ALL=C.UTF-8 groff -man -Tutf8 "$page" 2>/dev/null | grep -q "torvridx $version" ||
    fail "$page does not carry the version $version"
  at_words() { grep -o '@[A-Za-z0-9_]*@' "$1" | grep -v '^@PROJECT_VERSION@$' || true; }
  lost=$(diff <(at_words "$source_pages/$program.1") <(at_words "$page")) ||
    fail "$page lost words between @ signs: $(echo $lost)"
done
modules=$(ls "$prefix/$moduledir" 2>/dev/null || true)
expected_modules=$(printf '%s\n' torvridx-pdf.so torvridx-web.so)
[ "$modules" = "$expected_modules" ] ||
  fail "$prefix/$moduledir holds: $(echo $modules), not: $(echo $expected_modules)"
if [ -x "$prefix/$bindir/torvridx" ]; then
  database=$prefix/database
  mkdir "$database"
  (
    cd "$database"
    export TORVANE_STATE=$database/TORVANE.STA
    "$prefix/$bindir/torvinit" --no-menu && "$prefix/$bindir/torvsample" . >/dev/null &&
      "$prefix/$bindir/torvridx" print --labels reference --to INDEX.PDF 2>/dev/null &&
      "$prefix/$bindir/torvridx" print --labels reference --style html --to site 2>/dev/null
  ) || fail "the installed torvridx did not print the sample index to INDEX.PDF and site"
  [ "$(head -c 5 "$database/INDEX.PDF" 2>/dev/null)" = "%PDF-" ] ||
    fail "the installed torvridx wrote no PDF"
  grep -q '<html' "$database/site/index.html" 2>/dev/null ||
    fail "the installed torvridx wrote no web index"
fi
echo "$# programs installed into $prefix, each with --version and its manual page, and the PDF and web modules"
exit $((failures > 0))
