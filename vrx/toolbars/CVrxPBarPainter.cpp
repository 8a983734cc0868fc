/*
 * Reserves the strip around a bar's client area for borders and gripper, and paints that strip in
 * the current look. The insets are taken off while the window is being sized, and the gripper's
 * place is later read back from the gap between window and client rectangle, so the two must
 * agree. Painting starts either from the window's own DC, clipped to the region to be redrawn, or
 * from a DC supplied by the caller, and both ways end in PaintParts.
 */
#include "toolbars/CVrxPBarPainter.h"

#include "docking/CVrxPControlBar.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

namespace
{
BOOL IsHorizontalStyle(DWORD dwBarStyle)
{
    return (dwBarStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
}
} // namespace

BOOL CVrxPBarPainter::PaintParentBackground(CDC* pDC) const
{
    return VrxPGlobals().PaintParentBackground(m_pBar, pDC, nullptr);
}

// The insets are added on all four sides, so the right and bottom ones must be negative to shrink
// the rectangle. The right-to-left shift moves room from left to right without changing the total:
// insets of 10 and -2 become 3 and -9.
RECT* CVrxPBarPainter::AdjustNonClientRect(RECT* pClient) const
{
    CRect border(0, 0, 0, 0);
    const BOOL bHorizontal = m_pBar->IsAlignedHorizontally();
    m_pBar->ApplyBorderInsets(border, bHorizontal);
    const DWORD dwBarStyle = m_pBar->GetBarStyle();
    if (bHorizontal && (m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0 &&
        (dwBarStyle & CVrxPBaseControlBar::styleGripper) != 0 && (dwBarStyle & CVrxPBaseControlBar::styleFloating) == 0)
        border.OffsetRect(-rightToLeftGripperShift, 0);
    pClient->left += border.left;
    pClient->top += border.top;
    pClient->right += border.right;
    pClient->bottom += border.bottom;
    return pClient;
}

// With a window starting at x = 100 and its client area at 112, a horizontal gripper ends at 111,
// which is 11 in window coordinates and -1 in client ones.
void CVrxPBarPainter::GripperRect(RECT* pOut, BOOL bClientCoordinates) const
{
    CRect rect(0, 0, 0, 0);
    if (m_pBar->GetDockSite() != nullptr)
    {
        CRect rectWindow;
        m_pBar->GetWindowRect(&rectWindow);
        CRect rectClient;
        m_pBar->GetClientRect(&rectClient);
        m_pBar->ClientToScreen(&rectClient);
        rect = rectWindow;
        if (!IsHorizontalStyle(m_pBar->GetBarStyle()))
            rect.bottom = std::min(rect.bottom, rectClient.top - 1);
        else if ((m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            rect.left = rectClient.right - 1;
        else
            rect.right = std::min(rect.right, rectClient.left - 1);
        if (bClientCoordinates)
            m_pBar->ScreenToClient(&rect);
        else
            rect.OffsetRect(-rectWindow.left, -rectWindow.top);
    }
    *pOut = rect;
}

void CVrxPBarPainter::PaintNonClient(HRGN hRegion) const
{
    HDC hDC = ::GetWindowDC(m_pBar->GetSafeHwnd());
    if (hDC == NULL)
        return;
    // Any other value is a real region in screen coordinates and has to be moved to the window's
    // origin before it can clip this DC.
    const BOOL bWholeWindow = hRegion == reinterpret_cast<HRGN>(1) || hRegion == NULL;
    if (!bWholeWindow)
    {
        CRect rectWindow;
        m_pBar->GetWindowRect(&rectWindow);
        const CPoint origin = rectWindow.TopLeft();
        if ((m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        {
            // In a window 200 wide at x = 100, a box from 250 to 300 gives 200 - 200 = 0, the
            // mirrored left edge.
            CRect box;
            ::GetRgnBox(hRegion, &box);
            // Mirrored about the window's width into window coordinates.
            const int nLeft = rectWindow.Width() - (box.right - origin.x);
            ::IntersectClipRect(hDC, nLeft, box.top - origin.y, nLeft + box.Width(), box.bottom - origin.y);
        }
        else
        {
            // The region belongs to the message, so a copy is shifted instead.
            HRGN hCopy = ::CreateRectRgn(0, 0, 0, 0);
            ::CombineRgn(hCopy, hRegion, NULL, RGN_COPY);
            ::OffsetRgn(hCopy, -origin.x, -origin.y);
            ::ExtSelectClipRgn(hDC, hCopy, RGN_AND);
            ::DeleteObject(hCopy);
        }
    }
    PaintParts(hDC);
    ::SelectClipRgn(hDC, NULL);
    ::ReleaseDC(m_pBar->GetSafeHwnd(), hDC);
}

void CVrxPBarPainter::PaintNonClientInto(HDC hDC) const
{
    // PaintParts narrows the clipping, and the caller goes on using this DC.
    const int nSaved = ::SaveDC(hDC);
    PaintParts(hDC);
    ::RestoreDC(hDC, nSaved);
}

void CVrxPBarPainter::PaintParts(HDC hDC) const
{
    CDC* pDC = CDC::FromHandle(hDC);
    CRect rectWindow;
    m_pBar->GetWindowRect(&rectWindow);
    CRect rectClient;
    m_pBar->GetClientRect(&rectClient);
    m_pBar->ClientToScreen(&rectClient);
    // Must come before rectWindow is moved to zero below, or the offset would be lost.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    ::ExcludeClipRect(hDC, rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);

    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CRect rectBorder = rectWindow;
    pLook->PaintBarBorder(pDC, m_pBar, rectBorder);
    ::IntersectClipRect(hDC, rectWindow.left, rectWindow.top, rectWindow.right, rectWindow.bottom);
    pLook->PaintBarBackground(pDC, m_pBar, rectWindow, CRect(0, 0, 0, 0), TRUE);
    const DWORD dwBarStyle = m_pBar->GetBarStyle();
    // The gripper comes last because the background would cover it.
    if ((dwBarStyle & CVrxPBaseControlBar::styleGripper) != 0 && (dwBarStyle & CVrxPBaseControlBar::styleFloating) == 0)
    {
        CRect rectGripper;
        GripperRect(&rectGripper, FALSE);
        pLook->PaintBarGripper(pDC, rectGripper, IsHorizontalStyle(dwBarStyle), m_pBar);
    }
}
