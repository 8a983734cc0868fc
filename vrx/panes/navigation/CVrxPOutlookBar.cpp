/*
 * Presents one child page window as a tab group. OnCreate makes that window, OnSize keeps it
 * filling the client area, and the tab queries and removals are forwarded to it, while AddPage,
 * AddCustomPage and InsertTab all end in AppendPage. Custom pages are owned through m_customPages
 * in addition to being pages of that window. Saving stores each custom page's own state and then
 * one list of ids and captions; restoring reads the list first, because it says which pages to
 * make. m_pPages is null until OnCreate succeeds, hence the checks before its use.
 */
#include "panes/navigation/CVrxPOutlookBar.h"

#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "files/ArchiveLoadableClass.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPRegistry.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "gdi/CPaintDC.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/navigation/CVrxPOutlookBarDockingPane.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookCustomPages.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "themes/CVrxPVisualManager.h"

#include <memory>

IMPLEMENT_DYNCREATE(CVrxPOutlookBar, CVrxPBaseTabbedBar)

namespace
{
// A container's stored record holds its tab groups as objects of the class.
const AFX_ARCHIVE_CLASSINIT outlookBarArchived(RUNTIME_CLASS(CVrxPOutlookBar));
} // namespace

BEGIN_MESSAGE_MAP(CVrxPOutlookBar, CVrxPBaseTabbedBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD outlookTabbedStyle = 0x40;
} // namespace

CVrxPOutlookBar::CVrxPOutlookBar() = default;

CVrxPOutlookBar::~CVrxPOutlookBar()
{
    // The custom pages go before the page window, which was created as their parent. A page whose
    // window is already gone only needs its object deleted.
    for (CVrxPOutlookBarPane* pPage : m_customPages)
    {
        if (pPage->GetSafeHwnd() != NULL)
            DestroyCustomPage(*pPage);
        delete pPage;
    }
    delete m_pPages;
}

// A page carried off in its wrapper pane (joined to another bar, or
// floating) takes the wrapper along, which would go on showing the page
// after the bar deleted it.
void CVrxPOutlookBar::DestroyCustomPage(CVrxPOutlookBarPane& page)
{
    auto* pWrapper = dynamic_cast<CVrxPDockingCBWrapper*>(page.GetParent());
    // A page still directly in the page window has no wrapper as its parent, so destroying its own
    // window is enough.
    if (pWrapper == nullptr || pWrapper->GetWrappedWindow() != &page)
    {
        page.DestroyWindow();
        return;
    }
    // The wrapper leaves its tab group and docking site while it still has a window. Destroying
    // that window then destroys the page's too, as its child.
    pWrapper->LeaveTabGroup();
    pWrapper->DetachFromSite(FALSE);
    pWrapper->DestroyWindow();
}

BOOL CVrxPOutlookBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle,
                             DWORD dwBarFlags)
{
    if (lpszCaption != nullptr)
        caption = lpszCaption;
    if (!CVrxPBaseTabbedBar::Create(lpszCaption, pParentWnd, sizeDefault, FALSE, nID, dwStyle, outlookTabbedStyle,
                                    dwBarFlags))
        return FALSE;
    // A bar that docks itself needs no separate AddBar; the other kind is added to the manager
    // found from its parent, and is still created when none is found.
    if ((dwBarFlags & flagDockable) != 0)
    {
        AllowDocking(CBRS_ALIGN_ANY);
        DockToFrame(FALSE);
    }
    else if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(pParentWnd))
    {
        pManager->AddBar(this);
    }
    return TRUE;
}

int CVrxPOutlookBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Held by the smart pointer until everything is set up, so a failed creation frees the object
    // and leaves m_pPages null. Returning -1 makes the creation of the bar's own window fail as
    // well.
    auto pPages = std::make_unique<CVrxPOutlookWnd>();
    if (!pPages->Create(CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy), this, pageWindowId))
        return -1;
    pPages->DestroyWindowsOnRemove = FALSE;
    pPages->WrapPlainWindows = TRUE;
    pPages->WrapperClass = RUNTIME_CLASS(CVrxPOutlookBarDockingPane);
    if (CanFloat())
        pPages->HideSingleTab(TRUE);
    m_pPages = pPages.release();
    return 0;
}

