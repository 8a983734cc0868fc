/*
 * Lets the user change a caller's bitmap in place and shows the result at real size beside a
 * zoomed canvas. OnInitDialog has to run first: it attaches the canvas to its placeholder, gives
 * it the bitmap, builds the two bars and computes the rectangles that OnPaint and InvalidateImage
 * use. Tool and colour choices arrive as commands and are passed on to the canvas, while a colour
 * picked on the canvas comes back through OnPickColor. GDI allows a bitmap in one device context
 * at a time, so the handlers here put the old bitmap back as soon as they have drawn.
 */
#include "toolbars/appearance/CVrxPEditButtonImageDialog.h"

#include "app/AfxMessageBox.h"
#include "app/CCmdUI.h"
#include "app/CWinThread.h"
#include "core/CException.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPLibraryResources.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "gdi/CWindowDC.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"
#include "windows/FrameworkMessages.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CVrxPEditButtonImageDialog, CVrxPDialog)

BEGIN_MESSAGE_MAP(CVrxPEditButtonImageDialog, CVrxPDialog)
    ON_COMMAND_RANGE(VrxPIdEditorFill, VrxPIdEditorEllipse, OnTool)
    ON_UPDATE_COMMAND_UI_RANGE(VrxPIdEditorFill, VrxPIdEditorEllipse, OnUpdateTool)
    ON_COMMAND(VrxPIdEditorCopy, OnCopy)
    ON_COMMAND(VrxPIdEditorPaste, OnPaste)
    ON_UPDATE_COMMAND_UI(VrxPIdEditorPaste, OnUpdatePaste)
    ON_COMMAND(VrxPIdEditorClear, OnClear)
    ON_COMMAND(VrxPIdcEditorColorBar, OnColorBar)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
// The canvas tool of each palette command, from VrxPIdEditorFill on.
int ToolOfCommand(UINT nID)
{
    // The commands start at the fill tool but the enum starts at the pencil, so subtracting the
    // first ID would give the wrong tool.
    switch (nID)
    {
    case VrxPIdEditorPencil:
        return CVrxPImageCanvas::toolPencil;
    case VrxPIdEditorFill:
        return CVrxPImageCanvas::toolFill;
    case VrxPIdEditorPickColor:
        return CVrxPImageCanvas::toolPickColor;
    case VrxPIdEditorLine:
        return CVrxPImageCanvas::toolLine;
    case VrxPIdEditorRectangle:
        return CVrxPImageCanvas::toolRectangle;
    default:
        return CVrxPImageCanvas::toolEllipse;
    }
}

int BitsPerPixelOf(CBitmap* pBitmap)
{
    // A null bitmap or a failed query yields 0, which CreateColorBar handles as a low depth.
    BITMAP info = {};
    if (pBitmap == nullptr || pBitmap->GetBitmap(&info) == 0)
        return 0;
    // Planes count too: 4 planes of 1 bit make a depth of 4, one plane of 32 bits makes 32.
    return info.bmBitsPixel * info.bmPlanes;
}
} // namespace

// The pointer is kept, so the bitmap must outlive the dialog. A depth passed explicitly steers the
// choice in CreateColorBar and does not convert the bitmap.
CVrxPEditButtonImageDialog::CVrxPEditButtonImageDialog(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel)
    : CVrxPDialog(VrxPIddEditButtonImage, pParent), m_pBitmap(pBitmap), m_nImageWidth(0), m_nImageHeight(0),
      m_nBitsPerPixel(nBitsPerPixel == -1 ? BitsPerPixelOf(pBitmap) : nBitsPerPixel)
{
    usesLibraryResources = TRUE;
    BITMAP info = {};
    // If the size can't be read it stays 0 by 0, and the preview rectangle then comes out empty.
    if (pBitmap != nullptr && pBitmap->GetBitmap(&info) != 0)
    {
        m_nImageWidth = info.bmWidth;
        m_nImageHeight = info.bmHeight;
    }
}

CVrxPEditButtonImageDialog::~CVrxPEditButtonImageDialog() = default;

CRect CVrxPEditButtonImageDialog::PlaceOf(UINT nID) const
{
    CRect rect;
    CWnd* pPlace = GetDlgItem(nID);
    if (pPlace == nullptr)
        return rect;
    pPlace->GetClientRect(&rect);
    // The rectangle starts out relative to the placeholder itself. Mapping it gives dialog
    // coordinates, which placing children and painting both need.
    pPlace->MapWindowPoints(const_cast<CVrxPEditButtonImageDialog*>(this), &rect);
    return rect;
}

