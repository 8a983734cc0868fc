// A floating pane's frame caption: nothing is painted while a drag's
// outline holds the screen, every button is drawn enabled while the
// toolbars are customised, and no button turns hot while a menu is open; a
// press on it closes an open menu.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"

#include <gtest/gtest.h>

namespace
{
// Floats one pane, gives its frame a close button, and checks how the caption paints and answers
// the mouse under an update lock, in customise mode or with a menu open. The tests send messages
// straight to the frame, then read back a pixel, a button flag or the active popup. The lock
// belongs to the owner's bar manager and the customise mode is a static toolbar member, so
// TearDown resets both before it destroys the owner.
class MiniFrameCaptionStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        ASSERT_TRUE(pane.Create("Pane", &frame, CSize(150, 150), TRUE, 0x300,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
        pane.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        CPoint point(100, 100);
        frame.ClientToScreen(&point);
        ASSERT_TRUE(pane.FloatPane(CRect(point, CSize(220, 180))));
        pMiniFrame = pane.GetMiniFrame();
        ASSERT_NE(nullptr, pMiniFrame);
        pMiniFrame->RebuildCaptionButtons(CVrxPMiniFrameWnd::buttonClose);
        // Looked up after the rebuild, so the pointer refers to a button of the current set. The
        // search takes the hit code, not the flag that built the button.
        pClose = pMiniFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitClose);
        ASSERT_NE(nullptr, pClose);
    }
    void TearDown() override
    {
        CVrxPToolBar::customizeMode = FALSE;
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        frame.GetBarManager().LockUpdate(FALSE);
        frame.DestroyWindow();
    }

    // A point of the caption clear of its text and buttons, in window
    // coordinates.
    CPoint CaptionPoint() const
    {
        const CRect rectCaption = pMiniFrame->GetCaptionRect();
        return CPoint(rectCaption.left + 2, rectCaption.CenterPoint().y);
    }
    // A press at the point of the frame (window coordinates) while a menu is
    // open closes it.
    void PressWithAMenuOpen(CPoint pointWindow)
    {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuA(hMenu, MF_STRING, 100, "Item");
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // A failed ASSERT returns from this helper only, not from the calling test, so a caller
        // should not rely on the press having happened.
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 20, 20, hMenu, FALSE, TRUE));
        // The handle is kept so the window can be checked after the press without touching the
        // popup object, which may be gone by then.
        const HWND hPopup = pPopup->GetSafeHwnd();
        ASSERT_TRUE(::IsWindowVisible(hPopup));
        CRect rectWindow;
        pMiniFrame->GetWindowRect(&rectWindow);
        CPoint point = pointWindow + rectWindow.TopLeft();
        // WM_LBUTTONDOWN takes client coordinates, so the point goes from window to screen to
        // client. With the window at (400, 300), window point (5, 10) becomes screen point (405,
        // 310) before this call.
        pMiniFrame->ScreenToClient(&point);
        pMiniFrame->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
        // Passes whether the popup was destroyed or merely hidden.
        EXPECT_FALSE(::IsWindow(hPopup) && ::IsWindowVisible(hPopup));
        // Ends the drag or button press that the message began, so the frame is not torn down in
        // the middle of it.
        pMiniFrame->SendMessage(WM_CANCELMODE);
        ::DestroyMenu(hMenu);
    }
    COLORREF ColourAt(CPoint point) const
    {
        ::GdiFlush();
        // The window DC covers the caption and has its origin at the window's corner, so window
        // coordinates fit directly. The flush before it makes batched drawing reach the screen.
        const HDC hDC = ::GetWindowDC(pMiniFrame->GetSafeHwnd());
        const COLORREF colour = ::GetPixel(hDC, point.x, point.y);
        ::ReleaseDC(pMiniFrame->GetSafeHwnd(), hDC);
        return colour;
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
    CVrxPMiniFrameWnd* pMiniFrame = nullptr;
    CVrxPMiniFrameTitleButton* pClose = nullptr;
};

