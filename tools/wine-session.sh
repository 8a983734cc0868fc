# Sourced by the run and test scripts: a Wine prefix for a build folder, an X
# display and a persistent wineserver, all stopped again by wine_session_stop.

KORVO_ROOT=${KORVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
# shellcheck source=tools/wine-arch.sh
. "$KORVO_ROOT/tools/wine-arch.sh"
# shellcheck source=tools/display-slot.sh
. "$KORVO_ROOT/tools/display-slot.sh"

# FOLDER is a build folder or a folder inside one, whose architecture the
# prefix and the Wine loader ($KORVO_WINE) take.
wine_session_env() {
  # wineserver -p refuses a relative prefix path, and without a persistent
  # server every test program starts the prefix's services itself.
  local build
  mkdir -p "$1"
  build=$(cd "$1" && pwd)
  wine_arch_select "$(wine_arch_of "$build")"
  export WINEPREFIX="$build/wineprefix" WINEDEBUG=${WINEDEBUG:--all}
  # A check's own prefix starts as a copy of its build's.
  KORVO_BUILD_PREFIX="$(wine_build_of "$build")/wineprefix"
  # A window test's script takes the display of its slot, and keeps its prefix.
  display_slot_enter || true
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  # korvo's texts are Chinese in the ANSI code page 936. Wine takes its ANSI
  # code page from LC_CTYPE and its own language from LC_MESSAGES, which
  # stays "C" (English buttons and formats). Without the zh_CN.UTF-8 locale
  # (tools/setup.sh makes it) Wine keeps code page 1252.
  if locale -a 2>/dev/null | grep -qix 'zh_CN.utf-\?8'; then
    unset LC_ALL
    export LC_CTYPE=zh_CN.UTF-8 LC_MESSAGES=C
  fi
}

# Starts an Xvfb on a free display number; prints the display and its process id.
xvfb_start() {
  local fd_file tries=0
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 </dev/null &
  while [ ! -s "$fd_file" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  echo ":$(cat "$fd_file") $!"
  rm -f "$fd_file"
}

# An X display for Wine: the one given, or an Xvfb of the session's own
# (always with KORVO_OWN_DISPLAY). Making a prefix needs one too: without it
# the prefix's set-up waits for ever.
wine_display_start() {
  if [ -n "${KORVO_XVFB_PID:-}" ]; then
    return
  fi
  if [ -z "${DISPLAY:-}" ] || [ -n "${KORVO_OWN_DISPLAY:-}" ]; then
    read -r DISPLAY KORVO_XVFB_PID < <(xvfb_start)
    export DISPLAY
  fi
}

# A copy of the ready prefix FROM at TO, TO's wineserver ended first; what a
# check put in TO before stays. The system folders, most of a prefix's size
# and written by no one, are hard links; the registry and the rest are
# copied, since Wine rewrites them. The file naming the prefix's server
# folder stays behind: the copy gets its own.
wine_prefix_copy() {  # FROM TO
  local folder status=0
  WINEPREFIX=$2 wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=$2 wineserver -w >/dev/null 2>&1 || true
  mkdir -p "$2"
  # FROM may be in use by other tests: their temporary files are left out,
  # and a file changed or removed while read (status 1) is no failure.
  tar -C "$1" --exclude=./wineserver --exclude=./drive_c/windows/system32 \
    --exclude=./drive_c/windows/syswow64 --exclude=./drive_c/windows/winsxs \
    --exclude='./drive_c/users/*/Temp/*' \
    --warning=no-file-changed --warning=no-file-removed -cf - . | tar -C "$2" -xf - || status=$?
  [ "$status" -le 1 ] || return "$status"
  for folder in system32 syswow64 winsxs; do
    if [ -d "$1/drive_c/windows/$folder" ]; then
      rm -rf "${2:?}/drive_c/windows/$folder"
      cp -al "$1/drive_c/windows/$folder" "$2/drive_c/windows/"
    fi
  done
}

# Makes the prefix once, as a copy of the build's when that is ready (a
# fraction of a second, against many seconds of wineboot), and starts its
# persistent wineserver.
wine_prefix_create() {
  if [ ! -f "$WINEPREFIX/.korvo-ready" ] && [ "${KORVO_BUILD_PREFIX:-}" != "$WINEPREFIX" ] &&
     [ -f "${KORVO_BUILD_PREFIX:-}/.korvo-ready" ]; then
    wine_prefix_copy "$KORVO_BUILD_PREFIX" "$WINEPREFIX"
  fi
  if [ ! -f "$WINEPREFIX/.korvo-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wineserver -p >/dev/null 2>&1 </dev/null
    wine_display_start
    "$KORVO_WINE" wineboot -i >/dev/null 2>&1 </dev/null
    # Off, as wine_windows_managed takes a prefix without its mark to be.
    "$KORVO_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
    # A program that crashes prints its backtrace and ends, instead of
    # waiting on a crash dialog that no test answers until its time is up.
    "$KORVO_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
    # The service manager that made the prefix keeps its database locked,
    # so the COM service could never start and every out-of-process
    # activation would wait for ever: the services are started afresh.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    touch "$WINEPREFIX/.korvo-ready"
  fi
  wine_windows_managed "${KORVO_WINDOWS_MANAGED:-N}"
  # Output to /dev/null: a wineserver holding our pipe would keep callers waiting.
  wineserver -p >/dev/null 2>&1 </dev/null
  # The first Wine program starts the prefix's services, which inherit its
  # standard handles: start them here, detached, so no caller's pipe stays open.
  "$KORVO_WINE" cmd /c exit 0 </dev/null >/dev/null 2>&1
  # Debian's Wine does not find its own fonts (Marlett, Tahoma) without this.
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
}

# Y where a window manager has taken the display (it names itself on the
# root window), else N.
display_window_manager() {
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then echo Y; else echo N; fi
}

# Whether Wine hands its top-level windows to the display's window manager
# ("Managed"): Y where one runs, so that it stacks and focuses them among the
# user's other programs. N without one, and in the tests' virtual desktops:
# hiding a managed window waits 2 s for an answer no manager gives, and Wine
# then draws the frames itself. A program takes the setting as it starts:
# a change ends the prefix's server, and with it its services.
wine_windows_managed() {  # Y|N
  local marker="$WINEPREFIX/.korvo-managed"
  if [ "$(cat "$marker" 2>/dev/null || echo N)" != "$1" ]; then
    "$KORVO_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1 </dev/null
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    echo "$1" >"$marker"
  fi
}

wine_session_start() {
  wine_session_env "$1"
  wine_display_start
  wine_prefix_create
  # Our stand-in automation server answers "Excel.Application" where no
  # spreadsheet program is installed; the workbooks it hands to the user open
  # in the host's spreadsheet program where the host has one.
  if [ -f "$1/dist/excel-standin.exe" ]; then
    "$KORVO_ROOT/tools/excel/register.sh" "$1" >/dev/null 2>&1 </dev/null || true
  fi
}

# Waits for the wineserver's end: a session started again at once would
# otherwise meet the dying server, and its programs end as they start.
wine_session_stop() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [ -n "${KORVO_XVFB_PID:-}" ]; then
    kill "$KORVO_XVFB_PID" 2>/dev/null || true
    KORVO_XVFB_PID=
    unset DISPLAY
  fi
}

# The display slots of BUILD's window tests (tools/display-slot.sh): COUNT
# Xvfb displays, each with a copy of BUILD's prefix and its persistent
# wineserver, in KORVO_DISPLAY_SLOTS, where slots.json lists them as ctest
# resources (tools/test.sh). Call it in a session of BUILD, after
# wine_session_start; wine_display_pool_stop ends them.
wine_display_pool_start() {  # BUILD COUNT
  local build pool slot display pid i starts=()
  build=$(cd "$1" && pwd)
  pool=$build/display-slots
  wine_display_pool_stop "$build"
  # The build's registry is written out by its wineserver's end: the
  # copies then hold all that the session registered.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  for ((i = 0; i < $2; i++)); do
    slot=$pool/$i
    mkdir -p "$slot"
    wine_prefix_copy "$WINEPREFIX" "$slot/wineprefix"
    read -r display pid < <(xvfb_start)
    echo "$pid" >"$slot/xvfb.pid"
    echo "$display" >"$slot/display"
    (
      export WINEPREFIX=$slot/wineprefix DISPLAY=$display
      wine_prefix_create
    ) &
    starts+=($!)
  done
  wine_prefix_create
  wait "${starts[@]}"
  {
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": ['
    for ((i = 0; i < $2; i++)); do
      printf '%s{"id": "%d", "slots": 1}' "$([ "$i" -gt 0 ] && echo ', ')" "$i"
    done
    printf ']}]}\n'
  } >"$pool/slots.json"
  export KORVO_DISPLAY_SLOTS=$pool
}

# Ends the slots' wineservers and displays, those of an interrupted run too.
wine_display_pool_stop() {  # BUILD
  local slot pid
  for slot in "$1"/display-slots/*/; do
    [ -f "$slot/display" ] || continue
    WINEPREFIX=$slot/wineprefix wineserver -k >/dev/null 2>&1 || true
    pid=$(cat "$slot/xvfb.pid" 2>/dev/null) || continue
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
      kill "$pid" 2>/dev/null || true
    fi
  done
  for slot in "$1"/display-slots/*/; do
    if [ -d "$slot/wineprefix" ]; then
      WINEPREFIX=$slot/wineprefix wineserver -w >/dev/null 2>&1 || true
    fi
  done
  rm -rf "$1/display-slots"
  unset KORVO_DISPLAY_SLOTS
}

# Makes COM<n> of the prefix the given device. Call it after wine_session_env
# and before wine_session_start: Wine lists its COM ports when the wineserver
# starts, from the ports key that names each device. The prefix must exist
# before anything is linked into it, or Wine makes no drives.
wine_list_com_port() {
  local number=$1 device=$2
  local marker="$WINEPREFIX/.com$number-listed"
  if [ "$(cat "$marker" 2>/dev/null)" != "$device" ]; then
    wine_prefix_create
    "$KORVO_WINE" reg add 'HKLM\Software\Wine\Ports' /v "COM$number" /t REG_SZ /d "$device" /f >/dev/null 2>&1 </dev/null
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    printf '%s' "$device" >"$marker"
  fi
}

# Serves COM<n> with the simulated set-top box (extra arguments go to it).
wine_serve_com_port() {
  local number=$1
  shift
  wine_list_com_port "$number" "$WINEPREFIX/stbsim/com$number/wine-end"
  "$KORVO_ROOT/tools/stbsim/serial-pair.sh" start "$number" "$@" >/dev/null
}

wine_stop_com_port() {
  "$KORVO_ROOT/tools/stbsim/serial-pair.sh" stop "$1" >/dev/null 2>&1 || true
}

# The control socket of the simulator that serves COM<n>.
wine_com_port_control() {
  "$KORVO_ROOT/tools/stbsim/serial-pair.sh" control "$1"
}

# A TCP port of 127.0.0.1 free now, for a simulator's control line: a fixed
# one collides with a simulator an earlier run left behind.
free_tcp_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# The Windows path Wine gives a Unix path (drive Z: is the root).
windows_path() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }

# A Wine session of a check's own in SESSION, whose COM<n> is answered by the
# simulated set-top box (extra arguments go to it). Leftovers of an
# interrupted run in this prefix are ended first, and everything ends when
# the calling script exits. SESSION/wine-run runs a program of BUILD there.
wine_serving_session_start() {  # BUILD SESSION NUMBER [stbsim options]
  local build=$1 session=$2
  KORVO_SERVED_PORT=$3
  shift 3
  wine_session_env "$session"
  trap wine_serving_session_stop EXIT
  wine_serving_session_stop
  wine_serve_com_port "$KORVO_SERVED_PORT" "$@"
  wine_session_start "$session"
  wine_session_runner "$build" "$session"
}

# SESSION/wine-run: runs a program of BUILD in the session's prefix, with
# BUILD's dist/ on the DLL search path.
wine_session_runner() {  # BUILD SESSION
  cat >"$2/wine-run" <<RUNNER
#!/bin/sh
export WINEPREFIX='$WINEPREFIX' WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
# The caller's debug channels (the window-driver runner adds the exception
# channel), else the session's.
export WINEDEBUG="\${WINEDEBUG:-$WINEDEBUG}"
export WINEPATH='$(windows_path "$1/dist")'
. '$KORVO_ROOT/tools/wine-arch.sh'
wine_arch_select $WINEARCH
wine_run_program "\$@"
RUNNER
  chmod +x "$2/wine-run"
}

wine_serving_session_stop() {
  wine_stop_com_port "$KORVO_SERVED_PORT"
  wine_session_stop
  wineserver -w >/dev/null 2>&1 || true
}
