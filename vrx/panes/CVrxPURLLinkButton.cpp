/*
 * Draws a button as a link and opens its target through the shell. Mouse clicks reach OnClicked as
 * a reflected BN_CLICKED, and the Enter key reaches it through PreTranslateMessage. Its result
 * steers what follows: TRUE ends the click here, FALSE, given in command mode, lets the parent
 * have it. The hover flag picks the colour and is cleared after a click, followed by a redraw.
 */
#include "panes/CVrxPURLLinkButton.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "panes/VrxPHandCursor.h"

#include <shellapi.h>

IMPLEMENT_DYNAMIC(CVrxPURLLinkButton, CVrxPButton)

BEGIN_MESSAGE_MAP(CVrxPURLLinkButton, CVrxPButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CVrxPURLLinkButton::CVrxPURLLinkButton()
    : multiLine(FALSE), alwaysUnderlined(TRUE), commandMode(FALSE), m_nPressedKey(0)
{
    borderStyle = borderNone;
    transparent = TRUE;
    pushOffset = CSize(0, 0);
    UseHandCursor();
}

void CVrxPURLLinkButton::UseHandCursor()
{
    cursor = VrxPHandCursor();
}

CString CVrxPURLLinkButton::BuildShellTarget() const
{
    // The window text stands in only for an empty target: prefix "mailto:" and text "Support" give
    // "mailto:Support".
    CString target = m_strTarget;
    if (target.IsEmpty() && m_hWnd != NULL)
        GetWindowText(target);
    return m_strPrefix + target;
}

void CVrxPURLLinkButton::DrawContent(CDC* pDC, CRect rect, UINT nState)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    HFONT hFont = alwaysUnderlined || mouseInside ? static_cast<HFONT>(globals.fontGuiUnderline.GetSafeHandle())
                                                  : SelectLabelFont(pDC);
    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), hFont);
    pDC->SetTextColor(mouseInside ? globals.colorLinkHot : globals.colorLink);
    pDC->SetBkMode(TRANSPARENT);
    CString text;
    GetWindowText(text);
    pDC->DrawText(text, &rect, multiLine ? DT_WORDBREAK : DT_SINGLELINE);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

void CVrxPURLLinkButton::DrawFocusFrame(CDC* pDC, const CRect& rect)
{
    pDC->DrawFocusRect(&rect);
}

void CVrxPURLLinkButton::ReportOpenFailure(INT_PTR)
{
    ::MessageBeep(MB_ICONEXCLAMATION);
}

// The link opens in a normal window, and a target the shell cannot open is
// heard rather than ignored.
BOOL CVrxPURLLinkButton::OnClicked()
{
    // A disabled link counts the click as taken, so the parent hears nothing.
    if (!IsWindowEnabled())
        return TRUE;
    if (commandMode)
    {
        mouseInside = FALSE;
        RedrawNow();
        // FALSE from a reflected handler passes the notification on to the parent.
        return FALSE;
    }
    HCURSOR hOldCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    const INT_PTR nResult =
        reinterpret_cast<INT_PTR>(::ShellExecuteA(NULL, NULL, BuildShellTarget(), NULL, NULL, SW_SHOWNORMAL));
    ::SetCursor(hOldCursor);
    // ShellExecute reports success by a value above 32: 2 (file not found) is a failure, 33 is
    // not.
    if (nResult <= shellFailureLimit)
        ReportOpenFailure(nResult);
    mouseInside = FALSE;
    RedrawNow();
    return TRUE;
}

// A key acts at its release, so the press cannot open the link twice; and
// only a key pressed here: the release of an Enter that chose the menu
// command which opened this dialog must not open the link too.
BOOL CVrxPURLLinkButton::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == m_hWnd && (pMsg->wParam == VK_SPACE || pMsg->wParam == VK_RETURN))
    {
        if (pMsg->message == WM_KEYDOWN)
        {
            // Auto-repeat only stores the same key again, so holding Enter opens the link once, at
            // its release.
            m_nPressedKey = static_cast<UINT>(pMsg->wParam);
            return TRUE;
        }
        if (pMsg->message == WM_KEYUP)
        {
            const BOOL bPressedHere = m_nPressedKey == pMsg->wParam;
            m_nPressedKey = 0;
            // Space is swallowed without a click; only Enter calls OnClicked. No notification is
            // under way here, so in command mode the click must be sent to the parent explicitly.
            if (bPressedHere && pMsg->wParam == VK_RETURN && !OnClicked())
                SendClickToParent();
            return TRUE;
        }
    }
    return CVrxPButton::PreTranslateMessage(pMsg);
}

CSize CVrxPURLLinkButton::FitToText(BOOL bVerticalCentre, BOOL bHorizontalCentre)
{
    // With an image the size is only measured; the window is not resized.
    if (m_imageSize.cx != 0)
        return MeasureContent(FALSE);
    CRect rectText;
    GetClientRect(&rectText);
    CString text;
    GetWindowText(text);
    {
        CClientDC dc(this);
        // Measured in the underlined font, whichever font is showing at the moment.
        HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), VrxPGlobals().fontGuiUnderline.GetSafeHandle());
        ::DrawText(dc.GetSafeHdc(), text, -1, &rectText, DT_SINGLELINE | DT_CALCRECT);
        ::SelectObject(dc.GetSafeHdc(), hOldFont);
    }
    // A text of 80 by 13 becomes 86 by 19.
    rectText.InflateRect(fitMargin, fitMargin);
    const CSize size(rectText.Width(), rectText.Height());
    if (!bVerticalCentre && !bHorizontalCentre)
    {
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return size;
    }
    CRect rectOld;
    GetWindowRect(&rectOld);
    GetParent()->ScreenToClient(&rectOld);
    // A link at 10, 100 wide, that shrinks to 86 moves to 10 + 14 / 2 = 17. A longer text makes
    // the difference negative, and the link grows to both sides.
    const int x = bHorizontalCentre ? rectOld.left + (rectOld.Width() - size.cx) / 2 : rectOld.left;
    const int y = bVerticalCentre ? rectOld.top + (rectOld.Height() - size.cy) / 2 : rectOld.top;
    SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}
