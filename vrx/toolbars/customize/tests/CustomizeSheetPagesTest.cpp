// The customise sheet's Commands and Toolbars pages under real input: the
// categories and their rows, a command dragged from the list onto a bar,
// toolbars hidden and shown by their check boxes, and user toolbars made,
// renamed and deleted through the page's buttons and dialogs.

#include "docking/mdi/CVrxPFrameHelper.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPButtonDragSource.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/appearance/CVrxPImagePicker.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"
#include "toolbars/customize/CVrxPCustomizeCommandList.h"
#include "toolbars/customize/CVrxPCustomizePage.h"
#include "toolbars/customize/CVrxPToolbarsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/tests/ToolBarTestResources.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "foundation/tests/TestCanvas.h"
#include "docking/tests/RealInput.h"
#include "toolbars/tests/DragWithMouse.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using realinput::InputStep;

namespace
{
const DWORD barStyle = 0x50402808;
// The range leaves room for three user toolbars and lies above the ids of the fixture's own bars,
// 0xE820 and 0xE821.
const UINT firstUserId = 0xE828;
const UINT lastUserId = 0xE82A;
const char profile[] = "korvo customise pages test";

// File (Open, Close), View (VS2005, Open, Recent (Open), Apply), top-level
// Help.
HMENU MakeMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 510, "&Open");
    ::AppendMenu(hFile, MF_STRING, 511, "&Close");
    HMENU hRecent = ::CreatePopupMenu();
    ::AppendMenu(hRecent, MF_STRING, 523, "Open");
    HMENU hView = ::CreatePopupMenu();
    ::AppendMenu(hView, MF_STRING, 520, "VS2005");
    ::AppendMenu(hView, MF_STRING, 521, "&Open");
    ::AppendMenu(hView, MF_POPUP, reinterpret_cast<UINT_PTR>(hRecent), "Recent");
    ::AppendMenu(hView, MF_STRING, 522, "Apply");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hView), "&View");
    ::AppendMenu(hMenu, MF_STRING, 530, "&Help");
    return hMenu;
}

std::vector<std::string> Rows(CListBox& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); i++)
    {
        CString text;
        list.GetText(i, text);
        rows.push_back(text.GetString());
    }
    return rows;
}

// The button texts in bar order with single spaces between them, so one comparison checks both
// content and order, as in "Close VS2005".
std::string Texts(const CVrxPToolBar& bar)
{
    std::string texts;
    for (int i = 0; i < bar.ButtonCount(); i++)
        texts += std::string(texts.empty() ? "" : " ") + bar.ButtonAt(i)->text.GetString();
    return texts;
}

// The rectangle is mapped as two points, its corners. It is a copy, so the caller's stays in
// client coordinates.
CPoint ScreenCentre(HWND hWnd, CRect rect)
{
    ::MapWindowPoints(hWnd, NULL, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect.CenterPoint();
}

void Click(CPoint point)
{
    realinput::Play({{InputStep::move, point}, {InputStep::press, point}, {InputStep::release, point}});
}

// Keys typed as characters, from a helper thread while a dialog runs.
void Type(const std::string& text)
{
    for (char ch : text)
    {
        INPUT input[2] = {};
        input[0].type = INPUT_KEYBOARD;
        input[0].ki.wScan = static_cast<WORD>(ch);
        input[0].ki.dwFlags = KEYEVENTF_UNICODE;
        input[1] = input[0];
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, input, sizeof(INPUT));
        ::Sleep(20);
    }
}

