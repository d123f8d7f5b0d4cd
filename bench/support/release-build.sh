# Sourced by the benchmark scripts: installs Debian's lua5.4 when it is
# missing and configures the release build folder of the benchmarks, named
# in $build (BUILD_DIR, or build-bench beside the sources).
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${BUILD_DIR:-$root/build-bench}"
if ! command -v lua5.4 >/dev/null; then
    apt-get install -y lua5.4 >/dev/null || { apt-get update >/dev/null && apt-get install -y lua5.4 >/dev/null; }
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_BENCH=ON -DLUMORA_BUILD_TESTS=OFF >/dev/null
