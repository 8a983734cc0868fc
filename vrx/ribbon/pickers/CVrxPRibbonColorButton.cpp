/*
 * Adds a colour to a split ribbon button and keeps that colour the same across buttons of one
 * command. OpenPopup asks the frame for document colours, hands the button's settings to a picker
 * and attaches it. The picked colour comes back through ApplyPickedColor, which stores it here and
 * in the ribbon bar's matching buttons before it fires the command. PaintImage shows the result by
 * way of StripColor, and CloneStateFrom gives a copy the same colours and picker settings.
 */
#include "ribbon/pickers/CVrxPRibbonColorButton.h"

#include "docking/mdi/CVrxPFrameHelper.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "panes/colours/CColorPopup.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "windows/CWnd.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonColorButton, CVrxPRibbonButton)

namespace
{
// The palette-relative form of a colour, as the strip's brush takes it.
constexpr COLORREF paletteRelative = 0x02000000;
} // namespace

CVrxPRibbonColorButton::CVrxPRibbonColorButton()
{
    CVrxPColorBar::FillColorsFromPalette(nullptr, m_colors);
    m_bSplit = TRUE;
}

CVrxPRibbonColorButton::CVrxPRibbonColorButton(UINT nID, LPCTSTR lpszLabel, int nSmallImage, int nLargeImage,
                                               COLORREF color)
    : CVrxPRibbonButton(nID, lpszLabel, nSmallImage, nLargeImage), m_color(color)
{
    CVrxPColorBar::FillColorsFromPalette(nullptr, m_colors);
    m_bSplit = TRUE;
}

CVrxPRibbonColorButton::~CVrxPRibbonColorButton() = default;

void CVrxPRibbonColorButton::EnableAutomaticButton(LPCTSTR lpszLabel)
{
    // The flag is kept apart from the text, so an empty label still enables the part. OpenPopup
    // turns a cleared flag back into a null label for the picker.
    m_bAutomaticButton = lpszLabel != nullptr;
    m_strAutomatic = lpszLabel != nullptr ? lpszLabel : _T("");
}

void CVrxPRibbonColorButton::EnableOtherButton(LPCTSTR lpszLabel)
{
    m_bOtherButton = lpszLabel != nullptr;
    m_strOther = lpszLabel != nullptr ? lpszLabel : _T("");
}

void CVrxPRibbonColorButton::EnableDocumentColors(LPCTSTR lpszLabel)
{
    m_bDocumentColors = lpszLabel != nullptr;
    m_strDocument = lpszLabel != nullptr ? lpszLabel : _T("");
}

COLORREF CVrxPRibbonColorButton::StripColor() const
{
    // The disabled shade wins over any colour. Otherwise the "automatic" marker, which is no
    // paintable colour itself, is replaced by the colour it stands for.
    if (m_bDisabled)
    {
        return VrxPGlobals().colorShade;
    }
    return m_color == automatic ? m_colorAutomatic : m_color;
}

