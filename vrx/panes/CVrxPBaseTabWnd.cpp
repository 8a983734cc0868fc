/*
 * Keeps an ordered list of tab records and the index of the active one, and shows the window that
 * belongs to it. Changes to the list correct the active index, by arithmetic or through the tabs'
 * lasting ids, and then have the strip arranged. ActivateTab asks the parent and the frame,
 * switches the windows and reports the change. The mouse handlers share one mouse capture between
 * the hot tab, a stacked page press, a reorder drag and the rename edit. Loading only parks the
 * saved state; ReapplySavedTabs later matches it to the tabs by control id.
 */
#include "panes/CVrxPBaseTabWnd.h"

#include "app/ResourceChain.h"
#include "controls/CEdit.h"
#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPMainClientAreaWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "gdi/CBitmap.h"
#include "panes/CVrxPTabStripDropTarget.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CVrxPBaseTabWnd, CWnd)

BEGIN_MESSAGE_MAP(CVrxPBaseTabWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

int CVrxPBaseTabWnd::TabTextMargin = 4;
// Both margins are static, so a change to either reaches every tab window in the process.
int CVrxPBaseTabWnd::TabImageMargin = 4;

namespace
{
// Used on displays with 8 bits per pixel or fewer; deeper ones take the second palette.
const COLORREF lowColorPalette[] = {RGB(0, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), RGB(192, 192, 192),
                                    RGB(255, 255, 0)};
const COLORREF highColorPalette[] = {RGB(148, 175, 230), RGB(255, 219, 117), RGB(189, 205, 159),
                                     RGB(240, 158, 159), RGB(186, 166, 225), RGB(154, 191, 180),
                                     RGB(247, 182, 131), RGB(213, 164, 187)};
const int defaultBorderSize = 2;
// The tabbed style a wrapper pane is made with, as for any pane that joins
// tabs.
const DWORD wrapperTabbedStyle = 0x20;

// The icon is the record's own copy, made in SetTabIconAt. Records are copied by value along with
// the handle, so only one copy of a record may be passed here.
void DestroyTabIcon(CVrxPTabRecord& tab)
{
    if (tab.icon != NULL)
        ::DestroyIcon(tab.icon);
    tab.icon = NULL;
}
} // namespace

CVrxPBaseTabWnd::CVrxPBaseTabWnd()
    : m_nBorderSize(defaultBorderSize), m_bHideSingleTab(FALSE), m_nNextTabId(1), m_nActiveBeforeInsertion(-1),
      m_bAutoColors(FALSE), m_bDefaultPalette(TRUE)
{
    // Needs m_bDefaultPalette to be TRUE already, otherwise the palette would stay empty.
    BuildDefaultAutoColors();
}

CVrxPBaseTabWnd::~CVrxPBaseTabWnd()
{
    // Only the edit object and the icons are freed here. The tabs' windows are dealt with earlier,
    // in OnDestroy, while this window still exists.
    delete m_pRenameEdit;
    for (Tab& tab : tabs)
        DestroyTabIcon(tab);
}

int CVrxPBaseTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Without an owner frame, plain windows go into their tabs as they are, with no pane around
    // them.
    if (VrxPFindOwnerFrame(this) == nullptr)
        WrapPlainWindows = FALSE;
    // Registration fails, harmlessly, on a thread without drag and drop.
    m_pDropTarget = std::make_unique<CVrxPTabStripDropTarget>(this);
    m_pDropTarget->Register(this);
    RecalcTabHeight();
    return 0;
}

void CVrxPBaseTabWnd::OnDestroy()
{
    // These steps come before the base handler because they work with a live window: the drop
    // target is revoked from it, and closing the edit compares its handle with the capture.
    if (m_pDropTarget != nullptr)
        m_pDropTarget->Revoke();
    CloseRenameEdit();
    ReleaseTabs();
    CWnd::OnDestroy();
}

void CVrxPBaseTabWnd::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    // Refreshes the palette only. A tab that already took an automatic colour keeps it, since
    // TabColorAt stores its choice in the record.
    BuildDefaultAutoColors();
}

// Each record leaves the list before its window goes, so a window that
// removes its own tab while it is destroyed finds none, and every record
// is freed exactly once.
void CVrxPBaseTabWnd::ReleaseTabs()
{
    std::vector<Tab> released;
    released.swap(tabs);
    activeTab = -1;
    for (Tab& tab : released)
    {
        DestroyTabIcon(tab);
        // With DestroyWindowsOnRemove off, the windows outlive their tabs, and whoever made them
        // still has to destroy them.
        if (DestroyWindowsOnRemove && tab.window != nullptr && tab.window->GetSafeHwnd() != NULL)
            tab.window->DestroyWindow();
    }
}

int CVrxPBaseTabWnd::CountVisibleTabs() const
{
    return static_cast<int>(std::count_if(tabs.begin(), tabs.end(), [](const Tab& tab) { return tab.visible; }));
}

CWnd* CVrxPBaseTabWnd::WrapTabWindow(CWnd* pWnd, LPCTSTR lpszLabel, BOOL bDetachable)
{
    // The caller must go on with the returned pointer. It is the window itself when wrapping is
    // off, the tab is not detachable, the window is a docking pane already, or the wrapper cannot
    // be made.
    if (!WrapPlainWindows || !bDetachable || dynamic_cast<CVrxPDockingControlBar*>(pWnd) != nullptr)
        return pWnd;
    CRuntimeClass* pClass = WrapperClass != nullptr ? WrapperClass : RUNTIME_CLASS(CVrxPDockingCBWrapper);
    // A replacement class has to derive from the standard wrapper, because the created object is
    // cast to it without a further check.
    if (!pClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPDockingCBWrapper)))
        return pWnd;
    auto* pWrapper = static_cast<CVrxPDockingCBWrapper*>(pClass->CreateObject());
    if (pWrapper == nullptr)
        return pWnd;
    const CRect rect = pWrapper->GetDefaultRect();
    CRuntimeClass* pTabbedClass = pWrapper->GetTabbedBarClass();
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD dwFlags = CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagAutoHide |
                    CVrxPBaseControlBar::flagDockable | CVrxPBaseControlBar::flagClose;
    // A window that is itself a bar hands its style and flags to the wrapper; any other gets the
    // defaults above.
    if (const CVrxPBaseControlBar* pBar = dynamic_cast<const CVrxPBaseControlBar*>(pWnd))
    {
        dwStyle |= pBar->GetBarStyle();
        dwFlags = pBar->GetBarFlags();
    }
    // The wrapper takes the control id of the window it wraps, so a lookup by control id or a
    // saved layout finds the tab under the id the window always had.
    if (!pWrapper->Create(lpszLabel, this, rect.Size(), TRUE, static_cast<UINT>(pWnd->GetDlgCtrlID()), dwStyle,
                          wrapperTabbedStyle, dwFlags))
    {
        delete pWrapper;
        return pWnd;
    }
    // Set only after creation succeeded. From here on the wrapper goes with its window, while the
    // failure path above had to delete it by hand.
    pWrapper->SetDeleteWithWindow(TRUE);
    pWrapper->SetCaptionShown(FALSE);
    pWrapper->SetWrappedWindow(pWnd);
    pWrapper->GetDockHistory().recentFloatRect = rect;
    if (pTabbedClass != nullptr)
        pWrapper->SetTabbedBarClass(pTabbedClass);
    return pWrapper;
}

