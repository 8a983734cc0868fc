/*
 * Tests what happens to messages before dispatch and when the queue is empty. Windows that log
 * what they are offered show how pre-translation climbs from the message's window through its
 * parents until one takes it or the stop window is reached. The modal loop tests use real posted
 * messages to check idle counting, the loop's result and the handling of WM_QUIT. The last test
 * checks which windows an application's idle pass asks to update their command state.
 */
#include "app/CWinApp.h"
#include "app/CWindowLayer.h"
#include "windows/CWnd.h"

#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// Logs the messages offered to it and takes those it is told to.
class TranslatingWnd : public CWnd
{
public:
    TranslatingWnd(const char* pszName, Log* pLog) : m_pszName(pszName), m_pLog(pLog) {}

    // Compared with the key in wParam, not with the message number. The initial 0 matches none of
    // the keys sent here, so a window takes nothing until told to.
    UINT m_nMessageTaken = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Leaving other messages out keeps the log to the keys under test.
        if (pMsg->message != WM_KEYDOWN)
            return FALSE;
        m_pLog->push_back(m_pszName);
        return pMsg->wParam == m_nMessageTaken;
    }

private:
    const char* m_pszName;
    Log* m_pLog;
};

class PreTranslateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three windows form a chain, each the parent of the next, so the order of creation
        // matters.
        ASSERT_TRUE(m_top.CreateEx(0, NULL, "top", WS_POPUP, 0, 0, 200, 200, NULL, NULL));
        ASSERT_TRUE(m_middle.Create(NULL, "middle", WS_VISIBLE, CRect(0, 0, 100, 100), &m_top, 1));
        ASSERT_TRUE(m_leaf.Create("EDIT", "leaf", WS_VISIBLE, CRect(0, 0, 50, 20), &m_middle, 2));
    }

    // Destroying the top window takes its descendants with it.
    void TearDown() override { m_top.DestroyWindow(); }

    MSG KeyDown(WPARAM nKey)
    {
        MSG msg = {};
        // The walk starts at this window. The message is built by hand and never queued.
        msg.hwnd = m_leaf.m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = nKey;
        return msg;
    }

    Log m_log;
    TranslatingWnd m_top{"top", &m_log};
    TranslatingWnd m_middle{"middle", &m_log};
    TranslatingWnd m_leaf{"leaf", &m_log};
};

TEST_F(PreTranslateTest, TheWalkGoesUpFromTheMessagesWindowUntilOneTakesIt)
{
    // The stop window is itself asked before the walk ends, so stopping at the middle logs both
    // leaf and middle. With NULL the walk goes on to the top. No window takes 'A'; 'M' and 'L' end
    // the walk at the window that takes them, and the result is TRUE.
    struct Case
    {
        WPARAM nKey;
        HWND hWndStop;
        Log expected;
        BOOL bTaken;
    } cases[] = {
        {'A', NULL, {"leaf", "middle", "top"}, FALSE},
        {'A', m_top.m_hWnd, {"leaf", "middle", "top"}, FALSE},
        {'A', m_middle.m_hWnd, {"leaf", "middle"}, FALSE},
        {'M', NULL, {"leaf", "middle"}, TRUE},
        {'L', NULL, {"leaf"}, TRUE},
    };
    m_leaf.m_nMessageTaken = 'L';
    m_middle.m_nMessageTaken = 'M';
    for (const Case& c : cases)
    {
        m_log.clear();
        MSG msg = KeyDown(c.nKey);
        EXPECT_EQ(c.bTaken, AfxWalkPreTranslateTree(c.hWndStop, &msg)) << static_cast<char>(c.nKey);
        EXPECT_EQ(c.expected, m_log) << static_cast<char>(c.nKey);
    }
}

TEST_F(PreTranslateTest, TheThreadsLoopWalksUpToItsMainWindow)
{
    CWindowLayer* pLayer = AfxGetWindowLayer();
    ASSERT_NE(nullptr, pLayer);
    MSG msg = KeyDown('A');
    EXPECT_FALSE(pLayer->WalkPreTranslateTree(&m_middle, &msg));
    // The main window given to the layer is the last one asked, so top is not in the log.
    EXPECT_EQ((Log{"leaf", "middle"}), m_log);
}

// Throws from its pre-translation, which runs outside any window procedure.
class ThrowingTranslatorWnd : public CWnd
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            throw std::runtime_error("translator broke");
        return FALSE;
    }
};

TEST(PreTranslateBoundary, AFailingTranslatorIsReportedAndTheMessageGoesOn)
{
    ThrowingTranslatorWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "throwing", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    CString strShown;
    // The report is a message box that blocks the walk below, so the driver has to be in place
    // first to read and close it.
    ModalDriver driver({[&] {
        HWND hWndBox = FindMessageBox();
        if (hWndBox == NULL)
            return false;
        strShown = MessageBoxText(hWndBox);
        PressButton(hWndBox, IDOK);
        return true;
    }});
    MSG msg = {};
    msg.hwnd = wnd.m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'K';
    // FALSE means that nobody took the message, so a caller would go on to dispatch it despite the
    // exception.
    EXPECT_FALSE(AfxGetWindowLayer()->WalkPreTranslateTree(&wnd, &msg));
    EXPECT_NE(-1, strShown.Find("translator broke")) << static_cast<LPCTSTR>(strShown);
    wnd.DestroyWindow();
}

// Ends its modal loop on the third idle call, and reports the keys its
// pre-translation saw.
class IdleCountingWnd : public CWnd
{
public:
    std::vector<LPARAM> m_idleCounts;
    std::vector<WPARAM> m_keysSeen;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            m_keysSeen.push_back(pMsg->wParam);
        return FALSE;
    }

