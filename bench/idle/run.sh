#!/usr/bin/env bash
# Builds the program and the bare reference window, then prints what each screen of the real
# window costs at rest against the bare window, on one virtual display.
# usage: run.sh [rounds] [characters] [stylesheet laid over the shipped one]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
cmake --build "$top/build" -j 4 --target mg_idle_bench >/dev/null
exec "$top/build/bench/idle/mg_idle_bench" "$@"
