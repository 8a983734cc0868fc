/*
 * Tests the colour bar, the colour menu button and the colour popup, from layout arithmetic and
 * archive bytes up to real mouse and key input on live windows. Helpers make predictable palettes,
 * pass objects through memory archives and turn client rectangles into screen points. A popup
 * holds a bar, and a pick in that bar travels back to the button that opened it, or for a torn-off
 * bar to the frame. Visual manager, icon size, customise mode, colour depth and frame override are
 * shared by the whole process, so a test that changes one puts it back.
 */
#include "colours/tests/WindowPicture.h"
#include "app/CCmdUI.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "frames/CFrameWnd.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/tests/TestCanvas.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPWorkspace.h"
#include "panes/colours/CColorPopup.h"
#include "panes/colours/CVrxPColorMenuButton.h"
#include "panes/colours/CVrxPColorsDialog.h"
#include "ribbon/pickers/CVrxPRibbonColorButton.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "tests/RealInput.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// All 32 bits are set, while RGB() leaves the top byte zero, so no real colour can equal this
// value. The bars take it for a selection or an automatic colour that is not set.
const COLORREF none = static_cast<COLORREF>(-1);

// Red climbs by 5 and green falls by 5 per colour, so up to 52 colours differ from each other and
// a test can tell which swatch it met. Colour 2, for example, is RGB(10, 245, 74). A shorter list
// is the start of a longer one.
std::vector<COLORREF> MakeColors(int nCount)
{
    std::vector<COLORREF> colors;
    for (int i = 0; i < nCount; i++)
        colors.push_back(RGB(i * 5, 255 - i * 5, (i * 37) % 256));
    return colors;
}

// What the object writes to an archive.
template <class T>
std::vector<BYTE> StoredBytes(T& object)
{
    CMemFile file;
    {
        // The inner scope ends the archive, and that flushes its buffer into the file. Without it
        // the length taken below could fall short of what was written.
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    // Storing left the file position at the end, where a read would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// The object loads itself from the bytes; what the load throws goes on.
template <class T>
void LoadFrom(const std::vector<BYTE>& bytes, T& object)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    // Declared after the file, so it is destroyed first, also when an exception from Serialize
    // unwinds this function.
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

// Button rectangles are in the client coordinates of their bar, while played input needs screen
// coordinates. The conversion works on a copy, so a live button's rectangle can be passed in.
CRect ScreenRect(CWnd& wnd, const CRect& rect)
{
    CRect screen = rect;
    wnd.ClientToScreen(&screen);
    return screen;
}

// Plays a whole left click, pointer move included. It does not wait for the outcome, so callers
// pump messages until the effect they expect shows.
void ClickAt(CPoint point)
{
    PlayInput({MoveTo(point), PressAt(point), ReleaseAt(point)});
}
} // namespace

// With no counts given, the columns are the whole part of the square root plus one, and the rows
// are rounded up. For 48 colours that is 6 + 1 = 7 columns and 48 / 7, so 7 rows; for 20 it is 5
// by 4. No colours still give one column, but no rows. With two rows fixed, 20 colours need 10
// columns; with three columns fixed, they need 7 rows.
TEST(ColorBar, GridTakesTheSquareRootPlusOneColumns)
{
    struct Case
    {
        int colors;
        // Zero in this or the next two counts means that none is prescribed.
        int columns;
        int rowsWhenHorizontal;
        int columnsWhenVertical;
        BOOL vertical;
        BOOL toolbar;
        int expectedColumns;
        int expectedRows;
    };
    const Case cases[] = {
        {48, 0, 0, 0, FALSE, FALSE, 7, 7}, {20, 0, 0, 0, FALSE, FALSE, 5, 4}, {48, 8, 0, 0, FALSE, FALSE, 8, 6},
        {1, 0, 0, 0, FALSE, FALSE, 2, 1},  {0, 0, 0, 0, FALSE, FALSE, 1, 0},
        // A torn-off bar docked horizontally keeps its row count, vertically its columns.
        {20, 0, 2, 3, FALSE, TRUE, 10, 2}, {20, 0, 2, 3, TRUE, TRUE, 3, 7},
        // A popup's bar ignores the docked counts.
        {20, 0, 2, 3, FALSE, FALSE, 5, 4}};
    for (const Case& c : cases)
    {
        CVrxPColorBar bar(MakeColors(c.colors), none, nullptr, nullptr, nullptr, {}, c.columns, c.rowsWhenHorizontal,
                          c.columnsWhenVertical, none, 1);
        // The docked counts passed above take effect only with this flag set, so it has to be in
        // place before the grid is asked for.
        bar.isToolbar = c.toolbar;
        const CSize grid = bar.GridSize(c.vertical);
        EXPECT_EQ(grid.cx, c.expectedColumns) << c.colors << " colours, " << c.columns << " columns";
        EXPECT_EQ(grid.cy, c.expectedRows) << c.colors << " colours, " << c.columns << " columns";
    }
}

// The 48 swatches make a 7 by 7 grid, so each total starts from 7 * 17 = 119 pixels, plus a margin
// of 4 on both sides: 127.
TEST(ColorBar, ExtentAddsTextRowsAndTheDocumentSection)
{
    // Cells 17 x 17, text rows 25, margins 4.
    CVrxPColorBar plain(MakeColors(48), none, nullptr, nullptr, nullptr, {}, 0, 0, 0, none, 1);
    EXPECT_EQ(plain.MeasureButtonsExtent(FALSE), CSize(7 * 17 + 8, 7 * 17 + 8));
    CVrxPColorBar both(MakeColors(48), none, "Automatic", "More", nullptr, {}, 0, 0, 0, 0, 1);
    EXPECT_EQ(both.MeasureButtonsExtent(FALSE), CSize(127, 25 + 25 + 119 + 8));
    // With no automatic button above the grid, the other button costs 4 pixels more than its text
    // row: 4 + 25 + 119 + 8 = 156.
    CVrxPColorBar otherOnly(MakeColors(48), none, nullptr, "More", nullptr, {}, 0, 0, 0, none, 1);
    EXPECT_EQ(otherOnly.MeasureButtonsExtent(FALSE).cy, 4 + 25 + 119 + 8);
    // Nine document colours: two rows of seven columns.
    CVrxPColorBar document(MakeColors(48), none, nullptr, nullptr, "Document", MakeColors(9), 0, 0, 0, none, 1);
    // The section adds a gap of 4, two swatch rows of 17, a caption row of 25 and another gap of
    // 4. That is 67 on top of the plain 127, so 194.
    EXPECT_EQ(document.MeasureButtonsExtent(FALSE).cy, 119 + 8 + 4 + 2 * 17 + 25 + 4);
    // Docked off a popup the document section is hidden.
    document.showDocumentColors = FALSE;
    EXPECT_EQ(document.MeasureButtonsExtent(FALSE).cy, 119 + 8);
}

TEST(ColorBar, ItemsFollowTheLabelsAndTheSelection)
{
    // The selection is the third of the four swatches. Since the automatic button takes index 0,
    // that swatch is item 3.
    CVrxPColorBar bar(MakeColors(4), MakeColors(4)[2], "Automatic", "More", "Document", {RGB(1, 2, 3)}, 0, 0, 0,
                      0, 1);
    bar.RebuildButtons();
    // Automatic, 4 swatches, separator, caption, 1 document swatch,
    // separator, other, custom slot.
    ASSERT_EQ(bar.ButtonCount(), 11);
    EXPECT_TRUE(bar.ColorButton(0)->isAutomatic);
    EXPECT_FALSE(bar.ColorButton(0)->highlighted);
    EXPECT_TRUE(bar.ColorButton(3)->highlighted);
    // The separator is asked for through ButtonAt, because it is a plain toolbar button and
    // ColorButton answers only for colour items.
    EXPECT_TRUE(bar.ButtonAt(5)->IsSeparator());
    EXPECT_TRUE(bar.ColorButton(6)->isLabel);
    EXPECT_TRUE(bar.ColorButton(7)->isDocument);
    EXPECT_TRUE(bar.ColorButton(9)->isOther);
    EXPECT_TRUE(bar.ColorButton(10)->isCustom);
    // Found among the swatches: the slot is not highlighted.
    EXPECT_FALSE(bar.ColorButton(10)->highlighted);

    // With nothing selected, the automatic item carries the highlight. The custom slot at the end
    // must stay plain, since an unset selection is not a custom colour.
    CVrxPColorBar automatic(MakeColors(4), none, "Automatic", "More", nullptr, {}, 0, 0, 0, 0, 1);
    automatic.RebuildButtons();
    EXPECT_TRUE(automatic.ColorButton(0)->highlighted);
    EXPECT_FALSE(automatic.ColorButton(automatic.ButtonCount() - 1)->highlighted);
}

// Each channel is written as two upper-case hex digits in the order red, green, blue. An item with
// a label of its own shows that label instead, and a disabled item shows no tip.
TEST(ColorBar, TooltipsGiveTheSwatchColourInHex)
{
    CColorButton swatch(RGB(0x12, 0xAB, 0xFF), FALSE, FALSE);
    EXPECT_STREQ(swatch.TooltipText(), "Hex={12,AB,FF}");
    CColorButton other(none, FALSE, TRUE, "More Colors...");
    EXPECT_STREQ(other.TooltipText(), "More Colors...");
    swatch.style |= CVrxPToolbarButton::styleDisabled;
    EXPECT_TRUE(swatch.TooltipText().IsEmpty());
}

namespace
{
// Enables the colour command while allowed is set.
class ColorCommandFrame : public TestMdiFrame
{
public:
    static constexpr UINT colorCommand = 0x8102;
    BOOL allowed = TRUE;
    // The message ids the frame was asked to show in the status bar, in order of arrival. Tests
    // clear the list just before the step they want to judge.
    std::vector<WPARAM> prompts;

    // Only listens: the message still goes to the base class, so the frame behaves as it would
    // without the record.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETMESSAGESTRING)
            prompts.push_back(wParam);
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }

    // Answers the state query for the one command itself and returns TRUE to end the routing
    // there. The other commands and codes take the normal route, which lets TestMdiFrame see them.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID == colorCommand && nCode == CN_UPDATE_COMMAND_UI)
        {
            // For CN_UPDATE_COMMAND_UI the extra pointer is the CCmdUI of the item being updated,
            // which makes the cast valid. It would not be for other notification codes.
            static_cast<CCmdUI*>(pExtra)->Enable(allowed);
            return TRUE;
        }
        return TestMdiFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};
} // namespace

