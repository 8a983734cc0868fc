// The base look's tabs: the tab shapes by style, their interiors and
// labels, and the tab window's colours.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "themes/VrxPClipToPolygon.h"

#include <algorithm>
#include <vector>

namespace
{
// Answers the label's rectangle: the tab less the rows and columns its
// outline takes.
CRect PaintFlatTab(CDC* pDC, CRect rect, BOOL bActive, CVrxPBaseTabWnd* pTabWnd, COLORREF color)
{
    // Half the tab area's height is how far each side slants inward: with an area height of 20, a
    // tab from 0 to 60 has its narrow edge from 10 to 50.
    const int h = pTabWnd->tabAreaHeight / 2;
    CBrush brush;
    CBrush* pOldBrush = nullptr;
    // An active tab, or one with no colour of its own, is filled with whatever brush the caller
    // left selected in the DC, because Polygon fills with the current brush.
    if (!bActive && color != VrxPNoColor)
    {
        brush.CreateSolidBrush(color);
        pOldBrush = pDC->SelectObject(&brush);
    }
    // The wide edge lies on the page side, so it is the top edge for tabs at the bottom and the
    // bottom edge otherwise.
    if (pTabWnd->location == CVrxPBaseTabWnd::TabsAtBottom)
    {
        rect.bottom--;
        const POINT points[4] = {{rect.left, rect.top},
                                 {rect.left + h, rect.bottom - 1},
                                 {rect.right - h, rect.bottom - 1},
                                 {rect.right, rect.top}};
        pDC->Polygon(points, 4);
    }
    else
    {
        rect.top++;
        const POINT points[4] = {{rect.left + h, rect.top + 1},
                                 {rect.left, rect.bottom},
                                 {rect.right, rect.bottom},
                                 {rect.right - h, rect.top + 1}};
        pDC->Polygon(points, 4);
        rect.left += 2;
    }
    // The local brush has to leave the DC before its destructor runs at the end of this function.
    if (pOldBrush != nullptr)
        pDC->SelectObject(pOldBrush);
    return rect;
}

// Draws with the pen that is selected at the time; the list's storage is contiguous, so begin()
// serves as the point array.
void PolylineThrough(CDC* pDC, std::initializer_list<POINT> points)
{
    pDC->Polyline(points.begin(), static_cast<int>(points.size()));
}

// The outline of a stepped tab hanging down from its top edge: the sides
// slant one pixel per two rows, then one pixel per row near the far edge.
// Answers the left chain followed by the right chain reversed, and the
// label's edges.
std::vector<POINT> SteppedOutline(const CRect& rect, BOOL bTop, int& xLabelLeft, int& xLabelRight)
{
    // Both chains start at the page side and are built for a tab hanging down; a tab on top is
    // obtained by flipping the finished points.
    std::vector<POINT> left{{rect.left, rect.top}, {rect.left, rect.top + 2}};
    std::vector<POINT> right{{rect.right, rect.top}, {rect.right, rect.top + 2}};
    int x = rect.left + 1;
    int xr = rect.right - 1;
    int y = rect.top + 2;
    // The slow slant: each turn adds a two-row vertical piece and moves one pixel inward. For a
    // rectangle of 0, 0, 60, 20 it runs for y = 2 to 14 and leaves y = 16, x = 8 and xr = 52.
    for (; y < rect.bottom - 4; y += 2, x++, xr--)
    {
        left.insert(left.end(), {{x, y}, {x, y + 2}});
        right.insert(right.end(), {{xr, y}, {xr, y + 2}});
    }
    // A tab on top starts its steep part one pixel further out on each side, which also widens the
    // label by that much.
    if (bTop)
    {
        x--;
        xr++;
    }
    // The label spans the width reached where the steep part begins, so the text stays clear of
    // the slow slant. In the example above that is 7 to 53, or 6 to 54 for a tab on top.
    xLabelLeft = x - 1;
    xLabelRight = xr + 1;
    // The steep part covers the rows that remain, y = 16 to 18 in the example, and its last row
    // adds a short flat piece towards the far edge.
    for (; y < rect.bottom - 1; y++, x++, xr--)
    {
        left.insert(left.end(), {{x, y - 1}, {x + 1, y}});
        right.insert(right.end(), {{xr, y - 1}, {xr - 1, y}});
        if (y + 1 == rect.bottom - 1)
        {
            left.push_back({x + 3, y});
            right.push_back({xr - 2, y});
        }
    }
    left.push_back({x + 2, rect.bottom});
    right.push_back({xr - 2, rect.bottom});
    // Reversing the right chain makes one continuous path: down the left side, across the far edge
    // and back up the right. It ends at the page side without a closing line, so Polyline leaves
    // the tab open towards the page.
    left.insert(left.end(), right.rbegin(), right.rend());
    // The flip maps rect.top to rect.bottom and back, so the open side ends up at the bottom,
    // where the page is for a tab on top.
    if (bTop)
        for (POINT& point : left)
            point.y = rect.top + rect.bottom - point.y;
    return left;
}

// Answers the label rectangle.
CRect PaintSteppedTab(CVrxPVisualManager* pLook, CDC* pDC, const CRect& rect, int nIndex, BOOL bActive,
                      CVrxPBaseTabWnd* pTabWnd, COLORREF color)
{
    CVrxPGlobals& globals = VrxPGlobals();
    int xLabelLeft = rect.left;
    int xLabelRight = rect.right;
    const std::vector<POINT> outline =
        SteppedOutline(rect, pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop, xLabelLeft, xLabelRight);
    const int nPoints = static_cast<int>(outline.size());
    {
        // The clip object lives only within these braces, so it is gone before the outline is
        // drawn along the polygon's border.
        const VrxPClipToPolygon clip(pDC, outline.data(), nPoints, WINDING);
        CBrush brush(color != VrxPNoColor ? color : globals.colorFace);
        // The brush is an offer: PaintTabInterior takes the window brush instead for an active tab
        // without a colour of its own, outside high contrast.
        pLook->PaintTabInterior(pDC, rect, &brush, nIndex, bActive, pTabWnd);
    }
    CPen pen(PS_SOLID, 1, globals.colorBarShade);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polyline(outline.data(), nPoints);
    pDC->SelectObject(pOldPen);
    return CRect(xLabelLeft, rect.top, xLabelRight, rect.bottom);
}

// The two slanted styles: a tab leaning over its left neighbour (code 4
// with a rounded foot, code 5 with a straight one). Answers the label
// rectangle.
CRect PaintSlantedTab(CVrxPVisualManager* pLook, CDC* pDC, const CRect& rect, int nIndex, BOOL bActive,
                      CVrxPBaseTabWnd* pTabWnd, COLORREF color)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect& area = pTabWnd->tabArea;
    const BOOL bTop = pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop;
    const BOOL bCode5 = pTabWnd->styleCode == 5;
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    const int h = rect.Height();
    // Both codes use eight points, so the indexes below mean the same corner in each; code 5
    // simply repeats its first point. With l = 0, t = 0, h = 20, code 5 slants from (2, 20) to
    // (20, 2) and code 4 from (4, 18) to (20, 2), one pixel per row in both.
    POINT points[8] = {{l, b},
                       bCode5 ? POINT{l, b} : POINT{l + 2, b - 1},
                       bCode5 ? POINT{l + 2, b} : POINT{l + 4, b - 2},
                       {l + h, t + 2},
                       {l + h + 4, t},
                       {r - 2, t},
                       {r, t + 2},
                       {r, b}};
    // Inside the slanted left edge and the top edge, and the corner
    // between them; mirrored with the outline.
    POINT highlight[4] = {{points[2].x + 1, points[2].y}, {points[3].x + 1, points[3].y},
                          {points[4].x, points[4].y + 1}, {points[5].x, points[5].y + 1}};
    BOOL bClipped = FALSE;
    // Points past the tab area are pulled back to its right edge instead of being clipped away, so
    // the fill, its bounds and the outline share the same cut shape.
    for (POINT& point : points)
        if (point.x > area.right)
        {
            point.x = area.right;
            bClipped = TRUE;
        }
    for (POINT& point : highlight)
        point.x = std::min<int>(point.x, area.right);
    // The mirror maps t to b - 1 and b to t - 1. For a tab from 0 to 20 the foot lands on row -1,
    // one row above the rectangle, just as it lies on row b for a tab on top. The highlight must
    // be mirrored with it.
    if (!bTop)
    {
        for (POINT& point : points)
            point.y = t + b - point.y - 1;
        for (POINT& point : highlight)
            point.y = t + b - point.y - 1;
    }

