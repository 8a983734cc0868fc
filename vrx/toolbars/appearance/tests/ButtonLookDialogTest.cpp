// The button appearance dialog as the user works it: opened from the
// customise context menu, choosing a user image in the picker with the mouse
// and keys, the checks OK makes, and the controls it offers per button.

#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/tests/TestBitmaps.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "gdi/CDC.h"
#include "toolbars/appearance/CVrxPButtonLookDialog.h"
#include "toolbars/appearance/CVrxPImageCanvas.h"
#include "toolbars/appearance/CVrxPImagePicker.h"
#include "controls/CEdit.h"
#include "gdi/CBrush.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "toolbars/tests/ToolBarTestResources.h"

#include "DialogScript.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// The helpers find the dialog by this title, so it must match the caption exactly as shown.
const char lookTitle[] = "Button Appearance";
// Enough user images for the picker to scroll.
const int userImageCount = 120;

// Gives each test a docked toolbar in customise mode, a shared image list and a list of 120 user
// images loaded from a temporary file. Tests describe the user's work as script steps and hand
// them to RunDialog, which runs the dialog modally while the steps act on it. Steps reach the open
// dialog through pDialog and copy what they see into locals, which are checked after the dialog
// has closed.
class ButtonLookDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Default images, image lists and customise mode are static state of the toolbar class, so
        // they are set here and undone in TearDown to keep one test from affecting the next.
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        userImagesPath = TempDirectory() + "korvo_user_images.bmp";
        // Written anew for each test, so an image edited in one does not show up in another.
        ASSERT_TRUE(WriteStripFile(userImagesPath, userImageCount));
        ASSERT_TRUE(userImages.LoadFromFile(userImagesPath.c_str()));
        CVrxPToolBar::SetUserImageList(&userImages);
        ASSERT_TRUE(frame.Create(nullptr, "appearance", WS_OVERLAPPEDWINDOW, CRect(30, 30, 630, 330)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE820));
        // X | Y, with images 0 and 1 of the shared list.
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        // Switched on last, when the bar is already docked and shown, and switched off first in
        // TearDown.
        CVrxPToolBar::SetCustomizeMode(TRUE);
    }
    void TearDown() override
    {
        CVrxPToolBar::SetCustomizeMode(FALSE);
        // TearDown also runs when an assertion in SetUp has failed, so the frame may never have
        // been created.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        // The lists are members and die with the fixture, so the toolbar class must let go of them
        // here.
        CVrxPToolBar::SetUserImageList(nullptr);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPToolBar::ForgetDefaultImages();
        ::DeleteFileA(userImagesPath.c_str());
    }

    // Runs the dialog on the button with the script working it.
    INT_PTR RunDialog(CVrxPToolbarButton& button, std::vector<ScriptStep> steps, BOOL bMenuItem = FALSE)
    {
        CVrxPButtonLookDialog dialog(&button, &userImages, &bar, 0, bMenuItem);
        // Valid only while DoModal runs. Steps may use it, but checks after RunDialog may not.
        pDialog = &dialog;
        // The script has to exist before DoModal, which does not return until a step closes the
        // dialog.
        DialogScript script(std::move(steps));
        const INT_PTR nResult = dialog.DoModal();
        scriptFinished = script.Finished();
        pDialog = nullptr;
        return nResult;
    }

    // Members are destroyed in reverse order, so the bar and the frame go before the image lists
    // they draw from.
    CVrxPToolbarImageList images;
    CVrxPToolbarImageList userImages;
    std::string userImagesPath;
    TestMdiFrame frame;
    CVrxPToolBar bar;
    CVrxPButtonLookDialog* pDialog = nullptr;
    // Tells whether the script ran to its end. Without that, the values its steps collect may
    // still be their initial ones.
    bool scriptFinished = false;
};

// NULL while the dialog is not open, which the steps use to wait for it both to appear and to go.
HWND Look()
{
    return FindDialogTitled(lookTitle);
}

