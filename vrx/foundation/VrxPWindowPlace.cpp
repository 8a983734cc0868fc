/*
 * Expresses a window's screen rectangle in the coordinates its moves use, and compares that with a
 * wanted place.
 */
#include "foundation/VrxPWindowPlace.h"

HWND VrxPMoveSpaceOf(HWND hWnd)
{
    return (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) != 0 ? ::GetParent(hWnd) : NULL;
}

CRect VrxPWindowPlace(HWND hWnd)
{
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    ::MapWindowPoints(NULL, VrxPMoveSpaceOf(hWnd), reinterpret_cast<POINT*>(&rectWindow), 2);
    // Puts left and top first if the mapping exchanged them, so EqualRect compares ordered
    // rectangles.
    rectWindow.NormalizeRect();
    return rectWindow;
}

BOOL VrxPChildStandsAt(HWND hWnd, const RECT& rectInParent)
{
    if (!::IsWindow(hWnd))
        return FALSE;
    const CRect rectWindow = VrxPWindowPlace(hWnd);
    return ::EqualRect(&rectWindow, &rectInParent);
}
