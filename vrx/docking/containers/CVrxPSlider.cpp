/*
 * Draws and drags the bar that divides docked panes, and passes pane operations on to the
 * container manager behind it. A default slider makes a manager if it has none, deletes it at the
 * end and shows or hides itself with the manager's root; another slider uses a manager it does not
 * delete. A drag runs through StartTracking, TrackTo and StopTracking, moving only an outline
 * until the button goes up and MoveSlider moves panes and slider. Adding, merging and replacing
 * end in CheckVisibility, while removing the last pane can end in the slider destroying itself.
 */
#include "docking/containers/CVrxPSlider.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPSplitCursors.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNCREATE(CVrxPSlider, CVrxPBaseControlBar)

CRuntimeClass* CVrxPSlider::sliderClass = RUNTIME_CLASS(CVrxPSlider);

BEGIN_MESSAGE_MAP(CVrxPSlider, CVrxPBaseControlBar)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CVrxPSlider::CVrxPSlider(BOOL bDefaultSlider, CWnd* pOwnerFrame)
    : m_bDefaultSlider(bDefaultSlider), m_pOwnerFrame(pOwnerFrame)
{
}

// A default slider whose window was never made still owns its manager.
CVrxPSlider::~CVrxPSlider()
{
    // OnNcDestroy sets the pointer to null, so after a normal window teardown this deletes
    // nothing. A slider that is not the default one must leave the manager alone, because it does
    // not own it.
    if (m_bDefaultSlider)
        delete m_pContainerManager;
}

BOOL CVrxPSlider::IsFloatAllowed() const
{
    // Without a manager no pane can object, so the answer is TRUE.
    return m_pContainerManager == nullptr || m_pContainerManager->AnyPaneFloatAllowed();
}

CSize CVrxPSlider::CalcBarSize(BOOL, BOOL)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectRoot;
    // GetRootRect gives an empty rectangle when there is no manager, and the result is then the
    // size of the slider window alone.
    GetRootRect(rectRoot);
    return CSize(rectWindow.Width() + rectRoot.Width(), rectWindow.Height() + rectRoot.Height());
}

// Writes the slider's state into a record, with the rectangle in the parent's client coordinates
// so that it does not depend on where the parent stands on the screen.
void CVrxPSlider::StoreRecord(CVrxPDockStateRecord::SliderRecord& record) const
{
    record.barAlignment = GetAlignment();
    record.barVisible = IsBarVisible() ? TRUE : FALSE;
    record.id = m_nSliderId;
    record.step = m_nStep;
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rect);
    record.rect = rect;
    // Not the same as barVisible above: IsWindowVisible is also false while a parent window is
    // hidden.
    record.visible = IsWindowVisible() ? TRUE : FALSE;
    record.style = m_dwSliderStyle;
    record.thickness = m_nThickness;
    record.isDefault = m_bDefaultSlider;
    record.minOffset = m_nMinOffset;
    record.maxOffset = m_nMaxOffset;
    // Drops what a reused record may still hold, so that a slider that is not the default one
    // never carries a manager record.
    record.manager.reset();
    if (m_bDefaultSlider)
    {
        // A default slider gets a manager record even when it has no manager; the record then
        // keeps its initial values.
        record.manager = std::make_shared<CVrxPDockStateRecord::ManagerRecord>();
        if (m_pContainerManager != nullptr)
            m_pContainerManager->StoreRecord(*record.manager);
    }
}

BOOL CVrxPSlider::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, dwStyle, rect, pParentWnd, nID, pContext);
}

// Takes the kind of slider from the style bits and its thickness from the extent across it: a
// vertical slider created 4 wide and 300 high has thickness 4. With neither style bit set the
// thickness keeps its earlier value.
BOOL CVrxPSlider::CreateEx(DWORD dwExStyle, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID,
                           CCreateContext* pContext)
{
    m_nSliderId = int(nID);
    m_dwSliderStyle = dwStyle & (styleHorizontal | styleVertical);
    if ((dwStyle & styleVertical) != 0)
        m_nThickness = rect.Width();
    else if ((dwStyle & styleHorizontal) != 0)
        m_nThickness = rect.Height();
    // Made before the window, so that the manager is already there when the window's creation
    // messages arrive. A manager that was set earlier is kept.
    if (m_bDefaultSlider && m_pContainerManager == nullptr)
    {
        m_pContainerManager = static_cast<CVrxPBarContainerManager*>(
            RUNTIME_CLASS(CVrxPBarContainerManager)->CreateObject());
        m_pContainerManager->Create(pParentWnd, this);
    }
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(pParentWnd);
    // The parent is the host when it is a frame itself; otherwise the owning frame is looked up
    // from it.
    SetHostFrame(pFrame != nullptr ? pFrame : VrxPFindOwnerFrame(pParentWnd));
    const CString className = VrxPMakeWindowClass(_T("VrxPSlider"));
    // The style bits of the slider's kind are no window style bits.
    const DWORD dwWindowStyle = (dwStyle & ~(styleHorizontal | styleVertical)) | WS_CHILD | WS_CLIPSIBLINGS |
                                WS_CLIPCHILDREN;
    return CWnd::CreateEx(dwExStyle, className, _T(""), dwWindowStyle, rect, pParentWnd, nID, pContext);
}

