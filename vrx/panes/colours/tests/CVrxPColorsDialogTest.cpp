/*
 * Drives a live colour dialog with real mouse and keyboard input and checks what its selectors,
 * edits, clipboard and palette hold afterwards. The fixture builds an application object and a
 * dialog object; a test calls Open() to create the window and bring it to the front before it
 * plays input. Results are read from the dialog's members, from its controls or from pixels on the
 * screen. The tests of picking look at the dialog while its picking loop runs, either through
 * Observe steps inside the played input or through thread timers that share three globals.
 */
#include "app/AfxRegisterWndClass.h"
#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "colours/tests/WindowPicture.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPResourceScope.h"
#include "foundation/VrxPLibrary.h"
#include "panes/colours/CVrxPColorsDialog.h"
#include "panes/colours/VrxPColoursResources.h"
#include "tests/RealInput.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Differs from the fixture's initial colour, so a colour that was picked cannot be mistaken for
// one that was restored.
const COLORREF swatchColor = RGB(200, 30, 60);

CPoint ScreenCentre(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect.CenterPoint();
}

CString ItemText(CWnd& parent, int nId)
{
    CString text;
    parent.GetDlgItem(nId)->GetWindowText(text);
    return text;
}

// The library's pick-colour cursor: a loaded cursor is shared, the same
// handle every time.
HCURSOR LibraryPickCursor()
{
    // Lives until the function returns, so both the search for the module and the load run inside
    // the scope.
    const CVrxPResourceScope scope;
    LPCTSTR lpszName = MAKEINTRESOURCE(VrxPIdcurEditorPickColor);
    return ::LoadCursor(AfxFindResourceHandle(lpszName, RT_GROUP_CURSOR), lpszName);
}

// A plain window of one colour for the picker to read.
class Swatch : public CWnd
{
public:
    ~Swatch() override
    {
        // The window goes before the brush that fills its background.
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
        ::DeleteObject(m_hBrush);
    }
    BOOL Open(const CRect& rect)
    {
        m_hBrush = ::CreateSolidBrush(swatchColor);
        // The brush is the background of the window class, so erasing alone fills the window with
        // swatchColor and no paint handler is needed.
        return CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), m_hBrush), "swatch",
                        WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
    }

private:
    HBRUSH m_hBrush = NULL;
};

// Picking runs the thread's pre-translation and idle work: it needs the
// thread's object.
class PickingApp : public CWinApp
{
public:
    PickingApp() : CWinApp("colours test") {}
};

// Keeps how the user ended the dialog and stays open for the next case.
class EndingsDialog : public CVrxPColorsDialog
{
public:
    using CVrxPColorsDialog::CVrxPColorsDialog;

    // One entry for each time OnOK or OnCancel ran, in that order of events, so a key handled
    // twice shows up as two entries.
    std::vector<int> endings;

protected:
    // The base handlers are not called: nothing here closes the window, and one dialog can take
    // Enter and then Escape.
    void OnOK() override { endings.push_back(IDOK); }
    void OnCancel() override { endings.push_back(IDCANCEL); }
};

class ColorsDialogTest : public ::testing::Test
{
protected:
    static constexpr COLORREF initial = RGB(51, 102, 204);

    // Runs after the members are built: the dialog object exists before the library starts, but
    // its window is created later, in Open().
    void SetUp() override { VrxPStartLibrary(); }
    void Open()
    {
        ASSERT_TRUE(dialog.Create(VrxPIddColorsDialog, nullptr));
        // Moves the window only; SWP_NOSIZE makes the two zero sizes count for nothing.
        dialog.SetWindowPos(nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dialog.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dialog.GetSafeHwnd());
        // Keys go to the window in front, so input played before the dialog is there would reach
        // another window.
        windriver::pump_until_in_front(dialog.GetSafeHwnd());
    }
    CPoint TabCentre(int nIndex)
    {
        // The tab control answers in its own client coordinates. The rectangle is then mapped as
        // two points to the screen, because the input steps take screen positions.
        CRect rectItem;
        ::SendMessage(dialog.sheet.GetTabControl(), TCM_GETITEMRECT, nIndex,
                      reinterpret_cast<LPARAM>(static_cast<RECT*>(&rectItem)));
        ::MapWindowPoints(dialog.sheet.GetTabControl(), NULL, reinterpret_cast<POINT*>(&rectItem), 2);
        return rectItem.CenterPoint();
    }

