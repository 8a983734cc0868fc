#pragma once

// A row of elements drawn side by side with their small images only: the
// base of the quick access toolbar and of the tab row's own elements. The
// group owns its elements and may carry its own image strips, which its
// buttons draw from in place of their category's.

#include "foundation/CVrxPToolbarImageList.h"
#include "ribbon/CVrxPBaseRibbonElement.h"

class CVrxPRibbonButtonsGroup : public CVrxPBaseRibbonElement
{
    DECLARE_DYNCREATE(CVrxPRibbonButtonsGroup)
public:
    CVrxPRibbonButtonsGroup();
    ~CVrxPRibbonButtonsGroup() override;

    CSize RegularSize(CDC* pDC) override;
    // Lays the buttons out in the group's rectangle.
    void EnsureTexts(CDC* pDC) override;
    void OnShownChanged(BOOL bShown) override;
    CVrxPBaseRibbonElement* ElementAtPoint(CPoint point) override;
    void SetHostWindow(CWnd* pWnd) override;
    void AttachToCategory(CVrxPRibbonCategory* pCategory) override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar) override;
    void LinkToOriginal(CVrxPBaseRibbonElement* pElement) override;
    int AddToCommandList(CListBox* pList, BOOL bRecursive) override;
    void Paint(CDC* pDC) override;
    void ResetTextSizes() override;
    BOOL CanStretch() const override;
    BOOL FitsColumnLayout() const override;
    CVrxPBaseRibbonElement* ElementWithId(UINT nID) override;
    CVrxPBaseRibbonElement* ElementWithData(DWORD_PTR dwData) override;
    CVrxPBaseRibbonElement* FindPressed() override;
    CVrxPBaseRibbonElement* FindDroppedDown() override;
    CVrxPBaseRibbonElement* FindHighlighted() override;
    BOOL UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget, BOOL bDisableIfNoHandler) override;
    BOOL SubstituteById(UINT nID, CVrxPBaseRibbonElement* pNew) override;
    void CollectById(UINT nID, CVrxPRibbonElementArray& elements) override;
    void CollectCommandIds(CList<UINT, UINT>& ids) override;
    // Draws a member's small image from the group's strips; FALSE when the
    // strip for its state has no images.
    virtual BOOL PaintChildImage(CDC* pDC, CRect rect, CVrxPBaseRibbonElement* pElement, int nImage);
    // Whether the last element keeps its place whatever the room.
    virtual BOOL ReservesLastElement() const;

    void AppendElement(CVrxPBaseRibbonElement* pElement);
    void InsertElement(INT_PTR nIndex, CVrxPBaseRibbonElement* pElement);
    void DeleteElementAt(INT_PTR nIndex);
    void DeleteAllElements();
    int GetCount() const { return static_cast<int>(m_buttons.GetSize()); }
    CVrxPBaseRibbonElement* GetElement(int nIndex) const { return m_buttons[nIndex]; }

    CVrxPToolbarImageList normalImages;
    CVrxPToolbarImageList hotImages;
    CVrxPToolbarImageList disabledImages;

protected:
    // A small image stands for the label: members are measured and drawn
    // without it.
    static BOOL HasSmallImage(CVrxPBaseRibbonElement* pElement);

    CVrxPRibbonElementArray m_buttons;

private:
    // The face colours each strip last built its derived images for.
    COLORREF m_normalImagesFace = static_cast<COLORREF>(-1);
    COLORREF m_hotImagesFace = static_cast<COLORREF>(-1);
    COLORREF m_disabledImagesFace = static_cast<COLORREF>(-1);
};
