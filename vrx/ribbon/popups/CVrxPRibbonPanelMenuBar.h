#pragma once

// The item area of every ribbon popup. It shows copies of ribbon elements
// through a private panel (a collapsed panel's popup, a button's list of
// sub-elements, the quick access toolbar's hidden elements) or a private
// copy of a category (the minimised ribbon's popup), and gives them the
// mouse, the keys, the timers that open and close their own popups, and the
// tooltip. A copy acts for its source: its command goes out with the
// source's id.

#include "controls/CScrollBar.h"
#include "ribbon/CVrxPBaseRibbonElement.h"
#include "toolbars/CVrxPPopupMenuBar.h"

class CToolTipCtrl;
class CVrxPRibbonBar;
class CVrxPRibbonCategory;
class CVrxPRibbonPanel;
class CVrxPRibbonPaletteButton;

class CVrxPRibbonPanelMenuBar : public CVrxPPopupMenuBar
{
    DECLARE_DYNAMIC(CVrxPRibbonPanelMenuBar)
public:
    static constexpr UINT openTimer = 1;
    static constexpr UINT closeTimer = 2;
    // What an elements-mode bar with nothing to show measures.
    static constexpr int emptySize = 10;

    // A copy of the panel, its elements linked to the panel's own.
    explicit CVrxPRibbonPanelMenuBar(CVrxPRibbonPanel* pPanel);
    // A copy of the category, exactly nWidth x nHeight.
    CVrxPRibbonPanelMenuBar(CVrxPRibbonCategory* pCategory, int nWidth, int nHeight);
    // Compact copies of the elements in one panel; pRibbonWnd lends its font.
    CVrxPRibbonPanelMenuBar(CWnd* pRibbonWnd, const CVrxPRibbonElementArray& elements);
    // A palette's drop-down: its menu items and copies of its image icons.
    explicit CVrxPRibbonPanelMenuBar(CVrxPRibbonPaletteButton* pPalette);
    ~CVrxPRibbonPanelMenuBar() override;

    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
    virtual void PaintBar(CDC* pDC);
    // The size of the content, without the popup's border.
    virtual CSize CalcMenuSize();
    CSize MeasureButtonsExtent(BOOL) override { return CalcMenuSize(); }
    void LayoutButtons() override;
    // The panel's keyboard navigation; FALSE without a panel.
    BOOL HandleNavigationKey(UINT nKey);
    void CloseOpenSubmenu() override;
    void OpenScheduledSubmenu() override;
    virtual BOOL AllowsContextMenu() const;
    virtual BOOL ClosesPopupOnDoubleClick() const;
    // Fires the element's command by posting and closes the popup.
    virtual void OnElementClicked(CVrxPBaseRibbonElement* pElement);
    // pElement: the newly highlighted element, or null.
    virtual void OnHighlightChanged(CVrxPBaseRibbonElement* pElement);
    virtual void PaintOverFrame(CDC* pDC);

    void HideToolTip();
    void NotifyPanelHover(BOOL bHot);

    // The elements refilled: copies of pElements, compact, in this bar.
    void Fill(CWnd* pRibbonWnd, const CVrxPRibbonElementArray& elements, BOOL bInPanelMenu);

    CVrxPRibbonPanel* GetPanel() const { return m_pPanel; }
    CVrxPRibbonCategory* GetCategory() const { return m_pCategory; }
    CVrxPRibbonPanel* GetSourcePanel() const { return m_pSourcePanel; }
    // The ribbon bar whose font, tips and quick access menu the bar uses,
    // or null.
    CVrxPRibbonBar* GetRibbonBar() const;
    // The window the popups of the shown elements belong to.
    CWnd* GetOwnerWindow() const { return m_pRibbonWnd; }
    BOOL IsElementsMode() const { return m_bElementsMode; }
    BOOL IsFixedSize() const { return m_bFixedSize; }
    // 0 for the height: as high as the content.
    void SetFixedSize(int nWidth, int nHeight);
    BOOL IsQuickAccessOverflow() const { return m_bQuickAccessOverflow; }
    void SetQuickAccessOverflow(BOOL bOn) { m_bQuickAccessOverflow = bOn; }
    void AllowContextMenu(BOOL bAllow) { m_bContextMenuAllowed = bAllow; }
    CVrxPBaseRibbonElement* GetOpenElement() const { return m_pOpenElement; }
    CVrxPBaseRibbonElement* GetPendingElement() const { return m_pPendingElement; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }

    // The bar of the ribbon popup around the element that opened this bar's
    // popup: this popup is a submenu of that one.
    CVrxPRibbonPanelMenuBar* OpenerBar() const;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void CreateToolTip();
    // The element of the category or the panel that holds an open popup.
    CVrxPBaseRibbonElement* DroppedDownElement() const;
    CVrxPBaseRibbonElement* ElementAt(CPoint point) const;
    CPoint CursorInClient() const;
    // The open element's popup closes now; the popup holding this bar takes
    // the menu's keys again.
    void CloseOpenElementNow();
    // The panel laid out at nWidth within nHeight: TRUE when an element
    // ended compact.
    BOOL ArrangeLeavesCompact(CDC* pDC, int nWidth, int nHeight);

    CVrxPRibbonPanel* m_pPanel = nullptr;
    CVrxPRibbonCategory* m_pCategory = nullptr;
    CVrxPRibbonPanel* m_pSourcePanel = nullptr;
    CWnd* m_pRibbonWnd = nullptr;
    BOOL m_bElementsMode = FALSE;
    BOOL m_bFixedSize = FALSE;
    CSize m_sizePreferred = CSize(0, 0);
    CVrxPBaseRibbonElement* m_pOpenElement = nullptr;
    // The open element's popup is to close when the close timer fires.
    BOOL m_bClosePending = FALSE;
    CVrxPBaseRibbonElement* m_pPendingElement = nullptr;
    CSize m_sizeCategory = CSize(0, 0);
    BOOL m_bQuickAccessOverflow = FALSE;
    BOOL m_bContextMenuAllowed = TRUE;
    BOOL m_bTrackingLeave = FALSE;
    // A key moved the highlight: an open element's popup closes at once.
    BOOL m_bHandlingKey = FALSE;
    CToolTipCtrl* m_pToolTip = nullptr;
    // Beside a palette's icons only.
    CScrollBar m_scrollBar;
};
