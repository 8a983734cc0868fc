/*
 * Keeps a list of buttons, each for one auto-hidden pane, and turns the mouse into requests to
 * them. A move over a button whose pane is not in starts a delay; when it ends, OnTimer looks
 * again at what is under the cursor and asks that button to show its pane. The toolbar owns its
 * buttons. Removing the last one destroys the window, and PostNcDestroy then deletes the object,
 * so a caller must not touch the toolbar after a RemoveButton that emptied it.
 */
#include "docking/CVrxPAutoHideToolBar.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/VrxPLibrary.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CVrxPAutoHideToolBar, CVrxPControlBar)

BEGIN_MESSAGE_MAP(CVrxPAutoHideToolBar, CVrxPControlBar)
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CVrxPAutoHideToolBar::CVrxPAutoHideToolBar() : m_bHoverPending(FALSE)
{
}

// Frees the buttons still listed when the window goes by another way than RemoveButton.
CVrxPAutoHideToolBar::~CVrxPAutoHideToolBar()
{
    DeleteAllButtons();
}

// The window starts with no size; AddButton gives it one with the first button. pStrip must not be
// null, as its alignment goes into the style.
BOOL CVrxPAutoHideToolBar::Create(CVrxPAutoHideDockBar* pStrip, UINT nID)
{
    return CVrxPControlBar::Create(nullptr, WS_CHILD | WS_VISIBLE | pStrip->GetAlignment(), CRect(0, 0, 0, 0),
                                   pStrip, nID, 0);
}

// Null when the parent is no auto-hide strip, so callers test the result.
CVrxPAutoHideDockBar* CVrxPAutoHideToolBar::GetStrip() const
{
    return dynamic_cast<CVrxPAutoHideDockBar*>(GetParent());
}

CVrxPAutoHideButton* CVrxPAutoHideToolBar::AddButton(CVrxPDockingControlBar* pPane, DWORD dwAlignment)
{
    if (pPane == nullptr)
        return nullptr;
    // The button is made from a runtime class held in a variable, so its type is known only at run
    // time and the cast has to confirm it.
    CObject* pObject = VrxPAutoHideButtonClass->CreateObject();
    CVrxPAutoHideButton* pButton = dynamic_cast<CVrxPAutoHideButton*>(pObject);
    if (pButton == nullptr || !pButton->Create(this, pPane, dwAlignment))
    {
        // pObject is deleted rather than pButton, which is null when the object is of another
        // class.
        delete pObject;
        return nullptr;
    }
    // Only the first button sizes the window: an empty toolbar of 0 by 0 with a button of 24 by 80
    // becomes 24 by 80.
    if (m_buttons.IsEmpty())
    {
        CRect rect;
        GetWindowRect(&rect);
        SetWindowPos(nullptr, 0, 0, rect.Width() + pButton->rect.Width(), rect.Height() + pButton->rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_buttons.AddTail(pButton);
    return pButton;
}

BOOL CVrxPAutoHideToolBar::RemoveButton(CVrxPDockingControlBar* pPane)
{
    // A waiting hover is cancelled even when the pane turns out to have no button here.
    KillTimer(hoverTimerId);
    m_bHoverPending = FALSE;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        // GetNext moves pos on, so the button's own position is kept for RemoveAt.
        const POSITION current = pos;
        CVrxPAutoHideButton* pButton = static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos));
        if (pButton->GetPane() != pPane)
            continue;
        m_buttons.RemoveAt(current);
        // A pane that already points to another toolbar keeps its new parts.
        if (pPane->GetAutoHideToolBar() == this)
            pPane->SetAutoHideParts(nullptr, nullptr);
        delete pButton;
        // The strip is found through the parent window, so it has to drop the toolbar before the
        // window is destroyed. DestroyWindow ends in the deletion of this object; after it the
        // method only returns.
        if (m_buttons.IsEmpty())
        {
            if (CVrxPAutoHideDockBar* pStrip = GetStrip())
                pStrip->RemoveBar(this);
            DestroyWindow();
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CVrxPAutoHideToolBar::SetPaneButtonVisible(CVrxPDockingControlBar* pPane, BOOL bVisible)
{
    CVrxPAutoHideButton* pButton = ButtonOf(pPane);
    if (pButton == nullptr)
        return FALSE;
    pButton->SetVisible(bVisible);
    UpdateVisibility();
    return TRUE;
}

// Compares the toolbar's own WS_VISIBLE style with the need for it, so the strip is asked only on
// a change. IsWindowVisible would also say no whenever the strip itself is hidden.
void CVrxPAutoHideToolBar::UpdateVisibility()
{
    CVrxPAutoHideDockBar* pStrip = GetStrip();
    if (pStrip == nullptr)
        return;
    const BOOL bShown = (GetStyle() & WS_VISIBLE) != 0;
    const BOOL bWanted = CountVisibleButtons() > 0;
    if (bShown != bWanted)
        pStrip->ShowBar(this, bWanted, FALSE, bWanted);
}

int CVrxPAutoHideToolBar::CountVisibleButtons() const
{
    int nCount = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        if (static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos))->IsVisible())
            nCount++;
    return nCount;
}

