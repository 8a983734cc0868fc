#!/usr/bin/env bash
# The compiler launcher of every build: the compiler cache, and beside a
# precompiled header a checksum of what it was made from.
#   tools/compile-cached.sh <compiler> <arguments...>
# The compiler writes a precompiled header's bytes differently from run to
# run and from folder to folder, and the cache keys every source compiled
# with the header on it. So the cache is told to hash "<header>.gch.sum"
# instead: the header preprocessed with its macros, which is the same
# wherever and whenever it is made from the same files and flags.
set -euo pipefail
ccache "$@"
header=false output= preprocess=()
while (($#)); do
  case $1 in
    -o) output=$2; shift 2 ;;
    -MT | -MF) shift 2 ;;
    -MD | -c) shift ;;
    c++-header) header=true; preprocess+=("$1"); shift ;;
    *) preprocess+=("$1"); shift ;;
  esac
done
if $header && [[ $output == *.gch ]]; then
  "${preprocess[@]}" -E -P -dD | sha256sum >"$output.sum.new"
  mv "$output.sum.new" "$output.sum"
fi
