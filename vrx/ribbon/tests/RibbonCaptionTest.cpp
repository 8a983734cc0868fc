// A ribbon in caption mode standing for its frame's caption: the frame
// gives up its Windows caption and rounds its top corners, the ribbon's top
// band carries the frame's own buttons, answers as the caption where it is
// free, shows the new title at once and hears of composition changes, and
// names the contexts over their tabs.

#include "RibbonTestFixtures.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include "docking/frames/CVrxPFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CClientDC.h"
#include "gdi/CRgn.h"
#include "ribbon/CVrxPRibbonCaptionButton.h"
#include "ribbon/CVrxPRibbonContextCaption.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/FrameworkMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Notes the system commands it gets instead of running them.
class CaptionFrame : public CVrxPFrameWnd
{
public:
    // Holds command values in arrival order, low four bits cleared. Tests that inject mouse input
    // clear it first, so what they read comes from their own input.
    std::vector<UINT> sysCommands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Windows uses the low four bits of wParam internally, so they are masked before
        // comparing: a caption double click can arrive as 0xF032 and is stored as 0xF030,
        // SC_MAXIMIZE. SC_KEYMENU goes on to the base class and is not recorded.
        if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) != SC_KEYMENU)
        {
            sysCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
            // Returning here without the base class keeps the window as it is. A recorded SC_CLOSE
            // or SC_MINIMIZE therefore leaves the frame usable for the rest of the test.
            return 0;
        }
        return CVrxPFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The frame is a member of the fixture, so it must not be deleted when its window goes. The
    // empty body leaves its lifetime to the fixture.
    void PostNcDestroy() override {}
};

// Counts the composition changes it is told of.
class CountingRibbon : public CVrxPRibbonBar
{
public:
    int compositionChanges = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counts on arrival and still passes the message on, so the ribbon's own handling runs as
        // usual.
        if (message == WM_DWMCOMPOSITIONCHANGED)
            ++compositionChanges;
        return CVrxPRibbonBar::WindowProc(message, wParam, lParam);
    }
};

// Gives each test a visible frame with a registered caption ribbon, one category "Home" and one
// button with command 801. Tests read element rectangles straight from the bar, so a test that
// changes the layout has to get it recalculated before reading them.
class RibbonCaptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, _T("caption frame"), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 400)));
        bar.SetCaptionMode(TRUE);
        ASSERT_TRUE(bar.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 30));
        CVrxPRibbonCategory* pHome = bar.AddCategory(new CVrxPRibbonCategory(_T("Home")));
        FillImages(*pHome);
        pHome->AddPanel(new CVrxPRibbonPanel(_T("Edit")))->AppendElement(new CVrxPRibbonButton(801, _T("Cut"), 0, 0));
        ASSERT_TRUE(frame.RegisterBar(&bar));
        // Lays the bar out now that it is registered, so the tests start with filled rectangles.
        frame.RecalcLayout();
        // The mouse input of the tests goes to screen points, so the frame has to be in front to
        // receive it.
        frame.SetForegroundWindow();
        frame.UpdateWindow();
    }
    void TearDown() override
    {
        // The window is destroyed while both member objects still exist; the pump then handles
        // messages left in the queue, so they don't reach the next test.
        frame.DestroyWindow();
        windriver::pump();
    }

    // Takes the point by value, so converting it leaves the caller's copy in client coordinates.
    CPoint ScreenPointOf(CPoint client)
    {
        bar.ClientToScreen(&client);
        return client;
    }
    // A point of the band's title area, away from the title's middle.
    CPoint FreeCaptionPoint() { return ScreenPointOf(bar.GetCaptionTextRect().TopLeft() + CSize(2, 3)); }
    // Lists the commands in element order, which lets a test compare both the set of buttons and
    // their sequence in one step.
    std::vector<UINT> FrameButtonCommands()
    {
        std::vector<UINT> commands;
        for (int i = 0; i < bar.FrameCaptionButtons().GetCount(); ++i)
            commands.push_back(bar.FrameCaptionButtons().GetElement(i)->CommandId());
        return commands;
    }

    CaptionFrame frame;
    CountingRibbon bar;
};

