// The 2007 look's RIBBON style section: the strips of categories, panels,
// their buttons, the main panel, the quick access toolbar and the ribbon
// status bar, the seven context colours, and the panels' and ribbon edits'
// colours. The defaults taken before the section apply whether or not the
// style has it.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "themes/2007/CVrxPStyleReader.h"

namespace
{
// Fills the ribbon part of the 2007 look from a nested style description, and empties it again.
// ReadRibbon first seeds text and edit colours from the menu bar, toolbar and global colours, then
// hands the RIBBON section to one reader per area, and these open their own subsections and pass
// over absent ones. The results land in the manager's strips, image lists and colours, which the
// paint methods draw from. Order matters: seeds come before the reads that may replace them, and
// the category comes before the contexts, which start from its text colours.
constexpr int contextCount = 7;
constexpr UINT firstContextBitmap = 18080;
// Only the first four ids of each ten are used below, so the seven contexts run from 18080 to
// 18143 with gaps between them.
constexpr UINT contextBitmapStep = 10;
} // namespace

// Gives ribbon edits the look of plain edits and combo buttons. It copies values, so it has to run
// after those plain colours are final and before ReadRibbonEdit; run later, it would overwrite
// what the style asked for. ReadRibbon does not call it, so the caller has to keep that order.
void CVrxPVisualManager2007::TakeRibbonEditDefaults()
{
    m_clrRibbonEditBorderNormal = m_clrEditBorderNormal;
    m_clrRibbonEditBorderDisabled = m_clrEditBorderDisabled;
    m_clrRibbonEditBorderHighlighted = m_clrEditBorderHighlighted;
    m_clrRibbonEditSelection = m_clrEditSelection;
    // Pressed starts as the plain edit's highlighted border. The copy is not renewed after
    // reading, so a style that changes only BorderHighlighted leaves the pressed border at the
    // plain colour.
    m_clrRibbonEditBorderPressed = m_clrEditBorderHighlighted;
    m_clrRibbonEditButtonGradientStartNormal = m_clrComboButtonGradientStartNormal;
    m_clrRibbonEditButtonGradientFinishNormal = m_clrComboButtonGradientFinishNormal;
    m_clrRibbonEditButtonGradientStartHighlighted = m_clrComboButtonGradientStartHighlighted;
    m_clrRibbonEditButtonGradientFinishHighlighted = m_clrComboButtonGradientFinishHighlighted;
    m_clrRibbonEditButtonGradientStartDisabled = m_clrComboButtonGradientStartDisabled;
    m_clrRibbonEditButtonGradientFinishDisabled = m_clrComboButtonGradientFinishDisabled;
    m_clrRibbonEditButtonGradientStartPressed = m_clrComboButtonGradientStartPressed;
    m_clrRibbonEditButtonGradientFinishPressed = m_clrComboButtonGradientFinishPressed;
    m_clrRibbonEditButtonBorderNormal = m_clrComboButtonBorderNormal;
    m_clrRibbonEditButtonBorderHighlighted = m_clrComboButtonBorderHighlighted;
    m_clrRibbonEditButtonBorderPressed = m_clrComboButtonBorderPressed;
}

// Needs the menu bar and toolbar text colours to be settled already, since they are copied here by
// value. The readers below rely on ReadColor leaving its target alone when a key is absent; that
// is how a seed survives as the default.
void CVrxPVisualManager2007::ReadRibbon(CVrxPStyleReader& style)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    m_clrRibbonCategoryTextNormal = m_clrMenuBarTextNormal;
    m_clrRibbonCategoryTextHighlighted = m_clrMenuBarTextHighlighted;
    m_clrRibbonPanelTextNormal = m_clrToolbarTextNormal;
    m_clrRibbonPanelCaptionTextNormal = m_clrToolbarTextNormal;
    m_clrRibbonPanelTextHighlighted = m_clrToolbarTextHighlighted;
    m_clrRibbonPanelCaptionTextHighlighted = m_clrToolbarTextHighlighted;
    // The four fill colours come from the globals, not from the plain edit as the borders do, and
    // are set again on each read because ReleaseRibbonResources clears them.
    m_clrRibbonEditNormal = globals.colorBarLight;
    m_clrRibbonEditHighlighted = globals.colorBarWindow;
    m_clrRibbonEditPressed = globals.colorBarWindow;
    m_clrRibbonEditDisabled = globals.colorFace;

    CVrxPStyleReader section;
    if (!style.ReadSection("RIBBON", section))
        return;
    // The category must come before the context: ReadRibbonContextColors starts from the
    // category's tab text colours. If the tab sets TextNormal to red and the context names no
    // colours, tab and caption text are red in all seven contexts. Swapped, they would get the
    // menu bar's colour.
    ReadRibbonCategory(section);
    ReadRibbonPanel(section);
    ReadRibbonContext(section);
    ReadRibbonMainAndStatus(section);
}

