// The client area's arrangement saved to and loaded from the registry.

#include "docking/mdi/CVrxPMainClientAreaWnd.h"

#include "core/CException.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/mdi/CVrxPMDITabsState.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"

#include <algorithm>
#include <new>
#include <vector>

namespace
{
using State = CVrxPMDITabsState;

// SaveState and LoadState both use this name, and the whole arrangement lies in this one binary
// value.
const char stateValue[] = "MDITabsState";
// Entries hold the hosted pane's id from this stored version on.
const int paneIdVersion = 0x901FF;

// A tab window goes back to where it stood (stored on the screen).
void PlaceAtStoredRect(CWnd& tabs, const RECT& stored)
{
    // The conversion changes the rectangle in place, so it works on a copy. A child window is
    // positioned in its parent's client coordinates, while a window without a parent keeps the
    // screen ones.
    CRect rect(stored);
    if (CWnd* pParent = tabs.GetParent())
        pParent->ScreenToClient(&rect);
    tabs.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The number lets several client areas under one profile keep separate keys: nId 3 ends the path
// in "MDIClientArea-3", and -1 ends it in "MDIClientArea--1".
CString StateKey(LPCTSTR lpszProfileName, int nId)
{
    CString key;
    key.Format("%sMDIClientArea-%d", static_cast<LPCTSTR>(VrxPBuildRegistryPath("MDIClientArea", lpszProfileName)),
               nId);
    return key;
}

// The control id of the docking pane the child shows as its document.
int HostedPaneId(CVrxPMDIChildWnd* pChild)
{
    // A pane without a window has no control id to ask for, so it is recorded like a child that
    // hosts no pane.
    const CVrxPDockingControlBar* pPane = pChild->GetHostedBar();
    return pPane != nullptr && pPane->GetSafeHwnd() != NULL ? pPane->GetDlgCtrlID() : State::noPane;
}

// The child hands its object out through the pointer argument, and document.object takes it over.
// A null pointer simply leaves the document without an object.
State::Document DocumentOf(CVrxPMDIChildWnd* pChild)
{
    State::Document document;
    CObject* pObject = nullptr;
    document.name = pChild->DocumentName(&pObject);
    document.object.reset(pObject);
    return document;
}
} // namespace

// Takes down one tab window, for the MDI tabs as well as for each tab group. ApplyState and
// ApplyGroups read the same fields back.
State::TabWindow CVrxPMainClientAreaWnd::StoredTabWindow(CVrxPTabWnd& tabWnd)
{
    State::TabWindow stored;
    for (int i = 0; i < tabWnd.CountTabs(); i++)
    {
        CWnd* pWnd = tabWnd.TabWindowAt(i);
        // A tab whose window is missing or is no library child still gets an entry, with its
        // document and pane id left at their defaults. The entries thus match the tab positions
        // that stored.active counts.
        CVrxPMDIChildWnd* pChild = pWnd != nullptr ? LibraryChild(pWnd->GetSafeHwnd()) : nullptr;
        State::Tab tab;
        if (pChild != nullptr)
        {
            tab.document = DocumentOf(pChild);
            tab.paneId = HostedPaneId(pChild);
        }
        tabWnd.TabLabelAt(i, tab.label);
        // The edge belongs to the whole tab window but is repeated in each tab's entry, and
        // ApplyGroups sets it from there.
        tab.resizeEdge = tabWnd.ResizeEdge();
        tab.color = static_cast<int>(tabWnd.TabColorAt(i));
        stored.tabs.push_back(std::move(tab));
    }
    // Only an empty tab window stores -1. If there are tabs but the index comes back as -1, the
    // first tab (0) is stored.
    stored.active = stored.tabs.empty() ? -1 : std::max(0, tabWnd.ActiveTabIndex());
    stored.activeGroup = tabWnd.ActiveTabGroup;
    stored.autoColors = tabWnd.UsesAutoTabColors();
    stored.palette = tabWnd.AutoColorPalette();
    // This flag comes from the client area's options, while the values around it are asked of the
    // tab window itself.
    stored.tabListButton = m_options.tabListButton;
    stored.reorderByDrag = tabWnd.AllowDragReorder;
    stored.borderSize = std::max(0, tabWnd.TabBorderSize());
    // These are screen coordinates, which PlaceAtStoredRect turns back into the parent's when
    // loading.
    tabWnd.GetWindowRect(&stored.windowRect);
    return stored;
}

// Fills one of three forms after the common settings: one tab window for MDI tabs, one for each
// tab group, or a list of child windows with their placements.
CVrxPMDITabsState CVrxPMainClientAreaWnd::CurrentState()
{
    State state;
    // The values are matched to the members by position, so this order must follow the declaration
    // of the options.
    state.options = {m_options.location,   m_options.style,         m_options.closeButton,   m_options.icons,
                     m_options.autoColors, m_options.tabListButton, m_options.reorderByDrag, m_options.borderSize};
    state.mdiTabsOn = m_mdiTabsOn;
    state.groupsOn = m_groupsOn;
    state.tabsShown = m_tabsShown;
    state.arrangement = m_arrangement;
    state.resizeMargin = m_resizeMargin;
    state.newGroupZone = m_newGroupZone;
    const HWND hActive = reinterpret_cast<HWND>(::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0));
    if (m_mdiTabsOn)
    {
        // ApplyState takes the front entry in this mode, so there must be one even when it has no
        // tabs.
        state.tabWindows.push_back(StoredTabWindow(m_mainTabs));
        return state;
    }
    if (m_groupsOn)
    {
        for (CVrxPTabWnd* pGroup : m_groups)
            state.tabWindows.push_back(StoredTabWindow(*pGroup));
        return state;
    }
    // GetWindow walks from the topmost window down. Reversing puts the bottom one first, so that
    // reopening in stored order stacks them as before: A over B over C is stored as C, B, A.
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    std::reverse(children.begin(), children.end());
    for (HWND hChild : children)
    {
        CVrxPMDIChildWnd* pChild = LibraryChild(hChild);
        if (pChild == nullptr)
            continue;
        State::Child child;
        child.document = DocumentOf(pChild);
        child.paneId = HostedPaneId(pChild);
        WINDOWPLACEMENT placement = {};
        // GetWindowPlacement requires the length to be set beforehand.
        placement.length = sizeof(placement);
        // A child without a document name, or whose placement cannot be read, is left out of the
        // list.
        if (child.document.name.IsEmpty() || !::GetWindowPlacement(hChild, &placement))
            continue;
        child.flags = static_cast<int>(placement.flags);
        child.maxPosition = placement.ptMaxPosition;
        child.minPosition = placement.ptMinPosition;
        child.normalPosition = placement.rcNormalPosition;
        child.showCmd = static_cast<int>(placement.showCmd);
        child.active = hChild == hActive;
        state.children.push_back(std::move(child));
    }
    return state;
}