    // Declared before the dialog, so it exists while the dialog is constructed and is destroyed
    // after it.
    PickingApp app;
    EndingsDialog dialog{initial};
};

TEST_F(ColorsDialogTest, TwoPagesHoldTheSelectorsAndTheInitialColour)
{
    Open();
    ASSERT_EQ(dialog.sheet.GetPageCount(), 2);
    EXPECT_EQ(dialog.sheet.GetActiveIndex(), 0);
    // The pages are the sheet's property pages, their tabs named by their
    // templates.
    const CWnd* pages[] = {&dialog.standardPage, &dialog.customPage};
    const char* labels[] = {"Standard", "Custom"};
    for (int i = 0; i < 2; i++)
    {
        // Compares addresses: the sheet has to hold the dialog's own page members, in the order
        // Standard, Custom.
        EXPECT_EQ(static_cast<const CWnd*>(dialog.sheet.GetPage(i)), pages[i]);
        char label[32] = {};
        TCITEM item = {};
        // Only the text is asked for; the control is told the size of the buffer through
        // cchTextMax.
        item.mask = TCIF_TEXT;
        item.pszText = label;
        item.cchTextMax = sizeof(label);
        ::SendMessage(dialog.sheet.GetTabControl(), TCM_GETITEM, i, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(label, labels[i]);
    }
    EXPECT_TRUE(RUNTIME_CLASS(CColorPage1)->IsDerivedFrom(RUNTIME_CLASS(CPropertyPage)));
    EXPECT_TRUE(RUNTIME_CLASS(CColorPage2)->IsDerivedFrom(RUNTIME_CLASS(CPropertyPage)));
    EXPECT_TRUE(dialog.standardPage.IsWindowVisible());
    EXPECT_FALSE(dialog.customPage.IsWindowVisible());
    EXPECT_EQ(dialog.preview.GetMode(), CVrxPColorSelectorCtrl::modePreview);
    // Nothing has been picked yet, so the new colour shown is the one given to the constructor.
    EXPECT_EQ(dialog.preview.GetColor(), initial);
    EXPECT_EQ(dialog.standardPage.hexagons.GetMode(), CVrxPColorSelectorCtrl::modeHoneycomb);
    EXPECT_EQ(dialog.standardPage.greys.GetMode(), CVrxPColorSelectorCtrl::modeGreys);
    EXPECT_EQ(dialog.standardPage.hexagons.Cells().size(), 127u);
    EXPECT_EQ(dialog.customPage.spectrum.GetMode(), CVrxPColorSelectorCtrl::modeSpectrum);
    EXPECT_EQ(dialog.customPage.luminanceBar.GetMode(), CVrxPColorSelectorCtrl::modeLuminanceBar);
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorRed), "51");
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorGreen), "102");
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorBlue), "204");
    // 51, 102, 204: hue 220 degrees (0.611), saturation 0.6, luminance 0.5.
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorHue), "156");
    // The three fractions are scaled to 0..255 and rounded: 0.611 * 255 = 155.8 shows as 156, 0.6
    // * 255 is 153, and 0.5 * 255 = 127.5 shows as 128.
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorSat), "153");
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorLum), "128");
    // The page lies inside the sheet, the sheet where the placeholder was.
    CRect rectPage;
    CRect rectSheet;
    dialog.standardPage.GetWindowRect(&rectPage);
    dialog.sheet.GetWindowRect(&rectSheet);
    EXPECT_TRUE(rectSheet.PtInRect(rectPage.TopLeft()));
    // The right and bottom of a rectangle lie one past its last pixel and PtInRect leaves them
    // out, so the corner tested is the last pixel of the page.
    EXPECT_TRUE(rectSheet.PtInRect(CPoint(rectPage.right - 1, rectPage.bottom - 1)));
    EXPECT_TRUE(SaveWindowPicture(dialog.GetSafeHwnd(), "colors_dialog_standard"));

    // The page is changed by a click on the second tab and not by SetActivePage, so the switch has
    // to come through the tab control.
    const CPoint tab = TabCentre(1);
    PlayInput({MoveTo(tab), PressAt(tab), ReleaseAt(tab)});
    EXPECT_EQ(dialog.sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(dialog.customPage.IsWindowVisible());
    EXPECT_FALSE(dialog.standardPage.IsWindowVisible());
    EXPECT_TRUE(SaveWindowPicture(dialog.GetSafeHwnd(), "colors_dialog_custom"));
}

