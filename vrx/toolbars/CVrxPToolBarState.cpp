// The bar's stored state: its buttons in an archive and under the registry,
// and the options every bar shares.

#include "toolbars/CVrxPToolBar.h"

#include "files/CArchive.h"
#include "foundation/CVrxPArchivedValue.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPStoredButton.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/VrxPButtonList.h"

#include <vector>

namespace
{
// The list is first archived into memory and the value is written only if that succeeds, so a
// failed archive writes nothing.
BOOL WriteButtonList(CVrxPRegistry& registry, LPCTSTR lpszName, CObList& buttons)
{
    std::vector<BYTE> bytes;
    return CVrxPArchivedValue::Store(bytes, CVrxPArchivedValue::growBytes, [&](CArchive& ar) { buttons.Serialize(ar); }) &&
           registry.WriteBinary(lpszName, bytes.data(), static_cast<UINT>(bytes.size()));
}

// The raw bytes belong to this function once read and are freed whether or not they load. After a
// success the caller owns the buttons in the list.
BOOL ReadButtonListValue(CVrxPRegistry& registry, LPCTSTR lpszName, CObList& loaded)
{
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.ReadBinary(lpszName, pData, nSize))
        return FALSE;
    const BOOL bLoaded = VrxPLoadButtonList(pData, nSize, RUNTIME_CLASS(CVrxPToolbarButton), loaded);
    delete[] pData;
    return bLoaded;
}

// The counts are taken only from a value that reads whole: a damaged one
// must not leave half of its entries behind.
BOOL ReadCommandsUsage(CVrxPRegistry& registry)
{
    // The first read fills a throwaway object; only if it succeeds does the second one touch the
    // global counts.
    CVrxPCommandUsage checked;
    return registry.ReadArchived("CommandsUsage", checked) &&
           registry.ReadArchived("CommandsUsage", CVrxPCommandUsage::Global());
}
} // namespace

// An empty list counts as success and writes nothing.
BOOL CVrxPToolBar::SaveOriginalItems(CVrxPRegistry& registry)
{
    return m_originalItems.IsEmpty() || WriteButtonList(registry, "OriginalItems", m_originalItems);
}

// TRUE means that the merge changed something, not merely that the value was read: a missing
// value, an unreadable one and an unchanged list all give FALSE.
BOOL CVrxPToolBar::LoadOriginalItems(CVrxPRegistry& registry)
{
    CObList stored;
    if (!registry.ValueExists("OriginalItems") || !ReadButtonListValue(registry, "OriginalItems", stored))
        return FALSE;
    m_bOriginalsChanged = MergeOriginalItems(stored);
    DeleteButtons(stored);
    return m_bOriginalsChanged;
}

// A missing, damaged or empty value leaves the current reset buttons alone, and the result is TRUE
// even then.
BOOL CVrxPToolBar::LoadResetItems(CVrxPRegistry& registry)
{
    CObList stored;
    if (registry.ValueExists("OrigResetItems") && ReadButtonListValue(registry, "OrigResetItems", stored) &&
        !stored.IsEmpty())
        ReplaceResetButtons(stored);
    DeleteButtons(stored);
    return TRUE;
}

// Both halves must keep the same order: alignment, visibility, buttons, text label flag, window
// text, length of the recently used list. A locked bar stops after the first two in both
// directions, so its lock must be the same when it is read as when it was stored.
void CVrxPToolBar::Serialize(CArchive& ar)
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    // Only the reading half needs this. The length is always written now, but a packed state below
    // mruLengthVersion is read without it, and the bar then keeps the length it has.
    const BOOL bMruStored = CVrxPMenuStore::IsStoring() ||
                            (pWorkspace != nullptr && pWorkspace->PackedStateVersion() >= mruLengthVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<int>(GetBarStyle() & CBRS_ALIGN_ANY);
        ar << static_cast<int>(m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0);
        // A locked bar's buttons always come from its resource.
        if (m_bLocked)
            return;
        // A borrowed list: the buttons still belong to the bar, so nothing is deleted when it goes
        // out of scope.
        CObList stored;
        for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        {
            CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
            if (KeepsInState(*pButton))
                stored.AddTail(pButton);
        }
        stored.Serialize(ar);
        ar << static_cast<int>(m_bTextLabels);
        CString text;
        if (m_hWnd != NULL)
            GetWindowText(text);
        ar << text << m_nMruLength;
        return;
    }
    int nAlignment = 0, nVisible = 0, nTextLabels = 0;
    ar >> nAlignment >> nVisible;
    SetBarStyle(GetBarStyle() | (static_cast<DWORD>(nAlignment) & CBRS_ALIGN_ANY));
    if (m_bLocked)
        return;
    // Read into a list of its own, so that an exception in the middle of the buttons leaves the
    // bar's present ones in place.
    CObList loaded;
    try
    {
        VrxPReadButtonList(ar, RUNTIME_CLASS(CVrxPToolbarButton), loaded);
    }
    catch (CException*)
    {
        DeleteButtons(loaded);
        throw;
    }
    // Taken out before the buttons are deleted, so that it survives, and put back only after the
    // command filter, which therefore never sees it.
    CCustomizeButton* pChevron = DetachCustomizeButton();
    DeleteAllButtons();
    while (!loaded.IsEmpty())
    {
        CVrxPToolbarButton* pButton = AsButton(loaded.RemoveHead());
        // Checked and pressed are momentary states and must not come back with a saved button.
        pButton->style &= ~(CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::stylePressed);
        pButton->AttachToParent(this);
        m_buttons.AddTail(pButton);
    }
    // Runs from the end because a deletion shifts the entries behind it: removing entry 3 of 5
    // moves only entry 4, which has already been checked.
    for (int i = ButtonCount() - 1; i >= 0; i--)
        if (!CommandAllowed(ButtonAt(i)->commandId))
            DeleteEntry(i);
    ReattachCustomizeButton(pChevron);
    RebuildMnemonicMap();
    ar >> nTextLabels;
    // The flag has been read in either case, so the text after it is found at the right place even
    // when labels are not allowed.
    if (AllowsTextLabels())
        m_bTextLabels = nTextLabels != 0;
    CString text;
    ar >> text;
    if (m_hWnd != NULL)
        SetWindowText(text);
    if (bMruStored)
        ar >> m_nMruLength;
}

