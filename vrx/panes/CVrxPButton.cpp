/*
 * Draws and runs a push button, check box or radio button whose look and check state are kept in
 * the object, while the window itself is given the owner-draw type. Mouse handlers change a small
 * set of shared flags (pushed, pressedInside, highlighted, captured) and redraw, and DrawItem
 * turns those flags into background, border, content and focus frame. Images come from two sets,
 * unchecked and checked, or from a single menu glyph. Clicks reach the parent as WM_COMMAND
 * messages, whose handlers may destroy the button, so the window is tested again after them on
 * release.
 */
#include "panes/CVrxPButton.h"

#include "app/ResourceChain.h"
#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <algorithm>
#include <set>
#include <vector>

IMPLEMENT_DYNCREATE(CVrxPButton, CButton)

BEGIN_MESSAGE_MAP(CVrxPButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_SETIMAGE, OnSetImage)
    ON_MESSAGE(BM_GETIMAGE, OnGetImage)
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

namespace
{
// The values index the image lists of a set and match the order normal, hot, disabled in the
// arrays of AssignBitmaps and AssignIcons, so neither can be reordered alone.
enum ImageKind
{
    normalImage = 0,
    hotImage = 1,
    disabledImage = 2
};

// Shared by all buttons. The second flag tells "not looked up yet" from "looked up and not found",
// so the resource search runs once.
BOOL s_bVisualStylesInUse = FALSE;
BOOL s_bVisualStylesTested = FALSE;

// A manifest resource (type 24, id 1) asks the platform for visual styles.
const LPCTSTR manifestType = MAKEINTRESOURCE(24);
const LPCTSTR manifestId = MAKEINTRESOURCE(1);

// Text with a line feed is measured and drawn as several lines, and gets no automatic tooltip.
BOOL HasLineFeed(const CString& text)
{
    return text.Find('\n') >= 0;
}
} // namespace

// A colour of -1 means none was set: painting then falls back to the system colours, and the hot
// text colour has no effect. A glyph of -1 means that the image lists are used instead.
CVrxPButton::CVrxPButton()
    : borderStyle(border3D), labelAlignment(alignCentre), imageOnRight(FALSE), imageOnTop(FALSE), transparent(FALSE),
      drawFocus(TRUE), lightenChecked(TRUE), greyWhenDisabled(TRUE), commandOnPress(FALSE), noVisualStyles(FALSE),
      pushed(FALSE), pressedInside(FALSE), highlighted(FALSE), captured(FALSE), mouseInside(FALSE), cursor(NULL),
      pushOffset(2, 2), textColor(static_cast<COLORREF>(-1)), hotTextColor(static_cast<COLORREF>(-1)),
      faceColor(static_cast<COLORREF>(-1)), autoTooltip(FALSE), closeButton(FALSE), useBarColors(FALSE),
      m_bChecked(FALSE), m_bCheckBox(FALSE), m_bRadio(FALSE), m_bAutomatic(FALSE), m_bDoubleClickPending(FALSE),
      m_imageSize(0, 0), m_nGlyph(-1), m_nDisabledGlyph(-1), m_nGlyphVariant(0), m_pToolTip(nullptr), m_hFont(NULL),
      m_bTooltipCheckPending(FALSE), m_nRepeatDelay(0), m_hImageIcon(NULL)
{
}

CVrxPButton::~CVrxPButton()
{
    ClearImages();
    if (m_pToolTip != nullptr)
        CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
}

// Looks for the manifest resource on the first call and answers from the cached result afterwards.
BOOL CVrxPButton::VisualStylesInUse()
{
    if (!s_bVisualStylesTested)
    {
        s_bVisualStylesTested = TRUE;
        HINSTANCE hInstance = AfxFindResourceHandle(manifestId, manifestType);
        s_bVisualStylesInUse = hInstance != NULL && ::FindResource(hInstance, manifestId, manifestType) != NULL;
    }
    return s_bVisualStylesInUse;
}

// Reads the cached flag without running the lookup, so it depends on ReadKindFromStyle having
// called VisualStylesInUse while the window was being set up.
BOOL CVrxPButton::IsThemed() const
{
    return s_bVisualStylesInUse && !noVisualStyles;
}

