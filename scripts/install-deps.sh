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
  libquazip5-dev zlib1g-dev liblz4-dev
  libmupdf-dev libjpeg-dev libopenjp2-7-dev libjbig2dec0-dev libfreetype-dev
  libharfbuzz-dev libgumbo-dev libmujs-dev
  libqscintilla2-qt5-dev
  # networking, json, crypto, codes
  libboost-dev libboost-system-dev nlohmann-json3-dev
  libsqlcipher-dev sqlcipher libqrencode-dev
  # scripting
  python3-dev python3-openpyxl
  # tests and benchmarks
  libgtest-dev libbenchmark-dev xvfb xauth fonts-noto-cjk poppler-utils zbar-tools
  # certificates made at test time (HTTPS test server)
  openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
