korvo_add_test(framework_collections_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/collections/tests/CArrayTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/collections/tests/CListTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/collections/tests/CMapTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/collections/tests/SerializationTest.cpp
  LIBS framework)
# Its sources share file-scope names, so they compile one by one.
set_target_properties(framework_collections_tests PROPERTIES UNITY_BUILD OFF)
