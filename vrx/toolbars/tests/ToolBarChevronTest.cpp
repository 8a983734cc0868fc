// The chevron of a docked toolbar: the buttons that do not fit go into its
// popup, choosing one runs its command, and the add-or-remove-buttons
// submenu shows, hides and brings back the bar's buttons.

#include "docking/CVrxPDockBar.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/CVrxPDialogHelper.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"
#include "windows/CMenu.h"

#include "ToolBarTestResources.h"

#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// A frame that may fill the add-or-remove-buttons list itself.
class CustomizingFrame : public TestMdiFrame
{
public:
    BOOL FillCustomizeMenu(CVrxPPopupMenu* pPopup, UINT nToolbarId) override
    {
        askedWith = pPopup;
        if (!ownItem)
            return TestMdiFrame::FillCustomizeMenu(pPopup, nToolbarId);
        CVrxPToolbarMenuButton* pItem = new CVrxPToolbarMenuButton(0, NULL, -1, "Frame's own");
        if (pPopup->MenuBar()->InsertButtonAt(pItem) == -1)
            delete pItem;
        return TRUE;
    }

    BOOL ownItem = FALSE;
    CVrxPPopupMenu* askedWith = nullptr;
};

// A bar that acts on one command's button itself.
class SelfHandlingBar : public CVrxPToolBar
{
public:
    BOOL HandleButtonCommand(CVrxPToolbarButton* pButton) override
    {
        if (pButton == nullptr || pButton->commandId != ownCommand)
            return FALSE;
        handled.push_back(pButton->commandId);
        return TRUE;
    }

    UINT ownCommand = 0;
    std::vector<UINT> handled;
};

// The shared image list while a test uses it; the lists go before the bars
// that point at them.
struct ImagesInUse
{
    ImagesInUse(CVrxPToolbarImageList* pShared, CVrxPToolBar& bar) : bar(bar)
    {
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, pShared);
    }
    ~ImagesInUse()
    {
        bar.SetOwnImages(nullptr);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPToolBar::ForgetDefaultImages();
    }
    CVrxPToolBar& bar;
};

const DWORD barStyle = 0x50402808 | CBRS_SIZE_DYNAMIC;
const UINT firstCommand = 200;
const int buttonCount = 12;
const UINT customizeCommand = 5000;

class ToolBarChevronTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "chevron", WS_OVERLAPPEDWINDOW, CRect(20, 20, 1020, 520)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, barStyle, 0xE820));
        bar.SetWindowText("Standard");
        bar.AllowDocking(CBRS_ALIGN_ANY);
        for (int i = 0; i < buttonCount; i++)
        {
            CString text;
            text.Format("Button %d", i);
            bar.InsertButtonCopy(CVrxPToolbarButton(firstCommand + i, -1, text));
            if (i == 3)
                bar.InsertSeparatorAt();
        }
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        windriver::pump();
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup())
            pPopup->CloseChain();
        windriver::pump();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // The bar's client area takes a width, as a narrow frame gives it.
    void NarrowTheBar(int cxClient)
    {
        CRect rectWindow, rectClient;
        bar.GetWindowRect(&rectWindow);
        bar.GetClientRect(&rectClient);
        bar.SetWindowPos(nullptr, 0, 0, cxClient + rectWindow.Width() - rectClient.Width(), rectWindow.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    int ChevronWidth() { return Chevron().MeasureSize(nullptr, CSize(23, 22), TRUE).cx; }
    CCustomizeButton& Chevron() { return *bar.GetCustomizeButton(); }
    CVrxPPopupMenu* OpenChevron()
    {
        Chevron().OnClick(&bar);
        return CVrxPPopupMenu::ActivePopup();
    }
    static int ItemWithText(CVrxPPopupMenuBar* pItems, const CString& text)
    {
        for (int i = 0; i < pItems->ButtonCount(); i++)
            if (pItems->ButtonAt(i)->text == text)
                return i;
        return -1;
    }
    bool CommandArrived(UINT nCommand)
    {
        return windriver::pump_until([&] {
            return std::find(frame.commands.begin(), frame.commands.end(), nCommand) != frame.commands.end();
        }, 5000);
    }

    // The pointer clicks the item once the popup shows it.
    static void ClickItem(CVrxPPopupMenuBar* pItems, int nIndex)
    {
        ASSERT_GE(nIndex, 0);
        ASSERT_TRUE(windriver::pump_until([&] {
            return pItems->IsWindowVisible() && !pItems->ButtonAt(nIndex)->rect.IsRectEmpty();
        }, 5000));
        CPoint point = pItems->ButtonAt(nIndex)->rect.CenterPoint();
        pItems->ClientToScreen(&point);
        windriver::send_mouse(0, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    }

    // The bar's own list under "Add or Remove Buttons", "Standard".
    CVrxPPopupMenu* OpenAddRemoveList()
    {
        CVrxPPopupMenu* pPopup = OpenChevron();
        const int nAddRemove = pPopup != nullptr ? ItemWithText(pPopup->MenuBar(), "&Add or Remove Buttons") : -1;
        if (nAddRemove < 0)
            return nullptr;
        pPopup->OpenSubmenu(nAddRemove, FALSE);
        CVrxPPopupMenu* pBars = pPopup->Submenu();
        const int nStandard = pBars != nullptr ? ItemWithText(pBars->MenuBar(), "Standard") : -1;
        if (nStandard < 0)
            return nullptr;
        pBars->OpenSubmenu(nStandard, FALSE);
        return pBars->Submenu();
    }

    CustomizingFrame frame;
    SelfHandlingBar bar;
};

TEST_F(ToolBarChevronTest, StaysTheLastEntryWhateverComesAndGoes)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    ASSERT_NE(nullptr, bar.GetCustomizeButton());
    const int nCount = bar.ButtonCount();
    EXPECT_EQ(bar.ButtonAt(nCount - 1), bar.GetCustomizeButton());

    EXPECT_EQ(nCount - 1, bar.InsertButtonCopy(CVrxPToolbarButton(900, -1, "Appended")));
    EXPECT_EQ(900u, bar.ButtonAt(nCount - 1)->commandId) << "appending lands before the chevron";
    EXPECT_EQ(bar.ButtonAt(nCount), bar.GetCustomizeButton());
    EXPECT_FALSE(bar.RemoveButtonAt(nCount)) << "the chevron is not removed as a button";
    EXPECT_TRUE(bar.RemoveButtonAt(nCount - 1));

    const UINT ids[] = {firstCommand, 0, firstCommand + 1};
    ASSERT_TRUE(bar.AssignButtons(ids, 3, TRUE));
    ASSERT_EQ(4, bar.ButtonCount()) << "the new buttons and the chevron";
    EXPECT_EQ(bar.ButtonAt(3), bar.GetCustomizeButton());
    EXPECT_EQ(customizeCommand, bar.GetCustomizeButton()->customizeCommand);
    EXPECT_EQ(3, bar.ResetButtons().GetCount()) << "a reset brings no second chevron";

    bar.ShowCustomizeButton(FALSE, 0, nullptr);
    EXPECT_EQ(nullptr, bar.GetCustomizeButton());
    EXPECT_EQ(3, bar.ButtonCount());
}

TEST_F(ToolBarChevronTest, TheBarsArchiveHoldsNoChevronAndLoadingKeepsIt)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        bar.Serialize(ar);
    }
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        bar.Serialize(ar);
    }
    ASSERT_EQ(buttonCount + 2, bar.ButtonCount()) << "the buttons, the separator and one chevron";
    EXPECT_EQ(bar.ButtonAt(buttonCount + 1), bar.GetCustomizeButton());
    for (int i = 0; i < buttonCount + 1; i++)
        EXPECT_EQ(nullptr, dynamic_cast<CCustomizeButton*>(bar.ButtonAt(i))) << i;
}