// Must see the style before the type bits are replaced by owner-draw. It sets flags and clears
// none, so a second pass over an owner-draw style matches no case and keeps the kind found
// earlier. For example, 0x203 gives type 3, an automatic check box, and alignment bits 0x200,
// right.
void CVrxPButton::ReadKindFromStyle(DWORD dwStyle)
{
    switch (dwStyle & 0xF)
    {
    case BS_CHECKBOX:
        m_bCheckBox = TRUE;
        break;
    case BS_AUTOCHECKBOX:
        m_bCheckBox = m_bAutomatic = TRUE;
        break;
    case BS_RADIOBUTTON:
        m_bRadio = TRUE;
        break;
    case BS_AUTORADIOBUTTON:
        m_bRadio = m_bAutomatic = TRUE;
        break;
    default:
        break;
    }
    // Plain push buttons keep the alignment they already have; the style bits decide it for check
    // boxes and radio buttons alone.
    if (m_bCheckBox || m_bRadio)
    {
        switch (dwStyle & 0x300)
        {
        case BS_LEFT:
            labelAlignment = alignLeft;
            break;
        case BS_RIGHT:
            labelAlignment = alignRight;
            break;
        case BS_CENTER:
            labelAlignment = alignCentre;
            break;
        default:
            break;
        }
    }
    VisualStylesInUse();
}

// The button type bits are replaced whole: or-ing the owner-draw bits into a
// radio button's type would give a type that is not owner-drawn.
void CVrxPButton::PreSubclassWindow()
{
    const DWORD dwStyle = GetStyle();
    ReadKindFromStyle(dwStyle);
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>((dwStyle & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW));
    CButton::PreSubclassWindow();
}