CVrxPAutoHideButton* CVrxPAutoHideToolBar::GetButton(int nIndex) const
{
    const POSITION pos = nIndex < 0 ? NULL : m_buttons.FindIndex(nIndex);
    return pos == NULL ? nullptr : static_cast<CVrxPAutoHideButton*>(m_buttons.GetAt(pos));
}

CVrxPAutoHideButton* CVrxPAutoHideToolBar::ButtonOf(const CVrxPDockingControlBar* pPane) const
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideButton* pButton = static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos));
        if (pButton->GetPane() == pPane)
            return pButton;
    }
    return nullptr;
}

CVrxPDockingControlBar* CVrxPAutoHideToolBar::GetFirstPane() const
{
    return m_buttons.IsEmpty() ? nullptr : static_cast<CVrxPAutoHideButton*>(m_buttons.GetHead())->GetPane();
}

// The point is in client coordinates. Hidden buttons keep their rectangle but are not hit.
CVrxPAutoHideButton* CVrxPAutoHideToolBar::ButtonAtPoint(int x, int y) const
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideButton* pButton = static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos));
        if (pButton->IsVisible() && pButton->rect.PtInRect(CPoint(x, y)))
            return pButton;
    }
    return nullptr;
}

void CVrxPAutoHideToolBar::DeleteAllButtons()
{
    while (!m_buttons.IsEmpty())
        delete static_cast<CVrxPAutoHideButton*>(m_buttons.RemoveHead());
}

// Reports the window's present size, so the layout keeps what AddButton or CalcSizeForLength set.
CSize CVrxPAutoHideToolBar::CalcBarSize(BOOL, BOOL)
{
    CRect rect;
    GetWindowRect(&rect);
    return rect.Size();
}

// Every button measures itself; the toolbar takes the last one's size.
CSize CVrxPAutoHideToolBar::CalcSizeForLength(int, BOOL)
{
    CSize size;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideButton* pButton = static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos));
        size = pButton->CalcSize();
        pButton->rect.SetRect(0, 0, size.cx, size.cy);
    }
    PositionBar(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    return size;
}

// The base paints its background first, because the buttons are drawn over it on the same memory
// DC.
void CVrxPAutoHideToolBar::PaintBar(CDC* pDC)
{
    CVrxPMemoryDC memory(*pDC, this);
    CDC& dc = memory.GetDC();
    CVrxPControlBar::PaintBar(&dc);
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideButton* pButton = static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos));
        if (pButton->IsVisible())
            pButton->Draw(&dc);
    }
}

