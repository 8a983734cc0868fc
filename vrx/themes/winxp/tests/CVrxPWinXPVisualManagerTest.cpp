// The Windows XP theme look without a theme (as under Wine: it draws as the
// XP look, save for the operations that fall back to the base look) and
// with a test double of the visual-styles entry points, whose calls are
// recorded as (class, part, state).

#include "themes/winxp/CVrxPWinXPVisualManager.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPStatusBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPContrast.h"
#include "foundation/tests/TestCanvas.h"
#include "docking/VrxPBarStyles.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "themes/tests/LookTestBackground.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// One recorded call to draw a theme part. The equality lets whole vectors of calls be compared, so
// a missing, extra or reordered call fails a test.
struct Drawn
{
    std::wstring themeClass;
    int part;
    int state;
    bool operator==(const Drawn& other) const
    {
        return themeClass == other.themeClass && part == other.part && state == other.state;
    }
};

// Used by the test library when a comparison fails: the tab pane prints as "TAB 9/0". The class
// names are plain ASCII, so narrowing them character by character loses nothing.
std::ostream& operator<<(std::ostream& os, const Drawn& d)
{
    return os << std::string(d.themeClass.begin(), d.themeClass.end()) << " " << d.part << "/" << d.state;
}

// Both lists are shared by all the tests in the file. The names are looked up by handle, so
// g_xpOpened must not be emptied while a look still holds handles from the double.
std::vector<std::wstring> g_xpOpened;
std::vector<Drawn> g_xpDrawn;
// Where each part of g_drawn went.
std::vector<CRect> g_drawnRects;
// Colours the double's theme supplies: TOOLBAR and BUTTON properties answer
// RGB(property - 3800, class, 7); other classes have none.
HTHEME WINAPI OpenThemeDouble(HWND, LPCWSTR lpszClass)
{
    // The handle is the name's position counted from 1, so it is not null, which would mean that
    // no theme could be opened. The first class opened gets 1, and ClassOf takes the 1 off again.
    g_xpOpened.push_back(lpszClass);
    return reinterpret_cast<HTHEME>(static_cast<INT_PTR>(g_xpOpened.size()));
}
// Closing leaves the name in the list, so the numbers of the other handles stay right.
HRESULT WINAPI CloseThemeDouble(HTHEME)
{
    return S_OK;
}
const std::wstring& ClassOf(HTHEME hTheme)
{
    return g_xpOpened[static_cast<size_t>(reinterpret_cast<INT_PTR>(hTheme)) - 1];
}
// When set, every part drawn shows as its top row in this colour, so a
// mirrored part shows it at its bottom.
COLORREF g_topRow = static_cast<COLORREF>(-1);
// When set, every part drawn is filled whole in this colour first.
COLORREF g_partFill = static_cast<COLORREF>(-1);
// Records the call and leaves the canvas alone unless one of the two colours is set. Several tests
// rely on that: pixels still in the background colour show that nothing but theme parts was drawn.
HRESULT WINAPI DrawThemeBackgroundDouble(HTHEME hTheme, HDC hDC, int nPart, int nState, const RECT* pRect,
                                         const RECT*)
{
    g_xpDrawn.push_back(Drawn{ClassOf(hTheme), nPart, nState});
    g_drawnRects.push_back(*pRect);
    if (g_partFill != static_cast<COLORREF>(-1))
        CDC::FromHandle(hDC)->FillSolidRect(pRect, g_partFill);
    // The row comes after the fill, so it shows even when both colours are set.
    if (g_topRow != static_cast<COLORREF>(-1))
        CDC::FromHandle(hDC)->FillSolidRect(pRect->left, pRect->top, pRect->right - pRect->left, 1, g_topRow);
    return S_OK;
}
HRESULT WINAPI GetThemeColorDouble(HTHEME hTheme, int, int, int nProperty, COLORREF* pColor)
{
    const std::wstring& name = ClassOf(hTheme);
    // Property 3803 of TOOLBAR gives RGB(3, 1, 7) and of BUTTON RGB(3, 2, 7). An expected colour
    // thus names both the property and the class it was read from.
    if (name == L"TOOLBAR")
        *pColor = RGB(nProperty - 3800, 1, 7);
    else if (name == L"BUTTON")
        *pColor = RGB(nProperty - 3800, 2, 7);
    else
        return E_FAIL;
    return S_OK;
}

CVrxPThemeWrapper::EntryPoints ThemeDouble()
{
    CVrxPThemeWrapper::EntryPoints entries;
    entries.openThemeData = OpenThemeDouble;
    entries.closeThemeData = CloseThemeDouble;
    entries.drawThemeBackground = DrawThemeBackgroundDouble;
    entries.getThemeColor = GetThemeColorDouble;
    return entries;
}

// Two canvases alike pixel for pixel.
int DifferentPixels(const TestCanvas& a, const TestCanvas& b)
{
    int nDifferent = 0;
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++)
            nDifferent += a.Pixel(x, y) != b.Pixel(x, y);
    return nDifferent;
}

