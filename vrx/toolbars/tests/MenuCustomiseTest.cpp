// Menus edited in customise mode: what the user put into an open popup goes
// back into the button that opened it when the popup closes, and lives on
// in the toolbar's stored state across a restart.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "TestMdiFrame.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>

namespace
{
const char customiseRoot[] = "Software\\korvo vrx menu customise tests";
const char customiseProfile[] = "Software\\korvo vrx menu customise tests\\";
const UINT toolsBarId = 0xE830;

// "label" per item: "|" for a separator, "name>" with the sub-items in
// brackets for a submenu.
std::string Picture(const CVrxPToolbarMenuButton& button)
{
    std::string picture;
    for (int i = 0; i < button.SubItems().GetCount(); i++)
    {
        const CVrxPToolbarButton* pItem = button.SubItem(i);
        picture += picture.empty() ? "" : " ";
        if (pItem->IsSeparator())
        {
            picture += "|";
            continue;
        }
        picture += pItem->text.GetString();
        if (const CVrxPToolbarMenuButton* pMenu = dynamic_cast<const CVrxPToolbarMenuButton*>(pItem))
            if (pMenu->commandId == CVrxPToolbarMenuButton::submenuId || pMenu->commandId == 0)
                picture += ">[" + Picture(*pMenu) + "]";
    }
    return picture;
}

class MenuCustomiseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, customiseRoot);
        ASSERT_TRUE(frame.Create(nullptr, "customise", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 400)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, toolsBarId));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        HMENU hTools = ::CreatePopupMenu();
        ::AppendMenu(hTools, MF_STRING, 500, "&Options");
        bar.InsertButtonCopy(CVrxPToolbarMenuButton(0, hTools, -1, "&Tools"));
        ::DestroyMenu(hTools);
        ASSERT_TRUE(frame.PlaceBarDocked(&bar));
        frame.RecalcLayout();
        PumpMessages();
    }
    void TearDown() override
    {
        CVrxPToolBar::SetCustomizeMode(FALSE);
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, customiseRoot);
    }

    CVrxPToolbarMenuButton& Tools() { return *static_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0)); }

    // Opens the Tools popup in customise mode, lets edit() change its items
    // as the user's drops would, and closes it.
    template <typename Edit>
    void EditToolsMenu(Edit edit)
    {
        ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
        ASSERT_TRUE(Tools().DropDownPopup(&bar));
        CVrxPPopupMenu* pPopup = Tools().popup;
        ASSERT_NE(nullptr, pPopup);
        PumpMessages();
        edit(*pPopup->MenuBar());
        pPopup->Dismiss();
        PumpMessages();
        EXPECT_EQ(nullptr, Tools().popup);
        ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(FALSE));
    }

    // The bar as the next run of the program finds it.
    std::string PictureAfterRestart()
    {
        EXPECT_TRUE(bar.StoreToRegistry(customiseProfile, toolsBarId));
        CVrxPToolBar next;
        EXPECT_TRUE(next.RestoreFromRegistry(customiseProfile, toolsBarId));
        const CVrxPToolbarMenuButton* pTools = dynamic_cast<const CVrxPToolbarMenuButton*>(next.ButtonAt(0));
        return pTools == nullptr ? "no Tools menu" : pTools->text.GetString() + std::string(": ") + Picture(*pTools);
    }

    TestMdiFrame frame;
    CVrxPToolBar bar;
};

TEST_F(MenuCustomiseTest, ANewMenuDroppedIntoAPopupKeepsItsTextAcrossARestart)
{
    EditToolsMenu([](CVrxPPopupMenuBar& items) {
        items.InsertButtonCopy(CVrxPToolbarMenuButton(0, NULL, -1, "New Menu"));
    });
    EXPECT_EQ("&Options New Menu>[]", Picture(Tools()));
    EXPECT_EQ("&Tools: &Options New Menu>[]", PictureAfterRestart());
}

TEST_F(MenuCustomiseTest, AnEmptiedSubmenuStaysASubmenuThroughTwoEdits)
{
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, 501, "&Deeper");
    HMENU hTools = ::CreatePopupMenu();
    ::AppendMenu(hTools, MF_STRING, 500, "&Options");
    ::AppendMenu(hTools, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    Tools().LoadItemsFromMenu(hTools);
    ::DestroyMenu(hTools);
    ASSERT_EQ("&Options &More>[&Deeper]", Picture(Tools()));

    // The submenu's only item goes; the submenu itself stays, empty.
    EditToolsMenu([](CVrxPPopupMenuBar& items) {
        CVrxPToolbarMenuButton* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(items.ButtonAt(1));
        ASSERT_NE(nullptr, pMore);
        pMore->DeleteSubItems();
    });
    EXPECT_EQ("&Options &More>[]", Picture(Tools()));
    // Opened and closed once more, the empty submenu goes through the
    // platform menu again.
    EditToolsMenu([](CVrxPPopupMenuBar&) {});
    EXPECT_EQ("&Options &More>[]", Picture(Tools()));
    EXPECT_EQ("&Tools: &Options &More>[]", PictureAfterRestart());
}

} // namespace
