// A look that draws the frames' caption and borders: the frame (single
// document or MDI) gives up its Windows caption, the look paints, and clicks
// on the caption buttons post the system commands.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPFrameTitleButton.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPMessages.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"

#include "../../tests/RealInput.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace
{
const COLORREF borderColour = RGB(40, 40, 160);
const COLORREF captionColour = RGB(200, 60, 20);
const COLORREF buttonColour = RGB(20, 160, 60);
const COLORREF hotColour = RGB(240, 220, 0);
// Both sides of the layout tests rest on this size: the look hands it to the frame through
// QueryFrameCaptionButtonSize, and the tests work out the expected button rectangles from it.
const CSize buttonSize(18, 16);
} // namespace

// Paints the border, the caption band and each caption button in plain
// colours (the hot one apart), so that pixels tell what was drawn where.
class OwningLook : public CVrxPVisualManager
{
    // The look is selected by its runtime class, so the tests hold no instance of it. What they
    // read back from it is therefore static, and lasts from one test to the next.
    DECLARE_DYNCREATE(OwningLook)
public:
    BOOL OwnsFrameNonClient() override { return TRUE; }
    CSize QueryFrameCaptionButtonSize(BOOL) override { return buttonSize; }
    // Works on the window's DC, whose origin is the window's top left corner, not the client's.
    // The order of the fills matters: the border colour covers the whole window, the caption band
    // goes over it and the buttons go last. The client area is clipped out, so none of this
    // touches it.
    BOOL PaintFrameNonClient(CWnd* pFrame, CObList* pButtons, int, int, int, int) override
    {
        // Noted at paint time, so that a new text here means the caption was painted after the
        // text had changed.
        pFrame->GetWindowText(paintedTitle);
        HDC hDC = ::GetWindowDC(pFrame->GetSafeHwnd());
        CRect rectWindow;
        pFrame->GetWindowRect(&rectWindow);
        CRect rectClient;
        pFrame->GetClientRect(&rectClient);
        pFrame->ClientToScreen(&rectClient);
        // The client rectangle must be shifted first, as the next line sets the window's own
        // origin to zero. With the window at (60, 60), a client left of 64 becomes 4; in the other
        // order it would stay 64, a screen coordinate.
        rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
        rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
        ::ExcludeClipRect(hDC, rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
        Fill(hDC, rectWindow, borderColour);
        // The band starts 4 pixels inside the window and ends at the client's top, so a 400 pixel
        // wide window gets it from 4 to 396.
        Fill(hDC, CRect(rectWindow.left + 4, rectWindow.top + 4, rectWindow.right - 4, rectClient.top), captionColour);
        for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;)
        {
            const CVrxPFrameTitleButton* pButton = static_cast<CVrxPFrameTitleButton*>(pButtons->GetNext(pos));
            // The rectangle is used as it stands, so it counts from the window's corner. OnButton
            // relies on the same when it maps a button to the screen.
            Fill(hDC, pButton->rect, pButton->highlighted ? hotColour : buttonColour);
        }
        ::ReleaseDC(pFrame->GetSafeHwnd(), hDC);
        return TRUE;
    }

    BOOL UpdateFrameRegion(CWnd* pFrame, int cx, int cy) override
    {
        // Calls made while layout is not suspended are left out, so zero does not tell whether a
        // region was asked for at all.
        regionsWhileLayoutSuspended += CVrxPFrameBarManager::IsLayoutSuspended() ? 1 : 0;
        return CVrxPVisualManager::UpdateFrameRegion(pFrame, cx, cy);
    }

    // The frame's text when the look last painted its caption.
    static inline CString paintedTitle;
    // Regions asked for while no bar manager could lay its bars out.
    static inline int regionsWhileLayoutSuspended = 0;

private:
    // FillRect leaves out the right and bottom edges, so rectangles that share an edge do not
    // paint over each other.
    static void Fill(HDC hDC, const CRect& rect, COLORREF colour)
    {
        HBRUSH hBrush = ::CreateSolidBrush(colour);
        ::FillRect(hDC, &rect, hBrush);
        ::DeleteObject(hBrush);
    }
};
IMPLEMENT_DYNCREATE(OwningLook, CVrxPVisualManager)

