// Keyboard navigation inside a panel: the arrows move to the nearest
// element that takes the focus in their direction, found by probing points
// 5 pixels apart; Enter and Space click the highlighted button.

#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"

namespace
{
constexpr int kProbeStep = 5;
}

// The outer loop widens the sideways offset and the inner one walks the whole way along the arrow,
// so an element straight ahead wins over a nearer one off to the side. With x starting at 50 in a
// panel from 0 to 100, the probes go to 50, then 45 and 55, and so on; at offset 55 both sides are
// outside and the answer is null.
CVrxPBaseRibbonElement* CVrxPRibbonPanel::SearchFrom(CPoint start, int nDX, int nDY, BOOL bAcrossIsX) const
{
    // ElementAtPoint is not const, hence the cast.
    CVrxPRibbonPanel* pSelf = const_cast<CVrxPRibbonPanel*>(this);
    const int nAcross = bAcrossIsX ? start.x : start.y;
    const int nAcrossFirst = bAcrossIsX ? m_rect.left : m_rect.top;
    const int nAcrossEnd = bAcrossIsX ? m_rect.right : m_rect.bottom;
    const int nAlongFirst = bAcrossIsX ? m_rect.top : m_rect.left;
    const int nAlongEnd = bAcrossIsX ? m_rect.bottom : m_rect.right;
    // Exactly one of nDX and nDY must be non-zero, the one along the arrow; a step of 0 would keep
    // the inner loop on one point.
    const int nAlongStep = (bAcrossIsX ? nDY : nDX) * kProbeStep;
    auto across = [&](int n) { return n >= nAcrossFirst && n < nAcrossEnd; };
    auto pointAt = [&](int nAcrossAt, int nAlongAt) {
        return bAcrossIsX ? CPoint(nAcrossAt, nAlongAt) : CPoint(nAlongAt, nAcrossAt);
    };
    for (int nOffset = 0;; nOffset += kProbeStep)
    {
        // The lower side is probed first and wins.
        int nLower = nAcross - nOffset;
        int nUpper = nAcross + nOffset;
        if (!across(nLower) && !across(nUpper))
        {
            return nullptr;
        }
        for (int nAlong = bAcrossIsX ? start.y : start.x; nAlong >= nAlongFirst && nAlong < nAlongEnd;
             nAlong += nAlongStep)
        {
            CVrxPBaseRibbonElement* pHit = across(nLower) ? pSelf->ElementAtPoint(pointAt(nLower, nAlong), FALSE) : nullptr;
            if (pHit == nullptr && across(nUpper))
            {
                pHit = pSelf->ElementAtPoint(pointAt(nUpper, nAlong), FALSE);
            }
            if (pHit != nullptr && pHit->CanFocus())
            {
                return pHit;
            }
        }
    }
}

// Tab is turned into an arrow first, then Enter and Space, the popup keys and the arrows are tried
// in that order.
BOOL CVrxPRibbonPanel::HandleKey(UINT nKey)
{
    // 1.
    if (m_elements.GetSize() == 0)
    {
        return FALSE;
    }
    if (nKey == VK_TAB)
    {
        nKey = (::GetKeyState(VK_SHIFT) & 0x8000) ? VK_UP : VK_DOWN;
    }
    BOOL bWrap = m_bMenuMode || (m_bWrapVertical && m_bWrapHorizontal);

    // 2.
    if (nKey == VK_RETURN || nKey == VK_SPACE)
    {
        // The kind test guards the cast below, as any focusable element can be the highlighted
        // one.
        if (m_pHighlighted == nullptr || !m_pHighlighted->IsKindOf(RUNTIME_CLASS(CVrxPRibbonButton)))
        {
            return FALSE;
        }
        CVrxPRibbonButton* pButton = static_cast<CVrxPRibbonButton*>(m_pHighlighted);
        if (pButton->OpensPopup())
        {
            pButton->OpenPopup();
        }
        else if (!pButton->DisabledFlag())
        {
            // A key has no mouse point, so the button's own corner stands in for it.
            pButton->Activate(pButton->GetElementRect().TopLeft());
        }
        return TRUE;
    }

    // 3.
    if (nKey == VK_RIGHT && m_bMenuMode && m_pHighlighted != nullptr && m_pHighlighted->OpensPopup() &&
        !m_pHighlighted->PopupOpenFlag())
    {
        // Once the popup is open this test fails, and Right is treated as an ordinary move.
        m_pHighlighted->OpenPopup();
        return FALSE;
    }
    if (nKey == VK_LEFT && m_bMenuMode && m_pPanelMenuBar != nullptr && m_pPanelMenuBar->OpenerBar() != nullptr)
    {
        if (CVrxPPopupMenu* pPopup = m_pPanelMenuBar->Popup())
        {
            // This panel goes with its popup: nothing of it is touched after.
            pPopup->Dismiss();
            return TRUE;
        }
    }
    if (nKey != VK_UP && nKey != VK_DOWN && nKey != VK_LEFT && nKey != VK_RIGHT)
    {
        return FALSE;
    }

    // 4 and 5.
    CVrxPBaseRibbonElement* pFound = nullptr;
    // The search starts just outside the highlighted element, so it can't find that element again:
    // for one from y 10 to 30, Down starts at 31 and Up at 9. The restart point is the panel's
    // opposite edge, with 1 taken off at the right and bottom because those edges lie outside the
    // rectangle.
    if (m_pHighlighted != nullptr)
    {
        CRect rect = m_pHighlighted->GetElementRect();
        CPoint centre = rect.CenterPoint();
        int nDX = nKey == VK_RIGHT ? 1 : (nKey == VK_LEFT ? -1 : 0);
        int nDY = nKey == VK_DOWN ? 1 : (nKey == VK_UP ? -1 : 0);
        BOOL bAcrossIsX = nDY != 0;
        CPoint start = centre;
        CPoint restart = centre;
        switch (nKey)
        {
        case VK_DOWN:
            start.y = rect.bottom + 1;
            restart.y = m_rect.top;
            break;
        case VK_UP:
            start.y = rect.top - 1;
            restart.y = m_rect.bottom - 1;
            break;
        case VK_RIGHT:
            start.x = rect.right + 1;
            restart.x = m_rect.left;
            break;
        default:
            start.x = rect.left - 1;
            restart.x = m_rect.right - 1;
            break;
        }
        pFound = SearchFrom(start, nDX, nDY, bAcrossIsX);
        if (pFound == nullptr && bWrap)
        {
            pFound = SearchFrom(restart, nDX, nDY, bAcrossIsX);
        }
    }
    else
    {
        // With nothing highlighted, Down and Right enter at the first element, Up and Left at the
        // last.
        pFound = (nKey == VK_DOWN || nKey == VK_RIGHT) ? FirstFocusable() : LastFocusable();
    }
    if (pFound == nullptr)
    {
        return FALSE;
    }

    // 6.
    if (pFound == m_pHighlighted)
    {
        // A wrapped search can come back to where it began; the key counts as used, with nothing
        // to repaint.
        return TRUE;
    }
    if (m_pHighlighted != nullptr)
    {
        m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted->SetFocused(FALSE);
        m_pHighlighted->Redraw();
    }
    m_pHighlighted = pFound;
    pFound->SetHighlighted(TRUE);
    pFound->SetFocused(TRUE);
    pFound->Redraw();
    return TRUE;
}
