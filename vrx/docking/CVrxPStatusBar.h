#pragma once

// The library's status bar: a bar across the bottom of the frame showing
// one pane, the frame's message line (the bar's window text, which the
// frame sets), or, while it holds text, the simple pane in its place. The
// look paints the bar, the pane's border and its text colour. A bar may
// keep an extended area at its right, drawn apart from the rest.

#include "docking/CVrxPControlBar.h"
#include "strings/CString.h"

class CVrxPStatusBar : public CVrxPControlBar
{
    DECLARE_DYNAMIC(CVrxPStatusBar)
public:
    // The pane that holds the frame's message line.
    static constexpr int messagePane = 0;
    // The pane shown across the bar in place of the message line while it
    // holds text.
    static constexpr int simplePane = 255;

    CVrxPStatusBar() = default;

    // At the bottom of the parent frame; the frame's bar manager lays it out
    // once it is added to its list.
    BOOL CreateBar(CWnd* pParent, UINT nID);

    BOOL IsFloatAllowed() const override { return FALSE; }
    BOOL DocksAtFrameSide() const override { return TRUE; }
    CSize CalcBarSize(BOOL bStretch, BOOL bHorizontal) override;
    BOOL ShowWindowPositionMenu(int, int) override { return FALSE; }
    // Print preview shows its page text here.
    BOOL CanHideInPreview() const override { return FALSE; }

    // A null text empties the simple pane, so the message line shows again.
    // FALSE for a pane the bar does not have.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    // What the pane shows now.
    CString GetShownText() const;
    // In client coordinates; the text starts textMargin pixels inside it.
    CRect GetPaneRect() const;

    // A borderless bar: the styled looks leave out the border of its panes
    // that ask for it (CVrxPStatusPaneInfo::styleNoBorderOnBorderlessBar).
    void SetBorderless(BOOL bBorderless) { m_bBorderless = bBorderless; }
    BOOL IsBorderless() const { return m_bBorderless; }

    // Fills *pRect with the extended area in the bar's client coordinates and
    // answers non-zero when the bar has one; an empty rectangle and 0 when not.
    virtual int GetExtendedArea(RECT* pRect) const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

public:
    // Space between the bar's edge and the pane, and the pane and its text.
    static constexpr int barMargin = 2;
    static constexpr int textMargin = 3;

private:
    HFONT Font() const;

    CString m_simpleText;
    BOOL m_simpleShown = FALSE;
    BOOL m_bBorderless = FALSE;
};
