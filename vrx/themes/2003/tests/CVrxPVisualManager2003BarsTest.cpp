// The 2003 look on real bars: toolbar grippers and separators stop where
// the button padding starts, a docked toolbar's edges continue its client
// gradient, colour bars keep the XP fills, and the status panes, headers and
// small controls take their theme parts where the theme has them.

#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPStatusBar.h"
#include "docking/VrxPBarStyles.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "panes/colours/CVrxPColorBar.h"
#include "panes/edits/CVrxPCalculator.h"
#include "planner/calendar/CVrxPCalendarBar.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "toolbars/CVrxPBaseToolBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPStatusPaneInfo.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "windows/CWnd.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "themes/tests/BrushColor.h"
#include "themes/tests/LookTestBackground.h"
#include "themes/tests/LookTheme.h"

namespace
{
using Part = std::tuple<INT_PTR, int, int>;

class Look2003BarsTest : public LookThemeTest
{
protected:
    void SetUp() override
    {
        LookThemeTest::SetUp();
        UseTheme(L"", L"");
        Reload(look);
        images.SetImageSize(CSize(16, 15));
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        bar.SetBarStyle(CBRS_ALIGN_TOP);
        bar.InsertButtonAt(new CVrxPToolbarButton(100, 0, "Open"));
        bar.SizeForLength(CVrxPToolbarLayout::unlimited, FALSE);
        LookTheme::Drawn().clear();
    }
    void TearDown() override
    {
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        LookThemeTest::TearDown();
    }

    CVrxPVisualManager2003 look{TRUE};
    CVrxPToolbarImageList images;
    CVrxPToolBar bar;
};

// The caption bar's text lies on the caption gradient: white where both
// ends are dark enough for it, black where either is too light.
TEST_F(Look2003BarsTest, TheCaptionBarsTextReadsOnItsGradient)
{
    const struct
    {
        const char* name;
        COLORREF dark;
        COLORREF light;
        COLORREF seen;
    } cases[] = {
        {"dark gradient", RGB(40, 60, 110), RGB(90, 120, 180), RGB(255, 255, 255)},
        {"grey gradient", RGB(155, 155, 155), RGB(200, 200, 200), RGB(0, 0, 0)},
        {"dark to pale", RGB(40, 60, 110), RGB(230, 230, 230), RGB(0, 0, 0)},
    };
    CVrxPCaptionBar captionBar;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        look.captionGradientDark = c.dark;
        look.captionGradientLight = c.light;
        EXPECT_EQ(c.seen, look.QueryCaptionBarTextColor(&captionBar));
        OffscreenBitmap bitmap(40, 20, kBack);
        look.PaintBarBackground(bitmap.Dc(), &captionBar, CRect(0, 0, 40, 20), CRect(0, 0, 40, 20));
        // The ground the text is judged on: light at the top, dark at the foot.
        EXPECT_TRUE(Near(c.light, bitmap.At(20, 0), 12)) << std::hex << bitmap.At(20, 0);
        EXPECT_TRUE(Near(c.dark, bitmap.At(20, 19), 12)) << std::hex << bitmap.At(20, 19);
    }
}

TEST_F(Look2003BarsTest, ToolbarGrippersAndSeparatorsStopShortOfTheButtonPadding)
{
    const int nInsetH = (bar.EffectiveButtonHeight() - 15) / 2;
    ASSERT_GT(nInsetH, 0);
    const int nInsetV = CVrxPToolBar::buttonPaddingX;
    EXPECT_EQ(nInsetH, CVrxPVisualManager2003::ButtonPaddingInset(&bar, TRUE));
    EXPECT_EQ(nInsetV, CVrxPVisualManager2003::ButtonPaddingInset(&bar, FALSE));
    EXPECT_EQ(0, CVrxPVisualManager2003::ButtonPaddingInset(nullptr, TRUE)) << "no toolbar, no inset";

    // A horizontal gripper: the dots of a strip shorter by the inset at both ends.
    OffscreenBitmap upright(10, 40, kBack);
    look.PaintBarGripper(upright.Dc(), CRect(0, 0, 10, 40), TRUE, &bar);
    const std::vector<int> dots = CVrxPVisualManager2003::GripperDotOffsets(40 - 2 * nInsetH);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(4 * static_cast<int>(dots.size()), upright.Count(look.frameColor));
    for (const int nOffset : dots)
        EXPECT_EQ(look.frameColor, upright.At(6, nInsetH + nOffset)) << nOffset;

    // A vertical gripper: the bottom four rows, shorter at left and right.
    OffscreenBitmap flat(40, 10, kBack);
    look.PaintBarGripper(flat.Dc(), CRect(0, 0, 40, 10), FALSE, &bar);
    const std::vector<int> across = CVrxPVisualManager2003::GripperDotOffsets(40 - 2 * nInsetV);
    EXPECT_EQ(4 * static_cast<int>(across.size()), flat.Count(look.frameColor));
    for (const int nOffset : across)
        EXPECT_EQ(look.frameColor, flat.At(nInsetV + nOffset, 6)) << nOffset;

    // A separator: the dark line from the inset to one short of the other
    // inset, the light line one pixel right and down.
    OffscreenBitmap separator(8, 30, kBack);
    look.PaintSeparator(separator.Dc(), &bar, CRect(0, 0, 8, 30), TRUE);
    const COLORREF dark = PenColor(look.separatorPen);
    const COLORREF light = PenColor(look.barHiliteLinePen);
    EXPECT_EQ(kBack, separator.At(3, nInsetH - 1));
    EXPECT_EQ(dark, separator.At(3, nInsetH));
    EXPECT_EQ(dark, separator.At(3, 30 - nInsetH - 2));
    EXPECT_EQ(kBack, separator.At(3, 30 - nInsetH - 1));
    EXPECT_EQ(kBack, separator.At(4, nInsetH));
    EXPECT_EQ(light, separator.At(4, nInsetH + 1));
    EXPECT_EQ(light, separator.At(4, 30 - nInsetH - 1));
}

