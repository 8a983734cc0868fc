/*
 * Runs the MDI client window so that its children appear on a tab strip, in several tab groups or
 * as plain MDI windows. A frame layout arrives in CalcWindowRect, which places the strip, shrinks
 * the client to the strip's content and fits the children to it. UpdateTabs brings the tabs in
 * line with the child windows, while WindowProc routes the MDI messages that create, destroy or
 * switch children. m_groupsOn decides which set of strips is used, and m_restoring holds off tab
 * updates, activation and layout while it is set.
 */
#include "docking/mdi/CVrxPMainClientAreaWnd.h"

#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPMessages.h"
#include "foundation/VrxPWindowPlace.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CVrxPMainClientAreaWnd, CWnd)

namespace
{
// The active child is raised and redrawn. The others keep their place in the z-order, since
// SWP_NOZORDER overrides the wndTop they are passed, and are not redrawn.
const UINT moveActive = SWP_NOACTIVATE;
const UINT moveInactive = SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER;

// The client rectangle's distance from the window rectangle on each side.
CRect FrameBorders(HWND hWnd)
{
    CRect rectWindow;
    CRect rectClient;
    ::GetWindowRect(hWnd, &rectWindow);
    ::GetClientRect(hWnd, &rectClient);
    ::MapWindowPoints(hWnd, NULL, reinterpret_cast<LPPOINT>(&rectClient), 2);
    // Both rectangles are in screen coordinates by now. A window at (100,100)-(300,250) whose
    // client area is (108,131)-(292,242) gives 8, 31, 8 and 8.
    return CRect(rectClient.left - rectWindow.left, rectClient.top - rectWindow.top,
                 rectWindow.right - rectClient.right, rectWindow.bottom - rectClient.bottom);
}
} // namespace

CVrxPMainClientAreaWnd::CVrxPMainClientAreaWnd()
    : m_tabsShown(FALSE), m_mdiTabsOn(FALSE), m_restoring(FALSE), m_groupsOn(FALSE), m_arrangement(0),
      m_resizeMargin(defaultResizeMargin), m_dropRect(0, 0, 0, 0), m_dropVertical(FALSE),
      m_newGroupZone(defaultNewGroupZone), m_layoutRemainder(0)
{
}

// Both lists own their windows, so a group may stand in only one of them; in both it would be
// deleted twice.
CVrxPMainClientAreaWnd::~CVrxPMainClientAreaWnd()
{
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group)
        delete *group;
    for (CVrxPTabWnd* pGroup : m_retiredGroups)
        delete pGroup;
}

// Null before the window exists and also under a parent of another class, so callers test the
// result.
CVrxPMDIFrameWnd* CVrxPMainClientAreaWnd::MDIFrame() const
{
    return GetSafeHwnd() != NULL ? dynamic_cast<CVrxPMDIFrameWnd*>(GetParent()) : nullptr;
}

// Looks only among permanently mapped windows and creates no temporary wrapper. The result is null
// for a child that has no library object, and callers treat such a child as a foreign window.
CVrxPMDIChildWnd* CVrxPMainClientAreaWnd::LibraryChild(HWND hWnd)
{
    return dynamic_cast<CVrxPMDIChildWnd*>(CWnd::FromHandlePermanent(hWnd));
}

// The handle is already attached at this point, so GetParent can supply the frame in which the
// strip is created.
void CVrxPMainClientAreaWnd::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    CreateTabWindow(&m_mainTabs);
}