    // This region is used just for its bounding box. The box follows the mirrored and cut points,
    // which can differ from rect, so the interior fill reaches every part of the polygon.
    CRgn region;
    region.CreatePolygonRgn(points, 8, WINDING);
    CRect rectBounds;
    region.GetRgnBox(&rectBounds);
    {
        const VrxPClipToPolygon clip(pDC, points, 8, WINDING);
        CBrush brush(color != VrxPNoColor ? color : globals.colorFace);
        pLook->PaintTabInterior(pDC, rectBounds, &brush, nIndex, bActive, pTabWnd);
    }

    // The saved state brings back the clip region after the exclusions below, which apply to the
    // outline and highlights and not to the interior already painted.
    const int nOutline = pDC->SaveDC();
    // Keeps the edges of a tab that starts left of the tab area from being drawn outside it.
    pDC->ExcludeClipRect(0, t - 1, area.left, b + 1);
    // The previous tab lies over this one's foot; a straight foot runs on
    // the row past the tab, which it covers too.
    if (!bActive && nIndex != pTabWnd->firstShownTab)
        pDC->ExcludeClipRect(area.left, bTop ? t + 1 : (bCode5 ? t - 1 : t), points[4].x - 10,
                             bTop ? (bCode5 ? b + 1 : b) : b - 1);
    // The outline and the closing line of a cut tab use the pen the DC arrived with; the highlight
    // pens are selected afterwards.
    pDC->Polyline(points, 8);
    // The cut side is drawn over the full height, including the two rows at the corner that the
    // pulled-in outline does not cover with a vertical line.
    if (bClipped)
    {
        pDC->MoveTo(area.right, t);
        pDC->LineTo(area.right, b);
    }
    CPen penHighlight(PS_SOLID, 1, globals.colorBarLightEdge);
    CPen penShadow(PS_SOLID, 1, globals.colorBarShade);
    CPen* pOldPen = pDC->SelectObject(&penHighlight);
    PolylineThrough(pDC, {highlight[0], highlight[1]});
    PolylineThrough(pDC, {highlight[2], highlight[3]});
    // The corner between the slanted and the top highlight is drawn in shadow, and just for an
    // inactive, uncut tab in a look with dark edges; otherwise it stays as the outline left it.
    if (!bActive && !bClipped && pLook->tabDarkEdge)
    {
        pDC->SelectObject(&penShadow);
        PolylineThrough(pDC, {highlight[1], highlight[2]});
    }
    // The local pens must be out of the DC before they are destroyed.
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(nOutline);

