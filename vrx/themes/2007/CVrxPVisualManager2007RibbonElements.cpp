// The 2007 look's ribbon elements from the RIBBON strips: category tabs,
// panel captions, launch and collapsed-panel buttons, edits and their
// borders, the main panel's parts, the quick access toolbar's background,
// the default image and the palette's frame and navigation icons.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCategoryTabElement.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"
#include "themes/VrxPLookDrawing.h"

#include <algorithm>

namespace
{
// Paints the smaller ribbon pieces, each from its own image strip, and returns text colours where
// the caller draws the text. ContextLookOf and ContextLookFor are shared with the panel and button
// painting: they tell whether a coloured context replaces the plain strips. State is turned into
// an image number, and missing strips are tested for where a piece can do without them. The
// collapsed panel button is the longest path: it starts with PaintRibbonButtonFace, then adds
// icon, image, label and arrow on top.
constexpr int glyphArrowDown = 0;
constexpr int variantBlack = 0;
constexpr int variantWhite = 3;
constexpr UINT panelCaptionFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr UINT defaultButtonLabelFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_WORDBREAK | DT_CENTER;

// An image list may exist without a loaded strip, so the bitmap handle is tested and not the
// object.
BOOL HoldsBitmap(const CVrxPToolbarImageList& images)
{
    return images.GetStrip() != NULL;
}
} // namespace

// Context colours run from 1 to 7 and map to entries 0 to 6, so colour 3 uses m_ctxColors[2].
// Zero, a number out of range or a null category gives null, which callers take as the plain look.
CVrxPRibbonContextLook* CVrxPVisualManager2007::ContextLookOf(CVrxPRibbonCategory* pCategory)
{
    const int nContext = pCategory != nullptr ? pCategory->GetContextColor() : 0;
    return nContext >= 1 && nContext <= 7 ? &m_ctxColors[nContext - 1] : nullptr;
}

CVrxPRibbonContextLook* CVrxPVisualManager2007::ContextLookFor(CVrxPRibbonCategory* pCategory,
                                                               CVrxPBaseRibbonElement* pOwner)
{
    // Elements on the quick access toolbar, and popups opened from them, keep the plain look
    // whatever their category's colour. A null owner leaves the choice to the category.
    if (pOwner != nullptr && pOwner->IsQuickAccess())
        return nullptr;
    return ContextLookOf(pCategory);
}

void CVrxPVisualManager2007::PaintEmbossedArrow(CDC* pDC, CRect rect)
{
    if (!CVrxPMenuGlyphs::EnsureLoaded())
        return;
    CRect rectShade = rect;
    // The white copy goes one pixel lower and is drawn first. The black arrow then covers all but
    // its lower edge, which gives the embossed look.
    rectShade.OffsetRect(0, 1);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, glyphArrowDown, rectShade, variantWhite);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, glyphArrowDown, rect, variantBlack);
}

COLORREF CVrxPVisualManager2007::PaintRibbonCategorySeparator(CDC* pDC, CObject* pIgnored, int x1, int y, int x2,
                                                              int nIgnored)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintRibbonCategorySeparator(pDC, pIgnored, x1, y, x2, nIgnored);
    // No separator is drawn here. The caller only receives the normal tab text colour.
    return m_clrRibbonCategoryTextNormal;
}

