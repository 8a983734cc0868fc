/*
 * Opens real property sheets in each navigation look, turns their pages with played mouse and
 * keyboard input, and checks that the active index, the visible page and the navigation entry
 * agree. TestSheet gives the tests the same four pages, the last of which refuses to become
 * active, so both a turn and a refusal can be provoked. Played input and posted messages need the
 * message loop, so the tests wait with pump_until before they check. Further tests cover the page
 * header, pages added late, and the guard that watches a popup opened from a page.
 */
#include "SheetsTestResources.h"

#include "app/CWinApp.h"
#include "colours/tests/WindowPicture.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPLibrary.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "panes/sheets/CVrxPPropertySheet.h"
#include "panes/CVrxPDialogHelper.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Counts its refusals so that a test can tell a click that was turned down from one that has not
// been handled yet.
class TestPage : public CVrxPPropertyPage
{
public:
    TestPage(UINT nIDTemplate, UINT nIDCaption = 0) : CVrxPPropertyPage(nIDTemplate, nIDCaption) {}
    BOOL OnSetActive() override
    {
        if (refuses)
        {
            refusals++;
            return FALSE;
        }
        return CVrxPPropertyPage::OnSetActive();
    }
    BOOL refuses = FALSE;
    int refusals = 0;
};

// Pages 0 to 3 use images 0 to 3 as their own, and all share image 4, the fifth icon, as the
// selected one. Page 3 refuses activation. A test that wants other settings, such as a header
// height or no images, changes them between construction and Open.
class TestSheet : public CVrxPPropertySheet
{
public:
    explicit TestSheet(int nLook) : CVrxPPropertySheet("Options")
    {
        navigationLook = nLook;
        images.Create(32, 32, ILC_COLOR32 | ILC_MASK, 4, 0);
        for (LPCTSTR icon : {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION, IDI_ERROR})
            images.Add(::LoadIcon(NULL, icon));
        pages.push_back(std::make_unique<TestPage>(IDD_SHEET_PAGE_GENERAL));
        pages.push_back(std::make_unique<TestPage>(IDD_SHEET_PAGE_VIEW));
        pages.push_back(std::make_unique<TestPage>(IDD_SHEET_PAGE_FILES, IDS_SHEET_PAGE_FILES));
        pages.push_back(std::make_unique<TestPage>(IDD_SHEET_PAGE_LOCKED));
        pages.back()->refuses = TRUE;
        for (size_t i = 0; i < pages.size(); i++)
        {
            pages[i]->image = static_cast<int>(i);
            pages[i]->selectedImage = 4;
            AppendPage(pages[i].get());
        }
    }
    // Records the call instead of painting, so a test can check which page was asked for and which
    // rectangle it got.
    void PaintPageHeader(CDC*, int nPage, CRect rect) override { headers.push_back({nPage, rect}); }
    // The sheet is created modeless, so the test keeps control. It is then put at a fixed place
    // and waited for until it is in front, because played input goes to whatever window is there
    // on the screen.
    BOOL Open()
    {
        if (!Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE))
            return FALSE;
        SetWindowPos(nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetForegroundWindow();
        windriver::pump_until_in_front(GetSafeHwnd());
        return TRUE;
    }
    CPoint ScreenPoint(CWnd& window, CPoint point)
    {
        window.ClientToScreen(&point);
        return point;
    }

    // Owns the pages, while the sheet is handed raw pointers to them. The pages therefore have to
    // outlive the sheet's window, which the tests destroy before the sheet object goes.
    std::vector<std::unique_ptr<TestPage>> pages;
    struct Header
    {
        int page;
        CRect rect;
    };
    std::vector<Header> headers;
};

HTREEITEM TreeSelection(TestSheet& sheet)
{
    return TreeView_GetSelection(sheet.NavigationTree().GetSafeHwnd());
}

