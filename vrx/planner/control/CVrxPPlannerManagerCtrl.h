#pragma once

#include "control/CVrxPPlannerDragSource.h"
#include "control/CVrxPPlannerDragTarget.h"
#include "VrxPMaskedStrip.h"
#include "controls/CScrollBar.h"
#include "gdi/CImageList.h"
#include "ole/COleDateTime.h"
#include "windows/CWnd.h"

#include <vector>

class CArchive;
class CFile;
class COleDataObject;
class CToolTipCtrl;
class CVrxPAppointment;
class CVrxPAppointmentBaseStorage;
class CVrxPMonthCalendar;
class CVrxPPlannerClockIcons;
class CVrxPPlannerPrint;
class CDC;
class CPrintInfo;
class CVrxPPlannerView;

// The planner window. It owns the appointment storage, one view of each
// type (it shows one), the appointments of the shown range (occurrences
// among them are its own) and the selection, and asks its parent through
// the VrxP_PLANNER_ notifications before it adds, changes or removes an
// appointment: an answer of -1 vetoes that step.
class CVrxPPlannerManagerCtrl : public CWnd
{
    DECLARE_DYNCREATE(CVrxPPlannerManagerCtrl)
public:
    // Change operations.
    enum Operation { operationNone, operationCut, operationPaste, operationDrag, operationDrop };
    static constexpr UINT scrollBarId = 1;
    static constexpr UINT editWindowId = 2;
    // The buffer of the files and archives that carry appointments to the
    // clipboard or a drag.
    static constexpr int fileBufferSize = 4096;

    explicit CVrxPPlannerManagerCtrl(CRuntimeClass* pStorageClass = nullptr, CRuntimeClass* pClockIconsClass = nullptr);
    ~CVrxPPlannerManagerCtrl() override;

    CVrxPAppointmentBaseStorage* CreateStorage(CRuntimeClass* pClass);
    CVrxPPlannerClockIcons* CreateClockIcons(CRuntimeClass* pClass);
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Views and dates.
    void SwitchView(int nType, bool bRedraw = true);
    CVrxPPlannerView* ViewForType(int nType) const;
    void GoToDate(const COleDateTime& date, bool bRedraw = true);
    const COleDateTime& CurrentDate() const;
    const COleDateTime& FirstShownDate() const;
    const COleDateTime& LastShownDate() const;
    bool WeekendSharesCell() const;
    int ShownDayCount() const;
    int WorkStartMinutes() const;
    COleDateTimeSpan FirstWorkingTime() const;
    virtual void RebuildLayout(bool bRedraw);
    virtual int HitTest(POINT point) const;
    virtual int HitTestArea(POINT point) const;
    virtual int HitTestAppointment(POINT point) const;
    virtual void ViewRect(RECT& rect) const;
    virtual bool OnScroll(UINT nPackedCode, UINT nPosition, bool bDoScroll);
    virtual void AfterDateChange();
    virtual void ReportPickedInterval(const COleDateTime& start, const COleDateTime& end);

    // Appointments.
    virtual void CollectAppointments(std::vector<CVrxPAppointment*>& result, const COleDateTime& from,
                                     const COleDateTime& to);
    virtual void ReloadAppointments();
    virtual void ReleaseAppointments();
    bool ChangeAppointment(CVrxPAppointment* pAppointment, const COleDateTime& previousStart, bool bReload,
                           bool bRedraw);
    bool DeleteSelectedAppointments(bool bReload = true, bool bRedraw = true);
    bool DeleteAllAppointments(bool bRedraw = true);
    void SetAppointmentSelected(CVrxPAppointment* pAppointment, bool bSelect, bool bRedraw = true);
    void ClearSelection(bool bRedraw = true);
    void ReselectAppointments(const std::vector<CVrxPAppointment*>& list, bool bRedraw);
    bool ChangeOperation(int nOperation, bool bResult);
    // The array in appointment order again after dates changed.
    void SortAppointments();
    // Moves every appointment by the span, forward or back; an invalid span
    // moves nothing.
    static void ShiftAppointments(const std::vector<CVrxPAppointment*>& appointments, const COleDateTimeSpan& span,
                                  bool bForward);

