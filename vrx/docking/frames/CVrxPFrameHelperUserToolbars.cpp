// The frame helper's user-defined and torn-off toolbars.
#include "docking/mdi/CVrxPFrameHelper.h"

#include "app/AfxMessageBox.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/VrxPDockingResources.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "frames/CFrameWnd.h"
#include "frames/FrameIds.h"
#include "strings/CRect.h"
#include "toolbars/CVrxPToolBar.h"

namespace
{
// The first test of the bar's own restore, made on the key the bar would
// read once its window had the id.
BOOL HasStoredButtons(const CVrxPToolBar& keyProbe, LPCTSTR lpszProfile, UINT nID)
{
    // The probe bar has no window, so the id is passed in to build the path instead of being read
    // from the bar.
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    return registry.OpenKey(keyProbe.BuildToolbarKeyPath(lpszProfile, static_cast<int>(nID), -1)) &&
           registry.ValueExists("Buttons");
}
} // namespace

// An unset id leaves the earlier range and profile in place. Without a given profile the
// workspace's section is used, and without a workspace the profile is emptied, which
// UserToolbarProfile reports as null. This has to run before user toolbars are created or
// restored, since both go by the range set here.
void CVrxPFrameHelper::PrepareUserToolbars(LPCTSTR lpszProfile, UINT nFirstId, UINT nLastId)
{
    if (nFirstId == noUserToolbarId || nLastId == noUserToolbarId)
        return;
    userToolbarFirstId = nFirstId;
    userToolbarLastId = nLastId;
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    if (lpszProfile != nullptr)
        userToolbarProfile = lpszProfile;
    else if (pWorkspace != nullptr)
        userToolbarProfile = pWorkspace->BuildSectionPath();
    else
        userToolbarProfile.Empty();
}

// Goes by the id range and not by the list, so a bar counts even before it has been added to
// userToolbars.
BOOL CVrxPFrameHelper::IsUserToolbar(CWnd* pBar) const
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return FALSE;
    const UINT nID = static_cast<UINT>(pBar->GetDlgCtrlID());
    return userToolbarFirstId <= nID && nID <= userToolbarLastId;
}

// Returns the lowest id in the range that no listed bar has, or 0 when there is none. With the
// range 100 to 103 and bars under 100 and 102 the answer is 101; with four bars the range is full
// and the search is skipped.
UINT CVrxPFrameHelper::FindFreeUserToolbarId(UINT nFirstId, UINT nLastId, const CObList& bars)
{
    if (nFirstId == noUserToolbarId || nLastId == noUserToolbarId || nLastId < nFirstId ||
        static_cast<UINT>(bars.GetCount()) == nLastId - nFirstId + 1)
        return 0;
    for (UINT nID = nFirstId; nID <= nLastId; nID++)
    {
        BOOL bTaken = FALSE;
        for (POSITION pos = bars.GetHeadPosition(); pos != NULL && !bTaken;)
            bTaken = static_cast<UINT>(static_cast<CWnd*>(bars.GetNext(pos))->GetDlgCtrlID()) == nID;
        if (!bTaken)
            return nID;
    }
    return 0;
}

LPCTSTR CVrxPFrameHelper::UserToolbarProfile() const
{
    return userToolbarProfile.IsEmpty() ? nullptr : (LPCTSTR)userToolbarProfile;
}

CVrxPToolBar* CVrxPFrameHelper::CreateUserToolbar(LPCTSTR lpszName)
{
    if (frameWindow == nullptr)
        return nullptr;
    const UINT nID = FindFreeUserToolbarId(userToolbarFirstId, userToolbarLastId, userToolbars);
    // The message names the size of the range, both ends counted: 100 to 109 gives 10.
    if (nID == 0)
    {
        CString format;
        format.LoadString(VrxPIdsUserToolbarLimit);
        CString message;
        message.Format(format, static_cast<int>(userToolbarLastId - userToolbarFirstId + 1));
        AfxMessageBox(message, MB_ICONINFORMATION);
        return nullptr;
    }
    CVrxPToolBar* pBar = CreateBar(userToolbarClass, nID);
    if (pBar == nullptr)
        return nullptr;
    pBar->SetWindowText(lpszName != nullptr ? lpszName : "");
    pBar->SetBarStyle(pBar->GetBarStyle() | userToolbarBarStyle);
    pBar->AllowDocking(CBRS_ALIGN_ANY);
    // Only a docked bar floats: it joins its frame's top first.
    if (barManager != nullptr)
    {
        barManager->AddBar(pBar);
        barManager->DockControlBar(pBar, 0, nullptr);
    }
    CRect rectWindow;
    pBar->GetWindowRect(&rectWindow);
    // The bar's top left corner goes to the middle of the primary screen, with the size the bar
    // has after docking.
    const CPoint center(::GetSystemMetrics(SM_CXFULLSCREEN) / 2, ::GetSystemMetrics(SM_CYFULLSCREEN) / 2);
    pBar->FloatBar(CRect(center, rectWindow.Size()), CVrxPControlBar::dockByWindowMenu, TRUE);
    pBar->SetMruWidth(CVrxPControlBar::noMruWidth);
    frameWindow->RecalcLayout(TRUE);
    // Listed last, once the bar is complete. From here on its id counts as taken, and it is stored
    // with the others.
    userToolbars.AddTail(pBar);
    return pBar;
}

