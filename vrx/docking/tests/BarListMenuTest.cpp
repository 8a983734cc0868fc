#include "docking/CVrxPFrameBarManager.h"

#include "app/CCmdUI.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPReBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolBar.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const UINT toolbarId = 0xE800;
const UINT paneId = 32804;
const UINT customizeId = 32770;

class OwnedFrame : public CVrxPMDIFrameWnd
{
public:
    BOOL OnPopupMenuShown(CVrxPPopupMenu* pPopup) override
    {
        return !refusePopups && CVrxPMDIFrameWnd::OnPopupMenuShown(pPopup);
    }
    BOOL refusePopups = FALSE;

protected:
    void PostNcDestroy() override {}
};

std::vector<std::string> ItemTexts(HMENU hMenu)
{
    std::vector<std::string> texts;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
    {
        char text[64] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        texts.push_back(::GetMenuItemID(hMenu, i) == 0 ? "-" : text);
    }
    return texts;
}

// A tab group that only keeps the list of its tabs' windows.
class ListTabbedBar : public CVrxPBaseTabbedBar
{
public:
    void Hold(CWnd* pWnd) { InsertTab(pWnd, "", TRUE, FALSE, TRUE); }
    int GetTabCount() const override { return int(tabs.size()); }
    CWnd* GetTabBar(int nIndex) const override
    {
        return nIndex >= 0 && nIndex < GetTabCount() ? tabs[size_t(nIndex)] : nullptr;
    }
    BOOL IsTabVisible(int nIndex) const override { return GetTabBar(nIndex) != nullptr; }
    CWnd* GetTabWindow() const override { return nullptr; }
    CVrxPDockingControlBar* TabBarAtPoint(CPoint) const override { return nullptr; }

protected:
    BOOL InsertTab(CWnd* pWnd, LPCTSTR, BOOL, BOOL, BOOL) override
    {
        tabs.push_back(pWnd);
        return TRUE;
    }
    BOOL RemoveTab(CWnd* pWnd) override
    {
        const auto it = std::find(tabs.begin(), tabs.end(), pWnd);
        if (it == tabs.end())
            return FALSE;
        tabs.erase(it);
        return TRUE;
    }

private:
    std::vector<CWnd*> tabs;
};

// A frame with the menu bar, one toolbar and the Output pane, and the bars'
// list switched on with a customise item.
class BarListMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 530)));
        HMENU hMenu = ::CreateMenu();
        ::AppendMenu(hMenu, MF_STRING, 100, "&Go");
        ::SetMenu(frame.GetSafeHwnd(), hMenu);
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        menuBar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&menuBar);
        ASSERT_NE(nullptr, menuBar.GetDockSite());
        ASSERT_TRUE(toolBar.CreateWithDefaultStyle(&frame, 0x50402808, toolbarId));
        toolBar.SetWindowText("Standard");
        toolBar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&toolBar);
        ASSERT_NE(nullptr, toolBar.GetDockSite());
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(120, 120), TRUE, paneId,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        frame.EnableBarListMenu(TRUE, customizeId, "Customize...", 32771);
        m_hMenu = hMenu;
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        ::DestroyMenu(m_hMenu);
    }

    OwnedFrame frame;
    CVrxPMenuBar menuBar;
    CVrxPToolBar toolBar;
    CVrxPDockingControlBar pane;
    HMENU m_hMenu = NULL;
};

TEST_F(BarListMenuTest, ListsToolbarsThenPanesThenCustomise)
{
    HMENU hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "Output", "-", "Customize..."}), ItemTexts(hMenu))
        << "the menu bar cannot be hidden, so it is not listed";
    EXPECT_EQ(toolbarId, ::GetMenuItemID(hMenu, 0));
    EXPECT_EQ(paneId, ::GetMenuItemID(hMenu, 2));
    EXPECT_EQ(customizeId, ::GetMenuItemID(hMenu, 4));
    ::DestroyMenu(hMenu);

    hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, TRUE);
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "Customize..."}), ItemTexts(hMenu));
    ::DestroyMenu(hMenu);
}

