/*
 * Loads the 2007 look from a markup resource and holds the renderers, image lists, colours, pens
 * and fonts it draws with. ReloadPalette drives the work: it releases the previous style, lets the
 * 2003 look reload, sets fallback colours, and then passes one reader through the section readers.
 * ReadGlobals and ReadMainWindow cut their sections out of that reader and leave earlier values
 * standing where an element is missing, so the release and the fallbacks must come first.
 * m_bStyleLoaded records whether a style of the expected version was found, and IsStyleInForce
 * combines it with the display's present state.
 */
#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPStripStore.h"
#include "gdi/CFont.h"
#include "themes/2007/CVrxPStyleReader.h"
#include "themes/VrxPGlobalColorsKeeper.h"
#include "themes/VrxPLookObjects.h"
#include "windows/CWnd.h"

IMPLEMENT_DYNCREATE(CVrxPVisualManager2007, CVrxPVisualManager2003)

namespace
{

// The caption metrics of the structure's form without the padded border.
const UINT nonClientMetricsSize = 340;

} // namespace

CVrxPVisualManager2007::CVrxPVisualManager2007(BOOL bTemporary) : CVrxPVisualManager2003(bTemporary)
{
}

CVrxPVisualManager2007::~CVrxPVisualManager2007()
{
    // The style's menu glyph colour goes with the look; a look that is not
    // the current one never gave them one.
    if (IsCurrentLook())
        CVrxPMenuGlyphs::RecolorSet(CVrxPMenuGlyphs::black, static_cast<COLORREF>(-1));
}

// The display conditions are tested at each call, not just at loading, so a loaded style stops
// counting as soon as the globals report high contrast or 8 bits per pixel or fewer.
BOOL CVrxPVisualManager2007::IsStyleInForce() const
{
    const CVrxPGlobals& globals = VrxPGlobals();
    return globals.bitsPerPixel > 8 && !globals.highContrastWhite && !globals.highContrastBlack && m_bStyleLoaded;
}

BOOL CVrxPVisualManager2007::IsFrameActive(CWnd* pFrame) const
{
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    // Only frames with an entry in the map can be inactive; one not recorded there counts as
    // active. A missing window was already answered with FALSE.
    const auto found = m_mapFrameActive.find(pFrame->GetSafeHwnd());
    return found == m_mapFrameActive.end() ? TRUE : found->second;
}

// A list holding exactly one image may really be a whole strip of images stacked vertically, so
// the count then comes from the bitmap: a strip 88 high with a part 22 high holds 4. Any other
// count is taken as it is. CVrxPRendererCache::Add uses the answer as its number of images to
// paint.
int CVrxPVisualManager2007::GetRendererImageCount(const CVrxPControlRenderer& renderer)
{
    const CVrxPToolbarImageList& images = renderer.GetImages();
    if (images.GetCount() != 1)
        return images.GetCount();
    const int nPartHeight = CRect(renderer.GetInfo().partRect).Height();
    BITMAP strip = {};
    // The height test protects the division below; a strip that GDI cannot describe counts as
    // having no images.
    if (nPartHeight <= 0 || ::GetObject(images.GetStrip(), sizeof(strip), &strip) == 0)
        return 0;
    // Whole images only: a strip 90 high with parts of 22 still gives 4.
    return strip.bmHeight / nPartHeight;
}

