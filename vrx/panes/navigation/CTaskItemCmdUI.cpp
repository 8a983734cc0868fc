/*
 * Carries one command update into a tasks pane group: the group is looked up by m_nIndex on each
 * call, and its tasks that share the command id m_nID and differ from the new state are changed
 * and repainted one at a time.
 */
#include "panes/navigation/CTaskItemCmdUI.h"

#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"

void CTaskItemCmdUI::Enable(BOOL bOn)
{
    // Set before the lookup, so it is recorded even when the index names no group.
    m_bEnableChanged = TRUE;
    CTasksPaneGroupItem* pGroup = m_pPane->GroupAt(static_cast<int>(m_nIndex));
    if (pGroup == nullptr)
        return;
    const BOOL bEnabled = bOn != FALSE;
    for (const auto& task : pGroup->tasks)
    {
        if (task->commandId != m_nID || task->enabled == bEnabled)
            continue;
        task->enabled = bEnabled;
        if (m_pPane->GetSafeHwnd() != NULL)
            m_pPane->InvalidateRect(&task->rect);
        if (task->hostedWindow != NULL)
            ::EnableWindow(task->hostedWindow, bEnabled);
    }
}

void CTaskItemCmdUI::SetText(LPCTSTR lpszText)
{
    CTasksPaneGroupItem* pGroup = m_pPane->GroupAt(static_cast<int>(m_nIndex));
    if (pGroup == nullptr || lpszText == nullptr)
        return;
    CString text(lpszText);
    // "Open\tCtrl+O" becomes "Open"; a text without a TAB is taken whole.
    const int nTab = text.Find('\t');
    if (nTab >= 0)
        text = text.Left(nTab);
    for (const auto& task : pGroup->tasks)
    {
        if (task->commandId != m_nID || task->text == text)
            continue;
        task->text = text;
        if (m_pPane->GetSafeHwnd() != NULL)
            m_pPane->InvalidateRect(&task->rect);
    }
}
