// The 2007 look's own non-client area of library frames while a style is in
// force and the desktop is not composed: the caption with its gradient or
// strip background, icon, title and glyph buttons, and the frame border,
// all from the style, the border beside a status bar from the status bar's
// strips; rounded window corners to match.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "docking/CVrxPFrameTitleButton.h"
#include "docking/CVrxPStatusBar.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "docking/frames/CVrxPFrameCaption.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "frames/CFrameWnd.h"
#include "frames/FrameIds.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CRgn.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>

namespace
{
// Paints the non-client area of a frame window, and keeps its corner region and active flag up to
// date. The main painter works in window coordinates on a window DC with the client area clipped
// out: caption first, then the frame border, then the status bar's strips over that border. The
// caption without a ribbon is composed in a memory bitmap, where the buttons narrow the space left
// for the title. The activation handler stores the active state per window handle before it asks
// for a repaint, and the title is split so that document and program name can have different
// colours.
const int kCornerPopup = 3;
const int kCornerFrame = 9;
const UINT kTitleFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
const UINT kTitleFormatRightToLeft = kTitleFormat | DT_RIGHT | DT_RTLREADING;
// " - " between a document's name and the program's title.
const int kSeparatorLength = 3;

// Measured whole: with the ellipsis flag a measuring DrawText would answer
// the width of the ellipsis alone.
int TextWidth(CDC* pDC, const CString& text)
{
    return pDC->GetTextExtent(text).cx;
}

// Nothing is drawn for empty text or when no width is left, so callers need not check their
// rectangles. The text colour is left changed; the caller restores it.
void DrawTitlePart(CDC* pDC, const CString& text, CRect rect, COLORREF color, UINT nFormat)
{
    if (text.IsEmpty() || rect.left >= rect.right)
        return;
    pDC->SetTextColor(color);
    pDC->DrawText(text, &rect, nFormat);
}

// The frame's visible status bar of the library, plain or a ribbon's, or
// null.
CWnd* FrameStatusBar(CWnd* pFrame)
{
    const HWND hBar = ::GetDlgItem(pFrame->GetSafeHwnd(), AFX_IDW_STATUS_BAR);
    if (hBar == NULL || !::IsWindowVisible(hBar))
        return nullptr;
    // Only a window already attached to a library object is accepted. The permanent lookup answers
    // null for others and makes no temporary wrapper.
    CWnd* pBar = CWnd::FromHandlePermanent(hBar);
    if (pBar == nullptr ||
        (!pBar->IsKindOf(RUNTIME_CLASS(CVrxPStatusBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CVrxPRibbonStatusBar))))
        return nullptr;
    return pBar;
}

// Expects a bar that came from FrameStatusBar. Its class test is what makes the static_cast valid
// for a bar that is not a ribbon status bar.
BOOL StatusBarExtendedArea(CWnd* pBar, RECT* pRect)
{
    if (CVrxPRibbonStatusBar* pRibbonBar = dynamic_cast<CVrxPRibbonStatusBar*>(pBar))
        return pRibbonBar->GetExtendedArea(pRect);
    return static_cast<CVrxPStatusBar*>(pBar)->GetExtendedArea(pRect);
}

// The border from the status bar's top down to the window's bottom edge, so
// that the sides and the bottom match the bar; rectangles in window
// coordinates, the client area already clipped out.
void PaintStatusBorder(CDC* pDC, CWnd* pFrame, const CRect& rectWindow, const CRect& rectClient, int nImage,
                       CVrxPControlRenderer& back, CVrxPControlRenderer& backExtended)
{
    CWnd* pBar = FrameStatusBar(pFrame);
    if (pBar == nullptr)
        return;
    CRect rectExtended;
    const BOOL bExtended = StatusBarExtendedArea(pBar, &rectExtended);
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    // Takes the bar to sit at the bottom of the client area. With a client bottom of 592, a bar 22
    // high and a window height of 600, the strip runs from 570 to 600 over the full window width.
    const CRect rectStrip(rectWindow.left, rectClient.bottom - rectBar.Height(), rectWindow.right, rectWindow.bottom);
    back.Draw(pDC, rectStrip, nImage);
    if (!bExtended)
        return;
    // The extended area's left edge, from the bar's client to the window.
    CPoint left(rectExtended.left, 0);
    pBar->ClientToScreen(&left);
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    CRect rectStripExtended = rectStrip;
    // Converts a screen position to the window's and moves it left by the strip's corner, so that
    // the corner lies outside the extended area. A screen x of 500 with the frame at 100 and a
    // corner of 4 gives 396.
    rectStripExtended.left = left.x - rectFrame.left - backExtended.GetInfo().corners.left;
    backExtended.Draw(pDC, rectStripExtended, nImage);
}
} // namespace

