// The calculator as a window: its keys and their layout, extra keys, keys
// typed and clicked, and the browse edit's calculator mode with its popup,
// which writes "=" back into the edit. --shot=<file.bmp> names the picture
// of the open popup.

#include "panes/edits/CCalculatorButton.h"
#include "panes/edits/CCalculatorDisplay.h"
#include "panes/edits/CVrxPBrowseEdit.h"
#include "panes/edits/CVrxPCalculator.h"
#include "panes/edits/CVrxPCalculatorPopup.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/CVrxPGlobals.h"
#include "frames/CFrameWnd.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The ids differ so that HostWnd can tell the edit's notifications from a calculator's commands.
const UINT calculatorId = 0x310;
const UINT editId = 0x320;
std::string g_shot = "vrx_calculator_popup.bmp";

// Keeps the status prompts a window is sent.
template <class Base> class PromptedWnd : public Base
{
public:
    std::vector<WPARAM> prompts;

protected:
    // The prompt is noted before the base class handles the message, so recording changes nothing
    // in how the window reacts.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETMESSAGESTRING)
            prompts.push_back(wParam);
        return Base::WindowProc(message, wParam, lParam);
    }
};

// Stands in for the application window. It records notification codes from the edit alone, and
// prompts from whichever control sends them to it.
class HostWnd : public PromptedWnd<CWnd>
{
public:
    std::vector<UINT> codes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        if (LOWORD(wParam) == editId)
            codes.push_back(HIWORD(wParam));
        return TRUE;
    }
};

// Remembers the extra keys pressed without an edit.
class CommandCalculator : public CVrxPCalculator
{
public:
    std::vector<UINT> commands;
    // The base class is not called, so the recorded ids are the whole effect of an extra key here.
    void OnUserCommand(UINT nCommand) override { commands.push_back(nCommand); }
};

// An edit that records two things its calculator sends it: the extra keys pressed and the status
// prompts.
class CommandEdit : public PromptedWnd<CVrxPBrowseEdit>
{
public:
    std::vector<UINT> commands;
    void OnCalculatorCommand(CVrxPCalculator*, UINT nCommand) override { commands.push_back(nCommand); }
};

// Takes virtual-key codes, not characters. Digits and capital letters can be written as '7' or 'T'
// because their codes equal those characters. Each key gives a press followed by its release, and
// the whole batch goes out in one SendInput call, so other input cannot slip in between.
void SendKeys(const std::vector<WORD>& keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys)
        for (DWORD flags : {DWORD(0), DWORD(KEYEVENTF_KEYUP)})
        {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Works on a copy of the rectangle, so a button's own rect can be passed in without being changed.
CPoint ScreenCentre(CWnd& wnd, const CRect& rect)
{
    CRect screen = rect;
    wnd.ClientToScreen(&screen);
    return screen.CenterPoint();
}

// Two clicks at one place within the double-click time make a double
// click, which the browse button swallows: each click here waits it out.
void Click(const CPoint& point)
{
    windriver::pump_for(::GetDoubleClickTime() + 50);
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

// Gives each test a fresh window in the foreground as the parent of its controls. Tests create
// their own calculators and edits on it, and OpenCalculatorOf covers the common start of those
// that need an edit's popup.
class CalculatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)),
                                  "calculator", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 700, 560), nullptr, 0));
        host.SetForegroundWindow();
        windriver::pump_until_in_front(host.GetSafeHwnd());
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd() != NULL)
            host.DestroyWindow();
        // Input sent near the end of a test is pumped out here, so that it does not land in the
        // window of the next one.
        windriver::pump_for(windriver::kInputArrival);
    }

    // Clicks the edit's browse button: the calculator it opens, once that has the focus.
    CVrxPCalculator* OpenCalculatorOf(CommandEdit& edit)
    {
        windriver::pump_until_painted(edit);
        Click(ScreenCentre(edit, edit.GetButtonRect()));
        // The popup can exist before its calculator has the focus, and keys sent in between would
        // go elsewhere. Both waits must succeed, and null tells the caller that one did not.
        if (!windriver::pump_until([&] { return edit.CalculatorPopup() != nullptr; }, 5000))
            return nullptr;
        CVrxPCalculator& calculator = edit.CalculatorPopup()->Calculator();
        if (!windriver::pump_until([&] { return ::GetFocus() == calculator.GetSafeHwnd(); }, 5000))
            return nullptr;
        return &calculator;
    }

    HostWnd host;
};

// Texts come in button order, so the first is the display with its current number and the second
// is backspace.
std::vector<std::string> KeyTexts(const CVrxPCalculator& calculator)
{
    std::vector<std::string> texts;
    for (int i = 0; i < calculator.ButtonCount(); i++)
        texts.push_back(static_cast<LPCTSTR>(calculator.ButtonAt(i)->text));
    return texts;
}
} // namespace