void CVrxPRibbonColorButton::PaintImage(CDC* pDC, BOOL bSmall, CRect rect)
{
    CRect rectStrip(rect.left, rect.bottom - stripHeight, rect.right, rect.bottom);
    CRect rectImage = rect;
    // The image moves up by one pixel but keeps its height. In a rectangle from 0 to 16 the strip
    // covers 12 to 16 and the image -1 to 15.
    rectImage.OffsetRect(0, -1);
    CVrxPRibbonButton::PaintImage(pDC, bSmall, rectImage);
    const COLORREF color = StripColor();
    if (VrxPAlphaDrawing)
    {
        rectStrip.DeflateRect(1, 1);
        CVrxPPainter(*pDC).StrokeRect(rectStrip, color);
        return;
    }
    // The flag goes into the high byte, so 0x000000FF becomes 0x020000FF. With the null pen
    // Rectangle draws no border, just the fill.
    CBrush brush(color | paletteRelative);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->Rectangle(rectStrip);
    // The brush is a local object and must leave the device context before it is destroyed.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

BOOL CVrxPRibbonColorButton::OpensPopup() const
{
    return TRUE;
}

void CVrxPRibbonColorButton::OpenPopup()
{
    CWnd* pOwner = FindOwnerWindow();
    if (m_bDisabled || pOwner == nullptr || !::IsWindow(pOwner->GetSafeHwnd()))
    {
        return;
    }
    std::vector<COLORREF> documentColors;
    if (m_bDocumentColors)
    {
        CWnd* pFrame = VrxPTopLevelFrameOverride != nullptr ? VrxPTopLevelFrameOverride : pOwner->GetTopLevelFrame();
        if (pFrame != nullptr)
        {
            // SendMessage returns after the handler has run, so the address of this local vector
            // stays valid for the handler and the colours are there for the picker below.
            pFrame->SendMessage(VrxTOOLBAR_GETDOCUMENTCOLORS, m_nID, reinterpret_cast<LPARAM>(&documentColors));
        }
    }
    // The rectangle is relative to the window that shows the button, which is the popup's menu bar
    // for a button in a popup. Converting through the owner would put the picker in the wrong
    // place.
    CWnd* pShowing = m_pPanelMenuBar != nullptr ? static_cast<CWnd*>(m_pPanelMenuBar) : pOwner;
    CRect rectScreen = m_rect;
    pShowing->ClientToScreen(&rectScreen);
    CColorPopup* pPopup =
        new CColorPopup(this, m_colors, m_color, m_bAutomaticButton ? static_cast<LPCTSTR>(m_strAutomatic) : nullptr,
                        m_bOtherButton ? static_cast<LPCTSTR>(m_strOther) : nullptr,
                        m_bDocumentColors ? static_cast<LPCTSTR>(m_strDocument) : nullptr, documentColors, m_nColumns,
                        m_colorAutomatic, m_nID);
    pPopup->AttachRibbonElement(this);
    // On failure the popup has deleted itself.
    if (!pPopup->CreatePopup(pOwner, rectScreen.left, rectScreen.bottom, nullptr, TRUE, FALSE))
    {
        // The pointer is dead here, so it must not be attached to the button.
        return;
    }
    if (m_pCategory != nullptr)
    {
        m_pCategory->HoverPanel(nullptr, CPoint(-1, -1));
    }
    AttachPopupMenu(pPopup);
}

void CVrxPRibbonColorButton::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPRibbonButton::CloneStateFrom(other);
    const CVrxPRibbonColorButton* pOther = dynamic_cast<const CVrxPRibbonColorButton*>(&other);
    if (pOther == nullptr)
    {
        return;
    }
    m_color = pOther->m_color;
    m_colorAutomatic = pOther->m_colorAutomatic;
    m_colors = pOther->m_colors;
    m_nColumns = pOther->m_nColumns;
    m_bAutomaticButton = pOther->m_bAutomaticButton;
    m_bOtherButton = pOther->m_bOtherButton;
    m_bDocumentColors = pOther->m_bDocumentColors;
    m_strAutomatic = pOther->m_strAutomatic;
    m_strOther = pOther->m_strOther;
    m_strDocument = pOther->m_strDocument;
}

void CVrxPRibbonColorButton::ApplyPickedColor(COLORREF color)
{
    // Picking the current colour again stops here: no command is sent and no surrounding popup is
    // closed.
    if (color == m_color)
    {
        return;
    }
    m_color = color;
    CWnd* pOwner = FindOwnerWindow();
    if (CVrxPRibbonBar* pBar = dynamic_cast<CVrxPRibbonBar*>(pOwner))
    {
        CVrxPRibbonElementArray same;
        pBar->CollectById(m_nID, same);
        for (INT_PTR i = 0; i < same.GetSize(); ++i)
        {
            CVrxPRibbonColorButton* pButton = dynamic_cast<CVrxPRibbonColorButton*>(same[i]);
            if (pButton != nullptr && pButton != this)
            {
                // The field is set directly, since a call to ApplyPickedColor would send the
                // command once more for each button.
                pButton->m_color = color;
                pButton->Redraw();
            }
        }
    }
    // Sent after the other buttons are updated, so a command handler reads the new colour from
    // whichever of them it asks.
    FireCommand(FALSE);
    if (m_pPanelMenuBar != nullptr && ::IsWindow(m_pPanelMenuBar->GetSafeHwnd()))
    {
        if (CFrameWnd* pPopup = m_pPanelMenuBar->GetParentFrame())
        {
            // Posted, not sent, so that this call can finish before the popup that shows the
            // button handles its closing. The redraw is skipped for the same popup.
            pPopup->PostMessage(WM_CLOSE);
        }
        return;
    }
    Redraw();
}