COLORREF CVrxPVisualManager2007::PaintRibbonCategoryTab(CDC* pDC, CVrxPRibbonCategoryTabElement* pTab,
                                                        BOOL bActive)
{
    if (!IsStyleInForce() || pTab == nullptr)
        return CVrxPVisualManager2003::PaintRibbonCategoryTab(pDC, pTab, bActive);
    CVrxPRibbonCategory* pCategory = pTab->GetCategory();
    CVrxPRibbonBar* pBar = pCategory != nullptr ? pCategory->GetRibbonBar() : nullptr;
    // A minimised ribbon shows its active tab plain until the tab's popup
    // opens. The tabs take no keyboard focus of their own: the active one
    // is drawn focused.
    if (pBar != nullptr && pBar->IsMinimised() && !pTab->PopupOpenFlag())
        bActive = FALSE;
    const int nFocused = bActive ? 1 : 0;
    // An open popup cancels the hot state. In the formula below, a hot inactive tab gives image 1,
    // and 2 once pressed. A hot active tab gives 1 + 3 = 4, and a pressed active tab gives 3 with
    // or without the highlight.
    const int nHot = pTab->HighlightedFlag() && !pTab->PopupOpenFlag() ? 1 : 0;
    // The strip: idle, hot, pressed, active, active and hot.
    const int nImage = !pTab->PressedFlag() ? nHot + 3 * nFocused : (nHot ? nFocused + 2 : 3 * nFocused);

    CVrxPControlRenderer* pRenderer = &m_rndRibbonCategoryTab;
    COLORREF colorNormal = m_clrRibbonCategoryTextNormal;
    COLORREF colorHighlighted = m_clrRibbonCategoryTextHighlighted;
    if (CVrxPRibbonContextLook* pLook = ContextLookOf(pCategory))
    {
        pRenderer = &pLook->m_rndTab;
        colorNormal = pLook->m_clrTextNormal;
        colorHighlighted = pLook->m_clrTextHighlighted;
    }
    int nPercent = 0;
    // The separator's strength stays 0, and nothing below changes, in style type 1 or without a
    // separator image.
    if (pBar != nullptr && m_nStyleType != 1 && m_rndRibbonCategoryTabSeparator.HasImages())
        nPercent = pBar->GetTabSeparatorValue();
    CRect rect = pTab->GetElementRect();
    // The separator is drawn in the column just past a tab's right edge. Where tabs touch, that is
    // the next tab's first column, so each tab leaves it free.
    if (nPercent > 0)
        rect.left++;
    // The extra row at the bottom lets the tab's face reach over the line where it meets the
    // category below.
    pRenderer->Draw(pDC, CRect(rect.left, rect.top, rect.right, rect.bottom + 1), nImage, 255);
    if (nPercent > 0)
    {
        // A strength of 50 gives 50 * 255 / 100 = 127. The limit matters because the cast keeps
        // only the low byte: 120 would give 306 and wrap round to a faint 50.
        const BYTE alpha = static_cast<BYTE>(std::min(255, nPercent * 255 / 100));
        m_rndRibbonCategoryTabSeparator.Draw(pDC, CRect(rect.right, rect.top, rect.right + 1, rect.bottom), 0, alpha);
    }
    // bActive may have been cleared for a minimised ribbon, so the text colour always matches the
    // face that was drawn.
    return bActive ? colorHighlighted : colorNormal;
}

