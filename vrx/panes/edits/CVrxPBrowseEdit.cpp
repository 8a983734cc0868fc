/*
 * Adds a button at the right end of an edit by taking a strip from its client area, then painting
 * and tracking that strip itself. RecalcNcLayout() and OnNcPaint() keep m_buttonRect in client
 * coordinates, and the mouse handlers test points against it through OverButton(). Hovering or
 * pressing captures the mouse, so later moves and the release arrive as client messages. A release
 * over the button leads to OnBrowse(), which opens or closes the calculator in calculator mode and
 * otherwise just takes the focus.
 */
#include "panes/edits/CVrxPBrowseEdit.h"

#include "gdi/CDC.h"
#include "gdi/CWindowDC.h"
#include "themes/CVrxPVisualManager.h"

BEGIN_MESSAGE_MAP(CVrxPBrowseEdit, CEdit)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CVrxPBrowseEdit::CVrxPBrowseEdit()
    : m_bPressedInside(FALSE), m_bHot(FALSE), m_bTracking(FALSE), m_nMode(modeNone),
      m_nButtonWidth(defaultButtonWidth), m_nImageWidth(0), m_nImageHeight(0), calculatorPopup(nullptr),
      m_bPressClosedCalculator(FALSE)
{
}

CVrxPBrowseEdit::~CVrxPBrowseEdit()
{
    CloseCalculator();
}

void CVrxPBrowseEdit::ShowBrowseButton(BOOL bShow, LPCTSTR lpszLabel)
{
    m_nMode = bShow ? modeBrowse : modeNone;
    m_label = lpszLabel != nullptr ? lpszLabel : "";
    // Without images the button falls back to its label and RecalcNcLayout() to the default width.
    m_images.DeleteImageList();
    m_nImageWidth = m_nImageHeight = 0;
    RecalcNcLayout();
}

void CVrxPBrowseEdit::RecalcNcLayout()
{
    // An image 16 pixels wide gives a button of 24; one under 12 gives the default width.
    m_nButtonWidth = m_nImageWidth >= 12 ? m_nImageWidth + 8 : defaultButtonWidth;
    if (GetSafeHwnd() == NULL)
        return;
    // SWP_FRAMECHANGED makes the system ask for the client area again, so OnNcCalcSize() uses the
    // width set just above.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    m_buttonRect.SetRectEmpty();
    if (m_nMode == modeNone)
        return;
    CRect window;
    GetWindowRect(&window);
    m_buttonRect = CRect(window.right - m_nButtonWidth, window.top, window.right, window.bottom);
    ScreenToClient(&m_buttonRect);
}

void CVrxPBrowseEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
    // Runs after the base class has taken off the borders, so the button lies inside them.
    if (m_nMode != modeNone)
        lpncsp->rgrc[0].right -= m_nButtonWidth;
}

void CVrxPBrowseEdit::OnNcPaint()
{
    CEdit::OnNcPaint();
    if (m_nMode == modeNone)
        return;
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    CRect window;
    GetWindowRect(&window);
    CRect strip(client.right, client.top, client.right + m_nButtonWidth, client.bottom);
    // A window DC counts from the window's top left corner, not the screen's.
    strip.OffsetRect(-window.left, -window.top);

    CWindowDC dc(this);
    dc.IntersectClipRect(&strip);
    DrawBrowseButton(&dc, strip, m_bPressedInside, m_bHot);
    // Back through screen to client coordinates, the form in which OverButton() compares.
    m_buttonRect = strip;
    m_buttonRect.OffsetRect(window.left, window.top);
    ScreenToClient(&m_buttonRect);
}