// The Select button shows its pipette, the blue drop at its tip included.
TEST_F(ColorsDialogTest, TheSelectButtonShowsItsPipette)
{
    Open();
    EXPECT_EQ(CSize(16, 16), dialog.selectButton.GetImageSize());
    // Paints whatever is still pending, as the pixels are read straight afterwards.
    dialog.selectButton.UpdateWindow();
    CRect rectClient;
    dialog.selectButton.GetClientRect(&rectClient);
    HDC hDC = ::GetDC(dialog.selectButton.GetSafeHwnd());
    // Counts pixels of exactly this blue anywhere in the client area; a blend or a near shade does
    // not count.
    int nBlue = 0;
    for (int y = 0; y < rectClient.bottom; y++)
        for (int x = 0; x < rectClient.right; x++)
            nBlue += ::GetPixel(hDC, x, y) == RGB(0, 0, 255) ? 1 : 0;
    ::ReleaseDC(dialog.selectButton.GetSafeHwnd(), hDC);
    EXPECT_EQ(4, nBlue) << "the drop's four pixels";
    EXPECT_TRUE(SaveWindowPicture(dialog.GetSafeHwnd(), "colors_dialog_select"));
}

// Keys pressed in a page work the whole dialog: Enter is OK and Escape is
// Cancel from an edit of the page, and Tab goes round every control of the
// dialog and its page, Shift+Tab the same way back.
TEST_F(ColorsDialogTest, KeysInAPageWorkTheWholeDialog)
{
    Open();
    // The edits are on the second page, which has to be active before one of them can take the
    // focus.
    ASSERT_TRUE(dialog.sheet.SetActivePage(1));
    for (WORD key : {WORD(VK_RETURN), WORD(VK_ESCAPE)})
    {
        SCOPED_TRACE(key);
        dialog.endings.clear();
        dialog.customPage.GetDlgItem(VrxPIdcColorRed)->SetFocus();
        PlayInput({KeyDown(key), KeyUp(key)});
        // Compares the whole list, so the key must end the dialog exactly once and in the right
        // way.
        EXPECT_EQ(dialog.endings, std::vector<int>{key == VK_RETURN ? IDOK : IDCANCEL});
    }
    EXPECT_TRUE(dialog.IsWindowVisible());

    const HWND hOk = dialog.GetDlgItem(IDOK)->GetSafeHwnd();
    // Tabs from OK until the focus is on OK again and returns each stop, OK last. The limit of 30
    // stops a round that never comes back; the checks on back() below then fail instead of the
    // loop running on.
    auto goRound = [&](bool bBack) {
        std::vector<HWND> visited;
        ::SetFocus(hOk);
        do
        {
            std::vector<InputStep> steps = {KeyDown(VK_TAB), KeyUp(VK_TAB)};
            // Shift is held around the whole Tab stroke, so the dialog sees it down when Tab
            // arrives.
            if (bBack)
                steps = {KeyDown(VK_SHIFT), KeyDown(VK_TAB), KeyUp(VK_TAB), KeyUp(VK_SHIFT)};
            PlayInput(steps);
            visited.push_back(::GetFocus());
        } while (visited.back() != hOk && visited.size() < 30);
        return visited;
    };
    std::vector<HWND> forth = goRound(false);
    std::vector<HWND> back = goRound(true);
    ASSERT_EQ(forth.back(), hOk);
    ASSERT_EQ(back.back(), hOk);
    // These controls must be met on the way; another stop in the round would not fail this part.
    std::vector<HWND> expected = {dialog.GetDlgItem(IDCANCEL)->GetSafeHwnd(), dialog.selectButton.GetSafeHwnd(),
                                  dialog.sheet.GetTabControl()};
    for (int nId : {VrxPIdcColorRed, VrxPIdcColorGreen, VrxPIdcColorBlue, VrxPIdcColorHue, VrxPIdcColorSat,
                    VrxPIdcColorLum})
        expected.push_back(dialog.customPage.GetDlgItem(nId)->GetSafeHwnd());
    for (HWND hWnd : expected)
        EXPECT_EQ(std::count(forth.begin(), forth.end(), hWnd), 1) << "control " << ::GetDlgCtrlID(hWnd);
    // Both rounds end on OK, which would spoil the comparison. Without it, stops A, B, C going
    // forth have to be C, B, A going back.
    forth.pop_back();
    back.pop_back();
    EXPECT_EQ(std::vector<HWND>(forth.rbegin(), forth.rend()), back);
}

