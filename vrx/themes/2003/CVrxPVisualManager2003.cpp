// The 2003 look's data: its constructor's settings, the scheme detection,
// the colour model and the colour queries the look adds to the interface.

#include "themes/2003/CVrxPVisualManager2003.h"

#include "themes/VrxPGlobalColorsKeeper.h"
#include "themes/VrxPLookObjects.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "app/CWinThread.h"
#include "windows/CWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPNoColor.h"

// Builds the 2003 look's palette from the theme or the system colours and answers colour queries
// from it. ReloadPalette drives the work: it detects the scheme, rewrites the shared bar colours,
// runs the XP look's palette, then takes either the plain path or the rich path of gradients, mode
// colours and task pane colours. The steps pass results through members and the library's globals,
// so each must run after the ones whose colours it reads. Drawing code then uses the stored
// colours, pens and brushes, while the query methods return a stored colour or work one out on
// request.
IMPLEMENT_DYNCREATE(CVrxPVisualManager2003, CVrxPVisualManagerXP)

int CVrxPVisualManager2003::detectSchemeAlways = 1;
int CVrxPVisualManager2003::keepSchemeColors = 1;
int CVrxPVisualManager2003::themedStatusBar = 1;

namespace
{
// Theme colour properties and parts read by the palette.
const int kAccentColor = 3823;
const int kFillColor = 3802;
const int kBorderColor = 3801;
const int kEdgeFillColor = 3822;
const int kGradientColor1 = 3810;
const int kGradientColor2 = 3811;
const int kCaptionAccent = 3821;

COLORREF Scale(COLORREF color, int nPercent)
{
    return CVrxPPainter::ScaleColor(color, nPercent);
}

COLORREF ScaleF(COLORREF color, double dFactor)
{
    return CVrxPPainter::ScaleColorChannels(color, dFactor, dFactor, dFactor);
}

COLORREF Mix(COLORREF a, COLORREF b, double dRatio, int wa, int wb)
{
    return CVrxPPainter::MixColorsHSV(a, b, dRatio, wa, wb);
}

} // namespace

// Every colour starts defined: a first palette in plain mode computes only
// some of them, and the drawing reads the others in every mode.
CVrxPVisualManager2003::CVrxPVisualManager2003(BOOL bTemporary)
    : CVrxPVisualManagerXP(bTemporary), themeScheme(schemeNone), faceGradientDark(0), faceGradientLight(0),
      toolbarGradientDark(0), toolbarGradientLight(0), imageHighlightColor(0), verticalGradientLight(0),
      verticalGradientDark(0), chevronGradientDark(0), chevronGradientLight(0), toolbarShadowColor(0),
      menuHotColor(VrxPNoColor), hotGradientTop(0), hotGradientBottom(0), pressedGradientTop(0),
      pressedGradientBottom(0), checkedGradientTop(0), checkedGradientBottom(0), frameColor(0), captionGradientLight(0),
      captionGradientDark(0), paneGradientBottom(0), paneGradientTop(0), normalCaptionRightColor(0),
      normalCaptionLeftColor(0), specialGroupBottomColor(0), specialGroupTopColor(0), normalGroupTopColor(0),
      normalGroupBottomColor(0), groupBorderColor(0), headerColor(0), useThemeColors(FALSE)
{
    // These seeds come from the bar colours as they stand before this look rewrites them. They
    // must precede the ReloadPalette call at the end, or they would overwrite the palette it
    // computes.
    const CVrxPGlobals& globals = VrxPGlobals();
    faceGradientDark = faceGradientLight = toolbarGradientDark = toolbarGradientLight = globals.colorBarFace;
    verticalGradientLight = verticalGradientDark = imageHighlightColor = globals.colorBarFace;
    chevronGradientDark = chevronGradientLight = toolbarShadowColor = frameColor = globals.colorBarShade;
    captionGradientLight = globals.colorBarShade;
    captionGradientDark = globals.colorBarDarkShade;
    // highlightColor is inherited, so it is available here only because the base constructor has
    // already run.
    hotGradientTop = hotGradientBottom = pressedGradientTop = pressedGradientBottom = highlightColor;
    checkedGradientTop = checkedGradientBottom = highlightColor;
    headerColor = highlightColor;
    menuShadeDepth = 3;
    shadeHotImages = FALSE;
    fadeInactiveImages = FALSE;
    taskPaneMarginV = 8;
    taskPaneMarginH = 8;
    taskGroupSpacing = 8;
    taskGroupCaptionHeight = 18;
    taskCaptionIndentH = 3;
    taskCaptionIndentV = 3;
    taskIndentH = 8;
    taskIconTextGap = 5;
    taskSpareMetric = 4;
    spareFlag = TRUE;
    // While a constructor runs, an override in a derived look cannot be reached; the qualified
    // name makes that plain. A derived look has to load its own palette from its own constructor.
    CVrxPVisualManager2003::ReloadPalette();
}