// A floating bar releases its floating frame first, or that frame would stay
// on screen holding a destroyed bar.
void CVrxPFrameHelper::DiscardBar(CVrxPToolBar* pBar)
{
    // The caller takes the bar off its own list first, as the object is deleted at the end. The
    // bar manager has to drop it before that too, or it would keep a pointer to a deleted bar.
    if (pBar->GetDockSite() != nullptr)
        pBar->DetachFromSite(TRUE);
    else if (CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent())
        pMiniFrame->ReleaseHostedBar();
    if (barManager != nullptr)
        barManager->RemoveBarFromList(pBar);
    DestroyBar(pBar);
}

BOOL CVrxPFrameHelper::DeleteUserToolbar(CVrxPToolBar* pBar)
{
    // The pointer is just compared until it is found in the list, so null or a bar of another kind
    // gives FALSE without being touched.
    POSITION pos = userToolbars.Find(pBar);
    if (pos == NULL)
        return FALSE;
    userToolbars.RemoveAt(pos);
    // The stored state goes while the bar still exists to name its key. If it stayed,
    // RecreateUserToolbars would bring the bar back at the next start.
    pBar->RemoveStateFromRegistry(UserToolbarProfile(), -1, -1);
    DiscardBar(pBar);
    if (frameWindow != nullptr)
        frameWindow->RecalcLayout(TRUE);
    return TRUE;
}

// Returns a bar with a window, or null. When the window can't be made the object is deleted here,
// so the caller has nothing to clean up.
CVrxPToolBar* CVrxPFrameHelper::CreateBar(CRuntimeClass* pClass, UINT nID)
{
    CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(pClass != nullptr ? pClass->CreateObject() : nullptr);
    if (pBar == nullptr)
        return nullptr;
    if (!pBar->CreateWithDefaultStyle(frameWindow, userToolbarStyle, nID))
    {
        delete pBar;
        return nullptr;
    }
    return pBar;
}

void CVrxPFrameHelper::DestroyBar(CVrxPToolBar* pBar)
{
    if (pBar->GetSafeHwnd() != NULL)
        pBar->DestroyWindow();
    delete pBar;
}

void CVrxPFrameHelper::DockRestoredBar(CVrxPToolBar* pBar)
{
    if (barManager == nullptr)
        return;
    barManager->AddBar(pBar);
    barManager->DockControlBar(pBar, 0, nullptr);
}

void CVrxPFrameHelper::RecreateUserToolbars()
{
    if (userToolbarFirstId == noUserToolbarId || userToolbarLastId == noUserToolbarId ||
        userToolbarLastId < userToolbarFirstId || frameWindow == nullptr)
        return;
    LPCTSTR lpszProfile = UserToolbarProfile();
    // A bar without stored buttons fails its restore: its window, made only
    // to be destroyed again, costs every start about ten milliseconds a bar.
    const CVrxPToolBar keyProbe;
    // The id is part of the registry key, so a bar comes back under the id it was stored with. A
    // bar that fails is passed over and the rest are still tried.
    for (UINT nID = userToolbarFirstId; nID <= userToolbarLastId; nID++)
    {
        if (!HasStoredButtons(keyProbe, lpszProfile, nID))
            continue;
        CVrxPToolBar* pBar = CreateBar(userToolbarClass, nID);
        if (pBar == nullptr)
            continue;
        if (!pBar->RestoreFromRegistry(lpszProfile, -1, -1))
        {
            // The bar is in no list and not docked yet, so it can be destroyed directly, without
            // DiscardBar.
            DestroyBar(pBar);
            continue;
        }
        pBar->SetBarStyle(pBar->GetBarStyle() | userToolbarBarStyle);
        pBar->AllowDocking(CBRS_ALIGN_ANY);
        DockRestoredBar(pBar);
        userToolbars.AddTail(pBar);
    }
    // One layout for all the bars, after the last has been docked.
    frameWindow->RecalcLayout();
}

// With bThisFrameOnly FALSE the bars of other frames count as well.
BOOL CVrxPFrameHelper::IsOwnBar(CWnd* pBar, BOOL bThisFrameOnly) const
{
    return !bThisFrameOnly || pBar->GetTopLevelFrame() == frameWindow;
}

void CVrxPFrameHelper::StoreUserToolbars(BOOL bThisFrameOnly)
{
    LPCTSTR lpszProfile = UserToolbarProfile();
    for (POSITION pos = userToolbars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(userToolbars.GetNext(pos));
        if (IsOwnBar(pBar, bThisFrameOnly))
            pBar->StoreToRegistry(lpszProfile, -1, static_cast<UINT>(-1));
    }
}

