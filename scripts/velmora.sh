#!/usr/bin/env bash
# Sets a fresh Debian 12 machine up for Velmora, builds it, and then starts the program (run) or
# runs every test (test). Usage: scripts/velmora.sh run|test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$here/build}"
mode="${1:-run}"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-webengine-dev libqt6opengl6-dev libgl-dev
  libsodium-dev libtomlplusplus-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth trayer openbox fonts-noto-cjk imagemagick libgl1-mesa-dri
  mingw-w64-i686-dev binutils-mingw-w64-i686
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR="$werror" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# The system's code again under ThreadSanitizer (the search worker) and Address/UB sanitizers,
# without the Qt layer: the unit and data tests run against the in-memory platform.
sanitized_tests() {
  local kind="$1" dir="$build-$2"
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR="$werror" \
    -DVELMORA_WITH_QT=OFF -DVELMORA_BUILD_BENCH=OFF -DVELMORA_SANITIZE="$kind" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
  (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
}

case "$mode" in
  run)
    exec "$build/src/main/velmora"
    ;;
  test)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      (cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
    else
      (cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
    fi
    sanitized_tests thread tsan
    sanitized_tests address,undefined asan
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
