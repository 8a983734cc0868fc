/*
 * Lets a view show contents larger than its window, with all scrolling done in device units.
 * SetScrollSizes and every resize lead to UpdateBars, which decides which bars show and brings the
 * position back into range. A scroll bar notification becomes a target position in ScrollTarget,
 * is clamped by OnScrollBy and carried out by ScrollToDevicePosition. The scroll position has no
 * field of its own: the bars hold it, and OnPrepareDC reads it from them to shift the origin for
 * drawing.
 */
#include "frames/CScrollView.h"

#include "gdi/CDC.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace
{
// A page is a tenth of the total, a line a tenth of a page.
const int kStepsPerWhole = 10;

// Logical units of a mapping mode on the screen, converted from or to
// device units. Only MM_TEXT maps one to one.
POINT ConvertOnScreen(int nMapMode, POINT pt, BOOL bToDevice)
{
    if (nMapMode == MM_TEXT)
        return pt;
    HDC hDC = ::GetDC(NULL);
    ::SetMapMode(hDC, nMapMode);
    if (bToDevice)
        ::LPtoDP(hDC, &pt, 1);
    else
        ::DPtoLP(hDC, &pt, 1);
    ::ReleaseDC(NULL, hDC);
    return pt;
}

// Sizes are positive in device units whatever direction the mode's y axis
// takes.
CSize SizeToDevice(int nMapMode, SIZE size)
{
    // In MM_LOENGLISH, for example, y grows upwards, so a height of 100 converts to a negative
    // device value; the absolute value makes it a size again.
    POINT pt = ConvertOnScreen(nMapMode, CPoint(size.cx, size.cy), TRUE);
    return CSize(std::abs(pt.x), std::abs(pt.y));
}
} // namespace

const SIZE CScrollView::sizeDefault = {0, 0};