class WinXPLookTest : public ::testing::Test
{
protected:
    // Starts each test without a theme, on fixed display settings, so that the machine's own
    // theme, colour depth or contrast setting does not decide the result. The records are cleared
    // last, once the look has let go of the entry points it had.
    void SetUp() override
    {
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
        g.RefreshSysColors();
        g.bitsPerPixel = 32;
        g.highContrastBlack = g.highContrastWhite = FALSE;
        look.BindEntryPoints(CVrxPThemeWrapper::EntryPoints());
        look.ReloadPalette();
        xp.ReloadPalette();
        g_xpOpened.clear();
        g_xpDrawn.clear();
        g_drawnRects.clear();
    }
    // These values are static or global and would leak into the next test. The system colours are
    // read again because a look may have written theme colours over them.
    void TearDown() override
    {
        g_topRow = static_cast<COLORREF>(-1);
        g_partFill = static_cast<COLORREF>(-1);
        CVrxPWinXPVisualManager::themed3DTabs = FALSE;
        g.RefreshSysColors();
    }
    // Opening the theme does not reload the palette here; tests that need the theme's colours call
    // ReloadPalette themselves. The opened names are kept, since the look's new handles point at
    // them.
    void UseThemeDouble()
    {
        look.BindEntryPoints(ThemeDouble());
        g_xpDrawn.clear();
        g_drawnRects.clear();
    }

    CVrxPGlobals& g = VrxPGlobals();
    // TRUE makes a temporary look, one that leaves the global colours alone, so the three looks
    // can stand side by side.
    CVrxPWinXPVisualManager look{TRUE};
    CVrxPVisualManagerXP xp{TRUE};
    CVrxPVisualManager base{TRUE};
};

// Runs the same drawings through the theme look and the XP look on two canvases and asks for equal
// pixels.
TEST_F(WinXPLookTest, WithoutAThemeItDrawsAsTheXPLook)
{
    // Each entry takes a base pointer, so one piece of drawing code reaches whichever look is
    // passed in through its virtual methods.
    const std::vector<std::pair<const char*, std::function<void(CVrxPVisualManager*, CDC*)>>> draws = {
        {"hot button",
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             CVrxPToolbarButton button;
             pLook->PaintButtonFace(pDC, &button, CRect(2, 2, 30, 22), CVrxPVisualManager::stateHighlighted);
             pLook->PaintButtonFrame(pDC, &button, CRect(2, 2, 30, 22), CVrxPVisualManager::stateHighlighted);
         }},
        {"gripper",
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             CVrxPBaseControlBar bar;
             pLook->PaintBarGripper(pDC, CRect(0, 0, 10, 24), TRUE, &bar);
         }},
        {"menu item",
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             COLORREF text = 0;
             pLook->PaintMenuItemHighlight(pDC, nullptr, CRect(0, 4, 40, 20), &text);
         }},
        {"tab",
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             CVrxPBaseTabWnd tabs;
             tabs.tabs.resize(2);
             tabs.styleCode = 0;
             tabs.location = CVrxPBaseTabWnd::TabsAtTop;
             tabs.tabArea = CRect(0, 2, 60, 22);
             tabs.activeTab = 0;
             pLook->PaintTabAreaBackground(pDC, tabs.tabArea, &tabs);
             pLook->PaintTab(pDC, CRect(0, 2, 30, 22), 0, TRUE, &tabs);
         }},
        {"caption", [](CVrxPVisualManager* pLook, CDC* pDC) {
             pLook->PaintBarCaption(pDC, nullptr, TRUE, CRect(2, 2, 58, 20), CRect());
         }}};
    for (const auto& draw : draws)
    {
        TestCanvas byLook(60, 24, kBack);
        TestCanvas byXP(60, 24, kBack);
        draw.second(&look, &byLook.DC());
        draw.second(&xp, &byXP.DC());
        EXPECT_EQ(0, DifferentPixels(byLook, byXP)) << draw.first;
        // Two blank canvases would also be equal, so at least one of the 1440 pixels must have
        // changed.
        EXPECT_LT(byXP.Count(CRect(0, 0, 60, 24), kBack), 60 * 24) << draw.first << " drew nothing";
    }
}

