/*
 * Keeps one chosen colour, newColor, in step between a preview, two pages and a screen picker.
 * Setup borrows or makes a palette first, because the preview and its colour matching at 8 bits
 * per pixel depend on it. Picking runs a nested message loop: PickFromScreen starts it, mouse
 * moves feed SetNewColor, and any handler that clears isPicking ends it. Below 8 bits per pixel
 * the platform's dialog supplies the result and this one closes with the same answer.
 */
#include "panes/colours/CVrxPColorsDialog.h"

#include "app/CWinThread.h"
#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPResourceScope.h"
#include "foundation/VrxPPutTextOnClipboard.h"
#include "gdi/CClientDC.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/colours/CVrxPPickOverlayWnd.h"
#include "panes/colours/VrxPColoursResources.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"

#include <vector>

BEGIN_MESSAGE_MAP(CVrxPColorsDialog, CVrxPDialog)
    ON_BN_CLICKED(VrxPIdcColorSelect, PickFromScreen)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
    ON_WM_CANCELMODE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr int paletteSize = 256;
} // namespace

CVrxPColorsDialog::CVrxPColorsDialog(COLORREF colorInitial, DWORD, CWnd* pParentWnd, HPALETTE hPalette)
    : CVrxPDialog(VrxPIddColorsDialog, pParentWnd), sheet("", this), initialColor(colorInitial), newColor(colorInitial),
      palette(hPalette), ownsPalette(hPalette == NULL), isPicking(FALSE), pickCursor(NULL), m_pOverlay(nullptr)
{
    usesLibraryResources = TRUE;
    standardPage.dialog = this;
    customPage.dialog = this;
}

// Destroying the window here, while the members still exist, lets OnDestroy run and free an owned
// palette.
CVrxPColorsDialog::~CVrxPColorsDialog()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CVrxPColorsDialog::ChooseColor(COLORREF colorInitial, COLORREF& colorOut)
{
    CVrxPColorsDialog dialog(colorInitial);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    colorOut = dialog.newColor;
    return TRUE;
}

BOOL CVrxPColorsDialog::OnInitDialog()
{
    CVrxPDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != nullptr && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // EndDialog inside the initialisation closes the dialog before it is shown, so the controls
    // below are left unset.
    if (VrxPGlobals().bitsPerPixel < 8)
    {
        RunPlatformDialog();
        return TRUE;
    }
    if (palette == NULL)
        MakeSystemPalette();

    preview.SetMode(CVrxPColorSelectorCtrl::modePreview);
    preview.SubclassDlgItem(VrxPIdcColorPreview, this);
    preview.SetPalette(palette);
    preview.SetOriginalColor(initialColor);
    // Needs the palette in place: at 8 bits per pixel the shown colour is looked up in it.
    SetNewColor(newColor);

    // The pages are members that outlast the window, so a second run must not add them again.
    if (sheet.GetPageCount() == 0)
    {
        sheet.AddPage(&standardPage);
        sheet.AddPage(&customPage);
    }
    // A placeholder control in the template marks where the sheet goes; its screen rectangle is
    // turned into client coordinates.
    CRect rectPlace;
    GetDlgItem(VrxPIdcColorSheetPlace)->GetWindowRect(&rectPlace);
    ScreenToClient(&rectPlace);
    sheet.Create(rectPlace, VrxPIdcColorSheetPlace + 1);

    SyncStandardPage(GetRValue(initialColor), GetGValue(initialColor), GetBValue(initialColor));
    SyncCustomPage(GetRValue(initialColor), GetGValue(initialColor), GetBValue(initialColor));

    selectButton.SubclassDlgItem(VrxPIdcColorSelect, this);
    // Stays alive until the method returns, so it spans both the bitmap load and the cursor
    // lookup.
    const CVrxPResourceScope scope;
    selectButton.LoadBitmapSet(VrxPIdbColorSelect);
    // The library's pick-colour cursor, the image editor's too.
    LPCTSTR lpszCursor = MAKEINTRESOURCE(VrxPIdcurEditorPickColor);
    pickCursor = ::LoadCursor(AfxFindResourceHandle(lpszCursor, RT_GROUP_CURSOR), lpszCursor);
    return TRUE;
}

