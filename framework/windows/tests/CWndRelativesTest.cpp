/*
 * Builds small trees of real windows and checks how a window object finds and treats the windows
 * around it: frames, owners, children, z-order neighbours, tool tips and descendants that get a
 * message. Expected results are object pointers, rectangles or recorded window texts. Destroying
 * the top window takes its child windows along, so one DestroyWindow call cleans up a tree. The
 * tool tip tests share a fixture with one edit control in a parent, and feed it hand-made messages
 * instead of real mouse input.
 */
#include "windows/CWnd.h"

#include "WindowsTestResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Counts as a frame through this override alone, so the frame searches can be tested without a
// real frame window.
class FrameProbe : public CWnd
{
public:
    BOOL IsFrameWnd() const override { return TRUE; }
};

// The object behind the pointer is a FrameProbe and not a CFrameWnd, so the result serves only for
// comparing addresses.
CWnd* AsWnd(CFrameWnd* pFrame)
{
    return reinterpret_cast<CWnd*>(pFrame);
}

TEST(CWndRelatives, FindsTheFramesAboveAWindow)
{
    // A main frame with a client area holding a child frame with a view.
    FrameProbe mainFrame;
    CWnd client;
    FrameProbe childFrame;
    CWnd view;
    ASSERT_TRUE(mainFrame.CreateEx(0, NULL, "main", WS_POPUP, 0, 0, 300, 300, NULL, NULL));
    ASSERT_TRUE(client.Create(NULL, "client", WS_VISIBLE, CRect(0, 0, 200, 200), &mainFrame, 1));
    ASSERT_TRUE(childFrame.Create(NULL, "child", WS_VISIBLE, CRect(0, 0, 100, 100), &client, 2));
    ASSERT_TRUE(view.Create(NULL, "view", WS_VISIBLE, CRect(0, 0, 50, 50), &childFrame, 3));

    // The nearest frame wins for GetParentFrame, while GetTopLevelFrame goes on to the outermost
    // one. The client window between the two frames is not a frame and is passed over.
    EXPECT_EQ(&childFrame, AsWnd(view.GetParentFrame()));
    EXPECT_EQ(&mainFrame, AsWnd(view.GetTopLevelFrame()));
    EXPECT_EQ(&mainFrame, AsWnd(childFrame.GetParentFrame()));
    EXPECT_EQ(&mainFrame, AsWnd(childFrame.GetTopLevelFrame()));
    // The parent search starts above the window itself, so the outermost frame has no parent
    // frame, yet it is its own top level frame.
    EXPECT_EQ(nullptr, mainFrame.GetParentFrame());
    EXPECT_EQ(&mainFrame, AsWnd(mainFrame.GetTopLevelFrame()));
    EXPECT_EQ(&mainFrame, view.GetTopLevelParent());
    // Id 3 belongs to the view, three levels down (client, child frame, view), so the search has
    // to go deeper than the direct children. No window has id 4.
    EXPECT_EQ(&view, mainFrame.GetDescendantWindow(3));
    EXPECT_EQ(nullptr, mainFrame.GetDescendantWindow(4));

    // Until an owner is set, the parent stands in for it.
    EXPECT_EQ(&childFrame, view.GetOwner());
    view.SetOwner(&mainFrame);
    EXPECT_EQ(&mainFrame, view.GetOwner());
    mainFrame.DestroyWindow();
}

