// Ribbon edits in a real bar: the box is a window only once the element has
// room; typing and Return give the text to every edit of the id and post the
// command once; Escape brings back the text the box had on gaining the
// focus; the spin tracks its halves under the mouse and steps the value.

#include "RibbonTestFixtures.h"

#include "ribbon/CVrxPOwnerDrawnSpin.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonEditSpin.h"
#include "ribbon/CVrxPRibbonEditWindow.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Reads what the window shows, as against GetText, which asks the element. Tests compare the two
// to see that box and element agree.
CString BoxText(CWnd* pWnd)
{
    CString strText;
    pWnd->GetWindowText(strText);
    return strText;
}

// Digits and upper-case letters, as their keys (letters type lower case),
// into the edit that has the keyboard; runs messages until its text changed
// to as many characters.
void TypeOnKeys(CVrxPRibbonEdit& edit, const char* lpszKeys)
{
    // The wait needs both a changed text and the right length, so the old text must be selected
    // first. Typing "42" over an empty text goes through "4", which has changed but is one
    // character short, and ends at "42". Retyping the text already there would never count as a
    // change.
    const CString strBefore = edit.GetText();
    for (const char* p = lpszKeys; *p != '\0'; ++p)
        TapKey(static_cast<WORD>(*p));
    const int nTyped = static_cast<int>(strlen(lpszKeys));
    windriver::pump_until([&] { return edit.GetText() != strBefore && edit.GetText().GetLength() == nTyped; });
}

// One bar for the tests: pSize and pSizeAgain share id 600 in different panels, pName has an id of
// its own, and pUnshown sits in a category that is not the active one. The panels take the
// elements made with new, so the fixture deletes none of them.
class RibbonEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pHome = host.AddCategory(_T("Home"));
        CVrxPRibbonPanel* pFont = pHome->AddPanel(new CVrxPRibbonPanel(_T("Font")));
        pSize = new CVrxPRibbonEdit(600, 60, _T("Size"), 0);
        // Only this edit gets a spin. The box test relies on pName having none.
        pSize->EnableSpin(0, 100);
        pFont->AppendElement(pSize);
        pName = new CVrxPRibbonEdit(601, 90, _T("Name"));
        pFont->AppendElement(pName);
        CVrxPRibbonPanel* pMore = pHome->AddPanel(new CVrxPRibbonPanel(_T("More")));
        // Same id as pSize but no label and no spin, so a text that turns up here can only have
        // come over by the id.
        pSizeAgain = new CVrxPRibbonEdit(600, 50);
        pMore->AppendElement(pSizeAgain);
        CVrxPRibbonCategory* pHidden = host.AddCategory(_T("Other"));
        pUnshown = new CVrxPRibbonEdit(602, 60, _T("Unshown"));
        pHidden->AddPanel(new CVrxPRibbonPanel(_T("Unshown")))->AppendElement(pUnshown);
        // Layout comes after the last element is added, because an edit makes its box window only
        // when it is given a rectangle.
        host.Layout();
        // The tests send real mouse and keyboard input, which goes to whichever window is in
        // front, so the host must be there before a test starts.
        host.window.SetForegroundWindow();
        windriver::pump_until_in_front(host.window.GetSafeHwnd());
    }

    // A point of a window's client area on the screen.
    static CPoint OnScreen(CWnd* pWnd, CPoint point)
    {
        pWnd->ClientToScreen(&point);
        return point;
    }
    // Moves the mouse, then presses and releases in the middle of the window, and returns once the
    // focus has arrived; keys sent earlier could go to another window. The function returns void
    // because ASSERT_TRUE needs that, and a failure ends only this helper, not the calling test.
    void ClickInto(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetClientRect(rect);
        const CPoint point = OnScreen(pWnd, rect.CenterPoint());
        windriver::send_mouse(0, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
        ASSERT_TRUE(windriver::pump_until([pWnd] { return ::GetFocus() == pWnd->GetSafeHwnd(); }, 3000));
    }
    // Selects the whole text, so that typing replaces it.
    static void SelectAll(CVrxPRibbonEditWindow* pBox) { pBox->SetSel(0, -1); }

    RibbonHost host;
    CVrxPRibbonEdit* pSize = nullptr;
    CVrxPRibbonEdit* pName = nullptr;
    CVrxPRibbonEdit* pSizeAgain = nullptr;
    CVrxPRibbonEdit* pUnshown = nullptr;
};

