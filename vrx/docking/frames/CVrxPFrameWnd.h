#pragma once

// The library's single-document frame: the MDI frame's frame helper and bar
// manager without the MDI parts. The bar manager lays out the bars, and the
// frame's view (the pane with the first pane id) takes what they leave. A
// frame that another frame previews through asks that one to close its
// preview instead of closing. View > Toolbar, Status Bar and Rebar show and
// hide the bars with those ids.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/frames/CVrxPFrameCaption.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "frames/CFrameWnd.h"

class COleClientItem;
class CRuntimeClass;
class CVrxPBaseControlBar;

class CVrxPFrameWnd : public CFrameWnd, public CVrxPFrameSlots
{
    DECLARE_DYNCREATE(CVrxPFrameWnd)
public:
    CVrxPFrameWnd();

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Menu keys and the mouse while a menu is open come first; a key owed
    // to a control on a toolbar is not translated into an accelerator.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The window keeps no menu of its own while the menu bar shows it.
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    // The menu changes at once, and once more at the next idle update.
    void DelayUpdateFrameMenu(HMENU hMenuAlt) override;
    // The bar manager hides its bars for the preview and shows them after.
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;

    // The room is what the bar manager left at its last layout; any border
    // may be asked for, and one set takes the view in from that room.
    BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;

    // The bar manager's layout, then the view's place.
    void ArrangeDockedBars(HDWP hdwp) override;
    // The view takes the bar manager's outer rectangle less the border
    // space.
    virtual void AdjustClientArea();
    // The item the active view shows in place; null for none.
    virtual COleClientItem* ActiveInPlaceItem();

    // With no context while the context help runs, it starts again; else
    // the framework's help. The frame maps no command to it.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
    // The library's context help (the toolbars hot-track while it runs).
    void RunContextHelp();
    BOOL IsContextHelpRunning() const { return m_bContextHelp; }

    BOOL RegisterBarNextTo(CWnd* pBar, CWnd* pExisting, BOOL bAfter)
    {
        return m_barManager.InsertBar(pBar, pExisting, bAfter);
    }
    void AllowDockingSides(DWORD dwAlignment);
    // The bar manager docks the bar at the dock bar of that id (0: the
    // first that takes it), at the rectangle when one is given.
    void PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId = 0, LPCRECT lpRect = nullptr);
    // FALSE when the bar is listed already. A ribbon that takes the
    // caption's place becomes the frame's ribbon.
    BOOL RegisterBar(CWnd* pBar, BOOL bTail = TRUE)
    {
        m_helper.NoteRegisteredBar(pBar);
        const BOOL bAdded = m_barManager.AddBar(pBar, bTail);
        m_caption.OnBarRegistered(pBar);
        return bAdded;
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
    // Whether the screen point lies near a docking edge, and which.
    BOOL TestDockingEdge(CPoint point, DWORD& dwAlignment, BOOL& bInner) const
    {
        return m_barManager.IsPointNearDockSite(point, dwAlignment, bInner);
    }
    CVrxPFrameHelper& GetFrameHelper() { return m_helper; }
    CVrxPFrameBarManager& GetBarManager() { return m_barManager; }
    // The caption and borders when the look draws them.
    CVrxPFrameCaption& GetFrameCaption() { return m_caption; }
    // As the last WM_SIZE left them.
    BOOL WasMaximized() const { return m_helper.WasFrameMaximized(); }
    BOOL IsMinimized() const { return m_helper.IsFrameMinimized(); }
    // The frame whose print preview shows through this one, or null.
    CFrameWnd* previewingFrame;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Accelerator commands count as used; none runs while customising, nor
    // one from an accelerator while a menu is open or the frame minimised.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

    DECLARE_MESSAGE_MAP()

private:
    CVrxPFrameHelper m_helper;
    CVrxPFrameBarManager m_barManager;
    CVrxPFrameCaption m_caption;
    BOOL m_bContextHelp = FALSE;
};
