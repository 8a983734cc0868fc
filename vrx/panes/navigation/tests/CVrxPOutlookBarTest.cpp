#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/OwnedFrame.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPRegistry.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/tests/TestCanvas.h"
#include "gdi/CClientDC.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "panes/navigation/CVrxPOutlookCustomPages.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "panes/navigation/VrxPNavigationResources.h"
#include "themes/CVrxPVisualManager.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPToolbarsPage.h"
#include "toolbars/VrxPToolBarResources.h"
#include "windows/CMenu.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
// A plain window holding a page window of a known size, with no outlook
// bar around it: the classic look.
class ClassicHost : public CWnd
{
public:
    BOOL Open(CSize client)
    {
        CRect rect(0, 0, client.cx, client.cy);
        ::AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
        rect.OffsetRect(40 - rect.left, 40 - rect.top);
        if (!CreateEx(0, "#32770", "classic", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                      rect, nullptr, 0) ||
            !pages.Create(CRect(0, 0, client.cx, client.cy), this, CVrxPOutlookBar::pageWindowId))
            return FALSE;
        SetForegroundWindow();
        windriver::pump_until_in_front(GetSafeHwnd());
        return TRUE;
    }
    void AddPages(std::initializer_list<const char*> labels)
    {
        for (const char* label : labels)
        {
            windows.push_back(std::make_unique<CWnd>());
            windows.back()->CreateEx(0, "STATIC", label, WS_CHILD, CRect(0, 0, 10, 10), &pages,
                                     200 + static_cast<UINT>(windows.size()));
            pages.AppendTab(windows.back().get(), label);
        }
        pages.ArrangeTabs();
    }

    CVrxPOutlookWnd pages;
    std::vector<std::unique_ptr<CWnd>> windows;
};

CRect WindowRectIn(CWnd& window, CWnd& parent)
{
    CRect rect;
    window.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

TEST(CVrxPOutlookWnd, ClassicLookStacksButtonsAroundTheActivePage)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(200, 300)));
    host.AddPages({"Mail", "Calendar", "Contacts", "Notes"});
    CVrxPOutlookWnd& pages = host.pages;
    const int H = pages.TabAreaHeight();
    ASSERT_GT(H, 0);
    ASSERT_EQ(0, pages.ActiveTabIndex());

    struct Case
    {
        int active;
        // The buttons' tops; the page's top and bottom.
        std::vector<int> tops;
        int pageTop;
        int pageBottom;
    };
    // The client area less the one-pixel frame: (1, 1)-(199, 299).
    const Case cases[] = {
        {0, {1, 299 - 3 * H + 1, 299 - 2 * H + 1, 299 - H + 1}, 1 + H, 299 - 3 * H},
        {2, {1, 1 + H, 1 + 2 * H, 299 - H + 1}, 1 + 3 * H, 299 - H},
        {3, {1, 1 + H, 1 + 2 * H, 1 + 3 * H}, 1 + 4 * H, 299},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(pages.ActivateTab(c.active));
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(CRect(1, c.tops[static_cast<size_t>(i)], 200, c.tops[static_cast<size_t>(i)] + H),
                      pages.TabAt(i)->rect)
                << "active " << c.active << ", button " << i;
        EXPECT_EQ(CRect(1, c.pageTop, 199, c.pageBottom), pages.pageRect) << "active " << c.active;
        EXPECT_EQ(pages.pageRect, WindowRectIn(*pages.ActiveTabWindow(), pages)) << "active " << c.active;
        EXPECT_TRUE(pages.captionRect.IsRectEmpty());
        EXPECT_TRUE(pages.splitterRect.IsRectEmpty());
    }

    // A hidden page takes no room; the one after it moves up.
    ASSERT_TRUE(pages.ActivateTab(0));
    pages.ShowTabAt(1, FALSE);
    pages.ArrangeTabs();
    EXPECT_TRUE(pages.TabAt(1)->rect.IsRectEmpty());
    EXPECT_EQ(299 - 2 * H + 1, pages.TabAt(2)->rect.top);
    EXPECT_EQ(TRUE, pages.ActivateTab(0)) << "the active page again changes nothing";
    EXPECT_FALSE(pages.ActivateTab(4));
    EXPECT_FALSE(pages.ActivateTab(-1));
    host.DestroyWindow();
}

// With the scroll buttons shown and the last page active, the strip under
// that page, where only the lower scroll button stands, is plain face: the
// frame's bottom edge does not show through beside the button.
TEST(CVrxPOutlookWnd, UnderTheLastPageTheScrollButtonsStripIsPlainFace)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(200, 300)));
    host.AddPages({"Mail", "Calendar", "Contacts"});
    CVrxPOutlookWnd& pages = host.pages;
    pages.ShowScrollButtons(TRUE, TRUE, TRUE);
    ASSERT_TRUE(pages.ActivateTab(2));
    pages.UpdateWindow();
    const int H = pages.TabAreaHeight();
    const CVrxPGlobals& globals = VrxPGlobals();
    CClientDC dc(&pages);
    for (int y : {299, 299 - H + 1})
        EXPECT_EQ(globals.colorFace, dc.GetPixel(5, y)) << "row " << y;
    EXPECT_EQ(globals.colorShade, dc.GetPixel(0, 150)) << "the frame's left edge stays";
    host.DestroyWindow();
}

TEST(CVrxPOutlookWnd, ASingleHiddenTabFillsTheClientAreaAndNoPagesHideTheWindow)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(160, 200)));
    host.pages.HideSingleTab(TRUE);
    host.AddPages({"Only"});
    EXPECT_TRUE(host.pages.TabAt(0)->rect.IsRectEmpty());
    EXPECT_EQ(CRect(1, 1, 159, 199), host.pages.pageRect);
    host.pages.ShowTabAt(0, FALSE);
    host.pages.ArrangeTabs();
    EXPECT_FALSE(host.pages.IsWindowVisible()) << "the classic look hides a window without pages";
    host.DestroyWindow();
}

// A page that notes the heights it is given.
class HeightNotingPage : public CWnd
{
public:
    std::vector<int> heights;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WINDOWPOSCHANGED && (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_NOSIZE) == 0)
            heights.push_back(reinterpret_cast<WINDOWPOS*>(lParam)->cy);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// With the page-switch animation on, a click on a page button shrinks the
// old page away in 30-pixel steps before the new one shows; without it the
// old page just hides.
TEST(CVrxPOutlookWnd, AClickSlidesThePagesOverOnlyWhenTheAnimationIsOn)
{
    VrxPStartLibrary();
    for (const BOOL bAnimate : {FALSE, TRUE})
    {
        SCOPED_TRACE(bAnimate ? "animated" : "not animated");
        CVrxPOutlookWnd::AnimatePageSwitch = bAnimate;
        ClassicHost host;
        ASSERT_TRUE(host.Open(CSize(200, 300)));
        HeightNotingPage first;
        HeightNotingPage second;
        ASSERT_TRUE(first.CreateEx(0, "STATIC", "first", WS_CHILD, CRect(0, 0, 10, 10), &host.pages, 301));
        ASSERT_TRUE(second.CreateEx(0, "STATIC", "second", WS_CHILD, CRect(0, 0, 10, 10), &host.pages, 302));
        host.pages.AppendTab(&first, "Mail");
        host.pages.AppendTab(&second, "Calendar");
        host.pages.ArrangeTabs();
        host.UpdateWindow();
        const int nHeight = host.pages.pageRect.Height();
        first.heights.clear();
        CPoint button = host.pages.TabAt(1)->rect.CenterPoint();
        host.pages.ClientToScreen(&button);
        PlayInput({MoveTo(button), PressAt(button), ReleaseAt(button)});
        ASSERT_EQ(1, host.pages.ActiveTabIndex());
        std::vector<int> expected;
        for (int nLeft = nHeight - 30; bAnimate && static_cast<int>(expected.size()) < nHeight / 30; nLeft -= 30)
            expected.push_back(std::max(0, nLeft));
        // The page gets its full height back once hidden, for its next turn.
        std::vector<int> shrunk;
        std::copy_if(first.heights.begin(), first.heights.end(), std::back_inserter(shrunk),
                     [nHeight](int nSeen) { return nSeen != nHeight; });
        EXPECT_EQ(expected, shrunk);
        EXPECT_FALSE(first.IsWindowVisible());
        EXPECT_TRUE(second.IsWindowVisible());
        CRect rectSecond;
        second.GetWindowRect(&rectSecond);
        host.pages.ScreenToClient(&rectSecond);
        EXPECT_EQ(host.pages.pageRect, rectSecond);
        host.DestroyWindow();
    }
    CVrxPOutlookWnd::AnimatePageSwitch = FALSE;
}

