#pragma once

// The button a collapsed panel shrinks into; a click opens the whole panel
// in a popup (the ribbon's panel menu). Every panel's default button has
// its own negative id.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonPanel;

class CVrxPRibbonDefaultPanelButton : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonDefaultPanelButton)
public:
    explicit CVrxPRibbonDefaultPanelButton(CVrxPRibbonPanel* pPanel = nullptr);
    ~CVrxPRibbonDefaultPanelButton() override;

    CSize QueryImageSize(int nKind) const override;
    void PaintImage(CDC* pDC, BOOL bSmall, CRect rect) override;
    // The whole panel in a popup under the button.
    void OpenPopup() override;
    BOOL HasValidId() const override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL bSelected) override;
    void Paint(CDC* pDC) override;
    BOOL IsDefaultPanelButton() const override { return TRUE; }
    void OnPress(CPoint point) override;
    BOOL AddsSideMargins() const override;
    void Activate(CPoint point) override;

    CVrxPRibbonPanel* GetPanel() const { return m_pPanel; }
    void SetPanel(CVrxPRibbonPanel* pPanel) { m_pPanel = pPanel; }
    void SetPanelIcon(HICON hIcon) { m_hPanelIcon = hIcon; }

private:
    HICON m_hPanelIcon;
    CVrxPRibbonPanel* m_pPanel;
};