// Without a CATEGORY section the tab text keeps the menu bar colours seeded in ReadRibbon. TAB is
// optional, and the separator belongs to the category itself, so it is read even when there is no
// TAB.
void CVrxPVisualManager2007::ReadRibbonCategory(CVrxPStyleReader& ribbon)
{
    CVrxPStyleReader category;
    if (!ribbon.ReadSection("CATEGORY", category))
        return;
    category.ReadRenderer("BACK", m_rndRibbonCategoryBack, 18037);
    CVrxPStyleReader tab;
    if (category.ReadSection("TAB", tab))
    {
        tab.ReadRenderer("BUTTON", m_rndRibbonCategoryTab, 18038);
        tab.ReadColor("TextNormal", m_clrRibbonCategoryTextNormal);
        tab.ReadColor("TextHighlighted", m_clrRibbonCategoryTextHighlighted);
    }
    category.ReadRenderer("TAB_SEPARATOR", m_rndRibbonCategoryTabSeparator, 18039);
}

// The same key names mean different things by level: TextNormal inside CAPTION colours the
// caption, while TextNormal directly in PANEL colours the panel's own text. Both were seeded from
// the toolbar beforehand, so a style that sets only the panel's TextNormal leaves the caption in
// the toolbar's colour.
void CVrxPVisualManager2007::ReadRibbonPanel(CVrxPStyleReader& ribbon)
{
    CVrxPStyleReader panel;
    if (!ribbon.ReadSection("PANEL", panel))
        return;
    CVrxPStyleReader back;
    if (panel.ReadSection("BACK", back))
    {
        back.ReadRenderer("TOP", m_rndRibbonPanelBackTop, 18041);
        back.ReadRenderer("BOTTOM", m_rndRibbonPanelBackBottom, 18040);
    }
    CVrxPStyleReader caption;
    if (panel.ReadSection("CAPTION", caption))
    {
        caption.ReadRenderer("LAUNCH_BTN", m_rndRibbonLaunchButton, 18027);
        caption.ReadImageList("LAUNCH_ICON", m_imgRibbonLaunchIcon, 18028);
        caption.ReadColor("TextNormal", m_clrRibbonPanelCaptionTextNormal);
        caption.ReadColor("TextHighlighted", m_clrRibbonPanelCaptionTextHighlighted);
    }
    // Set ahead of the read so that the option is already in force when the images are loaded; the
    // same holds for the default button image in ReadRibbonButtons.
    m_imgRibbonPanelSeparator.SetPremultiplyOnlyWhenNeeded(TRUE);
    panel.ReadImageList("SEPARATOR", m_imgRibbonPanelSeparator, 18042);
    panel.ReadRenderer("QAT", m_rndRibbonPanelQAT, 18064);
    ReadRibbonButtons(panel);
    ReadRibbonEdit(panel);
    panel.ReadColor("TextNormal", m_clrRibbonPanelTextNormal);
    panel.ReadColor("TextHighlighted", m_clrRibbonPanelTextHighlighted);
}

