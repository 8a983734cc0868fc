/*
 * Checks that an MDI frame's tab strip and its child windows stay in step while children are
 * opened, hidden, renamed, activated and put into tab groups. The fixture gives each test its own
 * frame with the tabs on. Tests act through the frame, window messages, the strip's methods or
 * real mouse input, then read the result from the strip, the MDI client and the windows. Some pump
 * messages before checking; others leave the pump out, because the effect has to be there at once.
 */
#include "frames/FrameIds.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/RealInput.h"
#include "docking/tests/SentMessageCounter.h"
#include "docking/tests/TabLabels.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Each WM_SETREDRAW sent to the frame while it is installed, with the MDI
// child on top of the client once the frame took it; whenRedrawOff runs
// once the frame's redraw is off.
class FrameRedrawRecorder
{
public:
    // A hook procedure gets no object pointer, so the state is static and one recorder can be in
    // use at a time. The statics are set and the old records cleared before the hook goes in, so
    // the first message already meets the new state.
    FrameRedrawRecorder(HWND hFrame, HWND hClient, std::function<void()> whenRedrawOff = {})
    {
        s_hFrame = hFrame;
        s_hClient = hClient;
        s_switches.clear();
        s_whenRedrawOff = std::move(whenRedrawOff);
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, Hook, NULL, ::GetCurrentThreadId());
    }
    ~FrameRedrawRecorder() { ::UnhookWindowsHookEx(m_hHook); }
    FrameRedrawRecorder(const FrameRedrawRecorder&) = delete;
    FrameRedrawRecorder& operator=(const FrameRedrawRecorder&) = delete;
    // Returns a copy, which stays valid after the recorder's scope has ended and another recorder
    // has cleared the list.
    std::vector<std::pair<BOOL, HWND>> Switches() const { return s_switches; }

private:
    // Runs after the frame has handled WM_SETREDRAW. GW_CHILD of the client gives the child on top
    // at that moment, so each record pairs the switch with the stacking order.
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMsg->hwnd == s_hFrame && pMsg->message == WM_SETREDRAW)
        {
            s_switches.emplace_back(pMsg->wParam != 0, ::GetWindow(s_hClient, GW_CHILD));
            // The switch is recorded before the callback runs, so whatever the callback sets off
            // is listed after it. An empty callback is skipped.
            if (pMsg->wParam == 0 && s_whenRedrawOff)
                s_whenRedrawOff();
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline std::function<void()> s_whenRedrawOff;
    static inline HWND s_hFrame = NULL;
    static inline HWND s_hClient = NULL;
    static inline std::vector<std::pair<BOOL, HWND>> s_switches;
    HHOOK m_hHook;
};

class MDITabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPTabWnd& Tabs() { return frame.GetClientArea().MainTabs(); }
    std::vector<std::string> Labels()
    {
        return ::TabLabels(Tabs());
    }
    // The MDI client's own answer, independent of the strip's active index. Tests compare the two
    // to see that window and tab agree.
    HWND Active() const { return reinterpret_cast<HWND>(::SendMessage(frame.m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0)); }
    // Client rectangles start at (0, 0) in their own window, so both corners are mapped to the
    // screen. Windows with different parents can then be compared directly.
    static CRect ScreenClientRect(HWND hWnd)
    {
        CRect rect;
        ::GetClientRect(hWnd, &rect);
        ::MapWindowPoints(hWnd, NULL, reinterpret_cast<LPPOINT>(&rect), 2);
        return rect;
    }

    KorvoLikeFrame frame;
};