// The counterpart of the test above: for these operations the theme look must match the base look,
// and not the XP look where the two differ.
TEST_F(WinXPLookTest, WithoutAThemeFiveOperationsDrawAsTheBaseLook)
{
    struct Draw
    {
        const char* name;
        // The XP look has its own body for it (the others differ from the
        // base look only for windows korvo does not have).
        bool xpDiffers;
        std::function<void(CVrxPVisualManager*, CDC*)> draw;
    };
    const std::vector<Draw> draws = {
        {"bar border", true,
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             CVrxPBaseControlBar bar;
             bar.barStyle = CVrxPBaseControlBar::borderAny;
             CRect rect(0, 0, 60, 24);
             pLook->PaintBarBorder(pDC, &bar, rect);
         }},
        {"mini-frame caption", false,
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             pLook->PaintMiniFrameCaption(pDC, CRect(0, 0, 60, 20), nullptr, FALSE);
         }},
        {"mini-frame border", false,
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             pLook->PaintMiniFrameBorder(pDC, nullptr, CRect(0, 0, 60, 24), CRect(4, 4, 4, 4));
         }},
        {"floating toolbar border", true,
         [](CVrxPVisualManager* pLook, CDC* pDC) {
             pLook->PaintFloatingToolbarBorder(pDC, nullptr, CRect(0, 0, 60, 24), CRect(4, 4, 4, 4));
         }},
        {"tasks pane scroll button", true, [](CVrxPVisualManager* pLook, CDC* pDC) {
             CRect rect(4, 8, 56, 22);
             pLook->PaintTasksPaneScrollButton(pDC, &rect, 4, CVrxPMenuGlyphs::arrowDown, TRUE);
         }}};
    for (const Draw& d : draws)
    {
        TestCanvas byLook(60, 24, kBack);
        TestCanvas byBase(60, 24, kBack);
        TestCanvas byXP(60, 24, kBack);
        d.draw(&look, &byLook.DC());
        d.draw(&base, &byBase.DC());
        d.draw(&xp, &byXP.DC());
        EXPECT_EQ(0, DifferentPixels(byLook, byBase)) << d.name;
        EXPECT_LT(byBase.Count(CRect(0, 0, 60, 24), kBack), 60 * 24) << d.name << " drew nothing";
        // Where the XP look has a body of its own it must differ from the base look here;
        // otherwise a match with the base would not tell which of the two drew.
        if (d.xpDiffers)
        {
            EXPECT_GT(DifferentPixels(byXP, byBase), 0) << d.name << ": the XP look draws it otherwise";
        }
    }
    TestCanvas canvas(60, 20, kBack);
    // The caption also returns a text colour, which a comparison of pixels would miss.
    EXPECT_EQ(base.PaintMiniFrameCaption(&canvas.DC(), CRect(0, 0, 60, 20), nullptr, FALSE),
              look.PaintMiniFrameCaption(&canvas.DC(), CRect(0, 0, 60, 20), nullptr, FALSE));
}

// Asks the same look before and after the double is bound, so the change in the answers comes from
// the theme alone.
TEST_F(WinXPLookTest, QueriesFollowTheOpenWindowTheme)
{
    EXPECT_FALSE(look.HasWindowTheme());
    EXPECT_EQ(CSize(0, 0), look.QueryButtonExtraSize());
    EXPECT_EQ(3, look.QueryDockingCaptionExtraHeight());
    EXPECT_EQ(1, look.QueryMenuOffset());
    EXPECT_FALSE(look.ConnectsMenuToButton());
    EXPECT_TRUE(look.shadeHotImages) << "no theme: hot images keep their shade";
    UseThemeDouble();
    look.ReloadPalette();
    EXPECT_TRUE(look.HasWindowTheme());
    EXPECT_EQ(CSize(2, 2), look.QueryButtonExtraSize());
    EXPECT_EQ(CSize(1, 1), look.QueryCaptionButtonExtraSize());
    EXPECT_TRUE(look.TracksHotTabAlways());
    EXPECT_FALSE(look.shadeHotImages);
}

// Each expected red value is the property number less 3800, and green tells TOOLBAR (1) from
// BUTTON (2). The window colour is checked because no theme value should reach it.
TEST_F(WinXPLookTest, ThemeColoursReplaceTheGlobalsAndMissingOnesStay)
{
    const COLORREF windowBefore = g.colorWindow;
    // Built without TRUE, so this look may write into the global colours; TearDown reads the
    // system's colours again.
    CVrxPWinXPVisualManager current;
    current.BindEntryPoints(ThemeDouble());
    current.ReloadPalette();
    EXPECT_EQ(RGB(3, 1, 7), g.colorBarText);
    EXPECT_EQ(RGB(2, 1, 7), g.colorBarFace);
    EXPECT_EQ(RGB(4, 1, 7), g.colorBarLight);
    EXPECT_EQ(RGB(5, 1, 7), g.colorBarLightEdge);
    EXPECT_EQ(RGB(6, 1, 7), g.colorBarShade);
    EXPECT_EQ(RGB(7, 1, 7), g.colorBarDarkShade);
    EXPECT_EQ(RGB(3, 2, 7), g.colorButtonText);
    EXPECT_EQ(RGB(2, 2, 7), g.colorFace);
    EXPECT_EQ(RGB(7, 2, 7), g.colorDarkShade);
    EXPECT_EQ(windowBefore, g.colorWindow);
    // The double fails for classes other than TOOLBAR and BUTTON, so both task group colours keep
    // the value for no colour.
    EXPECT_EQ(static_cast<COLORREF>(-1), current.taskGroupBackColor) << "the explorer bar supplies none";
    EXPECT_EQ(static_cast<COLORREF>(-1), current.taskGroupTextColor);
}

