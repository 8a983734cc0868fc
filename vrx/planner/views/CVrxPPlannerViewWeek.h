#pragma once

#include "CVrxPPlannerView.h"

// One week as six cells in two columns of three, the pages of a desk
// diary: the working days and a cell shared by Saturday over Sunday, each
// with a caption strip and a row per appointment below it.
class CVrxPPlannerViewWeek : public CVrxPPlannerView
{
    DECLARE_DYNCREATE(CVrxPPlannerViewWeek)
public:
    CVrxPPlannerViewWeek();

    void RangeStartFor(COleDateTime& start, const COleDateTime& date) const override;
    void SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw) override;
    void SetCurrentDate(const COleDateTime& date) override;
    void SetShowEndTime(bool bShow) override;
    bool ShowsEndTime() const override;
    void SetClockIconTimes(bool bClockIcons) override;
    bool UsesClockIconTimes() const override;
    void CaptionFormats(std::vector<CString>& formats) const override;
    void LayoutHeader(CDC* pDC, const RECT& clientRect) override;
    void LayoutDays() override;
    void LayoutAppointments() override;
    void UpdateScrollBar() override;
    int HitTestArea(POINT point) const override;
    void Draw(CDC* pDC, const RECT& rect) override;
    void DrawDays(CDC* pDC, const RECT& rect) override;
    bool OnVScroll(UINT nCode, UINT nPosition, CScrollBar* pScrollBar) override;
    bool OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags) override;
    bool OnScroll(UINT nPackedCode, UINT nPosition, bool bDoScroll) override;
    void AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious) override;
    bool IsResizeArea(int nCode) const override;
    void AddOverflowMark(int nFlags, const RECT& dayRect) override;

    // 1 Sunday .. 7 Saturday: the first weekday setting, Monday in place
    // of Sunday.
    static int WeekStartWeekday();

private:
    void SetRangeFrom(const COleDateTime& day);

    int m_bShowEndTime;
    int m_bClockIconTimes;
};
