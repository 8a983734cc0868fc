// Menus edited in customise mode: what the user put into an open popup goes
// back into the button that opened it when the popup closes, and lives on
// in the toolbar's stored state across a restart.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "WindowDriver.h"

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
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.RecalcLayout();
        windriver::pump();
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
    // Tools holds Options and a submenu More holding Deeper.
    void LoadToolsWithSubmenu()
    {
        HMENU hMore = ::CreatePopupMenu();
        ::AppendMenu(hMore, MF_STRING, 501, "&Deeper");
        HMENU hTools = ::CreatePopupMenu();
        ::AppendMenu(hTools, MF_STRING, 500, "&Options");
        ::AppendMenu(hTools, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
        Tools().LoadItemsFromMenu(hTools);
        ::DestroyMenu(hTools);
    }

    // Opens the Tools popup in customise mode, lets edit() change its items
    // as the user's drops would, and closes it.
    template <typename Edit>
    void EditToolsMenu(Edit edit)
    {
        ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
        ASSERT_TRUE(Tools().DropDownPopup(&bar));
        CVrxPPopupMenu* pPopup = Tools().popup;
        ASSERT_NE(nullptr, pPopup);
        windriver::pump();
        edit(*pPopup->MenuBar());
        pPopup->Dismiss();
        windriver::pump();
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

// Items put into an open popup (a drop, a delete, a change of look) lay the
// popup out again: one item per row, all of them inside the bar, and the
// popup sized around them.
TEST_F(MenuCustomiseTest, AnOpenPopupEditedKeepsOneItemPerRowAndGrowsAroundThem)
{
    EditToolsMenu([](CVrxPPopupMenuBar& items) {
        CRect rectBefore;
        items.Popup()->GetWindowRect(&rectBefore);
        for (const char* text : {"&Alpha", "&Bravo", "&Charlie"})
            ASSERT_GE(items.InsertButtonCopy(CVrxPToolbarButton(600 + static_cast<UINT>(text[1]), -1, text)), 0);
        items.RecalcBarLayout();
        CRect rectClient;
        items.GetClientRect(&rectClient);
        ASSERT_EQ(4, items.ButtonCount());
        for (int i = 1; i < items.ButtonCount(); i++)
        {
            const CRect& rect = items.ButtonAt(i)->rect;
            EXPECT_EQ(items.ButtonAt(i - 1)->rect.bottom, rect.top) << i;
            EXPECT_EQ(items.ButtonAt(0)->rect.left, rect.left) << i;
        }
        EXPECT_LE(items.ButtonAt(3)->rect.bottom, rectClient.bottom) << "the last item shows whole";
        CRect rectAfter;
        items.Popup()->GetWindowRect(&rectAfter);
        EXPECT_EQ(rectBefore.TopLeft(), rectAfter.TopLeft());
        EXPECT_EQ(rectBefore.Height() + items.ButtonAt(3)->rect.bottom - items.ButtonAt(0)->rect.bottom,
                  rectAfter.Height())
            << "taller by the rows added";
    });
}

// A drop goes between rows: before an item over its upper half, after it
// over its lower half, at the end below every item; the mark is a 6-px
// strip across the bar on that edge.
TEST_F(MenuCustomiseTest, DropsInAnOpenPopupGoBetweenItsRows)
{
    EditToolsMenu([](CVrxPPopupMenuBar& items) {
        ASSERT_GE(items.InsertButtonCopy(CVrxPToolbarButton(601, -1, "&Second")), 0);
        items.RecalcBarLayout();
        CRect rectClient;
        items.GetClientRect(&rectClient);
        const CRect first = items.ButtonAt(0)->rect;
        const CRect second = items.ButtonAt(1)->rect;
        struct Case
        {
            const char* name;
            CPoint point;
            int index;
            int edge;
        };
        const Case cases[] = {
            {"upper half of the first", CPoint(5, first.top + 2), 0, first.top},
            {"lower half of the first", CPoint(5, first.bottom - 2), 1, first.bottom},
            {"above the bar counts as its top", CPoint(5, -30), 0, first.top},
            {"below every item", CPoint(5, second.bottom + 40), 2, rectClient.bottom},
        };
        for (const Case& k : cases)
        {
            CRect mark;
            EXPECT_EQ(k.index, items.DropIndexAtPoint(k.point, &mark)) << k.name;
            EXPECT_EQ(CRect(rectClient.left, k.edge - 3, rectClient.right, k.edge + 3), mark) << k.name;
        }
        items.DeleteAllButtons();
        CRect mark;
        EXPECT_EQ(0, items.DropIndexAtPoint(CPoint(5, 5), &mark)) << "an emptied popup";
        EXPECT_EQ(CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + 6), mark);
    });
}

// In customise mode a click selects a popup's item, and a submenu item
// opens its submenu so that buttons can be dropped into it.
TEST_F(MenuCustomiseTest, AClickInAnOpenPopupSelectsTheItemAndOpensASubmenu)
{
    LoadToolsWithSubmenu();
    frame.SetForegroundWindow();
    EditToolsMenu([](CVrxPPopupMenuBar& items) {
        CVrxPPopupMenu* pPopup = items.Popup();
        for (int nIndex : {0, 1})
        {
            CPoint point = items.ButtonAt(nIndex)->rect.CenterPoint();
            items.ClientToScreen(&point);
            windriver::send_mouse(0, point);
            windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
            windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
            EXPECT_TRUE(windriver::pump_until([&] { return items.GetSelectedIndex() == nIndex; }, 3000)) << nIndex;
        }
        EXPECT_TRUE(windriver::pump_until([&] { return pPopup->OpenSubmenuIndex() == 1; }, 3000)) << "More opens";
        pPopup->CloseSubmenu();
    });
}

// Customising, the keys walk the open popup's items and the selection the
// dialog edits follows them; Enter on a submenu item opens it.
TEST_F(MenuCustomiseTest, KeysInAnOpenPopupMoveItsItemAndTheSelectionFollows)
{
    LoadToolsWithSubmenu();
    frame.SetForegroundWindow();
    EditToolsMenu([](CVrxPPopupMenuBar& items) {
        const struct
        {
            WORD key;
            int index;
        } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_HOME, 0}, {VK_END, 1}, {VK_UP, 0}, {VK_TAB, 1}};
        for (const auto& step : steps)
        {
            PressKey(step.key);
            EXPECT_TRUE(windriver::pump_until(
                [&] { return items.GetHotIndex() == step.index && items.GetSelectedIndex() == step.index; }, 2000))
                << "key " << step.key << ": hot " << items.GetHotIndex() << ", selected " << items.GetSelectedIndex();
        }
        EXPECT_EQ(&items, CVrxPToolBar::SelectedBar());
        CVrxPPopupMenu* pPopup = items.Popup();
        PressKey(VK_RETURN);
        EXPECT_TRUE(windriver::pump_until([&] { return pPopup->OpenSubmenuIndex() == 1; }, 2000)) << "Enter opens More";
        pPopup->CloseSubmenu();
    });
}

