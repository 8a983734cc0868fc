#pragma once

// A desktop application bar: a top-level window that docks to one edge of
// the screen through the shell's application-bar service, so that other
// windows keep out of its area, or floats. It can auto-hide (slide away to a
// 2-pixel strip, back when the mouse comes), stay on top, be dragged between
// the edges and floating, and keep its settings under "VrxPAppBars" (key
// "<path>VrxPAppBar-<id>", values as CVrxPAppBarRecord reads them). The look
// paints its frame and caption.

#include "docking/frames/CVrxPAppBarRecord.h"
#include "strings/CRect.h"
#include "windows/CWnd.h"

#include <shellapi.h>

class CVrxPAppBarWnd : public CWnd
{
    DECLARE_SERIAL(CVrxPAppBarWnd)
public:
    static constexpr int sideLeft = CVrxPAppBarRecord::sideLeft;
    static constexpr int sideTop = CVrxPAppBarRecord::sideTop;
    static constexpr int sideRight = CVrxPAppBarRecord::sideRight;
    static constexpr int sideBottom = CVrxPAppBarRecord::sideBottom;
    static constexpr int sideFloating = CVrxPAppBarRecord::sideFloating;
    static constexpr int noSide = -1;

    // The m_allowed flags.
    static constexpr DWORD allowLeftRight = 0x01;
    static constexpr DWORD allowTopBottom = 0x02;
    static constexpr DWORD allowFloating = 0x04;
    static constexpr DWORD allowAutoHide = 0x10;
    static constexpr DWORD allowAlwaysOnTop = 0x20;

    static constexpr UINT_PTR autoHideTimerId = 1;
    static constexpr UINT autoHideTimerMs = 500;
    static constexpr int slideMs = 200;
    // What is left of an auto-hidden bar along its edge.
    static constexpr int hiddenStrip = 2;
    static constexpr char defaultCaption[] = "SideBar";
    static constexpr char keyFormat[] = "%sVrxPAppBar-%d";

    CVrxPAppBarWnd();
    ~CVrxPAppBarWnd() override;

    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nId);
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nId);
    virtual void GetFrameSizes(CRect* pRect) const;
    virtual void GetCaptionRect(CRect* pRect) const;
    virtual void GetCaptionText(CString* pText) const;
    virtual void DrawFrame(CDC* pDC);
    virtual void DrawCaption(CDC* pDC);
    virtual LRESULT HitTest(int x, int y, BOOL bCaptionIsCaption);
    virtual BOOL IsFloating() const { return !m_registered; }
    virtual void GetScreenRect(CRect* pRect) const;
    virtual void OnPositionChanged();
    virtual void OnFullScreenApp(BOOL bOpen);
    virtual void OnWindowArrange(BOOL bBeginning);
    virtual void SetOptions(BOOL bAutoHide, BOOL bAlwaysOnTop);

    // Where a drag with the cursor at that screen point puts the bar: the
    // side it docks at, sideFloating, or noSide when it may do neither.
    static int DragSide(CPoint cursor, CRect rectWork, CSize screen, DWORD dwAllowed, BOOL bCtrl);

    BOOL Register();
    BOOL Unregister();
    void QueryPos(CRect& rect);
    void SetShellPos(CRect& rect);
    BOOL SetAutoHideBar(int nEdge, BOOL bEnable);
    void AdjustDockRect(CRect& rect);
    BOOL SetPos(int nSide, CRect rect, BOOL bMove, BOOL bNoQuery);
    BOOL DockTo(int nSide, BOOL bMove, BOOL bNoQuery);
    void SyncFromWindow();
    BOOL SetAutoHide(BOOL bEnable, BOOL bMove, BOOL bNoQuery);
    void SlideTo(const CRect& rectTarget);
    void SlideOut();
    void SlideIn();
    BOOL Float();
    BOOL SetSide(int nSide);

    BOOL m_autoHide;
    BOOL m_alwaysOnTop;
    int m_side;
    int m_dockDims[CVrxPAppBarRecord::sideCount];
    CRect m_floatRect;
    BOOL m_noSlide;
    int m_captionHeight;
    HWND m_captionSource;
    DWORD m_allowed;
    BOOL m_registered;
    BOOL m_autoHidden;
    BOOL m_slidOut;
    BOOL m_dockedInDrag;
    BOOL m_dragging;
    CRect m_dragRect;
    CPoint m_dragStart;
    int m_dragStartSide;
    BOOL m_sizing;
    CRect m_dockedRect;
    BOOL m_updating;
    BOOL m_settingPos;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnDestroy();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnCancelMode();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnAppBarCallback(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEnterSizeMove();
    afx_msg void OnExitSizeMove();

    DECLARE_MESSAGE_MAP()

private:
    APPBARDATA ShellData(int nEdge) const;
    CRect ScreenStrip(int nSide, int nThickness) const;
    // One step of a drag: docks at the nearer edge or floats (steps 1 to 5).
    void DragTo(CPoint point);
    void FloatDragTo(CPoint point);
    // The auto-hide registration follows the bar after a drag or a new side.
    void PlaceAfterMove(int nSide, BOOL bDock);
};