void CVrxPBaseTabWnd::AppendTab(CWnd* pWnd, LPCTSTR lpszLabel, int nImage, BOOL bDetachable)
{
    InsertTabAt(pWnd, lpszLabel, -1, nImage, bDetachable);
}

void CVrxPBaseTabWnd::AddTabByStringId(CWnd* pWnd, UINT nStringId, int nImage, BOOL bDetachable)
{
    InsertTabByStringId(pWnd, nStringId, -1, nImage, bDetachable);
}

void CVrxPBaseTabWnd::InsertTabByStringId(CWnd* pWnd, UINT nStringId, int nIndex, int nImage, BOOL bDetachable)
{
    CString label;
    label.LoadString(nStringId);
    InsertTabAt(pWnd, label, nIndex, nImage, bDetachable);
}

BOOL CVrxPBaseTabWnd::AcceptsTabWindow(const CWnd* pWnd)
{
    // Saved tabs find their windows again by control id, and a window whose id is -1 is refused.
    return pWnd != nullptr && pWnd->GetSafeHwnd() != NULL && pWnd->GetDlgCtrlID() != -1;
}

void CVrxPBaseTabWnd::InsertTabAt(CWnd* pWnd, LPCTSTR lpszLabel, int nIndex, int nImage, BOOL bDetachable)
{
    if (!AcceptsTabWindow(pWnd))
        return;
    // From here on the pointer may mean the wrapper, and that is what the record holds.
    pWnd = WrapTabWindow(pWnd, lpszLabel, bDetachable);
    if (GetSafeHwnd() != NULL && !IsWindowVisible())
        ShowWindow(SW_SHOWNOACTIVATE);
    // An index of -1, as AppendTab passes, or one past the end puts the tab last.
    if (nIndex < 0 || nIndex > CountTabs())
        nIndex = CountTabs();
    // Read before the insertion shifts the indices; it is the window to hide or raise further
    // down.
    CWnd* pActiveWnd = ActiveTabWindow();
    Tab tab;
    tab.label = lpszLabel != nullptr ? lpszLabel : "";
    tab.image = nImage;
    tab.window = pWnd;
    // An id stays with its tab while indices shift, which lets MoveTabTo find the active tab
    // again. Numbering starts over only when ClearTabs empties the list.
    tab.id = m_nNextTabId++;
    // Tested after wrapping, so it is the wrapper that counts, not the plain window inside it.
    tab.detachable = bDetachable && dynamic_cast<CVrxPControlBar*>(pWnd) != nullptr;
    tabs.insert(tabs.begin() + nIndex, tab);
    // The active tab keeps its identity: with tab 2 active, an insertion at 1 or 2 makes its index
    // 3, and one at 3 leaves it 2.
    if (activeTab >= nIndex)
        activeTab++;
    OnTabListChanged();
    ArrangeTabs();
    // The first tab, or the first one shown while every other is hidden,
    // becomes active at once.
    if (CountTabs() == 1 || activeTab == -1)
    {
        // Cleared so that ActivateTab cannot take the new index for the one already active and
        // return early.
        activeTab = -1;
        ActivateTab(nIndex);
        return;
    }
    // The tab inserted at the active place takes it; the tab that was active
    // moves one to the right.
    const int nOldActive = activeTab - (activeTab >= nIndex && activeTab > 0 ? 1 : 0);
    // The index is the shifted one. With tab 2 active, an insertion at 2 stores 3 here and makes
    // the new tab active at 2; removing that tab again turns 3 back into 2 and returns to the old
    // tab.
    m_nActiveBeforeInsertion = activeTab;
    if (nIndex == nOldActive)
    {
        // The place is taken without ActivateTab, so the parent and the frame are neither asked
        // nor told about this change.
        activeTab = nIndex;
        if (HideInactiveWindows && pActiveWnd != nullptr)
            pActiveWnd->ShowWindow(SW_HIDE);
        pWnd->ShowWindow(SW_SHOWNOACTIVATE);
    }
    else if (HideInactiveWindows)
    {
        pWnd->ShowWindow(SW_HIDE);
    }
    // Raised only: activating it would activate an MDI child the caller may
    // be about to leave again.
    if (!HideInactiveWindows && pActiveWnd != nullptr && pActiveWnd->GetSafeHwnd() != NULL)
        pActiveWnd->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CVrxPBaseTabWnd::RemoveTabAt(int nIndex, BOOL bReactivate)
{
    // With bReactivate FALSE the method stops after the list has changed: nothing is arranged, and
    // the active index may be left at -1 for the caller to settle.
    if (!IsValidIndex(nIndex))
        return FALSE;
    if (CountTabs() == 1)
    {
        // The last tab goes through ClearTabs, which reports -1 as the active tab whatever
        // bReactivate says.
        ClearTabs();
        return TRUE;
    }
    // The record is copied out and erased before its window is destroyed, so a window that removes
    // its own tab on the way out finds none.
    Tab removed = tabs[static_cast<size_t>(nIndex)];
    tabs.erase(tabs.begin() + nIndex);
    DestroyTabIcon(removed);
    if (DestroyWindowsOnRemove && removed.window != nullptr && removed.window->GetSafeHwnd() != NULL)
        removed.window->DestroyWindow();

    int nCandidate = activeTab;
    // Removing a tab at or before the active one makes a new choice necessary. An active tab to
    // the right of the removed one has already moved one place left, hence the lookup at activeTab
    // - 1.
    if (activeTab >= nIndex)
    {
        // The active tab that stays may lose its place to another.
        if (activeTab != nIndex && HideInactiveWindows)
            if (CWnd* pOld = TabWindowAt(activeTab - 1))
                if (pOld->GetSafeHwnd() != NULL)
                    pOld->ShowWindow(SW_HIDE);
        if (ActivateLastOnRemove)
        {
            nCandidate = LastVisibleTab();
        }
        else
        {
            // Picks the nearest visible tab from the removed place on, else one to its left.
            // Removing 1 of five visible tabs with 3 active walks 3, 2, 1 and stops at 0, so the
            // candidate is 1. Removing the last tab, 3 of four, while it is active gives 2.
            for (int i = CountTabs() - 1; i >= 0; i--)
            {
                if (i < nIndex && nCandidate >= 0 && nCandidate < CountTabs())
                    break;
                if (tabs[static_cast<size_t>(i)].visible)
                    nCandidate = i;
            }
        }
        // The candidate can have the same number as the old active tab, and ActivateTab would then
        // do nothing.
        activeTab = -1;
    }
    OnTabListChanged();
    if (!bReactivate)
        return TRUE;
    ArrangeTabs();
    if (nCandidate == -1)
        return TRUE;
    // The remembered index is from before the removal, so it drops by one when the removed tab lay
    // to its left: 3 becomes 2 after removing 2.
    if (ReactivatePreviousOnRemove && m_nActiveBeforeInsertion >= 0)
        nCandidate = m_nActiveBeforeInsertion - (nIndex < m_nActiveBeforeInsertion ? 1 : 0);
    // The candidate may be hidden or past the end by now; the search wraps round to the first
    // visible tab.
    ActivateTab(NextVisibleTabFrom(nCandidate));
    // Sent whatever ActivateTab did. That method reports a switch itself, so a handler of this
    // message has to take a repeat.
    NotifyActiveTabChanged(activeTab);
    return TRUE;
}

void CVrxPBaseTabWnd::ClearTabs()
{
    // The ids may start again at 1 because no record survives the next call.
    m_nNextTabId = 1;
    ReleaseTabs();
    OnTabListChanged();
    ArrangeTabs();
    NotifyActiveTabChanged(-1);
}

BOOL CVrxPBaseTabWnd::ShowTabAt(int nIndex, BOOL bShow, BOOL bRearrange, BOOL bActivate)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    Tab& tab = tabs[static_cast<size_t>(nIndex)];
    // A tab already in the wanted state counts as success, and nothing is arranged or reported.
    if (tab.visible == bShow)
        return TRUE;
    // Counted before the change, so 0 means that the tab shown now is the only visible one.
    const int nVisibleBefore = CountVisibleTabs();
    tab.visible = bShow;
    int nCandidate = -1;
    BOOL bLeftNoActive = FALSE;
    if (bShow)
    {
        // The shown tab becomes active only when no other was visible. Otherwise the active tab
        // stays the candidate, with bActivate set as well.
        nCandidate = nVisibleBefore == 0 ? nIndex : activeTab;
    }
    else
    {
        if (HideInactiveWindows && tab.window != nullptr && tab.window->GetSafeHwnd() != NULL)
            tab.window->ShowWindow(SW_HIDE);
        if (nIndex == activeTab)
        {
            // The nearest visible tab on the right is preferred, then the nearest on the left.
            // Hiding active tab 2 of five with 3 hidden picks 4; with 4 hidden too it picks 1.
            for (int i = nIndex + 1; i < CountTabs() && nCandidate == -1; i++)
                if (tabs[static_cast<size_t>(i)].visible)
                    nCandidate = i;
            for (int i = nIndex - 1; i >= 0 && nCandidate == -1; i--)
                if (tabs[static_cast<size_t>(i)].visible)
                    nCandidate = i;
            // Leaves no active tab in between, so that ActivateTab does not treat the hidden tab's
            // window as the one to switch from.
            activeTab = -1;
            bLeftNoActive = TRUE;
        }
    }
    if (bRearrange)
        ArrangeTabs();
    if ((bLeftNoActive && nCandidate != -1) || bActivate || nVisibleBefore == 0)
    {
        ActivateTab(nCandidate);
        NotifyActiveTabChanged(activeTab);
    }
    return TRUE;
}