// A null argument asks for a new tab window on the heap; any other is the caller's, such as
// m_mainTabs, and is not deleted on failure. Null comes back when the window could not be created.
CVrxPTabWnd* CVrxPMainClientAreaWnd::CreateTabWindow(CVrxPTabWnd* pTabWnd)
{
    const BOOL bAllocated = pTabWnd == nullptr;
    if (bAllocated)
        pTabWnd = new CVrxPTabWnd;
    // Groups live inside the client. The single strip is the client's sibling in the frame,
    // because the client is later shrunk to fit into the strip's content area.
    CWnd* pParent = m_groupsOn ? static_cast<CWnd*>(this) : GetParent();
    if (!pTabWnd->Create(m_options.style, CRect(0, 0, 0, 0), pParent, static_cast<UINT>(-1),
                         static_cast<CVrxPBaseTabWnd::TabLocation>(m_options.location), m_options.closeButton))
    {
        if (bAllocated)
            delete pTabWnd;
        return nullptr;
    }
    ApplyTabOptions(pTabWnd);
    if (!m_tabsShown)
        pTabWnd->ShowWindow(SW_HIDE);
    if (m_groupsOn)
    {
        // Each group gets its own image list, found by the group's pointer. The single strip
        // shares one list, made only on the first call.
        auto images = std::make_unique<TabImages>();
        images->images.Create(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK,
                              0, 1);
        m_groupImages[pTabWnd] = std::move(images);
    }
    else if (m_singleImages.GetSafeHandle() == NULL)
        m_singleImages.Create(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK,
                              0, 1);
    return pTabWnd;
}

// Serves both a newly created strip and a live one whose options change.
void CVrxPMainClientAreaWnd::ApplyTabOptions(CVrxPTabWnd* pTabWnd)
{
    pTabWnd->SwitchTabStyle(m_options.style);
    pTabWnd->SetTabLocation(static_cast<CVrxPBaseTabWnd::TabLocation>(m_options.location));
    pTabWnd->HasCloseButton = m_options.closeButton;
    pTabWnd->UseTabListButton(m_options.tabListButton);
    pTabWnd->UseAutoTabColors(m_options.autoColors);
    pTabWnd->AllowDragReorder = m_options.reorderByDrag;
    pTabWnd->SetTabBorderSize(m_options.borderSize);
    pTabWnd->UseCallbackTooltips(m_options.ownerTooltips);
    // The children stay shown and stay the MDI machinery's: the tab window
    // neither hides, moves nor destroys them.
    pTabWnd->HideInactiveWindows = FALSE;
    pTabWnd->HideWhenNoTabs(TRUE);
    pTabWnd->PositionTabWindows = FALSE;
    pTabWnd->DestroyWindowsOnRemove = FALSE;
    // Only a real change is painted, and UpdateWindow paints it at once instead of waiting for the
    // next paint message.
    if (pTabWnd->hasContentFrame != m_options.contentFrame)
    {
        pTabWnd->hasContentFrame = m_options.contentFrame;
        if (pTabWnd->GetSafeHwnd() != NULL)
        {
            pTabWnd->Invalidate();
            pTabWnd->UpdateWindow();
        }
    }
    // The children cover the content: erasing it would only flash.
    pTabWnd->SkipBackgroundErase = TRUE;
    pTabWnd->DrawTopFrameLine = TRUE;
    pTabWnd->UseLabelEllipsis(TRUE, FALSE);
    // In tab groups only the active group's strip shows it.
    pTabWnd->UseBoldActiveTab(TRUE);
    pTabWnd->ActivateLastOnRemove = TRUE;
    pTabWnd->ActivateOnRightClick = TRUE;
    pTabWnd->ParentRedrawOffWhileSwitching = TRUE;
    // Comes last so that the tabs are laid out with every setting above in force.
    pTabWnd->ArrangeTabs();
}

// Only a child with a system menu, thus one not shown on a tab, calls for the sunken edge. With
// groups on, or with no active child, there is none.
BOOL CVrxPMainClientAreaWnd::NeedsClientEdge() const
{
    if (GetSafeHwnd() == NULL || m_groupsOn)
        return FALSE;
    const HWND hActive = reinterpret_cast<HWND>(::SendMessage(m_hWnd, WM_MDIGETACTIVE, 0, 0));
    return hActive != NULL && ::IsWindow(hActive) && (::GetWindowLong(hActive, GWL_STYLE) & WS_SYSMENU) != 0;
}

