/*
 * Checks an app bar window from outside: where it docks, floats, hides and can be sized, and what
 * it writes to the registry. Most tests share a fixture that creates one real popup bar, plays
 * mouse input at it through DragTo or calls it directly, and then compares its window rectangle
 * with its own fields. Expected rectangles are built from the actual screen size and the default
 * thicknesses, 80 at the left and right and 60 at the top and bottom. The default values and the
 * rule that picks a side during a drag are checked without a window.
 */
#include "docking/frames/CVrxPAppBarWnd.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/CVrxPGlobals.h"

#include "../../tests/RealInput.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <iterator>

namespace
{
using realinput::InputStep;
// Deleted with everything below it before and after a fixture test, so nothing worth keeping may
// live under this key.
const char testRoot[] = "Software\\korvo vrx app bar tests";
// Ends in a backslash because the bar's own key name is put straight after it: SaveState(profile,
// 7) writes to barKey.
const char profile[] = "Software\\korvo vrx app bar tests\\";
const char barKey[] = "Software\\korvo vrx app bar tests\\VrxPAppBar-7";
// 220 wide and 120 high. The size matters later: a bar dragged off an edge must come back to it,
// whatever thickness it had while docked.
const CRect floatRect(300, 300, 520, 420);

CRect ScreenRect()
{
    return CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

CRect WindowRect(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

TEST(AppBarFields, StartAsTheLibrarySetsThem)
{
    CVrxPAppBarWnd bar;
    EXPECT_FALSE(bar.m_autoHide || bar.m_alwaysOnTop || bar.m_noSlide || bar.m_registered || bar.m_autoHidden ||
                 bar.m_slidOut || bar.m_dockedInDrag || bar.m_dragging || bar.m_sizing || bar.m_updating ||
                 bar.m_settingPos);
    EXPECT_EQ(CVrxPAppBarWnd::sideTop, bar.m_side);
    EXPECT_EQ(CVrxPAppBarWnd::sideTop, bar.m_dragStartSide);
    // Indexed by side: left, top, right, bottom. The left and right entries are widths, the top
    // and bottom ones heights.
    const int dims[] = {80, 60, 80, 60};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(dims[i], bar.m_dockDims[i]) << "side " << i;
    EXPECT_TRUE(bar.m_floatRect.IsRectEmpty() && bar.m_dragRect.IsRectEmpty() && bar.m_dockedRect.IsRectEmpty());
    EXPECT_EQ(VrxPGlobals().textHeight + 4, bar.m_captionHeight);
    EXPECT_EQ(NULL, bar.m_captionSource);
    // The drag cases further down show three of these bits at work: 1 allows left and right, 2
    // allows top and bottom, 4 allows floating.
    EXPECT_EQ(0x37u, bar.m_allowed);
    // The side is already the top here, yet the bar counts as floating: m_side alone does not tell
    // whether a bar is docked.
    EXPECT_TRUE(bar.IsFloating());
    CString text;
    bar.GetCaptionText(&text);
    EXPECT_EQ(CString("SideBar"), text);
    // The schema number goes into archives with the object, and VERSIONABLE_SCHEMA lets the class
    // read older numbers itself. Raising it changes what is written, so the number is pinned here.
    EXPECT_EQ(static_cast<UINT>(VERSIONABLE_SCHEMA | 2), RUNTIME_CLASS(CVrxPAppBarWnd)->m_wSchema);
}

class AppBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        bar.m_noSlide = TRUE;
        bar.m_floatRect = floatRect;
        // A failure here skips the test body but still runs TearDown. Windows takes a colour index
        // plus one as a class background brush, hence COLOR_WINDOW + 1.
        ASSERT_TRUE(bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                                        reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)),
                                 "app bar", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, floatRect, nullptr, 0));
        // Keys reach the foreground window's thread only.
        bar.SetForegroundWindow();
        bar.UpdateWindow();
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    // Presses in the middle of the bar, moves to the point in steps and
    // releases there.
    void DragTo(CPoint target, bool bCtrl = false)
    {
        CRect client;
        bar.GetClientRect(&client);
        // The press lands in the client area, not on the caption, so these drags also show that
        // the bar can be moved by its body.
        CPoint start = client.CenterPoint();
        bar.ClientToScreen(&start);
        std::vector<InputStep> steps = {{InputStep::move, start}, {InputStep::press, start}};
        if (bCtrl)
            steps.push_back({InputStep::ctrlDown, start});
        // Four equal steps, so the bar sees a moving mouse and not one jump. From x 410 to 10 they
        // are 310, 210, 110 and 10; the last is exactly the target because the multiplication
        // comes before the division.
        for (int i = 1; i <= 4; i++)
            steps.push_back({InputStep::move, CPoint(start.x + (target.x - start.x) * i / 4,
                                                     start.y + (target.y - start.y) * i / 4)});
        steps.push_back({InputStep::release, target});
        if (bCtrl)
            steps.push_back({InputStep::ctrlUp, target});
        realinput::Play(steps);
    }

    CVrxPAppBarWnd bar;
};

