/*
 * Keeps a spectrum, a luminance bar and six numeric edits on one colour and reports changes to the
 * dialog and the Standard page. A colour arrives through SetRGB, through typed values or through a
 * pick in a selector; each path fills the six members, and WriteEdits shows them. Writing an edit
 * raises the same change message as typing, so the updating flag makes the change handlers ignore
 * the page's own writes. The dialog pointer must be set before the window is made.
 */
#include "panes/colours/CColorPage2.h"

#include "foundation/CVrxPPainter.h"
#include "panes/colours/CVrxPColorsDialog.h"
#include "panes/colours/VrxPColoursResources.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_DYNCREATE(CColorPage2, CPropertyPage)

BEGIN_MESSAGE_MAP(CColorPage2, CPropertyPage)
    ON_EN_CHANGE(VrxPIdcColorRed, OnRgbChanged)
    ON_EN_CHANGE(VrxPIdcColorGreen, OnRgbChanged)
    ON_EN_CHANGE(VrxPIdcColorBlue, OnRgbChanged)
    ON_EN_CHANGE(VrxPIdcColorHue, OnHlsChanged)
    ON_EN_CHANGE(VrxPIdcColorSat, OnHlsChanged)
    ON_EN_CHANGE(VrxPIdcColorLum, OnHlsChanged)
    ON_BN_CLICKED(VrxPIdcColorSpectrum, OnSpectrumPicked)
    ON_BN_CLICKED(VrxPIdcColorLuminance, OnLuminancePicked)
    ON_BN_DOUBLECLICKED(VrxPIdcColorSpectrum, OnSpectrumDoubleClicked)
END_MESSAGE_MAP()

namespace
{
constexpr int barWidth = 14;
const int spinIds[] = {VrxPIdcColorHueSpin, VrxPIdcColorSatSpin, VrxPIdcColorLumSpin,
                       VrxPIdcColorRedSpin, VrxPIdcColorGreenSpin, VrxPIdcColorBlueSpin};
} // namespace

CColorPage2::CColorPage2()
    : CPropertyPage(VrxPIddColorPageCustom), dialog(nullptr), red(0), blue(0), green(0), lum(0), hue(0), sat(0), initialized(FALSE), updating(FALSE)
{
}

UINT CColorPage2::ToByteScale(double dValue)
{
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
    // The value must not be negative, as it is cast to an unsigned type.
    return std::min(255u, static_cast<UINT>(dValue * 255 + 0.5));
}

BOOL CColorPage2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    spectrum.SetMode(CVrxPColorSelectorCtrl::modeSpectrum);
    luminanceBar.SetMode(CVrxPColorSelectorCtrl::modeLuminanceBar);
    spectrum.SubclassDlgItem(VrxPIdcColorSpectrum, this);
    luminanceBar.SubclassDlgItem(VrxPIdcColorLuminance, this);
    spectrum.SetPalette(dialog->palette);
    luminanceBar.SetPalette(dialog->palette);
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    // The bar starts from the spectrum's values, so the two agree before any colour is set.
    spectrum.GetHLS(&dHue, &dLuminance, &dSaturation);
    luminanceBar.SetHLS(dHue, dLuminance, dSaturation);
    luminanceBar.SetLuminanceBarWidth(barWidth);
    // The upper limit is in the low word and the lower limit in the high word, so this is 0..255.
    for (int nId : spinIds)
        SendDlgItemMessage(nId, UDM_SETRANGE, 0, MAKELPARAM(255, 0));
    // Comes last, so that change messages sent while the controls are being set up do not reach
    // the dialog.
    initialized = TRUE;
    return TRUE;
}

void CColorPage2::SetRGB(BYTE redNew, BYTE greenNew, BYTE blueNew)
{
    // Does not report to the dialog, unlike the handlers below.
    const COLORREF color = RGB(redNew, greenNew, blueNew);
    double dHue = 0;
    double dSaturation = 0;
    double dLuminance = 0;
    CVrxPPainter::ColorToHLS(color, dHue, dSaturation, dLuminance);
    // The converter above returns saturation before luminance, while this call takes luminance
    // first. All are doubles, so a mix-up would compile.
    SetHlsValues(dHue, dLuminance, dSaturation);
    red = redNew;
    green = greenNew;
    blue = blueNew;
    hue = ToByteScale(dHue);
    sat = ToByteScale(dSaturation);
    lum = ToByteScale(dLuminance);
    // Without a window the members and selectors still take the colour; only the edits are left
    // out.
    if (GetSafeHwnd() != NULL)
        WriteEdits();
}

void CColorPage2::SetHlsValues(double dHue, double dLuminance, double dSaturation)
{
    spectrum.SetHLS(dHue, dLuminance, dSaturation, TRUE);
    luminanceBar.SetHLS(dHue, dLuminance, dSaturation, TRUE);
}

