// The client area's tab groups: splitting, moving tabs, layout and the drag
// between groups.

#include "docking/mdi/CVrxPMainClientAreaWnd.h"

#include "app/AfxRegisterWndClass.h"
#include "app/ResourceChain.h"
#include "docking/VrxPDockingResources.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CWindowDC.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Children in tab groups lose all of these styles. UpdateTabGroups strips a child that has any one
// of them, and EnableTabGroups puts all three back when the groups are turned off.
const DWORD frameStyles = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;
const int dropFrameThickness = 4;

// The rectangle's two corners are mapped as two points, from screen to the client coordinates of
// hParent, which is what SetWindowPos expects for a child of hParent.
CRect WindowRectIn(CWnd* pWnd, HWND hParent)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    ::MapWindowPoints(NULL, hParent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

// The module is looked up by resource, since the cursor need not be in the executable. LoadCursor
// gives a shared cursor, which must not be destroyed.
HCURSOR DragCursor(UINT nId)
{
    return ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(nId), RT_GROUP_CURSOR), MAKEINTRESOURCE(nId));
}
} // namespace

// Turning the groups off only hides them: m_groups keeps the tab windows with their tabs, and
// turning them on again shows the same ones. IsTabGroup therefore also tests m_groupsOn.
void CVrxPMainClientAreaWnd::EnableTabGroups(BOOL bEnable, const CVrxPMDITabOptions& options)
{
    if (m_mdiTabsOn)
        EnableMDITabs(FALSE, options);
    if (m_mainTabs.GetSafeHwnd() != NULL)
        m_mainTabs.ShowWindow(SW_HIDE);
    // Read before the groups are filled, because UpdateTabGroups activates the last child it adds.
    // ActivateChild(hActive) below brings the user's child back to the front.
    const HWND hActive =
        GetSafeHwnd() != NULL ? reinterpret_cast<HWND>(::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0)) : NULL;
    if (bEnable != m_groupsOn)
    {
        m_groupsOn = bEnable;
        if (!bEnable)
        {
            for (CVrxPTabWnd* pGroup : m_groups)
            {
                pGroup->ShowWindow(SW_HIDE);
                // Each child still holding a tab gets its caption, sizing border and system menu
                // back, or it could not be moved or sized as a plain MDI child.
                for (int i = 0; i < pGroup->CountTabs(); i++)
                    if (CWnd* pWnd = pGroup->TabWindowAt(i); pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
                        pWnd->ModifyStyle(0, frameStyles, SWP_NOZORDER | SWP_FRAMECHANGED);
            }
        }
    }
    m_tabsShown = bEnable;
    if (GetSafeHwnd() == NULL)
        return;
    if (bEnable)
    {
        m_options = options;
        if (!NeedsClientEdge())
            ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
        for (CVrxPTabWnd* pGroup : m_groups)
        {
            pGroup->ShowWindow(SW_SHOWNA);
            ApplyTabOptions(pGroup);
        }
        // Runs after the kept groups are shown and have their options, so that children opened in
        // the meantime join groups that are ready.
        UpdateTabGroups(TRUE);
        for (CVrxPTabWnd* pGroup : m_groups)
            pGroup->ArrangeTabs();
        ActivateChild(hActive);
    }
    else if (!NeedsClientEdge())
    {
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    }
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout(TRUE);
}

// Does nothing for a group without an entry in m_groupImages. A null icon, or one the list cannot
// take, gives image -1, which clears an image the tab had before.
void CVrxPMainClientAreaWnd::ShowGroupIcon(CVrxPTabWnd* pGroup, int nTab, HICON hIcon)
{
    const auto found = m_groupImages.find(pGroup);
    if (found == m_groupImages.end())
        return;
    TabImages& images = *found->second;
    const int nImage = hIcon != NULL ? ImageOfIcon(images.images, images.iconIndex, hIcon) : -1;
    // The list is attached only once an icon has gone into it, so a group whose children have no
    // icons keeps no image list.
    if (nImage >= 0 && pGroup->TabImageList() != &images.images)
        pGroup->AssignImageList(&images.images);
    if (nTab >= 0 && pGroup->TabImageAt(nTab) != nImage)
        pGroup->SetTabImageAt(nTab, nImage);
}

