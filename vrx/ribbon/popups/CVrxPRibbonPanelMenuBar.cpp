/*
 * Hosts ribbon content inside a popup. Each constructor builds copies that the bar owns, either
 * one panel or one category, and most methods branch on which of the two is set. CalcMenuSize
 * measures the content, LayoutButtons places it in the client area and PaintBar draws it.
 * OnHighlightChanged opens and closes submenus through two timers, with m_pOpenElement naming the
 * element whose submenu is due to close. A click ends in OnElementClicked, which fires the command
 * and then posts the popup's close.
 */
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"

#include "ribbon/popups/CVrxPRibbonPanelMenu.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCommandState.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPRibbonPanelMenuBar, CVrxPPopupMenuBar)

namespace
{
// Laid out without a height limit.
constexpr int unboundedHeight = 0x7FFF;

// The ribbon's font selected into a client DC of its window (the screen's
// without one) for as long as the object lives.
class RibbonMeasureDC
{
public:
    explicit RibbonMeasureDC(CWnd* pWnd) : m_dc(pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) ? pWnd : nullptr)
    {
        // A missing or destroyed window leaves the DC's own font in place, and the null old font
        // tells the destructor there is nothing to restore.
        CFont* pFont = pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) ? pWnd->GetFont() : nullptr;
        m_pOldFont = pFont != nullptr ? m_dc.SelectObject(pFont) : nullptr;
    }
    ~RibbonMeasureDC()
    {
        if (m_pOldFont != nullptr)
        {
            // The ribbon's font has to leave the DC before m_dc is destroyed, which happens right
            // after this body.
            m_dc.SelectObject(m_pOldFont);
        }
    }
    CDC* operator->() { return &m_dc; }
    CDC* Get() { return &m_dc; }

private:
    CClientDC m_dc;
    CFont* m_pOldFont;
};
} // namespace

CVrxPRibbonPanelMenuBar::CVrxPRibbonPanelMenuBar(CVrxPRibbonPanel* pPanel)
{
    // Creating through the runtime class gives the copy the source's real type, so a derived panel
    // keeps its overrides. That class must support dynamic creation, as the cast checks nothing.
    m_pPanel = static_cast<CVrxPRibbonPanel*>(pPanel->GetRuntimeClass()->CreateObject());
    m_pPanel->CloneFrom(*pPanel);
    m_pPanel->SetPanelMenuBar(this);
    m_pSourcePanel = pPanel;
    if (CVrxPRibbonCategory* pCategory = m_pPanel->GetCategory())
    {
        m_pRibbonWnd = pCategory->GetRibbonBar();
    }
}

CVrxPRibbonPanelMenuBar::CVrxPRibbonPanelMenuBar(CVrxPRibbonCategory* pCategory, int nWidth, int nHeight)
{
    m_pCategory = static_cast<CVrxPRibbonCategory*>(pCategory->GetRuntimeClass()->CreateObject());
    m_pCategory->CloneFrom(*pCategory);
    m_pCategory->SetPopupWindow(this);
    // The copied panels must name this bar as their host, as a single copied panel does. m_pPanel
    // is not set in this mode, so the methods that work on it do nothing or fall back.
    for (int i = 0; i < m_pCategory->GetPanelCount(); ++i)
    {
        m_pCategory->GetPanel(i)->SetPanelMenuBar(this);
    }
    // CalcMenuSize returns this size as it stands; a category is not measured here.
    m_sizeCategory = CSize(nWidth, nHeight);
    m_pRibbonWnd = pCategory->GetRibbonBar();
}

CVrxPRibbonPanelMenuBar::CVrxPRibbonPanelMenuBar(CWnd* pRibbonWnd, const CVrxPRibbonElementArray& elements)
{
    m_pPanel = new CVrxPRibbonPanel;
    Fill(pRibbonWnd, elements, TRUE);
}

CVrxPRibbonPanelMenuBar::CVrxPRibbonPanelMenuBar(CVrxPRibbonPaletteButton* pPalette)
{
    m_pPanel = new CVrxPRibbonPanel(pPalette);
    // The array only carries the pointers to Fill, which makes the bar's own copies of the
    // elements.
    CVrxPRibbonElementArray items;
    pPalette->CollectPopupItems(items);
    Fill(pPalette->FindOwnerWindow(), items, FALSE);
}