// A page opened by its button takes the focus, wherever it was.
TEST(CVrxPOutlookWnd, APageOpenedByItsButtonTakesTheFocus)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(200, 300)));
    host.AddPages({"Mail", "Calendar"});
    CWnd elsewhere;
    ASSERT_TRUE(elsewhere.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &host, 300));
    elsewhere.SetFocus();
    ASSERT_EQ(elsewhere.GetSafeHwnd(), ::GetFocus());
    host.UpdateWindow();
    CPoint second = host.pages.TabAt(1)->rect.CenterPoint();
    host.pages.ClientToScreen(&second);
    PlayInput({MoveTo(second), PressAt(second), ReleaseAt(second)});
    ASSERT_EQ(1, host.pages.ActiveTabIndex());
    EXPECT_EQ(host.windows[1]->GetSafeHwnd(), ::GetFocus());
}

TEST(CVrxPOutlookWnd, ClickingAPageButtonSwitchesOnRelease)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(200, 300)));
    host.AddPages({"Mail", "Calendar", "Contacts"});
    host.UpdateWindow();
    CVrxPOutlookWnd& pages = host.pages;
    CPoint second = pages.TabAt(2)->rect.CenterPoint();
    pages.ClientToScreen(&second);
    CPoint away = pages.pageRect.CenterPoint();
    pages.ClientToScreen(&away);
    // Pressed on one button and released off it: nothing changes. The
    // pressed button is hot only while the mouse is on it, and the page
    // window holds the mouse until the release.
    const HWND hPages = pages.GetSafeHwnd();
    struct Seen
    {
        int pressed = -2;
        int hot = -2;
        BOOL held = FALSE;
    } onButton, offButton;
    auto look = [&](Seen& seen) {
        return Observe([&] {
            seen.pressed = pages.stackedPressTab;
            seen.hot = pages.highlightedTab;
            seen.held = ::GetCapture() == hPages;
        });
    };
    PlayInput({MoveTo(second), PressAt(second), look(onButton), MoveTo(away), look(offButton), ReleaseAt(away)});
    EXPECT_EQ(0, pages.ActiveTabIndex());
    EXPECT_EQ(2, onButton.pressed);
    EXPECT_EQ(2, onButton.hot);
    EXPECT_TRUE(onButton.held);
    EXPECT_EQ(2, offButton.pressed);
    EXPECT_EQ(-1, offButton.hot);
    EXPECT_TRUE(offButton.held);
    EXPECT_EQ(-1, pages.stackedPressTab);
    EXPECT_NE(hPages, ::GetCapture());
    // So soon at the same place the press comes as a double click: after a
    // click taken back it still counts.
    PlayInput({MoveTo(second), PressAt(second), ReleaseAt(second)});
    EXPECT_EQ(2, pages.ActiveTabIndex());
    EXPECT_EQ(-1, pages.stackedPressTab);
    EXPECT_TRUE(host.windows[2]->IsWindowVisible());
    EXPECT_FALSE(host.windows[0]->IsWindowVisible());
    host.DestroyWindow();
}

class OutlookBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "outlook", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 620)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(OpenBar(bar));
    }
    void TearDown() override { frame.DestroyWindow(); }
    BOOL OpenBar(CVrxPOutlookBar& outlook)
    {
        if (!outlook.Create("Shortcuts", &frame, CSize(180, 180), 100, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 15))
            return FALSE;
        frame.PlaceBarDocked(&outlook);
        return outlook.IsDocked() && outlook.PageWindow() != nullptr;
    }
    void AddPages(std::initializer_list<const char*> labels)
    {
        for (const char* label : labels)
        {
            windows.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(windows.back()->CreateEx(0, "STATIC", label, WS_CHILD, CRect(0, 0, 10, 10), &frame,
                                                 300 + static_cast<UINT>(windows.size())));
            bar.AddPage(windows.back().get(), label);
        }
    }
    // A new pane floated apart, then dragged by its frame's caption to the
    // screen point and dropped there.
    void DragFloatingPaneTo(CVrxPDockingControlBar& pane, const char* name, UINT nID, CPoint to)
    {
        ASSERT_TRUE(pane.Create(name, &frame, CSize(150, 150), TRUE, nID, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                0x20, 0xF));
        pane.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        ASSERT_TRUE(pane.FloatPane(CRect(320, 160, 540, 360)));
        windriver::pump_until(
            [&] { return pane.GetMiniFrame() != nullptr && windriver::painted(*pane.GetMiniFrame()); });
        CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame();
        ASSERT_NE(nullptr, pMiniFrame);
        // Under Wine this frame's owner may still lie over it.
        pMiniFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        windriver::pump_until([pMiniFrame] {
            CRect rectShown;
            pMiniFrame->GetWindowRect(&rectShown);
            return ::GetAncestor(::WindowFromPoint(rectShown.CenterPoint()), GA_ROOT) == pMiniFrame->GetSafeHwnd();
        });
        CRect caption = pMiniFrame->GetCaptionRect();
        CRect rectMini;
        pMiniFrame->GetWindowRect(&rectMini);
        caption.OffsetRect(rectMini.TopLeft());
        const CPoint from(caption.left + 30, caption.CenterPoint().y);
        PlayInput({MoveTo(from), PressAt(from), MoveTo(from + CSize(10, 10)),
                   MoveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2)), MoveTo(to), MoveTo(to + CSize(1, 0)),
                   Wait(), ReleaseAt(to + CSize(1, 0))});
    }
    CRect Inner() const
    {
        CRect rect;
        bar.PageWindow()->GetClientRect(&rect);
        rect.DeflateRect(1, 1);
        return rect;
    }

    OwnedFrame frame;
    CVrxPOutlookBar bar;
    std::vector<std::unique_ptr<CWnd>> windows;
};

// A dockable bar docks itself; any other only joins the frame's bars,
// undocked.
TEST_F(OutlookBarTest, ADockableBarDocksItselfAndAnotherOnlyJoinsTheFramesBars)
{
    struct Case
    {
        DWORD flags;
        BOOL docked;
    } cases[] = {{CVrxPBaseControlBar::flagDockable, TRUE}, {0, FALSE}};
    UINT nID = 150;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "flags " << c.flags);
        CVrxPOutlookBar outlook;
        ASSERT_TRUE(outlook.Create("More", &frame, CSize(150, 150), nID, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                   c.flags));
        EXPECT_EQ(c.docked, outlook.IsDocked());
        EXPECT_EQ(&outlook, frame.GetBarManager().FindBarByID(nID)) << "the frame knows the bar";
        outlook.DestroyWindow();
        nID++;
    }
}

TEST_F(OutlookBarTest, TheFirstPageAddedIsShownAndLaterOnesWaitHidden)
{
    AddPages({"Mail", "Calendar", "Contacts"});
    ASSERT_EQ(0, bar.PageWindow()->ActiveTabIndex());
    EXPECT_TRUE(windows[0]->IsWindowVisible()) << "the active page was hidden right after the append showed it";
    EXPECT_FALSE(windows[1]->IsWindowVisible());
    EXPECT_FALSE(windows[2]->IsWindowVisible());
}