int CVrxPSlider::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPBaseControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    VrxPSplitCursorHorz();
    VrxPSplitCursorVert();
    return 0;
}

BOOL CVrxPSlider::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // A slider with neither style bit cannot be dragged, so it leaves the cursor to the base
    // class.
    if (nHitTest == HTCLIENT && (m_dwSliderStyle & (styleHorizontal | styleVertical)) != 0)
    {
        ::SetCursor(IsAlignedHorizontally() ? VrxPSplitCursorVert() : VrxPSplitCursorHorz());
        // TRUE ends the handling of the message; passed on, it could let the default handling put
        // another cursor in place of this one.
        return TRUE;
    }
    return CVrxPBaseControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CVrxPSlider::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A second press during a drag must not start over, since that would reset the outline and the
    // limits under way.
    if (!m_bTracking)
        StartTracking();
    CVrxPBaseControlBar::OnLButtonDown(nFlags, point);
}

void CVrxPSlider::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking)
    {
        CPoint pointScreen = point;
        // The drag works in screen coordinates throughout, as the outline is drawn on the desktop
        // and the limits come from the window rectangle.
        ClientToScreen(&pointScreen);
        TrackTo(pointScreen);
    }
    CVrxPBaseControlBar::OnMouseMove(nFlags, point);
}

void CVrxPSlider::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Does nothing when no drag is under way, so a stray button release is harmless to the layout.
    StopTracking(TRUE);
    CVrxPBaseControlBar::OnLButtonUp(nFlags, point);
}

void CVrxPSlider::OnCancelMode()
{
    // Ends the drag without moving anything: the outline goes and the slider stays where it was.
    StopTracking(FALSE);
    CVrxPBaseControlBar::OnCancelMode();
}

// Begins a drag: captures the mouse, draws the first outline over the slider and works out how far
// it may go. The window itself does not move until StopTracking commits.
void CVrxPSlider::StartTracking()
{
    m_bTracking = TRUE;
    // The slider is only a few pixels thick, so the pointer soon leaves it; the capture keeps the
    // mouse messages coming here.
    SetCapture();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const int nHalf = m_nThickness / 2;
    DrawDragOutline(rectWindow, CRect(), nHalf, 0);
    // Until the manager widens them, the limits are the slider's own rectangle. Without a manager
    // they stay so, and the outline cannot leave its place.
    m_rectDrag = m_rectDragLimits = rectWindow;
    if (m_pContainerManager == nullptr)
        return;
    m_pContainerManager->GetSliderLimits(this, m_nMinOffset, m_nMaxOffset, m_nStep);
    if (IsAlignedHorizontally())
    {
        m_rectDragLimits.top = rectWindow.top + m_nMinOffset;
        m_rectDragLimits.bottom = rectWindow.bottom + m_nMaxOffset;
    }
    else
    {
        // The offsets count from the present position. With the slider at 200 to 204 and offsets
        // of -150 and 300, the limits run from 50 to 504, so the left edge can go from 50 to 500.
        m_rectDragLimits.left = rectWindow.left + m_nMinOffset;
        m_rectDragLimits.right = rectWindow.right + m_nMaxOffset;
    }
    // Paired with the SetPanesSizing(FALSE) in StopTracking; both depend on there being a manager.
    m_pContainerManager->SetPanesSizing(TRUE);
}

