#!/usr/bin/env bash
# A build with nothing changed does nothing: configuring again writes no file
# that a build step depends on, and ninja then has no work.
#   rebuild_check.sh i686|x86_64 BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
arch=$1
build=$2
# Without its stamp the build folder is configured again, as after a change.
rm -f "$build/configured-with"
explained=$("$root/tools/build.sh" "$arch" "$build" -n -d explain 2>&1)
if ! grep -q "^ninja: no work to do" <<<"$explained"; then
  echo "FAIL: with nothing changed, a second build would still do work:" >&2
  grep "ninja explain" <<<"$explained" | head -40 >&2
  exit 1
fi
echo "a second build has no work"
