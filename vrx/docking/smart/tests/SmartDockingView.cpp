// A pane dragged by real mouse input onto the diamond over another pane in
// marker style, in a virtual desktop, first by its docked caption, then as
// a floating frame by the frame's caption: the screen is kept while the
// cursor rests on the marker, with the side markers, the diamond and the
// highlight up.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/RealInput.h"

#include <functional>
#include <string>
#include <utility>

namespace
{
using Harness = DockingViewHarness;
using Layout = CVrxPSmartDockingLayout;
using realinput::InputStep;

struct Probe
{
    CVrxPFrameBarManager* pManager = nullptr;
    BOOL bTaken = FALSE;
    int nMarker = Layout::none;
    COLORREF colorLitFrame = 0;
    COLORREF colorSideFace = 0;
    COLORREF colorSideArrow = 0;
    BOOL bHighlightShown = FALSE;
    std::string shot;
};
Probe g_probe;

// Read through the window's own DC: what reaches the screen lags behind the
// paint on a loaded desktop.
COLORREF WindowPixel(CWnd& wnd, int x, int y)
{
    const HDC hDC = ::GetDC(wnd.m_hWnd);
    const COLORREF color = ::GetPixel(hDC, x, y);
    ::ReleaseDC(wnd.m_hWnd, hDC);
    return color;
}

// Once the cursor rests on a marker: its frame, an unlit side marker's face
// and arrow are read off their windows, and the picture is taken.
void CALLBACK TakePicture(HWND, UINT, UINT_PTR, DWORD)
{
    CVrxPSmartDockingGuide* pGuide = g_probe.pManager->GetSmartDockingGuide();
    if (g_probe.bTaken || pGuide == nullptr || !pGuide->IsShown() || pGuide->GetCurrentMarker() == Layout::none ||
        !pGuide->GetHighlight().IsShown())
        return;
    g_probe.bTaken = TRUE;
    g_probe.nMarker = pGuide->GetCurrentMarker();
    g_probe.bHighlightShown = pGuide->GetHighlight().IsWindowVisible();
    const RECT box = Layout::CentralMarkerBox(g_probe.nMarker);
    g_probe.colorLitFrame = WindowPixel(pGuide->GetCentralGroupWnd(), box.left + 5, box.bottom - 1);
    CWnd& sideTop = pGuide->GetSideMarkerWnd(Layout::sideTop);
    CRect rectTop;
    sideTop.GetClientRect(&rectTop);
    g_probe.colorSideFace = WindowPixel(sideTop, rectTop.right - 3, rectTop.top + 2);
    g_probe.colorSideArrow = WindowPixel(sideTop, rectTop.CenterPoint().x, rectTop.bottom - 8);
    windriver::save_screen(g_probe.shot);
}

// The frame with Output at the bottom, Properties at the right and Tools at
// the left, shown.
void OpenThreePanes(DockingTestFrame& frame, CVrxPDockingControlBar& output, CVrxPDockingControlBar& properties,
                    CVrxPDockingControlBar& tools)
{
    ASSERT_TRUE(Harness::OpenFrame(frame, "Smart docking"));
    ASSERT_TRUE(output.Create("Output", &frame, CSize(150, 150), TRUE, 1, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                              32, 15));
    ASSERT_TRUE(properties.Create("Properties", &frame, CSize(200, 200), TRUE, 2,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 32, 15));
    ASSERT_TRUE(tools.Create("Tools", &frame, CSize(160, 160), TRUE, 3, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32,
                             15));
    for (CVrxPDockingControlBar* pPane : {&output, &properties, &tools})
    {
        pPane->EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(pPane);
        ASSERT_TRUE(pPane->IsDocked());
    }
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    // The drag's press goes to the window in front when it is sent.
    ASSERT_TRUE(windriver::pump_until_in_front(frame)) << "the frame came in front";
}

// The middle of the diamond's left marker over the pane.
CPoint LeftMarkerOver(const CVrxPDockingControlBar& pane)
{
    CRect rectPane;
    pane.GetWindowRect(&rectPane);
    const RECT group = Layout::PlaceCentralGroup(rectPane);
    const RECT box = Layout::CentralMarkerBox(Layout::centralLeft);
    return CPoint(group.left + (box.left + box.right) / 2, group.top + (box.top + box.bottom) / 2);
}

// Drags from grab to the target and stays there until rested() holds. The
// target is found once the drag has started: a docked pane in the
// move-at-once style floats then and the docked panes close its room, so a
// user aims at the markers as they stand after that.
void DragRestingUntil(CPoint grab, const std::function<CPoint()>& target, std::function<bool()> rested)
{
    const CPoint torn = grab + CSize(12, -12);
    realinput::Play({{InputStep::move, grab}, {InputStep::press, grab}, {InputStep::move, torn}, {InputStep::rest, torn}});
    const CPoint to = target();
    realinput::Play({{InputStep::move, CPoint((torn.x + to.x) / 2, (torn.y + to.y) / 2)},
                     {InputStep::move, to},
                     {InputStep::holdFollowing, to, std::move(rested)},
                     {InputStep::release, to}});
}

// Drags from grab to target, resting there until the picture was taken.
void DragAndLook(DockingTestFrame& frame, CPoint grab, const std::function<CPoint()>& target, const std::string& shot)
{
    g_probe = Probe();
    g_probe.pManager = &frame.GetBarManager();
    g_probe.shot = shot;
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, TakePicture);
    DragRestingUntil(grab, target, [] { return g_probe.bTaken != FALSE; });
    ::KillTimer(NULL, nTimer);
}

