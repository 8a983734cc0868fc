#pragma once

// Resource ids of the button appearance dialog and the button image editor.

#define VrxPIddButtonLook 16132
#define VrxPIdcButtonText 16500
#define VrxPIdcImageOnly 16505
#define VrxPIdcTextOnly 16506
#define VrxPIdcImageAndText 16507
#define VrxPIdcImagePicker 16508
#define VrxPIdcNewImage 16509
#define VrxPIdcEditImage 16510
#define VrxPIdcUserImage 16529
#define VrxPIdcDefaultImage 16530
#define VrxPIdcDefaultImagePlace 16531
#define VrxPIdcLookDescription 16603

#define VrxPIddEditButtonImage 16133
#define VrxPIdcImageCanvas 16513
#define VrxPIdcEditorColorBar 16516
#define VrxPIdcEditorPreview 16519
#define VrxPIdcEditorTools 16533

// The tool palette: a toolbar resource and its high-colour bitmap.
#define VrxPIdrEditorTools 16138
#define VrxPIdbEditorToolsHighColor 16139
#define VrxPIdEditorFill 16901
#define VrxPIdEditorPencil 16902
#define VrxPIdEditorPickColor 16903
#define VrxPIdEditorLine 16904
#define VrxPIdEditorRectangle 16905
#define VrxPIdEditorEllipse 16906
#define VrxPIdEditorCopy 16907
#define VrxPIdEditorPaste 16908
#define VrxPIdEditorClear 16909

#define VrxPIdcurEditorRectangle 16140
#define VrxPIdcurEditorEllipse 16141
#define VrxPIdcurEditorFill 16142
#define VrxPIdcurEditorLine 16143
#define VrxPIdcurEditorPencil 16144
#define VrxPIdcurEditorPickColor 16145

// The dialogs' messages lie with the library's (VrxPLibrary.rc): strings
// share resource blocks of 16 ids.
#include "foundation/VrxPLibraryResources.h"
