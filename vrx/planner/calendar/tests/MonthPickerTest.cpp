// The month list a press on a caption opens, driven by the held button.

#include "CalendarWindowFixture.h"

#include "CVrxPMonthPicker.h"
#include "GuardedMemory.h"

namespace
{
// A calendar in guarded memory.
class GuardedCalendar : public CVrxPMonthCalendar
{
public:
    static void* operator new(size_t nSize) { return GuardedAlloc(nSize); }
    static void operator delete(void* p, size_t nSize) { GuardedFree(p, nSize); }
};
}

class MonthPickerTest : public CalendarWindowTest
{
protected:
    // Presses the caption of a block and waits for the list to take the
    // capture; NULL when it did not open.
    CWnd* PressCaption(int nIndex)
    {
        CRect block;
        calendar.GetMonthRect(nIndex, &block);
        WaitForPointer(MouseTo(&calendar, POINT{block.CenterPoint().x, block.top + calendar.CellSize().cy / 2 + 1}));
        Button(true);
        windriver::pump_until([this] { return calendar.IsMonthPickerOpen() != FALSE; }, 2000);
        return calendar.IsMonthPickerOpen() ? CWnd::FromHandle(::GetCapture()) : nullptr;
    }
    // Releases the button over a row of the list (or at a screen point).
    void ReleaseAt(POINT screen)
    {
        WaitForPointer(MouseTo(nullptr, screen));
        Button(false);
        windriver::pump_until([this] { return !calendar.IsMonthPickerOpen(); }, 2000);
    }
};

TEST_F(MonthPickerTest, ReleasingOnARowShowsThatMonthInThePressedBlock)
{
    ShowGrid(2, 1, 3, 2026);
    CWnd* pList = PressCaption(1);
    ASSERT_NE(pList, nullptr);
    CVrxPMonthPicker* pPicker = static_cast<CVrxPMonthPicker*>(pList);
    // January to July, April in the middle row.
    EXPECT_EQ(pPicker->TopMonth(), 1);
    EXPECT_EQ(pPicker->TopYear(), 2026);
    const int nRowHeight = pPicker->RowHeight();
    CRect list;
    pList->GetWindowRect(&list);
    ReleaseAt(POINT{list.CenterPoint().x, list.top + 1 + 5 * nRowHeight + nRowHeight / 2}); // June
    EXPECT_FALSE(calendar.IsMonthPickerOpen());
    EXPECT_EQ(calendar.FirstMonth(), 5);
    EXPECT_EQ(calendar.FirstYear(), 2026);
}

TEST_F(MonthPickerTest, ReleasingOutsideChangesNothing)
{
    ShowGrid(2, 1, 3, 2026);
    CWnd* pList = PressCaption(0);
    ASSERT_NE(pList, nullptr);
    CRect list;
    pList->GetWindowRect(&list);
    // Beside the list, level with it: no scrolling, no row.
    ReleaseAt(POINT{list.right + 40, list.CenterPoint().y});
    EXPECT_FALSE(calendar.IsMonthPickerOpen());
    EXPECT_EQ(calendar.FirstMonth(), 3);
    EXPECT_EQ(calendar.FirstYear(), 2026);
}

TEST_F(MonthPickerTest, EscapeClosesTheListWithoutAChange)
{
    ShowGrid(2, 1, 3, 2026);
    CWnd* pList = PressCaption(1);
    ASSERT_NE(pList, nullptr);
    CVrxPMonthPicker* pPicker = static_cast<CVrxPMonthPicker*>(pList);
    CRect list;
    pList->GetWindowRect(&list);
    // Over June: a release here would change the months.
    MouseTo(nullptr, POINT{list.CenterPoint().x, list.top + 1 + 5 * pPicker->RowHeight() + pPicker->RowHeight() / 2});
    windriver::pump_until([pPicker] { return pPicker->HotRow() == 5; }, 2000);
    ASSERT_EQ(pPicker->HotRow(), 5);
    Key(VK_ESCAPE, true);
    Key(VK_ESCAPE, false);
    EXPECT_TRUE(windriver::pump_until([this] { return !calendar.IsMonthPickerOpen(); }, 2000));
    EXPECT_EQ(::GetCapture(), nullptr);
    Button(false);
    WaitForKey(VK_LBUTTON, false);
    EXPECT_EQ(calendar.FirstMonth(), 3);
    EXPECT_EQ(calendar.FirstYear(), 2026);
}

