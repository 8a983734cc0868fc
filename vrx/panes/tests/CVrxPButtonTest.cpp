/*
 * Tests the library's buttons and the dialog that hosts them. The drawing, kind and image tests
 * work on single buttons and read pixels or state directly. The input tests open a
 * ButtonTestDialog on the screen, play mouse and keyboard steps through PlayInput, and compare the
 * state of the buttons with the commands the dialog recorded. The dialog tests send or hand
 * messages straight to the dialog to check its background, command counting, wheel routing and
 * popup guard. The library is started before a test creates its first window.
 */
#include "app/CWinApp.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/CVrxPButton.h"
#include "panes/CVrxPDialogHelper.h"
#include "tests/ButtonTestDialog.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// The canvases start filled with this colour, so a pixel that still has it was not drawn on. That
// holds only while no frame or face colour is this same magenta.
const COLORREF untouched = RGB(255, 0, 255);

// Opens the parts of the button that draw its frame and hold its images.
class ProbedButton : public CVrxPButton
{
public:
    using CVrxPButton::DrawBorder;
    using CVrxPButton::DrawItem;
    COLORREF TransparentColorOfNormalImage() const { return m_images[0].GetTransparentColor(); }
    int NormalImageCount() const { return m_images[0].GetCount(); }
};

// Makes a DIB section of the given depth filled with one colour. The caller owns the result and
// must delete it or hand it on. The bitmap is taken out of the memory DC before the return,
// because GDI lets a bitmap be selected into only one DC at a time.
HBITMAP MakeBitmap(int nWidth, int nHeight, WORD nBits, COLORREF color)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = nBits;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    HDC hDC = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    HBRUSH hBrush = ::CreateSolidBrush(color);
    RECT rect = {0, 0, nWidth, nHeight};
    ::FillRect(hDC, &rect, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return hBitmap;
}

// One row of the frame table: the button state that goes in, then three probed pixels and the
// remaining content rectangle that must come out.
struct BorderCase
{
    const char* name;
    int borderStyle;
    BOOL hot;
    BOOL pushed;
    BOOL checked;
    // Expected colours at (0, 0), (1, 1) and the outer bottom-right corner,
    // as indexes into the frame colours below; -1 untouched.
    int outer;
    int inner;
    int outerBottomRight;
    // The content rectangle the border leaves of (0, 0, 40, 20).
    RECT content;
};

// The values count up from 0, which leaves -1 free to mean an untouched pixel.
enum FrameColor
{
    lightEdge,
    light,
    shade,
    darkShade
};

// Turns a table index into a colour at the time of the check. The table itself is built before the
// tests run, when the library's colours need not be set yet, so its rows hold indexes and not
// colours.
COLORREF FrameColorOf(int nIndex)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    switch (nIndex)
    {
    case lightEdge:
        return globals.colorLightEdge;
    case light:
        return globals.colorLight;
    case shade:
        return globals.colorShade;
    case darkShade:
        return globals.colorDarkShade;
    // The -1 of the table ends up here and expects the canvas fill to have survived.
    default:
        return untouched;
    }
}

class ButtonBorderTest : public ::testing::TestWithParam<BorderCase>
{
};

// The classic frames, as an unthemed button draws them.
TEST_P(ButtonBorderTest, DrawsItsFrameAndInsetsItsContent)
{
    VrxPStartLibrary();
    const BorderCase& c = GetParam();
    ProbedButton button;
    button.borderStyle = c.borderStyle;
    button.highlighted = c.hot;
    button.pushed = c.pushed;
    // A check is only taken by a button that was created as a check box or radio button, so this
    // row needs a real window for a moment. The window is gone again before the drawing, and the
    // last assertion makes sure that the checked state outlives it.
    if (c.checked)
    {
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        ASSERT_TRUE(button.Create("", WS_CHILD | BS_AUTOCHECKBOX, CRect(0, 0, 40, 20), &parent, 1));
        button.SetCheck(BST_CHECKED);
        button.DestroyWindow();
        parent.DestroyWindow();
        ASSERT_TRUE(button.IsChecked());
    }
    TestCanvas canvas(40, 20, untouched);
    CRect rect(0, 0, 40, 20);
    // The rectangle is passed in whole and comes back reduced to the content. Flat idle gives (2,
    // 2, 38, 18), two pixels off each side even though nothing is drawn; 3D pushed gives (4, 4,
    // 38, 18), with two more off the left and top for the pushed look.
    button.DrawBorder(&canvas.DC(), rect, 0);
    EXPECT_EQ(FrameColorOf(c.outer), canvas.Pixel(0, 0)) << c.name;
    EXPECT_EQ(FrameColorOf(c.inner), canvas.Pixel(1, 1)) << c.name;
    // Right and bottom edges are exclusive, so (39, 19) is the last pixel of the 40 by 20 button.
    EXPECT_EQ(FrameColorOf(c.outerBottomRight), canvas.Pixel(39, 19)) << c.name;
    EXPECT_EQ(CRect(c.content), rect) << c.name;
}

