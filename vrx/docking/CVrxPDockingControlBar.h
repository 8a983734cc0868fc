#pragma once

// The library's docking pane: a control bar with a caption strip that holds
// its caption buttons. Docked, it lies in the container tree of a default
// slider at one side of its frame, beside the other panes docked there;
// dragged by its caption it docks at a frame edge, beside another pane or
// floats in a small frame of its own (a double click on that frame's
// caption docks it again). Its pin button hides it at its side: a button on
// a strip along that side slides it in when clicked (the pin docks it
// again). Its client area is for the window it holds. Its places are saved
// as the control bar's.

#include "collections/CArray.h"
#include "docking/CVrxPControlBar.h"

class CToolTipCtrl;
class CVrxPAutoHideButton;
class CVrxPAutoHideToolBar;
class CVrxPBarContainerManager;
class CVrxPBaseTabbedBar;
class CVrxPMDIChildWnd;
class CVrxPMDIFrameWnd;
class CVrxPMiniFrameTitleButton;
class CVrxPMiniFrameWnd;
class CVrxPSlider;
class CVrxPSmartDockingGuide;

class CVrxPDockingControlBar : public CVrxPControlBar
{
    DECLARE_DYNAMIC(CVrxPDockingControlBar)
public:
    static constexpr int minimumHeight = 40;
    // A pane floated without a usable recent floating rectangle is this wide.
    static constexpr int floatingWidth = 400;
    // The room around the caption's text.
    static constexpr int captionMargin = 3;
    // Between two caption buttons and after the last one.
    static constexpr int buttonMargin = 2;
    // When 0 the caption's window-position menu button is hidden.
    static int paneCaptionMenuButton;

    // The parts of a docked pane's window, in window coordinates.
    struct NonClientLayout
    {
        CRect caption;
        CRect client;
    };
    // Where the parts lie in a window of the given size: the caption across
    // its top (none when nCaptionHeight is 0), the client area below.
    static NonClientLayout ComputeLayout(CSize sizeWindow, int nCaptionHeight);
    // A default slider for panes docked at dwAlignment's side of pFrame,
    // or null when its window cannot be made.
    static CVrxPSlider* CreateDefaultSlider(DWORD dwAlignment, CWnd* pFrame);

    CVrxPDockingControlBar();
    ~CVrxPDockingControlBar() override;

    // A bar style bit: the pane floats in a frame that other panes may
    // share.
    static constexpr DWORD styleSharesFloatingFrame = 0x40;