// Children new to the groups take the order the single strip showed them
// in; those it did not show follow, the least recently active first.
std::vector<HWND> CVrxPMainClientAreaWnd::ChildrenInTabOrder() const
{
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    // GetWindow walks from the top of the Z order down, so the most recently active child comes
    // first. Reversing puts the least recently active one first.
    std::reverse(children.begin(), children.end());
    const BOOL bStrip = m_mainTabs.GetSafeHwnd() != NULL;
    const int nStripTabs = bStrip ? m_mainTabs.CountTabs() : 0;
    // A child without a strip tab gets an index one past the last tab. With three tabs the known
    // children sort as 0 to 2 and the others as 3, behind them.
    const auto stripIndex = [&](HWND hChild) {
        const int nIndex = bStrip ? m_mainTabs.TabIndexFromHwnd(hChild) : -1;
        return nIndex >= 0 ? nIndex : nStripTabs;
    };
    // The sort has to be stable: children not on the strip share one key, and only stability keeps
    // them in the reversed Z order made above.
    std::stable_sort(children.begin(), children.end(),
                     [&](HWND hLeft, HWND hRight) { return stripIndex(hLeft) < stripIndex(hRight); });
    return children;
}

// Brings groups and children in step: strips frames, drops tabs of hidden children, adds tabs for
// new ones, then lays out and activates once at the end. It does nothing while a saved arrangement
// loads, when children and groups do not match yet.
void CVrxPMainClientAreaWnd::UpdateTabGroups(BOOL bEnsureVisible)
{
    if (m_restoring || GetSafeHwnd() == NULL)
        return;
    BOOL bChanged = FALSE;
    HWND hLastAdded = NULL;
    if (!m_options.icons)
        for (auto& entry : m_groupImages)
            ForgetImages(*entry.first, entry.second->images, entry.second->iconIndex);
    // The children are collected into a vector first, so restoring a maximised child or changing
    // its style cannot disturb the walk.
    for (HWND hChild : ChildrenInTabOrder())
    {
        CVrxPMDIChildWnd* pChild = LibraryChild(hChild);
        if (pChild == nullptr)
            continue;
        // The MDI machinery would maximise every child it activates after a
        // maximised one, so it is told, not only the style.
        if (pChild->GetStyle() & WS_MAXIMIZE)
            ::SendMessage(m_hWnd, WM_MDIRESTORE, reinterpret_cast<WPARAM>(hChild), 0);
        // Tested first so that a child already without a frame is not sent through another frame
        // change on every update.
        if (pChild->GetStyle() & frameStyles)
            pChild->ModifyStyle(frameStyles, 0, SWP_NOZORDER | SWP_FRAMECHANGED);
        CString label;
        pChild->TabLabel(label);
        CVrxPTabWnd* pGroup = dynamic_cast<CVrxPTabWnd*>(pChild->TabWindow());
        // A child of a retired group, or one that lost its tab while
        // hidden, is placed afresh.
        if (pGroup != nullptr && (!IsTabGroup(pGroup) || pGroup->TabIndexFromHwnd(hChild) < 0))
        {
            pChild->SetTabWindow(nullptr);
            pGroup = nullptr;
        }
        const BOOL bVisible = (pChild->GetStyle() & WS_VISIBLE) != 0;
        int nTab = -1;
        if (pGroup != nullptr)
        {
            nTab = pGroup->TabIndexFromHwnd(hChild);
            if (bVisible)
            {
                CString current;
                pGroup->TabLabelAt(nTab, current);
                if (current != label && pGroup->SetTabLabelAt(nTab, label))
                    bChanged = TRUE;
            }
            else
            {
                // A hidden child gives up its tab and its link to the group, so it is treated as
                // new when it is shown again. Its group goes too if that was the last tab; the
                // loop walks children, not m_groups, so the list may shrink here.
                pGroup->RemoveTabAt(nTab);
                pChild->SetTabWindow(nullptr);
                bChanged = TRUE;
                if (pGroup->CountTabs() == 0)
                    RemoveTabGroup(pGroup);
                continue;
            }
        }
        else if (bVisible && !pChild->IsClosing() && pChild->ShowsOnTab())
        {
            // A new child joins the active group, failing that the first one, and only when there
            // is no group at all is one made.
            pGroup = FindActiveTabGroup();
            if (pGroup == nullptr && !m_groups.empty())
                pGroup = m_groups.front();
            if (pGroup == nullptr)
            {
                pGroup = CreateTabWindow(nullptr);
                if (pGroup == nullptr)
                    continue;
                m_groups.push_back(pGroup);
            }
            pChild->SetTabWindow(pGroup);
            pGroup->AppendTab(pChild, label, -1, TRUE);
            // AppendTab puts the tab at the end, so its index is the count less one; ShowGroupIcon
            // below needs it.
            nTab = pGroup->CountTabs() - 1;
            if (!pGroup->IsWindowVisible())
                pGroup->ShowWindow(SW_SHOWNA);
            hLastAdded = hChild;
            bChanged = TRUE;
        }
        if (pGroup != nullptr && m_options.icons)
            ShowGroupIcon(pGroup, nTab, pChild->TabIcon());
    }
    // Placed after the loop, when tabs and groups are final, so each group's children are
    // positioned once.
    for (CVrxPTabWnd* pGroup : m_groups)
        PlaceTabbedChildren(pGroup);
    if (bChanged)
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout(TRUE);
    // Only the last child added is activated, and only after the layout, so opening several at
    // once does not activate each in turn.
    if (hLastAdded != NULL)
        ActivateChild(hLastAdded);
    if (bEnsureVisible)
        if (CVrxPTabWnd* pActive = FindActiveTabGroup())
            pActive->EnsureTabVisible(pActive->ActiveTabIndex());
}

