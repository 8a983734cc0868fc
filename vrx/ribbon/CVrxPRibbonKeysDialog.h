#pragma once

// The keyboard dialog of the ribbon: shortcuts of the ribbon's commands,
// per accelerator table (the frame's "Default" one or a document
// template's). It edits a private copy of one table and has the keyboard
// manager install every change at once.

#include "controls/CButton.h"
#include "controls/CComboBox.h"
#include "controls/CListBox.h"
#include "controls/CStatic.h"
#include "panes/CVrxPDialog.h"
#include "ribbon/CVrxPRibbonCommandList.h"
#include "toolbars/customize/CVrxPKeyCaptureEdit.h"

#include <vector>

class CFrameWnd;
class CMultiDocTemplate;
class CVrxPRibbonBar;

class CVrxPRibbonKeysDialog : public CVrxPDialog
{
    DECLARE_DYNAMIC(CVrxPRibbonKeysDialog)
public:
    CVrxPRibbonKeysDialog(CVrxPRibbonBar* pRibbonBar, CWnd* pParentWnd);

    // Whether the application's document templates are offered as tables;
    // off unless asked for.
    void SetListTemplates(BOOL bList) { m_bListTemplates = bList; }
    BOOL ListsTemplates() const { return m_bListTemplates; }

    BOOL OnInitDialog() override;

    CListBox& GetCategoryList() { return m_categories; }
    CVrxPRibbonCommandList& GetCommandList() { return m_commands; }
    CListBox& GetKeyList() { return m_keys; }
    CComboBox& GetTableList() { return m_tables; }
    CVrxPKeyCaptureEdit& GetKeyEdit() { return m_keyEdit; }
    const std::vector<ACCEL>& GetEntries() const { return m_entries; }
    const CString& GetAssignedTo() const { return m_strAssignedTo; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAssign();
    afx_msg void OnRemove();
    afx_msg void OnResetAll();
    afx_msg void OnCategoryChosen();
    afx_msg void OnCommandChosen();
    afx_msg void OnKeyChosen();
    afx_msg void OnTableChosen();
    afx_msg void OnKeyTyped();
    DECLARE_MESSAGE_MAP()

private:
    void ListTemplates();
    // What the command of a bound key is called.
    CString CommandName(UINT nID) const;
    void InstallEntries();

    CVrxPRibbonBar* m_pRibbonBar;
    CFrameWnd* m_pFrame;
    CListBox m_categories;
    CVrxPRibbonCommandList m_commands;
    CListBox m_keys;
    CVrxPKeyCaptureEdit m_keyEdit;
    CStatic m_assignedToLabel;
    CComboBox m_tables;
    CStatic m_icon;
    CButton m_assign;
    CButton m_remove;
    CString m_strDescription;
    CString m_strAssignedTo;
    CMultiDocTemplate* m_pTableOwner;
    std::vector<ACCEL> m_entries;
    int m_nSelectedEntry;
    BOOL m_bListTemplates;
};
