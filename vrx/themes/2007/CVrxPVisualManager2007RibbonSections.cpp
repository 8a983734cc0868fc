// The 2007 look's RIBBON style section: the strips of categories, panels and
// their buttons, and the panels' and ribbon edits' colours. The defaults
// taken before the section apply whether or not the style has it.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "themes/2007/CVrxPStyleReader.h"

void CVrxPVisualManager2007::ReadRibbon(CVrxPStyleReader& style)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    m_clrRibbonPanelTextNormal = m_clrToolbarTextNormal;
    m_clrRibbonPanelTextHighlighted = m_clrToolbarTextHighlighted;
    m_clrRibbonEditNormal = globals.colorBarLight;
    m_clrRibbonEditHighlighted = globals.colorBarWindow;
    m_clrRibbonEditPressed = globals.colorBarWindow;
    m_clrRibbonEditDisabled = globals.colorFace;

    CVrxPStyleReader section;
    if (!style.ReadSection("RIBBON", section))
        return;
    CVrxPStyleReader category;
    if (section.ReadSection("CATEGORY", category))
        category.ReadRenderer("BACK", m_rndRibbonCategoryBack, 18037);
    CVrxPStyleReader panel;
    if (section.ReadSection("PANEL", panel))
    {
        CVrxPStyleReader back;
        if (panel.ReadSection("BACK", back))
        {
            back.ReadRenderer("TOP", m_rndRibbonPanelBackTop, 18041);
            back.ReadRenderer("BOTTOM", m_rndRibbonPanelBackBottom, 18040);
        }
        ReadRibbonButtons(panel);
        CVrxPStyleReader edit;
        if (panel.ReadSection("EDIT", edit))
        {
            edit.ReadColor("Normal", m_clrRibbonEditNormal);
            edit.ReadColor("Highlighted", m_clrRibbonEditHighlighted);
            edit.ReadColor("Disabled", m_clrRibbonEditDisabled);
            edit.ReadColor("Pressed", m_clrRibbonEditPressed);
        }
        panel.ReadColor("TextNormal", m_clrRibbonPanelTextNormal);
        panel.ReadColor("TextHighlighted", m_clrRibbonPanelTextHighlighted);
    }
    section.ReadRenderer("MAIN_BUTTON", m_rndRibbonMainButtonRound, 18029);
    CVrxPStyleReader main;
    if (section.ReadSection("MAIN", main))
        main.ReadRenderer("BACK", m_rndRibbonMainBack, 18060);
}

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
    buttons.ReadRenderer("BUTTON_MENU_H_C", m_rndRibbonBtnMenuH[0], 18030);
    buttons.ReadRenderer("BUTTON_MENU_H_M", m_rndRibbonBtnMenuH[1], 18031);
    buttons.ReadRenderer("BUTTON_MENU_V_C", m_rndRibbonBtnMenuV[0], 18032);
    buttons.ReadRenderer("BUTTON_MENU_V_M", m_rndRibbonBtnMenuV[1], 18033);
    buttons.ReadRenderer("BUTTON_CHECK", m_rndRibbonBtnCheck, 18014);
}

void CVrxPVisualManager2007::ReleaseRibbonResources()
{
    CVrxPControlRenderer* const renderers[] = {
        &m_rndRibbonCategoryBack,     &m_rndRibbonPanelBackTop,     &m_rndRibbonPanelBackBottom,
        &m_rndRibbonMainBack,         &m_rndRibbonMainButtonRound,  &m_rndRibbonBtnDefault,       &m_rndRibbonBtnGroupS,
        &m_rndRibbonBtnGroupF,        &m_rndRibbonBtnGroupM,        &m_rndRibbonBtnGroupL,
        &m_rndRibbonBtnGroupMenuF[0], &m_rndRibbonBtnGroupMenuF[1], &m_rndRibbonBtnGroupMenuM[0],
        &m_rndRibbonBtnGroupMenuM[1], &m_rndRibbonBtnGroupMenuL[0], &m_rndRibbonBtnGroupMenuL[1],
        &m_rndRibbonBtnMenuH[0],      &m_rndRibbonBtnMenuH[1],      &m_rndRibbonBtnMenuV[0],
        &m_rndRibbonBtnMenuV[1]};
    for (CVrxPControlRenderer* pRenderer : renderers)
        pRenderer->CleanUp();
    COLORREF* const colors[] = {&m_clrRibbonPanelTextNormal, &m_clrRibbonPanelTextHighlighted,
                                &m_clrRibbonEditNormal,      &m_clrRibbonEditHighlighted,
                                &m_clrRibbonEditDisabled,    &m_clrRibbonEditPressed};
    for (COLORREF* pColor : colors)
        *pColor = noColor;
}
