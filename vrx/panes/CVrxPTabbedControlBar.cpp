/*
 * Fills a docking pane with one tab strip and passes tab queries and edits on to it. OnCreate
 * makes the strip; while there is none, the queries answer zero, null or FALSE. A shared list
 * holds the window of each bar from the end of OnCreate until OnDestroy, and ApplyTabSettingsToAll
 * walks it to restyle them. A change of the active tab arrives as a registered message that
 * updates the caption. Closing asks the owner frame first, and only then hides the tab or the
 * pane.
 */
#include "panes/CVrxPTabbedControlBar.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "files/ArchiveLoadableClass.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "panes/CVrxPTabWnd.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPTabbedControlBar, CVrxPBaseTabbedBar)

BEGIN_MESSAGE_MAP(CVrxPTabbedControlBar, CVrxPBaseTabbedBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_REGISTERED_MESSAGE(VrxM_ONCHANGE_ACTIVE_TAB, OnChangeActiveTab)
END_MESSAGE_MAP()

int CVrxPTabbedControlBar::SharedTabStyle = CVrxPTabWnd::TabStyleRectangular;
BOOL CVrxPTabbedControlBar::SharedTabsAtTop = FALSE;

namespace
{
// The list is built at the first call, so it can be used even while other static objects are still
// being set up.
std::vector<HWND>& BarList()
{
    static std::vector<HWND> bars;
    return bars;
}


// Panes make their tab groups of this class unless told otherwise.
const CRuntimeClass* const tabbedBarClassSet =
    CVrxPDockingControlBar::defaultTabbedBarClass = RUNTIME_CLASS(CVrxPTabbedControlBar);

// A container's stored record holds its tab groups as objects of the class.
const AFX_ARCHIVE_CLASSINIT tabbedBarArchived(RUNTIME_CLASS(CVrxPTabbedControlBar));
} // namespace

CVrxPTabbedControlBar::CVrxPTabbedControlBar() : m_pTabWnd(nullptr)
{
}

CVrxPTabbedControlBar::~CVrxPTabbedControlBar()
{
    // Null when OnCreate failed or never ran, which delete ignores. Otherwise the pointer stays
    // set until here, even after the windows are destroyed, which is why several methods test the
    // strip's handle as well.
    delete m_pTabWnd;
}

const std::vector<HWND>& CVrxPTabbedControlBar::LiveBars()
{
    return BarList();
}

int CVrxPTabbedControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pTabWnd = static_cast<CVrxPTabWnd*>(RUNTIME_CLASS(CVrxPTabWnd)->CreateObject());
    if (m_pTabWnd == nullptr)
        return -1;
    const CRect rect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy);
    // The shared side is read only here: ApplyTabSettingsToAll renews the style of existing bars
    // but not their side.
    if (!m_pTabWnd->Create(SharedTabStyle, rect, this, tabWindowId,
                           SharedTabsAtTop ? CVrxPBaseTabWnd::TabsAtTop : CVrxPBaseTabWnd::TabsAtBottom))
    {
        // The pointer is cleared along with the object, or the destructor would delete it a second
        // time.
        delete m_pTabWnd;
        m_pTabWnd = nullptr;
        return -1;
    }
    m_pTabWnd->ActivateOnRightClick = TRUE;
    m_pTabWnd->WrapPlainWindows = TRUE;
    // Taking a tab out must leave its window alive, since a removed pane can go on living
    // elsewhere.
    m_pTabWnd->DestroyWindowsOnRemove = FALSE;
    m_pTabWnd->HideSingleTab(TRUE);
    m_pTabWnd->SetTabBorderSize(CVrxPVisualManager::Instance()->QueryDockingTabsStyle());
    m_pTabWnd->frameEdges = CVrxPVisualManager::Instance()->DrawsTabFrameEdges();
    // Listed last, when nothing can fail any more, so a bar whose creation failed never appears in
    // the list.
    BarList().push_back(m_hWnd);
    return 0;
}

void CVrxPTabbedControlBar::OnDestroy()
{
    auto& bars = BarList();
    auto found = std::find(bars.begin(), bars.end(), m_hWnd);
    // A bar whose OnCreate failed was never listed, so a missing handle is no error. Erasing keeps
    // the creation order of the others.
    if (found != bars.end())
        bars.erase(found);
    CVrxPBaseTabbedBar::OnDestroy();
}

