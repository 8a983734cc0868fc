#pragma once

// The framework's property sheet with a choice of navigation: the standard
// tab row, an outlook button pane, a tree, the library's tab window or an
// owner-drawn list. The navigation look, width, header height and image
// list are set by the derived sheet before its window is made; image n is
// page n's icon. The sheet carries the library dialog's popup guard.

#include "dialogs/CPropertySheet.h"
#include "gdi/CImageList.h"
#include "panes/CVrxPDialogHelper.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/sheets/CVrxPSheetNavList.h"
#include "panes/sheets/CVrxPSheetNavPane.h"
#include "panes/sheets/CVrxPSheetNavTabs.h"

class CDC;

class CVrxPPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CVrxPPropertySheet)
public:
    enum NavigationLook
    {
        lookTabs = 0,
        lookOutlook = 1,
        lookTree = 2,
        lookTabWindow = 3,
        lookList = 4
    };
    static constexpr UINT outlookBarId = 0xE800;
    static constexpr UINT outlookPaneId = 1;
    static constexpr UINT treeId = 101;
    static constexpr UINT tabWindowId = 102;
    static constexpr UINT listId = 103;
    static constexpr UINT applyButtonId = 12321;
    static constexpr UINT showPendingButtonMessage = 0x7E9;
    static constexpr DWORD outlookBarStyle = 0x50001000;
    static constexpr DWORD listStyle = 0x50000151;
    static constexpr int labelLength = 255;

    explicit CVrxPPropertySheet(LPCTSTR lpszCaption = NULL, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);

    // AddPage; a page added to an open sheet gets its navigation entry too.
    void AppendPage(CPropertyPage* pPage);
    // Throws the invalid-argument exception for an index outside the pages.
    void AddNavigationEntry(int nIndex);
    virtual void SyncNavigation(CPropertyPage* pPage);
    // The control made for the navigation look, or null for the tab row.
    virtual CWnd* BuildNavigationControl();
    virtual BOOL RemoveTreeEntry(CPropertyPage* pPage);
    virtual void PaintPageHeader(CDC*, int, CRect) {}
    // -1 when the page has no line.
    int FindListEntry(const CPropertyPage* pPage) const;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CVrxPOutlookBar& OutlookBar() { return m_outlookBar; }
    CVrxPSheetNavPane& NavigationPane() { return m_pane; }
    CVrxPSheetNavTabs& NavigationTabs() { return m_tabs; }
    CWnd& NavigationTree() { return m_tree; }
    CVrxPSheetNavList& NavigationList() { return m_list; }
    CVrxPDialogHelper& PopupGuard() { return m_guard; }
    int PendingOutlookButton() const { return m_nPendingButton; }

    int navigationLook = lookTabs;
    int navigationWidth = 100;
    CImageList images;
    BOOL outlookIconsAlpha = FALSE;
    int headerHeight = 0;

protected:
    CRect PageArea() const override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg LRESULT OnShowPendingOutlookButton(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CWnd* BuildOutlookPane();
    CWnd* BuildTree();
    CWnd* BuildTabWindow();
    CWnd* BuildList();
    void FitAroundNavigation(CWnd* pNavigation);
    void MoveStandardButtons();
    void OnTreeSelChanged(LRESULT* pResult);
    void OnTreeGetDispInfo(LPARAM lParam);

    CVrxPOutlookBar m_outlookBar;
    CVrxPSheetNavPane m_pane;
    CVrxPSheetNavTabs m_tabs;
    CWnd m_tree;
    CVrxPSheetNavList m_list;
    int m_nPendingButton = -1;
    BOOL m_bTreeSelecting = FALSE;
    CVrxPDialogHelper m_guard;
};
