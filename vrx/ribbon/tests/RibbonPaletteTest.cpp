// The palette button: its grid scrolls by rows and stops at the last one,
// a pick outside the shown rows scrolls it in, a pick in its drop-down
// sends the selection command once (then the palette's own command again),
// the drop-down's icons scroll by wheel notches and pages, and its gripper
// stops at the grid's size with the popup's borders round it; its commands
// lie under a line across it, in a menu's image column.

#include "RibbonTestFixtures.h"

#include "foundation/CVrxPMenuGlyphs.h"
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

namespace
{
// The palette's own command and the one a drop-down pick sends have different numbers, so the
// recorded commands show which of the two was sent.
constexpr UINT paletteId = 950;
constexpr UINT selectionId = 951;
constexpr int imageSize = 20;

// Walks the palette's icons and returns the first whose index matches. The scroll and menu icons
// have reserved indices, and an image's index is its number, so this finds either kind. The cast
// skips icons of another class. Returns null if nothing matches, so callers check before use.
CVrxPRibbonPaletteIcon* NavigationIcon(CVrxPRibbonPaletteButton& palette, int nIndex)
{
    for (int i = 0; i < palette.GetIconCount(); ++i)
    {
        CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(palette.GetIcon(i));
        if (pIcon != nullptr && pIcon->GetIndex() == nIndex)
        {
            return pIcon;
        }
    }
    return nullptr;
}

// Ten images in a grid of 4 columns and 2 rows.
class RibbonPaletteGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppendStrip(palette.GetImages(), imageSize, 10);
        // Room for four images of 20, the menu glyph's column and 12 for the edges. The height is
        // two images plus 5, too little for a third row.
        const int nWidth = 4 * imageSize + CVrxPMenuGlyphs::GetImageSize().cx + 12;
        palette.SetElementRect(CRect(0, 0, nWidth, 2 * imageSize + 5));
        palette.EnsureTexts(&dc);
    }

    FixedFontDC dc;
    CVrxPRibbonPaletteButton palette{paletteId, _T("Styles")};
};

// Ten images in 4 columns fill three rows (4, 4 and 2). Two rows show, so the last first row is 3
// - 2 = 1 and one step down reaches the end.
TEST_F(RibbonPaletteGridTest, ScrollingDownStopsAtTheLastFirstRowAndDisablesTheScrollDownIcon)
{
    EXPECT_EQ(4, palette.GetColumns());
    EXPECT_EQ(2, palette.GetRows());
    EXPECT_EQ(1, palette.GetLastFirstRow());
    CVrxPRibbonPaletteIcon* pUp = NavigationIcon(palette, CVrxPRibbonPaletteIcon::scrollUpIndex);
    CVrxPRibbonPaletteIcon* pDown = NavigationIcon(palette, CVrxPRibbonPaletteIcon::scrollDownIndex);
    ASSERT_NE(nullptr, pUp);
    ASSERT_NE(nullptr, pDown);
    EXPECT_TRUE(pUp->DisabledFlag());
    EXPECT_FALSE(pDown->DisabledFlag());
    // Rows 0 and 1 show: images 0 to 7.
    EXPECT_FALSE(palette.ImageIcon(7)->GetElementRect().IsRectEmpty());
    // Image 8 opens the third row. An image scrolled out of view has an empty rectangle, which is
    // how these tests tell hidden from shown.
    EXPECT_TRUE(palette.ImageIcon(8)->GetElementRect().IsRectEmpty());

    // The result says whether the rows moved: TRUE for the step from row 0 to row 1, FALSE for the
    // next call, which finds the palette at its last first row.
    EXPECT_TRUE(pDown->ExtraQueryB());
    EXPECT_EQ(1, palette.GetFirstRow());
    EXPECT_TRUE(pDown->DisabledFlag());
    EXPECT_FALSE(pUp->DisabledFlag());
    EXPECT_FALSE(pDown->ExtraQueryB());
    // A click on the disabled icon takes another path than the call above and must stop at the
    // same row.
    palette.OnIconClicked(pDown);
    EXPECT_EQ(1, palette.GetFirstRow());
    EXPECT_TRUE(palette.ImageIcon(0)->GetElementRect().IsRectEmpty());
    EXPECT_FALSE(palette.ImageIcon(9)->GetElementRect().IsRectEmpty());
    // Images 4 and 8 both stand in column 0, in neighbouring rows, so their tops differ by exactly
    // one cell height.
    EXPECT_EQ(palette.ImageIcon(4)->GetElementRect().top, palette.ImageIcon(0 + 8)->GetElementRect().top -
                                                              palette.GetCellSize().cy);
}

