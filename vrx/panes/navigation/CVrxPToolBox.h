#pragma once

// A docking pane of tool pages: an outlook bar whose pages are toolbox
// pages. A click on a tool posts the pane's control id to its owner.

#include "docking/CVrxPDockingControlBar.h"
#include "panes/navigation/CVrxPOutlookBar.h"

class CVrxPToolBox;
class CVrxPToolBoxPage;

// The toolbox's outlook bar: its scroll hook scrolls the active page.
class CVrxPToolBoxBar : public CVrxPOutlookBar
{
public:
    explicit CVrxPToolBoxBar(CVrxPToolBox* pToolBox) : m_pToolBox(pToolBox) {}
    void OnScrollButton(int nButton) override;
    void OnPageActivated(int nPage) override;

protected:
    // The toolbox's owner may show a menu of its own for the bar; else the
    // bar's menu.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CVrxPToolBox* m_pToolBox;
};

class CVrxPToolBox : public CVrxPDockingControlBar
{
    DECLARE_DYNCREATE(CVrxPToolBox)
public:
    static constexpr DWORD outlookBarStyle = 0x50001000;
    static constexpr DWORD outlookBarBarStyle = 0x1034;
    static constexpr UINT outlookBarId = 1;

    CVrxPToolBox();

    CVrxPToolBoxBar& Bar() { return m_bar; }
    // A new page in the bar, owned by its window; null when it cannot be made.
    CVrxPToolBoxPage* AddToolsPage(LPCTSTR lpszLabel, int nMode, CSize itemSize);
    // The page's place among the bar's pages, -1 when it is none of them.
    int PageIndexOf(const CVrxPToolBoxPage* pPage) const;
    CVrxPToolBoxPage* ActivePage() const;

    virtual void OnToolClicked(int nPage, int nItem);
    // The page window's scroll buttons shown for the page: the upper one
    // enabled while rows are scrolled out at its top, the lower one while
    // rows lie below its bottom.
    virtual void UpdateScrollButtons(int nPage);
    // TRUE when the pane showed a menu of its own.
    virtual BOOL OnShowContextMenu(int, int, CVrxPToolBoxPage*, int) { return FALSE; }
    // The active page one row further down, or back up.
    virtual void ScrollActivePage(BOOL bDown);
    // The bar fills the client area; the active page's scroll buttons follow.
    void RecalcBarLayout();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    CVrxPToolBoxBar m_bar;
};
