#pragma once

// What the menu tests share: real keys and mouse input, and a test that
// owns a frame of its own, opens popups on it and closes whatever is left
// open when it ends.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

// The key goes down and up; it arrives with the next messages run.
inline void PressKey(WORD vk)
{
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = vk;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

// The key is pressed and has arrived.
inline void TypeKey(WORD vk)
{
    const windriver::PressWatch press(vk);
    PressKey(vk);
    windriver::pump_until_pressed(press);
}

inline void MoveMouseTo(CPoint point)
{
    windriver::send_mouse(0, point);
}

inline void ClickAt(CPoint point)
{
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

// Both clicks of a double click as a hand gives them, stamped with one
// time: however late they arrive, they lie within the double-click time.
inline void DoubleClickAt(CPoint point)
{
    MoveMouseTo(point);
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT clicks[4] = {};
    const DWORD dwTime = ::GetTickCount();
    for (int i = 0; i < 4; i++)
    {
        clicks[i].type = INPUT_MOUSE;
        clicks[i].mi.dx = (point.x * 65536 + cx - 1) / cx;
        clicks[i].mi.dy = (point.y * 65536 + cy - 1) / cy;
        clicks[i].mi.dwFlags =
            MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | (i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
        clicks[i].mi.time = dwTime;
    }
    ::SendInput(4, clicks, sizeof(INPUT));
}

// The popup unfolded, painted, and shown on the screen as painted: what a
// picture or a look at the screen needs.
inline void WaitUntilShown(CVrxPPopupMenu* pPopup)
{
    windriver::pump_until([pPopup] { return pPopup->IsAnimationDone() != FALSE; });
    windriver::pump_until_shown(pPopup->GetSafeHwnd());
}

// The screen rectangle of a bar's item.
inline CRect ItemOnScreen(CVrxPToolBar& bar, int nIndex)
{
    CRect rect = bar.ButtonAt(nIndex)->rect;
    bar.ClientToScreen(&rect);
    return rect;
}

// A visible frame of type Frame (a TestMdiFrame that notes its commands)
// in the foreground; popups opened on it are closed after each test.
template <typename Frame = TestMdiFrame>
class MenuFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 300)));
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        ::SetFocus(frame.GetSafeHwnd());
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        // Input the test sent last arrives here, not in the next test's
        // frame; no state shows that none is left.
        windriver::pump_for(windriver::kInputArrival);
        frame.DestroyWindow();
        if (m_hMenu != NULL)
            ::DestroyMenu(m_hMenu);
    }

    // The popup shows hMenu (which the test keeps) at the point, without
    // animation, its commands going to the frame; null when it failed.
    template <typename Popup>
    Popup* OpenPopup(Popup* pPopup, HMENU hMenu, CPoint at = CPoint(100, 100))
    {
        m_hMenu = hMenu;
        pPopup->destroyMenuHandle = FALSE;
        pPopup->noAnimation = TRUE;
        if (!pPopup->CreatePopup(&frame, at.x, at.y, m_hMenu, FALSE, TRUE))
            return nullptr;
        windriver::pump_until_painted(pPopup->GetSafeHwnd());
        return pPopup;
    }

    Frame frame;
    HMENU m_hMenu = NULL;
};