// The theme is open and its palette loaded, as in the test above, but the look was built as
// temporary. The six globals must be the same before and after.
TEST_F(WinXPLookTest, ATemporaryLookLeavesTheGlobalColoursAlone)
{
    const COLORREF before[] = {g.colorBarText, g.colorBarFace, g.colorBarShade, g.colorButtonText, g.colorFace,
                               g.colorDarkShade};
    UseThemeDouble();
    look.ReloadPalette();
    ASSERT_TRUE(look.HasWindowTheme());
    const COLORREF after[] = {g.colorBarText, g.colorBarFace, g.colorBarShade, g.colorButtonText, g.colorFace,
                              g.colorDarkShade};
    for (size_t i = 0; i < sizeof(before) / sizeof(before[0]); i++)
        EXPECT_EQ(before[i], after[i]) << "colour " << i;
}

TEST_F(WinXPLookTest, ToolbarButtonsTakeTheirThemeStates)
{
    UseThemeDouble();
    struct Case
    {
        UINT style;
        int state;
        int themeState;
    };
    // The order of precedence shows in the rows: disabled beats hot (4, not 2), pressed beats hot
    // (3), and checked goes from 5 to 6 when hot.
    const Case cases[] = {
        {0, CVrxPVisualManager::stateHighlighted, 2},
        {CVrxPToolbarButton::stylePressed, CVrxPVisualManager::stateHighlighted, 3},
        {CVrxPToolbarButton::styleChecked, 0, 5},
        {CVrxPToolbarButton::styleChecked, CVrxPVisualManager::stateHighlighted, 6},
        {CVrxPToolbarButton::styleDisabled, CVrxPVisualManager::stateHighlighted, 4},
        {0, 0, 1},
    };
    TestCanvas canvas(30, 24, kBack);
    for (const Case& c : cases)
    {
        // Cleared for each row, because the check wants the full list of calls. Face and frame
        // together must give one part, so the theme's button is not drawn twice.
        g_xpDrawn.clear();
        CVrxPToolbarButton button;
        button.style = c.style;
        look.PaintButtonFace(&canvas.DC(), &button, CRect(0, 0, 30, 24), c.state);
        look.PaintButtonFrame(&canvas.DC(), &button, CRect(0, 0, 30, 24), c.state);
        EXPECT_EQ(std::vector<Drawn>({{L"TOOLBAR", 1, c.themeState}}), g_xpDrawn) << std::hex << c.style << c.state;
    }
    // A popup menu's item draws nothing in state 0.
    CVrxPPopupMenuBar menuBar;
    CVrxPToolbarMenuButton item(1, NULL, -1, "Open");
    item.parent = &menuBar;
    g_xpDrawn.clear();
    look.PaintButtonFace(&canvas.DC(), &item, CRect(0, 0, 30, 24), 0);
    EXPECT_TRUE(g_xpDrawn.empty());
}

// A status bar, the plain one or a ribbon's, under the theme is its STATUS
// background, nothing else.
TEST_F(WinXPLookTest, AStatusBarTakesTheStatusBackground)
{
    CVrxPStatusBar status;
    CVrxPRibbonStatusBar ribbonStatus;
    // Both bars go through one loop as plain CWnd pointers, so the look has to recognise each kind
    // for itself.
    for (CWnd* pBar : {static_cast<CWnd*>(&status), static_cast<CWnd*>(&ribbonStatus)})
    {
        SCOPED_TRACE(pBar->GetRuntimeClass()->m_lpszClassName);
        // Unbinds the double that the previous pass left behind, so the second bar also starts
        // without a theme.
        look.BindEntryPoints(CVrxPThemeWrapper::EntryPoints());
        g_xpDrawn.clear();
        TestCanvas plain(60, 20, kBack);
        look.PaintBarBackground(&plain.DC(), pBar, CRect(0, 0, 60, 20), CRect(0, 0, 60, 20));
        EXPECT_TRUE(g_xpDrawn.empty()) << "no theme: the XP look's drawing";
        // Only the plain bar is asked to cover all its pixels without a theme; for the ribbon's
        // bar it is enough that no theme part was drawn.
        if (pBar == &status) {
            EXPECT_EQ(0, plain.Count(CRect(0, 0, 60, 20), kBack));
        }
        UseThemeDouble();
        TestCanvas themed(60, 20, kBack);
        look.PaintBarBackground(&themed.DC(), pBar, CRect(0, 0, 60, 20), CRect(0, 0, 60, 20));
        EXPECT_EQ(std::vector<Drawn>({{L"STATUS", 0, 0}}), g_xpDrawn);
        // The double paints nothing, so all 1200 pixels must still be background. Any other
        // drawing over or under the STATUS part would show here.
        EXPECT_EQ(60 * 20, themed.Count(CRect(0, 0, 60, 20), kBack));
    }
}

