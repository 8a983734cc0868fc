# The planner's window-free core, shared by the Windows build
# (CMakeLists.txt) and the native one (native.cmake).
set(VRX_PLANNER_CORE_SOURCES
  CVrxPAppointment.cpp
  CVrxPAppointmentBaseProperty.cpp
  CVrxPAppointmentBaseStorage.cpp
  CVrxPAppointmentPiece.cpp
  CVrxPAppointmentPieceList.cpp
  CVrxPAppointmentProperty.cpp
  CVrxPAppointmentPropertyImages.cpp
  CVrxPAppointmentPropertyList.cpp
  CVrxPAppointmentStorage.cpp
  CVrxPAppointmentTimeText.cpp
  CVrxPCalendarBar.cpp
  CVrxPPlannerView.cpp
  CVrxPRecurrence.cpp
  CVrxPRecurrenceBaseRule.cpp
  CVrxPRecurrenceRuleDaily.cpp
  CVrxPRecurrenceRuleMonthly.cpp
  CVrxPRecurrenceRuleRegistrator.cpp
  CVrxPRecurrenceRuleWeekly.cpp
  CVrxPRecurrenceRuleYearly.cpp
  CVrxPTimeLocale.cpp
  VrxPDayOfMonth.cpp
  VrxPPlannerArchive.cpp)

set(VRX_PLANNER_TEST_SOURCES
  tests/AppointmentTest.cpp
  tests/DateHelpersTest.cpp
  tests/PlannerArchiveTest.cpp
  tests/RecurrenceRulesTest.cpp
  tests/RecurrenceTest.cpp
  tests/StorageTest.cpp
  tests/PlannerTestSupport.cpp)

# The planner's windows, built into the Vrx library (CMakeLists.txt).
set(VRX_PLANNER_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/control/CVrxPPlannerManagerCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control/CVrxPPlannerManagerCtrlImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control/CVrxPPlannerManagerCtrlInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control/CVrxPPlannerManagerCtrlTips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control/CVrxPPlannerManagerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit/CVrxPAppointmentEditBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit/CVrxPAppointmentInPlaceEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPAppointmentDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewAppointment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewMonth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewMonthDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewMonthLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewPainting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewWeek.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewWeekLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views/CVrxPPlannerViewWeeks.cpp)
