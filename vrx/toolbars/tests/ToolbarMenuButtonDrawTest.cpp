// A menu button drawn on a toolbar: its arrow part, the split button's two
// parts under real clicks (the face runs the command, the arrow opens the
// menu) and their frames; radio items of its popup drawn with a bullet in
// every look; a palette button's grid of images and its choice. Pixels are
// read through the windows' own DCs.
#include "app/CCmdUI.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "WindowDriver.h"
#include "SolidImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// kOpen is the split button's own command and is not in the menu, so the recorded commands tell a
// click on the face from a chosen item.
const UINT kOpen = 401, kRecent = 402, kRadio = 403, kChecked = 404, kPlain = 405;

// The radio item test opens the same menu under each of these looks in turn.
CRuntimeClass* const looks[] = {RUNTIME_CLASS(CVrxPVisualManager),        RUNTIME_CLASS(CVrxPVisualManagerXP),
                                RUNTIME_CLASS(CVrxPWinXPVisualManager),   RUNTIME_CLASS(CVrxPVisualManager2003),
                                RUNTIME_CLASS(CVrxPVisualManagerVS2005), RUNTIME_CLASS(CVrxPVisualManager2007)};

// Recent, then Radio (a radio item by its update handler), Checked (a
// checked item) and Plain.
HMENU MakeMenu()
{
    // The caller owns the menu. The tests destroy it as soon as the button made from it has been
    // inserted.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kRecent, "&Recent");
    ::AppendMenu(hMenu, MF_STRING, kRadio, "R&adio");
    ::AppendMenu(hMenu, MF_STRING, kChecked, "&Checked");
    ::AppendMenu(hMenu, MF_STRING, kPlain, "&Plain");
    return hMenu;
}

// MakeMenu appends its items as plain strings, so the radio and checked states come from these
// update handlers alone. The base frame keeps the list of commands that the tests look through.
class RadioFrame : public TestMdiFrame
{
protected:
    void OnUpdateRadio(CCmdUI* pCmdUI) { pCmdUI->SetRadio(TRUE); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RadioFrame, TestMdiFrame)
    ON_UPDATE_COMMAND_UI(kRadio, OnUpdateRadio)
    ON_UPDATE_COMMAND_UI(kChecked, OnUpdateChecked)
END_MESSAGE_MAP()

bool IsDark(COLORREF color)
{
    // All three channels must be below 96. This takes in near-black marks as well as pure black,
    // while RGB(200, 0, 0) fails on its red. A failed GetPixel returns CLR_INVALID, whose channels
    // are 255, so it is not dark either.
    return GetRValue(color) < 96 && GetGValue(color) < 96 && GetBValue(color) < 96;
}

// The dark pixels of the rectangle, as offsets from its top-left corner.
std::vector<POINT> DarkPixels(HWND hWnd, const CRect& rect)
{
    // Offsets are gathered row by row, left to right. SamePixels relies on that order, and offsets
    // let shapes from different places be compared.
    std::vector<POINT> pixels;
    // This reads the client area as it is on screen, so the window has to be visible and painted
    // first.
    HDC hDC = ::GetDC(hWnd);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (IsDark(::GetPixel(hDC, x, y)))
                pixels.push_back(POINT{x - rect.left, y - rect.top});
    ::ReleaseDC(hWnd, hDC);
    return pixels;
}

// The point is in client coordinates, like the button rectangles.
COLORREF PixelOf(HWND hWnd, int x, int y)
{
    HDC hDC = ::GetDC(hWnd);
    const COLORREF color = ::GetPixel(hDC, x, y);
    ::ReleaseDC(hWnd, hDC);
    return color;
}

// Compares in sequence, so both lists must have been gathered in the same order. Lists of
// different lengths are unequal, and the lambda is needed because POINT has no comparison of its
// own.
bool SamePixels(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const POINT& p, const POINT& q) { return p.x == q.x && p.y == q.y; });
}

