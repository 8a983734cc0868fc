set(PRINTING_TESTS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/printing/tests)

korvo_add_test(framework_printing_tests
  SOURCES
    ${PRINTING_TESTS_DIR}/PreviewViewTest.cpp
  LIBS framework)
korvo_test_uses_display(framework_printing_tests)