// Under the theme a separator is the toolbar theme's, except in a popup
// menu drawn with the XP look's menus: the XP look's line there.
TEST_F(WinXPLookTest, AMenuSeparatorIsTheXPLooksLineWithTheXPMenus)
{
    CVrxPPopupMenuBar menuBar;
    CVrxPToolBar toolbar;
    UseThemeDouble();
    const struct
    {
        const char* name;
        CVrxPBaseControlBar* pBar;
        BOOL bOfficeMenus;
        bool bThemed;
    } cases[] = {{"menu", &menuBar, FALSE, true},
                 {"menu with the XP look's menus", &menuBar, TRUE, false},
                 {"toolbar with the XP look's menus", &toolbar, TRUE, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        look.themeOfficeMenus = c.bOfficeMenus;
        g_xpDrawn.clear();
        TestCanvas canvas(40, 10, kBack);
        look.PaintSeparator(&canvas.DC(), c.pBar, CRect(0, 2, 40, 8), FALSE);
        EXPECT_EQ(c.bThemed, !g_xpDrawn.empty());
        // A themed separator leaves the canvas blank, since the double only records, while the XP
        // look's line changes pixels. Both checks must agree with the row.
        EXPECT_EQ(c.bThemed, canvas.Count(CRect(0, 0, 40, 10), kBack) == 40 * 10);
    }
    look.themeOfficeMenus = FALSE;
}

// Under the theme a command task without colours of its own is a link in
// the selection colour, hot or not; a label keeps the window text.
TEST_F(WinXPLookTest, ThemedCommandTasksAreInTheSelectionColour)
{
    UseThemeDouble();
    struct Case
    {
        UINT command;
        BOOL hot;
        COLORREF expected;
    };
    // Command 0 makes the task a label; command 1 makes it a link.
    const Case cases[] = {{1, FALSE, g.colorSelection}, {1, TRUE, g.colorSelection}, {0, FALSE, g.colorWindowText}};
    for (const Case& c : cases)
    {
        CTasksPaneTaskItem task;
        task.rect = CRect(0, 0, 120, 16);
        task.text = "Task text";
        task.commandId = c.command;
        TestCanvas canvas(120, 16, kBack);
        look.PaintTask(&canvas.DC(), &task, nullptr, c.hot, 0);
        // Counts pixels of the exact ink, and a handful is enough to show that text was drawn in
        // it. The check below makes sure the other of the two colours does not appear at all.
        EXPECT_GT(canvas.Count(CRect(0, 0, 120, 16), c.expected), 5) << c.command << c.hot;
        const COLORREF other = c.expected == g.colorSelection ? g.colorWindowText : g.colorSelection;
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, 120, 16), other)) << c.command << c.hot;
    }
}

// Draws a row of small controls into one record, so the expected list follows the order of the
// calls. A control that draws no part, or two, shifts every entry after it.
TEST_F(WinXPLookTest, CaptionButtonsAndFrameParts)
{
    UseThemeDouble();
    TestCanvas canvas(40, 40, kBack);
    CVrxPMiniFrameTitleButton pin(CVrxPMiniFrameTitleButton::hitPin, FALSE);
    look.PaintCaptionButton(&canvas.DC(), &pin, TRUE, TRUE, FALSE, FALSE);
    look.PaintCaptionButton(&canvas.DC(), &pin, TRUE, TRUE, FALSE, TRUE);
    look.PaintCaptionButton(&canvas.DC(), &pin, TRUE, TRUE, TRUE, FALSE);
    CVrxPMiniFrameTitleButton close(CVrxPMiniFrameTitleButton::hitPaneClose, FALSE);
    close.highlighted = TRUE;
    look.PaintCaptionButton(&canvas.DC(), &close, TRUE, TRUE, TRUE, FALSE);
    // The same button object goes round again with two flags changed. A button added by the frame
    // takes the window's close part 19 in place of the explorer bar's part 2.
    close.addedByFrame = TRUE;
    close.pushed = TRUE;
    look.PaintCaptionButton(&canvas.DC(), &close, TRUE, TRUE, TRUE, FALSE);
    look.PaintMdiControlButton(&canvas.DC(), CRect(0, 0, 16, 14), SC_CLOSE, CVrxPToolbarButton::stylePressed, TRUE);
    look.PaintMdiControlButton(&canvas.DC(), CRect(0, 0, 16, 14), SC_MINIMIZE, 0, FALSE);
    // Adds no entry to the list: after the minimise button's 16/1 comes the combo box.
    look.PaintMdiControlButton(&canvas.DC(), CRect(0, 0, 16, 14), SC_MAXIMIZE, 0, FALSE);
    look.PaintComboDropButton(&canvas.DC(), CRect(0, 0, 14, 16), FALSE, TRUE, TRUE, nullptr);
    // 0x01 is up pressed and 0x08 is down hot, giving 1/3 and 2/2 in the list.
    look.PaintSpinButton(&canvas.DC(), CRect(0, 0, 14, 20), 0x01 | 0x08, FALSE, nullptr);
    look.PaintSizeGrip(&canvas.DC(), nullptr, CRect(0, 0, 16, 16));
    const std::vector<Drawn> expected = {
        {L"EXPLORERBAR", 3, 4}, // a pin with state 0: the selected pin states
        {L"EXPLORERBAR", 3, 7}, // disabled
        {L"EXPLORERBAR", 3, 1},
        {L"EXPLORERBAR", 2, 2}, // a pane's close button, hot
        {L"WINDOW", 19, 3},     // the frame's own close button, pressed
        {L"WINDOW", 20, 3},
        {L"WINDOW", 16, 1},
        {L"COMBOBOX", 1, 3},
        {L"SPIN", 1, 3},
        {L"SPIN", 2, 2},
        {L"SCROLLBAR", 10, 1},
    };
    EXPECT_EQ(expected, g_xpDrawn);
}

