// The 2007 look's style sections for menus, bars, edits, combos and tabs. Defaults taken before a section apply whether or not the style
// has it, so a missing section leaves the look consistent.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "themes/2007/CVrxPStyleReader.h"
#include "themes/VrxPLookObjects.h"

namespace
{

// Menu item highlights, enabled and disabled.
const UINT menuHighlightedBitmaps[2] = {18006, 18007};

} // namespace

// Reads the menu colours, pens and images; without a MENU section it changes nothing. Later
// sections build on the result: ReadBars completes rarelyUsedColor, and ReadEdit and ReadCombo
// take highlightFrameColor as their default border, so this has to run before them for the style's
// colours to reach them.
void CVrxPVisualManager2007::ReadMenu(CVrxPStyleReader& style)
{
    CVrxPStyleReader section;
    if (!style.ReadSection("MENU", section))
        return;
    // noColor marks the colour as not given. ReadBars looks for this mark and puts the toolbar
    // colour in its place.
    rarelyUsedColor = noColor;
    // The brush is remade only when a colour was read, which keeps brush and colour in step. The
    // pens below follow the same rule.
    if (section.ReadColor("Light", menuColor))
        RemakeBrush(menuBrush, menuColor);
    section.ReadColor("Rarely", rarelyUsedColor);
    if (section.ReadColor("Separator1", m_clrMenuSeparator1))
        RemakePen(separatorPen, m_clrMenuSeparator1);
    if (section.ReadColor("Separator2", m_clrMenuSeparator2))
        RemakePen(m_penMenuSeparator2, m_clrMenuSeparator2);
    if (section.ReadColor("ItemBorder", highlightFrameColor))
        RemakePen(highlightFramePen, highlightFrameColor);
    section.ReadInt("BorderSize", menuBorderSize);
    section.ReadRenderer("ItemBack", m_rndMenuItemBack, 18008);
    section.ReadImageList("ItemCheck", m_imgMenuItemCheck, 18009);
    section.ReadImageList("ItemRadio", m_imgMenuItemRadio, 18010);
    section.ReadRenderer("ItemShowAll", m_rndMenuItemShowAll, 18011);
    section.ReadRenderer("Highlighted", m_rndMenuHighlighted[0], menuHighlightedBitmaps[0]);
    section.ReadRenderer("HighlightedDisabled", m_rndMenuHighlighted[1], menuHighlightedBitmaps[1]);
    section.ReadRenderer("ButtonBorder", m_rndMenuButtonBorder, 18216);
    section.ReadColor("TextNormal", m_clrMenuTextNormal);
    section.ReadColor("TextHighlighted", m_clrMenuTextHighlighted);
    section.ReadColor("TextDisabled", m_clrMenuTextDisabled);
    // Starts from the normal text colour, so it must come after TextNormal is read; a style
    // without ImagesColor then gets glyphs that match its menu text.
    COLORREF imagesColor = m_clrMenuTextNormal;
    section.ReadColor("ImagesColor", imagesColor);
    // The menu glyphs are every look's: only the current look colours them.
    if (IsCurrentLook())
        CVrxPMenuGlyphs::RecolorSet(CVrxPMenuGlyphs::black, imagesColor);
}

// Reads the bars from general to particular: DEFAULT feeds the toolbar, the toolbar feeds the menu
// bar, and the menu bar's text colours feed the status bar. Changing the order of the three calls
// would hand on colours from before this style was read.
void CVrxPVisualManager2007::ReadBars(CVrxPStyleReader& style)
{
    CVrxPStyleReader section;
    if (style.ReadSection("BARS", section))
    {
        CVrxPStyleReader defaults;
        if (section.ReadSection("DEFAULT", defaults))
        {
            if (defaults.ReadColor("Bkgnd", toolbarColor))
                RemakeBrush(toolbarBrush, toolbarColor);
            defaults.ReadColor("GradientLight", faceGradientLight);
            // The dark end first copies the light one, so a style that gives only GradientLight
            // gets an even fill instead of a blend into an older colour.
            faceGradientDark = faceGradientLight;
            defaults.ReadColor("GradientDark", faceGradientDark);
        }
        ReadToolbar(section);
        ReadMenuBar(section);
        ReadPopupAndStatusBars(section);
    }
    // A MENU section without a Rarely colour gives the band the bars' colour.
    if (rarelyUsedColor == noColor)
        rarelyUsedColor = toolbarColor;
    // Done even when BARS is missing, because ReadMenu may have changed the colour and does not
    // make the brush itself.
    RemakeBrush(rarelyUsedBrush, rarelyUsedColor);
}

