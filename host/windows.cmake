# korvo.exe: the application, its frames and the console, with the first
# forms of the library's frame windows and docking pane it derives from.

# The console's cores, free of windows: tested directly.
add_library(host_console STATIC ConsoleText.cpp OutputRing.cpp)
target_include_directories(host_console PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

korvo_add_gui_exe(korvo
  AboutDialog.cpp
  CChildFrame.cpp
  CComEdit.cpp
  CFilterInputDlg.cpp
  CKorvoApp.cpp
  CMainFrame.cpp
  OutputBar.cpp
  OutputComponent.cpp
  korvo.rc
  $<TARGET_OBJECTS:vrx_foundation_resources>)
target_link_libraries(korvo PRIVATE host_console host_logic bus framework vrx comctl32)
add_dependencies(korvo korvo_runtime)

korvo_add_test(host_console_tests
  SOURCES tests/ConsoleTextTest.cpp tests/OutputRingTest.cpp
  LIBS host_console)

# Plug-ins for korvo's window tests, each built with its own title, window
# wish and dll_init answer.
set(KORVO_TEST_PLUGIN_DIR ${KORVO_TEST_BIN_DIR}/korvo-plugins)
function(korvo_test_plugin target title gui init_result)
  korvo_add_dll(${target} tests/korvo/KorvoTestPlugin.cpp tests/korvo/KorvoTestPlugin.rc)
  target_include_directories(${target} PRIVATE tests/korvo)
  target_link_libraries(${target} PRIVATE plugin_interface framework)
  target_compile_definitions(${target} PRIVATE PLUGIN_TITLE="${title}" PLUGIN_IS_GUI=${gui}
                                               PLUGIN_INIT_RESULT=${init_result})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVO_TEST_PLUGIN_DIR})
endfunction()
korvo_test_plugin(korvo_test_com "COM connection" 1 1)
korvo_test_plugin(korvo_test_zim "ZIM" 1 1)
korvo_test_plugin(korvo_test_seed "Seedvaults" 1 1)
korvo_test_plugin(korvo_test_quiet "quiet" 0 1)
korvo_test_plugin(korvo_test_broken "broken" 1 0)

# The driver's sources: a file for each part of korvo it drives.
korvo_add_view(korvo_window_tests
  SOURCES
    tests/KorvoDriverMain.cpp tests/KorvoDriverSupport.cpp
    tests/KorvoStartTest.cpp tests/KorvoConsoleTest.cpp tests/KorvoDialogsTest.cpp tests/KorvoAboutBoxTest.cpp
    tests/KorvoWindowsManagerTest.cpp tests/KorvoCustomizeTest.cpp tests/KorvoMenusTest.cpp
    tests/KorvoOutputPaneTest.cpp tests/KorvoPaneDragTest.cpp tests/KorvoViewsTest.cpp tests/KorvoOnTopTest.cpp
    tests/KorvoClosingTest.cpp
  LIBS vrx_picture_checks shlwapi
  DEPENDS korvo korvo_test_com korvo_test_zim korvo_test_seed korvo_test_quiet korvo_test_broken
          portlink zim tailor seedvaults korvo_settings
  NO_RUN)
target_include_directories(korvo_window_tests PRIVATE tests/korvo)
korvo_add_view_run(korvo_windows korvo_window_tests korvo)
# One of the longest checks: started first even where no timings are recorded.
set_tests_properties(korvo_windows PROPERTIES COST 70)
set_property(TEST korvo_windows APPEND PROPERTY ENVIRONMENT
  GTEST_FILTER=-KorvoViews.*:KorvoViewTexts.*:KorvoRestarts.*:KorvoAlone.*)
# Runs of the same driver of their own, side by side with the rest, each
# well within the driver's time limit: the views korvo ships and its sheets
# as they are drawn, whether their texts read in every look, korvo started
# again and again, and the tests that each start a korvo of their own.
function(korvo_window_tests_run name suite)
  korvo_add_view_run(${name} korvo_window_tests ${name})
  set_tests_properties(${name} PROPERTIES COST 60)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT GTEST_FILTER=${suite}.*)
