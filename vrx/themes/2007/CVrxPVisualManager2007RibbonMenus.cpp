// The 2007 look's ribbon popups: which strip frames a panel menu, how wide
// that frame is, and the background behind the popup's elements.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"

namespace
{
// Chooses the strip that frames a ribbon popup, works out how wide that frame is and fills the
// ground behind the elements. Frame and width both start by casting the popup's menu bar to the
// ribbon panel type; a null popup, no bar or another kind of bar gives nullptr and counts as an
// ordinary menu. Both then test the main panel and menu mode before quick access overflow,
// elements and floaty panels. The two ladders are written separately, so a change to one case has
// to be carried into the other.
CVrxPRibbonPanelMenuBar* RibbonMenuBarOf(CVrxPPopupMenu* pMenu)
{
    return pMenu != nullptr ? dynamic_cast<CVrxPRibbonPanelMenuBar*>(pMenu->MenuBar()) : nullptr;
}

BOOL ShowsMainPanel(const CVrxPRibbonPanelMenuBar& bar)
{
    return bar.GetPanel() != nullptr && bar.GetPanel()->ServesAsMainPanel();
}

BOOL InMenuMode(const CVrxPRibbonPanelMenuBar& bar)
{
    return bar.GetPanel() != nullptr && bar.GetPanel()->IsMenuMode();
}

BOOL ShowsFloatyPanel(const CVrxPRibbonPanelMenuBar& bar)
{
    return !bar.IsElementsMode() && bar.GetPanel() != nullptr && bar.GetPanel()->IsFloaty();
}
} // namespace

CVrxPControlRenderer* CVrxPVisualManager2007::MenuFrameRenderer(CVrxPPopupMenu* pMenu)
{
    CVrxPRibbonPanelMenuBar* pBar = RibbonMenuBarOf(pMenu);
    if (pBar == nullptr)
        return &m_rndPopupBorder;
    // Tested before menu mode, so a main panel that is also in menu mode still gets the main
    // strip.
    if (ShowsMainPanel(*pBar))
        return m_rndRibbonMainBack.HasImages() ? &m_rndRibbonMainBack : &m_rndPopupBorder;
    if (InMenuMode(*pBar))
        return &m_rndPopupBorder;
    if (pBar->IsQuickAccessOverflow() && m_rndRibbonBorderQAT.HasImages())
        return &m_rndRibbonBorderQAT;
    if (ShowsFloatyPanel(*pBar) && m_rndRibbonBorderFloaty.HasImages())
        return &m_rndRibbonBorderFloaty;
    if (!pBar->IsElementsMode() && pBar->GetPanel() == nullptr)
        return &m_rndPopupBorder;
    // A panel's or an element list's popup lies on the category's own ground:
    // the first style type frames it with that strip, the others not at all.
    return m_nStyleType == 1 ? &m_rndRibbonCategoryBack : nullptr;
}

int CVrxPVisualManager2007::QueryRibbonPanelMenuBorderSize(CVrxPPopupMenu* pMenu)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryRibbonPanelMenuBorderSize(pMenu);
    CVrxPRibbonPanelMenuBar* pBar = RibbonMenuBarOf(pMenu);
    if (pBar == nullptr || ShowsMainPanel(*pBar) || InMenuMode(*pBar))
        return QueryMenuBorderSize();
    // Tested before elements mode, so an overflow popup showing elements gets the strip's left
    // side as its width and not 0. That left side stands for all four borders.
    if (pBar->IsQuickAccessOverflow())
        return m_rndRibbonBorderQAT.HasImages() ? m_rndRibbonBorderQAT.GetInfo().sides.left : QueryMenuBorderSize();
    if (pBar->IsElementsMode())
        return 0;
    if (ShowsFloatyPanel(*pBar))
        return m_rndRibbonBorderFloaty.HasImages() ? m_rndRibbonBorderFloaty.GetInfo().sides.left
                                                   : QueryMenuBorderSize();
    // With style type 2 a docked panel's popup gets width 0, matching the null frame above; with
    // type 1 it falls through to the ordinary menu width.
    if (pBar->GetPanel() != nullptr && m_nStyleType != 1)
        return 0;
    return QueryMenuBorderSize();
}

void CVrxPVisualManager2007::PaintRibbonPanelMenuBackground(CDC* pDC, CVrxPRibbonPanelMenuBar* pMenuBar, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintRibbonPanelMenuBackground(pDC, pMenuBar, rect);
        return;
    }
    if (m_rndRibbonBorderQAT.HasImages())
        m_rndRibbonBorderQAT.PaintInterior(pDC, rect, 0, 255);
    else
        CVrxPPainter(*pDC).PaintGradient(rect, faceGradientDark, faceGradientLight, TRUE, 0, 0);
}
