#pragma once

// The docking of one frame window: a dock bar per side that accepts docking,
// the frame's bars in layout order, the dock sites' layout of the client
// area, lookups by id and by point, the sides that accept auto-hide, the bar
// context-menu settings, the process-wide docking style, and the saved
// docking layout (one archive stream in one binary registry value). Panes
// still dock at the frame's sides in their first form, through the
// framework's layout.
//
// Registry: VrxPBuildRegistryPath("VrxPDockManagers", profile) +
// "VrxPDockManager-<frame index>", value "DockingCBAndSliders", the stream
// CVrxPDockStateRecord reads and writes (default sliders with their trees,
// panes, auto-hide records, closed MDI-tab panes, the tabs of tabbed bars
// that cannot float). Every bar writes its own
// place first under "VrxControlBars".

#include "collections/CArray.h"
#include "collections/CList.h"
#include "collections/CMap.h"
#include "collections/CObList.h"
#include "core/CObject.h"
#include "strings/CRect.h"
#include "strings/CString.h"

#include <memory>
#include <vector>

class CArchive;
class CVrxPSmartDockingGuide;
class CVrxPDockStateRecord;
class CCmdUI;
class CVrxPAutoHideDockBar;
class CVrxPAutoHideToolBar;
class CFrameWnd;
struct AFX_CMDHANDLERINFO;
class CRuntimeClass;
class CVrxPBaseControlBar;
class CVrxPControlBar;
class CVrxPDockBar;
class CVrxPDockingControlBar;
class CVrxPMiniFrameWnd;
class CVrxPPopupMenu;
class CVrxPReBar;
class CVrxPSlider;
class CWnd;
struct CPrintPreviewState;

class CVrxPFrameBarManager : public CObject
{
public:
    static constexpr const char dockManagersSection[] = "VrxPDockManagers";
    static constexpr const char dockManagerKeyFormat[] = "%sVrxPDockManager-%d";
    static constexpr const char dockStateValueName[] = "DockingCBAndSliders";
    // Bit 1: a dragged bar moves at once; 2: an outline is dragged; 0x80:
    // smart-docking markers.
    static constexpr int defaultDockStyle = 2;
    static constexpr int moveAtOnceStyle = 1;
    static constexpr int outlineStyle = 2;
    static constexpr int smartMarkersStyle = 0x80;
    // Stored workspace versions from this one on carry the closed panes.
    static constexpr int closedPanesVersion = 0x90200;

    // One pane that was hidden at its frame's side, as stored.
    struct AutoHideRecord
    {
        int id = -1;
        int alignment = 0;
        int visible = 0;
        CArray<int, int> ids;
        CRect rect;
        int state[3] = {1, 1, 1};
    };

    CVrxPFrameBarManager();
    ~CVrxPFrameBarManager() override;
    CVrxPFrameBarManager(const CVrxPFrameBarManager&) = delete;
    CVrxPFrameBarManager& operator=(const CVrxPFrameBarManager&) = delete;

    BOOL Create(CFrameWnd* pFrame);
    CFrameWnd* GetOwnerFrame() const { return m_pOwnerFrame; }

    // FALSE when the bar is listed already. bToAutoHideList: the list of
    // the sliders of auto-hidden panes, which the layout does not place.
    // Not at the tail, bBeforeFloatable puts it ahead of the first listed
    // bar that may float (at the tail when none may), so that the layout
    // gives it the frame's edge before them; else it goes to the head.
    BOOL AddBar(CWnd* pBar, BOOL bAtTail = TRUE, BOOL bToAutoHideList = FALSE, BOOL bBeforeFloatable = FALSE);
    // Next to a listed bar, after it or before it (the layout hands the
    // edges out in list order). FALSE when the bar is listed already or
    // pTarget is not.
    BOOL InsertBar(CWnd* pBar, CWnd* pTarget, BOOL bAfter);
    // A replacement goes in after the bar (at the tail, and nothing else
    // happens, when the bar is not listed); then the bar leaves the list,
    // its window is destroyed with bDestroy and the bars are laid out
    // again with bRelayout. FALSE when the bar was not listed.
    BOOL RemoveBarFromList(CWnd* pBar, BOOL bDestroy = FALSE, BOOL bRelayout = FALSE, BOOL bFromAutoHideList = FALSE,
                           CWnd* pReplacement = nullptr);
    const CObList& GetBarList() const { return m_bars; }
    // The default sliders of the auto-hidden panes, one pane each.
    const CObList& GetAutoHideSliders() const { return m_autoHideSliders; }
    // A bar by its control id wherever it is: listed, a tab of a listed
    // tabbed pane, docked in a dock bar's row, a band of a rebar, and (with
    // bSearchMiniFrames) held by a floating frame.
    CWnd* FindBarByID(UINT nID, BOOL bSearchMiniFrames = TRUE) const;
    // The bar under the point (any, but pExclude) when the point lies near
    // one of its sides, which dwSide names; null for none, or for a bar not
    // of the class (when one is given).
    CVrxPBaseControlBar* FindBarAndSideAtPoint(CPoint point, int nSensitivity, DWORD& dwSide, CRuntimeClass* pClass,
                                               const CVrxPBaseControlBar* pExclude) const;
    // The first dock bar of that side, from the head or the tail of the list.
    CVrxPDockBar* FindDockBar(DWORD dwAlignment, BOOL bFromHead) const;
    CVrxPDockBar* FindDockBarOfBar(const CVrxPBaseControlBar* pBar) const;
    // The bar of the floating frame under the screen point, else the first
    // listed bar of the class (any with null) whose window, grown by the
    // sensitivity unless bExact, holds the point.
    CVrxPBaseControlBar* BarFromPoint(CPoint point, int nSensitivity, BOOL bExact, CRuntimeClass* pClass,
                                      BOOL bVisibleOnly, const CVrxPBaseControlBar* pExclude) const;

