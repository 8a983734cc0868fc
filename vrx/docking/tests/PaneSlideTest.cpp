// An auto-hidden pane's slide, step by step: the steps are taken here
// without running the pane's timers, so each one can be looked at.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/PaneButtonPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
struct SlideCase
{
    DWORD side;
    int thickness;
};

// A frame with strips on every side and one pane auto-hidden at a side.
class SlidingPane
{
public:
    explicit SlidingPane(const SlideCase& c)
    {
        created = frame.CreateWithClient(600, 400);
        if (!created)
            return;
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        created = pane.Create("Output", &frame, CSize(c.thickness, c.thickness), TRUE, 32804,
                              WS_CHILD | WS_VISIBLE | c.side, 32, 15);
        if (!created)
            return;
        frame.PlaceBarDocked(&pane);
        created = pane.IsDocked() && pane.SwitchAutoHide(TRUE);
        pStrip = frame.GetBarManager().AutoHideBarFor(c.side);
        created = created && pStrip != nullptr;
    }
    ~SlidingPane() { frame.DestroyWindow(); }

    CRect Pane() const { return RectInClient(pane.GetSafeHwnd(), frame); }
    CRect Strip() const { return RectInClient(pStrip->GetSafeHwnd(), frame); }
    CRect Slider() const { return RectInClient(pane.GetDefaultSlider()->GetSafeHwnd(), frame); }
    // The slider lies along the pane's inner edge, as long as the pane.
    bool SliderBesidePane(DWORD side) const
    {
        const CRect rectPane = Pane();
        const CRect rectSlider = Slider();
        const bool bVertical = side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT;
        return Inner(rectPane, side) == Leading(rectSlider, side) &&
               (bVertical ? rectPane.top == rectSlider.top && rectPane.bottom == rectSlider.bottom
                          : rectPane.left == rectSlider.left && rectPane.right == rectSlider.right);
    }
    // The pane's edge that faces the frame's middle, and the strip's.
    static int Inner(const CRect& rect, DWORD side)
    {
        switch (side)
        {
        case CBRS_ALIGN_LEFT: return rect.right;
        case CBRS_ALIGN_TOP: return rect.bottom;
        case CBRS_ALIGN_RIGHT: return rect.left;
        default: return rect.top;
        }
    }
    static int Leading(const CRect& rect, DWORD side)
    {
        switch (side)
        {
        case CBRS_ALIGN_LEFT: return rect.left;
        case CBRS_ALIGN_TOP: return rect.top;
        case CBRS_ALIGN_RIGHT: return rect.right;
        default: return rect.bottom;
        }
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
    CVrxPAutoHideDockBar* pStrip = nullptr;
    BOOL created = FALSE;
};

const SlideCase kSides[] = {
    {CBRS_ALIGN_LEFT, 240},
    {CBRS_ALIGN_TOP, 100},
    {CBRS_ALIGN_RIGHT, 130},
    {CBRS_ALIGN_BOTTOM, 60},
};

// A slide in starts with the pane wholly under its strip and moves it a
// twelfth of its thickness a step, the last step stopping with its edge on
// the strip's inner edge; the slide out takes it back the same way. Its
// slider moves with it, and hides with it.
TEST(PaneSlideTest, APaneSlidesInAndOutATwelfthOfItsThicknessAStep)
{
    for (const SlideCase& c : kSides)
    {
        SlidingPane s(c);
        ASSERT_TRUE(s.created) << c.side;
        ASSERT_FALSE(s.pane.IsWindowVisible());

        s.pane.StartSlide(TRUE, TRUE);
        ASSERT_TRUE(s.pane.IsSliding());
        EXPECT_TRUE(s.pane.IsNotSlidingOut());
        const CRect rectFull = s.pStrip->FullPaneRect(&s.pane);
        const int nThickness = c.side == CBRS_ALIGN_LEFT || c.side == CBRS_ALIGN_RIGHT ? rectFull.Width()
                                                                                        : rectFull.Height();
        const int nStep = std::max(1, nThickness / 12);
        EXPECT_EQ(nStep, s.pane.GetSlideStep()) << c.side;
        EXPECT_EQ(SlidingPane::Inner(s.Strip(), c.side), SlidingPane::Inner(s.Pane(), c.side))
            << c.side << ": wholly under the strip";
        EXPECT_TRUE(s.pane.IsSlideFinished(FALSE));
        ASSERT_NE(nullptr, s.pane.GetDefaultSlider());
        EXPECT_TRUE(s.pane.GetDefaultSlider()->IsWindowVisible()) << c.side;
        EXPECT_TRUE(s.SliderBesidePane(c.side)) << c.side;

        std::vector<int> moves;
        for (int i = 0; i < 40 && !s.pane.IsSlideFinished(TRUE); i++)
        {
            const int nBefore = SlidingPane::Leading(s.Pane(), c.side);
            s.pane.SlideStep(TRUE);
            moves.push_back(std::abs(SlidingPane::Leading(s.Pane(), c.side) - nBefore));
            EXPECT_TRUE(s.SliderBesidePane(c.side)) << c.side << " step " << i;
        }
        ASSERT_TRUE(s.pane.IsSlideFinished(TRUE)) << c.side;
        EXPECT_EQ((nThickness + nStep - 1) / nStep, static_cast<int>(moves.size())) << c.side;
        EXPECT_EQ(nStep, moves.front()) << c.side;
        EXPECT_EQ(static_cast<int>(moves.size()), s.pane.GetSlideStepCount()) << c.side;
        EXPECT_EQ(rectFull, s.Pane()) << c.side << ": its edge on the strip's inner edge";

        s.pane.StartSlide(FALSE, TRUE);
        EXPECT_FALSE(s.pane.IsNotSlidingOut());
        int nSteps = 0;
        for (; nSteps < 40 && !s.pane.IsSlideFinished(FALSE); nSteps++)
        {
            s.pane.SlideStep(FALSE);
            EXPECT_TRUE(s.SliderBesidePane(c.side)) << c.side << " step out " << nSteps;
        }
        EXPECT_EQ((nThickness + nStep - 1) / nStep, nSteps) << c.side;
        EXPECT_EQ(SlidingPane::Inner(s.Strip(), c.side),
                  SlidingPane::Inner(s.Pane(), c.side) + (c.side == CBRS_ALIGN_LEFT || c.side == CBRS_ALIGN_TOP
                                                              ? nStep * nSteps - nThickness
                                                              : nThickness - nStep * nSteps))
            << c.side << ": back under the strip";
    }
}

// Each step moves the pane across its edge: away from the strip going in,
// towards it going out; a right-to-left frame turns the sides round.
TEST(PaneSlideTest, AStepMovesAcrossThePanesSide)
{
    struct Case
    {
        DWORD side;
        BOOL in;
        BOOL rightToLeft;
        CPoint move;
    };
    const Case cases[] = {
        {CBRS_ALIGN_LEFT, TRUE, FALSE, CPoint(1, 0)},    {CBRS_ALIGN_LEFT, FALSE, FALSE, CPoint(-1, 0)},
        {CBRS_ALIGN_LEFT, TRUE, TRUE, CPoint(-1, 0)},    {CBRS_ALIGN_RIGHT, TRUE, FALSE, CPoint(-1, 0)},
        {CBRS_ALIGN_RIGHT, FALSE, FALSE, CPoint(1, 0)},  {CBRS_ALIGN_RIGHT, TRUE, TRUE, CPoint(1, 0)},
        {CBRS_ALIGN_TOP, TRUE, TRUE, CPoint(0, 1)},      {CBRS_ALIGN_TOP, FALSE, FALSE, CPoint(0, -1)},
        {CBRS_ALIGN_BOTTOM, TRUE, FALSE, CPoint(0, -1)}, {CBRS_ALIGN_BOTTOM, FALSE, TRUE, CPoint(0, 1)},
    };
    for (const Case& c : cases)
    {
        SlidingPane s(SlideCase{c.side, 120});
        ASSERT_TRUE(s.created) << c.side;
        s.pane.StartSlide(TRUE, TRUE);
        const int nStep = s.pane.GetSlideStep();
        ASSERT_EQ(10, nStep);
        CRect rect(100, 100, 220, 220);
        s.pane.SlideOffset(rect, c.in, c.rightToLeft);
        CRect expected(100, 100, 220, 220);
        expected.OffsetRect(c.move.x * nStep, c.move.y * nStep);
        EXPECT_EQ(expected, rect)
            << c.side << " in " << c.in << " rtl " << c.rightToLeft;
    }
}

// With the animation off a slide is one step; without animating, the pane
// goes out and hides at once.
TEST(PaneSlideTest, WithoutAnimationASlideIsOneStep)
{
    SlidingPane s(SlideCase{CBRS_ALIGN_LEFT, 150});
    ASSERT_TRUE(s.created);
    const BOOL bSaved = CVrxPAutoHideDockBar::slideAnimationOff;
    CVrxPAutoHideDockBar::slideAnimationOff = TRUE;
    s.pane.StartSlide(TRUE, TRUE);
    CVrxPAutoHideDockBar::slideAnimationOff = bSaved;
    const CRect rectFull = s.pStrip->FullPaneRect(&s.pane);
    EXPECT_EQ(rectFull.Width(), s.pane.GetSlideStep());
    s.pane.SlideStep(TRUE);
    EXPECT_TRUE(s.pane.IsSlideFinished(TRUE));
    EXPECT_EQ(rectFull, s.Pane());

    s.pane.StartSlide(FALSE, FALSE);
    EXPECT_FALSE(s.pane.IsWindowVisible());
    EXPECT_FALSE(s.pane.GetDefaultSlider()->IsWindowVisible());
    EXPECT_FALSE(s.pane.IsSliding());
    EXPECT_EQ(s.Strip().right, s.Pane().right) << "back under the strip";
}

// The pin clicked, or the window-position menu's auto-hide, takes a docked
// pane to its strip in sight: shown where a slid-in pane sits, it slides out
// a twelfth a step with its slider beside it, and the focus leaves it for
// the frame.
TEST(PaneSlideTest, ThePinSlidesADockedPaneOutFromTheFramesEdge)
{
    const auto clickPin = [](CVrxPDockingControlBar& pane) {
        const CPoint pin = CaptionButtonPoint(pane, CVrxPMiniFrameTitleButton::hitPin);
        CPoint client = pin;
        pane.ScreenToClient(&client);
        pane.SendMessage(WM_NCLBUTTONDOWN, CVrxPMiniFrameTitleButton::hitPin, MAKELPARAM(pin.x, pin.y));
        pane.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    };
    const auto fromMenu = [](CVrxPDockingControlBar& pane) { pane.ToggleAutoHide(); };
    for (const SlideCase& c : kSides)
        for (const auto& pinIt : {std::function<void(CVrxPDockingControlBar&)>(clickPin),
                                  std::function<void(CVrxPDockingControlBar&)>(fromMenu)})
    {
        SlidingPane s(c);
        ASSERT_TRUE(s.created) << c.side;
        ASSERT_TRUE(s.pane.SwitchAutoHide(FALSE));
        s.pane.SetFocus();

        pinIt(s.pane);
        ASSERT_TRUE(s.pane.IsAutoHideMode()) << c.side;
        EXPECT_TRUE(s.pane.IsWindowVisible()) << c.side << ": seen on its way out";
        ASSERT_TRUE(s.pane.IsSliding()) << c.side;
        EXPECT_FALSE(s.pane.IsNotSlidingOut()) << c.side;
        const HWND hFocus = ::GetFocus();
        EXPECT_TRUE(hFocus == s.frame.GetSafeHwnd() || ::IsChild(s.frame.GetSafeHwnd(), hFocus)) << c.side;
        EXPECT_FALSE(hFocus == s.pane.GetSafeHwnd() || ::IsChild(s.pane.GetSafeHwnd(), hFocus)) << c.side;
        ASSERT_NE(nullptr, s.pane.GetDefaultSlider());
        EXPECT_TRUE(s.pane.GetDefaultSlider()->IsWindowVisible()) << c.side;
        EXPECT_TRUE(s.SliderBesidePane(c.side)) << c.side;
        EXPECT_EQ(SlidingPane::Inner(s.Strip(), c.side), SlidingPane::Leading(s.Pane(), c.side))
            << c.side << ": starts beside its strip";

        const CRect rectStart = s.Pane();
        const int nThickness = c.side == CBRS_ALIGN_LEFT || c.side == CBRS_ALIGN_RIGHT ? rectStart.Width()
                                                                                        : rectStart.Height();
        const int nStep = std::max(1, nThickness / 12);
        EXPECT_EQ(nStep, s.pane.GetSlideStep()) << c.side;
        int nSteps = 0;
        for (; nSteps < 40 && !s.pane.IsSlideFinished(FALSE); nSteps++)
        {
            const int nBefore = SlidingPane::Leading(s.Pane(), c.side);
            s.pane.SlideStep(FALSE);
            EXPECT_EQ(nStep, std::abs(SlidingPane::Leading(s.Pane(), c.side) - nBefore)) << c.side << " step " << nSteps;
            EXPECT_TRUE(s.SliderBesidePane(c.side)) << c.side << " step " << nSteps;
        }
        EXPECT_EQ((nThickness + nStep - 1) / nStep, nSteps) << c.side;
    }
}

// A pane that is not auto-hidden has nothing to slide.
TEST(PaneSlideTest, ADockedPaneDoesNotSlide)
{
    SlidingPane s(SlideCase{CBRS_ALIGN_LEFT, 150});
    ASSERT_TRUE(s.created);
    ASSERT_TRUE(s.pane.SwitchAutoHide(FALSE));
    const CRect rectDocked = s.Pane();
    s.pane.StartSlide(TRUE, TRUE);
    EXPECT_FALSE(s.pane.IsSliding());
    s.pane.SlideStep(TRUE);
    EXPECT_EQ(rectDocked, s.Pane());
    EXPECT_TRUE(s.pane.IsSlideFinished(TRUE));
    EXPECT_FALSE(s.pane.CheckAutoHideCondition());
}

// Whether a lies above b among their parent's children.
bool IsAbove(HWND a, HWND b)
{
    for (HWND h = ::GetWindow(::GetParent(a), GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        if (h == a)
            return true;
        if (h == b)
            return false;
    }
    return false;
}

// A pane sliding in from the left goes under the frame's dock bars and its
// strip; raising the bars of one side leaves the others where they are.
TEST(PaneSlideTest, ASlidingPaneGoesUnderTheDockBars)
{
    SlidingPane s(SlideCase{CBRS_ALIGN_LEFT, 150});
    ASSERT_TRUE(s.created);
    ToolbarLikeBar left;
    ToolbarLikeBar top;
    ASSERT_TRUE(left.CreateIn(&s.frame, 101));
    ASSERT_TRUE(top.CreateIn(&s.frame, 102));
    CVrxPFrameBarManager& manager = s.frame.GetBarManager();
    manager.DockControlBar(&left, CVrxPDockBar::idLeft, nullptr);
    manager.DockControlBar(&top, CVrxPDockBar::idTop, nullptr);
    const HWND hLeftSite = manager.FindDockBar(CBRS_ALIGN_LEFT, TRUE)->GetSafeHwnd();
    const HWND hTopSite = manager.FindDockBar(CBRS_ALIGN_TOP, TRUE)->GetSafeHwnd();

    s.pane.StartSlide(TRUE, TRUE);
    EXPECT_TRUE(IsAbove(hLeftSite, s.pane.GetSafeHwnd()));
    EXPECT_TRUE(IsAbove(hTopSite, s.pane.GetSafeHwnd()));
    EXPECT_TRUE(IsAbove(s.pStrip->GetSafeHwnd(), s.pane.GetSafeHwnd()));

    s.pane.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    manager.BringBarsToTop(CBRS_ALIGN_TOP, TRUE);
    EXPECT_TRUE(IsAbove(hTopSite, s.pane.GetSafeHwnd()));
    EXPECT_FALSE(IsAbove(hLeftSite, s.pane.GetSafeHwnd())) << "another side's dock bar stays";
}

// Where a left and a top strip meet, the one laid out second starts at the
// other's edge; the first keeps its buttons clear of the other's thickness.
TEST(PaneSlideTest, CrossingStripsKeepTheirButtonsClearOfTheCorner)
{
    for (const BOOL bLeftFirst : {TRUE, FALSE})
    {
        DockingTestFrame frame;
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        CVrxPDockingControlBar left;
        CVrxPDockingControlBar top;
        ASSERT_TRUE(left.Create("Tools", &frame, CSize(150, 150), TRUE, 32804,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        ASSERT_TRUE(top.Create("Find", &frame, CSize(120, 120), TRUE, 32805, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                               32, 15));
        frame.PlaceBarDocked(&left);
        ASSERT_TRUE(left.IsDocked());
        frame.PlaceBarDocked(&top);
        ASSERT_TRUE(top.IsDocked());
        ASSERT_TRUE((bLeftFirst ? left : top).SwitchAutoHide(TRUE));
        ASSERT_TRUE((bLeftFirst ? top : left).SwitchAutoHide(TRUE));
        CVrxPAutoHideDockBar* pLeft = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_LEFT);
        CVrxPAutoHideDockBar* pTop = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_TOP);
        ASSERT_TRUE(pLeft != nullptr && pTop != nullptr);
        const CRect rectLeft = RectInClient(pLeft->GetSafeHwnd(), frame);
        const CRect rectTop = RectInClient(pTop->GetSafeHwnd(), frame);
        const CRect rectLeftButtons = RectInClient(pLeft->GetToolBar(0)->GetSafeHwnd(), *pLeft);
        const CRect rectTopButtons = RectInClient(pTop->GetToolBar(0)->GetSafeHwnd(), *pTop);
        // The top strip is listed before the left one, whichever pane went
        // to its strip first.
        ASSERT_EQ(rectTop.bottom, rectLeft.top) << "the top strip runs the frame's width";
        EXPECT_EQ(rectLeft.Width(), pTop->GetStartOffset()) << bLeftFirst;
        EXPECT_EQ(0, pLeft->GetStartOffset()) << bLeftFirst;
        EXPECT_EQ(pLeft->GetStartOffset() + CVrxPAutoHideDockBar::firstOffset, rectLeftButtons.top) << bLeftFirst;
        EXPECT_EQ(pTop->GetStartOffset() + CVrxPAutoHideDockBar::firstOffset, rectTopButtons.left) << bLeftFirst;
        frame.DestroyWindow();
    }
}
} // namespace