BOOL CVrxPVisualManager2007::OwnsFrameNonClient()
{
    // With desktop composition active the system draws the frame, so this look leaves it alone.
    return IsStyleInForce() && !VrxPGlobals().DwmCompositionActive();
}

CSize CVrxPVisualManager2007::QueryFrameCaptionButtonSize(BOOL bSmall)
{
    return bSmall ? CSize(m_szCaptionButtonSmall) : CSize(m_szCaptionButton);
}

// bReduce takes one pixel off both sizes, as the painter below asks for when a ribbon takes over
// the caption: a metric of 8 becomes 7.
CSize CVrxPVisualManager2007::QueryFrameBorderSize2007(BOOL bReduce)
{
    const int nReduce = bReduce ? 1 : 0;
    return CSize(::GetSystemMetrics(SM_CYFRAME) - nReduce, ::GetSystemMetrics(SM_CXFRAME) - nReduce);
}

BOOL CVrxPVisualManager2007::UpdateFrameRegion(CWnd* pFrame, int cx, int cy)
{
    // FALSE tells the caller that no region was set here.
    if (!IsStyleInForce() || VrxPGlobals().DwmCompositionActive() || pFrame == nullptr ||
        pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    int nCorner = kCornerFrame;
    if (dynamic_cast<CVrxPPopupMenu*>(pFrame) != nullptr)
        nCorner = kCornerPopup;
    else if (dynamic_cast<CVrxPRibbonBar*>(pFrame) != nullptr)
        return FALSE;
    else if ((pFrame->GetStyle() & WS_MAXIMIZE) != 0)
    {
        // A maximised frame has to lose the region from its former size, or the old rounded
        // outline would go on clipping the larger window.
        pFrame->SetWindowRgn(NULL, TRUE);
        return TRUE;
    }
    CRgn region;
    // The region leaves out its right and bottom edges, so one is added to both sizes to keep the
    // window's last column and row visible.
    if (!region.CreateRoundRectRgn(0, 0, cx + 1, cy + 1, nCorner, nCorner))
        return FALSE;
    // The window owns the region from here on.
    pFrame->SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE);
    return TRUE;
}

