// The customise dialog over a frame with its menu bar and a pane, and a
// link in a small window beside it, in a virtual desktop; the screen is
// kept with all of them shown. Then a context menu's preview beside the
// dialog with a command dragged into it from the Commands page.

#include "docking/CVrxPDockingControlBar.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMouseManager.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPLibraryResources.h"
#include "panes/CVrxPURLLinkButton.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPCustomizePage.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/customize/CVrxPKeyboardPage.h"
#include "toolbars/customize/CVrxPMenuPage.h"
#include "toolbars/customize/CVrxPMousePage.h"
#include "toolbars/customize/CVrxPUserToolsPage.h"
#include "toolbars/customize/CVrxPOptionsPage.h"
#include "toolbars/customize/CVrxPToolbarsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "DragWithMouse.h"
#include "MenuPageTestResources.h"
#include "ScreenPicture.h"
#include "TextContrastCheck.h"
#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using realinput::InputStep;

namespace
{
// Path of the first picture; main may replace it. The other pictures drop its last four characters
// and add a suffix, so "vrx_customize.bmp" gives "vrx_customize_menu.bmp". The path must therefore
// end in a three-letter extension with its dot.
std::string g_shot = "vrx_customize.bmp";
const UINT kLinkId = 1041;

// Builds the menu whose captions and ids the checks below count on. MF_POPUP hands each popup to
// the menu bar, so destroying the returned menu destroys the popups with it.
HMENU MakeMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 100, "&New\tCtrl+N");
    ::AppendMenu(hFile, MF_STRING, 101, "&Open...");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hFile, MF_STRING, 102, "E&xit");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, 200, "Cu&t\tCtrl+X");
    ::AppendMenu(hEdit, MF_STRING, 201, "&Copy\tCtrl+C");
    HMENU hHelp = ::CreatePopupMenu();
    ::AppendMenu(hHelp, MF_STRING, 300, "&About...");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hHelp), "&Help");
    return hMenu;
}