BOOL CVrxPButton::PreCreateWindow(CREATESTRUCT& cs)
{
    // For a window created through this class the original style is still whole here. By the time
    // PreSubclassWindow runs the type is already owner-draw, so this is where the kind has to be
    // read.
    ReadKindFromStyle(static_cast<DWORD>(cs.style));
    cs.style = static_cast<LONG>((static_cast<DWORD>(cs.style) & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW);
    return CButton::PreCreateWindow(cs);
}

// The faded and drop-shade images depend on the transparent colour, so they are built again when
// ChangeTransparentColor returns something other than the new colour.
void CVrxPButton::SetListTransparentColor(CVrxPToolbarImageList& list, COLORREF color)
{
    if (list.ChangeTransparentColor(color) != color)
    {
        list.BuildDerivedImage(CVrxPToolbarImageList::fadedImage);
        list.BuildDerivedImage(CVrxPToolbarImageList::dropShadeImage);
    }
}

// Replaces one image set. The walk ends at the first null handle, so a disabled bitmap is taken
// only when a hot one is given too. With bDestroy the button deletes the handles once the lists
// are filled; otherwise they stay the caller's.
void CVrxPButton::AssignBitmaps(HBITMAP hNormal, BOOL bDestroy, HBITMAP hHot, BOOL bGreyKey, BOOL bCheckedSet,
                                HBITMAP hDisabled)
{
    ClearImageSet(bCheckedSet);
    if (hNormal == NULL)
        return;
    const HBITMAP bitmaps[3] = {hNormal, hHot, hDisabled};
    const int nCount = hDisabled != NULL ? 3 : 2;
    for (int i = 0; i < nCount && bitmaps[i] != NULL; i++)
    {
        BITMAP info = {};
        ::GetObject(bitmaps[i], sizeof(info), &info);
        const CSize size(info.bmWidth, info.bmHeight);
        // Layout uses one size for every state, and the normal bitmap sets it.
        if (i == 0)
            m_imageSize = size;
        CVrxPToolbarImageList& list = ImageList(bCheckedSet, i);
        list.SetImageSize(size);
        // Depths between 8 and 32 bits, such as 24, take the grey key colour. Bitmaps of 8 bits or
        // fewer, and those of 32, take the button face colour unless the caller asks for the grey
        // key.
        const BOOL bLightGrey = bGreyKey || (info.bmBitsPixel > 8 && info.bmBitsPixel < 32);
        SetListTransparentColor(list, bLightGrey ? greyKeyColor : ::GetSysColor(COLOR_BTNFACE));
        list.AppendImage(bitmaps[i]);
    }
    if (bDestroy)
        for (HBITMAP hBitmap : bitmaps)
            if (hBitmap != NULL)
                ::DeleteObject(hBitmap);
}

// Works like AssignBitmaps, with the same stop at the first null handle, but has to find each
// icon's size through its bitmaps.
void CVrxPButton::AssignIcons(HICON hNormal, BOOL bDestroy, HICON hHot, BOOL bCheckedSet, HICON hDisabled,
                              BOOL bAlpha)
{
    ClearImageSet(bCheckedSet);
    if (hNormal == NULL)
        return;
    const HICON icons[3] = {hNormal, hHot, hDisabled};
    const int nCount = hDisabled != NULL ? 3 : 2;
    for (int i = 0; i < nCount && icons[i] != NULL; i++)
    {
        ICONINFO iconInfo = {};
        ::GetIconInfo(icons[i], &iconInfo);
        BITMAP info = {};
        ::GetObject(iconInfo.hbmColor != NULL ? iconInfo.hbmColor : iconInfo.hbmMask, sizeof(info), &info);
        // GetIconInfo hands out copies of both bitmaps, which must be deleted here or each call
        // would leak GDI objects. The handle value is still compared with NULL below, but only to
        // tell colour icons from monochrome ones.
        if (iconInfo.hbmColor != NULL)
            ::DeleteObject(iconInfo.hbmColor);
        if (iconInfo.hbmMask != NULL)
            ::DeleteObject(iconInfo.hbmMask);
        // A monochrome icon has no colour bitmap, and its mask holds two halves one above the
        // other, so a mask of 32 by 64 means an icon of 32 by 32.
        const CSize size(info.bmWidth, iconInfo.hbmColor != NULL ? info.bmHeight : info.bmHeight / 2);
        m_imageSize = size;
        CVrxPToolbarImageList& list = ImageList(bCheckedSet, i);
        list.SetImageSize(size);
        if (!bAlpha)
            SetListTransparentColor(list, ::GetSysColor(COLOR_BTNFACE));
        list.AppendIcon(icons[i], bAlpha);
    }
    if (bDestroy)
        for (HICON hIcon : icons)
            if (hIcon != NULL)
                ::DestroyIcon(hIcon);
}

// An id of 0 for the normal image just empties the set. The handles are loaded here and belong to
// nobody else, so AssignBitmaps is told to destroy them.
void CVrxPButton::LoadBitmapSet(UINT nNormalId, UINT nHotId, BOOL bCheckedSet, UINT nDisabledId)
{
    ClearImageSet(bCheckedSet);
    if (nNormalId == 0)
        return;
    auto load = [](UINT nId) -> HBITMAP {
        if (nId == 0)
            return NULL;
        HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nId), RT_BITMAP);
        if (hInstance == NULL)
            return NULL;
        return static_cast<HBITMAP>(::LoadImage(hInstance, MAKEINTRESOURCE(nId), IMAGE_BITMAP, 0, 0,
                                                LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
    };
    AssignBitmaps(load(nNormalId), TRUE, load(nHotId), FALSE, bCheckedSet, load(nDisabledId));
}

void CVrxPButton::LoadImagesFromResources(UINT nNormalId, UINT nHotId, UINT nDisabledId)
{
    LoadBitmapSet(nNormalId, nHotId, FALSE, nDisabledId);
}

// The clearing must come first, because it resets the glyph fields and the image size that are set
// afterwards.
void CVrxPButton::UseMenuGlyph(int nGlyph, int nColorVariant, int nDisabledGlyph)
{
    ClearImages();
    CVrxPMenuGlyphs::EnsureLoaded();
    m_imageSize = CVrxPMenuGlyphs::GetImageSize();
    m_nGlyph = nGlyph;
    m_nGlyphVariant = nColorVariant;
    m_nDisabledGlyph = nDisabledGlyph;
}

// Resets the glyph as well as the lists, so a glyph does not outlive the assignment of real
// images.
void CVrxPButton::ClearImageSet(BOOL bCheckedSet)
{
    m_nGlyph = -1;
    m_nDisabledGlyph = -1;
    m_imageSize = CSize(0, 0);
    // The cached icon is made from the unchecked normal image, so it goes stale only when that set
    // is cleared.
    if (!bCheckedSet && m_hImageIcon != NULL)
    {
        ::DestroyIcon(m_hImageIcon);
        m_hImageIcon = NULL;
    }
    for (int nKind = normalImage; nKind <= disabledImage; nKind++)
        ImageList(bCheckedSet, nKind).RemoveAllImages();
}

void CVrxPButton::ClearImages()
{
    ClearImageSet(FALSE);
    ClearImageSet(TRUE);
}

// A null text switches the tooltip off but keeps its window. A later text updates that window, or
// creates one if there is none, and has to activate it again because of an earlier null.
void CVrxPButton::AssignTooltipText(LPCTSTR lpszText)
{
    if (lpszText == nullptr)
    {
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
            m_pToolTip->Activate(FALSE);
        return;
    }
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->UpdateTipText(lpszText, this);
    else if (CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindButton))
        m_pToolTip->AddTool(this, lpszText);
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->Activate(TRUE);
}

