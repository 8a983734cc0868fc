/*
 * Keeps the auto-hide toolbars of one frame side in a single row and decides where a pane shown
 * from them lies. AddPane makes a toolbar with one button and hands it to DockBar, which creates
 * the row for the first toolbar and reuses it for later ones. The toolbars are held twice: the
 * docked list is walked to find buttons and panes, the row to find groups. ShowPane first hides
 * another pane that is in, then places the new one by FullPaneRect. CollectGroup, MendGroups and
 * UnhideGroup work on runs of toolbars marked by their first, last and active flags.
 */
#include "docking/CVrxPAutoHideDockBar.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/VrxPLibrary.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPAutoHideDockBar, CVrxPDockBar)

BOOL CVrxPAutoHideDockBar::slideAnimationOff = FALSE;

BEGIN_MESSAGE_MAP(CVrxPAutoHideDockBar, CVrxPDockBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVrxPAutoHideDockBar::~CVrxPAutoHideDockBar() = default;

BOOL CVrxPAutoHideDockBar::CanAcceptBar(const CVrxPBaseControlBar* pBar) const
{
    return dynamic_cast<const CVrxPAutoHideToolBar*>(pBar) != nullptr;
}

CVrxPAutoHideToolBar* CVrxPAutoHideDockBar::ToolBarAt(POSITION& pos) const
{
    // The unchecked cast relies on DockBar, which lets no other kind of bar into the list. GetNext
    // moves pos on, so the caller's loop must not advance it again, and pos must not be NULL.
    return static_cast<CVrxPAutoHideToolBar*>(m_lstDockedBars.GetNext(pos));
}

// The buttons lie against the frame's edge: the row's gap to the frame's
// middle is on the side away from it.
BOOL CVrxPAutoHideDockBar::DockBar(CVrxPControlBar* pBar, int, const CRect* pRect)
{
    CVrxPAutoHideToolBar* pToolBar = dynamic_cast<CVrxPAutoHideToolBar*>(pBar);
    if (pToolBar == nullptr)
        return FALSE;
    const BOOL bHorizontal = IsAlignedHorizontally();
    const CSize size = pToolBar->CalcBarSize(FALSE, bHorizontal);
    // A toolbar 22 thick asks for a row of 24.
    const int nThickness = (bHorizontal ? size.cy : size.cx) + rowGap;
    // A toolbar that is already docked stays where it is, and no second entry is made.
    if (m_lstDockedBars.Find(pToolBar) != NULL)
        return TRUE;
    CVrxPDockBarRow* pRow = nullptr;
    if (m_lstRows.IsEmpty())
    {
        pRow = InsertRow(nullptr, nThickness);
        if (pRow == nullptr)
            return FALSE;
        pRow->m_nExtraSpace = rowGap;
        // At the right and bottom the frame's middle lies before the buttons in coordinate order,
        // so the gap comes first there.
        pRow->m_bExtraSpaceFirst = GetAlignment() == CBRS_ALIGN_RIGHT || GetAlignment() == CBRS_ALIGN_BOTTOM;
    }
    else
        pRow = m_lstRows.GetHead();
    pToolBar->SetDockSite(this);
    pRow->PlaceBar(pToolBar, CVrxPControlBar::dockAtRect, pRect != nullptr ? *pRect : CRect(), TRUE);
    ShowWindow(SW_SHOW);
    // The toolbar enters the list before the layout calls, so whatever walks the list during them
    // finds it.
    m_lstDockedBars.AddTail(pToolBar);
    AdjustDockingLayout();
    AdjustLayout(CRect());
    return FALSE;
}

int CVrxPAutoHideDockBar::GetButtonCount() const
{
    int nCount = 0;
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
        nCount += ToolBarAt(pos)->GetButtonCount();
    return nCount;
}

// Each toolbar passed takes its button count off the index. With toolbars of 1, 2 and 1 buttons,
// index 2 becomes 1 at the second toolbar and gives that one's second button. A negative index or
// one past the end gives null.
CVrxPAutoHideButton* CVrxPAutoHideDockBar::GetButton(int nIndex) const
{
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL && nIndex >= 0;)
    {
        CVrxPAutoHideToolBar* pToolBar = ToolBarAt(pos);
        if (nIndex < pToolBar->GetButtonCount())
            return pToolBar->GetButton(nIndex);
        nIndex -= pToolBar->GetButtonCount();
    }
    return nullptr;
}

