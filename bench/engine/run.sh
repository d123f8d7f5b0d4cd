#!/bin/sh
# Builds the engine benchmark in release mode and prints, for each program of
# programs/, our time, Lua 5.4's time and their ratio, then the compile time
# of a 5,000-line script. Installs Debian's lua5.4 when it is missing.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${BUILD_DIR:-$root/build-bench}"
if ! command -v lua5.4 >/dev/null; then
    apt-get install -y lua5.4 >/dev/null || { apt-get update >/dev/null && apt-get install -y lua5.4 >/dev/null; }
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_BENCH=ON -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target engine_vs_lua >/dev/null
"$build/bin/engine_vs_lua" "$root/bench/engine/programs"
