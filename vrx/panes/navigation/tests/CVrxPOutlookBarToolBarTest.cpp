// The 2003 outlook bar's row of page icons and its customise menu, driven
// with real input: pages whose buttons leave the stack show as icons, an
// icon shows its page, and the menu lists the icons with no room and grows
// or shrinks the stack.

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/OwnedFrame.h"
#include "foundation/VrxPLibrary.h"
#include "panes/navigation/COutlookCustomizeButton.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookBarToolBar.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/navigation/CVrxPPageOrderDialog.h"
#include "panes/navigation/VrxPNavigationResources.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The tests compare icon, menu and caption texts with these labels, and ChooseFromCustomizeMenu
// finds an item by its text, so the labels must stay distinct.
const char* const pageLabels[] = {"Mail", "Calendar", "Contacts", "Tasks", "Notes", "Folders", "Journal", "Shortcuts"};

// Docks a real outlook bar at the left of a real frame window. A test adds pages, sets how many
// keep a button in the stack, then reads the icon row or works it with mouse and keyboard input.
// The page index ties it together: it picks the label, the icon and the entry in windows, as long
// as a test does not reorder the pages.
class OutlookIconRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "icons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 620)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        bar.Mode2003 = TRUE;
        ASSERT_TRUE(bar.Create("Navigation", &frame, CSize(180, 180), 100, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                               15));
        frame.PlaceBarDocked(&bar);
        ASSERT_TRUE(bar.IsDocked());
        ASSERT_NE(nullptr, bar.PageWindow());
        // Keyboard input goes to the foreground window, and the Escape that closes the popup is
        // such input.
        frame.SetForegroundWindow();
    }
    // Destroying the frame takes its child windows with it while the C++ objects attached to them
    // still exist; the members are destructed only later.
    void TearDown() override { frame.DestroyWindow(); }
    // Call once per test with at most eight pages: labels, control ids and icon positions are all
    // counted from 0. A failed ASSERT leaves only this helper, and the calling test runs on.
    void AddPages(int nCount)
    {
        // Shared system icons, which need no DestroyIcon. They repeat after four, so page 5 gets
        // the same one as page 1.
        const LPCTSTR icons[] = {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION};
        for (int i = 0; i < nCount; i++)
        {
            // The bar is handed a raw pointer, so each window is allocated on its own and its
            // address survives the vector's growth.
            windows.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(windows.back()->CreateEx(0, "STATIC", pageLabels[i], WS_CHILD, CRect(0, 0, 10, 10), &frame,
                                                 300 + static_cast<UINT>(i)));
            bar.AddPage(windows.back().get(), pageLabels[i]);
            Pages().SetTabIconAt(i, ::LoadIcon(NULL, icons[i % 4]));
        }
    }
    CVrxPOutlookWnd& Pages() { return *bar.PageWindow(); }
    CVrxPOutlookBarToolBar& Row() { return Pages().pageIcons; }
    // Arranges at once after setting the count, so a test can read button and icon rectangles as
    // soon as this returns.
    void ShowButtons(int nCount)
    {
        Pages().SetShownButtons(nCount);
        Pages().ArrangeTabs();
        frame.UpdateWindow();
    }
    // The pages the icons stand for, in row order.
    std::vector<int> IconPages()
    {
        std::vector<int> pages;
        // A negative page ends the row. The customise button has no page, so a row holding only
        // that button gives an empty list although its button count is 1.
        for (int i = 0; Row().PageOfIcon(i) >= 0; i++)
            pages.push_back(Row().PageOfIcon(i));
        return pages;
    }
    CPoint OnScreen(const CWnd& wnd, CPoint point) const
    {
        wnd.ClientToScreen(&point);
        return point;
    }
    // Opens the customise popup with a real click, notes its items (a
    // separator as "-", a disabled item with a leading "!"), and clicks
    // the item with the text (none: Escape closes the popup).
    std::vector<CString> ChooseFromCustomizeMenu(const char* pszItem)
    {
        CCustomizeButton* pChevron = Row().GetCustomizeButton();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns a vector.
        EXPECT_NE(nullptr, pChevron);
        if (pChevron == nullptr)
            return {};
        const CPoint point = OnScreen(Row(), pChevron->rect.CenterPoint());
        std::vector<CString> items;
        CPoint item;
        // Runs in the middle of the input sequence, while the popup is open. It fills items and
        // item by reference, so both must outlive PlayInput. Without a popup it leaves them
        // untouched.
        const auto note = [&] {
            CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
            if (pPopup == nullptr)
                return;
            CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
            for (int i = 0; i < pBar->ButtonCount(); i++)
            {
                const CVrxPToolbarButton* pButton = pBar->ButtonAt(i);
                const BOOL bDisabled = (pButton->style & CVrxPToolbarButton::styleDisabled) != 0;
                items.push_back(pButton->IsSeparator() ? CString("-") : CString(bDisabled ? "!" : "") + pButton->text);
                // Matches the bare text, without the "!" mark. If nothing matches, item stays at
                // (0, 0), which send takes as nothing to click.
                if (pszItem != nullptr && pButton->text == pszItem)
                    item = OnScreen(*pBar, pButton->rect.CenterPoint());
            }
        };
        // The item's position is unknown while the steps are being listed, so MoveTo or PressAt
        // would store (0, 0) here. This step reads item by reference when it runs, after note has
        // set it; dwFlags is copied because the parameter is gone by then.
        const auto send = [&](DWORD dwFlags) {
            return Observe([&item, dwFlags] {
                if (item != CPoint())
                    windriver::send_mouse(dwFlags, item);
            });
        };
        std::vector<InputStep> steps = {MoveTo(point), PressAt(point), ReleaseAt(point), Wait(), Wait(),
                                         Observe(note)};
        // Flag 0 presses no button: the pointer is first brought over the item, then the press and
        // the release follow as separate steps.
        if (pszItem != nullptr)
            steps.insert(steps.end(), {send(0), Wait(), send(MOUSEEVENTF_LEFTDOWN), send(MOUSEEVENTF_LEFTUP)});
        else
            steps.insert(steps.end(), {KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE)});
        steps.insert(steps.end(), {Wait(), Wait()});
        PlayInput(steps);
        // Also catches a text that is not in the menu: no click is sent then, and no step here
        // closes the popup.
        EXPECT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; })) << "the popup closed";
        return items;
    }

    OwnedFrame frame;
    CVrxPOutlookBar bar;
    // Owns the page windows in the order they were added. That order stays when the pages are
    // reordered, so windows[0] is still the Mail page afterwards.
    std::vector<std::unique_ptr<CWnd>> windows;
};

