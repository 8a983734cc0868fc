/*
 * Exercises a toolbar button that owns a tree of sub-items, first alone and then on a live docked
 * toolbar. Alone, the items are read from a Win32 menu, built back into one, copied, compared and
 * sent through an archive or the menu store. On the toolbar, DropDownPopup turns the items into a
 * popup window, and edits made there in customise mode travel back to the button. Tear-off ids,
 * customise mode and the workspace version are state shared beyond a single button, so the tests
 * set them up before the buttons use them and put the pool and the mode back afterwards.
 */
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "TestMdiFrame.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPWorkspace.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr UINT kNew = 200;
constexpr UINT kOpen = 201;
constexpr UINT kSave = 202;
constexpr UINT kDeep = 300;

// New (default item, disabled), Open (checked), a separator, Save starting
// a new column, and a More submenu holding Deep.
HMENU MakeMenu()
{
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, kDeep, "&Deep");
    // More belongs to this menu once it is appended, so callers destroy just the returned handle.
    // The positions the tests rely on are New 0, Open 1, separator 2, Save 3 and More 4.
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING | MF_GRAYED, kNew, "&New\tCtrl+N");
    ::AppendMenu(hMenu, MF_STRING | MF_CHECKED, kOpen, "&Open");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING | MF_MENUBREAK, kSave, "&Save");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    ::SetMenuDefaultItem(hMenu, kNew, FALSE);
    // The FALSE passed to SetMenuDefaultItem marks kNew as a command id rather than a position.
    return hMenu;
}

CString MenuText(HMENU hMenu, int nPosition)
{
    // The buffer starts empty, so an item without text gives an empty string; longer texts are cut
    // at 255 characters.
    char text[256] = "";
    ::GetMenuString(hMenu, static_cast<UINT>(nPosition), text, sizeof(text), MF_BYPOSITION);
    return text;
}
} // namespace

TEST(ToolbarMenuButtonTest, LoadsTheSubItemsOfAMenuWithTheirStates)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton button(0, hMenu, -1, "&File");
    ::DestroyMenu(hMenu);
    EXPECT_STREQ("&File", (LPCTSTR)button.text);
    ASSERT_EQ(5, button.SubItems().GetCount()) << "the items outlive the menu they were read from";

    const CVrxPToolbarMenuButton* pNew = dynamic_cast<CVrxPToolbarMenuButton*>(button.SubItem(0));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(kNew, pNew->commandId);
    EXPECT_STREQ("&New\tCtrl+N", (LPCTSTR)pNew->text);
    EXPECT_TRUE(pNew->defaultItem);
    EXPECT_NE(0u, pNew->style & CVrxPToolbarButton::styleDisabled);
    EXPECT_NE(0u, button.SubItem(1)->style & CVrxPToolbarButton::styleChecked);
    EXPECT_FALSE(static_cast<CVrxPToolbarMenuButton*>(button.SubItem(1))->defaultItem);
    EXPECT_TRUE(button.SubItem(2)->IsSeparator());
    EXPECT_EQ(0u, button.SubItem(2)->commandId);
    EXPECT_NE(0u, button.SubItem(3)->style & CVrxPToolbarMenuButton::styleColumnBreak);

    const CVrxPToolbarMenuButton* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(button.SubItem(4));
    ASSERT_NE(nullptr, pMore);
    // An item that opens a submenu carries this reserved id instead of a command, which is how it
    // is told from a plain item.
    EXPECT_EQ(CVrxPToolbarMenuButton::submenuId, pMore->commandId);
    ASSERT_EQ(1, pMore->SubItems().GetCount());
    EXPECT_EQ(kDeep, pMore->SubItem(0)->commandId);

    // Loading replaces the current items rather than adding to them, so a null menu empties the
    // button.
    button.LoadItemsFromMenu(NULL);
    EXPECT_FALSE(button.HasSubItems()) << "a null menu leaves no items";
}