// Several strips come as arrays whose index is fixed by the key's ending: _C is 0 and _M is 1 for
// the menu halves, _S is 0 and _B is 1 for normal buttons, and T, M, B are 0, 1, 2 for panel
// buttons. The painting side has to use the same indexes. The ids do not follow the order of the
// lines (L has 18018, M has 18019), so they cannot be worked out from position.
void CVrxPVisualManager2007::ReadRibbonButtons(CVrxPStyleReader& panel)
{
    CVrxPStyleReader buttons;
    if (!panel.ReadSection("BUTTONS", buttons))
        return;
    buttons.ReadRenderer("BUTTON_GROUP_F", m_rndRibbonBtnGroupF, 18017);
    buttons.ReadRenderer("BUTTON_GROUP_M", m_rndRibbonBtnGroupM, 18019);
    buttons.ReadRenderer("BUTTON_GROUP_L", m_rndRibbonBtnGroupL, 18018);
    buttons.ReadRenderer("BUTTON_GROUP_S", m_rndRibbonBtnGroupS, 18020);
    buttons.ReadRenderer("BUTTON_GROUPMENU_F_C", m_rndRibbonBtnGroupMenuF[0], 18021);
    buttons.ReadRenderer("BUTTON_GROUPMENU_F_M", m_rndRibbonBtnGroupMenuF[1], 18022);
    buttons.ReadRenderer("BUTTON_GROUPMENU_M_C", m_rndRibbonBtnGroupMenuM[0], 18025);
    buttons.ReadRenderer("BUTTON_GROUPMENU_M_M", m_rndRibbonBtnGroupMenuM[1], 18026);
    buttons.ReadRenderer("BUTTON_GROUPMENU_L_C", m_rndRibbonBtnGroupMenuL[0], 18023);
    buttons.ReadRenderer("BUTTON_GROUPMENU_L_M", m_rndRibbonBtnGroupMenuL[1], 18024);
    buttons.ReadRenderer("BUTTON_NORMAL_S", m_rndRibbonBtnNormal[0], 18035);
    buttons.ReadRenderer("BUTTON_NORMAL_B", m_rndRibbonBtnNormal[1], 18034);
    buttons.ReadRenderer("BUTTON_DEFAULT", m_rndRibbonBtnDefault, 18015);
    buttons.ReadRenderer("BUTTON_DEFAULT_ICON", m_rndRibbonBtnDefaultIcon, 18016);
    m_imgRibbonBtnDefaultImage.SetPremultiplyOnlyWhenNeeded(TRUE);
    buttons.ReadImageList("BUTTON_DEFAULT_IMAGE", m_imgRibbonBtnDefaultImage, 18215);
    buttons.ReadRenderer("BUTTON_DEFAULT_QAT", m_rndRibbonBtnDefaultQAT, 18208);
    // The icon strip is only a fallback: it is read when the quick access strip ended up without
    // images, and is otherwise left untouched. The test therefore has to follow the read of
    // BUTTON_DEFAULT_QAT.
    if (!m_rndRibbonBtnDefaultQAT.HasImages())
        buttons.ReadRenderer("BUTTON_DEFAULT_QAT_ICON", m_rndRibbonBtnDefaultQATIcon, 18063);
    buttons.ReadRenderer("BUTTON_MENU_H_C", m_rndRibbonBtnMenuH[0], 18030);
    buttons.ReadRenderer("BUTTON_MENU_H_M", m_rndRibbonBtnMenuH[1], 18031);
    buttons.ReadRenderer("BUTTON_MENU_V_C", m_rndRibbonBtnMenuV[0], 18032);
    buttons.ReadRenderer("BUTTON_MENU_V_M", m_rndRibbonBtnMenuV[1], 18033);
    buttons.ReadRenderer("BUTTON_CHECK", m_rndRibbonBtnCheck, 18014);
    buttons.ReadRenderer("BUTTON_PNL_T", m_rndRibbonBtnPanel[0], 18070);
    buttons.ReadRenderer("BUTTON_PNL_M", m_rndRibbonBtnPanel[1], 18071);
    buttons.ReadRenderer("BUTTON_PNL_B", m_rndRibbonBtnPanel[2], 18072);
}