// A vertical spin stacks its halves; a horizontal one puts them side by
// side, the right-pointing part on the right.
TEST_F(WinXPLookTest, SpinHalvesFollowTheSpinsDirection)
{
    UseThemeDouble();
    TestCanvas canvas(30, 20, kBack);
    look.PaintSpinButton(&canvas.DC(), CRect(0, 0, 14, 20), 0x01 | 0x08, FALSE, nullptr);
    // The bits are swapped from the call above: 0x04 makes the up half hot, giving 3/2, and 0x02
    // the down half pressed, giving 4/3.
    look.PaintSpinButton(&canvas.DC(), CRect(0, 0, 30, 14), 0x02 | 0x04, TRUE, nullptr);
    const std::vector<Drawn> expected = {
        {L"SPIN", 1, 3}, {L"SPIN", 2, 2}, {L"SPIN", 3, 2}, {L"SPIN", 4, 3}};
    EXPECT_EQ(expected, g_xpDrawn);
    // Height 20 has its middle at 10, so up ends at 9 and down starts at 10. Width 30 has its
    // middle at 15, so the right half starts there and the left one ends at 14.
    const std::vector<CRect> rects = {CRect(0, 0, 14, 9), CRect(0, 10, 14, 20), CRect(15, 0, 30, 14),
                                      CRect(0, 0, 14, 14)};
    EXPECT_EQ(rects, g_drawnRects);
}

// The mini frame draws its own caption: under a theme it is the theme's
// small caption, and its text reads on whatever colour that has.
TEST_F(WinXPLookTest, UnderAThemeAMiniFrameCaptionIsTheSmallCaptionWithReadableText)
{
    UseThemeDouble();
    look.ReloadPalette();
    // One light and one dark caption, so a fixed text colour could not read on both.
    for (const COLORREF caption : {RGB(255, 255, 255), RGB(10, 36, 106)})
    {
        for (const BOOL bActive : {TRUE, FALSE})
        {
            g_xpDrawn.clear();
            // The double fills the part with the caption colour, so the text colour returned is
            // measured against what is really on the canvas.
            g_partFill = caption;
            TestCanvas canvas(60, 20, kBack);
            const COLORREF ink = look.PaintMiniFrameCaption(&canvas.DC(), CRect(0, 0, 60, 20), nullptr, bActive);
            EXPECT_EQ((std::vector<Drawn>{{L"WINDOW", 2, bActive ? 1 : 2}}), g_xpDrawn);
            EXPECT_GE(VrxPContrastRatio(ink, canvas.Pixel(30, 10)), 3.0) << std::hex << caption << " " << bActive;
        }
    }
}