TEST_F(CalculatorTest, TheKeysComeInTheirOrderAndTheExtrasAddRows)
{
    CommandCalculator calculator;
    ASSERT_TRUE(calculator.CreateControl(&host, CRect(10, 10, 260, 300), calculatorId));
    // 27 buttons in all: the display and backspace, then 25 keys that fill five rows of five.
    EXPECT_EQ((std::vector<std::string>{"0", "<-", "MC", "MR", "M+", "C", "CE", "7", "8", "9", "/", "*", "4", "5",
                                        "6", "+/-", "-", "1", "2", "3", "Sqrt", "+", "0", "." , "=", "%", "1/x"}),
              KeyTexts(calculator));
    EXPECT_EQ(5, calculator.Rows());
    EXPECT_EQ(5, calculator.Columns());
    EXPECT_EQ(calculatorId, calculator.commandId);

    struct Extras
    {
        std::vector<CString> texts;
        int rows;
    };
    // The row count is the number of grid keys divided by five, rounded up: 25+1 and 25+3 keys
    // need 6 rows, 25+6 need 7. The button count stays 27 plus the present extras, so each call
    // replaces the earlier extras.
    for (const Extras& extras : {Extras{{"&Tax"}, 6}, Extras{{"&Tax", "Ne&t", "Gross&"}, 6},
                                 Extras{{"a", "b", "c", "d", "e", "f"}, 7}})
    {
        calculator.SetExtraCommands(extras.texts);
        EXPECT_EQ(27 + static_cast<int>(extras.texts.size()), calculator.ButtonCount());
        EXPECT_EQ(extras.rows, calculator.Rows()) << extras.texts.size() << " extra keys";
        EXPECT_EQ(5, calculator.Columns());
    }
    calculator.SetExtraCommands({"&Tax", "Ne&t", "Gross&"});
    const struct
    {
        const char* text;
        int command;
        int key;
    } expected[] = {{"&Tax", 100, 't'}, {"Ne&t", 101, 't'}, {"Gross&", 102, 0}};
    // Commands count up from 100 in the order given. The shortcut is the letter after "&" in lower
    // case, and a "&" at the very end gives none, hence 0.
    for (const auto& key : expected)
    {
        const CCalculatorButton* pKey = calculator.KeyWithText(key.text);
        ASSERT_NE(nullptr, pKey) << key.text;
        EXPECT_EQ(key.command, pKey->command) << key.text;
        EXPECT_EQ(key.key, pKey->key) << key.text;
        EXPECT_TRUE(pKey->isExtra);
        EXPECT_EQ(RGB(0xFF, 0, 0xFF), pKey->TextColor());
    }
    EXPECT_EQ(RGB(0, 0, 0xFF), calculator.KeyWithText("7")->TextColor());
    EXPECT_EQ(RGB(0, 0, 0xFF), calculator.KeyWithText(".")->TextColor());
    EXPECT_EQ(RGB(0xFF, 0, 0), calculator.KeyWithText("Sqrt")->TextColor());

    // Without an edit an extra key goes to OnUserCommand, after settling
    // the pending operation.
    for (const char* key : {"2", "+", "3"})
        calculator.ProcessKey(key[0], FALSE);
    // Both "&Tax" and "Ne&t" answer to t. The first one wins, so exactly one command, 100, is
    // recorded.
    calculator.ProcessKey('t', FALSE);
    EXPECT_EQ(std::vector<UINT>{100}, calculator.commands);
    EXPECT_EQ("5", calculator.DisplayText());
}

TEST_F(CalculatorTest, TheKeysLieInTheGridWithBackspaceOverTheLastColumn)
{
    // The two places lie on either side of the 150-pixel limit: 250 by 290 gets margins of 3,
    // while a width of 130 is enough to bring them down to 1.
    for (const CRect& place : {CRect(10, 10, 260, 300), CRect(10, 10, 140, 260)})
    {
        CVrxPCalculator calculator;
        ASSERT_TRUE(calculator.CreateControl(&host, place, calculatorId));
        CRect client;
        calculator.GetClientRect(&client);
        const int nMargin = client.Width() < 150 || client.Height() < 150 ? 1 : 3;
        EXPECT_EQ(nMargin, calculator.marginH) << place.Width();
        const CRect display = calculator.ButtonAt(0)->rect;
        const CRect backspace = calculator.ButtonAt(1)->rect;
        EXPECT_EQ(display, calculator.displayRect);
        EXPECT_EQ(display.right, backspace.left - 2 * nMargin) << "the display ends two margins before backspace";
        for (int i = 2; i < calculator.ButtonCount(); i++)
        {
            const CRect key = calculator.ButtonAt(i)->rect;
            EXPECT_FALSE(key.IsRectEmpty()) << i;
            EXPECT_GE(key.top, display.bottom) << "keys lie below the display, key " << i;
            // Starting at i + 1 compares each pair of keys once. IntersectRect returns FALSE for
            // rectangles that do not overlap.
            for (int j = i + 1; j < calculator.ButtonCount(); j++)
            {
                CRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(&key, &calculator.ButtonAt(j)->rect)) << i << " and " << j;
            }
            // The fifth key of every row is the last column.
            if ((i - 2) % 5 == 4)
            {
                EXPECT_EQ(backspace.left, key.left) << i;
                EXPECT_EQ(backspace.right, key.right) << i;
            }
        }
        // The next round creates a calculator with the same id on the same host, so this window
        // goes first.
        calculator.DestroyWindow();
    }
}

