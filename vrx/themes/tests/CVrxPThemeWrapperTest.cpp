/*
 * Checks how the theme wrapper turns control flags into theme states, which parts it asks the
 * theme to draw and where, and when drawn parts may be copied instead of drawn again. The state
 * and scheme tests call static functions with plain values. The later ones bind fake theme
 * functions through EntryPoints; these fakes record or count their calls in globals, which the
 * fixtures reset before each test. The cache tests paint the same part through the wrapper and
 * straight by the fake, then compare pixels and draw counts. The last test does the same with the
 * desktop's real theme, if there is one.
 */
#include "themes/CVrxPThemeWrapper.h"

#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPPixelBuffer.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "panes/CVrxPButton.h"
#include "themes/CVrxPThemePartCache.h"
#include "windows/CWnd.h"

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// One row of inputs and the theme state expected for them. States come in blocks of four, normal,
// hot, pressed and disabled: 1 to 4 unchecked, 5 to 8 checked, 9 to 12 mixed.
struct CheckBoxCase
{
    // Tests also pass values outside 0 to 2: 5 gives the mixed block and -1 the unchecked one.
    int state;
    BOOL enabled;
    BOOL pressed;
    BOOL highlighted;
    int themeState;
};

class CheckBoxStateTest : public ::testing::TestWithParam<CheckBoxCase>
{
};

TEST_P(CheckBoxStateTest, MapsToTheThemeState)
{
    const CheckBoxCase& c = GetParam();
    EXPECT_EQ(c.themeState, CVrxPThemeWrapper::CheckBoxState(c.state, c.enabled, c.pressed, c.highlighted));
}

// Within a block, disabled beats pressed and pressed beats hot. A checked box with all flags set
// but disabled is 5 + 3 = 8; enabled, it is 5 + 2 = 7.
INSTANTIATE_TEST_SUITE_P(States, CheckBoxStateTest,
                         ::testing::Values(CheckBoxCase{0, TRUE, FALSE, FALSE, 1},
                                           CheckBoxCase{1, TRUE, FALSE, FALSE, 5},
                                           CheckBoxCase{2, TRUE, FALSE, FALSE, 9},
                                           CheckBoxCase{5, TRUE, FALSE, FALSE, 9},
                                           CheckBoxCase{-1, TRUE, FALSE, FALSE, 1},
                                           CheckBoxCase{1, FALSE, TRUE, TRUE, 8},
                                           CheckBoxCase{1, TRUE, TRUE, TRUE, 7},
                                           CheckBoxCase{0, TRUE, FALSE, TRUE, 2}));

// The arguments are checked, enabled, pressed and highlighted, in that order. Checked adds 4 to a
// base of 1 normal, 2 hot, 3 pressed and 4 disabled, so a checked hot button is 4 + 2 = 6. The
// eight lines reach each of the eight states once.
TEST(RadioButtonStateTest, MapsEveryCombination)
{
    EXPECT_EQ(8, CVrxPThemeWrapper::RadioButtonState(TRUE, FALSE, TRUE, TRUE));
    EXPECT_EQ(4, CVrxPThemeWrapper::RadioButtonState(FALSE, FALSE, FALSE, FALSE));
    EXPECT_EQ(7, CVrxPThemeWrapper::RadioButtonState(TRUE, TRUE, TRUE, FALSE));
    EXPECT_EQ(3, CVrxPThemeWrapper::RadioButtonState(FALSE, TRUE, TRUE, TRUE));
    EXPECT_EQ(6, CVrxPThemeWrapper::RadioButtonState(TRUE, TRUE, FALSE, TRUE));
    EXPECT_EQ(5, CVrxPThemeWrapper::RadioButtonState(TRUE, TRUE, FALSE, FALSE));
    EXPECT_EQ(2, CVrxPThemeWrapper::RadioButtonState(FALSE, TRUE, FALSE, TRUE));
    EXPECT_EQ(1, CVrxPThemeWrapper::RadioButtonState(FALSE, TRUE, FALSE, FALSE));
}

// Here the first flag means disabled, not enabled as in the check box and radio button functions;
// swapping the two senses would turn 1 into 4.
TEST(ComboButtonStateTest, DisabledBeatsDroppedBeatsHot)
{
    EXPECT_EQ(4, CVrxPThemeWrapper::ComboButtonState(TRUE, TRUE, TRUE));
    EXPECT_EQ(3, CVrxPThemeWrapper::ComboButtonState(FALSE, TRUE, TRUE));
    EXPECT_EQ(2, CVrxPThemeWrapper::ComboButtonState(FALSE, FALSE, TRUE));
    EXPECT_EQ(1, CVrxPThemeWrapper::ComboButtonState(FALSE, FALSE, FALSE));
}

// The names and accent hint a theme reports, with the scheme number expected: 1 to 3 for the known
// colour names of Luna, 0 for anything else.
struct SchemeCase
{
    const wchar_t* file;
    const wchar_t* color;
    // FALSE stands for an accent hint that could not be read, which gives 0 whatever the names
    // say.
    BOOL accentRead;
    COLORREF accent;
    int scheme;
};

class SchemeTest : public ::testing::TestWithParam<SchemeCase>
{
};

TEST_P(SchemeTest, TellsTheDefaultThemesColourScheme)
{
    const SchemeCase& c = GetParam();
    EXPECT_EQ(c.scheme, CVrxPThemeWrapper::SchemeOf(c.file, c.color, c.accentRead, c.accent));
}

