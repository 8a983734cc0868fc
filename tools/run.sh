#!/usr/bin/env bash
# Builds korvo and starts it under Wine: the 32-bit build where this machine
# runs 32-bit programs, else the 64-bit one. Without KORVO_PORT (a host
# serial device such as /dev/ttyUSB0), korvo talks to the simulated set-top
# box on COM1, and runs from the build's run/ folder: dist/ linked file by
# file, beside the client programs that the simulated box takes from zim.
#
#   tools/run.sh          build and run
#   tools/run.sh reset    reset (power-cycle) the simulated box of a running
#                         tools/run.sh, as zim's "Please reset the STB!" asks
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
builds=${KORVO_BUILD_DIR:-$root/build}
# The system's interpreter, which tools/setup.sh installs with the modules the
# scripts use, before a version manager's wrapper earlier in PATH: such a
# wrapper takes over a second to start, and a run starts Python many times.
PATH=/usr/bin:$PATH

# The simulator's control line, where a second tools/run.sh finds it.
control_file() { echo "$1/run/stbsim-control-port"; }
# The process id of the tools/run.sh that serves BUILD's simulated box.
runner_file() { echo "$1/run/run-sh.pid"; }

# The build a running tools/run.sh serves the simulated box for.
running_build() {
  local arch
  for arch in i686 x86_64; do
    if [ -s "$(control_file "$builds/$arch")" ]; then
      echo "$builds/$arch"
      return
    fi
  done
  return 1
}

if [ "${1:-}" = reset ]; then
  if ! build=$(running_build); then
    echo "No simulated set-top box is running: start korvo with tools/run.sh first." >&2
    exit 1
  fi
  exec python3 "$root/tools/stbsim/stbsim.py" --control-port "$(cat "$(control_file "$build")")" --command reset
fi
if [ $# -gt 0 ]; then
  echo "usage: $0 [reset]" >&2
  exit 2
fi

"$root/tools/setup.sh"
# shellcheck source=tools/wine-session.sh
. "$root/tools/wine-session.sh"
# shellcheck source=tools/run-folder.sh
. "$root/tools/run-folder.sh"
arch=i686
if ! wine_win32_runs; then
  arch=x86_64
  echo "This machine does not run 32-bit programs: korvo runs from the 64-bit build."
fi
build=$builds/$arch
# What ships, and no test: the tests are tools/test.sh's.
KORVO_BUILD_TESTS=OFF "$root/tools/build.sh" "$arch" "$build"

# Probes the simulator's control line; a connection refused means it ended.
simulator_answers() { python3 "$root/tools/stbsim/stbsim.py" --control-port "$1" --probe; }

# The simulated box ends only by a fault of its own: it is brought back, and
# korvo reopens the port by itself.
keep_simulator_running() {
  local port=$1
  while sleep 1; do
    if ! simulator_answers "$port"; then
      echo "The simulated set-top box on COM1 stopped (its output: $(simulator_output)); starting it again." >&2
      wine_stop_com_port 1
      wine_serve_com_port 1 --control-port "$port" || echo "It did not start again: restart tools/run.sh." >&2
    fi
  done
}

simulator_output() {
  local last
  last=$(tail -n 1 "$WINEPREFIX/stbsim/com1/stbsim.out" 2>/dev/null || true)
  echo "${last:-nothing}"
}

wine_session_env "$build"
# Where the user's window manager runs, it stacks korvo's windows among the
# user's other programs.
KORVO_WINDOWS_MANAGED=$(display_window_manager)
export KORVO_WINDOWS_MANAGED
if [ -n "${KORVO_PORT:-}" ]; then
  program_folder=$build/dist
  wine_list_com_port 1 "$KORVO_PORT"
  trap wine_session_stop EXIT
else
  if [ -s "$(runner_file "$build")" ] && kill -0 "$(cat "$(runner_file "$build")")" 2>/dev/null; then
    echo "korvo already runs from tools/run.sh (process $(cat "$(runner_file "$build")")): close it first." >&2
    exit 1
  fi
  # What a run that was killed left behind: its simulated box still serves COM1.
  wine_stop_com_port 1
  program_folder=$build/run
  korvo_run_folder "$build" "$program_folder"
  echo $$ >"$(runner_file "$build")"
  control_port=$(free_tcp_port)
  # The simulated box starts while the Wine session does, a second or more
  # each; listing the port may restart the session's server, so it comes first.
  wine_list_com_port 1 "$WINEPREFIX/stbsim/com1/wine-end"
  wine_serve_com_port 1 --control-port "$control_port" &
  serving=$! watcher=
  trap 'kill "$serving" $watcher 2>/dev/null; rm -f "$(control_file "$build")" "$(runner_file "$build")"; wine_stop_com_port 1; wine_session_stop' EXIT
fi
# Killed, the script still ends its session and simulated box.
trap 'exit 130' INT TERM HUP
wine_session_start "$build"
if [ -z "${KORVO_PORT:-}" ]; then
  wait "$serving"
  echo "$control_port" >"$(control_file "$build")"
  keep_simulator_running "$control_port" &
  watcher=$!
  echo "COM1 is the simulated set-top box. When zim asks to reset it: tools/run.sh reset"
fi
echo "Running korvo from $program_folder ($arch)."

cd "$program_folder"
# Waited for in the background, so that a signal ends the run at once.
# Every file dialog has Wine look at the drives' volumes, and Wine then
# says on each that it may not read the root folder's device: a notice
# about the machine, not about korvo, which is left out here.
"$build/wine-run" "$program_folder/korvo.exe" 2> >(grep -v --line-buffered "Read access denied for device" >&2) &
wait $!