// Records the activation state and repaints at once. It does not test whether a style is in force,
// only whether the desktop is composed and the window exists.
BOOL CVrxPVisualManager2007::HandleFrameNcActivate(CWnd* pFrame, BOOL bActive)
{
    if (VrxPGlobals().DwmCompositionActive() || pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    // A frame marked to stay active is stored as active even when the message says otherwise. The
    // test for a disabled window comes afterwards and wins over both.
    BOOL bStored = (pFrame->m_nFlags & WF_STAYACTIVE) != 0 ? TRUE : bActive;
    if (!pFrame->IsWindowEnabled())
        bStored = FALSE;
    // Must come before the message below: SendMessage paints before it returns, and a handler that
    // looks up this frame has to find the new state.
    m_mapFrameActive[pFrame->GetSafeHwnd()] = bStored;
    pFrame->SendMessage(WM_NCPAINT, 0, 0);
    return TRUE;
}

// Splits the window text into the program's title and the document's name. The separator stays
// with the title part, so drawing the two parts side by side gives back the whole text. Without
// FWS_ADDTOTITLE the whole text is the title and the document stays empty.
void CVrxPVisualManager2007::SplitFrameTitle(CWnd* pFrame, CString& title, CString& document, BOOL& bDocumentFirst)
{
    CString text;
    pFrame->GetWindowText(text);
    title = text;
    document.Empty();
    bDocumentFirst = FALSE;
    const DWORD dwStyle = pFrame->GetStyle();
    if ((dwStyle & FWS_ADDTOTITLE) == 0)
        return;
    bDocumentFirst = (dwStyle & FWS_PREFIXTITLE) != 0;
    if (const CFrameWnd* pFrameWnd = dynamic_cast<CFrameWnd*>(pFrame))
        title = pFrameWnd->GetTitle();
    // A frame without a title of its own shows the whole text in the document's colour.
    if (title.IsEmpty())
    {
        document = text;
        return;
    }
    const int nAt = text.Find(title);
    // When the title is not in the text, or is as long as the text, there is nothing to split: the
    // frame's title is shown alone.
    if (nAt < 0 || title.GetLength() >= text.GetLength())
        return;
    const int nPart = title.GetLength() + kSeparatorLength;
    if (nPart > text.GetLength())
        return;
    // The text begins with the title: \"App - Report\" splits into \"App - \" and \"Report\". The
    // position found overrules the style bit, so the order is set to title first.
    if (nAt == 0)
    {
        title = text.Left(nPart);
        document = text.Mid(nPart);
        bDocumentFirst = FALSE;
    }
    else
    {
        // The title is taken from the end of the text: for \"Report - App\" the part is 3 + 3 = 6
        // characters, which gives \" - App\" and leaves \"Report\".
        title = text.Right(nPart);
        document = text.Left(text.GetLength() - nPart);
    }
}

// The four numbers are the area to update in window coordinates; an empty area means the whole
// frame. TRUE means that the frame was painted here, FALSE that there was no window to paint.
BOOL CVrxPVisualManager2007::PaintFrameNonClient(CWnd* pFrame, CObList* pCaptionButtons, int nLeft, int nTop,
                                                 int nRight, int nBottom)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintFrameNonClient(pFrame, pCaptionButtons, nLeft, nTop, nRight, nBottom);
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    CDC* pDC = pFrame->GetWindowDC();
    if (pDC == nullptr)
        return CVrxPVisualManager2003::PaintFrameNonClient(pFrame, pCaptionButtons, nLeft, nTop, nRight, nBottom);
    const CRect rectUpdate(nLeft, nTop, nRight, nBottom);
    if (!rectUpdate.IsRectEmpty())
        pDC->IntersectClipRect(&rectUpdate);
    CRect rectWindow;
    pFrame->GetWindowRect(&rectWindow);
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    pFrame->ClientToScreen(&rectClient);
    // The client area has to be moved before the window rectangle, because the next line sets that
    // rectangle's origin to zero. A window at (100, 50) with its client at (108, 80) on the screen
    // gives a client origin of (8, 30).
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    // Keeps the strips, which are drawn across the whole window, from painting over the client
    // area.
    pDC->ExcludeClipRect(&rectClient);

    const BOOL bActive = IsFrameActive(pFrame);
    // The strips used for the frame hold the active look as image 0 and the inactive one as image
    // 1.
    const int nImage = bActive ? 0 : 1;
    CVrxPRibbonBar* pRibbon = GetCaptionRibbonBar(pFrame);
    const CSize sizeBorder = QueryFrameBorderSize2007(pRibbon != nullptr);
    const DWORD dwStyle = pFrame->GetStyle();
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    // With a ribbon the caption is as high as the ribbon says, not as the system metric says, so
    // that the frame's part lines up with the ribbon's.
    const int nCaptionHeight = pRibbon != nullptr ? pRibbon->GetCaptionHeight() : ::GetSystemMetrics(SM_CYCAPTION);
    CRect rectCaption(rectWindow.left, rectWindow.top, rectWindow.right,
                      rectWindow.top + sizeBorder.cy + nCaptionHeight);
    // A maximised frame's caption is the ribbon's alone.
    if (pRibbon != nullptr && !bMaximized)
        PaintRibbonFrameCaption(pDC, pRibbon, rectCaption, bActive);
    else if (pRibbon == nullptr)
    {
        CString title;
        CString document;
        BOOL bDocumentFirst = FALSE;
        SplitFrameTitle(pFrame, title, document, bDocumentFirst);
        if (bMaximized)
        {
            // Moves the sides and the top of the caption band outside the window, where they are
            // clipped. PaintFrameCaption adds the frame size back for the text and the buttons.
            rectCaption.left -= sizeBorder.cx;
            rectCaption.right += sizeBorder.cx;
            rectCaption.top -= sizeBorder.cy;
        }
        // The window may answer with no icon; the caption is then drawn without one.
        const HICON hIcon = reinterpret_cast<HICON>(pFrame->SendMessage(WM_GETICON, ICON_SMALL, 0));
        PaintFrameCaption(pDC, rectCaption, dwStyle, pFrame->GetExStyle(), title, document, hIcon, bDocumentFirst,
                          bActive, m_bCaptionTextCenter, pCaptionButtons);
    }
    if (!bMaximized)
    {
        // The border is drawn over the whole window rectangle, so the finished caption is clipped
        // out first. The status strips follow because they replace part of that border.
        pDC->ExcludeClipRect(&rectCaption);
        m_rndFrameBorder.Paint(pDC, rectWindow, nImage);
        PaintStatusBorder(pDC, pFrame, rectWindow, rectClient, nImage, m_rndStatusBack, m_rndStatusBackExt);
    }
    pDC->SelectClipRgn(nullptr);
    pFrame->ReleaseDC(pDC);
    return TRUE;
}

