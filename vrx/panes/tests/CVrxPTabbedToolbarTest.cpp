// A tabbed toolbar holds bars as tabs, sizes its strip to the widest and the
// tallest of them, keeps its floating frame fitted, and in customise mode
// shows the bar whose tab a dragged button passes over.

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/OwnedFrame.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedToolbar.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "panes/CVrxPTabStripDropTarget.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// A bar that always asks for the same size.
class FixedSizeBar : public CVrxPControlBar
{
public:
    explicit FixedSizeBar(CSize size) : m_size(size) {}
    // Both flags are ignored, so a test can work out the strip's expected size from the numbers
    // given to the constructor alone.
    CSize CalcBarSize(BOOL, BOOL) override { return m_size; }

private:
    CSize m_size;
};

// The outer size, with borders and caption. The strip and the toolbar are measured this way, since
// the sizes compared with them include their own edges.
CSize WindowSize(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect.Size();
}

// The inner size, without borders and caption. The floating frame is measured this way, because
// the toolbar it hosts has to fill just the area inside the frame's own edges.
CSize ClientSize(const CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(&rect);
    return rect.Size();
}

class TabbedToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The library is started before the first window is made. The frame follows, then the
        // toolbar, which needs the frame as its parent.
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "tabbed toolbar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 720, 520)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(tabbed.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE830,
                                  CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagDockable));
        tabbed.AllowDocking(CBRS_ALIGN_ANY);
        ASSERT_NE(nullptr, tabbed.TabWindow());
        // The border is fixed before a bar is added, so the sizes written out as numbers in the
        // tests, such as 204 for a bar 200 wide, hold.
        tabbed.TabWindow()->SetTabBorderSize(2);
    }
    // Destroying the frame takes its child windows with it while the C++ objects around them still
    // exist. The members are destructed afterwards in reverse order of declaration: bars, tabbed,
    // frame.
    void TearDown() override { frame.DestroyWindow(); }

    // Makes a bar as a child of the frame and hands it to the toolbar as a new tab. The vector
    // keeps ownership and the returned pointer is just borrowed; it stays valid as the vector
    // grows, because each bar is a separate heap object.
    FixedSizeBar* AddBar(const char* label, CSize size, BOOL bActivate = TRUE)
    {
        bars.push_back(std::make_unique<FixedSizeBar>(size));
        FixedSizeBar* pBar = bars.back().get();
        // The bar is already in the vector here, so the ids start at 0xE901 for the first bar,
        // then 0xE902, and stay distinct within a test.
        EXPECT_TRUE(pBar->Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_GRIPPER, CRect(0, 0, size.cx, size.cy), &frame,
                                 0xE900 + static_cast<UINT>(bars.size()), 0));
        // The window text is set before the bar is added, because the tests expect it to come back
        // as the tab's label.
        pBar->SetWindowText(label);
        EXPECT_TRUE(tabbed.AddBar(pBar, TRUE, bActivate, FALSE));
        return pBar;
    }
    // The strip's size for the widest and tallest tab, by its own border and
    // strip height.
    CSize StripSizeFor(CSize largest) const
    {
        // The width and the height may come from two different bars. With a border of 2, a largest
        // tab of 200 by 30 gives a width of 200 + 4 = 204 and a height of 30 + 4 + 2 = 36 plus the
        // tab area.
        const CVrxPTabWnd* pTabs = tabbed.TabWindow();
        return CSize(largest.cx + 2 * pTabs->TabBorderSize(),
                     largest.cy + pTabs->TabAreaHeight() + 2 * pTabs->TabBorderSize() + 2);
    }

    OwnedFrame frame;
    CVrxPTabbedToolbar tabbed;
    std::vector<std::unique_ptr<FixedSizeBar>> bars;
};

