#!/usr/bin/env bash
# Runs need_packages of scripts/common.sh with stand-ins for id, sudo and
# apt-get, its steps (also on a terminal, through script) and test runs on
# commands and a small CTest project of their own, and scripts/play without
# a display; checks what each says, keeps in its logs and does.
#
# Usage: scripts_test.sh SOURCE_DIR
set -uo pipefail
top=$(readlink -f "${1:?usage: scripts_test.sh SOURCE_DIR}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A package that is installed and one that cannot be.
present=bash
absent=mondakuru-no-such-package
# What the scripts run to install it, and what a user without root and sudo is told to run.
as_root="su -c 'apt-get update -q && apt-get install -y -q --no-install-recommends $absent'"

# Makes folder BIN the whole PATH of the run: the real tools common.sh uses,
# an id that reports user id UID, an apt-get that notes its arguments and the
# DEBIAN_FRONTEND it sees, prints some lines of its own and, for install,
# ends with status APT_STATUS; with SUDO=yes a sudo that, like the real one,
# clears the environment, with SUDO=refuses one that turns the user away.
make_bin() {
  local bin=$1 uid=$2 sudo=$3 tool
  rm -rf "$bin" && mkdir -p "$bin"
  for tool in dpkg-query grep sed tail mkdir cp dirname basename env; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
  done
  printf '#!/bin/sh\necho %s\n' "$uid" >"$bin/id"
  cat >"$bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$* (DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-unset})" >>"$work/calls"
echo "Reading package lists... (apt noise)"
[ "\$1" = install ] || exit 0
echo "0 upgraded, 3 newly installed, 0 to remove and 0 not upgraded."
echo "E: apt's last word"
exit \${APT_STATUS:-0}
EOF
  case $sudo in
    yes) printf '#!/bin/sh\necho "sudo $*" >>"%s"\n[ "$1" = -v ] && exit 0\nexec %s -i PATH="%s" APT_STATUS="$APT_STATUS" "$@"\n' \
      "$work/calls" "$(command -v env)" "$bin" >"$bin/sudo" ;;
    refuses) printf '#!/bin/sh\necho "sudo $*" >>"%s"\nexit 1\n' "$work/calls" >"$bin/sudo" ;;
  esac
  chmod +x "$bin"/*
}

# Runs need_packages for $present and $absent with the given user id, sudo
# and status of apt-get install, its logs in $work/logs; leaves status,
# output, errors and the noted calls in $work.
run_need() {
  make_bin "$work/bin" "$1" "$2"
  : >"$work/calls"
  rm -rf "$work/logs"
  (cd "$work" && APT_STATUS=$3 PATH="$work/bin" /bin/bash -c \
    'source "$1/scripts/common.sh"; logs=$PWD/logs; need_packages "$2" "$3"' scripts/play "$top" "$present" "$absent") \
    >"$work/out" 2>"$work/err"
  echo $? >"$work/status"
}

apt_calls="apt-get update -q (DEBIAN_FRONTEND=noninteractive)
apt-get install -y -q --no-install-recommends $absent (DEBIAN_FRONTEND=noninteractive)"
sudo_calls="sudo -v
sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
apt-get update -q (DEBIAN_FRONTEND=noninteractive)
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $absent
apt-get install -y -q --no-install-recommends $absent (DEBIAN_FRONTEND=noninteractive)"
# Table: user id, sudo, status of apt-get install, expected calls (one a
# line), expected outcome: installed, told (the command to run as root) or
# failed (apt-get's failure shown).
cases=(
  "0|no|0|$apt_calls|installed"
  "1000|yes|0|$sudo_calls|installed"
  "1000|no|0||told"
  "1000|refuses|0|sudo -v|told"
  "0|no|100|$apt_calls|failed"
)
for case in "${cases[@]}"; do
  IFS='|' read -r uid sudo apt_status calls outcome <<<"${case//$'\n'/;}"
  expected=${calls//;/$'\n'}
  label="user $uid, sudo $sudo, apt-get install ending with $apt_status"
  run_need "$uid" "$sudo" "$apt_status"
  out=$(cat "$work/out") err=$(cat "$work/err") status=$(cat "$work/status")
  [ "$(cat "$work/calls")" = "$expected" ] || fail "$label: calls were [$(cat "$work/calls")], not [$expected]"
  [ "$outcome" != failed ] && grep -q 'apt noise' <<<"$out$err" && fail "$label: apt-get's own lines reached the terminal: $out$err"
  case $outcome in
    installed)
      [ "$status" -eq 0 ] || fail "$label: need_packages failed: $err"
      # The phase, what is installed, apt-get's account; nothing else.
      [ "$out" = "==== Debian packages ====
Installing $absent and what they need
  0 upgraded, 3 newly installed, 0 to remove and 0 not upgraded." ] || fail "$label: the output was [$out]"
      [ -z "$err" ] || fail "$label: need_packages complained: $err"
      grep -q 'apt noise' "$work/logs/apt-install.log" || fail "$label: apt-get's output is not in the log" ;;
    told)
      # One sentence that names the missing package and the command, and a failure.
      echo "$label says: $err"
      [ "$status" -ne 0 ] || fail "$label: need_packages succeeded without installing"
      [ "$(grep -c . <<<"$err")" -eq 1 ] || fail "$label: the message is not one line"
      grep -qF "run $as_root and then scripts/play again" <<<"$err" ||
        fail "$label: the message does not give the command $as_root"
      grep -qw "$present" <<<"$err" && fail "$label: the message names the installed $present" ;;
    failed)
      [ "$status" -ne 0 ] || fail "$label: need_packages succeeded"
      grep -q "apt-get install failed" <<<"$err" && grep -q "E: apt's last word" <<<"$err" &&
        grep -q "the whole output is in logs/apt-install.log" <<<"$err" ||
        fail "$label: the failure does not show apt-get's last lines and the log: $err" ;;
  esac
done

# A step prints nothing when its command succeeds (off a terminal), and its
# last 40 lines and the log's path when it fails.
(cd "$work" && bash -c 'source "$1/scripts/common.sh"; logs=$PWD/steplogs
  step "counting" count seq 1 100 && step "counting again" count2 sh -c "seq 1 100; exit 3"' \
  scripts/check "$top") >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 3 ] || fail "a failing step returned $status, not its command's 3"
[ -z "$(cat "$work/out")" ] || fail "steps printed: $(cat "$work/out")"
[ "$(seq 1 100)" = "$(cat "$work/steplogs/count.log")" ] || fail "a step's log does not hold its output"
err=$(cat "$work/err")
[ "$(sed -n '2,41p' <<<"$err" | tr -d ' ')" = "$(seq 61 100)" ] || fail "a failing step did not show its last 40 lines: $err"
grep -q '^scripts/check: counting again failed (status 3)' <<<"$err" &&
  grep -q 'the whole output is in steplogs/count2.log$' <<<"$err" ||
  fail "a failing step did not say what failed and where its output is: $err"

# On a terminal a step shows its progress line while it runs (the command
# waits until the line has reached the terminal; the header script writes
# holds the command itself, so it waits for the line's ": a-line") and
# clears it at its end.
if command -v script >/dev/null 2>&1; then
  screen=$work/screen
  : >"$screen"
  (cd "$work" && TERM=dumb script -qfec "bash -c 'source \"$top/scripts/common.sh\"; logs=\$PWD/ttylogs
    step counting tty sh -c \"echo a-line; until grep -q \\\": a-line\\\" $screen; do sleep 0.1; done\"; echo after'" \
    "$screen" >/dev/null 2>&1 </dev/null)
  status=$?
  # What stays on the step's line: the text after its last carriage return.
  shown_last=$(grep -a 'counting' "$screen" | tr -d '\n')
  shown_last=${shown_last%$'\r'}
  shown_last=${shown_last##*$'\r'}
  [ "$status" -eq 0 ] || fail "a step on a terminal ended with $status"
  grep -q '  counting, [0-9]* s: a-line' "$screen" || fail "a step on a terminal showed no progress line: $(cat -A "$screen")"
  [ "$shown_last" = $'\033[Kafter' ] || fail "a step on a terminal left its progress line: $(cat -A "$screen")"
fi

# run_tests on a CTest project of two passing tests, then with a failing one
# of a long output added: the summary lines, and the failing test's output.
project=$work/project
mkdir -p "$project"
cat >"$project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(demo NONE)
enable_testing()
add_test(NAME passing COMMAND sh -c "test \"\$DEMO_SETTING\" = 1 && echo passing-output")
add_test(NAME skipped COMMAND sh -c "echo skipped-output; exit 77")
set_tests_properties(skipped PROPERTIES SKIP_RETURN_CODE 77)
if(WITH_FAILING)
  add_test(NAME failing COMMAND sh -c "echo first-line; seq 1 200; echo the-fault; exit 1")
endif()
EOF
tests_of() {
  cmake -S "$project" -B "$project/build" -DWITH_FAILING="$1" >/dev/null || fail "cmake cannot configure $project"
  (cd "$work" && bash -c 'source "$1/scripts/common.sh"; logs=$PWD/testlogs; run_tests "$2" demo DEMO_SETTING=1' \
    scripts/check "$top" "$project/build") >"$work/out" 2>&1
  echo $? >"$work/status"
}
tests_of OFF
out=$(cat "$work/out")
[ "$(cat "$work/status")" -eq 0 ] || fail "run_tests failed on passing tests: $out"
[ "$(sed 's/= .*/=/' <<<"$out")" = "100% tests passed, 0 tests failed out of 2
Total Test time (real) =
The following tests did not run:
	  2 - skipped (Skipped)" ] || fail "run_tests on passing tests printed [$out]"
