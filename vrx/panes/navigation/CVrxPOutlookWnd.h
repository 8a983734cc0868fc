#pragma once

// The page window of an outlook bar: instead of tabs, one full-width page
// button per page, stacked, with the active page's window between them.
// In the classic look the buttons up to the active page sit at the top and
// the rest at the bottom; in the 2003 look a caption with the active page's
// label tops the page, and below it an 8-pixel splitter, a stack of as many
// page buttons as the user chose, and a row of icons for the other pages.

#include "panes/CVrxPBaseTabWnd.h"
#include "panes/navigation/CVrxPOutlookBarToolBar.h"
#include "panes/navigation/CVrxPPageScrollButton.h"

class CVrxPOutlookBar;

class CVrxPOutlookWnd : public CVrxPBaseTabWnd
{
    DECLARE_DYNCREATE(CVrxPOutlookWnd)
public:
    // The customise menu's commands.
    static constexpr UINT idShowMoreButtons = 61952;
    static constexpr UINT idShowFewerButtons = 61953;
    static constexpr UINT idNavigationOptions = 61954;
    static constexpr int splitterHeight = 8;

    CVrxPOutlookWnd();

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The parent outlook bar, when the parent is one.
    CVrxPOutlookBar* OutlookBar() const;
    BOOL IsIn2003Mode() const;

    void RecalcTabHeight() override;
    void ArrangeTabs() override;
    BOOL ActivateTab(int nIndex) override;

    // The 2003 bottom stack.
    void GrowButtonStack();
    void ShrinkButtonStack();
    BOOL CanGrowButtonStack() const { return shownButtons < maxShownButtons; }
    BOOL CanShrinkButtonStack() const { return shownButtons > 0; }
    // "Navigation Pane Options" runs modally; its OK lays the pages out
    // again.
    void OpenPageOrderDialog();
    int ShownButtons() const { return shownButtons; }
    void SetShownButtons(int nCount) { shownButtons = nCount; }
    int MaxShownButtons() const { return maxShownButtons; }

    // The two page-button stacks (client coordinates): the buttons that
    // follow each other from the first page, and the rest.
    void GetTabAreaRects(CRect& rectUpper, CRect& rectLower) const;
    BOOL IsTabDetachable(int nIndex) const override;
    // The row the page icons take in the 2003 look.
    int IconRowHeight() const;
    // The two scroll buttons on the page buttons around the page (never in
    // the 2003 look); a click reaches the outlook bar's OnScrollButton, 0
    // for the upper one and 1 for the lower one.
    void ShowScrollButtons(BOOL bShow, BOOL bEnableUpper, BOOL bEnableLower);
    BOOL ScrollButtonsShown() const { return scrollButtonsShown; }
    CVrxPPageScrollButton& UpperScrollButton() { return upperScroll; }
    CVrxPPageScrollButton& LowerScrollButton() { return lowerScroll; }
    static constexpr int upperScrollGlyph = 24;
    static constexpr int lowerScrollGlyph = 13;
    static constexpr int scrollRepeatDelay = 100;
    // A click on a page button slides the pages over, in steps of
    // pageSlideStep pixels pageSlideDelay ms apart; off at first.
    static BOOL AnimatePageSwitch;
    static constexpr int pageSlideStep = 30;
    static constexpr DWORD pageSlideDelay = 10;

    CRect pageRect;
    CRect captionRect;
    CRect splitterRect;
    CRect iconRowRect;
    int borderWidth = 0;
    // TA_LEFT, TA_RIGHT, else centred (classic look).
    int pageTextAlign = 6;
    CVrxPOutlookBarToolBar pageIcons;

protected:
    BOOL IsPtInTabArea(CPoint point) const override;
    // Off the page buttons: the parent's.
    CWnd* WindowAtPointOutsideTabs(CPoint point) const override
    {
        return TabIndexFromPoint(point) >= 0 ? nullptr : GetParent();
    }
    void OnTabListChanged() override { shownButtons = -1; }
    // An outlook button dragged over a page button (in customise mode)
    // opens that page, so that it can be dropped there.
    DROPEFFECT HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        return HandleDragOver(pDataObject, dwKeyState, point);
    }
    DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // -1 stands for the page button being pressed.
    int ResolveTabIndex(int nIndex) const override { return nIndex == -1 ? stackedPressTab : nIndex; }
    void AdjustRenameEditRect(CRect& rect) override { rect.DeflateRect(1, 1); }

    void DrawPageButton(CDC& dc, int nIndex);
    CFont* PageFont() const;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnCustomizeCommand(UINT nID);
    afx_msg void OnUpdateStackCommand(CCmdUI* pCmdUI);
    afx_msg void OnPageIconCommand(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    void RelayoutFromCommand();
    void SlidePages(int nOld, int nNew, CWnd& oldPage, CWnd& newPage);
    void EndSplitterDrag();

    // The square on the right of a page button, in client coordinates.
    void PlaceScrollButton(CVrxPPageScrollButton& button, int x, int y, int nSize);

    CVrxPPageScrollButton upperScroll;
    CVrxPPageScrollButton lowerScroll;
    BOOL scrollButtonsShown = FALSE;
    int shownButtons = -1;
    int maxShownButtons = 0;
    BOOL splitterDrag = FALSE;
    BOOL layoutFromCommand = FALSE;
};