TEST(ToolbarMenuButtonTest, BuildsAMenuThatMirrorsItsSubItems)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton button(0, hMenu, -1, "&File");
    ::DestroyMenu(hMenu);

    // The caller owns the built menu and destroys it; the nested More menu goes with it.
    HMENU hBuilt = button.BuildMenuHandle();
    ASSERT_NE(static_cast<HMENU>(NULL), hBuilt);
    ASSERT_EQ(5, ::GetMenuItemCount(hBuilt));
    EXPECT_EQ(kNew, ::GetMenuItemID(hBuilt, 0));
    EXPECT_STREQ("&New\tCtrl+N", (LPCTSTR)MenuText(hBuilt, 0));
    // New is grayed, and GetMenuDefaultItem passes over disabled items unless GMDI_USEDISABLED is
    // given; without the flag this would return -1.
    EXPECT_EQ(kNew, ::GetMenuDefaultItem(hBuilt, FALSE, GMDI_USEDISABLED)) << "the default item comes back";
    EXPECT_NE(0u, ::GetMenuState(hBuilt, 0, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
    EXPECT_NE(0u, ::GetMenuState(hBuilt, 1, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_NE(0u, ::GetMenuState(hBuilt, 2, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_NE(0u, ::GetMenuState(hBuilt, 3, MF_BYPOSITION) & MF_MENUBREAK);
    // GetSubMenu hands out the handle the parent already owns, so it is not destroyed separately.
    HMENU hMore = ::GetSubMenu(hBuilt, 4);
    ASSERT_NE(static_cast<HMENU>(NULL), hMore);
    EXPECT_STREQ("&More", (LPCTSTR)MenuText(hBuilt, 4));
    ASSERT_EQ(1, ::GetMenuItemCount(hMore));
    EXPECT_EQ(kDeep, ::GetMenuItemID(hMore, 0));

    // Read back, the built menu gives the same items.
    CVrxPToolbarMenuButton again(0, hBuilt, -1, "&File");
    EXPECT_TRUE(again.SameAs(button));
    ::DestroyMenu(hBuilt);
}

TEST(ToolbarMenuButtonTest, OnlyAMenuLikeButtonBuildsAMenuWithoutSubItems)
{
    // A plain command such as kOpen gives no menu when it has no sub-items. Setting menuOnly, or
    // using id 0 or submenuId, makes the button menu-like, and it then builds a menu with zero
    // items.
    const struct
    {
        UINT id;
        BOOL menuOnly;
        bool builds;
    } cases[] = {
        {kOpen, FALSE, false},
        {kOpen, TRUE, true},
        {0, FALSE, true},
        {CVrxPToolbarMenuButton::submenuId, FALSE, true},
    };
    for (const auto& c : cases)
    {
        CVrxPToolbarMenuButton button(c.id, NULL, -1, "x");
        button.menuOnly = c.menuOnly;
        HMENU hBuilt = button.BuildMenuHandle();
        EXPECT_EQ(c.builds, hBuilt != NULL) << "id " << c.id << " menu only " << c.menuOnly;
        if (hBuilt != NULL)
        {
            EXPECT_EQ(0, ::GetMenuItemCount(hBuilt));
            ::DestroyMenu(hBuilt);
        }
    }
}

TEST(ToolbarMenuButtonTest, ASubmenuKeepsItsTearOffIdThroughTheMenu)
{
    // The library owns its pool and deletes it when switched off.
    CVrxPTearOffIdPool& pool = *new CVrxPTearOffIdPool(700, 710);
    CVrxPTearOffIdPool::SetInstance(&pool);
    {
        // The button lives inside this block so that it is gone when the use count is read below,
        // while the pool still exists. Reading the count after SetInstance(nullptr) would touch a
        // deleted pool.
        HMENU hTools = ::CreatePopupMenu();
        ::AppendMenu(hTools, MF_STRING, kDeep, "&Deep");
        CString tagged = "&Tools";
        // The id is written into the item text itself, since that text is what travels through the
        // Win32 menu. 703 lies within the pool's 700 to 710.
        CVrxPTearOffIdPool::BuildTearOffText(703, tagged);
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hTools), tagged);
        CVrxPToolbarMenuButton button(0, hMenu, -1, "&View");
        ::DestroyMenu(hMenu);

        const CVrxPToolbarMenuButton* pTools = dynamic_cast<CVrxPToolbarMenuButton*>(button.SubItem(0));
        ASSERT_NE(nullptr, pTools);
        EXPECT_STREQ("&Tools", (LPCTSTR)pTools->text) << "the tag leaves the text";
        EXPECT_EQ(703u, pTools->TearOffId());
        EXPECT_EQ(1, pool.UseCount(703));

        HMENU hBuilt = button.BuildMenuHandle();
        ASSERT_NE(static_cast<HMENU>(NULL), hBuilt);
        CString builtText = MenuText(hBuilt, 0);
        // ParseTearOffId returns the id and also strips the tag from the string it is given, so
        // the text can be compared with the bare name only after this call.
        EXPECT_EQ(703u, CVrxPTearOffIdPool::ParseTearOffId(builtText)) << "the built menu carries the tag";
        EXPECT_STREQ("&Tools", (LPCTSTR)builtText);
        ::DestroyMenu(hBuilt);
    }
    EXPECT_EQ(0, pool.UseCount(703)) << "the item gave its id back when it went";
    CVrxPTearOffIdPool::SetInstance(nullptr);
}

TEST(ToolbarMenuButtonTest, ACopyOwnsItsOwnSubItems)
{
    HMENU hMenu = MakeMenu();
    // Held by pointer so that the source can be destroyed halfway through the test, while the copy
    // is still in use.
    auto pSource = std::make_unique<CVrxPToolbarMenuButton>(kOpen, hMenu, 3, "&File");
    ::DestroyMenu(hMenu);
    pSource->menuOnly = TRUE;
    pSource->radio = TRUE;
    pSource->paletteMode = TRUE;
    pSource->paletteRows = 4;
    pSource->opensRight = TRUE;

    CVrxPToolbarMenuButton copy;
    copy.AssignFrom(*pSource);
    EXPECT_TRUE(copy.SameAs(*pSource));
    EXPECT_TRUE(copy.menuOnly);
    EXPECT_TRUE(copy.radio);
    EXPECT_TRUE(copy.paletteMode);
    EXPECT_EQ(4, copy.paletteRows);
    EXPECT_TRUE(copy.opensRight);
    ASSERT_EQ(5, copy.SubItems().GetCount());
    EXPECT_NE(pSource->SubItem(4), copy.SubItem(4)) << "a deep copy, not shared items";
    const auto* pCopiedMore = dynamic_cast<CVrxPToolbarMenuButton*>(copy.SubItem(4));
    ASSERT_NE(nullptr, pCopiedMore);
    // The second level is compared as well: a copy that cloned More but shared Deep would pass the
    // check above and fail here.
    EXPECT_NE(static_cast<CVrxPToolbarMenuButton*>(pSource->SubItem(4))->SubItem(0), pCopiedMore->SubItem(0));
    EXPECT_TRUE(static_cast<CVrxPToolbarMenuButton*>(copy.SubItem(0))->defaultItem);

    pSource.reset();
    EXPECT_EQ(kDeep, pCopiedMore->SubItem(0)->commandId) << "the copy outlives its source";

    // Another command, another count or another item differ.
    CVrxPToolbarMenuButton other;
    other.AssignFrom(copy);
    other.SubItem(1)->commandId = kSave;
    EXPECT_FALSE(other.SameAs(copy));
    // Assigning again must replace the five edited items. If they were added to, the count would
    // be ten and the next comparison would fail.
    other.AssignFrom(copy);
    EXPECT_TRUE(other.SameAs(copy));
    other.AppendSubItem(new CVrxPToolbarMenuButton(kDeep, NULL, -1, "x"));
    EXPECT_FALSE(other.SameAs(copy));
    CVrxPToolbarButton plain(kOpen, -1, "x");
    // The command id is the same, but a plain button has no sub-items to match.
    EXPECT_FALSE(copy.SameAs(plain));
}

TEST(ToolbarMenuButtonTest, TheBarItJoinsDecidesItsMenuMode)
{
    // The bars are never created as windows, so the outcome depends on the bar object, the
    // button's id and whether it has sub-items.
    CVrxPMenuBar menuBar;
    CVrxPPopupMenuBar popupBar;
    CVrxPToolBar toolBar;
    HMENU hMenu = MakeMenu();
    // On a popup bar or toolbar, menuMode is set for id 0 or for a button with sub-items. In the
    // menu bar cases it takes a command and sub-items together: kOpen with the menu gives TRUE, id
    // 0 with the same menu FALSE. inPopup follows from the popup bar alone.
    const struct
    {
        CWnd* bar;
        UINT id;
        bool subItems;
        BOOL menuMode;
        BOOL inPopup;
    } cases[] = {
        {&menuBar, 0, true, FALSE, FALSE},    {&menuBar, kOpen, true, TRUE, FALSE},
        {&menuBar, kOpen, false, FALSE, FALSE}, {&popupBar, 0, false, TRUE, TRUE},
        {&popupBar, kOpen, false, FALSE, TRUE}, {&popupBar, kOpen, true, TRUE, TRUE},
        {&toolBar, 0, false, TRUE, FALSE},    {&toolBar, kOpen, false, FALSE, FALSE},
        {&toolBar, kOpen, true, TRUE, FALSE},
    };
    for (const auto& c : cases)
    {
        // Constructing a button reads the menu without consuming it, so one handle serves the
        // whole loop and is destroyed after it.
        CVrxPToolbarMenuButton button(c.id, c.subItems ? hMenu : NULL, -1, "x");
        button.AttachToParent(c.bar);
        EXPECT_EQ(c.menuMode, button.menuMode) << "case " << (&c - cases);
        EXPECT_EQ(c.inPopup, button.inPopup) << "case " << (&c - cases);
        if (c.bar != &toolBar)
        {
            EXPECT_TRUE(button.textShown);
            EXPECT_FALSE(button.imageShown);
        }
    }
    ::DestroyMenu(hMenu);
}

// Counts what the popup hooks were asked.
class CCountingMenuButton : public CVrxPToolbarMenuButton
{
    // The bar holds a copy, and the fixture's Insert casts that copy back to this type. The macro
    // lets an object be created from its runtime class, which needs the default constructor below.
    DECLARE_DYNCREATE(CCountingMenuButton)
public:
    CCountingMenuButton() = default;
    CCountingMenuButton(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText)
        : CVrxPToolbarMenuButton(nID, hMenu, nImage, lpszText)
    {
    }
    CVrxPPopupMenu* AllocatePopupMenu() override
    {
        // Counted on the object that was asked, so tests must read the counters from the button
        // the bar holds, not from the one passed to Insert.
        allocated++;
        return CVrxPToolbarMenuButton::AllocatePopupMenu();
    }
    void OnPopupOpened() override { opened++; }
    int allocated = 0;
    int opened = 0;
};
IMPLEMENT_DYNCREATE(CCountingMenuButton, CVrxPToolbarMenuButton)

namespace
{
// A popup that fills itself.
class SelfFillingPopup : public CVrxPPopupMenu
{
protected:
    BOOL BuildItems() override
    {
        // The popup adds its own single item here, which is why its button needs no sub-items.
        MenuBar()->InsertButtonCopy(CVrxPToolbarButton(kSave, -1, "&Save"));
        return TRUE;
    }
};
} // namespace

class CSelfFillingButton : public CVrxPToolbarMenuButton
{
    DECLARE_DYNCREATE(CSelfFillingButton)
public:
    CSelfFillingButton() : CVrxPToolbarMenuButton(kOpen, NULL, -1, "Own") {}
    // Without this, DropDownPopup would refuse the button, since it has no sub-items.
    BOOL OpensWithoutMenu() const override { return TRUE; }
    CVrxPPopupMenu* AllocatePopupMenu() override { return new SelfFillingPopup; }
};
IMPLEMENT_DYNCREATE(CSelfFillingButton, CVrxPToolbarMenuButton)

namespace
{
class MenuButtonOnToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(frame.Create(nullptr, "menu button", WS_OVERLAPPEDWINDOW, CRect(60, 60, 560, 360)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE830));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        // The layout is recalculated and the queue drained before a test starts, because the tests
        // compare screen positions of the button and its popup.
        frame.RecalcLayout();
        windriver::pump();
    }
    void TearDown() override
    {
        // Some tests end with a popup still open; the chain is closed while the frame that it
        // hangs from still exists.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        frame.DestroyWindow();
    }
    // The button the bar holds after inserting a copy of it.
    template <typename Button>
    Button* Insert(const Button& button)
    {
        // The bar keeps its own copy, so a temporary may be passed in. The returned pointer is to
        // that copy, and is null if the copy has another type. The bar is laid out before the
        // frame so that the button's rectangle is current.
        const int nIndex = bar.InsertButtonCopy(button);
        bar.RecalcBarLayout();
        frame.RecalcLayout();
        return dynamic_cast<Button*>(bar.ButtonAt(nIndex));
    }

    TestMdiFrame frame;
    // Declared after the frame, so the bar object is destroyed first; TearDown has destroyed the
    // frame window by then.
    CVrxPToolBar bar;
};
} // namespace

TEST_F(MenuButtonOnToolBarTest, DropDownOpensThePopupOfTheSubItemsBelowTheButton)
{
    HMENU hMenu = MakeMenu();
    CCountingMenuButton* pButton = Insert(CCountingMenuButton(0, hMenu, -1, "&File"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pButton);

    ASSERT_TRUE(pButton->DropDownPopup(nullptr));
    EXPECT_EQ(1, pButton->allocated);
    EXPECT_EQ(1, pButton->opened);
    CVrxPPopupMenu* pPopup = pButton->popup;
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pButton->IsPopupOpen());
    EXPECT_EQ(pButton, pPopup->openingButton);
    EXPECT_EQ(CVrxPPopupMenuPlacement::directionBelow, pPopup->dropDirection);
    ASSERT_EQ(5, pPopup->MenuBar()->ButtonCount());
    EXPECT_EQ(kNew, pPopup->MenuBar()->ButtonAt(0)->commandId);
    CRect rectButton = pButton->rect;
    // The button's rectangle is in the bar's client coordinates while GetWindowRect gives screen
    // coordinates, so it is converted before comparing.
    bar.ClientToScreen(&rectButton);
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    EXPECT_EQ(rectButton.left, rectPopup.left);
    // A CRect's bottom lies one past the last row: with a bottom of 122 the last row is 121, and
    // the popup starts there.
    EXPECT_EQ(rectButton.bottom - 1, rectPopup.top) << "the popup overlaps the button's last row";

    EXPECT_FALSE(pButton->DropDownPopup(nullptr)) << "one popup per button";
    EXPECT_EQ(1, pButton->allocated);

    pButton->CloseDropDown();
    // The closing messages are let through before the button's popup pointer and the active popup
    // are checked.
    windriver::pump();
    EXPECT_EQ(nullptr, pButton->popup);
    EXPECT_FALSE(pButton->IsPopupOpen());
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    // The same button now opens beside itself: the popup's top lines up with the button's and its
    // left edge covers the button's last column. The rectangle computed earlier still holds
    // because the bar has not moved.
    pButton->opensRight = TRUE;
    ASSERT_TRUE(pButton->DropDownPopup(nullptr));
    pButton->popup->GetWindowRect(&rectPopup);
    EXPECT_EQ(rectButton.right - 1, rectPopup.left);
    EXPECT_EQ(rectButton.top, rectPopup.top);
}

// In help mode the toolbar asks the button first: a menu still opens.
TEST_F(MenuButtonOnToolBarTest, AHelpModeClickStillOpensTheMenu)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pButton = Insert(CVrxPToolbarMenuButton(0, hMenu, -1, "&File"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pButton);
    // The popup stays open when the test ends, and TearDown closes it.
    EXPECT_TRUE(pButton->HandleContextHelp(&bar));
    EXPECT_TRUE(pButton->IsPopupOpen());
    EXPECT_NE(nullptr, CVrxPPopupMenu::ActivePopup());
}

TEST_F(MenuButtonOnToolBarTest, OnlyAButtonThatFillsItsPopupItselfOpensWithoutSubItems)
{
    CCountingMenuButton* pPlain = Insert(CCountingMenuButton(kOpen, NULL, 0, "Plain"));
    ASSERT_NE(nullptr, pPlain);
    EXPECT_FALSE(pPlain->DropDownPopup(nullptr));
    EXPECT_EQ(0, pPlain->allocated) << "no popup is made for a command without a menu";
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    CSelfFillingButton* pOwn = Insert(CSelfFillingButton());
    ASSERT_NE(nullptr, pOwn);
    ASSERT_TRUE(pOwn->DropDownPopup(nullptr));
    ASSERT_NE(nullptr, pOwn->popup);
    ASSERT_EQ(1, pOwn->popup->MenuBar()->ButtonCount());
    EXPECT_EQ(kSave, pOwn->popup->MenuBar()->ButtonAt(0)->commandId);
}

TEST_F(MenuButtonOnToolBarTest, ASubmenuItemOpensItsSubmenuInThePopupChain)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pButton = Insert(CVrxPToolbarMenuButton(0, hMenu, -1, "&File"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pButton);
    ASSERT_TRUE(pButton->DropDownPopup(nullptr));
    CVrxPPopupMenu* pPopup = pButton->popup;
    // More is the fifth button in the popup's bar. This is the popup's own button, distinct from
    // the sub-item kept by the toolbar button.
    auto* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(pPopup->MenuBar()->ButtonAt(4));
    ASSERT_NE(nullptr, pMore);
    EXPECT_TRUE(pMore->inPopup);

    ASSERT_TRUE(pMore->DropDownPopup(nullptr));
    // The link is checked from three sides: the owner popup knows its submenu and the index of the
    // item that opened it, the item knows its popup, and the submenu finds its owner.
    CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
    ASSERT_NE(nullptr, pSubmenu);
    EXPECT_EQ(pSubmenu, pMore->popup);
    EXPECT_EQ(pPopup, pSubmenu->FindOwnerPopup());
    EXPECT_EQ(4, pPopup->OpenSubmenuIndex());
    ASSERT_EQ(1, pSubmenu->MenuBar()->ButtonCount());
    EXPECT_EQ(kDeep, pSubmenu->MenuBar()->ButtonAt(0)->commandId);
    CRect rectItems;
    CRect rectSubmenu;
    // Measured from the item bar inside the popup, not from the popup window, whose border would
    // shift the result.
    pPopup->MenuBar()->GetWindowRect(&rectItems);
    pSubmenu->GetWindowRect(&rectSubmenu);
    EXPECT_EQ(rectItems.right + CVrxPVisualManager::Instance()->QueryMenuOffset(), rectSubmenu.left)
        << "the submenu hangs right of its owner's items, over the owner's border and shade";
    EXPECT_EQ(CVrxPPopupMenuPlacement::directionRight, pSubmenu->dropDirection);

    pMore->CloseDropDown();
    windriver::pump();
    EXPECT_EQ(nullptr, pPopup->Submenu());
    EXPECT_EQ(nullptr, pMore->popup);
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup()) << "closing the submenu leaves its owner open";
}

