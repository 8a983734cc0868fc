// The base look's tasks pane: its background and border, the groups'
// captions, icons and frames, the tasks and the scroll buttons.

#include "themes/CVrxPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPContrast.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CImageList.h"
#include "gdi/CPen.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"

#include <algorithm>

namespace
{
// A pane stores -1 for a value it leaves to the look, so 0 is a real setting: (0, 7) gives 0 and
// (-1, 7) gives 7.
int PaneValueOr(int nPaneValue, int nLookValue)
{
    return nPaneValue != -1 ? nPaneValue : nLookValue;
}
} // namespace

void CVrxPVisualManager::PaintTasksPaneBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
}

// Draws nothing, so a group keeps whatever was painted beneath it.
void CVrxPVisualManager::PaintTaskGroupBackground(CDC*, CRect, BOOL)
{
}

// Paints background, icon, name and button in that order. A tool box differs from other panes: it
// has a plus/minus box at the left in place of the arrow button at the right.
void CVrxPVisualManager::PaintTaskGroupCaption(CDC* pDC, CTasksPaneGroupItem* pGroup, BOOL bHot, BOOL,
                                               BOOL bWithButton)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CVrxPTasksPane* pPane = pGroup->pane;
    // The cast of a null pane gives null, so a group without a pane is painted like one of an
    // ordinary tasks pane.
    const BOOL bToolBox = dynamic_cast<const CVrxPToolBoxEx*>(pPane) != nullptr;
    const int nIndentH = PaneValueOr(pPane != nullptr ? pPane->captionIndentH : -1, taskCaptionIndentH);
    const int nIndentV = PaneValueOr(pPane != nullptr ? pPane->captionIndentV : -1, taskCaptionIndentV);
    CRect rectCaption = pGroup->captionRect;

    if (bToolBox)
    {
        CRect rectShade = rectCaption;
        rectShade.DeflateRect(1, 0, 1, 1);
        pDC->FillSolidRect(&rectShade, globals.colorBarShade);
        if (bWithButton)
        {
            const int yCentre = rectCaption.CenterPoint().y;
            // A box of 9 by 9 pixels around the middle row: in a caption from 0 to 20 it covers
            // rows 6 to 14.
            const CRect rectBox(rectCaption.left + 6, yCentre - 4, rectCaption.left + 15, yCentre + 5);
            pDC->FillRect(&rectBox, &globals.brushBarFace);
            PaintPlusMinusBox(pDC, rectBox, !pGroup->collapsed, globals.colorBarText);
            // The name now starts after the box, and clearing the flag turns off the hot text
            // colour, the space kept at the right and the arrow button further down.
            rectCaption.left = rectBox.right + 6;
            bWithButton = FALSE;
        }
    }
    else
    {
        pDC->FillSolidRect(&rectCaption, pGroup->special ? globals.colorSelection : globals.colorBarFace);
    }

    // An icon as wide as the caption or wider is left out, and the name then starts at the normal
    // indent.
    const BOOL bIcon = pGroup->icon != NULL && pGroup->iconSize.cx < rectCaption.Width();
    if (bIcon)
        PaintTaskGroupIcon(pDC, pGroup, 5, bHot, FALSE, bWithButton);

    // The hot colour applies only while the caption has its button. If the colour chosen is unset,
    // a special group takes the window colour, since its background is the selection colour.
    COLORREF colorText = pGroup->textColor;
    if (bWithButton && bHot)
        colorText = pGroup->hotTextColor;
    if (colorText == VrxPNoColor)
        colorText = pGroup->special ? globals.colorWindow : globals.colorWindowText;
    // Comes last on purpose: in a tool box the group's own colours give way to an ink worked out
    // against the shade filled above.
    if (bToolBox)
        colorText = VrxPReadableInk(globals.colorWindow, globals.colorBarShade, 3.0);
    CFont* pOldFont = pDC->SelectObject(&globals.fontBold);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    CRect rectText = rectCaption;
    rectText.left = rectCaption.left + (bIcon ? pGroup->iconSize.cx + 5 : nIndentH);
    rectText.top = rectCaption.top + nIndentV;
    // With a button the name stops one caption height before the right edge: a caption 200 wide
    // and 20 high leaves it 180.
    const int nRight = rectCaption.right - (bWithButton ? rectCaption.Height() : nIndentH);
    // When that would put the right side before the left, the text keeps the caption's own right
    // edge.
    if (nRight >= rectText.left)
        rectText.right = nRight;
    pDC->DrawText(pGroup->name, &rectText, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);

    if (!bWithButton || pGroup->name.IsEmpty())
        return;
    // The collapse button sits centred in the caption's last square.
    const CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
    // For a caption ending at 200, 20 and a 9 by 9 glyph, half the height is 10 and the glyph
    // starts at 200 - 5 - 10 = 185 and 20 - 5 - 10 = 5.
    const int nHalfHeight = (rectCaption.Height() + 1) / 2;
    const CPoint ptButton(rectCaption.right - (sizeGlyph.cx + 1) / 2 - nHalfHeight,
                          rectCaption.bottom - (sizeGlyph.cy + 1) / 2 - nHalfHeight);
    // Without room for the whole glyph the button is dropped; the name has already been drawn.
    if (ptButton.x < rectCaption.left || ptButton.y < rectCaption.top)
        return;
    CRect rectButton(ptButton, sizeGlyph);
    if (bHot)
    {
        CRect rectFrame = rectButton;
        rectFrame.InflateRect(1, 1);
        pDC->Draw3dRect(&rectFrame, globals.colorWindow, globals.colorBarShade);
    }
    // The arrow shows what a click will do: down to open a collapsed group, up to close an open
    // one.
    CVrxPMenuGlyphs::DrawGlyph(pDC, pGroup->collapsed ? CVrxPMenuGlyphs::arrowDown : CVrxPMenuGlyphs::arrowUp,
                               ptButton, CVrxPMenuGlyphs::black);
}

