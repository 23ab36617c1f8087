#!/bin/sh
# Renders the icon's PNG sizes from mondakuru.svg with librsvg (Debian's
# librsvg2-bin), the renderer the desktops use for the SVG itself. The
# shipped mondakuru-SIZE.png files are this script's output.
#
# Usage: sh data/icons.sh [OUT_DIR]   (OUT_DIR defaults to data/ itself)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
mkdir -p "$out"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$out/mondakuru-$size.png" "$here/mondakuru.svg"
done
