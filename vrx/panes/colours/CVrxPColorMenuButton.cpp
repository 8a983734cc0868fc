#include "panes/colours/CVrxPColorMenuButton.h"

#include "docking/ole/VrxPOleFrames.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPLibrary.h"
#include "gdi/CDC.h"
#include "panes/colours/CColorPopup.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/colours/CVrxPColorsDialog.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

IMPLEMENT_SERIAL(CVrxPColorMenuButton, CVrxPToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

const UINT CVrxPColorMenuButton::documentColorsMessage = ::RegisterWindowMessageA("VrxTOOLBAR__GETDOCUMENTCOLORS");

CVrxPColorMenuButton::CVrxPColorMenuButton()
    : color(noColor), automaticColor(0), columns(-1), columnsWhenVertical(-1), rowsWhenHorizontal(-1),
      showAutomatic(FALSE), showOther(FALSE), showDocumentColors(FALSE), useSystemDialog(FALSE)
{
}

CVrxPColorMenuButton::CVrxPColorMenuButton(UINT nID, LPCTSTR lpszText, int nImage) : CVrxPColorMenuButton()
{
    commandId = nID;
    text = lpszText != nullptr ? lpszText : "";
    AssignImage(nImage);
}

CVrxPColorMenuButton::~CVrxPColorMenuButton()
{
    if (palette != NULL)
        ::DeleteObject(palette);
}

void CVrxPColorMenuButton::Serialize(CArchive& ar)
{
    CVrxPToolbarMenuButton::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<int>(colors.size());
        for (COLORREF entry : colors)
            ar << static_cast<int>(entry);
        ar << columns << columnsWhenVertical << rowsWhenHorizontal;
        ar << static_cast<int>(showAutomatic) << static_cast<int>(showOther) << static_cast<int>(showDocumentColors);
        ar << automaticLabel << otherLabel << documentLabel;
        ar << static_cast<int>(automaticColor) << static_cast<int>(useSystemDialog);
        return;
    }
    int nCount = 0;
    ar >> nCount;
    if (nCount < 0 || nCount > CVrxPColorBar::maxStoredCount)
        AfxThrowArchiveException(CArchiveException::badIndex);
    std::vector<COLORREF> loaded;
    for (int i = 0; i < nCount; i++)
    {
        int nColor = 0;
        ar >> nColor;
        loaded.push_back(static_cast<COLORREF>(nColor));
    }
    int nColumns = 0;
    int nColumnsVertical = 0;
    int nRows = 0;
    int nAutomatic = 0;
    int nOther = 0;
    int nDocument = 0;
    CString strAutomatic;
    CString strOther;
    CString strDocument;
    int nAutomaticColor = 0;
    int nSystem = 0;
    ar >> nColumns >> nColumnsVertical >> nRows >> nAutomatic >> nOther >> nDocument;
    ar >> strAutomatic >> strOther >> strDocument >> nAutomaticColor >> nSystem;
    if (nColumns > CVrxPColorBar::maxStoredCount || nColumnsVertical > CVrxPColorBar::maxStoredCount ||
        nRows > CVrxPColorBar::maxStoredCount)
        AfxThrowArchiveException(CArchiveException::badIndex);
    colors = loaded;
    columns = nColumns;
    columnsWhenVertical = nColumnsVertical;
    rowsWhenHorizontal = nRows;
    automaticLabel = strAutomatic;
    otherLabel = strOther;
    documentLabel = strDocument;
    showAutomatic = nAutomatic;
    showOther = nOther;
    showDocumentColors = nDocument;
    automaticColor = static_cast<COLORREF>(nAutomaticColor);
    useSystemDialog = nSystem;
    // The colour comes from the buttons of the command already live.
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        for (int i = 0; i < pBar->ButtonCount(); i++)
        {
            auto* pOther = dynamic_cast<CVrxPColorMenuButton*>(pBar->ButtonAt(i));
            if (pOther != nullptr && pOther != this && pOther->commandId == commandId && pOther->color != noColor)
                color = pOther->color;
        }
    }
}

void CVrxPColorMenuButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarMenuButton::AssignFrom(other);
    const auto* pSource = dynamic_cast<const CVrxPColorMenuButton*>(&other);
    if (pSource == nullptr)
        return;
    color = pSource->color;
    colors = pSource->colors;
    showAutomatic = pSource->showAutomatic;
    showOther = pSource->showOther;
    showDocumentColors = pSource->showDocumentColors;
    automaticLabel = pSource->automaticLabel;
    otherLabel = pSource->otherLabel;
    documentLabel = pSource->documentLabel;
    automaticColor = pSource->automaticColor;
    columns = pSource->columns;
    columnsWhenVertical = pSource->columnsWhenVertical;
    rowsWhenHorizontal = pSource->rowsWhenHorizontal;
    useSystemDialog = pSource->useSystemDialog;
}

void CVrxPColorMenuButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarMenuButton::AttachToParent(pParent);
    imageShown = TRUE;
    if (dynamic_cast<CVrxPMenuBar*>(pParent) == nullptr && dynamic_cast<CVrxPPopupMenuBar*>(pParent) == nullptr)
        menuMode = TRUE;
}

COLORREF CVrxPColorMenuButton::StripColor() const
{
    if ((style & styleDisabled) != 0)
        return VrxPGlobals().colorShade;
    return color == noColor ? automaticColor : color;
}

CRect CVrxPColorMenuButton::StripRect(const CRect& rectImage) const
{
    CRect rectStrip = rectImage;
    rectStrip.top = rectStrip.bottom - (CVrxPToolBar::largeIcons && !inPopup ? largeStripHeight : stripHeight);
    rectStrip.OffsetRect(0, 1);
    return rectStrip;
}

