#!/usr/bin/env bash
# The build places korvo.ini in dist/ only where it is missing: a user's
# edit outlives the next build, and a removed file comes back as shipped.
#   settings_kept_check.sh BUILD SHIPPED_KORVO_INI
set -euo pipefail
build=$1
shipped=$2
settings=$build/dist/korvo.ini
saved=$(mktemp)
cp "$settings" "$saved"
trap 'cp "$saved" "$settings"; rm -f "$saved"' EXIT

place() { cmake --build "$build" --target korvo_settings >/dev/null; }

edit="; edited by the user"
printf '%s\r\n' "$edit" >>"$settings"
place
place
if ! grep -qF "$edit" "$settings"; then
  echo "FAIL: a build overwrote the user's korvo.ini" >&2
  exit 1
fi
rm "$settings"
place
if ! cmp -s "$shipped" "$settings"; then
  echo "FAIL: a build did not place the shipped korvo.ini where it was missing" >&2
  exit 1
fi
echo "korvo.ini kept across two builds, placed again once removed"
