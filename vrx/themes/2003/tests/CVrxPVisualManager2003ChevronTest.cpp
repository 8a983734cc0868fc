// The toolbar chevron in the 2003 look: a shaped gradient face from the
// chevron to the bar's window edge in both paint passes, no frame, and a
// popup without the joint that the XP look draws under other buttons.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "windows/CWnd.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "themes/tests/LookTestBackground.h"
#include "themes/tests/LookTheme.h"

namespace
{
constexpr UINT kCustomize = 5000;

// The first band of a gradient lies within a few steps of its end colour.
::testing::AssertionResult NearBand(COLORREF expected, COLORREF actual)
{
    // GetRValue and its siblings yield bytes that are promoted to int before the subtraction, so a
    // difference can go negative and std::abs sees its true size. The worst channel decides: 100
    // against 104 in one channel passes, 100 against 105 fails even if the other two are equal.
    const int d = std::max({std::abs(GetRValue(expected) - GetRValue(actual)),
                            std::abs(GetGValue(expected) - GetGValue(actual)),
                            std::abs(GetBValue(expected) - GetBValue(actual))});
    if (d <= 4)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
}

// Builds one real toolbar with its chevron at the right end and measures how its client area lies
// in its window. The tests then paint into bitmaps and read pixels back, so nothing has to appear
// on the screen.
class Look2003ChevronTest : public LookThemeTest
{
protected:
    void SetUp() override
    {
        LookThemeTest::SetUp();
        UseTheme(L"", L"");
        Reload(look);
        images.SetImageSize(CSize(16, 15));
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        // A fatal assertion here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&parent, CBRS_ALIGN_TOP | CBRS_GRIPPER | WS_VISIBLE, 0xE800));
        bar.SetDockSite(&site);
        bar.InsertButtonAt(new CVrxPToolbarButton(100, 0, "Open"));
        bar.ShowCustomizeButton(TRUE, kCustomize, "Customize...");
        bar.MoveWindow(0, 0, 200, 40);
        chevron = bar.GetCustomizeButton();
        // The tests dereference the chevron without checking it again. The bar hands it out, and
        // the fixture never deletes it.
        ASSERT_NE(nullptr, chevron);
        bar.GetClientRect(&rectClient);
        // The chevron is placed by hand: 13 pixels wide, flush with the client's right edge and
        // two pixels short of it above and below. That gap lets the tests tell a face that runs
        // over the whole bar from one that fills only the button's rectangle.
        chevron->rect.SetRect(rectClient.right - 13, rectClient.top + 2, rectClient.right, rectClient.bottom - 2);
        bar.GetWindowRect(&rectWindow);
        CRect rectInside = rectClient;
        bar.ClientToScreen(&rectInside);
        // Added to a client coordinate, this gives the same point in a bitmap of the whole window,
        // whose (0, 0) is the window's corner. With a border of 2 pixels, client (10, 5) would be
        // found at (12, 7).
        offset = CPoint(rectInside.left - rectWindow.left, rectInside.top - rectWindow.top);
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        parent.DestroyWindow();
        // The shared list is static and points at a member of this fixture. It has to be cleared
        // before the fixture is destroyed, or the next test would start with a dangling pointer.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        LookThemeTest::TearDown();
    }
    // The bar's non-client pass over its whole window.
    void PaintWindow(OffscreenBitmap& bitmap)
    {
        look.PaintBarBackground(bitmap.Dc(), &bar, CRect(0, 0, rectWindow.Width(), rectWindow.Height()),
                                CRect(0, 0, 0, 0), TRUE);
    }

