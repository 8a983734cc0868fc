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
        const auto findPane = [this](int nId) {
            return dynamic_cast<CVrxPDockingControlBar*>(FindBarByID(static_cast<UINT>(nId)));
        };
        const CWnd* pMiniFrame = frame.multi
                                     ? static_cast<CWnd*>(
                                           CVrxPMultiMiniFrameWnd::CreateFromRecord(m_pOwnerFrame, frame, findPane))
                                     : CVrxPMiniFrameWnd::FloatFromRecord(m_pOwnerFrame, frame, findPane);
        if (pMiniFrame == nullptr || pMiniFrame->GetSafeHwnd() == NULL)
            continue;
        for (POSITION pos = m_loadedPanes.GetHeadPosition(); pos != NULL;)
        {
            const POSITION posPane = pos;
            const CWnd* pPane = static_cast<CWnd*>(m_loadedPanes.GetNext(pos));
            if (::IsChild(pMiniFrame->GetSafeHwnd(), pPane->GetSafeHwnd()))
                m_loadedPanes.RemoveAt(posPane);
        }
    }
}