BOOL CVrxPEditButtonImageDialog::OnInitDialog()
{
    if (!CVrxPDialog::OnInitDialog())
        return FALSE;
    // Mirrors the dialog when the main window is mirrored, before any placeholder is measured.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != nullptr && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // The order matters: SetBitmap derives the cell size from the canvas's client area, so the
    // canvas must already be attached to its window.
    m_canvas.SubclassDlgItem(VrxPIdcImageCanvas, this);
    m_canvas.SetOwner(this);
    m_canvas.SetBitmap(m_pBitmap);
    CreateToolPalette();
    CreateColorBar();

    const CRect rectPlace = PlaceOf(VrxPIdcEditorPreview);
    // Centres the image in the placeholder: with a left edge of 100, a width of 40 and an image 16
    // wide, the origin is 100 + 24 / 2 = 112. An image larger than the placeholder overhangs it on
    // both sides.
    const CPoint origin(rectPlace.left + (rectPlace.Width() - m_nImageWidth) / 2,
                        rectPlace.top + (rectPlace.Height() - m_nImageHeight) / 2);
    m_rectPreviewImage = CRect(origin, CSize(m_nImageWidth, m_nImageHeight));
    m_rectPreviewFrame = m_rectPreviewImage;
    // A 16 by 16 image gets a frame of 24 by 24, since the gap is added on each side.
    m_rectPreviewFrame.InflateRect(previewFrameGap, previewFrameGap);
    m_canvas.SetPreviewRect(m_rectPreviewImage);
    // The canvas handles mouse input, so the Tab key passes it by.
    m_canvas.ModifyStyle(WS_TABSTOP, 0);
    return TRUE;
}

void CVrxPEditButtonImageDialog::CreateToolPalette()
{
    CRect rectArea = PlaceOf(VrxPIdcEditorTools);
    rectArea.DeflateRect(2, 2);
    m_toolPalette.FollowLargeIcons(FALSE);
    // On failure the dialog goes on without a palette, which is why OnKickIdle tests for its
    // window.
    if (!m_toolPalette.CreateWithDefaultStyle(this, paletteBarStyle, paletteBarId))
        return;
    m_toolPalette.LoadToolbarResource(VrxPIdrEditorTools, 0, 0, TRUE, 0, 0,
                                      VrxPGlobals().CanShowHighColorImages() ? VrxPIdbEditorToolsHighColor : 0);
    // The mask is applied after the tooltip bits are added, so it has the last word on both the
    // old and the new bits.
    m_toolPalette.SetBarStyle((m_toolPalette.GetBarStyle() | tooltipStyles) & noBorderOrGripperMask);
    m_toolPalette.SetBorderInsets(10, 5, 10, 5);
    // The dialog, not the frame, takes the tools' commands.
    m_toolPalette.SetOwner(this);
    m_toolPalette.commandsToFrame = FALSE;
    // Top of the Z order keeps the palette from being covered by its placeholder, which is a
    // sibling window.
    m_toolPalette.SetWindowPos(&CWnd::wndTop, rectArea.left, rectArea.top, rectArea.Width(), rectArea.Height(),
                               SWP_NOACTIVATE);
    // Comes last, when the buttons, the insets and the window size are all in place.
    m_toolPalette.LayoutButtons();
}

// Builds a 16-colour palette from the stock one by leaving out entries 8 to 11. Entries 0 to 7
// keep their index, and entry 12 moves to slot 8.
HPALETTE CVrxPEditButtonImageDialog::MakeSystemPalette()
{
    PALETTEENTRY stock[CVrxPColorBar::defaultPaletteSize] = {};
    ::GetPaletteEntries(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), 0, CVrxPColorBar::defaultPaletteSize,
                        stock);
    // LOGPALETTE already contains one entry, so this is one more than needed. The vector zeroes
    // the buffer, so a slot that was not filled would be black.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + systemPaletteSize * sizeof(PALETTEENTRY));
    LOGPALETTE* pPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    // The version number that CreatePalette expects.
    pPalette->palVersion = 0x300;
    pPalette->palNumEntries = systemPaletteSize;
    int nEntry = 0;
    for (int i = 0; i < CVrxPColorBar::defaultPaletteSize && nEntry < systemPaletteSize; i++)
        if (i < 8 || i > 11)
            pPalette->palPalEntry[nEntry++] = stock[i];
    return ::CreatePalette(pPalette);
}

