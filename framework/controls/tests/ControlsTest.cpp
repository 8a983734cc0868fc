/*
 * Checks the control wrappers against real windows: each test creates a control on the shared
 * parent, sets something through the wrapper and reads it back. The expected values therefore rest
 * on the rules of the Windows controls as well as on the wrappers, for example which calls return
 * a previous value and how out-of-range rows are answered. The parent lives for the whole suite,
 * and control ids only need to be unique among the children that exist at one time. The last test
 * adds the way back, where owner-draw messages sent to the parent reach the control's own virtual
 * methods.
 */
#include "controls/CButton.h"
#include "controls/CComboBox.h"
#include "controls/CEdit.h"
#include "controls/CListBox.h"
#include "controls/CListCtrl.h"
#include "controls/CProgressCtrl.h"
#include "controls/CScrollBar.h"
#include "controls/CRichEditCtrl.h"
#include "controls/CSpinButtonCtrl.h"
#include "controls/CStatic.h"
#include "controls/CToolTipCtrl.h"
#include "gdi/CImageList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const DWORD kChild = WS_CHILD | WS_VISIBLE;

// One parent window for the suite: making windows under Wine takes seconds.
class ControlsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pParent = new CWnd;
        s_pParent->CreateEx(0, "STATIC", "controls", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
    }

    static void TearDownTestSuite()
    {
        // The window goes first, while the CWnd object that stands for it still exists.
        s_pParent->DestroyWindow();
        delete s_pParent;
        s_pParent = nullptr;
    }

    // A parent that could not be created fails each test here, before any control is made on it.
    void SetUp() override { ASSERT_NE(nullptr, s_pParent->GetSafeHwnd()); }

    static CWnd& Parent() { return *s_pParent; }

    static CWnd* s_pParent;
};

CWnd* ControlsTest::s_pParent = nullptr;

TEST_F(ControlsTest, EditSelectionLinesAndLimits)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(kChild | ES_MULTILINE, CRect(0, 0, 200, 60), &Parent(), 101));
    // The permanent map must lead from the window handle back to this very object, not to a
    // temporary wrapper.
    EXPECT_EQ(&edit, CWnd::FromHandlePermanent(edit.m_hWnd));
    edit.SetWindowText("first\r\nsecond");
    EXPECT_EQ(2, edit.GetLineCount());
    EXPECT_EQ(7, edit.LineIndex(1));
    EXPECT_EQ(6, edit.LineLength(7));

    char line[16] = {};
    // The edit control adds no terminator to a copied line. Passing one less than the size keeps
    // the last zero of the array, so the result can be compared as a string.
    EXPECT_EQ(6, edit.GetLine(1, line, sizeof(line) - 1));
    EXPECT_STREQ("second", line);
    // A one-character buffer gets one character and nothing beyond it.
    char tiny[3] = {'x', '#', '#'};
    // The '#' marks show whether anything was written past the single character allowed.
    EXPECT_EQ(1, edit.GetLine(0, tiny, 1));
    EXPECT_EQ('f', tiny[0]);
    EXPECT_EQ('#', tiny[1]);

    edit.SetSel(2, 5);
    int nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(2, nStart);
    EXPECT_EQ(5, nEnd);
    // The form without arguments packs the start into the low word and the end into the high word.
    EXPECT_EQ(MAKELONG(2, 5), static_cast<LONG>(edit.GetSel()));
    // Positions 2 up to but not including 5 are "rst", so only those three letters are replaced.
    edit.ReplaceSel("RST");
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ("fiRST\r\nsecond", text);

    // An end of -1 selects to the end of the text; GetSel then reports the real end, 13 here, with
    // both characters of the line break counted.
    edit.SetSel(0, -1);
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(text.GetLength(), nEnd);

    edit.SetLimitText(40);
    EXPECT_EQ(40u, edit.GetLimitText());
    edit.SetReadOnly();
    EXPECT_NE(0u, edit.GetStyle() & ES_READONLY);
    edit.SetModify(TRUE);
    EXPECT_TRUE(edit.GetModify());
    edit.DestroyWindow();
}