    // Clipboard: the selection in the planner's format (ClipboardFormat),
    // its descriptions as text beside it. An open in-place edit takes the
    // commands as WM_COPY, WM_CUT and WM_PASTE instead.
    virtual BOOL CutSelection();
    virtual BOOL CanCutSelection() const;
    virtual BOOL CopySelection();
    virtual BOOL CanCopySelection() const;
    // The null date pastes at the view's selection.
    virtual BOOL PasteAtDate(const COleDateTime& date);
    virtual BOOL CanPasteClipboard() const;
    static BOOL WriteAppointments(CArchive& ar, const std::vector<CVrxPAppointment*>& appointments);
    static BOOL WriteAppointmentsToFile(CFile* pFile, const std::vector<CVrxPAppointment*>& appointments);
    BOOL WriteSelectionToFile(CFile* pFile) const;
    static BOOL ReadAppointments(CArchive& ar, std::vector<CVrxPAppointment*>& appointments, int nViewType,
                                 const COleDateTime& target);
    static BOOL ReadAppointmentsFromFile(CFile* pFile, std::vector<CVrxPAppointment*>& appointments, int nViewType,
                                         const COleDateTime& target);
    static BOOL HasPlannerData(COleDataObject* pDataObject);
    // Adds what the file brings at the target, each appointment asked of
    // the parent first.
    virtual BOOL InsertFromFile(CFile* pFile, const COleDateTime& target);