TEST_F(TabbedToolbarTest, TheStripTakesTheWidestAndTheTallestBarApart)
{
    frame.PlaceBarDocked(&tabbed);
    ASSERT_NE(nullptr, tabbed.GetDockSite());
    // Neither bar is largest in both directions: the height of 30 must come from this one and the
    // width of 200 from the next. A strip sized to a single bar would fail.
    AddBar("Narrow and tall", CSize(120, 30));
    AddBar("Wide and low", CSize(200, 26));
    const CVrxPTabWnd* pTabs = tabbed.TabWindow();
    ASSERT_EQ(2, pTabs->TabBorderSize());
    ASSERT_GT(pTabs->TabAreaHeight(), 0);
    EXPECT_EQ(StripSizeFor(CSize(200, 30)), WindowSize(*pTabs));
    // The same size in plain numbers, which pins the helper's formula as well as the strip.
    EXPECT_EQ(CSize(204, 36 + pTabs->TabAreaHeight()), WindowSize(*pTabs));

    // The frame has to lay out its bars again before the toolbar's own window is measured, as the
    // strip has grown since the toolbar was docked.
    frame.RecalcLayout();
    EXPECT_EQ(tabbed.CalcBarSize(FALSE, TRUE), WindowSize(tabbed)) << "docked, the toolbar is as large as it asks";
    // The rectangle starts at the origin because just its size matters: the insets are taken off
    // it and what remains must equal the strip.
    CRect rectInner(CPoint(0, 0), WindowSize(tabbed));
    tabbed.ApplyBorderInsets(rectInner, TRUE);
    EXPECT_EQ(WindowSize(*pTabs), rectInner.Size()) << "no margins: the strip fills the toolbar inside its borders and gripper";
}

TEST_F(TabbedToolbarTest, AnAddedBarLivesInTheStripWithoutItsGripper)
{
    frame.PlaceBarDocked(&tabbed);
    ASSERT_NE(nullptr, tabbed.GetDockSite());
    FixedSizeBar* pFirst = AddBar("Build", CSize(150, 24));
    CVrxPTabWnd* pTabs = tabbed.TabWindow();
    // Adding the bar changes its parent from the frame to the strip and takes away the gripper
    // style it was created with, yet the frame remains its owner.
    EXPECT_EQ(pTabs, pFirst->GetParent());
    EXPECT_EQ(0u, pFirst->GetBarStyle() & CVrxPBaseControlBar::styleGripper);
    EXPECT_EQ(&frame, pFirst->GetOwner());
    EXPECT_FALSE(pTabs->IsStripHidden()) << "one tab still shows its strip";
    CString label;
    ASSERT_TRUE(pTabs->TabLabelAt(0, label));
    EXPECT_STREQ("Build", label);

    // With activation off, the first tab stays in front and the new bar's window stays hidden
    // behind it.
    FixedSizeBar* pSecond = AddBar("Debug", CSize(150, 24), FALSE);
    EXPECT_EQ(0, pTabs->ActiveTabIndex()) << "added without activation";
    EXPECT_FALSE(pSecond->IsWindowVisible());
    // Index 1 is the Debug bar. Removing the tab must leave the bar's window alive, since the
    // test's vector still owns the object.
    pTabs->RemoveTabAt(1);
    EXPECT_TRUE(::IsWindow(pSecond->m_hWnd)) << "a removed tab's bar is its owner's";
}

TEST_F(TabbedToolbarTest, ItsTabsCannotBeDraggedToOtherPlaces)
{
    frame.PlaceBarDocked(&tabbed);
    ASSERT_NE(nullptr, tabbed.GetDockSite());
    AddBar("First", CSize(180, 24));
    AddBar("Second", CSize(180, 24));
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    // The input is real mouse input and goes to whatever window lies under the cursor, so the
    // frame must be in front before the drag starts.
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    CVrxPTabWnd* pTabs = tabbed.TabWindow();
    // Tab rectangles are in the strip's client coordinates, while the played input wants screen
    // coordinates.
    CPoint start = pTabs->TabAt(0)->rect.CenterPoint();
    CPoint end = pTabs->TabAt(1)->rect.CenterPoint();
    pTabs->ClientToScreen(&start);
    pTabs->ClientToScreen(&end);
    // The short first move lets a drag begin near the first tab, and the later ones carry it onto
    // and slightly past the centre of the second. The last move parks the cursor away from the
    // tabs.
    PlayInput({MoveTo(start), PressAt(start), MoveTo(start + CSize(6, 0)), MoveTo(end), MoveTo(end + CSize(2, 0)),
               ReleaseAt(end + CSize(2, 0)), MoveTo(CPoint(5, 5))});
    CString label;
    // Labels are read by position, so a swap of the two tabs would show here.
    ASSERT_TRUE(pTabs->TabLabelAt(0, label));
    EXPECT_STREQ("First", label);
    ASSERT_TRUE(pTabs->TabLabelAt(1, label));
    EXPECT_STREQ("Second", label);
}

