#pragma once

// A page of a library property sheet. It keeps its images and tree item for
// the sheet's navigation, tells the sheet when it becomes active, leaves
// room above its controls for the sheet's page header, and carries the
// library dialog's popup guard, so that an open library popup closes when
// the page goes.

#include "dialogs/CPropertyPage.h"
#include "panes/CVrxPDialogHelper.h"

#include <commctrl.h>

class CVrxPPopupMenu;
class CVrxPPropertySheet;

class CVrxPPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CVrxPPropertyPage)
public:
    CVrxPPropertyPage();
    // The caption string, when not 0, names the page's tab.
    CVrxPPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    void SetCurrentPopupMenu(CVrxPPopupMenu* pPopup);
    CVrxPDialogHelper& PopupGuard() { return m_guard; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Image-list indexes shown for the page in the navigation while it is
    // not active and while it is.
    int image = -1;
    int selectedImage = -1;
    HTREEITEM treeItem = NULL;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CVrxPPropertySheet* LibrarySheet() const;

    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CVrxPDialogHelper m_guard;
    UINT m_nIDCaption = 0;
};
