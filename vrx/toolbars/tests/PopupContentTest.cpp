// Popups whose content is another bar than menu items (a colour grid, a
// calculator, a calendar) open through the menu chain: each becomes the
// active popup, sizes itself around its own bar's extent, keeps the keys
// in its own control, opens with the menu animation and closes on Escape
// as any menu.

#include "MenuTestFrame.h"

#include "panes/colours/CColorPopup.h"
#include "panes/edits/CVrxPCalculatorPopup.h"
#include "planner/calendar/CCalendarPopup.h"
#include "themes/CVrxPVisualManager.h"
#include "MessagePump.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
struct ContentPopupCase
{
    const char* name;
    std::function<CVrxPPopupMenu*()> make;
    CRuntimeClass* barClass;
    // The bar measures the same once laid out; a calculator's margins
    // follow the size it was given, so it measures larger afterwards.
    bool extentKept;
};

const ContentPopupCase contentPopupCases[] = {
    {"colour grid",
     [] {
         const std::vector<COLORREF> colors = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9)};
         return new CColorPopup(colors, RGB(0, 255, 0), "Automatic", "More...", nullptr, {}, 2, 2, 2,
                                RGB(0, 0, 0), 0x8201, FALSE);
     },
     RUNTIME_CLASS(CVrxPColorBar), true},
    {"calculator", [] { return new CVrxPCalculatorPopup(12.5, 0x8202, nullptr); }, RUNTIME_CLASS(CVrxPCalculator),
     false},
    {"calendar", [] { return new CCalendarPopup(COleDateTime(2026, 5, 4, 0, 0, 0), 0x8203); },
     RUNTIME_CLASS(CVrxPCalendarBar), true},
};
// The bar's window as WM_PRINT draws it, borders and children included.
std::vector<COLORREF> PrintedPicture(CWnd& bar)
{
    CRect rect;
    bar.GetWindowRect(&rect);
    HDC hScreen = ::GetDC(NULL);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, rect.Width(), rect.Height());
    ::ReleaseDC(NULL, hScreen);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    bar.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(hMemory), PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++)
            pixels.push_back(::GetPixel(hMemory, x, y));
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    return pixels;
}

// The screen's pixels in the rectangle, row by row, copied in one go:
// reading them one by one from the screen is slow.
std::vector<COLORREF> ScreenPixels(const CRect& rect)
{
    HDC hScreen = ::GetDC(NULL);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, rect.Width(), rect.Height());
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++)
            pixels.push_back(::GetPixel(hMemory, x, y));
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    return pixels;
}

// Runs the thread's messages except its timers, so that an animation stays
// at the step it shows, until the condition holds or the time is up.
bool RunMessagesButTimersUntil(const std::function<bool()>& done, DWORD dwMilliseconds)
{
    const DWORD dwStart = ::GetTickCount();
    for (;;)
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, WM_TIMER - 1, PM_REMOVE) ||
               ::PeekMessage(&msg, NULL, WM_TIMER + 1, ~0u, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        if (done())
            return true;
        if (::GetTickCount() - dwStart > dwMilliseconds)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

CRect WindowRectOf(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

size_t DifferingPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
{
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    size_t nDiffering = 0;
    for (size_t i = 0; i < a.size(); i++)
        nDiffering += a[i] != b[i];
    return nDiffering;
}
} // namespace

class PopupContentTest : public MenuFrameTest<>
{
};

TEST_F(PopupContentTest, EachContentPopupIsAMenuOfTheChainSizedAroundItsOwnBar)
{
    for (const ContentPopupCase& c : contentPopupCases)
    {
        SCOPED_TRACE(c.name);
        CVrxPPopupMenu* pPopup = OpenPopup(c.make(), NULL, CPoint(120, 110));
        ASSERT_NE(pPopup, nullptr);
        const HWND hPopup = pPopup->GetSafeHwnd();
        CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
        EXPECT_TRUE(pBar->IsKindOf(c.barClass));
        EXPECT_EQ(pBar->GetParent(), pPopup);
        EXPECT_TRUE(pBar->IsWindowVisible());
        EXPECT_EQ(CVrxPPopupMenu::ActivePopup(), pPopup);
        EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 1);

        const int nBorder = pPopup->VisualManagerOption();
        CRect rectWindow;
        pPopup->GetWindowRect(&rectWindow);
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        EXPECT_GT(rectBar.Width(), 20);
        EXPECT_GT(rectBar.Height(), 20);
        EXPECT_EQ(rectWindow.TopLeft(), CPoint(120, 110));
        EXPECT_EQ(rectBar.TopLeft(), CPoint(120 + nBorder, 110 + nBorder));
        EXPECT_EQ(rectWindow.Size(), CSize(rectBar.Width() + 2 * nBorder + pPopup->ShadeDepth(),
                                           rectBar.Height() + 2 * nBorder + pPopup->ShadeDepth()));
        if (c.extentKept)
        {
            EXPECT_EQ(rectBar.Size(), pBar->MeasureButtonsExtent(FALSE));
        }
        EXPECT_TRUE(::IsChild(hPopup, ::GetFocus())) << "its own control takes the keys";

        TypeKey(VK_ESCAPE);
        EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000));
        EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 0);
        EXPECT_FALSE(CVrxPPopupMenu::MenuHooksInstalled());
        EXPECT_TRUE(frame.commands.empty());
    }
}

