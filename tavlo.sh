#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds, and then starts the game
# ("./tavlo.sh run") or runs every test ("./tavlo.sh test").
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev
          libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-liberation2 libespeak-ng-dev espeak-ng-data
          libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev
          python3 libfluidsynth-dev fluid-soundfont-gm sox chromium
          ffmpeg libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev xvfb
          openbox xdotool
          libasio-dev libsqlite3-dev sqlite3 libpq-dev postgresql)
BUILD=${TAVLO_BUILD_DIR:-build}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --parallel "$(nproc)"
}

case "${1:-run}" in
  run)
    install_missing
    build
    shift || true
    exec "$BUILD/tavlo-casino" "$@"
    ;;
  test)
    install_missing
    build
    ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)"
    if [ -x fuzz/run.sh ]; then fuzz/run.sh; fi
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
