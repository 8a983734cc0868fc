/*
 * Keeps the lists of bars that belong to one frame window and answers lookups, insertions and the
 * bar popup menu from them. The order of m_bars is shared by nearly all of it: callers insert at
 * either end or beside a listed bar, and the searches walk the list and take the first match.
 * Create has to come before EnableDocking and EnableAutoHideBars, which parent their new side
 * windows to the stored frame. For the popup, BuildBarMenu fills a map from command id to bar, and
 * OnBarMenuCommand reads that map to set check marks and to carry out a choice.
 */
#include "docking/CVrxPFrameBarManager.h"

#include "docking/panes/CVrxPBaseTabbedBar.h"

#include "app/CCmdUI.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPReBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "files/CArchive.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"

namespace
{
// One value for the whole process, so changing it through any manager or statically is seen by all
// of them.
int s_nGlobalDockStyle = CVrxPFrameBarManager::defaultDockStyle;

// Sides in the order their sites are made.
const DWORD kSideOrder[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};

} // namespace

CVrxPFrameBarManager::CVrxPFrameBarManager()
    : m_pOwnerFrame(nullptr), m_dwDockSides(0), m_dwAutoHideSides(0), m_bLoadFailed(FALSE),
      m_bBarMenuEnabled(FALSE), m_bBarMenuShown(FALSE), m_bBarMenuToolbarsOnly(FALSE), m_nCustomizeCommand(0)
{
}

CVrxPFrameBarManager::~CVrxPFrameBarManager()
{
    ForgetLoad();
}

CVrxPAutoHideDockBar* CVrxPFrameBarManager::AutoHideBarFor(DWORD dwSide) const
{
    // EnableAutoHideBars appends a side's strip behind its dock bar, so a search from the tail
    // meets the strip first. On a side with just a plain dock bar the cast fails and the result is
    // null.
    return dynamic_cast<CVrxPAutoHideDockBar*>(FindDockBar(dwSide, FALSE));
}

BOOL CVrxPFrameBarManager::Create(CFrameWnd* pFrame)
{
    // Stores the pointer without checking it; EnableDocking is where a missing frame or frame
    // window turns into FALSE.
    m_pOwnerFrame = pFrame;
    return TRUE;
}

BOOL CVrxPFrameBarManager::AddBar(CWnd* pBar, BOOL bAtTail, BOOL bToAutoHideList, BOOL bBeforeFloatable)
{
    // The duplicate test below looks at the chosen list alone, so being in one list does not keep
    // a window out of the other.
    CObList& list = bToAutoHideList ? m_autoHideSliders : m_bars;
    if (pBar == nullptr || list.Find(pBar) != NULL)
        return FALSE;
    if (!bAtTail && bBeforeFloatable)
    {
        // The body reads with GetAt and leaves the advance to the loop header, so pos still names
        // the inspected bar when InsertBefore needs it. With a fixed bar A and a floatable bar B
        // listed as A, B, a new bar C gives A, C, B.
        for (POSITION pos = list.GetHeadPosition(); pos != NULL; list.GetNext(pos))
        {
            const CVrxPBaseControlBar* pListed = dynamic_cast<const CVrxPBaseControlBar*>(list.GetAt(pos));
            if (pListed != nullptr && pListed->IsFloatAllowed())
            {
                list.InsertBefore(pos, pBar);
                return TRUE;
            }
        }
        // No listed bar may float, so the new one goes behind the fixed bars instead of to the
        // head.
        bAtTail = TRUE;
    }
    if (bAtTail)
        list.AddTail(pBar);
    else
        list.AddHead(pBar);
    // Windows that are not control bars can be listed too; they have no host frame to set and are
    // accepted as they are.
    if (CVrxPBaseControlBar* pListed = dynamic_cast<CVrxPBaseControlBar*>(pBar))
        pListed->SetHostFrame(m_pOwnerFrame);
    return TRUE;
}