TEST_F(CalculatorTest, ItMeasuresItsKeysAndNothingWithoutKeys)
{
    CVrxPCalculator empty;
    // This calculator has no window. With no buttons the measurement returns before it asks for a
    // device context.
    EXPECT_EQ(CSize(0, 0), empty.MeasureButtonsExtent(FALSE));
    CVrxPCalculator calculator;
    ASSERT_TRUE(calculator.CreateControl(&host, CRect(10, 10, 260, 300), calculatorId));
    const CSize size = calculator.MeasureButtonsExtent(FALSE);
    // Five keys of at least 25 pixels and their margins.
    EXPECT_GE(size.cx, 5 * (25 + 2 * calculator.marginH) + 2 * calculator.marginH);
    // With margins of 3 the bounds are 5 * 31 + 6 = 161 pixels across and 5 * 31 = 155 down. The
    // height bound leaves out the display row, so the real value lies well above it.
    EXPECT_GE(size.cy, 5 * (25 + 2 * calculator.marginV));
    calculator.SetExtraCommands({"A very long extra command"});
    EXPECT_GT(calculator.MeasureButtonsExtent(FALSE).cx, size.cx) << "a wide key widens every column";
}

// In a dialog there is no toolbar round the keys: the 2003 look frames
// them in the button colours there, and in its toolbar colours elsewhere.
TEST_F(CalculatorTest, The2003LookFramesKeysInADialogInButtonColours)
{
    // The visual manager is chosen for the whole process, so the base look is selected again at
    // the end of the test.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2003));
    CVrxPVisualManager2003* pLook = dynamic_cast<CVrxPVisualManager2003*>(CVrxPVisualManager::Instance());
    ASSERT_NE(nullptr, pLook);
    ASSERT_NE(VrxPGlobals().colorShade, pLook->toolbarGradientDark) << "the two frames must be told apart";
    // "#32770" is the window class Windows uses for dialogs. Creating it directly gives a dialog
    // parent without a template or a modal loop.
    HWND hDialog = ::CreateWindowExA(0, "#32770", "dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 400, 100, 300, 340,
                                     host.GetSafeHwnd(), NULL, NULL, nullptr);
    ASSERT_NE(HWND(NULL), hDialog);
    struct Case
    {
        CWnd* pParent;
        BOOL bInDialog;
        COLORREF frame;
    };
    const Case cases[] = {{CWnd::FromHandle(hDialog), TRUE, VrxPGlobals().colorShade},
                          {&host, FALSE, pLook->toolbarGradientDark}};
    for (const Case& test : cases)
    {
        CVrxPCalculator calculator;
        ASSERT_TRUE(calculator.CreateControl(test.pParent, CRect(10, 10, 260, 300), calculatorId));
        EXPECT_EQ(test.bInDialog, calculator.InDialog());
        // Painting is forced now, because the pixel below is read straight from the window.
        calculator.UpdateWindow();
        const CRect key = calculator.KeyWithText("7")->rect;
        HDC hDC = ::GetDC(calculator.GetSafeHwnd());
        // The left edge at half height lies on the key's frame, away from the corners and from the
        // text in the middle.
        EXPECT_EQ(test.frame, ::GetPixel(hDC, key.left, key.top + key.Height() / 2)) << "dialog " << test.bInDialog;
        ::ReleaseDC(calculator.GetSafeHwnd(), hDC);
    }
    ::DestroyWindow(hDialog);
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
}

