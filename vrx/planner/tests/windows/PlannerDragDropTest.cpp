// Drops of planner data made by a data source, as another planner's drag
// would bring them: where they land, what the parent hears and may
// refuse, and the drag target's and source's own rules.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "CVrxPRecurrenceRuleDaily.h"
#include "views/CVrxPPlannerViewDay.h"

#include "app/AfxRegisterWndClass.h"
#include "files/CSharedFile.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"

#include <cstring>

namespace
{
using Names = std::vector<std::string>;
}

// Counts its live objects: the occurrences a series makes are of its class.
class CountedAppointment : public CVrxPAppointment
{
    // Gives the class its own runtime class, so the archive creates a CountedAppointment when it
    // reads one back, and the constructor counts it.
    DECLARE_SERIAL(CountedAppointment)
public:
    CountedAppointment() { ++live; }
    ~CountedAppointment() override { --live; }
    // The number of objects alive now. A test compares it with a value taken earlier and not with
    // zero, because its own master counts too.
    static int live;
};
int CountedAppointment::live = 0;
// VERSIONABLE_SCHEMA leaves a differing schema number to Serialize instead of having the archive
// reject the object.
IMPLEMENT_SERIAL(CountedAppointment, CVrxPAppointment, 1 | VERSIONABLE_SCHEMA)

class PlannerDragDropTest : public PlannerWindowTest
{
protected:
    // Sets up two planners: the base fixture's control, which receives the drops in a day view of
    // 14 May, and another that supplies the data.
    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        // A parent of its own keeps the other planner's notes out of the record the tests check.
        ASSERT_TRUE(otherParent.CreateEx(0, AfxRegisterWndClass(0), "other", WS_POPUP, CRect(0, 0, 400, 300),
                                         nullptr, 0));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &otherParent, 101));
        // The offered appointments mostly lie on 12 May, so the other planner shows that day
        // before it loads them.
        other.GoToDate(COleDateTime(2026, 5, 12, 0, 0, 0));
        ctrl->SwitchView(CVrxPPlannerView::typeDay, false);
        ctrl->GoToDate(COleDateTime(2026, 5, 14, 0, 0, 0), false);
        windriver::pump();
        // Drops what the switch and the change of date reported, so a test sees just the notes of
        // its own drop.
        parent.notes.clear();
    }
    void TearDown() override
    {
        // The child goes before its parent window, and both before the base fixture's windows.
        other.DestroyWindow();
        otherParent.DestroyWindow();
        PlannerWindowTest::TearDown();
    }

    // The other planner's selection, offered as its drag would offer it.
    void OfferFromOther(const std::vector<std::pair<COleDateTime, COleDateTime>>& intervals)
    {
        for (const auto& interval : intervals)
        {
            // Handed to the other planner's storage; nothing here deletes it.
            auto* p = new CVrxPAppointment;
            p->SetInterval(interval.first, interval.second);
            p->SetDescription("dragged");
            other.Storage()->Add(p);
        }
        // The appointments went straight into the storage, so the control must load them before
        // they can be selected.
        other.ReloadAppointments();
        for (CVrxPAppointment* p : other.Appointments())
            other.SetAppointmentSelected(p, true, false);
        CSharedFile file;
        ASSERT_TRUE(other.WriteSelectionToFile(&file));
        // Detach releases the memory from the file, so the file's destructor does not free what
        // the data source now holds.
        source.CacheGlobalData(static_cast<CLIPFORMAT>(CVrxPPlannerManagerCtrl::ClipboardFormat()), file.Detach());
        // FALSE keeps the data object from releasing the source, which is a member of the fixture
        // and not a counted heap object.
        data.Attach(&source, FALSE);
    }

    // The cast holds only while the day view is shown, as SetUp leaves it. A test that switches to
    // the month uses CurrentView instead.
    CVrxPPlannerViewDay* DayView() const { return static_cast<CVrxPPlannerViewDay*>(ctrl->CurrentView()); }
    // A point on the time rows of the shown day, and the date it stands for.
    POINT RowPoint(COleDateTime& date) const
    {
        const RECT cell = DayView()->DayCells().front();
        const POINT point = {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        // Which time lies at the middle of the cell depends on window size and scroll position, so
        // tests derive what they expect from this date and name no fixed hour.
        DayView()->DateFromPoint(date, point);
        return point;
    }
    std::vector<CVrxPAppointment*> StoredOn(int nDay) const
    {
        std::vector<CVrxPAppointment*> found;
        const COleDateTime day(2026, 5, nDay, 0, 0, 0);
        ctrl->Storage()->Query(found, day, day + COleDateTimeSpan(0, 23, 59, 59));
        return found;
    }

    CWnd otherParent;
    CVrxPPlannerManagerCtrl other;
    // Declared before the data object attached to it: members are destroyed in reverse order, so
    // the source outlives that object.
    COleDataSource source;
    COleDataObject data;
};

