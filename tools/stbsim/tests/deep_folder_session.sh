#!/usr/bin/env bash
# Serves a COM port from a Wine session in a folder deeper than a Unix
# socket's path may be long (108 bytes), as a checkout in a deep folder puts
# its sessions: the simulator must answer on its control socket, Wine must
# list the port, and what a Windows program writes to it must reach the box.
#
#   deep_folder_session.sh ROOT BUILD
set -euo pipefail
root=$1
build=$2
number=3

# shellcheck source=/dev/null
. "$root/tools/wine-session.sh"
session=$build/deep-folder-session
while [ ${#session} -lt 130 ]; do
  session=$session/a-folder-of-a-deep-checkout
done
wine_serving_session_start "$build" "$session" "$number"
log=$WINEPREFIX/stbsim/com$number/stbsim.log

status=0
reply=$(python3 "$root/tools/stbsim/stbsim.py" --control "$(wine_com_port_control "$number")" --command state) ||
  status=1
case $reply in
  "ok mode="*) ;;
  *) echo "the control socket answered '$reply'"; status=1 ;;
esac
if ! "$session/wine-run" reg query 'HKLM\Hardware\DeviceMap\SerialComm' </dev/null 2>/dev/null | grep -q "COM$number"; then
  echo "Wine does not list COM$number"
  status=1
fi
text=deep-folder-line
"$session/wine-run" cmd /c "echo $text> COM$number" </dev/null >/dev/null 2>&1 || true
received="rx $(printf '%s' "$text" | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //;s/ $//')"
tries=50
until grep -q "$received" "$log"; do
  tries=$((tries - 1))
  if [ $tries -eq 0 ]; then
    echo "what the Windows program wrote did not reach the box:"
    tail -n 20 "$log"
    status=1
    break
  fi
  sleep 0.2
done
exit $status
