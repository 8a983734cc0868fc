// How a ribbon button draws itself: the form it takes (large, one line,
// menu item, quick access), its face, image, text and arrow, and its line
// in a command list.

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonButtonsGroup.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

namespace
{
constexpr int kVariantBlack = 0;
constexpr int kVariantGrey = 1;
constexpr int kVariantWhite = 3;

// Restores the state flags that painting changes for its own length.
class PaintedFlags
{
public:
    // Both arrays must list the flags in the same order, since the destructor puts them back by
    // index. The flags are members of the button being painted, so they outlive this object.
    PaintedFlags(BOOL& bHighlighted, BOOL& bDisabled, BOOL& bDroppedDown, BOOL& bMenuHot, BOOL& bCommandHot)
        : m_flags{&bHighlighted, &bDisabled, &bDroppedDown, &bMenuHot, &bCommandHot},
          m_saved{bHighlighted, bDisabled, bDroppedDown, bMenuHot, bCommandHot}
    {
    }
    ~PaintedFlags()
    {
        for (int i = 0; i < 5; ++i)
        {
            *m_flags[i] = m_saved[i];
        }
    }
    // A copy would restore the flags a second time, so copying is ruled out.
    PaintedFlags(const PaintedFlags&) = delete;
    PaintedFlags& operator=(const PaintedFlags&) = delete;

private:
    BOOL* m_flags[5];
    BOOL m_saved[5];
};
}

// A colour of -1 keeps the one already set in the device context. Paint uses the returned height
// to place what follows: the description below the label, or the arrow.
int CVrxPRibbonButton::PaintLabelText(CDC* pDC, const CString& strText, CRect rect, UINT nFormat, COLORREF colorText)
{
    if (VrxPAlphaDrawing)
    {
        CVrxPVisualManager::Instance()->PaintRibbonCaptionText(pDC, strText, rect, nFormat, 0, colorText);
        return pDC->GetTextExtent(strText).cy;
    }
    COLORREF colorOld = 0;
    if (colorText != static_cast<COLORREF>(-1))
    {
        colorOld = pDC->SetTextColor(colorText);
    }
    int nHeight = pDC->DrawText(strText, rect, nFormat);
    if (colorText != static_cast<COLORREF>(-1))
    {
        pDC->SetTextColor(colorOld);
    }
    return nHeight;
}

COLORREF CVrxPRibbonButton::PaintFace(CDC* pDC)
{
    BOOL bDisabled = m_bDisabled;
    if (OpensPopup())
    {
        // A button with a popup is shown to the look as enabled while its face is drawn; the real
        // state comes back right after.
        m_bDisabled = FALSE;
    }
    COLORREF color = CVrxPVisualManager::Instance()->PaintRibbonButtonFace(pDC, this);
    m_bDisabled = bDisabled;
    return color;
}

void CVrxPRibbonButton::PaintFrame(CDC* pDC)
{
    BOOL bDisabled = m_bDisabled;
    if (OpensPopup())
    {
        m_bDisabled = FALSE;
    }
    CVrxPVisualManager::Instance()->PaintRibbonButtonFrame(pDC, this);
    // The flag must be put back here because the caller goes on using it.
    m_bDisabled = bDisabled;
}

void CVrxPRibbonButton::PaintArrow(CDC* pDC, CRect rect, BOOL bMenuMode)
{
    if (rect.IsRectEmpty() || !CVrxPMenuGlyphs::EnsureLoaded())
    {
        return;
    }
    int nGlyph = bMenuMode ? glyphArrowRight : glyphArrowDown;
    CRect rectShade = rect;
    rectShade.OffsetRect(0, 1);
    // The white glyph goes one pixel lower and first, so that the real arrow covers all but its
    // lower edge and looks engraved.
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rectShade, kVariantWhite);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rect, m_bDisabled ? kVariantGrey : kVariantBlack);
}