// The swatches have no command state of their own: the state of the bar's single command must
// reach every colour item on each idle update.
TEST(ColorBar, TheBarsCommandStateGreysEverySwatchAndTheBarIsAToolbarWithoutLabels)
{
    ColorCommandFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "colour command", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320)));
    CVrxPColorBar source(MakeColors(3), none, "Auto", "Other", "", {}, 4, 2, 3, RGB(0, 0, 0),
                         ColorCommandFrame::colorCommand);
    // This constructor makes the torn-off copy of a popup's bar, bound to the command given here.
    // The tests below build their toolbars the same way.
    CVrxPColorBar bar(source, ColorCommandFrame::colorCommand);
    ASSERT_TRUE(bar.CreateBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE860));
    bar.SetOwner(&frame);
    EXPECT_FALSE(bar.AllowsTextLabels());
    EXPECT_TRUE(bar.IsListedOnToolbarsPage());
    // Starts disabled and goes both ways, so a bar that only ever greys, or only ever enables,
    // fails.
    for (BOOL bAllowed : {FALSE, TRUE, FALSE})
    {
        SCOPED_TRACE(bAllowed);
        frame.allowed = bAllowed;
        // Sent directly, so the update is finished when the call returns and the test need not
        // wait for the message loop to go idle.
        bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        EXPECT_EQ(bAllowed, bar.enabled);
        int nSwatches = 0;
        for (int i = 0; i < bar.ButtonCount(); i++)
        {
            const CColorButton* pButton = bar.ColorButton(i);
            // Separators are no colour items and come back as null.
            if (pButton == nullptr)
                continue;
            nSwatches++;
            // Both sides are reduced to true or false, because the style test yields a bit mask
            // and not 1.
            EXPECT_EQ(bAllowed == FALSE, (pButton->style & CVrxPToolbarButton::styleDisabled) != 0) << i;
        }
        // Guards the loop above, which would pass without checking anything if the bar had no
        // colour items. Here 1 + 3 + 1 = 5 is the least that counts.
        EXPECT_GE(nSwatches, 5) << "automatic, three swatches and other";
    }
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// Whatever swatch the mouse is over, the status bar tells of the bar's
// command.
TEST(ColorBar, ASwatchUnderTheMousePromptsTheBarsCommand)
{
    ColorCommandFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "colour prompt", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320)));
    CVrxPColorBar source(MakeColors(3), none, "Auto", "Other", "", {}, 4, 2, 3, RGB(0, 0, 0),
                         ColorCommandFrame::colorCommand);
    CVrxPColorBar bar(source, ColorCommandFrame::colorCommand);
    ASSERT_TRUE(bar.CreateBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE860));
    bar.SetOwner(&frame);
    // Over the frame's client area, which lies above it.
    bar.SetWindowPos(&CWnd::wndTop, 10, 10, 200, 120, SWP_NOACTIVATE);
    ::SetForegroundWindow(frame.GetSafeHwnd());
    // Real mouse input goes to whatever window lies under the pointer, so the frame must be in
    // front before the pointer moves.
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    // Looks for the first item that is a swatch and has a place on the bar. Items with an empty
    // rectangle are passed over, as the mouse cannot reach them.
    int nSwatch = -1;
    for (int i = 0; i < bar.ButtonCount() && nSwatch < 0; i++)
        if (bar.ColorButton(i) != nullptr && !bar.ColorButton(i)->isAutomatic && !bar.ColorButton(i)->isLabel &&
            !bar.ButtonAt(i)->rect.IsRectEmpty())
            nSwatch = i;
    ASSERT_GE(nSwatch, 0);
    // If the swatch had the bar's command id itself, the prompt checked below would not show which
    // of the two was used.
    ASSERT_NE(ColorCommandFrame::colorCommand, bar.ButtonAt(nSwatch)->commandId) << "the swatch's own is another";
    // Creating and showing the windows may already have set status texts, and those must not
    // count.
    frame.prompts.clear();
    const CPoint centre = ScreenRect(bar, bar.ButtonAt(nSwatch)->rect).CenterPoint();
    PlayInput({MoveTo(centre)});
    windriver::pump_until([&] { return bar.GetHotIndex() == nSwatch; });
    EXPECT_EQ(nSwatch, bar.GetHotIndex());
    // Comparing the whole list also rules out a second prompt, or one for the swatch's own id.
    EXPECT_EQ(std::vector<WPARAM>{ColorCommandFrame::colorCommand}, frame.prompts);
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// A torn-off bar takes a toolbar's borders and gripper outside its client
// area; a popup's body has none.
TEST(ColorBar, OnlyATornOffBarHasANonClientBorder)
{
    ColorCommandFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "colour border", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320)));
    for (BOOL bToolbar : {TRUE, FALSE})
    {
        SCOPED_TRACE(bToolbar ? "torn off" : "popup body");
        CVrxPColorBar source(MakeColors(3), none, "Auto", "Other", "", {}, 4, 2, 3, RGB(0, 0, 0),
                             ColorCommandFrame::colorCommand);
        CVrxPColorBar bar(source, ColorCommandFrame::colorCommand);
        // Set before the window is created, so the first calculation of the client area already
        // goes by it.
        bar.isToolbar = bToolbar;
        // A docked toolbar's style: a border at the bottom and a gripper.
        ASSERT_TRUE(bar.CreateBar(&frame, 0x50402808, 0xE862));
        // SWP_FRAMECHANGED makes Windows work out the client area again, so the sizes read below
        // belong to the new window size.
        bar.SetWindowPos(nullptr, 10, 10, 200, 120, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        CRect rectWindow;
        bar.GetWindowRect(&rectWindow);
        CRect rectClient;
        bar.GetClientRect(&rectClient);
        if (bToolbar)
        {
            // Areas are compared rather than single sides, so the test does not depend on which
            // edge holds the border or the gripper.
            EXPECT_LT(rectClient.Width() * rectClient.Height(), rectWindow.Width() * rectWindow.Height());
            frame.SetForegroundWindow();
            bar.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            // Repaints the non-client part as well, and at once. The picture saved below is there
            // to be looked at; no check reads it.
            bar.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            bar.GetWindowRect(&rectWindow);
            windriver::pump_until_settled(rectWindow);
            SaveWindowPicture(bar.GetSafeHwnd(), "colour_bar_torn_off");
        }
        else
            EXPECT_EQ(rectWindow.Size(), rectClient.Size());
        // The next round creates a bar with the same control id in the same frame, so this one has
        // to go first.
        bar.DestroyWindow();
    }
    frame.DestroyWindow();
}

