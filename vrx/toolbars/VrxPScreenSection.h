#pragma once

// 32-bit top-down device-independent sections: pixels a popup reads or
// mixes directly (its animation's pictures, the screen under its shade).

#include "core/Platform.h"

// A cx by cy section compatible with the DC; its bits in *ppBits when
// asked for. NULL when it cannot be made.
HBITMAP VrxPCreateScreenSection(HDC hDC, int cx, int cy, void** ppBits = nullptr);