// The rows show that a press looks pushed only with the pointer over the button: "3D pushed" swaps
// the light and dark edges, while "3D pushed, pointer out" expects the same as "3D idle". A check
// needs no pointer, as "flat checked" shows. Tests are named by row index because the row names
// contain spaces and commas, which gtest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    EveryStyle, ButtonBorderTest,
    ::testing::Values(BorderCase{"none", CVrxPButton::borderNone, TRUE, FALSE, FALSE, -1, -1, -1, {2, 2, 38, 18}},
                      BorderCase{"flat idle", CVrxPButton::borderFlat, FALSE, FALSE, FALSE, -1, -1, -1, {2, 2, 38, 18}},
                      BorderCase{"flat hot", CVrxPButton::borderFlat, TRUE, FALSE, FALSE, lightEdge, -1, darkShade,
                                 {2, 2, 38, 18}},
                      BorderCase{"semi-flat idle", CVrxPButton::borderSemiFlat, FALSE, FALSE, FALSE, lightEdge, -1,
                                 darkShade, {2, 2, 38, 18}},
                      BorderCase{"semi-flat hot", CVrxPButton::borderSemiFlat, TRUE, FALSE, FALSE, lightEdge, light,
                                 darkShade, {2, 2, 38, 18}},
                      BorderCase{"3D idle", CVrxPButton::border3D, FALSE, FALSE, FALSE, lightEdge, light, darkShade,
                                 {2, 2, 38, 18}},
                      BorderCase{"3D pushed", CVrxPButton::border3D, TRUE, TRUE, FALSE, darkShade, shade, lightEdge,
                                 {4, 4, 38, 18}},
                      BorderCase{"3D pushed, pointer out", CVrxPButton::border3D, FALSE, TRUE, FALSE, lightEdge,
                                 light, darkShade, {2, 2, 38, 18}},
                      BorderCase{"flat pushed", CVrxPButton::borderFlat, TRUE, TRUE, FALSE, darkShade, -1, lightEdge,
                                 {4, 4, 38, 18}},
                      BorderCase{"flat checked", CVrxPButton::borderFlat, FALSE, FALSE, TRUE, darkShade, -1,
                                 lightEdge, {4, 4, 38, 18}}),
    [](const ::testing::TestParamInfo<BorderCase>& info) { return std::to_string(info.index); });

// A checked check box or radio button looks pushed in, with a lightened
// face; unchecked it is a raised button like any other. Drawn whole, as
// WM_DRAWITEM draws it, for both kinds.
TEST(ButtonCheckedLookTest, CheckedBoxesAndRadioButtonsArePushedInWithALightenedFace)
{
    VrxPStartLibrary();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 100, 40), nullptr, 0));
    for (const DWORD dwKind : {static_cast<DWORD>(BS_AUTOCHECKBOX), static_cast<DWORD>(BS_AUTORADIOBUTTON)})
    {
        SCOPED_TRACE(dwKind == BS_AUTOCHECKBOX ? "check box" : "radio button");
        ProbedButton button;
        ASSERT_TRUE(button.Create("", WS_CHILD | dwKind, CRect(0, 0, 40, 20), &parent, 1));
        // Hands the button a hand-made draw request, so neither a visible window nor a message
        // loop is needed. The itemState field stays 0 in both drawings, so the difference between
        // them comes from the button's own checked state.
        auto draw = [&button](TestCanvas& canvas) {
            DRAWITEMSTRUCT item = {};
            item.CtlType = ODT_BUTTON;
            item.itemAction = ODA_DRAWENTIRE;
            item.hwndItem = button.m_hWnd;
            item.hDC = canvas.DC().GetSafeHdc();
            item.rcItem = CRect(0, 0, 40, 20);
            button.DrawItem(&item);
        };
        TestCanvas plain(40, 20, untouched);
        draw(plain);
        button.SetCheck(BST_CHECKED);
        ASSERT_TRUE(button.IsChecked());
        TestCanvas checked(40, 20, untouched);
        draw(checked);
        button.DestroyWindow();

        const CVrxPGlobals& globals = VrxPGlobals();
        EXPECT_EQ(globals.colorLightEdge, plain.Pixel(0, 0)) << "raised while unchecked";
        EXPECT_EQ(globals.colorDarkShade, plain.Pixel(39, 19));
        EXPECT_EQ(globals.colorDarkShade, checked.Pixel(0, 0)) << "pushed in while checked";
        EXPECT_EQ(globals.colorLightEdge, checked.Pixel(39, 19));
        // Row 17 is the last one inside the two-pixel frame of a 20-pixel-high button, and the
        // button has no text, so this pixel shows the bare face.
        const COLORREF face = plain.Pixel(20, 17);
        const COLORREF lightened = checked.Pixel(20, 17);
        EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), face);
        // The sum of the three channels serves as brightness, so the test does not depend on the
        // exact shade the lightening produces.
        EXPECT_GT(GetRValue(lightened) + GetGValue(lightened) + GetBValue(lightened),
                  GetRValue(face) + GetGValue(face) + GetBValue(face))
            << "the checked face is lighter";
    }
    parent.DestroyWindow();
}

