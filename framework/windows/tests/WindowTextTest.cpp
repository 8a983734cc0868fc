/*
 * Checks that AfxSetWindowText sends WM_SETTEXT only when the new text differs from the window's.
 * TextCounter counts the messages in its window procedure and then hands them on, so the text
 * really changes.
 */
#include "windows/CWnd.h"

#include <gtest/gtest.h>

namespace
{
class TextCounter : public CWnd
{
public:
    int nTextsSet = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETTEXT)
            nTextsSet++;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(WindowText, IsSetOnlyWhenItChanges)
{
    TextCounter window;
    ASSERT_TRUE(window.CreateEx(0, NULL, "Output", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    // Counting starts after creation, so only the calls below are counted.
    window.nTextsSet = 0;

    AfxSetWindowText(window.m_hWnd, "Output");
    EXPECT_EQ(0, window.nTextsSet);

    AfxSetWindowText(window.m_hWnd, "Output 2");
    AfxSetWindowText(window.m_hWnd, "");
    EXPECT_EQ(2, window.nTextsSet);
    CString text;
    window.GetWindowText(text);
    EXPECT_STREQ("", text);
    window.DestroyWindow();
}
} // namespace