// The name dialog, once it shows, gets the name typed and its OK clicked.
std::thread AnswerNameDialog(std::string name)
{
    const DWORD pid = ::GetCurrentProcessId();
    return std::thread([pid, name] {
        // Searched for by title among this process's windows; if it does not turn up, the thread
        // ends without sending input.
        const HWND hDialog = windriver::wait_for([pid] { return windriver::find_dialog(pid, "Toolbar Name"); });
        if (hDialog == NULL)
            return;
        const HWND hEdit = ::GetDlgItem(hDialog, VrxPIdcToolbarName);
        // Typed keys go to the foreground window, so typing starts when the dialog has become
        // that.
        windriver::wait_until([&] { return ::GetForegroundWindow() == hDialog; });
        ::SendMessage(hEdit, EM_SETSEL, 0, -1);
        // All the text was selected just before, so the first character replaces a name already
        // there, as when "Looks" is renamed.
        Type(name);
        // The characters arrive some time after they were sent, so OK is clicked only once the
        // edit box holds the whole name and the button is enabled.
        const HWND hOK = ::GetDlgItem(hDialog, IDOK);
        // A dialog left open would hold the test in its modal loop.
        if (!windriver::wait_until([&] { return windriver::text_of(hEdit) == name && ::IsWindowEnabled(hOK); }))
        {
            ::PostMessage(hDialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        RECT rect;
        ::GetWindowRect(hOK, &rect);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    });
}

// A frame with two docked bars, one titled and one not, and an open sheet over it. Tests reach the
// pages through the accessors below, which go through pSheet and so follow a test that puts
// another sheet there.
class CustomizeSheetPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // OLE drag and drop works only on a thread that has called OleInitialize; TearDown pairs
        // it with OleUninitialize.
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        // A static pointer to a member of this fixture, so TearDown has to take it back before the
        // fixture goes.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        m_hMenu = MakeMenu();
        ASSERT_TRUE(frame.Create(nullptr, "customise pages", WS_OVERLAPPEDWINDOW, CRect(20, 20, 820, 620)));
        // Set before the sheet is made, since the categories the tests expect are those of this
        // menu.
        frame.m_hMenuDefault = m_hMenu;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        // The frame has to know the id range for user toolbars before the Toolbars page can make
        // one.
        frame.GetFrameHelper().PrepareUserToolbars(profile, firstUserId, lastUserId);
        ASSERT_TRUE(standard.CreateWithDefaultStyle(&frame, barStyle, 0xE820));
        ASSERT_TRUE(untitled.CreateWithDefaultStyle(&frame, barStyle, 0xE821));
        // Only this bar gets a title; the other appears in the page's list as "<Untitled>".
        standard.SetWindowText("Standard");
        standard.InsertButtonCopy(CVrxPToolbarButton(511, -1, "Close"));
        untitled.InsertButtonCopy(CVrxPToolbarButton(522, -1, "Apply"));
        for (CVrxPToolBar* pBar : {&standard, &untitled})
        {
            pBar->AllowDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pBar);
            ASSERT_NE(nullptr, pBar->GetDockSite());
        }
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        frame.SetForegroundWindow();

        pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
        // Told before Create, so that the Toolbars page comes up with its buttons for user
        // toolbars.
        pSheet->AllowUserDefinedToolbars(TRUE);
        ASSERT_TRUE(pSheet->Create());
        // Clear of the bars, so that drops land on them.
        CRect rect;
        pSheet->GetWindowRect(&rect);
        pSheet->SetWindowPos(nullptr, 120, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        windriver::pump();
    }
    // The order matters: first the sheet, which refers to the bars, then the frame's window, then
    // the user bars, and last the shared statics that would otherwise reach into the next test.
    void TearDown() override
    {
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        std::vector<CVrxPToolBar*> users;
        // The helper's list is emptied into a local one, so the frame goes down without entries
        // for bars that are about to be deleted.
        while (!frame.GetFrameHelper().userToolbars.IsEmpty())
            users.push_back(static_cast<CVrxPToolBar*>(frame.GetFrameHelper().userToolbars.RemoveHead()));
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        for (CVrxPToolBar* pBar : users)
            delete pBar;
        // The frame forgets the menu before it is destroyed, so no dead handle stays in it.
        frame.m_hMenuDefault = NULL;
        ::DestroyMenu(m_hMenu);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        // The default images found by loading a toolbar resource are shared by all bars;
        // forgetting them gives the next test a fresh start.
        CVrxPToolBar::ForgetDefaultImages();
        ::OleUninitialize();
    }

    CVrxPCustomizePage& Commands() { return *pSheet->GetCommandsPage(); }
    CVrxPToolbarsPage& Toolbars() { return *pSheet->GetToolbarsPage(); }
    // SetCurSel sends no selection message, so the page is told by hand to fill the command list.
    // A failed check returns only from this helper, not from the test that called it.
    void ChooseCategory(const char* name)
    {
        CListBox& categories = Commands().GetCategoryList();
        const int nRow = categories.FindStringExact(-1, name);
        ASSERT_GE(nRow, 0) << name;
        categories.SetCurSel(nRow);
        Commands().SelectCategory();
    }
    // GetItemRect answers in the list's client coordinates, while the mouse helpers want screen
    // points.
    CPoint OnRow(CListBox& list, int nRow)
    {
        CRect rect;
        list.GetItemRect(nRow, &rect);
        return ScreenCentre(list.GetSafeHwnd(), rect);
    }
    CPoint OnPageButton(UINT nID)
    {
        HWND hButton = ::GetDlgItem(Toolbars().GetSafeHwnd(), nID);
        CRect rect;
        ::GetClientRect(hButton, &rect);
        return ScreenCentre(hButton, rect);
    }
    // Aims at the check box alone; a click elsewhere on the row would select it without changing
    // the check.
    CPoint OnCheckBox(int nRow)
    {
        CVrxPBarCheckList& list = Toolbars().GetToolbarList();
        return ScreenCentre(list.GetSafeHwnd(), list.CheckBoxRect(nRow));
    }
    // Gives -1 when no row has that name, so the waits below test for >= 0 and < 0.
    int RowNamed(const char* name) { return Toolbars().GetToolbarList().FindStringExact(-1, name); }

    HMENU m_hMenu = NULL;
    // The bars' shared images: a bar loaded from its resource takes them.
    CVrxPToolbarImageList images;
    // Members are destroyed in reverse order: the bars first, then the frame, then the images they
    // were drawn from.
    TestMdiFrame frame;
    CVrxPToolBar standard;
    CVrxPToolBar untitled;
    // Not used for cleaning up: TearDown asks ActiveSheet, so a test may close the sheet and leave
    // this pointer behind.
    CVrxPToolbarCustomize* pSheet = nullptr;
};
} // namespace

