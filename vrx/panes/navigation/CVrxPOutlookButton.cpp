/*
 * Measures and paints one button of an outlook bar pane. Measure must run before Draw, as it
 * leaves in labelFits whether the label is centred or cut with an ellipsis. AttachToParent sets
 * the pane, from which Draw takes the background kind and the text colour, while the image comes
 * from the list the panes share and not from the one passed in. The image size is kept per button
 * and has to be set for either step to place things correctly.
 */
#include "panes/navigation/CVrxPOutlookButton.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CDC.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CVrxPOutlookButton, CVrxPToolbarButton, 1)

void CVrxPOutlookButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarButton::AssignFrom(other);
    // A source of another button class gives its base fields only, and the image size here stays
    // as it was. The pane is not copied, since it follows from the parent window.
    if (const auto* pOther = dynamic_cast<const CVrxPOutlookButton*>(&other))
    {
        imageWidth = pOther->imageWidth;
        imageHeight = pOther->imageHeight;
    }
}

CSize CVrxPOutlookButton::Measure(CDC& dc, int nWidth, int nImageHeight, BOOL bVertical)
{
    CString label = text;
    if (bVertical)
    {
        const int nSpaces = dc.GetTextExtent(CString("   ")).cx;
        // The label wraps a few pixels short of the column, by the width of three spaces.
        // DT_CALCRECT still widens the rectangle when a single word is longer than that, and this
        // is how labelFits can become FALSE below.
        CRect rectLabel(0, 0, std::max(nWidth - nSpaces, 1), 0);
        int nLabelHeight = 0;
        if (textShown && !label.IsEmpty())
            nLabelHeight = dc.DrawText(label, &rectLabel, DT_CALCRECT | DT_WORDBREAK);
        else
            rectLabel.right = 0;
        labelFits = rectLabel.Width() <= nWidth;
        // For a column 100 wide, a 32 pixel image and a label of 60 x 13, the size is 60 x 55: the
        // label is wider than 32 + 4, and the height is 32 + 13 + 10.
        const int nButtonWidth = std::max(std::min(nWidth, rectLabel.Width()), imageWidth + 4);
        return CSize(nButtonWidth, nImageHeight + nLabelHeight + 10);
    }
    // A width of 1 breaks the label at each space, so the rectangle grows to its widest word. In a
    // row nWidth is added to that and is no limit: 32 with a 40 pixel word gives 82.
    CRect rectLabel(0, 0, 1, nImageHeight);
    dc.DrawText(label, &rectLabel, DT_CALCRECT | DT_WORDBREAK);
    labelFits = TRUE;
    return CSize(nWidth + rectLabel.Width() + 10, std::max(imageHeight, std::min(nImageHeight, rectLabel.Height())));
}

void CVrxPOutlookButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList*, BOOL bHorizontal,
                              BOOL bCustomize, BOOL bHighlighted, BOOL, BOOL)
{
    CDC& dc = *pDC;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const BOOL bHighColor = pane != nullptr && pane->HasHighColorBackground();
    const BOOL bPressed = (style & stylePressed) != 0;
    // A button held down under the pointer moves image and label by one pixel, though not during
    // customising.
    const int nShift = !bCustomize && bHighlighted && bPressed ? 1 : 0;
    CRect rect = rectButton;
    CSize extra(0, 0);
    if (UsesBarPadding())
    {
        extra = pLook->QueryButtonExtraSize();
        rect.DeflateRect(extra.cx / 2 + 1, extra.cy / 2 + 1);
    }

    CVrxPToolbarImageList* pImages = CVrxPOutlookBarPane::PaneImages();
    const int nImage = GetEffectiveImage();
    CRect rectFrame = rect;
    CRect rectLabel = rect;
    // An image number outside the list counts as no image: frame and label then use the whole
    // button.
    if (pImages != nullptr && nImage >= 0 && nImage < pImages->GetCount())
    {
        CPoint ptImage;
        if (bHorizontal)
        {
            ptImage = CPoint(rect.left + imageMargin + extra.cx, rect.top + (rect.Height() - imageHeight) / 2);
            rectLabel.left = rect.left + imageWidth + 10;
            // DrawText centres vertically for single lines only, so the wrapped label is measured
            // and placed by hand. A 26 pixel label in a height of 40 starts 7 pixels down.
            const int nLabelHeight = std::min(static_cast<int>(rect.Height()), LabelHeight(dc, rectLabel.Width()));
            rectLabel.top = rect.top + (rect.Height() - nLabelHeight) / 2;
            rectLabel.bottom = rectLabel.top + nLabelHeight;
        }
        else
        {
            ptImage = CPoint(rect.left + (rect.Width() - imageWidth) / 2, rect.top + imageMargin + extra.cy);
            rectLabel.top = rect.top + imageMargin + imageHeight + labelGap;
        }
        ptImage.Offset(nShift, nShift);
        const CRect rectImage(ptImage, CSize(imageWidth, imageHeight));
        // From here on the frame hugs the image, and the state frame drawn later surrounds the
        // image without the label.
        rectFrame = rectImage;
        rectFrame.InflateRect(2, 2);
        if (bHighColor)
        {
            if (bHighlighted && !bCustomize)
                CVrxPPainter(dc).LightenRect(rectFrame, 85);
        }
        else
        {
            if (UsesBarPadding())
                rectFrame.InflateRect(extra.cx / 2 - 1, extra.cy / 2 - 1);
            DrawBorder(&dc, rectFrame, bHighlighted);
        }
        CVrxPImageDrawState state;
        if (pImages->BeginDraw(state))
        {
            pImages->DrawImage(&dc, rectImage.left, rectImage.top, nImage, FALSE, (style & styleDisabled) != 0);
            pImages->EndDraw(state);
        }
    }
    else if (bHighColor && bHighlighted && !bCustomize)
    {
        CVrxPPainter(dc).LightenRect(rectFrame, 85);
    }
    const BOOL bChecked = (style & styleChecked) != 0;
    // A button pressed but no longer under the pointer gets the highlighted frame; the pressed one
    // needs both, or a check.
    if (!bCustomize && (bHighlighted || bChecked || bPressed))
        pLook->PaintButtonFrame(&dc, this, rectFrame,
                                (bPressed && bHighlighted) || bChecked ? CVrxPVisualManager::statePressed
                                                                      : CVrxPVisualManager::stateHighlighted);
    if (!textShown || text.IsEmpty())
        return;
    // For the text the highlight wins over a check, the other way round from the frame.
    const int nState = bHighlighted ? CVrxPVisualManager::stateHighlighted
                                    : (bChecked || bPressed ? CVrxPVisualManager::statePressed : 0);
    COLORREF color;
    const BOOL bImageBack = pane != nullptr && pane->backImage != NULL;
    // A disabled button ignores the pane's own text colour. Otherwise that colour comes first,
    // with -1 standing for none set, and the look decides only when no background image is
    // present.
    if ((style & styleDisabled) != 0)
        color = bImageBack ? VrxPGlobals().colorGrayText : pLook->QueryButtonTextColor(this, nState);
    else if (pane != nullptr && pane->textColor != static_cast<COLORREF>(-1))
        color = pane->textColor;
    else
        color = bImageBack ? VrxPGlobals().colorWindowText : pLook->QueryButtonTextColor(this, nState);
    dc.SetTextColor(color);
    rectLabel.OffsetRect(nShift, nShift);
    CString label = text;
    dc.DrawText(label, &rectLabel, labelFits ? DT_CENTER | DT_WORDBREAK : DT_WORDBREAK | DT_END_ELLIPSIS);
}

int CVrxPOutlookButton::LabelHeight(CDC& dc, int nWidth) const
{
    CString label = text;
    CRect rectLabel(0, 0, std::max(nWidth, 1), 0);
    return dc.DrawText(label, &rectLabel, DT_CALCRECT | DT_WORDBREAK);
}

BOOL CVrxPOutlookButton::CanDropOnto(CVrxPToolBar* pBar)
{
    return dynamic_cast<CVrxPOutlookBarPane*>(pBar) != nullptr;
}

void CVrxPOutlookButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarButton::AttachToParent(pParent);
    // Becomes null when the parent is no outlook pane, which is why Draw tests it before each use.
    pane = dynamic_cast<CVrxPOutlookBarPane*>(pParent);
}
