// The caption-button records: their glyphs, places, standard size, drawing
// by state and the menu button's menu.

#include "app/AfxRegisterWndClass.h"
#include "docking/CVrxPFrameTitleButton.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/CWnd.h"

#include <gtest/gtest.h>

// A look whose caption buttons are one pixel larger on every side.
class WideButtonLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(WideButtonLook)
public:
    // The extra is added once to the whole size, not to each side: 15 x 17 becomes 17 x 19.
    CSize QueryCaptionButtonExtraSize() override { return CSize(2, 2); }
};
IMPLEMENT_DYNCREATE(WideButtonLook, CVrxPVisualManager)

namespace
{
using Button = CVrxPMiniFrameTitleButton;

struct GlyphCase
{
    // A plain int, so that codes without a glyph, such as 0, 26 and 27, can be tried too.
    int hit;
    BOOL horizontal;
    int state;
    // -1 means that the button has no glyph.
    int glyph;
};

TEST(CaptionButtonRecord, GlyphByHitCodeOrientationAndState)
{
    // The four hitMenu rows cross orientation with state and expect four different glyphs. Both
    // close codes share glyph 5, and 13 serves hitMenuButton as well as the vertical menu in state
    // 1.
    const GlyphCase cases[] = {
        {Button::hitMenu, TRUE, 0, 1},          {Button::hitMenu, TRUE, 1, 9},
        {Button::hitMenu, FALSE, 0, 7},         {Button::hitMenu, FALSE, 1, 13},
        {Button::hitPin, TRUE, 0, 16},          {Button::hitPin, FALSE, 2, 15},
        {Button::hitPaneClose, FALSE, 1, 5},    {Button::hitFrameClose, TRUE, 0, 5},
        {Button::hitBack, TRUE, 0, 27},         {Button::hitForward, TRUE, 0, 28},
        {Button::hitMenuButton, TRUE, 0, 13},   {26, TRUE, 0, -1},
        {27, FALSE, 1, -1},                     {0, TRUE, 0, -1},
    };
    for (const GlyphCase& c : cases)
        EXPECT_EQ(c.glyph, Button(c.hit, FALSE).GetImageIndex(c.horizontal, c.state))
            << "hit " << c.hit << ", horizontal " << c.horizontal << ", state " << c.state;
}

TEST(CaptionButtonRecord, StartsUntouchedAndKeepsItsIdentity)
{
    const Button button(Button::hitPin, TRUE);
    EXPECT_EQ(Button::hitPin, button.HitCode());
    EXPECT_TRUE(button.leftSide);
    EXPECT_TRUE(button.enabled);
    // The flags are joined by "or", so a single one that starts set fails the check.
    EXPECT_FALSE(button.pushed || button.highlighted || button.hidden || button.dropped || button.addedByFrame);
    // All bits set can't be mistaken for a colour made by RGB, whose top byte is zero.
    EXPECT_EQ(static_cast<COLORREF>(-1), button.glyphColor);
    EXPECT_EQ(0, Button().HitCode());
    EXPECT_FALSE(Button().leftSide);
}

TEST(CaptionButtonRecord, StandardSizeFollowsTheLook)
{
    // The selected look is shared by all tests in the program, so the base look is chosen first
    // and put back at the end.
    CVrxPVisualManager::SelectClass(nullptr);
    // Across, 9 + 2 * 3 = 15; down, 9 + 2 * 4 = 17.
    EXPECT_EQ(CSize(15, 17), Button::GetStandardSize()) << "9 x 9 glyph, borders 3 and 4";
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(WideButtonLook));
    EXPECT_EQ(CSize(17, 19), Button::GetStandardSize());
    Button button(Button::hitPaneClose, FALSE);
    button.x = 10;
    button.y = 4;
    // The rectangle is the place plus the current look's standard size: 10 + 17 = 27 and 4 + 19 =
    // 23.
    EXPECT_EQ(CRect(10, 4, 27, 23), button.GetRect());
    CVrxPVisualManager::SelectClass(nullptr);
}

