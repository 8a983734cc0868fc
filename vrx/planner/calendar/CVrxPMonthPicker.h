#pragma once

#include "frames/CMiniFrameWnd.h"
#include "strings/CString.h"

class CVrxPMonthCalendar;

// The list of seven months a press on a calendar caption opens: it follows
// the held button, scrolls while the pointer is above or below it, and on
// release shows the month under the pointer in the pressed block.
class CVrxPMonthPicker : public CMiniFrameWnd
{
public:
    static constexpr int rowCount = 7;
    static constexpr int middleRow = 3;
    static constexpr UINT scrollTimerId = 1;
    static constexpr int scrollInterval = 200;
    static constexpr int fastestScroll = 50;

    CVrxPMonthPicker(CVrxPMonthCalendar* pCalendar, int nBlockIndex);
    ~CVrxPMonthPicker() override;

    virtual BOOL Create(int x, int y);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void NextMonth();
    void PreviousMonth();

    // The row under a client point; the frame's last pixel counts as the
    // last row, so a release there never picks an unlisted month.
    static int HotRowAt(int y, int nRowHeight);
    static int ScrollDelay(int nRowHeight, int nDistance);

    int TopMonth() const { return m_nTopMonth; }
    int TopYear() const { return m_nTopYear; }
    int HotRow() const { return m_nHotRow; }
    int RowHeight() const { return m_nRowHeight; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void CloseWithoutChange();

    CVrxPMonthCalendar* m_pCalendar;
    int m_nTopMonth = 1;
    int m_nTopYear = 2000;
    int m_nRowHeight = 0;
    int m_nHotRow = middleRow;
    int m_nBlockIndex;
    CString m_monthNames[12];
};