// The image column is as wide as the images the menu items show, as in
// the XP look: the menus' own image size.
TEST_F(Look2003BarsTest, APopupMenusImageColumnFitsTheMenuImages)
{
    for (const int nImage : {16, 24})
    {
        CVrxPToolBar::SetMenuSizes(CSize(nImage + 7, 22), CSize(nImage, 15));
        CVrxPPopupMenuBar menuBar;
        OffscreenBitmap canvas(100, 20, kBack);
        look.PaintBarBackground(canvas.Dc(), &menuBar, CRect(0, 0, 100, 20), CRect(0, 0, 100, 20), FALSE);
        const int nRight = 2 * look.QueryMenuTextMargin() + nImage + 2;
        EXPECT_EQ(look.menuColor, canvas.At(nRight, 10)) << nImage;
        EXPECT_NE(look.menuColor, canvas.At(nRight - 1, 10)) << nImage;
        EXPECT_TRUE(Near(look.toolbarGradientDark, canvas.At(nRight - 1, 10), 8))
            << nImage << std::hex << " " << canvas.At(nRight - 1, 10);
    }
    CVrxPToolBar::SetMenuSizes(CSize(-1, -1), CSize(-1, -1));
}

TEST_F(Look2003BarsTest, ADockedToolbarsEdgesContinueItsClientGradient)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    CVrxPToolBar docked;
    ASSERT_TRUE(docked.CreateWithDefaultStyle(&parent, CBRS_ALIGN_TOP | CBRS_GRIPPER | WS_VISIBLE, 0xE800));
    CVrxPDockBar site;
    docked.SetDockSite(&site);
    docked.MoveWindow(0, 0, 200, 40);
    CRect rectWindow;
    docked.GetWindowRect(&rectWindow);
    CRect rectClient;
    docked.GetClientRect(&rectClient);
    docked.ClientToScreen(&rectClient);
    const CPoint offset(rectClient.left - rectWindow.left, rectClient.top - rectWindow.top);
    ASSERT_GT(rectWindow.Height(), rectClient.Height()) << "the bar has non-client rows";

    OffscreenBitmap edges(rectWindow.Width(), rectWindow.Height(), kBack);
    const CRect rectAll(0, 0, rectWindow.Width(), rectWindow.Height());
    look.PaintBarBackground(edges.Dc(), &docked, rectAll, CRect(0, 0, 0, 0), TRUE);
    OffscreenBitmap client(rectClient.Width(), rectClient.Height(), kBack);
    const CRect rectInside(0, 0, rectClient.Width(), rectClient.Height());
    look.PaintBarBackground(client.Dc(), &docked, rectInside, rectInside, FALSE);
    // Row for row the client shows what the whole window's gradient has there.
    const int x = rectClient.Width() / 2;
    for (int y = 0; y < rectClient.Height() && y + offset.y < rectWindow.Height() - 1; y++)
        EXPECT_EQ(edges.At(x + offset.x, y + offset.y), client.At(x, y)) << "row " << y;
    // The shadow along the bottom, from two pixels in.
    ASSERT_NE(look.toolbarShadowColor, edges.At(1, rectWindow.Height() - 1));
    EXPECT_EQ(look.toolbarShadowColor, edges.At(2, rectWindow.Height() - 1));
    EXPECT_EQ(look.toolbarShadowColor, edges.At(rectWindow.Width() - 1, rectWindow.Height() - 1));
    docked.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(Look2003BarsTest, ColourBarsKeepTheXPFills)
{
    CVrxPColorBar colours;
    for (const BOOL bToolbar : {FALSE, TRUE})
    {
        colours.isToolbar = bToolbar;
        OffscreenBitmap bitmap(60, 20, kBack);
        look.PaintBarBackground(bitmap.Dc(), &colours, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0));
        // One colour over the whole bar: no image column, no gradient.
        const COLORREF expected = bToolbar ? look.toolbarColor : look.menuColor;
        EXPECT_EQ(60 * 20, bitmap.Count(expected)) << bToolbar;
    }
}

