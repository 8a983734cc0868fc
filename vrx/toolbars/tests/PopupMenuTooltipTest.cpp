// A popup item's tooltip comes from the frame's button hook: the item
// with the frame's text is its own tool, described by its command's prompt;
// an item the frame says nothing about is its command's tool without text,
// and a submenu item is no tool.
#include "controls/CToolTipCtrl.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
const UINT kCopy = 500, kPaste = 501;

class TipFrame : public TestMdiFrame
{
public:
    int SupplyButtonToolHit(CVrxPToolbarButton* pButton, TOOLINFO* pInfo) override
    {
        asked.push_back(pButton->commandId);
        if (pInfo == nullptr || pButton->commandId != kCopy)
            return 0;
        static const char text[] = "Copies the selection";
        pInfo->lpszText = static_cast<LPTSTR>(calloc(sizeof(text), 1));
        memcpy(pInfo->lpszText, text, sizeof(text));
        return 1;
    }
    std::vector<UINT> asked;
};

class PopupMenuTooltipTest : public MenuFrameTest<TipFrame>
{
};
} // namespace

TEST_F(PopupMenuTooltipTest, TheFrameGivesAnItemItsTip)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kCopy, "&Copy");
    ::AppendMenu(hMenu, MF_STRING, kPaste, "&Paste");
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, 600, "&Deeper");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();

    TOOLINFO copy = {};
    copy.cbSize = sizeof(copy);
    EXPECT_EQ(0, bar.OnToolHitTest(bar.ButtonAt(0)->rect.CenterPoint(), &copy)) << "the item's index";
    ASSERT_NE(nullptr, copy.lpszText);
    EXPECT_STREQ("Copies the selection", copy.lpszText);
    EXPECT_EQ(bar.GetSafeHwnd(), copy.hwnd);
    EXPECT_EQ(bar.ButtonAt(0)->rect, CRect(copy.rect));
    std::free(copy.lpszText);

    TOOLINFO paste = {};
    paste.cbSize = sizeof(paste);
    EXPECT_EQ(static_cast<INT_PTR>(kPaste), bar.OnToolHitTest(bar.ButtonAt(1)->rect.CenterPoint(), &paste));
    EXPECT_EQ(nullptr, paste.lpszText);
    TOOLINFO more = {};
    more.cbSize = sizeof(more);
    EXPECT_EQ(-1, bar.OnToolHitTest(bar.ButtonAt(2)->rect.CenterPoint(), &more)) << "a submenu item is no tool";
    const UINT submenu = static_cast<UINT>(-1);
    EXPECT_EQ((std::vector<UINT>{kCopy, kPaste, submenu}), frame.asked) << "the frame was asked for each";
    EXPECT_EQ(-1, bar.OnToolHitTest(CPoint(-5, -5), &paste)) << "no item there";
}

// A tip still up when the pointer's rest opens a submenu goes: the submenu
// comes up over the item the tip was about.
TEST_F(PopupMenuTooltipTest, ASubmenuOpenedByRestingHidesTheBarsTip)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kCopy, "&Copy");
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, 600, "&Deeper");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    CToolTipCtrl* pTip = bar.GetToolTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_NE(nullptr, pTip->GetSafeHwnd());

    // The popup takes its first move for the one that came with it.
    const CPoint more = ItemOnScreen(bar, 1).CenterPoint();
    MoveMouseTo(CPoint(more.x - 4, more.y));
    windriver::pump_for(windriver::kInputArrival);
    MoveMouseTo(more);
    ASSERT_TRUE(windriver::pump_until([&] { return bar.GetHotIndex() == 1; }, 5000));
    pTip->ShowWindow(SW_SHOWNOACTIVATE);
    ASSERT_EQ(nullptr, pPopup->Submenu()) << "the tip shows while the submenu waits";
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }, 5000));
    EXPECT_FALSE(pTip->IsWindowVisible());
}
