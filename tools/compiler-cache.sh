# Sourced by the build scripts: a compiler cache shared by every checkout.
# Paths under the checkout are hashed relative to it, so a second worktree
# reuses the first one's objects. The cache takes sources compiled with a
# precompiled header only when told that the header's macros and __TIME__
# may be ignored in the hash; it then hashes the checksum that
# tools/compile-cached.sh writes beside the header, not the header's own
# bytes (over 100 MB, and different in every folder that makes it).
# Sets compiler_cache_launcher to the CMake arguments that use it (none
# without ccache).
compiler_cache_launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$KORVO_ROOT" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=1
  launcher=$KORVO_ROOT/tools/compile-cached.sh
  compiler_cache_launcher=(-DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher")
fi
