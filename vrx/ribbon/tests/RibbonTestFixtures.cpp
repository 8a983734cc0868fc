#include "RibbonTestFixtures.h"

#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"

#include "MessagePump.h"
#include "WindowDriver.h"

FixedFontDC::FixedFontDC()
{
    // A null source gives a memory context compatible with the screen, so text can be measured
    // without a window.
    CreateCompatibleDC(nullptr);
    m_font.CreateFont(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, _T("Arial"));
    m_pOldFont = SelectObject(&m_font);
}

FixedFontDC::~FixedFontDC()
{
    // The old font goes back in before m_font is destroyed, as GDI does not delete a font properly
    // while it is selected.
    SelectObject(m_pOldFont);
}

CSize FixedFontDC::Extent(LPCTSTR lpszText)
{
    return GetTextExtent(CString(lpszText));
}

void AppendStrip(CVrxPToolbarImageList& list, int nSize, int nCount)
{
    list.SetImageSize(CSize(nSize, nSize));
    // A null window means the whole screen. The strip is made compatible with this context because
    // a new memory context would yield a monochrome bitmap.
    CClientDC screen(static_cast<HWND>(nullptr));
    CBitmap strip;
    strip.CreateCompatibleBitmap(&screen, nSize * nCount, nSize);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* pOld = dc.SelectObject(&strip);
    for (int i = 0; i < nCount; ++i)
    {
        // Each image gets its own colour: the first is (0, 100, 200), the fourth (120, 100, 80).
        // The blue part reaches 0 at index 5, so longer strips would need another formula.
        dc.FillSolidRect(CRect(i * nSize, 0, (i + 1) * nSize, nSize), RGB(40 * i, 100, 200 - 40 * i));
    }
    // The strip is taken out of the context before its handle is passed on, since a bitmap can be
    // selected into only one context at a time.
    dc.SelectObject(pOld);
    list.AppendImage(static_cast<HBITMAP>(strip.GetSafeHandle()));
}

void FillImages(CVrxPRibbonCategory& category)
{
    // Four images in each size make 0 to 3 the valid image indexes for the tests' buttons.
    AppendStrip(category.GetImages(FALSE), 16, 4);
    AppendStrip(category.GetImages(TRUE), 32, 4);
}

BOOL CommandLogWindow::Create(const CRect& rect)
{
    CString strClass = VrxPMakeWindowClass(_T("VrxPRibbonTestWindow"));
    return CreateEx(0, strClass, _T("ribbon"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect, nullptr, 0);
}

LRESULT CommandLogWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
    {
        // A control's notification the bar passes on to its owner is no
        // command: only menu, accelerator and click codes are noted.
        if (HIWORD(wParam) <= 1)
            commands.push_back(LOWORD(wParam));
        return 0;
    }
    if (message == WM_SYSCOMMAND)
    {
        // The system uses the low four bits for itself, so they are masked off: 0xF012 is noted as
        // 0xF010. Returning 0 keeps the window from carrying out the command.
        sysCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
        return 0;
    }
    if (message == VrxM_ON_CHANGE_RIBBON_CATEGORY)
    {
        ++categoryChanges;
        return 0;
    }
    if (message == VrxM_ON_RIBBON_CUSTOMIZE)
    {
        ++customiseRequests;
        return customiseAnswer;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Puts nothing on screen. The item list is rebuilt on each call, so it describes the latest menu,
// while shown keeps counting.
UINT ChoosingMenuManager::TrackPopup(HMENU hPopup, int, int, CWnd*, BOOL)
{
    ++shown;
    keptOtherPopups = keepOtherPopups;
    items.clear();
    UINT nChosen = 0;
    for (int i = 0; i < ::GetMenuItemCount(hPopup); ++i)
    {
        TCHAR szText[128] = {};
        ::GetMenuString(hPopup, i, szText, 128, MF_BYPOSITION);
        const UINT nState = ::GetMenuState(hPopup, i, MF_BYPOSITION);
        if ((nState & MF_SEPARATOR) != 0)
        {
            continue;
        }
        items.push_back({szText, (nState & MF_CHECKED) != 0});
        // The whole label must match. An empty choice picks nothing and 0 is returned, as when a
        // user dismisses the menu.
        if (!choice.IsEmpty() && choice == szText)
        {
            nChosen = ::GetMenuItemID(hPopup, i);
        }
    }
    return nChosen;
}

BOOL ChoosingMenuManager::Offers(LPCTSTR lpszText) const
{
    for (const Item& item : items)
    {
        if (item.text == lpszText)
        {
            return TRUE;
        }
    }
    return FALSE;
}

// FALSE can also mean the item was not in the menu; Offers tells the two apart.
BOOL ChoosingMenuManager::IsChecked(LPCTSTR lpszText) const
{
    for (const Item& item : items)
    {
        if (item.text == lpszText)
        {
            return item.bChecked;
        }
    }
    return FALSE;
}

RibbonHost::RibbonHost()
{
    // The order matters: the library is started before any window is made, and the bar needs its
    // parent and the parent's client area.
    VrxPStartLibrary();
    window.Create(CRect(30, 30, 830, 230));
    CRect rectClient;
    window.GetClientRect(rectClient);
    bar.CreateBar(&window, 100, rectClient);
    window.ShowWindow(SW_SHOW);
    window.UpdateWindow();
}

RibbonHost::~RibbonHost()
{
    // A test may have destroyed the window already, so the handle is checked first.
    if (::IsWindow(window.GetSafeHwnd()))
    {
        window.DestroyWindow();
    }
}

CVrxPRibbonCategory* RibbonHost::AddCategory(LPCTSTR lpszName)
{
    CVrxPRibbonCategory* pCategory = bar.AddCategory(new CVrxPRibbonCategory(lpszName));
    FillImages(*pCategory);
    return pCategory;
}

void RibbonHost::Layout()
{
    bar.RecalcLayout();
    // RDW_UPDATENOW paints before the call returns, so callers need not pump messages to get the
    // bar drawn.
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CPoint RibbonHost::ScreenPoint(const CVrxPBaseRibbonElement& element, CPoint offset) const
{
    CRect rect = element.GetElementRect();
    // An offset of (0, 0) stands for the centre, so the exact top left corner cannot be asked for.
    // An offset of (3, 3) counts from that corner.
    CPoint point = offset == CPoint(0, 0) ? rect.CenterPoint() : rect.TopLeft() + offset;
    bar.ClientToScreen(&point);
    return point;
}

void RibbonHost::PointerAway()
{
    CRect rect;
    window.GetWindowRect(rect);
    windriver::point_at(CPoint(rect.right + 40, rect.bottom + 40));
}

void TapKey(WORD vk)
{
    // Both events go out in one SendInput call, so no other input can come between press and
    // release.
    INPUT inputs[2] = {};
    for (INPUT& input : inputs)
    {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

void ClickAt(CPoint point)
{
    windriver::point_at(point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}
