// The MDI frame's own layout pass lets each bar take its new size before
// the edges are handed out, and the client area takes what is left. A menu
// handed to the menu bar frames the window again only when it had a menu. A
// layout that changes nothing moves no bar, tab button or document.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/SentMessageCounter.h"
#include "toolbars/CVrxPMenuBar.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// A bar whose new thickness waits for its own layout hook.
class GrowingBar : public ToolbarLikeBar
{
public:
    void AdjustBarLayout() override { thickness = pendingThickness; }
    int pendingThickness = 26;
};

TEST(MdiFrameLayoutTest, ARelayoutLetsEachBarTakeItsNewSizeFirst)
{
    KorvoLikeFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 430)));
    GrowingBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 0x120));
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.AddBar(&bar));
    frame.RecalcLayout();
    const int nTop = manager.GetOuterRect().top;
    bar.pendingThickness = 40;
    frame.RecalcLayout();
    EXPECT_EQ(nTop + 14, manager.GetOuterRect().top);
    CRect rectMdi;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    frame.ScreenToClient(&rectMdi);
    EXPECT_EQ(manager.GetOuterRect().top, rectMdi.top) << "the documents start below the grown bar";
    manager.RemoveBarFromList(&bar);
    frame.DestroyWindow();
}

// Every activation of a child hands its menu to the menu bar and takes it
// off the window, which mostly has none by then; the window system lays the
// whole frame out again at every menu set, even one that changes nothing.
TEST(MdiFrameLayoutTest, AMenuGoingToTheMenuBarFramesTheWindowOnlyWhenItHadOne)
{
    KorvoLikeFrame frame;
    CVrxPMenuBar menuBar;
    ASSERT_TRUE(frame.Create(nullptr, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 430)));
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    frame.GetBarManager().AddBar(&menuBar);
    frame.GetBarManager().DockControlBar(&menuBar, 0, nullptr);
    ASSERT_NE(nullptr, frame.OpenChild("child"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, "&File");
    ASSERT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd()));
    {
        SentMessageCounter frameChanges(frame.GetSafeHwnd(), WM_NCCALCSIZE);
        EXPECT_TRUE(frame.ApplyMenuToMenuBar(hMenu));
        frame.OnUpdateFrameMenu(NULL);
        EXPECT_TRUE(frame.ApplyMenuToMenuBar(NULL));
        EXPECT_EQ(0, frameChanges.Count());
    }
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    {
        SentMessageCounter frameChanges(frame.GetSafeHwnd(), WM_NCCALCSIZE);
        EXPECT_TRUE(frame.ApplyMenuToMenuBar(hMenu));
        EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd())) << "the window's menu still goes";
        EXPECT_EQ(1, frameChanges.Count());
    }
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// The windows asked to move (WM_WINDOWPOSCHANGING) while it is installed (one at a time: the hook is the
// thread's).
class MovedWindows
{
public:
    MovedWindows()
    {
        s_moves.clear();
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Hook, NULL, ::GetCurrentThreadId());
    }
    ~MovedWindows() { ::UnhookWindowsHookEx(m_hHook); }
    MovedWindows(const MovedWindows&) = delete;
    MovedWindows& operator=(const MovedWindows&) = delete;

    // "class count; ..." of the windows moved but those left out.
    std::string Describe(HWND hLeaveOut1, HWND hLeaveOut2) const
    {
        std::map<std::string, int> byClass;
        for (const auto& [hWnd, nCount] : s_moves)
        {
            if (hWnd == hLeaveOut1 || hWnd == hLeaveOut2)
                continue;
            char name[64] = "";
            ::GetClassName(hWnd, name, sizeof name);
            // The library's class names carry their settings after a colon.
            byClass[std::string(name).substr(0, std::string(name).find(':'))] += nCount;
        }
        std::string text;
        for (const auto& [name, nCount] : byClass)
            text += name + " " + std::to_string(nCount) + "; ";
        return text;
    }

    int CountOf(HWND hWnd) const
    {
        const auto found = s_moves.find(hWnd);
        return found == s_moves.end() ? 0 : found->second;
    }

    int CountChildrenOf(HWND hParent) const
    {
        int nCount = 0;
        for (const auto& [hWnd, nMoves] : s_moves)
            if (::GetParent(hWnd) == hParent)
                nCount += nMoves;
        return nCount;
    }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMsg->message == WM_WINDOWPOSCHANGING)
            s_moves[pMsg->hwnd]++;
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline std::map<HWND, int> s_moves;
    HHOOK m_hHook;
};

// korvo lays its hidden frame out for every bar docked and every document
// opened; the system makes a round of requests even of a move that leaves a
// window where it stands.
TEST(MdiFrameLayoutTest, ALayoutThatChangesNothingMovesNoBarTabButtonOrDocument)
{
    KorvoLikeFrame frame;
    CVrxPMenuBar menuBar;
    ASSERT_TRUE(frame.Create(nullptr, "again", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 430)));
    frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    menuBar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&menuBar);
    ASSERT_NE(nullptr, menuBar.GetDockSite());
    for (const char* title : {"one", "two", "three"})
        ASSERT_NE(nullptr, frame.OpenChild(title));
    frame.RecalcLayout();
    const HWND hTabs = frame.GetClientArea().MainTabs().GetSafeHwnd();
    ASSERT_NE(HWND(NULL), hTabs);
    CRect rectBar;
    menuBar.GetWindowRect(&rectBar);
    {
        MovedWindows moved;
        frame.RecalcLayout();
        EXPECT_EQ("", moved.Describe(NULL, NULL));
    }
    {
        // A document (the child's first pane), laid out by its child frame again.
        CVrxPMDIChildWnd* pChild = frame.OpenChild("document");
        ASSERT_NE(nullptr, pChild);
        CWnd document;
        ASSERT_TRUE(document.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pChild,
                                    AFX_IDW_PANE_FIRST));
        pChild->RecalcLayout();
        CRect rectDocument;
        document.GetClientRect(&rectDocument);
        EXPECT_FALSE(rectDocument.IsRectEmpty()) << "the first layout places the document";
        MovedWindows moved;
        pChild->RecalcLayout();
        frame.RecalcLayout();
        EXPECT_EQ("", moved.Describe(NULL, NULL));
    }
    {
        // A tab added lays the strip out again, its buttons where they stand.
        MovedWindows moved;
        ASSERT_NE(nullptr, frame.OpenChild("four"));
        EXPECT_EQ(0, moved.CountChildrenOf(hTabs));
    }
    CRect rectBarAfter;
    menuBar.GetWindowRect(&rectBarAfter);
    EXPECT_EQ(rectBar, rectBarAfter);
    {
        // A layout that changes the room still moves what it changes.
        MovedWindows moved;
        frame.SetWindowPos(nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_NE("", moved.Describe(frame.m_hWndMDIClient, hTabs));
        EXPECT_LT(0, moved.CountOf(frame.m_hWndMDIClient)) << "the client itself";
    }
    frame.DestroyWindow();
}
} // namespace
