#!/usr/bin/env bash
# The files that keep copies of their own of what CMakeLists.txt and the
# window's layout hold, because they are read as they stand in the source
# tree: debian/changelog (dpkg takes the package's version from it), the
# AppStream metainfo (its newest release, its component id, the desktop entry
# it launches and provides, the window's width it requires), the manual
# page's version and the metainfo's stanza in debian/copyright. Names every
# copy that differs, and how to mend it.
#
# Usage: facts.sh SOURCE_DIR VERSION DESKTOP_ID LAYOUT_TOOL (VERSION and
# DESKTOP_ID: the project's, from CMakeLists.txt; LAYOUT_TOOL:
# mondakuru_layoutvars, see tests/smoke/xsession.sh)
set -uo pipefail
usage="usage: facts.sh SOURCE_DIR VERSION DESKTOP_ID LAYOUT_TOOL"
src=${1:?$usage}
version=${2:?$usage}
desktop_id=${3:?$usage}
tool=${4:?$usage}
component=${desktop_id,,} # the AppStream component id: the desktop id in lower case
changelog=$src/debian/changelog
metainfo=$src/data/$component.metainfo.xml
failed=0
[ -f "$metainfo" ] || { echo "FAIL: there is no data/$component.metainfo.xml, named after the desktop id $desktop_id" >&2; exit 1; }

layout=$("$tool") || { echo "FAIL: the layout tool $tool failed" >&2; exit 1; }
width=$(sed -n 's/^CLIENT_WIDTH=//p' <<<"$layout")
height=$(sed -n 's/^CLIENT_HEIGHT=//p' <<<"$layout")

# same WHAT SEEN WANTED HOW: notes whether WHAT, read as SEEN, is WANTED, and HOW to mend it if not.
same() {
  if [ "$2" = "$3" ]; then
    echo "same: $1 is $3"
  else
    echo "FAIL: $1 is '$2', not '$3': $4" >&2
    failed=1
  fi
}

same "the version of debian/changelog's newest entry" \
  "$(sed -n '1s/^mondakuru (\([^)]*\)).*/\1/p' "$changelog")" "$version" \
  "a new version needs its entry at the top of debian/changelog (dch -v $version)"
same "the version of the metainfo's newest release" \
  "$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)" "$version" \
  "a new version needs its <release> first in <releases> of data/$component.metainfo.xml"
same "the version in the manual page's title line" \
  "$(sed -n '1s/^\.TH .* "Mondakuru \([^"]*\)" .*/\1/p' "$src/data/mondakuru.1")" "$version" \
  "data/mondakuru.1's .TH line names the version and the date of the page"
same "the metainfo's component id" \
  "$(grep -o '<id>[^<]*</id>' "$metainfo" | head -1 | sed 's/<[^>]*>//g')" "$component" \
  "the component id is the desktop id (CMakeLists.txt) in lower case"
same "the desktop entry the metainfo launches" \
  "$(sed -n 's|.*<launchable type="desktop-id">\([^<]*\)</launchable>.*|\1|p' "$metainfo")" "$desktop_id.desktop" \
  "the launchable is the desktop entry, named after the desktop id (CMakeLists.txt)"
same "the desktop entry the metainfo provides" \
  "$(sed -n '/<provides>/,/<\/provides>/s|.*<id>\([^<]*\)</id>.*|\1|p' "$metainfo")" "$desktop_id.desktop" \
  "<provides> names the desktop entry, named after the desktop id (CMakeLists.txt)"
same "the display length the metainfo requires" \
  "$(sed -n 's|.*<display_length [^>]*>\([^<]*\)</display_length>.*|\1|p' "$metainfo")" "$width" \
  "the window's width, ClientWidth in spill/tables/layout.h"
same "the window size the metainfo's comment names" \
  "$(sed -n 's/.*a fixed size of \([0-9]*\) x \([0-9]*\) pixels.*/\1 x \2/p' "$metainfo")" "$width x $height" \
  "ClientWidth x ClientHeight in spill/tables/layout.h"
same "the metainfo's stanza in debian/copyright" \
  "$(sed -n 's|^Files: data/\(.*\.metainfo\.xml\)$|\1|p' "$src/debian/copyright")" "$component.metainfo.xml" \
  "the metainfo's own licence stanza names its file"

[ "$failed" -eq 0 ] || exit 1
echo "PASS: debian/changelog, the metainfo, the manual page and debian/copyright agree with CMakeLists.txt and the layout"