// Right to left, a submenu hangs left of its owner's items, its right edge
// the offset away from them.
TEST_F(MenuButtonOnToolBarTest, ARightToLeftPopupOpensItsSubmenusToTheLeftOfItsItems)
{
    frame.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    HMENU hMenu = MakeMenu();
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The popup must not destroy the menu, because the test does so itself at the end.
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 500, 150, hMenu, FALSE, TRUE));
    windriver::pump();
    pPopup->OpenSubmenu(4, TRUE);
    CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
    ASSERT_NE(nullptr, pSubmenu);
    EXPECT_EQ(CVrxPPopupMenuPlacement::directionLeft, pSubmenu->dropDirection);
    CRect rectItems;
    CRect rectSubmenu;
    pPopup->MenuBar()->GetWindowRect(&rectItems);
    pSubmenu->GetWindowRect(&rectSubmenu);
    // The mirror image of the left-to-right case: there the submenu's left edge is the items'
    // right edge plus the offset, here its right edge is the items' left edge minus the offset.
    EXPECT_EQ(rectItems.left - CVrxPVisualManager::Instance()->QueryMenuOffset(), rectSubmenu.right);
    pPopup->CloseChain();
    windriver::pump();
    ::DestroyMenu(hMenu);
}

namespace
{
// Customise mode for one scope, off again whatever the test's outcome.
struct CustomizingFor
{
    explicit CustomizingFor(BOOL bOn) { CVrxPToolBar::customizeMode = bOn; }
    // This sets FALSE rather than the earlier value, so scopes must not be nested: the end of an
    // inner one would switch the mode off for the outer one too.
    ~CustomizingFor() { CVrxPToolBar::customizeMode = FALSE; }
};
} // namespace

