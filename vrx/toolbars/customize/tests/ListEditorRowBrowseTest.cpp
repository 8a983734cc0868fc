// The list editor's row editor under real input: with a browse mode it
// carries a "..." button that runs the list's row browse and gives the
// focus back to the edit; without one it has none.

#include "foundation/CVrxPGlobals.h"
#include "panes/CVrxPButton.h"
#include "toolbars/customize/CVrxPListEditor.h"

#include "frames/CFrameWnd.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
class BrowsingList : public CVrxPListEditor
{
public:
    void OnBrowseInRow() override { browsed++; }
    // The second row shows image 4, the others none.
    int RowImage(LVITEM* pItem) override { return pItem->iItem == 1 ? 4 : -1; }
    int browsed = 0;
};

// A plain frame the test owns: its client area is free for the list.
class OwnedFrame : public CFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

class ListEditorRowBrowseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "row browse", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
        ASSERT_TRUE(list.Create("Items:", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &frame, 100));
        list.InsertRow("alpha", 0, -1);
        list.InsertRow("beta", 0, -1);
        list.SelectRow(1);
        windriver::pump();
    }
    void TearDown() override
    {
        if (list.GetSafeHwnd() != NULL)
            list.DestroyWindow();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    OwnedFrame frame;
    BrowsingList list;
};
} // namespace

TEST_F(ListEditorRowBrowseTest, TheButtonRunsTheRowBrowseAndTheEditKeepsTheFocus)
{
    list.SetBrowseMode(CVrxPBrowseEdit::modeBrowse);
    ASSERT_TRUE(list.BeginRowEdit(1));
    windriver::pump();
    CVrxPListEditorLabelEdit& editor = list.RowEditor();
    ASSERT_EQ(list.List().GetEditControl(), editor.GetSafeHwnd());
    EXPECT_EQ(CVrxPBrowseEdit::modeBrowse, editor.GetMode());
    EXPECT_EQ(&list, editor.owner);
    CRect window;
    editor.GetWindowRect(&window);
    CRect client;
    editor.GetClientRect(&client);
    editor.ClientToScreen(&client);
    ASSERT_GE(window.right - client.right, editor.GetButtonWidth()) << "the button's strip right of the text";
    // Its frame worked out again while editing keeps the strip.
    editor.SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect clientAgain;
    editor.GetClientRect(&clientAgain);
    editor.ClientToScreen(&clientAgain);
    EXPECT_EQ(client, clientAgain);

    const CPoint button(client.right + editor.GetButtonWidth() / 2, client.CenterPoint().y);
    windriver::send_mouse(MOUSEEVENTF_MOVE, button);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, button);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, button);
    ASSERT_TRUE(windriver::pump_until([&] { return list.browsed == 1; }, 5000));
    EXPECT_EQ(editor.GetSafeHwnd(), ::GetFocus());
    CRect after;
    editor.GetWindowRect(&after);
    EXPECT_EQ(window.Size(), after.Size()) << "the list view did not resize the edit";
}

TEST_F(ListEditorRowBrowseTest, WithoutABrowseModeTheRowEditorHasNoButton)
{
    ASSERT_TRUE(list.BeginRowEdit(0));
    windriver::pump();
    EXPECT_EQ(CVrxPBrowseEdit::modeNone, list.RowEditor().GetMode());
    EXPECT_EQ(&list, list.RowEditor().owner);
    ::SendMessage(list.List().GetEditControl(), WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() == NULL; }, 5000));
    EXPECT_EQ(nullptr, list.RowEditor().owner) << "the editor lets go when the edit closes";
    EXPECT_STREQ("alpha", list.RowText(0)) << "a cancelled edit keeps the row";
}

// The caller may delete the font it set: the control and its list go on
// with a copy of it.
TEST_F(ListEditorRowBrowseTest, TheControlKeepsACopyOfItsFontForItselfAndItsList)
{
    LOGFONTA given = {};
    given.lfHeight = -19;
    lstrcpyA(given.lfFaceName, "Tahoma");
    HFONT hGiven = ::CreateFontIndirectA(&given);
    ASSERT_NE(HFONT(NULL), hGiven);
    list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hGiven), TRUE);
    ::DeleteObject(hGiven);
    const HFONT hKept = reinterpret_cast<HFONT>(list.SendMessage(WM_GETFONT));
    ASSERT_NE(HFONT(NULL), hKept);
    LOGFONTA kept = {};
    ASSERT_EQ(static_cast<int>(sizeof(kept)), ::GetObjectA(hKept, sizeof(kept), &kept)) << "a live font";
    EXPECT_EQ(-19, kept.lfHeight);
    EXPECT_STREQ("Tahoma", kept.lfFaceName);
    EXPECT_EQ(hKept, reinterpret_cast<HFONT>(list.List().SendMessage(WM_GETFONT))) << "the list shows it too";
}

