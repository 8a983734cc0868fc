// A floating toolbar's frame sized by its edges: the toolbar wraps its
// buttons for the new length, and the frame grows by exactly what the
// toolbar grew by, so that it never shows room the buttons do not fill.

#include "docking/CVrxPMiniFrameWnd.h"

#include "panes/CVrxPTabbedToolbar.h"
#include "toolbars/CVrxPToolBar.h"

void CVrxPMiniFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CWnd::OnSizing(fwSide, pRect);
    CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(m_pBar);
    if (m_bRolledUp || pToolBar == nullptr || pToolBar->GetSafeHwnd() == NULL)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (dynamic_cast<CVrxPTabbedToolbar*>(pToolBar) != nullptr)
    {
        *pRect = rectWindow;
        return;
    }
    CRect rect(*pRect);
    const BOOL bWidth = fwSide == WMSZ_LEFT || fwSide == WMSZ_RIGHT;
    if (bWidth ? rect.Width() == rectWindow.Width() : rect.Height() == rectWindow.Height())
        return;
    const CRect borders = GetBorderSize();
    const int nLength = bWidth ? rect.Width() - borders.left - borders.right
                               : rect.Height() - m_nCaptionHeight - borders.top - borders.bottom;
    const CSize sizeNow = pToolBar->CalcLayoutSize(FALSE);
    const int nMode = CVrxPToolBar::layoutHorizontal | CVrxPToolBar::layoutCommit |
                      (bWidth ? 0 : CVrxPToolBar::layoutLengthIsHeight);
    const CSize change = pToolBar->ComputeLayoutSize(nMode, nLength) - sizeNow;
    if (change == CSize(0, 0))
    {
        *pRect = rectWindow;
        return;
    }
    // An extent the toolbar keeps goes back to its old edge.
    if (change.cx == 0 && fwSide == WMSZ_RIGHT)
        rect.right = rectWindow.right;
    else if (change.cx == 0)
        rect.left = rectWindow.left;
    else if (fwSide == WMSZ_RIGHT)
        rect.right = rect.left + rectWindow.Width() + change.cx;
    else
        rect.left = rect.right - (rectWindow.Width() + change.cx);
    if (change.cy == 0 && fwSide == WMSZ_BOTTOM)
        rect.bottom = rectWindow.bottom;
    else if (change.cy == 0)
        rect.top = rectWindow.top;
    else if (fwSide == WMSZ_LEFT || fwSide == WMSZ_RIGHT || fwSide == WMSZ_BOTTOM)
        rect.bottom = rect.top + rectWindow.Height() + change.cy;
    else
        rect.top = rect.bottom - (rectWindow.Height() + change.cy);
    *pRect = rect;
    pToolBar->RecalcBarLayout();
    BOOL bFullDrag = TRUE;
    ::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullDrag, 0);
    if (!bFullDrag)
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
