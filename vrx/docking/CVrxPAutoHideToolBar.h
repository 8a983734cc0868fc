#pragma once

// The bar in an auto-hide strip that holds the button of an auto-hidden
// pane. Resting the mouse on a button slides its pane in; a click gives it
// the focus, which keeps it in. The toolbars of panes that were tabs
// together form a group, whose active member shows its label.

#include "collections/CPtrList.h"
#include "docking/CVrxPControlBar.h"

class CVrxPAutoHideButton;
class CVrxPAutoHideDockBar;
class CVrxPDockingControlBar;

class CVrxPAutoHideToolBar : public CVrxPControlBar
{
    DECLARE_DYNCREATE(CVrxPAutoHideToolBar)
public:
    static constexpr UINT_PTR hoverTimerId = 1;

    CVrxPAutoHideToolBar();
    ~CVrxPAutoHideToolBar() override;

    // The toolbar's window in its strip.
    BOOL Create(CVrxPAutoHideDockBar* pStrip, UINT nID);

    // Null when the button could not be made.
    CVrxPAutoHideButton* AddButton(CVrxPDockingControlBar* pPane, DWORD dwAlignment);
    // The last button gone, the toolbar leaves its strip and destroys its
    // window.
    BOOL RemoveButton(CVrxPDockingControlBar* pPane);
    BOOL SetPaneButtonVisible(CVrxPDockingControlBar* pPane, BOOL bVisible);
    void UpdateVisibility();
    int CountVisibleButtons() const;
    int GetButtonCount() const { return static_cast<int>(m_buttons.GetCount()); }
    CVrxPAutoHideButton* GetButton(int nIndex) const;
    CVrxPAutoHideButton* ButtonOf(const CVrxPDockingControlBar* pPane) const;
    CVrxPDockingControlBar* GetFirstPane() const;
    // Every pane of the toolbar leaves auto-hide (RestorePane); the last
    // one takes the toolbar with it.
    void RestorePanes(CVrxPDockingControlBar* pDockNextTo);
    CVrxPAutoHideButton* ButtonAtPoint(int x, int y) const;
    void DeleteAllButtons();
    CVrxPAutoHideDockBar* GetStrip() const;

    CSize CalcBarSize(BOOL bStretch, BOOL bHorizontal) override;
    CSize CalcSizeForLength(int nLength, BOOL bVertical) override;
    void PaintBar(CDC* pDC) override;
    void SetActiveInGroup(int nActive) override;
    BOOL ShowWindowPositionMenu(int, int) override { return FALSE; }
    // Its panes are listed themselves.
    BOOL IsListedInBarMenu() const override { return FALSE; }
    BOOL IsHoverPending() const { return m_bHoverPending; }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnNcDestroy();

    DECLARE_MESSAGE_MAP()

    void PostNcDestroy() override;

private:
    CPtrList m_buttons;
    BOOL m_bHoverPending;
};
