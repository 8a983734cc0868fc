// A menu torn off with the button held: the new toolbar's frame follows the
// mouse, its top just above the cursor, while the menus hide. The release
// keeps the bar where it is and closes the menus; Esc or a right press
// throws the bar away and shows the menus again. Real mouse input.
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "toolbars/tests/TornOffMenuFixture.h"
#include "MessagePump.h"

#include <vector>

namespace
{
class TornOffMenuDragTest : public TornOffMenuFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before MakeFrame is called.
        TornOffMenuFixture::SetUp();
        frame = MakeFrame();
        ASSERT_NE(nullptr, frame);
    }

    TearOffFrame* frame = nullptr;
};

TEST_F(TornOffMenuDragTest, TheReleaseKeepsTheBarAndACancelShowsTheMenuAgain)
{
    using realinput::InputStep;
    // One way to end the drag: the input sent at the last point, and whether the bar should
    // outlive it.
    struct Case
    {
        const char* name;
        std::vector<InputStep::Kind> end;
        bool bKept;
    };
    // The cancelling cases also let the left button go, so that the next case does not start with
    // it still pressed.
    const Case cases[] = {
        {"released", {InputStep::release}, true},
        {"Esc", {InputStep::escape, InputStep::release}, false},
        {"right press", {InputStep::rightPress, InputStep::rightRelease, InputStep::release}, false},
    };
    const CPoint pointTornOff(420, 340);
    const CPoint pointReleased(470, 390);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The list of mini frames is shared by the whole process, so the cases compare against
        // this count and not against a fixed number.
        const size_t nFramesBefore = CVrxPMiniFrameWnd::AllMiniFrames().size();
        CVrxPPopupMenu* pTools = OpenTools(*frame);
        ASSERT_NE(nullptr, pTools);
        // Handles are kept because the menus may be destroyed by the drag; ::IsWindow can still be
        // asked about a handle when the object behind it is gone.
        const HWND hTools = pTools->GetSafeHwnd();
        const HWND hOwner = pTools->FindOwnerPopup()->GetSafeHwnd();
        // The caption is in the menu's client coordinates, and the input steps take screen points.
        CPoint pointCaption = pTools->TearOffCaption().CenterPoint();
        pTools->ClientToScreen(&pointCaption);
        // A reference to the frame's own list, so the lambdas below see the bar as soon as it is
        // added or dropped.
        CObList& tornOff = frame->GetFrameHelper().tearOffBars;
        // Seen while the bar follows the mouse.
        HWND hBar = NULL;
        HWND hCapture = NULL;
        BOOL bMenusHidden = FALSE;
        CRect rectDragged;
        // The press on the caption is followed by a small move and then a long one, which tears
        // the menu off. The first hold looks for a bar in the list and the mouse captured by some
        // window other than the Tools menu, so the move to the last point is made by the new bar's
        // drag and not by the menu.
        std::vector<InputStep> steps = {
            InputStep(InputStep::move, pointCaption),
            InputStep(InputStep::press, pointCaption),
            InputStep(InputStep::move, pointCaption + CSize(3, 1)),
            InputStep(InputStep::move, pointTornOff),
            InputStep(InputStep::hold, pointTornOff,
                      [&] { return !tornOff.IsEmpty() && ::GetCapture() != NULL && ::GetCapture() != hTools; }),
            InputStep(InputStep::move, pointReleased),
            InputStep(InputStep::hold, pointReleased,
                      [&] {
                          // Until the bar and its frame both exist there is nothing to record, and
                          // false says that the awaited state has not been reached.
                          if (tornOff.IsEmpty())
                              return false;
                          CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tornOff.GetHead());
                          CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
                          if (pMiniFrame == nullptr)
                              return false;
                          hBar = pBar->GetSafeHwnd();
                          hCapture = ::GetCapture();
                          bMenusHidden = !::IsWindowVisible(hTools) && !::IsWindowVisible(hOwner);
                          // Recorded on each look, before the test of the cursor, so the values
                          // that remain are those of the last look. The rectangle is later
                          // compared with the frame's place after the release.
                          rectDragged = WindowRect(*pMiniFrame);
                          return rectDragged.PtInRect(pointReleased) != FALSE;
                      }),
        };
        // The ending is played at the point where the frame was just measured, so the release
        // itself should not shift it.
        for (InputStep::Kind kind : c.end)
            steps.emplace_back(kind, pointReleased);
        realinput::Play(steps);
        // The menus close or come back after the input has been handled, so messages are pumped
        // until the capture is free and the Tools menu is either destroyed or visible, depending
        // on the case.
        windriver::pump_until([&] {
            return ::GetCapture() == NULL && (c.bKept ? !::IsWindow(hTools) : ::IsWindowVisible(hTools) != FALSE);
        });

        // Still null if the second hold never found the bar in its frame; the checks that follow
        // would then compare nothing.
        ASSERT_NE(nullptr, hBar) << "the menu was torn off";
        EXPECT_EQ(hBar, hCapture) << "the new bar held the mouse";
        EXPECT_TRUE(bMenusHidden) << "the menus hid during the drag";
        const CSize sizeFrame = rectDragged.Size();
        // For a frame 120 wide the cursor at (470, 390) gives a left of 470 - 60 = 410 and a top
        // of 390 - 5 = 385.
        EXPECT_EQ(CPoint(pointReleased.x - sizeFrame.cx / 2, pointReleased.y - 5), rectDragged.TopLeft())
            << "the frame's top just above the cursor, the cursor at its middle";
        EXPECT_EQ(nullptr, ::GetCapture());
        if (c.bKept)
        {
            ASSERT_EQ(1, tornOff.GetCount());
            CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tornOff.GetHead());
            CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
            ASSERT_NE(nullptr, pMiniFrame) << "the bar floats";
            EXPECT_EQ(rectDragged, WindowRect(*pMiniFrame)) << "where the button went up";
            EXPECT_TRUE(pMiniFrame->IsWindowVisible());
            EXPECT_FALSE(::IsWindow(hTools)) << "the menus closed";
            EXPECT_FALSE(::IsWindow(hOwner));
            EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
            EXPECT_EQ(nFramesBefore + 1, CVrxPMiniFrameWnd::AllMiniFrames().size());
            // The kept bar is taken off the list before it is discarded, so the next case finds an
            // empty list and its head is the newly torn-off bar.
            frame->GetFrameHelper().ForgetTearOffBar(pBar);
            frame->GetFrameHelper().DiscardBar(pBar);
        }
        else
        {
            EXPECT_TRUE(tornOff.IsEmpty()) << "the frame forgot the bar";
            // The handle was recorded during the drag, so it can be checked without touching the
            // deleted bar.
            EXPECT_FALSE(::IsWindow(hBar));
            EXPECT_EQ(nFramesBefore, CVrxPMiniFrameWnd::AllMiniFrames().size()) << "the bar and its frame went";
            EXPECT_TRUE(::IsWindowVisible(hTools)) << "the menu shows again";
            EXPECT_TRUE(::IsWindowVisible(hOwner));
            CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
            ASSERT_NE(nullptr, pActive);
            EXPECT_EQ(hTools, pActive->GetSafeHwnd());
            // The cancel left the menus open; they are closed here so that the next case can open
            // its own.
            pActive->CloseChain();
        }
        // Both endings must be back at no open menu and the old number of frames before the next
        // case takes its count.
        windriver::pump_until([nFramesBefore] {
            return CVrxPPopupMenu::ActivePopup() == nullptr &&
                   CVrxPMiniFrameWnd::AllMiniFrames().size() == nFramesBefore;
        });
    }
}
// A torn-off bar whose frame belongs to no library frame any more: a
// cancelled drag still throws the bar away, and its frame with it.
class DragStarter : public CWnd
{
public:
    static constexpr UINT startMessage = WM_APP + 7;
    CVrxPMiniFrameWnd* pMiniFrame = nullptr;
    CVrxPPopupMenu* pPopup = nullptr;
    // Minus one means the drag has not returned yet. The last hold of the test waits for it to
    // change, and 0 is the answer for a cancelled drag.
    int nResult = -1;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != startMessage)
            return CWnd::WindowProc(message, wParam, lParam);
        // The call returns only when the drag is over, so the result is stored after the Esc has
        // been handled. Running it from a posted message lets the input player go on feeding steps
        // meanwhile.
        nResult = pMiniFrame->RunFloatingDrag(pPopup);
        return 0;
    }
};

