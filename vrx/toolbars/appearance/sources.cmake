# The button appearance dialog and the button image editor, part of
# the Vrx library.
set(VRX_TOOLBARS_APPEARANCE_SOURCES
  appearance/CVrxPButtonLookDialog.cpp
  appearance/CVrxPEditButtonImageDialog.cpp
  appearance/CVrxPEditorToolBar.cpp
  appearance/CVrxPImageCanvas.cpp
  appearance/CVrxPImagePicker.cpp
  appearance/CVrxPToolbarCustomizeImageEditor.cpp)
set(VRX_TOOLBARS_APPEARANCE_TEST_SOURCES
  appearance/tests/ButtonLookDialogTest.cpp
  appearance/tests/EditButtonImageDialogTest.cpp
  appearance/tests/DialogScript.cpp)
