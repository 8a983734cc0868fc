#pragma once

// One titled group of elements in a category: a caption at the bottom, an
// optional launch button in its corner, and the elements in columns or
// flowing rows. It offers the category a list of widths (its width steps)
// from its widest arrangement down to its collapsed button, and arranges
// itself in the one chosen. Not a window: the category (or a panel menu bar
// in a popup) paints it and hands it the mouse and the keys.

#include "ribbon/CVrxPBaseRibbonElement.h"
#include "ribbon/CVrxPRibbonDefaultPanelButton.h"
#include "ribbon/CVrxPRibbonPanelCornerButton.h"

class CScrollBar;
class CVrxPRibbonPaletteButton;


class CVrxPRibbonPanel : public CObject
{
    DECLARE_DYNCREATE(CVrxPRibbonPanel)
public:
    // The first id of the default buttons; each panel takes the next lower.
    static constexpr int firstDefaultButtonId = -10;
    // Where the width search starts.
    static constexpr int widestLimit = 0x7FFF;
    static constexpr int widthSearchStep = 16;
    static constexpr int maxFlowRows = 19;

    explicit CVrxPRibbonPanel(LPCTSTR lpszName = nullptr, HICON hIcon = nullptr);
    // The drop-down of a palette: its icons over (or under) its commands.
    explicit CVrxPRibbonPanel(CVrxPRibbonPaletteButton* pPalette);
    ~CVrxPRibbonPanel() override;

    // 1 to 4.
    virtual void CloneFrom(const CVrxPRibbonPanel& other);
    virtual BOOL OmitsDefaultButton() const;
    virtual CVrxPBaseRibbonElement* ElementAtPoint(CPoint point, BOOL bCaption);
    virtual BOOL QueryPopupArea(CRect& rect) const;
    // 5 to 9.
    virtual void ComputeWidthSteps(CDC* pDC, int nHeight);
    // The panel takes the element and deletes it with itself.
    virtual void AppendElement(CVrxPBaseRibbonElement* pElement);
    virtual void AppendSeparator();
    virtual int NaturalHeight(CDC* pDC);
    virtual BOOL ServesAsMainPanel() const;
    // 10 to 13.
    virtual void Paint(CDC* pDC);
    virtual void Arrange(CDC* pDC, CRect rect);
    virtual void ArrangeAsMenu(CDC* pDC, CRect rect);
    // A bottom of 0 or less measures: no scroll bar, no height limit.
    virtual void ArrangeAsPalette(CDC* pDC, CRect rect);
    // 14 to 23.
    virtual void UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
    virtual BOOL ForwardedQuery(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4);
    virtual void AfterArrange(CDC* pDC);
    virtual void ShowElements(BOOL bShown);
    virtual void RepaintElement(CVrxPBaseRibbonElement* pElement);
    virtual BOOL HandleKey(UINT nKey);
    virtual void PaintOverFrame(CDC* pDC, CVrxPRibbonPanelMenuBar* pMenuBar);
    virtual void TrackHover(BOOL bHot, CPoint point);
    virtual CVrxPBaseRibbonElement* PressAt(CPoint point);
    virtual void ReleaseAt(CPoint point);

    BOOL IsShownAsButton() const { return !m_defaultButton.GetElementRect().IsRectEmpty(); }
    int GetCount() const { return static_cast<int>(m_elements.GetSize()); }
    CVrxPBaseRibbonElement* GetElement(int nIndex) const;
    BOOL HasElement(const CVrxPBaseRibbonElement* pElement) const;
    void RemoveAllElements();
    CVrxPBaseRibbonElement* ElementWithId(UINT nID);
    void CollectElements(CVrxPRibbonElementArray& elements);
    void CollectById(UINT nID, CVrxPRibbonElementArray& elements);
    CVrxPBaseRibbonElement* FindPressed();
    CVrxPBaseRibbonElement* FindDroppedDown();
    CVrxPBaseRibbonElement* FirstFocusable() const;
    CVrxPBaseRibbonElement* LastFocusable() const;
    void ClearHighlight();
    CSize CaptionSize(CDC* pDC) const;
    int ContentWidth() const;