void CVrxPMainClientAreaWnd::EnableMDITabs(BOOL bEnable, const CVrxPMDITabOptions& options)
{
    // Groups go first: with m_groupsOn still set, UpdateTabs below would turn to the groups and
    // leave the single strip unfilled.
    if (m_groupsOn)
        EnableTabGroups(FALSE, options);
    m_mdiTabsOn = m_tabsShown = bEnable;
    m_options = options;
    if (m_mainTabs.GetSafeHwnd() != NULL)
        ApplyTabOptions(&m_mainTabs);
    // The mode and options are kept even without a window, so a strip created later picks them up
    // through CreateTabWindow.
    if (GetSafeHwnd() == NULL)
        return;
    if (bEnable)
    {
        UpdateTabs(FALSE);
        if (!NeedsClientEdge())
            ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    }
    else if (!NeedsClientEdge())
    {
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    }
    // Also shown when tabs are being switched off; the layout below then hides it again in
    // CalcWindowRect.
    if (m_mainTabs.GetSafeHwnd() != NULL)
        m_mainTabs.ShowWindow(SW_SHOW);
    BringWindowToTop();
    if (CFrameWnd* pFrame = GetParentFrame())
    {
        // The layout moves the strip and the client first, so the redraw that follows paints them
        // where they end up.
        pFrame->RecalcLayout(TRUE);
        const UINT redraw = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
        if (m_mainTabs.GetSafeHwnd() != NULL)
            m_mainTabs.RedrawWindow(nullptr, nullptr, redraw);
        RedrawWindow(nullptr, nullptr, redraw);
    }
}

// The cache gives an icon used by several children one image: a first icon gets 0, a second 1, and
// the first again 0. A failed add returns -1 and is not remembered, so the next update tries
// again.
int CVrxPMainClientAreaWnd::ImageOfIcon(CImageList& images, IconIndex& iconIndex, HICON hIcon)
{
    const auto found = iconIndex.find(hIcon);
    if (found != iconIndex.end())
        return found->second;
    const int nImage = ::ImageList_ReplaceIcon(images.GetSafeHandle(), -1, hIcon);
    if (nImage >= 0)
        iconIndex[hIcon] = nImage;
    return nImage;
}

// Index -1 removes all images. The icon index must be emptied along with the list, or a remembered
// number would point at a missing or wrong image.
void CVrxPMainClientAreaWnd::ForgetImages(CVrxPTabWnd& tabWnd, CImageList& images, IconIndex& iconIndex)
{
    tabWnd.AssignImageList(nullptr);
    iconIndex.clear();
    if (images.GetSafeHandle() != NULL)
        ::ImageList_Remove(images.GetSafeHandle(), -1);
}