HWND Control(int nID)
{
    return ::GetDlgItem(Look(), nID);
}

// A missing control answers 0 and so counts as unchecked, which lets a condition poll before the
// dialog is there.
bool Checked(int nID)
{
    return ::SendMessage(Control(nID), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Click(int nID)
{
    HWND hControl = Control(nID);
    windriver::click(hControl, ControlCentre(hControl));
}

HWND Editor()
{
    return FindDialogTitled("Edit Button Image");
}

// Null while the editor is closed or the part is of another class, so a step can wait for it.
template <class T> T* EditorPart(int nID)
{
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(::GetDlgItem(Editor(), nID)));
}

// The screen point at the centre of an editor canvas cell.
POINT CanvasCell(int x, int y)
{
    // Works like the picker's cell helper but asks the canvas for its cell size. The leading 1
    // skips a pixel at the canvas edge, and half a cell moves the point to the middle.
    CVrxPImageCanvas* pCanvas = EditorPart<CVrxPImageCanvas>(VrxPIdcImageCanvas);
    const CSize cell = pCanvas->GetCellSize();
    CPoint point(1 + x * cell.cx + cell.cx / 2, 1 + y * cell.cy + cell.cy / 2);
    pCanvas->ClientToScreen(&point);
    return point;
}

// What the canvas shows at a cell, read through its own DC.
COLORREF CanvasShows(int x, int y)
{
    CVrxPImageCanvas* pCanvas = EditorPart<CVrxPImageCanvas>(VrxPIdcImageCanvas);
    CPoint point = CanvasCell(x, y);
    // CanvasCell answers in screen coordinates for the mouse, while the canvas's own DC counts
    // from its client corner.
    pCanvas->ScreenToClient(&point);
    HDC hDC = ::GetDC(pCanvas->GetSafeHwnd());
    const COLORREF color = ::GetPixel(hDC, point.x, point.y);
    ::ReleaseDC(pCanvas->GetSafeHwnd(), hDC);
    return color;
}

// A pixel of an image of the list.
COLORREF ImagePixel(CVrxPToolbarImageList& images, int nImage, int x, int y)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // A bitmap can be selected into only one DC at a time, so the strip is put back out again
    // before returning, or the list could not draw from it.
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), images.GetStrip());
    // The images stand side by side in one strip: with images 16 wide, x = 2 of image 1 is column
    // 18.
    const COLORREF color = dc.GetPixel(nImage * images.GetImageSize().cx + x, y);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    return color;
}

// The middle of the picker's cell of an image while the list is not
// scrolled: cells of 22 x 22 from (4, 5), 4 pixels apart.
POINT PickerCell(int nImage)
{
    // Image 2 gives x = 4 + 52 + 11 = 67 and y = 16. It holds only for images in the first row.
    return POINT{4 + nImage * 26 + 11, 5 + 11};
}
} // namespace