// Takes the look back to its state without a style. The markup readers leave a member alone when
// its element is missing, so a member left out of these lists would carry the previous style's
// value into the next. A new renderer, image list or colour that a style can set needs an entry
// here.
void CVrxPVisualManager2007::ReleaseStyleResources()
{
    CVrxPControlRenderer* const renderers[] = {
        &m_rndFrameBorder,        &m_rndCaptionBorder,   &m_rndComboButtonImage,   &m_rndToolbarBorder,
        &m_rndStatusBack,         &m_rndStatusBackExt,   &m_rndPopupBorder,        &m_rndPopupResizeBarBack,
        &m_rndMenuBarButton,      &m_rndMenuItemBack,    &m_rndMenuItemShowAll,    &m_rndMenuHighlighted[0],
        &m_rndMenuHighlighted[1], &m_rndMenuButtonBorder, &m_rndToolbarButton,   &m_rndTab3D[0],
        &m_rndTab3D[1],           &m_rndTabFlat[0],      &m_rndTabFlat[1],         &m_rndTaskScrollButton,
        &m_rndOutlookBarBack,     &m_rndOutlookPageButtonBack, &m_rndRibbonBtnNormal[0], &m_rndRibbonBtnNormal[1],
        &m_rndRibbonBtnCheck,     &m_rndCaptionButton[0], &m_rndCaptionButton[1]};
    for (CVrxPControlRenderer* pRenderer : renderers)
        pRenderer->CleanUp();
    CVrxPToolbarImageList* const imageLists[] = {&m_imgToolbarGripper,    &m_imgToolbarTear,       &m_imgStatusPaneBorder,
                                                 &m_imgStatusSizeBox,     &m_imgPopupResizeIconHV, &m_imgPopupResizeIconV,
                                                 &m_imgMenuItemCheck,     &m_imgMenuItemRadio,
                                                 &m_imgCaptionGlyphs1[0], &m_imgCaptionGlyphs1[1],
                                                 &m_imgCaptionGlyphs2[0], &m_imgCaptionGlyphs2[1],
                                                 &m_imgCaptionGlyphs3[0], &m_imgCaptionGlyphs3[1],
                                                 &m_imgCaptionGlyphs4[0], &m_imgCaptionGlyphs4[1]};
    for (CVrxPToolbarImageList* pImages : imageLists)
        pImages->RemoveAllImages();
    // The edit and combo colours use -1 as their unset mark, while the next list uses noColor. A
    // colour must stay in the list whose mark its users test for.
    COLORREF* const editAndCombo[] = {
        &m_clrEditBorderNormal, &m_clrEditBorderDisabled, &m_clrEditBorderHighlighted, &m_clrEditSelection,
        &m_clrComboBorderNormal, &m_clrComboBorderDisabled, &m_clrComboBorderPressed, &m_clrComboBorderHighlighted,
        &m_clrComboButtonGradientStartNormal, &m_clrComboButtonGradientFinishNormal, &m_clrComboButtonBorderNormal,
        &m_clrComboButtonGradientStartDisabled, &m_clrComboButtonGradientFinishDisabled,
        &m_clrComboButtonGradientStartPressed, &m_clrComboButtonGradientFinishPressed,
        &m_clrComboButtonBorderPressed, &m_clrComboButtonGradientStartHighlighted,
        &m_clrComboButtonGradientFinishHighlighted, &m_clrComboButtonBorderHighlighted, &m_clrComboSelection,
        &m_clrComboButtonBorderDisabled};
    for (COLORREF* pColor : editAndCombo)
        *pColor = static_cast<COLORREF>(-1);
    COLORREF* const colors[] = {
        &m_clrMenuBarGradientLight, &m_clrMenuBarGradientDark, &m_clrMenuBarGradientVertLight,
        &m_clrMenuBarGradientVertDark, &m_clrMenuBarTextNormal, &m_clrMenuBarTextHighlighted,
        &m_clrMenuBarTextDisabled, &m_clrToolbarTextNormal, &m_clrToolbarTextHighlighted, &m_clrToolbarTextDisabled,
        &m_clrMenuTextNormal, &m_clrMenuTextHighlighted, &m_clrMenuTextDisabled, &m_clrStatusTextNormal,
        &m_clrStatusTextDisabled, &m_clrStatusTextExtendedDisabled, &m_clrMenuSeparator1, &m_clrMenuSeparator2,
        &m_clrTabTextActive, &m_clrTabTextInactive, &m_clrTabFlatBlack, &m_clrTabFlatHighlight,
        &m_clrTaskGroupCaptionDarkHighlighted, &m_clrTaskGroupCaptionLightHighlighted,
        &m_clrTaskSpecialCaptionDarkHighlighted, &m_clrTaskSpecialCaptionLightHighlighted,
        &m_clrTaskSpecialCaptionDarkNormal, &m_clrTaskSpecialCaptionLightNormal,
        &m_clrTaskSpecialCaptionTextNormal, &m_clrTaskSpecialCaptionTextHighlighted,
        &m_clrTaskGroupCaptionTextNormal, &m_clrTaskGroupCaptionTextHighlighted, &m_clrHeaderNormalStart,
        &m_clrHeaderNormalFinish, &m_clrHeaderNormalBorder, &m_clrHeaderHighlightedStart,
        &m_clrHeaderHighlightedFinish, &m_clrHeaderHighlightedBorder, &m_clrHeaderPressedStart,
        &m_clrHeaderPressedFinish, &m_clrHeaderPressedBorder, &m_clrGridHeaderNormalStart,
        &m_clrGridHeaderNormalFinish, &m_clrGridHeaderNormalBorder, &m_clrGridHeaderPressedStart,
        &m_clrGridHeaderPressedFinish, &m_clrGridHeaderPressedBorder, &m_clrGridGroupLine, &m_clrGridGroupSubLine,
        &m_clrOutlookPageButtonTextNormal, &m_clrOutlookPageButtonTextHighlighted,
        &m_clrOutlookPageButtonTextPressed, &m_clrOutlookCaptionText, &m_clrPopupFillLight, &m_clrPopupFillDark};
    for (COLORREF* pColor : colors)
        *pColor = noColor;
    m_penMenuSeparator2.DeleteObject();
    m_penToolbarBottomLineLight.DeleteObject();
    // Index 0 and 1 of the inner and outer pens belong to the same two variants, so both arrays
    // are released in step.
    for (int i = 0; i < 2; i++)
    {
        m_penTabFlatInner[i].DeleteObject();
        m_penTabFlatOuter[i].DeleteObject();
    }
    const CVrxPGlobals& globals = VrxPGlobals();
    // These planner colours do not start unset: the highlights are fixed values, and the ones
    // after them are copied from the globals as they stand at this call.
    m_clrPlannerTodayCaption1Start = RGB(0xF7, 0xD0, 0x70);
    m_clrPlannerTodayCaption1Finish = RGB(0xFB, 0xE6, 0x94);
    m_clrPlannerTodayCaption2Start = RGB(0xEF, 0x9B, 0x1E);
    m_clrPlannerTodayCaption2Finish = RGB(0xFA, 0xE0, 0x8B);
    m_clrPlannerTodayBorder = RGB(0xEE, 0x93, 0x11);
    m_clrPlannerNcArea = globals.colorFace;
    m_clrPlannerNcLine = globals.colorShade;
    m_clrPlannerNcText = globals.colorButtonText;
    m_clrCaptionBarText = globals.colorBarWindow;
    RemakePen(m_penGridSeparator, globals.colorBarShade);
    m_clrGridLeftOffset = globals.colorBarFace;
    m_fntCaption.DeleteObject();
    m_brMainClientArea.DeleteObject();
    ReleaseRibbonResources();
    // The caches hold bitmaps painted from the renderers just released. Add refuses a size it
    // already has, so without this the old style's pictures would go on being used.
    ClearRendererCaches();
    m_toolTipOptions = CVrxPToolTipOptions();
    m_bToolTipOptionsLoaded = FALSE;
    // With the map empty, IsFrameActive treats every existing frame as active until its state is
    // recorded again.
    m_mapFrameActive.clear();
    m_bPlannerBlack = FALSE;
    // From here IsStyleInForce answers FALSE, and it stays so unless ReloadPalette accepts a new
    // style.
    m_bStyleLoaded = FALSE;
}