TEST_F(MDITabsTest, ChildrenWithoutSystemMenuFillTheClientUnderTheirTabs)
{
    CMDIChildWnd* pFirst = frame.OpenChild("COM connection");
    CMDIChildWnd* pSecond = frame.OpenChild("ZIM");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    frame.RecalcLayout();

    EXPECT_EQ((std::vector<std::string>{"COM connection", "ZIM"}), Labels());
    EXPECT_EQ(1, Tabs().ActiveTabIndex());
    EXPECT_EQ(pSecond->GetSafeHwnd(), Active());
    EXPECT_TRUE(pSecond->IsZoomed()) << "opened maximised";
    const CRect rectClient = ScreenClientRect(frame.m_hWndMDIClient);
    ASSERT_FALSE(rectClient.IsRectEmpty());
    for (CMDIChildWnd* pChild : {pFirst, pSecond})
        EXPECT_EQ(rectClient, ScreenClientRect(pChild->GetSafeHwnd())) << "the child's client covers the client";
    // The sunken edge has to be gone from the client's extended style, so that no border shows
    // between the tabs and the child.
    EXPECT_EQ(0u, static_cast<DWORD>(::GetWindowLong(frame.m_hWndMDIClient, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE);

    // The client lies exactly in the tab window's content area, which
    // starts under the strip along the top.
    CRect rectContent = Tabs().ContentRect();
    Tabs().ClientToScreen(&rectContent);
    CRect rectClientWindow;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectClientWindow);
    EXPECT_EQ(rectContent, rectClientWindow);
    CRect rectTabs;
    Tabs().GetWindowRect(&rectTabs);
    // The strip's bottom and the border together give the client's offset: a strip ending at 24
    // with a border of 1 puts the client 25 pixels below the tab window's top.
    EXPECT_EQ(rectTabs.top + Tabs().StripRect().bottom, rectClientWindow.top - Tabs().TabBorderSize());
}

// The new child takes the maximised state from the one before; that one is
// only restored and made to cover the client again.
TEST_F(MDITabsTest, AChildOpenedBesideAMaximisedOneOnlyRestoresThatOne)
{
    ASSERT_NE(nullptr, frame.OpenChild("first"));
    CMDIChildWnd* pSecond = frame.OpenChild("second");
    ASSERT_NE(nullptr, pSecond);
    ASSERT_TRUE(pSecond->IsZoomed());
    CMDIChildWnd* pThird = nullptr;
    int nSizes = 0;
    {
        // The counter lives just for the third child's opening, so sizes from the earlier set-up
        // are not counted. The count is read inside the scope, while the counter still exists.
        const SentMessageCounter counter(pSecond->GetSafeHwnd(), WM_SIZE);
        pThird = frame.OpenChild("third");
        nSizes = counter.Count();
    }
    ASSERT_NE(nullptr, pThird);
    // One WM_SIZE comes from leaving the maximised state and one from covering the client again. A
    // higher number would mean extra layouts of a window that is about to be covered.
    EXPECT_EQ(2, nSizes);
    EXPECT_FALSE(pSecond->IsZoomed());
    EXPECT_TRUE(pThird->IsZoomed());
    EXPECT_EQ(pThird->GetSafeHwnd(), Active());
    EXPECT_EQ(2, Tabs().ActiveTabIndex());
}

TEST_F(MDITabsTest, SystemMenuAddedBackRestoresTheRectAndTheClientEdge)
{
    // The tabs are turned off, so the changes of size below follow from the child's system menu
    // style alone.
    frame.SetMDITabsOptions(FALSE, TRUE, 1, TRUE, 5, FALSE);
    CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pChild);
    pChild->ShowWindow(SW_SHOWNORMAL);
    // A known place for the child, which the last part of the test expects back after the child
    // has covered the client in between.
    pChild->SetWindowPos(nullptr, 30, 20, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    windriver::pump();

    pChild->ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED);
    EXPECT_EQ(ScreenClientRect(frame.m_hWndMDIClient), ScreenClientRect(pChild->GetSafeHwnd()));
    EXPECT_EQ(0u, static_cast<DWORD>(::GetWindowLong(frame.m_hWndMDIClient, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE);

    pChild->ModifyStyle(0, WS_SYSMENU, SWP_FRAMECHANGED);
    CRect rect;
    pChild->GetWindowRect(&rect);
    ::MapWindowPoints(NULL, frame.m_hWndMDIClient, reinterpret_cast<LPPOINT>(&rect), 2);
    // The rectangle set earlier, as corners: left 30 and top 20, right 30 + 200 = 230, bottom 20 +
    // 150 = 170. It is compared in the client's coordinates, the ones SetWindowPos took.
    EXPECT_EQ(CRect(30, 20, 230, 170), rect);
    EXPECT_NE(0u, static_cast<DWORD>(::GetWindowLong(frame.m_hWndMDIClient, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE);
}

// WM_MDINEXT names the child to start from, with 0 in lParam for the next and 1 for the previous
// one. Windows itself would go by stacking order; here the tabs' order decides, so from "three"
// the next is "one" and the previous is "two".
TEST_F(MDITabsTest, NextWindowGoesInTabOrderAndWraps)
{
    std::vector<HWND> children;
    for (const char* title : {"one", "two", "three"})
    {
        CMDIChildWnd* pChild = frame.OpenChild(title);
        ASSERT_NE(nullptr, pChild);
        children.push_back(pChild->GetSafeHwnd());
    }
    ASSERT_EQ(children[2], Active());
    ::SendMessage(frame.m_hWndMDIClient, WM_MDINEXT, reinterpret_cast<WPARAM>(children[2]), 0);
    EXPECT_EQ(children[0], Active()) << "past the last tab comes the first";
    EXPECT_EQ(0, Tabs().ActiveTabIndex());
    ::SendMessage(frame.m_hWndMDIClient, WM_MDINEXT, reinterpret_cast<WPARAM>(children[0]), 1);
    EXPECT_EQ(children[2], Active()) << "before the first tab comes the last";
    ::SendMessage(frame.m_hWndMDIClient, WM_MDINEXT, reinterpret_cast<WPARAM>(children[2]), 1);
    EXPECT_EQ(children[1], Active());
    EXPECT_EQ(1, Tabs().ActiveTabIndex());
}

// Hiding a child removes its tab, and showing it again adds a new one at the end instead of at its
// old place. "one, two, three" therefore becomes "two, three" and then "two, three, one".
TEST_F(MDITabsTest, HiddenChildLosesItsTabAndComesBackLast)
{
    CMDIChildWnd* pFirst = frame.OpenChild("one");
    CMDIChildWnd* pSecond = frame.OpenChild("two");
    ASSERT_NE(nullptr, frame.OpenChild("three"));
    ASSERT_NE(nullptr, pSecond);

    pFirst->ShowWindow(SW_HIDE);
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"two", "three"}), Labels());
    pFirst->ShowWindow(SW_SHOW);
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"two", "three", "one"}), Labels());
    EXPECT_EQ(2, Tabs().ActiveTabIndex()) << "the new last tab is made active";

    pSecond->SetWindowText("renamed");
    // There is no pump between the rename and this check, so the label has to follow the window's
    // text at once.
    EXPECT_EQ((std::vector<std::string>{"renamed", "three", "one"}), Labels());
    pSecond->MDIDestroy();
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"three", "one"}), Labels());
}