// BS_OWNERDRAW occupies the same type bits of the style as the push, check and radio types, so
// turning a button owner-drawn wipes its kind from the style. The button has to note the kind
// before that, both when it is created and when it is attached to an existing window.
TEST(ButtonKindTest, EveryKindOfButtonBecomesOwnerDrawnAndKeepsItsKind)
{
    VrxPStartLibrary();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    // Rows without BS_LEFT or BS_RIGHT expect a centred label.
    struct
    {
        DWORD style;
        BOOL check;
        BOOL radio;
        int alignment;
    } kinds[] = {{BS_PUSHBUTTON, FALSE, FALSE, CVrxPButton::alignCentre},
                 {BS_CHECKBOX | BS_LEFT, TRUE, FALSE, CVrxPButton::alignLeft},
                 {BS_AUTOCHECKBOX | BS_RIGHT, TRUE, FALSE, CVrxPButton::alignRight},
                 {BS_RADIOBUTTON, FALSE, TRUE, CVrxPButton::alignCentre},
                 {BS_AUTORADIOBUTTON | BS_LEFT, FALSE, TRUE, CVrxPButton::alignLeft}};
    for (const auto& kind : kinds)
    {
        for (BOOL bSubclass : {FALSE, TRUE})
        {
            CVrxPButton button;
            const DWORD dwStyle = WS_CHILD | kind.style;
            if (bSubclass)
            {
                // A plain system button is made first and attached afterwards, the way dialog
                // template controls are.
                HWND hWnd = ::CreateWindowEx(0, "BUTTON", "b", dwStyle, 0, 0, 50, 20, parent.GetSafeHwnd(), NULL,
                                             NULL, NULL);
                ASSERT_TRUE(button.SubclassWindow(hWnd));
            }
            else
            {
                ASSERT_TRUE(button.Create("b", dwStyle, CRect(0, 0, 50, 20), &parent, 1));
            }
            // The mask leaves only the type bits, so the alignment bits of the row do not disturb
            // the comparison.
            EXPECT_EQ(static_cast<DWORD>(BS_OWNERDRAW), button.GetStyle() & BS_TYPEMASK) << std::hex << kind.style;
            EXPECT_EQ(kind.check, button.IsCheckBox()) << std::hex << kind.style;
            EXPECT_EQ(kind.radio, button.IsRadio()) << std::hex << kind.style;
            EXPECT_EQ(kind.alignment, button.labelAlignment) << std::hex << kind.style;
            button.SetCheck(BST_CHECKED);
            // A push button has no checked state and must ignore the call: for the BS_PUSHBUTTON
            // row both flags are FALSE and BST_UNCHECKED is expected, for the others BST_CHECKED.
            EXPECT_EQ(kind.check || kind.radio ? BST_CHECKED : BST_UNCHECKED, button.GetCheck());
            button.DestroyWindow();
        }
    }
    parent.DestroyWindow();
}

TEST(ButtonImageTest, TheIconForImageGetIsMadeOnceAndGoesWithItsImages)
{
    VrxPStartLibrary();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    ProbedButton button;
    ASSERT_TRUE(button.Create("b", WS_CHILD, CRect(0, 0, 50, 20), &parent, 1));
    EXPECT_EQ(nullptr, button.GetIcon()) << "no image, no icon";

    HBITMAP hFirst = MakeBitmap(16, 15, 32, RGB(0, 0, 255));
    button.SetBitmap(hFirst);
    // A deep bitmap given through the button message is keyed on light grey
    // all the same.
    EXPECT_EQ(CVrxPButton::greyKeyColor, button.TransparentColorOfNormalImage());
    EXPECT_EQ(CSize(16, 15), button.GetImageSize());
    const HICON hIcon = button.GetIcon();
    ASSERT_NE(nullptr, hIcon);
    // The same handle twice means the icon is kept between calls. It belongs to the button, as the
    // later part of the test shows, so callers must not destroy it.
    EXPECT_EQ(hIcon, button.GetIcon());
    // GetIconInfo creates new copies of the two bitmaps for its caller, which is why both are
    // deleted right after the call.
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(hIcon, &info));
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);

    HBITMAP hSecond = MakeBitmap(16, 15, 32, RGB(0, 255, 0));
    // The other way in: AssignBitmaps keys this deep bitmap on the system's button face colour,
    // where SetBitmap above used the fixed light grey.
    button.AssignBitmaps(hSecond);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), button.TransparentColorOfNormalImage());
    // GetIconInfo fails for a destroyed handle, which makes it a probe for the old icon. It has to
    // run before the next GetIcon, since a newly made icon could be given the same handle value.
    EXPECT_FALSE(::GetIconInfo(hIcon, &info)) << "the icon of the old images is destroyed with them";
    EXPECT_NE(nullptr, button.GetIcon());
    // One image, not two: the second bitmap replaced the first and was not added to it.
    EXPECT_EQ(1, button.NormalImageCount());

    button.ClearImages();
    EXPECT_EQ(nullptr, button.GetIcon());
    button.DestroyWindow();
    parent.DestroyWindow();
    ::DeleteObject(hFirst);
    ::DeleteObject(hSecond);
}

// Drives a dialog that is really on the screen, with input aimed at screen positions. Each test
// gets a fresh dialog, so recorded commands and button states start anew.
class ButtonInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(dialog.Open());
        // The input steps rely on the buttons being in place, so wait for the first paint before a
        // test may move the pointer.
        windriver::pump_until_painted(dialog);
    }
    void TearDown() override
    {
        // The dialog opens at (60, 60), so (5, 5) lies outside it. Parking the pointer there keeps
        // the next test from starting with a button already under the pointer.
        PlayInput({MoveTo(CPoint(5, 5))});
        dialog.DestroyWindow();
    }
    // Two presses at one spot within the system's double-click time would make the second a double
    // click. With a limit of 500 ms this waits 600 ms, so the next press counts as a single one.
    static void PauseBeyondDoubleClick() { windriver::pump_for(::GetDoubleClickTime() + 100); }
    // A point 40 pixels beyond the bottom-right corner of the dialog. It reads the window's
    // current rectangle, so the dialog must be open.
    CPoint Outside() const
    {
        CRect rect;
        dialog.GetWindowRect(&rect);
        return CPoint(rect.right + 40, rect.bottom + 40);
    }

    // Library popups run their loops on the application's thread.
    CWinApp app{"korvo panes test"};
    // Declared after the application object, so it is constructed later and destroyed earlier.
    ButtonTestDialog dialog;
};