// The set keeps its minutes past the hour: 9:45 and 11:00 dropped on a row
// land 45 minutes and 2 hours past that row's hour.
TEST_F(PlannerDragDropTest, ADropFromAnotherPlannerLandsAtThePointAndIsAddedInItsOwnOperation)
{
    OfferFromOther({{COleDateTime(2026, 5, 12, 9, 45, 0), COleDateTime(2026, 5, 12, 10, 30, 0)},
                    {COleDateTime(2026, 5, 12, 11, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0)}});
    COleDateTime row;
    const POINT point = RowPoint(row);
    // The row's date without its minutes. If the row were 13:00, the 9:45 start would land at
    // 13:45 and the 11:00 to 12:00 one at 15:00 to 16:00, which is the hour plus three at its
    // finish.
    const COleDateTime hour(row.GetYear(), row.GetMonth(), row.GetDay(), row.GetHour(), 0, 0);

    EXPECT_TRUE(ctrl->HandleDrop(&data, DROPEFFECT_COPY, point));
    windriver::pump();
    EXPECT_EQ(parent.Names(), (Names{"begin", "add", "add", "drop", "end"}));
    EXPECT_EQ(parent.notes.front().wParam, static_cast<WPARAM>(CVrxPPlannerManagerCtrl::operationDrop));
    EXPECT_EQ(parent.notes.back().lParam, TRUE);
    std::vector<CVrxPAppointment*> dropped = StoredOn(row.GetDay());
    ASSERT_EQ(dropped.size(), 2u);
    // Sorted by time first, so the checks by index do not depend on the order in which the query
    // returns them.
    CVrxPAppointment::Sort(dropped.data(), 2);
    EXPECT_EQ(dropped[0]->GetStart(), hour + COleDateTimeSpan(0, 0, 45, 0));
    EXPECT_EQ(dropped[1]->GetFinish(), hour + COleDateTimeSpan(0, 3, 0, 0));
    EXPECT_EQ(ctrl->DropDate(), COleDateTime(0.0)) << "the drop date lasts only for the drop";
    EXPECT_EQ(other.Appointments().size(), 2u) << "a drop never takes from its source";
}

TEST_F(PlannerDragDropTest, ATimedAppointmentDroppedOnTheAllDayRowsBecomesAllDay)
{
    OfferFromOther({{COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0)}});
    const RECT cell = DayView()->DayCells().front();
    // Half way down the all-day rows, which begin right under the caption.
    const POINT point = {(cell.left + cell.right) / 2,
                         DayView()->CaptionHeight() + DayView()->AllDayHeight() / 2};
    // Confirms that the point is on the all-day rows, so a changed layout fails here and not as a
    // puzzling drop.
    ASSERT_EQ(ctrl->HitTestArea(point), 3);
    EXPECT_TRUE(ctrl->HandleDrop(&data, DROPEFFECT_MOVE, point));
    const std::vector<CVrxPAppointment*> dropped = StoredOn(14);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_TRUE(dropped[0]->IsAllDay());
    // The start is the bare day: the 9:00 it had is gone.
    EXPECT_EQ(dropped[0]->GetStart(), COleDateTime(2026, 5, 14, 0, 0, 0));
}

