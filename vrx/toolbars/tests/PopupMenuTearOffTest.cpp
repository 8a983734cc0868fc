// Tearing a menu off: a submenu whose item carries a tear-off id shows a
// caption, highlighted while its tip shows; dragging the pointer off it
// makes a floating toolbar of the menu's commands, named after the item,
// and closes the menus. Dragging it off again shows the same bar at the new
// place; with the button still down the new bar follows the mouse until it
// goes up. A frame may refuse the new bar, which then goes. Real mouse
// input.
#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/tests/TornOffMenuFixture.h"

#include "WindowDriver.h"
#include "MessagePump.h"

#include <atomic>
#include <cstdlib>
#include <set>
#include <thread>

namespace
{
class PopupMenuTearOffTest : public TornOffMenuFixture
{
protected:
    void SetUp() override
    {
        TornOffMenuFixture::SetUp();
        frame = MakeFrame();
        ASSERT_NE(nullptr, frame);
    }

    // The whole gesture is sent at once: the button is up before the menu
    // is torn off, so the bar is placed at the point rather than following.
    static void ThrowCaptionTo(CVrxPPopupMenu* pSubmenu, CPoint pointTo)
    {
        CPoint point = pSubmenu->TearOffCaption().CenterPoint();
        pSubmenu->ClientToScreen(&point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_MOVE, CPoint(point.x + 3, point.y + 1));
        windriver::send_mouse(MOUSEEVENTF_MOVE, pointTo);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointTo);
    }

    TearOffFrame* frame = nullptr;
    // Goes after the frames.
    CVrxPToolBar paletteBar;
};
} // namespace

TEST_F(PopupMenuTearOffTest, OnlyAMenuWithATearOffIdHasACaption)
{
    CVrxPPopupMenu* pSubmenu = OpenTools(*frame);
    ASSERT_NE(nullptr, pSubmenu);
    EXPECT_EQ(firstTearOffId, pSubmenu->TearOffId());
    const CRect rectCaption = pSubmenu->TearOffCaption();
    EXPECT_EQ(CVrxPPopupMenu::tearOffCaptionHeight, rectCaption.Height());
    CRect rectItems;
    pSubmenu->MenuBar()->GetWindowRect(&rectItems);
    pSubmenu->ScreenToClient(&rectItems);
    EXPECT_GE(rectItems.top, rectCaption.bottom) << "the items start below the caption";
    EXPECT_EQ(0u, pSubmenu->FindOwnerPopup()->TearOffId());
    EXPECT_TRUE(pSubmenu->FindOwnerPopup()->TearOffCaption().IsRectEmpty());

    // The caption says what it is for; a menu without one has no tip.
    CToolTipCtrl* pTip = pSubmenu->TearOffTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_EQ(1, pTip->GetToolCount());
    CString text;
    pTip->GetText(text, pSubmenu, CVrxPPopupMenu::tearOffToolId);
    EXPECT_STREQ("Drag to make this menu float", (LPCTSTR)text);
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = pSubmenu->GetSafeHwnd();
    info.uId = CVrxPPopupMenu::tearOffToolId;
    ASSERT_TRUE(pTip->SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(rectCaption, CRect(info.rect)) << "over the caption";
    EXPECT_EQ(nullptr, pSubmenu->FindOwnerPopup()->TearOffTip());

    // The caption is the menu's handle: the size-all cursor shows over it.
    CPoint pointCaption = rectCaption.CenterPoint();
    pSubmenu->ClientToScreen(&pointCaption);
    const HCURSOR hSizeAll = ::LoadCursor(NULL, IDC_SIZEALL);
    ::SetCursorPos(pointCaption.x, pointCaption.y);
    pSubmenu->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pSubmenu->GetSafeHwnd()),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(hSizeAll, ::GetCursor());
}

// Resting on the caption shows its tip, and the caption shows highlighted
// while the tip shows.
TEST_F(PopupMenuTearOffTest, TheCaptionShowsHighlightedWhileItsTipShows)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    ASSERT_NE(globals.colorActiveCaption, globals.colorInactiveCaption);
    CVrxPPopupMenu* pSubmenu = OpenTools(*frame);
    ASSERT_NE(nullptr, pSubmenu);
    const HWND hSubmenu = pSubmenu->GetSafeHwnd();
    const CPoint pointMiddle = pSubmenu->TearOffCaption().CenterPoint();
    const auto captionColor = [hSubmenu, pointMiddle] {
        const HDC hDC = ::GetDC(hSubmenu);
        const COLORREF color = ::GetPixel(hDC, pointMiddle.x, pointMiddle.y);
        ::ReleaseDC(hSubmenu, hDC);
        return color;
    };
    EXPECT_EQ(globals.colorInactiveCaption, captionColor());
    CPoint pointCaption = pointMiddle;
    pSubmenu->ClientToScreen(&pointCaption);
    ASSERT_TRUE(windriver::point_at(pointCaption));
    CToolTipCtrl* pTip = pSubmenu->TearOffTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_TRUE(windriver::pump_until([&] { return pTip->IsWindowVisible() != FALSE; }));
    EXPECT_TRUE(windriver::pump_until([&] { return captionColor() == globals.colorActiveCaption; }));
    CRect rectItems;
    pSubmenu->MenuBar()->GetWindowRect(&rectItems);
    ASSERT_TRUE(windriver::point_at(rectItems.CenterPoint()));
    ASSERT_TRUE(windriver::pump_until([&] { return !pTip->IsWindowVisible(); }));
    EXPECT_TRUE(windriver::pump_until([&] { return captionColor() == globals.colorInactiveCaption; }));
}