// Builds the bytes in memory and reads them back as a trial before the registry is opened, so a
// failure up to there leaves the earlier stored value untouched.
BOOL CVrxPMainClientAreaWnd::SaveState(LPCTSTR lpszProfileName, int nId)
{
    if (GetSafeHwnd() == NULL || MDIFrame() == nullptr)
        return FALSE;
    std::vector<BYTE> bytes;
    // An object a child handed over may refuse to be written, and memory may
    // run out: nothing is stored then.
    try
    {
        bytes = CurrentState().Bytes();
    }
    catch (CException* e)
    {
        // Framework exceptions are caught by pointer and must be released with their own Delete.
        e->Delete();
        return FALSE;
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
    // An object of a class the application did not name would make the
    // stored value one that never loads.
    if (!State().Read(bytes, TRUE, MDIFrame()->RegisteredDocumentClass()))
        return FALSE;
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    // The value is written only once the key was made, and either failure gives FALSE.
    return registry.MakeKey(StateKey(lpszProfileName, nId)) &&
           registry.WriteBinary(stateValue, bytes.data(), static_cast<UINT>(bytes.size()));
}

// The whole value is read and checked before any child is closed: damaged
// or foreign bytes leave the open windows as they are.
BOOL CVrxPMainClientAreaWnd::LoadState(LPCTSTR lpszProfileName, int nId)
{
    if (GetSafeHwnd() == NULL || MDIFrame() == nullptr)
        return FALSE;
    std::vector<BYTE> bytes;
    {
        // The inner block ends the holder's life before the state is parsed and applied, so no
        // window is closed or opened while it exists.
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        BYTE* pData = nullptr;
        UINT nSize = 0;
        if (!registry.OpenKey(StateKey(lpszProfileName, nId)) || !registry.ReadBinary(stateValue, pData, nSize))
            return FALSE;
        // The buffer from ReadBinary belongs to the caller: it is copied here and then freed as an
        // array.
        bytes.assign(pData, pData + nSize);
        delete[] pData;
    }
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    // Without a workspace this is FALSE, so the layout without pane ids is the first one tried.
    const BOOL bWithPaneIds = pWorkspace != nullptr && pWorkspace->PackedStateVersion() > paneIdVersion;
    State state;
    // Without a workspace, or without a stored version, nothing tells which
    // layout the entries have, and this system always writes pane ids: the
    // layout the version names is tried first, then the other one.
    const CRuntimeClass* pDocumentClass = MDIFrame()->RegisteredDocumentClass();
    if (!state.Read(bytes, bWithPaneIds, pDocumentClass) && !state.Read(bytes, !bWithPaneIds, pDocumentClass))
        return FALSE;
    // TRUE means that the bytes were understood. Documents that do not reopen are skipped and do
    // not change the result.
    ApplyState(state);
    return TRUE;
}

// The pane leaves its place (its tab group included) and is shown as a
// document again; null when the id names no docking pane.
CVrxPMDIChildWnd* CVrxPMainClientAreaWnd::PaneDocument(CVrxPMDIFrameWnd* pFrame, int nPaneId)
{
    // The id may belong to a bar of another kind, which the cast turns into null.
    CVrxPDockingControlBar *pPane =
        dynamic_cast<CVrxPDockingControlBar *>(pFrame->LookupBarById(static_cast<UINT>(nPaneId)));
    if (pPane == nullptr || pPane->GetSafeHwnd() == NULL)
        return nullptr;
    // A pane that already shows as a document keeps its child, so nothing is moved twice.
    if (pPane->GetDocumentChild() == nullptr)
        pPane->BecomeDocumentOf(pFrame);
    return pPane->GetDocumentChild();
}

// With pTabs only that window's tabs are closed, otherwise all library children of the client
// area. The handles are gathered first because each close changes the tab list and the chain of
// siblings being walked.
void CVrxPMainClientAreaWnd::CloseAllChildren(CVrxPBaseTabWnd* pTabs)
{
    std::vector<HWND> children;
    if (pTabs != nullptr)
    {
        for (int i = pTabs->CountTabs() - 1; i >= 0; i--)
            if (CWnd* pTab = pTabs->TabWindowAt(i); pTab != nullptr && LibraryChild(pTab->GetSafeHwnd()) != nullptr)
                children.push_back(pTab->GetSafeHwnd());
    }
    else
        for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            if (LibraryChild(hChild) != nullptr)
                children.push_back(hChild);
    // Closing one window may already have destroyed another from the list. A window that refuses
    // WM_CLOSE stays open.
    for (HWND hChild : children)
        if (::IsWindow(hChild))
            ::SendMessage(hChild, WM_CLOSE, 0, 0);
}

// Reopens one stored entry, as a pane or as a document, and returns null when there is nothing to
// show, which the callers skip. Tabs pass TRUE for bFirstByName and the window list passes FALSE.
CVrxPMDIChildWnd* CVrxPMainClientAreaWnd::OpenStoredDocument(State::Document& document, int nPaneId,
                                                             BOOL bFirstByName)
{
    CVrxPMDIFrameWnd* pFrame = MDIFrame();
    // A tab names its pane only without a document; a window of the list
    // always does.
    if (nPaneId != State::noPane && (document.name.IsEmpty() || !bFirstByName))
        return PaneDocument(pFrame, nPaneId);
    if (document.name.IsEmpty())
        return nullptr;
    // For tabs, the first entry of a name opens the document and later ones open further windows
    // on it: two tabs named "a.txt" call OpenDocumentWindow, then OpenAnotherWindow. Entries of
    // the window list go straight to OpenAnotherWindow.
    const BOOL bOpen = m_openedDocuments.Find(document.name) != NULL;
    if (bOpen || !bFirstByName)
        return pFrame->OpenAnotherWindow(document.name, document.object.get());
    m_openedDocuments.AddTail(document.name);
    return pFrame->OpenDocumentWindow(document.name, document.object.get());
}

// Closes the present children, takes over the options, switches off modes the state does not use
// and rebuilds the stored one. m_restoring is set while documents reopen, and each branch must
// clear it again, ApplyGroups doing so itself.
void CVrxPMainClientAreaWnd::ApplyState(State& state)
{
    CloseAllChildren();
    m_restoring = TRUE;
    m_options.location = state.options.location;
    m_options.style = state.options.style;
    m_options.closeButton = state.options.closeButton;
    m_options.icons = state.options.icons;
    m_options.autoColors = state.options.autoColors;
    m_options.tabListButton = state.options.tabListButton;
    m_options.reorderByDrag = state.options.reorderByDrag;
    m_options.borderSize = state.options.borderSize;
    // Names left from an earlier load would make a document's first window count as a further one.
    m_openedDocuments.RemoveAll();
    if (!state.mdiTabsOn && m_mdiTabsOn)
        EnableMDITabs(FALSE, m_options);
    if (!state.groupsOn && m_groupsOn)
        EnableTabGroups(FALSE, m_options);
    if (state.mdiTabsOn)
    {
        // Relies on the state holding at least one tab window in this mode, as CurrentState writes
        // it.
        State::TabWindow& strip = state.tabWindows.front();
        // The tabs keep their stored order, whatever order the windows lie in.
        std::vector<HWND> made;
        // Runs parallel to made: a tab that does not reopen adds to neither, so made[i] and
        // colors[i] belong together.
        std::vector<COLORREF> colors;
        for (State::Tab& tab : strip.tabs)
        {
            CVrxPMDIChildWnd* pChild = OpenStoredDocument(tab.document, tab.paneId, TRUE);
            if (pChild == nullptr)
                continue;
            m_mainTabs.AppendTab(pChild, tab.label, -1, TRUE);
            made.push_back(pChild->GetSafeHwnd());
            colors.push_back(static_cast<COLORREF>(tab.color));
        }
        // The strip's own values replace those copied from the state's options, because
        // EnableMDITabs is handed m_options.
        m_options.autoColors = strip.autoColors;
        m_options.tabListButton = strip.tabListButton;
        m_options.reorderByDrag = strip.reorderByDrag;
        m_options.borderSize = strip.borderSize;
        m_mainTabs.AssignAutoColorPalette(strip.palette);
        PlaceAtStoredRect(m_mainTabs, strip.windowRect);
        m_restoring = FALSE;
        EnableMDITabs(TRUE, m_options);
        // Setting the palette and the automatic colours clears every tab's
        // colour, so the stored ones come last.
        for (size_t i = 0; i < made.size(); i++)
            m_mainTabs.SetTabColorAt(m_mainTabs.TabIndexFromHwnd(made[i]), colors[i]);
        // The size is not zero here, so subtracting one cannot wrap. A stored index of 4 with
        // three reopened windows becomes min(4, 2) = 2, the last one.
        if (!made.empty())
        {
            const size_t nActive = std::min(static_cast<size_t>(strip.active), made.size() - 1);
            ::SendMessage(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(made[nActive]), 0);
        }
        UpdateTabs(TRUE);
        m_mainTabs.ArrangeTabs();
    }
    else if (state.groupsOn)
    {
        ApplyGroups(state);
    }
    else
    {
        // Activation waits until all windows are placed, since opening and showing later ones can
        // change which is active.
        HWND hActive = NULL;
        BOOL bMaximized = FALSE;
        for (State::Child& child : state.children)
        {
            CVrxPMDIChildWnd* pChild = OpenStoredDocument(child.document, child.paneId, FALSE);
            if (pChild == nullptr)
                continue;
            WINDOWPLACEMENT placement = {};
            placement.length = sizeof(placement);
            placement.flags = static_cast<UINT>(child.flags);
            // Once one child is maximized, all later ones are too: stored normal, maximized,
            // normal is shown as normal, maximized, maximized. Each still gets its own normal
            // rectangle to restore to.
            placement.showCmd = bMaximized ? SW_MAXIMIZE : static_cast<UINT>(child.showCmd);
            placement.ptMaxPosition = child.maxPosition;
            placement.ptMinPosition = child.minPosition;
            placement.rcNormalPosition = child.normalPosition;
            pChild->SetWindowPlacement(&placement);
            if (placement.showCmd == SW_MAXIMIZE)
                bMaximized = TRUE;
            if (child.active)
                hActive = pChild->GetSafeHwnd();
        }
        m_restoring = FALSE;
        if (hActive != NULL)
            ::SendMessage(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hActive), 0);
    }
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
}

