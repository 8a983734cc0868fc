# What makes a build cheaper in processor time.

# Precompiled headers. The Win32 headers and the C++ library (and googletest
# in test programs) are most of what the compiler reads for any source, so
# they are parsed once per build instead of once per source.
#
# Only system headers go in: a header precompiled by CMake counts as a system
# header, whose warnings the compiler keeps quiet, and gcc 12 loses
# "#pragma GCC diagnostic" state kept in a precompiled header. The framework's
# own headers cost little next to <windows.h> anyway.
#
# The compiler uses a precompiled header only with the flags it was made with,
# so there are two, each made once by a target of its own and reused by every
# other: one with the flags every module shares, one with googletest's for the
# programs that link it. A source still includes all it uses; configure with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DKORVO_COMPILE_IN_BATCHES=OFF to
# check that it does.
set(KORVO_PRECOMPILED_HEADERS
  <windows.h> <tchar.h>
  <algorithm> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <map> <memory> <string>
  <utility> <vector>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled/korvo_precompiled.cpp CONTENT "")
add_library(korvo_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled/korvo_precompiled.cpp)
target_precompile_headers(korvo_precompiled PRIVATE ${KORVO_PRECOMPILED_HEADERS})

add_library(korvo_precompiled_tests OBJECT ${CMAKE_BINARY_DIR}/precompiled/korvo_precompiled.cpp)
target_precompile_headers(korvo_precompiled_tests PRIVATE ${KORVO_PRECOMPILED_HEADERS} <gtest/gtest.h>)
target_link_libraries(korvo_precompiled_tests PRIVATE GTest::gtest)

# Every C++ target under <dir> reuses one of the two precompiled headers; call
# it once, after all targets are declared. googletest's own build has flags of
# its own, and the C sources of the LZMA SDK have none to share.
#
# Every target also compiles its sources in batches of eight, each batch one
# translation unit, so the framework's and Vrx's own headers are parsed once a
# batch rather than once a source. The sources of a target name their
# file-scope helpers apart; a test program whose sources still share such
# names says so with UNITY_BUILD OFF.
option(KORVO_COMPILE_IN_BATCHES "Compile each target's sources in batches of eight" ON)

# The batches are written here rather than by CMake's unity build, which names
# each source by its absolute path: the compiler cache hashes a batch's text,
# so such a batch compiled in one checkout was never reused by another. Here a
# source is named relative to its batch's folder, which is the same in every
# checkout whose build folder sits at the same place inside it.
function(korvo_compile_in_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch_dir ${binary_dir}/CMakeFiles/${target}.dir/Batches)
  set(kept)
  set(batched)
  foreach(source ${sources})
    if(source MATCHES "\\$<")
      list(APPEND kept "${source}")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    get_source_file_property(skip ${path} DIRECTORY ${source_dir} SKIP_UNITY_BUILD_INCLUSION)
    if(path MATCHES "\\.(cpp|cc)$" AND NOT skip)
      list(APPEND batched ${path})
    else()
      list(APPEND kept ${path})
    endif()
  endforeach()
  list(LENGTH batched count)
  set(batch 0)
  foreach(first RANGE 0 ${count} 8)
    if(first EQUAL count)
      break()
    endif()
    list(SUBLIST batched ${first} 8 members)
    set(text "/* generated */\n")
    foreach(member ${members})
      cmake_path(RELATIVE_PATH member BASE_DIRECTORY ${batch_dir} OUTPUT_VARIABLE relative)
      string(APPEND text "\n#include \"${relative}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${batch_dir}/batch_${batch}.cpp CONTENT "${text}" @ONLY)
    list(APPEND kept ${batch_dir}/batch_${batch}.cpp)
    math(EXPR batch "${batch} + 1")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
endfunction()

function(korvo_speed_up_compiles dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR target MATCHES "^korvo_precompiled"
       OR NOT sources MATCHES "\\.(cpp|cc)(;|$)"
       OR sources MATCHES "\\.c(;|$)")
      continue()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries MATCHES "GTest::")
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM korvo_precompiled_tests)
      # gcc takes a source in a batch for a header, and warns of a test class
      # whose fixture lives in the source's anonymous namespace as though
      # other sources saw it too; each source is still compiled once.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    else()
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM korvo_precompiled)
    endif()
    get_target_property(unity ${target} UNITY_BUILD)
    if(KORVO_COMPILE_IN_BATCHES AND unity STREQUAL "unity-NOTFOUND")
      korvo_compile_in_batches(${target})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder ${folders})
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${folder}" NORMALIZE inside)
    if(inside)
      korvo_speed_up_compiles(${folder})
    endif()
  endforeach()
endfunction()

# A source that must include a Win32 header before <windows.h> (<winsock2.h>)
# or define what <windows.h> reads (OEMRESOURCE) is compiled without the
# precompiled header and on its own, not in a unity batch.
function(korvo_source_includes_windows_itself)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
