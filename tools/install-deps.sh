#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those
# already present. Runs as root (or through sudo when available).
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation)
if [[ "${1:-}" == "--tests" ]]; then
    # The JDK compiles, packs and runs the Java that the shipped generator
    # scripts write; clang-format checks that the C++ is formatted. The tests
    # need no X server: they run on Qt's offscreen platform.
    packages+=(default-jdk-headless clang-format-14)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
