// A floating frame's part of its frame's stored layout.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPDockingControlBar.h"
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

CVrxPMiniFrameWnd* CVrxPMiniFrameWnd::FloatFromRecord(CWnd* pOwnerFrame,
                                                     const CVrxPDockStateRecord::MiniFrameRecord& record,
                                                     const CVrxPBarContainerManager::PaneLookup& findPane)
{
    if (record.multi)
        return nullptr;
    const auto floatable = [&findPane](int nId) -> CVrxPDockingControlBar* {
        CVrxPDockingControlBar* pPane = findPane(nId);
        return pPane != nullptr && !pPane->IsAutoHidden() && pPane->CanFloat() ? pPane : nullptr;
    };
    CVrxPDockingControlBar* pPane = nullptr;
    if (record.tabbed)
        pPane = CVrxPBaseTabbedBar::CreateFromRecord(*record.tabbed, pOwnerFrame, [&floatable, pOwnerFrame](int nId) {
            CVrxPDockingControlBar* pTab = floatable(nId);
            return CVrxPBarContainerManager::TakePane(pTab, pOwnerFrame) ? pTab : nullptr;
        });
    else if (record.pane.id != CVrxPDockStateRecord::tabbedPaneId)
        pPane = floatable(record.pane.id);
    if (pPane == nullptr)
        return nullptr;
    if (!pPane->IsFloating() && !pPane->FloatPane(CRect(record.rect)))
    {
        // The application's panes are the group's tabs by now: a group made
        // again that cannot float keeps them, docked at its side.
        if (record.tabbed)
            pPane->DockAtFrameSide(pPane->GetDockSide(), nullptr, 0, 0, 0, FALSE);
        return nullptr;
    }
    if (record.tabbed)
        pPane->ShowWindow(SW_SHOW);
    CVrxPMiniFrameWnd* pFrame = pPane->GetMiniFrame();
    pFrame->ApplyRecord(record);
    return pFrame;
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

void CVrxPMiniFrameWnd::ApplyRecord(const CVrxPDockStateRecord::MiniFrameRecord& record)
{
    const CRect rect(record.rect);
    if (!rect.IsRectEmpty())
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // A layout from before frames held their buttons names none: the
    // frame keeps those its pane gave it.
    if (record.buttonFlags != 0 && record.buttonFlags != m_dwButtonFlags)
        RebuildCaptionButtons(record.buttonFlags);
    SetPinned(record.pinned);
    if (!record.visible && m_pPane != nullptr)
        m_pPane->ShowPane(FALSE);
}


BOOL CVrxPMiniFrameWnd::StoreHostedBarState(LPCTSTR lpszProfileName, int nIndex)
{
    return m_pPane == nullptr || m_pPane->StoreToRegistry(lpszProfileName, nIndex, -1);
}

BOOL CVrxPMiniFrameWnd::RestoreHostedBarState(LPCTSTR lpszProfileName, int nIndex)
{
    return m_pPane == nullptr || m_pPane->RestoreFromRegistry(lpszProfileName, nIndex, -1);
}