TEST_F(ButtonInputTest, FlatButtonsTrackThePointerAndAnUnthemed3DButtonOnlyWhenPressed)
{
    // The rest holds for the unthemed look only, so a themed button ends the test here.
    ASSERT_FALSE(dialog.plain.IsThemed());
    PlayInput({MoveTo(dialog.CentreOf(dialog.flat)), MoveTo(dialog.CentreOf(dialog.flat) + CSize(2, 0))});
    EXPECT_TRUE(dialog.flat.highlighted);
    PlayInput({MoveTo(dialog.CentreOf(dialog.plain)), MoveTo(dialog.CentreOf(dialog.plain) + CSize(2, 0))});
    EXPECT_FALSE(dialog.flat.highlighted) << "leaving the flat button clears its hot look";
    EXPECT_FALSE(dialog.plain.highlighted);
    PlayInput({MoveTo(dialog.CentreOf(dialog.semiFlat)), MoveTo(dialog.CentreOf(dialog.semiFlat) + CSize(2, 0))});
    EXPECT_TRUE(dialog.semiFlat.highlighted);

    // Unlike the flat kinds, this button turns hot only with the press. Both flags matter for
    // drawing, as the border table expects the sunken 3D frame only when a button is hot and
    // pushed.
    PlayInput({MoveTo(dialog.CentreOf(dialog.plain)), PressAt(dialog.CentreOf(dialog.plain))});
    EXPECT_TRUE(dialog.plain.highlighted);
    EXPECT_TRUE(dialog.plain.pushed);
    PlayInput({MoveTo(Outside())});
    EXPECT_FALSE(dialog.plain.pushed) << "dragging out clears pushed";
    // The mouse button has been held since the press, across the separate PlayInput calls.
    // Leaving, coming back and releasing inside therefore makes one click in all.
    PlayInput({MoveTo(dialog.CentreOf(dialog.plain))});
    EXPECT_TRUE(dialog.plain.pushed) << "coming back with the button held pushes it again";
    PlayInput({ReleaseAt(dialog.CentreOf(dialog.plain))});
    EXPECT_FALSE(dialog.plain.pushed);
    EXPECT_EQ(1, dialog.ClicksFrom(IDC_TEST_PLAIN));
}

TEST_F(ButtonInputTest, ACheckBoxTogglesOnAClickInsideOnly)
{
    const CPoint centre = dialog.CentreOf(dialog.check);
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre)});
    EXPECT_TRUE(dialog.check.IsChecked());
    EXPECT_EQ(BST_CHECKED, dialog.check.GetCheck());
    EXPECT_EQ(1, dialog.ClicksFrom(IDC_TEST_CHECK));

    // Without the pause, this press would follow the first click so closely that it could arrive
    // as a double click.
    PauseBeyondDoubleClick();
    PlayInput({MoveTo(centre), PressAt(centre), MoveTo(Outside()), ReleaseAt(Outside())});
    EXPECT_TRUE(dialog.check.IsChecked()) << "released outside, the state stays";
    EXPECT_EQ(1, dialog.ClicksFrom(IDC_TEST_CHECK));

    PauseBeyondDoubleClick();
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre)});
    EXPECT_FALSE(dialog.check.IsChecked());
    EXPECT_EQ(2, dialog.ClicksFrom(IDC_TEST_CHECK));
}

TEST_F(ButtonInputTest, TheReleaseAfterADoubleClickIsOneMoreClick)
{
    const CPoint centre = dialog.CentreOf(dialog.plain);
    // There is no pause here on purpose: Windows delivers press, release, double click, release.
    // Each of the two releases gives a BN_CLICKED, and the second press adds one BN_DOUBLECLICKED.
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre), PressAt(centre), ReleaseAt(centre)});
    EXPECT_EQ(2, dialog.ClicksFrom(IDC_TEST_PLAIN));
    int nDoubleClicks = 0;
    for (const auto& command : dialog.commands)
        nDoubleClicks += command.first == IDC_TEST_PLAIN && command.second == BN_DOUBLECLICKED;
    EXPECT_EQ(1, nDoubleClicks) << "what the control itself reports";
    EXPECT_FALSE(dialog.plain.pushed);
}