    CVrxPVisualManager2003 look{TRUE};
    CVrxPToolbarImageList images;
    CWnd parent;
    CVrxPToolBar bar;
    CVrxPDockBar site;
    CCustomizeButton* chevron = nullptr;
    CRect rectClient;
    CRect rectWindow;
    CPoint offset;
};

TEST_F(Look2003ChevronTest, TheNonClientPassShapesTheChevronOutToTheWindowEdge)
{
    // The extra height expected below is the difference of these two. Were they equal it would be
    // zero, the value the test resets it to, and the check would prove nothing.
    ASSERT_GT(rectWindow.Height(), chevron->rect.Height());
    const int nFaceLeft = chevron->rect.left + offset.x;
    const int nRight = rectWindow.Width() - 1;
    const int nBottom = rectWindow.Height() - 1;
    struct Case
    {
        UINT style;
        COLORREF top;
    };
    const Case cases[] = {
        {0, look.chevronGradientLight},
        {0x20000, look.hotGradientTop}, // pressed
        {0x10000, look.hotGradientTop}, // checked
    };
    for (const Case& c : cases)
    {
        chevron->style = c.style;
        // Reset for each case, so that the value read afterwards was written by this very paint
        // and not by the one before.
        chevron->extraExtent = CSize(0, 0);
        OffscreenBitmap window(rectWindow.Width(), rectWindow.Height(), kBack);
        PaintWindow(window);
        EXPECT_TRUE(NearBand(c.top, window.At(nRight, 0))) << c.style;
        EXPECT_TRUE(NearBand(c.top, window.At(nFaceLeft + 6, 0))) << "the face's top row from the chevron on";
        EXPECT_FALSE(NearBand(c.top, window.At(nFaceLeft - 2, 0))) << "the bar's own gradient before it";
        // The non-client pass leaves in the chevron how much taller the face is than the button
        // itself; the width part stays 0. A window 40 pixels high over a chevron of 36 gives
        // CSize(0, 4).
        EXPECT_EQ(CSize(0, rectWindow.Height() - chevron->rect.Height()), chevron->extraExtent);
    }
    // The bottom shadow stops where the chevron starts, counted from the right.
    OffscreenBitmap window(rectWindow.Width(), rectWindow.Height(), kBack);
    // The chevron still has the checked style of the last case here.
    PaintWindow(window);
    // This is the window's width less the chevron's: 200 - 13 = 187 for a window 200 pixels wide.
    // It differs from nFaceLeft by the width of the border at the right, so the probe below takes
    // the smaller of the two and steps one pixel back to be before both.
    const int nShadowEnd = chevron->rect.left + rectWindow.Width() - chevron->rect.right;
    EXPECT_EQ(look.toolbarShadowColor, window.At(2, nBottom));
    EXPECT_EQ(look.toolbarShadowColor, window.At(std::min(nShadowEnd, nFaceLeft) - 1, nBottom));
    EXPECT_NE(look.toolbarShadowColor, window.At(nRight, nBottom));
}

TEST_F(Look2003ChevronTest, AChevronWithoutTheLooksShapeOrInARebarKeepsTheBarsEdge)
{
    for (const bool bInRebar : {false, true})
    {
        // Each round breaks just one of the two conditions: first the chevron lacks the shape but
        // is outside a rebar, then it has the shape but sits in one.
        chevron->lookShape = bInRebar ? TRUE : FALSE;
        chevron->inRebar = bInRebar ? TRUE : FALSE;
        chevron->extraExtent = CSize(0, 0);
        OffscreenBitmap window(rectWindow.Width(), rectWindow.Height(), kBack);
        PaintWindow(window);
        EXPECT_FALSE(NearBand(look.chevronGradientLight, window.At(rectWindow.Width() - 2, 0))) << bInRebar;
        // A size still at zero shows that the pass did not count the chevron as extended, which
        // goes with the missing face above.
        EXPECT_EQ(CSize(0, 0), chevron->extraExtent) << bInRebar;
    }
}

TEST_F(Look2003ChevronTest, TheClientPassDrawsTheFaceByStateAndNoFrame)
{
    OffscreenBitmap window(rectWindow.Width(), rectWindow.Height(), kBack);
    PaintWindow(window);
    // The last client column lies inside the chevron, because its right edge is the client's right
    // edge and that edge is exclusive.
    const int x = rectClient.right - 1;
    for (const int nState : {0, static_cast<int>(CVrxPVisualManager::stateHighlighted)})
    {
        OffscreenBitmap client(rectClient.Width(), rectClient.Height(), kBack);
        look.PaintButtonFace(client.Dc(), chevron, chevron->rect, nState);
        look.PaintButtonFrame(client.Dc(), chevron, chevron->rect, nState);
        // The three rows compared are the client's top row, a row inside the chevron and the
        // client's bottom row. The first and last lie outside the chevron's own rectangle, so they
        // match only if the client pass also runs the face past it. The offset turns each client
        // point into its window point.
        if (nState == 0)
        {
            // Row for row the client part is the face the non-client pass drew.
            for (const LONG y : {0L, chevron->rect.top + 1, rectClient.bottom - 1})
                EXPECT_EQ(window.At(x + offset.x, y + offset.y), client.At(x, y)) << "row " << y;
        }
        else
        {
            EXPECT_TRUE(NearBand(look.hotGradientTop, client.At(x, 0))) << "the face runs over the chevron's own top";
        }
        EXPECT_EQ(kBack, client.At(chevron->rect.left - 1, chevron->rect.top + 1)) << "nothing left of the chevron";
        // The highlighted state is the telling one, as an ordinary button gets its frame there.
        // The last check of this test shows that the colour would be found.
        EXPECT_EQ(0, client.Count(look.highlightFrameColor)) << "no frame";
    }
    // An ordinary button keeps the XP face and frame.
    chevron->lookShape = FALSE;
    // Clearing lookShape makes the look treat the same chevron as any other button, so the flag
    // alone accounts for the difference.
    OffscreenBitmap client(rectClient.Width(), rectClient.Height(), kBack);
    look.PaintButtonFrame(client.Dc(), chevron, chevron->rect, CVrxPVisualManager::stateHighlighted);
    EXPECT_EQ(look.highlightFrameColor, client.At(chevron->rect.left, chevron->rect.top + 3));
}

// The chevron's face stays inside the clip its caller set and leaves it set.
TEST_F(Look2003ChevronTest, TheChevronFaceKeepsTheCallersClip)
{
    OffscreenBitmap bitmap(60, 40, kBack);
    // This cuts the top-left 40 by 20 pixels out of the clip. Of the two probes, (20, 10) lies in
    // the face and in the cut-out, while (20, 30) lies in the face only.
    bitmap.Dc()->ExcludeClipRect(0, 0, 40, 20);
    look.PaintGradientButtonFace(bitmap.Dc(), CRect(5, 5, 35, 35), TRUE, 0, FALSE, FALSE);
    EXPECT_EQ(kBack, bitmap.At(20, 10)) << "where the caller clipped";
    EXPECT_NE(kBack, bitmap.At(20, 30));
    // Filling the whole bitmap exposes the clip that the look left behind. Had it dropped the
    // caller's region, (20, 10) would now take the fill colour.
    bitmap.Dc()->FillSolidRect(0, 0, 60, 40, RGB(9, 9, 9));
    EXPECT_EQ(kBack, bitmap.At(20, 10)) << "the caller's clip is back";
    EXPECT_EQ(RGB(9, 9, 9), bitmap.At(20, 30));
}

// A popup hung below a toolbar button: the XP look erases the border where
// the two meet; the 2003 look does not for the chevron's popup.
TEST_F(Look2003ChevronTest, OnlyTheChevronsPopupOpensWithoutTheJoint)
{
    CVrxPToolbarMenuButton button(200, NULL, -1, "File");
    button.AttachToParent(&bar);
    button.rect.SetRect(20, 0, 60, rectClient.bottom);
    CRect rectScreen = button.rect;
    bar.ClientToScreen(&rectScreen);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 300, "Item");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The menu handle stays with the test, which destroys it itself at the end.
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&parent, rectScreen.left, rectScreen.bottom, hMenu, FALSE, TRUE));
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    // A popup that Windows or the menu code had moved elsewhere would not meet the button along
    // its top row, and the probes in row 0 would mean nothing.
    ASSERT_GE(rectPopup.top, rectScreen.bottom) << "the popup hangs below the button";
    const CRect rectFrame(0, 0, 120, 60);
    // A column 10 pixels into the button, in the popup's coordinates. If the popup opens flush
    // with the button's left edge this is 10, well within the button's 40 pixels. The two
    // assertions keep it off the frame's corners.
    const int xMeet = rectScreen.left - rectPopup.left + 10;
    ASSERT_GT(xMeet, 1);
    ASSERT_LT(xMeet, rectFrame.right - 1);

    CVrxPVisualManagerXP xp(TRUE);
    xp.ReloadPalette();
    for (CVrxPToolbarMenuButton* pOpening : {static_cast<CVrxPToolbarMenuButton*>(&button),
                                             static_cast<CVrxPToolbarMenuButton*>(chevron)})
    {
        // Both buttons get the same rectangle, so the kind of button is all that differs between
        // the rounds.
        pOpening->rect = button.rect;
        pPopup->openingButton = pOpening;
        const bool bChevron = pOpening == chevron;
        for (CVrxPVisualManagerXP* pLook : {&xp, static_cast<CVrxPVisualManagerXP*>(&look)})
        {
            OffscreenBitmap frame(rectFrame.Width(), rectFrame.Height(), kBack);
            pLook->PaintMenuFrame(frame.Dc(), pPopup, rectFrame);
            // Of the four pairs only the chevron under the 2003 look keeps its border. Where there
            // is a joint, the toolbar's colour replaces the border colour in the top row.
            const bool bJoined = !(bChevron && pLook == &look);
            EXPECT_EQ(bJoined ? pLook->toolbarColor : pLook->menuBorderColor, frame.At(xMeet, 0))
                << (bChevron ? "chevron " : "button ") << (pLook == &xp ? "XP" : "2003");
            EXPECT_EQ(pLook->menuBorderColor, frame.At(rectFrame.right - 2, 0)) << "beyond the button";
        }
        // The chevron comes last in the loop, so no later paint would reveal a flag left off. This
        // check does.
        EXPECT_TRUE(look.joinMenuToButton) << "restored after the call";
    }
    pPopup->openingButton = nullptr;
    pPopup->CloseChain();
    ::DestroyMenu(hMenu);
}
// A button whose popup opens no joined frame (the system menu's icon) keeps
// the popup's whole border.
TEST_F(Look2003ChevronTest, ASystemMenuButtonsPopupKeepsItsBorder)
{
    CVrxPToolbarSystemMenuButton icon;
    icon.AttachToParent(&bar);
    // The same geometry as in the test before, where the XP look does draw a joint. The button's
    // class is thus what keeps the border whole here.
    icon.rect.SetRect(20, 0, 60, rectClient.bottom);
    CRect rectScreen = icon.rect;
    bar.ClientToScreen(&rectScreen);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 300, "Item");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&parent, rectScreen.left, rectScreen.bottom, hMenu, FALSE, TRUE));
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    const CRect rectFrame(0, 0, 120, 60);
    const int xMeet = rectScreen.left - rectPopup.left + 10;
    ASSERT_GT(xMeet, 1);
    CVrxPVisualManagerXP xp(TRUE);
    xp.ReloadPalette();
    pPopup->openingButton = &icon;
    OffscreenBitmap frame(rectFrame.Width(), rectFrame.Height(), kBack);
    xp.PaintMenuFrame(frame.Dc(), pPopup, rectFrame);
    EXPECT_EQ(xp.menuBorderColor, frame.At(xMeet, 0));
    pPopup->openingButton = nullptr;
    pPopup->CloseChain();
    ::DestroyMenu(hMenu);
}

