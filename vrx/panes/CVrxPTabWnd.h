#pragma once

// The library's tab strip: a tab window that draws its tabs in one
// horizontal strip at the top or the bottom, in one of eight styles, shows
// the active tab's window in the rest of its client area, and offers scroll
// buttons, a close button and a drop-down list of its tabs. The current look
// paints the tabs.
//
// What the strip tells its parent (registered messages, sent):
// - "VrxM_GETDRAGBOUNDS" (wParam: the CVrxPTabWnd*, lParam: RECT* to fill
//   with the allowed area in screen coordinates) at a press on the resize
//   edge; a non-zero answer with a non-empty rectangle starts the drag.
// - "VrxM_ON_DRAGCOMPLETE" (wParam: the CVrxPTabWnd*, lParam: RECT* of the
//   window's new screen rectangle) when the resize drag ends uncancelled.
// - "VrxM_ON_HSCROLL" (wParam: scroll code, position in the high word)
//   after the shared scroll bar scrolled the active window.
// Only inside the MDI client area, for moving tabs between tab groups; the
// drag distance is SM_CXDRAG both ways:
// - "VrxM_ON_TABGROUPMOUSEMOVE" (wParam: mouse key flags, lParam: strip
//   client x, y) for each move of a tab dragged past the drag distance; a
//   non-zero answer takes the move from the strip.
// - "VrxM_ON_CANCELTABMOVE" (0, 0) when such a drag is cancelled.
// - "VrxM_ON_MOVETABCOMPLETE" (wParam: the CVrxPTabWnd*, lParam: strip
//   client x, y of the release) when such a drag ends outside the strip.

#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPTabStripButton.h"
#include "controls/CScrollBar.h"

#include <map>
#include <vector>

class CDC;
class CToolTipCtrl;
class CVrxPTabWnd;

// What a strip in callback mode asks its parent, then its top-level frame,
// with "VrxM_ON_GET_TAB_TOOLTIP" (lParam: this record): the receiver fills
// the text; empty text shows no tip. One record serves every strip.
struct CVrxPTabTooltipRequest
{
    CString text;
    CVrxPTabWnd* tabWnd = nullptr;
    // The tab under the cursor; -1 none.
    int tabIndex = -1;
};

class CVrxPTabWnd : public CVrxPBaseTabWnd
{
    DECLARE_DYNCREATE(CVrxPTabWnd)
public:
    enum TabStyle
    {
        TabStyleRectangular = 0,
        TabStyleFlat = 1,
        TabStyleFlatSharedScroll = 2,
        TabStyleRectangularScrolled = 3,
        TabStyleSlanted = 4,
        TabStyleSlantedNarrow = 5,
        TabStyleRounded = 6,
        TabStyleRoundedScrolled = 7
    };
    // Pixels one press of a scroll button moves styles 0 to 3.
    static constexpr int scrollStep = 20;
    static constexpr int buttonSpacing = 3;
    // A tab-list menu item's command is this less the tab's index.
    static constexpr int tabListFirstCommand = -100;

    CVrxPTabWnd();
    ~CVrxPTabWnd() override;