// The caption's ground: the border strip, over the style's gradient in
// the styles that fill the caption with one.
void CVrxPVisualManager2007::PaintCaptionBand(CDC* pDC, CRect rectCaption, BOOL bActive)
{
    const int nImage = bActive ? 0 : 1;
    // Outside style type 1 the strip alone makes the ground, and no gradient is drawn.
    if (m_nStyleType != 1)
    {
        m_rndCaptionBorder.Draw(pDC, rectCaption, nImage);
        return;
    }
    // The gradient stays inside the strip's sides, and the strip is painted after it so that its
    // edges lie on top.
    const RECT& sides = m_rndCaptionBorder.GetInfo().sides;
    CRect rectInner(rectCaption.left + sides.left, rectCaption.top + sides.top, rectCaption.right - sides.right,
                    rectCaption.bottom - sides.bottom);
    const COLORREF start = bActive ? m_clrCaptionActiveStart : m_clrCaptionInactiveStart;
    const COLORREF finish = bActive ? m_clrCaptionActiveFinish : m_clrCaptionInactiveFinish;
    // The colours run start, finish, finish, start, so the second part of the gradient mirrors the
    // first.
    CVrxPPainter(*pDC).PaintGradientSplit(rectInner, start, finish, finish, start, FALSE, 50);
    m_rndCaptionBorder.Paint(pDC, rectCaption, nImage);
}