// Indexes handed out by these caches are meaningless afterwards, so whoever keeps one must ask for
// a new one.
void CVrxPVisualManager2007::ClearRendererCaches()
{
    for (CVrxPRendererCache& cache : m_cacheRibbon)
        cache.Clear();
    // Each of these members is an array of two that decays to a pointer in the list, hence the
    // explicit clearing of both elements.
    for (CVrxPRendererCache* pPair :
         {m_cacheRibbonPair1, m_cacheRibbonPair2, m_cacheRibbonPair3, m_cacheRibbonContextPanelBack})
    {
        pPair[0].Clear();
        pPair[1].Clear();
    }
}

// Every early return leaves a usable look: the style's resources are released, the 2003 palette is
// loaded and the fallbacks below are set. Only the path through a matching version goes on to the
// section readers.
void CVrxPVisualManager2007::ReloadPalette()
{
    // Declared first and so destroyed last, this covers everything below, including the shared
    // globals that ReadGlobals overwrites.
    const VrxPGlobalColorsKeeper keep(temporary);
    // The release has to precede the fallbacks, because it resets m_clrToolbarTextDisabled to
    // noColor.
    ReleaseStyleResources();
    CVrxPVisualManager2003::ReloadPalette();
    // Disabled text is answered with or without a style: the 2003 answer
    // until a style gives its own.
    m_clrToolbarTextDisabled = CVrxPVisualManager2003::QueryDisabledTextColor();
    const CVrxPGlobals& globals = VrxPGlobals();
    // The ribbon edit's border is drawn with or without a style: the plain
    // edit's defaults until a style gives its own.
    m_clrRibbonEditBorderNormal = globals.colorBarWindow;
    m_clrRibbonEditBorderDisabled = globals.colorShade;
    m_clrRibbonEditBorderHighlighted = highlightFrameColor;
    m_clrRibbonEditBorderPressed = highlightFrameColor;
    m_clrRibbonEditSelection = globals.colorSelection;

    // Systems without layered windows, high contrast schemes and displays of 8 bits per pixel or
    // fewer stay with the plain look; m_bStyleLoaded is still FALSE from the release.
    if (globals.isWin9x || !globals.layeredWindowsAvailable || globals.highContrastWhite ||
        globals.highContrastBlack || globals.bitsPerPixel <= 8)
        return;
    menuBorderSize = 1;

    CVrxPStyleReader style;
    if (!style.LoadFromResource(styleResourceId, styleResourceType))
        return;
    // A temporary look of another style loads strips of its own: the current
    // style's stay kept.
    CVrxPStripStore& store = CVrxPStripStore::Global();
    // The store is asked before KeepForStyle can change its answer. The bypass lasts until the
    // method returns, so it spans the loading done by all the section readers.
    const CVrxPStripStore::Bypass bypass(temporary && !store.KeepsStyle(style.GetResourceText()));
    // Only a look that is not temporary may decide which style the store keeps.
    if (!temporary)
        store.KeepForStyle(style.GetResourceText());
    CString text;
    // Narrows the reader to the content of STYLE. Without that element the text becomes empty, no
    // version is found, and the style is not loaded. The content sits in a separate string, so
    // replacing the reader's text does not disturb it.
    style.SetText(style.ExtractTag("STYLE", text) ? static_cast<LPCTSTR>(text) : "");

    // The type used when the version block does not name one; ReadInt leaves it alone if TYPE is
    // missing.
    m_nStyleType = 2;
    CString version;
    if (!style.GetText().IsEmpty() && style.ExtractTag("VERSION", version))
    {
        CVrxPStyleReader versionReader(version);
        int nNumber = 0;
        versionReader.ReadInt("NUMBER", nNumber);
        // Only an exact match is taken, so an older or a newer style is ignored alike and the
        // fallbacks remain.
        if (nNumber == styleVersion)
        {
            versionReader.ReadInt("TYPE", m_nStyleType);
            m_bStyleLoaded = TRUE;
        }
    }
    if (!m_bStyleLoaded)
        return;

    // The globals go first so that anything a later reader takes from VrxPGlobals is already this
    // style's own.
    ReadGlobals(style);
    ReadMainWindow(style);
    ReadMenu(style);
    ReadBars(style);
    ReadEdit(style);
    ReadCombo(style);
    TakeRibbonEditDefaults();
    ReadTask(style);
    ReadTabs(style);
    ReadHeader(style);
    ReadRibbon(style);
    ReadPlanner(style);
    ReadGrid(style);
    ReadOutlook(style);
    ReadPopup(style);
}

