// Painting the tab strip in each style, and the frame around the content.

#include "panes/CVrxPTabWnd.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

// Paints the strip of tabs, the frame around the content, the splitter and the resize edge, using
// rectangles that the layout code has already stored. A paint goes through a memory DC into one
// routine, which takes its colours from the visual manager, fills the background, has the content
// frame drawn and then puts the tabs on top. The tabs themselves are drawn by the visual manager,
// one at a time, the active one last. Erasing fills the client only when no tab is visible, and
// always reports the background as handled.
BOOL CVrxPTabWnd::OnEraseBkgnd(CDC* pDC)
{
    if (!SkipBackgroundErase && CountVisibleTabs() == 0)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        pDC->FillRect(&rectClient, &VrxPGlobals().brushFace);
    }
    return TRUE;
}

void CVrxPTabWnd::OnPaint()
{
    // The buffer is built on the paint DC and declared after it, so it is destroyed first, while
    // the paint DC still exists.
    CPaintDC dc(this);
    CVrxPMemoryDC buffer(dc, this);
    PaintStrip(&buffer.GetDC());
}

// Draws one tab that is not flat. From TabStyleSlanted on, a tab that starts left of the strip is
// left out whole rather than drawn cut.
void CVrxPTabWnd::DrawTab(CDC* pDC, const Tab& tab, BOOL bActive)
{
    if (!tab.visible || tab.rect.IsRectEmpty() || (styleCode >= TabStyleSlanted && tab.rect.left < tabArea.left))
        return;
    // Only the tabs the paint reaches are drawn.
    CRect rectClip;
    // The overlap is tested only when the clip box is known and not empty; otherwise the tab is
    // drawn.
    CRect rectMeet;
    if (pDC->GetClipBox(&rectClip) != NULLREGION && !rectClip.IsRectEmpty() &&
        !rectMeet.IntersectRect(&rectClip, &tab.rect))
        return;
    // The index is the tab's distance from the start of the vector, so the argument must be an
    // element of tabs itself, never a copy.
    CVrxPVisualManager::Instance()->PaintTab(pDC, tab.rect, static_cast<int>(&tab - tabs.data()), bActive, this);
}

// Flat tabs may be scrolled partly out on the left, so unlike DrawTab this has no test of the left
// edge; the clip set in PaintStrip cuts them.
void CVrxPTabWnd::DrawFlatTab(CDC* pDC, const Tab& tab, BOOL bActive)
{
    if (!tab.visible || tab.rect.IsRectEmpty())
        return;
    CVrxPVisualManager::Instance()->PaintTab(pDC, tab.rect, static_cast<int>(&tab - tabs.data()), bActive, this);
}