// Without a customise command the menu ends with its last bar; the label
// comes back as stored, a missing one empty.
TEST_F(BarListMenuTest, WithoutACustomiseCommandTheMenuEndsWithTheBars)
{
    EXPECT_EQ(CString(""), frame.GetBarManager().SetBarContextMenu(TRUE, 0, nullptr, FALSE));
    HMENU hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "Output"}), ItemTexts(hMenu));
    ::DestroyMenu(hMenu);
    EXPECT_EQ(CString("Bars..."), frame.GetBarManager().SetBarContextMenu(TRUE, customizeId, "Bars...", FALSE));
}

// A bar that answers its own label and whether it wants to be listed.
class LabelledBar : public CVrxPControlBar
{
public:
    BOOL IsListedInBarMenu() const override { return listed; }
    void GetBarCaption(CString& text) const override { text = label; }

    BOOL listed = TRUE;
    CString label;
};

// Any bar the user may close is offered under the label it gives; one that
// cannot close, or does not want to be listed, is not.
TEST_F(BarListMenuTest, ClosableBarsAreListedUnderTheirOwnLabels)
{
    const struct
    {
        const char* label;
        DWORD flags;
        BOOL listed;
        UINT id;
    } bars[] = {{"Ruler", CVrxPBaseControlBar::flagClose, TRUE, 501},
                {"Fixed", 0, TRUE, 502},
                {"Unlisted", CVrxPBaseControlBar::flagClose, FALSE, 503}};
    LabelledBar made[3];
    for (size_t i = 0; i < 3; i++)
    {
        made[i].label = bars[i].label;
        made[i].listed = bars[i].listed;
        ASSERT_TRUE(made[i].Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 100, 20), &frame,
                                   bars[i].id, bars[i].flags));
        made[i].SetWindowText("window text");
        ASSERT_TRUE(frame.GetBarManager().AddBar(&made[i]));
    }
    HMENU hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "Output", "Ruler", "-", "Customize..."}), ItemTexts(hMenu));
    ::DestroyMenu(hMenu);
    for (LabelledBar& bar : made)
        frame.GetBarManager().RemoveBarFromList(&bar);
}

// A tab group is listed as its panes, each once, and not as the group.
TEST_F(BarListMenuTest, ATabGroupIsListedAsItsPanes)
{
    ListTabbedBar group;
    ASSERT_TRUE(group.Create("Alpha", &frame, CSize(120, 120), TRUE, UINT(-1),
                             WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
    frame.PlaceBarDocked(&group);
    ASSERT_TRUE(group.IsDocked());
    CVrxPDockingControlBar alpha;
    CVrxPDockingControlBar beta;
    ASSERT_TRUE(alpha.Create("Alpha", &frame, CSize(80, 80), TRUE, 401, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
    ASSERT_TRUE(beta.Create("Beta", &frame, CSize(80, 80), TRUE, 402, WS_CHILD | CBRS_ALIGN_LEFT, 32, 15));
    group.Hold(&alpha);
    group.Hold(&beta);
    // The Output pane as a tab too: it is already listed by then.
    group.Hold(&pane);

    HMENU hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
    const std::vector<std::string> texts = ItemTexts(hMenu);
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "Alpha")) << "the group's own caption is not an item";
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "Beta"));
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "Output"));
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
        EXPECT_NE(UINT(-1), ::GetMenuItemID(hMenu, i));
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "Output", "Alpha", "Beta", "-", "Customize..."}), texts);
    ::DestroyMenu(hMenu);
    group.DestroyWindow();
}

