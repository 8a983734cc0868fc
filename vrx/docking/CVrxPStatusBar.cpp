/*
 * Draws a status bar of one pane that shows either of two texts. The message text is the window's
 * own text; the simple text is a member and covers the message while it is set. SetPaneText
 * changes either one, and OnPaint draws what GetShownText picks. Changes to the window text arrive
 * as WM_SETTEXT, where OnSetText asks for the repaint.
 */
#include "docking/CVrxPStatusBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPStatusPaneInfo.h"

IMPLEMENT_DYNAMIC(CVrxPStatusBar, CVrxPControlBar)

BEGIN_MESSAGE_MAP(CVrxPStatusBar, CVrxPControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

BOOL CVrxPStatusBar::CreateBar(CWnd* pParent, UINT nID)
{
    SetBarStyle(CBRS_ALIGN_BOTTOM);
    return CVrxPControlBar::CreateEx(0, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID, 0);
}

HFONT CVrxPStatusBar::Font() const
{
    return static_cast<HFONT>(VrxPGlobals().fontRegular.GetSafeHandle());
}

CSize CVrxPStatusBar::CalcBarSize(BOOL, BOOL)
{
    HDC hScreen = ::GetDC(NULL);
    HGDIOBJ hOldFont = ::SelectObject(hScreen, Font());
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(hScreen, &metrics);
    ::SelectObject(hScreen, hOldFont);
    ::ReleaseDC(NULL, hScreen);
    // The height follows the font: with margins of 2 and 3, a 16-pixel font would give 16 + 2 * (2
    // + 3) = 26.
    return CSize(stretchLength, metrics.tmHeight + 2 * (barMargin + textMargin));
}

BOOL CVrxPStatusBar::SetPaneText(int nIndex, LPCTSTR lpszText, BOOL bUpdate)
{
    if (nIndex == messagePane)
    {
        SetWindowText(lpszText != nullptr ? lpszText : "");
    }
    else if (nIndex == simplePane)
    {
        // Null switches back to the message text, while an empty string still counts as shown and
        // leaves the pane blank.
        m_simpleShown = lpszText != nullptr;
        m_simpleText = m_simpleShown ? lpszText : "";
        if (m_hWnd != NULL)
            Invalidate();
    }
    else
    {
        return FALSE;
    }
    // Paints at once instead of when the queue next yields a paint message.
    if (bUpdate && m_hWnd != NULL)
        UpdateWindow();
    return TRUE;
}

CString CVrxPStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex == simplePane)
        return m_simpleText;
    CString strText;
    if (nIndex == messagePane && m_hWnd != NULL)
        GetWindowText(strText);
    return strText;
}

CString CVrxPStatusBar::GetShownText() const
{
    return GetPaneText(m_simpleShown ? simplePane : messagePane);
}

CRect CVrxPStatusBar::GetPaneRect() const
{
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(barMargin, barMargin);
    return rect;
}

int CVrxPStatusBar::GetExtendedArea(RECT* pRect) const
{
    if (pRect != nullptr)
        ::SetRectEmpty(pRect);
    return 0;
}

void CVrxPStatusBar::OnPaint()
{
    CPaintDC paintDC(m_hWnd);
    CVrxPMemoryDC memory(paintDC, this);
    CDC& dc = memory.GetDC();
    CRect client;
    GetClientRect(&client);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    pLook->PaintBarBackground(&dc, this, client, client, FALSE);
    const CRect pane = GetPaneRect();
    const CVrxPStatusPaneInfo info;
    pLook->PaintStatusPaneBorder(&dc, this, pane, m_simpleShown ? simplePane : messagePane, info.style);
    CRect rectText = pane;
    rectText.DeflateRect(textMargin, 0);
    const CString strText = GetShownText();
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF colorOld = dc.SetTextColor(pLook->QueryStatusPaneTextColor(this, &info));
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), Font());
    // Text too long for the pane ends in an ellipsis, and an ampersand is drawn as itself.
    dc.DrawText(strText, &rectText, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    dc.SetTextColor(colorOld);
    dc.SetBkMode(nOldMode);
}

BOOL CVrxPStatusBar::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done, since OnPaint fills the whole client area; erasing first would
    // flicker.
    return TRUE;
}

LRESULT CVrxPStatusBar::OnSetText(WPARAM, LPARAM)
{
    // The default handling stores the text first, so the repaint reads the new one. While the
    // simple text covers it, nothing visible changes.
    const LRESULT lResult = Default();
    if (!m_simpleShown)
        Invalidate();
    return lResult;
}