// Changes newColor only on OK, and passes the outcome to EndDialog so that DoModal's caller sees
// the usual IDOK or IDCANCEL.
void CVrxPColorsDialog::RunPlatformDialog()
{
    COLORREF colorChosen = initialColor;
    const BOOL bChosen = CVrxPColorBar::OpenPlatformColorDialog(this, initialColor, colorChosen);
    if (bChosen)
        newColor = colorChosen;
    EndDialog(bChosen ? IDOK : IDCANCEL);
}

// Overwrites the handle without deleting the old one, so callers come here only with palette NULL.
// The window must exist for the client DC.
void CVrxPColorsDialog::MakeSystemPalette()
{
    // LOGPALETTE already holds one entry, so the buffer has room for one more than the 256 that
    // are filled.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * paletteSize);
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = paletteSize;
    CClientDC dc(this);
    ::GetSystemPaletteEntries(dc.GetSafeHdc(), 0, paletteSize, pLog->palPalEntry);
    palette = ::CreatePalette(pLog);
    ownsPalette = TRUE;
}

void CVrxPColorsDialog::SetNewColor(COLORREF color)
{
    newColor = color;
    COLORREF colorShown = color;
    // Only the preview gets the palette index; newColor keeps the full RGB value that the caller
    // reads.
    if (VrxPGlobals().bitsPerPixel == 8 && palette != NULL)
        colorShown = PALETTEINDEX(::GetNearestPaletteIndex(palette, color));
    preview.SetColor(colorShown);
    if (preview.GetSafeHwnd() != NULL)
        preview.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CVrxPColorsDialog::SyncStandardPage(BYTE red, BYTE green, BYTE blue)
{
    standardPage.hexagons.SetRGB(red, green, blue);
    standardPage.greys.SetRGB(red, green, blue);
}

void CVrxPColorsDialog::SyncCustomPage(BYTE red, BYTE green, BYTE blue)
{
    customPage.SetRGB(red, green, blue);
}

BOOL CVrxPColorsDialog::PreTranslateMessage(MSG* pMsg)
{
    // The high bit of GetAsyncKeyState means Ctrl is down now. The key still goes on to the base
    // class after the copy.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT) &&
        (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0)
        CopyColorText();
    return CVrxPDialog::PreTranslateMessage(pMsg);
}

BOOL CVrxPColorsDialog::CopyColorText()
{
    if (!::OpenClipboard(m_hWnd))
        return FALSE;
    CString text;
    // For example, 0x000080FF has red in its low byte and gives "RGB (255, 128, 0)".
    text.Format("RGB (%d, %d, %d)", GetRValue(newColor), GetGValue(newColor), GetBValue(newColor));
    ::EmptyClipboard();
    const BOOL bCopied = VrxPPutTextOnClipboard(text);
    ::CloseClipboard();
    return bCopied;
}

void CVrxPColorsDialog::PickFromScreen()
{
    // The loop below dispatches messages, so this can be entered again while a pick runs; the flag
    // stops a second overlay. RunPickLoop uses the thread unchecked.
    if (isPicking || AfxGetThread() == nullptr)
        return;
    isPicking = TRUE;
    ::SetCursor(pickCursor);
    m_pOverlay = new CVrxPPickOverlayWnd(this);
    if (!m_pOverlay->Open(pickCursor))
    {
        delete m_pOverlay;
        m_pOverlay = nullptr;
        isPicking = FALSE;
        return;
    }
    // The order matters: the dialog is raised after the overlay is shown so that its preview stays
    // visible above it, and then takes the capture.
    SetForegroundWindow();
    BringWindowToTop();
    SetCapture();
    RunPickLoop(newColor);
    // Another window may have taken the capture meanwhile, and that one must keep it.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    delete m_pOverlay;
    m_pOverlay = nullptr;
    isPicking = FALSE;
}

// Takes the colour by value because each mouse move overwrites newColor, and Escape has to restore
// the earlier one.
void CVrxPColorsDialog::RunPickLoop(COLORREF colorBefore)
{
    CWinThread* pThread = AfxGetThread();
    while (isPicking)
    {
        MSG msg;
        if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::WaitMessage();
            continue;
        }
        switch (msg.message)
        {
        case WM_QUIT:
            // The application's own loop must still see it.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            isPicking = FALSE;
            continue;
        // Every key press is swallowed here, so Enter and Escape end the pick without also closing
        // the dialog.
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE)
                SetNewColor(colorBefore);
            if (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN)
                isPicking = FALSE;
            continue;
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            isPicking = FALSE;
            continue;
        default:
            break;
        }
        if (!pThread->PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        // Idle work runs after each dispatched message, since the thread's own loop is held up
        // meanwhile.
        pThread->OnIdle(0);
    }
}

void CVrxPColorsDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!isPicking)
    {
        CVrxPDialog::OnMouseMove(nFlags, point);
        return;
    }
    // Captured moves arrive in client coordinates, negative when left of or above the dialog,
    // while the screen DC needs screen ones.
    ClientToScreen(&point);
    HDC hScreen = ::GetDC(NULL);
    const COLORREF color = ::GetPixel(hScreen, point.x, point.y);
    ::ReleaseDC(NULL, hScreen);
    // GetPixel fails outside the DC's clipping region; the last good colour then stays.
    if (color != CLR_INVALID)
        SetNewColor(color);
}

void CVrxPColorsDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!isPicking)
    {
        CVrxPDialog::OnLButtonDown(nFlags, point);
        return;
    }
    // Takes the colour of the last move, not of the click point. The pages are brought up to date
    // only now, as moves change just the preview.
    isPicking = FALSE;
    SyncStandardPage(GetRValue(newColor), GetGValue(newColor), GetBValue(newColor));
    SyncCustomPage(GetRValue(newColor), GetGValue(newColor), GetBValue(newColor));
}

BOOL CVrxPColorsDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (isPicking)
    {
        ::SetCursor(pickCursor);
        return TRUE;
    }
    return CVrxPDialog::OnSetCursor(pWnd, nHitTest, message);
}

void CVrxPColorsDialog::OnCaptureChanged(CWnd* pWnd)
{
    // Without the capture the dialog would not see the click that ends
    // picking.
    if (isPicking && (pWnd == nullptr || pWnd->GetSafeHwnd() != m_hWnd))
        isPicking = FALSE;
    CVrxPDialog::OnCaptureChanged(pWnd);
}

// Windows sends this when something such as a message box interrupts the dialog, so the pick loop
// must end too.
void CVrxPColorsDialog::OnCancelMode()
{
    isPicking = FALSE;
    CVrxPDialog::OnCancelMode();
}

void CVrxPColorsDialog::OnSysColorChange()
{
    CVrxPDialog::OnSysColorChange();
    VrxPGlobals().RefreshSysColors();
    // A palette lent by the caller is neither deleted nor rebuilt.
    if (!ownsPalette)
        return;
    if (VrxPGlobals().bitsPerPixel >= 8)
    {
        if (palette != NULL)
            ::DeleteObject(palette);
        palette = NULL;
        MakeSystemPalette();
        // The selectors drew with the handle just deleted.
        for (CVrxPColorSelectorCtrl* pSelector : {&preview, &standardPage.hexagons, &standardPage.greys,
                                                  &customPage.spectrum, &customPage.luminanceBar})
            pSelector->SetPalette(palette);
        Invalidate();
        return;
    }
    // The display has dropped below 8 bits per pixel while the dialog was open, so it hides and
    // ends with the platform dialog's result.
    ShowWindow(SW_HIDE);
    RunPlatformDialog();
}

void CVrxPColorsDialog::OnDestroy()
{
    if (ownsPalette && palette != NULL)
    {
        ::DeleteObject(palette);
        // With NULL here, a later run of the same object builds a fresh palette in OnInitDialog.
        palette = NULL;
    }
    CVrxPDialog::OnDestroy();
}
