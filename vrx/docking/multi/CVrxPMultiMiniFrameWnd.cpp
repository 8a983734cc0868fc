#include "docking/multi/CVrxPMultiMiniFrameWnd.h"

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CWindowDC.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CVrxPMultiMiniFrameWnd, CVrxPMiniFrameWnd)

BEGIN_MESSAGE_MAP(CVrxPMultiMiniFrameWnd, CVrxPMiniFrameWnd)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGED()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{
const DWORD kFrameStyle = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
const TCHAR kTitleSeparator[] = _T(", ");
} // namespace

BOOL CVrxPMultiMiniFrameWnd::CreateFrame(CWnd* pOwnerFrame, const CRect& rectScreen, const CString& caption)
{
    ownerFrame = pOwnerFrame != nullptr ? pOwnerFrame->GetSafeHwnd() : NULL;
    if (!Create(NULL, caption, kFrameStyle, rectScreen, pOwnerFrame, 0))
        return FALSE;
    RegisterWithOwner();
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
    return TRUE;
}

CVrxPMultiMiniFrameWnd* CVrxPMultiMiniFrameWnd::CreateFromRecord(
    CWnd* pOwnerFrame, const CVrxPDockStateRecord::MiniFrameRecord& record,
    const CVrxPBarContainerManager::PaneLookup& findPane)
{
    if (!record.multi || !record.manager)
        return nullptr;
    const CVrxPBarContainerManager::PaneLookup floatable = [&findPane](int nId) -> CVrxPDockingControlBar* {
        CVrxPDockingControlBar* pPane = findPane(nId);
        return pPane != nullptr && !pPane->IsAutoHidden() && pPane->CanFloat() ? pPane : nullptr;
    };
    // The frame is made only once a pane of the record is there to fill it.
    if (std::none_of(record.manager->panes.begin(), record.manager->panes.end(),
                     [&floatable](const CVrxPDockStateRecord::PaneEntry& entry) {
                         return floatable(entry.id) != nullptr;
                     }))
        return nullptr;
    CVrxPMultiMiniFrameWnd* pFrame = new CVrxPMultiMiniFrameWnd;
    if (!pFrame->CreateFrame(pOwnerFrame, CRect(record.rect), CString()))
        return nullptr;
    std::vector<CVrxPDockingControlBar*> placed;
    if (!pFrame->m_manager.LoadRecord(*record.manager, floatable, placed) || placed.empty())
    {
        pFrame->DestroyWindow();
        return nullptr;
    }
    for (CVrxPDockingControlBar* pPane : placed)
    {
        BindPane(pPane, pFrame);
        pPane->ShowWindow(SW_SHOW);
    }
    // Panes taken from the owner's sides give their room back.
    if (CFrameWnd* pOwner = dynamic_cast<CFrameWnd*>(pOwnerFrame))
        pOwner->RecalcLayout();
    pFrame->ApplyRecord(record);
    pFrame->PanesChanged();
    pFrame->RestoreSliderPlaces(record.manager->root);
    if (record.visible)
        pFrame->ShowAboveOwner();
    return pFrame;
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

CVrxPBaseControlBar* CVrxPMultiMiniFrameWnd::HostedBarAtPoint(CPoint point, BOOL bVisibleOnly) const
{
    if (bVisibleOnly && !IsWindowVisible())
        return nullptr;
    for (CVrxPDockingControlBar* pPane : GetPanes())
    {
        if (pPane->GetSafeHwnd() == NULL || (bVisibleOnly && !pPane->IsWindowVisible()))
            continue;
        CRect rect;
        pPane->GetWindowRect(&rect);
        if (rect.PtInRect(point))
            return pPane;
    }
    return nullptr;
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

void CVrxPMultiMiniFrameWnd::ApplyRecord(const CVrxPDockStateRecord::MiniFrameRecord& record)
{
    CVrxPMiniFrameWnd::ApplyRecord(record);
    if (!record.visible)
        ShowWindow(SW_HIDE);
}

// The pane that left no longer names this frame as its own.
void CVrxPMultiMiniFrameWnd::ReleaseHostedBar()
{
    for (CVrxPDockingControlBar* pPane : GetPanes())
        if (pPane->GetMiniFrame() != this)
            m_manager.RemovePane(pPane);
    if (m_manager.IsEmpty())
    {
        DestroyWindow();
        return;
    }
    PanesChanged();
}

// Each pane that docks leaves the tree; the last takes the frame along.
void CVrxPMultiMiniFrameWnd::DockToRecentPlace()
{
    const HWND hWnd = m_hWnd;
    for (CVrxPDockingControlBar* pPane : GetPanes())
    {
        if (!::IsWindow(hWnd))
            return;
        if (pPane->GetMiniFrame() == this)
            pPane->DockPane();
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
    for (CVrxPDockingControlBar* pPane : VisiblePanes())
    {
        CString title;
        pPane->GetWindowText(title);
        if (!text.IsEmpty())
            text += kTitleSeparator;
        text += title;
    }
    return text;
}

// The titles are measured as the caption draws them.
CVrxPDockingControlBar* CVrxPMultiMiniFrameWnd::PaneTitleAt(CPoint pointScreen) const
{
    const std::vector<CVrxPDockingControlBar*> panes = VisiblePanes();
    if (panes.size() < 2)
        return nullptr;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectText = GetCaptionTextRect();
    rectText.OffsetRect(rectWindow.TopLeft());
    if (!rectText.PtInRect(pointScreen))
        return nullptr;
    CWindowDC dc(const_cast<CVrxPMultiMiniFrameWnd*>(this));
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontBold);
    const int cxSeparator = dc.GetTextExtent(kTitleSeparator).cx;
    int x = rectText.left;
    CVrxPDockingControlBar* pFound = nullptr;
    for (CVrxPDockingControlBar* pPane : panes)
    {
        CString title;
        pPane->GetWindowText(title);
        const int cxTitle = dc.GetTextExtent(title).cx;
        if (pointScreen.x >= x && pointScreen.x < x + cxTitle)
        {
            pFound = pPane;
            break;
        }
        x += cxTitle + cxSeparator;
    }
    dc.SelectObject(pOldFont);
    return pFound;
}

BOOL CVrxPMultiMiniFrameWnd::DragPaneOutOfCaption(CPoint pointScreen)
{
    CVrxPDockingControlBar* pPane = PaneTitleAt(pointScreen);
    if (pPane == nullptr)
        return FALSE;
    // Only a press that moves past the drag distance tears the pane out.
    const CSize sizeDrag(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    const HWND hWnd = m_hWnd;
    SetCapture();
    for (;;)
    {
        MSG msg;
        if (!::GetMessage(&msg, NULL, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!::IsWindow(hWnd) || ::GetCapture() != hWnd || msg.message == WM_LBUTTONUP ||
            msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
            break;
        if (msg.message != WM_MOUSEMOVE)
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            continue;
        }
        if (std::abs(msg.pt.x - pointScreen.x) <= sizeDrag.cx && std::abs(msg.pt.y - pointScreen.y) <= sizeDrag.cy)
            continue;
        ::ReleaseCapture();
        CRect rectPane;
        pPane->GetWindowRect(&rectPane);
        LetPaneGo(pPane);
        // The pane's own frame takes the cursor at the same place of its
        // caption as the title had.
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        const CPoint origin(rectWindow.left + msg.pt.x - pointScreen.x, rectWindow.top + msg.pt.y - pointScreen.y);
        const CSize sizeFrame(rectPane.Width() + rectWindow.Width() - rectPane.Width(),
                              rectPane.Height() + GetCaptionHeight() + GetBorderSize().top + GetBorderSize().bottom);
        if (!pPane->FloatPane(CRect(origin, sizeFrame)))
            return TRUE;
        pPane->GetMiniFrame()->ContinueCaptionDrag(msg.pt);
        return TRUE;
    }
    if (::IsWindow(hWnd) && ::GetCapture() == hWnd)
        ::ReleaseCapture();
    return TRUE;
}

BOOL CVrxPMultiMiniFrameWnd::CanCloseHostedBar() const
{
    const std::vector<CVrxPDockingControlBar*> panes = GetPanes();
    return std::any_of(panes.begin(), panes.end(), [](const CVrxPDockingControlBar* pPane) {
        return pPane->CanClose();
    });
}

void CVrxPMultiMiniFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CVrxPMiniFrameWnd::OnSize(nType, cx, cy);
    LayoutPanes();
}

// A pane shown again shows the frame, which lays its panes out anew.
void CVrxPMultiMiniFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CVrxPMiniFrameWnd::OnWindowPosChanged(lpwndpos);
    if ((lpwndpos->flags & SWP_SHOWWINDOW) != 0)
        LayoutPanes();
}

LRESULT CVrxPMultiMiniFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CVrxPMiniFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    if (IsWindowVisible() && VisiblePanes() != m_laidOut)
        PanesChanged();
    return lResult;
}

void CVrxPMultiMiniFrameWnd::OnClose()
{
    const HWND hWnd = m_hWnd;
    for (CVrxPDockingControlBar* pPane : GetPanes())
        if (::IsWindow(hWnd) && pPane->CanClose())
            pPane->ShowPane(FALSE);
}

// Panes outliving the frame (its owner went first) float nowhere.
void CVrxPMultiMiniFrameWnd::OnDestroy()
{
    for (CVrxPDockingControlBar* pPane : GetPanes())
        UnbindPane(pPane, this);
    CVrxPMiniFrameWnd::OnDestroy();
}

void CVrxPMultiMiniFrameWnd::PanesChanged()
{
    SetWindowText(GetCaptionText());
    RebuildCaptionButtons(buttonClose);
    LayoutPanes();
    SendMessage(WM_NCPAINT);
}

// Shown above its owner frame without taking the activation from it.
void CVrxPMultiMiniFrameWnd::ShowAboveOwner()
{
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CVrxPMultiMiniFrameWnd::LayoutPanes()
{
    if (m_hWnd == NULL || IsRolledUp())
        return;
    m_laidOut = VisiblePanes();
    m_manager.UpdateVisibility();
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    HDWP hdwp = ::BeginDeferWindowPos(20);
    m_manager.ResizeRoot(rectClient, hdwp);
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
}
