// Tab cycling through the appointments, the cut-off mark of a full day
// (which opens that day unless the parent answers), and the tooltips
// offered for pieces that did not show all of themselves.

#include "PlannerWindowFixture.h"

#include "CVrxPPlannerView.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/VrxPPixelBuffer.h"

// Drives a planner control with key and mouse messages and direct calls, then checks its
// selection, its view, its tooltip count and the notes its parent recorded. Tests that need
// appointments add them first and call Reload() before they check anything. The mark test sets the
// parent's answer before it clicks, because the control asks for it while handling the click. The
// drawing test needs no appointments and compares pixels instead.
class PlannerKeysAndMarksTest : public PlannerWindowTest
{
protected:
    // SendMessage returns only after the control has handled the key, so a test can read the
    // selection at once. No key-up follows, so three calls leave exactly three "key" notes.
    void Tab() { ctrl->SendMessage(WM_KEYDOWN, VK_TAB, 1); }
};

TEST_F(PlannerKeysAndMarksTest, TabSelectsTheFirstThenTheNextAndNothingAfterTheLast)
{
    CVrxPAppointment* pFirst =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "first");
    CVrxPAppointment* pSecond =
        AddAppointment(COleDateTime(2026, 5, 12, 11, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0), "second");
    Reload();
    Tab();
    EXPECT_EQ(ctrl->Selection(), (std::vector<CVrxPAppointment*>{pFirst}));
    Tab();
    EXPECT_EQ(ctrl->Selection(), (std::vector<CVrxPAppointment*>{pSecond}));
    // The appointment carries a selected flag of its own beside the control's list, and both must
    // change when the selection moves on.
    EXPECT_FALSE(pFirst->IsSelected());
    Tab();
    EXPECT_TRUE(ctrl->Selection().empty());
    EXPECT_FALSE(pSecond->IsSelected());
    // Every key reaches the parent.
    EXPECT_EQ(parent.Names(), (std::vector<std::string>{"key", "key", "key"}));
}

TEST_F(PlannerKeysAndMarksTest, TabWithSeveralSelectedKeepsOnlyTheLastSelected)
{
    CVrxPAppointment* pFirst =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "first");
    CVrxPAppointment* pSecond =
        AddAppointment(COleDateTime(2026, 5, 12, 11, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0), "second");
    Reload();
    // Selected against time order: the 11:00 appointment first, the 9:00 one last. Keeping the
    // latest by time would leave pSecond, and so would stepping on from pFirst, so only "last
    // selected" gives the expected result.
    ctrl->SetAppointmentSelected(pSecond, true, false);
    ctrl->SetAppointmentSelected(pFirst, true, false);
    Tab();
    EXPECT_EQ(ctrl->Selection(), (std::vector<CVrxPAppointment*>{pFirst}));
}

class PlannerMarkTest : public PlannerKeysAndMarksTest, public ::testing::WithParamInterface<LRESULT>
{
};