BOOL CVrxPFrameBarManager::InsertBar(CWnd* pBar, CWnd* pTarget, BOOL bAfter)
{
    if (pBar == nullptr || m_bars.Find(pBar) != NULL)
        return FALSE;
    // The position is looked up before anything changes, so a target that is not listed leaves the
    // list untouched.
    POSITION posTarget = m_bars.Find(pTarget);
    if (posTarget == NULL)
        return FALSE;
    if (bAfter)
        m_bars.InsertAfter(posTarget, pBar);
    else
        m_bars.InsertBefore(posTarget, pBar);
    return TRUE;
}

BOOL CVrxPFrameBarManager::RemoveBarFromList(CWnd* pBar, BOOL bDestroy, BOOL bRelayout, BOOL bFromAutoHideList,
                                             CWnd* pReplacement)
{
    CObList& list = bFromAutoHideList ? m_autoHideSliders : m_bars;
    POSITION pos = list.Find(pBar);
    // A replacement that is already in the list keeps its present place and is not added a second
    // time.
    if (pReplacement != nullptr && list.Find(pReplacement) == NULL)
    {
        if (pos == NULL)
        {
            list.AddTail(pReplacement);
            // FALSE here speaks of pBar alone: the replacement has been added all the same.
            return FALSE;
        }
        // Inserted while pos is still valid; the removal below then leaves the replacement in the
        // old slot. Replacing B by R in A, B, C gives A, B, R, C and then A, R, C, so the order in
        // which edges are handed out is kept.
        list.InsertAfter(pos, pReplacement);
    }
    if (pos == NULL)
        return FALSE;
    list.RemoveAt(pos);
    // The bar may also be waiting for ApplyState after a load; its pointer must leave that list
    // too, or it would outlive the bar there.
    if (POSITION loaded = m_loadedPanes.Find(pBar))
        m_loadedPanes.RemoveAt(loaded);
    // The window goes after the bar has left the list and before the new layout, so the layout no
    // longer finds the bar in m_bars.
    if (bDestroy && pBar->GetSafeHwnd() != NULL)
        pBar->DestroyWindow();
    if (bRelayout)
        AdjustDockingLayout();
    return TRUE;
}

CWnd* CVrxPFrameBarManager::FindBarByID(UINT nID, BOOL bSearchMiniFrames) const
{
    // Ids are matched in a fixed order: auto-hidden panes, listed bars with their contents, then
    // floating frames. If two windows share an id, the earlier place wins.
    for (POSITION pos = m_autoHideSliders.GetHeadPosition(); pos != NULL;)
    {
        // The cast is unchecked, so a window added with bToAutoHideList must be a CVrxPSlider.
        // CollectBars relies on the same rule.
        const CVrxPSlider* pSlider = static_cast<const CVrxPSlider*>(m_autoHideSliders.GetNext(pos));
        CVrxPDockingControlBar* pPane = pSlider->GetFirstPane();
        if (pPane != nullptr && pPane->GetSafeHwnd() != NULL && static_cast<UINT>(pPane->GetDlgCtrlID()) == nID)
            return pPane;
    }
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CWnd* pBar = static_cast<CWnd*>(m_bars.GetNext(pos));
        // A control id needs a window. A listed bar without one is passed over together with its
        // tabs, docked bars or bands.
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        if (static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
        if (const CVrxPBaseTabbedBar* pTabbed = dynamic_cast<const CVrxPBaseTabbedBar*>(pBar))
        {
            for (int i = 0; i < pTabbed->GetTabCount(); i++)
            {
                CWnd* pTab = pTabbed->GetTabBar(i);
                if (pTab != nullptr && pTab->GetSafeHwnd() != NULL && static_cast<UINT>(pTab->GetDlgCtrlID()) == nID)
                    return pTab;
            }
        }
        if (CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(pBar))
            if (CVrxPBaseControlBar* pDocked = pDockBar->FindDockedBarById(nID))
                return pDocked;
        if (CVrxPReBar* pReBar = dynamic_cast<CVrxPReBar*>(pBar))
            for (CWnd* pBand : pReBar->GetBandWindows())
                if (pBand->GetSafeHwnd() != NULL && static_cast<UINT>(pBand->GetDlgCtrlID()) == nID)
                    return pBand;
    }
    if (!bSearchMiniFrames)
        return nullptr;
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<const CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos));
        if (pMiniFrame == nullptr || pMiniFrame->GetSafeHwnd() == NULL)
            continue;
        // Both pointers are cast to CWnd* because a braced list in a range loop needs one element
        // type; either may be null.
        for (CWnd* pHosted : {static_cast<CWnd*>(pMiniFrame->HostedBar()), static_cast<CWnd*>(pMiniFrame->HostedControlBar())})
            if (pHosted != nullptr && pHosted->GetSafeHwnd() != NULL &&
                static_cast<UINT>(pHosted->GetDlgCtrlID()) == nID)
                return pHosted;
    }
    // A bar floating in a frame this manager does not list (one of another
    // frame's, or of several panes).
    return CVrxPMiniFrameWnd::FindFloatingBarById(nID);
}

