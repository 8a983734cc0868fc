// A popup's items as the window it serves and the user tools make them:
// the receiver updates the menu on WM_INITMENUPOPUP before the items are
// read, the default item is bold, item data travels with the item, the
// user tools take their placeholder's place; and the mouse: a release only
// chooses an item that was under the pointer when the button went down,
// a press on a submenu's own item leaves the submenu open, and the bar
// finds the menu windows of its chain under a point.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "app/CRecentFileList.h"
#include "app/CWinApp.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPMessages.h"
#include "themes/CVrxPVisualManager.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"

#include <string>
#include <vector>

namespace
{
const UINT copyId = 500, wrapId = 501, pasteId = 502, toolsPlaceholderId = 32900, firstToolId = 33000;

// A frame that, told a popup is about to show, checks Wrap and greys Paste
// in the menu handed to it, and notes the menus it was told about.
class InitMenuFrame : public TestMdiFrame
{
public:
    std::vector<HMENU> initialised;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_INITMENUPOPUP)
        {
            HMENU hMenu = reinterpret_cast<HMENU>(wParam);
            initialised.push_back(hMenu);
            ::CheckMenuItem(hMenu, wrapId, MF_BYCOMMAND | MF_CHECKED);
            ::EnableMenuItem(hMenu, pasteId, MF_BYCOMMAND | MF_GRAYED);
        }
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
};

// Copy, Wrap, Paste and a submenu More holding Deeper.
HMENU MakeEditMenu()
{
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, 600, "&Deeper");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, copyId, "&Copy");
    ::AppendMenu(hMenu, MF_STRING, wrapId, "&Wrap");
    ::AppendMenu(hMenu, MF_STRING, pasteId, "&Paste");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    return hMenu;
}

class PopupMenuItemsTest : public MenuFrameTest<InitMenuFrame>
{
protected:
    // The item's screen centre in the popup.
    static CPoint ItemCentre(CVrxPPopupMenu& popup, int nIndex)
    {
        return ItemOnScreen(*popup.MenuBar(), nIndex).CenterPoint();
    }
};

TEST_F(PopupMenuItemsTest, TheReceiverUpdatesTheMenuBeforeItsItemsAreRead)
{
    HMENU hMenu = MakeEditMenu();
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_EQ(1u, frame.initialised.size()) << "told once, with the popup's menu";
    EXPECT_EQ(hMenu, frame.initialised[0]);
    EXPECT_NE(0u, pPopup->ItemAt(1)->style & CVrxPToolbarButton::styleChecked) << "Wrap was checked by the frame";
    EXPECT_NE(0u, pPopup->ItemAt(2)->style & CVrxPToolbarButton::styleDisabled) << "Paste was greyed by the frame";
    EXPECT_EQ(0u, pPopup->ItemAt(0)->style & (CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::styleDisabled));
}

// With a keyboard manager, an item shows the shortcut its command has in
// the frame's table now, whatever the menu was written with; an item whose
// command has none shows none.
TEST_F(PopupMenuItemsTest, ItemsShowTheShortcutTheirCommandHasNow)
{
    CVrxPKeyboardManager keyboard;
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'Q', copyId}};
    frame.m_hAccelTable = ::CreateAcceleratorTable(keys, 1);
    CVrxPKeyboardManager::ReleaseTables();
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, copyId, "&Copy\tCtrl+C");
    ::AppendMenu(hMenu, MF_STRING, wrapId, "&Wrap\tCtrl+W");
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
    ASSERT_NE(nullptr, pPopup);
    CString shortcut;
    ASSERT_TRUE(CVrxPKeyboardManager::LookupShortcutText(copyId, shortcut, &frame, FALSE));
    EXPECT_STREQ((LPCTSTR)(CString("&Copy\t") + shortcut), (LPCTSTR)pPopup->ItemAt(0)->text);
    EXPECT_STREQ("&Wrap", (LPCTSTR)pPopup->ItemAt(1)->text);
    pPopup->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    frame.m_hAccelTable = NULL;
    CVrxPKeyboardManager::ReleaseTables();
}