TEST_F(MiniFrameCaptionStateTest, NothingIsPaintedWhileADragOutlineHoldsTheScreen)
{
    const COLORREF marker = RGB(255, 0, 255);
    const CPoint point = CaptionPoint();
    for (const BOOL bLocked : {TRUE, FALSE})
    {
        SCOPED_TRACE(bLocked ? "locked" : "not locked");
        const HDC hDC = ::GetWindowDC(pMiniFrame->GetSafeHwnd());
        const HBRUSH hBrush = ::CreateSolidBrush(marker);
        const RECT rectCaption = pMiniFrame->GetCaptionRect();
        ::FillRect(hDC, &rectCaption, hBrush);
        ::DeleteObject(hBrush);
        ::ReleaseDC(pMiniFrame->GetSafeHwnd(), hDC);
        // Proves the marker is on the screen, so that its later presence or absence tells whether
        // WM_NCPAINT painted over it.
        ASSERT_EQ(marker, ColourAt(point));
        frame.GetBarManager().LockUpdate(bLocked);
        // The value 1 in place of a region asks for the entire window frame to be painted.
        pMiniFrame->SendMessage(WM_NCPAINT, 1);
        EXPECT_EQ(bLocked, ColourAt(point) == marker);
        frame.GetBarManager().LockUpdate(FALSE);
    }
}

TEST_F(MiniFrameCaptionStateTest, CustomisingDrawsEveryButtonEnabled)
{
    for (const BOOL bCustomizing : {FALSE, TRUE})
    {
        SCOPED_TRACE(bCustomizing ? "customising" : "not customising");
        // Disabled again in each pass, because painting in customise mode is expected to set the
        // flag itself, not just to draw the button as enabled.
        pClose->enabled = FALSE;
        CVrxPToolBar::customizeMode = bCustomizing;
        pMiniFrame->SendMessage(WM_NCPAINT, 1);
        CVrxPToolBar::customizeMode = FALSE;
        EXPECT_EQ(bCustomizing, pClose->enabled);
    }
}

TEST_F(MiniFrameCaptionStateTest, NoButtonTurnsHotWhileAMenuIsOpen)
{
    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    // The button's rectangle is in window coordinates, while WM_NCMOUSEMOVE carries screen
    // coordinates.
    const CPoint overClose = pClose->GetRect().CenterPoint() + rectWindow.TopLeft();
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, 100, "Item");
    // The pass without a menu is the control: the same move over the same point must highlight the
    // button there.
    for (const BOOL bMenuOpen : {TRUE, FALSE})
    {
        SCOPED_TRACE(bMenuOpen ? "menu open" : "no menu");
        if (bMenuOpen)
        {
            CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
            ASSERT_TRUE(pPopup->CreatePopup(&frame, 20, 20, hMenu, FALSE, TRUE));
            ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
        }
        pMiniFrame->SendMessage(WM_NCMOUSEMOVE, HTCLIENT, MAKELPARAM(overClose.x, overClose.y));
        EXPECT_EQ(!bMenuOpen, pClose->highlighted);
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        // A move to 50 pixels beyond the frame's lower right corner takes the mouse off the button
        // before the next pass.
        const CPoint away = rectWindow.BottomRight() + CSize(50, 50);
        pMiniFrame->SendMessage(WM_NCMOUSEMOVE, HTNOWHERE, MAKELPARAM(away.x, away.y));
    }
    ::DestroyMenu(hMenu);
}
// A press on the caption starts the frame's drag, one on a caption button
// presses it; either way an open menu goes.
TEST_F(MiniFrameCaptionStateTest, APressOnTheCaptionClosesAnOpenMenu)
{
    PressWithAMenuOpen(CaptionPoint());
}

TEST_F(MiniFrameCaptionStateTest, APressOnACaptionButtonClosesAnOpenMenu)
{
    // The button's centre is already in window coordinates, as the helper expects.
    PressWithAMenuOpen(pClose->GetRect().CenterPoint());
}
} // namespace