TEST(CaptionButtonRecord, AHiddenButtonIsEmptyAtItsPlace)
{
    Button button(Button::hitPin, FALSE);
    button.x = 30;
    button.y = 2;
    // This expects the base look's 15 x 17 (30 + 15 = 45, 2 + 17 = 19), so a test that selects
    // another look has to put the base one back.
    EXPECT_EQ(CRect(30, 2, 45, 19), button.GetRect());
    button.hidden = TRUE;
    // Hiding takes away the size but keeps the corner, so the place is still known.
    EXPECT_EQ(CRect(30, 2, 30, 2), button.GetRect());

    CVrxPFrameTitleButton frameButton(27);
    frameButton.rect = CRect(100, 3, 126, 21);
    frameButton.hidden = TRUE;
    // At 26 x 18 the rectangle differs from the standard size, and hiding doesn't empty it as it
    // does a plain button's.
    EXPECT_EQ(CRect(100, 3, 126, 21), frameButton.GetRect()) << "a frame button answers its own rectangle";
    EXPECT_EQ(-1, frameButton.GetImageIndex(TRUE, 0));
}

// A 32-bit picture the buttons draw into, filled with a colour no look uses.
class ButtonCanvas
{
public:
    static constexpr COLORREF background = RGB(10, 200, 30);

    ButtonCanvas()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = 30;
        // A negative height makes the bitmap top-down, with row 0 at the top.
        info.bmiHeader.biHeight = -30;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_hBitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, nullptr, NULL, 0);
        m_hDC = ::CreateCompatibleDC(NULL);
        // The DC's first bitmap is kept because the destructor must select it back: a bitmap still
        // selected into a DC can't be deleted.
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        CRect rect(0, 0, 30, 30);
        HBRUSH hBrush = ::CreateSolidBrush(background);
        ::FillRect(m_hDC, &rect, hBrush);
        ::DeleteObject(hBrush);
    }
    ~ButtonCanvas()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteDC(m_hDC);
        ::DeleteObject(m_hBitmap);
    }
    // The wrapper doesn't own the handle; the canvas still deletes the DC, so the pointer must not
    // outlive it.
    CDC* DC() { return CDC::FromHandle(m_hDC); }
    COLORREF At(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    // Looks at all 900 pixels; each comparison adds 1 or 0.
    int Count(COLORREF color) const
    {
        int nCount = 0;
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 30; x++)
                nCount += At(x, y) == color;
        return nCount;
    }

private:
    HBITMAP m_hBitmap;
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// With the base look an enabled button has a raised frame whose top-left
// pixel is bar light; a disabled one has no frame and a glyph in a disabled ink.
TEST(CaptionButtonDrawing, DisabledByTheRecordOrByTheCaller)
{
    CVrxPVisualManager::SelectClass(nullptr);
    const COLORREF light = VrxPGlobals().colorBarLight;
    struct DrawCase
    {
        BOOL menuButton;
        BOOL enabled;
        BOOL forceDisabled;
        BOOL drawnDisabled;
    };
    // A plain button is drawn disabled when its record or the caller says so. The fourth row shows
    // the difference: a menu button whose record is disabled is still drawn enabled, and only
    // forceDisabled changes that.
    const DrawCase cases[] = {
        {FALSE, TRUE, FALSE, FALSE}, {FALSE, FALSE, FALSE, TRUE}, {FALSE, TRUE, TRUE, TRUE},
        {TRUE, FALSE, FALSE, FALSE}, {TRUE, TRUE, TRUE, TRUE},
    };
    for (const DrawCase& c : cases)
    {
        // A fresh canvas for each case, so that no ink of the previous one is counted.
        ButtonCanvas canvas;
        CVrxPMiniFrameTitleMenuButton menuButton(Button::hitPaneClose, FALSE);
        Button plainButton(Button::hitPaneClose, FALSE);
        Button& button = c.menuButton ? static_cast<Button&>(menuButton) : plainButton;
        // At (5, 5) a 15 x 17 button ends at (20, 22), well inside the 30 x 30 canvas, and its
        // corner is the pixel read below.
        button.x = 5;
        button.y = 5;
        button.enabled = c.enabled;
        button.Draw(canvas.DC(), TRUE, TRUE, 0, c.forceDisabled);
        const char* what = c.menuButton ? "menu button" : "button";
        EXPECT_EQ(c.drawnDisabled ? ButtonCanvas::background : light, canvas.At(5, 5)) << what;
        // The look takes whichever disabled ink reads on its caption.
        const int nDisabledInk = canvas.Count(CVrxPMenuGlyphs::greyColor) +
                                 canvas.Count(CVrxPMenuGlyphs::silverColor) +
                                 canvas.Count(CVrxPMenuGlyphs::darkGreyColor);
        EXPECT_EQ(c.drawnDisabled, nDisabledInk > 0) << what;
    }
}