// Fails without changing anything if pAfter is not a listed group or no window can be made. The
// new group holds no tab yet; OnMoveTabComplete follows up at once with MoveTabToGroup.
CVrxPTabWnd* CVrxPMainClientAreaWnd::CreateTabGroup(CVrxPTabWnd* pAfter, const CRect& rectScreen, BOOL bVertical)
{
    const auto place = std::find(m_groups.begin(), m_groups.end(), pAfter);
    if (place == m_groups.end())
        return nullptr;
    CVrxPTabWnd* pNew = CreateTabWindow(nullptr);
    if (pNew == nullptr)
        return nullptr;
    // The edge number equals the arrangement number: 1 side by side, 2 stacked. A group carries
    // the edge shared with the group after it, so the last group has none.
    const int nEdge = bVertical ? 1 : 2;
    pAfter->SetResizeEdge(nEdge);
    // Inserting can move the vector's storage, which makes place invalid; from here on only the
    // returned iterator may be used.
    const auto inserted = m_groups.insert(place + 1, pNew);
    if (inserted + 1 != m_groups.end())
        pNew->SetResizeEdge(nEdge);
    m_arrangement = nEdge;

    CRect rectAfter = WindowRectIn(pAfter, m_hWnd);
    CRect rectNew = rectScreen;
    ScreenToClient(&rectNew);
    if (bVertical)
    {
        // Across the split the new group copies the extent of pAfter, so the caller's rectangle
        // matters only along it. If pAfter spans 0 to 600 and the rectangle 300 to 600, pAfter
        // shrinks to 300 and the new group takes the rest.
        rectNew.top = rectAfter.top;
        rectNew.bottom = rectAfter.bottom;
        rectAfter.right -= rectNew.Width();
    }
    else
    {
        rectNew.left = rectAfter.left;
        rectNew.right = rectAfter.right;
        rectAfter.bottom -= rectNew.Height();
    }
    pAfter->SetWindowPos(nullptr, 0, 0, rectAfter.Width(), rectAfter.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pNew->SetWindowPos(nullptr, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceTabbedChildren(pAfter);
    return pNew;
}

// The window is hidden and put in m_retiredGroups, not destroyed, so pointers to it held by
// callers stay valid.
void CVrxPMainClientAreaWnd::RemoveTabGroup(CVrxPTabWnd* pGroup)
{
    const auto place = std::find(m_groups.begin(), m_groups.end(), pGroup);
    if (place == m_groups.end())
        return;
    CVrxPTabWnd* pNeighbour = nullptr;
    // The first group leaves its space to the one after it, any other to the one before it. The
    // choice is made before the erase, which invalidates place.
    if (place == m_groups.begin())
        pNeighbour = place + 1 != m_groups.end() ? *(place + 1) : nullptr;
    else
        pNeighbour = *(place - 1);
    const CRect rectGone = WindowRectIn(pGroup, m_hWnd);
    m_groups.erase(place);
    pGroup->ShowWindow(SW_HIDE);
    pGroup->ActiveTabGroup = FALSE;
    // Whichever group is last now has no neighbour behind it, so it must not offer an edge to
    // drag.
    if (!m_groups.empty())
        m_groups.back()->SetResizeEdge(0);
    if (m_groups.size() <= 1)
        m_arrangement = 0;
    if (pNeighbour != nullptr)
    {
        // The two lie next to each other, so the union is exactly their joint space: a neighbour
        // at 0 to 200 and a group at 200 to 500 give 0 to 500.
        const CRect rectUnion = rectGone | WindowRectIn(pNeighbour, m_hWnd);
        pNeighbour->SetWindowPos(nullptr, rectUnion.left, rectUnion.top, rectUnion.Width(), rectUnion.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
        PlaceTabbedChildren(pNeighbour);
    }
    // The tab window must let go of the image list before the next line destroys that list
    // together with its entry.
    pGroup->AssignImageList(nullptr);
    m_groupImages.erase(pGroup);
    m_retiredGroups.push_back(pGroup);
}

// All checks come before the first change, so FALSE means that both groups are as they were. A
// child that is not the library's own cannot be moved.
BOOL CVrxPMainClientAreaWnd::MoveTabToGroup(CVrxPTabWnd* pFrom, CVrxPTabWnd* pTo, int nIndex)
{
    if (pFrom == nullptr || pTo == nullptr || pFrom == pTo)
        return FALSE;
    const int nTab = nIndex == -1 ? pFrom->ActiveTabIndex() : nIndex;
    CWnd* pWnd = pFrom->TabWindowAt(nTab);
    CVrxPMDIChildWnd* pChild = pWnd != nullptr ? LibraryChild(pWnd->GetSafeHwnd()) : nullptr;
    if (pChild == nullptr)
        return FALSE;
    CString label;
    pChild->TabLabel(label);
    // The tab leaves the old group before the child is linked to the new one, so the child never
    // has a tab in two groups.
    pFrom->RemoveTabAt(nTab);
    pChild->SetTabWindow(pTo);
    pTo->AppendTab(pChild, label, -1, TRUE);
    if (m_options.icons)
        ShowGroupIcon(pTo, pTo->CountTabs() - 1, pChild->TabIcon());
    const HWND hFrom = pFrom->GetSafeHwnd();
    if (pFrom->CountTabs() > 0)
        PlaceTabbedChildren(pFrom);
    else
    {
        // Taking out the last tab dissolves the source group, and its neighbour, which may be pTo,
        // grows. That is why pTo is arranged again and its children placed afterwards.
        RemoveTabGroup(pFrom);
        UpdateTabGroups(TRUE);
        pTo->ArrangeTabs();
    }
    PlaceTabbedChildren(pTo);
    ActivateChild(pChild->GetSafeHwnd());
    // Sent last, when tabs, layout and activation are settled, so a handler sees the final state.
    if (CVrxPMDIFrameWnd* pFrame = MDIFrame())
        pFrame->SendMessage(VrxM_ON_MOVETOTABGROUP, reinterpret_cast<WPARAM>(hFrom),
                            reinterpret_cast<LPARAM>(pTo->GetSafeHwnd()));
    return TRUE;
}

// A single group fills the client. Several keep their own sizes along the split, and the change in
// the client's extent is shared equally among them.
void CVrxPMainClientAreaWnd::ArrangeTabGroups(const CRect& rect)
{
    SetWindowPos(&CWnd::wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    if (m_groups.empty())
        return;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_groups.size() == 1)
    {
        CVrxPTabWnd* pGroup = m_groups.front();
        pGroup->ShowWindow(SW_SHOWNA);
        pGroup->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), flags);
        PlaceTabbedChildren(pGroup);
        return;
    }
    const BOOL bSideBySide = m_arrangement == 1;
    const int nGroups = static_cast<int>(m_groups.size());
    const int nExtent = bSideBySide ? rect.Width() : rect.Height();
    int nSum = 0;
    for (CVrxPTabWnd* pGroup : m_groups)
    {
        CRect rectGroup;
        pGroup->GetWindowRect(&rectGroup);
        nSum += bSideBySide ? rectGroup.Width() : rectGroup.Height();
    }
    // With three groups of 300, 330 and 360 in an extent of 1000, 10 is to be shared: each gets 3
    // and 1 is left over. The remainder has the sign of the difference, so it is negative when the
    // client shrinks.
    int nDelta = (nExtent - nSum) / nGroups;
    m_layoutRemainder += (nExtent - nSum) % nGroups;
    // Once the leftovers of several layouts add up to a whole unit per group, every group gets one
    // more, or one less when shrinking.
    if (std::abs(m_layoutRemainder) >= nGroups)
    {
        nDelta += m_layoutRemainder > 0 ? 1 : -1;
        m_layoutRemainder = 0;
    }
    int nOffset = 0;
    for (int i = 0; i < nGroups; i++)
    {
        CVrxPTabWnd* pGroup = m_groups[static_cast<size_t>(i)];
        CRect rectGroup;
        pGroup->GetWindowRect(&rectGroup);
        const int nCurrent = bSideBySide ? rectGroup.Width() : rectGroup.Height();
        // The last group takes what remains, so the groups end exactly at the client's far side.
        // In the example above the first two become 303 and 333, and the last 1000 - 636 = 364. A
        // negative extent is raised to 0.
        const int nNew = std::max(0, i == nGroups - 1 ? nExtent - nOffset : nCurrent + nDelta);
        if (bSideBySide)
            pGroup->SetWindowPos(nullptr, nOffset, 0, nNew, rect.Height(), flags);
        else
            pGroup->SetWindowPos(nullptr, 0, nOffset, rect.Width(), nNew, flags);
        nOffset += nCurrent + nDelta;
        PlaceTabbedChildren(pGroup);
    }
}

CVrxPTabWnd* CVrxPMainClientAreaWnd::FindActiveTabGroup() const
{
    for (CVrxPTabWnd* pGroup : m_groups)
        if (pGroup->ActiveTabGroup)
            return pGroup;
    return nullptr;
}

// Null both for the last group and for a window that is not in the list. The edge drag relies on
// this: no next group means no edge to move.
CVrxPTabWnd* CVrxPMainClientAreaWnd::GetNextTabGroup(CVrxPTabWnd* pGroup) const
{
    const auto place = std::find(m_groups.begin(), m_groups.end(), pGroup);
    return place == m_groups.end() || place + 1 == m_groups.end() ? nullptr : *(place + 1);
}

// Asks the MDI client which child is active instead of trusting the ActiveTabGroup flag. Null when
// no child is active or the active one has no tab.
CVrxPTabWnd* CVrxPMainClientAreaWnd::FindTabGroupOfActiveChild() const
{
    if (GetSafeHwnd() == NULL)
        return nullptr;
    const HWND hActive = reinterpret_cast<HWND>(::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0));
    for (CVrxPTabWnd* pGroup : m_groups)
        if (hActive != NULL && pGroup->TabIndexFromHwnd(hActive) >= 0)
            return pGroup;
    return nullptr;
}

