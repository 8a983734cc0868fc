// Combo and edit box buttons on two docked toolbars: their windows, their
// entries and text kept in step between buttons of one command, their
// archives, the notifications the owner hears, and a click that drops the
// combo's list, and an edit box whose calculator hands back its result.

#include "controls/CComboBox.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/colours/CVrxPColorMenuButton.h"
#include "panes/edits/CVrxPBrowseEdit.h"
#include "panes/edits/CVrxPCalculatorPopup.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/controls/CVrxPStoredComboBox.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "toolbars/tests/ToolBarTestResources.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Both bars of the fixture are created with this one style, so they differ only in their control
// id.
const DWORD barStyle = 0x50402808;

// The first two commands sit on both bars, which is what ties their buttons together. The fixture
// puts listCommand on neither bar, so a button made with it has no partner whose entries or text
// it would share.
enum : UINT
{
    comboCommand = 401,
    editCommand = 402,
    listCommand = 403,
};

// Notes every command with its notification code and control.
class NotedFrame : public TestMdiFrame
{
public:
    // One WM_COMMAND as it came in. The control is null when the message named no control window.
    struct Noted
    {
        UINT id;
        UINT code;
        HWND control;
    };
    // In order of arrival, so back() is the latest command. Tests that count clear it first, or
    // rely on SetUp having done so.
    std::vector<Noted> noted;

    // Both id and code must match: a plain command carries code 0 and is counted apart from an
    // EN_UPDATE or CBN_SELENDOK with the same id.
    int Count(UINT nID, UINT nCode) const
    {
        int nCount = 0;
        for (const Noted& n : noted)
            nCount += n.id == nID && n.code == nCode ? 1 : 0;
        return nCount;
    }

protected:
    // WM_COMMAND packs the id in the low word and the notification code in the high word of
    // wParam, with the control's handle in lParam. The entry is made before the base class runs,
    // so a command is noted whether or not the base handles it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        noted.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return TestMdiFrame::OnCommand(wParam, lParam);
    }
};

// Null when the button there is of another class, so tests assert on the result where the class is
// in question. The bar keeps ownership.
CVrxPToolbarComboBoxButton* ComboOn(CVrxPToolBar& bar, int nIndex)
{
    return dynamic_cast<CVrxPToolbarComboBoxButton*>(bar.ButtonAt(nIndex));
}

CVrxPToolbarEditBoxButton* EditOn(CVrxPToolBar& bar, int nIndex)
{
    return dynamic_cast<CVrxPToolbarEditBoxButton*>(bar.ButtonAt(nIndex));
}

// Writes the button into a global memory block and builds a new object from that block, so a test
// sees what the archive really carries. The block is freed before the copy is returned, and the
// caller owns the copy. The result is typed as CObject: callers cast it to check that the right
// class came back.
std::unique_ptr<CObject> ThroughDragData(const CVrxPToolbarButton& button)
{
    HGLOBAL hData = button.CreateDragData();
    std::unique_ptr<CObject> pCopy(CVrxPToolbarButton::CreateFromDragData(hData));
    ::GlobalFree(hData);
    return pCopy;
}

// Starts each test with two docked bars in a visible frame, each holding a combo at index 0 and an
// edit box at index 1. The buttons at the same index share a command across the bars, so a change
// made on one bar can be looked for on the other.
class ToolbarControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so the tests can use the frame and bars
        // without checking them again.
        ASSERT_TRUE(frame.Create(nullptr, "controls", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 360)));
        // The frame must offer its docking sides before a bar can be placed docked in it below.
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        for (CVrxPToolBar* pBar : {&first, &second})
        {
            ASSERT_TRUE(pBar->CreateWithDefaultStyle(&frame, barStyle, pBar == &first ? 0xE830 : 0xE831));
            pBar->AllowDocking(CBRS_ALIGN_ANY);
            CVrxPToolbarComboBoxButton combo(comboCommand, -1, CBS_DROPDOWN, 120);
            // Each entry's data is its own first letter, 'D', 'R' or 'P'. The three values differ,
            // so data that ends up beside the wrong entry shows in a comparison.
            for (const char* entry : {"Debug", "Release", "Profile"})
                combo.AppendEntry(entry, static_cast<DWORD>(entry[0]));
            // The bar takes a copy, so the local combo may go out of scope. It is filled
            // beforehand because later changes to it would not reach the bar.
            pBar->InsertButtonCopy(combo);
            pBar->InsertButtonCopy(CVrxPToolbarEditBoxButton());
            // The edit box went in as a default-made temporary, so its command is set on the bar's
            // own copy, at index 1 after the combo.
            pBar->ButtonAt(1)->commandId = editCommand;
            frame.PlaceBarDocked(pBar);
            ASSERT_NE(nullptr, pBar->GetDockSite());
        }
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        windriver::pump();
        // Creating and laying out the controls may already have sent notifications. Dropping them
        // lets each test count from zero.
        frame.noted.clear();
    }
    // This runs even after SetUp failed, hence the check for a window. Destroying the frame here
    // takes the child windows down while the bar objects still exist; the members are destroyed
    // only later.
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // Declared before the bars, so it is destroyed after them.
    NotedFrame frame;
    CVrxPToolBar first;
    CVrxPToolBar second;
};
} // namespace