TEST_F(ButtonInputTest, AClickedRadioButtonUnchecksTheOthersOfItsGroup)
{
    // Gives the group a checked member, so that the click on the other one has something to
    // uncheck.
    dialog.radioA.SetCheck(BST_CHECKED);
    const CPoint centre = dialog.CentreOf(dialog.radioB);
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre)});
    EXPECT_TRUE(dialog.radioB.IsChecked());
    EXPECT_FALSE(dialog.radioA.IsChecked());
    // This press follows without a pause and may count as a double click; the check must stay put
    // in either case.
    PlayInput({PressAt(centre), ReleaseAt(centre)});
    EXPECT_TRUE(dialog.radioB.IsChecked()) << "a checked radio button stays checked";
    EXPECT_FALSE(dialog.radioA.IsChecked());
    EXPECT_FALSE(dialog.check.IsChecked()) << "the check box is of another kind";

    // The arrow keys move the check within the group.
    dialog.radioB.SetFocus();
    // Left goes from radioB back to radioA, and the keyboard focus moves along with the check.
    PlayInput({KeyDown(VK_LEFT), KeyUp(VK_LEFT)});
    EXPECT_TRUE(dialog.radioA.IsChecked());
    EXPECT_FALSE(dialog.radioB.IsChecked());
    EXPECT_EQ(dialog.radioA.GetSafeHwnd(), ::GetFocus());
}

// The group walk passes a hidden button by: checking one must still end.
TEST_F(ButtonInputTest, CheckingAHiddenRadioButtonUnchecksItsVisibleGroupMates)
{
    dialog.radioB.SetCheck(BST_CHECKED);
    // Hide first, check second: the walk through the group happens at SetCheck and has to meet the
    // button already hidden.
    dialog.radioA.ShowWindow(SW_HIDE);
    dialog.radioA.SetCheck(BST_CHECKED);
    EXPECT_TRUE(dialog.radioA.IsChecked());
    EXPECT_FALSE(dialog.radioB.IsChecked());
    EXPECT_FALSE(dialog.check.IsChecked());
}

// An arrow key reaching a hidden radio button whose group holds no other
// radio button ends, leaving the check where it was: the dialog's walk
// passes the hidden button by and never comes back to it.
TEST(RadioGroupTest, AnArrowKeyOnAHiddenRadioButtonAloneInItsGroupEnds)
{
    VrxPStartLibrary();
    CWnd parent;
    // "#32770" is the window class of the system's own dialogs, so the parent is a dialog window
    // without needing a template.
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "radio", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 200), nullptr, 0));
    // WS_GROUP on the first and third controls closes the group around "Radio" and "Plain".
    // "Radio" is the only one without WS_VISIBLE, which makes it the hidden button, alone of its
    // kind in the group.
    const struct
    {
        const char* text;
        DWORD style;
        int nId;
    } controls[] = {{"Radio", WS_GROUP | BS_AUTORADIOBUTTON, 101},
                    {"Plain", WS_VISIBLE | BS_PUSHBUTTON, 102},
                    {"Next", WS_VISIBLE | WS_GROUP | BS_PUSHBUTTON, 103}};
    // The ids also set the positions: 101, 102 and 103 give x = 10, 100 and 190, so the
    // 80-pixel-wide buttons stand 10 pixels apart.
    for (const auto& c : controls)
        ASSERT_NE(nullptr, ::CreateWindowEx(0, "BUTTON", c.text, WS_CHILD | c.style, 10 + 90 * (c.nId - 101), 10, 80,
                                            20, parent.GetSafeHwnd(),
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.nId)), NULL, NULL));
    CVrxPButton radio;
    ASSERT_TRUE(radio.SubclassDlgItem(101, &parent));
    radio.SetCheck(BST_CHECKED);
    for (const WPARAM key : {VK_RIGHT, VK_LEFT})
    {
        // The key is handed over directly, without going through the message queue. That the call
        // returns at all is part of the check, and FALSE means that the key was not consumed.
        MSG msg = {radio.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
        EXPECT_FALSE(radio.PreTranslateMessage(&msg)) << key;
        EXPECT_TRUE(radio.IsChecked()) << key;
    }
    parent.DestroyWindow();
}

TEST_F(ButtonInputTest, AHeldRepeatButtonClicksOnlyWhileThePointerIsOverIt)
{
    const CPoint centre = dialog.CentreOf(dialog.repeat);
    // The press is left without a release, so the button stays held after PlayInput returns. In
    // about 700 ms a repeat time of 100 ms, set in OnInitDialog, leaves room for roughly seven
    // clicks; asking for three allows for late timers.
    std::vector<InputStep> hold = {MoveTo(centre), PressAt(centre)};
    hold.insert(hold.end(), 14, Wait());
    PlayInput(hold);
    const int nWhileHeld = dialog.ClicksFrom(IDC_TEST_REPEAT);
    EXPECT_GE(nWhileHeld, 3) << "about 700 ms held at 100 ms";

    PlayInput({MoveTo(Outside())});
    // Counted only after the pointer has left, because a repetition may still come in before the
    // move. From here on the number must not change.
    const int nWhenOut = dialog.ClicksFrom(IDC_TEST_REPEAT);
    PlayInput(std::vector<InputStep>(10, Wait()));
    EXPECT_EQ(nWhenOut, dialog.ClicksFrom(IDC_TEST_REPEAT)) << "no repetition while the pointer is outside";

    PlayInput({ReleaseAt(Outside())});
    EXPECT_EQ(nWhenOut, dialog.ClicksFrom(IDC_TEST_REPEAT)) << "a release outside is no click";
    // Three repeat times of 100 ms, enough for a timer that is still running to show itself.
    windriver::pump_for(300);
    EXPECT_EQ(nWhenOut, dialog.ClicksFrom(IDC_TEST_REPEAT)) << "the repetition stopped with the release";
}

