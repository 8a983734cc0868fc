// What the planner control tells its parent, in order, and what the
// parent's answers change: updates, removals (one question per series),
// the change-operation bracket and the view and date changes.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "CVrxPRecurrenceRuleDaily.h"
#include "GuardedMemory.h"

#include <algorithm>

namespace
{
using Names = std::vector<std::string>;

// Builds the parent's answer for a single kind of note: that one gets nAnswer, the others get 0,
// which lets the control go on. The tests pass -1 to refuse and 1 to extend a removal to the whole
// series.
LRESULT Veto(const PlannerNote& note, const char* pszName, LRESULT nAnswer)
{
    return note.name == pszName ? nAnswer : 0;
}

// Looks for a hole in the control's list, such as a removal would leave if it cleared an entry
// without closing the gap.
bool HasNull(const std::vector<CVrxPAppointment*>& list)
{
    return std::find(list.begin(), list.end(), nullptr) != list.end();
}

}

// An appointment in guarded memory; its occurrences are made of its class.
// Outside the anonymous namespace: a run-time class has members that only
// the framework calls, which the compiler would call unused there.
class GuardedAppointment : public CVrxPAppointment
{
    // Gives the class a run-time class of its own. Without it the inherited one would name
    // CVrxPAppointment, and occurrences created through it would come from ordinary memory.
    DECLARE_DYNCREATE(GuardedAppointment)
public:
    static void* operator new(size_t nSize) { return GuardedAlloc(nSize); }
    // The size is that of the object's real class even when it is deleted through a base pointer,
    // because the base destructor is virtual.
    static void operator delete(void* p, size_t nSize) { GuardedFree(p, nSize); }
};

IMPLEMENT_DYNCREATE(GuardedAppointment, CVrxPAppointment)

class PlannerNotificationTest : public PlannerWindowTest
{
protected:
    // A daily series from 12 May, 8:00 to 9:00.
    CVrxPAppointment* AddDailySeries(CVrxPAppointment* pMaster)
    {
        // The master's own interval has to agree with the rule below: 12 May at midnight plus the
        // offsets of 8 and 9 hours gives the same 8:00 to 9:00.
        pMaster->SetInterval(COleDateTime(2026, 5, 12, 8, 0, 0), COleDateTime(2026, 5, 12, 9, 0, 0));
        pMaster->SetDescription("daily");
        CVrxPRecurrence* pRecurrence = new CVrxPRecurrence;
        CVrxPRecurrenceRuleDaily* pRule = new CVrxPRecurrenceRuleDaily;
        pRule->SetStart(COleDateTime(2026, 5, 12, 0, 0, 0));
        pRule->SetOffsets(COleDateTimeSpan(0, 8, 0, 0), COleDateTimeSpan(0, 9, 0, 0));
        pRecurrence->SetRule(pRule);
        pMaster->SetRecurrence(pRecurrence);
        // The rule goes to the recurrence, the recurrence to the master and the master to the
        // storage; the test deletes none of them. The series is complete before it is added.
        ctrl->Storage()->Add(pMaster);
        return pMaster;
    }

    // Picks the occurrences out of the control's present list, so a test calls Reload first. The
    // result is a copy of the pointers only and does not follow later removals.
    std::vector<CVrxPAppointment*> Occurrences() const
    {
        std::vector<CVrxPAppointment*> result;
        for (CVrxPAppointment* p : ctrl->Appointments())
        {
            // Skipping null lets this run over a list with a hole, so that HasNull can report it
            // as a failed check and not as a crash.
            if (p != nullptr && p->IsOccurrence())
                result.push_back(p);
        }
        return result;
    }
};

