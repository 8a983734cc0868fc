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
configure=("${compiler_cache_launcher[@]}"
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake"
  -DCMAKE_BUILD_TYPE="${KORVO_BUILD_TYPE:-RelWithDebInfo}"
  -DKORVO_TESTS="${KORVO_BUILD_TESTS:-ON}")
# Ninja re-runs CMake when a file it read changed; configuring ourselves is
# needed for new options, and for a module folder that appeared since (its
# CMakeLists.txt is newer than the stamp). A configure costs seconds even
# when nothing changed, so it runs only then.
stamp=$build/configured-with
needs_configure() {
  [ -f "$build/build.ninja" ] && [ -f "$stamp" ] || return 0
  [ "$(cat "$stamp")" = "${configure[*]}" ] || return 0
  [ -n "$(find "$root" \( -path "$root/build" -o -path "$root/.git" \) -prune -o \
      \( -name CMakeLists.txt -o -name '*.cmake' \) -newer "$stamp" -print -quit)" ]
}
if needs_configure; then
  rm -f "$stamp"
  cmake -S "$root" -B "$build" -G Ninja "${configure[@]}" >/dev/null
  printf '%s\n' "${configure[*]}" >"$stamp"
fi
cmake --build "$build" -j"${KORVO_BUILD_JOBS:-$(nproc)}" -- "$@"