HPALETTE CVrxPColorMenuButton::Palette()
{
    if (VrxPGlobals().bitsPerPixel != 8)
    {
        if (palette != NULL)
            ::DeleteObject(palette);
        palette = NULL;
    }
    else if (palette == NULL)
    {
        palette = CVrxPColorBar::CreateColorPalette(colors);
    }
    return palette;
}

void CVrxPColorMenuButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages,
                                BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                BOOL bGreyDisabled)
{
    CVrxPToolbarMenuButton::Draw(pDC, rectButton, pImages, bHorizontal, bCustomize, bHighlighted, bDrawBorder,
                                 bGreyDisabled);
    if (pImages != nullptr)
        DrawStrip(pDC, bCustomize, bHighlighted);
}

void CVrxPColorMenuButton::DrawAsMenuItem(CDC* pDC, const CRect& rect, BOOL bCustomize, BOOL bHighlighted,
                                          BOOL bGreyDisabled, BOOL bNoHighlight)
{
    CVrxPToolbarMenuButton::DrawAsMenuItem(pDC, rect, bCustomize, bHighlighted, bGreyDisabled, bNoHighlight);
    DrawStrip(pDC, bCustomize, bHighlighted && !bNoHighlight);
}

void CVrxPColorMenuButton::DrawStrip(CDC* pDC, BOOL bCustomize, BOOL bHighlighted)
{
    if (!imageShown || GetEffectiveImage() < 0 || lastImageRect.IsRectEmpty())
        return;
    const HDC hDC = pDC->GetSafeHdc();
    const HPALETTE hPalette = Palette();
    const HPALETTE hOldPalette = hPalette != NULL ? ::SelectPalette(hDC, hPalette, FALSE) : NULL;
    if (hPalette != NULL)
        ::RealizePalette(hDC);
    const CVrxPGlobals& globals = VrxPGlobals();
    CRect rectStrip = StripRect(lastImageRect);
    // A lit image stands over its shade; the strip goes up with it.
    const UINT plainStyle = styleChecked | stylePressed | styleDisabled;
    if (bHighlighted && !bCustomize && CVrxPVisualManager::Instance()->shadeHotImages &&
        !globals.highContrastBlack && !globals.highContrastWhite && (style & plainStyle) == 0)
    {
        pDC->FillSolidRect(&rectStrip, globals.colorShade);
        rectStrip.OffsetRect(-1, -1);
    }
    pDC->FillSolidRect(&rectStrip, 0x02000000 | StripColor());
    if (!CVrxPVisualManager::Instance()->flatButtons)
        pDC->Draw3dRect(&rectStrip, globals.colorShade, globals.colorLight);
    else if (StripColor() == globals.colorFace)
        pDC->Draw3dRect(&rectStrip, globals.colorDarkShade, globals.colorDarkShade);
    if (hPalette != NULL)
        ::SelectPalette(hDC, hOldPalette, FALSE);
}

void CVrxPColorMenuButton::SetColor(COLORREF colorNew, BOOL bNotify)
{
    color = colorNew;
    if (parent != nullptr && parent->GetSafeHwnd() != NULL)
        parent->InvalidateRect(&rect);
    if (bNotify)
        ApplyToButtons(commandId, colorNew, this);
}

void CVrxPColorMenuButton::ApplyToButtons(UINT nCommand, COLORREF colorNew, const CVrxPColorMenuButton* pExcept)
{
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        if (auto* pColorBar = dynamic_cast<CVrxPColorBar*>(pBar))
        {
            if (pColorBar->commandId == nCommand && dynamic_cast<CColorPopup*>(pColorBar->GetParent()) == nullptr)
                pColorBar->SelectColor(colorNew);
            continue;
        }
        for (int i = 0; i < pBar->ButtonCount(); i++)
        {
            auto* pOther = dynamic_cast<CVrxPColorMenuButton*>(pBar->ButtonAt(i));
            if (pOther != nullptr && pOther != pExcept && pOther->commandId == nCommand)
                pOther->SetColor(colorNew, FALSE);
        }
    }
}

BOOL CVrxPColorMenuButton::OpenColorDialog(COLORREF colorInitial, COLORREF& colorOut)
{
    if (useSystemDialog)
        return CVrxPColorBar::OpenPlatformColorDialog(parent, colorInitial, colorOut);
    return CVrxPColorsDialog::ChooseColor(colorInitial, colorOut);
}

CVrxPPopupMenu* CVrxPColorMenuButton::AllocatePopupMenu()
{
    std::vector<COLORREF> documentList;
    if (showDocumentColors && parent != nullptr && parent->GetSafeHwnd() != NULL)
    {
        CWnd* pFrame = ResolveTopLevelFrame(parent);
        if (pFrame == nullptr)
            pFrame = parent->GetTopLevelParent();
        if (pFrame != nullptr)
            pFrame->SendMessage(documentColorsMessage, commandId, reinterpret_cast<LPARAM>(&documentList));
    }
    return new CColorPopup(colors, color, showAutomatic ? (LPCTSTR)automaticLabel : nullptr,
                           showOther ? (LPCTSTR)otherLabel : nullptr,
                           showDocumentColors ? (LPCTSTR)documentLabel : nullptr, documentList, columns,
                           rowsWhenHorizontal, columnsWhenVertical, automaticColor, commandId, useSystemDialog);
}

CColorPopup* CVrxPColorMenuButton::OpenPopup() const
{
    return dynamic_cast<CColorPopup*>(popup);
}

void CVrxPColorMenuButton::DrawCommandListPicture(CDC* pDC, const CRect& rectRow, int)
{
    CVrxPVisualManager::Instance()->PaintDropDownArrow(pDC, rectRow, FALSE);
}
