// Panes hidden at the left and bottom sides of a frame, their buttons
// labelled; one slid in by resting the mouse on its button, in a virtual
// desktop; the screen is kept while it is in.

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/RealInput.h"
#include "foundation/CVrxPGlobals.h"

namespace
{
using Harness = DockingViewHarness;
using realinput::InputStep;

TEST(AutoHideView, APaneSlidInByHoveringItsButton)
{
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Auto-hide"));
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    CVrxPDockingControlBar output, tools, properties;
    ASSERT_TRUE(output.Create("Output", &frame, CSize(150, 150), TRUE, 1, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                              32, 15));
    ASSERT_TRUE(tools.Create("Tools", &frame, CSize(180, 180), TRUE, 2, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                             15));
    ASSERT_TRUE(properties.Create("Properties", &frame, CSize(180, 180), TRUE, 3,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
    for (CVrxPDockingControlBar* pPane : {&output, &tools, &properties})
        ASSERT_TRUE(frame.PlaceBarDocked(pPane));
    frame.ShowWindow(SW_SHOW);
    Harness::LetTheDesktopCatchUp();
    // Labelled buttons on two strips: Tools and Properties down the left
    // side, Output along the bottom.
    for (CVrxPDockingControlBar* pPane : {&tools, &properties, &output})
        ASSERT_TRUE(pPane->SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_LEFT, FALSE);
    ASSERT_NE(nullptr, pStrip);
    Harness::LetTheDesktopCatchUp();

    const CPoint button = pStrip->GetButton(0)->GetScreenRect().CenterPoint();
    realinput::Play({{InputStep::move, CPoint(button.x + 300, button.y)}, {InputStep::move, button}});
    for (DWORD dwStart = ::GetTickCount();
         ::GetTickCount() - dwStart < 5000 && !(tools.IsWindowVisible() && !pStrip->IsSliding());)
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        ::Sleep(10);
    }
    EXPECT_TRUE(tools.IsWindowVisible()) << "slid in";
    EXPECT_FALSE(pStrip->IsSliding());
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::Sleep(300);
    windriver::save_screen(Harness::Shot());
    EXPECT_TRUE(tools.IsWindowVisible()) << "the mouse on the button keeps it in";
    // The bottom strip's background, away from its button, read through its
    // own window.
    CVrxPAutoHideDockBar* pBottom = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM, FALSE);
    ASSERT_NE(nullptr, pBottom);
    ASSERT_TRUE(pBottom->IsWindowVisible());
    CRect rectBottom;
    pBottom->GetClientRect(&rectBottom);
    const HDC hDC = ::GetDC(pBottom->GetSafeHwnd());
    const COLORREF colorBack = ::GetPixel(hDC, rectBottom.right - 5, rectBottom.CenterPoint().y);
    ::ReleaseDC(pBottom->GetSafeHwnd(), hDC);
    EXPECT_EQ(VrxPGlobals().colorBarFace, colorBack);
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_auto_hide.bmp");
}
