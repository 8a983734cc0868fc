#include "docking/panes/CVrxPBaseTabbedBar.h"

#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <vector>

IMPLEMENT_DYNAMIC(CVrxPBaseTabbedBar, CVrxPDockingControlBar)

BEGIN_MESSAGE_MAP(CVrxPBaseTabbedBar, CVrxPDockingControlBar)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CVrxPBaseTabbedBar::CVrxPBaseTabbedBar(BOOL bAutoDestroy) : m_bAutoDestroy(bAutoDestroy)
{
    AllowDocking(CBRS_ALIGN_ANY);
}

BOOL CVrxPBaseTabbedBar::AddBarAsTab(CVrxPDockingControlBar* pBar, BOOL bVisible, BOOL bActivate,
                                     BOOL bDetachable)
{
    if (pBar == nullptr || pBar == this || pBar->GetSafeHwnd() == NULL || GetTabWindow() == nullptr)
        return FALSE;
    if (CVrxPBaseTabbedBar* pDonor = dynamic_cast<CVrxPBaseTabbedBar*>(pBar))
    {
        // Each tab keeps its own states: a tab the user closed in the donor
        // stays closed here, and the last visible one ends active.
        struct DonorTab
        {
            CVrxPDockingControlBar* pPane;
            BOOL bVisible;
            BOOL bDetachable;
        };
        std::vector<DonorTab> tabs;
        for (int i = 0; i < pDonor->GetTabCount(); i++)
            if (CVrxPDockingControlBar* pTab = dynamic_cast<CVrxPDockingControlBar*>(pDonor->GetTabBar(i)))
                tabs.push_back({pTab, pDonor->IsTabVisible(i), pDonor->IsTabDetachable(i)});
        // Each tab keeps the donor's memory of the state this group is not
        // in, to go back there on its own.
        for (const DonorTab& tab : tabs)
        {
            pDonor->RemoveTab(tab.pPane);
            AddBarAsTab(tab.pPane, tab.bVisible, tab.bVisible, tab.bDetachable);
            tab.pPane->GetDockHistory().CopyHalfFrom(IsFloating(), pDonor->GetDockHistory());
        }
        pDonor->CloseEmptyBar();
        RequestHostLayout(NULL);
        // The bar itself became no tab: its tabs did, and it went.
        return FALSE;
    }
    // Refused by the strip, the pane stays where it is.
    if (!CVrxPBaseTabWnd::AcceptsTabWindow(pBar))
        return FALSE;
    CString label;
    pBar->GetWindowText(label);
    pBar->DetachFromSite(TRUE);
    pBar->SetCaptionShown(FALSE);
    pBar->SetParent(GetTabWindow());
    pBar->ShowWindow(SW_SHOW);
    return InsertTab(pBar, label, bVisible, bActivate, bDetachable);
}

BOOL CVrxPBaseTabbedBar::RemoveTabOf(CVrxPDockingControlBar* pBar)
{
    if (!RemoveTab(pBar))
        return FALSE;
    if (GetTabCount() > 0)
        return TRUE;
    if (!DestroysWhenEmpty())
    {
        ShowWindow(SW_HIDE);
        return TRUE;
    }
    CloseEmptyBar();
    return FALSE;
}