// Enter on the bar picks the highlighted colour; with nothing highlighted
// it picks nothing.
TEST(ColorBar, EnterPicksOnlyAHighlightedColour)
{
    ColorCommandFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "colour keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320)));
    // Without labels the bar has no automatic or other button, so whatever the arrow key
    // highlights is one of the three swatches.
    CVrxPColorBar source(MakeColors(3), none, nullptr, nullptr, nullptr, {}, 4, 2, 3, RGB(0, 0, 0),
                         ColorCommandFrame::colorCommand);
    CVrxPColorBar bar(source, ColorCommandFrame::colorCommand);
    ASSERT_TRUE(bar.CreateBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE863));
    bar.SetOwner(&frame);
    bar.SetWindowPos(&CWnd::wndTop, 10, 10, 200, 120, SWP_NOACTIVATE);
    windriver::pump_until_painted(bar);
    // A picked colour makes the frame show message 0xE001 again. It may arrive among other
    // prompts, so the whole list is searched.
    const auto idlePrompted = [&frame] {
        return std::find(frame.prompts.begin(), frame.prompts.end(), 0xE001) != frame.prompts.end();
    };
    ASSERT_EQ(-1, bar.GetHotIndex());
    frame.prompts.clear();
    // The key is sent straight to the bar, and its handling is over when the call returns, so the
    // results can be checked without pumping.
    bar.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(none, bar.GetSelectedColor());
    EXPECT_FALSE(idlePrompted());

    bar.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    ASSERT_GE(bar.GetHotIndex(), 0);
    // Read before Enter is sent, because the pick may change which item is highlighted.
    const COLORREF highlighted = bar.ColorButton(bar.GetHotIndex())->color;
    frame.prompts.clear();
    bar.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(highlighted, bar.GetSelectedColor());
    EXPECT_TRUE(idlePrompted());
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// Items the layout moves hear of it once; a layout that moves nothing
// tells nothing.
TEST(ColorBar, TheLayoutTellsTheItemsItMoves)
{
    // A real colour item that counts how often the layout reports a new position to it.
    class MoveCountingButton : public CColorButton
    {
    public:
        MoveCountingButton() : CColorButton(RGB(1, 2, 3), FALSE, FALSE) {}
        void OnPositionChanged() override { moves++; }
        int moves = 0;
    };
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "colour layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320)));
    CVrxPColorBar source(MakeColors(3), none, nullptr, nullptr, nullptr, {}, 4, 2, 3, RGB(0, 0, 0), 0x8103);
    CVrxPColorBar bar(source, 0x8103);
    ASSERT_TRUE(bar.CreateBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE864));
    bar.SetWindowPos(nullptr, 10, 10, 200, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    // The bar works on this very object, so the test can go on watching its rectangle and its
    // counter through the pointer.
    auto* pButton = new MoveCountingButton;
    ASSERT_GE(bar.InsertButtonAt(pButton), 0);
    // An empty rectangle differs from any place the layout can give, so the next call is bound to
    // move the item.
    pButton->rect.SetRectEmpty();
    bar.LayoutButtons();
    EXPECT_FALSE(pButton->rect.IsRectEmpty());
    EXPECT_EQ(1, pButton->moves);
    // Nothing has changed since the last layout, so the item gets the same rectangle and must not
    // be told again.
    bar.LayoutButtons();
    EXPECT_EQ(1, pButton->moves) << "nothing moved";
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// A control in a dialog: square cells fill the rectangle as far as they
// can, the grid centred in it, and commands go to the parent.
TEST(ColorBar, AControlHasSquareCellsCentredInItsRectangle)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "colour control", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 520, 420)));
    const struct
    {
        CRect rect;
        int columns;
    } cases[] = {{CRect(10, 10, 170, 130), 5}, {CRect(10, 10, 250, 90), 10}, {CRect(10, 10, 130, 230), 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rect.Width() << "x" << c.rect.Height() << " columns " << c.columns);
        CVrxPColorBar bar;
        ASSERT_TRUE(bar.CreateControl(&frame, c.rect, 0x4321, c.columns));
        EXPECT_EQ(bar.cellWidth, bar.cellHeight) << "square cells";
        CRect window;
        bar.GetWindowRect(&window);
        EXPECT_EQ(c.rect.Size(), window.Size());
        CRect client;
        bar.GetClientRect(&client);
        const CSize extent = bar.MeasureButtonsExtent(FALSE);
        EXPECT_LE(extent.cx, client.Width());
        EXPECT_LE(extent.cy, client.Height());
        // The spare space is halved and rounded down, so an odd pixel ends up on the right; the
        // next line does the same for the bottom.
        EXPECT_EQ((client.Width() - extent.cx) / 2, bar.offsetX) << "centred";
        EXPECT_EQ((client.Height() - extent.cy) / 2, bar.offsetY);
        // The cells stop a pixel short of the largest that fits.
        bar.cellWidth += 2;
        bar.cellHeight += 2;
        // The text row follows the cell height: a cell of 17 gives 51 / 2, so 25. It has to be set
        // along with the cell, or the measured extent would mix the old size with the new.
        bar.textRowHeight = bar.cellHeight * 3 / 2;
        const CSize larger = bar.MeasureButtonsExtent(FALSE);
        // One side too large is enough, since the cells are square and the tighter side sets the
        // limit.
        EXPECT_TRUE(larger.cx > client.Width() || larger.cy > client.Height()) << "two pixels more would not fit";
        // Puts back the real sizes, because the window is still live and the checks below are
        // about the bar as it was created.
        bar.cellWidth -= 2;
        bar.cellHeight -= 2;
        bar.textRowHeight = bar.cellHeight * 3 / 2;
        // Finds the first colour item that the layout placed; separators and hidden items are
        // skipped.
        const CColorButton* pFirst = nullptr;
        for (int i = 0; i < bar.ButtonCount() && pFirst == nullptr; i++)
            if (bar.ColorButton(i) != nullptr && !bar.ColorButton(i)->rect.IsRectEmpty())
                pFirst = bar.ColorButton(i);
        ASSERT_NE(nullptr, pFirst);
        EXPECT_EQ(pFirst->rect.Width(), pFirst->rect.Height()) << "a swatch is square";
        EXPECT_EQ(&frame, bar.GetOwner());
        // As with any dialog control, the id passed on creation is also the command the parent
        // receives.
        EXPECT_EQ(0x4321u, bar.commandId);
        EXPECT_FALSE(bar.commandsToFrame);
        EXPECT_EQ(0u, bar.GetBarStyle() & ~CVrxPColorBar::controlStyleMask) << "no border or gripper";
        bar.DestroyWindow();
    }
    frame.DestroyWindow();
}

// A palette that cannot be read leaves the bar with no swatches, whose
// height no cell size changes: fitting must still come to an end.
TEST(ColorBar, AControlWithAnUnreadablePaletteStillFitsItsRectangle)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "colour control", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 520, 420)));
    LOGPALETTE logPalette = {0x300, 1, {{10, 20, 30, 0}}};
    // Creates a palette and deletes it again at once. What remains is a handle that is not null
    // but from which no entries can be read.
    const HPALETTE hGone = ::CreatePalette(&logPalette);
    ASSERT_NE(nullptr, hGone);
    ::DeleteObject(hGone);
    const CRect rect(10, 10, 170, 130);
    // Covers both ways to get a column count: worked out by the bar and prescribed by the caller.
    for (int nColumns : {0, 5})
    {
        SCOPED_TRACE(testing::Message() << "columns " << nColumns);
        CVrxPColorBar bar;
        ASSERT_TRUE(bar.CreateControl(&frame, rect, 0x4321, nColumns, hGone));
        for (int i = 0; i < bar.ButtonCount(); i++)
            EXPECT_EQ(nullptr, bar.ColorButton(i)) << "no swatch at " << i;
        CRect client;
        bar.GetClientRect(&client);
        CRect window;
        bar.GetWindowRect(&window);
        EXPECT_EQ(rect.Size(), window.Size());
        EXPECT_EQ(bar.cellWidth, bar.cellHeight);
        // The bound that must hold when the number of swatches sets none.
        EXPECT_LT(bar.cellHeight, client.Height()) << "no cell larger than the window";
        bar.DestroyWindow();
    }
    frame.DestroyWindow();
}

namespace
{
// A popup's bar of three colours to tear off, stored and read back as the
// workspace does: in the current version.
class TornOffArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        workspace.storedMajor = CVrxPWorkspace::storedMajorVersion;
        workspace.storedMinor = CVrxPWorkspace::storedMinorVersion;
    }

    CVrxPWorkspace workspace;
    // The selection RGB(9, 9, 9) and the two document colours are here so that the tests can show
    // them missing later. The counts 4, 2 and 3 differ, so swapped fields would be noticed.
    CVrxPColorBar source{MakeColors(3), RGB(9, 9, 9), "Auto", "Other", "Doc", MakeColors(2), 4, 2, 3, RGB(0, 0, 0),
                         77};
};
} // namespace