TEST_F(ColorsDialogTest, EditsLimitTheirValuesAndSetTheNewColour)
{
    Open();
    const COLORREF start = RGB(10, 20, 30);
    struct Case
    {
        // One edit changed on its own: the text put in, the colour that must come out and the text
        // the edit must show afterwards. 300 is cut to 255 and the edit is rewritten to match,
        // while an emptied edit stays empty and leaves the colour alone. Luminance 255 gives white
        // and 0 gives black, whatever the hue and saturation.
        int edit;
        const char* text;
        COLORREF expected;
        const char* shown;
    } cases[] = {
        {VrxPIdcColorRed, "300", RGB(255, 20, 30), "255"},
        {VrxPIdcColorBlue, "0", RGB(10, 20, 0), "0"},
        {VrxPIdcColorLum, "255", RGB(255, 255, 255), "255"},
        {VrxPIdcColorLum, "0", RGB(0, 0, 0), "0"},
        // Empty: nothing changes.
        {VrxPIdcColorGreen, "", start, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.edit) + " " + c.text);
        // Colour and edits are both set back for each case. Otherwise the red of 255 left by the
        // first case would still be there when the second expects 10.
        dialog.SetNewColor(start);
        dialog.SyncCustomPage(10, 20, 30);
        // Changing the text makes the edit notify its page as typing does, so the results can be
        // read on the next lines.
        dialog.customPage.SetDlgItemText(c.edit, c.text);
        EXPECT_EQ(dialog.newColor, c.expected);
        EXPECT_EQ(ItemText(dialog.customPage, c.edit), c.shown);
        EXPECT_EQ(dialog.preview.GetColor(), c.expected);
    }
    // A new colour from the edits reaches the Standard page too.
    dialog.SyncCustomPage(10, 20, 30);
    dialog.customPage.SetDlgItemText(VrxPIdcColorRed, "128");
    EXPECT_EQ(dialog.standardPage.greys.GetColor(), RGB(128, 20, 30));
    EXPECT_EQ(dialog.standardPage.hexagons.GetColor(), RGB(128, 20, 30));
}

TEST_F(ColorsDialogTest, AHoneycombClickBecomesTheNewColourOnBothPages)
{
    Open();
    ASSERT_EQ(dialog.standardPage.hexagons.Cells().size(), 127u);
    const CVrxPColorHexCell cell = dialog.standardPage.hexagons.Cells()[40];
    // The cell's position is relative to the honeycomb control and has to be mapped to the screen
    // for the mouse.
    CPoint point(cell.x, cell.y);
    dialog.standardPage.hexagons.ClientToScreen(&point);
    PlayInput({MoveTo(point), PressAt(point), ReleaseAt(point)});
    EXPECT_EQ(dialog.newColor, cell.color);
    EXPECT_EQ(dialog.preview.GetColor(), cell.color);
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorRed), std::to_string(GetRValue(cell.color)).c_str());
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorBlue), std::to_string(GetBValue(cell.color)).c_str());
    EXPECT_EQ(dialog.standardPage.greys.GetColor(), cell.color);
    // The preview's upper half shows the pick, the lower the initial colour.
    CRect rectPreview;
    dialog.preview.GetClientRect(&rectPreview);
    // Read from the screen and not from the control, so the check covers what the user sees.
    HDC hScreen = ::GetDC(NULL);
    // A quarter and three quarters of the height hit the middle of each half: in a preview 80
    // pixels high, rows 20 and 60.
    CPoint upper(rectPreview.CenterPoint().x, rectPreview.Height() / 4);
    CPoint lower(rectPreview.CenterPoint().x, rectPreview.Height() * 3 / 4);
    dialog.preview.ClientToScreen(&upper);
    dialog.preview.ClientToScreen(&lower);
    EXPECT_EQ(::GetPixel(hScreen, upper.x, upper.y), cell.color);
    EXPECT_EQ(::GetPixel(hScreen, lower.x, lower.y), initial);
    ::ReleaseDC(NULL, hScreen);
    EXPECT_TRUE(SaveWindowPicture(dialog.GetSafeHwnd(), "colors_dialog_picked"));
}