// Chooses the form, then draws face, check, image, text, arrow and frame, in that order, so later
// parts lie on top. The flags it changes are put back on return, but the menu and command part
// rectangles stay, because the pointer handlers test against them.
void CVrxPRibbonButton::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    PaintedFlags saved(m_bHighlighted, m_bDisabled, m_bDroppedDown, m_bMenuPartHot, m_bCommandPartHot);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    BOOL bPopup = OpensPopup();
    BOOL bMenuMode = IsShownInPanelMenu();

    // 1. The state the button is painted in.
    if (m_bDisabled && bPopup)
    {
        // With a split or a command of its own the button looks disabled and loses its highlight.
        // Otherwise it only opens a popup, which still works, so it is painted as enabled.
        if (m_bSplit || HasValidId())
        {
            m_bHighlighted = FALSE;
        }
        else
        {
            m_bDisabled = FALSE;
        }
    }
    if (m_bNoDroppedLook)
    {
        m_bDroppedDown = FALSE;
    }
    if (m_bFocused)
    {
        // Keyboard focus lights up the whole button, both parts included.
        m_bHighlighted = TRUE;
        m_bMenuPartHot = TRUE;
        m_bCommandPartHot = TRUE;
    }

    // 2. The arrow and the two parts.
    CSize sizeArrow = ArrowSize();
    CRect rectArrow;
    rectArrow.SetRectEmpty();
    if (bPopup)
    {
        rectArrow = m_rect;
        rectArrow.left = m_rect.right - m_nArrowMargin - sizeArrow.cx;
        rectArrow.bottom -= 2 * m_nArrowMargin;
        // Side by side, the menu part takes the arrow and its margin and the command part the
        // rest. With a right edge of 100, a margin of 2 and an arrow 8 wide, the parts meet at 90.
        if (m_bSplit)
        {
            m_rectMenuPart = m_rect;
            m_rectMenuPart.left = m_rect.right - sizeArrow.cx - m_nArrowMargin;
            m_rectCommandPart = m_rect;
            m_rectCommandPart.right = m_rectMenuPart.left;
            m_bVerticalSplit = FALSE;
        }
    }

    // 3. The image and the form.
    CSize sizeLarge = QueryImageSize(0);
    CSize sizeSmall = QueryImageSize(1);
    BOOL bUseLarge = FALSE;
    BOOL bLargeForm = FALSE;
    BOOL bDrawText = !IsPlainImage() && !m_bQuickAccess;
    if (m_bQuickAccess)
    {
        bUseLarge = FALSE;
    }
    else if (sizeLarge.cx > 0 && (!m_bCompact || sizeSmall.cx == 0))
    {
        // The large image is also used in compact form when there is no small one, just as
        // CompactSize falls back to RegularSize.
        bUseLarge = TRUE;
        // A menu item shows its large image beside the label, not above it.
        bLargeForm = !m_bMenuItemMode;
        if (!m_bCompact && !m_bVerticalSplit && m_bSplit && bPopup)
        {
            // Widens the menu part by one arrow and moves the arrow half that way to keep it near
            // the middle. In the example above the parts now meet at 82 and the arrow's cell
            // starts at 86. A large button gets new parts in step 6, so this lasts for menu items.
            m_rectMenuPart.left -= sizeArrow.cx;
            m_rectCommandPart.right -= sizeArrow.cx;
            rectArrow.OffsetRect(-sizeArrow.cx / 2, 0);
        }
    }
    else if (m_bCompact && sizeLarge.cx == 0)
    {
        // Matches CompactSize, which leaves no room for the label in this case.
        bDrawText = FALSE;
    }

    // 4. The image size.
    CSize sizeImage = bUseLarge ? sizeLarge : sizeSmall;
    BOOL bDefaultImage = FALSE;
    if (m_bQuickAccess && (sizeImage.cx == 0 || sizeImage.cy == 0))
    {
        // The size CompactSize assumes for a quick access button without an image.
        sizeImage = CSize(16, 16);
        bDefaultImage = TRUE;
    }

    // 5. Where the image goes.
    CRect rectContent = m_rect;
    rectContent.DeflateRect(m_nHorzMargin, m_nVertMargin);
    CRect rectImage;
    if (!bLargeForm)
    {
        rectImage.left = rectContent.left;
        // Centred vertically: a 16 high image in 26 of content height starts 5 below its top.
        rectImage.top = rectContent.top + (rectContent.Height() - sizeImage.cy) / 2;
    }
    else if (bDrawText)
    {
        rectImage.left = rectContent.left + (rectContent.Width() - sizeImage.cx) / 2 + 1;
        rectImage.top = rectContent.top + m_nVertMargin;
    }
    else
    {
        rectImage.left = rectContent.left + (rectContent.Width() - sizeImage.cx) / 2 + 1;
        int nTop = rectContent.top + m_nVertMargin;
        rectImage.top = nTop + (rectContent.bottom - nTop - sizeImage.cy) / 2;
    }
    rectImage.right = rectImage.left + sizeImage.cx;
    rectImage.bottom = rectImage.top + sizeImage.cy;

    // 6. A large split button splits across.
    if (bLargeForm && m_bSplit && bPopup)
    {
        // The line runs just under the image: with the image ending at 38 and a margin of 2 it is
        // at 41. Image and command lie above it, label, arrow and menu below. This replaces the
        // side by side parts of step 2.
        int nLine = rectImage.bottom + m_nVertMargin + 1;
        m_rectCommandPart = m_rect;
        m_rectCommandPart.bottom = nLine;
        m_rectMenuPart = m_rect;
        m_rectMenuPart.top = nLine;
        m_bVerticalSplit = TRUE;
    }

    // 7. The face.
    COLORREF colorText = static_cast<COLORREF>(-1);
    if (!IsPlainImage())
    {
        // The look returns the text colour along with drawing the face; -1 means it has no
        // preference.
        colorText = PaintFace(pDC);
    }

    // 8. A checked button of a menu shows its check behind the image.
    if (bMenuMode && m_bChecked && sizeImage.cx > 0)
    {
        pLook->PaintRibbonCheckedImage(pDC, this, rectImage);
    }

    // 9. The image.
    if (bDefaultImage)
    {
        pLook->PaintRibbonDefaultImage(pDC, rectImage, m_bDisabled, m_bPressed, m_bHighlighted);
    }
    else if (sizeImage.cx > 0)
    {
        PaintImage(pDC, !bUseLarge, rectImage);
    }

    // 10. The text.
    if (bDrawText && !m_strLabel.IsEmpty())
    {
        // Used only when the look gave no colour of its own, and not for a button that merely
        // opens a popup.
        if (colorText == static_cast<COLORREF>(-1) && m_bDisabled && (m_bSplit || HasValidId()))
        {
            colorText = pLook->QueryDisabledTextColor();
        }
        int nTextHeight = 0;
        if (!bLargeForm)
        {
            CRect rectText = m_rect;
            if (m_nTextIndent > 0)
            {
                // The indent replaces the image's real width, so labels with the same indent line
                // up whatever images stand before them.
                rectText.left = m_rect.left + m_nTextIndent + 3 * m_nHorzMargin;
            }
            else if (sizeImage.cx > 0)
            {
                rectText.left = rectImage.right + ImageTextGap();
            }
            else
            {
                rectText.left = rectContent.left;
            }
            if (m_bDescriptionInMenu && !m_strDescription.IsEmpty())
            {
                CFont* pOldFont = pDC->SelectObject(&VrxPGlobals().fontBold);
                // In this mode the label height already includes the description, so label and
                // description are centred as one block: a 43 high block in a 60 high button starts
                // 8 down.
                rectText.top = m_rect.top + std::max(0, static_cast<int>((m_rect.Height() - m_nLabelHeight) / 2));
                nTextHeight = PaintLabelText(pDC, m_strLabel, rectText, DT_SINGLELINE, colorText);
                // The description is drawn in the regular font, as it was measured.
                pDC->SelectObject(pOldFont);
                CRect rectDescription = rectText;
                rectDescription.top += nTextHeight + m_nVertMargin;
                rectDescription.right = m_rect.right - m_nHorzMargin;
                PaintLabelText(pDC, m_strDescription, rectDescription, DT_WORDBREAK | DT_END_ELLIPSIS, colorText);
            }
            else
            {
                nTextHeight = PaintLabelText(pDC, m_strLabel, rectText, DT_SINGLELINE | DT_VCENTER, colorText);
            }
        }
        else
        {
            CRect rectText = m_rect;
            rectText.top = rectImage.bottom + m_nVertMargin;
            if (bPopup)
            {
                rectArrow = m_rect;
                rectArrow.DeflateRect(m_nArrowMargin, m_nArrowMargin);
                // A label measured at one line has the arrow centred at the bottom; otherwise the
                // arrow goes to the right end of the button's last text line.
                if (m_nWrappedHeight == m_nLabelHeight)
                {
                    rectArrow.top = rectArrow.bottom - sizeArrow.cy;
                }
                else
                {
                    rectArrow.top = m_rect.bottom - m_nLabelHeight;
                    rectArrow.bottom = rectArrow.top + sizeArrow.cy;
                    rectArrow.left = rectArrow.right - sizeArrow.cx;
                }
            }
            nTextHeight = PaintLabelText(pDC, m_strLabel, rectText, DT_CENTER | DT_WORDBREAK, colorText);
        }
        // MeasureLabel stores two lines for a one-line label with a popup, so the test on measured
        // sizes above misses it. The height actually painted shows that the second line is free,
        // and the arrow is centred there.
        if (bUseLarge && bPopup && nTextHeight == m_nLabelHeight)
        {
            rectArrow = m_rect;
            rectArrow.DeflateRect(m_nArrowMargin, m_nArrowMargin);
            rectArrow.top = rectArrow.bottom - sizeArrow.cy;
        }
    }

    // 11. The arrow and the frame.
    if (!IsPlainImage())
    {
        PaintArrow(pDC, rectArrow, bMenuMode);
        PaintFrame(pDC);
    }
}