// Docked and too short, the bar moves what does not fit into the chevron at
// its far end; floating, it hides nothing and the chevron takes no room.
TEST_F(ToolBarChevronTest, ADockedBarTooShortHidesItsOverflowInTheChevron)
{
    bar.ShowCustomizeButton(TRUE, 0, nullptr);
    windriver::pump();
    EXPECT_TRUE(Chevron().hiddenButtons.empty()) << "all fit in the wide frame";
    EXPECT_TRUE(Chevron().rect.IsRectEmpty()) << "nothing to show, no command";

    NarrowTheBar(260);
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    ASSERT_FALSE(Chevron().hiddenButtons.empty());
    const CRect& rectChevron = Chevron().rect;
    EXPECT_EQ(rectClient.right, rectChevron.right);
    EXPECT_EQ(ChevronWidth(), rectChevron.Width());
    int nShown = 0;
    for (int i = 0; i < bar.ButtonCount() - 1; i++)
    {
        CVrxPToolbarButton* pButton = bar.ButtonAt(i);
        const bool bHidden = std::find(Chevron().hiddenButtons.begin(), Chevron().hiddenButtons.end(), pButton) !=
                             Chevron().hiddenButtons.end();
        if (bHidden)
            EXPECT_TRUE(pButton->rect.IsRectEmpty()) << i;
        else
        {
            EXPECT_LE(pButton->rect.right, rectChevron.left) << i;
            nShown++;
        }
    }
    EXPECT_GT(nShown, 0);
    EXPECT_EQ(bar.ButtonAt(bar.ButtonCount() - 2), Chevron().hiddenButtons.back()) << "the overflow is the bar's end";

    ASSERT_TRUE(bar.FloatBar(CRect(100, 100, 200, 200), CVrxPControlBar::dockToRecentPlace, TRUE));
    windriver::pump();
    EXPECT_TRUE(Chevron().hiddenButtons.empty());
    EXPECT_TRUE(Chevron().rect.IsRectEmpty());
}

// The docked bar leaves its chevron room only while the chevron has
// something to show: its customise command, or buttons that did not fit.
TEST_F(ToolBarChevronTest, AChevronWithNothingToShowTakesNoRoomInTheBarsSize)
{
    const int nPlain = bar.CalcBarSize(FALSE, TRUE).cx;
    struct Case
    {
        UINT command;
        BOOL narrow;
        BOOL counted;
    } const cases[] = {{0, FALSE, FALSE}, {customizeCommand, FALSE, TRUE}, {0, TRUE, TRUE}};
    for (const Case& c : cases)
    {
        bar.ShowCustomizeButton(TRUE, c.command, nullptr);
        windriver::pump();
        if (c.narrow)
            NarrowTheBar(260);
        ASSERT_EQ(c.narrow, !Chevron().hiddenButtons.empty()) << c.command;
        EXPECT_EQ(nPlain + (c.counted ? ChevronWidth() : 0), bar.CalcBarSize(FALSE, TRUE).cx)
            << c.command << " " << c.narrow;
        EXPECT_FALSE(Chevron().collapsed) << "measured in full again for the layout";
        bar.ShowCustomizeButton(FALSE, 0, nullptr);
    }
}

// A user clicks the chevron of the short bar and then a hidden button's
// item: its command reaches the frame.
TEST_F(ToolBarChevronTest, ChoosingAHiddenButtonFromThePopupRunsItsCommand)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    NarrowTheBar(260);
    ASSERT_FALSE(Chevron().hiddenButtons.empty());
    const CVrxPToolbarButton* pLast = Chevron().hiddenButtons.back();
    const UINT nLastCommand = pLast->commandId;

    CPoint point = Chevron().rect.CenterPoint();
    bar.ClientToScreen(&point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 5000));
    CVrxPPopupMenuBar* pItems = CVrxPPopupMenu::ActivePopup()->MenuBar();
    const int nItem = ItemWithText(pItems, pLast->text);
    ASSERT_GE(nItem, 0) << "the hidden button is an item";
    EXPECT_GE(ItemWithText(pItems, "Customize..."), 0) << "the customise command ends the popup";
    EXPECT_FALSE(pItems->ButtonAt(0)->IsSeparator());
    windriver::pump_until([&] { return !pItems->ButtonAt(nItem)->rect.IsRectEmpty(); }, 2000);

    CPoint pointItem = pItems->ButtonAt(nItem)->rect.CenterPoint();
    pItems->ClientToScreen(&pointItem);
    windriver::send_mouse(0, pointItem);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, pointItem);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointItem);
    EXPECT_TRUE(CommandArrived(nLastCommand));
    EXPECT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000));
}

