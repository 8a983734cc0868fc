#pragma once

// A property sheet: a tab strip over the pages, one visible at a time.
//
// The modeless form (Create) is a popup with a row of push buttons below
// the pages (Close, id IDCANCEL, and Help, id 9; OK, id IDOK, exists hidden
// for sheets that want it). The child form (CreateChild) lives inside
// another dialog: the tab strip fills it and it has no buttons; that dialog
// runs the keys of its pages (Tab, Enter, Escape) as its own controls'.
//
// Every page's window is made when the sheet's is, so a page keeps its state
// while another is shown; its template's caption names its tab. The sheet
// owns neither its pages nor itself: nothing is deleted when its window
// goes.

#include "dialogs/CPropertyPage.h"

#include <vector>

class FRAMEWORK_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    static constexpr UINT tabControlId = 0x3020;
    static constexpr UINT helpButtonId = 9;
    static constexpr int margin = 7;
    static constexpr int buttonWidth = 75;
    static constexpr int buttonHeight = 23;

    explicit CPropertySheet(LPCTSTR lpszCaption = NULL, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);

    // A page added while the sheet's window exists gets its window and tab
    // at once.
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Null for an index out of range.
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CWnd* pPage) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    // FALSE when the page is unknown or the current page refuses to go.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    HWND GetTabControl() const { return m_hTabs; }
    void SetTitle(LPCTSTR lpszTitle);
    BOOL IsChildForm() const { return m_bChildForm; }

    // The modeless window with every page; FALSE when it or a page could
    // not be made (nothing is left open then).
    virtual BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // The child form over the rectangle (parent client coordinates).
    BOOL CreateChild(CWnd* pParentWnd, const CRect& rect, UINT nID);
    // After the pages exist and before the sheet is shown.
    virtual BOOL OnInitDialog();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Where the active page goes, in sheet client coordinates: the tab
    // strip's display area.
    virtual CRect PageArea() const;
    // The active page over PageArea, shown and on top of its siblings.
    void PlaceActivePage();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

    CString m_strCaption;
    CWnd* m_pParentWnd;
    int m_nActive;

private:
    BOOL Open();
    BOOL CreatePage(int nPage);
    void LayOut();
    void LayOutChildForm();

    std::vector<CPropertyPage*> m_pages;
    HWND m_hTabs;
    BOOL m_bChildForm;
    // The page on its way in: asking it again while it activates is a yes.
    int m_nActivating;
};