TEST_F(ControlsTest, ListBoxItems)
{
    CListBox list;
    ASSERT_TRUE(list.Create(kChild | LBS_NOTIFY, CRect(0, 0, 100, 100), &Parent(), 102));
    EXPECT_EQ(0, list.AddString("zero"));
    EXPECT_EQ(1, list.AddString("two"));
    // The list has no LBS_SORT, so AddString appends and InsertString uses the given row: "two"
    // moves from 1 to 2.
    EXPECT_EQ(1, list.InsertString(1, "one"));
    EXPECT_EQ(3, list.GetCount());

    CString text;
    list.GetText(1, text);
    EXPECT_STREQ("one", text);
    // text still holds "one" here, so an empty result proves that a missing row clears the string.
    list.GetText(7, text);
    EXPECT_TRUE(text.IsEmpty());
    // Starting after row -1 searches from the top. FindStringExact needs the whole text, while
    // FindString accepts a prefix such as "tw".
    EXPECT_EQ(2, list.FindStringExact(-1, "two"));
    EXPECT_EQ(LB_ERR, list.FindStringExact(-1, "tw"));
    EXPECT_EQ(2, list.FindString(-1, "tw"));

    EXPECT_EQ(LB_ERR, list.GetCurSel());
    list.SetCurSel(2);
    EXPECT_EQ(2, list.GetCurSel());
    list.SetItemData(0, 0xBEEF);
    EXPECT_EQ(0xBEEFu, list.GetItemData(0));
    // DeleteString returns the number of rows left, not the row it removed.
    EXPECT_EQ(2, list.DeleteString(1));
    EXPECT_EQ(2, list.GetCount());
    list.ResetContent();
    EXPECT_EQ(0, list.GetCount());
    list.DestroyWindow();
}

