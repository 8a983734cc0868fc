#pragma once

// The customise sheet's Commands page: the categories the sheet collected
// from the menus, the commands of the chosen one, and the chosen command's
// description. A command is dragged from the list onto a bar.

#include "dialogs/CPropertyPage.h"
#include "toolbars/customize/CVrxPCustomizeCommandList.h"

class CObList;
class CVrxPToolbarButton;

class CVrxPCustomizePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CVrxPCustomizePage)
public:
    CVrxPCustomizePage();

    BOOL OnInitDialog() override;
    void SetAllCommandsName(LPCTSTR lpszName) { m_allCommandsName = lpszName; }

    CListBox& GetCategoryList() { return m_categories; }
    CVrxPCustomizeCommandList& GetCommandList() { return m_commands; }
    const CString& GetDescription() const { return m_description; }
    CVrxPToolbarButton* GetSelectedButton() const { return m_pSelected; }

    // The text the row of the button shows in the category: its menu path
    // name in the list of all commands, elsewhere only where another command
    // of the list has the same text, so a user reads "Exit" rather than
    // "FileExit".
    static CString RowText(const CVrxPToolbarButton& button, const CObList& category, BOOL bAllCommands);

    void SelectCategory();
    void ShowCommandDescription(CVrxPToolbarButton* pButton);

protected:
    afx_msg void OnCommandSelected();

    DECLARE_MESSAGE_MAP()

private:
    CListBox m_categories;
    CVrxPCustomizeCommandList m_commands;
    CString m_description;
    CString m_allCommandsName;
    CVrxPToolbarButton* m_pSelected;
};