BOOL CVrxPBaseTabWnd::MoveTabTo(int nIndex, int nNewIndex)
{
    if (nIndex == nNewIndex)
        return TRUE;
    // An active tab is required, since its id is what the move is measured against.
    if (!IsValidIndex(nIndex) || activeTab < 0)
        return FALSE;
    // The new index is the place in the finished list: moving 1 to 3 in A B C D gives A C D B. An
    // index of -1 means the end.
    if (nNewIndex == -1 || nNewIndex >= CountTabs())
        nNewIndex = CountTabs() - 1;
    if (nNewIndex < 0)
        return FALSE;
    const int nActiveId = tabs[static_cast<size_t>(activeTab)].id;
    Tab moved = tabs[static_cast<size_t>(nIndex)];
    tabs.erase(tabs.begin() + nIndex);
    tabs.insert(tabs.begin() + nNewIndex, moved);
    // The move can shift the active tab without touching it. With C active in A B C D, moving A to
    // the end gives B C D A, and the active index goes from 2 to 1.
    const int nNewActive = TabIndexFromId(nActiveId);
    if (nNewActive != activeTab)
    {
        activeTab = nNewActive;
        NotifyActiveTabChanged(activeTab);
    }
    ArrangeTabs();
    return TRUE;
}

void CVrxPBaseTabWnd::SwapTabRecords(int nFirst, int nSecond)
{
    if (!IsValidIndex(nFirst) || !IsValidIndex(nSecond))
        return;
    // The active index is not adjusted here. OnMouseMove sets it to the dragged tab's new place,
    // and ReapplySavedTabs finds it again by id.
    std::swap(tabs[static_cast<size_t>(nFirst)], tabs[static_cast<size_t>(nSecond)]);
}

BOOL CVrxPBaseTabWnd::ReorderTabs(const std::vector<int>& order)
{
    if (static_cast<int>(order.size()) != CountTabs())
        return FALSE;
    // The order has to name each old index exactly once. This is checked before anything changes,
    // so a refused order leaves the tabs as they were.
    std::vector<BOOL> seen(order.size(), FALSE);
    for (int nOld : order)
    {
        if (!IsValidIndex(nOld) || seen[static_cast<size_t>(nOld)])
            return FALSE;
        seen[static_cast<size_t>(nOld)] = TRUE;
    }
    std::vector<Tab> reordered;
    reordered.reserve(order.size());
    int nNewActive = -1;
    for (size_t j = 0; j < order.size(); j++)
    {
        // Each entry is the old index of the tab that goes to that place: the order 2, 0, 1 turns
        // A B C into C A B, and an active index of 0 becomes 1.
        reordered.push_back(tabs[static_cast<size_t>(order[j])]);
        if (order[j] == activeTab)
            nNewActive = static_cast<int>(j);
    }
    tabs.swap(reordered);
    activeTab = nNewActive;
    ArrangeTabs();
    return TRUE;
}

// The base has no strip: it only changes which window shows. A hidden tab
// is never made active: its window would show without its tab.
BOOL CVrxPBaseTabWnd::ActivateTab(int nIndex)
{
    if (!IsValidIndex(nIndex) || !TabAt(nIndex)->visible)
        return FALSE;
    // Choosing the active tab again succeeds without asking or telling anybody.
    if (nIndex == activeTab)
        return TRUE;
    // A nonzero answer is a refusal, and it comes before any state has changed.
    if (AskActiveTabChanging(nIndex))
        return FALSE;
    CWnd* pOld = ActiveTabWindow();
    // Set before the windows are switched, so code that runs during ShowWindow already reads the
    // new active tab.
    activeTab = nIndex;
    CWnd* pNew = ActiveTabWindow();
    if (HideInactiveWindows && pOld != nullptr && pOld != pNew && pOld->GetSafeHwnd() != NULL)
        pOld->ShowWindow(SW_HIDE);
    if (pNew != nullptr && pNew->GetSafeHwnd() != NULL)
    {
        pNew->ShowWindow(SW_SHOWNOACTIVATE);
        // When inactive windows stay visible, stacking order alone decides which one is seen.
        if (!HideInactiveWindows)
            pNew->BringWindowToTop();
    }
    NotifyActiveTabChanged(activeTab);
    return TRUE;
}

BOOL CVrxPBaseTabWnd::TabRectAt(int nIndex, CRect& rect) const
{
    // Emptied first, so a caller that ignores the result has no stale rectangle.
    rect.SetRectEmpty();
    if (!IsValidIndex(nIndex) || !TabAt(nIndex)->visible)
        return FALSE;
    rect = TabAt(nIndex)->rect;
    return TRUE;
}

