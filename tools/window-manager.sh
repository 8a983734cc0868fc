# Sourced (bash) by the checks that show korvo's windows as users see them on
# a desktop with a window manager: openbox over the session's display, and
# Wine's windows handed to it, as tools/run.sh hands them to the user's
# (wine_windows_managed; tools/wine-session.sh keeps them unmanaged for every
# other test, since a hide waits for a manager's answer).
# Call wm_session_start in a Wine session that has a display of its own
# (KORVO_OWN_DISPLAY) and a prefix of its own; wm_session_stop ends the
# manager, and wine_session_stop the rest.

wm_session_start() {
  openbox --sm-disable >/dev/null 2>&1 </dev/null &
  KORVO_WM_PID=$!
  local tries=0
  until [ "$(display_window_manager)" = Y ]; do
    tries=$((tries + 1))
    if [ $tries -ge 100 ] || ! kill -0 "$KORVO_WM_PID" 2>/dev/null; then
      echo "openbox did not take the display $DISPLAY" >&2
      return 1
    fi
    sleep 0.1
  done
  # The prefix's services and desktop, started with the session, start
  # again with the setting the display now asks for.
  KORVO_WINDOWS_MANAGED=$(display_window_manager)
  export KORVO_WINDOWS_MANAGED
  wine_prefix_create
}

wm_session_stop() {
  if [ -n "${KORVO_WM_PID:-}" ]; then
    kill "$KORVO_WM_PID" 2>/dev/null || true
    wait "$KORVO_WM_PID" 2>/dev/null || true
    KORVO_WM_PID=
  fi
}