endfunction()
korvo_window_tests_run(korvo_views KorvoViews)
korvo_window_tests_run(korvo_view_texts KorvoViewTexts)
korvo_window_tests_run(korvo_restarts KorvoRestarts)
korvo_window_tests_run(korvo_alone KorvoAlone)

# The windows korvo owns stay above it on a desktop with a window manager,
# as users have it, which the virtual desktops of the other runs are not.
# The manager draws korvo's title itself, active for the window that has
# the display's input: the title test sees whether a floating toolbar took it.
add_test(NAME korvo_on_top_managed
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/run-display-driver.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
          korvo_on_top_managed openbox korvo_window_tests.exe)
set(KORVO_TAB_CLICK_TESTS
  KorvoAlone.AFloatingOutputStaysAboveKorvoThroughTabClicks:KorvoAlone.AFloatingToolbarStaysAboveKorvoThroughTabClicks)
set_property(TEST korvo_on_top_managed APPEND PROPERTY ENVIRONMENT
  GTEST_FILTER=KorvoAlone.TheCustomizeSheetAndANewToolbarStayAboveKorvoAfterAClickInKorvo:KorvoAlone.AClickOnAFloatingToolbarLeavesKorvosTitleActive:${KORVO_TAB_CLICK_TESTS})
korvo_test_uses_display(korvo_on_top_managed)
# The same windows as tools/run.sh shows them where no window manager runs:
# on the display itself, not in a virtual desktop.
add_test(NAME korvo_on_top_no_manager
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/run-display-driver.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
          korvo_on_top_no_manager none korvo_window_tests.exe)
set_property(TEST korvo_on_top_no_manager APPEND PROPERTY ENVIRONMENT GTEST_FILTER=${KORVO_TAB_CLICK_TESTS})
korvo_test_uses_display(korvo_on_top_no_manager)

# A user's tour of korvo with the plug-ins it ships, real input step by step,
# each step looked at as the user sees it. Its parts run side by side, each
# with a korvo of its own.
korvo_add_view(korvo_tour_tests SOURCES tests/KorvoTourTest.cpp tests/KorvoDriverSupport.cpp LIBS shlwapi
  DEPENDS korvo portlink zim tailor seedvaults korvo_settings NO_RUN)
target_include_directories(korvo_tour_tests PRIVATE tests/korvo)
function(korvo_tour_run name test)
  korvo_add_view_run(${name} korvo_tour_tests ${name})
  set_tests_properties(${name} PROPERTIES COST 60)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT GTEST_FILTER=KorvoTour.${test})
endfunction()
korvo_tour_run(korvo_tour_menus Menus)
korvo_tour_run(korvo_tour_panes Panes)
korvo_tour_run(korvo_tour_customise CustomiseLookAndRestart)

# Prints the console's figures against a running korvo.exe; not run by ctest.
add_executable(korvo_console_benchmark benchmarks/ConsoleBenchmark.cpp)
target_link_libraries(korvo_console_benchmark PRIVATE windriver)
set_target_properties(korvo_console_benchmark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVO_TEST_BIN_DIR})
add_dependencies(korvo_console_benchmark korvo korvo_runtime korvo_test_com korvo_test_zim korvo_test_seed)

# The bare Win32 program that korvo's start-up is measured against
# (benchmarks/startup_benchmark.py); not run by ctest.
korvo_add_gui_exe(bare_window_bench benchmarks/BareWindow.cpp)
set_target_properties(bare_window_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVO_TEST_BIN_DIR})

# What korvo loads at start is mapped by Wine, not read whole, and does not
# bring the printing system with it: korvo, the framework, the plug-ins and
# the runtime (cmake/CheckStartupModules.cmake).
set(KORVO_STARTUP_MODULES $<TARGET_FILE:korvo> $<TARGET_FILE:framework> $<TARGET_FILE:portlink> $<TARGET_FILE:zim>
                          $<TARGET_FILE:tailor> $<TARGET_FILE:seedvaults> ${KORVO_RUNTIME_DLLS})
add_test(NAME korvo_startup_modules
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} "-DMODULES=$<JOIN:${KORVO_STARTUP_MODULES},$<COMMA>>"
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckStartupModules.cmake)
