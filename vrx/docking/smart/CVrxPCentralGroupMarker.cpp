/*
 * Paints one marker of the central docking group and tells whether a screen point lies on it.
 * Prepare has to succeed first: it loads the images, makes the pens and fixes the offset that both
 * the picture and the hit region use. Draw and HitTest then work in the client coordinates of the
 * group's window, and a change of highlight repaints through the group.
 */
#include "docking/smart/CVrxPCentralGroupMarker.h"

#include "docking/smart/CVrxPMarkerWnd.h"
#include "docking/smart/CVrxPSDCentralGroup.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/smart/CVrxPSmartDockingOptions.h"

BOOL CVrxPCentralGroupMarker::Prepare(int nCode, CVrxPSDCentralGroup* pGroup)
{
    m_nCode = nCode;
    m_pGroup = pGroup;
    CVrxPSmartDockingOptions& options = CVrxPSmartDockingOptions::Get();
    LoadImages(options);
    // Must come before the box is worked out below, which reads the group size from the options.
    if (m_bBuiltInImages)
        options.UseBuiltInGroupSize();
    m_colorLook = CVrxPMarkerWnd::NormalFrameColor();
    // Prepare may run again, and a pen object has to be empty before CreatePen can fill it.
    m_penNormal.DeleteObject();
    m_penHighlight.DeleteObject();
    m_penNormal.CreatePen(PS_SOLID, 1, m_colorLook);
    m_penHighlight.CreatePen(PS_SOLID, 1, highlightColor);
    if (!TakeImageRegion())
        return FALSE;
    const RECT box = CVrxPSmartDockingLayout::CentralMarkerBox(
        nCode, SIZE{options.m_nGroupWidth, options.m_nGroupHeight}, SIZE{m_nWidth, m_nHeight});
    // Picture and region move by the same offset, so hits match what is drawn: with the box at 30,
    // 0, image pixel 5, 5 is hit at 35, 5.
    m_pointOffset = CPoint(box.left, box.top);
    ::OffsetRgn(m_hRegion, box.left, box.top);
    return TRUE;
}

void CVrxPCentralGroupMarker::DeleteRegion()
{
    DeleteImageRegion();
}

void CVrxPCentralGroupMarker::Draw(CDC& dc)
{
    CVrxPImageDrawState state;
    // If drawing cannot begin, the picture is skipped and EndDraw is not called, but the outline
    // and shade lines below still follow for built-in images.
    if (m_images.BeginDraw(state))
    {
        m_images.DrawImage(&dc, m_pointOffset.x, m_pointOffset.y, 0, FALSE, !m_bEnabled);
        m_images.EndDraw(state);
    }
    if (!m_bBuiltInImages)
        return;
    const CRect box(m_pointOffset, CSize(m_nWidth, m_nHeight));
    // The centre marker has no side facing the middle to leave open, so it gets shade lines only.
    if (m_nCode != CVrxPSmartDockingLayout::centre)
        DrawOutline(dc, box);
    CVrxPMarkerWnd::DrawShadeLines(dc.GetSafeHdc(), box, m_nCode);
}

// Along the three sides away from the diamond's middle; the two that run
// toward it stop short, so the marker opens into the diamond.
void CVrxPCentralGroupMarker::DrawOutline(CDC& dc, const CRect& box) const
{
    const HDC hDC = dc.GetSafeHdc();
    const HGDIOBJ hOldPen =
        ::SelectObject(hDC, (m_bHighlighted ? m_penHighlight : m_penNormal).GetSafeHandle());
    const int l = box.left;
    const int t = box.top;
    // A rectangle's right and bottom lie just outside it: a box from 0 to 40 has its last column
    // at 39.
    const int r = box.right - 1;
    const int b = box.bottom - 1;
    POINT points[4];
    switch (m_nCode)
    {
    // The open side is the right one: the line runs from near the right end of the top edge, down
    // the left side and back along the bottom.
    case CVrxPSmartDockingLayout::centralLeft:
        points[0] = POINT{r - outlineGap, t};
        points[1] = POINT{l, t};
        points[2] = POINT{l, b};
        points[3] = POINT{r - outlineGap, b};
        break;
    case CVrxPSmartDockingLayout::centralRight:
        points[0] = POINT{l + outlineGap, t};
        points[1] = POINT{r, t};
        points[2] = POINT{r, b};
        points[3] = POINT{l + outlineGap, b};
        break;
    case CVrxPSmartDockingLayout::centralTop:
        points[0] = POINT{l, b - outlineGap};
        points[1] = POINT{l, t};
        points[2] = POINT{r, t};
        points[3] = POINT{r, b - outlineGap};
        break;
    // Draw keeps the centre marker away from here, which leaves the bottom marker, open at its
    // top.
    default:
        points[0] = POINT{l, t + outlineGap};
        points[1] = POINT{l, b};
        points[2] = POINT{r, b};
        points[3] = POINT{r, t + outlineGap};
        break;
    }
    ::Polyline(hDC, points, 4);
    // Polyline leaves out its last point.
    ::SetPixel(hDC, points[3].x, points[3].y, m_bHighlighted ? highlightColor : m_colorLook);
    ::SelectObject(hDC, hOldPen);
}

void CVrxPCentralGroupMarker::SetHighlight(BOOL bOn)
{
    // An unchanged state returns early, so repeated calls while the mouse moves do not repaint the
    // group.
    if (bOn == m_bHighlighted)
        return;
    m_bHighlighted = bOn;
    if (m_pGroup != nullptr)
        m_pGroup->Redraw();
}

BOOL CVrxPCentralGroupMarker::HitTest(CPoint pointScreen)
{
    // A disabled marker is never hit, and neither is one without a group or a region.
    if (!m_bEnabled || m_pGroup == nullptr || m_hRegion == nullptr)
        return FALSE;
    CWnd& wnd = m_pGroup->GetGroupWnd();
    if (wnd.GetSafeHwnd() == NULL || !wnd.IsWindowVisible())
        return FALSE;
    // The region is in the group's client coordinates, so the screen point is converted before the
    // test.
    CPoint point = pointScreen;
    wnd.ScreenToClient(&point);
    return ::PtInRegion(m_hRegion, point.x, point.y);
}
