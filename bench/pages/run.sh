#!/usr/bin/env bash
# Builds the program's bundle, writes its files out as the program serves them, and runs the
# page benchmarks against them in headless Chromium: the library screen, keystrokes, and a
# profile of the library screen with function names.
# usage: run.sh [repetitions] [events]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
if [ ! -d "$top/tests/e2e/node_modules/playwright-core" ]; then
  echo "tests/e2e has no node_modules: run scripts/install-deps first" >&2
  exit 1
fi
cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
cmake --build "$top/build" -j 4 --target e2e_bundle_files >/dev/null
# The profiling module is not part of the everyday build: it is linked here, inside the front
# end's own build tree (Emscripten's optimiser needs Debian's acorn).
NODE_PATH=/usr/share/nodejs cmake --build "$top/build/ui_wasm" -j 4 --target marrowgate_ui_profile >/dev/null
bundle="$top/build/bench/pages/bundle"
rm -rf "$bundle"
"$top/build/tests/e2e/page/e2e_bundle_files" "$bundle"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
profile="$top/build/ui_wasm/marrowgate_ui_profile"
node "$here/home_bench.mjs" "$bundle" "${1:-15}" "$profile.js" "$profile.wasm"
node "$here/keystroke_bench.mjs" "$bundle" "${2:-200}" "$profile.js" "$profile.wasm"
node "$here/profile.mjs" "$bundle" "$profile.js" "$profile.wasm" 1000
