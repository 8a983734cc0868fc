// An auto-hidden pane leaves the tree it was docked in for a slider of its
// own, which the frame's bar manager keeps apart from its laid-out bars and
// places at the inner edge of the pane's side; leaving auto-hide, the
// slider goes.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
struct SideCase
{
    DWORD side;
    int thickness;
};

const SideCase kSides[] = {
    {CBRS_ALIGN_LEFT, 150},
    {CBRS_ALIGN_TOP, 90},
    {CBRS_ALIGN_RIGHT, 130},
    {CBRS_ALIGN_BOTTOM, 70},
};

BOOL IsVerticalSide(DWORD side)
{
    return side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT;
}

// rect cut to the band of that thickness along its side, from its edge
// (nFrom pixels in) inwards.
CRect Band(const CRect& rect, DWORD side, int nFrom, int nThickness)
{
    switch (side)
    {
    case CBRS_ALIGN_LEFT: return CRect(rect.left + nFrom, rect.top, rect.left + nFrom + nThickness, rect.bottom);
    case CBRS_ALIGN_TOP: return CRect(rect.left, rect.top + nFrom, rect.right, rect.top + nFrom + nThickness);
    case CBRS_ALIGN_RIGHT: return CRect(rect.right - nFrom - nThickness, rect.top, rect.right - nFrom, rect.bottom);
    default: return CRect(rect.left, rect.bottom - nFrom - nThickness, rect.right, rect.bottom - nFrom);
    }
}

