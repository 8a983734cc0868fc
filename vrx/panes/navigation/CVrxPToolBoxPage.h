#pragma once

// One page of a toolbox: its tools as a grid of images or as a list of
// image and label rows. A click selects a tool and tells the toolbox; the
// rows can be scrolled by whole rows. The page owns its items and deletes
// itself when its window goes.

#include "docking/CVrxPControlBar.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "panes/navigation/CVrxPToolBoxItem.h"

#include <vector>

class CToolTipCtrl;
class CVrxPToolBox;
class CVrxPToolBoxEx;

class CVrxPToolBoxPage : public CVrxPControlBar
{
    DECLARE_DYNCREATE(CVrxPToolBoxPage)
public:
    enum Mode
    {
        modeList = 0,
        modeGrid = 1
    };
    // Room around a grid image and above a list image, the offset of the
    // first row, and the height of a page without rows.
    static constexpr int gridSpacing = 12;
    static constexpr int listSpacing = 4;
    static constexpr int topOffset = 4;
    static constexpr int emptyHeight = 8;

    CVrxPToolBoxPage();
    ~CVrxPToolBoxPage() override;

    BOOL Create(CWnd* pParent, UINT nID);
    // The page owns the item from here on.
    int AddItem(CVrxPToolBoxItem* pItem);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    CVrxPToolBoxItem* ItemAt(int nIndex) const;
    CVrxPToolBoxItem* FindItemById(int nToolId) const;

    // The item under the client point, -1 for none or when another window
    // covers the point.
    int HitTest(CPoint point) const;
    int RequiredHeight() const;
    void SetHotItem(int nIndex);
    // An index outside the items is ignored.
    void RedrawItem(int nIndex);
    void Layout();
    // Back to the first row, laid out again.
    void RecalcBarLayout();
    void SetFirstRow(int nRow);

    int SelectedItem() const { return m_nSelected; }
    int HotItem() const { return m_nHot; }
    int FirstRow() const { return m_nFirstRow; }
    int RowsBelow() const { return m_nRowsBelow; }
    CSize CellSize() const;
    // A list row's height; grid pages scroll by it inside a tasks pane.
    int RowHeight() const;
    // -1 clears the selection.
    void SelectItem(int nIndex);

    int mode = modeList;
    CSize itemSize;
    CVrxPToolbarImageList images;
    // The pane the page tells of clicks and context menus: a toolbox or
    // its tasks-pane form.
    CVrxPToolBox* toolbox = nullptr;
    CVrxPToolBoxEx* toolboxEx = nullptr;

    // In grid form each item's label is its tip: one tool per item, id its
    // tool id, over the item's cell (none while it is scrolled out).
    CToolTipCtrl* ToolTip() const { return m_pToolTip; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A page is part of its toolbox: the frame's bar list never offers it.
    BOOL IsListedInBarMenu() const override { return FALSE; }

protected:
    void PaintBar(CDC* pDC) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL ShowWindowPositionMenu(int, int) override { return FALSE; }
    void PostNcDestroy() override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT, CPoint) {}
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void MakeToolTip();
    void AddItemTool(const CVrxPToolBoxItem& item);

    CToolTipCtrl* m_pToolTip = nullptr;
    std::vector<CVrxPToolBoxItem*> m_items;
    int m_nSelected = -1;
    int m_nHot = -1;
    int m_nFirstRow = 0;
    int m_nRowsBelow = 0;
};
