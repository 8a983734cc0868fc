#pragma once

// The 2007 look: the 2003 look whose colours, fonts and bitmap parts come
// from a style markup resource ("STYLE_XML" 18000) and its strips. Without
// one, or on a screen that cannot show it, it stays the 2003 look with
// thinner menu borders. With one it draws bar backgrounds, menus, toolbar
// buttons, edits, combos, pane captions, tabs, the task and outlook panes,
// headers and grids from the style, and the non-client area of library
// frames while the desktop is not composed.

#include <map>

#include "foundation/CVrxPToolTipOptions.h"
#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPControlRenderer.h"
#include "themes/2007/CVrxPRendererCache.h"
#include "themes/2007/CVrxPRibbonContextLook.h"

class CVrxPStyleReader;

class CVrxPVisualManager2007 : public CVrxPVisualManager2003
{
    DECLARE_DYNCREATE(CVrxPVisualManager2007)
public:
    static constexpr UINT styleResourceId = 18000;
    static constexpr LPCTSTR styleResourceType = "STYLE_XML";
    static constexpr int styleVersion = 2007;
    static constexpr UINT frameBorderBitmap = 18004;
    static constexpr UINT captionBorderBitmap = 18005;
    static constexpr UINT captionButtonBitmap = 18045;
    static constexpr COLORREF noColor = 0xFF000000;

    explicit CVrxPVisualManager2007(BOOL bTemporary = FALSE);
    ~CVrxPVisualManager2007() override;

    void ReloadPalette() override;
    // Back to the unloaded state: every style resource released.
    virtual void ReleaseStyleResources();

    // More than 8 bits per pixel, no high contrast, and a style loaded.
    BOOL IsStyleInForce() const;
    BOOL IsStyleLoaded() const { return m_bStyleLoaded; }
    int GetStyleType() const { return m_nStyleType; }
    // A frame never announced counts as active; no frame is never active.
    BOOL IsFrameActive(CWnd* pFrame) const;

