/*
 * Declares the month calendar window, whose painting, mouse handling, selection, dates, layout and
 * drops all work on the state held here. The inline setters and SetFirstMonth only store a value;
 * RecalcLayout turns these values and the client area into cell sizes, the number of blocks, arrow
 * rectangles and the visible date range, and the hit tests and cell rectangles read those results.
 * A block is addressed by its index, counted from the first month, row by row. After a change of
 * such a setting the geometry agrees with it only once RecalcLayout has run.
 */
#pragma once

#include "VrxPDateKeys.h"

#include "collections/CArray.h"
#include "collections/CList.h"
#include "collections/CMap.h"
#include "control/CVrxPPlannerDragTarget.h"
#include "controls/CButton.h"
#include "ole/COleDataObject.h"
#include "ole/COleDateTime.h"
#include "ole/DropEffect.h"
#include "strings/CRect.h"
#include "windows/CWnd.h"

class CVrxPCalendarBar;
class CVrxPDateTimeCtrl;
class CVrxPMonthPicker;
class CVrxPPlannerManagerCtrl;

using CVrxPDateSet = CMap<COleDateTime, const COleDateTime&, int, int>;
using CVrxPDateList = CList<COleDateTime, const COleDateTime&>;

// The month calendar: month blocks in a grid, each with a caption between
// arrows, weekday letters, six rows of days and optionally week numbers.
// As a popup it deletes itself once its window is gone.
class CVrxPMonthCalendar : public CWnd
{
    DECLARE_DYNAMIC(CVrxPMonthCalendar)
public:
    static constexpr UINT todayButtonId = 101;
    static constexpr UINT repeatTimerId = 1;
    static constexpr UINT repeatSlowMilliseconds = 300;
    static constexpr UINT repeatFastMilliseconds = 100;
    static constexpr int repeatSlowSteps = 10;

    CVrxPMonthCalendar();
    ~CVrxPMonthCalendar() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Appointments dragged from a planner, dropped on a day of this
    // month's blocks, go to the linked planner on that day.
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    // Frames the day under the pointer and returns copy with Ctrl held, otherwise move. It returns
    // none without a linked writable planner, planner data or a day of the block's own month.
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void DrawMonth(CDC* pDC, const RECT& block, int nIndex);
    virtual void NotifySelectionChanged();

    // Date functions.
    static int DaysInMonthOf(const COleDateTime& date);
    // Sets midnight. SetDayColor uses it so that a day has one key whatever the time passed in.
    static void StripTime(COleDateTime& date);
    // A DATE of 0 stands for no date, so 30 December 1899 at midnight cannot be told from it.
    static COleDateTime NullDate() { return COleDateTime(0.0); }
    static BOOL IsNullDate(const COleDateTime& date);
    // Includes the time of day, so it normally differs from a midnight date of the same day.
    static COleDateTime Today();
    // The number a row of a month's grid shows. The row that runs into a
    // new year holds its 1 January and so is week 1.
    static int WeekNumberOfRow(const COleDateTime& firstOfMonth, int nRow, int nFirstDayOfWeek);
    // Moved right or down, then left or up, to lie inside the work area.
    static CRect KeepInWorkArea(CRect rect, const CRect& workArea);
    // An empty list returns FALSE and leaves both results untouched.
    static BOOL GetDateRange(const CVrxPDateList& list, COleDateTime& earliest, COleDateTime& latest);

    // Layout and geometry.
    void RecalcLayout(BOOL bRedraw);
    // Gives an empty rectangle and FALSE for an index outside 0 to MonthCount() - 1.
    BOOL GetMonthRect(int nIndex, RECT* pRect) const;
    // Returns -1 for a month that has no block.
    int FindMonthIndex(int nYear, int nMonth) const;
    int GetMonthRectOf(int nYear, int nMonth, RECT* pRect) const;
    COleDateTime GetFirstDayOfMonth(int nIndex) const;
    // Fills six weeks of seven cells; a cell the block does not show is empty. Either result
    // pointer may be null.
    void GetDayCells(int nIndex, RECT cells[42], int* pFirstColumn, int* pDaysBefore) const;
    BOOL GetDayCellRect(int nYear, int nMonth, int nDay, RECT* pRect) const;
    BOOL GetDateCellRect(const COleDateTime& date, RECT* pRect) const;
    void RedrawDate(const COleDateTime& date);
    int HitTestCaption(CPoint point, RECT* pStrip) const;
    // pAdjacent receives -1, 0 or 1 for a day of the month before, the block's own month or the
    // one after. Both pointers may be null, and pCell is left alone on a miss.
    COleDateTime DateFromPoint(CPoint point, int* pAdjacent, RECT* pCell) const;
    COleDateTime DateFromPointInMonth(CPoint point) const;
    // Without bWeekColumnOnly the whole row of days counts as well as the week numbers.
    COleDateTime WeekStartFromPoint(CPoint point, BOOL bWeekColumnOnly) const;
    COleDateTime GetWeekStart(const COleDateTime& date) const;
    void ShowPreviousMonth();
    void ShowNextMonth();

