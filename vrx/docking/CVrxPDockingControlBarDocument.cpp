// A docking pane as an MDI tabbed document: it leaves its place for an MDI
// child that its MDI frame makes for it, and docks back from there.

#include "docking/CVrxPDockingControlBar.h"

#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"

CVrxPMDIFrameWnd* CVrxPDockingControlBar::GetMDIFrame() const
{
    if (CVrxPBaseTabbedBar* pTabbed = GetTabbedBar())
        return pTabbed->GetMDIFrame();
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(DockFrame());
    return pManager != nullptr ? dynamic_cast<CVrxPMDIFrameWnd*>(pManager->GetOwnerFrame()) : nullptr;
}

CVrxPMDIChildWnd* CVrxPDockingControlBar::GetDocumentChild() const
{
    CVrxPMDIChildWnd* pChild = m_hWnd != NULL ? dynamic_cast<CVrxPMDIChildWnd*>(GetParent()) : nullptr;
    return pChild != nullptr && pChild->GetHostedBar() == this ? pChild : nullptr;
}

BOOL CVrxPDockingControlBar::CanBecomeTabbedDocument() const
{
    if (m_bAutoHide)
        return FALSE;
    CVrxPMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame != nullptr && pFrame->AllowsBarDocuments() &&
           (pFrame->GetClientArea().AreMDITabsOn() || pFrame->GetClientArea().AreTabGroupsOn());
}

void CVrxPDockingControlBar::MakeTabbedDocument(BOOL bActiveOnly)
{
    if (m_bAutoHide || m_hWnd == NULL || GetDocumentChild() != nullptr)
        return;
    if (CVrxPBaseTabbedBar* pTabbed = GetTabbedBar())
    {
        pTabbed->MakeTabbedDocument(bActiveOnly);
        return;
    }
    CVrxPMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return;
    BecomeDocumentOf(pFrame);
}

// The window goes into the frame at once: a tab group left empty closes,
// and would take its tab windows' children along.
void CVrxPDockingControlBar::LeavePlaceFor(CWnd* pFrame)
{
    ResetCaptionButtonStates();
    if (CVrxPBaseTabbedBar* pTabbed = GetTabbedBar())
    {
        m_hRecentTabbedBar = pTabbed->GetSafeHwnd();
        RememberTabbedBarContainer();
        pTabbed->RemoveTabOf(this);
        ShowWindow(SW_HIDE);
        SetParent(pFrame);
    }
    else if (IsFloating())
    {
        m_hRecentTabbedBar = NULL;
        // Left listed, a pane out of its floating frame would be laid out
        // at its side of the frame as if docked there.
        DetachFromSite(TRUE);
    }
    else if (m_bDocked)
    {
        m_hRecentTabbedBar = NULL;
        if (CVrxPSlider* pSlider = GetDefaultSlider())
            pSlider->StoreRecentContainerOf(this);
        DetachFromSite(TRUE);
    }
    m_pDockFrame = pFrame;
    RelayoutFrame();
}

void CVrxPDockingControlBar::BecomeDocumentOf(CVrxPMDIFrameWnd* pFrame)
{
    LeavePlaceFor(pFrame);
    if (pFrame->MakeBarDocument(this) == nullptr)
        DockBackToRecentPlace();
}

// A document still open closes its window, which leaves the pane waiting.
void CVrxPDockingControlBar::BecomeClosedDocument(CWnd* pFrame)
{
    if (CVrxPMDIChildWnd* pChild = GetDocumentChild())
    {
        pChild->SendMessage(WM_CLOSE);
        return;
    }
    if (m_bAutoHide)
        SwitchAutoHide(FALSE);
    LeavePlaceFor(pFrame);
    ShowWindow(SW_HIDE);
    tabbedDocument = TRUE;
}

BOOL CVrxPDockingControlBar::LeaveTabbedDocument()
{
    CVrxPMDIChildWnd* pChild = GetDocumentChild();
    CVrxPMDIFrameWnd* pFrame = GetMDIFrame();
    return pChild != nullptr && pFrame != nullptr && pFrame->MakeDocumentBar(pChild);
}

void CVrxPDockingControlBar::DockBackToRecentPlace()
{
    DockByMethod(nullptr, nullptr, dockWhileApplying);
}

BOOL CVrxPDockingControlBar::DockByMethod(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod)
{
    if ((pTarget != nullptr && pTarget != this && !pTarget->CanAcceptBar(this)) ||
        (nMethod == dockAtRect && pRect == nullptr))
        return FALSE;
    if (nMethod == dockToRecentPlace || nMethod == dockWhileApplying)
        return ReturnToRecentPlace();
    CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pTarget);
    if (nMethod != dockByMouse && nMethod != dockAfterOutline)
        return pPane != nullptr && pPane != this && pRect != nullptr && DockBesidePane(pPane, 0, pRect);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    DWORD dwSide = 0;
    if (pPane == nullptr || pPane == this)
    {
        BOOL bInner = FALSE;
        return HitTestFrameDockSites(cursor, dwSide, bInner) && DockAtFrameSide(dwSide, nullptr, 1, 0, -1, bInner);
    }
    return CVrxPDockingUtils::HitTestDockSide(cursor, pPane, CVrxPDockingUtils::dockSensitivity, nullptr, FALSE,
                                              dwSide, CBRS_ALIGN_ANY, nullptr) &&
           DockBesidePane(pPane, dwSide, nullptr);
}

BOOL CVrxPDockingControlBar::ReturnToRecentPlace()
{
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(CWnd::FromHandlePermanent(m_hRecentTabbedBar));
    m_hRecentTabbedBar = NULL;
    SetCaptionShown(TRUE);
    // A group that emptied is on its way out: it is neither docked nor
    // floating any more.
    if (pTabbed != nullptr && (pTabbed->IsDocked() || pTabbed->IsFloating()) &&
        JoinIntoTabs(pTabbed, dockToRecentPlace, TRUE, nullptr) != nullptr)
        return TRUE;
    return DockAtRecentPlace() || DockAtFrameSide(GetDockSide(), nullptr, 1, 0, -1, FALSE);
}

// Hidden, a document's MDI child closes; shown, a pane whose child was
// closed becomes a document again.
BOOL CVrxPDockingControlBar::ShowAsDocument(BOOL bShow)
{
    if (!tabbedDocument)
        return FALSE;
    if (CVrxPMDIChildWnd* pChild = GetDocumentChild())
    {
        if (!bShow)
            pChild->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (!bShow)
        return TRUE;
    MakeTabbedDocument(TRUE);
    ShowWindow(SW_SHOW);
    return TRUE;
}
