/*
 * Drives an MDI frame through real windows: making children, switching menus, closing and
 * destroying, window commands and layout. Each test starts from the frame that MdiTestFixture
 * provides, adds children through NewChildA, NewChildB or CreateNewChild, and compares what the
 * framework reports with what the system reports. Where the message traffic alone shows the
 * behaviour, a thread hook or a SentMessageWatch records it for the length of a block. The two
 * hook classes keep their results in static members because a hook procedure gets no object
 * pointer, so at most one instance of each may exist at a time.
 */
#include "frames/CMDIFrameWnd.h"

#include "MdiTestFixture.h"
#include "SentMessageWatch.h"
#include "WindowQueries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Looks at one level only. An item that opens a submenu has no id of its own and does not match a
// command, and an invalid menu counts as -1 items, so the loop does not run and the answer is
// FALSE.
BOOL MenuHasItem(HMENU hMenu, UINT nID)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        if (::GetMenuItemID(hMenu, i) == nID)
            return TRUE;
    }
    return FALSE;
}

using MDIFrameTest = MdiTestFixture;

TEST_F(MDIFrameTest, TheClientAreaIsThePaneAndListsChildrenInTheWindowMenu)
{
    ASSERT_NE(nullptr, m_pFrame->m_hWndMDIClient);
    EXPECT_EQ(m_pFrame->m_hWndMDIClient, ::GetDlgItem(m_pFrame->m_hWnd, AFX_IDW_PANE_FIRST));
    HMENU hWindowMenu = m_pFrame->GetWindowMenuPopup(m_pFrame->m_hMenuDefault);
    ASSERT_NE(nullptr, hWindowMenu);
    EXPECT_TRUE(MenuHasItem(hWindowMenu, ID_WINDOW_CASCADE));
    // Given the first popup instead of the whole menu bar, the search has to report null rather
    // than settle for some other popup.
    EXPECT_EQ(nullptr, m_pFrame->GetWindowMenuPopup(::GetSubMenu(m_pFrame->m_hMenuDefault, 0)));

    ASSERT_NE(nullptr, NewChildA());
    // The client area numbers its list entries upwards from this id, so one child is enough to
    // make it appear.
    EXPECT_TRUE(MenuHasItem(m_pFrame->GetWindowMenuPopup(m_hMenuA), AFX_IDM_FIRST_MDICHILD));
}

TEST_F(MDIFrameTest, ANewChildTakesItsTitleFromTheResourceAndBecomesActive)
{
    TestChild* pChild = NewChildA();
    ASSERT_NE(nullptr, pChild);
    EXPECT_EQ("Child A", WindowText(pChild->m_hWnd));
    EXPECT_EQ("Child A", std::string(pChild->GetTitle()));
    EXPECT_NE(0u, pChild->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(pChild, m_pFrame->MDIGetActive());
    EXPECT_EQ(m_pFrame, pChild->GetMDIFrame());
    // Handles are compared, not contents: the child has to refer to the very menu and accelerator
    // table the fixture holds.
    EXPECT_EQ(m_hMenuA, pChild->m_hMenuShared);
    EXPECT_EQ(m_hAccelA, pChild->GetDefaultAccelerator());
}

TEST_F(MDIFrameTest, ActivationSwitchesTheSharedMenu)
{
    HMENU hMenuDefault = m_pFrame->m_hMenuDefault;
    ASSERT_EQ(hMenuDefault, ::GetMenu(m_pFrame->m_hWnd));

    TestChild* pChildA = NewChildA();
    ASSERT_NE(nullptr, pChildA);
    EXPECT_EQ(m_hMenuA, ::GetMenu(m_pFrame->m_hWnd));

    TestChild* pChildB = NewChildB();
    ASSERT_NE(nullptr, pChildB);
    EXPECT_EQ(m_hMenuB, ::GetMenu(m_pFrame->m_hWnd));

    m_pFrame->MDIActivate(pChildA);
    EXPECT_EQ(pChildA, m_pFrame->MDIGetActive());
    EXPECT_EQ(m_hMenuA, ::GetMenu(m_pFrame->m_hWnd));

    // With two children, the one after A can only be B, whatever order the client area keeps them
    // in.
    m_pFrame->MDINext();
    EXPECT_EQ(pChildB, m_pFrame->MDIGetActive());
    EXPECT_EQ(m_hMenuB, ::GetMenu(m_pFrame->m_hWnd));

    // Nothing calls MDIActivate here: closing the active child makes A active, and the menu has to
    // follow by itself.
    pChildB->SendMessage(WM_CLOSE);
    EXPECT_EQ(pChildA, m_pFrame->MDIGetActive());
    EXPECT_EQ(m_hMenuA, ::GetMenu(m_pFrame->m_hWnd));

    pChildA->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, m_pFrame->MDIGetActive());
    // With no child left to supply a menu, the frame goes back to the default one remembered at
    // the start.
    EXPECT_EQ(hMenuDefault, ::GetMenu(m_pFrame->m_hWnd));
    // The shared menus outlive the children that showed them.
    EXPECT_TRUE(::IsMenu(m_hMenuA));
    EXPECT_TRUE(::IsMenu(m_hMenuB));
}

