#pragma once

#include "strings/CString.h"

// Places a text block the clipboard can own on the open clipboard: moveable
// memory, freed here when it cannot be filled or the clipboard does not
// take it. TRUE when the clipboard took it.
BOOL VrxPPutTextOnClipboard(const CString& text);
