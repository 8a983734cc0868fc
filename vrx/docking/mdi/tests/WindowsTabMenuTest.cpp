// A frame whose menus have no Window menu (korvo's are File and Help) offers
// the windows-manager command on its MDI tabs' menu instead, so the Windows
// dialog stays within reach.

#include "docking/tests/KorvoLikeMdi.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "frames/FrameIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const UINT kWindowsCommand = 32825;

// Keeps the ids of the menu it is asked to track and chooses one.
class IdNotingMenuManager : public CVrxPContextMenuManager
{
public:
    // Shows nothing and returns the preset choice at once, so the test does not wait for a user.
    // The ids are copied out during the call, so the test needs no menu handle later.
    UINT TrackPopup(HMENU hPopup, int, int, CWnd*, BOOL) override
    {
        ids.clear();
        for (int i = 0; i < ::GetMenuItemCount(hPopup); i++)
            ids.push_back(::GetMenuItemID(hPopup, i));
        return choice;
    }
    // Stays empty until a menu is tracked, which is how the cases without an offer show that no
    // menu came up.
    std::vector<UINT> ids;
    UINT choice = 0;
};

class CommandNotingFrame : public KorvoLikeFrame
{
public:
    std::vector<UINT> commands;

protected:
    // Notes the command id from the low word before passing the message on, so a command is
    // recorded whether or not the base class handles it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return KorvoLikeFrame::OnCommand(wParam, lParam);
    }
};

// The caller owns the returned menu. Destroying it takes the submenus along, as they are attached
// as popups.
HMENU MakeMenu(BOOL bWindowMenu)
{
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 0xE141, "E&xit");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    // The Window menu holds a command from the AFX_IDM_WINDOW_FIRST range; the File and Help menus
    // hold none, so this submenu is the only difference between the cases.
    if (bWindowMenu)
    {
        HMENU hWindow = ::CreatePopupMenu();
        ::AppendMenu(hWindow, MF_STRING, AFX_IDM_WINDOW_FIRST, "&Cascade");
        ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hWindow), "&Window");
    }
    HMENU hHelp = ::CreatePopupMenu();
    ::AppendMenu(hHelp, MF_STRING, 0xE140, "&About");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hHelp), "&Help");
    return hMenu;
}

TEST(WindowsTabMenuTest, TheTabMenuHoldsTheWindowsCommandOnlyWithoutAWindowMenu)
{
    // The command is offered only when it was added and the frame's menu has no Window menu: the
    // first row has both conditions, and each other row breaks one of them.
    const struct
    {
        BOOL windowMenu;
        BOOL command;
        BOOL offered;
    } cases[] = {
        {FALSE, TRUE, TRUE},
        {TRUE, TRUE, FALSE},
        {FALSE, FALSE, FALSE},
    };
    for (const auto& c : cases)
    {
        // Never handed to the frame, so the test relies on its construction alone to put it in the
        // path of the tab menu. Declared first, it also outlives the frame.
        IdNotingMenuManager menus;
        CommandNotingFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, "tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
        if (c.command)
            frame.AddWindowsManagerMenuItem(kWindowsCommand, 0, TRUE, FALSE);
        HMENU hMenu = MakeMenu(c.windowMenu);
        ::SetMenu(frame.GetSafeHwnd(), hMenu);
        ASSERT_NE(nullptr, frame.CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0));

        // Set in every case, so a menu that came up when none is expected would also run the
        // command and be caught by both checks in the else branch.
        menus.choice = kWindowsCommand;
        EXPECT_EQ(c.offered, frame.ShowDocumentTabMenu(CPoint(100, 100), frame.DocumentTabMenuFlags(), FALSE))
            << c.windowMenu << c.command;
        if (c.offered)
        {
            // Compares the whole list, so an extra item or a separator beside the command would
            // fail as well.
            EXPECT_EQ(std::vector<UINT>{kWindowsCommand}, menus.ids);
            EXPECT_EQ(std::vector<UINT>{kWindowsCommand}, frame.commands) << "choosing it runs the command";
        }
        else
        {
            EXPECT_TRUE(menus.ids.empty()) << c.windowMenu << c.command;
            EXPECT_TRUE(frame.commands.empty());
        }
        ::SetMenu(frame.GetSafeHwnd(), NULL);
        ::DestroyMenu(hMenu);
        // The menu was taken off the window first, because destroying a window also destroys the
        // menu attached to it, and the handle would then be destroyed twice.
        frame.DestroyWindow();
    }
}
} // namespace