void CVrxPVisualManager2007::PaintRibbonPanelCaption(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect)
{
    if (!IsStyleInForce() || pPanel == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonPanelCaption(pDC, pPanel, rect);
        return;
    }
    // The main panel and panels without a name have no caption text.
    if (pPanel->ServesAsMainPanel() || pPanel->GetName().IsEmpty())
        return;
    const BOOL bHot = pPanel->IsHot();
    COLORREF colorText = bHot ? m_clrRibbonPanelCaptionTextHighlighted : m_clrRibbonPanelCaptionTextNormal;
    // The null owner means that the category alone decides, even for a panel shown in a popup from
    // the quick access toolbar.
    if (ContextLookFor(pPanel->GetCategory(), nullptr) != nullptr)
        colorText = bHot ? m_clrRibbonContextPanelCaptionTextHighlighted : m_clrRibbonContextPanelCaptionTextNormal;
    const COLORREF colorOld = pDC->SetTextColor(colorText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // Together the two steps leave the top where it was and take two rows off the bottom. A
    // caption from 73 to 90 becomes 74 to 89 and then 73 to 88, which centres the text a little
    // higher.
    rect.DeflateRect(5, 1);
    rect.OffsetRect(0, -1);
    pDC->DrawText(pPanel->GetName(), rect, panelCaptionFormat);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(colorOld);
}

void CVrxPVisualManager2007::PaintRibbonLaunchButton(CDC* pDC, CVrxPBaseRibbonElement* pButton,
                                                     CVrxPRibbonPanel* pPanel)
{
    if (!IsStyleInForce() || pButton == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonLaunchButton(pDC, pButton, pPanel);
        return;
    }
    CRect rect = pButton->GetElementRect();
    const int nState = VrxPHotPressedImage(pButton->HighlightedFlag(), pButton->PressedFlag());
    int nIcon = nState;
    // In style type 1 there is no face and the icon strip carries the state. In the other types
    // the face shows the state, including 3 for disabled, and the icon stays at its first image.
    if (m_nStyleType != 1)
    {
        rect.right--;
        rect.bottom--;
        if (m_rndRibbonLaunchButton.HasImages())
            m_rndRibbonLaunchButton.Draw(pDC, rect, pButton->DisabledFlag() ? 3 : nState, 255);
        nIcon = 0;
    }
    if (HoldsBitmap(m_imgRibbonLaunchIcon))
        m_imgRibbonLaunchIcon.DrawFitted(pDC, rect, nIcon, 1, 1);
}

void CVrxPVisualManager2007::PaintRibbonDefaultPanelButton(CDC* pDC, CVrxPBaseRibbonElement* pButton)
{
    if (!IsStyleInForce() || pButton == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    // The face must come first, since icon, image, label and arrow are all drawn over it.
    PaintRibbonButtonFace(pDC, pButton);
    const CRect rect = pButton->GetElementRect();
    const int nMiddle = (rect.top + rect.bottom) / 2;
    const BOOL bQuickAccess = pButton->IsQuickAccess();
    // There are three ways to decorate the button: a full face on the quick access toolbar,
    // failing that an icon strip along the toolbar button's bottom, and a framed icon for a
    // collapsed panel in the ribbon. If the matching strip is not loaded, the step is skipped.
    if (bQuickAccess && m_rndRibbonBtnDefaultQAT.HasImages())
    {
        const BOOL bHot = pButton->HighlightedFlag();
        const int nImage = pButton->PopupOpenFlag() ? 2 : VrxPHotPressedImage(bHot, pButton->PressedFlag());
        m_rndRibbonBtnDefaultQAT.Draw(pDC, rect, nImage, 255);
    }
    else if (bQuickAccess && m_rndRibbonBtnDefaultQATIcon.HasImages())
    {
        const int nPartHeight = CRect(m_rndRibbonBtnDefaultQATIcon.GetInfo().partRect).Height();
        // The strip keeps its own height unless the button is lower than that, when it takes half
        // the button. With a part 24 high, a button of 22 gets 11 and one of 30 gets 24.
        const int nHeight = rect.Height() < nPartHeight ? rect.Height() / 2 : nPartHeight;
        m_rndRibbonBtnDefaultQATIcon.Draw(pDC, CRect(rect.left + 1, rect.bottom - nHeight, rect.right - 1, rect.bottom),
                                          0, 255);
    }
    else if (!bQuickAccess && m_rndRibbonBtnDefaultIcon.HasImages())
    {
        // The icon frame's interior, not its whole part, is centred in the
        // button's upper half.
        const CRect part(m_rndRibbonBtnDefaultIcon.GetInfo().partRect);
        const CRect interior(m_rndRibbonBtnDefaultIcon.GetInfo().interior);
        CRect rectIcon(0, 0, part.Width(), part.Height());
        // For a button from (0, 0) to (50, 66), nMiddle is 33 and the upper half's centre is (25,
        // 16). A part of 32 by 32 therefore starts at (9, 0).
        rectIcon.OffsetRect((rect.left + rect.right) / 2 - part.Width() / 2,
                            (rect.top + nMiddle) / 2 - part.Height() / 2);
        // This shifts the part by the distance between its own centre and its interior's. If the
        // part spans 0 to 32 and the interior 2 to 26, the centres are 16 and 14, so the icon
        // moves 2 to the right.
        rectIcon.OffsetRect((part.left + part.right) / 2 - (interior.left + interior.right) / 2,
                            (part.top + part.bottom) / 2 - (interior.top + interior.bottom) / 2);
        m_rndRibbonBtnDefaultIcon.Draw(pDC, rectIcon, 0, 255);
    }

    CRect rectArrow = rect;
    if (bQuickAccess)
    {
        CRect rectImage = rect;
        // Without the full face the image keeps to the height of a small icon at the top, which
        // leaves the bottom rows free for the arrow.
        if (!m_rndRibbonBtnDefaultQAT.HasImages())
            rectImage.bottom = rect.top + VrxPGlobals().smallIconHeight;
        pButton->PaintImage(pDC, FALSE, rectImage);
        PaintRibbonButtonFrame(pDC, pButton);
        // With the full face loaded no separate arrow is drawn.
        if (m_rndRibbonBtnDefaultQAT.HasImages())
            return;
        rectArrow.top = rect.bottom - 4;
    }
    else
    {
        pButton->PaintImage(pDC, FALSE, CRect(rect.left, rect.top, rect.right, nMiddle));
        CRect rectText(rect.left, nMiddle, rect.right, rect.bottom);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        // DrawText returns the height of the wrapped text, which places the arrow below the label.
        const int nTextHeight = pDC->DrawText(pButton->GetLabel(), rectText, defaultButtonLabelFormat);
        pDC->SetBkMode(nOldMode);
        CVrxPRibbonButton* pRibbonButton = dynamic_cast<CVrxPRibbonButton*>(pButton);
        // An element that is not a ribbon button gets two empty sizes. They are equal, so its
        // arrow goes below the text.
        const CSize sizeLabel = pRibbonButton != nullptr ? pRibbonButton->GetLabelSize() : CSize(0, 0);
        const CSize sizeWrapped = pRibbonButton != nullptr ? pRibbonButton->GetWrappedSize() : CSize(0, 0);
        // If wrapping does not change the label's height, the arrow sits below the text. Otherwise
        // it goes one label height down at the right edge, in a box as large as the glyph and one
        // pixel from the border, so that it shares a line with the wrapped text.
        if (sizeLabel.cy == sizeWrapped.cy)
        {
            rectArrow.top = nMiddle + nTextHeight;
        }
        else
        {
            const CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
            rectArrow.top = nMiddle + sizeLabel.cy;
            rectArrow.bottom = rectArrow.top + sizeGlyph.cy;
            rectArrow.left = rect.right - sizeGlyph.cx - 1;
        }
    }
    const COLORREF colorOld = pDC->SetTextColor(pButton->HighlightedFlag() ? m_clrRibbonPanelTextHighlighted
                                                                           : m_clrRibbonPanelTextNormal);
    PaintEmbossedArrow(pDC, rectArrow);
    pDC->SetTextColor(colorOld);
}

void CVrxPVisualManager2007::PaintRibbonDefaultPanelArrow(CDC* pDC, CVrxPBaseRibbonElement* pButton, CRect rect,
                                                          int nFirst, int nSecond)
{
    if (!IsStyleInForce() || !m_rndRibbonBtnDefaultIcon.HasImages())
    {
        CVrxPVisualManager2003::PaintRibbonDefaultPanelArrow(pDC, pButton, rect, nFirst, nSecond);
        return;
    }
    const int nWidth = CRect(m_rndRibbonBtnDefaultIcon.GetInfo().partRect).Width();
    // The icon keeps the width of its part at the right edge and takes the full height. The arrow
    // is then centred on the icon, not on the button.
    const CRect rectIcon(rect.right - nWidth, rect.top, rect.right, rect.bottom);
    m_rndRibbonBtnDefaultIcon.Draw(pDC, rectIcon, 0, 255);
    PaintEmbossedArrow(pDC, rectIcon);
}

void CVrxPVisualManager2007::PaintRibbonEdit(CDC* pDC, CVrxPRibbonEdit* pEdit, CRect rect, BOOL bHighlighted,
                                             BOOL bFlag, BOOL bDisabled, COLORREF* pText, COLORREF* pSelection,
                                             COLORREF* pSelectedText)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonEdit(pDC, pEdit, rect, bHighlighted, bFlag, bDisabled, pText, pSelection,
                                                pSelectedText);
        return;
    }
    const COLORREF color =
        bDisabled ? m_clrRibbonEditDisabled : (bHighlighted ? m_clrRibbonEditHighlighted : m_clrRibbonEditNormal);
    CVrxPPainter(*pDC).PaintGradient(rect, color, color, TRUE, 0, 0);
    // A disabled edit sets only the text colour and leaves the two selection colours alone, so a
    // caller must give those a value beforehand. In this style the three pointers are written
    // without a test and must not be null.
    if (bDisabled)
    {
        *pText = VrxPGlobals().colorGrayText;
        return;
    }
    *pText = m_clrMenuTextNormal;
    *pSelectedText = m_clrMenuTextNormal;
    *pSelection = m_clrRibbonEditSelection;
}

