#pragma once

// The menu the ribbon's main button opens: large menu items in a column on
// the left, the recent files list on their right, and a row of buttons at
// the bottom right. The elements stand in that order: menu items, the
// list, the bottom row. A popup shows a copy of it with the main button
// drawn over the popup's frame.

#include "ribbon/CVrxPRibbonPanel.h"

class CVrxPRibbonRecentFilesList;

class CVrxPRibbonMainPanel : public CVrxPRibbonPanel
{
    DECLARE_DYNCREATE(CVrxPRibbonMainPanel)
public:
    // Between two buttons of the bottom row.
    static constexpr int bottomGap = 4;

    CVrxPRibbonMainPanel();
    ~CVrxPRibbonMainPanel() override;

    void CloneFrom(const CVrxPRibbonPanel& other) override;
    BOOL OmitsDefaultButton() const override;
    // The recent files list's inner area, where a menu item's sub-elements
    // open; FALSE without a list.
    BOOL QueryPopupArea(CRect& rect) const override;
    void ComputeWidthSteps(CDC* pDC, int nHeight) override;
    // A menu item: it goes before the list and the bottom row.
    void AppendElement(CVrxPBaseRibbonElement* pElement) override;
    BOOL ServesAsMainPanel() const override;
    void Paint(CDC* pDC) override;
    void Arrange(CDC* pDC, CRect rect) override;
    void PaintOverFrame(CDC* pDC, CVrxPRibbonPanelMenuBar* pMenuBar) override;
    // A press on the main button closes the main panel.
    CVrxPBaseRibbonElement* PressAt(CPoint point) override;

    // The building interface: the list after the menu items (the panel
    // takes it), bottom-row elements last (taken), the room above the
    // items, and the button that opens the panel (the ribbon bar's).
    void AddRecentFilesList(CVrxPRibbonRecentFilesList* pList);
    void AddBottomElement(CVrxPBaseRibbonElement* pElement);
    void SetTopOffset(int nOffset) { m_nTopOffset = nOffset; }
    void SetMainButton(CVrxPBaseRibbonElement* pButton) { m_pMainButton = pButton; }
    CVrxPBaseRibbonElement* GetMainButton() const { return m_pMainButton; }
    CVrxPRibbonRecentFilesList* GetRecentFilesList() const;
    int GetBottomCount() const { return m_nBottomCount; }
    CRect GetMenuArea() const { return m_rectMenuArea; }

private:
    // The main button drawn at its place over pWnd, unless it lies below
    // the menu area.
    void PaintMainButtonOver(CDC* pDC, CWnd* pWnd);
    // The window this panel is shown in.
    CWnd* PanelWindow() const;

    int m_nBottomCount = 0;
    BOOL m_bRecentList = FALSE;
    CRect m_rectMenuArea = CRect(0, 0, 0, 0);
    int m_nTopOffset = 0;
    CVrxPBaseRibbonElement* m_pMainButton = nullptr;
};