protected:
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM lCount)
    {
        m_idleCounts.push_back(lCount);
        // Counting starts at 0, so 2 is the third idle call in a row; 42 becomes the result of
        // RunModalLoop.
        if (lCount == 2)
            EndModalLoop(42);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IdleCountingWnd, CWnd)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST(ModalLoop, RunsPreTranslationAndIdleUntilEndModalLoop)
{
    IdleCountingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "modal", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    // Posted before the loop starts, so the key is already waiting and must go through
    // pre-translation.
    wnd.PostMessage(WM_KEYDOWN, 'Q', 0);
    EXPECT_EQ(42, wnd.RunModalLoop(MLF_SHOWONIDLE));
    // The window shown at the first idle may get messages of its own from
    // the window system; each starts the count again.
    ASSERT_GE(wnd.m_idleCounts.size(), 3u);
    // Each count is either 0 or one more than the last: 0, 1, 0, 1, 2 passes, while 0, 2 does not.
    for (size_t i = 0; i < wnd.m_idleCounts.size(); i++)
        EXPECT_TRUE(wnd.m_idleCounts[i] == 0 || (i > 0 && wnd.m_idleCounts[i] == wnd.m_idleCounts[i - 1] + 1))
            << "idle " << i << " counted " << wnd.m_idleCounts[i];
    // Only the last three counts are certain, because the loop ends at the first 2.
    EXPECT_EQ((std::vector<LPARAM>{0, 1, 2}),
              std::vector<LPARAM>(wnd.m_idleCounts.end() - 3, wnd.m_idleCounts.end()));
    EXPECT_EQ((std::vector<WPARAM>{'Q'}), wnd.m_keysSeen);
    EXPECT_TRUE(wnd.IsWindowVisible());
    // Both loop flags must be cleared again, or the window would still count as modal.
    EXPECT_FALSE(wnd.m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL));
    wnd.DestroyWindow();
}

TEST(ModalLoop, AQuitMessageEndsTheLoopAndIsPostedAgain)
{
    IdleCountingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "modal", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    ::PostQuitMessage(3);
    // WM_QUIT ends the loop with -1 and not with a value from EndModalLoop, which is never called
    // here.
    EXPECT_EQ(-1, wnd.RunModalLoop(MLF_NOKICKIDLE));
    MSG msg;
    // The loop has to post the message again so that an outer loop can end too, with its exit code
    // 3 intact. Removing it here also keeps it from ending the loops of later tests.
    ASSERT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(3u, msg.wParam);
    wnd.DestroyWindow();
}

// Records the idle updates it gets, and whether it is a frame.
class UpdatedWnd : public CWnd
{
public:
    UpdatedWnd(const char* pszName, Log* pLog, BOOL bFrame) : m_pszName(pszName), m_pLog(pLog), m_bFrame(bFrame) {}

    // Lets the test choose what counts as a frame without using a real frame class.
    BOOL IsFrameWnd() const override { return m_bFrame; }

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
    {
        // Any nonzero wParam is logged as " disable", so the expected entries also check the flag
        // that the idle pass sends.
        m_pLog->push_back(std::string(m_pszName) + (wParam ? " disable" : ""));
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    const char* m_pszName;
    Log* m_pLog;
    BOOL m_bFrame;
};

BEGIN_MESSAGE_MAP(UpdatedWnd, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

class IdleTestApp : public CWinApp
{
public:
    IdleTestApp() : CWinApp("idle test") {}
};

TEST(IdleUpdate, GoesToTheMainWindowItsDescendantsAndTheOtherFrames)
{
    // The tool window is visible but is neither a frame nor a child of the main window, and the
    // hidden frame is not visible, so neither may appear in the log. The child and grandchild
    // appear although they are no frames.
    Log log;
    UpdatedWnd main("main", &log, TRUE);
    UpdatedWnd child("child", &log, FALSE);
    UpdatedWnd grandchild("grandchild", &log, FALSE);
    UpdatedWnd floating("floating frame", &log, TRUE);
    UpdatedWnd tool("tool window", &log, FALSE);
    UpdatedWnd hidden("hidden frame", &log, TRUE);
    ASSERT_TRUE(main.CreateEx(0, NULL, "main", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, NULL, NULL));
    ASSERT_TRUE(child.Create(NULL, "child", WS_VISIBLE, CRect(0, 0, 50, 50), &main, 1));
    ASSERT_TRUE(grandchild.Create(NULL, "grandchild", WS_VISIBLE, CRect(0, 0, 20, 20), &child, 2));
    ASSERT_TRUE(floating.CreateEx(0, NULL, "floating", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, main.m_hWnd, NULL));
    ASSERT_TRUE(tool.CreateEx(0, NULL, "tool", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, main.m_hWnd, NULL));
    ASSERT_TRUE(hidden.CreateEx(0, NULL, "hidden", WS_POPUP, 0, 0, 10, 10, NULL, NULL));

    IdleTestApp app;
    app.m_pMainWnd = &main;
    // Zero is the first idle pass, the one that sends the updates; TRUE asks for another pass.
    EXPECT_TRUE(app.OnIdle(0));
    // Sorting leaves the order of the updates open; only who got one, and how often, is checked.
    std::sort(log.begin(), log.end());
    EXPECT_EQ((Log{"child disable", "floating frame disable", "grandchild disable", "main disable"}), log);

    app.m_pMainWnd = nullptr;
    // The windows owned by main are destroyed before it, since Windows would otherwise destroy
    // them along with their owner. The child and grandchild go with main.
    for (CWnd* pWnd : {static_cast<CWnd*>(&hidden), static_cast<CWnd*>(&tool), static_cast<CWnd*>(&floating),
                       static_cast<CWnd*>(&main)})
        pWnd->DestroyWindow();
}
} // namespace
