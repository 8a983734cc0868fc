/*
 * Compares a window's present rectangle with a wanted one; an unreadable rectangle counts as a
 * mismatch.
 */
#include "foundation/VrxPChildStandsAt.h"

BOOL VrxPChildStandsAt(HWND hWnd, const RECT& rectInParent)
{
    RECT rectWindow;
    if (!::GetWindowRect(hWnd, &rectWindow))
        return FALSE;
    ::MapWindowPoints(NULL, ::GetParent(hWnd), reinterpret_cast<POINT*>(&rectWindow), 2);
    return ::EqualRect(&rectWindow, &rectInParent);
}