// Under a theme a floating toolbar and a mini frame keep the base look's
// frame: all four edges, and the ring of the dock a drag is about to make.
TEST_F(WinXPLookTest, UnderAThemeFloatingFramesKeepTheirFrames)
{
    UseThemeDouble();
    look.ReloadPalette();
    // White is unlike the expected frame colours, so a theme part painted over the frame would
    // show up in the pixels checked.
    g_partFill = RGB(255, 255, 255);
    TestCanvas toolbar(40, 30, kBack);
    look.PaintFloatingToolbarBorder(&toolbar.DC(), nullptr, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
    // In a 40 by 30 frame the last column is 39 and the last row 29. The left and top edges are
    // checked for the face colour, the right and bottom for the dark shade, and column 38 for the
    // shade just inside.
    EXPECT_EQ(g.colorBarFace, toolbar.Pixel(0, 15));
    EXPECT_EQ(g.colorBarFace, toolbar.Pixel(20, 0));
    EXPECT_EQ(g.colorBarDarkShade, toolbar.Pixel(39, 15));
    EXPECT_EQ(g.colorBarDarkShade, toolbar.Pixel(20, 29));
    EXPECT_EQ(g.colorBarShade, toolbar.Pixel(38, 15));

    for (const int nMode : {1, 2})
    {
        CVrxPMiniFrameWnd frame;
        // Mode 1 shows the colour for docking to a site and mode 2 the one for joining tabs. The
        // ring is looked for on the left edge, while the right edge must keep its dark shade.
        frame.pendingDockMode = nMode;
        TestCanvas canvas(40, 30, kBack);
        look.PaintMiniFrameBorder(&canvas.DC(), &frame, CRect(0, 0, 40, 30), CRect(4, 4, 4, 4));
        const COLORREF ring = nMode == 1 ? CVrxPVisualManager::dockToSiteColor : CVrxPVisualManager::joinTabsColor;
        EXPECT_EQ(ring, canvas.Pixel(0, 15)) << nMode;
        EXPECT_EQ(g.colorBarDarkShade, canvas.Pixel(39, 15)) << nMode;
    }
}

// The theme's tab pane shows only as the edge the tabs stand on, and a tab
// with a colour of its own shows it inside the theme's outline.
TEST_F(WinXPLookTest, UnderAThemeTheTabRowIsNoBoxAndAColouredTabKeepsItsColour)
{
    UseThemeDouble();
    CVrxPWinXPVisualManager::themed3DTabs = TRUE;
    const COLORREF mark = RGB(250, 0, 0);
    g_topRow = mark;
    CVrxPBaseTabWnd tabs;
    tabs.tabs.resize(2);
    tabs.tabs[1].color = RGB(255, 220, 160);
    tabs.activeTab = 0;
    tabs.location = CVrxPBaseTabWnd::TabsAtTop;
    tabs.tabArea = CRect(0, 4, 100, 24);
    TestCanvas canvas(100, 30, kBack);
    look.PaintTabAreaBackground(&canvas.DC(), tabs.tabArea, &tabs);
    // The area ends at 24, so the pane's strip starts at 23 and its marked top row falls there.
    // Rows 4 to 22 must be free of the mark, or the pane would stand as a box beside the tabs.
    EXPECT_EQ(mark, canvas.Pixel(90, 23)) << "the pane's edge under the tabs";
    for (int y = 4; y < 23; y++)
        EXPECT_NE(mark, canvas.Pixel(90, y)) << "beside the last tab, row " << y;

    look.PaintTab(&canvas.DC(), CRect(40, 4, 80, 24), 1, FALSE, &tabs);
    // The tab's colour fills (42, 6, 79, 22), and these two points lie near opposite corners of
    // it.
    EXPECT_EQ(RGB(255, 220, 160), canvas.Pixel(44, 8));
    EXPECT_EQ(RGB(255, 220, 160), canvas.Pixel(76, 20));
}

// Checks the flag and the style together by the calls recorded: without the flag no style reaches
// the TAB class, and with it only some styles do.
TEST_F(WinXPLookTest, TabsUseTheTabThemeOnlyWithTheFlagAndA3DStyle)
{
    UseThemeDouble();
    TestCanvas canvas(100, 30, kBack);
    CVrxPBaseTabWnd tabs;
    tabs.tabs.resize(2);
    tabs.location = CVrxPBaseTabWnd::TabsAtTop;
    tabs.tabArea = CRect(0, 4, 100, 24);
    tabs.activeTab = 0;
    struct Case
    {
        BOOL flag;
        int style;
        std::vector<Drawn> drawn;
    };
    // With style 0 the list reads pane, then the active tab as pressed (3), then the other as
    // normal (1). With style 6 the area passes the theme test, but PaintTab hands its tabs on.
    const Case cases[] = {
        {FALSE, 0, {}},
        {TRUE, 0, {{L"TAB", 9, 0}, {L"TAB", 1, 3}, {L"TAB", 1, 1}}},
        {TRUE, 1, {}},
        {TRUE, 4, {}},
        {TRUE, 6, {{L"TAB", 9, 0}}}, // a stepped window: the theme's pane, the XP look's tabs
    };
    for (const Case& c : cases)
    {
        CVrxPWinXPVisualManager::themed3DTabs = c.flag;
        tabs.styleCode = c.style;
        g_xpDrawn.clear();
        look.PaintTabAreaBackground(&canvas.DC(), tabs.tabArea, &tabs);
        look.PaintTab(&canvas.DC(), CRect(0, 4, 40, 24), 0, TRUE, &tabs);
        look.PaintTab(&canvas.DC(), CRect(40, 4, 80, 24), 1, FALSE, &tabs);
        EXPECT_EQ(c.drawn, g_xpDrawn) << c.flag << " style " << c.style;
    }
}
// The hot tab takes the hot state; tabs at the bottom are the theme's top
// tabs mirrored, also where the part reaches past the DC's clip box.
TEST_F(WinXPLookTest, HotAndBottomTabsThroughAMirroringBuffer)
{
    UseThemeDouble();
    CVrxPWinXPVisualManager::themed3DTabs = TRUE;
    const COLORREF mark = RGB(250, 0, 0);
    g_topRow = mark;
    CVrxPBaseTabWnd tabs;
    tabs.tabs.resize(3);
    tabs.activeTab = 0;
    // Tab 1 is hot and tab 0 active, so tab 2 is left as the normal one to compare with.
    tabs.highlightedTab = 1;
    tabs.tabArea = CRect(0, 4, 100, 24);

    tabs.location = CVrxPBaseTabWnd::TabsAtTop;
    TestCanvas top(100, 30, kBack);
    look.PaintTab(&top.DC(), CRect(40, 4, 80, 24), 1, FALSE, &tabs);
    look.PaintTab(&top.DC(), CRect(80, 4, 99, 24), 2, FALSE, &tabs);
    EXPECT_EQ((std::vector<Drawn>{{L"TAB", 1, 2}, {L"TAB", 1, 1}}), g_xpDrawn);
    EXPECT_EQ(mark, top.Pixel(60, 4));

    tabs.location = CVrxPBaseTabWnd::TabsAtBottom;
    g_xpDrawn.clear();
    TestCanvas bottom(100, 30, kBack);
    // The pane's edge grows 10 pixels right, past the canvas, and 3 up.
    look.PaintTabAreaBackground(&bottom.DC(), tabs.tabArea, &tabs);
    // The strip covers rows 1 to 4 and its marked top row must come out on row 4. The mark on row
    // 1 would mean the part was drawn but not turned over.
    EXPECT_EQ(mark, bottom.Pixel(50, 4)) << "the pane's top row, mirrored to its bottom";
    EXPECT_NE(mark, bottom.Pixel(50, 1));
    EXPECT_NE(mark, bottom.Pixel(50, 23));
    // A second colour tells the tab's top row from the pane's, which is already on this canvas.
    const COLORREF tabMark = RGB(0, 250, 0);
    g_topRow = tabMark;
    look.PaintTab(&bottom.DC(), CRect(40, 4, 80, 20), 1, FALSE, &tabs);
    EXPECT_EQ((std::vector<Drawn>{{L"TAB", 9, 0}, {L"TAB", 1, 2}}), g_xpDrawn);
    // The tab runs from 4 to 20, so its top row moves from row 4 to row 19.
    EXPECT_EQ(tabMark, bottom.Pixel(60, 19));
    EXPECT_NE(tabMark, bottom.Pixel(60, 4));
    EXPECT_EQ(kBack, bottom.Pixel(60, 28)) << "nothing below the pane";
}
} // namespace

