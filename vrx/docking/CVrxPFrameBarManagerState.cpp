#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "files/CArchive.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPBaseToolBar.h"

#include <vector>

namespace
{
CVrxPDockingControlBar* AsPane(CObject* pObject)
{
    return dynamic_cast<CVrxPDockingControlBar*>(pObject);
}

// The listed bars that keep their own place in the registry: the panes and
// the control bars but the toolbars, whose state the workspace keeps.
CVrxPControlBar* KeepsOwnState(CObject* pObject)
{
    CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(pObject);
    return pBar != nullptr && pBar->GetSafeHwnd() != NULL && dynamic_cast<CVrxPBaseToolBar*>(pBar) == nullptr ? pBar
                                                                                                            : nullptr;
}

// A bar that cannot float keeps its place: it takes back its rectangle and
// whether it was shown.
void RestoreFixedBar(CVrxPControlBar* pBar)
{
    const CRect rect = pBar->GetRestoredDockedRect();
    if (!rect.IsRectEmpty())
        pBar->PositionBar(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, NULL);
    pBar->SetBarShown(pBar->GetSavedVisibility(), TRUE, FALSE);
    pBar->SetStateRestored(FALSE);
}

// The stored layout says where every pane goes, a pane now on a strip too:
// each group on a strip comes back whole before the layout is applied.
void LeaveStrips(const CObList& autoHideSliders)
{
    std::vector<CVrxPDockingControlBar*> firsts;
    for (POSITION pos = autoHideSliders.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockingControlBar* pPane = static_cast<CVrxPSlider*>(autoHideSliders.GetNext(pos))->GetFirstPane();
        const CVrxPAutoHideToolBar* pToolBar = pPane != nullptr ? pPane->GetAutoHideToolBar() : nullptr;
        if (pToolBar != nullptr && pToolBar->firstInGroup != 0)
            firsts.push_back(pPane);
    }
    for (CVrxPDockingControlBar* pPane : firsts)
        if (pPane->IsAutoHideMode())
            pPane->SwitchAutoHide(FALSE);
}

} // namespace

CString CVrxPFrameBarManager::BuildKeyPath(LPCTSTR lpszProfileName, int nIndex)
{
    CString key;
    key.Format(dockManagerKeyFormat, (LPCTSTR)VrxPBuildRegistryPath(dockManagersSection, lpszProfileName), nIndex);
    return key;
}

BOOL CVrxPFrameBarManager::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
        if (CVrxPControlBar* pBar = KeepsOwnState(m_bars.GetNext(pos)))
            pBar->StoreToRegistry(lpszProfileName, -1, -1);
    // An auto-hidden pane sits in a slider of its own, off the bar list.
    for (POSITION pos = m_autoHideSliders.GetHeadPosition(); pos != NULL;)
        if (CVrxPDockingControlBar* pPane = static_cast<CVrxPSlider*>(m_autoHideSliders.GetNext(pos))->GetFirstPane())
            pPane->StoreToRegistry(lpszProfileName, -1, -1);
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
        if (auto* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos)))
            pMiniFrame->StoreHostedBarState(lpszProfileName, -1);
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(BuildKeyPath(lpszProfileName, nIndex)))
        return FALSE;
    return registry.WriteArchived(dockStateValueName, *this);
}

BOOL CVrxPFrameBarManager::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
        if (CVrxPControlBar* pBar = KeepsOwnState(m_bars.GetNext(pos)))
            pBar->RestoreFromRegistry(lpszProfileName, -1, -1);
    for (POSITION pos = m_autoHideSliders.GetHeadPosition(); pos != NULL;)
        if (CVrxPDockingControlBar* pPane = static_cast<CVrxPSlider*>(m_autoHideSliders.GetNext(pos))->GetFirstPane())
            pPane->RestoreFromRegistry(lpszProfileName, -1, -1);
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
        if (auto* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos)))
            pMiniFrame->RestoreHostedBarState(lpszProfileName, -1);
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(BuildKeyPath(lpszProfileName, nIndex)) || !registry.ValueExists(dockStateValueName))
        return FALSE;
    if (!registry.ReadArchived(dockStateValueName, *this))
    {
        for (POSITION pos = m_loadedPanes.GetHeadPosition(); pos != NULL;)
            AsPane(m_loadedPanes.GetNext(pos))->SetStateRestored(FALSE);
        ForgetLoad();
        m_bLoadFailed = TRUE;
        return FALSE;
    }
    m_bLoadFailed = FALSE;
    return TRUE;
}

