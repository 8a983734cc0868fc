// A drag of an appointment inside one planner under real mouse input,
// through the system's drag and drop: a move is told to the parent as an
// update inside the drag's operation, a refused move stays put, and in the
// day view a drag sets the day and the hour or makes the appointment all-day.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "views/CVrxPPlannerViewDay.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace
{
using Names = std::vector<std::string>;

struct CopySeen
{
    COleDateTime start;
    COleDateTime finish;
    bool bAllDay;

    bool operator==(const CopySeen& other) const
    {
        return start == other.start && finish == other.finish && bAllDay == other.bAllDay;
    }
};

void PrintTo(const CopySeen& copy, std::ostream* os)
{
    const auto write = [os](const COleDateTime& date) {
        *os << date.GetDay() << '.' << date.GetMonth() << ' ' << date.GetHour() << ':' << date.GetMinute();
    };
    write(copy.start);
    *os << "..";
    write(copy.finish);
    *os << (copy.bAllDay ? " all-day" : "");
}

struct DragOverSeen
{
    int nArea;
    COleDateTime day;
    int nAllDayHeight;
    std::vector<CopySeen> copies;
};

// Notes, after each drag-over, the area and day under the pointer and what
// the day view shows: its all-day area's height and the dragged copies.
class DragWatchingCtrl : public CVrxPPlannerManagerCtrl
{
public:
    std::vector<DragOverSeen> seen;

    DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT point) override
    {
        const DROPEFFECT effect = CVrxPPlannerManagerCtrl::HandleDragOver(pDataObject, dwKeyState, point);
        const auto* pView = dynamic_cast<const CVrxPPlannerViewDay*>(CurrentView());
        if (pView == nullptr)
            return effect;
        COleDateTime under;
        pView->DateFromPoint(under, point);
        DragOverSeen step{HitTestArea(point), CVrxPPlannerView::DateOnly(under), pView->AllDayHeight(), {}};
        for (const CVrxPAppointment* pCopy : pView->DraggedCopies())
            step.copies.push_back(CopySeen{pCopy->GetStart(), pCopy->GetFinish(), pCopy->IsAllDay()});
        seen.push_back(step);
        return effect;
    }
};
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
        windriver::pump();
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        ::OleUninitialize();
    }
    CVrxPPlannerManagerCtrl* NewControl() override { return new DragWatchingCtrl; }
    DragWatchingCtrl* Watching() const { return static_cast<DragWatchingCtrl*>(ctrl); }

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

// Three days from 12 May with an all-day appointment on the 13th. While an
// appointment is dragged, its copy follows the area under the pointer: a
// timed one over the all-day area is an all-day copy of the day there and
// the area grows a line for it; over the rows again it is timed at the row
// under the pointer and the area shrinks back. An all-day one over the
// rows is a timed copy of no length at the row.
TEST_F(PlannerOwnDragTest, InTheDayViewTheDraggedCopyFollowsTheAllDayArea)
{
    ctrl->SwitchView(CVrxPPlannerView::typeDay, false);
    ctrl->CurrentView()->SetShownRange(Day(2026, 5, 12), COleDateTime(2026, 5, 14, 23, 59, 59));
    ctrl->CurrentView()->OnVScroll(SB_TOP, 0, nullptr);
    AddAppointment(Day(2026, 5, 13), Day(2026, 5, 13), "holiday", true);
    const COleDateTime at15(2026, 5, 14, 15, 0, 0);
    const struct
    {
        const char* pszName;
        COleDateTime start;
        COleDateTime finish;
        bool bAllDay;
        bool bOverAllDayFirst;
        CopySeen last;
    } cases[] = {
        {"timed", COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0), false, true,
         {at15, COleDateTime(2026, 5, 14, 17, 0, 0), false}},
        {"all-day", Day(2026, 5, 12), Day(2026, 5, 12), true, false, {at15, at15, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CVrxPAppointment* pAppointment = AddAppointment(c.start, c.finish, c.pszName, c.bAllDay);
        Reload();
        ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const auto* pView = static_cast<const CVrxPPlannerViewDay*>(ctrl->CurrentView());
        const int nOneLine = pView->AllDayHeight();
        const RECT drawn = pAppointment->GetDrawRect(Day(2026, 5, 12));
        const RECT text = pAppointment->GetTextRect(Day(2026, 5, 12));
        const POINT from = {(text.left + text.right) / 2, c.bAllDay ? (drawn.top + drawn.bottom) / 2
                                                                    : drawn.top + pView->RowHeight() / 2};
        ASSERT_EQ(pView->HitTest(from), CVrxPPlannerView::hitAppointmentBody);
        const RECT& cell13 = pView->DayCells()[1];
        const RECT& cell14 = pView->DayCells()[2];
        const POINT allDay13 = {(cell13.left + cell13.right) / 2, pView->CaptionHeight() + 2};
        ASSERT_EQ(ctrl->HitTestArea(allDay13), CVrxPPlannerView::hitAllDayArea);
        // The 15:00 row once the all-day area is back to one line.
        const POINT row15 = {(cell14.left + cell14.right) / 2,
                             cell14.top + at15.GetHour() * pView->RowHeight() + pView->RowHeight() / 2};
        std::vector<POINT> path;
        if (c.bOverAllDayFirst)
            path.push_back(allDay13);
        path.push_back(row15);
        Watching()->seen.clear();
        ASSERT_TRUE(RealDrag(from, path));

        const std::vector<DragOverSeen>& seen = Watching()->seen;
        ASSERT_FALSE(seen.empty());
        if (c.bOverAllDayFirst)
        {
            const auto over13 = std::find_if(seen.begin(), seen.end(), [](const DragOverSeen& step) {
                return step.nArea == CVrxPPlannerView::hitAllDayArea && step.day == Day(2026, 5, 13);
            });
            ASSERT_NE(over13, seen.end());
            EXPECT_EQ(over13->copies, (std::vector<CopySeen>{{Day(2026, 5, 13), Day(2026, 5, 13), true}}));
            EXPECT_GT(over13->nAllDayHeight, nOneLine) << "the all-day area grows a line for the copy";
        }
        EXPECT_EQ(seen.back().nArea, CVrxPPlannerView::hitDay);
        EXPECT_EQ(seen.back().copies, (std::vector<CopySeen>{c.last}));
        EXPECT_EQ(seen.back().nAllDayHeight, nOneLine);
        const std::vector<CVrxPAppointment*> onThe14th = StoredOn(14);
        const auto moved = std::find_if(onThe14th.begin(), onThe14th.end(), [&c](const CVrxPAppointment* p) {
            return p->GetDescription() == CString(c.pszName);
        });
        ASSERT_NE(moved, onThe14th.end());
        EXPECT_EQ((*moved)->GetStart(), c.last.start);
        EXPECT_EQ((*moved)->GetFinish(), c.last.finish);
        EXPECT_FALSE((*moved)->IsAllDay());
    }
}
