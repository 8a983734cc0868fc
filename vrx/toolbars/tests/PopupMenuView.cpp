// An open library popup menu with its submenu, in a virtual desktop, with
// a picture: image column, check mark, accelerators, separator, a greyed
// item and the submenu arrow. Then the same menu shortened, with its
// show-all item, and expanded, with the bands of its rarely used items; a
// split menu button on a toolbar with its menu open; a drop-down list
// resized with its gripper, and a menu with a logo strip.

#include "app/CCmdUI.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CBrush.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/customize/CVrxPMenuPage.h"

#include "MenuTestFrame.h"
#include "TestMdiFrame.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{
// The first test saves its picture under this name as it stands; the others go through ShotNamed.
// main replaces the value before a test runs.
std::string g_shot = "vrx_popup_menu.bmp";

// A framed square of the colour, the size of the list's images.
HBITMAP MakeImage(CSize size, COLORREF color)
{
    HDC hScreen = ::GetDC(NULL);
    // Made from the screen's context, not from hMemory: a new memory context holds a monochrome
    // bitmap, and a bitmap compatible with that would lose the colour.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, size.cx, size.cy);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    // The bitmap first in the context is kept so that it can go back in before the context is
    // deleted. That leaves hBitmap selected nowhere when it is returned.
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    const RECT rectAll = {0, 0, size.cx, size.cy};
    ::FillRect(hMemory, &rectAll, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    HBRUSH hBrush = ::CreateSolidBrush(color);
    // FillRect leaves out the right and bottom edges, so the black of the first fill stays as a
    // frame one pixel wide. In a 16 by 15 image the colour covers columns 1 to 14 and rows 1 to
    // 13.
    const RECT rectInner = {1, 1, size.cx - 1, size.cy - 1};
    ::FillRect(hMemory, &rectInner, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);
    // The bitmap is the caller's to delete; the loops below do so once AppendImage has returned.
    return hBitmap;
}

// The items stand at 0 Copy, 1 Paste, 2 Word Wrap, 3 separator, 4 Zoom and 5 Select All, and the
// text after a tab is the accelerator column. The Zoom menu belongs to the returned menu once it
// is appended with MF_POPUP, so a caller destroys only the returned handle.
HMENU MakeMenu()
{
    HMENU hZoom = ::CreatePopupMenu();
    ::AppendMenu(hZoom, MF_STRING, 210, "&Larger\tCtrl+Plus");
    ::AppendMenu(hZoom, MF_STRING, 211, "&Smaller\tCtrl+Minus");
    ::AppendMenu(hZoom, MF_STRING | MF_CHECKED, 212, "&Actual Size");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 200, "&Copy\tCtrl+C");
    ::AppendMenu(hMenu, MF_STRING | MF_GRAYED, 201, "&Paste\tCtrl+V");
    ::AppendMenu(hMenu, MF_STRING | MF_CHECKED, 202, "&Word Wrap");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hZoom), "&Zoom");
    ::AppendMenu(hMenu, MF_STRING, 203, "Select &All\tCtrl+A");
    return hMenu;
}

// Opens Zoom by its mnemonic, moves one item down in it and takes the picture with both menus up.
// The conditions are pumped for rather than checked straight after a key, because the key has to
// travel through the message queue first.
TEST(PopupMenuView, OpenMenuWithSubmenu)
{
    // Copy, Word Wrap (checked) and Larger have images.
    CVrxPToolbarImageList images;
    const struct
    {
        UINT nID;
        COLORREF color;
    } imageOf[] = {{200, RGB(40, 120, 220)}, {202, RGB(230, 160, 30)}, {210, RGB(60, 170, 60)}};
    for (const auto& entry : imageOf)
    {
        HBITMAP hImage = MakeImage(images.GetImageSize(), entry.color);
        // AppendImage gives the image's index in the list, and that index is what ties the command
        // to its picture. Commands left out here, such as Paste, show an empty image column.
        CVrxPCommandManager::Get().AssignImage(entry.nID, images.AppendImage(hImage), FALSE);
        ::DeleteObject(hImage);
    }
    // The shared list is a local of this test, so it has to be taken back before the test returns.
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Popup menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
    // With this left on, the idle update would grey the items whose commands have no handler, and
    // the one item greyed on purpose, Paste, would not stand out.
    frame.m_bAutoMenuEnable = FALSE;
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    HMENU hMenu = MakeMenu();
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The test keeps the menu handle and destroys it itself at the end, after the popup has
    // closed.
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 120, 120, hMenu, FALSE, TRUE));
    PressKey('Z');
    windriver::pump_until([pPopup] { return pPopup->Submenu() != nullptr; });
    ASSERT_NE(nullptr, pPopup->Submenu());
    // The submenu opened by the keyboard starts with its first item hot, so one Down takes the hot
    // index from 0 to 1, Smaller. The null check has to come first, because the wait below uses
    // Submenu() unchecked.
    PressKey(VK_DOWN);
    windriver::pump_until([pPopup] { return pPopup->Submenu()->MenuBar()->GetHotIndex() == 1; });
    EXPECT_EQ(1, pPopup->Submenu()->MenuBar()->GetHotIndex());
    WaitUntilShown(pPopup);
    WaitUntilShown(pPopup->Submenu());
    windriver::save_screen(g_shot);
    // One Escape for each open level: the first closes the Zoom submenu, the second the menu
    // itself.
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
    // The shared list and the command images outlive the test, so both are cleared; otherwise a
    // later test would find images pointing into a list that is gone.
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPCommandManager::Get().Clear();
}