void CVrxPFrameBarManager::ApplyState()
{
    if (m_bLoadFailed)
        return;
    const std::shared_ptr<CVrxPDockStateRecord> pRecord = m_pLoadedRecord;
    // Meanwhile every bar answers the visibility it was stored with.
    struct ApplyingFlag
    {
        BOOL was = CVrxPBaseControlBar::applyingState;
        ApplyingFlag() { CVrxPBaseControlBar::applyingState = TRUE; }
        ~ApplyingFlag() { CVrxPBaseControlBar::applyingState = was; }
    };
    const ApplyingFlag applying;
    {
        // Every pane put back would lay the frame out again: one layout,
        // below, places them all.
        const LayoutSuspension suspension;
        ApplyLoadedPlaces(pRecord.get());
    }
    // The auto-hidden panes are placed against the inner rectangle of the
    // layout just applied.
    AdjustDockingLayout();
    ApplyAutoHideRecords();
    ReapplyRestoredTabs();
    ReleaseEmptySitesAfterRestore();
    if (m_pOwnerFrame != nullptr && m_pOwnerFrame->GetSafeHwnd() != NULL)
        m_pOwnerFrame->RecalcLayout();
}

void CVrxPFrameBarManager::ApplyLoadedPlaces(const CVrxPDockStateRecord* pRecord)
{
    LeaveStrips(m_autoHideSliders);
    if (pRecord != nullptr)
        ApplyMiniFrameRecords(*pRecord);
    RestoreControlBarPlaces();
    RebuildDockSites();
    for (POSITION pos = m_loadedPanes.GetHeadPosition(); pos != NULL;)
        AsPane(m_loadedPanes.GetNext(pos))->ApplyRestoredPlace();
    m_loadedPanes.RemoveAll();
}

// The bars of the dock bars and the frame's other bars that float (not the
// panes, which the stored trees place), each by the place it read from the
// registry, and the listed bars that cannot float; a bar that read none
// stays. A place read is put back once: a
// later apply (leaving full screen) must not undo what the user moved since.
void CVrxPFrameBarManager::RestoreControlBarPlaces()
{
    std::vector<CVrxPControlBar*> bars;
    const auto collect = [&bars](CObject* pObject) {
        CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(pObject);
        if (pBar != nullptr && pBar->WasStateRestored() && dynamic_cast<CVrxPDockingControlBar*>(pBar) == nullptr &&
            dynamic_cast<CVrxPBaseTabbedBar*>(pBar) == nullptr)
            bars.push_back(pBar);
    };
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CObject* pItem = m_bars.GetNext(pos);
        if (const CVrxPDockBar* pDockBar = dynamic_cast<const CVrxPDockBar*>(pItem))
            for (POSITION posBar = pDockBar->GetDockedBars().GetHeadPosition(); posBar != NULL;)
                collect(pDockBar->GetDockedBars().GetNext(posBar));
        else if (CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(pItem); pBar && pBar->CanFloat())
            collect(pItem);
        else if (pBar != nullptr && pBar->WasStateRestored() && AsPane(pBar) == nullptr)
            RestoreFixedBar(pBar);
    }
    // Placing one bar changes the dock bars' lists: the bars go by handle.
    std::vector<HWND> handles;
    for (CVrxPControlBar* pBar : bars)
        handles.push_back(pBar->GetSafeHwnd());
    for (size_t i = 0; i < bars.size(); i++)
        if (::IsWindow(handles[i]))
        {
            bars[i]->RestoreDockedPlace(this);
            if (::IsWindow(handles[i]))
                bars[i]->SetStateRestored(FALSE);
        }
}

void CVrxPFrameBarManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        CVrxPDockStateRecord record;
        StoreFixedTabbedBars(record);
        StoreDockList(record);
        StoreMiniFrameRecords(record);
        StoreAutoHideRecords(record);
        StoreClosedMdiTabPanes(record);
        const std::vector<BYTE> bytes = record.Write();
        ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        return;
    }
    ForgetLoad();
    // The whole stream is checked before anything is taken from it.
    std::vector<BYTE> bytes;
    BYTE chunk[4096];
    for (UINT nRead; (nRead = ar.Read(chunk, sizeof(chunk))) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + nRead);
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    const BOOL bWithClosedPanes = pWorkspace != nullptr && pWorkspace->PackedStateVersion() >= closedPanesVersion;
    CVrxPDockStateRecord record;
    if (!record.Read(bytes.data(), bytes.size(), bWithClosedPanes))
        AfxThrowArchiveException(CArchiveException::genericException);
    LoadFixedTabbedBars(record);
    LoadDockList(record);
    m_pLoadedRecord = std::make_shared<CVrxPDockStateRecord>(record);
    LoadAutoHideRecords(record);
    LoadClosedMdiTabPanes(record);
}

// Written from the tail, as the layout reads them back: a default slider
// comes before the panes it holds.
void CVrxPFrameBarManager::StoreDockList(CVrxPDockStateRecord& record)
{
    for (POSITION pos = m_bars.GetTailPosition(); pos != NULL;)
    {
        CObject* pBar = m_bars.GetPrev(pos);
        CVrxPDockStateRecord::DockEntry entry;
        if (CVrxPDockingControlBar* pPane = AsPane(pBar))
        {
            if (!pPane->CanFloat() || pPane->GetSafeHwnd() == NULL ||
                !CVrxPBarContainerManager::PaneEntryOf(pPane, entry.pane))
                continue;
            entry.kind = CVrxPDockStateRecord::kindPane;
        }
        else if (CVrxPSlider* pSlider = dynamic_cast<CVrxPSlider*>(pBar))
        {
            if (!pSlider->IsDefault() || pSlider->GetSafeHwnd() == NULL || !pSlider->CanFloatAnyPane())
                continue;
            entry.kind = CVrxPDockStateRecord::kindSlider;
            pSlider->StoreRecord(entry.slider);
        }
        else
            continue;
        record.dockList.push_back(entry);
    }
}

// The panes the stream names wait for ApplyState: those of a stored dock
// site go back into its rebuilt tree, the others take their own restored
// places.
void CVrxPFrameBarManager::LoadDockList(const CVrxPDockStateRecord& record)
{
    const auto load = [this](const CVrxPDockStateRecord::PaneEntry& entry) {
        if (entry.id == CVrxPDockStateRecord::tabbedPaneId)
            return;
        CVrxPDockingControlBar* pPane = AsPane(FindBarByID(static_cast<UINT>(entry.id)));
        if (pPane != nullptr && m_loadedPanes.Find(pPane) == NULL)
            m_loadedPanes.AddHead(pPane);
    };
    for (const CVrxPDockStateRecord::DockEntry& entry : record.dockList)
    {
        if (entry.kind == CVrxPDockStateRecord::kindPane)
            load(entry.pane);
        else if (entry.slider.manager)
            for (const CVrxPDockStateRecord::PaneEntry& pane : entry.slider.manager->panes)
                load(pane);
    }
}

void CVrxPFrameBarManager::LoadAutoHideRecords(const CVrxPDockStateRecord& record)
{
    for (const CVrxPDockStateRecord::AutoHideRecord& stored : record.autoHide)
    {
        AutoHideRecord* pRecord = new AutoHideRecord;
        m_autoHideRecords.Add(pRecord);
        pRecord->id = stored.id;
        pRecord->alignment = stored.alignment;
        pRecord->visible = stored.visible;
        for (int nId : stored.ids)
            if (nId != -1)
                pRecord->ids.Add(nId);
        pRecord->rect = stored.rect;
        for (int i = 0; i < 3; i++)
            pRecord->state[i] = stored.state[i];
    }
}

void CVrxPFrameBarManager::ForgetLoad()
{
    m_loadedPanes.RemoveAll();
    m_restoredTabbedBars.RemoveAll();
    m_pLoadedRecord.reset();
    for (INT_PTR i = 0; i < m_autoHideRecords.GetSize(); i++)
        delete m_autoHideRecords[i];
    m_autoHideRecords.RemoveAll();
}