TEST_F(ButtonLookDialogTest, TheContextMenuOpensItAndAUserImageChosenWithTheMouseGoesOnTheButton)
{
    // The test toolbar is X, separator, Y, so index 2 is Y; the next check confirms it.
    CVrxPToolbarButton* pButton = bar.ButtonAt(2);
    ASSERT_EQ(static_cast<UINT>(ID_TEST_Y), pButton->commandId);
    CPoint point = pButton->rect.CenterPoint();
    bar.ClientToScreen(&point);
    // A position counted from 0, as GetMenuItemRect expects, not a command id.
    const int nAppearanceItem = 4;
    bool bDialogClosed = false;
    // No RunDialog here, because the dialog is opened by the toolbar's own menu command. "#32768"
    // is the window class Windows gives its menus, so the first step waits for the context menu
    // and clicks the item at its screen rectangle. The last step only records that the dialog has
    // closed.
    DialogScript script({
        {[] { return ::FindWindowA("#32768", nullptr) != NULL; },
         [nAppearanceItem] {
             HWND hMenuWnd = ::FindWindowA("#32768", nullptr);
             HMENU hMenu = reinterpret_cast<HMENU>(::SendMessage(hMenuWnd, MN_GETHMENU, 0, 0));
             RECT rect = {};
             ::GetMenuItemRect(NULL, hMenu, nAppearanceItem, &rect);
             windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
             windriver::send_mouse(MOUSEEVENTF_LEFTUP, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
         }},
        {[] { return Look() != NULL; }, [] { Click(VrxPIdcUserImage); }},
        {[] { return Checked(VrxPIdcUserImage) && ::IsWindowEnabled(Control(VrxPIdcImagePicker)); },
         [] { windriver::click(Control(VrxPIdcImagePicker), PickerCell(2)); }},
        {[] { return ::IsWindowEnabled(Control(VrxPIdcEditImage)) != FALSE; }, [] { Click(IDOK); }},
        {[] { return Look() == NULL; }, [&bDialogClosed] { bDialogClosed = true; }},
    });
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
    // Gives up after 20 seconds, and the step count then shows where the script stopped.
    EXPECT_TRUE(windriver::pump_until([&] { return bDialogClosed; }, 20000)) << "steps run: " << script.StepsRun();
    EXPECT_TRUE(pButton->userImage);
    EXPECT_EQ(2, pButton->GetEffectiveImage());
    // The choice of text or image was left alone, so the button shows its image without text.
    EXPECT_TRUE(pButton->imageShown);
    EXPECT_FALSE(pButton->textShown);
}

TEST_F(ButtonLookDialogTest, KeysMoveThePickerSelectionAndScrollItsRowIntoView)
{
    // A button of the test's own, not the bar's, so the result of Cancel can be compared with a
    // known image 3.
    CVrxPToolbarButton button(ID_TEST_Y, 1, "Yankee");
    button.userImage = TRUE;
    button.AssignImage(3);
    // The initial values cannot come from the picker: -1 already stands for no selection, and a
    // scroll offset is never negative. A step that did not run therefore fails its check.
    struct Seen
    {
        int nSelected = -2;
        int nOffset = -1;
        bool bLastRowAtBottom = false;
    };
    Seen home, end, left, right, up, down;
    const auto selected = [this] {
        const CVrxPToolbarButton* pSelected = pDialog->Picker().GetSelected();
        return pSelected != nullptr ? pSelected->GetEffectiveImage() : -1;
    };
    // Records selection, offset and whether the selected cell ends exactly at the client's lower
    // edge, which is where Select puts a button it had to scroll to from above.
    const auto note = [this, selected](Seen& seen) {
        seen.nSelected = selected();
        seen.nOffset = pDialog->Picker().GetScrollOffset();
        CRect rectClient;
        pDialog->Picker().GetClientRect(&rectClient);
        const CVrxPToolbarButton* pSelected = pDialog->Picker().GetSelected();
        seen.bLastRowAtBottom =
            pSelected != nullptr && pDialog->Picker().ScrolledRect(*pSelected).bottom == rectClient.bottom;
    };
    // The first click is there for the focus, which the picker takes on a mouse press. From then
    // on each step waits for the selection the last key should give, notes it and presses the
    // next: 119, 118, 117, then 0, 1 and 2.
    const INT_PTR nResult = RunDialog(
        button,
        {
            {[] { return Look() != NULL; },
             [] { windriver::click(Control(VrxPIdcImagePicker), PickerCell(3)); }},
            {[] { return ::GetFocus() == Control(VrxPIdcImagePicker); }, [] { PressKey(VK_END); }},
            {[selected] { return selected() == userImageCount - 1; },
             [&] {
                 // Noted before the next key is pressed, since that key changes the selection
                 // again.
                 note(end);
                 PressKey(VK_LEFT);
             }},
            {[selected] { return selected() == userImageCount - 2; },
             [&] {
                 note(left);
                 PressKey(VK_UP);
             }},
            {[selected] { return selected() == userImageCount - 3; },
             [&] {
                 note(up);
                 PressKey(VK_HOME);
             }},
            {[selected] { return selected() == 0; },
             [&] {
                 note(home);
                 PressKey(VK_RIGHT);
             }},
            {[selected] { return selected() == 1; },
             [&] {
                 note(right);
                 PressKey(VK_DOWN);
             }},
            {[selected] { return selected() == 2; },
             [&] {
                 note(down);
                 Click(IDCANCEL);
             }},
        });
    EXPECT_TRUE(scriptFinished);
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(userImageCount - 1, end.nSelected);
    EXPECT_GT(end.nOffset, 0) << "the last image lies below the first page";
    // The scroll limit does not get in the way here: the rows of a page fit into the client, so
    // the offset that aligns the last row is within the maximum.
    EXPECT_TRUE(end.bLastRowAtBottom);
    EXPECT_EQ(userImageCount - 2, left.nSelected);
    EXPECT_EQ(userImageCount - 3, up.nSelected);
    EXPECT_EQ(0, home.nSelected);
    EXPECT_EQ(1, right.nSelected);
    EXPECT_EQ(2, down.nSelected);
    // The picker's selection moved six times, but only OK may carry it over to the button.
    EXPECT_EQ(3, button.GetEffectiveImage()) << "Cancel leaves the button alone";
}

TEST_F(ButtonLookDialogTest, ScrollingMovesByWholeRowsAndTheThumbOnlyWhenReleased)
{
    CVrxPToolbarButton button(ID_TEST_Y, 1, "Yankee");
    button.userImage = TRUE;
    button.AssignImage(0);
    int nStep = 0;
    int nAfterLine = -1, nAfterTrack = -1, nAfterThumb = -1, nAfterBottom = -1, nMaximum = -1;
    // One step does it all, because SendMessage returns only after the picker has handled the
    // scroll and the offset can be read at once.
    RunDialog(button, {
                          {[] { return Look() != NULL; },
                           [&] {
                               CVrxPImagePicker& picker = pDialog->Picker();
                               nStep = picker.GetCellSize().cy + CVrxPImagePicker::rowGap;
                               nMaximum = picker.GetScrollMaximum();
                               picker.SendMessage(WM_VSCROLL, SB_LINEDOWN);
                               nAfterLine = picker.GetScrollOffset();
                               // 3 * 27 + 4 = 85 lies between two rows. Tracking to it must leave
                               // the offset at 27, where the line step put it.
                               picker.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 3 * nStep + 4));
                               nAfterTrack = picker.GetScrollOffset();
                               // The same position on release is rounded: (85 + 13) / 27 = 3 rows,
                               // so the offset becomes 81.
                               picker.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3 * nStep + 4));
                               nAfterThumb = picker.GetScrollOffset();
                               picker.SendMessage(WM_VSCROLL, SB_BOTTOM);
                               nAfterBottom = picker.GetScrollOffset();
                               Click(IDCANCEL);
                           }},
                      });
    // Asserted first, because the values below mean nothing if the step never ran.
    ASSERT_TRUE(scriptFinished);
    EXPECT_EQ(27, nStep) << "cell height 15 + 7, and 5 between rows";
    EXPECT_EQ(nStep, nAfterLine);
    EXPECT_EQ(nStep, nAfterTrack) << "dragging the thumb scrolls nothing";
    EXPECT_EQ(3 * nStep, nAfterThumb) << "the release lands on the nearest whole row";
    EXPECT_EQ(nMaximum, nAfterBottom);
    // The maximum counts whole rows, so scrolling to the bottom also stops on a row.
    EXPECT_EQ(0, nMaximum % nStep);
}

