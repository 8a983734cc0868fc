/*
 * Gives docking bars their common behaviour: finding what holds them, showing, moving, creating
 * and painting them, and keeping their state. A bar can stand in a dock site, a mini frame, a tab
 * window or a plain parent, and questions about visibility or floating go first to FindTabWindow,
 * because a tab window answers for its tabs. SetBarShown passes a change on to whichever container
 * holds the bar. Visibility loaded from the registry or an archive goes only into savedVisibility,
 * which IsBarVisible reports while applyingState is set. Messages from child controls are offered
 * to the bar and then to its owner.
 */
#include "docking/CVrxPBaseControlBar.h"

#include "app/ResourceChain.h"
#include "dialogs/CDialog.h"
#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPAppBarWnd.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/FrameworkMessages.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVrxPBaseControlBar, CWnd)

BEGIN_MESSAGE_MAP(CVrxPBaseControlBar, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(WM_SETICON, OnSetIcon)
END_MESSAGE_MAP()

BOOL CVrxPBaseControlBar::applyingState = FALSE;
// Shared by the bars; GetHostFrame turns it on when it meets a bar without a host frame in a
// dialog or an app bar window.
BOOL CVrxPBaseControlBar::barsOutsideFrame = FALSE;

namespace
{
// The tab window the bar is a tab of (directly or through its wrapper
// pane), with the window its tab holds; null when it is no tab.
CVrxPBaseTabWnd* FindTabWindow(const CVrxPBaseControlBar* pBar, CWnd*& pTab)
{
    // Set before any return, so callers can use pTab even when no tab window is found.
    pTab = const_cast<CVrxPBaseControlBar*>(pBar);
    if (pBar->GetSafeHwnd() == NULL)
        return nullptr;
    // A wrapped bar is not the tab itself; its wrapper is, so the search goes on from the
    // wrapper's parent.
    if (CVrxPDockingCBWrapper* pWrapper = dynamic_cast<CVrxPDockingCBWrapper*>(pBar->GetParent()))
        pTab = pWrapper;
    CWnd* pParent = pTab->GetParent();
    if (CVrxPBaseTabWnd* pTabWindow = dynamic_cast<CVrxPBaseTabWnd*>(pParent))
        return pTabWindow;
    // Tabs of a tabbed bar may be children of that bar instead of its tab window, so the tab
    // window is asked for.
    if (CVrxPBaseTabbedBar* pTabbed = dynamic_cast<CVrxPBaseTabbedBar*>(pParent))
        return dynamic_cast<CVrxPBaseTabWnd*>(pTabbed->GetTabWindow());
    return nullptr;
}

// A tooltip text request is answered when the owner gave a text (or a
// resource to load it from); any other notification counts as answered.
BOOL OwnerGaveToolTipText(const NMHDR* pHeader)
{
    if (pHeader == nullptr)
        return TRUE;
    if (pHeader->code == TTN_NEEDTEXTA)
    {
        const NMTTDISPINFOA* pInfo = reinterpret_cast<const NMTTDISPINFOA*>(pHeader);
        // hinst is tested first because with it lpszText may be a resource ID and not a pointer;
        // reading its first character would then fail. The text can also stand in the structure's
        // own buffer, szText.
        return pInfo->hinst != NULL || (pInfo->lpszText != nullptr && pInfo->lpszText[0] != '\0') ||
               pInfo->szText[0] != '\0';
    }
    if (pHeader->code == TTN_NEEDTEXTW)
    {
        const NMTTDISPINFOW* pInfo = reinterpret_cast<const NMTTDISPINFOW*>(pHeader);
        // The same order as in the ANSI case, for the same reason.
        return pInfo->hinst != NULL || (pInfo->lpszText != nullptr && pInfo->lpszText[0] != L'\0') ||
               pInfo->szText[0] != L'\0';
    }
    return TRUE;
}

// The index of the bar's tab, -1 when it is no tab there.
int TabIndexOf(const CVrxPBaseTabWnd* pTabWindow, const CWnd* pTab)
{
    // A null tab window gives -1, so the result of FindTabWindow can be passed on untested.
    return pTabWindow != nullptr ? pTabWindow->TabIndexFromHwnd(pTab->GetSafeHwnd()) : -1;
}
} // namespace

// A mini frame counts only while it hosts a bar. A bar without a window has no mini frame and so
// counts as docked.
BOOL CVrxPBaseControlBar::IsDockedInFrame() const
{
    const CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
    return pMiniFrame == nullptr || !pMiniFrame->HasHostedBar();
}

// Climbs through all parents, so a bar nested in tabs or a wrapper finds its mini frame too.
CVrxPMiniFrameWnd* CVrxPBaseControlBar::FindMiniFrameParent() const
{
    if (m_hWnd == NULL)
        return nullptr;
    for (CWnd* pParent = GetParent(); pParent != nullptr; pParent = pParent->GetParent())
        if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pParent))
            return pMiniFrame;
    return nullptr;
}