// Plays the whole click at one screen point. Callers wait for its effect with pump_until rather
// than checking straight away.
void Click(CPoint screen)
{
    PlayInput({MoveTo(screen), PressAt(screen), ReleaseAt(screen)});
}

class PropertySheetTest : public ::testing::Test
{
protected:
    void SetUp() override { VrxPStartLibrary(); }
};

TEST_F(PropertySheetTest, TheStandardLookMakesNoNavigationAndTurnsPagesByItsTabs)
{
    TestSheet sheet(CVrxPPropertySheet::lookTabs);
    ASSERT_TRUE(sheet.Open());
    // The navigation objects can be asked for in any look; a null window handle shows that this
    // look did not create them.
    EXPECT_EQ(static_cast<HWND>(NULL), sheet.OutlookBar().GetSafeHwnd());
    EXPECT_EQ(static_cast<HWND>(NULL), sheet.NavigationTree().GetSafeHwnd());
    EXPECT_EQ(static_cast<HWND>(NULL), sheet.NavigationTabs().GetSafeHwnd());
    EXPECT_EQ(static_cast<HWND>(NULL), sheet.NavigationList().GetSafeHwnd());
    EXPECT_TRUE(::IsWindowVisible(sheet.GetTabControl()));
    CString caption;
    sheet.pages[2]->GetWindowText(caption);
    EXPECT_EQ(CString("Files"), caption) << "the caption string names the page";

    // The item rectangle is in the tab control's client coordinates, so its centre is converted to
    // screen coordinates before the click.
    CRect item;
    ::SendMessage(sheet.GetTabControl(), TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(static_cast<RECT*>(&item)));
    CPoint tab = item.CenterPoint();
    ::ClientToScreen(sheet.GetTabControl(), &tab);
    Click(tab);
    ASSERT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 2; }));
    EXPECT_TRUE(sheet.pages[2]->IsWindowVisible());
    EXPECT_FALSE(sheet.pages[0]->IsWindowVisible());
    EXPECT_TRUE(SaveWindowPicture(sheet.GetSafeHwnd(), "sheet_tabs"));
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, TheTreeLookFollowsThePagesAndSnapsBackFromARefusingPage)
{
    TestSheet sheet(CVrxPPropertySheet::lookTree);
    ASSERT_TRUE(sheet.Open());
    const HWND hTree = sheet.NavigationTree().GetSafeHwnd();
    ASSERT_NE(static_cast<HWND>(NULL), hTree);
    EXPECT_EQ(4, static_cast<int>(TreeView_GetCount(hTree)));
    // The standard tab control may stay visible or keep its tab stop, but not both; otherwise the
    // keyboard could reach a second row of tabs beside the tree.
    EXPECT_FALSE(::IsWindowVisible(sheet.GetTabControl()) && (::GetWindowLong(sheet.GetTabControl(), GWL_STYLE) &
                                                               WS_TABSTOP) != 0);
    for (size_t i = 0; i < sheet.pages.size(); i++)
        ASSERT_NE(nullptr, sheet.pages[i]->treeItem) << "page " << i;
    EXPECT_EQ(sheet.pages[0]->treeItem, TreeSelection(sheet));

    // The last argument TRUE asks for the rectangle of the item's text alone, so the click lands
    // on the label and not on the empty part of the line. A failed ASSERT here leaves only the
    // lambda.
    auto clickItem = [&](int nPage) {
        RECT rect;
        ASSERT_TRUE(TreeView_GetItemRect(hTree, sheet.pages[static_cast<size_t>(nPage)]->treeItem, &rect, TRUE));
        Click(sheet.ScreenPoint(sheet.NavigationTree(), CRect(rect).CenterPoint()));
    };
    clickItem(2);
    ASSERT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 2; }));
    EXPECT_TRUE(sheet.pages[2]->IsWindowVisible());
    EXPECT_FALSE(sheet.pages[0]->IsWindowVisible());
    EXPECT_EQ(sheet.pages[2]->treeItem, TreeSelection(sheet));

    // The active page shows its selected image, the others their own.
    struct Case
    {
        int page;
        int image;
    };
    // Page 2 is active at this point, so it must answer with the shared selected image 4, while
    // pages 1 and 0 answer with their own images 1 and 0.
    for (const Case& c : {Case{2, 4}, Case{1, 1}, Case{0, 0}})
    {
        // Sends the notification a tree sends when it needs an item's image. Both image fields are
        // requested and must agree, so the picture depends on the active page and not on the
        // tree's own idea of selection.
        NMTVDISPINFO info = {};
        info.hdr.hwndFrom = hTree;
        info.hdr.idFrom = CVrxPPropertySheet::treeId;
        info.hdr.code = TVN_GETDISPINFO;
        info.item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        // The cast to CPropertyPage comes first because the pointer travels as a plain number, and
        // it must be the address of that base class when it is turned back.
        info.item.lParam = reinterpret_cast<LPARAM>(static_cast<CPropertyPage*>(sheet.pages[static_cast<size_t>(c.page)].get()));
        sheet.SendMessage(WM_NOTIFY, CVrxPPropertySheet::treeId, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(c.image, info.item.iImage) << "page " << c.page;
        EXPECT_EQ(c.image, info.item.iSelectedImage) << "page " << c.page;
    }

    // Taken before the click, so that only a new refusal counts.
    const int nRefusals = sheet.pages[3]->refusals;
    clickItem(3);
    // Waiting for the selection alone would succeed at once, since page 2 is already selected
    // before the click is handled. The result is not tested here, because a timeout shows in the
    // checks that follow.
    windriver::pump_until([&] {
        return sheet.pages[3]->refusals > nRefusals && TreeSelection(sheet) == sheet.pages[2]->treeItem;
    });
    EXPECT_EQ(2, sheet.GetActiveIndex()) << "the locked page refuses";
    EXPECT_EQ(sheet.pages[2]->treeItem, TreeSelection(sheet)) << "the selection snaps back";

    // The sheet turned from elsewhere: the tree follows, and still follows
    // after the refusal.
    ASSERT_TRUE(sheet.SetActivePage(1));
    // Nothing is pumped after SetActivePage, so the tree has to follow within that call.
    EXPECT_EQ(sheet.pages[1]->treeItem, TreeSelection(sheet));
    // The sheet's own keys turn the page; the tree follows them too.
    sheet.NavigationTree().SetFocus();
    // Ctrl+Tab moves one page on, from page 1 to page 2, while the focus is in the tree.
    PlayInput({KeyDown(VK_CONTROL), KeyDown(VK_TAB), KeyUp(VK_TAB), KeyUp(VK_CONTROL)});
    ASSERT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 2; }));
    EXPECT_EQ(sheet.pages[2]->treeItem, TreeSelection(sheet));
    EXPECT_TRUE(SaveWindowPicture(sheet.GetSafeHwnd(), "sheet_tree"));

    EXPECT_TRUE(sheet.RemoveTreeEntry(sheet.pages[3].get()));
    EXPECT_EQ(3, static_cast<int>(TreeView_GetCount(hTree)));
    // The sheet was given pages 0 to 3, so index 4 names no page.
    EXPECT_THROW(sheet.AddNavigationEntry(4), CException*);
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, TheListLookWidensTheSheetAndKeepsItsLineOnTheActivePage)
{
    // A sheet in the standard look supplies the sizes the list look is measured against. Both hold
    // the same pages, so a difference comes from the look.
    TestSheet plain(CVrxPPropertySheet::lookTabs);
    ASSERT_TRUE(plain.Open());
    CRect before;
    plain.GetWindowRect(&before);
    CRect item;
    ::SendMessage(plain.GetTabControl(), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(static_cast<RECT*>(&item)));
    plain.DestroyWindow();

    TestSheet sheet(CVrxPPropertySheet::lookList);
    ASSERT_TRUE(sheet.Open());
    CRect after;
    sheet.GetWindowRect(&after);
    // The list takes a strip 100 pixels wide. The height gains 10 pixels and loses the tab row:
    // with a row of 20 pixels, the sheet ends up 10 pixels lower than the plain one.
    EXPECT_EQ(before.Width() + 100, after.Width());
    EXPECT_EQ(before.Height() + 10 - item.Height(), after.Height());

    CVrxPSheetNavList& list = sheet.NavigationList();
    ASSERT_EQ(4, list.GetCount());
    EXPECT_EQ(0, list.GetCurSel());
    CRect rectList;
    list.GetWindowRect(&rectList);
    sheet.ScreenToClient(&rectList);
    // The list fills the strip of 100 with a margin of one pixel on each side. Its bottom is
    // compared with itself, so only the other three edges are checked here.
    EXPECT_EQ(CRect(1, 1, 99, rectList.bottom), rectList);
    // The page lies right of the list, and no button runs under either.
    CRect rectPage;
    sheet.pages[0]->GetWindowRect(&rectPage);
    sheet.ScreenToClient(&rectPage);
    EXPECT_GE(rectPage.left, 100);
    for (UINT nID : {static_cast<UINT>(IDCANCEL), CPropertySheet::helpButtonId})
    {
        CRect rectButton;
        sheet.GetDlgItem(nID)->GetWindowRect(&rectButton);
        sheet.ScreenToClient(&rectButton);
        EXPECT_GE(rectButton.top, rectPage.bottom) << "button " << nID;
        EXPECT_GE(rectButton.top, rectList.bottom) << "button " << nID;
    }

    CRect line;
    list.GetItemRect(1, &line);
    const CPoint second = sheet.ScreenPoint(list, line.CenterPoint());
    // Hovering is tested apart from clicking: the line must turn hot from the mouse move alone,
    // before a button is pressed.
    PlayInput({MoveTo(second)});
    ASSERT_TRUE(windriver::pump_until([&] { return list.HotLine() == 1; }));
    Click(second);
    ASSERT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 1; }));
    EXPECT_TRUE(sheet.pages[1]->IsWindowVisible());
    EXPECT_TRUE(SaveWindowPicture(sheet.GetSafeHwnd(), "sheet_list"));
    list.GetItemRect(3, &line);
    const int nRefusals = sheet.pages[3]->refusals;
    Click(sheet.ScreenPoint(list, line.CenterPoint()));
    windriver::pump_until([&] { return sheet.pages[3]->refusals > nRefusals && list.GetCurSel() == 1; });
    EXPECT_EQ(1, sheet.GetActiveIndex());
    EXPECT_EQ(1, list.GetCurSel()) << "the refused line goes back to the active page";
    // Away from the list, no line stays hot.
    PlayInput({MoveTo(sheet.ScreenPoint(*sheet.pages[1], CPoint(20, 20)))});
    EXPECT_TRUE(windriver::pump_until([&] { return list.HotLine() == -1; }));

    ASSERT_TRUE(sheet.SetActivePage(2));
    // As with the tree, the list must follow within the call, without pumping.
    EXPECT_EQ(2, list.GetCurSel());
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, TheOutlookLookChecksThePageButtonOnceThePostedMessageArrives)
{
    TestSheet sheet(CVrxPPropertySheet::lookOutlook);
    ASSERT_TRUE(sheet.Open());
    CVrxPSheetNavPane& pane = sheet.NavigationPane();
    ASSERT_NE(static_cast<HWND>(NULL), pane.GetSafeHwnd());
    ASSERT_EQ(4, pane.ButtonCount());
    // Opening the sheet does not check the first button directly; the check arrives with a posted
    // message, so it has to be waited for.
    ASSERT_TRUE(windriver::pump_until([&] { return (pane.ButtonAt(0)->style & CVrxPToolbarButton::styleChecked) != 0; }));

    Click(sheet.ScreenPoint(pane, pane.ButtonAt(2)->rect.CenterPoint()));
    ASSERT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 2; }));
    ASSERT_TRUE(windriver::pump_until([&] { return (pane.ButtonAt(2)->style & CVrxPToolbarButton::styleChecked) != 0; }));
    // The checked button is the only one: the button of the page just left must be released as
    // well.
    for (int i : {0, 1, 3})
        EXPECT_EQ(0u, pane.ButtonAt(i)->style & CVrxPToolbarButton::styleChecked) << "button " << i;
    EXPECT_TRUE(sheet.pages[2]->IsWindowVisible());
    EXPECT_TRUE(SaveWindowPicture(sheet.GetSafeHwnd(), "sheet_outlook"));

    // Turned from elsewhere: the button is pending until the message comes.
    ASSERT_TRUE(sheet.SetActivePage(1));
    // SetActivePage has turned the page but only noted button 1 as pending, so its style is still
    // unchecked. Pumping delivers the message, which checks button 1 and releases button 2.
    EXPECT_EQ(1, sheet.PendingOutlookButton());
    EXPECT_EQ(0u, pane.ButtonAt(1)->style & CVrxPToolbarButton::styleChecked);
    ASSERT_TRUE(windriver::pump_until([&] { return (pane.ButtonAt(1)->style & CVrxPToolbarButton::styleChecked) != 0; }));
    EXPECT_EQ(0u, pane.ButtonAt(2)->style & CVrxPToolbarButton::styleChecked);
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, WithoutPageIconsTheOutlookPaneStillHasAButtonPerPage)
{
    TestSheet sheet(CVrxPPropertySheet::lookOutlook);
    // Must happen before Open, since the buttons are made while the sheet is being created.
    // CVrxPSheetNavPane passes the button index on as the page index, so leaving out a button for
    // want of an icon would make later buttons turn to the wrong page.
    sheet.images.DeleteImageList();
    ASSERT_TRUE(sheet.Open());
    CVrxPSheetNavPane& pane = sheet.NavigationPane();
    ASSERT_EQ(4, pane.ButtonCount()) << "button n must stay page n";
    Click(sheet.ScreenPoint(pane, pane.ButtonAt(1)->rect.CenterPoint()));
    EXPECT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 1; }));
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, TheTabWindowLookLaysThePageOverItsContentArea)
{
    TestSheet sheet(CVrxPPropertySheet::lookTabWindow);
    ASSERT_TRUE(sheet.Open());
    CVrxPSheetNavTabs& tabs = sheet.NavigationTabs();
    ASSERT_EQ(4, tabs.CountTabs());
    // Here the standard tab control has to be hidden outright, because the library's tab window
    // takes its place.
    EXPECT_FALSE(::IsWindowVisible(sheet.GetTabControl()));
    EXPECT_EQ(0, tabs.ActiveTabIndex());

    CRect rectTab;
    ASSERT_TRUE(tabs.TabRectAt(2, rectTab));
    Click(sheet.ScreenPoint(tabs, rectTab.CenterPoint()));
    ASSERT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 2; }));
    EXPECT_EQ(2, tabs.ActiveTabIndex());
    CRect rectPage;
    sheet.pages[2]->GetWindowRect(&rectPage);
    sheet.ScreenToClient(&rectPage);
    // Both rectangles are in the sheet's client coordinates, the page's after ScreenToClient and
    // the content area from PageAreaInSheet.
    EXPECT_EQ(tabs.PageAreaInSheet(), rectPage);
    EXPECT_TRUE(sheet.pages[2]->IsWindowVisible());
    EXPECT_TRUE(SaveWindowPicture(sheet.GetSafeHwnd(), "sheet_tab_window"));

    ASSERT_TRUE(tabs.TabRectAt(3, rectTab));
    const int nRefusals = sheet.pages[3]->refusals;
    Click(sheet.ScreenPoint(tabs, rectTab.CenterPoint()));
    // The sheet refuses first, so ActivateTab returns before the base class moves the tab. The new
    // refusal is waited for because tab 2 was active all along.
    windriver::pump_until([&] { return sheet.pages[3]->refusals > nRefusals && tabs.ActiveTabIndex() == 2; });
    EXPECT_EQ(2, sheet.GetActiveIndex());
    EXPECT_EQ(2, tabs.ActiveTabIndex()) << "the tab stays with the page the sheet kept";

    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(1, tabs.ActiveTabIndex());
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, AHeaderMovesThePageControlsDownAndIsPaintedByTheSheet)
{
    // Without a header, the edit control gives the position that the one on the sheet with a
    // header is compared with.
    TestSheet plain(CVrxPPropertySheet::lookTabs);
    ASSERT_TRUE(plain.Open());
    CRect plainEdit;
    plain.pages[0]->GetDlgItem(IDC_SHEET_PAGE_EDIT)->GetWindowRect(&plainEdit);
    plain.pages[0]->ScreenToClient(&plainEdit);
    plain.DestroyWindow();

    TestSheet sheet(CVrxPPropertySheet::lookList);
    // Set before Open, so the page is laid out with the header from the start.
    sheet.headerHeight = 30;
    ASSERT_TRUE(sheet.Open());
    CRect edit;
    sheet.pages[0]->GetDlgItem(IDC_SHEET_PAGE_EDIT)->GetWindowRect(&edit);
    sheet.pages[0]->ScreenToClient(&edit);
    EXPECT_EQ(plainEdit.top + 30, edit.top);
    EXPECT_EQ(plainEdit.left, edit.left);

    // Drops the headers recorded while the sheet opened, so the last entry comes from this redraw.
    // RDW_ERASENOW has the background erased before the call returns, so no pumping is needed.
    sheet.headers.clear();
    sheet.pages[0]->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    ASSERT_FALSE(sheet.headers.empty());
    EXPECT_EQ(0, sheet.headers.back().page);
    EXPECT_EQ(0, sheet.headers.back().rect.top);
    EXPECT_EQ(30, sheet.headers.back().rect.bottom);
    CRect rectSheet;
    sheet.GetWindowRect(&rectSheet);
    sheet.pages[0]->ScreenToClient(&rectSheet);
    // The header runs to the sheet's right edge less the dialog frame, measured in the page's
    // coordinates.
    EXPECT_EQ(rectSheet.right - ::GetSystemMetrics(SM_CXDLGFRAME), sheet.headers.back().rect.right);
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, APageAddedToAnOpenSheetGetsItsEntryAtOnce)
{
    for (int nLook : {CVrxPPropertySheet::lookTree, CVrxPPropertySheet::lookList, CVrxPPropertySheet::lookTabWindow,
                      CVrxPPropertySheet::lookOutlook})
    {
        TestSheet sheet(nLook);
        ASSERT_TRUE(sheet.Open());
        // Appended when the window already exists, so the entry cannot come from the pass that
        // fills the navigation on opening. The page is a local object, and the sheet's window is
        // destroyed before it goes out of scope.
        TestPage extra(IDD_SHEET_PAGE_VIEW);
        sheet.AppendPage(&extra);
        ASSERT_EQ(5, sheet.GetPageCount()) << "look " << nLook;
        // No look can report this count, so a branch that failed to set it would fail the check.
        int nEntries = -1;
        switch (nLook)
        {
        case CVrxPPropertySheet::lookTree:
            nEntries = static_cast<int>(TreeView_GetCount(sheet.NavigationTree().GetSafeHwnd()));
            EXPECT_NE(nullptr, extra.treeItem);
            break;
        case CVrxPPropertySheet::lookList:
            nEntries = sheet.NavigationList().GetCount();
            // The new page is the fifth, so its line has index 4.
            EXPECT_EQ(4, sheet.FindListEntry(&extra));
            break;
        case CVrxPPropertySheet::lookTabWindow:
            nEntries = sheet.NavigationTabs().CountTabs();
            break;
        default:
            nEntries = sheet.NavigationPane().ButtonCount();
            break;
        }
        EXPECT_EQ(5, nEntries) << "look " << nLook;
        ASSERT_TRUE(sheet.SetActivePage(4)) << "look " << nLook;
        EXPECT_TRUE(extra.IsWindowVisible()) << "look " << nLook;
        sheet.DestroyWindow();
    }
}