// Compares each child window with its tab and adds, renames or removes tabs as needed. Layout is
// recalculated only when something differed, so calling this repeatedly is cheap.
void CVrxPMainClientAreaWnd::UpdateTabs(BOOL bEnsureVisible)
{
    if (m_groupsOn)
    {
        UpdateTabGroups(bEnsureVisible);
        return;
    }
    if (m_restoring || m_mainTabs.GetSafeHwnd() == NULL || !m_tabsShown || GetSafeHwnd() == NULL)
        return;
    const BOOL bWasEmpty = m_mainTabs.CountTabs() == 0;
    BOOL bChanged = FALSE;
    // With icons off nImage stays -1 for every child, so the strip and the cache let go of the
    // images.
    if (!m_options.icons)
        ForgetImages(m_mainTabs, m_singleImages, m_singleIconIndex);
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        CVrxPMDIChildWnd* pChild = LibraryChild(hChild);
        // Tab groups are children of the client too, and may remain while groups are off. They
        // must not get tabs of their own.
        if (pChild == nullptr && dynamic_cast<CVrxPTabWnd*>(CWnd::FromHandlePermanent(hChild)) != nullptr)
            continue;
        // A foreign child has no say in the matter; its icon and label are fetched through plain
        // window calls instead.
        const BOOL bCanShow = pChild == nullptr || pChild->ShowsOnTab();
        int nImage = -1;
        if (m_options.icons)
        {
            HICON hIcon = NULL;
            if (pChild != nullptr)
                hIcon = pChild->TabIcon();
            else
            {
                // The icon set on the window itself comes first, then the small icon of its class.
                hIcon = reinterpret_cast<HICON>(::SendMessage(hChild, WM_GETICON, ICON_SMALL, 0));
                if (hIcon == NULL)
                    hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hChild, GCLP_HICONSM));
            }
            if (hIcon != NULL)
                nImage = ImageOfIcon(m_singleImages, m_singleIconIndex, hIcon);
            // The list is attached only once an icon has an image, so a strip whose children have
            // no icons goes without one.
            if (nImage >= 0 && m_mainTabs.TabImageList() != &m_singleImages)
                m_mainTabs.AssignImageList(&m_singleImages);
        }
        CString label;
        if (pChild != nullptr)
            pChild->TabLabel(label);
        else
            CWnd::FromHandle(hChild)->GetWindowText(label);

        const int nTab = m_mainTabs.TabIndexFromHwnd(hChild);
        const BOOL bVisible = (::GetWindowLong(hChild, GWL_STYLE) & WS_VISIBLE) != 0;
        if (nTab >= 0)
        {
            // The continue matters: once the tab is removed, nTab no longer stands for this child.
            if (!bVisible)
            {
                m_mainTabs.RemoveTabAt(nTab);
                bChanged = TRUE;
                continue;
            }
            CString current;
            m_mainTabs.TabLabelAt(nTab, current);
            // Only a difference counts as a change; otherwise each update would force a layout of
            // the frame.
            if (current != label && m_mainTabs.SetTabLabelAt(nTab, label))
                bChanged = TRUE;
            if (m_mainTabs.TabImageAt(nTab) != nImage && m_mainTabs.SetTabImageAt(nTab, nImage))
                bChanged = TRUE;
        }
        // A hidden child gets its tab when it is shown again.
        else if (bVisible && bCanShow && (pChild == nullptr || !pChild->IsClosing()))
        {
            m_mainTabs.AppendTab(CWnd::FromHandle(hChild), label, nImage, TRUE);
            // The new tab was appended, so it is the last one, and it becomes the active tab.
            m_mainTabs.ActivateTab(m_mainTabs.CountTabs() - 1);
            bChanged = TRUE;
        }
    }
    CFrameWnd* pFrame = GetParentFrame();
    if (bChanged && pFrame != nullptr)
        pFrame->RecalcLayout(TRUE);
    if (bEnsureVisible)
        m_mainTabs.EnsureTabVisible(m_mainTabs.ActiveTabIndex());
    const BOOL bEmpty = m_mainTabs.CountTabs() == 0;
    // Gaining the first tab or losing the last makes the strip appear or vanish, as it hides
    // without tabs. That moves the client's edges, so the whole area is laid out and repainted.
    if (bEmpty != bWasEmpty && pFrame != nullptr)
    {
        pFrame->RecalcLayout(TRUE);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    }
}

// Carries an activation over to the tabs. A child that has no tab is ignored in either mode.
void CVrxPMainClientAreaWnd::ActivateChild(HWND hChild)
{
    if (m_restoring)
        return;
    if (m_groupsOn)
    {
        CVrxPMDIChildWnd* pChild = LibraryChild(hChild);
        CVrxPTabWnd* pGroup = pChild != nullptr ? dynamic_cast<CVrxPTabWnd*>(pChild->TabWindow()) : nullptr;
        // The -1 covers a foreign child, a child without a group and a group that does not list
        // it, so one test below handles all three.
        const int nTab = pGroup != nullptr ? pGroup->TabIndexFromHwnd(hChild) : -1;
        if (nTab < 0)
            return;
        // An empty client rectangle means the group has no area yet; a layout gives it one before
        // the tab is activated.
        CRect rectGroup;
        pGroup->GetClientRect(&rectGroup);
        if (rectGroup.IsRectEmpty())
            if (CFrameWnd* pFrame = GetTopLevelFrame())
                pFrame->RecalcLayout(TRUE);
        CVrxPTabWnd* pWasActive = FindActiveTabGroup();
        // The old group gives up its flag before the new one takes it, and is repainted because
        // its active tab is no longer shown as the active group's.
        if (pWasActive != nullptr && pWasActive != pGroup)
        {
            pWasActive->ActiveTabGroup = FALSE;
            pWasActive->RepaintTab(pWasActive->ActiveTabIndex());
        }
        pGroup->ActiveTabGroup = TRUE;
        // A tab that becomes active repaints its strip, flag included.
        const BOOL bWasActiveTab = pGroup->ActiveTabIndex() == nTab;
        // Whether the tab was active had to be noted before this call, as afterwards a successful
        // switch looks the same.
        if (!pGroup->ActivateTab(nTab) || bWasActiveTab)
            pGroup->RepaintTab(pGroup->ActiveTabIndex());
        return;
    }
    if (!m_tabsShown || m_mainTabs.GetSafeHwnd() == NULL)
        return;
    const int nTab = m_mainTabs.TabIndexFromHwnd(hChild);
    if (nTab >= 0)
        m_mainTabs.ActivateTab(nTab);
}