// Each test gets a shown frame with one docked toolbar, puts its button there with Insert, and
// then drives it with real input or sent messages. Input is handled only while messages are
// pumped, so a click is followed by a wait for its effect.
class ToolbarMenuButtonDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Tests start from the base look, selected before the windows exist; those about other
        // looks switch later.
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
        ASSERT_TRUE(frame.Create(nullptr, "menu button drawing", WS_OVERLAPPEDWINDOW, CRect(60, 60, 560, 360)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE831));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        // The bar must really be docked, or the layout calls that follow would not place it in the
        // frame.
        ASSERT_NE(nullptr, bar.GetDockSite());
        // The frame is shown, brought to the front and laid out before the pump, because the tests
        // read pixels from the screen and send mouse and key input to it.
        frame.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(frame.GetSafeHwnd());
        frame.RecalcLayout();
        windriver::pump();
    }
    void TearDown() override
    {
        // A test that stopped early may leave its menu open. It is closed, and the messages this
        // causes are handled, while the frame still exists.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump();
        frame.DestroyWindow();
        // The look is static, so it is reset for the next test once the windows are gone.
        CVrxPVisualManager::SelectClass(nullptr);
    }
    template <typename Button>
    Button* Insert(const Button& button)
    {
        // The button to use from here on is the bar's, looked up by its index, not the argument,
        // which is often a temporary.
        const int nIndex = bar.InsertButtonCopy(button);
        // Both layouts run before the forced repaint. The repaint matters to the callers:
        // arrowPart is set during drawing, and they read it, and the pixels, straight after this
        // call.
        bar.RecalcBarLayout();
        frame.RecalcLayout();
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // Null if the bar's button is not of the requested type, which the tests assert against.
        return dynamic_cast<Button*>(bar.ButtonAt(nIndex));
    }
    // A real click at a point of the bar.
    void ClickAt(CPoint point)
    {
        // The point comes in the bar's client coordinates, as button rectangles do, and mouse
        // input needs screen ones.
        bar.ClientToScreen(&point);
        // The cursor is moved there first so that the press lands on the point. Nothing is pumped
        // here; callers wait for the outcome.
        windriver::send_mouse(MOUSEEVENTF_MOVE, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    }
    // Looks through everything recorded since the list was last cleared, so a test with several
    // steps clears it in between.
    bool CommandArrived(UINT nID) const
    {
        return std::find(frame.commands.begin(), frame.commands.end(), nID) != frame.commands.end();
    }

    // Members are destroyed in reverse order, so the bar object goes before the frame it was
    // created in.
    RadioFrame frame;
    CVrxPToolBar bar;
};
} // namespace