CVrxPVisualManager2003::~CVrxPVisualManager2003()
{
    headerPen.DeleteObject();
    darkLinePen.DeleteObject();
    lightLinePen.DeleteObject();
    groupBorderPen.DeleteObject();
    barFaceBrush.DeleteObject();
    barHiliteLinePen.DeleteObject();
    toolbarShadowPen.DeleteObject();
}

BOOL CVrxPVisualManager2003::IsRichColor()
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // The limit is strict: 8 bits per pixel is still plain, 16 is rich. Either high-contrast flag
    // forces plain mode whatever the depth.
    return globals.bitsPerPixel > 8 && !globals.highContrastBlack && !globals.highContrastWhite;
}

COLORREF CVrxPVisualManager2003::SysColor(int nIndex)
{
    const HTHEME hTheme = GetThemeHandle(themeWindow);
    // The theme function is called through a pointer that may be null, so both the handle and the
    // pointer are tested before the call.
    if (hTheme != NULL && GetEntryPoints().getThemeSysColor != nullptr)
        return GetEntryPoints().getThemeSysColor(hTheme, nIndex);
    return ::GetSysColor(nIndex);
}

COLORREF CVrxPVisualManager2003::ThemeColor(ThemeClass nClass, int nPart, int nState, int nProperty,
                                            COLORREF fallback)
{
    const HTHEME hTheme = GetThemeHandle(nClass);
    COLORREF color = fallback;
    // The tests run left to right, so the pointer is called only with a theme open. On failure the
    // fallback itself is returned rather than color, which the call might have touched.
    if (hTheme == NULL || GetEntryPoints().getThemeColor == nullptr ||
        FAILED(GetEntryPoints().getThemeColor(hTheme, nPart, nState, nProperty, &color)))
        return fallback;
    return color;
}

int CVrxPVisualManager2003::DetectScheme()
{
    int nScheme = schemeNone;
    if (detectSchemeAlways)
        nScheme = DetectThemeScheme();
    else
    {
        // The scheme counts here only if the current thread has a main window and that window has
        // a theme. If any link is missing, the result stays schemeNone.
        CWinThread* pThread = AfxGetThread();
        CWnd* pMainWnd = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
        const GetWindowThemeFn getWindowTheme = GetEntryPoints().getWindowTheme;
        if (pMainWnd != nullptr && getWindowTheme != nullptr && getWindowTheme(pMainWnd->GetSafeHwnd()) != NULL)
            nScheme = DetectThemeScheme();
    }
    // Turns a recognised scheme such as schemeBlue (1) into schemeOther (0), which fails the range
    // test in ReloadPalette and so selects the classic colours. schemeNone stays -1.
    if (!keepSchemeColors && nScheme != schemeNone)
        nScheme = schemeOther;
    return nScheme;
}

COLORREF CVrxPVisualManager2003::QueryMenuHighlightColor()
{
    // Outside theme mode the base is the global bar face, so the answer changes once
    // ComputeBaseColors has rewritten that global.
    if (useThemeColors && GetThemeHandle(themeWindow) != NULL)
        return SysColor(COLOR_MENUHILIGHT);
    return VrxPGlobals().colorBarFace;
}

COLORREF CVrxPVisualManager2003::QueryMenuGutterColor()
{
    return SysColor(COLOR_WINDOW);
}

COLORREF CVrxPVisualManager2003::QueryHotItemColor()
{
    return menuHotColor;
}