// A page shown or hidden as a bar shows or hides its page button; the bar
// hides with its last shown page and shows again with the first.
TEST_F(OutlookBarTest, APageShownOrHiddenAsABarShowsOrHidesItsButton)
{
    CVrxPOutlookBarPane* pMail = bar.AddCustomPage(401, "Mail");
    CVrxPOutlookBarPane* pNotes = bar.AddCustomPage(402, "Notes");
    ASSERT_NE(nullptr, pNotes);
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    const struct
    {
        CVrxPOutlookBarPane* pPage;
        BOOL bShow;
        BOOL bMailShown;
        BOOL bNotesShown;
        BOOL bBarShown;
    } steps[] = {{pNotes, FALSE, TRUE, FALSE, TRUE},
                 {pNotes, TRUE, TRUE, TRUE, TRUE},
                 {pMail, FALSE, FALSE, TRUE, TRUE},
                 {pNotes, FALSE, FALSE, FALSE, FALSE},
                 {pMail, TRUE, TRUE, FALSE, TRUE}};
    int nStep = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(::testing::Message() << "step " << nStep++);
        step.pPage->SetBarShown(step.bShow, FALSE, FALSE);
        EXPECT_EQ(step.bMailShown, pages.IsTabVisibleAt(0));
        EXPECT_EQ(step.bNotesShown, pages.IsTabVisibleAt(1));
        EXPECT_EQ(step.bBarShown, bar.IsPaneVisible());
    }
}

// Only an outlook button dragged over a page button opens that page; the
// drop would move it, or copy it with Ctrl held.
TEST_F(OutlookBarTest, AnOutlookButtonDraggedOverAPageButtonOpensThePage)
{
    AddPages({"Mail", "Calendar", "Contacts"});
    CVrxPBaseTabWnd* pPages = bar.PageWindow();
    CRect rectCalendar;
    ASSERT_TRUE(pPages->TabRectAt(1, rectCalendar));
    CVrxPOutlookButton outlookButton;
    outlookButton.commandId = 0x8124;
    COleDataSource outlookSource;
    ASSERT_TRUE(outlookButton.PutOnDataSource(outlookSource));
    COleDataSource plainSource;
    ASSERT_TRUE(CVrxPToolbarButton(0x8123, -1, "Plain").PutOnDataSource(plainSource));
    COleDataObject plain;
    plain.Attach(&plainSource, FALSE);
    EXPECT_EQ(DROPEFFECT_NONE, pPages->HandleDragOver(&plain, 0, rectCalendar.CenterPoint()));
    EXPECT_EQ(0, pPages->ActiveTabIndex()) << "a plain button opens no page";

    COleDataObject outlook;
    outlook.Attach(&outlookSource, FALSE);
    EXPECT_EQ(DROPEFFECT_NONE, pPages->HandleDragOver(&outlook, 0, Inner().CenterPoint())) << "off the buttons";
    EXPECT_EQ(DROPEFFECT_MOVE, pPages->HandleDragEnter(&outlook, 0, rectCalendar.CenterPoint()));
    EXPECT_EQ(1, pPages->ActiveTabIndex());
    EXPECT_TRUE(windows[1]->IsWindowVisible());
    CRect rectContacts;
    ASSERT_TRUE(pPages->TabRectAt(2, rectContacts));
    EXPECT_EQ(DROPEFFECT_COPY, pPages->HandleDragOver(&outlook, MK_CONTROL, rectContacts.CenterPoint()));
    EXPECT_EQ(2, pPages->ActiveTabIndex());
}

TEST_F(OutlookBarTest, The2003LookHasACaptionASplitterAndABottomStack)
{
    bar.Mode2003 = TRUE;
    AddPages({"Mail", "Calendar", "Contacts", "Notes"});
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    pages.ArrangeTabs();
    const int H = pages.TabAreaHeight();
    const int T = pages.IconRowHeight();
    const CRect R = Inner();
    ASSERT_GT(R.Height(), 4 * H + T + 2 * H) << "the bar is tall enough for every button";
    EXPECT_EQ(std::min((R.Height() - H - T) / (2 * H), 4), pages.MaxShownButtons());
    EXPECT_EQ(4, pages.ShownButtons()) << "-1 becomes every visible page";
    EXPECT_EQ(CRect(R.left, R.top + 3, R.right, R.top + 8 + VrxPGlobals().textHeight), pages.captionRect);
    const int nStackTop = R.bottom - 4 * H - T;
    EXPECT_EQ(CRect(R.left, nStackTop - 8, R.right, nStackTop), pages.splitterRect);
    EXPECT_EQ(CRect(R.left, pages.captionRect.bottom, R.right, nStackTop - 8), pages.pageRect);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(CRect(R.left, nStackTop + i * H, R.right + 1, nStackTop + (i + 1) * H), pages.TabAt(i)->rect);
    EXPECT_EQ(CRect(R.left, R.bottom - T, R.right, R.bottom), pages.iconRowRect);

    // Fewer buttons: the rest leave the stack, the splitter moves down.
    pages.ShrinkButtonStack();
    pages.ShrinkButtonStack();
    EXPECT_EQ(2, pages.ShownButtons());
    EXPECT_EQ(R.bottom - 2 * H - T, pages.splitterRect.bottom);
    EXPECT_TRUE(pages.TabAt(2)->rect.IsRectEmpty());
    EXPECT_TRUE(pages.TabAt(3)->rect.IsRectEmpty());
    EXPECT_TRUE(pages.CanGrowButtonStack());
    pages.SetShownButtons(0);
    pages.ArrangeTabs();
    EXPECT_FALSE(pages.CanShrinkButtonStack()) << "no fewer than none";
    pages.SetShownButtons(9);
    pages.ArrangeTabs();
    EXPECT_EQ(4, pages.ShownButtons()) << "more than the visible pages is clamped";
    EXPECT_FALSE(pages.CanGrowButtonStack());
    EXPECT_FALSE(pages.IsTabDetachable(0));
}

TEST_F(OutlookBarTest, DraggingTheSplitterShowsMoreAndFewerButtons)
{
    bar.Mode2003 = TRUE;
    AddPages({"Mail", "Calendar", "Contacts", "Notes", "Tasks"});
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    pages.SetShownButtons(1);
    pages.ArrangeTabs();
    frame.UpdateWindow();
    const int H = pages.TabAreaHeight();
    ASSERT_GE(pages.MaxShownButtons(), 3);

    CPoint grip = pages.splitterRect.CenterPoint();
    pages.ClientToScreen(&grip);
    // Up by two and a half buttons: two more.
    const CPoint up(grip.x, grip.y - (5 * H) / 2);
    PlayInput({MoveTo(grip), PressAt(grip), MoveTo(CPoint(grip.x, grip.y - H / 2)), MoveTo(up), ReleaseAt(up)});
    EXPECT_EQ(3, pages.ShownButtons());
    EXPECT_EQ(Inner().bottom - 3 * H - pages.IconRowHeight(), pages.splitterRect.bottom);

    // Far below the bottom: never fewer than none.
    grip = pages.splitterRect.CenterPoint();
    pages.ClientToScreen(&grip);
    CRect rectScreen;
    pages.GetWindowRect(&rectScreen);
    const CPoint below(grip.x, rectScreen.bottom + 5 * H);
    PlayInput({MoveTo(grip), PressAt(grip), MoveTo(below), ReleaseAt(below)});
    EXPECT_EQ(0, pages.ShownButtons());
    EXPECT_EQ(nullptr, CWnd::GetCapture()) << "the release ends the drag";
}

TEST_F(OutlookBarTest, The2003CaptionFollowsTheActivePageAfterAClick)
{
    bar.Mode2003 = TRUE;
    AddPages({"Mail", "Calendar", "Contacts"});
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    frame.UpdateWindow();
    CPoint third = pages.TabAt(2)->rect.CenterPoint();
    pages.ClientToScreen(&third);
    PlayInput({MoveTo(third), PressAt(third), ReleaseAt(third)});
    EXPECT_EQ(2, pages.ActiveTabIndex());
    CString caption;
    bar.GetWindowText(caption);
    EXPECT_EQ(CString("Contacts"), caption);
}