// PtInRect leaves out the right and bottom sides, so a point on the line between two groups
// belongs to the later one.
CVrxPTabWnd* CVrxPMainClientAreaWnd::TabGroupFromScreenPoint(CPoint point) const
{
    for (CVrxPTabWnd* pGroup : m_groups)
    {
        CRect rect;
        pGroup->GetWindowRect(&rect);
        if (rect.PtInRect(point))
            return pGroup;
    }
    return nullptr;
}

BOOL CVrxPMainClientAreaWnd::IsTabGroup(const CObject* pObject) const
{
    return m_groupsOn && std::find(m_groups.begin(), m_groups.end(), pObject) != m_groups.end();
}

// For example, with two groups side by side and the active child in the first, among several tabs,
// the result is 1 + 8 = 9, plus what the frame adds. Without a group for the active child it is 0.
int CVrxPMainClientAreaWnd::GetTabGroupMenuFlags() const
{
    CVrxPTabWnd* pGroup = FindTabGroupOfActiveChild();
    if (pGroup == nullptr)
        return 0;
    int nFlags = 0;
    // A group with a single tab is not offered a split, which would leave it empty. Once there are
    // several groups, only the existing direction is offered, as rows and columns are not mixed.
    if (pGroup->CountTabs() >= 2)
        nFlags = m_groups.size() == 1 ? 3 : (m_arrangement == 1 ? 1 : 2);
    if (pGroup != m_groups.front())
        nFlags |= 4;
    if (pGroup != m_groups.back())
        nFlags |= 8;
    CVrxPMDIFrameWnd* pFrame = MDIFrame();
    if (pFrame != nullptr)
        nFlags |= static_cast<int>(pFrame->DocumentTabMenuFlags());
    return nFlags;
}