void ExpectMarkersSeen()
{
    ASSERT_TRUE(g_probe.bTaken) << "the guide never showed a marker under the cursor";
    EXPECT_EQ(Layout::centralLeft, g_probe.nMarker);
    EXPECT_TRUE(g_probe.bHighlightShown);
    EXPECT_EQ(CVrxPSmartDockingMarker::highlightColor, g_probe.colorLitFrame) << "the lit marker's frame";
    EXPECT_EQ(RGB(0xF8, 0xF8, 0xF8), g_probe.colorSideFace) << "an unlit side marker's face";
    EXPECT_EQ(RGB(47, 103, 190), g_probe.colorSideArrow) << "its arrow";
}

TEST(SmartDockingView, MarkersDuringADrag)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    DockingTestFrame frame;
    CVrxPDockingControlBar output, properties, tools;
    ASSERT_NO_FATAL_FAILURE(OpenThreePanes(frame, output, properties, tools));

    CRect rectOutput;
    output.GetWindowRect(&rectOutput);
    DragAndLook(frame, CPoint(rectOutput.left + 40, rectOutput.top + 6), [&properties] { return LeftMarkerOver(properties); },
                Harness::Shot());
    ASSERT_NO_FATAL_FAILURE(ExpectMarkersSeen());
    EXPECT_EQ(properties.GetDefaultSlider(), output.GetDefaultSlider()) << "docked beside the properties";
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), output.GetDockSide());

    frame.DestroyWindow();
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
}

TEST(SmartDockingView, MarkersDuringAFloatingFrameDrag)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    DockingTestFrame frame;
    CVrxPDockingControlBar output, properties, tools;
    ASSERT_NO_FATAL_FAILURE(OpenThreePanes(frame, output, properties, tools));
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    ASSERT_TRUE(output.FloatPane(CRect(rectFrame.left + 220, rectFrame.top + 120, rectFrame.left + 420,
                                       rectFrame.top + 240)));
    CVrxPMiniFrameWnd* pMiniFrame = output.GetMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    windriver::pump_until_painted(*pMiniFrame);

    CRect rectCaption = pMiniFrame->GetCaptionRect();
    CRect rectMini;
    pMiniFrame->GetWindowRect(&rectMini);
    rectCaption.OffsetRect(rectMini.TopLeft());
    const std::string shot = Harness::Shot().substr(0, Harness::Shot().size() - 4) + "_floating.bmp";
    DragAndLook(frame, CPoint(rectCaption.left + 30, rectCaption.CenterPoint().y),
                [&properties] { return LeftMarkerOver(properties); }, shot);
    ASSERT_NO_FATAL_FAILURE(ExpectMarkersSeen());
    EXPECT_FALSE(output.IsFloating()) << "the drop on the marker docked the frame's pane";
    EXPECT_EQ(properties.GetDefaultSlider(), output.GetDefaultSlider()) << "docked beside the properties";

    frame.DestroyWindow();
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
}
// Over a pane's caption the markers give way to the tabbed highlight: the
// picture is taken while the cursor rests there.
struct CaptionProbe
{
    CVrxPFrameBarManager* pManager = nullptr;
    BOOL bTaken = FALSE;
    BOOL bMarkerShown = FALSE;
    std::string shot;
};
CaptionProbe g_captionProbe;

void CALLBACK TakeCaptionPicture(HWND, UINT, UINT_PTR, DWORD)
{
    CVrxPSmartDockingGuide* pGuide = g_captionProbe.pManager->GetSmartDockingGuide();
    if (g_captionProbe.bTaken || pGuide == nullptr || !pGuide->IsShown() || !pGuide->GetHighlight().IsShown() ||
        !pGuide->GetHighlight().IsTabbed())
        return;
    g_captionProbe.bTaken = TRUE;
    for (int i = 0; i < 4; ++i)
        g_captionProbe.bMarkerShown |= pGuide->GetSideMarkerWnd(i).IsWindowVisible();
    g_captionProbe.bMarkerShown |= pGuide->GetCentralGroupWnd().IsWindowVisible();
    windriver::save_screen(g_captionProbe.shot);
}

TEST(SmartDockingView, TabbedHighlightOverACaption)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    DockingTestFrame frame;
    CVrxPDockingControlBar output, properties, tools;
    ASSERT_NO_FATAL_FAILURE(OpenThreePanes(frame, output, properties, tools));

    CRect rectOutput;
    output.GetWindowRect(&rectOutput);
    const CPoint grab(rectOutput.left + 40, rectOutput.top + 6);
    const CPoint target = realinput::PointOnCaption(properties.GetSafeHwnd()) + CSize(20, 0);
    g_captionProbe = CaptionProbe();
    g_captionProbe.pManager = &frame.GetBarManager();
    g_captionProbe.shot = Harness::Shot().substr(0, Harness::Shot().size() - 4) + "_caption.bmp";
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, TakeCaptionPicture);
    DragRestingUntil(grab, [target] { return target; }, [] { return g_captionProbe.bTaken != FALSE; });
    ::KillTimer(NULL, nTimer);
    ASSERT_TRUE(g_captionProbe.bTaken) << "no tabbed highlight over the caption";
    EXPECT_FALSE(g_captionProbe.bMarkerShown) << "the markers give way over a caption";
    EXPECT_EQ(properties.GetTabbedBar(), output.GetTabbedBar());
    EXPECT_NE(nullptr, output.GetTabbedBar()) << "the drop made Output a tab beside Properties";

    frame.DestroyWindow();
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_smart_docking.bmp");
}
