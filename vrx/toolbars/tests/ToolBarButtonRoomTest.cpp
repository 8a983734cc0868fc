// A docked bar too short for its buttons: the ones that go into the chevron
// are marked as without room, and a hosted field leaves the bar with its
// button and comes back with it. Also what the bar tells of its buttons by
// index and by command.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include "DockedBarFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
const DWORD barStyle = dockedBarStyle | CBRS_SIZE_DYNAMIC;

// Docks a bar with six plain buttons, commands 200 to 205 at indexes 0 to 5, then an edit field,
// then a chevron. The chevron gets command 0, so it has something to show only while buttons do
// not fit.
class ToolBarButtonRoomTest : public DockedBarTest<>
{
protected:
    ToolBarButtonRoomTest() : DockedBarTest("room", CRect(20, 20, 1020, 520), barStyle) {}
    void SetUp() override
    {
        DockedBarTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the bar is used.
        if (HasFatalFailure())
            return;
        for (UINT nID = 200; nID < 206; nID++)
            bar.InsertButtonCopy(CVrxPToolbarButton(nID, -1, "Button", FALSE, TRUE));
        CVrxPToolbarEditBoxButton field;
        field.commandId = 290;
        nField = bar.InsertButtonCopy(field);
        bar.ShowCustomizeButton(TRUE, 0, nullptr);
        ASSERT_TRUE(DockAndShow(frame, bar));
    }

    // SetWindowPos sizes the whole window, so the borders (window width minus client width) are
    // added to the wanted client width. With a window of 300 and a client of 294, asking for 100
    // sets 106.
    void SetClientWidth(int cxClient)
    {
        CRect rectWindow, rectClient;
        bar.GetWindowRect(&rectWindow);
        bar.GetClientRect(&rectClient);
        bar.SetWindowPos(nullptr, 0, 0, cxClient + rectWindow.Width() - rectClient.Width(), rectWindow.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Handles the messages still waiting after the resize, so that the tests read settled
        // button places.
        windriver::pump();
    }

    int nField = -1;
};
} // namespace

TEST_F(ToolBarButtonRoomTest, AHostedFieldLeavesTheBarWithItsButtonAndComesBack)
{
    CVrxPToolbarButton* pField = bar.ButtonAt(nField);
    ASSERT_NE(static_cast<HWND>(NULL), pField->HostedWindowHandle());
    EXPECT_FALSE(pField->hiddenForLackOfRoom);
    EXPECT_TRUE(pField->IsHostedWindowVisible());
    EXPECT_TRUE(bar.GetCustomizeButton()->hiddenForLackOfRoom) << "nothing to show: the chevron takes no room";

    // The client now ends 30 pixels past button 1, and the chevron needs its share of that. The
    // field and the button before it overflow, while button 0 stays.
    SetClientWidth(bar.ButtonAt(1)->rect.right + 30);
    EXPECT_TRUE(pField->hiddenForLackOfRoom);
    EXPECT_FALSE(pField->IsHostedWindowVisible());
    EXPECT_FALSE(bar.ButtonAt(0)->hiddenForLackOfRoom);
    EXPECT_TRUE(bar.ButtonAt(nField - 1)->hiddenForLackOfRoom);
    EXPECT_FALSE(bar.GetCustomizeButton()->hiddenForLackOfRoom);

    // pField is used again after both resizes: running out of room hides the button and its window
    // but must not replace the button object.
    SetClientWidth(900);
    EXPECT_FALSE(pField->hiddenForLackOfRoom);
    EXPECT_TRUE(pField->IsHostedWindowVisible());
    EXPECT_FALSE(pField->rect.IsRectEmpty());
}