// A window that counts the idle updates it is sent.
class IdleUpdateCounter : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counts first and then passes the message on, so the window still behaves as an ordinary
        // one.
        if (message == WM_IDLEUPDATECMDUI)
            ++updates;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int updates = 0;
};

// The idle update reaches every window of the bar that has an object, a
// child's children too.
TEST_F(AppBarTest, TheIdleUpdateReachesEveryDescendant)
{
    IdleUpdateCounter child;
    IdleUpdateCounter grandchild;
    ASSERT_TRUE(child.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 30), &bar, 1));
    ASSERT_TRUE(grandchild.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 10), &child, 2));
    // SendMessage returns only after the bar has handled the message, so the counters can be read
    // at once. Exactly 1 also rules out a window being reached twice.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(1, child.updates);
    EXPECT_EQ(1, grandchild.updates);
    // The bar outlives these two local objects, since its window goes only in TearDown, so their
    // windows are destroyed here, innermost first.
    grandchild.DestroyWindow();
    child.DestroyWindow();
}

struct DockCase
{
    const char* where;
    // Fractions of the screen's width and height, so the cases fit any resolution. On a screen
    // 1280 wide 0.003 gives x 3 and 0.997 gives x 1276.
    double x, y;
    int side;
};

TEST_F(AppBarTest, DraggedToAnEdgeItDocksThereAtItsThickness)
{
    const CRect screen = ScreenRect();
    const DockCase cases[] = {
        {"near the left edge", 0.003, 0.5, CVrxPAppBarWnd::sideLeft},
        {"near the top edge", 0.5, 0.004, CVrxPAppBarWnd::sideTop},
        {"near the right edge", 0.997, 0.4, CVrxPAppBarWnd::sideRight},
    };
    // The cases run on the same bar without a reset: the first drag starts from the floating bar,
    // the later ones from the edge before, so moving straight from edge to edge is covered too.
    for (const DockCase& c : cases)
    {
        DragTo(CPoint(static_cast<int>(screen.Width() * c.x), static_cast<int>(screen.Height() * c.y)));
        ASSERT_TRUE(bar.m_registered) << c.where << ": the shell took the bar";
        EXPECT_FALSE(bar.m_dragging) << c.where;
        EXPECT_EQ(c.side, bar.m_side) << c.where;
        const CRect rect = WindowRect(bar);
        switch (c.side)
        {
        case CVrxPAppBarWnd::sideLeft:
            // Only the thickness and the screen edge are fixed. The top and bottom are copied from
            // the actual rectangle because other bars, such as the task bar, may shorten this
            // edge.
            EXPECT_EQ(CRect(0, rect.top, 80, rect.bottom), rect) << c.where;
            break;
        case CVrxPAppBarWnd::sideTop:
            EXPECT_EQ(CRect(0, 0, screen.right, 60), rect) << c.where;
            break;
        default:
            EXPECT_EQ(CRect(screen.right - 80, rect.top, screen.right, rect.bottom), rect) << c.where;
            break;
        }
        EXPECT_EQ(rect, bar.m_dockedRect) << c.where;
        CRect client;
        bar.GetClientRect(&client);
        CRect frame;
        bar.GetFrameSizes(&frame);
        // GetFrameSizes fills the rectangle with a border width for each edge, not with a
        // position. What the caption and the top and bottom borders leave of the window's height
        // must be the client area.
        EXPECT_EQ(rect.Height() - bar.m_captionHeight - frame.top - frame.bottom, client.Height()) << c.where;
    }
}

TEST_F(AppBarTest, ADragEndingAwayFromTheEdgesFloatsTheBar)
{
    const CRect screen = ScreenRect();
    DragTo(CPoint(screen.Width() / 2, 4));
    // Without this check the test could pass on a bar that had been floating all along.
    ASSERT_TRUE(bar.m_registered);
    DragTo(CPoint(screen.Width() / 2, screen.Height() / 2));
    EXPECT_FALSE(bar.m_registered);
    EXPECT_EQ(CVrxPAppBarWnd::sideFloating, bar.m_side);
    const CRect rect = WindowRect(bar);
    // Back to 220 by 120 although the bar was 60 high at the top edge; the place where it was
    // dropped then becomes the remembered floating rectangle.
    EXPECT_EQ(floatRect.Size(), rect.Size());
    EXPECT_EQ(rect, bar.m_floatRect);
}