    BOOL Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, TabLocation tabLocation = TabsAtBottom,
                BOOL bCloseButton = FALSE);
    BOOL SwitchTabStyle(int nStyle);

    void RecalcTabHeight() override;
    BOOL AssignImageList(CImageList* pImages) override;
    BOOL LoadImageStrip(UINT nBitmapId, int nImageWidth, COLORREF transparent) override;
    BOOL HasContentFrame() const override { return hasContentFrame; }
    // The flat field, not the style code: a window switched to style 2 lays
    // out rectangular tabs, and the looks must paint what the layout made.
    BOOL IsFlatTabStyle() const override { return m_bFlat; }
    int TabAreaHeight() const override;
    void ArrangeTabs() override;
    BOOL ActivateTab(int nIndex) override;
    BOOL EnsureTabVisible(int nIndex) override;
    BOOL MoveTabTo(int nIndex, int nNewIndex) override;
    void SwapTabRecords(int nFirst, int nSecond) override;
    void AllowTabRename(BOOL bAllow) override;
    int TabIndexFromPoint(CPoint point) const override;
    virtual void RecalcTabRects();
    virtual void UpdateScrollState();
    // Paints the window as WM_PAINT does, into any DC.
    void PaintStrip(CDC* pDC);
    // One tab through the look: visible tabs only, none outside the area
    // being painted, and in the slanted and stepped styles none that starts
    // left of the strip.
    virtual void DrawTab(CDC* pDC, const Tab& tab, BOOL bActive);
    virtual void DrawFlatTab(CDC* pDC, const Tab& tab, BOOL bActive);

    // The next button drops down the list of tabs, and tabs that do not fit
    // leave the strip instead of scrolling. Only where the strip has its
    // scroll buttons; the flat styles keep their last button.
    void UseTabListButton(BOOL bOn = TRUE);
    BOOL IsListMode() const { return m_bListMode; }
    BOOL TabsHiddenInListMode() const { return m_bTabsHiddenInListMode; }
    // Drops the tab-list menu at (x, y) on the screen and activates the tab
    // chosen; nothing without the context-menu manager.
    virtual void ShowTabListMenu(int x, int y);
    // The visible tabs' labels ordered without case, every ampersand shown
    // as one; their icons go into the icon map. The caller destroys the menu.
    HMENU MakeTabListMenu();
    // The icon of a tab-list menu item while the menu is open, else null.
    static HICON LookupTabMenuIcon(UINT nCommand);

    // Customise mode: a toolbar button dragged over a tabbed toolbar's tab
    // brings that tab's bar to the front, to be dropped on.
    DROPEFFECT HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;

    // The active tab's label in bold; never in the flat styles.
    void UseBoldActiveTab(BOOL bOn = TRUE);
    BOOL UsesBoldActiveTab() const { return m_bBoldActiveTab; }
    // 0 none, 1 the right edge, 2 the bottom edge: dragging it asks the
    // parent to resize the window.
    void SetResizeEdge(int nEdge);
    int ResizeEdge() const { return m_nResizeEdge; }
    const CRect& ResizeEdgeRect() const { return m_rectResizeEdge; }
    BOOL IsResizing() const { return m_bResizing; }
    virtual BOOL IsInMdiClientArea() const;
    // Activates the tab (-1: the active one) and makes its window the
    // parent's active MDI child with the focus.
    void ActivateAndFocus(int nIndex);

    // Style 2: a horizontal scroll bar beside the tabs stands in for the
    // active window's own, which is hidden.
    virtual void PositionSharedScrollBar();
    // From the given information, else from the active window's.
    void SyncSharedScrollBar(const SCROLLINFO* pInfo = nullptr);
    void HideActiveWindowScrollBar();
    CScrollBar& SharedScrollBar() { return m_sharedScrollBar; }
    const CRect& SplitterRect() const { return m_rectSplitter; }
    int SharedScrollBarWidth() const { return m_nSharedScrollBarWidth; }

    // One tool per tab, with its label; a tool shows only over a tab that is
    // cut by the strip's edges. Null in the flat styles.
    CToolTipCtrl* ToolTip() const { return m_pToolTip; }
    // The tips' texts come from the parent or the frame when they show, over
    // every tab (not only the cut ones).
    void UseCallbackTooltips(BOOL bOn = TRUE);
    BOOL UsesCallbackTooltips() const { return m_bCallbackTooltips; }

    // The strip buttons, as a user presses them.
    void ScrollPrevious();
    void ScrollNext();
    void ScrollToFirst();
    void ScrollToLast();

    BOOL HasScrollButtons() const { return m_bScrollButtons; }
    void TabsRect(CRect& rect) const override { rect = tabArea; }
    // Below the strip and on no tab: the parent's.
    CWnd* WindowAtPointOutsideTabs(CPoint point) const override;
    BOOL IsStripHidden() const;
    const CRect& StripRect() const { return tabArea; }
    int FirstShownTab() const override { return firstShownTab; }
    const CRect& ContentRect() const { return m_rectContent; }
    int ScrollOffset() const { return m_nScrollOffset; }
    int LargestOffset() const { return m_nLargestOffset; }
    int TabsWidth() const { return m_nTabsWidth; }
    CVrxPTabStripButton& PreviousButton() { return m_buttons[buttonPrevious]; }
    CVrxPTabStripButton& NextButton() { return m_buttons[buttonNext]; }
    CVrxPTabStripButton& CloseButton() { return m_buttons[buttonClose]; }

    // The strip hides while no tab is visible.
    void HideWhenNoTabs(BOOL bOn);
    BOOL HidesWhenNoTabs() const { return m_bHideWhenNoTabs; }

    BOOL HasCloseButton;
    BOOL hasContentFrame;
    BOOL PositionTabWindows;
    // WM_ERASEBKGND paints nothing: an owner whose windows cover the
    // content keeps it from flashing.
    BOOL SkipBackgroundErase;
    // With tabs at the top, a line runs up the strip's left side, along the
    // top and down its right side.
    BOOL DrawTopFrameLine;
    // Set by the MDI client area on its active tab group's strip.
    BOOL ActiveTabGroup;
    // The strip and content frame get explicit edge bands and 3-D
    // outlines; a tabbed control bar takes the look's choice.
    BOOL frameEdges = TRUE;