// Keys typed on the keyboard and clicked with the mouse, in a calculator
// that is a fixed control of a window.
TEST_F(CalculatorTest, TypedAndClickedKeysReachTheArithmetic)
{
    CVrxPCalculator calculator;
    ASSERT_TRUE(calculator.CreateControl(&host, CRect(10, 10, 260, 300), calculatorId));
    calculator.SetFocus();
    windriver::pump_until([&] { return ::GetFocus() == calculator.GetSafeHwnd(); });
    // Each Return repeats the subtraction of 2: 7-2 gives 5, then 3, then 1. Waiting for "1"
    // therefore proves that all three arrived.
    SendKeys({'7', VK_SUBTRACT, '2', VK_RETURN, VK_RETURN, VK_RETURN});
    ASSERT_TRUE(windriver::pump_until([&] { return calculator.DisplayText() == "1"; }, 5000))
        << "7-2=== shows " << static_cast<LPCTSTR>(calculator.DisplayText());
    SendKeys({VK_ESCAPE});
    ASSERT_TRUE(windriver::pump_until([&] { return calculator.DisplayText() == "0"; }, 5000)) << "Escape is C";

    // Without precedence the clicks give 2+3 = 5 and then 5*4 = 20, where the usual rules would
    // give 14.
    for (const char* key : {"2", "+", "3", "*", "4", "="})
    {
        const CCalculatorButton* pKey = calculator.KeyWithText(key);
        ASSERT_NE(nullptr, pKey) << key;
        Click(ScreenCentre(calculator, pKey->rect));
    }
    ASSERT_TRUE(windriver::pump_until([&] { return calculator.DisplayText() == "20"; }, 5000))
        << "2+3*4= shows " << static_cast<LPCTSTR>(calculator.DisplayText());

    // The keys of the table that are characters and keys that need Ctrl.
    struct Case
    {
        // A key and how to read it: TRUE marks a virtual-key code such as VK_RETURN, FALSE a typed
        // character.
        std::vector<std::pair<int, BOOL>> keys;
        const char* shown;
    };
    // Each case begins with Escape, which clears what the case before it left, an error included.
    // The rows show "@" as square root, r as reciprocal, a comma as the decimal point, F9 as
    // change of sign and Delete as CE. After 1, F9, "@" asks for the root of -1, so the 5 that
    // follows is ignored while Delete brings back 0.
    const Case cases[] = {
        {{{VK_ESCAPE, TRUE}, {'9', FALSE}, {'@', FALSE}}, "3"},
        {{{VK_ESCAPE, TRUE}, {'4', FALSE}, {'r', FALSE}}, "0.25"},
        {{{VK_ESCAPE, TRUE}, {'1', FALSE}, {',', FALSE}, {'5', FALSE}}, "1.5"},
        {{{VK_ESCAPE, TRUE}, {'1', FALSE}, {'/', FALSE}, {'0', FALSE}, {VK_RETURN, TRUE}}, "Error"},
        {{{VK_ESCAPE, TRUE}, {'1', FALSE}, {VK_F9, TRUE}, {'@', FALSE}, {'5', FALSE}}, "Error"},
        {{{VK_ESCAPE, TRUE}, {'1', FALSE}, {VK_F9, TRUE}, {'@', FALSE}, {VK_DELETE, TRUE}}, "0"},
        {{{VK_ESCAPE, TRUE}, {'1', FALSE}, {'2', FALSE}, {VK_BACK, TRUE}}, "1"},
        {{{VK_ESCAPE, TRUE}, {'2', FALSE}, {'0', FALSE}, {'0', FALSE}, {'+', FALSE}, {'1', FALSE}, {'0', FALSE},
          {'%', FALSE}, {VK_RETURN, TRUE}},
         "220"},
    };
    for (const Case& test : cases)
    {
        // ProcessKey tells whether the calculator knows the key, not whether the number changed:
        // the 5 pressed in the error state still counts as handled.
        for (const auto& key : test.keys)
            EXPECT_TRUE(calculator.ProcessKey(key.first, key.second)) << key.first;
        EXPECT_EQ(test.shown, calculator.DisplayText());
        EXPECT_EQ(calculator.DisplayText(), calculator.Display()->text) << "the display key shows the text";
    }
    EXPECT_FALSE(calculator.ProcessKey('x', FALSE)) << "no key answers x";
    // Memory keys want Ctrl: without it the character R is 1/x's.
    EXPECT_FALSE(calculator.ProcessKey('L', TRUE));
}

TEST_F(CalculatorTest, InCalculatorModeTheButtonIsWiderAndTypingStaysANumber)
{
    CVrxPBrowseEdit edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              CRect(20, 20, 220, 44), &host, editId));
    edit.UseCalculatorBrowse();
    EXPECT_EQ(CVrxPBrowseEdit::modeCalculator, edit.GetMode());
    EXPECT_EQ(24, edit.GetButtonWidth()) << "16-pixel images and 8 pixels round them";
    edit.ShowBrowseButton(TRUE, "...");
    EXPECT_EQ(20, edit.GetButtonWidth()) << "a label alone";
    // The label has just taken over the button, so calculator mode is set again before the typing
    // rules are tried.
    edit.UseCalculatorBrowse();

    struct Case
    {
        const char* text;
        int selection;
        UINT ch;
        BOOL accepted;
    };
    // The number may hold one separator, whichever of the two it is, so "1,5" refuses a point as
    // well. A minus is taken at the very start, and not if one is there already. Backspace arrives
    // as a character too and has to pass, or the user could not delete.
    const Case cases[] = {
        {"1", 1, ',', TRUE},   {"1,", 2, '5', TRUE},  {"1,5", 3, ',', FALSE}, {"1,5", 3, '.', FALSE},
        {"1.5", 3, ',', FALSE}, {"", 0, '-', TRUE},   {"12", 2, '-', FALSE},  {"-12", 0, '-', FALSE},
        {"12", 0, '-', TRUE},  {"12", 2, 'a', FALSE}, {"12", 2, ' ', FALSE},  {"12", 2, VK_BACK, TRUE},
    };
    for (const Case& test : cases)
    {
        edit.SetWindowText(test.text);
        // Equal start and end give an empty selection, so this just places the caret where the
        // character would go in.
        edit.SetSel(test.selection, test.selection);
        EXPECT_EQ(test.accepted, edit.FilterChar(test.ch)) << test.text << " + " << static_cast<char>(test.ch);
    }

    // Typed for real: the refused characters never reach the text.
    edit.SetWindowText("");
    edit.SetFocus();
    windriver::pump_until([&] { return ::GetFocus() == edit.GetSafeHwnd(); });
    // The comma and the two digits after it are taken, while the second separators and the A are
    // refused, which leaves "1,52". The final 2 makes the text four characters long, so once it is
    // there the refused keys have been dealt with as well.
    SendKeys({'1', VK_OEM_COMMA, '5', VK_OEM_PERIOD, VK_OEM_COMMA, 'A', '2'});
    ASSERT_TRUE(windriver::pump_until(
        [&] {
            CString text;
            edit.GetWindowText(text);
            return text.GetLength() >= 4;
        },
        5000));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ("1,52", text);
}

