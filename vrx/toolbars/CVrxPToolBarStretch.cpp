// Customise mode: a sizable button (one hosting a control) is made wider
// or narrower by dragging its right edge. The outline follows the mouse;
// the button takes its width when the button goes up.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPSplitCursors.h"
#include "gdi/CDC.h"

#include <cstdlib>

namespace
{
// The outline's frame is this thick on every side.
const int outlineWidth = 2;
// A button hosting a window is outlined round the window's frame.
const int hostedOutlineGrowth = 2;

HCURSOR StretchCursor()
{
    return VrxPGlobals().cursorSplitHorz;
}
} // namespace

void CVrxPToolBar::LoadBarCursors()
{
    VrxPSplitCursorHorz();
    VrxPSplitCursorVert();
    CVrxPGlobals& globals = VrxPGlobals();
    if (globals.cursorMove == NULL)
        globals.cursorMove = ::LoadCursor(NULL, IDC_SIZEALL);
}

BOOL CVrxPToolBar::IsOnStretchEdge(const CVrxPToolbarButton& button, CPoint point) const
{
    return button.AllowsStretching() && button.rect.PtInRect(point) && point.x >= button.rect.right - stretchEdge;
}

void CVrxPToolBar::BeginStretch(CVrxPToolbarButton& button)
{
    m_pStretched = &button;
    m_rectStretch = button.rect;
    if (button.HostedWindowHandle() != NULL)
        m_rectStretch.InflateRect(hostedOutlineGrowth, hostedOutlineGrowth);
    m_hPreviousCapture = ::SetCapture(m_hWnd);
    // The keys come here while stretching, so that Escape abandons it.
    m_hFocusBeforeStretch = ::SetFocus(m_hWnd);
    ::SetCursor(StretchCursor());
    InvertStretchOutline();
}

void CVrxPToolBar::StretchTo(CPoint point)
{
    if (point.x <= m_pStretched->rect.left + stretchMinimum)
        return;
    InvertStretchOutline();
    m_rectStretch.right = point.x;
    InvertStretchOutline();
}

void CVrxPToolBar::EndStretch(CPoint point, BOOL bApply)
{
    CVrxPToolbarButton* pButton = m_pStretched;
    InvertStretchOutline();
    m_pStretched = nullptr;
    const int nWidth = point.x - pButton->rect.left;
    if (bApply && nWidth > stretchMinimum && std::abs(point.x - pButton->rect.right) > stretchEdge)
    {
        pButton->OnWidthChanged(nWidth);
        RecalcBarLayout();
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    RestorePreviousCapture();
    if (m_hFocusBeforeStretch != NULL && ::IsWindow(m_hFocusBeforeStretch))
        ::SetFocus(m_hFocusBeforeStretch);
    m_hFocusBeforeStretch = NULL;
    UpdateBarSize(TRUE);
}

// Drawn twice in the same place it leaves the bar as it was.
void CVrxPToolBar::InvertStretchOutline() const
{
    HDC hDC = ::GetDC(m_hWnd);
    const CRect& rect = m_rectStretch;
    ::PatBlt(hDC, rect.left, rect.top, rect.Width(), outlineWidth, DSTINVERT);
    ::PatBlt(hDC, rect.left, rect.bottom - outlineWidth, rect.Width(), outlineWidth, DSTINVERT);
    ::PatBlt(hDC, rect.left, rect.top + outlineWidth, outlineWidth, rect.Height() - 2 * outlineWidth, DSTINVERT);
    ::PatBlt(hDC, rect.right - outlineWidth, rect.top + outlineWidth, outlineWidth,
             rect.Height() - 2 * outlineWidth, DSTINVERT);
    ::ReleaseDC(m_hWnd, hDC);
}

// The stretch cursor shows while stretching, and over the right edge of the
// selected sizable button in customise mode.
BOOL CVrxPToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CVrxPToolbarButton* pSelected = ButtonAt(m_nSelected);
    const BOOL bOverEdge =
        customizeMode && !m_bLocked && pSelected != nullptr && IsOnStretchEdge(*pSelected, point);
    if (m_pStretched != nullptr || bOverEdge)
    {
        ::SetCursor(StretchCursor());
        return TRUE;
    }
    // The gripper is the bar's handle.
    CRect rectGripper;
    m_painter.GripperRect(&rectGripper, TRUE);
    if (!rectGripper.IsRectEmpty() && rectGripper.PtInRect(point))
    {
        ::SetCursor(VrxPGlobals().cursorMove);
        return TRUE;
    }
    return CVrxPControlBar::OnSetCursor(pWnd, nHitTest, message);
}
