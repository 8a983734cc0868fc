/*
 * Shows one page of task groups at a time in a docking pane, tracks the mouse over them and posts
 * a clicked task's command to the pane's owner. A page change first moves the history object, then
 * SwitchToHistoryEntry drops the mouse state and lays out the new page. RelayoutTasks follows most
 * changes: LayoutTasks writes the rectangles that painting, hit testing and the placing of hosted
 * windows then read. Pages, groups and tasks are owned through unique_ptr, while the hot, pressed
 * and animated items are plain pointers that must be cleared before what they point to goes. One
 * state record serves both the archive and the registry.
 */
#include "panes/navigation/CVrxPTasksPane.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPRegistry.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "frames/CFrameWnd.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPMessages.h"
#include "app/CCmdUI.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"
#include "panes/VrxPHandCursor.h"
#include "panes/navigation/CTaskItemCmdUI.h"
#include "panes/navigation/CTasksPaneToolBarButtons.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "windows/FrameworkMessages.h"
#include "toolbars/CVrxPPopupMenuBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPTasksPane, CVrxPDockingControlBar)

BEGIN_MESSAGE_MAP(CVrxPTasksPane, CVrxPDockingControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_COMMAND(idBack, OnBack)
    ON_COMMAND(idForward, OnForward)
    ON_COMMAND(idHome, GoHome)
    ON_COMMAND(idClose, OnClose)
    ON_COMMAND(idOtherPanes, OnOtherPanes)
    ON_UPDATE_COMMAND_UI(idBack, OnUpdateBack)
    ON_UPDATE_COMMAND_UI(idForward, OnUpdateForward)
    ON_UPDATE_COMMAND_UI(idClose, OnUpdateClose)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(WM_GETOBJECT, OnGetObject)
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

namespace
{
// Only -1 means "not set", so a pane's own 0 is a real value: ValueOr(0, 12) gives 0, ValueOr(-1,
// 12) gives 12.
int ValueOr(int nOwn, int nLook)
{
    return nOwn != -1 ? nOwn : nLook;
}
} // namespace

const char CVrxPTasksPane::defaultCaption[] = "Tasks Pane";
const char CVrxPTasksPane::registrySection[] = "VrxPTasksPanes";

// Page 0 exists from construction on, so pages.front() and the fall back to page 0 in AddGroup
// need no check for an empty list. Its name stays empty until Create supplies one.
CVrxPTasksPane::CVrxPTasksPane() : animation(!VrxPGlobals().isRemoteSession)
{
    pages.push_back(std::make_unique<CTasksPanePageItem>("", this));
}

CVrxPTasksPane::~CVrxPTasksPane()
{
    // The menu handle belongs to the pane.
    if (m_hPageMenu != NULL)
        ::DestroyMenu(m_hPageMenu);
}

// The look is asked at each call rather than once, so a change of visual manager takes effect at
// the next layout without touching the pane's own values.
int CVrxPTasksPane::MarginV() const { return ValueOr(verticalMargin, CVrxPVisualManager::Instance()->taskPaneMarginV); }
int CVrxPTasksPane::MarginH() const { return ValueOr(horizontalMargin, CVrxPVisualManager::Instance()->taskPaneMarginH); }
int CVrxPTasksPane::GroupSpacing() const { return ValueOr(groupSpacing, CVrxPVisualManager::Instance()->taskGroupSpacing); }
int CVrxPTasksPane::CaptionHeight() const
{
    return ValueOr(captionHeight, CVrxPVisualManager::Instance()->taskGroupCaptionHeight);
}
int CVrxPTasksPane::CaptionIndentV() const
{
    return ValueOr(captionIndentV, CVrxPVisualManager::Instance()->taskCaptionIndentV);
}
int CVrxPTasksPane::TaskIndent() const { return ValueOr(taskIndent, CVrxPVisualManager::Instance()->taskIndentH); }
int CVrxPTasksPane::IconGap() const { return ValueOr(iconTextGap, CVrxPVisualManager::Instance()->taskIconTextGap); }
int CVrxPTasksPane::TaskSpacing() const { return ValueOr(taskSpacing, CVrxPVisualManager::Instance()->taskSpareMetric); }

// Pages are added at the end only, so the page numbers already held in the history keep their
// meaning. The new page is not shown; the result is its number, 1 for the first page appended.
int CVrxPTasksPane::AppendPage(LPCTSTR lpszName)
{
    pages.push_back(std::make_unique<CTasksPanePageItem>(lpszName, this));
    RebuildPageMenus();
    // A second page may bring the toolbar and the pane's caption.
    if (m_hWnd != NULL)
        RefreshCaptionAndLayout();
    return CountPages() - 1;
}

std::vector<CString> CVrxPTasksPane::PageNames() const
{
    std::vector<CString> names;
    for (const auto& page : pages)
        names.push_back(page->name);
    return names;
}

// Returns the position in the history, not the page number. When the history turns the page down,
// nothing is switched and the position is the old one.
int CVrxPTasksPane::ShowPage(int nPage)
{
    // The new entry follows the one it leaves.
    if (history.ShowPage(nPage, CountPages()))
        SwitchToHistoryEntry(history.Position(), history.Position() - 1);
    return history.Position();
}

// The history has already moved when the switch runs, so the entry left is one further on: going
// back from 3 calls SwitchToHistoryEntry(2, 3).
void CVrxPTasksPane::GoBack()
{
    if (history.GoBack())
        SwitchToHistoryEntry(history.Position(), history.Position() + 1);
}

void CVrxPTasksPane::GoForward()
{
    if (history.GoForward())
        SwitchToHistoryEntry(history.Position(), history.Position() - 1);
}

void CVrxPTasksPane::GoHome()
{
    ShowPage(0);
}

// Names are looked up at the time of the call, so a renamed page appears under its new name. The
// order is that of the history's list, because OnBack takes a menu index as a number of steps.
void CVrxPTasksPane::CollectBackPageNames(std::vector<CString>& names) const
{
    names.clear();
    for (const int nPage : history.BackPages())
        names.push_back(pages[static_cast<size_t>(nPage)]->name);
}

void CVrxPTasksPane::CollectForwardPageNames(std::vector<CString>& names) const
{
    names.clear();
    for (const int nPage : history.ForwardPages())
        names.push_back(pages[static_cast<size_t>(nPage)]->name);
}

// Expects the history to stand at nNew already; nOld serves only to find the page being left. Two
// neighbouring entries may name the same page, and then there is nothing to switch.
void CVrxPTasksPane::SwitchToHistoryEntry(int nNew, int nOld)
{
    const std::vector<int>& entries = history.Entries();
    const int nNewPage = entries[static_cast<size_t>(nNew)];
    // An nOld outside the history, such as the -1 that ShowPage passes for position 0, means that
    // no page is being left.
    const int nOldPage = nOld >= 0 && nOld < history.Length() ? entries[static_cast<size_t>(nOld)] : -1;
    if (nNewPage == nOldPage)
        return;
    // These may point to items of the page being left. Kept, they would let the next button
    // release act on a task that is no longer shown.
    hotGroup = pressedGroup = nullptr;
    hotTask = pressedTask = nullptr;
    // With nothing hot no move would give the capture back.
    ReleaseHoverCapture();
    // Without a window there is nothing to hide, caption or lay out, but the hook and the page
    // menus still have to follow the new page.
    if (m_hWnd == NULL)
    {
        OnPageShown();
        RebuildPageMenus();
        return;
    }
    // Hosted windows are real windows and stay on screen until hidden. PlaceHostedWindows hides
    // them too, but LayoutTasks returns before reaching it when the tasks area is empty.
    if (nOldPage >= 0)
        for (const auto& group : groups)
            if (group->page == pages[static_cast<size_t>(nOldPage)].get())
                for (const auto& task : group->tasks)
                    if (task->hostedWindow != NULL)
                        ::ShowWindow(task->hostedWindow, SW_HIDE);
    RefreshCaption();
    OnPageShown();
    RebuildPageMenus();
    // Must come before the layout, which starts its first group at an offset taken from the scroll
    // position.
    scroll.position = 0;
    RelayoutTasks(TRUE);
}

void CVrxPTasksPane::RefreshCaption()
{
    if (m_hWnd == NULL)
        return;
    const CString& page = CurrentPageItem()->name;
    // With several pages or a toolbar the window shows the pane's caption and the toolbar's menu
    // button names the page. A single page without a toolbar has its name in the window caption
    // instead.
    const BOOL bPaneCaption = CountPages() > 1 || navigationToolBar || NeedsNavigationToolBar();
    const CString& text = bPaneCaption ? caption : page;
    toolBar.SetMenuButtonText(page);
    // The window text is set past OnSetText: it names the page, not the pane.
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
    // A floating pane's caption is drawn by its mini frame, so that is the window whose frame must
    // be recalculated. Size, place, order and activation stay as they are.
    CWnd* pFramed = GetMiniFrame() != nullptr ? static_cast<CWnd*>(GetMiniFrame()) : this;
    pFramed->SetWindowPos(nullptr, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CVrxPTasksPane::RefreshCaptionAndLayout()
{
    RefreshCaption();
    RelayoutTasks(TRUE);
}

BOOL CVrxPTasksPane::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                            DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwPaneFlags)
{
    if (!CVrxPDockingControlBar::Create(lpszCaption, pParentWnd, sizeDefault, bHasGripper, nID, dwStyle,
                                        dwTabbedStyle, dwPaneFlags))
        return FALSE;
    // The window gets its text after WM_CREATE: page 0 takes it now.
    if (caption.IsEmpty())
        caption = defaultCaption;
    // Page 0 takes the pane's caption as its name, so a pane of one page reads the same whichever
    // of the two RefreshCaption picks. It has to be set before that call reads it.
    pages.front()->name = caption;
    RebuildPageMenus();
    RefreshCaption();
    return TRUE;
}

int CVrxPTasksPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A missing window name leaves the caption empty here; Create then replaces it with the
    // default.
    caption = lpCreateStruct->lpszName != nullptr ? lpCreateStruct->lpszName : "";
    CreateTaskFonts();
    CreateCaptionTooltips();
    // Without its toolbar the pane still works, without fonts or scroll bar.
    if (CreateNavigationToolBar())
        scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, 1);
    return 0;
}