TEST_F(CalculatorTest, TheBrowseButtonOpensACalculatorWhoseEqualsFillsTheEdit)
{
    CommandEdit edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "12,5", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              CRect(20, 20, 220, 44), &host, editId));
    const std::vector<CString> extras = {"&Tax"};
    edit.UseCalculatorBrowse(&extras);
    windriver::pump_until_painted(edit);
    // The edit stays where it is throughout the test, so this one point serves all later clicks on
    // its button.
    const CPoint button = ScreenCentre(edit, edit.GetButtonRect());

    Click(button);
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() != nullptr; }, 5000)) << "the click opens it";
    CVrxPCalculatorPopup* pPopup = edit.CalculatorPopup();
    CVrxPCalculator& calculator = pPopup->Calculator();
    EXPECT_EQ("12.5", calculator.DisplayText()) << "the edit's number, comma read as a point";
    EXPECT_EQ(6, calculator.Rows()) << "with the extra key";
    CRect editWindow;
    edit.GetWindowRect(&editWindow);
    CRect popupWindow;
    pPopup->GetWindowRect(&popupWindow);
    EXPECT_EQ(editWindow.left, popupWindow.left) << "under the edit's bottom-left corner";
    EXPECT_EQ(editWindow.bottom, popupWindow.top);
    ASSERT_TRUE(windriver::pump_until([&] { return ::GetFocus() == calculator.GetSafeHwnd(); }, 5000));

    // An extra key goes to the edit.
    SendKeys({'T'});
    ASSERT_TRUE(windriver::pump_until([&] { return !edit.commands.empty(); }, 5000));
    EXPECT_EQ(std::vector<UINT>{100}, edit.commands);

    host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The popup is redrawn by a call of its own, because it is a separate window and not one of
    // the host's children.
    pPopup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect shown;
    host.GetWindowRect(&shown);
    // The popup may hang over the edge of the host, so the area watched for changes covers both
    // windows.
    shown.UnionRect(&shown, &popupWindow);
    windriver::pump_until_settled(shown);
    EXPECT_TRUE(windriver::save_screen(g_shot));

    // Notifications from creating the edit and opening the popup are dropped, so that the search
    // below sees just what "=" causes.
    host.codes.clear();
    // The calculator started with the edit's 12.5, so these keys make 12.5 * 2 = 25, which is
    // written back without a point or trailing zeros.
    SendKeys({VK_MULTIPLY, '2', VK_RETURN});
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; }, 5000)) << "= closes the popup";
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ("25", text);
    // The edit's own notifications of the new text come as update, then
    // change; the calculator's are posted after them as change, then update.
    const std::vector<UINT> posted = {EN_CHANGE, EN_UPDATE};
    // The pair has to appear side by side and in this order. With the edit's own codes ahead of
    // it, the list reads update, change, change, update, and the last two are the match.
    ASSERT_TRUE(windriver::pump_until(
        [&] { return std::search(host.codes.begin(), host.codes.end(), posted.begin(), posted.end()) != host.codes.end(); },
        5000));
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus()) << "the edit takes the focus back";

    // Escape closes it and leaves the text.
    Click(button);
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() != nullptr; }, 5000));
    ASSERT_TRUE(windriver::pump_until([&] { return ::GetFocus() == edit.CalculatorPopup()->Calculator().GetSafeHwnd(); },
                                 5000));
    // The 9 changes the calculator's display but not the edit, because the number is written back
    // on "=" and Escape skips that.
    SendKeys({'9', VK_ESCAPE});
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; }, 5000)) << "Escape closes it";
    edit.GetWindowText(text);
    EXPECT_EQ("25", text);

    // A second click on the button closes the open calculator, and opens
    // no other.
    Click(button);
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() != nullptr; }, 5000));
    Click(button);
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; }, 5000)) << "the second click closes";
    // This wait is expected to run out. It gives a popup that opens late, from the same click that
    // closed the first, the time to show itself before the check.
    windriver::pump_until([&] { return edit.CalculatorPopup() != nullptr; }, 500);
    EXPECT_EQ(nullptr, edit.CalculatorPopup()) << "and opens no other";

    // Alt+Down opens it too; a click elsewhere closes it.
    edit.SetFocus();
    windriver::pump_until([&] { return ::GetFocus() == edit.GetSafeHwnd(); });
    std::vector<INPUT> alt(4);
    for (INPUT& input : alt)
        input.type = INPUT_KEYBOARD;
    // Alt is held around the whole press of Down, so the edit receives Alt+Down and not a plain
    // arrow key.
    alt[0].ki.wVk = VK_MENU;
    alt[1].ki.wVk = VK_DOWN;
    alt[2].ki.wVk = VK_DOWN;
    alt[2].ki.dwFlags = KEYEVENTF_KEYUP;
    alt[3].ki.wVk = VK_MENU;
    alt[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, alt.data(), sizeof(INPUT));
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() != nullptr; }, 5000)) << "Alt+Down opens it";
    CRect hostClient;
    host.GetClientRect(&hostClient);
    // The point lies 30 pixels in from the host's bottom-right corner, away from the edit and the
    // popup at its top left.
    Click(ScreenCentre(host, CRect(hostClient.right - 40, hostClient.bottom - 40, hostClient.right - 20,
                                   hostClient.bottom - 20)));
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; }, 5000)) << "a click elsewhere";
}