TEST_F(PopupMenuTearOffTest, DraggingTheCaptionOffMakesAFloatingToolbarOfTheMenu)
{
    frame->checkedCommand = 301;
    CVrxPPopupMenu* pSubmenu = OpenTools(*frame);
    ASSERT_NE(nullptr, pSubmenu);
    const CPoint pointTo(420, 330);
    ThrowCaptionTo(pSubmenu, pointTo);
    CObList& tornOff = frame->GetFrameHelper().tearOffBars;
    ASSERT_TRUE(windriver::pump_until([&] { return !tornOff.IsEmpty(); }, 5000));
    EXPECT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000))
        << "the menus closed";
    CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tornOff.GetHead());
    EXPECT_EQ(static_cast<int>(firstTearOffId), pBar->GetDlgCtrlID());
    CString title;
    pBar->GetWindowText(title);
    EXPECT_STREQ("Tools", title) << "named after the item, without its ampersand";
    ASSERT_EQ(4, pBar->ButtonCount());
    EXPECT_EQ(300u, pBar->ButtonAt(0)->commandId);
    EXPECT_TRUE(pBar->ButtonAt(1)->IsSeparator());
    EXPECT_EQ(301u, pBar->ButtonAt(2)->commandId);
    EXPECT_STREQ("&Saw", pBar->ButtonAt(2)->text) << "the accelerator stays in the menu";
    EXPECT_NE(0u, pBar->ButtonAt(2)->style & CVrxPToolbarButton::styleChecked)
        << "the bar shows its commands' states from the start";
    EXPECT_NE(nullptr, dynamic_cast<CVrxPToolbarMenuButton*>(pBar->ButtonAt(3))) << "the submenu becomes a menu button";
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame) << "the bar floats";
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());

    // Torn off again: the same bar, moved to the new place.
    pSubmenu = OpenTools(*frame);
    ASSERT_NE(nullptr, pSubmenu);
    const CPoint pointAgain(200, 380);
    ThrowCaptionTo(pSubmenu, pointAgain);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000));
    EXPECT_EQ(1, tornOff.GetCount());
    CRect rectFrame;
    pBar->FindMiniFrameParent()->GetWindowRect(&rectFrame);
    EXPECT_EQ(pointAgain, rectFrame.TopLeft());
}

TEST_F(PopupMenuTearOffTest, AFrameThatRefusesTheBarKeepsNoneOfIt)
{
    frame->refuseTearOff = TRUE;
    CVrxPPopupMenu* pSubmenu = OpenTools(*frame);
    ASSERT_NE(nullptr, pSubmenu);
    ThrowCaptionTo(pSubmenu, CPoint(420, 330));
    ASSERT_TRUE(windriver::pump_until([&] { return frame->tearOffsAsked > 0; }, 5000));
    windriver::pump();
    EXPECT_TRUE(frame->GetFrameHelper().tearOffBars.IsEmpty());
    EXPECT_EQ(NULL, ::FindWindowExA(frame->GetSafeHwnd(), NULL, NULL, "Tools")) << "the refused bar is gone";
}