namespace
{
using realinput::InputStep;

// Notes the system commands posted to it instead of carrying them out.
template <class Frame>
class CommandFrame : public Frame
{
public:
    std::vector<UINT> commands;
    // Non-client moves that reached the default handling.
    int ncMovesPassedOn = 0;
    // Left-button presses and releases that reached it.
    int buttonsPassedOn = 0;

protected:
    // The framework's frame windows delete themselves here. This frame is a member of the fixture,
    // which ends its life, so the default must not run.
    void PostNcDestroy() override {}
    // Sees only what the frame's handlers hand on, and counts without holding anything back.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCMOUSEMOVE)
            ncMovesPassedOn++;
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
            buttonsPassedOn++;
        return Frame::DefWindowProc(message, wParam, lParam);
    }
    // Runs ahead of the message map. The four commands end here, so the frame is not closed,
    // maximised or minimised and one frame can serve several clicks. The comparison is exact: a
    // command with other bits set in wParam goes on to the frame.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOMMAND && (wParam == SC_CLOSE || wParam == SC_MAXIMIZE || wParam == SC_MINIMIZE ||
                                         wParam == SC_RESTORE))
        {
            commands.push_back(static_cast<UINT>(wParam));
            return 0;
        }
        return Frame::WindowProc(message, wParam, lParam);
    }
};

// Read through the frame's own window DC: the screen lags behind the paint
// on a loaded machine.
COLORREF FramePixel(CWnd& frame, CPoint screenPoint)
{
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    HDC hDC = ::GetWindowDC(frame.GetSafeHwnd());
    // GetPixel counts from the window's corner: for a window at (60, 60), the screen point (61,
    // 210) is read at (1, 150).
    const COLORREF colour = ::GetPixel(hDC, screenPoint.x - rectWindow.left, screenPoint.y - rectWindow.top);
    ::ReleaseDC(frame.GetSafeHwnd(), hDC);
    return colour;
}

template <class Frame>
class FrameCaptionTest : public ::testing::Test
{
protected:
    // The look has to be selected before Open creates the frame, as the tests expect the Windows
    // caption to be gone from the start.
    void SetUp() override { CVrxPVisualManager::SelectClass(RUNTIME_CLASS(OwningLook)); }
    // The frame goes while its look is still the selected one; only then is the plain look put
    // back for the tests that follow.
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    }

    void Open(DWORD dwStyle)
    {
        // A pointer that an earlier test left over the caption buttons would
        // turn one hot.
        realinput::Play({{InputStep::move, CPoint(0, 0)}});
        ASSERT_TRUE(frame.Create(nullptr, "owned caption", dwStyle | WS_VISIBLE, CRect(60, 60, 460, 360)));
        // The frame is brought to the front because real mouse input goes to whatever window lies
        // under the pointer.
        frame.SetForegroundWindow();
        frame.UpdateWindow();
        realinput::Play({{InputStep::rest, CPoint()}});
    }

    CVrxPFrameCaption& caption() { return frame.GetFrameCaption(); }

    // A point of a caption button's rectangle on the screen, as the caption
    // maps it.
    CPoint OnButton(int nHitCode)
    {
        const CVrxPFrameTitleButton* pButton = caption().FindCaptionButton(nHitCode);
        // Fatal assertions work only in functions that return nothing, so a missing button is
        // reported here and the point (0, 0) returned.
        EXPECT_NE(nullptr, pButton);
        if (pButton == nullptr)
            return CPoint();
        CPoint point = pButton->rect.CenterPoint();
        // Turns a point counted from the window's corner into one counted from the client's, which
        // ClientToScreen wants. With a border of 4 and a caption of 20, (387, 12) becomes (383,
        // -12); for a window at (60, 60) the client starts at (64, 84), which gives (447, 72) on
        // the screen. This holds only while the client sits exactly inside the frame metrics,
        // which a test below checks.
        point.Offset(-::GetSystemMetrics(SM_CXFRAME), -(::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION)));
        frame.ClientToScreen(&point);
        return point;
    }

    CommandFrame<Frame> frame;
};

using FrameKinds = ::testing::Types<CVrxPFrameWnd, CVrxPMDIFrameWnd>;
// Each test below runs once for each kind; in the test names /0 is the single-document frame and
// /1 the MDI frame.
TYPED_TEST_SUITE(FrameCaptionTest, FrameKinds);

