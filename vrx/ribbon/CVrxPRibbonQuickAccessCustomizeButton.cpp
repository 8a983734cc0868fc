/*
 * Implements a drop-down button that opens one of two popups: a panel with the elements in
 * m_hidden when there are any, otherwise the ribbon bar's quick access menu. The same test on
 * m_hidden picks the tooltip and the glyph, so these have to change together with OnPress.
 * m_bDroppedDown suppresses the tooltip and keeps a second press from opening another popup.
 */
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"

#include "foundation/CVrxPMenuGlyphs.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/VrxPToolBarResources.h"
#include "windows/CWnd.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonQuickAccessCustomizeButton, CVrxPRibbonButton)

CVrxPRibbonQuickAccessCustomizeButton::CVrxPRibbonQuickAccessCustomizeButton()
{
    m_strMoreButtons.LoadString(VrxPIdsMoreButtons);
}

CVrxPRibbonQuickAccessCustomizeButton::~CVrxPRibbonQuickAccessCustomizeButton() = default;

CString CVrxPRibbonQuickAccessCustomizeButton::ComposeTooltip() const
{
    if (m_bDroppedDown)
    {
        return CString();
    }
    if (m_hidden.GetSize() > 0)
    {
        return m_strMoreButtons;
    }
    return CVrxPRibbonButton::ComposeTooltip();
}

CSize CVrxPRibbonQuickAccessCustomizeButton::CompactSize(CDC* pDC)
{
    CVrxPRibbonButton::CompactSize(pDC);
    CSize sizeGlyph = CVrxPMenuGlyphs::GetImageSize();
    // The glyph alone decides the size: one of 9 by 9 gives a button of 13 by 18.
    return CSize(sizeGlyph.cx + 4, sizeGlyph.cy * 2);
}

CSize CVrxPRibbonQuickAccessCustomizeButton::QueryImageSize(int) const
{
    return CVrxPMenuGlyphs::GetImageSize();
}

BOOL CVrxPRibbonQuickAccessCustomizeButton::OpensPopup() const
{
    return TRUE;
}

void CVrxPRibbonQuickAccessCustomizeButton::OpenPopup()
{
    // OnPress ignores the point, so the corner is only a placeholder.
    OnPress(m_rect.TopLeft());
}

void CVrxPRibbonQuickAccessCustomizeButton::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPRibbonButton::CloneStateFrom(other);
    if (other.IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessCustomizeButton)))
    {
        const CVrxPRibbonQuickAccessCustomizeButton& button =
            static_cast<const CVrxPRibbonQuickAccessCustomizeButton&>(other);
        m_pHostWnd = button.m_pHostWnd;
        m_strMoreButtons = button.m_strMoreButtons;
    }
}

void CVrxPRibbonQuickAccessCustomizeButton::Paint(CDC* pDC)
{
    // A button without an area has not been given a place and draws nothing.
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    pLook->PaintRibbonButtonFace(pDC, this);
    if (CVrxPMenuGlyphs::EnsureLoaded())
    {
        const int nGlyph = m_hidden.GetSize() > 0 ? CVrxPMenuGlyphs::twoArrowsRight : CVrxPMenuGlyphs::barArrowDown;
        CRect rectShade = m_rect;
        rectShade.OffsetRect(0, 1);
        // The white copy goes one pixel lower and is drawn first, so the black glyph stays on top
        // of it.
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, rectShade, CVrxPMenuGlyphs::white);
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, nGlyph, m_rect, CVrxPMenuGlyphs::black);
    }
    pLook->PaintRibbonButtonFrame(pDC, this);
}

void CVrxPRibbonQuickAccessCustomizeButton::OnPress(CPoint)
{
    if (m_bDroppedDown)
    {
        m_bHighlighted = TRUE;
        Redraw();
        return;
    }
    CVrxPRibbonBar* pBar = nullptr;
    if (m_pHostWnd != nullptr && m_pHostWnd->IsKindOf(RUNTIME_CLASS(CVrxPRibbonBar)))
    {
        pBar = static_cast<CVrxPRibbonBar*>(m_pHostWnd);
    }
    // m_rect is relative to the window that shows the button, which is the panel menu bar if there
    // is one and the ribbon bar otherwise. The popup still belongs to the ribbon bar, so without
    // one nothing opens.
    CWnd* pShowing = m_pPanelMenuBar != nullptr ? static_cast<CWnd*>(m_pPanelMenuBar) : pBar;
    if (pBar == nullptr || !::IsWindow(pShowing->GetSafeHwnd()))
    {
        return;
    }
    CRect rectScreen = m_rect;
    pShowing->ClientToScreen(rectScreen);
    if (m_hidden.GetSize() > 0)
    {
        CVrxPRibbonPanelMenu* pPopup = new CVrxPRibbonPanelMenu(pBar, m_hidden);
        pPopup->PanelMenuBar().SetQuickAccessOverflow(TRUE);
        pPopup->AttachRibbonElement(this);
        // On failure the popup has deleted itself.
        if (pPopup->CreatePopup(pBar, rectScreen.left, rectScreen.bottom, nullptr))
        {
            AttachPopupMenu(pPopup);
        }
        return;
    }
    // The handle is saved because the menu call may destroy the window. Members are touched
    // afterwards only if that window still exists.
    HWND hShowing = pShowing->GetSafeHwnd();
    // Set ahead of the call so that the button already counts as dropped down while the menu
    // opens; a failed call takes it back.
    m_bDroppedDown = TRUE;
    if (!pBar->ShowQuickAccessMenu(pShowing, rectScreen.left, rectScreen.bottom, this) && ::IsWindow(hShowing))
    {
        m_bDroppedDown = FALSE;
        Redraw();
    }
}