    // Selection.
    void SetSelection(const COleDateTime& date, BOOL bAdd, BOOL bNotify, BOOL bRedraw);
    void SelectDate(const COleDateTime& date);
    void SetSelectedDates(const CVrxPDateList& list, BOOL bNotify, BOOL bRedraw);
    void GetSelectedDates(CVrxPDateList& list) const;
    COleDateTime GetFirstSelectedDate() const;
    void ShiftSelection(const COleDateTimeSpan& span);
    void SetMarkedDates(const CArray<DATE, DATE>& dates, BOOL bRedraw);
    void SetMultiSelect(BOOL bMultiple, BOOL bWeekMode);
    // Empties the selection without a notification.
    void ClearSelection();

    // Settings the Parts leave to the caller.
    void SetWeekNumbers(BOOL bShow) { m_bWeekNumbers = bShow; }
    // Takes effect at the next RecalcLayout, which then shows a single block.
    void SetFillWindow(BOOL bFill) { m_bFillWindow = bFill; }
    void SetGradientCaptions(BOOL bGradient) { m_bGradientCaptions = bGradient; }
    // 0 is Sunday and 7 wraps to it; the value must not be negative, as % would keep the sign.
    void SetFirstDayOfWeek(int nWeekday) { m_nFirstDayOfWeek = nWeekday % 7; }
    void SetTodayButtonShown(BOOL bShow) { m_bTodayButtonShown = bShow; }
    // Takes the month before the year, unlike FindMonthIndex; the layout stays as it was until
    // RecalcLayout.
    void SetFirstMonth(int nMonth, int nYear);
    void SetDayColor(const COleDateTime& date, COLORREF color);
    // Receives the calendar's keys and drops. It is not owned, so it must outlive the link or be
    // cleared first.
    void SetPlanner(CVrxPPlannerManagerCtrl* pPlanner) { m_pPlanner = pPlanner; }

    // State read by the bar, the picker, the planner and the tests.
    BOOL IsSelected(const COleDateTime& date) const;
    int SelectedCount() const { return static_cast<int>(m_selectedDates.GetCount()); }
    BOOL IsMarked(const COleDateTime& date) const;
    BOOL ShowsWeekNumbers() const { return m_bWeekNumbers; }
    BOOL IsMultiSelect() const { return m_bMultipleSelection; }
    int FirstMonth() const { return m_nFirstMonth; }
    int FirstYear() const { return m_nFirstYear; }
    int MonthCount() const { return m_nMonthCount; }
    int MonthColumns() const { return m_nMonthColumns; }
    CSize MonthSize() const { return CSize(m_nMonthWidth, m_nMonthHeight); }
    CSize CellSize() const { return CSize(m_nCellWidth, m_nCellHeight); }
    int HorizontalMargin() const { return m_nHorizontalMargin; }
    int VerticalMargin() const { return m_nVerticalMargin; }
    int WeekColumnWidth() const { return m_nWeekColumnWidth; }
    const COleDateTime& FirstVisibleDate() const { return m_firstVisibleDate; }
    const COleDateTime& LastVisibleDate() const { return m_lastVisibleDate; }
    const CRect& PreviousButtonRect() const { return m_previousButtonRect; }
    const CRect& NextButtonRect() const { return m_nextButtonRect; }
    // nColumn must be 0 to 6, counted from the first day of the week.
    const CString& WeekdayLetter(int nColumn) const { return m_weekdayLetters[nColumn]; }
    // The number of the block's first row, or 0 when week numbers are off or the index is out of
    // range.
    int BlockWeekNumber(int nIndex) const;
    CButton& TodayButton() { return m_todayButton; }
    BOOL TodayButtonShown() const { return m_bTodayButtonShown; }
    BOOL IsMonthPickerOpen() const { return m_pMonthPicker != nullptr; }
    // The open month picker, which the calendar closes when it goes; null
    // when none is open.
    void SetMonthPicker(CVrxPMonthPicker* pPicker) { m_pMonthPicker = pPicker; }
    void SetNavigating(BOOL bNavigating) { m_bNavigating = bNavigating; }
    CVrxPDateTimeCtrl* OwnerDateTimeCtrl() const { return m_pOwnerDateTimeCtrl; }
    CVrxPPlannerDragTarget& DropTarget() { return m_dropTarget; }
    const CRect& DropHighlight() const { return m_dropHighlight; }
    // The calendar bar the calendar is the content of, or null.
    CVrxPCalendarBar* ParentBar() const;

protected:
    void PostNcDestroy() override;

    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnToday();
    DECLARE_MESSAGE_MAP()

private:
    void LayoutTodayButton(CDC& dc, CRect& client);
    void MeasureCells(CDC& dc, const CRect& client);
    void FillWeekdayLetters();
    void FillBlockWeekNumbers();
    void PlacePopup();
    void MoveOneMonth(BOOL bForward);
    void RedrawCalendarArea();
    void RedrawBlockOf(const COleDateTime& date);
    void FollowSelection();
    BOOL PressArrow(CPoint point);
    BOOL PressCaption(CPoint point);
    void PressDay(UINT nFlags, CPoint point);
    void ApplyDrag(UINT nFlags);
    void ReportClickedDate(const COleDateTime& clicked);
    void DrawWeekNumbers(CDC& dc, int nIndex, int nLeft, int nHeaderBottom, int nRows);
    void DragRange(COleDateTime& first, COleDateTime& last) const;
    CRect CaptionStrip(const CRect& block) const;
    COleDateTime MonthDate(int nMonthOffset) const;
    BOOL AcceptsPlannerData(COleDataObject* pDataObject) const;
    COleDateTime DropDateAt(CPoint point, RECT* pCell) const;
    void MoveDropHighlight(const CRect& highlight);

