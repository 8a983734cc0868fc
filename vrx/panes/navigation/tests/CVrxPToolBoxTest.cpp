#include "colours/tests/WindowPicture.h"
#include "controls/CToolTipCtrl.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/navigation/CVrxPPageScrollButton.h"
#include "panes/navigation/CVrxPToolBox.h"
#include "panes/navigation/CVrxPToolBoxPage.h"
#include "tests/RealInput.h"
#include "RefusedCreation.h"
#include "ToolFrame.h"
#include "WindowDriver.h"
#include "SmallSystemIcons.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
const char* const toolNames[] = {"Pointer", "Button", "Check box", "Edit", "List", "Combo", "Slider"};

// A toolbox whose owner notes the context menus it is asked for.
class MenuToolBox : public CVrxPToolBox
{
public:
    BOOL OnShowContextMenu(int, int, CVrxPToolBoxPage* pPage, int nItem) override
    {
        asked.push_back({pPage, nItem});
        return showsMenu;
    }
    void UpdateScrollButtons(int nPage) override
    {
        updated.push_back(nPage);
        CVrxPToolBox::UpdateScrollButtons(nPage);
    }
    BOOL showsMenu = FALSE;
    std::vector<std::pair<CVrxPToolBoxPage*, int>> asked;
    // The pages whose scroll buttons were brought up to date, in order.
    std::vector<int> updated;
};

class ToolBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "toolbox", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 520, 520)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(toolbox.Create("Toolbox", &frame, CSize(146, 300), TRUE, 300,
                                   WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x40, 15));
        frame.PlaceBarDocked(&toolbox);
        ASSERT_TRUE(toolbox.IsDocked());
        grid = toolbox.AddToolsPage("Controls", CVrxPToolBoxPage::modeGrid, CSize(16, 16));
        list = toolbox.AddToolsPage("Components", CVrxPToolBoxPage::modeList, CSize(16, 16));
        ASSERT_NE(nullptr, grid);
        ASSERT_NE(nullptr, list);
        for (CVrxPToolBoxPage* pPage : {grid, list})
        {
            pPage->images.SetImageSize(CSize(16, 16));
            AppendSmallSystemIcons(pPage->images);
            for (int i = 0; i < 7; i++)
                pPage->AddItem(new CVrxPToolBoxItem(toolNames[i], 100 + i, i % 4));
        }
        frame.RecalcLayout();
        ::SetForegroundWindow(frame.GetSafeHwnd());
        windriver::pump_until_in_front(frame.GetSafeHwnd());
    }
    void TearDown() override { frame.DestroyWindow(); }
    CPoint OnScreen(CWnd& window, CPoint point)
    {
        window.ClientToScreen(&point);
        return point;
    }

    ToolFrame frame;
    MenuToolBox toolbox;
    CVrxPToolBoxPage* grid = nullptr;
    CVrxPToolBoxPage* list = nullptr;
};

