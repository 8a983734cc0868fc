/*
 * Runs the cells and side buttons of a palette. One signed index tells them apart: zero and up is
 * an image, the negative constants are the buttons. Size, image drawing and click handling are
 * passed on to the palette through m_pPalette, which each method tests for null before use. A
 * click goes to the palette first; after that the icon fires its own command, or, inside a popup,
 * hands the palette to the panel menu bar as the clicked element.
 */
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"

#include "foundation/CVrxPMenuGlyphs.h"
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonPaletteIcon, CVrxPRibbonButton)

namespace
{
int GlyphOf(int nIndex)
{
    switch (nIndex)
    {
    case CVrxPRibbonPaletteIcon::scrollUpIndex:
        return CVrxPMenuGlyphs::arrowUp;
    case CVrxPRibbonPaletteIcon::scrollDownIndex:
        return CVrxPRibbonButton::glyphArrowDown;
    default:
        return CVrxPMenuGlyphs::barArrowDown;
    }
}
} // namespace

CVrxPRibbonPaletteIcon::CVrxPRibbonPaletteIcon(CVrxPRibbonPaletteButton* pPalette, int nIndex)
    : m_nIndex(nIndex), m_pPalette(pPalette)
{
}

CVrxPRibbonPaletteIcon::~CVrxPRibbonPaletteIcon() = default;

CSize CVrxPRibbonPaletteIcon::RegularSize(CDC*)
{
    return m_pPalette != nullptr ? m_pPalette->GetCellSize() : CSize(0, 0);
}

CSize CVrxPRibbonPaletteIcon::CompactSize(CDC* pDC)
{
    return RegularSize(pDC);
}

// Keeps the icon valid whatever its command id is, since it acts through its index.
BOOL CVrxPRibbonPaletteIcon::HasValidId() const
{
    return TRUE;
}

BOOL CVrxPRibbonPaletteIcon::ExtraQueryA() const
{
    return m_nIndex == scrollUpIndex || m_nIndex == scrollDownIndex;
}

BOOL CVrxPRibbonPaletteIcon::ExtraQueryB() const
{
    if (m_bDisabled || m_pPalette == nullptr)
    {
        return FALSE;
    }
    // Asking performs the click, which is why the const has to be cast away; no command is fired
    // on this path.
    m_pPalette->OnIconClicked(const_cast<CVrxPRibbonPaletteIcon*>(this));
    return TRUE;
}

void CVrxPRibbonPaletteIcon::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPRibbonButton::CloneStateFrom(other);
    const CVrxPRibbonPaletteIcon* pOther = dynamic_cast<const CVrxPRibbonPaletteIcon*>(&other);
    if (pOther == nullptr)
    {
        return;
    }
    // The copy keeps the source's palette, so a pick in a popup acts on the palette that was
    // copied from. A source of another class leaves these three fields alone.
    m_nIndex = pOther->m_nIndex;
    m_pPalette = pOther->m_pPalette;
    m_bChecked = pOther->m_bChecked;
}

void CVrxPRibbonPaletteIcon::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty() || m_pPalette == nullptr)
    {
        return;
    }
    if (IsImageIcon())
    {
        PaintFace(pDC);
        m_pPalette->DrawIcon(pDC, this);
        PaintFrame(pDC);
        return;
    }
    CVrxPVisualManager::Instance()->PaintRibbonPaletteIcon(pDC, this);
    // Without the glyph images the button still shows its face.
    if (!CVrxPMenuGlyphs::EnsureLoaded())
    {
        return;
    }
    const int nGlyph = GlyphOf(m_nIndex);
    // The white glyph one pixel lower goes first, so the black or grey one on top leaves a light
    // lower edge.
    CRect rectShade = m_rect;
    rectShade.OffsetRect(0, 1);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rectShade, CVrxPMenuGlyphs::white);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, m_rect,
                                       m_bDisabled ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black);
}

BOOL CVrxPRibbonPaletteIcon::AddToQuickAccessToolbar(CVrxPRibbonQuickAccessToolbar* pToolbar)
{
    if (m_pPalette != nullptr)
    {
        m_pPalette->AddToQuickAccessToolbar(pToolbar);
    }
    return TRUE;
}

void CVrxPRibbonPaletteIcon::Activate(CPoint)
{
    if (m_pPalette == nullptr)
    {
        return;
    }
    // An icon copied into a popup names its source icon to the palette; one without a source names
    // itself.
    CVrxPRibbonPaletteIcon* pActing = dynamic_cast<CVrxPRibbonPaletteIcon*>(m_pSource);
    m_pPalette->OnIconClicked(pActing != nullptr ? pActing : this);
    if (m_pPanelMenuBar == nullptr)
    {
        FireCommand(FALSE);
        return;
    }
    // The flag must be set before OnElementClicked fires the palette's command, because reading
    // the command id uses it up. The source palette gets it too.
    if (m_pPalette->GetSelectionCommandId() != 0)
    {
        m_pPalette->SetReportSelection(TRUE);
        if (CVrxPRibbonPaletteButton* pSource = dynamic_cast<CVrxPRibbonPaletteButton*>(m_pPalette->GetSourceElement()))
        {
            pSource->SetReportSelection(TRUE);
        }
    }
    m_pPanelMenuBar->OnElementClicked(m_pPalette);
}