void CVrxPTabbedControlBar::OnSize(UINT nType, int cx, int cy)
{
    CVrxPBaseTabbedBar::OnSize(nType, cx, cy);
    // A size message can arrive before the strip is made; OnCreate then gives the strip its first
    // size.
    if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != NULL)
        m_pTabWnd->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The look is asked only for a live bar: a look selection calls this before
// the new look is made, and asking for it would make it at once.
void CVrxPTabbedControlBar::ApplyTabSettingsToAll()
{
    // Walks a copy, because a bar created or destroyed during the restyling changes the real list
    // and would invalidate the iterators. A handle in the copy may be stale by its turn, hence the
    // IsWindow test.
    for (HWND hWnd : std::vector<HWND>(BarList()))
    {
        auto* pBar = ::IsWindow(hWnd) ? dynamic_cast<CVrxPTabbedControlBar*>(CWnd::FromHandlePermanent(hWnd))
                                      : nullptr;
        if (pBar == nullptr || pBar->m_pTabWnd == nullptr || pBar->m_pTabWnd->GetSafeHwnd() == NULL)
            continue;
        CVrxPTabWnd* pTabs = pBar->m_pTabWnd;
        pTabs->SetTabBorderSize(CVrxPVisualManager::Instance()->QueryDockingTabsStyle());
        pTabs->frameEdges = CVrxPVisualManager::Instance()->DrawsTabFrameEdges();
        pTabs->SwitchTabStyle(SharedTabStyle);
        // Arranged after border, edges and style are set, so the layout uses the new values.
        pTabs->ArrangeTabs();
        pTabs->UseAutoTabColors(FALSE);
        pTabs->AssignAutoColorPalette({});
    }
}

