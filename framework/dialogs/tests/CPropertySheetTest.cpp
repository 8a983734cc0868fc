/*
 * Exercises a property sheet embedded as a child form, using real windows and real mouse input.
 * The fixture opens a host window, adds two pages and creates the sheet in it, and each test
 * starts from that state. The tests turn pages, resize the sheet, route a command out of a page,
 * and destroy and recreate the window under a living sheet object. Tab contents are read with tab
 * control messages, independently of the sheet's own bookkeeping.
 */
#include "dialogs/CPropertySheet.h"

#include "DialogsTestResources.h"
#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

namespace
{
// The window the child form lives in; it notes the commands it gets.
class Host : public CWnd
{
public:
    BOOL Open()
    {
        return CreateEx(WS_EX_CONTROLPARENT, "#32770", "host", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                        CRect(40, 40, 440, 340), nullptr, 0);
    }
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles it, so the record does not depend on what the base
        // makes of the command.
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

// Gives the tab's rectangle in screen coordinates, which mouse input needs; the RECT is mapped as
// two points, its top left and bottom right corners.
CRect TabItemOnScreen(HWND hTabs, int nItem)
{
    CRect rect;
    ::SendMessage(hTabs, TCM_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect)));
    ::MapWindowPoints(hTabs, NULL, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

CRect RectIn(const CWnd& window, const CWnd& parent)
{
    CRect rect;
    window.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

// Gives each test an open host holding a sheet with two pages. The sheet gets the addresses of the
// page members, so they have to live as long as it uses them. SetUp ends by waiting for painting,
// since the mouse test clicks at real screen positions.
class ChildSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open());
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        ASSERT_TRUE(sheet.CreateChild(&host, CRect(10, 10, 310, 210), 77));
        ::SetForegroundWindow(host.GetSafeHwnd());
        ASSERT_TRUE(windriver::pump_until_painted(host.GetSafeHwnd()));
    }
    void TearDown() override
    {
        // A test may have destroyed the host itself.
        if (host.GetSafeHwnd() != NULL)
            host.DestroyWindow();
    }

    Host host;
    CPropertySheet sheet;
    CPropertyPage first{IDD_SHEET_FIRST};
    CPropertyPage second{IDD_SHEET_SECOND};
};

TEST_F(ChildSheetTest, TheTabsFillTheSheetAndAClickTurnsThePage)
{
    EXPECT_TRUE(sheet.IsChildForm());
    EXPECT_EQ(CRect(10, 10, 310, 210), RectIn(sheet, host));
    for (UINT nID : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL), CPropertySheet::helpButtonId})
        EXPECT_EQ(nullptr, sheet.GetDlgItem(nID)) << "the child form has no button " << nID;
    EXPECT_EQ(2, static_cast<int>(::SendMessage(sheet.GetTabControl(), TCM_GETITEMCOUNT, 0, 0)));
    char label[32] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = label;
    item.cchTextMax = sizeof(label);
    for (const auto& expected : {std::make_pair(0, "First"), std::make_pair(1, "Second")})
    {
        ::SendMessage(sheet.GetTabControl(), TCM_GETITEM, expected.first, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(expected.second, label);
    }
    CRect tabs;
    ::GetClientRect(sheet.GetTabControl(), &tabs);
    EXPECT_EQ(CRect(0, 0, 300, 200), tabs);
    EXPECT_TRUE(first.IsWindowVisible());
    EXPECT_EQ(&first, sheet.GetPage(0));
    EXPECT_EQ(&second, sheet.GetPage(1));

    // The click goes to the middle of the second tab; its position is asked for anew for press and
    // release.
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, TabItemOnScreen(sheet.GetTabControl(), 1).CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, TabItemOnScreen(sheet.GetTabControl(), 1).CenterPoint());
    // Injected input arrives through the message queue, so messages are pumped until the page has
    // turned.
    ASSERT_TRUE(windriver::pump_until([&] { return sheet.GetActiveIndex() == 1; }));
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());

    // A resized sheet lays its tabs and the active page out again.
    sheet.SetWindowPos(nullptr, 0, 0, 360, 240, SWP_NOMOVE | SWP_NOZORDER);
    ::GetClientRect(sheet.GetTabControl(), &tabs);
    EXPECT_EQ(CRect(0, 0, 360, 240), tabs);
    CRect page = RectIn(second, sheet);
    // The page's right edge must pass the old width of 300 yet stay inside the new 360, which
    // shows that it was laid out again.
    EXPECT_GT(page.right, 300);
    EXPECT_LT(page.right, 360);
}

TEST_F(ChildSheetTest, EscapeInAPageGoesToTheDialogAroundAndTheSheetStays)
{
    ASSERT_TRUE(sheet.SetActivePage(1));
    // Sends the page what Escape produces in a dialog, a cancel command; the host must get it
    // exactly once.
    second.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_NE(static_cast<HWND>(NULL), sheet.GetSafeHwnd());
    ASSERT_EQ(1u, host.commands.size());
    EXPECT_EQ(static_cast<UINT>(IDCANCEL), host.commands[0]);
}

TEST_F(ChildSheetTest, TheSheetOutlivesItsWindowAndTakesPagesAddedLater)
{
    // Destroying the parent takes the sheet's window with it, while the sheet object keeps its
    // list of two pages for the next CreateChild.
    host.DestroyWindow();
    EXPECT_EQ(static_cast<HWND>(NULL), sheet.GetSafeHwnd());
    EXPECT_EQ(static_cast<HWND>(NULL), sheet.GetTabControl());
    EXPECT_EQ(2, sheet.GetPageCount());

    ASSERT_TRUE(host.Open());
    ASSERT_TRUE(sheet.CreateChild(&host, CRect(0, 0, 300, 200), 77));
    EXPECT_EQ(2, static_cast<int>(::SendMessage(sheet.GetTabControl(), TCM_GETITEMCOUNT, 0, 0)));
    // Added while the sheet's window exists, so the page must get its tab and its own window at
    // once.
    CPropertyPage third{IDD_SHEET_FIRST};
    sheet.AddPage(&third);
    ASSERT_EQ(3, sheet.GetPageCount());
    EXPECT_EQ(3, static_cast<int>(::SendMessage(sheet.GetTabControl(), TCM_GETITEMCOUNT, 0, 0)));
    ASSERT_NE(static_cast<HWND>(NULL), third.GetSafeHwnd());
    ASSERT_TRUE(sheet.SetActivePage(2));
    EXPECT_TRUE(third.IsWindowVisible());

    // No dialog template in the tests' resource header has this id.
    CPropertyPage missing{0x7FF0};
    sheet.AddPage(&missing);
    EXPECT_EQ(3, sheet.GetPageCount()) << "a page whose window cannot be made is not kept";
    EXPECT_EQ(3, static_cast<int>(::SendMessage(sheet.GetTabControl(), TCM_GETITEMCOUNT, 0, 0)));
    // Three pages remain, so the valid indexes are 0 to 2.
    EXPECT_FALSE(sheet.SetActivePage(3));
}
} // namespace