TEST_F(ToolbarControlsTest, HostedWindowsAreChildrenOfTheirBarPlacedOverTheButton)
{
    for (CVrxPToolBar* pBar : {&first, &second})
    {
        CVrxPToolbarComboBoxButton* pCombo = ComboOn(*pBar, 0);
        ASSERT_NE(nullptr, pCombo);
        ASSERT_NE(nullptr, pCombo->ComboWindow());
        EXPECT_EQ(pBar->GetSafeHwnd(), ::GetParent(pCombo->HostedWindowHandle()));
        // The combo window only drops its list; the text field shows the text.
        EXPECT_FALSE(::IsWindowVisible(pCombo->HostedWindowHandle()));
        ASSERT_NE(nullptr, pCombo->TextField());
        EXPECT_TRUE(::IsWindowVisible(pCombo->TextField()->GetSafeHwnd()));
        EXPECT_EQ(3, pCombo->ComboWindow()->GetCount());
        // The width given to the combo in SetUp, unchanged by the layout.
        EXPECT_EQ(120, pCombo->rect.Width());
        EXPECT_FALSE(pCombo->DropButtonRect().IsRectEmpty());
        // The drop button ends two pixels inside the combo's right edge.
        EXPECT_EQ(pCombo->ComboRect().right - 2, pCombo->DropButtonRect().right);

        CVrxPToolbarEditBoxButton* pEdit = EditOn(*pBar, 1);
        ASSERT_NE(nullptr, pEdit);
        ASSERT_NE(HWND(NULL), pEdit->HostedWindowHandle());
        EXPECT_TRUE(::IsWindowVisible(pEdit->HostedWindowHandle()));
        CRect rectEdit;
        ::GetWindowRect(pEdit->HostedWindowHandle(), &rectEdit);
        // GetWindowRect answers in screen coordinates, while a button's rect is in the bar's
        // client coordinates. Without the conversion the comparisons below would depend on where
        // the frame stands on the screen.
        pBar->ScreenToClient(&rectEdit);
        // Sideways the window must sit exactly editInsetX inside the button at both ends. Its
        // height is left open, as long as it stays within the button.
        EXPECT_EQ(pEdit->rect.left + CVrxPToolbarEditBoxButton::editInsetX, rectEdit.left);
        EXPECT_EQ(pEdit->rect.right - CVrxPToolbarEditBoxButton::editInsetX, rectEdit.right);
        EXPECT_GE(rectEdit.top, pEdit->rect.top);
        EXPECT_LE(rectEdit.bottom, pEdit->rect.bottom);
    }
}

TEST_F(ToolbarControlsTest, ComboEntriesComeBackFromTheArchive)
{
    CVrxPToolbarComboBoxButton* pSource = ComboOn(first, 0);
    // Neither the first entry nor no selection at all, so a copy that lost its selection could not
    // pass by falling back to a default.
    ASSERT_TRUE(pSource->SelectEntry(2));
    const std::unique_ptr<CObject> pObject = ThroughDragData(*pSource);
    const CVrxPToolbarComboBoxButton* pCopy = dynamic_cast<const CVrxPToolbarComboBoxButton*>(pObject.get());
    ASSERT_NE(nullptr, pCopy);
    ASSERT_EQ(3, pCopy->GetCount());
    const char* expected[] = {"Debug", "Release", "Profile"};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(CString(expected[i]), pCopy->GetEntry(i));
        EXPECT_EQ(static_cast<DWORD>(expected[i][0]), pCopy->GetEntryData(i));
    }
    EXPECT_EQ(2, pCopy->GetSelection());
    EXPECT_EQ(CString("Profile"), pCopy->GetText());
    EXPECT_EQ(120, pCopy->GetWidth());
    // The combo was made with CBS_DROPDOWN alone. The button adds its base style bits, and the
    // copy must report both.
    EXPECT_EQ(static_cast<DWORD>(CBS_DROPDOWN) | CVrxPToolbarComboBoxButton::baseComboStyle, pCopy->GetComboStyle());

    // On a bar the copy's window takes the entries and the selection.
    const int nIndex = second.InsertButtonCopy(*pCopy);
    ASSERT_GE(nIndex, 0);
    CVrxPToolbarComboBoxButton* pPlaced = ComboOn(second, nIndex);
    ASSERT_NE(nullptr, pPlaced->ComboWindow());
    EXPECT_EQ(3, pPlaced->ComboWindow()->GetCount());
    EXPECT_EQ(2, pPlaced->ComboWindow()->GetCurSel());
    // By now 'P' has gone through the archive, the copy made by the insertion and the filling of
    // the combo window, and must still belong to entry 2.
    EXPECT_EQ(static_cast<DWORD_PTR>('P'), pPlaced->ComboWindow()->GetItemData(2));
}

