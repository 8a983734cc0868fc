#pragma once

// The set-up most toolbar tests and views share: a frame that docks on every
// side, a toolbar created on it and filled by the test, then docked at the
// top and shown.

#include "toolbars/CVrxPToolBar.h"

#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

// A visible bar with a gripper, docked at the top, its buttons flat.
constexpr DWORD dockedBarStyle = 0x50402808;
constexpr UINT dockedBarId = 0xE820;

// The frame's window at rectFrame, docking on every side.
inline ::testing::AssertionResult OpenBarFrame(TestMdiFrame& frame, const char* lpszTitle, const CRect& rectFrame)
{
    if (!frame.Create(nullptr, lpszTitle, WS_OVERLAPPEDWINDOW, rectFrame))
        return ::testing::AssertionFailure() << "the frame " << lpszTitle << " was not made";
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    return ::testing::AssertionSuccess();
}

// The bar's window on the frame, allowed to dock anywhere.
inline ::testing::AssertionResult CreateBarOn(TestMdiFrame& frame, CVrxPToolBar& bar, DWORD dwStyle = dockedBarStyle,
                                              UINT nID = dockedBarId)
{
    if (!bar.CreateWithDefaultStyle(&frame, dwStyle, nID))
        return ::testing::AssertionFailure() << "the bar " << nID << " was not made";
    bar.AllowDocking(CBRS_ALIGN_ANY);
    return ::testing::AssertionSuccess();
}

// The filled bar docks at the top; the frame shows and lays out.
inline ::testing::AssertionResult DockAndShow(TestMdiFrame& frame, CVrxPToolBar& bar)
{
    frame.PlaceBarDocked(&bar);
    if (bar.GetDockSite() == nullptr)
        return ::testing::AssertionFailure() << "the bar did not dock";
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    windriver::pump();
    return ::testing::AssertionSuccess();
}

// A fixture owning the frame and one bar; SetUp makes both, the test's own
// SetUp fills the bar and calls DockAndShow.
template <class Bar = CVrxPToolBar> class DockedBarTest : public ::testing::Test
{
protected:
    DockedBarTest(const char* lpszTitle, const CRect& rectFrame, DWORD dwStyle = dockedBarStyle)
        : m_lpszTitle(lpszTitle), m_rectFrame(rectFrame), m_dwStyle(dwStyle)
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(OpenBarFrame(frame, m_lpszTitle, m_rectFrame));
        ASSERT_TRUE(CreateBarOn(frame, bar, m_dwStyle));
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    TestMdiFrame frame;
    Bar bar;

private:
    const char* m_lpszTitle;
    CRect m_rectFrame;
    DWORD m_dwStyle;
};