TEST_F(MDITabsTest, AnIconSetOnAChildShowsOnItsTabAtOnceAndAnIconMetBeforeKeepsItsImage)
{
    CMDIChildWnd* pFirst = frame.OpenChild("one");
    CMDIChildWnd* pSecond = frame.OpenChild("two");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    const HICON hApplication = ::LoadIcon(NULL, IDI_APPLICATION);
    const HICON hWarning = ::LoadIcon(NULL, IDI_WARNING);
    // One change of icon with what it should lead to: the tab that shows it and the number of
    // images the strip's list then holds.
    struct Step
    {
        CMDIChildWnd* child;
        HICON icon;
        int tab;
        int images;
        const char* what;
    };
    const Step steps[] = {
        {pFirst, hApplication, 0, 1, "a first icon"},
        {pSecond, hApplication, 1, 1, "the same icon on another child"},
        {pFirst, hWarning, 0, 2, "another icon"},
    };
    int nApplicationImage = -1;
    for (const Step& step : steps)
    {
        // The message is sent, not posted, and nothing is pumped before the checks, so the tab's
        // image must be set by the time SendMessage returns.
        step.child->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(step.icon));
        const int nImage = Tabs().TabImageAt(step.tab);
        EXPECT_GE(nImage, 0) << step.what;
        ASSERT_NE(nullptr, Tabs().TabImageList()) << step.what;
        EXPECT_EQ(step.images, Tabs().TabImageList()->GetImageCount()) << step.what;
        if (step.icon == hApplication && nApplicationImage < 0)
            nApplicationImage = nImage;
        // Both sides are truth values: the image equals the first one exactly when the icon is the
        // application icon. The first two steps must share an image, with the list at 1, and the
        // third must differ, with the list at 2.
        EXPECT_EQ(step.icon == hApplication, nImage == nApplicationImage) << step.what;
    }
}

