#include "app/AfxMessageBox.h"
#include "app/CWinApp.h"

#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{
// The message box captioned lpszCaption that shows the text, or NULL.
HWND FindMessageBox(LPCTSTR lpszCaption, LPCTSTR lpszText)
{
    for (HWND hWnd = FindWindow("#32770", lpszCaption); hWnd != NULL;
         hWnd = FindWindowEx(NULL, hWnd, "#32770", lpszCaption))
    {
        char szText[64] = "";
        GetDlgItemText(hWnd, 0xFFFF, szText, sizeof szText);
        if (std::string(szText) == lpszText)
            return hWnd;
    }
    return NULL;
}

// Both boxes at once: closing a message box takes Wine a while without a
// window manager.
TEST(AfxMessageBox, FromWorkerThreadsWithTheAppNameAndNoOwner)
{
    CWinApp app("message box test");
    int nTextResult = 0;
    int nResourceResult = 0;
    std::thread textWorker([&] { nTextResult = AfxMessageBox("Worker says hello", MB_OKCANCEL); });
    std::thread resourceWorker([&] { nResourceResult = AfxMessageBox(AFX_IDS_IDLEMESSAGE); });

    HWND hTextBox =
        windriver::wait_for([] { return FindMessageBox("message box test", "Worker says hello"); }, 5000);
    HWND hResourceBox = windriver::wait_for([] { return FindMessageBox("message box test", "Ready"); }, 5000);
    EXPECT_NE(HWND(NULL), hTextBox);
    EXPECT_NE(HWND(NULL), hResourceBox);
    EXPECT_EQ(HWND(NULL), GetWindow(hTextBox, GW_OWNER));
    EXPECT_EQ(HWND(NULL), GetWindow(hResourceBox, GW_OWNER));
    // MB_OK has no Cancel button, MB_OKCANCEL has.
    EXPECT_EQ(HWND(NULL), GetDlgItem(hResourceBox, IDCANCEL));
    EXPECT_NE(HWND(NULL), GetDlgItem(hTextBox, IDCANCEL));

    PostMessage(hTextBox, WM_COMMAND, IDCANCEL, 0);
    PostMessage(hResourceBox, WM_COMMAND, IDOK, 0);
    textWorker.join();
    resourceWorker.join();
    EXPECT_EQ(IDCANCEL, nTextResult);
    EXPECT_EQ(IDOK, nResourceResult);
}
} // namespace
