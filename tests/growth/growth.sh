#!/usr/bin/env bash
# growth.sh SOURCE CXX INCLUDES...: what a newcomer meets who grows one count.
# Each case copies the rules and the window's tables, makes one change, and
# compiles them: the build must stop and name every table and place that
# the change needs.
set -uo pipefail
src=$1 cxx=$2
shift 2
includes=()
# The compiler's own system folder stays last in its search order.
for dir in "$@"; do [ "$dir" = /usr/include ] || includes+=(-isystem "$dir"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# compile CASE: the rules and the window's tables, as changed; prints the errors.
compile() {
  local tree=$work/$1 out=$work/$1.log
  for file in game/game.cpp game/players.cpp spill/panels/gamemenu.cpp; do
    "$cxx" -std=c++20 -fPIC -fsyntax-only -I"$tree/game" -I"$tree/spill" "${includes[@]}" \
      "$tree/$file" >>"$out" 2>&1
  done
  grep -o 'static assertion failed: .*' "$out" | sort -u
}

# expect CASE SED-SCRIPT FILE MESSAGE...: after the change every message is
# among the compiler's errors.
expect() {
  local name=$1 script=$2 file=$3
  shift 3
  mkdir -p "$work/$name"
  cp -r "$src/game" "$src/spill" "$work/$name/"
  sed -i "$script" "$work/$name/$file"
  cmp -s "$src/$file" "$work/$name/$file" && { echo "$name: the change did not apply"; failed=1; return; }
  local said
  said=$(compile "$name")
  for message in "$@"; do
    if ! grep -qF "$message" <<<"$said"; then
      echo "$name: the compiler did not say: $message"
      failed=1
    fi
  done
  echo "$name: the build stops with:"
  sed 's/^/  /' <<<"$said"
}

expect fifth-player 's/constexpr int MaxPlayers = 4;/constexpr int MaxPlayers = 5;/' game/types.h \
  "InitialNames (game/texts.h)" "InitialColors (game/types.h)" "MarkCapacity (game/types.h)" \
  "PawnOffsets (spill/tables/layout.h)" "MarkTopOffset (spill/tables/layout.h)" "PanelRowTop and ColorBoxRect" \
  "PlayerItemNames (spill/panels/gamemenu.cpp)" "PlayerCountItems (spill/tables/windowtexts.h)"
expect new-mistake-rule 's/mrBackToPrevious };/mrBackToPrevious, mrBackFour };/; s/MistakeRuleCount = mrBackToPrevious + 1/MistakeRuleCount = mrBackFour + 1/' \
  game/types.h "Penalties (game/game.cpp)" "MistakeItemNames (spill/panels/gamemenu.cpp)" "MistakeItems (spill/tables/windowtexts.h)"
expect new-arrival-rule 's/arExactRoll };/arExactRoll, arNeverPass };/; s/ArrivalRuleCount = arExactRoll + 1/ArrivalRuleCount = arNeverPass + 1/' \
  game/types.h "ArrivalItemNames (spill/panels/gamemenu.cpp)" "ArrivalItems (spill/tables/windowtexts.h)"
exit $failed
