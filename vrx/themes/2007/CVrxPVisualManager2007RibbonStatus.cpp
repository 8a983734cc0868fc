// The 2007 look's ribbon parts outside the categories: a context's caption
// over the tabs and the ribbon status bar's pane buttons and zoom slider.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPBaseRibbonElement.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "themes/VrxPLookDrawing.h"

// Draws ribbon context captions, status bar pane buttons and the zoom slider from images, pens and
// colours held by the look. Each method first asks IsStyleInForce and passes the whole call to the
// 2003 look if the answer is no, so one call does not mix the two looks. The caption and pane
// methods also return the text colour that goes with what they drew, while the slider methods only
// paint.
COLORREF CVrxPVisualManager2007::PaintRibbonContextTabBackground(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    const int nContext = pElement != nullptr ? pElement->GetContextColor() : 0;
    // Colours 1 to 7 pick entries 0 to 6 of m_ctxColors. A null element counts as colour 0 and
    // leaves here, so pElement can be used below without another test.
    if (!IsStyleInForce() || nContext < 1 || nContext > 7)
        return CVrxPVisualManager2003::PaintRibbonContextTabBackground(pDC, pElement);
    CVrxPRibbonContextLook& look = m_ctxColors[nContext - 1];
    const CRect rect = pElement->GetElementRect();
    look.m_rndCaption.Draw(pDC, rect, 0, 255);
    // The context's frame runs down from its caption to the caption band's
    // foot, not into the tab row.
    CRect rectFrame = rect;
    // The max stops the frame from ending above its own top. With a host that is not a ribbon bar,
    // the frame keeps the element's rect.
    if (CVrxPRibbonBar* pBar = dynamic_cast<CVrxPRibbonBar*>(pElement->GetHostWindow()))
        rectFrame.bottom = std::max(rect.top, pBar->GetCaptionRect().bottom);
    m_rndRibbonContextSeparator.Paint(pDC, rectFrame, 0, 255);
    return look.m_clrCaptionText;
}

COLORREF CVrxPVisualManager2007::PaintRibbonHighlightFrame(CDC* pDC, CObject* pIgnored,
                                                           CVrxPBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || pElement == nullptr)
        return CVrxPVisualManager2003::PaintRibbonHighlightFrame(pDC, pIgnored, pElement);
    const BOOL bHot = pElement->HighlightedFlag();
    const BOOL bChecked = pElement->CheckedFlag();
    if (bHot || bChecked)
    {
        // Hot alone gives image 0 and hot with pressed gives 1. Checked alone gives 1, but checked
        // and hot goes back to 0, as does pressed without hot.
        const int nImage = pElement->PressedFlag() ? (bHot ? 1 : 0) : (bChecked && !bHot ? 1 : 0);
        CRect rect = pElement->GetElementRect();
        rect.DeflateRect(1, 1);
        m_rndRibbonStatusPaneButton.Draw(pDC, rect, nImage, 255);
    }
    // Disabled wins over hot for the text, even when a button image was drawn above.
    if (pElement->DisabledFlag())
        return m_clrStatusTextDisabled;
    return bHot ? m_clrToolbarTextHighlighted : m_clrStatusTextNormal;
}

void CVrxPVisualManager2007::PaintRibbonSliderZoomButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect,
                                                         BOOL bMinus, BOOL bHighlighted, BOOL bPressed,
                                                         BOOL bDisabled)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonSliderZoomButton(pDC, pElement, rect, bMinus, bHighlighted, bPressed,
                                                            bDisabled);
        return;
    }
    CVrxPControlRenderer& renderer = bMinus ? m_rndRibbonSliderMinus : m_rndRibbonSliderPlus;
    // DrawImage keeps the glyph at its own size, so a larger rect only adds space around it.
    renderer.DrawImage(pDC, rect, CVrxPControlRenderer::alignCentre, CVrxPControlRenderer::alignCentre,
                       VrxPHotPressedImage(bHighlighted, bPressed), 255);
}

void CVrxPVisualManager2007::PaintRibbonSliderChannel(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonSliderChannel(pDC, pElement, rect);
        return;
    }
    PaintTwoPenLine(pDC, rect, &m_penToolbarBottomLineLight, &highlightFramePen, TRUE);
    CRect rectMark = rect;
    // The centre mark is two pixels wide: for a channel from 10 to 110, left becomes 10 + 50 - 1 =
    // 59 and right 61.
    rectMark.left += rect.Width() / 2 - 1;
    rectMark.right = rectMark.left + 2;
    rectMark.InflateRect(0, 2);
    PaintTwoPenLine(pDC, rectMark, &m_penToolbarBottomLineLight, &highlightFramePen, FALSE);
}

void CVrxPVisualManager2007::PaintRibbonSliderThumb(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect,
                                                    BOOL bHighlighted, BOOL bPressed, BOOL bDisabled)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonSliderThumb(pDC, pElement, rect, bHighlighted, bPressed, bDisabled);
        return;
    }
    // Pressed is tested first, so a thumb both hot and pressed shows image 2.
    const int nImage = bPressed ? 2 : (bHighlighted ? 1 : 0);
    m_rndRibbonSliderThumb.DrawImage(pDC, rect, CVrxPControlRenderer::alignCentre, CVrxPControlRenderer::alignCentre,
                                     nImage, 255);
}
