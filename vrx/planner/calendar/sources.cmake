# The month calendar, its month picker and the date field's drop-down part,
# built into the Vrx library (they draw through the looks), with their
# window tests.
target_sources(vrx PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CCalendarPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPCalendarBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPCalendarMenuButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPDateTimeCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthCalendarDates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthCalendarDrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthCalendarLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthCalendarMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthCalendarPaint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthCalendarSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPMonthPicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CVrxPUserLocaleScope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VrxPWeekCursor.cpp)

korvo_add_test(vrx_calendar_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarDatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/UserLocaleScopeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarWindowFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarSelectionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarInputTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/MonthPickerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/DateTimeDropDownTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarBarTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarRandomTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarPopupTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CalendarPlannerKeysTest.cpp
  LIBS vrx windriver)
target_include_directories(vrx_calendar_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/tests
                                                  ${CMAKE_CURRENT_LIST_DIR}/../tests/windows
                                                  ${PROJECT_SOURCE_DIR}/framework/windows/tests)
korvo_test_uses_display(vrx_calendar_tests)

# The showcase photographed in a virtual desktop, once per look
# ("calendar-base", "calendar-2003", "calendar-2007").
korvo_add_view(vrx_calendar_showcase SOURCES ${CMAKE_CURRENT_LIST_DIR}/showcase/CalendarShowcaseMain.cpp
  LIBS vrx_picture_checks NO_RUN)
target_include_directories(vrx_calendar_showcase PRIVATE ${CMAKE_CURRENT_LIST_DIR})
foreach(look base 2003 2007)
  korvo_add_view_run(vrx_calendar_showcase_${look} vrx_calendar_showcase calendar-${look})
endforeach()

# Prints the figures of a layout, a full repaint and an arrow step; not a test.
add_executable(vrx_calendar_benchmark ${CMAKE_CURRENT_LIST_DIR}/benchmarks/CalendarBenchmark.cpp)
target_include_directories(vrx_calendar_benchmark PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vrx_calendar_benchmark PRIVATE vrx)
set_target_properties(vrx_calendar_benchmark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVO_TEST_BIN_DIR})
add_dependencies(vrx_calendar_benchmark korvo_runtime)