TEST_F(RibbonCaptionTest, TheFrameKeepsOnlyItsBordersAndTheRibbonTakesTheCaptionBand)
{
    // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so a frame without WS_BORDER has no full
    // Windows caption.
    EXPECT_EQ(0u, frame.GetStyle() & WS_BORDER);
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);
    // With a Windows caption this distance would also include the caption's height. Equality with
    // the sizing border alone shows that the client area starts directly below the border.
    EXPECT_EQ(::GetSystemMetrics(SM_CYFRAME), rectClient.top - rectWindow.top);
    EXPECT_EQ(::GetSystemMetrics(SM_CXFRAME), rectClient.left - rectWindow.left);

    EXPECT_GE(bar.GetCaptionHeight(), ::GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(CRect(0, 0, rectClient.Width(), bar.GetCaptionHeight()), bar.GetCaptionRect());
    const CRect rectTab = bar.GetActiveCategory()->GetTab().GetElementRect();
    EXPECT_GE(rectTab.top, bar.GetCaptionHeight());
    // The tab row follows the band without a gap: with a band of 30 and a row of 24, the tab would
    // end at 54.
    EXPECT_EQ(bar.GetCaptionHeight() + CVrxPRibbonBar::tabRowHeight, rectTab.bottom);
    EXPECT_EQ((std::vector<UINT>{SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}), FrameButtonCommands());
    const CRect rectButtons = bar.FrameCaptionButtons().GetElementRect();
    EXPECT_LE(rectButtons.right, rectClient.Width());
    EXPECT_LE(bar.GetCaptionTextRect().right, rectButtons.left);
}

TEST_F(RibbonCaptionTest, AFrameWithoutAMinimiseBoxGetsNoMinimiseButton)
{
    frame.ModifyStyle(WS_MINIMIZEBOX, 0);
    // The buttons are compared after a new layout, which has to take the changed frame style into
    // account.
    bar.RecalcLayout();
    EXPECT_EQ((std::vector<UINT>{SC_MAXIMIZE, SC_CLOSE}), FrameButtonCommands());
}

TEST_F(RibbonCaptionTest, AToolbarAboveTheRibbonSitsInTheBandBeforeTheTitle)
{
    CList<UINT, UINT> ids;
    // 801 is the command of the button added in SetUp, so the toolbar has a known command to show.
    ids.AddTail(801);
    ASSERT_TRUE(bar.QuickAccessToolbar().LoadCommandList(&bar, ids, new CVrxPRibbonQuickAccessCustomizeButton));
    bar.RecalcLayout();
    const CRect rectBelow = bar.QuickAccessToolbar().GetElementRect();
    EXPECT_GE(rectBelow.top, bar.GetCaptionHeight() + CVrxPRibbonBar::tabRowHeight) << "below the ribbon first";
    // Both heights are taken before the toolbar moves, because the last check compares the new
    // total with them.
    const int nHeightBelow = bar.CalcHeight();
    const int nBandBelow = bar.GetCaptionHeight();

    bar.SetQuickAccessToolbarAbove(TRUE);
    bar.RecalcLayout();
    const CRect rectAbove = bar.QuickAccessToolbar().GetElementRect();
    ASSERT_FALSE(rectAbove.IsRectEmpty());
    CRect rectInBand;
    // The intersection equals the toolbar's own rectangle only if the toolbar lies wholly inside
    // the band; a partial overlap would give a smaller rectangle.
    EXPECT_TRUE(rectInBand.IntersectRect(rectAbove, bar.GetCaptionRect()) && rectInBand == rectAbove);
    EXPECT_GE(bar.GetCaptionTextRect().left, rectAbove.right);
    // The band grows to hold the toolbar; the row under the ribbon goes.
    EXPECT_GE(bar.GetCaptionHeight(), rectAbove.Height());
    // The total loses the toolbar's row and gains the band's growth. With a height of 150, a row
    // of 24 and a band growing from 30 to 34, the result is 150 - 24 + 34 - 30 = 130.
    EXPECT_EQ(nHeightBelow - rectBelow.Height() + bar.GetCaptionHeight() - nBandBelow, bar.CalcHeight());
}