TEST(CWndRelatives, PermanentChildrenAreTheDirectChildrenWithObjects)
{
    CWnd top;
    CWnd first;
    CWnd second;
    CWnd grandchild;
    ASSERT_TRUE(top.CreateEx(0, NULL, "top", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    ASSERT_TRUE(first.Create(NULL, "first", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    ASSERT_TRUE(second.Create(NULL, "second", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 2));
    ASSERT_TRUE(grandchild.Create(NULL, "grandchild", WS_VISIBLE, CRect(0, 0, 20, 20), &first, 3));
    // Made straight through the API, so no CWnd object belongs to it and it must not turn up in
    // the list.
    const HWND hWndBare = ::CreateWindowEx(0, "STATIC", "bare", WS_CHILD, 0, 0, 10, 10, top.m_hWnd, NULL, NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), hWndBare);

    std::vector<CWnd*> children = CWnd::PermanentChildren(top.m_hWnd);
    // Sorted by control id, so the comparison does not depend on the order in which the children
    // are returned.
    std::sort(children.begin(), children.end(), [](CWnd* a, CWnd* b) { return a->GetDlgCtrlID() < b->GetDlgCtrlID(); });
    EXPECT_EQ((std::vector<CWnd*>{&first, &second}), children);
    EXPECT_EQ(std::vector<CWnd*>{&grandchild}, CWnd::PermanentChildren(first.m_hWnd));

    // The object of the second window still exists after this, but without a window it must leave
    // the list.
    second.DestroyWindow();
    EXPECT_EQ(std::vector<CWnd*>{&first}, CWnd::PermanentChildren(top.m_hWnd));
    top.DestroyWindow();
}

TEST(CWndRelatives, ADialogsSafeOwnerIsTheTopLevelWindowAboveTheParent)
{
    CWnd top;
    CWnd child;
    ASSERT_TRUE(top.CreateEx(0, NULL, "top", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    ASSERT_TRUE(child.Create(NULL, "child", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    EXPECT_EQ(&top, CWnd::GetSafeOwner(&child));
    EXPECT_EQ(nullptr, CWnd::GetSafeOwner(nullptr));
    top.DestroyWindow();
}

TEST(CWndRelatives, CentresAChildInItsParent)
{
    CWnd parent;
    CWnd child;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    ASSERT_TRUE(child.Create(NULL, "child", WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 1));
    child.CenterWindow();
    CRect rect;
    child.GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates; the expected rectangle is relative to the parent's
    // client area.
    parent.ScreenToClient(&rect);
    // The popup has no border, so its client area is the full 200 by 100. Left is (200 - 50) / 2 =
    // 75 and top is (100 - 20) / 2 = 40; adding the child's size gives 125 and 60.
    EXPECT_EQ(CRect(75, 40, 125, 60), rect);
    parent.DestroyWindow();
}

TEST(CWndRelatives, SetWindowPosTakesTheInsertAfterObjects)
{
    CWnd parent;
    CWnd first;
    CWnd second;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    ASSERT_TRUE(first.Create(NULL, "first", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 1));
    ASSERT_TRUE(second.Create(NULL, "second", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 2));
    // With these flags the zero position and size are ignored, and only the z-order changes.
    const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ASSERT_TRUE(second.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, nFlags));
    EXPECT_EQ(second.m_hWnd, ::GetTopWindow(parent.m_hWnd));
    ASSERT_TRUE(second.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, nFlags));
    EXPECT_EQ(first.m_hWnd, ::GetTopWindow(parent.m_hWnd));
    EXPECT_EQ(second.m_hWnd, ::GetWindow(first.m_hWnd, GW_HWNDLAST));
    parent.DestroyWindow();
}

class ToolTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, NULL, "tips", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
        // The control covers x from 10 to 59 and y from 10 to 29 of the parent. The tests use (20,
        // 20) as a point over it and (150, 50) as a point over nothing.
        ASSERT_TRUE(m_edit.Create("EDIT", "", WS_VISIBLE, CRect(10, 10, 60, 30), &m_parent, IDC_PROBE_EDIT));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // Takes client coordinates of the parent. A real message carries the point twice, in screen
    // coordinates in pt and in client coordinates in lParam, so both are filled in.
    MSG MouseMove(int x, int y)
    {
        CPoint point(x, y);
        m_parent.ClientToScreen(&point);
        MSG msg = {};
        msg.hwnd = m_parent.m_hWnd;
        msg.message = WM_MOUSEMOVE;
        msg.pt = point;
        msg.lParam = MAKELPARAM(x, y);
        return msg;
    }

    CWnd m_parent;
    CWnd m_edit;
};

TEST_F(ToolTipsTest, TheHitTestFindsTheControlUnderThePoint)
{
    TOOLINFO info = {};
    // The return value is the control's id, but the tool is registered by window handle:
    // TTF_IDISHWND says that uId holds a handle.
    EXPECT_EQ(IDC_PROBE_EDIT, m_parent.OnToolHitTest(CPoint(20, 20), &info));
    EXPECT_EQ(m_parent.m_hWnd, info.hwnd);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(m_edit.m_hWnd), info.uId);
    EXPECT_TRUE(info.uFlags & TTF_IDISHWND);
    // -1 means no tool at the point. The info pointer may be null when only the result matters.
    EXPECT_EQ(-1, m_parent.OnToolHitTest(CPoint(150, 50), nullptr));
}

TEST_F(ToolTipsTest, TheTipTextIsThePromptsSecondPart)
{
    HWND hWndTip = ::CreateWindowEx(0, TOOLTIPS_CLASS, NULL, WS_POPUP, 0, 0, 0, 0, m_parent.m_hWnd, NULL, NULL, NULL);
    TOOLTIPTEXTA ttt = {};
    ttt.hdr.hwndFrom = hWndTip;
    // With TTF_IDISHWND the sender is named by its window handle, so the control's id has to be
    // derived from it before a prompt can be looked up.
    ttt.hdr.idFrom = reinterpret_cast<UINT_PTR>(m_edit.m_hWnd);
    ttt.hdr.code = TTN_NEEDTEXTA;
    ttt.uFlags = TTF_IDISHWND;
    m_parent.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&ttt));
    EXPECT_STREQ("Probe text", ttt.szText);

    // A prompt without a second part is the tip as it is.
    ttt.hdr.idFrom = IDC_PROBE_BUTTON;
    // Without the flag, idFrom is the command id itself.
    ttt.uFlags = 0;
    m_parent.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&ttt));
    EXPECT_STREQ("Presses the probe", ttt.szText);
    ::DestroyWindow(hWndTip);
}

