#pragma once

// The base of the library's tab windows: an ordered list of tabs, each
// showing one child window, with at most one active. It keeps everything
// that does not depend on how the tabs look: the tab list and its records,
// activation and its notifications, images and icons, explicit and
// automatic colours. The tab strip (CVrxPTabWnd) lays out and paints them.
//
// The looks read the public state below when they draw a tab.

#include "gdi/CFont.h"
#include "gdi/CImageList.h"
#include "ole/DropEffect.h"
#include "panes/CVrxPStoredTabs.h"
#include "strings/CRect.h"
#include "strings/CSize.h"
#include "strings/CString.h"
#include "windows/CWnd.h"

#include <memory>
#include <vector>

class CVrxPTabRecord
{
public:
    CString label;
    // Index into the tab image list; -1 none.
    int image = -1;
    // Own copy, shown instead of the image.
    HICON icon = NULL;
    // Where the tab is drawn, in client coordinates; empty when not shown.
    CRect rect;
    BOOL visible = TRUE;
    // Not owned, unless the tab window destroys windows on removal.
    CWnd* window = nullptr;
    // Width the image and label need, from the last layout.
    int fullWidth = 0;
    int id = 0;
    // -1: the default, or an automatic colour.
    COLORREF color = static_cast<COLORREF>(-1);
    COLORREF textColor = static_cast<COLORREF>(-1);
    BOOL labelHidden = FALSE;
    // The tab's tip shows even where its label fits.
    BOOL tooltipAlways = FALSE;
    BOOL detachable = FALSE;
};

class CEdit;
class CVrxPDockingControlBar;
class CVrxPBaseTabbedBar;
class COleDataObject;
class CVrxPTabStripDropTarget;

class CVrxPBaseTabWnd : public CWnd
{
    DECLARE_DYNAMIC(CVrxPBaseTabWnd)
public:
    enum TabLocation
    {
        TabsAtBottom = 0,
        TabsAtTop = 1
    };
    using Tab = CVrxPTabRecord;
    // Space on each side of a label and between an image and its label.
    static int TabTextMargin;
    static int TabImageMargin;
    // The size a torn-off pane floats at when it has no floating size yet.
    static constexpr SIZE tearOffMinimum = {300, 200};

    CVrxPBaseTabWnd();
    ~CVrxPBaseTabWnd() override;

    // Tabs. An index below 0 or past the end appends.
    virtual void InsertTabAt(CWnd* pWnd, LPCTSTR lpszLabel, int nIndex, int nImage = -1, BOOL bDetachable = FALSE);
    // The wrapper pane a window is shown in (see WrapPlainWindows), or the
    // window itself when it needs none or the wrapper cannot be made.
    virtual CWnd* WrapTabWindow(CWnd* pWnd, LPCTSTR lpszLabel, BOOL bDetachable);
    // Takes the tab's pane out of the tabs and floats it. nMode: 0 asked by
    // the tabbed pane, 1 the tab dragged out of the strip (only once the
    // cursor is a drag distance from the press), 2 a double click. FALSE,
    // nothing changed, for a tab that is not detachable, a pane that cannot
    // float or leave its tabs or refuses, and the last visible tab of a
    // group that cannot float.
    virtual BOOL DetachTabAt(int nMode, int nIndex, BOOL bFlag);
    void AppendTab(CWnd* pWnd, LPCTSTR lpszLabel, int nImage = -1, BOOL bDetachable = FALSE);
    // Whether a tab may be made for the window: one with a control id.
    static BOOL AcceptsTabWindow(const CWnd* pWnd);
    // The label comes from the string resource (found along the resource
    // chain).
    virtual void AddTabByStringId(CWnd* pWnd, UINT nStringId, int nImage = -1, BOOL bDetachable = FALSE);
    virtual void InsertTabByStringId(CWnd* pWnd, UINT nStringId, int nIndex, int nImage = -1,
                                     BOOL bDetachable = FALSE);
    virtual BOOL RemoveTabAt(int nIndex, BOOL bReactivate = TRUE);
    virtual void ClearTabs();
    // bActivate activates the active tab again (the first shown one when
    // none was visible) and tells of it.
    virtual BOOL ShowTabAt(int nIndex, BOOL bShow, BOOL bRearrange = TRUE, BOOL bActivate = FALSE);
    // FALSE, and nothing moved, for a bad index or without an active tab.
    virtual BOOL MoveTabTo(int nIndex, int nNewIndex);
    virtual void SwapTabRecords(int nFirst, int nSecond);
    // Entry j names the old index of the tab that goes to position j; FALSE,
    // and nothing changed, unless the entries are the old indexes once each.
    BOOL ReorderTabs(const std::vector<int>& order);
    virtual BOOL ActivateTab(int nIndex);

