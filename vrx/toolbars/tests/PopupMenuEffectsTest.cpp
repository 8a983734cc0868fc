// What a popup adds around its items: the drop shade right of and below the
// menu, the scroll buttons of a menu taller than the work area, which
// scroll while the pointer rests on them, and the opening animation; the
// shade leaves out the button a menu hangs from.
#include "themes/CVrxPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPMenuAnimation.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"
#include "ScreenPicture.h"

#include <gtest/gtest.h>

#include <vector>

// The XP look, noting what each menu shade it paints leaves out.
class ShadeExclusionLook : public CVrxPVisualManagerXP
{
    DECLARE_DYNCREATE(ShadeExclusionLook)
public:
    // Static because SelectClass is handed a class, not an object, so the test never holds the
    // instance that paints; it must clear the list before the run it wants to judge.
    static std::vector<CRect> exclusions;
    void PaintMenuDropShade(CDC* pDC, const CRect& rectClient, const CRect& rectExclude, int nDepth, int nPercentA,
                            int nPercentB, CBitmap* pSaveBottom, CBitmap* pSaveRight, BOOL bRightToLeft) override
    {
        // Entries stand in painting order, so back() is the exclusion of the latest paint. The
        // base class still draws the shade afterwards.
        exclusions.push_back(rectExclude);
        CVrxPVisualManagerXP::PaintMenuDropShade(pDC, rectClient, rectExclude, nDepth, nPercentA, nPercentB,
                                                 pSaveBottom, pSaveRight, bRightToLeft);
    }
};
IMPLEMENT_DYNCREATE(ShadeExclusionLook, CVrxPVisualManagerXP)
std::vector<CRect> ShadeExclusionLook::exclusions;

namespace
{
int Brightness(COLORREF color)
{
    // A plain sum from 0 for black to 765 for white, enough to tell darker from lighter. A failed
    // GetPixel gives CLR_INVALID, which counts as 765.
    return GetRValue(color) + GetGValue(color) + GetBValue(color);
}

// Item i gets the command 1000 + i, so MakeMenu(3) holds 1000 to 1002. The caller owns the handle
// until it is appended to another menu, which then destroys it along with itself.
HMENU MakeMenu(int nItems)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < nItems; i++)
    {
        CString text;
        text.Format("Item %d", i);
        ::AppendMenu(hMenu, MF_STRING, static_cast<UINT>(1000 + i), text);
    }
    return hMenu;
}

class PopupMenuEffectsTest : public ::testing::Test
{
protected:
    // The tests read real pixels and work in screen coordinates, so the frame is visible, at a
    // fixed place, and painted before a popup comes up over it.
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "effects", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 650, 550)));
        frame.UpdateWindow();
        windriver::pump();
    }
    void TearDown() override
    {
        // Some tests end with their popup open, and a failed ASSERT can leave one too. The chain
        // closes and its messages run while the frame still exists; the frame goes next and the
        // menu handle last.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump();
        frame.DestroyWindow();
        ::DestroyMenu(hMenu);
        // The switch is static and outlives the fixture. Setting it back here also covers a test
        // that stopped at an ASSERT after turning shadows off.
        CVrxPToolBar::menuShadows = TRUE;
    }

    // For one call per test: hMenu keeps a single handle, and a second call would overwrite it
    // before TearDown could destroy it. A popup that can't be created comes back as null.
    CVrxPPopupMenu* Open(int nItems, CPoint point)
    {
        hMenu = MakeMenu(nItems);
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // TearDown destroys hMenu, so the popup is told to leave the handle alone.
        pPopup->destroyMenuHandle = FALSE;
        if (!pPopup->CreatePopup(&frame, point.x, point.y, hMenu, FALSE, TRUE))
            return nullptr;
        windriver::pump();
        return pPopup;
    }

    // A docked bar whose one button is a menu of three items far narrower
    // than the button.
    bool DockMenuButtonWiderThanItsItems(CVrxPToolBar& bar)
    {
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        if (!bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE820))
            return false;
        hMenu = MakeMenu(3);
        // The long caption is what makes the button wide, and only because textShown is set; the
        // items below it read just "Item 0" to "Item 2".
        CVrxPToolbarMenuButton wide(0, hMenu, -1, "A menu button far wider than its items");
        wide.textShown = TRUE;
        // The bar gets a copy, and this local object ends with the function, so the tests fetch
        // the button with ButtonAt(0).
        bar.InsertButtonCopy(wide);
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        // The layout has to run before the tests read the button's rectangle.
        frame.RecalcLayout();
        frame.UpdateWindow();
        return true;
    }

    TestMdiFrame frame;
    // Stays NULL until a test makes its menu; DestroyMenu merely fails on NULL, so TearDown needs
    // no check.
    HMENU hMenu = NULL;
};

