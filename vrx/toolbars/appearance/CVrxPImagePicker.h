#pragma once

// The appearance dialog's list of user images: one toolbar button per image
// in a wrapped grid that scrolls by whole rows, one of them selected. Every
// change of selection reaches the parent as WM_COMMAND with the picker's id
// (notification 0). The buttons belong to the caller.

#include "collections/CList.h"
#include "controls/CButton.h"
#include "controls/CScrollBar.h"
#include "strings/CRect.h"
#include "strings/CSize.h"

class CVrxPToolbarButton;
class CVrxPToolbarImageList;

class CVrxPImagePicker : public CButton
{
    DECLARE_DYNAMIC(CVrxPImagePicker)
public:
    // Room a cell adds around its image.
    static constexpr int cellPaddingX = 6;
    static constexpr int cellPaddingY = 7;
    static constexpr int rowGap = 5;
    static constexpr int columnGap = 4;
    static constexpr int scrollBarId = 1;

    CVrxPImagePicker();
    ~CVrxPImagePicker() override;

    void SetImages(CVrxPToolbarImageList* pImages);
    void AddButton(CVrxPToolbarButton* pButton);
    // The buttons are detached, not deleted.
    void Clear();
    // -1 selects nothing; FALSE when no button shows the image.
    BOOL SelectById(int nImage);
    void Select(CVrxPToolbarButton* pButton);
    CVrxPToolbarButton* GetSelected() const { return m_pSelected; }
    int GetCount() const { return static_cast<int>(m_buttons.GetCount()); }
    CVrxPToolbarButton* GetButton(int nIndex) const;
    void Layout();
    // Where the button is drawn now, in client coordinates.
    CRect ScrolledRect(const CVrxPToolbarButton& button) const;
    int GetScrollOffset() const { return m_nScrollOffset; }
    int GetScrollMaximum() const { return m_nScrollMaximum; }
    int GetRowsPerPage() const { return m_nRowsPerPage; }
    CSize GetCellSize() const { return m_sizeCell; }
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // A click on a button also starts an OLE drag of it (copy, move or
    // link).
    BOOL dragAllowed = FALSE;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void RedrawSelected();
    void SelectNeighbour(int nStep);
    // Row steps of WM_VSCROLL.
    int ScrollStep() const { return m_sizeCell.cy + rowGap; }
    void ScrollTo(int nOffset);
    void DragButton(CVrxPToolbarButton& button);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSysColorChange();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    CList<CVrxPToolbarButton*, CVrxPToolbarButton*> m_buttons;
    CScrollBar m_scrollBar;
    CVrxPToolbarImageList* m_pImages;
    CSize m_sizeCell;
    BOOL m_bLaidOut;
    CVrxPToolbarButton* m_pSelected;
    int m_nScrollOffset;
    int m_nScrollMaximum;
    int m_nRowsPerPage;
};