CScrollView::CScrollView() : m_nMapMode(MM_TEXT), m_bInsideUpdate(FALSE)
{
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = SizeToDevice(nMapMode, sizeTotal);
    m_pageDev = SizeToDevice(nMapMode, sizePage);
    m_lineDev = SizeToDevice(nMapMode, sizeLine);
    // Zero, as in sizeDefault, asks for a derived step. A total of 2000 gives a page of 200 and a
    // line of 20; a total of 50 gives a page of 5 and a line of 0, raised to 1 so that an arrow
    // click still moves.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / kStepsPerWhole;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / kStepsPerWhole;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = std::max<LONG>(1, m_pageDev.cx / kStepsPerWhole);
    if (m_lineDev.cy == 0)
        m_lineDev.cy = std::max<LONG>(1, m_pageDev.cy / kStepsPerWhole);
    // Before the window exists only the sizes are stored; a later OnSize sets up the bars from
    // them.
    if (m_hWnd != NULL)
    {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CSize CScrollView::GetTotalSize() const
{
    return m_totalLog;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    return ConvertOnScreen(m_nMapMode, GetDeviceScrollPosition(), FALSE);
}

void CScrollView::ScrollToPosition(POINT pt)
{
    // In a mode whose y axis points up, pt.y must be negative to reach a position further down; a
    // positive one converts to a negative device value and ends at 0.
    CPoint ptDev = ConvertOnScreen(m_nMapMode, pt, TRUE);
    CRect rectClient;
    GetClientRect(&rectClient);
    // The inner max keeps the upper bound at 0 when the contents are smaller than the client area,
    // since std::clamp needs its bounds in order.
    ptDev.x = std::clamp<LONG>(ptDev.x, 0, std::max<LONG>(0, m_totalDev.cx - rectClient.Width()));
    ptDev.y = std::clamp<LONG>(ptDev.y, 0, std::max<LONG>(0, m_totalDev.cy - rectClient.Height()));
    ScrollToDevicePosition(ptDev);
}

void CScrollView::ScrollToDevicePosition(POINT ptDev)
{
    // The old position must be read before the bars are set, as they are its only record. Moving
    // from 100 to 150 shifts the pixels by -50.
    CPoint ptOld = GetDeviceScrollPosition();
    SetScrollPos(SB_HORZ, ptDev.x);
    SetScrollPos(SB_VERT, ptDev.y);
    ScrollWindow(ptOld.x - ptDev.x, ptOld.y - ptDev.y);
}

CSize CScrollView::FullClientSize() const
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CSize size = rectClient.Size();
    // Adding back the bars now showing makes the result independent of them, so UpdateBars reaches
    // the same decision whichever bars are up.
    DWORD dwStyle = GetStyle();
    if (dwStyle & WS_VSCROLL)
        size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    if (dwStyle & WS_HSCROLL)
        size.cy += ::GetSystemMetrics(SM_CYHSCROLL);
    return size;
}

void CScrollView::UpdateBars()
{
    // Showing or hiding a bar resizes the view, which comes back here.
    if (m_bInsideUpdate || m_hWnd == NULL)
        return;
    m_bInsideUpdate = TRUE;

    CSize sizeClient = FullClientSize();
    CSize sizeBars(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    // With bars 17 thick and a full client of 300 by 200, a total of 400 by 190 needs the
    // horizontal bar at once; that leaves a height of 183, less than 190, so the vertical bar is
    // needed too.
    BOOL bNeedH = m_totalDev.cx > sizeClient.cx;
    BOOL bNeedV = m_totalDev.cy > sizeClient.cy;
    // Each bar takes room from the other direction.
    if (bNeedH && !bNeedV)
        bNeedV = m_totalDev.cy > sizeClient.cy - sizeBars.cy;
    // Two tests are enough: if the one above has just set bNeedV, bNeedH was already set.
    if (bNeedV && !bNeedH)
        bNeedH = m_totalDev.cx > sizeClient.cx - sizeBars.cx;
    if (bNeedV)
        sizeClient.cx -= sizeBars.cx;
    if (bNeedH)
        sizeClient.cy -= sizeBars.cy;

    CPoint ptOld = GetDeviceScrollPosition();
    // A larger window can leave the old position beyond the end. With a total of 1000, a position
    // of 700 and a client width now 400, the limit is 600 and the contents move by +100.
    CPoint ptNew(bNeedH ? std::clamp<LONG>(ptOld.x, 0, m_totalDev.cx - sizeClient.cx) : 0,
                 bNeedV ? std::clamp<LONG>(ptOld.y, 0, m_totalDev.cy - sizeClient.cy) : 0);
    if (ptNew != ptOld)
        ScrollWindow(ptOld.x - ptNew.x, ptOld.y - ptNew.y);

    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE | SIF_RANGE | SIF_POS;
    // The range includes nMax, and the furthest position is nMax - nPage + 1: for a total of 1000
    // and a client of 400 that is 999 - 400 + 1 = 600, the same limit as the clamp above.
    info.nMax = bNeedH ? m_totalDev.cx - 1 : 0;
    info.nPage = bNeedH ? static_cast<UINT>(sizeClient.cx) : 0;
    info.nPos = ptNew.x;
    SetBarState(SB_HORZ, info, bNeedH);
    info.nMax = bNeedV ? m_totalDev.cy - 1 : 0;
    info.nPage = bNeedV ? static_cast<UINT>(sizeClient.cy) : 0;
    info.nPos = ptNew.y;
    SetBarState(SB_VERT, info, bNeedV);

    // An early return added after the flag is set would have to clear it, or every later update
    // would be skipped.
    m_bInsideUpdate = FALSE;
}

// Every resize of the view comes through here, mostly with the bars as they
// are; each change of a bar costs its window a repaint.
void CScrollView::SetBarState(int nBar, SCROLLINFO info, BOOL bShow)
{
    SCROLLINFO current = {};
    if (!GetScrollInfo(nBar, &current, info.fMask) || current.nMin != info.nMin || current.nMax != info.nMax ||
        current.nPage != info.nPage || current.nPos != info.nPos)
        SetScrollInfo(nBar, &info, TRUE);
    const DWORD dwBarStyle = nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    // The style is read after SetScrollInfo because that call can itself show or hide a standard
    // bar.
    if (((GetStyle() & dwBarStyle) != 0) != (bShow != FALSE))
        ShowScrollBar(static_cast<UINT>(nBar), bShow);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    DWORD dwStyle = GetStyle();
    CPoint ptOld = GetDeviceScrollPosition();
    CPoint ptNew = ptOld;
    // A direction without a bar does not move. Targets from ScrollTarget may lie outside the
    // range, so the clamp here is needed.
    if (dwStyle & WS_HSCROLL)
        ptNew.x = std::clamp<LONG>(ptOld.x + sizeScroll.cx, 0, GetScrollLimit(SB_HORZ));
    if (dwStyle & WS_VSCROLL)
        ptNew.y = std::clamp<LONG>(ptOld.y + sizeScroll.cy, 0, GetScrollLimit(SB_VERT));
    if (ptNew == ptOld)
        return FALSE;
    // With bDoScroll FALSE the caller only learns whether the position would change.
    if (bDoScroll)
        ScrollToDevicePosition(ptNew);
    return TRUE;
}

int CScrollView::ScrollTarget(int nBar, UINT nSBCode, int nPage, int nLine)
{
    int nPos = GetScrollPos(nBar);
    switch (nSBCode)
    {
    // The horizontal codes have the same values (SB_LEFT is SB_TOP, SB_LINELEFT is SB_LINEUP), so
    // one switch serves both bars.
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return GetScrollLimit(nBar);
    case SB_LINEUP:
        return nPos - nLine;
    case SB_LINEDOWN:
        return nPos + nLine;
    case SB_PAGEUP:
        return nPos - nPage;
    case SB_PAGEDOWN:
        return nPos + nPage;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
    {
        // The notification's position has only 16 bits.
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        GetScrollInfo(nBar, &info, SIF_TRACKPOS);
        return info.nTrackPos;
    }
    // SB_ENDSCROLL lands here; the unchanged position makes OnScrollBy do nothing.
    default:
        return nPos;
    }
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A scroll bar or slider control of the view's own.
    if (pScrollBar != nullptr)
    {
        CView::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    int nTarget = ScrollTarget(SB_HORZ, nSBCode, m_pageDev.cx, m_lineDev.cx);
    OnScrollBy(CSize(nTarget - GetScrollPos(SB_HORZ), 0));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr)
    {
        CView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    int nTarget = ScrollTarget(SB_VERT, nSBCode, m_pageDev.cy, m_lineDev.cy);
    OnScrollBy(CSize(0, nTarget - GetScrollPos(SB_VERT)));
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    // The viewport origin is in device units, so the position needs no conversion: at 150 down,
    // the origin lies 150 pixels above the client area. Printing ignores the scroll position.
    pDC->SetViewportOrg(pDC->IsPrinting() ? CPoint(0, 0) : -GetDeviceScrollPosition());
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr || pFrame->IsZoomed() || pFrame->IsIconic())
        return;
    // The frame changes by as much as the view should, which counts on its borders and other panes
    // keeping their size. A total of 300 by 500 in a full client of 400 by 400 gives -100 and
    // +100; with bShrinkOnly the height stays.
    CSize sizeDelta = m_totalDev - FullClientSize();
    if (bShrinkOnly)
    {
        sizeDelta.cx = std::min<LONG>(sizeDelta.cx, 0);
        sizeDelta.cy = std::min<LONG>(sizeDelta.cy, 0);
    }
    if (sizeDelta == CSize(0, 0))
        return;
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    pFrame->SetWindowPos(nullptr, 0, 0, rectFrame.Width() + sizeDelta.cx, rectFrame.Height() + sizeDelta.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
