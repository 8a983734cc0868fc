# Platform libraries that korvo's modules load at their first call instead of
# at start. comdlg32 brings the platform's printing support with it, and
# under Wine the printing system's client and some twenty-five libraries it
# needs: tens of milliseconds of every start, for a file dialog that most runs
# never open.
#
# korvo_add_delay_loaded_library(NAME) makes the target NAME_delayed, linked
# in place of NAME: a delay-import library of every function the toolchain's
# import library of NAME declares.
function(korvo_add_delay_loaded_library name)
  find_library(KORVO_IMPORT_LIBRARY_${name} NAMES lib${name}.a REQUIRED)
  execute_process(
    COMMAND ${CMAKE_NM} ${KORVO_IMPORT_LIBRARY_${name}}
    OUTPUT_VARIABLE symbols
    COMMAND_ERROR_IS_FATAL ANY)
  # Import symbols read "__imp_Name" (64-bit) or "__imp__Name@bytes" (32-bit,
  # with the C prefix that dlltool adds again itself).
  string(REGEX MATCHALL " I __imp__?[A-Za-z0-9_@]+" imports "${symbols}")
  set(definition "LIBRARY ${name}.dll\nEXPORTS\n")
  set(kept_thunks)
  foreach(import ${imports})
    string(REGEX REPLACE "^ I __imp_" "" export "${import}")
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      # The 32-bit linker drops an import's thunk that nothing names, even
      # though the delay-load slot starts out pointing at it: the slot would
      # hold 0 and the first call would jump there.
      list(APPEND kept_thunks "-Wl,-u,${export}")
      string(REGEX REPLACE "^_" "" export "${export}")
    endif()
    string(APPEND definition "${export}\n")
  endforeach()
  set(folder ${CMAKE_BINARY_DIR}/delay-load)
  set(library ${folder}/lib${name}_delayed.a)
  # Made again only when its exports change: dlltool stamps the archive with
  # the time, and every module linking it would link again at each configure.
  set(built_from ${folder}/${name}.def.built)
  set(previous_definition)
  if(EXISTS ${library} AND EXISTS ${built_from})
    file(READ ${built_from} previous_definition)
  endif()
  if(NOT previous_definition STREQUAL definition)
    file(WRITE ${folder}/${name}.def "${definition}")
    # --kill-at: the library exports its stdcall functions by their plain names.
    execute_process(
      COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${folder}/${name}.def --dllname ${name}.dll
              --output-delaylib ${library}
      COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${built_from} "${definition}")
  endif()
  add_library(${name}_delayed STATIC IMPORTED GLOBAL)
  set_target_properties(${name}_delayed PROPERTIES
    IMPORTED_LOCATION ${library}
    INTERFACE_LINK_OPTIONS "${kept_thunks}")
  set_property(GLOBAL APPEND PROPERTY KORVO_DELAY_LIBRARIES ${library})
endfunction()

korvo_add_delay_loaded_library(comdlg32)