    // Creates a dock bar for each requested side that has none yet, in the
    // order top, bottom, left, right, at the list's tail; FALSE at the first
    // that fails.
    BOOL EnableDocking(DWORD dwSides);
    // The same for the auto-hide strips, each after its side's dock bar (a
    // side without one gets it first).
    BOOL EnableAutoHideBars(DWORD dwSides);
    DWORD GetDockSides() const { return m_dwDockSides; }
    DWORD GetAutoHideSides() const { return m_dwAutoHideSides; }

    // Every auto-hidden pane that is in over the frame, but pExcept, goes
    // back under its strip: at once with bImmediately, else sliding. The
    // layout does it at once whenever the inner rectangle changes.
    void HideSlidingPanes(const CVrxPDockingControlBar* pExcept, BOOL bImmediately);
    // The strip of a side that hides panes: the side's last dock bar when it
    // is a strip, else null.
    CVrxPAutoHideDockBar* AutoHideBarFor(DWORD dwSide) const;
    // The pane, out of its place and in a slider of its own, gets a button
    // on the strip of its side; its slider joins the auto-hide sliders. The
    // pane's toolbar, null when the side has no strip or it refused.
    CVrxPAutoHideToolBar* SetAutoHideMode(CVrxPDockingControlBar* pPane);
    // The slider at the inner rectangle's edge of its side: with
    // bUseCalculatedSize by its measured size, alone; otherwise with its
    // pane beside it, both along the inner rectangle's length, the pane
    // outside it (under the strip), where a slide in starts.
    void AlignAutoHideSlider(CVrxPSlider* pSlider, BOOL bUseCalculatedSize);

    // The bars' frames are drawn again (after a change of look).
    void RefreshBarFrames();

    // The floating frames of this frame, in the order they were made (or
    // sorted).
    BOOL AddMiniFrame(CWnd* pMiniFrame);
    // The floating frames listed again in screen Z-order, topmost first.
    void SortMiniFramesByZOrder();
    BOOL RemoveMiniFrame(CWnd* pMiniFrame);
    const CObList& GetMiniFrames() const { return m_miniFrames; }
    // Sent to each floating frame that has a window.
    void SendMessageToMiniFrames(UINT message, WPARAM wParam, LPARAM lParam) const;
    // Hides the visible floating frames (a main frame only those of its
    // toolbars; its floating panes stay) and shows them again.
    void ShowFloatingFrames(BOOL bShow);
    // Hides the bars whose style asks to be hidden with the in-place bars
    // (CBRS_HIDE_INPLACE), or shows them again; 0.
    int HideBars(BOOL bRestore);
    BOOL AreBarsHidden() const { return m_bBarsHidden; }
    // Print preview hides every visible bar and floating frame; leaving it
    // shows them again. The framework's preview state is not needed.
    void SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    BOOL IsPrintPreview() const { return m_bPrintPreview; }
    // The frame stops drawing while locked; its bars and floating frames
    // are brought up to date first. No lock while the marker guide shows:
    // its windows must draw.
    void LockUpdate(BOOL bLock);
    // Process-wide: set while HideBars hides or shows the bars together;
    // no layout runs meanwhile.
    static BOOL IsBarsVisibilityChanging();
    static BOOL IsLayoutSuspended();
    // While one lives, no bar manager lays its bars out.
    class LayoutSuspension
    {
    public:
        LayoutSuspension();
        ~LayoutSuspension();
        LayoutSuspension(const LayoutSuspension&) = delete;
        LayoutSuspension& operator=(const LayoutSuspension&) = delete;