void CVrxPVisualManager2007::PaintRibbonButtonFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    if (!IsStyleInForce())
        CVrxPVisualManager2003::PaintRibbonButtonFrame(pDC, pElement);
    // Only edits have a border in this style. Other elements leave here.
    CVrxPRibbonEdit* pEdit = dynamic_cast<CVrxPRibbonEdit*>(pElement);
    if (pEdit == nullptr)
        return;
    // The first matching state wins: disabled, then an open list, then highlighted. An open edit
    // keeps the pressed border while the pointer is on it.
    COLORREF color = m_clrRibbonEditBorderNormal;
    if (pEdit->DisabledFlag())
        color = m_clrRibbonEditBorderDisabled;
    else if (pEdit->PopupOpenFlag())
        color = m_clrRibbonEditBorderPressed;
    else if (pEdit->HighlightedFlag())
        color = m_clrRibbonEditBorderHighlighted;
    const CRect rect = pEdit->GetElementRect();
    // GDI's own drawing does not keep up an alpha channel, so while alpha drawing is on the border
    // goes through the painter. The -1 passed as the first colour stands for no fill.
    if (VrxPAlphaDrawing)
        CVrxPPainter(*pDC).StrokeRect(rect, static_cast<COLORREF>(-1), color);
    else
        pDC->Draw3dRect(rect, color, color);
}

