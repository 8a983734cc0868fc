// A floating frame's part of its frame's stored layout.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <memory>

// A tab group the docking made has no id a layout could find it by: the
// frame holds the group's own record, which the layout rebuilds it from.
BOOL CVrxPMiniFrameWnd::StoreRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const
{
    if (m_pPane == nullptr || m_pPane->GetSafeHwnd() == NULL ||
        !CVrxPBarContainerManager::PaneEntryOf(m_pPane, record.pane))
        return FALSE;
    record.multi = FALSE;
    record.tabbed.reset();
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