TEST_F(MDIFrameTest, AChildWithoutASharedMenuShowsTheFramesMenu)
{
    // Calling CreateNewChild without a menu leaves the child with nothing to share, unlike
    // NewChildB, after which the frame shows m_hMenuB.
    TestChild* pChild =
        static_cast<TestChild*>(m_pFrame->CreateNewChild(RUNTIME_CLASS(TestChild), IDR_CHILD_B));
    ASSERT_NE(nullptr, pChild);
    EXPECT_EQ(m_pFrame->m_hMenuDefault, ::GetMenu(m_pFrame->m_hWnd));
}

// Counts the frame's recalculations (WM_NCCALCSIZE) while it is installed.
class FrameRecalcCounter
{
public:
    explicit FrameRecalcCounter(HWND hWndFrame)
    {
        // The statics are set before the hook goes in, so the first message it sees is already
        // matched against the right window and counted from zero. The hook covers the current
        // thread only, which is why no module handle is needed.
        s_hWndFrame = hWndFrame;
        s_nCount = 0;
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Hook, NULL, ::GetCurrentThreadId());
    }
    ~FrameRecalcCounter() { ::UnhookWindowsHookEx(m_hHook); }
    int Count() const { return s_nCount; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        // The cast alone reads nothing. The structure is looked into only once nCode is HC_ACTION,
        // and every call is passed on to the next hook whether it counted or not.
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMsg->hwnd == s_hWndFrame && pMsg->message == WM_NCCALCSIZE)
            s_nCount++;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static HWND s_hWndFrame;
    static int s_nCount;
    HHOOK m_hHook;
};
HWND FrameRecalcCounter::s_hWndFrame = NULL;
int FrameRecalcCounter::s_nCount = 0;

// Redrawing a menu bar recalculates and repaints the whole frame, so a
// frame without a menu is left alone when its children take turns.
TEST_F(MDIFrameTest, SwitchingChildrenRedrawsTheMenuBarOnlyWhenThereIsOne)
{
    // Both passes overwrite the frame's default menu, so the handle is kept here and put back at
    // the end, before the fixture takes the frame down.
    const HMENU hMenuDefault = m_pFrame->m_hMenuDefault;
    for (const BOOL bMenu : {TRUE, FALSE})
    {
        SCOPED_TRACE(bMenu ? "frame with a menu" : "frame without a menu");
        // Children without a shared menu fall back on this member, so it has to change together
        // with the window's own menu, or creating a child could bring the menu bar back.
        m_pFrame->m_hMenuDefault = bMenu ? hMenuDefault : NULL;
        ::SetMenu(m_hWndFrame, m_pFrame->m_hMenuDefault);
        CMDIChildWnd* pFirst = m_pFrame->CreateNewChild(RUNTIME_CLASS(TestChild), IDR_CHILD_B);
        CMDIChildWnd* pSecond = m_pFrame->CreateNewChild(RUNTIME_CLASS(TestChild), IDR_CHILD_B);
        ASSERT_NE(nullptr, pFirst);
        ASSERT_NE(nullptr, pSecond);
        // Creating the children must not have changed whether the frame has a menu, or the pass
        // would measure the wrong case.
        ASSERT_EQ(bMenu, ::GetMenu(m_hWndFrame) != NULL);
        int nRecalcs = 0;
        {
            // The inner block limits the count to the one activation. Creating the children before
            // it and closing them after it are not counted.
            const FrameRecalcCounter counter(m_hWndFrame);
            m_pFrame->MDIActivate(pFirst);
            nRecalcs = counter.Count();
        }
        EXPECT_EQ(pFirst, m_pFrame->MDIGetActive());
        // How often a menu redraw recalculates the frame is left open, so one or more will do.
        // Without a menu, a single recalculation is a failure.
        if (bMenu)
            EXPECT_GT(nRecalcs, 0);
        else
            EXPECT_EQ(0, nRecalcs);
        pFirst->SendMessage(WM_CLOSE);
        pSecond->SendMessage(WM_CLOSE);
    }
    m_pFrame->m_hMenuDefault = hMenuDefault;
    ::SetMenu(m_hWndFrame, hMenuDefault);
}

