// The options an owner sets on a strip whose windows cover its content (the
// MDI client area's): the top frame line, no background erase, and a strip
// that hides while it has no tab; presses off the tabs that belong to the
// parent, the strip's index helpers, and what a chosen tab's window gets.

#include "foundation/VrxPLibrary.h"
#include "foundation/tests/TestCanvas.h"
#include "frames/CFrameWnd.h"
#include "frames/CView.h"
#include "tests/TabTestHost.h"
#include "themes/CVrxPVisualManager.h"

#include <gtest/gtest.h>
#include <windowsx.h>

#include <utility>
#include <vector>

namespace
{
COLORREF StripShadow(CVrxPTabWnd& strip)
{
    COLORREF shadow, text, highlight, face, dark, light;
    CBrush* pFace = nullptr;
    CBrush* pDark = nullptr;
    CVrxPVisualManager::Instance()->QueryTabColors(&strip, &shadow, &text, &highlight, &face, &dark, &light, &pFace,
                                                   &pDark);
    return shadow;
}

// Pixels of the shadow colour down the strip's leftmost column.
int ShadowDownTheLeftEdge(CVrxPTabWnd& strip)
{
    CRect client;
    strip.GetClientRect(&client);
    TestCanvas canvas(client.Width(), client.Height());
    strip.PaintStrip(&canvas.DC());
    const CRect band = strip.StripRect();
    return canvas.Count(CRect(0, client.top, 1, band.bottom), StripShadow(strip));
}

TEST(TabWndOwnerOptionsTest, TheTopFrameLineRunsUpTheStripsLeftSideOnlyWithTabsAtTheTop)
{
    for (const auto location : {CVrxPBaseTabWnd::TabsAtTop, CVrxPBaseTabWnd::TabsAtBottom})
    {
        TabTestHost host;
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, location, CSize(500, 200)));
        host.AddTabs({"Console", "Symbols"});
        const int nWithout = ShadowDownTheLeftEdge(host.strip);
        host.strip.DrawTopFrameLine = TRUE;
        const int nWith = ShadowDownTheLeftEdge(host.strip);
        if (location == CVrxPBaseTabWnd::TabsAtTop)
        {
            EXPECT_GT(nWith, nWithout);
            EXPECT_EQ(host.strip.StripRect().bottom, nWith) << "the whole height of the strip";
        }
        else
            EXPECT_EQ(nWithout, nWith) << "no line under tabs at the bottom";
        host.DestroyWindow();
    }
}

TEST(TabWndOwnerOptionsTest, AnEmptyStripErasesItsBackgroundUnlessTheOwnerSaysNot)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(300, 150)));
    const COLORREF untouched = RGB(1, 2, 3);
    for (const BOOL bSkip : {FALSE, TRUE})
    {
        host.strip.SkipBackgroundErase = bSkip;
        TestCanvas canvas(300, 150, untouched);
        EXPECT_TRUE(host.strip.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC().GetSafeHdc())));
        EXPECT_EQ(bSkip, canvas.Pixel(150, 100) == untouched) << "skip " << bSkip;
    }
    host.DestroyWindow();
}

TEST(TabWndOwnerOptionsTest, AStripThatHidesWithoutTabsGivesItsWholeAreaToTheContentAtOnce)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(300, 150)));
    host.AddTabs({"Console"});
    ASSERT_GT(host.strip.TabAreaHeight(), 0);

    host.strip.HideWhenNoTabs(TRUE);
    EXPECT_TRUE(host.strip.HidesWhenNoTabs());
    EXPECT_GT(host.strip.TabAreaHeight(), 0) << "a visible tab keeps the strip";
    ASSERT_TRUE(host.strip.RemoveTabAt(0));
    EXPECT_EQ(0, host.strip.TabAreaHeight());
    EXPECT_EQ(0, host.strip.ContentRect().top);

    host.strip.HideWhenNoTabs(FALSE);
    EXPECT_GT(host.strip.TabAreaHeight(), 0);
    EXPECT_GT(host.strip.ContentRect().top, 0) << "re-arranged when the option changed";
    host.DestroyWindow();
}