// A rebar is listed as the bars its bands hold, in band order, even when a
// listed bar has the same id; its band windows that are no bars are not.
TEST_F(BarListMenuTest, ARebarIsListedAsItsBandsBars)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_COOL_CLASSES};
    ASSERT_TRUE(::InitCommonControlsEx(&controls));
    CVrxPReBar rebar;
    ASSERT_TRUE(rebar.CreateEx(0, REBARCLASSNAME, "", WS_CHILD | WS_VISIBLE | CCS_NODIVIDER, CRect(0, 0, 400, 30),
                               &frame, 0xE804));
    ToolbarLikeBar first;
    ToolbarLikeBar second;
    CWnd plain;
    ASSERT_TRUE(first.CreateIn(&rebar, 501));
    first.SetWindowText("Band one");
    ASSERT_TRUE(second.CreateIn(&rebar, paneId));
    second.SetWindowText("Band two");
    ASSERT_TRUE(plain.CreateEx(0, "STATIC", "plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &rebar, 503));
    for (CWnd* pBand : {static_cast<CWnd*>(&first), &plain, static_cast<CWnd*>(&second)})
    {
        REBARBANDINFO band = {};
        band.cbSize = sizeof(band);
        band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
        band.hwndChild = pBand->GetSafeHwnd();
        band.cxMinChild = 60;
        band.cyMinChild = 24;
        ASSERT_NE(0, ::SendMessage(rebar.GetSafeHwnd(), RB_INSERTBAND, WPARAM(-1), reinterpret_cast<LPARAM>(&band)));
    }
    ASSERT_EQ(3u, rebar.GetBandWindows().size());
    ASSERT_TRUE(frame.GetBarManager().AddBar(&rebar));

    HMENU hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "Output", "Band one", "Band two", "-", "Customize..."}),
              ItemTexts(hMenu));
    EXPECT_EQ(501u, ::GetMenuItemID(hMenu, 3));
    ::DestroyMenu(hMenu);
    ASSERT_TRUE(frame.OnCmdMsg(501, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(first.IsWindowVisible()) << "a band's item hides the band's bar";

    hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, TRUE);
    EXPECT_EQ((std::vector<std::string>{"Standard", "-", "Customize..."}), ItemTexts(hMenu));
    ::DestroyMenu(hMenu);
    frame.GetBarManager().RemoveBarFromList(&rebar);
}