namespace
{
// The drag data of the button with one stored style value replaced.
std::unique_ptr<CObject> ThroughPatchedDragData(const CVrxPToolbarButton& button, DWORD dwFrom, DWORD dwTo)
{
    HGLOBAL hData = button.CreateDragData();
    BYTE* pBytes = static_cast<BYTE*>(::GlobalLock(hData));
    const SIZE_T nSize = ::GlobalSize(hData);
    int nPatched = 0;
    // The search moves byte by byte because an archived value need not lie on a DWORD boundary.
    // The bound keeps the four compared bytes inside the block, and a block shorter than that is
    // not searched at all.
    for (SIZE_T i = 0; i + sizeof(DWORD) <= nSize; i++)
        if (std::memcmp(pBytes + i, &dwFrom, sizeof(DWORD)) == 0)
        {
            std::memcpy(pBytes + i, &dwTo, sizeof(DWORD));
            nPatched++;
        }
    ::GlobalUnlock(hData);
    // No match would leave the style as it was, and a second one would mean that some other field
    // was changed too. This is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_EQ(1, nPatched) << "the style is stored once";
    std::unique_ptr<CObject> pCopy(CVrxPToolbarButton::CreateFromDragData(hData));
    ::GlobalFree(hData);
    return pCopy;
}
} // namespace

TEST_F(ToolbarControlsTest, AStoredStyleWithoutWSChildStillMakesChildWindowsOfTheBar)
{
    // The values to search for come from the live buttons, so they are the ones the drag data
    // holds, base bits included.
    const DWORD dwCombo = ComboOn(first, 0)->GetComboStyle();
    const DWORD dwEdit = EditOn(first, 1)->GetEditStyle();
    // Only the window kind changes: WS_CHILD is taken out and WS_POPUP put in, and the other style
    // bits stay.
    const std::unique_ptr<CObject> pCombo =
        ThroughPatchedDragData(*ComboOn(first, 0), dwCombo, (dwCombo & ~WS_CHILD) | WS_POPUP);
    const std::unique_ptr<CObject> pEdit =
        ThroughPatchedDragData(*EditOn(first, 1), dwEdit, (dwEdit & ~WS_CHILD) | WS_POPUP);
    // These assertions also make the static casts below valid.
    ASSERT_NE(nullptr, dynamic_cast<CVrxPToolbarComboBoxButton*>(pCombo.get()));
    ASSERT_NE(nullptr, dynamic_cast<CVrxPToolbarEditBoxButton*>(pEdit.get()));
    const int nCombo = second.InsertButtonCopy(*static_cast<CVrxPToolbarButton*>(pCombo.get()));
    const int nEdit = second.InsertButtonCopy(*static_cast<CVrxPToolbarButton*>(pEdit.get()));
    ASSERT_GE(nCombo, 0);
    ASSERT_GE(nEdit, 0);
    for (HWND hWnd : {ComboOn(second, nCombo)->ComboWindow()->GetSafeHwnd(), EditOn(second, nEdit)->HostedWindowHandle()})
    {
        ASSERT_NE(nullptr, hWnd);
        const LONG_PTR style = ::GetWindowLongPtr(hWnd, GWL_STYLE);
        // The mask picks out both kinds, so equality demands that WS_CHILD is set and WS_POPUP is
        // not. A test for WS_CHILD alone would let a window with both bits pass.
        EXPECT_EQ(WS_CHILD, style & (WS_CHILD | WS_POPUP));
        EXPECT_EQ(second.GetSafeHwnd(), ::GetParent(hWnd));
    }
}

TEST_F(ToolbarControlsTest, ArchiveSelectionPastTheEntriesSelectsNothing)
{
    CMemFile file;
    {
        // The archive buffers what it is given and writes the rest out when it is destroyed. The
        // inner scope ends it before the file is rewound for reading.
        CArchive ar(&file, CArchive::store);
        // The archive is put together by hand in the order the combo reads it: the plain button's
        // part first, then the stored combo box.
        CVrxPToolbarButton(listCommand, -1).Serialize(ar);
        CVrxPStoredComboBox stored;
        // With one entry the only valid index is 0, so 5 points well past the end.
        stored.selection = 5;
        stored.entries.AddTail("one");
        stored.entryData.AddTail(1);
        stored.Serialize(ar, false);
    }
    file.SeekToBegin();
    CVrxPToolbarComboBoxButton loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(1, loaded.GetCount());
    // An index out of range becomes no selection; it is not drawn back to the last entry.
    EXPECT_EQ(-1, loaded.GetSelection());
    // The id comes from the plain button's part, so this shows that the hand-made archive was read
    // in step.
    EXPECT_EQ(listCommand, loaded.commandId);
}