void CVrxPOutlookBar::OnSize(UINT nType, int cx, int cy)
{
    CVrxPBaseTabbedBar::OnSize(nType, cx, cy);
    // A size message can arrive while the bar is still being created, before m_pPages is set.
    if (m_pPages != nullptr && m_pPages->GetSafeHwnd() != NULL)
        m_pPages->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPOutlookBar::OnPaint()
{
    CPaintDC paintDC(this);
    CVrxPMemoryDC memory(paintDC, this);
    CRect rect;
    GetClientRect(&rect);
    CVrxPVisualManager::Instance()->PaintBarBackground(&memory.GetDC(), this, rect, rect, FALSE);
}

BOOL CVrxPOutlookBar::AddPage(CWnd* pWnd, LPCTSTR lpszLabel, int nImage, BOOL bDetachable)
{
    if (m_pPages == nullptr || pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    // AppendPage expects a window that is already the page window's child.
    pWnd->SetParent(m_pPages);
    return AppendPage(pWnd, lpszLabel, nImage, TRUE, FALSE, bDetachable);
}

BOOL CVrxPOutlookBar::AppendPage(CWnd* pWnd, LPCTSTR lpszLabel, int nImage, BOOL bVisible, BOOL bActivate,
                                 BOOL bDetachable)
{
    // The new page's index is the count before the append, and an unchanged count is how a refusal
    // shows: with three pages the new one gets index 3, and the count must no longer be 3
    // afterwards.
    const int nIndex = m_pPages->CountTabs();
    m_pPages->AppendTab(pWnd, lpszLabel, nImage, bDetachable);
    if (m_pPages->CountTabs() == nIndex)
        return FALSE;
    // bActivate has no effect on a page added hidden. A visible page that is neither asked to be
    // active nor already active has its window hidden, so that it does not cover the active page.
    if (!bVisible)
        m_pPages->ShowTabAt(nIndex, FALSE);
    // The first page was made active by the append itself and stays shown.
    else if (m_pPages->ActiveTabIndex() < 0 || bActivate)
        m_pPages->ActivateTab(nIndex);
    else if (m_pPages->ActiveTabIndex() != nIndex)
        pWnd->ShowWindow(SW_HIDE);
    // Runs after visibility and activation are settled, so the arrangement is made from the final
    // state.
    m_pPages->ArrangeTabs();
    return TRUE;
}

int CVrxPOutlookBar::GetTabCount() const
{
    return m_pPages != nullptr ? m_pPages->CountTabs() : 0;
}

CWnd* CVrxPOutlookBar::GetTabBar(int nIndex) const
{
    return m_pPages != nullptr ? m_pPages->TabWindowAt(nIndex) : nullptr;
}

BOOL CVrxPOutlookBar::IsTabVisible(int nIndex) const
{
    return m_pPages != nullptr && m_pPages->IsTabVisibleAt(nIndex);
}

CWnd* CVrxPOutlookBar::GetTabWindow() const
{
    return m_pPages != nullptr && m_pPages->GetSafeHwnd() != NULL ? m_pPages : nullptr;
}

// The page buttons are the bar's tabs: a pane dropped on them becomes a
// page. A bar that cannot float is all tab area.
void CVrxPOutlookBar::GetTabAreaScreenRects(CRect& rectTop, CRect& rectBottom) const
{
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
    if (!CanFloat())
    {
        GetClientRect(&rectTop);
        ClientToScreen(&rectTop);
        return;
    }
    if (GetTabWindow() == nullptr)
        return;
    // The page window answers in its own client coordinates, while callers expect screen
    // coordinates. Empty rectangles are left unconverted.
    m_pPages->GetTabAreaRects(rectTop, rectBottom);
    for (CRect* pRect : {&rectTop, &rectBottom})
        if (!pRect->IsRectEmpty())
            m_pPages->ClientToScreen(pRect);
}

// A bar without a page shown takes any pane as a page; the caption and the
// page buttons (reaching nInflate further toward the page) are tab places
// too. Beside a bar that cannot float nothing docks.
int CVrxPOutlookBar::ClassifyDockPoint(CPoint point, int nInflate) const
{
    if (GetTabWindow() == nullptr)
        return 0;
    // The result 3 means a place among the tabs. These checks come before the base class is asked,
    // so the tab places win over whatever it would answer for the same point.
    if (m_pPages->CountVisibleTabs() == 0)
        return 3;
    if (HitTestPane(point, TRUE) == HTCAPTION)
        return 3;
    CRect rectTop, rectBottom;
    GetTabAreaScreenRects(rectTop, rectBottom);
    // Each stack grows only on its inner edge: an upper stack from 100 to 160 with nInflate 10
    // accepts y up to 169, but still nothing above 100.
    rectTop.bottom += nInflate;
    rectBottom.top -= nInflate;
    if (rectTop.PtInRect(point) || rectBottom.PtInRect(point))
        return 3;
    const int nPlace = CVrxPBaseTabbedBar::ClassifyDockPoint(point, nInflate);
    // The base's 2, a place beside the bar, becomes 0 for a bar that cannot float; its other
    // answers pass through.
    return nPlace == 2 && !CanFloat() ? 0 : nPlace;
}

void CVrxPOutlookBar::GetBarCaption(CString& text) const
{
    text = caption;
}

CVrxPDockingControlBar* CVrxPOutlookBar::TabBarAtPoint(CPoint point) const
{
    if (GetTabWindow() == nullptr)
        return nullptr;
    // The point comes in screen coordinates and is this method's own copy. A page whose window is
    // not a docking control bar gives null.
    m_pPages->ScreenToClient(&point);
    return dynamic_cast<CVrxPDockingControlBar*>(m_pPages->TabWindowAt(m_pPages->TabIndexFromPoint(point)));
}

BOOL CVrxPOutlookBar::DetachTabBar(CWnd* pWnd, int nIndex, int nMode, BOOL bFlag)
{
    if (m_pPages == nullptr || m_pPages->CountTabs() < 2)
        return FALSE;
    return CVrxPBaseTabbedBar::DetachTabBar(pWnd, nIndex, nMode, bFlag);
}

BOOL CVrxPOutlookBar::CanAcceptBar(const CVrxPBaseControlBar* pBar) const
{
    if (pBar == nullptr || Mode2003)
        return FALSE;
    // A bar that can float leaves the choice to IsAttachableBar; the class checks below serve only
    // the fixed bar. CVrxPOutlookBarDockingPane is among them because OnCreate names it as the
    // page window's wrapper class.
    if (CanFloat())
        return IsAttachableBar(pBar);
    return dynamic_cast<const CVrxPOutlookBarDockingPane*>(pBar) != nullptr ||
           dynamic_cast<const CVrxPOutlookBarPane*>(pBar) != nullptr ||
           dynamic_cast<const CVrxPOutlookBar*>(pBar) != nullptr;
}

BOOL CVrxPOutlookBar::InsertTab(CWnd* pWnd, LPCTSTR lpszLabel, BOOL bVisible, BOOL bActivate, BOOL bDetachable)
{
    if (GetTabWindow() == nullptr || pWnd == nullptr)
        return FALSE;
    // Unlike AddPage, this does not change the window's parent: the caller must already have made
    // it the page window's child. The -1 is the same image index that AddPage uses by default.
    return AppendPage(pWnd, lpszLabel, -1, bVisible, bActivate, bDetachable);
}

BOOL CVrxPOutlookBar::RemoveTab(CWnd* pWnd)
{
    if (GetTabWindow() == nullptr || pWnd == nullptr)
        return FALSE;
    // The page is found by its window handle; a window that is not a page gives a negative index
    // and FALSE, and nothing is removed.
    const int nIndex = m_pPages->TabIndexFromHwnd(pWnd->GetSafeHwnd());
    return nIndex >= 0 && m_pPages->RemoveTabAt(nIndex);
}

CVrxPOutlookBarPane* CVrxPOutlookBar::AddCustomPage(UINT nID, LPCTSTR lpszCaption)
{
    if (m_pPages == nullptr)
        return nullptr;
    // The smart pointer owns the page until the page window has accepted it; only then does
    // m_customPages take over, to be freed in the destructor.
    auto pPage = std::make_unique<CVrxPOutlookBarPane>();
    if (!pPage->Create(m_pPages, customPageStyle, nID, 0))
        return nullptr;
    // The page is a child of the page window but gets the bar's own owner, or the bar's parent
    // when there is none.
    pPage->SetOwner(GetOwner() != nullptr ? GetOwner() : GetParent());
    // The caption is the page's own text too: it is what is stored again.
    pPage->SetWindowText(lpszCaption);
    if (!AddPage(pPage.get(), lpszCaption, -1, TRUE))
    {
        // The window is destroyed explicitly before the smart pointer deletes its object.
        pPage->DestroyWindow();
        return nullptr;
    }
    m_customPages.push_back(pPage.release());
    return m_customPages.back();
}

BOOL CVrxPOutlookBar::StoredPagesHaveShownButtons()
{
    const CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    if (pWorkspace == nullptr)
        return FALSE;
    const int nVersion = pWorkspace->PackedStateVersion();
    // 0x60709 gives FALSE, 0x60710 TRUE, 0x70000 FALSE and 0x70001 TRUE again. The answer tells
    // Read which layout to expect, so a wrong one would misread the stored bytes.
    return nVersion >= shownButtonsVersion && nVersion != versionWithoutShownButtons;
}

CString CVrxPOutlookBar::CustomPagesKey(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const
{
    // Saving and restoring both take their key from here, so a change to it leaves values stored
    // earlier unfound.
    const CString path = VrxPBuildRegistryPath(registrySection, lpszProfileName);
    return CVrxPOutlookCustomPages::KeyName(path, nIndex == -1 ? static_cast<int>(GetDlgCtrlID()) : nIndex,
                                            nSubIndex);
}

BOOL CVrxPOutlookBar::StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    BOOL bStored = CVrxPBaseTabbedBar::StoreToRegistry(lpszProfileName, nIndex, nSubIndex);
    std::vector<CVrxPOutlookCustomPage> pages;
    for (CVrxPOutlookBarPane* pPage : m_customPages)
    {
        // The control id serves as both index and sub-index of the page's own state, and
        // RestoreFromRegistry passes the same pair. Within a profile it is all that tells the
        // custom pages' states apart, so it must be unique among them.
        const int nId = static_cast<int>(pPage->GetDlgCtrlID());
        if (!pPage->StoreToRegistry(lpszProfileName, nId, nId))
            bStored = FALSE;
        CVrxPOutlookCustomPage page;
        page.controlId = nId;
        // A wrapped page is renamed through its wrapper, whose text the tab shows.
        CWnd* pHolder = pPage->GetParent();
        // A parent that is itself a tab window means the page is not wrapped, and its own text is
        // taken.
        CWnd* pNamed = pHolder != nullptr && dynamic_cast<CVrxPBaseTabWnd*>(pHolder) == nullptr ? pHolder : pPage;
        pNamed->GetWindowText(page.caption);
        pages.push_back(page);
    }
    const CVrxPOutlookCustomPages stored(pages, m_pPages != nullptr ? m_pPages->ShownButtons() : -1);
    std::vector<BYTE> bytes;
    // A page that fails to store only turns the result to FALSE, and the list is still written;
    // failing to build or write the list ends the method here or just below.
    if (!stored.Write(bytes))
        return FALSE;
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    if (!registry.MakeKey(CustomPagesKey(lpszProfileName, nIndex, nSubIndex)) ||
        !registry.WriteBinary(CVrxPOutlookCustomPages::valueName, bytes.data(), static_cast<UINT>(bytes.size())))
        return FALSE;
    return bStored;
}

BOOL CVrxPOutlookBar::RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex)
{
    // The base's result is not used: the return value speaks only for the custom pages.
    CVrxPBaseTabbedBar::RestoreFromRegistry(lpszProfileName, nIndex, nSubIndex);
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.OpenKey(CustomPagesKey(lpszProfileName, nIndex, nSubIndex)) ||
        !registry.ReadBinary(CVrxPOutlookCustomPages::valueName, pData, nSize))
        return FALSE;
    // The buffer ReadBinary handed back is now owned here and freed on every way out.
    std::unique_ptr<BYTE[]> data(pData);
    CVrxPOutlookCustomPages stored({}, m_pPages != nullptr ? m_pPages->ShownButtons() : -1);
    // The whole value is read before any page is made, so a bad one leaves the bar's pages
    // untouched.
    if (!stored.Read(pData, nSize, StoredPagesHaveShownButtons()))
        return FALSE;
    for (const CVrxPOutlookCustomPage& page : stored.GetPages())
    {
        CVrxPOutlookBarPane* pPage = AddCustomPage(static_cast<UINT>(page.controlId), page.caption);
        // Pages made before this one stay, and the shown-button count is not applied.
        if (pPage == nullptr)
            return FALSE;
        // A page whose own state cannot be restored still stays, with its caption, and does not
        // fail the whole restore.
        pPage->RestoreFromRegistry(lpszProfileName, page.controlId, page.controlId);
    }
    // Applied after the pages exist, then arranged again so the layout uses the stored count.
    if (m_pPages != nullptr && stored.HasShownButtons())
    {
        m_pPages->SetShownButtons(stored.GetShownButtons());
        m_pPages->ArrangeTabs();
    }
    return TRUE;
}
