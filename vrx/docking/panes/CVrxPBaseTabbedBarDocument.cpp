/*
 * Turns tabs of a docked group into documents of the MDI frame: it picks the active tab or the
 * visible ones, hands each over, then hides a group whose remaining tabs are all hidden.
 */
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include <vector>

// The panes are collected first: each one that leaves changes the tabs, and
// the last one closes the group.
void CVrxPBaseTabbedBar::MakeTabbedDocument(BOOL bActiveOnly)
{
    CVrxPMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr || IsAutoHidden())
        return;
    std::vector<HWND> panes;
    for (int i = 0; i < GetTabCount(); i++)
    {
        if (bActiveOnly ? i != GetActiveTab() : !IsTabVisible(i))
            continue;
        if (CVrxPDockingControlBar* pTab = dynamic_cast<CVrxPDockingControlBar*>(GetTabBar(i)))
            panes.push_back(pTab->GetSafeHwnd());
    }
    const HWND hGroup = m_hWnd;
    for (HWND hPane : panes)
        if (CVrxPDockingControlBar* pTab = dynamic_cast<CVrxPDockingControlBar*>(CWnd::FromHandlePermanent(hPane)))
            pTab->BecomeDocumentOf(pFrame);
    // GetTabCount reads this object, so it comes last, after the saved handle has proved to still
    // map to it.
    if (!::IsWindow(hGroup) || CWnd::FromHandlePermanent(hGroup) != this || GetTabCount() == 0)
        return;
    for (int i = 0; i < GetTabCount(); i++)
        if (IsTabVisible(i))
            return;
    ShowPane(FALSE);
}
