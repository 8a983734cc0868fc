#pragma once

// Every ribbon popup: a library popup menu whose item area is a ribbon
// panel menu bar. It opens for a collapsed panel, for a category of the
// minimised ribbon, and for a list of elements; the bar's panel takes the
// keys before the menu does.

#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"

class CVrxPRibbonPanelMenu : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CVrxPRibbonPanelMenu)
public:
    explicit CVrxPRibbonPanelMenu(CVrxPRibbonPanel* pPanel);
    CVrxPRibbonPanelMenu(CVrxPRibbonCategory* pCategory, int nWidth, int nHeight);
    CVrxPRibbonPanelMenu(CWnd* pRibbonWnd, const CVrxPRibbonElementArray& elements);
    // A palette's drop-down; resizable when the palette says so.
    explicit CVrxPRibbonPanelMenu(CVrxPRibbonPaletteButton* pPalette);
    ~CVrxPRibbonPanelMenu() override;

    CVrxPPopupMenuBar* MenuBar() const override { return &m_panelMenuBar; }
    CVrxPRibbonPanelMenuBar& PanelMenuBar() { return m_panelMenuBar; }
    BOOL IsRibbonMainPanelMenu() const override;
    int VisualManagerOption() const override;
    BOOL OnMenuKey(UINT nKey) override;
    // A palette's icons scroll one line per notch.
    void ScrollByWheel(short zDelta) override;
    // The pointer entered (bHot) or left the panel of an element list.
    virtual void OnPanelHover(BOOL bHot);

protected:
    void PaintOverFrame(CDC& dc) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    mutable CVrxPRibbonPanelMenuBar m_panelMenuBar;
};
