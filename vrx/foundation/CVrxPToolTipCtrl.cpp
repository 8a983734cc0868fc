/*
 * Paints and sizes a tooltip itself, except when the options ask for the system balloon, which is
 * left to the common control. TTN_SHOW measures the label, the description and the icon and
 * resizes the window; WM_PAINT then lays the same parts out again with the margins OnShow left in
 * m_nMarginX and m_nMarginY. PaintLabel and PaintDescription serve both passes through bMeasure,
 * so a change to fonts or formats reaches the measured size and the drawn text together. The hot
 * button and its image list come from the cursor position at the moment of FindHotButton and stay
 * in use until the next lookup.
 */
#include "foundation/CVrxPToolTipCtrl.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CBrush.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPNoColor.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <algorithm>

// The tooltip factory makes the control through CRuntimeClass::CreateObject, which needs the
// dynamic creation support.
IMPLEMENT_DYNCREATE(CVrxPToolTipCtrl, CToolTipCtrl)

BOOL CVrxPToolTipCtrl::IsRelayedMessage(UINT message)
{
    // The mouse move starts the tip's delay, and clicks and keys take a shown tip away.
    // Double-clicks and non-client moves are not in the list.
    switch (message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return TRUE;
    default:
        return FALSE;
    }
}

// TTN_SHOW and TTN_POP are addressed to the parent window; the reflected entries let the control
// handle its own notifications.
BEGIN_MESSAGE_MAP(CVrxPToolTipCtrl, CToolTipCtrl)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_NOTIFY_REFLECT(TTN_SHOW, OnShow)
    ON_NOTIFY_REFLECT(TTN_POP, OnPop)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

namespace
{
const int defaultGradientAngle = 90;
// The width and height of the corner ellipse for the window region, so a radius of 2, which goes
// with the 2-pixel cuts of PaintFrame's outline.
const int roundCorner = 4;

// Neither GetTextExtent nor DrawText without DT_EXPANDTABS expands a tab, so the spaces give it
// the same width when measured and when drawn. The text is taken by value: the caller's string
// keeps its tabs.
CString WithoutTabs(CString text)
{
    text.Replace("\t", "    ");
    return text;
}
} // namespace

CVrxPToolTipCtrl::CVrxPToolTipCtrl() = default;

// Copies the record, so the caller's may go away afterwards. The balloon flag becomes a window
// style only in OnCreate, so it has to be set before the window is created.
void CVrxPToolTipCtrl::SetParams(const CVrxPToolTipOptions* pOptions)
{
    m_options = pOptions != nullptr ? *pOptions : CVrxPToolTipOptions();
}

void CVrxPToolTipCtrl::AssignDescription(const CString& description)
{
    // Looked up here as well because OnShow returns before its own lookup when the tip is a
    // balloon.
    FindHotButton();
    m_strDescription = WithoutTabs(description);
}

void CVrxPToolTipCtrl::FindHotButton()
{
    // Cleared first, so that an early return below leaves no button or list of an earlier cursor
    // position.
    m_pHotButton = nullptr;
    m_pHotImages = nullptr;
    if (m_pOwnerToolbar == nullptr || m_pOwnerToolbar->GetSafeHwnd() == NULL)
        return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    m_pOwnerToolbar->ScreenToClient(&cursor);
    const int nIndex = m_pOwnerToolbar->ButtonIndexAtPoint(cursor);
    if (nIndex < 0)
        return;
    m_pHotButton = m_pOwnerToolbar->ButtonAt(nIndex);
    if (m_pHotButton == nullptr)
        return;
    // The first source that applies wins: the toolbar's own list, then the user images for a
    // button marked so, then the shared list if it holds anything, and the cold list as the last
    // resort.
    if (m_pOwnerToolbar->HasOwnImages())
        m_pHotImages = m_pOwnerToolbar->OwnImages();
    else if (m_pHotButton->userImage)
        m_pHotImages = CVrxPToolBar::UserImageList();
    else if (CVrxPToolBar::SharedImages()->GetCount() > 0)
        m_pHotImages = CVrxPToolBar::SharedImages();
    else
        m_pHotImages = CVrxPToolBar::SharedList(CVrxPToolBar::listCold);
}

CSize CVrxPToolTipCtrl::QueryIconSize()
{
    // A negative image index counts as no icon, so OnShow keeps no room for it.
    if (m_pHotButton == nullptr || m_pHotImages == nullptr || m_pHotButton->GetEffectiveImage() < 0)
        return CSize(0, 0);
    return m_pHotImages->GetImageSize();
}

CSize CVrxPToolTipCtrl::ShownIconSize()
{
    // The option is tested here and not in QueryIconSize, so an override of that method need not
    // know of it. OnShow and OnPaint both ask here, which keeps the room reserved equal to the
    // room used.
    return m_options.drawIcon ? QueryIconSize() : CSize(0, 0);
}

