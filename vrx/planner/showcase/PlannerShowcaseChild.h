#pragma once

// The planner's MDI child for the showcase: a planner control filling the
// child, its storage holding a single, a multi-day, an all-day and a daily
// recurring appointment around 12 May 2026, shown in the month grid of the
// test views until the planner's own views come.

#include "control/CVrxPPlannerManagerCtrl.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"

class PlannerShowcaseChild : public CVrxPMDIChildWnd
{
public:
    PlannerShowcaseChild() = default;

    // Makes the child in the frame and fills its planner.
    BOOL Open(CMDIFrameWnd* pFrame, const RECT& rect);
    CVrxPPlannerManagerCtrl& Planner() { return planner_; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void FillStorage();

    CVrxPPlannerManagerCtrl planner_;
};
