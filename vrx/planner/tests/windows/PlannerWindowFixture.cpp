/*
 * Runs a live planner control inside a popup parent and drives it with real mouse input. SetUp
 * makes the parent before the control and leaves the notes empty; TearDown takes them down in the
 * reverse order. In between, planner notifications reaching the parent become named notes, and the
 * test's callback decides the answers. A drag uses both sides: a second thread moves the pointer
 * while the test's thread pumps messages until the closing note arrives.
 */
#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"

#include "WindowDriver.h"

#include <thread>

namespace
{
const char* PlannerMessageName(UINT message)
{
    const struct
    {
        // The table holds addresses because the ids are variables, whose values are read at each
        // call.
        const UINT* pId;
        const char* pszName;
    } names[] = {
        {&VrxP_PLANNER_ADD_APPOINTMENT, "add"},
        {&VrxP_PLANNER_BEFORE_UPDATE_APPOINTMENT, "before-update"},
        {&VrxP_PLANNER_UPDATE_APPOINTMENT, "update"},
        {&VrxP_PLANNER_REMOVE_APPOINTMENT, "remove"},
        {&VrxP_PLANNER_REMOVE_ALL_APPOINTMENTS, "remove-all"},
        {&VrxP_PLANNER_TYPE_CHANGED, "type"},
        {&VrxP_PLANNER_DATE_CHANGED, "date"},
        {&VrxP_PLANNER_LBUTTONDBLCLK, "dblclk"},
        {&VrxP_PLANNER_KEYDOWN, "key"},
        {&VrxP_PLANNER_ICONUPDOWN_CLICK, "mark"},
        {&VrxP_PLANNER_DROP_APPOINTMENTS, "drop"},
        {&VrxP_PLANNER_DRAG_APPOINTMENTS, "drag"},
        {&VrxP_PLANNER_BEGIN_CHANGE_OPERATION, "begin"},
        {&VrxP_PLANNER_END_CHANGE_OPERATION, "end"},
    };
    for (const auto& entry : names)
    {
        // An id that is still 0 is passed over, or message 0 would be taken for a notification.
        if (*entry.pId != 0 && *entry.pId == message)
            return entry.pszName;
    }
    return nullptr;
}
}

POINT RealMouseTo(const CWnd* pWnd, POINT point)
{
    // Converts the local copy in place, so the value returned is in screen coordinates.
    pWnd->ClientToScreen(&point);
    windriver::move_mouse(point);
    return point;
}

void RealButton(bool bDown)
{
    // With no coordinates set, the button acts wherever the pointer is, so the pointer has to be
    // moved first.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = bDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(INPUT));
}

std::vector<std::string> NotedParent::Names() const
{
    std::vector<std::string> names;
    for (const PlannerNote& note : notes)
        names.push_back(note.name);
    return names;
}

LRESULT NotedParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const char* pszName = PlannerMessageName(message))
    {
        // Noted before it is answered, so the callback finds the notification already in the list.
        // The callback gets a reference into that list and must not use it after notes are added
        // or cleared.
        notes.push_back(PlannerNote{pszName, wParam, lParam});
        return answer ? answer(notes.back()) : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void PlannerWindowTest::SetUp()
{
    VrxPStartLibrary();
    windriver::set_message_filter(PreTranslateThroughTree);
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "planner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 720, 520),
                                nullptr, 0));
    ctrl = NewControl();
    // The member is set before Create, so TearDown still deletes the control when creation fails.
    ASSERT_TRUE(ctrl->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 720, 520), &parent, 100));
    ctrl->GoToDate(COleDateTime(2026, 5, 12, 0, 0, 0));
    windriver::pump();
    // Drops what creation and the first GoToDate caused, so a test sees only its own
    // notifications.
    parent.notes.clear();
}

void PlannerWindowTest::TearDown()
{
    // TearDown also runs when SetUp stops at the parent's assertion, and no control exists then.
    if (ctrl != nullptr)
    {
        ctrl->DestroyWindow();
        delete ctrl;
    }
    parent.DestroyWindow();
    windriver::set_message_filter(nullptr);
}

CVrxPAppointment* PlannerWindowTest::AddAppointment(const COleDateTime& start, const COleDateTime& finish,
                                                    const char* pszText, bool bAllDay)
{
    CVrxPAppointment* pAppointment = new CVrxPAppointment;
    pAppointment->SetInterval(start, finish);
    pAppointment->SetDescription(pszText);
    if (bAllDay)
        pAppointment->SetAllDay(true);
    // The control does not show the appointment until Reload is called.
    ctrl->Storage()->Add(pAppointment);
    return pAppointment;
}

void PlannerWindowTest::Reload()
{
    ctrl->ReloadAppointments();
    ctrl->RebuildLayout(false);
}

bool PlannerWindowTest::RealDrag(POINT from, const std::vector<POINT>& path)
{
    WaitForPointer(RealMouseTo(ctrl, from));
    RealButton(true);
    if (!windriver::pump_until([this] { return ctrl->IsCapturing(); }, 2000))
    {
        // Releases the button, so a failed press does not leave it down for the next test.
        RealButton(false);
        return false;
    }
    // An end note from an earlier drag would otherwise finish the wait below at once.
    parent.notes.clear();
    CWnd* pCtrl = ctrl;
    std::thread mover([pCtrl, from, path] {
        ::Sleep(300);
        POINT at = from;
        for (const POINT& to : path)
        {
            for (int i = 1; i <= 10; ++i)
            {
                // Ten equal steps for each leg, the last exactly on its point: from x 10 to 60 the
                // pointer goes to 15, 20 and so on up to 60.
                RealMouseTo(pCtrl, POINT{at.x + (to.x - at.x) * i / 10, at.y + (to.y - at.y) * i / 10});
                ::Sleep(40);
            }
            at = to;
            ::Sleep(150);
        }
        ::Sleep(150);
        RealButton(false);
    });
    // Out of the drag box: the system's drag loop runs from here.
    RealMouseTo(ctrl, POINT{from.x + 12, from.y + 6});
    windriver::pump_until(
        [this] {
            // Other operations end with the same note, so its wParam must name the drag as well.
            // The time allowed grows with the path: 6000 for one point, 8000 for three.
            return !parent.notes.empty() && parent.notes.back().name == "end" &&
                   parent.notes.back().wParam == CVrxPPlannerManagerCtrl::operationDrag;
        },
        5000 + 1000 * static_cast<DWORD>(path.size()));
    // The thread uses the control and must be finished before this returns. The result is true
    // even when the wait ran out, so a test has to check the notes for the drag's outcome.
    mover.join();
    windriver::pump();
    return true;
}
