#!/bin/sh
# tools/run-desktop-driver.sh given a driver that never finishes stops it at
# its time limit, fails, shows where the driver's threads wait and what it
# printed last; given a driver its desktop cannot start, it ends the desktop
# after the start limit instead of waiting for the time limit, and starts it
# once more. Neither leaves a process behind on the display slot. A driver
# whose filter matched no test does not pass, one that crashed with its
# results file still empty fails with what it printed last: the crash, and
# one whose window procedure raised an exception that the desktop let pass
# fails, naming it and the test, though its tests passed.
# Arguments: the build's wine-run script, the test-bin folder, the artifacts
# folder.
set -eu
wine_run=$1
bin=$2
artifacts=$3
root=$(cd "$(dirname "$0")/../../.." && pwd)

fail() {
    echo "FAILED: $*"
    exit 1
}

output=$(mktemp)
trap 'rm -f "$output"' EXIT

# Runs the driver with the limits given; sets status and seconds.
run_with_limits() {  # DRIVER START_LIMIT TIME_LIMIT
    started=$(date +%s)
    status=0
    KORVO_DRIVER_START_LIMIT=$2 KORVO_DRIVER_TIME_LIMIT=$3 sh "$root/tools/run-desktop-driver.sh" "$wine_run" "$bin" \
        "$artifacts" desktop-driver-check "$1" >"$output" 2>&1 || status=$?
    seconds=$(($(date +%s) - started))
    cat "$output"
    [ "$status" -ne 0 ] || fail "$1 passed"
}

# Fails if a process of that name (the driver, or a desktop's explorer) still
# runs once its runner ended. A terminated process ends asynchronously.
expect_gone() {
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        if ! "$wine_run" winedbg --command "info proc" 2>/dev/null | grep -q "\\\\_ '$1'"; then
            return
        fi
        sleep 0.5
    done
    fail "$1 still runs after its runner ended"
}

driver=hanging_driver.exe
run_with_limits "$driver" 30 5
grep -q "did not finish within 5 s" "$output" || fail "no word of the time limit"
grep -q "^Backtracing for thread .*\\\\$driver):" "$output" || fail "no backtrace of the driver's threads"
# The frame of the wait: the 32-bit stack walk skips the system's Sleep.
grep -q " in hanging_driver (+0x[0-9a-f]*) .* = main at .*HangingDriver.cpp:[0-9]" "$output" ||
    fail "the driver's waiting frame is not named"
grep -q "Hanging.WaitsForEver" "$output" || fail "the driver's last output is not shown"
expect_gone "$driver"
expect_gone explorer.exe

driver=no_such_driver.exe
run_with_limits "$driver" 5 120
[ "$(grep -c "the desktop did not start the driver $driver within 5 s" "$output")" -eq 2 ] ||
    fail "the desktop that never started the driver was not told twice"
grep -q "starting it once more" "$output" || fail "the driver was not started once more"
[ "$seconds" -lt 60 ] || fail "the runner waited $seconds s for a driver that never started"
expect_gone explorer.exe

driver=windriver_tests.exe
export GTEST_FILTER='NoSuchSuite.*'
run_with_limits "$driver" 30 120
unset GTEST_FILTER
grep -q "ran no test: none matched the filter 'NoSuchSuite.\*'" "$output" || fail "no word of the empty filter"

driver=crashing_driver.exe
run_with_limits "$driver" 30 120
grep -q "the driver $driver left an empty results file" "$output" || fail "no word of the empty results file"
grep -q "Crashing.WhileWritingResults" "$output" || fail "the driver's last output is not shown"
grep -q "Unhandled page fault" "$output" || fail "the driver's crash is not shown"
grep -q " in crashing_driver (+0x[0-9a-f]*) .* = main at .*CrashingDriver.cpp:[0-9]" "$output" ||
    fail "the driver's crashing frame is not named"
expect_gone "$driver"

driver=faulting_window_driver.exe
run_with_limits "$driver" 30 120
grep -q "passed: \"AnAccessViolationInAWindowProcedurePassesUnseen\"" "$output" || fail "the driver's test did not pass"
grep -q "^in FaultingWindow.AnAccessViolationInAWindowProcedurePassesUnseen: .*err:seh:.*exception" "$output" ||
    fail "the exception let pass is not named with its test"
expect_gone "$driver"

echo "passed: a hung driver is stopped, shown and ended; a desktop that never started its driver is ended;" \
    "a driver whose filter matched no test fails; a crashed driver's empty results are said, with its crash;" \
    "a driver whose window procedure raised an exception fails, naming it"
