# Sourced (POSIX sh): wine_arch_select win32|win64 picks the Wine loader of a
# build's architecture. Debian's `wine` wrapper would start the 32-bit loader
# whenever wine32 is installed, even where the kernel cannot run it.
wine_arch_select() {
  case $1 in
    win32) KORVO_WINE=/usr/lib/wine/wine ;;
    win64) KORVO_WINE=/usr/lib/wine/wine64 ;;
    *) echo "no Wine architecture '$1' (win32 or win64)" >&2; return 1 ;;
  esac
  export WINEARCH="$1" WINELOADER="$KORVO_WINE" KORVO_WINE
}

# The build folder that holds FOLDER: the nearest one with a wine-arch file.
wine_build_of() {
  folder=$1
  while [ ! -f "$folder/wine-arch" ]; do
    if [ "$folder" = / ] || [ -z "$folder" ]; then
      echo "no build folder holds $1 (no wine-arch file above it)" >&2
      return 1
    fi
    folder=$(dirname "$folder")
  done
  printf '%s\n' "$folder"
}

# The architecture of the build folder that holds FOLDER.
wine_arch_of() {
  folder=$(wine_build_of "$1") || return 1
  cat "$folder/wine-arch"
}

# Whether this machine executes 32-bit x86 programs, found by running one: the
# 32-bit Wine loader. Some kernels refuse them ("Exec format error"); where a
# user-mode emulator runs them instead (binfmt_misc), a test run would take
# hours, so that counts as no.
wine_win32_runs() {
  [ -x /usr/lib/wine/wine ] || return 1
  timeout 30 /usr/lib/wine/wine --version >/dev/null 2>&1 || return 1
  ! grep -qs '^enabled' /proc/sys/fs/binfmt_misc/qemu-i386
}

# Runs the Wine loader on ARGS, copying the program's output to ours until
# the program ends, and exits with its status. Wine leaves its console server
# (conhost.exe) running after a program gave a child a new console, and that
# server holds on to the output it inherited: a caller reading a pipe to its
# end (ctest) would wait for the prefix to shut down. So the program writes
# to files that are relayed while it runs, each from its first line: the
# program may have written some before its relay starts. A signal ends the
# program.
wine_run_program() {
  wine_out=$(mktemp) && wine_err=$(mktemp) || return 1
  # A job started with & would read /dev/null: it reads our input through 3.
  exec 3<&0
  "$KORVO_WINE" "$@" <&3 >"$wine_out" 2>"$wine_err" 3<&- &
  wine_program=$!
  exec 3<&-
  trap 'kill "$wine_program" 2>/dev/null' INT TERM HUP
  tail -n +1 -s 0.1 --pid="$wine_program" -f "$wine_out" &
  wine_out_relay=$!
  tail -n +1 -s 0.1 --pid="$wine_program" -f "$wine_err" >&2 &
  wine_err_relay=$!
  wine_status=0
  wait "$wine_program" || wine_status=$?
  # A trapped signal ends the wait early: wait again for the real status.
  while kill -0 "$wine_program" 2>/dev/null; do
    wine_status=0
    wait "$wine_program" || wine_status=$?
  done
  wait "$wine_out_relay" "$wine_err_relay"
  rm -f "$wine_out" "$wine_err"
  return "$wine_status"
}