TYPED_TEST(FrameCaptionTest, TheFrameGetsCloseMaximiseAndMinimiseFromRightToLeft)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(0u, this->frame.GetStyle() & WS_BORDER) << "the Windows caption is gone";
    // WS_OVERLAPPEDWINDOW holds WS_CAPTION and with it WS_BORDER, so the bit was asked for; the
    // caption remembers that after the style has lost it.
    EXPECT_TRUE(this->caption().createdWithBorder);
    const int codes[] = {CVrxPFrameCaption::hitClose, CVrxPFrameCaption::hitMaximize, CVrxPFrameCaption::hitMinimize};
    ASSERT_EQ(3, this->caption().captionButtons.GetCount());
    const CRect band = this->caption().CaptionRect();
    // Walks left from the band's right edge. With that edge at 396, the 18 pixel wide buttons are
    // expected at 378 to 396, 360 to 378 and 342 to 360.
    int nRight = band.right;
    POSITION pos = this->caption().captionButtons.GetHeadPosition();
    for (int nCode : codes)
    {
        const CVrxPFrameTitleButton* pButton = static_cast<CVrxPFrameTitleButton*>(this->caption().captionButtons.GetNext(pos));
        EXPECT_EQ(nCode, pButton->HitCode());
        EXPECT_EQ(CRect(nRight - buttonSize.cx, pButton->rect.top, nRight, pButton->rect.top + buttonSize.cy),
                  pButton->rect)
            << nCode;
        // Centred in the band, rounded down: a band 23 high leaves 7 pixels, so the button starts
        // 3 below its top.
        EXPECT_EQ(band.top + (band.Height() - buttonSize.cy) / 2, pButton->rect.top) << nCode;
        nRight -= buttonSize.cx;
    }

    CRect rectWindow;
    this->frame.GetWindowRect(&rectWindow);
    CRect rectClient;
    this->frame.GetClientRect(&rectClient);
    this->frame.ClientToScreen(&rectClient);
    EXPECT_GE(rectClient.top - rectWindow.top, ::GetSystemMetrics(SM_CYCAPTION)) << "the caption band stays outside";

    struct Probe
    {
        const char* what;
        CPoint point;
        COLORREF colour;
    };
    // The border point lies 1 pixel inside the window's 4 pixel edge. The caption point is in the
    // middle of the band, clear of the buttons, which take 54 pixels at its right end.
    const Probe probes[] = {
        {"border", CPoint(rectWindow.left + 1, rectWindow.CenterPoint().y), borderColour},
        {"caption", CPoint(rectWindow.CenterPoint().x, rectClient.top - 3), captionColour},
        {"close button", this->OnButton(CVrxPFrameCaption::hitClose), buttonColour},
        {"maximise button", this->OnButton(CVrxPFrameCaption::hitMaximize), buttonColour},
        {"minimise button", this->OnButton(CVrxPFrameCaption::hitMinimize), buttonColour},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(p.colour, FramePixel(this->frame, p.point)) << p.what;

    // WM_NCHITTEST takes screen coordinates, as OnButton returns them. A button answers its own
    // code; the rest of the band answers HTCAPTION, so Windows still treats it as a caption.
    EXPECT_EQ(static_cast<LRESULT>(CVrxPFrameCaption::hitMaximize),
              this->frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(this->OnButton(CVrxPFrameCaption::hitMaximize).x,
                                                             this->OnButton(CVrxPFrameCaption::hitMaximize).y)));
    EXPECT_EQ(HTCAPTION, this->frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rectWindow.CenterPoint().x, rectClient.top - 3)));
}

TYPED_TEST(FrameCaptionTest, ANewTitleIsPaintedByTheLook)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    // The noted title outlives a test, so this first makes sure that it comes from this frame's
    // own painting.
    ASSERT_STREQ("owned caption", OwningLook::paintedTitle);
    this->frame.SetWindowText("a new title");
    // No messages are pumped in between, so the repaint has to happen within SetWindowText.
    EXPECT_STREQ("a new title", OwningLook::paintedTitle);
}

TYPED_TEST(FrameCaptionTest, WithoutAMinimiseBoxOnlyTwoButtons)
{
    this->Open(WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX);
    ASSERT_EQ(2, this->caption().captionButtons.GetCount());
    EXPECT_EQ(nullptr, this->caption().FindCaptionButton(CVrxPFrameCaption::hitMinimize));
}

struct ClickCase
{
    int button;
    UINT command;
};

