// A korvo-like MDI frame in its default look, in a virtual desktop: three
// panes at the right split by sliders, "Output" and "Find" as a tab pair
// along the bottom, and "Notes" shown as an MDI tabbed document beside a
// plug-in window; the screen is kept.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/KorvoLikePlugin.h"
#include "docking/tests/TabLabels.h"
#include "foundation/VrxPLibrary.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using Harness = DockingViewHarness;
// The gap expected between two stacked panes: with a thickness of 4, a pane ending at 200 has the
// next one start at 204.
const int t = CVrxPSlider::defaultThickness;

TEST(PaneDocumentView, PanesSplitBySlidersATabPairAndAPaneAsADocument)
{
    VrxPStartLibrary();
    // Chosen before the frame exists, so no window of the test is made under another look.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerVS2005));
    KorvoLikeFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "korvo", WS_OVERLAPPEDWINDOW, CRect(20, 20, 860, 640)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    frame.AllowBarDocuments(TRUE);
    // Owns the panes; being declared after the frame, it is destroyed before the frame object on
    // every way out of the test.
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    // Makes a pane, docks it at the side in its style and returns a pointer that stays owned by
    // the vector. The checks are EXPECT because ASSERT returns void and the lambda returns a
    // pointer.
    const auto dock = [&](const char* lpszName, DWORD dwSide, int nSize) {
        auto pane = std::make_unique<CVrxPDockingControlBar>();
        // The ids follow the vector's size, so Output is 500, Find 501 and Notes, the sixth, 505.
        EXPECT_TRUE(pane->Create(lpszName, &frame, CSize(nSize, nSize), TRUE, UINT(500 + panes.size()),
                                 WS_CHILD | WS_VISIBLE | dwSide, 0x20, 0xF));
        pane->EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(pane.get());
        EXPECT_TRUE(pane->IsDocked());
        panes.push_back(std::move(pane));
        return panes.back().get();
    };
    CVrxPDockingControlBar* output = dock("Output", CBRS_ALIGN_BOTTOM, 140);
    CVrxPDockingControlBar* find = dock("Find", CBRS_ALIGN_BOTTOM, 140);
    CVrxPDockingControlBar* properties = dock("Properties", CBRS_ALIGN_RIGHT, 200);
    CVrxPDockingControlBar* log = dock("Log", CBRS_ALIGN_RIGHT, 200);
    CVrxPDockingControlBar* tools = dock("Tools", CBRS_ALIGN_RIGHT, 200);
    CVrxPDockingControlBar* notes = dock("Notes", CBRS_ALIGN_LEFT, 160);
    // Log goes under Properties first, then Tools under Log; the slider checks below rely on that
    // order from top to bottom.
    ASSERT_TRUE(log->DockBesidePane(properties, CBRS_ALIGN_BOTTOM, nullptr));
    ASSERT_TRUE(tools->DockBesidePane(log, CBRS_ALIGN_BOTTOM, nullptr));
    ASSERT_EQ(find, find->JoinIntoTabs(output, CVrxPControlBar::dockByMouse, TRUE, nullptr));

    // Opened before Notes becomes a document, as the tab labels are compared in order, plug-in
    // first.
    ASSERT_NE(nullptr, OpenKorvoLikePlugin(frame, "COM connection", "COM connection plug-in window"));
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    windriver::pump_until_painted(frame);
    notes->MakeTabbedDocument(TRUE);
    frame.RecalcLayout();
    // RDW_UPDATENOW has the frame and its children painted before the call returns, not at some
    // later message.
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);

    const CRect rectProperties = RectInClient(properties->GetSafeHwnd(), frame);
    const CRect rectLog = RectInClient(log->GetSafeHwnd(), frame);
    const CRect rectTools = RectInClient(tools->GetSafeHwnd(), frame);
    EXPECT_EQ(rectProperties.bottom + t, rectLog.top) << "a slider between Properties and Log";
    EXPECT_EQ(rectLog.bottom + t, rectTools.top) << "a slider between Log and Tools";
    EXPECT_EQ(rectProperties.left, rectTools.left);
    EXPECT_EQ(rectProperties.right, rectTools.right);
    CVrxPBaseTabbedBar* pPair = output->GetTabbedBar();
    ASSERT_NE(nullptr, pPair);
    EXPECT_EQ(2, pPair->GetTabCount());
    // The same bar for both panes shows one shared group, not two separate ones.
    EXPECT_EQ(pPair, find->GetTabbedBar());

    CVrxPMDIChildWnd* pDocument = notes->GetDocumentChild();
    ASSERT_NE(nullptr, pDocument) << "Notes is a document";
    EXPECT_EQ(pDocument, frame.MDIGetActive());
    EXPECT_EQ((std::vector<std::string>{"COM connection", "Notes"}), TabLabels(frame.GetClientArea().MainTabs()));
    CRect rectDocument;
    pDocument->GetClientRect(&rectDocument);
    // A client rectangle starts at 0,0, so equality demands both the pane's position and its size.
    EXPECT_EQ(rectDocument, RectInClient(notes->GetSafeHwnd(), *pDocument)) << "the pane fills its document";
    EXPECT_FALSE(notes->IsCaptionShown());
    // Taken while the frame is still up; a failed EXPECT above does not prevent it, a failed
    // ASSERT does.
    windriver::save_screen(Harness::Shot());
    // The windows go while the pane objects still live.
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_pane_document.bmp");
}