// Returns the size that fits image and label, and resizes the window to it unless bCalcOnly is
// set. With both spacings at 5, an image of 16 by 16 and a label of 40 by 13, side by side gives
// 5+16+40+5 = 66 by 16+10 = 26; image on top gives 5+40+5 = 50 by 16+10+13+5 = 44.
CSize CVrxPButton::MeasureContent(BOOL bCalcOnly)
{
    CString label;
    GetWindowText(label);
    CClientDC dc(this);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), SelectLabelFont(&dc));
    CSize labelSize(0, 0);
    if (HasLineFeed(label))
    {
        CRect rect;
        GetClientRect(&rect);
        ::DrawText(dc.GetSafeHdc(), label, -1, &rect, DT_CALCRECT);
        labelSize = rect.Size();
    }
    else if (!label.IsEmpty())
    {
        ::GetTextExtentPoint32(dc.GetSafeHdc(), label, label.GetLength(), &labelSize);
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);

    const int nSpaceX = HorizontalSpacing();
    const int nSpaceY = VerticalSpacing();
    CSize size;
    if (!imageOnTop)
    {
        size.cx = nSpaceX + m_imageSize.cx + labelSize.cx + (labelSize.cx > 0 ? nSpaceX : 0);
        size.cy = std::max(m_imageSize.cy, labelSize.cy) + 2 * nSpaceY;
    }
    else
    {
        size.cx = nSpaceX + std::max(m_imageSize.cx, labelSize.cx) + (labelSize.cx > 0 ? nSpaceX : 0);
        size.cy = m_imageSize.cy + 2 * nSpaceY + labelSize.cy + (labelSize.cy > 0 ? nSpaceY : 0);
    }
    if (!bCalcOnly)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

// The order matters: DrawBorder shrinks the rectangle it is given, and the content and focus frame
// are then placed inside what is left.
void CVrxPButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pTarget = CDC::FromHandle(lpDrawItemStruct->hDC);
    CVrxPMemoryDC buffer(*pTarget, this);
    CDC* pDC = &buffer.GetDC();
    CRect rect = lpDrawItemStruct->rcItem;
    DrawBackground(pDC, rect);
    DrawBorder(pDC, rect, lpDrawItemStruct->itemState);
    DrawContent(pDC, rect, lpDrawItemStruct->itemState);
    if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0 && drawFocus)
        DrawFocusFrame(pDC, rect);
}

void CVrxPButton::DrawBackground(CDC* pDC, const CRect& rect)
{
    if (transparent)
        VrxPGlobals().PaintParentBackground(this, pDC);
    else if (faceColor == static_cast<COLORREF>(-1))
        ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    else
        pDC->FillSolidRect(&rect, faceColor);
    // A checked button is lightened at rest but not while it is held down, when the pressed border
    // shows the state.
    if (m_bChecked && lightenChecked && !(pushed && highlighted))
        CVrxPPainter(*pDC).LightenRect(rect, -1);
}

// Takes the rectangle by reference and shrinks it by 2 pixels on each side on every path, whether
// or not a border is drawn, so content does not jump between states.
void CVrxPButton::DrawBorder(CDC* pDC, CRect& rect, UINT nState)
{
    if (borderStyle == borderNone)
    {
        rect.DeflateRect(2, 2);
        return;
    }
    const CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bThemed = IsThemed();
    // The visual manager is asked first for themed buttons; a false answer falls through to the
    // classic edges below.
    const BOOL bDrawnByLook =
        bThemed && CVrxPVisualManager::Instance()->PaintThemedButton(pDC, rect, this, static_cast<int>(nState));
    if ((pushed && highlighted) || (nState & ODS_SELECTED) != 0 || m_bChecked)
    {
        if (bDrawnByLook)
        {
            rect.DeflateRect(2, 2);
        }
        else
        {
            pDC->Draw3dRect(&rect, globals.colorDarkShade, globals.colorLightEdge);
            rect.DeflateRect(1, 1);
            if (borderStyle != borderFlat)
                pDC->Draw3dRect(&rect, globals.colorShade, globals.colorLight);
            rect.DeflateRect(1, 1);
        }
        // Moving only the left and top edges gives the pressed look. With the default offset of 2,
        // left-aligned text moves by 2 pixels and centred text by 1.
        if (!bThemed)
        {
            rect.left += pushOffset.cx;
            rect.top += pushOffset.cy;
        }
        return;
    }
    // A flat button shows no edge until the mouse is over it.
    if (bDrawnByLook || (borderStyle == borderFlat && !highlighted))
    {
        rect.DeflateRect(2, 2);
        return;
    }
    pDC->Draw3dRect(&rect, globals.colorLightEdge, globals.colorDarkShade);
    rect.DeflateRect(1, 1);
    if (borderStyle == border3D || (borderStyle == borderSemiFlat && highlighted))
        pDC->Draw3dRect(&rect, globals.colorLight, globals.colorShade);
    rect.DeflateRect(1, 1);
}

