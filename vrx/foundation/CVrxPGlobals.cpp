/*
 * Gathers the system's colours, fonts, shell settings and optional entry points once, so that
 * painting code can read them from one shared object. The constructor finds the Windows version
 * first, because the refresh methods and the library loading branch on it. RefreshSysColors,
 * RefreshFonts and RefreshShellSettings each rebuild their own group and can be run again when the
 * settings change. Entry points from optional libraries may be null, and the drawing helpers here
 * test them and fall back to plain GDI or report failure.
 */
#include "foundation/CVrxPGlobals.h"

#include "docking/VrxPSmartDocking.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPEntryPoint.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPSectionNames.h"
#include "gdi/CBitmap.h"
#include "gdi/CRgn.h"
#include "toolbars/CVrxPToolBar.h"
#include "windows/CWnd.h"

#include <shellapi.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace
{
// DTTOPTS of the visual-styles library: 56 bytes, then a callback and its
// argument (64 bytes in a 32-bit process, 72 in a 64-bit one).
struct ThemeTextOptions
{
    // Must hold the size of the whole record, which is how the library tells which layout it was
    // given.
    DWORD dwSize;
    DWORD dwFlags;
    COLORREF crText;
    COLORREF crBorder;
    COLORREF crShadow;
    int iTextShadowType;
    POINT ptShadowOffset;
    int iBorderSize;
    int iFontPropId;
    int iColorPropId;
    int iStateId;
    BOOL fApplyOverlay;
    int iGlowSize;
    // Left null here, as the callback option is not set in dwFlags.
    void* pfnDrawTextCallback;
    LPARAM lParam;
};
// The fields before the callback take fourteen 4-byte slots, the point counting as two: 14 * 4 =
// 56. As 56 divides by 8, a 64-bit build adds no padding before the pointer, and the totals are 56
// + 8 = 64 and 56 + 16 = 72.
static_assert(offsetof(ThemeTextOptions, pfnDrawTextCallback) == 56 &&
                  sizeof(ThemeTextOptions) == 56 + 2 * sizeof(void*),
              "the theme text options record is laid out as the visual-styles library reads it");

// Bits of dwFlags: the library reads crText and iGlowSize only when their bit is set.
const DWORD textColorOption = 0x0001;
const DWORD glowSizeOption = 0x0800;
const DWORD compositedOption = 0x2000;
const int boldWeight = 700;
// Font angles are in tenths of a degree, counterclockwise: 2700 is 270 degrees, text running down,
// and 900 is 90 degrees, text running up.
const int verticalEscapement = 2700;
const int verticalUpEscapement = 900;
const int verticalOrientation = 900;

int CALLBACK VrxPFindFaceProc(const LOGFONT* pLogFont, const TEXTMETRIC*, DWORD, LPARAM lParam)
{
    // The comparison ignores case. Returning 0 ends the enumeration at the first match, and 1 asks
    // for the next font.
    if (lstrcmpi(pLogFont->lfFaceName, VrxPFaceTahoma) == 0)
    {
        *reinterpret_cast<BOOL*>(lParam) = TRUE;
        return 0;
    }
    return 1;
}

BOOL CALLBACK VrxPUnionWorkAreaProc(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfo(hMonitor, &info))
    {
        CRect& workArea = *reinterpret_cast<CRect*>(lParam);
        // The first monitor replaces the empty rectangle, whose zero edges would otherwise count
        // in the union. Work areas (0, 0, 1920, 1040) and (1920, 0, 3840, 1080) give (0, 0, 3840,
        // 1080).
        if (workArea.IsRectEmpty())
            workArea = info.rcWork;
        else
        {
            workArea.left = std::min(workArea.left, info.rcWork.left);
            workArea.top = std::min(workArea.top, info.rcWork.top);
            workArea.right = std::max(workArea.right, info.rcWork.right);
            workArea.bottom = std::max(workArea.bottom, info.rcWork.bottom);
        }
    }
    // Goes on to the next monitor even when this one could not be queried.
    return TRUE;
}

