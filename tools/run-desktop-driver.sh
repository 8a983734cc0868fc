#!/bin/sh
# Runs a GoogleTest window driver in a Wine virtual desktop, where windows get
# their frames drawn, then checks the driver's results and keeps its picture
# of the screen as a PNG.
# Arguments: the build's wine-run script, the test-bin folder, the folder for
# the picture, a name for the desktop, results and picture, the driver, and
# any further arguments for the driver.
set -eu
wine_run=$1
bin=$2
artifacts=$3
name=$4
driver=$5
shift 5

# Seconds a run may take before it counts as hung, and seconds after which a
# driver that printed nothing yet must at least be running.
limit=${KORVO_DRIVER_TIME_LIMIT:-300}
start_limit=${KORVO_DRIVER_START_LIMIT:-30}
# Wine reports the exceptions a program did not catch on its exception
# channel, whatever else the caller asked of its debug output.
export WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}err+seh"

cd "$bin"

# The Windows process id (hex) of the first process named $1 in Wine's list,
# started by another process (a desktop's explorer, not the prefix's own).
wine_process_id() {
    "$wine_run" winedbg --command "info proc" 2>/dev/null |
        awk -v exe="'$1'" '$NF == exe && $3 == "\\_" { print $1; exit }'
}

# Function, file and line of an address in the driver, by the MinGW tools of
# either architecture; nothing when neither knows it.
driver_source_of() {
    for tool in x86_64-w64-mingw32-addr2line i686-w64-mingw32-addr2line; do
        where=$("$tool" -f -C -p -e "$driver" "$1" 2>/dev/null) || continue
        case $where in
        "??"*) ;;
        *)
            echo "$where"
            return
            ;;
        esac
    done
}

# Winedbg names no function of our modules: the driver's frames get theirs.
name_driver_frames() {
    while IFS= read -r line; do
        case $line in
        *" in ${driver%.exe} (+0x"*)
            printf '%s = %s\n' "$line" "$(driver_source_of "$(printf '%s\n' "$line" | awk '{ print $2 }')")"
            ;;
        *) printf '%s\n' "$line" ;;
        esac
    done
}

# The driver's last output, its frames named, without what Wine's crash
# report lists of every module and process: its trace stays in the lines
# shown.
last_output() {
    awk '/^Modules:/ { listing = 1 } !listing { print } listing && /^ *Host version:/ { listing = 0 }' \
        "${name}_driver.log" | tail -n 40 | name_driver_frames
}

# What the driver, or a program it started, did not catch, each with the
# test that was running: an exception raised in a window procedure is caught
# and let pass by the desktop's dispatcher of window callbacks, and the test
# goes on as if nothing happened; and, where Wine checks the heap, a block
# freed twice or a pointer into a block handed to free.
uncaught_faults() {
    awk '{ sub(/\r$/, "") }
         /^\[ RUN      \] / { test = "in " $4 }
         /err:seh:|heap:unsafe_block_from_ptr.*(invalid|freed)/ { print (test == "" ? "before its tests" : test) ": " $0 }' \
        "${name}_driver.log"
}

# A hung driver: every thread of the prefix's processes into ${name}_hang.txt,
# those of the driver printed (or of its desktop, when the driver never
# started), then that process ended, so that neither the driver nor its
# desktop stays behind on the display slot for the next test.
end_hung_driver() {
    stuck=$driver
    pid=$(wine_process_id "$stuck")
    if [ -z "$pid" ]; then
        stuck=explorer.exe
        pid=$(wine_process_id "$stuck")
    fi
    timeout 120 "$wine_run" winedbg --command "bt all" "0x$pid" >"${name}_hang.txt" 2>&1 || true
    echo "the driver $driver did not finish within $limit s; where the threads of $stuck wait" \
        "(all processes: $bin/${name}_hang.txt):"
    awk -v exe="$stuck" '/^Backtracing for thread/ { shown = index($0, "\\" exe "):") > 0 } shown' "${name}_hang.txt" |
        name_driver_frames
    if [ -n "$pid" ]; then
        "$wine_run" taskkill /f /pid "$((0x$pid))" >/dev/null 2>&1 || true
    fi
}

# A desktop whose driver never started: Wine's explorer keeps such a desktop
# for ever, waiting for a program that will not come.
end_empty_desktop() {
    echo "the desktop did not start the driver $driver within $start_limit s; ending the desktop"
    pid=$(wine_process_id explorer.exe)
    if [ -n "$pid" ]; then
        "$wine_run" taskkill /f /pid "$((0x$pid))" >/dev/null 2>&1 || true
    fi
}

