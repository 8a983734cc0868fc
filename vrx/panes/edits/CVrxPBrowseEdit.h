#pragma once

// A single-line edit with a small button at its right edge, drawn in its
// non-client area. The button shows a label ("..." by default) and runs
// OnBrowse, which a derived class gives its action; Alt+Down and Alt+Right
// run it too. After a browse action changed the text the owner hears of it
// as if the user had typed.

#include "controls/CEdit.h"
#include "strings/CRect.h"
#include "strings/CString.h"

class CDC;

class CVrxPBrowseEdit : public CEdit
{
public:
    static constexpr int modeNone = 0;
    static constexpr int modeBrowse = 1;
    static constexpr int defaultButtonWidth = 20;

    CVrxPBrowseEdit();

    void ShowBrowseButton(BOOL bShow = TRUE, LPCTSTR lpszLabel = "...");
    int GetMode() const { return m_nMode; }
    const CRect& GetButtonRect() const { return m_buttonRect; }
    int GetButtonWidth() const { return m_nButtonWidth; }
    BOOL IsButtonPressed() const { return m_bPressedInside; }
    BOOL IsButtonHot() const { return m_bHot; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The base only takes the focus.
    virtual void OnBrowse();
    virtual void DrawBrowseButton(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot);
    virtual void RecalcNcLayout();
    // EN_CHANGE, then EN_UPDATE, posted to the owner.
    virtual void OnAfterUpdate();

protected:
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();

    DECLARE_MESSAGE_MAP()

private:
    BOOL OverButton(CPoint clientPoint) const;
    void StartPress();
    void ClearButtonState();

    CRect m_buttonRect;
    BOOL m_bPressedInside;
    BOOL m_bHot;
    BOOL m_bTracking;
    int m_nMode;
    CString m_label;
    int m_nButtonWidth;
};