void RecreateBrush(CBrush& brush, COLORREF color)
{
    // The old brush is deleted before the object takes a new handle; otherwise the old handle
    // would be lost.
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

void RecreatePen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}

void FreeOptionalModule(HMODULE& hModule)
{
    if (hModule != NULL)
        FreeLibrary(hModule);
    // Cleared through the reference, so a second call finds nothing to free.
    hModule = NULL;
}

int Brightness(COLORREF color)
{
    // The weights add up to 1000, so the result runs from 0 for black to 255 for white. Pure blue
    // gives 114 * 255 / 1000 = 29.
    return (299 * GetRValue(color) + 587 * GetGValue(color) + 114 * GetBValue(color)) / 1000;
}

// Some desktops set the hot-tracking colour close to the face (a pale grey on
// near-white), which leaves links unreadable.
bool ReadableOn(COLORREF text, COLORREF background)
{
    // A grey of 200 on a face of 240 differs by 40 and counts as unreadable; pure blue, at 29,
    // differs by 211 and passes.
    return std::abs(Brightness(text) - Brightness(background)) >= 64;
}
} // namespace

// The handles and entry points start out null, so one that is never loaded reads as absent.
CVrxPGlobals::CVrxPGlobals()
    : sysBrushLightEdge(NULL), sysBrushShade(NULL), sysBrushWindow(NULL), cursorSplitHorz(NULL),
      cursorSplitVert(NULL), cursorHand(NULL), cursorMove(NULL), cursorTabMove(NULL), cursorTabNewGroup(NULL),
      cursorCalendar(NULL), iconUserTool(NULL), smallIconWidth(0), smallIconHeight(0), isOldNT(FALSE),
      isWin9x(FALSE), isVistaOrLater(FALSE), dwmDisabled(FALSE), bitsPerPixel(0), isRemoteSession(FALSE),
      layeredWindowsAvailable(FALSE), dragWidthFirst(defaultDragWidthFirst), dragWidthNext(defaultDragWidthNext),
      autoHideRowExtent(defaultAutoHideRowExtent), autoHideRowOffset(defaultAutoHideRowOffset),
      dockStretchPercent(defaultDockStretchPercent), maxTipWidth(-1), highContrastBlack(FALSE),
      highContrastWhite(FALSE), highColorImagesAllowed(TRUE), menuAnimation(0), menuFade(0),
      autoHideTaskbarEdges(0), textHeight(0), verticalTextHeight(0), textWidth(0), verticalTextWidth(0),
      moduleTheme(NULL), moduleUser32(NULL), moduleDwm(NULL), pfnSetLayeredWindowAttributes(nullptr),
      pfnDrawThemeParentBackground(nullptr), pfnDrawThemeTextEx(nullptr), pfnBeginBufferedPaint(nullptr),
      pfnEndBufferedPaint(nullptr), pfnDwmExtendFrameIntoClientArea(nullptr), pfnDwmDefWindowProc(nullptr),
      pfnDwmCompositionQuery(nullptr)
{
    // The version facts come first: the shell settings depend on them.
    OSVERSIONINFO version = {};
    // GetVersionEx fails unless the size is filled in beforehand.
    version.dwOSVersionInfoSize = sizeof(version);
    GetVersionEx(&version);
    m_dwMajorVersion = version.dwMajorVersion;
    isOldNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion < 5;
    isWin9x = version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    // Major version 4 with minor 0 fails, major 4 with minor 10 passes, and so does major 5 or
    // later.
    layeredWindowsAvailable =
        !isOldNT && (version.dwMajorVersion > 4 || (version.dwMajorVersion == 4 && version.dwMinorVersion > 0));
    // The session metric is asked for only on systems that know it.
    isRemoteSession = version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion >= 5 &&
                      GetSystemMetrics(SM_REMOTESESSION) != 0;
    isVistaOrLater = version.dwMajorVersion >= 6;

    // The link colours need m_dwMajorVersion, the shell settings need the platform flags, and
    // loading the libraries needs layeredWindowsAvailable, so all of these follow the version
    // query.
    RefreshSysColors();
    RefreshFonts();
    RefreshShellSettings();
    smallIconWidth = GetSystemMetrics(SM_CXSMICON);
    smallIconHeight = GetSystemMetrics(SM_CYSMICON);
    LoadOptionalLibraries(version);
}

