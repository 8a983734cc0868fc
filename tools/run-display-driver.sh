#!/usr/bin/env bash
# Runs a GoogleTest window driver as tools/run-desktop-driver.sh does, but as
# users run korvo with tools/run.sh: on an X display of its own, not in a Wine
# virtual desktop, under a window manager (tools/window-manager.sh) or none,
# with Wine's windows managed as tools/run.sh has them there. Its prefix is a
# copy of the build's, in BUILD/display-NAME.
#
#   run-display-driver.sh ROOT BUILD NAME openbox|none DRIVER [driver arguments]
set -euo pipefail
root=$1
build=$2
name=$3
manager=$4
shift 4
session="$build/display-$name"

# shellcheck source=tools/wine-session.sh
. "$root/tools/wine-session.sh"
# shellcheck source=tools/window-manager.sh
. "$root/tools/window-manager.sh"
export KORVO_OWN_DISPLAY=1
wine_session_env "$session"
trap 'wm_session_stop; wine_session_stop' EXIT
wine_session_start "$session"
if [ "$manager" = openbox ]; then
  wm_session_start
fi
wine_session_runner "$build" "$session"
status=0
KORVO_DRIVER_ON_DISPLAY=1 sh "$root/tools/run-desktop-driver.sh" "$session/wine-run" "$build/test-bin" \
  "$build/artifacts" "$name" "$@" || status=$?
exit $status