CVrxPBaseControlBar* CVrxPFrameBarManager::FindBarAndSideAtPoint(CPoint point, int nSensitivity, DWORD& dwSide,
                                                                 CRuntimeClass* pClass,
                                                                 const CVrxPBaseControlBar* pExclude) const
{
    // Cleared first, so the return for a missing or unwanted bar does not leave the caller with a
    // side from an earlier call.
    dwSide = 0;
    // The class is not passed on but tested afterwards: when the bar found is of another class the
    // answer is null, and no search goes on for a fitting bar beneath it. The exact test also
    // means nSensitivity serves the edge bands alone here.
    CVrxPBaseControlBar* pBar = BarFromPoint(point, nSensitivity, TRUE, nullptr, FALSE, pExclude);
    if (pBar == nullptr || (pClass != nullptr && !pBar->IsKindOf(pClass)))
        return nullptr;
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    // Bands across the edges: the point lies on the bar, never outside it.
    if (!CVrxPDockingUtils::HitTestDockSide(point, nullptr, nSensitivity, nullptr, FALSE, dwSide, CBRS_ALIGN_ANY,
                                            &rectBar))
        return nullptr;
    return pBar;
}

CVrxPDockBar* CVrxPFrameBarManager::FindDockBar(DWORD dwAlignment, BOOL bFromHead) const
{
    for (POSITION pos = bFromHead ? m_bars.GetHeadPosition() : m_bars.GetTailPosition(); pos != NULL;)
    {
        // GetNext and GetPrev return the current item and move pos on, so pItem is the bar that
        // pos named before the call.
        CObject* pItem = bFromHead ? m_bars.GetNext(pos) : m_bars.GetPrev(pos);
        CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(pItem);
        // Other style bits in dwAlignment are masked off, but the sides are compared for equality,
        // not as a set: pass a single side, as a combination such as top and left does not match a
        // dock bar at the top.
        if (pDockBar != nullptr && pDockBar->GetAlignment() == (dwAlignment & CBRS_ALIGN_ANY))
            return pDockBar;
    }
    return nullptr;
}

CVrxPDockBar* CVrxPFrameBarManager::FindDockBarOfBar(const CVrxPBaseControlBar* pBar) const
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(m_bars.GetNext(pos));
        // The dock bar is asked by control id and its answer compared by address, so another bar
        // that happens to have the same id does not pass for pBar.
        if (pDockBar != nullptr && pBar->GetSafeHwnd() != NULL &&
            pDockBar->FindDockedBarById(static_cast<UINT>(pBar->GetDlgCtrlID())) == pBar)
            return pDockBar;
    }
    return nullptr;
}