CVrxPGlobals::~CVrxPGlobals()
{
    ReleaseResources();
}

void CVrxPGlobals::LoadOptionalLibraries(const OSVERSIONINFO& version)
{
    moduleTheme = LoadLibrary("UxTheme.dll");
    pfnDrawThemeParentBackground = VrxPEntryPoint<DrawThemeParentBackgroundProc>(moduleTheme, "DrawThemeParentBackground");
    pfnDrawThemeTextEx = VrxPEntryPoint<DrawThemeTextExProc>(moduleTheme, "DrawThemeTextEx");
    pfnBeginBufferedPaint = VrxPEntryPoint<BeginBufferedPaintProc>(moduleTheme, "BeginBufferedPaint");
    pfnEndBufferedPaint = VrxPEntryPoint<EndBufferedPaintProc>(moduleTheme, "EndBufferedPaint");
    // Where layered windows are missing the entry point stays null, and SetLayeredAttributes then
    // answers FALSE.
    if (layeredWindowsAvailable)
    {
        moduleUser32 = LoadLibrary("USER32.DLL");
        pfnSetLayeredWindowAttributes =
            VrxPEntryPoint<SetLayeredWindowAttributesProc>(moduleUser32, "SetLayeredWindowAttributes");
    }
    moduleDwm = LoadLibrary("dwmapi.dll");
    pfnDwmExtendFrameIntoClientArea =
        VrxPEntryPoint<DwmExtendFrameIntoClientAreaProc>(moduleDwm, "DwmExtendFrameIntoClientArea");
    pfnDwmDefWindowProc = VrxPEntryPoint<DwmDefWindowProcProc>(moduleDwm, "DwmDefWindowProc");
    pfnDwmCompositionQuery = VrxPEntryPoint<DwmCompositionQueryProc>(moduleDwm, "DwmIsCompositionEnabled");
}

