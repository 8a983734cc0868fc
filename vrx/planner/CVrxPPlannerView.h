#pragma once

#include "CVrxPAppointmentPropertyList.h"

#include "core/CObject.h"
#include "ole/COleDateTime.h"
#include "strings/CString.h"

#include <vector>

class CDC;
class COleDataObject;
class CScrollBar;
class CVrxPAppointment;
class CVrxPAppointmentBaseStorage;
class CVrxPAppointmentScreenPiece;
class CVrxPPlannerManagerCtrl;

// The abstract base of the planner's views. A view is no window: the
// planner control owns it, forwards its messages to it, and the view lays
// out and paints the shown days and appointments in the control's client
// area. Its static date and locale helpers are shared with the storage,
// the recurrence rules and printing, and build without windows.
class CVrxPPlannerView : public CObject
{
    DECLARE_DYNAMIC(CVrxPPlannerView)
public:
    // View types.
    enum Type { typeDay, typeWorkWeek, typeWeek, typeMonth };
    // Hit codes.
    enum HitCode
    {
        hitNowhere = 0,
        hitTimeBar = 1,
        hitHeader = 2,
        hitAllDayArea = 3,
        hitDay = 4,
        hitDayCaption = 5,
        hitUpperMark = 6,
        hitLowerMark = 7,
        hitAppointmentBody = 8,
        hitAppointmentGrip = 9,
        hitAppointmentTop = 10,
        hitAppointmentBottom = 11,
        hitAppointmentLeft = 12,
        hitAppointmentRight = 13
    };
    // Bits of the control's appointment drawing flags.
    enum DrawFlags { drawGradient = 1, drawRounded = 2, drawFramedSelection = 4 };
    // The in-place edit waits for a double click this long before opening.
    static constexpr UINT editTimerId = 2005;
    // The day views' current-time marker.
    static constexpr UINT nowTimerId = 1974;

    ~CVrxPPlannerView() override;

    // Scale codes 1..6 give 30, 20, 15, 10, 6 and 5 minutes; any other 60.
    static int MinutesPerScaleStep(int nScale);
    static bool LocaleUses24HourClock();
    // The user locale's AM designator when bAm is set, else its PM one.
    static CString LocaleAmPmDesignators(bool bAm);
    // 23:59 as the locale writes it, with the marker on 12-hour clocks.
    static CString WidestTime();
    // Halves go up for positive values: 2.5 gives 3, 2.49 gives 2.
    static int RoundToNearest(double dValue);
    // Same year and day of the year; a date that is not valid has year -1.
    static bool IsSameDay(const COleDateTime& a, const COleDateTime& b);
    // Goes back to the weekday nFirstWeekday (1 Sunday .. 7 Saturday).
    static COleDateTime WeekStartOf(const COleDateTime& date, int nFirstWeekday);
    // An all-day appointment covers its days up to the finish's midnight;
    // a timed one that ends at midnight does not cover the next day.
    static bool IsAppointmentOnDay(const CVrxPAppointment* pAppointment, const COleDateTime& day);
    // Whole days between two dates, rounded away from zero by half a second.
    static int DaysBetween(const COleDateTime& from, const COleDateTime& to);
    static COleDateTime DateOnly(const COleDateTime& date);