TEST_F(TornOffArchiveTest, TornOffBarArchiveKeepsNoSelectionNorDocumentColours)
{
    // Set on the source and not on the copy, so the check after the load covers both steps:
    // tearing off and storing.
    source.useSystemDialog = TRUE;
    // The copy gets command 78 while the source has 77, which shows that the argument wins over
    // the source's own id.
    CVrxPColorBar torn(source, 78);
    EXPECT_FALSE(torn.showDocumentColors);
    EXPECT_TRUE(torn.isToolbar);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        torn.Serialize(ar);
    }
    file.SeekToBegin();
    // A bar made with the default constructor, so the values checked below must have come from the
    // archive.
    CVrxPColorBar loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.columns, 4);
    EXPECT_EQ(loaded.rowsWhenHorizontal, 2);
    EXPECT_EQ(loaded.columnsWhenVertical, 3);
    EXPECT_EQ(loaded.colors, MakeColors(3));
    EXPECT_EQ(loaded.automaticColor, RGB(0, 0, 0));
    EXPECT_STREQ(loaded.automaticLabel, "Auto");
    EXPECT_STREQ(loaded.otherLabel, "Other");
    EXPECT_STREQ(loaded.documentLabel, "Doc");
    EXPECT_EQ(loaded.commandId, 78u);
    EXPECT_TRUE(loaded.useSystemDialog);
    EXPECT_TRUE(loaded.isToolbar);
    EXPECT_TRUE(loaded.documentColors.empty());
    // The source's RGB(9, 9, 9) is gone, and the rebuilt bar therefore highlights its automatic
    // button.
    EXPECT_EQ(loaded.selectedColor, none);
    // Rebuilt: automatic (highlighted), 3 swatches, separator, other, slot.
    ASSERT_EQ(loaded.ButtonCount(), 7);
    EXPECT_TRUE(loaded.ColorButton(0)->highlighted);

    // A count that cannot be stops the load.
    CMemFile damaged;
    {
        CArchive ar(&damaged, CArchive::store);
        // Without colours the archive ends with the colour count itself, so the count is the last
        // four bytes.
        torn.colors.clear();
        torn.Serialize(ar);
    }
    const ULONGLONG nLength = damaged.GetLength();
    damaged.Seek(static_cast<LONGLONG>(nLength - 4), CFile::begin);
    const int nBadCount = -5;
    // Overwrites just those four bytes. The file keeps its length, so the negative count is the
    // only thing wrong with it.
    damaged.Write(&nBadCount, 4);
    damaged.SeekToBegin();
    CVrxPColorBar refused;
    CArchive ar(&damaged, CArchive::load);
    EXPECT_THROW(refused.Serialize(ar), CArchiveException*);
}

// A damaged archive of a torn-off bar (a count past what a bar can hold, or
// cut short) is refused whole: the bar loading it keeps what it had.
TEST_F(TornOffArchiveTest, ADamagedArchiveLeavesTheBarAsItWas)
{
    CVrxPColorBar torn(source, 78);
    const std::vector<BYTE> stored = StoredBytes(torn);
    // The bar's own fields end the archive: four int32, the labels (a length
    // byte each), four int32 and the three colours.
    const size_t nColumnsAt = stored.size() - (16 + 5 + 6 + 4 + 16 + 12);
    // The count is the last number before the colours: 4 bytes for itself and 3 * 4 for the
    // colours make 16.
    const size_t nCountAt = stored.size() - 16;
    const struct
    {
        const char* name;
        size_t nAt;
        int nValue;
        // When this is not zero the archive is cut to that length; otherwise the value is written
        // over the four bytes at nAt. The cut at nColumnsAt + 18 passes the four numbers and ends
        // after the length byte and first letter of "Auto"; the cut at size - 2 ends halfway
        // through the third colour.
        size_t nCutTo;
    } cases[] = {
        {"columns", nColumnsAt, 0x7FFFFFFF, 0},
        {"rows when horizontal", nColumnsAt + 4, 0x10001, 0},
        {"columns when vertical", nColumnsAt + 8, 0x7FFFFFFF, 0},
        {"colour count", nCountAt, 0x7FFFFFFF, 0},
        {"cut in the colours", 0, 0, stored.size() - 2},
        {"cut in the labels", 0, 0, nColumnsAt + 18},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh copy, so no two kinds of damage mix.
        std::vector<BYTE> bytes = stored;
        if (c.nCutTo != 0)
            bytes.resize(c.nCutTo);
        else
            memcpy(bytes.data() + c.nAt, &c.nValue, 4);
        // Each field checked below differs from its value in the stored bar, so even a single
        // field taken over from the damaged archive would show.
        CVrxPColorBar target(MakeColors(5), RGB(1, 1, 1), "A", "O", "D", {}, 6, 1, 2, RGB(5, 5, 5), 90);
        EXPECT_THROW(LoadFrom(bytes, target), CArchiveException*);
        // These checks hold only if the load reads and checks the whole record before it changes a
        // field. In the case cut in the colours, all the numbers and labels were already read
        // without trouble when the load fails.
        EXPECT_EQ(6, target.columns);
        EXPECT_EQ(1, target.rowsWhenHorizontal);
        EXPECT_EQ(2, target.columnsWhenVertical);
        EXPECT_STREQ("A", target.automaticLabel);
        EXPECT_STREQ("O", target.otherLabel);
        EXPECT_STREQ("D", target.documentLabel);
        EXPECT_EQ(RGB(5, 5, 5), target.automaticColor);
        EXPECT_EQ(MakeColors(5), target.colors);
        EXPECT_EQ(90u, target.commandId);
    }
}

// The menu button's record comes first, so a colour button that can be torn
// off still can after its bar was stored and restored.
TEST(ColorMenuButton, ArchiveWritesItsFieldsAfterTheMenuButtonRecord)
{
    CVrxPColorMenuButton button(0x1234, "ab");
    button.AssignTearOffId(0x8765);
    button.colors = {RGB(255, 0, 0), RGB(0, 255, 0)};
    button.columns = 3;
    button.showAutomatic = TRUE;
    button.showOther = TRUE;
    button.automaticLabel = "A";
    button.otherLabel = "O";
    button.color = RGB(1, 2, 3);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        button.Serialize(ar);
    }
    // The button record (seven int32 and "ab"), the tear-off id and no
    // sub-items, then the colour fields.
    const BYTE tail[] = {0x65, 0x87, 0, 0,    0, 0,
                         2, 0, 0, 0,    0xFF, 0, 0, 0,    0, 0xFF, 0, 0,    3, 0, 0, 0,
                         0xFF, 0xFF, 0xFF, 0xFF,    0xFF, 0xFF, 0xFF, 0xFF,
                         1, 0, 0, 0,    1, 0, 0, 0,    0, 0, 0, 0,
                         1, 'A',    1, 'O',    0,
                         0, 0, 0, 0,    0, 0, 0, 0};
    // The first 31 bytes are seven int32 (28), a length byte and "ab". The tail has 55: the
    // tear-off id and an empty sub-item list (6), the colour count with two colours (12), columns
    // 3 and two unset counts of -1 (12), three flags (12), the labels "A", "O" and an empty one
    // (5), and two zero fields (8). Workspaces saved by users depend on this order.
    ASSERT_EQ(file.GetLength(), static_cast<ULONGLONG>(31 + sizeof(tail)));
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    // Only the colour button's part is compared byte by byte; of the record before it the test
    // fixes just the length.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 31, bytes.end()), std::vector<BYTE>(tail, tail + sizeof(tail)));

    file.SeekToBegin();
    CVrxPColorMenuButton loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.commandId, 0x1234u);
    EXPECT_EQ(loaded.TearOffId(), 0x8765u);
    EXPECT_EQ(loaded.colors, button.colors);
    EXPECT_EQ(loaded.columns, 3);
    EXPECT_TRUE(loaded.showAutomatic);
    EXPECT_STREQ(loaded.otherLabel, "O");
    // The colour is not stored.
    EXPECT_EQ(loaded.color, none);
}