TEST_F(CustomizeSheetPagesTest, TheSheetHoldsItsPagesUnderItsCloseButton)
{
    ASSERT_EQ(3, pSheet->GetPageCount()) << "no Keyboard page: the frame has no accelerator table";
    CString caption;
    pSheet->GetPage(0)->GetWindowText(caption);
    EXPECT_STREQ("Commands", caption.GetString());
    pSheet->GetPage(1)->GetWindowText(caption);
    EXPECT_STREQ("Toolbars", caption.GetString());
    pSheet->GetPage(2)->GetWindowText(caption);
    EXPECT_STREQ("Options", caption.GetString()) << "always last";
    CString close;
    pSheet->GetDlgItem(IDCANCEL)->GetWindowText(close);
    EXPECT_STREQ("Close", close.GetString());
    EXPECT_FALSE(pSheet->GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_TRUE(pSheet->GetDlgItem(CPropertySheet::helpButtonId)->IsWindowVisible()) << "flags 0x2F keep Help";

    // The tab control gives the rectangle of tab 1 in its own client coordinates, from which the
    // screen point is worked out.
    const CPoint tab = [&] {
        CRect rect;
        ::SendMessage(pSheet->GetTabControl(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect));
        return ScreenCentre(pSheet->GetTabControl(), rect);
    }();
    Click(tab);
    EXPECT_EQ(1, pSheet->GetActiveIndex()) << "a click on the tab turns the page";
    EXPECT_TRUE(Toolbars().IsWindowVisible());
    EXPECT_FALSE(Commands().IsWindowVisible());
}

TEST_F(CustomizeSheetPagesTest, CategoriesFollowTheMenusAndAllCommandsIsSorted)
{
    EXPECT_EQ((std::vector<std::string>{"File", "View", "New Menu", "All Commands"}),
              Rows(Commands().GetCategoryList()))
        << "registration order, the empty New Menu included, all commands last";
    ChooseCategory("View");
    // The Recent popup has no row of its own; its command stands in its place, between "&Open" and
    // "Apply", and the ampersands are gone.
    EXPECT_EQ((std::vector<std::string>{"VS2005", "ViewOpen", "ViewRecentOpen", "Apply"}),
              Rows(Commands().GetCommandList()))
        << "menu order; two Opens in one list show their path names";
    ChooseCategory("File");
    EXPECT_EQ((std::vector<std::string>{"Open", "Close"}), Rows(Commands().GetCommandList()))
        << "a single Open shows its plain text";
    ChooseCategory("All Commands");
    // Sorting by path name puts the commands of one menu together. Help and New Menu have no menu
    // above them and keep their plain texts.
    EXPECT_EQ((std::vector<std::string>{"FileClose", "FileOpen", "Help", "New Menu", "ViewApply", "ViewOpen",
                                        "ViewRecentOpen", "ViewVS2005"}),
              Rows(Commands().GetCommandList()))
        << "in ascending order, every command that has a path name shows it";
}

TEST_F(CustomizeSheetPagesTest, ACommandDraggedFromTheListLandsOnTheBarAndStaysListed)
{
    ASSERT_TRUE(standard.GetParent()->IsWindowEnabled()) << "a disabled dock bar would take no drop";
    ChooseCategory("View");
    CVrxPCustomizeCommandList& list = Commands().GetCommandList();
    const CPoint from = OnRow(list, 0);
    CPoint to = standard.ButtonAt(0)->rect.CenterPoint();
    // Two pixels inside the button's right edge, so the drop falls behind the button: with a right
    // edge of 60 the point is at x = 58.
    to.x = standard.ButtonAt(0)->rect.right - 2;
    standard.ClientToScreen(&to);
    DragWithMouse(from, to);

    // The new button came after the old one, as the drop point asks for.
    EXPECT_EQ("Close VS2005", Texts(standard));
    ASSERT_EQ(2, standard.ButtonCount());
    EXPECT_EQ(520u, standard.ButtonAt(1)->commandId);
    EXPECT_EQ((std::vector<std::string>{"VS2005", "ViewOpen", "ViewRecentOpen", "Apply"}), Rows(list))
        << "the list never changes";
    // Without a selection the comparison gets 0 and fails, instead of reading through a null
    // pointer.
    EXPECT_EQ(520u, Commands().GetSelectedButton() != nullptr ? Commands().GetSelectedButton()->commandId : 0u);
}

// A press on a command row shows the drag's cursor at once, though the drag
// begins only when the pointer leaves the row.
TEST_F(CustomizeSheetPagesTest, APressOnACommandRowShowsTheDragCursor)
{
    ChooseCategory("View");
    const CPoint from = OnRow(Commands().GetCommandList(), 0);
    CVrxPButtonDragSource& dragSource = CVrxPButtonDragSource::Shared();
    // Written by the input thread and read only after the join, so a plain bool will do;
    // bInputDone is polled while that thread runs and must be atomic.
    bool bShown = false;
    std::atomic<bool> bInputDone{false};
    // The mouse is played from a second thread because this one has to keep pumping, or the list
    // would not see the press.
    std::thread input([&] {
        windriver::move_mouse(from);
        // The press waits until the cursor has arrived, give or take one pixel, so that it lands
        // on the row.
        windriver::wait_until([&] {
            CPoint point;
            return ::GetCursorPos(&point) && std::abs(point.x - from.x) <= 1 && std::abs(point.y - from.y) <= 1;
        });
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, from);
        bShown = windriver::wait_until([&] {
            CURSORINFO info = {};
            info.cbSize = sizeof(info);
            // Asked for again on each try, because the cursor may not exist until the press has
            // been handled. The null check keeps a missing drag cursor from matching a cursor that
            // is hidden.
            const HCURSOR hDrag = dragSource.CursorFor(DROPEFFECT_NONE);
            return hDrag != NULL && ::GetCursorInfo(&info) && info.hCursor == hDrag;
        });
        // Released whether or not the cursor was seen, so a failure does not leave the button down
        // for later tests.
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, from);
        bInputDone = true;
    });
    windriver::pump_until([&] { return bInputDone.load(); });
    input.join();
    EXPECT_TRUE(bShown);
    EXPECT_EQ("Close", Texts(standard)) << "released on the row: no drag";
}

