#pragma once

// One cell of a palette's gallery, or one of the three small buttons at its
// right (scroll up, scroll down, open the drop-down). The palette owns it;
// its checked state marks the selected image.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonPaletteButton;

class CVrxPRibbonPaletteIcon : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonPaletteIcon)
public:
    static constexpr int scrollUpIndex = -1;
    static constexpr int scrollDownIndex = -2;
    static constexpr int menuIndex = -3;

    explicit CVrxPRibbonPaletteIcon(CVrxPRibbonPaletteButton* pPalette = nullptr, int nIndex = 0);
    ~CVrxPRibbonPaletteIcon() override;

    CSize RegularSize(CDC* pDC) override;
    CSize CompactSize(CDC* pDC) override;
    BOOL HasValidId() const override;
    // The two scroll icons.
    BOOL ExtraQueryA() const override;
    // An enabled icon acts as clicked.
    BOOL ExtraQueryB() const override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void Paint(CDC* pDC) override;
    // The palette goes on the toolbar instead.
    BOOL AddToQuickAccessToolbar(CVrxPRibbonQuickAccessToolbar* pToolbar) override;
    void Activate(CPoint point) override;

    BOOL IsScrollUpIcon() const { return m_nIndex == scrollUpIndex; }
    BOOL IsMenuIcon() const { return m_nIndex == menuIndex; }
    BOOL IsImageIcon() const { return m_nIndex >= 0; }
    int GetIndex() const { return m_nIndex; }
    CVrxPRibbonPaletteButton* GetPalette() const { return m_pPalette; }

private:
    int m_nIndex;
    CVrxPRibbonPaletteButton* m_pPalette;
};
