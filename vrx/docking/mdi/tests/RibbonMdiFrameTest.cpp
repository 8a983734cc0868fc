// An MDI frame with a ribbon in its caption: the ribbon becomes the frame's
// ribbon when it registers, carries a maximised child's caption buttons,
// points them at the child that becomes active, is told when a preview's
// windows are in place, and the frame keeps no menu of its own. A ribbon
// below the caption is not the frame's.

#include "docking/preview/CVrxPPrintPreviewView.h"
#include "docking/preview/tests/PreviewTestFrame.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "foundation/VrxPMessages.h"
#include "printing/CPrintPreviewState.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCaptionButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class RibbonMdiFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "ribbon mdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 730, 560)));
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }
    BOOL AddRibbon(BOOL bCaptionMode)
    {
        if (!ribbon.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 30))
            return FALSE;
        ribbon.AddCategory(new CVrxPRibbonCategory("Home"));
        ribbon.SetCaptionMode(bCaptionMode);
        frame.RegisterBar(&ribbon);
        frame.RecalcLayout();
        return TRUE;
    }
    CVrxPMDIChildWnd* OpenChild(LPCTSTR lpszTitle)
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PreviewPagesView);
        context.m_pCurrentFrame = &frame;
        CVrxPMDIChildWnd* pChild = new CVrxPMDIChildWnd;
        if (!pChild->LoadFrame(0, WS_OVERLAPPEDWINDOW, &frame, &context))
            return nullptr;
        pChild->SetWindowText(lpszTitle);
        pChild->InitialUpdateFrame(nullptr, TRUE);
        return pChild;
    }
    // The system commands of the ribbon's caption buttons, with the window
    // each one acts on.
    std::vector<std::pair<UINT, HWND>> CaptionButtons()
    {
        std::vector<std::pair<UINT, HWND>> buttons;
        CVrxPRibbonButtonsGroup& row = ribbon.TabRowElements();
        for (int i = 0; i < row.GetCount(); i++)
            if (auto* pButton = dynamic_cast<CVrxPRibbonCaptionButton*>(row.GetElement(i)))
                buttons.emplace_back(pButton->CommandId(), pButton->GetTarget());
        return buttons;
    }

    KorvoLikeFrame frame;
    CVrxPRibbonBar ribbon;
};

TEST_F(RibbonMdiFrameTest, TheRibbonCarriesTheMaximisedChildsCaptionButtons)
{
    ASSERT_TRUE(AddRibbon(TRUE));
    EXPECT_EQ(&ribbon, frame.GetFrameHelper().RibbonBar());
    CVrxPMDIChildWnd* pFirst = OpenChild("first");
    ASSERT_NE(nullptr, pFirst);
    frame.MDIRestore(pFirst);
    EXPECT_TRUE(CaptionButtons().empty()) << "a restored child keeps its own buttons";

    frame.MDIMaximize(pFirst);
    const HWND hFirst = pFirst->GetSafeHwnd();
    const std::vector<std::pair<UINT, HWND>> maximised = {
        {SC_MINIMIZE, hFirst}, {SC_RESTORE, hFirst}, {SC_CLOSE, hFirst}};
    EXPECT_EQ(maximised, CaptionButtons());
    EXPECT_EQ(NULL, ::GetMenu(frame.GetSafeHwnd())) << "the ribbon takes the menu's place";

    CVrxPMDIChildWnd* pSecond = OpenChild("second");
    ASSERT_NE(nullptr, pSecond);
    BOOL bMaximised = FALSE;
    ASSERT_EQ(pSecond, frame.MDIGetActive(&bMaximised));
    ASSERT_TRUE(bMaximised);
    for (const auto& button : CaptionButtons())
        EXPECT_EQ(pSecond->GetSafeHwnd(), button.second) << "the buttons act on the active child";

    frame.MDIRestore(pSecond);
    EXPECT_TRUE(CaptionButtons().empty());
    ribbon.DestroyWindow();
    EXPECT_EQ(nullptr, frame.GetFrameHelper().RibbonBar()) << "a ribbon gone is forgotten";
}

