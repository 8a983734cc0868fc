/*
 * Shows a caption bar: measures its image, button and message, has them placed, paints them, and
 * turns a press on the button into a command. The setters store a value and, where sizes may
 * change, run AdjustBarLayout, which lets the frame lay out and then refreshes the stored
 * rectangles through SyncLayoutRect. Painting and mouse tests only read those rectangles, so a
 * change of content, font or size must reach SyncLayoutRect before the next paint. The mouse
 * handlers share the hot, pressed and tracking flags, and a press counts only after a move has
 * made the button hot.
 */
#include "docking/frames/CVrxPCaptionBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "gdi/CWindowDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/VrxPTrackMouseLeave.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPCaptionBar, CVrxPControlBar)

BEGIN_MESSAGE_MAP(CVrxPCaptionBar, CVrxPControlBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONUP()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

BOOL CVrxPCaptionBar::CreateBar(CWnd* pParent, UINT nID, DWORD dwAlignment)
{
    // Only the alignment bits of the argument reach the bar style. The window starts with an empty
    // rectangle, so its items get their places once a layout has sized it.
    SetBarStyle(dwAlignment & alignmentMask);
    return CVrxPControlBar::CreateEx(0, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID, 0);
}

int CVrxPCaptionBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetWindowText(windowText);
    return 0;
}

// The handle in m_font is only borrowed: nothing here deletes it, so whoever sent WM_SETFONT must
// keep it alive while the bar uses it.
HFONT CVrxPCaptionBar::CurrentFont() const
{
    return m_font != NULL ? m_font : static_cast<HFONT>(VrxPGlobals().fontRegular.GetSafeHandle());
}

CSize CVrxPCaptionBar::ImageSize() const
{
    // The image list takes precedence over the icon when sizes are measured.
    if (m_images.GetCount() > 0)
        return m_images.GetImageSize();
    if (m_icon == NULL)
        return CSize(0, 0);
    ICONINFO info = {};
    if (!::GetIconInfo(m_icon, &info))
        return CSize(0, 0);
    BITMAP bitmap = {};
    // A monochrome icon has no colour bitmap, so its mask is measured instead: a mask of 32 by 64
    // gives an image of 32 by 32.
    HBITMAP hMeasured = info.hbmColor != NULL ? info.hbmColor : info.hbmMask;
    ::GetObject(hMeasured, sizeof(bitmap), &bitmap);
    // A monochrome icon keeps its image and mask one above the other.
    const int nHeight = info.hbmColor != NULL ? bitmap.bmHeight : bitmap.bmHeight / 2;
    // GetIconInfo creates both bitmaps for the caller, so they leak on every layout unless they
    // are deleted here.
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    return CSize(bitmap.bmWidth, nHeight);
}

// Works in two parts. The height needs only the font and the image, so it is set even without a
// window; the rectangles also need a client area. Text is measured on a screen DC with the same
// font that OnPaint selects, otherwise the places would not fit what is drawn.
void CVrxPCaptionBar::SyncLayoutRect()
{
    HDC hScreen = ::GetDC(NULL);
    HGDIOBJ hOldFont = ::SelectObject(hScreen, CurrentFont());
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(hScreen, &metrics);
    const CSize imageSize = ImageSize();
    m_height = CVrxPCaptionBarLayout::BarHeight(m_fixedHeight, m_borderSize, m_margin, metrics.tmHeight,
                                                imageSize.cy);

    CRect client;
    if (m_hWnd != NULL)
        GetClientRect(&client);
    CVrxPCaptionBarLayout::Input input = {};
    input.client = client;
    input.margin = m_margin;
    input.spacing = m_spacing;
    input.hasImage = HasImage();
    input.imageSize = imageSize;
    input.stretchImage = m_stretchImage;
    input.imageAlign = m_imageAlign;
    input.hasButton = !m_buttonText.IsEmpty();
    if (input.hasButton)
    {
        SIZE extent = {};
        ::GetTextExtentPoint32(hScreen, m_buttonText, m_buttonText.GetLength(), &extent);
        // This is the bare label width; Arrange adds the padding and the arrow strip.
        input.buttonLabelWidth = static_cast<int>(extent.cx);
    }
    input.buttonArrow = ButtonHasArrow();
    input.buttonAlign = m_buttonAlign;
    input.hasText = !m_text.IsEmpty();
    if (input.hasText)
    {
        RECT bounds = client;
        ::DrawText(hScreen, m_text, m_text.GetLength(), &bounds, DT_CALCRECT | DT_SINGLELINE);
        input.textSize.cx = bounds.right - bounds.left;
        input.textSize.cy = bounds.bottom - bounds.top;
    }
    input.textAlign = m_textAlign;
    ::SelectObject(hScreen, hOldFont);
    ::ReleaseDC(NULL, hScreen);
    // With no window or an empty client area the old rectangles stay, but m_height is already up
    // to date for CalcBarSize. The test comes after the DC has been released, so this return leaks
    // nothing.
    if (client.IsRectEmpty())
        return;

    const CVrxPCaptionBarLayout::Result result = CVrxPCaptionBarLayout::Arrange(input);
    m_imageRect = result.image;
    m_buttonRect = result.button;
    m_textBounds = result.textBounds;
    m_textRect = result.text;
}