// Keeps the caption member in step with text set from outside. Null text leaves the member alone.
// RefreshCaption goes round this handler, otherwise showing a page name would overwrite the pane's
// caption.
LRESULT CVrxPTasksPane::OnSetText(WPARAM, LPARAM lParam)
{
    const LRESULT result = Default();
    if (lParam != 0)
        caption = reinterpret_cast<LPCTSTR>(lParam);
    return result;
}

// The back and forward menus send their command with the chosen entry as
// the last chosen index. Only a choice from the history button's own menu
// counts: an index another popup left behind is not taken for one.
void CVrxPTasksPane::OnBack()
{
    // Read and cleared in one go, so that a later plain click on the button is not taken for a
    // menu choice.
    const int i = CVrxPPopupMenuBar::lastChosenIndex;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    // A menu choice may jump over several entries, so the old position is read before GoBackBy
    // moves it; position + 1 would name the wrong page to leave.
    if (i < 0 || toolBar.backButton == nullptr || !toolBar.backButton->arrowClicked)
        GoBack();
    else if (const int nOld = history.Position(); history.GoBackBy(i))
        SwitchToHistoryEntry(history.Position(), nOld);
}

void CVrxPTasksPane::OnForward()
{
    // Works as in OnBack, with the forward button and forward steps.
    const int i = CVrxPPopupMenuBar::lastChosenIndex;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    if (i < 0 || toolBar.forwardButton == nullptr || !toolBar.forwardButton->arrowClicked)
        GoForward();
    else if (const int nOld = history.Position(); history.GoForwardBy(i))
        SwitchToHistoryEntry(history.Position(), nOld);
}

void CVrxPTasksPane::OnClose()
{
    // Asked again here because the command can arrive by other ways than the button that
    // OnUpdateClose greys.
    if (CanClose())
        HandleCloseButton();
}