void CVrxPVisualManager::PaintTaskGroupIcon(CDC* pDC, CTasksPaneGroupItem* pGroup, int nMargin, BOOL, BOOL, BOOL)
{
    if (pGroup->icon == NULL)
        return;
    const CVrxPTasksPane* pPane = pGroup->pane;
    const int nIndentV = PaneValueOr(pPane != nullptr ? pPane->captionIndentV : -1, taskCaptionIndentV);
    const CRect& rectCaption = pGroup->captionRect;
    const CSize size = pGroup->iconSize;
    const int x = rectCaption.left + nMargin / 2;
    // The icon is placed from the bottom up. With a caption height of 24, an icon of 16 and an
    // indent of 2, it stands 3 rows above the bottom. An icon taller than the caption rests on the
    // bottom edge and rises above the top.
    const int y = rectCaption.bottom - size.cy - std::max<int>(0, (rectCaption.Height() - size.cy - nIndentV) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, pGroup->icon, size.cx, size.cy, 0, NULL, DI_NORMAL);
}

// The pen answered is the one already selected back into the DC, so the caller has nothing to
// restore.
CPen* CVrxPVisualManager::PaintTaskGroupFrame(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bClosedTop)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CPen* pOldPen = pDC->SelectObject(bSpecial ? &globals.penSelection : &globals.penBarFace);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.top);
    // LineTo leaves out its end point. The open form therefore aims one row above the top to paint
    // the last pixel of the right side; the closed form paints it when it turns left.
    if (bClosedTop)
        pDC->LineTo(rect.left, rect.top);
    else
        pDC->LineTo(rect.right - 1, rect.top - 1);
    pDC->SelectObject(pOldPen);
    return pOldPen;
}

void CVrxPVisualManager::PaintTask(CDC* pDC, CTasksPaneTaskItem* pTask, CImageList* pImages, BOOL bHot, int)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect& rect = pTask->rect;
    // A separator is a single line across its middle row, with no image, text or hot state.
    if (pTask->separator)
    {
        CPen* pOldPen = pDC->SelectObject(&globals.penBarFace);
        const int y = rect.CenterPoint().y;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        pDC->SelectObject(pOldPen);
        return;
    }
    // No hot colour is given, so a hot task without colours of its own is marked by the underline
    // alone.
    PaintTaskImageAndText(pDC, pTask, pImages, bHot, VrxPNoColor);
}

