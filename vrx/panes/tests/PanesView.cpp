// A library dialog with each kind of button, a window with a tab strip in
// each of the eight styles, at the top and at the bottom (bold active tabs;
// style 0 with its resize edge at the right, then at the bottom), and a
// frame with a tabbed toolbar of two toolbars, in a virtual desktop; the
// screen is kept.

#include "app/CWinApp.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabbedToolbar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "tests/ButtonTestDialog.h"
#include "tests/RealInput.h"
#include "tests/TabTestHost.h"

#include "ScreenPicture.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The test keeps its frame as a local variable, while an MFC frame deletes itself in
// PostNcDestroy; the empty override leaves the object to its scope.
class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// Handed to shot_path in main as the default; the test saves to whatever main has put here.
std::string g_shot = "vrx_panes.bmp";

// Indexed by the style number given to Create, so the order here has to stay that of the styles.
const char* const styleNames[] = {"0 rectangular", "1 flat",    "2 flat, shared", "3 rectangular, scrolled",
                                  "4 slanted",     "5 narrow", "6 rounded",      "7 rounded, scrolled"};

TEST(PanesView, ButtonsInADialogAndTabsInEveryStyle)
{
    VrxPStartLibrary();
    CWinApp app("korvo panes view");
    CWnd board;
    ASSERT_TRUE(board.CreateEx(0, "#32770", "Tab strips: styles 0 to 7, top and bottom",
                               WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 1010, 470),
                               nullptr, 0));
    // AppendTab gets a bare pointer to each page, so these lists own the strips and pages and have
    // to keep them until the board's window is destroyed at the end.
    std::vector<std::unique_ptr<CVrxPTabWnd>> strips;
    std::vector<std::unique_ptr<CWnd>> pages;
    const CSize cell(245, 105);
    for (int nStyle = 0; nStyle < 8; nStyle++)
    {
        for (int nSide = 0; nSide < 2; nSide++)
        {
            // Two slots a style, four to a row. Style 5 at the bottom is slot 11, so column 3 and
            // row 2, with its corner at (755, 225).
            const int nSlot = nStyle * 2 + nSide;
            const CPoint corner(5 + (nSlot % 4) * (cell.cx + 5), 5 + (nSlot / 4) * (cell.cy + 5));
            auto strip = std::make_unique<CVrxPTabWnd>();
            ASSERT_TRUE(strip->Create(nStyle, CRect(corner, cell), &board, 10 + static_cast<UINT>(nSlot),
                                      nSide == 0 ? CVrxPBaseTabWnd::TabsAtTop : CVrxPBaseTabWnd::TabsAtBottom,
                                      nStyle == 3 || nStyle == 7));
            for (const char* label : {"Output", "Find results", "Watch", "Locals"})
            {
                auto page = std::make_unique<CWnd>();
                CString text;
                text.Format("style %s, tabs at the %s", styleNames[nStyle], nSide == 0 ? "top" : "bottom");
                // Ids run from 100 to 163 over the 64 pages, as the list is never emptied between
                // strips. Without WS_VISIBLE a page starts hidden, so the visibility checked below
                // comes from the strip.
                ASSERT_TRUE(page->CreateEx(WS_EX_CLIENTEDGE, "STATIC", text, WS_CHILD, CRect(0, 0, 10, 10), strip.get(),
                                           100 + static_cast<UINT>(pages.size())));
                strip->AppendTab(page.get(), label);
                pages.push_back(std::move(page));
            }
            // Tab 2 is "Watch"; with tab 1 active, the picture shows the colour on an inactive
            // tab.
            strip->SetTabColorAt(2, RGB(148, 175, 230));
            strip->UseBoldActiveTab(TRUE);
            if (nStyle == 0)
                strip->SetResizeEdge(nSide == 0 ? 1 : 2);
            strip->ActivateTab(1);
            EXPECT_EQ(1, strip->ActiveTabIndex());
            EXPECT_TRUE(strip->TabWindowAt(1)->IsWindowVisible());
            strips.push_back(std::move(strip));
        }
    }

    ButtonTestDialog dialog;
    ASSERT_TRUE(dialog.Open(CPoint(20, 490)));
    dialog.check.SetCheck(BST_CHECKED);
    dialog.radioB.SetCheck(BST_CHECKED);
    dialog.plain.UseMenuGlyph(5);
    dialog.plain.Invalidate();
    // The second move, one pixel on, reaches the button even if the cursor already stood on its
    // centre. Nothing moves the cursor afterwards, so the button can still be hot when the screen
    // is saved.
    PlayInput({MoveTo(dialog.CentreOf(dialog.semiFlat)), MoveTo(dialog.CentreOf(dialog.semiFlat) + CSize(1, 0))});
    EXPECT_TRUE(dialog.semiFlat.highlighted) << "the semi-flat button shows hot in the picture";

    // The board ends at y 470; the frame starts at 480 and the dialog at 490, so neither covers
    // the strips.
    OwnedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Tabbed toolbar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(520, 480, 1010, 700)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPTabbedToolbar tabbed;
    ASSERT_TRUE(tabbed.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE830,
                              CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagDockable));
    tabbed.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&tabbed);
    ASSERT_NE(nullptr, tabbed.GetDockSite());
    CVrxPToolBar build;
    CVrxPToolBar debug;
    const struct
    {
        CVrxPToolBar* bar;
        const char* title;
        std::vector<const char*> buttons;
    } toolbars[] = {{&build, "Build", {"Compile", "Link", "Clean"}},
                    {&debug, "Debug", {"Run", "Step", "Stop", "Watch"}}};
    // One counter numbers bars and buttons alike: Build is 0xE840 with buttons up to 0xE843, Debug
    // is 0xE844 with buttons up to 0xE848.
    UINT nId = 0xE840;
    for (const auto& toolbar : toolbars)
    {
        ASSERT_TRUE(toolbar.bar->CreateWithDefaultStyle(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, nId++));
        toolbar.bar->SetWindowText(toolbar.title);
        for (const char* text : toolbar.buttons)
            toolbar.bar->InsertButtonCopy(CVrxPToolbarButton(nId++, -1, text));
        ASSERT_TRUE(tabbed.AddBar(toolbar.bar, TRUE, FALSE, FALSE));
    }
    // The bars were added in the order of the table, so tab 1 is Debug, and Build has to be the
    // hidden one.
    tabbed.TabWindow()->ActivateTab(1);
    frame.RecalcLayout();
    EXPECT_TRUE(debug.IsWindowVisible());
    EXPECT_FALSE(build.IsWindowVisible());

    // All three windows must have painted before the screen is watched for settling; saved sooner,
    // the picture could miss one of them.
    windriver::pump_until(
        [&] { return windriver::painted(frame) && windriver::painted(dialog) && windriver::painted(board); });
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    windriver::pump_until_settled(screen);
    windriver::save_screen(g_shot);
    // The windows go while the strips, pages and bars are still in scope, so no window outlives
    // the object attached to it.
    frame.DestroyWindow();
    dialog.DestroyWindow();
    board.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    // Comes before InitGoogleTest, which takes the arguments it knows out of argv, and before the
    // run, since the test reads the name.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