// The page buttons are the bar's tabs: a floating pane dragged by its
// frame's caption onto either stack of them becomes a page.
TEST_F(OutlookBarTest, APaneDroppedOnThePageButtonsBecomesAPage)
{
    AddPages({"Mail", "Calendar"});
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    frame.SetForegroundWindow();
    frame.RecalcLayout();
    pages.ArrangeTabs();
    // Mail is active: Calendar's button stands in the lower stack. The
    // first drop makes its pane the active last page, and every button
    // goes up.
    const struct
    {
        const char* name;
        UINT id;
        int page;
        bool lowerStack;
    } cases[] = {{"Search", 401, 1, true}, {"Notes", 402, 0, false}};
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRect upper, lower;
        pages.GetTabAreaRects(upper, lower);
        const CRect button = pages.TabAt(c.page)->rect;
        ASSERT_TRUE((c.lowerStack ? lower : upper).PtInRect(button.CenterPoint()));
        const int nPages = bar.GetTabCount();
        CPoint to = button.CenterPoint();
        pages.ClientToScreen(&to);
        EXPECT_EQ(3, bar.ClassifyDockPoint(to, -1)) << "a page button is a tab place";

        panes.push_back(std::make_unique<CVrxPDockingControlBar>());
        CVrxPDockingControlBar& pane = *panes.back();
        DragFloatingPaneTo(pane, c.name, c.id, to);
        EXPECT_EQ(&bar, pane.GetTabbedBar()) << "the pane docked beside the bar instead";
        EXPECT_EQ(nPages + 1, bar.GetTabCount());
        EXPECT_FALSE(pane.IsFloating());
    }
}

// A bar with no page takes a pane dropped anywhere on it as its first
// page.
TEST_F(OutlookBarTest, APaneDroppedOnAnEmptyBarBecomesItsFirstPage)
{
    frame.SetForegroundWindow();
    frame.RecalcLayout();
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    const CPoint to = rectBar.CenterPoint();
    ASSERT_EQ(3, bar.ClassifyDockPoint(to, -1));
    CVrxPDockingControlBar pane;
    DragFloatingPaneTo(pane, "Search", 401, to);
    EXPECT_EQ(&bar, pane.GetTabbedBar());
    EXPECT_EQ(1, bar.GetTabCount());
}

// Where a dragged pane would go over the bar: the caption and the page
// buttons are tab places, the pages' area docks beside a bar that floats,
// and a bar that cannot float is all tab place with nothing docking
// beside it.
TEST_F(OutlookBarTest, DropPlacesFollowThePagesAndWhetherTheBarFloats)
{
    AddPages({"Mail", "Calendar"});
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    frame.RecalcLayout();
    pages.ArrangeTabs();
    CRect rectPages;
    pages.GetWindowRect(&rectPages);
    CRect upper, lower;
    pages.GetTabAreaRects(upper, lower);
    pages.ClientToScreen(&upper);
    pages.ClientToScreen(&lower);
    ASSERT_LT(upper.bottom + 20, lower.top);
    const CPoint button = upper.CenterPoint();
    const CPoint nearButtons(upper.CenterPoint().x, upper.bottom + 2);
    const CPoint middle(upper.CenterPoint().x, (upper.bottom + lower.top) / 2);
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    // Past the bar's edge by more than the inflation: the docking pane's
    // own answer is 2, docking beside it.
    const CPoint outside(rectBar.right + 25, rectBar.CenterPoint().y);
    const DWORD dwFloating = bar.GetBarFlags();
    const struct
    {
        BOOL floats;
        CPoint point;
        int inflate;
        int place;
    } cases[] = {
        {TRUE, button, -1, 3},  {TRUE, middle, -1, 2},  {TRUE, nearButtons, 5, 3},
        {TRUE, outside, 15, 2}, {FALSE, middle, -1, 3}, {FALSE, outside, 15, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "floats " << c.floats << ", at " << c.point.x << "," << c.point.y
                                          << ", inflated " << c.inflate);
        bar.SetBarFlags(c.floats ? dwFloating : dwFloating & ~CVrxPBaseControlBar::flagFloat);
        EXPECT_EQ(c.place, bar.ClassifyDockPoint(c.point, c.inflate));
    }
    bar.SetBarFlags(dwFloating & ~CVrxPBaseControlBar::flagFloat);
    CRect top, bottom, client;
    bar.GetTabAreaScreenRects(top, bottom);
    bar.GetClientRect(&client);
    bar.ClientToScreen(&client);
    EXPECT_EQ(client, top) << "a bar that cannot float is all tab area";
    EXPECT_TRUE(bottom.IsRectEmpty());
    bar.SetBarFlags(dwFloating);
}

// The bar's caption for its lists is the one it was made with, though in
// the 2003 look its window text follows the active page.
TEST_F(OutlookBarTest, TheBarsCaptionIsTheOneItWasMadeWith)
{
    bar.Mode2003 = TRUE;
    AddPages({"Mail", "Calendar"});
    ASSERT_TRUE(bar.PageWindow()->ActivateTab(1));
    CString text;
    bar.GetWindowText(text);
    EXPECT_EQ(CString("Calendar"), text);
    CString caption;
    bar.GetBarCaption(caption);
    EXPECT_EQ(CString("Shortcuts"), caption);
}

// In the 2003 look nothing joins the bar: a pane dropped on its page
// buttons stays out of its pages.
TEST_F(OutlookBarTest, NothingDroppedOnA2003BarBecomesAPage)
{
    bar.Mode2003 = TRUE;
    AddPages({"Mail", "Calendar"});
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    frame.SetForegroundWindow();
    frame.RecalcLayout();
    pages.ArrangeTabs();
    CPoint to = pages.TabAt(1)->rect.CenterPoint();
    pages.ClientToScreen(&to);
    ASSERT_EQ(3, bar.ClassifyDockPoint(to, -1));
    CVrxPDockingControlBar pane;
    DragFloatingPaneTo(pane, "Search", 401, to);
    EXPECT_EQ(nullptr, pane.GetTabbedBar());
    EXPECT_EQ(2, bar.GetTabCount());
    EXPECT_EQ(nullptr, pane.JoinIntoTabs(&bar, CVrxPControlBar::dockByMouse, TRUE, nullptr))
        << "nor when joined directly";
    EXPECT_EQ(2, bar.GetTabCount());
}

// Which panes may join: none in the 2003 look; any docking pane when the
// bar can float; only outlook panes and outlook bars when it cannot.
TEST_F(OutlookBarTest, TheBarAcceptsPanesByItsLookAndWhetherItFloats)
{
    CVrxPDockingControlBar plain;
    ASSERT_TRUE(plain.Create("Plain", &frame, CSize(100, 100), TRUE, 410, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                             0x20, 0xF));
    frame.PlaceBarDocked(&plain);
    ASSERT_TRUE(plain.IsDocked());
    CVrxPOutlookBarPane* pButtons = bar.AddCustomPage(411, "Buttons");
    ASSERT_NE(nullptr, pButtons);
    CVrxPOutlookBar other;
    ASSERT_TRUE(OpenBar(other));
    const DWORD dwFloating = bar.GetBarFlags();
    ASSERT_TRUE(bar.CanFloat());
    const struct
    {
        BOOL mode2003;
        BOOL floats;
        CVrxPBaseControlBar* pane;
        BOOL accepted;
    } cases[] = {
        {FALSE, TRUE, &plain, TRUE},   {FALSE, TRUE, nullptr, FALSE},  {TRUE, TRUE, &plain, FALSE},
        {TRUE, TRUE, pButtons, FALSE}, {FALSE, FALSE, &plain, FALSE},  {FALSE, FALSE, pButtons, TRUE},
        {FALSE, FALSE, &other, TRUE},  {TRUE, FALSE, &other, FALSE},
    };
    for (const auto& c : cases)
    {
        bar.Mode2003 = c.mode2003;
        bar.SetBarFlags(c.floats ? dwFloating : dwFloating & ~CVrxPBaseControlBar::flagFloat);
        EXPECT_EQ(c.accepted, bar.CanAcceptBar(c.pane))
            << "2003 " << c.mode2003 << ", floats " << c.floats << ", pane " << (c.pane ? c.pane->GetRuntimeClass()->m_lpszClassName : "none");
    }
    bar.SetBarFlags(dwFloating);
    bar.Mode2003 = FALSE;
    other.DestroyWindow();
    plain.DestroyWindow();
}