TEST_F(ToolbarControlsTest, EntriesInsertSortedAndIgnoreCaseWhenFound)
{
    // This combo is on no bar and has no window, so the calls work on its stored entries.
    CVrxPToolbarComboBoxButton combo(listCommand, -1);
    combo.AppendEntry("a");
    combo.AppendEntry("c");
    // "b" belongs between "a" and "c" and lands at index 1, which moves "c" to 2. "d" then comes
    // after all three, at index 3.
    EXPECT_EQ(1, combo.InsertEntrySorted("b", 2));
    EXPECT_EQ(3, combo.InsertEntrySorted("d", 4));
    EXPECT_EQ(CString("b"), combo.GetEntry(1));
    EXPECT_EQ(2u, combo.GetEntryData(1));
    // A text that differs only in case is the same entry.
    combo.AppendEntry("B", 9);
    // Appending "B" finds "b" and adds nothing: the count stays at four, and the entry keeps its
    // data 2 instead of taking 9.
    EXPECT_EQ(4, combo.GetCount());
    EXPECT_EQ(2u, combo.GetEntryData(1));
    EXPECT_EQ(1, combo.FindEntry("B"));
    EXPECT_EQ(-1, combo.FindEntry("e"));
}

TEST_F(ToolbarControlsTest, SelectingAndTypingInOneComboReachesTheOtherOfItsCommand)
{
    CVrxPToolbarComboBoxButton* pOne = ComboOn(first, 0);
    CVrxPToolbarComboBoxButton* pOther = ComboOn(second, 0);
    ASSERT_TRUE(pOne->SelectEntry(1, TRUE));
    // The selection is checked in each place that holds it: the button, its combo window and the
    // text field. One of them could lag behind the others.
    EXPECT_EQ(1, pOther->GetSelection());
    EXPECT_EQ(CString("Release"), pOther->GetText());
    EXPECT_EQ(1, pOther->ComboWindow()->GetCurSel());
    CString shown;
    pOther->TextField()->GetWindowText(shown);
    EXPECT_EQ(CString("Release"), shown);

    // A pick in the list: the combo window tells the bar.
    pOne->ComboWindow()->SetCurSel(0);
    // SetCurSel does not notify the parent, so the message a real pick would cause is sent by
    // hand. It carries the command, the code and the combo's handle, as the control itself would
    // send them.
    first.SendMessage(WM_COMMAND, MAKEWPARAM(comboCommand, CBN_SELENDOK),
                      reinterpret_cast<LPARAM>(pOne->HostedWindowHandle()));
    EXPECT_EQ(0, pOther->GetSelection());
    EXPECT_EQ(CString("Debug"), pOther->GetText());
    EXPECT_EQ(0, pOther->ComboWindow()->GetCurSel());
    ASSERT_TRUE(windriver::pump_until([&] { return frame.Count(comboCommand, CBN_SELENDOK) == 1; }, 5000));

    // Typing: the field's change reaches the button through the bar.
    pOne->TextField()->SetWindowText("Prof");
    windriver::pump();
    EXPECT_EQ(CString("Prof"), pOne->GetText());
    EXPECT_EQ(CString("Prof"), pOther->GetText());
    pOther->TextField()->GetWindowText(shown);
    EXPECT_EQ(CString("Prof"), shown);
    // The prefix found the entry it starts.
    EXPECT_EQ(2, pOne->ComboWindow()->GetCurSel());
}

TEST_F(ToolbarControlsTest, EnterInTheTextFieldSendsTheCommandWithTheTypedText)
{
    CVrxPToolbarComboBoxButton* pCombo = ComboOn(first, 0);
    pCombo->TextField()->SetWindowText("Custom");
    // The button's stored text is emptied while the field still reads "Custom". The text found
    // after Return can then only have been taken from the field.
    pCombo->SetText("");
    MSG msg = {};
    msg.hwnd = pCombo->TextField()->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    // The key message is handed over directly, so the test needs no keyboard focus. TRUE means the
    // field has used up the key and it goes no further.
    ASSERT_TRUE(pCombo->TextField()->PreTranslateMessage(&msg));
    EXPECT_EQ(CString("Custom"), pCombo->GetText());
    ASSERT_TRUE(windriver::pump_until([&] { return frame.Count(comboCommand, 0) > 0; }, 5000));
    // The command names the combo window as its control, although the key went to the text field.
    EXPECT_EQ(pCombo->HostedWindowHandle(), frame.noted.back().control);
}