CVrxPBaseControlBar* CVrxPFrameBarManager::BarFromPoint(CPoint point, int nSensitivity, BOOL bExact,
                                                         CRuntimeClass* pClass, BOOL bVisibleOnly,
                                                         const CVrxPBaseControlBar* pExclude) const
{
    // A side marker under the cursor docks at the frame's edge, over
    // whatever bar lies below it.
    if (IsSmartDockingGuideShown() && m_pSmartDockingGuide->GetCurrentMarker() >= CVrxPSmartDockingLayout::sideLeft &&
        m_pSmartDockingGuide->GetCurrentMarker() <= CVrxPSmartDockingLayout::sideBottom)
        return nullptr;
    // When the excluded bar floats, its whole frame is left out, since during a drag that frame
    // lies under the cursor and would hide the bars below it.
    const CWnd* pExcludeFrame = pExclude != nullptr ? pExclude->FindMiniFrameParent() : nullptr;
    if (CVrxPMiniFrameWnd* pMiniFrame = MiniFrameFromPoint(point, pExcludeFrame))
    {
        CVrxPBaseControlBar* pBar = pMiniFrame->HostedBarAtPoint(point, bVisibleOnly);
        // A floating frame whose bar does not fit the request does not end the search; the listed
        // bars under it are tried next.
        if (pBar != nullptr && pBar != pExclude && (pClass == nullptr || pBar->IsKindOf(pClass)))
            return pBar;
    }
    // Where windows overlap, list order decides, not the order on screen.
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(m_bars.GetNext(pos));
        if (pBar == nullptr || pBar == pExclude || pBar->GetSafeHwnd() == NULL)
            continue;
        if (pClass != nullptr && !pBar->IsKindOf(pClass))
            continue;
        if (bVisibleOnly && !pBar->IsWindowVisible())
            continue;
        CRect rect;
        pBar->GetWindowRect(&rect);
        // Growing applies to listed bars, not to the floating frames above. A bar from x = 100 to
        // 200 with a sensitivity of 8 becomes 92 to 208, and as PtInRect leaves out the right edge
        // it accepts 92 to 207.
        if (!bExact)
            rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(point))
            return pBar;
    }
    return nullptr;
}

BOOL CVrxPFrameBarManager::EnableDocking(DWORD dwSides)
{
    for (DWORD dwSide : kSideOrder)
    {
        // Sides that have a dock bar already are skipped, so calling again with overlapping sides
        // makes just the new ones.
        if ((dwSides & dwSide) == 0 || (m_dwDockSides & dwSide) != 0)
            continue;
        if (m_pOwnerFrame == nullptr || m_pOwnerFrame->GetSafeHwnd() == NULL)
            return FALSE;
        CVrxPDockBar* pDockBar = static_cast<CVrxPDockBar*>(RUNTIME_CLASS(CVrxPDockBar)->CreateObject());
        if (pDockBar == nullptr)
            return FALSE;
        // The empty rectangle is a placeholder: the bar gets its place from the layout run after
        // the loop.
        if (!pDockBar->Create(WS_CHILD | dwSide, CRect(0, 0, 0, 0), m_pOwnerFrame, 0))
        {
            delete pDockBar;
            return FALSE;
        }
        m_bars.AddTail(pDockBar);
        // Marked once the window exists and is listed. If a later side fails, the earlier ones
        // stay in use and a second call goes on with those still unmarked.
        m_dwDockSides |= dwSide;
    }
    AdjustDockingLayout();
    return TRUE;
}

BOOL CVrxPFrameBarManager::EnableAutoHideBars(DWORD dwSides)
{
    for (DWORD dwSide : kSideOrder)
    {
        if ((dwSides & dwSide) == 0)
            continue;
        if ((m_dwAutoHideSides & dwSide) != 0)
            continue;
        // The dock bar must be in the list before the strip. Enabling left on a fresh frame lists
        // the left dock bar, then the left strip, so FindDockBar returns the dock bar from the
        // head and the strip from the tail.
        if ((m_dwDockSides & dwSide) == 0 && !EnableDocking(dwSide))
            return FALSE;
        CVrxPAutoHideDockBar* pStrip =
            static_cast<CVrxPAutoHideDockBar*>(RUNTIME_CLASS(CVrxPAutoHideDockBar)->CreateObject());
        if (pStrip == nullptr)
            return FALSE;
        if (!pStrip->Create(WS_CHILD | dwSide, CRect(0, 0, 0, 0), m_pOwnerFrame, 0))
        {
            delete pStrip;
            return FALSE;
        }
        m_bars.AddTail(pStrip);
        m_dwAutoHideSides |= dwSide;
    }
    AdjustDockingLayout();
    return TRUE;
}