void CVrxPMainClientAreaWnd::DrawDropFeedback(const CRect* pNew, const CRect* pOld)
{
    CWindowDC dc(CWnd::GetDesktopWindow());
    const CSize size(dropFrameThickness, dropFrameThickness);
    // Null and empty rectangles both count as no frame, so callers can pass m_dropRect whether or
    // not one is on the screen.
    const CRect* pShownNew = pNew != nullptr && !pNew->IsRectEmpty() ? pNew : nullptr;
    const CRect* pShownOld = pOld != nullptr && !pOld->IsRectEmpty() ? pOld : nullptr;
    dc.DrawDragRect(pShownNew, size, pShownOld, size);
}

// m_dropRect always stands for the frame now on the screen. It must be emptied here, or the next
// call would hand over as old a frame that has already been erased.
void CVrxPMainClientAreaWnd::EraseDropFeedback()
{
    DrawDropFeedback(nullptr, &m_dropRect);
    m_dropRect.SetRectEmpty();
}

CRect CVrxPMainClientAreaWnd::ContentScreenRect(CVrxPTabWnd* pGroup) const
{
    CRect rect = pGroup->ContentRect();
    pGroup->ClientToScreen(&rect);
    return rect;
}

LRESULT CVrxPMainClientAreaWnd::OnGetDragBounds(CVrxPTabWnd* pGroup, RECT* pBounds)
{
    CVrxPTabWnd* pNext = m_groupsOn && pGroup != nullptr ? GetNextTabGroup(pGroup) : nullptr;
    if (pNext == nullptr || pBounds == nullptr)
        return 0;
    CRect rectGroup;
    CRect rectNext;
    pGroup->GetWindowRect(&rectGroup);
    pNext->GetWindowRect(&rectNext);
    CRect bounds;
    // The limits are the space of both groups less the margin at both ends. Groups at 0 to 300 and
    // 300 to 600 with a margin of 40 let the edge go from 40 to 560.
    bounds.UnionRect(&rectGroup, &rectNext);
    if (m_arrangement == 1)
        bounds.DeflateRect(m_resizeMargin, 0);
    else
        bounds.DeflateRect(0, m_resizeMargin);
    *pBounds = bounds;
    return 1;
}