// A tab answers for its tab: its window is hidden whenever another tab is
// the active one.
BOOL CVrxPBaseControlBar::IsBarVisible() const
{
    CWnd* pTab = nullptr;
    if (const CVrxPBaseTabWnd* pTabWindow = FindTabWindow(this, pTab))
    {
        // While the whole tab window is hidden, none of its tabs counts as visible, whatever their
        // own state.
        if (!pTabWindow->IsWindowVisible())
            return FALSE;
        return pTabWindow->IsTabVisibleAt(TabIndexOf(pTabWindow, pTab));
    }
    // While a state is being applied, the loaded value answers in place of the window's present
    // style.
    if (applyingState)
        return GetSavedVisibility();
    // Tests the bar's own style, so a shown bar in a hidden or minimized frame still counts as
    // visible.
    return m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0;
}

// For a tab, the tab's own detachable setting decides and flagFloat is not looked at.
BOOL CVrxPBaseControlBar::CanFloat() const
{
    CWnd* pTab = nullptr;
    const CVrxPBaseTabWnd* pTabWindow = FindTabWindow(this, pTab);
    const int nIndex = TabIndexOf(pTabWindow, pTab);
    if (nIndex >= 0)
        return pTabWindow->IsTabDetachable(nIndex);
    return (barFlags & flagFloat) != 0;
}

// With no host frame the result stays null; the parent is then examined only to set
// barsOutsideFrame.
CFrameWnd* CVrxPBaseControlBar::GetHostFrame() const
{
    if (hostFrame == nullptr && m_hWnd != NULL)
    {
        CWnd* pParent = GetParent();
        if (dynamic_cast<CDialog*>(pParent) != nullptr || dynamic_cast<CVrxPAppBarWnd*>(pParent) != nullptr)
            barsOutsideFrame = TRUE;
    }
    return hostFrame;
}

// A docking style of 0 means the bar has none of its own and takes the global one.
int CVrxPBaseControlBar::GetDockingStyle() const
{
    return dockingStyle != 0 ? dockingStyle : CVrxPFrameBarManager::GetGlobalDockStyle();
}

// Only the stretched direction gets a length. A horizontal bar that stretches gives
// (stretchLength, 0), and one that does not stretch gives (0, 0).
CSize CVrxPBaseControlBar::CalcBarSize(BOOL bStretch, BOOL bHorizontal)
{
    if (!bStretch)
        return CSize(0, 0);
    return bHorizontal ? CSize(stretchLength, 0) : CSize(0, stretchLength);
}

// The first container that fits handles the change, so the order of the cases matters. A bar
// directly in a tab window skips the mini frame case even when it floats; otherwise the whole mini
// frame would be shown or hidden for one tab.
void CVrxPBaseControlBar::SetBarShown(BOOL bShow, BOOL bDelay, BOOL)
{
    CWnd* pTab = nullptr;
    CVrxPBaseTabWnd* pTabWindow = FindTabWindow(this, pTab);
    if (IsFloatingInMiniFrame() && !IsInTabWindow())
    {
        CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
        ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
        pMiniFrame->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
        // Posted, not sent, so the mini frame checks itself only after this call has finished its
        // changes.
        pMiniFrame->PostMessage(VrxPMSG_CHECKEMPTYMINIFRAME);
    }
    else if (dockSite != nullptr)
    {
        dockSite->ShowBar(this, bShow, bDelay, FALSE);
    }
    else if (CVrxPBaseTabbedBar* pTabbed = GetParentTabbedBar())
    {
        // The tabbed bar shows while one of its tabs does.
        pTabbed->ShowTab(pTab, bShow);
    }
    else if (pTabWindow != nullptr)
    {
        pTabWindow->ShowTabAt(TabIndexOf(pTabWindow, pTab), bShow, !bDelay);
    }
    else
    {
        ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
        // A delayed change leaves the new layout to the caller.
        if (!bDelay)
            RequestHostLayout(NULL);
    }
    // Applies whichever case was taken above: a row places its bars again once one of them appears
    // or goes.
    if (dockRow != nullptr)
        dockRow->RestoreBarPositions(0, nullptr);
}