void CVrxPFrameBarManager::RefreshBarFrames()
{
    // SWP_FRAMECHANGED makes Windows work out the non-client area again although nothing moves;
    // the other flags make it ignore the zero position and size.
    const UINT nFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CWnd* pBar = static_cast<CWnd*>(m_bars.GetNext(pos));
        if (pBar->GetSafeHwnd() != NULL)
            pBar->SetWindowPos(nullptr, 0, 0, 0, 0, nFlags);
    }
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos));
        if (pMiniFrame == nullptr || pMiniFrame->GetSafeHwnd() == NULL)
            continue;
        pMiniFrame->SetWindowPos(nullptr, 0, 0, 0, 0, nFlags);
        // A new frame border can change the client area, so the panes inside are placed again.
        pMiniFrame->PositionAllPanes();
    }
}

const CString& CVrxPFrameBarManager::SetBarContextMenu(BOOL bEnable, UINT nCustomizeCommand,
                                                       LPCTSTR lpszCustomizeLabel, BOOL bToolbarsOnly)
{
    m_bBarMenuEnabled = bEnable;
    m_nCustomizeCommand = nCustomizeCommand;
    m_strCustomizeLabel = lpszCustomizeLabel != nullptr ? lpszCustomizeLabel : "";
    m_bBarMenuToolbarsOnly = bToolbarsOnly;
    // This refers to the member itself, so a later call changes the text behind a reference kept
    // by the caller.
    return m_strCustomizeLabel;
}

// A tab answers for its tab, which the tabbed bar shows and hides.
BOOL CVrxPFrameBarManager::IsBarVisible(CWnd* pBar)
{
    if (pBar->GetSafeHwnd() == NULL)
        return FALSE;
    // Panes are tested ahead of other control bars so that one inside a tab window is asked about
    // its tab and not about its own window.
    if (CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar))
        return pPane->IsInTabWindow() ? pPane->IsBarVisible() : pPane->IsPaneVisible();
    if (const CVrxPBaseControlBar* pControlBar = dynamic_cast<CVrxPBaseControlBar*>(pBar))
        return pControlBar->IsBarVisible();
    // This reads the window's own style bit, unlike IsWindowVisible, so a shown bar inside a
    // hidden parent still counts as visible.
    return (pBar->GetStyle() & WS_VISIBLE) != 0;
}

void CVrxPFrameBarManager::SetBarShown(CWnd* pBar, BOOL bShow)
{
    if (CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(pBar))
    {
        if (pPane->IsInTabWindow())
            pPane->SetBarShown(bShow, FALSE, TRUE);
        else
            pPane->ShowPane(bShow);
        return;
    }
    // A floating bar shows and hides with its frame.
    if (CVrxPBaseControlBar* pControlBar = dynamic_cast<CVrxPBaseControlBar*>(pBar))
        pControlBar->SetBarShown(bShow, FALSE, TRUE);
    else
        pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // The frame to lay out is taken from the bar's present place, with the owner frame as the
    // fallback when the bar has no frame above it.
    CFrameWnd* pFrame = pBar->GetTopLevelFrame();
    if (pFrame == nullptr)
        pFrame = m_pOwnerFrame;
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != NULL)
        pFrame->RecalcLayout();
}

void CVrxPFrameBarManager::CollectBars(CObList& list, BOOL bWithAutoHide, CRuntimeClass* pClass,
                                       BOOL bWithTabs) const
{
    const auto add = [&list, pClass](CObject* pBar) {
        // The null test covers sliders without a pane and floating frames without a bar. Doubles
        // are not weeded out: a caller that needs each bar once must do so itself, as BuildBarMenu
        // does by id.
        if (pBar != nullptr && (pClass == nullptr || pBar->GetRuntimeClass() == pClass))
            list.AddTail(pBar);
    };
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CObject* pItem = m_bars.GetNext(pos);
        if (const CVrxPDockBar* pDockBar = dynamic_cast<const CVrxPDockBar*>(pItem))
            for (POSITION posBar = pDockBar->GetDockedBars().GetHeadPosition(); posBar != NULL;)
                add(pDockBar->GetDockedBars().GetNext(posBar));
        if (const CVrxPBaseTabbedBar* pTabbed = dynamic_cast<const CVrxPBaseTabbedBar*>(pItem); pTabbed && bWithTabs)
            for (int i = 0; i < pTabbed->GetTabCount(); i++)
                add(pTabbed->GetTabBar(i));
        add(pItem);
    }
    if (bWithAutoHide)
        for (POSITION pos = m_autoHideSliders.GetHeadPosition(); pos != NULL;)
            add(static_cast<const CVrxPSlider*>(m_autoHideSliders.GetNext(pos))->GetFirstPane());
    // This frame's floating frames only: another frame's bars are no bars
    // of this one's.
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<const CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos));
        CVrxPControlBar* pHosted = pMiniFrame != nullptr ? pMiniFrame->HostedControlBar() : nullptr;
        const CVrxPBaseTabbedBar* pTabbed = dynamic_cast<const CVrxPBaseTabbedBar*>(pHosted);
        // Here the tabs stand in for the group, while a listed tabbed bar above is appended as
        // well, after its tabs.
        if (pTabbed != nullptr && bWithTabs)
            for (int i = 0; i < pTabbed->GetTabCount(); i++)
                add(pTabbed->GetTabBar(i));
        else
            add(pHosted);
    }
}