// A dialog's Return reaches the bar as IDOK: the button hosting the focus
// sends its command, not while customising nor with the focus elsewhere;
// its Escape (IDCANCEL) gives the focus back to the window that had it.
TEST_F(ToolbarControlsTest, ReturnSendsTheFocusedControlsCommandAndEscapeGivesTheFocusBack)
{
    // Only the first row meets both conditions, focus in the edit and no customising. Each of the
    // other rows breaks just one of them.
    const struct
    {
        const char* what;
        BOOL focusOnEdit;
        BOOL customizing;
        int sent;
    } cases[] = {
        {"Return in the edit", TRUE, FALSE, 1},
        {"Return with the focus elsewhere", FALSE, FALSE, 0},
        {"Return while customising", TRUE, TRUE, 0},
    };
    for (const auto& c : cases)
    {
        frame.noted.clear();
        // Takes the focus out of the edit again, so the row that wants it elsewhere does not
        // inherit it from the row before.
        frame.SetFocus();
        if (c.focusOnEdit)
            ::SetFocus(EditOn(first, 1)->HostedWindowHandle());
        CVrxPToolBar::SetCustomizeMode(c.customizing);
        first.SendMessage(WM_COMMAND, IDOK, 0);
        // The mode is switched by a static call and is not tied to this bar, so it must not stay
        // on for the next row or the next test.
        CVrxPToolBar::SetCustomizeMode(FALSE);
        // A row that expects a command waits until it arrives, for up to 5000. A row that expects
        // none has to sit out its whole wait, so that is kept to 300. The count below decides the
        // result.
        windriver::pump_until([&] { return frame.Count(editCommand, 0) > 0; }, c.sent > 0 ? 5000 : 300);
        EXPECT_EQ(c.sent, frame.Count(editCommand, 0)) << c.what;
    }

    // The frame hands its focus on (to the MDI client): that window gets it back.
    frame.SetFocus();
    // The window is asked for, since the frame itself need not be the one that ends up with the
    // focus.
    const HWND hBefore = ::GetFocus();
    ASSERT_NE(HWND(NULL), hBefore);
    first.SetFocus();
    ASSERT_EQ(first.GetSafeHwnd(), ::GetFocus());
    first.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(hBefore, ::GetFocus());
}

TEST_F(ToolbarControlsTest, TypedEditChangesReachTheOwnerAndTheOtherEditOnlyOnce)
{
    CVrxPToolbarEditBoxButton* pOne = EditOn(first, 1);
    CVrxPToolbarEditBoxButton* pOther = EditOn(second, 1);
    ::SetWindowText(pOne->HostedWindowHandle(), "42");
    ASSERT_TRUE(windriver::pump_until([&] { return frame.Count(editCommand, EN_UPDATE) > 0; }, 5000));
    // Keeps pumping after the first notification, so that a second one, if the copied text caused
    // it, would arrive before the count is taken.
    windriver::pump();
    EXPECT_EQ(CString("42"), pOne->GetContents());
    EXPECT_EQ(CString("42"), pOther->GetContents());
    char text[16] = {};
    ::GetWindowText(pOther->HostedWindowHandle(), text, sizeof(text));
    EXPECT_STREQ("42", text);
    // The copy written into the other edit is not forwarded again.
    EXPECT_EQ(1, frame.Count(editCommand, EN_UPDATE));
    // The owner is told of the edit that was typed in, not the one that received the copy.
    EXPECT_EQ(pOne->HostedWindowHandle(), frame.noted.back().control);
}

TEST_F(ToolbarControlsTest, EditArchiveKeepsItsTextWithAndWithoutAWindow)
{
    CVrxPToolbarEditBoxButton* pPlaced = EditOn(first, 1);
    ::SetWindowText(pPlaced->HostedWindowHandle(), "in window");
    // Without a bar there is no window, so the archive must take the text from the button itself.
    // For the placed button the text was set in the window and has to be found from there.
    CVrxPToolbarEditBoxButton unplaced;
    unplaced.ReplaceText("stored only");
    unplaced.SetContextMenuId(0x8B);
    for (const CVrxPToolbarEditBoxButton* pButton : {static_cast<const CVrxPToolbarEditBoxButton*>(pPlaced),
                                                     static_cast<const CVrxPToolbarEditBoxButton*>(&unplaced)})
    {
        const std::unique_ptr<CObject> pObject = ThroughDragData(*pButton);
        const CVrxPToolbarEditBoxButton* pCopy = dynamic_cast<const CVrxPToolbarEditBoxButton*>(pObject.get());
        ASSERT_NE(nullptr, pCopy);
        EXPECT_EQ(pButton == pPlaced ? CString("in window") : CString("stored only"), pCopy->GetContents());
        EXPECT_EQ(pButton->GetWidth(), pCopy->GetWidth());
    }
}

TEST_F(ToolbarControlsTest, OnAVerticalBarControlsAreOrdinaryButtons)
{
    CVrxPToolbarComboBoxButton* pCombo = ComboOn(first, 0);
    CVrxPToolbarEditBoxButton* pEdit = EditOn(first, 1);
    CDC* pDC = first.GetDC();
    const CSize sizeDefault(30, 22);
    for (CVrxPToolbarButton* pButton : {static_cast<CVrxPToolbarButton*>(pCombo), static_cast<CVrxPToolbarButton*>(pEdit)})
    {
        pButton->text = "Find";
        pButton->textShown = TRUE;
        // A plain button with the same state, attached to the same bar, is the yardstick: measured
        // for a vertical bar, both must give the same size.
        CVrxPToolbarButton ordinary;
        ordinary.AssignFrom(*pButton);
        ordinary.AttachToParent(&first);
        const CSize size = pButton->MeasureSize(pDC, sizeDefault, FALSE);
        EXPECT_EQ(ordinary.MeasureSize(pDC, sizeDefault, FALSE), size);
        // The text is turned to run downwards, so the button must be taller than the text is wide.
        EXPECT_GT(size.cy, pDC->GetTextExtent("Find").cx) << "its text runs along the bar";
    }
    first.ReleaseDC(pDC);
    // No layout has run since the controls were last visible: measuring them for a vertical bar is
    // itself what hides their windows.
    EXPECT_FALSE(::IsWindowVisible(pCombo->TextField()->GetSafeHwnd()));
    EXPECT_FALSE(::IsWindowVisible(pEdit->HostedWindowHandle()));
    // With their windows hidden, both controls decline the click.
    EXPECT_FALSE(pCombo->HandleClick(&first, FALSE));
    EXPECT_FALSE(pEdit->OnClick(&first));
}

