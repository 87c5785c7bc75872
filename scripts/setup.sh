#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the client need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-16 libclang-rt-16-dev lld clang-format
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  libasio-dev libcurl4-openssl-dev libssl-dev libsqlite3-dev libcpp-httplib-dev
  libpugixml-dev nlohmann-json3-dev liblzma-dev libzip-dev libstb-dev
  libcairo2-dev libpixman-1-dev libpango1.0-dev fonts-wqy-microhei fonts-dejavu-core
  libsdl2-dev libsdl2-mixer-dev libavformat-dev libavcodec-dev libswscale-dev
  python3 xdg-utils zip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
