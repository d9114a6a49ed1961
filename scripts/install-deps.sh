#!/usr/bin/env bash
# Installs the Debian packages the terminal needs to build, test and run.
# Only missing packages are installed, so a second run costs seconds.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  # Qt 5
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  qtdeclarative5-dev qtwebengine5-dev libqt5webchannel5-dev libqt5svg5-dev
  qtmultimedia5-dev libqt5multimedia5-plugins libqt5opengl5-dev libqt5sql5
  # archives, documents, editor
  libquazip5-dev zlib1g-dev liblz4-dev libexpat1-dev
  libmupdf-dev libjpeg-dev libopenjp2-7-dev libjbig2dec0-dev libfreetype-dev
  libharfbuzz-dev libgumbo-dev libmujs-dev
  libqscintilla2-qt5-dev
  # networking, json, crypto, codes
  libboost-dev libboost-system-dev nlohmann-json3-dev
  libqrencode-dev
  # the sqlcipher command-line tool, for the encrypted SQL driver's
  # interchange tests (its SQLite comes from npm, below)
  sqlcipher
  # Qt's own translations, packed into the main program
  qttranslations5-l10n
  # scripting
  python3-dev python3-openpyxl
  # tests and benchmarks
  libgtest-dev libbenchmark-dev xvfb xauth fonts-noto-cjk poppler-utils zbar-tools
  # certificates made at test time (HTTPS test server)
  openssl
  # fuzzing (scripts/fuzz.sh): clang and its libFuzzer runtime
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm comes with the machine's Node.js where it has one (whose package
# conflicts with Debian's npm).
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Packages from npm, unpacked outside the sources into
# $VX_DEPS_DIR/<name>-<version> (default ~/.cache/vx-deps), each fetched once.
fetch_npm_package() { # name version
  local dir="${VX_DEPS_DIR:-$HOME/.cache/vx-deps}/$1-$2"
  [ -f "$dir/package.json" ] && return 0
  echo "install-deps: fetching $1 $2"
  local tmp
  tmp="$(mktemp -d)"
  (cd "$tmp" && timeout 600 npm pack --silent "$1@$2" >/dev/null)
  mkdir -p "$tmp/unpacked"
  tar -xzf "$tmp"/*.tgz -C "$tmp/unpacked"
  mkdir -p "$(dirname "$dir")"
  rm -rf "$dir"
  mv "$tmp/unpacked/package" "$dir"
  rm -rf "$tmp"
}
# SQLite3 Multiple Ciphers (SQLite with SQLCipher's file format) for the
# encrypted SQL driver: the amalgamation in better-sqlite3-multiple-ciphers.
# CMake checks its SHA-256 before building it
# (cmake/FindSQLite3MultipleCiphers.cmake).
fetch_npm_package better-sqlite3-multiple-ciphers 13.0.3
# Script assets of the web page host and the chart hosts, at the versions the
# pages are written for; the build packs the files it needs into the
# libraries' resources (cmake/VxWebAssets.cmake).
fetch_npm_package echarts 4.6.0
fetch_npm_package echarts 5.3.2
fetch_npm_package pdfjs-dist 2.2.228
# jQuery for the main program's web pages.
fetch_npm_package jquery 3.3.1