grep -Eq 'Test +#1: passing .* Passed' "$work/testlogs/demo-tests.log" || fail "the tests' log lacks their results"
tests_of ON
out=$(cat "$work/out")
[ "$(cat "$work/status")" -ne 0 ] || fail "run_tests succeeded with a failing test"
grep -Eq '^[0-9]+/3 Test +#3: failing .*\*\*\*Failed' <<<"$out" || fail "the failing test's result line is missing: $out"
grep -Eq '^  \[[0-9]+ more lines of this test are in the log\]$' <<<"$out" && grep -qx 'the-fault' <<<"$out" &&
  grep -qx '100' <<<"$out" || fail "the failing test's last 150 lines are not shown: $out"
grep -Eqx '1|first-line|passing-output|skipped-output' <<<"$out" && fail "run_tests printed more than the failing test's tail: $out"
grep -q '^67% tests passed, 1 tests failed out of 3$' <<<"$out" && grep -qP '^\t +3 - failing \(Failed\)$' <<<"$out" &&
  grep -q 'the whole output of the tests is in testlogs/demo-tests.log$' <<<"$out" ||
  fail "run_tests did not summarise the failure: $out"

# scripts/play without a display: one sentence before anything is installed or built.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY bash "$top/scripts/play" >"$work/out" 2>"$work/err" || status=$?
echo "scripts/play without a display says: $(cat "$work/err")"
[ "$status" -ne 0 ] || fail "scripts/play without a display exited with 0"
[ ! -s "$work/out" ] || fail "scripts/play without a display printed: $(cat "$work/out")"
[ "$(grep -c . "$work/err")" -eq 1 ] && grep -q 'no display' "$work/err" ||
  fail "scripts/play without a display did not say so in one line"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: need_packages as root, through sudo, without either and failing; steps, also on a terminal; test runs; scripts/play without a display"