// Walks one sheet through its pages, taking a picture of each, then closes it and opens the
// chevron popup of a narrowed toolbar. The expected counts come from what is set up first: the
// menu, the two bars, the accelerators, the two views and the two tools. Changing any of these
// means changing the matching check.
TEST(CustomizeView, ShowsTheCommandsByCategoryAndALink)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Customise", WS_OVERLAPPEDWINDOW, CRect(20, 20, 820, 620)));
    HMENU hMenu = MakeMenu();
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPMenuBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    bar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    CVrxPToolBar standard;
    ASSERT_TRUE(standard.CreateWithDefaultStyle(&frame, 0x50402808, 0xE820));
    standard.SetWindowText("Standard");
    standard.InsertButtonCopy(CVrxPToolbarButton(101, -1, "Open..."));
    standard.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&standard);
    ASSERT_NE(nullptr, standard.GetDockSite());
    CVrxPDockingControlBar output;
    ASSERT_TRUE(output.Create("Output", &frame, CSize(150, 150), TRUE, 32804,
                              WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 32, 15));
    frame.PlaceBarDocked(&output);
    ASSERT_TRUE(output.IsDocked());
    frame.ShowWindow(SW_SHOW);
    frame.UpdateWindow();
    CVrxPKeyboardManager keyboard;
    // Both entries run command 100, New in the File menu, so the Keyboard page has two shortcuts
    // to list for one command.
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'N', 100}, {FVIRTKEY | FCONTROL | FSHIFT, 'N', 100}};
    frame.m_hAccelTable = ::CreateAcceleratorTable(keys, 2);
    CVrxPMouseManager mouse;
    mouse.AddView(1, "Console", VrxPIdiUserTool);
    mouse.AddView(2, "Memory");
    // Command 201 is Copy in the Edit menu; the Mouse page check further down relies on view 1
    // having it.
    mouse.SetDoubleClickCommand(1, 201);
    CVrxPUserToolsManager tools(0x7F00, 0x7F10, 0x7F19);
    CVrxPUserTool* pNotes = tools.AppendTool();
    pNotes->name = "Notes";
    pNotes->ChangeCommand("notepad.exe");
    pNotes->arguments = "readme.txt";
    tools.AppendTool()->name = "Shell";

    CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
    pSheet->AllowUserDefinedToolbars(TRUE);
    ASSERT_TRUE(pSheet->Create());
    // The handle is kept apart from the sheet pointer, so that the check after closing can ask
    // about the window without touching the sheet object.
    HWND hSheet = pSheet->GetSafeHwnd();
    CVrxPCustomizePage* pCommands = pSheet->GetCommandsPage();
    // File, Edit, Help from the menus, New Menu, then All Commands.
    ASSERT_EQ(5, pCommands->GetCategoryList().GetCount());
    // SetCurSel sends no selection notice to the parent, so SelectCategory has to be called by
    // hand to fill the command list. Without it the count below would not be that of File, whose
    // separator is not counted.
    pCommands->GetCategoryList().SetCurSel(0);
    pCommands->SelectCategory();
    EXPECT_EQ(3, pCommands->GetCommandList().GetCount()) << "New, Open... and Exit";
    pCommands->GetCommandList().SetCurSel(1);
    EXPECT_FALSE(output.IsWindowEnabled()) << "the frame's windows wait while customising";
    EXPECT_TRUE(bar.IsWindowEnabled()) << "bars stay usable";

    CWnd about;
    ASSERT_TRUE(about.CreateEx(WS_EX_DLGMODALFRAME, "#32770", "About", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                               CRect(660, 560, 960, 680), &frame, 0));
    ::CreateWindowEx(0, "BUTTON", "www.example.org", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 30, 240, 40,
                     about.GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kLinkId)), NULL, NULL);
    CVrxPURLLinkButton link;
    // Finds the button by its id among the children of the small window, so the button has to
    // exist first. Its creation is not checked on its own; a failure shows up here.
    ASSERT_TRUE(link.SubclassDlgItem(kLinkId, &about));
    link.FitToText(TRUE, TRUE);
    // RDW_UPDATENOW paints before the call returns. The small window is not a child of the sheet,
    // so each needs its own redraw before the picture is taken.
    about.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pSheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    windriver::save_screen(g_shot);
    pSheet->SetActivePage(1);
    // The docked Output pane is not a toolbar and is not counted, though it sits in the same
    // frame.
    EXPECT_EQ(2, pSheet->GetToolbarsPage()->GetToolbarList().GetCount()) << "Menu Bar and Standard";
    pSheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_toolbars.bmp");
    CVrxPKeyboardPage* pKeyboard = pSheet->GetKeyboardPage();
    ASSERT_NE(nullptr, pKeyboard);
    pSheet->SetActivePage(pKeyboard);
    // The page lists the caption without its ampersand and shortcut text: "&New\tCtrl+N" is found
    // as "New". The -1 makes the search cover the whole list. As with the categories, setting the
    // selection notifies nobody, hence the explicit call after it.
    pKeyboard->GetCommandList().SetCurSel(pKeyboard->GetCommandList().FindStringExact(-1, "New"));
    pKeyboard->SelectKeyCommand();
    EXPECT_EQ(2, pKeyboard->GetShortcutList().GetCount()) << "Ctrl+N and Ctrl+Shift+N";
    pSheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_keyboard.bmp");
    pSheet->SetActivePage(pSheet->GetOptionsPage());
    EXPECT_TRUE(pSheet->GetOptionsPage()->IsWindowVisible());
    pSheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_options.bmp");
    CVrxPMenuPage* pMenu = pSheet->GetMenuPage();
    ASSERT_NE(nullptr, pMenu) << "the frame has a menu bar";
    pSheet->SetActivePage(pMenu);
    // The page has to work on the very bar object of the frame, not on another one with the same
    // items.
    EXPECT_EQ(&bar, pMenu->GetMenuBar());
    pSheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_menu.bmp");
    CVrxPMousePage* pMouse = pSheet->GetMousePage();
    ASSERT_NE(nullptr, pMouse);
    pSheet->SetActivePage(pMouse);
    EXPECT_EQ(2, pMouse->ViewList().GetItemCount()) << "Console and Memory";
    EXPECT_EQ(1, pMouse->GetCurrentView()) << "the console, first by name, with Copy";
    pSheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_mouse.bmp");
    CVrxPUserToolsPage* pTools = pSheet->GetToolsPage();
    ASSERT_NE(nullptr, pTools);
    pSheet->SetActivePage(pTools);
    EXPECT_EQ(2, pTools->ToolList().RowCount()) << "Notes and Shell";
    pSheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_tools.bmp");

    ::SendMessage(hSheet, WM_COMMAND, IDCANCEL, 0);
    // SendMessage returns only after the sheet has handled the cancel, so the window must be gone
    // by now without any pumping.
    EXPECT_FALSE(::IsWindow(hSheet));
    // Closing has to undo the disabling checked while the sheet was open, or the pane would stay
    // dead to input.
    EXPECT_TRUE(output.IsWindowEnabled());
    about.DestroyWindow();

    // The Standard bar too short for its buttons, its chevron's popup open
    // down to the bar's add-or-remove items.
    const char* names[] = {"Cut", "Copy", "Paste", "Undo", "Redo", "Find", "Replace", "Print", "Preview"};
    // The nine buttons share command 200 and differ only in name. Together with Open... they need
    // more room than the 240 pixels set below, which leaves some of them to the chevron.
    for (const char* pszName : names)
        standard.InsertButtonCopy(CVrxPToolbarButton(200, -1, pszName));
    standard.InsertSeparatorAt(3);
    standard.ShowCustomizeButton(TRUE, 32770, "Customize...", TRUE);
    CRect rectBar;
    standard.GetWindowRect(&rectBar);
    // Only the width changes: SWP_NOMOVE makes the two zeros ignored, and the height is the one
    // just measured.
    standard.SetWindowPos(nullptr, 0, 0, 240, rectBar.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Stops here if everything still fits, since the popup would then have no hidden buttons to
    // show.
    ASSERT_FALSE(standard.GetCustomizeButton()->hiddenButtons.empty());
    standard.GetCustomizeButton()->OnClick(&standard);
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pPopup);
    // The last item of the popup leads to the add-or-remove items, and the first item of that
    // submenu opens one level more. All three levels stay open for the picture.
    pPopup->OpenSubmenu(pPopup->MenuBar()->ButtonCount() - 1, FALSE);
    ASSERT_NE(nullptr, pPopup->Submenu());
    pPopup->Submenu()->OpenSubmenu(0, FALSE);
    ASSERT_NE(nullptr, pPopup->Submenu()->Submenu());
    windriver::pump();
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_chevron.bmp");
    // The popups are closed and their remaining messages handled while the frame still exists.
    pPopup->CloseChain();
    windriver::pump();
    // This destroys the window but not the C++ object on the stack, so its accelerator table
    // handle can still be read below.
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
}