// A picker that allows dragging hands a pressed button to an OLE drag.
TEST_F(CustomizeSheetPagesTest, APickerThatAllowsDraggingDragsItsButtonOntoABar)
{
    CVrxPImagePicker picker;
    ASSERT_TRUE(picker.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 150, 90), pSheet, 0x4000));
    picker.SetImages(&images);
    CVrxPToolbarButton button(530, -1, "Picked");
    // The picker gets a pointer to this local button, which is destroyed before the picker is;
    // Clear at the end of the test takes it out in time.
    picker.AddButton(&button);
    picker.dragAllowed = TRUE;
    // Brought above the sheet's other children, since the page lies over the same area and would
    // catch the press.
    picker.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    picker.Layout();
    picker.UpdateWindow();
    // An empty rectangle would mean the button was not laid out, and the drag would start from a
    // meaningless point.
    ASSERT_FALSE(picker.ScrolledRect(button).IsRectEmpty());
    CPoint from = picker.ScrolledRect(button).CenterPoint();
    picker.ClientToScreen(&from);
    // The same drop point as in the list test, two pixels inside the right edge, so the picked
    // button becomes number 1.
    CPoint to(standard.ButtonAt(0)->rect.right - 2, standard.ButtonAt(0)->rect.CenterPoint().y);
    standard.ClientToScreen(&to);
    DragWithMouse(from, to);

    EXPECT_EQ(&button, picker.GetSelected());
    ASSERT_EQ(2, standard.ButtonCount());
    EXPECT_EQ(530u, standard.ButtonAt(1)->commandId);
    picker.Clear();
    picker.DestroyWindow();
}

