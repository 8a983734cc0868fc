/*
 * Shows one marker's bitmap in a popup of exactly the bitmap's size. The window holds no state of
 * its own: each paint asks the marker for the bitmap to show, whether it is lit and which code it
 * has, so a change shows up only with the next repaint. The marker must outlive the window, which
 * keeps a plain pointer to it.
 */
#include "docking/smart/CVrxPMarkerWnd.h"

#include "app/AfxRegisterWndClass.h"
#include "docking/VrxPBarStyles.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/smart/CVrxPSmartDockingMarker.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"

namespace
{
const COLORREF kShadeFirst = RGB(0xC6, 0xC6, 0xC6);
const COLORREF kShadeSecond = RGB(0xCE, 0xCE, 0xCE);

// Opaque text output with no characters fills the rectangle in the background colour, which saves
// making a brush; the DC keeps that background colour afterwards.
void Fill(HDC hDC, const RECT& rect, COLORREF color)
{
    ::SetBkColor(hDC, color);
    ::ExtTextOut(hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}
} // namespace

BEGIN_MESSAGE_MAP(CVrxPMarkerWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CVrxPMarkerWnd::Create(CVrxPSmartDockingMarker* pMarker, CWnd* pFrame, BOOL bLayered)
{
    m_pMarker = pMarker;
    // Nothing here resizes the window later, so the marker needs its image before this call.
    const CSize size = pMarker->GetImageSize();
    DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    if (bLayered)
        dwExStyle |= WS_EX_LAYERED;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_OWNDC, AfxArrowCursor());
    return CreateEx(dwExStyle, lpszClass, "", WS_POPUP, CRect(0, 0, size.cx, size.cy), pFrame, 0);
}

// For a box (0,0)-(30,20) and a left or right marker this fills rows 1 and 3 from x = 1 to 28,
// leaving row 2 as it was. For other sides it fills columns 1 and 3 from y = 1 to 18.
void CVrxPMarkerWnd::DrawShadeLines(HDC hDC, const RECT& box, int nCode)
{
    const DWORD dwSide = CVrxPSmartDockingLayout::SideOf(nCode);
    if (dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT)
    {
        Fill(hDC, RECT{box.left + 1, box.top + 1, box.right - 1, box.top + 2}, kShadeFirst);
        Fill(hDC, RECT{box.left + 1, box.top + 3, box.right - 1, box.top + 4}, kShadeSecond);
        return;
    }
    Fill(hDC, RECT{box.left + 1, box.top + 1, box.left + 2, box.bottom - 1}, kShadeFirst);
    Fill(hDC, RECT{box.left + 3, box.top + 1, box.left + 4, box.bottom - 1}, kShadeSecond);
}

// The system colour stands when there is no visual manager. The query delivers two colours, of
// which only the first is used.
COLORREF CVrxPMarkerWnd::NormalFrameColor()
{
    COLORREF colorBase = ::GetSysColor(COLOR_BTNFACE);
    COLORREF colorHighlight = ::GetSysColor(COLOR_BTNSHADOW);
    if (CVrxPVisualManager::Instance() != nullptr)
        CVrxPVisualManager::Instance()->QuerySmartDockingColors(colorBase, colorHighlight);
    return colorBase;
}

void CVrxPMarkerWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const HDC hDC = dc.GetSafeHdc();
    ::DrawState(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(m_pMarker->GetShownBitmap()), 0, 0, 0, rect.Width(),
                rect.Height(), DST_BITMAP);
    // Images that are not built in appear as they are, without frame or shade lines.
    if (!m_pMarker->HasBuiltInImages())
        return;
    const COLORREF colorFrame =
        m_pMarker->IsHighlighted() ? CVrxPSmartDockingMarker::highlightColor : NormalFrameColor();
    // The frame takes the outermost pixels and the shade lines start one pixel further in, so
    // neither covers the other.
    dc.Draw3dRect(&rect, colorFrame, colorFrame);
    DrawShadeLines(hDC, rect, m_pMarker->GetCode());
}

// The bitmap fills the whole client area, so erasing first would only flicker.
BOOL CVrxPMarkerWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPMarkerWnd::OnClose()
{
}
