#pragma once

// One tab of the ribbon: panels side by side, the two image lists its
// elements draw from, further elements that belong to it without showing
// in a panel, and its tab. When the panels do not all fit it shrinks them
// one width step at a time: the panels that shrank least first and, among
// those, the widest.

#include "foundation/CVrxPToolbarImageList.h"
#include "ribbon/CVrxPRibbonCategoryTabElement.h"
#include "ribbon/CVrxPRibbonPanel.h"

class CVrxPRibbonBar;

class CVrxPRibbonCategory : public CObject
{
    DECLARE_DYNCREATE(CVrxPRibbonCategory)
public:
    // The panel area's insets and the gap between panels.
    static constexpr int insetX = 6;
    static constexpr int insetY = 4;
    static constexpr int panelGap = 3;
    static constexpr int noLimit = 999;

    explicit CVrxPRibbonCategory(LPCTSTR lpszName = nullptr);
    ~CVrxPRibbonCategory() override;

    virtual void ArrangePanels(CDC* pDC);
    virtual void Paint(CDC* pDC);
    virtual void DropHighlight();
    virtual void PressAt(CPoint point);
    virtual void ReleaseAt(CPoint point);
    virtual CVrxPRibbonPanel* TrackHover(CPoint point);
    virtual void UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
    virtual BOOL ForwardedQuery(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4);
    virtual BOOL PaintElementImage(CDC* pDC, CRect rect, CVrxPBaseRibbonElement* pElement, BOOL bLarge, int nImage,
                                   BOOL bCentre);
    virtual void CloneFrom(const CVrxPRibbonCategory& other);
    virtual void ExtraNotify();

    int GetPanelCount() const { return static_cast<int>(m_panels.GetSize()); }
    // An index outside the panels throws the invalid-argument exception.
    CVrxPRibbonPanel* GetPanel(int nIndex) const;
    // The category takes the panel and deletes it with itself.
    CVrxPRibbonPanel* AddPanel(CVrxPRibbonPanel* pPanel);
    // The category takes the element and deletes it with itself.
    void AddElement(CVrxPBaseRibbonElement* pElement);
    int PanelAreaHeight(CDC* pDC);
    void PrepareWidthSteps(CDC* pDC);
    CVrxPRibbonPanel* PanelAtPoint(CPoint point) const;
    CVrxPRibbonPanel* HoverPanel(CVrxPRibbonPanel* pPanel, CPoint point);
    CVrxPBaseRibbonElement* ElementAtPoint(CPoint point, BOOL bCaption);
    CVrxPBaseRibbonElement* LookupElementById(UINT nID, BOOL bPanelsOnly);
    void CollectById(UINT nID, CVrxPRibbonElementArray& elements);
    void CollectElements(CVrxPRibbonElementArray& elements);
    CVrxPRibbonPanel* FindPanelOf(const CVrxPBaseRibbonElement* pElement) const;
    CVrxPBaseRibbonElement* FindDroppedDown();
    void MakeActive(BOOL bActive);
    void SetRibbonExpanded(BOOL bExpanded);

    CSize GetImageSize(BOOL bLarge) const;
    int GetImageCount(BOOL bLarge) const;
    CVrxPToolbarImageList& GetImages(BOOL bLarge) { return bLarge ? m_largeImages : m_smallImages; }

    const CString& GetName() const { return m_strName; }
    void SetName(LPCTSTR lpszName) { m_strName = lpszName; }
    BOOL IsActive() const { return m_bActive; }
    // The flag alone, the panels left as they are.
    void SetActiveFlag(BOOL bActive) { m_bActive = bActive; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    CVrxPRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    void SetRibbonBar(CVrxPRibbonBar* pBar);
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    // 1 to 7: the category belongs to a context and takes its colour; 0 none.
    int GetContextColor() const { return m_nContextColor; }
    void SetContextColor(int nContext) { m_nContextColor = nContext; }
    // The context the category belongs to (its tab shows under that
    // context's caption); 0 none.
    UINT GetContextId() const { return m_nContextId; }
    void SetContextId(UINT nContextId) { m_nContextId = nContextId; }
    CVrxPRibbonCategoryTabElement& GetTab() { return m_tab; }
    int GetLaidOutWidth() const { return m_nLaidOutWidth; }
    // The bar of the popup that shows this category (a copy), or null.
    CVrxPRibbonPanelMenuBar* GetPopupWindow() const { return m_pPopupWindow; }
    void SetPopupWindow(CVrxPRibbonPanelMenuBar* pMenuBar) { m_pPopupWindow = pMenuBar; }
    // Only while the ribbon is minimised: the category in a popup at the
    // screen rectangle, opened from its tab.
    void OpenAsPopup(int nLeft, int nTop, int nRight, int nBottom);
    // The element whose popup shows this category, or null outside a popup.
    CVrxPBaseRibbonElement* GetPopupOwnerElement() const;

private:
    // One pass of the shrink loop's choice: the panel to shrink next, or -1.
    int ChooseShrinkingPanel(int nLimit, BOOL& bAllAtLast) const;

    CString m_strName;
    BOOL m_bActive;
    BOOL m_bVisible;
    CArray<CVrxPRibbonPanel*, CVrxPRibbonPanel*> m_panels;
    CVrxPRibbonBar* m_pRibbonBar;
    CVrxPRibbonPanelMenuBar* m_pPopupWindow;
    BOOL m_bButtonDown;
    CRect m_rect;
    int m_nContextColor = 0;
    UINT m_nContextId = 0;
    CVrxPRibbonCategoryTabElement m_tab;
    int m_nLaidOutWidth;
    CVrxPToolbarImageList m_smallImages;
    CVrxPToolbarImageList m_largeImages;
    // The face colours each list last built its derived images for.
    COLORREF m_smallImagesFace = static_cast<COLORREF>(-1);
    COLORREF m_largeImagesFace = static_cast<COLORREF>(-1);
    CVrxPRibbonElementArray m_elements;
};
