#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting, builds everything and
# runs every test headless.
# LUMORA_SANITIZE=1 builds and runs them under AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests

build=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_BUILD_TESTS=ON)
if [[ "${LUMORA_SANITIZE:-0}" == 1 ]]; then
    build=build-sanitize
    options+=(-DLUMORA_SANITIZE=ON)
fi
cmake -S . -B "$build" "${options[@]}"
# clang-format 14 dry run over the files the format target formats.
cmake --build "$build" --target check-format
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