// Puts the children of one strip onto its content area. The strip does not move them itself,
// because PositionTabWindows is off.
void CVrxPMainClientAreaWnd::PlaceTabbedChildren(CVrxPTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr || pTabWnd->GetSafeHwnd() == NULL || !pTabWnd->IsWindowVisible())
        return;
    // The content is given in the strip's coordinates, while the children are positioned in the
    // client's.
    CRect rectContent = pTabWnd->ContentRect();
    ::MapWindowPoints(pTabWnd->GetSafeHwnd(), m_hWnd, reinterpret_cast<LPPOINT>(&rectContent), 2);
    for (int i = 0; i < pTabWnd->CountTabs(); i++)
    {
        CWnd* pWnd = pTabWnd->TabWindowAt(i);
        if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
            continue;
        // Sizing a minimised window would not make it fill the area, so it is restored first.
        if (pWnd->GetStyle() & WS_MINIMIZE)
            pWnd->ShowWindow(SW_RESTORE);
        pWnd->SetWindowPos(&CWnd::wndTop, rectContent.left, rectContent.top, rectContent.Width(),
                           rectContent.Height(), i == pTabWnd->ActiveTabIndex() ? moveActive : moveInactive);
    }
}

// The rectangle is both input and output: it arrives as the area the frame has left over and
// leaves as the client's own.
void CVrxPMainClientAreaWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    if (m_restoring || GetSafeHwnd() == NULL)
        return;
    if (m_groupsOn)
    {
        // Groups sit inside the client, so the client keeps the full area and only its contents
        // are divided.
        ArrangeTabGroups(CRect(lpClientRect));
        CWnd::CalcWindowRect(lpClientRect, nAdjustType);
        return;
    }
    if (m_mainTabs.GetSafeHwnd() != NULL)
    {
        CRect rect(lpClientRect);
        if (m_mdiTabsOn)
        {
            // The strip takes the whole area, and the client is then fitted into the strip's
            // content. A strip already in place is not moved again.
            if (!VrxPChildStandsAt(m_mainTabs.GetSafeHwnd(), rect))
                m_mainTabs.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                        SWP_NOZORDER | SWP_NOACTIVATE);
            CRect rectTabsClient;
            m_mainTabs.GetClientRect(&rectTabsClient);
            const CRect& content = m_mainTabs.ContentRect();
            // With no content area yet the client keeps the full rectangle; subtracting the
            // margins of an empty one could turn it inside out.
            if (!content.IsRectEmpty())
            {
                // Each side moves in by the strip's margin there. For an area of (0,0)-(800,600),
                // a strip client of the same size and content (2,26)-(798,598), the client gets
                // (2,26)-(798,598).
                rect.left += content.left - rectTabsClient.left;
                rect.top += content.top - rectTabsClient.top;
                rect.right -= rectTabsClient.right - content.right;
                rect.bottom -= rectTabsClient.bottom - content.bottom;
            }
            // SW_SHOWNA shows the strip without activating it, so a mere layout does not take the
            // focus.
            if ((m_mainTabs.GetStyle() & WS_VISIBLE) == 0)
                m_mainTabs.ShowWindow(SW_SHOWNA);
        }
        else
        {
            m_mainTabs.ShowWindow(SW_HIDE);
        }
        // Read before the move, because the frame's notice and the shift of the minimised children
        // both need the old place.
        const CRect rectOld = VrxPWindowPlace(m_hWnd);
        CVrxPMDIFrameWnd* pFrame = MDIFrame();
        // Every layout of the frame comes here; one that leaves the client
        // where it stands still brings the menu bar's child buttons up to
        // date, as the client's move would have.
        if (rectOld != rect)
            SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        else if (pFrame != nullptr)
            pFrame->UpdateMenuBarChildButtons();
        if (pFrame != nullptr)
            pFrame->OnClientAreaMoved(rectOld, rect);
        if (!m_mdiTabsOn)
            KeepMinimisedAtBottom(rect.Height() - rectOld.Height());
        *lpClientRect = rect;
    }
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
    // Has to follow the move, since it measures the client as it now stands.
    StretchTabbedChildren();
}