// A calculator edit above a white window that its popup's shade falls on.
class CalculatorShadeTest : public CalculatorTest
{
protected:
    // The host has to exist before its two children are made. The white window starts at 50
    // pixels, just below the edit that ends at 44, so a popup opened under the edit lies over it.
    void SetUp() override
    {
        CalculatorTest::SetUp();
        ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "3", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                  CRect(20, 20, 220, 44), &host, editId));
        edit.UseCalculatorBrowse(nullptr);
        CRect hostClient;
        host.GetClientRect(&hostClient);
        hUnder = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_WHITERECT, 0, 50, hostClient.Width(),
                                  hostClient.Height() - 50, host.GetSafeHwnd(), NULL, NULL, NULL);
        ASSERT_NE(static_cast<HWND>(NULL), hUnder);
        // The first sample is meant to be taken over white, so the window must have painted before
        // any popup opens.
        ASSERT_TRUE(windriver::pump_until_painted(hUnder));
    }

    CommandEdit edit;
    HWND hUnder = NULL;
};

// What lies under the calculator's shade is painted afresh once it opens:
// the shade shows what the window beneath shows now.
TEST_F(CalculatorShadeTest, TheShadeOfAnOpenCalculatorShowsWhatLiesUnderItNow)
{
    // Opens the calculator, reads one pixel of its shade and closes it again. The result is the
    // sum of the three colour channels, from 0 for black to 765 for white, or -1 when a step
    // failed.
    auto shadeOverTheWindow = [&]() -> int {
        if (OpenCalculatorOf(edit) == nullptr)
            return -1;
        CVrxPCalculatorPopup* pPopup = edit.CalculatorPopup();
        const int d = pPopup->ShadeDepth();
        CRect rectPopup;
        pPopup->GetWindowRect(&rectPopup);
        // The right shade strip is d pixels wide and starts at right - d, so this is its second
        // column, at half the popup's height.
        CPoint probe(rectPopup.right - d + 1, rectPopup.CenterPoint().y);
        pPopup->ScreenToClient(&probe);
        pPopup->UpdateWindow();
        HDC hDC = ::GetDC(pPopup->GetSafeHwnd());
        const COLORREF colour = ::GetPixel(hDC, probe.x, probe.y);
        ::ReleaseDC(pPopup->GetSafeHwnd(), hDC);
        SendKeys({VK_ESCAPE});
        // A depth of 1 or less is refused too, since the probe would then lie on or past the
        // popup's right edge, where there is no shade to read.
        if (!windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; }, 5000) || d <= 1)
            return -1;
        return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    };
    const int nOverWhite = shadeOverTheWindow();
    ASSERT_GT(nOverWhite, 0);
    // Dark from its next paint on; nothing asks it to paint yet.
    ::SetWindowLongPtr(hUnder, GWL_STYLE, WS_CHILD | WS_VISIBLE | SS_BLACKRECT);
    const int nOverDark = shadeOverTheWindow();
    // Zero is allowed here, as the shade over a black window may be fully black. Just the -1 of a
    // failed step has to be kept out, because it would pass the comparison below.
    ASSERT_GE(nOverDark, 0);
    EXPECT_LT(nOverDark, nOverWhite) << "the shade shows the dark the window paints now";
}

// The window under the shade repaints as the shade uncovers it for a
// moment: the picture the shade darkens is taken of that repaint, not of
// the screen between (black under a display server).
TEST_F(CalculatorShadeTest, TheShadeOfAnOpenCalculatorOverALightWindowHasNoDarkStrip)
{
    ASSERT_NE(nullptr, OpenCalculatorOf(edit));
    CVrxPCalculatorPopup* pPopup = edit.CalculatorPopup();
    const int d = pPopup->ShadeDepth();
    ASSERT_GT(d, 1);
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    // The pixels are read from the screen itself, so the popup and its shade must have stopped
    // changing first.
    windriver::pump_until_settled(rectPopup);
    EXPECT_TRUE(windriver::save_screen("vrx_calculator_shade.bmp"));
    // Each strip's darkest pixel, as the sum of its three channels.
    const CRect strips[] = {CRect(rectPopup.right - d, rectPopup.top + d, rectPopup.right, rectPopup.bottom),
                            CRect(rectPopup.left + d, rectPopup.bottom - d, rectPopup.right, rectPopup.bottom)};
    // The device context of the whole screen shows the strips as the user sees them, after the
    // popup has been drawn over the window beneath.
    HDC hScreen = ::GetDC(NULL);
    for (const CRect& strip : strips)
    {
        // The search starts at 765, the sum for pure white, and goes down. The limit checked
        // afterwards is 255, a third of that, so a single black pixel with a sum of 0 fails the
        // strip.
        int nDarkest = 3 * 255;
        CPoint darkest;
        for (int y = strip.top; y < strip.bottom; y++)
            for (int x = strip.left; x < strip.right; x++)
            {
                const COLORREF colour = ::GetPixel(hScreen, x, y);
                const int nSum = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
                if (nSum < nDarkest)
                {
                    nDarkest = nSum;
                    // The place is kept for the failure message, which then tells where in the
                    // strip the dark pixel was.
                    darkest = CPoint(x, y);
                }
            }
        // The deepest shade keeps well over a third of a light colour.
        EXPECT_GT(nDarkest, 3 * 255 / 3) << "at " << darkest.x << "," << darkest.y << " in a strip of "
                                         << strip.Width() << "x" << strip.Height();
    }
    ::ReleaseDC(NULL, hScreen);
    SendKeys({VK_ESCAPE});
    EXPECT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; }, 5000));
}

