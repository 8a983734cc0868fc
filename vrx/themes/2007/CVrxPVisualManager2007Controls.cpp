// The 2007 look's toolbar and menu buttons, edits and combos: faces from the
// style's strips, frames and gradients in its colours, while it is in force.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/navigation/CVrxPOutlookBarToolBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

namespace
{

// Paints toolbar and menu buttons, combo drop buttons and the borders of edits and combos in the
// 2007 style, and picks the buttons' text colour. Every method here passes its arguments on to the
// 2003 manager when the style is not in force. The button face depends on the bar that owns the
// button: menu bar, popup menu and colour bar have their own strips, and other toolbars go through
// one helper that maps style bits and state to an image number. Frame painting is left empty in
// style because the face image already includes it.
const int stateNormal = 0;
const int statePressed = 1;
const int stateHighlighted = 2;

// Which image of the toolbar button strip a button shows; -1 for none.
int ToolbarFaceImage(UINT nStyle, int nState)
{
    const BOOL bChecked = (nStyle & CVrxPToolbarButton::styleChecked) != 0;
    if ((nStyle & CVrxPToolbarButton::styleDisabled) != 0)
        return bChecked ? 0 : -1;
    if ((nStyle & CVrxPToolbarButton::stylePressed) != 0)
        return 2;
    // For a checked button the state decides: statePressed gives 3 and stateHighlighted gives 4.
    if (bChecked)
        return nState == statePressed ? 3 : (nState == stateHighlighted ? 4 : -1);
    return nState == stateHighlighted ? 1 : -1;
}

} // namespace

// Tests run from the most special case to the most general, and each owner's branch returns once
// it has matched. A new kind of owner bar needs its test before the final toolbar strip, or its
// buttons take the plain toolbar image.
void CVrxPVisualManager2007::PaintButtonFace(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    // The chevron keeps the 2003 shaped face; the strip has no chevron image.
    if (!IsStyleInForce() || pButton == nullptr || dynamic_cast<CCustomizeButton*>(pButton) != nullptr)
    {
        CVrxPVisualManager2003::PaintButtonFace(pDC, pButton, rect, nState);
        return;
    }
    // In customise mode without Alt-drag only locked buttons go on to get a face.
    if (CVrxPToolBar::customizeMode && !CVrxPToolBar::AltDragEnabled && !pButton->locked)
        return;
    const BOOL bDisabled = (pButton->style & CVrxPToolbarButton::styleDisabled) != 0;
    const BOOL bChecked = (pButton->style & CVrxPToolbarButton::styleChecked) != 0;
    const BOOL bActive = nState == statePressed || nState == stateHighlighted;
    CWnd* pOwner = pButton->parent;
    // A menu button is finished here only inside a menu bar or a popup menu. On any other bar it
    // falls through to the owner tests below and is painted like an ordinary button.
    if (const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton))
    {
        if (dynamic_cast<CVrxPMenuBar*>(pOwner) != nullptr)
        {
            // A menu bar button at rest draws nothing, so the bar's background stays visible.
            // Image 1 marks one whose popup is open.
            if (bActive)
                m_rndMenuBarButton.Draw(pDC, rect, pMenuButton->IsPopupOpen() ? 1 : 0);
            return;
        }
        if (dynamic_cast<CVrxPPopupMenuBar*>(pOwner) != nullptr)
        {
            // Checked is tested before active, so a checked item under the mouse shows the checked
            // back and not the highlight.
            if (bChecked)
            {
                // One extra row at the bottom; rect is passed by value, so the caller's rectangle
                // does not change.
                rect.bottom++;
                m_rndMenuItemBack.Draw(pDC, rect, bDisabled ? 1 : 0);
            }
            else if (bActive)
                m_rndMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect);
            return;
        }
    }
    if (dynamic_cast<CVrxPColorBar*>(pOwner) != nullptr)
    {
        // Here the highlight comes before the checked look, the reverse of the popup menu above. A
        // disabled button never takes the highlight but can still show as checked.
        if (!bDisabled && nState == stateHighlighted)
            m_rndMenuHighlighted[0].Draw(pDC, rect);
        else if (bChecked)
            m_rndMenuItemBack.Draw(pDC, rect, bDisabled ? 1 : 0);
        else
            CVrxPVisualManager2003::PaintButtonFace(pDC, pButton, rect, nState);
        return;
    }
    if (dynamic_cast<CVrxPOutlookBarToolBar*>(pOwner) != nullptr)
    {
        CVrxPVisualManager2003::PaintButtonFace(pDC, pButton, rect, nState);
        return;
    }
    // A result of -1 means no face at all, which leaves the toolbar's own background showing.
    const int nImage = ToolbarFaceImage(pButton->style, nState);
    if (nImage >= 0)
        m_rndToolbarButton.Draw(pDC, rect, nImage);
}

