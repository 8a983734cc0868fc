// The 2003 look's task group captions and the planner's shaded background:
// gradients in rich colour, the XP drawing otherwise.

#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/VrxPClipToPolygon.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"

namespace
{
// The value -1 stands for "not set by the pane", so a pane's 0 is a real indent and wins: a pane
// value of 0 with a look value of 7 gives 0, while -1 gives 7.
int PaneValueOr(int nPaneValue, int nLookValue)
{
    return nPaneValue != -1 ? nPaneValue : nLookValue;
}
} // namespace

// Works in one pass from back to front: the caption's ground, then the icon, then the name. Each
// stage may move nTextLeft, and the last one to set it decides where the name starts.
void CVrxPVisualManager2003::PaintTaskGroupCaption(CDC* pDC, CTasksPaneGroupItem* pGroup, BOOL bHot, BOOL bPressed,
                                                   BOOL bWithButton)
{
    if (!IsRichColor())
    {
        CVrxPVisualManagerXP::PaintTaskGroupCaption(pDC, pGroup, bHot, bPressed, bWithButton);
        return;
    }
    CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPTasksPane* pPane = pGroup->pane;
    // The cast of a null pane gives null, so a group without a pane is painted as an ordinary
    // group and not as a tool box.
    const BOOL bToolBox = dynamic_cast<const CVrxPToolBoxEx*>(pPane) != nullptr;
    const CRect rectCaption = pGroup->captionRect;
    CVrxPPainter painter(*pDC);
    // Stays -1 until a plus-minus box or an icon claims room; the name then starts at the
    // caption's indent.
    int nTextLeft = -1;
    if (bToolBox)
    {
        const COLORREF colorDark = CVrxPPainter::ScaleColor(toolbarGradientDark, 120);
        CRect rectShade = rectCaption;
        rectShade.DeflateRect(1, 1, 1, 2);
        painter.PaintGradient(rectShade, CVrxPPainter::ScaleColor(toolbarGradientDark, 105), colorDark, TRUE);
        pDC->FillSolidRect(rectCaption.left + 1, rectCaption.bottom - 1, rectCaption.Width() - 2, 1, colorDark);
        if (bWithButton)
        {
            const int yMiddle = rectCaption.CenterPoint().y;
            // The box is nine pixels square, an odd size that leaves a middle row and column for
            // the sign. For a caption from 0 to 20, yMiddle is 10 and the box spans rows 6 to 14.
            // The name starts at 21, six pixels past the box's right edge at 15.
            PaintPlusMinusBox(pDC, CRect(rectCaption.left + 6, yMiddle - 4, rectCaption.left + 15, yMiddle + 5),
                              !pGroup->collapsed, globals.colorBarText);
            nTextLeft = rectCaption.left + 21;
        }
    }
    else
    {
        const int l = rectCaption.left;
        const int t = rectCaption.top;
        const int r = rectCaption.right;
        const int b = rectCaption.bottom;
        // The top-left corner is rounded.
        const POINT outline[7] = {{l, b}, {l, t + 4}, {l + 1, t + 2}, {l + 2, t + 1}, {l + 4, t}, {r, t}, {r, b}};
        // Local to this block, so the clip object is gone before the icon and the name are drawn;
        // declared further out, it would live on while they are painted.
        const VrxPClipToPolygon clip(pDC, outline, 7, ALTERNATE);
        if (pGroup->special)
            painter.PaintGradient(rectCaption, specialGroupBottomColor, specialGroupTopColor, FALSE);
        else
            painter.PaintGradient(rectCaption, normalCaptionLeftColor, normalCaptionRightColor, FALSE);
    }

    // An icon is shown only if it leaves more than a caption height of width free: in a caption
    // 180 wide and 25 high it may be at most 154 wide. A wider one is dropped and the name keeps
    // its earlier start.
    if (pGroup->icon != NULL && pGroup->iconSize.cx < rectCaption.Width() - rectCaption.Height())
    {
        PaintTaskGroupIcon(pDC, pGroup, 5, bHot, bPressed, bWithButton);
        nTextLeft = rectCaption.left + pGroup->iconSize.cx + 5;
    }
    COLORREF colorText = globals.colorBarText;
    if (!bToolBox)
    {
        // The hot colour needs a button, so a caption without one doesn't change under the mouse.
        // If the colour chosen here is unset, the fallback below applies, even where the group has
        // the other colour.
        colorText = bHot && bWithButton ? pGroup->hotTextColor : pGroup->textColor;
        // The fallback palette can put a pale border colour on a pale
        // caption: the look's own colour only where it reads.
        if (colorText == VrxPNoColor)
            colorText = pGroup->special ? VrxPReadableInkOnGradient(groupBorderColor, specialGroupBottomColor,
                                                                    specialGroupTopColor, 3.0)
                                        : VrxPReadableInkOnGradient(globals.colorSelection, normalCaptionLeftColor,
                                                                    normalCaptionRightColor, 3.0);
    }
    const int nIndentH = PaneValueOr(pPane != nullptr ? pPane->captionIndentH : -1, taskCaptionIndentH);
    const int nIndentV = PaneValueOr(pPane != nullptr ? pPane->captionIndentV : -1, taskCaptionIndentV);
    // A tool box caption has its plus-minus box at the left, so it gets no glyph at the right as
    // well.
    const BOOL bGlyph = bWithButton && !bToolBox;
    CRect rectText = rectCaption;
    rectText.left = nTextLeft != -1 ? nTextLeft : rectCaption.left + nIndentH;
    // The glyph takes a square as wide as the caption is high: with a right edge of 180 and a
    // height of 25 the name ends at 155.
    rectText.right = rectCaption.right - (bGlyph ? rectCaption.Height() : nIndentH);
    rectText.top = rectCaption.top + nIndentV;
    PaintTaskCaptionNameAndGlyph(pDC, pGroup, rectText, colorText, bGlyph, bHot);
}

// The return value is the colour for text on this ground. The selected and no-line flags count
// only when the XP look does the painting.
COLORREF CVrxPVisualManager2003::PaintPlannerBackground(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bShaded,
                                                        BOOL bSelected, BOOL bNoLine)
{
    if (!bShaded || !IsRichColor())
        return CVrxPVisualManagerXP::PaintPlannerBackground(pDC, pView, rect, bShaded, bSelected, bNoLine);
    // Keeps a one-pixel rim free of the gradient. For a cell from 0 to 100 the rectangle becomes 1
    // to 99, so the line drawn at rect.bottom lies in row 99, still inside the cell.
    rect.DeflateRect(1, 1);
    CVrxPPainter(*pDC).PaintGradient(rect, headerColor, VrxPGlobals().colorFace, TRUE);
    CPen* pOldPen = pDC->SelectObject(&headerPen);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    // The pen is a member that outlives this call, so it must not stay selected in the caller's
    // device context.
    pDC->SelectObject(pOldPen);
    return VrxPGlobals().colorButtonText;
}