TEST_F(ToolbarControlsTest, HostedWindowsHideWhileTheirButtonsSitInTheChevronAndComeBackWithRoom)
{
    first.ShowCustomizeButton(TRUE, 0, nullptr);
    CVrxPToolbarComboBoxButton* pCombo = ComboOn(first, 0);
    CVrxPToolbarEditBoxButton* pEdit = EditOn(first, 1);
    const HWND hField = pCombo->TextField()->GetSafeHwnd();
    const HWND hEdit = pEdit->HostedWindowHandle();
    // Sets the bar's client width. SetWindowPos takes the size of the whole window, so the
    // border's share is added: with a window 6 wider than its client area, asking for 170 sets
    // 176.
    auto resize = [&](int cxClient) {
        CRect rectWindow, rectClient;
        first.GetWindowRect(&rectWindow);
        first.GetClientRect(&rectClient);
        first.SetWindowPos(nullptr, 0, 0, cxClient + rectWindow.Width() - rectClient.Width(), rectWindow.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        windriver::pump();
    };
    // The combo alone takes 120, so at 170 it stays while the edit box no longer fits, and at 40
    // neither does. The last row widens the bar again to show that hidden windows return.
    const struct
    {
        int width;
        bool comboFits;
        bool editFits;
    } cases[] = {{600, true, true}, {170, true, false}, {40, false, false}, {600, true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.width);
        resize(c.width);
        const std::vector<CVrxPToolbarButton*>& hidden = first.GetCustomizeButton()->hiddenButtons;
        // Being absent from the chevron's list is what counts as fitting. These are ASSERTs
        // because the visibility checks below mean nothing if the layout is not the expected one.
        ASSERT_EQ(c.comboFits, std::find(hidden.begin(), hidden.end(), pCombo) == hidden.end());
        ASSERT_EQ(c.editFits, std::find(hidden.begin(), hidden.end(), pEdit) == hidden.end());
        EXPECT_EQ(c.comboFits, ::IsWindowVisible(hField) != FALSE);
        EXPECT_EQ(c.editFits, ::IsWindowVisible(hEdit) != FALSE);
        const CRect rectChevron = first.GetCustomizeButton()->rect;
        for (HWND hWnd : {hField, hEdit})
        {
            // A hidden window may keep an old position, so only shown ones are held against the
            // chevron.
            if (!::IsWindowVisible(hWnd))
                continue;
            CRect rectWindow;
            ::GetWindowRect(hWnd, &rectWindow);
            first.ScreenToClient(&rectWindow);
            CRect overlap;
            // IntersectRect returns zero when the rectangles share no area.
            EXPECT_FALSE(overlap.IntersectRect(&rectWindow, &rectChevron)) << "a shown control keeps off the chevron";
        }
    }
}

// A combo dropped from the customise dialog is named after its command,
// whatever text it holds; a plain button only when it has none.
TEST(ToolbarControlsDropData, ADroppedComboIsNamedAfterItsCommand)
{
    // The combo rows expect the command's label with and without a text of its own. The plain
    // button with "Typed" leaves the target's text alone, which is why "Before" is expected there.
    const struct
    {
        bool combo;
        const char* own;
        const char* named;
    } cases[] = {{true, "Typed", "X Label"}, {true, "", "X Label"}, {false, "Typed", "Before"}, {false, "", "X Label"}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CVrxPToolbarButton> pDropped;
        if (c.combo)
            pDropped = std::make_unique<CVrxPToolbarComboBoxButton>(ID_TEST_X, -1, CBS_DROPDOWN, 100);
        else
            pDropped = std::make_unique<CVrxPToolbarButton>(ID_TEST_X, -1);
        pDropped->text = c.own;
        // The starting text "Before" tells a target that was renamed from one that was left as it
        // was.
        CVrxPToolbarButton target(ID_TEST_X, -1, "Before");
        EXPECT_TRUE(pDropped->FillFromDropData(&target)) << c.combo << " " << c.own;
        EXPECT_EQ(c.named, target.text) << c.combo << " " << c.own;
    }
}

TEST_F(ToolbarControlsTest, APressOnADropDownListComboDropsItsList)
{
    CVrxPToolbarComboBoxButton list(listCommand, -1, CBS_DROPDOWNLIST, 100);
    list.AppendEntry("North");
    list.AppendEntry("South");
    const int nIndex = first.InsertButtonCopy(list);
    // The new button needs a layout before its rectangle is used to aim the mouse.
    first.RecalcBarLayout();
    frame.RecalcLayout();
    windriver::pump();
    CVrxPToolbarComboBoxButton* pList = ComboOn(first, nIndex);
    ASSERT_NE(nullptr, pList->ComboWindow());
    // With CBS_DROPDOWNLIST nothing can be typed, so the combo has no text field of its own.
    EXPECT_EQ(nullptr, pList->TextField());
    // The mouse input below goes to whatever window lies under the pointer, so the frame has to be
    // in front.
    frame.SetForegroundWindow();
    // The middle of the combo, not its drop button: a press anywhere on the face of this kind is
    // meant to open the list.
    CPoint point = pList->ComboRect().CenterPoint();
    first.ClientToScreen(&point);
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    // Waited for before the button is let go, so a list that opened only on release would fail
    // here.
    EXPECT_TRUE(windriver::pump_until([&] { return pList->ComboWindow()->GetDroppedState() != FALSE; }, 5000))
        << "the press drops it, before any release";
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    // The release has to be dealt with before the count below, since a plain toolbar button would
    // send its command at that point.
    windriver::pump_until_key(VK_LBUTTON, false);
    // The click belongs to the combo: no command for it.
    EXPECT_EQ(0, frame.Count(listCommand, 0));
    // Closes the list so that it is not still open when the frame is destroyed.
    pList->ComboWindow()->ShowDropDown(FALSE);
}

TEST_F(ToolbarControlsTest, AnEditBoxWithACalculatorHandsBackItsResult)
{
    CVrxPToolbarEditBoxButton* pEdit = EditOn(first, 1);
    CVrxPToolbarEditBoxButton* pOther = EditOn(second, 1);
    // The field is reached through its own class, because the calculator button and the popup
    // belong to it and not to the toolbar button.
    CVrxPBrowseEdit* pField = dynamic_cast<CVrxPBrowseEdit*>(pEdit->EditWindow());
    ASSERT_NE(nullptr, pField);
    EXPECT_EQ(CVrxPBrowseEdit::modeNone, pField->GetMode()) << "no button until the button asks for a calculator";
    pEdit->EnableCalculator(TRUE);
    EXPECT_EQ(CVrxPBrowseEdit::modeCalculator, pField->GetMode());

    ::SetWindowText(pField->GetSafeHwnd(), "6");
    windriver::pump();
    // Writing the "6" notified the owner too. Clearing here means that the EN_UPDATE counted at
    // the end comes from the calculator's result.
    frame.noted.clear();
    frame.SetForegroundWindow();
    CRect button = pField->GetButtonRect();
    // The button's rectangle is relative to the field, while the mouse is sent to a point on the
    // screen.
    pField->ClientToScreen(&button);
    const CPoint point = button.CenterPoint();
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return pField->CalculatorPopup() != nullptr; }, 5000)) << "the click opens it";
    // This reference is good only while the popup is open, so nothing below uses it once the popup
    // has closed.
    CVrxPCalculator& calculator = pField->CalculatorPopup()->Calculator();
    EXPECT_EQ(CString("6"), calculator.DisplayText());
    // Keyboard input goes to the window with the focus. Keys sent before the calculator has it
    // would be lost to another window.
    ASSERT_TRUE(windriver::pump_until([&] { return ::GetFocus() == calculator.GetSafeHwnd(); }, 5000));
    std::vector<INPUT> keys;
    // The calculator opened with the field's 6, so multiply, 7 and Return make 6 * 7 = 42. Each
    // key is queued as a press and a release, six inputs in all.
    for (WORD key : {WORD(VK_MULTIPLY), WORD('7'), WORD(VK_RETURN)})
        for (DWORD flags : {DWORD(0), DWORD(KEYEVENTF_KEYUP)})
        {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = flags;
            keys.push_back(input);
        }
    ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    ASSERT_TRUE(windriver::pump_until([&] { return pField->CalculatorPopup() == nullptr; }, 5000)) << "= closes it";
    // The other bar's edit is last in the chain from popup to field to button to partner, so once
    // it holds the result the earlier steps are done.
    ASSERT_TRUE(windriver::pump_until([&] { return pOther->GetContents() == "42"; }, 5000));
    EXPECT_EQ(CString("42"), pEdit->GetContents()) << "the button keeps the result";
    char text[16] = {};
    ::GetWindowText(pOther->HostedWindowHandle(), text, sizeof(text));
    EXPECT_STREQ("42", text) << "and the other edit of its command shows it";
    EXPECT_GT(frame.Count(editCommand, EN_UPDATE), 0) << "the owner hears of the change";
}

