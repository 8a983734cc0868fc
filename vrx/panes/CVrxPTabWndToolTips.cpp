// The tabs' tooltips: a tool over every tab, its text given by the tab or
// asked for when the tip shows.

#include "panes/CVrxPTabWnd.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"

#include <algorithm>

// Tools follow the tabs: made again when tabs came, went or were renamed,
// else only their rectangles change.
void CVrxPTabWnd::SyncToolRects()
{
    // No tip control or no window for it yet: nothing to sync, and the remembered lists stay as
    // they are.
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    std::vector<int> ids;
    for (const Tab& tab : tabs)
        ids.push_back(tab.id);
    // Ids are compared in order, so moved tabs are rebuilt too. The size test must come before
    // std::equal, which reads one label for each tab and would run past a shorter label list.
    if (ids != m_toolIds || m_toolLabels.size() != tabs.size() ||
        !std::equal(tabs.begin(), tabs.end(), m_toolLabels.begin(),
                    [](const Tab& tab, const CString& label) { return tab.label == label; }))
    {
        // Old tools are deleted by the remembered ids, because the tabs they were made for may
        // already be gone.
        for (const int nId : m_toolIds)
            m_pToolTip->DelTool(this, static_cast<UINT_PTR>(nId));
        m_toolLabels.clear();
        for (const Tab& tab : tabs)
        {
            // Tools start with an empty rectangle; the loop below gives them their real one.
            const CRect rectNone(0, 0, 0, 0);
            m_pToolTip->AddTool(this, m_bCallbackTooltips ? LPSTR_TEXTCALLBACK : static_cast<LPCTSTR>(tab.label),
                                &rectNone, static_cast<UINT_PTR>(tab.id));
            m_toolLabels.push_back(tab.label);
        }
        m_toolIds = ids;
    }
    for (size_t i = 0; i < tabs.size(); i++)
    {
        const Tab& tab = tabs[i];
        const BOOL bCut = i < m_tabsCut.size() && m_tabsCut[i];
        // An empty rectangle keeps a tool from ever showing its tip. With a tab area from 20 to
        // 200, an uncut tab from 30 to 90 stays empty unless tooltipAlways or callback mode is
        // set, while one from 10 to 90 gets its rectangle.
        CRect rectTool(0, 0, 0, 0);
        if (tab.visible && !tab.rect.IsRectEmpty() &&
            (bCut || tab.tooltipAlways || m_bCallbackTooltips || tab.rect.left < tabArea.left ||
             tab.rect.right > tabArea.right))
            rectTool = tab.rect;
        m_pToolTip->SetToolRect(this, static_cast<UINT_PTR>(tab.id), &rectTool);
    }
}

LRESULT CVrxPTabWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindTab) == 0 || m_bFlat)
        return 0;
    // With both lists empty, the next SyncToolRects adds a tool for each tab and deletes none.
    m_toolIds.clear();
    m_toolLabels.clear();
    if (CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindTab))
        ArrangeTabs();
    return 0;
}

void CVrxPTabWnd::UseCallbackTooltips(BOOL bOn)
{
    if (m_bCallbackTooltips == bOn)
        return;
    m_bCallbackTooltips = bOn;
    // The tools are made again with the other kind of text.
    m_toolLabels.clear();
    // m_toolIds was left filled, so the rebuild first deletes the old tools and then adds new ones
    // under the same ids.
    ArrangeTabs();
}

BOOL CVrxPTabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (m_bCallbackTooltips && m_pToolTip != nullptr && pHeader->hwndFrom == m_pToolTip->GetSafeHwnd() &&
        pHeader->code == TTN_NEEDTEXTA)
    {
        // Static because lpszText below points into its text, which the tip control reads after
        // this method has returned. The next request empties it.
        static CVrxPTabTooltipRequest s_request;
        s_request.text.Empty();
        s_request.tabWnd = this;
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        s_request.tabIndex = TabIndexFromPoint(point);
        CWnd* pParent = GetParent();
        if (pParent != nullptr)
            pParent->SendMessage(VrxM_ON_GET_TAB_TOOLTIP, 0, reinterpret_cast<LPARAM>(&s_request));
        CWnd* pFrame = GetTopLevelFrame();
        // The frame gets the same request after the parent and may replace the parent's text; it
        // is not asked twice when it is the parent.
        if (pFrame != nullptr && pFrame != pParent && pFrame->GetSafeHwnd() != NULL)
            pFrame->SendMessage(VrxM_ON_GET_TAB_TOOLTIP, 0, reinterpret_cast<LPARAM>(&s_request));
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        pInfo->hinst = NULL;
        pInfo->szText[0] = '\0';
        pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(s_request.text));
        *pResult = 0;
        return TRUE;
    }
    const BOOL bHandled = CVrxPBaseTabWnd::OnNotify(wParam, lParam, pResult);
    // A tip shows above the windows the strip holds.
    if (pHeader->code == TTN_SHOW)
        ::SetWindowPos(pHeader->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A header's column changed the active window's scroll range.
    else if (pHeader->code == HDN_ITEMCHANGEDA || pHeader->code == HDN_ITEMCHANGEDW)
        SyncSharedScrollBar();
    return bHandled;
}