// The picture a content popup unfolds is its bar printed while hidden, with
// its borders (a calendar bar has its own) and the calendar window in it:
// what the bar shows once the animation ends.
TEST_F(PopupContentTest, EachContentPopupOpensWithTheMenuAnimationShowingItsOwnBar)
{
    const int nSavedAnimation = CVrxPToolBar::menuAnimation;
    CVrxPToolBar::menuAnimation = CVrxPMenuAnimation::slide;
    for (const ContentPopupCase& c : contentPopupCases)
    {
        SCOPED_TRACE(c.name);
        CVrxPPopupMenu* pPopup = c.make();
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 120, 110, NULL, FALSE, TRUE));
        const HWND hPopup = pPopup->GetSafeHwnd();
        EXPECT_EQ(CVrxPMenuAnimation::slide, pPopup->AnimationType());
        CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
        EXPECT_FALSE(pBar->IsWindowVisible()) << "hidden while the picture unfolds";
        const std::vector<COLORREF> printed = PrintedPicture(*pBar);
        ASSERT_TRUE(windriver::pump_until([pPopup] { return pPopup->IsAnimationDone() != FALSE; }, 3000));
        EXPECT_TRUE(pBar->IsWindowVisible());
        // The screen may lag behind the last paint on a loaded machine.
        size_t nDiffering = 0;
        EXPECT_TRUE(windriver::pump_until([&] { return (nDiffering = DifferingPixels(printed, ScreenPixels(WindowRectOf(*pBar)))) == 0; },
                                     3000))
            << nDiffering << " of " << printed.size() << " pixels differ";
        TypeKey(VK_ESCAPE);
        EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000));
    }
    CVrxPToolBar::menuAnimation = nSavedAnimation;
}

// The first step of a sliding calendar popup, as a user sees it: the
// top of the menu, uncovered where the finished popup shows it, row for
// row. The screen is read while the animation's timer is held back.
TEST_F(PopupContentTest, TheFirstStepOfTheCalendarsSlideShowsTheTopOfItsBarWhereTheFinishedPopupDoes)
{
    const int nSavedAnimation = CVrxPToolBar::menuAnimation;
    CVrxPToolBar::menuAnimation = CVrxPMenuAnimation::slide;
    const ContentPopupCase& calendar = contentPopupCases[2];
    CVrxPPopupMenu* pPopup = calendar.make();
    CRect rectBefore(120, 110, 420, 290);
    const std::vector<COLORREF> before = ScreenPixels(rectBefore);
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 120, 110, NULL, FALSE, TRUE));
    const HWND hPopup = pPopup->GetSafeHwnd();
    ASSERT_EQ(CVrxPMenuAnimation::slide, pPopup->AnimationType());
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    ASSERT_TRUE(pBar->IsKindOf(calendar.barClass));

    CRect rectClient;
    pPopup->GetClientRect(&rectClient);
    pPopup->ClientToScreen(&rectClient);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    // Opened downwards, the slide's first step shows the popup's top rows.
    const int nShown = std::min(std::max(pBar->RowHeight(), 1), rectClient.Height());
    const int yLastShown = rectClient.top + nShown;
    ASSERT_GT(yLastShown, rectBar.top + 1) << "the first step reaches into the bar";
    // The bar's rows within that step: the first step and the finished
    // popup show them at the same place.
    const CRect rectShown(rectBar.left, rectBar.top, rectBar.right,
                          std::min(yLastShown, static_cast<int>(rectBar.bottom)));

    std::vector<COLORREF> firstStep;
    EXPECT_TRUE(RunMessagesButTimersUntil(
        [&] {
            const std::vector<COLORREF> shown = ScreenPixels(rectShown);
            const bool bSteady = shown == firstStep && ScreenPixels(rectBefore) != before;
            firstStep = shown;
            return bSteady;
        },
        3000))
        << "the first step reached the screen";
    EXPECT_FALSE(pPopup->IsAnimationDone());

    ASSERT_TRUE(windriver::pump_until([pPopup] { return pPopup->IsAnimationDone() != FALSE; }, 3000));
    size_t nDiffering = 0;
    EXPECT_TRUE(
        windriver::pump_until([&] { return (nDiffering = DifferingPixels(firstStep, ScreenPixels(rectShown))) == 0; },
                         3000))
        << nDiffering << " of " << firstStep.size() << " pixels differ";
    TypeKey(VK_ESCAPE);
    EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000));
    CVrxPToolBar::menuAnimation = nSavedAnimation;
}