// Does nothing for a bar that is no tab, as the index is then -1.
void CVrxPBaseControlBar::ActivateOwnTab()
{
    CWnd* pTab = nullptr;
    CVrxPBaseTabWnd* pTabWindow = FindTabWindow(this, pTab);
    const int nIndex = TabIndexOf(pTabWindow, pTab);
    if (nIndex >= 0)
        pTabWindow->ActivateTab(nIndex);
}

// With nIndex -1 the bar's control ID names the key, so bars with the same ID share one key under
// a profile. An nSubIndex of -1 leaves the last part out. Storing and restoring have to pass the
// same numbers to meet at the same key.
CString CVrxPBaseControlBar::BuildBaseKeyPath(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const
{
    const CString path = VrxPBuildRegistryPath(baseBarsSection, lpszProfileName);
    const int nId = nIndex == -1 ? GetDlgCtrlID() : nIndex;
    CString key;
    if (nSubIndex == -1)
        key.Format(baseBarKeyFormat, (LPCTSTR)path, nId);
    else
        key.Format(baseBarSubKeyFormat, (LPCTSTR)path, nId, nSubIndex);
    return key;
}

BOOL CVrxPBaseControlBar::StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(BuildBaseKeyPath(lpszProfileName, nIndex, nSubIndex)))
        return FALSE;
    // For a tab, IsBarVisible gives the state of the tab, so a bar behind another tab is not
    // stored as hidden for that reason.
    return WriteStoredValue(registry, CVrxPStoredBarRecord::isVisibleName, CVrxPStoredBarRecord::VisibleBytes(IsBarVisible()));
}

// A missing value is not an error: the result is TRUE and value stays untouched, so the caller
// tells the cases apart by value.present. FALSE means that the value exists but could not be read.
BOOL CVrxPBaseControlBar::ReadStoredValue(CVrxPRegistry& registry, LPCTSTR lpszName, CVrxPStoredBarRecord::Stored& value)
{
    if (!registry.ValueExists(lpszName))
        return TRUE;
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.ReadBinary(lpszName, pData, nSize))
        return FALSE;
    // Takes over the buffer that ReadBinary handed out, so it is freed even if the copy below
    // throws.
    std::unique_ptr<BYTE[]> data(pData);
    value.present = true;
    value.bytes.assign(pData, pData + nSize);
    return TRUE;
}

// Numbers go in as REG_DWORD, everything else as REG_BINARY.
BOOL CVrxPBaseControlBar::WriteStoredValue(CVrxPRegistry& registry, LPCTSTR lpszName, const std::vector<BYTE>& bytes)
{
    DWORD dwNumber = 0;
    if (CVrxPStoredBarRecord::ReadNumber(bytes, dwNumber))
        return registry.WriteDWord(lpszName, dwNumber);
    return registry.WriteBinary(lpszName, bytes.data(), static_cast<UINT>(bytes.size()));
}

// A value that is not 0 or 1 was not written by a bar: the state stays.
BOOL CVrxPBaseControlBar::RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    if (!registry.OpenKey(BuildBaseKeyPath(lpszProfileName, nIndex, nSubIndex)))
        return FALSE;
    CVrxPStoredBarRecord::Stored value;
    // Works on a copy, so a failed read changes neither savedVisibility nor stateRestored.
    BOOL bVisible = savedVisibility;
    if (!ReadStoredValue(registry, CVrxPStoredBarRecord::isVisibleName, value) ||
        !CVrxPStoredBarRecord::ReadVisible(value, bVisible))
        return FALSE;
    // Only the saved value changes here; the window is neither shown nor hidden.
    savedVisibility = bVisible;
    stateRestored = TRUE;
    return TRUE;
}