TEST_F(ButtonLookDialogTest, OkAsksForAnImageOrATextThatIsMissing)
{
    // Starts without a user image, so switching to user images leaves the picker with nothing
    // selected.
    CVrxPToolbarButton button(ID_TEST_Y, 1, "Yankee");
    std::string imageMessage, textMessage;
    // OK is pressed three times. The first lacks an image, the second has image 1 but an empty
    // text while image and text is chosen, and the third has both and closes the dialog. After
    // each refusal the script waits for the message box to go and the dialog to be still there.
    const INT_PTR nResult = RunDialog(
        button,
        {
            {[] { return Look() != NULL; }, [] { Click(VrxPIdcUserImage); }},
            {[] { return Checked(VrxPIdcUserImage); }, [] { Click(IDOK); }},
            {[] { return !OpenMessageBoxText().empty(); },
             [&] {
                 // The text must be read before the box is closed, as it is gone afterwards.
                 imageMessage = OpenMessageBoxText();
                 CloseMessageBox();
             }},
            {[] { return OpenMessageBoxText().empty() && Look() != NULL; },
             [] { windriver::click(Control(VrxPIdcImagePicker), PickerCell(1)); }},
            {[this] { return pDialog->GetSelectedImage() == 1; }, [] { Click(VrxPIdcImageAndText); }},
            {[] { return Checked(VrxPIdcImageAndText); },
             [] {
                 // An empty text matters only now that the button is to show text as well as an
                 // image.
                 windriver::set_edit_text(Look(), VrxPIdcButtonText, "");
                 Click(IDOK);
             }},
            {[] { return !OpenMessageBoxText().empty(); },
             [&] {
                 textMessage = OpenMessageBoxText();
                 CloseMessageBox();
             }},
            {[] { return OpenMessageBoxText().empty() && Look() != NULL; },
             [] {
                 windriver::set_edit_text(Look(), VrxPIdcButtonText, "Yell");
                 Click(IDOK);
             }},
        });
    EXPECT_TRUE(scriptFinished);
    EXPECT_EQ(IDOK, nResult);
    // The message is searched for the sentence, so other text in the box does not matter.
    EXPECT_NE(std::string::npos, imageMessage.find("You should select an image!")) << imageMessage;
    EXPECT_NE(std::string::npos, textMessage.find("You should enter a text!")) << textMessage;
    EXPECT_TRUE(button.userImage);
    EXPECT_EQ(1, button.GetEffectiveImage());
    EXPECT_TRUE(button.textShown);
    // The text of the last, accepted OK, not the one the button came with.
    EXPECT_EQ(CString("Yell"), button.text);
}