TEST_F(OutlookIconRowTest, FewerButtonsPutPagesOnTheRowAndAnIconShowsItsPage)
{
    AddPages(4);
    ShowButtons(4);
    ASSERT_TRUE(Row().IsWindowVisible());
    // iconRowRect is in the client coordinates of the pages' window, so the row's screen rectangle
    // is converted before the two are compared.
    EXPECT_EQ(Pages().iconRowRect, [&] {
        CRect rect;
        Row().GetWindowRect(&rect);
        Pages().ScreenToClient(&rect);
        return rect;
    }()) << "the row fills the strip under the stack";
    EXPECT_TRUE(IconPages().empty()) << "every page has its button";
    ASSERT_EQ(1, Row().ButtonCount()) << "only the customise button";

    ShowButtons(2);
    // Pages 0 and 1 keep their buttons, so the row starts at page 2.
    ASSERT_EQ((std::vector<int>{2, 3}), IconPages());
    for (int i = 0; i < 2; i++)
    {
        const CVrxPToolbarButton* pIcon = Row().ButtonAt(i);
        // Commands count from the icon's place in the row, not from the page: page 2 is icon 0
        // here and has firstPageCommand itself.
        EXPECT_EQ(CVrxPOutlookBarToolBar::firstPageCommand + static_cast<UINT>(i), pIcon->commandId);
        EXPECT_EQ(CString(pageLabels[2 + i]), pIcon->text);
        EXPECT_FALSE(pIcon->rect.IsRectEmpty()) << "both fit the row";
        EXPECT_EQ(0u, pIcon->style & CVrxPToolbarButton::styleChecked) << "neither page is shown";
    }
    EXPECT_LT(Row().ButtonAt(0)->rect.left, Row().ButtonAt(1)->rect.left) << "in page order";
    EXPECT_LT(Row().ButtonAt(1)->rect.right, Row().GetCustomizeButton()->rect.right) << "the customise button ends the row";

    const CPoint tasks = OnScreen(Row(), Row().ButtonAt(1)->rect.CenterPoint());
    PlayInput({MoveTo(tasks), PressAt(tasks), ReleaseAt(tasks), Wait()});
    ASSERT_TRUE(windriver::pump_until([&] { return Pages().ActiveTabIndex() == 3; })) << "the icon showed its page";
    EXPECT_TRUE(windows[3]->IsWindowVisible());
    EXPECT_FALSE(windows[0]->IsWindowVisible());
    CString caption;
    bar.GetWindowText(caption);
    EXPECT_EQ(CString("Tasks"), caption);
    // Showing a page from its icon does not move it into the stack; the row keeps the same icons.
    ASSERT_EQ((std::vector<int>{2, 3}), IconPages());
    EXPECT_NE(0u, Row().ButtonAt(1)->style & CVrxPToolbarButton::styleChecked) << "the shown page's icon is checked";
    EXPECT_EQ(0u, Row().ButtonAt(0)->style & CVrxPToolbarButton::styleChecked);

    // The row has two page icons, so index 7 is refused and the active page stays as it was.
    EXPECT_FALSE(Row().ActivatePageOfIcon(7)) << "no such icon";
    EXPECT_EQ(3, Pages().ActiveTabIndex());
}