// With the option, the parent's redraw is off from before the old tab's
// window goes until the new one shows; a hidden parent, whose redraw
// switched on again would show it, is left alone, and a tab whose window is
// gone still gives the parent its redraw back.
TEST(TabWndOwnerOptionsTest, TheParentDrawsNothingWhileASwitchShowsTheNewWindow)
{
    const struct
    {
        const char* what;
        BOOL option;
        BOOL hostShown;
        BOOL pageGone;
        std::vector<BOOL> switches;
    } cases[] = {
        {"option off", FALSE, TRUE, FALSE, {}},
        {"option on", TRUE, TRUE, FALSE, {FALSE, TRUE}},
        {"hidden parent", TRUE, FALSE, FALSE, {}},
        {"window gone", TRUE, TRUE, TRUE, {FALSE, TRUE}},
    };
    for (const auto& c : cases)
    {
        TabTestHost host;
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop));
        host.AddTabs({"Console", "Symbols"});
        ASSERT_EQ(0, host.strip.ActiveTabIndex());
        if (!c.hostShown)
            host.ShowWindow(SW_HIDE);
        if (c.pageGone)
            host.pages[1]->DestroyWindow();
        host.strip.ParentRedrawOffWhileSwitching = c.option;
        host.redrawSwitches.clear();

        EXPECT_EQ(!c.pageGone, host.strip.ActivateTab(1)) << c.what;
        std::vector<BOOL> switches;
        for (const auto& change : host.redrawSwitches)
            switches.push_back(change.on);
        EXPECT_EQ(c.switches, switches) << c.what;
        EXPECT_EQ(c.hostShown, host.IsWindowVisible()) << c.what;
        if (c.option && c.hostShown && !c.pageGone && host.redrawSwitches.size() == 2)
        {
            EXPECT_EQ(std::vector<int>{0}, host.redrawSwitches[0].shownPages) << "off while the old one shows";
            EXPECT_EQ(std::vector<int>{1}, host.redrawSwitches[1].shownPages) << "on once the new one shows";
        }
        host.DestroyWindow();
    }
}
} // namespace

namespace
{
// Notes the presses and double clicks that reach it.
class PressNotingHost : public TabTestHost
{
public:
    std::vector<std::pair<UINT, CPoint>> presses;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
            presses.emplace_back(message, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return TabTestHost::WindowProc(message, wParam, lParam);
    }
};

TEST(TabWndOutsideTabsTest, PressesBelowTheStripOffTheTabsGoToTheParentAtTheirPoint)
{
    PressNotingHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(300, 150)));
    host.strip.MoveWindow(10, 20, 280, 120);
    host.AddTabs({"Console"});
    host.strip.ShowTabAt(0, FALSE);
    const int nStrip = host.strip.TabAreaHeight();
    ASSERT_GT(nStrip, 0);

    EXPECT_EQ(nullptr, host.strip.WindowAtPointOutsideTabs(CPoint(100, nStrip - 1))) << "the strip's own";
    EXPECT_EQ(&host, host.strip.WindowAtPointOutsideTabs(CPoint(100, nStrip + 30)));
    host.strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, nStrip + 30));
    host.strip.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, nStrip + 30));
    host.strip.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, nStrip + 30));
    host.strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, nStrip / 2));
    host.strip.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, nStrip / 2));
    const std::vector<std::pair<UINT, CPoint>> expected = {{WM_LBUTTONDOWN, CPoint(110, 20 + nStrip + 30)},
                                                           {WM_LBUTTONDBLCLK, CPoint(110, 20 + nStrip + 30)}};
    EXPECT_EQ(expected, host.presses);
    host.DestroyWindow();
}