TEST_F(CustomizeSheetPagesTest, TheToolbarsPageShowsAndHidesBarsByTheirChecks)
{
    pSheet->SetActivePage(1);
    windriver::pump();
    // The list is sorted by title, not by order of creation: "<" comes before the letters.
    EXPECT_EQ((std::vector<std::string>{"<Untitled>", "Standard"}), Rows(Toolbars().GetToolbarList()));
    const int nStandard = RowNamed("Standard");
    ASSERT_GE(nStandard, 0);
    EXPECT_EQ(1, Toolbars().GetToolbarList().GetCheck(nStandard));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Toolbars().GetSafeHwnd(), VrxPIdcDeleteToolbar)))
        << "only user toolbars can be deleted";

    // Two clicks make a full round, hidden and shown again, and the check is compared with the
    // bar's real visibility after each.
    Click(OnCheckBox(nStandard));
    EXPECT_TRUE(windriver::wait_until([&] { return !standard.IsWindowVisible(); }, 5000));
    EXPECT_EQ(0, Toolbars().GetToolbarList().GetCheck(nStandard));
    EXPECT_EQ(&standard, Toolbars().GetSelectedToolbar()) << "the click selects the row";
    Click(OnCheckBox(nStandard));
    EXPECT_TRUE(windriver::wait_until([&] { return standard.IsWindowVisible() != FALSE; }, 5000));
    EXPECT_EQ(1, Toolbars().GetToolbarList().GetCheck(nStandard));
}

// A drop-down bar lives only while its button's menu is open.
TEST_F(CustomizeSheetPagesTest, TheToolbarsPageLeavesDropDownBarsOut)
{
    CVrxPDropDownToolBar dropDown;
    ASSERT_TRUE(dropDown.CreateWithDefaultStyle(&frame, barStyle, 0xE829));
    // The title makes sure that it is the bar's kind that keeps it off the list, not a missing
    // name.
    dropDown.SetWindowText("Drop-down");
    pSheet->SetActivePage(1);
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"<Untitled>", "Standard"}), Rows(Toolbars().GetToolbarList()));
    pSheet->DestroyWindow();
    dropDown.DestroyWindow();
}

// A row is drawn selected only while the list has the focus.
TEST_F(CustomizeSheetPagesTest, ACommandRowIsDrawnSelectedOnlyWithTheFocus)
{
    ChooseCategory("File");
    CVrxPCustomizeCommandList& list = Commands().GetCommandList();
    ASSERT_GT(list.GetCount(), 0);
    CRect row;
    list.GetItemRect(0, &row);
    // Moved to the origin, since the canvas is exactly as large as the row and begins at 0, 0.
    row.OffsetRect(-row.left, -row.top);
    // Has the list draw row 0 in a given state onto an off-screen canvas and returns every pixel.
    // Nothing depends on the screen, and two pictures are equal only if they match throughout.
    const auto picture = [&](UINT nState) {
        TestCanvas canvas(row.Width(), row.Height());
        DRAWITEMSTRUCT item = {ODT_LISTBOX, 0, 0, ODA_DRAWENTIRE, nState, list.GetSafeHwnd(),
                               canvas.DC().GetSafeHdc(), row, 0};
        list.DrawItem(&item);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < row.Height(); y++)
            for (int x = 0; x < row.Width(); x++)
                pixels.push_back(canvas.Pixel(x, y));
        return pixels;
    };
    const auto plain = picture(0);
    // Neither flag alone changes a pixel; only both together do, as the last check shows.
    EXPECT_EQ(plain, picture(ODS_SELECTED)) << "selected, the focus elsewhere";
    EXPECT_EQ(plain, picture(ODS_FOCUS));
    EXPECT_NE(plain, picture(ODS_SELECTED | ODS_FOCUS));
}