// The file must be Luna.msstyles in any folder and in either case, so Lunar.msstyles is refused
// although it begins alike. The colour name picks the scheme, and an accent other than 0 cancels
// it.
INSTANTIATE_TEST_SUITE_P(
    Themes, SchemeTest,
    ::testing::Values(SchemeCase{L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", L"NormalColor", TRUE, 0, 1},
                      SchemeCase{L"C:\\Themes\\LUNA.msstyles", L"homestead", TRUE, 0, 2},
                      SchemeCase{L"Luna.msstyles", L"Metallic", TRUE, 0, 3},
                      SchemeCase{L"Luna.msstyles", L"Other", TRUE, 0, 0},
                      SchemeCase{L"Luna.msstyles", L"NormalColor", TRUE, 1, 0},
                      SchemeCase{L"Luna.msstyles", L"NormalColor", FALSE, 0, 0},
                      SchemeCase{L"C:\\Themes\\Lunar.msstyles", L"NormalColor", TRUE, 0, 0},
                      SchemeCase{L"", L"", TRUE, 0, 0}));

// Each paint answers whether its class's theme is open: with visual styles
// off every one is FALSE and the looks draw themselves.
TEST(ThemeWrapperTest, PaintsOnlyWithAnOpenTheme)
{
    // This wrapper is left with the entry points it starts with, so the result depends on the
    // desktop. The expected answers are therefore read from its own handles instead of being
    // fixed.
    CVrxPThemeWrapper wrapper;
    HDC hDC = ::CreateCompatibleDC(NULL);
    // The bitmap is made compatible with the screen, since a new memory DC holds a monochrome one
    // and would give a monochrome bitmap in turn.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(::GetDC(NULL), 100, 20);
    // The old bitmap is kept to be selected back at the end, because a bitmap still selected into
    // a DC cannot be deleted.
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    CDC* pDC = CDC::FromHandle(hDC);
    const BOOL bButton = wrapper.GetThemeHandle(CVrxPThemeWrapper::themeButton) != NULL;
    const BOOL bCombo = wrapper.GetThemeHandle(CVrxPThemeWrapper::themeComboBox) != NULL;
    const BOOL bProgress = wrapper.GetThemeHandle(CVrxPThemeWrapper::themeProgress) != NULL;
    EXPECT_EQ(bButton, wrapper.PaintThemeCheckBox(pDC, CRect(0, 0, 13, 13), FALSE, 1, TRUE, FALSE));
    EXPECT_EQ(bButton, wrapper.PaintThemeRadioButton(pDC, CRect(0, 0, 13, 13), FALSE, TRUE, TRUE, FALSE));
    EXPECT_EQ(bCombo, wrapper.PaintThemeComboButton(pDC, CRect(0, 0, 13, 13), FALSE, FALSE, FALSE));
    EXPECT_EQ(bProgress, wrapper.PaintThemeProgress(pDC, nullptr, CRect(0, 0, 100, 13), 0, 0, 0, 0, 0, TRUE));
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
}
// Doubles of the visual-styles entry points: every class opens, and each
// background painted is recorded.
struct DrawnPart
{
    HTHEME theme;
    int part;
    int state;
    RECT rect;
};
// What the fakes saw, shared by the tests below. The functions bound as entry points are plain
// function pointers without a context argument, so globals are their only way to report.
std::vector<DrawnPart> g_drawn;
std::vector<std::wstring> g_opened;
int g_closed = 0;
COLORREF g_accent = 0;
// What the colour fake returns; a failure code here plays a theme whose accent hint cannot be
// read.
HRESULT g_accentResult = S_OK;
const wchar_t* g_themeFile = L"";
const wchar_t* g_colorName = L"";

// The handle is the class's place in g_opened counted from 1, so it is not NULL and tells which
// class was opened: with WINDOW, TOOLBAR and BUTTON opened first, BUTTON gets 3.
HTHEME WINAPI FakeOpenThemeData(HWND, LPCWSTR lpszClass)
{
    g_opened.push_back(lpszClass);
    return reinterpret_cast<HTHEME>(static_cast<INT_PTR>(g_opened.size()));
}
HRESULT WINAPI FakeCloseThemeData(HTHEME)
{
    g_closed++;
    return S_OK;
}
// The rectangle is copied, since the caller's may be gone by the time a test looks at it. Nothing
// is painted.
HRESULT WINAPI FakeDrawThemeBackground(HTHEME hTheme, HDC, int nPart, int nState, const RECT* pRect, const RECT*)
{
    g_drawn.push_back(DrawnPart{hTheme, nPart, nState, *pRect});
    return S_OK;
}
HRESULT WINAPI FakeGetThemeColor(HTHEME, int, int, int, COLORREF* pColor)
{
    *pColor = g_accent;
    // The colour is written even when the result is a failure, so a caller that ignored the result
    // would see a hint of 0 and take it as read.
    return g_accentResult;
}
// wcsncpy fills the rest of the buffer with zeros, so a name shorter than the buffer is
// terminated.
HRESULT WINAPI FakeGetCurrentThemeName(LPWSTR lpszFile, int nFile, LPWSTR lpszColor, int nColor, LPWSTR, int)
{
    wcsncpy(lpszFile, g_themeFile, static_cast<size_t>(nFile));
    wcsncpy(lpszColor, g_colorName, static_cast<size_t>(nColor));
    return S_OK;
}

// Binds the recording fakes to a wrapper, so that tests can check which theme class, part, state
// and rectangle each paint asks for.
class ThemedPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The records are emptied before binding, because binding opens the classes and Theme()
        // counts places from the start of g_opened.
        g_drawn.clear();
        g_opened.clear();
        g_closed = 0;
        g_accent = 0;
        g_accentResult = S_OK;
        CVrxPThemeWrapper::EntryPoints entries;
        entries.openThemeData = FakeOpenThemeData;
        entries.closeThemeData = FakeCloseThemeData;
        entries.drawThemeBackground = FakeDrawThemeBackground;
        entries.getThemeColor = FakeGetThemeColor;
        entries.getCurrentThemeName = FakeGetCurrentThemeName;
        wrapper.BindEntryPoints(entries);
        g_drawn.clear();
        // No bitmap is selected into this DC. That is enough here, since the bound draw function
        // only records its arguments.
        m_hDC = ::CreateCompatibleDC(NULL);
        pDC = CDC::FromHandle(m_hDC);
    }
    void TearDown() override { ::DeleteDC(m_hDC); }
    // Finds the handle the fake gave for a class by repeating its rule, place plus 1. The first
    // match counts, so after a reopening that did not empty g_opened this is still the older
    // handle.
    HTHEME Theme(const wchar_t* lpszClass) const
    {
        for (size_t i = 0; i < g_opened.size(); i++)
            if (g_opened[i] == lpszClass)
                return reinterpret_cast<HTHEME>(static_cast<INT_PTR>(i + 1));
        return NULL;
    }

    CVrxPThemeWrapper wrapper;
    CDC* pDC = nullptr;