// A bar whose custom page went over to another bar in its wrapper pane
// takes the page and its wrapper along when it is destroyed: the other bar
// is left no tab showing a deleted page.
TEST_F(OutlookBarTest, ACustomPageCarriedOffGoesWithItsBar)
{
    AddPages({"Mail"});
    auto pDonor = std::make_unique<CVrxPOutlookBar>();
    ASSERT_TRUE(OpenBar(*pDonor));
    CVrxPOutlookBarPane* pPage = pDonor->AddCustomPage(5, "Shortcuts");
    ASSERT_NE(nullptr, pPage);
    ASSERT_NE(pPage, pDonor->PageWindow()->TabWindowAt(0)) << "a custom page is shown through a wrapper pane";
    ASSERT_EQ(pPage, pDonor->PageWindow()->TabContentAt(0));
    ASSERT_NE(nullptr, pDonor->JoinIntoTabs(&bar, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    ASSERT_EQ(2, bar.GetTabCount());
    ASSERT_EQ(pPage, bar.PageWindow()->TabContentAt(1));
    const HWND hWrapper = bar.PageWindow()->TabWindowAt(1)->GetSafeHwnd();

    pDonor->DestroyWindow();
    pDonor.reset();
    EXPECT_FALSE(::IsWindow(hWrapper));
    ASSERT_EQ(1, bar.GetTabCount());
    EXPECT_EQ(windows[0].get(), bar.PageWindow()->TabContentAt(0));
    frame.RecalcLayout();
    bar.PageWindow()->ArrangeTabs();
}

// A pane that counts its bar's whole relayouts.
class RelayoutCountingPane : public CVrxPOutlookBarPane
{
public:
    int relayouts = 0;
    void RecalcBarLayout() override
    {
        relayouts++;
        CVrxPOutlookBarPane::RecalcBarLayout();
    }
};

// A button pane whose page a stack command resizes only lays its buttons
// out again; any other resize relays the whole bar out.
TEST_F(OutlookBarTest, APaneResizedByAStackCommandOnlyLaysOutItsButtons)
{
    bar.Mode2003 = TRUE;
    AddPages({"Mail", "Calendar", "Contacts"});
    auto pOwned = std::make_unique<RelayoutCountingPane>();
    RelayoutCountingPane& pane = *pOwned;
    ASSERT_TRUE(pane.Create(&frame, CVrxPOutlookBar::customPageStyle, 450, 0));
    windows.push_back(std::move(pOwned));
    ASSERT_TRUE(bar.AddPage(&pane, "Buttons", -1, TRUE));
    CVrxPOutlookWnd& pages = *bar.PageWindow();
    ASSERT_EQ(&pane, pages.TabContentAt(3)) << "shown through a wrapper pane";
    ASSERT_TRUE(pages.ActivateTab(3));
    pages.ArrangeTabs();
    ASSERT_TRUE(pages.CanShrinkButtonStack());
    CRect before;
    pane.GetClientRect(&before);

    pane.relayouts = 0;
    pages.ShrinkButtonStack();
    CRect after;
    pane.GetClientRect(&after);
    EXPECT_GT(after.Height(), before.Height());
    EXPECT_EQ(0, pane.relayouts);
    EXPECT_FALSE(pane.layoutOnlyResize) << "raised only for the move";
    CRect rectPage;
    pane.GetParent()->GetWindowRect(&rectPage);
    EXPECT_EQ(rectPage.Height(), pane.maxStretchLength) << "the pane stretches no longer than its page";

    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    bar.SetWindowPos(nullptr, 0, 0, rectBar.Width(), rectBar.Height() - 20, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GT(pane.relayouts, 0);
}

// Button panes are pages of the bar, not toolbars of the frame: the
// customise sheet does not list them.
TEST_F(OutlookBarTest, TheCustomiseSheetDoesNotListAButtonPane)
{
    CVrxPOutlookBarPane* pPage = bar.AddCustomPage(5, "Shortcuts");
    ASSERT_NE(nullptr, pPage);
    CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
    ASSERT_TRUE(pSheet->Create());
    pSheet->SetActivePage(1);
    windriver::pump_until_painted(*pSheet);
    CVrxPBarCheckList& list = pSheet->GetToolbarsPage()->GetToolbarList();
    EXPECT_EQ(LB_ERR, list.FindStringExact(-1, "Shortcuts"));
    pSheet->DestroyWindow();
}

// A button pane dragged away from its page goes to the outlook bar it is
// dropped on as a new, active page; dragged within its page it stays.
TEST_F(OutlookBarTest, AButtonPaneDroppedOnAnotherBarBecomesItsActivePage)
{
    AddPages({"Mail"});
    CVrxPOutlookBar other;
    ASSERT_TRUE(other.Create("Other", &frame, CSize(180, 180), 102, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 15));
    frame.PlaceBarDocked(&other);
    ASSERT_TRUE(other.IsDocked());
    CVrxPOutlookBarPane* pPane = bar.AddCustomPage(5, "Shortcuts");
    ASSERT_NE(nullptr, pPane);
    frame.RecalcLayout();
    CRect rectOther, rectPage;
    other.GetWindowRect(&rectOther);
    pPane->GetParent()->GetWindowRect(&rectPage);

    ::SetCursorPos(rectPage.CenterPoint().x, rectPage.CenterPoint().y);
    EXPECT_FALSE(pPane->DockByMouse(&other)) << "still inside its page";
    ::SetCursorPos(rectOther.CenterPoint().x, rectOther.CenterPoint().y);
    CVrxPBaseControlBar* pTarget = nullptr;
    ASSERT_TRUE(pPane->HitTestDropTarget(CVrxPDockingUtils::dockSensitivity, pTarget));
    EXPECT_EQ(&other, pTarget);
    ASSERT_TRUE(pPane->DockByMouse(pTarget));
    EXPECT_EQ(bar.GetSafeHwnd(), pPane->HomeOutlookBar());
    ASSERT_EQ(1, other.GetTabCount());
    EXPECT_EQ(pPane, other.PageWindow()->TabContentAt(0));
    EXPECT_EQ(0, other.PageWindow()->ActiveTabIndex());
    CString label;
    other.PageWindow()->TabLabelAt(0, label);
    EXPECT_EQ(CString("Shortcuts"), label);
    other.DestroyWindow();
}

class OutlookRegistryTest : public OutlookBarTest
{
protected:
    static constexpr const char profile[] = "OutlookBarTest";
    void SetUp() override
    {
        OutlookBarTest::SetUp();
        CVrxPRegistryHolder holder;
        holder.Open(FALSE, FALSE).RemoveKey(VrxPBuildRegistryPath(CVrxPOutlookBar::registrySection, profile), FALSE);
    }
    std::vector<BYTE> StoredValue(int nBarId)
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        BYTE* pData = nullptr;
        UINT nSize = 0;
        const CString key = CVrxPOutlookCustomPages::KeyName(
            VrxPBuildRegistryPath(CVrxPOutlookBar::registrySection, profile), nBarId);
        if (!registry.OpenKey(key) || !registry.ReadBinary(CVrxPOutlookCustomPages::valueName, pData, nSize))
            return {};
        std::unique_ptr<BYTE[]> data(pData);
        return std::vector<BYTE>(pData, pData + nSize);
    }
};

TEST_F(OutlookRegistryTest, CustomPagesComeBackWithTheirIdsAndCaptions)
{
    AddPages({"Mail"});
    CVrxPOutlookBarPane* pPage = bar.AddCustomPage(5, "Shortcuts");
    ASSERT_NE(nullptr, pPage);
    ASSERT_NE(nullptr, bar.AddCustomPage(6, "Other"));
    ASSERT_TRUE(bar.StoreToRegistry(profile, 100, -1));
    // Two pages, 5 "Shortcuts" and 6 "Other", then the shown-button count.
    const std::vector<BYTE> expected = {2, 0, 0, 0, 5, 0, 0, 0, 9, 'S', 'h', 'o', 'r', 't', 'c', 'u', 't', 's',
                                        6, 0, 0, 0, 5, 'O', 't', 'h', 'e', 'r', 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(expected, StoredValue(100));

    CVrxPOutlookBar restored;
    ASSERT_TRUE(OpenBar(restored));
    ASSERT_TRUE(restored.RestoreFromRegistry(profile, 100, -1));
    ASSERT_EQ(2u, restored.CustomPages().size());
    EXPECT_EQ(5, restored.CustomPages()[0]->GetDlgCtrlID());
    EXPECT_EQ(6, restored.CustomPages()[1]->GetDlgCtrlID());
    CString label;
    ASSERT_TRUE(restored.PageWindow()->TabLabelAt(1, label));
    EXPECT_EQ(CString("Other"), label);
    EXPECT_TRUE(restored.PageWindow()->TabAt(0)->detachable);
    // Stored again, the same bytes: the caption is kept as the page's text.
    ASSERT_TRUE(restored.StoreToRegistry(profile, 101, -1));
    EXPECT_EQ(expected, StoredValue(101));
    restored.DestroyWindow();
}

// A page renamed in its tab is stored, and comes back, under its new name.
TEST_F(OutlookRegistryTest, ARenamedCustomPageIsStoredUnderItsNewName)
{
    AddPages({"Mail"});
    ASSERT_NE(nullptr, bar.AddCustomPage(5, "Shortcuts"));
    ASSERT_TRUE(bar.PageWindow()->SetTabLabelAt(1, "Links"));
    ASSERT_TRUE(bar.StoreToRegistry(profile, 100, -1));
    const std::vector<BYTE> expected = {1, 0, 0, 0, 5, 0, 0, 0, 5, 'L', 'i', 'n', 'k', 's', 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(expected, StoredValue(100));

    CVrxPOutlookBar restored;
    ASSERT_TRUE(OpenBar(restored));
    ASSERT_TRUE(restored.RestoreFromRegistry(profile, 100, -1));
    CString label;
    ASSERT_TRUE(restored.PageWindow()->TabLabelAt(0, label));
    EXPECT_EQ(CString("Links"), label);
    restored.DestroyWindow();
}

TEST_F(OutlookRegistryTest, ADamagedValueIsRefusedWithNothingChanged)
{
    AddPages({"Mail"});
    const std::vector<std::vector<BYTE>> damaged = {
        {},
        {2, 0, 0, 0, 5, 0, 0, 0, 9, 'S', 'h'},
        {0xFF, 0xFF, 0xFF, 0xFF},
        {1, 0, 0, 0, 5, 0},
    };
    const CString key =
        CVrxPOutlookCustomPages::KeyName(VrxPBuildRegistryPath(CVrxPOutlookBar::registrySection, profile), 100);
    for (const std::vector<BYTE>& bytes : damaged)
    {
        {
            CVrxPRegistryHolder holder;
            CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
            ASSERT_TRUE(registry.MakeKey(key));
            ASSERT_TRUE(registry.WriteBinary(CVrxPOutlookCustomPages::valueName, bytes.data(),
                                             static_cast<UINT>(bytes.size())));
        }
        EXPECT_FALSE(bar.RestoreFromRegistry(profile, 100, -1)) << bytes.size() << " bytes";
        EXPECT_TRUE(bar.CustomPages().empty());
        EXPECT_EQ(1, bar.PageWindow()->CountTabs());
    }
}

// A pane takes only outlook buttons, shows each the same way (the look
// items of the customise menu are greyed while customising) and never
// floats; its alignment is only left or right.
TEST(CVrxPOutlookBarPane, APaneTakesOnlyOutlookButtonsAndKeepsTheirLook)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(120, 150)));
    CVrxPOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&host.pages, CVrxPOutlookBar::customPageStyle | CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT, 5,
                            CVrxPBaseControlBar::flagFloat));
    EXPECT_FALSE(pane.CanFloat());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), pane.GetAlignment());

    CVrxPOutlookButton outlookButton;
    outlookButton.commandId = 0x8124;
    COleDataSource outlookSource;
    ASSERT_TRUE(outlookButton.PutOnDataSource(outlookSource));
    COleDataSource plainSource;
    ASSERT_TRUE(CVrxPToolbarButton(0x8123, -1, "Plain").PutOnDataSource(plainSource));
    COleDataObject plain;
    plain.Attach(&plainSource, FALSE);
    EXPECT_EQ(nullptr, pane.ButtonFromDropData(&plain));
    COleDataObject outlook;
    outlook.Attach(&outlookSource, FALSE);
    std::unique_ptr<CVrxPToolbarButton> pDropped(pane.ButtonFromDropData(&outlook));
    ASSERT_NE(nullptr, dynamic_cast<CVrxPOutlookButton*>(pDropped.get()));
    EXPECT_EQ(0x8124u, pDropped->commandId);

    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    ASSERT_TRUE(pane.AddButton(hIcon, "Inbox", 500));
    ASSERT_TRUE(pane.AddButton(hIcon, "Calendar", 501));
    const UINT greyed[] = {VrxPIdImageOnly,   VrxPIdTextOnly,    VrxPIdImageAndText,   VrxPIdButtonAppearance,
                           VrxPIdStartGroup, VrxPIdResetButton, VrxPIdCopyButtonImage};
    for (const BOOL bCustomizing : {FALSE, TRUE})
    {
        SCOPED_TRACE(bCustomizing ? "customising" : "not customising");
        CVrxPToolBar::customizeMode = bCustomizing;
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        for (const UINT nID : greyed)
            menu.AppendMenu(MF_STRING, nID, "item");
        menu.AppendMenu(MF_STRING, VrxPIdDeleteButton, "&Delete");
        ASSERT_TRUE(pane.PrepareCustomizeMenu(pane.ButtonAt(1), &menu));
        auto isGreyed = [&menu](UINT nID) { return (menu.GetMenuState(nID, MF_BYCOMMAND) & MF_GRAYED) != 0; };
        if (bCustomizing)
            EXPECT_EQ(7, std::count_if(std::begin(greyed), std::end(greyed), isGreyed));
        else
            EXPECT_FALSE(isGreyed(VrxPIdButtonAppearance) || isGreyed(VrxPIdTextOnly)) << "the toolbar's own rules";
        EXPECT_FALSE(isGreyed(VrxPIdDeleteButton));
    }
    CVrxPToolBar::customizeMode = FALSE;
    pane.DestroyWindow();
    host.DestroyWindow();
}