void CVrxPCaptionBar::AdjustBarLayout()
{
    // The frame goes first because it may resize the bar. The bar then places its items itself,
    // since a layout that leaves its size unchanged brings no WM_SIZE to do so.
    if (CFrameWnd* pFrame = VrxPFindOwnerFrame(this))
        pFrame->RecalcLayout(TRUE);
    SyncLayoutRect();
}

CSize CVrxPCaptionBar::CalcBarSize(BOOL, BOOL)
{
    // Refreshes m_height first, so the frame gets a height that fits the current font, image and
    // margins. Both arguments are ignored.
    SyncLayoutRect();
    return CSize(stretchLength, m_height);
}

void CVrxPCaptionBar::SetText(const CString& text, int nAlign)
{
    m_text = text;
    m_textAlign = nAlign;
    AdjustBarLayout();
    Invalidate();
}

void CVrxPCaptionBar::SetButton(const CString& label, UINT nCommand, int nAlign, BOOL bEnabled)
{
    m_buttonText = label;
    m_buttonCommand = nCommand;
    m_buttonAlign = nAlign;
    m_buttonEnabled = bEnabled;
    // The new button may lie elsewhere, so the old mouse state no longer holds; the next mouse
    // move sets it again. The checked state is kept.
    m_buttonHot = FALSE;
    m_buttonPressed = FALSE;
    AdjustBarLayout();
    Invalidate();
}

void CVrxPCaptionBar::SetButtonChecked(BOOL bChecked)
{
    // The checked state changes only the button's edge, not its size, so a repaint is enough and
    // no layout runs.
    m_buttonChecked = bChecked;
    RepaintButton();
}

void CVrxPCaptionBar::SetIcon(HICON hIcon, int nAlign)
{
    m_icon = hIcon;
    m_imageAlign = nAlign;
    AdjustBarLayout();
    Invalidate();
}

BOOL CVrxPCaptionBar::SetBitmap(HBITMAP hBitmap, int nAlign, BOOL bStretch)
{
    // The old images go before the new handle is tested, so a null or invalid bitmap returns FALSE
    // with the list already empty and the icon and alignment unchanged.
    m_images.RemoveAllImages();
    BITMAP bitmap = {};
    if (hBitmap == NULL || !::GetObject(hBitmap, sizeof(bitmap), &bitmap))
        return FALSE;
    m_images.SetImageSize(CSize(bitmap.bmWidth, bitmap.bmHeight));
    const BOOL bAdded = m_images.AppendImage(hBitmap) >= 0;
    // DrawImage tries the icon first, so an icon left here would hide the bitmap.
    m_icon = NULL;
    m_imageAlign = nAlign;
    m_stretchImage = bStretch;
    AdjustBarLayout();
    Invalidate();
    return bAdded;
}

void CVrxPCaptionBar::SetBorderSize(int nSize)
{
    m_borderSize = nSize;
    // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, which applies the new border to the
    // client area. It must come before the layout, which measures that area.
    if (m_hWnd != NULL)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    AdjustBarLayout();
}

void CVrxPCaptionBar::SetMargin(int nMargin)
{
    m_margin = nMargin;
    AdjustBarLayout();
    Invalidate();
}

void CVrxPCaptionBar::SetFixedHeight(int nHeight)
{
    // A value of -1 returns to the height computed from font, image and margins.
    m_fixedHeight = nHeight;
    AdjustBarLayout();
}

void CVrxPCaptionBar::DrawBackground(CDC* pDC, CRect rect)
{
    CVrxPVisualManager::Instance()->PaintBarBackground(pDC, this, rect, rect, FALSE);
}

void CVrxPCaptionBar::DrawBorder(CDC* pDC, CRect rect)
{
    // The band is painted 2 pixels wider at each end. OnNcPaint passes the full window width, so
    // those ends fall outside the window and are clipped.
    rect.InflateRect(2, 0);
    CVrxPVisualManager::Instance()->PaintCaptionBarBackground(pDC, this, rect, m_borderColor, m_flatBorder);
}

