// Seeded random operations on a planner with its window (add, move, resize,
// delete with random answers, copy and paste, cut, switch view, go to
// date), checking after each
// step that the control's appointments and the storage agree and that no
// entry is empty or left without its series.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "CVrxPRecurrenceRuleDaily.h"

#include <algorithm>
#include <random>
#include <set>

namespace
{
// The offset runs from 0 to 60 days, so the days drawn span 1 May to 30 June 2026, both included.
COleDateTime DayOf(std::mt19937& random)
{
    return COleDateTime(2026, 5, 1, 0, 0, 0) + COleDateTimeSpan(static_cast<int>(random() % 61), 0, 0, 0);
}
}

// Each operation draws its choices from the one generator the test passes in. Whatever an
// operation sets as the parent's answer stays in force until the test's loop clears it.
class PlannerRandomTest : public PlannerWindowTest
{
protected:
    // Puts one appointment into the storage: about one in six is all-day, one in six a daily
    // series, and the rest are plain.
    void Add(std::mt19937& random)
    {
        const COleDateTime start = DayOf(random) + COleDateTimeSpan(0, static_cast<int>(random() % 24), 0, 0);
        // From zero up to 59 hours 45 minutes, so empty intervals and appointments over several
        // days both occur.
        const COleDateTimeSpan length(0, static_cast<int>(random() % 60), static_cast<int>(random() % 4) * 15, 0);
        CVrxPAppointment* pAppointment = new CVrxPAppointment;
        pAppointment->SetInterval(start, start + length);
        pAppointment->SetDescription("random");
        const unsigned nKind = random() % 6;
        if (nKind == 0)
        {
            pAppointment->SetAllDay(true);
        }
        else if (nKind == 1)
        {
            CVrxPRecurrence* pRecurrence = new CVrxPRecurrence;
            CVrxPRecurrenceRuleDaily* pRule = new CVrxPRecurrenceRuleDaily;
            pRule->SetStart(start);
            // The rule takes its times from the start hour and not from the random length: a start
            // at 23:00 gives occurrences from 23:00 to 23:45, which stay within their day.
            pRule->SetOffsets(COleDateTimeSpan(0, start.GetHour(), 0, 0), COleDateTimeSpan(0, start.GetHour(), 45, 0));
            pRule->SetLimitType(CVrxPRecurrenceBaseRule::limitCount);
            // Between 1 and 9 occurrences, so a series of a single occurrence is covered too.
            pRule->SetLimitCount(1 + static_cast<int>(random() % 9));
            pRecurrence->SetRule(pRule);
            pAppointment->SetRecurrence(pRecurrence);
        }
        // The storage is filled directly and not through the control, so the control has to query
        // it again before the layout can include the new appointment.
        ctrl->Storage()->Add(pAppointment);
        ctrl->ReloadAppointments();
        ctrl->RebuildLayout(true);
    }

    // Returns null when nothing is shown, which also keeps the modulo from dividing by zero. The
    // result may be an occurrence of a series as well as a stored appointment.
    CVrxPAppointment* Pick(std::mt19937& random) const
    {
        const std::vector<CVrxPAppointment*>& shown = ctrl->Appointments();
        return shown.empty() ? nullptr : shown[random() % shown.size()];
    }

    // Edits the appointment in place first and only then reports the edit to the control, with the
    // parent answering -1 to about a quarter of the notifications.
    void Change(std::mt19937& random, bool bMove)
    {
        CVrxPAppointment* pAppointment = Pick(random);
        if (pAppointment == nullptr)
            return;
        // Read before SetInterval, because ChangeAppointment needs the old start when the
        // appointment already holds the new one.
        const COleDateTime oldStart = pAppointment->GetStart();
        // From two days back to two days on, plus 0 to 4 hours: -2 days and 4 hours is a shift of
        // 44 hours back.
        const COleDateTimeSpan shift(static_cast<int>(random() % 5) - 2, static_cast<int>(random() % 5), 0, 0);
        // A move shifts both ends. A resize shifts only the finish, and is dropped when the finish
        // would reach or pass the start; the control is then told of a change that left the
        // interval as it was.
        if (bMove)
            pAppointment->SetInterval(pAppointment->GetStart() + shift, pAppointment->GetFinish() + shift);
        else if (pAppointment->GetFinish() + shift > pAppointment->GetStart())
            pAppointment->SetInterval(pAppointment->GetStart(), pAppointment->GetFinish() + shift);
        parent.answer = [&random](const PlannerNote&) { return random() % 4 == 0 ? -1 : 0; };
        const bool bReload = random() % 2 == 0;
        if (!ctrl->ChangeAppointment(pAppointment, oldStart, bReload, true))
        {
            // After a change that did not go through, the control's list and layout are built
            // again from the storage.
            ctrl->ReloadAppointments();
            ctrl->RebuildLayout(true);
        }
    }

    // Selects one to three picks, fewer when a pick repeats. The selection is not cleared first,
    // so appointments still selected from an earlier step can be deleted along with them.
    void Delete(std::mt19937& random)
    {
        for (int i = static_cast<int>(random() % 3); i >= 0; --i)
        {
            if (CVrxPAppointment* pAppointment = Pick(random))
                ctrl->SetAppointmentSelected(pAppointment, true, false);
        }
        // Only removals get a random answer, -1, 1 or 0 in about equal shares; other notifications
        // get 0.
        parent.answer = [&random](const PlannerNote& note) {
            if (note.name != "remove")
                return LRESULT(0);
            const unsigned n = random() % 3;
            return n == 0 ? LRESULT(-1) : LRESULT(n == 1 ? 1 : 0);
        };
        ctrl->DeleteSelectedAppointments(random() % 2 == 0, true);
    }