// Tests register themselves before main is entered, so those defined further down run as well.
int main(int argc, char** argv)
{
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace
{
// A frame the test owns: it does not delete itself when its window goes.
class OwnedFrame : public CFrameWnd
{
protected:
    // CFrameWnd ends this step with "delete this". The frames here are local variables, so the
    // base version must not run.
    void PostNcDestroy() override {}
};
} // namespace

// A calculator control in a panel of a frame serves the panel, not the
// frame the panel lies in.
TEST_F(CalculatorTest, AControlsCommandsGoToItsParentInsideAFrame)
{
    OwnedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 500, 460)));
    // The panel is a child of the frame and the calculator a child of the panel, which gives the
    // calculator two possible owners to choose from.
    HostWnd panel;
    ASSERT_TRUE(panel.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)),
                               "panel", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 400), &frame, 0x77));
    CVrxPCalculator calculator;
    ASSERT_TRUE(calculator.CreateControl(&panel, CRect(10, 10, 260, 300), calculatorId));
    EXPECT_EQ(&panel, calculator.GetOwnerForCommands());
    // The windows are taken down from the inside out, before their C++ objects leave scope.
    calculator.DestroyWindow();
    panel.DestroyWindow();
    frame.DestroyWindow();
}

// Torn off, the calculator floats on with the popup's calculation: its
// display, extra keys and the operation still to finish.
TEST_F(CalculatorTest, ATornOffCalculatorGoesOnWithThePopupsCalculation)
{
    OwnedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "tear-off", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 600, 500)));
    CommandEdit edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "12,5", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              CRect(20, 20, 220, 44), &host, editId));
    const std::vector<CString> extras = {"&Tax"};
    edit.UseCalculatorBrowse(&extras);
    // The new frame was created after the host and may have come up in front of it, so the host is
    // brought forward again before its edit is clicked.
    host.SetForegroundWindow();
    windriver::pump_until([&] { return ::GetForegroundWindow() == host.GetSafeHwnd(); });
    Click(ScreenCentre(edit, edit.GetButtonRect()));
    ASSERT_TRUE(windriver::pump_until([&] { return edit.CalculatorPopup() != nullptr; }, 5000));
    CVrxPCalculatorPopup* pPopup = edit.CalculatorPopup();
    ASSERT_TRUE(windriver::pump_until([&] { return ::GetFocus() == pPopup->Calculator().GetSafeHwnd(); }, 5000));
    // Leaves 12.5 * 3 unfinished: 12.5 is the left side, the multiplication is pending and 3 is on
    // the display. A copy of the display alone would not be able to finish it.
    SendKeys({VK_MULTIPLY, '3'});
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Calculator().DisplayText() == "3"; }, 5000));

    // The test owns the returned calculator and deletes it below, after its window is destroyed.
    CVrxPCalculator* pTorn = pPopup->TearOffToToolbar(&frame, 0xE860, "Calculator");
    ASSERT_NE(nullptr, pTorn);
    CString title;
    pTorn->GetWindowText(title);
    EXPECT_EQ("Calculator", title);
    EXPECT_EQ(0x30u, pTorn->GetBarStyle() & 0x30u) << "tooltips and fly-by";
    EXPECT_EQ(0u, pTorn->GetAllowedDocking()) << "it floats: no side to dock on";
    EXPECT_EQ("3", pTorn->DisplayText());
    EXPECT_EQ("3", pTorn->Display()->text) << "the display key shows it";
    EXPECT_EQ(6, pTorn->Rows()) << "with the extra key";
    // The key is handed over directly, so the torn-off calculator needs no focus for this step.
    EXPECT_TRUE(pTorn->ProcessKey(VK_RETURN, TRUE));
    EXPECT_EQ("37.5", pTorn->DisplayText()) << "12.5 * 3 finishes in the torn-off calculator";
    EXPECT_EQ("3", pPopup->Calculator().DisplayText()) << "the popup's own calculation is left alone";
    pTorn->DestroyWindow();
    delete pTorn;
    pPopup->CloseChain();
    windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; });
    frame.DestroyWindow();
}

// A key clicked in an edit's calculator leaves the focus with the
// calculator: the digits typed next are the calculator's, not the edit's.
TEST_F(CalculatorTest, AClickedKeyLeavesTheTypedKeysWithTheCalculator)
{
    CommandEdit edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "4", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              CRect(20, 20, 220, 44), &host, editId));
    edit.UseCalculatorBrowse(nullptr);
    CVrxPCalculator* pCalculator = OpenCalculatorOf(edit);
    ASSERT_NE(nullptr, pCalculator) << "the calculator opened with the focus";
    CVrxPCalculator& calculator = *pCalculator;
    CCalculatorButton* pSeven = calculator.KeyWithText("7");
    ASSERT_NE(nullptr, pSeven);
    Click(ScreenCentre(calculator, pSeven->rect));
    // The 7 starts a new number, so it takes the place of the 4 that came from the edit. Looking
    // at the last character is enough to know that the click has been handled.
    ASSERT_TRUE(windriver::pump_until([&] { return calculator.DisplayText().Right(1) == "7"; }, 5000));
    EXPECT_EQ(calculator.GetSafeHwnd(), ::GetFocus()) << "the click leaves the focus with the calculator";
    // If the click had moved the focus, this 2 would be typed into the edit and the display would
    // stay at 7.
    SendKeys({'2'});
    EXPECT_TRUE(windriver::pump_until([&] { return calculator.DisplayText().Right(2) == "72"; }, 3000))
        << calculator.DisplayText().GetString();
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ("4", text) << "the edit got no digit";
    edit.CalculatorPopup()->CloseChain();
    windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; });
}

