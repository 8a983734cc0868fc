#pragma once

// The window that shows a ribbon: a row of category tabs and, below it, the
// active category's panels. This is the bar's first form: it owns its
// categories, lays out its tab row and the active category, paints them
// through the current look, and routes the mouse and the command updates to
// its elements. Its caption, quick access toolbar, main button and the
// popups of a minimised ribbon come later.

#include "ribbon/CVrxPRibbonCategory.h"
#include "windows/CWnd.h"

class CVrxPRibbonBar : public CWnd
{
    DECLARE_DYNAMIC(CVrxPRibbonBar)
public:
    // Option bits; either of the two low bits means minimised.
    static constexpr DWORD optionMinimised = 0x01;
    static constexpr DWORD optionsMinimisedMask = 0x03;
    static constexpr int tabRowHeight = 24;
    static constexpr int tabGap = 2;

    CVrxPRibbonBar();
    ~CVrxPRibbonBar() override;

    BOOL Create(CWnd* pParent, const CRect& rect, UINT nID);

    // The bar takes the category and deletes it with itself.
    CVrxPRibbonCategory* AddCategory(CVrxPRibbonCategory* pCategory);
    int GetCategoryCount() const { return static_cast<int>(m_categories.GetSize()); }
    CVrxPRibbonCategory* GetCategory(int nIndex) const { return m_categories[nIndex]; }
    CVrxPRibbonCategory* GetActiveCategory() const { return m_pActive; }
    // FALSE for an invisible category or one of another bar.
    BOOL SetActiveCategory(CVrxPRibbonCategory* pCategory, BOOL bPopup = FALSE);
    // The element whose popup is open, in any category, or null.
    CVrxPBaseRibbonElement* DroppedDownElement();
    CVrxPBaseRibbonElement* LookupElementById(UINT nID, BOOL bVisibleOnly);

    DWORD GetOptions() const { return m_dwOptions; }
    BOOL IsMinimised() const { return (m_dwOptions & optionsMinimisedMask) != 0; }
    void SetMinimised(BOOL bMinimised);
    // Lays out the tab row and the active category in the client area.
    void RecalcLayout();
    // Asks the frame about every element of the active category.
    void UpdateCommandStates(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
    // The height the bar needs: its tab row and its tallest panel.
    int CalcHeight();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void LayoutTabs(CDC* pDC);
    CVrxPRibbonCategoryTabElement* TabAtPoint(CPoint point);
    void SelectRibbonFont(CDC& dc);

    CArray<CVrxPRibbonCategory*, CVrxPRibbonCategory*> m_categories;
    CVrxPRibbonCategory* m_pActive;
    DWORD m_dwOptions;
    BOOL m_bTracking;
    BOOL m_bCaptured;
};
