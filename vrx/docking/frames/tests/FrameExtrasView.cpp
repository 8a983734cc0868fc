// A library frame with a caption bar across its top (an icon, a message and
// a button with a command) and a user toolbar made as the customise dialog
// makes one, holding commands, and an application bar docked at the
// screen's right edge, in a virtual desktop; the screen is kept.

#include "app/AfxRegisterWndClass.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPAppBarWnd.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "docking/tests/DockingViewHarness.h"
#include "foundation/VrxPMessages.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

namespace
{
using Harness = DockingViewHarness;
const UINT captionBarId = 0xE900;

TEST(FrameExtrasView, ACaptionBarAcrossTheFrameAndAFloatingUserToolbar)
{
    // The visual manager is chosen before any window exists, so the frame and its bars are first
    // painted with it.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Frame extras"));
    // Gives the helper the ids that user toolbars may take. The first one made gets the low end,
    // 0xE828, which is checked further down.
    frame.GetFrameHelper().PrepareUserToolbars("Software\\korvo vrx frame extras view\\", 0xE828, 0xE831);
    CVrxPCaptionBar caption;
    ASSERT_TRUE(caption.CreateBar(&frame, captionBarId));
    frame.GetBarManager().AddBar(&caption);
    caption.SetIcon(::LoadIcon(NULL, IDI_INFORMATION));
    caption.SetText("The target stopped answering on COM1.", CVrxPCaptionBarLayout::alignLeft);
    caption.SetButton("Reconnect", 0x8123, CVrxPCaptionBarLayout::alignRight);
    frame.ShowWindow(SW_SHOW);
    windriver::pump_until_painted(frame);

    // The frame makes the toolbar itself and answers with its address as the message result, so
    // the test holds a pointer to an object it did not create.
    CVrxPToolBar* pBar = reinterpret_cast<CVrxPToolBar*>(
        frame.SendMessage(VrxTOOLBAR_CREATE, 0, reinterpret_cast<LPARAM>("My commands")));
    ASSERT_NE(nullptr, pBar);
    const char* const texts[] = {"Connect", "Upload", "Read flash", "Console"};
    // Commands 0x8200 to 0x8203. Each button is a temporary gone at the end of its statement, so
    // the bar has to keep copies.
    for (UINT i = 0; i < 4; i++)
        pBar->InsertButtonCopy(CVrxPToolbarButton(0x8200 + i, -1, texts[i]));
    pBar->RecalcBarLayout();
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    // The mini frame is fitted after the bar has laid out its four buttons, since its size comes
    // from that layout.
    pMiniFrame->FitToHostedBar();
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // SWP_NOSIZE makes the two zeros count for nothing: the window moves and keeps the size just
    // fitted.
    pMiniFrame->SetWindowPos(nullptr, rectFrame.left + 220, rectFrame.top + 260, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump_until_painted(frame);

    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CRect rectCaption;
    caption.GetWindowRect(&rectCaption);
    // Brings the screen rectangle into the frame's client coordinates, the same ones that
    // rectClient uses.
    frame.ScreenToClient(&rectCaption);
    EXPECT_EQ(rectClient.Width(), rectCaption.Width());
    EXPECT_EQ(0xE828, pBar->GetDlgCtrlID());
    EXPECT_EQ(4, pBar->ButtonCount());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    CRect rectMdi;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    frame.ScreenToClient(&rectMdi);
    // A rectangle's bottom is exclusive, so equal values mean that the two windows touch with
    // neither gap nor overlap.
    EXPECT_EQ(rectCaption.bottom, rectMdi.top) << "the client area starts below the caption bar";

    CVrxPAppBarWnd appBar;
    appBar.m_noSlide = TRUE;
    ASSERT_TRUE(appBar.CreateEx(WS_EX_TOOLWINDOW,
                                AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                    reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)),
                                "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), nullptr, 0));
    ASSERT_TRUE(appBar.SetSide(CVrxPAppBarWnd::sideRight));
    Harness::WaitUntilShown(appBar);
    CRect rectAppBar;
    appBar.GetWindowRect(&rectAppBar);
    // The bar is 80 pixels wide whatever size it was created with: on a screen 1024 wide it spans
    // 944 to 1024. The bottom is taken from the measured rectangle, so the height is not checked.
    EXPECT_EQ(CRect(::GetSystemMetrics(SM_CXSCREEN) - 80, 0, ::GetSystemMetrics(SM_CXSCREEN), rectAppBar.bottom),
              rectAppBar);
    // The picture is taken while the frame, the floating toolbar and the application bar are all
    // still up.
    windriver::save_screen(Harness::Shot());
    appBar.DestroyWindow();

    // The toolbar goes through the helper while its frame still exists; pBar must not be used
    // afterwards.
    frame.GetFrameHelper().DeleteUserToolbar(pBar);
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_frame_extras.bmp");
}