    // The fields the category, the looks and the tests read.
    const CString& GetName() const { return m_strName; }
    CRect GetRect() const { return m_rect; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    CVrxPRibbonCategory* GetCategory() const { return m_pCategory; }
    void SetCategory(CVrxPRibbonCategory* pCategory);
    const CArray<int, int>& GetWidthSteps() const { return m_widthSteps; }
    int GetCurrentStep() const { return m_nCurrentStep; }
    void SetCurrentStep(int nStep) { m_nCurrentStep = nStep; }
    int GetRowCount() const { return m_nRows; }
    int GetHorizontalMargin() const { return m_nHorzMargin; }
    int GetVerticalMargin() const { return m_nVertMargin; }
    CVrxPRibbonDefaultPanelButton& GetDefaultButton() { return m_defaultButton; }
    CVrxPRibbonPanelCornerButton& GetLaunchButton() { return m_launchButton; }
    // A command id makes the launch button show.
    void SetLaunchButtonId(UINT nID) { m_launchButton.AssignCommandId(nID); }
    BOOL IsFullyLaidOut() const { return m_bFullLayout; }
    BOOL IsHot() const { return m_bHot; }
    BOOL IsColumnLayout() const { return m_bColumns; }
    BOOL IsMenuMode() const { return m_bMenuMode; }
    void SetMenuMode(BOOL bOn) { m_bMenuMode = bOn; }
    // A floaty panel floats by the pointer as a small toolbar; the looks
    // frame its popup with a border of its own.
    BOOL IsFloaty() const { return m_bFloaty; }
    void SetFloaty(BOOL bOn) { m_bFloaty = bOn; }
    void SetInPanelMenu(BOOL bOn) { m_bInPanelMenu = bOn; }
    void SetWrap(BOOL bVertical, BOOL bHorizontal);
    void SetJustify(BOOL bOn) { m_bJustify = bOn; }
    CVrxPBaseRibbonElement* GetHighlighted() const { return m_pHighlighted; }
    BOOL IsInPanelMenu() const { return m_bInPanelMenu; }
    void SetQuickAccessOverflow(BOOL bOn) { m_bQuickAccessOverflow = bOn; }
    void SetMargins(int nHorz, int nVert);
    void SetRect(const CRect& rect) { m_rect = rect; }
    // A popup frames the panel wider than its layout; the caption keeps to
    // the new foot and sides, where the looks draw the caption strip.
    void StretchTo(const CRect& rect);
    // The popup's bar that shows this panel (a copy) becomes the panel menu
    // bar of the panel, its two buttons and its elements.
    void SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar);
    CVrxPRibbonPanelMenuBar* GetPanelMenuBar() const { return m_pPanelMenuBar; }
    // The element whose popup shows this panel, or null outside a popup.
    CVrxPBaseRibbonElement* GetPopupOwnerElement() const;

    // The palette form (see CVrxPRibbonPanelPalette.cpp).
    CVrxPRibbonPaletteButton* GetPaletteOwner() const { return m_pPaletteOwner; }
    // The smallest size the drop-down shows its parts in; (-1, -1) without a
    // palette.
    CSize PaletteMenuSize();
    // Labels and icons move up by the change; commands stay.
    void ScrollPaletteTo(int nPosition);
    int GetPaletteScrollPosition() const { return m_nScrollPosition; }
    void SetPaletteScrollBar(CScrollBar* pScrollBar) { m_pScrollBar = pScrollBar; }
    CScrollBar* GetPaletteScrollBar() const { return m_pScrollBar; }
    CRect GetPaletteCommandArea() const { return m_rectPaletteCommands; }
    void SetCommandsFirst(BOOL bOn) { m_bCommandsFirst = bOn; }

private:
    // The window that shows the panel, or null.
    CWnd* ShowingWindow() const;
    // Steps of the panel layout; see CVrxPRibbonPanelLayout.cpp.
    int CollapsedWidth(CDC* pDC);
    void Collapse(int nCollapsedWidth);
    BOOL ArrangeColumns(CDC* pDC, const CRect& rectContent, int nFreeHeight, int nFreeWidth, int nCaptionHeight);
    BOOL ArrangeRows(CDC* pDC, const CRect& rectContent, const CRect& rectGiven, int nFreeHeight, int nFreeWidth,
                     int nCaptionHeight, int& nLowestBottom);
    void CompactBeforeLastColumn(CDC* pDC, int nLastColumnStart, int nFreeHeight, int nPanelTop);
    int StackColumn(CDC* pDC, int nLast, int nCaptionHeight);
    void CentreColumn(int nFirst, int nLast, int nCaptionHeight);
    void CentreAll(int nTop, int nBottom);
    void FinishArrangement(CDC* pDC, int nCollapsedWidth, int nCaptionWidth, int nCaptionHeight, int nFreeHeight,
                           BOOL bUnbounded, int nLowestBottom);
    // The icons and labels clipped to their area, then the commands.
    void PaintPalette(CDC* pDC);
    // The element an arrow key moves to from pFrom, or null.
    CVrxPBaseRibbonElement* SearchFrom(CPoint start, int nDX, int nDY, BOOL bAcrossIsX) const;

protected:
    CString m_strName;
    CRect m_rect;
    CVrxPRibbonCategory* m_pCategory;
    CVrxPRibbonPanelMenuBar* m_pPanelMenuBar;
    CArray<int, int> m_widthSteps;
    int m_nCurrentStep;
    int m_nContentWidth;
    int m_nRows;
    int m_nHorzMargin;
    int m_nVertMargin;
    CVrxPRibbonDefaultPanelButton m_defaultButton;
    CVrxPRibbonPanelCornerButton m_launchButton;
    BOOL m_bFullLayout;
    BOOL m_bHot;
    BOOL m_bMeasuring;
    CVrxPBaseRibbonElement* m_pHighlighted;
    BOOL m_bColumns;
    BOOL m_bMenuMode;
    BOOL m_bFloaty = FALSE;
    BOOL m_bInPanelMenu;
    BOOL m_bQuickAccessOverflow;
    BOOL m_bWrapVertical;
    BOOL m_bWrapHorizontal;
    CRect m_rectCaption;
    BOOL m_bJustify;
    CVrxPRibbonElementArray m_elements;
    CVrxPRibbonPaletteButton* m_pPaletteOwner = nullptr;
    CRect m_rectPaletteCommands = CRect(0, 0, 0, 0);
    CScrollBar* m_pScrollBar = nullptr;
    int m_nScrollPosition = 0;
    BOOL m_bCommandsFirst = FALSE;
};
