#!/usr/bin/env bash
# Configures and builds the terminal.  Usage: scripts/build.sh [--sanitize] [cmake args...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

build_dir="build"
extra=()
for a in "$@"; do
  case "$a" in
    --sanitize) build_dir="build-asan"; extra+=("-DVX_SANITIZE=ON") ;;
    *) extra+=("$a") ;;
  esac
done

"$here/scripts/install-deps.sh"

# The compiler cache lives outside the clone so fresh clones reuse it.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/vx-ccache}"
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"

cmake -S . -B "$build_dir" -G Ninja ${extra[@]+"${extra[@]}"} >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
echo "build: application folder is $here/$build_dir/app"
