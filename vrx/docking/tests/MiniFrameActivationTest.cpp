// A floating frame and its owner frame: the owner's float status shows,
// hides, enables and syncs it; a toolbar's frame gives the focus back when
// the user has done sizing it; a move is reported to the owner; a right
// click on the caption offers the owner's bars.

#include "controls/CEdit.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingBuildToolbar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
// Sends window messages straight to two floating frames, one around a toolbar and one around a
// pane, and checks the visibility, focus, routed moves and menus that follow. The fixture builds
// one owner frame with an edit box and floats both bars from it, so the tests start from the same
// pair of frames. A move passes from a floating frame to the owner's override, which counts it and
// hands it on to its base. The last test floats further panes and uses a hook to record the status
// messages their new frames are sent.
class CountingFrame : public DockingTestFrame
{
public:
    BOOL RouteMiniFrameMove(CVrxPMiniFrameWnd* pMiniFrame) override
    {
        movesRouted++;
        // The base result goes back unchanged, so counting does not alter how the move is handled.
        return DockingTestFrame::RouteMiniFrameMove(pMiniFrame);
    }
    int movesRouted = 0;
};

class MiniFrameActivationTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use pToolbarFrame and
    // pPaneFrame without null checks.
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.EnableBarListMenu(TRUE, 0x4002, "Customize...", 32771);
        frame.SetForegroundWindow();
        // Gives the tests a place in the owner, outside both floating frames, where the focus can
        // be put and looked for again.
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(200, 100, 300, 130), &frame, 0x4001));

        pToolbarFrame = FloatBuildToolbar(frame, toolBar, 4);
        ASSERT_NE(nullptr, pToolbarFrame);

        ASSERT_TRUE(pane.Create("Pane", &frame, CSize(150, 150), TRUE, 0x300,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0x20, 0xF));
        pane.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        CPoint point(100, 270);
        // The float rectangle is in screen coordinates, so the client point (100, 270) is
        // converted before it becomes the corner.
        frame.ClientToScreen(&point);
        ASSERT_TRUE(pane.FloatPane(CRect(point, CSize(200, 150))));
        pPaneFrame = pane.GetMiniFrame();
        ASSERT_NE(nullptr, pPaneFrame);
    }
    void TearDown() override
    {
        // Closed while the owner still exists, so a test that stopped early leaves no active popup
        // for the next one.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        frame.DestroyWindow();
    }

    CountingFrame frame;
    CEdit edit;
    CVrxPToolBar toolBar;
    CVrxPDockingControlBar pane;
    CVrxPMiniFrameWnd* pToolbarFrame = nullptr;
    CVrxPMiniFrameWnd* pPaneFrame = nullptr;
    // Panes a test floats; they go with the frame.
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> morePanes;
};

// The rows run in order on the same frame, each starting from the state the last one left. "show"
// proves something only because "hide" came before it, and the last row undoes the combined
// floatHide and floatDisable, which left both flags FALSE. Moving a row changes what it checks.
TEST_F(MiniFrameActivationTest, TheOwnersFloatStatusShowsHidesEnablesAndAnswersTheSync)
{
    using F = CVrxPMiniFrameWnd;
    struct Case
    {
        const char* name;
        WPARAM status;
        BOOL bVisible;
        BOOL bEnabled;
        LRESULT answer;
    };
    const Case cases[] = {
        {"hide", F::floatHide, FALSE, TRUE, 0},
        {"show", F::floatShow, TRUE, TRUE, 0},
        {"disable", F::floatDisable, TRUE, FALSE, 0},
        {"enable", F::floatEnable, TRUE, TRUE, 0},
        {"asked for the sync", F::floatSyncActive, TRUE, TRUE, 1},
        {"activated, asked for the sync", F::floatActivate | F::floatSyncActive, TRUE, TRUE, 1},
        {"hidden and disabled at once", F::floatHide | F::floatDisable, FALSE, FALSE, 0},
        {"shown and enabled at once", F::floatShow | F::floatEnable, TRUE, TRUE, 0},
    };
    for (CVrxPMiniFrameWnd* pMiniFrame : {pToolbarFrame, pPaneFrame})
    {
        SCOPED_TRACE(pMiniFrame == pToolbarFrame ? "toolbar's frame" : "pane's frame");
        // Checked first because the two rows that ask for the sync expect the answer 1 from a
        // frame with this style.
        EXPECT_NE(0u, pMiniFrame->GetStyle() & F::syncActiveStyle);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // SendMessage returns only after the frame has handled the status, so its state can be
            // read at once.
            const LRESULT answer = pMiniFrame->SendMessage(WM_FLOATSTATUS, c.status);
            EXPECT_EQ(c.answer, answer);
            EXPECT_EQ(c.bVisible, pMiniFrame->IsWindowVisible());
            EXPECT_EQ(c.bEnabled, pMiniFrame->IsWindowEnabled());
        }
    }
}

