#pragma once

#include "CVrxPPlannerView.h"

// Whole weeks as a grid under a strip of weekday names: one row per week,
// one column per weekday (Saturday over Sunday in one column when the
// weekend shares a cell). Appointments of a day or more run as bars that
// keep their row along a week row; shorter ones fill the rows left free.
class CVrxPPlannerViewMonth : public CVrxPPlannerView
{
    DECLARE_DYNCREATE(CVrxPPlannerViewMonth)
public:
    CVrxPPlannerViewMonth();

    void RangeStartFor(COleDateTime& start, const COleDateTime& date) const override;
    void SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw) override;
    void SetCurrentDate(const COleDateTime& date) override;
    void SetShownRange(const COleDateTime& start, const COleDateTime& end) override;
    void SetWeekendSharesCell(bool bShares) override;
    bool WeekendSharesCell() const override;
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
    DWORD DropEffectAt(DWORD dwKeyState, POINT point) const override;
    void Draw(CDC* pDC, const RECT& rect) override;
    void DrawDays(CDC* pDC, const RECT& rect) override;
    void DrawHeaderBackground(CDC* pDC, const RECT& rect, int nStep) override;
    bool OnVScroll(UINT nCode, UINT nPosition, CScrollBar* pScrollBar) override;
    bool OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags) override;
    bool OnScroll(UINT nPackedCode, UINT nPosition, bool bDoScroll) override;
    void AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious) override;
    bool IsResizeArea(int nCode) const override;
    void AddOverflowMark(int nFlags, const RECT& dayRect) override;

    virtual void DrawWeekdayHeader(CDC* pDC, const RECT& rect);

    int HeaderHeight() const { return m_nHeaderHeight; }
    // 1 Sunday .. 7 Saturday: the first weekday setting, Monday in place
    // of Sunday when the weekend shares a cell.
    int WeekStartWeekday() const;

private:
    void SetRangeFrom(const COleDateTime& start);
    // The caption of one day: its number, with the month on the first shown
    // day and on each first of a month, shortened when the cell is narrow.
    CString DayCaptionText(CDC* pDC, const COleDateTime& day, bool bFirstShown, int nWidth) const;

    int m_nHeaderHeight;
    int m_nDaysShown;
    int m_bShowEndTime;
    int m_bClockIconTimes;
    int m_bWeekendShares;
};