TEST_F(RibbonEditTest, TheBoxIsAPlainTextWindowOnlyOnceTheElementHasRoom)
{
    // Its category is not shown, so the layout gave it no rectangle and therefore no window.
    EXPECT_TRUE(pUnshown->GetElementRect().IsRectEmpty());
    EXPECT_EQ(nullptr, pUnshown->GetEditWindow());

    CVrxPRibbonEditWindow* pBox = pName->GetEditWindow();
    ASSERT_NE(nullptr, pBox);
    EXPECT_TRUE(pBox->IsWindowVisible());
    // The box is a child of the bar, not of the host window, and carries the element's command id
    // as its control id.
    EXPECT_EQ(host.bar.GetSafeHwnd(), pBox->GetParent()->GetSafeHwnd());
    EXPECT_EQ(601, pBox->GetDlgCtrlID());
    EXPECT_NE(0, pBox->SendMessage(EM_GETTEXTMODE) & TM_PLAINTEXT);
    // The box writes in the bar's font.
    LOGFONT logFont = {};
    ::GetObject(reinterpret_cast<HFONT>(host.bar.SendMessage(WM_GETFONT)), sizeof(logFont), &logFont);
    CHARFORMAT format = {};
    // The rich edit control tells the versions of this structure apart by its size, so cbSize has
    // to be set before the message is sent.
    format.cbSize = sizeof(format);
    pBox->SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    EXPECT_STREQ(logFont.lfFaceName, format.szFaceName);
    // The box takes the right part of the element, inside its margins.
    CRect rectBox;
    pBox->GetWindowRect(rectBox);
    // The window rectangle comes in screen coordinates, while the element's rectangle is in the
    // bar's, so one is converted before they are compared.
    host.bar.ScreenToClient(rectBox);
    const CRect rectElement = pName->GetElementRect();
    EXPECT_EQ(rectElement.right - pName->GetHorizontalMargin(), rectBox.right);
    // The 90 is the width pName was made with, and a margin comes off each side: with a margin of
    // 4, say, the box would be 82 wide.
    EXPECT_EQ(90 - 2 * pName->GetHorizontalMargin(), rectBox.Width());
    EXPECT_EQ(nullptr, pName->GetSpin());

    // Switching to the other category hides the boxes and makes the other.
    host.bar.SetActiveCategory(host.bar.GetCategory(1));
    // Changing the category alone is not enough here: the windows are made, shown and hidden as
    // the new layout hands out the rectangles.
    host.Layout();
    EXPECT_FALSE(pBox->IsWindowVisible());
    ASSERT_NE(nullptr, pUnshown->GetEditWindow());
    EXPECT_TRUE(pUnshown->GetEditWindow()->IsWindowVisible());
}

TEST_F(RibbonEditTest, ReturnGivesTheTextToEveryEditOfTheIdAndPostsTheCommandOnce)
{
    // An edit with another id, filled beforehand to show that the text given out for 600 passes it
    // by.
    pName->ApplyText(_T("Serif"));
    ClickInto(pSize->GetEditWindow());
    SelectAll(pSize->GetEditWindow());
    TypeOnKeys(*pSize, "42");
    EXPECT_EQ(CString(_T("42")), pSize->GetText());
    // Typing alone tells no other edit and fires nothing.
    EXPECT_EQ(CString(), pSizeAgain->GetText());
    EXPECT_TRUE(host.window.commands.empty());

    TapKey(VK_RETURN);
    // The command is posted, so it arrives only while messages are being run.
    ASSERT_TRUE(windriver::pump_until([this] { return !host.window.commands.empty(); }, 3000));
    // A second command, were one to come, would come within this.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(std::vector<UINT>({600}), host.window.commands);
    EXPECT_EQ(CString(_T("42")), pSizeAgain->GetText());
    // The other edit must change in its window as well as in the element's own text.
    EXPECT_EQ(CString(_T("42")), BoxText(pSizeAgain->GetEditWindow()));
    EXPECT_EQ(CString(_T("Serif")), pName->GetText());
    // Return also ends the editing: the focus leaves the box for the host window.
    EXPECT_EQ(host.window.GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(pSize->OwnsKeyboardFocus());
}

TEST_F(RibbonEditTest, EscapeBringsBackTheTextTheBoxHadOnGainingTheFocus)
{
    pName->ApplyText(_T("ABC"));
    // The text set from code reaches the box at once, before the box has the focus, so this is the
    // text Escape has to restore.
    EXPECT_EQ(CString(_T("ABC")), BoxText(pName->GetEditWindow()));
    ClickInto(pName->GetEditWindow());
    EXPECT_TRUE(pName->OwnsKeyboardFocus());
    EXPECT_TRUE(pName->HighlightedFlag());
    SelectAll(pName->GetEditWindow());
    TypeOnKeys(*pName, "XY");
    // The keys are tapped without Shift, hence lower case. The element follows the box while
    // typing, which is why Escape has something to undo.
    EXPECT_EQ(CString(_T("xy")), pName->GetText());

    TapKey(VK_ESCAPE);
    // The focus coming back to the host window marks the end of the cancelled edit; only then are
    // the texts compared.
    ASSERT_TRUE(windriver::pump_until([this] { return ::GetFocus() == host.window.GetSafeHwnd(); }, 3000));
    EXPECT_EQ(CString(_T("ABC")), pName->GetText());
    EXPECT_EQ(CString(_T("ABC")), BoxText(pName->GetEditWindow()));
    EXPECT_TRUE(host.window.commands.empty());
}

TEST_F(RibbonEditTest, TheSpinTracksItsHalvesAndStepsTheValue)
{
    CVrxPRibbonEditSpin* pSpin = pSize->GetSpin();
    ASSERT_NE(nullptr, pSpin);
    EXPECT_TRUE(pSpin->IsWindowVisible());
    EXPECT_EQ(pSize->GetEditWindow()->GetSafeHwnd(), pSpin->GetBuddy()->GetSafeHwnd());
    // The text and the spin's position are set separately, so that both start at 5 and one step
    // has a known result.
    pSize->ApplyText(_T("5"));
    pSpin->SetPos32(5);
    CRect rect;
    pSpin->GetClientRect(rect);
    // Three pixels inside the bottom and top edges lie well within each half, away from the line
    // where the halves meet.
    const CPoint lower = OnScreen(pSpin, CPoint(rect.CenterPoint().x, rect.bottom - 3));
    const CPoint upper = OnScreen(pSpin, CPoint(rect.CenterPoint().x, rect.top + 3));

    windriver::send_mouse(0, lower);
    ASSERT_TRUE(windriver::pump_until([pSpin] { return pSpin->PaintState() == CVrxPOwnerDrawnSpin::stateLowerHot; }, 3000));
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, lower);
    // The two lowest bits of the paint state tell which half is pressed. The hot bits lie above
    // them, so masking with 3 checks the press whatever the mouse is over.
    ASSERT_TRUE(windriver::pump_until([pSpin] { return (pSpin->PaintState() & 3) != 0; }, 3000));
    EXPECT_EQ(CVrxPOwnerDrawnSpin::stateLowerPressed, pSpin->PaintState() & 3);
    windriver::send_mouse(0, upper);
    // The button is still held while the mouse moves to the other half, so the press and the hot
    // look must both move there without a new click.
    EXPECT_TRUE(windriver::pump_until(
        [pSpin] { return pSpin->PaintState() == (CVrxPOwnerDrawnSpin::stateUpperPressed | CVrxPOwnerDrawnSpin::stateUpperHot); },
        3000));
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, upper);
    EXPECT_TRUE(windriver::pump_until([pSpin] { return (pSpin->PaintState() & 3) == 0; }, 3000));

    // A click on the upper half steps up; the box's text follows into the
    // element.
    const int nBefore = _ttoi(pSize->GetText());
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, upper);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, upper);
    EXPECT_TRUE(windriver::pump_until([&] { return _ttoi(pSize->GetText()) == nBefore + 1; }, 3000));
    EXPECT_EQ(nBefore + 1, pSpin->GetPos32());

    // Called directly on the element, it must reach both of its windows: the spin takes the
    // disabled state and the box is disabled.
    pSize->OnEnableChanged(FALSE);
    EXPECT_NE(0u, pSpin->PaintState() & CVrxPOwnerDrawnSpin::stateDisabled);
    EXPECT_FALSE(pSize->GetEditWindow()->IsWindowEnabled());
}

