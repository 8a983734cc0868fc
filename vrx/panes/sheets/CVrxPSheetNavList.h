#pragma once

// The owner-drawn list of a property sheet in the list look: one line per
// page, the active page's line and the line under the pointer painted by
// the current look.

#include "controls/CListBox.h"

class CVrxPPropertySheet;

class CVrxPSheetNavList : public CListBox
{
public:
    // Space between a line's label and its text height.
    static constexpr int lineSpacing = 12;
    static constexpr int labelMargin = 10;

    explicit CVrxPSheetNavList(CVrxPPropertySheet* pSheet) : m_pSheet(pSheet) {}

    int HotLine() const { return m_nHot; }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void RedrawLine(int nLine);

    int m_nHot = -1;
    BOOL m_bTrackingLeave = FALSE;
    CVrxPPropertySheet* m_pSheet;
};