// TRUE means that a button and a list were there, not that something was drawn: a negative image
// index or a failing BeginDraw still gives TRUE.
BOOL CVrxPToolTipCtrl::PaintIcon(CDC* pDC, CRect rect)
{
    if (m_pHotButton == nullptr || m_pHotImages == nullptr)
        return FALSE;
    // Only the image, as an enabled button shows it: the label is the tip's
    // own, and the button's drawing would take its parts' places from the tip.
    const int nImage = m_pHotButton->GetEffectiveImage();
    const CSize size = m_pHotImages->GetImageSize();
    CVrxPImageDrawState state;
    if (nImage >= 0 && m_pHotImages->BeginDraw(state))
    {
        // Centred in the rectangle: an image 16 wide in a rectangle 24 wide starts (24 - 16) / 2 =
        // 4 pixels in. OnPaint passes a rectangle of the size QueryIconSize reported, so the
        // offset is 0 unless an override reports another size.
        m_pHotImages->DrawImage(pDC, rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2,
                                nImage);
        m_pHotImages->EndDraw(state);
    }
    return TRUE;
}

BOOL CVrxPToolTipCtrl::ShowsDescription() const
{
    // The one test for size, bold label, vertical placing and painting; these would drift apart if
    // one of them looked at the option or the text alone.
    return m_options.drawDescription && !m_strDescription.IsEmpty();
}

CString CVrxPToolTipCtrl::LabelText() const
{
    CString text;
    GetWindowText(text);
    return WithoutTabs(text);
}

int CVrxPToolTipCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolTipCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A popup's parent is the top-level window: the window it was made for
    // is the one in the creation data.
    CWnd* pParent = CWnd::FromHandlePermanent(lpCreateStruct->hwndParent);
    // The outlook pane's buttons show their own images, not a toolbar's.
    m_pOwnerToolbar = pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CVrxPToolBar)) &&
                              !pParent->IsKindOf(RUNTIME_CLASS(CVrxPOutlookBarPane))
                          ? static_cast<CVrxPToolBar*>(pParent)
                          : nullptr;
    // The system border goes because PaintFrame draws the frame inside the client area.
    ModifyStyle(WS_BORDER, m_options.balloon ? TTS_BALLOON : 0);
    return 0;
}

// TRUE tells Windows that the background is done: OnPaint fills the whole client area, and erasing
// it before would flicker.
BOOL CVrxPToolTipCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The two colours are references for the sake of overrides: OnPaint goes on with whatever values
// they hold after the call. This version leaves them alone.
void CVrxPToolTipCtrl::PaintBackground(CDC* pDC, CRect rect, COLORREF&, COLORREF&)
{
    // A gradient needs both colours: without a fill colour the system brush is used even when
    // gradientColor is set.
    if (m_options.fillColor == VrxPNoColor)
        pDC->FillRect(&rect, CBrush::FromHandle(GetSysColorBrush(COLOR_INFOBK)));
    else if (m_options.gradientColor == VrxPNoColor)
        pDC->FillSolidRect(&rect, m_options.fillColor);
    else
        CVrxPPainter(*pDC).PaintDirectionalGradient(
            rect, m_options.gradientColor, m_options.fillColor,
            m_options.gradientAngle == -1 ? defaultGradientAngle : m_options.gradientAngle);
}

// The rounded outline is drawn with the pen selected in the DC, and colorFrame counts only for the
// square frame. A caller has to select a pen of that colour first, as OnPaint does.
void CVrxPToolTipCtrl::PaintFrame(CDC* pDC, CRect rect, COLORREF colorFrame)
{
    if (m_options.roundedCorners)
    {
        // Right and bottom lie outside the rectangle, hence the - 1 and - 3. For a rectangle of
        // 100 x 40 at the origin the top edge runs from (2, 0) to (97, 0) and the corner goes on
        // to (99, 2). The last point repeats the first to close the line.
        const POINT outline[] = {{rect.left + 2, rect.top},        {rect.right - 3, rect.top},
                                 {rect.right - 1, rect.top + 2},   {rect.right - 1, rect.bottom - 3},
                                 {rect.right - 3, rect.bottom - 1}, {rect.left + 2, rect.bottom - 1},
                                 {rect.left, rect.bottom - 3},     {rect.left, rect.top + 2},
                                 {rect.left + 2, rect.top}};
        pDC->Polyline(outline, static_cast<int>(sizeof(outline) / sizeof(outline[0])));
        return;
    }
    pDC->Draw3dRect(&rect, colorFrame, colorFrame);
}