// Replaces the defaults from ReadRibbon and TakeRibbonEditDefaults with whatever the style names.
// Without a BUTTON section the button part keeps the combo button's colours.
void CVrxPVisualManager2007::ReadRibbonEdit(CVrxPStyleReader& panel)
{
    CVrxPStyleReader edit;
    if (!panel.ReadSection("EDIT", edit))
        return;
    edit.ReadColor("Normal", m_clrRibbonEditNormal);
    edit.ReadColor("Highlighted", m_clrRibbonEditHighlighted);
    edit.ReadColor("Disabled", m_clrRibbonEditDisabled);
    edit.ReadColor("Pressed", m_clrRibbonEditPressed);
    edit.ReadColor("BorderNormal", m_clrRibbonEditBorderNormal);
    edit.ReadColor("BorderHighlighted", m_clrRibbonEditBorderHighlighted);
    edit.ReadColor("BorderDisabled", m_clrRibbonEditBorderDisabled);
    edit.ReadColor("BorderPressed", m_clrRibbonEditBorderPressed);
    edit.ReadColor("Selection", m_clrRibbonEditSelection);
    CVrxPStyleReader button;
    if (!edit.ReadSection("BUTTON", button))
        return;
    button.ReadColor("GradientStartNormal", m_clrRibbonEditButtonGradientStartNormal);
    button.ReadColor("GradientFinishNormal", m_clrRibbonEditButtonGradientFinishNormal);
    button.ReadColor("BtnBorderNormal", m_clrRibbonEditButtonBorderNormal);
    // A button with a picture needs no gradients for its other states, so those keys are skipped
    // once the strip has images. A read that succeeds but yields no images still falls back to
    // colours, hence both tests. The normal state's colours are read above in either case.
    if (!button.ReadRenderer("IMAGE", m_rndRibbonEditButtonImage, 18002) || !m_rndRibbonEditButtonImage.HasImages())
    {
        button.ReadColor("GradientStartHighlighted", m_clrRibbonEditButtonGradientStartHighlighted);
        button.ReadColor("GradientFinishHighlighted", m_clrRibbonEditButtonGradientFinishHighlighted);
        button.ReadColor("GradientStartDisabled", m_clrRibbonEditButtonGradientStartDisabled);
        button.ReadColor("GradientFinishDisabled", m_clrRibbonEditButtonGradientFinishDisabled);
        button.ReadColor("GradientStartPressed", m_clrRibbonEditButtonGradientStartPressed);
        button.ReadColor("GradientFinishPressed", m_clrRibbonEditButtonGradientFinishPressed);
        button.ReadColor("BtnBorderHighlighted", m_clrRibbonEditButtonBorderHighlighted);
        button.ReadColor("BtnBorderDisabled", m_clrRibbonEditButtonBorderDisabled);
    }
    // Seeded here, after the highlighted border may have changed, so a style that names only
    // BtnBorderHighlighted gets the same colour when pressed. This replaces the combo button's
    // pressed border taken as a default earlier. BtnBorderPressed still wins if present, with or
    // without a picture.
    m_clrRibbonEditButtonBorderPressed = m_clrRibbonEditButtonBorderHighlighted;
    button.ReadColor("BtnBorderPressed", m_clrRibbonEditButtonBorderPressed);
}

// The contexts share one set of panel strips, panel text colours and a separator; only the
// category strips differ from colour to colour, and ReadRibbonContextColors makes those.
void CVrxPVisualManager2007::ReadRibbonContext(CVrxPStyleReader& ribbon)
{
    CVrxPStyleReader context;
    if (!ribbon.ReadSection("CONTEXT", context))
        return;
    ReadRibbonContextColors(context);
    CVrxPStyleReader panel;
    if (context.ReadSection("PANEL", panel))
    {
        CVrxPStyleReader back;
        if (panel.ReadSection("BACK", back))
        {
            back.ReadRenderer("TOP", m_rndRibbonContextPanelBackTop, 18074);
            back.ReadRenderer("BOTTOM", m_rndRibbonContextPanelBackBottom, 18073);
        }
        CVrxPStyleReader caption;
        if (panel.ReadSection("CAPTION", caption))
        {
            caption.ReadColor("TextNormal", m_clrRibbonContextPanelCaptionTextNormal);
            caption.ReadColor("TextHighlighted", m_clrRibbonContextPanelCaptionTextHighlighted);
        }
        // ReadRibbon seeds no default for the four context panel text colours. If the style does
        // not name them they keep their previous value, which is noColor after
        // ReleaseRibbonResources.
        panel.ReadColor("TextNormal", m_clrRibbonContextPanelTextNormal);
        panel.ReadColor("TextHighlighted", m_clrRibbonContextPanelTextHighlighted);
    }
    context.ReadRenderer("SEPARATOR", m_rndRibbonContextSeparator, 18075);
}