TEST_F(MDIFrameTest, OnlyChildFrameClassesAreMade)
{
    // TestFrame is refused because it is a frame class but not an MDI child class. A null class
    // gets the same null result.
    EXPECT_EQ(nullptr, m_pFrame->CreateNewChild(RUNTIME_CLASS(TestFrame), IDR_CHILD_A));
    EXPECT_EQ(nullptr, m_pFrame->CreateNewChild(nullptr, IDR_CHILD_A));
}

TEST_F(MDIFrameTest, ClosingAChildGoesThroughTheClientArea)
{
    TestChild* pChild = NewChildA();
    ASSERT_NE(nullptr, pChild);
    // The handle is copied first because the child is destroyed by the close, and the checks that
    // follow must not go through pChild.
    HWND hWndChild = pChild->m_hWnd;
    TestLog().clear();
    pChild->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hWndChild));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWndChild));
    ASSERT_EQ(1u, TestLog().size());
    EXPECT_EQ("destroy Child A", TestLog()[0]);
}

TEST_F(MDIFrameTest, ClosingTheMainFrameDestroysTheChildrenFirst)
{
    // Makes the frame the thread's main window, since the last check expects its end to post
    // WM_QUIT.
    AfxGetThread()->m_pMainWnd = m_pFrame;
    ASSERT_NE(nullptr, NewChildA());
    ASSERT_NE(nullptr, NewChildB());
    TestLog().clear();

    m_pFrame->SendMessage(WM_CLOSE);

    ASSERT_EQ(3u, TestLog().size());
    // The order of the two children is left open. With three entries and the frame's last, both
    // must have gone before it.
    EXPECT_EQ("destroy frame", TestLog()[2]);
    EXPECT_FALSE(::IsWindow(m_hWndFrame));
    MSG msg;
    // PM_REMOVE also takes the quit message off the queue, so that it cannot end a message loop in
    // a later test on this thread.
    EXPECT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Destroyed without a close, as a host tearing down does, the frame still
// lets its children go before the client area that lists them.
TEST_F(MDIFrameTest, DestroyingTheMainFrameDestroysTheChildrenBeforeTheClientArea)
{
    ASSERT_NE(nullptr, NewChildA());
    ASSERT_NE(nullptr, NewChildB());
    const HWND hClient = m_pFrame->m_hWndMDIClient;
    std::vector<std::string> ends;
    {
        // Windows sends WM_DESTROY to a window before its children. If the client area were simply
        // destroyed along with the frame, the list would read client, child, child, so the
        // expected order proves that the children were destroyed on their own beforehand.
        const windriver::SentMessageWatch watch([&](HWND hWnd, UINT nMessage) {
            if (nMessage == WM_DESTROY && hWnd == hClient)
                ends.push_back("client");
            else if (nMessage == WM_DESTROY && ::GetParent(hWnd) == hClient)
                ends.push_back("child");
        });
        ::DestroyWindow(m_hWndFrame);
    }
    EXPECT_EQ((std::vector<std::string>{"child", "child", "client"}), ends);
}

TEST_F(MDIFrameTest, ANewChildKeepsTheMaximisedStateOfTheActiveOne)
{
    TestChild* pChildA = NewChildA();
    ASSERT_NE(nullptr, pChildA);
    pChildA->ActivateFrame(SW_SHOWMAXIMIZED);
    BOOL bMaximized = FALSE;
    EXPECT_EQ(pChildA, m_pFrame->MDIGetActive(&bMaximized));
    EXPECT_TRUE(bMaximized);
    EXPECT_TRUE(pChildA->IsZoomed());

    // Nothing asks for B to be maximised. It has to take that state over from A, which is active
    // when B is made.
    TestChild* pChildB = NewChildB();
    ASSERT_NE(nullptr, pChildB);
    EXPECT_EQ(pChildB, m_pFrame->MDIGetActive(&bMaximized));
    EXPECT_TRUE(bMaximized);
    EXPECT_TRUE(pChildB->IsZoomed());

    m_pFrame->MDIRestore(pChildB);
    EXPECT_FALSE(pChildB->IsZoomed());
}

TEST_F(MDIFrameTest, WindowCommandsNeedAnActiveChild)
{
    HMENU hWindowMenu = m_pFrame->GetWindowMenuPopup(m_pFrame->m_hMenuDefault);
    // The system sends this message when a popup opens, so the test sends it by hand to have the
    // items updated. The zero high word of the last argument says that this is not the system
    // menu.
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hWindowMenu), 1);
    EXPECT_NE(0u, ::GetMenuState(hWindowMenu, ID_WINDOW_CASCADE, MF_BYCOMMAND) & MF_GRAYED);

    // A child without a shared menu leaves the default menu in place, so hWindowMenu is still the
    // popup to look at.
    TestChild* pChild =
        static_cast<TestChild*>(m_pFrame->CreateNewChild(RUNTIME_CLASS(TestChild), IDR_CHILD_B));
    ASSERT_NE(nullptr, pChild);
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hWindowMenu), 1);
    EXPECT_EQ(0u, ::GetMenuState(hWindowMenu, ID_WINDOW_CASCADE, MF_BYCOMMAND) & MF_GRAYED);
}