TEST_F(ToolBarButtonRoomTest, TheHostedWindowAnswersForItsButton)
{
    CVrxPToolbarButton* pField = bar.ButtonAt(nField);
    const HWND hField = pField->HostedWindowHandle();
    ASSERT_NE(static_cast<HWND>(NULL), hField);
    EXPECT_TRUE(pField->OwnsWindow(hField));
    EXPECT_FALSE(pField->OwnsWindow(bar.GetSafeHwnd()));
    EXPECT_FALSE(bar.ButtonAt(0)->OwnsWindow(hField)) << "a plain button hosts nothing";

    pField->EnableHostedWindow(FALSE);
    EXPECT_FALSE(::IsWindowEnabled(hField));
    pField->EnableHostedWindow(TRUE);
    EXPECT_TRUE(::IsWindowEnabled(hField));

    frame.SetForegroundWindow();
    ::SetFocus(hField);
    EXPECT_TRUE(pField->HostedWindowHasFocus());
    ::SetFocus(bar.GetSafeHwnd());
    EXPECT_FALSE(pField->HostedWindowHasFocus());
}

TEST_F(ToolBarButtonRoomTest, TheBarAnswersForItsButtonsByIndexAndCommand)
{
    // Both fields are set straight on the button and no layout is asked for afterwards, so its
    // rectangle is still the one from docking.
    bar.ButtonAt(1)->style = CVrxPToolbarButton::styleChecked;
    bar.ButtonAt(1)->wrap = TRUE;
    const CRect rectSecond = bar.ButtonAt(1)->rect;
    ASSERT_FALSE(rectSecond.IsRectEmpty());
    // Index 1 is a real button; -1 and 99 lie on either side of the valid range and must give
    // style 0 and an empty rectangle.
    const struct
    {
        int index;
        UINT style;
        CRect rect;
    } cases[] = {{1, CVrxPToolbarButton::styleChecked, rectSecond}, {-1, 0, CRect()}, {99, 0, CRect()}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.style, bar.ButtonStyleAt(c.index)) << c.index;
        // Starts with a value that no case expects, so a call that left the rectangle untouched
        // for a bad index would fail.
        CRect rect(1, 2, 3, 4);
        bar.ButtonRectAt(c.index, &rect);
        EXPECT_EQ(c.rect, rect) << c.index;
        rect.SetRect(1, 2, 3, 4);
        bar.ButtonInvalidRectAt(c.index, &rect);
        EXPECT_EQ(c.rect, rect) << c.index;
    }

    CRect rectClient;
    bar.GetClientRect(&rectClient);
    CRect rectFull;
    bar.ButtonFullRect(bar.ButtonAt(1), &rectFull, FALSE);
    EXPECT_EQ(rectSecond, rectFull);
    // With TRUE, a wrapping button yields the strip under its row instead of its own rectangle.
    // For a bottom of 30 in a client 400 wide that is (0, 30, 400, 35).
    bar.ButtonFullRect(bar.ButtonAt(1), &rectFull, TRUE);
    EXPECT_EQ(CRect(rectClient.left, rectSecond.bottom, rectClient.right, rectSecond.bottom + 5), rectFull)
        << "the gap below a wrapping button's row";
    bar.ButtonFullRect(bar.ButtonAt(0), &rectFull, TRUE);
    EXPECT_EQ(bar.ButtonAt(0)->rect, rectFull) << "no wrap, no gap";

    CVrxPToolBar other;
    ASSERT_TRUE(other.CreateWithDefaultStyle(&frame, barStyle, 0xE821));
    // Command 202 is also at index 2 of the fixture's bar, so the search has to find one button on
    // each bar, docked or not.
    other.InsertButtonCopy(CVrxPToolbarButton(202, -1, "Again", FALSE, TRUE));
    CObList found;
    found.AddTail(bar.ButtonAt(0));
    EXPECT_EQ(2, CVrxPToolBar::CollectButtonsByCommand(202, found));
    EXPECT_TRUE(found.Find(bar.ButtonAt(2)) != NULL);
    EXPECT_TRUE(found.Find(other.ButtonAt(0)) != NULL);
    // Command 0 finds nothing and still empties the list of the buttons found before, so results
    // do not pile up from one search to the next.
    EXPECT_EQ(0, CVrxPToolBar::CollectButtonsByCommand(0, found));
    EXPECT_TRUE(found.IsEmpty());
    EXPECT_TRUE(CVrxPToolBar::AllToolbars().Find(&other) != NULL);
    // Destroying the window is enough to take the bar out of the list of toolbars, although the
    // object itself lives until the test ends.
    other.DestroyWindow();
    EXPECT_TRUE(CVrxPToolBar::AllToolbars().Find(&other) == NULL);
}