TEST_F(ButtonLookDialogTest, TheControlsOfferWhatTheButtonAllows)
{
    // One row per kind of button: the first three flags set up the dialog, the last four are the
    // states expected when it opens.
    struct Case
    {
        const char* name;
        BOOL bMenuItem;
        BOOL bLocked;
        BOOL bTextBelow;
        // Enabled: image only, user image radio, default image radio, picker.
        bool imageOnly, userRadio, defaultRadio, picker;
    };
    // The picker is expected disabled in every row, because none of these buttons starts with a
    // user image.
    const Case cases[] = {
        {"toolbar button", FALSE, FALSE, FALSE, true, true, true, false},
        {"menu item", TRUE, FALSE, FALSE, false, true, true, false},
        {"text below its image", FALSE, FALSE, TRUE, false, true, true, false},
        {"locked button", FALSE, TRUE, FALSE, true, false, false, false},
    };
    for (const Case& c : cases)
    {
        // A new button for each row, so that lock and text position do not carry over.
        CVrxPToolbarButton button(ID_TEST_Y, 1, "Yankee");
        button.locked = c.bLocked;
        button.textBelow = c.bTextBelow;
        // The picker starts as true, the opposite of what each row expects, so a row whose step
        // never ran fails.
        bool imageOnly = false, userRadio = false, defaultRadio = false, picker = true;
        RunDialog(
            button,
            {
                {[] { return Look() != NULL; },
                 [&] {
                     imageOnly = ::IsWindowEnabled(Control(VrxPIdcImageOnly)) != FALSE;
                     userRadio = ::IsWindowEnabled(Control(VrxPIdcUserImage)) != FALSE;
                     defaultRadio = ::IsWindowEnabled(Control(VrxPIdcDefaultImage)) != FALSE;
                     picker = ::IsWindowEnabled(Control(VrxPIdcImagePicker)) != FALSE;
                     Click(IDCANCEL);
                 }},
            },
            c.bMenuItem);
        // The row's name is added to the message, since all rows share these lines.
        EXPECT_EQ(c.imageOnly, imageOnly) << c.name;
        EXPECT_EQ(c.userRadio, userRadio) << c.name;
        EXPECT_EQ(c.defaultRadio, defaultRadio) << c.name;
        EXPECT_EQ(c.picker, picker) << c.name;
    }
}

