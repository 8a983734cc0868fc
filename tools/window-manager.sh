# Sourced (bash) by the checks that show korvo's windows as users see them on
# a desktop with a window manager: openbox over the session's display, and
# Wine's windows handed to it ("Managed" on; tools/wine-session.sh turns it
# off for every other test, since a hide waits for a manager's answer).
# Call wm_session_start in a Wine session that has a display of its own
# (KORVO_OWN_DISPLAY) and a prefix of its own; wm_session_stop ends the
# manager, and wine_session_stop the rest.

wm_session_start() {
  "$KORVO_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1 </dev/null
  # A program takes the setting as it starts; the prefix's services and
  # desktop, started with the session, are started again with it.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  wineserver -p >/dev/null 2>&1 </dev/null
  openbox --sm-disable >/dev/null 2>&1 </dev/null &
  KORVO_WM_PID=$!
  local tries=0
  # The manager has taken the display once it names itself on the root.
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ $tries -ge 100 ] || ! kill -0 "$KORVO_WM_PID" 2>/dev/null; then
      echo "openbox did not take the display $DISPLAY" >&2
      return 1
    fi
    sleep 0.1
  done
  "$KORVO_WINE" cmd /c exit 0 </dev/null >/dev/null 2>&1
}

wm_session_stop() {
  if [ -n "${KORVO_WM_PID:-}" ]; then
    kill "$KORVO_WM_PID" 2>/dev/null || true
    wait "$KORVO_WM_PID" 2>/dev/null || true
    KORVO_WM_PID=
  fi
}
