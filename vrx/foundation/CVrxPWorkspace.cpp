/*
 * Saves and restores an application's user-interface state under one registry base. RestoreAll and
 * StoreAll are the two centres: both build a path from m_strRegistryBase, handle the version key,
 * then hand the path to the toolbars, the frame helper and the managers that exist. storedMajor
 * and storedMinor carry the version of the data in hand, so they must be set before serialisers
 * ask for PackedStateVersion. The frame variants and SaveOnFrameClose funnel into these two
 * methods, and the Before and After hooks bracket the work.
 */
#include "foundation/CVrxPWorkspace.h"

#include "app/CCommandLineInfo.h"
#include "app/CWinApp.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMouseManager.h"
#include "foundation/CVrxPRebarStateStore.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPStoredWorkspace.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPSectionNames.h"
#include "frames/CDockState.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/VrxPCollectStdImages.h"
#include "windows/CWnd.h"

#include <memory>
#include <vector>

namespace
{
// Points to the workspace built last and owns nothing.
CVrxPWorkspace* s_pWorkspace = nullptr;
// The value's bytes, whatever its type; FALSE when it is missing.
BOOL ReadValue(CVrxPRegistry& registry, LPCTSTR lpszName, std::vector<BYTE>& bytes)
{
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.ReadBinary(lpszName, pData, nSize))
        return FALSE;
    // ReadBinary hands over an array that the caller must delete, so a unique_ptr takes it before
    // the copy, which may throw. When the read above fails, bytes keeps its old content.
    std::unique_ptr<BYTE[]> data(pData);
    bytes.assign(pData, pData + nSize);
    return TRUE;
}

// A version number out of range is taken as missing.
void ReadVersionNumber(CVrxPRegistry& registry, LPCTSTR lpszName, int nMax, int& nNumber)
{
    std::vector<BYTE> bytes;
    if (ReadValue(registry, lpszName, bytes))
        CVrxPStoredWorkspace::ReadVersionNumber(bytes.data(), static_cast<UINT>(bytes.size()), nMax, nNumber);
}
} // namespace

CVrxPWorkspace* VrxPWorkspaceInstance()
{
    return s_pWorkspace;
}

CVrxPWorkspace::CVrxPWorkspace(BOOL bResourceUpdate)
    : recreateUserToolbars(TRUE), thisFrameOnly(FALSE), savingEnabled(TRUE), resourceUpdate(bResourceUpdate),
      refreshToolbars(FALSE), applyPlacement(TRUE), storedMajor(-1), storedMinor(-1),
      m_strRegistryBase(defaultRegistryBase), m_bKeyboardManagerCreatedHere(FALSE),
      m_bContextMenuManagerCreatedHere(FALSE), m_bToolTipFactoryCreatedHere(FALSE)
{
    VrxPStartLibrary();
    s_pWorkspace = this;
}

CVrxPWorkspace::~CVrxPWorkspace()
{
    // A newer workspace may have taken the pointer since, and its registration must survive this
    // destructor.
    if (s_pWorkspace == this)
        s_pWorkspace = nullptr;
    if (m_bKeyboardManagerCreatedHere)
        delete CVrxPKeyboardManager::Instance();
    if (m_bContextMenuManagerCreatedHere)
        delete CVrxPContextMenuManager::Instance();
    if (m_bToolTipFactoryCreatedHere)
        delete CVrxPToolTipFactory::Instance();
}

LPCTSTR CVrxPWorkspace::ChooseRegistryBase(LPCTSTR lpszName)
{
    m_strRegistryBase = lpszName != nullptr ? lpszName : "";
    return m_strRegistryBase;
}

// The result ends in a backslash with or without a section, so callers add none. With the default
// base and the version section the tail is VrxWorkspace\VrxControlBarVersion\.
CString CVrxPWorkspace::BuildSectionPath(LPCTSTR lpszSection) const
{
    CString path = VrxPBuildRegistryPath(m_strRegistryBase, nullptr);
    if (lpszSection != nullptr && *lpszSection != '\0')
        path += CString(lpszSection) + "\\";
    return path;
}

CString CVrxPWorkspace::DockStateProfile() const
{
    return m_strRegistryBase + VrxPSectionControlBarsSuffix;
}

int CVrxPWorkspace::PackedStateVersion() const
{
    return CVrxPStoredWorkspace::PackVersion(storedMajor, storedMinor);
}

