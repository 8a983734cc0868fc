// A drag of an appointment inside one planner under real mouse input,
// through the system's drag and drop: a move is told to the parent as an
// update inside the drag's operation, a refused move stays put, and in the
// day view a drag sets the day and the hour or makes the appointment all-day.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "views/CVrxPPlannerViewDay.h"

#include <functional>

namespace
{
using Names = std::vector<std::string>;
}

class PlannerOwnDragTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        PlannerWindowTest::SetUp();
        // The control registers its target when made, once OLE runs.
        if (ctrl->DragTarget().GetRegisteredWindow() != ctrl->GetSafeHwnd())
        {
            ASSERT_TRUE(ctrl->DragTarget().RegisterOwner(ctrl));
        }
        parent.SetForegroundWindow();
        ctrl->SetFocus();
        ctrl->SwitchView(CVrxPPlannerView::typeMonth, false);
        Pump();
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        ::OleUninitialize();
    }

    // Drags the appointment onto the day of the month view with real input.
    void DragToDay(CVrxPAppointment* pAppointment, int nDay)
    {
        Reload();
        ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const CVrxPPlannerView* pView = ctrl->CurrentView();
        const POINT from = Middle(pAppointment->GetTextRect(COleDateTime(2026, 5, 12, 0, 0, 0)));
        const POINT to = Middle(pView->DayCells()[static_cast<size_t>(
            CVrxPPlannerView::DaysBetween(pView->RangeStart(), COleDateTime(2026, 5, nDay, 0, 0, 0)))]);
        ASSERT_TRUE(RealDrag(from, to));
    }

    std::vector<CVrxPAppointment*> StoredOn(int nDay) const
    {
        std::vector<CVrxPAppointment*> found;
        const COleDateTime day(2026, 5, nDay, 0, 0, 0);
        ctrl->Storage()->Query(found, day, day + COleDateTimeSpan(0, 23, 59, 59));
        return found;
    }
};

TEST_F(PlannerOwnDragTest, AMoveInsideOnePlannerIsToldAsUpdatesOnly)
{
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "move me");
    DragToDay(pAppointment, 14);
    EXPECT_EQ(parent.Names(), (Names{"begin", "begin", "before-update", "update", "drop", "end", "drag", "end"}));
    ASSERT_EQ(parent.notes.size(), 8u);
    EXPECT_EQ(parent.notes[0].wParam, static_cast<WPARAM>(CVrxPPlannerManagerCtrl::operationDrag));
    EXPECT_EQ(parent.notes[1].wParam, static_cast<WPARAM>(CVrxPPlannerManagerCtrl::operationDrop));
    EXPECT_EQ(parent.notes[6].wParam, static_cast<WPARAM>(DROPEFFECT_MOVE));
    EXPECT_TRUE(StoredOn(12).empty());
    const std::vector<CVrxPAppointment*> moved = StoredOn(14);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0]->GetStart(), COleDateTime(2026, 5, 14, 10, 0, 0));
    EXPECT_EQ(moved[0]->GetDescription(), CString("move me"));
}

// The parent refusing the update keeps the appointment where it was: the
// move must not happen anyway at the new place.
TEST_F(PlannerOwnDragTest, ARefusedMoveLeavesTheAppointmentWhereItWas)
{
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "stay");
    parent.answer = [](const PlannerNote& note) { return note.name == "before-update" ? -1 : 0; };
    DragToDay(pAppointment, 14);
    EXPECT_TRUE(StoredOn(14).empty());
    const std::vector<CVrxPAppointment*> kept = StoredOn(12);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->GetStart(), COleDateTime(2026, 5, 12, 10, 0, 0));
    EXPECT_EQ(kept[0]->GetFinish(), COleDateTime(2026, 5, 12, 11, 0, 0));
}

// Three days from 12 May: a drag from the 10:00 row on the 12th to the 15:00
// row of the 14th moves it there; one onto the 13th's all-day rows makes it all-day.
TEST_F(PlannerOwnDragTest, InTheDayViewADragSetsTheDayAndHourOrMakesItAllDay)
{
    ctrl->SwitchView(CVrxPPlannerView::typeDay, false);
    ctrl->CurrentView()->SetShownRange(Day(2026, 5, 12), COleDateTime(2026, 5, 14, 23, 59, 59));
    ctrl->CurrentView()->OnVScroll(SB_TOP, 0, nullptr);
    const struct
    {
        const char* pszName;
        int nDay;
        bool bAllDay;
        COleDateTime start;
    } cases[] = {
        {"to the 14th at 15:00", 14, false, COleDateTime(2026, 5, 14, 15, 0, 0)},
        {"onto the 13th's all-day rows", 13, true, Day(2026, 5, 13)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CVrxPAppointment* pAppointment =
            AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0), c.pszName);
        Reload();
        ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const auto* pView = static_cast<const CVrxPPlannerViewDay*>(ctrl->CurrentView());
        ASSERT_EQ(pView->ScrollPosition(), 0);
        // Pressed in its first row, well away from its lower edge.
        const RECT text = pAppointment->GetTextRect(Day(2026, 5, 12));
        const POINT from = {(text.left + text.right) / 2,
                            pAppointment->GetDrawRect(Day(2026, 5, 12)).top + pView->RowHeight() / 2};
        ASSERT_EQ(pView->HitTest(from), CVrxPPlannerView::hitAppointmentBody);
        const int nCell = CVrxPPlannerView::DaysBetween(pView->RangeStart(), Day(2026, 5, c.nDay));
        const RECT& cell = pView->DayCells()[static_cast<size_t>(nCell)];
        POINT to = {(cell.left + cell.right) / 2, pView->CaptionHeight() + pView->AllDayHeight() / 2};
        if (c.bAllDay)
        {
            ASSERT_EQ(ctrl->HitTestArea(to), 3);
        }
        else
        {
            to.y = cell.top + c.start.GetHour() * pView->RowHeight() + pView->RowHeight() / 2;
            COleDateTime under;
            pView->DateFromPoint(under, to);
            ASSERT_EQ(under, c.start);
        }
        ASSERT_TRUE(RealDrag(from, to));
        EXPECT_TRUE(StoredOn(12).empty());
        const std::vector<CVrxPAppointment*> moved = StoredOn(c.nDay);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0]->GetStart(), c.start);
        EXPECT_EQ(moved[0]->IsAllDay(), c.bAllDay);
        EXPECT_EQ(moved[0]->GetDescription(), CString(c.pszName));
    }
}