COLORREF CVrxPVisualManager2007::PaintRibbonSubItemFace(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || pElement == nullptr)
        return CVrxPVisualManager2003::PaintRibbonSubItemFace(pDC, pElement);
    const BOOL bHot = pElement->HighlightedFlag();
    // The pressed image counts only while the item is highlighted. An item held down with the
    // highlight gone returns to image 0.
    m_rndRibbonMainButton.Draw(pDC, pElement->GetElementRect(), !bHot ? 0 : (pElement->PressedFlag() ? 2 : 1), 255);
    // Highlight is tested before disabled, so a disabled item reached by the highlight takes the
    // highlighted text colour.
    if (bHot)
        return m_clrMenuTextHighlighted;
    return pElement->DisabledFlag() ? m_clrMenuTextDisabled : m_clrMenuTextNormal;
}

void CVrxPVisualManager2007::PaintRibbonSubItemFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    if (!IsStyleInForce())
        CVrxPVisualManager2003::PaintRibbonSubItemFrame(pDC, pElement);
}

// PaintRibbonCaption adds this to the toolbar's right edge, so that the strip's right side has
// room past the buttons. Without the strip there is no end piece and the answer is 0.
int CVrxPVisualManager2007::QueryQuickAccessTopAdjust()
{
    if (!IsStyleInForce() || !m_rndRibbonCaptionQA.HasImages())
        return 0;
    return m_rndRibbonCaptionQA.GetInfo().sides.right;
}