void CVrxPVisualManager2007::ReadToolbar(CVrxPStyleReader& bars)
{
    // Set before the section is looked up, since ReadMenuBar copies these colours even when
    // TOOLBAR is missing. The disabled colour has no default here and keeps its earlier value.
    m_clrToolbarTextNormal = m_clrToolbarTextHighlighted = VrxPGlobals().colorBarText;
    CVrxPStyleReader section;
    if (!bars.ReadSection("TOOLBAR", section))
        return;
    // The face gradient was settled by ReadBars just before, so a toolbar without gradient colours
    // of its own looks like the other bars.
    toolbarGradientLight = faceGradientLight;
    toolbarGradientDark = faceGradientDark;
    // Mixed from the face gradient, so the toolbar's own GradientLight and GradientDark below have
    // no effect on it.
    imageHighlightColor = CVrxPPainter::MixColorsHSV(faceGradientDark, faceGradientLight, 1.0, 1, 1);
    section.ReadColor("GradientLight", toolbarGradientLight);
    section.ReadColor("GradientDark", toolbarGradientDark);
    // Copied only after the horizontal pair is read, so a style that names just that pair gets the
    // same colours on vertical bars.
    verticalGradientLight = toolbarGradientLight;
    verticalGradientDark = toolbarGradientDark;
    section.ReadColor("GradientVertLight", verticalGradientLight);
    section.ReadColor("GradientVertDark", verticalGradientDark);
    section.ReadColor("CustomizeButtonGradientLight", chevronGradientLight);
    section.ReadColor("CustomizeButtonGradientDark", chevronGradientDark);
    section.ReadImageList("GRIPPER", m_imgToolbarGripper, 18003);
    section.ReadImageList("TEAR", m_imgToolbarTear, 18057);
    section.ReadRenderer("BUTTON", m_rndToolbarButton, 18058);
    section.ReadRenderer("BORDER", m_rndToolbarBorder, 18059);
    section.ReadColor("TextNormal", m_clrToolbarTextNormal);
    section.ReadColor("TextHighlighted", m_clrToolbarTextHighlighted);
    section.ReadColor("TextDisabled", m_clrToolbarTextDisabled);
    if (section.ReadColor("BottomLineColor", toolbarShadowColor))
        RemakePen(toolbarShadowPen, toolbarShadowColor);
    // Remade whether or not BottomLineColor was read, as it derives from the shadow colour in
    // force, blended with white. The ribbon slider's channel is drawn with this pen too.
    RemakePen(m_penToolbarBottomLineLight, CVrxPPainter::BlendColors(toolbarShadowColor, RGB(255, 255, 255), 95));
    RemakePen(barHiliteLinePen, RGB(255, 255, 255));
}

void CVrxPVisualManager2007::ReadMenuBar(CVrxPStyleReader& bars)
{
    // Copied before the early return because the status bar takes its text colours from these. The
    // gradients below are set only if MENUBAR exists.
    m_clrMenuBarTextNormal = m_clrToolbarTextNormal;
    m_clrMenuBarTextHighlighted = m_clrToolbarTextHighlighted;
    m_clrMenuBarTextDisabled = m_clrToolbarTextDisabled;
    CVrxPStyleReader section;
    if (!bars.ReadSection("MENUBAR", section))
        return;
    m_clrMenuBarGradientLight = toolbarGradientLight;
    m_clrMenuBarGradientDark = toolbarGradientDark;
    section.ReadColor("GradientLight", m_clrMenuBarGradientLight);
    section.ReadColor("GradientDark", m_clrMenuBarGradientDark);
    // The vertical pair follows the horizontal one as just read: a style giving only GradientLight
    // changes both light ends, while both dark ends stay the toolbar's.
    m_clrMenuBarGradientVertLight = m_clrMenuBarGradientLight;
    m_clrMenuBarGradientVertDark = m_clrMenuBarGradientDark;
    section.ReadColor("GradientVertLight", m_clrMenuBarGradientVertLight);
    section.ReadColor("GradientVertDark", m_clrMenuBarGradientVertDark);
    section.ReadColor("TextNormal", m_clrMenuBarTextNormal);
    section.ReadColor("TextHighlighted", m_clrMenuBarTextHighlighted);
    section.ReadColor("TextDisabled", m_clrMenuBarTextDisabled);
    section.ReadRenderer("BUTTON", m_rndMenuBarButton, 18012);
}