// The stored alignment joins the bits the bar has; a damaged record leaves
// the bar as it was.
void CVrxPBaseControlBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        CVrxPStoredBarRecord::StoreDockingState(ar, barStyle, IsBarVisible());
        return;
    }
    // The locals start with values that change nothing: a bitwise OR with 0 keeps barStyle, and
    // the visibility is the one already saved.
    DWORD dwAlignment = 0;
    BOOL bVisible = savedVisibility;
    CVrxPStoredBarRecord::LoadDockingState(ar, dwAlignment, bVisible);
    barStyle |= dwAlignment;
    savedVisibility = bVisible;
}

// Moves the bar only if it is not yet at rectTarget. With a batch the move is queued, and the
// returned handle has to replace the caller's, because queuing a window may give a new one.
HDWP CVrxPBaseControlBar::MoveBarWindow(const CRect& rectTarget, BOOL bRepaint, HDWP hdwp)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // rectTarget is in client coordinates, of the mini frame for a floating bar and of the parent
    // otherwise, so the window's screen rectangle is converted before the two are compared.
    CWnd* pCoordinates = FindMiniFrameParent();
    if (pCoordinates == nullptr || !IsFloatingInMiniFrame())
        pCoordinates = GetParent();
    if (pCoordinates != nullptr)
        pCoordinates->ScreenToClient(&rectWindow);
    // An unchanged bar hands the batch back as it came, so the caller can go on queuing other
    // bars.
    if (rectWindow == rectTarget)
        return hdwp;
    if (hdwp != NULL)
        return CVrxPWindowMoveBatch::Defer(hdwp, m_hWnd, NULL, rectTarget.left, rectTarget.top, rectTarget.Width(),
                                           rectTarget.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWindow(&rectTarget, bRepaint);
    return NULL;
}

// Without a batch the bar moves at once and the result is NULL. With one the move is queued, and
// the caller goes on with the returned handle.
HDWP CVrxPBaseControlBar::PositionBar(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags, HDWP hdwp)
{
    if (hdwp == NULL)
    {
        SetWindowPos(pInsertAfter, x, y, cx, cy, nFlags);
        return NULL;
    }
    HDWP hNext = CVrxPWindowMoveBatch::Defer(hdwp, m_hWnd, AfxGetSafeHwnd(pInsertAfter), x, y, cx, cy, nFlags);
    if (hNext != NULL)
        return hNext;
    PositionBar(pInsertAfter, x, y, cx, cy, nFlags, NULL);
    return hdwp;
}

// Takes over settings and the host frame but not the docking position: dockSite and dockRow stay
// as they are.
void CVrxPBaseControlBar::CopyStateFrom(const CVrxPBaseControlBar& bar)
{
    allowedDocking = bar.GetAllowedDocking();
    savedVisibility = bar.GetSavedVisibility();
    stateRestored = bar.WasStateRestored();
    hostFrame = bar.GetHostFrame();
    rect = bar.rect;
    dialogParent = bar.dialogParent;
    barStyle = bar.GetBarStyle();
    barFlags = bar.GetBarFlags();
}

BOOL CVrxPBaseControlBar::CreateBarWindow(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                                          DWORD dwStyle, const CRect& rectWindow, CWnd* pParentWnd, UINT nID,
                                          DWORD dwBarFlags, CCreateContext* pContext)
{
    // dialogParent, the style and the flags are set before the window is made, since it receives
    // messages such as WM_CREATE before the create call returns.
    dialogParent = dynamic_cast<CDialog*>(pParentWnd) != nullptr;
    extraStyle &= 0x10000000;
    SetBarStyle(dwStyle | GetBarStyle());
    barFlags = dwBarFlags;
    // With a dialog template, rectWindow, dwExStyle and pContext are not used; the template gives
    // the size.
    const BOOL bCreated = dialogTemplate != nullptr
                              ? CreateFromDialogTemplate(lpszClassName, lpszWindowName, dwStyle, pParentWnd, nID)
                              : CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rectWindow,
                                               pParentWnd, nID, pContext);
    if (!bCreated)
        return FALSE;
    // A parent that is no frame itself, such as a dock site, leads to the frame above it. When
    // there is none, hostFrame ends up null.
    hostFrame = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (hostFrame == nullptr && pParentWnd != nullptr)
        hostFrame = dynamic_cast<CFrameWnd*>(VrxPFindOwnerFrame(pParentWnd));
    dialogParent = dynamic_cast<CDialog*>(pParentWnd) != nullptr;
    return TRUE;
}