void CVrxPVisualManager2007::PaintButtonFrame(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState)
{
    // The face's strip carries the frame.
    if (!IsStyleInForce())
        CVrxPVisualManager2003::PaintButtonFrame(pDC, pButton, rect, nState);
}

COLORREF CVrxPVisualManager2007::QueryButtonTextColor(CVrxPToolbarButton* pButton, int nState)
{
    if (!IsStyleInForce() || pButton == nullptr)
        return CVrxPVisualManager2003::QueryButtonTextColor(pButton, nState);
    // While customising, what greys a button is whether it allows editing, not its disabled bit. A
    // command that is disabled at the moment can therefore still be shown in the normal colour.
    const BOOL bDisabled = CVrxPToolBar::customizeMode ? !pButton->AllowsEditing()
                                                       : (pButton->style & CVrxPToolbarButton::styleDisabled) != 0;
    const BOOL bActive = nState == statePressed || nState == stateHighlighted;
    if (dynamic_cast<CVrxPMenuBar*>(pButton->parent) != nullptr)
    {
        if (bDisabled)
            return m_clrMenuBarTextDisabled;
        const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
        // An open popup keeps the highlighted text colour after the mouse has left the button, so
        // that the text goes on matching the open menu.
        const BOOL bOpen = pMenuButton != nullptr && pMenuButton->IsPopupOpen();
        return bActive || bOpen ? m_clrMenuBarTextHighlighted : m_clrMenuBarTextNormal;
    }
    if (bDisabled)
        return m_clrToolbarTextDisabled;
    return bActive ? m_clrToolbarTextHighlighted : m_clrToolbarTextNormal;
}

void CVrxPVisualManager2007::PaintBrushFill(CDC* pDC, CRect rect, CBrush* pBrush, CVrxPToolbarButton* pButton)
{
    // The value -1 stands for no colour chosen. If either end of the gradient is still -1 after
    // the tests below, whether no brush matched or the style left that colour unset, the 2003 fill
    // is used.
    COLORREF dark = static_cast<COLORREF>(-1);
    COLORREF light = static_cast<COLORREF>(-1);
    const CCustomizeButton* pChevron = dynamic_cast<CCustomizeButton*>(pButton);
    // Set before the brush is looked at, so an open chevron gets the pressed gradient with an
    // unknown brush, while one of the three known brushes still overrides it.
    if (pChevron != nullptr && pChevron->IsPopupOpen())
    {
        dark = pressedGradientBottom;
        light = pressedGradientTop;
    }
    // Brushes are compared by address, not by colour. Only the manager's own brush objects select
    // a gradient; another brush of the same colour goes to the 2003 fill.
    if (pBrush == &highlightBrush)
    {
        dark = hotGradientBottom;
        light = hotGradientTop;
    }
    else if (pBrush == &pressedBrush)
    {
        dark = pressedGradientBottom;
        light = pressedGradientTop;
    }
    else if (pBrush == &checkedBrush)
    {
        dark = checkedGradientBottom;
        light = checkedGradientTop;
    }
    if (!IsStyleInForce() || dark == static_cast<COLORREF>(-1) || light == static_cast<COLORREF>(-1))
    {
        CVrxPVisualManager2003::PaintBrushFill(pDC, rect, pBrush, pButton);
        return;
    }
    // A fill without a button is treated like one for a horizontal button.
    CVrxPPainter(*pDC).PaintGradient(rect, dark, light, pButton == nullptr || pButton->horizontal);
}