# Waits up to $1 tenths of a second for the desktop to end by itself, then
# ends its start.
end_desktop_within() {
    waited=0
    while kill -0 "$desktop" 2>/dev/null && [ $waited -lt "$1" ]; do
        sleep 0.2
        waited=$((waited + 2))
    done
    kill "$desktop" 2>/dev/null || true
}

# Sets status, seconds and never_started for the run; its arguments go to
# the driver.
run_driver() {
    rm -f "${name}_results.xml" "${name}_driver.log" "${name}_hang.txt" "$name.bmp" "$name"_*.bmp
    started=$(date +%s)
    status=0
    never_started=
    start_checked=
    # On a display of its own (tools/run-display-driver.sh) the driver's
    # windows are the display's, not a virtual desktop's.
    if [ -n "${KORVO_DRIVER_ON_DISPLAY:-}" ]; then
        set -- "$driver" "$@"
    else
        set -- explorer "/desktop=$name,1024x768" "$driver" "$@"
    fi
    "$wine_run" "$@" --gtest_output="xml:${name}_results.xml" --shot="$name.bmp" >"${name}_driver.log" 2>&1 &
    desktop=$!
    while kill -0 "$desktop" 2>/dev/null; do
        elapsed=$(($(date +%s) - started))
        if [ "$elapsed" -ge "$limit" ]; then
            end_hung_driver >&2
            status=124
            # The desktop ends by itself once its last program has gone.
            end_desktop_within 100
            break
        fi
        if [ -z "$start_checked" ] && [ "$elapsed" -ge "$start_limit" ]; then
            start_checked=1
            if [ ! -s "${name}_driver.log" ] && [ -z "$(wine_process_id "$driver")" ]; then
                end_empty_desktop >&2
                never_started=1
                status=124
                end_desktop_within 100
                break
            fi
        fi
        sleep 0.5
    done
    ended=0
    wait "$desktop" || ended=$?
    [ "$status" -ne 0 ] || status=$ended
    seconds=$(($(date +%s) - started))
}

run_driver "$@"
# A driver that left nothing within moments, or that its desktop never
# started, never ran its tests: Wine, loaded, now and then fails to start a
# program ("ShellExecuteEx failed: Internal error"). One more start, said, not
# hidden.
if [ ! -f "${name}_results.xml" ] && { [ "$seconds" -lt 5 ] || [ -n "$never_started" ]; }; then
    echo "the driver $driver did not start (status $status after $seconds s); its output:"
    tail -n 5 "${name}_driver.log"
    echo "starting it once more"
    run_driver "$@"
fi
# Results missing, empty or cut short: the driver ended before gtest wrote
# them whole, a crash's trace being the last it printed.
if [ ! -f "${name}_results.xml" ]; then
    results_fault="left no results"
elif [ ! -s "${name}_results.xml" ]; then
    results_fault="left an empty results file"
elif ! grep -q '</testsuites>' "${name}_results.xml"; then
    results_fault="left its results unfinished"
else
    results_fault=
fi
if [ -n "$results_fault" ]; then
    echo "the driver $driver $results_fault (status $status after $seconds s); its last output:" >&2
    last_output >&2
    exit 1
fi
mkdir -p "$artifacts"
for picture in "$name.bmp" "$name"_*.bmp; do
    if [ -f "$picture" ]; then
        convert "$picture" "$artifacts/${picture%.bmp}.png"
        echo "picture: $artifacts/${picture%.bmp}.png"
    fi
done
# A filter that matched nothing ran nothing: no pass.
if grep -q '<testsuites [^>]*tests="0"' "${name}_results.xml"; then
    echo "the driver $driver ran no test: none matched the filter '${GTEST_FILTER:-}'" >&2
    exit 1
fi
faults=$(uncaught_faults)
if [ -n "$faults" ]; then
    echo "the driver $driver, or a program it started, let faults pass that it did not catch:" >&2
    printf '%s\n' "$faults" >&2
fi
if grep -q '<testsuites [^>]*failures="0"' "${name}_results.xml" &&
    grep -q '<testsuites [^>]*errors="0"' "${name}_results.xml"; then
    grep -o '<testcase name="[^"]*"' "${name}_results.xml" | sed 's/<testcase name=/passed: /'
    [ -z "$faults" ] || exit 1
    exit 0
fi
cat "${name}_results.xml"
exit 1