TEST_F(ButtonInputTest, AMenuButtonChoiceReachesTheParentByTheButtonsOwnId)
{
    CVrxPContextMenuManager manager;
    const CPoint centre = dialog.CentreOf(dialog.menuButton);
    // The first Down selects the first item and the second Down the next one, which Enter then
    // chooses.
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre), Wait(), KeyDown(VK_DOWN), KeyUp(VK_DOWN),
               KeyDown(VK_DOWN), KeyUp(VK_DOWN), KeyDown(VK_RETURN), KeyUp(VK_RETURN), Wait(), Wait()});
    EXPECT_EQ(ID_TEST_SECOND, dialog.menuButton.chosenCommand);
    int nMenuCommands = 0;
    // The choice comes under the button's own id with code 0. BN_CLICKED is 0 as well, so a click
    // sent for the opening press would be counted too and make the total 2.
    for (const auto& command : dialog.commands)
        nMenuCommands += command.first == IDC_TEST_MENU && command.second == 0;
    EXPECT_EQ(1, nMenuCommands) << "the choice, and no click for the press that opened the menu";
    EXPECT_FALSE(dialog.menuButton.IsMenuOpen());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_FALSE(CVrxPDialogHelper::HookInstalled());
}

TEST_F(ButtonInputTest, AClickElsewhereClosesTheMenuAndReachesTheControlUnderIt)
{
    CVrxPContextMenuManager manager;
    const CPoint menuCentre = dialog.CentreOf(dialog.menuButton);
    const CPoint checkCentre = dialog.CentreOf(dialog.check);
    CVrxPPopupMenu* pOpen = nullptr;
    CVrxPPopupMenu* pGuarded = nullptr;
    BOOL bOpenDuringMenu = FALSE;
    // Runs as one of the played steps, while the menu is open. By the time PlayInput returns the
    // menu has closed again, so this state can only be caught here.
    const auto observe = [&] {
        pOpen = CVrxPPopupMenu::ActivePopup();
        pGuarded = dialog.GetCurrentPopupMenu();
        bOpenDuringMenu = dialog.menuButton.IsMenuOpen();
    };
    PlayInput({MoveTo(menuCentre), PressAt(menuCentre), ReleaseAt(menuCentre), Wait(), Observe(observe),
               MoveTo(checkCentre), PressAt(checkCentre), ReleaseAt(checkCentre), Wait(), Wait()});
    ASSERT_NE(nullptr, pOpen) << "the button dropped a library popup";
    // The popup has closed by now, so the two pointers are only compared and never followed.
    EXPECT_EQ(pOpen, pGuarded) << "the dialog guards the popup it shows";
    EXPECT_TRUE(bOpenDuringMenu);
    // 0 stands for no choice made.
    EXPECT_EQ(0, dialog.menuButton.chosenCommand);
    for (const auto& command : dialog.commands)
        EXPECT_NE(static_cast<UINT>(IDC_TEST_MENU), command.first) << "a dismissed menu tells its parent nothing";
    EXPECT_FALSE(dialog.menuButton.IsMenuOpen());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_TRUE(dialog.check.IsChecked()) << "the click went on to the check box";
}

// A press on the menu button while its menu is open closes the menu, and
// the button does not open it again at once.
TEST_F(ButtonInputTest, APressOnTheMenuButtonWhileItsMenuIsOpenClosesIt)
{
    CVrxPContextMenuManager manager;
    const CPoint centre = dialog.CentreOf(dialog.menuButton);
    CVrxPPopupMenu* pOpen = nullptr;
    CVrxPPopupMenu* pAfter = nullptr;
    // Notes whether a menu is open after the second press, and if so asks it to close, so that
    // none is left over for the steps that follow. The close is posted, so the observing step
    // returns before the popup handles it.
    const auto closeAny = [&pAfter] {
        pAfter = CVrxPPopupMenu::ActivePopup();
        if (pAfter != nullptr)
            pAfter->PostMessage(WM_CLOSE);
    };
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre), Wait(),
               Observe([&pOpen] { pOpen = CVrxPPopupMenu::ActivePopup(); }), PressAt(centre), ReleaseAt(centre),
               Wait(), Wait(), Observe(closeAny), Wait(), Wait()});
    EXPECT_NE(nullptr, pOpen);
    EXPECT_EQ(nullptr, pAfter) << "the menu opened again";
    EXPECT_FALSE(dialog.menuButton.IsMenuOpen());
    EXPECT_EQ(0, dialog.menuButton.chosenCommand);
}

