#!/usr/bin/env bash
# Configures and builds korvo for one architecture into a folder of its own.
#   tools/build.sh i686|x86_64 [folder [build tool arguments...]]
#       (default folder: build/<architecture>; e.g. "-n -d explain" asks ninja
#       what it would do and why, without doing it)
# KORVO_BUILD_TESTS=OFF builds only what ships (dist/); the tests, benchmarks
# and showcases stay declared and target korvo_tests builds them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:?"which architecture: i686 (the shipped one) or x86_64"}
case $arch in
  i686|x86_64) ;;
  *) echo "no architecture '$arch': i686 or x86_64" >&2; exit 2 ;;
esac
build=${2:-$root/build/$arch}
shift $(( $# < 2 ? $# : 2 ))
KORVO_ROOT=$root
# shellcheck source=tools/compiler-cache.sh
. "$root/tools/compiler-cache.sh"
# Configured every time: a module folder that appeared since is picked up.
cmake -S "$root" -B "$build" -G Ninja "${compiler_cache_launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
  -DCMAKE_BUILD_TYPE="${KORVO_BUILD_TYPE:-RelWithDebInfo}" \
  -DKORVO_TESTS="${KORVO_BUILD_TESTS:-ON}" >/dev/null
cmake --build "$build" -j"${KORVO_BUILD_JOBS:-$(nproc)}" -- "$@"