TEST_F(PopupMenuEffectsTest, TheShadeDarkensWhatLiesRightOfAndBelowTheMenu)
{
    CVrxPPopupMenu* pPopup = Open(5, CPoint(150, 150));
    ASSERT_NE(nullptr, pPopup);
    const int d = pPopup->ShadeDepth();
    ASSERT_EQ(CVrxPVisualManager::Instance()->menuShadeDepth, d);
    // The probes lie one pixel inside the strip. With a depth of 4 and a client width of 100 the
    // strip is columns 96 to 99 and x is 97; with a depth of 1, x would be 100, outside the
    // window.
    ASSERT_GT(d, 1);
    CRect rectClient;
    pPopup->GetClientRect(&rectClient);
    CRect rectBar;
    pPopup->MenuBar()->GetWindowRect(&rectBar);
    pPopup->ScreenToClient(&rectBar);
    // From left to right come the item bar, the border and the shade. If the bar ends at 120, the
    // border is 2 and the depth 4, the client area is 126 wide and both sides give 122.
    EXPECT_EQ(rectClient.right - d, rectBar.right + CVrxPVisualManager::Instance()->QueryMenuBorderSize())
        << "the shade is added to the menu's width";
    // Pending painting must be done before the pixels are read.
    pPopup->UpdateWindow();
    HDC hDC = ::GetDC(pPopup->GetSafeHwnd());
    const int x = rectClient.right - d + 1;
    // Row 0 of the strip lies above where the shade sets in, so it serves as the unshaded
    // reference for the other two pixels. That works as long as the same background lies under all
    // three points.
    const COLORREF colorAbove = ::GetPixel(hDC, x, 0);
    const COLORREF colorBeside = ::GetPixel(hDC, x, rectClient.Height() / 2);
    const COLORREF colorBelow = ::GetPixel(hDC, rectClient.Width() / 2, rectClient.bottom - d + 1);
    ::ReleaseDC(pPopup->GetSafeHwnd(), hDC);
    // A black reference would leave no room for anything darker in the next two checks.
    EXPECT_GT(Brightness(colorAbove), 0) << "the strip's top shows what lies under it";
    EXPECT_LT(Brightness(colorBeside), Brightness(colorAbove)) << "beside the menu it is shaded";
    EXPECT_LT(Brightness(colorBelow), Brightness(colorAbove)) << "below the menu too";
}

