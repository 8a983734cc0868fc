#!/usr/bin/env bash
# Configures and builds korvo for one architecture into a folder of its own.
#   tools/build.sh i686|x86_64 [folder [build tool arguments...]]
#       (default folder: build/<architecture>; e.g. "-n -d explain" asks ninja
#       what it would do and why, without doing it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:?"which architecture: i686 (the shipped one) or x86_64"}
case $arch in
  i686|x86_64) ;;
  *) echo "no architecture '$arch': i686 or x86_64" >&2; exit 2 ;;
esac
build=${2:-$root/build/$arch}
shift $(( $# < 2 ? $# : 2 ))
# A compiler cache shared by every checkout: paths under the checkout are
# hashed relative to it, so a second worktree reuses the first one's objects.
# The cache takes sources compiled with a precompiled header only when told
# that the header's macros and __TIME__ may be ignored in the hash: the
# header's own file is hashed instead.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Configured every time: a module folder that appeared since is picked up.
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
  -DCMAKE_BUILD_TYPE="${KORVO_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"${KORVO_BUILD_JOBS:-$(nproc)}" -- "$@"
