/*
 * Stores in one pane's dock history the container that holds another pane, and does nothing if no
 * container is found or the first pane is null.
 */
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDockingControlBar.h"

void CVrxPMultiMiniFrameWnd::RememberContainerOf(CVrxPDockingControlBar* pBar, CVrxPDockingControlBar* pOther)
{
    BOOL bFirst = FALSE;
    if (CVrxPBarContainer* pNode = m_manager.FindContainer(pOther, bFirst); pNode != nullptr && pBar != nullptr)
        pBar->GetDockHistory().StoreState(pNode, pOther);
}