TEST_F(ToolbarMenuButtonDrawTest, AMenuButtonIsLongerByItsArrowPartWhereTheArrowIsDrawn)
{
    HMENU hMenu = MakeMenu();
    // Both buttons have the same text and no image, so the arrow part is the whole difference in
    // width.
    const CVrxPToolbarButton* pPlain = Insert(CVrxPToolbarButton(kPlain, -1, "Open"));
    CVrxPToolbarMenuButton* pSplit = Insert(CVrxPToolbarMenuButton(kOpen, hMenu, -1, "Open"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pPlain);
    ASSERT_NE(nullptr, pSplit);
    ASSERT_TRUE(pSplit->menuMode);
    const int nArrow = CVrxPToolbarMenuButton::ArrowPartLength();
    EXPECT_EQ(pPlain->rect.Width() + nArrow, pSplit->rect.Width());

    // The arrow part takes the right end of the button at its full height, ArrowPartLength() wide.
    const CRect rectArrow = pSplit->arrowPart;
    EXPECT_EQ(CRect(pSplit->rect.right - nArrow, pSplit->rect.top, pSplit->rect.right, pSplit->rect.bottom), rectArrow)
        << "set when the button was drawn";
    const std::vector<POINT> arrow = DarkPixels(bar.GetSafeHwnd(), rectArrow);
    EXPECT_GE(arrow.size(), 4u) << "the down arrow";
    // The strip of the same width at the end of the plain button is the control. Both sets are
    // offsets from their own corners, so they can be matched point by point.
    const std::vector<POINT> plainEnd = DarkPixels(
        bar.GetSafeHwnd(), CRect(pPlain->rect.right - nArrow, pPlain->rect.top, pPlain->rect.right, pPlain->rect.bottom));
    // The end of a plain button may hold the tail of its text, not the arrow.
    const size_t nShared = std::count_if(arrow.begin(), arrow.end(), [&](const POINT& a) {
        return std::any_of(plainEnd.begin(), plainEnd.end(), [&](const POINT& p) { return p.x == a.x && p.y == a.y; });
    });
    // If 3 of 10 arrow pixels coincide with text, 3 < 10 passes. Had the plain button drawn the
    // same arrow, all 10 would be shared and the check would fail.
    EXPECT_LT(nShared, arrow.size()) << "a plain button ends without one";
}

TEST_F(ToolbarMenuButtonDrawTest, TheSplitButtonsFaceRunsTheCommandAndItsArrowOpensTheMenu)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pSplit = Insert(CVrxPToolbarMenuButton(kOpen, hMenu, -1, "Open"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pSplit);
    // The clicks below aim at the centre of this part, which means something only once drawing has
    // set it.
    ASSERT_FALSE(pSplit->arrowPart.IsRectEmpty());
    // The face is what remains of the button to the left of its arrow part.
    CRect rectContent = pSplit->rect;
    rectContent.right = pSplit->arrowPart.left;

    ClickAt(rectContent.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return CommandArrived(kOpen); }, 5000)) << "the face is the command";
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_FALSE(pSplit->IsPopupOpen());

    // Removes the command of the first click, so the later checks speak of the arrow alone.
    frame.commands.clear();
    ClickAt(pSplit->arrowPart.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return pSplit->IsPopupOpen(); }, 5000)) << "the arrow opens the menu";
    // Pumping goes on until the left button reads as up, so what follows sees the button after the
    // click and not in the middle of it.
    windriver::pump_until_key(VK_LBUTTON, false);
    EXPECT_TRUE(pSplit->arrowClicked);
    EXPECT_FALSE(CommandArrived(kOpen)) << "no command from the arrow";
    // Forces a repaint while the menu is open, as the pixels must show that state.
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const CVrxPGlobals& globals = VrxPGlobals();
    // The top-left corner of an edge tells its direction: the shade colour there means sunk, the
    // light edge colour means raised. The two parts differ, so they have separate frames.
    EXPECT_EQ(globals.colorBarShade, PixelOf(bar.GetSafeHwnd(), pSplit->arrowPart.left, pSplit->arrowPart.top))
        << "the arrow part is pressed";
    EXPECT_EQ(globals.colorBarLightEdge, PixelOf(bar.GetSafeHwnd(), rectContent.left, rectContent.top))
        << "the command part stays up";

    // The arrow works as a toggle. The command list was cleared before the first arrow click, so
    // it shows that neither opening nor closing ran a command.
    ClickAt(pSplit->arrowPart.CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return !pSplit->IsPopupOpen(); }, 5000)) << "a second click closes it";
    EXPECT_TRUE(frame.commands.empty());
}

