#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPDockStateRecord.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "foundation/CVrxPArchivedValue.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <vector>

namespace
{
CVrxPBaseTabWnd* TabWindowOf(const CVrxPBaseTabbedBar* pBar)
{
    return pBar != nullptr ? dynamic_cast<CVrxPBaseTabWnd*>(pBar->GetTabWindow()) : nullptr;
}
} // namespace

// A tabbed bar that cannot float never leaves its dock site, so only its
// tabs' labels, order and visibility need keeping.
void CVrxPFrameBarManager::StoreFixedTabbedBars(CVrxPDockStateRecord& record) const
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPBaseTabbedBar* pBar = dynamic_cast<const CVrxPBaseTabbedBar*>(m_bars.GetNext(pos));
        CVrxPBaseTabWnd* pTabs = TabWindowOf(pBar);
        if (pBar == nullptr || pBar->CanFloat() || pTabs == nullptr || pBar->GetSafeHwnd() == NULL)
            continue;
        CVrxPDockStateRecord::FixedTabbedBar stored;
        stored.id = pBar->GetDlgCtrlID();
        if (CVrxPArchivedValue::Store(stored.tabData, CVrxPArchivedValue::growBytes,
                                      [pTabs](CArchive& ar) { pTabs->Serialize(ar); }))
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
        CVrxPBaseTabWnd* pTabs = TabWindowOf(pBar);
        if (pTabs == nullptr || stored.tabData.empty() ||
            !CVrxPArchivedValue::Load(stored.tabData.data(), static_cast<UINT>(stored.tabData.size()),
                                      [pTabs](CArchive& ar) { pTabs->Serialize(ar); }, TRUE))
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
        if (CVrxPBaseTabWnd* pTabs = TabWindowOf(dynamic_cast<CVrxPBaseTabbedBar*>(CWnd::FromHandlePermanent(hBar))))
            pTabs->ReapplySavedTabs(TRUE);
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
