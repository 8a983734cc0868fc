// What choosing an item of a popup does, asked of the bar and done with
// real clicks and keys: a command runs and closes the chain, a greyed item
// and a label do nothing, a submenu item opens its submenu (a greyed one
// stays shut), a mnemonic opens a submenu with its first item hot, and a
// press on an item released outside the popup closes it without a command.
// A press held from a submenu's item lights the owner's items; a submenu
// closes at its delay's end only with the pointer off its item. A double
// click on a submenu item leaves its submenu open. Accessibility hears of
// the item the pointer rests on. The mnemonics a frame routes to its bars
// run no item of an open menu, and a click in a tracked menu hands back an
// item the frame has no handler for.

#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"

#include <utility>
#include <vector>

namespace
{
const UINT copyId = 700, pasteId = 701, deeperId = 702, shutId = 703;
const UINT labelId = static_cast<UINT>(-2);

// Copy, a greyed Paste, a label, More holding Deeper, and a greyed Shut
// holding an item of its own.
HMENU MakeMenu()
{
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, deeperId, "&Deeper");
    HMENU hShut = ::CreatePopupMenu();
    ::AppendMenu(hShut, MF_STRING, shutId, "&Inside");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, copyId, "&Copy");
    ::AppendMenu(hMenu, MF_STRING | MF_GRAYED, pasteId, "&Paste");
    ::AppendMenu(hMenu, MF_STRING, labelId, "Label");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    ::AppendMenu(hMenu, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(hShut), "&Shut");
    return hMenu;
}

enum Item
{
    copyItem,
    pasteItem,
    labelItem,
    moreItem,
    shutItem
};

// Notes the popups it is told are the ones in use.
class PopupNotingFrame : public TestMdiFrame
{
public:
    std::vector<CVrxPPopupMenu*> shown;

protected:
    BOOL OnPopupMenuShown(CVrxPPopupMenu* pPopup) override
    {
        shown.push_back(pPopup);
        return TRUE;
    }
};

class PopupMenuChoiceTest : public MenuFrameTest<PopupNotingFrame>
{
protected:
    CVrxPPopupMenu* Open()
    {
        CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeMenu());
        if (pPopup != nullptr)
        {
            EXPECT_EQ(5, pPopup->MenuBar()->ButtonCount());
        }
        return pPopup;
    }
    // The chain closed (or not) and the commands the frame got by then.
    void ExpectOutcome(CVrxPPopupMenu* pPopup, BOOL bClosed, const std::vector<UINT>& commands, const char* what)
    {
        const HWND hPopup = pPopup->GetSafeHwnd();
        if (bClosed)
        {
            EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000)) << what;
        }
        else
        {
            windriver::pump_for(windriver::kInputArrival);
            EXPECT_TRUE(::IsWindow(hPopup)) << what;
        }
        EXPECT_EQ(commands, frame.commands) << what;
    }
};