TEST_F(PlannerNotificationTest, ChangeAppointmentAsksThenTellsAndAVetoKeepsTheStorage)
{
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "talk");
    Reload();
    // SetInterval changes the appointment in place, so the old start must be read before it and
    // handed to ChangeAppointment separately.
    const COleDateTime oldStart = pAppointment->GetStart();
    pAppointment->SetInterval(COleDateTime(2026, 5, 13, 10, 0, 0), COleDateTime(2026, 5, 13, 11, 0, 0));
    EXPECT_TRUE(ctrl->ChangeAppointment(pAppointment, oldStart, true, true));
    EXPECT_EQ(parent.Names(), (Names{"before-update", "update"}));
    EXPECT_EQ(parent.notes[0].lParam, reinterpret_cast<LPARAM>(pAppointment));
    EXPECT_EQ(parent.notes[1].lParam, reinterpret_cast<LPARAM>(pAppointment));

    // Only the notes of the refused change should count from here on.
    parent.notes.clear();
    parent.answer = [](const PlannerNote& note) { return Veto(note, "before-update", -1); };
    const COleDateTime movedStart = pAppointment->GetStart();
    pAppointment->SetInterval(COleDateTime(2026, 5, 14, 10, 0, 0), COleDateTime(2026, 5, 14, 11, 0, 0));
    EXPECT_FALSE(ctrl->ChangeAppointment(pAppointment, movedStart, true, true));
    EXPECT_EQ(parent.Names(), (Names{"before-update"}));
    // The appointment object already says 14 May, yet the storage finds nothing on that day: the
    // refused change did not reach it.
    std::vector<CVrxPAppointment*> found;
    ctrl->Storage()->Query(found, COleDateTime(2026, 5, 14, 0, 0, 0), COleDateTime(2026, 5, 14, 23, 59, 0));
    EXPECT_TRUE(found.empty());
}

TEST_F(PlannerNotificationTest, RemovalAsksForEachSelectedAndMinusOneKeepsOne)
{
    CVrxPAppointment* pKept =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "kept");
    CVrxPAppointment* pGone =
        AddAppointment(COleDateTime(2026, 5, 12, 12, 0, 0), COleDateTime(2026, 5, 12, 13, 0, 0), "gone");
    Reload();
    ctrl->SetAppointmentSelected(pKept, true, false);
    ctrl->SetAppointmentSelected(pGone, true, false);
    // The answer goes by the appointment in lParam, not by the note's name: -1 keeps pKept, 0 lets
    // pGone go.
    parent.answer = [pKept](const PlannerNote& note) {
        return note.lParam == reinterpret_cast<LPARAM>(pKept) ? -1 : 0;
    };
    // The call reports success although one of the two stayed.
    EXPECT_TRUE(ctrl->DeleteSelectedAppointments(false, true));
    EXPECT_EQ(parent.Names(), (Names{"remove", "remove"}));
    // The kept appointment loses its selection too, both in the control's list and in its own
    // flag.
    EXPECT_TRUE(ctrl->Selection().empty());
    EXPECT_FALSE(pKept->IsSelected());
    std::vector<CVrxPAppointment*> all;
    ctrl->Storage()->GetAll(all);
    EXPECT_EQ(all, (std::vector<CVrxPAppointment*>{pKept}));
    // The control's array lost the removed entry without leaving a hole.
    EXPECT_EQ(ctrl->Appointments(), (std::vector<CVrxPAppointment*>{pKept}));
}

TEST_F(PlannerNotificationTest, AnsweringOneRemovesTheWholeSeriesWithOneQuestion)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    AddDailySeries(new CVrxPAppointment);
    Reload();
    std::vector<CVrxPAppointment*> occurrences = Occurrences();
    // An assertion, because the lines below index the first two entries.
    ASSERT_GE(occurrences.size(), 2u);
    ctrl->SetAppointmentSelected(occurrences[0], true, false);
    ctrl->SetAppointmentSelected(occurrences[1], true, false);
    // Switching to the week view has told the parent already, and that note must not mix with the
    // removal's.
    parent.notes.clear();
    parent.answer = [](const PlannerNote& note) { return Veto(note, "remove", 1); };
    EXPECT_TRUE(ctrl->DeleteSelectedAppointments(false, true));
    // Two occurrences were selected, but the answer of 1 to the first took the second along, so
    // there was nothing left to ask about.
    EXPECT_EQ(parent.Names(), (Names{"remove"}));
    // The storage holds the master, so an empty list shows that the series itself went and not
    // just its occurrences.
    std::vector<CVrxPAppointment*> all;
    ctrl->Storage()->GetAll(all);
    EXPECT_TRUE(all.empty());
    // No occurrence of the removed series stays behind in the control.
    EXPECT_TRUE(Occurrences().empty());
    EXPECT_FALSE(HasNull(ctrl->Appointments()));
}