// The picture's name with a suffix before its extension.
std::string ShotNamed(const char* pszSuffix)
{
    std::string name = g_shot;
    // Counts four characters back instead of looking for a dot: "vrx_popup_menu.bmp" has 18, so
    // "_short" goes in at 14 and gives "vrx_popup_menu_short.bmp". A name shorter than four gets
    // the suffix at its end, since the unsigned subtraction would otherwise wrap and insert would
    // throw.
    name.insert(name.size() - (name.size() >= 4 ? 4 : 0), pszSuffix);
    return name;
}

// The same menu in every look, its submenu open by the keyboard with the
// first item (one with an image) hot: a picture each.
TEST(PopupMenuView, TheMenuInEachLook)
{
    CVrxPToolbarImageList images;
    // The u suffix makes each pair's first member a UINT, so all the pairs have one type and the
    // braces can form a list to loop over.
    for (const auto& entry : {std::make_pair(200u, RGB(40, 120, 220)), std::make_pair(202u, RGB(230, 160, 30)),
                              std::make_pair(210u, RGB(60, 170, 60))})
    {
        HBITMAP hImage = MakeImage(images.GetImageSize(), entry.second);
        CVrxPCommandManager::Get().AssignImage(entry.first, images.AppendImage(hImage), FALSE);
        ::DeleteObject(hImage);
    }
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    const struct
    {
        const char* suffix;
        // Null stands for the base look; the same null puts it back after the loop.
        CRuntimeClass* look;
    } looks[] = {{"_look_base", nullptr},
                 {"_look_xp", RUNTIME_CLASS(CVrxPVisualManagerXP)},
                 {"_look_winxp", RUNTIME_CLASS(CVrxPWinXPVisualManager)},
                 {"_look_2003", RUNTIME_CLASS(CVrxPVisualManager2003)},
                 {"_look_vs2005", RUNTIME_CLASS(CVrxPVisualManagerVS2005)},
                 {"_look_2007", RUNTIME_CLASS(CVrxPVisualManager2007)}};
    // One menu serves all six passes, which works only because each popup is told below to leave
    // the handle alone.
    HMENU hMenu = MakeMenu();
    for (const auto& look : looks)
    {
        SCOPED_TRACE(look.suffix);
        // The look is chosen before the frame and the popup exist, so both are created and laid
        // out under it.
        CVrxPVisualManager::SelectClass(look.look);
        TestMdiFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, "Popup menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
        frame.m_bAutoMenuEnable = FALSE;
        frame.SetForegroundWindow();
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 120, 120, hMenu, FALSE, TRUE));
        PressKey('Z');
        // An expectation, not an assertion: if the submenu fails to open in one look, its picture
        // is still taken and the remaining looks still run. That is why Submenu() is checked again
        // below before it is waited for.
        EXPECT_TRUE(windriver::pump_until([pPopup] { return pPopup->Submenu() != nullptr; }, 3000));
        WaitUntilShown(pPopup);
        if (pPopup->Submenu() != nullptr)
            WaitUntilShown(pPopup->Submenu());
        windriver::save_screen(ShotNamed(look.suffix));
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 3000));
        frame.DestroyWindow();
    }
    CVrxPVisualManager::SelectClass(nullptr);
    ::DestroyMenu(hMenu);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPCommandManager::Get().Clear();
}