    // The pane's window, sizeDefault.cy across its side; dwPaneFlags are the
    // bar flags (float, auto-hide, dockable, close). A caption strip only
    // with bHasGripper or WS_CAPTION in dwStyle. The tabbed style picks the
    // class of the tab groups the pane makes: tabbedOutlook, else
    // tabbedControlBar. Nonzero on success.
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwPaneFlags);
    // The same at rect, in the parent's client coordinates.
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const CRect& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwPaneFlags, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszCaption, CWnd* pParentWnd, const CRect& rect,
                          BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwPaneFlags,
                          CCreateContext* pContext = nullptr);
    using CVrxPControlBar::Create;
    using CVrxPControlBar::CreateEx;
    static constexpr DWORD tabbedControlBar = 0x20;
    static constexpr DWORD tabbedOutlook = 0x40;

    BOOL DocksAtFrameSide() const override { return TRUE; }
    // The auto-hide flag, and either auto-hidden already or a default
    // slider with an auto-hide strip of the frame at its side.
    BOOL CanAutoHide() const override;
    BOOL IsAutoHidden() const override { return m_bAutoHide; }
    // The window's current size, whatever is asked.
    CSize CalcBarSize(BOOL bStretch, BOOL bHorizontal) override;
    // Docked at the side the alignment names in a default slider of its
    // own: inside the panes already docked there, or outside them with
    // bBeforeFloatable. rect (screen), when given, sets its size.
    BOOL DockAtFrameSide(DWORD dwAlignment, const CRect* pRect, int nReserved1, int nReserved2, int nReserved3,
                         BOOL bBeforeFloatable) override;
    // Leaves its default slider and the frame's bar list.
    void DetachFromSite(BOOL bNoLayout) override;
    // Just docked: the pane takes the focus while its frame is the active
    // window and no saved layout is being applied; in the move-at-once style
    // the cursor becomes its grab point, and it is no longer looked up as a
    // floating bar.
    void OnAfterDock(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod) override;
    // Docked in pOther's default slider, on pOther's dwAlignment side;
    // without an alignment, on the side of pOther that pRect (screen) lies
    // towards. FALSE when pOther is docked in none or the slider refuses.
    virtual BOOL DockBesidePane(CVrxPDockingControlBar* pOther, DWORD dwAlignment, const CRect* pRect);
    // On its way to pNewParent: out of its floating frame and its slider
    // when it goes into a floating frame, a tab window or an MDI child
    // (which remembers its docked place first).
    void LeaveCurrentSite(CWnd* pNewParent, BOOL bDelay) override;
    // A pane that now floats is found as a floating bar.
    BOOL OnAfterReparent(CWnd* pOldParent) override;
    BOOL StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    // The base bar's state, then the pane's recent places: stored, a
    // floating pane's place is its frame's, a docked one's where it lies.
    void Serialize(CArchive& ar) override;
    // The share and the auto-hide-all choice go with the rest of the state.
    void CopyStateFrom(const CVrxPBaseControlBar& bar) override;
    // The window-position menu's actions: float at rectScreen, hide, switch
    // auto-hide. Floating is left undone when PrepareFloat refuses.
    BOOL FloatBar(const CRect& rectScreen, int nMethod, BOOL bShow) override;
    // The drop the drag decided last: at a frame side, beside a pane (by
    // DockToTarget at the drop's rectangle), into a pane's tabs, or as a
    // tabbed document. The pane now holding this one for a tab join, else
    // null; bDone when it docked. Nothing onto itself or with Ctrl held.
    CVrxPBaseControlBar* DockAtDropTarget(BOOL& bDone) override;
    // The kind of drop the cursor is over, as the frame's bar manager
    // classifies it: 2 beside a pane or at a frame edge, 3 into a pane's
    // tabs (or a floating frame's caption), 0 nothing.
    BOOL HitTestDropTarget(int nThreshold, CVrxPBaseControlBar*& pTarget) override;
    // The owner frame may take the close ("VrxM_ON_PRESS_CLOSE_BUTTON"
    // answered nonzero); else the pane hides, leaving auto-hide first.
    void HandleCloseButton() override;
    void ToggleAutoHide() override
    {
        if (CanAutoHide())
            SwitchAutoHide(!m_bAutoHide, TRUE);
    }

    // The side the pane docks at: the first of bottom, top, left, right
    // that its style names (bottom when none).
    DWORD GetDockSide() const;
    // The sides the pane may dock at (CBRS_ALIGN_* bits).
    void EnableDocking(DWORD dwAlignment) { AllowDocking(dwAlignment & CBRS_ALIGN_ANY); }
    DWORD GetEnabledDockingSides() const { return GetAllowedDocking(); }
    BOOL IsDocked() const { return m_bDocked; }
    // The pane's size across its side: its height at the top or bottom, its
    // width at the left or right.
    int GetHeight() const;
    // Keeps at least minimumHeight; the frame lays out again.
    void SetHeight(int nHeight);

    // Floats the pane in a small frame of its own at rectScreen (empty: its
    // last floating place). FALSE when that frame cannot be made. Without
    // bShow the frame stays hidden and the main frame is not laid out: the
    // caller places the pane further.
    BOOL FloatPane(const CRect& rectScreen = CRect(), BOOL bShow = TRUE);
    // Back where it was docked: at the side of the container it left to
    // float, with the same share, else at its side of the frame. A tab of a
    // floating group leaves the group for that place.
    virtual void DockPane();
    // Back at the side of the container it left to float, with the share and
    // rectangle it had there. FALSE when it is docked, or that container or
    // its side is no longer there for it.
    BOOL DockAtRecentPlace();
    // In the tab group it left, else at its recent place, else at its side.
    BOOL ReturnToRecentPlace();
    BOOL IsFloating() const { return m_pMiniFrame != nullptr; }
    // Hidden at its side with a button on the frame's auto-hide strip, or
    // docked again with the panes of its button's group. FALSE when the
    // frame keeps no strip on that side. With bAnimate the pane slides out
    // from where it was instead of vanishing.
    virtual BOOL SwitchAutoHide(BOOL bOn, BOOL bAnimate = FALSE);
    // Out of auto-hide alone: a tab of pDockNextTo's group when given, else
    // back in its slider, else in the tab group it was taken from, else at
    // its recent place or its side.
    void LeaveAutoHide(CVrxPDockingControlBar* pDockNextTo);
    BOOL IsAutoHideMode() const { return m_bAutoHide; }
    // What Ctrl with the pin does: an auto-hidden pane's strip brings back
    // every group it holds; a docked pane hides with every shown pane of its
    // slider that takes part.
    void SwitchAutoHideAll();
    BOOL AllowsAutoHideAll() const { return m_bAllowsAutoHideAll; }
    void SetAllowsAutoHideAll(BOOL bAllow) { m_bAllowsAutoHideAll = bAllow; }
    CVrxPMiniFrameWnd* GetMiniFrame() const { return m_pMiniFrame; }
    // Shown or hidden, floating or docked; the frame lays out again.
    void ShowPane(BOOL bShow);
    BOOL IsPaneVisible() const;

    const CRect& GetRecentDockedRect() const { return GetDockHistory().recentDockedRect; }
    const CRect& GetRecentFloatRect() const { return GetDockHistory().recentFloatRect; }
    // The place read from the registry becomes the pane's: floating at its
    // floating rectangle, or docked at its side with its docked size.
    void ApplyRestoredPlace();
    // Docked in the tree rebuilt for pSlider, its default slider, at the
    // side that slider lies at; a pane whose place was read from the
    // registry takes its stored docked rectangle and visibility.
    void TakeRebuiltPlace(CVrxPSlider* pSlider);

    // The caption buttons in creation order: close (19), pin (9), menu (8).
    INT_PTR GetCaptionButtonCount() const { return m_captionButtons.GetSize(); }
    CVrxPMiniFrameTitleButton* GetCaptionButton(INT_PTR nIndex) const { return m_captionButtons[nIndex]; }
    CVrxPMiniFrameTitleButton* FindCaptionButton(int nHitCode) const;
    // The caption buttons' tooltips (tools 1 to 3 over close, pin and
    // menu), or null when they could not be made.
    CToolTipCtrl* GetCaptionTooltips() const { return m_pToolTip; }
    // The buttons placed from the caption's right end (window coordinates);
    // those the pane may not use are hidden.
    void ArrangeCaptionButtons(const CRect& rectCaption);
    // The visible button at a screen point, or null.
    CVrxPMiniFrameTitleButton* CaptionButtonAtPoint(CPoint point) const;
    // The pane's share of its container's extent, in percent; the
    // container layout keeps it.
    int GetContainerPercent() const { return m_nContainerPercent; }
    void SetContainerPercent(int nPercent) { m_nContainerPercent = nPercent; }
    // Set while a slider drag resizes the pane.
    BOOL IsBeingSized() const { return m_bBeingSized; }
    void SetBeingSized(BOOL bSized) { m_bBeingSized = bSized; }
    // The slider that holds the pane beside a frame edge, or null. A new
    // one first asks the old one to let the pane go.
    CVrxPSlider* GetDefaultSlider() const;
    void SetDefaultSlider(CVrxPSlider* pSlider);
    // Shown again in pSlider's tree, the pane takes the room there that no
    // shown pane or slider covers, unless it lies inside that room already;
    // nothing when there is no such room.
    virtual void FitIntoSliderRect(CVrxPSlider* pSlider);

    // What lies at the screen point: HTNOWHERE outside the window, a caption
    // button's hit code (none while the frame's updates are locked),
    // HTCLIENT in the client area, on the caption HTCAPTION when
    // bCaptionAsCaption else HTCLIENT (the pane drags itself), elsewhere
    // hitDefault (the window's default answer).
    static constexpr int hitDefault = -2;
    int HitTestPane(CPoint point, BOOL bCaptionAsCaption) const;
    // What a drop at the screen point would do with this pane: 3 join it as
    // a tab (on its caption or its tab strip, or with the markers' centre
    // under the cursor), 2 dock beside it, 0 nothing.
    // nInflate -1 asks whether the point lies in its body; any other value
    // grows the body by it and answers 2 for a point outside.
    virtual int ClassifyDockPoint(CPoint point, int nInflate) const;
    // Where the pane's tab strip lies on the screen, at its top or at its
    // bottom; both empty for a pane without tabs.
    virtual void GetTabAreaScreenRects(CRect& rectTop, CRect& rectBottom) const;
    // Whether a tab strip lies at the pane's bottom; a pane without tabs
    // answers TRUE.
    virtual BOOL IsTabAreaAtBottom() const { return TRUE; }
    // Shown or not: a pane that is a tab hides its own caption. A pane made
    // without a caption never shows one.
    void SetCaptionShown(BOOL bShow) override;
    BOOL IsCaptionShown() const { return m_bCaptionShown && m_bHasCaption; }
    // The caption strip's height with the look's extra; 0 while the
    // floating frame's caption stands for it or it shows none.
    int GetCaptionHeight() const override;
    // The class of the tabbed pane a drop on this pane's caption makes;
    // panes start with the process-wide default (set by the library that
    // holds the tab windows).
    static CRuntimeClass* defaultTabbedBarClass;
    CRuntimeClass* GetTabbedBarClass() const { return m_pTabbedBarClass; }
    void SetTabbedBarClass(CRuntimeClass* pClass) { m_pTabbedBarClass = pClass; }
    // This pane becomes a tab of pTarget's tabbed pane, which is made at
    // pTarget's place when pTarget is no tab yet; nMethod is the docking
    // method the join docks it by. This pane when it joined, else null
    // (nothing changed); a tab group gives its tabs, goes at once, and the
    // group it joined answers. *ppTabbedBar (when given) is the tabbed pane
    // that was joined, null when none stood.
    virtual CVrxPDockingControlBar* JoinIntoTabs(CVrxPDockingControlBar* pTarget, int nMethod, BOOL bActivate,
                                                 CVrxPBaseTabbedBar** ppTabbedBar);
    // A tabbed pane of the tabbed-bar class in this pane's parent, at its
    // place, deleted with its window; null when it cannot be made.
    virtual CVrxPBaseTabbedBar* CreateTabbedBar();
    // pOther takes this pane's place in its slider and in the frame's bar
    // list. FALSE when the pane is docked in no slider.
    BOOL YieldPlaceTo(CVrxPDockingControlBar* pOther);
    // The tabbed pane this pane is a tab of, or null.
    CVrxPBaseTabbedBar* GetTabbedBar() const;
    BOOL IsInMultiPaneFrame() const override;
    // A tab leaves its group, which would go on showing it, and shows its
    // own caption again; nothing for a pane in no group.
    void LeaveTabGroup();
    // The tab group the pane goes back to when it leaves auto-hide.
    void RememberRecentTabbedBar(CVrxPBaseTabbedBar* pTabbed);
    // TRUE when pBar is a docking pane and this pane may be made a tab.
    BOOL IsAttachableBar(const CVrxPBaseControlBar* pBar) const;

    // Called for a released button other than close and pin.
    virtual void OnCaptionButtonClick(int /*nHitCode*/) {}
    // The class (a CVrxPMiniFrameWnd) of the frame the pane floats in.
    virtual CRuntimeClass* FloatingFrameClass() const;

    // As an MDI tabbed document the pane fills an MDI child of its own
    // (CVrxPDockingControlBarDocument.cpp). It may become one in an MDI
    // frame that allows bar documents and shows MDI tabs or tab groups.
    BOOL CanBecomeTabbedDocument() const override;
    void MakeTabbedDocument(BOOL bActiveOnly) override;
    BOOL LeaveTabbedDocument() override;
    // Back in the tab group it left when that is still docked, else at its
    // recent place, else at its side: DockByMethod with dockWhileApplying.
    virtual void DockBackToRecentPlace();
    // Docks by the method: back to the recent place (dockToRecentPlace,
    // dockWhileApplying); by the mouse (dockByMouse, dockAfterOutline) at
    // the frame edge under the cursor, or beside pTarget at its side under
    // the cursor; by any other method beside pTarget towards pRect. FALSE
    // when pTarget does not take the pane or nothing docked it.
    BOOL DockByMethod(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod) override;
    // The MDI child that shows the pane as its document, or null.
    CVrxPMDIChildWnd* GetDocumentChild() const;
    // The MDI frame the pane docks in, or null.
    CVrxPMDIFrameWnd* GetMDIFrame() const;
    // The pane leaves its dock site, floating frame or tab group,
    // remembering where it was, and pFrame makes it a document; it docks
    // back when the document's window cannot be made.
    void BecomeDocumentOf(CVrxPMDIFrameWnd* pFrame);
    // As a pane whose document's window was closed: out of its place,
    // hidden in pFrame, a tabbed document waiting to be shown again.
    void BecomeClosedDocument(CWnd* pFrame);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    // The close, pin and menu buttons; derived panes add theirs after them.
    virtual void CreateCaptionButtons();
    // Takes ownership of pButton.
    void AppendCaptionButton(CVrxPMiniFrameTitleButton* pButton) { m_captionButtons.Add(pButton); }
    // A derived pane's own button that the caption does not show now.
    virtual BOOL HidesCaptionButton(int /*nHitCode*/) const { return FALSE; }
    // The hot button follows the cursor; the pressed one stays hot only
    // while the cursor is over it.
    virtual void TrackCaptionButtonHover(CPoint pointScreen);
    virtual void ResetCaptionButtonStates();
    void PressCaptionButton(CVrxPMiniFrameTitleButton* pButton);

    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    // The caption follows a new text height.
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    // A frame of several panes gives the focus back to the pane that had it.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // The new title shows at once where it is drawn: the floating frame's
    // caption, the pane's own, or its auto-hide button.
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // A floating pane's frame drags it and plans its drop.
    friend class CVrxPMiniFrameWnd;
    friend class CVrxPMultiMiniFrameWnd;
    // What a drop at a screen point does with the dragged pane.
    struct DropPlan
    {
        enum Kind
        {
            floatAt,
            frameSide,
            besidePane,
            joinTabs,
            // An MDI tabbed document of the pane's frame.
            tabbedDocument,
        };
        Kind kind = floatAt;
        DWORD dwSide = 0;
        // A frame side hit at the edge the panes leave inside the toolbars
        // (else at the edge of the free area).
        BOOL bInner = FALSE;
        CVrxPDockingControlBar* pTarget = nullptr;
        // Where the pane would go, on the screen.
        CRect rect;
        // The same as the drag tracker shows it.
        CVrxPDragTracker::ExpectedDrop Expected() const;
    };
    DropPlan PlanDrop(CPoint pointScreen, CPoint pointGrab) const;
    // The same in marker style: the guide's marker under the cursor decides,
    // and its diamond follows the pane under the cursor.
    DropPlan PlanMarkerDrop(CPoint pointScreen, CPoint pointGrab, CVrxPSmartDockingGuide& guide) const;
    // A drop on pPane's caption or tab strip makes this pane its tab; FALSE
    // (plan untouched) for a pane that cannot be a tab.
    BOOL PlanTabJoin(CVrxPDockingControlBar* pPane, DropPlan& plan) const;
    // Beside the docked pPane when the point is near one of its edges (plan
    // untouched otherwise).
    void PlanBesidePane(CVrxPDockingControlBar* pPane, CPoint pointScreen, DropPlan& plan) const;
    // Where the pane floats when dropped at the point.
    CRect FloatRectAt(CPoint pointScreen, CPoint pointGrab) const;
    // Floats the pane at a floating plan's rectangle, else docks it by
    // DockAtDropTarget; whether it did.
    BOOL ApplyDrop(const DropPlan& plan);
    // The drop DockAtDropTarget applies.
    DropPlan m_pendingDrop;
    // The caption drag: an outline follows the cursor until the button
    // goes up (the pane moves there) or Esc or a lost capture ends it.
    void RunCaptionDrag(CPoint pointGrab);
    CVrxPSmartDockingGuide* CaptionDragGuide() const;
    // Pressed on its own caption in a frame of several panes and dragged,
    // the pane leaves for a frame of its own, which the drag goes on moving.
    void TearOutOfFrame(CPoint pointGrab);
    // In the move-at-once style the press only marks the drag pending: the
    // pane's own mouse moves float it once past the drag distance, and its
    // floating frame takes the drag on.
    void BeginCaptionDrag(CPoint pointGrab);
    void EndCaptionDrag();
    void ContinueCaptionDrag(CPoint pointScreen, BOOL bButtonDown);
    // Floats at its recent floating size with the grab point under the
    // cursor, and hands the drag to its floating frame.
    void FloatUnderCursor();
    BOOL m_bCaptionDragPending = FALSE;
    CPoint m_pointCaptionGrab;
    NonClientLayout CurrentLayout() const;
    void DeleteCaptionButtons();
    void CreateCaptionTooltips();
    void UpdateCaptionTooltipRects();
    // The string of a tool's text: the pin's tells whether Ctrl hides the
    // whole side. 0 for no tool.
    UINT CaptionTooltipString(UINT_PTR nTool) const;
    void RelayCaptionMouseMove(const MSG& msg);
    void RefreshCaptionButtons();
    void RedrawCaption();
    // Only the button's rectangle is painted again.
    void RedrawCaptionButton(const CVrxPMiniFrameTitleButton* pButton);
    void ShowWindowPositionMenuBelow(CVrxPMiniFrameTitleButton* pButton);
    void RelayoutFrame();
    // The frame measures the caption and places the client area again.
    void RebuildNonClientArea();
    // Floating alone: its frame's caption stands for its own.
    BOOL FloatsWithoutCaption() const;
    // Out of its floating frame, which goes: back in its frame, or straight
    // into the new parent given.
    void LeaveFloatingFrame(CWnd* pNewParent = nullptr);
    // Where it was before a float whose frame was refused: a tab of the
    // group it left when that still stands, else its docked place.
    void ReturnAfterRefusedFloat(HWND hGroup, BOOL bActiveTab, BOOL bWasDocked);
    // Out of its tab group, at its recent docked place, else at its recent
    // side or its own.
    void DockTabAlone();
    // Out of its tab group, floating frame or dock site into pFrame,
    // remembering where it was.
    void LeavePlaceFor(CWnd* pFrame);
    // The frame the pane docks in (its own while floating).
    CWnd* DockFrame() const;
    // Its button leaves the auto-hide strip and the pane is no longer
    // auto-hidden; TRUE when the button was its group's active member.
    BOOL DropAutoHideButton();
    // Just put in its auto-hide slider: shown there, then sliding out.
    void SlideOutFromPlace(CVrxPSlider* pSlider, CWnd* pFrame);
    // ShowPane for an MDI tabbed document; FALSE for any other pane.
    BOOL ShowAsDocument(BOOL bShow);
    // Shown or hidden where it is: in its floating frame, or in its default
    // slider's tree, whose other panes take its room while it is hidden.
    // The frame lays out again unless bDelay.
    void ShowInPlace(BOOL bShow, BOOL bDelay);

    BOOL m_bDocked;
    int m_nHeight;
    CVrxPMiniFrameWnd* m_pMiniFrame;
    CWnd* m_pDockFrame;
    BOOL m_bAutoHide;
    CArray<CVrxPMiniFrameTitleButton*, CVrxPMiniFrameTitleButton*> m_captionButtons;
    // Hit codes of the button under the cursor and of the one held down.
    int m_nHotButton;
    int m_nPressedButton;
    // The pane captured the mouse to follow it off a hot button.
    BOOL m_bHoverCapture = FALSE;
    // Window coordinates; empty: the whole non-client area is painted.
    CRect m_rectButtonRepaint;
    int m_nContainerPercent = 100;
    BOOL m_bBeingSized = FALSE;
    HWND m_hDefaultSlider = NULL;
    BOOL m_bCaptionShown = TRUE;
    BOOL m_bHasCaption = FALSE;
    CRuntimeClass* m_pTabbedBarClass = defaultTabbedBarClass;
    // The tab group the pane left to become a document or an auto-hidden
    // pane.
    HWND m_hRecentTabbedBar = NULL;
    BOOL m_bAllowsAutoHideAll = TRUE;
    CToolTipCtrl* m_pToolTip = nullptr;