    if (bActive)
    {
        // Two rows beyond the foot join the active tab to the page: b and b + 1 for a tab on top,
        // t - 2 and t - 1 otherwise. This comes after RestoreDC so that the exclusions above
        // cannot cut into the band.
        CRect rectBand(bCode5 ? l + 3 : l + 1, bTop ? b : t - 2, bCode5 ? r : r + 1, 0);
        rectBand.bottom = rectBand.top + 2;
        pDC->FillSolidRect(&rectBand, color != VrxPNoColor ? color : globals.colorWindow);
    }

    CRect rectLabel = rect;
    // An active code 5 tab gives its label more room: at a height of 20 the text starts 15 pixels
    // in, not 20. With an icon the whole rectangle is then moved right by one image margin.
    const BOOL bShrinkLess = bCode5 && bActive;
    rectLabel.left += bShrinkLess ? h * 3 / 4 : h;
    rectLabel.right -= bShrinkLess ? CVrxPBaseTabWnd::TabImageMargin * 3 / 4 : CVrxPBaseTabWnd::TabImageMargin;
    const CVrxPBaseTabWnd::Tab* pTab = pTabWnd->TabAt(nIndex);
    if (bShrinkLess && pTab != nullptr && pTab->icon != NULL)
        rectLabel.OffsetRect(CVrxPBaseTabWnd::TabImageMargin, 0);
    // Ends the label two pixels inside the tab area. If too little width is left for the image and
    // two margins, PaintTabLabel draws nothing.
    rectLabel.right = std::min<int>(rectLabel.right, area.right - 2);
    return rectLabel;
}

