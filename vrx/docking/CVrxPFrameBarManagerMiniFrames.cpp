// The floating frames in the frame's stored layout.

#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

void CVrxPFrameBarManager::StoreMiniFrameRecords(CVrxPDockStateRecord& record)
{
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<const CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos));
        CVrxPDockStateRecord::MiniFrameRecord frame;
        if (pMiniFrame != nullptr && pMiniFrame->GetSafeHwnd() != NULL && pMiniFrame->StoreRecord(frame))
            record.miniFrames.push_back(frame);
    }
}

// Before the panes take their own places: a pane a stored floating frame
// holds is placed by that frame, taken from wherever it is.
void CVrxPFrameBarManager::ApplyMiniFrameRecords(const CVrxPDockStateRecord& record)
{
    for (const CVrxPDockStateRecord::MiniFrameRecord& frame : record.miniFrames)
    {
        CVrxPMiniFrameWnd* pMiniFrame = frame.multi ? new CVrxPMultiMiniFrameWnd : new CVrxPMiniFrameWnd;
        if (!pMiniFrame->CreateRestored(m_pOwnerFrame, frame))
            continue;
        const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
        pMiniFrame->AttachRestoredBar(this);
        if (!::IsWindow(hMiniFrame))
            continue;
        for (POSITION pos = m_loadedPanes.GetHeadPosition(); pos != NULL;)
        {
            const POSITION posPane = pos;
            const CWnd* pPane = static_cast<CWnd*>(m_loadedPanes.GetNext(pos));
            if (::IsChild(hMiniFrame, pPane->GetSafeHwnd()))
                m_loadedPanes.RemoveAt(posPane);
        }
    }
}