TEST_F(RibbonMdiFrameTest, ARibbonBelowTheCaptionIsNotTheFramesRibbon)
{
    ASSERT_TRUE(AddRibbon(FALSE));
    EXPECT_EQ(nullptr, frame.GetFrameHelper().RibbonBar());
    CVrxPMDIChildWnd* pChild = OpenChild("only");
    ASSERT_NE(nullptr, pChild);
    frame.MDIMaximize(pChild);
    EXPECT_TRUE(CaptionButtons().empty());
    EXPECT_EQ(0, ribbon.MDIButtonCount());
}

// The ribbon in the caption stays through a preview (the bar manager keeps
// it for the preview's commands, whatever its id) and lays itself out again
// once the preview's windows are in place, on the way in and on the way out.
TEST_F(RibbonMdiFrameTest, ACaptionRibbonStaysThroughAPreviewAndIsToldOnceItsWindowsAreInPlace)
{
    ASSERT_TRUE(AddRibbon(TRUE));
    ASSERT_TRUE(ribbon.IsWindowVisible());
    CVrxPMDIChildWnd* pChild = OpenChild("pages");
    ASSERT_NE(nullptr, pChild);
    const auto posted = [&](WPARAM& wParam) {
        MSG msg;
        if (!::PeekMessage(&msg, frame.GetSafeHwnd(), VrxM_POSTSETPREVIEWFRAME, VrxM_POSTSETPREVIEWFRAME, PM_REMOVE))
            return false;
        wParam = msg.wParam;
        return true;
    };
    const struct
    {
        const char* step;
        std::function<void()> act;
        BOOL preview;
    } steps[] = {
        {"into the preview",
         [&] {
             CView* pView = pChild->GetActiveView();
             pView->DoPrintPreview(pView, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState);
         },
         TRUE},
        {"out of it", [&] { frame.SendMessage(WM_CLOSE); }, FALSE},
    };
    for (const auto& s : steps)
    {
        s.act();
        EXPECT_EQ(s.preview, frame.GetBarManager().IsPrintPreview()) << s.step;
        EXPECT_TRUE(ribbon.IsWindowVisible()) << s.step;
        WPARAM wParam = 2;
        EXPECT_TRUE(posted(wParam)) << s.step;
        EXPECT_EQ(static_cast<WPARAM>(s.preview), wParam) << s.step;
    }
    EXPECT_TRUE(::IsWindow(frame.GetSafeHwnd())) << "the frame stays";
}
// The look reaches the frame again when it leaves full screen, so that a
// ribbon standing for the caption lays it out for the frame's own size.
TEST(RibbonFullScreenTest, LeavingFullScreenAppliesTheLookAgainUnderACaptionRibbon)
{
    class LookCountingFrame : public KorvoLikeFrame
    {
    public:
        int looksApplied = 0;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message != 0 && message == VrxM_CHANGEVISUALMANAGER)
                looksApplied++;
            return KorvoLikeFrame::WindowProc(message, wParam, lParam);
        }
    };
    for (const BOOL bCaptionMode : {TRUE, FALSE})
    {
        LookCountingFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, "ribbon full screen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 730, 560)));
        CVrxPRibbonBar ribbon;
        ASSERT_TRUE(ribbon.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 30));
        ribbon.AddCategory(new CVrxPRibbonCategory("Home"));
        ribbon.SetCaptionMode(bCaptionMode);
        frame.RegisterBar(&ribbon);
        frame.RecalcLayout();
        CVrxPFullScreenState& state = frame.GetFrameHelper().fullScreen;
        ASSERT_TRUE(state.EnterFullScreen(&frame, "Full screen", 0xE8F0, 0x8400));
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        frame.looksApplied = 0;
        state.LeaveFullScreen(&frame);
        EXPECT_EQ(bCaptionMode ? 1 : 0, frame.looksApplied) << "ribbon in the caption: " << bCaptionMode;
        frame.DestroyWindow();
    }
}

} // namespace