void CVrxPVisualManager2007::PaintComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                                  CVrxPToolbarComboBoxButton* pCombo)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintComboDropButton(pDC, rect, bDisabled, bDropped, bHot, pCombo);
        return;
    }
    // A ribbon edit's drop mark has its own set; only the combo's frame
    // stays away for a disabled border colour of -1.
    const BOOL bRibbonEdit = pCombo != nullptr && pCombo->ribbonEdit;
    CVrxPControlRenderer& image = bRibbonEdit ? m_rndRibbonEditButtonImage : m_rndComboButtonImage;
    if (image.HasImages())
    {
        // Disabled beats dropped and dropped beats hot, the same order as the colour choice in the
        // other branch.
        const int nImage = bDisabled ? 3 : (bDropped ? 2 : (bHot ? 1 : 0));
        // Grown by a pixel at the top, right and bottom but not at the left: (10, 5, 22, 25)
        // becomes (10, 4, 23, 26).
        image.Draw(pDC, CRect(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1), nImage);
    }
    else
    {
        COLORREF start = bRibbonEdit ? m_clrRibbonEditButtonGradientStartNormal : m_clrComboButtonGradientStartNormal;
        COLORREF finish = bRibbonEdit ? m_clrRibbonEditButtonGradientFinishNormal : m_clrComboButtonGradientFinishNormal;
        COLORREF border = bRibbonEdit ? m_clrRibbonEditButtonBorderNormal : m_clrComboButtonBorderNormal;
        if (bDisabled)
        {
            start = bRibbonEdit ? m_clrRibbonEditButtonGradientStartDisabled : m_clrComboButtonGradientStartDisabled;
            finish = bRibbonEdit ? m_clrRibbonEditButtonGradientFinishDisabled : m_clrComboButtonGradientFinishDisabled;
            border = bRibbonEdit ? m_clrRibbonEditButtonBorderDisabled : m_clrComboButtonBorderDisabled;
        }
        else if (bDropped)
        {
            start = bRibbonEdit ? m_clrRibbonEditButtonGradientStartPressed : m_clrComboButtonGradientStartPressed;
            finish = bRibbonEdit ? m_clrRibbonEditButtonGradientFinishPressed : m_clrComboButtonGradientFinishPressed;
            border = bRibbonEdit ? m_clrRibbonEditButtonBorderPressed : m_clrComboButtonBorderPressed;
        }
        else if (bHot)
        {
            start = bRibbonEdit ? m_clrRibbonEditButtonGradientStartHighlighted
                                : m_clrComboButtonGradientStartHighlighted;
            finish = bRibbonEdit ? m_clrRibbonEditButtonGradientFinishHighlighted
                                 : m_clrComboButtonGradientFinishHighlighted;
            border = bRibbonEdit ? m_clrRibbonEditButtonBorderHighlighted : m_clrComboButtonBorderHighlighted;
        }
        // The gradient is painted after the frame, so this rectangle decides how much of the frame
        // stays visible.
        CRect fill = rect;
        if (bDisabled)
        {
            if (bRibbonEdit || border != static_cast<COLORREF>(-1))
                PaintThinFrame(pDC, rect, border);
            fill.DeflateRect(0, 1, 1, 1);
        }
        else
        {
            PaintThinFrame(pDC, CRect(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1), border);
            // When hot or dropped the gradient starts one column later and leaves the frame's left
            // side showing. At rest it covers that column, so the button runs into the field
            // beside it.
            if (bHot || bDropped)
                fill.left++;
        }
        CVrxPPainter(*pDC).PaintGradient(fill, start, finish, TRUE);
    }
    // The arrow goes on last, over either background, because the strip or gradient would
    // otherwise cover it.
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::arrowDown,
                                       rect, bDisabled ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black);
}

void CVrxPVisualManager2007::PaintComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                                              CVrxPToolbarComboBoxButton* pCombo)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintComboBorder(pDC, rect, bDisabled, bDropped, bHot, pCombo);
        return;
    }
    rect.DeflateRect(1, 1);
    COLORREF color = bDropped ? m_clrComboBorderPressed : (bHot ? m_clrComboBorderHighlighted : m_clrComboBorderNormal);
    // Applied after the choice above, so a disabled combo takes this colour even when it is
    // dropped or hot.
    if (bDisabled)
        color = m_clrComboBorderDisabled;
    PaintThinFrame(pDC, rect, color);
}

void CVrxPVisualManager2007::PaintEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                                             CVrxPToolbarEditBoxButton* pEdit)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintEditBorder(pDC, rect, bDisabled, bHighlighted, pEdit);
        return;
    }
    rect.DeflateRect(1, 1);
    PaintThinFrame(pDC, rect,
                   bDisabled ? m_clrEditBorderDisabled
                             : (bHighlighted ? m_clrEditBorderHighlighted : m_clrEditBorderNormal));
}
