// The 2007 look's style sections for the task pane, headers, grids, the
// outlook bar and popup windows. As with the other sections, the defaults
// taken before a section apply whether or not the style has it.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "themes/2007/CVrxPStyleReader.h"
#include "themes/VrxPLookObjects.h"

// Sets each fallback first, then walks TASK and its nested GROUP, NORMAL and SPECIAL sections,
// letting each colour found replace the value already in its member. A style without TASK keeps
// the fallbacks set at the top. faceGradientLight and the special group's two colours must hold
// their final values before this runs, because they are copied here and not looked up later.
void CVrxPVisualManager2007::ReadTask(CVrxPStyleReader& style)
{
    // Both ends get the same colour, so the pane background is flat until TASK names a different
    // GradientDark or GradientLight.
    paneGradientBottom = paneGradientTop = faceGradientLight;
    // The special caption borrows the special group's area colours as they stand now. The AREA
    // section is read further down, so a style that changes just the area does not move the
    // caption with it.
    m_clrTaskSpecialCaptionDarkNormal = specialGroupBottomColor;
    m_clrTaskSpecialCaptionLightNormal = specialGroupTopColor;
    CVrxPStyleReader section;
    if (!style.ReadSection("TASK", section))
        return;
    section.ReadColor("GradientDark", paneGradientBottom);
    section.ReadColor("GradientLight", paneGradientTop);

    CVrxPStyleReader group;
    if (section.ReadSection("GROUP", group))
    {
        // Reading a section takes it out of its parent: NORMAL is read once
        // for both its caption and its area.
        CVrxPStyleReader normal;
        if (group.ReadSection("NORMAL", normal))
        {
            CVrxPStyleReader caption;
            if (normal.ReadSection("CAPTION", caption))
            {
                // The dark colour goes to the member named right and the light one to the member
                // named left. PaintTaskGroupCaption picks them up again in those roles, so
                // swapping them here would turn the caption gradient round.
                caption.ReadColor("DarkNormal", normalCaptionRightColor);
                caption.ReadColor("LightNormal", normalCaptionLeftColor);
                // The highlighted and text colours get no fallback in this method: where the style
                // omits them, they keep what they held before the call.
                caption.ReadColor("DarkHighlighted", m_clrTaskGroupCaptionDarkHighlighted);
                caption.ReadColor("LightHighlighted", m_clrTaskGroupCaptionLightHighlighted);
                caption.ReadColor("TextNormal", m_clrTaskGroupCaptionTextNormal);
                caption.ReadColor("TextHighlighted", m_clrTaskGroupCaptionTextHighlighted);
            }
            CVrxPStyleReader area;
            if (normal.ReadSection("AREA", area))
            {
                // Dark is the bottom of the group's area and light is its top. SPECIAL below
                // follows the same pairing.
                area.ReadColor("DarkNormal", normalGroupBottomColor);
                area.ReadColor("LightNormal", normalGroupTopColor);
            }
        }
        // SPECIAL is read once for both its caption and its area.
        CVrxPStyleReader special;
        if (group.ReadSection("SPECIAL", special))
        {
            CVrxPStyleReader caption;
            if (special.ReadSection("CAPTION", caption))
            {
                caption.ReadColor("DarkNormal", m_clrTaskSpecialCaptionDarkNormal);
                caption.ReadColor("LightNormal", m_clrTaskSpecialCaptionLightNormal);
                caption.ReadColor("DarkHighlighted", m_clrTaskSpecialCaptionDarkHighlighted);
                caption.ReadColor("LightHighlighted", m_clrTaskSpecialCaptionLightHighlighted);
                caption.ReadColor("TextNormal", m_clrTaskSpecialCaptionTextNormal);
                caption.ReadColor("TextHighlighted", m_clrTaskSpecialCaptionTextHighlighted);
            }
            CVrxPStyleReader area;
            if (special.ReadSection("AREA", area))
            {
                area.ReadColor("DarkNormal", specialGroupBottomColor);
                area.ReadColor("LightNormal", specialGroupTopColor);
            }
        }
        // The pen is rebuilt only when a new colour was read, which keeps groupBorderPen and
        // groupBorderColor in step.
        if (group.ReadColor("BORDER", groupBorderColor))
            RemakePen(groupBorderPen, groupBorderColor);
    }
    // PaintTasksPaneScrollButton draws image 0 of this renderer for a button at rest and image 1
    // for a hot one.
    section.ReadRenderer("SCROLL_BUTTON", m_rndTaskScrollButton, 18056);
}

// Must run before ReadGrid, which copies these nine colours as the starting point for grid
// headers. No fallbacks are set here, so a missing HEADER section leaves the members as they were.
void CVrxPVisualManager2007::ReadHeader(CVrxPStyleReader& style)
{
    CVrxPStyleReader section;
    if (!style.ReadSection("HEADER", section))
        return;
    section.ReadColor("NormalStart", m_clrHeaderNormalStart);
    section.ReadColor("NormalFinish", m_clrHeaderNormalFinish);
    section.ReadColor("NormalBorder", m_clrHeaderNormalBorder);
    section.ReadColor("HighlightedStart", m_clrHeaderHighlightedStart);
    section.ReadColor("HighlightedFinish", m_clrHeaderHighlightedFinish);
    section.ReadColor("HighlightedBorder", m_clrHeaderHighlightedBorder);
    section.ReadColor("PressedStart", m_clrHeaderPressedStart);
    section.ReadColor("PressedFinish", m_clrHeaderPressedFinish);
    section.ReadColor("PressedBorder", m_clrHeaderPressedBorder);
}

