/*
 * Lays out and paints a printed planner page. StartPrinting has to come first: it takes the date
 * range, the appointments and a scaled font from the control. The first PrintPage after it
 * computes the layout, cutting the client rectangle down by header, footer, margin and bands
 * before days and appointments are placed; later calls reuse that layout. Here the steps for
 * range, bands, days and appointments are empty hooks, so by itself this class prints just the
 * header and footer. The appointment list is shared by layout, clipping and painting, and mixes
 * occurrences the page must delete with appointments it only borrows.
 */
#include "printing/CVrxPPlannerPrint.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentPiece.h"
#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CDC.h"
#include "printing/CPrintDialog.h"
#include "printing/CPrintInfo.h"

IMPLEMENT_DYNCREATE(CVrxPPlannerPrint, CObject)

namespace
{
const RECT emptyRect = {0, 0, 0, 0};
} // namespace

CVrxPPlannerPrint::CVrxPPlannerPrint()
    : m_rectClient(emptyRect),
      m_nRowHeight(0),
      m_clrFrame(RGB(0, 0, 0)),
      m_clrText(RGB(0, 0, 0)),
      m_nUnitX(1),
      m_nUnitY(1),
      m_rectPageHeader(emptyRect),
      m_rectPageFooter(emptyRect),
      m_bShowPageHeader(1),
      m_bShowPageFooter(1),
      m_nPageNumber(0),
      m_bLayoutPending(1)
{
    m_brushCaption.CreateSolidBrush(RGB(228, 228, 228));
    m_brushOtherMonth.CreateSolidBrush(RGB(192, 192, 192));
    // A pen of width 0 draws one device pixel wide whatever the mapping mode.
    m_penLine.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
}

CVrxPPlannerPrint::~CVrxPPlannerPrint()
{
    ReleaseAppointments();
}

// Clearing the list makes a repeated call harmless, which matters because both StartPrinting and
// the destructor come here. Pointers taken earlier from Appointments() to occurrences are dead
// afterwards.
void CVrxPPlannerPrint::ReleaseAppointments()
{
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (pAppointment == nullptr)
            continue;
        if (pAppointment->IsOccurrence())
            delete pAppointment;
        else
            pAppointment->ClearPrintRects();
    }
    m_appointments.clear();
}

// A printer of 600 pixels per inch and a screen of 96 give 6.25, so the unit is 6. The guard
// avoids a division by zero and falls back to a unit of 1.
int CVrxPPlannerPrint::PrintUnit(int nPrinterPixelsPerInch, int nScreenPixelsPerInch)
{
    if (nScreenPixelsPerInch <= 0)
        return 1;
    return CVrxPPlannerView::RoundToNearest(static_cast<double>(nPrinterPixelsPerInch) / nScreenPixelsPerInch);
}

bool CVrxPPlannerPrint::IsLongAppointment(const CVrxPAppointment* pAppointment)
{
    return pAppointment->IsAllDay() || pAppointment->IsLong();
}

CString CVrxPPlannerPrint::FormatDate(const COleDateTime& date, const char* pszPicture)
{
    SYSTEMTIME time = {};
    date.GetAsSystemTime(time);
    char szText[260] = "";
    // GetDateFormatA returns 0 on failure, and the caller then gets an empty text.
    if (::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, pszPicture, szText, sizeof(szText)) == 0)
        return CString();
    return CString(szText);
}

// The base page ignores this setting and the option flag below; their getters give fixed answers
// whatever was set.
void CVrxPPlannerPrint::SetWeekendSharesCell(bool)
{
}

bool CVrxPPlannerPrint::WeekendSharesCell() const
{
    return false;
}

void CVrxPPlannerPrint::SetOptionFlag(bool)
{
}

bool CVrxPPlannerPrint::OptionFlag() const
{
    return true;
}