// Sizes the child so that its client area, not its window, fills the rectangle; the frame hangs
// outside and is clipped. For (0,0)-(600,400) and borders of 8, 31, 8 and 8 the window becomes
// (-8,-31)-(608,408).
void CVrxPMainClientAreaWnd::CoverClientArea(CWnd* pChild, const CRect& rect, UINT nFlags)
{
    const CRect borders = FrameBorders(pChild->GetSafeHwnd());
    const CRect rectWindow(rect.left - borders.left, rect.top - borders.top, rect.right + borders.right,
                           rect.bottom + borders.bottom);
    // Every layout of the frame covers the area again, mostly with the children where they are.
    const BOOL bOnTop = (nFlags & SWP_NOZORDER) != 0 || ::GetWindow(pChild->GetSafeHwnd(), GW_HWNDPREV) == NULL;
    // Being in place is not enough for the active child: unless it is topmost as well, the call
    // below is still needed to raise it.
    if (bOnTop && VrxPChildStandsAt(pChild->GetSafeHwnd(), rectWindow))
        return;
    pChild->SetWindowPos(&CWnd::wndTop, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                         nFlags);
}

// Children without a system menu are the ones shown on tabs.
void CVrxPMainClientAreaWnd::StretchTabbedChildren()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    for (int i = 0; i < m_mainTabs.CountTabs(); i++)
    {
        CWnd* pWnd = m_mainTabs.TabWindowAt(i);
        if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL || (pWnd->GetStyle() & WS_SYSMENU) != 0)
            continue;
        // Restoring comes before CoverClientArea, which measures the child's borders; those of a
        // minimised window would be the wrong ones.
        if (pWnd->GetStyle() & WS_MINIMIZE)
            pWnd->ShowWindow(SW_RESTORE);
        CoverClientArea(pWnd, rectClient, i == m_mainTabs.ActiveTabIndex() ? moveActive : moveInactive);
    }
}

// Shifts minimised children by the change in the client's height, so they keep their distance from
// the bottom edge.
void CVrxPMainClientAreaWnd::KeepMinimisedAtBottom(int nHeightChange)
{
    if (nHeightChange == 0)
        return;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        const LONG style = ::GetWindowLong(hChild, GWL_STYLE);
        // The walk goes from the top of the z-order downwards, so minimised children below a
        // maximised one stay where they are.
        if (style & WS_MAXIMIZE)
            break;
        if ((style & WS_MINIMIZE) == 0)
            continue;
        CRect rect;
        ::GetWindowRect(hChild, &rect);
        // Child windows are positioned in the parent's client coordinates, whereas GetWindowRect
        // gives screen ones.
        ScreenToClient(&rect);
        // An icon is not pushed above the top edge: a top of 50 becomes 80 when the height grows
        // by 30, but 0, not -30, when it shrinks by 80.
        const int y = rect.top + nHeightChange > 0 ? rect.top + nHeightChange : 0;
        ::SetWindowPos(hChild, NULL, rect.left, y, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
    }
}

// Steps through the children in tab order, where plain MDI would follow the z-order. It wraps
// round: with three tabs, forward from 2 gives 0 and back from 0 gives 2.
LRESULT CVrxPMainClientAreaWnd::OnMDINext(HWND hChild, BOOL bPrevious)
{
    const int nCount = m_mainTabs.CountTabs();
    if (nCount == 0)
        return 0;
    int nIndex = m_mainTabs.ActiveTabIndex() + (bPrevious ? -1 : 1);
    if (nIndex < 0)
        nIndex = nCount - 1;
    else if (nIndex >= nCount)
        nIndex = 0;
    CWnd* pWnd = m_mainTabs.TabWindowAt(nIndex);
    // The switch goes through the MDI message, so the usual activation takes place. Nothing is
    // sent when the neighbour is the child itself, as with a single tab.
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != hChild)
        ::SendMessage(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
    return 0;
}

