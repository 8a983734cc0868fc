#pragma once

// The bar the user drags, floats and docks: toolbars, the menu bar and the
// panes derive from it. It keeps the margins of its client area, a saved
// layout rectangle that its dock-bar row fits it by (in the parent's client
// coordinates), a minimum size, the drag state and its recent floating and
// docked places.
//
// Registry: VrxPBuildRegistryPath("VrxControlBars", profile) +
// "VrxPControlBar-<id>" (or "VrxPControlBar-<id><sub-index in hex>"), then
// the base bar's key:
//   "ID" REG_DWORD, "RectRecentFloat" and "RectRecentDocked" REG_BINARY
//   16 bytes (left, top, right, bottom, int32 little-endian),
//   "RecentFrameAlignment", "RecentRowIndex", "IsFloating", "MRUWidth",
//   "PinState" REG_DWORD.

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDragTracker.h"

class CRuntimeClass;

class CVrxPControlBar : public CVrxPBaseControlBar
{
    DECLARE_DYNCREATE(CVrxPControlBar)
public:
    static constexpr const char barsSection[] = "VrxControlBars";
    static constexpr const char barKeyFormat[] = "%sVrxPControlBar-%d";
    static constexpr const char barSubKeyFormat[] = "%sVrxPControlBar-%d%x";
    static constexpr int noMruWidth = 32767;
    // Pixels a gripper takes from the client area.
    static constexpr int gripperSize = 7;
    // Docking methods.
    static constexpr int dockByWindowMenu = 0;
    static constexpr int dockByMouse = 1;
    static constexpr int dockToRecentPlace = 2;
    static constexpr int dockWhileApplying = 3;
    static constexpr int dockAtRect = 4;
    static constexpr int dockAfterOutline = 5;
    // Commands of the window-position menu.
    static constexpr int commandFloating = -102;
    static constexpr int commandDocking = -103;
    static constexpr int commandAutoHide = -104;
    static constexpr int commandHide = -105;
    static constexpr int commandTabbedDocument = -106;

    CVrxPControlBar();
    // A floating frame asks its bar's virtuals while the bar's window ends.
    ~CVrxPControlBar() override;

    BOOL DocksAtFrameSide() const override { return FALSE; }
    BOOL CanDockToSite(const CVrxPBaseControlBar* pSite) const override;
    void SyncLayoutRect() override;
    BOOL StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    BOOL RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    void CopyStateFrom(const CVrxPBaseControlBar& bar) override;

    BOOL DockToTarget(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod) override;
    // Floats the bar in a floating frame whose client area is at rectScreen;
    // method 1 keeps the grab point under the cursor. FALSE only when the
    // frame cannot be made.
    BOOL FloatBar(const CRect& rectScreen, int nMethod, BOOL bShow) override;
    // A frame of the floating-frame class, owned by the bar's frame, at
    // rectScreen; null (nothing left behind) when it cannot be made.
    CVrxPMiniFrameWnd* CreateFloatingFrame(const CRect& rectScreen) override;
    // A floating bar may refuse before anything changes.
    virtual BOOL PrepareFloat(const CRect& /*rectScreen*/, int /*nMethod*/) { return TRUE; }
    // The end of an outline drag: the dock bar under the cursor takes the
    // bar at the outline's place, else the one at the frame side the
    // outline showed. bDone tells whether the bar docked; the answer is
    // the site that took it, or null when the bar should float.
    virtual CVrxPBaseControlBar* DockAtDropTarget(BOOL& bDone);
    void LeaveCurrentSite(CWnd* pNewParent, BOOL bDelay) override;
    BOOL OnAfterReparent(CWnd* pOldParent) override;
    void DetachFromSite(BOOL bNoLayout) override;

    // The window-position menu at the screen point, and what its command
    // does. FALSE when nothing was shown (no context-menu manager, a bar
    // that may neither dock nor float, or a refusal of the hook).
    virtual BOOL ShowWindowPositionMenu(int x, int y);
    // A slot nothing in the library asks; it consults the alignment and
    // answers 10 whatever it is.
    virtual int ReservedQuery() const
    {
        IsAlignedHorizontally();
        return 10;
    }
    // The step a slider sizing the bar keeps to; -1: any size.
    virtual int GetResizeStep() const { return -1; }
    // Whether the bar list may offer the bar, and under what label.
    virtual BOOL IsListedInBarMenu() const { return TRUE; }
    virtual void GetBarCaption(CString& text) const;
    virtual BOOL PrepareWindowPositionMenu(HMENU /*hMenu*/) { return TRUE; }
    virtual BOOL AcceptWindowPositionCommand(UINT /*nCommand*/) { return TRUE; }
    // The bar shown as an MDI tabbed document (with bActiveOnly FALSE a tab
    // group makes each of its visible tabs one), and docked again from
    // there; the docking panes do both.
    virtual void MakeTabbedDocument(BOOL /*bActiveOnly*/) {}
    virtual BOOL LeaveTabbedDocument() { return FALSE; }
    // What a chosen command does (menus carry its low word, sign-extended
    // here).
    void RunWindowPositionCommand(int nCommand);
    // The close button's and the menu's Hide: the bar hides, its frame lays
    // out again.
    virtual void HandleCloseButton();
    virtual void ToggleAutoHide() {}