TYPED_TEST(FrameCaptionTest, ClicksOnTheButtonsPostTheirSystemCommands)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    const ClickCase cases[] = {
        {CVrxPFrameCaption::hitClose, SC_CLOSE},
        {CVrxPFrameCaption::hitMaximize, SC_MAXIMIZE},
        {CVrxPFrameCaption::hitMinimize, SC_MINIMIZE},
    };
    for (const ClickCase& c : cases)
    {
        // Both records are cleared for each case, as the same frame takes all three clicks.
        this->frame.commands.clear();
        this->frame.buttonsPassedOn = 0;
        const CPoint point = this->OnButton(c.button);
        realinput::Play({{InputStep::move, point}, {InputStep::move, point}});
        EXPECT_EQ(c.button, this->caption().hotButton);
        EXPECT_EQ(hotColour, FramePixel(this->frame, point)) << "the hot button is drawn hot";
        realinput::Play({{InputStep::press, point}, {InputStep::release, point}});
        // Comparing the whole list also catches a command posted twice.
        EXPECT_EQ(std::vector<UINT>{c.command}, this->frame.commands) << c.button;
        EXPECT_EQ(0, this->caption().pressedButton);
        // Counted are the client messages WM_LBUTTONDOWN and WM_LBUTTONUP, one of each. Windows
        // sends these for a point outside the client area only to a window that holds the mouse
        // capture.
        EXPECT_EQ(2, this->frame.buttonsPassedOn) << c.button << ": the press and the release go on";
    }
}

TYPED_TEST(FrameCaptionTest, ReleasedAwayFromThePressedButtonPostsNothing)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    const CPoint close = this->OnButton(CVrxPFrameCaption::hitClose);
    CRect rectWindow;
    this->frame.GetWindowRect(&rectWindow);
    // At the height of the button but in the middle of the window: off the button, yet still on
    // the caption.
    const CPoint onCaption(rectWindow.CenterPoint().x, close.y);
    realinput::Play({{InputStep::move, close},
                     {InputStep::move, close},
                     {InputStep::press, close},
                     {InputStep::move, onCaption},
                     {InputStep::release, onCaption},
                     {InputStep::move, onCaption}});
    EXPECT_TRUE(this->frame.commands.empty());
    EXPECT_EQ(0, this->caption().pressedButton);
    EXPECT_EQ(0, this->caption().hotButton);
    // GetCapture answers for the calling thread, so no window of the test may still hold the
    // mouse.
    EXPECT_EQ(NULL, ::GetCapture());
}

// The default handling would draw the system's hot caption buttons over
// the look's; the single-document frame keeps a maximised caption's moves.
TYPED_TEST(FrameCaptionTest, MovesOverAMaximisedCaptionReachTheDefaultOnlyInTheMDIFrame)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    const LPARAM point = MAKELPARAM(100, 70);
    this->frame.SendMessage(WM_NCMOUSEMOVE, HTCAPTION, point);
    EXPECT_EQ(1, this->frame.ncMovesPassedOn) << "not maximised";
    this->frame.ShowWindow(SW_MAXIMIZE);
    // Maximising may bring moves of its own; only the two sent below are to count.
    this->frame.ncMovesPassedOn = 0;
    this->frame.SendMessage(WM_NCMOUSEMOVE, HTCAPTION, point);
    this->frame.SendMessage(WM_NCMOUSEMOVE, HTBORDER, point);
    const int nCaptionMoves = std::is_same<TypeParam, CVrxPFrameWnd>::value ? 0 : 1;
    // The move over the border gets through in both frames, the one over the caption only in the
    // MDI frame: 1 in all for the single-document frame, 2 for the MDI frame.
    EXPECT_EQ(nCaptionMoves + 1, this->frame.ncMovesPassedOn);
}

TYPED_TEST(FrameCaptionTest, TheBarsAreNotLaidOutWhileTheLookGivesTheResizedFrameItsRegion)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    // The counter is static and creating the frame may have raised it, so it starts again just
    // before the resize from 400 by 300 to 420 by 330.
    OwningLook::regionsWhileLayoutSuspended = 0;
    this->frame.SetWindowPos(nullptr, 0, 0, 420, 330, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(OwningLook::regionsWhileLayoutSuspended, 0);
    EXPECT_FALSE(CVrxPFrameBarManager::IsLayoutSuspended()) << "and again after";
}