void CVrxPTabbedControlBar::AddTab(CWnd* pWnd, LPCTSTR lpszLabel)
{
    if (m_pTabWnd != nullptr && pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
    {
        // The window becomes a child of the strip before it becomes a tab. A null pointer or a
        // window without a handle is silently ignored.
        pWnd->SetParent(m_pTabWnd);
        m_pTabWnd->AppendTab(pWnd, lpszLabel);
    }
}

BOOL CVrxPTabbedControlBar::IsTabAreaAtBottom() const
{
    return m_pTabWnd != nullptr && m_pTabWnd->location == CVrxPBaseTabWnd::TabsAtBottom;
}

// The strip is a drop place of its own: a pane dropped there joins the tabs.
void CVrxPTabbedControlBar::GetTabAreaScreenRects(CRect& rectTop, CRect& rectBottom) const
{
    // Both are emptied first, so at most one comes back filled, and neither when there is no strip
    // to drop on.
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
    if (m_pTabWnd == nullptr || m_pTabWnd->GetSafeHwnd() == NULL || m_pTabWnd->tabArea.IsRectEmpty())
        return;
    // A bottom strip at (0, 180, 300, 200) in a client area whose origin is at screen (100, 50)
    // gives rectBottom (100, 230, 400, 250) and leaves rectTop empty.
    CRect rectStrip = m_pTabWnd->tabArea;
    m_pTabWnd->ClientToScreen(&rectStrip);
    (IsTabAreaAtBottom() ? rectBottom : rectTop) = rectStrip;
}

void CVrxPTabbedControlBar::HandleCloseButton()
{
    if (m_pTabWnd == nullptr)
        return;
    CFrameWnd* pFrame = VrxPFindOwnerFrame(this);
    // The frame may be asked twice: first with the active tab's window, then, if that is the only
    // visible tab, with the pane itself. A nonzero answer to either ends the closing with nothing
    // hidden.
    if (pFrame != nullptr &&
        pFrame->SendMessage(VrxM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(m_pTabWnd->ActiveTabWindow())) != 0)
        return;
    if (m_pTabWnd->CountVisibleTabs() == 1)
    {
        if (pFrame != nullptr &&
            pFrame->SendMessage(VrxM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(this)) != 0)
            return;
        // Auto-hide is switched off before the pane is hidden.
        if (IsAutoHideMode())
            SwitchAutoHide(FALSE);
        ShowPane(FALSE);
    }
    // Also reached after ShowPane, so the last visible tab is hidden together with its pane.
    m_pTabWnd->ShowTabAt(m_pTabWnd->ActiveTabIndex(), FALSE, TRUE, FALSE);
}

int CVrxPTabbedControlBar::GetTabCount() const
{
    return m_pTabWnd != nullptr ? m_pTabWnd->CountTabs() : 0;
}

CWnd* CVrxPTabbedControlBar::GetTabBar(int nIndex) const
{
    return m_pTabWnd != nullptr ? m_pTabWnd->TabWindowAt(nIndex) : nullptr;
}

BOOL CVrxPTabbedControlBar::IsTabVisible(int nIndex) const
{
    return m_pTabWnd != nullptr && m_pTabWnd->IsTabVisibleAt(nIndex);
}

BOOL CVrxPTabbedControlBar::IsTabDetachable(int nIndex) const
{
    return m_pTabWnd != nullptr && m_pTabWnd->IsTabDetachable(nIndex);
}

CWnd* CVrxPTabbedControlBar::GetTabWindow() const
{
    // Not null only while the strip has a window, so InsertTab, RemoveTab and TabBarAtPoint use it
    // as their precondition.
    return m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != NULL ? m_pTabWnd : nullptr;
}

CVrxPDockingControlBar* CVrxPTabbedControlBar::TabBarAtPoint(CPoint point) const
{
    if (GetTabWindow() == nullptr)
        return nullptr;
    // The point comes in screen coordinates and is this method's own copy. A tab whose window is
    // not a docking bar gives null through the cast.
    m_pTabWnd->ScreenToClient(&point);
    return dynamic_cast<CVrxPDockingControlBar*>(m_pTabWnd->TabWindowAt(m_pTabWnd->TabIndexFromPoint(point)));
}

LRESULT CVrxPTabbedControlBar::OnChangeActiveTab(WPARAM wParam, LPARAM)
{
    const int nIndex = static_cast<int>(wParam);
    CString label;
    // An index without a label leaves the caption alone, but OnActiveTabChanged below is still
    // told.
    if (m_pTabWnd != nullptr && m_pTabWnd->TabLabelAt(nIndex, label) && GetCaptionFollowsActiveTab())
    {
        SetWindowText(label);
        // A floating group's caption is drawn by its mini frame.
        CWnd* pFramed = FindMiniFrameParent();
        (pFramed != nullptr ? pFramed : this)->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
    OnActiveTabChanged(nIndex);
    return 0;
}

int CVrxPTabbedControlBar::GetVisibleTabCount() const
{
    return m_pTabWnd != nullptr ? m_pTabWnd->CountVisibleTabs() : 0;
}

BOOL CVrxPTabbedControlBar::HidesSingleTab() const
{
    return m_pTabWnd != nullptr && m_pTabWnd->HidesSingleTab();
}

BOOL CVrxPTabbedControlBar::InsertTab(CWnd* pWnd, LPCTSTR lpszLabel, BOOL bVisible, BOOL bActivate,
                                      BOOL bDetachable)
{
    if (GetTabWindow() == nullptr)
        return FALSE;
    // The count before appending is the new tab's index: with three tabs the new one gets 3, and a
    // count that is still 3 afterwards means it was refused.
    const int nIndex = m_pTabWnd->CountTabs();
    m_pTabWnd->AppendTab(pWnd, lpszLabel, -1, bDetachable);
    // The strip refuses a window whose control id is -1.
    if (m_pTabWnd->CountTabs() == nIndex)
        return FALSE;
    // The tab shows the window's own small icon, when it has one.
    if (const HICON hIcon = reinterpret_cast<HICON>(pWnd->SendMessage(WM_GETICON, ICON_SMALL, 0)))
        m_pTabWnd->SetTabIconAt(nIndex, hIcon);
    // A tab added hidden is not activated, even when bActivate is set.
    if (!bVisible)
        m_pTabWnd->ShowTabAt(nIndex, FALSE);
    else if (bActivate)
        m_pTabWnd->ActivateTab(nIndex);
    return TRUE;
}

BOOL CVrxPTabbedControlBar::RemoveTab(CWnd* pWnd)
{
    if (GetTabWindow() == nullptr || pWnd == nullptr)
        return FALSE;
    const int nIndex = m_pTabWnd->TabIndexFromHwnd(pWnd->GetSafeHwnd());
    // A negative index means the window is not one of the tabs.
    return nIndex >= 0 && m_pTabWnd->RemoveTabAt(nIndex);
}

BOOL CVrxPTabbedControlBar::DetachTabBar(CWnd* pWnd, int nIndex, int nMode, BOOL bFlag)
{
    // Hidden tabs count too: one shown and one hidden make two, and the base class decides.
    if (GetTabCount() < 2)
        return FALSE;
    return CVrxPBaseTabbedBar::DetachTabBar(pWnd, nIndex, nMode, bFlag);
}
