// A floating frame's part of its frame's stored layout.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <memory>

namespace
{
// 0 stands for no bar in a frame's entry, and -1 is no id a layout can find.
bool IsNamedBarId(int nId)
{
    return nId != 0 && nId != -1;
}
} // namespace

// A tab group the docking made has no id a layout could find it by: the
// frame holds the group's own record, which the layout rebuilds it from. A
// toolbar's frame names its bar by the bar's control id.
BOOL CVrxPMiniFrameWnd::StoreRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const
{
    record.multi = FALSE;
    record.tabbed.reset();
    if (m_pPane == nullptr)
    {
        if (m_pBar == nullptr || m_pBar->GetSafeHwnd() == NULL || !IsNamedBarId(m_pBar->GetDlgCtrlID()))
            return FALSE;
        record.pane = CVrxPDockStateRecord::PaneEntry{m_pBar->GetDlgCtrlID(), 0};
        StoreFrameRecord(record);
        return TRUE;
    }
    if (m_pPane->GetSafeHwnd() == NULL || !CVrxPBarContainerManager::PaneEntryOf(m_pPane, record.pane))
        return FALSE;
    if (record.pane.id == CVrxPDockStateRecord::tabbedPaneId)
    {
        CVrxPBaseTabbedBar* pGroup = dynamic_cast<CVrxPBaseTabbedBar*>(m_pPane);
        auto tabbed = std::make_shared<CVrxPTabbedPaneRecord>();
        if (pGroup == nullptr || !pGroup->StoreRecord(*tabbed))
            return FALSE;
        record.tabbed = tabbed;
    }
    StoreFrameRecord(record);
    return TRUE;
}

BOOL CVrxPMiniFrameWnd::CreateRestored(CWnd* pOwnerFrame, const CVrxPDockStateRecord::MiniFrameRecord& record)
{
    m_pRestored = std::make_unique<CVrxPDockStateRecord::MiniFrameRecord>(record);
    // Whether it shows is its bars' to say; a layout from before frames
    // stored their style gives none.
    DWORD dwStyle = record.style & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE | WS_CHILD);
    if (dwStyle == 0)
        dwStyle = frameStyle;
    return CreateFrameWindow(pOwnerFrame, _T(""), dwStyle, CRect(record.rect));
}

void CVrxPMiniFrameWnd::AttachRestoredBar(CVrxPFrameBarManager* pManager)
{
    const std::unique_ptr<CVrxPDockStateRecord::MiniFrameRecord> pRecord = TakeRestoredRecord();
    if (pRecord == nullptr || pManager == nullptr)
    {
        DestroyWindow();
        return;
    }
    CWnd* pOwner = CWnd::FromHandle(ownerFrame);
    const auto floatable = [pManager](int nId) { return FindRestoredPane(pManager, nId); };
    if (!pRecord->tabbed && pRecord->pane.id != CVrxPDockStateRecord::tabbedPaneId &&
        AttachRestoredControlBar(pManager, *pRecord))
        return;
    CVrxPDockingControlBar* pPane = nullptr;
    if (pRecord->tabbed)
        pPane = CVrxPBaseTabbedBar::CreateFromRecord(*pRecord->tabbed, pOwner, [&floatable, pOwner](int nId) {
            CVrxPDockingControlBar* pTab = floatable(nId);
            return CVrxPBarContainerManager::TakePane(pTab, pOwner) ? pTab : nullptr;
        });
    else if (pRecord->pane.id != CVrxPDockStateRecord::tabbedPaneId)
        pPane = floatable(pRecord->pane.id);
    if (pPane == nullptr)
    {
        DestroyWindow();
        return;
    }
    // The frame the pane floats in first only hands it on: it never shows.
    CRect rect;
    GetWindowRect(&rect);
    if (!pPane->IsFloating() && !pPane->FloatPane(rect, FALSE))
    {
        // The application's panes are the group's tabs by now: a group made
        // again that cannot float keeps them, docked at its side.
        if (pRecord->tabbed)
            pPane->DockAtFrameSide(pPane->GetDockSide(), nullptr, 0, 0, 0, FALSE);
        DestroyWindow();
        return;
    }
    AdoptPane(pPane, this);
    AddHostedBar(pPane);
    LayoutHostedBar();
    ApplyStoredButtons(*pRecord);
    // A tab group made again shows as it was stored; a pane as its own
    // stored state says, else as it is.
    BOOL bShown = (pPane->GetStyle() & WS_VISIBLE) != 0;
    if (pRecord->tabbed)
        bShown = pPane->GetSavedVisibility();
    else if (pPane->WasStateRestored())
        bShown = pPane->GetSavedVisibility();
    pPane->ShowPane(bShown);
}

