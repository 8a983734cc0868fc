# Sourced by the build scripts: a compiler cache shared by every checkout.
# Paths under the checkout are hashed relative to it, so a second worktree
# reuses the first one's objects. The cache takes sources compiled with a
# precompiled header only when told that the header's macros and __TIME__
# may be ignored in the hash: the header's own file is hashed instead.
# That file is over 100 MB, and a hit hashed it again for every source (2.5
# processor-seconds, more than half a compile); the inode cache keeps each
# file's hash while its inode, size and times stay, so a hit costs 0.1 s.
# Sets compiler_cache_launcher to the CMake arguments that use it (none
# without ccache).
compiler_cache_launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$KORVO_ROOT" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=1
  compiler_cache_launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
