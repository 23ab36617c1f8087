# Shared by scripts/play and scripts/check: Debian packages, the build tree
# and how a step's output is kept. Sourced, not run.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
me=scripts/${0##*/}
# The whole output of apt-get, CMake, the compiler and CTest goes here, one
# file a step; the terminal gets the phases, a progress line and the results.
logs=$top/build/logs

# What building and playing needs.
play_packages=(build-essential cmake qt6-base-dev libxcb1-dev xdg-utils fonts-sil-andika)
# What the whole test suite needs on top of that, the Debian package's build
# and checks included.
check_packages=(xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openbox librsvg2-bin clang-format libgtest-dev
  libbenchmark-dev librapidcheck-dev tidy desktop-file-utils appstream dpkg-dev file debhelper
  lintian blhc at-spi2-core python3-pyatspi dbus orca
  hunspell hunspell-de-de hunspell-fr hunspell-pt-pt hunspell-en-gb)
# npm brings the spelling test's Luxembourgish dictionary (see scripts/check):
# Debian's, where the machine has no npm of its own.
command -v npm >/dev/null 2>&1 || check_packages+=(npm)
# How they are installed; the same commands are named to a user who cannot.
apt_update=(apt-get update -q)
apt_install=(apt-get install -y -q --no-install-recommends)

# Prints one of the phases a script goes through.
phase() {
  printf '==== %s ====\n' "$1"
}

# A path as the user should type it: relative when below the working folder.
shown() {
  case $1 in
    "$PWD"/*) echo "${1#"$PWD"/}" ;;
    *) echo "$1" ;;
  esac
}

# Runs a command with its output and errors in the file $logs/NAME.log (made
# anew) and its input from /dev/null, and returns its status. On a terminal a
# line shows LABEL, the seconds so far and the log's last line while it runs,
# and is cleared after; otherwise nothing is printed.
run_logged() {
  local label=$1 log=$logs/$2.log status=0 shower=
  shift 2
  mkdir -p "$logs" && : >"$log" || return 1
  if [ -t 1 ]; then
    show_progress "$label" "$log" $$ &
    shower=$!
  fi
  "$@" >>"$log" 2>&1 </dev/null || status=$?
  if [ -n "$shower" ]; then
    kill "$shower" 2>/dev/null
    wait "$shower" 2>/dev/null
    printf '\r\033[K'
  fi
  return "$status"
}

# The progress line of run_logged, renewed every second while the script
# (process PARENT) lives.
show_progress() {
  local label=$1 log=$2 parent=$3 start=$SECONDS width last
  width=$(tput cols 2>/dev/null) || width=80
  while kill -0 "$parent" 2>/dev/null; do
    # CTest's lines that announce a start say less than its results.
    last=$(tail -n 20 "$log" 2>/dev/null | grep -Ev '^ *(Start +[0-9]+:.*)?$' | tail -n 1 | tr -d '\r\033')
    printf '\r\033[K%s' "$(printf '  %s, %d s: %s' "$label" $((SECONDS - start)) "$last" | cut -c "1-$((width - 1))")"
    sleep 1
  done
}

# run_logged, and when the command fails, its log's last lines and path.
step() {
  local label=$1 log=$logs/$2.log status=0
  run_logged "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    {
      echo "$me: $label failed (status $status); the last lines of its output:"
      tail -n 40 "$log" | sed 's/^/  /'
      echo "$me: the whole output is in $(shown "$log")"
    } >&2
  fi
  return "$status"
}

# Installs the named Debian packages that are not installed yet: directly as
# root, through sudo otherwise. Without either, or when sudo refuses, it
# names the packages and the command that installs them, and fails.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=() as_root="su -c '${apt_update[*]} && ${apt_install[*]} ${missing[*]}'"
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "$me needs the Debian packages ${missing[*]}, and installing them needs root:" \
        "run $as_root and then $me again." >&2
      return 1
    fi
    # Asks for the password here, where the user sees the question.
    if ! sudo -v; then
      echo "$me needs the Debian packages ${missing[*]}, and sudo does not install them:" \
        "run $as_root and then $me again." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  phase "Debian packages"
  echo "Installing ${missing[*]} and what they need"
  # sudo resets the environment, so the setting goes through env.
  step "apt-get update" apt-update "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_update[@]}" &&
    step "apt-get install" apt-install \
      "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_install[@]}" "${missing[@]}" ||
    return 1
  # apt-get's own account: how many packages, how many bytes fetched and kept.
  grep -E 'newly installed|^Need to get|^After this operation' "$logs/apt-install.log" | sed 's/^/  /'
}

# Configures and builds the tree in DIR with extra cmake arguments, the
# output in $logs/NAME-configure.log and NAME-build.log; a tree configured
# before only rebuilds what changed.
build_tree() {
  local dir=$1 name=$2
  shift 2
  step "configuring $(shown "$dir")/" "$name-configure" cmake -S "$top" -B "$dir" "$@" &&
    step "building $(shown "$dir")/" "$name-build" cmake --build "$dir" -j "$(nproc)"
}

# Runs CTest in the build tree DIR, with extra environment settings
# VAR=VALUE, its output in $logs/NAME-tests.log. Prints CTest's summary (the
# share passed, the total time, the tests that did not run or failed) and
# the output of each failing test; without a summary, the log's last lines.
run_tests() {
  local dir=$1 name=$2 status=0 log=$logs/$2-tests.log
  shift 2
  run_logged "testing $(shown "$dir")/" "$name-tests" \
    env "$@" ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" || status=$?
  if grep -Eq '^[0-9]+% tests passed' "$log"; then
    ctest_report <"$log"
  else
    echo "$me: CTest ended without a summary; the last lines of its output:"
    tail -n 40 "$log" | sed 's/^/  /'
  fi
  [ "$status" -eq 0 ] || echo "$me: the whole output of the tests is in $(shown "$log")"
  return "$status"
}

# Reads the output of ctest --output-on-failure and prints each failing
# test's result line and output (of a longer output its last 150 lines),
# then the summary lines.
ctest_report() {
  awk -v max=150 '
    function flush(  i) {
      if (failing) {
        print lines[1]
        if (n - 1 > max) print "  [" n - 1 - max " more lines of this test are in the log]"
        for (i = (n - 1 > max ? n - max + 1 : 2); i <= n; i++) print lines[i]
      }
      failing = 0; n = 0
    }
    summary {
      if (/^Total Test time|^The following tests (did not run|FAILED):/) { print; listing = /^The/; next }
      if (listing && /^\t/) { print; next }
      listing = 0; next
    }
    /^[0-9]+% tests passed/ { flush(); summary = 1; print; next }
    /^ *Start +[0-9]+: / { flush(); next }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { flush(); failing = /\*\*\*/ && !/\*\*\*Skipped/ }
    failing { lines[++n] = $0 }
    END { flush() }'
}