void CVrxPCaptionBar::DrawText(CDC* pDC, CRect rect, const CString& text)
{
    // A message cut short by the layout ends in an ellipsis. DT_VCENTER works only together with
    // DT_SINGLELINE.
    pDC->DrawText(text, &rect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
}

void CVrxPCaptionBar::DrawImage(CDC* pDC, CRect rect)
{
    if (m_icon != NULL)
    {
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, m_icon, rect.Width(), rect.Height(), 0, NULL,
                     DI_NORMAL);
        return;
    }
    if (m_images.GetCount() == 0)
        return;
    const CRect rectImage(m_imageRect);
    const CSize size = m_stretchImage ? rect.Size() : rectImage.Size();
    CVrxPImageDrawState state;
    if (!m_images.BeginDraw(state, size.cx, size.cy))
        return;
    m_images.DrawImage(pDC, rect.left, rect.top, 0);
    m_images.EndDraw(state);
}

void CVrxPCaptionBar::DrawButton(CDC* pDC, CRect rect, const CString& label, BOOL bEnabled)
{
    // The same condition as ButtonHasArrow, so an arrow is drawn exactly when the layout was told
    // to reserve its strip.
    const BOOL bArrow = m_buttonCommand != 0 && bEnabled;
    CRect rectLabel = rect;
    rectLabel.DeflateRect(m_spacing, 0);
    if (bArrow)
        rectLabel.right -= CVrxPCaptionBarLayout::arrowWidth;
    CString text = label;
    pDC->DrawText(text, &rectLabel, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    if (bArrow)
    {
        // With the right edge at 100, the bottom at 30 and margin and spacing 4, the box starts as
        // 86..100 by 16..26. The two deflations leave 87..99 by 20..22, so cx is 93, h is 2, and
        // the triangle runs from (90,20) and (96,20) down to (93,23).
        CRect box(rectLabel.right, rect.bottom - m_margin - CVrxPCaptionBarLayout::arrowWidth, rect.right,
                  rect.bottom - m_margin);
        box.DeflateRect(0, 3);
        const int nThird = box.Height() / 3;
        box.DeflateRect(nThird, nThird);
        const int cx = box.CenterPoint().x;
        const int h = box.Height();
        const POINT triangle[3] = {{cx - h - 1, box.top}, {cx + h + 1, box.top}, {cx, box.bottom + 1}};
        HBRUSH hBrush = ::CreateSolidBrush(pDC->GetTextColor());
        HGDIOBJ hOldBrush = ::SelectObject(pDC->GetSafeHdc(), hBrush);
        // Without a pen the triangle is fill only. The old brush must be selected back before the
        // new one is deleted, as a GDI object must not be deleted while selected.
        HGDIOBJ hOldPen = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(NULL_PEN));
        const int nOldFill = ::SetPolyFillMode(pDC->GetSafeHdc(), WINDING);
        ::Polygon(pDC->GetSafeHdc(), triangle, 3);
        ::SetPolyFillMode(pDC->GetSafeHdc(), nOldFill);
        ::SelectObject(pDC->GetSafeHdc(), hOldPen);
        ::SelectObject(pDC->GetSafeHdc(), hOldBrush);
        ::DeleteObject(hBrush);
    }
    const CVrxPGlobals& globals = VrxPGlobals();
    // Dark above and light below looks sunken, the reverse looks raised. Pressed or checked wins
    // over hot; in none of these states the button has no edge.
    if (m_buttonPressed || m_buttonChecked)
        pDC->Draw3dRect(&rect, globals.colorDarkShade, globals.colorLightEdge);
    else if (m_buttonHot)
        pDC->Draw3dRect(&rect, globals.colorLightEdge, globals.colorDarkShade);
}

void CVrxPCaptionBar::OnPaint()
{
    CPaintDC paintDC(m_hWnd);
    // Declared after the paint DC, so it is destroyed first, while that DC still exists.
    CVrxPMemoryDC memory(paintDC, this);
    CDC& dc = memory.GetDC();
    CRect client;
    GetClientRect(&client);
    DrawBackground(&dc, client);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF colorText = m_textColor != static_cast<COLORREF>(-1)
                                   ? m_textColor
                                   : CVrxPVisualManager::Instance()->QueryCaptionBarTextColor(this);
    const COLORREF colorOld = dc.SetTextColor(colorText);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), CurrentFont());
    if (!m_buttonText.IsEmpty())
        DrawButton(&dc, CRect(m_buttonRect), m_buttonText, m_buttonEnabled);
    DrawText(&dc, CRect(m_textRect), m_text);
    if (HasImage())
        DrawImage(&dc, CRect(m_imageRect));
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    dc.SetTextColor(colorOld);
    dc.SetBkMode(nOldMode);
}