// Maps a rectangle from the client coordinates of the window to the screen and returns its middle.
// The rectangle is passed by value, so the caller's stays as it was. With the client origin at
// (300, 400), a row of (0, 0, 100, 20) becomes (300, 400, 400, 420) and gives (350, 410).
CPoint ScreenCentre(HWND hWnd, CRect rect)
{
    ::MapWindowPoints(hWnd, NULL, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect.CenterPoint();
}

// Moves to the point before pressing, so that the press lands on the window there. Callers then
// pump until the effect of the click is seen.
void ClickAt(CPoint point)
{
    realinput::Play({{InputStep::move, point}, {InputStep::press, point}, {InputStep::release, point}});
}

// The Menu page's preview of the "Edit area" context menu, captioned and
// titled, stays open while the Commands page's New is dragged into it by
// the mouse; it shows as a full repaint of it shows, every text readable.
TEST(CustomizeView, APreviewTakesACommandDraggedFromTheCommandsPage)
{
    // OLE drag and drop needs OLE initialised on the thread that uses it; the call at the end of
    // the test balances this one.
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Customise", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 300)));
    HMENU hDefault = ::LoadMenu(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDR_MENU_PAGE_DEFAULT));
    ASSERT_NE(nullptr, hDefault);
    // The frame, the menu bar and the frame helper are all given this one menu, so the Commands
    // page offers what the bar shows.
    frame.m_hMenuDefault = hDefault;
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPMenuBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    bar.SetDefaultMenuId(IDR_MENU_PAGE_DEFAULT);
    bar.BuildFromMenu(hDefault, TRUE, FALSE);
    frame.GetFrameHelper().defaultMenu = hDefault;
    bar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&bar);
    frame.ShowWindow(SW_SHOW);
    frame.UpdateWindow();
    CVrxPContextMenuManager manager;
    ASSERT_TRUE(manager.RegisterMenu("Edit area", IDR_MENU_PAGE_CONTEXT));

    CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
    ASSERT_TRUE(pSheet->Create());
    // Puts the sheet at y = 320, below the frame, which ends at 300, so neither covers the other
    // when the mouse is used. The zero size is ignored because of SWP_NOSIZE.
    pSheet->SetWindowPos(nullptr, 20, 320, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect rectSheet;
    pSheet->GetWindowRect(&rectSheet);
    // Has to be set before a context menu is chosen, as that opens the preview. Being 40 pixels
    // right of the sheet keeps it off the tabs and lists clicked later.
    CVrxPMenuPage::previewPosition = CPoint(rectSheet.right + 40, rectSheet.top);
    CVrxPMenuPage* pPage = pSheet->GetMenuPage();
    ASSERT_NE(nullptr, pPage);
    pSheet->SetActivePage(pPage);
    CWnd* pContexts = pPage->GetDlgItem(VrxPIdcContextMenus);
    // CB_SETCURSEL does not send CBN_SELCHANGE, so the page is sent it by hand afterwards, as if
    // the user had chosen "Edit area", the second entry.
    pContexts->SendMessage(CB_SETCURSEL, 1);
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(VrxPIdcContextMenus, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(pContexts->GetSafeHwnd()));
    CVrxPPopupMenu* pPreview = pPage->GetPreview();
    ASSERT_NE(nullptr, pPreview);
    // Kept so that the window can still be asked about once the preview object may be gone.
    const HWND hPreview = pPreview->GetSafeHwnd();
    ASSERT_TRUE(windriver::pump_until_shown(hPreview));

    CRect rectTab;
    ::SendMessage(pSheet->GetTabControl(), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rectTab));
    // Tab 0 is the Commands page. A real click is used rather than SetActivePage, because the
    // preview has to survive clicks outside itself.
    ClickAt(ScreenCentre(pSheet->GetTabControl(), rectTab));
    ASSERT_TRUE(windriver::pump_until([&] { return pSheet->GetActivePage() == pSheet->GetCommandsPage(); }));
    CVrxPCustomizePage& commands = *pSheet->GetCommandsPage();
    CRect rectRow;
    commands.GetCategoryList().GetItemRect(0, &rectRow);
    ClickAt(ScreenCentre(commands.GetCategoryList().GetSafeHwnd(), rectRow));
    // Waits until the click has selected the category and the list holds the single row New. The
    // text is read only when there is exactly one row; otherwise it stays empty and the wait goes
    // on.
    ASSERT_TRUE(windriver::pump_until([&] {
        CString row;
        if (commands.GetCategoryList().GetCurSel() == 0 && commands.GetCommandList().GetCount() == 1)
            commands.GetCommandList().GetText(0, row);
        return row == "New";
    })) << "File: New";
    ASSERT_TRUE(::IsWindow(hPreview)) << "the preview stays open";

    TextContrastCheck contrast("base");
    CVrxPPopupMenuBar& items = *pPreview->MenuBar();
    // Aims 3 pixels above the lower edge of Copy, the second item, so that New is dropped after it
    // and becomes item 2. An item from y = 22 to 44 would give y = 41.
    CPoint to(items.ButtonAt(1)->rect.CenterPoint().x, items.ButtonAt(1)->rect.bottom - 3);
    items.ClientToScreen(&to);
    commands.GetCommandList().GetItemRect(0, &rectRow);
    DragWithMouse(ScreenCentre(commands.GetCommandList().GetSafeHwnd(), rectRow), to);
    ASSERT_TRUE(::IsWindow(hPreview));
    // Asserted rather than expected, as the next line reads the third item.
    ASSERT_EQ(3, items.ButtonCount()) << "Cut, Copy and the New dropped";
    EXPECT_EQ(static_cast<UINT>(ID_MENU_PAGE_NEW), items.ButtonAt(2)->commandId);
    // Parks the pointer off the sheet and left of the preview, so that no item is drawn
    // highlighted while the two pictures are compared.
    windriver::point_at(CPoint(rectSheet.right + 10, rectSheet.bottom + 10));
    CRect rectPreview;
    // Measured after the drop, since the third item can change the size of the preview.
    pPreview->GetWindowRect(&rectPreview);
    const std::vector<DWORD> shown = windriver::pump_until_settled(rectPreview);
    // Repaints everything, the caption included through RDW_FRAME, and compares with the pixels
    // kept before. Anything the drag left behind or failed to draw makes the two differ.
    pPreview->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(shown == windriver::pump_until_settled(rectPreview)) << "the preview shows as a full repaint of it";
    EXPECT_GT(contrast.ExpectReadable(), 0u);
    windriver::save_screen(g_shot.substr(0, g_shot.size() - 4) + "_preview.bmp");

    ::SendMessage(pSheet->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(::IsWindow(hPreview)) << "the preview goes with the sheet";
    frame.DestroyWindow();
    // Windows destroys a menu along with the window it is attached to, so the menu is destroyed
    // here only if it still exists.
    if (::IsMenu(hDefault))
        ::DestroyMenu(hDefault);
    ::OleUninitialize();
}
} // namespace

int main(int argc, char** argv)
{
    // Read before InitGoogleTest, which takes the arguments it knows out of the list. The present
    // value goes in as the default.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