TEST_F(ButtonLookDialogTest, TheDefaultImagePreviewIsAtMost16PixelsSquare)
{
    CVrxPToolbarButton button(ID_TEST_Y, 1, "Yankee");
    CRect rect;
    RunDialog(button, {{[] { return Look() != NULL; },
                        [&] {
                            // Copied while the dialog is open; by the time of the checks it no
                            // longer exists.
                            rect = pDialog->DefaultImageRect();
                            Click(IDCANCEL);
                        }}});
    ASSERT_TRUE(scriptFinished);
    // The upper limits alone would also accept an empty rectangle.
    EXPECT_GT(rect.Width(), 0);
    EXPECT_LE(rect.Width(), CVrxPButtonLookDialog::defaultImageLimit);
    EXPECT_LE(rect.Height(), CVrxPButtonLookDialog::defaultImageLimit);
}

// A locked button's preview is the button as its bar draws it, so a
// disabled one shows greyed.
TEST_F(ButtonLookDialogTest, ALockedButtonsPreviewIsTheButtonAsItsBarDrawsIt)
{
    // The test gathers the image's colours that are not system greys, then counts how many preview
    // pixels have one of them. An enabled button must show some, a disabled one none.
    CVrxPToolbarButton* pButton = bar.ButtonAt(bar.IndexOfCommand(ID_TEST_Y));
    ASSERT_NE(nullptr, pButton);
    pButton->locked = TRUE;
    CVrxPToolbarImageList* pImages = bar.ImagesFor(*pButton);
    ASSERT_NE(nullptr, pImages);
    const CVrxPGlobals& globals = VrxPGlobals();
    // Greyed drawing uses greys of this kind, so they say nothing about whether the image is shown
    // in colour and are left out.
    const std::set<COLORREF> greys = {globals.colorFace, globals.colorShade, globals.colorLight,
                                      globals.colorDarkShade, globals.colorLightEdge};
    std::set<COLORREF> imageColours;
    const CSize size = pImages->GetImageSize();
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++)
            if (greys.count(ImagePixel(*pImages, pButton->GetEffectiveImage(), x, y)) == 0)
                imageColours.insert(ImagePixel(*pImages, pButton->GetEffectiveImage(), x, y));
    // With no colour to look for, the count would be 0 in both rounds and the disabled round would
    // prove nothing.
    ASSERT_FALSE(imageColours.empty());
    // The enabled round comes first and shows that the colours can be found in the preview at all.
    for (const BOOL bDisabled : {FALSE, TRUE})
    {
        if (bDisabled)
            pButton->style |= CVrxPToolbarButton::styleDisabled;
        int nInColour = 0;
        RunDialog(*pButton, {{[] { return Look() != NULL; },
                              [&] {
                                  // Paints whatever is still pending, so the pixels read below are
                                  // those of the finished preview.
                                  pDialog->UpdateWindow();
                                  const CRect rect = pDialog->DefaultImageRect();
                                  HDC hDC = ::GetDC(pDialog->GetSafeHwnd());
                                  for (int y = rect.top; y < rect.bottom; y++)
                                      for (int x = rect.left; x < rect.right; x++)
                                          nInColour += imageColours.count(::GetPixel(hDC, x, y)) != 0;
                                  ::ReleaseDC(pDialog->GetSafeHwnd(), hDC);
                                  Click(IDCANCEL);
                              }}});
        ASSERT_TRUE(scriptFinished);
        if (bDisabled)
            EXPECT_EQ(0, nInColour) << "greyed";
        else
            EXPECT_GT(nInColour, 0);
    }
    // The button belongs to the fixture's bar, so both changes are taken back.
    pButton->style &= ~CVrxPToolbarButton::styleDisabled;
    pButton->locked = FALSE;
}