// The calculator and the calendar keep the XP fill, the menu colour with no
// image column, in the 2003 look and in korvo's default look built on it.
TEST_F(Look2003BarsTest, CalculatorAndCalendarKeepTheXPFill)
{
    CVrxPVisualManagerVS2005 vs2005(TRUE);
    Reload(vs2005);
    CVrxPCalculator calculator;
    CVrxPCalendarBar calendar;
    struct Case
    {
        const char* name;
        CVrxPVisualManager2003* look;
        CWnd* bar;
    };
    const Case cases[] = {{"2003 calculator", &look, &calculator},
                          {"2003 calendar", &look, &calendar},
                          {"VS2005 calculator", &vs2005, &calculator},
                          {"VS2005 calendar", &vs2005, &calendar}};
    for (const Case& c : cases)
    {
        OffscreenBitmap bitmap(60, 20, kBack);
        c.look->PaintBarBackground(bitmap.Dc(), c.bar, CRect(0, 0, 60, 20), CRect(0, 0, 0, 0));
        EXPECT_EQ(60 * 20, bitmap.Count(c.look->menuColor)) << c.name;
    }
}

// A popup menu in its plain column mode doubles the image column.
TEST_F(Look2003BarsTest, APlainModePopupMenuDoublesTheImageColumn)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 300, "Item");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&owner, 10, 10, hMenu, FALSE, TRUE));
    CVrxPPopupMenuBar* pMenuBar = pPopup->MenuBar();
    ASSERT_EQ(pPopup, pMenuBar->GetParent());
    const int nSingle = 2 * look.QueryMenuTextMargin() + CVrxPVisualManagerXP::MenuImageWidth() + 2;
    struct Case
    {
        int mode;
        int column;
    };
    for (const Case& c : {Case{2, nSingle}, Case{0, 2 * nSingle}})
    {
        pPopup->menuMode = c.mode;
        OffscreenBitmap canvas(200, 20, kBack);
        look.PaintBarBackground(canvas.Dc(), pMenuBar, CRect(0, 0, 200, 20), CRect(0, 0, 200, 20), FALSE);
        EXPECT_EQ(look.menuColor, canvas.At(c.column, 10)) << c.mode;
        EXPECT_NE(look.menuColor, canvas.At(c.column - 1, 10)) << c.mode;
    }
    pPopup->CloseChain();
    ::DestroyMenu(hMenu);
    owner.DestroyWindow();
}

// Under a theme the themed status bar is the theme's STATUS background, and
// nothing of the look's own gradient.
TEST_F(Look2003BarsTest, AThemedStatusBarIsTheStatusThemesBackground)
{
    const int nOldThemed = CVrxPVisualManager2003::themedStatusBar;
    CVrxPStatusBar status;
    for (const int nThemed : {1, 0})
    {
        CVrxPVisualManager2003::themedStatusBar = nThemed;
        LookTheme::Drawn().clear();
        OffscreenBitmap bitmap(60, 20, kBack);
        look.PaintBarBackground(bitmap.Dc(), &status, CRect(0, 0, 60, 20), CRect(0, 0, 60, 20));
        if (nThemed != 0)
        {
            EXPECT_EQ(std::vector<Part>{Part(LookTheme::statusClass, 0, 0)}, LookTheme::Drawn());
            EXPECT_EQ(60 * 20, bitmap.Count(kBack));
        }
        else
        {
            EXPECT_TRUE(LookTheme::Drawn().empty());
            EXPECT_EQ(0, bitmap.Count(kBack)) << "the bars' gradient";
        }
    }
    CVrxPVisualManager2003::themedStatusBar = nOldThemed;
}