// Refusals: the parent refusing the operation or an appointment, a
// read-only control, an effect that is neither copy nor move.
TEST_F(PlannerDragDropTest, ARefusedDropAddsNothing)
{
    OfferFromOther({{COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0)}});
    COleDateTime row;
    const POINT point = RowPoint(row);
    // Refusing "begin" stops the drop at once, without an "end". Refusing the appointment lets the
    // operation run to its end, so the drop still returns TRUE though nothing is stored. The
    // read-only control and the link effect are turned down before the parent hears anything.
    const struct
    {
        const char* pszName;
        const char* pszRefused;
        bool bReadOnly;
        DROPEFFECT effect;
        BOOL bResult;
        Names names;
    } cases[] = {
        {"operation refused", "begin", false, DROPEFFECT_COPY, FALSE, {"begin"}},
        {"appointment refused", "add", false, DROPEFFECT_COPY, TRUE, {"begin", "add", "drop", "end"}},
        {"read-only", "", true, DROPEFFECT_COPY, FALSE, {}},
        {"a link", "", false, DROPEFFECT_LINK, FALSE, {}},
    };
    // The cases share one data object, which a refused drop leaves usable.
    for (const auto& c : cases)
    {
        parent.notes.clear();
        const std::string refused = c.pszRefused;
        // Captured by value, because the handler stays with the parent after this round's string
        // is gone.
        parent.answer = [refused](const PlannerNote& note) { return note.name == refused ? -1 : 0; };
        ctrl->SetReadOnly(c.bReadOnly);
        EXPECT_EQ(ctrl->HandleDrop(&data, c.effect, point), c.bResult) << c.pszName;
        windriver::pump();
        EXPECT_EQ(parent.Names(), c.names) << c.pszName;
        EXPECT_TRUE(StoredOn(row.GetDay()).empty()) << c.pszName;
    }
}

// The target looks at the format before its owner sees anything.
TEST_F(PlannerDragDropTest, TheDropTargetTakesOnlyPlannerData)
{
    COleDateTime row;
    const POINT point = RowPoint(row);
    COleDataSource text;
    // Five letters and the closing zero.
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(::GlobalLock(hText), "hello", 6);
    ::GlobalUnlock(hText);
    text.CacheGlobalData(CF_TEXT, hText);
    COleDataObject textData;
    textData.Attach(&text, FALSE);
    CVrxPPlannerDragTarget& target = ctrl->DragTarget();
    EXPECT_EQ(target.Owner(), ctrl);
    // The target and not the control is called here, since the check of the format happens in the
    // target.
    EXPECT_EQ(target.OnDropEx(ctrl, &textData, DROPEFFECT_COPY, DROPEFFECT_COPY, point), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(ctrl, &textData, 0, point), DROPEFFECT_NONE);
    EXPECT_TRUE(parent.notes.empty());

    OfferFromOther({{COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0)}});
    // The control key asks for a copy.
    EXPECT_EQ(target.OnDragOver(ctrl, &data, MK_CONTROL, point), DROPEFFECT_COPY);
    EXPECT_EQ(DayView()->DraggedCopies().size(), 1u) << "the view shows where it would land";
    target.OnDragLeave(ctrl);
    EXPECT_TRUE(DayView()->DraggedCopies().empty());
    EXPECT_EQ(target.OnDropEx(ctrl, &data, DROPEFFECT_COPY, DROPEFFECT_COPY, point), DROPEFFECT_COPY);
    EXPECT_EQ(StoredOn(row.GetDay()).size(), 1u);
}

// Checks the code for points in the middle, outside, at the edges and in two corners.
TEST(PlannerDragTargetTest, TheScrollBandGivesACodePerEdge)
{
    const RECT outer = {0, 0, 200, 300};
    // The width of the band along each edge. The points n - 1 and 200 - n or 300 - n are the
    // innermost pixels that still belong to it.
    const int n = COleDropTarget::nScrollInset;
    // The high byte is the vertical direction and the low byte the horizontal one: 00 for up or
    // left, 01 for down or right, FF for none. The top edge gives 0x00FF, the right edge 0xFF01,
    // the lower right corner 0x0101, and the middle or a point outside 0xFFFF.
    const struct
    {
        POINT point;
        UINT nCode;
    } cases[] = {
        {{100, 150}, 0xFFFF},  {{250, 150}, 0xFFFF}, {{100, n - 1}, 0x00FF}, {{100, 300 - n}, 0x01FF},
        {{n - 1, 150}, 0xFF00}, {{200 - n, 150}, 0xFF01}, {{0, 0}, 0x0000},      {{199, 299}, 0x0101},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVrxPPlannerDragTarget::ScrollCodeAt(outer, c.point), c.nCode) << c.point.x << "," << c.point.y;
}