// The cases run in order on one palette, each from the rows the last one left. Image 9 is in row 9
// / 4 = 2, so the first row becomes 1. Image 0 then lies above the view and brings it back to 0.
// Image 5 is in row 1, which already shows.
TEST_F(RibbonPaletteGridTest, PickingAnImageOutOfViewScrollsItInAndKeepsTheSelection)
{
    struct Case
    {
        int nImage;
        int nFirstRow;
    };
    // A shown image leaves the rows where they are.
    for (const Case& c : {Case{9, 1}, Case{0, 0}, Case{5, 0}})
    {
        SCOPED_TRACE(c.nImage);
        palette.OnIconClicked(palette.ImageIcon(c.nImage));
        EXPECT_EQ(c.nImage, palette.GetSelectedIndex());
        EXPECT_EQ(c.nFirstRow, palette.GetFirstRow());
        EXPECT_FALSE(palette.ImageIcon(c.nImage)->GetElementRect().IsRectEmpty());
        for (int i = 0; i < 10; ++i)
        {
            // Just the picked image is checked, so a pick must also clear the mark of the one
            // before. The BOOL is made a bool first so that the two sides compare as truth values.
            EXPECT_EQ(i == c.nImage, palette.ImageIcon(i)->CheckedFlag() != FALSE) << i;
        }
        // The selection can also be read by command ID alone, without the palette object.
        EXPECT_EQ(c.nImage, CVrxPRibbonPaletteButton::StoredSelection(paletteId));
    }
}

// Puts the palette in a panel of a real window, because these tests drive it with mouse input and
// read the commands that arrive at the host window. A test appends its images and calls
// host.Layout() before it opens the drop-down.
class RibbonPaletteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pCategory = host.AddCategory(_T("Home"));
        CVrxPRibbonPanel* pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(_T("Styles")));
        pPalette = new CVrxPRibbonPaletteButton(paletteId, _T("Styles"), 0, 0);
        pPalette->SetSelectionCommandId(selectionId);
        // The panel holds the element from here on. The fixture keeps a plain pointer and does not
        // delete it.
        pPanel->AppendElement(pPalette);
        // Mouse input goes to whatever window lies under the pointer, so the host asks to be in
        // front before a test clicks.
        host.window.SetForegroundWindow();
    }
    // A test may end with the drop-down open, after a failed assertion or because it never closes
    // it. The active popup is shared by the whole process, so the chain is closed and messages are
    // pumped until it is gone, before the host is destroyed.
    void TearDown() override
    {
        if (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup())
        {
            pPopup->CloseChain();
        }
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    // Takes the point in the client coordinates of wnd, the system in which element rectangles are
    // given. This member hides the free function of the same name, so the call to that one needs
    // its leading colons.
    void ClickAt(CPoint point, CWnd& wnd)
    {
        wnd.ClientToScreen(&point);
        ::ClickAt(point);
    }
    // The popup the palette's menu icon opened, once it shows.
    CVrxPRibbonPanelMenu* OpenDropDown()
    {
        CVrxPRibbonPaletteIcon* pMenu = NavigationIcon(*pPalette, CVrxPRibbonPaletteIcon::menuIndex);
        // An empty rectangle means the icon has no place yet, as before a layout, and its centre
        // would be no point to click.
        if (pMenu == nullptr || pMenu->GetElementRect().IsRectEmpty())
        {
            return nullptr;
        }
        ClickAt(pMenu->GetElementRect().CenterPoint(), host.bar);
        windriver::pump_until([pMenu] { return pMenu->PopupOpenFlag() != FALSE; }, 2000);
        // Null if the popup did not open in time or is of another class; the tests assert on it.
        return dynamic_cast<CVrxPRibbonPanelMenu*>(pMenu->GetPopupMenu());
    }
    // The drop-down's panel has icons of its own for the images. This finds one by image number,
    // or returns null. Its rectangle is in the coordinates of the popup's bar, not of the ribbon
    // bar.
    static CVrxPBaseRibbonElement* CopyOfImage(CVrxPRibbonPanel& panel, int nImage)
    {
        for (int i = 0; i < panel.GetCount(); ++i)
        {
            CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(panel.GetElement(i));
            if (pIcon != nullptr && pIcon->GetIndex() == nImage)
            {
                return pIcon;
            }
        }
        return nullptr;
    }

    RibbonHost host;
    CVrxPRibbonPaletteButton* pPalette = nullptr;
};