// Takes the child off its strip while its handle is still valid, lets the MDI machinery destroy
// it, and only then lays out the frame and activates a successor.
LRESULT CVrxPMainClientAreaWnd::OnMDIDestroy(HWND hChild)
{
    CVrxPMDIFrameWnd* pFrame = MDIFrame();
    CVrxPMDIChildWnd* pChild = LibraryChild(hChild);
    BOOL bLayoutChanged = FALSE;
    HWND hToActivate = NULL;
    CVrxPTabWnd* pGroup = pChild != nullptr ? dynamic_cast<CVrxPTabWnd*>(pChild->TabWindow()) : nullptr;
    if (pGroup != nullptr)
    {
        pChild->SetTabWindow(nullptr);
        const int nHeightBefore = pGroup->TabAreaHeight();
        const int nTab = pGroup->TabIndexFromHwnd(hChild);
        if (nTab >= 0)
        {
            // Marked before the tab goes: UpdateTabs gives no new tab to a closing child, so an
            // update in the meantime does not bring it back.
            pChild->SetClosing(TRUE);
            pGroup->RemoveTabAt(nTab);
        }
        if (pGroup->CountTabs() > 0)
            bLayoutChanged = pGroup->TabAreaHeight() != nHeightBefore;
        else if (std::find(m_groups.begin(), m_groups.end(), pGroup) != m_groups.end())
        {
            // Kept while groups are off, an emptied group goes all the same:
            // switched on again it would hold a blank area.
            if (m_groupsOn && m_groups.size() > 1 && pGroup->ActiveTabGroup)
            {
                // The successor is chosen while the emptied group still has its place in the list.
                // When no group follows, the first one is taken.
                CVrxPTabWnd* pNext = GetNextTabGroup(pGroup);
                if (pNext == nullptr)
                    pNext = m_groups.front();
                // The active index may be -1, in which case the group's first tab is used.
                CWnd* pWnd = pNext->TabWindowAt(std::max(0, pNext->ActiveTabIndex()));
                hToActivate = pWnd != nullptr ? pWnd->GetSafeHwnd() : NULL;
            }
            RemoveTabGroup(pGroup);
        }
    }
    if (m_mainTabs.GetSafeHwnd() != NULL)
    {
        const int nHeightBefore = m_mainTabs.TabAreaHeight();
        const int nTab = m_mainTabs.TabIndexFromHwnd(hChild);
        if (nTab >= 0)
        {
            if (pChild != nullptr)
                pChild->SetClosing(TRUE);
            m_mainTabs.RemoveTabAt(nTab);
        }
        bLayoutChanged = m_mainTabs.TabAreaHeight() != nHeightBefore;
    }
    if (pChild != nullptr)
        pChild->SetTabWindow(nullptr);
    // Default passes on the message now being handled with its original parameters, so this method
    // is only to be called while WM_MDIDESTROY is in progress.
    const LRESULT lResult = Default();
    if (bLayoutChanged && pFrame != nullptr)
        pFrame->RecalcLayout(TRUE);
    // The handle is tested again because destroying a child can run other code. A frame that is
    // closing needs no successor.
    if (hToActivate != NULL && ::IsWindow(hToActivate) && (pFrame == nullptr || !pFrame->IsClosing()))
        ActivateChild(hToActivate);
    return lResult;
}

// A frame menu taken into the menu bar is not the client's to set: the MDI
// machinery then sees none.
LRESULT CVrxPMainClientAreaWnd::OnMDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu)
{
    CVrxPMDIFrameWnd* pFrame = MDIFrame();
    // A null window menu leaves the current one in use, so there is nothing new to remember.
    if (pFrame != nullptr && hWindowMenu != NULL)
        pFrame->RememberWindowMenu(hWindowMenu);
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL || pFrame->ApplyMenuToMenuBar(hFrameMenu))
        hFrameMenu = NULL;
    // The parameters are passed explicitly because the frame menu may have been replaced by null;
    // Default would hand on the original one.
    const LRESULT lResult = CWnd::WindowProc(WM_MDISETMENU, reinterpret_cast<WPARAM>(hFrameMenu),
                                             reinterpret_cast<LPARAM>(hWindowMenu));
    if (pFrame != nullptr)
        pFrame->ExtendWindowMenu();
    return lResult;
}