// Twenty appointments do not fit in a month cell: the day gets a lower
// mark, and a click on it opens the day view of that day unless the parent
// answers the mark's notification.
TEST_P(PlannerMarkTest, TheLowerMarkOfAFullDayOpensThatDay)
{
    const LRESULT nAnswer = GetParam();
    ctrl->SwitchView(CVrxPPlannerView::typeMonth);
    // The counter is the minute, giving 8:00-9:00, 8:01-9:01 and so on up to 8:19-9:19, all on 20
    // May, so just one day overflows.
    for (int i = 0; i < 20; ++i)
        AddAppointment(COleDateTime(2026, 5, 20, 8, i, 0), COleDateTime(2026, 5, 20, 9, i, 0), "busy");
    Reload();
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    ASSERT_EQ(pView->LowerMarks().size(), 1u);
    // The rectangle is copied and its middle taken before the click, since the click may change
    // the view. Later checks ask ctrl again instead of using pView.
    const RECT mark = pView->LowerMarks().front();
    const POINT point = {(mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2};
    EXPECT_EQ(pView->HitTest(point), CVrxPPlannerView::hitLowerMark);
    // Switching and loading may already have left notes; clearing them makes front() the first
    // note of the click itself.
    parent.notes.clear();
    parent.answer = [nAnswer](const PlannerNote& note) { return note.name == "mark" ? nAnswer : 0; };
    ctrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ctrl->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    ASSERT_FALSE(parent.notes.empty());
    EXPECT_EQ(parent.notes.front().name, "mark");
    EXPECT_EQ(parent.notes.front().wParam, 7u);
    // With 1 the parent has dealt with the click and the month stays. With 0 the control goes on
    // to the day view, dated midnight of 20 May.
    if (nAnswer != 0)
    {
        EXPECT_EQ(ctrl->ViewType(), CVrxPPlannerView::typeMonth);
    }
    else
    {
        EXPECT_EQ(ctrl->ViewType(), CVrxPPlannerView::typeDay);
        EXPECT_EQ(ctrl->CurrentDate(), COleDateTime(2026, 5, 20, 0, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(ParentAnswers, PlannerMarkTest, ::testing::Values(LRESULT(0), LRESULT(1)));

// The views draw marks from kept strips; every pixel must be what the
// mark's own icon draws, over a dark and a light ground.
TEST_F(PlannerKeysAndMarksTest, AMarkDrawsAsItsIconDoes)
{
    const int w = ctrl->MarkImageWidth();
    const int h = ctrl->MarkImageHeight();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    for (int nIndex = 0; nIndex < 2; ++nIndex)
    {
        // Two grounds are needed because a strip that had kept one background colour could match
        // over that colour and still be wrong over the other.
        for (COLORREF ground : {RGB(20, 40, 60), RGB(250, 240, 200)})
        {
            VrxPPixelBuffer kept(nullptr, w, h);
            VrxPPixelBuffer icon(nullptr, w, h);
            kept.DC().FillSolidRect(0, 0, w, h, ground);
            icon.DC().FillSolidRect(0, 0, w, h, ground);
            ctrl->DrawScrollMark(&kept.DC(), nIndex, POINT{0, 0});
            // The test destroys this icon after drawing it, so a fresh one is fetched on each
            // pass.
            const HICON hIcon = ctrl->ScrollMarkIcon(nIndex);
            ASSERT_NE(hIcon, nullptr);
            ::DrawIconEx(icon.DC().GetSafeHdc(), 0, 0, hIcon, w, h, 0, nullptr, DI_NORMAL);
            ::DestroyIcon(hIcon);
            // GDI may hold drawing calls back in a batch; this completes them before the pixels
            // are read.
            GdiFlush();
            int nDiffering = 0;
            int nGround = 0;
            for (int y = 0; y < h; ++y)
            {
                for (int x = 0; x < w; ++x)
                {
                    // The top byte is no part of the colour and may differ between the two ways of
                    // drawing: 0xFF14283C and 0x0014283C count as equal.
                    const DWORD pixel = kept.Pixel(x, y) & 0xFFFFFF;
                    nDiffering += pixel != (icon.Pixel(x, y) & 0xFFFFFF);
                    nGround += pixel == VrxPColorToPixel(ground);
                }
            }
            EXPECT_EQ(nDiffering, 0) << "mark " << nIndex;
            EXPECT_GT(nGround, 0) << "mark " << nIndex << ": its clear pixels show the ground";
            EXPECT_LT(nGround, w * h) << "mark " << nIndex << ": something is drawn";
        }
    }
}

TEST_F(PlannerKeysAndMarksTest, PiecesThatDidNotShowAllGetATool)
{
    AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "short");
    AddAppointment(COleDateTime(2026, 5, 13, 9, 0, 0), COleDateTime(2026, 5, 13, 10, 0, 0), "other");
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    // Set after SwitchView, because the setting goes to whichever view is current at that moment.
    ctrl->CurrentView()->SetShowEndTime(false);
    Reload();
    ASSERT_NE(ctrl->ToolTip(), nullptr);
    // RDW_UPDATENOW paints before the call returns, so the tools are counted for pieces that have
    // really been drawn.
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Without the end time every timed piece hides something.
    EXPECT_EQ(ctrl->ToolCount(), 2);
    EXPECT_EQ(ctrl->ToolTip()->GetToolCount(), 2);
    // Switching tooltips off must also empty the tooltip control, which held two tools a moment
    // ago, when the rebuild runs.
    ctrl->EnableToolTips(false);
    EXPECT_EQ(ctrl->RebuildToolTips(), 0);
    EXPECT_EQ(ctrl->ToolTip()->GetToolCount(), 0);
}
