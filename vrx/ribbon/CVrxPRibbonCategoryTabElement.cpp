/*
 * Sizes and paints a category's tab and turns mouse input on it into changes of the ribbon. Name,
 * active flag and bar are read through the category pointer on each call, so a tab without a
 * category measures zero, paints nothing and ignores presses. The truncation flag is set from
 * outside and decides whether the tab has a tooltip.
 */
#include "ribbon/CVrxPRibbonCategoryTabElement.h"

#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"

namespace
{
// Room around a tab's name in the tab row.
constexpr int kTabTextPaddingX = 12;
constexpr int kTabTextPaddingY = 6;
}

CVrxPRibbonCategoryTabElement::CVrxPRibbonCategoryTabElement(CVrxPRibbonCategory* pCategory) : m_bTruncated(FALSE)
{
    m_pCategory = pCategory;
}

CVrxPRibbonCategoryTabElement::~CVrxPRibbonCategoryTabElement() = default;

CString CVrxPRibbonCategoryTabElement::ComposeTooltip() const
{
    if (!m_bTruncated || m_pCategory == nullptr)
    {
        return CString();
    }
    return CVrxPToolbarButton::TextWithoutMnemonics(m_pCategory->GetName());
}

CSize CVrxPRibbonCategoryTabElement::RegularSize(CDC* pDC)
{
    if (m_pCategory == nullptr)
    {
        return CSize(0, 0);
    }
    CRect rectText(0, 0, 0, 0);
    pDC->DrawText(m_pCategory->GetName(), rectText, DT_CALCRECT | DT_SINGLELINE);
    // The side padding counts twice and the vertical padding once: a name measuring 40 by 13 gives
    // a tab of 64 by 19.
    return CSize(rectText.Width() + 2 * kTabTextPaddingX, rectText.Height() + kTabTextPaddingY);
}

void CVrxPRibbonCategoryTabElement::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPBaseRibbonElement::CloneStateFrom(other);
    // The cast is unchecked, so the source must itself be a tab element.
    m_bTruncated = static_cast<const CVrxPRibbonCategoryTabElement&>(other).m_bTruncated;
}

void CVrxPRibbonCategoryTabElement::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty() || m_pCategory == nullptr)
    {
        return;
    }
    BOOL bActive = m_pCategory->IsActive() || m_bDroppedDown;
    COLORREF colorText = CVrxPVisualManager::Instance()->PaintRibbonCategoryTab(pDC, this, bActive);
    COLORREF colorOld = pDC->SetTextColor(colorText);
    CRect rectMeasure(0, 0, 0, 0);
    pDC->DrawText(m_pCategory->GetName(), rectMeasure, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    int nSpare = m_rect.Width() - rectMeasure.Width();
    CRect rectText = m_rect;
    // Half the spare width goes on each side, which centres the name without DT_CENTER, but the
    // inset is at least 4: a spare of 24 gives 12, while 6 or a negative spare gives 4 and the end
    // of the name is clipped.
    int nInset = nSpare / 2 > 3 ? nSpare / 2 : 4;
    rectText.DeflateRect(nInset, 0);
    rectText.top += 2;
    pDC->DrawText(m_pCategory->GetName(), rectText, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(colorOld);
}

void CVrxPRibbonCategoryTabElement::OnPress(CPoint)
{
    if (m_pCategory != nullptr && m_pCategory->GetRibbonBar() != nullptr)
    {
        m_pCategory->GetRibbonBar()->SetActiveCategory(m_pCategory, FALSE);
    }
}

void CVrxPRibbonCategoryTabElement::OnDoubleClick(CPoint)
{
    if (m_pCategory == nullptr || !m_pCategory->IsActive() || m_pCategory->GetRibbonBar() == nullptr)
    {
        return;
    }
    CVrxPRibbonBar* pBar = m_pCategory->GetRibbonBar();
    if (pBar->IsMinimised())
    {
        // A popup still open from the tab is closed before the ribbon expands.
        if (m_bDroppedDown)
        {
            ClosePopup();
        }
        m_pCategory->SetRibbonExpanded(TRUE);
    }
    else
    {
        m_pCategory->SetRibbonExpanded(FALSE);
    }
    CWnd* pParent = pBar->GetParent();
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
    {
        static_cast<CFrameWnd*>(pParent)->RecalcLayout();
    }
    pBar->RecalcLayout();
    pBar->RedrawWindow();
}