// A stored column or row count past what a bar can hold is refused before
// the button takes any of the colour fields.
TEST(ColorMenuButton, AStoredCountPastWhatABarHoldsIsRefused)
{
    CVrxPColorMenuButton button(0x1234, "ab");
    button.colors = {RGB(255, 0, 0), RGB(0, 255, 0)};
    button.columns = 3;
    button.automaticLabel = "A";
    const std::vector<BYTE> stored = StoredBytes(button);
    // After the button record, the tear-off id, no sub-items and the two
    // colours: columns, columns when vertical, rows when horizontal.
    const size_t nColumnsAt = 31 + 6 + 4 + 8;
    for (size_t nAt : {nColumnsAt, nColumnsAt + 4, nColumnsAt + 8})
    {
        SCOPED_TRACE(nAt - nColumnsAt);
        std::vector<BYTE> bytes = stored;
        // Put in place of one count per round, so each of the three needs a check of its own.
        const int nHuge = 0x7FFFFFFF;
        memcpy(bytes.data() + nAt, &nHuge, 4);
        CVrxPColorMenuButton target(0x1234, "ab");
        target.colors = {RGB(1, 2, 3)};
        target.columns = 5;
        target.automaticLabel = "Mine";
        EXPECT_THROW(LoadFrom(bytes, target), CArchiveException*);
        EXPECT_EQ(5, target.columns);
        EXPECT_EQ(-1, target.columnsWhenVertical);
        EXPECT_EQ(-1, target.rowsWhenHorizontal);
        // In the archive the colours stand before the counts, so they had been read when the bad
        // count turned up. The target still has its own colour, so the load must hold values back
        // until all the counts are checked.
        EXPECT_EQ(std::vector<COLORREF>({RGB(1, 2, 3)}), target.colors);
        EXPECT_STREQ("Mine", target.automaticLabel);
    }
}

// With no colour set the strip shows the automatic one, black here. Disabled, it turns to the
// shade colour although the button still has RGB(10, 20, 30).
TEST(ColorMenuButton, StripShowsAutomaticAndDisabledColours)
{
    CVrxPColorMenuButton button(10, "c");
    EXPECT_EQ(button.StripColor(), RGB(0, 0, 0));
    button.color = RGB(10, 20, 30);
    EXPECT_EQ(button.StripColor(), RGB(10, 20, 30));
    button.style |= CVrxPToolbarButton::styleDisabled;
    EXPECT_EQ(button.StripColor(), VrxPGlobals().colorShade);
}

// Under the image drawn at (4, 4, 20, 20): its bottom five rows, ten with
// large icons unless the button is a menu item, one pixel lower.
TEST(ColorMenuButton, TheStripTakesTheImagesBottomRows)
{
    const struct
    {
        BOOL largeIcons;
        BOOL inPopup;
        CRect expected;
    } cases[] = {{FALSE, FALSE, CRect(4, 16, 20, 21)},
                 {TRUE, FALSE, CRect(4, 11, 20, 21)},
                 {TRUE, TRUE, CRect(4, 16, 20, 21)}};
    // The flag is static and holds for every toolbar, so its old value is kept and put back after
    // the loop.
    const BOOL bLargeBefore = CVrxPToolBar::largeIcons;
    for (const auto& c : cases)
    {
        CVrxPColorMenuButton button(10, "c");
        CVrxPToolBar::largeIcons = c.largeIcons;
        button.inPopup = c.inPopup;
        EXPECT_EQ(c.expected, button.StripRect(CRect(4, 4, 20, 20))) << c.largeIcons << c.inPopup;
    }
    CVrxPToolBar::largeIcons = bLargeBefore;
}

namespace
{
// One 16 x 15 image of a solid colour.
void FillSolidImage(CVrxPToolbarImageList& list, COLORREF color)
{
    list.SetImageSize(CSize(16, 15));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 15;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hImage = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HDC hDC = ::CreateCompatibleDC(nullptr);
    // The bitmap can be filled only while it is selected into a device context. It is taken out
    // again before it is handed to the list, since a bitmap cannot be selected into two contexts
    // at a time.
    HGDIOBJ hOld = ::SelectObject(hDC, hImage);
    HBRUSH hBrush = ::CreateSolidBrush(color);
    RECT rect = {0, 0, 16, 15};
    ::FillRect(hDC, &rect, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    list.AppendImage(hImage, TRUE);
    ::DeleteObject(hImage);
}
} // namespace

// Drawn on a 23 x 22 button, the 16 x 15 image sits at (3, 3): the strip
// covers its bottom rows one pixel lower. Lit in a look that shades lit
// images, the strip goes up and left a pixel over a one-pixel shade; not so
// while customising, nor for a checked, pressed or disabled button.
TEST(ColorMenuButton, ALitStripStandsOverItsShade)
{
    // Unlike the image's red and the white background, so counting the pixels of this colour finds
    // the strip and nothing else.
    const COLORREF stripColor = RGB(10, 200, 90);
    const COLORREF background = RGB(255, 255, 255);
    const UINT checked = CVrxPToolbarButton::styleChecked;
    const struct
    {
        const char* what;
        BOOL highlighted;
        BOOL customize;
        UINT style;
        BOOL shaded;
    } cases[] = {{"plain", FALSE, FALSE, 0, FALSE},
                 {"lit", TRUE, FALSE, 0, TRUE},
                 {"lit while customising", TRUE, TRUE, 0, FALSE},
                 {"lit and checked", TRUE, FALSE, checked, FALSE}};
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    // The lit case expects a shade only because this look draws one. Without the flag the failure
    // below would seem to be the button's.
    ASSERT_TRUE(CVrxPVisualManager::Instance()->shadeHotImages);
    CVrxPToolbarImageList images;
    FillSolidImage(images, RGB(200, 30, 30));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CVrxPColorMenuButton button(10, "Fill", 0);
        button.imageShown = TRUE;
        button.textShown = FALSE;
        button.color = stripColor;
        button.style = c.style;
        TestCanvas canvas(30, 30, background);
        button.Draw(&canvas.DC(), CRect(0, 0, 23, 22), &images, TRUE, c.customize, c.highlighted, TRUE, TRUE);
        // Drawing records where the image went, and the strip's place is worked out from that.
        ASSERT_FALSE(button.lastImageRect.IsRectEmpty());
        // For the image at (3, 3, 19, 18) with small icons this is (3, 14, 19, 19), so 16 * 5 = 80
        // pixels.
        CRect strip = button.StripRect(button.lastImageRect);
        if (c.shaded)
        {
            // Once the strip has moved up and left, its former bottom right pixel is left to the
            // shade.
            EXPECT_EQ(VrxPGlobals().colorShade, canvas.Pixel(strip.right - 1, strip.bottom - 1)) << "the shade";
            strip.OffsetRect(-1, -1);
        }
        // The flat look frames the strip only in the face colour.
        EXPECT_EQ(strip.Width() * strip.Height(), canvas.Count(strip, stripColor));
    }
    // The selected look is shared by the process, so it is dropped before other tests draw.
    CVrxPVisualManager::SelectClass(nullptr);
}

// As a menu item the strip lies under the item's image, five rows high
// even with large icons.
TEST(ColorMenuButton, AMenuItemShowsItsStripUnderItsImage)
{
    const COLORREF stripColor = RGB(10, 200, 90);
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    CVrxPToolbarImageList userImages;
    FillSolidImage(userImages, RGB(200, 30, 30));
    CVrxPToolBar::SetUserImageList(&userImages);
    const BOOL bLargeBefore = CVrxPToolBar::largeIcons;
    // Large icons would give ten rows on a toolbar; that makes the five rows expected below a real
    // check.
    CVrxPToolBar::largeIcons = TRUE;
    CVrxPPopupMenuBar menu;
    CVrxPColorMenuButton button(10, "Fill");
    // The button takes its picture from the user image list set above, at index 0, the only image
    // there.
    button.userImage = TRUE;
    button.userImageIndex = 0;
    // Being attached to a popup menu is what makes the button count as a menu item when its strip
    // is placed.
    button.AttachToParent(&menu);
    button.color = stripColor;
    TestCanvas canvas(200, 30);
    button.DrawAsMenuItem(&canvas.DC(), CRect(0, 0, 200, 26), FALSE, FALSE, TRUE, FALSE);
    ASSERT_FALSE(button.lastImageRect.IsRectEmpty());
    const CRect strip = button.StripRect(button.lastImageRect);
    EXPECT_EQ(5, strip.Height());
    EXPECT_EQ(strip.Width() * strip.Height(), canvas.Count(strip, stripColor));
    CVrxPToolBar::largeIcons = bLargeBefore;
    // The toolbar class holds a pointer to a list that lives in this function, so it must be
    // cleared before the list goes.
    CVrxPToolBar::SetUserImageList(nullptr);
    CVrxPVisualManager::SelectClass(nullptr);
}

