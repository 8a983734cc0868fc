/*
 * Hosts toolbox pages as the groups of a tasks pane. AddToolsPage makes a page window and hangs it
 * on a new group as a task; PageAt goes back from a group to its page through the first task's
 * window handle, and layout and selection both rely on it. Layout passes widths down to the pages
 * and takes their heights back. A click comes up from a page into OnToolClicked, which clears the
 * other pages and posts a command.
 */
#include "panes/navigation/CVrxPToolBoxEx.h"

#include "panes/navigation/CVrxPToolBoxPage.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPToolBoxEx, CVrxPTasksPane)

BEGIN_MESSAGE_MAP(CVrxPToolBoxEx, CVrxPTasksPane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

// Pages sit edge to edge under their captions.
CVrxPToolBoxEx::CVrxPToolBoxEx()
{
    verticalMargin = 0;
    horizontalMargin = 0;
    groupSpacing = 0;
    captionIndentH = 0;
    captionIndentV = 0;
    hostedWindowsSpaced = FALSE;
    animation = TRUE;
}

int CVrxPToolBoxEx::GetDockingStyle() const
{
    return CVrxPBaseControlBar::GetDockingStyle();
}

int CVrxPToolBoxEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPTasksPane::OnCreate(lpCreateStruct) == -1)
        return -1;
    scrollButtons = FALSE;
    return 0;
}

CVrxPToolBoxPage* CVrxPToolBoxEx::AddToolsPage(LPCTSTR lpszLabel, int nMode, CSize itemSize)
{
    if (m_hWnd == NULL)
        return nullptr;
    // The page frees itself when its window ends, a failed creation included.
    auto* pPage = new CVrxPToolBoxPage;
    // These fields come before Create and RequiredHeight: the height depends on the mode and the
    // item size, and the page reports clicks through toolboxEx.
    pPage->mode = nMode;
    pPage->itemSize = itemSize;
    pPage->toolboxEx = this;
    if (!pPage->Create(this, static_cast<UINT>(CountGroups()) + 1))
        return nullptr;
    AddWindow(AddGroup(lpszLabel), pPage->GetSafeHwnd(), pPage->RequiredHeight());
    return pPage;
}

CVrxPToolBoxPage* CVrxPToolBoxEx::PageAt(int nGroup) const
{
    const CTasksPaneGroupItem* pGroup = GroupAt(nGroup);
    if (pGroup == nullptr || pGroup->tasks.empty() || pGroup->tasks.front()->hostedWindow == NULL)
        return nullptr;
    // The permanent handle map yields the C++ object made for the window; a hosted window of
    // another class fails the cast and gives null.
    return dynamic_cast<CVrxPToolBoxPage*>(CWnd::FromHandlePermanent(pGroup->tasks.front()->hostedWindow));
}

int CVrxPToolBoxEx::PageIndexOf(const CVrxPToolBoxPage* pPage) const
{
    for (int i = 0; pPage != nullptr && i < CountGroups(); i++)
        if (PageAt(i) == pPage)
            return i;
    return -1;
}

void CVrxPToolBoxEx::OnToolClicked(int nPage, int nItem)
{
    for (int i = 0; i < CountGroups(); i++)
    {
        CVrxPToolBoxPage* pPage = PageAt(i);
        if (pPage == nullptr || i == nPage)
            continue;
        pPage->SelectItem(-1);
        pPage->SetHotItem(-1);
    }
    if (nItem < 0)
        return;
    // The message is posted, so the owner handles the command after the page's click handler has
    // returned.
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        pTarget->PostMessage(WM_COMMAND, GetDlgCtrlID(), reinterpret_cast<LPARAM>(m_hWnd));
}

// A grid page's height follows its width: the pages get their widths
// first, then their heights.
void CVrxPToolBoxEx::RecalcBarLayout()
{
    RelayoutTasks(FALSE);
    for (int i = 0; i < CountGroups(); i++)
        if (CVrxPToolBoxPage* pPage = PageAt(i))
            GroupAt(i)->tasks.front()->windowHeight = pPage->RequiredHeight();
    RelayoutTasks(TRUE);
}

void CVrxPToolBoxEx::OnSize(UINT nType, int cx, int cy)
{
    CVrxPTasksPane::OnSize(nType, cx, cy);
    RecalcBarLayout();
}

void CVrxPToolBoxEx::PaintPaneBackground(CDC* pDC, CRect rect)
{
    CVrxPVisualManager::Instance()->PaintBarBackground(pDC, this, rect, rect, FALSE);
}

// The page shows from the first row not hidden above.
void CVrxPToolBoxEx::OnHostedWindowScrolled(HWND hWnd, int nHiddenAbove)
{
    auto* pPage = dynamic_cast<CVrxPToolBoxPage*>(CWnd::FromHandlePermanent(hWnd));
    if (pPage == nullptr)
        return;
    const int nRowHeight = pPage->RowHeight();
    // Rounds up, so a row cut by the pane's top counts as hidden: with rows of 20, 20 hidden
    // pixels give row 1 and 21 give row 2.
    if (nRowHeight > 0)
        pPage->SetFirstRow((std::max(nHiddenAbove, 0) + nRowHeight - 1) / nRowHeight);
    else
        pPage->Layout();
}

void CVrxPToolBoxEx::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The null page and index -1 tell the override that the point is on the pane itself, not on a
    // tool.
    if (client.PtInRect(point) && OnShowContextMenu(point.x, point.y, nullptr, -1))
        return;
    CVrxPTasksPane::OnContextMenu(pWnd, point);
}