public:
    BOOL CanBeTabbed() const override { return TRUE; }
    BOOL CanLeaveTabs() const override { return TRUE; }
    // The button with the hit code, enabled or not; null (nothing changed)
    // when the pane has none.
    CVrxPMiniFrameTitleButton* ShowCaptionButton(int nHitCode, BOOL bEnabled);
    // A tab of a group that is a docking pane remembers the node holding
    // the group, to come back into it: the floating frame records it, or
    // the group's default slider.
    void RememberTabbedBarContainer();
    // The node that holds the pane, or the group it is a tab of, becomes its
    // remembered place: its floating frame's, else its default slider's.
    void RememberRecentDockPlace() override;
    // Another docking pane may dock beside this one while it lies in a
    // container tree: docked at a frame side, or in a floating frame of
    // several panes.
    BOOL CanAcceptBar(const CVrxPBaseControlBar* pBar) const override;

    // A docked pane's caption drag from where the cursor is, as a press on
    // its caption starts it; nothing for a pane that is not docked.
    void BeginDragFromCursor(BOOL bSetGrabOffset) override;
    // A pane is not dragged on by the dock bar that takes it: the frame
    // that docks it by its rest starts its drag anew.
    void ResumeDragAfterDock() override {}
    void DrawDragFrame(const CRect& rect, const CRect& rectLast) override;
    // A slot of the pane's own that nothing asks: a pane answers TRUE, a
    // tab group FALSE.
    virtual BOOL ReservedPaneQuery() const { return TRUE; }
    BOOL PrepareFloat(const CRect& rectScreen, int nMethod) override;
    BOOL IsCaptionDragPending() const { return m_bCaptionDragPending; }
    // Sliding in and out from under the auto-hide strip
    // (CVrxPDockingControlBarSlide.cpp). Timers of the pane's window: one
    // step out, one step in, the check whether a slid-in pane may go.
    static constexpr UINT_PTR slideOutTimerId = 1;
    static constexpr UINT_PTR slideInTimerId = 2;
    static constexpr UINT_PTR autoHideCheckTimerId = 3;
    static constexpr int slideSteps = 12;

    virtual BOOL IsNotSlidingOut() const { return !(m_bSliding && m_bSlidingOut); }
    // Slides the pane out when nothing keeps it in; TRUE when it did.
    virtual BOOL CheckAutoHideCondition();
    virtual BOOL IsSlideFinished(BOOL bSlidingIn) const;
    virtual void SlideStep(BOOL bSlidingIn);
    // Starts a slide in (bShow) or out; without bAnimate the pane goes out
    // in one step and hides.
    void StartSlide(BOOL bShow, BOOL bAnimate);
    // rect (frame client coordinates) one step further in or out.
    void SlideOffset(CRect& rect, BOOL bSlidingIn, BOOL bRightToLeft) const;
    // How far rect went past the strip's inner edge, to be taken back.
    CSize SlideOvershoot(const CRect& rect, BOOL bRightToLeft) const;
    void SetAutoHideParts(CVrxPAutoHideToolBar* pToolBar, CVrxPAutoHideButton* pButton);
    CVrxPAutoHideToolBar* GetAutoHideToolBar() const { return m_pAutoHideToolBar; }
    BOOL IsSliding() const { return m_bSliding; }
    int GetSlideStep() const { return m_nSlideStep; }
    int GetSlideStepCount() const { return m_nSlideStepCount; }
    // At once in at rectFull (frame client coordinates), checked from then
    // on whether it may go; or at once hidden, any slide and check ended.
    void ShowSlidIn(const CRect& rectFull);
    void HideSlidOut();

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);

