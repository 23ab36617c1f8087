#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder, unpacks it
# there (it is never installed on this machine), checks its contents and
# control fields, and starts the unpacked launcher under Xvfb: the launcher
# must find the program and its data from its own place.
#
# Usage: package.sh CPACK BUILD_DIR SOURCE_DIR
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../smoke/xsession.sh"

cpack=${1:?usage: package.sh CPACK BUILD_DIR SOURCE_DIR}
build=$(readlink -f "${2:?}")
source_dir=$(readlink -f "${3:?}")
require_tools "$cpack" dpkg-deb dpkg-shlibdeps xdotool xwininfo import convert compare md5sum comm
run_in_xvfb "$0" "$@"

work=$(mktemp -d)
screen=$work/screen.png
trap 'stop_app; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

"$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mondakuru ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.0 ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 xdg-utils; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep"
done

# Contents, unpacked into a scratch root.
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
data=$root/usr/share/mondakuru
expected=(
  usr/bin/mondakuru
  usr/lib/mondakuru/mondakuru
  usr/share/mondakuru/help.html
  usr/share/applications/lu.mondakuru.Mondakuru.desktop
  usr/share/metainfo/lu.mondakuru.Mondakuru.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/mondakuru.svg
  usr/share/icons/hicolor/48x48/apps/mondakuru.png
)
for face in 1 2 3 4 5 6; do expected+=("usr/share/mondakuru/dices/dice$face.jpg"); done
for path in "${expected[@]}"; do
  [ -f "$root/$path" ] || fail "the package lacks /$path"
done
for path in usr/bin/mondakuru usr/lib/mondakuru/mondakuru; do
  [ -x "$root/$path" ] || fail "/$path is not executable"
done
cmp -s "$data/help.html" "$source_dir/help.html" || fail "the packaged help.html differs from the source"
for face in 1 2 3 4 5 6; do
  cmp -s "$data/dices/dice$face.jpg" "$source_dir/dices/dice$face.jpg" || fail "dice$face.jpg differs from the source"
done
head -1 "$root/usr/bin/mondakuru" | grep -qx '#!/bin/sh' || fail "the launcher is not a sh script"
sh -n "$root/usr/bin/mondakuru" || fail "the launcher does not parse"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree failed on the unpacked package"
fi

# The unpacked launcher, started from elsewhere, runs the unpacked program in the unpacked data folder.
start_app / "$root/usr/bin/mondakuru"
find_window
exe=$(readlink "/proc/$app_pid/exe")
cwd=$(readlink "/proc/$app_pid/cwd")
[ "$exe" = "$(readlink -f "$root/usr/lib/mondakuru/mondakuru")" ] || fail "the launcher ran $exe"
[ "$cwd" = "$(readlink -f "$data")" ] || fail "the program runs in $cwd, not in its data folder"
check_geometry
check_start_screen
open_help "$data/help.html"
roll_once "$data/dices"
quit_by_menu
echo "PASS: package contents, control fields and the unpacked launcher"