// A menu hanging from a toolbar button wider than itself casts its right
// shade over the button's last row: the shade leaves the button out.
TEST_F(PopupMenuEffectsTest, TheShadeLeavesOutTheOpenButtonTheMenuHangsFrom)
{
    // The look is selected before the bar and the popup exist, so both are drawn by the recording
    // class from their first paint.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(ShadeExclusionLook));
    ShadeExclusionLook::exclusions.clear();
    CVrxPToolBar bar;
    ASSERT_TRUE(DockMenuButtonWiderThanItsItems(bar));
    windriver::pump();
    auto* pButton = static_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
    ASSERT_TRUE(pButton->DropDownPopup(&bar));
    CVrxPPopupMenu* pPopup = pButton->popup;
    ASSERT_NE(nullptr, pPopup);
    // An exclusion is recorded only when the shade is painted, so the popup has to be on the
    // screen before the list is read.
    ASSERT_TRUE(windriver::pump_until_shown(pPopup->GetSafeHwnd()));
    const int d = pPopup->ShadeDepth();
    ASSERT_GT(d, 1);
    CRect rectWindow;
    pPopup->GetWindowRect(&rectWindow);
    CRect rectButton = pButton->rect;
    bar.ClientToScreen(&rectButton);
    // This and the next check make sure the case really arises: the button must pass under the
    // right strip and share at least one row with the popup.
    ASSERT_LT(rectWindow.right + 2, rectButton.right) << "the button reaches beyond the menu";
    ASSERT_LT(rectWindow.top, rectButton.bottom) << "the menu's top row lies on the button";
    CRect rectExpected = rectButton;
    // The look is given the exclusion in the popup's client coordinates, where the part of the
    // button above the popup has negative rows. A popup at (60, 120) sees a button from (60, 100)
    // to (260, 121) as (0, -20) to (200, 1).
    pPopup->ScreenToClient(&rectExpected);
    ASSERT_FALSE(ShadeExclusionLook::exclusions.empty());
    EXPECT_EQ(rectExpected, ShadeExclusionLook::exclusions.back()) << "the button, in the menu's coordinates";
    // The bar is a local and is gone before TearDown runs, so the popup hanging from its button
    // has to close here first.
    pPopup->CloseChain();
    windriver::pump();
    // The selected class is shared by all tests and must not stay on the recorder.
    CVrxPVisualManager::SelectClass(nullptr);
}

// The part of the shade strip lying on the opening button shows the button
// as it looks with its menu open, as a full repaint under the shade does.
TEST_F(PopupMenuEffectsTest, TheShadeOverTheOpenButtonShowsItOpenFromTheStart)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    CVrxPToolBar bar;
    ASSERT_TRUE(DockMenuButtonWiderThanItsItems(bar));
    // The click below is sent as mouse input, which reaches whatever window is in front at that
    // point, so the frame has to be there first.
    frame.SetForegroundWindow();
    ASSERT_TRUE(windriver::pump_until_in_front(frame.GetSafeHwnd()));
    auto* pButton = static_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
    CRect rectButton = pButton->rect;
    bar.ClientToScreen(&rectButton);
    windriver::point_at(rectButton.CenterPoint());
    // A click rather than a DropDownPopup call, so the button passes through the same pressed and
    // open states as under a user's hand.
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, rectButton.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, rectButton.CenterPoint());
    // The popup is created while the click's messages are handled, so the pointer is polled for
    // instead of being read at once.
    ASSERT_TRUE(windriver::pump_until([&] { return pButton->popup != nullptr; }, 5000));
    CVrxPPopupMenu* pPopup = pButton->popup;
    ASSERT_TRUE(windriver::pump_until_shown(pPopup->GetSafeHwnd()));
    const int d = pPopup->ShadeDepth();
    ASSERT_GT(d, 1);
    CRect rectWindow;
    pPopup->GetWindowRect(&rectWindow);
    CRect rectOnButton;
    // The piece under test is the popup's last d columns cut with the button. A popup from (100,
    // 200) to (180, 280) with depth 4, over a button ending at row 201 and column 260, gives (176,
    // 200) to (180, 201), a single row of four pixels.
    ASSERT_TRUE(rectOnButton.IntersectRect(CRect(rectWindow.right - d, rectWindow.top, rectWindow.right,
                                                 rectWindow.bottom),
                                           &rectButton))
        << "the right strip lies on the button";
    // Taken from the screen once the pixels stop changing, so an opening animation still under way
    // is not mistaken for the result.
    const std::vector<DWORD> opened = windriver::pump_until_settled(rectOnButton);
    EXPECT_TRUE(windriver::save_screen("vrx_popup_shade_on_open_button.bmp"));
    // The repaint makes the reference: if the first picture had caught the button before it looked
    // open, the pixels would change now.
    pPopup->RepaintUnderShade(nullptr);
    EXPECT_EQ(windriver::pump_until_settled(rectOnButton), opened);
    pPopup->CloseChain();
    windriver::pump();
    CVrxPVisualManager::SelectClass(nullptr);
}