TEST_F(CustomizeSheetPagesTest, TheTextLabelsBoxFollowsTheSelectedToolbarAndSwitchesItsLabels)
{
    // Images from the resource, texts to put under them.
    ASSERT_TRUE(untitled.LoadToolbarResource(IDR_TEST_TOOLBAR));
    // Buttons 0 and 2 get texts below; the one between them stays as the resource made it.
    ASSERT_EQ(3, untitled.ButtonCount());
    untitled.ButtonAt(0)->text = "Ex";
    untitled.ButtonAt(2)->text = "Why";
    // The bar and then the frame are laid out anew, so that the height measured as "before"
    // already includes the new images and texts.
    untitled.RecalcBarLayout();
    frame.RecalcLayout();
    pSheet->SetActivePage(1);
    windriver::pump();
    const HWND hLabels = ::GetDlgItem(Toolbars().GetSafeHwnd(), VrxPIdcTextLabels);
    ASSERT_TRUE(::IsWindowVisible(hLabels)) << "flag 0x2 offers the box";
    CVrxPBarCheckList& list = Toolbars().GetToolbarList();
    Click(OnRow(list, RowNamed("<Untitled>")));
    ASSERT_TRUE(windriver::wait_until([&] { return Toolbars().GetSelectedToolbar() == &untitled; }, 5000));
    EXPECT_TRUE(::IsWindowEnabled(hLabels));
    EXPECT_EQ(BST_UNCHECKED, ::SendMessage(hLabels, BM_GETCHECK, 0, 0));
    CRect before;
    untitled.GetWindowRect(&before);

    // The middle of an 8 by 8 corner is (4, 4), which hits the control near its left end, where
    // the box itself is drawn.
    Click(ScreenCentre(hLabels, CRect(0, 0, 8, 8)));
    ASSERT_TRUE(windriver::wait_until([&] { return untitled.HasTextLabels() != FALSE; }, 5000));
    EXPECT_TRUE(untitled.ButtonAt(0)->textBelow);
    CRect labelled;
    untitled.GetWindowRect(&labelled);
    // A bar's height is what shows that the labels really took up room, beyond the flag on the
    // button.
    EXPECT_GT(labelled.Height(), before.Height()) << "the labels go under the images";

    // Turning to an unlabelled bar and back proves that the box is filled from the selected bar
    // and does not just keep its last state.
    Click(OnRow(list, RowNamed("Standard")));
    ASSERT_TRUE(windriver::wait_until([&] { return Toolbars().GetSelectedToolbar() == &standard; }, 5000));
    EXPECT_EQ(BST_UNCHECKED, ::SendMessage(hLabels, BM_GETCHECK, 0, 0)) << "the box shows the selected bar";
    Click(OnRow(list, RowNamed("<Untitled>")));
    ASSERT_TRUE(windriver::wait_until([&] { return Toolbars().GetSelectedToolbar() == &untitled; }, 5000));
    EXPECT_EQ(BST_CHECKED, ::SendMessage(hLabels, BM_GETCHECK, 0, 0));

    Click(ScreenCentre(hLabels, CRect(0, 0, 8, 8)));
    ASSERT_TRUE(windriver::wait_until([&] { return !untitled.HasTextLabels(); }, 5000));
    EXPECT_FALSE(untitled.ButtonAt(0)->textBelow);
    CRect after;
    untitled.GetWindowRect(&after);
    // Switching the labels off has to undo the whole change, down to the height.
    EXPECT_EQ(before.Height(), after.Height());
}

namespace
{
// Refuses text labels, which the page must respect by disabling its box.
class UnlabelledBar : public CVrxPToolBar
{
public:
    BOOL AllowsTextLabels() const override { return FALSE; }
};
} // namespace

