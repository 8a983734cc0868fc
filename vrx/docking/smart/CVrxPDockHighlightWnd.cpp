/*
 * Shows the drop target as a popup that is translucent where the display allows it and otherwise
 * inverts the screen beneath. Create picks one of the two ways for the window's whole life.
 * ShowRect and ShowTabShape compare the request with the remembered rectangles, and only a real
 * change hides, reshapes, moves and repaints the window. The window region exists only for the
 * tabbed shape and must be dropped before a plain rectangle is shown.
 */
#include "docking/smart/CVrxPDockHighlightWnd.h"

#include "app/AfxRegisterWndClass.h"
#include "docking/smart/CVrxPSmartDockingOptions.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CPaintDC.h"

BEGIN_MESSAGE_MAP(CVrxPDockHighlightWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CVrxPDockHighlightWnd::Create(CWnd* pFrame)
{
    m_pFrame = pFrame;
    m_bCaptionColored = CVrxPSmartDockingOptions::Get().m_bCaptionColoredHighlight;
    const CVrxPGlobals& globals = VrxPGlobals();
    // Translucency needs more than 8 bits per pixel; at 8 or fewer, OnPaint inverts instead.
    m_bLayered = globals.layeredWindowsAvailable && globals.bitsPerPixel > 8;
    DWORD dwExStyle = WS_EX_TOOLWINDOW;
    if (m_bLayered)
        dwExStyle |= WS_EX_LAYERED;
    if (!CreateEx(dwExStyle, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 0, 0), pFrame, 0))
        return FALSE;
    // With LWA_ALPHA alone the colour key 0 is ignored; alpha 100 of 255 makes the window about
    // 39% opaque.
    if (m_bLayered)
        globals.SetLayeredAttributes(m_hWnd, 0, alpha, LWA_ALPHA);
    return TRUE;
}

BOOL CVrxPDockHighlightWnd::ShowRect(const CRect& rect)
{
    // After a tabbed show m_rect holds the union of body and tab, so an equal rectangle is not
    // enough: the region still has to go.
    if (m_bShown && rect == m_rect && m_rectTab.IsRectEmpty())
        return FALSE;
    ShowWindow(SW_HIDE);
    // A region stays with the window across hiding and moving, and would clip the new rectangle to
    // the old shape.
    if (!m_rectTab.IsRectEmpty())
        SetWindowRgn(NULL, FALSE);
    m_rectTab.SetRectEmpty();
    m_rect = rect;
    // The move itself paints nothing; RedrawWindow below paints at once, without waiting for the
    // message queue. The drag keeps its activation.
    SetWindowPos(&CWnd::wndTopMost, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOREDRAW);
    m_bShown = TRUE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return TRUE;
}

// For a body (100,100)-(300,250) and a tab (0,150)-(60,170) within it, the tab lies at
// (100,250)-(160,270) on the screen and the window covers (100,100)-(300,270). Its region is then
// (0,0)-(200,150) joined with (0,150)-(60,170).
BOOL CVrxPDockHighlightWnd::ShowTabShape(const CRect& rectMain, const CRect& rectTabInMain)
{
    CRect rectTab = rectTabInMain;
    rectTab.OffsetRect(rectMain.left, rectMain.top);
    CRect rectAll;
    rectAll.UnionRect(&rectMain, &rectTab);
    if (m_bShown && rectAll == m_rect && rectTab == m_rectTab)
        return FALSE;
    ShowWindow(SW_HIDE);
    m_rect = rectAll;
    m_rectTab = rectTab;
    // Window regions count from the window's own top-left corner, hence the subtraction of the
    // union's origin.
    HRGN hRegion = ::CreateRectRgn(rectMain.left - rectAll.left, rectMain.top - rectAll.top,
                                   rectMain.right - rectAll.left, rectMain.bottom - rectAll.top);
    HRGN hTab = ::CreateRectRgn(rectTab.left - rectAll.left, rectTab.top - rectAll.top, rectTab.right - rectAll.left,
                                rectTab.bottom - rectAll.top);
    ::CombineRgn(hRegion, hRegion, hTab, RGN_OR);
    ::DeleteObject(hTab);
    // The window owns the region from here on.
    SetWindowRgn(hRegion, FALSE);
    SetWindowPos(&CWnd::wndTopMost, rectAll.left, rectAll.top, rectAll.Width(), rectAll.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOREDRAW);
    m_bShown = TRUE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return TRUE;
}

void CVrxPDockHighlightWnd::HideHighlight()
{
    if (!m_bShown)
        return;
    ShowWindow(SW_HIDE);
    m_bShown = FALSE;
    m_rect.SetRectEmpty();
    if (!m_rectTab.IsRectEmpty())
        SetWindowRgn(NULL, FALSE);
    m_rectTab.SetRectEmpty();
    // Has the frame repaint what was uncovered right away, if anything there is waiting to be
    // painted.
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->UpdateWindow();
}

COLORREF CVrxPDockHighlightWnd::GetColor() const
{
    return m_bCaptionColored ? VrxPGlobals().colorActiveCaption : defaultColor;
}

void CVrxPDockHighlightWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const COLORREF color = GetColor();
    if (m_bLayered)
    {
        dc.FillSolidRect(&rect, CVrxPPainter::ScaleColor(color, 105));
        return;
    }
    // PATINVERT combines the brush with the pixels on the screen by XOR. The brush comes from the
    // opposite colour: the default RGB(47, 103, 190) gives RGB(208, 152, 65) before scaling.
    const COLORREF colorInverse = RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
    HBRUSH hBrush = ::CreateSolidBrush(CVrxPPainter::ScaleColor(colorInverse, 50));
    const HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBrush);
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBrush);
}

// Erasing would wipe out the very screen pixels that the inverting paint works on.
BOOL CVrxPDockHighlightWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPDockHighlightWnd::OnClose()
{
}