// Centres the outline on the pointer, then pushes it back inside the limits. With thickness 4 and
// the pointer at x = 40, a vertical outline lies at 38 to 42; a left limit of 50 shifts it by 12
// to 50 to 54.
void CVrxPSlider::TrackTo(CPoint pointScreen)
{
    const int nHalf = m_nThickness / 2;
    CRect rectNew = m_rectDrag;
    if ((m_dwSliderStyle & styleVertical) != 0)
    {
        rectNew.left = pointScreen.x - nHalf;
        rectNew.right = rectNew.left + m_nThickness;
        if (rectNew.left < m_rectDragLimits.left)
            rectNew.OffsetRect(m_rectDragLimits.left - rectNew.left, 0);
        // Checked after the near limit, so the far limit wins if the range is too narrow for both.
        if (rectNew.right > m_rectDragLimits.right)
            rectNew.OffsetRect(m_rectDragLimits.right - rectNew.right, 0);
    }
    else if ((m_dwSliderStyle & styleHorizontal) != 0)
    {
        rectNew.top = pointScreen.y - nHalf;
        rectNew.bottom = rectNew.top + m_nThickness;
        if (rectNew.top < m_rectDragLimits.top)
            rectNew.OffsetRect(0, m_rectDragLimits.top - rectNew.top);
        if (rectNew.bottom > m_rectDragLimits.bottom)
            rectNew.OffsetRect(0, m_rectDragLimits.bottom - rectNew.bottom);
    }
    // Takes away the previous outline and draws the new one in one call, which is why m_rectDrag
    // may change only afterwards.
    DrawDragOutline(rectNew, m_rectDrag, nHalf, nHalf);
    m_rectDrag = rectNew;
}

void CVrxPSlider::StopTracking(BOOL bCommit)
{
    if (!m_bTracking)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // The window has not moved during the drag, so the distance between it and the outline is the
    // whole offset to apply.
    const CSize offset(m_rectDrag.left - rectWindow.left, m_rectDrag.top - rectWindow.top);
    const int nHalf = m_nThickness / 2;
    // An empty new rectangle only erases the last outline. This comes before the move: the outline
    // is drawn by inverting pixels, and panes repainted underneath would make the second inversion
    // leave marks.
    DrawDragOutline(CRect(), m_rectDrag, 0, nHalf);
    if (bCommit)
        MoveSlider(offset);
    m_rectDrag.SetRectEmpty();
    // Cleared before the capture goes: losing it sends a cancel that must
    // find the drag over.
    m_bTracking = FALSE;
    ::ReleaseCapture();
    // Comes after MoveSlider, so the panes still count as being sized while the move is carried
    // out.
    if (m_pContainerManager != nullptr)
        m_pContainerManager->SetPanesSizing(FALSE);
}

