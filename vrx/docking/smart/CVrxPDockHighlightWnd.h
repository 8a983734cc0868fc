#pragma once

// The translucent rectangle of smart docking that shows where a drop would
// put the dragged window; inverts the screen under it where windows cannot
// be translucent.

#include "windows/CWnd.h"

class CVrxPDockHighlightWnd : public CWnd
{
public:
    static constexpr COLORREF defaultColor = RGB(47, 103, 190);
    static constexpr BYTE alpha = 100;

    CVrxPDockHighlightWnd() = default;
    BOOL Create(CWnd* pFrame);
    // Each show puts the window on top of all others (the guide lifts its
    // markers above it again): Wine without a window manager brings the
    // frame over its owned windows on the screen when it takes the focus,
    // and moves a window shown up on the screen only when it is the
    // uppermost. TRUE when it was shown anew or moved.
    BOOL ShowRect(const CRect& rect);
    // A body (screen) with a tab, given from the body's top-left corner:
    // the window covers both, its region only their union.
    BOOL ShowTabShape(const CRect& rectMain, const CRect& rectTabInMain);
    void HideHighlight();
    BOOL IsShown() const { return m_bShown; }
    BOOL IsTabbed() const { return !m_rectTab.IsRectEmpty(); }
    const CRect& GetRect() const { return m_rect; }
    BOOL IsLayered() const { return m_bLayered; }
    // The library's blue, or the active caption's colour when the options
    // asked for it before the window was made.
    COLORREF GetColor() const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pFrame = nullptr;
    CRect m_rect;
    CRect m_rectTab;
    BOOL m_bShown = FALSE;
    BOOL m_bLayered = FALSE;
    BOOL m_bCaptionColored = FALSE;
};
