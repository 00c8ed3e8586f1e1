#!/usr/bin/env bash
# Writes the sheets of a few characters and checks that a real print engine lays each out on
# exactly two pages and that the page asks to be printed once it has loaded.
# usage: print_pages_test.sh <write_print_sheet> <fixtures dir> <work dir>
set -euo pipefail
writer=$1 fixtures=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
"$writer" - - "$work/empty.html"
"$writer" "$fixtures/character.json" "$fixtures/catalogue.json" "$work/street-samurai.html"
"$writer" "$fixtures/character_adept.json" "$fixtures/catalogue.json" "$work/adept.html"
exec node "$here/print_pages.mjs" 2 "$work" "$work/empty.html" "$work/street-samurai.html" "$work/adept.html"
