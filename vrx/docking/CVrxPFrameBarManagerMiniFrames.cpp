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

// The panes have taken their own restored places; a pane the layout had
// floating that did not float by its own state floats now, and a stored
// floating tab group or multi-pane frame takes its panes from wherever they
// are.
void CVrxPFrameBarManager::ApplyMiniFrameRecords(const CVrxPDockStateRecord& record)
{
    for (const CVrxPDockStateRecord::MiniFrameRecord& frame : record.miniFrames)
    {
        const auto findPane = [this](int nId) {
            return dynamic_cast<CVrxPDockingControlBar*>(FindBarByID(static_cast<UINT>(nId)));
        };
        if (frame.multi)
            CVrxPMultiMiniFrameWnd::CreateFromRecord(m_pOwnerFrame, frame, findPane);
        else
            CVrxPMiniFrameWnd::FloatFromRecord(m_pOwnerFrame, frame, findPane);
    }
}