// Rows with data, images and states; a text longer than the first buffer
// comes back whole.
TEST_F(ControlsTest, ListViewRowsAndTheirTexts)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(kChild | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(0, 0, 200, 120), &Parent(),
                            106));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1));
    // The return value is the list that was set before, and there was none.
    EXPECT_EQ(nullptr, list.SetImageList(&images, LVSIL_SMALL));
    EXPECT_EQ(images.GetSafeHandle(), list.GetImageList(LVSIL_SMALL)->GetSafeHandle());
    EXPECT_EQ(0, list.InsertColumn(0, "", LVCFMT_LEFT, 150));
    EXPECT_EQ(150, list.GetColumnWidth(0));
    EXPECT_TRUE(list.SetColumnWidth(0, 120));
    EXPECT_EQ(120, list.GetColumnWidth(0));
    EXPECT_GT(list.GetStringWidth("Outline"), list.GetStringWidth("Out"));

    EXPECT_EQ(0, list.InsertItem(0, "second"));
    // Inserting at row 0 pushes "second" down to row 1. The third argument is the image index;
    // "second" was added without one and reports -1 below.
    EXPECT_EQ(0, list.InsertItem(0, "first", 0));
    const CString longText(static_cast<TCHAR>('x'), 700);
    EXPECT_EQ(2, list.InsertItem(2, longText));
    ASSERT_EQ(3, list.GetItemCount());
    EXPECT_STREQ("first", list.GetItemText(0, 0));
    EXPECT_STREQ("second", list.GetItemText(1, 0));
    EXPECT_EQ(700, list.GetItemText(2, 0).GetLength());
    // Row 9 does not exist: its text is empty, its image -1 and its data 0, with no error raised.
    EXPECT_TRUE(list.GetItemText(9, 0).IsEmpty());
    EXPECT_EQ(0, list.GetItemImage(0));
    EXPECT_EQ(-1, list.GetItemImage(1));
    EXPECT_EQ(-1, list.GetItemImage(9));
    EXPECT_TRUE(list.SetItemText(1, 0, "renamed"));
    EXPECT_STREQ("renamed", list.GetItemText(1, 0));

    EXPECT_TRUE(list.SetItemData(1, 0xBEEF));
    EXPECT_EQ(0xBEEFu, list.GetItemData(1));
    EXPECT_EQ(0u, list.GetItemData(9));

    // Starting from -1 includes row 0 in the search.
    EXPECT_EQ(-1, list.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(1, list.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_EQ(1, list.GetSelectedCount());
    // The row is focused as well, but the mask lets only the selected bit through.
    EXPECT_EQ(static_cast<UINT>(LVIS_SELECTED), list.GetItemState(1, LVIS_SELECTED));
    // Row -1 means all rows: a state of 0 under the LVIS_SELECTED mask clears the selection
    // everywhere and leaves the focus alone.
    EXPECT_TRUE(list.SetItemState(-1, 0, LVIS_SELECTED));
    EXPECT_EQ(0, list.GetSelectedCount());

    CRect rect;
    ASSERT_TRUE(list.GetItemRect(1, &rect, LVIR_BOUNDS));
    EXPECT_EQ(1, list.HitTest(rect.CenterPoint()));
    // This point is inside the list but below its last row.
    EXPECT_EQ(-1, list.HitTest(CPoint(5, 115)));
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_STREQ("renamed", list.GetItemText(0, 0));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
    list.DestroyWindow();
}

TEST_F(ControlsTest, ComboBoxItems)
{
    CComboBox combo;
    // For a drop-down combo box the height of 120 includes the opened list, not just the closed
    // field.
    ASSERT_TRUE(combo.Create(kChild | CBS_DROPDOWNLIST, CRect(0, 0, 100, 120), &Parent(), 103));
    const char* sizes[] = {"1M", "2M", "4M", "8M"};
    for (const char* size : sizes)
        combo.AddString(size);
    EXPECT_EQ(4, combo.GetCount());
    EXPECT_EQ(2, combo.FindStringExact(-1, "4M"));
    EXPECT_EQ(2, combo.SetCurSel(2));
    EXPECT_EQ(2, combo.GetCurSel());
    CString text;
    combo.GetLBText(3, text);
    EXPECT_STREQ("8M", text);
    combo.GetLBText(9, text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(2, combo.GetLBTextLen(0));
    // The pointer is only stored and handed back, never followed.
    combo.SetItemDataPtr(1, &text);
    EXPECT_EQ(&text, combo.GetItemDataPtr(1));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
    combo.DestroyWindow();
}

TEST_F(ControlsTest, ButtonsAndStatics)
{
    CButton check;
    ASSERT_TRUE(check.Create("Use", kChild | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &Parent(), 104));
    EXPECT_EQ(static_cast<UINT>(BS_AUTOCHECKBOX), check.GetButtonStyle());
    EXPECT_EQ(BST_UNCHECKED, check.GetCheck());
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(BST_CHECKED, check.GetCheck());
    // The parent finds the same check box by its id, 104.
    EXPECT_EQ(BST_CHECKED, static_cast<int>(Parent().IsDlgButtonChecked(104)));

    CStatic label;
    ASSERT_TRUE(label.Create("Port:", kChild | SS_LEFT, CRect(0, 30, 80, 50), &Parent()));
    CString text;
    label.GetWindowText(text);
    EXPECT_STREQ("Port:", text);
    // The label was created without an id, which reads back as 0xffff.
    EXPECT_EQ(0xffff, label.GetDlgCtrlID());
    check.DestroyWindow();
    label.DestroyWindow();
}

TEST_F(ControlsTest, ScrollBarPositionsAndLimit)
{
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(kChild | SBS_HORZ, CRect(0, 0, 200, 16), &Parent(), 105));
    bar.SetScrollRange(0, 100);
    bar.SetScrollPos(40);
    EXPECT_EQ(40, bar.GetScrollPos());
    int nMin = -1, nMax = -1;
    bar.GetScrollRange(&nMin, &nMax);
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(100, nMax);

    SCROLLINFO info = {};
    // The mask names only the page, so the range and position set above stay as they are. A thumb
    // of 10 units can then start no further than 100 - 10 + 1 = 91.
    info.fMask = SIF_PAGE;
    info.nPage = 10;
    bar.SetScrollInfo(&info);
    EXPECT_EQ(91, bar.GetScrollLimit());
    bar.DestroyWindow();
}

TEST_F(ControlsTest, ProgressRangeAndSteps)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(kChild, CRect(0, 0, 200, 16), &Parent(), 106));
    progress.SetRange32(0, 200);
    int nLower = -1, nUpper = -1;
    progress.GetRange(nLower, nUpper);
    EXPECT_EQ(0, nLower);
    EXPECT_EQ(200, nUpper);
    // SetPos and OffsetPos return the position before the change: 0, then 50. The position itself
    // goes 50, 50 + 25 = 75, and one step of 5 makes it 80.
    EXPECT_EQ(0, progress.SetPos(50));
    EXPECT_EQ(50, progress.GetPos());
    EXPECT_EQ(50, progress.OffsetPos(25));
    EXPECT_EQ(75, progress.GetPos());
    progress.SetStep(5);
    progress.StepIt();
    EXPECT_EQ(80, progress.GetPos());
    progress.SetRange(10, 20);
    progress.GetRange(nLower, nUpper);
    EXPECT_EQ(10, nLower);
    EXPECT_EQ(20, nUpper);
    progress.DestroyWindow();
}