// Carries the wanted owner into the window enumeration and the match back out.
struct ToolTipSearch
{
    HWND hWndOwner;
    HWND hWndFound;
};

// Matches on both class and owner, since a thread can have tips that belong to other windows.
// Returning FALSE ends the enumeration at the first match.
BOOL CALLBACK MatchToolTip(HWND hWnd, LPARAM lParam)
{
    ToolTipSearch* pSearch = reinterpret_cast<ToolTipSearch*>(lParam);
    char szClass[32];
    if (::GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 && lstrcmpiA(szClass, TOOLTIPS_CLASSA) == 0 &&
        ::GetWindow(hWnd, GW_OWNER) == pSearch->hWndOwner)
    {
        pSearch->hWndFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The thread's tip made for the window.
HWND FindToolTip(HWND hWndOwner)
{
    // The found handle starts as NULL, which is what the caller gets when nothing matches.
    ToolTipSearch search = {hWndOwner, NULL};
    ::EnumThreadWindows(::GetCurrentThreadId(), MatchToolTip, reinterpret_cast<LPARAM>(&search));
    return search.hWndFound;
}

TEST_F(ToolTipsTest, TheFilterKeepsOneToolForTheControlUnderTheMouse)
{
    m_parent.EnableToolTips(TRUE);
    MSG overEdit = MouseMove(20, 20);
    // FALSE means that the message was not consumed and would still be dispatched; making the tip
    // and adding its tool are side effects of the walk.
    EXPECT_FALSE(AfxWalkPreTranslateTree(NULL, &overEdit));
    HWND hWndTip = FindToolTip(m_parent.m_hWnd);
    ASSERT_NE(nullptr, hWndTip);
    EXPECT_EQ(1, ::SendMessage(hWndTip, TTM_GETTOOLCOUNT, 0, 0));

    // Moving off the control takes its tool away but keeps the tip window, so the same handle is
    // used to the end of the test.
    MSG overNothing = MouseMove(150, 50);
    AfxWalkPreTranslateTree(NULL, &overNothing);
    EXPECT_EQ(0, ::SendMessage(hWndTip, TTM_GETTOOLCOUNT, 0, 0));

    AfxWalkPreTranslateTree(NULL, &overEdit);
    EXPECT_EQ(1, ::SendMessage(hWndTip, TTM_GETTOOLCOUNT, 0, 0));
    m_parent.EnableToolTips(FALSE);
    EXPECT_EQ(0, ::SendMessage(hWndTip, TTM_GETTOOLCOUNT, 0, 0));
}

// Records the probe message it gets; one may destroy itself on it.
class DescendantProbe : public CWnd
{
public:
    // Lies in the range from WM_APP up, which Windows leaves to applications, so no system message
    // can be mistaken for it.
    static constexpr UINT probeMessage = WM_APP + 7;
    // Shared by the probes of a test, so the entries show the order across windows. Must be set
    // before the probe message is sent.
    std::vector<std::string>* received = nullptr;
    BOOL destroyOnProbe = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != probeMessage)
            return CWnd::WindowProc(message, wParam, lParam);
        // The text is read before a possible DestroyWindow, because it is gone with the window.
        CString text;
        GetWindowText(text);
        received->push_back(static_cast<LPCTSTR>(text));
        if (destroyOnProbe)
            DestroyWindow();
        return 0;
    }
};

