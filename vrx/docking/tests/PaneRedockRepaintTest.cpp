// A pane docked from one side of a korvo-like MDI frame to another: the
// room it leaves is painted by the plug-in window that takes it, and the
// pane is painted whole at its new place, at once, with no block of old
// bits left until another tab is chosen.

#include "app/AfxRegisterWndClass.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
const COLORREF pluginColour = RGB(200, 0, 0);

// The screen's pixels in the rectangle that are not the colour.
int OtherPixels(const CRect& rect, COLORREF colour)
{
    const HDC hScreen = ::GetDC(NULL);
    int nOther = 0;
    for (int y = rect.top + 2; y < rect.bottom - 2; y += 7)
        for (int x = rect.left + 2; x < rect.right - 2; x += 7)
            if (::GetPixel(hScreen, x, y) != colour)
                ++nOther;
    ::ReleaseDC(NULL, hScreen);
    return nOther;
}

using realinput::InputStep;

// Docked there by a call, or by a drag onto the bottom marker.
class PaneRedockRepaintTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
        ASSERT_TRUE(frame.Create(nullptr, "korvo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 830, 630)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
        frame.SetForegroundWindow();
        for (const char* title : {"Portlink", "ZIM"})
        {
            CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0);
            ASSERT_NE(nullptr, pChild);
            pChild->SetWindowText(title);
            // The plug-in's window fills its frame, one colour throughout.
            static HBRUSH hBrush = ::CreateSolidBrush(pluginColour);
            auto pContent = std::make_unique<CWnd>();
            ASSERT_TRUE(pContent->Create(AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), hBrush), "",
                                         WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild, AFX_IDW_PANE_FIRST));
            contents.push_back(std::move(pContent));
            pChild->ActivateFrame(SW_SHOWMAXIMIZED);
            children.push_back(pChild);
        }
        ASSERT_TRUE(output.Create("Output", &frame, CSize(150, 150), TRUE, 32804,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        output.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&output);
        ASSERT_TRUE(output.IsDocked());
        frame.RecalcLayout();
        windriver::pump_until_painted(frame);
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    }

    KorvoLikeFrame frame;
    std::vector<CMDIChildWnd*> children;
    std::vector<std::unique_ptr<CWnd>> contents;
    CVrxPDockingControlBar output;
};

TEST_P(PaneRedockRepaintTest, BothRoomsArePaintedAtOnce)
{
    CRect rectLeft;
    output.GetWindowRect(&rectLeft);
    ASSERT_EQ(150, rectLeft.Width());
    if (GetParam())
    {
        // Dragged by its caption onto the bottom marker, as a user does.
        CRect rectArea = frame.GetBarManager().GetInnerRect();
        frame.ClientToScreen(&rectArea);
        const RECT marker = CVrxPSmartDockingLayout::PlaceSideMarker(CVrxPSmartDockingLayout::sideBottom, rectArea);
        const CPoint from = realinput::PointOnCaption(output.GetSafeHwnd());
        const CPoint to(marker.left + 10, marker.top + 10);
        realinput::Play({{InputStep::move, from}, {InputStep::press, from}, {InputStep::move, from + CSize(10, 10)},
                         {InputStep::move, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2)},
                         {InputStep::move, to}, {InputStep::rest, to}, {InputStep::release, to}});
    }
    else
    {
        ASSERT_TRUE(output.DockAtFrameSide(CBRS_ALIGN_BOTTOM, nullptr, 1, 0, -1, FALSE));
    }
    ASSERT_EQ(static_cast<DWORD>(CBRS_ALIGN_BOTTOM), output.GetDockSide());
    ASSERT_FALSE(output.IsFloating());
    windriver::pump_until_shown(frame);
    CRect rectChild;
    ::GetClientRect(children.back()->GetSafeHwnd(), &rectChild);
    children.back()->ClientToScreen(&rectChild);
    CRect rectLeftRoom;
    ASSERT_TRUE(rectLeftRoom.IntersectRect(&rectLeft, &rectChild)) << "the plug-in window took the room";
    EXPECT_EQ(0, OtherPixels(rectLeftRoom, pluginColour)) << "room left unpainted";
    EXPECT_EQ(0, OtherPixels(rectChild, pluginColour));
    // The pane's own client area is painted whole at its new place too.
    CRect rectPane;
    output.GetClientRect(&rectPane);
    output.ClientToScreen(&rectPane);
    EXPECT_EQ(0, OtherPixels(rectPane, ::GetSysColor(COLOR_BTNFACE))) << "the pane's old part left unpainted";
}
INSTANTIATE_TEST_SUITE_P(Docked, PaneRedockRepaintTest, ::testing::Values(false, true));
} // namespace
