/*
 * Adds caption buttons for an MDI child at the end of the tab row and takes them away again.
 * m_nMdiButtonCount says how many elements at the row's tail are such buttons, so nothing else may
 * be appended behind them while they show. Asking for the state already in force does nothing,
 * even for another child; RetargetMDIButtons is the way to point existing buttons at a different
 * one.
 */
#include "ribbon/CVrxPRibbonBar.h"

#include "ribbon/CVrxPRibbonCaptionButton.h"

void CVrxPRibbonBar::ShowMDIChildCaptionButtons(BOOL bShow, CWnd* pChild)
{
    bShow = bShow && pChild != nullptr;
    if (bShow == m_bMdiButtonsShown)
    {
        return;
    }
    while (m_nMdiButtonCount > 0)
    {
        // Deletes from the tail, where the loop below put the buttons, so the row's other elements
        // keep their places.
        m_tabRowElements.DeleteElementAt(m_tabRowElements.GetCount() - 1);
        --m_nMdiButtonCount;
    }
    if (bShow)
    {
        const HWND hChild = pChild->GetSafeHwnd();
        const LONG lStyle = ::GetWindowLong(hChild, GWL_STYLE);
        HMENU hSysMenu = (lStyle & WS_SYSMENU) != 0 ? ::GetSystemMenu(hChild, FALSE) : NULL;
        if (hSysMenu != NULL && ::IsMenu(hSysMenu))
        {
            struct Wanted
            {
                UINT nCommand;
                BOOL bWanted;
            };
            const Wanted wanted[] = {{SC_MINIMIZE, (lStyle & WS_MINIMIZEBOX) != 0},
                                     {SC_RESTORE, (lStyle & WS_MAXIMIZEBOX) != 0},
                                     {SC_CLOSE, TRUE}};
            for (const Wanted& button : wanted)
            {
                if (!button.bWanted)
                {
                    continue;
                }
                CVrxPRibbonCaptionButton* pButton = new CVrxPRibbonCaptionButton(button.nCommand, hChild);
                if (button.nCommand == SC_CLOSE)
                {
                    MENUITEMINFO info = {};
                    info.cbSize = sizeof(info);
                    info.fMask = MIIM_STATE;
                    const BOOL bKnown = ::GetMenuItemInfo(hSysMenu, SC_CLOSE, FALSE, &info);
                    // The close button follows the child's system menu: a missing SC_CLOSE item
                    // disables it just as a grayed one does.
                    pButton->SetDisabled(!bKnown || (info.fState & (MFS_GRAYED | MFS_DISABLED)) != 0);
                }
                m_tabRowElements.AppendElement(pButton);
                pButton->SetHostWindow(this);
                ++m_nMdiButtonCount;
            }
        }
    }
    // Set even when the child has no system menu and no button was made, so the flag can be TRUE
    // with a count of 0.
    m_bMdiButtonsShown = bShow;
    for (CVrxPBaseRibbonElement* pTracked : {GetHighlightedElement(), GetPressedElement()})
    {
        if (pTracked != nullptr)
        {
            pTracked->SetHighlighted(FALSE);
            pTracked->SetPressed(FALSE);
        }
    }
    if (::IsWindow(GetSafeHwnd()))
    {
        RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CVrxPRibbonBar::RetargetMDIButtons(CWnd* pChild)
{
    const HWND hChild = pChild != nullptr ? pChild->GetSafeHwnd() : NULL;
    for (int i = 0; i < m_tabRowElements.GetCount(); ++i)
    {
        CVrxPBaseRibbonElement* pElement = m_tabRowElements.GetElement(i);
        // The tab row may hold other kinds of elements, and the cast below is valid only after
        // this test.
        if (pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonCaptionButton)))
        {
            static_cast<CVrxPRibbonCaptionButton*>(pElement)->SetTarget(hChild);
        }
    }
}
