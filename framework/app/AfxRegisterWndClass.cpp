/*
 * Registers window classes on demand and keeps their names. The name built from the arguments is
 * both the lookup key and the class name, so a repeated request ends at the lookup.
 */
#include "app/AfxRegisterWndClass.h"

#include "app/ResourceChain.h"
#include "core/CException.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // Names handed out so far; a set never moves its strings.
    static std::mutex mutex;
    static std::set<std::string> names;

    HINSTANCE hInstance = AfxGetInstanceHandle();
    char szName[96];
    // With 64-bit pointers, even printed with a 0x prefix, the name takes at most 92 characters
    // and fits.
    std::snprintf(szName, sizeof szName, "KorvoFw:%p:%x:%p:%p:%p", static_cast<void*>(hInstance), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));

    // Held through the registration, so lookup and insertion are one step for all threads.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = names.find(szName);
    if (it != names.end())
        return it->c_str();

    WNDCLASS wndClass = {};
    wndClass.style = nClassStyle;
    wndClass.lpfnWndProc = DefWindowProc;
    wndClass.hInstance = hInstance;
    wndClass.hCursor = hCursor;
    wndClass.hbrBackground = hbrBackground;
    wndClass.hIcon = hIcon;
    wndClass.lpszClassName = szName;
    // Throws before the insertion, so a failed name is tried afresh next time.
    if (!AfxRegisterClass(&wndClass))
        AfxThrowResourceException();
    // Returns the stored copy, as szName ends with the call.
    return names.insert(szName).first->c_str();
}

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASS existing;
    if (GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    // Another thread may have registered it since.
    return RegisterClass(lpWndClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HCURSOR AfxArrowCursor()
{
    static const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    return hArrow;
}
