# The native build's part of the toolbars: the stored button record, the
# reader of archived buttons and the row layout (see cmake/KorvoNative.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/controls/sources.cmake)
korvo_native_library(vrx_toolbars_native
  SOURCES ${VRX_TOOLBARS_PORTABLE_SOURCES} ${VRX_TOOLBARS_CONTROLS_PORTABLE_SOURCES}
  INCLUDES ..
  LIBS framework_native)

korvo_native_test(vrx_toolbars_native_tests
  SOURCES ${VRX_TOOLBARS_PORTABLE_TEST_SOURCES} ${VRX_TOOLBARS_CONTROLS_PORTABLE_TEST_SOURCES}
  LIBS vrx_toolbars_native)

korvo_fuzz_target(button_archive_fuzz
  SOURCES tests/fuzz/ButtonArchiveFuzz.cpp tests/StoredButtonSamples.cpp
  INCLUDES tests
  LIBS vrx_toolbars_native
  CORPUS tests/fuzz/corpus/button_archive_fuzz)

korvo_fuzz_target(button_list_fuzz
  SOURCES tests/fuzz/ButtonListFuzz.cpp tests/StoredButtonSamples.cpp
  INCLUDES tests
  LIBS vrx_toolbars_native
  CORPUS tests/fuzz/corpus/button_list_fuzz)

korvo_fuzz_target(command_usage_fuzz
  SOURCES tests/fuzz/CommandUsageFuzz.cpp
  LIBS vrx_toolbars_native
  CORPUS tests/fuzz/corpus/command_usage_fuzz)

# The menu store's temporary file of a bar.
korvo_fuzz_target(menu_store_fuzz
  SOURCES tests/fuzz/MenuStoreFuzz.cpp tests/StoredButtonSamples.cpp
  INCLUDES tests
  LIBS vrx_toolbars_native
  CORPUS tests/fuzz/corpus/menu_store_fuzz)

add_executable(menu_store_seeds
  ${CMAKE_CURRENT_LIST_DIR}/tests/fuzz/MenuStoreSeeds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/StoredButtonSamples.cpp)
target_include_directories(menu_store_seeds PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests)
target_link_libraries(menu_store_seeds PRIVATE vrx_toolbars_native)

# A menu button's record with its sub-items; menu_button_seeds <corpus root>
# writes the seeds again with the menu button's own writer.
korvo_fuzz_target(menu_button_archive_fuzz
  SOURCES tests/fuzz/MenuButtonArchiveFuzz.cpp tests/StoredButtonSamples.cpp
  INCLUDES tests
  LIBS vrx_toolbars_native
  CORPUS tests/fuzz/corpus/menu_button_archive_fuzz)

add_executable(menu_button_seeds
  ${CMAKE_CURRENT_LIST_DIR}/tests/fuzz/MenuButtonSeeds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/StoredButtonSamples.cpp)
target_include_directories(menu_button_seeds PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests)
target_link_libraries(menu_button_seeds PRIVATE vrx_toolbars_native)

# The records combo and edit box buttons append to theirs; toolbar_controls_seeds
# <vrx/toolbars/controls/tests/fuzz/corpus> writes the seeds again with their
# own writers.
korvo_fuzz_target(toolbar_control_archive_fuzz
  SOURCES controls/tests/fuzz/ToolbarControlArchiveFuzz.cpp
  LIBS vrx_toolbars_native
  CORPUS controls/tests/fuzz/corpus/toolbar_control_archive_fuzz)

add_executable(toolbar_controls_seeds ${CMAKE_CURRENT_LIST_DIR}/controls/tests/fuzz/ToolbarControlSeeds.cpp)
target_link_libraries(toolbar_controls_seeds PRIVATE vrx_toolbars_native)