// A window that comes up under the shade shows through it once the open
// popups are told; a change elsewhere leaves the shade as it was.
TEST_F(PopupMenuEffectsTest, TheShadeShowsWhatCameUpUnderItOnceTold)
{
    CVrxPPopupMenu* pPopup = Open(5, CPoint(150, 150));
    ASSERT_NE(nullptr, pPopup);
    const int d = pPopup->ShadeDepth();
    ASSERT_GT(d, 1);
    CRect rectWindow;
    pPopup->GetWindowRect(&rectWindow);
    // The strip's top row is not darkened, so this pixel shows exactly what lies beneath and can
    // be compared for equality. It is kept in screen coordinates because the dark window and the
    // changed rectangles are placed around it.
    const CPoint probe(rectWindow.right - d + 1, rectWindow.top);
    auto probeBrightness = [&] {
        pPopup->UpdateWindow();
        HDC hDC = ::GetDC(pPopup->GetSafeHwnd());
        CPoint point = probe;
        pPopup->ScreenToClient(&point);
        const COLORREF colour = ::GetPixel(hDC, point.x, point.y);
        ::ReleaseDC(pPopup->GetSafeHwnd(), hDC);
        return Brightness(colour);
    };
    const int nBefore = probeBrightness();

    // A dark window (the window-frame colour) appears under the right strip.
    CRect rectDark(probe.x - 4, probe.y - 4, probe.x + 20, probe.y + 40);
    // As a child of the MDI client the new window lies beneath the popup, and its rectangle must
    // therefore be in that window's client coordinates. It reaches from 4 pixels before the probe
    // to 20 right of it and 40 below.
    CWnd* pClient = CWnd::FromHandle(frame.m_hWndMDIClient);
    pClient->ScreenToClient(&rectDark);
    HWND hDark = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, rectDark.left,
                                   rectDark.top, rectDark.Width(), rectDark.Height(), pClient->GetSafeHwnd(),
                                   NULL, NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), hDark);
    windriver::pump();
    HDC hDC = ::GetDC(hDark);
    // The colour is read back from the window itself because SS_BLACKRECT follows a system colour
    // that need not be black.
    const int nWindow = Brightness(::GetPixel(hDC, 2, 2));
    ::ReleaseDC(hDark, hDC);
    ASSERT_NE(nBefore, nWindow) << "the window differs from what lay there before";
    // The strip holds a picture taken earlier, so a window appearing below does not alter it by
    // itself.
    EXPECT_EQ(nBefore, probeBrightness()) << "the shade still shows its old picture";

    // In screen coordinates, like the probe, and far from the popup opened at (150, 150).
    CRect rectElsewhere(0, 0, 20, 20);
    CVrxPPopupMenu::RepaintShadesOfOpenChain(&rectElsewhere);
    EXPECT_EQ(nBefore, probeBrightness()) << "a change away from the shade changes nothing";

    // One pixel is enough: the changed rectangle only has to touch the strip for the picture to be
    // taken again.
    CRect rectChanged(probe, CSize(1, 1));
    CVrxPPopupMenu::RepaintShadesOfOpenChain(&rectChanged);
    EXPECT_EQ(nWindow, probeBrightness()) << "the window shows through the shade";
    EXPECT_EQ(d, pPopup->ShadeDepth());
    CRect rectAfter;
    pPopup->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectWindow, rectAfter) << "the popup keeps its place and size";
    ::DestroyWindow(hDark);
}

TEST_F(PopupMenuEffectsTest, WithoutShadowsTheWindowIsTheMenu)
{
    // Must be set before the popup is created, as its window is sized with the shade included.
    CVrxPToolBar::menuShadows = FALSE;
    CVrxPPopupMenu* pPopup = Open(5, CPoint(150, 150));
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(0, pPopup->ShadeDepth());
    CRect rectClient, rectBar;
    pPopup->GetClientRect(&rectClient);
    pPopup->MenuBar()->GetWindowRect(&rectBar);
    pPopup->ScreenToClient(&rectBar);
    // The same sum as with a shade, with a depth of 0: the border ends at the window's edge.
    EXPECT_EQ(rectClient.right, rectBar.right + CVrxPVisualManager::Instance()->QueryMenuBorderSize());
}

