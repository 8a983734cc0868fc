/*
 * Drives a check list box in a real window, first through its own calls and then through mouse and
 * key messages. The fixture gives each test a new parent and list; the list refuses to toggle rows
 * starting with '-', and the parent collects the check-change notifications. Input goes straight
 * to the list with SendMessage, so any notification has arrived when the call returns.
 */
#include "controls/CCheckListBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A parent that notes the check changes its list reports.
class NotedParent : public CWnd
{
public:
    std::vector<int> changes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The high word is the notification code and the low word the control id, so changes gets
        // the list's id, 120, for each toggle and not a row number.
        if (HIWORD(wParam) == CCheckListBox::checkChange)
            changes.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

// Rows whose text starts with '-' keep their box as it is.
class GuardedList : public CCheckListBox
{
protected:
    BOOL AllowsCheck(int nIndex) const override
    {
        CString text;
        GetText(nIndex, text);
        return text.Left(1) != "-";
    }
};

class CheckListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, "STATIC", "checks", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(0, 0, 200, 150), &parent, 120));
    }
    // Destroying the parent takes the child list's window with it.
    void TearDown() override { parent.DestroyWindow(); }
    void ClickBox(int nIndex)
    {
        const CPoint centre = list.CheckBoxRect(nIndex).CenterPoint();
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    }

    NotedParent parent;
    GuardedList list;
};

TEST_F(CheckListBoxTest, ChecksFollowTheirRowsAsRowsComeAndGo)
{
    for (const char* text : {"a", "b", "c"})
        list.AddString(text);
    list.SetCheck(0, 1);
    list.SetCheck(2, 2);
    // "b" and "c" move down to rows 2 and 3, so the 2 set on "c" must now be read at row 3, while
    // the new row starts at 0.
    list.InsertString(1, "new");
    EXPECT_EQ((std::vector<int>{1, 0, 0, 2}),
              (std::vector<int>{list.GetCheck(0), list.GetCheck(1), list.GetCheck(2), list.GetCheck(3)}));
    list.DeleteString(0);
    EXPECT_EQ(0, list.GetCheck(0));
    EXPECT_EQ(2, list.GetCheck(2));
    list.SetCheck(7, 1);
    EXPECT_EQ(0, list.GetCheck(7)) << "a row outside keeps nothing";
    list.ResetContent();
    list.AddString("d");
    EXPECT_EQ(0, list.GetCheck(0)) << "a new row after a reset starts clear";
    // The unary plus gives EXPECT_EQ, which binds references, a temporary value instead of the
    // constant itself.
    EXPECT_EQ(+CCheckListBox::rowHeight, list.GetItemHeight(0));
}

TEST_F(CheckListBoxTest, TheUserTogglesABoxByClickOrSpaceAndTheParentHears)
{
    list.AddString("first");
    list.AddString("-locked");
    list.AddString("third");
    ClickBox(2);
    EXPECT_EQ(1, list.GetCheck(2));
    EXPECT_EQ(2, list.GetCurSel()) << "the click selects the row too";
    ClickBox(2);
    EXPECT_EQ(0, list.GetCheck(2));
    ClickBox(1);
    EXPECT_EQ(0, list.GetCheck(1)) << "a row the list refuses keeps its box";
    // Selection and caret both go to row 0, so the space key has only one possible target.
    list.SetCurSel(0);
    list.SetCaretIndex(0);
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(1, list.GetCheck(0));
    // Two clicks on row 2 and one space make three; the refused click on row 1 reported nothing.
    EXPECT_EQ((std::vector<int>{120, 120, 120}), parent.changes);
    // A click on the row's text selects it and leaves the box.
    CRect row;
    list.GetItemRect(2, &row);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.right - 5, row.CenterPoint().y));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(row.right - 5, row.CenterPoint().y));
    EXPECT_EQ(0, list.GetCheck(2));
    EXPECT_EQ(3u, parent.changes.size());
}

} // namespace
