#!/usr/bin/env bash
# Writes the embedded bundle out as files, then runs the browser tests against them.
# usage: run.sh <bundle-files tool> <out dir> <test module glue> <test module wasm>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -d "$here/../node_modules/playwright-core" ]; then
  echo "tests/e2e has no node_modules: run scripts/install-deps first" >&2
  exit 1
fi
rm -rf "$2"
"$1" "$2"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
# The layout tests leave their screenshots beside the bundle, in the build tree.
export MG_SCREENSHOT_DIR=${MG_SCREENSHOT_DIR:-$(dirname "$2")/screenshots}
MG_BUNDLE_DIR=$2 MG_FIXTURE_GLUE=$3 MG_FIXTURE_MODULE=$4 exec node --test "$here"/*.test.mjs