    CVrxPDateSet m_selectedDates;
    CVrxPDateSet m_markedDates;
    CMap<COleDateTime, const COleDateTime&, COLORREF, COLORREF> m_dayColors;
    BOOL m_bFillWindow = FALSE;
    BOOL m_bWeekNumbers = FALSE;
    BOOL m_bGradientCaptions = FALSE;
    // Zero until the first layout, which PlacePopup takes as the sign that it must run one.
    int m_nMonthWidth = 0;
    int m_nMonthHeight = 0;
    int m_nMonthCount = 0;
    int m_nMonthColumns = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nFirstMonth = 1;
    int m_nFirstYear = 2000;
    int m_nFirstDayOfWeek = 0;
    CString m_weekdayLetters[7];
    CRect m_previousButtonRect;
    CRect m_nextButtonRect;
    BOOL m_bRepeatSlow = FALSE;
    int m_nRepeatCount = 0;
    BOOL m_bRepeatForward = FALSE;
    CRect m_repeatRect;
    BOOL m_bTodayButtonShown = FALSE;
    CButton m_todayButton;
    // The range runs from midnight of the first block's first day to 23:59:59 of the last block's
    // last day; adjacent days shown around them do not count.
    COleDateTime m_firstVisibleDate;
    COleDateTime m_lastVisibleDate;
    BOOL m_bMultipleSelection = FALSE;
    BOOL m_bWeekMode = FALSE;
    CVrxPPlannerManagerCtrl* m_pPlanner = nullptr;
    CVrxPPlannerDragTarget m_dropTarget;
    // The cell whose inverted frame is on the screen; MoveDropHighlight needs it to erase that
    // frame.
    CRect m_dropHighlight;
    COLORREF m_colors[5] = {};
    COleDateTime m_dragEnd;
    COleDateTime m_dragAnchor;
    BOOL m_bWeekDrag = FALSE;
    BOOL m_bSelectionChanged = FALSE;
    int m_nVerticalMargin = 2;
    int m_nHorizontalMargin = 2;
    int m_nWeekColumnWidth = 0;
    int m_nRightMargin = 0;
    // One entry per block, empty while week numbers are off.
    CArray<int, int> m_blockWeekNumbers;
    // Set by Create for a popup whose parent is a date control.
    CVrxPDateTimeCtrl* m_pOwnerDateTimeCtrl = nullptr;
    // The client area less the Today button's strip.
    CRect m_calendarArea;
    CVrxPMonthPicker* m_pMonthPicker = nullptr;
    // Set around a RecalcLayout so that the selection follows the months.
    BOOL m_bNavigating = FALSE;
    // Stays FALSE for a child and for a popup whose creation failed, so PostNcDestroy leaves those
    // to their creator.
    BOOL m_bDeleteOnDestroy = FALSE;

protected:
    // The client area drawn into the given DC: a popup's opening animation
    // pictures the calendar before it is shown.
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

private:
    void PaintCalendar(CDC& target);
};