void CVrxPGlobals::RefreshSysColors()
{
    // High contrast is recognised from two system colours: a black face with a white light colour
    // here, a white face with a black dark shadow below.
    highContrastBlack = GetSysColor(COLOR_3DLIGHT) == RGB(255, 255, 255) && GetSysColor(COLOR_BTNFACE) == 0;
    highContrastWhite = GetSysColor(COLOR_3DDKSHADOW) == 0 && GetSysColor(COLOR_BTNFACE) == RGB(255, 255, 255);
    HDC hScreen = GetDC(NULL);
    // Read before MakeHalftoneBrush runs, as the colour depth decides which kind of brush it
    // makes.
    bitsPerPixel = GetDeviceCaps(hScreen, BITSPIXEL);
    ReleaseDC(NULL, hScreen);

    // The bar colours start out equal to the plain ones but are separate fields.
    colorFace = colorBarFace = GetSysColor(COLOR_BTNFACE);
    colorShade = colorBarShade = GetSysColor(COLOR_BTNSHADOW);
    colorLightEdge = colorBarLightEdge = GetSysColor(COLOR_BTNHIGHLIGHT);
    colorButtonText = colorBarText = GetSysColor(COLOR_BTNTEXT);
    colorWindowFrame = GetSysColor(COLOR_WINDOWFRAME);
    colorDarkShade = colorBarDarkShade = GetSysColor(COLOR_3DDKSHADOW);
    colorLight = colorBarLight = GetSysColor(COLOR_3DLIGHT);
    colorGrayText = GetSysColor(COLOR_GRAYTEXT);
    colorSelection = GetSysColor(COLOR_HIGHLIGHT);
    colorSelectionText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    colorWindow = colorBarWindow = GetSysColor(COLOR_WINDOW);
    colorWindowText = GetSysColor(COLOR_WINDOWTEXT);
    colorCaptionText = GetSysColor(COLOR_CAPTIONTEXT);
    colorMenuText = GetSysColor(COLOR_MENUTEXT);
    colorActiveCaption = GetSysColor(COLOR_ACTIVECAPTION);
    colorInactiveCaption = GetSysColor(COLOR_INACTIVECAPTION);
    colorInactiveCaptionText = GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    colorActiveBorder = GetSysColor(COLOR_ACTIVEBORDER);
    colorInactiveBorder = GetSysColor(COLOR_INACTIVEBORDER);

    if (highContrastBlack)
        colorLink = colorLinkHot = colorWindowText;
    else if (m_dwMajorVersion >= 5)
    {
        colorLink = GetSysColor(COLOR_HOTLIGHT);
        colorLinkHot = RGB(0, 0, 255);
        // Falls back in two steps. On a light face of 240 an unreadable link colour becomes pure
        // blue; on a dark face of 60 blue differs by only 31, so the button text colour is taken.
        if (!ReadableOn(colorLink, colorFace))
            colorLink = ReadableOn(colorLinkHot, colorFace) ? colorLinkHot : colorButtonText;
    }
    else
    {
        colorLink = RGB(0, 0, 255);
        colorLinkHot = RGB(255, 0, 255);
    }

    // These brushes belong to the system and must not be deleted, unlike the ones recreated below.
    sysBrushShade = GetSysColorBrush(COLOR_BTNSHADOW);
    sysBrushLightEdge = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    sysBrushWindow = GetSysColorBrush(COLOR_WINDOW);

    // The brushes and pens are built from the fields set above, so they come after all the
    // colours.
    RecreateBrush(brushFace, colorFace);
    RecreateBrush(brushBarFace, colorBarFace);
    RecreateBrush(brushActiveCaption, colorActiveCaption);
    RecreateBrush(brushInactiveCaption, colorInactiveCaption);
    RecreateBrush(brushSelection, colorSelection);
    RecreateBrush(brushDarkShade, colorDarkShade);
    RecreateBrush(brushWindow, colorWindow);
    RecreatePen(penSelection, colorSelection);
    RecreatePen(penBarFace, colorBarFace);
    RecreatePen(penBarShade, colorBarShade);
    MakeHalftoneBrush();

    CVrxPMenuGlyphs::ReleaseAll();
    VrxPSmartDockingRebuild = 1;
}

void CVrxPGlobals::MakeHalftoneBrush()
{
    brushHalftone.DeleteObject();
    // With more than 8 bits per pixel the mixed colour can be shown directly, so a solid brush
    // stands in for the dot pattern.
    if (bitsPerPixel > 8)
    {
        // A face channel of 240 and a light edge of 255 give 240 + 15 / 2 = 247. The difference
        // may be negative, so a light edge darker than the face works too.
        auto halfway = [](int face, int lightEdge) { return face + (lightEdge - face) / 2; };
        brushHalftone.CreateSolidBrush(RGB(halfway(GetRValue(colorFace), GetRValue(colorLightEdge)),
                                           halfway(GetGValue(colorFace), GetGValue(colorLightEdge)),
                                           halfway(GetBValue(colorFace), GetBValue(colorLightEdge))));
        return;
    }
    CDC screen;
    screen.Attach(GetDC(NULL));
    CBitmap pattern;
    // The CBitmap takes over the new bitmap and deletes it when the method ends.
    pattern.Attach(CreateHalftoneBitmap(&screen));
    brushHalftone.CreatePatternBrush(&pattern);
    // Detached first, so that the CDC's destructor does not try to delete a screen context that
    // has to be released instead.
    ReleaseDC(NULL, screen.Detach());
}