// Writes mostly to shared globals and inherited colours, not to this look's own members. Several
// values serve as defaults for later ones, so the order of the reads is part of the result.
void CVrxPVisualManager2007::ReadGlobals(CVrxPStyleReader& style)
{
    CVrxPStyleReader section;
    if (!style.ReadSection("GLOBALS", section))
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    section.ReadColor("BarText", globals.colorBarText);
    // The brush is remade along with its colour so the two cannot differ. The bar's face also
    // becomes the ribbon shade, until MenuShadowColor near the end replaces it.
    if (section.ReadColor("BarFace", globals.colorBarFace))
    {
        RemakeBrush(globals.brushBarFace, globals.colorBarFace);
        ribbonShadeColor = globals.colorBarFace;
    }
    if (section.ReadColor("ActiveCaption", globals.colorActiveCaption))
    {
        // The active caption's colour stands in for the inactive one, so InactiveCaption must be
        // read after this or its value would be overwritten.
        globals.colorInactiveCaption = globals.colorActiveCaption;
        RemakeBrush(globals.brushActiveCaption, globals.colorActiveCaption);
    }
    if (section.ReadColor("CaptionText", globals.colorCaptionText))
        globals.colorInactiveCaptionText = globals.colorCaptionText;
    section.ReadColor("InactiveCaption", globals.colorInactiveCaption);
    // Remade unconditionally, because the inactive colour may have come from either element or be
    // unchanged.
    RemakeBrush(globals.brushInactiveCaption, globals.colorInactiveCaption);
    section.ReadColor("InactiveCaptionText", globals.colorInactiveCaptionText);
    section.ReadColor("BarShadow", globals.colorBarShade);
    section.ReadColor("BarDkShadow", globals.colorBarDarkShade);
    section.ReadColor("BarLight", globals.colorBarLight);
    COLORREF floatingBorder = 0;
    if (section.ReadColor("FloatToolBarBorder", floatingBorder))
        RemakeBrush(floatingFrameBrush, floatingBorder);
    section.ReadColor("HighlightGradientDark", hotGradientBottom);
    section.ReadColor("HighlightGradientLight", hotGradientTop);
    // Each state starts from the one before it with its ends swapped. If a style gives only the
    // two highlight colours, dark D and light L, then hot runs L to D from top to bottom, pressed
    // D to L, and checked L to D again. Moving a default below its read would lose the style's own
    // value.
    pressedGradientBottom = hotGradientTop;
    section.ReadColor("HighlightDnGradientDark", pressedGradientBottom);
    pressedGradientTop = hotGradientBottom;
    section.ReadColor("HighlightDnGradientLight", pressedGradientTop);
    checkedGradientBottom = pressedGradientTop;
    section.ReadColor("HighlightCheckedGradientDark", checkedGradientBottom);
    checkedGradientTop = pressedGradientBottom;
    section.ReadColor("HighlightCheckedGradientLight", checkedGradientTop);
    section.ReadColor("PressedButtonBorder", pressedFrameColor);

    COLORREF selection = 0, selectionText = 0;
    const BOOL bSelection = section.ReadColor("Highlight", selection);
    // Selection background and text are taken together or not at all, so a style naming just one
    // cannot pair it with an unrelated system colour. The text is read first in the condition, so
    // its element is used up either way.
    if (section.ReadColor("HighlightText", selectionText) && bSelection)
    {
        globals.colorSelection = selection;
        globals.colorSelectionText = selectionText;
        RemakeBrush(globals.brushSelection, selection);
    }
    section.ReadColor("MenuShadowColor", ribbonShadeColor);
    // Parsing tooltip options does not fail, so the flag tells simply whether the style has a
    // TOOLTIP element.
    m_bToolTipOptionsLoaded = section.ReadToolTipOptions("TOOLTIP", m_toolTipOptions);
}

