#pragma once

#include "printing/CVrxPPlannerPrint.h"

// The month grid on paper: a band of weekday names, a row of day cells per
// week (Saturday over Sunday when the weekend shares a cell) and each day's
// appointments as rows inside its cell.
class CVrxPPlannerPrintMonth : public CVrxPPlannerPrint
{
    DECLARE_DYNCREATE(CVrxPPlannerPrintMonth)
public:
    CVrxPPlannerPrintMonth();

    void SetWeekendSharesCell(bool bShares) override;
    bool WeekendSharesCell() const override;
    void SetOptionFlag(bool bFlag) override;
    bool OptionFlag() const override;
    void PrintPage(CDC* pDC, CPrintInfo* pInfo) override;
    void SetRangeFromDate(const COleDateTime& date) override;
    void CaptionFormats(std::vector<CString>& formats) const override;
    CString PageHeaderText() const override;
    void ReserveBands(CDC* pDC, RECT& clientRect) override;
    void LayoutDays() override;
    void LayoutAppointments() override;
    void PaintDays(CDC* pDC) override;
    virtual void PaintWeekdayNames(CDC* pDC, const RECT& band);

    int WeekdayBandHeight() const { return m_nWeekdayBandHeight; }
    // 1 Sunday .. 7 Saturday; a Sunday start becomes Monday when the
    // weekend shares a cell.
    int WeekStartWeekday() const;

private:
    int m_nWeekdayBandHeight;
    int m_bOptionFlag;
    int m_bWeekendShares;
};