CVrxPAutoHideToolBar* CVrxPAutoHideDockBar::GetToolBar(int nIndex) const
{
    // An index below zero or past the end gives null.
    const POSITION pos = nIndex < 0 ? NULL : m_lstDockedBars.FindIndex(nIndex);
    return pos == NULL ? nullptr : static_cast<CVrxPAutoHideToolBar*>(m_lstDockedBars.GetAt(pos));
}

CVrxPAutoHideToolBar* CVrxPAutoHideDockBar::ToolBarOf(const CVrxPDockingControlBar* pPane) const
{
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideToolBar* pToolBar = ToolBarAt(pos);
        if (pToolBar->ButtonOf(pPane) != nullptr)
            return pToolBar;
    }
    return nullptr;
}

BOOL CVrxPAutoHideDockBar::AddPane(CVrxPDockingControlBar* pPane)
{
    CObject* pObject = VrxPAutoHideToolBarClass->CreateObject();
    // The class can be replaced by the application, so the new object's type is checked before
    // use.
    CVrxPAutoHideToolBar* pToolBar = dynamic_cast<CVrxPAutoHideToolBar*>(pObject);
    if (pToolBar == nullptr || !pToolBar->Create(this, 1))
    {
        // Deleted through pObject, because pToolBar is null when the object was of another class.
        delete pObject;
        return FALSE;
    }
    if (pToolBar->AddButton(pPane, GetAlignment()) == nullptr)
    {
        // From here on the toolbar has a window, so it is ended by destroying that window and not
        // by delete.
        pToolBar->DestroyWindow();
        return FALSE;
    }
    // The result is not read: DockBar returns FALSE after a completed docking too.
    DockBar(pToolBar, 0, nullptr);
    return TRUE;
}

BOOL CVrxPAutoHideDockBar::RemovePane(CVrxPDockingControlBar* pPane)
{
    CVrxPAutoHideToolBar* pToolBar = ToolBarOf(pPane);
    if (pToolBar == nullptr)
        return FALSE;
    // The pane is hidden while its button still exists, because GetShownPane finds panes through
    // their buttons.
    if (GetShownPane() == pPane)
        ShowPane(pPane, FALSE);
    pToolBar->RemoveButton(pPane);
    if (m_lstDockedBars.IsEmpty())
        ShowWindow(SW_HIDE);
    AdjustLayout(CRect());
    AdjustDockingLayout();
    return TRUE;
}