TEST(CVrxPOutlookBarPane, ButtonsStackCentredAndScrollByWholeButtons)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(120, 150)));
    host.pages.HideSingleTab(TRUE);
    CVrxPOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&host.pages, CVrxPOutlookBar::customPageStyle, 5, 0));
    host.pages.AppendTab(&pane, "Shortcuts");
    host.pages.ArrangeTabs();
    pane.SetWindowPos(nullptr, 0, 0, 120, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    const char* labels[] = {"Inbox", "Calendar", "Contacts", "Tasks", "Notes", "Deleted items"};
    for (int i = 0; i < 6; i++)
        ASSERT_TRUE(pane.AddButton(hIcon, labels[i], 500 + static_cast<UINT>(i)));
    CRect client;
    pane.GetClientRect(&client);
    const CSize image = CVrxPOutlookBarPane::PaneImages()->GetImageSize();
    ASSERT_GT(image.cx, 0);
    for (int i = 0; i < pane.ButtonCount(); i++)
    {
        const CRect rect = pane.ButtonAt(i)->rect;
        EXPECT_EQ(client.left + (client.Width() - 1 - rect.Width()) / 2, rect.left) << i;
        EXPECT_GE(rect.Width(), image.cx + 4) << i;
        if (i > 0)
        {
            EXPECT_EQ(pane.ButtonAt(i - 1)->rect.bottom, rect.top) << i;
        }
    }
    EXPECT_EQ(0, pane.ButtonAt(0)->rect.top);
    ASSERT_TRUE(pane.CanScrollDown());
    EXPECT_TRUE(pane.LowerScrollButton().IsWindowVisible());
    EXPECT_FALSE(pane.UpperScrollButton().IsWindowVisible());

    // A click on the lower scroll button moves the column by one button.
    host.UpdateWindow();
    const int nFirstHeight = pane.ButtonAt(0)->rect.Height();
    CRect rectLower;
    pane.LowerScrollButton().GetWindowRect(&rectLower);
    PlayInput({MoveTo(rectLower.CenterPoint()), PressAt(rectLower.CenterPoint()), ReleaseAt(rectLower.CenterPoint())});
    EXPECT_EQ(1, pane.FirstVisibleButton());
    EXPECT_EQ(nFirstHeight, pane.ScrollOffset());
    EXPECT_EQ(0, pane.ButtonAt(1)->rect.top);
    EXPECT_TRUE(pane.UpperScrollButton().IsWindowVisible());
    pane.ScrollDown();
    pane.ScrollUp();
    pane.ScrollUp();
    EXPECT_EQ(0, pane.ScrollOffset()) << "back at the first button the offset is exactly 0";
    EXPECT_EQ(0, pane.FirstVisibleButton());

    // Too small for a scroll button: none shows.
    pane.SetWindowPos(nullptr, 0, 0, 120, 12, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(pane.LowerScrollButton().IsWindowVisible());
    // Large enough for every button after a scroll: it scrolls back.
    pane.SetWindowPos(nullptr, 0, 0, 120, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    pane.ScrollDown();
    pane.ScrollDown();
    pane.SetWindowPos(nullptr, 0, 0, 120, 2000, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(0, pane.ScrollOffset());
    EXPECT_FALSE(pane.LowerScrollButton().IsWindowVisible());
    EXPECT_FALSE(pane.UpperScrollButton().IsWindowVisible());
    host.DestroyWindow();
}

// The host shows one page, 120 x 150, filled by the pane with its buttons.
void OpenPane(ClassicHost& host, CVrxPOutlookBarPane& pane, UINT nButtons)
{
    VrxPStartLibrary();
    ASSERT_TRUE(host.Open(CSize(120, 150)));
    host.pages.HideSingleTab(TRUE);
    ASSERT_TRUE(pane.Create(&host.pages, CVrxPOutlookBar::customPageStyle, 5, 0));
    host.pages.AppendTab(&pane, "Shortcuts");
    host.pages.ArrangeTabs();
    pane.SetWindowPos(nullptr, 0, 0, 120, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    for (UINT i = 0; i < nButtons; i++)
        ASSERT_TRUE(pane.AddButton(hIcon, "Item", 500 + i));
}

// The pane has no border band around its buttons, and a colour change mixes
// the library's colours again before the pane takes its own from them.
TEST(CVrxPOutlookBarPane, ThePaneHasNoBorderBandAndTakesTheNewSystemColours)
{
    ClassicHost host;
    CVrxPOutlookBarPane pane;
    ASSERT_NO_FATAL_FAILURE(OpenPane(host, pane, 2));
    CRect window;
    CRect client;
    pane.GetWindowRect(&window);
    pane.GetClientRect(&client);
    EXPECT_EQ(window.Size(), client.Size());

    VrxPGlobals().colorShade = RGB(1, 2, 3);
    pane.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), VrxPGlobals().colorShade);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), pane.backColor);
    host.DestroyWindow();
}

