/*
 * Checks how a property sheet control lays out its pages inside a real parent window. The test
 * opens the host first, because the sheet is created as its child, and adds both pages before the
 * sheet's window exists. It then compares the shown page's rectangle, in sheet coordinates, with
 * the system edge metrics.
 */
#include "dialogs/CPropertySheetCtrl.h"

#include "DialogsTestResources.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace
{
class SheetHost : public CWnd
{
public:
    BOOL Open()
    {
        return CreateEx(WS_EX_CONTROLPARENT, "#32770", "host", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                        CRect(40, 40, 440, 340), nullptr, 0);
    }
};

// Converts both corners from screen to the sheet's client coordinates, so right and bottom compare
// directly with the sheet's size.
CRect RectInSheet(const CWnd& page, const CWnd& sheet)
{
    CRect rect;
    page.GetWindowRect(&rect);
    sheet.ScreenToClient(&rect);
    return rect;
}

// Each page keeps its place under the tabs and takes the sheet's width and
// the height below its top, less the strip's edges; at every size and for
// every page shown.
TEST(PropertySheetCtrlTest, PagesFillTheStripLessItsEdgesAtEverySize)
{
    SheetHost host;
    ASSERT_TRUE(host.Open());
    CPropertySheetCtrl sheet("Sheet", &host);
    CPropertyPage first{IDD_SHEET_FIRST};
    CPropertyPage second{IDD_SHEET_SECOND};
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create(CRect(10, 10, 310, 210), 77));
    EXPECT_TRUE(sheet.IsChildForm());
    EXPECT_NE(0u, sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    const int cxEdge = ::GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = ::GetSystemMetrics(SM_CYEDGE);
    // The first size equals the one given to Create; the second forces a new layout.
    for (const CSize size : {CSize(300, 200), CSize(360, 240)})
    {
        SCOPED_TRACE(::testing::Message() << size.cx << " x " << size.cy);
        sheet.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        for (const int nPage : {0, 1})
        {
            ASSERT_TRUE(sheet.SetActivePage(nPage));
            const CRect page = RectInSheet(*sheet.GetPage(nPage), sheet);
            EXPECT_GT(page.top, 0) << "under the tabs";
            // With edges of 2 pixels, a 300 by 200 sheet gives a page 294 wide whose bottom lies
            // at 198.
            EXPECT_EQ(size.cx - 3 * cxEdge, page.Width());
            EXPECT_EQ(size.cy - cyEdge, page.bottom);
        }
    }
    host.DestroyWindow();
}
} // namespace