// Splits the area between image and label, then draws the label and finally the image. The
// rectangle is a copy, so the caller's is left for the focus frame.
void CVrxPButton::DrawContent(CDC* pDC, CRect rect, UINT nState)
{
    CString label;
    GetWindowText(label);
    CRect rectText = rect;
    CRect rectImage = rect;
    const int nSpaceX = HorizontalSpacing();
    const int nSpaceY = VerticalSpacing();
    // A width of zero stands for "no image". With a label present, imageOnTop is tested before
    // imageOnRight and wins when both are set.
    if (m_imageSize.cx != 0)
    {
        if (!label.IsEmpty() && imageOnTop)
        {
            rectImage.bottom = rectText.top = rect.top + m_imageSize.cy + nSpaceY;
            rectText.bottom -= nSpaceY;
        }
        else if (!label.IsEmpty() && imageOnRight)
        {
            rectText.right = rect.right - m_imageSize.cx - nSpaceX / 2;
            rectImage.left = rectText.right;
            rectImage.right -= nSpaceX / 2;
        }
        else if (!label.IsEmpty())
        {
            // For an area from 2 to 98, an image 16 wide and a spacing of 6, the text starts at
            // 2+16+3 = 21 and the image takes 5 to 21, exactly its own width.
            rectText.left += m_imageSize.cx + nSpaceX / 2;
            rectImage.left += nSpaceX / 2;
            rectImage.right = rectText.left;
        }
        // Centres the image in its part. The vertical margin is held at zero or more, so an image
        // taller than the button starts at the top edge instead of above it.
        rectImage.DeflateRect((rectImage.Width() - m_imageSize.cx) / 2,
                              std::max(0, static_cast<int>((rectImage.Height() - m_imageSize.cy) / 2)));
    }
    else
    {
        rectImage.SetRectEmpty();
    }

    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), SelectLabelFont(pDC));
    pDC->SetBkMode(TRANSPARENT);
    UINT nFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
    // Vertical centring works only together with the single-line flag, so text of several lines
    // drops both and gets a small margin instead.
    if (HasLineFeed(label))
    {
        nFormat = DT_END_ELLIPSIS;
        rectText.DeflateRect(0, nSpaceY / 2);
    }
    if (labelAlignment == alignLeft)
    {
        rectText.left += nSpaceX / 2;
    }
    else if (labelAlignment == alignRight)
    {
        rectText.right -= nSpaceX / 2;
        nFormat |= DT_RIGHT;
    }
    else
    {
        nFormat |= DT_CENTER;
    }
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        nFormat |= DT_RTLREADING;

    COLORREF color = textColor == static_cast<COLORREF>(-1) ? ::GetSysColor(COLOR_BTNTEXT) : textColor;
    if (highlighted && hotTextColor != static_cast<COLORREF>(-1))
        color = hotTextColor;
    if ((nState & ODS_DISABLED) != 0 && greyWhenDisabled)
    {
        // A light copy one pixel down and right, drawn before the grey text, gives the engraved
        // look of disabled labels.
        pDC->SetTextColor(VrxPGlobals().colorLightEdge);
        DrawLabel(pDC, rectText + CPoint(1, 1), label, nFormat, nState);
        color = VrxPGlobals().colorGrayText;
    }
    pDC->SetTextColor(color);
    // The check waits for painting because only here are the label font selected and the final
    // text width known. A label of one line wider than its space becomes the tooltip; otherwise
    // the tooltip is switched off.
    if (m_bTooltipCheckPending)
    {
        CSize extent(0, 0);
        ::GetTextExtentPoint32(pDC->GetSafeHdc(), label, label.GetLength(), &extent);
        AssignTooltipText(!HasLineFeed(label) && extent.cx > rectText.Width() ? static_cast<LPCTSTR>(label) : nullptr);
        m_bTooltipCheckPending = FALSE;
    }
    DrawLabel(pDC, rectText, label, nFormat, nState);
    if (!rectImage.IsRectEmpty())
        ChooseAndDrawImage(pDC, rectImage, nState);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

void CVrxPButton::ChooseAndDrawImage(CDC* pDC, const CRect& rectImage, UINT nState)
{
    const BOOL bGreyed = (nState & ODS_DISABLED) != 0 && greyWhenDisabled;
    if (m_nGlyph != -1)
    {
        // A disabled glyph of 0 means that the normal glyph is kept when the button is greyed.
        const int nGlyph = bGreyed && m_nDisabledGlyph != 0 ? m_nDisabledGlyph : m_nGlyph;
        CVrxPMenuGlyphs::DrawGlyph(pDC, nGlyph, rectImage.TopLeft(), m_nGlyphVariant);
        return;
    }
    // Picks the list for the current state and falls back to the normal one when the set has no
    // image for that state. Disabled is tested before hot.
    auto choose = [&](BOOL bCheckedSet) -> CVrxPToolbarImageList& {
        if (bGreyed && ImageList(bCheckedSet, disabledImage).GetCount() > 0)
            return ImageList(bCheckedSet, disabledImage);
        if (highlighted && ImageList(bCheckedSet, hotImage).GetCount() > 0)
            return ImageList(bCheckedSet, hotImage);
        return ImageList(bCheckedSet, normalImage);
    };
    // The checked set is used only if it can supply an image; otherwise a checked button shows the
    // unchecked one.
    const BOOL bCheckedSet = m_bChecked && choose(TRUE).GetCount() > 0;
    CVrxPToolbarImageList& list = choose(bCheckedSet);
    if (list.GetCount() == 0)
        return;
    // Without a disabled image of its own, the picked image is drawn with the list's disabled
    // effect instead.
    const BOOL bDisabledDraw = bGreyed && ImageList(bCheckedSet, disabledImage).GetCount() == 0;
    CVrxPImageDrawState state;
    if (!list.BeginDraw(state))
        return;
    list.DrawImage(pDC, rectImage.left, rectImage.top, 0, FALSE, bDisabledDraw);
    list.EndDraw(state);
}