void CVrxPAutoHideDockBar::AdjustLayout(const CRect&)
{
    if (m_lstRows.IsEmpty())
        return;
    CVrxPDockBarRow* pRow = m_lstRows.GetHead();
    // With a start offset of 24 the first toolbar begins at 24 + 4 = 28.
    pRow->ArrangeBars(m_nStartOffset + firstOffset, groupSpacing);
    // In this style a button also paints part of a tab for the member before it, depending on the
    // group flags, so the bars are redrawn too.
    if (CVrxPVisualManager::Instance()->DrawsAutoHideButtonsAsTabs())
        pRow->RedrawBars();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::vector<CVrxPAutoHideToolBar*> CVrxPAutoHideDockBar::CollectGroup(CVrxPAutoHideToolBar* pToolBar) const
{
    std::vector<CVrxPAutoHideToolBar*> group;
    CVrxPDockBarRow* pRow = pToolBar != nullptr ? pToolBar->GetDockBarRow() : nullptr;
    // A toolbar without a row, or in another strip's row, gives an empty group, and the callers'
    // loops then do nothing.
    if (pRow == nullptr || pRow->GetDockBar() != this)
        return group;
    CList<CVrxPControlBar*, CVrxPControlBar*> members;
    pRow->CollectBarGroup(pToolBar, members);
    for (POSITION pos = members.GetHeadPosition(); pos != NULL;)
        group.push_back(static_cast<CVrxPAutoHideToolBar*>(members.GetNext(pos)));
    if (group.empty())
        group.push_back(pToolBar);
    return group;
}

void CVrxPAutoHideDockBar::MendGroups()
{
    // In the row's order, which groups follow.
    std::vector<CVrxPAutoHideToolBar*> toolBars;
    if (!m_lstRows.IsEmpty())
        for (POSITION pos = m_lstRows.GetHead()->GetBars().GetHeadPosition(); pos != NULL;)
            toolBars.push_back(static_cast<CVrxPAutoHideToolBar*>(m_lstRows.GetHead()->GetBars().GetNext(pos)));
    // The extra TRUE at the end closes the last group without a special case, and the one at the
    // front makes the first toolbar start a group. If the second of three toolbars is flagged last
    // and no other first or last flag is set, starts is TRUE, FALSE, TRUE, TRUE: the groups are
    // the first two and the third.
    std::vector<BOOL> starts(toolBars.size() + 1, TRUE);
    for (size_t i = 1; i < toolBars.size(); i++)
        starts[i] = toolBars[i]->firstInGroup || toolBars[i - 1]->lastInGroup;
    CVrxPAutoHideToolBar* pActive = nullptr;
    for (size_t i = 0; i < toolBars.size(); i++)
    {
        CVrxPAutoHideToolBar* pToolBar = toolBars[i];
        if (starts[i])
            pActive = nullptr;
        pToolBar->firstInGroup = starts[i];
        pToolBar->lastInGroup = starts[i + 1];
        // The first flagged member wins and later flagged ones lose the flag. If none was flagged,
        // the group's last member takes it, judged by the lastInGroup value set just above.
        const BOOL bActive = pActive == nullptr && (pToolBar->activeInGroup || pToolBar->lastInGroup);
        if (bActive)
            pActive = pToolBar;
        // The qualified call runs the base class's version directly, so an override in the
        // toolbar's class does not run while the flags are being mended.
        pToolBar->CVrxPControlBar::SetActiveInGroup(bActive);
    }
    AdjustLayout(CRect());
}

void CVrxPAutoHideDockBar::DeactivateGroupPeers(CVrxPAutoHideToolBar* pToolBar)
{
    for (CVrxPAutoHideToolBar* pMember : CollectGroup(pToolBar))
        if (pMember != pToolBar)
            pMember->CVrxPControlBar::SetActiveInGroup(FALSE);
}

// Each toolbar whose panes leave goes away, so the group is known before
// the first one goes; the active member's pane joins as the active tab.
void CVrxPAutoHideDockBar::UnhideGroup(CVrxPAutoHideToolBar* pToolBar)
{
    if (pToolBar == nullptr)
    {
        // The first members are copied out before any group is undone, since undoing one takes
        // toolbars off the list that is being walked.
        std::vector<CVrxPAutoHideToolBar*> firsts;
        for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
        {
            CVrxPAutoHideToolBar* pMember = ToolBarAt(pos);
            if (pMember->firstInGroup)
                firsts.push_back(pMember);
        }
        for (CVrxPAutoHideToolBar* pFirst : firsts)
            if (m_lstDockedBars.Find(pFirst) != NULL)
                UnhideGroup(pFirst);
        return;
    }
    // Window handles are kept instead of pointers: if a member goes while an earlier one's panes
    // leave, its handle no longer leads to an object and the loop passes it over.
    std::vector<HWND> members;
    for (CVrxPAutoHideToolBar* pMember : CollectGroup(pToolBar))
        members.push_back(pMember->GetSafeHwnd());
    CVrxPDockingControlBar* pFirst = nullptr;
    for (HWND hMember : members)
    {
        CVrxPAutoHideToolBar* pMember = dynamic_cast<CVrxPAutoHideToolBar*>(CWnd::FromHandlePermanent(hMember));
        if (pMember == nullptr)
            continue;
        // Read before RestorePanes, after which the toolbar may be gone.
        CVrxPDockingControlBar* pMemberPane = pMember->GetFirstPane();
        // The first member gets null and its panes leave on their own; for members A, B and C,
        // those of B and C then join beside A's first pane.
        pMember->RestorePanes(pFirst);
        if (pFirst == nullptr)
            pFirst = pMemberPane;
    }
}

void CVrxPAutoHideDockBar::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    // Declared after dc and so destroyed before it, while the paint DC it was built on still
    // exists.
    CVrxPMemoryDC memory(dc, this);
    CVrxPVisualManager::Instance()->PaintBarBackground(&memory.GetDC(), this, rectClient, rectClient, FALSE);
}

BOOL CVrxPAutoHideDockBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

CVrxPDockingControlBar* CVrxPAutoHideDockBar::GetShownPane() const
{
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPAutoHideToolBar* pToolBar = ToolBarAt(pos);
        for (int i = 0; i < pToolBar->GetButtonCount(); i++)
        {
            CVrxPDockingControlBar* pPane = pToolBar->GetButton(i)->GetPane();
            // The window handle is tested first, so a pane without a window is passed over. The
            // first match in list order is the answer.
            if (pPane->GetSafeHwnd() != NULL && pPane->IsAutoHideMode() && pPane->IsWindowVisible())
                return pPane;
        }
    }
    return nullptr;
}