    // Bars and menus.
    void PaintBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip, BOOL bNonClient = FALSE) override;
    void PaintMenuFrame(CDC* pDC, CVrxPPopupMenu* pMenu, CRect rect) override;
    void PaintBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CVrxPBaseControlBar* pBar) override;
    void PaintSeparator(CDC* pDC, CVrxPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    COLORREF PaintMenuTitle(CDC* pDC, CRect rect) override;
    void PaintTearOffCaption(CDC* pDC, CRect rect, BOOL bHighlighted) override;
    void PaintRarelyUsedBand(CDC* pDC, CRect rect) override;
    void PaintMenuItemHighlight(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, COLORREF* pText) override;
    COLORREF QueryMenuItemTextColor(CVrxPToolbarButton* pButton) override;
    COLORREF QueryHighlightedMenuTextColor(CVrxPPopupMenuBar* pBar, CVrxPToolbarButton* pItem,
                                           BOOL bDisabled) override;
    void PaintMenuCheckMark(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, BOOL bHighlighted,
                            BOOL bRadio) override;
    void PaintSplitMenuSeparator(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, BOOL bHighlighted,
                                 BOOL bIgnored) override;
    void PaintMenuScrollButton(CDC* pDC, CRect rect, BOOL bWidthToo) override;
    // The state: 2 pressed, else idle.
    int QueryShowAllButtonHeight(int nIgnored1, int nIgnored2) override;
    void PaintShowAllButton(CDC* pDC, CRect rect, int nState) override;
    COLORREF QueryStatusPaneTextColor(CVrxPStatusBar* pBar, const CVrxPStatusPaneInfo* pPane) override;
    void PaintSizeGrip(CDC* pDC, CVrxPStatusBar* pBar, CRect rect) override;
    void PaintStatusPaneBorder(CDC* pDC, CVrxPStatusBar* pBar, CRect rect, int nPane, UINT nStyle) override;
    // The status strip of a plain or ribbon status bar, image 1 while the
    // bar's frame is inactive, and the extended area's strip beside it.
    void PaintStatusBarBackground(CDC* pDC, CWnd* pBar, CRect rect, const CRect* pExtended);
    // The divider before a menu button's arrow: one line in the menu item
    // border colour, across the bar.
    void PaintMenuButtonFrame(CDC* pDC, CVrxPToolbarMenuButton* pButton, CRect rect, int nState,
                              BOOL bHorizontal) override;
    COLORREF QueryDisabledTextColor() override;
    BOOL TracksHotTabAlways() override;
    COLORREF QueryTabTextColor(CVrxPBaseTabWnd* pTabWnd, int nIndex, BOOL bActive) override;

    // Buttons, edits and combos.
    void PaintButtonFace(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState) override;
    void PaintButtonFrame(CDC* pDC, CVrxPToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF QueryButtonTextColor(CVrxPToolbarButton* pButton, int nState) override;
    void PaintBrushFill(CDC* pDC, CRect rect, CBrush* pBrush, CVrxPToolbarButton* pButton) override;
    void PaintComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                              CVrxPToolbarComboBoxButton* pCombo) override;
    void PaintComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                          CVrxPToolbarComboBoxButton* pCombo) override;
    void PaintEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                         CVrxPToolbarEditBoxButton* pEdit) override;

    // Pane captions, mini frames, tabs, the outlook and task panes, headers
    // and grids.
    COLORREF PaintBarCaption(CDC* pDC, CVrxPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                             CRect rectButtons) override;
    COLORREF QueryCaptionBarTextColor(CVrxPCaptionBar* pBar) override;
    void PaintPushButtonFace(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed, COLORREF* pText) override;
    void PaintPushButtonFrame(CDC* pDC, CRect* pRect, BOOL bHighlighted, BOOL bPushed) override;
    void PaintOutlookPageButton(CDC* pDC, CRect rect) override;
    void PaintOutlookPageCaption(CDC* pDC, CRect rect, COLORREF* pText) override;
    void PaintTabAreaBackground(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd) override;
    void PaintTab(CDC* pDC, CRect rect, int nIndex, BOOL bActive, CVrxPBaseTabWnd* pTabWnd) override;
    void PaintTabInterior(CDC* pDC, CRect rect, CBrush* pBrush, int nIndex, BOOL bActive,
                          CVrxPBaseTabWnd* pTabWnd) override;
    void PaintTabScrollButtonFace(CDC* pDC, CRect rect, CWnd* pButton, CVrxPBaseTabWnd* pTabWnd) override;
    void PaintTabScrollButtonFrame(CDC* pDC, CRect* pRect, CWnd* pButton, UINT nState, int nIgnored) override;
    void QueryTabColors(CVrxPBaseTabWnd* pTabWnd, COLORREF* pShadow, COLORREF* pText, COLORREF* pHighlight,
                        COLORREF* pFace, COLORREF* pDarkShadow, COLORREF* pLight, CBrush** ppFaceBrush,
                        CBrush** ppDarkShadowBrush) override;
    BOOL PaintTabAreaColorFill(CDC* pDC, CRect rect, CVrxPBaseTabWnd* pTabWnd) override;
    COLORREF PaintMiniFrameCaption(CDC* pDC, CRect rect, CVrxPMiniFrameWnd* pFrame, BOOL bActive) override;
    void PaintMiniFrameBorder(CDC* pDC, CVrxPMiniFrameWnd* pFrame, CRect rect, CRect rectBorderSize) override;
    void PaintHeaderItem(CVrxPHeaderCtrl* pHeader, CDC* pDC, CRect* pRect, BOOL bPressed, BOOL bHot) override;
    void PaintTaskGroupCaption(CDC* pDC, CTasksPaneGroupItem* pGroup, BOOL bHot, BOOL bPressed,
                               BOOL bWithButton) override;
    void PaintTask(CDC* pDC, CTasksPaneTaskItem* pTask, CImageList* pImages, BOOL bHot, int nIgnored) override;
    void PaintTasksPaneScrollButton(CDC* pDC, CRect* pRect, int nExtendUp, int nGlyph, BOOL bHot) override;
    BOOL PaintGridHeaderItem(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    COLORREF PaintGridGroupBackground(CDC* pDC, CRect rect) override;
    void PaintGridSelectAllArea(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF QueryGridLeftOffsetColor(CVrxPGridCtrl* pGrid) override;
    BOOL PaintClientAreaBackground(CDC* pDC, CRect rectClient) override;
    BOOL QueryToolTipParams(CVrxPToolTipOptions* pOptions, int nKind) override;
    COLORREF QueryGridGroupTextColor(CVrxPGridCtrl* pGrid) override;
    void QueryCalendarPalette(CVrxPCalendarBar* pCalendar, CVrxPCalendarPalette* pPalette) override;
    // The active page shows image 2 of the small panel button, 1 while it
    // is also hot; a hot line shows image 0.
    COLORREF PaintSheetListItem(CDC* pDC, CVrxPPropertySheet* pSheet, CRect rect, BOOL bFocused,
                                BOOL bSelected) override;
    void PaintCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    // Popup windows paint their background through the controls' one.
    void PaintControlBackground(CDC* pDC, CRect rect) override;
    // A gradient from the dark fill at the bottom to the light one.
    void PaintPopupWindowBackground(CDC* pDC, CRect rect);
    void PaintGridHeaderBackground(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    void PaintGridFace(CVrxPGridCtrl* pGrid, CDC* pDC, CRect rect);

    // Frames: caption, glyph buttons and border from the style.
    BOOL OwnsFrameNonClient() override;
    BOOL UpdateFrameRegion(CWnd* pFrame, int cx, int cy) override;
    // The update rectangle in window coordinates; empty for all of it.
    BOOL PaintFrameNonClient(CWnd* pFrame, CObList* pCaptionButtons, int nLeft, int nTop, int nRight,
                             int nBottom) override;
    BOOL HandleFrameNcActivate(CWnd* pFrame, BOOL bActive) override;
    CSize QueryFrameCaptionButtonSize(BOOL bSmall) override;
    // (SM_CYFRAME, SM_CXFRAME), each one less when reduced.
    static CSize QueryFrameBorderSize2007(BOOL bReduce);
    // The caption in window coordinates; the buttons' rectangles too.
    void PaintFrameCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwExStyle, const CString& title,
                           const CString& document, HICON hIcon, BOOL bDocumentFirst, BOOL bActive, BOOL bCentred,
                           CObList* pCaptionButtons);
    // nState: 0 idle, 1 pressed, 2 hot. A command other than close,
    // minimise, maximise and restore draws nothing and is answered.
    int PaintCaptionButtonGlyph2007(CDC* pDC, CRect* pRect, UINT nCommand, int nState, BOOL bSmall, BOOL bActive,
                                    BOOL bRibbonBackground);
    void PaintCaptionTitle(CDC* pDC, CRect* pRect, const CString& title, const CString& document,
                           BOOL bDocumentFirst, BOOL bActive, BOOL bRightToLeft, BOOL bCentred);
    // The window text as the program's title and the document's name.
    static void SplitFrameTitle(CWnd* pFrame, CString& title, CString& document, BOOL& bDocumentFirst);

    // Two 1-pixel lines side by side through the rectangle's middle, the
    // first pen's above or left of the second's.
    static void PaintTwoPenLine(CDC* pDC, CRect rect, CPen* pFirst, CPen* pSecond, BOOL bHorizontal);
    // A 1-pixel frame in one colour.
    static void PaintThinFrame(CDC* pDC, const CRect& rect, COLORREF color);
    // The images of the renderer's strip: a strip one image wide holds its
    // images one below the other.
    static int GetRendererImageCount(const CVrxPControlRenderer& renderer);

protected:
    BOOL m_bStyleLoaded = FALSE;
    CFont m_fntCaption;
    COLORREF m_clrCaptionActiveStart = noColor;
    COLORREF m_clrCaptionActiveFinish = noColor;
    COLORREF m_clrCaptionInactiveStart = noColor;
    COLORREF m_clrCaptionInactiveFinish = noColor;
    COLORREF m_clrCaptionActiveText = noColor;
    COLORREF m_clrCaptionInactiveText = noColor;
    COLORREF m_clrCaptionActiveTitleText = noColor;
    COLORREF m_clrCaptionInactiveTitleText = noColor;
    BOOL m_bCaptionTextCenter = FALSE;
    SIZE m_szCaptionButton = {};
    SIZE m_szCaptionButtonSmall = {};
    COLORREF m_clrMainClientArea = noColor;
    CBrush m_brMainClientArea;
    CVrxPControlRenderer m_rndFrameBorder;
    CVrxPControlRenderer m_rndCaptionBorder;
    // [0] normal, [1] small; glyph strips hold their four rows one below
    // the other: normal, hot, pressed, inactive frame.
    CVrxPControlRenderer m_rndCaptionButton[2];
    CVrxPToolbarImageList m_imgCaptionGlyphs1[2]; // close
    CVrxPToolbarImageList m_imgCaptionGlyphs2[2]; // maximise
    CVrxPToolbarImageList m_imgCaptionGlyphs3[2]; // minimise
    CVrxPToolbarImageList m_imgCaptionGlyphs4[2]; // restore
    int m_nStyleType = 2;
    CVrxPToolTipOptions m_toolTipOptions;
    BOOL m_bToolTipOptionsLoaded = FALSE;
    std::map<HWND, BOOL> m_mapFrameActive;

    COLORREF m_clrMenuBarGradientLight = noColor;
    COLORREF m_clrMenuBarGradientDark = noColor;
    COLORREF m_clrMenuBarGradientVertLight = noColor;
    COLORREF m_clrMenuBarGradientVertDark = noColor;
    COLORREF m_clrMenuBarTextNormal = noColor;
    COLORREF m_clrMenuBarTextHighlighted = noColor;
    COLORREF m_clrMenuBarTextDisabled = noColor;
    COLORREF m_clrToolbarTextNormal = noColor;
    COLORREF m_clrToolbarTextHighlighted = noColor;
    COLORREF m_clrToolbarTextDisabled = noColor;
    COLORREF m_clrMenuTextNormal = noColor;
    COLORREF m_clrMenuTextHighlighted = noColor;
    COLORREF m_clrMenuTextDisabled = noColor;
    COLORREF m_clrStatusTextNormal = noColor;
    COLORREF m_clrStatusTextDisabled = noColor;
    COLORREF m_clrStatusTextExtendedDisabled = noColor;
    COLORREF m_clrEditBorderNormal = noColor;
    COLORREF m_clrEditBorderDisabled = noColor;
    COLORREF m_clrEditBorderHighlighted = noColor;
    COLORREF m_clrEditSelection = noColor;
    COLORREF m_clrComboBorderNormal = noColor;
    COLORREF m_clrComboBorderDisabled = noColor;
    COLORREF m_clrComboBorderPressed = noColor;
    COLORREF m_clrComboBorderHighlighted = noColor;
    COLORREF m_clrComboButtonGradientStartNormal = noColor;
    COLORREF m_clrComboButtonGradientFinishNormal = noColor;
    COLORREF m_clrComboButtonBorderNormal = noColor;
    COLORREF m_clrComboButtonGradientStartDisabled = noColor;
    COLORREF m_clrComboButtonGradientFinishDisabled = noColor;
    COLORREF m_clrComboButtonBorderDisabled = static_cast<COLORREF>(-1);
    COLORREF m_clrComboButtonGradientStartPressed = noColor;
    COLORREF m_clrComboButtonGradientFinishPressed = noColor;
    COLORREF m_clrComboButtonBorderPressed = noColor;
    COLORREF m_clrComboButtonGradientStartHighlighted = noColor;
    COLORREF m_clrComboButtonGradientFinishHighlighted = noColor;
    COLORREF m_clrComboButtonBorderHighlighted = noColor;
    COLORREF m_clrComboSelection = noColor;
    CVrxPControlRenderer m_rndComboButtonImage;
    COLORREF m_clrMenuSeparator1 = noColor;
    COLORREF m_clrMenuSeparator2 = noColor;
    CPen m_penMenuSeparator2;
    CPen m_penToolbarBottomLineLight;
    COLORREF m_clrCaptionBarText = noColor;
    CVrxPToolbarImageList m_imgToolbarGripper;
    CVrxPToolbarImageList m_imgToolbarTear;
    CVrxPControlRenderer m_rndToolbarBorder;
    CVrxPControlRenderer m_rndStatusBack;
    CVrxPControlRenderer m_rndStatusBackExt;
    CVrxPToolbarImageList m_imgStatusPaneBorder;
    CVrxPToolbarImageList m_imgStatusSizeBox;
    CVrxPControlRenderer m_rndPopupBorder;
    CVrxPControlRenderer m_rndPopupResizeBarBack;
    CVrxPToolbarImageList m_imgPopupResizeIconHV;
    CVrxPToolbarImageList m_imgPopupResizeIconV;
    CVrxPControlRenderer m_rndMenuBarButton;
    CVrxPControlRenderer m_rndMenuItemBack;
    CVrxPToolbarImageList m_imgMenuItemCheck;
    CVrxPToolbarImageList m_imgMenuItemRadio;
    CVrxPControlRenderer m_rndMenuItemShowAll;
    CVrxPControlRenderer m_rndMenuHighlighted[2];
    CVrxPControlRenderer m_rndMenuButtonBorder;
    CVrxPControlRenderer m_rndToolbarButton;
    COLORREF m_clrTabTextActive = noColor;
    COLORREF m_clrTabTextInactive = noColor;
    // [0] for tabs at the top, [1] flipped for tabs at the bottom.
    CVrxPControlRenderer m_rndTab3D[2];
    CVrxPControlRenderer m_rndTabFlat[2];
    COLORREF m_clrTabFlatBlack = noColor;
    COLORREF m_clrTabFlatHighlight = noColor;
    // [0] normal, [1] active.
    CPen m_penTabFlatInner[2];
    CPen m_penTabFlatOuter[2];

    COLORREF m_clrTaskGroupCaptionDarkHighlighted = noColor;
    COLORREF m_clrTaskGroupCaptionLightHighlighted = noColor;
    COLORREF m_clrTaskSpecialCaptionDarkHighlighted = noColor;
    COLORREF m_clrTaskSpecialCaptionLightHighlighted = noColor;
    // A special group's caption keeps its own pair: the 2003 look's one pair
    // holds the special group's area.
    COLORREF m_clrTaskSpecialCaptionDarkNormal = noColor;
    COLORREF m_clrTaskSpecialCaptionLightNormal = noColor;
    COLORREF m_clrTaskSpecialCaptionTextNormal = noColor;
    COLORREF m_clrTaskSpecialCaptionTextHighlighted = noColor;
    COLORREF m_clrTaskGroupCaptionTextNormal = noColor;
    COLORREF m_clrTaskGroupCaptionTextHighlighted = noColor;
    CVrxPControlRenderer m_rndTaskScrollButton;

    COLORREF m_clrHeaderNormalStart = noColor;
    COLORREF m_clrHeaderNormalFinish = noColor;
    COLORREF m_clrHeaderNormalBorder = noColor;
    COLORREF m_clrHeaderHighlightedStart = noColor;
    COLORREF m_clrHeaderHighlightedFinish = noColor;
    COLORREF m_clrHeaderHighlightedBorder = noColor;
    COLORREF m_clrHeaderPressedStart = noColor;
    COLORREF m_clrHeaderPressedFinish = noColor;
    COLORREF m_clrHeaderPressedBorder = noColor;

    COLORREF m_clrGridHeaderNormalStart = noColor;
    COLORREF m_clrGridHeaderNormalFinish = noColor;
    COLORREF m_clrGridHeaderNormalBorder = noColor;
    COLORREF m_clrGridHeaderPressedStart = noColor;
    COLORREF m_clrGridHeaderPressedFinish = noColor;
    COLORREF m_clrGridHeaderPressedBorder = noColor;
    CPen m_penGridSeparator;
    COLORREF m_clrGridLeftOffset = noColor;
    COLORREF m_clrGridGroupLine = noColor;
    COLORREF m_clrGridGroupSubLine = noColor;

    CVrxPControlRenderer m_rndOutlookBarBack;
    CVrxPControlRenderer m_rndOutlookPageButtonBack;
    COLORREF m_clrOutlookPageButtonTextNormal = noColor;
    COLORREF m_clrOutlookPageButtonTextHighlighted = noColor;
    COLORREF m_clrOutlookPageButtonTextPressed = noColor;
    COLORREF m_clrOutlookCaptionText = noColor;

    // [0] small, [1] large.
    CVrxPControlRenderer m_rndRibbonBtnNormal[2];
    CVrxPControlRenderer m_rndRibbonBtnCheck;

    COLORREF m_clrPopupFillLight = noColor;
    COLORREF m_clrPopupFillDark = noColor;

    // Ribbon parts painted once per size: the two context panel parts, the
    // eight single parts and the three split-button pairs (command, menu).
    CVrxPRendererCache m_cacheRibbonContextPanelBack[2];
    CVrxPRendererCache m_cacheRibbon[8];
    CVrxPRendererCache m_cacheRibbonPair1[2];
    CVrxPRendererCache m_cacheRibbonPair2[2];
    CVrxPRendererCache m_cacheRibbonPair3[2];

private:
    void ClearRendererCaches();
    void ReadGlobals(CVrxPStyleReader& style);
    void ReadMainWindow(CVrxPStyleReader& style);
    void ReadCaptionButtons(CVrxPStyleReader& caption);
    void ReadMenu(CVrxPStyleReader& style);
    void ReadBars(CVrxPStyleReader& style);
    void ReadToolbar(CVrxPStyleReader& bars);
    void ReadMenuBar(CVrxPStyleReader& bars);
    void ReadPopupAndStatusBars(CVrxPStyleReader& bars);
    void ReadEdit(CVrxPStyleReader& style);
    void ReadCombo(CVrxPStyleReader& style);
    void ReadTabs(CVrxPStyleReader& style);
    // A tab kind's section, whose BUTTON makes the top renderer and its
    // flipped twin; FALSE without the section.
    BOOL ReadTabButtons(CVrxPStyleReader& tabs, LPCTSTR lpszKind, CVrxPControlRenderer (&renderers)[2],
                        UINT nBitmapId, CVrxPStyleReader& kind);
    void ReadTask(CVrxPStyleReader& style);
    void ReadHeader(CVrxPStyleReader& style);
    void ReadRibbon(CVrxPStyleReader& style);
    void ReadGrid(CVrxPStyleReader& style);
    void ReadOutlook(CVrxPStyleReader& style);
    void ReadPopup(CVrxPStyleReader& style);
    // The image column of a popup menu: images, margins and a pixel each side.
    int MenuImageColumnWidth();

    // Planner: fixed blue or black colour sets, today's captions and the
    // caption area's colours from the style's PLANNER section.
public:
    COLORREF PaintPlannerBackground(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                    BOOL bNoLine) override;
    void PaintPlannerCaption(CDC* pDC, CVrxPPlannerView* pView, CRect rect, CString& strText, COLORREF colorText,
                             int nAlign, BOOL bSelected) override;
    COLORREF PaintPlannerDayCaption(CDC* pDC, CVrxPPlannerView* pView, CRect rect, COLORREF* pLine) override;
    // Selected month and week cells take the light-cell colour, today's a
    // two-pixel border.
    void PaintPlannerTimeArea(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bWorking) override;
    void PaintPlannerDayHeader(CDC* pDC, CVrxPPlannerView* pView, CRect rect) override;
    void PaintPlannerDayHeaderBorder(CDC* pDC, CVrxPPlannerView* pView, CRect rect) override;
    void SetPlannerCellState(BOOL bToday, BOOL bSelected) override;
    void SetPlannerDrawDate(DATE date) override;
    // Selected time rows take the set's separator colour, the grid lines
    // its hour-line colour.
    COLORREF QueryPlannerSelectionColor(CVrxPPlannerView* pView) override;
    COLORREF QueryPlannerFrameColor(CVrxPPlannerView* pView) override;
    COLORREF QueryBarLightColor(CVrxPPlannerView* pView) override;
    COLORREF QueryBarDarkColor(CVrxPPlannerView* pView) override;
    // The day view's row lines take cell colours: (working, hour line)
    // read as (alternate, selected).
    COLORREF QueryPlannerGridColor(CVrxPPlannerView* pView, int nAlternate, int nSelected) override;
    int QueryPlannerOffset() override;
    // The day view's all-day area takes the selected-cell colour.
    void PaintPlannerShadowArea(CDC* pDC, CVrxPPlannerView* pView, CRect rect) override;
    BOOL PaintPlannerCellBackground(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bToday,
                                    BOOL bFill) override;

    struct PlannerColors
    {
        COLORREF lightCell;
        COLORREF normalCell;
        COLORREF selectedCell;
        COLORREF separator;
        COLORREF hourLine;
        COLORREF caption[4];
    };

protected:
    const PlannerColors& PlannerSet() const;

    BOOL m_bPlannerBlack = FALSE;
    COLORREF m_clrPlannerTodayCaption1Start = noColor;
    COLORREF m_clrPlannerTodayCaption1Finish = noColor;
    COLORREF m_clrPlannerTodayCaption2Start = noColor;
    COLORREF m_clrPlannerTodayCaption2Finish = noColor;
    COLORREF m_clrPlannerTodayBorder = noColor;
    COLORREF m_clrPlannerNcArea = noColor;
    COLORREF m_clrPlannerNcLine = noColor;
    COLORREF m_clrPlannerNcText = noColor;

private:
    void ReadPlanner(CVrxPStyleReader& style);

    // Ribbon: categories, panels and button faces from the RIBBON strips,
    // the parts drawn often at one size painted from the caches.
public:
    void PaintRibbonMainButton(CDC* pDC, CVrxPRibbonButton* pButton) override;
    void PaintRibbonCategoryBackground(CDC* pDC, CVrxPRibbonCategory* pCategory, CRect rect) override;
    COLORREF PaintRibbonPanel(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect, CRect rectCaption) override;
    COLORREF PaintRibbonButtonFace(CDC* pDC, CVrxPBaseRibbonElement* pElement) override;
    int QueryQuickAccessOffset() override;
    void PaintRibbonCaptionButton(CDC* pDC, CVrxPRibbonCaptionButton* pButton) override;
    void PaintRibbonCaption(CDC* pDC, CVrxPRibbonBar* pBar, CRect rectCaption, CRect rectText) override;

    // Ribbon elements: tabs, captions, launch and collapsed-panel buttons,
    // edits, the main panel, the quick access toolbar, palettes and the
    // ribbon status bar's parts.
    COLORREF PaintRibbonCategorySeparator(CDC* pDC, CObject* pIgnored, int x1, int y, int x2,
                                          int nIgnored) override;
    COLORREF PaintRibbonCategoryTab(CDC* pDC, CVrxPRibbonCategoryTabElement* pTab, BOOL bActive) override;
    void PaintRibbonPanelCaption(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect) override;
    void PaintRibbonLaunchButton(CDC* pDC, CVrxPBaseRibbonElement* pButton, CVrxPRibbonPanel* pPanel) override;
    void PaintRibbonDefaultPanelButton(CDC* pDC, CVrxPBaseRibbonElement* pButton) override;
    void PaintRibbonDefaultPanelArrow(CDC* pDC, CVrxPBaseRibbonElement* pButton, CRect rect, int nFirst,
                                      int nSecond) override;
    void PaintRibbonEdit(CDC* pDC, CVrxPRibbonEdit* pEdit, CRect rect, BOOL bHighlighted, BOOL bFlag,
                         BOOL bDisabled, COLORREF* pText, COLORREF* pSelection, COLORREF* pSelectedText) override;
    void PaintRibbonButtonFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement) override;
    COLORREF PaintRibbonSubItemFace(CDC* pDC, CVrxPBaseRibbonElement* pElement) override;
    void PaintRibbonSubItemFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement) override;
    int QueryQuickAccessTopAdjust() override;
    COLORREF PaintRibbonButtonGroupFrame(CDC* pDC, CVrxPRibbonButtonsGroup* pGroup, CRect rect) override;
    void PaintRibbonDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled, int nFirst, int nSecond) override;
    void PaintRibbonMainPanelFrame(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect) override;
    void PaintRibbonRecentFilesArea(CDC* pDC, CVrxPRibbonPanel* pPanel, CRect rect) override;
    void PaintRibbonPaletteButtonFrame(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect) override;
    void PaintRibbonPaletteIcon(CDC* pDC, CVrxPRibbonPaletteIcon* pIcon) override;
    COLORREF PaintRibbonContextTabBackground(CDC* pDC, CVrxPBaseRibbonElement* pElement) override;
    COLORREF PaintRibbonHighlightFrame(CDC* pDC, CObject* pIgnored, CVrxPBaseRibbonElement* pElement) override;
    void PaintRibbonSliderZoomButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect, BOOL bMinus,
                                     BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override;
    void PaintRibbonSliderChannel(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect) override;
    void PaintRibbonSliderThumb(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rect, BOOL bHighlighted,
                                BOOL bPressed, BOOL bDisabled) override;
    void PaintRibbonPanelMenuBackground(CDC* pDC, CVrxPRibbonPanelMenuBar* pMenuBar, CRect rect) override;
    int QueryRibbonPanelMenuBorderSize(CVrxPPopupMenu* pMenu) override;