    // Drag and drop. A drag of the selection starts once the pointer has
    // left the drag box with the button down; drops come at a point or, from
    // a calendar, on a date.
    virtual void StartDragging();
    virtual DROPEFFECT HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, POINT point);
    virtual DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT point);
    virtual void HandleDragLeave();
    virtual DROPEFFECT HandleDragScroll(DWORD dwKeyState, POINT point);
    virtual BOOL HandleDrop(COleDataObject* pDataObject, DROPEFFECT effect, POINT point);
    virtual BOOL HandleDropOnDate(COleDataObject* pDataObject, DROPEFFECT effect, const COleDateTime& date);
    const COleDateTime& DropDate() const { return m_dtDrop; }
    CVrxPPlannerDragSource& DragSource() { return m_dragSource; }
    CVrxPPlannerDragTarget& DragTarget() { return m_dropTarget; }

    // The linked calendar (not owned) selects the shown days and marks the
    // days with appointments; NULL means the linked one.
    void SetCalendar(CVrxPMonthCalendar* pCalendar);
    CVrxPMonthCalendar* Calendar() const { return m_pCalendar; }
    void PushRangeToCalendar(CVrxPMonthCalendar* pCalendar);
    void PushBusyDaysToCalendar(CVrxPMonthCalendar* pCalendar);

    // Printing: one page object per job, of the named class (derived from
    // the page base) or of the kind the current view asks for.
    virtual CVrxPPlannerPrint* CreatePrintObject(CPrintInfo* pInfo, CRuntimeClass* pPageClass = nullptr);
    // Makes the page object, of the named class or the view's kind, when
    // the job has none yet.
    virtual void StartPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPageClass = nullptr);
    virtual void PrintPage(CDC* pDC, CPrintInfo* pInfo);
    // Deletes the page object and lays the view out again.
    virtual void FinishPrinting(CDC* pDC = nullptr, CPrintInfo* pInfo = nullptr);
    CVrxPPlannerPrint* PrintObject() const { return m_pPrinter; }
    // The page class of the current view's kind; null for none.
    CRuntimeClass* PageClassForView() const;

    // Drawing support for the views.
    SIZE ClockIconSize() const;
    int AppointmentDrawFlags() const;
    HICON ScrollMarkIcon(int nIndex) const;
    // Draws the mark as its icon would (DI_NORMAL) with its top-left corner
    // at the point; nothing when the mark images are missing.
    void DrawScrollMark(CDC* pDC, int nIndex, POINT at) const;
    int MarkImageWidth() const { return m_nMarkWidth; }
    int MarkImageHeight() const { return m_nMarkHeight; }
    CVrxPPlannerClockIcons* ClockIcons() const { return m_pClockIcons; }
    static UINT ClipboardFormat() { return s_nClipboardFormat; }
    static int FirstWeekday() { return s_nFirstWeekday - 1; }
    static void SetFirstWeekday(int nWeekday);
    // The local time, to the second.
    static COleDateTime Now();
    // A null resource empties the list; an image width of 0 or less
    // refuses the bitmap.
    static bool LoadAppointmentImages(LPCTSTR lpszResource, int nImageWidth, COLORREF clrMask);
    static void EnsureAppointmentImages();
    static void DrawAppointmentImage(CDC* pDC, POINT* pPoint, int nIndex);
    static SIZE AppointmentImageSize();
    static int AppointmentImageCount();

    // Input, painting and tooltips.
    virtual void DrawContents(CDC* pDC);
    virtual int RebuildToolTips();
    virtual void AddAppointmentTips(CVrxPAppointment* pAppointment);
    virtual void RemoveAllTips();
    void BeginMouseCapture();
    LRESULT EndMouseCapture();
    DWORD StopOwnDrag();
    bool DragThresholdPassed() const;
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Plain settings.
    CVrxPAppointmentBaseStorage* Storage() const { return m_pStorage; }
    CVrxPPlannerView* CurrentView() const { return m_pCurrentView; }
    int ViewType() const { return m_nViewType; }
    const std::vector<CVrxPAppointment*>& Appointments() const { return m_appointments; }
    const std::vector<CVrxPAppointment*>& Selection() const { return m_selection; }
    int CurrentOperation() const { return m_nOperation; }
    bool IsReadOnly() const { return m_bReadOnly != 0; }
    void SetReadOnly(bool bReadOnly) { m_bReadOnly = bReadOnly; }
    bool IsNotifying() const { return m_bNotify != 0; }
    void SetNotifying(bool bNotify) { m_bNotify = bNotify; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    double FirstWorkingHour() const { return m_dFirstWorkingHour; }
    double LastWorkingHour() const { return m_dLastWorkingHour; }
    void SetWorkingHours(double dFirst, double dLast);
    int TimeScale() const { return m_nTimeScale; }
    void SetTimeScale(int nScale) { m_nTimeScale = nScale; }
    bool AreToolTipsEnabled() const { return m_bToolTips != 0; }
    void EnableToolTips(bool bEnable) { m_bToolTips = bEnable; }
    bool TipsOnEveryAppointment() const { return m_bTipOnEvery != 0; }
    void SetTipsOnEveryAppointment(bool bEvery) { m_bTipOnEvery = bEvery; }
    void SetDrawFlagsFromLook(bool bFromLook) { m_bDrawFlagsFromLook = bFromLook; }
    void SetOwnDrawFlags(int nFlags) { m_nOwnDrawFlags = nFlags; }
    bool IsCapturing() const { return m_bCapture != 0; }
    bool IsOwnDragging() const { return m_bOwnDrag != 0; }
    DWORD LastDragEffect() const { return m_dwLastDragEffect; }
    int ToolCount() const { return m_nToolCount; }
    CToolTipCtrl* ToolTip() const { return m_pToolTip; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT Notify(UINT nMessage, WPARAM wParam, LPARAM lParam) const;
    bool CanNotify() const;
    void RedrawNow();
    void MoveSelectionOntoCurrentDate(const COleDateTime& oldStart, const COleDateTime& oldEnd);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnTimeChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Attaches the view of the shown type on today, its first working row selected.
    void AttachShownView();
    CWnd* EditWindow() const;
    bool OpenClipboardForPlanner();

    struct DropOrigin
    {
        COleDateTime start;
        COleDateTime finish;
        bool bAllDay;
    };
    bool BeginDrop(bool bOwn, bool bRelayoutOnRefusal);
    void EndDrop(bool bOwn, BOOL bResult);
    bool ReadDropped(COleDataObject* pDataObject, std::vector<CVrxPAppointment*>& read,
                     std::vector<DropOrigin>& origins);
    void TakeOutDraggedSources(bool bMoveOwn);
    bool AddDropped(std::vector<CVrxPAppointment*>& read, const std::vector<DropOrigin>& origins, bool bOwn,
                    DROPEFFECT effect, int nAllDayRows, COleDateTime& lastStart, COleDateTime& lastFinish);
    void CycleSelectionWithTab();

    int m_bReadOnly;
    CScrollBar m_wndScrollBar;
    COLORREF m_clrBackground;
    double m_dFirstWorkingHour;
    double m_dLastWorkingHour;
    int m_nViewType;
    int m_nOperation;
    std::vector<CVrxPAppointment*> m_appointments;
    std::vector<CVrxPAppointment*> m_selection;
    int m_nTimeScale;
    CImageList m_markImages;
    // A view draws many marks a frame: from a kept strip, not an icon each.
    VrxPMaskedStrip m_markStrip;
    int m_nMarkWidth;
    int m_nMarkHeight;
    CVrxPPlannerView* m_views[4];
    CVrxPPlannerView* m_pCurrentView;
    CVrxPPlannerPrint* m_pPrinter;
    int m_bCapture;
    HWND m_hPreviousCapture;
    POINT m_ptCaptureStart;
    POINT m_ptCaptureCurrent;
    int m_bOwnDrag;
    DWORD m_dwLastDragEffect;
    COleDateTime m_dtDrop = COleDateTime(0.0);
    CVrxPMonthCalendar* m_pCalendar = nullptr;
    COleDateTime m_dtCalendarRangeStart = COleDateTime(0.0);
    COleDateTime m_dtCalendarRangeEnd = COleDateTime(0.0);
    int m_bDropRefused = FALSE;
    CVrxPPlannerDragSource m_dragSource;
    CVrxPPlannerDragTarget m_dropTarget;
    int m_bNotify;
    CVrxPAppointmentBaseStorage* m_pStorage;
    CVrxPPlannerClockIcons* m_pClockIcons;
    CToolTipCtrl* m_pToolTip;
    int m_nToolCount;
    int m_bToolTips;
    int m_bTipOnEvery;
    int m_bDrawFlagsFromLook;
    int m_nOwnDrawFlags;

    static UINT s_nClipboardFormat;
    static int s_nFirstWeekday;
};
