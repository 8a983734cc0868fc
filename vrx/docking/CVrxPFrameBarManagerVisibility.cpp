// The frame bar manager's floating frames and the frame events that hide
// and show bars and floating frames together.

#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "frames/CFrameWnd.h"

namespace
{
// Keeps a handle list free of duplicates, so a window hidden twice in one pass is listed, and
// later shown again, once.
void AddOnce(CList<HWND, HWND>& list, HWND hWnd)
{
    if (list.Find(hWnd) == NULL)
        list.AddTail(hWnd);
}

// Both flags belong to the whole process, not to one manager: while one frame's bars change, the
// managers of other frames see them set too.
BOOL s_bBarsVisibilityChanging = FALSE;
BOOL s_bLayoutSuspended = FALSE;
} // namespace

BOOL CVrxPFrameBarManager::IsBarsVisibilityChanging()
{
    return s_bBarsVisibilityChanging;
}

BOOL CVrxPFrameBarManager::IsLayoutSuspended()
{
    return s_bLayoutSuspended;
}

// Suspensions may nest. Each object remembers the flag it found and its destructor puts that back,
// so an inner one ending leaves the layout suspended and only the outermost returns it to FALSE.
CVrxPFrameBarManager::LayoutSuspension::LayoutSuspension() : m_bWasSuspended(s_bLayoutSuspended)
{
    s_bLayoutSuspended = TRUE;
}

CVrxPFrameBarManager::LayoutSuspension::~LayoutSuspension()
{
    s_bLayoutSuspended = m_bWasSuspended;
}

// Rebuilds the list in stacking order, topmost first, by walking the windows beside the first
// listed frame. If that first frame has no window there is nowhere to start, and the list keeps
// its old order.
void CVrxPFrameBarManager::SortMiniFramesByZOrder()
{
    if (m_miniFrames.IsEmpty())
        return;
    const CWnd* pFirst = static_cast<CWnd*>(m_miniFrames.GetHead());
    if (pFirst->GetSafeHwnd() == NULL)
        return;
    CObList sorted;
    for (HWND hWnd = ::GetWindow(pFirst->GetSafeHwnd(), GW_HWNDFIRST); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        // The walk also meets windows that are not floating frames. The permanent lookup makes no
        // temporary objects for them, and the list test drops the rest.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && m_miniFrames.Find(pWnd) != NULL)
            sorted.AddTail(pWnd);
    }
    // A frame whose window went keeps no place.
    m_miniFrames.RemoveAll();
    // Copies the pointers only; the frames themselves are not owned by either list.
    m_miniFrames.AddTail(&sorted);
}

BOOL CVrxPFrameBarManager::AddMiniFrame(CWnd* pMiniFrame)
{
    if (pMiniFrame == nullptr || m_miniFrames.Find(pMiniFrame) != NULL)
        return FALSE;
    m_miniFrames.AddTail(pMiniFrame);
    return TRUE;
}

// The frame calls this from its OnDestroy, while its handle is still valid. The hidden list is
// keyed by that handle, so a later call could not find the entry, and a stale handle would stay
// behind.
BOOL CVrxPFrameBarManager::RemoveMiniFrame(CWnd* pMiniFrame)
{
    POSITION pos = m_miniFrames.Find(pMiniFrame);
    if (pos == NULL)
        return FALSE;
    m_miniFrames.RemoveAt(pos);
    if (POSITION hidden = m_hiddenMiniFrames.Find(pMiniFrame->GetSafeHwnd()))
        m_hiddenMiniFrames.RemoveAt(hidden);
    return TRUE;
}

void CVrxPFrameBarManager::SendMessageToMiniFrames(UINT message, WPARAM wParam, LPARAM lParam) const
{
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        // GetNext moves pos on before the message goes out, so a frame that removes itself from
        // the list while handling it does not break the walk.
        CWnd* pMiniFrame = static_cast<CWnd*>(m_miniFrames.GetNext(pos));
        if (pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->SendMessage(message, wParam, lParam);
    }
}