BOOL CVrxPBaseControlBar::CreateFromDialogTemplate(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                                   CWnd* pParentWnd, UINT nID)
{
    CREATESTRUCT cs = {};
    // This structure is filled only for PreCreateWindow, which can refuse the creation. What it
    // changes in cs does not reach the dialog, which is made from the template.
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
    cs.hwndParent = pParentWnd->GetSafeHwnd();
    cs.hInstance = AfxGetInstanceHandle();
    if (!PreCreateWindow(cs))
        return FALSE;
    // Each step below passes a NULL on, so one test of lpTemplate covers a template that is not
    // found, not loaded or not locked.
    HINSTANCE hInst = AfxFindResourceHandle(dialogTemplate, RT_DIALOG);
    HRSRC hResource = ::FindResource(hInst, dialogTemplate, RT_DIALOG);
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
    LPCDLGTEMPLATE lpTemplate = hTemplate != NULL ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : NULL;
    if (lpTemplate == NULL || !CreateDlgIndirect(lpTemplate, pParentWnd, hInst))
        return FALSE;
    // Drawn in the dialogs' face colour, as any template window.
    ::SetClassLongPtr(m_hWnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(::GetSysColorBrush(COLOR_BTNFACE)));
    // A template holds no ID for its own window. It is set here because BuildBaseKeyPath and
    // OnHelpHitTest rely on it.
    SetDlgCtrlID(static_cast<int>(nID));
    CRect rectMade;
    GetWindowRect(&rectMade);
    // Keeps the size that the template gave in pixels, before any layout changes the window.
    dialogSize = rectMade.Size();
    return TRUE;
}

void CVrxPBaseControlBar::PaintBar(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectClip;
    pDC->GetClipBox(&rectClip);
    CVrxPVisualManager::Instance()->PaintBarBackground(pDC, this, rectClient, rectClip, FALSE);
}

// A bar in a mini frame has only that frame laid out, and hdwp is not used. Otherwise the host
// frame arranges its bars, provided it has the docking slots; a bar without a frame window is
// passed over.
void CVrxPBaseControlBar::RequestHostLayout(HDWP hdwp)
{
    if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
    {
        pMiniFrame->LayoutHostedBar();
        return;
    }
    CFrameWnd* pFrame = GetHostFrame();
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL)
        return;
    if (CVrxPDockingFrameSlots* pSlots = dynamic_cast<CVrxPDockingFrameSlots*>(pFrame))
        pSlots->ArrangeDockedBars(hdwp);
}

void CVrxPBaseControlBar::MoveWindowTo(const CRect& rectWindow, BOOL bRepaint)
{
    MoveWindow(rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(), bRepaint);
}

LRESULT CVrxPBaseControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The messages listed here come from child controls and may be meant for the owner. All others
    // take the normal way.
    switch (message)
    {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_NOTIFY:
    case WM_COMMAND:
        break;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
    LRESULT lResult = 0;
    // The bar's own handlers come first; only what they leave is sent to the owner.
    if (OnWndMsg(message, wParam, lParam, &lResult))
        return lResult;
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == NULL)
        return CWnd::WindowProc(message, wParam, lParam);
    lResult = pOwner->SendMessage(message, wParam, lParam);
    // An owner that does not know the tool leaves the tip's text empty. The request then goes
    // through the normal handling, so that the bar can still supply a text.
    if (message == WM_NOTIFY && !OwnerGaveToolTipText(reinterpret_cast<const NMHDR*>(lParam)))
        return CWnd::WindowProc(message, wParam, lParam);
    return lResult;
}

