#!/usr/bin/env bash
# Shared by ./play and ./test: install what is missing, configure and build.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libharfbuzz-dev libfreetype-dev
  libsqlite3-dev libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev libxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libnats-dev nats-server
  fonts-noto-core fonts-noto-cjk
)
# Only ./test needs these: a real X server for the window's end-to-end test.
TEST_PACKAGES=(xvfb)

# Lists the packages among PACKAGES and the arguments that are not installed.
missing_packages() {
  local p
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# Installs PACKAGES and any packages given as arguments.
install_packages() {
  local missing
  missing=$(missing_packages "$@" | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
  echo "Installing: $missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

# Configures and builds the preset named by TARNWICK_PRESET (default: "default") and sets
# BUILD_DIR to that preset's own build folder.
build_project() {
  local root preset configured
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  preset=${TARNWICK_PRESET:-default}
  cd "$root"
  configured=$(cmake --preset "$preset")
  BUILD_DIR=$(sed -n 's/^-- Build files have been written to: //p' <<<"$configured" | tail -n 1)
  if [ -z "$BUILD_DIR" ] || [ ! -d "$BUILD_DIR" ]; then
    echo "Cannot tell the build folder of preset '$preset':" >&2
    echo "$configured" >&2
    exit 1
  fi
  cmake --build --preset "$preset" -j "$(nproc)"
}