TEST_F(BarListMenuTest, ABarItemShowsAndHidesItsBar)
{
    HMENU hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
    ::DestroyMenu(hMenu);
    CCmdUI state;
    state.m_nID = paneId;
    EXPECT_FALSE(frame.OnCmdMsg(paneId, CN_UPDATE_COMMAND_UI, &state, nullptr))
        << "no answer while the menu is not shown";
    ASSERT_TRUE(frame.OnCmdMsg(paneId, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(pane.IsWindowVisible());
    CRect rectClient, rectMdi;
    frame.GetClientRect(&rectClient);
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    frame.ScreenToClient(&rectMdi);
    EXPECT_EQ(rectClient.bottom, rectMdi.bottom) << "the hidden pane leaves its room to the MDI area";
    EXPECT_FALSE(frame.OnCmdMsg(paneId, CN_COMMAND, nullptr, nullptr)) << "the items end with the command";
}

// A floating toolbar is its frame to the user: closed with the frame's
// close button its item brings it back, and hiding it from the menu takes
// the frame away too.
TEST_F(BarListMenuTest, AFloatingToolbarsItemShowsAndHidesItsFrame)
{
    toolBar.AllowDocking(CBRS_ALIGN_ANY);
    CRect rectFloat(CPoint(200, 200), CSize(120, 40));
    frame.ClientToScreen(&rectFloat);
    ASSERT_TRUE(toolBar.FloatBar(rectFloat, CVrxPControlBar::dockByWindowMenu, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = toolBar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    struct Case
    {
        const char* name;
        BOOL closeFrameFirst;
        BOOL shownAfter;
    };
    for (const Case& c : {Case{"closed by its frame", TRUE, TRUE}, Case{"shown", FALSE, FALSE}})
    {
        SCOPED_TRACE(c.name);
        toolBar.SetBarShown(TRUE, FALSE, FALSE);
        ASSERT_TRUE(pMiniFrame->IsWindowVisible());
        if (c.closeFrameFirst)
            pMiniFrame->SendMessage(WM_CLOSE);
        HMENU hMenu = ::CreatePopupMenu();
        frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
        ::DestroyMenu(hMenu);
        ASSERT_TRUE(frame.OnCmdMsg(toolbarId, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(c.shownAfter, pMiniFrame->IsWindowVisible());
        EXPECT_EQ(c.shownAfter, toolBar.IsWindowVisible());
    }
}

// Chooses the Output pane's item from the open popup menu: each tick moves
// the highlight down until the pane's item is highlighted, then presses
// Enter. Watching the highlight, rather than counting keys, is what keeps a
// key the menu drops from choosing another bar.
UINT s_nEntered = 0;
int s_nTicks = 0;
// Several times round the menu: a menu that never shows the pane is closed.
const int maxTicks = 60;

void CALLBACK ChooseOutputPane(HWND, UINT, UINT_PTR, DWORD)
{
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    if (pPopup == nullptr || !pPopup->IsWindowVisible())
        return;
    const CVrxPToolbarButton* pHot = pPopup->MenuBar()->ButtonAt(pPopup->MenuBar()->GetHotIndex());
    WPARAM key = VK_DOWN;
    if (++s_nTicks > maxTicks)
        key = VK_ESCAPE;
    else if (pHot != nullptr && pHot->commandId == paneId)
    {
        key = VK_RETURN;
        s_nEntered = pHot->commandId;
    }
    pPopup->PostMessage(WM_KEYDOWN, key, 0);
}

// The menu a right click at point on pWnd opens, Output chosen from it;
// the command entered (0: no menu opened).
UINT ChooseOutputAfterRightClick(CWnd& frame, CWnd& wnd, CPoint point)
{
    ::SetForegroundWindow(frame.GetSafeHwnd());
    s_nTicks = 0;
    s_nEntered = 0;
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, ChooseOutputPane);
    wnd.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd.GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    MSG msg;
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < 10000;)
    {
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        if (CVrxPPopupMenu::ActivePopup() == nullptr)
            break;
        ::Sleep(10);
    }
    ::KillTimer(NULL, nTimer);
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    return s_nEntered;
}

TEST_F(BarListMenuTest, ARightClickOnTheToolbarOffersTheBars)
{
    CRect rect;
    toolBar.GetWindowRect(&rect);
    EXPECT_EQ(paneId, ChooseOutputAfterRightClick(frame, toolBar, rect.TopLeft() + CPoint(5, 5)))
        << "the menu offered the Output pane";
    EXPECT_FALSE(pane.IsWindowVisible()) << "Output was chosen";
    EXPECT_TRUE(toolBar.IsWindowVisible());
}

// The dock site's bare part right of the toolbar offers the same list.
TEST_F(BarListMenuTest, ARightClickOnABarePartOfTheDockSiteOffersTheBars)
{
    CVrxPDockBar* dockBar = dynamic_cast<CVrxPDockBar*>(toolBar.GetParent());
    ASSERT_NE(nullptr, dockBar);
    CRect rectSite;
    dockBar->GetWindowRect(&rectSite);
    CRect rectBar;
    toolBar.GetWindowRect(&rectBar);
    ASSERT_GT(rectSite.right - rectBar.right, 20) << "the site has a bare part";
    const CPoint bare(rectSite.right - 10, rectBar.CenterPoint().y);
    ASSERT_EQ(dockBar->GetSafeHwnd(), ::WindowFromPoint(bare));
    EXPECT_EQ(paneId, ChooseOutputAfterRightClick(frame, *dockBar, bare)) << "the menu offered the Output pane";
    EXPECT_FALSE(pane.IsWindowVisible()) << "Output was chosen";
}

TEST_F(BarListMenuTest, NoListOpensOnTheDockSiteWhileToolbarsAreCustomised)
{
    CVrxPDockBar* dockBar = dynamic_cast<CVrxPDockBar*>(toolBar.GetParent());
    ASSERT_NE(nullptr, dockBar);
    CRect rectSite;
    dockBar->GetWindowRect(&rectSite);
    CVrxPToolBar::customizeMode = TRUE;
    const CPoint bare(rectSite.right - 10, rectSite.top + 5);
    const UINT nEntered = ChooseOutputAfterRightClick(frame, *dockBar, bare);
    CVrxPToolBar::customizeMode = FALSE;
    EXPECT_EQ(0u, nEntered);
    EXPECT_TRUE(pane.IsWindowVisible());
}
// The caption of a floating pane's frame offers the list of bars, also
// where the frame holds several panes and shows none's title.
TEST_F(BarListMenuTest, ARightClickOnAFloatingFramesCaptionOffersTheBars)
{
    CVrxPDockingControlBar other;
    for (const BOOL bSeveral : {FALSE, TRUE})
    {
        CRect rectFloat(CPoint(200, 200), CSize(220, 160));
        frame.ClientToScreen(&rectFloat);
        if (bSeveral)
        {
            ASSERT_TRUE(other.Create("Other", &frame, CSize(120, 120), TRUE, paneId + 1,
                                     WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
            frame.PlaceBarDocked(&other);
            CVrxPMultiMiniFrameWnd* pMulti = new CVrxPMultiMiniFrameWnd;
            ASSERT_TRUE(pMulti->CreateWithPane(&pane, &frame, rectFloat));
            ASSERT_TRUE(pMulti->DockPaneBeside(&other, &pane, CBRS_ALIGN_RIGHT));
            ASSERT_EQ(2, pMulti->GetVisibleBarCount());
        }
        else
            ASSERT_TRUE(pane.FloatPane(rectFloat));
        CVrxPMiniFrameWnd* miniFrame = pane.GetMiniFrame();
        ASSERT_NE(nullptr, miniFrame);
        EXPECT_EQ(paneId, ChooseOutputAfterRightClick(frame, *miniFrame, OnFrameCaption(*miniFrame)))
            << "the menu offered the Output pane, several panes: " << bSeveral;
        EXPECT_FALSE(pane.IsWindowVisible()) << "Output was chosen, several panes: " << bSeveral;
        pane.ShowPane(TRUE);
        pane.DockPane();
        if (bSeveral)
            other.DockPane();
    }
}
} // namespace

namespace
{
// Records the check an update handler gives.
class CheckRecorder : public CCmdUI
{
public:
    void SetCheck(int nCheck) override { check = nCheck; }
    int check = -1;
};

// The popup does not wait for a choice: while it is open the frame's idle
// updates are answered, and they stop once it has closed.
TEST_F(BarListMenuTest, ItemsAreCheckedWhileThePopupIsOpen)
{
    ::SetForegroundWindow(frame.GetSafeHwnd());
    ASSERT_TRUE(frame.GetBarManager().ShowBarListMenu(100, 100));
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup) << "the popup is still open when ShowBarListMenu returns";
    CheckRecorder state;
    state.m_nID = paneId;
    EXPECT_TRUE(frame.OnCmdMsg(paneId, CN_UPDATE_COMMAND_UI, &state, nullptr));
    EXPECT_EQ(1, state.check) << "the visible Output pane is checked";
    pane.ShowWindow(SW_HIDE);
    state.check = -1;
    EXPECT_TRUE(frame.OnCmdMsg(paneId, CN_UPDATE_COMMAND_UI, &state, nullptr));
    EXPECT_EQ(0, state.check);

    pPopup->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    MSG msg;
    for (DWORD dwStart = ::GetTickCount(); CVrxPPopupMenu::ActivePopup() != nullptr &&
                                           ::GetTickCount() - dwStart < 5000;)
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    ASSERT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    state.check = -1;
    EXPECT_FALSE(frame.OnCmdMsg(paneId, CN_UPDATE_COMMAND_UI, &state, nullptr)) << "closed: no more answers";
    EXPECT_EQ(-1, state.check);
}

// A popup the frame refuses never opens: the items are not answered as if
// it were open.
TEST_F(BarListMenuTest, ARefusedPopupLeavesTheItemsUnanswered)
{
    frame.refusePopups = TRUE;
    frame.GetBarManager().ShowBarListMenu(100, 100);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    CheckRecorder state;
    state.m_nID = paneId;
    EXPECT_FALSE(frame.OnCmdMsg(paneId, CN_UPDATE_COMMAND_UI, &state, nullptr));
    EXPECT_EQ(-1, state.check);
}
} // namespace