// The page menu's items all send this command; the chosen item names the page.
void CVrxPTasksPane::OnOtherPanes()
{
    // The index is used directly as a page number, so the page menu has to list the pages in page
    // order.
    const int nPage = CVrxPPopupMenuBar::lastChosenIndex;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    ShowPage(nPage);
}

void CVrxPTasksPane::OnUpdateBack(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(history.CanGoBack());
}

void CVrxPTasksPane::OnUpdateForward(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(history.CanGoForward());
}

void CVrxPTasksPane::OnUpdateClose(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanClose());
}

// Tells whether the stored state is new enough to hold an optional part. Without a workspace the
// version is unknown and the part counts as absent. One version, versionWithoutPages, is excluded
// by equality even where it is high enough by number.
BOOL CVrxPTasksPane::WorkspaceAtLeast(int nVersion)
{
    const CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    if (pWorkspace == nullptr)
        return FALSE;
    const int nStored = pWorkspace->PackedStateVersion();
    return nStored >= nVersion && nStored != versionWithoutPages;
}

// An nIndex of -1 stands for the pane's control ID, so panes with different IDs get different
// keys. Storing and restoring must pass the same name and indexes, or the restore looks under
// another key.
CString CVrxPTasksPane::KeyName(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const
{
    const CString path = VrxPBuildRegistryPath(registrySection, lpszProfileName);
    return CVrxPTasksPaneState::KeyName(path, nIndex == -1 ? static_cast<int>(GetDlgCtrlID()) : nIndex, nSubIndex);
}

// Serves for saving and also as the starting point for loading: what a load leaves out keeps the
// pane's present value.
CVrxPTasksPaneState CVrxPTasksPane::SavedState() const
{
    CVrxPTasksPaneState state;
    state.alignment = GetAlignment();
    state.visible = IsBarVisible();
    // The members themselves are saved, not the results of MarginV() and the like, so a -1 is
    // stored as -1 and the metric goes on following the look after a restore.
    state.metrics = {verticalMargin, horizontalMargin, groupSpacing, captionHeight, captionIndentH,
                     captionIndentV, taskIndent,       iconTextGap,  taskSpacing};
    state.page = CurrentPage();
    state.pageNames = PageNames();
    state.caption = caption;
    return state;
}

void CVrxPTasksPane::ApplyState(const CVrxPTasksPaneState& state, BOOL bWithPages, BOOL bWithCaption)
{
    SetAlignment(state.alignment);
    // Only remembered here; applying a state does not itself show or hide the pane.
    savedVisibility = state.visible;
    if (bWithPages)
    {
        // The order must match the list in SavedState entry for entry. A metric added to one has
        // to go to the same place in the other, and stored values would otherwise land in the
        // wrong members.
        int* const metrics[] = {&verticalMargin, &horizontalMargin, &groupSpacing, &captionHeight, &captionIndentH,
                                &captionIndentV, &taskIndent,       &iconTextGap,  &taskSpacing};
        for (size_t i = 0; i < state.metrics.size(); i++)
            *metrics[i] = state.metrics[i];
        // Names are matched by position, so they are taken only when the counts agree. Three
        // stored names against two pages leave both pages with the names they have.
        if (state.pageNames.size() == pages.size())
            for (size_t i = 0; i < pages.size(); i++)
                pages[i]->name = state.pageNames[i];
        // A stored page that no longer exists falls back to the first: page 4 of a pane with three
        // pages gives 0.
        const int nPage = state.page < CountPages() ? state.page : 0;
        // ShowPage lays out as part of the switch. When the page stays the same no switch happens,
        // and the metrics just read would not show without a layout of their own.
        if (nPage != CurrentPage())
            ShowPage(nPage);
        else
            RelayoutTasks(TRUE);
    }
    // Comes after the pages, so that RefreshCaption works with the restored page and names.
    if (bWithCaption)
    {
        caption = state.caption;
        RefreshCaption();
    }
}

void CVrxPTasksPane::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        SavedState().Store(ar);
        return;
    }
    // The same two flags go to Load and to ApplyState, so that only parts really read from the
    // archive are applied.
    const BOOL bWithPages = WorkspaceAtLeast(pagesVersion);
    const BOOL bWithCaption = WorkspaceAtLeast(captionVersion);
    CVrxPTasksPaneState state = SavedState();
    state.Load(ar, bWithPages, bWithCaption);
    ApplyState(state, bWithPages, bWithCaption);
}

// Succeeds only if both the pane's value and the base state are stored. The base call stands first
// in the final &&, so a failed value cannot skip it.
BOOL CVrxPTasksPane::StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    std::vector<BYTE> bytes;
    // The bytes are made before the registry is opened, so a failure here leaves the key
    // untouched.
    BOOL bStored = SavedState().Write(bytes);
    if (bStored)
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        bStored = registry.MakeKey(KeyName(lpszProfileName, nIndex, nSubIndex)) &&
                  registry.WriteBinary(CVrxPTasksPaneState::valueName, bytes.data(), static_cast<UINT>(bytes.size()));
    }
    // The docking pane's own state is stored even when the value failed.
    return CVrxPDockingControlBar::StoreToRegistry(lpszProfileName, nIndex, nSubIndex) && bStored;
}

BOOL CVrxPTasksPane::RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nSize = 0;
    // With no key or no value there is nothing to restore, and the base class is not asked either.
    // That differs from a value which is present but cannot be read.
    if (!registry.OpenKey(KeyName(lpszProfileName, nIndex, nSubIndex)) ||
        !registry.ReadBinary(CVrxPTasksPaneState::valueName, pData, nSize))
        return FALSE;
    // The buffer handed out by ReadBinary is owned from here on and freed at the end of the
    // function; pData stays valid until then.
    std::unique_ptr<BYTE[]> data(pData);
    const BOOL bWithPages = WorkspaceAtLeast(pagesVersion);
    const BOOL bWithCaption = WorkspaceAtLeast(captionVersion);
    CVrxPTasksPaneState state = SavedState();
    // A damaged value is refused whole, and said so; the docking pane's own
    // state still comes back.
    const BOOL bRead = state.Read(pData, nSize, bWithPages, bWithCaption);
    if (bRead)
        ApplyState(state, bWithPages, bWithCaption);
    return CVrxPDockingControlBar::RestoreFromRegistry(lpszProfileName, nIndex, nSubIndex) && bRead;
}