// A bar that is no pane (a toolbar) floats first, where it is, and then
// moves here from the frame it floated in; it wraps to the stored frame's
// height, and the frame takes the bar's size.
BOOL CVrxPMiniFrameWnd::AttachRestoredControlBar(CVrxPFrameBarManager* pManager,
                                                 const CVrxPDockStateRecord::MiniFrameRecord& record)
{
    CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(pManager->FindBarByID(static_cast<UINT>(record.pane.id)));
    if (pBar == nullptr || dynamic_cast<CVrxPDockingControlBar*>(pBar) != nullptr)
        return FALSE;
    if (pBar->GetSafeHwnd() == NULL || !pBar->CanFloat())
    {
        DestroyWindow();
        return TRUE;
    }
    if (pBar->FindMiniFrameParent() == nullptr)
    {
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        pBar->FloatBar(rectBar, CVrxPControlBar::dockWhileApplying, FALSE);
    }
    CVrxPMiniFrameWnd* pFloatingIn = pBar->FindMiniFrameParent();
    if (pFloatingIn == nullptr)
    {
        DestroyWindow();
        return TRUE;
    }
    if (pFloatingIn != this)
    {
        pFloatingIn->RemoveHostedBar(pBar, FALSE, FALSE);
        CWnd* pOldParent = pBar->GetParent();
        pBar->SetParent(this);
        pBar->OnAfterReparent(pOldParent);
        AddHostedBar(pBar);
    }
    // The borders are a toolbar frame's from here on.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectClient;
    GetClientRect(&rectClient);
    pBar->CalcSizeForLength(rectClient.Height(), TRUE);
    pBar->SyncLayoutRect();
    SyncHostedBarLayout();
    ApplyStoredButtons(record);
    pBar->SetBarShown(pBar->WasStateRestored() ? pBar->GetSavedVisibility() : (pBar->GetStyle() & WS_VISIBLE) != 0,
                      FALSE, FALSE);
    // The place the bar read is put back: a later apply must not undo what
    // the user moved since.
    pBar->SetStateRestored(FALSE);
    return TRUE;
}

CVrxPDockingControlBar* CVrxPMiniFrameWnd::FindRestoredPane(CVrxPFrameBarManager* pManager, int nId)
{
    auto* pPane = dynamic_cast<CVrxPDockingControlBar*>(pManager->FindBarByID(static_cast<UINT>(nId)));
    if (pPane == nullptr || pPane->GetSafeHwnd() == NULL || !pPane->CanFloat())
        return nullptr;
    if (pPane->IsAutoHidden() && (!pPane->SwitchAutoHide(FALSE) || pPane->IsAutoHidden()))
        return nullptr;
    return pPane;
}

void CVrxPMiniFrameWnd::ApplyStoredButtons(const CVrxPDockStateRecord::MiniFrameRecord& record)
{
    // A layout from before frames held their buttons names none: the
    // frame keeps those its pane gave it.
    if (record.buttonFlags != 0 && record.buttonFlags != m_dwButtonFlags)
        RebuildCaptionButtons(record.buttonFlags);
    SetPinned(record.pinned);
}

// A rolled-up frame is stored at its full height, which it comes back to.
void CVrxPMiniFrameWnd::StoreFrameRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const
{
    CRect rect;
    GetWindowRect(&rect);
    if (m_bRolledUp)
        rect.bottom = rect.top + m_nUnrolledHeight;
    record.style = GetStyle();
    record.rect = rect;
    // A minimised owner hides the frames it owns: stored is whether the
    // frame showed, which its bars tell then.
    record.visible = IsWindowVisible() || (::IsIconic(ownerFrame) && ShowsHostedBars());
    record.pinned = m_bPinned;
    record.buttonFlags = m_dwButtonFlags;
}

BOOL CVrxPMiniFrameWnd::ShowsHostedBars() const
{
    const CVrxPControlBar* pBar = GetHostedBar();
    return pBar != nullptr && pBar->GetSafeHwnd() != NULL && (pBar->GetStyle() & WS_VISIBLE) != 0;
}

BOOL CVrxPMiniFrameWnd::StoreHostedBarState(LPCTSTR lpszProfileName, int nIndex)
{
    return m_pPane == nullptr || m_pPane->StoreToRegistry(lpszProfileName, nIndex, -1);
}

BOOL CVrxPMiniFrameWnd::RestoreHostedBarState(LPCTSTR lpszProfileName, int nIndex)
{
    return m_pPane == nullptr || m_pPane->RestoreFromRegistry(lpszProfileName, nIndex, -1);
}