TEST_F(OutlookIconRowTest, IconsWithNoRoomGoToTheCustomizeMenuWhichGrowsAndShrinksTheStack)
{
    AddPages(8);
    ShowButtons(0);
    ASSERT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), IconPages());
    CRect client;
    Row().GetClientRect(&client);
    const int nStep = Row().IconButtonSize().cx - 2;
    // The room left by the customise button, divided by the width each icon takes; a part of an
    // icon does not count. For instance, a client width of 170, a customise button of 14 and a
    // step of 24 give 156 / 24 = 6, so icons 6 and 7 would go to the menu.
    const int nFit = (client.Width() - Row().GetCustomizeButton()->rect.Width()) / nStep;
    ASSERT_GT(nFit, 0);
    ASSERT_LT(nFit, 8) << "the bar is narrow enough to leave icons out";
    std::vector<CString> expected;
    // An icon with no room stays in the row's button list with an empty rectangle, which is why
    // IconPages still reports all eight.
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(i >= nFit, Row().ButtonAt(i)->rect.IsRectEmpty()) << "icon " << i;
    for (int i = nFit; i < 8; i++)
        expected.push_back(pageLabels[i]);
    // The left-out pages come first, then the fixed commands. With no buttons in the stack there
    // is nothing to take away, so the "fewer" command is disabled.
    expected.insert(expected.end(), {"-", "Show More Buttons", "!Show Fewer Buttons", "Navigation Pane Options..."});
    EXPECT_EQ(expected, ChooseFromCustomizeMenu(nullptr)) << "no fewer than none";

    ChooseFromCustomizeMenu("Show More Buttons");
    ASSERT_TRUE(windriver::pump_until([&] { return Pages().ShownButtons() == 1; }));
    EXPECT_FALSE(Pages().TabAt(0)->rect.IsRectEmpty()) << "the first page has its button again";
    // The stack takes pages from the front, so page 0 leaves the row and the icons now start at
    // page 1.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7}), IconPages());
    ChooseFromCustomizeMenu("Show More Buttons");
    ASSERT_TRUE(windriver::pump_until([&] { return Pages().ShownButtons() == 2; }));
    ChooseFromCustomizeMenu("Show Fewer Buttons");
    ASSERT_TRUE(windriver::pump_until([&] { return Pages().ShownButtons() == 1; }));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7}), IconPages());

    // A hidden icon chosen from the menu shows its page.
    ChooseFromCustomizeMenu(pageLabels[7]);
    ASSERT_TRUE(windriver::pump_until([&] { return Pages().ActiveTabIndex() == 7; }));
    EXPECT_TRUE(windows[7]->IsWindowVisible());
}

TEST_F(OutlookIconRowTest, TheClassicLookHasNoRow)
{
    // The bar already exists in the 2003 look here; the switch comes before the pages are added
    // and arranged.
    bar.Mode2003 = FALSE;
    AddPages(3);
    Pages().ArrangeTabs();
    EXPECT_FALSE(Row().IsWindowVisible());
    EXPECT_TRUE(Pages().iconRowRect.IsRectEmpty());
}
} // namespace