void CVrxPFrameBarManager::BuildBarMenu(HMENU hMenu, BOOL bToolbarsOnly)
{
    // Ids from the previous menu must stop resolving before new ones are added.
    m_barMenuItems.RemoveAll();
    CObList bars;
    CollectBars(bars, TRUE);
    // The first pass takes toolbars, the second the remaining bars and the bands of rebars.
    for (int nPass = 0; nPass < (bToolbarsOnly ? 1 : 2); nPass++)
    {
        BOOL bFirstOfPass = TRUE;
        const auto addItem = [&](CVrxPControlBar* pBar) {
            const UINT nID = static_cast<UINT>(pBar->GetDlgCtrlID());
            CWnd* pListed = nullptr;
            // The control id doubles as the command id, so a second bar with the same id could not
            // be told apart; the first one collected keeps the item.
            if (m_barMenuItems.Lookup(nID, pListed))
                return;
            // The separator waits for the second pass to have an item and for something to stand
            // above it. Two toolbars and one pane give toolbar, toolbar, separator, pane; a pane
            // alone gets no separator.
            if (nPass == 1 && bFirstOfPass && ::GetMenuItemCount(hMenu) > 0)
                ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
            bFirstOfPass = FALSE;
            CString caption;
            pBar->GetBarCaption(caption);
            ::AppendMenu(hMenu, MF_STRING, nID, caption);
            m_barMenuItems.SetAt(nID, pBar);
        };
        for (POSITION pos = bars.GetHeadPosition(); pos != NULL;)
        {
            CObject* pItem = bars.GetNext(pos);
            if (CVrxPReBar* pReBar = dynamic_cast<CVrxPReBar*>(pItem))
            {
                // The flag goes in by reference, so bands and plain bars share one separator
                // whichever comes first. The rebar itself gets no item.
                if (nPass == 1)
                    ListReBarBands(pReBar, hMenu, bFirstOfPass);
                continue;
            }
            CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(pItem);
            CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(pItem);
            // The last test sorts bars into passes: a toolbar in the second pass compares true
            // with false, another bar in the first pass false with true, and both are skipped.
            if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || !pBar->IsListedInBarMenu() ||
                (pToolBar != nullptr) != (nPass == 0))
                continue;
            // A toolbar says itself whether the user may close it.
            if (!(pToolBar != nullptr ? pToolBar->CanBeClosed() : pBar->CanClose()))
                continue;
            // A tab group is its panes to the user; an outlook bar is one
            // bar of its own.
            const CVrxPBaseTabbedBar* pTabbed = dynamic_cast<const CVrxPBaseTabbedBar*>(pBar);
            if (pTabbed != nullptr && dynamic_cast<const CVrxPOutlookBar*>(pTabbed) == nullptr)
            {
                for (int i = 0; i < pTabbed->GetTabCount(); i++)
                {
                    CVrxPControlBar* pTab = dynamic_cast<CVrxPControlBar*>(pTabbed->GetTabBar(i));
                    // Whether the bar can be closed was asked of the group above; a tab is asked
                    // only whether it wants to be listed.
                    if (pTab != nullptr && pTab->GetSafeHwnd() != NULL && pTab->IsListedInBarMenu())
                        addItem(pTab);
                }
                continue;
            }
            addItem(pBar);
        }
    }
    if (!bToolbarsOnly)
        ListDocumentPanes(hMenu);
    // A command id of 0 means that no customise item is wanted.
    if (m_nCustomizeCommand == 0)
        return;
    if (::GetMenuItemCount(hMenu) > 0)
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING, m_nCustomizeCommand, m_strCustomizeLabel);
}

