#pragma once

// A small planner view for the tests: a grid of day cells, seven a row, a
// caption strip on each, and the appointments stacked a row each below it.
// A day-type view shows one day from the date, a work-week one Monday to
// Friday. It stands for the day views not built yet.

#include "CVrxPPlannerView.h"

class StripView : public CVrxPPlannerView
{
public:
    explicit StripView(int nType);

    void RangeStartFor(COleDateTime& start, const COleDateTime& date) const override;
    void SetCurrentDate(const COleDateTime& date) override;
    // Takes over the previous view's date and selection, as the real views do.
    void AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious) override;
    void CaptionFormats(std::vector<CString>& formats) const override;
    void LayoutHeader(CDC* pDC, const RECT& clientRect) override;
    void LayoutDays() override;
    void LayoutAppointments() override;
    void Draw(CDC* pDC, const RECT& rect) override;
    void DrawDays(CDC* pDC, const RECT& rect) override;
    bool OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags) override;
    void AddOverflowMark(int nFlags, const RECT& dayRect) override;

    int DayCount() const;
    static constexpr int captionHeight = 18;

private:
    void SetRangeFor(const COleDateTime& date);

    int m_nType;
};