// The user removes New from an open popup and adds Save to its More
// submenu: in customise mode both edits reach the button's sub-items when
// the popups close, the submenu's through the More item; otherwise the
// button keeps its items.
TEST_F(MenuButtonOnToolBarTest, ItemsEditedInCustomiseModeGoBackUpThePopupChain)
{
    struct Case
    {
        const char* name;
        BOOL customizing;
        UINT firstCommand;
        int items;
        int moreItems;
    };
    // When customising, five items less New leave four with Open first, and More grows from Deep
    // alone to Deep and Save. Otherwise the original five and one remain.
    const Case cases[] = {{"customising", TRUE, kOpen, 4, 2}, {"not customising", FALSE, kNew, 5, 1}};
    for (const Case& c : cases)
    {
        HMENU hMenu = MakeMenu();
        // Each case inserts a fresh button, so edits written back in the first case cannot reach
        // the second.
        CVrxPToolbarMenuButton* pButton = Insert(CVrxPToolbarMenuButton(0, hMenu, -1, "&File"));
        ::DestroyMenu(hMenu);
        ASSERT_NE(nullptr, pButton) << c.name;
        {
            // The mode has to last until the popups have closed and the queue is drained, because
            // the items are written back on closing. The block then ends it before the results are
            // read.
            CustomizingFor mode(c.customizing);
            ASSERT_TRUE(pButton->DropDownPopup(nullptr)) << c.name;
            CVrxPPopupMenu* pPopup = pButton->popup;
            auto* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(pPopup->MenuBar()->ButtonAt(4));
            ASSERT_NE(nullptr, pMore) << c.name;
            ASSERT_TRUE(pMore->DropDownPopup(nullptr)) << c.name;
            ASSERT_NE(nullptr, pPopup->Submenu()) << c.name;
            // The submenu is edited before New is removed, while More still sits at the index it
            // was opened from; removing New moves it from 4 to 3.
            pPopup->Submenu()->MenuBar()->InsertButtonCopy(CVrxPToolbarButton(kSave, -1, "&Save"));
            ASSERT_TRUE(pPopup->MenuBar()->RemoveButtonAt(0)) << c.name;
            pButton->CloseDropDown();
            windriver::pump();
            EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup()) << c.name;
        }
        const CObList& items = pButton->SubItems();
        ASSERT_EQ(c.items, items.GetCount()) << c.name;
        EXPECT_EQ(c.firstCommand, static_cast<CVrxPToolbarButton*>(items.GetHead())->commandId) << c.name;
        auto* pMoreItem = dynamic_cast<CVrxPToolbarMenuButton*>(items.GetTail());
        ASSERT_NE(nullptr, pMoreItem) << c.name;
        EXPECT_EQ(CString("&More"), pMoreItem->text) << c.name;
        ASSERT_EQ(c.moreItems, pMoreItem->SubItems().GetCount()) << c.name;
        EXPECT_EQ(kDeep, static_cast<CVrxPToolbarButton*>(pMoreItem->SubItems().GetHead())->commandId) << c.name;
        // When not customising, the tail is still Deep, which the check on the head has already
        // covered.
        if (c.moreItems == 2)
        {
            EXPECT_EQ(kSave, static_cast<CVrxPToolbarButton*>(pMoreItem->SubItems().GetTail())->commandId);
        }
    }
}

