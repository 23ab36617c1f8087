#!/usr/bin/env bash
# Installs the Debian package built by build.sh into a scratch root (never
# into this machine), checks its contents, control fields and hardening, and
# starts the installed launcher from another folder under Xvfb: the window
# must carry the WM_CLASS its desktop entry names, and the die must roll.
#
# Usage: package.sh PACKAGE_DIR SOURCE_DIR VERSION DESKTOP_ID LAYOUT_TOOL
# (VERSION and DESKTOP_ID: the project's, from CMakeLists.txt; LAYOUT_TOOL:
# mondakuru_layoutvars, see tests/smoke/xsession.sh)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../smoke/xsession.sh"

usage="usage: package.sh PACKAGE_DIR SOURCE_DIR VERSION DESKTOP_ID LAYOUT_TOOL"
package_dir=$(readlink -f "${1:?$usage}")
source_dir=$(readlink -f "${2:?$usage}")
version=${3:?$usage}
desktop_id=${4:?$usage}
layout_tool=${5:?$usage}
# The AppStream component id is the desktop id in lower case.
entry=usr/share/applications/$desktop_id.desktop metainfo=usr/share/metainfo/${desktop_id,,}.metainfo.xml
require_tools dpkg-deb readelf xprop xdotool xwininfo import convert compare md5sum comm
run_in_xvfb "$0" "$@"
read_layout "$layout_tool"

work=$(mktemp -d)
screen=$work/screen.png
trap 'stop_app; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

deb=$package_dir/mondakuru_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "there is no $deb"
echo "package: $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mondakuru ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
# A name and an address of the project's own, not a placeholder domain.
grep -Eq '^[^<]+ <[^@ ]+@[^@ ]+>$' <<<"$(field Maintainer)" || fail "Maintainer is '$(field Maintainer)'"
grep -Eq '@example\.(org|com|net)>' <<<"$(field Maintainer)" && fail "Maintainer is a placeholder: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 qt6-qpa-plugins xdg-utils fonts-sil-andika; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep"
done
# "Hëllef" hands the page to xdg-open, which needs a web browser.
echo "Recommends: $(field Recommends)"
grep -Eq '(^|[,|] *)x-www-browser( |,|$)' <<<"$(field Recommends)" || fail "Recommends names no web browser (x-www-browser)"

# Contents, unpacked into a scratch root.
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
data=$root/usr/share/mondakuru
expected=(
  usr/bin/mondakuru
  usr/libexec/mondakuru/mondakuru
  usr/share/mondakuru/help.html
  "$entry"
  "$metainfo"
  usr/share/icons/hicolor/scalable/apps/mondakuru.svg
  usr/share/icons/hicolor/48x48/apps/mondakuru.png
  usr/share/man/man1/mondakuru.1.gz
  usr/share/doc/mondakuru/copyright
  usr/share/doc/mondakuru/changelog.gz
)
for face in 1 2 3 4 5 6; do expected+=("usr/share/mondakuru/dices/dice$face.jpg"); done
for path in "${expected[@]}"; do
  [ -f "$root/$path" ] || fail "the package lacks /$path"
done
for path in usr/bin/mondakuru usr/libexec/mondakuru/mondakuru; do
  [ -x "$root/$path" ] || fail "/$path is not executable"
done
cmp -s "$root/usr/share/doc/mondakuru/copyright" "$source_dir/debian/copyright" ||
  fail "the packaged copyright file differs from debian/copyright"
cmp -s "$data/help.html" "$source_dir/help.html" || fail "the packaged help.html differs from the source"
for face in 1 2 3 4 5 6; do
  cmp -s "$data/dices/dice$face.jpg" "$source_dir/dices/dice$face.jpg" || fail "dice$face.jpg differs from the source"
done
head -1 "$root/usr/bin/mondakuru" | grep -qx '#!/bin/sh' || fail "the launcher is not a sh script"
sh -n "$root/usr/bin/mondakuru" || fail "the launcher does not parse"
if command -v appstreamcli >/dev/null 2>&1; then
  tree=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || fail "appstreamcli validate-tree failed: $tree"
  grep -Eq '^[EWIP]: ' <<<"$tree" && fail "appstreamcli validate-tree reports issues on the unpacked package: $tree"
fi

# Hardening of the program: position-independent, read-only relocations bound
# at start, stack protector; and no RUNPATH or RPATH, as it needs only the
# system's libraries.
program=$root/usr/libexec/mondakuru/mondakuru
elf=$(readelf -hldW "$program") || fail "readelf cannot read the program"
grep -q 'Type: *DYN' <<<"$elf" && grep -q 'FLAGS_1.*PIE' <<<"$elf" || fail "the program is not a PIE"
grep -q 'GNU_RELRO' <<<"$elf" || fail "the program has no RELRO segment"
grep -q 'BIND_NOW' <<<"$elf" || fail "the program is not linked with -z now"
grep -E '\((RUNPATH|RPATH)\)' <<<"$elf" && fail "the program carries a library search path"
grep -q ' __stack_chk_fail@' <<<"$(readelf --dyn-syms -W "$program")" || fail "the program has no stack protector"
grep -q ' \.debug_' <<<"$(readelf -SW "$program")" && fail "the program is not stripped"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/$entry")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"

# The unpacked launcher, started from elsewhere, runs the unpacked program in the unpacked data folder.
start_app / "$root/usr/bin/mondakuru"
find_window
exe=$(readlink "/proc/$app_pid/exe")
cwd=$(readlink "/proc/$app_pid/cwd")
[ "$exe" = "$(readlink -f "$root/usr/libexec/mondakuru/mondakuru")" ] || fail "the launcher ran $exe"
[ "$cwd" = "$(readlink -f "$data")" ] || fail "the program runs in $cwd, not in its data folder"
# WM_CLASS holds the instance and the class name; the desktop ties the window
# to its launcher by the class.
seen=$(xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
echo "window class: ${seen:-none}, desktop entry: StartupWMClass=$wm_class"
[ "$seen" = "$wm_class" ] || fail "the window's WM_CLASS is '${seen:-none}', the desktop entry names '$wm_class'"
check_geometry
check_start_screen
open_help "$data/help.html"
roll_once "$data/dices"
quit_by_menu
echo "PASS: package contents, control fields, hardening, WM_CLASS and the installed launcher from another folder"