// Hiding records each frame it hides and showing empties that record, so a frame that was already
// invisible before the hide stays invisible after the show.
void CVrxPFrameBarManager::ShowFloatingFrames(BOOL bShow)
{
    if (m_pOwnerFrame == nullptr)
        return;
    if (bShow)
    {
        while (!m_hiddenMiniFrames.IsEmpty())
        {
            // The handle leaves the list before it is tested, so the loop ends even when the frame
            // is gone or has been left without a bar.
            const HWND hWnd = m_hiddenMiniFrames.RemoveHead();
            CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(CWnd::FromHandlePermanent(hWnd));
            if (::IsWindow(hWnd) && pMiniFrame != nullptr && pMiniFrame->HasHostedBar())
                ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
        }
        return;
    }
    // An MDI child hides all its visible floating frames; any other owner hides just those for
    // which HostedControlBar gives a bar.
    const BOOL bChildFrame = dynamic_cast<CVrxPMDIChildWnd*>(m_pOwnerFrame) != nullptr;
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos));
        if (pMiniFrame == nullptr || !pMiniFrame->IsWindowVisible())
            continue;
        // A main frame keeps its floating panes in view.
        if (!bChildFrame && pMiniFrame->HostedControlBar() == nullptr)
            continue;
        pMiniFrame->ShowWindow(SW_HIDE);
        AddOnce(m_hiddenMiniFrames, pMiniFrame->GetSafeHwnd());
    }
}

// Acts only on a real change: hiding (FALSE) needs m_bBarsHidden FALSE, restoring (TRUE) needs it
// TRUE. A second hide in a row therefore returns before it can clear m_hiddenBars and lose the
// bars to bring back. The result is 0 in either case.
int CVrxPFrameBarManager::HideBars(BOOL bRestore)
{
    if (bRestore != m_bBarsHidden)
        return 0;
    CObList bars;
    CollectBars(bars, TRUE, nullptr, TRUE);
    // The bars change together; the layout runs once at the end.
    const BOOL bWasChanging = s_bBarsVisibilityChanging;
    s_bBarsVisibilityChanging = TRUE;
    {
        // The inner block ends the suspension before AdjustDockingLayout is called below; without
        // it that call would still run with the layout suspended.
        const LayoutSuspension suspension;
        if (!bRestore)
        {
            m_hiddenBars.RemoveAll();
            for (POSITION pos = bars.GetHeadPosition(); pos != NULL;)
            {
                CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(bars.GetNext(pos));
                if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || (pBar->GetBarStyle() & CBRS_HIDE_INPLACE) == 0 ||
                    m_hiddenBars.Find(pBar->GetSafeHwnd()) != NULL)
                    continue;
                // An auto-hidden bar counts as present although it is not visible, so it is
                // recorded and comes back on restore.
                if (!pBar->IsBarVisible() && !pBar->IsAutoHidden())
                    continue;
                pBar->SetBarShown(FALSE, TRUE, FALSE);
                m_hiddenBars.AddTail(pBar->GetSafeHwnd());
            }
            m_bBarsHidden = TRUE;
        }
        else
        {
            for (POSITION pos = m_hiddenBars.GetHeadPosition(); pos != NULL;)
            {
                // Looking the bar up by its handle passes over one destroyed while the bars were
                // hidden; a stored pointer would dangle.
                CVrxPBaseControlBar* pBar =
                    dynamic_cast<CVrxPBaseControlBar*>(CWnd::FromHandlePermanent(m_hiddenBars.GetNext(pos)));
                if (pBar != nullptr)
                    pBar->SetBarShown(TRUE, TRUE, FALSE);
            }
            m_bBarsHidden = FALSE;
        }
    }
    s_bBarsVisibilityChanging = bWasChanging;
    AdjustDockingLayout();
    return 0;
}