TEST_F(AppBarTest, AnAutoHiddenTopBarSlidesAwayAndComesBackUnderTheMouse)
{
    ASSERT_TRUE(bar.SetSide(CVrxPAppBarWnd::sideTop));
    const CRect docked = WindowRect(bar);
    ASSERT_EQ(60, docked.Height());
    const CRect screen = ScreenRect();
    // Takes the pointer off the bar first, because a bar under the mouse is expected to stay out.
    realinput::Play({{InputStep::move, screen.CenterPoint()}});
    bar.SetOptions(TRUE, FALSE);
    // The shell accepts one auto-hide bar for an edge, so this stops the test where another bar
    // already holds the top.
    ASSERT_TRUE(bar.m_autoHidden) << "the shell took the bar as its edge's auto-hide bar";
    // Lets time pass with the pointer away, so the bar can slide off before it is looked at.
    std::vector<InputStep> wait(16, InputStep{InputStep::rest, CPoint()});
    realinput::Play(wait);
    EXPECT_TRUE(bar.m_slidOut);
    // Two pixel rows stay on the screen, 0 and 1, as the strip the mouse can find again.
    EXPECT_EQ(CRect(docked.left, 0, docked.right, 2), WindowRect(bar));

    // Row 1 is the last row of the strip, as the rectangle's bottom, 2, is exclusive.
    const CPoint onStrip(screen.CenterPoint().x, 1);
    realinput::Play({{InputStep::move, onStrip}, {InputStep::move, CPoint(onStrip.x + 3, 1)}});
    EXPECT_FALSE(bar.m_slidOut);
    EXPECT_EQ(docked, WindowRect(bar));
}

struct DragSideCase
{
    const char* where;
    CPoint cursor;
    DWORD allowed;
    BOOL ctrl;
    int side;
};

// Wine takes the keys' state back from the X server whenever a window moves
// under the pointer, so a Ctrl sent as input is lost during the drag: the
// rule is checked here without the window.
TEST(AppBarDragSide, NearerEdgeCtrlAndAllowedSides)
{
    // The work area ends 30 rows above the screen's bottom, as if a task bar lay there. A cursor
    // at y 790 is in that band and must still dock at the bottom.
    const CRect work(0, 0, 1280, 770);
    const CSize screen(1280, 800);
    const DWORD all = 0x37;
    // The distances compare in proportion to the screen. At (640, 390) the top is 390 of 800 away,
    // 0.4875, against 0.5 for the left and right and 0.5125 for the bottom, so the top wins when
    // floating is barred. Ctrl asks for floating but has no effect where floating is not allowed,
    // a barred nearest edge gives way to an allowed one, and noSide comes back only when nothing
    // is left.
    const DragSideCase cases[] = {
        {"left edge", {3, 300}, all, FALSE, CVrxPAppBarWnd::sideLeft},
        {"left edge, Ctrl held", {3, 300}, all, TRUE, CVrxPAppBarWnd::sideFloating},
        {"top edge", {640, 2}, all, FALSE, CVrxPAppBarWnd::sideTop},
        {"right edge", {1278, 300}, all, FALSE, CVrxPAppBarWnd::sideRight},
        {"bottom, in the task bar's band", {640, 790}, all, FALSE, CVrxPAppBarWnd::sideBottom},
        {"middle", {640, 400}, all, FALSE, CVrxPAppBarWnd::sideFloating},
        {"top-left corner, relatively nearer the top", {5, 2}, all, FALSE, CVrxPAppBarWnd::sideTop},
        {"left edge without left/right docking", {3, 300}, 0x36, FALSE, CVrxPAppBarWnd::sideTop},
        {"left edge, docking at none", {3, 300}, 0x34, FALSE, CVrxPAppBarWnd::sideFloating},
        {"middle, floating not allowed", {640, 390}, 0x33, FALSE, CVrxPAppBarWnd::sideTop},
        {"Ctrl, floating not allowed", {3, 300}, 0x33, TRUE, CVrxPAppBarWnd::sideLeft},
        {"left edge, only top/bottom and no floating", {3, 300}, 0x02, FALSE, CVrxPAppBarWnd::sideTop},
        {"left edge, nothing allowed", {3, 300}, 0x00, FALSE, CVrxPAppBarWnd::noSide},
    };
    for (const DragSideCase& c : cases)
        EXPECT_EQ(c.side, CVrxPAppBarWnd::DragSide(c.cursor, work, screen, c.allowed, c.ctrl)) << c.where;
}