TEST_F(ToolBoxTest, TheGridPutsItemsInCellsRowByRowAndScrollsByWholeRows)
{
    ASSERT_EQ(grid, toolbox.ActivePage());
    // Three cells and a bit wide: three columns, three rows.
    grid->SetWindowPos(nullptr, 0, 0, 3 * 28 + 10, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int nColumns = 3;
    const int nRows = (7 + nColumns - 1) / nColumns;
    EXPECT_EQ(28 * nRows + 8, grid->RequiredHeight());
    for (int i = 0; i < 7; i++)
    {
        const int x = (i % nColumns) * 28;
        const int y = (i / nColumns) * 28 + 4;
        EXPECT_EQ(CRect(x, y, x + 28, y + 28), grid->ItemAt(i)->rect) << "item " << i;
    }
    EXPECT_EQ(grid->ItemAt(3), grid->FindItemById(103));
    EXPECT_EQ(nullptr, grid->FindItemById(99));

    toolbox.ScrollActivePage(TRUE);
    EXPECT_EQ(1, grid->FirstRow());
    for (int i = 0; i < nColumns; i++)
        EXPECT_TRUE(grid->ItemAt(i)->rect.IsRectEmpty()) << "item " << i << " is scrolled out";
    EXPECT_EQ(CRect(0, 4, 28, 32), grid->ItemAt(nColumns)->rect);
    toolbox.ScrollActivePage(FALSE);
    EXPECT_EQ(0, grid->FirstRow());
    EXPECT_EQ(CRect(0, 4, 28, 32), grid->ItemAt(0)->rect);
    toolbox.ScrollActivePage(FALSE);
    EXPECT_EQ(0, grid->FirstRow()) << "no row above the first";
    grid->RedrawItem(7);
    grid->RedrawItem(-1);
    EXPECT_TRUE(SaveWindowPicture(frame.GetSafeHwnd(), "toolbox_grid"));
}

// A page taller than its room shows the page window's scroll buttons on
// the page buttons around it; their clicks scroll it a row at a time, and
// each is enabled only while there is a row to scroll to.
TEST_F(ToolBoxTest, TheScrollButtonsScrollAnOverflowingPageByRows)
{
    for (int i = 0; i < 120; i++)
        grid->AddItem(new CVrxPToolBoxItem("More", 200 + i, i % 4));
    toolbox.RecalcBarLayout();
    CVrxPOutlookWnd& pages = *toolbox.Bar().PageWindow();
    ASSERT_EQ(grid, toolbox.ActivePage());
    ASSERT_GT(grid->RowsBelow(), 0);
    ASSERT_TRUE(pages.ScrollButtonsShown());
    CVrxPPageScrollButton& upper = pages.UpperScrollButton();
    CVrxPPageScrollButton& lower = pages.LowerScrollButton();
    EXPECT_TRUE(upper.IsWindowVisible());
    EXPECT_FALSE(upper.IsWindowEnabled());
    EXPECT_TRUE(lower.IsWindowEnabled());
    const int H = pages.TabAreaHeight();
    const auto placed = [&pages](CWnd& window) {
        CRect rect;
        window.GetWindowRect(&rect);
        pages.ScreenToClient(&rect);
        return rect;
    };
    // The active page's button and the next one give up a square each.
    EXPECT_EQ(CRect(pages.TabAt(0)->rect.right, pages.TabAt(0)->rect.top, pages.TabAt(0)->rect.right + H,
                    pages.TabAt(0)->rect.bottom),
              placed(upper));
    EXPECT_EQ(CRect(pages.TabAt(1)->rect.right, pages.TabAt(1)->rect.top, pages.TabAt(1)->rect.right + H,
                    pages.TabAt(1)->rect.bottom),
              placed(lower));

    const int nRowsBelow = grid->RowsBelow();
    CRect rectLower;
    lower.GetWindowRect(&rectLower);
    const CPoint down = rectLower.CenterPoint();
    PlayInput({MoveTo(down), PressAt(down), ReleaseAt(down)});
    EXPECT_EQ(1, grid->FirstRow());
    EXPECT_EQ(nRowsBelow - 1, grid->RowsBelow());
    EXPECT_TRUE(upper.IsWindowEnabled());

    CRect rectUpper;
    upper.GetWindowRect(&rectUpper);
    const CPoint up = rectUpper.CenterPoint();
    PlayInput({MoveTo(up), PressAt(up), ReleaseAt(up)});
    EXPECT_EQ(0, grid->FirstRow());
    EXPECT_FALSE(upper.IsWindowEnabled()) << "no row above the first";
    EXPECT_TRUE(SaveWindowPicture(frame.GetSafeHwnd(), "toolbox_scroll_buttons"));

    // The list page fits: both buttons stay, disabled.
    CRect button = pages.TabAt(1)->rect;
    pages.ClientToScreen(&button);
    const CPoint second(button.left + 20, button.CenterPoint().y);
    toolbox.updated.clear();
    PlayInput({MoveTo(second), PressAt(second), ReleaseAt(second)});
    ASSERT_EQ(list, toolbox.ActivePage());
    EXPECT_NE(toolbox.updated.end(), std::find(toolbox.updated.begin(), toolbox.updated.end(), 1))
        << "the toolbox's own update ran for the page shown";
    EXPECT_TRUE(pages.ScrollButtonsShown());
    EXPECT_FALSE(upper.IsWindowEnabled());
    EXPECT_FALSE(lower.IsWindowEnabled());
}

// A grid item's label is its tip: each item is a tool over its cell, none
// while scrolled out, and the pointer resting on it shows the tip.
TEST_F(ToolBoxTest, AGridItemsLabelIsItsTip)
{
    CToolTipCtrl* pTip = grid->ToolTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_EQ(grid->GetCount(), pTip->GetToolCount());
    const auto toolRect = [&](int nIndex) {
        TOOLINFO info = {};
        EXPECT_TRUE(pTip->GetToolInfo(info, grid, static_cast<UINT_PTR>(grid->ItemAt(nIndex)->toolId)));
        return CRect(info.rect);
    };
    for (int i = 0; i < grid->GetCount(); i++)
        EXPECT_EQ(grid->ItemAt(i)->rect, toolRect(i)) << "item " << i;

    const auto askText = [&](CVrxPToolBoxPage& page, int nToolId) {
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = page.ToolTip()->GetSafeHwnd();
        info.hdr.idFrom = static_cast<UINT_PTR>(nToolId);
        info.hdr.code = TTN_NEEDTEXTA;
        page.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        return CString(info.lpszText != nullptr ? info.lpszText : "");
    };
    EXPECT_EQ(CString("Check box"), askText(*grid, 102));
    EXPECT_EQ(CString(""), askText(*list, 102)) << "a list shows its labels already";

    // Narrow enough for one column: the later rows leave the page.
    grid->SetWindowPos(nullptr, 0, 0, 40, 3 * 28 + 8, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(grid->ItemAt(6)->rect.IsRectEmpty());
    EXPECT_TRUE(toolRect(6).IsRectEmpty());
    EXPECT_EQ(grid->ItemAt(0)->rect, toolRect(0));

    CPoint first = grid->ItemAt(0)->rect.CenterPoint();
    grid->ClientToScreen(&first);
    PlayInput({MoveTo(first), MoveTo(first + CSize(1, 0))});
    EXPECT_TRUE(windriver::pump_until([pTip] { return pTip->IsWindowVisible() != FALSE; }))
        << "the tip shows over the item";
}

// A page whose window cannot be made frees itself once, and the toolbox
// goes on without it.
TEST_F(ToolBoxTest, APageThatCannotBeMadeIsLeftOut)
{
    {
        RefusedCreation refused;
        ASSERT_TRUE(refused.Installed());
        EXPECT_EQ(nullptr, toolbox.AddToolsPage("Refused", CVrxPToolBoxPage::modeGrid, CSize(16, 16)));
    }
    ASSERT_EQ(2, toolbox.Bar().PageWindow()->CountTabs());
    CVrxPToolBoxPage* pLater = toolbox.AddToolsPage("Later", CVrxPToolBoxPage::modeList, CSize(16, 16));
    ASSERT_NE(nullptr, pLater);
    EXPECT_EQ(2, toolbox.PageIndexOf(pLater));
}

TEST_F(ToolBoxTest, TheListGivesEachItemAFullWidthRow)
{
    toolbox.Bar().PageWindow()->ActivateTab(1);
    ASSERT_EQ(list, toolbox.ActivePage());
    windriver::pump_until_painted(*list);
    CRect client;
    list->GetClientRect(&client);
    const int nRow = std::max(16, VrxPGlobals().textHeight) + 4;
    EXPECT_EQ(7 * nRow + 8, list->RequiredHeight());
    for (int i = 0; i < 7; i++)
    {
        const int y = i * nRow + 4;
        const CRect cell(0, y, client.Width(), y + nRow);
        EXPECT_EQ(cell.bottom <= client.bottom ? cell : CRect(), list->ItemAt(i)->rect) << "item " << i;
    }
    EXPECT_TRUE(SaveWindowPicture(frame.GetSafeHwnd(), "toolbox_list"));
}

TEST_F(ToolBoxTest, RequiredHeightsOfEmptyAndNarrowPages)
{
    CVrxPToolBoxPage* empty = toolbox.AddToolsPage("Empty", CVrxPToolBoxPage::modeGrid, CSize(16, 16));
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(8, empty->RequiredHeight());
    empty->mode = CVrxPToolBoxPage::modeList;
    EXPECT_EQ(8, empty->RequiredHeight());
    grid->SetWindowPos(nullptr, 0, 0, 20, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(16 + 20, grid->RequiredHeight()) << "narrower than a cell: one row";
}

TEST_F(ToolBoxTest, AClickSelectsAToolAndTellsTheOwner)
{
    const CPoint third = OnScreen(*grid, grid->ItemAt(2)->rect.CenterPoint());
    PlayInput({MoveTo(third)});
    ASSERT_TRUE(windriver::pump_until([&] { return grid->HotItem() == 2; }));
    EXPECT_TRUE(grid->ItemAt(2)->highlighted);
    PlayInput({PressAt(third), ReleaseAt(third)});
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }));
    EXPECT_EQ(2, grid->SelectedItem());
    EXPECT_TRUE(grid->ItemAt(2)->checked);
    EXPECT_EQ(300u, frame.commands[0].first);
    EXPECT_EQ(toolbox.GetSafeHwnd(), frame.commands[0].second);

    // A click where no tool is keeps the selection and sends nothing.
    CRect client;
    grid->GetClientRect(&client);
    const CPoint empty = OnScreen(*grid, CPoint(client.right - 3, client.bottom - 3));
    PlayInput({MoveTo(empty)});
    EXPECT_TRUE(windriver::pump_until([&] { return grid->HotItem() == -1; }));
    EXPECT_FALSE(grid->ItemAt(2)->highlighted);
    PlayInput({PressAt(empty), ReleaseAt(empty)});
    windriver::pump_for(200);
    EXPECT_EQ(2, grid->SelectedItem());
    EXPECT_EQ(1u, frame.commands.size());

    // A right click selects the tool under it, and clears the selection
    // where there is none; no command either way.
    const CPoint fifth = OnScreen(*grid, grid->ItemAt(4)->rect.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, fifth);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, fifth);
    ASSERT_TRUE(windriver::pump_until([&] { return grid->SelectedItem() == 4; }));
    EXPECT_FALSE(grid->ItemAt(2)->checked);
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, empty);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, empty);
    ASSERT_TRUE(windriver::pump_until([&] { return grid->SelectedItem() == -1; }));
    EXPECT_FALSE(grid->ItemAt(4)->checked);
    EXPECT_EQ(1u, frame.commands.size());
}
// The owner is asked first; only when it shows no menu of its own does the
// frame get the chance to show the bars' menu.
TEST_F(ToolBoxTest, ARightClickAsksTheOwnerAndElseTheBarsMenu)
{
    const CPoint second = OnScreen(*grid, grid->ItemAt(1)->rect.CenterPoint());
    for (const BOOL bOwnerMenu : {TRUE, FALSE})
    {
        SCOPED_TRACE(bOwnerMenu ? "the owner's menu" : "no menu of the owner's");
        toolbox.showsMenu = bOwnerMenu;
        toolbox.asked.clear();
        frame.barMenus.clear();
        windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, second);
        windriver::send_mouse(MOUSEEVENTF_RIGHTUP, second);
        ASSERT_TRUE(windriver::pump_until([&] { return !toolbox.asked.empty(); }));
        // With the owner's menu no bar menu may come: the time one would take.
        windriver::pump_until([&] { return !frame.barMenus.empty(); },
                              bOwnerMenu ? windriver::kInputArrival : windriver::kWaitLimit);
        EXPECT_EQ((std::vector<std::pair<CVrxPToolBoxPage*, int>>{{grid, 1}}), toolbox.asked);
        EXPECT_EQ(1, grid->SelectedItem());
        EXPECT_EQ(bOwnerMenu ? std::vector<HWND>{} : std::vector<HWND>{grid->GetSafeHwnd()}, frame.barMenus);
    }
}