// DrawFocusRect inverts what lies beneath it, so the unthemed button first lays a line in the face
// colour under the dotted frame.
void CVrxPButton::DrawFocusFrame(CDC* pDC, const CRect& rect)
{
    CRect rectFocus = rect;
    rectFocus.DeflateRect(1, 1);
    if (!IsThemed())
    {
        rectFocus.DeflateRect(1, 1);
        const COLORREF color = faceColor == static_cast<COLORREF>(-1) ? ::GetSysColor(COLOR_BTNFACE) : faceColor;
        pDC->Draw3dRect(&rectFocus, color, color);
    }
    pDC->DrawFocusRect(&rectFocus);
}

void CVrxPButton::DrawLabel(CDC* pDC, CRect rect, const CString& text, UINT nFormat, UINT)
{
    pDC->DrawText(text, &rect, nFormat);
}

// Returns the font and leaves selecting it, and restoring the old one, to the caller. The button
// does not own the font set through WM_SETFONT, so a handle that is no longer a font is dropped in
// favour of the default GUI font.
HFONT CVrxPButton::SelectLabelFont(CDC*)
{
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT)
        m_hFont = NULL;
    return m_hFont != NULL ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

void CVrxPButton::RedrawNow(BOOL bErase)
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | (bErase ? RDW_ERASE : 0));
}

// SendMessage returns only after the parent has handled the click, so callers must reckon with
// changed state or a destroyed window afterwards.
void CVrxPButton::SendClickToParent()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CVrxPButton::OnEraseBkgnd(CDC*)
{
    // Reports the erasing as done, since DrawItem paints the whole background itself; erasing
    // first would flicker.
    return TRUE;
}

void CVrxPButton::OnLButtonDown(UINT, CPoint)
{
    // In this mode the press itself is the command: no capture is taken, no flag is set and the
    // standard button handling is skipped.
    if (commandOnPress)
    {
        SendClickToParent();
        return;
    }
    // pressedInside remembers that the press began on this button, so that dragging out and back
    // in can push it down again.
    pushed = pressedInside = highlighted = TRUE;
    if (!captured)
    {
        SetCapture();
        captured = TRUE;
    }
    RedrawNow();
    if (m_nRepeatDelay > 0)
        m_bRepeating = SetTimer(repeatTimer, static_cast<UINT>(m_nRepeatDelay), nullptr) != 0;
    Default();
}

// Tracks both hovering and dragging. Capture is taken as soon as the mouse enters, even with no
// button down, because only then does the move that leaves the button still arrive here.
void CVrxPButton::OnMouseMove(UINT nFlags, CPoint point)
{
    mouseInside = FALSE;
    const BOOL bLeftDown = (nFlags & MK_LBUTTON) != 0;
    // An unthemed 3D button looks the same under the mouse, so its moves matter only while the
    // left button is down.
    if (bLeftDown || borderStyle != border3D || IsThemed())
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        BOOL bChanged = FALSE;
        if (rectClient.PtInRect(point))
        {
            mouseInside = TRUE;
            bChanged = !highlighted;
            highlighted = TRUE;
            if (bLeftDown && !pushed && pressedInside)
            {
                pushed = TRUE;
                bChanged = TRUE;
            }
            if (!captured)
            {
                SetCapture();
                captured = TRUE;
                bChanged = TRUE;
            }
        }
        else
        {
            // Dragging out lifts the button but keeps pressedInside; leaving without a button down
            // just ends the highlight.
            if (bLeftDown)
            {
                bChanged = pushed;
                pushed = FALSE;
            }
            else
            {
                bChanged = highlighted;
                highlighted = FALSE;
            }
            // Capture is kept while any mouse button or modifier key is reported down, so a drag
            // in progress is not cut short.
            if (captured && nFlags == 0)
            {
                ::ReleaseCapture();
                captured = FALSE;
                bChanged = TRUE;
            }
        }
        if (bChanged)
            RedrawNow();
    }
    Default();
}

