/*
 * Fills a toolbar with a tab strip whose tabs are other bars, and takes the toolbar's size from
 * that strip. AddBar turns a bar into a tab and ends in SyncLayoutRect, which fits the strip to
 * the largest tab. CalcBarSize then reads the strip's window and adds the toolbar's insets, so the
 * strip must be sized before the toolbar is measured. The strip exists from OnCreate to
 * OnNcDestroy, and the sizing methods fall back to the base class outside that span.
 */
#include "panes/CVrxPTabbedToolbar.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "panes/CVrxPTabWnd.h"

IMPLEMENT_SERIAL(CVrxPTabbedToolbar, CVrxPToolBar, 2)

BEGIN_MESSAGE_MAP(CVrxPTabbedToolbar, CVrxPToolBar)
    ON_WM_CREATE()
    ON_WM_NCDESTROY()
    ON_REGISTERED_MESSAGE(VrxM_ONCHANGE_ACTIVE_TAB, OnChangeActiveTab)
END_MESSAGE_MAP()

namespace
{
// Style bits a tabbed toolbar's window never keeps.
constexpr DWORD droppedStyleBits = 0x5500;
} // namespace

CVrxPTabbedToolbar::CVrxPTabbedToolbar() : m_pTabWnd(nullptr)
{
    SetBorderInsets(0, 0, 0, 0);
}

BOOL CVrxPTabbedToolbar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwBarFlags)
{
    if (dwBarFlags & flagFloat)
        dwStyle |= styleGripper;
    // Clears bits 8, 10, 12 and 14 (0x5500) last, so they go whatever the caller passed.
    dwStyle &= ~droppedStyleBits;
    // The window starts empty; SyncLayoutRect gives it a size once a bar is added.
    return CVrxPControlBar::Create(VrxPMakeWindowClass("VrxPTabbedToolBar"), dwStyle, CRect(0, 0, 0, 0),
                                   pParentWnd, nID, dwBarFlags);
}

int CVrxPTabbedToolbar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pTabWnd = new CVrxPTabWnd;
    const CRect rect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy);
    if (!m_pTabWnd->Create(CVrxPTabWnd::TabStyleRectangular, rect, this, tabWindowId, CVrxPBaseTabWnd::TabsAtTop))
    {
        delete m_pTabWnd;
        m_pTabWnd = nullptr;
        return -1;
    }
    // The bars belong to whoever added them, keep their order, and show a
    // strip even alone.
    m_pTabWnd->DestroyWindowsOnRemove = FALSE;
    m_pTabWnd->HideSingleTab(FALSE);
    m_pTabWnd->AllowDragReorder = FALSE;
    return 0;
}

void CVrxPTabbedToolbar::OnNcDestroy()
{
    CVrxPToolBar::OnNcDestroy();
    // Child windows are destroyed before their parent's WM_NCDESTROY, so only the strip's object
    // is left to delete.
    delete m_pTabWnd;
    m_pTabWnd = nullptr;
}

LRESULT CVrxPTabbedToolbar::OnChangeActiveTab(WPARAM, LPARAM)
{
    // Nothing to adjust: the size follows the largest tab, not the active one.
    return 0;
}

BOOL CVrxPTabbedToolbar::AddBar(CVrxPBaseControlBar* pBar, BOOL bVisible, BOOL bActivate, BOOL bDetachable)
{
    if (m_pTabWnd == nullptr || m_pTabWnd->m_hWnd == NULL)
        return FALSE;
    pBar->SetParent(m_pTabWnd);
    // The parent is now the strip, so the frame is named as owner explicitly.
    pBar->SetOwner(VrxPFindOwnerFrame(this));
    pBar->SetBarStyle(pBar->GetBarStyle() & ~styleGripper);
    CString label;
    pBar->GetWindowText(label);
    // The index the new tab will get, and the count that shows a refusal if it does not grow.
    const int nLast = m_pTabWnd->CountTabs();
    m_pTabWnd->AppendTab(pBar, label, -1, bDetachable);
    // The strip refuses a bar whose control id is -1.
    if (m_pTabWnd->CountTabs() == nLast)
        return FALSE;
    if (bActivate)
        m_pTabWnd->ActivateTab(nLast);
    m_pTabWnd->ShowTabAt(nLast, bVisible, TRUE, FALSE);
    SyncLayoutRect();
    return TRUE;
}

void CVrxPTabbedToolbar::SyncLayoutRect()
{
    if (m_pTabWnd != nullptr && m_pTabWnd->m_hWnd != NULL)
    {
        const CSize largest = m_pTabWnd->LargestTabWindowSize();
        const int nBorder = m_pTabWnd->TabBorderSize();
        const int nStrip = m_pTabWnd->TabAreaHeight();
        const int cx = largest.cx + 2 * nBorder;
        // With a largest tab of 200 by 24, a border of 1 and a strip height of 20, the strip
        // becomes 202 wide and 24 + 20 + 2 + 2 = 48 high.
        m_pTabWnd->SetWindowPos(nullptr, 0, 0, cx, largest.cy + nStrip + 2 * nBorder + 2,
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pTabWnd->ArrangeTabs();

        // The toolbar takes its new size in its row, or its floating frame
        // follows it: that frame does not size a toolbar it holds.
        if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent())
        {
            // Measured only now, because CalcBarSize reads the strip's window size set above.
            const CSize size = CalcBarSize(FALSE, TRUE);
            SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            pMiniFrame->FitToHostedBar();
        }
        else
        {
            UpdateBarSize(TRUE);
            if (CFrameWnd* pFrame = VrxPFindOwnerFrame(this))
                pFrame->RecalcLayout();
        }
    }
    CVrxPToolBar::SyncLayoutRect();
}

CSize CVrxPTabbedToolbar::CalcBarSize(BOOL bStretch, BOOL bHorizontal)
{
    if (m_pTabWnd == nullptr || m_pTabWnd->m_hWnd == NULL)
        return CVrxPToolBar::CalcBarSize(bStretch, bHorizontal);
    CRect rectTabs;
    m_pTabWnd->GetWindowRect(&rectTabs);
    // The insets as the client area loses them, added around the strip.
    const CRect rectProbe(0, 0, 1000, 1000);
    // Shrinking a probe shows what the insets take: with 2 on each side, 1000 becomes 996, so 4 is
    // added and a strip of 202 by 48 gives a toolbar of 206 by 52.
    CRect rectInner = rectProbe;
    ApplyBorderInsets(rectInner, TRUE);
    return CSize(rectTabs.Width() + rectProbe.Width() - rectInner.Width(),
                 rectTabs.Height() + rectProbe.Height() - rectInner.Height());
}
