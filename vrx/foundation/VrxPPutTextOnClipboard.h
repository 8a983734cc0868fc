#pragma once

#include "strings/CString.h"

#include <cstring>

// Places a text block the clipboard can own on the open clipboard: moveable
// memory, freed here when it cannot be filled or the clipboard does not
// take it. TRUE when the clipboard took it.
inline BOOL VrxPPutTextOnClipboard(const CString& text)
{
    const SIZE_T nBytes = static_cast<SIZE_T>(text.GetLength()) + 1;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    if (hText == nullptr)
        return FALSE;
    if (void* pText = ::GlobalLock(hText))
    {
        std::memcpy(pText, static_cast<LPCSTR>(text), nBytes);
        ::GlobalUnlock(hText);
        if (::SetClipboardData(CF_TEXT, hText) != nullptr)
            return TRUE;
    }
    ::GlobalFree(hText);
    return FALSE;
}