HBITMAP CVrxPGlobals::CreateHalftoneBitmap(CDC* pDC) const
{
    struct
    {
        BITMAPINFOHEADER header;
        // A 1-bit bitmap needs exactly two palette entries, placed right behind the header.
        RGBQUAD colors[2];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 8;
    info.header.biHeight = 8;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    const COLORREF lightEdge = GetSysColor(COLOR_BTNHIGHLIGHT);
    // An RGBQUAD is ordered blue, green, red, the reverse of a COLORREF's bytes. A 0 bit shows the
    // face colour and a 1 bit the light edge.
    info.colors[0] = {GetBValue(colorFace), GetGValue(colorFace), GetRValue(colorFace), 0};
    info.colors[1] = {GetBValue(lightEdge), GetGValue(lightEdge), GetRValue(lightEdge), 0};
    // Rows are padded to 4 bytes.
    BYTE rows[8 * 4] = {};
    // 0xAA is 10101010 and 0x55 is 01010101, so neighbouring rows are shifted by one pixel and
    // form a checkerboard. One byte holds the 8 pixels of a row; row 3 starts at byte 12.
    for (int row = 0; row < 8; row++)
        rows[row * 4] = row % 2 == 0 ? 0xAA : 0x55;
    // The caller owns the bitmap returned.
    return CreateDIBitmap(pDC->GetSafeHdc(), &info.header, CBM_INIT, rows, reinterpret_cast<BITMAPINFO*>(&info),
                          DIB_RGB_COLORS);
}

void CVrxPGlobals::RefreshFonts()
{
    // The font objects are emptied first, because each is given a new handle below.
    for (CFont* pFont : {&fontRegular, &fontTooltip, &fontBold, &fontGuiBold, &fontUnderline, &fontGuiUnderline,
                         &fontVertical, &fontVerticalUp, &fontSmall, &fontSymbol})
        pFont->DeleteObject();

    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const LOGFONT& menuFont = metrics.lfMenuFont;

    HDC hScreen = GetDC(NULL);
    LOGFONT font = {};
    // Only these fields are taken from the menu font; the rest stay zero. The same record is then
    // altered step by step for each font, so a field changed for one must be put back for the
    // next.
    font.lfHeight = menuFont.lfHeight;
    font.lfWeight = menuFont.lfWeight;
    font.lfItalic = menuFont.lfItalic;
    lstrcpyn(font.lfFaceName, menuFont.lfFaceName, LF_FACESIZE);
    font.lfCharSet = static_cast<BYTE>(GetTextCharsetInfo(hScreen, NULL, 0));
    // For these character sets the menu's face is replaced by Tahoma, or by MS Sans Serif where
    // Tahoma is not installed. With another character set the menu's own face stays, as it has the
    // needed letters.
    if (menuFont.lfCharSet == ANSI_CHARSET || menuFont.lfCharSet == DEFAULT_CHARSET ||
        menuFont.lfCharSet == SYMBOL_CHARSET)
    {
        BOOL bTahomaFound = FALSE;
        EnumFontFamilies(hScreen, NULL, &VrxPFindFaceProc, reinterpret_cast<LPARAM>(&bTahomaFound));
        lstrcpyn(font.lfFaceName, bTahomaFound ? VrxPFaceTahoma : VrxPFaceMSSansSerif, LF_FACESIZE);
    }
    ReleaseDC(NULL, hScreen);

    fontRegular.CreateFontIndirect(&font);

    // Two thirds of the height, rounded by the added 1: a height of -11 gives (11 + 1) * 2 / 3 =
    // 8, stored as -8. The sign is kept because a negative height means character height and a
    // positive one cell height.
    const int nSmallHeight = (std::abs(static_cast<int>(font.lfHeight)) + 1) * 2 / 3;
    font.lfHeight = menuFont.lfHeight < 0 ? -nSmallHeight : nSmallHeight;
    fontSmall.CreateFontIndirect(&font);
    font.lfHeight = menuFont.lfHeight;

    NONCLIENTMETRICS statusMetrics = {};
    statusMetrics.cbSize = sizeof(statusMetrics);
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(statusMetrics), &statusMetrics, 0);
    // The tooltip font takes only weight and slant from the status font; face and height stay
    // those of the regular font.
    font.lfWeight = statusMetrics.lfStatusFont.lfWeight;
    font.lfItalic = statusMetrics.lfStatusFont.lfItalic;
    fontTooltip.CreateFontIndirect(&font);

    // Undoes the status font's weight and slant before the underlined font is made.
    font.lfWeight = menuFont.lfWeight;
    font.lfItalic = menuFont.lfItalic;
    font.lfUnderline = TRUE;
    fontUnderline.CreateFontIndirect(&font);

    font.lfUnderline = FALSE;
    font.lfWeight = boldWeight;
    fontBold.CreateFontIndirect(&font);

    const BYTE charSet = font.lfCharSet;
    font.lfCharSet = SYMBOL_CHARSET;
    font.lfWeight = 0;
    // The symbol font follows the size of the menu check mark, not the text height.
    font.lfHeight = GetSystemMetrics(SM_CYMENUCHECK) - 1;
    lstrcpyn(font.lfFaceName, VrxPFaceMarlett, LF_FACESIZE);
    fontSymbol.CreateFontIndirect(&font);
    font.lfCharSet = charSet;

    HGDIOBJ hGuiFont = GetStockObject(DEFAULT_GUI_FONT);
    // This overwrites the whole record with the GUI font, so the character set, too, now comes
    // from there.
    if (GetObject(hGuiFont, sizeof(font), &font) != 0)
    {
        font.lfHeight = menuFont.lfHeight;
        font.lfWeight = menuFont.lfWeight;
        font.lfItalic = menuFont.lfItalic;
        // Arial is a TrueType face and can be drawn at an angle, which a bitmap font cannot.
        lstrcpyn(font.lfFaceName, VrxPFaceArial, LF_FACESIZE);
        font.lfOrientation = verticalOrientation;
        font.lfEscapement = verticalEscapement;
        fontVertical.CreateFontIndirect(&font);
        // The two vertical fonts differ only in escapement.
        font.lfEscapement = verticalUpEscapement;
        fontVerticalUp.CreateFontIndirect(&font);
    }

    // Read again, because the record still carries the face and angles of the vertical fonts.
    if (GetObject(hGuiFont, sizeof(font), &font) != 0)
    {
        font.lfUnderline = TRUE;
        fontGuiUnderline.CreateFontIndirect(&font);
        font.lfUnderline = FALSE;
        font.lfWeight = boldWeight;
        fontGuiBold.CreateFontIndirect(&font);
    }

    // Measures the fonts just made, so it has to follow them and come before the toolbars are
    // told.
    ComputeTextMetrics();

    CObList& toolbars = VrxPAllToolBars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(toolbars.GetNext(pos));
        // Bars whose window does not exist, or is not tied to a window object, are passed over.
        if (CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) != nullptr)
            pBar->RefreshButtonFonts();
    }
}

