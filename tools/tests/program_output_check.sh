#!/usr/bin/env bash
# A program run through wine_run_program gives its caller every line it
# wrote, on the stream it wrote it to, even lines written before the relay
# began to read. A shell stands in for the Wine loader.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-arch.sh"
KORVO_WINE=/bin/sh
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for run in $(seq 20); do
  wine_run_program -c 'seq 1 50; seq 51 100 >&2; sleep 0.05' >"$out" 2>"$err"
  if [ "$(cat "$out")" != "$(seq 1 50)" ] || [ "$(cat "$err")" != "$(seq 51 100)" ]; then
    echo "FAIL: run $run relayed $(wc -l <"$out") of 50 output lines and $(wc -l <"$err") of 50 error lines" >&2
    exit 1
  fi
done
echo "20 runs relayed all 100 lines"
