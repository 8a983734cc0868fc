/*
 * Hosts a planner control in a document view, filling the client area with it and passing on
 * focus, size, clock changes, edit commands and printing. The control is either the built-in
 * member or an object made from a runtime class during OnCreate, and the rest of the code reaches
 * it through ActiveControl. In the other direction, the control's registered messages are unpacked
 * by handlers and handed to hook methods with plain arguments. The hooks here do nothing or give a
 * default answer, so a derived view overrides just the ones it needs.
 */
#include "control/CVrxPPlannerManagerView.h"

#include "CVrxPAppointment.h"

#include "app/CCmdUI.h"
#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"

IMPLEMENT_DYNCREATE(CVrxPPlannerManagerView, CView)

BEGIN_MESSAGE_MAP(CVrxPPlannerManagerView, CView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_TIMECHANGE()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_ADD_APPOINTMENT, OnAppointmentAdded)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_BEFORE_UPDATE_APPOINTMENT, OnBeforeUpdate)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_UPDATE_APPOINTMENT, OnAppointmentUpdated)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_REMOVE_APPOINTMENT, OnRemoveAppointment)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_REMOVE_ALL_APPOINTMENTS, OnAllRemoved)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_TYPE_CHANGED, OnTypeChanged)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_DATE_CHANGED, OnDateChanged)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_LBUTTONDBLCLK, OnPlannerDoubleClick)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_KEYDOWN, OnPlannerKeyDown)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_ICONUPDOWN_CLICK, OnScrollMarkClick)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_DROP_APPOINTMENTS, OnDropped)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_DRAG_APPOINTMENTS, OnDragged)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_BEGIN_CHANGE_OPERATION, OnBeginChange)
    ON_REGISTERED_MESSAGE(VrxP_PLANNER_END_CHANGE_OPERATION, OnEndChange)
END_MESSAGE_MAP()

namespace
{
// The appointment messages carry the object's address in LPARAM. Nothing is copied, and the view
// does not take ownership.
CVrxPAppointment* AppointmentOf(LPARAM lParam)
{
    return reinterpret_cast<CVrxPAppointment*>(lParam);
}
}

CVrxPPlannerManagerView::CVrxPPlannerManagerView() : m_pCustomControl(nullptr), m_pControlClass(nullptr)
{
}

// Only the control made from a class is deleted here; the built-in one is a member and goes with
// the view.
CVrxPPlannerManagerView::~CVrxPPlannerManagerView()
{
    delete m_pCustomControl;
}

// Before OnCreate has run this is the built-in control, even if a class has been set, so a
// reference taken earlier may be to the wrong one.
CVrxPPlannerManagerCtrl& CVrxPPlannerManagerView::ActiveControl()
{
    return m_pCustomControl != nullptr ? *m_pCustomControl : m_control;
}

int CVrxPPlannerManagerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The class has to be set before the window is created, since it is read only here. Null or an
    // unrelated class leaves the built-in control in use.
    if (m_pControlClass != nullptr && m_pControlClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPPlannerManagerCtrl)))
    {
        m_pCustomControl = dynamic_cast<CVrxPPlannerManagerCtrl*>(m_pControlClass->CreateObject());
        if (m_pCustomControl == nullptr)
            return -1;
    }
    // The control starts with an empty rectangle and gets its real size from OnSize. A failure
    // here makes the creation of the view fail too.
    return ActiveControl().Create(WS_CHILD | WS_VISIBLE, RECT{}, this, 0) ? 0 : -1;
}

// The control covers the whole client area, so erasing behind it would only cause flicker.
BOOL CVrxPPlannerManagerView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPPlannerManagerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can arrive before the control has its window, so the handle is tested first.
    if (ActiveControl().GetSafeHwnd() != nullptr)
        ActiveControl().MoveWindow(0, 0, cx, cy, TRUE);
}

// The view does not keep the focus: keys must reach the control, which handles them itself.
void CVrxPPlannerManagerView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (ActiveControl().GetSafeHwnd() != nullptr)
        ActiveControl().SetFocus();
}

// Windows sends WM_TIMECHANGE to top-level windows, not to children, so it has to be handed down
// to the control by message.
void CVrxPPlannerManagerView::OnTimeChange()
{
    if (ActiveControl().GetSafeHwnd() != nullptr)
        ActiveControl().SendMessage(WM_TIMECHANGE, 0, 0);
}

bool CVrxPPlannerManagerView::HasControlWindow()
{
    return ActiveControl().GetSafeHwnd() != nullptr;
}

// The state is tested again here, because the selection may have changed since the menu item was
// last enabled.
void CVrxPPlannerManagerView::OnEditCopy()
{
    if (HasControlWindow() && ActiveControl().CanCopySelection())
        ActiveControl().CopySelection();
}

void CVrxPPlannerManagerView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasControlWindow() && ActiveControl().CanCopySelection());
}

void CVrxPPlannerManagerView::OnEditCut()
{
    if (HasControlWindow() && ActiveControl().CanCutSelection())
        ActiveControl().CutSelection();
}

void CVrxPPlannerManagerView::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasControlWindow() && ActiveControl().CanCutSelection());
}

// The null date pastes at the selection's start.
void CVrxPPlannerManagerView::OnEditPaste()
{
    if (HasControlWindow() && ActiveControl().CanPasteClipboard())
        ActiveControl().PasteAtDate(COleDateTime(0.0));
}

void CVrxPPlannerManagerView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasControlWindow() && ActiveControl().CanPasteClipboard());
}

// The control paints itself.
void CVrxPPlannerManagerView::OnDraw(CDC*)
{
}