// A bar that acts on a button itself does so whether the button is
// clicked on the bar or chosen from the chevron: no command is sent.
TEST_F(ToolBarChevronTest, ABarThatActsOnAButtonItselfDoesSoFromTheChevronToo)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    NarrowTheBar(260);
    ASSERT_FALSE(Chevron().hiddenButtons.empty());
    const CVrxPToolbarButton* pHidden = Chevron().hiddenButtons.back();
    bar.ownCommand = pHidden->commandId;

    CVrxPPopupMenu* pPopup = OpenChevron();
    ASSERT_NE(nullptr, pPopup);
    const int nItem = ItemWithText(pPopup->MenuBar(), pHidden->text);
    ASSERT_GE(nItem, 0);
    pPopup->MenuBar()->HandleButtonCommand(pPopup->MenuBar()->ButtonAt(nItem));
    EXPECT_EQ(std::vector<UINT>{bar.ownCommand}, bar.handled) << "from the chevron";

    NarrowTheBar(2000);
    const int nIndex = bar.IndexOfCommand(bar.ownCommand);
    ASSERT_TRUE(windriver::pump_until([&] { return !bar.ButtonAt(nIndex)->hiddenForLackOfRoom; }, 2000));
    CPoint point = bar.ButtonAt(nIndex)->rect.CenterPoint();
    bar.ClientToScreen(&point);
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    EXPECT_TRUE(windriver::pump_until([&] { return bar.handled.size() == 2; }, 5000)) << "clicked on the bar";
    windriver::pump_until([&] { return !frame.commands.empty(); }, 500);
    EXPECT_TRUE(frame.commands.empty()) << "no command was sent";
}

// A chevron the look drew beyond its rectangle is repainted there when its
// popup closes; one drawn inside it leaves the bar alone.
TEST_F(ToolBarChevronTest, ClosingRepaintsAChevronDrawnBeyondItsRectangle)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    NarrowTheBar(260);
    windriver::pump();
    ASSERT_FALSE(Chevron().rect.IsRectEmpty());
    for (const CSize extent : {CSize(0, 4), CSize(0, 0)})
    {
        Chevron().extraExtent = extent;
        bar.ValidateRect(nullptr);
        Chevron().CloseDropDown();
        CRect rectUpdate;
        const BOOL bRepainted = bar.GetUpdateRect(&rectUpdate);
        EXPECT_EQ(extent != CSize(0, 0), bRepainted) << extent.cy;
        if (bRepainted)
        {
            CRect rectBoth;
            rectBoth.UnionRect(&rectUpdate, &Chevron().rect);
            EXPECT_EQ(rectUpdate, rectBoth) << "the whole chevron";
        }
    }
}

// A bar paired with a sibling offers to show both on one row, or on two:
// the item joins the sibling into the bar's row and splits it out again
// into a row after it, sending no command.
TEST_F(ToolBarChevronTest, TheSiblingRowsItemPutsBothBarsOnOneRowOrTwo)
{
    CVrxPToolBar sibling;
    ASSERT_TRUE(sibling.CreateWithDefaultStyle(&frame, barStyle, 0xE821));
    sibling.AllowDocking(CBRS_ALIGN_ANY);
    sibling.InsertButtonCopy(CVrxPToolbarButton(firstCommand + 50, -1, "Sibling"));
    frame.PlaceBarDocked(&sibling);
    ASSERT_NE(nullptr, sibling.GetDockSite());
    frame.RecalcLayout();
    windriver::pump();
    ASSERT_NE(bar.GetDockBarRow(), sibling.GetDockBarRow()) << "a row each to start with";
    EXPECT_FALSE(bar.IsSiblingOnSameDockSite()) << "no sibling yet";
    bar.SetSiblingToolBar(&sibling, FALSE);
    EXPECT_TRUE(bar.IsSiblingOnSameDockSite());
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);

    const struct
    {
        const char* item;
        BOOL oneRowAfter;
    } steps[] = {{"S&how Buttons on One Row", TRUE}, {"S&how Buttons on Two Rows", FALSE}};
    for (const auto& step : steps)
    {
        CVrxPPopupMenu* pPopup = OpenChevron();
        ASSERT_NE(nullptr, pPopup) << step.item;
        const int nItem = ItemWithText(pPopup->MenuBar(), step.item);
        ASSERT_GE(nItem, 0) << step.item;
        pPopup->MenuBar()->HandleButtonCommand(pPopup->MenuBar()->ButtonAt(nItem));
        ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000)) << step.item;
        frame.RecalcLayout();
        windriver::pump();
        EXPECT_EQ(step.oneRowAfter, bar.IsSiblingInSameRow()) << step.item;
        CRect rectBar, rectSibling;
        bar.GetWindowRect(&rectBar);
        sibling.GetWindowRect(&rectSibling);
        if (step.oneRowAfter)
            EXPECT_EQ(rectBar.top, rectSibling.top) << "side by side";
        else
            EXPECT_GE(rectSibling.top, rectBar.bottom) << "the sibling's row comes after";
    }
    EXPECT_TRUE(frame.commands.empty()) << "the item sends no command";
    sibling.DestroyWindow();
    EXPECT_EQ(nullptr, bar.SiblingToolBar()) << "a bar going away is no one's sibling";
}

// Clicking the chevron again closes its popup, which stays closed.
TEST_F(ToolBarChevronTest, ASecondClickOnTheChevronClosesItsPopup)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    NarrowTheBar(260);
    CPoint point = Chevron().rect.CenterPoint();
    bar.ClientToScreen(&point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 5000));
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000));
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 500);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup()) << "the click that closed it did not open it again";
    EXPECT_TRUE(frame.commands.empty());
}

// Leading separators among the hidden buttons stay out of the popup, yet
// each item still runs the button it shows.
TEST_F(ToolBarChevronTest, LeadingHiddenSeparatorsDoNotShiftTheCommandThatRuns)
{
    bar.ShowCustomizeButton(TRUE, 0, nullptr);
    // Two separators right after button 5, and a narrow enough bar that
    // hides from the first of them.
    ASSERT_NE(-1, bar.InsertSeparatorAt(7));
    ASSERT_NE(-1, bar.InsertSeparatorAt(7));
    NarrowTheBar(2000);
    ASSERT_TRUE(Chevron().hiddenButtons.empty());
    NarrowTheBar(bar.ButtonAt(6)->rect.right + ChevronWidth() + 1);
    ASSERT_GE(Chevron().hiddenButtons.size(), 3u);
    ASSERT_TRUE(Chevron().hiddenButtons[0]->IsSeparator());
    ASSERT_TRUE(Chevron().hiddenButtons[1]->IsSeparator());

    CVrxPPopupMenu* pPopup = OpenChevron();
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pItems = pPopup->MenuBar();
    ASSERT_GT(pItems->ButtonCount(), 1);
    EXPECT_FALSE(pItems->ButtonAt(0)->IsSeparator()) << "no leading separator";
    EXPECT_EQ(Chevron().hiddenButtons[2]->text, pItems->ButtonAt(0)->text);
    const UINT nSecond = pItems->ButtonAt(1)->commandId;
    ASSERT_NE(0u, nSecond);
    pItems->HandleButtonCommand(pItems->ButtonAt(1));
    EXPECT_TRUE(CommandArrived(nSecond));
    EXPECT_EQ(frame.commands.size(), 1u) << "one command, the chosen one";
}

