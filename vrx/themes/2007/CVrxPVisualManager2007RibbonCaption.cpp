// The 2007 look's ribbon part of the frame caption: the caption strip
// widened over the frame's border, the quick access toolbar's background
// when the toolbar sits in the caption, or else the frame's icon when the
// ribbon is hidden down to its caption, and the title as the plain caption
// splits it.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"
#include "windows/CWnd.h"

namespace
{
// Paints the ribbon's share of the frame caption in a fixed order: the strip, then the toolbar's
// ground or the frame's icon, and the title on top. Whether the caption lies on glass and which
// style type is loaded decide how each layer is painted. The title's rectangle is narrowed before
// any painting, so the text never runs under the toolbar. On glass the title is a single glowing
// text, elsewhere the same split title that a plain caption shows.
constexpr UINT glassTitleFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr UINT glassTitleFormatRightToLeft = glassTitleFormat | DT_RIGHT | DT_RTLREADING;
constexpr int glassGlowSize = 10;
} // namespace

void CVrxPVisualManager2007::PaintRibbonCaption(CDC* pDC, CVrxPRibbonBar* pBar, CRect rectCaption, CRect rectText)
{
    // A missing bar gives a null frame, so one test below covers both cases before the frame is
    // used.
    CWnd* pFrame = pBar != nullptr ? pBar->GetParent() : nullptr;
    if (!IsStyleInForce() || pFrame == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonCaption(pDC, pBar, rectCaption, rectText);
        return;
    }
    const BOOL bRightToLeft = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bActive = IsFrameActive(pFrame);
    const int nImage = bActive ? 0 : 1;
    const BOOL bGlass = pBar->IsCaptionOnGlass();

    // The frame's border thicknesses widen the strip sideways and raise it.
    const int nFrameX = ::GetSystemMetrics(SM_CYFRAME) - 1;
    const int nFrameY = ::GetSystemMetrics(SM_CXFRAME) - 1;
    // Off glass the strip rises by a fixed 4 pixels, on glass by the frame's thickness. With
    // nFrameX at 3, a caption from (0, 0) to (800, 30) off glass becomes (-3, -4) to (803, 30).
    CRect rectFrame(rectCaption.left - nFrameX, bGlass ? rectCaption.top - nFrameY : rectCaption.top - 4,
                    rectCaption.right + nFrameX, rectCaption.bottom);

    CVrxPRibbonQuickAccessToolbar& toolbar = pBar->QuickAccessToolbar();
    const CRect rectToolbar = toolbar.GetElementRect();
    // The title starts after the toolbar when the toolbar shares the caption.
    if (pBar->IsQuickAccessToolbarAbove() && rectToolbar.left < rectToolbar.right &&
        rectText.left <= rectToolbar.right)
        rectText.left = rectToolbar.right + 1;
    // This is stricter than the test for the title above. The toolbar's ground also needs a ribbon
    // that is not hidden down to its caption and, outside style type 1, more than one element in
    // the toolbar.
    const BOOL bToolbarInCaption = !pBar->ShowsFrameIcon() && pBar->IsQuickAccessToolbarAbove() &&
                                   rectToolbar.left < rectToolbar.right &&
                                   (toolbar.GetCount() > 1 || m_nStyleType == 1);
    int nToolbarRight = rectFrame.left;
    if (bToolbarInCaption)
    {
        // The adjustment is the width of the toolbar strip's right side, so the strip's end piece
        // lies beyond the last button and not under it.
        const int nAdjust = QueryQuickAccessTopAdjust();
        nToolbarRight = m_nStyleType == 1 ? rectFrame.left + rectToolbar.right + nAdjust
                                          : toolbar.GetToolbarRect().right + nAdjust;
    }

    if (m_nStyleType == 1)
    {
        if (!bGlass)
        {
            // The gradient fills only the area inside the border's sides and must come first,
            // because the border image is painted around and over it.
            CRect rectInside = rectFrame;
            const CRect sides(m_rndCaptionBorder.GetInfo().sides);
            rectInside.DeflateRect(sides.left, sides.top, sides.right, sides.bottom);
            const COLORREF start = bActive ? m_clrCaptionActiveStart : m_clrCaptionInactiveStart;
            const COLORREF finish = bActive ? m_clrCaptionActiveFinish : m_clrCaptionInactiveFinish;
            CVrxPPainter(*pDC).PaintGradientSplit(rectInside, start, finish, finish, start, FALSE, 50);
        }
        // Style type 1 paints its border on glass as well. In the other types the strip is left
        // out there, so that the glass shows through.
        m_rndCaptionBorder.Paint(pDC, rectFrame, nImage, 255);
    }
    else if (!bGlass)
    {
        m_rndCaptionBorder.Draw(pDC, rectFrame, nImage, 255);
    }

    if (bToolbarInCaption)
    {
        // On glass a separate strip is used, and its rectangle is pulled in by about half the
        // frame's thickness so that it stays clear of the window's edge.
        CVrxPControlRenderer& renderer = bGlass ? m_rndRibbonCaptionQAGlass : m_rndRibbonCaptionQA;
        CRect rectBack(rectFrame.left, rectFrame.top, nToolbarRight, rectCaption.bottom);
        if (bGlass)
            rectBack.DeflateRect(::GetSystemMetrics(SM_CXFRAME) / 2, ::GetSystemMetrics(SM_CYFRAME) / 2 + 1,
                                 ::GetSystemMetrics(SM_CXFRAME) / 2, 0);
        renderer.Draw(pDC, rectBack, nImage, 255);
    }
    else if (pBar->ShowsFrameIcon())
    {
        // The icon and the toolbar's ground never meet, since bToolbarInCaption requires that the
        // frame icon is not shown.
        PaintRibbonFrameIcon(pDC, pFrame, rectCaption, rectText);
    }

    // The font belongs to the manager, so the old one must go back into the device context at the
    // end.
    CFont* pOldFont = pDC->SelectObject(&m_fntCaption);
    if (bGlass)
    {
        CString strTitle;
        pFrame->GetWindowText(strTitle);
        PaintRibbonCaptionText(pDC, strTitle, rectText, bRightToLeft ? glassTitleFormatRightToLeft : glassTitleFormat,
                               glassGlowSize, static_cast<COLORREF>(-1));
    }
    else
    {
        CString title, document;
        BOOL bDocumentFirst = FALSE;
        SplitFrameTitle(pFrame, title, document, bDocumentFirst);
        PaintCaptionTitle(pDC, &rectText, title, document, bDocumentFirst, bActive, bRightToLeft,
                          m_bCaptionTextCenter);
    }
    pDC->SelectObject(pOldFont);
}
