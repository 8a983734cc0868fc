#!/usr/bin/env bash
# Drives korvo.exe with portlink.dll and zim.dll against the simulated
# set-top box on a COM port of a Wine prefix of its own, in a Wine virtual
# desktop, and keeps the pictures of the zim form as BUILD/artifacts/zim-SHARE*.png.
# Wine lists its COM ports when the wineserver starts, so the pty pair is
# made before this prefix's wineserver.
#
#   zim_view_check.sh ROOT BUILD DRIVER_EXE SHARE GTEST_FILTER [run-path|managed]
#
# Each SHARE of the driver's tests runs in a session of its own, so shares
# run side by side. With run-path, korvo runs from a folder made as
# tools/run.sh makes its own, with the client programs the simulator gives it.
# With managed, the driver and korvo show their windows on a display of the
# session's own under a window manager (tools/window-manager.sh), as users
# have it, not in a virtual desktop.
set -euo pipefail
root=$1
build=$2
driver=$3
share=$4
filter=$5
mode=${6:-}
number=5
[ "$mode" = run-path ] && number=11
session="$build/zim-view-check-$share"

# shellcheck source=/dev/null
. "$root/tools/wine-session.sh"
control_port=$(free_tcp_port)
work="$session/work"
results="$session/results"
desktop=(explorer /desktop=zimview,1024x768)
[ "$mode" = managed ] && export KORVO_OWN_DISPLAY=1
wine_serving_session_start "$build" "$session" "$number" --control-port "$control_port" --burn-step 0.002
if [ "$mode" = managed ]; then
  # shellcheck source=/dev/null
  . "$root/tools/window-manager.sh"
  trap 'wm_session_stop; wine_serving_session_stop' EXIT
  wm_session_start
  desktop=()
fi
if [ "$mode" = run-path ]; then
  # shellcheck source=/dev/null
  . "$root/tools/run-folder.sh"
  rm -rf "$session/run"
  korvo_run_folder "$build" "$session/run"
  export KORVO_TEST_RUN_FOLDER="$(windows_path "$session/run")\\"
fi

rm -rf "$results" "$work"
mkdir -p "$results" "$work" "$build/artifacts"
status=0
xml="$results/zim.xml"
KORVO_TEST_PORT="COM$number" KORVO_TEST_CONTROL="$control_port" \
  KORVO_TEST_WORK="$(windows_path "$work")" KORVO_TEST_WORK_UNIX="$work" \
  timeout 900 "$session/wine-run" "${desktop[@]}" "$driver" --gtest_filter="$filter" \
    --shot="$(windows_path "$results/zim-$share.bmp")" --gtest_output="xml:$(windows_path "$xml")" \
    >"$results/driver.log" 2>&1 || true
if [ ! -f "$xml" ]; then
  echo "the driver left no results; its last output:"
  tail -n 30 "$results/driver.log" || true
  status=1
elif grep -q '<testsuites [^>]*failures="0"' "$xml" && grep -q '<testsuites [^>]*errors="0"' "$xml" &&
     ! grep -q '<testsuites [^>]*tests="0"' "$xml"; then
  grep -o '<testcase name="[^"]*"' "$xml" | sed "s/<testcase name=/passed: /"
else
  cat "$xml"
  tail -n 30 "$WINEPREFIX/stbsim/com$number/stbsim.log" 2>/dev/null || true
  status=1
fi
for picture in "$results"/*.bmp; do
  [ -f "$picture" ] || continue
  png="$build/artifacts/$(basename "$picture" .bmp).png"
  convert "$picture" "$png"
  echo "picture: $png"
done
exit $status