COLORREF CVrxPVisualManager2003::DarkenColor(COLORREF color)
{
    if (color == RGB(255, 255, 255))
        return VrxPGlobals().colorFace;
    // The two conversions take their arguments in different orders: hue, saturation, lightness
    // going out, but hue, lightness, saturation coming back. Swapping them would still compile and
    // give wrong colours.
    double dHue = 0, dSaturation = 0, dLightness = 0;
    CVrxPPainter::ColorToHLS(color, dHue, dSaturation, dLightness);
    // The comparison is exact, so only a saturation of precisely 1 takes the second path. A mid
    // grey of lightness 0.5 drops to 0.42 here, while pure red, fully saturated with hue 0, keeps
    // its hue below and drops from 0.5 to 0.475.
    if (dSaturation != 1.0)
        return CVrxPPainter::ColorFromHLS(dHue, 0.84 * dLightness, dSaturation);
    return CVrxPPainter::ColorFromHLS(0.84 * dHue, 0.95 * dLightness, dSaturation);
}

// The planner's own colour, or the look's planner highlight without one.
COLORREF CVrxPVisualManager2003::QueryBarBaseColor(CVrxPPlannerView* pView)
{
    // A view without a control, or a control still set to the appointment's default colour, counts
    // as having no colour of its own.
    if (pView != nullptr && pView->Control() != nullptr &&
        pView->Control()->GetBackgroundColor() != CVrxPAppointment::defaultColor)
        return pView->Control()->GetBackgroundColor();
    return plannerHighlightColor;
}

COLORREF CVrxPVisualManager2003::QueryBarLightColor(CVrxPPlannerView* pView)
{
    // The light and dark queries both go through the virtual base query, so a derived look that
    // overrides QueryBarBaseColor changes all three together.
    return QueryBarBaseColor(pView);
}

COLORREF CVrxPVisualManager2003::QueryBarDarkColor(CVrxPPlannerView* pView)
{
    return DarkenColor(QueryBarLightColor(pView));
}

void CVrxPVisualManager2003::ComputeBaseColors()
{
    CVrxPGlobals& globals = VrxPGlobals();
    // Reads useThemeColors and themeScheme, so both must be set before this runs. Low colour depth
    // and high contrast take the system branch even when a scheme was recognised.
    if (IsRichColor() && useThemeColors)
    {
        // Taken before the globals are rewritten below, because the query can fall back to
        // colorBarFace.
        const COLORREF base = QueryMenuHighlightColor();
        COLORREF face = globals.colorBarFace;
        switch (themeScheme)
        {
        case schemeOlive:
            face = Mix(Scale(base, 120), Mix(base, SysColor(COLOR_WINDOW), 1, 2, 1), 1, 2, 1);
            break;
        case schemeSilver:
            face = Scale(Mix(Mix(base, SysColor(COLOR_BTNFACE), 0.75, 2, 1), Mix(base, SysColor(COLOR_WINDOW), 1.03, 1, 1),
                             1, 1, 1),
                         95);
            break;
        // ReloadPalette sets useThemeColors only for schemes 1 to 3, so with its settings this
        // case is the blue scheme.
        default:
            face = Mix(SysColor(COLOR_MENUHILIGHT), SysColor(COLOR_WINDOW), 1, 1, 1);
            break;
        }
        globals.colorBarFace = face;
        // The other four bar colours are percentages of the one face colour: 70 and 50 give the
        // shadows, 110 and 130 the lights, so they follow the scheme together.
        globals.colorBarShade = Scale(face, 70);
        globals.colorBarLightEdge = Scale(face, 130);
        globals.colorBarDarkShade = Scale(face, 50);
        globals.colorBarLight = Scale(face, 110);
    }
    else
    {
        const HTHEME hButton = GetThemeHandle(themeButton);
        const GetThemeSysColorFn getThemeSysColor = GetEntryPoints().getThemeSysColor;
        // Asks the button theme, unlike SysColor, which asks the window theme. The plain system
        // colour serves when that theme is not open or the function is unavailable.
        auto system = [&](int nIndex) {
            return hButton != NULL && getThemeSysColor != nullptr ? getThemeSysColor(hButton, nIndex)
                                                                  : ::GetSysColor(nIndex);
        };
        globals.colorBarFace = system(COLOR_BTNFACE);
        globals.colorBarShade = system(COLOR_BTNSHADOW);
        globals.colorBarLightEdge = system(COLOR_BTNHIGHLIGHT);
        globals.colorBarDarkShade = system(COLOR_3DDKSHADOW);
        globals.colorBarLight = system(COLOR_3DLIGHT);
    }
    // Both branches end here, so the shared brush matches the new face colour in either mode.
    RemakeBrush(globals.brushBarFace, globals.colorBarFace);
}

