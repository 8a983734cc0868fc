// A control bar's own handlers (its window's end while it floats, a right
// click, a change of mirroring) and the manager's registration and lookup
// that reach beyond its own lists.

#include "docking/CVrxPControlBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class ControlBarHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateWithClient(500, 400)); }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPFrameBarManager& Manager() { return frame.GetBarManager(); }

    DockingTestFrame frame;
};

// A floating bar whose window goes leaves its floating frame empty and
// the floating-bar map without it.
TEST_F(ControlBarHandlersTest, AFloatingBarThatGoesLeavesItsFrame)
{
    ToolbarLikeBar* pBar = new ToolbarLikeBar;
    ASSERT_TRUE(pBar->CreateIn(&frame, 211));
    Manager().DockControlBar(pBar, CVrxPDockBar::idTop, nullptr);
    ASSERT_TRUE(pBar->FloatBar(CRect(200, 300, 300, 326), CVrxPControlBar::dockAtRect, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    ASSERT_EQ(pBar, CVrxPMiniFrameWnd::FindFloatingBarById(211));
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();

    pBar->DestroyWindow();
    delete pBar;
    ASSERT_TRUE(::IsWindow(hMiniFrame)) << "the frame goes by its own posted check";
    EXPECT_EQ(nullptr, pMiniFrame->HostedControlBar()) << "the frame let the bar go";
    EXPECT_FALSE(pMiniFrame->HasHostedBar());
    EXPECT_EQ(nullptr, CVrxPMiniFrameWnd::FindFloatingBarById(211));
}

// A bar that may neither dock nor float offers the list of bars on a right
// click; while a popup of the library is open nothing opens.
TEST_F(ControlBarHandlersTest, ARightClickOffersTheListOfBars)
{
    frame.EnableBarListMenu(TRUE, 0, "", 0);
    ToolbarLikeBar listed;
    ASSERT_TRUE(listed.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 100, 26), &frame, 212,
                              CVrxPBaseControlBar::flagClose));
    listed.SetWindowText("Listed");
    ASSERT_TRUE(Manager().AddBar(&listed));
    ::SetForegroundWindow(frame.GetSafeHwnd());

    listed.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(listed.GetSafeHwnd()), MAKELPARAM(150, 150));
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup) << "the list of bars opened";

    listed.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(listed.GetSafeHwnd()), MAKELPARAM(180, 180));
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "no second menu over the open one";
    pPopup->DestroyWindow();
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    Manager().RemoveBarFromList(&listed);
}

// When the frame's mirroring changes, a docked horizontal bar goes back to
// its saved place.
TEST_F(ControlBarHandlersTest, AMirroringChangePutsADockedBarAtItsSavedPlace)
{
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 213));
    Manager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
    const CRect saved = bar.GetSavedRect();
    bar.MoveWindow(saved.left + 30, saved.top, saved.Width(), saved.Height());
    bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CRect rect;
    bar.GetWindowRect(&rect);
    bar.GetParent()->ScreenToClient(&rect);
    EXPECT_EQ(saved.left, rect.left);
    EXPECT_EQ(saved.Width(), rect.Width());
}

// Registered before the bars that may float, a bar takes the frame's edge
// ahead of them in the list.
TEST_F(ControlBarHandlersTest, ABarRegisteredBeforeTheFloatableOnesGoesAheadOfThem)
{
    ToolbarLikeBar floating;
    ASSERT_TRUE(floating.CreateIn(&frame, 214));
    ASSERT_TRUE(Manager().AddBar(&floating));
    ToolbarLikeBar first;
    ASSERT_TRUE(first.CreateIn(&frame, 215));
    ASSERT_TRUE(Manager().AddBar(&first, FALSE, FALSE, TRUE));

    std::vector<CObject*> order;
    for (POSITION pos = Manager().GetBarList().GetHeadPosition(); pos != NULL;)
        order.push_back(Manager().GetBarList().GetNext(pos));
    const auto at = [&order](CObject* pBar) { return std::find(order.begin(), order.end(), pBar) - order.begin(); };
    EXPECT_EQ(at(&floating) - 1, at(&first));
    for (CObject* pListed : order)
    {
        if (pListed == &first)
            break;
        const CVrxPBaseControlBar* pBar = dynamic_cast<const CVrxPBaseControlBar*>(pListed);
        EXPECT_TRUE(pBar == nullptr || !pBar->IsFloatAllowed()) << "no floatable bar before it";
    }
    Manager().RemoveBarFromList(&first);
    Manager().RemoveBarFromList(&floating);
}

// A bar floating in another frame's floating frame is found by id.
TEST_F(ControlBarHandlersTest, ABarFloatingForAnotherFrameIsFoundById)
{
    DockingTestFrame other;
    ASSERT_TRUE(other.CreateWithClient(300, 200));
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&other, 216));
    other.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
    ASSERT_TRUE(bar.FloatBar(CRect(300, 300, 400, 326), CVrxPControlBar::dockAtRect, TRUE));

    EXPECT_EQ(&bar, Manager().FindBarByID(216));
    EXPECT_EQ(nullptr, Manager().FindBarByID(216, FALSE)) << "floating frames not searched";
    other.DestroyWindow();
}
} // namespace
