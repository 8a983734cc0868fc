list(APPEND FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CBitmap.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CBrush.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CClientDC.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CDC.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CFont.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CGdiObject.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CImageList.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CPaintDC.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CPalette.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CPen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CRgn.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CWindowDC.cpp
)
# Test builds record the texts drawn, for the picture tests to measure.
if(KORVO_TESTS)
  list(APPEND FRAMEWORK_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CTextRecorder.cpp
                                ${CMAKE_CURRENT_SOURCE_DIR}/gdi/CTextRecordFile.cpp)
endif()