// The caption looks active while the focus is inside the frame, whatever
// the system's activation says; the owner may keep the frame from being
// deactivated.
TEST_F(MiniFrameActivationTest, TheCaptionFollowsTheFocusNotTheSystemsActivation)
{
    // With the focus in the owner, the idle update must leave the frame inactive. This is the
    // baseline for the two activation messages that follow.
    edit.SetFocus();
    pPaneFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    ASSERT_FALSE(pPaneFrame->IsActive());
    EXPECT_NE(0, pPaneFrame->SendMessage(WM_NCACTIVATE, TRUE));
    EXPECT_FALSE(pPaneFrame->IsActive()) << "the focus is in the owner frame";
    pPaneFrame->SendMessage(WM_FLOATSTATUS, CVrxPMiniFrameWnd::floatActivate);
    EXPECT_FALSE(pPaneFrame->IsActive()) << "the owner's activation is no focus either";

    // WM_NCACTIVATE with FALSE asks whether the caption may turn inactive: zero refuses, nonzero
    // agrees. The same message is sent with the flag set and again with it cleared, so only the
    // flag can explain the different answers.
    pPaneFrame->m_nFlags |= WF_KEEPMINIACTIVE;
    EXPECT_EQ(0, pPaneFrame->SendMessage(WM_NCACTIVATE, FALSE)) << "kept active";
    pPaneFrame->m_nFlags &= ~WF_KEEPMINIACTIVE;
    EXPECT_NE(0, pPaneFrame->SendMessage(WM_NCACTIVATE, FALSE));
}

TEST_F(MiniFrameActivationTest, AToolbarsFrameGivesTheFocusBackWhenSizingEnds)
{
    struct Case
    {
        const char* name;
        CVrxPMiniFrameWnd* pMiniFrame;
        BOOL bGivesBack;
    };
    const Case cases[] = {{"toolbar's frame", pToolbarFrame, TRUE}, {"pane's frame", pPaneFrame, FALSE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each row puts the focus back in the edit box first, because the pane's frame is expected
        // not to return it.
        edit.SetFocus();
        ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
        c.pMiniFrame->SetFocus();
        // Proves the focus has left the edit box, so finding it there later is the work of
        // WM_EXITSIZEMOVE.
        ASSERT_NE(edit.GetSafeHwnd(), ::GetFocus());
        c.pMiniFrame->SendMessage(WM_EXITSIZEMOVE);
        EXPECT_EQ(c.bGivesBack, ::GetFocus() == edit.GetSafeHwnd());
    }
}

TEST_F(MiniFrameActivationTest, AMovedFrameAsksItsOwnerWhetherItDocks)
{
    for (CVrxPMiniFrameWnd* pMiniFrame : {pToolbarFrame, pPaneFrame})
    {
        SCOPED_TRACE(pMiniFrame == pToolbarFrame ? "toolbar's frame" : "pane's frame");
        // Both frames report to the same counter, so each pass compares it with its value just
        // before the move, not with a fixed total.
        const int nBefore = frame.movesRouted;
        CRect rect;
        pMiniFrame->GetWindowRect(&rect);
        rect.OffsetRect(5, 5);
        // WM_MOVING carries a pointer to the proposed screen rectangle, which a handler may
        // rewrite, so it gets a local copy shifted by 5 pixels. The frame itself is not moved
        // first.
        pMiniFrame->SendMessage(WM_MOVING, WMSZ_TOPLEFT, reinterpret_cast<LPARAM>(&rect));
        EXPECT_EQ(nBefore + 1, frame.movesRouted);
    }
}

TEST_F(MiniFrameActivationTest, ARightClickOnTheCaptionOffersTheBarsList)
{
    CRect rectWindow;
    pToolbarFrame->GetWindowRect(&rectWindow);
    const CRect rectCaption = pToolbarFrame->GetCaptionRect();
    // The caption rectangle counts from the window's corner while WM_CONTEXTMENU takes screen
    // coordinates, so the corner is added. A window at left 100 with a caption at left 3 gives x =
    // 108.
    const CPoint caption(rectWindow.left + rectCaption.left + 5, rectWindow.top + rectCaption.CenterPoint().y);
    CRect rectBar;
    toolBar.GetWindowRect(&rectBar);
    struct Case
    {
        const char* name;
        CPoint point;
        BOOL bCustomizing;
        BOOL bOffered;
    };
    // The first and last rows use the same point, so only the customise mode can account for the
    // missing menu in the last.
    const Case cases[] = {{"on the caption", caption, FALSE, TRUE},
                          {"on the toolbar", rectBar.CenterPoint(), FALSE, FALSE},
                          {"while customising", caption, TRUE, FALSE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        frame.SetForegroundWindow();
        CVrxPToolBar::customizeMode = c.bCustomizing;
        pToolbarFrame->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pToolbarFrame->GetSafeHwnd()),
                                   MAKELPARAM(c.point.x, c.point.y));
        // The mode is a static member, so it is switched off before the checks and does not reach
        // the next row or test.
        CVrxPToolBar::customizeMode = FALSE;
        CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
        EXPECT_EQ(c.bOffered, pPopup != nullptr);
        // Left open, this popup would still be the active one in the next row and would count as
        // offered there.
        if (pPopup != nullptr)
            pPopup->CloseChain();
    }
}

