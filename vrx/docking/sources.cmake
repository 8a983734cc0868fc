# The docking's portable pieces and their tests, shared by the Windows build
# (CMakeLists.txt) and the native one (native.cmake).
set(VRX_DOCKING_PORTABLE_SOURCES
  CVrxPDockStateRecord.cpp
  containers/CVrxPTabbedPaneRecord.cpp
  CVrxPStoredBarRecord.cpp
  frames/CVrxPAppBarRecord.cpp
  frames/CVrxPCaptionBarLayout.cpp
  mdi/CVrxPMDITabsState.cpp
  smart/CVrxPSmartDockingLayout.cpp)
set(VRX_DOCKING_PORTABLE_TEST_SOURCES
  tests/CVrxPDockStateRecordTest.cpp
  containers/tests/CVrxPTabbedPaneRecordTest.cpp
  tests/CVrxPStoredBarRecordTest.cpp
  frames/tests/CVrxPAppBarRecordTest.cpp
  frames/tests/CVrxPCaptionBarLayoutTest.cpp
  tests/CVrxPMDITabsStateTest.cpp
  smart/tests/CVrxPSmartDockingLayoutTest.cpp)