// Buttons taken away while the column is scrolled leave no scroll behind:
// the buttons added next start at the top, with no upper scroll button.
TEST(CVrxPOutlookBarPane, ANewColumnAfterTheButtonsWentStartsAtTheTop)
{
    ClassicHost host;
    CVrxPOutlookBarPane pane;
    ASSERT_NO_FATAL_FAILURE(OpenPane(host, pane, 6));
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    pane.ScrollDown();
    pane.ScrollDown();
    ASSERT_EQ(2, pane.FirstVisibleButton());

    CVrxPToolBar& bar = pane;
    bar.DeleteAllButtons();
    ASSERT_TRUE(pane.AddButton(hIcon, "Inbox", 600));
    EXPECT_EQ(0, pane.FirstVisibleButton());
    EXPECT_EQ(0, pane.ScrollOffset());
    EXPECT_EQ(0, pane.ButtonAt(0)->rect.top);
    EXPECT_FALSE(pane.UpperScrollButton().IsWindowVisible());
    host.DestroyWindow();
}

// A background bitmap named by its resource id tiles the pane; the same id
// keeps the loaded bitmap, a colour change loads it again, and an id that
// names no bitmap leaves the plain colour.
TEST(CVrxPOutlookBarPane, ABackgroundImageByIdTilesThePaneAndFollowsTheSystemColours)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(100, 100)));
    CVrxPOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&host.pages, CVrxPOutlookBar::customPageStyle, 5, 0));
    pane.SetBackgroundImage(VrxPIdbTasksPaneNavigationHighColor);
    ASSERT_EQ(static_cast<UINT>(VrxPIdbTasksPaneNavigationHighColor), pane.BackgroundImageId());
    const HBITMAP hLoaded = pane.backImage;
    ASSERT_NE(HBITMAP(NULL), hLoaded);
    BITMAP info = {};
    ASSERT_NE(0, ::GetObject(hLoaded, sizeof(info), &info));
    pane.backColor = RGB(1, 2, 3);
    TestCanvas canvas(3 * info.bmWidth, 2 * info.bmHeight);
    pane.DrawBackground(&canvas.DC(), CRect(0, 0, canvas.Width(), canvas.Height()));
    int nDiffer = 0;
    for (int y = 0; y < info.bmHeight; y++)
        for (int x = 0; x < info.bmWidth; x++)
        {
            const COLORREF tile = canvas.Pixel(x, y);
            EXPECT_NE(RGB(1, 2, 3), tile);
            nDiffer += tile != canvas.Pixel(x + 2 * info.bmWidth, y + info.bmHeight);
        }
    EXPECT_EQ(0, nDiffer) << "every tile repeats the first";

    pane.SetBackgroundImage(VrxPIdbTasksPaneNavigationHighColor);
    EXPECT_EQ(hLoaded, pane.backImage) << "the same id loads nothing";
    pane.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(static_cast<UINT>(VrxPIdbTasksPaneNavigationHighColor), pane.BackgroundImageId());
    EXPECT_NE(HBITMAP(NULL), pane.backImage);
    EXPECT_EQ(OBJ_BITMAP, ::GetObjectType(pane.backImage));

    for (const UINT nID : {0u, 1u})
    {
        SCOPED_TRACE(nID);
        pane.SetBackgroundImage(VrxPIdbTasksPaneNavigationHighColor);
        pane.SetBackgroundImage(nID);
        EXPECT_EQ(0u, pane.BackgroundImageId());
        EXPECT_EQ(HBITMAP(NULL), pane.backImage);
        pane.backColor = RGB(1, 2, 3);
        canvas.Fill(RGB(255, 255, 255));
        pane.DrawBackground(&canvas.DC(), CRect(0, 0, canvas.Width(), canvas.Height()));
        EXPECT_EQ(canvas.Width() * canvas.Height(),
                  canvas.Count(CRect(0, 0, canvas.Width(), canvas.Height()), RGB(1, 2, 3)));
    }
    host.DestroyWindow();
}

TEST(CVrxPOutlookBarPane, PagingAnEmptyOrFlatPaneDoesNothing)
{
    VrxPStartLibrary();
    ClassicHost host;
    ASSERT_TRUE(host.Open(CSize(100, 100)));
    CVrxPOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&host.pages, CVrxPOutlookBar::customPageStyle, 5, 0));
    pane.PageDown();
    pane.PageUp();
    EXPECT_EQ(0, pane.ScrollOffset());
    pane.SetWindowPos(nullptr, 0, 0, 100, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    pane.PageDown();
    EXPECT_EQ(0, pane.FirstVisibleButton());
    host.DestroyWindow();
}
} // namespace

// A look whose buttons take extra room for their padding.
class PaddedButtonsLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(PaddedButtonsLook)
public:
    CSize QueryButtonExtraSize() override { return CSize(8, 6); }
};
IMPLEMENT_DYNCREATE(PaddedButtonsLook, CVrxPVisualManager)