// Works from back to front: background, content frame, inactive tabs, active tab, then splitter,
// scroll mark and resize edge. Later steps draw over earlier ones, so their order matters.
void CVrxPTabWnd::PaintStrip(CDC* pDC)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    StripColors colors;
    pLook->QueryTabColors(this, &colors.shadow, &colors.text, &colors.highlight, &colors.frame, &colors.dark,
                          &colors.light, &colors.background, &colors.flatBackground);
    const COLORREF colorShadow = colors.shadow;
    const COLORREF colorHighlight = colors.highlight;
    const COLORREF colorDark = colors.dark;
    CBrush* pBackground = colors.background;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int b = TabBorderSize();
    const BOOL bStripShown = TabAreaHeight() > 0;
    // The band runs from the client's outer edge to the inner edge of the strip, over the full
    // client width.
    CRect band = rectClient;
    if (location == TabsAtTop)
        band.bottom = tabArea.bottom;
    else
        band.top = tabArea.top;

    CPen penShadow(PS_SOLID, 1, colorShadow);
    CPen penText(PS_SOLID, 1, colors.text);
    // Pens, brushes, fonts, colours and clip region changed from here on are undone by the
    // RestoreDC at the end.
    const int nSaved = pDC->SaveDC();
    if (pBackground != nullptr)
        pDC->SelectObject(pBackground);
    pDC->SelectObject(&penShadow);
    // With an active tab the content area is kept out of the painting. Without one the whole
    // client is painted.
    if (!tabs.empty() && activeTab >= 0)
        pDC->ExcludeClipRect(&m_rectContent);
    // With edge bands the frame's own fill covers what lies beside the strip.
    colors.colorFill = pLook->PaintTabAreaColorFill(pDC, rectClient, this);
    // Must follow the assignment of colorFill, which PaintContentFrame also reads from the same
    // structure to reach the same decision.
    const BOOL bEdgeBands = frameEdges && !colors.colorFill && b > 0 && pBackground != nullptr;
    if (!colors.colorFill && !bEdgeBands && pBackground != nullptr)
        pDC->FillRect(&rectClient, pBackground);
    if (bStripShown)
        pLook->PaintTabAreaBackground(pDC, band, this);
    PaintContentFrame(pDC, band, colors);
    // PaintContentFrame may have selected a pen of its own, so the shadow pen is chosen again for
    // the lines below.
    pDC->SelectObject(&penShadow);
    if (DrawTopFrameLine && location == TabsAtTop)
    {
        pDC->MoveTo(rectClient.left, band.bottom);
        pDC->LineTo(rectClient.left, rectClient.top);
        pDC->LineTo(rectClient.right - 1, rectClient.top);
        pDC->LineTo(rectClient.right - 1, band.bottom);
    }

    // A strip under 6 pixels in either direction gets no tabs.
    if (bStripShown && tabArea.Width() >= 6 && tabArea.Height() >= 6)
    {
        CRect rectClip = tabArea;
        // Tabs may reach one pixel past the strip sideways and the border's width above and below
        // it.
        rectClip.InflateRect(1, b);
        pDC->IntersectClipRect(&rectClip);
        HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), m_bFlat ? m_tabFont.GetSafeHandle()
                                                                     : VrxPGlobals().fontRegular.GetSafeHandle());
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(VrxPGlobals().colorButtonText);
        auto draw = [&](int i, BOOL bActive) {
            const Tab& tab = tabs[static_cast<size_t>(i)];
            if (m_bFlat)
                DrawFlatTab(pDC, tab, bActive);
            else
                DrawTab(pDC, tab, bActive);
        };
        if (m_bFlat)
            pDC->SelectObject(&penText);
        // Going from the last tab to the first lets each tab cover the edge of its right neighbour
        // where they overlap. The active tab is left for the end so that it covers both sides.
        for (int i = CountTabs() - 1; i >= 0; i--)
            if (i != activeTab)
                draw(i, FALSE);
        // A value that is not negative is used as an index into tabs, so activeTab must stay below
        // the tab count.
        if (activeTab >= 0)
        {
            pDC->SetTextColor(VrxPGlobals().colorWindowText);
            CBrush activeBrush;
            if (m_bFlat)
            {
                activeBrush.CreateSolidBrush(ActiveTabBackground());
                pDC->SelectObject(&activeBrush);
                ::SelectObject(pDC->GetSafeHdc(), m_boldTabFont.GetSafeHandle());
                pDC->SetTextColor(ActiveTabForeground());
            }
            else if (m_bBoldActiveTab && (!IsInMdiClientArea() || ActiveTabGroup))
            {
                ::SelectObject(pDC->GetSafeHdc(), VrxPGlobals().fontBold.GetSafeHandle());
            }
            draw(activeTab, TRUE);
            const Tab& active = tabs[static_cast<size_t>(activeTab)];
            // The active flat tab is open toward the content.
            if (m_bFlat && active.visible && !active.rect.IsRectEmpty())
            {
                CPen penJoin(PS_SOLID, 1, ActiveTabBackground());
                CPen* pOldPen = pDC->SelectObject(&penJoin);
                // This is the same row on which PaintContentFrame draws the flat strip's line.
                // With tabArea.bottom at 24 and tabs at the top, the tab's bottom is 24 - 2 + 2 =
                // 24, so the background colour erases that line under the tab.
                const int y = location == TabsAtTop ? active.rect.bottom : active.rect.top;
                // A tab scrolled partly out opens the line only from the strip's start, not from
                // its own hidden left edge.
                pDC->MoveTo(std::max(active.rect.left + 1, tabArea.left + 1), y);
                pDC->LineTo(active.rect.right, y);
                pDC->SelectObject(pOldPen);
            }
            // Takes activeBrush out of the DC before it is destroyed at the end of this block; GDI
            // must not delete a brush still selected.
            if (pBackground != nullptr)
                pDC->SelectObject(pBackground);
        }
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
        // Dropping the clip for the tabs also drops the exclusion of the content, which therefore
        // has to be set again.
        pDC->SelectClipRgn(nullptr);
        if (!tabs.empty() && activeTab >= 0)
            pDC->ExcludeClipRect(&m_rectContent);
    }
    if (!m_rectSplitter.IsRectEmpty())
    {
        if (pBackground != nullptr)
            pDC->FillRect(&m_rectSplitter, pBackground);
        CRect rectSplitter = m_rectSplitter;
        pDC->Draw3dRect(&rectSplitter, colorDark, colorShadow);
        rectSplitter.DeflateRect(1, 1);
        pDC->Draw3dRect(&rectSplitter, colorShadow, colorHighlight);
    }
    // Tabs scrolled out to the left leave a mark at the strip's start.
    if (m_bFlat && m_nScrollOffset > 0 && bStripShown)
    {
        pDC->SelectObject(&penShadow);
        pDC->MoveTo(tabArea.left - 1, location == TabsAtTop ? tabArea.top : tabArea.top + 2);
        pDC->LineTo(tabArea.left - 1, location == TabsAtTop ? tabArea.bottom - 2 : tabArea.bottom);
    }
    if (!m_rectResizeEdge.IsRectEmpty())
    {
        if (pBackground != nullptr)
            pDC->FillRect(&m_rectResizeEdge, pBackground);
        pDC->SelectObject(&penShadow);
        // ArrangeTabs sets this rectangle for two values: 1 is an edge at the right, marked along
        // its left side, and 2 one at the bottom, marked along its top.
        if (m_nResizeEdge == 1)
        {
            pDC->MoveTo(m_rectResizeEdge.left, m_rectResizeEdge.top);
            pDC->LineTo(m_rectResizeEdge.left, m_rectResizeEdge.bottom);
        }
        else
        {
            pDC->MoveTo(m_rectResizeEdge.left, m_rectResizeEdge.top);
            pDC->LineTo(m_rectResizeEdge.right, m_rectResizeEdge.top);
        }
    }
    pDC->RestoreDC(nSaved);
}

