#pragma once

// The library's MDI main frame, in its first form: a framework MDI frame
// with the library's frame helper and bar manager. The bar manager lays out
// every bar of the frame, those that still size themselves (WM_SIZEPARENT:
// the menu bar, toolbars) along the frame's edges first, and the MDI client
// takes the rest. The menu bar shows the frame's menus in place of the
// window's menu; the workspace restores the frame's state after loading and
// stores it when the frame closes.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/frames/CVrxPFrameCaption.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/mdi/CVrxPMainClientAreaWnd.h"
#include "frames/CMDIFrameWnd.h"
#include "strings/CRect.h"

class CDC;
class COleClientItem;
class CRuntimeClass;
class CVrxPBaseControlBar;
class CVrxPDockingControlBar;
class CVrxPMDIChildWnd;

class CVrxPMDIFrameWnd : public CMDIFrameWnd, public CVrxPFrameSlots
{
    DECLARE_DYNAMIC(CVrxPMDIFrameWnd)
public:
    CVrxPMDIFrameWnd();

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Menu keys, and the mouse while a menu is open, come first.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The frame's own routing first; then the bar-list menu's items.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    // The bar manager hides its bars and the MDI tabs step aside for the
    // preview (CVrxPMDIFrameWndPreview.cpp).
    void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
    BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, HMENU hWindowMenu) override;
    // The bar manager lays out its dock sites and bars first; the bars of
    // the framework's own layout and then the MDI client share what is left.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // Remembers the Window menu that the child list goes into.
    HMENU GetWindowMenuPopup(HMENU hMenuBar) override;
    // The room is what the bar manager leaves once it has laid the bars
    // out; any border may be asked for, and one set takes the MDI client in
    // from that room.
    BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) override;
    // The bar manager's layout, then the MDI client's place.
    void ArrangeDockedBars(HDWP hdwp) override;
    // Places the MDI client and its tabs in what the bars leave.
    virtual void AdjustClientArea();
    // Asked first when the client area erases its background.
    virtual BOOL EraseClientArea(CDC*) { return FALSE; }
    // Told after the client area moved itself.
    virtual void OnClientAreaMoved(const CRect&, const CRect&) {}
    // The menu bar shows the menu (the default menu for NULL) and the
    // window keeps none; FALSE without a menu bar.
    virtual BOOL ApplyMenuToMenuBar(HMENU hMenu);
    // The menu bar shows the active child's icon and caption buttons while
    // that child is maximised; called whenever that may have changed.
    void UpdateMenuBarChildButtons();

    CVrxPFrameHelper& GetFrameHelper() { return m_helper; }
    CVrxPFrameBarManager& GetBarManager() { return m_barManager; }
    // The caption and borders when the look draws them.
    CVrxPFrameCaption& GetFrameCaption() { return m_caption; }
    // The menu and accelerator resource the frame was loaded from (0: none).
    UINT GetDefaultMenuId() const { return m_helper.resourceId; }

    // The sides (CBRS_ALIGN_* bits, 0xF000 all four) bars may dock at.
    void AllowDockingSides(DWORD dwAlignment);
    DWORD GetAllowedDockingSides() const { return m_barManager.GetDockSides(); }
    // Sides where panes may hide; each requested side once.
    BOOL CreateAutoHideSites(DWORD dwAlignment);
    // The bar manager docks the bar at the dock bar of that id (0: the
    // first that takes it), at the rectangle when one is given. A toolbar
    // docks only at sides it allows (AllowDocking) first.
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
    void ShowFrameBar(CVrxPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    CVrxPBaseControlBar* FindBarAtPoint(CPoint point, int nSensitivity, BOOL bExactBar, CRuntimeClass* pKind) const
    {
        return m_barManager.BarFromPoint(point, nSensitivity, bExactBar, pKind, FALSE, nullptr);
    }
    // Whether the screen point lies near a docking edge, and which.
    BOOL TestDockingEdge(CPoint point, DWORD& dwAlignment, BOOL& bInner) const
    {
        return m_barManager.IsPointNearDockSite(point, dwAlignment, bInner);
    }
    // The bar joins the frame's bars next to pExisting (after it or before
    // it); FALSE when it is listed already or pExisting is not.
    BOOL RegisterBarNextTo(CWnd* pBar, CWnd* pExisting, BOOL bAfter)
    {
        return m_barManager.InsertBar(pBar, pExisting, bAfter);
    }
    void EnableBarListMenu(BOOL bEnable, UINT nCustomizeCommand, LPCTSTR lpszCustomizeLabel, UINT nBarListItem,
                           BOOL bToolbarsOnlyInContextMenu = FALSE, BOOL bToolbarsOnlyInItem = FALSE);
    // The text is string resource nTextId.
    void AddWindowsManagerMenuItem(UINT nCommand, UINT nTextId, BOOL bShowAlways, BOOL bHelpButton);
    UINT GetWindowsManagerCommand() const { return m_nWindowsManagerCommand; }
    const CString& GetWindowsManagerText() const { return m_strWindowsManagerText; }
    // The other options keep their defaults.
    void SetMDITabsOptions(BOOL bEnable, BOOL bIcons, int nLocation, BOOL bCloseButton, int nStyle,
                           BOOL bOwnerTooltips);
    CVrxPMainClientAreaWnd& GetClientArea() { return m_clientArea; }
    // With a windows-manager command, the Window menu lists nine children
    // at most and then the command instead of the system's overflow entry.
    void ExtendWindowMenu();
    // The Window menu the MDI client was last given.
    void RememberWindowMenu(HMENU hWindowMenu) { m_hWindowMenu = hWindowMenu; }
    // The "Windows" dialog, modally.
    afx_msg void OnWindowsManager();
    // A window on a stored document of the saved tab arrangement; the
    // library's own opens none.
    virtual CVrxPMDIChildWnd* OpenDocumentWindow(LPCTSTR, CObject*) { return nullptr; }
    // A further window on the active child's document (Window New).
    virtual CVrxPMDIChildWnd* OpenAnotherWindow(LPCTSTR lpszDocument, CObject* pObject);
    // The item the active child's view shows in place; null for none.
    virtual COleClientItem* ActiveInPlaceItem();
    // The class of the objects the children's DocumentName hands over (a
    // common base for several): the saved tab arrangement stores and reads
    // back objects of it and its derived classes only; none without one.
    void RegisterDocumentClass(const CRuntimeClass* pClass) { m_pDocumentClass = pClass; }
    const CRuntimeClass* RegisteredDocumentClass() const { return m_pDocumentClass; }
    BOOL SaveMDITabsState(LPCTSTR lpszProfileName) { return m_clientArea.SaveState(lpszProfileName, 0); }
    BOOL LoadMDITabsState(LPCTSTR lpszProfileName) { return m_clientArea.LoadState(lpszProfileName, 0); }
    // Lays out again after the look changed.
    void OnChangeVisualManager();

    // With no context while the context-help command runs, the command
    // starts again; else the framework's help.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F) override;
    // Set while the context-help command runs.
    BOOL IsContextHelpRunning() const { return m_bContextHelp; }

    // Docking panes as MDI documents (CVrxPMDIFrameWndDocuments.cpp). Only
    // a frame that allows them offers them; the library's frames do not.
    virtual BOOL AllowsBarDocuments() const { return m_bBarDocuments; }
    void AllowBarDocuments(BOOL bAllow) { m_bBarDocuments = bAllow; }
    // A new MDI child showing the pane, or null when it cannot be made.
    virtual CVrxPMDIChildWnd* MakeBarDocument(CVrxPDockingControlBar* pBar);
    // The child's pane docks back and the child closes; FALSE when it
    // shows no pane.
    virtual BOOL MakeDocumentBar(CVrxPMDIChildWnd* pChild);
    // The menu of an MDI tab at the screen point: "Tabbed Document" for a
    // child that shows a pane (bit 0x10 of nAllowedItems), which docks the
    // pane back; and the windows-manager command while the frame's menu
    // has no Window menu to hold it. FALSE when nothing was offered.
    virtual BOOL ShowDocumentTabMenu(CPoint point, DWORD nAllowedItems, BOOL bTabDrop);
    // The windows-manager command is set and no Window menu shows it.
    BOOL WindowsManagerOnTabs();
    // Bit 0x10 when the active child shows a pane, outside full screen.
    DWORD DocumentTabMenuFlags();
    // Set once the frame closes (or its window goes without a close): its
    // children's panes go too, and nothing is laid out.
    BOOL IsClosing() const { return m_bClosing; }
    // The child whose own print preview shows; closing the frame then
    // closes that preview alone. The child sets and clears it.
    CVrxPMDIChildWnd* PreviewingChild() const { return m_pPreviewingChild; }
    void SetPreviewingChild(CVrxPMDIChildWnd* pChild) { m_pPreviewingChild = pChild; }
    // As the last WM_SIZE left them.
    BOOL WasMaximized() const { return m_helper.WasFrameMaximized(); }
    BOOL IsMinimized() const { return m_helper.IsFrameMinimized(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Accelerator commands count as used; none runs while customising, nor
    // one from an accelerator while a menu is open or the frame minimised.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextHelpCommand();
    afx_msg void OnNewWindow();
    // A right click on the MDI tabs or on the client area; FALSE when the
    // window is neither.
    BOOL OnMDIAreaContextMenu(HWND hWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // While the bars are hidden for a print preview the client area stays
    // as it is and the library's preview view takes what the bars leave:
    // TRUE then.
    BOOL PlacePreviewView();

    CVrxPFrameHelper m_helper;
    CVrxPMainClientAreaWnd m_clientArea;
    CVrxPFrameBarManager m_barManager;
    CVrxPFrameCaption m_caption;
    UINT m_nViewMenuBarItem;
    BOOL m_bViewMenuToolbarsOnly;
    UINT m_nWindowsManagerCommand;
    CString m_strWindowsManagerText;
    BOOL m_bWindowsManagerShowAlways;
    BOOL m_bWindowsManagerHelp;
    HMENU m_hWindowMenu;
    BOOL m_bBarDocuments = FALSE;
    BOOL m_bClosing = FALSE;
    BOOL m_bContextHelp = FALSE;
    CVrxPMDIChildWnd* m_pPreviewingChild = nullptr;
    const CRuntimeClass* m_pDocumentClass = nullptr;
};