// The frame's part of a caption the ribbon draws: the band's ground over
// the frame's top border, and behind a toolbar in the caption on systems
// that draw no glass.
void CVrxPVisualManager2007::PaintRibbonFrameCaption(CDC* pDC, CVrxPRibbonBar* pRibbon, CRect rectCaption,
                                                     BOOL bActive)
{
    const int nImage = bActive ? 0 : 1;
    // The ground has to come first, because the toolbar's strip below is drawn on top of it.
    PaintCaptionBand(pDC, rectCaption, bActive);
    CVrxPRibbonQuickAccessToolbar& toolbar = pRibbon->QuickAccessToolbar();
    // The strip is needed only when the toolbar sits above the ribbon and no frame icon is shown.
    // Outside style type 1 the toolbar must also hold more than one button.
    const BOOL bToolbarInCaption = !pRibbon->ShowsFrameIcon() && pRibbon->IsQuickAccessToolbarAbove() &&
                                   (toolbar.GetCount() > 1 || m_nStyleType == 1);
    if (!bToolbarInCaption || VrxPGlobals().isVistaOrLater)
        return;
    // In style type 1 the right edge comes from the element's rectangle and is counted from the
    // caption's left; otherwise the toolbar's rectangle is used as it stands. A toolbar ending at
    // 120 with an adjustment of 4 gives 124.
    const int nRight = (m_nStyleType == 1 ? rectCaption.left + toolbar.GetElementRect().right
                                          : toolbar.GetToolbarRect().right) +
                       QueryQuickAccessTopAdjust();
    m_rndRibbonCaptionQA.Draw(pDC, CRect(rectCaption.left, rectCaption.top, nRight, rectCaption.bottom), nImage);
}

// Composes the caption off screen and copies it to the window in one step, which avoids flicker.
// If the memory DC or bitmap can't be created, nothing is drawn.
void CVrxPVisualManager2007::PaintFrameCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwExStyle,
                                               const CString& title, const CString& document, HICON hIcon,
                                               BOOL bDocumentFirst, BOOL bActive, BOOL bCentred,
                                               CObList* pCaptionButtons)
{
    const BOOL bRightToLeft = (dwExStyle & WS_EX_LAYOUTRTL) != 0;
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    const int nFrameX = ::GetSystemMetrics(SM_CXFRAME);
    const int nFrameY = ::GetSystemMetrics(SM_CYFRAME);

    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(pDC) ||
        !bitmap.CreateCompatibleBitmap(pDC, rectCaption.Width(), rectCaption.Height()))
        return;
    CBitmap* pOldBitmap = memory.SelectObject(&bitmap);
    // A new bitmap has undefined contents, so the window's present pixels are copied in first.
    // Parts that the band does not cover then keep what was on the screen.
    memory.BitBlt(0, 0, rectCaption.Width(), rectCaption.Height(), pDC, rectCaption.left, rectCaption.top, SRCCOPY);
    // Drawn in the caption's own coordinates; the buttons' rectangles are
    // the window's, so the origin follows the caption.
    const CPoint oldOrigin = memory.SetWindowOrg(rectCaption.left, rectCaption.top);

    PaintCaptionBand(&memory, rectCaption, bActive);

    CRect rectText(rectCaption.left + nFrameY, rectCaption.top + (bMaximized ? nFrameX : 0),
                   rectCaption.right - nFrameY, rectCaption.bottom);
    if (hIcon != NULL)
    {
        const int cxIcon = ::GetSystemMetrics(SM_CXSMICON);
        const int cyIcon = ::GetSystemMetrics(SM_CYSMICON);
        // Centres the icon in a slot as wide as the caption is high: 22 with an icon of 16 gives
        // an offset of 3. An icon larger than the slot starts at its edge and not before it.
        const int x = rectText.left + std::max(0, (nCaption - cxIcon) / 2);
        const int y = rectText.top + std::max(0, (rectText.Height() - cyIcon) / 2);
        ::DrawIconEx(memory.GetSafeHdc(), x, y, hIcon, cxIcon, cyIcon, 0, NULL, DI_NORMAL);
    }
    // The icon's slot is kept free whether or not an icon was drawn, so the title starts at the
    // same place in both cases.
    rectText.left += nCaption;

    for (POSITION pos = pCaptionButtons != nullptr ? pCaptionButtons->GetHeadPosition() : NULL; pos != NULL;)
    {
        // The list must hold nothing but title buttons, since the cast is unchecked. GetNext has
        // already moved on, so the continue below skips a button without repeating it.
        const CVrxPFrameTitleButton* pButton = static_cast<CVrxPFrameTitleButton*>(pCaptionButtons->GetNext(pos));
        UINT nCommand = 0;
        switch (pButton->HitCode())
        {
        case CVrxPFrameCaption::hitClose:
            nCommand = SC_CLOSE;
            break;
        case CVrxPFrameCaption::hitMaximize:
            // The same button restores a maximised frame, so its glyph changes with the window's
            // state.
            nCommand = bMaximized ? SC_RESTORE : SC_MAXIMIZE;
            break;
        case CVrxPFrameCaption::hitMinimize:
            nCommand = (dwStyle & WS_MINIMIZE) != 0 ? SC_RESTORE : SC_MINIMIZE;
            break;
        default:
            continue;
        }
        // A local copy: the shift for a maximised frame moves only the drawing, not the button's
        // stored rectangle.
        CRect rectButton = pButton->GetRect();
        if (bMaximized)
            rectButton.OffsetRect(nFrameY, nFrameX);
        // A pushed button looks pressed only while it is also highlighted, so it returns to normal
        // when the mouse is dragged off it.
        const int nState = pButton->highlighted ? (pButton->pushed ? 1 : 2) : 0;
        PaintCaptionButtonGlyph2007(&memory, &rectButton, nCommand, nState, FALSE, bActive, FALSE);
        // The title ends at the leftmost button drawn, whatever the order of the list: buttons
        // starting at 760, 730 and 700 leave 700 as the right edge.
        if (rectButton.left < rectText.right)
            rectText.right = rectButton.left;
    }

    if ((!title.IsEmpty() || !document.IsEmpty()) && rectText.left < rectText.right)
    {
        // The font must be selected before the title is painted, because the widths are measured
        // with the DC's current font.
        CFont* pOldFont = memory.SelectObject(&m_fntCaption);
        CRect rectTitle(rectText.left, rectText.top, rectText.right - 1, rectText.bottom);
        PaintCaptionTitle(&memory, &rectTitle, title, document, bDocumentFirst, bActive, bRightToLeft, bCentred);
        memory.SelectObject(pOldFont);
    }
    // With the caption's origin still set, source point (0, 0) would not be the bitmap's corner
    // when the caption starts elsewhere, as it does for a maximised frame.
    memory.SetWindowOrg(oldOrigin);
    pDC->BitBlt(rectCaption.left, rectCaption.top, rectCaption.Width(), rectCaption.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap is destroyed before the DC, and GDI does not delete a bitmap that is still
    // selected.
    memory.SelectObject(pOldBitmap);
}