// The strip's order, not the windows' stacking (the most recently active
// first), is the one a group takes over.
TEST_F(MDITabsTest, TabGroupsTakeOverTheTabsInTheirOrder)
{
    CMDIChildWnd* pFirst = frame.OpenChild("one");
    ASSERT_NE(nullptr, frame.OpenChild("two"));
    ASSERT_NE(nullptr, frame.OpenChild("three"));
    ASSERT_NE(nullptr, pFirst);
    // Activating the first child makes the two orders differ: the windows are stacked "one, three,
    // two" while the strip still reads "one, two, three". Without this the test could not tell
    // which order the group took.
    pFirst->MDIActivate();
    windriver::pump();
    ASSERT_EQ((std::vector<std::string>{"one", "two", "three"}), Labels());
    const HWND hActive = Active();

    frame.GetClientArea().EnableTabGroups(TRUE, frame.GetClientArea().Options());
    windriver::pump();
    ASSERT_EQ(1u, frame.GetClientArea().TabGroups().size());
    CVrxPTabWnd* pGroup = frame.GetClientArea().TabGroups().front();
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), TabLabels(*pGroup));
    EXPECT_EQ(hActive, Active());
    EXPECT_EQ(0, pGroup->ActiveTabIndex());
}

// In two tab groups side by side a child whose tab becomes its group's
// active one is shown restored in its group.
TEST_F(MDITabsTest, ChildrenActivatedInTabGroupsStayRestored)
{
    std::vector<HWND> children;
    for (const char* title : {"one", "two", "three", "four"})
    {
        CMDIChildWnd* pChild = frame.OpenChild(title);
        ASSERT_NE(nullptr, pChild);
        children.push_back(pChild->GetSafeHwnd());
    }
    CVrxPMainClientAreaWnd& client = frame.GetClientArea();
    client.EnableTabGroups(TRUE, client.Options());
    CVrxPTabWnd* pLeft = client.TabGroups().front();
    CRect rectLeft;
    pLeft->GetWindowRect(&rectLeft);
    CVrxPTabWnd* pRight =
        client.CreateTabGroup(pLeft, CRect(rectLeft.CenterPoint().x, rectLeft.top, rectLeft.right, rectLeft.bottom), TRUE);
    ASSERT_NE(nullptr, pRight);
    // The index is looked up by window handle on every pass, because each move shifts the tabs
    // behind it. "three" leaves from index 2, after which "four" stands at index 2 as well.
    for (size_t i = 2; i < children.size(); i++)
        ASSERT_TRUE(client.MoveTabToGroup(pLeft, pRight, pLeft->TabIndexFromHwnd(children[i])));
    frame.RecalcLayout();
    windriver::pump();
    // The order covers a change within the left group, a step across to the right one, a change
    // within that, and the way back to the left.
    for (HWND hChild : {children[0], children[1], children[2], children[3], children[0]})
    {
        ::SendMessage(frame.m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
        windriver::pump();
        EXPECT_EQ(hChild, Active());
        for (HWND hAny : children)
            EXPECT_FALSE(::IsZoomed(hAny));
    }
}

// Turning the tabs off hides the strip but does not empty it: both tabs are still counted, and the
// children still cover the client.
TEST_F(MDITabsTest, TurnedOffKeepsTheTabsHiddenAndTheChildrenCovering)
{
    CMDIChildWnd* pChild = frame.OpenChild("one");
    ASSERT_NE(nullptr, frame.OpenChild("two"));
    frame.SetMDITabsOptions(FALSE, TRUE, 1, TRUE, 5, FALSE);
    windriver::pump();
    EXPECT_FALSE(Tabs().IsWindowVisible());
    EXPECT_EQ(2, Tabs().CountTabs());
    EXPECT_EQ(ScreenClientRect(frame.m_hWndMDIClient), ScreenClientRect(pChild->GetSafeHwnd()));
    EXPECT_EQ(0u, static_cast<DWORD>(::GetWindowLong(frame.m_hWndMDIClient, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE)
        << "no active child with a system menu";
}

TEST_F(MDITabsTest, WindowMenuListsNineChildrenThenTheWindowsCommand)
{
    const UINT windowsCommand = 32825;
    HMENU hMenu = ::CreateMenu();
    HMENU hWindow = ::CreatePopupMenu();
    ::AppendMenu(hWindow, MF_STRING, AFX_IDM_WINDOW_FIRST, "&Cascade");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hWindow), "&Window");
    // The command is registered before the window menu is handed over, so it is already known when
    // the child list is built.
    frame.AddWindowsManagerMenuItem(windowsCommand, 0, FALSE, FALSE);
    frame.MDISetMenu(hMenu, hWindow);

    // Ten children are one more than the nine entries the menu lists, so the case that calls for
    // an overflow entry is reached.
    for (int i = 0; i < 10; i++)
        ASSERT_NE(nullptr, frame.OpenChild(("child " + std::to_string(i)).c_str()));
    ::SendMessage(frame.m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);

    std::vector<UINT> childEntries;
    for (int i = 0; i < ::GetMenuItemCount(hWindow); i++)
    {
        const UINT nId = ::GetMenuItemID(hWindow, i);
        // GetMenuItemID gives -1 for an item that opens a submenu. As an unsigned number that is
        // above the first child's id, so it has to be left out separately.
        if (nId >= AFX_IDM_FIRST_MDICHILD && nId != static_cast<UINT>(-1))
            childEntries.push_back(nId);
    }
    ASSERT_EQ(9u, childEntries.size());
    // Ids run upwards from AFX_IDM_FIRST_MDICHILD, so the ninth entry has the first id plus 8.
    EXPECT_EQ(AFX_IDM_FIRST_MDICHILD + 8, childEntries.back());
    EXPECT_EQ(windowsCommand, ::GetMenuItemID(hWindow, ::GetMenuItemCount(hWindow) - 1))
        << "the command takes the overflow entry's place";
    ::SetMenu(frame.m_hWnd, NULL);
    ::DestroyMenu(hMenu);
}

// The options no caller chooses: children stay the MDI machinery's, and
// labels that do not fit end in an ellipsis.
TEST_F(MDITabsTest, EveryStripTakesTheClientAreasFixedOptions)
{
    ASSERT_NE(nullptr, frame.OpenChild("first"));
    ASSERT_NE(nullptr, frame.OpenChild("second"));
    std::vector<std::pair<std::string, CVrxPTabWnd*>> strips{{"MDI tabs", &Tabs()}};
    // The groups are given default options, not the ones the fixture set. The expected values
    // below must hold all the same, since they do not depend on what a caller passes.
    frame.GetClientArea().EnableTabGroups(TRUE, CVrxPMDITabOptions());
    windriver::pump();
    ASSERT_FALSE(frame.GetClientArea().TabGroups().empty());
    for (CVrxPTabWnd* pGroup : frame.GetClientArea().TabGroups())
        strips.emplace_back("tab group", pGroup);
    for (const auto& [name, pStrip] : strips)
    {
        // A table with one row for each option, filled from the strip at hand. A failure message
        // names both the strip and the option.
        const struct
        {
            const char* option;
            BOOL value;
            BOOL expected;
        } options[] = {
            {"label ellipsis", pStrip->UsesLabelEllipsis(), TRUE},
            {"activate on right click", pStrip->ActivateOnRightClick, TRUE},
            {"activate last on remove", pStrip->ActivateLastOnRemove, TRUE},
            {"hide inactive windows", pStrip->HideInactiveWindows, FALSE},
            {"destroy windows on remove", pStrip->DestroyWindowsOnRemove, FALSE},
            {"skip background erase", pStrip->SkipBackgroundErase, TRUE},
            {"top frame line", pStrip->DrawTopFrameLine, TRUE},
            {"parent redraw off while switching", pStrip->ParentRedrawOffWhileSwitching, TRUE},
        };
        for (const auto& o : options)
            EXPECT_EQ(o.expected, o.value) << name << ": " << o.option;
    }
}

// A real click, not a call to ActivateTab, so hit testing and mouse handling on the strip are part
// of the check. The frame is brought to the front first, because the input goes to whatever window
// lies under the pointer.
TEST_F(MDITabsTest, ClickedTabActivatesItsChild)
{
    CMDIChildWnd* pFirst = frame.OpenChild("first");
    ASSERT_NE(nullptr, frame.OpenChild("second"));
    frame.SetForegroundWindow();
    frame.RecalcLayout();
    windriver::pump();
    CRect rectTab;
    ASSERT_TRUE(Tabs().TabRectAt(0, rectTab));
    Tabs().ClientToScreen(&rectTab);
    const CPoint point = rectTab.CenterPoint();
    using realinput::InputStep;
    realinput::Play({{InputStep::move, point}, {InputStep::press, point}, {InputStep::release, point}});
    EXPECT_EQ(pFirst->GetSafeHwnd(), Active());
    EXPECT_EQ(0, Tabs().ActiveTabIndex());
}
// The strip shows the new active tab at once, painted once.
TEST_F(MDITabsTest, ChoosingATabPaintsTheStripOnce)
{
    CMDIChildWnd* pFirst = frame.OpenChild("first");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, frame.OpenChild("second"));
    frame.RecalcLayout();
    windriver::pump();
    int nPaints = 0;
    {
        // No messages are pumped while the counter lives, so the paint counted must have happened
        // inside ActivateTab. Zero would mean that the strip was left to repaint later, two that
        // it was drawn twice.
        const SentMessageCounter counter(Tabs().GetSafeHwnd(), WM_PAINT);
        ASSERT_TRUE(Tabs().ActivateTab(0));
        nPaints = counter.Count();
    }
    EXPECT_EQ(pFirst->GetSafeHwnd(), Active());
    EXPECT_EQ(1, nPaints);
}