// On an 8-bit display the strip draws through a palette of the button's
// colours, made once; at other depths none is kept.
TEST(ColorMenuButton, AnEightBitDisplayGivesTheStripAPaletteOfTheColours)
{
    CVrxPColorMenuButton button(10, "Fill");
    button.colors = MakeColors(5);
    const int nBitsBefore = VrxPGlobals().bitsPerPixel;
    // Only the recorded depth is changed, not the display, so the test runs on a screen of any
    // depth.
    VrxPGlobals().bitsPerPixel = 8;
    const HPALETTE hPalette = button.Palette();
    ASSERT_NE(HPALETTE(NULL), hPalette);
    // The same handle must come back. A new palette on each call would leak one GDI object per
    // paint.
    EXPECT_EQ(hPalette, button.Palette()) << "made once";
    PALETTEENTRY entries[8] = {};
    // Room for eight entries is offered, so a result of five shows that the palette holds the five
    // colours and no more.
    ASSERT_EQ(5u, ::GetPaletteEntries(hPalette, 0, 8, entries));
    EXPECT_EQ(button.colors[3], RGB(entries[3].peRed, entries[3].peGreen, entries[3].peBlue));
    VrxPGlobals().bitsPerPixel = 32;
    // The palette made a moment ago must no longer be handed out once the depth has changed.
    EXPECT_EQ(HPALETTE(NULL), button.Palette());
    VrxPGlobals().bitsPerPixel = nBitsBefore;
}

// Menus show their items' text without images; a colour button keeps its
// image, under which its strip shows the colour.
TEST(ColorMenuButton, KeepsItsImageOnAToolbarTheMenuBarAndInAMenu)
{
    CVrxPToolBar toolBar;
    CVrxPMenuBar menuBar;
    CVrxPPopupMenuBar menu;
    for (CWnd* pHost : {static_cast<CWnd*>(&toolBar), static_cast<CWnd*>(&menuBar), static_cast<CWnd*>(&menu)})
    {
        CVrxPColorMenuButton button(10, "Fill", 3);
        button.AttachToParent(pHost);
        EXPECT_TRUE(button.imageShown) << pHost->GetRuntimeClass()->m_lpszClassName;
        // The index must survive as well: a shown image with its index lost would draw nothing
        // useful.
        EXPECT_EQ(3, button.GetEffectiveImage());
        if (pHost != &toolBar)
        {
            EXPECT_TRUE(button.textShown) << "a menu shows its items' text";
        }
    }
}

// A frame with two toolbars holding colour buttons of one command.
class ColorPopupTest : public ::testing::Test
{
protected:
    static constexpr UINT colorCommand = 0x8101;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "colours", WS_OVERLAPPEDWINDOW, CRect(20, 20, 520, 420)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        for (UINT i = 0; i < 2; i++)
        {
            ASSERT_TRUE(bars[i].CreateWithDefaultStyle(&frame, 0x50402808, 0xE820 + i));
            // Allocated here and handed to the bar, while the fixture keeps a plain pointer to
            // look at it. Both buttons have the same command, which lets the tests follow a colour
            // from one to the other.
            auto* pButton = new CVrxPColorMenuButton(colorCommand, i == 0 ? "Fill" : "Fill too");
            pButton->colors = MakeColors(48);
            pButton->showAutomatic = TRUE;
            pButton->automaticLabel = "Automatic";
            pButton->showOther = TRUE;
            pButton->otherLabel = "More Colors...";
            ASSERT_EQ(bars[i].InsertButtonAt(pButton), 0);
            buttons[i] = pButton;
            bars[i].AllowDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(&bars[i]);
            ASSERT_NE(nullptr, bars[i].GetDockSite());
            bars[i].RecalcBarLayout();
        }
        // The docked bars are laid out while the frame is still hidden, so it first appears with
        // the buttons in their places.
        frame.RecalcLayout();
        frame.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(frame.GetSafeHwnd());
        // The tests play real input, which would miss the frame if another window were in front.
        windriver::pump_until_in_front(frame.GetSafeHwnd());
    }
    void TearDown() override
    {
        // Runs also when SetUp failed, and then there may be no window to destroy.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }
    // Opens the popup the way a user does, by a click on the arrow. It returns null if the popup
    // did not appear in time, so callers check the result.
    CColorPopup* OpenFirst()
    {
        // The arrow's rectangle is filled in when the button is drawn, so a pending paint has to
        // be done before it is read.
        bars[0].UpdateWindow();
        ClickAt(ScreenRect(bars[0], buttons[0]->arrowPart).CenterPoint());
        windriver::pump_until([this] { return buttons[0]->OpenPopup() != nullptr; });
        return buttons[0]->OpenPopup();
    }

    // Declared before the bars, so it is destroyed after them.
    TestMdiFrame frame;
    CVrxPToolBar bars[2];
    CVrxPColorMenuButton* buttons[2] = {};
};

// The button is split: the arrow lies at its right edge and leaves the rest to the face. A click
// on either must not do the work of the other.
TEST_F(ColorPopupTest, OnAToolbarTheButtonShowsItsDropDownArrow)
{
    bars[0].UpdateWindow();
    const CRect rectArrow = buttons[0]->arrowPart;
    ASSERT_FALSE(rectArrow.IsRectEmpty()) << "the button is drawn with its drop-down arrow";
    EXPECT_EQ(buttons[0]->rect.right, rectArrow.right);
    EXPECT_GT(rectArrow.left, buttons[0]->rect.left);

    // The face is the command part of a split button: a click there sends
    // the command (the colour shown is applied) and opens nothing.
    ClickAt(ScreenRect(bars[0], buttons[0]->rect).TopLeft() + CPoint(4, 4));
    windriver::pump_until([this] { return !frame.commands.empty(); });
    EXPECT_EQ(nullptr, buttons[0]->OpenPopup()) << "the face opens nothing";
    EXPECT_EQ(std::vector<UINT>{colorCommand}, frame.commands) << "the face sends the command";
    EXPECT_NE(nullptr, OpenFirst()) << "the arrow opens the colours";
    // Still the one command from the click on the face.
    EXPECT_EQ(1u, frame.commands.size()) << "and sends nothing";
}

TEST_F(ColorPopupTest, ClickingASwatchColoursEveryButtonOfTheCommand)
{
    CColorPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    CVrxPColorBar& bar = pPopup->ColorBar();
    // Automatic (highlighted, the selection is automatic), 48 swatches,
    // separator, other, slot.
    ASSERT_EQ(bar.ButtonCount(), 52);
    // The popup opens under the button, over its last row.
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    const CRect rectButton = ScreenRect(bars[0], buttons[0]->rect);
    // Moved up one pixel, the popup covers the button's bottom line and the two look joined.
    EXPECT_EQ(rectPopup.TopLeft(), CPoint(rectButton.left, rectButton.bottom - 1));
    // Rows of seven 17-pixel cells under the automatic button's row.
    EXPECT_EQ(bar.ButtonAt(0)->rect, CRect(4, 4, 123, 27));
    // The automatic button ends at 27, where the grid starts; the cell is 17 by 17.
    EXPECT_EQ(bar.ButtonAt(1)->rect, CRect(4, 27, 21, 44));
    // The last swatch has number 47 counted from 0, which is row 6 and column 5. Its left is 4 + 5
    // * 17 = 89 and its top 27 + 6 * 17 = 129.
    EXPECT_EQ(bar.ButtonAt(48)->rect, CRect(89, 129, 106, 146));
    // Automatic selected: the slot hides and the other button spans.
    EXPECT_EQ(bar.ButtonAt(50)->rect, CRect(6, 156, 121, 175));
    EXPECT_TRUE(bar.ButtonAt(51)->rect.IsRectEmpty());
    SaveWindowPicture(pPopup->GetSafeHwnd(), "colour_popup");

    // Item 10 is swatch 9, because the automatic button comes first. The colour and the place are
    // read now, since the click below closes the popup and the bar with it.
    const COLORREF chosen = bar.ColorButton(10)->color;
    const CRect rectSwatch = ScreenRect(bar, bar.ButtonAt(10)->rect);
    // Read through the bar's own DC: the screen lags behind the paint.
    bar.UpdateWindow();
    HDC hBar = ::GetDC(bar.GetSafeHwnd());
    // The swatch is drawn inside its frame in its own colour.
    const CRect rectCell = bar.ButtonAt(10)->rect;
    // Offset 8 is the middle of a 17-pixel cell, and offset 2 lies on the frame line around the
    // colour.
    EXPECT_EQ(::GetPixel(hBar, rectCell.left + 8, rectCell.top + 8), chosen);
    EXPECT_EQ(::GetPixel(hBar, rectCell.left + 2, rectCell.top + 2), VrxPGlobals().colorShade);
    // The separator above the other button is an etched line across the grid.
    const CRect rectSeparator = bar.ButtonAt(49)->rect;
    // The last swatch row ends at 146, and after a gap of 4 the line starts at 150. It spans the
    // seven cells from 4 to 123 and is two pixels high, a dark row above a light one.
    EXPECT_EQ(rectSeparator, CRect(4, 150, 123, 152));
    EXPECT_EQ(::GetPixel(hBar, rectSeparator.left + 60, rectSeparator.top), VrxPGlobals().colorShade);
    EXPECT_EQ(::GetPixel(hBar, rectSeparator.left + 60, rectSeparator.top + 1), VrxPGlobals().colorLightEdge);
    ::ReleaseDC(bar.GetSafeHwnd(), hBar);

    ClickAt(rectSwatch.CenterPoint());
    windriver::pump_until([this] { return !frame.commands.empty(); });
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
    EXPECT_EQ(buttons[0]->GetColor(), chosen);
    // The second button was never touched; it takes the colour because it has the same command.
    EXPECT_EQ(buttons[1]->GetColor(), chosen);
    ASSERT_FALSE(frame.commands.empty());
    EXPECT_EQ(frame.commands.back(), colorCommand);
}

