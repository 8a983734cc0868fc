// The view that hosts a planner control: its hooks receive the control's
// notifications, and their answers veto as the messages' answers do.

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerView.h"

#include "app/AfxRegisterWndClass.h"
#include "app/CCmdUI.h"
#include "frames/FrameIds.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Notes which hooks ran and answers as the test sets.
class HookedView : public CVrxPPlannerManagerView
{
public:
    // Hook names in the order they ran. Tests compare the whole list, so an extra, missing or
    // misplaced call fails as well.
    std::vector<std::string> calls;
    // The starting answers of all three hooks let the control carry on: 0 permits a removal, TRUE
    // an operation, and FALSE leaves a mark click to the control.
    LRESULT removalAnswer = 0;
    BOOL operationAnswer = TRUE;
    BOOL markAnswer = FALSE;
    std::vector<BOOL> marks;
    COleDateTime pickedStart;
    COleDateTime pickedEnd;

    void AppointmentWasUpdated(CVrxPAppointment*) override { calls.push_back("updated"); }
    LRESULT QueryAppointmentUpdate(CVrxPAppointment*) override
    {
        calls.push_back("query-update");
        return 0;
    }
    LRESULT QueryAppointmentRemoval(CVrxPAppointment*) override
    {
        calls.push_back("query-removal");
        return removalAnswer;
    }
    void AllAppointmentsWereRemoved() override { calls.push_back("all-removed"); }
    BOOL QueryChangeOperationStart(int) override
    {
        calls.push_back("query-operation");
        return operationAnswer;
    }
    // Stores the direction in marks, not a name in calls, so a test can check which way each click
    // pointed.
    BOOL ScrollMarkWasClicked(BOOL bUp) override
    {
        marks.push_back(bUp);
        return markAnswer;
    }
    void ViewTypeWasChanged(int nOld, int nNew) override
    {
        calls.push_back("type " + std::to_string(nOld) + "-" + std::to_string(nNew));
    }
    void ShownDateWasChanged() override { calls.push_back("date"); }
    void IntervalWasPicked(COleDateTime start, COleDateTime end) override
    {
        pickedStart = start;
        pickedEnd = end;
    }
};

class PlannerManagerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before the first window is created; the standalone test at the end of the fixture's
        // tests keeps the same order.
        VrxPStartLibrary();
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400),
                                  nullptr, 0));
        pView = new HookedView;
        // The view is a child of host, so destroying host in TearDown destroys the view's window
        // too. No test deletes pView itself.
        ASSERT_TRUE(pView->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1, nullptr));
        pView->ActiveControl().GoToDate(COleDateTime(2026, 5, 12, 0, 0, 0));
        // Going to the start date can run hooks of its own; clearing here lets each test begin
        // with an empty list.
        pView->calls.clear();
    }
    void TearDown() override { host.DestroyWindow(); }

    // The order matters: the appointment gets its interval before it enters the storage, and the
    // reload lets the control pick it up before it is selected.
    CVrxPAppointment* AddAndSelect()
    {
        CVrxPAppointment* pAppointment = new CVrxPAppointment;
        pAppointment->SetInterval(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0));
        Control().Storage()->Add(pAppointment);
        Control().ReloadAppointments();
        Control().SetAppointmentSelected(pAppointment, true, false);
        return pAppointment;
    }
    // Asks the view on every call instead of keeping a reference, so tests reach whichever control
    // is active.
    CVrxPPlannerManagerCtrl& Control() { return pView->ActiveControl(); }

    CWnd host;
    HookedView* pView = nullptr;
};

TEST_F(PlannerManagerViewTest, TheEmbeddedControlFillsTheView)
{
    ASSERT_NE(Control().GetSafeHwnd(), nullptr);
    EXPECT_EQ(Control().GetParent()->GetSafeHwnd(), pView->GetSafeHwnd());
    // SWP_NOMOVE makes Windows ignore the two zeros, so only the size changes, from 600x400 to
    // 500x300. The control's client area must match exactly, which leaves no room for a border or
    // gap.
    pView->SetWindowPos(nullptr, 0, 0, 500, 300, SWP_NOZORDER | SWP_NOMOVE);
    CRect client;
    Control().GetClientRect(&client);
    EXPECT_EQ(client.Width(), 500);
    EXPECT_EQ(client.Height(), 300);
}

TEST_F(PlannerManagerViewTest, TheRemovalHookVetoesWithMinusOne)
{
    AddAndSelect();
    pView->removalAnswer = -1;
    Control().DeleteSelectedAppointments(true, true);
    EXPECT_EQ(pView->calls, (std::vector<std::string>{"query-removal"}));
    EXPECT_FALSE(Control().Storage()->IsEmpty());
    pView->removalAnswer = 0;
    // The vetoed appointment is still stored, so this makes two. The expected list afterwards
    // holds a single "all-removed", showing that deleting everything asks no removal question for
    // either of them.
    AddAndSelect();
    pView->calls.clear();
    Control().DeleteAllAppointments(true);
    EXPECT_EQ(pView->calls, (std::vector<std::string>{"all-removed"}));
}

