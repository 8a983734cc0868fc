#include "MessagePump.h"
#include "TooltipWnd.h"
#include "WindowDriver.h"
#include <gtest/gtest.h>
#include <functional>
#include <iterator>

namespace {

constexpr int kFirstId = 11;
constexpr int kSecondId = 12;

// A dialog with two buttons, each with its tip; the cursor rests on the
// second button and the dialog relays the move as it would: the tip's window
// comes with that first move and shows the second button's text.
TEST(TooltipWnd, AControlsTipShowsItsTextOnceTheCursorRests)
{
  CWnd dialog;
  ASSERT_TRUE(dialog.CreateEx(0, "STATIC", "dialog", WS_POPUP | WS_VISIBLE, 100, 100, 400, 200, nullptr, nullptr));
  HWND first = CreateWindowA("BUTTON", "one", WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, dialog.GetSafeHwnd(),
                             reinterpret_cast<HMENU>(kFirstId), nullptr, nullptr);
  HWND second = CreateWindowA("BUTTON", "two", WS_CHILD | WS_VISIBLE, 10, 100, 100, 30, dialog.GetSafeHwnd(),
                              reinterpret_cast<HMENU>(kSecondId), nullptr, nullptr);
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  const ControlTip tips[] = {{kFirstId, "the first button"}, {kSecondId, "the second button"}};
  TooltipWnd tip;
  tip.explain_controls(&dialog, tips, std::size(tips));
  // No window until the dialog relays a mouse move: a key or a click alone
  // makes none.
  EXPECT_EQ(nullptr, tip.GetSafeHwnd());
  MSG key = {second, WM_KEYDOWN, VK_SPACE, 0, GetTickCount(), {0, 0}};
  tip.relay_event(&key);
  MSG click = {second, WM_RBUTTONDOWN, 0, MAKELPARAM(20, 15), GetTickCount(), {0, 0}};
  tip.relay_event(&click);
  EXPECT_EQ(nullptr, tip.GetSafeHwnd());

  POINT rest = {20, 15};
  ClientToScreen(second, &rest);
  SetCursorPos(rest.x, rest.y);
  MSG move = {second, WM_MOUSEMOVE, 0, MAKELPARAM(20, 15), GetTickCount(), rest};
  tip.relay_event(&move);
  ASSERT_NE(nullptr, tip.GetSafeHwnd());
  windriver::pump_until([&] { return IsWindowVisible(tip.GetSafeHwnd()) != FALSE; }, 3000);
  EXPECT_TRUE(IsWindowVisible(tip.GetSafeHwnd()));
  EXPECT_EQ("the second button", tip.shown_text());
  tip.DestroyWindow();
  dialog.DestroyWindow();
}

// Runs the thread's messages, each first relayed to the tip as the
// dialog's PreTranslateMessage does, until done or the time is up.
bool relay_until(TooltipWnd& tip, const std::function<bool()>& done, DWORD limit_ms)
{
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start >= limit_ms)
      return false;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      tip.relay_event(&message);
      DispatchMessageA(&message);
    }
    Sleep(10);
  }
  return true;
}

// The first button's tip shows below the cursor, over a check box; a real
// click there reaches the check box at once, unless the tip has a second
// page to turn to.
TEST(TooltipWnd, AClickOnATipOfOnePageReachesWhatLiesUnderIt)
{
  struct Case {
    const char* text;
    bool box_checked;
    int page;
  };
  for (const Case& k : {Case{"the first button", true, 0}, Case{"first page\rsecond page", false, 1}}) {
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, "STATIC", "dialog", WS_POPUP | WS_VISIBLE, 100, 100, 400, 200, nullptr, nullptr));
    HWND button = CreateWindowA("BUTTON", "one", WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, dialog.GetSafeHwnd(),
                                reinterpret_cast<HMENU>(kFirstId), nullptr, nullptr);
    HWND box = CreateWindowA("BUTTON", "two", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 52, 100, 30,
                             dialog.GetSafeHwnd(), reinterpret_cast<HMENU>(kSecondId), nullptr, nullptr);
    ASSERT_NE(nullptr, box);
    const ControlTip tips[] = {{kFirstId, k.text}};
    TooltipWnd tip;
    tip.explain_controls(&dialog, tips, std::size(tips));
    POINT rest = {20, 20};
    ClientToScreen(button, &rest);
    windriver::move_mouse(rest);
    ASSERT_TRUE(relay_until(tip, [&] { return IsWindowVisible(tip.GetSafeHwnd()) != FALSE; }, 3000)) << k.text;

    POINT target = {30, 5};
    ClientToScreen(box, &target);
    RECT shown;
    GetWindowRect(tip.GetSafeHwnd(), &shown);
    ASSERT_TRUE(PtInRect(&shown, target)) << k.text << ": the tip lies over the check box";
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, target);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, target);
    const auto checked = [box] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; };
    relay_until(tip, [&] { return checked() || tip.page() != 0; }, 3000);
    relay_until(tip, [] { return false; }, 200);
    EXPECT_EQ(k.box_checked, checked()) << k.text;
    EXPECT_EQ(k.page, tip.page()) << k.text;
    EXPECT_EQ(k.box_checked, tip.is_hidden()) << k.text << ": a click that went past the tip hides it";
    tip.DestroyWindow();
    dialog.DestroyWindow();
  }
}

}  // namespace
