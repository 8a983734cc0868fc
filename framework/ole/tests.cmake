korvo_add_test(framework_ole_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/COleDataTransferTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/COleDispatchDriverTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/COleExceptionTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/COleVariantArchiveTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/COleVariantTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/TestAutomationObject.cpp
  LIBS framework)

# Server documents shown in place in a container of the test's own, and
# objects of the test's own shown in place in a framework container.
korvo_add_test(framework_ole_frames_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/OleInPlaceFrameTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/TestInPlaceContainer.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/COleClientItemTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ole/tests/TestEmbeddedObject.cpp
  LIBS framework)
korvo_test_uses_display(framework_ole_frames_tests)