// Customising, Enter on a command item chooses nothing: the menu is being
// edited, and its commands are not run from it.
TEST_F(MenuCustomiseTest, EnterOnACommandItemRunsNothingWhileCustomising)
{
    frame.SetForegroundWindow();
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    ASSERT_TRUE(Tools().DropDownPopup(&bar));
    ASSERT_NE(nullptr, Tools().popup);
    CVrxPPopupMenuBar& items = *Tools().popup->MenuBar();
    windriver::pump();
    PressKey(VK_DOWN);
    ASSERT_TRUE(windriver::pump_until([&] { return items.GetHotIndex() == 0; }, 2000)) << "Options is lit";
    frame.commands.clear();
    TypeKey(VK_RETURN);
    windriver::pump();
    EXPECT_NE(nullptr, Tools().popup) << "the menu stays open";
    EXPECT_TRUE(frame.commands.empty()) << "Options ran: " << (frame.commands.empty() ? 0 : frame.commands[0]);
}

// Customise mode ending (or starting) closes the bars' open menus; what was
// edited in one stays in its button.
TEST_F(MenuCustomiseTest, LeavingCustomiseModeClosesAnOpenMenuAndKeepsItsEdits)
{
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    ASSERT_TRUE(Tools().DropDownPopup(&bar));
    ASSERT_NE(nullptr, Tools().popup);
    windriver::pump();
    Tools().popup->MenuBar()->InsertButtonCopy(CVrxPToolbarButton(602, -1, "&Added"));
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(FALSE));
    windriver::pump();
    EXPECT_EQ(nullptr, Tools().popup);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ("&Options &Added", Picture(Tools()));
}

namespace
{
// Counts the places it is moved to: a control it held would follow.
class PlacedItem : public CVrxPToolbarMenuButton
{
public:
    explicit PlacedItem(int& nMoves) : CVrxPToolbarMenuButton(603, NULL, -1, "&Placed"), m_nMoves(nMoves) {}
    void OnPositionChanged() override { m_nMoves++; }

private:
    int& m_nMoves;
};
} // namespace

// A popup's items are moved as a toolbar's buttons are: told when their
// place changes, and only then.
TEST_F(MenuCustomiseTest, APopupsItemsHearOfTheirNewPlaces)
{
    EditToolsMenu([](CVrxPPopupMenuBar& items) {
        int nMoves = 0;
        ASSERT_EQ(0, items.InsertButtonAt(new PlacedItem(nMoves), 0));
        items.RecalcBarLayout();
        EXPECT_EQ(1, nMoves) << "placed once";
        items.LayoutButtons();
        EXPECT_EQ(1, nMoves) << "not moved by a layout that leaves it where it is";
        ASSERT_TRUE(items.RemoveButtonAt(0));
    });
}

TEST_F(MenuCustomiseTest, AnEmptiedSubmenuStaysASubmenuThroughTwoEdits)
{
    LoadToolsWithSubmenu();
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