// A press is judged where it went down, wherever the cursor is by the time
// the bar handles it: on a busy machine the cursor still showed where an
// earlier test had left it. Sent presses make the two points differ.
TEST_F(ToolbarMenuButtonDrawTest, ASplitButtonPressIsJudgedWhereItWentDownNotWhereTheCursorIs)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pSplit = Insert(CVrxPToolbarMenuButton(kOpen, hMenu, -1, "Open"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pSplit);
    ASSERT_FALSE(pSplit->arrowPart.IsRectEmpty());
    const CPoint arrow = pSplit->arrowPart.CenterPoint();
    // Three pixels in from the left edge lies on the face, away from the arrow part.
    const CPoint face(pSplit->rect.left + 3, pSplit->rect.CenterPoint().y);
    const struct
    {
        const char* what;
        CPoint press;
        CPoint cursor;
        // Exactly one thing is expected of a press: the menu opens, or else the command runs.
        bool opens;
    } cases[] = {
        {"pressed on the arrow, cursor on the face", arrow, face, true},
        {"pressed on the face, cursor on the arrow", face, arrow, false},
    };
    for (const auto& c : cases)
    {
        frame.commands.clear();
        // ClientToScreen changes its argument, and the case itself is const.
        CPoint cursor = c.cursor;
        bar.ClientToScreen(&cursor);
        ::SetCursorPos(cursor.x, cursor.y);
        // A sent message carries its own point in lParam, whatever the cursor position.
        // SendMessage returns after the bar has handled it, so the results can be read without
        // pumping.
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.press.x, c.press.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.press.x, c.press.y));
        EXPECT_EQ(c.opens, pSplit->IsPopupOpen() != FALSE) << c.what;
        EXPECT_EQ(!c.opens, CommandArrived(kOpen)) << c.what;
        // The next case has to start with the menu closed, or its press would meet the state left
        // by this one.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        ASSERT_TRUE(windriver::pump_until([&] { return !pSplit->IsPopupOpen(); }, 5000)) << c.what;
    }
}

TEST_F(ToolbarMenuButtonDrawTest, AMenuOnlyButtonIsPressedWholeWhileItsMenuIsOpen)
{
    HMENU hMenu = MakeMenu();
    // With command 0 the button has nothing to run by itself, so it is not split.
    CVrxPToolbarMenuButton* pMenu = Insert(CVrxPToolbarMenuButton(0, hMenu, -1, "File"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pMenu);
    CPoint point = pMenu->rect.CenterPoint();
    // Near the left edge, well away from the arrow: a split button would run its command here.
    point.x = pMenu->rect.left + 4;
    ClickAt(point);
    ASSERT_TRUE(windriver::pump_until([&] { return pMenu->IsPopupOpen(); }, 5000)) << "anywhere on it opens the menu";
    windriver::pump_until_key(VK_LBUTTON, false);
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF colorShade = VrxPGlobals().colorBarShade;
    EXPECT_EQ(colorShade, PixelOf(bar.GetSafeHwnd(), pMenu->rect.left, pMenu->rect.top));
    // This point lies on the top edge inside the button. The shade here as well as at the button's
    // own corner means that one sunk edge passes over both parts.
    EXPECT_EQ(colorShade, PixelOf(bar.GetSafeHwnd(), pMenu->arrowPart.left, pMenu->arrowPart.top))
        << "no split: one frame round both";
    EXPECT_TRUE(frame.commands.empty());
}

// The bar takes the focus for the menu its button opens. The press ends at
// once, so its release hands nothing back while the menu shows.
TEST_F(ToolbarMenuButtonDrawTest, TheBarHoldsTheFocusWhileItsMenuShowsAndGivesItBackAfterTheChoice)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pMenu = Insert(CVrxPToolbarMenuButton(0, hMenu, -1, "File"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pMenu);
    // The window holding the focus is noted before the click. If there were none, or it were the
    // bar, the test could not tell whether the focus moved and came back.
    const HWND hBefore = ::GetFocus();
    ASSERT_NE(nullptr, hBefore);
    ASSERT_NE(bar.GetSafeHwnd(), hBefore);

    ClickAt(pMenu->rect.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return pMenu->IsPopupOpen(); }, 5000));
    windriver::pump_until_key(VK_LBUTTON, false);
    EXPECT_EQ(bar.GetSafeHwnd(), ::GetFocus()) << "the bar holds it after the release";
    EXPECT_NE(bar.GetSafeHwnd(), ::GetCapture());
    // With the menu still open, the press itself is over: the bar has no capture and the button no
    // pressed style, yet the focus stays with the bar.
    EXPECT_EQ(0u, pMenu->style & CVrxPToolbarButton::stylePressed);

    // The items sit on the popup's own bar, which is reached through the button while the popup is
    // open.
    CVrxPPopupMenuBar& items = *pMenu->popup->MenuBar();
    const int nPlain = items.IndexOfCommand(kPlain);
    ASSERT_GE(nPlain, 0);
    CPoint point = items.ButtonAt(nPlain)->rect.CenterPoint();
    // The item's rectangle is in the popup bar's client coordinates, so ClickAt, which converts
    // through the toolbar, would miss it.
    items.ClientToScreen(&point);
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return CommandArrived(kPlain); }, 5000)) << "the item under the click";
    EXPECT_FALSE(pMenu->IsPopupOpen());
    EXPECT_EQ(hBefore, ::GetFocus()) << "the focus went back";
}

