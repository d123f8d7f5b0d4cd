#!/bin/sh
# Builds the engine benchmark in release mode and prints, for each program of
# programs/, our time, Lua 5.4's time and their ratio, then the compile time
# of a 5,000-line script. Installs Debian's lua5.4 when it is missing.
set -eu
. "$(dirname "$0")/../support/release-build.sh"
cmake --build "$build" -j2 --target engine_vs_lua >/dev/null
"$build/bin/engine_vs_lua" "$root/bench/engine/programs"
