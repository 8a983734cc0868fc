korvo_add_test(framework_controls_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/controls/tests/ControlsTest.cpp
  LIBS framework)
korvo_test_uses_display(framework_controls_tests)
korvo_add_test(framework_check_list_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/controls/tests/CCheckListBoxTest.cpp
  LIBS framework)
korvo_test_uses_display(framework_check_list_tests)