void CVrxPVisualManager2003::ReloadPalette()
{
    // Created before anything below writes the global colours, and alive until either return, the
    // early one for plain mode included.
    const VrxPGlobalColorsKeeper keep(temporary);
    RefreshThemes();
    themeScheme = DetectScheme();
    // Schemes 1 to 3 pass; -1 (no theme name) and 0 (another theme) do not. This must be settled
    // before ComputeBaseColors, which branches on it.
    useThemeColors = themeScheme >= schemeBlue && themeScheme <= schemeSilver;
    ComputeBaseColors();
    // Runs before this look sets inherited members such as menuColor, separatorPen and
    // plannerHighlightColor, so the values assigned afterwards are the ones that stand.
    CVrxPVisualManagerXP::ReloadPalette();
    if (!IsRichColor())
    {
        ComputePlainPalette();
        return;
    }
    // Read only after ComputeBaseColors: in classic mode this is the bar face just written there,
    // and an earlier read would give the old one.
    const COLORREF base = QueryMenuHighlightColor();
    ComputeSchemeGradients(base);
    // Both mode methods fill these two by reference. They live only until the separator and header
    // pens are made from them below.
    COLORREF colorSeparator = 0;
    COLORREF colorHeaderPen = 0;
    if (useThemeColors)
        ComputeThemeModeColors(base, colorSeparator, colorHeaderPen);
    else
        ComputeClassicModeColors(colorSeparator, colorHeaderPen);

    const CVrxPGlobals& globals = VrxPGlobals();
    // Assigned right to left, so the checked gradient starts, and the pressed one ends, in the
    // colour where the hot gradient ends. Both mode methods set hotGradientBottom and
    // pressedGradientTop but leave these to this step.
    pressedGradientBottom = checkedGradientTop = hotGradientBottom;
    checkedGradientBottom = Scale(pressedGradientTop, 120);
    RemakeBrush(tabAreaBrush, toolbarGradientLight);
    RemakePen(barHiliteLinePen, globals.colorBarLightEdge);
    RemakeBrush(barFaceBrush, globals.colorBarFace);
    RemakePen(separatorPen, colorSeparator);
    ribbonShadeColor = globals.colorBarFace;
    imageHighlightColor = Mix(toolbarGradientDark, toolbarGradientLight, 0.92, 1, 1);
    RemakePen(toolbarShadowPen, toolbarShadowColor);

    // Falls back on the gradient and chevron colours, so it must follow the mode colours; the
    // group border pen needs its result and comes after.
    ComputeTasksPaneColors();
    RemakePen(groupBorderPen, groupBorderColor);
    RemakePen(lightLinePen, Scale(toolbarShadowColor, 210));
    RemakePen(darkLinePen, Scale(toolbarShadowColor, 75));
    plannerHighlightColor = richPlannerHighlightColor;
    RemakePen(headerPen, colorHeaderPen);
}

void CVrxPVisualManager2003::ComputeSchemeGradients(COLORREF base)
{
    switch (themeScheme)
    {
    case schemeOlive:
        toolbarGradientDark = Scale(base, 120);
        faceGradientDark = Mix(base, SysColor(COLOR_BTNFACE), 0.87, 1, 3);
        toolbarGradientLight = Mix(base, SysColor(COLOR_WINDOW), 1, 2, 1);
        faceGradientLight = Mix(base, SysColor(COLOR_WINDOW), 1.03, 1, 1);
        break;
    case schemeSilver:
        toolbarGradientDark = Mix(base, SysColor(COLOR_BTNFACE), 0.75, 2, 1);
        faceGradientDark = Scale(base, 120);
        toolbarGradientLight = Mix(base, SysColor(COLOR_BTNHIGHLIGHT), 0.98, 1, 1);
        faceGradientLight = Mix(base, SysColor(COLOR_WINDOW), 1.03, 1, 1);
        break;
    // Serves the blue scheme and also the classic mode's schemeOther and schemeNone. Only the
    // light end tells them apart, and the bar face shares it, so faces and toolbars differ just in
    // their dark ends.
    default:
        toolbarGradientDark = Mix(base, SysColor(COLOR_BTNFACE), 0.93, 2, 1);
        faceGradientDark = Mix(base, SysColor(COLOR_3DLIGHT), 0.99, 2, 1);
        toolbarGradientLight = themeScheme == schemeBlue ? Mix(base, SysColor(COLOR_WINDOW), 1.03, 1, 1)
                                                         : Mix(base, SysColor(COLOR_WINDOW), 1, 1, 4);
        faceGradientLight = toolbarGradientLight;
        break;
    }
    verticalGradientLight = toolbarGradientLight;
    verticalGradientDark = Scale(toolbarGradientDark, 98);
}