private:
    HDC m_hDC = NULL;
};

TEST_F(ThemedPathTest, OpensTheSeventeenClassesInTheirOrder)
{
    const std::vector<std::wstring> expected = {L"WINDOW",   L"TOOLBAR",     L"BUTTON",   L"STATUS",     L"REBAR",
                                                L"COMBOBOX", L"PROGRESS",    L"HEADER",   L"SCROLLBAR",  L"EXPLORERBAR",
                                                L"TREEVIEW", L"STARTPANEL",  L"TASKBAND", L"TASKBAR",    L"SPIN",
                                                L"TAB",      L"TRACKBAR"};
    // Compared before OpenThemes runs, as the reopening appends the seventeen names once more.
    EXPECT_EQ(expected, g_opened);
    wrapper.OpenThemes();
    // The count was still 0 after SetUp, so these 17 closes come from OpenThemes alone, one for
    // each class opened by the binding.
    EXPECT_EQ(17, g_closed) << "reopening closes every handle first";
}

// Opening is costly: the handles are opened again only for another theme,
// colour scheme or size.
TEST_F(ThemedPathTest, RefreshingOpensAgainOnlyWhenTheThemeChanged)
{
    // SetUp does not touch the theme names, so this test puts the old ones back at its end.
    const wchar_t* const oldFile = g_themeFile;
    const wchar_t* const oldColor = g_colorName;
    g_themeFile = L"luna.msstyles";
    g_colorName = L"NormalColor";
    // Opens the classes under the names just set, so that the first RefreshThemes finds the same
    // theme and has nothing to do.
    wrapper.OpenThemes();
    g_opened.clear();
    g_closed = 0;
    wrapper.RefreshThemes();
    EXPECT_TRUE(g_opened.empty());
    EXPECT_EQ(0, g_closed);

    // Only the colour name changes while the file stays the same, which is enough to close and
    // reopen all 17 classes.
    g_colorName = L"Metallic";
    wrapper.RefreshThemes();
    EXPECT_EQ(17u, g_opened.size()) << "another colour scheme";
    EXPECT_EQ(17, g_closed);

    // The names are still those of the last opening, so a refresh that compared names alone would
    // leave the handles closed.
    wrapper.CloseThemes();
    g_opened.clear();
    wrapper.RefreshThemes();
    EXPECT_EQ(17u, g_opened.size()) << "closed handles are opened again";
    g_themeFile = oldFile;
    g_colorName = oldColor;
}

struct ThemedCheckCase
{
    int state;
    BOOL enabled;
    BOOL pressed;
    BOOL highlighted;
    int themeState;
};

// Follows the state mapping through to the draw call: the theme's part numbers are 3 for a check
// box and 2 for a radio button, both of the BUTTON class.
TEST_F(ThemedPathTest, CheckBoxesAndRadioButtonsPaintTheButtonParts)
{
    const ThemedCheckCase cases[] = {{5, TRUE, FALSE, FALSE, 9},  {-1, TRUE, FALSE, FALSE, 1}, {1, FALSE, TRUE, TRUE, 8},
                                     {2, TRUE, TRUE, TRUE, 11},   {0, TRUE, FALSE, TRUE, 2}};
    for (const ThemedCheckCase& c : cases)
    {
        g_drawn.clear();
        // The highlighted flag comes before the state here, unlike in CheckBoxState, and both are
        // plain integers, so a swap would compile.
        EXPECT_TRUE(wrapper.PaintThemeCheckBox(pDC, CRect(1, 2, 14, 15), c.highlighted, c.state, c.enabled, c.pressed));
        ASSERT_EQ(1u, g_drawn.size());
        EXPECT_EQ(Theme(L"BUTTON"), g_drawn[0].theme);
        EXPECT_EQ(3, g_drawn[0].part);
        EXPECT_EQ(c.themeState, g_drawn[0].state) << "state " << c.state;
        EXPECT_EQ(CRect(1, 2, 14, 15), CRect(g_drawn[0].rect));
    }
    g_drawn.clear();
    EXPECT_TRUE(wrapper.PaintThemeRadioButton(pDC, CRect(0, 0, 13, 13), TRUE, TRUE, TRUE, FALSE));
    ASSERT_EQ(1u, g_drawn.size());
    EXPECT_EQ(2, g_drawn[0].part);
    // Checked, enabled and hot gives 4 + 2 = 6.
    EXPECT_EQ(6, g_drawn[0].state);
}

TEST_F(ThemedPathTest, ProgressDrawsItsChunkInsideTheBar)
{
    // A range of 0 would mean dividing by zero when the chunk's width is worked out, so position
    // 50 draws no chunk and only part 1, the bar, is asked for.
    EXPECT_TRUE(wrapper.PaintThemeProgress(pDC, nullptr, CRect(0, 0, 106, 20), 0, 50, 0, 0, 0, TRUE));
    ASSERT_EQ(1u, g_drawn.size()) << "range 0: the empty bar only";
    EXPECT_EQ(1, g_drawn[0].part);
    g_drawn.clear();
    EXPECT_TRUE(wrapper.PaintThemeProgress(pDC, nullptr, CRect(0, 0, 106, 20), 200, 50, 0, 0, 0, FALSE));
    ASSERT_EQ(2u, g_drawn.size());
    EXPECT_EQ(Theme(L"PROGRESS"), g_drawn[1].theme);
    EXPECT_EQ(3, g_drawn[1].part);
    // The chunk lies 3 pixels inside the bar, which leaves 106 - 6 = 100 to fill. Position 50 of
    // 200 makes it 25 wide, so it runs from x = 3 to 28 and from y = 3 to 17.
    EXPECT_EQ(CRect(3, 3, 3 + 50 * 100 / 200, 17), CRect(g_drawn[1].rect));
}