// The hook is asked on both attempts, so a refusal is not remembered: the same cut is turned down
// first and accepted once the answer changes.
TEST_F(PlannerManagerViewTest, ARefusedOperationStartStartsNothing)
{
    pView->operationAnswer = FALSE;
    EXPECT_FALSE(Control().ChangeOperation(CVrxPPlannerManagerCtrl::operationCut, false));
    EXPECT_EQ(Control().CurrentOperation(), CVrxPPlannerManagerCtrl::operationNone);
    pView->operationAnswer = TRUE;
    EXPECT_TRUE(Control().ChangeOperation(CVrxPPlannerManagerCtrl::operationCut, false));
    EXPECT_EQ(pView->calls, (std::vector<std::string>{"query-operation", "query-operation"}));
}

TEST_F(PlannerManagerViewTest, ScrollMarkHookHearsUpForSixAndItsAnswerStopsTheControl)
{
    // The messages go straight to the view, without a control click. 6 reaches the hook as TRUE
    // and its FALSE comes back as 0; 7 arrives as FALSE and the TRUE answer comes back as 1.
    EXPECT_EQ(pView->SendMessage(VrxP_PLANNER_ICONUPDOWN_CLICK, 6, 0), 0);
    pView->markAnswer = TRUE;
    EXPECT_EQ(pView->SendMessage(VrxP_PLANNER_ICONUPDOWN_CLICK, 7, 0), 1);
    EXPECT_EQ(pView->marks, (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(PlannerManagerViewTest, ViewAndDateChangesReachTheirHooksAndPickedIntervalsTheirs)
{
    Control().SwitchView(CVrxPPlannerView::typeWeek);
    Control().GoToDate(COleDateTime(2026, 6, 20, 0, 0, 0));
    // Switching the view adds no "date" entry, and moving from 12 May to 20 June adds just one.
    EXPECT_EQ(pView->calls, (std::vector<std::string>{"type 0-2", "date"}));
    Control().ReportPickedInterval(COleDateTime(2026, 6, 20, 10, 0, 0), COleDateTime(2026, 6, 20, 11, 0, 0));
    EXPECT_EQ(pView->pickedStart, COleDateTime(2026, 6, 20, 10, 0, 0));
    EXPECT_EQ(pView->pickedEnd, COleDateTime(2026, 6, 20, 11, 0, 0));
}

// Uses no fixture, because SetUp would already have created the view, and the class has to be set
// before Create.
TEST(PlannerManagerViewClass, AClassThatIsNoPlannerControlLeavesTheEmbeddedOne)
{
    VrxPStartLibrary();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CVrxPPlannerManagerView* pView = new CVrxPPlannerManagerView;
    CVrxPPlannerManagerCtrl& embedded = pView->ActiveControl();
    pView->SetControlClass(RUNTIME_CLASS(CWnd));
    ASSERT_TRUE(pView->Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), &host, 1, nullptr));
    // The address was taken before the class was set, so equality proves that the same object is
    // still in use and not a new control of the same kind.
    EXPECT_EQ(&pView->ActiveControl(), &embedded);
    EXPECT_NE(embedded.GetSafeHwnd(), nullptr);
    host.DestroyWindow();
}

namespace
{
class RecordedItem : public CCmdUI
{
public:
    explicit RecordedItem(UINT nId) { m_nID = nId; }
    void Enable(BOOL bOn) override
    {
        // The base still runs, so whatever it does for an enabled or disabled item is kept; the
        // override only adds the record.
        CCmdUI::Enable(bOn);
        enabled = bOn;
    }
    // Neither TRUE nor FALSE, so the copy and cut comparisons fail if no handler ever called
    // Enable.
    BOOL enabled = -1;
};

BOOL ItemEnabled(CCmdTarget* pTarget, UINT nId)
{
    RecordedItem item(nId);
    // FALSE tells DoUpdate not to disable an item merely because it has no handler, so a missing
    // handler does not pass for a disabled command.
    item.DoUpdate(pTarget, FALSE);
    return item.enabled;
}
}

// The Edit items follow the control: copy and cut with a selection, cut
// not in a read-only control, paste with planner data on the clipboard;
// the commands run the control's own copy and paste.
TEST_F(PlannerManagerViewTest, TheEditCommandsFollowTheControlsClipboard)
{
    const struct
    {
        bool bSelect;
        bool bReadOnly;
        BOOL bCopy;
        BOOL bCut;
    } cases[] = {{false, false, FALSE, FALSE}, {true, false, TRUE, TRUE}, {true, true, TRUE, FALSE}};
    for (const auto& c : cases)
    {
        // Drops the selection left by the pass before, so each row starts from its own state.
        Control().ClearSelection(false);
        Control().SetReadOnly(c.bReadOnly);
        // Works in the read-only row too, since the appointment is added to the storage directly
        // and not through an edit command.
        if (c.bSelect)
            AddAndSelect();
        EXPECT_EQ(ItemEnabled(pView, ID_EDIT_COPY), c.bCopy) << c.bSelect << c.bReadOnly;
        EXPECT_EQ(ItemEnabled(pView, ID_EDIT_CUT), c.bCut) << c.bSelect << c.bReadOnly;
    }
    // The last row left the control read-only with its appointment selected. Paste needs a
    // writable control, and the copy below uses that selection.
    Control().SetReadOnly(false);
    pView->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
    EXPECT_TRUE(ItemEnabled(pView, ID_EDIT_PASTE));
    // Counted just before pasting, so the check does not depend on how many appointments the loop
    // added.
    const size_t nBefore = Control().Appointments().size();
    pView->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    // Reloads first, so that the count is taken from a list freshly read from the storage.
    Control().ReloadAppointments();
    EXPECT_EQ(Control().Appointments().size(), nBefore + 1) << "pasted at the selection";
}