    private:
        BOOL m_bWasSuspended;
    };
    BOOL IsUpdateLocked() const { return m_bUpdateLocked; }

    // Gives the frame's client area (or the override) to the frame's bars
    // that size themselves (WM_SIZEPARENT), then to the listed bars in list
    // order, each taking its edge of what the earlier ones left; what is left
    // is the outer rectangle, the room after the last dock bar or strip the
    // inner one (frame client coordinates). With the layout off, the outer
    // rectangle is the whole area and no bar moves.
    void AdjustDockingLayout(HDWP hdwp = NULL);
    // The frame's own layout request: each listed bar adjusts its own
    // layout, each floating frame fits its bar, then the docking layout
    // runs; nothing while the frame is sizing, while the layout is off or
    // suspended, or from within.
    void RecalcLayout();
    // After the frame's size or move ends: each dock bar's rows take their
    // bars' rectangles from the windows again, then the layout runs.
    void RefreshDockBarRows();
    // The frame turns the layout off while its window is destroyed.
    void EnableLayout(BOOL bEnable) { m_bLayoutEnabled = bEnable; }
    BOOL IsLayoutEnabled() const { return m_bLayoutEnabled; }
    // Set by the frame around its own size handling, which lays the bars
    // out once itself.
    void SetSizing(BOOL bSizing) { m_bSizing = bSizing; }
    BOOL IsSizing() const { return m_bSizing; }
    // Places rect against one side of the area; stretched bars are cut to it.
    static void AlignRectToArea(const CRect& rectArea, CRect& rect, DWORD dwSide, BOOL bHorizontal, BOOL bStretch);
    // A bar dropped at a side takes at most half of the outer rectangle.
    BOOL LimitDockedSize(CRect& rect, DWORD dwSide) const;
    // Whether the screen point lies near the inner rectangle (outside it) or
    // the outer one (across its edges).
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwSide, BOOL& bInner) const;
    // What a dragged window's screen point lies over: 0 nothing, 2 a docking
    // edge of one of the sides, else the answer of the pane under it (which
    // pBar names; a floating pane only when both may share a floating frame).
    int ClassifyDockTarget(CPoint point, int nSensitivity, DWORD dwSides, CVrxPBaseControlBar*& pBar,
                           CWnd* pDragged) const;
    // Where the dragged bar, or the bar of a dragged floating frame, would
    // dock when dropped at the point: screen coordinates, empty for nowhere
    // (always while Ctrl is held). Over a floating frame of several panes,
    // or a docked pane, their tree answers (pTargetBar the pane beside or
    // into whose tabs it goes); elsewhere a frame side near the point.
    void CalcExpectedDockedRect(CWnd* pDragged, CPoint point, CRect& rect, BOOL& bDrawAsTab,
                                CVrxPBaseControlBar*& pTargetBar) const;
    // Called on every move of a floating frame and by its timer while the
    // cursor rests: the frame stays on screen, and its bar docks once the
    // cursor has rested over one dock bar for the toolbar delay. TRUE while
    // the frame keeps floating.
    BOOL OnMoveMiniFrame(CVrxPMiniFrameWnd* pMiniFrame);
    // The first visible floating frame, other than pExclude, under the
    // point; only frames of several panes with bMultiPaneOnly.
    CVrxPMiniFrameWnd* MiniFrameFromPoint(CPoint point, const CWnd* pExclude, BOOL bMultiPaneOnly = FALSE) const;
    // Docks the bar into the dock bar of that id (any with 0), at rect.
    void DockControlBar(CVrxPBaseControlBar* pBar, UINT nDockBarId, const CRect* pRect);
    void SetClientOverride(const CRect& rect) { m_rectClientOverride = rect; }
    const CRect& GetOuterRect() const { return m_rectOuter; }
    const CRect& GetInnerRect() const { return m_rectInner; }
    // The guide of marker-style drags, made anew after a look change.
    CVrxPSmartDockingGuide* GetSmartDockingGuide();
    // The guide shown over the free docking area for a dragged window that
    // docks at the given sides; null when it cannot be made.
    CVrxPSmartDockingGuide* ShowSmartDockingGuide(CWnd* pDragged, DWORD dwAllowedSides);
    // A drag shows the guide now (none is made to ask).
    BOOL IsSmartDockingGuideShown() const;
    static constexpr int maxDockedPercent = 50;
    // Clock ticks a floating frame waits over a dock bar, and over a pane
    // or a frame edge, before it docks.
    static constexpr int toolbarDockDelay = 200;
    static constexpr int paneDockDelay = 220;

    // The label as stored (a null label is stored empty).
    const CString& SetBarContextMenu(BOOL bEnable, UINT nCustomizeCommand, LPCTSTR lpszCustomizeLabel,
                                     BOOL bToolbarsOnly);
    BOOL IsBarMenuEnabled() const { return m_bBarMenuEnabled; }
    UINT GetCustomizeCommand() const { return m_nCustomizeCommand; }
    const CString& GetCustomizeLabel() const { return m_strCustomizeLabel; }
    BOOL IsBarMenuToolbarsOnly() const { return m_bBarMenuToolbarsOnly; }

    // The popup of the frame's bars by caption, checked while shown, then
    // the customise command; choosing a bar shows or hides it. FALSE when
    // the menu is off or there is no frame.
    BOOL ShowBarListMenu(int x, int y);
    // One item per bar that can be closed (toolbars first), then the
    // customise item.
    void BuildBarMenu(HMENU hMenu, BOOL bToolbarsOnly);
    // The bars the frame's rebars hold, each listed with its caption.
    void ListReBarBands(CVrxPReBar* pReBar, HMENU hMenu, BOOL& bFirstOfPass);
    // An MDI frame's panes shown as MDI documents, then those whose
    // document was closed (CVrxPFrameBarManagerBarMenu.cpp); the bar list
    // lists them.
    std::vector<CVrxPDockingControlBar*> DocumentPanes() const;
    void ListDocumentPanes(HMENU hMenu);
    void RememberClosedMdiTabPane(CWnd* pPane);
    void ForgetClosedMdiTabPane(CWnd* pPane);
    // The stored layout's closed-document section: each pane's id, -1 for a
    // window that is no pane; read back, the named panes wait hidden again.
    void StoreClosedMdiTabPanes(CVrxPDockStateRecord& record) const;
    void LoadClosedMdiTabPanes(const CVrxPDockStateRecord& record);
    const CList<HWND, HWND>& ClosedMdiTabPanes() const { return m_closedMdiTabPanes; }
    // Appends, for each listed item in turn, the bars docked in it (a dock
    // bar's) and, with bWithTabs, its tabs (a tab group's), then the item;
    // with bWithAutoHide the auto-hidden panes; last the bars of this
    // frame's floating frames (a floating group's tabs with bWithTabs). A
    // class filter takes bars of exactly that class.
    void CollectBars(CObList& list, BOOL bWithAutoHide = FALSE, CRuntimeClass* pClass = nullptr,
                     BOOL bWithTabs = FALSE) const;
    // The frame's routing ends here: a bar item's update and command.
    BOOL OnBarMenuCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // The popup that shows the bars' items; only its own closing ends the
    // answers to update queries.
    void OnBarMenuShown(const CVrxPPopupMenu* pPopup);
    void OnBarMenuClosed(const CVrxPPopupMenu* pPopup);
    static BOOL IsBarVisible(CWnd* pBar);
    void SetBarShown(CWnd* pBar, BOOL bShow);

    // TRUE when the registry value was written.
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    // TRUE when the value existed and the whole stream was read; a stream
    // that cannot be read leaves nothing to apply.
    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);
    // Puts the panes read by LoadState back in their places.
    virtual void ApplyState();
    void Serialize(CArchive& ar) override;

    BOOL IsLoadFailed() const { return m_bLoadFailed; }
    INT_PTR GetAutoHideRecordCount() const { return m_autoHideRecords.GetSize(); }
    const AutoHideRecord& GetAutoHideRecord(INT_PTR nIndex) const { return *m_autoHideRecords[nIndex]; }

    // The docking style of bars without one of their own; a request for the
    // markers alone also moves bars at once.
    static void SetGlobalDockStyle(int nStyle);
    static int GetGlobalDockStyle();

    static CString BuildKeyPath(LPCTSTR lpszProfileName, int nIndex);

    // TRUE while AdjustDockingLayout runs.
    BOOL IsLayoutBusy() const { return m_bLayoutBusy; }