TEST_F(ThemedPathTest, ComboButtonStatesAndTheHotFrame)
{
    EXPECT_TRUE(wrapper.PaintThemeComboButton(pDC, CRect(0, 0, 16, 16), FALSE, TRUE, TRUE));
    ASSERT_EQ(1u, g_drawn.size());
    EXPECT_EQ(Theme(L"COMBOBOX"), g_drawn[0].theme);
    // Dropped and hot together give the dropped state, 3.
    EXPECT_EQ(3, g_drawn[0].state);
    // The answer is TRUE with no flag set as well, since it tells that the class is open and not
    // that the frame is hot.
    EXPECT_TRUE(wrapper.PaintThemeComboFrame(pDC, CRect(0, 0, 16, 16), FALSE, FALSE, FALSE));
}

// The button's own hot and pushed flags give the state, not its window's.
TEST_F(ThemedPathTest, APushButtonTakesItsStateFromTheButtonsOwnFlags)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 100, 40), nullptr, 0));
    struct Case
    {
        BOOL enabled;
        BOOL highlighted;
        BOOL pushed;
        int themeState;
    };
    // Pressed needs both flags: pushed without highlighted, as when the mouse is dragged off a
    // held button, is drawn normal. Disabled gives 4 whatever the other two say.
    const Case cases[] = {{TRUE, FALSE, FALSE, 1}, {TRUE, TRUE, FALSE, 2}, {TRUE, TRUE, TRUE, 3},
                          {TRUE, FALSE, TRUE, 1},  {FALSE, TRUE, TRUE, 4}};
    for (const Case& c : cases)
    {
        CVrxPButton button;
        ASSERT_TRUE(button.Create("b", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &parent, 1));
        // Enabled is the one input taken from the window; the other two are set on the button
        // object below.
        button.EnableWindow(c.enabled);
        button.highlighted = c.highlighted;
        button.pushed = c.pushed;
        g_drawn.clear();
        EXPECT_TRUE(wrapper.PaintThemePushButton(pDC, CRect(0, 0, 50, 20), &button, 0));
        ASSERT_EQ(1u, g_drawn.size());
        EXPECT_EQ(Theme(L"BUTTON"), g_drawn[0].theme);
        EXPECT_EQ(1, g_drawn[0].part);
        EXPECT_EQ(c.themeState, g_drawn[0].state) << c.enabled << c.highlighted << c.pushed;
        // The window goes before its C++ object leaves scope and before the next round creates
        // another child with the same id.
        button.DestroyWindow();
    }
    parent.DestroyWindow();
}

TEST_F(ThemedPathTest, RebarBackgroundIsStretchedToTheFrame)
{
    CWnd parent;
    // A popup without a border, 300 by 200, with the bar in its corner. In the bar's coordinates
    // its edges are therefore 400 - 100 = 300 and 300 - 100 = 200, although only 100 by 20 was
    // asked for.
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "frame", WS_POPUP, CRect(100, 100, 400, 300), nullptr, 0));
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 100, 20), &parent, 1));
    EXPECT_TRUE(wrapper.PaintThemeRebarBackground(pDC, &bar, CRect(0, 0, 100, 20)));
    ASSERT_EQ(1u, g_drawn.size());
    EXPECT_EQ(Theme(L"REBAR"), g_drawn[0].theme);
    EXPECT_EQ(0, g_drawn[0].part);
    EXPECT_EQ(300, g_drawn[0].rect.right) << "out to the frame's right edge";
    EXPECT_EQ(200, g_drawn[0].rect.bottom);
    bar.DestroyWindow();
    parent.DestroyWindow();
}

// A docked bar's background starts at its frame's corner, so neighbouring
// bars share one picture; a bar anywhere inside a mini frame keeps its own
// corner, even with a window between them.
TEST_F(ThemedPathTest, RebarBackgroundStartsAtTheFramesCornerOutsideAMiniFrame)
{
    // A kind of frame and whether a bar within it starts its background at its own corner, 0, 0,
    // or at the frame's.
    struct Case
    {
        const char* name;
        CWnd* frame;
        BOOL ownCorner;
    };
    const Case cases[] = {{"plain frame", new CFrameWnd, FALSE}, {"mini frame", new CVrxPMiniFrameWnd, TRUE}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(c.frame->CreateEx(0, NULL, "frame", WS_POPUP, CRect(100, 100, 400, 300), nullptr, 0)) << c.name;
        CWnd holder;
        // The window between frame and bar makes the frame a grandparent, so looking at the bar's
        // direct parent alone would miss the mini frame.
        ASSERT_TRUE(holder.CreateEx(0, "STATIC", "", WS_CHILD, CRect(20, 30, 220, 130), c.frame, 1));
        CVrxPBaseControlBar bar;
        ASSERT_TRUE(bar.CreateEx(0, "STATIC", "", WS_CHILD, CRect(5, 5, 105, 25), &holder, 2));
        // Makes sure that the mini frame case is not decided by this query, which says FALSE for
        // both frames.
        ASSERT_FALSE(bar.IsFloatingInMiniFrame()) << c.name << ": a frame hosting no bar is no floating frame";
        g_drawn.clear();
        EXPECT_TRUE(wrapper.PaintThemeRebarBackground(pDC, &bar, CRect(0, 0, 100, 20)));
        ASSERT_EQ(1u, g_drawn.size());
        CRect rectFrame;
        c.frame->GetWindowRect(&rectFrame);
        // The frame is measured in the bar's coordinates instead of being worked out, so a border
        // would do no harm. Without one its corner is at -25, -35, from the offsets 20 + 5 and 30
        // + 5.
        bar.ScreenToClient(&rectFrame);
        // Were the frame's corner at 0, both expected starts would be the same and the checks
        // below could not tell them apart.
        ASSERT_LT(rectFrame.left, 0) << c.name;
        ASSERT_LT(rectFrame.top, 0) << c.name;
        const CRect drawn(g_drawn[0].rect);
        EXPECT_EQ(c.ownCorner ? 0 : rectFrame.left, drawn.left) << c.name;
        EXPECT_EQ(c.ownCorner ? 0 : rectFrame.top, drawn.top) << c.name;
        // The far edges are the frame's in both cases; only the starting corner depends on the
        // kind of frame.
        EXPECT_EQ(rectFrame.right, drawn.right) << c.name;
        EXPECT_EQ(rectFrame.bottom, drawn.bottom) << c.name;
        bar.DestroyWindow();
        holder.DestroyWindow();
        c.frame->DestroyWindow();
    }
}