// The bar goes at once. The panes that were its tabs may still be children
// of its tab window, which would take them along: they move to the frame
// first, for their callers to place.
void CVrxPBaseTabbedBar::CloseEmptyBar()
{
    DetachFromSite(FALSE);
    ShowWindow(SW_HIDE);
    if (CWnd* pTabs = GetTabWindow())
    {
        std::vector<CWnd*> panes;
        for (CWnd* pChild = pTabs->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
            if (dynamic_cast<CVrxPDockingControlBar*>(CWnd::FromHandlePermanent(pChild->GetSafeHwnd())) != nullptr)
                panes.push_back(pChild);
        for (CWnd* pPane : panes)
            pPane->SetParent(GetParent());
    }
    DestroyWindow();
}

// Only docking panes become tabs here (AddBarAsTab), so only they leave.
BOOL CVrxPBaseTabbedBar::DetachTabBar(CWnd* pWnd, int nIndex, int nMode, BOOL bFlag)
{
    auto* pPane = dynamic_cast<CVrxPDockingControlBar*>(pWnd);
    if (pPane == nullptr || pPane->GetParent() != GetTabWindow())
        return FALSE;
    CString text;
    pPane->GetWindowText(text);
    CString label;
    auto* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(GetTabWindow());
    if (text.IsEmpty() && pTabs != nullptr && pTabs->TabLabelAt(nIndex, label))
        pPane->SetWindowText(label);
    // A double click in a floating frame of several panes sends the pane
    // back to where it was docked, rather than into a frame of its own.
    if (nMode == 2 && IsInMultiPaneFrame() && pPane->GetAllowedDocking() != 0)
    {
        pPane->RememberTabbedBarContainer();
        pPane->DockPane();
        return TRUE;
    }
    // One that came out of such a frame goes back to its place there, while
    // that frame and the group's own recent floating frame still stand.
    const HWND hPaneFrame = pPane->GetDockHistory().recentMiniFrame;
    auto* pPaneFrame = ::IsWindow(hPaneFrame)
                           ? dynamic_cast<CVrxPMultiMiniFrameWnd*>(CWnd::FromHandlePermanent(hPaneFrame))
                           : nullptr;
    if (nMode == 2 && pPaneFrame != nullptr && ::IsWindow(GetDockHistory().recentMiniFrame))
    {
        pPane->RememberTabbedBarContainer();
        if (pPaneFrame->RestorePaneToRecentContainer(pPane))
            return TRUE;
    }
    if (!RemoveTab(pPane))
        return FALSE;
    pPane->SetCaptionShown(TRUE);
    const BOOL bFloated = pPane->FloatPane();
    // A tab dragged out hidden shows its frame where the drag ends.
    if (bFloated && nMode == 1 && bFlag)
        if (CVrxPMiniFrameWnd* pFrame = pPane->GetMiniFrame())
            pFrame->ShowWindow(SW_HIDE);
    if (GetTabCount() == 0 && DestroysWhenEmpty())
    {
        CloseEmptyBar();
        return bFloated;
    }
    RequestHostLayout(NULL);
    return bFloated;
}

BOOL CVrxPBaseTabbedBar::DetachTabOf(CVrxPDockingControlBar* pBar, BOOL bHow)
{
    CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(GetTabWindow());
    if (pBar == nullptr || pTabs == nullptr)
        return FALSE;
    for (int i = 0; i < GetTabCount(); i++)
        if (GetTabBar(i) == pBar)
            return pTabs->DetachTabAt(0, i, bHow);
    return FALSE;
}

int CVrxPBaseTabbedBar::GetVisibleTabCount() const
{
    int nVisible = 0;
    for (int i = 0; i < GetTabCount(); i++)
        if (IsTabVisible(i))
            ++nVisible;
    return nVisible;
}

BOOL CVrxPBaseTabbedBar::ShowTab(CWnd* pBar, BOOL bShow)
{
    CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(GetTabWindow());
    const int nIndex = pTabs != nullptr && pBar != nullptr ? pTabs->TabIndexFromHwnd(pBar->GetSafeHwnd()) : -1;
    if (nIndex < 0)
        return FALSE;
    pTabs->ShowTabAt(nIndex, bShow);
    const BOOL bAnyVisible = pTabs->CountVisibleTabs() > 0;
    if (bAnyVisible)
        pTabs->ShowWindow(SW_SHOWNOACTIVATE);
    if (bAnyVisible != IsPaneVisible())
        SetBarShown(bAnyVisible, FALSE, FALSE);
    return TRUE;
}

CWnd* CVrxPBaseTabbedBar::FindTabById(UINT nID) const
{
    for (int i = 0; i < GetTabCount(); i++)
    {
        CWnd* pTab = GetTabBar(i);
        if (pTab != nullptr && pTab->GetSafeHwnd() != NULL && static_cast<UINT>(pTab->GetDlgCtrlID()) == nID)
            return pTab;
    }
    return nullptr;
}

CWnd* CVrxPBaseTabbedBar::GetFirstVisibleTab(int& nIndex) const
{
    nIndex = -1;
    for (int i = 0; i < GetTabCount(); i++)
        if (IsTabVisible(i))
        {
            nIndex = i;
            return GetTabBar(i);
        }
    return nullptr;
}

int CVrxPBaseTabbedBar::CollectTabbedBars(std::vector<CVrxPDockingControlBar*>& panes, CRuntimeClass* pClass) const
{
    for (int i = 0; i < GetTabCount(); i++)
    {
        CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(GetTabBar(i));
        if (pPane != nullptr && (pClass == nullptr || pPane->IsKindOf(pClass)))
            panes.push_back(pPane);
    }
    return GetTabCount();
}

void CVrxPBaseTabbedBar::PostNcDestroy()
{
    CVrxPDockingControlBar::PostNcDestroy();
    if (m_bAutoDestroy)
        delete this;
}

BOOL CVrxPBaseTabbedBar::StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    if (!CVrxPDockingControlBar::StoreToRegistry(lpszProfileName, nIndex, nSubIndex))
        return FALSE;
    for (int i = 0; i < GetTabCount(); i++)
        if (auto* pTab = dynamic_cast<CVrxPBaseControlBar*>(GetTabBar(i)))
            if (!pTab->StoreToRegistry(lpszProfileName, nIndex, nSubIndex))
                return FALSE;
    return TRUE;
}

