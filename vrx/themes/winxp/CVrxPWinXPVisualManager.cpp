// The Windows XP theme look's data: its constructor, the palette read from
// the theme, and its query answers.

#include "themes/winxp/CVrxPWinXPVisualManager.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPNoColor.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPButton.h"
#include "themes/winxp/VrxPVisualStyleParts.h"

// Holds the state and short answers of the themed look; the drawing proper is left to inherited
// helpers. ReloadPalette is the centre: it refreshes the theme handles, then rebuilds the
// hot-image flag, the task group colours and, for a manager that is not temporary, the shared
// global colours. The queries cache nothing and test the handles or themeOfficeMenus at the moment
// of the call, so their answers follow the last refresh. The constructor ends with that reload, so
// a new manager starts with its palette filled.
IMPLEMENT_DYNCREATE(CVrxPWinXPVisualManager, CVrxPVisualManagerXP)

BOOL CVrxPWinXPVisualManager::themed3DTabs = FALSE;

// The task group colours start as VrxPNoColor, the value that marks a colour the theme did not
// give.
CVrxPWinXPVisualManager::CVrxPWinXPVisualManager(BOOL bTemporary)
    : CVrxPVisualManagerXP(bTemporary), themeOfficeMenus(FALSE), taskGroupBackColor(VrxPNoColor),
      taskGroupTextColor(VrxPNoColor)
{
    // Holds only until the reload at the end of the constructor, which sets the flag again from
    // the theme state.
    shadeHotImages = FALSE;
    taskPaneMarginV = 12;
    taskPaneMarginH = 12;
    taskGroupSpacing = 15;
    taskGroupCaptionHeight = 25;
    taskCaptionIndentH = 13;
    taskCaptionIndentV = 7;
    taskIndentH = 12;
    taskIconTextGap = 5;
    taskSpareMetric = 4;
    spareFlag = TRUE;
    // System colours come first and the theme's are laid over them by the reload; in the other
    // order the refresh would wipe out the theme's values. A temporary manager must not touch the
    // shared globals, so it skips this.
    if (!bTemporary)
        VrxPGlobals().RefreshSysColors();
    CVrxPWinXPVisualManager::ReloadPalette();
}

// Can be run again after a theme change: handles, flag and group colours are set afresh on each
// run. The base reload goes first so that theme values win over those of the XP look.
void CVrxPWinXPVisualManager::ReloadPalette()
{
    CVrxPVisualManagerXP::ReloadPalette();
    shadeHotImages = TRUE;
    // Must precede the IsOpen tests and colour reads below, which would otherwise work on the
    // handles of the previous theme.
    RefreshThemes();
    // Hot images get no shade under a theme.
    if (IsOpen(themeWindow))
        shadeHotImages = FALSE;
    // Cleared before reading, because a failed read leaves its target alone and a colour of the
    // previous theme would stay behind.
    taskGroupBackColor = taskGroupTextColor = VrxPNoColor;
    ReadThemeColor(themeExplorerBar, kExplorerNormalGroupBackground, 0, propertyFillColor, taskGroupBackColor);
    ReadThemeColor(themeExplorerBar, kExplorerNormalGroupBackground, 0, propertyTextColor, taskGroupTextColor);

    // A temporary manager leaves the global colours as the current look set
    // them; a colour the theme does not supply keeps the value it had.
    if (temporary)
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    ReadThemeColor(themeToolbar, 1, 0, propertyTextColor, globals.colorBarText);
    ReadThemeColor(themeToolbar, 1, 0, propertyFillColor, globals.colorBarFace);
    ReadThemeColor(themeToolbar, 1, 0, propertyEdgeLightColor, globals.colorBarLight);
    ReadThemeColor(themeToolbar, 1, 0, propertyEdgeHighlightColor, globals.colorBarLightEdge);
    ReadThemeColor(themeToolbar, 1, 0, propertyEdgeShadowColor, globals.colorBarShade);
    ReadThemeColor(themeToolbar, 1, 0, propertyEdgeDarkShadowColor, globals.colorBarDarkShade);
    ReadThemeColor(themeButton, 1, 0, propertyTextColor, globals.colorButtonText);
    ReadThemeColor(themeButton, 1, 0, propertyFillColor, globals.colorFace);
    ReadThemeColor(themeButton, 1, 0, propertyEdgeLightColor, globals.colorLight);
    ReadThemeColor(themeButton, 1, 0, propertyEdgeHighlightColor, globals.colorLightEdge);
    ReadThemeColor(themeButton, 1, 0, propertyEdgeShadowColor, globals.colorShade);
    ReadThemeColor(themeButton, 1, 0, propertyEdgeDarkShadowColor, globals.colorDarkShade);
}

BOOL CVrxPWinXPVisualManager::HasWindowTheme()
{
    return IsOpen(themeWindow);
}

BOOL CVrxPWinXPVisualManager::UsesFullWidthMenuHighlight()
{
    return themeOfficeMenus;
}

int CVrxPWinXPVisualManager::QueryDockingCaptionExtraHeight()
{
    return 3;
}

BOOL CVrxPWinXPVisualManager::TracksHotTabAlways()
{
    return IsOpen(themeTab);
}

CSize CVrxPWinXPVisualManager::QueryButtonExtraSize()
{
    return IsOpen(themeWindow) ? CSize(2, 2) : CSize(0, 0);
}

CSize CVrxPWinXPVisualManager::QueryCaptionButtonExtraSize()
{
    return IsOpen(themeWindow) ? CSize(1, 1) : CSize(0, 0);
}

// A window that is not a CVrxPButton reaches the helper as a null pointer; the helper's result
// goes back to the caller unchanged.
BOOL CVrxPWinXPVisualManager::PaintThemedButton(CDC* pDC, CRect rect, CWnd* pButton, int nIgnored)
{
    return PaintThemePushButton(pDC, rect, dynamic_cast<CVrxPButton*>(pButton), nIgnored);
}

BOOL CVrxPWinXPVisualManager::PaintThemedComboButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot)
{
    return PaintThemeComboButton(pDC, rect, bDisabled, bDropped, bHot);
}

BOOL CVrxPWinXPVisualManager::PaintThemedComboFrame(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot)
{
    return PaintThemeComboFrame(pDC, rect, bDisabled, bDropped, bHot);
}

// Keep this test in step with the close button branch of PaintButtonBorder, which draws the themed
// part under the same four conditions.
BOOL CVrxPWinXPVisualManager::UsesThemedCloseButton(CWnd* pButton)
{
    const CVrxPButton* pLibraryButton = dynamic_cast<CVrxPButton*>(pButton);
    return IsOpen(themeWindow) && pLibraryButton != nullptr && pLibraryButton->IsThemed() &&
           pLibraryButton->closeButton;
}

int CVrxPWinXPVisualManager::QueryMenuOffset()
{
    return themeOfficeMenus ? 0 : 1;
}

BOOL CVrxPWinXPVisualManager::ConnectsMenuToButton()
{
    return themeOfficeMenus;
}

// A null window gives FALSE, and the null test must stay ahead of the style calls. The static
// switch has to be on as well as the tab theme open.
BOOL CVrxPWinXPVisualManager::UsesTabTheme(const CVrxPBaseTabWnd* pTabWnd) const
{
    return themed3DTabs && IsOpen(themeTab) && pTabWnd != nullptr && !pTabWnd->IsFlatTabStyle() &&
           !(pTabWnd->IsSlantedTabStyle() || pTabWnd->IsNarrowSlantedTabStyle());
}
