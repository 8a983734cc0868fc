#pragma once

#include "printing/CVrxPPlannerPrint.h"

// A week on paper as a diary spread: two columns of three day boxes in date
// order, the weekend sharing one box, each day's appointments as rows.
class CVrxPPlannerPrintWeek : public CVrxPPlannerPrint
{
    DECLARE_DYNCREATE(CVrxPPlannerPrintWeek)
public:
    CVrxPPlannerPrintWeek();

    void SetOptionFlag(bool bFlag) override;
    bool OptionFlag() const override;
    void PrintPage(CDC* pDC, CPrintInfo* pInfo) override;
    void SetRangeFromDate(const COleDateTime& date) override;
    void CaptionFormats(std::vector<CString>& formats) const override;
    CString PageHeaderText() const override;
    void LayoutDays() override;
    void LayoutAppointments() override;
    void PaintDays(CDC* pDC) override;

private:
    int m_bOptionFlag;
};