// A frame made while its owner is in front looks active from the start; so
// does one made while a window of the owner's is in front that says it
// syncs with the owner.
namespace floatstatus
{
// Pairs of receiving window and status, in the order sent. A hook procedure gets no user pointer,
// so the record has to live outside the test.
std::vector<std::pair<HWND, WPARAM>> g_sent;
LRESULT g_answer = 0;

// A WH_CALLWNDPROC hook sees a sent message before its window procedure does. It only records, and
// passes each call on to the next hook.
LRESULT CALLBACK RecordFloatStatus(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pInfo = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pInfo->message == WM_FLOATSTATUS)
        g_sent.emplace_back(pInfo->hwnd, pInfo->wParam);
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

LRESULT CALLBACK AnsweringProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Plays a window that is asked whether it syncs: the current row sets the answer through
    // g_answer.
    if (message == WM_FLOATSTATUS)
        return g_answer;
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}
} // namespace floatstatus

TEST_F(MiniFrameActivationTest, ANewFrameLooksAsActiveAsItsOwner)
{
    using F = CVrxPMiniFrameWnd;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = floatstatus::AnsweringProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "korvo float status window";
    ::RegisterClassA(&wc);
    struct Case
    {
        const char* name;
        // The window in front: none for the owner itself; owned by it or
        // not; what it answers when asked whether it syncs.
        bool bOtherInFront;
        bool bOwned;
        LRESULT answer;
        WPARAM expected;
    };
    // The unowned window answers 1 as well, yet floatDeactivate is expected, so the answer counts
    // only from a window the owner owns. The last two rows differ just in that answer: 1 gives
    // floatActivate, 0 gives floatDeactivate.
    const Case cases[] = {
        {"owner in front", false, false, 0, F::floatActivate},
        {"another program's window in front", true, false, 1, F::floatDeactivate},
        {"the owner's synced window in front", true, true, 1, F::floatActivate},
        {"the owner's other window in front", true, true, 0, F::floatDeactivate},
    };
    UINT nId = 0x310;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        floatstatus::g_answer = c.answer;
        HWND hOther = NULL;
        if (c.bOtherInFront)
        {
            hOther = ::CreateWindowExA(0, wc.lpszClassName, "in front", WS_POPUP | WS_VISIBLE | WS_CAPTION, 500, 500,
                                       120, 80, c.bOwned ? frame.GetSafeHwnd() : NULL, NULL, wc.hInstance, nullptr);
            ASSERT_NE(HWND(NULL), hOther);
        }
        ::SetForegroundWindow(hOther != NULL ? hOther : frame.GetSafeHwnd());
        // Windows may refuse a request for the foreground, so the row goes on only if the intended
        // window really is in front.
        ASSERT_EQ(hOther != NULL ? hOther : frame.GetSafeHwnd(), ::GetForegroundWindow());

        // The fixture keeps the pane because its window stays a child of the frame until TearDown;
        // a local object would end with this pass.
        morePanes.push_back(std::make_unique<CVrxPDockingControlBar>());
        CVrxPDockingControlBar& newPane = *morePanes.back();
        ASSERT_TRUE(newPane.Create("New", &frame, CSize(120, 120), TRUE, nId++,
                                   WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 0x20, 0xF));
        newPane.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&newPane);
        ASSERT_TRUE(newPane.IsDocked());
        // Drops whatever was recorded before, so only statuses sent during FloatPane are judged.
        floatstatus::g_sent.clear();
        // The new frame's handle is unknown until FloatPane returns, so the hook records for every
        // window of this thread and the list is filtered by handle afterwards.
        HHOOK hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, floatstatus::RecordFloatStatus, NULL, ::GetCurrentThreadId());
        const BOOL bFloated = newPane.FloatPane(CRect(CPoint(300, 300), CSize(150, 120)));
        ::UnhookWindowsHookEx(hHook);
        // Checked only after the hook is removed, since a failed ASSERT leaves the test at once
        // and would leave the hook installed.
        ASSERT_TRUE(bFloated);
        const HWND hNewFrame = newPane.GetMiniFrame()->GetSafeHwnd();
        std::vector<WPARAM> toNewFrame;
        for (const auto& [hWnd, status] : floatstatus::g_sent)
            if (hWnd == hNewFrame)
                toNewFrame.push_back(status);
        // Compares whole lists, so a missing, second or different status fails: the new frame must
        // get exactly one.
        EXPECT_EQ(std::vector<WPARAM>{c.expected}, toNewFrame);
        if (hOther != NULL)
            ::DestroyWindow(hOther);
    }
}
} // namespace