TEST_F(RibbonCaptionTest, TheBandsButtonsSendTheFrameItsSystemCommands)
{
    struct Case
    {
        BOOL bMaximised;
        // Index into the frame buttons: 0 minimises, 1 maximises or restores, 2 closes. Index 1
        // appears in both states because its command depends on whether the frame is maximised.
        int nButton;
        UINT nCommand;
    };
    const Case cases[] = {{FALSE, 0, SC_MINIMIZE}, {FALSE, 1, SC_MAXIMIZE}, {FALSE, 2, SC_CLOSE},
                          {TRUE, 1, SC_RESTORE},   {TRUE, 2, SC_CLOSE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.bMaximised << " " << c.nButton);
        // ShowWindow changes the state directly, without WM_SYSCOMMAND, so the frame's override
        // does not swallow it.
        frame.ShowWindow(c.bMaximised ? SW_MAXIMIZE : SW_RESTORE);
        frame.RecalcLayout();
        frame.UpdateWindow();
        frame.sysCommands.clear();
        ASSERT_EQ(3, bar.FrameCaptionButtons().GetCount());
        CVrxPBaseRibbonElement* pButton = bar.FrameCaptionButtons().GetElement(c.nButton);
        ClickAt(ScreenPointOf(pButton->GetElementRect().CenterPoint()));
        // Injected input arrives through the message queue, so the test pumps until a command is
        // recorded or the limit runs out.
        windriver::pump_until([&] { return !frame.sysCommands.empty(); }, 2000);
        // Comparing the whole vector also fails if one click sends a second command.
        EXPECT_EQ(std::vector<UINT>{c.nCommand}, frame.sysCommands);
    }
}

TEST_F(RibbonCaptionTest, TheBandsFreePartAnswersAsTheFramesCaption)
{
    const CPoint free = FreeCaptionPoint();
    EXPECT_EQ(HTCAPTION, frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(free.x, free.y)));
    // The point lies in the bar's band, yet the window found there is the frame. Mouse input at
    // this point therefore goes to the frame, which treats it as input on its caption.
    EXPECT_EQ(frame.GetSafeHwnd(), ::WindowFromPoint(free));

    const CPoint button = ScreenPointOf(bar.FrameCaptionButtons().GetElement(0)->GetElementRect().CenterPoint());
    const CPoint tab = ScreenPointOf(bar.GetActiveCategory()->GetTab().GetElementRect().CenterPoint());
    for (CPoint point : {button, tab})
    {
        EXPECT_EQ(HTCLIENT, frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
        EXPECT_EQ(bar.GetSafeHwnd(), ::WindowFromPoint(point));
    }

    // A double click there maximises the frame, as on any caption.
    frame.sysCommands.clear();
    // No button flag is passed, so this only moves the pointer to the point before the presses.
    windriver::send_mouse(0, free);
    for (int i = 0; i < 2; ++i)
    {
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, free);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, free);
    }
    windriver::pump_until([&] { return !frame.sysCommands.empty(); }, 2000);
    // Stops the test when nothing arrived, since back() on an empty vector is undefined.
    ASSERT_FALSE(frame.sysCommands.empty());
    // Only the last command is compared because the first press on a caption can start a move and
    // record SC_MOVE before the double click sends SC_MAXIMIZE.
    EXPECT_EQ(SC_MAXIMIZE, frame.sysCommands.back());
}