TYPED_TEST(FrameCaptionTest, AnotherLookGivesTheWindowsCaptionBack)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    ASSERT_EQ(0u, this->frame.GetStyle() & WS_BORDER);
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    this->frame.SendMessage(VrxM_CHANGEVISUALMANAGER);
    EXPECT_EQ(static_cast<DWORD>(WS_BORDER), this->frame.GetStyle() & WS_BORDER);
    // With the window at (60, 60), this lies 10 pixels below its top edge, at the height of the
    // caption.
    const CPoint inCaption(200, 70);
    EXPECT_EQ(0u, this->caption().HitTestNonClient(inCaption)) << "the caption stands aside";
}
TYPED_TEST(FrameCaptionTest, WhileAPopupMenuIsOpenTheButtonsDoNotTurnHot)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    const CPoint close = this->OnButton(CVrxPFrameCaption::hitClose);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, "&Copy");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    ASSERT_TRUE(pPopup->CreatePopup(&this->frame, 120, 200, hMenu, FALSE, TRUE));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    // Sent rather than played, so the result does not depend on where the real pointer is.
    this->frame.SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(close.x, close.y));
    EXPECT_EQ(0, this->caption().hotButton);
    EXPECT_FALSE(this->caption().FindCaptionButton(CVrxPFrameCaption::hitClose)->highlighted);
    pPopup->CloseChain();
    ASSERT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    // The counter-check: without it, a move that never turns a button hot would pass the test too.
    this->frame.SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(close.x, close.y));
    EXPECT_EQ(CVrxPFrameCaption::hitClose, this->caption().hotButton) << "the same move with the menu closed";
    // The sent move left the button hot with no real pointer on it, so that state is dropped
    // before the frame goes.
    this->caption().ReleaseCaptionButtons();
}

// An auto-hiding task bar keeps 2 pixels of its edge free of the maximised
// frame, so the mouse can still reach it.
TYPED_TEST(FrameCaptionTest, AutoHidingTaskBarsKeepTwoPixelsOfTheirEdge)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    CVrxPGlobals& globals = VrxPGlobals();
    // The edges are shared by the whole process and are put back at the end. The checks in the
    // loop must stay non-fatal, or a failure would skip that.
    const int nEdgesBefore = globals.autoHideTaskbarEdges;
    // The edges are bits: 1 is left, 2 top, 4 right and 8 bottom, and they add up. For a work area
    // from (0, 0) to (1920, 1040), 2 | 4 gives (0, 2) to (1918, 1040).
    const struct
    {
        int edges;
        CRect bounds;
    } cases[] = {
        {0, work},
        {8, CRect(work.left, work.top, work.right, work.bottom - 2)},
        {1, CRect(work.left + 2, work.top, work.right, work.bottom)},
        {2 | 4, CRect(work.left, work.top + 2, work.right - 2, work.bottom)},
    };
    for (const auto& c : cases)
    {
        globals.autoHideTaskbarEdges = c.edges;
        MINMAXINFO info = {};
        this->frame.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // The frame answers with a position and a size, so they are joined into a rectangle: (2,
        // 0) with 1918 by 1040 reaches to (1920, 1040).
        EXPECT_EQ(c.bounds, CRect(CPoint(info.ptMaxPosition), CSize(info.ptMaxSize.x, info.ptMaxSize.y)))
            << "edges " << c.edges;
    }
    globals.autoHideTaskbarEdges = nEdgesBefore;
}
// The look paints borders of the frame metrics and the hit tests count on
// them: no strip may lie between the painted border and the client.
TYPED_TEST(FrameCaptionTest, TheClientSitsRightInsideTheBordersTheLookPaints)
{
    this->Open(WS_OVERLAPPEDWINDOW);
    // The first size is the one Open created, so it checks the layout from creation; the second
    // checks it after a real resize.
    for (const CSize size : {CSize(400, 300), CSize(520, 340)})
    {
        this->frame.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        CRect rectWindow;
        this->frame.GetWindowRect(&rectWindow);
        CRect rectClient;
        this->frame.GetClientRect(&rectClient);
        this->frame.ClientToScreen(&rectClient);
        const int cxFrame = ::GetSystemMetrics(SM_CXFRAME);
        const int cyFrame = ::GetSystemMetrics(SM_CYFRAME);
        // With a border of 4 and a caption of 20, a window of 400 by 300 keeps a client of 392 by
        // 272.
        EXPECT_EQ(CRect(rectWindow.left + cxFrame, rectWindow.top + cyFrame + ::GetSystemMetrics(SM_CYCAPTION),
                        rectWindow.right - cxFrame, rectWindow.bottom - cyFrame),
                  rectClient);
        // Paints the frame before the call returns, so the pixels read below are those of the new
        // size.
        this->frame.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        const int yMiddle = rectClient.CenterPoint().y;
        // The right and bottom of a rectangle are exclusive, so they already name the first pixel
        // outside the client, while the left side needs 1 taken off. The top is not probed, as the
        // caption band lies there.
        EXPECT_EQ(borderColour, FramePixel(this->frame, CPoint(rectClient.left - 1, yMiddle)));
        EXPECT_EQ(borderColour, FramePixel(this->frame, CPoint(rectClient.right, yMiddle)));
        EXPECT_EQ(borderColour, FramePixel(this->frame, CPoint(rectClient.CenterPoint().x, rectClient.bottom)));
    }
}
} // namespace