// Draws one caption button, its background only when hot or pressed. An unknown command draws
// nothing and is returned as it came; otherwise the result is that of the glyph drawing. State 1
// is pressed, and any other value but 0 is hot.
int CVrxPVisualManager2007::PaintCaptionButtonGlyph2007(CDC* pDC, CRect* pRect, UINT nCommand, int nState,
                                                        BOOL bSmall, BOOL bActive, BOOL bRibbonBackground)
{
    const int i = bSmall ? 1 : 0;
    CVrxPToolbarImageList* pGlyphs = nullptr;
    switch (nCommand)
    {
    case SC_CLOSE:
        pGlyphs = &m_imgCaptionGlyphs1[i];
        break;
    case SC_MAXIMIZE:
        pGlyphs = &m_imgCaptionGlyphs2[i];
        break;
    case SC_MINIMIZE:
        pGlyphs = &m_imgCaptionGlyphs3[i];
        break;
    case SC_RESTORE:
        pGlyphs = &m_imgCaptionGlyphs4[i];
        break;
    default:
        return static_cast<int>(nCommand);
    }
    const CSize sizeGlyph = pGlyphs->GetImageSize();
    // The glyph rows are normal, hot, pressed and inactive, from 0 to 3. An inactive frame takes
    // row 3 and skips the background, even for a button under the mouse.
    int nRow = 0;
    if (!bActive)
        nRow = 3;
    else if (nState != 0)
    {
        CVrxPControlRenderer& back =
            m_nStyleType != 1 && bRibbonBackground ? m_rndRibbonBtnNormal[0] : m_rndCaptionButton[i];
        back.Draw(pDC, *pRect, nState == 1 ? 1 : 0);
        nRow = nState == 1 ? 2 : 1;
    }
    // Cuts one row out of the glyph image: with glyphs of 10 by 10, pressed is row 2 and the
    // source is (0, 20, 10, 30).
    const CRect rectSource(0, nRow * sizeGlyph.cy, sizeGlyph.cx, (nRow + 1) * sizeGlyph.cy);
    return pGlyphs->DrawFitted(pDC, *pRect, 0, CVrxPControlRenderer::alignCentre, CVrxPControlRenderer::alignCentre,
                               rectSource);
}

