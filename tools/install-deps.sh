#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those
# already present. Runs as root (or through sudo when available).
set -euo pipefail

# cpack's Debian package finds its library dependencies with dpkg-shlibdeps
# (dpkg-dev), which looks at the files that `file` calls ELF. lupdate and
# lrelease (qt6-l10n-tools) and their CMake functions (qt6-tools-dev) build the
# windows' translations; qt6-translations-l10n translates Qt's own dialogs.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation dpkg-dev file
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
if [[ "${1:-}" == "--tests" ]]; then
    # The JDK compiles, packs and runs the Java that the shipped generator
    # scripts write; clang-format checks that the C++ is formatted. The tests
    # need no X server: they run on Qt's offscreen platform. The package check
    # runs lintian (which brings man-db and binutils), desktop-file-validate
    # and appstreamcli on the .deb.
    packages+=(default-jdk-headless clang-format-14 lintian desktop-file-utils appstream)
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
