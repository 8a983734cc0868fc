// The button appearance dialog over a customised toolbar, with a user
// image chosen, and the image editor opened on that image with a rectangle
// drawn, in a virtual desktop, with a picture of each.

#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/tests/TestBitmaps.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/appearance/CVrxPButtonLookDialog.h"
#include "toolbars/appearance/CVrxPImageCanvas.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"
#include "toolbars/tests/DockedBarFrame.h"
#include "toolbars/tests/ToolBarTestResources.h"

#include "DialogScript.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Main may replace this path. It has to end in a dot and three letters, because ShotNamed counts
// four characters back from the end.
std::string g_shot = "vrx_button_appearance.bmp";

// Puts the suffix before the extension: "_editor" turns the default into
// "vrx_button_appearance_editor.bmp".
std::string ShotNamed(const char* lpszSuffix)
{
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, lpszSuffix);
    return shot;
}

// Looked up afresh at each call, since the dialogs open and close while the script runs; NULL
// until the dialog is there.
HWND DialogPart(const char* lpszTitle, int nID)
{
    return ::GetDlgItem(FindDialogTitled(lpszTitle), nID);
}

// Gives null while the editor is closed or when the part has another class, so a script condition
// can poll it.
template <class T> T* EditorPart(int nID)
{
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(DialogPart("Edit Button Image", nID)));
}

// Cells start one pixel inside the canvas. With cells 10 pixels wide, column 8 would have its
// centre at 1 + 80 + 5 = 86, before the change to screen coordinates.
POINT CanvasCell(int x, int y)
{
    CVrxPImageCanvas* pCanvas = EditorPart<CVrxPImageCanvas>(VrxPIdcImageCanvas);
    const CSize cell = pCanvas->GetCellSize();
    CPoint point(1 + x * cell.cx + cell.cx / 2, 1 + y * cell.cy + cell.cy / 2);
    pCanvas->ClientToScreen(&point);
    return point;
}
} // namespace

TEST(ButtonAppearanceView, TheAppearanceDialogAndTheImageEditor)
{
    CVrxPToolbarImageList images;
    CVrxPToolbarImageList userImages;
    // The toolbar class keeps pointers to these local lists, so they are taken back at the end of
    // the test.
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    const std::string path = TempDirectory() + "korvo_view_user_images.bmp";
    ASSERT_TRUE(WriteStripFile(path, 30));
    ASSERT_TRUE(userImages.LoadFromFile(path.c_str()));
    CVrxPToolBar::SetUserImageList(&userImages);
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "Button appearance", CRect(20, 20, 620, 320)));
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
    ASSERT_TRUE(DockAndShow(frame, bar));
    CVrxPToolBar::SetCustomizeMode(TRUE);

    CVrxPToolbarButton* pButton = bar.ButtonAt(2);
    pButton->textShown = TRUE;
    pButton->text = "Yankee";
    CVrxPButtonLookDialog dialog(pButton, &userImages, &bar, 0, FALSE);
    const char look[] = "Button Appearance";
    // Each step pairs a condition with the action to take once it holds. The picker click aims at
    // image 4: cells begin at x = 4 and are 26 apart, so 4 + 104 + 11 = 119 is the middle of the
    // fifth cell.
    DialogScript script({
        {[&] { return FindDialogTitled(look) != NULL; },
         [&] {
             HWND hRadio = DialogPart(look, VrxPIdcUserImage);
             windriver::click(hRadio, ControlCentre(hRadio));
         }},
        {[&] { return ::IsWindowEnabled(DialogPart(look, VrxPIdcImagePicker)) != FALSE; },
         [&] { windriver::click(DialogPart(look, VrxPIdcImagePicker), POINT{4 + 4 * 26 + 11, 16}); }},
        {[&] { return ::IsWindowEnabled(DialogPart(look, VrxPIdcEditImage)) != FALSE; },
         [&] {
             // The picture is taken from the screen, so painting has to be finished first.
             windriver::pump_until_painted(FindDialogTitled(look));
             windriver::save_screen(g_shot);
             HWND hEdit = DialogPart(look, VrxPIdcEditImage);
             windriver::click(hEdit, ControlCentre(hEdit));
         }},
        {[] { return EditorPart<CVrxPToolBar>(0xE800) != nullptr; },
         [] {
             CVrxPToolBar* pPalette = EditorPart<CVrxPToolBar>(0xE800);
             const CVrxPToolbarButton* pTool = pPalette->ButtonAt(pPalette->IndexOfCommand(VrxPIdEditorRectangle));
             windriver::click(pPalette->GetSafeHwnd(), pTool->rect.CenterPoint());
         }},
        {[] {
             return EditorPart<CVrxPImageCanvas>(VrxPIdcImageCanvas)->GetTool() == CVrxPImageCanvas::toolRectangle;
         },
         [] {
             // Press, move with the button held, then release: the rectangle runs from cell (1, 1)
             // to cell (12, 11).
             windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, CanvasCell(1, 1));
             windriver::send_mouse(0, CanvasCell(8, 8));
             windriver::send_mouse(MOUSEEVENTF_LEFTUP, CanvasCell(12, 11));
         }},
        {[] { return ::GetCapture() == NULL; },
         [] {
             // The step's condition waits for the mouse capture to end, so the drag is complete
             // before the picture is taken.
             windriver::pump_until_painted(FindDialogTitled("Edit Button Image"));
             windriver::save_screen(ShotNamed("_editor"));
             windriver::press_button(FindDialogTitled("Edit Button Image"), IDOK);
         }},
        {[&] { return FindDialogTitled("Edit Button Image") == NULL && FindDialogTitled(look) != NULL; },
         [&] { windriver::press_button(FindDialogTitled(look), IDOK); }},
    });
    // The script does its work while this modal loop runs.
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(pButton->userImage);
    // The image under the picker click, now on the button itself.
    EXPECT_EQ(4, pButton->GetEffectiveImage());
    CVrxPToolBar::SetCustomizeMode(FALSE);
    // The frame goes while both image lists are still set; only then are the static pointers
    // cleared, before the lists leave scope.
    frame.DestroyWindow();
    CVrxPToolBar::SetUserImageList(nullptr);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    ::DeleteFileA(path.c_str());
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Read after InitGoogleTest, which removes its own flags from the arguments.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    return RUN_ALL_TESTS();
}
