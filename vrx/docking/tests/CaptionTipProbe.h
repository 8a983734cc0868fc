#pragma once

// What a test reads of a caption's tooltips: the text the owner hands a
// tool, a tool's rectangle, and where a caption button lies in the owner's
// client coordinates.

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "windows/CWnd.h"

#include <string>

namespace captiontips
{
// "" when the owner gives none, or only a resource id.
inline std::string TextFor(CWnd& owner, const CToolTipCtrl& tips, UINT_PTR nTool)
{
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = tips.GetSafeHwnd();
    info.hdr.idFrom = nTool;
    info.hdr.code = TTN_NEEDTEXTA;
    owner.SendMessage(WM_NOTIFY, nTool, reinterpret_cast<LPARAM>(&info));
    return info.lpszText == nullptr || IS_INTRESOURCE(info.lpszText) ? std::string() : std::string(info.lpszText);
}

// (-1, -1, -1, -1) for no such tool.
inline CRect ToolRect(const CWnd& owner, const CToolTipCtrl& tips, UINT_PTR nTool)
{
    TOOLINFOA info = {};
    info.cbSize = sizeof(info);
    info.hwnd = owner.GetSafeHwnd();
    info.uId = nTool;
    if (!tips.SendMessage(TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)))
        return CRect(-1, -1, -1, -1);
    return CRect(info.rect);
}

inline CRect ClientRectOf(const CWnd& owner, const CVrxPMiniFrameTitleButton& button)
{
    CRect rectWindow;
    owner.GetWindowRect(&rectWindow);
    CRect rect = button.GetRect();
    rect.OffsetRect(rectWindow.TopLeft());
    owner.ScreenToClient(&rect);
    return rect;
}
} // namespace captiontips
