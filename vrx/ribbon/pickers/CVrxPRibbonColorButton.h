#pragma once

// A split ribbon button that carries a colour: its image stands over a
// strip of the colour, its command part sends the command, and its menu
// part opens the library's colour picker. A picked colour goes to every
// colour button of the same command, then the command is sent once.

#include "ribbon/CVrxPRibbonButton.h"

#include <vector>

class CVrxPRibbonColorButton : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonColorButton)
public:
    // The colour that stands for "automatic".
    static constexpr COLORREF automatic = static_cast<COLORREF>(-1);
    // The strip's height under the image.
    static constexpr int stripHeight = 4;

    CVrxPRibbonColorButton();
    CVrxPRibbonColorButton(UINT nID, LPCTSTR lpszLabel, int nSmallImage = -1, int nLargeImage = -1,
                           COLORREF color = 0);
    ~CVrxPRibbonColorButton() override;

    void PaintImage(CDC* pDC, BOOL bSmall, CRect rect) override;
    BOOL OpensPopup() const override;
    void OpenPopup() override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;

    // From the picker: a new colour is stored everywhere and sent.
    void ApplyPickedColor(COLORREF color);

    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    COLORREF GetAutomaticColor() const { return m_colorAutomatic; }
    void SetAutomaticColor(COLORREF color) { m_colorAutomatic = color; }
    // The strip's colour as it is painted now.
    COLORREF StripColor() const;
    const std::vector<COLORREF>& GetColors() const { return m_colors; }
    void SetColors(const std::vector<COLORREF>& colors) { m_colors = colors; }
    void SetColumns(int nColumns) { m_nColumns = nColumns; }
    // Each label shows its part of the picker; null hides it.
    void EnableAutomaticButton(LPCTSTR lpszLabel);
    void EnableOtherButton(LPCTSTR lpszLabel);
    void EnableDocumentColors(LPCTSTR lpszLabel);

private:
    COLORREF m_color = 0;
    COLORREF m_colorAutomatic = 0;
    std::vector<COLORREF> m_colors;
    int m_nColumns = -1;
    BOOL m_bAutomaticButton = FALSE;
    BOOL m_bOtherButton = FALSE;
    BOOL m_bDocumentColors = FALSE;
    CString m_strAutomatic;
    CString m_strOther;
    CString m_strDocument;
};