void CVrxPEditButtonImageDialog::CreateColorBar()
{
    CRect rectArea = PlaceOf(VrxPIdcEditorColorBar);
    rectArea.DeflateRect(2, 2);
    m_colorBar.acceptsMouseInCustomize = TRUE;
    HPALETTE hPalette = NULL;
    int nColumns = highColorColumns;
    // A 24-bit image gets five columns, no palette of its own and a button for other colours. One
    // of 4 or 8 bits, or of unknown depth 0, gets the 16 system colours in four columns.
    if (m_nBitsPerPixel > 8)
    {
        m_colorBar.ConfigureOtherColorsButton("Other", TRUE, TRUE);
        m_colorBar.SetVerticalPadding(1);
        m_colorBar.SetHorizontalPadding(1);
    }
    else
    {
        nColumns = lowColorColumns;
        hPalette = MakeSystemPalette();
    }
    const BOOL bCreated = m_colorBar.CreateControl(this, rectArea, VrxPIdcEditorColorBar, nColumns, hPalette);
    // MakeSystemPalette leaves ownership here, so the handle is freed whether or not the bar was
    // created.
    if (hPalette != NULL)
        ::DeleteObject(hPalette);
    if (!bCreated)
        return;
    // Black is also the colour the canvas starts with, so the two agree before the first choice.
    m_colorBar.SelectColor(RGB(0, 0, 0));
}

void CVrxPEditButtonImageDialog::InvalidateImage()
{
    // The frame rectangle encloses the preview image, so one call covers both. The canvas is a
    // window of its own and needs a separate call.
    InvalidateRect(&m_rectPreviewFrame);
    m_canvas.Invalidate();
}

void CVrxPEditButtonImageDialog::OnPickColor(COLORREF color)
{
    // The bar and the canvas each hold their own current colour, so both are set. Going back to
    // the pencil lets the user paint with the picked colour at once.
    m_colorBar.SelectColor(color);
    m_canvas.SetColor(color);
    m_canvas.SetTool(CVrxPImageCanvas::toolPencil);
}

void CVrxPEditButtonImageDialog::OnTool(UINT nID)
{
    m_canvas.SetTool(ToolOfCommand(nID));
}

void CVrxPEditButtonImageDialog::OnUpdateTool(CCmdUI* pCmdUI)
{
    // The check mark is derived from the canvas, so it also follows a tool change made by
    // OnPickColor.
    pCmdUI->SetCheck(ToolOfCommand(pCmdUI->m_nID) == m_canvas.GetTool());
}

void CVrxPEditButtonImageDialog::OnColorBar()
{
    COLORREF color = m_colorBar.GetSelectedColor();
    // The key colour in the bar stands for the button face, so the canvas paints with the face
    // colour of the current system scheme.
    if (color == keyColor)
        color = ::GetSysColor(COLOR_BTNFACE);
    m_canvas.SetColor(color);
}

void CVrxPEditButtonImageDialog::OnCopy()
{
    if (m_pBitmap == nullptr)
        return;
    try
    {
        CWindowDC dcWindow(this);
        // The clipboard takes ownership of what it is given, so it gets a copy and the caller
        // keeps its bitmap. Until Detach, the destructor frees the copy on each early return.
        CBitmap copy;
        if (!copy.CreateCompatibleBitmap(&dcWindow, m_nImageWidth, m_nImageHeight))
        {
            AfxMessageBox(VrxPIdsCantCopyBitmap);
            return;
        }
        {
            CDC dcSource;
            CDC dcTarget;
            dcSource.CreateCompatibleDC(&dcWindow);
            dcTarget.CreateCompatibleDC(&dcWindow);
            CBitmap* pOldSource = dcSource.SelectObject(m_pBitmap);
            CBitmap* pOldTarget = dcTarget.SelectObject(&copy);
            dcTarget.BitBlt(0, 0, m_nImageWidth, m_nImageHeight, &dcSource, 0, 0, SRCCOPY);
            // Both bitmaps are deselected before the clipboard step, because a bitmap still
            // selected into a device context can't be handed over.
            dcSource.SelectObject(pOldSource);
            dcTarget.SelectObject(pOldTarget);
        }
        if (!::OpenClipboard(m_hWnd))
        {
            AfxMessageBox(VrxPIdsCantCopyBitmap);
            return;
        }
        // EmptyClipboard makes this window the clipboard owner, and SetClipboardData is tried only
        // if that worked. If either fails, the copy still belongs to this method.
        const BOOL bCopied = ::EmptyClipboard() && ::SetClipboardData(CF_BITMAP, copy.GetSafeHandle()) != NULL;
        ::CloseClipboard();
        if (!bCopied)
        {
            AfxMessageBox(VrxPIdsCantCopyBitmap);
            return;
        }
        // The clipboard owns the bitmap now.
        copy.Detach();
    }
    catch (CException* pException)
    {
        // The exception is caught by pointer, so the handler has to release it.
        pException->Delete();
        AfxMessageBox(VrxPIdsInternalError);
    }
}