// The drop shade belongs to the menu's window but shows what lies under it:
// a press there ends the menu as a press beside it would.
TEST_F(ButtonInputTest, APressOnTheMenusDropShadeClosesTheMenu)
{
    CVrxPContextMenuManager manager;
    // The setting is shared by all toolbars and menus, so its old value is kept to be put back.
    const BOOL bShadows = CVrxPToolBar::menuShadows;
    CVrxPToolBar::menuShadows = TRUE;
    const CPoint centre = dialog.CentreOf(dialog.menuButton);
    int nShade = 0;
    int nKind = -1;
    // Finds the press position only when the step is played, as the menu has no position before
    // that. With a right edge of 300 and a shade 4 deep, x is 300 - 1 - 2 = 297, inside the strip
    // from 296 to 299. The release asks again; if the menu has closed by then, the early return
    // leaves the depth and kind noted at the press.
    const auto onShade = [&nShade, &nKind] {
        CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
        if (pPopup == nullptr)
            return CPoint(0, 0);
        CRect rect;
        pPopup->GetWindowRect(&rect);
        nShade = pPopup->ShadeDepth();
        const CPoint point(rect.right - 1 - nShade / 2, (rect.top + rect.bottom) / 2);
        nKind = pPopup->ClassifyPoint(point);
        return point;
    };
    CVrxPPopupMenu* pAfter = nullptr;
    const auto closeAny = [&pAfter] {
        pAfter = CVrxPPopupMenu::ActivePopup();
        if (pAfter != nullptr)
            pAfter->PostMessage(WM_CLOSE);
    };
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre), Wait(), PressAtFound(onShade),
               ReleaseAtFound(onShade), Wait(), Wait(), Observe(closeAny), Wait(), Wait()});
    // Put back before the first ASSERT, which would leave the test at once on failure and carry
    // the changed setting into later tests.
    CVrxPToolBar::menuShadows = bShadows;
    ASSERT_GT(nShade, 0) << "the menu cast a shade";
    EXPECT_EQ(1, nKind) << "the point lies on the right shade strip";
    EXPECT_EQ(nullptr, pAfter) << "the menu stayed open";
    EXPECT_FALSE(dialog.menuButton.IsMenuOpen());
    EXPECT_EQ(0, dialog.menuButton.chosenCommand);
}

TEST_F(ButtonInputTest, ALinkInCommandModeTellsItsParentOnceAndActsOnEnterAtItsRelease)
{
    // In this mode a click goes to the parent as a command; the next test covers a link that tries
    // to open its target.
    dialog.link.commandMode = TRUE;
    const CPoint centre = dialog.CentreOf(dialog.link);
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre)});
    EXPECT_EQ(1, dialog.ClicksFrom(IDC_TEST_LINK));

    dialog.link.SetFocus();
    // Press and release of the key are played separately so that the count can be read between
    // them.
    PlayInput({KeyDown(VK_RETURN)});
    EXPECT_EQ(1, dialog.ClicksFrom(IDC_TEST_LINK)) << "nothing at the key press";
    PlayInput({KeyUp(VK_RETURN)});
    EXPECT_EQ(2, dialog.ClicksFrom(IDC_TEST_LINK));
    EXPECT_TRUE(dialog.link.failures.empty());
}

TEST_F(ButtonInputTest, ALinkTheShellCannotOpenIsReportedAndTheParentHearsNothing)
{
    // A path that does not exist makes the opening fail without starting a program. The failure
    // lands in the list of ReportingLinkButton through its ReportOpenFailure override.
    dialog.link.SetURL("C:\\korvo-no-such-folder\\no-such-file.korvo");
    const CPoint centre = dialog.CentreOf(dialog.link);
    PlayInput({MoveTo(centre), PressAt(centre), ReleaseAt(centre)});
    ASSERT_EQ(1u, dialog.link.failures.size());
    EXPECT_LE(dialog.link.failures[0], CVrxPURLLinkButton::shellFailureLimit);
    EXPECT_EQ(0, dialog.ClicksFrom(IDC_TEST_LINK));
}

TEST(DialogTest, PaintsItsBrushAndPlacesItsBitmapAtTheCornerAsked)
{
    VrxPStartLibrary();
    ButtonTestDialog dialog;
    dialog.backgroundBrush.CreateSolidBrush(RGB(0, 128, 0));
    dialog.backgroundBitmap = MakeBitmap(4, 4, 24, RGB(255, 0, 0));
    // Hands the bitmap over to the dialog, which is why this test does not delete it as the image
    // test does with its own.
    dialog.deleteBitmap = TRUE;
    dialog.bitmapPlacement = CVrxPDialog::placeBottomRight;
    ASSERT_TRUE(dialog.Create(IDD_TEST_BUTTONS, nullptr));
    CRect client;
    dialog.GetClientRect(&client);
    TestCanvas canvas(client.Width(), client.Height(), untouched);
    // The erase message carries the canvas's DC, so the background is painted into memory where
    // its pixels can be read.
    EXPECT_TRUE(dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC().GetSafeHdc())));
    EXPECT_EQ(RGB(0, 128, 0), canvas.Pixel(0, 0));
    // In a client area 200 pixels wide, the 4-pixel bitmap covers x from 196 to 199. The first two
    // probes hit its far and near corners, and the third, at 195, must show the brush again.
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(client.right - 1, client.bottom - 1));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(client.right - 4, client.bottom - 4));
    EXPECT_EQ(RGB(0, 128, 0), canvas.Pixel(client.right - 5, client.bottom - 5));

    dialog.bitmapPlacement = CVrxPDialog::placeTiled;
    // Wiped first, since pixels left over from the earlier painting could pass for newly drawn
    // ones.
    canvas.Fill(untouched);
    dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC().GetSafeHdc()));
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, client.Width(), client.Height()), untouched)) << "tiles cover it all";
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, client.Width(), client.Height()), RGB(0, 128, 0)));

    // Static controls show the background through.
    HDC hDC = ::GetDC(dialog.GetSafeHwnd());
    // The answer has two halves: a brush that paints nothing and a DC set to transparent text.
    // Without either one, a control would cover the background behind its text.
    const HBRUSH hBrush = reinterpret_cast<HBRUSH>(dialog.SendMessage(
        WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(dialog.check.GetSafeHwnd())));
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), hBrush);
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(hDC));
    ::ReleaseDC(dialog.GetSafeHwnd(), hDC);

    // Destroying the window clears the member, so the handle is kept here to ask GDI about it
    // afterwards. GetObject returns 0 once the bitmap is gone.
    const HBITMAP hBitmap = dialog.backgroundBitmap;
    dialog.DestroyWindow();
    EXPECT_EQ(nullptr, dialog.backgroundBitmap);
    BITMAP info;
    EXPECT_EQ(0, ::GetObject(hBitmap, sizeof(info), &info)) << "the dialog deleted its bitmap";
}

