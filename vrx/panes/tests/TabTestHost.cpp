/*
 * Gives tab strip tests a real top-level window whose client area the strip fills at opening. Open
 * must succeed before tabs are added, since the pages are created as children of the strip; the
 * host owns them and the strip is handed plain pointers. The strip's notifications arrive in
 * WindowProc, which records them or refuses a change, and tests read the records from the public
 * members. Apart from the host, a strip can be painted into a memory canvas to measure how much of
 * a label is drawn.
 */
#include "tests/TabTestHost.h"

#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "foundation/tests/TestCanvas.h"

TabTestHost::TabTestHost() = default;

TabTestHost::~TabTestHost()
{
    // Destroyed here, while the strip, the pages and this class's WindowProc are still in place
    // for messages sent during destruction.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL TabTestHost::Open(int nStyle, CVrxPBaseTabWnd::TabLocation location, CSize client, BOOL bCloseButton)
{
    VrxPStartLibrary();
    // The wanted client area is grown outward by the borders and caption: a client of 400 by 200
    // stays that size and the window becomes larger.
    CRect rect(CPoint(40, 40), client);
    ::AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
    if (!CreateEx(0, "#32770", "tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, rect, nullptr, 0))
        return FALSE;
    return strip.Create(nStyle, CRect(CPoint(0, 0), client), this, 1, location, bCloseButton);
}

CWnd* TabTestHost::MakePage()
{
    auto page = std::make_unique<CWnd>();
    const UINT nId = 100 + static_cast<UINT>(pages.size());
    // Created without WS_VISIBLE, so a page shows only once something shows it. A failed creation
    // adds nothing to pages, and the next call uses the same id again.
    if (!page->CreateEx(0, "STATIC", "", WS_CHILD | SS_WHITERECT, CRect(0, 0, 10, 10), &strip, nId))
        return nullptr;
    pages.push_back(std::move(page));
    return pages.back().get();
}

void TabTestHost::AddTabs(const std::vector<const char*>& labels)
{
    for (const char* label : labels)
        strip.AppendTab(MakePage(), label);
}

std::vector<CString> TabTestHost::Labels() const
{
    std::vector<CString> labels;
    for (const auto& tab : strip.tabs)
        labels.push_back(tab.label);
    return labels;
}

int TabTestHost::VisiblePageCount() const
{
    int nCount = 0;
    for (const auto& tab : strip.tabs)
        nCount += tab.window != nullptr && tab.window->IsWindowVisible();
    return nCount;
}

LRESULT TabTestHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The test against 0 keeps WM_NULL from matching a message id that is itself 0.
    if (message != 0 && message == VrxM_ONCHANGE_ACTIVE_TAB)
    {
        activeChanges.push_back(static_cast<int>(wParam));
        return 0;
    }
    // A nonzero answer refuses: with refuseIndex 2, a change to tab 2 gets 1 and a change to tab 0
    // gets 0.
    if (message != 0 && message == VrxM_ON_CHANGING_ACTIVE_TAB)
        return static_cast<int>(wParam) == refuseIndex ? 1 : 0;
    if (message == WM_SETREDRAW)
    {
        RedrawSwitch change{wParam != 0, {}};
        // The style bit is read rather than IsWindowVisible, which also depends on the parents:
        // turning redraw off takes WS_VISIBLE from the host itself, and its pages would then all
        // count as hidden.
        for (size_t i = 0; i < pages.size(); i++)
            if (pages[i]->GetSafeHwnd() != NULL && (pages[i]->GetStyle() & WS_VISIBLE) != 0)
                change.shownPages.push_back(static_cast<int>(i));
        redrawSwitches.push_back(change);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Paints the whole strip off screen and counts dark pixels inside the tab, leaving out a 2 pixel
// edge so that borders do not count. A pixel is dark when its three channels add up to less than
// 200: (60, 60, 60) makes 180 and counts, (70, 70, 70) makes 210 and does not. The index must name
// an existing tab, as the result of TabAt is used unchecked.
int InkOfTab(CVrxPTabWnd& strip, int nIndex)
{
    CRect client;
    strip.GetClientRect(&client);
    TestCanvas canvas(client.Width(), client.Height());
    strip.PaintStrip(&canvas.DC());
    CRect rect = strip.TabAt(nIndex)->rect;
    rect.DeflateRect(2, 2);
    int nInk = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
        {
            const COLORREF color = canvas.Pixel(x, y);
            nInk += GetRValue(color) + GetGValue(color) + GetBValue(color) < 200;
        }
    return nInk;
}