BOOL CColorPage2::ReadEdits()
{
    const int ids[] = {VrxPIdcColorRed, VrxPIdcColorGreen, VrxPIdcColorBlue,
                       VrxPIdcColorHue, VrxPIdcColorSat,   VrxPIdcColorLum};
    // Collected here first and copied to the members only when all six are good, so a failed read
    // changes nothing.
    UINT values[6] = {};
    for (int i = 0; i < 6; i++)
    {
        if (GetDlgItem(ids[i]) == nullptr || GetDlgItem(ids[i])->GetWindowTextLength() == 0)
            return FALSE;
        BOOL bNumber = FALSE;
        values[i] = GetDlgItemInt(ids[i], &bNumber, FALSE);
        if (!bNumber)
            return FALSE;
        // A typed 300 counts as 255.
        values[i] = std::min(values[i], 255u);
    }
    red = static_cast<int>(values[0]);
    green = static_cast<int>(values[1]);
    blue = static_cast<int>(values[2]);
    hue = values[3];
    sat = values[4];
    lum = values[5];
    return TRUE;
}

void CColorPage2::WriteEdits()
{
    // OnRgbChanged and OnHlsChanged call this with the flag already set and go on working
    // afterwards, so the earlier value is put back instead of FALSE.
    const BOOL bWasUpdating = updating;
    updating = TRUE;
    SetDlgItemInt(VrxPIdcColorRed, static_cast<UINT>(red), TRUE);
    SetDlgItemInt(VrxPIdcColorGreen, static_cast<UINT>(green), TRUE);
    SetDlgItemInt(VrxPIdcColorBlue, static_cast<UINT>(blue), TRUE);
    SetDlgItemInt(VrxPIdcColorHue, hue, FALSE);
    SetDlgItemInt(VrxPIdcColorSat, sat, FALSE);
    SetDlgItemInt(VrxPIdcColorLum, lum, FALSE);
    updating = bWasUpdating;
}

void CColorPage2::OnRgbChanged()
{
    // An edit that is empty for a moment, as while a number is being retyped, leaves the colour as
    // it was.
    if (!initialized || updating || !ReadEdits())
        return;
    updating = TRUE;
    const COLORREF color = RGB(red, green, blue);
    dialog->SetNewColor(color);
    dialog->SyncStandardPage(GetRValue(color), GetGValue(color), GetBValue(color));
    double dHue = 0;
    double dSaturation = 0;
    double dLuminance = 0;
    // The typed red, green and blue stay as they are; only the other three are derived from them.
    CVrxPPainter::ColorToHLS(color, dHue, dSaturation, dLuminance);
    hue = ToByteScale(dHue);
    sat = ToByteScale(dSaturation);
    lum = ToByteScale(dLuminance);
    // Also rewrites the edit being typed in, so a value over 255 shows as 255.
    WriteEdits();
    SetHlsValues(dHue, dLuminance, dSaturation);
    updating = FALSE;
}

void CColorPage2::OnHlsChanged()
{
    if (!initialized || updating || !ReadEdits())
        return;
    updating = TRUE;
    // Takes the middle of each step: 128 becomes 128.5 / 255, about 0.504. 255 would give slightly
    // over 1 and is held at 1.0.
    const double dHue = std::min(1.0, (hue + 0.5) / 255);
    const double dSaturation = std::min(1.0, (sat + 0.5) / 255);
    const double dLuminance = std::min(1.0, (lum + 0.5) / 255);
    const COLORREF color = CVrxPPainter::ColorFromHLS(dHue, dLuminance, dSaturation);
    // Only red, green and blue are derived here. Computing hue, saturation and luminance back from
    // the rounded colour could change what the user typed.
    red = GetRValue(color);
    green = GetGValue(color);
    blue = GetBValue(color);
    WriteEdits();
    dialog->SetNewColor(color);
    dialog->SyncStandardPage(GetRValue(color), GetGValue(color), GetBValue(color));
    SetHlsValues(dHue, dLuminance, dSaturation);
    updating = FALSE;
}

void CColorPage2::TakeSelectorColour(const CVrxPColorSelectorCtrl& source)
{
    const COLORREF colorPicked = source.GetColor();
    red = GetRValue(colorPicked);
    green = GetGValue(colorPicked);
    blue = GetBValue(colorPicked);
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    // All three components come from the one selector that was clicked, which is why the two
    // callers also pass its values to the other selector.
    source.GetHLS(&dHue, &dLuminance, &dSaturation);
    hue = ToByteScale(dHue);
    lum = ToByteScale(dLuminance);
    sat = ToByteScale(dSaturation);
    const COLORREF color = CVrxPPainter::ColorFromHLS(dHue, dLuminance, dSaturation);
    dialog->SetNewColor(color);
    dialog->SyncStandardPage(GetRValue(color), GetGValue(color), GetBValue(color));
    updating = TRUE;
    WriteEdits();
    updating = FALSE;
}

void CColorPage2::OnSpectrumPicked()
{
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    spectrum.GetHLS(&dHue, &dLuminance, &dSaturation);
    // The bar gets the new hue and saturation; -1 takes the luminance's place.
    luminanceBar.SetHLS(dHue, -1, dSaturation, TRUE);
    TakeSelectorColour(spectrum);
}

void CColorPage2::OnLuminancePicked()
{
    double dHue = 0;
    double dLuminance = 0;
    double dSaturation = 0;
    luminanceBar.GetHLS(&dHue, &dLuminance, &dSaturation);
    // A later pick in the spectrum reads its luminance from the spectrum, so the bar's choice is
    // handed over here.
    spectrum.SetHLS(-1, dLuminance, -1, TRUE);
    TakeSelectorColour(luminanceBar);
}

void CColorPage2::OnSpectrumDoubleClicked()
{
    dialog->EndDialog(IDOK);
}
