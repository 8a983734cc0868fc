/*
 * Tests the caption first and fetches the tab strips' rectangles only when the point is not on it.
 */
#include "docking/VrxPTabJoinPoint.h"

#include "docking/CVrxPDockingControlBar.h"

BOOL VrxPIsTabJoinPoint(const CVrxPDockingControlBar& pane, CPoint point)
{
    if (pane.HitTestPane(point, TRUE) == HTCAPTION)
        return TRUE;
    CRect rectTabsTop, rectTabsBottom;
    pane.GetTabAreaScreenRects(rectTabsTop, rectTabsBottom);
    return rectTabsTop.PtInRect(point) || rectTabsBottom.PtInRect(point);
}