void CVrxPFrameHelper::RememberTearOffBar(CVrxPToolBar* pBar)
{
    tearOffBars.AddTail(pBar);
}

// A bar that is destroyed elsewhere has to be taken off first, as RestoreTearOffBars discards
// whatever the list still holds.
void CVrxPFrameHelper::ForgetTearOffBar(CVrxPToolBar* pBar)
{
    if (POSITION pos = tearOffBars.Find(pBar))
        tearOffBars.RemoveAt(pos);
}

CString CVrxPFrameHelper::TearOffSectionPath() const
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    return (pWorkspace != nullptr ? pWorkspace->BuildSectionPath() : CString()) + tearOffSection;
}

namespace
{
BOOL IsFreeTearOffId(CWnd* pFrame, int nID)
{
    // The id has to fit in 16 bits, lie outside the ids of the panes and the status bar, and not
    // belong to a child the frame has already.
    return nID > 0 && nID <= 0xFFFF && (nID < AFX_IDW_PANE_FIRST || nID > AFX_IDW_PANE_LAST) &&
           nID != AFX_IDW_STATUS_BAR && ::GetDlgItem(pFrame->GetSafeHwnd(), nID) == NULL;
}
} // namespace

void CVrxPFrameHelper::RestoreTearOffBars()
{
    // The present bars go first, so that a second restore does not double them and their ids can
    // be free again.
    while (!tearOffBars.IsEmpty())
    {
        DiscardBar(static_cast<CVrxPToolBar*>(tearOffBars.RemoveHead()));
    }
    if (frameWindow == nullptr)
        return;
    const CString section = TearOffSectionPath();
    for (int n = 0;; n++)
    {
        CString key;
        key.Format("%s-%d", (LPCTSTR)section, n);
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        int nID = 0;
        CString name;
        CObject* pObject = nullptr;
        // The keys are numbered from 0 without gaps, so the first one that can't be read ends the
        // restore.
        if (!registry.OpenKey(key) || !registry.ReadInt("ID", nID) || !registry.ReadString("Name", name) ||
            !registry.ReadObject("State", RUNTIME_CLASS(CVrxPToolBar), pObject))
            return;
        CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(pObject);
        if (pBar == nullptr)
        {
            delete pObject;
            return;
        }
        // A bar under an id that is no bar's would take the place of the
        // view or the status bar in the layout: that bar stays away.
        if (!IsFreeTearOffId(frameWindow, nID))
        {
            delete pObject;
            continue;
        }
        if (!pBar->CreateWithDefaultStyle(frameWindow, userToolbarStyle, static_cast<UINT>(nID)))
        {
            delete pObject;
            return;
        }
        pBar->SetWindowText(name);
        pBar->SetBarStyle(pBar->GetBarStyle() | userToolbarBarStyle);
        pBar->AllowDocking(CBRS_ALIGN_ANY);
        tearOffBars.AddTail(pBar);
        // The saved object brings the bar itself; its further state is read from the same section
        // and number once the window exists.
        pBar->RestoreFromRegistry(section, n, -1);
        DockRestoredBar(pBar);
    }
}

void CVrxPFrameHelper::StoreTearOffBars(BOOL bThisFrameOnly)
{
    const CString section = TearOffSectionPath();
    // The old keys go first, counted up until one can't be removed. With five bars stored before
    // and two now, keys 2 to 4 would otherwise bring back bars that are gone.
    for (int n = 0;; n++)
    {
        CString key;
        key.Format("%s-%d", (LPCTSTR)section, n);
        CVrxPRegistryHolder holder;
        if (!holder.Open(FALSE, FALSE).RemoveKey(key, FALSE))
            break;
    }
    int n = 0;
    for (POSITION pos = tearOffBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tearOffBars.GetNext(pos));
        // Hidden bars, bars without a window and, if asked for, bars of other frames are left out.
        // The number does not move for them: with the second of three bars hidden, the first and
        // third get 0 and 1.
        if (pBar->GetSafeHwnd() == NULL || (pBar->GetStyle() & WS_VISIBLE) == 0 || !IsOwnBar(pBar, bThisFrameOnly))
            continue;
        CString key;
        key.Format("%s-%d", (LPCTSTR)section, n);
        CString name;
        pBar->GetWindowText(name);
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        // A bar that could not be written leaves no key behind: the restore
        // stops at the first gap.
        if (!registry.MakeKey(key) || !registry.WriteInt("ID", pBar->GetDlgCtrlID()) ||
            !registry.WriteString("Name", name) || !registry.WriteObject("State", pBar))
        {
            registry.RemoveKey(key, FALSE);
            continue;
        }
        pBar->StoreToRegistry(section, n, static_cast<UINT>(-1));
        n++;
    }
}
