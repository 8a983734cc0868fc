#pragma once

// The window that shows a ribbon: a row of category tabs with its own
// elements at the right end, the active category's panels below it and the
// quick access toolbar under them. It owns its categories (the main and the
// print-preview one too), lays them out, paints them through the current
// look, and routes the mouse and the command updates to every element it
// shows. While an MDI child is maximised the tab row carries that child's
// caption buttons. It docks at the top of a library frame, spanning it, and
// never floats.

#include "docking/CVrxPControlBar.h"
#include "ribbon/CVrxPRibbonButtonsGroup.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"

#include <array>
#include <vector>

class CToolTipCtrl;

class CVrxPRibbonButton;
class CVrxPToolbarMenuButton;
class CVrxPRibbonContextCaption;
class CVrxPRibbonMainButton;

class CVrxPRibbonBar : public CVrxPControlBar
{
    DECLARE_DYNAMIC(CVrxPRibbonBar)
public:
    // Option bits: minimised (the active category opens in a popup below
    // its tab), or hidden down to the caption, which shows the frame's icon
    // instead of the quick access toolbar. Either hides the panels; the bar
    // is expanded for every other purpose when only the second is set.
    static constexpr DWORD optionMinimised = 0x01;
    static constexpr DWORD optionFrameIcon = 0x02;
    static constexpr DWORD optionsMinimisedMask = optionMinimised | optionFrameIcon;
    static constexpr int tabRowHeight = 24;
    static constexpr int tabGap = 2;
    // The one tool of the bar's tooltip, over its whole client area.
    static constexpr UINT_PTR toolTipId = 1;

    CVrxPRibbonBar();
    ~CVrxPRibbonBar() override;

    // A frame's bar manager lays it out once the bar is in its list; in any
    // other window it takes the rectangle.
    BOOL CreateBar(CWnd* pParent, UINT nID, const CRect& rect = CRect(0, 0, 0, 0));
    BOOL IsFloatAllowed() const override { return FALSE; }
    BOOL DocksAtFrameSide() const override { return TRUE; }
    BOOL ShowWindowPositionMenu(int, int) override { return FALSE; }
    // The full width it is given, at the height its rows need.
    CSize CalcBarSize(BOOL bStretch, BOOL bHorizontal) override;

    // The bar takes the category and deletes it with itself.
    CVrxPRibbonCategory* AddCategory(CVrxPRibbonCategory* pCategory);
    int GetCategoryCount() const { return static_cast<int>(m_categories.GetSize()); }
    CVrxPRibbonCategory* GetCategory(int nIndex) const { return m_categories[nIndex]; }
    int CategoryCount() const { return GetCategoryCount(); }
    // Null outside the range.
    CVrxPRibbonCategory* CategoryAt(int nIndex) const;
    CVrxPRibbonCategory* GetActiveCategory() const { return m_pActive; }
    // FALSE for an invisible category, the main one or one of another bar.
    BOOL SetActiveCategory(CVrxPRibbonCategory* pCategory, BOOL bPopup = FALSE);
    // The element whose popup is open, in any category, or null.
    virtual CVrxPBaseRibbonElement* DroppedDownElement();
    // Whether the group's elements show; the group's layout asks it.
    virtual BOOL ShowsGroupElements(CVrxPRibbonButtonsGroup* pGroup);
    CVrxPBaseRibbonElement* LookupElementById(UINT nID, BOOL bVisibleOnly);
    void CollectById(UINT nID, CVrxPRibbonElementArray& elements);

    // The category without a tab that holds the main button; the bar takes it.
    void SetMainCategory(CVrxPRibbonCategory* pCategory);
    CVrxPRibbonCategory* GetMainCategory() const { return m_pMainCategory; }
    // Shown instead of every other category during print preview; taken.
    void SetPrintPreviewCategory(CVrxPRibbonCategory* pCategory);
    CVrxPRibbonCategory* GetPrintPreviewCategory() const { return m_pPrintPreviewCategory; }
    void SwitchPrintPreviewCategory(BOOL bPreview);
    BOOL IsPrintPreview() const { return m_bPrintPreview; }

    // The elements at the right end of the tab row; the bar takes them.
    void AddTabRowElement(CVrxPBaseRibbonElement* pElement);
    CVrxPRibbonButtonsGroup& TabRowElements() { return m_tabRowElements; }
    void ShowMDIChildCaptionButtons(BOOL bShow, CWnd* pChild);
    void RetargetMDIButtons(CWnd* pChild);
    int MDIButtonCount() const { return m_nMdiButtonCount; }