    virtual BOOL IsInDragMode() const { return inDragMode; }
    // Set while the bar, or its floating frame for it, runs a drag; the
    // dock bar asks.
    virtual void SetDragMode(BOOL bOn) { inDragMode = bOn; }
    // A tab of a tabbed pane's or tabbed toolbar's tab window (also through
    // a wrapper pane).
    BOOL IsInTabWindow() const override;
    // Whether the bar agrees to leave its tab window in that way (0 asked by
    // the tabbed pane, 1 dragged out, 2 double click); it may set the
    // rectangle it floats at.
    virtual BOOL ConfirmDetach(CRect& /*rectFloat*/, int /*nMode*/) { return TRUE; }
    virtual CSize GetMinimumSize() const { return minimumSize; }
    // How much shorter along its side the window is than its saved rectangle.
    virtual int GetMissingLength() const;
    // How much longer along its side the window is than its minimum (may be
    // negative).
    virtual int GetSpareLength() const;
    virtual BOOL CanShareRow() const { return exclusiveRow == 0; }
    virtual void SetExclusiveRow(int nMark) { exclusiveRow = nMark; }
    virtual int GetExclusiveRow() const { return exclusiveRow; }
    virtual void SetActiveInGroup(int nActive) { activeInGroup = nActive; }
    // Grows the window's end by at most its missing length or shrinks it by
    // at most its spare length; the applied delta. The hooks see it before
    // (and may change it) and after the window moved.
    virtual int StretchBy(int nDelta);
    virtual void OnBeforeStretch(int& /*nDelta*/) {}
    virtual void OnAfterStretch(int /*nDelta*/) {}
    // The window goes to rect (screen), kept at least its minimum size
    // unless bNoMinimum; the size change.
    virtual CSize ResizeToRect(const CRect& rectScreen, BOOL bNoMinimum);
    virtual CSize GetSizeChange(const CRect& rectScreen) const;
    // The window takes the size the bar computes for its layout, unless a
    // rebar's band or its own floating frame sizes it; docked, its layout
    // rectangle follows, and with bRelayout its row places it again and its
    // frame lays out.
    virtual void UpdateBarSize(BOOL bRelayout);
    virtual BOOL AttachToDockSite(CVrxPBaseControlBar* pSite, int nMethod);
    virtual BOOL DockByMouse(CVrxPBaseControlBar* pTarget) { return DockToTarget(pTarget, nullptr, dockByMouse); }
    virtual BOOL OnBeforeDock(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod);
    virtual void OnAfterDock(CVrxPBaseControlBar* /*pTarget*/, const CRect* /*pRect*/, int /*nMethod*/) {}
    virtual void MoveIntoParent(CWnd* pNewParent, int nMethod);
    virtual BOOL DockByMethod(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod);
    virtual void RememberRecentDockPlace();
    // Whether the bar should change place: a docked bar pulled out of its
    // dock bar, a floating one over a dock bar it may dock to (pTarget).
    // A docking pane answers the kind of its target instead.
    virtual BOOL HitTestDropTarget(int nThreshold, CVrxPBaseControlBar*& pTarget);
    virtual void OnBecameFloating();
    // A docked bar captures the mouse: its mouse handlers drag it until the
    // button goes up, Esc or a cancel. A bar whose docking style has no
    // move-at-once bit drags an outline (the tracker's) and moves only when
    // the button goes up; Esc then leaves it in place.
    virtual void BeginDragFromCursor(BOOL bSetGrabOffset);
    // Whether this drag draws an outline rather than moving the bar.
    BOOL DragsOutline() const { return outlineDrag; }
    CVrxPDragTracker& GetDragTracker() { return dragTracker; }
    CRuntimeClass* GetFloatingFrameClass() const { return floatingFrameClass; }
    void SetFloatingFrameClass(CRuntimeClass* pClass) { floatingFrameClass = pClass; }
    // Ends a drag; the next release is not passed to the floating frame.
    virtual void StopDrag();
    BOOL IsDragging() const { return dragging; }
    // The hidden former floating frame a drag keeps until it ends.
    HWND GetTemporaryDragWindow() const { return temporaryDragWnd; }
    void DestroyTemporaryDragWindow();
    void SetClickForwarded(int nForwarded) { clickForwarded = nForwarded; }
    int GetClickForwarded() const { return clickForwarded; }
    // The release floating sends to its own bar: it ends the bar's drag and
    // keeps the temporary drag window.
    static constexpr WPARAM releaseKeepsDragWindow = 0xFFFF;
    virtual BOOL Create(LPCTSTR lpszClassName, DWORD dwStyle, const CRect& rectWindow, CWnd* pParentWnd, UINT nID,
                        DWORD dwBarFlags, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, DWORD dwStyle, const CRect& rectWindow,
                          CWnd* pParentWnd, UINT nID, DWORD dwBarFlags, CCreateContext* pContext = nullptr);
    using CWnd::CreateEx;

