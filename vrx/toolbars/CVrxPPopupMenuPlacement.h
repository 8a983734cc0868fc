#pragma once

// Where a popup menu goes on the screen: beside its button or owner popup,
// inside the work area of its monitor, flipped to the other side or above
// its button when there is no room, and cut down (scrolling) when it does
// not fit at all. Window-free: the popup hands in rectangles and takes the
// result, so the rules also build and run natively.

#include "core/Platform.h"

class CVrxPPopupMenuPlacement
{
public:
    enum Direction
    {
        directionFree = 0,
        directionBelow = 1,
        directionAbove = 2,
        directionRight = 3,
        directionLeft = 4
    };

    // Where the opening button lies on a floating bar of several rows:
    // rowFirst inside the first row opens above it, rowEnd (the row's last
    // button) to its right, rowStart (the row's first) to its left;
    // rowLater and rowNone open as usual.
    enum RowPosition
    {
        rowNone = -1,
        rowLater = 1,
        rowFirst = 2,
        rowEnd = 3,
        rowStart = 4
    };

    // What the popup knows of itself and of what opened it (screen
    // coordinates throughout).
    RECT workArea = {};
    // The top-left corner asked for (the top-right one with right-to-left).
    POINT position = {};
    SIZE size = {};
    int direction = directionFree;
    BOOL rightToLeft = FALSE;
    BOOL hasOpeningButton = FALSE;
    RECT buttonRect = {};
    // The button stands on a horizontal bar / on a vertical menu bar.
    BOOL buttonOnHorizontalBar = FALSE;
    BOOL buttonOnVerticalMenuBar = FALSE;
    int rowPosition = rowNone;
    // A submenu: ownerRect is its owner popup's window, buttonRect the item
    // that opened it.
    BOOL isSubmenu = FALSE;
    RECT ownerRect = {};
    // The submenu hangs from its item, which the look joins to it: where
    // there is no room below it ends at the item's bottom instead.
    BOOL attachedToItem = FALSE;
    // It also starts at the item itself: its owner shows every item for
    // once while it does not.
    BOOL besideItem = FALSE;
    int rowHeight = 0;
    int border = 0;
    // The resize gripper's height, dropped when the popup must move up.
    int gripperHeight = 0;

    // Results besides position, size and direction.
    BOOL scrolling = FALSE;
    BOOL animateFromLeft = TRUE;
    BOOL animateFromTop = TRUE;
    BOOL gripperDropped = FALSE;

    void Place();

private:
    void ClampIntoWorkArea();
    void PlaceByRowPosition();
    void PlaceBesideItem();
    void FitHorizontally();
    void FitBelow();
    void FitAbove();
};
