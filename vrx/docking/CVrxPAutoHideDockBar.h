#pragma once

// The strip along one side of a frame that holds the buttons of the panes
// hidden at that side. Resting the mouse on a button slides its pane out
// from under the strip over the frame's middle; a click shows it at once and
// a second click hides it. Once neither the mouse nor the focus is in the
// pane, it slides back under the strip.

#include "collections/CPtrList.h"
#include "docking/CVrxPAutoHideSlide.h"
#include "windows/CWnd.h"

class CDC;
class CVrxPAutoHideButton;
class CVrxPDockingControlBar;

class CVrxPAutoHideDockBar : public CWnd
{
    DECLARE_DYNAMIC(CVrxPAutoHideDockBar)
public:
    static constexpr int buttonGap = 2;
    static constexpr int buttonPadding = 6;
    // How often an open pane checks whether it is still wanted.
    static constexpr UINT checkInterval = 700;
    // How long the mouse rests on a button before its pane slides in.
    static constexpr UINT hoverDelay = 400;
    static constexpr UINT slideInterval = 1;
    // Set: every slide is done in one step.
    static BOOL slideAnimationOff;

    CVrxPAutoHideDockBar();
    ~CVrxPAutoHideDockBar() override;

    // The strip's window along dwSide of the frame (one CBRS_ALIGN_* bit).
    BOOL Create(CWnd* pFrame, DWORD dwSide);
    DWORD GetSide() const { return m_dwSide; }
    // The strip's thickness across its side.
    int GetThickness() const;

    void AddPane(CVrxPDockingControlBar* pPane);
    BOOL RemovePane(CVrxPDockingControlBar* pPane);
    int GetButtonCount() const { return static_cast<int>(m_buttons.GetCount()); }
    CVrxPAutoHideButton* GetButton(int nIndex) const;
    // The button under a client point, or -1.
    int ButtonIndexAtPoint(CPoint point) const;
    void LayoutButtons();

    // The pane is at once in over the frame's middle, next to the strip, or
    // hidden.
    void ShowPane(CVrxPDockingControlBar* pPane, BOOL bShow);
    // The pane slides in from under the strip, or back under it.
    void SlidePane(CVrxPDockingControlBar* pPane, BOOL bIn);
    CVrxPDockingControlBar* GetShownPane() const { return m_pShown; }
    BOOL IsSliding() const { return m_slide.IsRunning(); }

protected:
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR checkTimerId = 1;
    static constexpr UINT_PTR hoverTimerId = 2;
    static constexpr UINT_PTR slideTimerId = 3;

    static BOOL IsPartOfPane(HWND hWnd, CVrxPDockingControlBar* pPane);
    void RelayoutFrame();
    int TextHeight() const;
    // The pane's place, in its frame's client coordinates, when fully in.
    CRect FullPaneRect(CVrxPDockingControlBar* pPane) const;
    BOOL HoldsPane(CVrxPDockingControlBar* pPane) const;
    CVrxPAutoHideButton* ButtonOf(CVrxPDockingControlBar* pPane) const;
    // TRUE when nothing keeps the shown pane in.
    BOOL CanSlideOut() const;
    void OnHoverTimer();
    void OnSlideTimer();
    void EndSlide();

    DWORD m_dwSide;
    CPtrList m_buttons;
    CVrxPDockingControlBar* m_pShown;
    CVrxPAutoHideSlide m_slide;
    BOOL m_bHoverPending;
};