// A right click on a page button reaches the bar: the owner is asked with no
// page and no item; a menu key press (no point) goes to the bar's own menu.
TEST_F(ToolBoxTest, ARightClickOnThePageButtonsAsksTheOwnerWithNoPage)
{
    CVrxPOutlookWnd* pPages = toolbox.Bar().PageWindow();
    ASSERT_NE(nullptr, pPages);
    const CPoint button = OnScreen(*pPages, pPages->TabAt(1)->rect.CenterPoint());
    toolbox.showsMenu = TRUE;
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, button);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, button);
    ASSERT_TRUE(windriver::pump_until([&] { return !toolbox.asked.empty(); }));
    windriver::pump_for(100);
    EXPECT_EQ((std::vector<std::pair<CVrxPToolBoxPage*, int>>{{nullptr, -1}}), toolbox.asked);
    EXPECT_TRUE(frame.barMenus.empty());

    toolbox.asked.clear();
    toolbox.Bar().SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(toolbox.Bar().GetSafeHwnd()),
                              MAKELPARAM(-1, -1));
    EXPECT_TRUE(toolbox.asked.empty());
    EXPECT_EQ(std::vector<HWND>{toolbox.Bar().GetSafeHwnd()}, frame.barMenus);
}
} // namespace

namespace
{
// The toolbox's caption is the only one: its outlook bar has none of its
// own, so the first page button starts right under the toolbox's caption.
TEST_F(ToolBoxTest, ThePagesStartRightUnderTheToolboxsCaption)
{
    CRect client;
    toolbox.GetClientRect(&client);
    toolbox.ClientToScreen(&client);
    CRect barWindow;
    CRect barClient;
    toolbox.Bar().GetWindowRect(&barWindow);
    toolbox.Bar().GetClientRect(&barClient);
    toolbox.Bar().ClientToScreen(&barClient);
    EXPECT_EQ(client, barWindow) << "the bar fills the toolbox";
    EXPECT_EQ(barWindow, barClient) << "no strip of the bar's own above its pages";
    CRect pages;
    toolbox.Bar().PageWindow()->GetWindowRect(&pages);
    EXPECT_EQ(client.top, pages.top);
    CRect firstButton = toolbox.Bar().PageWindow()->TabAt(0)->rect;
    toolbox.Bar().PageWindow()->ClientToScreen(&firstButton);
    EXPECT_LE(firstButton.top - client.top, 2) << "only the page window's border above the first button";
}
} // namespace