private:
    void EndSlide();
    // The strip's and the pane's rectangles in the frame's client
    // coordinates; FALSE without a strip.
    BOOL GetSlideRects(CRect& rectPane, CRect& rectStrip) const;
    BOOL IsFrameRightToLeft() const;

    CVrxPAutoHideToolBar* m_pAutoHideToolBar = nullptr;
    CVrxPAutoHideButton* m_pAutoHideButton = nullptr;
    UINT_PTR m_nSlideTimer = 0;
    UINT_PTR m_nCheckTimer = 0;
    int m_nSlideStep = 1;
    int m_nSlideStepCount = 0;
    BOOL m_bSliding = FALSE;
    BOOL m_bSlidingOut = FALSE;

public:
    // An auto-hidden pane slides by moving its window; there is no other
    // way.
    static constexpr int slideByMoving = 1;
    int GetSlideMode() const { return slideByMoving; }
    // An auto-hidden pane reads as hidden, except while the frame hides or
    // shows all its bars together, when it reads as its strip button does;
    // then showing or hiding it shows or hides that button (sliding a
    // slid-in pane out first), and otherwise slides it in or out
    // (CVrxPDockingControlBarAutoHide.cpp).
    BOOL IsBarVisible() const override;
    void SetBarShown(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
    // Whether the floating frame's panes may come beside this one: the
    // frame's answer for this pane.
    BOOL CanAcceptMiniFrame(const CVrxPMiniFrameWnd* pMiniFrame) const;
    // The shown panes of another tree (a floating frame's) come into this
    // docked pane's tree beside it at dwAlignment, keeping their
    // arrangement, and dock at its side. FALSE, nothing moved, when the
    // pane is not docked in a tree or the tree refuses them.
    virtual BOOL TakeContainerManager(CVrxPBarContainerManager* pManager, DWORD dwAlignment);
    // The floating frame that held the pane merged it into a docked tree:
    // from now on it is docked there.
    virtual void OnDockedByFrame();
    // The caption's band, text and glyph colour within rectCaption (window
    // coordinates); the buttons draw themselves after it. Panes with
    // buttons of their own settle their states here first.
    virtual void DrawCaptionArea(CDC* pDC, CRect rectCaption);

    // The keyboard focus is in the pane: its caption shows as the active one.
    BOOL IsCaptionFocused() const { return m_bFocused; }
    // The idle update: the pane's child controls follow pTarget's handlers,
    // and the caption follows the focus.
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

private:
    BOOL m_bFocused = FALSE;
};