TEST_F(ControlsTest, SpinButtonRangeAndBuddy)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(kChild, CRect(0, 0, 60, 20), &Parent(), 107));
    CSpinButtonCtrl spin;
    // With UDS_SETBUDDYINT the spin button writes its position into the buddy's text, which is why
    // the edit reads "300" below.
    ASSERT_TRUE(spin.Create(kChild | UDS_SETBUDDYINT, CRect(60, 0, 76, 20), &Parent(), 108));
    spin.SetBuddy(&edit);
    EXPECT_EQ(&edit, spin.GetBuddy());

    spin.SetRange32(-5, 500);
    int nLower = 0, nUpper = 0;
    spin.GetRange32(nLower, nUpper);
    EXPECT_EQ(-5, nLower);
    EXPECT_EQ(500, nUpper);
    spin.SetPos32(300);
    // Starting from TRUE shows that GetPos32 really clears the flag on success.
    BOOL bError = TRUE;
    EXPECT_EQ(300, spin.GetPos32(&bError));
    EXPECT_FALSE(bError);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ("300", text);

    spin.SetRange(1, 9);
    spin.GetRange(nLower, nUpper);
    EXPECT_EQ(1, nLower);
    EXPECT_EQ(9, nUpper);
    spin.SetPos(4);
    EXPECT_EQ(4, spin.GetPos());
    spin.DestroyWindow();
    edit.DestroyWindow();
}

TEST_F(ControlsTest, RichEditPlainTextSelectionAndPositions)
{
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(kChild | ES_AUTOHSCROLL, CRect(0, 0, 200, 24), &Parent(), 111));
    // A rich edit control accepts a new text mode only while it is empty, so this has to come
    // before SetWindowText.
    EXPECT_TRUE(edit.SetTextMode(TM_PLAINTEXT));
    EXPECT_NE(0, edit.SendMessage(EM_GETTEXTMODE) & TM_PLAINTEXT);
    // Adding to the current mask keeps the events that were already asked for.
    edit.SetEventMask(edit.GetEventMask() | ENM_CHANGE);
    EXPECT_NE(0u, edit.GetEventMask() & ENM_CHANGE);
    edit.SetWindowText("abcdef");
    edit.SetSel(1, 4);
    long nStart = 0, nEnd = 0;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(1, nStart);
    EXPECT_EQ(4, nEnd);
    // Characters lie left to right, and a point over one finds it again.
    const CPoint first = edit.PosFromChar(0);
    const CPoint third = edit.PosFromChar(2);
    EXPECT_LT(first.x, third.x);
    EXPECT_EQ(first.y, third.y);
    // One pixel right and down moves the point from the corner of the character's cell to its
    // inside.
    EXPECT_EQ(2, edit.CharFromPos(third + CPoint(1, 1)));
}