// A separator on a ribbon's status bar is the status theme's pane border
// and nothing of the look's own lines; a plain toolbar keeps its lines.
TEST_F(Look2003BarsTest, ARibbonStatusBarSeparatorIsTheStatusThemesPaneBorder)
{
    CVrxPRibbonStatusBar status;
    LookTheme::Drawn().clear();
    OffscreenBitmap pane(20, 40, kBack);
    look.PaintSeparator(pane.Dc(), &status, CRect(8, 10, 10, 30), TRUE);
    EXPECT_EQ(std::vector<Part>{Part(LookTheme::statusClass, 1, 0)}, LookTheme::Drawn());
    EXPECT_EQ(20 * 40, pane.Count(kBack));

    LookTheme::Drawn().clear();
    OffscreenBitmap toolbar(20, 40, kBack);
    look.PaintSeparator(toolbar.Dc(), &bar, CRect(8, 10, 10, 30), TRUE);
    EXPECT_TRUE(LookTheme::Drawn().empty());
    EXPECT_LT(toolbar.Count(kBack), 20 * 40);
}

// The themed combo frame: a selection-coloured ring one pixel in, only
// while hot or dropped.
TEST_F(Look2003BarsTest, AThemedComboFrameRingsTheHotCombo)
{
    const COLORREF selection = VrxPGlobals().colorSelection;
    for (const BOOL bHot : {FALSE, TRUE})
    {
        OffscreenBitmap bitmap(30, 20, kBack);
        EXPECT_TRUE(look.PaintThemedComboFrame(bitmap.Dc(), CRect(0, 0, 30, 20), FALSE, FALSE, bHot));
        EXPECT_EQ(kBack, bitmap.At(0, 10));
        EXPECT_EQ(bHot ? selection : kBack, bitmap.At(1, 10)) << bHot;
        EXPECT_EQ(bHot ? selection : kBack, bitmap.At(15, 18)) << bHot;
    }
}

TEST_F(Look2003BarsTest, StatusPanesAndSmallControlsTakeTheirThemeParts)
{
    const int nOldThemed = CVrxPVisualManager2003::themedStatusBar;
    struct Case
    {
        int themed;
        UINT style;
        bool paneFrame;
        std::vector<Part> drawn;
    };
    const Case cases[] = {
        {1, 0, false, {Part{LookTheme::statusClass, 1, 0}}},
        {0, 0, true, {Part{LookTheme::statusClass, 1, 0}}},
        {1, CVrxPStatusPaneInfo::styleNoBorders, false, {}},
        {0, CVrxPStatusPaneInfo::styleNoBorders, false, {}},
    };
    for (const Case& c : cases)
    {
        CVrxPVisualManager2003::themedStatusBar = c.themed;
        LookTheme::Drawn().clear();
        OffscreenBitmap bitmap(40, 20, kBack);
        look.PaintStatusPaneBorder(bitmap.Dc(), nullptr, CRect(0, 0, 40, 20), 0, c.style);
        EXPECT_EQ(c.drawn, LookTheme::Drawn()) << c.themed << " " << c.style;
        EXPECT_EQ(c.paneFrame, bitmap.At(0, 10) == look.paneBorderColor) << c.themed << " " << c.style;
    }
    CVrxPVisualManager2003::themedStatusBar = nOldThemed;

    LookTheme::Drawn().clear();
    OffscreenBitmap bitmap(40, 20, kBack);
    look.PaintSizeGrip(bitmap.Dc(), nullptr, CRect(0, 0, 12, 12));
    CRect rectHeader(0, 0, 40, 20);
    look.PaintHeaderItem(nullptr, bitmap.Dc(), &rectHeader, FALSE, TRUE);
    look.PaintPlusMinusBox(bitmap.Dc(), CRect(0, 0, 9, 9), TRUE, kBack);
    EXPECT_TRUE(look.PaintGridHeaderItem(nullptr, bitmap.Dc(), CRect(0, 0, 40, 20), TRUE));
    const std::vector<Part> expected = {Part{LookTheme::scrollBarClass, 10, 1}, Part{LookTheme::headerClass, 1, 2},
                                        Part{LookTheme::treeViewClass, 2, 2}, Part{LookTheme::headerClass, 1, 1}};
    EXPECT_EQ(expected, LookTheme::Drawn());
    EXPECT_EQ(40 * 20, bitmap.Count(kBack)) << "the theme drew every part";
}

