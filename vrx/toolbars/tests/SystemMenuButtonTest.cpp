// The maximised child's icon opens the child's system menu as it is at the
// moment the popup is built, and keeps its own items when handed a menu.

#include "toolbars/CVrxPToolbarSystemMenuButton.h"

#include <gtest/gtest.h>

TEST(SystemMenuButtonTest, ThePopupTakesTheLiveSystemMenusStates)
{
    HMENU hSystem = ::CreatePopupMenu();
    ::AppendMenu(hSystem, MF_STRING, SC_RESTORE, "&Restore");
    ::AppendMenu(hSystem, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    ::AppendMenu(hSystem, MF_STRING, SC_CLOSE, "&Close");
    CVrxPToolbarSystemMenuButton icon(hSystem, NULL);
    EXPECT_FALSE(icon.ConnectsToMenu());
    ASSERT_EQ(3, icon.SubItems().GetCount());

    // The child changes its menu after the bar took the icon.
    ::EnableMenuItem(hSystem, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    ::CheckMenuItem(hSystem, SC_RESTORE, MF_BYCOMMAND | MF_CHECKED);
    HMENU hBuilt = icon.BuildMenuHandle();
    ASSERT_NE(static_cast<HMENU>(NULL), hBuilt);
    EXPECT_NE(0u, ::GetMenuState(hBuilt, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_NE(0u, ::GetMenuState(hBuilt, SC_RESTORE, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(0u, ::GetMenuState(hBuilt, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED));
    ::DestroyMenu(hBuilt);

    HMENU hOther = ::CreatePopupMenu();
    ::AppendMenu(hOther, MF_STRING, SC_MOVE, "&Move");
    icon.LoadItemsFromMenu(hOther);
    EXPECT_EQ(hOther, icon.systemMenu);
    EXPECT_EQ(3, icon.SubItems().GetCount()) << "the items stay those made at construction";
    ::DestroyMenu(hOther);
    ::DestroyMenu(hSystem);
}