void CVrxPRibbonButton::PaintImage(CDC* pDC, BOOL bSmall, CRect rect)
{
    if (m_pSource != nullptr && m_pSource->IsKindOf(RUNTIME_CLASS(CVrxPRibbonButton)))
    {
        CVrxPRibbonButton* pSource = static_cast<CVrxPRibbonButton*>(m_pSource);
        BOOL bDisabled = pSource->m_bDisabled;
        CRect rectSource = pSource->m_rect;
        // The source draws from its own fields, so it borrows this button's state and rectangle
        // for the call. Both must be put back, as the source is a button in its own right.
        pSource->m_bDisabled = m_bDisabled;
        pSource->m_rect = m_rect;
        pSource->PaintImage(pDC, bSmall, rect);
        pSource->m_bDisabled = bDisabled;
        pSource->m_rect = rectSource;
        return;
    }
    if (m_hIcon != nullptr)
    {
        CVrxPGlobals& globals = VrxPGlobals();
        CSize sizeIcon(globals.smallIconWidth, globals.smallIconHeight);
        CPoint point = rect.TopLeft();
        // An icon with neither label nor menu is centred in the whole button instead of using the
        // given place: a 16 wide icon in a 40 wide button starts 12 in.
        if (m_strLabel.IsEmpty() && m_hMenu == nullptr)
        {
            point.x = m_rect.left + std::max(0, static_cast<int>((m_rect.Width() - sizeIcon.cx) / 2));
            point.y = m_rect.top + std::max(0, static_cast<int>((m_rect.Height() - sizeIcon.cy) / 2));
        }
        pDC->DrawState(point, sizeIcon, m_hIcon, DST_ICON | (m_bDisabled ? DSS_DISABLED : 0), static_cast<HBRUSH>(nullptr));
        return;
    }
    // Only small images come from the group's strip, the same rule as in QueryImageSize.
    if (bSmall && m_pParentElement != nullptr && m_pParentElement->normalImages.GetCount() > 0)
    {
        m_pParentElement->PaintChildImage(pDC, rect, this, m_nSmallImage);
        return;
    }
    if (m_pCategory == nullptr || rect.Width() == 0 || rect.Height() == 0)
    {
        return;
    }
    m_pCategory->PaintElementImage(pDC, rect, this, !bSmall, bSmall ? m_nSmallImage : m_nLargeImage, FALSE);
}

