#!/usr/bin/env bash
# A display that is there but cannot be used: an X server that asks for a
# cookie the program lacks, and a socket in the place of a display that
# closes every connection at once. Each time the program must end with status
# 1, print nothing on standard output, and on standard error say in one line
# that the display cannot be reached, followed only by lines indented by two
# spaces, among them the toolkit's own reason. Before that line stand only the
# X library's own words, which it writes itself: the server's refusal.
#
# Usage: displayrefused.sh PROGRAM
set -uo pipefail

program=$(readlink -f "${1:?usage: displayrefused.sh PROGRAM}")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xauth xdotool python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

work=$(mktemp -d)
server_pid="" closer_pid=""
trap 'for pid in $server_pid $closer_pid; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP
mkdir "$work/home"

# Waits up to 10 s for FILE to hold a line, while process PID runs.
wait_line() {
  local file=$1 pid=$2 deadline=$((SECONDS + 10))
  until [ -s "$file" ]; do
    kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || fail "$3 did not start"
    sleep 0.05
  done
}

# check WHAT DISPLAY BEFORE: runs the program on DISPLAY with no cookie (no
# XAUTHORITY, an empty home) and checks its status and standard error; every
# line before the program's own must match the extended expression BEFORE
# ("" when none may stand there).
check() {
  local what=$1 display=$2 before=$3 status=0 at
  (cd "$work" && exec timeout 30 env -u XAUTHORITY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    HOME="$work/home" DISPLAY="$display" "$program") >"$work/out" 2>"$work/err" || status=$?
  echo "$what: status $status, says:"
  cat "$work/err"
  [ "$status" -eq 1 ] || fail "$what: the program ended with status $status, not 1"
  [ ! -s "$work/out" ] || fail "$what: the program printed on standard output: $(cat "$work/out")"
  [ "$(grep -c '^mondakuru: ' "$work/err")" -eq 1 ] || fail "$what: not one line of the program's own"
  at=$(grep -n '^mondakuru: ' "$work/err" | cut -d: -f1)
  grep -q "^mondakuru: the display \"$display\" named by DISPLAY cannot be reached: " "$work/err" ||
    fail "$what: the program did not say that the display \"$display\" cannot be reached"
  if [ -z "$before" ]; then
    [ "$at" -eq 1 ] || fail "$what: something stands before the program's line"
  else
    head -n $((at - 1)) "$work/err" | grep -Evq "$before" && fail "$what: more than the X library's words before the line"
    head -n $((at - 1)) "$work/err" | grep -Eq "$before" || fail "$what: the X library did not say why"
  fi
  tail -n +$((at + 1)) "$work/err" | grep -qv '^  ' && fail "$what: unindented lines after the program's line"
  tail -n +$((at + 1)) "$work/err" | grep -qxF "  qt.qpa.xcb: could not connect to display $display" ||
    fail "$what: the toolkit's reason is not after the program's line"
  return 0
}

# An X server that lets in only the holders of its cookie; xdotool with the
# cookie shows that it answers.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server.auth" add :0 . "$cookie" 2>/dev/null || fail "xauth could not write the server's cookie"
Xvfb -displayfd 3 -auth "$work/server.auth" -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/server.err" &
server_pid=$!
wait_line "$work/display" "$server_pid" "the X server"
number=$(head -1 "$work/display")
xauth -q -f "$work/client.auth" add ":$number" . "$cookie" 2>/dev/null || fail "xauth could not write the client's cookie"
XAUTHORITY=$work/client.auth DISPLAY=:$number xdotool getmouselocation >/dev/null ||
  fail "the X server on :$number does not answer a client with its cookie"
check "an X server that asks for a cookie" ":$number" '^(Authorization required, .*)?$'

# A socket that closes every connection, at the first display number from
# 4093 that is free: no socket file, no lock file, and its abstract name not
# taken (runs of this test at the same time take the next one).
python3 -c '
import os, socket
for n in range(4093, 4193):
    if os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
        continue
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.bind("\0/tmp/.X11-unix/X%d" % n)  # where the X library looks first
    except OSError:
        s.close()
        continue
    break
else:
    raise SystemExit("no free display number")
s.listen(8)
print(n, flush=True)
while True:
    s.accept()[0].close()
' >"$work/closer" &
closer_pid=$!
wait_line "$work/closer" "$closer_pid" "the closing socket"
closed=$(head -1 "$work/closer")
check "a socket that closes at once" ":$closed" ""
echo "PASS: a refusing X server and a closing socket: status 1, the program's line, the toolkit's reason after it"