TEST_F(RibbonEditTest, TheBoxsContextMenuCutsTheSelection)
{
    ChoosingMenuManager menus;
    pName->ApplyText(_T("Serif"));
    CVrxPRibbonEditWindow* pBox = pName->GetEditWindow();
    ClickInto(pBox);
    // Selects "Ser", the first three of five characters, so that cutting leaves "if".
    pBox->SetSel(0, 3);
    menus.choice = _T("Cu&t");
    CRect rect;
    pBox->GetClientRect(rect);
    const CPoint point = OnScreen(pBox, rect.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return menus.shown > 0; }, 3000));
    EXPECT_TRUE(menus.Offers(_T("&Copy")));
    EXPECT_TRUE(menus.Offers(_T("&Paste")));
    EXPECT_TRUE(windriver::pump_until([&] { return pName->GetText() == _T("if"); }, 3000));
    EXPECT_EQ(CString(_T("if")), BoxText(pBox));
}

TEST_F(RibbonEditTest, TabMovesTheFocusOnWithoutFiring)
{
    ClickInto(pSize->GetEditWindow());
    TapKey(VK_TAB);
    // Where the focus goes is left open; it only has to leave the box.
    EXPECT_TRUE(windriver::pump_until([this] { return ::GetFocus() != pSize->GetEditWindow()->GetSafeHwnd(); }, 3000));
    EXPECT_FALSE(pSize->OwnsKeyboardFocus());
    EXPECT_TRUE(host.window.commands.empty());
}

TEST_F(RibbonEditTest, ACopyTakesTheStateAndMakesItsOwnWindows)
{
    pSize->ApplyText(_T("12"));
    // The copy stands in no panel, so it takes text, width and the wish for a spin, but has no
    // windows until it is laid out itself.
    CVrxPRibbonEdit copy;
    copy.CloneStateFrom(*pSize);
    EXPECT_EQ(CString(_T("12")), copy.GetText());
    EXPECT_EQ(pSize->GetBoxWidth(), copy.GetBoxWidth());
    EXPECT_TRUE(copy.HasSpin());
    EXPECT_EQ(nullptr, copy.GetEditWindow());
    EXPECT_EQ(nullptr, copy.GetSpin());
    EXPECT_FALSE(copy.CanStretch());
}
}