TEST_F(PopupMenuChoiceTest, TheBarDecidesWhatAChosenItemDoes)
{
    struct Case
    {
        Item item;
        BOOL bHandled;
        BOOL bClosed;
        std::vector<UINT> commands;
        const char* what;
    };
    const Case cases[] = {
        {copyItem, TRUE, TRUE, {copyId}, "a command runs and closes the chain"},
        {pasteItem, FALSE, FALSE, {}, "a greyed item is not chosen"},
        {labelItem, TRUE, FALSE, {}, "a label is taken and does nothing"},
        {moreItem, FALSE, FALSE, {}, "a submenu item is no command"},
    };
    for (const Case& test : cases)
    {
        frame.commands.clear();
        CVrxPPopupMenu* pPopup = Open();
        ASSERT_NE(nullptr, pPopup) << test.what;
        CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
        EXPECT_EQ(test.bHandled, pBar->HandleButtonCommand(pBar->ButtonAt(test.item))) << test.what;
        ExpectOutcome(pPopup, test.bClosed, test.commands, test.what);
        if (!test.bClosed)
            pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
}

TEST_F(PopupMenuChoiceTest, AClickChoosesTheItemUnderItOrOpensItsSubmenu)
{
    struct Case
    {
        Item item;
        BOOL bClosed;
        BOOL bSubmenu;
        std::vector<UINT> commands;
        const char* what;
    };
    const Case cases[] = {
        {copyItem, TRUE, FALSE, {copyId}, "Copy runs"},
        {pasteItem, FALSE, FALSE, {}, "greyed Paste does nothing"},
        {moreItem, FALSE, TRUE, {}, "More opens its submenu"},
        {shutItem, FALSE, FALSE, {}, "greyed Shut stays shut"},
    };
    for (const Case& test : cases)
    {
        frame.commands.clear();
        CVrxPPopupMenu* pPopup = Open();
        ASSERT_NE(nullptr, pPopup) << test.what;
        ClickAt(ItemOnScreen(*pPopup->MenuBar(), test.item).CenterPoint());
        ExpectOutcome(pPopup, test.bClosed, test.commands, test.what);
        if (test.bClosed)
            continue;
        EXPECT_EQ(test.bSubmenu, pPopup->Submenu() != nullptr) << test.what;
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
}

TEST_F(PopupMenuChoiceTest, KeysChooseAsClicksDoAndAMnemonicSelectsTheSubmenusFirstItem)
{
    struct Case
    {
        std::vector<WORD> keys;
        BOOL bClosed;
        BOOL bSubmenu;
        std::vector<UINT> commands;
        const char* what;
    };
    const Case cases[] = {
        {{VK_HOME, VK_RETURN}, TRUE, FALSE, {copyId}, "Enter on Copy runs it"},
        {{VK_HOME, VK_DOWN, VK_RETURN}, FALSE, FALSE, {}, "Enter on greyed Paste does nothing"},
        {{'M'}, FALSE, TRUE, {}, "M opens More"},
        {{'S'}, TRUE, FALSE, {}, "S on greyed Shut closes the menu without opening Shut"},
        {{'P'}, TRUE, FALSE, {}, "P on greyed Paste closes the menu without a command"},
    };
    for (const Case& test : cases)
    {
        frame.commands.clear();
        CVrxPPopupMenu* pPopup = Open();
        ASSERT_NE(nullptr, pPopup) << test.what;
        for (WORD key : test.keys)
            TypeKey(key);
        ExpectOutcome(pPopup, test.bClosed, test.commands, test.what);
        if (test.bClosed)
            continue;
        CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
        EXPECT_EQ(test.bSubmenu, pSubmenu != nullptr) << test.what;
        if (pSubmenu != nullptr)
        {
            EXPECT_EQ(0, pSubmenu->MenuBar()->GetHotIndex()) << "Deeper is hot";
        }
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
}

TEST_F(PopupMenuChoiceTest, APressOnAnItemReleasedOutsideThePopupClosesItWithoutACommand)
{
    CVrxPPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    const CPoint pointCopy = ItemOnScreen(*pPopup->MenuBar(), copyItem).CenterPoint();
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    const CPoint pointOutside(rectPopup.right + 40, rectPopup.top + 10);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, pointCopy);
    windriver::pump_until_key(VK_LBUTTON, true);
    MoveMouseTo(pointOutside);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointOutside);
    ExpectOutcome(pPopup, TRUE, {}, "released outside");
}

// A press held from a submenu's item and moved onto the owner popup lights
// the owner's items as the pointer passes them; released away from every
// menu it closes them without a command.
TEST_F(PopupMenuChoiceTest, APressHeldFromASubmenuItemLightsTheOwnersItems)
{
    CVrxPPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    ClickAt(ItemOnScreen(*pPopup->MenuBar(), moreItem).CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }, 2000));
    CVrxPPopupMenuBar* pDeeper = pPopup->Submenu()->MenuBar();
    const CPoint pointDeeper = ItemOnScreen(*pDeeper, 0).CenterPoint();
    MoveMouseTo(pointDeeper);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, pointDeeper);
    windriver::pump_until([&] { return ::GetCapture() == pDeeper->GetSafeHwnd(); });
    ASSERT_EQ(pDeeper->GetSafeHwnd(), ::GetCapture()) << "the held press keeps the mouse";
    MoveMouseTo(ItemOnScreen(*pPopup->MenuBar(), copyItem).CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return pPopup->MenuBar()->GetHotIndex() == copyItem; }, 2000))
        << "Copy lights under the held press";
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    const CPoint pointAway(rectPopup.left - 30, rectPopup.bottom + 30);
    MoveMouseTo(pointAway);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, pointAway);
    ExpectOutcome(pPopup, TRUE, {}, "released away from the menus");
}

// With an accessibility entry there, it hears of the item the pointer came
// to rest on, a greyed one too.
TEST_F(PopupMenuChoiceTest, AccessibilityHearsOfTheItemThePointerRestsOn)
{
    static std::vector<std::pair<HWND, LONG>> heard;
    struct Entry
    {
        Entry() { VrxPGlobals().pfnOptional4 = &Record; }
        ~Entry() { VrxPGlobals().pfnOptional4 = nullptr; }
        static int Record(DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild)
        {
            if (dwEvent == EVENT_OBJECT_FOCUS && idObject == OBJID_CLIENT)
                heard.emplace_back(hWnd, idChild);
            return 0;
        }
    };
    heard.clear();
    const Entry entry;
    CVrxPPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    const HWND hBar = pPopup->MenuBar()->GetSafeHwnd();
    std::vector<std::pair<HWND, LONG>> expected;
    for (const Item item : {copyItem, pasteItem})
    {
        MoveMouseTo(ItemOnScreen(*pPopup->MenuBar(), item).CenterPoint());
        expected.emplace_back(hBar, static_cast<LONG>(item));
        EXPECT_TRUE(windriver::pump_until([&] { return heard.size() >= expected.size(); }, 5000)) << item;
    }
    EXPECT_EQ(expected, heard);
}

