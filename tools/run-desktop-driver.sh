#!/bin/sh
# Runs a GoogleTest window driver in a Wine virtual desktop, where windows get
# their frames drawn, then checks the driver's results and keeps its picture
# of the screen as a PNG.
# Arguments: the build's wine-run script, the test-bin folder, the folder for
# the picture, a name for the desktop, results and picture, the driver.
set -eu
wine_run=$1
bin=$2
artifacts=$3
name=$4
driver=$5

cd "$bin"

# Sets status and seconds for the run.
run_driver() {
    rm -f "${name}_results.xml" "${name}_driver.log" "$name.bmp" "$name"_*.bmp
    started=$(date +%s)
    status=0
    timeout 300 "$wine_run" explorer "/desktop=$name,1024x768" "$driver" \
        --gtest_output="xml:${name}_results.xml" --shot="$name.bmp" >"${name}_driver.log" 2>&1 || status=$?
    seconds=$(($(date +%s) - started))
}

run_driver
# A driver that left nothing within moments never ran its tests: Wine, loaded,
# now and then fails to start it ("ShellExecuteEx failed: Internal error").
# One more start, said, not hidden.
if [ ! -f "${name}_results.xml" ] && [ "$seconds" -lt 5 ]; then
    echo "the driver $driver did not start (status $status after $seconds s); its output:"
    tail -n 5 "${name}_driver.log"
    echo "starting it once more"
    run_driver
fi
if [ ! -f "${name}_results.xml" ]; then
    echo "the driver $driver left no results (status $status after $seconds s); its last output:" >&2
    tail -n 40 "${name}_driver.log" >&2
    exit 1
fi
mkdir -p "$artifacts"
for picture in "$name.bmp" "$name"_*.bmp; do
    if [ -f "$picture" ]; then
        convert "$picture" "$artifacts/${picture%.bmp}.png"
        echo "picture: $artifacts/${picture%.bmp}.png"
    fi
done
if grep -q '<testsuites [^>]*failures="0"' "${name}_results.xml" &&
    grep -q '<testsuites [^>]*errors="0"' "${name}_results.xml"; then
    grep -o '<testcase name="[^"]*"' "${name}_results.xml" | sed 's/<testcase name=/passed: /'
    exit 0
fi
cat "${name}_results.xml"
exit 1