TEST_F(PopupMenuEffectsTest, RestingOnAScrollButtonScrollsUntilTheEnd)
{
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // Sixty rows starting 10 pixels below the top of the work area are meant not to fit; the
    // IsScrolling check stops the test on a screen where they do.
    CVrxPPopupMenu* pPopup = Open(60, CPoint(100, work.top + 10));
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    ASSERT_TRUE(pPopup->IsScrolling());
    // An empty rectangle stands for a button that isn't there, which the waits below use as the
    // sign that an end is reached.
    EXPECT_TRUE(pPopup->ScrollUpButton().IsRectEmpty()) << "nothing above the first row";
    ASSERT_FALSE(pPopup->ScrollDownButton().IsRectEmpty());
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    pPopup->ScreenToClient(&rectBar);
    EXPECT_LE(rectBar.bottom, pPopup->ScrollDownButton().top) << "the button takes its strip from the items";

    CPoint pointDown = pPopup->ScrollDownButton().CenterPoint();
    pPopup->ClientToScreen(&pointDown);
    // A single move and no further input: all the scrolling that follows comes from the pointer
    // resting there. The wait is long because many rows have to pass.
    windriver::send_mouse(MOUSEEVENTF_MOVE, pointDown);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->ScrollDownButton().IsRectEmpty(); }, 20000))
        << "stopped at row " << bar.firstVisibleRow;
    EXPECT_FALSE(pPopup->ScrollUpButton().IsRectEmpty()) << "rows above came";
    CRect rectBarClient;
    bar.GetClientRect(&rectBarClient);
    EXPECT_LE(bar.ButtonAt(59)->rect.bottom, rectBarClient.bottom) << "the last item shows whole";
    // Together with the check above this leaves less than about one row of slack. In a bar 700
    // high with rows of 22, the last item has to end between 678 and 700.
    EXPECT_GE(bar.ButtonAt(59)->rect.bottom, rectBarClient.bottom - bar.RowHeight()) << "and no further";
    const int nLastRow = bar.firstVisibleRow;
    // The pointer still rests where the down button was, so a scroll timer left running would move
    // the rows within this time.
    windriver::pump_for(300);
    EXPECT_EQ(nLastRow, bar.firstVisibleRow) << "nothing more to scroll";

    // The up button's place can only be read now, since its rectangle was empty while the first
    // row was on top.
    CPoint pointUp = pPopup->ScrollUpButton().CenterPoint();
    pPopup->ClientToScreen(&pointUp);
    windriver::send_mouse(MOUSEEVENTF_MOVE, pointUp);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->ScrollUpButton().IsRectEmpty(); }, 20000))
        << "stopped at row " << bar.firstVisibleRow;
    EXPECT_EQ(0, bar.firstVisibleRow);
    EXPECT_FALSE(pPopup->ScrollDownButton().IsRectEmpty());
}
} // namespace

namespace
{
// What the popup shows, read through its own DC and its item bar's: the
// frame's outer rows and columns and every other pixel of the items.
std::vector<COLORREF> ReadPicture(CVrxPPopupMenu& popup)
{
    std::vector<COLORREF> pixels;
    CRect rectClient;
    popup.GetClientRect(&rectClient);
    // The shade is left out because its pixels depend on what lies under the popup; the rest must
    // be the same in every run.
    const int nInner = rectClient.Width() - popup.ShadeDepth();
    HDC hDC = ::GetDC(popup.GetSafeHwnd());
    for (int x = 0; x < nInner; x++)
        pixels.push_back(::GetPixel(hDC, x, 0));
    for (int y = 0; y < rectClient.Height() - popup.ShadeDepth(); y++)
        pixels.push_back(::GetPixel(hDC, 0, y));
    ::ReleaseDC(popup.GetSafeHwnd(), hDC);
    // The items are drawn by a child window, so they are read through its own DC and in its own
    // coordinates.
    CVrxPPopupMenuBar& bar = *popup.MenuBar();
    CRect rectBar;
    bar.GetClientRect(&rectBar);
    hDC = ::GetDC(bar.GetSafeHwnd());
    // Every second pixel both ways is a quarter of them: a bar of 100 by 200 takes 5000 reads
    // instead of 20000.
    for (int y = 0; y < rectBar.bottom; y += 2)
        for (int x = 0; x < rectBar.right; x += 2)
            pixels.push_back(::GetPixel(hDC, x, y));
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    return pixels;
}
} // namespace