// "Add or Remove Buttons": an item per button, checked while it shows;
// choosing one hides the button (and a separator after it) and the menu
// stays open; an original item missing from the bar comes back in place.
TEST_F(ToolBarChevronTest, AddOrRemoveButtonsShowsHidesAndBringsBackButtons)
{
    const UINT ids[] = {firstCommand, firstCommand + 1, 0, firstCommand + 2, firstCommand + 3};
    ASSERT_TRUE(bar.AssignButtons(ids, 5, TRUE));
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
    ASSERT_TRUE(bar.RemoveButtonAt(bar.IndexOfCommand(firstCommand + 2)));
    ASSERT_EQ(-1, bar.IndexOfCommand(firstCommand + 2));
    windriver::pump();

    CVrxPPopupMenu* pPopup = OpenChevron();
    ASSERT_NE(nullptr, pPopup);
    const int nAddRemove = ItemWithText(pPopup->MenuBar(), "&Add or Remove Buttons");
    ASSERT_GE(nAddRemove, 0);
    pPopup->OpenSubmenu(nAddRemove, FALSE);
    CVrxPPopupMenu* pBars = pPopup->Submenu();
    ASSERT_NE(nullptr, pBars);
    const int nStandard = ItemWithText(pBars->MenuBar(), "Standard");
    ASSERT_GE(nStandard, 0) << "the bar's name leads to its submenu";
    EXPECT_GE(ItemWithText(pBars->MenuBar(), "Customize..."), 0);
    pBars->OpenSubmenu(nStandard, FALSE);
    CVrxPPopupMenu* pButtons = pBars->Submenu();
    ASSERT_NE(nullptr, pButtons);
    CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
    EXPECT_EQ(&bar, CVrxPCustomizeMenuButton::TargetToolBar());

    // Buttons 0, 1 and 3 on the bar, 2 missing, a separator, the reset item.
    ASSERT_EQ(6, pItems->ButtonCount());
    auto item = [&](int i) { return dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(i)); };
    for (int i = 0; i < 3; i++)
    {
        ASSERT_NE(nullptr, item(i)) << i;
        EXPECT_TRUE(item(i)->onBar) << i;
        EXPECT_TRUE(item(i)->checked) << i;
        EXPECT_NE(0u, item(i)->style & CVrxPToolbarButton::styleChecked) << i;
    }
    ASSERT_NE(nullptr, item(3));
    EXPECT_FALSE(item(3)->onBar);
    EXPECT_FALSE(item(3)->checked);
    EXPECT_TRUE(pItems->ButtonAt(4)->IsSeparator());
    ASSERT_NE(nullptr, item(5));
    EXPECT_EQ(CVrxPCustomizeMenuButton::resetIndex, item(5)->boundIndex);
    EXPECT_TRUE(item(5)->enabled) << "a resource bar may be reset";

    // Button 1 closes a group: hiding it hides its separator too.
    const int nButton1 = bar.IndexOfCommand(firstCommand + 1);
    pItems->HandleButtonCommand(pItems->ButtonAt(1));
    EXPECT_FALSE(bar.ButtonAt(nButton1)->visible);
    EXPECT_FALSE(bar.ButtonAt(nButton1 + 1)->visible);
    EXPECT_FALSE(item(1)->checked);
    EXPECT_EQ(pButtons, CVrxPPopupMenu::ActivePopup()) << "the menu stays open";
    EXPECT_TRUE(pPopup->IsWindowVisible()) << "the first popup is back after the bar was drawn under it";
    EXPECT_TRUE(pButtons->IsWindowVisible());
    pItems->HandleButtonCommand(pItems->ButtonAt(1));
    EXPECT_TRUE(bar.ButtonAt(nButton1)->visible);
    EXPECT_TRUE(bar.ButtonAt(nButton1 + 1)->visible);

    // The missing button comes back at its resource place; the item of the
    // button after it follows its move.
    pItems->HandleButtonCommand(pItems->ButtonAt(3));
    const int nBack = bar.IndexOfCommand(firstCommand + 2);
    ASSERT_EQ(3, nBack) << "after button 1 and its separator";
    EXPECT_TRUE(item(3)->onBar);
    EXPECT_TRUE(item(3)->checked);
    EXPECT_EQ(nBack, item(3)->boundIndex);
    pItems->HandleButtonCommand(pItems->ButtonAt(2));
    EXPECT_FALSE(bar.ButtonAt(bar.IndexOfCommand(firstCommand + 3))->visible) << "item 2 still acts on button 3";
    EXPECT_TRUE(bar.ButtonAt(nBack)->visible);
    EXPECT_EQ(pButtons, CVrxPPopupMenu::ActivePopup());
}

// With quick customising, the options popup lists whole menus while it is
// open (shortened menus are off until it closes), its "Add or Remove
// Buttons" item is joined to its submenu, and the looks know it for a
// toolbar's options menu; without, it is an ordinary popup.
TEST_F(ToolBarChevronTest, TheAddOrRemoveItemsPopupShowsWholeMenusJoinedToItsItem)
{
    const BOOL bShortBefore = CVrxPMenuBar::recentlyUsedMenus;
    CVrxPMenuBar::SetShortMenusOption(TRUE);
    for (const BOOL bQuick : {FALSE, TRUE})
    {
        bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", bQuick);
        windriver::pump();
        CVrxPPopupMenu* pPopup = OpenChevron();
        ASSERT_NE(nullptr, pPopup) << bQuick;
        EXPECT_EQ(bQuick ? CVrxPPopupMenu::lookHintToolbarOptions : CVrxPPopupMenu::lookHintOther, pPopup->lookHint)
            << bQuick;
        EXPECT_EQ(!bQuick, CVrxPMenuBar::recentlyUsedMenus) << "shortened menus while open, quick " << bQuick;
        const int nAddRemove = ItemWithText(pPopup->MenuBar(), "&Add or Remove Buttons");
        EXPECT_EQ(bQuick, nAddRemove >= 0) << bQuick;
        if (bQuick && nAddRemove >= 0)
        {
            const CVrxPToolbarMenuButton* pItem =
                dynamic_cast<const CVrxPToolbarMenuButton*>(pPopup->MenuBar()->ButtonAt(nAddRemove));
            ASSERT_NE(nullptr, pItem);
            EXPECT_TRUE(pItem->attachedSubmenu);
        }
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000);
        EXPECT_TRUE(CVrxPMenuBar::recentlyUsedMenus) << "back as it was, quick " << bQuick;
        bar.ShowCustomizeButton(FALSE, 0, "", FALSE);
    }
    CVrxPMenuBar::SetShortMenusOption(bShortBefore);
}

