/*
 * Checks how a popup menu's wanted rectangle is fitted into the work area: kept, pushed back,
 * flipped to another side, or cut and made to scroll. Each test fills in the fields of a
 * placement, starting from Below for a button's popup, from Submenu for an item's popup, or by
 * hand, and may adjust them before calling Place. Place reads its input from those fields and
 * writes position, size, direction and flags back into the same object. Because the input is
 * overwritten, every case builds a new placement.
 */
#include "toolbars/CVrxPPopupMenuPlacement.h"

#include <gtest/gtest.h>

namespace
{
RECT Rect(int left, int top, int right, int bottom)
{
    return RECT{left, top, right, bottom};
}

void ExpectAt(const CVrxPPopupMenuPlacement& placement, int x, int y)
{
    EXPECT_EQ(x, placement.position.x);
    EXPECT_EQ(y, placement.position.y);
}

using Placement = CVrxPPopupMenuPlacement;

// Asks for a position one pixel above the button's bottom, so popup and button overlap by one row
// of pixels. Tests that need another situation change fields after this returns.
Placement Below(RECT button, SIZE size)
{
    Placement placement;
    placement.workArea = Rect(0, 0, 1000, 700);
    placement.hasOpeningButton = TRUE;
    placement.buttonOnHorizontalBar = TRUE;
    placement.buttonRect = button;
    placement.position = POINT{button.left, button.bottom - 1};
    placement.size = size;
    placement.direction = Placement::directionBelow;
    return placement;
}

// Starts 2 pixels, the border's width, above the item, so that the submenu's first row lines up
// with the item that opens it.
Placement Submenu(RECT owner, int itemTop, SIZE size)
{
    Placement placement;
    placement.workArea = Rect(0, 0, 1000, 700);
    placement.isSubmenu = TRUE;
    placement.ownerRect = owner;
    placement.position = POINT{owner.right, itemTop - 2};
    placement.size = size;
    placement.direction = Placement::directionRight;
    placement.rowHeight = 20;
    placement.border = 2;
    return placement;
}
} // namespace

TEST(CVrxPPopupMenuPlacement, StaysBelowItsButtonWhenItFits)
{
    Placement placement = Below(Rect(10, 0, 50, 20), SIZE{200, 300});
    placement.Place();
    ExpectAt(placement, 10, 19);
    EXPECT_EQ(200, placement.size.cx);
    EXPECT_EQ(300, placement.size.cy);
    EXPECT_EQ(Placement::directionBelow, placement.direction);
    EXPECT_FALSE(placement.scrolling);
}

TEST(CVrxPPopupMenuPlacement, PushedBackFromTheRightEdge)
{
    Placement placement = Below(Rect(900, 0, 950, 20), SIZE{200, 300});
    placement.Place();
    // 900 + 200 would reach 1100, past the work area's 1000, so x becomes 799. The popup no longer
    // lines up with its button, which is why the direction turns free.
    EXPECT_EQ(1000 - 200 - 1, placement.position.x);
    EXPECT_EQ(Placement::directionFree, placement.direction);
    EXPECT_FALSE(placement.animateFromLeft);
}

TEST(CVrxPPopupMenuPlacement, OpensAboveAButtonAtTheBottom)
{
    Placement placement = Below(Rect(10, 650, 50, 670), SIZE{200, 300});
    placement.position.y = 669;
    placement.gripperHeight = 12;
    placement.size.cy += 12;
    placement.Place();
    // From 669 there is no room for 312 pixels below, so the popup ends at the button's top. The
    // gripper is dropped on the way up, which takes its 12 pixels off the height: 650 - 300 = 350.
    EXPECT_EQ(650 - 300, placement.position.y);
    EXPECT_EQ(300, placement.size.cy);
    EXPECT_TRUE(placement.gripperDropped);
    EXPECT_EQ(Placement::directionAbove, placement.direction);
    EXPECT_FALSE(placement.animateFromTop);
}

TEST(CVrxPPopupMenuPlacement, TakesTheRoomierSideAndScrollsWhenNeitherFits)
{
    Placement low = Below(Rect(10, 500, 50, 520), SIZE{200, 600});
    low.position.y = 519;
    low.Place();
    // Above the button there are 500 pixels, below only 700 - 519 = 181. The upper side wins and
    // the height of 600 is cut to 500.
    EXPECT_EQ(0, low.position.y);
    EXPECT_EQ(500, low.size.cy);
    EXPECT_TRUE(low.scrolling);

    Placement high = Below(Rect(10, 100, 50, 120), SIZE{200, 900});
    high.position.y = 119;
    high.Place();
    EXPECT_EQ(119, high.position.y);
    // Here the lower side is roomier, 581 pixels against 100, so the popup stays where it was
    // asked for and only its height is cut.
    EXPECT_EQ(700 - 119, high.size.cy);
    EXPECT_TRUE(high.scrolling);
    EXPECT_TRUE(high.animateFromTop);
}

TEST(CVrxPPopupMenuPlacement, SubmenuFlipsToTheLeftOfItsOwnerAndUpFromTheBottom)
{
    Placement placement = Submenu(Rect(700, 500, 900, 690), 660, SIZE{200, 100});
    placement.Place();
    // To the right it would end at 900 + 200 = 1100, outside the work area, so it goes to the left
    // of the owner.
    EXPECT_EQ(700 - 200, placement.position.x);
    EXPECT_EQ(Placement::directionLeft, placement.direction);
    // Its bottom comes up to the item's row: y - height + row + 2 borders.
    EXPECT_EQ(658 - 100 + 20 + 4, placement.position.y);
    EXPECT_LE(placement.position.y + placement.size.cy, 700);

    Placement fits = Submenu(Rect(100, 100, 300, 300), 120, SIZE{200, 100});
    fits.Place();
    ExpectAt(fits, 300, 118);
    EXPECT_EQ(Placement::directionRight, fits.direction);
}