TEST_F(RibbonPaletteTest, APickInTheDropDownSendsTheSelectionCommandOnceThenThePalettesOwn)
{
    AppendStrip(pPalette->GetImages(), imageSize, 10);
    host.Layout();
    CVrxPRibbonPanelMenu* pPopup = OpenDropDown();
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanel* pShown = pPopup->PanelMenuBar().GetPanel();
    ASSERT_EQ(pPalette, pShown->GetPaletteOwner());
    CVrxPBaseRibbonElement* pCopy = CopyOfImage(*pShown, 3);
    ASSERT_NE(nullptr, pCopy);
    ASSERT_FALSE(pCopy->GetElementRect().IsRectEmpty());

    ClickAt(pCopy->GetElementRect().CenterPoint(), pPopup->PanelMenuBar());
    EXPECT_TRUE(windriver::pump_until([this] { return !host.window.commands.empty(); }, 2000));
    // A second command, were one to come, would come within this.
    windriver::pump_for(windriver::kInputArrival);
    // Comparing the whole list catches a repeated command as well as the palette's own ID sent in
    // place of the selection's.
    EXPECT_EQ(std::vector<UINT>({selectionId}), host.window.commands);
    EXPECT_EQ(3, pPalette->GetSelectedIndex());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    // Fired directly, the palette sends its own ID even though a selection command is set. The
    // list still holds the first command, so both are expected, in order.
    pPalette->FireCommand(FALSE);
    EXPECT_EQ(std::vector<UINT>({selectionId, paletteId}), host.window.commands);
}

// An image of the gallery has no command of its own: its menu offers the
// gallery to the quick access toolbar.
TEST_F(RibbonPaletteTest, ARightClickOnAnImageOffersTheGalleryToTheQuickAccessToolbar)
{
    AppendStrip(pPalette->GetImages(), imageSize, 10);
    host.Layout();
    // Index 1 is a plain image here, not one of the reserved scroll or menu icons.
    CVrxPRibbonPaletteIcon* pImage = NavigationIcon(*pPalette, 1);
    ASSERT_NE(nullptr, pImage);
    ASSERT_FALSE(pImage->GetElementRect().IsRectEmpty());
    // In place before the click, with the text of the item to choose, since the menu comes up
    // while messages are being pumped.
    ChoosingMenuManager menus;
    menus.choice = _T("Add to Quick Access Toolbar");
    const CPoint point = host.ScreenPoint(*pImage);
    windriver::point_at(point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
    ASSERT_TRUE(windriver::pump_until([&menus] { return menus.shown > 0; }, 3000));
    EXPECT_TRUE(menus.Offers(menus.choice));
    CList<UINT, UINT> ids;
    host.bar.GetQuickAccessIds(ids);
    // One entry with the palette's ID: the choice made on the image added the gallery as a whole.
    ASSERT_EQ(1, ids.GetCount());
    EXPECT_EQ(paletteId, ids.GetHead());
}

TEST_F(RibbonPaletteTest, TheDropDownsIconsScrollByWholeWheelNotchesAndStopAtTheLastPage)
{
    // Enough images that the drop-down cannot show them together and gets a scroll bar.
    AppendStrip(pPalette->GetImages(), imageSize, 200);
    host.Layout();
    CVrxPRibbonPanelMenu* pPopup = OpenDropDown();
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanel* pShown = pPopup->PanelMenuBar().GetPanel();
    const int nLine = pPalette->ScrollStep();
    CVrxPBaseRibbonElement* pFirst = CopyOfImage(*pShown, 0);
    ASSERT_NE(nullptr, pFirst);
    const int nTop = pFirst->GetElementRect().top;
    struct Step
    {
        short zDelta;
        int nPosition;
    };
    for (const Step& step : {Step{119, 0}, Step{-240, 2 * nLine}, Step{-119, 2 * nLine}, Step{120, nLine},
                             Step{360, 0}})
    {
        SCOPED_TRACE(step.zDelta);
        pPopup->ScrollByWheel(step.zDelta);
        EXPECT_EQ(step.nPosition, pShown->GetPaletteScrollPosition());
        // The icon moves up by just the scroll position, so at 2 * nLine its top is that far above
        // where it started.
        EXPECT_EQ(nTop - step.nPosition, pFirst->GetElementRect().top);
    }

    CScrollBar* pScrollBar = pShown->GetPaletteScrollBar();
    ASSERT_NE(nullptr, pScrollBar);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(pScrollBar->GetScrollInfo(&info, SIF_ALL));
    // Without a range larger than the page there would be nothing to scroll, and the loop below
    // would prove nothing.
    ASSERT_GT(info.nMax - static_cast<int>(info.nPage), 0);
    for (int i = 0; i < 100; ++i)
    {
        // Sent as Windows sends it for a scroll bar control, with the control's handle in lParam.
        // The loop keeps paging once the end is reached, so the position must hold at its last
        // value.
        pPopup->PanelMenuBar().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                                           reinterpret_cast<LPARAM>(pScrollBar->GetSafeHwnd()));
    }
    EXPECT_EQ(info.nMax - static_cast<int>(info.nPage), pShown->GetPaletteScrollPosition());
}

