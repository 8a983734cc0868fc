#pragma once

// The planner's MDI child for the showcase: a planner control filling the
// child, its storage holding single, overlapping, multi-day, all-day and
// daily recurring appointments around 12 May 2026 and one today, first
// shown as the month of May.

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
