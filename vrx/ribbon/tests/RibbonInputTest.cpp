// Ribbon buttons under real mouse input through the bar: a click fires
// once, a split button's menu part opens its menu and its command part
// fires, a disabled split button stays shut while a disabled pure popup
// opens, and a press released elsewhere fires nothing and leaves nothing
// pressed.

#include "RibbonTestFixtures.h"

#include "ribbon/CVrxPRibbonButton.h"
#include "toolbars/CVrxPPopupMenu.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

namespace
{
HMENU NewMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 801, _T("First"));
    ::AppendMenu(hMenu, MF_STRING, 802, _T("Second"));
    return hMenu;
}

class RibbonInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pCategory = host.AddCategory(_T("Home"));
        CVrxPRibbonPanel* pClipboard = pCategory->AddPanel(new CVrxPRibbonPanel(_T("Clipboard")));
        pPaste = new CVrxPRibbonButton(500, _T("Paste"), 0, 0);
        pPaste->SetMenu(NewMenu(), TRUE);
        pClipboard->AppendElement(pPaste);
        pCut = new CVrxPRibbonButton(501, _T("Cut"), 1, -1);
        pClipboard->AppendElement(pCut);
        CVrxPRibbonPanel* pMore = pCategory->AddPanel(new CVrxPRibbonPanel(_T("More")));
        pSplitOff = new CVrxPRibbonButton(503, _T("Split off"), 2, -1);
        pSplitOff->SetMenu(NewMenu(), TRUE);
        pSplitOff->SetDisabled(TRUE);
        pMore->AppendElement(pSplitOff);
        pPopupOff = new CVrxPRibbonButton(0, _T("Choices"), 3, -1);
        pPopupOff->SetMenu(NewMenu(), TRUE);
        pPopupOff->SetSplit(FALSE);
        pPopupOff->SetDisabled(TRUE);
        pMore->AppendElement(pPopupOff);
        host.Layout();
        host.window.SetForegroundWindow();
        host.PointerAway();
    }
    void TearDown() override
    {
        for (CVrxPRibbonButton* pButton : {pPaste, pSplitOff, pPopupOff})
        {
            pButton->ClosePopup();
        }
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    // A point in the middle of a part of a button (client rectangle).
    CPoint PartCentre(const CRect& rectPart)
    {
        CPoint point = rectPart.CenterPoint();
        host.bar.ClientToScreen(&point);
        return point;
    }

    RibbonHost host;
    CVrxPRibbonButton* pPaste = nullptr;
    CVrxPRibbonButton* pCut = nullptr;
    CVrxPRibbonButton* pSplitOff = nullptr;
    CVrxPRibbonButton* pPopupOff = nullptr;
};

TEST_F(RibbonInputTest, AClickOnAButtonFiresItsCommandOnce)
{
    ClickAt(host.ScreenPoint(*pCut));
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>({501}), host.window.commands);
    EXPECT_FALSE(pCut->PressedFlag());
}

TEST_F(RibbonInputTest, ASplitButtonsMenuPartOpensItsMenuAndItsCommandPartFires)
{
    // The large split button is split across: command above, menu below.
    ASSERT_TRUE(pPaste->IsVerticallySplit());
    CRect rectMenu = pPaste->GetMenuPartRect();
    CRect rectCommand = pPaste->GetCommandPartRect();
    ASSERT_FALSE(rectMenu.IsRectEmpty());
    EXPECT_EQ(rectCommand.bottom, rectMenu.top);

    ClickAt(PartCentre(rectMenu));
    EXPECT_TRUE(windriver::pump_until([this] { return pPaste->PopupOpenFlag() != FALSE; }, 2000));
    ASSERT_NE(nullptr, pPaste->GetPopupMenu());
    EXPECT_EQ(2, pPaste->GetPopupMenu()->ItemCount());
    EXPECT_TRUE(host.window.commands.empty());

    pPaste->ClosePopup();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    EXPECT_FALSE(pPaste->PopupOpenFlag());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    ClickAt(PartCentre(rectCommand));
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>({500}), host.window.commands);
    EXPECT_FALSE(pPaste->PopupOpenFlag());
}