// Must run after ReadMainWindow has stored the system's button sizes, since those remain wherever
// a size is not given here.
void CVrxPVisualManager2007::ReadCaptionButtons(CVrxPStyleReader& caption)
{
    CVrxPStyleReader buttons;
    if (!caption.ReadSection("BUTTONS", buttons))
        return;
    // Index 0 is the normal button and 1 the small one, here and in the glyph and face arrays.
    const LPCTSTR sizes[2] = {"NORMAL", "SMALL"};
    SIZE* const constSizes[2] = {&m_szCaptionButton, &m_szCaptionButtonSmall};
    for (int i = 0; i < 2; i++)
    {
        CVrxPStyleReader button;
        if (!buttons.ReadSection(sizes[i], button))
            continue;
        // Overrides the system's size for this button only if the element is present.
        button.ReadSize("ConstSize", *constSizes[i]);
        SIZE sizeIcon = {};
        if (button.ReadSize("IconSize", sizeIcon))
        {
            // Close, restore, maximise, minimise, as their strips are numbered.
            CVrxPToolbarImageList* const glyphs[4] = {&m_imgCaptionGlyphs1[i], &m_imgCaptionGlyphs4[i],
                                                      &m_imgCaptionGlyphs2[i], &m_imgCaptionGlyphs3[i]};
            // The strips come in pairs, normal then small: the second glyph uses 18053 for normal
            // buttons and 18054 for small ones. The order must match the glyph lists above.
            const UINT ids[4] = {18047u + i, 18053u + i, 18049u + i, 18051u + i};
            for (int k = 0; k < 4; k++)
            {
                glyphs[k]->RemoveAllImages();
                glyphs[k]->SetImageSize(CSize(sizeIcon));
                glyphs[k]->SetUseStripStore(TRUE);
                glyphs[k]->LoadFromResource(ids[k]);
            }
        }
        m_rndCaptionButton[i].CleanUp();
        // Both sizes of button share one face strip; only their glyphs differ.
        CVrxPStyleReader::ParseRenderer(button.GetText(), m_rndCaptionButton[i], captionButtonBitmap);
    }
}