// One description serves the seven context colours; each takes its own
// four strips, ten bitmap ids apart.
void CVrxPVisualManager2007::ReadRibbonContextColors(CVrxPStyleReader& context)
{
    CVrxPStyleReader category;
    if (!context.ReadSection("CATEGORY", category))
        return;
    // Each description is read once, outside the loop, and then reused seven times with nothing
    // but its bitmap id changed.
    CVrxPRendererInfo back, tab, caption, button;
    category.ReadRendererInfo("BACK", back);
    COLORREF colorTabNormal = m_clrRibbonCategoryTextNormal;
    COLORREF colorTabHighlighted = m_clrRibbonCategoryTextHighlighted;
    // Taken from the ribbon category before the context's TAB is read, so a TextNormal given there
    // changes the tabs but not the caption; the caption has its own key.
    COLORREF colorCaption = m_clrRibbonCategoryTextNormal;
    CVrxPStyleReader tabSection;
    if (category.ReadSection("TAB", tabSection))
    {
        tabSection.ReadRendererInfo("BUTTON", tab);
        tabSection.ReadColor("TextNormal", colorTabNormal);
        tabSection.ReadColor("TextHighlighted", colorTabHighlighted);
    }
    CVrxPStyleReader captionSection;
    if (category.ReadSection("CAPTION", captionSection))
    {
        captionSection.ReadRendererInfo("BACK", caption);
        captionSection.ReadColor("TextNormal", colorCaption);
    }
    category.ReadRendererInfo("BUTTON_DEFAULT", button);
    for (int k = 0; k < contextCount; k++)
    {
        // For k = 2 the base is 18080 + 10 * 2 = 18100, which gives button 18100, tab 18101,
        // caption 18102 and back 18103.
        const int nBase = static_cast<int>(firstContextBitmap + contextBitmapStep * k);
        // The four ids replace whatever the read left in the descriptions, and must be set before
        // the Create calls that use them. The offsets 0 to 3 have to match how the bitmaps are
        // numbered.
        button.bitmapId = nBase;
        tab.bitmapId = nBase + 1;
        caption.bitmapId = nBase + 2;
        back.bitmapId = nBase + 3;
        CVrxPRibbonContextLook& look = m_ctxColors[k];
        look.m_rndBtnDefault.Create(button);
        look.m_rndCaption.Create(caption);
        look.m_rndTab.Create(tab);
        look.m_rndBack.Create(back);
        look.m_clrCaptionText = colorCaption;
        look.m_clrTextNormal = colorTabNormal;
        look.m_clrTextHighlighted = colorTabHighlighted;
    }
}

// Unlike the category and panel readers, this one does not return when a section is absent: MAIN,
// CAPTION, STATUS and BORDERS are independent, and each is simply passed over if the style lacks
// it.
void CVrxPVisualManager2007::ReadRibbonMainAndStatus(CVrxPStyleReader& ribbon)
{
    ribbon.ReadRenderer("MAIN_BUTTON", m_rndRibbonMainButtonRound, 18029);
    CVrxPStyleReader main;
    if (ribbon.ReadSection("MAIN", main))
    {
        // Also frames the main panel's popup; MenuFrameRenderer falls back to the ordinary popup
        // border when this strip has no images.
        main.ReadRenderer("BACK", m_rndRibbonMainBack, 18060);
        main.ReadRenderer("BORDER", m_rndRibbonMainBorder, 18061);
        main.ReadRenderer("BUTTON", m_rndRibbonMainButton, 18062);
    }
    CVrxPStyleReader caption;
    if (ribbon.ReadSection("CAPTION", caption))
    {
        caption.ReadRenderer("QA", m_rndRibbonCaptionQA, 18036);
        caption.ReadRenderer("QA_GLASS", m_rndRibbonCaptionQAGlass, 18211);
    }
    CVrxPStyleReader status;
    if (ribbon.ReadSection("STATUS", status))
    {
        status.ReadRenderer("PANE_BUTTON", m_rndRibbonStatusPaneButton, 18200);
        CVrxPStyleReader slider;
        if (status.ReadSection("SLIDER", slider))
        {
            slider.ReadRenderer("THUMB", m_rndRibbonSliderThumb, 18201);
            slider.ReadRenderer("PLUS", m_rndRibbonSliderPlus, 18202);
            slider.ReadRenderer("MINUS", m_rndRibbonSliderMinus, 18203);
        }
        CVrxPStyleReader progress;
        if (status.ReadSection("PROGRESS", progress))
        {
            // The corners of this strip set the inner area in which PaintRibbonProgressBar draws
            // the other three, so changing them moves the filling as well.
            progress.ReadRenderer("BACK", m_rndRibbonProgressBack, 18204);
            progress.ReadRenderer("NORMAL", m_rndRibbonProgressNormal, 18205);
            progress.ReadRenderer("NORMAL_EXT", m_rndRibbonProgressNormalExt, 18206);
            progress.ReadRenderer("INFINITY", m_rndRibbonProgressInfinity, 18207);
        }
    }
    CVrxPStyleReader borders;
    if (ribbon.ReadSection("BORDERS", borders))
    {
        // Serves three purposes for popups: the frame of the quick access overflow, its width
        // through the left side, and the ground behind panel menus through its interior.
        borders.ReadRenderer("QAT", m_rndRibbonBorderQAT, 18209);
        borders.ReadRenderer("FLOATY", m_rndRibbonBorderFloaty, 18210);
    }
}

