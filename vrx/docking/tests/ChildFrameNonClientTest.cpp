// An MDI child's caption and borders drawn by a look that owns the frames'
// non-client area: only while the child shows a frame of its own, neither
// maximised nor inside a tab group.

#include "docking/tests/KorvoLikeMdi.h"
#include "themes/CVrxPVisualManager.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <map>

// Counts the non-client paints it is asked for, per window.
class CountingFrameLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(CountingFrameLook)
public:
    BOOL OwnsFrameNonClient() override { return TRUE; }
    BOOL PaintFrameNonClient(CWnd* pFrame, CObList*, int, int, int, int) override
    {
        ++paints[pFrame->GetSafeHwnd()];
        pFrame->GetWindowText(titles[pFrame->GetSafeHwnd()]);
        return TRUE;
    }
    BOOL UpdateFrameRegion(CWnd* pFrame, int cx, int cy) override
    {
        ::SetWindowRgn(pFrame->GetSafeHwnd(), ::CreateRectRgn(0, 0, cx, cy), FALSE);
        return TRUE;
    }

    static std::map<HWND, int> paints;
    // The window text each frame had when its caption was last painted.
    static std::map<HWND, CString> titles;
};
IMPLEMENT_DYNCREATE(CountingFrameLook, CVrxPVisualManager)
std::map<HWND, int> CountingFrameLook::paints;
std::map<HWND, CString> CountingFrameLook::titles;

namespace
{
class ChildFrameNonClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CountingFrameLook));
        CountingFrameLook::paints.clear();
        ASSERT_TRUE(frame.Create(nullptr, "children", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
        child = dynamic_cast<CVrxPMDIChildWnd*>(frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0));
        ASSERT_NE(nullptr, child);
        child->ShowWindow(SW_SHOWNORMAL);
        child->SetWindowPos(nullptr, 30, 20, 240, 160, SWP_NOZORDER | SWP_NOACTIVATE);
        windriver::pump();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    }
    // The paints one forced redraw of the child's frame brings.
    int PaintsOfARedraw()
    {
        CountingFrameLook::paints.clear();
        child->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        return CountingFrameLook::paints[child->GetSafeHwnd()];
    }
    BOOL HasRegion() const
    {
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        const int nType = ::GetWindowRgn(child->GetSafeHwnd(), hRgn);
        ::DeleteObject(hRgn);
        return nType != ERROR;
    }

    KorvoLikeFrame frame;
    CVrxPMDIChildWnd* child = nullptr;
};

TEST_F(ChildFrameNonClientTest, TheLookPaintsAPlainChildsFrameWithItsCaptionBand)
{
    EXPECT_TRUE(child->LookDrawsNonClient());
    EXPECT_EQ(0, child->GetStyle() & WS_BORDER) << "the look's caption replaces the Windows one";
    EXPECT_GT(PaintsOfARedraw(), 0);
    CRect rectWindow;
    child->GetWindowRect(&rectWindow);
    CRect rectClient;
    child->GetClientRect(&rectClient);
    child->ClientToScreen(&rectClient);
    EXPECT_GE(rectClient.top - rectWindow.top, ::GetSystemMetrics(SM_CYCAPTION));
}

TEST_F(ChildFrameNonClientTest, ANewTitleShowsInTheLooksCaptionAtOnce)
{
    CountingFrameLook::paints.clear();
    child->SetWindowText("renamed");
    EXPECT_GT(CountingFrameLook::paints[child->GetSafeHwnd()], 0) << "the caption is painted again";
    EXPECT_STREQ("renamed", CountingFrameLook::titles[child->GetSafeHwnd()]);

    child->MDIMaximize();
    windriver::pump();
    CountingFrameLook::paints.clear();
    child->SetWindowText("maximised");
    EXPECT_EQ(0, CountingFrameLook::paints[child->GetSafeHwnd()]) << "Windows draws a maximised child's frame";
}

TEST_F(ChildFrameNonClientTest, MaximisedOrInATabGroupTheChildIsLeftToWindows)
{
    child->MDIMaximize();
    windriver::pump();
    EXPECT_FALSE(child->LookDrawsNonClient());
    EXPECT_EQ(0, PaintsOfARedraw()) << "maximised";
    child->MDIRestore();
    windriver::pump();
    EXPECT_TRUE(child->LookDrawsNonClient());
    EXPECT_TRUE(HasRegion());

    frame.GetClientArea().EnableTabGroups(TRUE, CVrxPMDITabOptions());
    windriver::pump();
    EXPECT_FALSE(child->LookDrawsNonClient());
    EXPECT_EQ(0, PaintsOfARedraw()) << "in a tab group";
    EXPECT_FALSE(HasRegion()) << "the look's region goes with its frame";
}

// A child in a tab group has no frame: the band where its caption and
// buttons would lie is its document's, not a caption to drag or close.
TEST_F(ChildFrameNonClientTest, InATabGroupTheTopOfTheDocumentIsClientArea)
{
    frame.GetClientArea().EnableTabGroups(TRUE, CVrxPMDITabOptions());
    windriver::pump();
    CRect rectClient;
    child->GetClientRect(&rectClient);
    ASSERT_GT(rectClient.Width(), 100);
    const int y = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    for (const int x : {4, rectClient.Width() / 2, rectClient.Width() - 8, rectClient.Width() - 30})
    {
        CPoint point(x, y);
        child->ClientToScreen(&point);
        EXPECT_EQ(HTCLIENT, child->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y))) << "x " << x;
    }
}
} // namespace
