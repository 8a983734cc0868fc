#pragma once

// The frameless window a drop-down toolbar button opens: it holds a toolbar
// with copies of the source toolbar's buttons, takes the mouse, and closes
// on a choice, a release outside it or the application's deactivation. It
// deletes itself when its window goes.

#include "toolbars/CVrxPToolBar.h"
#include "windows/CWnd.h"

class CVrxPDropDownToolbarButton;

class CVrxPDropDownToolBar : public CVrxPToolBar
{
    DECLARE_DYNCREATE(CVrxPDropDownToolBar)
public:
    CVrxPDropDownToolBar() : m_pOpener(nullptr) {}
    // The source's buttons, copied, its command owner, its own images and
    // its text labels.
    void TakeButtonsOf(const CVrxPToolBar& source);
    void SetOpener(CVrxPDropDownToolbarButton* pOpener) { m_pOpener = pOpener; }
    // A bar that lives only while its button holds it down is no bar the
    // user shows or hides by name.
    BOOL IsListedInBarMenu() const override { return FALSE; }

protected:
    // A chosen button becomes the opener's command and goes to the owner.
    BOOL HandleButtonCommand(CVrxPToolbarButton* pButton) override;
    // The button under the pointer looks pressed, as the press that dropped
    // the bar down still holds, and its command's prompt shows.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CVrxPDropDownToolbarButton* m_pOpener;
};

class CVrxPDropDownFrame : public CWnd
{
    DECLARE_DYNCREATE(CVrxPDropDownFrame)
public:
    static constexpr UINT toolBarId = 59431;
    static constexpr int border = 3;

    explicit CVrxPDropDownFrame(CVrxPDropDownToolbarButton* pOpener = nullptr) : m_pOpener(pOpener) {}
    // An opener that still holds the frame lets go of it.
    ~CVrxPDropDownFrame() override;

    // Creates and shows the window at the screen point; FALSE on failure.
    virtual BOOL CreateDropDown(CWnd* pBar, int x, int y, CVrxPToolBar* pSource);
    CVrxPDropDownToolBar& ToolBar() { return m_bar; }
    void ForgetOpener() { m_pOpener = nullptr; }

protected:
    // Fits the bar, kept inside the work area of its monitor.
    void RecalcLayout(CPoint point);
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CVrxPDropDownToolbarButton* m_pOpener;
    CVrxPToolBar* m_pSource = nullptr;
    CWnd* m_pBar = nullptr;
    CVrxPDropDownToolBar m_bar;
};