TEST_F(AppBarTest, ADockedBarSizesOnlyAtTheEdgeFacingTheMiddle)
{
    ASSERT_TRUE(bar.SetSide(CVrxPAppBarWnd::sideLeft));
    const CRect rect = WindowRect(bar);
    ASSERT_EQ(80, rect.Width());
    CRect frame;
    bar.GetFrameSizes(&frame);
    // A left-docked bar has a sizing border at its right edge only; the other three widths are 0.
    EXPECT_EQ(CRect(0, 0, ::GetSystemMetrics(SM_CXFRAME), 0), frame);
    const int y = rect.CenterPoint().y;
    // WM_NCHITTEST carries screen coordinates. The rectangle's right is exclusive, so right - 1 is
    // the last column that belongs to the bar.
    EXPECT_EQ(HTRIGHT, bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.right - 1, y)));
    EXPECT_EQ(HTCLIENT, bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rect.left, y)));
    // The same point gives two answers: the last argument decides whether the caption is reported
    // as such or as client area.
    EXPECT_EQ(HTCAPTION, bar.HitTest(rect.left + 10, rect.top + 2, TRUE));
    EXPECT_EQ(HTCLIENT, bar.HitTest(rect.left + 10, rect.top + 2, FALSE));
    EXPECT_EQ(HTNOWHERE, bar.HitTest(rect.right + 5, y, TRUE));

    // Goes from the left straight to the bottom, where the thickness switches from 80 to 60 and
    // the sizing edge from the right to the top.
    ASSERT_TRUE(bar.SetSide(CVrxPAppBarWnd::sideBottom));
    const CRect bottom = WindowRect(bar);
    EXPECT_EQ(60, bottom.Height());
    EXPECT_EQ(HTTOP, bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(bottom.CenterPoint().x, bottom.top)));
    // 5 is no side. The call must fail and leave the bar docked where it is.
    EXPECT_FALSE(bar.SetSide(5));
    EXPECT_EQ(CVrxPAppBarWnd::sideBottom, bar.m_side);
}

TEST_F(AppBarTest, SettingsRoundTripThroughTheRegistry)
{
    bar.m_autoHide = TRUE;
    bar.m_alwaysOnTop = TRUE;
    bar.m_side = CVrxPAppBarWnd::sideRight;
    // Only two of the four thicknesses change, so the other two show that each is stored under its
    // own name.
    bar.m_dockDims[0] = 120;
    bar.m_dockDims[3] = 44;
    // Must lie on the screen, since LoadState moves a rectangle that does not and the round trip
    // would then differ.
    bar.m_floatRect = CRect(40, 50, 240, 350);
    ASSERT_TRUE(bar.SaveState(profile, 7));

    DWORD dwType = 0;
    // Larger than the 16 bytes expected, so a value that is too long shows up as a wrong size and
    // not as a failed read.
    BYTE bytes[32] = {};
    DWORD dwSize = sizeof(bytes);
    ASSERT_EQ(ERROR_SUCCESS, ::SHGetValueA(HKEY_CURRENT_USER, barKey, "RectFloat", &dwType, bytes, &dwSize));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), dwType);
    // Left, top, right and bottom as 32-bit numbers, lowest byte first: 350 is 0x15E and is stored
    // as 5E 01 00 00.
    const BYTE rectBytes[16] = {40, 0, 0, 0, 50, 0, 0, 0, 240, 0, 0, 0, 0x5E, 1, 0, 0};
    ASSERT_EQ(16u, dwSize);
    EXPECT_EQ(0, memcmp(rectBytes, bytes, 16));
    DWORD dwSide = 0;
    // The call before left the rectangle's size in dwSize, so it has to be set again for the
    // smaller value.
    dwSize = sizeof(dwSide);
    ASSERT_EQ(ERROR_SUCCESS, ::SHGetValueA(HKEY_CURRENT_USER, barKey, "Side", &dwType, &dwSide, &dwSize));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), dwType);
    EXPECT_EQ(2u, dwSide);

    CVrxPAppBarWnd again;
    ASSERT_TRUE(again.LoadState(profile, 7));
    EXPECT_TRUE(again.m_autoHide);
    EXPECT_TRUE(again.m_alwaysOnTop);
    EXPECT_EQ(CVrxPAppBarWnd::sideRight, again.m_side);
    const int dims[] = {120, 60, 80, 44};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(dims[i], again.m_dockDims[i]) << "side " << i;
    EXPECT_EQ(CRect(40, 50, 240, 350), again.m_floatRect);
    EXPECT_FALSE(again.LoadState(profile, 8)) << "no key for that bar";
}