// A button missing from the bar is listed at its original place, even
// before the buttons still on the bar.
TEST_F(ToolBarChevronTest, AMissingButtonIsListedAtItsOriginalPlace)
{
    const UINT ids[] = {firstCommand, firstCommand + 1, 0, firstCommand + 2};
    ASSERT_TRUE(bar.AssignButtons(ids, 4, TRUE));
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
    ASSERT_TRUE(bar.RemoveButtonAt(bar.IndexOfCommand(firstCommand)));
    windriver::pump();

    CVrxPPopupMenu* pButtons = OpenAddRemoveList();
    ASSERT_NE(nullptr, pButtons);
    EXPECT_EQ(pButtons, frame.askedWith) << "the frame was asked to add to the list";
    CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
    ASSERT_EQ(5, pItems->ButtonCount());
    auto item = [&](int i) { return dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(i)); };
    ASSERT_NE(nullptr, item(0));
    EXPECT_FALSE(item(0)->onBar) << "the missing first button leads the list";
    EXPECT_FALSE(item(0)->checked);
    EXPECT_EQ(0, item(0)->boundIndex) << "bound to its original place";
    const int onBarIndexes[] = {0, 2};
    for (int i = 1; i < 3; i++)
    {
        ASSERT_NE(nullptr, item(i)) << i;
        EXPECT_TRUE(item(i)->onBar) << i;
        EXPECT_EQ(onBarIndexes[i - 1], item(i)->boundIndex) << i;
    }
    EXPECT_TRUE(pItems->ButtonAt(3)->IsSeparator());
    ASSERT_NE(nullptr, item(4));
    EXPECT_EQ(CVrxPCustomizeMenuButton::resetIndex, item(4)->boundIndex);
}

// A drop-down or menu button shows the command last chosen from it: under
// another of its commands it is still on the bar and not offered again;
// gone from the bar, it is offered at its original place.
TEST_F(ToolBarChevronTest, ADropDownOrMenuButtonUnderAnotherCommandIsNotOfferedAgain)
{
    CVrxPToolBar source;
    source.InsertButtonCopy(CVrxPToolbarButton(300, -1, "Left"));
    source.InsertButtonCopy(CVrxPToolbarButton(301, -1, "Right"));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 400, "Cut");
    menu.AppendMenu(MF_STRING, 401, "Copy");
    CVrxPDropDownToolbarButton dropDown("Align", &source);
    dropDown.SetDefaultCommand(300);
    const CVrxPToolbarMenuButton menuButton(400, menu.GetSafeHmenu(), -1, "Edit");

    struct Case
    {
        const char* what;
        bool onBar;
        std::vector<int> offered;
    };
    const Case cases[] = {{"both on the bar", true, {}}, {"both gone", false, {1, 2}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const UINT ids[] = {firstCommand};
        ASSERT_TRUE(bar.AssignButtons(ids, 1, TRUE));
        ASSERT_EQ(1, bar.InsertOriginalItem(dropDown));
        ASSERT_EQ(2, bar.InsertOriginalItem(menuButton));
        if (c.onBar)
        {
            CVrxPDropDownToolbarButton* pDropDown = new CVrxPDropDownToolbarButton;
            pDropDown->AssignFrom(dropDown);
            pDropDown->SetDefaultCommand(301);
            ASSERT_NE(-1, bar.InsertButtonAt(pDropDown, 1));
            CVrxPToolbarMenuButton* pMenuButton = new CVrxPToolbarMenuButton;
            pMenuButton->AssignFrom(menuButton);
            pMenuButton->commandId = 401;
            ASSERT_NE(-1, bar.InsertButtonAt(pMenuButton, 2));
        }
        bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
        windriver::pump();

        CVrxPPopupMenu* pButtons = OpenAddRemoveList();
        ASSERT_NE(nullptr, pButtons);
        std::vector<int> offered;
        CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
        for (int i = 0; i < pItems->ButtonCount(); i++)
        {
            const CVrxPCustomizeMenuButton* pItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(i));
            if (pItem != nullptr && !pItem->onBar && pItem->boundIndex != CVrxPCustomizeMenuButton::resetIndex)
                offered.push_back(pItem->boundIndex);
        }
        EXPECT_EQ(c.offered, offered) << "the original places of the buttons offered";
        pButtons->CloseChain();
        windriver::pump();
    }
}

// The frame decides what follows the bar's own buttons: this one lists an
// item of its own and not the missing button.
TEST_F(ToolBarChevronTest, TheFrameFillsTheListAfterTheButtonsOnTheBar)
{
    frame.ownItem = TRUE;
    const UINT ids[] = {firstCommand, firstCommand + 1, firstCommand + 2};
    ASSERT_TRUE(bar.AssignButtons(ids, 3, TRUE));
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
    ASSERT_TRUE(bar.RemoveButtonAt(bar.IndexOfCommand(firstCommand + 1)));
    windriver::pump();

    CVrxPPopupMenu* pButtons = OpenAddRemoveList();
    ASSERT_NE(nullptr, pButtons);
    CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
    ASSERT_EQ(5, pItems->ButtonCount());
    for (int i = 0; i < 2; i++)
    {
        const CVrxPCustomizeMenuButton* pItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(i));
        ASSERT_NE(nullptr, pItem) << i;
        EXPECT_TRUE(pItem->onBar) << "only the buttons on the bar, not the missing one";
        EXPECT_EQ(i, pItem->boundIndex);
    }
    EXPECT_EQ("Frame's own", pItems->ButtonAt(2)->text);
    EXPECT_TRUE(pItems->ButtonAt(3)->IsSeparator());
    const CVrxPCustomizeMenuButton* pReset = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(4));
    ASSERT_NE(nullptr, pReset);
    EXPECT_EQ(CVrxPCustomizeMenuButton::resetIndex, pReset->boundIndex);
}

