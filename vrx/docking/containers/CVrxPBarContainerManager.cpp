/*
 * Keeps the layout of one dock site in two parallel forms: a tree of containers, whose nodes hold
 * up to two parts and the slider between them, and a flat ordered list of the panes in that tree.
 * Adding, removing or replacing a pane changes both, and code that walks panes or builds id lists
 * relies on them agreeing. Sliders are also listed here and point back to their manager. Geometry
 * questions and resizing go through the root container, while the default slider, which bounds the
 * whole docked area, is handled apart from the sliders inside nodes.
 */
#include "docking/containers/CVrxPBarContainerManager.h"

#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPBarContainerManager, CObject)

int CVrxPBarContainerManager::nextSliderId = 1;

CVrxPBarContainerManager::~CVrxPBarContainerManager()
{
    // A manager that does not own the tree leaves containers and sliders as they are and only
    // forgets its pointers to them.
    if (m_bOwnsTree)
    {
        // Sliders are windows that may outlive this object, so their back pointers are cleared
        // before anything is deleted; otherwise they would refer to a destroyed manager.
        for (CVrxPSlider* pSlider : m_lstSliders)
            pSlider->SetContainerManager(nullptr);
        delete m_pRootContainer;
    }
    m_pRootContainer = nullptr;
    m_lstSliders.clear();
    m_lstPanes.clear();
}

BOOL CVrxPBarContainerManager::Create(CWnd* pDockSite, CVrxPSlider* pDefaultSlider, CRuntimeClass* pContainerClass)
{
    m_pDockSite = pDockSite;
    m_pDefaultSlider = pDefaultSlider;
    // The container class has to be stored before the root is made, because NewContainer reads it
    // to decide what to instantiate.
    m_pContainerClass = pContainerClass;
    delete m_pRootContainer;
    m_pRootContainer = NewContainer();
    return TRUE;
}

CVrxPBarContainer* CVrxPBarContainerManager::NewContainer(CVrxPDockingControlBar* pFirst,
                                                          CVrxPDockingControlBar* pSecond, CVrxPSlider* pSlider)
{
    CVrxPBarContainer* pNode = nullptr;
    // The run-time class is used only when it derives from CVrxPBarContainer, which is what makes
    // the static_cast valid. No class, an unrelated class or a failed CreateObject all end in a
    // plain CVrxPBarContainer, so callers get a node in each case.
    if (m_pContainerClass != nullptr && m_pContainerClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPBarContainer)))
        pNode = static_cast<CVrxPBarContainer*>(m_pContainerClass->CreateObject());
    if (pNode == nullptr)
        pNode = new CVrxPBarContainer;
    pNode->Assign(this, pFirst, pSecond, pSlider);
    return pNode;
}

BOOL CVrxPBarContainerManager::IsListed(const CVrxPDockingControlBar* pBar) const
{
    return std::find(m_lstPanes.begin(), m_lstPanes.end(), pBar) != m_lstPanes.end();
}

// Places the very first pane: it succeeds only while the root is empty. Further panes need a
// neighbour and a side, and so go through InsertPaneBeside.
BOOL CVrxPBarContainerManager::AddPane(CVrxPDockingControlBar* pBar)
{
    if (pBar == nullptr || m_pRootContainer == nullptr || !m_pRootContainer->IsEmpty() || IsListed(pBar))
        return FALSE;
    m_pRootContainer->SetPane(pBar, TRUE);
    AddPaneToList(pBar);
    return TRUE;
}

// Changes the flat list only; the caller must have put the pane into the tree. A null pane or one
// already listed is ignored, so each pane stays listed once.
void CVrxPBarContainerManager::AddPaneToList(CVrxPDockingControlBar* pBar)
{
    if (pBar != nullptr && !IsListed(pBar))
        m_lstPanes.push_back(pBar);
}