// A menu dropped into an open popup by an Alt-drag: the items of the
// outermost popup go back to its button at once, not only when it closes.
TEST_F(MenuButtonOnToolBarTest, AMenuDroppedIntoAPopupWritesTheItemsBackAtOnce)
{
    HMENU hMenu = MakeMenu();
    CVrxPToolbarMenuButton* pButton = Insert(CVrxPToolbarMenuButton(0, hMenu, -1, "&File"));
    ::DestroyMenu(hMenu);
    ASSERT_NE(nullptr, pButton);
    // The mode ends with the test body, so TearDown closes the popups that are still open with
    // customise mode off.
    CustomizingFor mode(TRUE);
    ASSERT_TRUE(pButton->DropDownPopup(nullptr));
    CVrxPPopupMenu* pPopup = pButton->popup;
    auto* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(pPopup->MenuBar()->ButtonAt(4));
    ASSERT_NE(nullptr, pMore);
    ASSERT_TRUE(pMore->DropDownPopup(nullptr));
    CVrxPPopupMenuBar* pInner = pPopup->Submenu()->MenuBar();
    // Inserting the copy does what the drop itself would do to the bar; OnAltDragDropped below is
    // the notification that starts the write-back.
    const int nDropped = pInner->InsertButtonCopy(CVrxPToolbarMenuButton(0, NULL, -1, "&Dropped"));
    ASSERT_GE(nDropped, 0);
    const INT_PTR nBefore = pButton->SubItems().GetCount();
    pInner->ButtonAt(nDropped)->OnAltDragDropped();
    // The count stays at five because the dropped menu lands one level down, among More's items.
    ASSERT_EQ(nBefore, pButton->SubItems().GetCount());
    // Fetched after the drop, so this is the item as it was written back.
    auto* pMoreItem = dynamic_cast<CVrxPToolbarMenuButton*>(pButton->SubItems().GetTail());
    ASSERT_NE(nullptr, pMoreItem);
    ASSERT_EQ(2, pMoreItem->SubItems().GetCount()) << "the dropped menu is among More's items";
    EXPECT_EQ(CString("&Dropped"), static_cast<CVrxPToolbarButton*>(pMoreItem->SubItems().GetTail())->text);
    EXPECT_TRUE(pButton->IsPopupOpen()) << "the popups stay open";
}