// Runs the rule of SchemeOf through the bound functions. Metallic gives 3 while the hint is read
// as 0; changing the hint or failing its read each brings the result down to 0.
TEST_F(ThemedPathTest, SchemeComesFromTheThemeNamesAndTheAccentHint)
{
    g_themeFile = L"C:\\WINDOWS\\Resources\\Themes\\LUNA\\LUNA.MSSTYLES";
    g_colorName = L"Metallic";
    EXPECT_EQ(3, wrapper.DetectThemeScheme());
    g_accent = 1;
    EXPECT_EQ(0, wrapper.DetectThemeScheme()) << "accent hint 1";
    g_accent = 0;
    g_accentResult = E_FAIL;
    EXPECT_EQ(0, wrapper.DetectThemeScheme()) << "accent unreadable";
}

// With empty entry points the paints answer FALSE, so that the caller draws itself. The scheme is
// then -1, which is distinct from 0 for a theme that is open but not recognised.
TEST(UnboundThemeTest, WithoutEntryPointsNothingIsThemed)
{
    CVrxPThemeWrapper wrapper;
    wrapper.BindEntryPoints(CVrxPThemeWrapper::EntryPoints());
    HDC hDC = ::CreateCompatibleDC(NULL);
    CDC* pDC = CDC::FromHandle(hDC);
    EXPECT_FALSE(wrapper.PaintThemeCheckBox(pDC, CRect(0, 0, 13, 13), FALSE, 1, TRUE, FALSE));
    EXPECT_FALSE(wrapper.PaintThemeComboFrame(pDC, CRect(0, 0, 13, 13), FALSE, TRUE, TRUE));
    EXPECT_EQ(-1, wrapper.DetectThemeScheme());
    ::DeleteDC(hDC);
}
// A part of the fake theme below: every pixel's colour follows its place in
// the part's rectangle, so a copy put at another place or cut elsewhere
// shows. A part that does not cover its rectangle draws a frame only.
int g_partDraws = 0;
int g_transparencyAsked = 0;
// What the theme says about a part, kept apart from what the part really covers in
// g_partCoversAll, so that a part called partly transparent can still fill its rectangle.
BOOL g_partTransparent = FALSE;
BOOL g_partCoversAll = TRUE;
const int kFrameWidth = 3;

HRESULT WINAPI DrawPatternPart(HTHEME, HDC hDC, int nPart, int nState, const RECT* pRect, const RECT*)
{
    // Counts calls, not pixels: a draw that the clip cuts or hides still counts as one.
    g_partDraws++;
    for (int y = pRect->top; y < pRect->bottom; y++)
        for (int x = pRect->left; x < pRect->right; x++)
        {
            // Red grows by 6 a column and green by 10 a row. Modulo 256 both repeat only after 128
            // steps, more than the 80 by 60 canvases hold, so a copy shifted by even one pixel
            // differs. Blue tells the part and state.
            const int dx = x - pRect->left;
            const int dy = y - pRect->top;
            // The right and bottom edges are exclusive, so this takes in exactly the last
            // kFrameWidth columns and rows.
            const bool bInFrame = dx < kFrameWidth || dy < kFrameWidth || pRect->right - x <= kFrameWidth ||
                                  pRect->bottom - y <= kFrameWidth;
            if (g_partCoversAll || bInFrame)
                ::SetPixelV(hDC, x, y, RGB(dx * 6 % 256, dy * 10 % 256, (nPart * 40 + nState * 20) % 256));
        }
    return S_OK;
}
// Gives one answer for whatever part is asked about and counts the questions, so tests can see
// that the answer is remembered.
BOOL WINAPI FakeIsPartiallyTransparent(HTHEME, int, int)
{
    g_transparencyAsked++;
    return g_partTransparent;
}
const wchar_t* g_partThemeColor = L"NormalColor";
HRESULT WINAPI FakePartThemeName(LPWSTR lpszFile, int nFile, LPWSTR lpszColor, int nColor, LPWSTR, int)
{
    wcsncpy(lpszFile, L"Parts.msstyles", static_cast<size_t>(nFile));
    wcsncpy(lpszColor, g_partThemeColor, static_cast<size_t>(nColor));
    return S_OK;
}

// Two 32-bit canvases in one grey: one drawn on through the wrapper, the
// other straight by the fake theme, each under the same clip.
int PixelsThatDifferBetween(VrxPPixelBuffer& cached, VrxPPixelBuffer& direct)
{
    ::GdiFlush();
    // GDI may hold drawing back in a batch, hence the flush before pixels are read. The top byte
    // is masked out, as GDI drawing does not keep a meaningful value there.
    int nDiffer = 0;
    for (int y = 0; y < cached.Height(); y++)
        for (int x = 0; x < cached.Width(); x++)
            if ((cached.Pixel(x, y) & 0xFFFFFF) != (direct.Pixel(x, y) & 0xFFFFFF))
                nDiffer++;
    return nDiffer;
}

// Paints a part on two equal canvases, through the wrapper on cached and straight by the fake on
// direct. Equal pixels show that a copy is right, and the draw count shows whether it was a copy.
class ThemePartCacheTest : public ::testing::Test
{
protected:
    static const COLORREF background = RGB(90, 120, 150);

