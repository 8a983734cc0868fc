// Each bar keeps a tooltip of its own, with a tool over every button; the
// text is asked for only when a tip is about to show, so a layout stays
// cheap however long the texts are.

#include "toolbars/CVrxPToolBar.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <cstdlib>

void CVrxPToolBar::CreateBarToolTip()
{
    m_nToolTipTools = 0;
    CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindToolBar);
}

void CVrxPToolBar::RebuildTooltipTools()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    // Tools a hosted window registered are not numbered by index: every
    // tool of the tooltip goes, whatever its id.
    TOOLINFO info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    while (m_pToolTip->SendMessage(TTM_ENUMTOOLS, 0, reinterpret_cast<LPARAM>(&info)))
    {
        m_pToolTip->SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
        info = TOOLINFO();
        info.cbSize = TTTOOLINFOA_V2_SIZE;
    }
    m_nToolTipTools = 0;
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        if (pButton->IsSeparator())
            continue;
        CString text = TooltipText(*pButton);
        if (!pButton->RegisterHostedTooltip(this, static_cast<UINT_PTR>(i), m_pToolTip, text))
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &pButton->rect, static_cast<UINT_PTR>(i) + 1);
        m_nToolTipTools++;
    }
}

BOOL CVrxPToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader->code != TTN_NEEDTEXTA || m_pToolTip == nullptr || pHeader->hwndFrom != m_pToolTip->GetSafeHwnd())
        return CVrxPBaseToolBar::OnNotify(wParam, lParam, pResult);
    // The tip keeps a pointer to the text until it asks again.
    static CString shownText;
    shownText.Empty();
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    TOOLINFO info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    if (OnToolHitTest(point, &info) != -1 && info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACK)
        shownText = info.lpszText;
    if (info.lpszText != LPSTR_TEXTCALLBACK)
        std::free(info.lpszText);
    m_pToolTip->SetFont(&VrxPGlobals().fontRegular, FALSE);
    NMTTDISPINFOA* pDispInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    pDispInfo->lpszText = const_cast<LPSTR>(static_cast<LPCTSTR>(shownText));
    pDispInfo->hinst = NULL;
    *pResult = 0;
    return TRUE;
}

LRESULT CVrxPToolBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindToolBar) == 0)
        return 0;
    CreateBarToolTip();
    RebuildTooltipTools();
    return 0;
}