TEST_F(RibbonCaptionTest, AContextsCaptionStandsOverItsVisibleTabsAndTheTitleKeepsClear)
{
    bar.AddContextCaption(5, _T("Picture Tools"), 3);
    bar.AddContextCaption(6, _T("Table Tools"), 4);
    CVrxPRibbonCategory* pFormat = bar.AddContextCategory(new CVrxPRibbonCategory(_T("Format")), 5);
    CVrxPRibbonCategory* pArrange = bar.AddContextCategory(new CVrxPRibbonCategory(_T("Arrange")), 5);
    CVrxPRibbonCategory* pLayout = bar.AddContextCategory(new CVrxPRibbonCategory(_T("Layout")), 6);
    CVrxPRibbonContextCaption* pPicture = bar.FindContextCaption(5);
    CVrxPRibbonContextCaption* pTable = bar.FindContextCaption(6);
    ASSERT_NE(nullptr, pPicture);
    ASSERT_NE(nullptr, pTable);
    bar.RecalcLayout();
    // The context exists but its categories are not shown yet, so its caption takes no room. The
    // title rectangle read next is the reference for the later width check.
    EXPECT_TRUE(pPicture->GetElementRect().IsRectEmpty());
    const CRect rectTitleAlone = bar.GetCaptionTextRect();

    bar.ShowContextCategories(5, TRUE);
    const CRect rectFormat = pFormat->GetTab().GetElementRect();
    const CRect rectArrange = pArrange->GetTab().GetElementRect();
    // The caption runs from the left edge of the first tab to the right edge of the last, over the
    // band's full height. Tabs at 100 to 150 and 150 to 210 would give a caption from 100 to 210.
    EXPECT_EQ(CRect(rectFormat.left, 0, rectArrange.right, bar.GetCaptionHeight()), pPicture->GetElementRect());
    EXPECT_TRUE(pTable->GetElementRect().IsRectEmpty());
    EXPECT_TRUE((pPicture->GetElementRect() & bar.GetCaptionTextRect()).IsRectEmpty());
    EXPECT_LT(bar.GetCaptionTextRect().Width(), rectTitleAlone.Width());

    bar.ShowContextCategories(6, TRUE);
    const CRect rectLayout = pLayout->GetTab().GetElementRect();
    EXPECT_EQ(CRect(rectLayout.left, 0, rectLayout.right, bar.GetCaptionHeight()), pTable->GetElementRect());
    EXPECT_TRUE((pTable->GetElementRect() & bar.GetCaptionTextRect()).IsRectEmpty());

    // The caption is the bar's, not the frame's: a press there reaches it.
    const CPoint caption = ScreenPointOf(pPicture->GetElementRect().CenterPoint());
    EXPECT_EQ(HTCLIENT, frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)));
    EXPECT_EQ(bar.GetSafeHwnd(), ::WindowFromPoint(caption));
    // The free point is computed again from the current title rectangle, which has changed since
    // the contexts appeared.
    EXPECT_EQ(HTCAPTION, frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(FreeCaptionPoint().x, FreeCaptionPoint().y)));
}