// Restores in a fixed order: version, global options and commands, then rebars, toolbars, docking
// and placement for the frame, then the managers. A null pHelper skips the whole frame part, while
// the managers still load. A missing section stops nothing here, and the result is TRUE
// regardless.
BOOL CVrxPWorkspace::RestoreAll(LPCTSTR lpszBase, CVrxPFrameHelper* pHelper)
{
    if (lpszBase != nullptr)
        ChooseRegistryBase(lpszBase);
    const CString path = BuildSectionPath();
    BeforeLoadState();
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        if (registry.OpenKey(BuildSectionPath(VrxPSectionVersion)))
        {
            ReadVersionNumber(registry, VrxPValueMajor, CVrxPStoredWorkspace::maxMajor, storedMajor);
            ReadVersionNumber(registry, VrxPValueMinor, CVrxPStoredWorkspace::maxMinor, storedMinor);
        }
    }
    CVrxPToolBar::ReadGlobalOptions(path);
    CVrxPCommandManager::Get().RestoreState(path);
    // Collecting of standard images is off while the saved state loads and on again before the
    // refresh below, so the two settings must stay paired under the same resourceUpdate test.
    if (resourceUpdate)
        VrxPCollectStdImages = FALSE;
    CFrameWnd* pFrame = pHelper != nullptr ? pHelper->frameWindow : nullptr;
    BOOL bOriginalsChanged = FALSE;
    if (pHelper != nullptr)
    {
        if (pFrame != nullptr)
            CVrxPRebarStateStore::RestoreRebars(path, pFrame);
        // The former value is kept and put back rather than reset to FALSE, so a restore that runs
        // inside another loading phase doesn't end that phase early.
        const BOOL bWasLoading = VrxPLoadingState;
        VrxPLoadingState = TRUE;
        bOriginalsChanged = RestoreToolbars(path, pFrame);
        // Comes after the existing toolbars and before docking, so that recreated bars are there
        // when the docking state is applied.
        if (recreateUserToolbars)
        {
            pHelper->RecreateUserToolbars();
            pHelper->RestoreTearOffBars();
        }
        VrxPLoadingState = bWasLoading;
        CDockState dockState;
        // The load runs whatever the version, but its result counts only inside the version test.
        // After a failed load SetDockState is skipped, yet ApplyDockingState still receives
        // dockState.
        const BOOL bDockStateLoaded = dockState.LoadState(DockStateProfile());
        // -1 means that no version was read, as on a first start; the frame then keeps the docking
        // layout the application built.
        if (PackedStateVersion() != -1)
        {
            pHelper->RestoreDockingState(path);
            if (bDockStateLoaded && pFrame != nullptr)
                pFrame->SetDockState(dockState);
            pHelper->ApplyDockingState(dockState);
        }
        if (applyPlacement && pFrame != nullptr)
            ApplyPlacement(pFrame);
    }
    if (CVrxPMouseManager* pMouse = CVrxPMouseManager::Instance())
        pMouse->RestoreState(path);
    if (CVrxPContextMenuManager* pContextMenus = CVrxPContextMenuManager::Instance())
        pContextMenus->RestoreFromRegistry(path);
    if (CVrxPKeyboardManager* pKeyboard = CVrxPKeyboardManager::Instance())
        pKeyboard->RestoreState(path, pFrame);
    if (CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance())
        pTools->RestoreState(path);
    if (resourceUpdate)
        VrxPCollectStdImages = TRUE;
    // Images are rebuilt on request, or when resources are compared and at least one toolbar
    // reported changed originals. The layout follows once the last bar is done.
    if (refreshToolbars || (resourceUpdate && bOriginalsChanged))
    {
        for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
        {
            CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
            if (::IsWindow(pBar->GetSafeHwnd()))
                pBar->RefreshButtonImages();
        }
        if (pFrame != nullptr && pFrame->GetSafeHwnd() != NULL)
            pFrame->RecalcLayout(TRUE);
    }
    AfterLoadState();
    // From here on the state in memory counts as current, so later serialising uses the version
    // StoreAll writes and not that of the data just read.
    storedMajor = storedMajorVersion;
    storedMinor = storedMinorVersion;
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != NULL && IsZoomed(pFrame->GetSafeHwnd()))
        RedrawWindow(pFrame->GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return TRUE;
}