namespace
{
// The button through an archive, as a toolbar stores its buttons.
std::unique_ptr<CVrxPToolbarMenuButton> ThroughArchive(CVrxPToolbarMenuButton& button)
{
    CMemFile file;
    {
        // The block ends the storing archive, and with it any buffered output reaches the file,
        // before the file is rewound for loading.
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&button);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    // The read asks for the base class and the caller owns the result. A null pointer here means
    // that what came back is not a menu button.
    return std::unique_ptr<CVrxPToolbarMenuButton>(
        dynamic_cast<CVrxPToolbarMenuButton*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVrxPToolbarButton))));
}
} // namespace

TEST(ToolbarMenuButtonTest, ItsArchiveKeepsTheTearOffIdThePaletteAndTheSubItems)
{
    // The library owns its pool and deletes it when switched off.
    CVrxPTearOffIdPool& pool = *new CVrxPTearOffIdPool(800, 810);
    CVrxPTearOffIdPool::SetInstance(&pool);
    // The palette fields come back only under the current stored version. Under -1 and 7.0 the
    // loaded button keeps paletteMode FALSE and one row, although TRUE and 2 were set before
    // storing.
    const struct
    {
        int major;
        int minor;
        bool palette;
    } cases[] = {{-1, -1, false}, {7, 0, false}, {CVrxPWorkspace::storedMajorVersion,
                                                   CVrxPWorkspace::storedMinorVersion, true}};
    for (const auto& c : cases)
    {
        // The workspace is not passed to the archive or the button; its existence with these
        // version numbers is enough to change what is loaded, so it must be set up before
        // ThroughArchive runs.
        CVrxPWorkspace workspace;
        workspace.storedMajor = c.major;
        workspace.storedMinor = c.minor;
        HMENU hMenu = MakeMenu();
        CVrxPToolbarMenuButton button(kOpen, hMenu, 2, "&File");
        ::DestroyMenu(hMenu);
        button.AssignTearOffId(805);
        button.paletteMode = TRUE;
        button.paletteRows = 2;

        // Both buttons go at the end of each pass and release their ids, so the use count of 805
        // is two in each case instead of growing.
        const auto pLoaded = ThroughArchive(button);
        ASSERT_NE(nullptr, pLoaded) << "version " << c.major;
        EXPECT_EQ(805u, pLoaded->TearOffId());
        EXPECT_EQ(2, pool.UseCount(805)) << "the loaded button holds the id too";
        EXPECT_EQ(c.palette ? TRUE : FALSE, pLoaded->paletteMode) << "version " << c.major;
        EXPECT_EQ(c.palette ? 2 : 1, pLoaded->paletteRows) << "version " << c.major;
        // SameAs holds in the older versions too, where the palette fields differ, so it does not
        // compare them; that is why they are checked separately above.
        EXPECT_TRUE(pLoaded->SameAs(button)) << "the sub-items come back, submenus with theirs";
        const auto* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(pLoaded->SubItem(4));
        ASSERT_NE(nullptr, pMore);
        EXPECT_EQ(kDeep, pMore->SubItem(0)->commandId);
        EXPECT_STREQ("&Deep", (LPCTSTR)pMore->SubItem(0)->text);
    }
    EXPECT_EQ(0, pool.UseCount(805));
    // This deletes the pool, so the use count has to be read before it.
    CVrxPTearOffIdPool::SetInstance(nullptr);
}

TEST(ToolbarMenuButtonTest, TheMenuStoreKeepsASubmenusItems)
{
    CVrxPMenuStore store;
    HMENU hMenu = MakeMenu();
    CVrxPPopupMenuBar bar;
    ASSERT_TRUE(bar.FillFromMenu(hMenu, TRUE));
    // The menu handle is the key for both Store and Restore, so the menu is kept alive until the
    // store has been closed.
    ASSERT_TRUE(store.Store(hMenu, &bar));
    CVrxPPopupMenuBar restored;
    ASSERT_TRUE(store.Restore(hMenu, &restored));
    ASSERT_EQ(bar.ButtonCount(), restored.ButtonCount());
    // More was appended last, so it is the last button of the restored bar.
    const auto* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(restored.ButtonAt(restored.ButtonCount() - 1));
    ASSERT_NE(nullptr, pMore);
    ASSERT_EQ(1, pMore->SubItems().GetCount()) << "a restored submenu item still opens its submenu";
    EXPECT_EQ(kDeep, pMore->SubItem(0)->commandId);
    store.CloseAll();
    ::DestroyMenu(hMenu);
}