    // Copies up to three shown appointments and pastes them at a random
    // date, or cuts them; the parent refuses some additions and removals.
    // Answers whether a paste reloaded the control.
    bool Clipboard(std::mt19937& random, bool bCut)
    {
        // Without this, appointments selected in earlier steps would be copied or cut with the new
        // picks.
        ctrl->ClearSelection(false);
        for (int i = static_cast<int>(random() % 3); i >= 0; --i)
        {
            if (CVrxPAppointment* pAppointment = Pick(random))
                ctrl->SetAppointmentSelected(pAppointment, true, false);
        }
        parent.answer = [&random](const PlannerNote& note) {
            return (note.name == "add" || note.name == "remove") && random() % 4 == 0 ? LRESULT(-1) : LRESULT(0);
        };
        if (bCut)
        {
            ctrl->CutSelection();
            // False keeps the test from comparing with a fresh query after a cut.
            return false;
        }
        // The paste and its random date are skipped when the copy fails, and the answer is then
        // false.
        return ctrl->CopySelection() &&
               ctrl->PasteAtDate(DayOf(random) + COleDateTimeSpan(0, static_cast<int>(random() % 24), 0, 0));
    }

    void CheckInvariants(int nStep)
    {
        SCOPED_TRACE(nStep);
        const std::vector<CVrxPAppointment*>& shown = ctrl->Appointments();
        std::vector<CVrxPAppointment*> stored;
        ctrl->Storage()->GetAll(stored);
        const std::set<CVrxPAppointment*> storedSet(stored.begin(), stored.end());
        // An occurrence is checked through its recurrence id, which must still lead to a series;
        // any other entry must itself be in the storage, compared by pointer.
        for (CVrxPAppointment* pAppointment : shown)
        {
            ASSERT_NE(pAppointment, nullptr);
            if (pAppointment->IsOccurrence())
                EXPECT_NE(ctrl->Storage()->FindRecurrence(pAppointment->GetRecurrenceId()), nullptr);
            else
                EXPECT_EQ(storedSet.count(pAppointment), 1u);
        }
        // The selection must be a subset of what is shown, and each appointment's own flag must
        // agree with it.
        for (CVrxPAppointment* pSelected : ctrl->Selection())
        {
            EXPECT_NE(std::find(shown.begin(), shown.end(), pSelected), shown.end());
            EXPECT_TRUE(pSelected->IsSelected());
        }
    }

    // A fresh query of the shown range gives what the control shows.
    void CheckAgainstStorage(int nStep)
    {
        SCOPED_TRACE(nStep);
        std::vector<CVrxPAppointment*> fresh;
        ctrl->CollectAppointments(fresh, ctrl->FirstShownDate(), ctrl->LastShownDate());
        size_t nFreshOccurrences = 0;
        std::set<CVrxPAppointment*> freshPlain;
        for (CVrxPAppointment* pAppointment : fresh)
        {
            if (pAppointment->IsOccurrence())
            {
                ++nFreshOccurrences;
                // The query hands out occurrences that the caller must free, while the plain
                // appointments belong to the storage and stay.
                delete pAppointment;
            }
            else
            {
                freshPlain.insert(pAppointment);
            }
        }
        size_t nShownOccurrences = 0;
        std::set<CVrxPAppointment*> shownPlain;
        for (CVrxPAppointment* pAppointment : ctrl->Appointments())
        {
            if (pAppointment->IsOccurrence())
                ++nShownOccurrences;
            else
                shownPlain.insert(pAppointment);
        }
        // Plain appointments are compared by pointer. The occurrences of the fresh query are
        // separate objects, so only their number can be compared.
        EXPECT_EQ(shownPlain, freshPlain);
        EXPECT_EQ(nShownOccurrences, nFreshOccurrences);
    }
};

TEST_F(PlannerRandomTest, StorageAndViewAgreeAfterEveryStep)
{
    // The fixed seed makes a failing step come back on the next run.
    std::mt19937 random(20260512);
    for (int nStep = 0; nStep < 400; ++nStep)
    {
        const unsigned nOperation = random() % 10;
        // Stays true for steps that end with a reloaded control. Changes and deletions set it to
        // false, since the shown list may then differ from a fresh query.
        bool bReloaded = true;
        switch (nOperation)
        {
        case 0:
        case 1: Add(random); break;
        case 2: Change(random, true); bReloaded = false; break;
        case 3: Change(random, false); bReloaded = false; break;
        case 4: Delete(random); bReloaded = false; break;
        case 5: ctrl->SwitchView(static_cast<int>(random() % 4)); break;
        case 8: bReloaded = Clipboard(random, false); break;
        case 9: bReloaded = Clipboard(random, true); break;
        default: ctrl->GoToDate(DayOf(random)); break;
        }
        // The answer refers to this step's choices, so it goes before the pump; notifications that
        // arrive while pumping get 0.
        parent.answer = nullptr;
        windriver::pump();
        CheckInvariants(nStep);
        if (bReloaded)
            CheckAgainstStorage(nStep);
        // Stops at the first bad step, so that the traced number names the step that broke the
        // state.
        if (HasFailure())
            return;
    }
    std::vector<CVrxPAppointment*> stored;
    // A run that ended with an empty storage would have tested little.
    ctrl->Storage()->GetAll(stored);
    EXPECT_FALSE(stored.empty());
}