// While a submenu of a button's popup is open the newest popup is the
// submenu; the button still joins its own popup.
TEST_F(Look2003ChevronTest, AButtonJoinsItsOwnPopupWhileASubmenuIsOpen)
{
    CVrxPToolbarMenuButton button(200, NULL, -1, "File");
    button.AttachToParent(&bar);
    button.rect.SetRect(20, 0, 60, rectClient.bottom);
    CRect rectScreen = button.rect;
    bar.ClientToScreen(&rectScreen);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 300, "Item");
    CVrxPPopupMenu* pOwn = new CVrxPPopupMenu;
    pOwn->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pOwn->CreatePopup(&parent, rectScreen.left, rectScreen.bottom, hMenu, FALSE, TRUE));
    // Button and popup are linked by hand in both directions and the button is marked open, as no
    // click opened this popup.
    pOwn->openingButton = &button;
    button.popup = pOwn;
    button.popupOpen = TRUE;
    CVrxPVisualManagerXP xp(TRUE);
    xp.ReloadPalette();
    CRect rectAlone = button.rect;
    // The call both returns a value and may change the rectangle passed in. The result with a
    // single popup is kept as the yardstick for the second call.
    const int nAlone = xp.ComputeMenuJoinRect(&button, &rectAlone);
    ASSERT_NE(0, nAlone) << "the popup hangs below the button";

    CVrxPPopupMenu* pOther = new CVrxPPopupMenu;
    pOther->destroyMenuHandle = FALSE;
    // Level with the button and right of it: joined, it would grow sideways.
    ASSERT_TRUE(pOther->CreatePopup(&parent, rectScreen.right + 200, rectScreen.top, hMenu, FALSE, TRUE));
    // The test depends on the other popup being the active one. A look that asked for the active
    // popup instead of the button's own would then work from the wrong window.
    ASSERT_EQ(pOther, CVrxPPopupMenu::ActivePopup());
    CRect rectOther;
    pOther->GetWindowRect(&rectOther);
    ASSERT_LT(rectOther.top, rectScreen.bottom) << "not below the button";
    // Opening a second popup must not have closed the first, or there would be nothing left to
    // join.
    ASSERT_NE(nullptr, pOwn->GetSafeHwnd());
    CRect rectWithOther = button.rect;
    EXPECT_EQ(nAlone, xp.ComputeMenuJoinRect(&button, &rectWithOther));
    EXPECT_EQ(rectAlone, rectWithOther);

    button.popup = nullptr;
    button.popupOpen = FALSE;
    pOwn->openingButton = nullptr;
    // The handle is saved first because closing the other popup may take this one with it. After
    // that pOwn may no longer be valid, so the saved handle is tested and not the object.
    const HWND hOwn = pOwn->GetSafeHwnd();
    pOther->CloseChain();
    if (::IsWindow(hOwn))
        pOwn->CloseChain();
    ::DestroyMenu(hMenu);
}

} // namespace
