#pragma once

// The customise sheet's Keyboard page: the commands of a category, the keys
// one accelerator table binds to the chosen command, and a new key captured
// for it. Assign and Remove install the edited table at once, so the
// shortcuts change while the sheet is still open.

#include "controls/CButton.h"
#include "controls/CComboBox.h"
#include "controls/CListBox.h"
#include "controls/CStatic.h"
#include "dialogs/CPropertyPage.h"
#include "toolbars/customize/CVrxPKeyCaptureEdit.h"

#include <vector>

class CFrameWnd;
class CMultiDocTemplate;
class CVrxPToolbarButton;

class CVrxPKeyboardPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CVrxPKeyboardPage)
public:
    static constexpr const char unknownCommandText[] = "????";

    CVrxPKeyboardPage(CFrameWnd* pFrame, BOOL bAutoFill);

    BOOL OnInitDialog() override;

    CComboBox& GetCategoryList() { return m_categories; }
    CListBox& GetCommandList() { return m_commands; }
    CComboBox& GetTableList() { return m_tables; }
    CListBox& GetShortcutList() { return m_shortcuts; }
    CVrxPKeyCaptureEdit& GetKeyEdit() { return m_keyEdit; }
    const std::vector<ACCEL>& GetWorkingCopy() const { return m_entries; }
    const CString& GetAssignedTo() const { return m_assignedTo; }
    CVrxPToolbarButton* GetChosenCommand() const { return m_pCommand; }

    void SelectKeyCategory();
    void SelectKeyCommand();
    void SelectShortcut();
    void SelectAccelTable();
    void CheckCapturedKey();
    void AssignShortcut();
    void RemoveShortcut();
    void ResetAllShortcuts();

protected:
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The working copy goes to the table's owner; a copy without entries
    // leaves the owner without a table, as a table cannot be empty.
    void InstallWorkingCopy();
    void ListShortcut(size_t nEntry);
    void ShowIcon(HICON hIcon);

    CStatic m_assignedToLabel;
    CVrxPKeyCaptureEdit m_keyEdit;
    CComboBox m_tables;
    CStatic m_icon;
    CButton m_remove;
    CListBox m_shortcuts;
    CListBox m_commands;
    CComboBox m_categories;
    CButton m_assign;
    CString m_description;
    CString m_assignedTo;
    HACCEL m_hAccel;
    // Rows of the shortcut list hold indexes into it.
    std::vector<ACCEL> m_entries;
    CMultiDocTemplate* m_pOwner;
    CVrxPToolbarButton* m_pCommand;
    int m_nChosenEntry;
    CFrameWnd* m_pFrame;
    BOOL m_bAutoFill;
};