TEST_F(PropertySheetTest, APageGoingAwayWithItsPopupOpenTakesTheGuardAndTheHookWithIt)
{
    TestSheet sheet(CVrxPPropertySheet::lookTree);
    ASSERT_TRUE(sheet.Open());
    CVrxPPopupMenu popup;
    // Naming a current popup is enough to install the hook and make this page's guard the current
    // one.
    sheet.pages[1]->SetCurrentPopupMenu(&popup);
    EXPECT_TRUE(CVrxPDialogHelper::HookInstalled());
    EXPECT_EQ(&sheet.pages[1]->PopupGuard(), CVrxPDialogHelper::CurrentGuard());
    // The popup is still set when the window goes, so the guard and the hook must be released by
    // the destruction itself.
    sheet.DestroyWindow();
    EXPECT_EQ(nullptr, CVrxPDialogHelper::CurrentGuard());
    EXPECT_FALSE(CVrxPDialogHelper::HookInstalled());
}
// Notes which guard watches a tracked popup as it opens, and leaves the
// popup to the test instead of running the tracking loop.
class GuardNotingWorkspace : public CVrxPWorkspace
{
public:
    BOOL OverridePopupLoop(CVrxPPopupMenu* pPopup) override
    {
        // Has to be noted here, while the popup is being opened, because the guard is gone again
        // once TrackPopup returns.
        guardSeen = CVrxPDialogHelper::CurrentGuard();
        opened = pPopup;
        return TRUE;
    }
    CVrxPDialogHelper* guardSeen = nullptr;
    CVrxPPopupMenu* opened = nullptr;
};

