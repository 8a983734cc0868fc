// The auto-hidden panes in the frame's stored layout.

#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"

static_assert(CVrxPDockStateRecord::alignLeft == CBRS_ALIGN_LEFT && CVrxPDockStateRecord::alignTop == CBRS_ALIGN_TOP &&
                  CVrxPDockStateRecord::alignRight == CBRS_ALIGN_RIGHT &&
                  CVrxPDockStateRecord::alignBottom == CBRS_ALIGN_BOTTOM,
              "stored sides are the bar styles' sides");

// One record per auto-hidden pane, in the bar list's order; a pane without
// an id of its own could not be found again and is left out.
void CVrxPFrameBarManager::StoreAutoHideRecords(CVrxPDockStateRecord& record)
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(m_bars.GetNext(pos));
        if (pPane == nullptr || pPane->GetSafeHwnd() == NULL || !pPane->IsAutoHideMode())
            continue;
        const int nId = pPane->GetDlgCtrlID();
        if (nId == -1 || nId == 0)
            continue;
        CVrxPDockStateRecord::AutoHideRecord stored;
        stored.id = nId;
        stored.alignment = static_cast<int>(pPane->GetDockSide());
        stored.visible = TRUE;
        CRect rect;
        pPane->GetWindowRect(&rect);
        if (rect.IsRectEmpty())
            rect = pPane->GetRecentDockedRect();
        stored.rect = rect;
        record.autoHide.push_back(stored);
    }
}

void CVrxPFrameBarManager::ApplyAutoHideRecords()
{
    for (INT_PTR i = 0; i < m_autoHideRecords.GetSize(); i++)
    {
        const AutoHideRecord& stored = *m_autoHideRecords[i];
        CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(FindBarByID(static_cast<UINT>(stored.id)));
        const DWORD dwSide = static_cast<DWORD>(stored.alignment);
        if (pPane == nullptr || pPane->GetSafeHwnd() == NULL || pPane->IsAutoHideMode() ||
            (m_dwAutoHideSides & dwSide) == 0)
            continue;
        if (pPane->IsFloating() || pPane->GetDockSide() != dwSide)
            pPane->DockAtFrameSide(dwSide, nullptr, 1, 0, -1, FALSE);
        if (!pPane->IsFloating() && pPane->GetDockSide() == dwSide)
            pPane->SwitchAutoHide(TRUE);
    }
}
