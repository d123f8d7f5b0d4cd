#!/bin/sh
# Times `lumora-cli generate` with the three shipped generators on a project
# of 200 forms, each the test form with every item type and property (37
# items, 9 commands), and prints the median of three runs against the goal
# of 5 seconds. Builds lumora-cli in release mode; BUILD_DIR picks another
# build folder (the time of a debug build says little).
set -eu
. "$(dirname "$0")/../support/release-build.sh"
cmake --build "$build" -j2 --target lumora-cli >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/project/forms" "$work/project/res"
printf 'QuorvexProject\r\nBench\r\nJava\r\n' >"$work/project/Bench.qvp"
cp "$root"/tests/scripting/generators/res/*.png "$work/project/res/"
i=1
while [ "$i" -le 200 ]; do
    sed "s/#Name:Survey Form#/#Name:Survey Form $i#/" "$root/tests/scripting/generators/every-item.form" \
        >"$work/project/forms/Form$i.form"
    i=$((i + 1))
done
python3 - "$build/bin/lumora-cli" "$work" <<'PY'
import shutil, statistics, subprocess, sys, time
cli, work = sys.argv[1:]
times = []
for run in range(3):
    out = f"{work}/out{run}"
    start = time.perf_counter()
    subprocess.run([cli, "generate", f"{work}/project", "--out", out],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    times.append(time.perf_counter() - start)
    shutil.rmtree(out)
median = statistics.median(times)
print(f"lumora-cli generate, 200 forms x 3 generators: {median:.2f} s (goal: under 5 s)")
PY