// A frame that refuses popups while told to, and otherwise puts an item of
// its own at the end of every popup it is told of.
class AnnouncedFrame : public TestMdiFrame
{
public:
    BOOL refuse = FALSE;
    int announced = 0;
    int closingsAnnounced = 0;

    BOOL PreparePopupMenu(CVrxPPopupMenu* pPopup) override
    {
        if (pPopup == nullptr)
        {
            closingsAnnounced++;
            return !refuse;
        }
        announced++;
        if (refuse)
            return FALSE;
        pPopup->InsertItemCopy(CVrxPToolbarMenuButton(700, NULL, -1, "From the frame"));
        return TestMdiFrame::PreparePopupMenu(pPopup);
    }
};

TEST(PopupMenuAnnouncementTest, TheFrameMayChangeOrRefuseAPopup)
{
    AnnouncedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "announced", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 300)));
    HMENU hMenu = MakeEditMenu();
    auto open = [&] {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        pPopup->noAnimation = TRUE;
        return pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE) ? pPopup : nullptr;
    };
    CVrxPPopupMenu* pPopup = open();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(1, frame.announced);
    ASSERT_EQ(5, pPopup->ItemCount());
    EXPECT_EQ(700u, pPopup->ItemAt(4)->commandId) << "the frame's own item";
    // Menus closing: the frame hears of it and the popup, still there, is no
    // longer the active one.
    ASSERT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
    EXPECT_TRUE(CVrxPPopupMenu::AnnouncePopupToFrame(&frame, nullptr));
    EXPECT_EQ(1, frame.closingsAnnounced);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_TRUE(::IsWindow(pPopup->GetSafeHwnd()));
    const HWND hAnnounced = pPopup->GetSafeHwnd();
    pPopup->CloseChain();
    windriver::pump_until([hAnnounced] { return !::IsWindow(hAnnounced); });

    frame.refuse = TRUE;
    const int nOpenBefore = CVrxPPopupMenu::OpenPopupCount();
    EXPECT_EQ(nullptr, open()) << "refused";
    EXPECT_EQ(2, frame.announced);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(nOpenBefore, CVrxPPopupMenu::OpenPopupCount());
    EXPECT_TRUE(CVrxPPopupMenu::AnnouncePopupToFrame(&frame, nullptr)) << "menus closed: nothing to refuse";
    EXPECT_EQ(2, frame.closingsAnnounced);
    frame.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// A frame that refuses every submenu, and a content item whose popup
// cannot build its items: either submenu fails to open.
class SubmenuRefusingFrame : public TestMdiFrame
{
public:
    BOOL refuseSubmenus = FALSE;

    BOOL PreparePopupMenu(CVrxPPopupMenu* pPopup) override
    {
        if (refuseSubmenus && pPopup != nullptr && pPopup->FindOwnerPopup() != nullptr)
            return FALSE;
        return TestMdiFrame::PreparePopupMenu(pPopup);
    }
};

class UnbuildablePopup : public CVrxPPopupMenu
{
protected:
    BOOL BuildItems() override { return FALSE; }
};
} // namespace

class CUnbuildableContentItem : public CVrxPToolbarMenuButton
{
    DECLARE_DYNCREATE(CUnbuildableContentItem)
public:
    CUnbuildableContentItem() : CVrxPToolbarMenuButton(0x8301, NULL, -1, "&Content") {}
    BOOL OpensWithoutMenu() const override { return TRUE; }
    CVrxPPopupMenu* AllocatePopupMenu() override { return new UnbuildablePopup; }
};
IMPLEMENT_DYNCREATE(CUnbuildableContentItem, CVrxPToolbarMenuButton)