TEST_F(RibbonPaletteTest, TheResizableDropDownShrinksNoSmallerThanItsGridWithTheBorderOnEverySide)
{
    AppendStrip(pPalette->GetImages(), imageSize, 40);
    pPalette->SetResizableDropDown(TRUE);
    host.Layout();
    CVrxPRibbonPanelMenu* pPopup = OpenDropDown();
    ASSERT_NE(nullptr, pPopup);
    // The grid alone, without borders or shadow; both come into the sums at the end.
    const CSize sizeGrid = pPopup->PanelMenuBar().GetPanel()->PaletteMenuSize();
    ASSERT_GT(sizeGrid.cx, 0);
    ASSERT_GT(sizeGrid.cy, 0);
    ASSERT_FALSE(pPopup->Gripper().IsRectEmpty());
    const int nBorder = CVrxPVisualManager::Instance()->QueryRibbonPanelMenuBorderSize(pPopup);
    ASSERT_GT(nBorder, 0);

    CRect rectGripper = pPopup->Gripper();
    pPopup->ClientToScreen(&rectGripper);
    // Grabs the gripper near its right end, half its height in from the edge. With a height of 12
    // the point is 6 left of the right edge and level with the middle.
    const CPoint corner(rectGripper.right - rectGripper.Height() / 2, rectGripper.CenterPoint().y);
    CRect rectBefore;
    pPopup->GetWindowRect(&rectBefore);
    windriver::send_mouse(0, corner);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, corner);
    // Drags 400 up and to the left in four moves, aiming well below the smallest size so that the
    // limit, not the pointer, sets the result.
    for (int step = 1; step <= 4; step++)
    {
        windriver::send_mouse(0, CPoint(corner.x - 100 * step, corner.y - 100 * step));
    }
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, CPoint(corner.x - 400, corner.y - 400));
    // The resize runs until the button goes up, holding the capture.
    windriver::pump_until([&] {
        CRect rect;
        pPopup->GetWindowRect(&rect);
        // Both conditions are needed: before the press has been handled there is no capture
        // either, so that test alone could end the wait too early.
        return ::GetCapture() == NULL && rect != rectBefore;
    });

    CRect rectWindow;
    pPopup->GetWindowRect(&rectWindow);
    // The window rectangle includes the shadow on the right and bottom, so its depth is taken off
    // first. A grid 80 wide with a border of 2 leaves 80 + 2 * 2 = 84.
    EXPECT_EQ(sizeGrid.cx + 2 * nBorder, rectWindow.Width() - pPopup->ShadeDepth());
    EXPECT_EQ(sizeGrid.cy + 2 * nBorder, rectWindow.Height() - pPopup->ShadeDepth());
}

// The XP look for one test.
class XPLook
{
public:
    XPLook() { CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP)); }
    // Runs on an early return from a failed assertion too, so the XP look does not stay on for
    // later tests.
    ~XPLook() { CVrxPVisualManager::SelectClass(nullptr); }
    // The cast holds only while this object lives, since its constructor is what chose the XP
    // class.
    CVrxPVisualManagerXP& Look() const { return *static_cast<CVrxPVisualManagerXP*>(CVrxPVisualManager::Instance()); }
};

TEST_F(RibbonPaletteTest, TheDropDownsCommandsLieUnderALineAcrossItInAMenusImageColumn)
{
    XPLook xp;
    AppendStrip(pPalette->GetImages(), imageSize, 10);
    // A command besides the images is what gives the drop-down a command area; with no image, it
    // leaves the image column's background bare.
    pPalette->AppendSubElement(new CVrxPRibbonButton(952, _T("Clear Style"), -1, -1));
    host.Layout();
    CVrxPRibbonPanelMenu* pPopup = OpenDropDown();
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    // A bar without an image column of its own still gives its commands one.
    bar.noImageColumn = TRUE;
    const CRect rectCommands = bar.GetPanel()->GetPaletteCommandArea();
    ASSERT_FALSE(rectCommands.IsRectEmpty());
    // Paints before it returns, so the pixels read below are those of the bar with the flag just
    // set.
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    // Three samples: the area's top row, a quarter of the way across, for the line; one pixel in
    // at mid-height for the image column; and three pixels above the area for the background
    // behind the icons.
    const COLORREF line = ::GetPixel(hDC, rectCommands.left + rectCommands.Width() / 4, rectCommands.top);
    const COLORREF column = ::GetPixel(hDC, rectCommands.left + 1, rectCommands.CenterPoint().y);
    const COLORREF icons = ::GetPixel(hDC, rectCommands.left + 1, rectCommands.top - 3);
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    // The expected colours come from the manager itself, so the test does not depend on fixed
    // colour values.
    EXPECT_EQ(xp.Look().separatorColor, line);
    EXPECT_EQ(xp.Look().toolbarColor, column);
    EXPECT_EQ(xp.Look().menuColor, icons);
}
} // namespace