    // The work is in Reset so that tests looping over cases can start each of them afresh.
    void SetUp() override { Reset(); }
    // The fake theme bound anew and both canvases grey again.
    void Reset()
    {
        g_partDraws = 0;
        g_transparencyAsked = 0;
        g_partTransparent = FALSE;
        g_partCoversAll = TRUE;
        g_partThemeColor = L"NormalColor";
        g_opened.clear();
        // Binding also drops the copies and opacity answers of the case before; otherwise its
        // first draw would already be a copy.
        wrapper.BindEntryPoints(Entries());
        HBRUSH hBrush = ::CreateSolidBrush(background);
        for (VrxPPixelBuffer* pCanvas : {&cached, &direct})
        {
            // The clip left by the last draw is lifted before filling, or only the area inside it
            // would turn grey again.
            ASSERT_TRUE(pCanvas->IsValid());
            ::SelectClipRgn(pCanvas->DC().GetSafeHdc(), NULL);
            const RECT rectAll = {0, 0, pCanvas->Width(), pCanvas->Height()};
            ::FillRect(pCanvas->DC().GetSafeHdc(), &rectAll, hBrush);
        }
        ::DeleteObject(hBrush);
    }
    // The colour function is not set here, which lets a test add it to get entry points that
    // differ in this one alone.
    static CVrxPThemeWrapper::EntryPoints Entries()
    {
        CVrxPThemeWrapper::EntryPoints entries;
        entries.openThemeData = FakeOpenThemeData;
        entries.closeThemeData = FakeCloseThemeData;
        entries.drawThemeBackground = DrawPatternPart;
        entries.isThemeBackgroundPartiallyTransparent = FakeIsPartiallyTransparent;
        entries.getCurrentThemeName = FakePartThemeName;
        return entries;
    }
    int DrawBoth(const CRect& rect, const CRect* pClip) { return DrawBothThrough(wrapper, rect, pClip); }
    // Through a wrapper (a combo button is part 1 of its class) and
    // straight, the draws of the wrapper counted.
    int DrawBothThrough(CVrxPThemeWrapper& through, const CRect& rect, const CRect* pClip)
    {
        // Each canvas loses its old clip before the new one is applied, as IntersectClipRect can
        // only make a clip smaller.
        for (VrxPPixelBuffer* pCanvas : {&cached, &direct})
        {
            ::SelectClipRgn(pCanvas->DC().GetSafeHdc(), NULL);
            if (pClip != nullptr)
                ::IntersectClipRect(pCanvas->DC().GetSafeHdc(), pClip->left, pClip->top, pClip->right, pClip->bottom);
        }
        const int nBefore = g_partDraws;
        EXPECT_TRUE(through.PaintThemeComboButton(&cached.DC(), rect, FALSE, FALSE, FALSE));
        const int nDraws = g_partDraws - nBefore;
        // Part 1 in state 1 is what the combo button call above asks for with its three flags
        // FALSE.
        DrawPatternPart(NULL, direct.DC().GetSafeHdc(), 1, 1, &rect, nullptr);
        // The straight draw went through the same counter and is taken out again, leaving only the
        // wrapper's draws.
        g_partDraws--;
        return nDraws;
    }
    int PixelsThatDiffer() { return PixelsThatDifferBetween(cached, direct); }

    CVrxPThemeWrapper wrapper;
    VrxPPixelBuffer cached{nullptr, 80, 60};
    VrxPPixelBuffer direct{nullptr, 80, 60};
};

// At an odd place, first under a clip that cuts the part, then whole: the
// copies give the theme's pixels, and an opaque part is drawn by the theme
// only where it was not drawn before.
TEST_F(ThemePartCacheTest, CopiesGiveTheThemesPixelsAndSpareItsDraws)
{
    struct Case
    {
        const char* name;
        BOOL transparent;
        BOOL coversAll;
        // Theme draws expected, in this order, for the clipped paint, the first whole one and two
        // more whole ones together.
        int drawsClipped;
        int drawsWhole;
        int drawsTwiceMore;
    };
    // A part not said to be opaque is drawn straight the first time, whole
    // over two backgrounds the second, and copied from then on only when
    // it covered its rectangle; otherwise it is drawn straight again.
    const Case cases[] = {{"opaque", FALSE, TRUE, 1, 1, 0},
                          {"said partly transparent, covering", TRUE, TRUE, 1, 2, 0},
                          {"partly transparent", TRUE, FALSE, 1, 3, 2}};
    // The clip takes 8 columns off the left, 15 - 7, and 4 rows off the top, 9 - 5, so a copy that
    // took the clip's corner for the part's would show the wrong colours.
    const CRect rect(7, 5, 44, 28);
    const CRect clip(15, 9, 60, 40);
    for (const Case& c : cases)
    {
        Reset();
        g_partTransparent = c.transparent;
        g_partCoversAll = c.coversAll;
        EXPECT_EQ(c.drawsClipped, DrawBoth(rect, &clip)) << c.name;
        EXPECT_EQ(0, PixelsThatDiffer()) << c.name << ", clipped";
        EXPECT_EQ(c.drawsWhole, DrawBoth(rect, nullptr)) << c.name;
        EXPECT_EQ(0, PixelsThatDiffer()) << c.name << ", whole";
        const int nDraws = DrawBoth(rect, nullptr) + DrawBoth(rect, nullptr);
        EXPECT_EQ(c.drawsTwiceMore, nDraws) << c.name;
        EXPECT_EQ(0, PixelsThatDiffer()) << c.name << ", twice more";
        EXPECT_EQ(1, g_transparencyAsked) << c.name << ": asked once a part and state";
    }
}