void CVrxPVisualManager2003::ComputeThemeModeColors(COLORREF base, COLORREF& colorSeparator,
                                                    COLORREF& colorHeaderPen)
{
    // Needs ComputeSchemeGradients to have run, since the shadow, frame and separator colours are
    // scaled from its dark gradient colours.
    CVrxPGlobals& globals = VrxPGlobals();
    // A colour the theme cannot give keeps the bar colour it stands for.
    const COLORREF c1 = ThemeColor(themeButton, 1, 0, kAccentColor, globals.colorBarFace);
    const COLORREF c2 = ThemeColor(themeButton, 2, 0, kAccentColor, globals.colorBarFace);
    const COLORREF c3 = ThemeColor(themeWindow, 18, 0, kCaptionAccent, globals.colorWindow);
    // This and the next read take colorBarShade as their fallback before it is replaced further
    // down.
    const COLORREF c4 = ThemeColor(themeButton, 2, 0, kEdgeFillColor, globals.colorBarShade);
    const COLORREF c5 = ThemeColor(themeButton, 1, 5, kAccentColor, globals.colorBarShade);

    menuHotColor = Mix(c1, c2, 1.3, 1, 1);
    hotGradientTop = Mix(c1, c3, 1.55, 2, 1);
    hotGradientBottom = Mix(c1, c2, 1.03, 2, 1);
    pressedGradientTop = Mix(c1, c3, 1.03, 1, 2);
    RemakeBrush(floatingFrameBrush, Mix(c4, base, 0.84, 1, 4));
    // Olive mixes its chevron from theme colours; the other schemes start from the active caption.
    // There the dark end must be set first, because the light end is mixed from it.
    if (themeScheme == schemeOlive)
    {
        chevronGradientDark = Mix(c4, base, 0.63, 1, 3);
        chevronGradientLight = Mix(c5, base, 1.2, 1, 3);
    }
    else
    {
        chevronGradientDark = Scale(globals.colorActiveCaption, 60);
        chevronGradientLight = Mix(chevronGradientDark, base, themeScheme == schemeBlue ? 1.61 : 1, 3, 1);
    }
    globals.colorBarDarkShade = chevronGradientDark;
    // Silver keeps the shade that ComputeBaseColors scaled to 70 percent of the face; blue and
    // olive replace it. The dark shade above is replaced for every scheme.
    if (themeScheme != schemeSilver)
        globals.colorBarShade = Mix(c5, base, 1.4, 1, 3);
    toolbarShadowColor = Scale(toolbarGradientDark, themeScheme == schemeSilver ? 80 : 50);
    frameColor = Scale(verticalGradientDark, 40);
    colorSeparator = Scale(verticalGradientDark, 81);
    highlightFrameColor = frameColor;
    menuBorderColor = Scale(base, 80);
    menuColor = ScaleF(globals.colorWindow, 0.96);
    RemakeBrush(menuBrush, menuColor);
    captionGradientDark = chevronGradientDark;
    captionGradientLight = chevronGradientLight;
    headerColor = themeHeaderColor;
    colorHeaderPen = themeHeaderPenColor;
}

