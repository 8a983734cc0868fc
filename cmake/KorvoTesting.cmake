# GoogleTest, built from Debian's sources with the cross compiler, and the
# helper that declares one test program run by ctest under Wine.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# GoogleTest looks for Python only for its own tests, which are not built.
set(CMAKE_DISABLE_FIND_PACKAGE_Python ON)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
unset(CMAKE_DISABLE_FIND_PACKAGE_Python)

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
  set_property(GLOBAL PROPERTY KORVO_TEST_LABELS_${name} "${ARG_LABELS}")
  korvo_test_entry_properties("${entries}" ${ARG_TIMEOUT} "${ARG_LABELS}")
endfunction()

# What every ctest entry of a korvo_add_test program has.
function(korvo_test_entry_properties entries timeout labels)
  set_tests_properties(${entries} PROPERTIES TIMEOUT ${timeout})
  # Only failures are printed: a failing test's message is then near the top
  # of what ctest shows, not buried in hundreds of passing lines.
  set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT GTEST_BRIEF=1)
  # Wine checks the heap: a block freed twice or a pointer into a block
  # handed to free fails the test, and freed memory is overwritten, so a
  # read of it shows. Blocks Wine's own libraries free to the wrong heap
  # are theirs, not ours. A program that crashed fails by Wine's report of
  # it: after some tests had run, Wine ended a crashed program with status 0.
  # An exception the program did not catch fails it too, as Wine's exception
  # channel reports it: one raised in a window procedure is caught and let
  # pass by the desktop's dispatcher of window callbacks ("ignoring
  # exception"), and the test goes on as if nothing happened.
  set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT WINEDEBUG=-all,warn+heap,err+seh)
  set_tests_properties(${entries} PROPERTIES FAIL_REGULAR_EXPRESSION
    "heap:unsafe_block_from_ptr[^\n]*(invalid|freed);wine: Unhandled [^\n]*starting debugger;err:seh:[^\n]*")
  if(labels)
    set_tests_properties(${entries} PROPERTIES LABELS "${labels}")
  endif()
endfunction()

# korvo_add_test_apart(<program> <entry> <tests...>)
# The named tests of a korvo_add_test program run as a ctest entry of their
# own, and its other entries (or shards) skip them: a test that takes a
# large share of its shard's time would otherwise hold that shard far past
# the others. Call it before korvo_test_uses_display, which then covers the
# entry too.
function(korvo_add_test_apart program entry)
  list(JOIN ARGN ":" tests)
  get_property(entries GLOBAL PROPERTY KORVO_TEST_ENTRIES_${program})
  get_property(labels GLOBAL PROPERTY KORVO_TEST_LABELS_${program})
  get_test_property(${program}_shard0 TIMEOUT timeout)
  if(NOT timeout)
    get_test_property(${program} TIMEOUT timeout)
  endif()
  set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT GTEST_FILTER=-${tests})
  add_test(NAME ${entry} COMMAND ${program} WORKING_DIRECTORY ${KORVO_TEST_BIN_DIR})
  korvo_test_entry_properties(${entry} ${timeout} "${labels}")
  set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT GTEST_FILTER=${tests})
  set_property(GLOBAL APPEND PROPERTY KORVO_TEST_ENTRIES_${program} ${entry})
endfunction()

# Tests that show windows or message boxes each take a display slot
# (tools/display-slot.sh): run side by side on one display under one Wine
# prefix they were seen to hang each other. Given a program of
# korvo_add_test, it applies to all of the program's shards. They carry the
# label window, and each the label of one of KORVO_WINDOW_SHARES shares,
# window_share_<n>, dealt in turn as they are declared (so a program's
# shards fall in different shares): the 32-bit build runs one share of them
# at a time (tools/test-share.sh), which is what fits in CI's time beside
# the 64-bit build's whole suite.
set(KORVO_WINDOW_SHARES 4)
function(korvo_test_uses_display)
  foreach(test ${ARGN})
    get_property(entries GLOBAL PROPERTY KORVO_TEST_ENTRIES_${test})
    if(NOT entries)
      set(entries ${test})
    endif()
    set_tests_properties(${entries} PROPERTIES RESOURCE_GROUPS display:1)
    foreach(entry ${entries})
      get_property(dealt GLOBAL PROPERTY KORVO_WINDOW_TESTS_DEALT)
      if(NOT dealt)
        set(dealt 0)
      endif()
      math(EXPR share "${dealt} % ${KORVO_WINDOW_SHARES}")
      math(EXPR dealt "${dealt} + 1")
      set_property(GLOBAL PROPERTY KORVO_WINDOW_TESTS_DEALT ${dealt})
      set_property(TEST ${entry} APPEND PROPERTY LABELS window window_share_${share})
    endforeach()
    set_property(TEST ${entries} APPEND PROPERTY ENVIRONMENT KORVO_USES_DISPLAY=1)
    set_property(GLOBAL APPEND PROPERTY KORVO_DISPLAY_TESTS ${entries})
  endforeach()