// A page number out of range puts the group on page 0: nPage 5 with two pages does so. The
// returned pointer stays valid as more groups are added, since the vector moves only the owning
// pointers. Nothing is laid out here, so the caller has to call RelayoutTasks when done adding.
CTasksPaneGroupItem* CVrxPTasksPane::AddGroup(LPCTSTR lpszCaption, int nPage, BOOL bSpecial)
{
    auto group = std::make_unique<CTasksPaneGroupItem>();
    group->pane = this;
    group->name = lpszCaption != nullptr ? lpszCaption : "";
    group->page = pages[static_cast<size_t>(nPage >= 0 && nPage < CountPages() ? nPage : 0)].get();
    group->special = bSpecial;
    groups.push_back(std::move(group));
    return groups.back().get();
}

CTasksPaneTaskItem* CVrxPTasksPane::AddTask(CTasksPaneGroupItem* pGroup, LPCTSTR lpszText, UINT nCommand, int nImage)
{
    // A group of another pane is refused because hit testing, layout and command updates each walk
    // only this pane's own groups.
    if (pGroup == nullptr || pGroup->pane != this)
        return nullptr;
    auto task = std::make_unique<CTasksPaneTaskItem>();
    task->group = pGroup;
    task->text = lpszText != nullptr ? lpszText : "";
    task->commandId = nCommand;
    task->image = nImage;
    pGroup->tasks.push_back(std::move(task));
    return pGroup->tasks.back().get();
}

// A separator is a task with no text and command 0, which ExecuteTask and OnUpdateCmdUI both pass
// over.
CTasksPaneTaskItem* CVrxPTasksPane::AddSeparator(CTasksPaneGroupItem* pGroup)
{
    CTasksPaneTaskItem* pTask = AddTask(pGroup, "", 0);
    if (pTask != nullptr)
        pTask->separator = TRUE;
    return pTask;
}

// The pane keeps just the handle: it neither reparents nor destroys the window here.
// PlaceHostedWindows positions it in the pane's client coordinates, so it should be a child of the
// pane. A negative height counts as 0.
CTasksPaneTaskItem* CVrxPTasksPane::AddWindow(CTasksPaneGroupItem* pGroup, HWND hWnd, int nHeight)
{
    if (hWnd == NULL)
        return nullptr;
    CTasksPaneTaskItem* pTask = AddTask(pGroup, "", 0);
    if (pTask != nullptr)
    {
        pTask->hostedWindow = hWnd;
        pTask->windowHeight = std::max(nHeight, 0);
    }
    return pTask;
}

// The one pixel leaves room for the group's frame. In tool box mode it is 0, and PaintTasks then
// draws no frame.
void CVrxPTasksPane::GetGroupInset(SIZE& inset) const
{
    inset = IsToolBoxMode() ? CSize(0, 0) : CSize(1, 1);
}

CTasksPaneGroupItem* CVrxPTasksPane::GroupAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < CountGroups() ? groups[static_cast<size_t>(nIndex)].get() : nullptr;
}

CRect CVrxPTasksPane::TasksArea() const
{
    return tasksArea;
}

// A group without a name has no caption to click open again, so it is shown open whatever its
// flag. Switching collapsibleGroups off opens all groups on screen but keeps their flags for
// later.
BOOL CVrxPTasksPane::IsShownCollapsed(const CTasksPaneGroupItem& group) const
{
    return collapsibleGroups && group.collapsed && !group.name.IsEmpty();
}

