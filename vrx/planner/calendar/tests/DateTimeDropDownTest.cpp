// The date field's drop-down calendar: Escape keeps the value, a clicked
// day becomes it, and the calendar that deletes itself on closing is never
// used after its close.

#include "CalendarWindowFixture.h"

#include "CVrxPDateTimeCtrl.h"

#include <cstring>

namespace
{
// Makes every calendar window created while it lives fail its WM_CREATE,
// as a window the system cannot finish does.
class FailingCalendarCreation
{
public:
    // The hook covers the current thread only and lasts as long as the object, so the object's
    // scope decides which creations fail.
    FailingCalendarCreation() { s_hHook = ::SetWindowsHookEx(WH_CBT, Hook, nullptr, ::GetCurrentThreadId()); }
    ~FailingCalendarCreation() { ::UnhookWindowsHookEx(s_hHook); }
    FailingCalendarCreation(const FailingCalendarCreation&) = delete;
    FailingCalendarCreation& operator=(const FailingCalendarCreation&) = delete;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        char szClass[64] = {};
        const HWND hWnd = reinterpret_cast<HWND>(wParam);
        // HCBT_CREATEWND arrives before the window gets WM_CREATE, early enough to swap its
        // procedure. Only the first 12 characters of the class name are compared, so names that go
        // on after them match too.
        if (nCode == HCBT_CREATEWND && ::GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 &&
            std::strncmp(szClass, "VrxPCalendar", 12) == 0)
            s_pOriginal = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FailingProc)));
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    static LRESULT CALLBACK FailingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Answering WM_CREATE with -1 makes the system destroy the window and the creating call
        // return NULL. The other messages go to the procedure the window had before.
        if (message == WM_CREATE)
            return -1;
        return ::CallWindowProc(s_pOriginal, hWnd, message, wParam, lParam);
    }

    // Static because the system calls both callbacks without an object. The handle and the
    // procedure are therefore shared, and only one of these objects may live at a time.
    static HHOOK s_hHook;
    static WNDPROC s_pOriginal;
};

HHOOK FailingCalendarCreation::s_hHook = nullptr;
WNDPROC FailingCalendarCreation::s_pOriginal = nullptr;
}

class CountingDateTimeCtrl : public CVrxPDateTimeCtrl
{
public:
    int nChanges = 0;

protected:
    // Counts the field's own reports of a change, which the tests compare with what the user did.
    void OnDateChanged() override { ++nChanges; }
};

class DateTimeDropDownTest : public CalendarWindowTest
{
protected:
    void SetUp() override
    {
        CalendarWindowTest::SetUp();
        // The field sits directly below the calendar, whose rectangle ends at 500, so the two do
        // not overlap.
        ASSERT_TRUE(field.Create("", WS_CHILD | WS_VISIBLE, CRect(300, 500, 420, 522), &parent, 8));
        field.SetShown(TRUE, TRUE);
        field.SetDate(COleDateTime(2026, 5, 12, 14, 35, 20));
    }
    void TearDown() override
    {
        // The field's window goes first and the pump follows while the field object and the parent
        // still exist, so a close message still waiting is handled before the base class takes the
        // parent away.
        field.DestroyWindow();
        // A picked drop-down closes itself by a message it posted.
        windriver::pump();
        CalendarWindowTest::TearDown();
    }
    CVrxPMonthCalendar* OpenDropDown()
    {
        EXPECT_TRUE(field.OpenDropDown());
        CVrxPMonthCalendar* pDropDown = field.DropDown();
        // Opening may finish only once messages are handled, so the wait pumps them for up to two
        // seconds until the calendar is visible.
        EXPECT_TRUE(windriver::pump_until([pDropDown] { return pDropDown->IsWindowVisible() != FALSE; }, 2000));
        return pDropDown;
    }
    void ClickIn(CVrxPMonthCalendar* pDropDown, const COleDateTime& day)
    {
        CRect cell;
        ASSERT_TRUE(pDropDown->GetDateCellRect(day, &cell));
        WaitForPointer(MouseTo(pDropDown, cell.CenterPoint()));
        Button(true);
        WaitForKey(VK_LBUTTON, true);
        // No wait for the release here: it may close the drop-down, so callers wait for the window
        // to disappear instead.
        Button(false);
    }

    CountingDateTimeCtrl field;
};

TEST_F(DateTimeDropDownTest, TheDropDownOpensUnderTheFieldOnItsMonth)
{
    CVrxPMonthCalendar* pDropDown = OpenDropDown();
    ASSERT_NE(pDropDown, nullptr);
    EXPECT_EQ(pDropDown->OwnerDateTimeCtrl(), &field);
    EXPECT_EQ(pDropDown->FirstMonth(), 5);
    // The value's time is 14:35, but the day is selected as a whole and found at midnight.
    EXPECT_TRUE(pDropDown->IsSelected(COleDateTime(2026, 5, 12, 0, 0, 0)));
    CRect fieldRect;
    CRect dropRect;
    field.GetWindowRect(&fieldRect);
    pDropDown->GetWindowRect(&dropRect);
    // The right edges line up and the drop-down's top touches the field's bottom, with no gap.
    EXPECT_EQ(dropRect.right, fieldRect.right);
    EXPECT_EQ(dropRect.top, fieldRect.bottom);
}