// CAPTION is cut out before the frame's own BORDER is read further down. Both use the same element
// name and the search is plain text, so reading the frame first could pick up the caption's
// border.
void CVrxPVisualManager2007::ReadMainWindow(CVrxPStyleReader& style)
{
    CVrxPStyleReader section;
    if (!style.ReadSection("MAINWND", section))
        return;
    CVrxPStyleReader caption;
    if (section.ReadSection("CAPTION", caption))
    {
        NONCLIENTMETRICSA metrics = {};
        // The structure's size is passed both here and in the call, and the two must agree.
        metrics.cbSize = nonClientMetricsSize;
        CString fontText;
        const BOOL bFont = caption.ExtractTag("FONT", fontText);
        if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, nonClientMetricsSize, &metrics, 0))
        {
            // The markup is laid over the system's caption font: a FONT with only a WEIGHT of BOLD
            // keeps the system's face and height and sets the weight to 700.
            if (bFont)
                CVrxPStyleReader::ParseFont(fontText, metrics.lfCaptionFont);
            // The old font object goes first so that a new one can be attached. If the metrics
            // query fails, neither line runs and the caption font stays as the release left it,
            // without a handle.
            m_fntCaption.DeleteObject();
            m_fntCaption.CreateFontIndirect(&metrics.lfCaptionFont);
        }
        caption.ReadColor("ActiveStart", m_clrCaptionActiveStart);
        caption.ReadColor("ActiveFinish", m_clrCaptionActiveFinish);
        caption.ReadColor("InactiveStart", m_clrCaptionInactiveStart);
        caption.ReadColor("InactiveFinish", m_clrCaptionInactiveFinish);
        caption.ReadColor("ActiveText", m_clrCaptionActiveText);
        caption.ReadColor("InactiveText", m_clrCaptionInactiveText);
        caption.ReadColor("ActiveTitleText", m_clrCaptionActiveTitleText);
        caption.ReadColor("InactiveTitleText", m_clrCaptionInactiveTitleText);
        caption.ReadBool("TextCenter", m_bCaptionTextCenter);
        caption.ReadRenderer("BORDER", m_rndCaptionBorder, captionBorderBitmap);
        // System sizes serve as defaults and must be set before ReadCaptionButtons, which
        // overwrites them with any ConstSize.
        m_szCaptionButton = {::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE)};
        m_szCaptionButtonSmall = {::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE)};
        ReadCaptionButtons(caption);
    }
    section.ReadRenderer("BORDER", m_rndFrameBorder, frameBorderBitmap);
    // The release deleted this brush, so it exists only when the style names a client area colour.
    if (section.ReadColor("MainClientArea", m_clrMainClientArea))
        RemakeBrush(m_brMainClientArea, m_clrMainClientArea);
}