void CVrxPGlobals::ComputeTextMetrics()
{
    CDC screen;
    screen.Attach(GetDC(NULL));
    auto measure = [&screen](CFont& font, int& nHeight, int& nWidth) {
        // A font that could not be created leaves the earlier measurements in place.
        if (font.GetSafeHandle() == NULL)
            return;
        CFont* pOldFont = screen.SelectObject(&font);
        TEXTMETRIC metrics = {};
        screen.GetTextMetrics(&metrics);
        // A font 13 pixels high gets a margin of 2 and yields 15; one 16 pixels high gets 5 and
        // yields 21. The width uses the same margin.
        const int nMargin = metrics.tmHeight >= 15 ? 5 : 2;
        nHeight = metrics.tmHeight + nMargin;
        nWidth = metrics.tmMaxCharWidth + nMargin;
        // The old font goes back in, since a font that is still selected cannot be deleted
        // properly later.
        screen.SelectObject(pOldFont);
    };
    measure(fontRegular, textHeight, textWidth);
    measure(fontVertical, verticalTextHeight, verticalTextWidth);
    ReleaseDC(NULL, screen.Detach());
}

void CVrxPGlobals::RefreshShellSettings()
{
    workArea.SetRectEmpty();
    // The callback grows workArea monitor by monitor; when the enumeration fails, the primary
    // monitor's work area is used.
    if (!EnumDisplayMonitors(NULL, NULL, &VrxPUnionWorkAreaProc, reinterpret_cast<LPARAM>(&workArea)))
        SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);

    // Both stay 0 in a remote session and on the older systems, so menus open there without
    // effects.
    menuAnimation = menuFade = 0;
    if (!isRemoteSession && !isWin9x && m_dwMajorVersion >= 5)
    {
        BOOL bValue = FALSE;
        SystemParametersInfo(SPI_GETMENUANIMATION, 0, &bValue, 0);
        menuAnimation = bValue;
        // Fading is a kind of menu animation, so it is asked for only while animation is on.
        if (menuAnimation != 0)
        {
            bValue = FALSE;
            SystemParametersInfo(SPI_GETMENUFADE, 0, &bValue, 0);
            menuFade = bValue;
        }
    }

    autoHideTaskbarEdges = 0;
    if (!isWin9x && !isOldNT)
    {
        const struct
        {
            UINT edge;
            int bit;
        } edges[] = {{ABE_BOTTOM, edgeBottom}, {ABE_TOP, edgeTop}, {ABE_LEFT, edgeLeft}, {ABE_RIGHT, edgeRight}};
        for (const auto& edge : edges)
        {
            APPBARDATA data = {};
            data.cbSize = sizeof(data);
            data.uEdge = edge.edge;
            // The shell answers with the window of the auto-hide bar on that edge, or 0. A taskbar
            // hidden at the bottom alone gives edgeBottom; several edges are combined as bits.
            if (SHAppBarMessage(ABM_GETAUTOHIDEBAR, &data) != 0)
                autoHideTaskbarEdges |= edge.bit;
        }
    }
}

