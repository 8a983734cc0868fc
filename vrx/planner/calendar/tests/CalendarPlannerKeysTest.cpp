// A calendar linked to a planner hands the keys pressed in it to the
// planner and keeps the focus.

#include "CalendarWindowFixture.h"

#include "control/CVrxPPlannerManagerCtrl.h"

#include <vector>

namespace
{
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
    ASSERT_TRUE(pPlanner->Create(WS_CHILD | WS_VISIBLE, CRect(300, 0, 660, 400), &parent, 9));
    ShowGrid(1, 1, 5, 2026);
    calendar.SetPlanner(pPlanner);
    calendar.SetFocus();
    Pump();
    for (const WORD wKey : {WORD{VK_RIGHT}, WORD{VK_DOWN}})
    {
        Key(wKey, true);
        Key(wKey, false);
    }
    EXPECT_TRUE(PumpUntil([pPlanner] { return pPlanner->keys.size() >= 2; }, 2000));
    EXPECT_EQ(pPlanner->keys, (std::vector<WPARAM>{VK_RIGHT, VK_DOWN}));
    EXPECT_EQ(::GetFocus(), calendar.GetSafeHwnd());
    calendar.SetPlanner(nullptr);
    pPlanner->DestroyWindow();
    delete pPlanner;
}