// A new drag forgets its key state but keeps the cursors the application
// gave: clearing them at every start would never let them show.
TEST(PlannerDragSourceTest, TheApplicationsCursorsShowForTheirEffect)
{
    CVrxPPlannerDragSource dragSource;
    // Copies have handles of their own, so the GetCursor check cannot be met by a system cursor
    // that happens to be showing.
    HCURSOR hCopy = ::CopyIcon(::LoadCursor(nullptr, IDC_CROSS));
    HCURSOR hMove = ::CopyIcon(::LoadCursor(nullptr, IDC_SIZEALL));
    ASSERT_NE(hCopy, nullptr);
    // Before any cursors are given, the system's own are asked for.
    EXPECT_EQ(dragSource.GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
    dragSource.SetCursors(hCopy, hMove);
    // Called for its side effect: it records the key state, which the reset below has to clear.
    dragSource.QueryContinueDrag(FALSE, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(dragSource.LastKeyState(), static_cast<DWORD>(MK_LBUTTON | MK_CONTROL));
    dragSource.ResetDragState();
    EXPECT_EQ(dragSource.LastKeyState(), 0u);
    const struct
    {
        DROPEFFECT effect;
        SCODE result;
        HCURSOR hCursor;
    } cases[] = {
        {DROPEFFECT_COPY, S_OK, hCopy},
        {DROPEFFECT_MOVE, S_OK, hMove},
        {DROPEFFECT_LINK, DRAGDROP_S_USEDEFAULTCURSORS, nullptr},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(dragSource.GiveFeedback(c.effect), c.result) << c.effect;
        // For a link the source sets no cursor itself, so there is none to compare.
        if (c.hCursor != nullptr)
        {
            EXPECT_EQ(::GetCursor(), c.hCursor) << c.effect;
        }
    }
}

// A calendar's drop: the earliest appointment's day becomes the date, the
// times of day stay, and the planner shows that date.
TEST_F(PlannerDragDropTest, ADropOnACalendarDateKeepsTheTimesOfDay)
{
    OfferFromOther({{COleDateTime(2026, 5, 12, 9, 45, 0), COleDateTime(2026, 5, 12, 10, 30, 0)},
                    {COleDateTime(2026, 5, 12, 16, 0, 0), COleDateTime(2026, 5, 12, 17, 0, 0)}});
    // The set moves by whole days, here eight from the 12th to the 20th. So 9:45 stays 9:45,
    // whereas a drop on a time row replaces the hour.
    EXPECT_TRUE(ctrl->HandleDropOnDate(&data, DROPEFFECT_COPY, COleDateTime(2026, 5, 20, 0, 0, 0)));
    windriver::pump();
    // "date" stands between the adds and "drop": the planner goes to the 20th inside the
    // operation, after the appointments are in.
    EXPECT_EQ(parent.Names(), (Names{"begin", "add", "add", "date", "drop", "end"}));
    EXPECT_EQ(ctrl->CurrentDate(), COleDateTime(2026, 5, 20, 0, 0, 0));
    std::vector<CVrxPAppointment*> dropped = StoredOn(20);
    ASSERT_EQ(dropped.size(), 2u);
    CVrxPAppointment::Sort(dropped.data(), 2);
    EXPECT_EQ(dropped[0]->GetStart(), COleDateTime(2026, 5, 20, 9, 45, 0));
    EXPECT_EQ(dropped[1]->GetFinish(), COleDateTime(2026, 5, 20, 17, 0, 0));
}

// Copies are rebuilt only when the effect or the date changes; leaving the
// view drops them.
TEST_F(PlannerDragDropTest, DraggingOverTheSameDateKeepsTheCopies)
{
    OfferFromOther({{COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0)}});
    COleDateTime row;
    const POINT point = RowPoint(row);
    ASSERT_EQ(ctrl->HandleDragEnter(&data, MK_CONTROL, point), DROPEFFECT_COPY);
    ASSERT_EQ(DayView()->DraggedCopies().size(), 1u);
    const CVrxPAppointment* pCopy = DayView()->DraggedCopies().front();
    EXPECT_EQ(pCopy->GetStart(), COleDateTime(row.GetYear(), row.GetMonth(), row.GetDay(), row.GetHour(), 0, 0));
    // One pixel to the side is still the same date and effect, so the copies need no rebuilding.
    EXPECT_EQ(ctrl->HandleDragOver(&data, MK_CONTROL, POINT{point.x + 1, point.y}), DROPEFFECT_COPY);
    ASSERT_EQ(DayView()->DraggedCopies().size(), 1u);
    // The same pointer proves that the copy was kept; an equal copy made anew would not show the
    // difference.
    EXPECT_EQ(DayView()->DraggedCopies().front(), pCopy);
    // A point outside the view offers no date, so the effect is none and the copies go.
    EXPECT_EQ(ctrl->HandleDragOver(&data, MK_CONTROL, POINT{-50, -50}), DROPEFFECT_NONE);
    EXPECT_TRUE(DayView()->DraggedCopies().empty());
    EXPECT_TRUE(parent.notes.empty()) << "a drag over changes nothing";
}

// The copies follow the time under a still cursor while the day scrolls
// under it, not only whole days.
TEST_F(PlannerDragDropTest, ScrollingDuringADragMovesTheCopiesByTheTimeUnderTheCursor)
{
    // Half-hour rows: the day is taller than the window.
    ctrl->SetTimeScale(1);
    // Applies the new row height before RowPoint reads the cells.
    ctrl->RebuildLayout(false);
    OfferFromOther({{COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0)}});
    COleDateTime row;
    const POINT point = RowPoint(row);
    POINT screen = point;
    ctrl->ClientToScreen(&screen);
    // A scroll message carries no pointer position, so the real cursor has to stand where the drag
    // is said to be.
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    ASSERT_EQ(ctrl->HandleDragEnter(&data, MK_CONTROL, point), DROPEFFECT_COPY);
    ASSERT_EQ(DayView()->DraggedCopies().size(), 1u);
    const COleDateTime before = DayView()->DraggedCopies().front()->GetStart();
    // One line down, or up when the day is already scrolled to its end.
    COleDateTime under = row;
    for (const UINT nCode : {SB_LINEDOWN, SB_LINEUP})
    {
        // Reached with a changed date only when the line down did scroll; the line up is then not
        // sent, as it would undo the move.
        if (under != row)
            break;
        ctrl->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), 0);
        DayView()->DateFromPoint(under, point);
    }
    ASSERT_NE(under, row) << "the day scrolled under the cursor";
    ASSERT_EQ(DayView()->DraggedCopies().size(), 1u);
    // The copy moves by exactly the time that passed under the cursor, which is negative if the
    // day scrolled up.
    EXPECT_EQ(DayView()->DraggedCopies().front()->GetStart(), before + (under - row));
    // Ends the drag by hand, since no drop follows.
    ctrl->HandleDragLeave();
}

