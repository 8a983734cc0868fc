#pragma once

// The page that edits the quick access toolbar: the commands of a chosen
// category on the left, the toolbar's on the right, moved between them,
// reordered and reset; OK hands the list to the toolbar.

#include "panes/CVrxPButton.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "ribbon/CVrxPRibbonCommandList.h"

#include "controls/CComboBox.h"

class CVrxPRibbonBar;
class CVrxPRibbonCustomCategory;

class CVrxPRibbonCustomizePage : public CVrxPPropertyPage
{
    DECLARE_DYNCREATE(CVrxPRibbonCustomizePage)
public:
    explicit CVrxPRibbonCustomizePage(CVrxPRibbonBar* pRibbonBar = nullptr);
    ~CVrxPRibbonCustomizePage() override;

    // The page takes the category and deletes it with itself; offered
    // first in the combo box.
    void AddCustomCategory(CVrxPRibbonCustomCategory* pCategory);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CComboBox& GetCategoryCombo() { return m_comboCategory; }
    CVrxPRibbonCommandList& GetCommandList() { return m_listCommands; }
    CVrxPRibbonCommandList& GetQuickAccessList() { return m_listQuickAccess; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCategoryChosen();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnReset();
    afx_msg void OnKeyboard();
    afx_msg void OnCommandSelected();
    afx_msg void OnQuickAccessSelected();
    DECLARE_MESSAGE_MAP()

private:
    void FillCategories();
    // Moves the toolbar list's selected entry by one place.
    void MoveSelected(int nStep);
    void UpdateAddButton();
    void UpdateQuickAccessButtons();

    CVrxPRibbonBar* m_pRibbonBar;
    CComboBox m_comboCategory;
    CVrxPRibbonCommandList m_listCommands;
    CVrxPRibbonCommandList m_listQuickAccess;
    CVrxPButton m_buttonUp;
    CVrxPButton m_buttonDown;
    int m_nCategory;
    int m_bShowBelow;
    CArray<CVrxPRibbonCustomCategory*, CVrxPRibbonCustomCategory*> m_customCategories;
};