void CVrxPButton::OnLButtonUp(UINT, CPoint)
{
    // Worked out before the flags are cleared on the next line. A release outside gives no click,
    // because the move out has already cleared pushed.
    const BOOL bClicked = pushed && pressedInside && highlighted;
    pushed = pressedInside = highlighted = FALSE;
    // The check state changes before the parent hears of the click, so its handler reads the new
    // state.
    if (bClicked && m_bAutomatic)
    {
        if (m_bCheckBox)
        {
            m_bChecked = !m_bChecked;
        }
        else if (m_bRadio && !m_bChecked)
        {
            m_bChecked = TRUE;
            UncheckRadioSiblings();
        }
    }
    // The parent's handlers below may destroy the button.
    const HWND hWnd = m_hWnd;
    // The second press of a double click arrives as its own message, and an owner-draw button does
    // not report it as a plain click, so its release sends one here.
    if (m_bDoubleClickPending)
    {
        m_bDoubleClickPending = FALSE;
        SendClickToParent();
    }
    if (!WindowAlive(hWnd))
        return;
    RedrawNow();
    Default();
    if (!WindowAlive(hWnd))
        return;
    if (captured || ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    captured = FALSE;
    StopRepeating();
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
    {
        m_pToolTip->Pop();
        CString text;
        m_pToolTip->GetText(text, this);
        m_pToolTip->UpdateTipText(text, this);
    }
}

void CVrxPButton::OnLButtonDblClk(UINT, CPoint)
{
    pushed = pressedInside = highlighted = TRUE;
    RedrawNow();
    Default();
    m_bDoubleClickPending = TRUE;
}

// Repeats the click for as long as the button is held. Dragging out clears pushed, which pauses
// the clicks while the timer runs on; dragging back in resumes them.
void CVrxPButton::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == repeatTimer && pushed && highlighted)
        SendClickToParent();
    Default();
}

// The system ends mouse capture this way, for instance when a dialog opens, so the press is
// dropped without a click.
void CVrxPButton::OnCancelMode()
{
    Default();
    if (captured)
    {
        ::ReleaseCapture();
        pushed = pressedInside = highlighted = captured = mouseInside = FALSE;
        RedrawNow();
    }
    StopRepeating();
}

void CVrxPButton::StopRepeating()
{
    if (m_bRepeating)
        KillTimer(repeatTimer);
    m_bRepeating = FALSE;
}

void CVrxPButton::OnKillFocus(CWnd*)
{
    Default();
    if (captured || ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    captured = FALSE;
    pushed = pressedInside = highlighted = mouseInside = FALSE;
    RedrawNow();
}

void CVrxPButton::OnEnable(BOOL bEnable)
{
    // A disabled window gets no more mouse input, so the release would not arrive; the press and
    // the capture have to be ended here.
    if (!bEnable)
    {
        pushed = pressedInside = highlighted = FALSE;
        if (captured || ::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        captured = FALSE;
    }
    RedrawNow(TRUE);
    Default();
}

BOOL CVrxPButton::OnSetCursor(CWnd*, UINT, UINT)
{
    if (cursor != NULL)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        CRect rectClient;
        GetClientRect(&rectClient);
        if (rectClient.PtInRect(point))
        {
            ::SetCursor(cursor);
            return TRUE;
        }
    }
    return static_cast<BOOL>(Default());
}

void CVrxPButton::OnSize(UINT, int, int)
{
    // Only marks the check as due; DrawContent carries it out at the next painting.
    m_bTooltipCheckPending = autoTooltip;
    Default();
}

LRESULT CVrxPButton::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam) != 0)
        RedrawNow();
    return 0;
}

LRESULT CVrxPButton::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

void CVrxPButton::OnDestroy()
{
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    Default();
}

// The system keeps no check state for an owner-draw button, so the check messages are answered
// from the object's own flags. Push buttons report unchecked.
LRESULT CVrxPButton::OnGetCheck(WPARAM, LPARAM)
{
    return (m_bCheckBox || m_bRadio) && m_bChecked ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT CVrxPButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    // Any value but zero counts as checked, so the indeterminate state, 2, is stored as a plain
    // check. The setting sends no click to the parent.
    const BOOL bChecked = wParam != 0;
    if ((m_bCheckBox || m_bRadio) && bChecked != m_bChecked)
    {
        m_bChecked = bChecked;
        if (m_bRadio)
            UncheckRadioSiblings();
        RedrawNow();
    }
    return 0;
}

LRESULT CVrxPButton::OnSetImage(WPARAM wParam, LPARAM lParam)
{
    // The bitmap stays the caller's, and its transparent colour is the grey key whatever its
    // depth.
    if (wParam == IMAGE_BITMAP)
        AssignBitmaps(reinterpret_cast<HBITMAP>(lParam), FALSE, NULL, TRUE);
    else if (wParam == IMAGE_ICON)
        AssignIcons(reinterpret_cast<HICON>(lParam));
    return 0;
}

