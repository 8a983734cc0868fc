# Sourced (POSIX sh) by each build's wine-run and by tools/wine-session.sh.
# tools/test.sh runs window tests side by side, each on a display slot of its
# own: an Xvfb display with a Wine prefix and that prefix's wineserver, made
# by wine_display_pool_start (tools/wine-session.sh) in the folder named by
# KORVO_DISPLAY_SLOTS. ctest hands a test its slot through the test's
# resource group: CTEST_RESOURCE_GROUP_0_DISPLAY="id:<slot>,slots:1".

# Sets DISPLAY and KORVO_SLOT_PREFIX to those of the test's slot; fails when
# ctest gave the test none. A window test given none while the slots are up
# (ctest run without their resources file) would share the display with
# others: it stops.
display_slot_enter() {
  case ${CTEST_RESOURCE_GROUP_0_DISPLAY:-} in
    id:*) ;;
    *)
      if [ -n "${KORVO_USES_DISPLAY:-}" ] && [ -n "${KORVO_DISPLAY_SLOTS:-}" ]; then
        echo "ctest gave this window test no display slot: run it through tools/test.sh, which hands out the slots of $KORVO_DISPLAY_SLOTS/slots.json" >&2
        exit 1
      fi
      return 1
      ;;
  esac
  display_slot=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:}
  display_slot=${KORVO_DISPLAY_SLOTS:-}/${display_slot%%,*}
  if [ -z "${KORVO_DISPLAY_SLOTS:-}" ] || ! read -r DISPLAY <"$display_slot/display"; then
    echo "no display slot at '$display_slot': start them with wine_display_pool_start (tools/test.sh does)" >&2
    exit 1
  fi
  export DISPLAY
  KORVO_SLOT_PREFIX=$display_slot/wineprefix
}
