// A pane torn out of a floating frame of several by its caption, with real
// input: when its own frame cannot be made, it stays where it was in the
// frame it was torn from.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
using realinput::InputStep;
using realinput::Play;

// A frame of several whose window is never made.
class RefusingMultiFrame : public CVrxPMultiMiniFrameWnd
{
    DECLARE_DYNCREATE(RefusingMultiFrame)
public:
    static int s_nRefused;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        CVrxPMultiMiniFrameWnd::PreCreateWindow(cs);
        ++s_nRefused;
        return FALSE;
    }
};
int RefusingMultiFrame::s_nRefused = 0;
IMPLEMENT_DYNCREATE(RefusingMultiFrame, CVrxPMultiMiniFrameWnd)

// A pane whose own floating frames cannot be made once refusing is set.
class RefusedFramePane : public CVrxPDockingControlBar
{
public:
    BOOL refusing = FALSE;
    CRuntimeClass* FloatingFrameClass() const override
    {
        return refusing ? RUNTIME_CLASS(RefusingMultiFrame) : CVrxPDockingControlBar::FloatingFrameClass();
    }
};

TEST(PaneTearOutTest, APaneWhoseOwnFrameCannotBeMadeStaysInTheFrameItWasTornFrom)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::moveAtOnceStyle);
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(700, 500));
    frame.SetForegroundWindow();
    CVrxPDockingControlBar tools;
    RefusedFramePane find;
    ASSERT_TRUE(CreateDockedPane(frame, {&tools, "Tools", 510, CBRS_ALIGN_LEFT, CSize(140, 140)}, CBRS_ALIGN_ANY));
    ASSERT_TRUE(CreateDockedPane(frame, {&find, "Find", 511, CBRS_ALIGN_BOTTOM, CSize(140, 140)}, CBRS_ALIGN_ANY));
    CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
    ASSERT_TRUE(pFrame->CreateWithPane(&tools, &frame, CRect(200, 120, 560, 420)));
    ASSERT_TRUE(pFrame->DockPaneBeside(&find, &tools, CBRS_ALIGN_RIGHT));
    // The idle time brings the floating frame above its owner.
    windriver::pump_for(windriver::kInputArrival);
    SendIdleToFloatingFrames(frame.GetBarManager());
    ASSERT_TRUE(windriver::pump_until([&frame] { return FloatingFramesAboveOwners(frame.GetBarManager()); }));
    const CRect placed = WindowRect(find);
    find.refusing = TRUE;

    const CPoint from = realinput::PointOnCaption(find.GetSafeHwnd());
    Play({{InputStep::move, from},
          {InputStep::press, from},
          {InputStep::move, from + CSize(20, 15)},
          {InputStep::move, from + CSize(40, 30)},
          {InputStep::rest, from + CSize(40, 30)},
          {InputStep::release, from + CSize(40, 30)}});
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);

    ASSERT_EQ(1, RefusingMultiFrame::s_nRefused) << "torn out, its frame was refused";
    EXPECT_EQ(pFrame, find.GetMiniFrame()) << "back in the frame it was torn from";
    EXPECT_TRUE(pFrame->GetContainerManager().IsListed(&find));
    EXPECT_EQ(2u, pFrame->GetPanes().size());
    EXPECT_TRUE(find.IsWindowVisible());
    EXPECT_LE(WindowRect(tools).right, WindowRect(find).left) << "at the right of Tools, as it was";
    EXPECT_EQ(placed.Height(), WindowRect(find).Height());
    frame.DestroyWindow();
}
} // namespace