// A button hosting a control, whose colours it gives.
class ColouringHostButton : public CVrxPToolbarButton
{
public:
    // Both are set by the test. With a NULL brush the picker would turn to its base class for the
    // colours.
    HWND hosted = NULL;
    HBRUSH brush = NULL;
    HWND HostedWindowHandle() const override { return hosted; }
    HBRUSH HostedControlColor(CDC*, UINT) override { return brush; }
};

TEST(ImagePickerTest, AHostedControlTakesItsButtonsColoursAndOthersThePickersOwn)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "picker colours", WS_OVERLAPPEDWINDOW, CRect(30, 30, 330, 230)));
    // The picker stands directly on a frame, without the dialog and without an image list; the
    // colours need neither.
    CVrxPImagePicker picker;
    ASSERT_TRUE(picker.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 200, 150), &frame, 1));
    CEdit hosted;
    // Both edits are children of the picker, since a control asks its parent for its colours. Only
    // this one is named by a button.
    ASSERT_TRUE(hosted.Create(WS_CHILD, CRect(0, 0, 40, 20), &picker, 2));
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD, CRect(0, 30, 40, 50), &picker, 3));
    CBrush brush(RGB(10, 200, 30));
    ColouringHostButton button;
    button.hosted = hosted.GetSafeHwnd();
    button.brush = static_cast<HBRUSH>(brush.GetSafeHandle());
    picker.AddButton(&button);
    HDC hDC = ::GetDC(hosted.GetSafeHwnd());
    // Sends the message the edit itself would send when painting, and takes the answer as the
    // brush.
    const auto colourFor = [&](CEdit& edit) {
        return reinterpret_cast<HBRUSH>(
            picker.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(edit.GetSafeHwnd())));
    };
    EXPECT_EQ(button.brush, colourFor(hosted));
    // No listed button owns this window, so the search ends without a match and the base class
    // answers.
    EXPECT_NE(button.brush, colourFor(other));
    ::ReleaseDC(hosted.GetSafeHwnd(), hDC);
    // The button is declared after the picker and so destroyed before it; clearing first keeps the
    // picker from holding a dead pointer.
    picker.Clear();
    frame.DestroyWindow();
}

