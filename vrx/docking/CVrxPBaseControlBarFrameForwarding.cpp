// The base bar's requests to the bar manager of the frame that hosts it.

#include "docking/CVrxPBaseControlBar.h"

#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CFrameWnd.h"
#include "panes/CVrxPBaseTabWnd.h"

// Looked up anew on each call, so a changed host frame counts at once; callers must test the
// answer for null.
CVrxPFrameBarManager* CVrxPBaseControlBar::HostBarManager() const
{
    return CVrxPDockingUtils::LocateBarManager(GetHostFrame());
}

HICON CVrxPBaseControlBar::GetBarIcon(BOOL bBig) const
{
    if (m_hWnd == NULL)
        return NULL;
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, bBig ? ICON_BIG : ICON_SMALL, 0));
}

CVrxPBaseTabbedBar* CVrxPBaseControlBar::GetParentTabbedBar() const
{
    if (m_hWnd == NULL)
        return nullptr;
    // A wrapped bar is not a direct child of the tab window, its wrapper is, so the climb starts
    // from the wrapper.
    const CWnd* pTab = this;
    if (CVrxPDockingCBWrapper* pWrapper = dynamic_cast<CVrxPDockingCBWrapper*>(GetParent()))
        pTab = pWrapper;
    CWnd* pTabWindow = dynamic_cast<CVrxPBaseTabWnd*>(pTab->GetParent());
    if (pTabWindow == nullptr)
        return nullptr;
    CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pTabWindow->GetParent());
    // Being the parent is not enough: the tabbed bar must also name this very window as its tab
    // window.
    return pTabbed != nullptr && pTabbed->GetTabWindow() == pTabWindow ? pTabbed : nullptr;
}

void CVrxPBaseControlBar::RegisterWithFrame(CVrxPBaseControlBar* pBar) const
{
    if (CVrxPFrameBarManager* pManager = HostBarManager())
        pManager->AddBar(pBar, TRUE);
}

void CVrxPBaseControlBar::RemoveFromFrame(CVrxPBaseControlBar* pBar, BOOL bDestroy, BOOL bRelayout,
                                          BOOL bFromAutoHideList, CVrxPBaseControlBar* pReplacement) const
{
    if (CVrxPFrameBarManager* pManager = HostBarManager())
        pManager->RemoveBarFromList(pBar, bDestroy, bRelayout, bFromAutoHideList, pReplacement);
}

CVrxPBaseControlBar* CVrxPBaseControlBar::FindBarAtPointInFrame(CPoint point, int nSensitivity, BOOL bExactBar,
                                                                CRuntimeClass* pClass) const
{
    CVrxPFrameBarManager* pManager = HostBarManager();
    return pManager != nullptr ? pManager->BarFromPoint(point, nSensitivity, bExactBar, pClass, FALSE, nullptr)
                               : nullptr;
}

BOOL CVrxPBaseControlBar::InsertBarInHost(CVrxPBaseControlBar* pBar, CVrxPBaseControlBar* pOther, BOOL bAfter) const
{
    CVrxPFrameBarManager* pManager = HostBarManager();
    // The TRUE without a manager means only that nobody refused; nothing was inserted.
    return pManager != nullptr ? pManager->InsertBar(pBar, pOther, bAfter) : TRUE;
}

void CVrxPBaseControlBar::DockToFrame(BOOL bUseHostFrame)
{
    // The frame may differ from the host frame here, so the manager is looked up from it directly
    // and not through HostBarManager.
    CFrameWnd* pFrame = bUseHostFrame ? GetHostFrame() : VrxPFindOwnerFrame(this);
    if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pFrame))
        pManager->DockControlBar(this, 0, nullptr);
}

BOOL CVrxPBaseControlBar::HitTestFrameDockSites(CPoint point, DWORD& dwAlignment, BOOL& bInner) const
{
    // This early TRUE, like the FALSE without a manager, leaves dwAlignment and bInner as the
    // caller set them, so the caller must give them values before the call.
    if (GetHostFrame() == nullptr && barsOutsideFrame)
        return TRUE;
    CVrxPFrameBarManager* pManager = HostBarManager();
    return pManager != nullptr && pManager->IsPointNearDockSite(point, dwAlignment, bInner);
}
