#include "toolbars/CVrxPPopupMenu.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPScreenSection.h"

#include <algorithm>
#include <vector>

namespace
{
// The longest wait for the window system to show what a shrunk popup
// uncovered.
constexpr DWORD uncoverMilliseconds = 250;

// The pixels of a window's DC (the screen's for none) in the rectangles,
// one after the other.
std::vector<DWORD> WindowPixels(HWND hWnd, const CRect* pRects, int nRects)
{
    std::vector<DWORD> pixels;
    HDC hScreen = ::GetDC(hWnd);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    for (int i = 0; i < nRects && hMemory != NULL; i++)
    {
        const CRect& rect = pRects[i];
        void* pBits = nullptr;
        HBITMAP hBitmap = VrxPCreateScreenSection(hScreen, rect.Width(), rect.Height(), &pBits);
        if (hBitmap == NULL)
            continue;
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        ::BitBlt(hMemory, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
        ::GdiFlush();
        const DWORD* pFirst = static_cast<const DWORD*>(pBits);
        pixels.insert(pixels.end(), pFirst, pFirst + static_cast<size_t>(rect.Width()) * rect.Height());
        ::SelectObject(hMemory, hOld);
        ::DeleteObject(hBitmap);
    }
    if (hMemory != NULL)
        ::DeleteDC(hMemory);
    ::ReleaseDC(hWnd, hScreen);
    return pixels;
}

std::vector<DWORD> ScreenPixels(const CRect* pRects, int nRects)
{
    return WindowPixels(NULL, pRects, nRects);
}

// What the shade leaves out, in the popup's client coordinates: the button
// the popup hangs from, or an item joined to its submenu that opens to the
// left (2 px more at its bottom); empty for neither.
CRect ShadeExclusion(const CVrxPPopupMenu& popup)
{
    CRect rect;
    if (popup.FindOwnerPopup() == nullptr)
    {
        CWnd* pOpener = popup.ParentButtonRect(&rect);
        if (pOpener == nullptr || pOpener->GetSafeHwnd() == NULL)
            return CRect();
        pOpener->ClientToScreen(&rect);
    }
    else
    {
        const CVrxPToolbarMenuButton* pItem = popup.openingButton;
        if (pItem == nullptr || pItem->parent == nullptr || !pItem->attachedSubmenu ||
            !CVrxPVisualManager::Instance()->ConnectsMenuToButton() ||
            popup.dropDirection != CVrxPPopupMenuPlacement::directionLeft)
            return CRect();
        rect = pItem->rect;
        pItem->parent->ClientToScreen(&rect);
        rect.bottom += 2;
    }
    popup.ScreenToClient(&rect);
    // A mirrored window's rectangle comes back with its sides swapped.
    rect.NormalizeRect();
    return rect;
}
} // namespace

CRect CVrxPPopupMenu::MenuRect() const
{
    CRect rect;
    GetClientRect(&rect);
    rect.right -= m_nShade;
    rect.bottom -= m_nShade;
    return rect;
}

int CVrxPPopupMenu::ScrollButtonHeight() const
{
    return CVrxPMenuGlyphs::glyphSize + 2 * VisualManagerOption();
}

// The items' places depend on the first visible row, not on the bar's
// height: the up button is there while rows lie above, the down button while
// the last item does not fit without it. When dropping the down button left
// room below the last item, the rows above take it.
void CVrxPPopupMenu::UpdateScrollButtons()
{
    if (m_hWnd == NULL || MenuBar()->GetSafeHwnd() == NULL)
        return;
    const int nBorder = VisualManagerOption();
    CRect rectInner = MenuRect();
    rectInner.DeflateRect(nBorder, nBorder);
    m_rectTearOff.SetRectEmpty();
    if (TearOffId() != 0)
    {
        m_rectTearOff = CRect(rectInner.left, rectInner.top, rectInner.right, rectInner.top + tearOffCaptionHeight);
        rectInner.top = m_rectTearOff.bottom;
        UpdateTearOffTip();
    }
    PlaceGripperAndListScrollBar(rectInner);
    // A list scrolls by its scroll bar, not by scroll buttons.
    const BOOL bScrollButtons = m_bScrolling && !listMode;
    const CRect rectUpBefore = m_rectScrollUp, rectDownBefore = m_rectScrollDown;
    const int nRow = MenuBar()->RowHeight();
    const int nLast = MenuBar()->ButtonCount() - 1;
    const auto lastBottom = [&] { return nLast >= 0 ? MenuBar()->ButtonAt(nLast)->rect.bottom : 0; };
    CRect rectBar;
    BOOL bSettled = FALSE;
    while (!bSettled)
    {
        rectBar = rectInner;
        m_rectScrollUp.SetRectEmpty();
        m_rectScrollDown.SetRectEmpty();
        if (bScrollButtons && MenuBar()->firstVisibleRow > 0)
        {
            m_rectScrollUp = CRect(rectBar.left, rectBar.top, rectBar.right, rectBar.top + ScrollButtonHeight());
            rectBar.top = m_rectScrollUp.bottom;
        }
        CRect rectClientBefore;
        MenuBar()->GetClientRect(&rectClientBefore);
        MenuBar()->SetWindowPos(NULL, rectBar.left, rectBar.top, rectBar.Width(), std::max(0, rectBar.Height()),
                               SWP_NOZORDER | SWP_NOACTIVATE);
        // A bar given a new size has laid its items out for it already.
        CRect rectClientAfter;
        MenuBar()->GetClientRect(&rectClientAfter);
        if (rectClientAfter.Size() == rectClientBefore.Size())
            MenuBar()->LayoutButtons();
        while (nRow > 0 && MenuBar()->firstVisibleRow > 0 && lastBottom() + nRow <= rectBar.Height())
        {
            MenuBar()->firstVisibleRow--;
            MenuBar()->LayoutButtons();
        }
        // Back at the first row the up button goes: once more without it.
        bSettled = MenuBar()->firstVisibleRow > 0 || m_rectScrollUp.IsRectEmpty();
    }
    if (bScrollButtons && lastBottom() > rectBar.Height())
    {
        m_rectScrollDown = CRect(rectBar.left, rectBar.bottom - ScrollButtonHeight(), rectBar.right, rectBar.bottom);
        rectBar.bottom = m_rectScrollDown.top;
        MenuBar()->SetWindowPos(NULL, rectBar.left, rectBar.top, rectBar.Width(), std::max(0, rectBar.Height()),
                               SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_nScrollDirection < 0 ? m_rectScrollUp.IsRectEmpty()
                               : m_nScrollDirection > 0 && m_rectScrollDown.IsRectEmpty())
    {
        KillTimer(scrollTimer);
        m_nScrollDirection = 0;
    }
    SetupListScrollBar();
    if (m_rectScrollUp != rectUpBefore || m_rectScrollDown != rectDownBefore)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CVrxPPopupMenu::PaintScrollButton(CDC& dc, const CRect& rect, BOOL bUp)
{
    if (rect.IsRectEmpty())
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectFill = rect;
    // Up to the row next to it, which may end a pixel or two short.
    if (bUp)
        rectFill.bottom += 2;
    else
        rectFill.top -= 2;
    dc.FillRect(&rectFill, &globals.brushFace);
    CVrxPMenuGlyphs::DrawGlyphCentered(&dc, bUp ? CVrxPMenuGlyphs::arrowUp : CVrxPMenuGlyphs::arrowDown, rect,
                                       CVrxPMenuGlyphs::black);
    if (m_nScrollDirection == (bUp ? -1 : 1))
        dc.Draw3dRect(&rect, globals.colorShade, globals.colorLightEdge);
}

void CVrxPPopupMenu::OnMouseMove(UINT nFlags, CPoint point)
{
    CMiniFrameWnd::OnMouseMove(nFlags, point);
    if (m_bTearOffTracking && !m_rectTearOff.PtInRect(point))
    {
        EndTearOffTracking();
        ClientToScreen(&point);
        TearOffAtPoint(point);
        return;
    }
    OnPointerInside();
    if (!m_bScrolling || m_nScrollDirection != 0)
        return;
    if (m_rectScrollUp.PtInRect(point))
        m_nScrollDirection = -1;
    else if (m_rectScrollDown.PtInRect(point))
        m_nScrollDirection = 1;
    else
        return;
    SetTimer(scrollTimer, scrollMilliseconds, nullptr);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CVrxPPopupMenu::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == animationTimer)
    {
        StepAnimation();
        return;
    }
    if (nIDEvent != scrollTimer)
    {
        CMiniFrameWnd::OnTimer(nIDEvent);
        return;
    }
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CRect rectButton = m_nScrollDirection < 0 ? m_rectScrollUp : m_rectScrollDown;
    if (m_nScrollDirection != 0 && rectButton.PtInRect(point) && MenuBar()->ScrollRows(m_nScrollDirection))
    {
        UpdateScrollButtons();
        return;
    }
    KillTimer(scrollTimer);
    m_nScrollDirection = 0;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The shade darkens what was on the screen before the popup came; the
// window must not be showing yet, or it would shade itself.
void CVrxPPopupMenu::CaptureBackground()
{
    CRect rect;
    GetWindowRect(&rect);
    CaptureBackground(rect);
}

void CVrxPPopupMenu::CaptureBackground(const CRect& rect)
{
    m_background.DeleteObject();
    m_shadeBottom.DeleteObject();
    m_shadeRight.DeleteObject();
    if (m_nShade <= 0)
        return;
    HDC hScreen = ::GetDC(NULL);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, rect.Width(), rect.Height());
    if (hMemory != NULL && hBitmap != NULL)
    {
        // Only the shade's strips are shown: reading the screen is slow.
        const int xStrip = rect.Width() - m_nShade, yStrip = rect.Height() - m_nShade;
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        ::BitBlt(hMemory, xStrip, 0, m_nShade, rect.Height(), hScreen, rect.left + xStrip, rect.top, SRCCOPY);
        ::BitBlt(hMemory, 0, yStrip, xStrip, m_nShade, hScreen, rect.left, rect.top + yStrip, SRCCOPY);
        ::SelectObject(hMemory, hOld);
        m_background.Attach(hBitmap);
        hBitmap = NULL;
    }
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
    if (hMemory != NULL)
        ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);
}

void CVrxPPopupMenu::PaintShade(CDC& dc, const CRect& rectMenu)
{
    if (m_nShade <= 0)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    CDC memory;
    if (m_background.GetSafeHandle() != NULL && memory.CreateCompatibleDC(&dc))
    {
        CBitmap* pOld = memory.SelectObject(&m_background);
        dc.BitBlt(rectMenu.right, 0, rectClient.right - rectMenu.right, rectClient.bottom, &memory, rectMenu.right, 0,
                  SRCCOPY);
        dc.BitBlt(0, rectMenu.bottom, rectClient.right, rectClient.bottom - rectMenu.bottom, &memory, 0,
                  rectMenu.bottom, SRCCOPY);
        memory.SelectObject(pOld);
    }
    CVrxPVisualManager::Instance()->PaintMenuDropShade(&dc, rectMenu, ShadeExclusion(*this), m_nShade, 100, 65,
                                                       &m_shadeBottom, &m_shadeRight, FALSE);
}

// What lies under the shade changed: the shade's strips go for a moment so
// that the windows under them repaint, and their picture is taken again.
void CVrxPPopupMenu::RepaintUnderShade(const CRect* pRectScreen)
{
    CWnd* pReceiver = Receiver();
    CWnd* pTop = pReceiver != nullptr ? pReceiver->GetTopLevelParent() : nullptr;
    if (m_nShade <= 0 || m_hWnd == NULL || pTop == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect strips[] = {
        CRect(rectWindow.right - m_nShade - 1, rectWindow.top, rectWindow.right, rectWindow.bottom),
        CRect(rectWindow.left, rectWindow.bottom - m_nShade - 1, rectWindow.right, rectWindow.bottom)};
    CRect rectMeet;
    if (pRectScreen != nullptr && !rectMeet.IntersectRect(&strips[0], pRectScreen) &&
        !rectMeet.IntersectRect(&strips[1], pRectScreen))
        return;
    const std::vector<DWORD> shaded = ScreenPixels(strips, 2);
    const int nShade = m_nShade;
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOSENDCHANGING;
    m_nShade = 0;
    SetWindowPos(NULL, 0, 0, rectWindow.Width() - nShade, rectWindow.Height() - nShade, nFlags);
    CRect stripsInTop[2] = {strips[0], strips[1]};
    for (CRect& rect : stripsInTop)
    {
        pTop->ScreenToClient(&rect);
        pTop->RedrawWindow(&rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // The picture is taken once the screen no longer shows the old shade: a
    // picture of it would darken the shade at every relayout. A window
    // system that composes the screen apart from the program (a display
    // server) shows the shrunk window and the repaint under it only after
    // the calls returned, once it has had its events.
    const DWORD dwStart = ::GetTickCount();
    while (ScreenPixels(strips, 2) == shaded && ::GetTickCount() - dwStart < uncoverMilliseconds)
    {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        for (const CRect& rect : stripsInTop)
            pTop->RedrawWindow(&rect, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    m_nShade = nShade;
    CaptureBackground(rectWindow);
    SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(), nFlags);
    // Both strips in one paint: the shade of each is built reading both,
    // and a strip not yet painted holds what the window had there (black).
    for (CRect rect : strips)
    {
        ScreenToClient(&rect);
        InvalidateRect(&rect, FALSE);
    }
    UpdateWindow();
}

// Drawn open, the button differs from what it showed as it was pressed.
// Its picture goes under the shade before the popup shows: the screen must
// show the new paint by then, which a window system that composes the
// screen apart from the program (a display server) does a moment later.
void CVrxPPopupMenu::RepaintOpeningButtonUnderShade()
{
    CRect rectButton;
    CWnd* pOpener = m_nShade > 0 && !CVrxPToolBar::customizeMode && m_pOwnerPopup == nullptr
                        ? ParentButtonRect(&rectButton)
                        : nullptr;
    if (dynamic_cast<CVrxPToolBar*>(pOpener) == nullptr || pOpener->GetSafeHwnd() == NULL)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const int xSide = m_bRightToLeft ? rectWindow.left : rectWindow.right - m_nShade;
    const CRect strips[] = {CRect(xSide, rectWindow.top, xSide + m_nShade, rectWindow.bottom),
                            CRect(rectWindow.left, rectWindow.bottom - m_nShade, rectWindow.right, rectWindow.bottom)};
    CRect rectMeet;
    for (CRect strip : strips)
    {
        pOpener->ScreenToClient(&strip);
        strip.NormalizeRect();
        if (rectMeet.IntersectRect(&strip, &rectButton))
            break;
    }
    if (rectMeet.IsRectEmpty())
        return;
    repaintingShades = TRUE;
    pOpener->RedrawWindow(&rectButton, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    repaintingShades = FALSE;
    if (IsWindowVisible())
        return;
    const std::vector<DWORD> painted = WindowPixels(pOpener->GetSafeHwnd(), &rectMeet, 1);
    CRect rectMeetScreen = rectMeet;
    pOpener->ClientToScreen(&rectMeetScreen);
    rectMeetScreen.NormalizeRect();
    const DWORD dwStart = ::GetTickCount();
    while (ScreenPixels(&rectMeetScreen, 1) != painted && ::GetTickCount() - dwStart < uncoverMilliseconds)
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
}

void CVrxPPopupMenu::RepaintShadesOfOpenChain(const CRect* pRectScreen)
{
    for (CVrxPPopupMenu* pPopup = ActivePopup(); pPopup != nullptr; pPopup = pPopup->m_pOwnerPopup)
        if (pPopup->GetSafeHwnd() != NULL)
            pPopup->RepaintUnderShade(pRectScreen);
}

int CVrxPPopupMenu::VisualManagerOption() const
{
    return CVrxPVisualManager::Instance()->QueryMenuBorderSize();
}

int CVrxPPopupMenu::ClassifyPoint(CPoint pointScreen) const
{
    if (m_hWnd == NULL)
        return 4;
    CPoint point = pointScreen;
    ScreenToClient(&point);
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.PtInRect(point))
        return 4;
    if (LogoStrip().PtInRect(point))
        return 3;
    const CRect rectMenu = MenuRect();
    if (point.x >= rectMenu.right)
        return 1;
    if (point.y >= rectMenu.bottom)
        return 2;
    return m_rectTearOff.PtInRect(point) ? 5 : 0;
}