TEST_F(ColorPopupTest, ACustomSelectionShowsTheSlotBesideTheOtherButton)
{
    // The colour is none of the 48 swatches, so the popup has to show it in the custom slot. It
    // must be set before the popup opens, which reads the selection then.
    buttons[0]->color = RGB(1, 2, 3);
    CColorPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    CVrxPColorBar& bar = pPopup->ColorBar();
    // The slot takes one 17-pixel cell at the right end, from 106 to 123, so the other button ends
    // at 104 and not at 121.
    EXPECT_EQ(bar.ButtonAt(50)->rect, CRect(6, 156, 104, 175));
    EXPECT_EQ(bar.ButtonAt(51)->rect, CRect(106, 157, 123, 174));
    EXPECT_TRUE(bar.ColorButton(51)->highlighted);
    SaveWindowPicture(pPopup->GetSafeHwnd(), "colour_popup_custom");
    // Choosing a swatch hides the slot and widens the other button.
    bar.SelectColor(bar.ColorButton(5)->color);
    EXPECT_TRUE(bar.ButtonAt(51)->rect.IsRectEmpty());
    EXPECT_EQ(bar.ButtonAt(50)->rect, CRect(6, 156, 121, 175));
    EXPECT_TRUE(bar.ColorButton(5)->highlighted);
    pPopup->ExecuteCommand(0);
}

// Called for each top-level window of the thread. It returns TRUE to go on even after a match, so
// with several matches the last one counts.
BOOL CALLBACK FindColorsDialog(HWND hWnd, LPARAM lParam)
{
    // A longer title is cut to 15 characters, which cannot equal "Colors", so the small buffer is
    // enough.
    char title[16] = {};
    ::GetWindowTextA(hWnd, title, sizeof(title));
    if (::IsWindowVisible(hWnd) && std::string(title) == "Colors")
        *reinterpret_cast<HWND*>(lParam) = hWnd;
    return TRUE;
}

// The Colors dialog of this thread, once it shows.
CVrxPColorsDialog* OpenColorsDialog()
{
    // Stays NULL when no dialog is up, and the lookup below then gives null. The cast also turns
    // away a window that has the title but another class.
    HWND hDialog = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindColorsDialog, reinterpret_cast<LPARAM>(&hDialog));
    return dynamic_cast<CVrxPColorsDialog*>(CWnd::FromHandlePermanent(hDialog));
}

// Sends the button events at once, without a pointer move or a new script. The callbacks below
// need this, as they run while PlayInput is still playing one.
void ClickNow(CPoint point)
{
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

TEST_F(ColorPopupTest, MoreColorsOpensTheColorsDialogAndItsChoiceComesBack)
{
    CColorPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    CVrxPColorBar& bar = pPopup->ColorBar();
    ASSERT_TRUE(bar.ColorButton(50)->isOther);
    const CPoint other = ScreenRect(bar, bar.ButtonAt(50)->rect).CenterPoint();
    CVrxPColorsDialog* pDialog = nullptr;
    // Doubles as the sign that the second callback ran, as the wait below goes on until it
    // changes.
    COLORREF picked = none;
    BOOL bPopupHidden = FALSE;
    // Starts out as the open popup, so the null expected later can come only from the callback
    // having looked.
    CVrxPPopupMenu* pActiveWhileDialog = pPopup;
    // Runs while the dialog is up. If the dialog is missing or its cells are not ready it does
    // nothing, and the checks at the end report that. The 127 cells are a centre with six rings: 1
    // + 6 * (1 + 2 + 3 + 4 + 5 + 6).
    auto pickCell = [&] {
        pDialog = OpenColorsDialog();
        if (pDialog == nullptr || pDialog->standardPage.hexagons.Cells().size() != 127)
            return;
        bPopupHidden = !pPopup->IsWindowVisible();
        pActiveWhileDialog = CVrxPPopupMenu::ActivePopup();
        const CVrxPColorHexCell& cell = pDialog->standardPage.hexagons.Cells()[30];
        CPoint point(cell.x, cell.y);
        pDialog->standardPage.hexagons.ClientToScreen(&point);
        ClickNow(point);
    };
    auto pressOk = [&] {
        if (pDialog == nullptr)
            return;
        // Has to be read before the click, because OK ends the dialog and its fields may not
        // outlive it.
        picked = pDialog->newColor;
        CRect rectOk;
        pDialog->GetDlgItem(IDOK)->GetWindowRect(&rectOk);
        ClickNow(rectOk.CenterPoint());
    };
    // The first waits give the dialog time to open and build its cells, the next ones let the
    // click on a cell take effect, and the last ones let the dialog close. The callbacks depend on
    // this order.
    PlayInput({MoveTo(other), PressAt(other), ReleaseAt(other), Wait(), Wait(), Wait(), Wait(), Observe(pickCell),
               Wait(), Wait(), Wait(), Observe(pressOk), Wait(), Wait(), Wait()});
    windriver::pump_until([&] { return picked != none && buttons[1]->GetColor() == picked; });
    // The dialog has closed by now, so the pointer is only compared and no longer followed.
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(bPopupHidden);
    EXPECT_EQ(nullptr, pActiveWhileDialog) << "the frame was told that menus close";
    // Cell 30 lies in the second ring from the outside: a colour, not the
    // initial automatic black.
    EXPECT_NE(picked, none);
    EXPECT_NE(picked, RGB(0, 0, 0));
    EXPECT_EQ(OpenColorsDialog(), nullptr);
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
    EXPECT_EQ(buttons[0]->GetColor(), picked);
    EXPECT_EQ(buttons[1]->GetColor(), picked);
}

TEST_F(ColorPopupTest, KeysPickAndEscapeCloses)
{
    CColorPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    PlayInput({KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE)});
    windriver::pump_until([this] { return buttons[0]->OpenPopup() == nullptr; });
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
    // Escape leaves the button as it was, without a colour.
    EXPECT_EQ(buttons[0]->GetColor(), none);

    pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    // The automatic button is the keyboard highlight; two steps right reach
    // the second swatch.
    const COLORREF second = pPopup->ColorBar().ColorButton(2)->color;
    // The highlight goes from item 0 to 1 to 2, and Enter picks item 2, which is RGB(5, 250, 37).
    PlayInput({KeyDown(VK_RIGHT), KeyUp(VK_RIGHT), KeyDown(VK_RIGHT), KeyUp(VK_RIGHT), KeyDown(VK_RETURN),
               KeyUp(VK_RETURN)});
    windriver::pump_until([this] { return buttons[0]->OpenPopup() == nullptr; });
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
    EXPECT_EQ(buttons[0]->GetColor(), second);
}

TEST_F(ColorPopupTest, NoPopupInCustomizeModeAndAClickOutsideCloses)
{
    CVrxPToolBar::customizeMode = TRUE;
    bars[0].UpdateWindow();
    ClickAt(ScreenRect(bars[0], buttons[0]->arrowPart).CenterPoint());
    // The test expects nothing to happen, so there is no condition to wait for. It pumps for a
    // fixed time in which the click must have arrived.
    windriver::pump_for(windriver::kInputArrival);
    // Switched off before the second half, where the same click has to open the popup again.
    CVrxPToolBar::customizeMode = FALSE;
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);

    CColorPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // With the frame at (20, 20, 520, 420) this is (480, 380), inside the frame but far from the
    // popup under the first button.
    ClickAt(CPoint(rectFrame.right - 40, rectFrame.bottom - 40));
    windriver::pump_until([this] { return buttons[0]->OpenPopup() == nullptr; });
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
    EXPECT_EQ(buttons[0]->GetColor(), none);
}

