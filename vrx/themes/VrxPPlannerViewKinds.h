#pragma once

// The looks tell the planner's views apart by their class, so a view draws the
// same whether or not a control holds it. The work week is a day view.

#include "views/CVrxPPlannerViewDay.h"
#include "views/CVrxPPlannerViewMonth.h"

inline bool IsPlannerDayView(const CVrxPPlannerView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CVrxPPlannerViewDay));
}

inline bool IsPlannerMonthView(const CVrxPPlannerView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CVrxPPlannerViewMonth));
}
