#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPDockStateRecord.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "foundation/CVrxPArchivedValue.h"

#include <vector>

// A tabbed bar that cannot float never leaves its dock site, so only its
// tabs' labels, order and visibility need keeping.
void CVrxPFrameBarManager::StoreFixedTabbedBars(CVrxPDockStateRecord& record) const
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPBaseTabbedBar* pBar = dynamic_cast<CVrxPBaseTabbedBar*>(m_bars.GetNext(pos));
        if (pBar == nullptr || pBar->CanFloat() || pBar->GetTabWindow() == nullptr || pBar->GetSafeHwnd() == NULL)
            continue;
        CVrxPDockStateRecord::FixedTabbedBar stored;
        stored.id = pBar->GetDlgCtrlID();
        if (CVrxPArchivedValue::Store(stored.tabData, CVrxPArchivedValue::growBytes,
                                      [pBar](CArchive& ar) { pBar->SerializeTabWindow(ar); }))
            record.fixedTabbedBars.push_back(std::move(stored));
    }
}

// An id that names no tabbed bar any more is passed over: the record has
// measured its tab data, so the rest of the stream stays in step.
void CVrxPFrameBarManager::LoadFixedTabbedBars(const CVrxPDockStateRecord& record)
{
    for (const CVrxPDockStateRecord::FixedTabbedBar& stored : record.fixedTabbedBars)
    {
        CVrxPBaseTabbedBar* pBar =
            dynamic_cast<CVrxPBaseTabbedBar*>(FindBarByID(static_cast<UINT>(stored.id), TRUE));
        if (pBar == nullptr || pBar->GetTabWindow() == nullptr || stored.tabData.empty() ||
            !CVrxPArchivedValue::Load(stored.tabData.data(), static_cast<UINT>(stored.tabData.size()),
                                      [pBar](CArchive& ar) { pBar->SerializeTabWindow(ar); }, TRUE))
            continue;
        if (m_restoredTabbedBars.Find(pBar->GetSafeHwnd()) == NULL)
            m_restoredTabbedBars.AddTail(pBar->GetSafeHwnd());
    }
}

void CVrxPFrameBarManager::ReapplyRestoredTabs()
{
    for (POSITION pos = m_restoredTabbedBars.GetHeadPosition(); pos != NULL;)
    {
        const HWND hBar = m_restoredTabbedBars.GetNext(pos);
        if (auto* pBar = dynamic_cast<CVrxPBaseTabbedBar*>(CWnd::FromHandlePermanent(hBar)))
            pBar->ReapplySavedTabs(TRUE);
    }
    m_restoredTabbedBars.RemoveAll();
}

// What a restore left empty goes: a default slider whose panes all went
// elsewhere, and a floatable tab group left without tabs. From the tail, as
// each removal takes the bar out of the list.
void CVrxPFrameBarManager::ReleaseEmptySitesAfterRestore()
{
    std::vector<CObject*> bars;
    for (POSITION pos = m_bars.GetTailPosition(); pos != NULL;)
        bars.push_back(m_bars.GetPrev(pos));
    for (CObject* pObject : bars)
    {
        if (m_bars.Find(pObject) == NULL)
            continue;
        if (CVrxPSlider* pSlider = dynamic_cast<CVrxPSlider*>(pObject))
            pSlider->ReleaseIfEmpty();
        else if (CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pObject))
            if (pTabbed->GetTabCount() == 0 && pTabbed->CanFloat())
            {
                pTabbed->DetachFromSite(TRUE);
                pTabbed->DestroyWindow();
            }
    }
}