TEST_F(ToolbarControlsTest, CommandListCopiesTakeALiveButtonsStateAndDrawTheirControl)
{
    CVrxPToolbarComboBoxButton combo(comboCommand, -1, CBS_DROPDOWN, 120);
    // Finds a button of the same command on a bar and takes over its entries. This combo was given
    // none itself.
    combo.OnAddedToCommandsPage();
    ASSERT_EQ(3, combo.GetCount()) << "the entries of the combo on the bar";
    EXPECT_EQ(CString("Release"), combo.GetEntry(1));
    ::SetWindowText(EditOn(first, 1)->HostedWindowHandle(), "live text");
    windriver::pump();
    CVrxPToolbarEditBoxButton edit;
    edit.commandId = editCommand;
    edit.OnAddedToCommandsPage();
    EXPECT_EQ(CString("live text"), edit.GetContents());
    CVrxPToolbarEditBoxButton lonely;
    lonely.commandId = 999;
    lonely.ReplaceText("own");
    lonely.OnAddedToCommandsPage();
    EXPECT_EQ(CString("own"), lonely.GetContents()) << "no live button of its command: it stays as it is";

    // The picture fills the row right of the text: x is its framed left
    // edge, and the row's first pixels are left alone.
    const COLORREF background = RGB(0xFF, 0x00, 0xFF);
    const CVrxPGlobals& globals = VrxPGlobals();
    // nUsed is the width the row's text has already taken, and nFrameLeft is the column where the
    // picture's frame must begin.
    struct Case
    {
        CVrxPToolbarButton* pButton;
        int nRowWidth;
        int nUsed;
        int nFrameLeft;
    };
    // In the rows 300 wide the picture starts a little after the text's 100. In the rows 50 wide
    // the text claims more than there is, so the picture is kept inside the row instead, at 31 for
    // the combo and 44 for the edit.
    const Case cases[] = {{&combo, 300, 100, 111}, {&combo, 50, 100, 31}, {&edit, 300, 100, 112},
                          {&edit, 50, 100, 44}};
    for (const Case& test : cases)
    {
        TestCanvas canvas(300, 20, background);
        test.pButton->DrawCommandListPicture(&canvas.DC(), CRect(0, 0, test.nRowWidth, 20), test.nUsed);
        // Reads three columns halfway down the row. For the first case 110 is still background,
        // 111 is the frame and 113 is the white of the control's inside, so a frame off by one
        // column fails.
        EXPECT_EQ(background, canvas.Pixel(test.nFrameLeft - 1, 10)) << test.nRowWidth;
        EXPECT_EQ(globals.colorDarkShade, canvas.Pixel(test.nFrameLeft, 10)) << test.nRowWidth;
        EXPECT_EQ(globals.colorWindow, canvas.Pixel(test.nFrameLeft + 2, 10)) << test.nRowWidth;
        // Even in the narrow rows the picture must not reach back to the row's start.
        EXPECT_EQ(background, canvas.Pixel(5, 10));
    }
    // The colour button's row ends in a drop-down arrow.
    CVrxPColorMenuButton colour(0x501, "Colour");
    TestCanvas canvas(300, 20, background);
    colour.DrawCommandListPicture(&canvas.DC(), CRect(0, 0, 300, 20), 100);
    EXPECT_GT(canvas.Count(CRect(280, 0, 300, 20), RGB(0, 0, 0)), 0) << "the arrow at the right end";
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 200, 20), RGB(0, 0, 0)));
}

