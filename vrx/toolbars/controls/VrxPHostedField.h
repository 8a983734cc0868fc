#pragma once

// What the edit windows of toolbar controls share: their context menu, the
// keys that leave them and when they take input.

#include "strings/CPoint.h"

class CDC;
class CVrxPToolbarButton;
class CWnd;

// The first submenu of the menu resource at the screen point, for the
// field's parent; FALSE without a menu id or when the menu cannot be loaded.
BOOL VrxPShowFieldContextMenu(CWnd* pField, UINT nMenuId, CPoint point);
// Tab moves the focus to the parent's next tab item; Escape gives the
// top-level frame the focus. TRUE when the key was taken.
BOOL VrxPHandleFieldLeaveKey(CWnd* pField, UINT nKey);
// A hosted edit's colours: window text on the window colour; the library's
// window brush.
HBRUSH VrxPHostedFieldColors(CDC* pDC);
// Whether a button's windows take input with the style: while customising,
// unless the command may not be edited; otherwise unless disabled.
BOOL VrxPHostedWindowEnabled(const CVrxPToolbarButton& button, UINT nStyle);