// Stacks the current page's groups from top to bottom and returns the full content height, counted
// from the client top as if unscrolled. With bCalculateOnly no rectangle is written and the
// animation is ignored, so the height is the one reached when it ends. An empty area, no groups or
// no window gives 0 and leaves the old rectangles standing.
int CVrxPTasksPane::LayoutTasks(BOOL bCalculateOnly)
{
    const CRect area = TasksArea();
    if (m_hWnd == NULL || groups.empty() || area.top < 0 || area.bottom <= area.top || area.left < 0 ||
        area.right <= area.left)
        return 0;
    CRect R = area;
    R.DeflateRect(MarginH(), MarginV());
    CVrxPGlobals& globals = VrxPGlobals();
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_boldPaneFont);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    // One scroll step, taken from the taller of icon and bold text: an icon of 16 and text of 13
    // give 16.
    lineHeight = std::max(static_cast<int>(iconSize.cy), static_cast<int>(metrics.tmHeight));
    if (VrxPGlobals().isRemoteSession)
        animation = FALSE;
    // Adds up the pixels the animation cuts off in this pass, so it must start from 0 each time.
    hiddenHeight = 0;
    // Scrolling is done by starting higher: with R.top 12, lines of 16 and position 3, the first
    // group starts at -36.
    int y = R.top - lineHeight * scroll.position;
    const int nIndent = TaskIndent();
    const int nSpacing = TaskSpacing();
    for (const auto& group : groups)
    {
        if (group->page != CurrentPageItem())
            continue;
        // Stays 0 for a group without a name, which makes its caption rectangle empty, so it is
        // neither painted nor hit.
        int h = 0;
        if (!group->name.IsEmpty())
        {
            dc.SelectObject(&globals.fontBold);
            const CSize text = dc.GetTextExtent(group->name);
            h = std::max(CaptionIndentV() + static_cast<int>(text.cy), CaptionHeight());
        }
        // An icon taller than the caption pushes the caption down by the excess, 7 for an icon of
        // 32 over a caption of 25. If the pane is too narrow for the icon, no room is made.
        if (group->icon != NULL && group->iconSize.cx < R.Width() - h && h < group->iconSize.cy)
            y += group->iconSize.cy - h;
        if (!bCalculateOnly)
            group->captionRect = CRect(R.left, y, R.right, y + h);
        y += h;
        const int T = y;
        SelectPaneFont(&dc);
        if (IsShownCollapsed(*group) && (bCalculateOnly || !IsAnimating(*group)))
        {
            if (!bCalculateOnly)
            {
                // A rectangle without height counts as empty, so painting skips it. Hosted windows
                // keep their rectangles; PlaceHostedWindows hides them by the state of the group.
                group->tasksRect = CRect(R.left, y - 1, R.right, y - 1);
                for (const auto& task : group->tasks)
                    if (task->hostedWindow == NULL)
                        task->rect.SetRectEmpty();
            }
        }
        else
        {
            // The animated group shows only its offset's worth of tasks.
            const auto CutForAnimation = [&](CTasksPaneTaskItem& task) {
                // Pulls y back to the animation's edge once a task runs past it. With T 100,
                // offset 30 and y at 140, the edge is 130: the task ends at 129 or above, 10
                // pixels are counted as hidden and y returns to 130. Later tasks start at the edge
                // and come out empty, since the bottom never goes above the top.
                if (bCalculateOnly || !animation || group.get() != animatedGroup || T + animationOffset >= y)
                    return;
                const int yCut = T + std::max(animationOffset, 0);
                task.rect.bottom = std::max(task.rect.top, std::min(task.rect.bottom, static_cast<LONG>(yCut - 1)));
                hiddenHeight += y - yCut;
                y = yCut;
            };
            // Ordinary tasks add their spacing below, so only the first one, or one after a hosted
            // window, needs it above as well. Without the flag the gaps would be missing or
            // double.
            BOOL bSpacingBefore = TRUE;
            for (const auto& task : group->tasks)
            {
                // Tested before visibility, because LayoutHostedTask also has to give a hidden
                // window an empty rectangle.
                if (task->hostedWindow != NULL)
                {
                    LayoutHostedTask(*task, R, area, y, bSpacingBefore, bCalculateOnly);
                    CutForAnimation(*task);
                    continue;
                }
                if (!task->visible)
                {
                    if (!bCalculateOnly)
                        task->rect.SetRectEmpty();
                    continue;
                }
                if (bSpacingBefore)
                    y += nSpacing;
                const BOOL bWrap = task->HasCommand() ? wrapTasks : wrapLabels;
                const int nLeft = R.left + nIndent;
                int E = 0;
                CFont* pPrevious = dc.SelectObject(&globals.fontUnderline);
                if (bWrap)
                {
                    // The width is what remains beside the icon, its gap and both indents.
                    // DT_CALCRECT draws nothing and returns the height the wrapped text needs.
                    CRect rectText(nLeft + IconGap() + iconSize.cx, y, R.right - nIndent, y + iconSize.cy);
                    E = dc.DrawText(task->text, &rectText, DT_CALCRECT | DT_WORDBREAK);
                }
                else
                {
                    // A sample with a capital and a descender gives single lines the same height
                    // whatever their text, even when it is empty.
                    E = static_cast<int>(dc.GetTextExtent(CString("Wg")).cy);
                }
                dc.SelectObject(pPrevious);
                if (task->separator)
                    E = std::max(E, static_cast<int>(separatorHeight));
                E = std::max(E, static_cast<int>(iconSize.cy));
                // The right edge never falls left of nLeft, which keeps the rectangle valid in a
                // pane narrower than its two indents.
                if (!bCalculateOnly)
                    task->rect = CRect(nLeft, y, std::max(nLeft, static_cast<int>(R.right) - nIndent), y + E);
                y += E + nSpacing;
                bSpacingBefore = FALSE;
                CutForAnimation(*task);
            }
            if (!bCalculateOnly)
                group->tasksRect = CRect(R.left, T, R.right, y);
        }
        y += GroupSpacing();
    }
    dc.SelectObject(pOldFont);

    if (!bCalculateOnly)
    {
        CTasksPaneGroupItem* pLast = nullptr;
        for (const auto& group : groups)
            if (group->page == CurrentPageItem())
                pLast = group.get();
        // Only the page's last group can sink to the bottom, and only when nothing scrolls, since
        // it would otherwise have no free space to sink into.
        if (pLast != nullptr && pLast->bottomAligned && !pLast->tasks.empty() && !IsShownCollapsed(*pLast) &&
            scroll.maximum == 0)
        {
            // With R.bottom at 400 and the tasks ending at 320, caption and tasks move down by 80.
            // The hosted windows' rectangles move too, so this must precede PlaceHostedWindows.
            const int D = R.bottom - pLast->tasksRect.bottom;
            if (D > 0)
            {
                for (const auto& task : pLast->tasks)
                    if (task->visible)
                        task->rect.OffsetRect(0, D);
                pLast->captionRect.OffsetRect(0, D);
                pLast->tasksRect.OffsetRect(0, D);
            }
        }
        PlaceHostedWindows();
    }
    // Adds the scroll offset back, puts the bottom margin on and drops the spacing after the last
    // group. With margin 12 and area top 0, two steps of 16, content of 200 and spacing 15, y ends
    // at 195 and the result is 32 + 12 + 195 - 15 = 224, which is 12 + 200 + 12.
    return lineHeight * scroll.position + MarginV() + y - GroupSpacing();
}

// Cuts the window's rectangle to the tasks area but moves y on by the full height, so what follows
// keeps its place while the window is partly scrolled out.
void CVrxPTasksPane::LayoutHostedTask(CTasksPaneTaskItem& task, const CRect& R, const CRect& area, int& y,
                                      BOOL& bSpacingBefore, BOOL bCalculateOnly)
{
    CSize inset;
    GetGroupInset(inset);
    const int nGapX = hostedWindowsSpaced ? TaskIndent() : static_cast<int>(inset.cx);
    const int nGapY = hostedWindowsSpaced ? TaskSpacing() : static_cast<int>(inset.cy);
    if (task.visible && bSpacingBefore)
        y += nGapY;
    if (!bCalculateOnly)
    {
        const int nHeight = task.visible ? task.windowHeight : 0;
        task.rect = CRect(R.left + nGapX, std::max(y, static_cast<int>(area.top) + 1), R.right - nGapX,
                          std::min(y + nHeight, static_cast<int>(area.bottom)));
        // Tells how much of the window's top is scrolled away. With area.top 0 and y at -40, the
        // rectangle starts at 1 and the offset is 41. A window fully out of view reports 0.
        if (IsToolBoxMode())
            OnHostedWindowScrolled(task.hostedWindow, task.rect.IsRectEmpty() ? 0 : task.rect.top - y);
    }
    // A hidden window takes no room and leaves the pending spacing to the next task.
    if (!task.visible)
        return;
    y += task.windowHeight + nGapY;
    bSpacingBefore = TRUE;
}

