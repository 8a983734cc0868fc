// The 2007 look's ribbon backgrounds: the application button, categories,
// panels and the caption buttons of a maximised child. Backgrounds that repeat at one height are
// painted from the ribbon caches and stretched only in their middle.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCaptionButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "windows/CWnd.h"

// Paints ribbon grounds from image strips, with two helpers that keep resized copies in a cache:
// this one stretches the middle of a strip, PaintCachedExact copies an image at its exact size.
// The methods below choose a renderer, its cache and an image number from the element's state and
// pass them on. A cache key holds only a size, never the renderer, so a cache must always travel
// with the same renderer, or another strip's picture would come out. Without the style, the 2003
// look paints instead.
void CVrxPVisualManager2007::PaintCachedThreeSlice(CDC* pDC, CVrxPControlRenderer& renderer,
                                                   CVrxPRendererCache& cache, CRect rect, int nImage)
{
    if (!renderer.HasImages() || rect.IsRectEmpty())
        return;
    const CRect part(renderer.GetInfo().partRect);
    const CRect interior(renderer.GetInfo().interior);
    // The width comes from the strip and only the height from the target, so one entry serves
    // every width. With a part 20 wide, targets of 300 by 90 and 500 by 90 share the key (20, 90).
    const CSize key(part.Width(), rect.Height());
    int nIndex = cache.FindKey(key);
    if (nIndex < 0)
        nIndex = cache.Add(key, renderer);
    // When the cache yields no entry the strip is drawn directly, so the ground still appears.
    CVrxPRendererCacheEntry* pEntry = cache.EntryAt(nIndex);
    if (pEntry == nullptr)
    {
        renderer.Draw(pDC, rect, nImage, 255);
        return;
    }
    // The two numbers are the widths of the unstretched ends. A part 20 wide with an interior from
    // 4 to 16 gives 4 on the left and 20 - 16 = 4 on the right.
    pEntry->DrawThreeSlice(pDC, rect, interior.left, part.Width() - interior.right, nImage, 255);
}

// Here the key is the full target size and the entry is copied without stretching, so each new
// width or height adds an entry. This suits buttons, which come in few sizes, better than wide
// grounds.
void CVrxPVisualManager2007::PaintCachedExact(CDC* pDC, CVrxPControlRenderer& renderer, CVrxPRendererCache& cache,
                                              CRect rect, int nImage)
{
    if (!renderer.HasImages() || rect.IsRectEmpty())
        return;
    const CSize key(rect.Width(), rect.Height());
    int nIndex = cache.FindKey(key);
    if (nIndex < 0)
        nIndex = cache.Add(key, renderer);
    CVrxPRendererCacheEntry* pEntry = cache.EntryAt(nIndex);
    if (pEntry == nullptr)
    {
        renderer.Draw(pDC, rect, nImage, 255);
        return;
    }
    pEntry->DrawAt(pDC, rect.left, rect.top, nImage, 255);
}

void CVrxPVisualManager2007::PaintRibbonMainButton(CDC* pDC, CVrxPRibbonButton* pButton)
{
    if (!IsStyleInForce() || pButton == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonMainButton(pDC, pButton);
        return;
    }
    const BOOL bOpen = pButton->PopupOpenFlag();
    const BOOL bHot = pButton->HighlightedFlag();
    // An open popup shows the pressed image 2 wherever the pointer is. A pressed button shows it
    // only while also highlighted, and falls back to 0 once the highlight is gone.
    const int nImage = bOpen || (pButton->PressedFlag() && (bHot || bOpen)) ? 2 : (bHot ? 1 : 0);
    const CRect rect = pButton->GetElementRect();
    const CRect part(m_rndRibbonMainButtonRound.GetInfo().partRect);
    // A button smaller than the round image gets it squeezed, not cut.
    const int nAlign = rect.Width() < part.Width() || rect.Height() < part.Height()
                           ? CVrxPControlRenderer::alignStretch
                           : CVrxPControlRenderer::alignCentre;
    // The same alignment serves both directions. With a part of 40 by 40, a button of 30 by 50 is
    // stretched in height too, not only squeezed in width.
    m_rndRibbonMainButtonRound.DrawImage(pDC, rect, nAlign, nAlign, nImage, 255);
}