int CVrxPBaseTabbedBar::RememberTabOrder()
{
    m_tabOrder.clear();
    if (const CVrxPBaseTabWnd* pTabs = dynamic_cast<const CVrxPBaseTabWnd*>(GetTabWindow()))
        for (int i = 0; i < pTabs->CountTabs(); i++)
            m_tabOrder.push_back(pTabs->TabIdAt(i));
    return static_cast<int>(m_tabOrder.size());
}

// The order is taken before the stored state may change it.
BOOL CVrxPBaseTabbedBar::RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    RememberTabOrder();
    CVrxPDockingControlBar::RestoreFromRegistry(lpszProfileName, nIndex, nSubIndex);
    for (int i = 0; i < GetTabCount(); i++)
        if (auto* pTab = dynamic_cast<CVrxPBaseControlBar*>(GetTabBar(i)))
            pTab->RestoreFromRegistry(lpszProfileName, nIndex, nSubIndex);
    return TRUE;
}

HICON CVrxPBaseTabbedBar::GetBarIcon(BOOL bBig) const
{
    if (const HICON hOwn = CVrxPDockingControlBar::GetBarIcon(bBig))
        return hOwn;
    CWnd* pActive = GetTabBar(GetActiveTab());
    return pActive != nullptr && pActive->GetSafeHwnd() != NULL
               ? reinterpret_cast<HICON>(pActive->SendMessage(WM_GETICON, bBig ? ICON_BIG : ICON_SMALL, 0))
               : NULL;
}

void CVrxPBaseTabbedBar::SyncLayoutRect()
{
    CVrxPDockingControlBar::SyncLayoutRect();
    if (CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(GetTabWindow()))
        pTabs->ArrangeTabs();
}

void CVrxPBaseTabbedBar::RememberRecentDockPlace()
{
    std::vector<CVrxPDockingControlBar*> tabs;
    CollectTabbedBars(tabs);
    for (CVrxPDockingControlBar* pTab : tabs)
        pTab->RememberTabbedBarContainer();
    CVrxPDockingControlBar::RememberRecentDockPlace();
}

void CVrxPBaseTabbedBar::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPDockingControlBar::OnSetFocus(pOldWnd);
    if (CWnd* pTabs = GetTabWindow())
        pTabs->SetFocus();
}