// Walks the groups of all pages, so that windows of pages not shown are hidden as well. Showing
// and moving never activate, since a layout can run while the user types elsewhere.
void CVrxPTasksPane::PlaceHostedWindows()
{
    for (const auto& group : groups)
    {
        const BOOL bGroupShown =
            group->page == CurrentPageItem() && (!IsShownCollapsed(*group) || IsAnimating(*group));
        for (const auto& task : group->tasks)
        {
            // A hosted window can be destroyed while its task still holds the handle.
            if (task->hostedWindow == NULL || !::IsWindow(task->hostedWindow))
                continue;
            if (!bGroupShown || !task->visible || task->rect.IsRectEmpty())
            {
                ::ShowWindow(task->hostedWindow, SW_HIDE);
                continue;
            }
            ::SetWindowPos(task->hostedWindow, NULL, task->rect.left, task->rect.top, task->rect.Width(),
                           task->rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            ::ShowWindow(task->hostedWindow, SW_SHOWNOACTIVATE);
        }
    }
}

// The areas come first because LayoutTasks measures against them. The redraw includes hosted
// windows and is finished on return, not left for a later paint message.
void CVrxPTasksPane::RelayoutTasks(BOOL bRedraw)
{
    ArrangeAreas();
    LayoutTasks(FALSE);
    if (bRedraw && m_hWnd != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Returns disabled tasks too, so callers check enabled themselves. Items without a command are
// never hit.
CTasksPaneTaskItem* CVrxPTasksPane::TaskAtPoint(CPoint point) const
{
    // Scrolled tasks keep rectangles beyond the area, and without this test they could be hit
    // under the toolbar.
    if (!TasksArea().PtInRect(point))
        return nullptr;
    for (const auto& group : groups)
    {
        if (group->page != CurrentPageItem() || (IsShownCollapsed(*group) && !IsAnimating(*group)))
            continue;
        for (const auto& task : group->tasks)
            if (task->visible && task->HasCommand() && task->hostedWindow == NULL && task->rect.PtInRect(point))
                return task.get();
    }
    return nullptr;
}

CTasksPaneGroupItem* CVrxPTasksPane::GroupCaptionAtPoint(CPoint point) const
{
    // When groups cannot collapse, a click on a caption has no effect, so none is reported and
    // none turns hot.
    if (!collapsibleGroups || !TasksArea().PtInRect(point))
        return nullptr;
    for (const auto& group : groups)
        if (group->page == CurrentPageItem() && group->captionRect.PtInRect(point))
            return group.get();
    return nullptr;
}

void CVrxPTasksPane::PaintTasks(CDC* pDC, CRect rect)
{
    CDC& dc = *pDC;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CRect rectBackground = rect;
    // Starts the background as far up as the content is scrolled, so that it moves along with the
    // tasks.
    rectBackground.top -= lineHeight * scroll.position;
    PaintPaneBackground(&dc, rectBackground);
    CSize inset;
    GetGroupInset(inset);
    dc.SetBkMode(TRANSPARENT);
    for (const auto& group : groups)
    {
        if (group->page != CurrentPageItem())
            continue;
        const BOOL bShownOpen = !IsShownCollapsed(*group) || IsAnimating(*group);
        // Background, caption, frame and tasks are drawn in this order, each over the one before.
        // An animated group counts as open, so its tasks stay visible while it closes.
        if (bShownOpen && !group->tasksRect.IsRectEmpty())
            pLook->PaintTaskGroupBackground(&dc, group->tasksRect, group->special);
        if (!group->captionRect.IsRectEmpty())
            pLook->PaintTaskGroupCaption(&dc, group.get(), group.get() == hotGroup, FALSE, collapsibleGroups);
        if (!bShownOpen)
            continue;
        if (!group->tasksRect.IsRectEmpty() && (inset.cx > 0 || inset.cy > 0))
            pLook->PaintTaskGroupFrame(&dc, group->tasksRect, group->special, group->name.IsEmpty());
        for (const auto& task : group->tasks)
        {
            if (!task->visible || task->rect.IsRectEmpty() || task->hostedWindow != NULL)
                continue;
            // The clip keeps a task cut short by the animation from painting below its edge. It
            // must be undone each time, because clips intersect and the next task would otherwise
            // have no area left to paint in.
            const int nSaved = dc.SaveDC();
            dc.IntersectClipRect(&task->rect);
            pLook->PaintTask(&dc, task.get(), taskImages, task.get() == hotTask, FALSE);
            dc.RestoreDC(nSaved);
        }
    }
    // Last, so that the buttons lie over tasks scrolled beneath them.
    PaintScrollButtons(dc);
}

void CVrxPTasksPane::PaintPaneBackground(CDC* pDC, CRect rect)
{
    CVrxPVisualManager::Instance()->PaintTasksPaneBackground(pDC, rect);
}

void CVrxPTasksPane::OnPaint()
{
    CPaintDC paintDC(this);
    // Declared after the paint DC and therefore destroyed before it, while the DC it was built on
    // still exists.
    CVrxPMemoryDC memory(paintDC, this);
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rect = rectClient;
    if (IsToolBoxMode())
        rect.DeflateRect(1, 1);
    PaintTasks(&memory.GetDC(), rect);
    if (IsToolBoxMode())
        CVrxPVisualManager::Instance()->PaintTasksPaneBorder(&memory.GetDC(), &rectClient);
}

void CVrxPTasksPane::OnSize(UINT nType, int cx, int cy)
{
    CVrxPDockingControlBar::OnSize(nType, cx, cy);
    // A new width can rewrap the tasks and change their heights, so repainting alone is not
    // enough.
    RelayoutTasks(TRUE);
}

void CVrxPTasksPane::OnMouseMove(UINT nFlags, CPoint point)
{
    CVrxPDockingControlBar::OnMouseMove(nFlags, point);
    // The scroll buttons come first; a move they take does not change the hot item.
    if (TrackScrollButtons(point))
        return;
    CTasksPaneGroupItem* pGroup = GroupCaptionAtPoint(point);
    CTasksPaneTaskItem* pTask = pGroup == nullptr ? TaskAtPoint(point) : nullptr;
    // A disabled task never becomes hot, and the prompt of the task before it is withdrawn.
    if (pTask != nullptr && !pTask->enabled)
    {
        ShowTaskPrompt(static_cast<UINT>(-1));
        pTask = nullptr;
    }
    // Moves within one item stop here, which spares a full redraw for each of them.
    if (pTask == hotTask && pGroup == hotGroup)
        return;
    hotTask = pTask;
    hotGroup = pGroup;
    // The status text tells what the task under the mouse does.
    if (pTask != nullptr)
        ShowTaskPrompt(pTask->commandId);
    else if (pGroup == nullptr)
        ShowTaskPrompt(static_cast<UINT>(-1));
    // Only the capture the hover took is given back: a held caption button
    // keeps its own.
    if (pTask != nullptr || pGroup != nullptr)
    {
        // With the capture, moves still arrive after the mouse has left the window, and the hot
        // item can be cleared then. If the capture is already held, it is left there and
        // hoverCapture stays FALSE.
        if (CWnd::GetCapture() == nullptr)
        {
            SetCapture();
            hoverCapture = TRUE;
        }
    }
    else if (hoverCapture && CWnd::GetCapture() == this && pressedGroup == nullptr && pressedTask == nullptr)
    {
        hoverCapture = FALSE;
        ::ReleaseCapture();
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPTasksPane::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The press is only remembered; the action waits for OnLButtonUp, so the user can still move
    // off the item to call it off.
    pressedGroup = GroupCaptionAtPoint(point);
    pressedTask = pressedGroup == nullptr ? TaskAtPoint(point) : nullptr;
    CRect client;
    GetClientRect(&client);
    // The base class gets presses on the toolbar or outside the client area, not those on tasks
    // and captions.
    if (!client.PtInRect(point) || toolBarRect.PtInRect(point))
        CVrxPDockingControlBar::OnLButtonDown(nFlags, point);
    else if (IsToolBoxMode())
        SetFocus();
}

void CVrxPTasksPane::OnLButtonUp(UINT nFlags, CPoint point)
{
    CVrxPDockingControlBar::OnLButtonUp(nFlags, point);
    if (hotGroup == nullptr && hotTask == nullptr && pressedGroup == nullptr && pressedTask == nullptr)
        return;
    ReleaseHoverCapture();
    // A click needs the press and the release on the same item. The pointers are copied before the
    // members are cleared, since the calls below can bring further messages to the pane.
    CTasksPaneGroupItem* pClickedGroup = hotGroup != nullptr && hotGroup == pressedGroup ? hotGroup : nullptr;
    CTasksPaneTaskItem* pClickedTask = hotTask != nullptr && hotTask == pressedTask ? hotTask : nullptr;
    pressedGroup = nullptr;
    pressedTask = nullptr;
    if (pClickedGroup != nullptr)
    {
        hotGroup = nullptr;
        pClickedGroup->collapsed = !pClickedGroup->collapsed;
        // Comes after the flag has changed and before the layout, which reads both the flag and
        // the animation.
        StartAnimation(pClickedGroup);
        RelayoutTasks(TRUE);
        // The layout has moved the groups under a resting mouse, so a move is sent to find the
        // item that is hot now.
        SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    hotTask = nullptr;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (pClickedTask == nullptr || !pClickedTask->enabled)
        return;
    int nGroup = -1;
    int nTask = -1;
    // Turns the pointer back into group and task numbers, which the accessibility notice needs.
    for (int i = 0; i < CountGroups() && nTask < 0; i++)
    {
        const auto& tasks = groups[static_cast<size_t>(i)]->tasks;
        for (int j = 0; j < static_cast<int>(tasks.size()); j++)
            if (tasks[static_cast<size_t>(j)].get() == pClickedTask)
            {
                nGroup = i;
                nTask = j;
            }
    }
    ExecuteTask(nGroup, nTask, pClickedTask->commandId, pClickedTask->userData);
}

// Gives back only a capture the hover took and still holds. The flag is cleared even if the
// capture was lost meanwhile, so it cannot later be applied to another one.
void CVrxPTasksPane::ReleaseHoverCapture()
{
    if (hoverCapture && CWnd::GetCapture() == this)
        ::ReleaseCapture();
    hoverCapture = FALSE;
}

void CVrxPTasksPane::OnCancelMode()
{
    CVrxPDockingControlBar::OnCancelMode();
    ReleaseHoverCapture();
    // The members must be null before the redraw, or the items would be painted hot again; the
    // copies only say where to redraw.
    const CTasksPaneTaskItem* pHotTask = hotTask;
    const CTasksPaneGroupItem* pHotGroup = hotGroup;
    hotGroup = pressedGroup = nullptr;
    hotTask = pressedTask = nullptr;
    // A menu or dialog took the mouse: the item under it is no longer hot.
    if (pHotTask != nullptr)
        RedrawWindow(&pHotTask->rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (pHotGroup != nullptr)
        RedrawWindow(&pHotGroup->captionRect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPTasksPane::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    CTaskItemCmdUI state(this);
    state.m_nIndexMax = static_cast<UINT>(CountGroups());
    for (int nGroup = 0; nGroup < CountGroups(); nGroup++)
    {
        // The group number and the command ID set below together tell the state object which tasks
        // an update is about.
        state.m_nIndex = static_cast<UINT>(nGroup);
        // Copied: an update handler may change the group's tasks.
        std::vector<UINT> commands;
        for (const auto& task : groups[static_cast<size_t>(nGroup)]->tasks)
            commands.push_back(task->commandId);
        for (UINT nCommand : commands)
        {
            if (nCommand == 0 || (nCommand >= 0xF000 && nCommand < 0xF1F0) || nCommand >= 0xFF00)
                continue;
            // A user tool's command has no handler of its own.
            if (pTools != nullptr && pTools->IsToolCommandId(nCommand))
                bDisableIfNoHndler = FALSE;
            state.m_nID = nCommand;
            state.DoUpdate(pTarget, bDisableIfNoHndler);
        }
    }
    CVrxPDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

LRESULT CVrxPTasksPane::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // The same choice of target as in ExecuteTask, so the window that enables a command is also
    // the one that receives it.
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    return 0;
}

BOOL CVrxPTasksPane::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        // While the button is down the pressed item decides, so the hand stays when the mouse
        // slides off it.
        const CTasksPaneTaskItem* pTask = pressedTask != nullptr ? pressedTask : TaskAtPoint(point);
        const BOOL bOnTask = pTask != nullptr && pTask->enabled;
        const BOOL bOnCaption =
            collapsibleGroups && (pressedGroup != nullptr || GroupCaptionAtPoint(point) != nullptr);
        if (bOnTask || bOnCaption)
        {
            ::SetCursor(VrxPHandCursor());
            return TRUE;
        }
    }
    return CVrxPDockingControlBar::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CVrxPTasksPane::ForwardToFocusedChild()
{
    HWND hFocus = ::GetFocus();
    if (hFocus == NULL || !::IsChild(m_hWnd, hFocus))
        return FALSE;
    // Climbs to the pane's direct child, so with the focus in an edit control of a hosted dialog,
    // the dialog gets the command. The IsChild test above ensures that the climb reaches the pane.
    HWND hChild = hFocus;
    while (::GetParent(hChild) != m_hWnd)
        hChild = ::GetParent(hChild);
    ::SendMessage(hChild, WM_COMMAND, m_forwardedCommand.wParam, m_forwardedCommand.lParam);
    return TRUE;
}

void CVrxPTasksPane::ForwardOk()
{
    ForwardToFocusedChild();
}

void CVrxPTasksPane::ForwardCancel()
{
    // The focus goes to the frame only if a child had it and has seen the command; a focus outside
    // the pane is left alone.
    if (!ForwardToFocusedChild())
        return;
    if (CWnd* pFrame = GetTopLevelFrame())
        pFrame->SetFocus();
}

BOOL CVrxPTasksPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL bOk = LOWORD(wParam) == IDOK;
    // A zero high word means a menu or a button click, so other notifications from controls with
    // these IDs go to the base class.
    if ((bOk || LOWORD(wParam) == IDCANCEL) && HIWORD(wParam) == 0)
    {
        // Kept in a member because ForwardOk and ForwardCancel take no arguments. The command
        // counts as handled even when no child has the focus.
        m_forwardedCommand = {wParam, lParam};
        bOk ? ForwardOk() : ForwardCancel();
        return TRUE;
    }
    return CVrxPDockingControlBar::OnCommand(wParam, lParam);
}

// Posts the command instead of sending it, so its handler runs after the mouse message is done and
// may change the tasks freely. The two numbers serve the accessibility notice only.
void CVrxPTasksPane::ExecuteTask(int nGroup, int nTask, UINT nCommand, DWORD /*dwUserData*/)
{
    if (nCommand == 0)
        return;
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        pTarget->PostMessage(WM_COMMAND, nCommand, 0);
    NotifyAccessibleTaskFocus(nGroup, nTask);
}

void CVrxPTasksPane::NotifyAccessibleTaskFocus(int nGroup, int nTask)
{
    CVrxPGlobals& globals = VrxPGlobals();
    if (globals.pfnOptional4 == nullptr || nGroup < 0 || nGroup >= CountGroups())
        return;
    const auto& tasks = groups[static_cast<size_t>(nGroup)]->tasks;
    if (nTask < 0 || nTask >= static_cast<int>(tasks.size()))
        return;
    // Made on first use and then reused. As long as it is null, OnGetObject has no task to report.
    if (m_pFocusRecord == nullptr)
        m_pFocusRecord = std::make_unique<CVrxPTaskFocusRecord>();
    // Filled before the event is raised, because a listener may answer the event by asking for the
    // object at once, and OnGetObject reads this record.
    m_pFocusRecord->task = nTask;
    m_pFocusRecord->group = nGroup;
    m_pFocusRecord->text = tasks[static_cast<size_t>(nTask)]->text;
    globals.CallOptionalEntry4(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CVrxPTasksPane::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CFrameWnd* pFrame = GetTopLevelFrame();
    // OBJID_CLIENT is a negative 32-bit value, so lParam is narrowed to compare correctly where it
    // is wider. Returning 0 says that the pane offers no object.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT || globals.pfnOptional2 == nullptr || m_pFocusRecord == nullptr ||
        m_pFocusRecord->task == -1 || m_pFocusRecord->group == -1 || pFrame == nullptr)
        return 0;
    // Lives on the stack and points to the record. That suffices because SendMessage returns only
    // after the frame has dealt with it.
    CVrxPAccessibleObjectRequest request = {this, wParam, OBJID_CLIENT, 2, m_pFocusRecord.get()};
    pFrame->SendMessage(VrxM_GETOBGECT, 0, reinterpret_cast<LPARAM>(&request));
    return globals.CallOptionalEntry2(&request, nullptr);
}

// Leaves strTitle untouched whenever it returns FALSE.
BOOL CVrxPTasksPane::GetRecentFileTitle(CRecentFileList* pList, int nIndex, CString& strTitle) const
{
    if (pList == nullptr || nIndex < 0 || nIndex >= pList->GetSize() || (*pList)[nIndex].IsEmpty())
        return FALSE;
    char szTitle[512] = "";
    // GetFileTitle returns 0 on success, a negative value for a bad name and the needed size when
    // the buffer is too small, so anything but 0 is a failure.
    if (::GetFileTitle((*pList)[nIndex], szTitle, sizeof(szTitle)) != 0)
        return FALSE;
    strTitle = szTitle;
    return TRUE;
}