// Paints in three layers whose order matters: the interior, the edges over it, and for an active
// tab the band that opens it to the page.
void Paint3dTab(CVrxPVisualManager* pLook, CDC* pDC, const CRect& rect, int nIndex, BOOL bActive,
                CVrxPBaseTabWnd* pTabWnd, COLORREF color)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect& area = pTabWnd->tabArea;
    const BOOL bTop = pTabWnd->location == CVrxPBaseTabWnd::TabsAtTop;
    // A tab without a colour is left unfilled unless the look asks for it, so what was painted
    // beneath shows through.
    if (color != VrxPNoColor || pLook->fillPlainTabs)
    {
        CBrush brush(color != VrxPNoColor ? color : globals.colorFace);
        CRect rectInterior = rect;
        rectInterior.DeflateRect(1, 0);
        if (bTop)
            rectInterior.bottom--;
        else
            rectInterior.top++;
        // The fill is cut by hand because the clip to the tab area is set later, for the edges
        // alone.
        if (rectInterior.right > area.right)
            rectInterior.right = area.right;
        pLook->PaintTabInterior(pDC, rectInterior, &brush, nIndex, bActive, pTabWnd);
    }
    CPen penHighlight(PS_SOLID, 1, globals.colorBarLightEdge);
    CPen penShadow(PS_SOLID, 1, globals.colorBarShade);
    CPen penDark(PS_SOLID, 1, globals.colorBarDarkShade);
    const BOOL bDarkEdge = pLook->tabDarkEdge;
    // Saved before the first pen is selected, so RestoreDC puts back both the pen and the clip.
    // The pens are declared earlier and therefore outlive their selection.
    const int nSaved = pDC->SaveDC();
    if (rect.right > area.right)
        pDC->IntersectClipRect(area);
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    if (bTop)
    {
        // The right edge of an active tab starts one row lower, so that it meets the page.
        const int yEnd = bActive ? b : b - 1;
        pDC->SelectObject(bDarkEdge ? &penDark : &penShadow);
        PolylineThrough(pDC, {{r, yEnd}, {r, t + 2}, {r - 2, t}});
        // With dark edges the right side is dark, the left and top are highlighted and a shadow
        // line lies just inside the right. Without them the shadow pen stays selected and draws
        // the whole outline in one colour.
        if (bDarkEdge)
            pDC->SelectObject(&penHighlight);
        PolylineThrough(pDC, {{r - 2, t}, {l + 2, t}, {l, t + 2}, {l, b}});
        if (bDarkEdge)
        {
            pDC->SelectObject(&penShadow);
            PolylineThrough(pDC, {{r - 1, yEnd}, {r - 1, t + 1}});
        }
    }
    else
    {
        pDC->SelectObject(bDarkEdge ? &penHighlight : &penShadow);
        PolylineThrough(pDC, {{l, t}, {l, b - 2}});
        // On a bottom tab the light falls on the left side alone; the far edge and the right side
        // are dark, with the shadow line one pixel inside them.
        if (bDarkEdge)
            pDC->SelectObject(&penDark);
        PolylineThrough(pDC, {{l, b - 2}, {l + 2, b}, {r - 2, b}, {r, b - 2}, {r, t - 1}});
        if (bDarkEdge)
        {
            pDC->SelectObject(&penShadow);
            PolylineThrough(pDC, {{l + 3, b - 1}, {r - 2, b - 1}, {r - 1, b - 2}, {r - 1, t - 1}});
        }
    }
    pDC->RestoreDC(nSaved);
    if (bActive)
    {
        // The active tab runs on into the page under it.
        CRect rectBand(rect.left, bTop ? rect.bottom : rect.top - 2, rect.right, 0);
        rectBand.bottom = rectBand.top + 2;
        if (color != VrxPNoColor)
            pDC->FillSolidRect(&rectBand, color);
        else
            pDC->FillRect(&rectBand, &globals.brushBarFace);
    }
}
} // namespace

