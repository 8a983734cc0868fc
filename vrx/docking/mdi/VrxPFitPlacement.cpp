/*
 * Moves a stored window rectangle's corner into the work area, refusing implausible sizes.
 */
#include "docking/mdi/VrxPFitPlacement.h"

namespace
{
// Beyond the largest screens any system offers.
const int largestPlausibleExtent = 32767;
} // namespace

BOOL VrxPFitPlacement(const CRect& stored, const CRect& workArea, CRect& fitted)
{
    if (stored.Width() <= 0 || stored.Height() <= 0 || stored.Width() > largestPlausibleExtent ||
        stored.Height() > largestPlausibleExtent || workArea.IsRectEmpty())
        return FALSE;
    CRect overlap;
    if (!::IntersectRect(&overlap, &stored, &workArea))
        return FALSE;
    // The size stays whole: (-50,10)-(350,310) against a work area starting at (0,0) becomes
    // (0,10)-(400,310).
    fitted.SetRect(overlap.left, overlap.top, overlap.left + stored.Width(), overlap.top + stored.Height());
    return TRUE;
}
