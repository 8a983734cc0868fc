/*
 * Declares an element that cannot take focus and breaks the column it stands in. One flag, set on
 * construction or taken over when cloning, decides its direction, except on the quick access
 * toolbar, where Paint ignores it.
 */
#pragma once

// A line between panel columns (vertical) or menu items (horizontal).

#include "ribbon/CVrxPBaseRibbonElement.h"

class CVrxPRibbonSeparator : public CVrxPBaseRibbonElement
{
    DECLARE_DYNCREATE(CVrxPRibbonSeparator)
public:
    explicit CVrxPRibbonSeparator(BOOL bHorizontal = FALSE);
    ~CVrxPRibbonSeparator() override;

    CSize RegularSize(CDC* pDC) override;
    BOOL BreaksColumn() const override;
    BOOL CanFocus() const override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    int AddToCommandList(CListBox* pList, BOOL bRecursive) override;
    void DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL bSelected) override;
    void Paint(CDC* pDC) override;

    BOOL IsHorizontal() const { return m_bHorizontal; }

private:
    BOOL m_bHorizontal;
};