TEST_F(ColorsDialogTest, CtrlCCopiesTheNewColourAsText)
{
    Open();
    dialog.SetNewColor(RGB(255, 0, 0));
    // With the focus on a button, no edit can take Ctrl+C as a copy of its own selection.
    dialog.GetDlgItem(IDOK)->SetFocus();
    PlayInput({KeyDown(VK_CONTROL), KeyDown('C'), KeyUp('C'), KeyUp(VK_CONTROL)});
    ASSERT_TRUE(::OpenClipboard(NULL));
    HANDLE hText = ::GetClipboardData(CF_TEXT);
    // Copied into a string while the memory is locked. The handle belongs to the clipboard, so it
    // is unlocked but not freed.
    const std::string text = hText != NULL ? static_cast<const char*>(::GlobalLock(hText)) : "";
    if (hText != NULL)
        ::GlobalUnlock(hText);
    ::CloseClipboard();
    EXPECT_EQ(text, "RGB (255, 0, 0)");
}

// Picking with real input: the pointer over the swatch shows its colour,
// then the way picking ends decides what stays.
TEST_F(ColorsDialogTest, PickingFromTheScreenEndsAsTheUserChooses)
{
    Open();
    Swatch swatch;
    ASSERT_TRUE(swatch.Open(CRect(560, 120, 660, 220)));
    // Checked first, because a cursor that failed to load would be NULL and could equal an hShown
    // that is NULL as well.
    ASSERT_NE(LibraryPickCursor(), static_cast<HCURSOR>(NULL));
    // The picker reads the screen, so the swatch must have its colour there before the pointer
    // arrives.
    windriver::pump_until_painted(swatch);
    const CPoint select = ScreenCentre(dialog.selectButton);
    const CPoint over = ScreenCentre(swatch);
    struct Case
    {
        const char* name;
        // The input that ends the pick, played once the pointer is over the swatch and its state
        // has been noted.
        std::vector<InputStep> end;
        // Escape brings back the colour from before the pick; the other three endings keep the one
        // under the pointer.
        COLORREF kept;
    } cases[] = {
        {"escape", {KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE)}, initial},
        {"enter", {KeyDown(VK_RETURN), KeyUp(VK_RETURN)}, swatchColor},
        {"right click",
         {Observe([&] { windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, over); }),
          Observe([&] { windriver::send_mouse(MOUSEEVENTF_RIGHTUP, over); })},
         swatchColor},
        {"left click", {PressAt(over), ReleaseAt(over)}, swatchColor},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dialog.SetNewColor(initial);
        // Start values that fail the checks below, should the Observe step never run.
        COLORREF hovered = CLR_INVALID;
        BOOL bPicking = FALSE;
        HCURSOR hShown = NULL;
        // A click on Select starts the pick, then the pointer moves to the swatch. The state is
        // noted by a step within the input, because the pick is over by the time PlayInput
        // returns.
        std::vector<InputStep> steps = {MoveTo(select), PressAt(select), ReleaseAt(select), Wait(), MoveTo(over),
                                        Wait(),         Wait(),          Observe([&] {
                                            hovered = dialog.newColor;
                                            bPicking = dialog.isPicking;
                                            hShown = ::GetCursor();
                                        })};
        steps.insert(steps.end(), c.end.begin(), c.end.end());
        PlayInput(steps);
        EXPECT_TRUE(bPicking);
        EXPECT_EQ(hovered, swatchColor);
        EXPECT_EQ(hShown, LibraryPickCursor());
        EXPECT_FALSE(dialog.isPicking);
        EXPECT_EQ(dialog.newColor, c.kept);
        // A capture left behind would keep sending the mouse to the dialog after the pick.
        EXPECT_EQ(::GetCapture(), static_cast<HWND>(NULL));
        EXPECT_TRUE(dialog.IsWindowVisible());
    }
    // A left click also hands the colour to both pages.
    EXPECT_EQ(ItemText(dialog.customPage, VrxPIdcColorRed), "200");
    // The left click is the last case in the table, so no later case has set the colour back.
    EXPECT_EQ(dialog.standardPage.greys.GetColor(), swatchColor);
}