CVrxPRibbonPanelMenuBar::~CVrxPRibbonPanelMenuBar()
{
    delete m_pPanel;
    if (m_pCategory == nullptr)
    {
        return;
    }
    delete m_pCategory;
    // The tab that opened the category drops its opened look.
    CVrxPRibbonBar* pBar = GetRibbonBar();
    CVrxPRibbonCategory* pActive = pBar != nullptr ? pBar->GetActiveCategory() : nullptr;
    if (pActive != nullptr && !pBar->IsQuickAccessToolbarAbove())
    {
        // This tab belongs to the ribbon's active category, not to the copy deleted above, so it
        // is still there to be reset.
        CVrxPRibbonCategoryTabElement& tab = pActive->GetTab();
        tab.SetHighlighted(FALSE);
        tab.SetDroppedDown(FALSE);
        CRect rectTab = tab.GetElementRect();
        // One pixel more on each side takes in what the opened look draws at the tab's edge.
        rectTab.InflateRect(1, 1);
        if (::IsWindow(pBar->GetSafeHwnd()))
        {
            pBar->RedrawWindow(rectTab, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    }
}

// Turns m_pPanel into an element list. The elements mode set here makes CalcMenuSize fit the
// elements' own rectangles and lets PaintBar use the plain bar background. The panel is emptied
// first, so it holds nothing but the copies.
void CVrxPRibbonPanelMenuBar::Fill(CWnd* pRibbonWnd, const CVrxPRibbonElementArray& elements, BOOL bInPanelMenu)
{
    m_pRibbonWnd = pRibbonWnd;
    m_bElementsMode = TRUE;
    m_pPanel->SetInPanelMenu(bInPanelMenu);
    m_pPanel->SetMargins(2, 2);
    m_pPanel->RemoveAllElements();
    m_pPanel->SetPanelMenuBar(this);
    for (INT_PTR i = 0; i < elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pSource = elements[i];
        CVrxPBaseRibbonElement* pCopy = static_cast<CVrxPBaseRibbonElement*>(pSource->GetRuntimeClass()->CreateObject());
        pCopy->CloneStateFrom(*pSource);
        // The link lets a copy find the element it stands for, as a palette icon does when it is
        // clicked.
        pCopy->LinkToOriginal(pSource);
        pCopy->SetCompact(TRUE);
        pCopy->SetPanelMenuBar(this);
        m_pPanel->AppendElement(pCopy);
    }
}

// Null when the owner is no ribbon bar, for instance a plain window given with an element list, so
// callers must test the result.
CVrxPRibbonBar* CVrxPRibbonPanelMenuBar::GetRibbonBar() const
{
    return m_pRibbonWnd != nullptr && m_pRibbonWnd->IsKindOf(RUNTIME_CLASS(CVrxPRibbonBar))
               ? static_cast<CVrxPRibbonBar*>(m_pRibbonWnd)
               : nullptr;
}

void CVrxPRibbonPanelMenuBar::SetFixedSize(int nWidth, int nHeight)
{
    m_bFixedSize = TRUE;
    m_sizePreferred = CSize(nWidth, nHeight);
}

void CVrxPRibbonPanelMenuBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CVrxPRibbonCommandState state;
    if (m_pCategory != nullptr)
    {
        m_pCategory->UpdateCommandState(&state, pTarget, bDisableIfNoHndler);
    }
    else if (m_pPanel != nullptr)
    {
        m_pPanel->UpdateCommandState(&state, pTarget, bDisableIfNoHndler);
    }
    // Runs for either kind of content, because real child controls are updated separately from the
    // ribbon elements.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// Asking also arranges: the panel keeps the layout of the last width tried, and the caller reads
// its size from that.
BOOL CVrxPRibbonPanelMenuBar::ArrangeLeavesCompact(CDC* pDC, int nWidth, int nHeight)
{
    m_pPanel->Arrange(pDC, CRect(0, 0, nWidth, nHeight));
    for (int i = 0; i < m_pPanel->GetCount(); ++i)
    {
        if (m_pPanel->GetElement(i)->IsCompact())
        {
            return TRUE;
        }
    }
    return FALSE;
}

// Tries the cases in order: a category's given size, a fixed size, then a measured panel. The
// measured cases arrange the panel as they go, so calling this changes its layout.
CSize CVrxPRibbonPanelMenuBar::CalcMenuSize()
{
    if (m_pCategory != nullptr)
    {
        return m_sizeCategory;
    }
    if (m_pPanel == nullptr)
    {
        return CSize(emptySize, emptySize);
    }
    m_pPanel->SetQuickAccessOverflow(m_bQuickAccessOverflow);
    RibbonMeasureDC dc(m_pRibbonWnd);
    if (m_bFixedSize)
    {
        m_pPanel->SetMenuMode(TRUE);
        m_pPanel->Arrange(dc.Get(), CRect(0, 0, m_sizePreferred.cx, m_sizePreferred.cy));
        // The preferred size is a minimum, and a height of 0 sets none: 200 by 0 with content of
        // 180 by 90 gives 200 by 90.
        CSize size = m_pPanel->GetRect().Size();
        size.cx = std::max(static_cast<int>(size.cx), static_cast<int>(m_sizePreferred.cx));
        if (m_sizePreferred.cy > 0)
        {
            size.cy = std::max(static_cast<int>(size.cy), static_cast<int>(m_sizePreferred.cy));
        }
        return size;
    }
    // A panel its opener never measured (the main panel, which the ribbon
    // does not lay out) is measured here as an element list is.
    if (m_pPanel->GetWidthSteps().GetSize() == 0)
    {
        HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        m_pPanel->ComputeWidthSteps(dc.Get(), unboundedHeight);
        ::SetCursor(hOld);
    }
    // The steps run from the widest at index 0 to the collapsed width at the end.
    const CArray<int, int>& steps = m_pPanel->GetWidthSteps();
    const int nSteps = static_cast<int>(steps.GetSize());
    // An empty list has only its collapsed width: nothing to show.
    if (nSteps == 0 || (m_bElementsMode && m_pPanel->GetCount() == 0))
    {
        return CSize(emptySize, emptySize);
    }
    const int nHorz = m_pPanel->GetHorizontalMargin();
    const int nVert = m_pPanel->GetVerticalMargin();
    if (m_pPanel->IsColumnLayout() && !m_pPanel->IsInPanelMenu() && !m_pPanel->ServesAsMainPanel())
    {
        CVrxPRibbonCategory* pCategory = m_pPanel->GetCategory();
        const int nAreaHeight = pCategory != nullptr ? pCategory->PanelAreaHeight(dc.Get()) : 0;
        // With an area height of 90, a vertical margin of 2 and a caption of 16 this is 90 + 8 -
        // 16 = 82. Without a category the area counts as 0.
        const int nHeight = nAreaHeight + 4 * nVert - m_pPanel->CaptionSize(dc.Get()).cy;
        // From the narrowest step that is not the collapsed one, wider while
        // an element has to show compact.
        for (int nIndex = nSteps < 2 ? 0 : nSteps - 2; nIndex >= 0; --nIndex)
        {
            // For steps 300, 200, 120 and 40 the tries are 120, 200 and 300. If an element is
            // still compact at 300, the loop ends and that widest layout stays.
            if (!ArrangeLeavesCompact(dc.Get(), steps[nIndex], nHeight))
            {
                break;
            }
        }
    }
    else
    {
        int nWidth;
        if (m_bQuickAccessOverflow)
        {
            nWidth = steps[0] + 2 * nHorz;
        }
        else
        {
            // The second widest step is used when there are more than two: 300, 200 and 40 with a
            // margin of 2 give 208, while 300 and 40 give 308.
            nWidth = (nSteps > 2 ? steps[1] : steps[0]) + 4 * nHorz;
        }
        m_pPanel->Arrange(dc.Get(), CRect(0, 0, nWidth, unboundedHeight));
    }
    if (!m_bElementsMode || m_pPanel->GetCount() == 0 || m_bQuickAccessOverflow)
    {
        return m_pPanel->GetRect().Size();
    }
    CRect rectAll(0, 0, 0, 0);
    for (int i = 0; i < m_pPanel->GetCount(); ++i)
    {
        // UnionRect ignores the empty starting rectangle. Elements at (2,2,102,24) and
        // (2,24,82,46) span 100 by 44, and margins of 2 make that 104 by 48.
        rectAll.UnionRect(rectAll, m_pPanel->GetElement(i)->GetElementRect());
    }
    return CSize(rectAll.Width() + 2 * nHorz, rectAll.Height() + 2 * nVert);
}

void CVrxPRibbonPanelMenuBar::LayoutButtons()
{
    if (GetSafeHwnd() == NULL)
    {
        return;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    RibbonMeasureDC dc(m_pRibbonWnd);
    if (m_pCategory != nullptr)
    {
        m_pCategory->SetRect(rectClient);
        m_pCategory->ArrangePanels(dc.Get());
        return;
    }
    if (m_pPanel == nullptr)
    {
        return;
    }
    // The order matters: the panel is arranged, then stretched past its own rectangle, and
    // AfterArrange runs last so that it works from the final rectangle.
    m_pPanel->Arrange(dc.Get(), rectClient);
    resizing = FALSE;
    CRect rectPanel = m_pPanel->GetRect();
    rectPanel.InflateRect(2, 2, 2, 3);
    m_pPanel->StretchTo(rectPanel);
    m_pPanel->AfterArrange(dc.Get());
}

BOOL CVrxPRibbonPanelMenuBar::HandleNavigationKey(UINT nKey)
{
    if (m_pPanel == nullptr)
    {
        return FALSE;
    }
    // While the flag is set, OnHighlightChanged closes an open submenu at once instead of by
    // timer. The old value is put back so that a nested call does not clear it too early.
    const BOOL bWasHandling = m_bHandlingKey;
    m_bHandlingKey = TRUE;
    // The handle is copied first because the key may destroy this bar; afterwards only the locals
    // can be used until the window is known to exist.
    const HWND hWnd = GetSafeHwnd();
    const BOOL bHandled = m_pPanel->HandleKey(nKey);
    // Left in a submenu's list closes its popup, and this bar with it.
    if (::IsWindow(hWnd))
        m_bHandlingKey = bWasHandling;
    return bHandled;
}

void CVrxPRibbonPanelMenuBar::CloseOpenSubmenu()
{
    if (m_pOpenElement == nullptr)
    {
        return;
    }
    KillTimer(closeTimer);
    CVrxPBaseRibbonElement* pElement = m_pOpenElement;
    // The fields are cleared before the popup closes, so a call back into this bar finds no close
    // pending.
    m_pOpenElement = nullptr;
    m_bClosePending = FALSE;
    pElement->ClosePopup();
}

// Keeps a submenu that was due to close. The highlight returns to its element through a hover at
// the element's top left corner, and the close timer is stopped. Only the two elements that
// changed are repainted.
void CVrxPRibbonPanelMenuBar::OpenScheduledSubmenu()
{
    if (m_pOpenElement == nullptr || m_pPanel == nullptr)
    {
        return;
    }
    CVrxPBaseRibbonElement* pElement = m_pOpenElement;
    m_bClosePending = FALSE;
    CVrxPBaseRibbonElement* pBefore = m_pPanel->GetHighlighted();
    m_pPanel->TrackHover(TRUE, pElement->GetElementRect().TopLeft());
    CVrxPBaseRibbonElement* pAfter = m_pPanel->GetHighlighted();
    const BOOL bChanged = pBefore != pAfter;
    if (bChanged)
    {
        if (pBefore != nullptr)
        {
            InvalidateRect(pBefore->GetElementRect());
        }
        if (pAfter != nullptr)
        {
            InvalidateRect(pAfter->GetElementRect());
        }
    }
    m_pOpenElement = nullptr;
    KillTimer(closeTimer);
    if (bChanged)
    {
        UpdateWindow();
    }
}

BOOL CVrxPRibbonPanelMenuBar::AllowsContextMenu() const
{
    return TRUE;
}

BOOL CVrxPRibbonPanelMenuBar::ClosesPopupOnDoubleClick() const
{
    // A fixed size popup and the main panel stay open on a double click.
    return !m_bFixedSize && (m_pPanel == nullptr || !m_pPanel->ServesAsMainPanel());
}

void CVrxPRibbonPanelMenuBar::OnElementClicked(CVrxPBaseRibbonElement* pElement)
{
    // The pressed look is cleared and painted at once, so the element does not seem held down
    // while its command runs.
    pElement->SetPressed(FALSE);
    pElement->SetHighlighted(FALSE);
    RedrawWindow(pElement->GetElementRect(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    pElement->FireCommand(TRUE);
    // The release that got here still runs through this bar and its panel:
    // the popup goes once it has returned.
    if (CFrameWnd* pPopup = GetParentFrame())
    {
        pPopup->PostMessage(WM_CLOSE);
    }
}

// Follows this popup to the element that opened it and on to the bar holding that element. Null
// means the popup was not opened from another panel menu bar.
CVrxPRibbonPanelMenuBar* CVrxPRibbonPanelMenuBar::OpenerBar() const
{
    CVrxPPopupMenu* pPopup = Popup();
    CVrxPBaseRibbonElement* pOpener = pPopup != nullptr ? pPopup->RibbonElement() : nullptr;
    return pOpener != nullptr ? pOpener->GetPanelMenuBar() : nullptr;
}

// Differs from CloseOpenSubmenu in that this bar's popup is made active again, even when no
// submenu was waiting to close.
void CVrxPRibbonPanelMenuBar::CloseOpenElementNow()
{
    KillTimer(closeTimer);
    CVrxPBaseRibbonElement* pElement = m_pOpenElement;
    m_pOpenElement = nullptr;
    m_bClosePending = FALSE;
    if (pElement != nullptr)
    {
        pElement->ClosePopup();
    }
    CVrxPPopupMenu::ReactivatePopup(Popup());
}

// Decides what happens to submenus when the highlight moves to pElement, or to nothing when it is
// null. It works only in menu mode. An open submenu of another element is closed, at once for keys
// and after a delay for the pointer, and an element with a popup of its own gets the open timer.
void CVrxPRibbonPanelMenuBar::OnHighlightChanged(CVrxPBaseRibbonElement* pElement)
{
    if (m_pPanel == nullptr || !m_pPanel->IsMenuMode())
    {
        return;
    }
    CVrxPBaseRibbonElement* pCurrent = m_pPanel->FindDroppedDown();
    // Leaving all elements keeps the submenu open, so the pointer can cross over to it.
    if (pCurrent != nullptr && pElement == nullptr)
    {
        return;
    }
    CVrxPRibbonButton* pButton = dynamic_cast<CVrxPRibbonButton*>(pElement);
    // True for a split button when its command part is not the highlighted one; such a button is
    // handled below even if its own submenu is the open one.
    const BOOL bMenuPartOnly =
        pButton != nullptr && !pButton->GetMenuPartRect().IsRectEmpty() && !pButton->CommandPartHighlighted();
    if (pElement != pCurrent || bMenuPartOnly)
    {
        if (pCurrent != nullptr)
        {
            if (m_bHandlingKey)
            {
                m_pOpenElement = pCurrent;
                CloseOpenElementNow();
            }
            else
            {
                m_pOpenElement = pCurrent;
                m_bClosePending = TRUE;
                // The close comes one millisecond before the open timer, 399 against 400, so the
                // old submenu is due to go before the new one appears. The lower bound keeps the
                // delay at 1 or more.
                SetTimer(closeTimer, static_cast<UINT>(std::max(SubmenuDelay() - 1, 1)), nullptr);
                pCurrent->Redraw();
            }
        }
        if (pElement != nullptr && pElement->OpensPopup())
        {
            KillTimer(openTimer);
            m_pPendingElement = pElement;
            const BOOL bMenuPartEmpty = pButton == nullptr || pButton->GetMenuPartRect().IsRectEmpty();
            if (pElement == m_pOpenElement)
            {
                // Reached when the highlight is on the element whose close is pending, including
                // one scheduled just above for a split button. Over the menu part, or on an
                // element without one, the close is cancelled.
                if (bMenuPartEmpty || pButton->GetMenuPartRect().PtInRect(CursorInClient()))
                {
                    OpenScheduledSubmenu();
                }
                m_pPendingElement = nullptr;
            }
            else if (bMenuPartEmpty || pButton->CommandPartHighlighted())
            {
                // A split button starts the timer only from its command part.
                SetTimer(openTimer, static_cast<UINT>(SubmenuDelay()), nullptr);
            }
        }
        CVrxPRibbonPanelMenuBar* pOpenerBar = OpenerBar();
        CVrxPPopupMenu* pPopup = Popup();
        // The highlight has moved inside this submenu while the opener bar was waiting to close
        // it, so the opener is told to keep it.
        if (pOpenerBar != nullptr && pPopup != nullptr && pOpenerBar->m_pOpenElement == pPopup->RibbonElement())
        {
            pOpenerBar->OpenScheduledSubmenu();
        }
        return;
    }
    // The highlight is back on the element whose submenu is open, so the pending close is dropped.
    if (pElement == m_pOpenElement && pElement != nullptr)
    {
        m_bClosePending = FALSE;
        m_pOpenElement = nullptr;
        KillTimer(closeTimer);
    }
}

void CVrxPRibbonPanelMenuBar::PaintOverFrame(CDC* pDC)
{
    if (m_pPanel != nullptr)
    {
        m_pPanel->PaintOverFrame(pDC, this);
    }
}

void CVrxPRibbonPanelMenuBar::PaintBar(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CFont* pFont = m_pRibbonWnd != nullptr && ::IsWindow(m_pRibbonWnd->GetSafeHwnd()) ? m_pRibbonWnd->GetFont() : nullptr;
    CFont* pOldFont = pFont != nullptr ? pDC->SelectObject(pFont) : nullptr;
    pDC->SetBkMode(TRANSPARENT);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CRect rectBackground = rectClient;
    // The larger rectangle puts the edges of the category's background outside the client area,
    // where they are clipped.
    rectBackground.InflateRect(3, 3);
    CVrxPRibbonCategory* pBehind = m_pPanel != nullptr ? m_pPanel->GetCategory() : nullptr;
    // The category, overflow and element list cases differ only in the background; a panel draws
    // its content afterwards in every case where there is one.
    if (m_pCategory != nullptr)
    {
        pLook->PaintRibbonCategoryBackground(pDC, m_pCategory, rectBackground);
        m_pCategory->Paint(pDC);
    }
    else if (m_bQuickAccessOverflow)
    {
        pLook->PaintRibbonPanelMenuBackground(pDC, this, rectClient);
    }
    else if (pBehind != nullptr && !m_bElementsMode)
    {
        // The look paints the category's face behind the panel as it would
        // in the ribbon, asking the category which window it paints in.
        CVrxPRibbonPanelMenuBar* pSaved = pBehind->GetPopupWindow();
        pBehind->SetPopupWindow(this);
        pLook->PaintRibbonCategoryBackground(pDC, pBehind, rectBackground);
        // The category is only borrowed for this call, so its former popup window must be put back
        // before anything else paints with it.
        pBehind->SetPopupWindow(pSaved);
    }
    else
    {
        pLook->PaintBarBackground(pDC, this, rectClient, rectClient);
    }
    if (m_pPanel != nullptr)
    {
        m_pPanel->Paint(pDC);
    }
    if (pOldFont != nullptr)
    {
        // The font belongs to the ribbon window and must not stay selected in the caller's DC.
        pDC->SelectObject(pOldFont);
    }
}

void CVrxPRibbonPanelMenuBar::HideToolTip()
{
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
    {
        // This hides the tip being shown but keeps the control for the next one.
        m_pToolTip->SendMessage(TTM_POP);
    }
}

void CVrxPRibbonPanelMenuBar::NotifyPanelHover(BOOL bHot)
{
    // The popup creates this bar as its child; under a parent of another class the notice is
    // dropped.
    if (CVrxPRibbonPanelMenu* pPopup = dynamic_cast<CVrxPRibbonPanelMenu*>(GetParent()))
    {
        pPopup->OnPanelHover(bHot);
    }
}
