set(PRINTING_TESTS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/printing/tests)

korvo_add_test(framework_printing_tests
  SOURCES
    ${PRINTING_TESTS_DIR}/CPrintDialogTest.cpp
    ${PRINTING_TESTS_DIR}/CPrintInfoTest.cpp
    ${PRINTING_TESTS_DIR}/PreviewViewTest.cpp
    ${PRINTING_TESTS_DIR}/PrintJobTest.cpp
    ${PRINTING_TESTS_DIR}/TestPrinter.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/windows/tests/ModalDriver.cpp
  LIBS framework windriver winspool)
target_include_directories(framework_printing_tests PRIVATE ${PRINTING_TESTS_DIR}
                                                            ${CMAKE_CURRENT_SOURCE_DIR}/windows/tests)
korvo_test_uses_display(framework_printing_tests)
# The printing tests set up a printer of their own in the Wine prefix and
# make it the default; two programs doing so at once would share it.
set_property(TEST framework_printing_tests APPEND PROPERTY RESOURCE_LOCK test_printer)
