#!/usr/bin/env bash
# Builds the program and prints the time from process start to the module's first content in the
# page (over several starts) and the Brotli size of the embedded bundle.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
cmake --build "$top/build" -j 4 --target mg_startup_bench >/dev/null
exec "$top/build/bench/startup/mg_startup_bench" "${1:-5}"