// A ribbon colour button's popup has no menu button: a pick goes to the
// ribbon button, and Escape or a right click outside closes the popup.
TEST_F(ColorPopupTest, ARibbonPopupGivesThePickToItsButtonAndClosesOnEscapeOrAClickOutside)
{
    CVrxPRibbonColorButton ribbonButton(colorCommand, "Colour", -1, -1, RGB(1, 2, 3));
    const std::vector<COLORREF> colors = MakeColors(12);
    // The menu button lends only its position here; the popup itself knows just the ribbon button.
    auto open = [&]() -> CColorPopup* {
        CColorPopup* pPopup = new CColorPopup(&ribbonButton, colors, RGB(1, 2, 3), "Automatic", "More Colors...",
                                              nullptr, {}, 4, RGB(0, 0, 0), colorCommand);
        const CRect rectButton = ScreenRect(bars[0], buttons[0]->rect);
        if (!pPopup->CreatePopup(&frame, rectButton.left, rectButton.bottom, NULL, TRUE, FALSE))
            return nullptr;
        windriver::pump_until_painted(*pPopup);
        return pPopup;
    };
    // Goes by the window handle, because the popup object may be gone once its window has closed.
    auto isOpen = [](HWND hPopup) { return ::IsWindow(hPopup) != FALSE; };

    CColorPopup* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    CVrxPColorBar& bar = pPopup->ColorBar();
    EXPECT_EQ(bar.ribbonButton, &ribbonButton);
    // Such a popup prescribes no counts for docking.
    EXPECT_EQ(bar.rowsWhenHorizontal, 0);
    EXPECT_EQ(bar.columnsWhenVertical, 0);
    EXPECT_EQ(CVrxPColorBar(bar, colorCommand).ribbonButton, nullptr) << "a torn-off copy belongs to no button";
    // Item 3 is the third swatch, as the automatic button is item 0: RGB(10, 245, 74).
    const COLORREF third = bar.ColorButton(3)->color;
    HWND hPopup = pPopup->GetSafeHwnd();
    ClickAt(ScreenRect(bar, bar.ButtonAt(3)->rect).CenterPoint());
    windriver::pump_until([&] { return !isOpen(hPopup); });
    EXPECT_FALSE(isOpen(hPopup)) << "a pick closes the popup";
    EXPECT_EQ(ribbonButton.GetColor(), third);
    EXPECT_EQ(buttons[0]->GetColor(), none) << "no colour menu button takes it";

    pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    hPopup = pPopup->GetSafeHwnd();
    PlayInput({KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE)});
    windriver::pump_until([&] { return !isOpen(hPopup); });
    EXPECT_FALSE(isOpen(hPopup)) << "Escape";

    pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    hPopup = pPopup->GetSafeHwnd();
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    const CPoint outside(rectFrame.right - 40, rectFrame.bottom - 40);
    // The pointer goes outside first, then the right button is pressed and released there; ClickAt
    // plays only the left one.
    PlayInput({MoveTo(outside)});
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, outside);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, outside);
    windriver::pump_until([&] { return !isOpen(hPopup); });
    EXPECT_FALSE(isOpen(hPopup)) << "a right click outside";
    EXPECT_EQ(ribbonButton.GetColor(), third) << "closing picks nothing";
}

// Torn off a colour menu button's popup, the colours live on as a toolbar
// of the button's command that docks on any side; a popup no colour menu
// button opened leaves no bar.
TEST_F(ColorPopupTest, ATornOffPopupIsAToolbarOfTheButtonsCommand)
{
    CColorPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    // The popup stays open while the new bar is made from it, and the test owns that bar. This is
    // why the test destroys its window, deletes it and closes the popup itself.
    CVrxPColorBar* pTorn = pPopup->TearOffToToolbar(&frame, 0xE870, "Fill");
    ASSERT_NE(pTorn, nullptr);
    CString title;
    pTorn->GetWindowText(title);
    EXPECT_STREQ(title, "Fill");
    EXPECT_EQ(pTorn->commandId, colorCommand);
    EXPECT_TRUE(pTorn->isToolbar);
    EXPECT_FALSE(pTorn->showDocumentColors);
    EXPECT_EQ(pTorn->colors, buttons[0]->colors);
    EXPECT_STREQ(pTorn->automaticLabel, "Automatic");
    EXPECT_EQ(pTorn->GetBarStyle() & 0x30u, 0x30u) << "tooltips and fly-by";
    EXPECT_EQ(pTorn->GetAllowedDocking(), static_cast<DWORD>(CBRS_ALIGN_ANY));
    EXPECT_EQ(pTorn->ButtonCount(), 52) << "automatic, 48 swatches, separator, other, slot";
    pTorn->DestroyWindow();
    delete pTorn;
    pPopup->CloseChain();
    windriver::pump_until([this] { return buttons[0]->OpenPopup() == nullptr; });

    CVrxPRibbonColorButton ribbonButton(colorCommand, "Colour", -1, -1, RGB(1, 2, 3));
    CColorPopup* pRibbonPopup =
        new CColorPopup(&ribbonButton, MakeColors(4), none, nullptr, nullptr, nullptr, {}, 2, none, colorCommand);
    ASSERT_TRUE(pRibbonPopup->CreatePopup(&frame, 100, 100, NULL, TRUE, FALSE));
    EXPECT_EQ(pRibbonPopup->TearOffToToolbar(&frame, 0xE871, "Colour"), nullptr);
    // Kept because the popup object must not be used after it has been told to close.
    const HWND hRibbonPopup = pRibbonPopup->GetSafeHwnd();
    pRibbonPopup->CloseChain();
    windriver::pump_until([hRibbonPopup] { return !::IsWindow(hRibbonPopup); });
}

namespace
{
// The frame of an object active in place: it stands in for the
// application's frame while it is the library's override.
class InPlaceFrame : public CFrameWnd
{
public:
    // Clears the global even when a failed assertion leaves the test early; otherwise it would
    // point at a frame that no longer exists.
    ~InPlaceFrame() override { VrxPTopLevelFrameOverride = nullptr; }
    int documentQueries = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted and then passed on, so the query gets the answer a plain frame would give, which
        // holds no document colours.
        if (message == CVrxPColorMenuButton::documentColorsMessage)
            ++documentQueries;
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    // CFrameWnd deletes itself here, which must not happen to a frame that lives on the stack.
    void PostNcDestroy() override {}
};
} // namespace

// While an object is active in place its frame is asked for the document's
// colours, and takes the focus after a torn-off bar's pick.
TEST_F(ColorPopupTest, TheInPlaceFrameStandsInForTheApplicationsFrame)
{
    CColorPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    std::unique_ptr<CVrxPColorBar> torn(pPopup->TearOffToToolbar(&frame, 0xE870, "Fill"));
    ASSERT_NE(torn, nullptr);
    // Closes the popup before the override is set, so only the torn-off bar and the direct query
    // below meet the in-place frame.
    pPopup->CloseChain();
    windriver::pump_until([this] { return buttons[0]->OpenPopup() == nullptr; });

    InPlaceFrame inPlace;
    ASSERT_TRUE(inPlace.Create(nullptr, "in place", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(540, 20, 740, 220)));
    VrxPTopLevelFrameOverride = &inPlace;
    buttons[0]->showDocumentColors = TRUE;
    // Building the popup menu is enough to send the query. It is never shown, so the smart pointer
    // can simply free it.
    std::unique_ptr<CVrxPPopupMenu> query(buttons[0]->AllocatePopupMenu());
    EXPECT_EQ(1, inPlace.documentQueries);

    CColorButton* pSwatch = torn->ColorButton(1);
    ASSERT_NE(pSwatch, nullptr);
    ASSERT_FALSE(pSwatch->isAutomatic || pSwatch->isOther || pSwatch->isLabel);
    // Puts the focus on the application's frame, so finding it on the in-place frame afterwards
    // proves that the pick moved it.
    frame.SetFocus();
    ASSERT_TRUE(torn->HandleButtonCommand(pSwatch));
    EXPECT_EQ(inPlace.GetSafeHwnd(), ::GetFocus());
    // The window goes first, while the bar object is whole; the smart pointer frees the object
    // when the test ends.
    torn->DestroyWindow();
    inPlace.DestroyWindow();
}

TEST_F(ColorPopupTest, ALoadedButtonTakesTheColourOfItsCommand)
{
    // Gives the colour to the second button, while the first one is stored. The archive holds no
    // colour, so what the loaded button shows has to come from a live button with the same
    // command.
    buttons[1]->SetColor(RGB(40, 50, 60), FALSE);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        buttons[0]->Serialize(ar);
    }
    file.SeekToBegin();
    CVrxPColorMenuButton loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    // The loaded button was never put on a toolbar, so its command id alone must be enough to find
    // the colour.
    EXPECT_EQ(loaded.GetColor(), RGB(40, 50, 60));
}
