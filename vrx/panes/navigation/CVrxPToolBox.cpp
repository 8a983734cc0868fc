/*
 * Hosts an outlook bar that fills a docking pane and keeps its scroll buttons in step with the
 * active tool page. OnCreate makes the bar; until then the layout returns early and no page can be
 * added. The bar reports scroll clicks and page changes back to the toolbox, which moves the
 * page's first row and then sets the buttons from the rows hidden above and below. Resizing ends
 * in the same button update.
 */
#include "panes/navigation/CVrxPToolBox.h"

#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/navigation/CVrxPToolBoxPage.h"


IMPLEMENT_DYNCREATE(CVrxPToolBox, CVrxPDockingControlBar)

BEGIN_MESSAGE_MAP(CVrxPToolBox, CVrxPDockingControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CVrxPToolBoxBar, CVrxPOutlookBar)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CVrxPToolBoxBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CRect rectBar;
    GetWindowRect(&rectBar);
    // The point and the window rectangle are both in screen coordinates, so no conversion is
    // needed. A menu asked for by keyboard comes with -1, -1, which normally lies outside and goes
    // to the bar's own handler.
    if (rectBar.PtInRect(point) && m_pToolBox->OnShowContextMenu(point.x, point.y, nullptr, -1))
        return;
    CVrxPOutlookBar::OnContextMenu(pWnd, point);
}

void CVrxPToolBoxBar::OnScrollButton(int nButton)
{
    // Button 1 scrolls down, any other number up.
    m_pToolBox->ScrollActivePage(nButton == 1);
}

void CVrxPToolBoxBar::OnPageActivated(int nPage)
{
    m_pToolBox->UpdateScrollButtons(nPage);
}

// The bar only stores the pointer here, while the toolbox is still being built; it is first used
// in the bar's later callbacks.
CVrxPToolBox::CVrxPToolBox() : m_bar(this)
{
}

int CVrxPToolBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_bar.Create("", this, CSize(0, 0), outlookBarId, outlookBarStyle, 0))
        return -1;
    m_bar.SetBarStyle(outlookBarBarStyle);
    // The toolbox's caption names it; a caption of the bar's own would be
    // an empty strip under it.
    m_bar.SetCaptionShown(FALSE);
    m_bar.SetCaptionFollowsActiveTab(FALSE);
    return 0;
}

void CVrxPToolBox::OnSize(UINT nType, int cx, int cy)
{
    CVrxPDockingControlBar::OnSize(nType, cx, cy);
    RecalcBarLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CVrxPToolBox::RecalcBarLayout()
{
    // A size message can arrive while the window is being created, before OnCreate has made the
    // bar.
    if (m_bar.GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    m_bar.SetWindowPos(nullptr, 0, 0, rectClient.Width(), rectClient.Height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A new height changes how many rows lie below the bottom, so the buttons are set again.
    if (CVrxPToolBoxPage* pPage = ActivePage())
        UpdateScrollButtons(PageIndexOf(pPage));
}

void CVrxPToolBox::UpdateScrollButtons(int nPage)
{
    CVrxPOutlookWnd* pPages = m_bar.PageWindow();
    if (pPages == nullptr)
        return;
    const CVrxPToolBoxPage* pPage = dynamic_cast<const CVrxPToolBoxPage*>(pPages->TabWindowAt(nPage));
    // A tab that holds some other kind of window leaves the scroll buttons as they are.
    if (pPage == nullptr)
        return;
    pPages->ShowScrollButtons(TRUE, pPage->FirstRow() > 0, pPage->RowsBelow() > 0);
}

CVrxPToolBoxPage* CVrxPToolBox::AddToolsPage(LPCTSTR lpszLabel, int nMode, CSize itemSize)
{
    if (m_bar.PageWindow() == nullptr)
        return nullptr;
    // The page frees itself when its window ends, a failed creation included.
    auto* pPage = new CVrxPToolBoxPage;
    // Set before Create, so that messages handled during creation already find them.
    pPage->mode = nMode;
    pPage->itemSize = itemSize;
    pPage->toolbox = this;
    // Ids count from 1: the third page added gets 3 when two are there.
    const UINT nID = static_cast<UINT>(m_bar.PageWindow()->CountTabs()) + 1;
    if (!pPage->Create(m_bar.PageWindow(), nID))
        return nullptr;
    m_bar.AddPage(pPage, lpszLabel);
    return pPage;
}

int CVrxPToolBox::PageIndexOf(const CVrxPToolBoxPage* pPage) const
{
    const CVrxPOutlookWnd* pPages = m_bar.PageWindow();
    if (pPages == nullptr)
        return -1;
    for (int i = 0; i < pPages->CountTabs(); i++)
        if (pPages->TabWindowAt(i) == pPage)
            return i;
    return -1;
}

CVrxPToolBoxPage* CVrxPToolBox::ActivePage() const
{
    CVrxPOutlookWnd* pPages = m_bar.PageWindow();
    return pPages != nullptr ? dynamic_cast<CVrxPToolBoxPage*>(pPages->ActiveTabWindow()) : nullptr;
}

// The click is posted, not sent, so the owner acts on it after the click's own handling is over.
// The command carries the pane's id and window but neither the page nor the item; an override can
// use those.
void CVrxPToolBox::OnToolClicked(int, int)
{
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        pTarget->PostMessage(WM_COMMAND, GetDlgCtrlID(), reinterpret_cast<LPARAM>(m_hWnd));
}

void CVrxPToolBox::ScrollActivePage(BOOL bDown)
{
    CVrxPToolBoxPage* pPage = ActivePage();
    if (pPage == nullptr)
        return;
    pPage->SetFirstRow(pPage->FirstRow() + (bDown ? 1 : -1));
    // The move changes the rows hidden on both sides, so the buttons are set only after it.
    UpdateScrollButtons(PageIndexOf(pPage));
}
