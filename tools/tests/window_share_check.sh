#!/usr/bin/env bash
# The 32-bit build's shares of the window tests (tools/test-share.sh), on this
# build's own list of tests, which the 32-bit build declares alike: every
# share runs every test that is not a window test; the shares together run
# each window test exactly once, and differ in size by one at most; "all"
# runs every test; unset, the share is the checkout's count of commits modulo
# the number of shares; a share out of range is refused.
# Arguments: the source folder, the build folder.
set -euo pipefail
root=$1 build=$2
# ctest lists the tests of a copy of the build's test files: a listing in the
# build itself would overwrite the log of the run that runs this check. The
# builds another check makes and removes inside this one, meanwhile, are not
# this build's: their files may go while they are copied.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
(cd "$build" && find . -ignore_readdir_race -path ./shipped-build-check -prune -o \
  -name CTestTestfile.cmake -exec cp --parents {} "$copy" \;)
# shellcheck source=tools/test-share.sh
. "$root/tools/test-share.sh"

fail() { echo "FAILED: $*" >&2; exit 1; }
listed() {  # [ctest args]: the names of the tests they select
  ctest --test-dir "$copy" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sort
}
selected() {  # SHARE: the tests that share runs
  local args
  args=$(KORVO_I686_WINDOW_SHARE=$1 window_share_ctest_args "$root" "$copy" 2>/dev/null)
  if [ -z "$args" ]; then listed; else mapfile -t args_list <<<"$args" && listed "${args_list[@]}"; fi
}

all=$(listed)
window=$(listed -L '^window$')
others=$(listed -LE '^window$')
if [ -z "$window" ] || [ -z "$others" ]; then fail "the build has no window tests, or nothing else"; fi
count=$(window_share_count "$copy")
[ "$count" -gt 1 ] || fail "the window tests are dealt into $count share(s)"

[ "$(selected all)" = "$all" ] || fail "all does not run every test"
dealt=
smallest=1000000 largest=0
for ((share = 0; share < count; share++)); do
  runs=$(selected "$share")
  [ -z "$(comm -23 <(echo "$others") <(echo "$runs"))" ] || fail "share $share leaves out tests that are not window tests"
  mine=$(comm -12 <(echo "$window") <(echo "$runs"))
  size=$(echo "$mine" | wc -l)
  [ "$size" -lt "$smallest" ] && smallest=$size
  [ "$size" -gt "$largest" ] && largest=$size
  dealt=$(printf '%s\n%s' "$dealt" "$mine")
done
dealt=$(echo "$dealt" | sed '/^$/d' | sort)
[ "$dealt" = "$window" ] || fail "the shares together do not run each window test once:" \
  "$(diff <(echo "$window") <(echo "$dealt") | grep '^[<>]' | head -5)"
[ $((largest - smallest)) -le 1 ] || fail "shares of $smallest to $largest window tests"

turn=$(git -C "$root" rev-list --count HEAD)
[ "$(KORVO_I686_WINDOW_SHARE='' window_share_chosen "$root" "$count")" = $((turn % count)) ] ||
  fail "unset, the share is not the count of commits ($turn) modulo $count"
for refused in "$count" -1 x; do
  ! (KORVO_I686_WINDOW_SHARE=$refused window_share_chosen "$root" "$count" 2>/dev/null) ||
    fail "share '$refused' of $count is not refused"
done

echo "passed: $count shares of $smallest to $largest of the $(echo "$window" | wc -l) window tests," \
  "each beside the $(echo "$others" | wc -l) others; all runs every test; the share turns with the commits"