COLORREF CVrxPVisualManager2007::PaintRibbonButtonGroupFrame(CDC* pDC, CVrxPRibbonButtonsGroup* pGroup, CRect rect)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintRibbonButtonGroupFrame(pDC, pGroup, rect);
    // The method is called for button groups in general, but only the quick access toolbar has a
    // ground of its own, and only while it sits below the ribbon. For other groups both pointers
    // stay null and nothing is painted.
    CVrxPRibbonQuickAccessToolbar* pToolbar = dynamic_cast<CVrxPRibbonQuickAccessToolbar*>(pGroup);
    CVrxPRibbonBar* pBar = pToolbar != nullptr ? dynamic_cast<CVrxPRibbonBar*>(pToolbar->GetHostWindow()) : nullptr;
    // A ribbon hidden down to its caption shows no toolbar ground.
    if (pBar != nullptr && !pBar->ShowsFrameIcon() && m_rndRibbonPanelQAT.HasImages() &&
        !pBar->IsQuickAccessToolbarAbove())
        m_rndRibbonPanelQAT.Draw(pDC, rect, 0, 255);
    return static_cast<COLORREF>(-1);
}

void CVrxPVisualManager2007::PaintRibbonDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled, int nFirst, int nSecond)
{
    // Without a loaded bitmap the 2003 look supplies the image, even while this style is in force.
    if (!IsStyleInForce() || !HoldsBitmap(m_imgRibbonBtnDefaultImage))
    {
        CVrxPVisualManager2003::PaintRibbonDefaultImage(pDC, rect, bDisabled, nFirst, nSecond);
        return;
    }
    m_imgRibbonBtnDefaultImage.DrawFitted(pDC, rect, bDisabled ? 1 : 0, 1, 1);
}

void CVrxPVisualManager2007::PaintRibbonMainPanelFrame(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonMainPanelFrame(pDC, pPanel, rect);
        return;
    }
    // Style type 1 has no border around the main panel.
    if (m_nStyleType == 1)
        return;
    // The border's lower edge is moved two rows below the panel, as PaintRibbonRecentFilesArea
    // does with its fill, so the two end on the same row when given the same bottom.
    rect.bottom += 2;
    m_rndRibbonMainBorder.Paint(pDC, rect, 0, 255);
}

void CVrxPVisualManager2007::PaintRibbonRecentFilesArea(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonRecentFilesArea(pDC, pPanel, rect);
        return;
    }
    CRect rectFill = rect;
    rectFill.bottom += 2;
    pDC->FillRect(rectFill, &toolbarBrush);
    // The two-pen line runs down the left edge, inside the filled area, so it must be drawn after
    // the fill. It keeps the original height and does not follow the two extra rows.
    PaintTwoPenLine(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), &separatorPen, &m_penMenuSeparator2,
                    FALSE);
}

void CVrxPVisualManager2007::PaintRibbonPaletteButtonFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonPaletteButtonFrame(pDC, pElement, rect);
        return;
    }
    rect.bottom -= 5;
    const COLORREF color = VrxPGlobals().colorBarShade;
    pDC->Draw3dRect(rect, color, color);
}

void CVrxPVisualManager2007::PaintRibbonPaletteIcon(CDC* pDC, CVrxPRibbonPaletteIcon* pIcon)
{
    if (!IsStyleInForce() || pIcon == nullptr)
    {
        CVrxPVisualManager2003::PaintRibbonPaletteIcon(pDC, pIcon);
        return;
    }
    // Disabled wins over the pointer's state and takes the fourth image of the strip.
    const int nImage =
        pIcon->DisabledFlag() ? 3 : VrxPHotPressedImage(pIcon->HighlightedFlag(), pIcon->PressedFlag());
    // The icons stack at the gallery's right: scroll up at the top, the
    // menu at the bottom, scroll down between them.
    CVrxPControlRenderer& renderer = pIcon->IsMenuIcon()       ? m_rndRibbonBtnPanel[2]
                                     : pIcon->IsScrollUpIcon() ? m_rndRibbonBtnPanel[0]
                                                               : m_rndRibbonBtnPanel[1];
    renderer.Draw(pDC, pIcon->GetElementRect(), nImage, 255);
}