// The frame fills only the list of one toolbar's buttons: two levels under
// a toolbar's options menu, below its "Add or Remove Buttons" item.
TEST_F(ToolBarChevronTest, TheFrameKnowsAToolbarsButtonListByItsPlaceInTheChain)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
    windriver::pump();
    CVrxPPopupMenu* pButtons = OpenAddRemoveList();
    ASSERT_NE(nullptr, pButtons);
    CVrxPPopupMenu* pBars = pButtons->FindOwnerPopup();
    ASSERT_NE(nullptr, pBars);
    CVrxPPopupMenu* pOptions = pBars->FindOwnerPopup();
    ASSERT_NE(nullptr, pOptions);
    const CVrxPFrameHelper& helper = frame.GetFrameHelper();
    const struct
    {
        const char* name;
        CVrxPPopupMenu* popup;
        BOOL listsButtons;
    } cases[] = {
        {"the toolbar's buttons", pButtons, TRUE},
        {"the toolbars of the row", pBars, FALSE},
        {"the options menu", pOptions, FALSE},
        {"no popup", nullptr, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.listsButtons, helper.IsAddRemoveButtonsPopup(c.popup)) << c.name;
    pOptions->toolbarOptionsMark = FALSE;
    EXPECT_FALSE(helper.IsAddRemoveButtonsPopup(pButtons)) << "under a menu that is no toolbar's options";
}

// In every look a shown button's item has its check box whole: each pixel
// the box paints by itself (the tick, and the pressed frame where the look
// frames it, its light right edge too) is what the popup shows there,
// nothing of the item's label part over it.
TEST_F(ToolBarChevronTest, AnAddOrRemoveItemShowsItsWholeCheckBoxInEveryLook)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
    windriver::pump();
    const COLORREF unpainted = RGB(255, 0, 255);
    for (CRuntimeClass* pLook : {RUNTIME_CLASS(CVrxPVisualManager), RUNTIME_CLASS(CVrxPVisualManagerXP),
                                 RUNTIME_CLASS(CVrxPWinXPVisualManager), RUNTIME_CLASS(CVrxPVisualManager2003),
                                 RUNTIME_CLASS(CVrxPVisualManagerVS2005), RUNTIME_CLASS(CVrxPVisualManager2007)})
    {
        SCOPED_TRACE(pLook->m_lpszClassName);
        CVrxPVisualManager::SelectClass(pLook);
        CVrxPPopupMenu* pButtons = OpenAddRemoveList();
        ASSERT_NE(nullptr, pButtons);
        CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
        CVrxPCustomizeMenuButton* pItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(0));
        ASSERT_NE(nullptr, pItem);
        ASSERT_TRUE(pItem->checked);
        CRect rectClient;
        pItems->GetClientRect(&rectClient);
        TestCanvas shown(rectClient.Width(), rectClient.Height(), unpainted);
        pItems->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shown.DC().GetSafeHdc()), PRF_CLIENT);
        TestCanvas alone(rectClient.Width(), rectClient.Height(), unpainted);
        const CRect rectBox = CVrxPCustomizeMenuButton::CheckBoxRect(pItem->rect);
        ASSERT_TRUE(pItem->DrawCheckBox(&alone.DC(), rectBox, FALSE));
        int nPainted = 0, nCovered = 0;
        for (int y = rectBox.top; y < rectBox.bottom; y++)
            for (int x = rectBox.left; x < rectBox.right; x++)
            {
                if (alone.Pixel(x, y) == unpainted)
                    continue;
                nPainted++;
                nCovered += shown.Pixel(x, y) != alone.Pixel(x, y);
            }
        EXPECT_GT(nPainted, 0);
        EXPECT_EQ(0, nCovered) << "of " << nPainted << " pixels the box paints";
        pButtons->TopOfChain()->CloseChain();
        windriver::pump();
    }
    CVrxPVisualManager::SelectClass(nullptr);
}

TEST_F(ToolBarChevronTest, TheQuickCustomizeTargetGoesWithItsToolbar)
{
    CVrxPCustomizeMenuButton::SetTargetToolBar(&bar);
    bar.DestroyWindow();
    EXPECT_EQ(nullptr, CVrxPCustomizeMenuButton::TargetToolBar());
}

TEST_F(ToolBarChevronTest, CustomizeModeOpensNoPopup)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    CVrxPToolBar::SetCustomizeMode(TRUE);
    EXPECT_EQ(nullptr, OpenChevron());
    EXPECT_TRUE(Chevron().rect.IsRectEmpty()) << "no chevron in customise mode";
    CVrxPToolBar::SetCustomizeMode(FALSE);
    EXPECT_NE(nullptr, OpenChevron());
}
// A dialog's popup guard lets the pointer go back over the bar the popup
// came from: only elsewhere is it outside the popup.
TEST_F(ToolBarChevronTest, ThePointerOverTheBarThePopupCameFromIsNotOutsideIt)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    NarrowTheBar(260);
    CVrxPPopupMenu* pPopup = OpenChevron();
    ASSERT_NE(nullptr, pPopup);
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    CPoint onBar = bar.ButtonAt(0)->rect.CenterPoint();
    bar.ClientToScreen(&onBar);
    ASSERT_FALSE(rectPopup.PtInRect(onBar));
    EXPECT_FALSE(CVrxPDialogHelper::IsPointOutsideActivePopup(onBar));
    EXPECT_FALSE(CVrxPDialogHelper::IsPointOutsideActivePopup(rectPopup.CenterPoint()));
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    EXPECT_TRUE(CVrxPDialogHelper::IsPointOutsideActivePopup(CPoint(rectFrame.right + 30, rectFrame.bottom + 30)));
    pPopup->CloseChain();
    windriver::pump();
}