// A context's name shows whole over its tabs: tabs too narrow for it widen
// together just enough; wide enough ones, and other tabs, keep their width.
TEST_F(RibbonCaptionTest, AContextsTabsWidenUntilItsNameFitsOverThem)
{
    bar.AddContextCaption(5, _T("Picture Tools and Effects"), 3);
    bar.AddContextCaption(6, _T("Ink"), 4);
    CVrxPRibbonCategory* pFormat = bar.AddContextCategory(new CVrxPRibbonCategory(_T("Format")), 5);
    CVrxPRibbonCategory* pArrange = bar.AddContextCategory(new CVrxPRibbonCategory(_T("Arrange")), 5);
    CVrxPRibbonCategory* pPens = bar.AddContextCategory(new CVrxPRibbonCategory(_T("Pens and Highlighters")), 6);
    bar.ShowContextCategories(5, TRUE);
    bar.ShowContextCategories(6, TRUE);
    CClientDC dc(&bar);
    // RegularSize and NameWidth measure with the font selected in this DC, so the regular font has
    // to be in place before the comparisons. The old font is put back before the DC goes.
    CFont* pOld = dc.SelectObject(&VrxPGlobals().fontRegular);
    struct Shown
    {
        CVrxPRibbonCategory* pCategory;
        BOOL bWidened;
    };
    for (const Shown& shown : {Shown{bar.GetActiveCategory(), FALSE}, Shown{pFormat, TRUE}, Shown{pArrange, TRUE},
                               Shown{pPens, FALSE}})
    {
        CVrxPRibbonCategoryTabElement& tab = shown.pCategory->GetTab();
        // A tab counts as widened when its laid-out width exceeds its regular width. The active
        // "Home" tab and the tab under the short name "Ink" must not exceed it.
        EXPECT_EQ(shown.bWidened, tab.GetElementRect().Width() > tab.RegularSize(&dc).cx)
            << static_cast<LPCTSTR>(shown.pCategory->GetName());
    }
    CVrxPRibbonContextCaption* pPicture = bar.FindContextCaption(5);
    // Equality shows that widening stops exactly at the name's width: tabs of 50 and 60 under a
    // name needing 160 would together become 160, not more.
    EXPECT_EQ(pPicture->NameWidth(&dc), pPicture->GetElementRect().Width());
    CVrxPRibbonContextCaption* pInk = bar.FindContextCaption(6);
    EXPECT_LT(pInk->NameWidth(&dc), pInk->GetElementRect().Width());
    dc.SelectObject(pOld);
}

TEST_F(RibbonCaptionTest, AClickOnAContextsCaptionShowsItsFirstCategoryUntilTheContextGoes)
{
    CVrxPRibbonCategory* pHome = bar.GetActiveCategory();
    bar.AddContextCaption(5, _T("Picture Tools"), 2);
    CVrxPRibbonCategory* pFormat = bar.AddContextCategory(new CVrxPRibbonCategory(_T("Format")), 5);
    bar.AddContextCategory(new CVrxPRibbonCategory(_T("Arrange")), 5);
    bar.ShowContextCategories(5, TRUE);
    frame.UpdateWindow();
    // Showing a context must not activate its category by itself; otherwise the wait after the
    // click would end at once and prove nothing.
    ASSERT_EQ(pHome, bar.GetActiveCategory());

    ClickAt(ScreenPointOf(bar.FindContextCaption(5)->GetElementRect().CenterPoint()));
    windriver::pump_until([&] { return bar.GetActiveCategory() != pHome; }, 2000);
    EXPECT_EQ(pFormat, bar.GetActiveCategory());
    // The frame saw no system command, so the click was not also taken as one on its caption.
    EXPECT_TRUE(frame.sysCommands.empty());

    bar.ShowContextCategories(5, FALSE);
    // Hiding the context removes the active category from view, and the category active before the
    // click takes its place.
    EXPECT_EQ(pHome, bar.GetActiveCategory());
    EXPECT_TRUE(bar.FindContextCaption(5)->GetElementRect().IsRectEmpty());
}

TEST_F(RibbonCaptionTest, ANewTitleShowsAtOnce)
{
    const CRect rectText = bar.GetCaptionTextRect();
    // Samples every second pixel along the title's middle row. The rectangle is read once
    // beforehand, so both samples cover the same points.
    auto titlePixels = [&] {
        CClientDC dc(&bar);
        std::vector<COLORREF> pixels;
        for (int x = rectText.left; x < rectText.right; x += 2)
            pixels.push_back(dc.GetPixel(x, rectText.CenterPoint().y));
        return pixels;
    };
    frame.SetWindowText(_T("i"));
    const std::vector<COLORREF> before = titlePixels();
    // No messages are pumped between setting the title and reading the pixels, so a repaint left
    // waiting in the queue would not be seen. The two titles differ widely in width, which makes
    // their pixels differ.
    frame.SetWindowText(_T("WWWW MMMM WWWW"));
    EXPECT_NE(before, titlePixels());
}