// Paints one tab in two steps: a painter chosen by style draws the shape and answers the label's
// rectangle, then PaintTabLabel fills that rectangle with image and text.
void CVrxPVisualManager::PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd)
{
    const COLORREF color = pTabWnd->TabColor(nIndex);
    CRect rectClip;
    // The clip box is taken before anything is painted and limits the label at the end.
    pDC->GetClipBox(&rectClip);
    CRect rectLabel = rect;

    if (pTabWnd->IsFlatTabStyle())
    {
        rectLabel = PaintFlatTab(pDC, rect, bActive, pTabWnd, color);
    }
    else if (pTabWnd->IsRoundedTabStyle())
    {
        rectLabel = PaintSteppedTab(this, pDC, rect, nIndex, bActive, pTabWnd, color);
    }
    else
    {
        // In code 4 an inactive tab at left 100 with height 20, not the first, needs the area to
        // reach 130 (100 + 20 + 10); an active one needs 110. The return comes before the DC is
        // changed, so nothing has to be undone.
        const CRect& area = pTabWnd->tabArea;
        // In code 4 every tab but the first and the active one hides its
        // foot under its neighbour.
        const int d = pTabWnd->styleCode == 4 && nIndex != 0 && !bActive ? rect.Height() : 0;
        // A tab that shows less than 10 pixels of itself is left out.
        if (area.right < rect.left + d + 10 || area.left >= rect.right - 10)
            return;
        if (pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle())
            rectLabel = PaintSlantedTab(this, pDC, rect, nIndex, bActive, pTabWnd, color);
        else
            Paint3dTab(this, pDC, rect, nIndex, bActive, pTabWnd, color);
    }

    const CVrxPBaseTabWnd::Tab* pTab = pTabWnd->TabAt(nIndex);
    // This colour reaches a flat tab's text directly. For other styles it is what remains when
    // QueryTabTextColor gives no usable colour.
    const COLORREF colorOldText = pDC->GetTextColor();
    if (!bActive && pTab != nullptr && pTab->textColor != VrxPNoColor)
        pDC->SetTextColor(pTab->textColor);
    // Saved after the text colour is set, so RestoreDC does not bring the old colour back; the
    // last line does that.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectClip);
    PaintTabLabel(pDC, rectLabel, nIndex, bActive, pTabWnd, VrxPNoColor);
    pDC->RestoreDC(nSaved);
    pDC->SetTextColor(colorOldText);
}

// Fills with pBrush except for an active tab of a slanted or rounded style that has no own colour,
// which takes the window colour to match the page. High contrast keeps to pBrush as well. Flat
// tabs do not pass through here.
void CVrxPVisualManager::PaintTabInterior(CDC* pDC, CRect rect, CBrush* pBrush, int nIndex, BOOL bActive,
                                          CVrxPBaseTabWnd* pTabWnd)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bShaped =
        pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle() || pTabWnd->IsRoundedTabStyle();
    if (bActive && bShaped && pTabWnd->TabColor(nIndex) == VrxPNoColor && !globals.highContrastBlack &&
        !globals.highContrastWhite)
        pDC->FillRect(&rect, &globals.brushWindow);
    else
        pDC->FillRect(&rect, pBrush);
}