class AutoHideSliderTest : public ::testing::TestWithParam<SideCase>
{
protected:
    void SetUp() override
    {
        const SideCase& c = GetParam();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        ASSERT_TRUE(frame.CreateAutoHideSites(CBRS_ALIGN_ANY));
        for (CVrxPDockingControlBar* pPane : {&first, &second})
            ASSERT_TRUE(pPane->Create(pPane == &first ? "First" : "Second", &frame, CSize(c.thickness, c.thickness),
                                      TRUE, pPane == &first ? 32810 : 32811, WS_CHILD | WS_VISIBLE | c.side, 32, 15));
        frame.PlaceBarDocked(&first);
        ASSERT_TRUE(first.IsDocked());
        ASSERT_TRUE(
            second.DockBesidePane(&first, IsVerticalSide(c.side) ? CBRS_ALIGN_BOTTOM : CBRS_ALIGN_RIGHT, nullptr));
        frame.RecalcLayout();
        pDocked = first.GetDefaultSlider();
        ASSERT_NE(nullptr, pDocked);
        ASSERT_EQ(pDocked, second.GetDefaultSlider());
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPFrameBarManager& Manager() { return frame.GetBarManager(); }
    CRect InClient(const CWnd* pWnd) const { return RectInClient(pWnd->GetSafeHwnd(), frame); }

    DockingTestFrame frame;
    CVrxPDockingControlBar first;
    CVrxPDockingControlBar second;
    CVrxPSlider* pDocked = nullptr;
};

TEST_P(AutoHideSliderTest, ThePaneLeavesItsTreeForASliderOfItsOwn)
{
    const SideCase& c = GetParam();
    const int nThickness = second.GetHeight();
    ASSERT_TRUE(second.SwitchAutoHide(TRUE));
    CVrxPSlider* pOwn = second.GetDefaultSlider();
    ASSERT_NE(nullptr, pOwn);
    EXPECT_NE(pDocked, pOwn);
    EXPECT_TRUE(pOwn->IsAutoHidden());
    EXPECT_TRUE(pOwn->IsDefault());
    EXPECT_EQ(c.side, pOwn->GetAlignment() & CBRS_ALIGN_ANY);
    EXPECT_EQ(&second, pOwn->GetFirstPane());
    EXPECT_FALSE(pDocked->GetContainerManager()->IsListed(&second)) << "the old tree lets it go";
    EXPECT_TRUE(pDocked->GetContainerManager()->IsListed(&first));
    EXPECT_FALSE(second.IsDocked());
    EXPECT_FALSE(pOwn->IsWindowVisible());
    EXPECT_FALSE(second.IsWindowVisible());
    EXPECT_EQ(nThickness, second.GetHeight());

    const CObList& sliders = Manager().GetAutoHideSliders();
    EXPECT_EQ(1, sliders.GetCount());
    EXPECT_NE(nullptr, sliders.Find(pOwn));
    EXPECT_EQ(nullptr, Manager().GetBarList().Find(pOwn)) << "the layout does not place it";
    EXPECT_EQ(nullptr, Manager().GetBarList().Find(&second));
    EXPECT_EQ(&second, Manager().FindBarByID(32811, FALSE));
    CObList collected;
    Manager().CollectBars(collected, TRUE);
    EXPECT_NE(nullptr, collected.Find(&second));
}

// Measured, the slider and its pane lie along the inner rectangle's edge,
// the pane outermost; the slide's start puts the slider's outer edge on
// that edge and the pane beyond it, under the strip.
TEST_P(AutoHideSliderTest, TheManagerAlignsTheSliderToTheInnerEdge)
{
    const SideCase& c = GetParam();
    ASSERT_TRUE(second.SwitchAutoHide(TRUE));
    CVrxPSlider* pOwn = second.GetDefaultSlider();
    ASSERT_NE(nullptr, pOwn);
    const int nThickness = second.GetHeight();
    const int nSlider = CVrxPSlider::defaultThickness;
    const CRect rectInner = Manager().GetInnerRect();

    Manager().AlignAutoHideSlider(pOwn, TRUE);
    EXPECT_EQ(Band(rectInner, c.side, 0, nThickness), InClient(&second)) << c.side;
    EXPECT_EQ(Band(rectInner, c.side, nThickness, nSlider), InClient(pOwn)) << c.side;

    Manager().AlignAutoHideSlider(pOwn, FALSE);
    EXPECT_EQ(Band(rectInner, c.side, 0, nSlider), InClient(pOwn)) << c.side;
    EXPECT_EQ(Band(rectInner, c.side, -nThickness, nThickness), InClient(&second)) << c.side;
}

// The pane's going and its strip's coming cost one layout between them:
// what it leaves is the frame as a fresh layout places it, the pane left in
// the tree taking the whole node along the split.
TEST_P(AutoHideSliderTest, TheSwitchLeavesTheFrameAsAFreshLayoutPlacesIt)
{
    CRect rectNode;
    rectNode.UnionRect(InClient(&first), InClient(&second));
    ASSERT_TRUE(second.SwitchAutoHide(TRUE));
    const BOOL bAlongY = IsVerticalSide(GetParam().side);
    const CRect rectFirst = InClient(&first);
    EXPECT_EQ(bAlongY ? rectNode.Height() : rectNode.Width(), bAlongY ? rectFirst.Height() : rectFirst.Width());

    std::vector<std::pair<HWND, CRect>> placed;
    for (HWND hChild = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        placed.emplace_back(hChild, RectInClient(hChild, frame));
    frame.RecalcLayout();
    for (const auto& [hChild, rect] : placed)
        EXPECT_EQ(rect, RectInClient(hChild, frame)) << "window " << ::GetDlgCtrlID(hChild);
}

// The pane comes back at its remembered share p of the node, a whole
// percent: on the second side its extent is N - N x (100 - p) / 100 - the
// slider's thickness, N the node's extent across the split, so it may come
// back a pixel or two larger than it left (at the top: the node is 600
// wide, p is 16, 600 - 504 - 4 = 92 where it was 90).
TEST_P(AutoHideSliderTest, LeavingAutoHideForgetsTheSliderAndDocksAtTheRememberedPlace)
{
    const CRect rectBefore = InClient(&second);
    CRect rectNode;
    rectNode.UnionRect(InClient(&first), rectBefore);
    ASSERT_TRUE(second.SwitchAutoHide(TRUE));
    const int nShare = second.GetDockHistory().GetProportion(TRUE);
    ASSERT_GT(nShare, 0);
    ASSERT_LT(nShare, 50);
    const HWND hOwn = second.GetDefaultSlider()->GetSafeHwnd();
    ASSERT_TRUE(second.SwitchAutoHide(FALSE));
    frame.RecalcLayout();
    EXPECT_FALSE(::IsWindow(hOwn));
    EXPECT_TRUE(Manager().GetAutoHideSliders().IsEmpty());
    EXPECT_EQ(pDocked, second.GetDefaultSlider()) << "back in the tree it left";
    EXPECT_TRUE(pDocked->GetContainerManager()->IsListed(&second));
    EXPECT_TRUE(second.IsDocked());
    const BOOL bAlongY = IsVerticalSide(GetParam().side);
    const int nExtent = bAlongY ? rectNode.Height() : rectNode.Width();
    BOOL bFirst = TRUE;
    CVrxPBarContainer* pNode = pDocked->GetContainerManager()->FindContainer(&second, bFirst);
    ASSERT_NE(nullptr, pNode);
    ASSERT_NE(nullptr, pNode->GetSlider());
    const int nPart = nExtent - nExtent * (100 - nShare) / 100 - pNode->GetSlider()->GetThickness();
    CRect rectExpected = rectBefore;
    (bAlongY ? rectExpected.top : rectExpected.left) = (bAlongY ? rectNode.bottom : rectNode.right) - nPart;
    EXPECT_EQ(rectExpected, InClient(&second));
}

INSTANTIATE_TEST_SUITE_P(Sides, AutoHideSliderTest, ::testing::ValuesIn(kSides));
} // namespace