// Under the theme with the XP look's menus, a popup joins its button only
// when that button sits on the menu bar: the popup's border stays open where
// a menu bar's button meets it, and closed under a toolbar's.
TEST_F(WinXPLookTest, WithTheXPMenusOnlyAMenuBarsButtonJoinsItsPopup)
{
    UseThemeDouble();
    look.ReloadPalette();
    look.themeOfficeMenus = TRUE;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    CVrxPMenuBar menuBar;
    CVrxPToolBar toolbar;
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&parent, CBRS_ALIGN_TOP | WS_VISIBLE, 0xE801));
    ASSERT_TRUE(toolbar.CreateWithDefaultStyle(&parent, CBRS_ALIGN_TOP | WS_VISIBLE, 0xE802));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 300, "Item");
    // The same button and popup are built on each bar in turn, so the kind of bar is the one thing
    // that differs.
    for (CVrxPToolBar* pBar : {static_cast<CVrxPToolBar*>(&menuBar), &toolbar})
    {
        const bool bMenuBar = pBar == &menuBar;
        pBar->MoveWindow(0, 0, 200, 30);
        CVrxPToolbarMenuButton button(200, NULL, -1, "File");
        button.AttachToParent(pBar);
        button.rect.SetRect(20, 0, 60, 30);
        CRect rectScreen = button.rect;
        pBar->ClientToScreen(&rectScreen);
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // The popup must leave the menu handle alone, as both passes use the same one and it is
        // destroyed once after the loop.
        pPopup->destroyMenuHandle = FALSE;
        ASSERT_TRUE(pPopup->CreatePopup(&parent, rectScreen.left, rectScreen.bottom, hMenu, FALSE, TRUE));
        pPopup->openingButton = &button;
        CRect rectPopup;
        pPopup->GetWindowRect(&rectPopup);
        const CRect rectFrame(0, 0, 120, 60);
        // The button's left edge in the popup's own coordinates, plus 10, is a point well inside
        // the button's width of 40.
        const int xMeet = rectScreen.left - rectPopup.left + 10;
        TestCanvas canvas(rectFrame.Width(), rectFrame.Height(), kBack);
        look.PaintMenuFrame(&canvas.DC(), pPopup, rectFrame);
        EXPECT_EQ(bMenuBar ? look.toolbarColor : look.menuBorderColor, canvas.Pixel(xMeet, 0))
            << (bMenuBar ? "menu bar" : "toolbar");
        // Column 118 lies to the right of the button, so the border must be closed there for both
        // bars.
        EXPECT_EQ(look.menuBorderColor, canvas.Pixel(rectFrame.right - 2, 0)) << "beyond the button";
        // The button is local to this pass, so the popup must forget it before it is closed.
        pPopup->openingButton = nullptr;
        pPopup->CloseChain();
    }
    ::DestroyMenu(hMenu);
    look.themeOfficeMenus = FALSE;
    // The bars are children of the parent window and are destroyed before it.
    toolbar.DestroyWindow();
    menuBar.DestroyWindow();
    parent.DestroyWindow();
}
