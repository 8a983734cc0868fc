#pragma once

#include "control/CVrxPPlannerManagerCtrl.h"

#include "frames/CView.h"

class CCmdUI;

// A document view that hosts one planner control filling it, and turns the
// control's notifications into hooks an application overrides.
class CVrxPPlannerManagerView : public CView
{
    DECLARE_DYNCREATE(CVrxPPlannerManagerView)
public:
    CVrxPPlannerManagerView();
    ~CVrxPPlannerManagerView() override;

    // A control class of the application's, used when the view's window is
    // made; one that is not a planner control leaves the embedded one.
    void SetControlClass(CRuntimeClass* pClass) { m_pControlClass = pClass; }
    CVrxPPlannerManagerCtrl& ActiveControl();

    virtual int HitTest(POINT point);
    virtual void AppointmentWasAdded(CVrxPAppointment* pAppointment);
    virtual void AppointmentWasUpdated(CVrxPAppointment* pAppointment);
    // -1 refuses the change.
    virtual LRESULT QueryAppointmentUpdate(CVrxPAppointment* pAppointment);
    // -1 keeps the appointment, 1 removes an occurrence's whole series.
    virtual LRESULT QueryAppointmentRemoval(CVrxPAppointment* pAppointment);
    virtual void AllAppointmentsWereRemoved();
    virtual void AppointmentsWereDropped();
    virtual void AppointmentsWereDragged(DWORD dwEffect);
    virtual BOOL QueryChangeOperationStart(int nOperation);
    virtual void ChangeOperationWasFinished(int nOperation, BOOL bResult);
    virtual void PlannerWasDoubleClicked(UINT nFlags, int x, int y);
    virtual void PlannerKeyWasPressed(UINT nKey, UINT nRepeat, UINT nFlags);
    virtual void IntervalWasPicked(COleDateTime start, COleDateTime end);
    // TRUE stops the control's own reaction to the mark.
    virtual BOOL ScrollMarkWasClicked(BOOL bUp);
    virtual void ViewTypeWasChanged(int nOldType, int nNewType);
    virtual void ShownDateWasChanged();

protected:
    void OnDraw(CDC* pDC) override;
    // Printing and preview go through the control's one-page print job.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnTimeChange();
    afx_msg void OnEditCopy();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnEditCut();
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg LRESULT OnAppointmentAdded(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeforeUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAppointmentUpdated(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRemoveAppointment(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAllRemoved(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTypeChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDateChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPlannerDoubleClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPlannerKeyDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScrollMarkClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropped(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool HasControlWindow();

    CVrxPPlannerManagerCtrl m_control;
    CVrxPPlannerManagerCtrl* m_pCustomControl;
    CRuntimeClass* m_pControlClass;
};