endfunction()

# korvo_add_view(<name> SOURCES <files...> [LIBS <targets...>] [DEPENDS <targets...>]
#                [ARTIFACT <prefix>] [NO_RUN])
# A window driver: a GoogleTest program of the window driver that ctest runs
# as test <name> in a virtual desktop (korvo_add_view_run), its results and
# pictures named <prefix> (the name by default). DEPENDS are the programs it
# starts besides the runtime. NO_RUN declares the program alone, for one run
# several times, each by a korvo_add_view_run of its own.
function(korvo_add_view name)
  cmake_parse_arguments(ARG "NO_RUN" "ARTIFACT" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} windriver GTest::gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVO_TEST_BIN_DIR})
  add_dependencies(${name} korvo_runtime ${ARG_DEPENDS})
  if(NOT ARG_NO_RUN)
    if(NOT ARG_ARTIFACT)
      set(ARG_ARTIFACT ${name})
    endif()
    korvo_add_view_run(${name} ${name} ${ARG_ARTIFACT})
  endif()
endfunction()

# korvo_add_view_run(<test> <program> <prefix> [<driver arguments>...])
# One run of a window driver by tools/run-desktop-driver.sh, which checks its
# results and keeps its pictures as artifacts/<prefix>*.png; it takes a
# display slot. Environment of the run's own is appended afterwards: set
# whole, it would drop the slot's.
function(korvo_add_view_run test program prefix)
  add_test(NAME ${test}
    COMMAND sh ${PROJECT_SOURCE_DIR}/tools/run-desktop-driver.sh ${CMAKE_BINARY_DIR}/wine-run ${KORVO_TEST_BIN_DIR}
            ${CMAKE_BINARY_DIR}/artifacts ${prefix} ${program}.exe ${ARGN})
  korvo_test_uses_display(${test})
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

# Every target of the build, below <dir>.
function(korvo_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder ${folders})
    korvo_collect_targets(${folder} inner)
    list(APPEND targets ${inner})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# With KORVO_TESTS off (a build of what ships, e.g. the 32-bit one on a
# machine that cannot run its tests), the default target leaves out the test
# programs, benchmarks and showcases (whatever lands in test-bin/) and the
# libraries only they link; they stay declared, and target korvo_tests builds
# them. With it on, as by default, the default target builds everything.
# Called last, once every target is declared.
function(korvo_separate_tests)
  korvo_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(tests)
  set(needed)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT output)
      get_target_property(output ${target} LIBRARY_OUTPUT_DIRECTORY)
    endif()
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    cmake_path(IS_PREFIX KORVO_TEST_BIN_DIR "${output}" NORMALIZE in_test_bin)
    if(output AND in_test_bin)
      list(APPEND tests ${target})
    elseif(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|UTILITY)$" AND NOT excluded)
      list(APPEND needed ${target})
    endif()
  endforeach()
  # A library is needed when a needed target links it or reuses its
  # precompiled header.
  set(queue ${needed})
  while(queue)
    list(POP_FRONT queue target)
    set(uses)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES PRECOMPILE_HEADERS_REUSE_FROM MANUALLY_ADDED_DEPENDENCIES)
      get_target_property(values ${target} ${property})
      if(values)
        list(APPEND uses ${values})
      endif()
    endforeach()
    foreach(used ${uses})
      if(TARGET ${used} AND NOT used IN_LIST needed)
        get_target_property(aliased ${used} ALIASED_TARGET)
        if(aliased)
          set(used ${aliased})
        endif()
        list(APPEND needed ${used})
        list(APPEND queue ${used})
      endif()
    endforeach()
  endwhile()
  set(test_only ${tests})
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY)$" AND NOT target IN_LIST needed)
      list(APPEND test_only ${target})
    endif()
  endforeach()
  add_custom_target(korvo_tests)
  add_dependencies(korvo_tests ${test_only})
  if(NOT KORVO_TESTS)
    set_target_properties(${test_only} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()