TEST(TabWndOutsideTabsTest, TheIndexHelpersFindTheActiveTabAndTabsByTheirWindowsId)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, CVrxPBaseTabWnd::TabsAtTop, CSize(300, 150)));
    host.AddTabs({"Console", "Symbols", "Log"});
    ASSERT_TRUE(host.strip.ActivateTab(1));
    EXPECT_EQ(1, host.strip.ResolveTabIndex(-1));
    EXPECT_EQ(2, host.strip.ResolveTabIndex(2));
    EXPECT_EQ(2, host.strip.TabIndexFromCtrlId(host.pages[2]->GetDlgCtrlID()));
    EXPECT_EQ(-1, host.strip.TabIndexFromCtrlId(999));
    CRect rect;
    host.strip.TabsRect(rect);
    EXPECT_EQ(host.strip.StripRect(), rect);
    host.DestroyWindow();
}
} // namespace

namespace
{
class PlainView : public CView
{
protected:
    void OnDraw(CDC*) override {}
    void PostNcDestroy() override {}
};

class TabsFrame : public CFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// Views on tabs: the tab chosen makes its view the frame's active view, and
// the strip given the focus passes it on to what it shows.
TEST(TabWndActivationTest, AChosenTabsViewBecomesTheFramesActiveViewAndTheStripPassesTheFocusOn)
{
    VrxPStartLibrary();
    TabsFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "views on tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 300)));
    frame.SetForegroundWindow();
    CVrxPTabWnd strip;
    ASSERT_TRUE(strip.Create(CVrxPTabWnd::TabStyleRectangularScrolled, CRect(0, 0, 380, 220), &frame, 1,
                             CVrxPBaseTabWnd::TabsAtTop));
    PlainView views[2];
    for (int i = 0; i < 2; i++)
    {
        ASSERT_TRUE(views[i].Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &strip, 200 + i));
        strip.AppendTab(&views[i], i == 0 ? "Console" : "Symbols");
    }
    ASSERT_TRUE(strip.ActivateTab(0));
    // Chosen while another window is the user's, the view still becomes the
    // active one, without taking the focus there.
    TabsFrame other;
    ASSERT_TRUE(other.Create(nullptr, "elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(500, 40, 700, 200)));
    other.SetForegroundWindow();
    ASSERT_TRUE(strip.ActivateTab(1));
    EXPECT_EQ(&views[1], frame.GetActiveView());
    EXPECT_NE(views[1].GetSafeHwnd(), ::GetFocus());
    other.DestroyWindow();

    frame.SetForegroundWindow();
    ASSERT_TRUE(strip.ActivateTab(0));
    EXPECT_EQ(&views[0], frame.GetActiveView());
    strip.SetFocus();
    EXPECT_EQ(views[0].GetSafeHwnd(), ::GetFocus());
    frame.DestroyWindow();
}
} // namespace

// The content frame's outline and its line along the strip, by where the
// tabs lie and whether the frame edges are drawn: the outer outline is the
// frame colour, and colour 1 over it only with frame edges; the line along
// the strip is colour 3 above the content, colour 2 below it.
TEST(TabWndFramePaintTest, TheOutlineAndTheStripSideLineTakeTheirColours)
{
    const struct
    {
        CVrxPBaseTabWnd::TabLocation location;
        BOOL frameEdges;
    } cases[] = {{CVrxPBaseTabWnd::TabsAtTop, TRUE},
                 {CVrxPBaseTabWnd::TabsAtTop, FALSE},
                 {CVrxPBaseTabWnd::TabsAtBottom, TRUE},
                 {CVrxPBaseTabWnd::TabsAtBottom, FALSE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "at top " << c.location << ", edges " << c.frameEdges);
        TabTestHost host;
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangularScrolled, c.location, CSize(400, 200)));
        host.AddTabs({"Console", "Symbols"});
        host.strip.frameEdges = c.frameEdges;
        ASSERT_EQ(2, host.strip.TabBorderSize());
        COLORREF colour1, colour2, colour3, frame, colour5, colour6;
        CBrush* pFace = nullptr;
        CBrush* pDark = nullptr;
        CVrxPVisualManager::Instance()->QueryTabColors(&host.strip, &colour1, &colour2, &colour3, &frame, &colour5,
                                                       &colour6, &pFace, &pDark);
        CRect client;
        host.strip.GetClientRect(&client);
        TestCanvas canvas(client.Width(), client.Height());
        host.strip.PaintStrip(&canvas.DC());
        const CRect strip = host.strip.StripRect();
        const BOOL bTop = c.location == CVrxPBaseTabWnd::TabsAtTop;
        const int yMiddle = bTop ? (strip.bottom + client.bottom) / 2 : strip.top / 2;
        EXPECT_EQ(c.frameEdges ? colour1 : frame, canvas.Pixel(0, yMiddle)) << "the outline";
        EXPECT_EQ(bTop ? colour3 : colour2, canvas.Pixel(client.Width() / 2, bTop ? strip.bottom : strip.top - 1))
            << "the line along the strip";
        host.DestroyWindow();
    }
}

