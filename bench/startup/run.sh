#!/usr/bin/env bash
# Builds the program and the bare reference window, then starts them alternately on a virtual
# display and prints start-up, rest, memory and real-window keystroke figures.
# usage: run.sh [starts] [characters]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
cmake --build "$top/build" -j 4 --target mg_startup_bench >/dev/null
exec "$top/build/bench/startup/mg_startup_bench" "${1:-5}" "${2:-1000}"