COLORREF CVrxPGlobals::CachedSysColor(int nIndex) const
{
    // The cached values match the brushes and pens made with them until the next RefreshSysColors.
    // An index without a field is read from the system.
    switch (nIndex)
    {
    case COLOR_ACTIVECAPTION: return colorActiveCaption;
    case COLOR_INACTIVECAPTION: return colorInactiveCaption;
    case COLOR_WINDOW: return colorWindow;
    case COLOR_WINDOWFRAME: return colorWindowFrame;
    case COLOR_MENUTEXT: return colorMenuText;
    case COLOR_WINDOWTEXT: return colorWindowText;
    case COLOR_CAPTIONTEXT: return colorCaptionText;
    case COLOR_ACTIVEBORDER: return colorActiveBorder;
    case COLOR_INACTIVEBORDER: return colorInactiveBorder;
    case COLOR_HIGHLIGHT: return colorSelection;
    case COLOR_HIGHLIGHTTEXT: return colorSelectionText;
    case COLOR_BTNFACE: return colorFace;
    case COLOR_BTNSHADOW: return colorShade;
    case COLOR_GRAYTEXT: return colorGrayText;
    case COLOR_BTNTEXT: return colorButtonText;
    case COLOR_INACTIVECAPTIONTEXT: return colorInactiveCaptionText;
    case COLOR_BTNHIGHLIGHT: return colorLightEdge;
    case COLOR_3DDKSHADOW: return colorDarkShade;
    case COLOR_3DLIGHT: return colorLight;
    default: return GetSysColor(nIndex);
    }
}

BOOL CVrxPGlobals::CanShowHighColorImages() const
{
    return highColorImagesAllowed && bitsPerPixel >= 16 && !highContrastBlack && !highContrastWhite;
}

BOOL CVrxPGlobals::DwmCompositionActive() const
{
    if (pfnDwmCompositionQuery == nullptr || dwmDisabled)
        return FALSE;
    // Stays FALSE when the query itself fails.
    BOOL bEnabled = FALSE;
    pfnDwmCompositionQuery(&bEnabled);
    return bEnabled;
}

BOOL CVrxPGlobals::SetLayeredAttributes(HWND hWnd, COLORREF colorKey, BYTE alpha, DWORD dwFlags) const
{
    if (pfnSetLayeredWindowAttributes == nullptr)
        return FALSE;
    return pfnSetLayeredWindowAttributes(hWnd, colorKey, alpha, dwFlags);
}