// An add-or-remove item draws its check mark in a column of its own at the
// left, whatever its highlight; an unchecked item leaves the column empty,
// and drawing leaves the item's state as it was.
TEST(CustomizeMenuItemTest, TheCheckMarkHasAColumnOfItsOwn)
{
    const COLORREF paper = RGB(255, 255, 255);
    for (const BOOL bChecked : {TRUE, FALSE})
        for (const BOOL bHighlighted : {FALSE, TRUE})
        {
            SCOPED_TRACE(::testing::Message() << "checked " << bChecked << " highlighted " << bHighlighted);
            CVrxPCustomizeMenuButton item(40001, NULL, -1, "Open", FALSE);
            item.checked = bChecked;
            item.style = bChecked ? CVrxPToolbarButton::styleChecked : 0;
            const DWORD dwStyle = item.style;
            TestCanvas canvas(220, 24, paper);
            const CRect rectItem(0, 0, 220, 24);
            item.DrawAsMenuItem(&canvas.DC(), rectItem, FALSE, bHighlighted, TRUE, FALSE);
            const CRect rectCheck = CVrxPCustomizeMenuButton::CheckBoxRect(rectItem);
            ASSERT_FALSE(rectCheck.IsRectEmpty());
            const int nMarked = rectCheck.Width() * rectCheck.Height() - canvas.Count(rectCheck, paper);
            EXPECT_EQ(bChecked != FALSE, nMarked > 0);
            const CRect rectText(rectCheck.right, 0, 220, 24);
            EXPECT_LT(canvas.Count(rectText, paper), rectText.Width() * rectText.Height()) << "the label is drawn";
            EXPECT_EQ(dwStyle, item.style);
            EXPECT_EQ(bChecked, item.DrawCheckBox(&canvas.DC(), rectCheck, FALSE));
        }
}
} // namespace

// The first hidden button is a forbidden command, so the popup refuses its
// item: the separator after it starts nothing and the rest are listed.
TEST_F(ToolBarChevronTest, AForbiddenFirstHiddenButtonLeavesNoLeadingSeparatorInThePopup)
{
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...");
    const UINT nForbidden = firstCommand + 3;
    ASSERT_EQ(nForbidden, bar.ButtonAt(3)->commandId);
    ASSERT_TRUE(bar.ButtonAt(4)->IsSeparator());
    NarrowTheBar(bar.ButtonAt(3)->rect.left + ChevronWidth() + 2);
    ASSERT_GE(Chevron().hiddenButtons.size(), 3u);
    ASSERT_EQ(bar.ButtonAt(3), Chevron().hiddenButtons[0]);
    ASSERT_TRUE(Chevron().hiddenButtons[1]->IsSeparator());

    CList<UINT, UINT>& forbidden = CVrxPToolBar::ForbiddenCommands();
    const POSITION posAdded = forbidden.AddTail(nForbidden);
    CVrxPPopupMenu* pPopup = OpenChevron();
    forbidden.RemoveAt(posAdded);
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pItems = pPopup->MenuBar();
    ASSERT_GT(pItems->ButtonCount(), 0);
    EXPECT_FALSE(pItems->ButtonAt(0)->IsSeparator());
    EXPECT_EQ(-1, ItemWithText(pItems, "Button 3")) << "the forbidden command has no item";
    EXPECT_EQ(0, ItemWithText(pItems, "Button 4"));
    EXPECT_GE(ItemWithText(pItems, "Customize..."), 0);
}

// With the shortcut-keys option an Add or Remove Buttons item shows the
// shortcut of the button it stands for, as a menu item does.
TEST_F(ToolBarChevronTest, AddOrRemoveItemsShowTheirButtonsShortcutsWithTheOption)
{
    const UINT ids[] = {firstCommand, firstCommand + 1};
    ASSERT_TRUE(bar.AssignButtons(ids, 2, TRUE));
    bar.ButtonAt(0)->text = "Open";
    bar.ButtonAt(1)->text = "Save\tstale";
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'S', static_cast<WORD>(firstCommand + 1)}};
    frame.m_hAccelTable = ::CreateAcceleratorTable(keys, 1);
    const BOOL bOldOption = CVrxPToolBar::showShortcutKeys;
    const CString ctrlS = CVrxPAccelFormatter::KeyName(VK_CONTROL) + "+S";
    for (BOOL bOption : {TRUE, FALSE})
    {
        SCOPED_TRACE(bOption);
        CVrxPToolBar::showShortcutKeys = bOption;
        CVrxPPopupMenu* pButtons = OpenAddRemoveList();
        ASSERT_NE(nullptr, pButtons);
        CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
        const auto* pOpen = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(0));
        const auto* pSave = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(1));
        ASSERT_NE(nullptr, pOpen);
        ASSERT_NE(nullptr, pSave);
        EXPECT_EQ(firstCommand + 1, pSave->commandId);
        EXPECT_STREQ("Open", pOpen->text) << "no shortcut, no tab";
        EXPECT_STREQ(bOption ? CString("Save\t") + ctrlS : CString("Save"), pSave->text);
        CVrxPPopupMenu::ActivePopup()->CloseChain();
        windriver::pump();
    }
    CVrxPToolBar::showShortcutKeys = bOldOption;
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    frame.m_hAccelTable = NULL;
}

// A button brought back from the add-or-remove list shows the image its
// bar's resource gave it: a locked bar numbers its own strip by the
// resource's buttons, while the shared images go by command.
TEST_F(ToolBarChevronTest, AButtonBroughtBackShowsTheImageTheResourceGaveIt)
{
    CVrxPToolbarImageList shared, own;
    ImagesInUse inUse(&shared, bar);
    // Another bar's resource puts the command third among the shared images.
    CVrxPToolBar other;
    ASSERT_TRUE(other.LoadToolbarResource(IDR_TEST_TOOLBAR_CHANGED));
    for (const BOOL bLocked : {TRUE, FALSE})
    {
        bar.SetOwnImages(bLocked ? &own : nullptr);
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR, 0, 0, bLocked));
        bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
        const int nImage = bar.ButtonAt(bar.IndexOfCommand(ID_TEST_Y))->imageIndex;
        ASSERT_TRUE(bar.RemoveButtonAt(bar.IndexOfCommand(ID_TEST_Y)));
        windriver::pump();

        CVrxPPopupMenu* pButtons = OpenAddRemoveList();
        ASSERT_NE(nullptr, pButtons) << bLocked;
        CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
        int nMissing = -1;
        for (int i = 0; i < pItems->ButtonCount(); i++)
        {
            const auto* pItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(i));
            if (pItem != nullptr && !pItem->onBar && pItem->boundIndex != CVrxPCustomizeMenuButton::resetIndex)
                nMissing = i;
        }
        ASSERT_GE(nMissing, 0) << bLocked;
        pItems->HandleButtonCommand(pItems->ButtonAt(nMissing));

        const CVrxPToolbarButton* pBack = bar.ButtonAt(bar.IndexOfCommand(ID_TEST_Y));
        ASSERT_NE(nullptr, pBack) << bLocked;
        EXPECT_EQ(nImage, pBack->imageIndex) << bLocked;
        EXPECT_EQ(bLocked, pBack->locked);
        EXPECT_FALSE(pBack->userImage);
        CVrxPPopupMenu::ActivePopup()->CloseChain();
        windriver::pump();
    }
}