// Draws the title and document parts next to each other, in their own colours and in the given
// order. The caller's font must already be selected. pRect is changed in the process, so the
// caller should pass a copy.
void CVrxPVisualManager2007::PaintCaptionTitle(CDC* pDC, CRect* pRect, const CString& title, const CString& document,
                                               BOOL bDocumentFirst, BOOL bActive, BOOL bRightToLeft, BOOL bCentred)
{
    if ((title.IsEmpty() && document.IsEmpty()) || pRect->Width() <= 0)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = pDC->GetTextColor();
    const UINT nFormat = bRightToLeft ? kTitleFormatRightToLeft : kTitleFormat;
    const COLORREF colorTitle = bActive ? m_clrCaptionActiveTitleText : m_clrCaptionInactiveTitleText;
    const COLORREF colorDocument = bActive ? m_clrCaptionActiveText : m_clrCaptionInactiveText;
    if (document.IsEmpty())
    {
        const int nWidth = TextWidth(pDC, title);
        // Centred only when the text fits: 100 wide in 400 moves the left edge by 150. Text that
        // is too long starts at the left and ends in an ellipsis.
        if (bCentred && nWidth < pRect->Width())
            pRect->left += (pRect->Width() - nWidth) / 2;
        pRect->right = std::min<int>(pRect->left + nWidth, pRect->right);
        DrawTitlePart(pDC, title, *pRect, colorTitle, nFormat);
    }
    else
    {
        const CString& first = bDocumentFirst ? document : title;
        const CString& second = bDocumentFirst ? title : document;
        const COLORREF colorFirst = bDocumentFirst ? colorDocument : colorTitle;
        const COLORREF colorSecond = bDocumentFirst ? colorTitle : colorDocument;
        const int nFirst = TextWidth(pDC, first);
        const int nSecond = TextWidth(pDC, second);
        if (bCentred && nFirst + nSecond < pRect->Width())
            pRect->left += (pRect->Width() - nFirst - nSecond) / 2;
        CRect rectFirst = *pRect;
        CRect rectSecond = *pRect;
        if (bRightToLeft)
        {
            // The first part reads at the right; the second keeps its width
            // at the left while there is room.
            rectFirst.left = std::max<int>(pRect->left, pRect->right - nFirst);
            // The second part gets all the room left of the first, and the right-aligned format
            // places it directly against the first.
            rectSecond.right = rectFirst.left;
        }
        else
        {
            // The first part is served first. Between 40 and 300, widths of 100 and 200 give 40 to
            // 140 and 140 to 300, so the second is shortened. If the first fills the space, the
            // second is empty and is not drawn.
            rectFirst.right = std::min<int>(pRect->left + nFirst, pRect->right);
            rectSecond.left = rectFirst.right;
            rectSecond.right = std::min<int>(rectSecond.left + nSecond, pRect->right);
        }
        DrawTitlePart(pDC, first, rectFirst, colorFirst, nFormat);
        DrawTitlePart(pDC, second, rectSecond, colorSecond, nFormat);
    }
    // Undoes the colours set by DrawTitlePart, so that the DC goes back to the caller as it came.
    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(nOldMode);
}
