#pragma once

// The command state of the tasks of one tasks pane group: a task whose
// command is disabled is greyed (and its hosted window disabled), and a
// command's text becomes its tasks' text.

#include "app/CCmdUI.h"

class CVrxPTasksPane;

class CTaskItemCmdUI : public CCmdUI
{
public:
    // m_nIndex is the group's index in the pane's group list.
    explicit CTaskItemCmdUI(CVrxPTasksPane* pPane) : m_pPane(pPane) {}

    void Enable(BOOL bOn = TRUE) override;
    // Up to the first TAB; no new layout runs.
    void SetText(LPCTSTR lpszText) override;
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}

private:
    CVrxPTasksPane* m_pPane;
};