TEST_F(TornOffMenuDragTest, ACancelWithoutALibraryFrameStillThrowsTheBarAway)
{
    // A plain window, not one of the library's frames, owns both the bar and its mini frame.
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
    CVrxPToolBar* pBar = new CVrxPToolBar;
    ASSERT_TRUE(pBar->CreateWithDefaultStyle(&owner, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE820));
    CVrxPMiniFrameWnd* pMiniFrame = new CVrxPMiniFrameWnd;
    ASSERT_TRUE(pMiniFrame->CreateForBar(pBar, &owner, CRect(200, 200, 300, 230)));
    pBar->SetParent(pMiniFrame);
    pMiniFrame->ShowWindow(SW_SHOWNA);
    // Only the handles are used after the drag, since a cancel is expected to destroy the bar and
    // the mini frame.
    const HWND hBar = pBar->GetSafeHwnd();
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    // Passed to the drag as its menu although no window is created for it here.
    CVrxPPopupMenu popup;
    DragStarter starter;
    ASSERT_TRUE(starter.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 1, 1), &owner, 0));
    starter.pMiniFrame = pMiniFrame;
    starter.pPopup = &popup;
    using realinput::InputStep;
    // The first hold posts the start message, the second waits until the bar has the mouse, and
    // only then is Esc pressed; an earlier Esc could arrive before there was a drag to cancel. The
    // last hold waits for the drag to return.
    realinput::Play({{InputStep::hold, CPoint(),
                      [&] {
                          starter.PostMessage(DragStarter::startMessage);
                          return true;
                      }},
                     {InputStep::hold, CPoint(), [&] { return ::GetCapture() == hBar; }},
                     {InputStep::escape, CPoint()},
                     {InputStep::hold, CPoint(), [&] { return starter.nResult != -1; }}});
    // The frame's window may outlast the return of the drag, so its end is awaited before the
    // checks.
    windriver::pump_until([&] { return !::IsWindow(hMiniFrame); });

    EXPECT_EQ(0, starter.nResult) << "cancelled";
    EXPECT_FALSE(::IsWindow(hBar)) << "the bar went";
    EXPECT_FALSE(::IsWindow(hMiniFrame)) << "and its frame";
    starter.DestroyWindow();
    owner.DestroyWindow();
}
} // namespace