TEST_F(ToolBarButtonRoomTest, RefreshingTheLayoutNowGivesANewButtonItsPlace)
{
    // Going in at index 0 moves the other buttons up by one, so nField no longer names the field
    // after this.
    const int nNew = bar.InsertButtonCopy(CVrxPToolbarButton(299, -1, "Late", FALSE, TRUE), 0);
    EXPECT_TRUE(bar.ButtonAt(nNew)->rect.IsRectEmpty()) << "inserting alone lays nothing out";
    CRect rectBefore;
    bar.GetWindowRect(&rectBefore);
    bar.RefreshLayoutNow();
    EXPECT_FALSE(bar.ButtonAt(nNew)->rect.IsRectEmpty());
    CRect rectAfter;
    bar.GetWindowRect(&rectAfter);
    EXPECT_GT(rectAfter.Width(), rectBefore.Width()) << "the docked bar grew for it";
}

TEST_F(ToolBarButtonRoomTest, AButtonsPartIsDrawnAgainAndTheChevronsALittleFurther)
{
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    // Paints whatever is still pending, so that the update region read below comes from
    // InvalidateButtonAt alone.
    bar.UpdateWindow();
    EXPECT_EQ(bar.ButtonAt(1), bar.InvalidateButtonAt(1));
    CRect rectUpdate;
    ASSERT_TRUE(::GetUpdateRect(bar.GetSafeHwnd(), &rectUpdate, FALSE));
    EXPECT_EQ(bar.ButtonAt(1)->rect, rectUpdate);
    // Empties the update region; otherwise button 1's part would still be there when the bad
    // indexes are checked.
    bar.ValidateRect(nullptr);
    EXPECT_EQ(nullptr, bar.InvalidateButtonAt(99));
    EXPECT_EQ(nullptr, bar.InvalidateButtonAt(-1));
    EXPECT_FALSE(::GetUpdateRect(bar.GetSafeHwnd(), nullptr, FALSE)) << "nothing for no button";

    // Makes buttons overflow, because the chevron has an empty rectangle while everything fits.
    SetClientWidth(bar.ButtonAt(1)->rect.right + 30);
    const int nChevron = bar.ButtonCount() - 1;
    ASSERT_FALSE(bar.ButtonAt(nChevron)->rect.IsRectEmpty());
    bar.UpdateWindow();
    bar.InvalidateButtonAt(nChevron);
    CRect rectMarks = bar.ButtonAt(nChevron)->rect;
    rectMarks.right += CVrxPToolBar::chevronRepaintMargin;
    rectMarks.bottom += CVrxPToolBar::chevronRepaintMargin;
    bar.GetClientRect(&rectClient);
    // The update region never reaches outside the client area, so the expected rectangle is
    // clipped too. For a chevron that ends at the right edge of a client 100 wide, the right side
    // goes back to 100 and only the growth below can remain.
    rectMarks.IntersectRect(&rectMarks, &rectClient);
    ASSERT_TRUE(::GetUpdateRect(bar.GetSafeHwnd(), &rectUpdate, FALSE));
    EXPECT_EQ(rectMarks, rectUpdate);
}

TEST_F(ToolBarButtonRoomTest, TheHotButtonIsTheOneHighlighted)
{
    // Without a highlighted index there is no hot button, and clearing the highlight must lead
    // back to this state.
    EXPECT_EQ(nullptr, bar.HotButton());
    bar.SetHighlightedIndex(2);
    EXPECT_EQ(bar.ButtonAt(2), bar.HotButton());
    bar.ClearHighlight();
    EXPECT_EQ(nullptr, bar.HotButton());
}