protected:
    enum ButtonKind
    {
        buttonFirst = 0,
        buttonPrevious,
        buttonNext,
        buttonLast,
        buttonClose,
        buttonKindCount
    };

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // In a tabbed control bar the active tab's roll-up flag becomes the
    // bar's, and the floating frame rolls up by it or stops.
    void FollowRollUpOf(CWnd* pWnd);
    void AdjustRenameEditRect(CRect& rect) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ApplyButtonGlyphs();
    void PositionButtons(int x, int y, int nSize, BOOL bHidden);
    void PlaceButton(CWnd& button, const CRect& rect);
    void UpdateButtonStates();
    // Overlap of two neighbouring tabs in the slanted and stepped styles.
    int WholeTabOverlap() const;
    void AfterScroll(int nOldOffset);
    void ActivateNeighbour(BOOL bForward);
    // TRUE for a shown MDI child of the frame's strip that its activation
    // maximises.
    BOOL TakesMaximisedState(CWnd* pWnd) const;
    // Sends the press or double click on to the window outside the tabs;
    // FALSE when there is none.
    BOOL ForwardOutsideTabs(UINT message, UINT nFlags, CPoint point);
    void DropTabList();
    void LayTabRects();
    HFONT MeasuringFont(int nIndex) const;
    // "Arial" at the library font's height, shrunk until its text fits the
    // flat strip, and its bold form.
    void MakeFlatTabFonts();
    // What the look gives a paint of the strip.
    struct StripColors
    {
        COLORREF shadow = 0, text = 0, highlight = 0, frame = 0, dark = 0, light = 0;
        CBrush* background = nullptr;
        CBrush* flatBackground = nullptr;
        // The look filled the whole window itself.
        BOOL colorFill = FALSE;
    };
    // The frame around the content, the line along the strip and the
    // window's outline where the border is 0.
    void PaintContentFrame(CDC* pDC, const CRect& band, const StripColors& colors);
    void SyncToolRects();
    void DrawResizeTracker(const CRect& rect, const CRect& rectLast);
    void EndResizeDrag(BOOL bCancelled);
    void TrackResizeEdge(CPoint point);
    void DragSplitter(CPoint point);
    BOOL BeyondDragDistance(CPoint point) const;
    BOOL IsTabGroupDrag() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSettingChange(UINT nFlags, LPCTSTR lpszSection);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DECLARE_MESSAGE_MAP()

    BOOL m_bFlat;
    BOOL m_bSlanted;
    BOOL m_bSlantedNarrow;
    BOOL m_bRounded;
    BOOL m_bScrollButtons;
    CRect m_rectContent;
    CVrxPTabStripButton m_buttons[buttonKindCount];
    std::vector<ButtonKind> m_buttonOrder;
    int m_nScrollOffset;
    int m_nLargestOffset;
    int m_nTabsWidth;
    int m_nButtonSize;
    BOOL m_bListMode;
    BOOL m_bTabsHiddenInListMode;
    BOOL m_bBoldActiveTab;
    int m_nResizeEdge;
    CRect m_rectResizeEdge;
    CRect m_rectTracking;
    CRect m_rectResizeBounds;
    BOOL m_bResizing;
    CScrollBar m_sharedScrollBar;
    int m_nSharedScrollBarWidth;
    int m_nScrollBarRight;
    CRect m_rectSplitter;
    BOOL m_bDraggingSplitter;
    BOOL m_bPassingScroll;
    CPoint m_ptPress;
    CToolTipCtrl* m_pToolTip;
    std::vector<int> m_toolIds;
    BOOL m_bCallbackTooltips;
    BOOL m_bHideWhenNoTabs;
    std::vector<CString> m_toolLabels;
    // Tabs shrunk below their full width by the last layout.
    std::vector<BOOL> m_tabsCut;
    // The tab-list menu's icons by command, filled while it is open.
    static std::map<UINT, HICON> s_tabMenuIcons;
};