void CVrxPVisualManager2003::ComputeClassicModeColors(COLORREF& colorSeparator, COLORREF& colorHeaderPen)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // Marks that there is no separate hot menu colour, and clears one left over from an earlier
    // theme mode.
    menuHotColor = VrxPNoColor;
    hotGradientTop = highlightColor;
    hotGradientBottom = pressedColor;
    pressedGradientTop = Scale(highlightColor, 120);
    chevronGradientDark = globals.colorBarShade;
    chevronGradientLight = Mix(globals.colorBarShade, globals.colorBarFace, 1, 1, 1);
    toolbarShadowColor = Scale(toolbarGradientDark, 75);
    frameColor = captionGradientLight = colorSeparator = globals.colorBarShade;
    captionGradientDark = globals.colorBarDarkShade;
    headerColor = highlightColor;
    colorHeaderPen = highlightFrameColor;
}

void CVrxPVisualManager2003::ComputeTasksPaneColors()
{
    const HTHEME hExplorer = GetThemeHandle(themeExplorerBar);
    // Theme mode alone is not enough: if the explorer bar class is not open, the colours are
    // derived from the gradients below, as in classic mode.
    if (useThemeColors && hExplorer != NULL)
    {
        paneGradientTop = ThemeColor(themeExplorerBar, 0, 0, kGradientColor1, toolbarGradientLight);
        paneGradientBottom = ThemeColor(themeExplorerBar, 0, 0, kGradientColor2, faceGradientDark);
        normalCaptionRightColor = ThemeColor(themeExplorerBar, 5, 0, kFillColor, faceGradientDark);
        specialGroupBottomColor = ThemeColor(themeExplorerBar, 12, 0, kFillColor, chevronGradientDark);
        specialGroupTopColor = normalCaptionRightColor;
        // Asks for the same part and property as the right caption colour but with another
        // fallback. The two are equal when the theme supplies the colour; otherwise the caption
        // gets faceGradientDark and the group toolbarGradientLight.
        normalGroupTopColor = normalGroupBottomColor = ThemeColor(themeExplorerBar, 5, 0, kFillColor,
                                                                  toolbarGradientLight);
        groupBorderColor = ThemeColor(themeExplorerBar, 5, 0, kBorderColor, toolbarGradientLight);
        normalCaptionLeftColor = groupBorderColor;
        return;
    }
    paneGradientBottom = normalCaptionRightColor = faceGradientDark;
    paneGradientTop = normalCaptionLeftColor = toolbarGradientLight;
    specialGroupBottomColor = Mix(chevronGradientDark, Scale(VrxPGlobals().colorBarShade, 125), 1, 1, 1);
    specialGroupTopColor = chevronGradientLight;
    normalGroupTopColor = normalGroupBottomColor = groupBorderColor = toolbarGradientLight;
}

// Only what plain mode gives; the other colours keep their last values. The
// bar highlight pen is made here too: the ribbon separator draws with it in
// every mode.
void CVrxPVisualManager2003::ComputePlainPalette()
{
    const CVrxPGlobals& globals = VrxPGlobals();
    paneGradientBottom = paneGradientTop = globals.colorWindow;
    normalCaptionRightColor = normalCaptionLeftColor = globals.colorBarFace;
    specialGroupBottomColor = specialGroupTopColor = globals.colorBarFace;
    normalGroupTopColor = normalGroupBottomColor = globals.colorWindow;
    groupBorderColor = globals.colorShade;
    toolbarGradientLight = faceGradientLight = globals.colorBarLight;
    RemakePen(groupBorderPen, groupBorderColor);
    RemakePen(lightLinePen, globals.colorLight);
    RemakePen(darkLinePen, globals.colorShade);
    imageHighlightColor = globals.colorLightEdge;
    RemakePen(barHiliteLinePen, globals.colorBarLightEdge);
    // This brush and the two pens below are made only if they do not exist yet. After a switch
    // from rich to plain mode the rich ones therefore stay in use.
    if (barFaceBrush.GetSafeHandle() == NULL)
        RemakeBrush(barFaceBrush, globals.colorBarFace);
    // On a first palette in plain mode toolbarShadowColor still holds the constructor's seed, the
    // bar shade from before this look rewrote the globals.
    if (toolbarShadowPen.GetSafeHandle() == NULL)
        RemakePen(toolbarShadowPen, toolbarShadowColor);
    if (headerPen.GetSafeHandle() == NULL)
        RemakePen(headerPen, highlightFrameColor);
}

COLORREF CVrxPVisualManager2003::QueryImageHighlightColor()
{
    return imageHighlightColor;
}