void CVrxPPlannerPrint::SetupPrintDialog(CPrintInfo* pInfo)
{
    if (pInfo == nullptr)
        return;
    // The job is a single page, so the dialog's page range is pinned to 1 and its selection and
    // page-range choices are disabled.
    pInfo->m_pPD->m_pd.nMinPage = 1;
    pInfo->m_pPD->m_pd.nMaxPage = 1;
    pInfo->m_pPD->m_pd.Flags |= PD_NOSELECTION | PD_NOPAGENUMS;
}

// With a missing control window, print info or device context it returns before changing anything,
// so an earlier start's state stays in place.
void CVrxPPlannerPrint::StartPrinting(CDC* pDC, CPrintInfo* pInfo, CVrxPPlannerManagerCtrl* pCtrl)
{
    if (pCtrl == nullptr || pCtrl->GetSafeHwnd() == nullptr || pInfo == nullptr || pDC == nullptr ||
        pDC->GetSafeHdc() == nullptr)
        return;
    m_bLayoutPending = 1;
    m_dtCurrent = pCtrl->CurrentDate();
    m_dtRangeStart = pCtrl->FirstShownDate();
    m_dtRangeEnd = pCtrl->LastShownDate();
    // The hook runs after the control's shown range is copied, so an override can replace that
    // range, and before the query below, which must use the final one.
    SetRangeFromDate(m_dtCurrent);
    SetWeekendSharesCell(pCtrl->WeekendSharesCell());

    // A second start queries again: the occurrences of the first query are
    // this page's and would otherwise be lost.
    ReleaseAppointments();
    pCtrl->CollectAppointments(m_appointments, m_dtRangeStart, m_dtRangeEnd);

    HDC hScreen = ::GetDC(nullptr);
    const int nScreenX = ::GetDeviceCaps(hScreen, LOGPIXELSX);
    const int nScreenY = ::GetDeviceCaps(hScreen, LOGPIXELSY);
    ::ReleaseDC(nullptr, hScreen);
    // The attribute context is asked first because in print preview it describes the printer while
    // the output context is the screen.
    const HDC hAttrib = pDC->m_hAttribDC != nullptr ? pDC->m_hAttribDC : pDC->m_hDC;
    const int nPrinterX = ::GetDeviceCaps(hAttrib, LOGPIXELSX);
    const int nPrinterY = ::GetDeviceCaps(hAttrib, LOGPIXELSY);

    LOGFONT font = {};
    HFONT hFont = reinterpret_cast<HFONT>(pCtrl->SendMessage(WM_GETFONT));
    if (hFont == nullptr)
        hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::GetObject(hFont, sizeof(font), &font);
    // The font is scaled by the exact resolution ratio, not by the rounded print unit: a height of
    // -12 at 96 pixels per inch becomes -75 at 600, where a unit of 6 would give -72.
    font.lfHeight = ::MulDiv(font.lfHeight, nPrinterY, nScreenY);
    font.lfWidth = ::MulDiv(font.lfWidth, nPrinterX, nScreenX);
    // A font left from an earlier start has to go before the object can take a new handle.
    m_fontBase.DeleteObject();
    m_fontBase.CreateFontIndirect(&font);

    m_nUnitX = PrintUnit(nPrinterX, nScreenX);
    m_nUnitY = PrintUnit(nPrinterY, nScreenY);
    // Empty header and footer rectangles are what the painters test, so a band that is switched
    // off and not laid out is not painted.
    m_rectClient = m_rectPageHeader = m_rectPageFooter = emptyRect;
    m_dtPrintTime = CVrxPPlannerManagerCtrl::Now();
    m_nPageNumber = 0;
}

void CVrxPPlannerPrint::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_bLayoutPending)
    {
        // Layout waits until here because it needs the drawing rectangle in the print info; the
        // flag keeps it to once per start.
        LayoutPage(pDC, pInfo);
        m_bLayoutPending = 0;
    }
    m_nPageNumber = static_cast<int>(pInfo->m_nCurPage);
    PaintPageHeader(pDC);
    PaintPageFooter(pDC);
}

void CVrxPPlannerPrint::SetShowPageHeader(bool bShow)
{
    m_bShowPageHeader = bShow ? 1 : 0;
}