protected:
    CVrxPControlRenderer m_rndRibbonCategoryBack;
    CVrxPControlRenderer m_rndRibbonPanelBackTop;
    CVrxPControlRenderer m_rndRibbonPanelBackBottom;
    CVrxPControlRenderer m_rndRibbonMainBack;
    CVrxPControlRenderer m_rndRibbonMainButtonRound;
    CVrxPControlRenderer m_rndRibbonBtnDefault;
    CVrxPControlRenderer m_rndRibbonBtnGroupS;
    CVrxPControlRenderer m_rndRibbonBtnGroupF;
    CVrxPControlRenderer m_rndRibbonBtnGroupM;
    CVrxPControlRenderer m_rndRibbonBtnGroupL;
    // [0] command part, [1] menu part.
    CVrxPControlRenderer m_rndRibbonBtnGroupMenuF[2];
    CVrxPControlRenderer m_rndRibbonBtnGroupMenuM[2];
    CVrxPControlRenderer m_rndRibbonBtnGroupMenuL[2];
    CVrxPControlRenderer m_rndRibbonBtnMenuH[2];
    CVrxPControlRenderer m_rndRibbonBtnMenuV[2];
    CVrxPControlRenderer m_rndRibbonCaptionQA;
    CVrxPControlRenderer m_rndRibbonCaptionQAGlass;
    CVrxPControlRenderer m_rndRibbonCategoryTab;
    CVrxPControlRenderer m_rndRibbonCategoryTabSeparator;
    CVrxPToolbarImageList m_imgRibbonPanelSeparator;
    CVrxPControlRenderer m_rndRibbonPanelQAT;
    CVrxPControlRenderer m_rndRibbonMainBorder;
    CVrxPControlRenderer m_rndRibbonMainButton;
    CVrxPControlRenderer m_rndRibbonLaunchButton;
    CVrxPToolbarImageList m_imgRibbonLaunchIcon;
    CVrxPControlRenderer m_rndRibbonBtnDefaultIcon;
    CVrxPToolbarImageList m_imgRibbonBtnDefaultImage;
    CVrxPControlRenderer m_rndRibbonBtnDefaultQATIcon;
    CVrxPControlRenderer m_rndRibbonBtnDefaultQAT;
    // Side buttons of a palette: [0] top, [1] middle, [2] bottom.
    CVrxPControlRenderer m_rndRibbonBtnPanel[3];
    CVrxPControlRenderer m_rndRibbonStatusPaneButton;
    CVrxPControlRenderer m_rndRibbonSliderThumb;
    CVrxPControlRenderer m_rndRibbonSliderPlus;
    CVrxPControlRenderer m_rndRibbonSliderMinus;
    CVrxPControlRenderer m_rndRibbonProgressBack;
    CVrxPControlRenderer m_rndRibbonProgressNormal;
    CVrxPControlRenderer m_rndRibbonProgressNormalExt;
    CVrxPControlRenderer m_rndRibbonProgressInfinity;
    CVrxPControlRenderer m_rndRibbonBorderQAT;
    CVrxPControlRenderer m_rndRibbonBorderFloaty;
    CVrxPControlRenderer m_rndRibbonEditButtonImage;
    CVrxPControlRenderer m_rndRibbonContextPanelBackTop;
    CVrxPControlRenderer m_rndRibbonContextPanelBackBottom;
    CVrxPControlRenderer m_rndRibbonContextSeparator;
    CVrxPRibbonContextLook m_ctxColors[7];
    COLORREF m_clrRibbonCategoryTextNormal = noColor;
    COLORREF m_clrRibbonCategoryTextHighlighted = noColor;
    COLORREF m_clrRibbonPanelTextNormal = noColor;
    COLORREF m_clrRibbonPanelTextHighlighted = noColor;
    COLORREF m_clrRibbonPanelCaptionTextNormal = noColor;
    COLORREF m_clrRibbonPanelCaptionTextHighlighted = noColor;
    COLORREF m_clrRibbonEditNormal = noColor;
    COLORREF m_clrRibbonEditHighlighted = noColor;
    COLORREF m_clrRibbonEditDisabled = noColor;
    COLORREF m_clrRibbonEditPressed = noColor;
    COLORREF m_clrRibbonEditBorderNormal = noColor;
    COLORREF m_clrRibbonEditBorderDisabled = noColor;
    COLORREF m_clrRibbonEditBorderHighlighted = noColor;
    COLORREF m_clrRibbonEditBorderPressed = noColor;
    COLORREF m_clrRibbonEditSelection = noColor;
    // The ribbon edit's drop button, in the combo button's order.
    COLORREF m_clrRibbonEditButtonGradientStartNormal = noColor;
    COLORREF m_clrRibbonEditButtonGradientFinishNormal = noColor;
    COLORREF m_clrRibbonEditButtonBorderNormal = noColor;
    COLORREF m_clrRibbonEditButtonGradientStartDisabled = noColor;
    COLORREF m_clrRibbonEditButtonGradientFinishDisabled = noColor;
    COLORREF m_clrRibbonEditButtonBorderDisabled = noColor;
    COLORREF m_clrRibbonEditButtonGradientStartPressed = noColor;
    COLORREF m_clrRibbonEditButtonGradientFinishPressed = noColor;
    COLORREF m_clrRibbonEditButtonBorderPressed = noColor;
    COLORREF m_clrRibbonEditButtonGradientStartHighlighted = noColor;
    COLORREF m_clrRibbonEditButtonGradientFinishHighlighted = noColor;
    COLORREF m_clrRibbonEditButtonBorderHighlighted = noColor;
    COLORREF m_clrRibbonContextPanelTextNormal = noColor;
    COLORREF m_clrRibbonContextPanelTextHighlighted = noColor;
    COLORREF m_clrRibbonContextPanelCaptionTextNormal = noColor;
    COLORREF m_clrRibbonContextPanelCaptionTextHighlighted = noColor;

