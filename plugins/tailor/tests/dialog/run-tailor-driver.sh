#!/bin/sh
# Runs tailor's window driver in a Wine virtual desktop through the shared
# runner, then keeps the pictures of the customer configuration and of the
# simulated box's image beside the main one.
# The simulated set-top box writes its flash image beside the driver first.
# Arguments: the shared runner, the build's wine-run script, the test-bin
# folder, the folder for the pictures, the simulator.
set -eu
runner=$1
wine_run=$2
bin=$3
artifacts=$4
simulator=$5

python3 "$simulator" --write-flash "$bin/stbsim-flash.bin"
status=0
sh "$runner" "$wine_run" "$bin" "$artifacts" tailor tailor_dialog_tests.exe || status=$?
for picture in config box; do
    if [ -f "$bin/tailor_$picture.bmp" ]; then
        convert "$bin/tailor_$picture.bmp" "$artifacts/tailor_$picture.png"
        echo "picture: $artifacts/tailor_$picture.png"
    fi
done
exit $status