void CVrxPPlannerPrint::SetShowPageFooter(bool bShow)
{
    m_bShowPageFooter = bShow ? 1 : 0;
}

void CVrxPPlannerPrint::SetRangeFromDate(const COleDateTime&)
{
}

void CVrxPPlannerPrint::CaptionFormats(std::vector<CString>&) const
{
}

CString CVrxPPlannerPrint::PageHeaderText() const
{
    return CString();
}

// The order matters: header and footer take their bands from the client rectangle first, and what
// is left is then divided among the days.
void CVrxPPlannerPrint::LayoutPage(CDC* pDC, CPrintInfo* pInfo)
{
    m_rectClient = pInfo->m_rectDraw;
    if (m_bShowPageHeader)
    {
        LayoutPageHeader(pDC);
        // A header layout that leaves its rectangle empty costs no space. Otherwise a gap of 6
        // units follows it, 36 printer pixels at a unit of 6.
        if (!::IsRectEmpty(&m_rectPageHeader))
            m_rectClient.top = m_rectPageHeader.bottom + 6 * m_nUnitY;
    }
    if (m_bShowPageFooter)
    {
        LayoutPageFooter(pDC);
        if (!::IsRectEmpty(&m_rectPageFooter))
            m_rectClient.bottom = m_rectPageFooter.top - 6 * m_nUnitY;
    }
    // The base font stays selected through the remaining steps, because row height and caption
    // widths are measured with it.
    CFont* pOldFont = pDC->SelectObject(&m_fontBase);
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    // A text height of 90 with a unit of 6 gives rows of 90 + 24 = 114 printer pixels.
    m_nRowHeight = metrics.tmHeight + 4 * m_nUnitY;
    ::InflateRect(&m_rectClient, -m_nUnitX, -m_nUnitY);
    // The client rectangle is passed by reference, so an override can shrink it before the days
    // are laid out.
    ReserveBands(pDC, m_rectClient);
    m_dayRects.clear();
    LayoutDays();
    // Captions are measured against the day rectangles, so this has to follow LayoutDays.
    ChooseCaptionFormat(pDC);
    LayoutAppointments();
    pDC->SelectObject(pOldFont);
}

void CVrxPPlannerPrint::ReserveBands(CDC*, RECT&)
{
}

void CVrxPPlannerPrint::LayoutDays()
{
}

void CVrxPPlannerPrint::LayoutAppointments()
{
}

void CVrxPPlannerPrint::LayoutPageHeader(CDC* pDC)
{
    LOGFONT font = {};
    m_fontBase.GetLogFont(&font);
    font.lfHeight *= 3;
    font.lfWeight = FW_BOLD;
    m_fontHeader.DeleteObject();
    m_fontHeader.CreateFontIndirect(&font);
    CFont* pOldFont = pDC->SelectObject(&m_fontHeader);
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    pDC->SelectObject(pOldFont);
    m_rectPageHeader = m_rectClient;
    // The band holds two lines of the tripled bold font, each with 2 units to spare: a text height
    // of 200 and a unit of 6 give 2 * (200 + 12) = 424.
    m_rectPageHeader.bottom = m_rectPageHeader.top + 2 * (metrics.tmHeight + 2 * m_nUnitY);
}

void CVrxPPlannerPrint::LayoutPageFooter(CDC* pDC)
{
    LOGFONT font = {};
    m_fontBase.GetLogFont(&font);
    m_fontFooter.DeleteObject();
    m_fontFooter.CreateFontIndirect(&font);
    CFont* pOldFont = pDC->SelectObject(&m_fontFooter);
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    pDC->SelectObject(pOldFont);
    m_rectPageFooter = m_rectClient;
    // The footer is measured up from the bottom of the client rectangle and holds one line of text
    // plus 4 units.
    m_rectPageFooter.top = m_rectPageFooter.bottom - (metrics.tmHeight + 4 * m_nUnitY);
}