namespace
{
using UnopenedSubmenuTest = MenuFrameTest<SubmenuRefusingFrame>;

// The submenu goes alone: its owner, still opening it, stays open and
// active with no submenu.
TEST_F(UnopenedSubmenuTest, ASubmenuRefusedOrFailingToBuildLeavesItsOwnerOpen)
{
    const struct
    {
        const char* name;
        BOOL refused;
        BOOL contentItem;
    } cases[] = {{"refused by the frame", TRUE, FALSE}, {"items fail to build", FALSE, TRUE}};
    HMENU hMenu = MakeEditMenu();
    for (const auto& c : cases)
    {
        frame.refuseSubmenus = c.refused;
        CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
        ASSERT_NE(nullptr, pPopup) << c.name;
        if (c.contentItem)
        {
            pPopup->InsertItemCopy(CUnbuildableContentItem());
            pPopup->FitToItems();
        }
        const HWND hPopup = pPopup->GetSafeHwnd();
        TypeKey(VK_END);
        TypeKey(VK_RIGHT);
        ASSERT_TRUE(::IsWindow(hPopup)) << c.name << ": the owner stays open";
        EXPECT_EQ(nullptr, pPopup->Submenu()) << c.name;
        EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << c.name;
        EXPECT_EQ(1, CVrxPPopupMenu::OpenPopupCount()) << c.name;
        const auto* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pPopup->ItemAt(pPopup->ItemCount() - 1));
        ASSERT_NE(nullptr, pItem) << c.name;
        EXPECT_EQ(nullptr, pItem->popup) << c.name;
        pPopup->CloseChain();
        windriver::pump_until([hPopup] { return !::IsWindow(hPopup); });
    }
}

// In a mirrored frame a popup reads right to left: it hangs left of the
// point it opens at, its submenus open leftwards, and Left and Right trade.
TEST_F(PopupMenuItemsTest, RightToLeftThePopupAndItsSubmenusOpenLeftwards)
{
    frame.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeEditMenu(), CPoint(400, 100));
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->IsRightToLeft());
    EXPECT_NE(0u, pPopup->GetExStyle() & WS_EX_LAYOUTRTL);
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    EXPECT_EQ(400, rectPopup.right) << "the point is its right edge";
    EXPECT_EQ(100, rectPopup.top);

    TypeKey(VK_END);
    TypeKey(VK_LEFT);
    CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
    ASSERT_NE(nullptr, pSubmenu) << "Left opens More";
    EXPECT_TRUE(pSubmenu->IsRightToLeft());
    CRect rectSubmenu;
    pSubmenu->GetWindowRect(&rectSubmenu);
    EXPECT_LT(rectSubmenu.left, rectPopup.left) << "to the left of its owner";
    CRect rectItems;
    pPopup->MenuBar()->GetWindowRect(&rectItems);
    EXPECT_EQ(rectItems.left - CVrxPVisualManager::Instance()->QueryMenuOffset(), rectSubmenu.right)
        << "its right edge the offset away from its owner's items";

    TypeKey(VK_RIGHT);
    EXPECT_EQ(nullptr, pPopup->Submenu()) << "Right goes back to the owner";
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
}

// Accessibility finds the item under a screen point and reads its state.
TEST_F(PopupMenuItemsTest, AccessibilityFindsItemsAndTheirStates)
{
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeEditMenu());
    ASSERT_NE(nullptr, pPopup);
    const CPoint paste = ItemCentre(*pPopup, 2);
    EXPECT_EQ(2, pPopup->SendMessage(VrxM_ACCHITTEST, 0, MAKELPARAM(paste.x, paste.y)));
    EXPECT_EQ(-1, pPopup->SendMessage(VrxM_ACCHITTEST, 0, MAKELPARAM(5, 5))) << "far from the popup";
    const LRESULT state = pPopup->SendMessage(VrxM_ACCGETSTATE, 2, 0);
    EXPECT_NE(0, state & CVrxPToolbarButton::styleDisabled) << "Paste, greyed by the frame";
    EXPECT_EQ(0, pPopup->SendMessage(VrxM_ACCGETSTATE, 0, 0) & CVrxPToolbarButton::styleDisabled);
    EXPECT_EQ(-1, pPopup->SendMessage(VrxM_ACCGETSTATE, 4, 0)) << "no fifth item";
}