BOOL CVrxPBaseTabWnd::TabLabelAt(int nIndex, CString& label) const
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    // A hidden label reads as empty, but the record keeps the text for when it is shown again.
    label = TabAt(nIndex)->labelHidden ? CString() : TabAt(nIndex)->label;
    return TRUE;
}

BOOL CVrxPBaseTabWnd::SetTabLabelAt(int nIndex, LPCTSTR lpszLabel)
{
    if (!IsValidIndex(nIndex) || lpszLabel == nullptr || *lpszLabel == '\0')
        return FALSE;
    Tab& tab = tabs[static_cast<size_t>(nIndex)];
    tab.label = lpszLabel;
    // The window's own title follows the tab, so both show the same name.
    if (tab.window != nullptr && tab.window->GetSafeHwnd() != NULL)
        AfxSetWindowText(tab.window->GetSafeHwnd(), lpszLabel);
    ArrangeTabs();
    if (nIndex == activeTab)
        ShowLabelInGroupCaption(lpszLabel);
    return TRUE;
}

// A floating group's caption is drawn by its mini frame.
void CVrxPBaseTabWnd::ShowLabelInGroupCaption(LPCTSTR lpszLabel)
{
    CVrxPBaseTabbedBar* pGroup = dynamic_cast<CVrxPBaseTabbedBar*>(GetParent());
    if (pGroup == nullptr)
        return;
    // The title is replaced only when the group lets its caption follow the active tab; the redraw
    // below happens either way.
    if (pGroup->GetCaptionFollowsActiveTab())
        pGroup->SetWindowText(lpszLabel);
    // A group without a mini frame has its own frame redrawn instead.
    CWnd* pFramed = pGroup->FindMiniFrameParent();
    if (pFramed == nullptr)
        pFramed = pGroup;
    pFramed->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

BOOL CVrxPBaseTabWnd::SetTabImageAt(int nIndex, int nImage)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    // The icon has to go, or the tab would hold both an icon and an image.
    DestroyTabIcon(tabs[static_cast<size_t>(nIndex)]);
    tabs[static_cast<size_t>(nIndex)].image = nImage;
    return TRUE;
}

BOOL CVrxPBaseTabWnd::SetTabIconAt(int nIndex, HICON hIcon)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    Tab& tab = tabs[static_cast<size_t>(nIndex)];
    DestroyTabIcon(tab);
    // The record keeps a copy, so the caller still owns the icon it passed in.
    tab.icon = hIcon != NULL ? ::CopyIcon(hIcon) : NULL;
    tab.image = -1;
    const CVrxPGlobals& globals = VrxPGlobals();
    // The image size only grows here, so that larger images already in use still fit.
    imageSize.cx = std::max(imageSize.cx, static_cast<LONG>(globals.smallIconWidth));
    imageSize.cy = std::max(imageSize.cy, static_cast<LONG>(globals.smallIconHeight));
    RecalcTabHeight();
    return TRUE;
}

BOOL CVrxPBaseTabWnd::HideTabLabel(int nIndex, BOOL bHide, BOOL bTooltipAlways)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    tabs[static_cast<size_t>(nIndex)].labelHidden = bHide;
    tabs[static_cast<size_t>(nIndex)].tooltipAlways = bTooltipAlways;
    ArrangeTabs();
    return TRUE;
}

COLORREF CVrxPBaseTabWnd::TabColorAt(int nIndex)
{
    Tab* pTab = TabAt(nIndex);
    if (pTab == nullptr)
        return static_cast<COLORREF>(-1);
    // A colour set by hand wins; otherwise the palette is used only while automatic colours are
    // on.
    if (pTab->color != static_cast<COLORREF>(-1) || !m_bAutoColors || m_palette.empty())
        return pTab->color;
    // The colour is chosen on the first request and stored, so the tab keeps it when it moves.
    // With the palette of 8 colours, index 9 takes entry 1.
    pTab->color = m_palette[static_cast<size_t>(nIndex) % m_palette.size()];
    return pTab->color;
}

BOOL CVrxPBaseTabWnd::SetTabColorAt(int nIndex, COLORREF color)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    tabs[static_cast<size_t>(nIndex)].color = color;
    return TRUE;
}

BOOL CVrxPBaseTabWnd::SetTabTextColorAt(int nIndex, COLORREF color)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    tabs[static_cast<size_t>(nIndex)].textColor = color;
    return TRUE;
}

BOOL CVrxPBaseTabWnd::TabHasIcon(int nIndex) const
{
    const Tab* pTab = TabAt(nIndex);
    // An image number counts only with an image list to take it from; an icon needs none.
    return pTab != nullptr && (pTab->icon != NULL || (TabImageList() != nullptr && pTab->image != -1));
}

int CVrxPBaseTabWnd::TabIndexFromPoint(CPoint point) const
{
    for (int i = 0; i < CountTabs(); i++)
        if (TabAt(i)->visible && TabAt(i)->rect.PtInRect(point))
            return i;
    return -1;
}

int CVrxPBaseTabWnd::TabIndexFromHwnd(HWND hWnd) const
{
    for (int i = 0; i < CountTabs(); i++)
    {
        const CWnd* pContent = TabContentAt(i);
        // Both the tab's window and the window inside a wrapper match, so a caller need not know
        // whether wrapping took place.
        if ((TabAt(i)->window != nullptr && TabAt(i)->window->GetSafeHwnd() == hWnd) ||
            (pContent != nullptr && pContent->GetSafeHwnd() == hWnd))
            return i;
    }
    return -1;
}

int CVrxPBaseTabWnd::TabIndexFromCtrlId(int nCtrlId) const
{
    for (int i = 0; i < CountTabs(); i++)
        if (TabAt(i)->window != nullptr && TabAt(i)->window->GetSafeHwnd() != NULL &&
            TabAt(i)->window->GetDlgCtrlID() == nCtrlId)
            return i;
    return -1;
}

int CVrxPBaseTabWnd::TabIndexFromId(int nId) const
{
    for (int i = 0; i < CountTabs(); i++)
        if (TabAt(i)->id == nId)
            return i;
    return -1;
}

int CVrxPBaseTabWnd::NextVisibleTabFrom(int nStart) const
{
    for (int i = std::max(nStart, 0); i < CountTabs(); i++)
        if (TabAt(i)->visible)
            return i;
    // Searches to the end, then once more from 0; the test on nStart stops the recursion. With
    // only tab 1 visible, a start at 3 looks at 3, 4, 0 and finds 1.
    if (nStart > 0)
        return NextVisibleTabFrom(0);
    return -1;
}

CWnd* CVrxPBaseTabWnd::TabContentAt(int nIndex) const
{
    CWnd* pWnd = TabWindowAt(nIndex);
    // Unwraps the pane made in WrapTabWindow, so the caller gets the window it handed in.
    if (const auto* pWrapper = dynamic_cast<const CVrxPDockingCBWrapper*>(pWnd))
        return pWrapper->GetWrappedWindow();
    return pWnd;
}