// Takes the first candidate whose text fits the width of every day checked, so candidates must
// come longest first. If none fits, the last one tried stays; with no candidates the format is
// left as it was. Without day rectangles the first candidate wins at once.
void CVrxPPlannerPrint::ChooseCaptionFormat(CDC* pDC)
{
    std::vector<CString> formats;
    CaptionFormats(formats);
    const HDC hAttrib = pDC->m_hAttribDC != nullptr ? pDC->m_hAttribDC : pDC->m_hDC;
    const int nDays = DayCount();
    for (const CString& format : formats)
    {
        m_strCaptionFormat = format;
        bool bFits = true;
        COleDateTime day = m_dtRangeStart;
        // The loop is bounded by the day rectangles as well as the day count, since a layout may
        // supply fewer rectangles than days.
        for (int i = 0; i < nDays && i < static_cast<int>(m_dayRects.size()) && bFits; ++i)
        {
            const CString text = FormatDate(day, format);
            SIZE size = {};
            ::GetTextExtentPoint32A(hAttrib, text, text.GetLength(), &size);
            bFits = size.cx <= m_dayRects[i].right - m_dayRects[i].left;
            day += COleDateTimeSpan(1, 0, 0, 0);
        }
        if (bFits)
            return;
    }
}

// Records for each appointment on the day whether its paper rectangle shows in the area;
// PaintAppointments reads that mark later. A zero date skips the day test and takes in all
// appointments.
void CVrxPPlannerPrint::ClipAppointmentsToDay(const COleDateTime& day, const RECT& area, bool bWholeOnly)
{
    const bool bAllDays = day.m_dt == 0;
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (!bAllDays && !CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day))
            continue;
        pAppointment->SetPrintVisibleOn(IsShownIn(pAppointment->GetPrintRect(day), area, bWholeOnly), day);
    }
}

bool CVrxPPlannerPrint::IsShownIn(const RECT& rect, const RECT& area, bool bWholeOnly)
{
    RECT visible = emptyRect;
    ::IntersectRect(&visible, &rect, &area);
    // Only heights are compared, so a rectangle wider than the area can still count as whole.
    // Touching the bottom does not count: in an area from 0 to 100, a rectangle from 50 to 99
    // shows and one from 50 to 100 does not.
    if (bWholeOnly)
        return !::IsRectEmpty(&visible) && visible.bottom - visible.top == rect.bottom - rect.top &&
               visible.bottom < area.bottom;
    // A single visible pixel row is not enough: in the same area a rectangle from 99 to 120 counts
    // as hidden, one from 98 as shown.
    return visible.bottom - visible.top >= 2;
}

void CVrxPPlannerPrint::PaintPageHeader(CDC* pDC)
{
    if (::IsRectEmpty(&m_rectPageHeader))
        return;
    CPen* pOldPen = pDC->SelectObject(&m_penLine);
    CBrush* pOldBrush = pDC->SelectObject(&m_brushCaption);
    pDC->Rectangle(&m_rectPageHeader);
    // The old objects are selected back because the brush and pen are members, and GDI cannot
    // delete an object still selected in a context.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    const CString text = PageHeaderText();
    if (!text.IsEmpty())
    {
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        CFont* pOldFont = pDC->SelectObject(&m_fontHeader);
        RECT textRect = m_rectPageHeader;
        ::InflateRect(&textRect, -4 * m_nUnitX, -m_nUnitY);
        // Without DT_SINGLELINE, line breaks in the text start a new line, which the two-line band
        // has room for.
        pDC->DrawText(text, &textRect, 0);
        pDC->SelectObject(pOldFont);
        pDC->SetBkMode(nOldMode);
    }
    pDC->Draw3dRect(&m_rectPageHeader, m_clrFrame, m_clrFrame);
}