TEST_F(PopupMenuEffectsTest, EachAnimationEndsWithTheWholeMenuShownAndNoTimerLeft)
{
    // The option is static and TearDown does not restore it, so the test does so at its end.
    const int nSavedOption = CVrxPToolBar::menuAnimation;
    const CPoint point(120, 110);
    hMenu = MakeMenu(12);
    // Unlike Open, this does not pump messages, so the caller sees the popup before any timer has
    // run. One menu serves all four openings, which is why no popup may destroy it.
    const auto open = [&] {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        return pPopup->CreatePopup(&frame, point.x, point.y, hMenu, FALSE, TRUE) ? pPopup : nullptr;
    };

    // The popup without animation comes first, as its picture is the measure for the three others.
    CVrxPToolBar::menuAnimation = CVrxPMenuAnimation::none;
    CVrxPPopupMenu* pPopup = open();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->IsAnimationDone());
    EXPECT_TRUE(pPopup->MenuBar()->IsWindowVisible());
    // Paints the popup and its item bar at once, so that the reference picture is complete.
    pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<COLORREF> still = ReadPicture(*pPopup);
    pPopup->CloseChain();
    windriver::pump();

    for (const int nType : {CVrxPMenuAnimation::unfold, CVrxPMenuAnimation::slide, CVrxPMenuAnimation::fade})
    {
        SCOPED_TRACE(nType);
        CVrxPToolBar::menuAnimation = nType;
        pPopup = open();
        ASSERT_NE(nullptr, pPopup);
        EXPECT_EQ(nType, pPopup->AnimationType());
        // Holds only because nothing has been pumped since the popup was created; the first timer
        // message could already move the animation on.
        EXPECT_FALSE(pPopup->MenuBar()->IsWindowVisible()) << "the items show through the animation's pictures";
        ASSERT_TRUE(windriver::pump_until([&] { return pPopup->IsAnimationDone(); }, 5000));
        windriver::pump();
        EXPECT_TRUE(pPopup->MenuBar()->IsWindowVisible());
        // KillTimer succeeds only if the timer exists, so FALSE proves that the popup stopped it
        // itself.
        EXPECT_FALSE(::KillTimer(pPopup->GetSafeHwnd(), CVrxPPopupMenu::animationTimer)) << "no timer left";
        // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of colours.
        EXPECT_TRUE(ReadPicture(*pPopup) == still) << "the end shows the menu as it shows without animation";
        EXPECT_EQ(nType, CVrxPToolBar::menuAnimation) << "the option is left alone";
        pPopup->CloseChain();
        windriver::pump();
    }
    CVrxPToolBar::menuAnimation = nSavedOption;
}

