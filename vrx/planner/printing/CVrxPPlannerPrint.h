#pragma once

#include "core/CObject.h"
#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"
#include "ole/COleDateTime.h"
#include "strings/CString.h"

#include <vector>

class CDC;
class CPrintInfo;
class CVrxPAppointment;
class CVrxPAppointmentPiece;
class CVrxPPlannerManagerCtrl;

// One printed page of the planner, made by the control for one print job.
// Sizes on paper are the planner's screen sizes times the print units
// (printer pixels per screen pixel); the page kinds lay out their days and
// appointments inside what the header and footer leave.
class CVrxPPlannerPrint : public CObject
{
    DECLARE_DYNCREATE(CVrxPPlannerPrint)
public:
    CVrxPPlannerPrint();
    ~CVrxPPlannerPrint() override;

    // Printer pixels per screen pixel, to the nearest whole one.
    static int PrintUnit(int nPrinterPixelsPerInch, int nScreenPixelsPerInch);

    virtual void SetWeekendSharesCell(bool bShares);
    virtual bool WeekendSharesCell() const;
    virtual void SetOptionFlag(bool bFlag);
    virtual bool OptionFlag() const;
    virtual void SetupPrintDialog(CPrintInfo* pInfo);
    virtual void StartPrinting(CDC* pDC, CPrintInfo* pInfo, CVrxPPlannerManagerCtrl* pCtrl);
    virtual void PrintPage(CDC* pDC, CPrintInfo* pInfo);
    virtual void SetShowPageHeader(bool bShow);
    virtual void SetShowPageFooter(bool bShow);
    virtual void SetRangeFromDate(const COleDateTime& date);
    // Candidate pictures for day captions, longest first.
    virtual void CaptionFormats(std::vector<CString>& formats) const;
    virtual CString PageHeaderText() const;
    virtual void LayoutPage(CDC* pDC, CPrintInfo* pInfo);
    virtual void ReserveBands(CDC* pDC, RECT& clientRect);
    virtual void LayoutDays();
    virtual void LayoutAppointments();
    virtual void LayoutPageHeader(CDC* pDC);
    virtual void LayoutPageFooter(CDC* pDC);
    virtual void ChooseCaptionFormat(CDC* pDC);
    virtual void ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly);
    virtual void PaintPageHeader(CDC* pDC);
    virtual void PaintPageFooter(CDC* pDC);
    virtual void PaintDays(CDC* pDC);
    // Flag 1: a hidden appointment; flag 2: one hidden below the clip's top.
    virtual int PaintAppointments(CDC* pDC, const RECT& clip, const COleDateTime& day);
    virtual void FillCaptionBand(CDC* pDC, const RECT& rect, int nWidth);
    virtual void PaintDateCaption(CDC* pDC, const RECT& rect, const COleDateTime& date, bool bCentred,
                                  bool bUnderline, CBrush* pBrush);
    virtual void PaintCaption(CDC* pDC, const RECT& rect, const CString& text, bool bCentred, bool bUnderline,
                              CBrush* pBrush);
    virtual void PaintAppointment(CDC* pDC, CVrxPAppointment* pAppointment, const CVrxPAppointmentPiece* pPiece);

    int DayCount() const;

    const std::vector<CVrxPAppointment*>& Appointments() const { return m_appointments; }
    const std::vector<RECT>& DayRects() const { return m_dayRects; }
    const RECT& ClientRect() const { return m_rectClient; }
    const RECT& PageHeaderRect() const { return m_rectPageHeader; }
    const RECT& PageFooterRect() const { return m_rectPageFooter; }
    const COleDateTime& RangeStart() const { return m_dtRangeStart; }
    const COleDateTime& RangeEnd() const { return m_dtRangeEnd; }
    const CString& CaptionFormat() const { return m_strCaptionFormat; }
    int RowHeight() const { return m_nRowHeight; }
    int UnitX() const { return m_nUnitX; }
    int UnitY() const { return m_nUnitY; }

protected:
    static bool IsLongAppointment(const CVrxPAppointment* pAppointment);
    // The appointments the last query made for this page go; the others
    // forget their paper rectangles.
    void ReleaseAppointments();
    // The day of the caption format and of GetDateFormatA.
    static CString FormatDate(const COleDateTime& date, const char* pszPicture);
    // Whether a paper rectangle shows in an area: wholly (above its bottom)
    // or at least two pixels of it.
    static bool IsShownIn(const RECT& rect, const RECT& area, bool bWholeOnly);
    // The frame around the printed days, a unit outside them.
    void OutlineGrid(CDC* pDC, const RECT& rect);

    std::vector<CVrxPAppointment*> m_appointments;
    RECT m_rectClient;
    int m_nRowHeight;
    COleDateTime m_dtCurrent;
    COleDateTime m_dtRangeStart;
    COleDateTime m_dtRangeEnd;
    std::vector<RECT> m_dayRects;
    CBrush m_brushCaption;
    CBrush m_brushOtherMonth;
    CPen m_penLine;
    COLORREF m_clrFrame;
    COLORREF m_clrText;
    int m_nUnitX;
    int m_nUnitY;
    RECT m_rectPageHeader;
    RECT m_rectPageFooter;
    int m_bShowPageHeader;
    int m_bShowPageFooter;
    CFont m_fontBase;
    CFont m_fontHeader;
    CFont m_fontFooter;
    COleDateTime m_dtPrintTime;
    int m_nPageNumber;
    CString m_strCaptionFormat;
    int m_bLayoutPending;
};