TEST_F(ToolbarMenuButtonDrawTest, ARadioItemShowsABulletWhereACheckedOneShowsItsMark)
{
    // Parks the cursor outside the frame, which starts at (60, 60), so that it does not rest on
    // the items whose pixels are compared. The wait gives the move time to arrive.
    windriver::send_mouse(MOUSEEVENTF_MOVE, CPoint(2, 2));
    windriver::pump_for(windriver::kInputArrival);
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pMenu = Insert(CVrxPToolbarMenuButton(0, hMenu, -1, "File"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pMenu);
    // The button is inserted once; the menu is opened afresh under each look and closed before the
    // next is selected.
    for (CRuntimeClass* pLook : looks)
    {
        SCOPED_TRACE(pLook->m_lpszClassName);
        CVrxPVisualManager::SelectClass(pLook);
        // Opened directly and not by a click, which leaves the cursor where it was parked.
        ASSERT_TRUE(pMenu->DropDownPopup(nullptr));
        CVrxPPopupMenuBar& items = *pMenu->popup->MenuBar();
        items.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_EQ(4, items.ButtonCount());
        // Items keep the menu's order: 0 Recent, 1 Radio, 2 Checked, 3 Plain.
        const auto* pRadio = dynamic_cast<const CVrxPToolbarMenuButton*>(items.ButtonAt(1));
        ASSERT_NE(nullptr, pRadio);
        EXPECT_TRUE(pRadio->radio);
        // A radio item also has the checked style, so the style alone does not tell it from a
        // checked item; the radio flag does.
        EXPECT_NE(0u, pRadio->style & CVrxPToolbarButton::styleChecked);
        EXPECT_NE(0u, items.ButtonAt(2)->style & CVrxPToolbarButton::styleChecked);
        // Just the image cell of an item is read, which keeps the dark pixels of its text out of
        // the comparison.
        const auto cell = [&](int nIndex) { return items.ItemImageRect(items.ButtonAt(nIndex)->rect); };
        const std::vector<POINT> radio = DarkPixels(items.GetSafeHwnd(), cell(1));
        const std::vector<POINT> check = DarkPixels(items.GetSafeHwnd(), cell(2));
        const std::vector<POINT> plain = DarkPixels(items.GetSafeHwnd(), cell(3));
        EXPECT_FALSE(radio.empty());
        EXPECT_FALSE(check.empty());
        EXPECT_TRUE(plain.empty()) << "an unchecked item shows no mark";
        EXPECT_FALSE(SamePixels(radio, check)) << "the bullet is not the check mark";
        // The other looks must merely draw the bullet and the check mark differently. The base
        // look is compared with the glyph pixel by pixel.
        if (pLook == RUNTIME_CLASS(CVrxPVisualManager))
        {
            // The bullet glyph drawn alone, centred in a cell of the same size.
            CDC memory;
            ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
            CBitmap bitmap;
            const CRect rectCell(0, 0, cell(1).Width(), cell(1).Height());
            // A new memory DC holds a monochrome bitmap, and a bitmap compatible with it would be
            // monochrome too, so the screen's DC is used.
            HDC hScreen = ::GetDC(NULL);
            bitmap.Attach(::CreateCompatibleBitmap(hScreen, rectCell.Width(), rectCell.Height()));
            ::ReleaseDC(NULL, hScreen);
            CBitmap* pOld = memory.SelectObject(&bitmap);
            // A new bitmap has undefined content. White makes sure that the dark pixels found are
            // the glyph's.
            memory.FillSolidRect(&rectCell, RGB(255, 255, 255));
            // The rectangle is one pixel wider at the left and right and one shorter at the top
            // and bottom. Its centre is still the cell's: for a width of 20 it runs from -1 to 21,
            // around 10.
            CVrxPMenuGlyphs::DrawGlyphCentered(&memory, CVrxPMenuGlyphs::radioDot, CRect(-1, 1, rectCell.right + 1,
                                                                                          rectCell.bottom - 1),
                                               CVrxPMenuGlyphs::black);
            std::vector<POINT> bullet;
            // The same row by row order as in DarkPixels, as SamePixels needs.
            for (int y = 0; y < rectCell.bottom; y++)
                for (int x = 0; x < rectCell.right; x++)
                    if (IsDark(memory.GetPixel(x, y)))
                        bullet.push_back(POINT{x, y});
            // The bitmap object is destroyed before the DC object, so it has to be out of the DC
            // by then.
            memory.SelectObject(pOld);
            EXPECT_TRUE(SamePixels(bullet, radio)) << "the base look draws the bullet glyph";
        }
        pMenu->CloseDropDown();
        windriver::pump();
    }
}

namespace
{
// Matches the exact colour, unlike IsDark, so it can tell two solid images apart.
int PixelsOfColour(HWND hWnd, const CRect& rect, COLORREF color)
{
    int nCount = 0;
    HDC hDC = ::GetDC(hWnd);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            nCount += ::GetPixel(hDC, x, y) == color ? 1 : 0;
    ::ReleaseDC(hWnd, hDC);
    return nCount;
}
} // namespace

TEST_F(ToolbarMenuButtonDrawTest, APaletteShowsItsItemsAsAGridAndTheChosenOneBecomesTheButtons)
{
    const COLORREF kRed = RGB(200, 0, 0), kBlue = RGB(0, 0, 200);
    // Red becomes image 0 and blue image 1. The shared list is given the address of this local
    // object, so it is withdrawn on the last line, before the object goes out of scope.
    CVrxPToolbarImageList images;
    for (COLORREF color : {kRed, kBlue})
    {
        HBITMAP hImage = SolidImage(images.GetImageSize(), color);
        images.AppendImage(hImage);
        ::DeleteObject(hImage);
    }
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    CVrxPCommandManager& commands = CVrxPCommandManager::Get();
    const UINT items[] = {kRecent, kRadio, kChecked, kPlain};
    // Plain alone gets the blue image; the other three items share the red one, so blue marks
    // Plain wherever it shows.
    for (UINT nID : items)
        commands.AssignImage(nID, nID == kPlain ? 1 : 0, FALSE);

    HMENU hMenu = MakeMenu();
    // The image is looked up here, so the assignments above must come first. The button starts as
    // Recent, with image 0.
    CVrxPToolbarMenuButton palette(kRecent, hMenu, VrxPCommandImage(kRecent, FALSE), "Colour");
    ::DestroyMenu(hMenu);
    // Both palette fields are set before Insert, which builds the bar's button from this one and
    // draws it. Four items in two rows make two a row.
    palette.paletteMode = TRUE;
    palette.paletteRows = 2;
    CVrxPToolbarMenuButton* pPalette = Insert(palette);
    ASSERT_NE(nullptr, pPalette);
    ASSERT_FALSE(pPalette->arrowPart.IsRectEmpty());
    CRect rectFace = pPalette->rect;
    rectFace.right = pPalette->arrowPart.left;
    // A floor of 100 pixels shows that the image is there without fixing its exact size on the
    // face.
    EXPECT_GE(PixelsOfColour(bar.GetSafeHwnd(), rectFace, kRed), 100) << "made with an image, it shows it";
    ClickAt(pPalette->arrowPart.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return pPalette->IsPopupOpen(); }, 5000));
    CVrxPPopupMenuBar& grid = *pPalette->popup->MenuBar();
    ASSERT_EQ(4, grid.ButtonCount());
    // Neighbouring cells share their borders: 0 and 1 side by side, 2 directly below 0.
    const CRect first = grid.ButtonAt(0)->rect, second = grid.ButtonAt(1)->rect, third = grid.ButtonAt(2)->rect;
    EXPECT_EQ(first.top, second.top) << "two a row";
    EXPECT_EQ(first.right, second.left);
    EXPECT_EQ(first.bottom, third.top) << "two rows";
    EXPECT_EQ(first.left, third.left);
    grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GE(PixelsOfColour(grid.GetSafeHwnd(), grid.ButtonAt(3)->rect, kBlue), 100) << "Plain's image";
    // The first cell has no blue, so the blue found in the fourth belongs to its own image and not
    // to the grid as a whole.
    EXPECT_EQ(0, PixelsOfColour(grid.GetSafeHwnd(), grid.ButtonAt(0)->rect, kBlue));

    CPoint point = grid.ButtonAt(3)->rect.CenterPoint();
    grid.ClientToScreen(&point);
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return CommandArrived(kPlain); }, 5000));
    EXPECT_FALSE(pPalette->IsPopupOpen());
    // The choice replaces Recent as the button's command, and the image follows: index 1, blue.
    EXPECT_EQ(kPlain, pPalette->commandId) << "the chosen item is the button's command now";
    EXPECT_EQ(1, pPalette->GetEffectiveImage());
    // No repaint is forced here, so the button has to have been redrawn as a result of the choice.
    EXPECT_GE(PixelsOfColour(bar.GetSafeHwnd(), rectFace, kBlue), 100) << "and its image";

    // kPlain is already recorded from the choice in the grid. Without this the next wait would
    // succeed before the click was handled.
    frame.commands.clear();
    ClickAt(rectFace.CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return CommandArrived(kPlain); }, 5000)) << "the face runs it";
    // The command manager is shared by the whole program, so the images assigned here are removed.
    commands.Clear();
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
}

