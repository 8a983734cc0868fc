#include "docking/containers/CVrxPTabbedPaneRecord.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "files/CArchive.h"
#include "foundation/CVrxPArchivedValue.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <memory>

int CVrxPBaseTabbedBar::GetActiveTab() const
{
    for (int i = 0; i < GetTabCount(); i++)
        if (CWnd* pTab = GetTabBar(i))
            if ((pTab->GetStyle() & WS_VISIBLE) != 0)
                return i;
    return -1;
}

// The group goes into the record as an object of its class, written by
// its own Serialize.
BOOL CVrxPBaseTabbedBar::StoreRecord(CVrxPTabbedPaneRecord& record)
{
    record = CVrxPTabbedPaneRecord();
    for (int i = 0; i < GetTabCount(); i++)
        if (CWnd* pTab = GetTabBar(i))
            record.tabIds.push_back(pTab->GetDlgCtrlID());
    if (record.tabIds.empty())
        return FALSE;
    record.style = GetStyle();
    return CVrxPArchivedValue::Store(record.object, CVrxPArchivedValue::growBytes,
                                     [this](CArchive& ar) { ar.WriteObject(this); }) &&
           CVrxPArchivedValue::Store(record.tabData, CVrxPArchivedValue::growBytes,
                                     [this](CArchive& ar) { SerializeTabWindow(ar); });
}

// The stored auto-destroy value is kept, not obeyed: whether a bar deletes
// itself is its maker's to say (the library sets it on the groups it
// makes), so that no stored value deletes an object the library did not
// allocate, or leaks one it did. A record written before the value was kept
// ends after the pane's record.
void CVrxPBaseTabbedBar::Serialize(CArchive& ar)
{
    CVrxPDockingControlBar::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<int>(m_bAutoDestroy ? 1 : 0);
        return;
    }
    int nAutoDestroy = 0;
    const UINT nRead = ar.Read(&nAutoDestroy, sizeof(nAutoDestroy));
    if (nRead != 0 && nRead != sizeof(nAutoDestroy))
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CVrxPBaseTabbedBar::SerializeTabWindow(CArchive& ar)
{
    if (CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(GetTabWindow()))
        pTabs->Serialize(ar);
}

BOOL CVrxPBaseTabbedBar::ReapplySavedTabs(BOOL bReorder)
{
    CVrxPBaseTabWnd* pTabs = dynamic_cast<CVrxPBaseTabWnd*>(GetTabWindow());
    return pTabs != nullptr && pTabs->ReapplySavedTabs(bReorder);
}

CVrxPBaseTabbedBar* CVrxPBaseTabbedBar::CreateFromRecord(const CVrxPTabbedPaneRecord& record, CWnd* pDockSite,
                                                         const std::function<CVrxPDockingControlBar*(int)>& findPane)
{
    if (pDockSite == nullptr)
        return nullptr;
    std::unique_ptr<CObject> pObject;
    if (!CVrxPArchivedValue::Load(
            record.object.data(), static_cast<UINT>(record.object.size()),
            [&pObject](CArchive& ar) { pObject.reset(ar.ReadObject(RUNTIME_CLASS(CVrxPBaseTabbedBar))); }, TRUE))
        return nullptr;
    CVrxPBaseTabbedBar* pTabbed = static_cast<CVrxPBaseTabbedBar*>(pObject.release());
    // The library made the group: it goes with its window, whatever the
    // record says.
    pTabbed->SetAutoDestroy(TRUE);
    const CRect rectFloat(pTabbed->GetDockHistory().recentFloatRect);
    const CRect rectDocked(pTabbed->GetDockHistory().recentDockedRect);
    const BOOL bVisible = pTabbed->GetSavedVisibility();
    const DWORD dwSide = pTabbed->GetAlignment() != 0 ? pTabbed->GetAlignment() : CBRS_ALIGN_LEFT;
    if (!pTabbed->Create(_T(""), pDockSite, rectDocked.Size(), TRUE, UINT(-1),
                         WS_CHILD | dwSide | CVrxPBaseControlBar::styleFloatMulti, 0x20,
                         flagFloat | flagAutoHide | flagDockable | flagClose))
    {
        delete pTabbed;
        return nullptr;
    }
    // Its window clips as it did when stored; whether it shows is its stored
    // visibility's, and no stored style disables it.
    const DWORD dwClip = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    pTabbed->ModifyStyle(dwClip & ~record.style, dwClip & record.style);
    pTabbed->GetDockHistory().recentFloatRect = rectFloat;
    pTabbed->GetDockHistory().recentDockedRect = rectDocked;
    if (!rectDocked.IsRectEmpty())
        pTabbed->MoveWindow(&rectDocked, FALSE);
    // The first tab found shows until the stored active one comes.
    int nFound = 0;
    for (size_t i = 0; i < record.tabIds.size(); i++)
    {
        CVrxPDockingControlBar* pPane = findPane(record.tabIds[i]);
        if (pPane == nullptr)
            continue;
        pTabbed->AddBarAsTab(pPane, TRUE, nFound == 0 || int(i) == record.activeTab, TRUE);
        nFound++;
    }
    if (pTabbed->GetTabCount() == 0)
    {
        pTabbed->DestroyWindow();
        return nullptr;
    }
    pTabbed->ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
    // A tab the user closed stays closed; a record whose tab window held
    // no tabs leaves them as added.
    const CVrxPBaseTabWnd* pTabs = dynamic_cast<const CVrxPBaseTabWnd*>(pTabbed->GetTabWindow());
    if (pTabs != nullptr &&
        CVrxPArchivedValue::Load(record.tabData.data(), static_cast<UINT>(record.tabData.size()),
                                 [pTabbed](CArchive& ar) { pTabbed->SerializeTabWindow(ar); }, TRUE) &&
        !pTabs->SavedTabs().empty())
        pTabbed->ReapplySavedTabs(TRUE);
    return pTabbed;
}
