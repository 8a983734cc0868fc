#pragma once

#include "CVrxPPlannerView.h"

// One or more days side by side as columns of time rows, right of a time
// bar with the hours, under a caption row and an area of all-day lines for
// the appointments that last a day or more. The work week derives from it.
class CVrxPPlannerViewDay : public CVrxPPlannerView
{
    DECLARE_DYNCREATE(CVrxPPlannerViewDay)
public:
    static constexpr UINT nowTimerPeriod = 60000;

    CVrxPPlannerViewDay();
    ~CVrxPPlannerViewDay() override;

    void RangeStartFor(COleDateTime& start, const COleDateTime& date) const override;
    bool IsDateSelected(const COleDateTime& date) const override;
    void SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw) override;
    void DateFromPoint(COleDateTime& date, POINT point) const override;
    void SetCurrentDate(const COleDateTime& date) override;
    void SetShownRange(const COleDateTime& start, const COleDateTime& end) override;
    bool ShadesAppointments() const override;
    void CaptionFormats(std::vector<CString>& formats) const override;
    void LayoutHeader(CDC* pDC, const RECT& clientRect) override;
    void LayoutDays() override;
    void LayoutAppointments() override;
    void UpdateScrollBar() override;
    int HitTest(POINT point) const override;
    int HitTestArea(POINT point) const override;
    void ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly) override;
    void Draw(CDC* pDC, const RECT& rect) override;
    void DrawDays(CDC* pDC, const RECT& rect) override;
    int DrawAppointments(CDC* pDC, const RECT& rect, const COleDateTime& day) override;
    void DrawAppointment(CDC* pDC, CVrxPAppointment* pAppointment, CVrxPAppointmentScreenPiece* pPiece) override;
    bool OnMouseMove(UINT nFlags, POINT point) override;
    bool OnVScroll(UINT nCode, UINT nPosition, CScrollBar* pScrollBar) override;
    bool OnLButtonDown(UINT nFlags, POINT point) override;
    bool OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags) override;
    bool OnTimer(UINT_PTR nId) override;
    void ViewRect(RECT& rect) const override;
    DWORD OnDragScroll(DWORD dwKeyState, POINT point) override;
    DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT point) override;
    void AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious) override;
    void DetachFromControl(CVrxPPlannerManagerCtrl* pControl) override;
    void ResizeStep(COleDateTimeSpan& step) const override;
    void BeginAppointmentEdit(CVrxPAppointment* pAppointment) override;
    void AddOverflowMark(int nFlags, const RECT& dayRect) override;

    virtual void DrawDayCaptions(CDC* pDC, const RECT& rect);
    virtual void DrawAllDayArea(CDC* pDC, const RECT& rect);
    virtual void DrawNowMarker(CDC* pDC, const RECT& rect);
    virtual void DrawTimeBar(CDC* pDC, const RECT& rect, bool bNowShown);
    virtual void DrawLongAppointmentBars(CDC* pDC);
    virtual void NextRangeStart(COleDateTime& date) const;
    virtual void PreviousRangeStart(COleDateTime& date) const;

    bool IsNowShown() const;
    // Working hours as minutes of their hour (8.30 gives 30).
    int WorkStartMinutes() const;
    int WorkEndMinutes() const;
    int WorkStartHour() const;
    int WorkEndHour() const;
    // Minutes a row covers, and rows in a day.
    int Step() const;
    int RowsPerDay() const { return 1440 / Step(); }
    // The marker's rectangle for a time, the hour bar's top edge being y0.
    RECT NowMarkerRect(const RECT& timeBar, int y0, const COleDateTime& now) const;

    const RECT& TimeBarRect() const { return m_rectTimeBar; }
    int CaptionHeight() const { return m_nCaptionHeight; }
    int AllDayHeight() const { return m_nAllDayHeight; }
    const std::vector<int>& WholeDayFlags() const { return m_wholeDay; }
    bool IsNowTimerRunning() const { return m_nNowTimer != 0; }

protected:
    // The first working row of a day, and its last second.
    void FirstWorkingRow(const COleDateTime& day, COleDateTime& start, COleDateTime& end) const;
    void StopNowTimer();
    // The row start of a selection end read as the end of its row.
    COleDateTime RowStartOf(const COleDateTime& date) const;
    // Columns of one day's overlapping timed appointments, side by side.
    void ArrangeColumns(const std::vector<CVrxPAppointment*>& timed, const COleDateTime& day, const RECT& cell) const;
    void StackLongAppointments(const std::vector<CVrxPAppointment*>& longOnes);
    bool MoveByArrow(UINT nKey, bool bShift, COleDateTime& start, COleDateTime& end);
    bool IsTimed(const CVrxPAppointment* pAppointment) const;

    RECT m_rectTimeBar;
    int m_nCaptionHeight;
    int m_nAllDayHeight;
    COleDateTime m_dtNow;
    UINT_PTR m_nNowTimer;
    std::vector<int> m_wholeDay;
};