namespace
{
// A button that counts the times the pane told it it moved.
class MoveCountingButton : public CVrxPOutlookButton
{
public:
    void OnPositionChanged() override { ++moves; }
    int moves = 0;
};

// The labels show as the pane's text labels say; a look that pads buttons
// makes them taller by its extra height; a button hears when the layout
// moves it, and only then.
TEST(CVrxPOutlookBarPane, TheLayoutFollowsTheLabelsSettingAndThePaddingAndTellsAMovedButton)
{
    ClassicHost host;
    CVrxPOutlookBarPane pane;
    ASSERT_NO_FATAL_FAILURE(OpenPane(host, pane, 4));
    auto* pCounting = new MoveCountingButton;
    pCounting->text = "Counted";
    pCounting->AssignImage(0);
    ASSERT_GE(pane.InsertButtonAt(pCounting, 0), 0);
    pane.RecalcBarLayout();

    const int nLabelled = pane.ButtonAt(1)->rect.Height();
    EXPECT_TRUE(pane.ButtonAt(1)->textShown);
    pane.ShowTextLabels(FALSE);
    EXPECT_FALSE(pane.ButtonAt(1)->textShown);
    EXPECT_LT(pane.ButtonAt(1)->rect.Height(), nLabelled) << "no label under the image";
    pane.ShowTextLabels(TRUE);
    EXPECT_EQ(nLabelled, pane.ButtonAt(1)->rect.Height());

    CRuntimeClass* pBefore = CVrxPVisualManager::SelectedClass();
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(PaddedButtonsLook));
    pane.RecalcBarLayout();
    EXPECT_EQ(nLabelled + 6, pane.ButtonAt(1)->rect.Height()) << "the look's extra height";
    CVrxPVisualManager::SelectClass(pBefore);
    pane.RecalcBarLayout();

    const int nMoves = pCounting->moves;
    pane.RecalcBarLayout();
    EXPECT_EQ(nMoves, pCounting->moves) << "laid out where it was";
    ASSERT_TRUE(pane.CanScrollDown());
    pane.ScrollDown();
    EXPECT_EQ(nMoves + 1, pCounting->moves);
    host.DestroyWindow();
}

// A press on a scroll button scrolls at once; held, it scrolls again every
// 200 ms while the button stays pushed under the pointer; the release stops
// it.
TEST(CVrxPOutlookBarPane, APressOnAScrollButtonScrollsAtOnceAndHoldingItRepeatsUntilTheRelease)
{
    ClassicHost host;
    CVrxPOutlookBarPane pane;
    ASSERT_NO_FATAL_FAILURE(OpenPane(host, pane, 8));
    host.UpdateWindow();
    ASSERT_TRUE(pane.LowerScrollButton().IsWindowVisible());
    CRect rectLower;
    pane.LowerScrollButton().GetWindowRect(&rectLower);
    const CPoint lower = rectLower.CenterPoint();
    // The press as the pane sees it on its way to the button: it scrolls
    // before anything is released or repeated.
    CPoint inButton = lower;
    pane.LowerScrollButton().ScreenToClient(&inButton);
    MSG press = {pane.LowerScrollButton().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(inButton.x, inButton.y), 0, {lower.x, lower.y}};
    CWnd& paneWindow = pane;
    paneWindow.PreTranslateMessage(&press);
    EXPECT_EQ(1, pane.FirstVisibleButton()) << "the press alone scrolls one button";
    MSG release = press;
    release.message = WM_LBUTTONUP;
    release.wParam = 0;
    paneWindow.PreTranslateMessage(&release);

    PlayInput({MoveTo(lower), PressAt(lower)});
    EXPECT_TRUE(windriver::pump_until([&pane] { return pane.FirstVisibleButton() >= 4; }, 5000))
        << "held, the button scrolls again";
    PlayInput({ReleaseAt(lower)});
    const int nAtRelease = pane.FirstVisibleButton();
    windriver::pump_for(3 * CVrxPOutlookBarPane::scrollRepeatDelay);
    EXPECT_EQ(nAtRelease, pane.FirstVisibleButton()) << "the release stops the repeat";
    host.DestroyWindow();
}

// A button that notes whether the pane last drew it lit.
class LitNotingButton : public CVrxPOutlookButton
{
public:
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override
    {
        lit = bHighlighted;
        CVrxPOutlookButton::Draw(pDC, rectButton, pImages, bHorizontal, bCustomize, bHighlighted, bDrawBorder,
                                 bGreyDisabled);
    }
    BOOL lit = FALSE;
};

// A pane whose hot and pressed buttons and locked sizes a test sets.
class StatePane : public CVrxPOutlookBarPane
{
public:
    void SetState(int nHot, int nPressed, BOOL bLocked)
    {
        m_nHot = nHot;
        m_nPressed = nPressed;
        m_bLocked = bLocked;
    }
};

// A button is lit when it is hot or pressed, and then only when no button
// is pressed or it is the pressed one: a pressed button stays lit with the
// pointer off it. In customise mode only a locked pane lights its buttons.
TEST(CVrxPOutlookBarPane, AButtonIsLitWhenHotOrPressedOutsideCustomiseModeOrOnALockedPane)
{
    ClassicHost host;
    StatePane pane;
    ASSERT_NO_FATAL_FAILURE(OpenPane(host, pane, 0));
    LitNotingButton* buttons[2];
    for (int i = 0; i < 2; i++)
    {
        buttons[i] = new LitNotingButton;
        buttons[i]->text = "Lit";
        buttons[i]->AssignImage(0);
        ASSERT_EQ(i, pane.InsertButtonAt(buttons[i], i));
    }
    pane.RecalcBarLayout();
    CRect rectClient;
    pane.GetClientRect(&rectClient);
    ASSERT_LE(buttons[1]->rect.bottom, rectClient.bottom) << "both buttons are drawn";

    struct Case
    {
        const char* name;
        BOOL customizing;
        BOOL locked;
        int hot;
        int pressed;
        BOOL lit0;
        BOOL lit1;
    };
    const Case cases[] = {
        {"hot", FALSE, FALSE, 0, -1, TRUE, FALSE},
        {"pressed, the pointer off it", FALSE, FALSE, -1, 1, FALSE, TRUE},
        {"hot while another is pressed", FALSE, FALSE, 0, 1, FALSE, TRUE},
        {"hot and pressed", FALSE, FALSE, 1, 1, FALSE, TRUE},
        {"hot while customising", TRUE, FALSE, 0, -1, FALSE, FALSE},
        {"hot while customising a locked pane", TRUE, TRUE, 0, -1, TRUE, FALSE},
        {"pressed while customising a locked pane", TRUE, TRUE, -1, 1, FALSE, TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVrxPToolBar::customizeMode = c.customizing;
        pane.SetState(c.hot, c.pressed, c.locked);
        buttons[0]->lit = buttons[1]->lit = -1;
        pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(c.lit0, buttons[0]->lit);
        EXPECT_EQ(c.lit1, buttons[1]->lit);
    }
    CVrxPToolBar::customizeMode = FALSE;
    pane.SetState(-1, -1, FALSE);
    host.DestroyWindow();
}

// Laid out again, the buttons may have moved from under the pointer: the
// hot button is let go as when the pointer leaves.
TEST(CVrxPOutlookBarPane, ALayoutLetsTheHotButtonGo)
{
    ClassicHost host;
    CVrxPOutlookBarPane pane;
    ASSERT_NO_FATAL_FAILURE(OpenPane(host, pane, 2));
    pane.RecalcBarLayout();
    host.UpdateWindow();
    CPoint onFirst = pane.ButtonAt(0)->rect.CenterPoint();
    pane.ClientToScreen(&onFirst);
    CRect rectHost;
    host.GetWindowRect(&rectHost);
    // From outside the window, so the pointer moves onto the button whatever
    // was there before.
    PlayInput({MoveTo(CPoint(rectHost.left - 20, onFirst.y)), MoveTo(onFirst)});
    ASSERT_TRUE(windriver::pump_until([&pane] { return pane.GetHotIndex() == 0; }))
        << "the pointer makes the first button hot";
    pane.RecalcBarLayout();
    EXPECT_EQ(-1, pane.GetHotIndex());
    host.DestroyWindow();
}
} // namespace