TEST_F(PopupMenuTearOffTest, TheNewBarFollowsTheMouseUntilTheButtonGoesUp)
{
    CVrxPPopupMenu* pSubmenu = OpenTools(*frame);
    ASSERT_NE(nullptr, pSubmenu);
    const HWND hSubmenu = pSubmenu->GetSafeHwnd();
    CPoint pointCaption = pSubmenu->TearOffCaption().CenterPoint();
    pSubmenu->ClientToScreen(&pointCaption);
    const CPoint pointTornOff(300, 300);
    const CSize drag(70, 45);
    const DWORD dwTestThread = ::GetCurrentThreadId();
    const auto capture = [dwTestThread] {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        return ::GetGUIThreadInfo(dwTestThread, &info) ? info.hwndCapture : HWND(NULL);
    };
    // The display may report a jump once more a pixel below where it ended.
    const auto atOrBeside = [](CPoint a, CPoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    // The frame keeps the cursor at the middle of its top, 5 pixels down.
    const auto grabOf = [](const CRect& rect) { return CSize(rect.Width() / 2, 5); };
    // This thread runs the drag's own loop once the menu is torn off: the
    // rest of the input comes from another one, which waits for each step
    // to arrive before it makes the next.
    HWND hDragged = NULL;
    CRect rectTornOff;
    bool bPressed = false;
    bool bFollowed = false;
    std::atomic<bool> bInputDone{false};
    std::thread input([&] {
        windriver::move_mouse(pointCaption);
        windriver::wait_until([&] {
            CPoint pointCursor;
            return ::GetCursorPos(&pointCursor) && atOrBeside(pointCursor, pointCaption);
        });
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, pointCaption);
        // Moved the driver's way once the press took the mouse: the display
        // reports a bare move once more from where it started, on the
        // caption, and the menu that sees that report last stays.
        bPressed = windriver::wait_until([&] { return capture() != NULL; });
        windriver::move_mouse(pointTornOff);
        // The drag's loop has begun once the new bar holds the mouse and
        // has put the cursor at its frame's grab point: moves made sooner
        // would be undone by that.
        windriver::wait_until([&] {
            const HWND hCapture = capture();
            CRect rect;
            CPoint pointCursor;
            if (hCapture == NULL || hCapture == hSubmenu || !::GetWindowRect(::GetAncestor(hCapture, GA_ROOT), &rect) ||
                !::GetCursorPos(&pointCursor) || !atOrBeside(pointCursor, rect.TopLeft() + grabOf(rect)))
                return false;
            hDragged = hCapture;
            rectTornOff = rect;
            return true;
        });
        if (hDragged != NULL)
        {
            windriver::move_mouse(pointTornOff + CSize(drag.cx / 2, drag.cy / 2));
            windriver::move_mouse(pointTornOff + drag);
            bFollowed = windriver::wait_until([&] {
                CRect rect;
                return ::GetWindowRect(::GetAncestor(hDragged, GA_ROOT), &rect) &&
                       atOrBeside(rect.TopLeft(), pointTornOff + drag - grabOf(rectTornOff));
            });
        }
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointTornOff + drag);
        bInputDone = true;
    });
    CObList& tornOff = frame->GetFrameHelper().tearOffBars;
    const bool bTornOff =
        windriver::pump_until([&] { return bInputDone && !tornOff.IsEmpty() && ::GetCapture() == NULL; });
    input.join();
    ASSERT_TRUE(bPressed) << "the press on the caption took the mouse";
    ASSERT_TRUE(bTornOff);
    CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tornOff.GetHead());
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame) << "the bar still floats";
    EXPECT_EQ(pBar->GetSafeHwnd(), hDragged) << "the new bar took the mouse while the button was down";
    EXPECT_TRUE(bFollowed) << "and its frame moved with it";
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    EXPECT_PRED2(atOrBeside, pointTornOff + drag - grabOf(rectTornOff), rectFrame.TopLeft())
        << "it stays where the button went up";
    EXPECT_FALSE(pMiniFrame->IsMoving()) << "the release ended the drag";
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

// A palette torn off floats in about as many rows as it showed: its bar
// wraps at the button width times (items / palette rows + 1).
TEST_F(PopupMenuTearOffTest, APaletteTornOffFloatsInItsRows)
{
    const int nItems = 6;
    const int nRows = 2;
    HMENU hPalette = ::CreatePopupMenu();
    const char* const shades[] = {"1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < nItems; i++)
        ::AppendMenu(hPalette, MF_STRING, 320 + i, shades[i]);
    ASSERT_TRUE(paletteBar.CreateWithDefaultStyle(frame, 0x50402808, 0xE851));
    auto* pButton = new CVrxPToolbarMenuButton(0, hPalette, -1, "&Shades");
    ::DestroyMenu(hPalette);
    pButton->paletteMode = TRUE;
    pButton->paletteRows = nRows;
    pButton->AssignTearOffId(pool->NextFreeId());
    ASSERT_GE(paletteBar.InsertButtonAt(pButton), 0);
    paletteBar.AllowDocking(CBRS_ALIGN_ANY);
    frame->PlaceBarDocked(&paletteBar);
    frame->RecalcLayout();
    ASSERT_TRUE(windriver::pump_until_painted(paletteBar.GetSafeHwnd()));
    ASSERT_TRUE(windriver::click(paletteBar.GetSafeHwnd(), pButton->rect.CenterPoint()));
    CVrxPPopupMenu* pPopup = nullptr;
    ASSERT_TRUE(windriver::pump_until(
        [&] {
            pPopup = CVrxPPopupMenu::ActivePopup();
            return pPopup != nullptr && pPopup->IsAnimationDone() && windriver::painted(pPopup->GetSafeHwnd());
        },
        5000));
    ASSERT_TRUE(pPopup->MenuBar()->paletteMode);
    ThrowCaptionTo(pPopup, CPoint(420, 330));
    CObList& tornOff = frame->GetFrameHelper().tearOffBars;
    ASSERT_TRUE(windriver::pump_until([&] { return !tornOff.IsEmpty(); }, 5000));
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 5000));
    CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(tornOff.GetHead());
    ASSERT_NE(nullptr, pBar->FindMiniFrameParent());
    ASSERT_EQ(nItems, pBar->ButtonCount());
    EXPECT_EQ(pBar->EffectiveButtonWidth() * (nItems / nRows + 1), pBar->GetMruLength());
    std::set<int> rowTops;
    for (int i = 0; i < pBar->ButtonCount(); i++)
        rowTops.insert(pBar->ButtonAt(i)->rect.top);
    EXPECT_EQ(static_cast<size_t>(nRows), rowTops.size());
}
