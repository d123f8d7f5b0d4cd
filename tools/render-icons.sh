#!/usr/bin/env bash
# Renders the program's icon, resources/lumora.svg, as the PNG sizes desktops
# look for in the hicolor theme, into resources/hicolor/ (committed, so the
# build needs no SVG renderer). Run it again after changing the SVG.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."

for size in 16 22 24 32 48 64 128 256; do
    folder=resources/hicolor/${size}x${size}/apps
    mkdir -p "$folder"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "$folder/lumora.png" resources/lumora.svg
done