void CVrxPVisualManager2007::ReadPopupAndStatusBars(CVrxPStyleReader& bars)
{
    CVrxPStyleReader popup;
    if (bars.ReadSection("POPUPBAR", popup))
    {
        popup.ReadRenderer("BORDER", m_rndPopupBorder, 18013);
        CVrxPStyleReader resize;
        // RESIZEBAR is nested in POPUPBAR, so it is looked up through that reader and is skipped
        // when the outer section is missing.
        if (popup.ReadSection("RESIZEBAR", resize))
        {
            resize.ReadRenderer("BACK", m_rndPopupResizeBarBack, 18212);
            resize.ReadImageList("ICON_HV", m_imgPopupResizeIconHV, 18213);
            resize.ReadImageList("ICON_V", m_imgPopupResizeIconV, 18214);
        }
    }
    // Needs the menu bar's text colours, so ReadMenuBar must have run. PaintRibbonHighlightFrame
    // returns the normal and disabled colours for pane text.
    m_clrStatusTextNormal = m_clrMenuBarTextNormal;
    m_clrStatusTextDisabled = m_clrStatusTextExtendedDisabled = m_clrMenuBarTextDisabled;
    CVrxPStyleReader status;
    if (bars.ReadSection("STATUSBAR", status))
    {
        status.ReadRenderer("BACK", m_rndStatusBack, 18065);
        status.ReadRenderer("BACK_EXT", m_rndStatusBackExt, 18066);
        status.ReadImageList("PANEBORDER", m_imgStatusPaneBorder, 18043);
        status.ReadImageList("SIZEBOX", m_imgStatusSizeBox, 18044);
        status.ReadColor("TextNormal", m_clrStatusTextNormal);
        // Changes only the plain disabled colour. The extended one keeps the menu bar's disabled
        // colour unless TextExtendedDisabled names another.
        status.ReadColor("TextDisabled", m_clrStatusTextDisabled);
        status.ReadColor("TextExtendedDisabled", m_clrStatusTextExtendedDisabled);
    }
    CVrxPStyleReader captionBar;
    if (bars.ReadSection("CAPTIONBAR", captionBar))
    {
        // These three have no defaults in this method; an entry the style lacks leaves the earlier
        // value.
        captionBar.ReadColor("GradientLight", captionGradientLight);
        captionBar.ReadColor("GradientDark", captionGradientDark);
        captionBar.ReadColor("TextNormal", m_clrCaptionBarText);
    }
}

// Fills the edit colours from the globals and the menu's frame colour first, then lets the style
// replace them one by one. A missing EDIT section still leaves a full set.
void CVrxPVisualManager2007::ReadEdit(CVrxPStyleReader& style)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    m_clrEditBorderNormal = globals.colorBarWindow;
    m_clrEditBorderDisabled = globals.colorShade;
    m_clrEditBorderHighlighted = highlightFrameColor;
    m_clrEditSelection = globals.colorSelection;
    CVrxPStyleReader section;
    if (!style.ReadSection("EDIT", section))
        return;
    section.ReadColor("BorderNormal", m_clrEditBorderNormal);
    section.ReadColor("BorderHighlighted", m_clrEditBorderHighlighted);
    section.ReadColor("BorderDisabled", m_clrEditBorderDisabled);
    section.ReadColor("Selection", m_clrEditSelection);
}