TEST(CaptionButtonDrawing, AHiddenButtonDrawsNothing)
{
    ButtonCanvas canvas;
    Button pin(Button::hitPin, FALSE);
    CVrxPMiniFrameTitleMenuButton menu(Button::hitMenu, FALSE);
    for (Button* pButton : {&pin, static_cast<Button*>(&menu)})
    {
        pButton->hidden = TRUE;
        pButton->Draw(canvas.DC(), TRUE, TRUE, 1, FALSE);
    }
    // Not one of the 900 pixels may change, for the plain button or for the menu button.
    EXPECT_EQ(30 * 30, canvas.Count(ButtonCanvas::background));
}

// The menu closes by itself a moment after it opened; what the button
// showed meanwhile is kept.
struct MenuWatch
{
    BOOL pushedWhileOpen = FALSE;
    BOOL openWhileOpen = FALSE;
    BOOL sawMenu = FALSE;
};
// A timer callback gets no pointer of the caller's, so the result and the watched button are
// passed through globals.
MenuWatch g_watch;
CVrxPMiniFrameTitleMenuButton* g_pWatched = nullptr;

void CALLBACK CloseMenu(HWND, UINT, UINT_PTR nId, DWORD)
{
    ::KillTimer(NULL, nId);
    // The flags are read before EndMenu, since they are expected to be cleared once the menu has
    // closed.
    g_watch.pushedWhileOpen = g_pWatched->pushed;
    g_watch.openWhileOpen = g_pWatched->menuOpen;
    // "#32768" is the window class Windows gives its menus, so finding one shows that a menu
    // really opened.
    g_watch.sawMenu = ::FindWindow("#32768", nullptr) != NULL;
    ::EndMenu();
}

TEST(CaptionMenuButton, ShowMenuPushesTheButtonWhileTheMenuIsOpen)
{
    // The menu needs a real window as its owner, so a visible host is made.
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(50, 50, 350, 250), nullptr, 0));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 101, "First");
    ::AppendMenu(hMenu, MF_STRING, 102, "Second");
    CVrxPMiniFrameTitleMenuButton button(Button::hitMenuButton, FALSE);
    button.x = 40;
    button.y = 3;
    // Starts at a value that neither menu item has, so the 0 at the end shows that ShowMenu reset
    // it and didn't just leave it alone.
    button.chosenCommand = 55;
    g_watch = MenuWatch();
    // Set before the timer starts, because the callback uses the pointer without a check.
    g_pWatched = &button;
    ::SetTimer(NULL, 0, 200, CloseMenu);
    // Returns only when the menu has closed. The timer fires inside the menu's own message loop,
    // and its EndMenu lets this call finish.
    button.ShowMenu(hMenu, &host);
    EXPECT_TRUE(g_watch.sawMenu);
    EXPECT_TRUE(g_watch.pushedWhileOpen);
    EXPECT_TRUE(g_watch.openWhileOpen);
    EXPECT_FALSE(button.pushed);
    EXPECT_FALSE(button.menuOpen);
    EXPECT_EQ(0u, button.chosenCommand) << "closed without a choice";
    ::DestroyMenu(hMenu);
    // The host is a local object, so its window is ended before the object goes out of scope.
    host.DestroyWindow();
}
} // namespace