// Each relayout under open menus takes the shade's picture again: it must
// be the windows under it, not the shade it showed before, or the shade
// darkens with every relayout.
TEST_F(PopupMenuEffectsTest, TheShadesOfAnOpenChainStayAsTheyAreThroughRelayouts)
{
    const int nSavedOption = CVrxPToolBar::menuAnimation;
    CVrxPToolBar::menuAnimation = CVrxPMenuAnimation::none;
    // Once appended to hMenu the submenu belongs to it, and TearDown's DestroyMenu frees both.
    HMENU hSubmenu = MakeMenu(3);
    hMenu = ::CreatePopupMenu();
    for (int i = 0; i < 6; i++)
        ::AppendMenu(hMenu, MF_STRING, static_cast<UINT>(900 + i), "&Item");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSubmenu), "&More");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    windriver::pump();
    // The six plain items are 0 to 5, so the submenu is item 6.
    pPopup->OpenSubmenu(6, TRUE);
    CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
    ASSERT_NE(nullptr, pSubmenu);
    windriver::pump();

    // Where each popup's shade lies over the frame alone: beside the first
    // popup above its submenu, and below each.
    struct Probe
    {
        CVrxPPopupMenu* pPopup;
        CPoint point;
    };
    CRect rectFirst, rectSub;
    pPopup->GetWindowRect(&rectFirst);
    pSubmenu->GetWindowRect(&rectSub);
    const int d = pPopup->ShadeDepth();
    ASSERT_GT(d, 1);
    // Keeps the first probe clear of the submenu. With a depth of 4 it lies 5 rows below the first
    // popup's top, and the submenu has to start more than 8 below.
    ASSERT_GT(rectSub.top, rectFirst.top + 2 * d) << "the submenu opens beside its item";
    // For a first popup from (100, 100) to (200, 240) and a depth of 4, the first two points are
    // (197, 105) in the right strip and (108, 237) in the bottom one.
    const Probe probes[] = {{pPopup, CPoint(rectFirst.right - d + 1, rectFirst.top + d + 1)},
                            {pPopup, CPoint(rectFirst.left + 2 * d, rectFirst.bottom - d + 1)},
                            {pSubmenu, CPoint(rectSub.CenterPoint().x, rectSub.bottom - d + 1)}};
    auto shown = [&] {
        std::vector<COLORREF> colours;
        for (const Probe& probe : probes)
        {
            probe.pPopup->UpdateWindow();
            CPoint point = probe.point;
            probe.pPopup->ScreenToClient(&point);
            HDC hDC = ::GetDC(probe.pPopup->GetSafeHwnd());
            colours.push_back(::GetPixel(hDC, point.x, point.y));
            ::ReleaseDC(probe.pPopup->GetSafeHwnd(), hDC);
        }
        return colours;
    };
    const std::vector<COLORREF> before = shown();
    // Every round is compared with the colours from before the first, so darkening that adds up
    // from round to round cannot slip through.
    for (int nRelayout = 1; nRelayout <= 3; nRelayout++)
    {
        CVrxPPopupMenu::RepaintShadesOfOpenChain(nullptr);
        windriver::pump();
        EXPECT_EQ(before, shown()) << "after relayout " << nRelayout;
    }
    CVrxPToolBar::menuAnimation = nSavedOption;
}

TEST_F(PopupMenuEffectsTest, ASubmenuTheKeyboardOpensShowsAtOnce)
{
    const int nSavedOption = CVrxPToolBar::menuAnimation;
    // With an animation chosen, a popup that is done right after opening must have skipped it.
    CVrxPToolBar::menuAnimation = CVrxPMenuAnimation::fade;
    HMENU hSubmenu = MakeMenu(3);
    hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 900, "&First");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSubmenu), "&More");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    EXPECT_EQ(CVrxPMenuAnimation::fade, pPopup->AnimationType());
    // The parent finishes its own fade first, so only the submenu's animation is in question
    // below.
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->IsAnimationDone(); }, 5000));

    for (const BOOL bByKeyboard : {TRUE, FALSE})
    {
        // Nothing is pumped between this call and the checks, or the fade could advance and blur
        // the difference between the two cases.
        pPopup->OpenSubmenu(1, bByKeyboard);
        CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
        ASSERT_NE(nullptr, pSubmenu);
        // Both sides are compared with FALSE first because a BOOL may hold any nonzero value for
        // true.
        EXPECT_EQ(bByKeyboard != FALSE, pSubmenu->IsAnimationDone() != FALSE) << "by keyboard " << bByKeyboard;
        EXPECT_EQ(bByKeyboard != FALSE, pSubmenu->MenuBar()->IsWindowVisible() != FALSE);
        // Closes the submenu alone; the parent stays open for the second round.
        pPopup->CloseSubmenu();
        windriver::pump();
    }
    EXPECT_EQ(CVrxPMenuAnimation::fade, CVrxPToolBar::menuAnimation);
    CVrxPToolBar::menuAnimation = nSavedOption;
}