// Works in three layers: defaults from the globals, toolbar and menu colours, then the COMBO
// section, then its BUTTON section. Each early return leaves the layers already applied, so the
// toolbar and menu sections should be read first.
void CVrxPVisualManager2007::ReadCombo(CVrxPStyleReader& style)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    m_clrComboBorderNormal = m_clrComboButtonBorderNormal = globals.colorBarWindow;
    m_clrComboBorderHighlighted = m_clrComboBorderPressed = highlightFrameColor;
    m_clrComboButtonBorderHighlighted = m_clrComboButtonBorderPressed = highlightFrameColor;
    m_clrComboBorderDisabled = globals.colorShade;
    m_clrComboSelection = globals.colorSelection;
    // Start takes the dark end of the toolbar gradient and finish the light end; the hot and
    // pressed pairs below likewise run from bottom to top.
    m_clrComboButtonGradientStartNormal = toolbarGradientDark;
    m_clrComboButtonGradientFinishNormal = toolbarGradientLight;
    m_clrComboButtonGradientStartDisabled = m_clrComboButtonGradientFinishDisabled = globals.colorFace;
    m_clrComboButtonGradientStartHighlighted = hotGradientBottom;
    m_clrComboButtonGradientFinishHighlighted = hotGradientTop;
    m_clrComboButtonGradientStartPressed = pressedGradientBottom;
    m_clrComboButtonGradientFinishPressed = pressedGradientTop;

    CVrxPStyleReader section;
    if (!style.ReadSection("COMBO", section))
        return;
    section.ReadColor("BorderNormal", m_clrComboBorderNormal);
    section.ReadColor("BorderHighlighted", m_clrComboBorderHighlighted);
    section.ReadColor("BorderDisabled", m_clrComboBorderDisabled);
    // Must stand between the two reads: a style that names only BorderHighlighted then gets the
    // same colour for the pressed border, and BorderPressed can still replace it.
    m_clrComboBorderPressed = m_clrComboBorderHighlighted;
    section.ReadColor("BorderPressed", m_clrComboBorderPressed);
    section.ReadColor("Selection", m_clrComboSelection);

    CVrxPStyleReader button;
    if (!section.ReadSection("BUTTON", button))
        return;
    button.ReadColor("GradientStartNormal", m_clrComboButtonGradientStartNormal);
    button.ReadColor("GradientFinishNormal", m_clrComboButtonGradientFinishNormal);
    button.ReadColor("BtnBorderNormal", m_clrComboButtonBorderNormal);
    // The colours for the other states are read only when there is no usable button image.
    // HasImages is asked as well because a renderer may be read and still hold no images.
    if (!button.ReadRenderer("IMAGE", m_rndComboButtonImage, 18002) || !m_rndComboButtonImage.HasImages())
    {
        button.ReadColor("GradientStartHighlighted", m_clrComboButtonGradientStartHighlighted);
        button.ReadColor("GradientFinishHighlighted", m_clrComboButtonGradientFinishHighlighted);
        button.ReadColor("GradientStartDisabled", m_clrComboButtonGradientStartDisabled);
        button.ReadColor("GradientFinishDisabled", m_clrComboButtonGradientFinishDisabled);
        button.ReadColor("GradientStartPressed", m_clrComboButtonGradientStartPressed);
        button.ReadColor("GradientFinishPressed", m_clrComboButtonGradientFinishPressed);
        button.ReadColor("BtnBorderHighlighted", m_clrComboButtonBorderHighlighted);
        button.ReadColor("BtnBorderDisabled", m_clrComboButtonBorderDisabled);
    }
    // Follows the highlighted border as it now stands. With a button image that border was not
    // read from the style and is still the menu's frame colour.
    m_clrComboButtonBorderPressed = m_clrComboButtonBorderHighlighted;
    button.ReadColor("BtnBorderPressed", m_clrComboButtonBorderPressed);
}

// Reads the tab text colours, then the buttons of both tab kinds. A missing 3D section does not
// stop the FLAT one, as that first result is not used; a missing FLAT section ends the method,
// since what follows comes from it.
void CVrxPVisualManager2007::ReadTabs(CVrxPStyleReader& style)
{
    CVrxPStyleReader section;
    if (!style.ReadSection("TABS", section))
        return;
    section.ReadColor("TextColorActive", m_clrTabTextActive);
    section.ReadColor("TextColorInactive", m_clrTabTextInactive);
    CVrxPStyleReader threeD;
    ReadTabButtons(section, "3D", m_rndTab3D, 18055, threeD);
    CVrxPStyleReader flat;
    if (!ReadTabButtons(section, "FLAT", m_rndTabFlat, 18069, flat))
        return;
    flat.ReadColor("Black", m_clrTabFlatBlack);
    flat.ReadColor("Highlight", m_clrTabFlatHighlight);
    const char* const inner[2] = {"BorderInnerNormal", "BorderInnerActive"};
    const char* const outer[2] = {"BorderOuterNormal", "BorderOuterActive"};
    for (int i = 0; i < 2; i++)
    {
        // One variable can serve both reads because each pen is made at once, and only after its
        // own read succeeded. A missing entry leaves that pen as it was.
        COLORREF color = noColor;
        if (flat.ReadColor(inner[i], color))
            RemakePen(m_penTabFlatInner[i], color);
        if (flat.ReadColor(outer[i], color))
            RemakePen(m_penTabFlatOuter[i], color);
    }
}

// Opens the section of one tab kind and builds two renderers from its single BUTTON entry. The
// answer tells whether the section exists, not whether the buttons were read, and kind stays open
// so the caller can read more from it.
BOOL CVrxPVisualManager2007::ReadTabButtons(CVrxPStyleReader& tabs, LPCTSTR lpszKind,
                                            CVrxPControlRenderer (&renderers)[2], UINT nBitmapId,
                                            CVrxPStyleReader& kind)
{
    if (!tabs.ReadSection(lpszKind, kind))
        return FALSE;
    CVrxPRendererInfo info;
    // Set before the read so the description already carries the built-in strip's number.
    info.bitmapId = nBitmapId;
    if (kind.ReadRendererInfo("BUTTON", info))
    {
        renderers[0].Create(info);
        // The second renderer is the same strip flipped top to bottom: corners 3 high at the top
        // and 4 at the bottom become 4 and 3.
        renderers[1].Create(info, TRUE);
    }
    return TRUE;
}