// A library page gets no context menu that could not reach its owner; a
// menu tracked for a control on it has the page guard it while it is open.
TEST_F(PropertySheetTest, APageIsGuardedWhileAMenuIsTrackedForItsControl)
{
    TestSheet sheet(CVrxPPropertySheet::lookTree);
    ASSERT_TRUE(sheet.Open());
    CVrxPPropertyPage* pPage = sheet.pages[0].get();
    CWnd* pControl = pPage->GetWindow(GW_CHILD);
    ASSERT_NE(nullptr, pControl);
    CVrxPContextMenuManager manager;
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, "One");
    CPoint point(10, 10);
    pPage->ClientToScreen(&point);
    // With the page itself as owner, ShowPopup must hand back no menu.
    EXPECT_EQ(nullptr, manager.ShowPopup(hMenu, point.x, point.y, pPage, FALSE, TRUE, FALSE));

    // Tracking runs on the application's thread.
    CWinApp app("korvo vrx page popups");
    // The workspace is not passed to the manager: its mere existence makes the tracking call its
    // OverridePopupLoop.
    GuardNotingWorkspace workspace;
    // No command is chosen, because the tracking loop never runs, so the result is 0.
    EXPECT_EQ(0u, manager.TrackPopup(hMenu, point.x, point.y, pControl, FALSE));
    EXPECT_EQ(&pPage->PopupGuard(), workspace.guardSeen) << "the page guarded the open menu";
    EXPECT_EQ(nullptr, CVrxPDialogHelper::CurrentGuard()) << "and no longer does once tracking ended";
    ASSERT_NE(nullptr, workspace.opened);
    // The override left the popup open, so the test closes it and pumps before it destroys the
    // menu.
    workspace.opened->SendMessage(WM_CLOSE);
    windriver::pump();
    ::DestroyMenu(hMenu);
    sheet.DestroyWindow();
}
} // namespace