// With a border it draws either the content frame or, lacking that, the edge bands around the
// whole client. With neither of those set it draws nothing, and without a border only an outline.
void CVrxPTabWnd::PaintContentFrame(CDC* pDC, const CRect& band, const StripColors& colors)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    const int b = TabBorderSize();
    const BOOL bStripShown = TabAreaHeight() > 0;
    // Leaves out the b > 0 test of PaintStrip because both branches that use it test the border
    // themselves.
    const BOOL bEdgeBands = frameEdges && !colors.colorFill && colors.background != nullptr;
    CPen penText(PS_SOLID, 1, colors.text);
    CPen penHighlight(PS_SOLID, 1, colors.highlight);
    if (b > 0 && hasContentFrame)
    {
        CRect rectFrame = rectClient;
        if (location == TabsAtTop)
            rectFrame.top = band.bottom;
        else
            rectFrame.bottom = band.top;
        if (bEdgeBands)
            pDC->FillRect(&rectFrame, colors.background);
        if (m_bFlat)
        {
            const int y = location == TabsAtTop ? tabArea.bottom : tabArea.top;
            pDC->SelectObject(&penText);
            pDC->MoveTo(rectFrame.left, y);
            pDC->LineTo(rectFrame.right, y);
        }
        pDC->Draw3dRect(&rectFrame, colors.frame, colors.frame);
        if (bStripShown && frameEdges)
            pDC->Draw3dRect(&rectFrame, colors.shadow, colors.shadow);
        if (styleCode != TabStyleSlanted)
        {
            // The row facing the strip is drawn again over the frame. At the bottom that is one
            // less than rectFrame.bottom, which lies just outside the rectangle.
            const int y = location == TabsAtTop ? rectFrame.top : rectFrame.bottom - 1;
            pDC->SelectObject(location == TabsAtTop ? &penHighlight : &penText);
            pDC->MoveTo(rectFrame.left, y);
            pDC->LineTo(rectFrame.right, y);
        }
    }
    else if (b > 0 && bEdgeBands)
    {
        CRect rectFrame = rectClient;
        pDC->FillRect(&rectFrame, colors.background);
        pDC->Draw3dRect(&rectFrame, colors.highlight, colors.dark);
        rectFrame.DeflateRect(1, 1);
        pDC->Draw3dRect(&rectFrame, colors.light, colors.shadow);
        if (b > 2)
        {
            // The rectangle is already one pixel in, so the innermost ring lies b - 1 pixels from
            // the client's edge: with b = 5 the three rings lie at 0, 1 and 4.
            rectFrame.DeflateRect(b - 2, b - 2);
            pDC->Draw3dRect(&rectFrame, colors.dark, colors.highlight);
        }
    }
    else if (b == 0)
    {
        // Without a border the window keeps a one-pixel outline, reaching a
        // pixel into the strip.
        CRect rectOutline = rectClient;
        if (location == TabsAtTop)
            rectOutline.top = band.bottom - 1;
        else
            rectOutline.bottom = band.top + 1;
        CBrush* pBrush = m_bFlat ? colors.flatBackground : colors.background;
        if (pBrush != nullptr)
            pDC->FrameRect(&rectOutline, pBrush);
    }
}
