// A toolbar with images whose text labels the customise sheet's Toolbars
// page switches on, in a virtual desktop; the screen is kept with the
// labels shown, and the bar alone with them and without, and with them
// under large images.

#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPToolbarsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "ScreenPicture.h"
#include "DockedBarFrame.h"
#include "ToolBarTestResources.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Base name of the pictures. It is settled in main before the test runs, and ShotNamed derives the
// other names from it.
std::string g_shot = "vrx_text_labels.bmp";

std::string ShotNamed(const char* suffix)
{
    // Cuts the last four characters, so the name has to end in a three-letter extension:
    // "vrx_text_labels.bmp" with "_off" becomes "vrx_text_labels_off.bmp".
    return g_shot.substr(0, g_shot.size() - 4) + suffix + ".bmp";
}

void Redraw(CWnd& wnd)
{
    // RDW_UPDATENOW paints before the call returns and RDW_FRAME takes in the borders and caption;
    // the pump then handles what was posted meanwhile, so a picture saved next shows finished
    // windows.
    wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    windriver::pump();
}

TEST(TextLabelsView, TheToolbarsPageShowsLabelsUnderTheImages)
{
    // Declared before the frame and the bar so that it outlives both; the shared pointer to it is
    // taken back before the test returns.
    CVrxPToolbarImageList images;
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "Text labels", CRect(20, 20, 620, 420)));
    CVrxPToolBar standard;
    ASSERT_TRUE(CreateBarOn(frame, standard));
    standard.SetWindowText("Standard");
    ASSERT_TRUE(standard.LoadToolbarResource(IDR_TEST_TOOLBAR));
    ASSERT_EQ(3, standard.ButtonCount());
    standard.ButtonAt(0)->text = "Connect";
    standard.ButtonAt(2)->text = "Upgrade";
    ASSERT_TRUE(DockAndShow(frame, standard));
    // The texts are already set when the plain size is measured, so any growth later comes from
    // the switch and not from the texts.
    standard.RecalcBarLayout();
    frame.RecalcLayout();
    Redraw(frame);
    CRect plain;
    standard.GetWindowRect(&plain);
    windriver::save_screen(ShotNamed("_off"));

    CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, FALSE, 0x2F);
    ASSERT_TRUE(pSheet->Create());
    pSheet->SetWindowPos(nullptr, 120, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pSheet->SetActivePage(pSheet->GetToolbarsPage());
    CVrxPToolbarsPage& page = *pSheet->GetToolbarsPage();
    CVrxPBarCheckList& list = page.GetToolbarList();
    list.SetCurSel(list.FindStringExact(-1, "Standard"));
    // SetCurSel sends no LBN_SELCHANGE, so the page is told by hand which bar is chosen.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(VrxPIdcToolbarList, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
    const HWND hLabels = ::GetDlgItem(page.GetSafeHwnd(), VrxPIdcTextLabels);
    ASSERT_TRUE(::IsWindowEnabled(hLabels));
    ::SendMessage(hLabels, BM_CLICK, 0, 0);
    windriver::pump();
    EXPECT_TRUE(standard.HasTextLabels());
    CRect labelled;
    standard.GetWindowRect(&labelled);
    EXPECT_GT(labelled.Height(), plain.Height()) << "the labels sit under the images";
    Redraw(frame);
    Redraw(*pSheet);
    // Taken while the sheet is still open; the "_on" picture follows once it has closed.
    windriver::save_screen(g_shot);

    ::SendMessage(pSheet->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    windriver::pump();
    Redraw(frame);
    windriver::save_screen(ShotNamed("_on"));

    // Large images keep their labels under them.
    const CSize smallImage = standard.EffectiveImageSize(images);
    // Copied, since the switch to large images lays the button out again.
    const CRect smallButton = standard.ButtonAt(0)->rect;
    CVrxPToolBar::SetLargeIcons(TRUE);
    frame.RecalcLayout();
    Redraw(frame);
    const CSize largeImage = standard.EffectiveImageSize(images);
    EXPECT_GT(largeImage.cy, smallImage.cy);
    EXPECT_TRUE(standard.HasTextLabels());
    // The padding grows with the images; the label row stays.
    EXPECT_GE(standard.ButtonAt(0)->rect.Height(), smallButton.Height() + largeImage.cy - smallImage.cy);
    windriver::save_screen(ShotNamed("_large"));
    // The large-icon switch and the shared list are static and would outlast this test, so both
    // are put back, the list only after the frame that draws from it is gone.
    CVrxPToolBar::SetLargeIcons(FALSE);
    frame.DestroyWindow();
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPToolBar::ForgetDefaultImages();
}
} // namespace

int main(int argc, char** argv)
{
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