namespace
{
// A real key press and release.
void PressKey(WORD wKey)
{
    // Zeroed, then filled alike; the second entry alone gets the key-up flag. One SendInput call
    // inserts the pair together, so no other input comes between press and release.
    INPUT inputs[2] = {};
    for (INPUT& input : inputs)
    {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = wKey;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}
} // namespace

// Four items in two rows: 0 1 over 2 3.
TEST_F(ToolbarMenuButtonDrawTest, APalettesArrowsMoveAlongItsRowsAndColumns)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton palette(kRecent, hMenu, -1, "Colour");
    ::DestroyMenu(hMenu);
    palette.paletteMode = TRUE;
    palette.paletteRows = 2;
    CVrxPToolbarMenuButton* pPalette = Insert(palette);
    ASSERT_NE(nullptr, pPalette);
    ClickAt(pPalette->arrowPart.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return pPalette->IsPopupOpen(); }, 5000));
    CVrxPPopupMenuBar& grid = *pPalette->popup->MenuBar();
    ASSERT_EQ(4, grid.ButtonCount());
    // The steps below depend on this layout, with item 2 directly under item 0.
    ASSERT_EQ(grid.ButtonAt(0)->rect.bottom, grid.ButtonAt(2)->rect.top);
    const struct
    {
        // The steps form one path, each starting from the cell where the last one ended: 0, 1, 3,
        // 2, 0, 0, 2, 2, 3, 3. Up and down change the index by 2, left and right by 1, and a move
        // past an edge leaves it alone.
        WORD key;
        int hot;
        const char* why;
    } steps[] = {
        {VK_RIGHT, 0, "the first cell"},   {VK_RIGHT, 1, "along the row"},
        {VK_DOWN, 3, "down its column"},   {VK_LEFT, 2, "back along the row"},
        {VK_UP, 0, "up its column"},       {VK_LEFT, 0, "nothing before the first cell"},
        {VK_DOWN, 2, "down again"},        {VK_DOWN, 2, "no row below"},
        {VK_RIGHT, 3, "to the last cell"}, {VK_RIGHT, 3, "nothing after the last cell"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.why);
        PressKey(step.key);
        // The result of the wait is not used, because the comparison below reports the index
        // actually reached.
        windriver::pump_until([&] { return grid.GetHotIndex() == step.hot; }, 2000);
        // Fatal, since the remaining steps mean nothing once the palette has closed.
        ASSERT_TRUE(pPalette->IsPopupOpen()) << "the arrows keep the palette open";
        EXPECT_EQ(step.hot, grid.GetHotIndex());
    }
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(windriver::pump_until([&] { return !pPalette->IsPopupOpen(); }, 5000));
}