TEST(CVrxPPopupMenuPlacement, TallerThanTheWorkAreaIsCutAndScrolls)
{
    Placement placement;
    // The work area starts at 40, so the wanted y of 10 is moved down to it and the height is cut
    // to 700 - 40.
    placement.workArea = Rect(0, 40, 1000, 700);
    placement.position = POINT{300, 10};
    placement.size = SIZE{200, 2000};
    placement.Place();
    EXPECT_EQ(40, placement.position.y);
    EXPECT_EQ(660, placement.size.cy);
    EXPECT_TRUE(placement.scrolling);
}

TEST(CVrxPPopupMenuPlacement, RightToLeftFlipsTheOtherWay)
{
    Placement placement = Submenu(Rect(20, 100, 220, 300), 120, SIZE{200, 100});
    placement.rightToLeft = TRUE;
    placement.position.x = placement.ownerRect.left;
    placement.Place();
    // Right to left, position.x is the popup's right edge. Leftwards from 20 there is no room for
    // 200 pixels, so the popup flips to span 220 to 420, and x is 420.
    EXPECT_EQ(220 + 200, placement.position.x);
    EXPECT_EQ(Placement::directionRight, placement.direction);
}

// A button of a floating bar of several rows: the popup keeps off the
// bar's other rows, and one that would leave the work area on the left
// stops at its edge.
TEST(CVrxPPopupMenuPlacement, ByTheButtonsRowOnAFloatingBar)
{
    struct Case
    {
        int rowPosition;
        int buttonLeft;
        int x, y, direction;
    };
    // The popup is 150 by 120 and the button 40 by 20 with its top at 200. Going above gives 200 -
    // 120 = 80, going right starts at 300 + 40, and going left at 300 - 150. In the last case 100
    // - 150 is negative, so x stops at 0 and the direction becomes free.
    const Case cases[] = {
        {Placement::rowLater, 300, 300, 219, Placement::directionBelow},
        {Placement::rowFirst, 300, 300, 200 - 120, Placement::directionAbove},
        {Placement::rowEnd, 300, 340, 200, Placement::directionRight},
        {Placement::rowStart, 300, 300 - 150, 200, Placement::directionLeft},
        {Placement::rowStart, 100, 0, 200, Placement::directionFree},
    };
    for (const Case& test : cases)
    {
        Placement placement = Below(Rect(test.buttonLeft, 200, test.buttonLeft + 40, 220), SIZE{150, 120});
        placement.rowPosition = test.rowPosition;
        placement.Place();
        ExpectAt(placement, test.x, test.y);
        EXPECT_EQ(test.direction, placement.direction) << "row position " << test.rowPosition;
    }
}

// A submenu of an item the look joins to it: beside the item when its owner
// shows every item for once, and at the item's bottom when it must go up.
TEST(CVrxPPopupMenuPlacement, AnAttachedSubmenuHangsFromItsItem)
{
    const RECT owner = Rect(300, 100, 480, 660);
    // Beside the item, y is the item's own top, 200, instead of the 198 that was asked for. From
    // item top 600 a height of 200 does not fit below. Attached, the popup then overlaps the
    // item's last pixel row: 620 - 200 - 1 = 419. Not attached, it follows the row and border
    // rule: 598 - 200 + 20 + 4 = 422.
    const struct
    {
        const char* name;
        int itemTop;
        BOOL attached;
        BOOL beside;
        int direction;
        BOOL rightToLeft;
        POINT expected;
    } cases[] = {
        {"beside the item, to its right", 200, TRUE, TRUE, Placement::directionRight, FALSE, {480, 200}},
        {"beside the item, to its left", 200, TRUE, TRUE, Placement::directionLeft, FALSE, {150, 200}},
        {"beside the item, right to left", 200, TRUE, TRUE, Placement::directionRight, TRUE, {630, 200}},
        {"attached but not beside: where asked", 200, TRUE, FALSE, Placement::directionRight, FALSE, {480, 198}},
        {"no room below: ends at the item's bottom", 600, TRUE, FALSE, Placement::directionRight, FALSE, {480, 419}},
        {"not attached, no room below: a row lower", 600, FALSE, FALSE, Placement::directionRight, FALSE,
         {480, 422}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Placement placement = Submenu(owner, c.itemTop, SIZE{150, 200});
        // For a submenu the button rectangle is the opening item's row, as wide as the owner and
        // 20 high like rowHeight.
        placement.buttonRect = Rect(owner.left, c.itemTop, owner.right, c.itemTop + 20);
        placement.attachedToItem = c.attached;
        placement.besideItem = c.beside;
        placement.direction = c.direction;
        placement.rightToLeft = c.rightToLeft;
        // Right to left the wanted x is the popup's right edge, so it starts from the owner's left
        // side. The expected 630 is 480 + 150, the right edge after opening to the right.
        if (c.rightToLeft)
            placement.position.x = owner.left;
        placement.Place();
        ExpectAt(placement, c.expected.x, c.expected.y);
        // Moving up is enough in all of these cases, so the height is never cut.
        EXPECT_EQ(200, placement.size.cy);
    }
}