// A click on the label of the selected row renames it at once through the
// row editor, the caption buttons waiting; a click on another row selects
// it and opens nothing.
TEST_F(ListEditorRowBrowseTest, AClickOnTheSelectedRowsLabelRenamesIt)
{
    ASSERT_TRUE(list.AddStandardButtons(0xF));
    list.List().SetFocus();
    windriver::pump();
    const auto click = [&](int nRow) {
        CRect label;
        list.List().GetItemRect(nRow, &label, LVIR_LABEL);
        CPoint point(label.left + 6, label.CenterPoint().y);
        list.List().ClientToScreen(&point);
        windriver::send_mouse(MOUSEEVENTF_MOVE, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    };

    click(0);
    ASSERT_TRUE(windriver::pump_until([&] { return list.SelectedRow() == 0; }, 5000));
    // Past a double click's time, so the next click is a click of its own.
    windriver::pump_for(::GetDoubleClickTime() + 200);
    EXPECT_EQ(static_cast<HWND>(NULL), list.List().GetEditControl()) << "selecting opens nothing";

    click(0);
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() != NULL; }, 5000));
    EXPECT_EQ(&list, list.RowEditor().owner) << "the row editor took the edit";
    EXPECT_EQ(list.List().GetEditControl(), list.RowEditor().GetSafeHwnd());
    for (int i = 0; i < list.ButtonCount(); i++)
        EXPECT_FALSE(list.CaptionButton(i)->IsWindowEnabled()) << i;
    ::SendMessage(list.List().GetEditControl(), WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() == NULL; }, 5000));
    EXPECT_TRUE(list.CaptionButton(0)->IsWindowEnabled());
}

// The list asks the editor for each row's image when it shows it.
TEST_F(ListEditorRowBrowseTest, EachRowShowsTheImageTheEditorGivesIt)
{
    for (const int nRow : {0, 1})
    {
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = nRow;
        ASSERT_TRUE(list.List().GetItem(&item)) << nRow;
        EXPECT_EQ(nRow == 1 ? 4 : -1, item.iImage) << nRow;
    }
}

// A text set on the control becomes the caption apart from the window's;
// none gives the caption back to the window's text.
TEST_F(ListEditorRowBrowseTest, TheCaptionShowsTheTextSetOrElseTheWindowsOwn)
{
    EXPECT_STREQ("Items:", list.CaptionText()) << "the text it was made with";
    list.SetWindowText("Tools:");
    EXPECT_STREQ("Tools:", list.CaptionText());
    list.SendMessage(WM_SETTEXT, 0, 0);
    CString window;
    list.GetWindowText(window);
    EXPECT_STREQ(window, list.CaptionText());
}

// Disabled, the control greys its buttons; enabled again they lose the grey
// look unless the editor keeps it for its buttons.
TEST_F(ListEditorRowBrowseTest, DisablingGreysTheButtonsAndTheGreyButtonsFieldKeepsThat)
{
    ASSERT_TRUE(list.AddStandardButtons(CVrxPListEditorBase::buttonNew | CVrxPListEditorBase::buttonDelete));
    for (const BOOL bGrey : {FALSE, TRUE})
    {
        SCOPED_TRACE(bGrey);
        list.greyButtons = bGrey;
        list.EnableWindow(FALSE);
        for (int i = 0; i < list.ButtonCount(); i++)
        {
            EXPECT_FALSE(list.CaptionButton(i)->IsWindowEnabled()) << i;
            EXPECT_TRUE(list.CaptionButton(i)->greyWhenDisabled) << i;
        }
        EXPECT_FALSE(list.List().IsWindowEnabled());
        list.EnableWindow(TRUE);
        for (int i = 0; i < list.ButtonCount(); i++)
        {
            EXPECT_TRUE(list.CaptionButton(i)->IsWindowEnabled()) << i;
            EXPECT_EQ(bGrey, list.CaptionButton(i)->greyWhenDisabled) << i;
        }
        EXPECT_TRUE(list.List().IsWindowEnabled());
    }
}

// The caption buttons take the many-colour images where the display shows
// them, else images of the sixteen standard colours.
TEST_F(ListEditorRowBrowseTest, TheCaptionButtonsImagesFollowTheDisplaysColours)
{
    const std::set<COLORREF> sixteen = {
        RGB(0, 0, 0),     RGB(128, 0, 0),     RGB(0, 128, 0),   RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
        RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),   RGB(255, 0, 255),   RGB(0, 255, 255), RGB(255, 255, 255)};
    const CVrxPGlobals& globals = VrxPGlobals();
    const std::set<COLORREF> face = {globals.colorFace, globals.colorShade, globals.colorLight,
                                     globals.colorDarkShade, globals.colorLightEdge};
    const BOOL bAllowed = VrxPGlobals().highColorImagesAllowed;
    for (const BOOL bHighColor : {TRUE, FALSE})
    {
        SCOPED_TRACE(bHighColor ? "many colours" : "sixteen colours");
        VrxPGlobals().highColorImagesAllowed = bHighColor;
        ASSERT_EQ(bHighColor, VrxPGlobals().CanShowHighColorImages()) << "the display shows many colours";
        BrowsingList editor;
        ASSERT_TRUE(editor.Create("Items:", WS_CHILD | WS_VISIBLE, CRect(10, 210, 300, 280), &frame, 101));
        ASSERT_TRUE(editor.AddStandardButtons(CVrxPListEditorBase::buttonNew | CVrxPListEditorBase::buttonDelete));
        int nOthers = 0;
        for (int i = 0; i < editor.ButtonCount(); i++)
        {
            CVrxPButton& button = *editor.CaptionButton(i);
            button.UpdateWindow();
            CRect client;
            button.GetClientRect(&client);
            HDC hDC = ::GetDC(button.GetSafeHwnd());
            for (int y = client.top; y < client.bottom; y++)
                for (int x = client.left; x < client.right; x++)
                {
                    const COLORREF colour = ::GetPixel(hDC, x, y);
                    nOthers += sixteen.count(colour) == 0 && face.count(colour) == 0;
                }
            ::ReleaseDC(button.GetSafeHwnd(), hDC);
        }
        if (bHighColor)
            EXPECT_GT(nOthers, 0);
        else
            EXPECT_EQ(0, nOthers);
        editor.DestroyWindow();
    }
    VrxPGlobals().highColorImagesAllowed = bAllowed;
}
