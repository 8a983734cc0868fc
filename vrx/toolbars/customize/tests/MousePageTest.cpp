// The customise sheet's Mouse page: the mouse manager's views sorted by
// name with their icons, and the double-click command of the chosen view
// shown, chosen, cleared and left at none, by a user's clicks.

#include "foundation/CVrxPMouseManager.h"
#include "foundation/VrxPLibraryResources.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPMousePage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Open registers copy and paste with the sheet, so the page lists them. The third id is never
// registered, which gives a test a command that has no row.
const UINT copyCommand = 32800;
const UINT pasteCommand = 32801;
const UINT unlistedCommand = 32802;

// Each test gets a fresh fixture with three views in the manager, calls Open to bring up the page,
// and clicks at screen positions. Results are read back from the page's controls or from the
// manager's CommandForView, so a test sees both what is shown and what is stored.
class MousePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "mouse page", WS_OVERLAPPEDWINDOW, CRect(20, 20, 720, 520)));
        frame.ShowWindow(SW_SHOW);
        // The clicks are sent at screen coordinates, so a window lying over the frame's sheet
        // would take them instead.
        frame.SetForegroundWindow();
        // Not in name order: the page sorts them.
        ASSERT_TRUE(manager.AddView(5, "Memory"));
        // This is the one view given an icon and, below, a command. Sorted by name it lands in row
        // 1, between Breakpoints and Memory.
        ASSERT_TRUE(manager.AddView(2, "Console", VrxPIdiUserTool));
        ASSERT_TRUE(manager.AddView(9, "Breakpoints"));
        manager.SetDoubleClickCommand(2, pasteCommand);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early with the sheet still open, so the sheet is closed
        // here, and before the frame it was created on.
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // Registers the commands before Create, makes the Mouse page the active one and pumps the
    // waiting messages, so the controls are ready to read on return. The checks are EXPECT because
    // ASSERT needs a function returning void.
    CVrxPMousePage& Open()
    {
        pSheet = new CVrxPToolbarCustomize(&frame, FALSE, 0);
        CVrxPToolbarButton copy(copyCommand, -1, "Copy");
        // The list shows this name in place of the button's text. Paste has none, so its row reads
        // "Paste".
        copy.customizeName = "EditCopy";
        pSheet->RegisterCommand("Edit", copy);
        pSheet->RegisterCommand("Edit", CVrxPToolbarButton(pasteCommand, -1, "Paste"));
        EXPECT_TRUE(pSheet->Create());
        EXPECT_NE(nullptr, pSheet->GetMousePage());
        pSheet->SetActivePage(pSheet->GetMousePage());
        windriver::pump();
        return *pSheet->GetMousePage();
    }
    // Clicks the middle of a row's label, counting rows from 0 in sorted order, and returns once
    // the list reports that row selected.
    void ClickRow(CVrxPMousePage& page, int nRow)
    {
        CRect rect;
        ASSERT_TRUE(page.ViewList().GetItemRect(nRow, &rect, LVIR_LABEL));
        CPoint point = rect.CenterPoint();
        page.ViewList().ClientToScreen(&point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
        ASSERT_TRUE(windriver::pump_until([&] { return page.ViewList().GetNextItem(-1, LVNI_SELECTED) == nRow; }, 5000));
    }
    // The offset is in pixels from the control's top left corner on screen. Nothing is waited for
    // here, so the caller pumps until the effect it expects has appeared.
    void ClickControl(CWnd* pControl, CPoint offset)
    {
        CRect rect;
        pControl->GetWindowRect(&rect);
        const CPoint point = rect.TopLeft() + offset;
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    }
    BOOL Checked(CVrxPMousePage& page, UINT nID) { return page.IsDlgButtonChecked(static_cast<int>(nID)) == BST_CHECKED; }

    TestMdiFrame frame;
    // Constructing the manager makes it the one Instance returns, which the last test confirms
    // before replacing it.
    CVrxPMouseManager manager;
    CVrxPToolbarCustomize* pSheet = nullptr;
};
} // namespace

TEST_F(MousePageTest, ViewsAreSortedByNameWithTheirIcons)
{
    CVrxPMousePage& page = Open();
    CListCtrl& views = page.ViewList();
    ASSERT_EQ(3, views.GetItemCount());
    const char* names[] = {"Breakpoints", "Console", "Memory"};
    // The views were added as 5, 2, 9. Each row carries its view's id as item data, so the ids
    // must follow the names into the order 9, 2, 5.
    const int ids[] = {9, 2, 5};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_STREQ(names[i], views.GetItemText(i, 0)) << i;
        EXPECT_EQ(ids[i], static_cast<int>(views.GetItemData(i))) << i;
    }
    EXPECT_EQ(-1, views.GetItemImage(0)) << "a view without an icon";
    EXPECT_EQ(0, views.GetItemImage(1)) << "the console's icon";
    EXPECT_EQ(-1, views.GetItemImage(2));
    EXPECT_GT(views.GetColumnWidth(0), views.GetStringWidth("Breakpoints"));

    EXPECT_EQ(2, page.CommandList().GetCount()) << "every command, New Menu's none left out";
    for (const char* row : {"EditCopy", "Paste"})
        EXPECT_GE(page.CommandList().FindStringExact(-1, row), 0) << "a command's path name where it has one: " << row;
    EXPECT_EQ(0, views.GetNextItem(-1, LVNI_SELECTED)) << "the first view starts chosen";
    EXPECT_EQ(9, page.GetCurrentView());
    // Row 0 is view 9, which has no command, so the "none" button is set and the command list is
    // disabled.
    EXPECT_TRUE(Checked(page, VrxPIdcNoDoubleClick));
    EXPECT_FALSE(page.CommandList().IsWindowEnabled());
}