    // Dates.
    virtual void RangeStartFor(COleDateTime& start, const COleDateTime& date) const = 0;
    virtual bool IsDateSelected(const COleDateTime& date) const;
    virtual void SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw);
    virtual void DateFromPoint(COleDateTime& date, POINT point) const;
    virtual CVrxPAppointment* AppointmentAtPoint(POINT point) const;
    virtual void SetCurrentDate(const COleDateTime& date);
    virtual void SetShownRange(const COleDateTime& start, const COleDateTime& end);
    virtual void SetWeekendSharesCell(bool bShares);
    virtual bool WeekendSharesCell() const;
    virtual void SetShowEndTime(bool bShow);
    virtual bool ShowsEndTime() const;
    virtual void SetClockIconTimes(bool bClockIcons);
    virtual bool UsesClockIconTimes() const;
    virtual bool ShadesAppointments() const;
    virtual void RequeryAppointments();

    // Layout.
    virtual void CaptionFormats(std::vector<CString>& formats) const = 0;
    virtual void RebuildLayout(bool bRedraw);
    virtual void LayoutHeader(CDC* pDC, const RECT& clientRect) = 0;
    virtual void LayoutDays() = 0;
    virtual void LayoutAppointments() = 0;
    virtual void ChooseCaptionFormat(CDC* pDC);
    virtual void UpdateScrollBar();

    // Hit tests.
    virtual int HitTest(POINT point) const;
    virtual int HitTestArea(POINT point) const;
    virtual int HitTestAppointment(POINT point) const;
    virtual DWORD DropEffectAt(DWORD dwKeyState, POINT point) const;

    // Painting.
    virtual void ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly);
    virtual void ClearOverflowMarks();
    virtual void UpdateOverflowMarks(bool bAllBelow);
    virtual void Draw(CDC* pDC, const RECT& rect) = 0;
    virtual void DrawDays(CDC* pDC, const RECT& rect) = 0;
    virtual int DrawAppointments(CDC* pDC, const RECT& rect, const COleDateTime& day);
    virtual void DrawOverflowMarks(CDC* pDC);
    virtual void DrawHeaderBackground(CDC* pDC, const RECT& rect, int nStep);
    virtual void DrawCaptionText(CDC* pDC, const RECT& rect, const CString& text, COLORREF color, int nAlign,
                                 bool bHighlighted);
    virtual void DrawDateCaption(CDC* pDC, const RECT& rect, const COleDateTime& date, COLORREF color,
                                 int nAlign, bool bHighlighted);
    virtual void DrawAppointment(CDC* pDC, CVrxPAppointment* pAppointment, CVrxPAppointmentScreenPiece* pPiece);

    // Input.
    virtual bool OnMouseWheel(UINT nFlags, short zDelta, POINT point);
    virtual bool OnMouseMove(UINT nFlags, POINT point);
    virtual bool OnSetCursor(UINT nHitTest, UINT message);
    virtual bool OnVScroll(UINT nCode, UINT nPosition, CScrollBar* pScrollBar);
    virtual bool OnLButtonDown(UINT nFlags, POINT point);
    virtual bool OnLButtonUp(UINT nFlags, POINT point);
    virtual bool OnRButtonDown(UINT nFlags, POINT point);
    virtual bool OnLButtonDblClk(UINT nFlags, POINT point);
    virtual bool OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags) = 0;
    virtual bool OnTimer(UINT_PTR nId);
    virtual bool OnScroll(UINT nPackedCode, UINT nPosition, bool bDoScroll);
    virtual void ViewRect(RECT& rect) const;
    virtual DWORD OnDragScroll(DWORD dwKeyState, POINT point);
    // The drop effect at the point; keeps copies of the dragged
    // appointments where they would land.
    virtual DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT point);
    // What a drag-over left to lay out: 0 nothing, 1 the appointments, 2
    // everything (the day views' all-day area changes with the copies).
    int DragLayoutPending() const { return m_nDragLayoutPending; }
    // The font is the caller's: the view never deletes it.
    virtual HFONT SetFont(HFONT hFont);

    // The control.
    virtual void AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView* pPrevious);
    virtual void DetachFromControl(CVrxPPlannerManagerCtrl* pControl);

    // Capture and editing.
    virtual bool CanStartMoveAtCursor() const;
    virtual bool IsResizeArea(int nCode) const;
    virtual void ResizeStep(COleDateTimeSpan& step) const;
    virtual void BeginCapture();
    virtual void EndCapture();
    virtual void RestoreResizedAppointment();
    virtual bool IsCaptureUnmoved() const;
    virtual void BeginAppointmentEdit(CVrxPAppointment* pAppointment);
    virtual void CommitInPlaceEdit();

    // The look.
    virtual COLORREF QueryLineColour(int a, int b);
    virtual void PaintDayCell(CDC* pDC, const RECT& rect, bool bAlternate);
    virtual COLORREF PaintDayCaptionBack(CDC* pDC, const RECT& rect, bool bToday, bool bSelected, bool bFlag);
    virtual void AddOverflowMark(int nFlags, const RECT& dayRect);

    // What the control, the subclasses and printing read.
    const COleDateTime& CurrentDate() const { return m_dtCurrent; }
    const COleDateTime& RangeStart() const { return m_dtRangeStart; }
    const COleDateTime& RangeEnd() const { return m_dtRangeEnd; }
    const COleDateTime& SelectionStart() const { return m_dtSelectionStart; }
    const COleDateTime& SelectionEnd() const { return m_dtSelectionEnd; }
    const COleDateTime& CaptureAnchorDate() const { return m_dtCaptureAnchor; }
    const COleDateTime& CaptureDate() const { return m_dtCapture; }
    int ShownDayCount() const;
    int RowHeight() const { return m_nRowHeight; }
    const std::vector<RECT>& DayCells() const { return m_dayCells; }
    const std::vector<RECT>& UpperMarks() const { return m_upperMarks; }
    const std::vector<RECT>& LowerMarks() const { return m_lowerMarks; }
    const CString& CaptionFormat() const { return m_strCaptionFormat; }
    HFONT GetFont() const { return m_hFont; }
    bool IsAttached() const { return m_bAttached != 0; }
    CVrxPPlannerManagerCtrl* Control() const { return m_pControl; }
    const std::vector<CVrxPAppointment*>& DraggedCopies() const { return m_draggedCopies; }
    int ScrollPosition() const { return m_nScrollPosition; }
    int ScrollMaximum() const { return m_nScrollMaximum; }
    int ScrollPage() const { return m_nScrollPage; }

    HGDIOBJ SelectViewFont(CDC* pDC) const;
    SIZE ClockIconSize() const;
    void DrawClockIcon(CDC* pDC, POINT point, const COleDateTime& date) const;
    const std::vector<CVrxPAppointment*>* ControlAppointments() const;
    const std::vector<CVrxPAppointment*>* ControlSelection() const;
    bool IsControlDragging() const;
    bool IsControlCapturing() const;
    DWORD ControlDropEffect() const;
    void ClearControlSelection(bool bRedraw);
    void StartEditTimer();
    void StopEditTimer();
    void AfterPaint();
    void ClearDragCopies();
    void ReleaseDraggedCopies();