// The auto-hidden panes go first: one slid in goes back under its strip at
// once (it is not shown again after, as after any layout change); the
// strips are listed bars and hide with the others.
void CVrxPFrameBarManager::SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState*)
{
    // A repeated call must stop here: entering preview twice would empty m_previewHidden and
    // forget what has to be shown again.
    if (bPreview == m_bPrintPreview)
        return;
    // An object active in place owns the frame's bars meanwhile.
    if (m_pOwnerFrame != nullptr && m_pOwnerFrame->m_pNotifyHook != nullptr)
    {
        m_bPrintPreview = bPreview;
        return;
    }
    if (!bPreview)
    {
        for (POSITION pos = m_previewHidden.GetHeadPosition(); pos != NULL;)
        {
            const HWND hWnd = m_previewHidden.GetNext(pos);
            if (!::IsWindow(hWnd))
                continue;
            // The list mixes bars and floating frames. Bars go through SetBarShown so that their
            // own state follows; a floating frame's window is simply shown, without activating it.
            if (CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(CWnd::FromHandlePermanent(hWnd)))
                pBar->SetBarShown(TRUE, TRUE, FALSE);
            else
                ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
        }
        m_bPrintPreview = FALSE;
        AdjustDockingLayout();
        return;
    }
    m_previewHidden.RemoveAll();
    // Runs again after each listed bar. Frames already hidden fail the visibility test, and
    // AddOnce keeps one that was shown again in between from being listed twice.
    const auto hideMiniFrames = [this] {
        for (POSITION frame = m_miniFrames.GetHeadPosition(); frame != NULL;)
        {
            CWnd* pMiniFrame = static_cast<CWnd*>(m_miniFrames.GetNext(frame));
            if (pMiniFrame->IsWindowVisible())
            {
                pMiniFrame->ShowWindow(SW_HIDE);
                AddOnce(m_previewHidden, pMiniFrame->GetSafeHwnd());
            }
        }
    };
    for (POSITION pos = m_autoHideSliders.GetHeadPosition(); pos != NULL;)
    {
        // The cast is unchecked, so m_autoHideSliders must hold nothing but CVrxPSlider objects.
        CVrxPDockingControlBar* pPane = static_cast<CVrxPSlider*>(m_autoHideSliders.GetNext(pos))->GetFirstPane();
        if (pPane != nullptr && pPane->GetSafeHwnd() != NULL && pPane->IsWindowVisible() && pPane->CanHideInPreview())
        {
            pPane->HideSlidOut();
            hideMiniFrames();
        }
    }
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(m_bars.GetNext(pos));
        if (pBar != nullptr && pBar->GetSafeHwnd() != NULL && pBar->IsBarVisible() && pBar->CanHideInPreview())
        {
            pBar->SetBarShown(FALSE, TRUE, FALSE);
            AddOnce(m_previewHidden, pBar->GetSafeHwnd());
        }
        hideMiniFrames();
    }
    // Set after the bars are hidden and before the layout, so the flag is still FALSE during the
    // SetBarShown calls and TRUE while the layout runs.
    m_bPrintPreview = TRUE;
    AdjustDockingLayout();
}

// Only one window of the system can be locked at a time: the frame is, and
// its bars and floating frames are drawn up to date before.
void CVrxPFrameBarManager::LockUpdate(BOOL bLock)
{
    // Only locking is refused while the docking guide shows; unlocking goes through, so a lock
    // already taken can be released.
    if (bLock && IsSmartDockingGuideShown())
        return;
    m_bUpdateLocked = bLock;
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        CWnd* pMiniFrame = static_cast<CWnd*>(m_miniFrames.GetNext(pos));
        pMiniFrame->ValidateRect(nullptr);
        pMiniFrame->UpdateWindow();
    }
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CWnd* pBar = static_cast<CWnd*>(m_bars.GetNext(pos));
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        pBar->ValidateRect(nullptr);
        pBar->UpdateWindow();
    }
    // NULL releases the lock. Without an owner window no lock is taken, though m_bUpdateLocked has
    // already changed.
    if (m_pOwnerFrame != nullptr && m_pOwnerFrame->GetSafeHwnd() != NULL)
        ::LockWindowUpdate(bLock ? m_pOwnerFrame->GetSafeHwnd() : NULL);
}