BOOL CVrxPGlobals::PaintParentBackground(CWnd* pChild, CDC* pDC, const RECT* pClip) const
{
    CRgn clip;
    // The device context keeps its own copy of the region, so the local one may go out of scope.
    if (pClip != NULL && clip.CreateRectRgnIndirect(pClip))
        pDC->SelectClipRgn(&clip);
    BOOL bResult = FALSE;
    const HWND hChild = pChild->GetSafeHwnd();
    if (pfnDrawThemeParentBackground != nullptr && pfnDrawThemeParentBackground(hChild, *pDC, pClip) == S_OK)
        bResult = TRUE;
    else
    {
        const HWND hParent = ::GetParent(hChild);
        POINT origin = {0, 0};
        // Finds the child's corner in parent coordinates. For a child at (30, 40) the window
        // origin moves by (30, 40), so what the parent paints at that point lands on the child's
        // top left corner.
        MapWindowPoints(hChild, hParent, &origin, 1);
        const CPoint oldOrigin = pDC->OffsetWindowOrg(origin.x, origin.y);
        // Without the theme function the parent is asked to erase into the child's context, and
        // its answer becomes the result.
        bResult = static_cast<BOOL>(SendMessage(hParent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->m_hDC), 0));
        pDC->SetWindowOrg(oldOrigin);
    }
    // This removes clipping altogether: a region the caller had selected before is not put back.
    pDC->SelectClipRgn(NULL);
    return bResult;
}

BOOL CVrxPGlobals::PaintThemedText(HTHEME hTheme, CDC* pDC, int nPart, int nState, const CString& text, CRect rect,
                                   UINT nFormat, int nGlowSize, COLORREF colorText) const
{
    // Themed text needs all three: a theme, the entry point and active composition. The result
    // tells the caller which way the text was drawn.
    if (hTheme != NULL && pfnDrawThemeTextEx != nullptr && DwmCompositionActive())
    {
        const int nWide = MultiByteToWideChar(CP_ACP, 0, text, -1, NULL, 0);
        // The count includes the closing 0. If the conversion fails and gives 0, one element still
        // remains, so the text passed on is empty but terminated.
        std::vector<WCHAR> wide(static_cast<size_t>(std::max(nWide, 1)), L'\0');
        MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), nWide);
        ThemeTextOptions options = {};
        options.dwSize = sizeof(options);
        options.dwFlags = compositedOption;
        if (nGlowSize > 0)
        {
            options.dwFlags |= glowSizeOption;
            options.iGlowSize = nGlowSize;
        }
        // A colour of -1 means none was given, and the theme's own text colour is used.
        if (colorText != static_cast<COLORREF>(-1))
        {
            options.dwFlags |= textColorOption;
            options.crText = colorText;
        }
        pfnDrawThemeTextEx(hTheme, pDC->m_hDC, nPart, nState, wide.data(), -1, nFormat, &rect, &options);
        return TRUE;
    }
    // Plain drawing uses the font and text colour selected in the context; the glow size and
    // colorText have no effect here.
    pDC->DrawText(text, text.GetLength(), &rect, nFormat);
    return FALSE;
}

// The entry points of a library go with it: none is left pointing into a
// module that was freed.
void CVrxPGlobals::ReleaseResources()
{
    for (CGdiObject* pObject : std::initializer_list<CGdiObject*>{&brushHalftone, &fontRegular, &fontTooltip,
                                                                  &fontBold, &fontUnderline, &fontVertical,
                                                                  &fontVerticalUp})
        pObject->DeleteObject();
    // The handles are cleared as they are freed, so the destructor may follow an earlier call.
    FreeOptionalModule(moduleTheme);
    FreeOptionalModule(moduleUser32);
    FreeOptionalModule(moduleDwm);
    pfnSetLayeredWindowAttributes = nullptr;
    pfnDrawThemeParentBackground = nullptr;
    pfnDrawThemeTextEx = nullptr;
    pfnBeginBufferedPaint = nullptr;
    pfnEndBufferedPaint = nullptr;
    pfnDwmExtendFrameIntoClientArea = nullptr;
    pfnDwmDefWindowProc = nullptr;
    pfnDwmCompositionQuery = nullptr;
}

void VrxPFillHalftone(CDC* pDC, const CRect& rect)
{
    // The brush is a solid colour or a checkerboard, depending on the colour depth at the last
    // RefreshSysColors.
    pDC->FillRect(&rect, &VrxPGlobals().brushHalftone);
}