// Shows the same menu twice, first with its rarely used items left out, then with all of them
// after Ctrl+Down. What is shortened depends on settings shared by the whole program, which are
// set before the popup is created and put back at the end.
TEST(PopupMenuView, ShortenedThenExpandedMenu)
{
    // Copy is basic and Select All often chosen: Paste, Word Wrap and
    // Zoom's items are rarely used.
    CList<UINT, UINT> basic;
    basic.AddTail(200);
    CVrxPToolBar::ReplaceBasicCommands(basic);
    CVrxPCommandUsage::Context context;
    context.basicCommands = &CVrxPToolBar::BasicCommands();
    // Select All is not in the basic list, so its recorded use is what keeps it in the short menu.
    for (int i = 0; i < 5; i++)
        CVrxPCommandUsage::Global().AddCommandUsage(203, context);
    CVrxPMenuBar::showAllMenus = FALSE;

    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Shortened menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
    frame.m_bAutoMenuEnable = FALSE;
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    HMENU hMenu = MakeMenu();
    // The popup keeps a pointer to this local, so the menu has to be closed before the test
    // returns; the wait for ActivePopup() near the end sees to that.
    CVrxPToolbarMenuButton opener;
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    pPopup->openingButton = &opener;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 120, 120, hMenu, FALSE, TRUE));
    WaitUntilShown(pPopup);
    EXPECT_FALSE(pPopup->MenuBar()->AllItemsShown());
    windriver::save_screen(ShotNamed("_short"));
    // Ctrl+Down as four events: Ctrl down, Down down, Down up, Ctrl up. Entries 0 and 1 keep flags
    // of zero, which means a press. Sending them in one call keeps other input from falling
    // between them, and Ctrl goes up last so that the arrow counts as Ctrl+Down.
    INPUT input[4] = {};
    for (INPUT& key : input)
        key.type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[3].ki.wVk = VK_CONTROL;
    input[1].ki.wVk = input[2].ki.wVk = VK_DOWN;
    input[2].ki.dwFlags = input[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, input, sizeof(INPUT));
    windriver::pump_until([pPopup] { return pPopup->MenuBar()->AllItemsShown() != FALSE; });
    EXPECT_TRUE(pPopup->MenuBar()->AllItemsShown());
    WaitUntilShown(pPopup);
    windriver::save_screen(ShotNamed("_expanded"));
    PressKey(VK_ESCAPE);
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
    // An empty list and cleared usage counts keep this test's choice of rare items from shortening
    // menus in later tests.
    CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
    CVrxPCommandUsage::Global().Reset();
    CVrxPMenuBar::showAllMenus = FALSE;
}

// A menu taller than the screen, scrolled down a few rows: both scroll
// buttons show.
TEST(PopupMenuView, TallMenuWithScrollButtons)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Tall menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
    frame.m_bAutoMenuEnable = FALSE;
    // Waiting for the paint is enough here: the test scrolls and closes the menu by direct calls
    // and sends no keys, so the frame need not be in front.
    windriver::pump_until_painted(frame.GetSafeHwnd());
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < 80; i++)
    {
        CString text;
        text.Format("Command %d", i);
        ::AppendMenu(hMenu, MF_STRING, static_cast<UINT>(1000 + i), text);
    }
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    // The pointer far from the menu: one left on its scroll button by
    // whatever ran before would scroll it back.
    windriver::move_mouse(CPoint(900, 700));
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 120, 0, hMenu, FALSE, TRUE));
    // A negative wheel delta scrolls down, here by three notches. Rows are then hidden above as
    // well as below, so both buttons have a rectangle; at the very top or bottom one of them would
    // have nothing to scroll to.
    pPopup->ScrollByWheel(-3 * WHEEL_DELTA);
    WaitUntilShown(pPopup);
    EXPECT_FALSE(pPopup->ScrollUpButton().IsRectEmpty());
    EXPECT_FALSE(pPopup->ScrollDownButton().IsRectEmpty());
    windriver::save_screen(ShotNamed("_tall"));
    pPopup->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// Radio items on a toolbar's split menu button: the frame makes Left and
// Right a radio group with Left chosen.
class RadioGroupFrame : public TestMdiFrame
{
protected:
    // SetRadio gives the item a bullet instead of a check mark. Each handler answers for its own
    // command only, so Right has to say FALSE itself.
    void OnUpdateLeft(CCmdUI* pCmdUI) { pCmdUI->SetRadio(TRUE); }
    void OnUpdateRight(CCmdUI* pCmdUI) { pCmdUI->SetRadio(FALSE); }
    DECLARE_MESSAGE_MAP()
};

// Only 301 and 302 are routed; Justify, 303, gets its check mark from MF_CHECKED in the menu.
BEGIN_MESSAGE_MAP(RadioGroupFrame, TestMdiFrame)
    ON_UPDATE_COMMAND_UI(301, OnUpdateLeft)
    ON_UPDATE_COMMAND_UI(302, OnUpdateRight)