TEST_F(PopupMenuItemsTest, TheDefaultItemIsBoldAndItemDataTravelsWithTheItem)
{
    // The same menu with and without a default item: bold text is wider.
    auto popupWidth = [this](BOOL bDefault) {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, copyId, "A rather long default command");
        ::AppendMenu(hMenu, MF_STRING, wrapId, "Short");
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        info.dwItemData = 0x5A17;
        ::SetMenuItemInfo(hMenu, wrapId, FALSE, &info);
        if (bDefault)
            ::SetMenuDefaultItem(hMenu, copyId, FALSE);
        CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
        if (pPopup == nullptr)
            return -1;
        const CVrxPToolbarMenuButton* pCopy = dynamic_cast<CVrxPToolbarMenuButton*>(pPopup->ItemAt(0));
        const CVrxPToolbarMenuButton* pShort = dynamic_cast<CVrxPToolbarMenuButton*>(pPopup->ItemAt(1));
        EXPECT_TRUE(pCopy != nullptr && pShort != nullptr);
        if (pCopy == nullptr || pShort == nullptr)
            return -1;
        EXPECT_EQ(bDefault, pCopy->defaultItem);
        EXPECT_FALSE(pShort->defaultItem);
        EXPECT_EQ(bDefault ? copyId : 0u, pPopup->MenuBar()->defaultItem);
        EXPECT_EQ(static_cast<DWORD_PTR>(0x5A17), pShort->itemData);
        HMENU hBuilt = pPopup->MenuBar()->BuildMenuHandle();
        EXPECT_EQ(bDefault ? copyId : static_cast<UINT>(-1), ::GetMenuDefaultItem(hBuilt, FALSE, 0))
            << "a menu built back keeps its default item";
        ::DestroyMenu(hBuilt);
        CRect rect;
        pPopup->GetWindowRect(&rect);
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        ::DestroyMenu(m_hMenu);
        m_hMenu = NULL;
        return rect.Width();
    };
    const int nPlain = popupWidth(FALSE);
    const int nBold = popupWidth(TRUE);
    ASSERT_GT(nPlain, 0);
    EXPECT_GT(nBold, nPlain) << "the default item is measured in the bold font";
}

// A tools manager with the given tool names, gone with the test.
struct ToolsForTest
{
    CVrxPUserToolsManager manager{toolsPlaceholderId, firstToolId, firstToolId + 9};
    explicit ToolsForTest(std::vector<const char*> names)
    {
        for (const char* pszName : names)
            manager.AppendTool()->name = pszName;
    }
};

TEST_F(PopupMenuItemsTest, UserToolsTakeThePlaceOfTheirPlaceholder)
{
    struct Case
    {
        std::vector<const char*> tools;
        std::vector<UINT> expected; // 0: a separator
    };
    const UINT nFirst = firstToolId, nSecond = firstToolId + 1;
    const Case cases[] = {
        // Copy, placeholder, Paste: the tools set apart on both sides.
        {{"Editor", "Shell"}, {copyId, 0, nFirst, nSecond, 0, pasteId}},
        // No tools: the placeholder goes and leaves no doubled separator.
        {{}, {copyId, 0, pasteId}},
    };
    for (const Case& test : cases)
    {
        ToolsForTest tools(test.tools);
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, copyId, "&Copy");
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hMenu, MF_STRING, toolsPlaceholderId, "Tools");
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hMenu, MF_STRING, pasteId, "&Paste");
        CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
        ASSERT_NE(nullptr, pPopup);
        std::vector<UINT> items;
        for (int i = 0; i < pPopup->ItemCount(); i++)
            items.push_back(pPopup->ItemAt(i)->IsSeparator() ? 0u : pPopup->ItemAt(i)->commandId);
        EXPECT_EQ(test.expected, items) << test.tools.size() << " tools";
        if (test.tools.size() == 2)
        {
            EXPECT_STREQ("Shell", static_cast<LPCTSTR>(pPopup->ItemAt(3)->text));
        }
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        ::DestroyMenu(m_hMenu);
        m_hMenu = NULL;
    }
}

