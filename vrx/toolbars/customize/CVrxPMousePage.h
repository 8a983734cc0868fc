#pragma once

// The customise sheet's Mouse page: the views the mouse manager knows, by
// name and icon, and for the chosen view the command a double click in it
// runs, or none. Every choice goes straight into the manager.

#include "controls/CListBox.h"
#include "controls/CListCtrl.h"
#include "dialogs/CPropertyPage.h"
#include "gdi/CImageList.h"

class CVrxPMousePage : public CPropertyPage
{
    DECLARE_DYNCREATE(CVrxPMousePage)
public:
    CVrxPMousePage();

    BOOL OnInitDialog() override;
    // The command's description shows and its row is chosen and scrolled
    // to the top; FALSE when the list has no row for it.
    BOOL ShowViewCommand(UINT nCommand);
    // The view whose command the page shows, -1 for none.
    int GetCurrentView() const { return m_nCurrentView; }
    CListCtrl& ViewList() { return m_views; }
    CListBox& CommandList() { return m_commands; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void ChooseViewCommand();
    afx_msg void ClearViewCommand();
    afx_msg void EnableViewCommand();

    DECLARE_MESSAGE_MAP()

private:
    void FillViews();
    void SelectView();
    void EnableCommandChoice(BOOL bEnable);
    void ShowDescription(UINT nCommand);

    int m_nCurrentView;
    CImageList m_icons;
    CListCtrl m_views;
    CListBox m_commands;
    CString m_description;
};