// Measuring returns the extent of the text; painting returns the width of the rectangle and the
// height DrawText reports, from which OnPaint places the description.
CSize CVrxPToolTipCtrl::PaintLabel(CDC* pDC, CRect rect, BOOL bMeasure)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CString text = LabelText();
    CFont* pOldFont =
        pDC->SelectObject(m_options.boldLabel && ShowsDescription() ? &globals.fontBold : &globals.fontRegular);
    CSize size;
    // GetTextExtent knows no line breaks, so a label that has them goes through DrawText in both
    // passes.
    if (text.Find('\n') >= 0)
    {
        CRect textRect = rect;
        const int nHeight = pDC->DrawText(text, &textRect, DT_WORDBREAK | DT_NOPREFIX | (bMeasure ? DT_CALCRECT : 0));
        size = CSize(bMeasure ? textRect.Width() : rect.Width(), nHeight);
    }
    else if (bMeasure)
        size = pDC->GetTextExtent(text);
    else
    {
        // A label alone is centred, as the icon may be taller than it. Above a description it
        // stays at the top: with DT_VCENTER DrawText would return the distance from the
        // rectangle's top to the text's bottom, not the height OnPaint needs.
        const UINT nFormat = DT_SINGLELINE | DT_NOPREFIX | (ShowsDescription() ? 0 : DT_VCENTER);
        CRect textRect = rect;
        size = CSize(rect.Width(), pDC->DrawText(text, &textRect, nFormat));
    }
    pDC->SelectObject(pOldFont);
    return size;
}

CSize CVrxPToolTipCtrl::PaintDescription(CDC* pDC, CRect rect, BOOL bMeasure)
{
    if (!m_options.drawDescription)
        return CSize(0, 0);
    CFont* pOldFont = pDC->SelectObject(&VrxPGlobals().fontRegular);
    // The width comes from the options and not from rect.right, so that painting breaks the lines
    // where measuring did. With DT_CALCRECT DrawText then narrows the rectangle to the text, or
    // widens it for a word that does not fit.
    CRect textRect(rect.left, rect.top, rect.left + m_options.maxDescriptionWidth, rect.bottom);
    const int nHeight =
        pDC->DrawText(m_strDescription, &textRect, DT_WORDBREAK | DT_NOPREFIX | (bMeasure ? DT_CALCRECT : 0));
    pDC->SelectObject(pOldFont);
    return CSize(textRect.Width(), nHeight);
}

// Uses the pen selected by the caller; LineTo leaves out the pixel at x2.
void CVrxPToolTipCtrl::PaintSeparator(CDC* pDC, int x1, int x2, int y)
{
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
}

// While a menu is open the tips of the windows outside it wait: shown, a
// tip would lie over the menu's items.
void CVrxPToolTipCtrl::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    if ((lpwndpos->flags & SWP_SHOWWINDOW) != 0)
    {
        const CVrxPPopupMenu* pMenu = CVrxPPopupMenu::ActivePopup();
        const CWnd* pOwner = GetOwner();
        // The owner's root window decides: a tip whose owner sits inside a popup menu has that
        // menu as its root and is shown all the same.
        const HWND hOwnerRoot = pOwner != nullptr ? ::GetAncestor(pOwner->GetSafeHwnd(), GA_ROOT) : NULL;
        if (pMenu != nullptr && pMenu->IsWindowVisible() &&
            dynamic_cast<CVrxPPopupMenu*>(CWnd::FromHandlePermanent(hOwnerRoot)) == nullptr)
            lpwndpos->flags &= ~SWP_SHOWWINDOW;
    }
    CToolTipCtrl::OnWindowPosChanging(lpwndpos);
}