LRESULT CVrxPMainClientAreaWnd::OnDragComplete(CVrxPTabWnd* pGroup, const RECT* pRect)
{
    CVrxPTabWnd* pNext = m_groupsOn && pGroup != nullptr ? GetNextTabGroup(pGroup) : nullptr;
    if (pNext == nullptr || pRect == nullptr)
        return 0;
    const CRect rectNew(pRect);
    // The dragged group keeps its top left corner and only changes size. The next group then moves
    // its near side to the new edge and keeps its far side, so together they still fill the same
    // space.
    pGroup->SetWindowPos(nullptr, 0, 0, rectNew.Width(), rectNew.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectNext;
    pNext->GetWindowRect(&rectNext);
    if (m_arrangement == 1)
        rectNext.left = rectNew.right;
    else
        rectNext.top = rectNew.bottom;
    ScreenToClient(&rectNext);
    pNext->SetWindowPos(nullptr, rectNext.left, rectNext.top, rectNext.Width(), rectNext.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceTabbedChildren(pGroup);
    PlaceTabbedChildren(pNext);
    return 1;
}

// The dragging group is the window holding the mouse capture, and the point is in its client
// coordinates. The only tab of the only group has nowhere to go, so it is not tracked.
LRESULT CVrxPMainClientAreaWnd::OnTabGroupMouseMove(CPoint point)
{
    CVrxPTabWnd* pSource = dynamic_cast<CVrxPTabWnd*>(CWnd::FromHandlePermanent(::GetCapture()));
    if (pSource == nullptr || !IsTabGroup(pSource))
        return 0;
    if (m_groups.size() == 1 && pSource->CountTabs() == 1)
        return 0;
    // Over its own strip the tab is not leaving the group, so no drop frame is shown.
    if (pSource->StripRect().PtInRect(point))
    {
        ::SetCursor(AfxArrowCursor());
        EraseDropFeedback();
        return 0;
    }
    pSource->ClientToScreen(&point);
    // Loaded once, kept for the process.
    static const HCURSOR hMoveCursor = DragCursor(VrxPIdcTabMove);
    static const HCURSOR hOutsideCursor = DragCursor(VrxPIdcTabOutside);
    CRect rectClient;
    GetWindowRect(&rectClient);
    if (!rectClient.PtInRect(point))
    {
        ::SetCursor(hOutsideCursor);
        EraseDropFeedback();
        return 1;
    }
    ::SetCursor(hMoveCursor);
    CVrxPTabWnd* pTarget = TabGroupFromScreenPoint(point);
    if (pTarget == nullptr)
    {
        EraseDropFeedback();
        return 0;
    }
    CRect rect;
    pTarget->GetWindowRect(&rect);
    BOOL bVertical = m_arrangement == 1;
    // With one group the direction is still open, and the nearer side decides. In a group of 800
    // by 600, the point (780, 300) is 20 from the right and 300 from the bottom, so the split is
    // side by side.
    if (m_arrangement == 0)
        bVertical = rect.right - point.x < rect.bottom - point.y;
    // The zone is the narrow strip that reacts to the pointer, the half is the space the new group
    // would get. With a zone of 40 and a width of 800, pointing at 760 or beyond offers 400 to
    // 800.
    CRect rectZone = rect;
    CRect rectHalf = rect;
    if (bVertical)
    {
        rectZone.left = rect.right - m_newGroupZone;
        rectHalf.left = rect.right - rect.Width() / 2;
    }
    else
    {
        rectZone.top = rect.bottom - m_newGroupZone;
        rectHalf.top = rect.bottom - rect.Height() / 2;
    }
    CRect rectDrop(0, 0, 0, 0);
    if (rectZone.PtInRect(point))
    {
        // Splitting a group by its own only tab would just leave an empty group behind, so that
        // offers no frame.
        if (pTarget != pSource || pSource->CountTabs() != 1)
            rectDrop = rectHalf;
    }
    else if (pTarget != pSource)
    {
        CPoint pointInTarget = point;
        pTarget->ScreenToClient(&pointInTarget);
        // Over another group's strip the frame covers that group's content area. OnMoveTabComplete
        // recognises this rectangle and moves the tab there instead of splitting.
        if (pTarget->StripRect().PtInRect(pointInTarget))
            rectDrop = ContentScreenRect(pTarget);
    }
    DrawDropFeedback(&rectDrop, &m_dropRect);
    m_dropRect = rectDrop;
    m_dropVertical = bVertical;
    return 1;
}

LRESULT CVrxPMainClientAreaWnd::OnCancelTabMove()
{
    EraseDropFeedback();
    return 0;
}

LRESULT CVrxPMainClientAreaWnd::OnMoveTabComplete(CVrxPTabWnd* pSource, CPoint point)
{
    // Copied first, because erasing the frame empties m_dropRect, and the kept rectangle decides
    // what the drop does.
    const CRect rectKept = m_dropRect;
    EraseDropFeedback();
    if (pSource == nullptr || !IsTabGroup(pSource))
        return 0;
    pSource->ClientToScreen(&point);
    CVrxPTabWnd* pTarget = TabGroupFromScreenPoint(point);
    if (pTarget == nullptr)
        return 0;
    // A drop with group choices left open asks the frame's document-tab
    // menu; when that offers nothing it is decided below.
    BOOL bHandled = TRUE;
    if (rectKept.IsRectEmpty())
    {
        const int nFlags = GetTabGroupMenuFlags();
        CVrxPMDIFrameWnd* pFrame = MDIFrame();
        // If the menu is shown, it takes over and the drop ends below. With no flags bHandled
        // stays TRUE, and nothing is moved either.
        if (nFlags != 0)
            bHandled = pFrame != nullptr && pFrame->ShowDocumentTabMenu(CPoint(::GetMessagePos()), nFlags, TRUE);
    }
    const CRect rectContent = ContentScreenRect(pTarget);
    if (bHandled)
    {
        if (rectKept.IsRectEmpty())
            return 0;
        // A frame equal to the target's content area means a drop on its strip; any other frame is
        // the half chosen for a new group.
        if (rectKept == rectContent)
            MoveTabToGroup(pSource, pTarget, -1);
        else if (CVrxPTabWnd* pNew = CreateTabGroup(pTarget, rectKept, m_dropVertical))
            MoveTabToGroup(pSource, pNew, -1);
        return 0;
    }
    // Reached only when the menu was not shown. Another group simply takes the tab; the source
    // group itself is split, if a tab remains to stay behind.
    if (pTarget != pSource)
    {
        MoveTabToGroup(pSource, pTarget, -1);
        return 0;
    }
    if (pSource->CountTabs() < 2)
        return 0;
    // With one group there is no direction yet, so the split is side by side; only stacked groups
    // are split downwards.
    const BOOL bVertical = m_arrangement != 2;
    CRect rectHalf = rectContent;
    if (bVertical)
        rectHalf.left = rectContent.right - rectContent.Width() / 2;
    else
        rectHalf.top = rectContent.bottom - rectContent.Height() / 2;
    if (CVrxPTabWnd* pNew = CreateTabGroup(pTarget, rectHalf, bVertical))
        MoveTabToGroup(pSource, pNew, -1);
    return 0;
}

// The tabs of all groups form one ring in the order of m_groups. With groups of two and three
// tabs, next on the last tab of the second group leads to the first tab of the first. A single
// group wraps round to itself.
LRESULT CVrxPMainClientAreaWnd::OnMDINextGroup(HWND hChild, BOOL bPrevious)
{
    CVrxPTabWnd* pGroup = FindActiveTabGroup();
    if (pGroup == nullptr)
        return 0;
    int nIndex = pGroup->ActiveTabIndex() + (bPrevious ? -1 : 1);
    if (nIndex < 0 || nIndex >= pGroup->CountTabs())
    {
        auto place = std::find(m_groups.begin(), m_groups.end(), pGroup);
        if (nIndex < 0)
        {
            pGroup = place == m_groups.begin() ? m_groups.back() : *(place - 1);
            nIndex = pGroup->CountTabs() - 1;
        }
        else
        {
            pGroup = place + 1 == m_groups.end() ? m_groups.front() : *(place + 1);
            nIndex = 0;
        }
    }
    CWnd* pWnd = pGroup->TabWindowAt(nIndex);
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != hChild)
        ::SendMessage(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
    return 0;
}