namespace
{
// Keeps full colours, not just dark pixels, so a change of face or edge colour counts as a
// difference too.
std::vector<COLORREF> PixelsOf(HWND hWnd, const CRect& rect)
{
    std::vector<COLORREF> pixels;
    HDC hDC = ::GetDC(hWnd);
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            pixels.push_back(::GetPixel(hDC, x, y));
    ::ReleaseDC(hWnd, hDC);
    return pixels;
}
} // namespace

// The XP looks draw menu buttons flat: a checked one looks as an unchecked
// one does; the base look shows it pressed.
TEST_F(ToolbarMenuButtonDrawTest, FlatLooksDrawACheckedMenuButtonAsAPlainOne)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pButton = Insert(CVrxPToolbarMenuButton(kOpen, hMenu, -1, "Open"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pButton);
    ASSERT_TRUE(pButton->menuMode);
    for (CRuntimeClass* pLook : {RUNTIME_CLASS(CVrxPVisualManager), RUNTIME_CLASS(CVrxPVisualManagerXP),
                                 RUNTIME_CLASS(CVrxPVisualManager2003)})
    {
        SCOPED_TRACE(pLook->m_lpszClassName);
        CVrxPVisualManager::SelectClass(pLook);
        // The expectation is read from the selected look's own flag, so it must be fetched after
        // SelectClass.
        const bool bFlat = CVrxPVisualManager::Instance()->flatButtons != FALSE;
        // The style is changed on the same button in the same place and repainted at once, so the
        // two readings differ in the check state alone.
        pButton->style &= ~CVrxPToolbarButton::styleChecked;
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::vector<COLORREF> plain = PixelsOf(bar.GetSafeHwnd(), pButton->rect);
        pButton->style |= CVrxPToolbarButton::styleChecked;
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::vector<COLORREF> checked = PixelsOf(bar.GetSafeHwnd(), pButton->rect);
        // Works both ways: a flat look must give identical pixels, and one that is not flat must
        // give different ones.
        EXPECT_EQ(bFlat, plain == checked);
    }
    // The last look of the loop is still selected. This makes sure that the flat case was really
    // tried.
    EXPECT_FALSE(CVrxPVisualManager::Instance()->flatButtons == FALSE) << "the list ends with a flat look";
}
