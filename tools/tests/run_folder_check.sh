#!/usr/bin/env bash
# The run folder of tools/run.sh keeps a user's edit of its korvo.ini: an
# editor that writes a new file in place of the link neither stops the next
# run nor loses the edit, which reaches the shipped folder's file.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/run-folder.sh
. "$root/tools/run-folder.sh"
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
run=$build/run
mkdir -p "$build/dist"
touch "$build/dist/korvo.exe" "$build/dist/framework.dll"
printf '[ZIM]\nFunction_list=dump_flash,zim_all,zim_block,\n' >"$build/dist/korvo.ini"

fail() { echo "FAILED: $*" >&2; exit 1; }
expect_linked() {  # WHEN
  [ -L "$run/korvo.ini" ] || fail "$1: run/korvo.ini is not a link"
  [ "$(readlink "$run/korvo.ini")" = "$build/dist/korvo.ini" ] || fail "$1: run/korvo.ini links $(readlink "$run/korvo.ini")"
  [ -L "$run/korvo.exe" ] || fail "$1: run/korvo.exe is not a link"
}

korvo_run_folder "$build" "$run"
expect_linked "first run"
sed -i 's/Function_list=.*/Function_list=dump_flash,/' "$run/korvo.ini"
[ ! -L "$run/korvo.ini" ] || fail "sed -i left the link: the check tests nothing"
korvo_run_folder "$build" "$run"
expect_linked "after sed -i"
grep -qx 'Function_list=dump_flash,' "$build/dist/korvo.ini" || fail "the edit did not reach dist/korvo.ini"

# Edited in the run folder, then the shipped file edited after it: korvo
# reads the later one, and the earlier edit stays beside.
sed -i 's/Function_list=.*/Function_list=zim_all,/' "$run/korvo.ini"
touch -d '1 minute ago' "$run/korvo.ini"
printf '[ZIM]\nFunction_list=zim_block,\n' >"$build/dist/korvo.ini"
korvo_run_folder "$build" "$run" 2>/dev/null
expect_linked "after two edits"
grep -qx 'Function_list=zim_block,' "$build/dist/korvo.ini" || fail "the later edit of dist/korvo.ini was lost"
grep -qx 'Function_list=zim_all,' "$run/korvo.ini.edited" || fail "the earlier edit in the run folder was lost"
echo "the run folder keeps its settings edits"