TEST_F(ThemePartCacheTest, ReopenedThemesDrawTheirPartsAgain)
{
    const CRect rect(3, 3, 30, 20);
    EXPECT_EQ(1, DrawBoth(rect, nullptr));
    EXPECT_EQ(0, DrawBoth(rect, nullptr));
    // The theme keeps its name here, yet reopening forgets both the copy and the answer on
    // opacity, hence the second question.
    wrapper.OpenThemes();
    EXPECT_EQ(1, DrawBoth(rect, nullptr)) << "the copies of the closed themes are gone";
    EXPECT_EQ(2, g_transparencyAsked);
    EXPECT_EQ(0, PixelsThatDiffer());
}

// A look that goes hands what it drew to the next one, which copies the
// part without the theme's draw or its word on opacity only while the same
// named theme is open through the same entry points.
TEST_F(ThemePartCacheTest, TheNextLookKeepsThePartsOfTheSameThemeOnly)
{
    // How the next wrapper differs from the one that goes, and how many theme draws its first
    // paint then needs.
    struct Case
    {
        const char* name;
        const wchar_t* nextColor;
        bool nextNamesItsTheme;
        bool nextReadsColors;
        bool nextReopens;
        int draws;
    };
    const Case cases[] = {{"the same theme", L"NormalColor", true, false, false, 0},
                          {"another colour scheme", L"Metallic", true, false, false, 1},
                          {"a theme without a name", L"NormalColor", false, false, false, 1},
                          {"other entry points", L"NormalColor", true, true, false, 1},
                          {"themes reopened after the hand-over", L"NormalColor", true, false, true, 1}};
    const CRect rect(3, 3, 30, 20);
    for (const Case& c : cases)
    {
        Reset();
        // Without the name function the two themes cannot be known to be the same, so nothing is
        // taken over even though the entry points are equal.
        if (!c.nextNamesItsTheme)
        {
            CVrxPThemeWrapper::EntryPoints unnamed = Entries();
            unnamed.getCurrentThemeName = nullptr;
            wrapper.BindEntryPoints(unnamed);
        }
        EXPECT_EQ(1, DrawBoth(rect, nullptr)) << c.name;
        CVrxPThemeWrapper next;
        CVrxPThemeWrapper::EntryPoints entries = wrapper.GetEntryPoints();
        if (c.nextReadsColors)
            entries.getThemeColor = FakeGetThemeColor;
        // Set only after the first wrapper has opened its themes and before the next one does, so
        // that each has its own colour name.
        g_partThemeColor = c.nextColor;
        next.BindEntryPoints(entries);
        // The next wrapper is bound first, since binding opens its themes and a later opening
        // drops what was taken over, as the last case shows.
        next.TakeOverDrawnParts(wrapper.HandOverDrawnParts());
        if (c.nextReopens)
            next.OpenThemes();
        const int nAskedBefore = g_transparencyAsked;
        EXPECT_EQ(c.draws, DrawBothThrough(next, rect, nullptr)) << c.name;
        // The questions match the draws: a part taken over brings its opacity answer along, and
        // one that is not has to be asked about again.
        EXPECT_EQ(c.draws, g_transparencyAsked - nAskedBefore) << c.name;
        EXPECT_EQ(0, PixelsThatDiffer()) << c.name;
        // The parts are moved, not shared, so the first wrapper must draw once more.
        EXPECT_EQ(1, DrawBoth(rect, nullptr)) << c.name << ": the look that went kept nothing";
    }
}

// With room for two parts, a third pushes out the one used longest ago.
TEST(ThemePartCacheBudgetTest, TheLeastRecentlyUsedPartGoesFirst)
{
    const CRect rect(0, 0, 10, 10);
    // A 10 by 10 part takes 10 * 10 * 4 = 400 bytes, so the budget of 800 holds exactly two.
    CVrxPThemePartCache cache(2 * 10 * 10 * 4);
    VrxPPixelBuffer canvas(nullptr, 10, 10);
    HDC hDC = canvas.DC().GetSafeHdc();
    int nDraws = 0;
    // Draws the same pattern whatever the key says; the test needs only the number of calls.
    const CVrxPThemePartCache::DrawPart draw = [&](HDC hTarget, const RECT& rectPart) {
        nDraws++;
        return DrawPatternPart(NULL, hTarget, 1, 1, &rectPart, nullptr);
    };
    auto drawPart = [&](int nPart) {
        // Starts as a failure so that S_OK must come from Draw, for a copy just as for a new
        // drawing.
        HRESULT hResult = E_FAIL;
        EXPECT_TRUE(
            cache.Draw(CVrxPThemePartCache::KeyOf(0, nPart, 1, hDC, rect), hDC, rect, draw, TRUE, hResult));
        EXPECT_EQ(S_OK, hResult);
    };
    drawPart(1);
    drawPart(2);
    // Served from its copy, which makes part 1 more recent than part 2. Going by age alone, part 3
    // would push out part 1 instead.
    drawPart(1);
    drawPart(3);
    EXPECT_EQ(3, nDraws);
    EXPECT_EQ(2, cache.GetCount());
    EXPECT_EQ(static_cast<size_t>(2 * 10 * 10 * 4), cache.GetBytesUsed());
    drawPart(1);
    EXPECT_EQ(3, nDraws) << "part 1 was used after part 2";
    drawPart(2);
    EXPECT_EQ(4, nDraws) << "part 2 was pushed out";
    HRESULT hResult = S_OK;
    // This part needs 20 * 20 * 4 = 1600 bytes, twice the whole budget, so pushing others out
    // could not make room for it.
    const CRect rectTooLarge(0, 0, 20, 20);
    EXPECT_FALSE(
        cache.Draw(CVrxPThemePartCache::KeyOf(0, 4, 1, hDC, rectTooLarge), hDC, rectTooLarge, draw, TRUE, hResult))
        << "a part larger than the budget is left to its caller";

    // Three parts need 1200 bytes of the megabyte, so only the limit of two entries can push one
    // out.
    CVrxPThemePartCache fewEntries(1024 * 1024, 2);
    for (int nPart = 1; nPart <= 3; nPart++)
        EXPECT_TRUE(fewEntries.Draw(CVrxPThemePartCache::KeyOf(0, nPart, 1, hDC, rect), hDC, rect, draw, TRUE,
                                    hResult));
    EXPECT_EQ(2, fewEntries.GetCount()) << "past its count of entries the oldest goes, whatever room is left";
}