void CVrxPAutoHideToolBar::SetActiveInGroup(int nActive)
{
    CVrxPControlBar::SetActiveInGroup(nActive);
    CVrxPAutoHideDockBar* pStrip = GetStrip();
    if (pStrip == nullptr)
        return;
    // Peers are switched off only when this toolbar becomes active; a call with 0 leaves the group
    // alone, so switching a peer off does not spread further.
    if (nActive)
        pStrip->DeactivateGroupPeers(this);
    pStrip->AdjustLayout(CRect());
}

// Further moves while the delay runs do not restart it.
void CVrxPAutoHideToolBar::OnMouseMove(UINT, CPoint point)
{
    CVrxPAutoHideButton* pButton = ButtonAtPoint(point.x, point.y);
    if (pButton == nullptr || m_bHoverPending)
        return;
    // A pane that is already in needs no hover, so no timer is started for it.
    const CVrxPAutoHideDockBar* pStrip = GetStrip();
    if (pStrip != nullptr && pStrip->IsPaneIn(pButton->GetPane()))
        return;
    m_bHoverPending = TRUE;
    SetTimer(hoverTimerId, CVrxPAutoHideDockBar::hoverDelay, nullptr);
}

// Only a cursor still on a button when the delay ends slides its pane in.
void CVrxPAutoHideToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != hoverTimerId)
    {
        CVrxPControlBar::OnTimer(nIDEvent);
        return;
    }
    // SetTimer repeats until killed, so this makes the delay fire once.
    KillTimer(hoverTimerId);
    const BOOL bPending = m_bHoverPending;
    m_bHoverPending = FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    // Another window over the toolbar takes the cursor, and then nothing slides in.
    if (::WindowFromPoint(point) != m_hWnd)
        return;
    // The button is looked up afresh, so it may be a different one from where the hover began.
    ScreenToClient(&point);
    CVrxPAutoHideButton* pButton = ButtonAtPoint(point.x, point.y);
    const CVrxPAutoHideDockBar* pStrip = GetStrip();
    if (bPending && pButton != nullptr && pStrip != nullptr && !pStrip->IsPaneIn(pButton->GetPane()))
        pButton->ShowPane(TRUE);
}

// The click gives the pane the focus, which keeps it in once the hover has
// brought it; it does not send a pane that is in back out.
void CVrxPAutoHideToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CVrxPAutoHideButton* pButton = ButtonAtPoint(point.x, point.y))
        if (CVrxPDockingControlBar* pPane = pButton->GetPane(); pPane != nullptr && pPane->GetSafeHwnd() != NULL)
            pPane->SetFocus();
    CVrxPControlBar::OnLButtonDown(nFlags, point);
}

void CVrxPAutoHideToolBar::OnNcDestroy()
{
    KillTimer(hoverTimerId);
    CVrxPControlBar::OnNcDestroy();
}

// The last call the window makes on its object, so the toolbar has to be allocated with new.
void CVrxPAutoHideToolBar::PostNcDestroy()
{
    delete this;
}

// A pane that leaves deletes its button, and the last one this toolbar:
// the panes are known before the first goes, and the toolbar is asked
// again only while its window lives.
void CVrxPAutoHideToolBar::RestorePanes(CVrxPDockingControlBar* pDockNextTo)
{
    // Window handles are kept instead of pointers, since restoring one pane may destroy others and
    // a handle can still be checked afterwards.
    std::vector<HWND> panes;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        panes.push_back(static_cast<CVrxPAutoHideButton*>(m_buttons.GetNext(pos))->GetPane()->GetSafeHwnd());
    // Kept in a local because the object itself may be deleted by the loop.
    const HWND hSelf = m_hWnd;
    for (HWND hPane : panes)
    {
        if (!::IsWindow(hSelf))
            return;
        // A handle whose window object is gone gives null here, and a pane that has already left
        // has no button any more; both are passed over.
        const CVrxPDockingControlBar* pPane =
            dynamic_cast<CVrxPDockingControlBar*>(CWnd::FromHandlePermanent(hPane));
        if (CVrxPAutoHideButton* pButton = pPane != nullptr ? ButtonOf(pPane) : nullptr)
            pButton->RestorePane(pDockNextTo);
    }
}