void CVrxPEditButtonImageDialog::OnPaste()
{
    if (m_pBitmap == nullptr)
        return;
    // Stays FALSE on each failing path, so a single message below serves them all.
    BOOL bPasted = FALSE;
    if (::OpenClipboard(m_hWnd))
    {
        // The handle belongs to the clipboard: it is used before CloseClipboard and must not be
        // deleted here.
        HBITMAP hPasted = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
        BITMAP info = {};
        if (hPasted != NULL && ::GetObject(hPasted, sizeof(info), &info) != 0)
        {
            CClientDC dcClient(this);
            CDC dcSource;
            CDC dcTarget;
            dcSource.CreateCompatibleDC(&dcClient);
            dcTarget.CreateCompatibleDC(&dcClient);
            HGDIOBJ hOldSource = ::SelectObject(dcSource.GetSafeHdc(), hPasted);
            CBitmap* pOldTarget = dcTarget.SelectObject(m_pBitmap);
            // Nothing is drawn unless both selections succeed, so a failed paste leaves the image
            // as it was.
            if (hOldSource != NULL && pOldTarget != nullptr)
            {
                // The whole image is filled first, which gives the margin around a smaller bitmap
                // the button face colour.
                const CRect rectImage(0, 0, m_nImageWidth, m_nImageHeight);
                ::FillRect(dcTarget.GetSafeHdc(), &rectImage, ::GetSysColorBrush(COLOR_BTNFACE));
                // For an image 16 wide, a bitmap 10 wide goes to x = 3 and is copied whole. One 32
                // wide goes to x = 0 and its left 16 columns are used.
                const int x = std::max(0, (m_nImageWidth - static_cast<int>(info.bmWidth)) / 2);
                const int y = std::max(0, (m_nImageHeight - static_cast<int>(info.bmHeight)) / 2);
                // A smaller bitmap is copied whole, never read past its edges.
                const int nWidth = std::min(m_nImageWidth, static_cast<int>(info.bmWidth));
                const int nHeight = std::min(m_nImageHeight, static_cast<int>(info.bmHeight));
                CVrxPToolbarImageList::BlitWithKeyColor(&dcTarget, x, y, nWidth, nHeight, &dcSource, 0, 0, keyColor);
                bPasted = TRUE;
            }
            // Each device context gets its old bitmap back only if its selection worked, and
            // before the clipboard is closed.
            if (hOldSource != NULL)
                ::SelectObject(dcSource.GetSafeHdc(), hOldSource);
            if (pOldTarget != nullptr)
                dcTarget.SelectObject(pOldTarget);
        }
        ::CloseClipboard();
    }
    if (!bPasted)
    {
        AfxMessageBox(VrxPIdsCantPasteBitmap);
        return;
    }
    InvalidateImage();
}

void CVrxPEditButtonImageDialog::OnUpdatePaste(CCmdUI* pCmdUI)
{
    // Tests only whether the format is on offer. OnPaste still has to cope with a clipboard that
    // can't be opened or read.
    pCmdUI->Enable(::IsClipboardFormatAvailable(CF_BITMAP));
}

void CVrxPEditButtonImageDialog::OnClear()
{
    if (m_pBitmap == nullptr)
        return;
    CClientDC dcClient(this);
    CDC dcTarget;
    dcTarget.CreateCompatibleDC(&dcClient);
    CBitmap* pOld = dcTarget.SelectObject(m_pBitmap);
    const CRect rectImage(0, 0, m_nImageWidth, m_nImageHeight);
    ::FillRect(dcTarget.GetSafeHdc(), &rectImage, ::GetSysColorBrush(COLOR_BTNFACE));
    // The bitmap must be free again before the repaint, in which OnPaint and the canvas select it
    // themselves.
    dcTarget.SelectObject(pOld);
    InvalidateImage();
}

LRESULT CVrxPEditButtonImageDialog::OnKickIdle(WPARAM, LPARAM)
{
    // The modal loop sends this message when idle. It drives OnUpdateTool and OnUpdatePaste, so
    // without it check marks and the paste button would go stale.
    if (m_toolPalette.GetSafeHwnd() != NULL)
        m_toolPalette.OnUpdateCmdUI(this, TRUE);
    return 0;
}

void CVrxPEditButtonImageDialog::OnPaint()
{
    CPaintDC dc(this);
    ::FillRect(dc.GetSafeHdc(), &m_rectPreviewImage, ::GetSysColorBrush(COLOR_BTNFACE));
    if (m_pBitmap != nullptr)
    {
        CDC dcImage;
        dcImage.CreateCompatibleDC(&dc);
        CBitmap* pOld = dcImage.SelectObject(m_pBitmap);
        // Copies the stored pixels one to one, whereas the canvas passes them through
        // RestoreSysColor before showing them.
        dc.BitBlt(m_rectPreviewImage.left, m_rectPreviewImage.top, m_nImageWidth, m_nImageHeight, &dcImage, 0, 0,
                  SRCCOPY);
        dcImage.SelectObject(pOld);
    }
    dc.Draw3dRect(&m_rectPreviewFrame, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}
