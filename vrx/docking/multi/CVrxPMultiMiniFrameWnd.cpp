#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPMultiMiniFrameWnd, CVrxPMiniFrameWnd)

BEGIN_MESSAGE_MAP(CVrxPMultiMiniFrameWnd, CVrxPMiniFrameWnd)
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_REGISTERED_MESSAGE(VrxPMSG_CHECKEMPTYMINIFRAME, OnCheckEmptyMiniFrame)
END_MESSAGE_MAP()

BOOL CVrxPMultiMiniFrameWnd::CreateFrame(CWnd* pOwnerFrame, const CRect& rectScreen, const CString& caption)
{
    if (!CreateFrameWindow(pOwnerFrame, caption, frameStyle, rectScreen))
        return FALSE;
    m_manager.Create(this, nullptr);
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::CreateWithPane(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame,
                                            const CRect& rectScreen)
{
    CString caption;
    pPane->GetWindowText(caption);
    if (!CreateFrame(pOwnerFrame, rectScreen, caption))
        return FALSE;
    const BOOL bVisible = (pPane->GetStyle() & WS_VISIBLE) != 0;
    AdoptPane(pPane, this);
    m_manager.AddPane(pPane);
    PanesChanged();
    if (bVisible)
        ShowAboveOwner();
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::DockPaneBeside(CVrxPDockingControlBar* pPane, CVrxPDockingControlBar* pExisting,
                                            DWORD dwAlignment)
{
    if (pPane == nullptr || pPane == pExisting || pPane->GetSafeHwnd() == NULL || !m_manager.IsListed(pExisting) ||
        m_manager.IsListed(pPane) || (dwAlignment & CBRS_ALIGN_ANY) == 0)
        return FALSE;
    AdoptPane(pPane, this);
    if (!m_manager.InsertPaneBeside(pPane, pExisting, dwAlignment))
    {
        // Left alone, the pane floats in a frame of its own.
        m_manager.RemovePane(pPane);
        CRect rect;
        pPane->GetWindowRect(&rect);
        LetPaneGo(pPane);
        pPane->FloatPane(rect);
        return FALSE;
    }
    pPane->ShowWindow(SW_SHOW);
    PanesChanged();
    if (!IsWindowVisible())
        ShowAboveOwner();
    return TRUE;
}

void CVrxPMultiMiniFrameWnd::RememberPaneContainer(CVrxPDockingControlBar* pPane)
{
    if (m_manager.IsListed(pPane))
        m_manager.StoreRecentContainerOf(pPane);
}

void CVrxPMultiMiniFrameWnd::DockPaneBack(CVrxPDockingControlBar* pPane)
{
    if (!m_manager.IsListed(pPane))
        return;
    RememberPaneContainer(pPane);
    pPane->DockPane();
}

BOOL CVrxPMultiMiniFrameWnd::RestorePaneToRecentContainer(CVrxPDockingControlBar* pPane)
{
    if (pPane == nullptr || pPane->GetSafeHwnd() == NULL || m_manager.IsListed(pPane))
        return FALSE;
    // The copy holds the node while the pane moves, since joining the frame
    // starts a new floating entry.
    const CVrxPDockHistoryEntry recent = pPane->GetDockHistory().floatingEntry;
    if (CVrxPBarContainer* pNode = recent.GetContainer(); HoldsNode(pNode))
        return PutPaneBackInto(pPane, recent, pNode);
    // Out of a tab group the pane goes back to the pane it shared tabs
    // with, or, with that one gone, to the group's side.
    CVrxPBarContainer* pTabbedNode = recent.GetTabbedContainer();
    if (!HoldsNode(pTabbedNode))
        return FALSE;
    CVrxPDockingControlBar* pPartner = pTabbedNode->GetPane(recent.firstPane);
    if (pPartner == nullptr || pPartner->GetSafeHwnd() == NULL)
        return PutPaneBackInto(pPane, recent, pTabbedNode);
    CVrxPBaseTabbedBar* pGroup = nullptr;
    if (pPane->JoinIntoTabs(pPartner, CVrxPControlBar::dockToRecentPlace, TRUE, &pGroup) == nullptr)
        return FALSE;
    pPartner->SetBarShown(TRUE, FALSE, TRUE);
    LayoutHostedBar();
    EnableRollUp();
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::HoldsNode(CVrxPBarContainer* pNode) const
{
    return pNode != nullptr && m_manager.GetRootContainer()->FindNode(pNode, CVrxPBarContainer::byNode) != nullptr;
}

BOOL CVrxPMultiMiniFrameWnd::PutPaneBackInto(CVrxPDockingControlBar* pPane, const CVrxPDockHistoryEntry& recent,
                                             CVrxPBarContainer* pNode)
{
    AdoptPane(pPane, this);
    // The layout finds the side's share by the rectangle the pane had here.
    pPane->SetWindowPos(nullptr, recent.rect.left, recent.rect.top, recent.rect.Width(), recent.rect.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    CVrxPDockHistoryEntry& entry = pPane->GetDockHistory().floatingEntry;
    entry = recent;
    CVrxPDockingControlBar* pPlaced = m_manager.AddPaneToRecentPlace(pPane, pNode);
    entry.Forget();
    if (pPlaced == nullptr)
    {
        CRect rect;
        pPane->GetWindowRect(&rect);
        LetPaneGo(pPane);
        pPane->FloatPane(rect);
        return TRUE;
    }
    pPlaced->ShowWindow(SW_SHOW);
    PanesChanged();
    if (!IsWindowVisible())
        ShowAboveOwner();
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::CreateFor(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame, const CRect& rectScreen)
{
    CString caption;
    pPane->GetWindowText(caption);
    if (!CreateFrame(pOwnerFrame, rectScreen, caption))
        return FALSE;
    pPane->SetParent(this);
    RegisterFloatingBar(pPane, TRUE);
    m_manager.AddPane(pPane);
    PanesChanged();
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::CreateRestored(CWnd* pOwnerFrame, const CVrxPDockStateRecord::MiniFrameRecord& record)
{
    if (!CVrxPMiniFrameWnd::CreateRestored(pOwnerFrame, record))
        return FALSE;
    m_manager.Create(this, nullptr);
    return TRUE;
}

void CVrxPMultiMiniFrameWnd::AttachRestoredBar(CVrxPFrameBarManager* pManager)
{
    const std::unique_ptr<CVrxPDockStateRecord::MiniFrameRecord> pRecord = TakeRestoredRecord();
    if (pRecord == nullptr || !pRecord->multi || !pRecord->manager || pManager == nullptr)
    {
        DestroyWindow();
        return;
    }
    const CVrxPBarContainerManager::PaneLookup floatable = [pManager](int nId) {
        return FindRestoredPane(pManager, nId);
    };
    std::vector<CVrxPDockingControlBar*> placed;
    if (!m_manager.LoadRecord(*pRecord->manager, floatable, placed) || placed.empty())
    {
        DestroyWindow();
        return;
    }
    // The panes the tree holds float in the frame, shown as each was stored;
    // those that went into a rebuilt tab group float with it.
    for (CVrxPDockingControlBar* pPane : GetPanes())
    {
        RegisterPane(pPane);
        pPane->ShowWindow(!pPane->WasStateRestored() || pPane->GetSavedVisibility() ? SW_SHOW : SW_HIDE);
    }
    // Panes taken from the owner's sides give their room back.
    if (CFrameWnd* pOwner = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(ownerFrame)))
        pOwner->RecalcLayout();
    ApplyStoredButtons(*pRecord);
    PanesChanged();
    RestoreSliderPlaces(pRecord->manager->root);
    if (!VisiblePanes().empty())
        ShowAboveOwner();
}

// Outer nodes first: an outer slider's move reshapes the inner nodes.
void CVrxPMultiMiniFrameWnd::RestoreSliderPlaces(const CVrxPDockStateRecord::ContainerRecord& record)
{
    if (record.slider)
    {
        const std::vector<CVrxPSlider*>& sliders = m_manager.GetSliders();
        const auto found = std::find_if(sliders.begin(), sliders.end(), [&record](const CVrxPSlider* pSlider) {
            return pSlider->GetDlgCtrlID() == record.slider->id;
        });
        if (found != sliders.end())
        {
            CRect rect;
            (*found)->GetWindowRect(&rect);
            ScreenToClient(&rect);
            const CRect rectStored(record.slider->rect);
            if (rect.TopLeft() != rectStored.TopLeft())
                (*found)->MoveSlider(rectStored.TopLeft() - rect.TopLeft());
        }
    }
    if (record.firstChild)
        RestoreSliderPlaces(*record.firstChild);
    if (record.secondChild)
        RestoreSliderPlaces(*record.secondChild);
}

std::vector<CVrxPDockingControlBar*> CVrxPMultiMiniFrameWnd::GetPanes() const
{
    std::vector<CVrxPDockingControlBar*> panes;
    std::vector<CVrxPSlider*> sliders;
    m_manager.CollectPanes(panes, sliders);
    return panes;
}

CVrxPDockingControlBar* CVrxPMultiMiniFrameWnd::HostedBar() const
{
    return m_manager.CountVisiblePanes() == 1 ? m_manager.GetFirstVisiblePane() : nullptr;
}

CVrxPControlBar* CVrxPMultiMiniFrameWnd::GetHostedBar() const
{
    if (CVrxPDockingControlBar* pPane = m_manager.GetFirstVisiblePane())
        return pPane;
    return m_manager.GetFirstPane();
}

CVrxPBaseControlBar* CVrxPMultiMiniFrameWnd::HostedBarAtPoint(CPoint point, BOOL bVisibleOnly) const
{
    if (bVisibleOnly && !IsWindowVisible())
        return nullptr;
    BOOL bInTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    return m_manager.PaneFromPoint(point, 0, TRUE, bInTabArea, bOnCaption);
}

// The frame holds every pane of its tree at no less than its minimum size.
void CVrxPMultiMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CWnd::OnGetMinMaxInfo(lpMMI);
    CSize sizeMin;
    m_manager.GetRootMinSize(sizeMin);
    ComputeMinTrackSize(sizeMin, lpMMI);
}

BOOL CVrxPMultiMiniFrameWnd::StoreHostedBarState(LPCTSTR lpszProfileName, int nIndex)
{
    for (CVrxPDockingControlBar* pPane : GetPanes())
        pPane->StoreToRegistry(lpszProfileName, nIndex, -1);
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::RestoreHostedBarState(LPCTSTR lpszProfileName, int nIndex)
{
    for (CVrxPDockingControlBar* pPane : GetPanes())
        pPane->RestoreFromRegistry(lpszProfileName, nIndex, -1);
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::StoreRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const
{
    if (m_manager.IsEmpty())
        return FALSE;
    record.multi = TRUE;
    record.manager = std::make_shared<CVrxPDockStateRecord::ManagerRecord>();
    m_manager.StoreRecord(*record.manager);
    StoreFrameRecord(record);
    return TRUE;
}

// The pane that left no longer names this frame as its own, or has no
// window left: a pane deleted while it floats here tells the frame so from
// its destructor, and the tree must not keep it.
void CVrxPMultiMiniFrameWnd::ReleaseHostedBar()
{
    for (CVrxPDockingControlBar* pPane : GetPanes())
        if (pPane->GetMiniFrame() != this || pPane->GetSafeHwnd() == NULL)
        {
            RegisterFloatingBar(pPane, FALSE);
            m_manager.RemovePane(pPane);
        }
    if (m_manager.IsEmpty())
    {
        SendMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    RemainingPanesChanged();
}

// A pane whose window ends while it floats here comes this way: it cannot
// leave by itself, and the tree must give its room to the others.
void CVrxPMultiMiniFrameWnd::RemoveHostedBar(CVrxPBaseControlBar* pBar, BOOL bDestroyNow, BOOL)
{
    auto* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar);
    if (pPane == nullptr || !m_manager.IsListed(pPane))
        return;
    UnbindPane(pPane, this);
    RegisterFloatingBar(pPane, FALSE);
    pPane->OnRemovedFromMiniFrame(this);
    m_manager.RemovePane(pPane);
    if (m_manager.IsEmpty())
    {
        PostMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
        if (bDestroyNow)
        {
            DisableRollUp();
            return;
        }
    }
    RemainingPanesChanged();
}

void CVrxPMultiMiniFrameWnd::RemainingPanesChanged()
{
    PanesChanged();
    if (VisiblePanes().empty())
        ShowWindow(SW_HIDE);
}

// Each pane docks back remembering its place in the tree, which waits for
// it.
void CVrxPMultiMiniFrameWnd::DockToRecentPlace()
{
    const HWND hWnd = m_hWnd;
    for (CVrxPDockingControlBar* pPane : GetPanes())
    {
        if (!::IsWindow(hWnd))
            return;
        if (pPane->GetMiniFrame() == this)
            DockPaneBack(pPane);
    }
}

std::vector<CVrxPDockingControlBar*> CVrxPMultiMiniFrameWnd::VisiblePanes() const
{
    std::vector<CVrxPDockingControlBar*> panes = GetPanes();
    panes.erase(std::remove_if(panes.begin(), panes.end(),
                               [](const CVrxPDockingControlBar* pPane) {
                                   return pPane->GetSafeHwnd() == NULL || (pPane->GetStyle() & WS_VISIBLE) == 0;
                               }),
                panes.end());
    return panes;
}

CString CVrxPMultiMiniFrameWnd::GetCaptionText() const
{
    CString text;
    const std::vector<CVrxPDockingControlBar*> panes = VisiblePanes();
    if (panes.size() == 1)
        panes.front()->GetWindowText(text);
    return text;
}

BOOL CVrxPMultiMiniFrameWnd::HostedBarRollsUp() const
{
    const std::vector<CVrxPDockingControlBar*> panes = GetPanes();
    return std::any_of(panes.begin(), panes.end(), [](const CVrxPDockingControlBar* pPane) {
        return (pPane->GetBarFlags() & CVrxPBaseControlBar::flagRollUp) != 0;
    });
}

BOOL CVrxPMultiMiniFrameWnd::ShowsPaneCaptions() const
{
    return VisiblePanes().size() > 1;
}

// The frame hides with its last pane shown and shows with any.
void CVrxPMultiMiniFrameWnd::ShowHostedBar(CVrxPDockingControlBar*, BOOL bShow)
{
    PanesChanged();
    if (bShow)
        ShowAboveOwner();
    else if (VisiblePanes().empty())
        ShowWindow(SW_HIDE);
}

BOOL CVrxPMultiMiniFrameWnd::CanCloseHostedBar() const
{
    const std::vector<CVrxPDockingControlBar*> panes = GetPanes();
    return std::any_of(panes.begin(), panes.end(), [](const CVrxPDockingControlBar* pPane) {
        return pPane->CanClose();
    });
}

// A pane shown again shows the frame, which lays its panes out anew.
void CVrxPMultiMiniFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CVrxPMiniFrameWnd::OnWindowPosChanged(lpwndpos);
    if ((lpwndpos->flags & SWP_SHOWWINDOW) != 0)
        LayoutHostedBar();
}

LRESULT CVrxPMultiMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CVrxPMiniFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    const HWND hFocus = ::GetFocus();
    for (CVrxPDockingControlBar* pPane : GetPanes())
        if (hFocus != NULL && (hFocus == pPane->GetSafeHwnd() || ::IsChild(pPane->GetSafeHwnd(), hFocus)))
            m_hLastActivePane = pPane->GetSafeHwnd();
    // A tab group's title follows its active tab.
    CString caption;
    GetWindowText(caption);
    if (IsWindowVisible() && (VisiblePanes() != m_laidOut || caption != GetCaptionText()))
        PanesChanged();
    return lResult;
}

void CVrxPMultiMiniFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPMiniFrameWnd::OnSetFocus(pOldWnd);
    const std::vector<CVrxPDockingControlBar*> panes = VisiblePanes();
    if (panes.empty())
        return;
    CVrxPDockingControlBar* pPane = panes.front();
    for (CVrxPDockingControlBar* pShown : panes)
        if (pShown->GetSafeHwnd() == m_hLastActivePane)
            pPane = pShown;
    // A pane holding one window passes the focus on to it.
    CWnd* pChild = pPane->GetWindow(GW_CHILD);
    if (pChild != nullptr && pChild->GetWindow(GW_HWNDNEXT) == nullptr)
        pChild->SetFocus();
    else
        pPane->SetFocus();
}

void CVrxPMultiMiniFrameWnd::HideFrame()
{
    const HWND hWnd = m_hWnd;
    for (CVrxPDockingControlBar* pPane : GetPanes())
        if (::IsWindow(hWnd) && pPane->CanClose())
            pPane->ShowPane(FALSE);
}

// Panes outliving the frame (its owner went first) float nowhere, and the
// tree lets them go now: their windows go after this one's, a tab group's
// object with its window, and each pane's end still reaches the frame.
void CVrxPMultiMiniFrameWnd::OnDestroy()
{
    for (CVrxPDockingControlBar* pPane : GetPanes())
    {
        UnbindPane(pPane, this);
        m_manager.RemovePane(pPane);
    }
    m_laidOut.clear();
    CVrxPMiniFrameWnd::OnDestroy();
}

void CVrxPMultiMiniFrameWnd::PanesChanged()
{
    SetWindowText(GetCaptionText());
    RebuildCaptionButtons((GetCaptionButtonFlags() & buttonPin) | buttonClose);
    if (HostedBarRollsUp())
        EnableRollUp();
    else
        DisableRollUp();
    UpdatePaneCaptions();
    LayoutHostedBar();
    SendMessage(WM_NCPAINT);
}

// The panes ask the frame whether they show their captions (ShowsPaneCaptions):
// their frames are measured again.
void CVrxPMultiMiniFrameWnd::UpdatePaneCaptions()
{
    PositionAllPanes();
}

// A tab group hands each tab over; the frame goes once no pane is left.
void CVrxPMultiMiniFrameWnd::MakeHostedPaneTabbedDocument()
{
    const HWND hWnd = m_hWnd;
    for (CVrxPDockingControlBar* pPane : GetPanes())
        if (::IsWindow(hWnd) && pPane->GetSafeHwnd() != NULL)
            pPane->MakeTabbedDocument(FALSE);
    if (::IsWindow(hWnd))
        PostMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
}

void CVrxPMultiMiniFrameWnd::RememberFloatRect()
{
    CVrxPMiniFrameWnd::RememberFloatRect();
    CRect rect;
    GetWindowRect(&rect);
    for (CVrxPDockingControlBar* pPane : GetPanes())
        pPane->GetDockHistory().recentFloatRect = rect;
}

void CVrxPMultiMiniFrameWnd::PositionAllPanes()
{
    for (CVrxPDockingControlBar* pPane : GetPanes())
        if (pPane->GetSafeHwnd() != NULL)
            pPane->SetWindowPos(nullptr, 0, 0, 0, 0,
                                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CVrxPMultiMiniFrameWnd::GetVisibleBarCount() const
{
    return static_cast<int>(VisiblePanes().size());
}

// Shown above its owner frame without taking the activation from it.
void CVrxPMultiMiniFrameWnd::ShowAboveOwner()
{
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CVrxPMultiMiniFrameWnd::LayoutHostedBar()
{
    if (m_hWnd == NULL || IsRolledUp())
        return;
    m_laidOut = VisiblePanes();
    m_manager.UpdateVisibility();
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    CVrxPWindowMoveBatch batch(20);
    HDWP hdwp = batch.GetHandle();
    m_manager.ResizeRoot(rectClient, hdwp);
    batch.Apply(hdwp);
}