void CVrxPBrowseEdit::DrawBrowseButton(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot)
{
    // Pressed wins over hot when both are set.
    const int nState = bPressed ? 1 : bHot ? 2 : 0;
    COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    // On FALSE neither image nor label is drawn. The call may also change the text colour used
    // below.
    if (!pLook->PaintBrowseButton(pDC, rect, nullptr, nState, &text))
        return;
    if (m_nImageWidth > 0 && m_images.GetSafeHandle() != NULL)
    {
        const int nImage = m_nMode == modeCalculator ? calculatorImage : browseImage;
        CPoint point(rect.left + (rect.Width() - m_nImageWidth) / 2, rect.top + (rect.Height() - m_nImageHeight) / 2);
        if (bPressed && pLook->ShiftsPressedButton())
            point.Offset(1, 1);
        m_images.Draw(pDC, nImage, point, ILD_NORMAL);
        return;
    }
    if (m_label.IsEmpty())
        return;
    CRect textRect = rect;
    textRect.DeflateRect(1, 2);
    textRect.OffsetRect(0, -2);
    if (bPressed)
        textRect.OffsetRect(1, 1);
    const COLORREF oldText = pDC->SetTextColor(text);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    pDC->DrawText(m_label, &textRect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(oldText);
}

BOOL CVrxPBrowseEdit::OverButton(CPoint clientPoint) const
{
    return m_nMode != modeNone && m_buttonRect.PtInRect(clientPoint);
}

// The button answers as a border: a caption answer would let a press that
// reaches the non-client area drag the edit out of its dialog.
LRESULT CVrxPBrowseEdit::OnNcHitTest(CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    if (OverButton(client))
        return HTBORDER;
    return CEdit::OnNcHitTest(point);
}

void CVrxPBrowseEdit::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (!m_bTracking)
    {
        CPoint client = point;
        ScreenToClient(&client);
        if (OverButton(client) && !m_bHot)
        {
            // The capture lets OnMouseMove() notice the pointer leaving the button, where the hot
            // state ends.
            SetCapture();
            m_bHot = TRUE;
            RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    CEdit::OnNcMouseMove(nHitTest, point);
}

void CVrxPBrowseEdit::StartPress()
{
    // Remembers that this press closed the calculator, so that the release does not open it again.
    // An earlier TRUE is kept until OnBrowse() clears it.
    m_bPressClosedCalculator = CloseCalculator() || m_bPressClosedCalculator;
    SetFocus();
    m_bPressedInside = TRUE;
    m_bTracking = TRUE;
    SetCapture();
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

// A press that arrives before the hover captured the mouse.
void CVrxPBrowseEdit::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    if (OverButton(client))
    {
        StartPress();
        return;
    }
    CEdit::OnNcLButtonDown(nHitTest, point);
}

// A double click on the non-client area stops here and does not reach CEdit.
void CVrxPBrowseEdit::OnNcLButtonDblClk(UINT, CPoint)
{
}

void CVrxPBrowseEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (OverButton(point))
    {
        StartPress();
        return;
    }
    CEdit::OnLButtonDown(nFlags, point);
}

void CVrxPBrowseEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking)
    {
        // Dragging off the button lifts it and dragging back presses it again, while tracking goes
        // on until the release.
        const BOOL bInside = OverButton(point);
        if (bInside != m_bPressedInside)
        {
            m_bPressedInside = bInside;
            RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    else if (m_bHot && !OverButton(point))
    {
        m_bHot = FALSE;
        ReleaseCapture();
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
    CEdit::OnMouseMove(nFlags, point);
}

void CVrxPBrowseEdit::ClearButtonState()
{
    m_bPressedInside = FALSE;
    m_bHot = FALSE;
    m_bTracking = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void CVrxPBrowseEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bTracking)
    {
        CEdit::OnLButtonUp(nFlags, point);
        return;
    }
    // Capture and button state are cleared before OnBrowse(), so a calculator opens with the mouse
    // free. A release elsewhere only ends the press.
    ReleaseCapture();
    ClearButtonState();
    if (OverButton(point))
        OnBrowse();
}

void CVrxPBrowseEdit::OnCancelMode()
{
    CEdit::OnCancelMode();
    // Releases the capture only if this edit holds it, so another window's capture is left alone.
    if (IsWindowEnabled() && ::GetCapture() == GetSafeHwnd())
        ReleaseCapture();
    ClearButtonState();
}

BOOL CVrxPBrowseEdit::PreTranslateMessage(MSG* pMsg)
{
    // A character that FilterChar() turns down is swallowed here, before the edit sees it.
    if (m_nMode == modeCalculator && pMsg->message == WM_CHAR && !FilterChar(static_cast<UINT>(pMsg->wParam)))
        return TRUE;
    // Alt with Down or Right does what a click on the button does.
    if (m_nMode != modeNone && pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT))
    {
        OnBrowse();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CVrxPBrowseEdit::OnBrowse()
{
    if (m_nMode != modeCalculator)
    {
        SetFocus();
        return;
    }
    // Read and cleared at once, so it counts for a single release. If the press closed the
    // calculator, CloseCalculator() finds none here and this flag alone prevents opening a new
    // one.
    const BOOL bClosedByPress = m_bPressClosedCalculator;
    m_bPressClosedCalculator = FALSE;
    if (CloseCalculator() || bClosedByPress)
        return;
    OpenCalculator();
}

void CVrxPBrowseEdit::OnAfterUpdate()
{
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == NULL)
        return;
    const UINT nID = static_cast<UINT>(GetDlgCtrlID());
    // Posted, not sent, so the owner handles both after the current work is done. They have the
    // form of the edit's own notifications, change before update.
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(nID, EN_CHANGE), reinterpret_cast<LPARAM>(GetSafeHwnd()));
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(nID, EN_UPDATE), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