BOOL CVrxPBaseTabWnd::SetTabDetachable(int nIndex, BOOL bDetachable)
{
    Tab* pTab = TabAt(nIndex);
    if (pTab == nullptr)
        return FALSE;
    // The rule is the same as on insertion: only a control bar can be detached, whatever is asked
    // for.
    pTab->detachable = bDetachable && dynamic_cast<CVrxPControlBar*>(pTab->window) != nullptr;
    return TRUE;
}

CWnd* CVrxPBaseTabWnd::FirstVisibleTab(int& nIndex) const
{
    nIndex = NextVisibleTabFrom(0);
    return TabWindowAt(nIndex);
}

int CVrxPBaseTabWnd::LastVisibleTab() const
{
    for (int i = CountTabs() - 1; i >= 0; i--)
        if (TabAt(i)->visible)
            return i;
    return -1;
}

CSize CVrxPBaseTabWnd::LargestTabWindowSize() const
{
    CSize largest(0, 0);
    for (const Tab& tab : tabs)
    {
        if (tab.window == nullptr || tab.window->m_hWnd == NULL)
            continue;
        CSize size;
        // A bar calculates its size; for any other window its present size on screen is taken.
        if (CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(tab.window))
        {
            size = pBar->CalcBarSize(FALSE, TRUE);
        }
        else
        {
            CRect rect;
            tab.window->GetWindowRect(&rect);
            size = rect.Size();
        }
        // Width and height are taken separately, so the result may fit no single tab: 300 by 100
        // and 200 by 400 give 300 by 400.
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    return largest;
}

void CVrxPBaseTabWnd::RepaintTab(int nIndex)
{
    CRect rect;
    // The mouse handlers pass -1 for "no tab", which ends here without painting.
    if (nIndex < 0 || GetSafeHwnd() == NULL || !TabRectAt(nIndex, rect))
        return;
    InvalidateRect(&rect, TRUE);
    UpdateWindow();
}

void CVrxPBaseTabWnd::UseAutoTabColors(BOOL bOn)
{
    // Switching off clears the colours set by hand too, since the record does not tell the two
    // kinds apart.
    if (!bOn)
        for (Tab& tab : tabs)
            tab.color = static_cast<COLORREF>(-1);
    m_bAutoColors = bOn;
    BuildDefaultAutoColors();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPBaseTabWnd::AssignAutoColorPalette(const std::vector<COLORREF>& palette)
{
    // Stored colours are dropped so that TabColorAt picks again from the new palette.
    for (Tab& tab : tabs)
        tab.color = static_cast<COLORREF>(-1);
    m_palette = palette;
    // An empty palette means going back to the built-in one, which the next call fills in.
    m_bDefaultPalette = palette.empty();
    BuildDefaultAutoColors();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPBaseTabWnd::BuildDefaultAutoColors()
{
    // A palette given by the caller is never overwritten.
    if (!m_bDefaultPalette)
        return;
    if (VrxPGlobals().bitsPerPixel <= 8)
        m_palette.assign(std::begin(lowColorPalette), std::end(lowColorPalette));
    else
        m_palette.assign(std::begin(highColorPalette), std::end(highColorPalette));
}

COLORREF CVrxPBaseTabWnd::ActiveTabBackground() const
{
    // The value -1 means that no colour was set, and the system's window colour applies.
    return m_activeBackground != static_cast<COLORREF>(-1) ? m_activeBackground : VrxPGlobals().colorWindow;
}

COLORREF CVrxPBaseTabWnd::ActiveTabForeground() const
{
    return m_activeForeground != static_cast<COLORREF>(-1) ? m_activeForeground : VrxPGlobals().colorWindowText;
}

BOOL CVrxPBaseTabWnd::AssignImageList(CImageList* pImages)
{
    // An own strip would take precedence in TabImageList, so it goes first, even when the new list
    // is then refused.
    m_ownImages.DeleteImageList();
    if (pImages == nullptr || pImages->GetSafeHandle() == NULL)
        return FALSE;
    // Only the pointer is kept. The list must outlive its use here, or be dropped with
    // ClearImages.
    m_pAssignedImages = pImages;
    IMAGEINFO info = {};
    // The first image gives the size for all; an empty list leaves the size as it was.
    if (pImages->GetImageInfo(0, &info))
        imageSize = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    RecalcTabHeight();
    return TRUE;
}

BOOL CVrxPBaseTabWnd::LoadImageStrip(UINT nBitmapId, int nImageWidth, COLORREF transparent)
{
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nBitmapId), RT_BITMAP);
    HBITMAP hBitmap = static_cast<HBITMAP>(
        ::LoadImage(hInstance, MAKEINTRESOURCE(nBitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (hBitmap == NULL)
        return FALSE;
    CBitmap bitmap;
    bitmap.Attach(hBitmap);
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    // Depths not named below, such as 1 and 4 bits, use a 4-bit list.
    UINT nFlags = ILC_COLOR4;
    switch (info.bmBitsPixel)
    {
    case 8:
        nFlags = ILC_COLOR8;
        break;
    case 16:
        nFlags = ILC_COLOR16;
        break;
    case 24:
        nFlags = ILC_COLOR24;
        break;
    case 32:
        nFlags = ILC_COLOR32;
        break;
    default:
        break;
    }
    // A mask is needed only when one colour is to be see-through.
    if (transparent != static_cast<COLORREF>(-1))
        nFlags |= ILC_MASK;
    m_ownImages.DeleteImageList();
    m_ownImages.Create(nImageWidth, info.bmHeight, nFlags, 0, 0);
    // Add cuts the bitmap into images of the list's width, so a strip 64 pixels wide with 16-pixel
    // images gives four. The list keeps its own copy, and the bitmap may go at the end of the
    // method.
    m_ownImages.Add(&bitmap, transparent);
    imageSize = CSize(nImageWidth, info.bmHeight);
    RecalcTabHeight();
    return TRUE;
}

void CVrxPBaseTabWnd::ResetImageList()
{
    // Only the window's own strip is dropped; an assigned list, if there is one, is used again.
    m_ownImages.DeleteImageList();
    imageSize = CSize(0, 0);
    RecalcTabHeight();
}

void CVrxPBaseTabWnd::ClearImages()
{
    ResetImageList();
    m_pAssignedImages = nullptr;
}

CImageList* CVrxPBaseTabWnd::TabImageList() const
{
    // A strip loaded by this window comes before an assigned list.
    if (m_ownImages.GetSafeHandle() != NULL)
        return const_cast<CImageList*>(&m_ownImages);
    return m_pAssignedImages;
}

void CVrxPBaseTabWnd::UseLabelEllipsis(BOOL bOn, BOOL bRedraw)
{
    m_bLabelEllipsis = bOn;
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPBaseTabWnd::RecalcTabHeight()
{
    // The strip fits the taller of text and image: a text height of 13 needs 18 and an image of 16
    // needs 23, so the height is 23.
    const int nImageHeight = imageSize.cy > 0 ? imageSize.cy + 7 : 0;
    tabAreaHeight = std::max(VrxPGlobals().textHeight + 5, nImageHeight);
}

void CVrxPBaseTabWnd::SetTabBorderSize(int nSize)
{
    if (nSize == -1)
        nSize = defaultBorderSize;
    if (nSize == m_nBorderSize)
        return;
    m_nBorderSize = nSize;
    ArrangeTabs();
}

void CVrxPBaseTabWnd::HideSingleTab(BOOL bHide)
{
    if (bHide == m_bHideSingleTab)
        return;
    m_bHideSingleTab = bHide;
    // Before the window exists the flag is merely remembered.
    if (GetSafeHwnd() != NULL)
        ArrangeTabs();
}

void CVrxPBaseTabWnd::SetTabLocation(TabLocation newLocation)
{
    location = newLocation;
    ArrangeTabs();
    // Moving the strip also moves the pages, so the parent repaints with all its children.
    if (GetSafeHwnd() != NULL && GetParent() != nullptr)
        GetParent()->RedrawWindow(nullptr, nullptr,
                                  RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

LRESULT CVrxPBaseTabWnd::SendToParentAndFrame(UINT message, WPARAM wParam, BOOL bStopAtRefusal)
{
    // Without a window there is nobody to ask, and 0 counts as consent.
    if (GetSafeHwnd() == NULL)
        return 0;
    CWnd* pParent = GetParent();
    LRESULT lResult = 0;
    if (pParent != nullptr)
        lResult = pParent->SendMessage(message, wParam, reinterpret_cast<LPARAM>(this));
    // When a refusal counts, the parent's nonzero answer ends the question before the frame hears
    // of it.
    if (bStopAtRefusal && lResult != 0)
        return lResult;
    CFrameWnd* pFrame = GetTopLevelFrame();
    // The frame is skipped when it is the parent itself, which would otherwise get the message
    // twice. Where the frame does answer, its answer replaces the parent's.
    if (pFrame != nullptr && pFrame != pParent && pFrame->GetSafeHwnd() != NULL)
        lResult = pFrame->SendMessage(message, wParam, reinterpret_cast<LPARAM>(this));
    return lResult;
}

LRESULT CVrxPBaseTabWnd::NotifyActiveTabChanged(int nIndex)
{
    return SendToParentAndFrame(VrxM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(nIndex), FALSE);
}

BOOL CVrxPBaseTabWnd::AskActiveTabChanging(int nIndex)
{
    // TRUE means that the change is refused, so callers stop on TRUE.
    return SendToParentAndFrame(VrxM_ON_CHANGING_ACTIVE_TAB, static_cast<WPARAM>(nIndex), TRUE) != 0;
}

// A tab without a window is stored with control id 0.
void CVrxPBaseTabWnd::Serialize(CArchive& ar)
{
    if (!ar.IsStoring())
    {
        // Loading changes no tab yet; the state waits until ReapplySavedTabs is called, when the
        // windows to match it with are there.
        m_saved.Load(ar);
        return;
    }
    std::vector<CVrxPSavedTab> saved;
    for (const Tab& tab : tabs)
    {
        CVrxPSavedTab record;
        record.label = tab.label;
        record.visible = tab.visible;
        record.controlId =
            tab.window != nullptr && tab.window->GetSafeHwnd() != NULL ? tab.window->GetDlgCtrlID() : 0;
        record.detachable = tab.detachable;
        record.textColor = static_cast<int>(tab.textColor);
        record.backgroundColor = static_cast<int>(tab.color);
        saved.push_back(record);
    }
    CVrxPStoredTabs(std::move(saved), activeTab, location).Store(ar);
}

BOOL CVrxPBaseTabWnd::ReapplySavedTabs(BOOL bReorder)
{
    const std::vector<CVrxPSavedTab>& savedTabs = m_saved.GetTabs();
    // Missing panes are fetched in a pass of their own, so the loop below finds them like any
    // other tab.
    for (const CVrxPSavedTab& saved : savedTabs)
        if (saved.controlId != 0 && TabIndexFromCtrlId(saved.controlId) < 0)
            GatherSavedPane(saved.controlId);
    int nVisible = 0;
    for (size_t j = 0; j < savedTabs.size(); j++)
    {
        const CVrxPSavedTab& saved = savedTabs[j];
        // A saved id of 0 stands for a tab stored without a window, and it cannot be matched.
        const int nIndex = saved.controlId != 0 ? TabIndexFromCtrlId(saved.controlId) : -1;
        if (nIndex < 0)
            continue;
        Tab& tab = tabs[static_cast<size_t>(nIndex)];
        if (!saved.label.IsEmpty())
            tab.label = saved.label;
        tab.textColor = static_cast<COLORREF>(saved.textColor);
        tab.color = static_cast<COLORREF>(saved.backgroundColor);
        tab.detachable = saved.detachable && dynamic_cast<CVrxPControlBar*>(tab.window) != nullptr;
        // Arranging is left to the single call at the end instead of being done for each tab.
        ShowTabAt(nIndex, saved.visible != 0, FALSE, FALSE);
        nVisible += saved.visible != 0;
        const int nPlace = static_cast<int>(j);
        // Swapping each tab into its saved place builds the order from the left. With ids 30, 10,
        // 20 and the saved order 10, 20, 30, the steps are 10, 30, 20 and then 10, 20, 30. A saved
        // place beyond the present tabs is skipped.
        if (bReorder && nIndex != nPlace && nPlace < CountTabs())
        {
            // Tab ids start at 1, so -1 matches no tab and a missing active tab stays missing
            // after the swap.
            const int nActiveId = activeTab >= 0 ? tabs[static_cast<size_t>(activeTab)].id : -1;
            SwapTabRecords(nIndex, nPlace);
            activeTab = TabIndexFromId(nActiveId);
        }
    }
    if (nVisible > 0)
    {
        // The saved active tab may be hidden, gone or refused; the first tab is tried then.
        if (!ActivateTab(m_saved.GetActive()))
            ActivateTab(0);
    }
    else if (auto* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(GetParent()))
    {
        // A group whose saved tabs are all hidden or missing has nothing to show, so the group
        // itself is hidden.
        pTabbed->SetBarShown(FALSE, FALSE, FALSE);
    }
    ArrangeTabs();
    return nVisible > 0;
}

// A saved tab's pane that lives elsewhere in the frame now (a tab of
// another group, auto-hidden or floating) joins this window's group; it
// leaves a floating frame as it joins.
void CVrxPBaseTabWnd::GatherSavedPane(int nControlId)
{
    auto* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(GetParent());
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(VrxPFindOwnerFrame(this));
    // Panes can be gathered only when this window sits in a tabbed group and its frame has a bar
    // manager to find them with.
    if (pTabbed == nullptr || pManager == nullptr)
        return;
    auto* pPane = dynamic_cast<CVrxPDockingControlBar*>(pManager->FindBarByID(static_cast<UINT>(nControlId)));
    if (pPane == nullptr || pPane == pTabbed)
        return;
    if (CVrxPBaseTabbedBar* pOther = pPane->GetParentTabbedBar())
    {
        // The pane leaves its old group first, and gets back its caption and visibility before it
        // joins the new one.
        pOther->RemoveTabOf(pPane);
        pPane->SetCaptionShown(TRUE);
        pPane->ShowWindow(SW_SHOWNOACTIVATE);
    }
    if (pPane->IsAutoHidden())
        pPane->SwitchAutoHide(FALSE);
    pTabbed->AddBarAsTab(pPane, TRUE, FALSE, TRUE);
}

BOOL CVrxPBaseTabWnd::BeginTabRename(int nIndex)
{
    // A tab with an empty rectangle offers no place for the edit, and only one rename runs at a
    // time.
    if (!m_bRenameEnabled || !IsValidIndex(nIndex) || tabs[static_cast<size_t>(nIndex)].rect.IsRectEmpty() ||
        m_pRenameEdit != nullptr)
        return FALSE;
    CRect rect = tabs[static_cast<size_t>(nIndex)].rect;
    AdjustRenameEditRect(rect);
    m_pRenameEdit = new CEdit;
    if (!m_pRenameEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, 1))
    {
        delete m_pRenameEdit;
        m_pRenameEdit = nullptr;
        return FALSE;
    }
    m_pRenameEdit->SetWindowText(tabs[static_cast<size_t>(nIndex)].label);
    m_pRenameEdit->SetFont(CFont::FromHandle(static_cast<HFONT>(VrxPGlobals().fontRegular.GetSafeHandle())));
    m_pRenameEdit->SetSel(0, -1);
    m_pRenameEdit->SetFocus();
    m_nRenameIndex = nIndex;
    // With the capture held, a click elsewhere in the program reaches this window too, and
    // PreTranslateMessage can end the rename.
    SetCapture();
    return TRUE;
}

BOOL CVrxPBaseTabWnd::EndTabRename()
{
    if (m_pRenameEdit == nullptr)
        return FALSE;
    CString text;
    m_pRenameEdit->GetWindowText(text);
    // FALSE leaves the edit open with its text, so the user can correct the name or cancel.
    if (text.IsEmpty() || !AcceptNewTabLabel(m_nRenameIndex, text))
        return FALSE;
    // The parent may refuse with a nonzero answer. The text pointer is good only during the call,
    // since the string is local.
    if (GetParent() != nullptr &&
        GetParent()->SendMessage(VrxM_ON_RENAME_TAB, static_cast<WPARAM>(m_nRenameIndex),
                                 reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text))) != 0)
        return FALSE;
    return SetTabLabelAt(m_nRenameIndex, text);
}

void CVrxPBaseTabWnd::CloseRenameEdit()
{
    if (m_pRenameEdit == nullptr)
        return;
    // The member is cleared before the window is destroyed, so a call that comes back here
    // meanwhile finds nothing to close.
    CEdit* pEdit = m_pRenameEdit;
    m_pRenameEdit = nullptr;
    m_nRenameIndex = -1;
    pEdit->DestroyWindow();
    delete pEdit;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CVrxPBaseTabWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_pRenameEdit == nullptr)
        return CWnd::PreTranslateMessage(pMsg);
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        if (pMsg->wParam == VK_RETURN)
        {
            // Only the key press acts, but the other messages of the key are swallowed as well, so
            // one press ends the rename once.
            if (pMsg->message == WM_KEYDOWN)
            {
                if (EndTabRename())
                    CloseRenameEdit();
                else
                    ::MessageBeep(static_cast<UINT>(-1));
            }
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE)
        {
            // The label was never touched during editing, so closing the edit is all that
            // cancelling takes.
            CloseRenameEdit();
            return TRUE;
        }
        return FALSE;
    }
    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSEWHEEL)
    {
        CPoint point;
        ::GetCursorPos(&point);
        CRect rectEdit;
        m_pRenameEdit->GetWindowRect(&rectEdit);
        // The capture sends mouse messages to this window, so those over the edit are passed on by
        // hand in the edit's own coordinates.
        if (rectEdit.PtInRect(point))
        {
            m_pRenameEdit->ScreenToClient(&point);
            m_pRenameEdit->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(point.x, point.y));
            return TRUE;
        }
        // A click or wheel turn outside the edit drops the rename without saving; plain movement
        // is ignored.
        if (pMsg->message != WM_MOUSEMOVE)
            CloseRenameEdit();
        return TRUE;
    }
    return FALSE;
}