void CVrxPRibbonButton::DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL bSelected)
{
    BOOL bDisabled = m_bDisabled;
    // The image in the list is always drawn as enabled; the saved state only turns the arrow grey.
    // It is restored on the last line, so a return added in between would have to restore it too.
    m_bDisabled = FALSE;
    CRect rectImage = rect;
    rectImage.right = rect.left + nImageWidth;
    CSize sizeSmall = QueryImageSize(1);
    if (sizeSmall.cx > 0)
    {
        rectImage.DeflateRect(1, 0);
        // Keeps the image's own size and centres it vertically: a 16 high image in a 20 high row
        // starts 2 down.
        CRect rectDraw(rectImage.left, rectImage.top + (rectImage.Height() - sizeSmall.cy) / 2, 0, 0);
        rectDraw.right = rectDraw.left + sizeSmall.cx;
        rectDraw.bottom = rectDraw.top + sizeSmall.cy;
        PaintImage(pDC, TRUE, rectDraw);
    }
    else
    {
        CVrxPVisualManager::Instance()->PaintRibbonDefaultImage(pDC, rectImage, FALSE, FALSE, FALSE);
    }
    CRect rectText = rect;
    rectText.left = rect.left + nImageWidth;
    if (OpensPopup() && CVrxPMenuGlyphs::EnsureLoaded())
    {
        CRect rectArrow = rect;
        // The arrow gets a square cell as wide as the row is high, and the text ends where it
        // begins.
        rectArrow.left = rect.right - rect.Height();
        rectText.right = rectArrow.left;
        COLORREF colorHighlight = VrxPGlobals().colorSelectionText;
        // Light means all three channels are above 128. White selection text gives a selected row
        // a white arrow over a black shade; black text keeps the black arrow over white.
        BOOL bLight = GetRValue(colorHighlight) > 128 && GetGValue(colorHighlight) > 128 && GetBValue(colorHighlight) > 128;
        int nUnder = kVariantWhite;
        int nOver = kVariantBlack;
        if (bSelected && bLight)
        {
            nUnder = kVariantBlack;
            nOver = kVariantWhite;
        }
        if (bDisabled)
        {
            // Replaces only the upper glyph, so the shade still follows the selection.
            nOver = kVariantGrey;
        }
        CRect rectShade = rectArrow;
        rectShade.OffsetRect(0, 1);
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, glyphArrowSmallRight, rectShade, nUnder);
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, glyphArrowSmallRight, rectArrow, nOver);
    }
    rectText.DeflateRect(m_nHorzMargin, 0);
    // Ampersands are drawn as they stand instead of underlining the next letter.
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_bDisabled = bDisabled;
}