BOOL CVrxPFrameBarManager::ShowBarListMenu(int x, int y)
{
    if (!m_bBarMenuEnabled)
        return FALSE;
    // The override wins, then the top-level frame above the owner, then the owner itself.
    CFrameWnd* pOwner = VrxPTopLevelFrameOverride;
    if (pOwner == nullptr && m_pOwnerFrame != nullptr)
        pOwner = m_pOwnerFrame->GetTopLevelFrame();
    if (pOwner == nullptr)
        pOwner = m_pOwnerFrame;
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == NULL)
        return FALSE;
    HMENU hMenu = ::CreatePopupMenu();
    BuildBarMenu(hMenu, m_bBarMenuToolbarsOnly);
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // This function destroys the menu handle itself at its end, so the popup must not destroy it
    // as well.
    pPopup->destroyMenuHandle = FALSE;
    // The popup does not wait for its choice: the frame clears the flag
    // when it closes (OnBarMenuClosed), so idle updates check its items.
    OnBarMenuShown(pPopup);
    pPopup->CreatePopup(pOwner, x, y, hMenu, FALSE, FALSE);
    // The result is that of freeing the handle, not of the user's choice, which arrives later
    // through OnBarMenuCommand.
    return ::DestroyMenu(hMenu);
}

BOOL CVrxPFrameBarManager::OnBarMenuCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*)
{
    // FALSE lets the frame's command routing go on to other handlers.
    if (!m_bBarMenuEnabled || m_barMenuItems.IsEmpty())
        return FALSE;
    // Only check-mark queries depend on the popup being open. A command does not, so a choice that
    // arrives after OnBarMenuClosed still finds its bar, because closing leaves the map filled.
    if (nCode == CN_UPDATE_COMMAND_UI && !m_bBarMenuShown)
        return FALSE;
    CWnd* pBar = nullptr;
    if (!m_barMenuItems.Lookup(nID, pBar))
        return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        if (pExtra == nullptr)
            return FALSE;
        static_cast<CCmdUI*>(pExtra)->SetCheck(IsBarVisible(pBar));
        return TRUE;
    }
    // The high word carries the message, and 0 there stands for WM_COMMAND, as in MFC routing: a
    // plain command with nCode 0 goes on to the toggle. Other notifications for a listed id count
    // as handled and change nothing.
    if ((HIWORD(nCode) != WM_COMMAND && HIWORD(nCode) != 0) || pExtra != nullptr)
        return TRUE;
    SetBarShown(pBar, !IsBarVisible(pBar));
    // One menu serves one choice: until BuildBarMenu runs again, commands with these ids pass on
    // to other handlers.
    m_barMenuItems.RemoveAll();
    return TRUE;
}

void CVrxPFrameBarManager::OnBarMenuShown(const CVrxPPopupMenu* pPopup)
{
    m_bBarMenuShown = TRUE;
    m_pBarMenuPopup = pPopup;
}

// Another popup of the frame closing leaves the bars' popup open.
void CVrxPFrameBarManager::OnBarMenuClosed(const CVrxPPopupMenu* pPopup)
{
    if (pPopup != m_pBarMenuPopup)
        return;
    m_bBarMenuShown = FALSE;
    m_pBarMenuPopup = nullptr;
}

void CVrxPFrameBarManager::SetGlobalDockStyle(int nStyle)
{
    // Only the markers flag by itself is extended: 0x80 becomes 0x81, while 0x82, markers with an
    // outline, is stored as given.
    s_nGlobalDockStyle = nStyle == smartMarkersStyle ? smartMarkersStyle | 1 : nStyle;
}

int CVrxPFrameBarManager::GetGlobalDockStyle()
{
    return s_nGlobalDockStyle;
}