protected:
    CVrxPPlannerView();

    bool HasControlWindow() const;
    void RedrawControl() const;
    // Repaints the shown days from first to last (dates of any time), with
    // the margin an appointment's shade reaches beyond its day.
    void RedrawDays(const COleDateTime& first, const COleDateTime& last) const;
    // The dragged copies count unless the control carries its own
    // appointments away as a move that has not left its anchor.
    bool CopiesTakePart() const;
    // What a layout of day cells places: the dragged copies that take part,
    // then the control's own, each with its drawn pieces cleared. False, the
    // overflow marks cleared, when there is nothing to place or the cells
    // are not those of the days shown.
    bool TakeAppointmentsToPlace(std::vector<CVrxPAppointment*>& taking);
    // The frame of a piece that goes on past one of its sides: top and
    // bottom, and the edges where it starts and where it ends.
    static void DrawOpenFrame(CDC* pDC, const RECT& r, bool bStarts, bool bEnds);
    // A selected piece's lines just above and below it, a pixel longer at a
    // side it goes on past.
    static void DrawSelectionLines(CDC* pDC, const RECT& r, bool bStarts, bool bEnds);
    int ComputeRowHeight(CDC* pDC) const;
    // The steps of a drag-over: the date under the point becomes the
    // capture date (true when it changed); the copies go; the dragged
    // appointments are read, placed for the capture date (false when the
    // data holds none of the planner's format; an unreadable file reads as
    // none); the read ones become the copies.
    bool TakeCaptureDateAt(POINT point);
    void EmptyDragStorage();
    bool ReadDraggedAppointments(COleDataObject* pDataObject, std::vector<CVrxPAppointment*>& read) const;
    void StoreDraggedCopies(const std::vector<CVrxPAppointment*>& read);

    // What the month and week views share: whole-day selection, scrolling
    // by weeks, the arrow keys' move and the day caption's hit code.
    void SelectWholeDays(const COleDateTime& start, const COleDateTime& end, bool bRedraw);
    bool ScrollByWeeks(UINT nCode, UINT nPosition, CScrollBar* pScrollBar);
    void MoveSelectionEnd(const COleDateTime& target, bool bShift);
    void GoToWeekEdge(const COleDateTime& edge, bool bEnd, bool bShift);
    int DayCaptionCode(POINT point, int nCode) const;
    bool CancelCaptureOnKey();
    void AddLowerCornerMark(int nFlags, const RECT& dayRect);

    RECT m_rectView;
    int m_nRowHeight;
    int m_nScrollPosition;
    int m_nScrollMaximum;
    int m_nScrollPage;
    COleDateTime m_dtCurrent;
    COleDateTime m_dtRangeStart;
    COleDateTime m_dtRangeEnd;
    COleDateTime m_dtSelectionStart;
    COleDateTime m_dtSelectionEnd;
    std::vector<RECT> m_dayCells;
    std::vector<RECT> m_upperMarks;
    std::vector<RECT> m_lowerMarks;
    COleDateTime m_dtCaptureAnchor;
    COleDateTime m_dtCapture;
    int m_nDragLayoutPending;
    CVrxPPlannerManagerCtrl* m_pControl;
    CString m_strCaptionFormat;
    HFONT m_hFont;
    int m_bAttached;
    CVrxPAppointmentBaseStorage* m_pDragStorage;
    std::vector<CVrxPAppointment*> m_draggedCopies;
    UINT_PTR m_nEditTimer;
    // Shared system cursors: loaded, never destroyed.
    HCURSOR m_hCursorSizeWE;
    HCURSOR m_hCursorSizeNS;
    CVrxPAppointment* m_pCapturedAppointment;
    int m_nCapturedPart;
    COleDateTime m_dtCapturedStart;
    int m_bResized;
    CVrxPAppointmentPropertyList m_savedDates;
    int m_nCaptureAnchorArea;
    int m_nCaptureArea;
    int m_bLayoutDone;
    // The widest time of the locale, read at each layout pass.
    CString m_strWidestTime;
};
