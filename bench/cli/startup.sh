#!/bin/sh
# Times `lumora-cli run` of an empty script against Lua 5.4 running an empty
# chunk, side by side, and prints both medians and their ratio: the start-up
# a build pipeline pays for every generated file. Installs Debian's lua5.4
# when it is missing; builds lumora-cli in release mode.
set -eu
. "$(dirname "$0")/../support/release-build.sh"
cmake --build "$build" -j2 --target lumora-cli >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'begin end.' > "$work/empty.pas"
: > "$work/empty.lua"
python3 - "$build/bin/lumora-cli" "$work/empty.pas" "$work/empty.lua" <<'PY'
import statistics, subprocess, sys, time
cli, pas, lua = sys.argv[1:]
def median(command, runs=40):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return statistics.median(times)
# Interleaved rounds, so that a busy moment weighs on both sides alike.
ours, theirs = [], []
for _ in range(5):
    ours.append(median([cli, "run", pas], 8))
    theirs.append(median(["lua5.4", lua], 8))
engine, reference = statistics.median(ours), statistics.median(theirs)
print(f"lumora-cli run (empty script): {engine * 1000:.1f} ms")
print(f"lua5.4 (empty chunk):          {reference * 1000:.1f} ms")
print(f"ratio: {engine / reference:.2f}")
PY