// The first click of a double click on a submenu item opens its submenu;
// the second leaves it open.
TEST_F(PopupMenuChoiceTest, ADoubleClickOnASubmenuItemLeavesItsSubmenuOpen)
{
    CVrxPPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    DoubleClickAt(ItemOnScreen(*pPopup->MenuBar(), moreItem).CenterPoint());
    // Input goes in order: once a key sent after the clicks has come, so
    // have they.
    TypeKey(VK_SHIFT);
    EXPECT_NE(nullptr, pPopup->Submenu());
    EXPECT_EQ(pPopup->Submenu(), CVrxPPopupMenu::ActivePopup());
}

// Where no frame takes the second click first (a popup a dialog opened),
// the bar's own answer to it leaves the submenu as well.
TEST_F(PopupMenuChoiceTest, TheBarLeavesTheSubmenuOfADoubleClickedItemOpen)
{
    CVrxPPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    ClickAt(ItemOnScreen(*pBar, moreItem).CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }, 2000));
    const CPoint pointMore = pBar->ButtonAt(moreItem)->rect.CenterPoint();
    pBar->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pointMore.x, pointMore.y));
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pointMore.x, pointMore.y));
    windriver::pump();
    EXPECT_NE(nullptr, pPopup->Submenu());
}

// The submenu whose item the pointer left closes when the delay ends only
// with the pointer off that item; closed, the frame hears that the owner
// popup is the one in use again.
TEST_F(PopupMenuChoiceTest, ASubmenuClosesAtTheDelaysEndOnlyWithThePointerOffItsItem)
{
    for (const bool bBackOnItsItem : {true, false})
    {
        SCOPED_TRACE(bBackOnItsItem);
        CVrxPPopupMenu* pPopup = Open();
        ASSERT_NE(nullptr, pPopup);
        CVrxPPopupMenuBar* pItems = pPopup->MenuBar();
        const CPoint pointMore = ItemOnScreen(*pItems, moreItem).CenterPoint();
        const CPoint pointCopy = ItemOnScreen(*pItems, copyItem).CenterPoint();
        ClickAt(pointMore);
        ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }, 2000));
        MoveMouseTo(pointCopy);
        ASSERT_TRUE(windriver::pump_until([&] { return pItems->GetHotIndex() == copyItem; }, 2000));
        ASSERT_NE(nullptr, pPopup->Submenu()) << "More's submenu waits for the delay";
        frame.shown.clear();
        // The delay ends with the pointer where the case puts it, before
        // any move there is handled.
        ::SetCursorPos((bBackOnItsItem ? pointMore : pointCopy).x, (bBackOnItsItem ? pointMore : pointCopy).y);
        pItems->SendMessage(WM_TIMER, CVrxPPopupMenuBar::closeSubmenuTimer);
        EXPECT_EQ(bBackOnItsItem, pPopup->Submenu() != nullptr);
        if (!bBackOnItsItem)
        {
            EXPECT_EQ(std::vector<CVrxPPopupMenu*>{pPopup}, frame.shown) << "the owner is in use again";
        }
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
}

// Alt with a letter, when the frame hands it to its bars, passes an open
// menu by, even for an item put in after the menu opened: the menu's own
// keys take its mnemonics.
TEST_F(PopupMenuChoiceTest, TheMnemonicsAFrameHandsItsBarsRunNoItemOfAnOpenMenu)
{
    CVrxPPopupMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    const UINT zoomId = 704;
    CVrxPToolbarMenuButton zoom(zoomId, NULL, -1, "&Zoom");
    zoom.textShown = TRUE;
    ASSERT_EQ(5, pPopup->InsertItemCopy(zoom));
    frame.SendMessage(WM_MENUCHAR, MAKEWPARAM('Z', MF_POPUP), 0);
    ExpectOutcome(pPopup, FALSE, {}, "the menu stays open and runs nothing");
    pPopup->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
}

// The caller of a tracked menu runs the chosen item itself: a frame that
// disables the commands it has no handler for does not keep a click from
// choosing one.
TEST_F(PopupMenuChoiceTest, AClickInATrackedMenuChoosesAnItemTheFrameHasNoHandlerFor)
{
    frame.m_bAutoMenuEnable = TRUE;
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->trackMode = TRUE;
    ASSERT_NE(nullptr, OpenPopup(pPopup, MakeMenu()));
    ClickAt(ItemOnScreen(*pPopup->MenuBar(), copyItem).CenterPoint());
    EXPECT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 2000));
    EXPECT_EQ(copyId, CVrxPPopupMenu::TrackedCommand());
    EXPECT_TRUE(frame.commands.empty());
}

} // namespace
