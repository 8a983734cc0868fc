#!/usr/bin/env bash
# Installs what is missing, builds korvo and its tests for both architectures,
# and runs every test under Wine: on the 64-bit build always, and on the
# 32-bit build (the shipped one) where this machine runs 32-bit programs, its
# window tests a share at a time.
# Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
builds=${KORVO_BUILD_DIR:-$root/build}
# The system's interpreter, which tools/setup.sh installs with the modules the
# scripts use, before a version manager's wrapper earlier in PATH: such a
# wrapper takes over a second to start, and a run starts Python many times.
PATH=/usr/bin:$PATH
"$root/tools/setup.sh"
# shellcheck source=tools/wine-session.sh
. "$root/tools/wine-session.sh"
# shellcheck source=tools/test-share.sh
. "$root/tools/test-share.sh"

architectures=(x86_64)
if wine_win32_runs; then
  architectures+=(i686)
  i686_tests=ON
else
  echo "This machine does not run 32-bit programs: the tests run on the 64-bit build only."
  i686_tests=OFF
fi
# The 32-bit deliverable is always built, so it never stops compiling; its
# tests only where they can run.
KORVO_BUILD_TESTS=$i686_tests "$root/tools/build.sh" i686 "$builds/i686"
KORVO_BUILD_TESTS=ON "$root/tools/build.sh" x86_64 "$builds/x86_64"

# Window tests run side by side, each on a display slot of its own (an Xvfb
# display and a Wine prefix): KORVO_TEST_JOBS tests at a time (default: one a
# core), KORVO_TEST_SLOTS of them at most showing windows (default: as many,
# from 2 to 8).
jobs=${KORVO_TEST_JOBS:-$(nproc)}
slots=${KORVO_TEST_SLOTS:-$((jobs < 2 ? 2 : jobs > 8 ? 8 : jobs))}

# One architecture's tests in its Wine session, whose servers and displays
# end with it, also when the run is interrupted. Run in a subshell of its
# own: the traps and the session's variables stay there.
run_tests() {  # ARCH [ctest args]
  build=$builds/$1 ctest_pid=
  shift
  trap 'wine_display_pool_stop "$build"; wine_session_stop' EXIT
  trap '[ -z "$ctest_pid" ] || kill "$ctest_pid" 2>/dev/null; exit 130' INT TERM HUP
  wine_session_start "$build"
  wine_display_pool_start "$build" "$slots"
  ctest --test-dir "$build" --output-on-failure -j"$jobs" \
    --resource-spec-file "$KORVO_DISPLAY_SLOTS/slots.json" "$@" &
  ctest_pid=$!
  wait "$ctest_pid"
}

status=0
tests_pid=
trap '[ -z "$tests_pid" ] || { kill "$tests_pid" 2>/dev/null; wait "$tests_pid"; }; exit 130' INT TERM HUP
# The portable cores natively, under the sanitizers, with a short fuzz run each.
"$root/tools/native-test.sh" || status=$?

for arch in "${architectures[@]}"; do
  echo "Tests on the $arch build ($builds/$arch), $slots display slots:"
  # The 32-bit build runs one share of the window tests (tools/test-share.sh).
  share_args=()
  if [ "$arch" = i686 ]; then
    chosen=$(window_share_ctest_args "$root" "$builds/$arch") || exit 1
    [ -z "$chosen" ] || mapfile -t share_args <<<"$chosen"
  fi
  # Left of ||, a failing status of a Wine set-up command does not end the
  # run before its tests (they say what failed).
  { run_tests "$arch" "${share_args[@]}" "$@" || exit $?; } &
  tests_pid=$!
  wait "$tests_pid" || status=$?
  tests_pid=
done
exit $status