void CVrxPBaseTabWnd::OnLButtonDown(UINT, CPoint point)
{
    // Cleared at the start of each press; OnWindowPosChanged sets it if this window is moved or
    // resized before the drag can begin.
    m_bMovedDuringPress = FALSE;
    Default();
    const int nIndex = TabIndexFromPoint(point);
    if (nIndex < 0)
        return;
    BOOL bSameTab = TRUE;
    if (m_bStackedPages)
    {
        // The page opens on the release over the same button.
        stackedPressTab = nIndex;
        highlightedTab = nIndex;
    }
    else
    {
        if (nIndex != activeTab)
        {
            // Stored before the switch, because it is where RemoveTabAt can return to later.
            m_nActiveBeforeInsertion = activeTab;
            if (!ActivateTab(nIndex))
                return;
        }
        else if (CWnd* pWnd = ActiveTabWindow())
        {
            pWnd->SetFocus();
        }
        DropHotTab();
        // Activating may have rearranged the strip, so the tab under the mouse is looked up again.
        bSameTab = TabIndexFromPoint(point) == nIndex;
    }
    if (nIndex != activeTab)
        RepaintTab(nIndex);
    // A drag starts only if the pressed tab is still under the mouse and the window stayed in
    // place. Otherwise the next movement would carry a tab the user did not grab.
    if (bSameTab && !m_bMovedDuringPress && activeTab >= 0)
        BeginReorderDrag();
}