    int CountTabs() const { return static_cast<int>(tabs.size()); }
    int CountVisibleTabs() const;
    BOOL IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < CountTabs(); }
    int ActiveTabIndex() const { return activeTab; }
    CWnd* ActiveTabWindow() const { return TabWindowAt(activeTab); }
    CWnd* TabWindowAt(int nIndex) const { return IsValidIndex(nIndex) ? TabAt(nIndex)->window : nullptr; }
    BOOL TabRectAt(int nIndex, CRect& rect) const;
    BOOL TabLabelAt(int nIndex, CString& label) const;
    BOOL SetTabLabelAt(int nIndex, LPCTSTR lpszLabel);
    int TabIdAt(int nIndex) const { return IsValidIndex(nIndex) ? TabAt(nIndex)->id : -1; }
    int TabImageAt(int nIndex) const { return IsValidIndex(nIndex) ? TabAt(nIndex)->image : -1; }
    BOOL SetTabImageAt(int nIndex, int nImage);
    BOOL SetTabIconAt(int nIndex, HICON hIcon);
    BOOL IsTabVisibleAt(int nIndex) const { return IsValidIndex(nIndex) && TabAt(nIndex)->visible; }
    // A tab without its label (an icon only) may keep its tip whatever its
    // width: bTooltipAlways.
    BOOL HideTabLabel(int nIndex, BOOL bHide, BOOL bTooltipAlways = FALSE);
    BOOL IsTabLabelHidden(int nIndex) const { return IsValidIndex(nIndex) && TabAt(nIndex)->labelHidden; }
    // The tab's window, or the window a docking wrapper pane holds for it.
    CWnd* TabContentAt(int nIndex) const;
    HICON TabIconAt(int nIndex) const { return IsValidIndex(nIndex) ? TabAt(nIndex)->icon : NULL; }
    // -1 when the index is out of range.
    COLORREF TabTextColorAt(int nIndex) const
    {
        return IsValidIndex(nIndex) ? TabAt(nIndex)->textColor : static_cast<COLORREF>(-1);
    }
    int TabFullWidthAt(int nIndex) const { return IsValidIndex(nIndex) ? TabAt(nIndex)->fullWidth : 0; }
    virtual BOOL IsTabDetachable(int nIndex) const { return IsValidIndex(nIndex) && TabAt(nIndex)->detachable; }
    // Only a bar's tab can be detachable, as at insertion; FALSE for a bad
    // index.
    BOOL SetTabDetachable(int nIndex, BOOL bDetachable);
    CSize TabImageSize() const { return imageSize; }
    // The first visible tab's window and index (-1 and null when none).
    CWnd* FirstVisibleTab(int& nIndex) const;
    // The first tab the strip shows when it scrolls by whole tabs; -1 here.
    virtual int FirstShownTab() const { return -1; }
    // The explicit colour, else (with automatic colours) the palette's, which
    // the tab then keeps when it moves.
    COLORREF TabColorAt(int nIndex);
    BOOL SetTabColorAt(int nIndex, COLORREF color);
    BOOL SetTabTextColorAt(int nIndex, COLORREF color);
    BOOL TabHasIcon(int nIndex) const;
    // The visible tab whose rectangle holds the client point; -1 none.
    virtual int TabIndexFromPoint(CPoint point) const;
    // The tab whose window, or the window its wrapper pane holds, has the
    // handle; -1 none.
    int TabIndexFromHwnd(HWND hWnd) const;
    int TabIndexFromId(int nId) const;
    // The first tab whose window has the control id; -1 none.
    int TabIndexFromCtrlId(int nCtrlId) const;
    // -1 stands for the active tab.
    virtual int ResolveTabIndex(int nIndex) const { return nIndex == -1 ? activeTab : nIndex; }
    // Where the tabs are drawn; empty without a strip.
    virtual void TabsRect(CRect& rect) const { rect.SetRectEmpty(); }
    // The window a press or double click at the client point is for when it
    // is on no tab; null when it is the strip's own.
    virtual CWnd* WindowAtPointOutsideTabs(CPoint) const { return nullptr; }
    // The first visible tab at or after nStart, searching again from 0 when
    // there is none; -1 none.
    int NextVisibleTabFrom(int nStart) const;
    int LastVisibleTab() const;
    // The widest and the tallest of the tabs' windows, taken apart; a bar
    // counts with its docked horizontal size.
    CSize LargestTabWindowSize() const;

    void UseAutoTabColors(BOOL bOn);
    BOOL UsesAutoTabColors() const { return m_bAutoColors; }
    // An empty palette restores the built-in one.
    void AssignAutoColorPalette(const std::vector<COLORREF>& palette);
    const std::vector<COLORREF>& AutoColorPalette() const { return m_palette; }
    void BuildDefaultAutoColors();

    // -1 gives the library's default (the window colours).
    void ChangeActiveTabBackground(COLORREF color) { m_activeBackground = color; }
    void ChangeActiveTabForeground(COLORREF color) { m_activeForeground = color; }
    COLORREF ActiveTabBackground() const;
    COLORREF ActiveTabForeground() const;

    // The caller keeps the list; the window's own strip is deleted first.
    virtual BOOL AssignImageList(CImageList* pImages);
    // A strip of nImageWidth-wide images from a bitmap resource, owned by the
    // window; a transparent colour of -1 gives no mask. FALSE, and the images
    // as they were, when the bitmap is missing.
    virtual BOOL LoadImageStrip(UINT nBitmapId, int nImageWidth, COLORREF transparent);
    virtual void ResetImageList();
    // Forgets every image the tabs could draw.
    void ClearImages();
    // The own strip when loaded, else the list the caller assigned.
    CImageList* TabImageList() const;
    // Invalidates and paints the tab's rectangle at once.
    void RepaintTab(int nIndex);
    virtual void RecalcTabHeight();
    virtual int TabAreaHeight() const { return tabAreaHeight; }
    int TabBorderSize() const { return TabAreaHeight() == 0 ? 0 : m_nBorderSize; }
    void SetTabBorderSize(int nSize);
    virtual void ArrangeTabs() {}
    virtual BOOL EnsureTabVisible(int) { return FALSE; }
    void HideSingleTab(BOOL bHide);
    // Whether a frame is drawn around the content; the strip draws one.
    virtual BOOL HasContentFrame() const { return FALSE; }
    // Labels that do not fit end in an ellipsis.
    void UseLabelEllipsis(BOOL bOn, BOOL bRedraw = TRUE);
    BOOL UsesLabelEllipsis() const { return m_bLabelEllipsis; }
    // Pages drawn stacked (outlook style) activate on release, not on press.
    BOOL UsesStackedPages() const { return m_bStackedPages; }
    BOOL HidesSingleTab() const { return m_bHideSingleTab; }
    virtual void SetTabLocation(TabLocation newLocation);

    // The tab archive. Loading changes no tab: it keeps the saved tabs for
    // ReapplySavedTabs, and a failed load keeps the saved tabs it had.
    void Serialize(CArchive& ar) override;
    const std::vector<CVrxPSavedTab>& SavedTabs() const { return m_saved.GetTabs(); }
    // The saved labels, colours and visibility go to the tabs whose windows
    // have the saved control ids; with bReorder those tabs also take their
    // saved places. The saved active tab becomes active.
    virtual BOOL ReapplySavedTabs(BOOL bReorder);

    // In-place renaming of a tab's label (a double click on the active tab
    // starts it when renaming is allowed); Enter takes the new label, Escape
    // or a click elsewhere keeps the old one.
    virtual void AllowTabRename(BOOL bAllow) { m_bRenameEnabled = bAllow; }
    BOOL IsRenameEnabled() const { return m_bRenameEnabled; }
    virtual BOOL BeginTabRename(int nIndex);
    virtual BOOL EndTabRename();
    virtual BOOL AcceptNewTabLabel(int, const CString&) { return TRUE; }
    BOOL IsRenaming() const { return m_pRenameEdit != nullptr; }
    CEdit* RenameEdit() const { return m_pRenameEdit; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL IsReorderDragging() const { return m_bReorderDrag; }

    // Toolbar buttons dragged over the window in customise mode. The
    // defaults refuse them (DROPEFFECT_NONE, FALSE).
    virtual DROPEFFECT HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void HandleDragLeave() {}
    virtual BOOL HandleDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    // Sends "VrxM_ONCHANGE_ACTIVE_TAB" to the parent, then the top-level
    // frame.
    LRESULT NotifyActiveTabChanged(int nIndex);
    // TRUE when the parent or the top-level frame refuses the change.
    BOOL AskActiveTabChanging(int nIndex);

    virtual BOOL IsFlatTabStyle() const { return styleCode == 1 || styleCode == 2; }
    BOOL IsSlantedTabStyle() const { return styleCode == 4; }
    BOOL IsNarrowSlantedTabStyle() const { return styleCode == 5; }
    BOOL IsRoundedTabStyle() const { return styleCode == 6 || styleCode == 7; }
    const Tab* TabAt(int nIndex) const
    {
        return nIndex >= 0 && nIndex < static_cast<int>(tabs.size()) ? &tabs[static_cast<size_t>(nIndex)] : nullptr;
    }
    Tab* TabAt(int nIndex)
    {
        return nIndex >= 0 && nIndex < static_cast<int>(tabs.size()) ? &tabs[static_cast<size_t>(nIndex)] : nullptr;
    }
    COLORREF TabColor(int nIndex) const
    {
        const Tab* pTab = TabAt(nIndex);
        return pTab != nullptr ? pTab->color : static_cast<COLORREF>(-1);
    }

    // 1, 2 flat; 3 rectangular scrolled; 4, 5 slanted; 6, 7 stepped; 0 3-D.
    int styleCode = 0;
    TabLocation location = TabsAtBottom;
    int tabAreaHeight = 0;
    // Where the tabs lie, in client coordinates.
    CRect tabArea;
    std::vector<Tab> tabs;
    int activeTab = -1;
    int firstShownTab = 0;
    // The tab under the mouse where the look highlights it, else -1.
    int highlightedTab = -1;
    // The stacked page being pressed, -1 none.
    int stackedPressTab = -1;
    CSize imageSize = CSize(0, 0);
    // Drawn in the button (dialog) colours rather than the bar colours.
    BOOL buttonColors = FALSE;
    BOOL noPrefix = FALSE;
    // Options the owners set.
    BOOL ActivateLastOnRemove = FALSE;
    BOOL DestroyWindowsOnRemove = FALSE;
    BOOL HideInactiveWindows = TRUE;
    BOOL ReactivatePreviousOnRemove = FALSE;
    BOOL AllowDragReorder = TRUE;
    // A right press activates the tab under the mouse.
    BOOL ActivateOnRightClick = FALSE;
    // The parent draws nothing while a switch of tabs shows and raises the
    // new tab's window, which then paints once.
    BOOL ParentRedrawOffWhileSwitching = FALSE;
    // A window that is no docking pane, added as a detachable tab, goes into
    // a docking wrapper pane of WrapperClass (null: CVrxPDockingCBWrapper) so
    // that it can be torn off. Cleared at creation without an owner frame.
    BOOL WrapPlainWindows = FALSE;
    CRuntimeClass* WrapperClass = nullptr;
    // The tab under the mouse is drawn hot whatever the look asks for.
    BOOL HotTracking = FALSE;

protected:
    virtual void OnTabListChanged() {}
    virtual void AdjustRenameEditRect(CRect&) {}
    virtual BOOL IsPtInTabArea(CPoint point) const { return tabArea.PtInRect(point); }
    void CloseRenameEdit();
    void EndReorderDrag();
    void GatherSavedPane(int nControlId);
    CRect FloatingRectFor(const CVrxPDockingControlBar& pane, int nMode, CPoint cursor) const;
    // The single tab's pane takes the place of the group; may destroy the
    // group and this window.
    void HandGroupToLastPane(CVrxPBaseTabbedBar& group);
    // Every tab's window goes (with DestroyWindowsOnRemove) and every record
    // with it; no notification is sent.
    void ReleaseTabs();
    void SetHighlightedTab(int nIndex);
    // Hot tracking holds the capture while a tab is hot; this lets it go.
    void DropHotTab();
    void BeginReorderDrag();
    // The active tab's new label in the caption of the tab group it is in.
    void ShowLabelInGroupCaption(LPCTSTR lpszLabel);
    // The release that ends a stacked press opens the page it began on.
    void ReleaseStackedPress(CPoint point);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSysColorChange();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpWndPos);

    DECLARE_MESSAGE_MAP()

    int m_nBorderSize;
    BOOL m_bHideSingleTab;
    int m_nNextTabId;
    int m_nActiveBeforeInsertion;
    BOOL m_bAutoColors;
    BOOL m_bDefaultPalette;
    std::vector<COLORREF> m_palette;
    COLORREF m_activeBackground = static_cast<COLORREF>(-1);
    COLORREF m_activeForeground = static_cast<COLORREF>(-1);
    CVrxPStoredTabs m_saved;
    BOOL m_bRenameEnabled = FALSE;
    int m_nRenameIndex = -1;
    CEdit* m_pRenameEdit = nullptr;
    BOOL m_bReorderDrag = FALSE;
    int m_nIndexAtPress = -1;
    int m_nCursorOffset = 0;
    CPoint m_pressPoint;
    // The window moved or was sized while a press was handled: no reorder
    // drag starts from that press.
    BOOL m_bMovedDuringPress = FALSE;
    std::unique_ptr<CVrxPTabStripDropTarget> m_pDropTarget;
    BOOL m_bStackedPages = FALSE;
    BOOL m_bLabelEllipsis = FALSE;
    CImageList m_ownImages;
    // The flat styles' label fonts, made with their strip height.
    CFont m_tabFont;
    CFont m_boldTabFont;
    // Kept by the caller.
    CImageList* m_pAssignedImages = nullptr;

private:
    LRESULT SendToParentAndFrame(UINT message, WPARAM wParam, BOOL bStopAtRefusal);
};