private:
    // Each takes its strip from the free area (screen coordinates) and adds
    // its move to the batch.
    HDWP LayoutSelfSizingBars(CRect& rectFree, HDWP hdwp);
    static HDWP SendSizeParent(CWnd* pBar, CRect& rectFree, HDWP hdwp);
    HDWP LayoutBarAtEdge(CVrxPBaseControlBar* pBar, CRect& rectFree, HDWP hdwp);

    void StoreDockList(CVrxPDockStateRecord& record);
    void LoadDockList(const CVrxPDockStateRecord& record);
    void LoadAutoHideRecords(const CVrxPDockStateRecord& record);
    void StoreMiniFrameRecords(CVrxPDockStateRecord& record);
    void ApplyMiniFrameRecords(const CVrxPDockStateRecord& record);
    void StoreAutoHideRecords(CVrxPDockStateRecord& record);
    // The panes the last load named as auto-hidden hide at their sides again.
    void ApplyAutoHideRecords();
    void ForgetLoad();
    // Tabbed bars that cannot float keep their tab windows' own data
    // (CVrxPFrameBarManagerTabbedBars.cpp); read back, each bar's tabs
    // take it again once the panes are placed.
    void StoreFixedTabbedBars(CVrxPDockStateRecord& record) const;
    void LoadFixedTabbedBars(const CVrxPDockStateRecord& record);
    void ReapplyRestoredTabs();
    void ReleaseEmptySitesAfterRestore();
    // The control bars that read their places from the registry go back
    // there (CVrxPControlBar::RestoreDockedPlace).
    void RestoreControlBarPlaces();
    // ApplyState's steps, run while the bars answer their stored
    // visibility.
    void ApplyLoadedPlaces(const CVrxPDockStateRecord* pRecord);
    // The last load's dock sites made again with their trees; the panes
    // they place leave m_loadedPanes.
    void RebuildDockSites();

    CFrameWnd* m_pOwnerFrame;
    CObList m_bars;
    CObList m_miniFrames;
    CList<HWND, HWND> m_hiddenMiniFrames;
    CList<HWND, HWND> m_hiddenBars;
    CList<HWND, HWND> m_previewHidden;
    BOOL m_bBarsHidden = FALSE;
    BOOL m_bPrintPreview = FALSE;
    BOOL m_bUpdateLocked = FALSE;
    CObList m_autoHideSliders;
    // Panes found by the last load, waiting for ApplyState.
    CObList m_loadedPanes;
    // Tabbed bars whose tab windows read their stored tabs, by window: a
    // bar may go before ApplyState.
    CList<HWND, HWND> m_restoredTabbedBars;
    std::shared_ptr<CVrxPDockStateRecord> m_pLoadedRecord;
    CArray<AutoHideRecord*, AutoHideRecord*> m_autoHideRecords;
    CList<HWND, HWND> m_closedMdiTabPanes;
    DWORD m_dwDockSides;
    DWORD m_dwAutoHideSides;
    CRect m_rectClientOverride;
    CRect m_rectOuter;
    CRect m_rectInner;
    BOOL m_bLayoutBusy = FALSE;
    BOOL m_bRecalcBusy = FALSE;
    BOOL m_bLayoutEnabled = TRUE;
    BOOL m_bSizing = FALSE;
    // What a moving floating frame has rested over since when (clock ticks).
    CObject* m_pHoverTarget = nullptr;
    int m_nHoverKind = 0;
    long m_nHoverStart = 0;
    // The floating frame of several panes a moving one has rested over.
    CVrxPMiniFrameWnd* m_pHoverMultiFrame = nullptr;
    BOOL m_bLoadFailed;
    BOOL m_bBarMenuEnabled;
    BOOL m_bBarMenuShown;
    const CVrxPPopupMenu* m_pBarMenuPopup = nullptr;
    // Command id (the bar's control id) of each listed bar.
    CMap<UINT, UINT, CWnd*, CWnd*> m_barMenuItems;
    BOOL m_bBarMenuToolbarsOnly;
    UINT m_nCustomizeCommand;
    CString m_strCustomizeLabel;
    std::unique_ptr<CVrxPSmartDockingGuide> m_pSmartDockingGuide;

public:
    // Raises the listed bars of a side (dwSide's CBRS_ALIGN_* bits; none:
    // every side) over the other windows, from the list's tail; with
    // bSkipTrailingBars the control bars and sliders at the tail are passed
    // over until another kind of bar comes. A sliding pane goes under the
    // frame's dock bars so.
    void BringBarsToTop(DWORD dwSide, BOOL bSkipTrailingBars) const;
    // Where the strip's corner meets a strip of a crossing side, one of
    // the two keeps clear of the other's thickness along its edge.
    void ComputeAutoHideCornerOffsets(CVrxPAutoHideDockBar* pStrip) const;
    // The area a dragged pane's markers stand over when no pane is under
    // the cursor: the outer rectangle, in the frame's client coordinates.
    void GetClientAreaRect(CRect& rect) const { rect = m_rectOuter; }
};