// The frame extends the menu only after the MDI machinery has rebuilt it.
LRESULT CVrxPMainClientAreaWnd::OnMDIRefreshMenu()
{
    const LRESULT lResult = CWnd::WindowProc(WM_MDIREFRESHMENU, 0, 0);
    if (CVrxPMDIFrameWnd* pFrame = MDIFrame())
        pFrame->ExtendWindowMenu();
    return lResult;
}

// The frame may paint the area itself and is asked first; the visual manager paints otherwise. A
// FALSE result lets WindowProc fall through to the default erasing.
BOOL CVrxPMainClientAreaWnd::OnEraseBackground(HDC hDC)
{
    CDC* pDC = CDC::FromHandle(hDC);
    if (CVrxPMDIFrameWnd* pFrame = MDIFrame())
        if (pFrame->EraseClientArea(pDC))
            return TRUE;
    CRect rectClient;
    GetClientRect(&rectClient);
    return CVrxPVisualManager::Instance()->PaintClientAreaBackground(pDC, rectClient);
}

LRESULT CVrxPMainClientAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MDISETMENU:
        return OnMDISetMenu(reinterpret_cast<HMENU>(wParam), reinterpret_cast<HMENU>(lParam));
    case WM_MDIREFRESHMENU:
        return OnMDIRefreshMenu();
    case WM_MDINEXT:
        // Groups are tested ahead of the single strip. With neither in use, the message goes on to
        // the default MDI order.
        if (m_groupsOn)
            return OnMDINextGroup(reinterpret_cast<HWND>(wParam), lParam != 0);
        if (!m_mdiTabsOn)
            break;
        return OnMDINext(reinterpret_cast<HWND>(wParam), lParam != 0);
    case WM_MDICREATE:
    {
        const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
        if (CVrxPMDIFrameWnd* pFrame = MDIFrame())
            pFrame->ExtendWindowMenu();
        return lResult;
    }
    case WM_MDIDESTROY:
    {
        const LRESULT lResult = OnMDIDestroy(reinterpret_cast<HWND>(wParam));
        if (CVrxPMDIFrameWnd* pFrame = MDIFrame())
        {
            pFrame->ExtendWindowMenu();
            pFrame->UpdateMenuBarChildButtons();
        }
        return lResult;
    }
    case WM_WINDOWPOSCHANGED:
    {
        const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
        if (CVrxPMDIFrameWnd* pFrame = MDIFrame())
            pFrame->UpdateMenuBarChildButtons();
        return lResult;
    }
    case WM_ERASEBKGND:
        if (OnEraseBackground(reinterpret_cast<HDC>(wParam)))
            return 1;
        break;
    case WM_STYLECHANGING:
        if (wParam == static_cast<WPARAM>(GWL_EXSTYLE) && !NeedsClientEdge())
        {
            // The structure may be altered while the change is still pending, so the edge is taken
            // out before the style takes effect.
            STYLESTRUCT* pStyles = reinterpret_cast<STYLESTRUCT*>(lParam);
            pStyles->styleNew = pStyles->styleOld & ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
        }
        break;
    case updateTabsMessage:
        UpdateTabs(FALSE);
        return 0;
    default:
        // WM_NULL is 0, so leaving here keeps it from matching a message id below whose value is
        // 0.
        if (message == 0)
            break;
        if (message == VrxM_GETDRAGBOUNDS)
            return OnGetDragBounds(reinterpret_cast<CVrxPTabWnd*>(wParam), reinterpret_cast<RECT*>(lParam));
        if (message == VrxM_ON_DRAGCOMPLETE)
            return OnDragComplete(reinterpret_cast<CVrxPTabWnd*>(wParam), reinterpret_cast<const RECT*>(lParam));
        // These macros keep the sign: an x of -10, left of the origin, stays -10, where LOWORD
        // would give 65526.
        if (message == VrxM_ON_TABGROUPMOUSEMOVE)
            return OnTabGroupMouseMove(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        if (message == VrxM_ON_CANCELTABMOVE)
            return OnCancelTabMove();
        if (message == VrxM_ON_MOVETABCOMPLETE)
            return OnMoveTabComplete(reinterpret_cast<CVrxPTabWnd*>(wParam),
                                     CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