TEST_F(ButtonLookDialogTest, AnImageEditedWithTheRectangleToolIsWrittenBackToTheUserImages)
{
    CVrxPToolbarButton button(ID_TEST_Y, 1, "Yankee");
    button.userImage = TRUE;
    button.AssignImage(0);
    // Remembered before the edit, so that the inside of the rectangle can be shown to be
    // unchanged.
    const COLORREF inBlock = ImagePixel(userImages, 0, 3, 3);
    // The tool draws in black, so a black pixel here could not tell a hollow rectangle from a
    // filled one.
    ASSERT_NE(RGB(0, 0, 0), inBlock);
    const INT_PTR nResult = RunDialog(
        button,
        {
            {[] { return Look() != NULL; }, [] { windriver::click(Control(VrxPIdcImagePicker), PickerCell(0)); }},
            {[] { return ::IsWindowEnabled(Control(VrxPIdcEditImage)) != FALSE; }, [] { Click(VrxPIdcEditImage); }},
            {[] { return Editor() != NULL && EditorPart<CVrxPToolBar>(0xE800) != nullptr; },
             [] {
                 // The editor's palette is a toolbar too: the tool is found by its command id and
                 // clicked at the centre of its button.
                 CVrxPToolBar* pPalette = EditorPart<CVrxPToolBar>(0xE800);
                 const CVrxPToolbarButton* pTool = pPalette->ButtonAt(pPalette->IndexOfCommand(VrxPIdEditorRectangle));
                 windriver::click(pPalette->GetSafeHwnd(), pTool->rect.CenterPoint());
             }},
            {[] {
                 return EditorPart<CVrxPImageCanvas>(VrxPIdcImageCanvas)->GetTool() == CVrxPImageCanvas::toolRectangle;
             },
             [] {
                 // The drag goes from cell (2, 2) over (4, 3) to (5, 4), so the outline covers
                 // columns 2 to 5 and rows 2 to 4 and leaves only (3, 3) and (4, 3) inside. The
                 // next step waits for the far corner to turn black before it presses OK.
                 windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, CanvasCell(2, 2));
                 windriver::send_mouse(0, CanvasCell(4, 3));
                 windriver::send_mouse(MOUSEEVENTF_LEFTUP, CanvasCell(5, 4));
             }},
            {[] { return CanvasShows(5, 4) == RGB(0, 0, 0); }, [] { windriver::press_button(Editor(), IDOK); }},
            {[] { return Editor() == NULL && Look() != NULL; }, [] { Click(IDCANCEL); }},
        });
    EXPECT_TRUE(scriptFinished);
    // The editor's OK has already written to the list, so cancelling the appearance dialog does
    // not undo the edit.
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(RGB(0, 0, 0), ImagePixel(userImages, 0, 2, 2));
    EXPECT_EQ(RGB(0, 0, 0), ImagePixel(userImages, 0, 5, 4));
    EXPECT_EQ(inBlock, ImagePixel(userImages, 0, 3, 3)) << "inside the hollow rectangle";
    // The images share one strip, so a write at the wrong offset would show up in the neighbour.
    EXPECT_NE(RGB(0, 0, 0), ImagePixel(userImages, 1, 2, 2)) << "the next image is untouched";
    EXPECT_TRUE(userImages.IsModified());
}

TEST_F(ButtonLookDialogTest, ThePickerShowsTheUserImagesInRows)
{
    CVrxPToolbarButton button(ID_TEST_Y, 1, "Yankee");
    button.userImage = TRUE;
    button.AssignImage(0);
    std::vector<COLORREF> shown;
    RunDialog(button, {{[] { return Look() != NULL; },
                        [&] {
                            CVrxPImagePicker& picker = pDialog->Picker();
                            // Forces the pending paint, as the pixels are read straight from the
                            // screen DC.
                            picker.UpdateWindow();
                            HDC hDC = ::GetDC(picker.GetSafeHwnd());
                            // Inside each image's block (x 2..9, y 3..8): the
                            // image starts 3 into its cell and is centred in
                            // its height.
                            for (int i = 0; i < 4; i++)
                            {
                                const CRect rect = picker.ScrolledRect(*picker.GetButton(i));
                                // Half the padding of 6 puts the image 3 into the cell, and (22 -
                                // 15) / 2 = 3 centres it in height. Adding 5 both ways reaches
                                // pixel (5, 5) of the image, well inside its block. For image 0
                                // that is client point (12, 13).
                                shown.push_back(::GetPixel(hDC, rect.left + 3 + 5, rect.top + (22 - 15) / 2 + 5));
                            }
                            ::ReleaseDC(picker.GetSafeHwnd(), hDC);
                            Click(IDCANCEL);
                        }}});
    ASSERT_TRUE(scriptFinished);
    // Stops here if fewer pixels were read, because the loop below indexes all four.
    ASSERT_EQ(4u, shown.size());
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(BlockColor(i), shown[i]) << "image " << i;
}
