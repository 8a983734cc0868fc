#pragma once

// The frameless window a drop-down toolbar button opens: it holds a toolbar
// that shows the source toolbar's own buttons, takes the mouse, and closes
// on a choice, a release outside it or the application's deactivation. It
// deletes itself when its window goes.

#include "frames/CMiniFrameWnd.h"
#include "toolbars/CVrxPToolBar.h"

class CVrxPDropDownToolbarButton;

class CVrxPDropDownToolBar : public CVrxPToolBar
{
    DECLARE_DYNCREATE(CVrxPDropDownToolBar)
public:
    CVrxPDropDownToolBar() : m_pOpener(nullptr) {}
    // The buttons are the source's: they go back to it, laid out as it
    // lays them, and are not deleted here.
    ~CVrxPDropDownToolBar() override;
    // The source's own buttons (the same objects), its command owner, the
    // images and sizes it draws with and its text labels.
    void TakeButtonsOf(CVrxPToolBar& source);
    void SetOpener(CVrxPDropDownToolbarButton* pOpener) { m_pOpener = pOpener; }
    // A bar that lives only while its button holds it down is no bar the
    // user shows or hides by name.
    BOOL IsListedInBarMenu() const override { return FALSE; }
    // The states are the source's owner's, whoever asks: the frame this bar
    // sits in handles none of the commands.
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // A chosen button becomes the opener's command and goes to the owner.
    BOOL HandleButtonCommand(CVrxPToolbarButton* pButton) override;
    // The button under the pointer looks pressed, as the press that dropped
    // the bar down still holds, and its command's prompt shows.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CVrxPDropDownToolbarButton* m_pOpener;
    CVrxPToolBar* m_pSource = nullptr;
};

class CVrxPDropDownFrame : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CVrxPDropDownFrame)
public:
    static constexpr UINT toolBarId = 59431;
    static constexpr int border = 3;

    explicit CVrxPDropDownFrame(CVrxPDropDownToolbarButton* pOpener = nullptr) : m_pOpener(pOpener) {}
    // An opener that still holds the frame lets go of it.
    ~CVrxPDropDownFrame() override;

    // Fits the bar, kept inside the work area of the monitor at the
    // requested point.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // Where a frame of the size goes from the point: one that would pass
    // the work area's right edge goes left of a vertical bar's window (at
    // nBarLeft) or against that edge, one that would pass its bottom goes
    // above the button (the button's rectangle in its bar) or the point.
    static CPoint PlaceInWorkArea(CPoint point, CSize size, const CRect& rectWork, BOOL bHorizontal, int nBarLeft,
                                  const CRect* pButton);

    // Creates and shows the window at the screen point; FALSE on failure.
    virtual BOOL CreateDropDown(CWnd* pBar, int x, int y, CVrxPToolBar* pSource);
    CVrxPDropDownToolBar& ToolBar() { return m_bar; }
    void ForgetOpener() { m_pOpener = nullptr; }

protected:
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CVrxPDropDownToolbarButton* m_pOpener;
    CVrxPToolBar* m_pSource = nullptr;
    CWnd* m_pBar = nullptr;
    CPoint m_pointRequested;
    CVrxPDropDownToolBar m_bar;
};