BOOL CVrxPBarContainerManager::IsRightToLeft() const
{
    return m_pDockSite != nullptr && (m_pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// Ids run from 1 to maxSliderId and then start again at 1, so 0 and negative numbers are never
// handed out.
int CVrxPBarContainerManager::NextSliderIdAfter(int nId)
{
    return nId < maxSliderId ? nId + 1 : 1;
}

// The counter is static, so all managers draw their fresh ids from the same sequence.
int CVrxPBarContainerManager::TakeNextSliderId()
{
    const int nId = nextSliderId;
    nextSliderId = NextSliderIdAfter(nId);
    return nId;
}

// Accepts a stored id or -1 for a fresh one, and keeps the counter ahead of stored ids. With the
// counter at 5, a stored 9 is kept and the counter moves to 10, while a stored 3 is kept and the
// counter stays at 5.
CVrxPSlider* CVrxPBarContainerManager::CreateSlider(const CRect& rectClient, DWORD dwStyle, int nId)
{
    // A stored id that is no slider's (a damaged stream) takes a fresh one
    // as -1 does.
    if (nId < 1 || nId > maxSliderId)
        nId = TakeNextSliderId();
    else if (nId >= nextSliderId)
        nextSliderId = NextSliderIdAfter(nId);
    // A stored id that one of this manager's sliders already has is given up for a fresh one. If 9
    // came in and is taken, the counter has just moved to 10, so the new slider gets 10.
    if (std::any_of(m_lstSliders.begin(), m_lstSliders.end(),
                    [nId](const CVrxPSlider* pSlider) { return pSlider->GetSliderId() == nId; }))
        nId = TakeNextSliderId();

    CVrxPSlider* pSlider = static_cast<CVrxPSlider*>(CVrxPSlider::sliderClass->CreateObject());
    if (pSlider == nullptr)
        return nullptr;
    // A slider whose window cannot be made has deleted itself.
    if (!pSlider->CreateEx(0, dwStyle, rectClient, m_pDockSite, UINT(nId)))
        return nullptr;
    pSlider->ShowWindow(SW_SHOW);
    // The slider is linked and listed only once its window exists, so a failed creation leaves the
    // list unchanged, though an id may have been used up.
    pSlider->SetContainerManager(this);
    m_lstSliders.push_back(pSlider);
    return pSlider;
}

// The checking entry to InsertPane, which tests nothing itself. The existing pane must be both
// listed and in the tree, the new one must not be listed, and the alignment must name at least one
// side.
BOOL CVrxPBarContainerManager::InsertPaneBeside(CVrxPDockingControlBar* pBar, CVrxPDockingControlBar* pExisting,
                                                DWORD dwAlignment)
{
    BOOL bFirst = FALSE;
    if (pBar == nullptr || !IsListed(pExisting) || IsListed(pBar) || FindContainer(pExisting, bFirst) == nullptr)
        return FALSE;
    if ((dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM)) == 0)
        return FALSE;
    InsertPane(pExisting, pBar, dwAlignment);
    return TRUE;
}

// Splits the place of pExisting between it, a new slider and pBar, then puts a node holding all
// three into the tree. pExisting must be listed: stepping past the end of the list would be
// undefined.
void CVrxPBarContainerManager::InsertPane(CVrxPDockingControlBar* pExisting, CVrxPDockingControlBar* pBar,
                                          DWORD dwAlignment)
{
    // Left and top mean before the existing pane, both in the list and in the order of the node's
    // two parts; right and bottom mean after it.
    const BOOL bBefore = (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP)) != 0;
    auto itExisting = std::find(m_lstPanes.begin(), m_lstPanes.end(), pExisting);
    m_lstPanes.insert(bBefore ? itExisting : itExisting + 1, pBar);

    // rectPlace stays in screen coordinates for ResizeContainer below, while rectExisting is
    // turned into client coordinates, in which the panes and the slider are positioned.
    CRect rectPlace;
    pExisting->GetWindowRect(&rectPlace);
    CRect rectExisting = rectPlace;
    m_pDockSite->ScreenToClient(&rectExisting);
    CRect rectNew;
    pBar->GetWindowRect(&rectNew);
    const CSize minimum = pBar->GetMinimumSize();
    const int nNewWidth = std::max(rectNew.Width(), int(minimum.cx));
    const int nNewHeight = std::max(rectNew.Height(), int(minimum.cy));

    const BOOL bStacked = (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    const int nThickness = CVrxPSlider::defaultThickness;
    CRect rectSlider = rectExisting;
    rectNew = rectExisting;
    // In a right-to-left site client x grows from the right edge of the screen, so the far edge in
    // client terms is the left one on screen. Swapping the edge keeps a pane docked left on the
    // visible left. Stacked panes are not affected.
    BOOL bAtFarEdge = !bBefore;
    if (!bStacked && IsRightToLeft())
        bAtFarEdge = !bAtFarEdge;
    if (bStacked)
    {
        // The new pane gets the height it wants, but at most half the place. The slider's
        // thickness comes out of the existing pane alone: for a place from 0 to 300, a wanted
        // height of 200 and a slider of thickness T, docking at the bottom gives the new pane 150
        // to 300, the slider 150-T to 150 and the old pane 0 to 150-T.
        const int nExtent = std::min(rectExisting.Height() / 2, nNewHeight);
        if (bAtFarEdge)
        {
            rectNew.top = rectExisting.bottom - nExtent;
            rectSlider.bottom = rectNew.top;
            rectSlider.top = rectSlider.bottom - nThickness;
            // Where the remaining half is thinner than the slider, the clamp gives the old pane
            // zero height rather than a negative one.
            rectExisting.bottom = std::max(rectExisting.top, rectSlider.top);
        }
        else
        {
            rectNew.bottom = rectExisting.top + nExtent;
            rectSlider.top = rectNew.bottom;
            rectSlider.bottom = rectSlider.top + nThickness;
            rectExisting.top = std::min(rectExisting.bottom, rectSlider.bottom);
        }
    }
    else
    {
        // The same split as for stacked panes, taken along the width.
        const int nExtent = std::min(rectExisting.Width() / 2, nNewWidth);
        if (bAtFarEdge)
        {
            rectNew.left = rectExisting.right - nExtent;
            rectSlider.right = rectNew.left;
            rectSlider.left = rectSlider.right - nThickness;
            rectExisting.right = std::max(rectExisting.left, rectSlider.left);
        }
        else
        {
            rectNew.right = rectExisting.left + nExtent;
            rectSlider.left = rectNew.right;
            rectSlider.right = rectSlider.left + nThickness;
            rectExisting.left = std::min(rectExisting.right, rectSlider.right);
        }
    }

    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    pExisting->SetWindowPos(nullptr, rectExisting.left, rectExisting.top, rectExisting.Width(),
                            rectExisting.Height(), nFlags);
    pBar->SetWindowPos(nullptr, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(), nFlags);
    CVrxPSlider* pSlider = CreateSlider(rectSlider, bStacked ? CVrxPSlider::styleHorizontal
                                                             : CVrxPSlider::styleVertical, -1);
    const BOOL bExistingFirst = !bBefore;
    CVrxPBarContainer* pNode =
        NewContainer(bExistingFirst ? pExisting : pBar, bExistingFirst ? pBar : pExisting, pSlider);
    // The flag says which part of the new node holds the existing pane, and so must agree with the
    // order passed to NewContainer.
    m_pRootContainer->InsertNode(pNode, bExistingFirst);
    // A pane squeezed thinner than the slider cannot hold it: the layout
    // keeps all three inside the place the pane had.
    if ((bStacked ? rectPlace.Height() : rectPlace.Width()) < 2 * nThickness)
    {
        HDWP hdwp = NULL;
        pNode->ResizeContainer(rectPlace, hdwp, TRUE);
    }
    // Taken last, so that the stored shares describe the final sizes, including those set by the
    // squeezed layout above.
    pNode->StorePercentages();
}

// A pane without a window contributes 0 instead of being skipped, so the result has one entry per
// listed pane, in list order.
std::vector<UINT> CVrxPBarContainerManager::GetPaneIds() const
{
    std::vector<UINT> ids;
    for (const CVrxPDockingControlBar* pBar : m_lstPanes)
        ids.push_back(pBar->GetSafeHwnd() != NULL ? UINT(pBar->GetDlgCtrlID()) : 0);
    return ids;
}

// Chooses which of a pane's two id lists in the dock history is meant: one for mini frames, one
// for other dock sites. RemovePane writes and AddPaneToRecentPlace reads with this same flag, so a
// pane finds the neighbours it had in that kind of site.
BOOL CVrxPBarContainerManager::KeepsDockedEntries() const
{
    return dynamic_cast<CVrxPMiniFrameWnd*>(m_pDockSite) == nullptr;
}

// Returns null when the request is refused, pBar when it got its own place back, or whatever other
// pane AddPaneAtRecentPlace answers with. Only when pBar itself comes back is it listed here.
CVrxPDockingControlBar* CVrxPBarContainerManager::AddPaneToRecentPlace(CVrxPDockingControlBar* pBar,
                                                                       CVrxPBarContainer* pNode)
{
    // A remembered node may no longer be in this tree, so it is looked up from the root before it
    // is used.
    if (pBar == nullptr || pNode == nullptr || IsListed(pBar) || m_pRootContainer == nullptr ||
        m_pRootContainer->FindNode(pNode, CVrxPBarContainer::byNode) == nullptr)
        return nullptr;
    // Sliders come back before the pane is placed, so the nodes it reappears in already have
    // theirs.
    RestoreSavedSliders(pNode);
    CVrxPDockingControlBar* pPlaced = pNode->AddPaneAtRecentPlace(pBar);
    if (pPlaced != pBar)
        return pPlaced;
    m_pRootContainer->UpdateSliderVisibility();
    ListAfterNeighbour(pBar, *pBar->GetDockHistory().GetIdList(KeepsDockedEntries()));
    return pBar;
}

// Recreates sliders from the rectangle and style saved in the nodes. A node that still holds
// something needs only its own; an empty one also needs those of its ancestors, up to but not
// including the root. Nodes that have a slider, or no saved style, are passed over.
void CVrxPBarContainerManager::RestoreSavedSliders(CVrxPBarContainer* pNode)
{
    const auto restore = [this](CVrxPBarContainer* pAt) {
        if (pAt->GetSlider() != nullptr || pAt->GetSavedSliderStyle() == 0)
            return;
        if (CVrxPSlider* pSlider = CreateSlider(pAt->GetSavedSliderRect(), pAt->GetSavedSliderStyle(), -1))
            pAt->SetSlider(pSlider);
    };
    if (!pNode->IsEmpty())
    {
        restore(pNode);
        return;
    }
    for (CVrxPBarContainer* pAt = pNode; pAt != nullptr && pAt->GetParentContainer() != nullptr;
         pAt = pAt->GetParentContainer())
        restore(pAt);
}

// Walks back from the pane's own id in the stored order to the nearest pane still listed, and
// inserts after it. With stored ids 10, 20, 30, a returning pane 30 and a list of 10, 40, the 20
// is missed and 10 found, giving 10, 30, 40.
void CVrxPBarContainerManager::ListAfterNeighbour(CVrxPDockingControlBar* pBar, const std::vector<UINT>& ids)
{
    const auto itOwn = std::find(ids.begin(), ids.end(), UINT(pBar->GetDlgCtrlID()));
    const auto listedWithId = [this](UINT nId) {
        return std::find_if(m_lstPanes.begin(), m_lstPanes.end(), [nId](const CVrxPDockingControlBar* pListed) {
            return pListed->GetSafeHwnd() != NULL && UINT(pListed->GetDlgCtrlID()) == nId;
        });
    };
    // With no earlier neighbour left the pane goes to the front. If its own id is not in the
    // stored list, itOwn is the end and the whole list is searched backwards.
    auto itInsert = m_lstPanes.begin();
    for (auto it = itOwn; it != ids.begin();)
    {
        const auto itListed = listedWithId(*--it);
        if (itListed != m_lstPanes.end())
        {
            itInsert = itListed + 1;
            break;
        }
    }
    m_lstPanes.insert(itInsert, pBar);
}

// Looks for the pane as a first part and then as a second part. bIsFirst means something only when
// a node is returned.
CVrxPBarContainer* CVrxPBarContainerManager::FindContainer(CVrxPDockingControlBar* pBar, BOOL& bIsFirst) const
{
    if (m_pRootContainer == nullptr)
        return nullptr;
    if (CVrxPBarContainer* pNode = m_pRootContainer->FindNode(pBar, CVrxPBarContainer::byFirstPane))
    {
        bIsFirst = TRUE;
        return pNode;
    }
    bIsFirst = FALSE;
    return m_pRootContainer->FindNode(pBar, CVrxPBarContainer::bySecondPane);
}

// Works only while the pane is still in the tree, since its node is found by searching for it;
// call it before RemovePane.
void CVrxPBarContainerManager::StoreRecentContainerOf(CVrxPDockingControlBar* pBar)
{
    BOOL bFirst = FALSE;
    if (CVrxPBarContainer* pNode = FindContainer(pBar, bFirst))
        pNode->StoreAsRecentContainer(pBar);
}

void CVrxPBarContainerManager::DropInvalidPanes()
{
    if (m_pRootContainer != nullptr)
        m_pRootContainer->DropInvalidPanes();
}

BOOL CVrxPBarContainerManager::RemovePane(CVrxPDockingControlBar* pBar)
{
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = FindContainer(pBar, bFirst);
    if (pNode == nullptr)
        return FALSE;
    pNode->RemovePane(pBar, bFirst ? 0 : 1);
    m_pRootContainer->UpdateSliderVisibility();
    // A node that has lost a pane has nothing left to divide, so its slider is hidden. The default
    // slider bounds the whole area and is left alone.
    if (CVrxPSlider* pSlider = pNode->GetSlider(); pSlider != nullptr && !pSlider->IsDefault())
        pSlider->ShowWindow(SW_HIDE);
    // The pane comes back after the nearest of these still listed; an
    // auto-hide slider's one pane has no neighbours to come back after.
    if (IsListed(pBar) && (m_pDefaultSlider == nullptr || !m_pDefaultSlider->IsAutoHidden()))
        pBar->GetDockHistory().SetIdList(GetPaneIds(), KeepsDockedEntries());
    m_lstPanes.erase(std::remove(m_lstPanes.begin(), m_lstPanes.end(), pBar), m_lstPanes.end());
    // Nodes that nothing remembers collapse: a node left with one part
    // gives its place to that part.
    m_pRootContainer->ReleaseUnusedNodes();
    return TRUE;
}

// The new pane takes over the old one's part in the node, its position in the list and its
// rectangle. The old pane's window is neither hidden nor destroyed here; that stays with the
// caller.
BOOL CVrxPBarContainerManager::ReplacePane(CVrxPDockingControlBar* pOld, CVrxPDockingControlBar* pNew)
{
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = FindContainer(pOld, bFirst);
    if (pNode == nullptr || pNew == nullptr || IsListed(pNew))
        return FALSE;
    pNode->SetPane(pNew, bFirst);
    std::replace(m_lstPanes.begin(), m_lstPanes.end(), pOld, pNew);
    CRect rect;
    pOld->GetWindowRect(&rect);
    m_pDockSite->ScreenToClient(&rect);
    pNew->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CVrxPBarContainerManager::GetRootRect(CRect& rect) const
{
    rect.SetRectEmpty();
    if (m_pRootContainer != nullptr)
        m_pRootContainer->GetWindowRect(rect, FALSE);
}

// Finds the part of the root's screen rectangle that visible panes and sliders leave uncovered.
void CVrxPBarContainerManager::GetFreeRect(CRect& rect) const
{
    rect.SetRectEmpty();
    if (m_pRootContainer == nullptr)
        return;
    CRect rectRoot;
    m_pRootContainer->GetWindowRect(rectRoot, TRUE);
    CRect rectCovered;
    const auto cover = [&rectCovered](const CWnd* pWnd) {
        // Tests the window's own WS_VISIBLE bit, so a shown pane counts even while a parent window
        // is hidden.
        if (pWnd->GetSafeHwnd() == NULL || (pWnd->GetStyle() & WS_VISIBLE) == 0)
            return;
        CRect rectWnd;
        pWnd->GetWindowRect(&rectWnd);
        rectCovered.UnionRect(rectCovered, rectWnd);
    };
    for (const CVrxPDockingControlBar* pBar : m_lstPanes)
        cover(pBar);
    for (const CVrxPSlider* pSlider : m_lstSliders)
        cover(pSlider);
    // SubtractRect cuts only when the covered area spans the root fully in one direction. For a
    // root 300 wide and 200 high, panes covering the full width down to 120 leave 120 to 200;
    // panes covering just a corner leave the whole root as the result.
    if (rectCovered.IsRectEmpty())
        rect = rectRoot;
    else
        ::SubtractRect(&rect, &rectRoot, &rectCovered);
}

// The edge only selects the axis, left and right meaning width; growing or shrinking is carried by
// the sign of the amount.
void CVrxPBarContainerManager::StretchRoot(int nEdge, BOOL bGrow, int nAmount, HDWP& hdwp)
{
    if (m_pRootContainer != nullptr)
        m_pRootContainer->StretchContainer(bGrow ? nAmount : -nAmount, nEdge == WMSZ_LEFT || nEdge == WMSZ_RIGHT, TRUE,
                                           TRUE, hdwp);
}

void CVrxPBarContainerManager::ShowPaneCaptions(BOOL bShow)
{
    for (CVrxPDockingControlBar* pBar : m_lstPanes)
        pBar->SetCaptionShown(bShow);
}

void CVrxPBarContainerManager::HideAll()
{
    for (CVrxPDockingControlBar* pBar : m_lstPanes)
        pBar->ShowWindow(SW_HIDE);
    for (CVrxPSlider* pSlider : m_lstSliders)
        pSlider->ShowWindow(SW_HIDE);
}

// More than a test: a pane that fails is also erased from the list, though not from the tree. Do
// not call it while iterating over m_lstPanes. An id of -1 is accepted only for a tabbed group
// that has at least one tab.
BOOL CVrxPBarContainerManager::IsValidPane(CVrxPDockingControlBar* pBar)
{
    if (pBar != nullptr && pBar->GetSafeHwnd() != NULL)
    {
        const CVrxPBaseTabbedBar* pGroup = dynamic_cast<const CVrxPBaseTabbedBar*>(pBar);
        if (pBar->GetDlgCtrlID() != -1 || (pGroup != nullptr && pGroup->GetTabCount() > 0))
            return TRUE;
    }
    m_lstPanes.erase(std::remove(m_lstPanes.begin(), m_lstPanes.end(), pBar), m_lstPanes.end());
    return FALSE;
}

void CVrxPBarContainerManager::ReleaseIfEmpty()
{
    if (m_pDefaultSlider != nullptr)
        m_pDefaultSlider->ReleaseIfEmpty();
}

void CVrxPBarContainerManager::ResizeRoot(const CRect& rectScreen, HDWP& hdwp)
{
    if (m_pRootContainer != nullptr)
        m_pRootContainer->ResizeContainer(rectScreen, hdwp, FALSE);
}

// Applies a slider drag to the layout and returns the distance really moved, which can be shorter
// than the one asked for. A slider inside the tree resizes just its node; the default slider
// resizes the whole root.
int CVrxPBarContainerManager::OnSliderMoved(CVrxPSlider* pSlider, int nDistance, HDWP& hdwp)
{
    if (m_pRootContainer == nullptr || pSlider == nullptr)
        return 0;
    if (pSlider != m_pDefaultSlider)
    {
        CVrxPBarContainer* pNode = m_pRootContainer->FindNode(pSlider, CVrxPBarContainer::bySlider);
        return pNode != nullptr ? pNode->ResizeBySlider(nDistance, hdwp) : 0;
    }
    CRect rect;
    GetRootRect(rect);
    // With no docked area to resize there is nothing to limit the slider, so the full distance is
    // granted.
    if (rect.IsRectEmpty())
        return nDistance;
    // The union of the panes may reach past the slider when a squeezed
    // pane counts its minimum size: the docked area is where the slider
    // bounds it.
    CRect rectSlider;
    pSlider->GetWindowRect(&rectSlider);
    switch (pSlider->GetAlignment())
    {
    case CBRS_ALIGN_LEFT: rect.right = rectSlider.left; break;
    case CBRS_ALIGN_RIGHT: rect.left = rectSlider.right; break;
    case CBRS_ALIGN_TOP: rect.bottom = rectSlider.top; break;
    case CBRS_ALIGN_BOTTOM: rect.top = rectSlider.bottom; break;
    default: return 0;
    }
    // Along its length the slider gives the extent of the docked area, so both directions now come
    // from the slider and only the outer edge from the panes.
    if (pSlider->IsAlignedHorizontally())
    {
        rect.left = rectSlider.left;
        rect.right = rectSlider.right;
    }
    else
    {
        rect.top = rectSlider.top;
        rect.bottom = rectSlider.bottom;
    }
    const CRect rectBefore = rect;
    CSize minimum;
    GetRootMinSize(minimum);
    const BOOL bRtl = IsRightToLeft();
    int nMoved = 0;
    // The edge beside the slider follows the drag until the minimum size stops it. In a
    // left-to-right site, a left area from 0 to 200 with a minimum width of 80 dragged by -150
    // would end at 50; it is held at 80 and the result is -120.
    switch (pSlider->GetAlignment())
    {
    case CBRS_ALIGN_LEFT:
        (bRtl ? rect.left : rect.right) += nDistance;
        if (rect.Width() < minimum.cx)
            rect.right = rect.left + minimum.cx;
        nMoved = bRtl ? nDistance : rect.right - rectBefore.right;
        break;
    case CBRS_ALIGN_RIGHT:
        (bRtl ? rect.right : rect.left) += nDistance;
        if (rect.Width() < minimum.cx)
            rect.left = rect.right - minimum.cx;
        nMoved = bRtl ? nDistance : rect.left - rectBefore.left;
        break;
    case CBRS_ALIGN_TOP:
        rect.bottom += nDistance;
        if (rect.Height() < minimum.cy)
            rect.bottom = rect.top + minimum.cy;
        nMoved = rect.bottom - rectBefore.bottom;
        break;
    case CBRS_ALIGN_BOTTOM:
        rect.top += nDistance;
        if (rect.Height() < minimum.cy)
            rect.top = rect.bottom - minimum.cy;
        nMoved = rect.top - rectBefore.top;
        break;
    default:
        return 0;
    }
    ResizeRoot(rect, hdwp);
    return nMoved;
}

// The limits are distances from the slider's present position, not coordinates. When they cannot
// be worked out they stay 0 and 0 with a step of -1, which leaves no room to move.
void CVrxPBarContainerManager::GetSliderLimits(CVrxPSlider* pSlider, int& nMin, int& nMax, int& nStep) const
{
    nMin = nMax = 0;
    nStep = -1;
    if (pSlider == nullptr || m_pRootContainer == nullptr)
        return;
    CRect rectSlider;
    pSlider->GetWindowRect(&rectSlider);
    if (pSlider != m_pDefaultSlider)
    {
        CVrxPBarContainer* pNode = m_pRootContainer->FindNode(pSlider, CVrxPBarContainer::bySlider);
        if (pNode == nullptr)
            return;
        CSize first;
        CSize second;
        pNode->GetMinSizeFirst(first);
        pNode->GetMinSizeSecond(second);
        CRect rectNode;
        pNode->GetWindowRect(rectNode, FALSE);
        if (pSlider->IsAlignedHorizontally())
        {
            nMin = first.cy + rectNode.top - rectSlider.top + 1;
            nMax = rectNode.bottom - second.cy - rectSlider.bottom - 1;
        }
        else
        {
            // For a node from 0 to 400, a slider at 200 to 204 and minimum widths of 50 and 80,
            // the limits are 50 - 200 = -150 and 400 - 80 - 204 - 1 = 115.
            nMin = first.cx + rectNode.left - rectSlider.left;
            nMax = rectNode.right - second.cx - rectSlider.right - 1;
        }
        nStep = pNode->GetResizeStep();
        return;
    }

    CRect rectRoot;
    GetRootRect(rectRoot);
    CSize minimum;
    GetRootMinSize(minimum);
    // Both sides move inwards by the minimum, but each case below reads only the outer edge. A
    // left area from 0 to 200 with a minimum of 60 has its left edge at 60, so a slider at 200
    // gets a lower limit of 60 - 200 + 1 = -139.
    rectRoot.DeflateRect(minimum.cx, minimum.cy);
    // The frame's free client area is what its bar manager's layout left
    // for the view; without one, what the site's client area leaves beyond
    // the docked panes and their slider.
    CRect rectClient;
    const DWORD dwAlignment = pSlider->GetAlignment();
    const CVrxPFrameBarManager* pBarManager = CVrxPDockingUtils::LocateBarManager(m_pDockSite);
    if (pBarManager != nullptr && !pBarManager->GetOuterRect().IsRectEmpty())
    {
        rectClient = pBarManager->GetOuterRect();
        // The slider's rectangle is in screen coordinates, so the client area has to be converted
        // before the two are compared.
        m_pDockSite->ClientToScreen(&rectClient);
    }
    else
    {
        m_pDockSite->GetClientRect(&rectClient);
        m_pDockSite->ClientToScreen(&rectClient);
        switch (dwAlignment)
        {
        case CBRS_ALIGN_LEFT: rectClient.left = rectSlider.right; break;
        case CBRS_ALIGN_RIGHT: rectClient.right = rectSlider.left; break;
        case CBRS_ALIGN_TOP: rectClient.top = rectSlider.bottom; break;
        case CBRS_ALIGN_BOTTOM: rectClient.bottom = rectSlider.top; break;
        default: return;
        }
    }
    // Keeps a strip of the free area that the slider cannot be dragged across.
    rectClient.DeflateRect(clientMargin, clientMargin);
    switch (dwAlignment)
    {
    case CBRS_ALIGN_LEFT:
        nMin = rectRoot.left - rectSlider.left + 1;
        nMax = rectClient.right - rectSlider.right - 1;
        break;
    case CBRS_ALIGN_TOP:
        nMin = rectRoot.top - rectSlider.top + 1;
        nMax = rectClient.bottom - rectSlider.bottom - 1;
        break;
    case CBRS_ALIGN_RIGHT:
        nMin = rectClient.left - rectSlider.left + 1;
        nMax = rectRoot.right - rectSlider.right - 1;
        break;
    default:
        nMin = rectClient.top - rectSlider.top + 1;
        nMax = rectRoot.bottom - rectSlider.bottom - 1;
        break;
    }
    nStep = m_pRootContainer->GetResizeStep();
}

BOOL CVrxPBarContainerManager::UpdateVisibility()
{
    // Slider visibility is brought up to date first, so the answer describes the refreshed tree.
    if (m_pRootContainer != nullptr)
        m_pRootContainer->UpdateSliderVisibility();
    return IsRootVisible();
}

BOOL CVrxPBarContainerManager::IsRootVisible() const
{
    return m_pRootContainer != nullptr && m_pRootContainer->IsVisible();
}

void CVrxPBarContainerManager::GetRootMinSize(CSize& size) const
{
    size = CSize(0, 0);
    if (m_pRootContainer != nullptr)
        m_pRootContainer->GetMinSize(size);
}

// Counts by each pane's own WS_VISIBLE bit, so panes of a hidden dock site are still included.
int CVrxPBarContainerManager::CountVisiblePanes() const
{
    return int(std::count_if(m_lstPanes.begin(), m_lstPanes.end(), [](const CVrxPDockingControlBar* pBar) {
        return (pBar->GetStyle() & WS_VISIBLE) != 0;
    }));
}

BOOL CVrxPBarContainerManager::CanFloatAnyPane() const
{
    return std::any_of(m_lstPanes.begin(), m_lstPanes.end(),
                       [](const CVrxPDockingControlBar* pBar) { return pBar->CanFloat(); });
}

BOOL CVrxPBarContainerManager::AnyPaneFloatAllowed() const
{
    return std::any_of(m_lstPanes.begin(), m_lstPanes.end(),
                       [](const CVrxPDockingControlBar* pBar) { return pBar->IsFloatAllowed(); });
}

BOOL CVrxPBarContainerManager::CanAllPanesBeTabbed() const
{
    // all_of is true for an empty range, so without the first test a manager with no panes would
    // claim that they can all be tabbed.
    return !m_lstPanes.empty() &&
           std::all_of(m_lstPanes.begin(), m_lstPanes.end(),
                       [](const CVrxPDockingControlBar* pBar) { return pBar->CanBeTabbed(); });
}

CVrxPDockingControlBar* CVrxPBarContainerManager::GetFirstPane() const
{
    return m_lstPanes.empty() ? nullptr : m_lstPanes.front();
}

CVrxPDockingControlBar* CVrxPBarContainerManager::GetFirstVisiblePane() const
{
    for (CVrxPDockingControlBar* pBar : m_lstPanes)
        if ((pBar->GetStyle() & WS_VISIBLE) != 0)
            return pBar;
    return nullptr;
}

void CVrxPBarContainerManager::SetPanesSizing(BOOL bSizing)
{
    for (CVrxPDockingControlBar* pBar : m_lstPanes)
        pBar->SetBeingSized(bSizing);
}

// Forgets a slider without destroying it, clearing the list entry, the back pointer and the node's
// pointer so that none is left dangling.
void CVrxPBarContainerManager::RemoveSlider(CVrxPSlider* pSlider)
{
    m_lstSliders.erase(std::remove(m_lstSliders.begin(), m_lstSliders.end(), pSlider), m_lstSliders.end());
    // The back pointer is cleared only if it still names this manager; a slider already handed to
    // another keeps its new link.
    if (pSlider->GetContainerManager() == this)
        pSlider->SetContainerManager(nullptr);
    if (pSlider == m_pDefaultSlider || m_pRootContainer == nullptr)
        return;
    if (CVrxPBarContainer* pNode = m_pRootContainer->FindNode(pSlider, CVrxPBarContainer::bySlider))
        pNode->SetSlider(nullptr);
}

int CVrxPBarContainerManager::CountContainers() const
{
    return m_pRootContainer != nullptr ? m_pRootContainer->CountNodes() : 0;
}

int CVrxPBarContainerManager::SumRefCounts() const
{
    return m_pRootContainer != nullptr ? m_pRootContainer->SumRefCounts() : 0;
}

// Appends without clearing, so the contents of several managers can be gathered into the same two
// vectors. The pointers remain owned as before.
void CVrxPBarContainerManager::CollectPanes(std::vector<CVrxPDockingControlBar*>& panes,
                                            std::vector<CVrxPSlider*>& sliders) const
{
    panes.insert(panes.end(), m_lstPanes.begin(), m_lstPanes.end());
    sliders.insert(sliders.end(), m_lstSliders.begin(), m_lstSliders.end());
}

// Tabbed groups all share the id tabbedPaneId, so a group is told apart by the id of its first
// tab. A group without tabs cannot be identified, and the result is FALSE.
BOOL CVrxPBarContainerManager::PaneEntryOf(const CVrxPDockingControlBar* pBar, CVrxPDockStateRecord::PaneEntry& entry)
{
    entry.id = pBar->GetDlgCtrlID();
    entry.firstTabId = 0;
    if (entry.id != CVrxPDockStateRecord::tabbedPaneId)
        return TRUE;
    const CVrxPBaseTabbedBar* pTabbed = dynamic_cast<const CVrxPBaseTabbedBar*>(pBar);
    CWnd* pFirstTab = pTabbed != nullptr && pTabbed->GetTabCount() > 0 ? pTabbed->GetTabBar(0) : nullptr;
    if (pFirstTab == nullptr)
        return FALSE;
    entry.firstTabId = pFirstTab->GetDlgCtrlID();
    return TRUE;
}

// Overwrites whatever the record held. Panes without a window and groups without tabs are left
// out, so the record can hold fewer panes than the list.
void CVrxPBarContainerManager::StoreRecord(CVrxPDockStateRecord::ManagerRecord& record)
{
    record.root = CVrxPDockStateRecord::ContainerRecord();
    record.panes.clear();
    if (m_pRootContainer != nullptr)
    {
        // Saving changes the live tree too: unused nodes are released first so that they do not
        // end up in the record.
        m_pRootContainer->ReleaseUnusedNodes();
        m_pRootContainer->StoreRecord(record.root);
    }
    for (const CVrxPDockingControlBar* pBar : m_lstPanes)
    {
        CVrxPDockStateRecord::PaneEntry entry;
        if (pBar->GetSafeHwnd() != NULL && PaneEntryOf(pBar, entry))
            record.panes.push_back(entry);
    }
}
