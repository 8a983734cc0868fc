#pragma once

// A category's tab in the ribbon bar's tab row; a press activates the
// category and a double click on the active tab minimises or expands the
// ribbon.

#include "ribbon/CVrxPBaseRibbonElement.h"

class CVrxPRibbonCategoryTabElement : public CVrxPBaseRibbonElement
{
public:
    explicit CVrxPRibbonCategoryTabElement(CVrxPRibbonCategory* pCategory = nullptr);
    ~CVrxPRibbonCategoryTabElement() override;

    CString ComposeTooltip() const override;
    CSize RegularSize(CDC* pDC) override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void Paint(CDC* pDC) override;
    void OnPress(CPoint point) override;
    void OnDoubleClick(CPoint point) override;

    BOOL IsTruncated() const { return m_bTruncated; }
    void SetTruncated(BOOL bTruncated) { m_bTruncated = bTruncated; }

private:
    BOOL m_bTruncated;
};
