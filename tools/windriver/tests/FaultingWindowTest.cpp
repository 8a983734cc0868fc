// A window procedure that raises an access violation as its window is
// destroyed. The desktop's dispatcher of the window callbacks it makes
// itself (those of a window's creation, move and end) catches it and lets it
// pass, so the test passes by itself: only the runner's look at the
// exceptions Wine reports fails it.

#include <gtest/gtest.h>

#include <windows.h>

namespace
{
bool reached = false;

LRESULT CALLBACK FaultingProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage != WM_DESTROY)
        return ::DefWindowProcA(hWnd, nMessage, wParam, lParam);
    reached = true;
    // Null, which the compiler cannot know: the write is made as written.
    auto* pNowhere = reinterpret_cast<volatile int*>(::GetModuleHandleA("no such module.dll"));
    *pNowhere = 1;
    return 0;
}

TEST(FaultingWindow, AnAccessViolationInAWindowProcedurePassesUnseen)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FaultingProc;
    windowClass.hInstance = ::GetModuleHandleA(NULL);
    windowClass.lpszClassName = "KorvoFaultingWindow";
    ASSERT_NE(0, ::RegisterClassA(&windowClass));
    const HWND window = ::CreateWindowExA(0, windowClass.lpszClassName, "faulting", WS_POPUP, 0, 0, 100, 100, NULL,
                                         NULL, windowClass.hInstance, NULL);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(::DestroyWindow(window));
    EXPECT_TRUE(reached);
}
} // namespace
