# The share of the window tests that the 32-bit build runs (sourced by
# tools/test.sh). Its non-window tests all run, and of its window tests one
# share, the label window_share_<n> that korvo_test_uses_display dealt: the
# whole suite of both builds does not fit in CI's time on a machine of two
# processors, and the 64-bit build runs every window test anyway. The share
# turns with the checkout's count of commits, so successive landings run
# each share in turn; KORVO_I686_WINDOW_SHARE names one (0, 1, ...) or "all".

# The number of shares the build's window tests were dealt into.
window_share_count() {  # BUILD
  ctest --test-dir "$1" --print-labels | grep -c '^ *window_share_[0-9]*$' ||
    { echo "the tests of $1 carry no window_share_<n> label" >&2; return 1; }
}

# The share to run: KORVO_I686_WINDOW_SHARE, else the count of the commits of
# the checkout at ROOT (or, outside a git checkout, of days since 1970)
# modulo the number of shares.
window_share_chosen() {  # ROOT COUNT
  local turn
  if [ -n "${KORVO_I686_WINDOW_SHARE:-}" ]; then
    case $KORVO_I686_WINDOW_SHARE in
      all) echo all; return ;;
      *[!0-9]*) ;;
      *) if [ "$KORVO_I686_WINDOW_SHARE" -lt "$2" ]; then echo "$KORVO_I686_WINDOW_SHARE"; return; fi ;;
    esac
    echo "KORVO_I686_WINDOW_SHARE=$KORVO_I686_WINDOW_SHARE: give a share from 0 to $(($2 - 1)), or all" >&2
    return 1
  fi
  turn=$(git -C "$1" rev-list --count HEAD 2>/dev/null) || turn=$(($(date +%s) / 86400))
  echo $((turn % $2))
}

# The ctest arguments, one a line, that leave out the window tests of every
# other share (none for all), and a word on the share to the error output.
window_share_ctest_args() {  # ROOT BUILD
  local count share others=
  count=$(window_share_count "$2") || return 1
  share=$(window_share_chosen "$1" "$count") || return 1
  if [ "$share" = all ]; then
    echo "Every window test runs on this build (KORVO_I686_WINDOW_SHARE=all)." >&2
    return
  fi
  for ((n = 0; n < count; n++)); do
    [ "$n" = "$share" ] || others=${others:+$others|}$n
  done
  echo "Window tests of share $share of $count run on this build, the others on the 64-bit build" \
    "(KORVO_I686_WINDOW_SHARE=all runs them all)." >&2
  [ -z "$others" ] || printf '%s\n' -LE "^window_share_($others)\$"
}