// A job the user does not start leaves no page object behind.
BOOL CVrxPPlannerManagerView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The page object is made before DoPreparePrinting, so it can set up the print dialog's data
    // in pInfo before the dialog opens. No object means no print job.
    if (!HasControlWindow() || ActiveControl().CreatePrintObject(pInfo) == nullptr)
        return FALSE;
    if (DoPreparePrinting(pInfo))
        return TRUE;
    ActiveControl().FinishPrinting(nullptr, pInfo);
    return FALSE;
}

void CVrxPPlannerManagerView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    // Normally the page object from OnPreparePrinting is still there and is used again; the
    // control makes a new one only if there is none.
    ActiveControl().StartPrinting(pDC, pInfo);
}

void CVrxPPlannerManagerView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    ActiveControl().PrintPage(pDC, pInfo);
}

void CVrxPPlannerManagerView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    // Deletes the page object and lays the screen out again, so it must run once after each job
    // that was begun.
    ActiveControl().FinishPrinting(pDC, pInfo);
}

int CVrxPPlannerManagerView::HitTest(POINT point)
{
    return ActiveControl().HitTest(point);
}

void CVrxPPlannerManagerView::AppointmentWasAdded(CVrxPAppointment*)
{
}

void CVrxPPlannerManagerView::AppointmentWasUpdated(CVrxPAppointment*)
{
}

// The answer goes back to the control unchanged as the result of the message, so an override
// decides what the sender sees.
LRESULT CVrxPPlannerManagerView::QueryAppointmentUpdate(CVrxPAppointment*)
{
    return 0;
}

LRESULT CVrxPPlannerManagerView::QueryAppointmentRemoval(CVrxPAppointment*)
{
    return 0;
}

void CVrxPPlannerManagerView::AllAppointmentsWereRemoved()
{
}

void CVrxPPlannerManagerView::AppointmentsWereDropped()
{
}

void CVrxPPlannerManagerView::AppointmentsWereDragged(DWORD)
{
}

// TRUE lets the operation go on. OnBeginChange turns it into 0, and FALSE into -1.
BOOL CVrxPPlannerManagerView::QueryChangeOperationStart(int)
{
    return TRUE;
}

void CVrxPPlannerManagerView::ChangeOperationWasFinished(int, BOOL)
{
}

void CVrxPPlannerManagerView::PlannerWasDoubleClicked(UINT, int, int)
{
}

void CVrxPPlannerManagerView::PlannerKeyWasPressed(UINT, UINT, UINT)
{
}

void CVrxPPlannerManagerView::IntervalWasPicked(COleDateTime, COleDateTime)
{
}

// FALSE leaves the click to the control, which may then open the day under the mark. An override
// that returns TRUE stops that.
BOOL CVrxPPlannerManagerView::ScrollMarkWasClicked(BOOL)
{
    return FALSE;
}

void CVrxPPlannerManagerView::ViewTypeWasChanged(int, int)
{
}

void CVrxPPlannerManagerView::ShownDateWasChanged()
{
}

LRESULT CVrxPPlannerManagerView::OnAppointmentAdded(WPARAM, LPARAM lParam)
{
    AppointmentWasAdded(AppointmentOf(lParam));
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnBeforeUpdate(WPARAM, LPARAM lParam)
{
    return QueryAppointmentUpdate(AppointmentOf(lParam));
}

LRESULT CVrxPPlannerManagerView::OnAppointmentUpdated(WPARAM, LPARAM lParam)
{
    AppointmentWasUpdated(AppointmentOf(lParam));
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnRemoveAppointment(WPARAM, LPARAM lParam)
{
    return QueryAppointmentRemoval(AppointmentOf(lParam));
}

LRESULT CVrxPPlannerManagerView::OnAllRemoved(WPARAM, LPARAM)
{
    AllAppointmentsWereRemoved();
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnTypeChanged(WPARAM wParam, LPARAM lParam)
{
    // Both numbers are passed on in the order in which they arrive, WPARAM first.
    ViewTypeWasChanged(static_cast<int>(wParam), static_cast<int>(lParam));
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnDateChanged(WPARAM, LPARAM)
{
    ShownDateWasChanged();
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnPlannerDoubleClick(WPARAM wParam, LPARAM lParam)
{
    // Undoes the packing in the control's OnLButtonDblClk: x is in the low half and y in the high
    // half.
    PlannerWasDoubleClicked(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnPlannerKeyDown(WPARAM wParam, LPARAM lParam)
{
    // The repeat count is in the low half and the key flags in the high half, as the control's
    // OnKeyDown packed them.
    PlannerKeyWasPressed(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnScrollMarkClick(WPARAM wParam, LPARAM)
{
    // The control sends the hit code of the mark as WPARAM. Code 6 reaches the hook as TRUE and
    // any other code as FALSE. The hook's answer becomes 1 or 0, and 1 makes the control leave the
    // click alone.
    return ScrollMarkWasClicked(wParam == 6) ? 1 : 0;
}

LRESULT CVrxPPlannerManagerView::OnDropped(WPARAM, LPARAM)
{
    AppointmentsWereDropped();
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnDragged(WPARAM wParam, LPARAM)
{
    AppointmentsWereDragged(static_cast<DWORD>(wParam));
    return 0;
}

LRESULT CVrxPPlannerManagerView::OnBeginChange(WPARAM wParam, LPARAM)
{
    // The hook speaks in TRUE and FALSE, but the message result is the other way round: 0 is
    // consent and -1 is refusal.
    return QueryChangeOperationStart(static_cast<int>(wParam)) ? 0 : -1;
}

LRESULT CVrxPPlannerManagerView::OnEndChange(WPARAM wParam, LPARAM lParam)
{
    ChangeOperationWasFinished(static_cast<int>(wParam), static_cast<BOOL>(lParam));
    return 0;
}