void CVrxPBaseTabWnd::BeginReorderDrag()
{
    m_bReorderDrag = TRUE;
    SetCapture();
    // Compared on release with the final place, to tell whether the tab moved at all.
    m_nIndexAtPress = activeTab;
    ::GetCursorPos(&m_pressPoint);
    CRect rectTab = tabs[static_cast<size_t>(activeTab)].rect;
    ClientToScreen(&rectTab);
    // The distance from the tab's left edge to the mouse; OnMouseMove uses it to put the cursor
    // back on the tab.
    m_nCursorOffset = m_pressPoint.x - rectTab.left;
}

void CVrxPBaseTabWnd::OnWindowPosChanged(WINDOWPOS* lpWndPos)
{
    CWnd::OnWindowPosChanged(lpWndPos);
    m_bMovedDuringPress = TRUE;
}

// No drag starts from a right press, and the tab active before stays the
// one a removal goes back to.
void CVrxPBaseTabWnd::OnRButtonDown(UINT, CPoint point)
{
    Default();
    if (!ActivateOnRightClick)
        return;
    const int nIndex = TabIndexFromPoint(point);
    if (nIndex < 0)
        return;
    if (nIndex != activeTab)
        ActivateTab(nIndex);
    else if (CWnd* pWnd = ActiveTabWindow())
        pWnd->SetFocus();
}

