/*
 * Offers a honeycomb of colours and a row of greys, and passes a pick in either on to the dialog,
 * the Custom page and the selector that was not clicked. The dialog pointer is null after
 * construction and must be set before the page's window is made, since OnInitDialog takes the
 * palette from it.
 */
#include "panes/colours/CColorPage1.h"

#include "foundation/CVrxPPainter.h"
#include "panes/colours/CVrxPColorsDialog.h"
#include "panes/colours/VrxPColoursResources.h"

IMPLEMENT_DYNCREATE(CColorPage1, CPropertyPage)

BEGIN_MESSAGE_MAP(CColorPage1, CPropertyPage)
    ON_BN_CLICKED(VrxPIdcColorHex, OnHexagonPicked)
    ON_BN_CLICKED(VrxPIdcColorGrey, OnGreyPicked)
    ON_BN_DOUBLECLICKED(VrxPIdcColorHex, OnDoubleClicked)
    ON_BN_DOUBLECLICKED(VrxPIdcColorGrey, OnDoubleClicked)
END_MESSAGE_MAP()

CColorPage1::CColorPage1() : CPropertyPage(VrxPIddColorPageStandard), dialog(nullptr)
{
}

BOOL CColorPage1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    hexagons.SetMode(CVrxPColorSelectorCtrl::modeHoneycomb);
    greys.SetMode(CVrxPColorSelectorCtrl::modeGreys);
    hexagons.SubclassDlgItem(VrxPIdcColorHex, this);
    greys.SubclassDlgItem(VrxPIdcColorGrey, this);
    hexagons.SetPalette(dialog->palette);
    greys.SetPalette(dialog->palette);
    return TRUE;
}

void CColorPage1::OnHexagonPicked()
{
    const COLORREF color = hexagons.GetColor();
    dialog->SetNewColor(color);
    dialog->SyncCustomPage(GetRValue(color), GetGValue(color), GetBValue(color));
    greys.SetRGB(GetRValue(color), GetGValue(color), GetBValue(color));
}

void CColorPage1::OnGreyPicked()
{
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    // The grey is converted from its hue, luminance and saturation, unlike the honeycomb's colour,
    // which is read directly.
    greys.GetHLS(&dHue, &dLuminance, &dSaturation);
    const COLORREF color = CVrxPPainter::ColorFromHLSDegrees(dHue, dLuminance, dSaturation);
    dialog->SetNewColor(color);
    dialog->SyncCustomPage(GetRValue(color), GetGValue(color), GetBValue(color));
    hexagons.SetRGB(GetRValue(color), GetGValue(color), GetBValue(color));
}

void CColorPage1::OnDoubleClicked()
{
    // Sets no colour: the dialog closes with the one it was last given.
    dialog->EndDialog(IDOK);
}