// A result of 1 tells the control that the tip was placed here; with 0 the control places it by
// its own rules.
void CVrxPToolTipCtrl::OnShow(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_options.takeFromVisualManager)
    {
        CVrxPVisualManager::Instance()->QueryToolTipParams(&m_options, -1);
        // The call above gets the whole record to fill, this flag included; setting it again makes
        // the next showing ask once more.
        m_options.takeFromVisualManager = TRUE;
    }
    if (m_options.balloon)
        return;
    // Kept in members because OnPaint must inset by the same margins that go into the size here.
    m_nMarginX = m_options.roundedCorners ? roundedMarginX : marginX;
    m_nMarginY = m_options.roundedCorners ? roundedMarginY : marginY;

    FindHotButton();
    const CSize icon = ShownIconSize();
    CClientDC dc(this);
    // With margins 4 and 2, a label of 80 x 13, a description of 150 x 26 and an icon of 16 x 16,
    // the height is 13 + 26 + 4 = 43 and the width 150. The icon adds 16 + 4 to the width, the
    // outer margins 8 and 4: the window becomes 178 x 47.
    CSize size = PaintLabel(&dc, CRect(0, 0, 0, 0), TRUE);
    if (ShowsDescription())
    {
        const CSize description = PaintDescription(&dc, CRect(0, 0, m_options.maxDescriptionWidth, 0), TRUE);
        size.cy += description.cy + 2 * m_nMarginY;
        size.cx = std::max(size.cx, description.cx);
    }
    size.cy = std::max(size.cy, icon.cy);
    if (icon.cx > 0)
        size.cx += icon.cx + m_nMarginX;
    size.cx += 2 * m_nMarginX;
    size.cy += 2 * m_nMarginY;

    CRect window;
    GetWindowRect(&window);
    CRect workArea;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    // The monitor is the one the control chose for the tip; if it cannot be queried, the work area
    // of the primary monitor serves.
    if (GetMonitorInfo(MonitorFromPoint(window.TopLeft(), MONITOR_DEFAULTTONEAREST), &monitor))
        workArea = monitor.rcWork;
    else
        SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);

    POINT cursor;
    GetCursorPos(&cursor);
    BOOL bMoved = FALSE;
    BOOL bMovedUp = FALSE;
    CPoint position = window.TopLeft();
    // The lower of two bottoms: that of the tip where it stands, and that of a tip below the
    // cursor. With top 700, height 47, cursor at 690 and a cursor height of 32 it is max(749, 769)
    // = 769. If the work area ends at 760, the tip goes above the cursor, to 690 - 47 - 1 = 642.
    const int nNeededBottom =
        std::max<int>(window.top + size.cy + 2, cursor.y + GetSystemMetrics(SM_CYCURSOR) + size.cy);
    if (nNeededBottom > workArea.bottom)
    {
        position.y = cursor.y - size.cy - 1;
        bMoved = bMovedUp = TRUE;
    }
    if (window.left + size.cx + 2 > workArea.right)
    {
        // A tip already moved above the cursor goes to its left; otherwise it is only pushed in
        // from the edge: 1920 - 178 - 1 = 1741.
        position.x = bMovedUp ? cursor.x - size.cx - 1 : workArea.right - size.cx - 1;
        bMoved = TRUE;
    }
    if (bMoved)
    {
        SetWindowPos(nullptr, position.x, position.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        *pResult = 1;
    }
    else
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // The region leaves out its right and bottom edges, hence the + 1. The system owns the region
    // after SetWindowRgn, so it must not be deleted here.
    if (m_options.roundedCorners)
        ::SetWindowRgn(m_hWnd, CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, roundCorner, roundCorner), FALSE);
}

void CVrxPToolTipCtrl::OnPop(NMHDR*, LRESULT* pResult)
{
    // Otherwise the next showing would repeat this description if none were assigned in between.
    m_strDescription.Empty();
    *pResult = 0;
}

void CVrxPToolTipCtrl::OnPaint()
{
    if (m_options.balloon)
    {
        // Has to come before CPaintDC, whose BeginPaint would validate the update region and leave
        // the control nothing to paint.
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CRect margin;
    GetMargin(&margin);
    CRect text = client;
    text.DeflateRect(margin.left, margin.top, margin.right, margin.bottom);
    text.DeflateRect(m_nMarginX, m_nMarginY);

    COLORREF colorFrame = m_options.borderColor != VrxPNoColor ? m_options.borderColor : GetSysColor(COLOR_INFOTEXT);
    COLORREF colorText = m_options.textColor != VrxPNoColor ? m_options.textColor : GetSysColor(COLOR_INFOTEXT);
    PaintBackground(&dc, client, colorText, colorFrame);
    // Made only after PaintBackground, which may have changed colorFrame.
    CPen pen(PS_SOLID, 1, colorFrame);
    CPen* pOldPen = dc.SelectObject(&pen);
    PaintFrame(&dc, client, colorFrame);

    const CSize icon = ShownIconSize();
    if (icon.cx > 0 && icon.cy > 0)
    {
        PaintIcon(&dc, CRect(text.TopLeft(), icon));
        text.left += icon.cx + m_nMarginX;
    }

    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colorText);
    const CSize label = PaintLabel(&dc, text, FALSE);
    if (ShowsDescription())
    {
        // The separator ends up m_nMarginY below the label. With a margin of 4 the description
        // starts 6 below the label and the line lies 2 above it; with 2 the figures are 3 and 1.
        const int y = text.top + label.cy + m_nMarginY * 3 / 2;
        if (m_options.drawSeparator)
            PaintSeparator(&dc, text.left, text.right, y - m_nMarginY / 2);
        PaintDescription(&dc, CRect(text.left, y, text.right, text.bottom), FALSE);
    }
    // The pen is destroyed before the DC, and GDI does not delete a pen that is still selected.
    dc.SelectObject(pOldPen);
}