TEST_F(PlannerNotificationTest, AnOccurrenceKeptBeforeItsSeriesWentLeavesWithIt)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    AddDailySeries(new GuardedAppointment);
    Reload();
    std::vector<CVrxPAppointment*> occurrences = Occurrences();
    ASSERT_GE(occurrences.size(), 3u);
    CVrxPAppointment* pKept = occurrences[0];
    CVrxPAppointment* pWhole = occurrences[1];
    ctrl->SetAppointmentSelected(pKept, true, false);
    ctrl->SetAppointmentSelected(pWhole, true, false);
    parent.notes.clear();
    // The first occurrence is kept with -1, then the second answers 1 for the whole series, which
    // takes the kept one with it. The guarded class is used because that occurrence is released
    // after the control has already dealt with it.
    parent.answer = [pKept](const PlannerNote& note) {
        return note.lParam == reinterpret_cast<LPARAM>(pKept) ? -1 : 1;
    };
    EXPECT_TRUE(ctrl->DeleteSelectedAppointments(false, true));
    // Two questions prove the order: had pWhole been asked first, its answer of 1 would have ended
    // the series after one question, as in the test above.
    EXPECT_EQ(parent.Names(), (Names{"remove", "remove"}));
    EXPECT_TRUE(ctrl->Selection().empty());
    std::vector<CVrxPAppointment*> all;
    ctrl->Storage()->GetAll(all);
    EXPECT_TRUE(all.empty());
    EXPECT_TRUE(ctrl->Appointments().empty());
}

TEST_F(PlannerNotificationTest, AnsweringZeroRemovesOnlyThatOccurrence)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    AddDailySeries(new CVrxPAppointment);
    Reload();
    // No answer is set in this test, so the parent answers 0.
    const size_t nBefore = Occurrences().size();
    ASSERT_GE(nBefore, 2u);
    // The day is copied before the deletion, since the occurrence it is read from does not outlast
    // it.
    const COleDateTime removedDay = CVrxPPlannerView::DateOnly(Occurrences()[0]->GetStart());
    ctrl->SetAppointmentSelected(Occurrences()[0], true, false);
    parent.notes.clear();
    EXPECT_TRUE(ctrl->DeleteSelectedAppointments(true, true));
    EXPECT_EQ(parent.Names(), (Names{"remove"}));
    // The count shows that one occurrence went; the loop below shows that it was the right one.
    EXPECT_EQ(Occurrences().size(), nBefore - 1);
    for (CVrxPAppointment* p : Occurrences())
        EXPECT_FALSE(CVrxPPlannerView::IsSameDay(p->GetStart(), removedDay));
}

TEST_F(PlannerNotificationTest, RemoveAllIsToldOnlyWhenSomethingWasStored)
{
    // With an empty storage the call still succeeds, but the parent hears nothing.
    EXPECT_TRUE(ctrl->DeleteAllAppointments(true));
    EXPECT_TRUE(parent.notes.empty());
    AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "one");
    Reload();
    EXPECT_TRUE(ctrl->DeleteAllAppointments(true));
    EXPECT_EQ(parent.Names(), (Names{"remove-all"}));
    EXPECT_TRUE(ctrl->Appointments().empty());
}

TEST_F(PlannerNotificationTest, ChangeOperationBracketBeginsOnZeroAndPostsItsEnd)
{
    EXPECT_TRUE(ctrl->ChangeOperation(CVrxPPlannerManagerCtrl::operationPaste, false));
    EXPECT_EQ(ctrl->CurrentOperation(), CVrxPPlannerManagerCtrl::operationPaste);
    // Another operation cannot start inside it, nor can it start twice.
    EXPECT_FALSE(ctrl->ChangeOperation(CVrxPPlannerManagerCtrl::operationCut, false));
    // The refusal also covers the operation that is already running, and neither attempt reaches
    // the parent: only one begin is noted below.
    EXPECT_FALSE(ctrl->ChangeOperation(CVrxPPlannerManagerCtrl::operationPaste, false));
    EXPECT_EQ(ctrl->CurrentOperation(), CVrxPPlannerManagerCtrl::operationPaste);
    // operationNone closes the bracket. The return value is false even so, and the end is only
    // posted, which is why the parent has just the begin until the messages are pumped.
    EXPECT_FALSE(ctrl->ChangeOperation(CVrxPPlannerManagerCtrl::operationNone, true));
    EXPECT_EQ(parent.Names(), (Names{"begin"}));
    windriver::pump();
    ASSERT_EQ(parent.Names(), (Names{"begin", "end"}));
    // Begin and end carry the same operation in wParam; the literal fixes the number a parent
    // receives for operationPaste. The end's lParam is the true given to the closing call.
    EXPECT_EQ(parent.notes[0].wParam, 2u);
    EXPECT_EQ(parent.notes[1].wParam, 2u);
    EXPECT_EQ(parent.notes[1].lParam, TRUE);
    EXPECT_EQ(ctrl->CurrentOperation(), CVrxPPlannerManagerCtrl::operationNone);
}

