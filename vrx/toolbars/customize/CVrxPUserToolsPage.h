#pragma once

// The customise sheet's Tools page: the user tools in a list editor (New,
// Delete, Move Item Up, Move Item Down, renaming in place) and the chosen
// tool's command, arguments and initial directory. Every edit goes
// straight into the user-tools manager's tools.

#include "controls/CButton.h"
#include "controls/CEdit.h"
#include "dialogs/CPropertyPage.h"
#include "panes/CVrxPMenuButton.h"
#include "toolbars/customize/CVrxPListEditor.h"

class CVrxPToolbarCustomize;
class CVrxPUserTool;
class CVrxPUserToolsPage;

// The page's list: each row's data is the tool it shows.
class CVrxPUserToolsList : public CVrxPListEditor
{
public:
    explicit CVrxPUserToolsList(CVrxPUserToolsPage& page) : m_page(page) {}

protected:
    void OnRowSelected() override;
    BOOL CanDeleteRow(int nIndex) override;
    void OnRowAdded(int nIndex) override;
    void OnRowRenamed(int nIndex) override;
    void OnRowMovedUp(int nIndex) override;
    void OnRowMovedDown(int nIndex) override;

private:
    CVrxPUserToolsPage& m_page;
};

class CVrxPUserToolsPage : public CPropertyPage
{
    friend class CVrxPUserToolsList;

public:
    CVrxPUserToolsPage();
    ~CVrxPUserToolsPage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The sheet's ValidateUserTools may keep the page up.
    BOOL OnKillActive() override;
    // A new tool of the manager; null, after telling the user, when the
    // tools already take every id of the range.
    CVrxPUserTool* CreateTool();
    CVrxPUserToolsList& ToolList() { return m_tools; }
    CVrxPUserTool* ChosenTool() const { return m_pChosen; }

protected:
    afx_msg void ApplyToolEdits();
    afx_msg void BrowseForProgram();
    afx_msg void InsertArgumentsText();
    afx_msg void InsertDirectoryText();

    DECLARE_MESSAGE_MAP()

private:
    void ShowChosenTool();
    void EnableToolControls();
    // The string with the menu's chosen id, typed into the edit.
    void InsertMenuText(const CVrxPMenuButton& button, CEdit& edit);
    void ShowStrings();

    CVrxPMenuButton m_directoryMenu;
    CVrxPMenuButton m_argumentsMenu;
    CEdit m_arguments;
    CEdit m_directory;
    CEdit m_command;
    CButton m_browse;
    CVrxPUserToolsList m_tools;
    CVrxPUserTool* m_pChosen;
    CVrxPToolbarCustomize* m_pSheet;
    HMENU m_hArgumentsMenu;
    HMENU m_hDirectoryMenu;
    // Set while the page writes the edits itself: their updates are no
    // user edits.
    BOOL m_bShowing;
};