namespace
{
// What the options dialog showed while it ran, its list driven from a
// timer inside its modal loop: the third line moved to the top and
// unchecked, then OK.
struct OptionsRun
{
    // The labels from top to bottom, read before the driver moves anything.
    std::vector<CString> lines;
    BOOL resetShown = FALSE;
    // Keeps the driver to a single run and tells the test that it found the dialog.
    BOOL done = FALSE;
};
// Global because a timer callback gets no pointer of the caller's own.
OptionsRun g_run;

void CALLBACK DriveOptionsDialog(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    const HWND hDialog = ::FindWindowA("#32770", "Navigation Pane Options");
    // A modal dialog shows itself only after its set-up; until then none of
    // its controls counts as visible.
    if (hDialog == NULL || !::IsWindowVisible(hDialog) || g_run.done)
        return;
    // Set before any message is sent to the dialog, so a further call of this callback returns at
    // once.
    g_run.done = TRUE;
    ::KillTimer(NULL, nTimer);
    const HWND hList = ::GetDlgItem(hDialog, VrxPIdcPageList);
    for (int i = 0; i < static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0)); i++)
    {
        // LB_GETTEXT is given no buffer size, so a label must stay under 64 characters.
        char text[64] = {};
        ::SendMessageA(hList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        g_run.lines.push_back(text);
    }
    g_run.resetShown = ::IsWindowVisible(::GetDlgItem(hDialog, VrxPIdcPageReset));
    ::SendMessage(hList, LB_SETCURSEL, 2, 0);
    for (int i = 0; i < 2; i++)
        ::SendMessage(::GetDlgItem(hDialog, VrxPIdcPageMoveUp), BM_CLICK, 0, 0);
    ::SendMessage(hDialog, WM_COMMAND, MAKEWPARAM(VrxPIdcPageList, LBN_DBLCLK), reinterpret_cast<LPARAM>(hList));
    ::SendMessage(::GetDlgItem(hDialog, IDOK), BM_CLICK, 0, 0);
}
} // namespace

TEST_F(OutlookIconRowTest, NavigationPaneOptionsReordersAndHidesPages)
{
    AddPages(4);
    ShowButtons(4);
    // A done flag left from an earlier run would make the driver ignore the dialog.
    g_run = OptionsRun();
    // Started before the menu is used, because the dialog's modal loop holds up the code that
    // opened it; that loop dispatches the timer. With no window given, the system picks the id,
    // which KillTimer needs.
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, DriveOptionsDialog);
    ChooseFromCustomizeMenu("Navigation Pane Options...");
    ASSERT_TRUE(windriver::pump_until([] { return g_run.done; })) << "the dialog opened";
    ::KillTimer(NULL, nTimer);
    windriver::pump_until([] { return ::FindWindowA("#32770", "Navigation Pane Options") == NULL; });
    EXPECT_EQ((std::vector<CString>{"Mail", "Calendar", "Contacts", "Tasks"}), g_run.lines);
    EXPECT_TRUE(g_run.resetShown) << "under an outlook bar the dialog can reset";
    std::vector<CString> labels;
    for (int i = 0; i < Pages().CountTabs(); i++)
    {
        CString label;
        Pages().TabLabelAt(i, label);
        labels.push_back(label);
    }
    EXPECT_EQ((std::vector<CString>{"Contacts", "Mail", "Calendar", "Tasks"}), labels);
    EXPECT_FALSE(Pages().IsTabVisibleAt(0)) << "the unchecked page is hidden";
    EXPECT_TRUE(Pages().IsTabVisibleAt(1));
    // Compares windows rather than indexes, since Mail has moved from index 0 to 1.
    EXPECT_EQ(windows[0]->GetSafeHwnd(), Pages().TabWindowAt(Pages().ActiveTabIndex())->GetSafeHwnd())
        << "the active page stays active";
}

