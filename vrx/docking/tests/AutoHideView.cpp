// Panes hidden at the left and bottom sides of a frame, their buttons
// labelled; one slid in by resting the mouse on its button, in a virtual
// desktop; the screen is kept while it is in. Then a tab group hidden as one
// group of buttons.

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/RealInput.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabbedControlBar.h"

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
    {
        frame.PlaceBarDocked(pPane);
        ASSERT_TRUE(pPane->IsDocked());
    }
    frame.ShowWindow(SW_SHOW);
    windriver::pump_until_painted(frame);
    // Labelled buttons on two strips: Tools and Properties down the left
    // side, Output along the bottom.
    for (CVrxPDockingControlBar* pPane : {&tools, &properties, &output})
        ASSERT_TRUE(pPane->SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);
    windriver::pump_until_painted(*pStrip);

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
    // Its own slider along its right edge, to size it by.
    ASSERT_NE(nullptr, tools.GetDefaultSlider());
    EXPECT_TRUE(tools.GetDefaultSlider()->IsWindowVisible());
    EXPECT_EQ(RectInClient(tools.GetSafeHwnd(), frame).right,
              RectInClient(tools.GetDefaultSlider()->GetSafeHwnd(), frame).left);
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);
    windriver::save_screen(Harness::Shot());
    EXPECT_TRUE(tools.IsWindowVisible()) << "the mouse on the button keeps it in";
    // The bottom strip's background, away from its button, read through its
    // own window.
    CVrxPAutoHideDockBar* pBottom = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM);
    ASSERT_NE(nullptr, pBottom);
    ASSERT_TRUE(pBottom->IsWindowVisible());
    CRect rectBottom;
    pBottom->GetClientRect(&rectBottom);
    const HDC hDC = ::GetDC(pBottom->GetSafeHwnd());
    const COLORREF colorBack = ::GetPixel(hDC, rectBottom.right - 5, rectBottom.CenterPoint().y);
    ::ReleaseDC(pBottom->GetSafeHwnd(), hDC);
    EXPECT_EQ(VrxPGlobals().colorBarFace, colorBack);
    // The slid-in pane leaves the bottom strip's Output button in sight.
    ASSERT_EQ(1, pBottom->GetToolBarCount());
    const CRect rectButton = pBottom->GetButton(0)->GetScreenRect();
    EXPECT_EQ(pBottom->GetToolBar(0)->GetSafeHwnd(), ::WindowFromPoint(rectButton.CenterPoint()));
    frame.DestroyWindow();
}

// A tab group hidden at the bottom: its buttons one group on the strip,
// the shown tab's labelled; a pane hidden alone at the left.
TEST(AutoHideView, ATabGroupHiddenAsOneGroupOfButtons)
{
    VrxPStartLibrary();
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Auto-hide group"));
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    CVrxPDockingControlBar output, find, calls, tools;
    const struct
    {
        CVrxPDockingControlBar* pPane;
        const char* title;
        DWORD side;
    } panes[] = {{&output, "Output", CBRS_ALIGN_BOTTOM},
                 {&find, "Find Results", CBRS_ALIGN_BOTTOM},
                 {&calls, "Call Stack", CBRS_ALIGN_BOTTOM},
                 {&tools, "Tools", CBRS_ALIGN_LEFT}};
    UINT nId = 1;
    for (const auto& p : panes)
    {
        ASSERT_TRUE(p.pPane->Create(p.title, &frame, CSize(160, 160), TRUE, nId++, WS_CHILD | WS_VISIBLE | p.side,
                                    32, 15));
        p.pPane->SetTabbedBarClass(RUNTIME_CLASS(CVrxPTabbedControlBar));
        frame.PlaceBarDocked(p.pPane);
        ASSERT_TRUE(p.pPane->IsDocked());
    }
    ASSERT_EQ(&find, find.JoinIntoTabs(&output, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    ASSERT_EQ(&calls, calls.JoinIntoTabs(&output, CVrxPControlBar::dockByMouse, FALSE, nullptr));
    frame.ShowWindow(SW_SHOW);
    windriver::pump_until_painted(frame);
    ASSERT_NE(nullptr, output.GetTabbedBar());
    ASSERT_TRUE(output.GetTabbedBar()->SwitchAutoHide(TRUE));
    ASSERT_TRUE(tools.SwitchAutoHide(TRUE));
    CVrxPAutoHideDockBar* pBottom = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM);
    ASSERT_NE(nullptr, pBottom);
    ASSERT_EQ(3, pBottom->GetToolBarCount());
    EXPECT_TRUE(pBottom->GetToolBar(0)->firstInGroup);
    EXPECT_TRUE(pBottom->GetToolBar(2)->lastInGroup);
    EXPECT_TRUE(pBottom->ToolBarOf(&find)->activeInGroup) << "the tab that was shown";
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);
    windriver::save_screen(Harness::ShotNamed("_group"));
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_auto_hide.bmp");
}
