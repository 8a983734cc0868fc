// A calendar linked to a planner hands the keys pressed in it to the
// planner and keeps the focus.

#include "CalendarWindowFixture.h"

#include "control/CVrxPPlannerManagerCtrl.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <vector>

namespace
{
// A planner that notes each WM_KEYDOWN before passing it to the base class, so a key is recorded
// whatever the planner then does with it.
class KeyNotingPlanner : public CVrxPPlannerManagerCtrl
{
public:
    std::vector<WPARAM> keys;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
            keys.push_back(wParam);
        return CVrxPPlannerManagerCtrl::WindowProc(message, wParam, lParam);
    }
};
}

TEST_F(CalendarWindowTest, KeysPressedInALinkedCalendarGoToThePlanner)
{
    KeyNotingPlanner* pPlanner = new KeyNotingPlanner;
    // The planner stands to the right of the calendar as a child of the same parent, so the focus
    // could move to it.
    ASSERT_TRUE(pPlanner->Create(WS_CHILD | WS_VISIBLE, CRect(300, 0, 660, 400), &parent, 9));
    ShowGrid(1, 1, 5, 2026);
    calendar.SetPlanner(pPlanner);
    calendar.SetFocus();
    windriver::pump();
    for (const WORD wKey : {WORD{VK_RIGHT}, WORD{VK_DOWN}})
    {
        Key(wKey, true);
        Key(wKey, false);
    }
    EXPECT_TRUE(windriver::pump_until([pPlanner] { return pPlanner->keys.size() >= 2; }, 2000));
    // Comparing the whole list also checks the order and that no key arrives twice. Releases are
    // not recorded.
    EXPECT_EQ(pPlanner->keys, (std::vector<WPARAM>{VK_RIGHT, VK_DOWN}));
    EXPECT_EQ(::GetFocus(), calendar.GetSafeHwnd());
    // Unlinked first, so that the calendar does not keep a pointer to a planner that is about to
    // be deleted.
    calendar.SetPlanner(nullptr);
    pPlanner->DestroyWindow();
    delete pPlanner;
}

// While a menu of the library is open the keys stay with it: the calendar
// hands none to the planner.
TEST_F(CalendarWindowTest, KeysStayWithAnOpenMenuOfTheLibrary)
{
    KeyNotingPlanner* pPlanner = new KeyNotingPlanner;
    ASSERT_TRUE(pPlanner->Create(WS_CHILD | WS_VISIBLE, CRect(300, 0, 660, 400), &parent, 9));
    ShowGrid(1, 1, 5, 2026);
    calendar.SetPlanner(pPlanner);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 301, "Item");
    CVrxPPopupMenu* pMenu = new CVrxPPopupMenu;
    pMenu->noAnimation = TRUE;
    // The order matters: the menu opened in the second case stays open until after the loop, so
    // the case without a menu has to come first.
    const struct
    {
        const char* pszName;
        bool bMenuOpen;
    } cases[] = {{"no menu", false}, {"a menu open", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        if (c.bMenuOpen)
        {
            ASSERT_TRUE(pMenu->CreatePopup(&parent, 40, 300, hMenu, FALSE, TRUE));
        }
        ASSERT_EQ(CVrxPPopupMenu::ActivePopup() != nullptr, c.bMenuOpen);
        pPlanner->keys.clear();
        // The message is handed straight to PreTranslateMessage instead of being sent as input,
        // which makes the return value visible: TRUE when the key went to the planner, FALSE when
        // it was left to the menu.
        MSG msg = {calendar.GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 1, 0, {0, 0}};
        EXPECT_EQ(calendar.PreTranslateMessage(&msg) != FALSE, !c.bMenuOpen);
        EXPECT_EQ(pPlanner->keys.empty(), c.bMenuOpen);
    }
    pMenu->DestroyWindow();
    // The menu has to be gone from the chain before the planner is taken apart.
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    calendar.SetPlanner(nullptr);
    pPlanner->DestroyWindow();
    delete pPlanner;
}