void CVrxPVisualManager::PaintTabLabel(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd,
                                       COLORREF colorText)
{
    const CVrxPBaseTabWnd::Tab* pTab = pTabWnd->TabAt(nIndex);
    if (pTab == nullptr)
        return;
    // The text must not paint a background over the interior; each way out below puts the old mode
    // back.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const UINT nNoPrefix = pTabWnd->noPrefix ? DT_NOPREFIX : 0;
    // Flat tabs show centred text without image, and in the DC's current text colour.
    if (pTabWnd->IsFlatTabStyle())
    {
        pDC->DrawText(pTab->label, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | nNoPrefix);
        pDC->SetBkMode(nOldMode);
        return;
    }
    // An icon takes precedence over an image index, and the index counts only if the window has an
    // image list.
    const BOOL bHasImage = pTab->icon != NULL || (pTab->image >= 0 && pTabWnd->TabImageList() != nullptr);
    const int w = bHasImage ? pTabWnd->imageSize.cx : 0;
    const int h = pTabWnd->imageSize.cy;
    // A tab too narrow for its image and two margins shows neither image nor text.
    if (rect.Width() < w + 2 * CVrxPBaseTabWnd::TabImageMargin)
    {
        pDC->SetBkMode(nOldMode);
        return;
    }
    // The image is centred vertically: 16 rows in a tab of 20 start 2 rows down.
    const CPoint ptImage(rect.left + 4, rect.top + (rect.Height() - h) / 2);
    if (pTab->icon != NULL)
        ::DrawState(pDC->GetSafeHdc(), NULL, NULL, reinterpret_cast<LPARAM>(pTab->icon), 0, ptImage.x, ptImage.y,
                    w, h, DST_ICON);
    else if (bHasImage)
        pTabWnd->TabImageList()->Draw(pDC, pTab->image, ptImage, ILD_TRANSPARENT);
    CRect rectText = rect;
    // A 16-pixel image covers 4 to 20 from the left and the text starts at 22. Without an image w
    // is 0 and the text starts at 6.
    rectText.left = rect.left + w + 6;
    if (rectText.Width() < 2 * w && !pTabWnd->IsRoundedTabStyle())
        rectText.right -= 3;
    // A colour from the caller wins; PaintTab passes none, so the look is asked there.
    COLORREF colorUsed = colorText;
    if (colorUsed == VrxPNoColor)
        colorUsed = QueryTabTextColor(pTabWnd, nIndex, bActive);
    const COLORREF colorOld = pDC->GetTextColor();
    // A look answers 0xFF000000 where its style gave no colour.
    if (colorUsed != VrxPNoColor && (colorUsed & 0xFF000000) == 0)
        pDC->SetTextColor(colorUsed);
    UINT nFormat = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | nNoPrefix;
    if (pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle())
        nFormat |= DT_CENTER;
    pDC->DrawText(pTab->label, &rectText, nFormat);
    pDC->SetTextColor(colorOld);
    pDC->SetBkMode(nOldMode);
}

// Fills every output without testing the pointers, so the caller must supply them all. The brushes
// belong to the globals and must not be deleted.
void CVrxPVisualManager::QueryTabColors(CVrxPBaseTabWnd* pTabWnd, COLORREF* pShadow, COLORREF* pText,
                                        COLORREF* pHighlight, COLORREF* pFace, COLORREF* pDarkShadow,
                                        COLORREF* pLight, CBrush** ppFaceBrush, CBrush** ppDarkShadowBrush)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bButtons = pTabWnd->buttonColors;
    const COLORREF colorActive = pTabWnd->TabColor(pTabWnd->activeTab);
    // In code 4 the face follows the active tab's colour; the face brush set below does not and
    // stays with the chosen colour set.
    if (pTabWnd->styleCode == 4 && colorActive != VrxPNoColor)
        *pFace = colorActive;
    else
        *pFace = bButtons ? globals.colorFace : globals.colorBarFace;
    // Code 5 gets the shade as its highlight too, so its light and shaded edges look alike.
    const BOOL bShadowHighlight = pTabWnd->styleCode == 5;
    if (bButtons)
    {
        *pShadow = globals.colorShade;
        *pText = globals.colorButtonText;
        *pHighlight = bShadowHighlight ? globals.colorShade : globals.colorLightEdge;
        *pDarkShadow = globals.colorDarkShade;
        *pLight = globals.colorLight;
        *ppFaceBrush = &globals.brushFace;
    }
    else
    {
        *pShadow = globals.colorBarShade;
        *pText = globals.colorBarText;
        *pHighlight = bShadowHighlight ? globals.colorBarShade : globals.colorBarLightEdge;
        *pDarkShadow = globals.colorBarDarkShade;
        *pLight = globals.colorBarLight;
        *ppFaceBrush = &globals.brushBarFace;
    }
    *ppDarkShadowBrush = &globals.brushDarkShade;
}

// FALSE means nothing was painted because the active tab has no colour, which leaves the area to
// the caller.
BOOL CVrxPVisualManager::PaintTabAreaColorFill(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd)
{
    const COLORREF color = pTabWnd->TabColor(pTabWnd->activeTab);
    if (color == VrxPNoColor)
        return FALSE;
    pDC->FillSolidRect(&rect, color);
    return TRUE;
}
