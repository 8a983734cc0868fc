korvo_add_test(framework_files_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/ArchiveBytes.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/ArchiveDamageTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/ArchiveFormatTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/ArchiveObjectTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/FileFindTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/FileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/MemFileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/SampleObjects.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/SharedFileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/StdioFileTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/files/tests/TempFolder.cpp
  LIBS framework)
# The big-index test stores and loads some 32,000 objects; with Wine's heap
# checks, which walk the heap at every allocation, it took minutes. It runs
# as an entry of its own without them (Wine still reports its exceptions);
# the other tests keep them on the same archive code.
korvo_add_test_apart(framework_files_tests framework_files_big_indexes
  ArchiveObjectTest.LargeMapsUseTheBigIndexEscape)
set_property(TEST framework_files_big_indexes APPEND PROPERTY ENVIRONMENT WINEDEBUG=-all,err+seh)
