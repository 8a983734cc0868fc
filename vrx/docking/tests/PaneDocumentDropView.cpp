// A korvo-like MDI frame that takes panes as documents, in a virtual
// desktop: the floating "Notes" frame is dragged by its caption with real
// input onto the centre marker over the MDI area (one picture while the
// marker's highlight shows) and released there, which makes the pane a
// tabbed document beside the plug-in window (the last picture); the MDI
// area keeps the room it had while the pane floated (the first picture).

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/KorvoLikePlugin.h"
#include "docking/tests/RealInput.h"
#include "docking/tests/TabLabels.h"
#include "foundation/VrxPLibrary.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"

#include <string>
#include <vector>

namespace
{
using Harness = DockingViewHarness;
using Layout = CVrxPSmartDockingLayout;
using realinput::InputStep;

// Once the guide shows the centre marker lit under the cursor, keeps a
// picture of the screen and where the highlight stands.
InputStep PictureOfTheMarker(CVrxPFrameBarManager& manager, int& nMarkerSeen, CRect& rectHighlight)
{
    // The step captures the manager and both results by reference, so they must outlive the Play
    // call that runs it.
    return InputStep(InputStep::hold, CPoint(), [&manager, &nMarkerSeen, &rectHighlight]() {
        CVrxPSmartDockingGuide* pGuide = manager.GetSmartDockingGuide();
        // The null test has to come first, since the later tests call through the pointer. Until
        // all four conditions hold, nothing is written and no picture is taken, so the caller's
        // values stay as they were initialised.
        if (pGuide == nullptr || !pGuide->IsShown() || pGuide->GetCurrentMarker() != Layout::centre ||
            !pGuide->GetHighlight().IsShown())
            return false;
        nMarkerSeen = pGuide->GetCurrentMarker();
        pGuide->GetHighlight().GetWindowRect(&rectHighlight);
        windriver::save_screen(Harness::ShotNamed("_dragging"));
        return true;
    });
}

// What exists only while the button is down, the lit marker and the highlight's rectangle, is
// recorded by the hold step and checked after the drop.
TEST(PaneDocumentDropView, AFloatingPaneDroppedOnTheCentreBecomesATabbedDocument)
{
    VrxPStartLibrary();
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerVS2005));
    // The style is global rather than the frame's own, so it is chosen before the frame is created
    // and put back to the default at the end.
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    KorvoLikeFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "korvo", WS_OVERLAPPEDWINDOW, CRect(20, 20, 860, 640)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    frame.AllowBarDocuments(TRUE);
    CVrxPDockingControlBar output;
    ASSERT_TRUE(output.Create("Output", &frame, CSize(140, 140), TRUE, 500,
                              WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
    output.EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&output);
    ASSERT_TRUE(output.IsDocked());
    CVrxPDockingControlBar notes;
    ASSERT_TRUE(notes.Create("Notes", &frame, CSize(180, 180), TRUE, 501,
                             WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
    notes.EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&notes);
    ASSERT_TRUE(notes.IsDocked());

    ASSERT_NE(nullptr, OpenKorvoLikePlugin(frame, "COM connection", "COM connection plug-in window"));
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    // The drag's press goes to the window in front when it is sent.
    ASSERT_TRUE(windriver::pump_until_in_front(frame)) << "the frame came in front";
    // FloatPane is given screen coordinates, hence the conversion. The floating frame covers
    // client x 560 to 780 and y 120 to 320.
    CPoint floatAt(560, 120);
    frame.ClientToScreen(&floatAt);
    ASSERT_TRUE(notes.FloatPane(CRect(floatAt, CSize(220, 200))));
    CVrxPMiniFrameWnd* pMiniFrame = notes.GetMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    Harness::WaitUntilShown(*pMiniFrame);
    // Measured only after the pane has left its docked side; while it was docked at the left, the
    // area would have been narrower and the comparison after the drop would not match.
    const CRect rectMdiFloating = RectInClient(frame.m_hWndMDIClient, frame);
    windriver::save_screen(Harness::ShotNamed("_floating"));

    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    const CRect rectCaption = pMiniFrame->GetCaptionRect();
    // The caption rectangle is relative to the mini frame's window, so the window's screen origin
    // is added.
    const CPoint grab(rectWindow.left + rectCaption.left + 20, rectWindow.top + rectCaption.CenterPoint().y);
    CRect rectArea = frame.GetBarManager().GetOuterRect();
    frame.ClientToScreen(&rectArea);
    const RECT group = Layout::PlaceCentralGroup(rectArea);
    const RECT box = Layout::CentralMarkerBox(Layout::centre);
    // The marker box is relative to its group. A box from 40 to 70 across would put the cursor at
    // group.left + 55.
    const CPoint centre(group.left + (box.left + box.right) / 2, group.top + (box.top + box.bottom) / 2);
    const CPoint middle((grab.x + centre.x) / 2, (grab.y + centre.y) / 2);
    // Starting from none makes the later check fail if the marker was never seen lit.
    int nMarkerSeen = Layout::none;
    CRect rectHighlight;
    // The small first move gets the drag going before the long ones. After the rest, a one-pixel
    // move sends fresh mouse input with the cursor still on the marker, and the release uses that
    // same point, so the drop happens where the highlight was recorded.
    realinput::Play({{InputStep::move, grab},
                     {InputStep::press, grab},
                     {InputStep::move, grab + CSize(10, 10)},
                     {InputStep::move, middle},
                     {InputStep::move, centre},
                     {InputStep::rest, centre},
                     {InputStep::move, centre + CSize(1, 1)},
                     PictureOfTheMarker(frame.GetBarManager(), nMarkerSeen, rectHighlight),
                     {InputStep::release, centre + CSize(1, 1)}});
    // Messages are pumped until the document window exists, as it may appear only after the
    // release has been handled.
    windriver::pump_until([&notes] { return notes.GetDocumentChild() != nullptr; });

    EXPECT_EQ(Layout::centre, nMarkerSeen) << "the centre marker was lit under the cursor";
    CRect rectMdiArea;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdiArea);
    CRect rectCovered;
    // The intersection equals the MDI area only when that area lies wholly inside the highlight,
    // so a larger highlight passes too.
    EXPECT_TRUE(rectCovered.IntersectRect(&rectHighlight, &rectMdiArea) && rectCovered == rectMdiArea)
        << "the highlight covers the document area";
    CRect rectOutput;
    output.GetWindowRect(&rectOutput);
    // Rectangles that merely share an edge do not intersect: a highlight ending at y 500 is clear
    // of a pane starting at 500.
    EXPECT_FALSE(rectCovered.IntersectRect(&rectHighlight, &rectOutput)) << "but not the docked Output";
    EXPECT_FALSE(notes.IsFloating());
    CVrxPMDIChildWnd* pDocument = notes.GetDocumentChild();
    ASSERT_NE(nullptr, pDocument) << "Notes is a document";
    // Comparing whole lists also checks the order, with the plug-in's tab first, and that there is
    // no third tab.
    EXPECT_EQ((std::vector<std::string>{"COM connection", "Notes"}), TabLabels(frame.GetClientArea().MainTabs()));
    CRect rectDocument;
    pDocument->GetClientRect(&rectDocument);
    // A client rectangle starts at 0,0, so equality checks the pane's position as well as its
    // size.
    EXPECT_EQ(rectDocument, RectInClient(notes.GetSafeHwnd(), *pDocument)) << "the pane fills its document";
    EXPECT_EQ(rectMdiFloating, RectInClient(frame.m_hWndMDIClient, frame)) << "the drop kept the MDI area";
    // RDW_UPDATENOW paints before the call returns, so the last picture does not depend on pending
    // paint messages.
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);
    windriver::save_screen(Harness::Shot());
    // The windows are destroyed while the pane objects, locals of this test, still exist.
    frame.DestroyWindow();
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_pane_document_drop.bmp");
}
