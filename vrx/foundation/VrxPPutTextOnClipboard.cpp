/*
 * Copies a string into global memory and offers it to the clipboard as CF_TEXT.
 */
#include "foundation/VrxPPutTextOnClipboard.h"

#include <cstring>

BOOL VrxPPutTextOnClipboard(const CString& text)
{
    // One byte more for the closing zero: "abc" takes 4 bytes.
    const SIZE_T nBytes = static_cast<SIZE_T>(text.GetLength()) + 1;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    if (hText == nullptr)
        return FALSE;
    if (void* pText = ::GlobalLock(hText))
    {
        std::memcpy(pText, static_cast<LPCSTR>(text), nBytes);
        ::GlobalUnlock(hText);
        // The system owns the memory from here on.
        if (::SetClipboardData(CF_TEXT, hText) != nullptr)
            return TRUE;
    }
    ::GlobalFree(hText);
    return FALSE;
}