    // The client rectangle less the borders, margins and gripper.
    void ApplyBorderInsets(CRect& rectClient, BOOL bHorizontal) const;
    void SetBorderInsets(int nLeft, int nTop, int nRight, int nBottom);
    // The saved rectangle from the window and the computed size.
    void RecomputeLayoutRect();
    void SetLayoutRectSize(int cx, int cy);
    void OffsetSavedRect(int dx, int dy);
    CRect GetSavedRectScreen() const;
    const CRect& GetSavedRect() const { return savedRect; }
    // Whether the point lies before the bar along its dock bar.
    BOOL IsPointBefore(CPoint point, BOOL bScreen) const;
    // Across its row by delta, with the saved rectangle.
    void MoveAcross(DWORD dwAlignment, int nDelta);
    void RememberDockedRect();
    // The recent floating and docked rectangles and the restored floating
    // state, in an archive; loaded, the docked rectangle is the restored one
    // too.
    void SerializeRecentPlace(CArchive& ar);

    CVrxPDockHistory& GetDockHistory() { return history; }
    const CVrxPDockHistory& GetDockHistory() const { return history; }
    int GetMruWidth() const { return mruWidth; }
    void SetMruWidth(int nWidth) { mruWidth = nWidth; }
    int GetPinState() const { return pinState; }
    BOOL GetRestoredFloating() const { return restoredFloating; }
    const CRect& GetRestoredDockedRect() const { return restoredDockedRect; }
    int GetControlId() const { return controlId; }
    CPoint GetGrabOffset() const { return grabOffset; }
    void SetMinimumSize(CSize size) { minimumSize = size; }
    CString BuildKeyPath(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const;

    BOOL changedRowDuringDrag = FALSE;
    int firstInGroup = 1;
    int lastInGroup = 1;
    int activeInGroup = 1;

protected:
    // A press starts a drag of a docked bar; a floating bar's frame drags
    // it by its caption.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    // A step of the drag.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // The end of a drag: an outline's bar docks or floats where it shows.
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    // Esc ends a drag where it is.
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A bar that goes ends its drag and leaves its dock bar, which would
    // read it again.
    afx_msg void OnDestroy();
    // The bar leaves the floating-bar map and the floating frame that holds it.
    afx_msg void OnNcDestroy();
    // The window-position menu, else the list of bars.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // A mirrored or unmirrored frame: a horizontal docked bar goes back to
    // its saved place.
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);

    DECLARE_MESSAGE_MAP()

    CRect WindowRectInParent() const;
    // One step of a move-at-once drag to the cursor.
    void DragTo(CPoint cursor);
    // Lets the mouse go and leaves the drag mode; the temporary drag window
    // goes unless bKeepDragWindow.
    void ReleaseDrag(BOOL bKeepDragWindow);
    // A running drag ends where it is, its outline erased.
    void CancelDrag();
    // The button went up over the outline: the bar docks or floats there.
    void DropOutline(const CRect& rectOutline);

    int leftMargin = 6;
    int rightMargin = 6;
    int topMargin = 2;
    int bottomMargin = 2;
    int gap = 2;
    int mruWidth = noMruWidth;
    CRect savedRect;
    CRect dragStartRect;
    BOOL dragging = FALSE;
    int controlId = 0;
    CPoint grabOffset{0, 0};
    int inDragMode = 0;
    int exclusiveRow = 0;
    int pinState = 0;
    CSize minimumSize{1, 1};
    CVrxPDockHistory history;
    CRect restoredDockedRect;
    int restoredFloating = 0;
    CRuntimeClass* floatingFrameClass;
    CVrxPDragTracker dragTracker;
    BOOL outlineDrag = FALSE;
    BOOL suppressForward = FALSE;
    HWND temporaryDragWnd = NULL;
    int clickForwarded = 0;

public:
    // A bar the mouse docked goes on being dragged in its new place.
    virtual void ResumeDragAfterDock();
    // A one-pixel drag rectangle at rect on the screen, erasing the one at
    // rectLast: only a docking pane draws one.
    virtual void DrawDragFrame(const CRect& /*rect*/, const CRect& /*rectLast*/) {}
    // The insets are the rectangle's four sides.
    void SetBorderInsetsFromRect(const RECT& rect) { SetBorderInsets(rect.left, rect.top, rect.right, rect.bottom); }
    // The size the bar's content is laid out to now; empty for a bar
    // without a layout of its own (a floating frame sizes a toolbar by it).
    virtual CSize CalcLayoutSize(BOOL /*bVertical*/) { return CSize(); }
    // After a stored layout was read: a bar stored floating floats again
    // where it floated; any other goes back into the dock bar of its
    // recorded side at its recorded place (CVrxPControlBarDocking.cpp).
    // Either way it shows as it was stored.
    virtual void RestoreDockedPlace(CVrxPFrameBarManager* pManager);
};
