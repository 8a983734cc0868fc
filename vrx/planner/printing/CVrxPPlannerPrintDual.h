#pragma once

#include "printing/CVrxPPlannerPrint.h"

class CVrxPPlannerPrintDay;
class CVrxPPlannerPrintWeek;

// A day page and the week around it side by side on one sheet, each half
// with its own header, one footer under both.
class CVrxPPlannerPrintDual : public CVrxPPlannerPrint
{
    DECLARE_DYNCREATE(CVrxPPlannerPrintDual)
public:
    CVrxPPlannerPrintDual();
    ~CVrxPPlannerPrintDual() override;

    void SetOptionFlag(bool bFlag) override;
    bool OptionFlag() const override;
    void StartPrinting(CDC* pDC, CPrintInfo* pInfo, CVrxPPlannerManagerCtrl* pCtrl) override;
    void PrintPage(CDC* pDC, CPrintInfo* pInfo) override;
    void SetShowPageHeader(bool bShow) override;
    void LayoutPageHeader(CDC* pDC) override;

    CVrxPPlannerPrintDay* DayPart() const { return m_pDayPart; }
    CVrxPPlannerPrintWeek* WeekPart() const { return m_pWeekPart; }

private:
    CVrxPPlannerPrintDay* m_pDayPart;
    CVrxPPlannerPrintWeek* m_pWeekPart;
};
