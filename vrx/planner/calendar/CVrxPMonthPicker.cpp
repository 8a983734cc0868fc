/*
 * Shows a pop-up list of months that is worked with the mouse button held down. It opens centred
 * on a given point, takes the capture, highlights the row under the cursor and scrolls by timer
 * while the cursor is above or below it. Releasing on a row moves the calendar so that this month
 * lands in the pressed block; releasing outside, Escape or a cancel closes the list without a
 * change. The object is registered with the calendar while it lives, so the calendar must outlive
 * it.
 */
#include "CVrxPMonthPicker.h"

#include "CVrxPMonthCalendar.h"
#include "CVrxPUserLocaleScope.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CVrxPMonthPicker, CMiniFrameWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_CREATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
// Months counted from year 0, so moving by n months is one addition.
int MonthNumber(int nMonth, int nYear)
{
    return nYear * 12 + nMonth - 1;
}
}

CVrxPMonthPicker::CVrxPMonthPicker(CVrxPMonthCalendar* pCalendar, int nBlockIndex)
    : m_pCalendar(pCalendar), m_nBlockIndex(nBlockIndex)
{
    // Puts the pressed block's month in row middleRow. If the calendar starts in January and block
    // 2 is pressed, March stands there, and releasing on that row changes nothing.
    const int nTop = MonthNumber(pCalendar->FirstMonth(), pCalendar->FirstYear()) + nBlockIndex - middleRow;
    m_nTopMonth = nTop % 12 + 1;
    m_nTopYear = nTop / 12;
    m_pCalendar->SetMonthPicker(this);
}

CVrxPMonthPicker::~CVrxPMonthPicker()
{
    m_pCalendar->SetMonthPicker(nullptr);
}

int CVrxPMonthPicker::HotRowAt(int y, int nRowHeight)
{
    // The 1 skips the border: with 17-pixel rows, y 35 gives 34 / 17 = row 2. The clamp maps
    // pixels below the last row to that row, and max avoids a division by zero.
    return std::clamp((y - 1) / std::max(1, nRowHeight), 0, rowCount - 1);
}

int CVrxPMonthPicker::ScrollDelay(int nRowHeight, int nDistance)
{
    // The further out the cursor, the shorter the delay: one row height away gives scrollInterval
    // and two give half of it, but never less than fastestScroll.
    return std::max(fastestScroll, scrollInterval * nRowHeight / std::max(1, nDistance));
}

BOOL CVrxPMonthPicker::Create(int x, int y)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(0, AfxArrowCursor());
    // Created empty at the centre point; OnCreate reads the point back from the create struct and
    // sizes the window around it once the text is measured.
    return CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE, lpszClass, "", WS_POPUP,
                          CRect(x, y, x, y), nullptr, 0);
}

int CVrxPMonthPicker::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetCapture();
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontRegular);
    int nWidest = 0;
    int nTallest = 0;
    const CVrxPUserLocaleScope userLocale;
    for (int nMonth = 1; nMonth <= 12; ++nMonth)
    {
        m_monthNames[nMonth - 1] = userLocale.MonthName(nMonth);
        const CSize extent = dc.GetTextExtent(m_monthNames[nMonth - 1]);
        nWidest = std::max<int>(nWidest, extent.cx);
        nTallest = std::max<int>(nTallest, extent.cy);
    }
    // A space and four digits reserve room for the year, which OnPaint writes with %04d.
    const int nYearWidth = dc.GetTextExtent(CString(" 9999")).cx;
    dc.SelectObject(pOldFont);
    m_nRowHeight = nTallest + 4;
    const int nWidth = nYearWidth + nWidest + 20;
    const int nHeight = rowCount * nTallest + 30;
    SetWindowPos(nullptr, lpCreateStruct->x - nWidth / 2, lpCreateStruct->y - nHeight / 2, nWidth, nHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    SetTimer(scrollTimerId, scrollInterval, nullptr);
    return 0;
}

int CVrxPMonthPicker::OnMouseActivate(CWnd*, UINT, UINT)
{
    // Keeps a click on the list from activating it and taking activation from the current window.
    return MA_NOACTIVATE;
}