// The message is offered to the window's own translation, then to the owner and the parent frames
// above it, and last to the bar's dialog input. The frames come before PreTranslateInput so that
// their accelerator keys win over keyboard navigation in the bar.
BOOL CVrxPBaseControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    const CFrameWnd* pTopFrame = GetTopLevelFrame();
    // In help mode the message is left untranslated, so that keys and clicks can reach the code
    // that handles the mode.
    if (pTopFrame != nullptr && pTopFrame->m_bHelpMode)
        return FALSE;
    // Copied because a translated message may destroy the bar, after which its members must not be
    // read.
    const HWND hBar = m_hWnd;
    for (CWnd* pWnd = GetOwner(); pWnd != nullptr; pWnd = pWnd->GetParentFrame())
    {
        if (pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Ends the loop without touching the object once the bar or the window just asked is gone.
        if (!::IsWindow(hBar) || pWnd->GetSafeHwnd() == NULL)
            return FALSE;
    }
    return PreTranslateInput(pMsg);
}

void CVrxPBaseControlBar::OnPaint()
{
    // Constructed even for a hidden bar: it validates the update region, and without that Windows
    // would go on sending WM_PAINT.
    CPaintDC dc(this);
    if ((GetStyle() & WS_VISIBLE) != 0)
        PaintBar(&dc);
}

// Claims the erasing as done, because PaintBar covers the background itself; erasing first would
// make the bar flicker.
BOOL CVrxPBaseControlBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPBaseControlBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (dockRow != nullptr)
        dockRow->OnBarSized(dynamic_cast<CVrxPControlBar*>(this));
}

void CVrxPBaseControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    VrxPGlobals().RefreshShellSettings();
}

LRESULT CVrxPBaseControlBar::OnHelpHitTest(WPARAM, LPARAM lParam)
{
    // The casts to short keep the sign of coordinates left of or above the origin: a low word of
    // 0xFFF6 gives -10, not 65526.
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    // A tool under the point goes before the bar's own ID. The result is 0, meaning no help
    // context, when there is neither.
    const INT_PTR nTool = OnToolHitTest(point, nullptr);
    if (nTool != -1)
        return helpContextCommand + nTool;
    const LRESULT nId = GetDlgCtrlID() & 0xFFFF;
    return nId != 0 ? helpContextControl + nId : 0;
}

// The owner answers idle updates for what the bar shows, when it is a
// frame; else the frame above the bar.
LRESULT CVrxPBaseControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Hidden bars skip the update, and so do bars in a hidden dock site, whose own style may still
    // say visible.
    if ((GetStyle() & WS_VISIBLE) == 0)
        return 0;
    if (dockSite != nullptr && (dockSite->GetStyle() & WS_VISIBLE) == 0)
        return 0;
    CWnd* pTarget = GetOwner();
    // This also covers a missing owner, as the cast of null gives null.
    if (dynamic_cast<CFrameWnd*>(pTarget) == nullptr)
        pTarget = VrxPFindOwnerFrame(this);
    // wParam says whether commands without a handler are to be disabled.
    if (pTarget != nullptr)
        OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    return 0;
}

// For a bar made from a template: the initial control contents stored with the template are loaded
// first, then UpdateData moves the bar's data into the controls. Other bars take the default
// handling.
LRESULT CVrxPBaseControlBar::HandleInitDialog(WPARAM, LPARAM)
{
    if (dialogTemplate == nullptr)
        return Default();
    if (!ExecuteDlgInit(dialogTemplate))
        return FALSE;
    return UpdateData(FALSE);
}

// The default handling runs first, so the window has the new icon before the tab's icon is set.
// Its result, the previous icon, is what the sender gets back.
LRESULT CVrxPBaseControlBar::OnSetIcon(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    CWnd* pTab = nullptr;
    if (CVrxPBaseTabWnd* pTabWindow = FindTabWindow(this, pTab))
        pTabWindow->SetTabIconAt(TabIndexOf(pTabWindow, pTab), GetBarIcon(FALSE));
    return lResult;
}

// Looks at the direct parent only. A bar in a wrapper pane or a tabbed bar gives FALSE here,
// although FindTabWindow can still find its tab window.
BOOL CVrxPBaseControlBar::IsInTabWindow() const
{
    return dynamic_cast<CVrxPBaseTabWnd*>(GetParent()) != nullptr;
}