private:
    void ReleaseRibbonResources();
    // The strip that frames the popup: a ribbon panel menu's by what it
    // shows, every other popup's the popup border; null frames nothing.
    CVrxPControlRenderer* MenuFrameRenderer(CVrxPPopupMenu* pMenu);
    // After COMBO, with or without its section: the ribbon edit's borders
    // and drop button start as the plain edit's and combo's.
    void TakeRibbonEditDefaults();
    void ReadRibbonCategory(CVrxPStyleReader& ribbon);
    void ReadRibbonPanel(CVrxPStyleReader& ribbon);
    void ReadRibbonButtons(CVrxPStyleReader& panel);
    void ReadRibbonEdit(CVrxPStyleReader& panel);
    void ReadRibbonContext(CVrxPStyleReader& ribbon);
    void ReadRibbonContextColors(CVrxPStyleReader& context);
    void ReadRibbonMainAndStatus(CVrxPStyleReader& ribbon);
    // The record of the category's context colour, or null.
    CVrxPRibbonContextLook* ContextLookOf(CVrxPRibbonCategory* pCategory);
    // The context's look applies unless the element is a quick access copy.
    CVrxPRibbonContextLook* ContextLookFor(CVrxPRibbonCategory* pCategory, CVrxPBaseRibbonElement* pOwner);
    // Drop arrow embossed: white one pixel lower, then black in place.
    static void PaintEmbossedArrow(CDC* pDC, CRect rect);
    // Left and right slices as the renderer's interior leaves them, the
    // middle stretched; drawn straight from the strip when the cache is full.
    static void PaintCachedThreeSlice(CDC* pDC, CVrxPControlRenderer& renderer, CVrxPRendererCache& cache,
                                      CRect rect, int nImage);
    // The image at the rectangle's exact size, at its top-left corner.
    static void PaintCachedExact(CDC* pDC, CVrxPControlRenderer& renderer, CVrxPRendererCache& cache, CRect rect,
                                 int nImage);
    COLORREF PaintGroupSplitButton(CDC* pDC, CVrxPRibbonButton* pButton, int nPosition, BOOL bDisabled,
                                   BOOL bPressed, BOOL bChecked, BOOL bHot, BOOL bMenuMode);
    COLORREF PaintGroupButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, int nPosition, BOOL bDisabled,
                              BOOL bPressed, BOOL bChecked, BOOL bHot);
    COLORREF PaintSplitButton(CDC* pDC, CVrxPRibbonButton* pButton, BOOL bDisabled, BOOL bPressed, BOOL bChecked,
                              BOOL bHot, BOOL bMenuMode);
    COLORREF PaintPlainButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, BOOL bDisabled, BOOL bPressed,
                              BOOL bChecked, BOOL bHot);

public:
    void PaintRibbonProgressBar(CDC* pDC, CVrxPBaseRibbonElement* pElement, CRect rectBar, CRect rectProgress,
                                BOOL bInfinite) override;

private:
    // The non-client part of a caption a ribbon draws; window coordinates.
    void PaintRibbonFrameCaption(CDC* pDC, CVrxPRibbonBar* pRibbon, CRect rectCaption, BOOL bActive);
    // The caption's ground, shared by the frame's own caption and the
    // ribbon's.
    void PaintCaptionBand(CDC* pDC, CRect rectCaption, BOOL bActive);
};