// The application's recent files, numbered, take the place of the "Recent
// File" item; an empty list leaves no doubled separator behind.
TEST_F(PopupMenuItemsTest, RecentFilesTakeThePlaceOfTheirItem)
{
    const UINT recentId = 0xE110;
    struct Case
    {
        std::vector<const char*> files; // newest first; "" an empty entry
        std::vector<UINT> expected;     // 0: a separator
        std::vector<std::string> texts; // of the files' items
    };
    const Case cases[] = {
        {{"C:\\notes\\r&d.txt", "", "C:\\notes\\plan.txt"},
         {copyId, 0, recentId, recentId + 2, 0, pasteId},
         {"&1 C:\\notes\\r&&d.txt", "&2 C:\\notes\\plan.txt"}},
        {{}, {copyId, 0, pasteId}, {}},
    };
    CWinApp app("korvo vrx recent files test");
    for (const Case& test : cases)
    {
        CRecentFileList list(4);
        for (size_t i = 0; i < test.files.size(); i++)
            list[static_cast<int>(i)] = test.files[i];
        app.m_pRecentFileList = &list;
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, copyId, "&Copy");
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hMenu, MF_STRING, recentId, "Recent File");
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hMenu, MF_STRING, pasteId, "&Paste");
        CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
        ASSERT_NE(nullptr, pPopup);
        std::vector<UINT> items;
        std::vector<std::string> texts;
        for (int i = 0; i < pPopup->ItemCount(); i++)
        {
            const CVrxPToolbarButton* pItem = pPopup->ItemAt(i);
            items.push_back(pItem->IsSeparator() ? 0u : pItem->commandId);
            if (!pItem->IsSeparator() && pItem->commandId >= recentId && pItem->commandId < recentId + 16)
                texts.push_back(static_cast<LPCTSTR>(pItem->text));
        }
        EXPECT_EQ(test.expected, items) << test.files.size() << " files";
        EXPECT_EQ(test.texts, texts);
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        ::DestroyMenu(m_hMenu);
        m_hMenu = NULL;
        app.m_pRecentFileList = nullptr;
    }
}

} // namespace

// A tool that notes its launches instead of starting a program.
class CCountedTool : public CVrxPUserTool
{
    DECLARE_DYNCREATE(CCountedTool)
public:
    BOOL Launch() override
    {
        launches++;
        return TRUE;
    }
    static int launches;
};
int CCountedTool::launches = 0;
IMPLEMENT_DYNCREATE(CCountedTool, CVrxPUserTool)

namespace
{

// A user tool chosen in a menu serving its frame runs; a menu whose caller
// gave it a receiver of its own hands the command to that receiver.
TEST_F(PopupMenuItemsTest, AChosenUserToolRunsUnlessTheMenuHasAReceiverOfItsOwn)
{
    CVrxPUserToolsManager tools(toolsPlaceholderId, firstToolId, firstToolId + 9, RUNTIME_CLASS(CCountedTool));
    tools.AppendTool()->name = "Editor";
    m_hMenu = ::CreatePopupMenu();
    ::AppendMenu(m_hMenu, MF_STRING, copyId, "&Copy");
    ::AppendMenu(m_hMenu, MF_STRING, toolsPlaceholderId, "Tools");
    for (const BOOL bOwnReceiver : {FALSE, TRUE})
    {
        CCountedTool::launches = 0;
        frame.commands.clear();
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        pPopup->noAnimation = TRUE;
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, m_hMenu, FALSE, bOwnReceiver));
        const HWND hPopup = pPopup->GetSafeHwnd();
        windriver::pump_until_painted(hPopup);
        const int nTool = pPopup->MenuBar()->IndexOfCommand(firstToolId);
        ASSERT_GE(nTool, 0);
        ClickAt(ItemCentre(*pPopup, nTool));
        ASSERT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 3000)) << bOwnReceiver;
        windriver::pump();
        EXPECT_EQ(bOwnReceiver ? 0 : 1, CCountedTool::launches) << bOwnReceiver;
        EXPECT_EQ(bOwnReceiver ? std::vector<UINT>{firstToolId} : std::vector<UINT>{}, frame.commands)
            << bOwnReceiver;
    }
}

TEST_F(PopupMenuItemsTest, AUserToolStaysEnabledWhateverItsMenuSays)
{
    ToolsForTest tools({"Editor"});
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING | MF_GRAYED, firstToolId, "Editor");
    ::AppendMenu(hMenu, MF_STRING | MF_GRAYED, copyId, "&Copy");
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, hMenu);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(0u, pPopup->ItemAt(0)->style & CVrxPToolbarButton::styleDisabled);
    EXPECT_NE(0u, pPopup->ItemAt(1)->style & CVrxPToolbarButton::styleDisabled);
}