// Opened with the pointer, each item of the add-or-remove list carries the
// command of the button it stands for and shows that button's image (a
// locked bar's from its own strip, where the shared images give the command
// another one); the reset item runs no command and shows none. Choosing an
// item hides its button without sending the command, and the list stays.
TEST_F(ToolBarChevronTest, AddOrRemoveItemsCarryTheirButtonsCommandsAndImages)
{
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 160, 0), blue = RGB(0, 0, 255);
    CVrxPToolbarImageList shared, own;
    ImagesInUse inUse(&shared, bar);
    // Among the shared images Y is third (blue); in the test bar's own
    // strip it is second (green).
    CVrxPToolBar other;
    ASSERT_TRUE(other.LoadToolbarResource(IDR_TEST_TOOLBAR_CHANGED));
    for (const BOOL bLocked : {FALSE, TRUE})
    {
        SCOPED_TRACE(bLocked ? "locked" : "shared images");
        bar.SetOwnImages(bLocked ? &own : nullptr);
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR, 0, 0, bLocked));
        bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
        windriver::pump();
        frame.commands.clear();

        CPoint point = Chevron().rect.CenterPoint();
        bar.ClientToScreen(&point);
        windriver::send_mouse(0, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
        ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 5000));
        CVrxPPopupMenu* pOptions = CVrxPPopupMenu::ActivePopup();
        ClickItem(pOptions->MenuBar(), ItemWithText(pOptions->MenuBar(), "&Add or Remove Buttons"));
        ASSERT_TRUE(windriver::pump_until([&] { return pOptions->Submenu() != nullptr; }, 5000));
        CVrxPPopupMenu* pBars = pOptions->Submenu();
        ClickItem(pBars->MenuBar(), ItemWithText(pBars->MenuBar(), "Standard"));
        ASSERT_TRUE(windriver::pump_until([&] { return pBars->Submenu() != nullptr; }, 5000));
        CVrxPPopupMenu* pButtons = pBars->Submenu();
        CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
        ASSERT_EQ(4, pItems->ButtonCount()) << "X, Y, a separator, the reset item";
        auto item = [&](int i) { return dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(i)); };

        CRect rectClient;
        pItems->GetClientRect(&rectClient);
        TestCanvas shown(rectClient.Width(), rectClient.Height(), RGB(255, 255, 255));
        pItems->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shown.DC().GetSafeHdc()), PRF_CLIENT);
        auto pixelsOf = [&](int nItem, COLORREF color) {
            const CRect rect = pItems->ButtonAt(nItem)->rect;
            int n = 0;
            for (int y = rect.top; y < rect.bottom; y++)
                for (int x = rect.left; x < rect.right; x++)
                    n += shown.Pixel(x, y) == color;
            return n;
        };
        struct Row
        {
            int item;
            UINT command;
            COLORREF image;
            COLORREF other;
        };
        for (const Row& row : {Row{0, ID_TEST_X, red, green}, Row{1, ID_TEST_Y, green, blue}})
        {
            SCOPED_TRACE(row.item);
            ASSERT_NE(nullptr, item(row.item));
            EXPECT_EQ(row.command, item(row.item)->commandId);
            EXPECT_TRUE(item(row.item)->checked);
            EXPECT_GE(pixelsOf(row.item, row.image), 100) << "most of the button's 16 x 15 image";
            EXPECT_EQ(0, pixelsOf(row.item, row.other));
        }
        ASSERT_NE(nullptr, item(3));
        EXPECT_EQ(CVrxPCustomizeMenuButton::resetIndex, item(3)->boundIndex);
        EXPECT_EQ(CVrxPCustomizeMenuButton::noCommand, item(3)->commandId);
        for (const COLORREF color : {red, green, blue})
            EXPECT_EQ(0, pixelsOf(3, color)) << "the reset item shows no image";

        ClickItem(pItems, 1);
        const int nY = bar.IndexOfCommand(ID_TEST_Y);
        ASSERT_GE(nY, 0);
        EXPECT_TRUE(windriver::pump_until([&] { return !bar.ButtonAt(nY)->visible; }, 5000));
        EXPECT_FALSE(item(1)->checked);
        EXPECT_EQ(pButtons, CVrxPPopupMenu::ActivePopup()) << "the list stays open";
        windriver::pump_until([&] { return !frame.commands.empty(); }, 300);
        EXPECT_TRUE(frame.commands.empty()) << "choosing an item runs no command";
        pButtons->TopOfChain()->CloseChain();
        windriver::pump();
    }
}

// The items keep their own state: a frame that disables every command it
// has no handler for greys none of them, and a hidden button's item stays
// unchecked.
TEST_F(ToolBarChevronTest, TheFramesCommandUpdatesLeaveTheItemsStateAlone)
{
    const UINT ids[] = {firstCommand, firstCommand + 1};
    ASSERT_TRUE(bar.AssignButtons(ids, 2, TRUE));
    bar.ShowCustomizeButton(TRUE, customizeCommand, "Customize...", TRUE);
    bar.ButtonAt(1)->visible = FALSE;
    frame.m_bAutoMenuEnable = TRUE;
    CVrxPPopupMenu* pButtons = OpenAddRemoveList();
    ASSERT_NE(nullptr, pButtons);
    CVrxPPopupMenuBar* pItems = pButtons->MenuBar();
    pItems->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    for (int i = 0; i < 2; i++)
    {
        const auto* pItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pItems->ButtonAt(i));
        ASSERT_NE(nullptr, pItem) << i;
        EXPECT_EQ(firstCommand + static_cast<UINT>(i), pItem->commandId) << i;
        EXPECT_EQ(0u, pItem->style & CVrxPToolbarButton::styleDisabled) << i;
        EXPECT_EQ(i == 0, (pItem->style & CVrxPToolbarButton::styleChecked) != 0) << i;
    }
    frame.m_bAutoMenuEnable = FALSE;
}
