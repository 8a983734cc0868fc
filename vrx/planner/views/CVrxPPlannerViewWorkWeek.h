#pragma once

#include "views/CVrxPPlannerViewDay.h"

// The day view over Monday to Friday of one week, stepped a week at a time.
class CVrxPPlannerViewWorkWeek : public CVrxPPlannerViewDay
{
    DECLARE_DYNCREATE(CVrxPPlannerViewWorkWeek)
public:
    CVrxPPlannerViewWorkWeek();

    void RangeStartFor(COleDateTime& start, const COleDateTime& date) const override;
    void SetCurrentDate(const COleDateTime& date) override;
    void AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious) override;
    void NextRangeStart(COleDateTime& date) const override;
    void PreviousRangeStart(COleDateTime& date) const override;
};