// A dragged series shows its occurrences in range; every rebuild of the
// copies and the drag's end delete them.
TEST_F(PlannerDragDropTest, TheOccurrencesOfADraggedSeriesDoNotOutliveTheDrag)
{
    // Lives on the stack and is the series that gets written; what the drag shows is read back
    // from the bytes.
    CountedAppointment master;
    master.SetInterval(COleDateTime(2026, 5, 1, 8, 0, 0), COleDateTime(2026, 5, 1, 9, 0, 0));
    auto* pRule = new CVrxPRecurrenceRuleDaily;
    pRule->SetStart(COleDateTime(2026, 5, 1, 0, 0, 0));
    // Times of day counted from midnight, matching the master's 8:00 to 9:00.
    pRule->SetOffsets(COleDateTimeSpan(0, 8, 0, 0), COleDateTimeSpan(0, 9, 0, 0));
    auto* pRecurrence = new CVrxPRecurrence;
    // The rule goes to the recurrence and the recurrence to the master; the test deletes neither.
    pRecurrence->SetRule(pRule);
    master.SetRecurrence(pRecurrence);
    master.SetRecurrenceId(1);
    CSharedFile file;
    // Writes the master directly, because OfferFromOther makes plain appointments that would not
    // be counted.
    ASSERT_TRUE(CVrxPPlannerManagerCtrl::WriteAppointmentsToFile(&file, {&master}));
    source.CacheGlobalData(static_cast<CLIPFORMAT>(CVrxPPlannerManagerCtrl::ClipboardFormat()), file.Detach());
    data.Attach(&source, FALSE);

    // A month holds many days of a daily series, so there is more than one copy to show and later
    // delete.
    ctrl->SwitchView(CVrxPPlannerView::typeMonth, false);
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    // Taken while the master exists, so the master is part of the count.
    const int nLiveBefore = CountedAppointment::live;
    // The next day and then one six days on: each cell is another date, which forces the copies to
    // be rebuilt.
    for (size_t nCell : {size_t{10}, size_t{11}, size_t{17}})
    {
        ASSERT_EQ(ctrl->HandleDragOver(&data, MK_CONTROL, Middle(pView->DayCells()[nCell])), DROPEFFECT_COPY);
        EXPECT_GT(pView->DraggedCopies().size(), 1u) << nCell;
        EXPECT_GT(CountedAppointment::live, nLiveBefore) << nCell;
    }
    ctrl->HandleDragLeave();
    EXPECT_TRUE(pView->DraggedCopies().empty());
    // Back to the starting count, so neither the occurrences nor the master read from the stream
    // remain. An object left over from an earlier rebuild would show here as well.
    EXPECT_EQ(CountedAppointment::live, nLiveBefore);
}