// Serialize asks this for each button it stores. A button that cannot be dragged is kept only if
// it is a menu button on a bar whose control ID lies in the tear-off range.
BOOL CVrxPToolBar::KeepsInState(const CVrxPToolbarButton& button) const
{
    if (button.IsDraggable())
        return TRUE;
    // A torn-off menu's submenus exist nowhere else: they stay with the bar.
    const CVrxPTearOffIdPool* pPool = CVrxPTearOffIdPool::Instance();
    return pPool != nullptr && m_hWnd != NULL && pPool->InRange(static_cast<UINT>(GetDlgCtrlID())) &&
           dynamic_cast<const CVrxPToolbarMenuButton*>(&button) != nullptr;
}

// An index of -1 stands for the bar's control ID, and an nID of -1 leaves the third part out of
// the key. Storing, restoring and removing all build the key here, so they must be given the same
// arguments to meet the same state.
CString CVrxPToolBar::BuildToolbarKeyPath(LPCTSTR lpszProfile, int nIndex, int nID) const
{
    const CString path = VrxPBuildRegistryPath(toolBarsSection, lpszProfile);
    const int nBarId = nIndex == -1 ? GetDlgCtrlID() : nIndex;
    CString key;
    if (nID == -1)
        key.Format(toolBarKeyFormat, (LPCTSTR)path, nBarId);
    else
        key.Format(toolBarFrameKeyFormat, (LPCTSTR)path, nBarId, nID);
    return key;
}

// The buttons first, then the bar's place; a failure of either fails the
// store.
BOOL CVrxPToolBar::StoreToRegistry(LPCTSTR lpszProfile, int nIndex, int nID)
{
    BOOL bStored = FALSE;
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        if (registry.MakeKey(BuildToolbarKeyPath(lpszProfile, nIndex, nID)))
        {
            CString name;
            if (m_hWnd != NULL)
                GetWindowText(name);
            // The writes stop at the first failure, so the values after it are not written. A bar
            // without a window has no name to store.
            bStored = (m_hWnd == NULL || registry.WriteString("Name", name)) &&
                      registry.WriteArchived("Buttons", *this) && SaveOriginalItems(registry) &&
                      (m_resetButtons.IsEmpty() || WriteButtonList(registry, "OrigResetItems", m_resetButtons));
        }
    }
    // Tried even if the buttons failed to store, so the place can be saved on its own while the
    // result is still FALSE.
    const BOOL bPlaceStored = m_hWnd == NULL || CVrxPControlBar::StoreToRegistry(lpszProfile, nIndex, nID);
    return bStored && bPlaceStored;
}