BOOL CVrxPWorkspace::RestoreFrameState(CVrxPMDIFrameWnd* pFrame, LPCTSTR lpszBase)
{
    return RestoreAll(lpszBase, &pFrame->GetFrameHelper());
}

BOOL CVrxPWorkspace::RestoreSdiFrameState(CVrxPFrameWnd* pFrame, LPCTSTR lpszBase)
{
    return RestoreAll(lpszBase, &pFrame->GetFrameHelper());
}

// With thisFrameOnly a bar counts only if its top-level frame is pFrame, so a null pFrame shuts
// out the bars that have such a frame.
BOOL CVrxPWorkspace::TakesPartInState(CVrxPToolBar* pBar, CFrameWnd* pFrame) const
{
    if (!::IsWindow(pBar->GetSafeHwnd()))
        return FALSE;
    return !thisFrameOnly || pBar->GetTopLevelFrame() == pFrame;
}

BOOL CVrxPWorkspace::RestoreToolbars(const CString& path, CFrameWnd* pFrame)
{
    BOOL bOriginalsChanged = FALSE;
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        // A floating bar comes back with its mini frame.
        if (!TakesPartInState(pBar, pFrame) || pBar->IsFloatingInMiniFrame())
            continue;
        pBar->RestoreFromRegistry(path, -1, static_cast<UINT>(-1));
        if (pBar->HasChangedOriginals())
            bOriginalsChanged = TRUE;
    }
    return bOriginalsChanged;
}

// Unlike RestoreToolbars, this includes bars floating in a mini frame, so their contents are
// stored too.
void CVrxPWorkspace::StoreToolbars(const CString& path, CFrameWnd* pFrame)
{
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        if (TakesPartInState(pBar, pFrame))
            pBar->StoreToRegistry(path, -1, static_cast<UINT>(-1));
    }
}

// State in memory isn't touched, so a later StoreAll writes it again under the base chosen here.
BOOL CVrxPWorkspace::ResetState(LPCTSTR lpszBase)
{
    if (lpszBase != nullptr)
        ChooseRegistryBase(lpszBase);
    CVrxPRegistryHolder holder;
    return holder.Open(FALSE, FALSE).RemoveKey(BuildSectionPath(), FALSE);
}

// TRUE says that saving was enabled and ran, not that each value reached the registry, since the
// results of the single stores aren't collected.
BOOL CVrxPWorkspace::StoreAll(LPCTSTR lpszBase, CVrxPFrameHelper* pHelper)
{
    if (!savingEnabled)
        return FALSE;
    if (lpszBase != nullptr)
        ChooseRegistryBase(lpszBase);
    const CString path = BuildSectionPath();
    BeforeSaveState();
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        if (registry.MakeKey(BuildSectionPath(VrxPSectionVersion)))
        {
            registry.WriteInt(VrxPValueMajor, storedMajorVersion);
            registry.WriteInt(VrxPValueMinor, storedMinorVersion);
            // The archives stored next must be in the form the version key
            // now names, even when nothing was restored before.
            storedMajor = storedMajorVersion;
            storedMinor = storedMinorVersion;
        }
    }
    CVrxPToolBar::StoreGlobalOptions(path);
    CVrxPCommandManager::Get().StoreState(path);
    CFrameWnd* pFrame = pHelper != nullptr ? pHelper->frameWindow : nullptr;
    if (pHelper != nullptr)
    {
        if (pFrame != nullptr)
        {
            CDockState dockState;
            pFrame->GetDockState(dockState);
            dockState.SaveState(DockStateProfile());
        }
        pHelper->StoreDockingState(path);
        StoreToolbars(path, pFrame);
        pHelper->StoreUserToolbars(thisFrameOnly);
        pHelper->StoreTearOffBars(thisFrameOnly);
        if (pFrame != nullptr)
            CVrxPRebarStateStore::StoreRebars(path, pFrame);
        pHelper->StoreFramePlacement();
    }
    if (CVrxPToolbarImageList* pUserImages = CVrxPToolBar::UserImageList())
        pUserImages->SaveToFile();
    if (CVrxPMouseManager* pMouse = CVrxPMouseManager::Instance())
        pMouse->StoreState(path);
    if (CVrxPContextMenuManager* pContextMenus = CVrxPContextMenuManager::Instance())
        pContextMenus->StoreToRegistry(path);
    if (CVrxPKeyboardManager* pKeyboard = CVrxPKeyboardManager::Instance())
        pKeyboard->StoreState(path, pFrame);
    if (CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance())
        pTools->StoreState(path);
    AfterSaveState();
    return TRUE;
}