TEST_F(CustomizeSheetPagesTest, ABarWithoutTextLabelsLeavesTheBoxDisabledAndWithoutTheFlagTheBoxIsHidden)
{
    // The fixture's sheet makes way, because the bar below has to exist before a sheet lists the
    // bars and the flags differ in each round.
    pSheet->DestroyWindow();
    UnlabelledBar plain;
    ASSERT_TRUE(plain.CreateWithDefaultStyle(&frame, barStyle, 0xE822));
    plain.SetWindowText("Plain");
    // 0x2F and 0x2D differ in bit 0x2 alone, the one that offers the text labels box.
    for (UINT flags : {0x2Fu, 0x2Du})
    {
        SCOPED_TRACE(flags);
        pSheet = new CVrxPToolbarCustomize(&frame, TRUE, flags);
        ASSERT_TRUE(pSheet->Create());
        pSheet->SetActivePage(1);
        windriver::pump();
        const HWND hLabels = ::GetDlgItem(Toolbars().GetSafeHwnd(), VrxPIdcTextLabels);
        EXPECT_EQ(flags == 0x2F, ::IsWindowVisible(hLabels) != FALSE);
        CVrxPBarCheckList& list = Toolbars().GetToolbarList();
        // SetCurSel does not notify the parent, so the message a user's choice would cause is sent
        // by hand.
        list.SetCurSel(RowNamed("Plain"));
        ::SendMessage(Toolbars().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(VrxPIdcToolbarList, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
        ASSERT_EQ(&plain, Toolbars().GetSelectedToolbar());
        EXPECT_FALSE(::IsWindowEnabled(hLabels));
        // With a bar that does allow labels the box is enabled again, so it was the other bar that
        // had disabled it, not the sheet.
        list.SetCurSel(RowNamed("Standard"));
        ::SendMessage(Toolbars().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(VrxPIdcToolbarList, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
        EXPECT_TRUE(::IsWindowEnabled(hLabels));
        pSheet->DestroyWindow();
    }
    pSheet = nullptr;
    // The bar is a local object and goes while the frame still exists, with the last sheet already
    // closed.
    plain.DestroyWindow();
}

TEST_F(CustomizeSheetPagesTest, ResetAllGivesTheCommandsTheirResourceImagesBack)
{
    ASSERT_TRUE(untitled.LoadToolbarResource(IDR_TEST_TOOLBAR));
    // Loading the resource gave the command its default image; this index is what the reset has to
    // bring back.
    const int nDefault = CVrxPToolBar::DefaultImageOf(ID_TEST_X);
    ASSERT_GE(nDefault, 0);
    CVrxPCommandManager& commands = CVrxPCommandManager::Get();
    commands.Clear();
    // Three things for the reset to undo: a user image five places off the default, an image for
    // id 555, which is on none of the bars here, and a button missing from the bar.
    commands.AssignImage(ID_TEST_X, nDefault + 5, TRUE);
    commands.AssignImage(555, 3, FALSE);
    untitled.RemoveButtonAt(0);
    pSheet->SetActivePage(1);
    windriver::pump();

    const DWORD pid = ::GetCurrentProcessId();
    std::string question;
    // Started before the click, because the message box keeps this thread until it is answered.
    // The question is read only after the join.
    std::thread confirm([&] { question = windriver::answer_message_box(pid, IDYES); });
    Click(OnPageButton(VrxPIdcResetAll));
    // Id 555 gets no image back from the resource, so its disappearance is a sure sign that the
    // maps were emptied.
    windriver::wait_until([&] { return commands.ImageIndexOf(555, FALSE) < 0; }, 5000);
    confirm.join();
    EXPECT_EQ(CVrxPToolbarsPage::resetAllQuestion, question);
    EXPECT_EQ(-1, commands.ImageIndexOf(555, FALSE)) << "the maps were emptied";
    EXPECT_EQ(-1, commands.ImageIndexOf(ID_TEST_X, TRUE)) << "the user image is gone";
    EXPECT_EQ(nDefault, commands.ImageIndexOf(ID_TEST_X, FALSE)) << "the resource's image is back";
    EXPECT_EQ(CVrxPToolBar::DefaultImageOf(ID_TEST_Y), commands.ImageIndexOf(ID_TEST_Y, FALSE));
    // Two buttons were left before the reset; three show that the bar was loaded again and did not
    // just change its images.
    ASSERT_EQ(3, untitled.ButtonCount()) << "the bar is back as its resource has it";
    EXPECT_EQ(ID_TEST_X, untitled.ButtonAt(0)->commandId);
    // The command manager is shared by the whole process, so the images are cleared for the tests
    // that follow.
    commands.Clear();
}

TEST_F(CustomizeSheetPagesTest, AUserToolbarIsMadeRenamedAndDeletedFromThePage)
{
    pSheet->SetActivePage(1);
    windriver::pump();
    // The answering thread runs before the click, since the page's button opens a modal dialog
    // that somebody else has to close.
    std::thread answer = AnswerNameDialog("Looks");
    Click(OnPageButton(VrxPIdcNewToolbar));
    windriver::wait_until([&] { return RowNamed("Looks") >= 0; }, 5000);
    answer.join();
    ASSERT_GE(RowNamed("Looks"), 0);
    // A new toolbar is selected as soon as it is made, which is how the test gets hold of it.
    CVrxPToolBar* pMade = Toolbars().GetSelectedToolbar();
    ASSERT_NE(nullptr, pMade);
    EXPECT_TRUE(frame.GetFrameHelper().IsUserToolbar(pMade));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(Toolbars().GetSafeHwnd(), VrxPIdcRenameToolbar)));

    // The thread object may be used again only because it was joined; assigning to one still
    // running would end the program.
    answer = AnswerNameDialog("My looks");
    Click(OnPageButton(VrxPIdcRenameToolbar));
    windriver::wait_until([&] { return RowNamed("My looks") >= 0; }, 5000);
    answer.join();
    CString name;
    pMade->GetWindowText(name);
    EXPECT_STREQ("My looks", name.GetString());
    // The new name is sorted in between the others; the old one must not stay behind as a row.
    EXPECT_EQ((std::vector<std::string>{"<Untitled>", "My looks", "Standard"}), Rows(Toolbars().GetToolbarList()));

    const DWORD pid = ::GetCurrentProcessId();
    std::string question;
    // Deleting asks first, so another thread says Yes while the message box holds this one.
    std::thread confirm([&] { question = windriver::answer_message_box(pid, IDYES); });
    Click(OnPageButton(VrxPIdcDeleteToolbar));
    windriver::wait_until([&] { return RowNamed("My looks") < 0; }, 5000);
    confirm.join();
    EXPECT_EQ("Do you really want to delete the toolbar 'My looks'?", question);
    EXPECT_EQ((std::vector<std::string>{"<Untitled>", "Standard"}), Rows(Toolbars().GetToolbarList()));
    // The bar has to leave the helper's list as well as the page, or TearDown would find it there.
    EXPECT_TRUE(frame.GetFrameHelper().userToolbars.IsEmpty());
}

// Works without the fixture, whose sheet would already be the active one and have customise mode
// on.
TEST(CustomizeSheetCreationTest, ASheetWhosePageCannotBeMadeStaysWithItsCallerAndLeavesCustomiseModeOff)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "failing sheet", WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 320)));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, "STATIC", "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 1));
    // A page with a template id that the test counts on not being found, which makes Create fail.
    // It is a local declared before the sheet is made, so it outlives the sheet.
    CPropertyPage missing(0x7FF0);
    CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, FALSE, 0);
    pSheet->AddPage(&missing);
    EXPECT_FALSE(pSheet->Create());
    EXPECT_EQ(NULL, pSheet->GetSafeHwnd());
    EXPECT_EQ(4, pSheet->GetPageCount()) << "the object is still there for its caller, its three pages and the added one";
    EXPECT_EQ(nullptr, CVrxPToolbarCustomize::ActiveSheet());
    EXPECT_FALSE(CVrxPToolBar::customizeMode);
    // A failed Create must also not leave the frame's windows disabled.
    EXPECT_TRUE(child.IsWindowEnabled());
    // After a failed Create the sheet still belongs to the caller, who has to delete it.
    delete pSheet;
    frame.DestroyWindow();
}

