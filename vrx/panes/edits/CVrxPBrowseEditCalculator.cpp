/*
 * Lets the edit's button work as a calculator and holds typing to a number. UseCalculatorBrowse
 * switches the mode, keeps the extra key labels and reloads the button images before the layout is
 * recalculated. OpenCalculator seeds a popup with the edit's text read as a number. The edit and
 * the calculator point at each other, so whichever side closes first must clear the link:
 * CloseCalculator when the edit starts it, OnCalculatorClosed when the calculator's window goes by
 * itself.
 */
#include "panes/edits/CVrxPBrowseEdit.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPResourceScope.h"
#include "gdi/CBitmap.h"
#include "panes/edits/CVrxPCalculatorPopup.h"
#include "panes/edits/VrxPEditsResources.h"

#include <cstdio>

void CVrxPBrowseEdit::UseCalculatorBrowse(const std::vector<CString>* pExtraCommands)
{
    m_nMode = modeCalculator;
    calculatorCommands.clear();
    // The labels are copied, so the caller's vector may go away after the call; null leaves no
    // extra keys.
    if (pExtraCommands != nullptr)
        calculatorCommands = *pExtraCommands;
    LoadDefaultImages();
    RecalcNcLayout();
}

void CVrxPBrowseEdit::LoadDefaultImages()
{
    m_images.DeleteImageList();
    // The sizes stay zero on each early return below and are set again only once the image list
    // exists.
    m_nImageWidth = m_nImageHeight = 0;
    const UINT nId = VrxPGlobals().CanShowHighColorImages() ? VrxPIdbBrowseButtonsHighColor : VrxPIdbBrowseButtons;
    const CVrxPResourceScope scope;
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nId), RT_BITMAP);
    HBITMAP hBitmap = hInstance != NULL ? static_cast<HBITMAP>(::LoadImage(hInstance, MAKEINTRESOURCE(nId), IMAGE_BITMAP,
                                                                            0, 0, LR_CREATEDIBSECTION))
                                        : NULL;
    if (hBitmap == NULL)
        return;
    CBitmap bitmap;
    bitmap.Attach(hBitmap);
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    UINT nColor = ILC_COLOR4;
    switch (info.bmBitsPixel)
    {
    case 8: nColor = ILC_COLOR8; break;
    case 16: nColor = ILC_COLOR16; break;
    case 24: nColor = ILC_COLOR24; break;
    case 32: nColor = ILC_COLOR32; break;
    default: break;
    }
    if (!m_images.Create(imageSize, imageSize, nColor | ILC_MASK, 0, 0))
        return;
    // Magenta pixels become transparent. The list cuts the strip into 16-pixel images, so
    // calculatorImage, index 2, starts at x = 32.
    m_images.Add(&bitmap, RGB(0xFF, 0x00, 0xFF));
    m_nImageWidth = m_nImageHeight = imageSize;
}

BOOL CVrxPBrowseEdit::FilterChar(UINT nChar)
{
    // Control characters pass, or Backspace and Ctrl+C would stop working.
    if (nChar < 0x20 || nChar == 0x7F)
        return TRUE;
    if (nChar >= '0' && nChar <= '9')
        return TRUE;
    CString text;
    if (GetSafeHwnd() != NULL)
        GetWindowText(text);
    // One separator of either kind: once the text holds "1,5", both '.' and ',' are refused.
    if (nChar == '.' || nChar == ',')
        return text.Find('.') < 0 && text.Find(',') < 0;
    if (nChar == '-')
    {
        int nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        // With "12" a minus is taken at position 0, giving "-12", and refused after the 2.
        return text.Find('-') < 0 && nStart == 0;
    }
    return FALSE;
}

void CVrxPBrowseEdit::OpenCalculator()
{
    CString text;
    GetWindowText(text);
    // "%lf" expects a point in the C locale: "1,5" would be read as 1.
    text.Replace(',', '.');
    double dValue = 0;
    if (!text.IsEmpty() && std::sscanf(text, "%lf", &dValue) != 1)
        dValue = 0;
    CVrxPCalculatorPopup* pPopup = new CVrxPCalculatorPopup(dValue, 0, this);
    if (!calculatorCommands.empty())
        pPopup->Calculator().SetExtraCommands(calculatorCommands);
    CRect window;
    GetWindowRect(&window);
    calculatorPopup = pPopup;
    // A popup that failed has deleted itself.
    if (!pPopup->CreatePopup(this, window.left, window.bottom, NULL))
    {
        calculatorPopup = nullptr;
        SetFocus();
        return;
    }
    // The edit's owner may have changed under the shade since it painted.
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    pPopup->RepaintUnderShade(&rectPopup);
}

BOOL CVrxPBrowseEdit::CloseCalculator()
{
    CVrxPCalculatorPopup* pPopup = calculatorPopup;
    if (pPopup == nullptr)
        return FALSE;
    // Both links are cut before WM_CLOSE is sent, so the calculator's OnDestroy finds no owner and
    // does not call back into OnCalculatorClosed. The popup is not touched after the send, which
    // may have destroyed it.
    calculatorPopup = nullptr;
    pPopup->Calculator().ownerEdit = nullptr;
    if (pPopup->GetSafeHwnd() != NULL)
        pPopup->SendMessage(WM_CLOSE);
    if (GetSafeHwnd() != NULL)
        SetFocus();
    return TRUE;
}

void CVrxPBrowseEdit::OnCalculatorClosed()
{
    calculatorPopup = nullptr;
    // The menus close on a press outside them before the press arrives: a
    // press on this edit that closed the calculator must not reopen it.
    CPoint point;
    CRect window;
    if (GetSafeHwnd() != NULL && CVrxPPopupMenu::ClosingPress(point))
    {
        // The window rectangle includes the non-client button and is in screen coordinates.
        GetWindowRect(&window);
        m_bPressClosedCalculator = window.PtInRect(point);
    }
    if (GetSafeHwnd() != NULL)
        SetFocus();
}