BOOL CVrxPMonthPicker::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPMonthPicker::OnPaint()
{
    CPaintDC paintDC(this);
    CVrxPMemoryDC memoryDC(paintDC, this);
    CDC& dc = memoryDC.GetDC();
    const CVrxPGlobals& globals = VrxPGlobals();
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, const_cast<CBrush*>(&globals.brushWindow));
    dc.Draw3dRect(&client, globals.colorWindowText, globals.colorWindowText);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOldFont = dc.SelectObject(const_cast<CFont*>(&globals.fontRegular));
    int nMonth = m_nTopMonth;
    int nYear = m_nTopYear;
    for (int nRow = 0; nRow < rowCount; ++nRow)
    {
        CRect row(client.left + 1, client.top + 1 + nRow * m_nRowHeight, client.right - 1,
                  client.top + 1 + (nRow + 1) * m_nRowHeight);
        if (nRow == m_nHotRow)
        {
            dc.FillSolidRect(&row, globals.colorWindowText);
            dc.SetTextColor(globals.colorWindow);
        }
        else
            dc.SetTextColor(globals.colorWindowText);
        CString text;
        text.Format("%s %04d", static_cast<LPCTSTR>(m_monthNames[nMonth - 1]), nYear);
        dc.DrawText(text, &row, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (++nMonth > 12)
            nMonth = 1, ++nYear;
    }
    dc.SelectObject(pOldFont);
}

void CVrxPMonthPicker::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point))
    {
        KillTimer(scrollTimerId);
        const int nHot = HotRowAt(point.y, m_nRowHeight);
        if (nHot != m_nHotRow)
        {
            m_nHotRow = nHot;
            Invalidate(FALSE);
        }
    }
    else if (m_nHotRow != -1)
    {
        // Reached only on leaving the list. Further moves outside must not restart the timer, or
        // steady movement would hold off the scrolling.
        m_nHotRow = -1;
        SetTimer(scrollTimerId, scrollInterval, nullptr);
        Invalidate(FALSE);
    }
}

void CVrxPMonthPicker::NextMonth()
{
    if (++m_nTopMonth > 12)
        m_nTopMonth = 1, ++m_nTopYear;
}

void CVrxPMonthPicker::PreviousMonth()
{
    if (--m_nTopMonth < 1)
        m_nTopMonth = 12, --m_nTopYear;
}

void CVrxPMonthPicker::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != scrollTimerId)
        return;
    // The timer is armed anew after each tick, since the delay depends on how far out the cursor
    // is now.
    KillTimer(scrollTimerId);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect client;
    GetClientRect(&client);
    int nDistance = 0;
    if (cursor.y < client.top)
    {
        PreviousMonth();
        nDistance = client.top - cursor.y;
    }
    else if (cursor.y > client.bottom)
    {
        NextMonth();
        nDistance = cursor.y - client.bottom;
    }
    else
    {
        // With the cursor level with the list nothing scrolls, but the polling goes on.
        SetTimer(scrollTimerId, scrollInterval, nullptr);
        return;
    }
    Invalidate(FALSE);
    SetTimer(scrollTimerId, ScrollDelay(m_nRowHeight, nDistance), nullptr);
}

void CVrxPMonthPicker::OnLButtonUp(UINT, CPoint)
{
    KillTimer(scrollTimerId);
    ReleaseCapture();
    if (m_nHotRow != -1)
    {
        // Taking off the block index keeps the picked month in the pressed block: picking January
        // in block 2 makes November of the year before the first month.
        const int nFirst = MonthNumber(m_nTopMonth, m_nTopYear) + m_nHotRow - m_nBlockIndex;
        const int nMonth = nFirst % 12 + 1;
        const int nYear = nFirst / 12;
        if (nMonth != m_pCalendar->FirstMonth() || nYear != m_pCalendar->FirstYear())
        {
            m_pCalendar->SetFirstMonth(nMonth, nYear);
            m_pCalendar->SetNavigating(TRUE);
            m_pCalendar->RecalcLayout(TRUE);
            m_pCalendar->SetNavigating(FALSE);
        }
    }
    // Stays last because an MFC frame window deletes itself once its window is destroyed, after
    // which no member may be touched.
    SendMessage(WM_CLOSE);
}

void CVrxPMonthPicker::CloseWithoutChange()
{
    KillTimer(scrollTimerId);
    ReleaseCapture();
    SendMessage(WM_CLOSE);
}

BOOL CVrxPMonthPicker::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        CloseWithoutChange();
        return TRUE;
    }
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}

void CVrxPMonthPicker::OnCancelMode()
{
    // The base class goes first, because closing can end this object.
    CMiniFrameWnd::OnCancelMode();
    CloseWithoutChange();
}
