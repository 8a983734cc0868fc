#!/usr/bin/env bash
# Runs a GoogleTest window driver as tools/run-desktop-driver.sh does, but as
# users have it: on an X display of its own under a window manager that
# manages Wine's windows (tools/window-manager.sh), not in a Wine virtual
# desktop. Its prefix is a copy of the build's, in BUILD/managed-NAME.
#
#   run-managed-driver.sh ROOT BUILD NAME DRIVER [driver arguments]
set -euo pipefail
root=$1
build=$2
name=$3
shift 3
session="$build/managed-$name"

# shellcheck source=tools/wine-session.sh
. "$root/tools/wine-session.sh"
# shellcheck source=tools/window-manager.sh
. "$root/tools/window-manager.sh"
export KORVO_OWN_DISPLAY=1
wine_session_env "$session"
trap 'wm_session_stop; wine_session_stop' EXIT
wine_session_start "$session"
wm_session_start
wine_session_runner "$build" "$session"
status=0
KORVO_DRIVER_MANAGED=1 sh "$root/tools/run-desktop-driver.sh" "$session/wine-run" "$build/test-bin" \
  "$build/artifacts" "$name" "$@" || status=$?
exit $status