END_MESSAGE_MAP()

// A toolbar with a plain button, a split menu button whose arrow was
// clicked (its menu open, with a radio group and a check mark) and a
// menu-only button.
TEST(PopupMenuView, SplitMenuButtonOpenOnAToolbar)
{
    CVrxPToolbarImageList images;
    for (const auto& entry : {std::make_pair(300u, RGB(40, 120, 220)), std::make_pair(310u, RGB(230, 160, 30))})
    {
        HBITMAP hImage = MakeImage(images.GetImageSize(), entry.second);
        CVrxPCommandManager::Get().AssignImage(entry.first, images.AppendImage(hImage), FALSE);
        ::DeleteObject(hImage);
    }
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    RadioGroupFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Split menu button", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
    frame.m_bAutoMenuEnable = FALSE;
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE840));
    bar.AllowDocking(CBRS_ALIGN_ANY);
    HMENU hAlign = ::CreatePopupMenu();
    ::AppendMenu(hAlign, MF_STRING, 301, "&Left");
    ::AppendMenu(hAlign, MF_STRING, 302, "&Right");
    ::AppendMenu(hAlign, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hAlign, MF_STRING | MF_CHECKED, 303, "&Justify");
    bar.InsertButtonCopy(CVrxPToolbarButton(310, VrxPCommandImage(310, FALSE), "Plain"));
    // The button passed in is a temporary, so the one on the bar is found again through this
    // index. Both menu buttons are built from hAlign, which is destroyed before either of them
    // opens.
    const int nSplit = bar.InsertButtonCopy(CVrxPToolbarMenuButton(300, hAlign, VrxPCommandImage(300, FALSE), "Align"));
    bar.InsertButtonCopy(CVrxPToolbarMenuButton(0, hAlign, -1, "&More"));
    ::DestroyMenu(hAlign);
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    auto* pSplit = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(nSplit));
    ASSERT_NE(nullptr, pSplit);
    // The arrow's rectangle comes from the layout, so this follows RecalcLayout. Were it empty,
    // its centre would be no point on the arrow and the click below would miss.
    ASSERT_FALSE(pSplit->arrowPart.IsRectEmpty());
    CPoint point = pSplit->arrowPart.CenterPoint();
    // The arrow's rectangle is in the bar's client coordinates, while mouse input needs screen
    // coordinates.
    bar.ClientToScreen(&point);
    // A loaded display may not have shown the bar there yet.
    ASSERT_TRUE(windriver::pump_until([&] { return ::WindowFromPoint(point) == bar.GetSafeHwnd(); }, 5000));
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return pSplit->IsPopupOpen(); }, 5000));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
    WaitUntilShown(CVrxPPopupMenu::ActivePopup());
    windriver::save_screen(ShotNamed("_split"));
    // The menu is closed through the button that opened it, and the wait makes sure it is gone
    // before the frame and the bar are.
    pSplit->CloseDropDown();
    windriver::pump_until([&] { return !pSplit->IsPopupOpen(); });
    frame.DestroyWindow();
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPCommandManager::Get().Clear();
}
// A frame that paints popup logo strips: a blue band with its name
// written upwards.
class LogoFrame : public TestMdiFrame
{
public:
    void DrawPopupMenuLogo(CDC* pDC, CVrxPPopupMenu*, const CRect& rect) override
    {
        CBrush brush(RGB(40, 70, 150));
        pDC->FillRect(&rect, &brush);
        CFont* pOldFont = pDC->SelectObject(&VrxPGlobals().fontVerticalUp);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(RGB(255, 255, 255));
        // The font runs upwards, so the text starts near the bottom of the strip and grows towards
        // its top: in a strip from 0 to 200 it starts at 194. The last argument is the number of
        // characters.
        pDC->TextOut(rect.left + 4, rect.bottom - 6, "korvo", 5);
        // The vertical font belongs to the library's globals, so it must not stay selected in the
        // caller's context.
        pDC->SelectObject(pOldFont);
    }
};