// Makes a group for each stored tab window, drops those left empty, then switches the mode on and
// sets what that step would reset. The caller has already closed the old children.
void CVrxPMainClientAreaWnd::ApplyGroups(State& state)
{
    m_groupsOn = TRUE;
    m_resizeMargin = state.resizeMargin;
    m_newGroupZone = state.newGroupZone;
    CVrxPTabWnd* pActiveGroup = nullptr;
    // The made groups with each tab's window and stored colour.
    std::vector<std::pair<CVrxPTabWnd*, std::vector<std::pair<HWND, COLORREF>>>> made;
    for (State::TabWindow& stored : state.tabWindows)
    {
        CVrxPTabWnd* pGroup = CreateTabWindow(nullptr);
        if (pGroup == nullptr)
            continue;
        std::vector<std::pair<HWND, COLORREF>> windows;
        for (State::Tab& tab : stored.tabs)
        {
            // Set again for each tab, so the last tab's value is the one that remains.
            pGroup->SetResizeEdge(tab.resizeEdge);
            CVrxPMDIChildWnd* pChild = OpenStoredDocument(tab.document, tab.paneId, TRUE);
            if (pChild == nullptr)
                continue;
            pGroup->AppendTab(pChild, tab.label, -1, TRUE);
            pChild->SetTabWindow(pGroup);
            windows.emplace_back(pChild->GetSafeHwnd(), static_cast<COLORREF>(tab.color));
        }
        // None of this group's documents reopened. Its entry in m_groupImages goes first, as it
        // would otherwise refer to a deleted group.
        if (windows.empty())
        {
            m_groupImages.erase(pGroup);
            pGroup->DestroyWindow();
            delete pGroup;
            continue;
        }
        // Each kept group overwrites these shared options, so EnableTabGroups below receives those
        // of the last one.
        m_options.autoColors = stored.autoColors;
        m_options.tabListButton = stored.tabListButton;
        m_options.reorderByDrag = stored.reorderByDrag;
        m_options.borderSize = stored.borderSize;
        pGroup->AssignAutoColorPalette(stored.palette);
        PlaceAtStoredRect(*pGroup, stored.windowRect);
        // The group has a tab here, so the upper bound is not negative. With three tabs, a stored
        // -1 becomes 0 and a stored 5 becomes 2.
        pGroup->ActivateTab(std::min(std::max(stored.active, 0), pGroup->CountTabs() - 1));
        if (stored.activeGroup)
            pActiveGroup = pGroup;
        m_groups.push_back(pGroup);
        made.emplace_back(pGroup, std::move(windows));
    }
    // No group follows the last one, so it has no edge to drag, whatever was stored.
    if (!m_groups.empty())
        m_groups.back()->SetResizeEdge(0);
    // Groups whose documents did not reopen are gone: the stored split
    // holds only while two groups remain.
    m_arrangement = m_groups.size() > 1 ? state.arrangement : 0;
    // Two or more groups need a split: a stored 0 becomes 1 here, while a single remaining group
    // keeps 0.
    if (m_arrangement == 0 && m_groups.size() > 1)
        m_arrangement = 1;
    m_restoring = FALSE;
    EnableTabGroups(TRUE, m_options);
    // The automatic colours just applied cleared every tab's own colour.
    for (auto& group : made)
        for (const auto& window : group.second)
            group.first->SetTabColorAt(group.first->TabIndexFromHwnd(window.first), window.second);
    for (CVrxPTabWnd* pGroup : m_groups)
        pGroup->ArrangeTabs();
    // The group marked active may have been dropped, so the first one stands in for it.
    if (pActiveGroup == nullptr && !m_groups.empty())
        pActiveGroup = m_groups.front();
    if (CWnd* pWnd = pActiveGroup != nullptr ? pActiveGroup->ActiveTabWindow() : nullptr)
        ::SendMessage(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}