TEST_F(RibbonCaptionTest, TheBaseLookRoundsOnlyTheFramesTopCorners)
{
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    const int cx = rectWindow.Width();
    const int cy = rectWindow.Height();
    CRgn region;
    // GetWindowRgn copies into an existing region, so an empty one is created first.
    region.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(frame.GetSafeHwnd(), static_cast<HRGN>(region.GetSafeHandle())));
    struct Probe
    {
        CPoint point;
        BOOL bInside;
    };
    // Points are relative to the window's top left corner, as window regions are. The right and
    // bottom edges are exclusive: cx - 1 is the last column inside and cx the first outside. Both
    // bottom corners must be inside, as they stay square.
    const Probe probes[] = {{CPoint(0, 0), FALSE},          {CPoint(cx - 1, 0), FALSE},
                            {CPoint(1, 1), FALSE},          {CPoint(5, 5), TRUE},
                            {CPoint(cx - 6, 5), TRUE},      {CPoint(cx / 2, 0), TRUE},
                            {CPoint(0, cy - 1), TRUE},      {CPoint(cx - 1, cy - 1), TRUE},
                            {CPoint(cx, cy / 2), FALSE}};
    for (const Probe& probe : probes)
    {
        SCOPED_TRACE(::testing::Message() << probe.point.x << "," << probe.point.y);
        EXPECT_EQ(probe.bInside, ::PtInRegion(static_cast<HRGN>(region.GetSafeHandle()), probe.point.x,
                                              probe.point.y) != FALSE);
    }
}

TEST_F(RibbonCaptionTest, AHiddenRibbonGivesTheCaptionBack)
{
    // The visual manager is asked about the bar, which is not a frame, and must refuse even while
    // the ribbon is visible.
    EXPECT_FALSE(CVrxPVisualManager::Instance()->UpdateFrameRegion(&bar, 100, 100));
    bar.ShowWindow(SW_HIDE);
    EXPECT_FALSE(CVrxPVisualManager::Instance()->UpdateFrameRegion(&frame, 100, 100));
    // Hiding the bar is followed by this message, and the style, region and client area are
    // checked after the frame has handled it.
    frame.SendMessage(VrxM_CHANGEVISUALMANAGER);
    // Both bits of WS_CAPTION must be back, so the masked value is compared with the whole
    // constant rather than with zero.
    EXPECT_EQ(static_cast<DWORD>(WS_CAPTION), frame.GetStyle() & WS_CAPTION);
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    // ERROR here means that the window has no region, so the rounded corners are gone too.
    EXPECT_EQ(ERROR, ::GetWindowRgn(frame.GetSafeHwnd(), static_cast<HRGN>(region.GetSafeHandle())));
    CRect rectWindow;
    frame.GetWindowRect(rectWindow);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    frame.ClientToScreen(rectClient);
    EXPECT_GE(rectClient.top - rectWindow.top, ::GetSystemMetrics(SM_CYCAPTION));
}

TEST_F(RibbonCaptionTest, TheFrameTellsItsCaptionRibbonOfACompositionChange)
{
    // SendMessage returns after the frame has handled the message, so the count can be read
    // without pumping.
    EXPECT_EQ(0, frame.SendMessage(WM_DWMCOMPOSITIONCHANGED));
    EXPECT_EQ(1, bar.compositionChanges);
    bar.ShowWindow(SW_HIDE);
    EXPECT_EQ(0, frame.SendMessage(WM_DWMCOMPOSITIONCHANGED));
    // The count stays at 1: a hidden ribbon does not stand for the caption and is not told of the
    // second change.
    EXPECT_EQ(1, bar.compositionChanges);
}
}