void CVrxPBaseTabWnd::SetHighlightedTab(int nIndex)
{
    if (nIndex == highlightedTab)
        return;
    const int nOld = highlightedTab;
    highlightedTab = nIndex;
    if (nIndex >= 0)
    {
        // The capture keeps movements coming after the mouse has left the window, which is how the
        // hot tab gets switched off. A press or a drag uses the same capture, so the release below
        // waits for both.
        if (::GetCapture() != m_hWnd)
            SetCapture();
    }
    else if (stackedPressTab < 0 && !m_bReorderDrag && ::GetCapture() == m_hWnd)
    {
        ::ReleaseCapture();
    }
    RepaintTab(nOld);
    RepaintTab(nIndex);
}

void CVrxPBaseTabWnd::DropHotTab()
{
    const int nOld = highlightedTab;
    highlightedTab = -1;
    // A running drag still needs the capture, so it is kept then.
    if (::GetCapture() == m_hWnd && !m_bReorderDrag)
        ::ReleaseCapture();
    RepaintTab(nOld);
}

void CVrxPBaseTabWnd::OnMouseMove(UINT, CPoint point)
{
    Default();
    CPoint screen = point;
    ClientToScreen(&screen);
    // The captured mouse reports movements outside as well; the window really under it tells
    // whether the hot state must end.
    if (highlightedTab >= 0 && stackedPressTab < 0 && !m_bReorderDrag && ::WindowFromPoint(screen) != m_hWnd)
    {
        DropHotTab();
        return;
    }
    // Stacked pages show the page under the mouse as a button would, so they
    // always track it.
    if (HotTracking || m_bStackedPages)
    {
        int nHot = TabIndexFromPoint(point);
        // While a stacked button is pressed only that button may light up, and during a reorder
        // drag no tab does.
        if ((stackedPressTab >= 0 && nHot != stackedPressTab) || (m_bReorderDrag && stackedPressTab < 0))
            nHot = -1;
        SetHighlightedTab(nHot);
    }
    // Leaving the tab area tries to detach the tab. On success nothing below may run, as the
    // dragged tab has left the strip; otherwise the drag goes on.
    if (m_bReorderDrag && !IsPtInTabArea(point) && DetachTabAt(1, -1, FALSE))
        return;
    if (!m_bReorderDrag || !IsPtInTabArea(point) || CountTabs() < 2 || !AllowDragReorder || activeTab < 0)
        return;
    const int nUnder = TabIndexFromPoint(point);
    if (nUnder < 0 || nUnder == activeTab)
        return;
    // The dragged tab changes places with the one under the mouse; the tabs between stay put.
    // Dragging A straight onto C in A B C D gives C B A D.
    SwapTabRecords(nUnder, activeTab);
    activeTab = nUnder;
    ArrangeTabs();
    // The cursor keeps its place on the dragged tab.
    CRect rectTab = tabs[static_cast<size_t>(activeTab)].rect;
    // After trading places with a wider tab, the mouse may be over that one, and the next movement
    // would swap them back. A 40-wide tab grabbed at 10 that passes a 100-wide one now starts at
    // 100, so the cursor goes to 110.
    if (!rectTab.PtInRect(point))
    {
        CPoint cursor(rectTab.left + m_nCursorOffset, point.y);
        ClientToScreen(&cursor);
        ::SetCursorPos(cursor.x, cursor.y);
    }
}

void CVrxPBaseTabWnd::OnLButtonUp(UINT, CPoint point)
{
    // The parent hears once, on release, with the place at the press and the final one, not at
    // each swap on the way.
    if (m_bReorderDrag && m_nIndexAtPress != activeTab)
    {
        if (CWnd* pParent = GetParent())
        {
            const WPARAM wParam = static_cast<WPARAM>(m_nIndexAtPress);
            const LPARAM lParam = static_cast<LPARAM>(activeTab);
            pParent->SendMessage(VrxM_ON_MOVE_TAB, wParam, lParam);
            // The frame keeps the order of document tabs and tabbed panes.
            if (dynamic_cast<CVrxPBaseTabbedBar*>(pParent) != nullptr ||
                dynamic_cast<CVrxPMainClientAreaWnd*>(pParent) != nullptr)
                if (CFrameWnd* pFrame = VrxPFindOwnerFrame(pParent))
                    pFrame->SendMessage(VrxM_ON_MOVE_TAB, wParam, lParam);
        }
    }
    // Comes after the report, because ending the drag resets the index kept from the press.
    EndReorderDrag();
    if (m_bStackedPages)
        ReleaseStackedPress(point);
    else
        stackedPressTab = -1;
    if (IsSlantedTabStyle())
    {
        CRect rectTabs;
        TabsRect(rectTabs);
        InvalidateRect(&rectTabs);
        UpdateWindow();
    }
    Default();
}

// A slanted strip keeps its hot tab through the release: the tab stays drawn
// hot under the mouse.
void CVrxPBaseTabWnd::ReleaseStackedPress(CPoint point)
{
    const int nPressed = stackedPressTab;
    // Sliding off the button before the release cancels the press, and so does a refusal in
    // ActivateTab.
    if (nPressed >= 0 && nPressed != activeTab && TabIndexFromPoint(point) == nPressed)
    {
        m_nActiveBeforeInsertion = activeTab;
        if (!ActivateTab(nPressed))
        {
            stackedPressTab = -1;
            if (!IsSlantedTabStyle())
                highlightedTab = -1;
            if (::GetCapture() == m_hWnd)
                ::ReleaseCapture();
            return;
        }
        NotifyActiveTabChanged(activeTab);
    }
    stackedPressTab = -1;
    // Remembered before it may be cleared, so the button that was lit can be repainted without the
    // highlight.
    const int nHot = highlightedTab;
    if (!IsSlantedTabStyle())
        highlightedTab = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (nHot != activeTab)
    {
        RepaintTab(nHot);
        RepaintTab(nPressed);
    }
}

void CVrxPBaseTabWnd::OnLButtonDblClk(UINT, CPoint point)
{
    Default();
    if (m_bRenameEnabled)
    {
        // Only the active tab can be renamed. While renaming is enabled a double-click never
        // detaches a tab.
        if (activeTab >= 0 && TabIndexFromPoint(point) == activeTab)
            BeginTabRename(activeTab);
        return;
    }
    if (WindowAtPointOutsideTabs(point) == nullptr)
        DetachTabAt(2, -1, FALSE);
}

void CVrxPBaseTabWnd::OnCancelMode()
{
    Default();
    // Cleared before the hot tab is dropped, so no page opens when the button comes up after the
    // cancel.
    stackedPressTab = -1;
    if (highlightedTab >= 0)
        DropHotTab();
    CloseRenameEdit();
    EndReorderDrag();
}

void CVrxPBaseTabWnd::EndReorderDrag()
{
    if (!m_bReorderDrag)
        return;
    // Cleared first, so whatever runs while the capture is released finds the drag over. Calling
    // this without a drag does nothing.
    m_bReorderDrag = FALSE;
    m_nIndexAtPress = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

DROPEFFECT CVrxPBaseTabWnd::HandleDragEnter(COleDataObject*, DWORD, CPoint)
{
    // The base window takes no data: entering and moving over it show no drop effect, and a drop
    // is declined.
    return DROPEFFECT_NONE;
}

DROPEFFECT CVrxPBaseTabWnd::HandleDragOver(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

BOOL CVrxPBaseTabWnd::HandleDrop(COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}
