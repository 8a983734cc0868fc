/*
 * Works out where the docking markers and their central group stand, and what a drop on one means,
 * by plain arithmetic on rectangles and marker codes. The shorter overloads supply the built-in
 * sizes and hand over to those taking sizes, so both follow one set of placement rules. Side
 * markers and the group come out in the coordinates of the rectangle passed in, while central
 * marker boxes count from the group's own corner. No state is kept, so the calls need no order.
 */
#include "docking/smart/CVrxPSmartDockingLayout.h"

#include "docking/VrxPBarStyles.h"

namespace
{
RECT Box(int x, int y, SIZE size)
{
    // Right and bottom are exclusive, so a 31 x 29 image at (116, 236) ends at (147, 265).
    return RECT{x, y, x + size.cx, y + size.cy};
}

} // namespace

SIZE CVrxPSmartDockingLayout::ImageSize(int nMarker)
{
    switch (nMarker)
    {
    case sideLeft:
    case sideRight:
    case centralLeft:
    case centralRight: return SIZE{31, 29};
    case sideTop:
    case sideBottom:
    case centralTop:
    case centralBottom: return SIZE{29, 31};
    case centre: return SIZE{25, 26};
    default: return SIZE{0, 0};
    }
}

DWORD CVrxPSmartDockingLayout::SideOf(int nMarker)
{
    switch (nMarker)
    {
    case sideLeft:
    case centralLeft: return CBRS_ALIGN_LEFT;
    case sideRight:
    case centralRight: return CBRS_ALIGN_RIGHT;
    case sideTop:
    case centralTop: return CBRS_ALIGN_TOP;
    case sideBottom:
    case centralBottom: return CBRS_ALIGN_BOTTOM;
    default: return 0;
    }
}

RECT CVrxPSmartDockingLayout::PlaceSideMarker(int nMarker, const RECT& rectArea)
{
    return PlaceSideMarker(nMarker, rectArea, ImageSize(nMarker));
}

RECT CVrxPSmartDockingLayout::PlaceSideMarker(int nMarker, const RECT& rectArea, SIZE image)
{
    // Halves are cut to whole pixels: with top 50 and bottom 450 the middle is 250, and a 29 high
    // image starts at 250 - 14 = 236.
    const int nMiddleX = (rectArea.left + rectArea.right) / 2;
    const int nMiddleY = (rectArea.top + rectArea.bottom) / 2;
    switch (nMarker)
    {
    case sideLeft: return Box(rectArea.left + sideMargin, nMiddleY - image.cy / 2, image);
    case sideRight: return Box(rectArea.right - image.cx - sideMargin, nMiddleY - image.cy / 2, image);
    case sideTop: return Box(nMiddleX - image.cx / 2, rectArea.top + sideMargin, image);
    case sideBottom: return Box(nMiddleX - image.cx / 2, rectArea.bottom - image.cy - sideMargin, image);
    default: return RECT{0, 0, 0, 0};
    }
}

RECT CVrxPSmartDockingLayout::CentralMarkerBox(int nMarker)
{
    return CentralMarkerBox(nMarker, SIZE{groupWidth, groupHeight}, ImageSize(nMarker));
}

RECT CVrxPSmartDockingLayout::CentralMarkerBox(int nMarker, SIZE group, SIZE image)
{
    const int nMiddleX = (group.cx - image.cx) / 2;
    const int nMiddleY = (group.cy - image.cy) / 2;
    switch (nMarker)
    {
    case centralLeft: return Box(0, nMiddleY, image);
    case centralRight: return Box(group.cx - image.cx, nMiddleY, image);
    case centralTop: return Box(nMiddleX, 0, image);
    case centralBottom: return Box(nMiddleX, group.cy - image.cy, image);
    case centre: return Box(nMiddleX, nMiddleY, image);
    default: return RECT{0, 0, 0, 0};
    }
}

void CVrxPSmartDockingLayout::Diamond(const RECT& rectUnited, int nOffset, POINT corners[4])
{
    // An offset of more than half the width or height would make the opposite corners change
    // places.
    const RECT inner{rectUnited.left + nOffset, rectUnited.top + nOffset, rectUnited.right - nOffset,
                     rectUnited.bottom - nOffset};
    const int nMiddleX = (inner.left + inner.right) / 2;
    const int nMiddleY = (inner.top + inner.bottom) / 2;
    corners[0] = POINT{inner.left, nMiddleY};
    corners[1] = POINT{nMiddleX, inner.top};
    corners[2] = POINT{inner.right, nMiddleY};
    corners[3] = POINT{nMiddleX, inner.bottom};
}

RECT CVrxPSmartDockingLayout::PlaceCentralGroup(const RECT& rectTarget)
{
    return PlaceCentralGroup(rectTarget, SIZE{groupWidth, groupHeight});
}

RECT CVrxPSmartDockingLayout::PlaceCentralGroup(const RECT& rectTarget, SIZE group)
{
    // A target smaller than the group is allowed; the group then overhangs it equally on both
    // sides.
    const int x = (rectTarget.left + rectTarget.right - group.cx) / 2;
    const int y = (rectTarget.top + rectTarget.bottom - group.cy) / 2;
    return RECT{x, y, x + group.cx, y + group.cy};
}

CVrxPSmartDockingLayout::Drop CVrxPSmartDockingLayout::DropFor(int nMarker, BOOL bHasTarget)
{
    // The range tests here and below rely on the enum keeping each group of four codes
    // consecutive; none, being -1, falls through to dropNone.
    if (nMarker >= sideLeft && nMarker <= sideBottom)
        return dropFrameEdge;
    if (nMarker >= centralLeft && nMarker <= centralBottom)
        return bHasTarget ? dropBesideTarget : dropFrameEdge;
    // Without a pane there are no tabs to join, so the centre does not fall back to the frame's
    // edge as the other central markers do.
    if (nMarker == centre && bHasTarget)
        return dropIntoTabs;
    return dropNone;
}