TEST_F(PlannerNotificationTest, ARefusedBeginStartsNothing)
{
    parent.answer = [](const PlannerNote& note) { return Veto(note, "begin", -1); };
    EXPECT_FALSE(ctrl->ChangeOperation(CVrxPPlannerManagerCtrl::operationCut, false));
    EXPECT_EQ(ctrl->CurrentOperation(), CVrxPPlannerManagerCtrl::operationNone);
    // With nothing begun there is nothing to close. An end posted by mistake would arrive in the
    // pump below and show up in the names.
    EXPECT_FALSE(ctrl->ChangeOperation(CVrxPPlannerManagerCtrl::operationNone, false));
    windriver::pump();
    EXPECT_EQ(parent.Names(), (Names{"begin"}));
}

TEST_F(PlannerNotificationTest, WithNotificationsOffNoOperationStartsAndNothingIsSent)
{
    ctrl->SetNotifying(false);
    // With notes off the parent cannot agree to an operation, and the control refuses it instead
    // of taking silence for consent.
    EXPECT_FALSE(ctrl->ChangeOperation(CVrxPPlannerManagerCtrl::operationDrop, false));
    EXPECT_EQ(ctrl->CurrentOperation(), CVrxPPlannerManagerCtrl::operationNone);
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "quiet");
    Reload();
    ctrl->SetAppointmentSelected(pAppointment, true, false);
    // A removal, unlike an operation, goes ahead without the question.
    EXPECT_TRUE(ctrl->DeleteSelectedAppointments(true, true));
    ctrl->SwitchView(CVrxPPlannerView::typeMonth);
    ctrl->GoToDate(COleDateTime(2026, 7, 1, 0, 0, 0));
    // Posted notes would arrive only now, so the check has to wait for the pump.
    windriver::pump();
    EXPECT_TRUE(parent.notes.empty());
}

TEST_F(PlannerNotificationTest, SwitchViewTellsOldAndNewTypeOnceAndNotForTheSameType)
{
    // The control starts in the day view, so this asks for the type it already has.
    ctrl->SwitchView(CVrxPPlannerView::typeDay);
    EXPECT_TRUE(parent.notes.empty());
    ctrl->SwitchView(CVrxPPlannerView::typeMonth);
    ASSERT_EQ(parent.Names(), (Names{"type"}));
    // wParam is the type left and lParam the type entered: 0 for the day view, 3 for the month
    // view.
    EXPECT_EQ(parent.notes[0].wParam, 0u);
    EXPECT_EQ(parent.notes[0].lParam, 3);
    // The month view that ViewForType hands out is the very object that became current. The day
    // view still exists but is detached.
    EXPECT_EQ(ctrl->CurrentView(), ctrl->ViewForType(CVrxPPlannerView::typeMonth));
    EXPECT_FALSE(ctrl->ViewForType(CVrxPPlannerView::typeDay)->IsAttached());
    EXPECT_TRUE(ctrl->CurrentView()->IsAttached());
}

TEST_F(PlannerNotificationTest, GoToDateTellsTheDateChangeAndNotAStayOnTheSameDay)
{
    // The fixture already stands on 12 May, and a different time on the same day is no date
    // change.
    ctrl->GoToDate(COleDateTime(2026, 5, 12, 15, 30, 0));
    EXPECT_TRUE(parent.notes.empty());
    ctrl->GoToDate(COleDateTime(2026, 6, 2, 15, 30, 0));
    EXPECT_EQ(parent.Names(), (Names{"date"}));
    // The current date keeps the day only; the 15:30 is dropped.
    EXPECT_EQ(ctrl->CurrentDate(), COleDateTime(2026, 6, 2, 0, 0, 0));
}
