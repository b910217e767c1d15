#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run. Idempotent: it calls
# apt-get only when a package is missing, and prints nothing otherwise.
#   install-deps.sh           the native build and its tests
#   install-deps.sh web       the WebAssembly build (scripts/web.sh)
#   install-deps.sh browser   the browser test of the web build
#   install-deps.sh package   the Debian package's checks (scripts/package-deb.sh)
#   install-deps.sh cross     the arm64 cross build and its runs under qemu (scripts/cross-arm64.sh)
set -euo pipefail

case "${1:-native}" in
  native)
    packages=(
      build-essential cmake ninja-build pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
      nlohmann-json3-dev libcli11-dev
      libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
      fonts-wqy-microhei fontconfig libfontconfig-dev
      xvfb xauth python3 python3-matplotlib
      clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev googletest
    )
    ;;
  web) packages=(emscripten cmake ninja-build dpkg-dev fonts-wqy-microhei ccache) ;;
  browser) packages=(chromium) ;;
  package) packages=(dpkg-dev lintian desktop-file-utils) ;;
  cross) packages=(clang lld qemu-user dpkg-dev) ;;
  *)
    echo "install-deps: unknown group '$1' (native, web, browser, package or cross)" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "install-deps: missing packages (${missing[*]}) and not root; install them as root" >&2
    exit 1
  fi
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
