/*
 * Turns a requested corner and size into the popup's final place on the screen. Place runs its
 * steps in a fixed order, and each one rewrites the shared position, size and direction for the
 * next. The corner is first brought into the work area, then moved beside or above the button or
 * item, and only then tested for overflow to the side, below and above. The direction chosen early
 * matters later: FitBelow treats a popup that opens sideways differently from one that hangs under
 * its button.
 */
#include "toolbars/CVrxPPopupMenuPlacement.h"

void CVrxPPopupMenuPlacement::Place()
{
    ClampIntoWorkArea();
    PlaceByRowPosition();
    PlaceBesideItem();
    FitHorizontally();
    FitBelow();
    FitAbove();
}

void CVrxPPopupMenuPlacement::ClampIntoWorkArea()
{
    // Only the corner is brought inside here; the popup may still stick out until the fitting
    // steps run.
    position.x = position.x < workArea.left ? workArea.left : (position.x > workArea.right ? workArea.right : position.x);
    // With an opening button y stays as asked, because the next step uses its distance from the
    // button's bottom.
    if (!hasOpeningButton)
        position.y = position.y < workArea.top ? workArea.top : (position.y > workArea.bottom ? workArea.bottom : position.y);
}

// Beside or above a button of a multi-row floating bar, so that the popup
// does not cover the bar's other rows.
void CVrxPPopupMenuPlacement::PlaceByRowPosition()
{
    if (!hasOpeningButton)
        return;
    const int buttonWidth = buttonRect.right - buttonRect.left;
    const int yBeside = buttonRect.top + position.y - buttonRect.bottom + 1;
    switch (rowPosition)
    {
    case rowFirst:
        // The requested gap to the button is kept. For a button from 500 to 522, y at 522 and a
        // height of 200, the popup starts at 301 and ends at 501, just over the button's top edge.
        // Beside the button it would start at 501.
        position.y = buttonRect.top + position.y - buttonRect.bottom - size.cy + 1;
        direction = directionAbove;
        break;
    case rowEnd:
        position.x += rightToLeft ? -buttonWidth : buttonWidth;
        position.y = yBeside;
        direction = directionRight;
        break;
    case rowStart:
        position.x += rightToLeft ? size.cx : -size.cx;
        position.y = yBeside;
        direction = directionLeft;
        if (rightToLeft ? position.x > workArea.right : position.x < workArea.left)
        {
            position.x = rightToLeft ? workArea.right : workArea.left;
            // Once pushed back from the edge the popup no longer counts as opening to the left, so
            // FitBelow handles it like one hanging from its button.
            direction = directionFree;
        }
        break;
    default:
        break;
    }
}

// Right to left, the position is the popup's right edge.
void CVrxPPopupMenuPlacement::PlaceBesideItem()
{
    if (!attachedToItem || !besideItem)
        return;
    position.y = buttonRect.top;
    if (direction == directionLeft)
        position.x = rightToLeft ? buttonRect.left : buttonRect.left - size.cx;
    else
        position.x = rightToLeft ? buttonRect.right + size.cx : buttonRect.right;
}

// A submenu flips to the other side of its owner; a popup from a vertical
// menu bar to the other side of its button; any other is pushed back to
// the work area's edge.
void CVrxPPopupMenuPlacement::FitHorizontally()
{
    const int width = size.cx;
    // Only the side the popup extends towards is tested; the opposite side is checked after the
    // move.
    const BOOL bOverflows =
        rightToLeft ? position.x - width < workArea.left : position.x + width > workArea.right;
    if (!bOverflows)
        return;
    if (isSubmenu)
    {
        // The flip can overshoot: a submenu 250 wide whose owner starts at 200 lands at -50 and is
        // then pushed to the work area's left edge, with the direction set free.
        position.x = rightToLeft ? ownerRect.right + width : ownerRect.left - width;
        direction = rightToLeft ? directionRight : directionLeft;
    }
    else if (hasOpeningButton && buttonOnVerticalMenuBar)
    {
        position.x = rightToLeft ? buttonRect.right + width : buttonRect.left - width;
        direction = directionLeft;
    }
    else
    {
        position.x = rightToLeft ? workArea.left + width + 1 : workArea.right - width - 1;
        direction = directionFree;
    }
    if (!rightToLeft && position.x < workArea.left)
    {
        position.x = workArea.left;
        direction = directionFree;
    }
    else if (rightToLeft && position.x > workArea.right)
    {
        position.x = workArea.right;
        direction = directionFree;
    }
    animateFromLeft = FALSE;
}

void CVrxPPopupMenuPlacement::FitBelow()
{
    if (position.y + size.cy <= workArea.bottom)
        return;
    if (gripperHeight > 0)
    {
        // The gripper comes off before the room is compared, so the popup may fit above the button
        // thanks to the height saved.
        size.cy -= gripperHeight;
        gripperDropped = TRUE;
    }
    animateFromTop = FALSE;
    // A popup opening sideways skips this branch, since the space above and below the button does
    // not limit it.
    if (hasOpeningButton && direction != directionRight && direction != directionLeft)
    {
        const int roomAbove = buttonRect.top - workArea.top;
        if (roomAbove >= size.cy)
        {
            position.y = buttonRect.top - size.cy;
            direction = buttonOnHorizontalBar ? directionAbove : directionFree;
            return;
        }
        // Neither side holds it all: the side with more room, scrolling.
        const int roomBelow = workArea.bottom - position.y;
        // In a work area from 0 to 1000, with a button from 400 to 420 and a popup 700 high at y
        // 420, there are 400 pixels above and 580 below. It stays below, cut to 580.
        if (roomAbove > roomBelow)
        {
            position.y = workArea.top;
            size.cy = roomAbove;
            direction = directionFree;
        }
        else
        {
            size.cy = roomBelow;
            // The popup still unrolls downwards here, so the flag cleared above is set again.
            animateFromTop = TRUE;
        }
        scrolling = TRUE;
        return;
    }
    if (attachedToItem)
        position.y = buttonRect.bottom - size.cy - 1;
    else
    {
        // The popup now ends where it would have started. A submenu comes back down by its item's
        // row and both borders: at 900, 200 high, with rows of 22 and a border of 2, it goes to
        // 726 and ends at 926.
        position.y -= size.cy;
        if (isSubmenu)
            position.y += rowHeight + 2 * border;
    }
    if (position.y < workArea.top)
    {
        position.y = workArea.top;
        direction = directionFree;
    }
    // Moving to the work area's top may still leave too little room, so the height is cut last.
    if (position.y + size.cy > workArea.bottom)
    {
        size.cy = workArea.bottom - position.y;
        scrolling = TRUE;
    }
}

void CVrxPPopupMenuPlacement::FitAbove()
{
    if (position.y < workArea.top)
    {
        // A popup placed above its button that sticks out at the top changes to the button's lower
        // side; a submenu just moves down to the edge.
        if (hasOpeningButton && !isSubmenu)
        {
            position.y = buttonRect.bottom;
            direction = buttonOnHorizontalBar ? directionBelow : directionFree;
        }
        else
        {
            position.y = workArea.top;
        }
    }
    // Only a popup higher than the whole work area is cut here: 1200 in an area of 1000 becomes
    // 1000, starts at the top and scrolls.
    if (position.y + size.cy > workArea.bottom && size.cy > (workArea.bottom - workArea.top))
    {
        position.y = workArea.top;
        size.cy = (workArea.bottom - workArea.top);
        scrolling = TRUE;
        direction = directionFree;
    }
}