// The tops the client area is moved to while it is installed.
class ClientMoves
{
public:
    explicit ClientMoves(HWND hWndClient)
    {
        s_hWndClient = hWndClient;
        s_tops.clear();
        // This kind of hook runs after the window procedure has handled the message, so each
        // position is recorded once it has taken effect.
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, Hook, NULL, ::GetCurrentThreadId());
    }
    ~ClientMoves() { ::UnhookWindowsHookEx(m_hHook); }
    const std::vector<int>& Tops() const { return s_tops; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMsg->hwnd == s_hWndClient && pMsg->message == WM_WINDOWPOSCHANGED)
        {
            const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(pMsg->lParam);
            // Changes that keep the size are skipped, so the list holds the top from each resize,
            // measured from the frame's client area.
            if ((pPos->flags & SWP_NOSIZE) == 0)
                s_tops.push_back(pPos->y);
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static HWND s_hWndClient;
    static std::vector<int> s_tops;
    HHOOK m_hHook;
};
HWND ClientMoves::s_hWndClient = NULL;
std::vector<int> ClientMoves::s_tops;

// The client area goes straight to the place the layout leaves it: it is
// not first stretched over the whole frame, with every maximised child in it.
TEST_F(MDIFrameTest, AResizedFrameMovesItsClientAreaOnlyToItsPlaceInTheLayout)
{
    TopStripBar bar;
    ASSERT_TRUE(bar.Create(NULL, "bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_pFrame,
                           AFX_IDW_CONTROLBAR_FIRST + 1));
    // Settles the layout with the bar in place first, so that the watch records only what the
    // resize causes.
    m_pFrame->RecalcLayout();
    std::vector<int> tops;
    {
        const ClientMoves moves(m_pFrame->m_hWndMDIClient);
        m_pFrame->SetWindowPos(nullptr, 0, 0, 520, 410, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        tops = moves.Tops();
    }
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(tops.empty());
    // A client area first stretched over the whole frame would leave a 0 here ahead of the bar's
    // height.
    for (const int nTop : tops)
        EXPECT_EQ(TopStripBar::height, nTop);
    // The bar is a local object, so its window has to go before the object does.
    bar.DestroyWindow();
}

TEST_F(MDIFrameTest, CascadeAndTileArrangeTheChildren)
{
    // Only visible children are arranged.
    m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    TestChild* pChildA = NewChildA();
    TestChild* pChildB = NewChildB();
    ASSERT_NE(nullptr, pChildA);
    ASSERT_NE(nullptr, pChildB);

    // Horizontal tiling puts the children one above the other, which is why A alone is as wide as
    // the client area.
    m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
    CRect rectA, rectB, rectClient;
    pChildA->GetWindowRect(&rectA);
    pChildB->GetWindowRect(&rectB);
    ::GetClientRect(m_pFrame->m_hWndMDIClient, &rectClient);
    // Tiled: side by side without overlap, filling the client's width.
    CRect rectOverlap;
    EXPECT_FALSE(rectOverlap.IntersectRect(&rectA, &rectB));
    EXPECT_EQ(rectClient.Width(), rectA.Width());

    m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    pChildA->GetWindowRect(&rectA);
    pChildB->GetWindowRect(&rectB);
    // Cascaded windows overlap but are each shifted, so the corners have to differ as well.
    EXPECT_TRUE(rectOverlap.IntersectRect(&rectA, &rectB));
    EXPECT_NE(rectA.TopLeft(), rectB.TopLeft());
}
} // namespace
