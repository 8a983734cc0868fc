#pragma once

// The small frame a floating docking pane or a torn-off control bar lives
// in. It draws its own border and caption through the look, with caption
// buttons (close, and a pin while its bar rolls up), sizes itself around its
// bar and stays above the frame that owns it. Its caption answers as client
// area, so that the frame runs the caption drag itself: the frame follows
// the cursor and a drop docks the bar where the drop place says (Ctrl held:
// it only moves). A double click on the caption docks the bar where it was
// docked last. A bar with the roll-up flag rolls the frame up to its caption
// while the cursor is away, unless the pin is down.

#include "collections/CList.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDragTracker.h"
#include "windows/CWnd.h"

#include <memory>
#include <vector>

class CObList;
class CToolTipCtrl;
class CVrxPBaseControlBar;
class CVrxPControlBar;
class CVrxPDockingControlBar;
class CVrxPFrameBarManager;
class CVrxPMiniFrameTitleButton;
class CVrxPPopupMenu;
class CVrxPSmartDockingGuide;

class CVrxPMiniFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CVrxPMiniFrameWnd)
public:
    // Caption-button flags and the hit codes of their buttons.
    static constexpr DWORD buttonPin = 0x1;
    static constexpr DWORD buttonClose = 0x2;
    static constexpr DWORD buttonCode8 = 0x4;
    static constexpr DWORD buttonMenu = 0x10;
    static constexpr DWORD buttonBack = 0x20;
    static constexpr DWORD buttonForward = 0x40;
    static constexpr int hitPin = 9;
    static constexpr int hitClose = 20;
    static constexpr int hitCode8 = 8;
    static constexpr int hitMenu = 25;
    static constexpr int hitBack = 23;
    static constexpr int hitForward = 24;
    static constexpr int captionButtonSpacing = 4;
    // The docking-style bits of the drag: the frame follows the cursor, or
    // an outline does.
    static constexpr int immediateDockStyle = 0x1;
    static constexpr int outlineDockStyle = 0x2;
    static constexpr UINT rollUpPeriod = 250;
    // A made frame's style, beside WS_POPUP.
    static constexpr DWORD frameStyle = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    // A frame hosting a toolbar has this border on every side.
    static constexpr int toolbarBorder = 3;
    // The style bit of a frame whose activation follows its owner's, and
    // the bits of the owner's WM_FLOATSTATUS that tells it.
    static constexpr DWORD syncActiveStyle = 0x0100;
    static constexpr WPARAM floatShow = 0x01;
    static constexpr WPARAM floatHide = 0x02;
    static constexpr WPARAM floatActivate = 0x04;
    static constexpr WPARAM floatDeactivate = 0x08;
    static constexpr WPARAM floatEnable = 0x10;
    static constexpr WPARAM floatDisable = 0x20;
    static constexpr WPARAM floatSyncActive = 0x40;

    CVrxPMiniFrameWnd();
    ~CVrxPMiniFrameWnd() override;

    // The frame window and its pane at rectScreen. FALSE on failure (the
    // object has deleted itself then).
    virtual BOOL CreateFor(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame, const CRect& rectScreen);
    // The frame of a torn-off control bar, its client area at rectScreen;
    // it shows when the bar has moved in. FALSE on failure (the object has
    // deleted itself then).
    BOOL CreateForBar(CVrxPControlBar* pBar, CWnd* pOwnerFrame, const CRect& rectScreen);
    // The pane that the floating frame hosts.
    virtual CVrxPDockingControlBar* HostedBar() const { return m_pPane; }
    CVrxPControlBar* HostedControlBar() const { return m_pBar; }
    // The hosted bar while the frame shows, else null.
    CVrxPControlBar* GetVisibleHostedBar() const;
    // 1 while the frame shows its bar; a frame of several panes counts
    // its shown panes.
    virtual int GetVisibleBarCount() const;
    // The bar becomes the hosted bar: the frame takes its title and icons,
    // enters it among the floating bars, shows the caption buttons it asks
    // for and rolls up with it.
    virtual void AddHostedBar(CVrxPBaseControlBar* pBar);
    // The hosted bar covers the client area.
    virtual void LayoutHostedBar();
    // The panes measure their frames again (after a look change).
    virtual void PositionAllPanes() {}
    // Whether the panes show their own captions follows how many show.
    virtual void UpdatePaneCaptions() {}
    // The pane or the control bar; a frame of several panes answers the
    // one that stands for them.
    virtual CVrxPControlBar* GetHostedBar() const;
    virtual BOOL HasHostedBar() const { return m_pPane != nullptr || m_pBar != nullptr; }
    // The frame's client area takes the hosted bar's computed size.
    void FitToHostedBar();
    // The hosted bar takes its layout rectangle again and the frame fits
    // it (the frame's layout pass asks every floating frame).
    virtual void SyncHostedBarLayout();
    // The frame's client area takes the size.
    void FitClientTo(CSize size);
    // The hosted pane or bar docks where it was docked last.
    virtual void DockToRecentPlace();
    // Whether the panes draw their own captions; here the frame's caption
    // stands for its one pane's.
    virtual BOOL ShowsPaneCaptions() const { return FALSE; }
    // The pane was shown or hidden: the frame follows it, shown above its
    // owner frame without taking the activation from it.
    virtual void ShowHostedBar(CVrxPDockingControlBar* pPane, BOOL bShow);
    // The pane or bar leaves (it docks again): the frame goes.
    virtual void ReleaseHostedBar();
    // pBar leaves the frame. A frame left empty goes at once with
    // bDestroyNow, else once its posted check-empty message comes, when
    // it is still empty then; with bHideWhenEmpty it only hides.
    virtual void RemoveHostedBar(CVrxPBaseControlBar* pBar, BOOL bDestroyNow, BOOL bHideWhenEmpty);
    // The hosted pane or bar when the screen point lies in its window (and
    // it is visible, when asked).
    virtual CVrxPBaseControlBar* HostedBarAtPoint(CPoint point, BOOL bVisibleOnly) const;
    // While the cursor rests, the frame's bar manager is asked again every
    // period whether the frame docks.
    void StartMoveNotifyTimer(UINT nPeriod);
    void StopMoveNotifyTimer();

    // The small-caption height and the look's extra button height.
    int GetCaptionHeight() const { return m_nCaptionHeight; }
    void RecalcCaptionHeight();
    // The four border widths: 3 pixels for a toolbar's frame, the system's
    // sizing frame otherwise.
    virtual CRect GetBorderSize() const;
    // Window coordinates: inside the left, top and right borders, the
    // caption height high.
    CRect GetCaptionRect() const;
    // The system hit code at a screen point; the caption answers HTCAPTION
    // when bCaptionAsCaption, else its button's code or HTCLIENT.
    LRESULT HitTest(CPoint point, BOOL bCaptionAsCaption) const;
    // The caption's text: the hosted bar's window text.
    virtual CString GetCaptionText() const;
    // A hosted bar renamed itself: the frame takes the caption's new text
    // and draws it at once.
    void HostedBarTextChanged();
    // Window coordinates: where the caption's text is drawn, between the
    // buttons.
    CRect GetCaptionTextRect() const;

    // The caption buttons of the flags (buttonClose only for a bar that may
    // close), placed and repainted.
    virtual void RebuildCaptionButtons(DWORD dwFlags);
    DWORD GetCaptionButtonFlags() const { return m_dwButtonFlags; }
    CVrxPMiniFrameTitleButton* FindCaptionButton(int nHitCode) const;
    // The visible, enabled button at a screen point, or null.
    CVrxPMiniFrameTitleButton* CaptionButtonAtPoint(CPoint point) const;
    // The buttons from the caption's right end, 4 pixels apart, never left
    // of the caption.
    void ArrangeCaptionButtons();
    // A button other than close and pin was released over itself: the menu
    // button shows the toolbar options; derived frames give the others their
    // actions.
    virtual void OnCaptionButtonClick(int nHitCode);
    // The hosted toolbar's options below the menu button; FALSE when it has
    // none or customise mode is on.
    BOOL ShowToolbarOptions();
    // The caption buttons a frame hosting the bar shows.
    static DWORD CaptionButtonFlagsFor(const CVrxPControlBar* pBar);

    // The caption buttons' tooltips: a tool per button, rectangles following
    // the buttons.
    void UpdateCaptionTooltips();
    void UpdateCaptionTooltipRects();
    CToolTipCtrl* GetCaptionTooltips() const { return m_pToolTip; }
    // The tooltip text's string for a caption button, or 0.
    static UINT CaptionTooltipString(int nHitCode);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Commands the frame has no handler for (its caption menu's) go on to
    // the owner frame, which routes them as its own.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Whether the frame rolls up: its hosted bar has the roll-up flag.
    virtual BOOL HostedBarRollsUp() const;
    // Roll-up runs while the frame rolls up.
    void EnableRollUp();
    void DisableRollUp();
    // The roll-up timer's step: rolled up while the cursor is away and the
    // frame is not pinned, unrolled when it comes back.
    void CheckRollUp();
    BOOL IsRolledUp() const { return m_bRolledUp; }
    // The cursor is on the frame and no other window covers it there.
    virtual BOOL IsCursorOver() const;
    // The cursor left the frame and it is not pinned.
    virtual BOOL ShouldRollUp() const;
    BOOL IsPinned() const { return m_bPinned; }
    // A pinned frame does not roll up.
    void SetPinned(BOOL bPinned);
    BOOL IsActive() const { return m_bActive; }
    BOOL IsMoving() const { return m_bMoving; }
    // Where the cursor was as the drag began: the drag counts its moves
    // from there.
    CPoint GetDragStartPoint() const { return m_pointDragStart; }
    // A menu torn off with the button still down: the popup hides and the
    // frame of the new bar follows the mouse. The release keeps the bar
    // there and closes the popup (1); Esc, a right press or a lost capture
    // throws the bar away and shows the popup again (0).
    int RunFloatingDrag(CVrxPPopupMenu* pPopupMenu);
    // The frame goes on with a drag the mouse began in another window (a
    // tab dragged out of its strip, a pane torn out of another frame): it
    // comes to the top and enters its drag mode, and its mouse handlers
    // take the drag on from the next message. pTemporaryWindow, when given,
    // goes when the drag ends.
    void StartMoveDrag(CWnd* pTemporaryWindow);
    // The drop the cursor points at is shown at once, however little the
    // cursor moved.
    void UpdateDragPreview();
    // A key while the frame is dragged, wherever the keyboard is (the owner
    // frame hands the keys that pass it to the frame holding the mouse): Esc
    // ends the drag as the frame's own Esc does, Ctrl pressed or let go
    // changes the drop at once. TRUE when the key is taken.
    BOOL TranslateDragKey(const MSG& msg);
    // The drag takes the mouse and starts from the cursor: nothing when it
    // already has it. From then on each mouse move the frame gets is a step
    // of the drag and the release drops it; Esc, a cancel or a lost capture
    // ends it.
    virtual void EnterDragMode(CWnd* pTemporaryWindow);
    // The hosted bar learns that the drag began or ended; at the end the
    // temporary drag windows go.
    virtual void OnDragModeChanged(BOOL bEntering);
    // The frame's place as the drag begins is remembered, and becomes the
    // hosted pane's recent floating place.
    virtual void RememberFloatRect();
    // Asks the owner frame whether the frame, moved, docks its bar; FALSE
    // when it did (the frame may be gone).
    BOOL NotifyFrameOfMove();
    // Moves the frame by (dx, dy); pBar, the bar being dragged, is not
    // needed here.
    virtual void OffsetFrame(CWnd* pBar, int dx, int dy);
    // The pane that the drop docks becomes a tabbed document of the MDI
    // frame; the frame goes once empty.
    virtual void MakeHostedPaneTabbedDocument();
    const CVrxPDragTracker& GetDragTracker() const { return m_tracker; }

    // The frame's entry in its frame's stored layout; FALSE when it holds no
    // pane the layout can name.
    virtual BOOL StoreRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const;
    // The pin and the caption buttons as the entry stored them.
    void ApplyStoredButtons(const CVrxPDockStateRecord::MiniFrameRecord& record);
    // The bars that float, by control id, for the whole process: bAdd
    // enters pBar, else takes it out. A tab group the docking made (id -1)
    // stands for the tabs it holds; FALSE, nothing entered, for any other
    // bar of id -1.
    static BOOL RegisterFloatingBar(CWnd* pBar, BOOL bAdd);
    // The floating bar of that id; null when none floats.
    static CVrxPBaseControlBar* FindFloatingBarById(UINT nId);
    // Appends each floating bar of pClass (any class when null) to list;
    // with bExpandTabbedBars a tab group gives its tabs instead.
    static void CollectFloatingBars(CObList& list, CRuntimeClass* pClass, BOOL bExpandTabbedBars);

    // Every live floating frame of the process, oldest first.
    static const std::vector<HWND>& AllMiniFrames();
    // Each live floating frame redraws whole, frame and children (after a
    // look change).
    static void RedrawAllMiniFrames();

    // The frame of a loaded layout's entry, made hidden at its stored place
    // with its stored style; it keeps the entry until AttachRestoredBar.
    // FALSE on failure (the object has deleted itself then).
    virtual BOOL CreateRestored(CWnd* pOwnerFrame, const CVrxPDockStateRecord::MiniFrameRecord& record);
    // The bar the stored entry names (or its tab group, made again from
    // the entry) floats here, pinned, with the caption buttons it had and
    // shown as the bar itself was stored; an auto-hidden pane leaves its
    // strip for it. The frame goes when the bar is gone, cannot float, or
    // cannot come.
    virtual void AttachRestoredBar(CVrxPFrameBarManager* pManager);

    // The frame window that owns this floating frame.
    HWND ownerFrame;
    // Where a drop would put the hosted bar: 1 docked at a site, 2 joined
    // to a tab group, 0 floating on.
    int pendingDockMode = 0;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The rectangle, visibility and pin every frame stores.
    void StoreFrameRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const;
    // The loaded entry CreateRestored kept, handed over once.
    std::unique_ptr<CVrxPDockStateRecord::MiniFrameRecord> TakeRestoredRecord() { return std::move(m_pRestored); }
    // The pane of pManager's frame with the stored id, off its auto-hide
    // strip, when it may float; else null.
    static CVrxPDockingControlBar* FindRestoredPane(CVrxPFrameBarManager* pManager, int nId);
    // When the stored entry names a bar that is no pane: it floats here (or
    // the frame goes, when it cannot) and the answer is TRUE.
    BOOL AttachRestoredControlBar(CVrxPFrameBarManager* pManager,
                                  const CVrxPDockStateRecord::MiniFrameRecord& record);
    // Whether the frame's bars show, whether or not the frame itself does.
    virtual BOOL ShowsHostedBars() const;
    // Whether the close button shows: the hosted bar may close.
    virtual BOOL CanCloseHostedBar() const;
    // The owner frame may keep the frame from closing.
    virtual BOOL AskFrameBeforeClose();
    // The frame and its bars hide.
    virtual void HideFrame();
    // The popup window of the frame, owned by pOwnerFrame and listed by its
    // bar manager, with dwStyle and WS_POPUP. FALSE on failure (the object
    // has deleted itself then).
    BOOL CreateFrameWindow(CWnd* pOwnerFrame, LPCTSTR lpszCaption, DWORD dwStyle, const CRect& rectScreen);
    // The frame lives on the heap and goes with its window.
    void PostNcDestroy() override;
    // The pane leaves its dock site or floating frame (the owner's docked
    // sides give its room back) and floats in pFrame, which places it.
    static void AdoptPane(CVrxPDockingControlBar* pPane, CVrxPMiniFrameWnd* pFrame);
    // A pane already made pFrame's child counts as floating in it.
    static void BindPane(CVrxPDockingControlBar* pPane, CVrxPMiniFrameWnd* pFrame);
    // A pane that floated in pFrame floats nowhere: pFrame goes.
    static void UnbindPane(CVrxPDockingControlBar* pPane, const CVrxPMiniFrameWnd* pFrame);
    // The pane leaves the frame it floats in, back in its dock frame,
    // neither docked nor floating.
    static void LetPaneGo(CVrxPDockingControlBar* pPane);

    // The existing button of the hit code, or a new one at the list's head.
    virtual CVrxPMiniFrameTitleButton* AddCaptionButton(int nHitCode);
    virtual void PaintCaptionButtons(CDC* pDC);
    // The buttons drawn with the caption active or not.
    void DrawCaptionButtons(CDC* pDC, BOOL bActive);
    virtual void TrackCaptionButtonHover(CPoint pointScreen);
    virtual void ResetCaptionButtonStates();

    // A synced frame starts looking as active as its owner does.
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    // A toolbar's frame sizes in steps of the toolbar's layouts; a tabbed
    // toolbar's not at all.
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    // The frame is never tracked smaller than a client area of
    // sizeMinClient, its borders, caption and caption buttons.
    void ComputeMinTrackSize(CSize sizeMinClient, MINMAXINFO* lpMMI) const;
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    // The owner frame comes to the top without being activated.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    // A toolbar's frame gives the focus back to the window it took it from
    // when the user has done sizing it.
    afx_msg void OnExitSizeMove();
    afx_msg void OnMoving(UINT fwSide, LPRECT pRect);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CVrxPFrameBarManager* BarManager() const;
    using DropPlan = CVrxPDockingControlBar::DropPlan;
    // The pane whose drop the drag plans: the hosted pane, or the first
    // shown pane of several.
    virtual CVrxPDockingControlBar* LeadPane() const { return HostedBar(); }
    // Where a drop at the point goes for pPane: beside or into the tabs of
    // a pane of another floating frame, else where the pane's own plan
    // (by the markers while they show) says.
    DropPlan PlanDropAt(CVrxPDockingControlBar* pPane, CPoint pointScreen) const;
    // The drop a request of nMode makes: 2 joins pTarget's tabs; 1 docks
    // beside pTarget, or at a frame side without one, where the pending
    // drop says, else where the cursor plans it now. FALSE when neither
    // plans that request.
    BOOL PendingDropFor(int nMode, CVrxPDockingControlBar* pTarget, DropPlan& plan) const;
    // Where the last drag step or the release found the drop.
    DropPlan m_pendingDrop;
    // Whether the plan docks beside pTarget, or at a frame side without one.
    static BOOL IsRequestOf(const DropPlan& plan, const CVrxPDockingControlBar* pTarget);

private:
    // A frame is listed from its WM_CREATE to its WM_DESTROY.
    static void EnterMiniFrameList(HWND hWnd);
    static void LeaveMiniFrameList(HWND hWnd);
    // Back above the owner frame when that frame came over it.
    void KeepAboveOwner();
    // The frame size that gives a client area of the size.
    CSize WindowSizeFor(CSize sizeClient) const;

    // Caption painting and the buttons' states.
    void PaintCaption(CDC* pDC);
    void CreateCaptionTooltips();
    void DestroyCaptionTooltips();
    void DeleteCaptionButtons();
    void RepaintCaptionButton(const CVrxPMiniFrameTitleButton* pButton);
    // The pressed button went up at the screen point: its action runs when
    // the cursor is still over it. FALSE when the frame went.
    BOOL ReleaseCaptionButton(CPoint pointScreen);
    void UpdateActive(BOOL bActive);
    void PressCaptionButton(CVrxPMiniFrameTitleButton* pButton);

    // The caption drag: the frame follows the cursor, or in the outline
    // style an outline of it does and the frame moves at the drop, until
    // the button goes up (the drop docks the bar or leaves it floating
    // there), Esc, a cancel or a lost capture (the frame stays where it is;
    // Esc then docks a pane whose frame followed the cursor where it was
    // docked last).
    void LeaveDragMode();
    // Without the guide's markers the cursor shows that the frame moves.
    void ShowMoveCursor() const;
    afx_msg LRESULT OnRedrawTakenOverPreview(WPARAM wParam, LPARAM lParam);
    // One cursor step; FALSE when the frame went (its bar docked). bForce
    // draws the preview even below the drag thresholds.
    BOOL DragStep(CPoint pointScreen, CPoint& pointLast, BOOL bForce);
    void MoveFrameUnderPreview(CSize offset);
    // The preview inverted onto the screen goes while the windows under it
    // paint; the drag goes on and the next step draws it again.
    void TakePreviewOffScreen();
    void PaintWindowsUnderPreview();
    // The drop at the point shown by the tracker, the markers following;
    // the pending dock mode.
    int TrackDropPlan(const CVrxPDockingControlBar::DropPlan& plan, CPoint pointScreen, BOOL bForce);
    void Drop(CPoint pointScreen);
    void CancelDrag();
    // The drag's marker guide when the hosted pane docks by markers.
    CVrxPSmartDockingGuide* DragGuide() const;
    // The hosted pane's docking style drags an outline, not the frame.
    BOOL IsOutlineDrag() const;

    CVrxPDockingControlBar* m_pPane;
    CVrxPControlBar* m_pBar = nullptr;
    // The bar held last was a toolbar. A frame starts without: its bar is
    // put in after the frame was measured.
    BOOL m_bHostsToolbar = FALSE;
    // The loaded entry, from CreateRestored to AttachRestoredBar.
    std::unique_ptr<CVrxPDockStateRecord::MiniFrameRecord> m_pRestored;
    int m_nCaptionHeight = 0;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    CList<CVrxPMiniFrameTitleButton*, CVrxPMiniFrameTitleButton*> m_buttons;
    DWORD m_dwButtonFlags = 0;
    int m_nPressedButton = 0;
    int m_nHotButton = 0;
    // Limits the next non-client paint to one button (window coordinates).
    CRect m_rectButtonRepaint;
    BOOL m_bActive = FALSE;
    BOOL m_bMoving = FALSE;
    BOOL m_bRollUpTimer = FALSE;
    BOOL m_bRolledUp = FALSE;
    int m_nUnrolledHeight = 0;
    BOOL m_bPinned = FALSE;
    BOOL m_bHideWhenEmpty = FALSE;
    // The frame's screen rectangle when the last drag began.
    CRect m_rectRecent;
    // Set while an outline drag runs: the tracker's outline shows where the
    // frame goes if dropped to float.
    BOOL m_bOutlineDrag = FALSE;
    CVrxPDragTracker m_tracker;
    // The drag: where the cursor was as it began and last, whether it has
    // moved yet, and the window that goes when it ends.
    CPoint m_pointDragStart{-1, -1};
    CPoint m_pointDragLast{-1, -1};
    BOOL m_bDragStarted = FALSE;
    // The drag was taken over from a bar the mouse pulled out: the move its
    // placing under the cursor brings is no step of the drag.
    BOOL m_bSkipNextMouseMove = FALSE;
    HWND m_hTemporaryDragWnd = NULL;
    CToolTipCtrl* m_pToolTip = nullptr;
    // Where the focus was when a toolbar's frame took it.
    HWND m_hWndFocusBefore = NULL;

public:
    // The node holding pOther becomes pBar's remembered place; a frame of
    // one pane keeps no tree to remember.
    virtual void RememberContainerOf(CVrxPDockingControlBar* /*pBar*/, CVrxPDockingControlBar* /*pOther*/) {}
    // The node holding pPane becomes its remembered place.
    virtual void RememberPaneContainer(CVrxPDockingControlBar* /*pPane*/) {}
    // Whether what the frame holds may join a pane as a tab: its bar's
    // answer; FALSE without one.
    virtual BOOL HostedBarCanJoinTabs() const;

    // Whether pBar takes what the frame holds: its answer for the hosted
    // bar.
    virtual BOOL CanBeAcceptedBy(const CVrxPBaseControlBar* pBar) const;
    // The frame's screen rectangle when its last drag began.
    CRect GetRecentRect() const { return m_rectRecent; }
    void SetRecentRect(const CRect& rect) { m_rectRecent = rect; }
    // The drop at the release: the pending drop is carried out. The bar
    // that docked, or null; bDone when a dock or a join was completed.
    virtual CVrxPBaseControlBar* DockHostedBarAtDrop(BOOL& bDone);
    // The hosted pane docks where the pending drop says.
    virtual CVrxPBaseControlBar* DockByTracker(BOOL& bDone);
    // Docks at once on request: nMode 1 beside pTarget (at the frame side
    // the drop names without one), 2 into pTarget's tabs; nHow is how the
    // request came (5 the end of a drag). 0 when done, 1 when refused, with
    // nothing changed.
    virtual int DockHostedBarNow(int nMode, CVrxPDockingControlBar* pTarget, int nHow);
    // Whether the pending drop docks somewhere; never while Ctrl is held.
    virtual BOOL IsOverDockingArea() const;
    // Where pDragged would go among the frame's panes if dropped at the
    // screen point (rect, screen; empty for nowhere), beside or as a tab of
    // pTarget (bDrawAsTab). A frame of one pane takes no drop.
    virtual void FindDropRect(CWnd* pDragged, CPoint point, CRect& rect, BOOL& bDrawAsTab,
                              CVrxPDockingControlBar*& pTarget);
    // pNew takes pOld's place as the frame's bar.
    virtual void ReplaceHostedBar(CVrxPBaseControlBar* pOld, CVrxPBaseControlBar* pNew);
    // The hosted pane's registry state, stored or read with its frame's
    // layout; TRUE without a pane (a toolbar's state goes with the
    // toolbars').
    virtual BOOL StoreHostedBarState(LPCTSTR lpszProfileName, int nIndex);
    virtual BOOL RestoreHostedBarState(LPCTSTR lpszProfileName, int nIndex);
};
