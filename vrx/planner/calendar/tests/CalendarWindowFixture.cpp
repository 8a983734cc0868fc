/*
 * Puts a live calendar window under system mouse and key input for the tests built on it. SetUp
 * creates the parent and the calendar inside it, and ShowGrid then fixes which months are visible
 * and clears the notification count. Click and Drag are chains of single inputs, each followed by
 * a wait for its arrival, because sent input reaches the window later than the call that sends it.
 * Points are in client coordinates until MouseTo or ClientToScreen turns them into screen ones.
 */
#include "CalendarWindowFixture.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"

#include "WindowDriver.h"

LRESULT SelectionCountingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message number is a variable; while it is zero, the second test keeps WM_NULL from being
    // counted.
    if (message == VrxM_CALENDAR_ON_SELCHANGED && VrxM_CALENDAR_ON_SELCHANGED != 0)
        ++nNotifications;
    return CWnd::WindowProc(message, wParam, lParam);
}

void CalendarWindowTest::SetUp()
{
    VrxPStartLibrary();
    windriver::set_message_filter(PreTranslateThroughTree);
    // A failed ASSERT here skips the test's body but not TearDown, which therefore has to cope
    // with a calendar that was never created.
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "calendar", WS_POPUP | WS_VISIBLE, CRect(20, 20, 700, 560),
                                nullptr, 0));
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 500), &parent, 7));
    parent.SetForegroundWindow();
    calendar.SetFocus();
    windriver::pump();
}

void CalendarWindowTest::TearDown()
{
    // A test may already have destroyed the calendar itself.
    if (calendar.GetSafeHwnd() != NULL)
        calendar.DestroyWindow();
    parent.DestroyWindow();
    // The pointer is parked outside the parent's rectangle, which ends at 700 by 560, so the next
    // test's windows do not open under it.
    MouseTo(nullptr, POINT{900, 700});
    windriver::set_message_filter(nullptr);
}

void CalendarWindowTest::ShowGrid(int nColumns, int nRows, int nMonth, int nYear)
{
    calendar.SetFirstMonth(nMonth, nYear);
    // The layout comes before MonthSize is read, since the window's size is computed from it: a
    // grid of 2 by 1 is made 2 * cx + 1 wide and cy + 1 high.
    calendar.RecalcLayout(FALSE);
    const CSize month = calendar.MonthSize();
    calendar.SetWindowPos(nullptr, 0, 0, nColumns * month.cx + 1, nRows * month.cy + 1, SWP_NOZORDER);
    windriver::pump();
    ASSERT_EQ(calendar.MonthCount(), nColumns * nRows);
    // Cleared last, so that a test counts only what it causes itself.
    parent.nNotifications = 0;
}

POINT CalendarWindowTest::MouseTo(const CWnd* pWnd, POINT point)
{
    // Without a window the point is already in screen coordinates.
    if (pWnd != nullptr)
        pWnd->ClientToScreen(&point);
    windriver::move_mouse(point);
    return point;
}

void CalendarWindowTest::SendMove(POINT point)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute moves run from 0 to 65535 across the primary screen: at a width of 1920, x = 1919
    // gives 65535.
    input.mi.dx = point.x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = point.y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof(INPUT));
}

void CalendarWindowTest::Button(bool bDown)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(INPUT));
}

void CalendarWindowTest::Key(WORD wKey, bool bDown)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wKey;
    input.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &input, sizeof(INPUT));
}

void CalendarWindowTest::Click(POINT point)
{
    WaitForPointer(MouseTo(&calendar, point));
    Button(true);
    WaitForKey(VK_LBUTTON, true);
    Button(false);
    WaitForKey(VK_LBUTTON, false);
}

void CalendarWindowTest::Drag(POINT from, POINT to, bool bControl)
{
    WaitForPointer(MouseTo(&calendar, from));
    if (bControl)
    {
        Key(VK_CONTROL, true);
        WaitForKey(VK_CONTROL, true);
    }
    Button(true);
    WaitForKey(VK_LBUTTON, true);
    // The pointer goes through the middle first: from (10, 10) to (50, 30) it stops at (30, 20).
    // The loop converts its own copy of each point.
    for (POINT point : {POINT{(from.x + to.x) / 2, (from.y + to.y) / 2}, to})
    {
        calendar.ClientToScreen(&point);
        SendMove(point);
        WaitForPointer(point);
    }
    // A held key repeats; the repeat also restores the state the pointer's
    // moves reset under the emulator.
    if (bControl)
    {
        Key(VK_CONTROL, true);
        WaitForKey(VK_CONTROL, true);
    }
    // The button goes up before Ctrl does, so the drop happens with Ctrl still held.
    Button(false);
    WaitForKey(VK_LBUTTON, false);
    if (bControl)
    {
        Key(VK_CONTROL, false);
        WaitForKey(VK_CONTROL, false);
    }
}

POINT CalendarWindowTest::CellCentre(int nYear, int nMonth, int nDay) const
{
    CRect cell;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(calendar.GetDayCellRect(nYear, nMonth, nDay, &cell)) << nYear << "-" << nMonth << "-" << nDay;
    return cell.CenterPoint();
}