// Builds the grid colours in layers: global bar colours and the header control's colours first,
// then whatever GRID supplies. It relies on ReadHeader having already run for the same style.
void CVrxPVisualManager2007::ReadGrid(CVrxPStyleReader& style)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    m_clrGridLeftOffset = globals.colorBarFace;
    m_clrGridGroupLine = globals.colorBarShade;
    // Without a HEADER inside GRID, a grid header looks just like the header control, pressed
    // state included.
    m_clrGridHeaderNormalStart = m_clrHeaderNormalStart;
    m_clrGridHeaderNormalFinish = m_clrHeaderNormalFinish;
    m_clrGridHeaderNormalBorder = m_clrHeaderNormalBorder;
    m_clrGridHeaderPressedStart = m_clrHeaderPressedStart;
    m_clrGridHeaderPressedFinish = m_clrHeaderPressedFinish;
    m_clrGridHeaderPressedBorder = m_clrHeaderPressedBorder;

    CVrxPStyleReader section;
    if (!style.ReadSection("GRID", section))
        return;
    CVrxPStyleReader header;
    if (section.ReadSection("HEADER", header))
    {
        header.ReadColor("NormalStart", m_clrGridHeaderNormalStart);
        header.ReadColor("NormalFinish", m_clrGridHeaderNormalFinish);
        header.ReadColor("NormalBorder", m_clrGridHeaderNormalBorder);
        // Without pressed colours a pressed header is the normal one reversed.
        m_clrGridHeaderPressedStart = m_clrGridHeaderNormalFinish;
        // These three assignments must sit between the Normal and the Pressed reads. If the style
        // gives NormalStart A and NormalFinish B but no pressed colours, the pressed header runs
        // from B to A with the normal border. The pressed colours copied from the header control
        // above are dropped as soon as GRID has its own HEADER.
        m_clrGridHeaderPressedFinish = m_clrGridHeaderNormalStart;
        m_clrGridHeaderPressedBorder = m_clrGridHeaderNormalBorder;
        header.ReadColor("PressedStart", m_clrGridHeaderPressedStart);
        header.ReadColor("PressedFinish", m_clrGridHeaderPressedFinish);
        header.ReadColor("PressedBorder", m_clrGridHeaderPressedBorder);
        // The separator pen is remade only if the style names a colour, so noColor is just a
        // starting value and the existing pen survives when the key is absent.
        COLORREF colorSeparator = noColor;
        if (header.ReadColor("Separator", colorSeparator))
            RemakePen(m_penGridSeparator, colorSeparator);
    }
    // The two expand box colours become pens, not stored colours. Each pen is left alone when its
    // key is missing.
    COLORREF colorLight = globals.colorLight;
    if (section.ReadColor("ExpandBoxLight", colorLight))
        RemakePen(lightLinePen, colorLight);
    COLORREF colorDark = globals.colorShade;
    if (section.ReadColor("ExpandBoxDark", colorDark))
        RemakePen(darkLinePen, colorDark);
    section.ReadColor("LeftOffset", m_clrGridLeftOffset);
    section.ReadColor("GroupLine", m_clrGridGroupLine);
    // The sub-line colour is taken after GroupLine has been read, so a style that gives only
    // GroupLine colours both kinds of line alike. Moved above that read, it would pick up the
    // global shade instead.
    m_clrGridGroupSubLine = m_clrGridGroupLine;
    section.ReadColor("GroupSubLine", m_clrGridGroupSubLine);
}

// All four text colours start from m_clrCaptionBarText, so the caption bar's colour has to be
// settled before this runs. The subsections then replace them one by one.
void CVrxPVisualManager2007::ReadOutlook(CVrxPStyleReader& style)
{
    m_clrOutlookCaptionText = m_clrOutlookPageButtonTextNormal = m_clrOutlookPageButtonTextHighlighted =
        m_clrOutlookPageButtonTextPressed = m_clrCaptionBarText;
    CVrxPStyleReader section;
    if (!style.ReadSection("OUTLOOK", section))
        return;
    CVrxPStyleReader caption;
    if (section.ReadSection("CAPTION", caption))
        caption.ReadColor("TextNormal", m_clrOutlookCaptionText);
    CVrxPStyleReader pageButton;
    if (section.ReadSection("PAGEBUTTON", pageButton))
    {
        // PaintPushButtonFace asks this renderer whether it has images and falls back to gradients
        // if not, so a style may leave BACK out. With images, it picks index 0 to 3 by the
        // button's state.
        pageButton.ReadRenderer("BACK", m_rndOutlookPageButtonBack, 18067);
        pageButton.ReadColor("TextNormal", m_clrOutlookPageButtonTextNormal);
        pageButton.ReadColor("TextHighlighted", m_clrOutlookPageButtonTextHighlighted);
        pageButton.ReadColor("TextPressed", m_clrOutlookPageButtonTextPressed);
    }
    CVrxPStyleReader bar;
    if (section.ReadSection("BAR", bar))
        bar.ReadRenderer("BACK", m_rndOutlookBarBack, 18068);
}

// Starts from the face gradient, so that must be read first. PaintPopupWindowBackground uses the
// two colours without checking that a style is in force, which makes these fallbacks matter even
// when POPUP is missing.
void CVrxPVisualManager2007::ReadPopup(CVrxPStyleReader& style)
{
    m_clrPopupFillLight = faceGradientLight;
    m_clrPopupFillDark = faceGradientDark;
    CVrxPStyleReader section;
    if (!style.ReadSection("POPUP", section))
        return;
    section.ReadColor("GradientFillLight", m_clrPopupFillLight);
    section.ReadColor("GradientFillDark", m_clrPopupFillDark);
}