TEST_F(DateTimeDropDownTest, EscapeClosesTheDropDownAndKeepsTheValue)
{
    CVrxPMonthCalendar* pDropDown = OpenDropDown();
    ASSERT_NE(pDropDown, nullptr);
    // The window handle is taken while the drop-down lives. Its object deletes itself on closing,
    // so afterwards only the handle can be asked about.
    const HWND hDropDown = pDropDown->GetSafeHwnd();
    Key(VK_ESCAPE, true);
    Key(VK_ESCAPE, false);
    EXPECT_TRUE(windriver::pump_until([hDropDown] { return !::IsWindow(hDropDown); }, 2000));
    EXPECT_EQ(field.DropDown(), nullptr);
    // SetUp gave 14:35:20 and the field returns 14:35:00, as it does not keep the seconds.
    EXPECT_EQ(COleDateTime(field.GetDate()), COleDateTime(2026, 5, 12, 14, 35, 0));
    // Nothing resets the count after SetUp, so this also shows that SetDate alone reports no
    // change.
    EXPECT_EQ(field.nChanges, 0);
}

TEST_F(DateTimeDropDownTest, AClickedDayBecomesTheValueAtMidnight)
{
    const struct
    {
        // A change is reported by day: picking the 20th counts once, while picking the 12th again
        // counts nothing, although the time still falls from 14:35 to midnight.
        int nDay, nChanges;
    } cases[] = {{20, 1}, {12, 0}};
    for (const auto& c : cases)
    {
        // Each round starts from the same value, since the round before left another one and a
        // count.
        field.SetDate(COleDateTime(2026, 5, 12, 14, 35, 20));
        field.nChanges = 0;
        CVrxPMonthCalendar* pDropDown = OpenDropDown();
        ASSERT_NE(pDropDown, nullptr);
        const HWND hDropDown = pDropDown->GetSafeHwnd();
        ClickIn(pDropDown, COleDateTime(2026, 5, c.nDay, 0, 0, 0));
        EXPECT_TRUE(windriver::pump_until([hDropDown] { return !::IsWindow(hDropDown); }, 2000)) << c.nDay;
        EXPECT_EQ(field.DropDown(), nullptr);
        EXPECT_EQ(COleDateTime(field.GetDate()), COleDateTime(2026, 5, c.nDay, 0, 0, 0));
        EXPECT_EQ(field.nChanges, c.nChanges) << c.nDay;
    }
}

TEST_F(DateTimeDropDownTest, ClosingAfterTheFieldsWindowIsGoneForgetsTheDropDown)
{
    CVrxPMonthCalendar* pDropDown = OpenDropDown();
    ASSERT_NE(pDropDown, nullptr);
    const HWND hDropDown = pDropDown->GetSafeHwnd();
    // The field's window is gone but its object is not, so CloseDropDown has to work without a
    // window: it drops the pointer at once, and the drop-down's own window may follow while
    // messages are pumped.
    field.DestroyWindow();
    field.CloseDropDown(COleDateTime(2026, 5, 1, 0, 0, 0));
    EXPECT_EQ(field.DropDown(), nullptr);
    EXPECT_TRUE(windriver::pump_until([hDropDown] { return !::IsWindow(hDropDown); }, 2000));
}

TEST_F(DateTimeDropDownTest, TheNullDateUnchecksAFieldWithACheckBox)
{
    field.SetCheckBox(TRUE, FALSE);
    // Zero stands for no date, so the field is unchecked and GetDate gives zero back. Setting a
    // real date below checks it again.
    field.SetDate(0.0);
    EXPECT_FALSE(field.IsChecked());
    EXPECT_EQ(field.GetDate(), 0.0);
    field.SetDate(COleDateTime(2026, 5, 12, 14, 35, 20));
    EXPECT_TRUE(field.IsChecked());
}

// A drop-down whose window cannot be made is deleted once, and the field
// stays without one.
TEST_F(DateTimeDropDownTest, ADropDownThatCannotOpenLeavesNothingBehind)
{
    {
        // The inner braces end the hook's life before the second attempt, which must then succeed
        // and so proves that the failed one left the field usable.
        const FailingCalendarCreation failing;
        EXPECT_FALSE(field.OpenDropDown());
    }
    EXPECT_EQ(field.DropDown(), nullptr);
    CVrxPMonthCalendar* pDropDown = OpenDropDown();
    ASSERT_NE(pDropDown, nullptr);
    EXPECT_EQ(pDropDown->OwnerDateTimeCtrl(), &field);
}