TEST_F(CustomizeSheetPagesTest, ClosingTheSheetEnablesExactlyTheWindowsThatWereEnabledBefore)
{
    // The first sheet goes so that the next one meets two new windows, one enabled and one
    // disabled, and has to remember which was which.
    pSheet->DestroyWindow();
    ASSERT_EQ(nullptr, CVrxPToolbarCustomize::ActiveSheet());
    CWnd enabled;
    CWnd disabled;
    ASSERT_TRUE(enabled.CreateEx(0, "STATIC", "enabled", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 0x101));
    ASSERT_TRUE(
        disabled.CreateEx(0, "STATIC", "disabled", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(0, 0, 10, 10), &frame, 0x102));

    pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
    ASSERT_TRUE(pSheet->Create());
    EXPECT_FALSE(enabled.IsWindowEnabled()) << "customising disables the frame's windows";
    EXPECT_TRUE(standard.GetParent()->IsWindowEnabled()) << "but not the bars' docks";
    // Kept because the sheet's window goes with the click; afterwards the handle can still be
    // asked about, without touching pSheet.
    const HWND hSheet = pSheet->GetSafeHwnd();
    CRect close;
    ::GetWindowRect(::GetDlgItem(hSheet, IDCANCEL), &close);
    // A real click on Close rather than DestroyWindow, so the way a user ends customising is the
    // one tested.
    Click(close.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([hSheet] { return !::IsWindow(hSheet); }, 5000)) << "Close ends the sheet";
    EXPECT_TRUE(enabled.IsWindowEnabled());
    EXPECT_FALSE(disabled.IsWindowEnabled()) << "a window disabled before stays disabled";
    EXPECT_TRUE(standard.IsWindowEnabled());
    enabled.DestroyWindow();
    disabled.DestroyWindow();
}

// The command rows are as high as the menus' images with room round them,
// whatever size the application gave those.
TEST_F(CustomizeSheetPagesTest, CommandRowsFitTheMenusImageSize)
{
    // Three sizes, so that a fixed row height could not pass by chance.
    for (const int nImage : {16, 24, 32})
    {
        // Closes the fixture's sheet in the first round and the previous round's sheet later; the
        // last one is left to TearDown.
        pSheet->DestroyWindow();
        windriver::pump();
        // The sizes are shared by all bars and must stand before Create, when the rows get their
        // height. For 24 the image is 24 by 24 and the button 31 by 30.
        CVrxPToolBar::SetMenuSizes(CSize(nImage + 7, nImage + 6), CSize(nImage, nImage));
        pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
        const BOOL bCreated = pSheet->Create();
        // Put back before the result is checked, since a failed ASSERT leaves the test at once and
        // would pass the sizes on to later ones.
        CVrxPToolBar::SetMenuSizes(CSize(-1, -1), CSize(-1, -1));
        ASSERT_TRUE(bCreated) << nImage;
        ChooseCategory("File");
        CVrxPCustomizeCommandList& list = Commands().GetCommandList();
        ASSERT_GT(list.GetCount(), 0);
        // The first check asks for the height the list works out, the second for the one the row
        // really has; both are the image's height plus the padding.
        EXPECT_EQ(nImage + CVrxPCustomizeCommandList::rowPadding, list.GetItemMinHeight()) << nImage;
        EXPECT_EQ(nImage + CVrxPCustomizeCommandList::rowPadding, list.GetItemHeight(0)) << nImage;
    }
}
