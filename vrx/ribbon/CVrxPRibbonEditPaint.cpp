// How a ribbon edit draws itself: image, label and box on the ribbon, and
// its line in a command list.

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonEditWindow.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

#include <algorithm>

namespace
{
// The part of a command list's box that shows the combo arrow or I-beam.
constexpr int kListMarkWidth = 15;
// Odd, so that the stem has three pixels on either side.
constexpr int kIBeamWidth = 7;

// The small I-beam that tells a text box in a command list.
void DrawIBeam(CDC* pDC, CRect rect)
{
    // A mark area from x 85 to 100 and y 0 to 20 shrinks to 88 to 97 and 3 to 16; the centre 92
    // then puts the beam at 89 to 96 with its stem at 92. LineTo leaves out its end point, so each
    // bar covers seven pixels, 89 to 95.
    rect.DeflateRect(3, 3);
    rect.bottom--;
    rect.left = rect.CenterPoint().x - kIBeamWidth / 2;
    rect.right = rect.left + kIBeamWidth;
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    const int xMiddle = rect.left + kIBeamWidth / 2;
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->MoveTo(xMiddle, rect.top);
    pDC->LineTo(xMiddle, rect.bottom);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    // The old pen goes back into the device context; the stock pen needs no deletion.
    pDC->SelectObject(pOldPen);
}
}

void CVrxPRibbonEdit::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    if (!m_bQuickAccess)
    {
        int x = m_rect.left + m_nHorzMargin;
        const CSize sizeImage = QueryImageSize(1);
        if (sizeImage.cx > 0)
        {
            // An image taller than the element starts at its top edge instead of above it: 24
            // pixels in a height of 20 would give an offset of -2.
            const int y = std::max(m_rect.top, m_rect.top + (m_rect.Height() - sizeImage.cy) / 2);
            PaintImage(pDC, TRUE, CRect(CPoint(x, y), sizeImage));
            x += sizeImage.cx + m_nHorzMargin;
        }
        if (!m_strLabel.IsEmpty())
        {
            // The label's rectangle ends where the box begins, matching the left edge that
            // PaintBox computes.
            CRect rectLabel(x, m_rect.top, m_rect.right - m_nBoxWidth, m_rect.bottom);
            const COLORREF colorText = m_bDisabled ? CVrxPVisualManager::Instance()->QueryDisabledTextColor()
                                                   : static_cast<COLORREF>(-1);
            PaintLabelText(pDC, m_strLabel, rectLabel, DT_SINGLELINE | DT_VCENTER, colorText);
        }
    }
    PaintBox(pDC);
}

void CVrxPRibbonEdit::PaintBox(CDC* pDC)
{
    // The visual manager is handed the element itself, so the rectangles and the highlight are
    // changed for the drawing and put back at the end. EnsureTexts compares m_rectCommandPart with
    // the new layout, and a leftover value would make it move the windows needlessly.
    const CRect rectSaved = m_rect;
    const CRect rectCommandSaved = m_rectCommandPart;
    const BOOL bHighlightedSaved = m_bHighlighted;
    if (m_bFocused)
        m_bHighlighted = TRUE;
    // Comes after the focus test, so a disabled box is not highlighted even when it is focused.
    if (m_bDisabled)
        m_bHighlighted = FALSE;
    m_rect.left = m_rect.right - m_nBoxWidth;
    m_rectCommandPart = m_rect;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    pLook->PaintRibbonButtonFace(pDC, this);
    // Stands in for the edit window until there is one; afterwards the window shows the text
    // itself.
    if (m_pEditWindow == nullptr)
    {
        CRect rectText = m_rectCommandPart;
        rectText.DeflateRect(m_nHorzMargin, m_nVertMargin);
        pDC->DrawText(m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    pLook->PaintRibbonButtonFrame(pDC, this);
    m_rect = rectSaved;
    m_rectCommandPart = rectCommandSaved;
    m_bHighlighted = bHighlightedSaved;
}

void CVrxPRibbonEdit::DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL)
{
    CRect rectImage = rect;
    rectImage.right = rect.left + nImageWidth;
    rectImage.DeflateRect(1, 0);
    const CSize sizeImage = QueryImageSize(1);
    if (sizeImage.cx > 0)
    {
        const CPoint pointImage(rectImage.left, rectImage.top + (rectImage.Height() - sizeImage.cy) / 2);
        PaintImage(pDC, TRUE, CRect(pointImage, sizeImage));
    }
    CRect rectBox = rect;
    // The sample box is twice as wide as the row is high. In a row from 0 to 200 with a height of
    // 20 it starts at 160, or 161 after the deflation, and the text ends there.
    rectBox.left = rect.right - 2 * rect.Height();
    rectBox.DeflateRect(1, 1);
    CRect rectText = rect;
    rectText.left = rect.left + nImageWidth;
    rectText.right = rectBox.left;
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);

    const CRect rectSaved = m_rect;
    const CRect rectCommandSaved = m_rectCommandPart;
    // The list line should look the same whatever state the element is in, so the flags are
    // cleared for the drawing. The restoring lines read this array by index and must keep its
    // order.
    const BOOL flagsSaved[] = {m_bHighlighted, m_bPressed, m_bDisabled, m_bChecked, m_bDroppedDown, m_bFocused};
    m_bHighlighted = m_bPressed = m_bDisabled = m_bChecked = m_bDroppedDown = m_bFocused = FALSE;
    m_rect = rectBox;
    m_rectCommandPart = rectBox;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    pLook->PaintRibbonButtonFace(pDC, this);
    pLook->PaintRibbonButtonFrame(pDC, this);
    m_rect = rectSaved;
    m_rectCommandPart = rectCommandSaved;
    m_bHighlighted = flagsSaved[0];
    m_bPressed = flagsSaved[1];
    m_bDisabled = flagsSaved[2];
    m_bChecked = flagsSaved[3];
    m_bDroppedDown = flagsSaved[4];
    m_bFocused = flagsSaved[5];

    CRect rectMark = rectBox;
    // For a box ending at 199 the mark begins at 184. It is drawn after the face and frame, which
    // would otherwise cover it.
    rectMark.left = rectBox.right - kListMarkWidth;
    if (m_bDropDown)
    {
        rectMark.DeflateRect(2, 2);
        // A temporary button that exists just for this call, marked as belonging to a ribbon edit
        // for the visual manager.
        CVrxPToolbarComboBoxButton combo;
        combo.ribbonEdit = TRUE;
        pLook->PaintComboDropButton(pDC, rectMark, FALSE, FALSE, FALSE, &combo);
    }
    else
    {
        DrawIBeam(pDC, rectMark);
    }
}
