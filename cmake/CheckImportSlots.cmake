# Fails if MODULE calls a function of a delay-loaded library through a slot
# that holds no address: the function's thunk, which the slot points at until
# the first call, was left out of the link (an absolute symbol at 0), so that
# call would jump to 0. DELAY_LIBRARIES: the delay-import libraries, comma-separated.
#   cmake -DNM=<nm> -DMODULE=<file> -DDELAY_LIBRARIES=<a,b> -P CheckImportSlots.cmake
function(symbols_of file out)
  execute_process(COMMAND ${NM} ${file} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} ${file} failed")
  endif()
  set(${out} "\n${symbols}" PARENT_SCOPE)
endfunction()

symbols_of(${MODULE} module_symbols)
string(REPLACE "," ";" DELAY_LIBRARIES "${DELAY_LIBRARIES}")
foreach(library ${DELAY_LIBRARIES})
  symbols_of(${library} library_symbols)
  string(REGEX MATCHALL "\n[0-9a-f]+ T [^\n]+" thunks "${library_symbols}")
  foreach(thunk ${thunks})
    string(REGEX REPLACE "^\n[0-9a-f]+ T " "" name "${thunk}")
    string(REGEX MATCH "\n0+ A ${name}\n" unlinked "${module_symbols}")
    if(unlinked)
      message(FATAL_ERROR "${MODULE}: the delay-load slot of ${name} holds no address (its thunk was not linked)")
    endif()
  endforeach()
endforeach()