BOOL CVrxPCaptionBar::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, because OnPaint covers the whole client area; erasing
    // first would flicker.
    return TRUE;
}

void CVrxPCaptionBar::OnSize(UINT nType, int cx, int cy)
{
    CVrxPControlBar::OnSize(nType, cx, cy);
    SyncLayoutRect();
    Invalidate();
    // Paints at once instead of waiting for the message queue to run empty.
    UpdateWindow();
}

void CVrxPCaptionBar::OnSysColorChange() {}

void CVrxPCaptionBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    // The rectangle arrives as the window's and leaves as the client area: with a border of 4, a
    // window 40 high keeps 32. For a FALSE first argument Windows passes a plain RECT, which lies
    // where rgrc[0] does, so both cases work.
    lpncsp->rgrc[0].top += m_borderSize;
    lpncsp->rgrc[0].bottom -= m_borderSize;
}

void CVrxPCaptionBar::OnNcPaint()
{
    CWindowDC dc(m_hWnd);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // A window DC has its origin at the window's corner, so screen coordinates are shifted by it.
    // This needs rectWindow still in screen coordinates, hence before that one is moved to the
    // origin.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    // Keeps the border painting off the client area, which OnPaint owns.
    dc.ExcludeClipRect(&rectClient);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    DrawBorder(&dc, CRect(rectWindow.left, rectWindow.bottom - m_borderSize, rectWindow.right, rectWindow.bottom));
    DrawBorder(&dc, CRect(rectWindow.left, rectWindow.top, rectWindow.right, rectWindow.top + m_borderSize));
}

void CVrxPCaptionBar::RepaintButton()
{
    if (m_hWnd == NULL)
        return;
    InvalidateRect(&m_buttonRect);
    // Shows the new state before the caller goes on; OnLButtonDown relies on this, as its command
    // may run for long.
    UpdateWindow();
}

void CVrxPCaptionBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CVrxPControlBar::OnMouseMove(nFlags, point);
    if (m_buttonCommand == 0 || !m_buttonEnabled)
        return;
    const BOOL bHot = ::PtInRect(&m_buttonRect, point);
    if (bHot != m_buttonHot)
    {
        m_buttonHot = bHot;
        // Leaving the button with the left button held releases it, and coming back with it held
        // presses it again.
        m_buttonPressed = (nFlags & MK_LBUTTON) != 0 && bHot;
        RepaintButton();
    }
    // A leave request serves for one WM_MOUSELEAVE, so it is made again only after OnMouseLeave
    // has cleared the flag.
    if (!m_tracking)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_tracking = EmulateTrackMouseLeave(&track) != 0;
    }
}

LRESULT CVrxPCaptionBar::OnMouseLeave(WPARAM, LPARAM)
{
    m_tracking = FALSE;
    // The button can touch the client edge, so the cursor may leave the window without a last move
    // off the button; the state is cleared here then.
    if (m_buttonPressed || m_buttonHot)
    {
        m_buttonPressed = FALSE;
        m_buttonHot = FALSE;
        RepaintButton();
    }
    return 0;
}

void CVrxPCaptionBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CVrxPControlBar::OnLButtonDown(nFlags, point);
    if (m_buttonCommand == 0 || !m_buttonEnabled || !m_buttonHot)
        return;
    m_buttonPressed = TRUE;
    RepaintButton();
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        pOwner = GetParent();
    // The command goes out on the press, not the release, and SendMessage returns only when it has
    // been handled. Keep this last: the handler may change or destroy the bar.
    if (pOwner != nullptr)
        pOwner->SendMessage(WM_COMMAND, m_buttonCommand, 0);
}

void CVrxPCaptionBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Only ends the pressed look; the command was already sent on the press.
    if (m_buttonPressed)
    {
        m_buttonPressed = FALSE;
        RepaintButton();
    }
    CVrxPControlBar::OnLButtonUp(nFlags, point);
}

void CVrxPCaptionBar::OnRButtonUp(UINT, CPoint point)
{
    if (CVrxPToolBar::customizeMode)
    {
        Default();
        return;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    ShowBarContextMenu(GetTopLevelFrame(), screen.x, screen.y);
}

LRESULT CVrxPCaptionBar::OnSetFont(WPARAM wParam, LPARAM)
{
    // The bar's height depends on the font, so a layout follows. The redraw flag in the second
    // argument is not read.
    m_font = reinterpret_cast<HFONT>(wParam);
    AdjustBarLayout();
    return 0;
}

LRESULT CVrxPCaptionBar::OnGetFont(WPARAM, LPARAM)
{
    // Returns null while the bar draws with the shared regular font.
    return reinterpret_cast<LRESULT>(m_font);
}