// Without a border a flat strip's content leaves a pixel at the left and at
// the far side from the tabs for the window's outline.
TEST(TabWndFlatLayoutTest, WithoutABorderTheContentLeavesThePixelsOfTheOutline)
{
    for (const auto location : {CVrxPBaseTabWnd::TabsAtTop, CVrxPBaseTabWnd::TabsAtBottom})
    {
        SCOPED_TRACE(location);
        TabTestHost host;
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleFlat, location, CSize(400, 200)));
        host.AddTabs({"Console", "Symbols"});
        host.strip.SetTabBorderSize(0);
        host.strip.ArrangeTabs();
        CRect client;
        host.strip.GetClientRect(&client);
        const CRect strip = host.strip.StripRect();
        const CRect expected = location == CVrxPBaseTabWnd::TabsAtTop
                                   ? CRect(client.left + 1, strip.bottom, client.right, client.bottom - 1)
                                   : CRect(client.left + 1, client.top + 1, client.right, strip.top);
        EXPECT_EQ(expected, host.strip.ContentRect());
        host.DestroyWindow();
    }
}

// A flat strip is measured for bold labels but draws only the active one
// bold; a change of the system's settings gives it its height again, which
// the other styles keep.
TEST(TabWndFlatFontTest, OnlyTheActiveFlatTabIsBoldAndSettingsRestoreTheHeight)
{
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleFlat, CVrxPBaseTabWnd::TabsAtBottom, CSize(500, 120)));
    host.AddTabs({"Documents", "Pictures"});
    const int nInactiveInk = InkOfTab(host.strip, 1);
    const int nWidth = host.strip.TabAt(1)->rect.Width();
    ASSERT_TRUE(host.strip.ActivateTab(1));
    EXPECT_EQ(nWidth, host.strip.TabAt(1)->rect.Width()) << "the same width either way";
    EXPECT_GT(InkOfTab(host.strip, 1), nInactiveInk) << "bold once active";

    const struct
    {
        int style;
        BOOL restored;
    } cases[] = {{CVrxPTabWnd::TabStyleFlat, TRUE}, {CVrxPTabWnd::TabStyleRectangularScrolled, FALSE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        TabTestHost other;
        ASSERT_TRUE(other.Open(c.style, CVrxPBaseTabWnd::TabsAtBottom));
        const int nHeight = other.strip.tabAreaHeight;
        other.strip.tabAreaHeight = 5;
        other.strip.SendMessage(WM_SETTINGCHANGE, 0, 0);
        EXPECT_EQ(c.restored ? nHeight : 5, other.strip.tabAreaHeight);
        other.DestroyWindow();
    }
}

