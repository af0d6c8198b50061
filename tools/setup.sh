#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages, only those missing), then configures and
# builds the project in Release with every core.
#   bash tools/setup.sh [BUILD_DIR [CMAKE_ARGUMENTS...]]
# BUILD_DIR defaults to build/ in the checkout; further arguments go to the CMake configure step.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
shift $(($# > 0 ? 1 : 0))

packages=(build-essential cmake libocct-modeling-algorithms-dev libocct-data-exchange-dev
          libtbb-dev libgtest-dev libbenchmark-dev time)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

install_missing
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build_dir" -j"$(nproc)"