// A window's DC goes by the screen depth the library keeps, so that parts
// are copied onto windows only while the library knows the screen to be 32
// bits deep; a memory DC goes by its bitmap whatever the screen.
TEST(ThemePartCacheDepthTest, AWindowsDcGoesByTheDepthTheLibraryKeeps)
{
    const HWND hWnd = ::CreateWindowEx(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, NULL, NULL, NULL, NULL);
    ASSERT_NE(HWND(NULL), hWnd);
    const HDC hWindowDC = ::GetDC(hWnd);
    VrxPPixelBuffer canvas(nullptr, 4, 4);
    // A reference to the library's own value, which other tests share, so it is put back below.
    // The checks in between are EXPECTs, which carry on after a failure and so still reach that
    // line.
    int& nDepth = VrxPGlobals().bitsPerPixel;
    const int nKept = nDepth;
    nDepth = 16;
    EXPECT_FALSE(CVrxPThemePartCache::CanCopyTo(hWindowDC));
    // The canvas is 32 bits deep itself, so it takes copies even while the library's value says
    // 16.
    EXPECT_TRUE(CVrxPThemePartCache::CanCopyTo(canvas.DC().GetSafeHdc()));
    nDepth = 32;
    EXPECT_TRUE(CVrxPThemePartCache::CanCopyTo(hWindowDC));
    nDepth = nKept;
    ::ReleaseDC(hWnd, hWindowDC);
    ::DestroyWindow(hWnd);
}

// The theme of this desktop, when one is on: its parts drawn three times at
// an odd place under a clip, so that they are copied where they can be,
// give what the theme draws there itself. Some of these parts the theme
// calls opaque, some not; the radio button leaves pixels under it.
TEST(ThemePartCacheRealThemeTest, CopiesOfTheDesktopsPartsEqualItsDraws)
{
    CVrxPThemeWrapper wrapper;
    // The test needs the three classes it paints and the opacity query; if one is missing it is
    // skipped, not failed.
    if (wrapper.GetThemeHandle(CVrxPThemeWrapper::themeProgress) == NULL ||
        wrapper.GetThemeHandle(CVrxPThemeWrapper::themeHeader) == NULL ||
        wrapper.GetThemeHandle(CVrxPThemeWrapper::themeButton) == NULL ||
        wrapper.GetEntryPoints().isThemeBackgroundPartiallyTransparent == nullptr)
        GTEST_SKIP() << "no theme on this desktop";
    struct Case
    {
        const char* name;
        // Class, part and state name for the straight draw what paint asks for through the
        // wrapper. The two must agree: a checked box that is enabled and idle is state 5 of part
        // 3.
        CVrxPThemeWrapper::ThemeClass themeClass;
        int part;
        int state;
        CRect rect;
        std::function<void(CDC*, const CRect&)> paint;
    };
    // With its range of 0 the progress paint draws the bar alone, so one straight draw of part 1
    // matches it.
    const Case cases[] = {
        {"progress bar", CVrxPThemeWrapper::themeProgress, 1, 0, CRect(9, 7, 130, 26),
         [&](CDC* pDC, const CRect& rect) { wrapper.PaintThemeProgress(pDC, nullptr, rect, 0, 0, 0, 0, 0, FALSE); }},
        {"header item", CVrxPThemeWrapper::themeHeader, 1, 1, CRect(11, 5, 112, 26),
         [&](CDC* pDC, const CRect& rect) { wrapper.PaintThemeHeaderItem(pDC, rect, FALSE, FALSE); }},
        {"check box", CVrxPThemeWrapper::themeButton, 3, 5, CRect(33, 9, 46, 22),
         [&](CDC* pDC, const CRect& rect) { wrapper.PaintThemeCheckBox(pDC, rect, FALSE, 1, TRUE, FALSE); }},
        {"radio button", CVrxPThemeWrapper::themeButton, 2, 1, CRect(33, 9, 46, 22),
         [&](CDC* pDC, const CRect& rect) { wrapper.PaintThemeRadioButton(pDC, rect, FALSE, FALSE, TRUE, FALSE); }}};
    // Cuts each of the rectangles: the check box at 33, 9, 46, 22 loses 4 columns on the left and
    // 2 rows at the bottom.
    const CRect clip(37, 0, 100, 20);
    for (const Case& c : cases)
    {
        // New canvases for each case, filled before the clip is set so that the ground is the same
        // everywhere.
        VrxPPixelBuffer cached(nullptr, 150, 40);
        VrxPPixelBuffer direct(nullptr, 150, 40);
        HBRUSH hBrush = ::CreateSolidBrush(RGB(200, 30, 90));
        for (VrxPPixelBuffer* pCanvas : {&cached, &direct})
        {
            const RECT rectAll = {0, 0, pCanvas->Width(), pCanvas->Height()};
            ::FillRect(pCanvas->DC().GetSafeHdc(), &rectAll, hBrush);
            ::IntersectClipRect(pCanvas->DC().GetSafeHdc(), clip.left, clip.top, clip.right, clip.bottom);
        }
        ::DeleteObject(hBrush);
        // A part that blends with what lies under it shows how often it
        // was drawn, so the theme draws as often.
        for (int i = 0; i < 3; i++)
        {
            // Three rounds pass through the stages of a part not called opaque: drawn straight,
            // tried over two backgrounds, then copied if it covered its rectangle.
            c.paint(&cached.DC(), c.rect);
            wrapper.GetEntryPoints().drawThemeBackground(wrapper.GetThemeHandle(c.themeClass),
                                                         direct.DC().GetSafeHdc(), c.part, c.state, &c.rect, nullptr);
        }
        EXPECT_EQ(0, PixelsThatDifferBetween(cached, direct)) << c.name;
    }
}
} // namespace