// The chosen tab's child comes on top while the frame draws nothing, so it
// shows once, whole, over the child before it.
TEST_F(MDITabsTest, ChoosingATabRaisesItsChildWhileTheFrameDrawsNothing)
{
    CMDIChildWnd* pFirst = frame.OpenChild("first");
    CMDIChildWnd* pSecond = frame.OpenChild("second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    frame.RecalcLayout();
    windriver::pump();
    ASSERT_EQ(pSecond->GetSafeHwnd(), ::GetWindow(frame.m_hWndMDIClient, GW_CHILD));
    std::vector<std::pair<BOOL, HWND>> switches;
    {
        const FrameRedrawRecorder recorder(frame.GetSafeHwnd(), frame.m_hWndMDIClient);
        ASSERT_TRUE(Tabs().ActivateTab(0));
        switches = recorder.Switches();
    }
    // Redraw goes off while the second child is still on top and comes back once the first has
    // been raised. One pair and no more means that the switch happens in a single step.
    const std::vector<std::pair<BOOL, HWND>> expected{{FALSE, pSecond->GetSafeHwnd()},
                                                      {TRUE, pFirst->GetSafeHwnd()}};
    EXPECT_EQ(expected, switches);
    // WM_SETREDRAW with FALSE takes the visible style off a window by default, so this checks that
    // the frame got it back.
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_EQ(pFirst->GetSafeHwnd(), Active());
}

// A quick click's release that comes while the frame draws nothing still
// ends the press on the strip: the strip holds no drag, and the next click
// chooses its tab.
TEST_F(MDITabsTest, AReleaseWhileTheFrameDrawsNothingEndsThePressOnTheStrip)
{
    CMDIChildWnd* pFirst = frame.OpenChild("first");
    CMDIChildWnd* pSecond = frame.OpenChild("second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    frame.SetForegroundWindow();
    frame.RecalcLayout();
    windriver::pump();
    // Works out the centre of a tab on the screen at the time of the call, so each click goes by
    // the strip's current layout.
    const auto tabPoint = [this](int nIndex) {
        CRect rect;
        Tabs().TabRectAt(nIndex, rect);
        Tabs().ClientToScreen(&rect);
        return rect.CenterPoint();
    };
    const CPoint first = tabPoint(0);
    using realinput::InputStep;
    std::vector<std::pair<BOOL, HWND>> switches;
    {
        // The release is sent from the callback, at the moment the frame's redraw goes off. For
        // this reason the input played below ends with the press and has no release of its own.
        const FrameRedrawRecorder recorder(frame.GetSafeHwnd(), frame.m_hWndMDIClient,
                                           [&first] { realinput::SendStep({InputStep::release, first}); });
        realinput::Play({{InputStep::move, first}, {InputStep::press, first}});
        switches = recorder.Switches();
    }
    // One off and one on. If redraw had never gone off, the callback would not have run and the
    // button would still be down, so the checks after this would mean nothing.
    ASSERT_EQ(2u, switches.size()) << "the release came while the frame drew nothing";
    EXPECT_FALSE(switches[0].first);
    EXPECT_EQ(pFirst->GetSafeHwnd(), Active());
    EXPECT_FALSE(Tabs().IsReorderDragging());
    // A strip that still held the mouse capture would get the next click as part of the old press.
    EXPECT_NE(Tabs().GetSafeHwnd(), ::GetCapture());

    // A bold active label moves the tabs after it.
    const CPoint second = tabPoint(1);
    // A complete click on the other tab shows that the strip takes a new press as usual.
    realinput::Play({{InputStep::move, second}, {InputStep::press, second}, {InputStep::release, second}});
    EXPECT_EQ(pSecond->GetSafeHwnd(), Active());
    EXPECT_EQ(1, Tabs().ActiveTabIndex());
}
} // namespace
