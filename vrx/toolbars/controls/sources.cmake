# The controls toolbar buttons host (combo and edit boxes), part of
# the Vrx library; their stored records also build natively.
set(VRX_TOOLBARS_CONTROLS_PORTABLE_SOURCES
  controls/CVrxPStoredComboBox.cpp
  controls/CVrxPStoredEditBox.cpp)
set(VRX_TOOLBARS_CONTROLS_SOURCES
  controls/CVrxPComboTextField.cpp
  controls/CVrxPDropDownFrame.cpp
  controls/CVrxPDropDownToolbarButton.cpp
  controls/CVrxPEditBoxField.cpp
  controls/CVrxPHostedEditField.cpp
  controls/CVrxPToolBarHostedWindows.cpp
  controls/CVrxPToolbarComboBoxButton.cpp
  controls/CVrxPToolbarEditBoxButton.cpp
  controls/VrxPButtonsByCommand.cpp
  controls/VrxPHostedCommandRows.cpp
  controls/VrxPHostedField.cpp)
set(VRX_TOOLBARS_CONTROLS_PORTABLE_TEST_SOURCES
  controls/tests/CVrxPStoredControlsTest.cpp)
set(VRX_TOOLBARS_CONTROLS_TEST_SOURCES
  controls/tests/ComboOwnerDrawnFieldTest.cpp
  controls/tests/DropDownToolbarButtonArchiveTest.cpp
  controls/tests/DropDownToolbarButtonTest.cpp
  controls/tests/HostedWindowStateTest.cpp
  controls/tests/ToolbarControlsTest.cpp)
