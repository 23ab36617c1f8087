# Shared by scripts/play and scripts/check: Debian packages and the build tree.
# Sourced, not run.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and playing needs.
play_packages=(build-essential cmake qt6-base-dev xdg-utils fonts-sil-andika)
# What the whole test suite needs on top of that, the Debian package's build
# and checks included.
check_packages=(xvfb xauth xdotool x11-utils imagemagick clang-format libgtest-dev libbenchmark-dev
  librapidcheck-dev tidy desktop-file-utils appstream dpkg-dev file debhelper lintian blhc
  at-spi2-core python3-pyatspi dbus orca openbox)

# Installs the named Debian packages that are not installed yet: directly as
# root, through sudo otherwise. Without either it names the packages and how
# to install them, and fails.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "$0 needs the Debian packages ${missing[*]}, and installing them needs root:" \
        "run su -c 'apt-get install ${missing[*]}' and then $0 again." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # sudo resets the environment, so the setting goes through env.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds the tree in DIR with extra cmake arguments; a tree
# configured before only rebuilds what changed.
build_tree() {
  local dir=$1
  shift
  cmake -S "$top" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