// Returns the listed strips, image lists and colours to an empty state, so that a style read
// afterwards does not show through with pictures of the one before. ReadRibbon may have returned
// early, so CleanUp has to cope with strips that were never loaded.
void CVrxPVisualManager2007::ReleaseRibbonResources()
{
    // The loop reaches only what is listed, so a newly added strip needs its own entry, and an
    // array needs one entry per element.
    CVrxPControlRenderer* const renderers[] = {
        &m_rndRibbonCategoryBack,      &m_rndRibbonPanelBackTop,        &m_rndRibbonPanelBackBottom,
        &m_rndRibbonMainBack,          &m_rndRibbonMainButtonRound,     &m_rndRibbonBtnDefault,
        &m_rndRibbonBtnGroupS,         &m_rndRibbonBtnGroupF,           &m_rndRibbonBtnGroupM,
        &m_rndRibbonBtnGroupL,         &m_rndRibbonBtnGroupMenuF[0],    &m_rndRibbonBtnGroupMenuF[1],
        &m_rndRibbonBtnGroupMenuM[0],  &m_rndRibbonBtnGroupMenuM[1],    &m_rndRibbonBtnGroupMenuL[0],
        &m_rndRibbonBtnGroupMenuL[1],  &m_rndRibbonBtnMenuH[0],         &m_rndRibbonBtnMenuH[1],
        &m_rndRibbonBtnMenuV[0],       &m_rndRibbonBtnMenuV[1],         &m_rndRibbonCaptionQA,
        &m_rndRibbonCaptionQAGlass,    &m_rndRibbonCategoryTab,         &m_rndRibbonCategoryTabSeparator,
        &m_rndRibbonPanelQAT,          &m_rndRibbonMainBorder,          &m_rndRibbonMainButton,
        &m_rndRibbonLaunchButton,      &m_rndRibbonBtnDefaultIcon,      &m_rndRibbonBtnDefaultQATIcon,
        &m_rndRibbonBtnDefaultQAT,     &m_rndRibbonBtnPanel[0],         &m_rndRibbonBtnPanel[1],
        &m_rndRibbonBtnPanel[2],       &m_rndRibbonStatusPaneButton,    &m_rndRibbonSliderThumb,
        &m_rndRibbonSliderPlus,        &m_rndRibbonSliderMinus,         &m_rndRibbonProgressBack,
        &m_rndRibbonProgressNormal,    &m_rndRibbonProgressNormalExt,   &m_rndRibbonProgressInfinity,
        &m_rndRibbonBorderQAT,         &m_rndRibbonBorderFloaty,        &m_rndRibbonEditButtonImage,
        &m_rndRibbonContextPanelBackTop, &m_rndRibbonContextPanelBackBottom, &m_rndRibbonContextSeparator};
    for (CVrxPControlRenderer* pRenderer : renderers)
        pRenderer->CleanUp();
    for (CVrxPToolbarImageList* pImages : {&m_imgRibbonPanelSeparator, &m_imgRibbonLaunchIcon,
                                           &m_imgRibbonBtnDefaultImage})
        pImages->RemoveAllImages();
    // Each look holds its four strips itself, so the context strips are released here and not
    // through the array above.
    for (CVrxPRibbonContextLook& look : m_ctxColors)
        look.CleanUp();
    // These colours hold noColor until the next ReadRibbon, so nothing should paint with them in
    // between. The edit's border and gradient colours are not reset here; TakeRibbonEditDefaults
    // overwrites them.
    COLORREF* const colors[] = {&m_clrRibbonCategoryTextNormal,
                                &m_clrRibbonCategoryTextHighlighted,
                                &m_clrRibbonPanelTextNormal,
                                &m_clrRibbonPanelTextHighlighted,
                                &m_clrRibbonPanelCaptionTextNormal,
                                &m_clrRibbonPanelCaptionTextHighlighted,
                                &m_clrRibbonEditNormal,
                                &m_clrRibbonEditHighlighted,
                                &m_clrRibbonEditDisabled,
                                &m_clrRibbonEditPressed,
                                &m_clrRibbonContextPanelTextNormal,
                                &m_clrRibbonContextPanelTextHighlighted,
                                &m_clrRibbonContextPanelCaptionTextNormal,
                                &m_clrRibbonContextPanelCaptionTextHighlighted};
    for (COLORREF* pColor : colors)
        *pColor = noColor;
}