TEST_F(MousePageTest, ChoosingAViewShowsItsCommandAndAClickBindsAnother)
{
    CVrxPMousePage& page = Open();
    // Row 1 is Console, view 2, which SetUp bound to paste.
    ClickRow(page, 1);
    EXPECT_EQ(2, page.GetCurrentView());
    EXPECT_TRUE(Checked(page, VrxPIdcAssociateDoubleClick));
    EXPECT_FALSE(Checked(page, VrxPIdcNoDoubleClick));
    ASSERT_TRUE(page.CommandList().IsWindowEnabled());
    const int nRow = page.CommandList().GetCurSel();
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(pasteCommand, page.CommandList().GetItemData(nRow));

    // Copy is the other row; a click on it binds it at once.
    const int nCopy = nRow == 0 ? 1 : 0;
    CRect rect;
    page.CommandList().GetItemRect(nCopy, &rect);
    // GetItemRect answers in client coordinates while ClickControl measures from the window's
    // corner, so 2 pixels are added for the list's border.
    ClickControl(&page.CommandList(), rect.CenterPoint() + CPoint(2, 2));
    EXPECT_TRUE(windriver::pump_until([&] { return manager.CommandForView(2) == copyCommand; }, 5000));

    // Another view without a command shows none.
    ClickRow(page, 2);
    EXPECT_EQ(5, page.GetCurrentView());
    EXPECT_TRUE(Checked(page, VrxPIdcNoDoubleClick));
    EXPECT_EQ(-1, page.CommandList().GetCurSel());
    EXPECT_EQ(copyCommand, manager.CommandForView(2)) << "the first view keeps its binding";
}

TEST_F(MousePageTest, TheRadioButtonsClearAndArmTheBinding)
{
    CVrxPMousePage& page = Open();
    ClickRow(page, 1);
    ASSERT_EQ(pasteCommand, manager.CommandForView(2));
    ClickControl(page.GetDlgItem(VrxPIdcNoDoubleClick), CPoint(6, 5));
    ASSERT_TRUE(windriver::pump_until([&] { return manager.CommandForView(2) == 0; }, 5000));
    EXPECT_FALSE(page.CommandList().IsWindowEnabled());
    EXPECT_EQ(-1, page.CommandList().GetCurSel());

    // Associating without picking a command leaves the view with none.
    manager.SetDoubleClickCommand(2, copyCommand);
    // The earlier click already left the command at 0. Setting copy directly first means the 0
    // checked below can only come from this click.
    ClickControl(page.GetDlgItem(VrxPIdcAssociateDoubleClick), CPoint(6, 5));
    // The list becoming enabled is the sign that the click was handled.
    ASSERT_TRUE(windriver::pump_until([&] { return page.CommandList().IsWindowEnabled() != FALSE; }, 5000));
    EXPECT_EQ(0u, manager.CommandForView(2));
}

TEST_F(MousePageTest, ACommandOutsideTheListShowsNoRow)
{
    CVrxPMousePage& page = Open();
    EXPECT_TRUE(page.ShowViewCommand(copyCommand));
    EXPECT_GE(page.CommandList().GetCurSel(), 0);
    // The listed command was shown first, so a selection of -1 here proves that the old row was
    // cleared, not merely left unset.
    EXPECT_FALSE(page.ShowViewCommand(unlistedCommand));
    EXPECT_EQ(-1, page.CommandList().GetCurSel());
}

TEST_F(MousePageTest, NoMouseManagerNoPage)
{
    CVrxPMouseManager* pSaved = CVrxPMouseManager::Instance();
    ASSERT_EQ(&manager, pSaved);
    {
        // A second manager takes over and leaves none when it goes.
        CVrxPMouseManager other;
    }
    // The fixture's manager still exists, but it is no longer the instance after the second one
    // has come and gone.
    ASSERT_EQ(nullptr, CVrxPMouseManager::Instance());
    // The sheet is never created as a window, so the missing page is already settled once the
    // constructor has run.
    CVrxPToolbarCustomize sheet(&frame, FALSE, 0);
    EXPECT_EQ(nullptr, sheet.GetMousePage());
}
