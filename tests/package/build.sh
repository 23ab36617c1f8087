#!/usr/bin/env bash
# Builds the Debian package twice the Debian way (dpkg-buildpackage -b), each
# time from a fresh copy of the source tree in another folder, in another time
# zone and seconds apart, and checks that both builds give byte-identical
# .deb files. Each build log must show the hardening flags of dpkg-buildflags
# on every compiler and linker call (blhc). The first build's packages stay
# in OUT_DIR for the lintian and installed-package tests.
#
# Usage: build.sh SOURCE_DIR OUT_DIR
set -uo pipefail
source_dir=$(readlink -f "${1:?usage: build.sh SOURCE_DIR OUT_DIR}")
out=${2:?usage: build.sh SOURCE_DIR OUT_DIR}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in dpkg-buildpackage dpkg-parsechangelog dh blhc tar cmp; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

# Copies the source tree into folder DEST: the files git knows of (tracked
# or new, not ignored) as they are now, or, outside a git checkout, all but
# the build trees.
copy_sources() {
  local dest=$1
  mkdir -p "$dest"
  if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' path; do [ -e "$source_dir/$path" ] && printf '%s\0' "$path"; done |
      tar -C "$source_dir" --null -T - -cf - | tar -C "$dest" -xf -
  else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$dest" -xf -
  fi
}

# Builds the binary packages in folder TOP/SRC (the .deb files land in TOP),
# with the time zone TZ, and checks the hardening flags in its log; fails
# with a message.
build_in() {
  local top=$1 src=$2 zone=$3 log=$1/build.log
  copy_sources "$top/$src"
  echo "building in $top/$src at $(date -u +%T), TZ=$zone"
  (cd "$top/$src" && TZ=$zone DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc) >"$log" 2>&1 ||
    { tail -40 "$log"; echo "FAIL: dpkg-buildpackage failed in $top/$src" >&2; return 1; }
  blhc --bindnow "$log" ||
    { echo "FAIL: blhc: compiler or linker calls without the hardening flags in $log" >&2; return 1; }
}

# The time stamp of every file in the package: the last commit's, or without
# git the date of debian/changelog's last entry (dpkg-buildpackage's default).
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null); then
  export SOURCE_DATE_EPOCH=$epoch
fi
echo "SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-from debian/changelog}"

rm -rf "$out"
mkdir -p "$out"
out=$(readlink -f "$out")
# The two builds overlap, the second starting a little later, from its own
# copy of the sources made at another moment; together they use one job per
# processor, so that the tests that run meanwhile keep theirs.
jobs=$(( $(nproc) / 2 > 1 ? $(nproc) / 2 : 1 ))
build_in "$out/first" "mondakuru-$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)" UTC &
first=$!
sleep 2
status=0
build_in "$out/second/elsewhere" src Pacific/Kiritimati || status=1
wait "$first" || status=1
[ "$status" -eq 0 ] || exit 1

debs=("$out"/first/*.deb)
[ -f "${debs[0]}" ] || fail "the first build made no .deb"
for deb in "${debs[@]}"; do
  name=$(basename "$deb")
  [ -f "$out/second/elsewhere/$name" ] || fail "the second build made no $name"
  cmp "$deb" "$out/second/elsewhere/$name" || fail "$name differs between the two builds"
  echo "identical: $name ($(stat -c %s "$deb") bytes, sha256 $(sha256sum "$deb" | cut -c1-16)…)"
done
[ "$(ls "$out"/second/elsewhere/*.deb | wc -l)" -eq ${#debs[@]} ] || fail "the builds made different sets of packages"
# The packages stay for the lintian and installed-package tests; the trees go.
mv "${debs[@]}" "$out/"
rm -rf "$out/first" "$out/second"
echo "PASS: two builds from one tree give identical packages, built with the hardening flags"