    // Contexts: categories shown only while the application works on some
    // kind of thing, their tabs tinted in the context's colour (1 to 7) and,
    // in caption mode, named by the context's caption over them in the
    // caption band. Outside caption mode only the tint shows them.
    void AddContextCaption(UINT nContextId, LPCTSTR lpszName, int nColor);
    BOOL GetContextName(UINT nContextId, CString& strName) const;
    // Null for a context without a caption.
    CVrxPRibbonContextCaption* FindContextCaption(UINT nContextId) const;
    // The category belongs to the context, takes its colour and stays
    // hidden until the context shows; the bar takes it.
    CVrxPRibbonCategory* AddContextCategory(CVrxPRibbonCategory* pCategory, UINT nContextId);
    // Shows or hides the context's categories; a hidden active one gives
    // way to the first visible category.
    void ShowContextCategories(UINT nContextId, BOOL bShow);
    // FALSE when the context has no visible category.
    BOOL ActivateContextCategory(UINT nContextId);

    CVrxPRibbonQuickAccessToolbar& QuickAccessToolbar() { return m_quickAccess; }
    void GetQuickAccessIds(CList<UINT, UINT>& ids) const { m_quickAccess.ListCommandIds(ids); }
    // The toolbar shows above the ribbon only in caption mode.
    void SetQuickAccessToolbarAbove(BOOL bAbove) { m_bQuickAccessAbove = bAbove; }
    void SetCaptionMode(BOOL bCaption) { m_bCaptionMode = bCaption; }
    BOOL IsQuickAccessToolbarAbove() const { return m_bCaptionMode && m_bQuickAccessAbove; }
    // The toolbar's windows then paint for the glass caption.
    BOOL DrawsQuickAccessOnGlass() const;
    // The caption lies on the composed desktop's glass.
    BOOL IsCaptionOnGlass() const;
    // 0 to 100 (more is taken as 100): how strongly the looks draw the
    // lines between category tabs; 0 none.
    int GetTabSeparatorValue() const { return m_nTabSeparatorValue; }
    void SetTabSeparatorValue(int nValue) { m_nTabSeparatorValue = nValue; }
    // Cut, Copy and Paste for an edit element's box, at a screen point.
    void ShowEditContextMenu(CWnd* pEdit, CPoint point);
    // A menu item's image, centred in the rectangle, from the element of the
    // item's command (the edit menu's items stand for the edit commands);
    // FALSE when no element has an image that fits.
    BOOL DrawMenuItemImage(CDC* pDC, const CVrxPToolbarMenuButton* pItem, const CRect& rect);
    // The menu of the quick access toolbar and of every element's right
    // click; FALSE when nothing was chosen or the window went away.
    BOOL ShowQuickAccessMenu(CWnd* pWnd, int x, int y, CVrxPBaseRibbonElement* pElement);
    void PopToolTip();
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    // Off: the elements show no tips. On with descriptions: a library tip
    // shows the element's description under its text.
    BOOL showToolTips = TRUE;
    BOOL showToolTipDescriptions = FALSE;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The tab row's or the toolbar's element under the pointer, and the one
    // pressed. Read from the elements' own flags, so that an element
    // reloaded or deleted is never tracked.
    CVrxPBaseRibbonElement* GetHighlightedElement();
    CVrxPBaseRibbonElement* GetPressedElement();