// A drop-down list with a height limit, resized with its gripper and paged
// down with the keyboard; then a menu with a logo strip.
TEST(PopupMenuView, AResizedListAMenuWithALogoStripAndACaptionedPopup)
{
    LogoFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Lists and logos", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
    frame.m_bAutoMenuEnable = FALSE;
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    HMENU hList = ::CreatePopupMenu();
    for (int i = 0; i < 30; i++)
    {
        CString text;
        text.Format("Port setting %d", i + 1);
        ::AppendMenu(hList, MF_STRING, static_cast<UINT>(1000 + i), text);
    }
    CVrxPPopupMenu* pList = new CVrxPPopupMenu;
    pList->destroyMenuHandle = FALSE;
    pList->noAnimation = TRUE;
    pList->listMode = TRUE;
    // Thirty rows do not fit into this height, so the list has more than one page and Page Down
    // has somewhere to go.
    pList->maxHeight = 200;
    pList->EnableResizeGripper(150, 80);
    ASSERT_TRUE(pList->CreatePopup(&frame, 80, 80, hList, FALSE, TRUE));
    windriver::pump_until_painted(pList->GetSafeHwnd());
    CRect rectListBefore;
    pList->GetWindowRect(&rectListBefore);
    // This is the height of one row, not of the list: resizing should change how many rows show,
    // not how tall each is.
    const int nHeightBefore = pList->MenuBar()->RowHeight();
    CRect rectGripper = pList->Gripper();
    ASSERT_FALSE(rectGripper.IsRectEmpty());
    pList->ClientToScreen(&rectGripper);
    // The point lies half the gripper's height in from its right end, in the corner square. With a
    // gripper 12 high that is 6 pixels from the right and halfway down.
    const CPoint corner(rectGripper.right - rectGripper.Height() / 2, rectGripper.CenterPoint().y);
    windriver::send_mouse(0, corner);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, corner);
    // The drag goes in four steps of 15 by 20, so the last one ends at 60 by 80, the very point
    // where the button is released below.
    for (int step = 1; step <= 4; step++)
        windriver::send_mouse(0, CPoint(corner.x + 15 * step, corner.y + 20 * step));
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, CPoint(corner.x + 60, corner.y + 80));
    // The size changes already while the button is down, so a new size alone would not show that
    // the drag is over; the released capture does.
    EXPECT_TRUE(windriver::pump_until([&] {
        CRect rect;
        pList->GetWindowRect(&rect);
        return rect.Size() != rectListBefore.Size() && ::GetCapture() == NULL;
    })) << "the gripper resizes the list";
    EXPECT_EQ(nHeightBefore, pList->MenuBar()->RowHeight());
    // Home makes item 0 hot, so Page Down lands on the index equal to rowsPerPage: with 9 rows to
    // a page, on item 9. The count is read after the resize, as a taller list holds more rows.
    PressKey(VK_HOME);
    PressKey(VK_NEXT);
    windriver::pump_until([pList] { return pList->MenuBar()->GetHotIndex() == pList->MenuBar()->rowsPerPage; });
    EXPECT_EQ(pList->MenuBar()->rowsPerPage, pList->MenuBar()->GetHotIndex());
    WaitUntilShown(pList);
    windriver::save_screen(ShotNamed("_list"));
    pList->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });

    HMENU hMenu = MakeMenu();
    CVrxPPopupMenu* pLogo = new CVrxPPopupMenu;
    pLogo->destroyMenuHandle = FALSE;
    pLogo->noAnimation = TRUE;
    pLogo->SetLogoStrip(26, CVrxPPopupMenu::logoLeft);
    ASSERT_TRUE(pLogo->CreatePopup(&frame, 120, 120, hMenu, FALSE, TRUE));
    // Makes an item hot, so that the picture shows the highlight beside the logo strip.
    PressKey(VK_DOWN);
    windriver::pump_until([pLogo] { return pLogo->MenuBar()->GetHotIndex() >= 0; });
    EXPECT_FALSE(pLogo->LogoStrip().IsRectEmpty());
    WaitUntilShown(pLogo);
    windriver::save_screen(ShotNamed("_logo"));
    pLogo->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });

    // The customise dialog's preview of a context menu: titled, with a
    // caption and a system menu.
    CVrxPMenuPage page(&frame, FALSE);
    CVrxPPopupMenu* pCaptioned = new CVrxPPopupMenu(&page, "Edit context menu");
    pCaptioned->destroyMenuHandle = FALSE;
    pCaptioned->noAnimation = TRUE;
    ASSERT_TRUE(pCaptioned->CreatePopup(&frame, 300, 120, hMenu, FALSE, TRUE));
    WaitUntilShown(pCaptioned);
    EXPECT_TRUE(pCaptioned->IsCaptioned());
    windriver::save_screen(ShotNamed("_captioned"));
    // The popup is destroyed directly instead of through CloseChain, and the messages still
    // waiting are handled before its frame goes.
    pCaptioned->DestroyWindow();
    windriver::pump();
    frame.DestroyWindow();
    ::DestroyMenu(hList);
    ::DestroyMenu(hMenu);
}
} // namespace

int main(int argc, char** argv)
{
    // This comes before InitGoogleTest, which takes its own flags out of argc and argv, so the
    // command line is still whole here.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
