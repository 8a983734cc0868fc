#pragma once

// The library's MDI child frame. It gives the MDI client area its tab label
// and icon, keeps its tab up to date when its text or icon changes, and,
// without a system menu, covers the MDI client exactly instead of being
// maximised (its caption and borders lie outside the client). Like the main
// frame it has a frame helper and a bar manager of its own, so it carries
// docked bars (CVrxPMDIChildWndBars.cpp), and it is one of the library's
// frames: a change of look reaches it.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/frames/CVrxPFrameCaption.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "frames/CMDIChildWnd.h"
#include "strings/CRect.h"

class CDC;
class CRuntimeClass;
class CVrxPBaseControlBar;
class CVrxPBaseTabWnd;
class CVrxPDockingControlBar;
class CVrxPMDIFrameWnd;
class CVrxPToolbarButton;
struct CPrintPreviewState;

class CVrxPMDIChildWnd : public CMDIChildWnd, public CVrxPDockingFrameSlots
{
    DECLARE_DYNCREATE(CVrxPMDIChildWnd)
public:
    CVrxPMDIChildWnd();

    // The bar manager takes the child as its frame.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // While a menu is open its keys stay untranslated; Escape ends a tab
    // drag.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The bar manager hides the child's bars for a preview and shows them
    // after; the framework leaves the bars' states alone.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

    // A child without a system menu is shown maximised.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // The window text.
    virtual void TabLabel(CString& label) const;
    // The small icon the window has, else its class's.
    virtual HICON TabIcon() const;
    virtual BOOL ShowsOnTab() const { return TRUE; }
    // The windows-manager dialog lists the child, and may save it.
    virtual BOOL ListedInWindowsDialog() const { return TRUE; }
    virtual BOOL UnsavableInWindowsDialog() const { return FALSE; }
    // The name the saved tab arrangement keeps: the active document's path.
    // A child may hand over a new object to keep with it (the caller
    // deletes it).
    virtual CString DocumentName(CObject** ppObject);

    // The client area sets these: the tab window that shows this child, and
    // that the child is being destroyed.
    CVrxPBaseTabWnd* TabWindow() const { return m_pTabWnd; }
    void SetTabWindow(CVrxPBaseTabWnd* pTabWnd) { m_pTabWnd = pTabWnd; }
    BOOL IsClosing() const { return m_bClosing; }
    void SetClosing(BOOL bClosing) { m_bClosing = bClosing; }
    // Where the child lay while it had a system menu (MDI client coordinates).
    const CRect& NormalRect() const { return m_rectNormal; }

    // The docking pane shown as the child's document
    // (CVrxPMDIChildWndHosting.cpp): it fills the child without its caption
    // and goes back to the MDI frame, hidden, when the child is destroyed.
    void HostBar(CVrxPDockingControlBar* pBar);
    CVrxPDockingControlBar* GetHostedBar() const { return m_pHostedBar; }
    // The hosted pane is being destroyed: nothing of it is kept.
    void ForgetHostedBar() { m_pHostedBar = nullptr; }
    // The hosted pane, else the view (the first pane), takes what the bars
    // leave, less the border space.
    void AdjustDocumentArea();
    // The bar manager lays the bars out, and the document takes the rest.
    void RecalcLayout(BOOL bNotify = TRUE) override;

    // The child's own bars (CVrxPMDIChildWndBars.cpp). Unless the bar
    // manager is laying out already, the docked bars take their places and
    // the document the rest.
    void ArrangeDockedBars(HDWP hdwp = NULL) override;
    // A button's tooltip text; FALSE: the button's own.
    virtual BOOL SupplyButtonTooltip(CVrxPToolbarButton*, CString&) { return FALSE; }
    // A bar in a child never floats: it docks at any side, at the dock bar
    // of that id (0: the first that takes it). A bar that can neither dock
    // nor float is only listed.
    void PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId = 0, LPCRECT lpRect = nullptr);
    // FALSE when the bar is listed already.
    BOOL RegisterBar(CVrxPBaseControlBar* pBar, BOOL bTail = TRUE);
    BOOL RegisterBarNextTo(CWnd* pBar, CWnd* pExisting, BOOL bAfter)
    {
        return m_barManager.InsertBar(pBar, pExisting, bAfter);
    }
    // The bar leaves the frame's bars (the auto-hide sliders' list with
    // bFromAutoHideList), pReplacement taking its place; bDestroy destroys
    // its window, bRelayout lays the bars out again.
    BOOL UnregisterBar(CWnd* pBar, BOOL bDestroy = FALSE, BOOL bRelayout = FALSE, BOOL bFromAutoHideList = FALSE,
                       CWnd* pReplacement = nullptr)
    {
        return m_barManager.RemoveBarFromList(pBar, bDestroy, bRelayout, bFromAutoHideList, pReplacement);
    }
    CVrxPBaseControlBar* FindBarAtPoint(CPoint point, int nSensitivity, BOOL bExactBar, CRuntimeClass* pKind) const
    {
        return m_barManager.BarFromPoint(point, nSensitivity, bExactBar, pKind, FALSE, nullptr);
    }
    BOOL TestDockingEdge(CPoint point, DWORD& dwAlignment, BOOL& bInner) const
    {
        return m_barManager.IsPointNearDockSite(point, dwAlignment, bInner);
    }
    // Dock sites for the CBRS_ALIGN_* sides.
    BOOL AllowDockingSides(DWORD dwAlignment);
    CVrxPFrameHelper& GetFrameHelper() { return m_helper; }
    CVrxPFrameBarManager& GetBarManager() { return m_barManager; }
    // The MDI frame when it is the library's, else null.
    CVrxPMDIFrameWnd* GetLibraryMDIFrame() const { return m_pMDIFrame; }

    // The caption and borders when the look draws them
    // (CVrxPMDIChildWndNonClient.cpp): only while the child shows its own
    // frame, neither maximised nor inside a tab group.
    BOOL LookDrawsNonClient() const;
    CVrxPFrameCaption& GetFrameCaption() { return m_caption; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    void CoverMDIClient();
    void OnMDIActivateChild(WPARAM wParam, LPARAM lParam);
    void RestoreInPlaceHostFrame();
    // A print preview of the MDI frame ends (the preview may show this
    // child's view).
    void EndFramePreview();
    // The floating frames and the child windows go with the child.
    void DestroyOwnWindows();
    void OnSystemMenuChanged(DWORD dwOldStyle, DWORD dwNewStyle);
    void UpdateClientTabs(BOOL bEnsureVisible);
    void ReleaseHostedBar();
    BOOL PlaceViewAlone(BOOL bNotify);
    // TRUE when the message needs nothing more; nResult is its answer.
    BOOL HandleNonClient(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& nResult);

    CVrxPBaseTabWnd* m_pTabWnd;
    CVrxPFrameHelper m_helper;
    CVrxPMDIFrameWnd* m_pMDIFrame;
    BOOL m_bClosing;
    CVrxPFrameBarManager m_barManager;
    BOOL m_bWasMaximized;
    BOOL m_bMinimized;
    CRect m_rectNormal;
    BOOL m_bActive;
    CVrxPDockingControlBar* m_pHostedBar;
    CVrxPFrameCaption m_caption;
};