TEST_F(Look2003BarsTest, WithoutAThemeStatusPanesAreFramedAsInTheXPLook)
{
    look.BindEntryPoints(CVrxPThemeWrapper::EntryPoints());
    look.ReloadPalette();
    OffscreenBitmap bitmap(40, 20, kBack);
    look.PaintStatusPaneBorder(bitmap.Dc(), nullptr, CRect(0, 0, 40, 20), 0, 0);
    EXPECT_EQ(look.paneBorderColor, bitmap.At(0, 10));
    EXPECT_EQ(look.paneBorderColor, bitmap.At(39, 10));
    EXPECT_EQ(kBack, bitmap.At(20, 10));
    EXPECT_TRUE(LookTheme::Drawn().empty());
}
// A floating toolbar's caption looks the same whether active or not: the
// XP looks' floating-frame colour, the VS2005 look's button shadow; other
// floating frames keep the caption colours.
TEST_F(Look2003BarsTest, AFloatingToolbarsCaptionIsTheSameActiveOrNot)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 100), nullptr, 0));
    CVrxPToolBar floating;
    ASSERT_TRUE(floating.CreateWithDefaultStyle(&owner, CBRS_ALIGN_TOP, 0xE801));
    CVrxPBaseToolBar baseFloating;
    ASSERT_TRUE(baseFloating.Create(nullptr, WS_CHILD | CBRS_ALIGN_TOP, CRect(0, 0, 100, 20), &owner, 0xE802, 0));
    CVrxPVisualManagerVS2005 vs2005(TRUE);
    Reload(vs2005);
    const CRect rect(0, 0, 60, 16);
    CVrxPControlBar* bars[] = {&floating, &baseFloating};
    for (CVrxPControlBar* pBar : bars)
    {
        CVrxPMiniFrameWnd* pFrame = new CVrxPMiniFrameWnd;
        ASSERT_TRUE(pFrame->CreateForBar(pBar, &owner, CRect(10, 10, 110, 50)));
        const char* name = pBar->GetRuntimeClass()->m_lpszClassName;
        for (const BOOL bActive : {FALSE, TRUE})
        {
            OffscreenBitmap xp(60, 16, kBack);
            EXPECT_EQ(VrxPGlobals().colorCaptionText, look.PaintMiniFrameCaption(xp.Dc(), rect, pFrame, bActive));
            EXPECT_EQ(60 * 16, xp.Count(BrushColor(look.floatingFrameBrush))) << name << bActive;
            OffscreenBitmap shade(60, 16, kBack);
            vs2005.PaintMiniFrameCaption(shade.Dc(), rect, pFrame, bActive);
            EXPECT_EQ(60 * 16, shade.Count(::GetSysColor(COLOR_BTNSHADOW))) << name << bActive;
        }
        pFrame->DestroyWindow();
    }
    OffscreenBitmap pane(60, 16, kBack);
    vs2005.PaintMiniFrameCaption(pane.Dc(), rect, nullptr, TRUE);
    EXPECT_EQ(60 * 16, pane.Count(BrushColor(VrxPGlobals().brushActiveCaption)));
    baseFloating.DestroyWindow();
    floating.DestroyWindow();
    owner.DestroyWindow();
}

// With the theme's colours a hot button's gradient runs the way its bar
// lays it out: down a button of a horizontal bar, across one of a vertical
// bar, down when no button is given.
TEST_F(Look2003BarsTest, AHotButtonsGradientFollowsItsLayout)
{
    UseTheme(L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", L"NormalColor");
    Reload(look);
    ASSERT_TRUE(look.useThemeColors);
    const struct
    {
        const char* name;
        bool bButton;
        BOOL bHorizontal;
        bool bDown;
    } cases[] = {{"horizontal bar", true, TRUE, true}, {"vertical bar", true, FALSE, false}, {"no button", false, TRUE, true}};
    const auto isEnd = [this](COLORREF color) {
        return Near(look.hotGradientTop, color, 6) || Near(look.hotGradientBottom, color, 6);
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPToolbarButton button;
        button.horizontal = c.bHorizontal;
        OffscreenBitmap face(30, 30, kBack);
        look.PaintBrushFill(face.Dc(), CRect(0, 0, 30, 30), &look.highlightBrush, c.bButton ? &button : nullptr);
        const COLORREF first = c.bDown ? face.At(15, 0) : face.At(0, 15);
        const COLORREF last = c.bDown ? face.At(15, 29) : face.At(29, 15);
        EXPECT_TRUE(isEnd(first)) << std::hex << first;
        EXPECT_TRUE(isEnd(last)) << std::hex << last;
        EXPECT_FALSE(Near(first, last, 6));
        // Across the gradient's run the colour stays.
        EXPECT_EQ(c.bDown ? face.At(0, 15) : face.At(15, 0), c.bDown ? face.At(29, 15) : face.At(15, 29));
    }
}
} // namespace
