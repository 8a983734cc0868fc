# Printing and print preview: the print information and dialog, the view's
# print job, the preview view and its bar, and the view's and frame's
# preview steps.
list(APPEND FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/printing/CFrameWndPreview.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printing/CPreviewBar.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printing/CPreviewView.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printing/CPrintDialog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printing/CPrintInfo.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printing/CViewPrinting.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printing/Printing.rc
)