// Draws straight on the desktop in screen coordinates, so the outline can cross the panes and
// other child windows. The border widths must match those of the earlier call, or parts of the old
// outline remain.
void CVrxPSlider::DrawDragOutline(const CRect& rectNew, const CRect& rectLast, int nBorderNew, int nBorderLast)
{
    CWnd* pDesktop = CWnd::GetDesktopWindow();
    // DCX_LOCKWINDOWUPDATE allows drawing even while a LockWindowUpdate call holds back other
    // output.
    const HDC hDC = ::GetDCEx(pDesktop->GetSafeHwnd(), NULL, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (hDC == NULL)
        return;
    CDC dc;
    dc.Attach(hDC);
    // A null last rectangle means that nothing has been drawn yet, so there is nothing to erase.
    dc.DrawDragRect(&rectNew, CSize(nBorderNew, nBorderNew), rectLast.IsRectNull() ? nullptr : &rectLast,
                    CSize(nBorderLast, nBorderLast));
    // The handle came from GetDCEx and has to go back through ReleaseDC; left attached, it would
    // be deleted by the CDC destructor.
    dc.Detach();
    ::ReleaseDC(pDesktop->GetSafeHwnd(), hDC);
}

// Moves the slider by offset along its one free direction and lets the panes follow. It serves
// both the end of a drag and StretchContainer, which moves a node's slider when the node changes
// size.
void CVrxPSlider::MoveSlider(CSize offset)
{
    int nDistance = 0;
    if ((m_dwSliderStyle & styleVertical) != 0)
    {
        nDistance = offset.cx;
        CWnd* pParent = GetParent();
        // In a right-to-left parent x grows to the left, so a drag of 30 to the right on the
        // screen becomes -30 here.
        if (pParent != nullptr && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            nDistance = -nDistance;
    }
    else if ((m_dwSliderStyle & styleHorizontal) != 0)
        nDistance = offset.cy;
    else
        return;

    CVrxPWindowMoveBatch batch(50);
    HDWP hdwp = batch.GetHandle();
    // The slider goes only as far as the panes could follow.
    if (m_pContainerManager != nullptr)
        nDistance = m_pContainerManager->OnSliderMoved(this, nDistance, hdwp);
    // The panes' moves are carried out first; the slider then follows by the distance the manager
    // returned, which can be shorter than the one asked for.
    batch.Apply(hdwp);
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rect);
    if (IsAlignedHorizontally())
        rect.OffsetRect(0, nDistance);
    else
        rect.OffsetRect(nDistance, 0);
    RequestHostLayout(NULL);
    PositionBar(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    // A side that hides and shows again comes back with the share the
    // slider gave it.
    CVrxPBarContainer* pRoot = m_pContainerManager != nullptr ? m_pContainerManager->GetRootContainer() : nullptr;
    // A default slider splits no node of the tree, so only the others have a node whose shares
    // need storing.
    if (!m_bDefaultSlider && pRoot != nullptr)
        if (CVrxPBarContainer* pNode = pRoot->FindNode(this, CVrxPBarContainer::bySlider))
            pNode->StorePercentages();
}

BOOL CVrxPSlider::AddPane(CVrxPDockingControlBar* pBar)
{
    if (m_pContainerManager == nullptr || !m_pContainerManager->AddPane(pBar))
        return FALSE;
    // Only a default slider is noted in the pane; added through another slider, the pane keeps the
    // entry it has.
    if (m_bDefaultSlider)
        pBar->SetDefaultSlider(this);
    CheckVisibility();
    return TRUE;
}

BOOL CVrxPSlider::InsertPaneBeside(CVrxPDockingControlBar* pBar, CVrxPDockingControlBar* pExisting,
                                   DWORD dwAlignment, const CRect* pRect)
{
    // Sets the size only, and before the manager is asked, so the pane keeps the new size even
    // when the insertion is refused.
    if (pBar != nullptr && pRect != nullptr && !pRect->IsRectEmpty())
        pBar->SetWindowPos(nullptr, 0, 0, pRect->Width(), pRect->Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_pContainerManager == nullptr || !m_pContainerManager->InsertPaneBeside(pBar, pExisting, dwAlignment))
        return FALSE;
    if (m_bDefaultSlider)
        pBar->SetDefaultSlider(this);
    CheckVisibility();
    return TRUE;
}

CVrxPDockingControlBar* CVrxPSlider::AddPaneToRecentPlace(CVrxPDockingControlBar* pBar)
{
    if (pBar == nullptr)
        return nullptr;
    // A pane that left a tab group remembers the node that held the group.
    const CVrxPDockHistory& history = pBar->GetDockHistory();
    CVrxPBarContainer* pNode = history.GetContainer(TRUE);
    if (pNode == nullptr)
        pNode = history.GetTabbedContainer(TRUE);
    if (m_pContainerManager == nullptr || pNode == nullptr)
        return nullptr;
    CVrxPDockingControlBar* pPlaced = m_pContainerManager->AddPaneToRecentPlace(pBar, pNode);
    // The result can be a pane other than pBar, as when pBar becomes a tab and the group answers
    // for it. Only a pane that was placed as itself is given this slider.
    if (pPlaced == pBar && m_bDefaultSlider)
        pBar->SetDefaultSlider(this);
    CheckVisibility();
    return pPlaced;
}

BOOL CVrxPSlider::MergeManagerBeside(CVrxPDockingControlBar* pBar, DWORD dwAlignment,
                                     CVrxPBarContainerManager* pOther)
{
    if (m_pContainerManager == nullptr || !m_pContainerManager->MergeManagerBeside(pBar, dwAlignment, pOther, TRUE))
        return FALSE;
    CheckVisibility();
    return TRUE;
}

BOOL CVrxPSlider::MergeManager(CVrxPBarContainerManager* pOther, BOOL bFlag)
{
    if (m_pContainerManager == nullptr || !m_pContainerManager->MergeManager(pOther, bFlag))
        return FALSE;
    CheckVisibility();
    return TRUE;
}

void CVrxPSlider::CalcExpectedDockRect(CWnd* pDragged, CPoint point, CRect& rect, BOOL& bDrawAsTab,
                                       CVrxPDockingControlBar*& pTarget) const
{
    // The results are reset first, so without a manager the caller gets an empty rectangle and no
    // target instead of old values.
    rect.SetRectEmpty();
    bDrawAsTab = FALSE;
    pTarget = nullptr;
    if (m_pContainerManager != nullptr)
        CVrxPDockingUtils::CalcExpectedContainerRect(m_pContainerManager, pDragged, point, rect, bDrawAsTab, pTarget);
}

CVrxPDockingControlBar* CVrxPSlider::FindTabbedPaneByTabId(int nId) const
{
    CVrxPBarContainer* pRoot = m_pContainerManager != nullptr ? m_pContainerManager->GetRootContainer() : nullptr;
    return pRoot != nullptr ? pRoot->FindTabbedPaneByTabId(nId) : nullptr;
}

void CVrxPSlider::StoreRecentContainer(CVrxPDockingControlBar* pBar, CVrxPDockingControlBar* pOther)
{
    BOOL bFirst = FALSE;
    CVrxPBarContainer* pNode = m_pContainerManager != nullptr ? m_pContainerManager->FindContainer(pOther, bFirst)
                                                              : nullptr;
    // Notes the node that holds pOther as the recent place of pBar. If pOther is not in this tree,
    // the history of pBar stays as it was.
    if (pNode != nullptr && pBar != nullptr)
        pBar->GetDockHistory().StoreState(pNode, pOther);
}

void CVrxPSlider::StoreRecentContainerOf(CVrxPDockingControlBar* pBar)
{
    if (m_pContainerManager != nullptr)
        m_pContainerManager->StoreRecentContainerOf(pBar);
}

BOOL CVrxPSlider::RemovePane(CVrxPDockingControlBar* pBar)
{
    if (m_pContainerManager == nullptr || !m_pContainerManager->RemovePane(pBar))
        return FALSE;
    // A pane that already names another default slider keeps it.
    if (pBar->GetDefaultSlider() == this)
        pBar->SetDefaultSlider(nullptr);
    // The panes left take the place; a slider that holds nothing goes.
    if (!m_pContainerManager->IsEmpty() || m_pContainerManager->SumRefCounts() > 0)
        CheckVisibility();
    else
        ReleaseIfEmpty();
    // ReleaseIfEmpty may have destroyed the window and, through PostNcDestroy, deleted this
    // object. No member may be used from here on, and the caller must not count on the slider
    // still existing.
    return TRUE;
}

BOOL CVrxPSlider::ReplacePane(CVrxPDockingControlBar* pOld, CVrxPDockingControlBar* pNew)
{
    if (m_pContainerManager == nullptr || !m_pContainerManager->ReplacePane(pOld, pNew))
        return FALSE;
    if (m_bDefaultSlider)
    {
        pNew->SetDefaultSlider(this);
        // Already out of the tree: forgetting the slider takes nothing more.
        pOld->SetDefaultSlider(nullptr);
    }
    CheckVisibility();
    return TRUE;
}

// Divides the screen rectangle of a docked area between a default slider and its panes. The slider
// takes the edge facing away from the docking side: docked left in 0 to 204 with thickness 4, the
// panes get 0 to 200 and the slider 200 to 204.
HDWP CVrxPSlider::RepositionPanes(const CRect& rectScreen, HDWP hdwp)
{
    if (!m_bDefaultSlider)
        return hdwp;
    CRect rectSlider = rectScreen;
    CRect rectPanes = rectScreen;
    switch (GetAlignment())
    {
    case CBRS_ALIGN_LEFT:
        rectSlider.left = rectScreen.right - m_nThickness;
        rectPanes.right = rectSlider.left;
        break;
    case CBRS_ALIGN_TOP:
        rectSlider.top = rectScreen.bottom - m_nThickness;
        rectPanes.bottom = rectSlider.top;
        break;
    case CBRS_ALIGN_RIGHT:
        rectSlider.right = rectScreen.left + m_nThickness;
        rectPanes.left = rectSlider.right;
        break;
    case CBRS_ALIGN_BOTTOM:
        rectSlider.bottom = rectScreen.top + m_nThickness;
        rectPanes.top = rectSlider.bottom;
        break;
    // Without one of the four alignments there is no edge to put the slider on, so nothing moves.
    default:
        return hdwp;
    }
    // The slider is moved in its parent's client coordinates, while the root gets rectPanes in
    // screen coordinates; the two must not be mixed.
    CRect rectClient = rectSlider;
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rectClient);
    hdwp = MoveBarWindow(rectClient, TRUE, hdwp);
    if (m_pContainerManager != nullptr)
        m_pContainerManager->ResizeRoot(rectPanes, hdwp);
    return hdwp;
}

// FALSE can mean that the slider was just hidden, or that nothing was done because it is no
// default slider, is in auto-hide mode or has no manager.
BOOL CVrxPSlider::CheckVisibility()
{
    if (!m_bDefaultSlider || m_bAutoHideMode || m_pContainerManager == nullptr)
        return FALSE;
    const BOOL bVisible = m_pContainerManager->IsRootVisible();
    ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
    return bVisible;
}

void CVrxPSlider::ShowPane(CVrxPDockingControlBar* pBar, BOOL bShow)
{
    if (m_pContainerManager == nullptr || m_bAutoHideMode || pBar == nullptr)
        return;
    // Refreshes the tree before the node is told of the hidden pane and before IsRootVisible
    // decides about the slider.
    m_pContainerManager->UpdateVisibility();
    BOOL bFirst = FALSE;
    if (CVrxPBarContainer* pNode = bShow ? nullptr : m_pContainerManager->FindContainer(pBar, bFirst))
        pNode->OnPaneHidden(pBar, FALSE);
    // Showing a pane always brings the slider back; after hiding one it stays as long as the root
    // still shows something.
    ShowWindow(bShow || m_pContainerManager->IsRootVisible() ? SW_SHOW : SW_HIDE);
}

BOOL CVrxPSlider::CanFloatAnyPane() const
{
    return m_pContainerManager != nullptr && m_pContainerManager->CanFloatAnyPane();
}

void CVrxPSlider::ReleaseIfEmpty()
{
    if (!m_bDefaultSlider || m_pContainerManager == nullptr)
        return;
    // A tree without panes stays while references to it are still counted, because destroying the
    // window also deletes the manager.
    if (m_pContainerManager->IsEmpty() && m_pContainerManager->SumRefCounts() == 0)
        DestroyWindow();
}

CVrxPDockingControlBar* CVrxPSlider::GetFirstPane() const
{
    return m_pContainerManager != nullptr ? m_pContainerManager->GetFirstPane() : nullptr;
}

CVrxPBarContainer* CVrxPSlider::FindContainer(CVrxPDockingControlBar* pBar, BOOL& bIsFirst) const
{
    return m_pContainerManager != nullptr ? m_pContainerManager->FindContainer(pBar, bIsFirst) : nullptr;
}

void CVrxPSlider::CollectPanes(std::vector<CVrxPDockingControlBar*>& panes) const
{
    if (m_pContainerManager == nullptr)
        return;
    // The manager gathers panes and sliders together; the sliders are not needed here and are
    // dropped.
    std::vector<CVrxPSlider*> sliders;
    m_pContainerManager->CollectPanes(panes, sliders);
}

void CVrxPSlider::GetRootRect(CRect& rect) const
{
    rect.SetRectEmpty();
    if (m_pContainerManager != nullptr)
        m_pContainerManager->GetRootRect(rect);
}

void CVrxPSlider::OnPaint()
{
    CPaintDC dc(this);
    CVrxPMemoryDC memory(dc, this);
    CRect rectClient;
    GetClientRect(&rectClient);
    CVrxPVisualManager::Instance()->PaintSliderBackground(&memory.GetDC(), this, rectClient, m_bAutoHideMode);
}

BOOL CVrxPSlider::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased: OnPaint covers the whole client area from a memory bitmap,
    // and erasing first would only make it flicker.
    return TRUE;
}

void CVrxPSlider::OnNcDestroy()
{
    if (m_bDefaultSlider)
        RemoveFromFrame(this, FALSE, FALSE, m_bAutoHideMode, nullptr);
    if (CVrxPBarContainerManager* pManager = m_pContainerManager)
    {
        // The manager must forget this slider before the object goes, and the call has to come
        // before a default slider deletes the manager.
        pManager->RemoveSlider(this);
        if (m_bDefaultSlider)
            delete pManager;
        // Keeps the destructor from deleting the same manager a second time.
        m_pContainerManager = nullptr;
    }
    // Last, because the base handling leads to PostNcDestroy, which deletes this object.
    CVrxPBaseControlBar::OnNcDestroy();
}

void CVrxPSlider::PostNcDestroy()
{
    // The slider owns itself once it has a window, so it has to be created with new and must not
    // be deleted by others after its window is destroyed.
    delete this;
}