// Every descendant in its place, its own children right after it, and a
// handler that destroys its window stops nobody after it.
TEST(CWndRelatives, DescendantsGetTheMessageInOrderWhateverAHandlerDestroys)
{
    std::vector<std::string> received;
    DescendantProbe top, first, firstsChild, second, third;
    for (DescendantProbe* pProbe : {&top, &first, &firstsChild, &second, &third})
        pProbe->received = &received;
    second.destroyOnProbe = TRUE;
    ASSERT_TRUE(top.CreateEx(0, NULL, "top", WS_POPUP, 0, 0, 200, 200, NULL, NULL));
    ASSERT_TRUE(first.Create(NULL, "first", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    ASSERT_TRUE(firstsChild.Create(NULL, "first's child", WS_VISIBLE, CRect(0, 0, 10, 10), &first, 2));
    ASSERT_TRUE(second.Create(NULL, "second", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 3));
    ASSERT_TRUE(third.Create(NULL, "third", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 4));
    std::vector<std::string> expected;
    // The expected order comes from the actual z-order, so the test assumes nothing about where
    // Windows places new siblings.
    for (HWND hChild = ::GetTopWindow(top.m_hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        CString text;
        CWnd::FromHandle(hChild)->GetWindowText(text);
        expected.push_back(static_cast<LPCTSTR>(text));
        if (hChild == first.m_hWnd)
            expected.push_back("first's child");
    }
    ASSERT_EQ(4u, expected.size());

    top.SendMessageToDescendants(DescendantProbe::probeMessage, 0, 0, TRUE, TRUE);
    EXPECT_EQ(expected, received);
    // The window was destroyed in the middle of the walk, and its object let go of the handle.
    EXPECT_EQ(NULL, second.GetSafeHwnd());

    received.clear();
    // The first flag now limits the walk to direct children. From the four earlier names, "second"
    // drops out as destroyed and "first's child" as a grandchild, which leaves two.
    top.SendMessageToDescendants(DescendantProbe::probeMessage, 0, 0, FALSE, FALSE);
    expected.erase(std::find(expected.begin(), expected.end(), "second"));
    expected.erase(std::find(expected.begin(), expected.end(), "first's child"));
    EXPECT_EQ(expected, received) << "the children alone";
    top.DestroyWindow();
}
} // namespace