TEST_F(ToolbarControlsTest, HostedWindowsTakeTheLibraryFontAgainAndItsColoursInCustomiseMode)
{
    const HGDIOBJ hRegular = VrxPGlobals().fontRegular.GetSafeHandle();
    const HBRUSH hWindowBrush = static_cast<HBRUSH>(VrxPGlobals().brushWindow.GetSafeHandle());
    const std::vector<HWND> hosted = {ComboOn(first, 0)->ComboWindow()->GetSafeHwnd(),
                                      ComboOn(first, 0)->TextField()->GetSafeHwnd(),
                                      EditOn(first, 1)->EditWindow()->GetSafeHwnd()};
    // Another font is put in first; otherwise the check below would pass even if the refresh did
    // nothing.
    for (HWND hWindow : hosted)
        ::SendMessage(hWindow, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(ANSI_FIXED_FONT)), FALSE);
    first.RefreshButtonFonts();
    for (HWND hWindow : hosted)
        EXPECT_EQ(hRegular, reinterpret_cast<HGDIOBJ>(::SendMessage(hWindow, WM_GETFONT, 0, 0)));

    HWND hEdit = EditOn(first, 1)->EditWindow()->GetSafeHwnd();
    // A real device context is needed, because the bar's answer sets colours in it as well as
    // returning a brush.
    HDC hDC = ::GetDC(hEdit);
    // Asks the bar for colours just as the edit control does before it paints, with its device
    // context in wParam and its own handle in lParam.
    const auto colourAsked = [&] {
        return reinterpret_cast<HBRUSH>(
            first.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hEdit)));
    };
    EXPECT_NE(hWindowBrush, colourAsked()) << "outside customise mode the framework's colours";
    CVrxPToolBar::SetCustomizeMode(TRUE);
    ::SetTextColor(hDC, RGB(1, 2, 3));
    EXPECT_EQ(hWindowBrush, colourAsked());
    // The text colour was set to an unlikely value just before, so finding the system colour here
    // shows that the bar's answer put it there.
    EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), ::GetTextColor(hDC));
    // The mode is shared beyond this bar, so leaving it on would carry over into later tests.
    CVrxPToolBar::SetCustomizeMode(FALSE);
    ::ReleaseDC(hEdit, hDC);
}