void CVrxPVisualManager2007::PaintRibbonCategoryBackground(CDC* pDC, CVrxPRibbonCategory* pCategory, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonCategoryBackground(pDC, pCategory, rect);
        return;
    }
    // Renderer and cache are always switched as a pair. A null category keeps this plain pair,
    // because ContextLookFor then returns null.
    CVrxPControlRenderer* pRenderer = &m_rndRibbonCategoryBack;
    CVrxPRendererCache* pCache = &m_cacheRibbon[0];
    if (CVrxPRibbonContextLook* pLook =
            ContextLookFor(pCategory, pCategory != nullptr ? pCategory->GetPopupOwnerElement() : nullptr))
    {
        pRenderer = &pLook->m_rndBack;
        pCache = &pLook->m_cache[0];
    }
    if (CVrxPRibbonPanelMenuBar* pBar = pCategory != nullptr ? pCategory->GetPopupWindow() : nullptr)
    {
        // A popup's ground reaching past its corner is no category strip.
        if (pBar->IsElementsMode() && (rect.left < 0 || rect.top < 0))
        {
            CVrxPPainter(*pDC).PaintGradient(rect, faceGradientDark, faceGradientLight, TRUE, 0, 0);
            return;
        }
        // In style type 1 a popup that shows a single panel gets only the strip's interior,
        // without its edges.
        if (!pBar->IsElementsMode() && pBar->GetPanel() != nullptr && m_nStyleType == 1)
        {
            pRenderer->PaintInterior(pDC, rect, 0, 255);
            return;
        }
    }
    PaintCachedThreeSlice(pDC, *pRenderer, *pCache, rect, 0);
}

// Paints the panel's ground and returns the text colour for its elements. The colour is settled
// before the early exits, so it is valid even when nothing is painted.
COLORREF CVrxPVisualManager2007::PaintRibbonPanel(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect, CRect rectCaption)
{
    if (!IsStyleInForce() || pPanel == nullptr)
        return CVrxPVisualManager2003::PaintRibbonPanel(pDC, pPanel, rect, rectCaption);
    COLORREF colorText = m_clrRibbonPanelTextNormal;
    if (pPanel->ServesAsMainPanel())
    {
        const int nBorder = QueryMenuBorderSize();
        // The main panel's ground is grown by the menu border, so it also lies under the border
        // around the panel.
        rect.InflateRect(nBorder, nBorder);
        m_rndRibbonMainBack.Draw(pDC, rect, 0, 255);
        return colorText;
    }
    const BOOL bHot = pPanel->IsHot();
    if (bHot)
        colorText = m_clrRibbonPanelTextHighlighted;
    CVrxPControlRenderer* pTop = &m_rndRibbonPanelBackTop;
    CVrxPControlRenderer* pBottom = &m_rndRibbonPanelBackBottom;
    CVrxPRendererCache* pTopCache = &m_cacheRibbon[1];
    CVrxPRendererCache* pBottomCache = &m_cacheRibbon[2];
    // A context category swaps strips, caches and text colours together, except for a panel opened
    // from the quick access toolbar, which keeps the plain look.
    if (ContextLookFor(pPanel->GetCategory(), pPanel->GetPopupOwnerElement()) != nullptr)
    {
        pTop = &m_rndRibbonContextPanelBackTop;
        pBottom = &m_rndRibbonContextPanelBackBottom;
        pTopCache = &m_cacheRibbonContextPanelBack[0];
        pBottomCache = &m_cacheRibbonContextPanelBack[1];
        colorText = bHot ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelTextNormal;
    }
    // A panel collapsed to a button gets its face from PaintRibbonButtonFace, so no ground is
    // painted here.
    if (pPanel->IsShownAsButton() || rectCaption.Height() <= 0 || !pTop->HasImages())
        return colorText;
    const int nImage = bHot ? 1 : 0;
    const BOOL bBottom = pBottom->HasImages();
    // Only the caption's height is used, not its position. With a panel from 0 to 90 and a caption
    // 17 high, the top strip covers 0 to 73 and the bottom one 73 to 90. Without a bottom strip
    // the top one covers everything.
    CRect rectTop = rect;
    if (bBottom)
        rectTop.bottom -= rectCaption.Height();
    PaintCachedThreeSlice(pDC, *pTop, *pTopCache, rectTop, nImage);
    if (bBottom)
    {
        CRect rectBottom = rect;
        rectBottom.top = rectTop.bottom;
        PaintCachedThreeSlice(pDC, *pBottom, *pBottomCache, rectBottom, nImage);
    }
    return colorText;
}

int CVrxPVisualManager2007::QueryQuickAccessOffset()
{
    return m_nStyleType == 1 ? 0 : 10;
}

void CVrxPVisualManager2007::PaintRibbonCaptionButton(CDC* pDC, CVrxPRibbonCaptionButton* pButton)
{
    if (!IsStyleInForce() || pButton == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonCaptionButton(pDC, pButton);
        return;
    }
    // The order differs from the application button's strip: here 1 is pressed and 2 is
    // highlighted. A button that is pressed but not highlighted counts as normal.
    const int nState = !pButton->HighlightedFlag() ? 0 : (pButton->PressedFlag() ? 1 : 2);
    // A button with a target belongs to a child window and is always drawn active. The others
    // follow the frame that holds their host window.
    const BOOL bChildButton = pButton->GetTarget() != NULL;
    BOOL bActive = TRUE;
    CWnd* pHost = pButton->GetHostWindow();
    if (!bChildButton && pHost != nullptr && pHost->GetSafeHwnd() != NULL)
        bActive = IsFrameActive(pHost->GetParent());
    CRect rect = pButton->GetElementRect();
    PaintCaptionButtonGlyph2007(pDC, &rect, pButton->CommandId(), nState, FALSE, bActive, bChildButton);
}