// Shortened menus keep what the user runs by its accelerator in a dialog.
TEST(DialogTest, AnAcceleratorsCommandIsCountedAsUsed)
{
    VrxPStartLibrary();
    ButtonTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_BUTTONS, nullptr));
    const struct
    {
        // The high word of WM_COMMAND is 1 for an accelerator and 0 for a menu choice, and only
        // the former is expected to raise the count here.
        WORD source;
        UINT added;
    } cases[] = {{1, 1}, {0, 0}};
    const UINT nCommand = 33017;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "source " << c.source);
        // The usage counts are global and may already hold something for this command, so the test
        // compares with the count before and not with a fixed number.
        const UINT nBefore = CVrxPCommandUsage::Global().GetCount(nCommand);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, c.source), 0);
        EXPECT_EQ(nBefore + c.added, CVrxPCommandUsage::Global().GetCount(nCommand));
    }
    dialog.DestroyWindow();
}

// Counts the wheel turns that reach the popup's window.
class WheelCountingPopup : public CVrxPPopupMenu
{
public:
    int wheels = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted before the base class acts, so a turn is noted whatever the popup then does with
        // it.
        wheels += message == WM_MOUSEWHEEL;
        return CVrxPPopupMenu::WindowProc(message, wParam, lParam);
    }
};

TEST(DialogTest, TheWheelReachesAnOpenPopupOnlyWhileItScrolls)
{
    VrxPStartLibrary();
    CWinApp app("korvo panes test");
    ButtonTestDialog dialog;
    ASSERT_TRUE(dialog.Open());
    const struct
    {
        // With the height limited to 200 below, 40 items need scrolling and 3 do not. The
        // assertion on IsScrolling confirms this before the wheel is tried.
        int items;
        bool scrolls;
    } cases[] = {{40, true}, {3, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.items << " items");
        HMENU hMenu = ::CreatePopupMenu();
        for (int i = 0; i < c.items; i++)
            ::AppendMenu(hMenu, MF_STRING, 500 + static_cast<UINT>(i), "Item");
        WheelCountingPopup* pPopup = new WheelCountingPopup;
        pPopup->maxHeight = 200;
        pPopup->noAnimation = TRUE;
        ASSERT_TRUE(pPopup->CreatePopup(&dialog, 100, 100, hMenu, FALSE, TRUE));
        dialog.SetCurrentPopupMenu(pPopup);
        ASSERT_EQ(c.scrolls, static_cast<bool>(pPopup->IsScrolling()));
        // One notch towards the user, addressed to the dialog and not to the popup. Any turn the
        // popup counts must therefore have been passed on by the dialog's PreTranslateMessage. The
        // point (120, 120) lies just inside the popup's corner at (100, 100).
        MSG msg = {dialog.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(120, 120), 0, {0, 0}};
        dialog.PreTranslateMessage(&msg);
        EXPECT_EQ(c.scrolls ? 1 : 0, pPopup->wheels);
        // Taken before the close, so that the wait needs only the window handle and does not touch
        // the popup object any more.
        const HWND hPopup = pPopup->GetSafeHwnd();
        pPopup->SendMessage(WM_CLOSE);
        windriver::pump_until([hPopup] { return !::IsWindow(hPopup); });
        // The dialog must not keep pointing to a popup that has closed, and the next round
        // registers a new one.
        dialog.SetCurrentPopupMenu(nullptr);
    }
    dialog.DestroyWindow();
}

TEST(DialogTest, ADialogGoingAwayWithItsPopupOpenTakesTheGuardAndTheHookWithIt)
{
    VrxPStartLibrary();
    ButtonTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_BUTTONS, nullptr));
    CVrxPPopupMenu popup;
    // Registering the popup is enough to install the hook and make this dialog's guard the current
    // one; the popup never gets a window in this test.
    dialog.SetCurrentPopupMenu(&popup);
    EXPECT_TRUE(CVrxPDialogHelper::HookInstalled());
    EXPECT_EQ(&dialog.PopupGuard(), CVrxPDialogHelper::CurrentGuard());
    // Nobody unregisters the popup first, so destroying the window has to undo it all. The popup
    // is also the later of the two locals and goes away before the dialog object, which must not
    // still refer to it by then.
    dialog.DestroyWindow();
    EXPECT_EQ(nullptr, CVrxPDialogHelper::CurrentGuard());
    EXPECT_FALSE(CVrxPDialogHelper::HookInstalled());
    EXPECT_EQ(nullptr, dialog.GetCurrentPopupMenu());
}
} // namespace
