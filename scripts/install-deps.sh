#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when they are missing.
set -euo pipefail
packages=(cmake g++ make pkg-config
          libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-liberation2 zlib1g-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xdotool imagemagick x11-utils python3 libx11-dev
          desktop-file-utils appstream)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
