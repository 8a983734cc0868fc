# GoogleTest, built from Debian's sources with the cross compiler, and the
# helper that declares one test program run by ctest under Wine.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# korvo_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>]
#                [TIMEOUT <seconds>] [SHARDS <count>])
# SHARDS splits a long program into that many ctest tests, <name>_shard<i>,
# each running its share of the program's tests (GoogleTest's sharding), so
# that they run side by side and none comes near its time limit.
function(korvo_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVO_TEST_BIN_DIR})
  add_dependencies(${name} korvo_runtime)
  # A test that waits for a window that never comes must fail, not hang CI.
  # A program of several hundred window tests says how long it may take.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(ARG_SHARDS GREATER 1)
    set(entries)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}_shard${shard} COMMAND ${name} WORKING_DIRECTORY ${KORVO_TEST_BIN_DIR})
      set_tests_properties(${name}_shard${shard} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
      list(APPEND entries ${name}_shard${shard})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${KORVO_TEST_BIN_DIR})
    set(entries ${name})
  endif()
  set_property(GLOBAL PROPERTY KORVO_TEST_ENTRIES_${name} ${entries})
  set_tests_properties(${entries} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  # Only failures are printed: a failing test's message is then near the top
  # of what ctest shows, not buried in hundreds of passing lines.
  set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT GTEST_BRIEF=1)
  # Wine checks the heap: a block freed twice or a pointer into a block
  # handed to free fails the test, and freed memory is overwritten, so a
  # read of it shows. Blocks Wine's own libraries free to the wrong heap
  # are theirs, not ours.
  set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT WINEDEBUG=-all,warn+heap)
  set_tests_properties(${entries} PROPERTIES FAIL_REGULAR_EXPRESSION "heap:unsafe_block_from_ptr[^\n]*(invalid|freed)")
  if(ARG_LABELS)
    set_tests_properties(${entries} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# Tests that show windows or message boxes each take a display slot
# (tools/display-slot.sh): run side by side on one display under one Wine
# prefix they were seen to hang each other. Given a program of
# korvo_add_test, it applies to all of the program's shards.
function(korvo_test_uses_display)
  foreach(test ${ARGN})
    get_property(entries GLOBAL PROPERTY KORVO_TEST_ENTRIES_${test})
    if(NOT entries)
      set(entries ${test})
    endif()
    set_tests_properties(${entries} PROPERTIES RESOURCE_GROUPS display:1)
    set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT KORVO_USES_DISPLAY=1)
    set_property(GLOBAL APPEND PROPERTY KORVO_DISPLAY_TESTS ${entries})
  endforeach()
endfunction()

# Called last, once every test is declared. ctest run without the display
# slots (no resources file, no KORVO_DISPLAY_SLOTS) hands out none: window
# tests then take turns on the one display, by the lock that the file of
# display-turns/ sets. ctest reads that file after every other folder's
# tests, since it is the last folder.
function(korvo_display_turns)
  add_subdirectory(${PROJECT_SOURCE_DIR}/cmake/display-turns ${CMAKE_BINARY_DIR}/display-turns)
endfunction()

# korvo_add_exports_test(<name> <dll target> <export...>): the DLL exports each
# name exactly as written, undecorated, as a caller's GetProcAddress asks.
function(korvo_add_exports_test name target)
  list(JOIN ARGN "," exports)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DDLL=$<TARGET_FILE:${target}>
            -DEXPORTS=${exports} -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
endfunction()