// A damaged state is reported and the bar is rebuilt from its resource (or
// left empty without one) rather than half loaded. Saved buttons then follow
// the changes of the resource since they were saved.
BOOL CVrxPToolBar::RestoreFromRegistry(LPCTSTR lpszProfile, int nIndex, int nID)
{
    BOOL bButtonsRead = FALSE;
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        // Without a key or saved buttons the bar is left untouched, its place included.
        if (!registry.OpenKey(BuildToolbarKeyPath(lpszProfile, nIndex, nID)) || !registry.ValueExists("Buttons"))
            return FALSE;
        bButtonsRead = registry.ReadArchived("Buttons", *this);
        if (!bButtonsRead)
        {
            // The chevron is the bar's own and was never part of the state.
            CCustomizeButton* pChevron = DetachCustomizeButton();
            DeleteAllButtons();
            ReattachCustomizeButton(pChevron);
            // The bar's own resource, not a subclass's wider reset: a menu
            // bar rebuilds the one menu being loaded itself.
            CVrxPToolBar::RestoreOriginalState();
        }
        LoadResetItems(registry);
        // Merging is only for saved buttons; a bar just rebuilt from its resource has nothing
        // older to bring up to date.
        if (bButtonsRead)
            LoadOriginalItems(registry);
    }
    if (m_hWnd == NULL)
        return bButtonsRead;
    // A bar whose place was never stored keeps where it is; one whose
    // buttons were damaged still goes back there, and says it failed.
    CVrxPControlBar::RestoreFromRegistry(lpszProfile, nIndex, nID);
    // Comes after the place is restored, since that can turn the bar, and the size passed to the
    // dock row depends on its alignment.
    RecalcBarLayout();
    FitDockRowExtent(CalcBarSize(TRUE, IsAlignedHorizontally()));
    return bButtonsRead;
}

BOOL CVrxPToolBar::RemoveStateFromRegistry(LPCTSTR lpszProfile, int nIndex, int nID)
{
    CVrxPRegistryHolder holder;
    return holder.Open(FALSE, FALSE).RemoveKey(BuildToolbarKeyPath(lpszProfile, nIndex, nID), FALSE);
}

BOOL CVrxPToolBar::StoreGlobalOptions(LPCTSTR lpszProfile)
{
    CString key;
    key.Format(parametersKeyFormat, (LPCTSTR)VrxPBuildRegistryPath(toolBarsSection, lpszProfile));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(key))
        return FALSE;
    // The chain ends at the first write that fails, so a FALSE result can leave the earlier
    // options stored.
    return registry.WriteInt("Tooltips", showTooltips) && registry.WriteInt("ShortcutKeys", showShortcutKeys) &&
           registry.WriteInt("LargeIcons", largeIcons) && registry.WriteInt("MenuAnimation", menuAnimation) &&
           registry.WriteInt("RecentlyUsedMenus", CVrxPMenuBar::recentlyUsedMenus) &&
           registry.WriteInt("MenuShadows", menuShadows) &&
           registry.WriteInt("ShowAllMenusAfterDelay", showAllMenusAfterDelay) &&
           registry.WriteInt("Look2000", CVrxPVisualManager::Instance()->look2000) &&
           registry.WriteArchived("CommandsUsage", CVrxPCommandUsage::Global());
}

BOOL CVrxPToolBar::ReadGlobalOptions(LPCTSTR lpszProfile)
{
    CString key;
    key.Format(parametersKeyFormat, (LPCTSTR)VrxPBuildRegistryPath(toolBarsSection, lpszProfile));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(key))
        return FALSE;
    int nAnimation = 0;
    int nLook2000 = 0;
    // Starts from the current option, so if an earlier value cannot be read, the call below passes
    // the option back unchanged.
    int nLargeIcons = largeIcons;
    const BOOL bAllRead =
        registry.ReadInt("Tooltips", showTooltips) && registry.ReadInt("ShortcutKeys", showShortcutKeys) &&
        registry.ReadInt("LargeIcons", nLargeIcons) && registry.ReadInt("MenuAnimation", nAnimation) &&
        registry.ReadInt("RecentlyUsedMenus", CVrxPMenuBar::recentlyUsedMenus) &&
        registry.ReadInt("MenuShadows", menuShadows) &&
        registry.ReadInt("ShowAllMenusAfterDelay", showAllMenusAfterDelay) &&
        registry.ReadInt("Look2000", nLook2000) && ReadCommandsUsage(registry);
    menuAnimation = nAnimation;
    // Goes through the setter rather than assigning the option, so that existing bars are resized
    // and laid out if it changed.
    SetLargeIcons(nLargeIcons);
    CVrxPVisualManager::Instance()->ApplyLook2000Option(nLook2000);
    return bAllRead;
}

// Reads this one option ahead of the others and lays out no bar. When ReadGlobalOptions later
// finds the same value, SetLargeIcons sees no difference and returns early. If the key or value
// cannot be read, the option and sizes stay as they were.
BOOL CVrxPToolBar::ReadLargeIconsOption(LPCTSTR lpszProfile)
{
    CString key;
    key.Format(parametersKeyFormat, (LPCTSTR)VrxPBuildRegistryPath(toolBarsSection, lpszProfile));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    int nLargeIcons = 0;
    if (!registry.OpenKey(key) || !registry.ReadInt("LargeIcons", nLargeIcons))
        return FALSE;
    largeIcons = nLargeIcons != 0;
    // The frame's bars are made next, at the sizes of the option.
    MatchLargeSizesToOption();
    return TRUE;
}
