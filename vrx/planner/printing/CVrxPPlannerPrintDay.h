#pragma once

#include "printing/CVrxPPlannerPrint.h"

// A day on paper as a time table: the hours down the left, a band of
// all-day rows on top, and each timed appointment as a box from its start
// row to its finish row; boxes that overlap share the width in columns.
class CVrxPPlannerPrintDay : public CVrxPPlannerPrint
{
    DECLARE_DYNCREATE(CVrxPPlannerPrintDay)
public:
    CVrxPPlannerPrintDay();

    void PrintPage(CDC* pDC, CPrintInfo* pInfo) override;
    void SetRangeFromDate(const COleDateTime& date) override;
    void CaptionFormats(std::vector<CString>& formats) const override;
    void ReserveBands(CDC* pDC, RECT& clientRect) override;
    void LayoutDays() override;
    void LayoutAppointments() override;
    void ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly) override;
    void PaintPageHeader(CDC* pDC) override;
    void PaintDays(CDC* pDC) override;
    void PaintAppointment(CDC* pDC, CVrxPAppointment* pAppointment, const CVrxPAppointmentPiece* pPiece) override;
    virtual void PaintDayCaptions(CDC* pDC, const RECT& band);
    virtual void PaintAllDayBand(CDC* pDC, const RECT& band);
    virtual void PaintTimeScale(CDC* pDC, const RECT& rect);
    virtual void PaintMultiDayBars(CDC* pDC);

    const RECT& TimeScaleRect() const { return m_rectTimeScale; }
    int AllDayBandHeight() const { return m_nAllDayBandHeight; }
    int CaptionBandHeight() const { return m_nCaptionBandHeight; }
    // Minutes per time row.
    int Step() const;
    int TimeRows() const { return 1440 / Step(); }

private:
    void LayoutTimedOnDay(const COleDateTime& day, const RECT& column, std::vector<CVrxPAppointment*>& timed);
    void SplitIntoColumns(const COleDateTime& day, const RECT& column, const std::vector<CVrxPAppointment*>& timed);
    void StackAllDay(const std::vector<CVrxPAppointment*>& allDay);

    RECT m_rectTimeScale;
    int m_nCaptionBandHeight;
    int m_nAllDayBandHeight;
    int m_nTimeScale;
};
