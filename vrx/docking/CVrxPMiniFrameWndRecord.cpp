// A floating frame's part of its frame's stored layout.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"

BOOL CVrxPMiniFrameWnd::StoreRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const
{
    if (m_pPane == nullptr || m_pPane->GetSafeHwnd() == NULL ||
        !CVrxPBarContainerManager::PaneEntryOf(m_pPane, record.pane))
        return FALSE;
    record.multi = FALSE;
    StoreFrameRecord(record);
    return TRUE;
}

// A rolled-up frame is stored at its full height, which it comes back to.
void CVrxPMiniFrameWnd::StoreFrameRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const
{
    CRect rect;
    GetWindowRect(&rect);
    if (m_bRolledUp)
        rect.bottom = rect.top + m_nUnrolledHeight;
    record.rect = rect;
    record.visible = IsWindowVisible();
    record.pinned = m_bPinned;
}

void CVrxPMiniFrameWnd::ApplyRecord(const CVrxPDockStateRecord::MiniFrameRecord& record)
{
    const CRect rect(record.rect);
    if (!rect.IsRectEmpty())
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    SetPinned(record.pinned);
    if (!record.visible && m_pPane != nullptr)
        m_pPane->ShowPane(FALSE);
}