void CVrxPVisualManager::PaintTaskImageAndText(CDC* pDC, CTasksPaneTaskItem* pTask, CImageList* pImages, BOOL bHot,
                                               COLORREF colorHot, COLORREF colorCommand, BOOL bEllipsis)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect& rect = pTask->rect;
    // A task may have no group and a group no pane; the look's values then apply.
    const CVrxPTasksPane* pPane = pTask->group != nullptr ? pTask->group->pane : nullptr;
    CRect rectText = rect;
    int cxImage = 0;
    int cyImage = 0;
    // The order of the tests matters: the list is checked before it is asked for its size, and the
    // text moves only when an image is drawn. A 16-pixel image and a gap of 4 start the text 20
    // pixels in.
    if (pTask->image >= 0 && pImages != nullptr && pImages->GetIconSize(&cxImage, &cyImage) && cxImage > 0)
    {
        pImages->Draw(pDC, pTask->image, rect.TopLeft(), ILD_TRANSPARENT);
        rectText.left += cxImage + PaneValueOr(pPane != nullptr ? pPane->iconTextGap : -1, taskIconTextGap);
    }

    const COLORREF colorDefault =
        pTask->HasCommand() && colorCommand != VrxPNoColor ? colorCommand : globals.colorWindowText;
    // The task's own colour comes first, then the command colour if it has a command, then the
    // window text colour.
    const COLORREF colorPlain = pTask->textColor != VrxPNoColor ? pTask->textColor : colorDefault;
    CFont* pFont = &globals.fontRegular;
    COLORREF colorText = colorPlain;
    // A task without a command is a label: it can be bold but ignores the disabled and hot states.
    if (!pTask->HasCommand())
    {
        if (pTask->bold)
            pFont = &globals.fontBold;
    }
    else if (!pTask->enabled)
    {
        colorText = globals.colorGrayText;
    }
    else if (bHot)
    {
        // Disabled was tested earlier, so a disabled task is never underlined. The caller's hot
        // colour counts only if neither the task's hot colour nor a command colour is set.
        pFont = &globals.fontUnderline;
        colorText = pTask->hotTextColor != VrxPNoColor ? pTask->hotTextColor
                    : colorCommand != VrxPNoColor  ? colorCommand
                    : colorHot != VrxPNoColor      ? colorHot
                                             : colorPlain;
    }
    // Commands and labels wrap by separate pane settings; without a pane the text stays on one
    // line.
    const BOOL bWrap = pPane != nullptr && (pTask->HasCommand() ? pPane->wrapTasks : pPane->wrapLabels);
    CFont* pOldFont = pDC->SelectObject(pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    // The ellipsis belongs to the single-line form; wrapped text ignores bEllipsis and starts at
    // the top.
    const UINT nSingleLine = DT_SINGLELINE | DT_VCENTER | (bEllipsis ? DT_END_ELLIPSIS : 0u);
    pDC->DrawText(pTask->text, &rectText, bWrap ? static_cast<UINT>(DT_WORDBREAK) : nSingleLine);
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void CVrxPVisualManager::PaintTasksPaneScrollButton(CDC* pDC, CRect* pRect, int nExtendUp, int nGlyph, BOOL bHot)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectFill = *pRect;
    // Only the fill reaches up over the extra rows; the hot edge and the glyph keep to the
    // button's own rectangle, which is not changed.
    rectFill.top -= nExtendUp;
    pDC->FillRect(&rectFill, &globals.brushBarFace);
    if (bHot)
    {
        CVrxPPainter(*pDC).LightenRect(*pRect, -1);
        pDC->Draw3dRect(pRect, globals.colorBarLightEdge, globals.colorBarDarkShade);
    }
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, *pRect, CVrxPMenuGlyphs::black);
}

void CVrxPVisualManager::PaintTasksPaneBorder(CDC* pDC, CRect* pRect)
{
    pDC->Draw3dRect(pRect, VrxPGlobals().colorBarFace, VrxPGlobals().colorBarFace);
}

// Does the name and arrow of PaintTaskGroupCaption for a caller that has painted the background
// and chosen the text's place and colour.
void CVrxPVisualManager::PaintTaskCaptionNameAndGlyph(CDC* pDC, const CTasksPaneGroupItem* pGroup, CRect rectText,
                                                      COLORREF colorText, BOOL bGlyph, BOOL bHot)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CFont* pOldFont = pDC->SelectObject(&globals.fontBold);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    pDC->DrawText(pGroup->name, &rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetTextColor(colorOldText);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);

    if (!bGlyph || pGroup->name.IsEmpty())
        return;
    const CRect& caption = pGroup->captionRect;
    const CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
    const LONG nHalfHeight = (caption.Height() + 1) / 2;
    // The glyph is first pushed back inside the caption's left and top, and dropped only if it
    // then overruns the other sides. In a caption 12 wide and 20 high, a 9-pixel glyph would start
    // at -3, moves to 0 and still fits.
    const CPoint corner(std::max<LONG>(caption.left, caption.right - (sizeGlyph.cx + 1) / 2 - nHalfHeight),
                        std::max<LONG>(caption.top, caption.bottom - (sizeGlyph.cy + 1) / 2 - nHalfHeight));
    const CRect rectBox(corner, sizeGlyph);
    if (rectBox.right > caption.right || rectBox.bottom > caption.bottom)
        return;
    if (bHot)
    {
        // Draw3dRect can change the DC's background colour, so it is kept and put back.
        const COLORREF colorOldBack = pDC->GetBkColor();
        pDC->Draw3dRect(&rectBox, globals.colorWindow, globals.colorBarShade);
        pDC->SetBkColor(colorOldBack);
    }
    CVrxPMenuGlyphs::DrawGlyph(pDC, pGroup->collapsed ? CVrxPMenuGlyphs::arrowDown : CVrxPMenuGlyphs::arrowUp,
                               rectBox.TopLeft(), CVrxPMenuGlyphs::black);
}