    DWORD GetOptions() const { return m_dwOptions; }
    BOOL IsMinimised() const { return (m_dwOptions & optionMinimised) != 0; }
    BOOL HidesPanels() const { return (m_dwOptions & optionsMinimisedMask) != 0; }
    BOOL ShowsFrameIcon() const { return (m_dwOptions & optionFrameIcon) != 0; }
    void SetMinimised(BOOL bMinimised);
    // Hides the ribbon down to its caption, or shows it whole again, and
    // lays the frame out for the new height.
    void HideToCaption(BOOL bHide);
    // Lays out the tab row and the active category in the client area.
    void RecalcLayout();
    // Asks the frame about every element the bar shows.
    void UpdateCommandStates(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
    // The height the bar needs: its tab row and its tallest panel.
    int CalcHeight();
    // Lays out, repaints, and has the parent frame make room for a new height.
    void RelayoutAfterChange();

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void LayoutTabs(CDC* pDC);
    void LayoutRows(CDC* pDC, const CRect& rectClient);
    int QuickAccessRowHeight(CDC* pDC);
    CVrxPRibbonCategoryTabElement* TabAtPoint(CPoint point);
    // An element of the tab row or the quick access toolbar, or null.
    CVrxPBaseRibbonElement* RowElementAtPoint(CPoint point);
    void HighlightRowElement(CVrxPBaseRibbonElement* pElement);
    // Drops the highlights the pointer gave, as its leave does.
    void ForgetPointer();
    void FollowPointerAfterRelease();
    // The library's leave emulation: one window's tracking never ends
    // another's.
    BOOL TrackPointerLeave();
    void SelectRibbonFont(CDC& dc);
    void CreateToolTip();
    CVrxPBaseRibbonElement* TipElementAtPoint(CPoint point);
    // Pops the tip when the pointer reached another element.
    void TrackTipElement(CPoint point);
    void ActivateNeighbourTab(int nStep);
    // The ribbon's customise sheet, modal over the parent.
    void ShowCustomizeSheet(CWnd* pParent);
    // The minimised ribbon shows the category in a popup below its tab.
    void OpenCategoryPopup(CVrxPRibbonCategory* pCategory);

    CArray<CVrxPRibbonCategory*, CVrxPRibbonCategory*> m_categories;
    CVrxPRibbonCategory* m_pActive;
    CVrxPRibbonCategory* m_pSavedActive;
    CArray<int, int> m_savedVisible;
    CVrxPRibbonCategory* m_pMainCategory;
    CVrxPRibbonCategory* m_pPrintPreviewCategory;
    BOOL m_bCaptionMode;
    BOOL m_bQuickAccessAbove;
    DWORD m_dwOptions;
    int m_nTabSeparatorValue = 0;
    CVrxPRibbonButtonsGroup m_tabRowElements;
    int m_nMdiButtonCount;
    BOOL m_bMdiButtonsShown;
    BOOL m_bPrintPreview;
    CArray<CVrxPRibbonContextCaption*, CVrxPRibbonContextCaption*> m_contextCaptions;
    CVrxPRibbonQuickAccessToolbar m_quickAccess;
    BOOL m_bTracking;
    BOOL m_bCaptured;
    CToolTipCtrl* m_pToolTip;
    // Compared only, never followed: the element the tip was last about.
    const CVrxPBaseRibbonElement* m_pTipElement;
    // The tip reads its text after the request returns.
    CString m_strTipText;

public:
    // The ribbon takes the place of its frame's caption.
    BOOL IsCaptionMode() const { return m_bCaptionMode; }
    // A print preview shows its commands on the ribbon.
    BOOL CanHideInPreview() const override { return FALSE; }
    // The button at the tab row's left that opens the main panel; the main
    // category takes it (there must be one).
    void SetMainButton(CVrxPRibbonMainButton* pButton);
    CVrxPRibbonMainButton* GetMainButton() const { return m_pMainButton; }

    // In caption mode the bar's top band stands for its frame's caption:
    // the main button reaches into it, the quick access toolbar may sit in
    // it beside that button, the title fills the middle and the frame's own
    // minimise, maximise and close buttons its right end. Its height, 0
    // outside caption mode; the band and its title's part, in the bar's
    // client coordinates.
    int GetCaptionHeight() const override { return m_nCaptionHeight; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    CRect GetCaptionTextRect() const { return m_rectCaptionText; }
    CVrxPRibbonButtonsGroup& FrameCaptionButtons() { return m_frameButtons; }
    // HTCAPTION for a screen point on the band's free part, where the
    // frame's caption would be; 0 elsewhere.
    UINT HitTestCaption(CPoint screenPoint);

protected:
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg LRESULT OnCompositionChanged(WPARAM wParam, LPARAM lParam);

private:
    // The groups the pointer reaches outside the categories.
    std::array<CVrxPRibbonButtonsGroup*, 3> RowGroups();
    // The frame's buttons follow its styles and its maximised state.
    void SyncFrameCaptionButtons();
    int CalcCaptionHeight(CDC* pDC);
    void LayoutCaption(CDC* pDC, const CRect& rectClient);
    // Each caption spans its context's visible tabs; answers the span of
    // them all, empty when none shows.
    CRect LayoutContextCaptions();
    // Widens the tab widths of each context whose name would not fit over
    // its tabs, the missing width shared among them.
    void WidenContextTabs(CDC* pDC, std::vector<int>& widths) const;
    CVrxPRibbonContextCaption* ContextCaptionAtPoint(CPoint point) const;

    CVrxPRibbonMainButton* m_pMainButton = nullptr;
    int m_nCaptionHeight = 0;
    CRect m_rectCaption;
    CRect m_rectCaptionText;
    CVrxPRibbonButtonsGroup m_frameButtons;
};