TEST_F(TabbedToolbarTest, FloatingItsFrameFollowsTheStrip)
{
    frame.PlaceBarDocked(&tabbed);
    ASSERT_NE(nullptr, tabbed.GetDockSite());
    AddBar("Small", CSize(100, 24));
    // The rectangle asked for, 100 by 60, is not the size expected in the end: fitting the frame
    // to its bar replaces it.
    ASSERT_TRUE(tabbed.FloatBar(CRect(200, 200, 300, 260), CVrxPControlBar::dockToRecentPlace, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = tabbed.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    pMiniFrame->FitToHostedBar();
    EXPECT_EQ(tabbed.CalcBarSize(FALSE, TRUE), ClientSize(*pMiniFrame));

    // The toolbar is already floating and no fit is requested this time. Adding the bar must by
    // itself enlarge both the strip and the frame around it.
    AddBar("Large", CSize(260, 40));
    EXPECT_EQ(StripSizeFor(CSize(260, 40)), WindowSize(*tabbed.TabWindow()));
    EXPECT_EQ(tabbed.CalcBarSize(FALSE, TRUE), ClientSize(*pMiniFrame)) << "the frame grew with the strip";
}

// A button dragged in customise mode from a docked toolbar over the tabbed
// toolbar's "Debug" tab, then onto the Debug bar that tab brought forward.
class TabbedToolbarDropTest : public TabbedToolbarTest
{
protected:
    void SetUp() override
    {
        // The strip registers its drop target when it is made.
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        TabbedToolbarTest::SetUp();
        ASSERT_TRUE(source.CreateWithDefaultStyle(&frame, barStyle, 0xE840));
        // Alpha goes in first and so is button 0, the one the drag helper picks up.
        source.InsertButtonCopy(CVrxPToolbarButton(401, -1, "Alpha"));
        source.InsertButtonCopy(CVrxPToolbarButton(402, -1, "Bravo"));
        source.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&source);
        ASSERT_NE(nullptr, source.GetDockSite());
        frame.PlaceBarDocked(&tabbed);
        ASSERT_NE(nullptr, tabbed.GetDockSite());
        // Build is added with activation and Debug without, so Build is tab 0 and in front while
        // Debug is tab 1 and hidden. The drag tests need this start: Debug can come forward only
        // through the hover.
        for (CVrxPToolBar* pBar : {&build, &debug})
        {
            const BOOL bBuild = pBar == &build;
            ASSERT_TRUE(pBar->CreateWithDefaultStyle(&frame, barStyle, bBuild ? 0xE841 : 0xE842));
            pBar->SetWindowText(bBuild ? "Build" : "Debug");
            pBar->InsertButtonCopy(CVrxPToolbarButton(bBuild ? 410 : 420, -1, bBuild ? "Make" : "Run"));
            ASSERT_TRUE(tabbed.AddBar(pBar, TRUE, bBuild, FALSE));
        }
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        ASSERT_EQ(0, tabbed.TabWindow()->ActiveTabIndex());
        // The mode is set through a static call and not on one toolbar, so it outlasts this
        // fixture's objects and TearDown has to switch it off again.
        ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    }
    void TearDown() override
    {
        CVrxPToolBar::SetCustomizeMode(FALSE);
        PlayInput({MoveTo(CPoint(5, 5))});
        // The windows go before OLE is shut down, because the strip's drop target is registered
        // with OLE for as long as its window lives.
        TabbedToolbarTest::TearDown();
        ::OleUninitialize();
    }

    // Joins the button texts in order with single spaces, so one comparison checks which buttons a
    // bar has and where they stand, as in "Run Alpha". A bar without buttons gives an empty
    // string.
    static CString Texts(const CVrxPToolBar& bar)
    {
        CString texts;
        for (int i = 0; i < bar.ButtonCount(); i++)
            texts += (i > 0 ? " " : "") + bar.ButtonAt(i)->text;
        return texts;
    }
    static CPoint ToScreen(CWnd& wnd, CPoint point)
    {
        wnd.ClientToScreen(&point);
        return point;
    }
    // Press on Alpha, pass over the Debug tab and rest there, then release
    // right of the Debug bar's button; bWithCtrl holds Ctrl for the release.
    void DragAlphaOverDebugTab(BOOL bWithCtrl)
    {
        // All points are worked out before the first input. The Debug bar is still hidden then,
        // but its position in the strip is already enough to tell where its button will appear.
        CVrxPTabWnd* pTabs = tabbed.TabWindow();
        const CPoint from = ToScreen(source, source.ButtonAt(0)->rect.CenterPoint());
        const CPoint overTab = ToScreen(*pTabs, pTabs->TabAt(1)->rect.CenterPoint());
        const CRect& run = debug.ButtonAt(0)->rect;
        // Two pixels inside the right edge of Run puts the drop in that button's right half, so
        // Alpha is expected after it and not before.
        const CPoint onBar = ToScreen(debug, CPoint(run.right - 2, run.CenterPoint().y));
        std::vector<InputStep> steps = {MoveTo(from), PressAt(from), MoveTo(from + CSize(4, 4)),
                                        MoveTo(from + CSize(12, 8))};
        // Covers the way to the tab in four even steps. For a distance of 200 the offsets are 50,
        // 100, 150 and 200; multiplying before dividing makes the last step land exactly on the
        // tab.
        for (int i = 1; i <= 4; i++)
            steps.push_back(MoveTo(from + CSize((overTab.x - from.x) * i / 4, (overTab.y - from.y) * i / 4)));
        // The one-pixel moves after a wait give the drag another mouse move at nearly the same
        // spot. The active tab is noted while the button is still held, which tells a switch made
        // by the hover from one made by the drop.
        steps.insert(steps.end(), {Wait(), MoveTo(overTab + CSize(1, 0)), Wait(),
                                   Observe([&] { activeOverTab = pTabs->ActiveTabIndex(); }), MoveTo(onBar), Wait(),
                                   MoveTo(onBar + CSize(1, 0))});
        // Ctrl goes down just before the release, so the way over the tab is the same for moving
        // and copying. It comes up again after the drop, or it would stay pressed for later input.
        if (bWithCtrl)
            steps.insert(steps.end(), {KeyDown(VK_CONTROL), Wait()});
        steps.push_back(ReleaseAt(onBar + CSize(1, 0)));
        if (bWithCtrl)
            steps.push_back(KeyUp(VK_CONTROL));
        steps.push_back(Wait());
        PlayInput(steps);
    }

    static constexpr DWORD barStyle = 0x50402808;
    CVrxPToolBar source;
    CVrxPToolBar build;
    CVrxPToolBar debug;
    // No tab has the index -1, so a drag whose observation did not run cannot pass for one that
    // found a tab.
    int activeOverTab = -1;
};

// A bar among the tabs is one of the strip's pages: laid out anew it fills
// the page, whatever size its buttons ask for.
TEST_F(TabbedToolbarDropTest, ABarAmongTheTabsFillsItsPageWhateverItsButtonsAsk)
{
    // Eight more buttons join Make, which makes the width the bar asks for differ from the page's.
    for (UINT nCommand = 411; nCommand < 419; nCommand++)
        build.InsertButtonCopy(CVrxPToolbarButton(nCommand, -1, "Compile"));
    build.RecalcBarLayout();
    const CSize page = tabbed.TabWindow()->ContentRect().Size();
    // Without this difference the comparison below would also pass for a bar that simply took the
    // size it asked for.
    ASSERT_NE(build.CalcBarSize(FALSE, TRUE).cx, page.cx) << "the buttons ask for another width";
    EXPECT_EQ(page, WindowSize(build));
}

TEST_F(TabbedToolbarDropTest, HoveringOverATabShowsItsBarAndTheButtonMovesOntoIt)
{
    DragAlphaOverDebugTab(FALSE);
    // The first check is about the moment of the hover, the next one about the state after the
    // drop.
    EXPECT_EQ(1, activeOverTab) << "the Debug tab came forward under the dragged button";
    EXPECT_EQ(1, tabbed.TabWindow()->ActiveTabIndex());
    EXPECT_STREQ("Run Alpha", Texts(debug));
    EXPECT_STREQ("Bravo", Texts(source)) << "moved, not copied";
    EXPECT_STREQ("Make", Texts(build));
}

TEST_F(TabbedToolbarDropTest, WithCtrlTheButtonIsCopied)
{
    DragAlphaOverDebugTab(TRUE);
    EXPECT_EQ(1, activeOverTab);
    EXPECT_STREQ("Run Alpha", Texts(debug));
    // Alpha stays in the source toolbar and the Debug bar gets one of its own.
    EXPECT_STREQ("Alpha Bravo", Texts(source));
}

// A button dropped onto a bar among the tabs, or dragged off it, changes
// the room that bar asks for: the strip fits its largest bar again.
TEST_F(TabbedToolbarDropTest, TheStripFitsItsBarsAgainAfterAButtonIsDroppedOnOrDraggedOff)
{
    // Works the size out anew at each call from what the two bars ask for at that moment, so the
    // same expression serves before the drop, after it and after the removal.
    const auto fitted = [&] {
        const CSize built = build.CalcBarSize(FALSE, TRUE);
        const CSize debugged = debug.CalcBarSize(FALSE, TRUE);
        return StripSizeFor(CSize(std::max(built.cx, debugged.cx), std::max(built.cy, debugged.cy)));
    };
    const CSize before = WindowSize(*tabbed.TabWindow());
    ASSERT_EQ(fitted(), before);
    DragAlphaOverDebugTab(FALSE);
    ASSERT_STREQ("Run Alpha", Texts(debug));
    EXPECT_NE(before, fitted()) << "the Debug bar asks for more room";
    EXPECT_EQ(fitted(), WindowSize(*tabbed.TabWindow())) << "after the drop";

    CRect rectClient;
    frame.GetClientRect(&rectClient);
    // Alpha now stands behind Run as button 1 of the Debug bar.
    const CPoint from = ToScreen(debug, debug.ButtonAt(1)->rect.CenterPoint());
    // A point in the middle of the frame's width, 30 pixels above its lower edge, away from the
    // toolbars docked at the top, so the release there takes the button off its bar.
    const CPoint away = ToScreen(frame, CPoint(rectClient.CenterPoint().x, rectClient.bottom - 30));
    PlayInput({MoveTo(from), PressAt(from), MoveTo(from + CSize(4, 4)), MoveTo(from + CSize(12, 12)), MoveTo(away),
               Wait(), MoveTo(away + CSize(1, 0)), ReleaseAt(away + CSize(1, 0)), Wait()});
    ASSERT_STREQ("Run", Texts(debug)) << "dragged off, Alpha is gone";
    // With Alpha gone the bars ask for the first size again, so the strip has to shrink as well as
    // grow.
    EXPECT_EQ(before, fitted());
    EXPECT_EQ(fitted(), WindowSize(*tabbed.TabWindow())) << "after the removal";
}

TEST_F(TabbedToolbarDropTest, OnlyInCustomiseModeDoesTheStripAnswerForButtonsOverItsTabs)
{
    CVrxPToolBar::SetCustomizeMode(FALSE);
    COleDataSource buttonData;
    ASSERT_TRUE(CVrxPToolbarButton(401, -1, "Alpha").PutOnDataSource(buttonData));
    COleDataObject data;
    // FALSE leaves the source's reference alone when the data object lets go, as the source lives
    // on the stack. It is declared first and therefore outlives the data object.
    data.Attach(&buttonData, FALSE);
    CVrxPTabWnd* pTabs = tabbed.TabWindow();
    // The handlers are called directly with a made-up key state and point, so no mouse and no
    // running drag are involved.
    CVrxPTabStripDropTarget target(pTabs);
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragOver(pTabs, &data, 0, pTabs->TabAt(1)->rect.CenterPoint()));
    EXPECT_EQ(1, pTabs->ActiveTabIndex()) << "the tab under any other drag still comes forward";
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDrop(pTabs, &data, DROPEFFECT_MOVE, pTabs->TabAt(1)->rect.CenterPoint()));
    // Back to the first tab, so that the next drag over the second one has to bring it forward
    // itself.
    ASSERT_TRUE(pTabs->ActivateTab(0));
    CVrxPToolBar::SetCustomizeMode(TRUE);
    EXPECT_EQ(DROPEFFECT_MOVE, target.OnDragOver(pTabs, &data, 0, pTabs->TabAt(1)->rect.CenterPoint()));
    EXPECT_EQ(1, pTabs->ActiveTabIndex());
    // The key state decides the answer: none means move, Ctrl means copy. The tab under the point
    // comes forward in both cases.
    EXPECT_EQ(DROPEFFECT_COPY, target.OnDragOver(pTabs, &data, MK_CONTROL, pTabs->TabAt(0)->rect.CenterPoint()));
    EXPECT_EQ(0, pTabs->ActiveTabIndex());
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragOver(pTabs, &data, 0, CPoint(-5, -5))) << "off the tabs";
    // Even in customise mode, and with the point on a tab, a drop on the strip is refused; the
    // button is meant for the bar which the hover brought forward.
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDrop(pTabs, &data, DROPEFFECT_MOVE, pTabs->TabAt(1)->rect.CenterPoint()))
        << "the strip itself takes no button";
}
} // namespace