// Marks a flat strip draws in its own colours: without a border the window
// keeps a one-pixel outline in the dark shade, at the left and on the far
// side from the tabs; tabs scrolled out to the left leave a line in colour 1
// where the strip starts, and nothing there while none is.
TEST(TabWndFlatPaintTest, TheBorderlessOutlineAndTheScrolledMarkTakeTheirColours)
{
    for (const auto location : {CVrxPBaseTabWnd::TabsAtTop, CVrxPBaseTabWnd::TabsAtBottom})
    {
        const BOOL bTop = location == CVrxPBaseTabWnd::TabsAtTop;
        SCOPED_TRACE(bTop ? "at the top" : "at the bottom");
        TabTestHost host;
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleFlat, location, CSize(260, 160)));
        host.AddTabs({"Documents", "Pictures", "Music", "Videos", "Downloads", "Templates"});
        host.strip.SetTabBorderSize(0);
        host.strip.ArrangeTabs();
        COLORREF colour1, colour2, colour3, frame, colour5, colour6;
        CBrush* pFace = nullptr;
        CBrush* pDark = nullptr;
        CVrxPVisualManager::Instance()->QueryTabColors(&host.strip, &colour1, &colour2, &colour3, &frame, &colour5,
                                                       &colour6, &pFace, &pDark);
        LOGBRUSH dark = {};
        ASSERT_NE(0, ::GetObject(pDark->GetSafeHandle(), sizeof(dark), &dark));
        CRect client;
        host.strip.GetClientRect(&client);
        const CRect strip = host.strip.StripRect();
        const CRect content = host.strip.ContentRect();
        const auto Paint = [&](TestCanvas& canvas) { host.strip.PaintStrip(&canvas.DC()); };

        TestCanvas before(client.Width(), client.Height());
        Paint(before);
        EXPECT_EQ(dark.lbColor, before.Pixel(0, content.CenterPoint().y)) << "the outline's left side";
        EXPECT_EQ(dark.lbColor, before.Pixel(content.CenterPoint().x, bTop ? client.bottom - 1 : 0))
            << "the outline's far side";
        const CPoint mark(strip.left - 1, strip.CenterPoint().y);
        EXPECT_NE(colour1, before.Pixel(mark.x, mark.y)) << "nothing scrolled, no mark";

        ASSERT_GT(host.strip.LargestOffset(), 0) << "the tabs do not fit";
        host.strip.ScrollNext();
        ASSERT_GT(host.strip.ScrollOffset(), 0);
        TestCanvas after(client.Width(), client.Height());
        Paint(after);
        EXPECT_EQ(colour1, after.Pixel(mark.x, mark.y)) << "the scrolled mark";
        host.DestroyWindow();
    }
}

namespace
{
// A tab's window that notes, whenever it is moved or sized, whether its
// strip was drawing then.
class RedrawNotingPage : public CWnd
{
public:
    std::vector<BOOL> stripDrawing;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WINDOWPOSCHANGED &&
            (reinterpret_cast<WINDOWPOS*>(lParam)->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
            stripDrawing.push_back((GetParent()->GetStyle() & WS_VISIBLE) != 0);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

// A slanted strip resized lays its tabs out from the first and scrolls back
// to the active one with drawing off, so no first tabs flash on the way; a
// strip that was hidden stays hidden.
TEST(TabWndResizeTest, ASlantedStripRelaysOutUnseenAndComesBackAsItWas)
{
    for (const BOOL bShown : {TRUE, FALSE})
    {
        SCOPED_TRACE(bShown ? "shown" : "hidden");
        TabTestHost host;
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleSlanted, CVrxPBaseTabWnd::TabsAtTop, CSize(300, 150)));
        host.AddTabs({"Documents", "Pictures", "Music", "Videos", "Downloads"});
        RedrawNotingPage last;
        ASSERT_TRUE(last.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &host.strip, 150));
        host.strip.AppendTab(&last, "Templates");
        ASSERT_TRUE(host.strip.ActivateTab(host.strip.CountTabs() - 1));
        if (!bShown)
            host.strip.ShowWindow(SW_HIDE);
        last.stripDrawing.clear();
        host.strip.SetWindowPos(nullptr, 0, 0, 280, 140, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        ASSERT_FALSE(last.stripDrawing.empty()) << "the active tab's window was placed again";
        if (bShown)
        {
            EXPECT_EQ(std::vector<BOOL>(last.stripDrawing.size(), FALSE), last.stripDrawing);
        }
        EXPECT_EQ(bShown, host.strip.IsWindowVisible() != FALSE);
        const CRect strip = host.strip.StripRect();
        const CRect active = host.strip.TabAt(host.strip.ActiveTabIndex())->rect;
        EXPECT_GT(host.strip.FirstShownTab(), 0) << "scrolled to the active tab";
        EXPECT_GE(active.left, strip.left);
        EXPECT_LE(active.left, strip.right);
        host.DestroyWindow();
    }
}