TEST_F(RibbonInputTest, ADisabledSplitButtonStaysShutADisabledPurePopupOpens)
{
    ClickAt(host.ScreenPoint(*pSplitOff, CPoint(pSplitOff->GetElementRect().Width() - 4, 4)));
    // Nothing shows a menu that stays shut: the time the click takes to arrive.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_FALSE(pSplitOff->PopupOpenFlag());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    ClickAt(host.ScreenPoint(*pPopupOff));
    EXPECT_TRUE(windriver::pump_until([this] { return pPopupOff->PopupOpenFlag() != FALSE; }, 2000));
    EXPECT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_TRUE(host.window.commands.empty());
}

TEST_F(RibbonInputTest, APressReleasedAwayFiresNothingAndLeavesNothingPressed)
{
    CPoint point = host.ScreenPoint(*pCut);
    windriver::point_at(point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::pump_until([this] { return pCut->PressedFlag() != FALSE; });
    EXPECT_TRUE(pCut->PressedFlag());
    CRect rectWindow;
    host.window.GetWindowRect(rectWindow);
    CPoint outside(rectWindow.right + 30, rectWindow.bottom + 30);
    windriver::send_mouse(0, outside);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, outside);
    windriver::pump_until([this] { return ::GetCapture() != host.bar.GetSafeHwnd(); });
    EXPECT_TRUE(host.window.commands.empty());
    EXPECT_FALSE(pCut->PressedFlag());
}

// The desktop tracks the pointer's leave for one window a thread: another
// window of the thread that starts tracking it ends the one tracked before
// without a word. The bar's own tracking is not the desktop's, so it still
// hears that the pointer left, and its panel cools.
TEST_F(RibbonInputTest, AnotherWindowTrackingThePointerLeavesNoPanelHot)
{
    CVrxPRibbonPanel* pPanel = pCut->FindContainingPanel();
    ASSERT_NE(nullptr, pPanel);
    windriver::point_at(host.ScreenPoint(*pCut));
    ASSERT_TRUE(windriver::pump_until([pPanel] { return pPanel->IsHot() != FALSE; })) << "the panel is hot";
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, host.window.GetSafeHwnd(), 0};
    EXPECT_TRUE(::TrackMouseEvent(&track));
    host.PointerAway();
    EXPECT_TRUE(windriver::pump_until([pPanel] { return pPanel->IsHot() == FALSE; }, 3000))
        << "the panel stays hot with the pointer away";
}
}

namespace
{
TEST_F(RibbonInputTest, DoubleClickingTheActiveTabMinimisesAndThenExpandsTheRibbon)
{
    CVrxPRibbonCategory* pHome = host.bar.GetActiveCategory();
    ASSERT_NE(nullptr, pHome);
    CPoint tab = host.ScreenPoint(pHome->GetTab());
    auto doubleClick = [&] {
        const BOOL bWasMinimised = host.bar.IsMinimised();
        windriver::send_mouse(0, tab);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, tab);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, tab);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, tab);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, tab);
        windriver::pump_until([&] { return host.bar.IsMinimised() != bWasMinimised; });
    };
    doubleClick();
    EXPECT_TRUE(host.bar.IsMinimised());
    // A minimised ribbon shows no panel content.
    EXPECT_TRUE(pCut->GetElementRect().IsRectEmpty());
    EXPECT_TRUE(pPaste->GetElementRect().IsRectEmpty());

    doubleClick();
    EXPECT_FALSE(host.bar.IsMinimised());
    EXPECT_FALSE(pCut->GetElementRect().IsRectEmpty());
    EXPECT_TRUE(host.window.commands.empty());
}
}