// The button went down before the popup came up under the pointer: its
// release chooses nothing; a click made on the item afterwards does.
TEST_F(PopupMenuItemsTest, AReleaseChoosesOnlyAnItemThatWasThereAtThePress)
{
    const CPoint pointer(130, 110);
    MoveMouseTo(pointer);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, pointer);
    windriver::pump_until_key(VK_LBUTTON, true);
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeEditMenu(), CPoint(100, 100));
    ASSERT_NE(nullptr, pPopup);
    CRect rectFirst = ItemOnScreen(*pPopup->MenuBar(), 0);
    ASSERT_TRUE(rectFirst.PtInRect(pointer)) << "the popup came up with Copy under the pointer";
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointer);
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_TRUE(frame.commands.empty()) << "the release of the earlier press chose nothing";
    ASSERT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "and the popup stays open";

    ClickAt(pointer);
    windriver::pump_until([this] { return !frame.commands.empty(); }, 2000);
    EXPECT_EQ(std::vector<UINT>{copyId}, frame.commands);
}

TEST_F(PopupMenuItemsTest, ASubmenuStaysOpenAtAPressOnItsItemAndTheBarFindsTheChainsWindows)
{
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeEditMenu());
    ASSERT_NE(nullptr, pPopup);
    TypeKey(VK_END);
    TypeKey(VK_RETURN);
    CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
    ASSERT_NE(nullptr, pSubmenu) << "Enter opened More";
    ASSERT_EQ(pSubmenu, CVrxPPopupMenu::ActivePopup());

    const CPoint pointMore = ItemCentre(*pPopup, 3);
    const CPoint pointCopy = ItemCentre(*pPopup, 0);
    CVrxPPopupMenuBar* pSubBar = pSubmenu->MenuBar();
    EXPECT_EQ(pPopup->MenuBar(), pSubBar->MenuWindowAtPoint(pointCopy)) << "the owner's bar lies under Copy";
    EXPECT_EQ(nullptr, pSubBar->MenuWindowAtPoint(ItemCentre(*pSubmenu, 0))) << "the submenu is not its own owner";
    EXPECT_EQ(nullptr, pSubBar->MenuWindowAtPoint(CPoint(420, 280))) << "the frame is no menu window";
    EXPECT_FALSE(pPopup->MenuBar()->ClosesOnOpenerClick());
    EXPECT_FALSE(pPopup->MenuBar()->HandlesContextMenu());

    EXPECT_EQ(CVrxPToolbarMenuButton::submenuId, pPopup->MenuBar()->ButtonAt(3)->commandId)
        << "a submenu item carries the submenu id, not a command";
    HMENU hRebuilt = pPopup->MenuBar()->BuildMenuHandle();
    ASSERT_TRUE(hRebuilt != NULL);
    EXPECT_EQ(static_cast<UINT>(-1), ::GetMenuItemID(hRebuilt, 3)) << "it goes back as a submenu";
    EXPECT_EQ(600u, ::GetMenuItemID(::GetSubMenu(hRebuilt, 3), 0));
    ::DestroyMenu(hRebuilt);

    ASSERT_TRUE(pPopup->BuildNativeMenu());
    const HMENU hNative = pPopup->NativeMenu();
    EXPECT_EQ(pPopup->ItemCount(), ::GetMenuItemCount(hNative)) << "the native copy mirrors every item";
    EXPECT_EQ(static_cast<UINT>(copyId), ::GetMenuItemID(hNative, 0));
    EXPECT_EQ(600u, ::GetMenuItemID(::GetSubMenu(hNative, 3), 0));
    EXPECT_TRUE(pPopup->DestroyNativeMenu());
    EXPECT_FALSE(::IsMenu(hNative));
    EXPECT_FALSE(pPopup->DestroyNativeMenu()) << "there is none any more";

    ClickAt(pointMore);
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(pSubmenu, pPopup->Submenu()) << "a press on More leaves its submenu open";
    EXPECT_EQ(pSubmenu, CVrxPPopupMenu::ActivePopup());
    EXPECT_TRUE(frame.commands.empty());
}

} // namespace