BOOL CVrxPAutoHideDockBar::IsSliding() const
{
    const CVrxPDockingControlBar* pShown = GetShownPane();
    return pShown != nullptr && pShown->IsSliding();
}

BOOL CVrxPAutoHideDockBar::IsPaneIn(const CVrxPDockingControlBar* pPane) const
{
    // A pane sliding out is still the shown one, so the direction of its slide is asked as well.
    // Null is ruled out first, as GetShownPane returns null when no pane is in.
    return pPane != nullptr && pPane == GetShownPane() && pPane->IsNotSlidingOut();
}

void CVrxPAutoHideDockBar::ShowPane(CVrxPDockingControlBar* pPane, BOOL bShow)
{
    if (!bShow)
    {
        pPane->HideSlidOut();
        return;
    }
    if (CVrxPDockingControlBar* pShown = GetShownPane())
    {
        // The requested pane is not hidden when it is already in; it just gets its full place
        // again.
        if (pShown != pPane)
            pShown->HideSlidOut();
    }
    pPane->ShowSlidIn(FullPaneRect(pPane));
}

CRect CVrxPAutoHideDockBar::FullPaneRect(CVrxPDockingControlBar* pPane) const
{
    CWnd* pFrame = GetParent();
    CRect rectStrip;
    GetWindowRect(&rectStrip);
    // The strip, the other strips and the frame are all brought to the frame's client coordinates,
    // so they can be compared.
    pFrame->ScreenToClient(&rectStrip);
    CRect rectFrame;
    pFrame->GetClientRect(&rectFrame);
    // The pane stays clear of the other strips, whose buttons it would hide.
    for (HWND hChild = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        const CVrxPAutoHideDockBar* pOther = dynamic_cast<CVrxPAutoHideDockBar*>(CWnd::FromHandlePermanent(hChild));
        // The strip's own visible bit is read, which stays set while the frame itself is hidden;
        // IsWindowVisible would be false then.
        if (pOther == nullptr || pOther == this || (pOther->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CRect rectOther;
        pOther->GetWindowRect(&rectOther);
        pFrame->ScreenToClient(&rectOther);
        switch (pOther->GetAlignment())
        {
        case CBRS_ALIGN_TOP: rectFrame.top = std::max(rectFrame.top, rectOther.bottom); break;
        case CBRS_ALIGN_LEFT: rectFrame.left = std::max(rectFrame.left, rectOther.right); break;
        // In a frame 800 wide with a right strip that starts at 776, the room for the pane ends at
        // 776.
        case CBRS_ALIGN_RIGHT: rectFrame.right = std::min(rectFrame.right, rectOther.left); break;
        default: rectFrame.bottom = std::min(rectFrame.bottom, rectOther.top); break;
        }
    }
    CRect rect = rectStrip;
    // The pane's reach away from the strip: a height at top and bottom, a width at left and right.
    // A left strip ending at 24 and a reach of 200 put the pane from 24 to 224.
    const int nSize = pPane->GetHeight();
    switch (GetAlignment())
    {
    case CBRS_ALIGN_TOP:
        rect.SetRect(rectStrip.left, rectStrip.bottom, rectStrip.right, rectStrip.bottom + nSize);
        break;
    case CBRS_ALIGN_LEFT:
        rect.SetRect(rectStrip.right, rectStrip.top, rectStrip.right + nSize, rectStrip.bottom);
        break;
    case CBRS_ALIGN_RIGHT:
        rect.SetRect(rectStrip.left - nSize, rectStrip.top, rectStrip.left, rectStrip.bottom);
        break;
    default:
        rect.SetRect(rectStrip.left, rectStrip.top - nSize, rectStrip.right, rectStrip.top);
        break;
    }
    // Cuts the pane to the room left in the frame; if they do not overlap, the result is an empty
    // rectangle.
    rect.IntersectRect(&rect, &rectFrame);
    return rect;
}


// The toolbars go with the strip: none leaves its row on the way.
void CVrxPAutoHideDockBar::OnDestroy()
{
    // A parent gets WM_DESTROY before its children are destroyed, so the toolbars still exist
    // here. Their links to strip and row are cleared, and the list emptied, before the base class
    // does its own part.
    for (POSITION pos = m_lstDockedBars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPBaseControlBar* pBar = m_lstDockedBars.GetNext(pos);
        pBar->SetDockSite(nullptr);
        pBar->SetDockBarRow(nullptr);
    }
    m_lstDockedBars.RemoveAll();
    CVrxPDockBar::OnDestroy();
}