// The command takes one of two ways: a user tool with that id is launched directly, otherwise
// WM_COMMAND is sent and has been handled on return. TRUE also comes back when there is no target
// window.
BOOL CVrxPWorkspace::RunViewCommand(CWnd* pView, int nViewId)
{
    CVrxPMouseManager* pMouse = CVrxPMouseManager::Instance();
    if (pMouse == nullptr)
        return FALSE;
    const UINT nCommand = pMouse->CommandForView(nViewId);
    // Both 0 and -1 cast to UINT stand for no bound command, so neither may reach LaunchTool or
    // WM_COMMAND.
    if (nCommand == 0 || nCommand == static_cast<UINT>(-1))
    {
        MessageBeep(static_cast<UINT>(-1));
        return FALSE;
    }
    CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    if (pTools != nullptr && pTools->LaunchTool(nCommand))
        return TRUE;
    // The main window is only the fallback for a null pView; with a view, the override frame wins
    // over the view's own top-level frame.
    CWnd* pTarget = AfxGetMainWnd();
    if (pView != nullptr)
        pTarget = VrxPTopLevelFrameOverride != nullptr ? VrxPTopLevelFrameOverride : pView->GetTopLevelFrame();
    if (pTarget != nullptr && pTarget->GetSafeHwnd() != NULL)
        pTarget->SendMessage(WM_COMMAND, nCommand, 0);
    return TRUE;
}

BOOL CVrxPWorkspace::ShowContextMenu(UINT nMenuId, CPoint point, CWnd* pOwner)
{
    CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    return pManager != nullptr && pManager->PlacePopup(nMenuId, point.x, point.y, pOwner, FALSE, FALSE);
}

BOOL CVrxPWorkspace::OverridePopupLoop(CVrxPPopupMenu*)
{
    return FALSE;
}

void CVrxPWorkspace::ShowHelpContextMenu(CWnd* pWnd, DWORD_PTR dwData)
{
    CWinApp* pApp = AfxGetApp();
    WinHelpA(pWnd->GetSafeHwnd(), pApp != nullptr ? pApp->m_pszHelpFilePath : nullptr, HELP_CONTEXTMENU, dwData);
}

BOOL CVrxPWorkspace::SaveOnFrameClose(CVrxPFrameHelper* pHelper)
{
    return StoreAll(nullptr, pHelper);
}

void CVrxPWorkspace::BeforeLoadState()
{
}

// Runs before storedMajor and storedMinor are raised to the current version, so an override can
// still see which version was loaded.
void CVrxPWorkspace::AfterLoadState()
{
}

// StoreAll has already built its path when this runs, but builds the version key's path
// afterwards. An override that changed the registry base would split the state between two keys.
void CVrxPWorkspace::BeforeSaveState()
{
}

void CVrxPWorkspace::AfterSaveState()
{
}

// The outputs are written only after all three values were read and accepted by the parser, so on
// FALSE the caller's defaults stay intact.
BOOL CVrxPWorkspace::ReadPlacement(CRect& rect, UINT& nFlags, UINT& nShowCmd)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(BuildSectionPath(VrxPSectionWindowPlacement)))
        return FALSE;
    std::vector<BYTE> rectBytes;
    std::vector<BYTE> flagsBytes;
    std::vector<BYTE> showCmdBytes;
    CVrxPStoredWorkspace::Placement placement;
    if (!ReadValue(registry, VrxPValueMainWindowRect, rectBytes) || !ReadValue(registry, VrxPValueFlags, flagsBytes) ||
        !ReadValue(registry, VrxPValueShowCmd, showCmdBytes) ||
        !CVrxPStoredWorkspace::ReadPlacement(rectBytes.data(), static_cast<UINT>(rectBytes.size()), flagsBytes.data(),
                                             static_cast<UINT>(flagsBytes.size()), showCmdBytes.data(),
                                             static_cast<UINT>(showCmdBytes.size()), placement))
        return FALSE;
    rect = placement.rect;
    nFlags = placement.flags;
    nShowCmd = placement.showCmd;
    return TRUE;
}