// A key under the mouse prompts the calculator's own command, not the
// key's. An edit's calculator has the focus all along but gives none back,
// so the key goes dark as soon as the mouse leaves it, for the gap beside it
// as for the window beside the calculator, and its edit is left with the
// idle prompt.
TEST_F(CalculatorTest, AKeyPromptsTheCalculatorsCommandAndGoesDarkWhenTheMouseLeaves)
{
    CVrxPCalculator control;
    ASSERT_TRUE(control.CreateControl(&host, CRect(300, 20, 560, 300), calculatorId));
    windriver::pump_until_painted(control);
    CCalculatorButton* pSeven = control.KeyWithText("7");
    ASSERT_NE(nullptr, pSeven);
    // Creating the control may have sent prompts already, and the comparison below expects exactly
    // one.
    host.prompts.clear();
    windriver::send_mouse(MOUSEEVENTF_MOVE, ScreenCentre(control, pSeven->rect));
    ASSERT_TRUE(windriver::pump_until([&] { return control.GetHotIndex() == control.IndexOfButton(pSeven); }, 5000));
    // The prompt goes to the host as the control's parent, and it names the control's id even
    // though the mouse is over a key with a command of its own.
    EXPECT_EQ(std::vector<WPARAM>{calculatorId}, host.prompts) << "the control's id, whatever key";
    control.DestroyWindow();

    CommandEdit edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "4", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              CRect(20, 20, 220, 44), &host, editId));
    edit.UseCalculatorBrowse(nullptr);
    CVrxPCalculator* pCalculator = OpenCalculatorOf(edit);
    ASSERT_NE(nullptr, pCalculator) << "the calculator opened with the focus";
    CVrxPCalculator& calculator = *pCalculator;
    pSeven = calculator.KeyWithText("7");
    const CCalculatorButton* pEight = calculator.KeyWithText("8");
    ASSERT_NE(nullptr, pSeven);
    ASSERT_NE(nullptr, pEight);
    // Keys are drawn inside their cells by one margin, so neighbours stand two margins apart and
    // the midpoint falls on neither of them.
    const CPoint gap((pSeven->rect.right + pEight->rect.left) / 2, pSeven->rect.CenterPoint().y);
    ASSERT_EQ(-1, calculator.ButtonIndexAtPoint(gap)) << "7 and 8 stand apart";
    CRect hostClient;
    host.GetClientRect(&hostClient);
    // The gap is given as a rectangle of one pixel so that ScreenCentre can convert it like the
    // others. The second point is outside the calculator altogether, which makes the mouse leave
    // the window and not just the key.
    const struct
    {
        const char* where;
        CPoint point;
    } moves[] = {
        {"the gap between 7 and 8", ScreenCentre(calculator, CRect(gap, CSize(1, 1)))},
        {"beside the calculator", ScreenCentre(host, CRect(hostClient.right - 40, hostClient.bottom - 40,
                                                           hostClient.right - 20, hostClient.bottom - 20))},
    };
    for (const auto& move : moves)
    {
        // Each round starts with 7 lit, or the wait for it to go dark would pass without testing
        // anything.
        windriver::move_mouse(ScreenCentre(calculator, pSeven->rect));
        ASSERT_TRUE(
            windriver::pump_until([&] { return calculator.GetHotIndex() == calculator.IndexOfButton(pSeven); }, 5000))
            << move.where;
        // Cleared after the key has lit up, so the prompts that remain come from the mouse leaving
        // it.
        edit.prompts.clear();
        windriver::move_mouse(move.point);
        EXPECT_TRUE(windriver::pump_until([&] { return calculator.GetHotIndex() == -1; }, 5000))
            << "the key goes dark: " << move.where;
        // A second look after more input has been pumped catches a key that goes dark for a moment
        // and lights up again.
        windriver::pump_for(windriver::kInputArrival);
        EXPECT_EQ(-1, calculator.GetHotIndex()) << "the key stays dark: " << move.where;
        ASSERT_FALSE(edit.prompts.empty()) << move.where;
        // The last prompt counts, because that is the one left standing in the status line,
        // whatever came before it.
        EXPECT_EQ(CVrxPToolBar::idleMessageId, edit.prompts.back()) << "the edit is left idle: " << move.where;
        EXPECT_EQ(calculator.GetSafeHwnd(), ::GetFocus()) << "the keys stay the calculator's: " << move.where;
    }
    // The popup is closed, and seen to be gone, while the edit that opened it still exists.
    edit.CalculatorPopup()->CloseChain();
    windriver::pump_until([&] { return edit.CalculatorPopup() == nullptr; });
}