// The bar notes its pages' order as its stored state is read, before that
// state changes anything: Reset goes back to that order, not to the one the
// user made since.
TEST_F(OutlookIconRowTest, ResetGoesBackToTheOrderTheBarHadWhenItsStateWasRead)
{
    AddPages(3);
    const char profile[] = "Software\\korvo vrx outlook order tests\\";
    bar.RestoreFromRegistry(profile, 0, -1);
    // One entry for each page shows that reading the state took note of the order.
    ASSERT_EQ(3u, bar.GetTabOrder().size());
    // Each entry names the old index of the page that goes there: {2, 0, 1} turns Mail, Calendar,
    // Contacts into Contacts, Mail, Calendar.
    ASSERT_TRUE(Pages().ReorderTabs({2, 0, 1}));
    CVrxPPageOrderDialog dialog(&Pages());
    ASSERT_TRUE(dialog.Create(VrxPIddPageOrder, &frame));
    CVrxPBarCheckList& list = dialog.PageList();
    ::SendMessage(::GetDlgItem(dialog.m_hWnd, VrxPIdcPageReset), BM_CLICK, 0, 0);
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); i++)
    {
        CString text;
        list.GetText(i, text);
        lines.push_back(text);
    }
    EXPECT_EQ((std::vector<CString>{"Mail", "Calendar", "Contacts"}), lines);
    ::SendMessage(::GetDlgItem(dialog.m_hWnd, IDCANCEL), BM_CLICK, 0, 0);
    // Made with Create instead of DoModal, so its window is destroyed here, before the dialog
    // object goes out of scope.
    dialog.DestroyWindow();
}

// Run modeless: the move buttons follow the selection, Reset goes back to
// the order the bar first had with every page checked, Cancel changes
// nothing.
TEST_F(OutlookIconRowTest, TheOptionsDialogsResetAndCancel)
{
    AddPages(3);
    // Notes the order directly, without reading a stored state. It has to come before ReorderTabs,
    // or Reset would have the changed order to go back to.
    bar.RememberTabOrder();
    ASSERT_TRUE(Pages().ReorderTabs({2, 0, 1}));
    // Index 1 counts in the new order, so this hides Mail, the "-Mail" line below.
    Pages().ShowTabAt(1, FALSE);
    CVrxPPageOrderDialog dialog(&Pages());
    ASSERT_TRUE(dialog.Create(VrxPIddPageOrder, &frame));
    CVrxPBarCheckList& list = dialog.PageList();
    const auto Lines = [&] {
        std::vector<CString> lines;
        for (int i = 0; i < list.GetCount(); i++)
        {
            CString text;
            list.GetText(i, text);
            lines.push_back(CString(list.GetCheck(i) ? "+" : "-") + text);
        }
        return lines;
    };
    const auto Enabled = [&](int nId) { return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, nId)) != FALSE; };
    EXPECT_EQ((std::vector<CString>{"+Contacts", "-Mail", "+Calendar"}), Lines());
    // The dialog opens with its first line selected.
    EXPECT_FALSE(Enabled(VrxPIdcPageMoveUp)) << "the first line cannot go up";
    EXPECT_TRUE(Enabled(VrxPIdcPageMoveDown));
    ::SendMessage(::GetDlgItem(dialog.m_hWnd, VrxPIdcPageMoveDown), BM_CLICK, 0, 0);
    ::SendMessage(::GetDlgItem(dialog.m_hWnd, VrxPIdcPageMoveDown), BM_CLICK, 0, 0);
    // Contacts went down twice, from 0 to 2. Each line keeps its check mark as it moves, so Mail
    // is still unchecked.
    EXPECT_EQ((std::vector<CString>{"-Mail", "+Calendar", "+Contacts"}), Lines());
    EXPECT_FALSE(Enabled(VrxPIdcPageMoveDown)) << "the last line cannot go down";
    ::SendMessage(::GetDlgItem(dialog.m_hWnd, VrxPIdcPageReset), BM_CLICK, 0, 0);
    EXPECT_EQ((std::vector<CString>{"+Mail", "+Calendar", "+Contacts"}), Lines());
    EXPECT_EQ(0, list.GetCurSel());
    ::SendMessage(::GetDlgItem(dialog.m_hWnd, IDCANCEL), BM_CLICK, 0, 0);
    dialog.DestroyWindow();
    CString label;
    Pages().TabLabelAt(0, label);
    // Moves and Reset changed only the dialog's list: the pages still have the order from
    // ReorderTabs, and Mail is still hidden.
    EXPECT_STREQ("Contacts", label) << "Cancel applies nothing";
    EXPECT_FALSE(Pages().IsTabVisibleAt(1));
}