// A timer callback has no parameter for the test's own data, so the action, the dialog and the
// outcome are passed through these globals.
std::function<void()> g_whilePicking;
CVrxPColorsDialog* g_pPicking = nullptr;
// Set by Rescue alone and cleared before each case.
bool g_rescued = false;

// Runs the action of the current case from inside the picking loop. The timer is killed first,
// since it would otherwise fire again every 300 ms.
void CALLBACK RunWhilePicking(HWND, UINT, UINT_PTR nId, DWORD)
{
    ::KillTimer(NULL, nId);
    g_whilePicking();
}

// Ends a picking loop the dialog failed to leave, so the test reports
// instead of hanging.
void CALLBACK Rescue(HWND, UINT, UINT_PTR nId, DWORD)
{
    ::KillTimer(NULL, nId);
    // Does nothing once the pick has ended, so only a loop that is still running counts as
    // rescued.
    if (g_pPicking->isPicking)
    {
        g_rescued = true;
        g_pPicking->isPicking = FALSE;
    }
}

TEST_F(ColorsDialogTest, PickingEndsOnQuitCaptureLossAndCancelMode)
{
    Open();
    g_pPicking = &dialog;
    struct Case
    {
        const char* name;
        std::function<void()> action;
        // The pick has to end on WM_QUIT and yet leave that message for the caller's loop.
        bool quitPosted;
    } cases[] = {
        {"quit", [] { ::PostQuitMessage(7); }, true},
        {"capture released", [] { ::ReleaseCapture(); }, false},
        {"cancel mode", [&] { dialog.SendMessage(WM_CANCELMODE); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_rescued = false;
        // PickFromScreen returns only when the pick is over, so everything that happens meanwhile
        // is arranged beforehand: the action after 300 ms and the rescue after 4000 ms.
        g_whilePicking = c.action;
        ::SetTimer(NULL, 0, 300, RunWhilePicking);
        const UINT_PTR nRescue = ::SetTimer(NULL, 0, 4000, Rescue);
        dialog.PickFromScreen();
        ::KillTimer(NULL, nRescue);
        EXPECT_FALSE(g_rescued);
        EXPECT_FALSE(dialog.isPicking);
        MSG msg;
        // Looks for WM_QUIT alone and removes it, so that it cannot end the loop of the next case.
        const BOOL bQuit = ::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE);
        EXPECT_EQ(bQuit != FALSE, c.quitPosted);
        if (bQuit)
        {
            // The exit code given to PostQuitMessage must come through unchanged.
            EXPECT_EQ(msg.wParam, 7u);
        }
    }
}

// Runs on a screen of 256 colours only (an X server of depth 8): the
// dialog's palette comes from the system's and every face draws with its
// entries. What the screen then shows is the display's business: under the
// test's emulator it keeps to the 20 static colours.
TEST_F(ColorsDialogTest, AtEightBitsThePreviewAndCellsUsePaletteEntries)
{
    if (VrxPGlobals().bitsPerPixel != 8)
        GTEST_SKIP() << "the screen has " << VrxPGlobals().bitsPerPixel << " bits per pixel";
    Open();
    ASSERT_NE(dialog.palette, static_cast<HPALETTE>(NULL));
    EXPECT_TRUE(dialog.ownsPalette);
    const COLORREF color = RGB(51, 102, 204);
    dialog.SetNewColor(color);
    // The same lookup the preview's colour is checked against: the entry of the dialog's palette
    // closest to the colour.
    const UINT nIndex = ::GetNearestPaletteIndex(dialog.palette, color);
    EXPECT_EQ(dialog.preview.GetColor(), PALETTEINDEX(nIndex));
    // The dialog keeps the exact colour, although the preview was handed a palette entry.
    EXPECT_EQ(dialog.newColor, color);
    // The palette is the system's, 256 entries.
    EXPECT_EQ(::GetPaletteEntries(dialog.palette, 0, 0, nullptr), 256u);
    ASSERT_EQ(dialog.standardPage.hexagons.Cells().size(), 127u);
    // PALETTEINDEX puts 1 in the top byte, so entry 5 is 0x01000005. A plain RGB value has 0 there
    // and would fail.
    for (const CVrxPColorHexCell& cell : dialog.standardPage.hexagons.Cells())
        EXPECT_EQ(cell.drawColor & 0xFF000000, 0x01000000u);
    // New and current the same colour: both halves of the preview show the
    // same entry (the index handed over is not looked up a second time).
    dialog.SetNewColor(initial);
    CRect rectPreview;
    dialog.preview.GetClientRect(&rectPreview);
    CPoint upper(rectPreview.CenterPoint().x, rectPreview.Height() / 4);
    CPoint lower(rectPreview.CenterPoint().x, rectPreview.Height() * 3 / 4);
    dialog.preview.ClientToScreen(&upper);
    dialog.preview.ClientToScreen(&lower);
    HDC hScreen = ::GetDC(NULL);
    EXPECT_EQ(::GetPixel(hScreen, upper.x, upper.y), ::GetPixel(hScreen, lower.x, lower.y));
    ::ReleaseDC(NULL, hScreen);
    EXPECT_TRUE(SaveWindowPicture(dialog.GetSafeHwnd(), "colors_dialog_8bpp"));
}

TEST_F(ColorsDialogTest, ASystemColourChangeHandsTheNewPaletteToEverySelector)
{
    Open();
    ASSERT_TRUE(dialog.ownsPalette);
    ASSERT_NE(dialog.palette, static_cast<HPALETTE>(NULL));
    // Shows and paints the Custom page too, so its selectors have been drawn before the colours
    // change.
    dialog.sheet.SetActivePage(1);
    windriver::pump_until_painted(dialog);
    dialog.SendMessage(WM_SYSCOLORCHANGE);
    windriver::pump_until_painted(dialog);
    ASSERT_NE(dialog.palette, static_cast<HPALETTE>(NULL));
    // GetObjectType gives 0 for a handle that is no longer valid, so the palette has to be a live
    // one.
    EXPECT_EQ(static_cast<DWORD>(OBJ_PAL), ::GetObjectType(dialog.palette));
    for (const CVrxPColorSelectorCtrl* pSelector : {&dialog.preview, &dialog.standardPage.hexagons,
                                                    &dialog.standardPage.greys, &dialog.customPage.spectrum,
                                                    &dialog.customPage.luminanceBar})
        EXPECT_EQ(dialog.palette, pSelector->GetPalette()) << "mode " << pSelector->GetMode();
}

TEST_F(ColorsDialogTest, TheEmbeddedSheetOutlivesItsWindow)
{
    Open();
    // Ends the windows only; the dialog, sheet and page objects are members and stay.
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.sheet.GetSafeHwnd(), static_cast<HWND>(NULL));
    EXPECT_EQ(dialog.sheet.GetPageCount(), 2);
    // The same dialog object opens again with its sheet whole.
    Open();
    ASSERT_NE(dialog.sheet.GetSafeHwnd(), static_cast<HWND>(NULL));
    EXPECT_EQ(dialog.sheet.GetPageCount(), 2);
    // Pages added a second time on opening would give four tabs.
    EXPECT_EQ(::SendMessage(dialog.sheet.GetTabControl(), TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_TRUE(dialog.standardPage.IsWindowVisible());
}
} // namespace
