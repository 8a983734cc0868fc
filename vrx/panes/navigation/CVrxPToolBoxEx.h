#pragma once

// The toolbox as a tasks pane: each group's caption names a toolbox page
// and the group hosts that page, as tall as its tools need. The pane
// scrolls with its scroll bar; a page cut at the pane's top scrolls its own
// rows to match. A click on a tool posts the pane's control id to its
// owner and leaves only that page with a selection.

#include "panes/navigation/CVrxPTasksPane.h"

class CVrxPToolBoxPage;

class CVrxPToolBoxEx : public CVrxPTasksPane
{
    DECLARE_DYNCREATE(CVrxPToolBoxEx)
public:
    CVrxPToolBoxEx();

    // A new page in a group of its own, owned by its window; null when it
    // cannot be made.
    CVrxPToolBoxPage* AddToolsPage(LPCTSTR lpszLabel, int nMode, CSize itemSize);
    // The index of the group hosting the page, -1 for none.
    int PageIndexOf(const CVrxPToolBoxPage* pPage) const;
    // The page the group hosts, or null.
    CVrxPToolBoxPage* PageAt(int nGroup) const;
    BOOL IsToolBoxMode() const override { return TRUE; }
    // A control bar's own style, not the tasks pane's.
    int GetDockingStyle() const override;

    virtual void OnToolClicked(int nPage, int nItem);
    // TRUE when the pane showed a menu of its own.
    virtual BOOL OnShowContextMenu(int, int, CVrxPToolBoxPage*, int) { return FALSE; }
    // Every page as tall as its tools need, laid out again.
    void RecalcBarLayout();

protected:
    void PaintPaneBackground(CDC* pDC, CRect rect) override;
    void OnHostedWindowScrolled(HWND hWnd, int nHiddenAbove) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()
};