TEST_F(MonthPickerTest, APointerBelowTheListScrollsItOnward)
{
    ShowGrid(1, 1, 3, 2026);
    CWnd* pList = PressCaption(0);
    ASSERT_NE(pList, nullptr);
    CVrxPMonthPicker* pPicker = static_cast<CVrxPMonthPicker*>(pList);
    ASSERT_EQ(pPicker->TopMonth(), 12);
    ASSERT_EQ(pPicker->TopYear(), 2025);
    CRect list;
    pList->GetWindowRect(&list);
    // Five rows below: a month every 50 ms at most.
    SendMove(POINT{list.CenterPoint().x, list.bottom + 5 * pPicker->RowHeight()});
    EXPECT_TRUE(
        windriver::pump_until([pPicker] { return pPicker->TopYear() == 2026 && pPicker->TopMonth() >= 3; }, 2000));
    ReleaseAt(POINT{list.CenterPoint().x, list.bottom + 5 * pPicker->RowHeight()});
    EXPECT_EQ(calendar.FirstMonth(), 3);
    EXPECT_EQ(calendar.FirstYear(), 2026);
}

// A calendar that goes while its month list is open closes the list: the
// release that follows touches nothing of it.
TEST_F(MonthPickerTest, ACalendarThatGoesClosesItsOpenList)
{
    calendar.DestroyWindow();
    GuardedCalendar* pGuarded = new GuardedCalendar;
    ASSERT_TRUE(pGuarded->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 500), &parent, 8));
    windriver::pump();
    CRect block;
    pGuarded->GetMonthRect(0, &block);
    WaitForPointer(MouseTo(pGuarded, POINT{block.CenterPoint().x, block.top + pGuarded->CellSize().cy / 2 + 1}));
    Button(true);
    ASSERT_TRUE(windriver::pump_until([pGuarded] { return pGuarded->IsMonthPickerOpen() != FALSE; }, 2000));
    const HWND hList = ::GetCapture();
    ASSERT_NE(hList, nullptr);
    pGuarded->DestroyWindow();
    delete pGuarded;
    EXPECT_FALSE(::IsWindow(hList));
    Button(false);
    WaitForKey(VK_LBUTTON, false);
}

namespace
{
// Refuses every top-level tool window this thread makes: the month list.
LRESULT CALLBACK RefuseToolWindows(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND)
    {
        const CREATESTRUCT* pCreate = reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
        if ((pCreate->dwExStyle & WS_EX_TOOLWINDOW) != 0 && (pCreate->style & WS_CHILD) == 0)
            return 1;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
}

// A list whose window cannot be made leaves no list open behind it.
TEST_F(MonthPickerTest, AListThatCannotBeMadeLeavesNoListOpen)
{
    ShowGrid(2, 1, 3, 2026);
    HHOOK hHook = ::SetWindowsHookEx(WH_CBT, RefuseToolWindows, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hHook, nullptr);
    CRect block;
    calendar.GetMonthRect(0, &block);
    WaitForPointer(MouseTo(&calendar, POINT{block.CenterPoint().x, block.top + calendar.CellSize().cy / 2 + 1}));
    Button(true);
    WaitForKey(VK_LBUTTON, true);
    Button(false);
    WaitForKey(VK_LBUTTON, false);
    ::UnhookWindowsHookEx(hHook);
    EXPECT_FALSE(calendar.IsMonthPickerOpen());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(calendar.FirstMonth(), 3);
}