LRESULT CVrxPButton::OnGetImage(WPARAM wParam, LPARAM)
{
    CVrxPToolbarImageList& list = ImageList(FALSE, normalImage);
    if (wParam == IMAGE_BITMAP)
        return reinterpret_cast<LRESULT>(list.GetStrip());
    if (wParam != IMAGE_ICON || list.GetCount() == 0)
        return 0;
    // The icon is made on the first request and kept. The button owns it and destroys it when the
    // image set is cleared, so the caller must not.
    if (m_hImageIcon == NULL)
        m_hImageIcon = list.IconFromImage(0);
    return reinterpret_cast<LRESULT>(m_hImageIcon);
}

// wParam is a set of tooltip kinds, and only messages that include buttons matter. The text must
// be read from the old tooltip before a new one takes its place.
LRESULT CVrxPButton::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL ||
        (static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindButton) == 0)
        return 0;
    CString text;
    m_pToolTip->GetText(text, this);
    if (CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindButton))
        m_pToolTip->AddTool(this, text);
    return 0;
}

// Returns the other buttons of this class in the dialog group, in walking order and without this
// one. Controls of other classes are stepped over but do not end the walk.
std::vector<CVrxPButton*> CVrxPButton::GroupMates(BOOL bPrevious)
{
    std::vector<CVrxPButton*> mates;
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return mates;
    // The walk passes hidden controls by, so from a hidden button it never
    // comes back to it: it ends at the first control seen twice.
    std::set<HWND> seen{m_hWnd};
    // Inserting each handle doubles as the end test: the walk is circular, and this button's own
    // handle is in the set from the start.
    for (CWnd* pWnd = pParent->GetNextDlgGroupItem(this, bPrevious);
         pWnd != nullptr && seen.insert(pWnd->GetSafeHwnd()).second; pWnd = pParent->GetNextDlgGroupItem(pWnd, bPrevious))
    {
        CVrxPButton* pButton = dynamic_cast<CVrxPButton*>(CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()));
        if (pButton != nullptr)
            mates.push_back(pButton);
    }
    return mates;
}

// Clears the flags directly instead of sending BM_SETCHECK, which would make each sibling start
// the same round again. A disabled button leaves its group alone.
void CVrxPButton::UncheckRadioSiblings()
{
    if (!IsWindowEnabled())
        return;
    for (CVrxPButton* pButton : GroupMates(FALSE))
    {
        if (pButton->m_bRadio && pButton->m_bChecked)
        {
            pButton->m_bChecked = FALSE;
            pButton->RedrawNow();
        }
    }
}

// Moves to the nearest visible, enabled radio button in the given direction, wrapping round the
// group. From B in the group A, B, C, forward walks C then A and picks C; backward picks A. FALSE
// lets the key go on to the standard handling.
BOOL CVrxPButton::MoveRadioSelection(BOOL bForward)
{
    if (!m_bRadio)
        return FALSE;
    const std::vector<CVrxPButton*> mates = GroupMates(!bForward);
    const auto found = std::find_if(mates.begin(), mates.end(), [](CVrxPButton* pButton) {
        return pButton->m_bRadio && pButton->IsWindowVisible() && pButton->IsWindowEnabled();
    });
    CVrxPButton* pFound = found == mates.end() ? nullptr : *found;
    if (pFound == nullptr || pFound->m_bChecked)
        return FALSE;
    // Checking first clears the rest of the group, so the parent already sees a consistent group
    // when focus moves and the click arrives.
    pFound->SendMessage(BM_SETCHECK, BST_CHECKED);
    pFound->SetFocus();
    pFound->SendClickToParent();
    return TRUE;
}

BOOL CVrxPButton::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip has no view of the button's mouse messages unless they are relayed to it.
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL &&
        (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP))
        m_pToolTip->RelayEvent(pMsg);
    // Enter clicks the focused button itself, but not while a popup menu is open, which needs the
    // key.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && CVrxPPopupMenu::ActivePopup() == nullptr)
    {
        SendClickToParent();
        return TRUE;
    }
    // Space and the arrow keys are handled here for automatic kinds only, since the owner-draw
    // type has lost the system's own toggling. TRUE swallows the key, so it does not also act as
    // an ordinary press.
    if (pMsg->message == WM_KEYDOWN && m_bAutomatic && GetParent() != nullptr)
    {
        switch (pMsg->wParam)
        {
        case VK_SPACE:
            if (m_bCheckBox)
            {
                m_bChecked = !m_bChecked;
                RedrawNow();
                SendClickToParent();
                return TRUE;
            }
            break;
        case VK_LEFT:
        case VK_UP:
            if (MoveRadioSelection(FALSE))
                return TRUE;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            if (MoveRadioSelection(TRUE))
                return TRUE;
            break;
        default:
            break;
        }
    }
    return CButton::PreTranslateMessage(pMsg);
}