TEST_F(ControlsTest, ToolTipTools)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(kChild, CRect(0, 0, 60, 20), &Parent(), 109));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&Parent()));
    EXPECT_EQ(Parent().m_hWnd, tips.GetOwner()->GetSafeHwnd());

    ASSERT_TRUE(tips.AddTool(&edit, "Type the baud rate"));
    // The first tool is the whole edit window, known by its handle; this one is a rectangle of the
    // parent, known by id 7. Later calls must pass the same window and id to reach it.
    ASSERT_TRUE(tips.AddTool(&Parent(), "Drop zone", CRect(100, 100, 150, 150), 7));
    EXPECT_EQ(2, tips.GetToolCount());

    CString text;
    tips.GetText(text, &edit);
    EXPECT_STREQ("Type the baud rate", text);
    tips.UpdateTipText("Bits per second", &edit);
    tips.GetText(text, &edit);
    EXPECT_STREQ("Bits per second", text);
    tips.GetText(text, &Parent(), 7);
    EXPECT_STREQ("Drop zone", text);

    TOOLINFO info = {};
    EXPECT_TRUE(tips.HitTest(&Parent(), CPoint(120, 120), &info));
    EXPECT_EQ(7u, info.uId);
    // The point (10, 200) lies outside the rectangle from 100 to 150, but inside the one set next,
    // so the second hit proves that the tool moved.
    EXPECT_FALSE(tips.HitTest(&Parent(), CPoint(10, 200), &info));
    tips.SetToolRect(&Parent(), 7, CRect(0, 180, 40, 220));
    EXPECT_TRUE(tips.HitTest(&Parent(), CPoint(10, 200), nullptr));

    EXPECT_TRUE(tips.GetToolInfo(info, &edit));
    // For a tool that is a whole window, uId holds the window handle and TTF_IDISHWND says so.
    EXPECT_NE(0u, info.uFlags & TTF_IDISHWND);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(edit.m_hWnd), info.uId);

    // The previous width is returned, and -1 means there was no limit yet.
    EXPECT_EQ(-1, tips.SetMaxTipWidth(200));
    EXPECT_EQ(200, tips.GetMaxTipWidth());
    tips.SetDelayTime(TTDT_INITIAL, 250);
    EXPECT_EQ(250, tips.GetDelayTime(TTDT_INITIAL));
    tips.SetTipBkColor(RGB(0xBB, 0xF7, 0xAC));
    EXPECT_EQ(RGB(0xBB, 0xF7, 0xAC), tips.GetTipBkColor());

    tips.DelTool(&edit);
    EXPECT_EQ(1, tips.GetToolCount());
    tips.DestroyWindow();
    edit.DestroyWindow();
}

// Records the owner-draw calls its parent hands back.
class DrawnListBox : public CListBox
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { drawnItems.push_back(lpDrawItemStruct->itemID); }
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override
    {
        measured++;
        // An unusual height, so that GetItemHeight can only return 21 if this answer was used.
        lpMeasureItemStruct->itemHeight = 21;
    }
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override { deletedData.push_back(lpDeleteItemStruct->itemData); }

    std::vector<UINT> drawnItems;
    std::vector<ULONG_PTR> deletedData;
    int measured = 0;
};

TEST_F(ControlsTest, OwnerDrawnListBoxDrawsItsOwnItems)
{
    DrawnListBox list;
    // LBS_OWNERDRAWVARIABLE asks for the height of each row as it is added, so two rows give two
    // MeasureItem calls.
    ASSERT_TRUE(list.Create(kChild | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, CRect(0, 0, 120, 120), &Parent(), 110));
    list.AddString("a");
    list.AddString("b");
    list.SetItemData(1, 0x55);
    EXPECT_EQ(2, list.measured);
    EXPECT_EQ(21, list.GetItemHeight(0));

    // UpdateWindow paints at once instead of waiting for the message loop. Two rows of 21 pixels
    // fit into the height of 120, so each is drawn once, in order.
    list.Invalidate();
    list.UpdateWindow();
    ASSERT_EQ(2u, list.drawnItems.size());
    EXPECT_EQ(0u, list.drawnItems[0]);
    EXPECT_EQ(1u, list.drawnItems[1]);

    list.DeleteString(1);
    ASSERT_EQ(1u, list.deletedData.size());
    // DeleteItem receives the data of the removed row, the last chance for a list to release what
    // that data stands for.
    EXPECT_EQ(0x55u, list.deletedData[0]);
    list.DestroyWindow();
}

} // namespace