TEST_F(AppBarTest, DamagedStoredValuesAreRefusedOrClamped)
{
    // Writes a complete, valid key first, so that just the values overwritten below are bad and
    // LoadState still finds the bar.
    ASSERT_TRUE(bar.SaveState(profile, 7));
    const DWORD dwBadSide = 9;
    const DWORD dwHugeWidth = 100000;
    // Stored as 0xFFFFFFE2, which is -30 again once read as a signed int.
    const DWORD dwNegative = static_cast<DWORD>(-30);
    // Three of the four numbers a rectangle needs, 12 bytes instead of 16.
    const BYTE shortRect[12] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    ::SHSetValueA(HKEY_CURRENT_USER, barKey, "Side", REG_DWORD, &dwBadSide, sizeof(DWORD));
    ::SHSetValueA(HKEY_CURRENT_USER, barKey, "DimsDock0", REG_DWORD, &dwHugeWidth, sizeof(DWORD));
    ::SHSetValueA(HKEY_CURRENT_USER, barKey, "DimsDock1", REG_DWORD, &dwNegative, sizeof(DWORD));
    ::SHSetValueA(HKEY_CURRENT_USER, barKey, "RectFloat", REG_BINARY, shortRect, sizeof(shortRect));
    ::SHSetValueA(HKEY_CURRENT_USER, barKey, "IsAutoHide", REG_SZ, "yes", 4);

    CVrxPAppBarWnd loaded;
    // A recognisable rectangle set beforehand, to show that a refused value leaves the field as it
    // was.
    loaded.m_floatRect = CRect(1, 1, 101, 101);
    ASSERT_TRUE(loaded.LoadState(profile, 7));
    EXPECT_EQ(CVrxPAppBarWnd::sideTop, loaded.m_side) << "a side that is none is refused";
    EXPECT_EQ(ScreenRect().Width() / 2, loaded.m_dockDims[0]) << "a thickness past half the screen is clamped";
    EXPECT_EQ(60, loaded.m_dockDims[1]) << "a negative thickness is refused";
    EXPECT_EQ(CRect(1, 1, 101, 101), loaded.m_floatRect) << "a short rectangle is refused";
    // "yes" with its end mark takes 4 bytes, as many as a DWORD, so its size alone does not give
    // it away; the value's type does.
    EXPECT_FALSE(loaded.m_autoHide);

    // Lowest byte first, 0x2710 is 10000, 0x27D8 is 10200 and 0x2774 is 10100: a rectangle 200 by
    // 100 far off the screen. It must keep that size when it is moved into the bottom right
    // corner.
    const BYTE farRect[16] = {0x10, 0x27, 0, 0, 0x10, 0x27, 0, 0, 0xD8, 0x27, 0, 0, 0x74, 0x27, 0, 0};
    ::SHSetValueA(HKEY_CURRENT_USER, barKey, "RectFloat", REG_BINARY, farRect, sizeof(farRect));
    ASSERT_TRUE(loaded.LoadState(profile, 7));
    const CRect screen = ScreenRect();
    EXPECT_EQ(CRect(screen.right - 200, screen.bottom - 100, screen.right, screen.bottom), loaded.m_floatRect)
        << "a rectangle off the screen is moved onto it";
}
} // namespace

namespace
{
TEST_F(AppBarTest, APositionForNoSideIsRefusedAndKeepsTheSidesThicknesses)
{
    ASSERT_TRUE(bar.Register());
    ASSERT_TRUE(bar.DockTo(CVrxPAppBarWnd::sideTop, TRUE, TRUE));
    const CRect rectDocked = bar.m_dockedRect;
    int dims[CVrxPAppBarRecord::sideCount];
    // A copy, because the bar's own array is what a wrongly accepted call would change.
    std::copy(std::begin(bar.m_dockDims), std::end(bar.m_dockDims), dims);
    // Just outside both ends of the four sides and well beyond them. A side serves as an index
    // into m_dockDims, so such a number must be turned away before it is used. The rectangle
    // passed is 30 high, so taking it for the top would show as a changed thickness.
    for (const int nSide : {-2, -1, 4, 100})
    {
        EXPECT_FALSE(bar.SetPos(nSide, CRect(0, 0, 200, 30), FALSE, TRUE)) << nSide;
        EXPECT_EQ(rectDocked, bar.m_dockedRect) << nSide;
        EXPECT_TRUE(std::equal(std::begin(dims), std::end(dims), std::begin(bar.m_dockDims))) << nSide;
    }
    bar.Unregister();
}
} // namespace