void CVrxPPlannerPrint::PaintPageFooter(CDC* pDC)
{
    if (::IsRectEmpty(&m_rectPageFooter))
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_fontFooter);
    RECT textRect = m_rectPageFooter;
    textRect.top += m_nUnitY;
    textRect.bottom -= m_nUnitY;
    SYSTEMTIME time = {};
    // The stamp uses the time taken in StartPrinting, so repainting the page shows the same time.
    m_dtPrintTime.GetAsSystemTime(time);
    char szDate[100] = "";
    char szTime[100] = "";
    ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, szDate, sizeof(szDate));
    ::GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, szTime, sizeof(szTime));
    CString stamp(szDate);
    stamp += " ";
    stamp += szTime;
    pDC->DrawText(stamp, &textRect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    CString number;
    number.Format("%d", m_nPageNumber);
    pDC->DrawText(number, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CVrxPPlannerPrint::PaintDays(CDC*)
{
}

// Paints the day's visible appointments and reports the hidden ones in the returned flags. With a
// zero date everything is painted without a visibility test and the result is 0.
int CVrxPPlannerPrint::PaintAppointments(CDC* pDC, const RECT& clip, const COleDateTime& day)
{
    int nFlags = 0;
    const bool bAllDays = day.m_dt == 0;
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (!bAllDays)
        {
            if (!CVrxPPlannerView::IsAppointmentOnDay(pAppointment, day))
                continue;
            if (!pAppointment->IsPrintVisibleOn(day))
            {
                // An all-zero clip means no position to compare with, so a hidden appointment just
                // sets flag 1. With a clip top of 500, a hidden rectangle ending at 700 sets flag
                // 2 and one ending at 480 sets flag 1.
                if (clip.left == 0 && clip.top == 0 && clip.right == 0 && clip.bottom == 0)
                    nFlags |= 1;
                else
                    nFlags |= pAppointment->GetPrintRect(day).bottom > clip.top ? 2 : 1;
                continue;
            }
        }
        // DrawForPrint paints nothing without a printer. The pointer is cleared again so that an
        // appointment outliving this page does not keep it.
        pAppointment->SetPrinter(this);
        pAppointment->DrawForPrint(pDC);
        pAppointment->SetPrinter(nullptr);
    }
    return nFlags;
}

void CVrxPPlannerPrint::FillCaptionBand(CDC* pDC, const RECT& rect, int)
{
    pDC->FillRect(&rect, &m_brushCaption);
}

void CVrxPPlannerPrint::PaintDateCaption(CDC* pDC, const RECT& rect, const COleDateTime& date, bool bCentred,
                                         bool bUnderline, CBrush* pBrush)
{
    PaintCaption(pDC, rect, FormatDate(date, m_strCaptionFormat), bCentred, bUnderline, pBrush);
}

void CVrxPPlannerPrint::PaintCaption(CDC* pDC, const RECT& rect, const CString& text, bool bCentred,
                                     bool bUnderline, CBrush* pBrush)
{
    // A null brush leaves the background as it is.
    if (pBrush != nullptr)
        pDC->FillRect(&rect, pBrush);
    RECT textRect = rect;
    textRect.left += 2 * m_nUnitX;
    textRect.right -= 2 * m_nUnitX;
    const COLORREF clrOld = pDC->SetTextColor(m_clrText);
    pDC->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | (bCentred ? DT_CENTER : DT_RIGHT));
    pDC->SetTextColor(clrOld);
    if (bUnderline)
    {
        CPen* pOldPen = pDC->SelectObject(&m_penLine);
        // The underline runs along the bottom coordinate, just below the filled area, because
        // FillRect leaves out the bottom edge.
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
        pDC->SelectObject(pOldPen);
    }
}

void CVrxPPlannerPrint::OutlineGrid(CDC* pDC, const RECT& rect)
{
    RECT frame = rect;
    ::InflateRect(&frame, m_nUnitX, m_nUnitY);
    CPen* pOldPen = pDC->SelectObject(&m_penLine);
    // The hollow brush keeps the frame from painting over the days inside it.
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->Rectangle(&frame);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

int CVrxPPlannerPrint::DayCount() const
{
    // Both ends count: a range from the 1st to the 7th is 6 days apart and has 7 days.
    return CVrxPPlannerView::DaysBetween(m_dtRangeStart, m_dtRangeEnd) + 1;
}
