// A docked toolbar's answers to the focus leaving it, to erasing, to a real
// right press on a bar inside another bar and to its window growing.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPToolbarsPage.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include "MessagePump.h"
#include "WindowDriver.h"
#include "DockedBarFrame.h"
#include "MenuTestFrame.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

namespace
{
class ToolBarMessagesTest : public DockedBarTest<>
{
protected:
    ToolBarMessagesTest() : DockedBarTest("messages", CRect(40, 40, 640, 400)) {}
    void SetUp() override
    {
        DockedBarTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* text : {"One", "Two", "Three"})
            bar.InsertButtonCopy(CVrxPToolbarButton(600 + static_cast<UINT>(bar.ButtonCount()), -1, text));
        ASSERT_TRUE(DockAndShow(frame, bar));
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
    }

    HWND MakeEdit(int y)
    {
        CRect rectClient;
        frame.GetClientRect(&rectClient);
        return ::CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 40, rectClient.bottom - y, 200, 24,
                              frame.GetSafeHwnd(), NULL, ::GetModuleHandle(nullptr), nullptr);
    }
};
} // namespace

// The bar took the focus from the first field; the focus moves on to the
// second one: the highlight goes and the focus stays where it was put.
TEST_F(ToolBarMessagesTest, LosingTheFocusDropsTheHighlightAndLeavesTheFocusWhereItWent)
{
    const HWND hFirst = MakeEdit(80);
    const HWND hSecond = MakeEdit(40);
    ASSERT_TRUE(hFirst != NULL && hSecond != NULL);
    ::SetFocus(hFirst);
    bar.SetFocus();
    bar.SetHighlightedIndex(1);
    ASSERT_EQ(bar.ButtonAt(1), bar.HotButton());

    ::SetFocus(hSecond);
    windriver::pump();
    EXPECT_EQ(nullptr, bar.HotButton());
    EXPECT_EQ(hSecond, ::GetFocus()) << "not the field the bar took the focus from";
}

TEST_F(ToolBarMessagesTest, ErasingLeavesTheBackgroundToTheButtons)
{
    HDC hScreen = ::GetDC(NULL);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 8, 8);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    const RECT rect = {0, 0, 8, 8};
    HBRUSH hRed = ::CreateSolidBrush(RGB(255, 0, 0));
    ::FillRect(hMemory, &rect, hRed);
    EXPECT_TRUE(bar.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hMemory)));
    EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(hMemory, 4, 4));
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hRed);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);
}

// A bar inside another bar gives the outer bar the focus on a right press.
TEST_F(ToolBarMessagesTest, APressOnABarInsideABarFocusesTheOuterBar)
{
    CVrxPToolBar inner;
    ASSERT_TRUE(inner.CreateWithDefaultStyle(&bar, dockedBarStyle, dockedBarId + 1));
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    inner.SetWindowPos(&CWnd::wndTop, rectClient.right - 60, rectClient.top, 60, rectClient.Height(), SWP_SHOWWINDOW);
    const HWND hEdit = MakeEdit(40);
    CRect rectInner;
    inner.GetWindowRect(&rectInner);
    const CPoint point = rectInner.CenterPoint();
    ASSERT_EQ(inner.GetSafeHwnd(), ::WindowFromPoint(point));
    const struct
    {
        const char* name;
        DWORD down;
        DWORD up;
    } cases[] = {{"right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                 {"left", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}};
    for (const auto& c : cases)
    {
        ::SetFocus(hEdit);
        windriver::send_mouse(0, point);
        windriver::send_mouse(c.down, point);
        windriver::send_mouse(c.up, point);
        windriver::pump_until([&] { return ::GetFocus() == bar.GetSafeHwnd(); });
        EXPECT_EQ(bar.GetSafeHwnd(), ::GetFocus()) << c.name;
    }
}

// Growing draws the bar again with its hosted windows; shrinking leaves a
// hosted window that did not move alone.
TEST_F(ToolBarMessagesTest, ABarThatGrewIsDrawnAgainWithItsHostedWindows)
{
    CVrxPToolbarEditBoxButton field;
    field.commandId = 690;
    const int nField = bar.InsertButtonCopy(field, 0);
    bar.RecalcBarLayout();
    const HWND hField = bar.ButtonAt(nField)->HostedWindowHandle();
    ASSERT_TRUE(::IsWindowVisible(hField));
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    const struct
    {
        int width;
        BOOL fieldRedrawn;
    } cases[] = {{rectWindow.Width() + 40, TRUE}, {rectWindow.Width() - 20, FALSE}};
    for (const auto& c : cases)
    {
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ASSERT_FALSE(::GetUpdateRect(hField, nullptr, FALSE));
        bar.SetWindowPos(nullptr, 0, 0, c.width, rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(c.fieldRedrawn, ::GetUpdateRect(hField, nullptr, FALSE)) << c.width;
        windriver::pump();
    }
}

// The bar is hidden while the customise sheet is open: the Toolbars page
// unchecks it and the button selected on it is no longer selected; shown
// again, it is checked.
TEST_F(ToolBarMessagesTest, ABarHiddenInCustomiseModeIsUncheckedAndLosesTheSelection)
{
    bar.SetWindowText("Standard");
    CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
    ASSERT_TRUE(pSheet->Create());
    pSheet->SetWindowPos(nullptr, 120, 240, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pSheet->SetActivePage(1);
    windriver::pump();
    CVrxPBarCheckList& list = pSheet->GetToolbarsPage()->GetToolbarList();
    const int nRow = list.FindStringExact(-1, "Standard");
    ASSERT_GE(nRow, 0);
    ASSERT_EQ(1, list.GetCheck(nRow));
    CPoint point = bar.ButtonAt(1)->rect.CenterPoint();
    bar.ClientToScreen(&point);
    using realinput::InputStep;
    realinput::Play({{InputStep::move, point}, {InputStep::press, point}, {InputStep::release, point}});
    ASSERT_EQ(&bar, CVrxPToolBar::SelectedBar());
    ASSERT_EQ(1, bar.GetSelectedIndex());

    bar.ShowWindow(SW_HIDE);
    EXPECT_EQ(0, list.GetCheck(nRow));
    EXPECT_EQ(nullptr, CVrxPToolBar::SelectedBar());
    EXPECT_EQ(-1, bar.GetSelectedIndex());
    bar.ShowWindow(SW_SHOW);
    EXPECT_EQ(1, list.GetCheck(nRow));
    pSheet->DestroyWindow();
}
