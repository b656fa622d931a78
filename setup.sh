#!/usr/bin/env bash
# Installs every Debian package the client, its tools and its tests need.
# Idempotent: asks apt only for what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache lld pkg-config git
  libogre-1.12-dev
  libcegui-mk2-dev
  libpoco-dev
  libfreeimage-dev
  libfreetype-dev
  libexpat1-dev libtinyxml-dev
  libpcre3-dev
  libsnappy-dev
  liblzma-dev
  libnvtt-dev
  libxvidcore-dev
  liblua5.1-0-dev libtolua++5.1-dev
  libsimpleini-dev
  fonts-wqy-zenhei fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri xdotool
  libgl-dev
  clang libclang-rt-14-dev
  libssl-dev
  libsdl2-dev libopenal-dev
  libgcc-12-dev
  libxfixes-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