BOOL CVrxPWorkspace::WritePlacement(const CRect& rect, UINT nFlags, UINT nShowCmd)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    return registry.MakeKey(BuildSectionPath(VrxPSectionWindowPlacement)) &&
           registry.WriteRect(VrxPValueMainWindowRect, rect) &&
           registry.WriteInt(VrxPValueFlags, static_cast<int>(nFlags)) &&
           registry.WriteInt(VrxPValueShowCmd, static_cast<int>(nShowCmd));
}

BOOL CVrxPWorkspace::ApplyPlacement(CWnd* pFrame)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr)
    {
        // An application started for embedding or automation is shown when its client asks for it,
        // so the stored placement must not show its frame. Without an application object this test
        // is skipped.
        CCommandLineInfo commandLine;
        pApp->ParseCommandLine(commandLine);
        if (commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated)
            return FALSE;
    }
    CRect rect;
    UINT nFlags = 0;
    UINT nShowCmd = SW_SHOWNORMAL;
    if (!ReadPlacement(rect, nFlags, nShowCmd))
        return FALSE;
    WINDOWPLACEMENT placement = {};
    // length must be set before either placement call. The present placement is read first so that
    // the minimised and maximised positions, which aren't stored, keep their values.
    placement.length = sizeof(placement);
    GetWindowPlacement(pFrame->GetSafeHwnd(), &placement);
    CRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    // rcNormalPosition is in workspace coordinates, whose origin is the corner of the work area,
    // while the stored rectangle is in screen coordinates. With a 60-pixel taskbar on the left, a
    // stored left of 100 becomes 40.
    rect.OffsetRect(-workArea.left, -workArea.top);
    placement.rcNormalPosition = rect;
    placement.flags = nFlags;
    placement.showCmd = nShowCmd;
    SetWindowPlacement(pFrame->GetSafeHwnd(), &placement);
    return TRUE;
}

int CVrxPWorkspace::FetchInt(LPCTSTR lpszName, int nDefault)
{
    return FetchSectionInt("", lpszName, nDefault);
}

BOOL CVrxPWorkspace::StoreInt(LPCTSTR lpszName, int nValue)
{
    return StoreSectionInt("", lpszName, nValue);
}

int CVrxPWorkspace::FetchSectionInt(LPCTSTR lpszSection, LPCTSTR lpszName, int nDefault)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    int nValue = nDefault;
    if (registry.OpenKey(BuildSectionPath(lpszSection)))
        registry.ReadInt(lpszName, nValue);
    return nValue;
}

BOOL CVrxPWorkspace::StoreSectionInt(LPCTSTR lpszSection, LPCTSTR lpszName, int nValue)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    return registry.MakeKey(BuildSectionPath(lpszSection)) && registry.WriteInt(lpszName, nValue);
}

// The new object isn't kept here but reached through Instance() from then on. The flag, set only
// on this path, makes the destructor delete it and spare a factory that existed before.
BOOL CVrxPWorkspace::CreateToolTipFactory()
{
    if (CVrxPToolTipFactory::Instance() != nullptr)
        return FALSE;
    new CVrxPToolTipFactory;
    m_bToolTipFactoryCreatedHere = TRUE;
    return TRUE;
}

BOOL CVrxPWorkspace::CreateContextMenuManager()
{
    if (CVrxPContextMenuManager::Instance() != nullptr)
        return FALSE;
    new CVrxPContextMenuManager;
    m_bContextMenuManagerCreatedHere = TRUE;
    return TRUE;
}

BOOL CVrxPWorkspace::CreateKeyboardManager()
{
    if (CVrxPKeyboardManager::Instance() != nullptr)
        return FALSE;
    new CVrxPKeyboardManager;
    m_bKeyboardManagerCreatedHere = TRUE;
    return TRUE;
}

// FALSE from the Create call only means that an instance exists already, so Instance() answers in
// both cases.
CVrxPToolTipFactory* CVrxPWorkspace::AcquireToolTipFactory()
{
    CreateToolTipFactory();
    return CVrxPToolTipFactory::Instance();
}

CVrxPContextMenuManager* CVrxPWorkspace::AcquireContextMenuManager()
{
    CreateContextMenuManager();
    return CVrxPContextMenuManager::Instance();
}
