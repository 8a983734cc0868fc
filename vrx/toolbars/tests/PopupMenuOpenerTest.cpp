// What a popup knows of what opened it: the opener's rectangle and window
// (a toolbar's menu button, a ribbon element), the popup a ribbon element
// sits in closing with the element's popup, and a popup's own edit taking
// the keys that the menu would otherwise take.
#include "controls/CEdit.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "DockedBarFrame.h"
#include "MenuTestFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Each call makes a new menu that the caller must destroy or hand over. Its three items let a test
// recognise it by its button count.
HMENU MakeMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, "&First");
    ::AppendMenu(hMenu, MF_STRING, 101, "&Second");
    ::AppendMenu(hMenu, MF_STRING, 102, "&Third");
    return hMenu;
}

class PopupMenuOpenerTest : public MenuFrameTest<>
{
};

class ClosingHostPopup : public CVrxPPopupMenu
{
public:
    // Set by each case before the popup is created; the override only passes the value on, so one
    // class serves both kinds of host.
    BOOL closesWithSubmenu = FALSE;
    BOOL ClosesWithSubmenu() const override { return closesWithSubmenu; }
};

class EditPopup : public CVrxPPopupMenu
{
public:
    // FALSE leaves the keys to the menu, TRUE gives them to a control inside the popup.
    BOOL focusable = FALSE;
    BOOL HasFocusableControls() const override { return focusable; }
};
} // namespace

// The menu store keeps what the user made of a menu shown without a button
// (a context menu); a button's menu is made of the button's own items,
// whatever the store holds for a menu of that handle.
TEST_F(PopupMenuOpenerTest, OnlyAMenuShownWithoutAButtonTakesItsStoredItems)
{
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    HMENU hButtonMenu = MakeMenu();
    ASSERT_EQ(0, bar.InsertButtonCopy(CVrxPToolbarMenuButton(0, hButtonMenu, -1, "&Menu"), 0));
    bar.RecalcBarLayout();
    // The button is fetched from the bar because the one passed to the insert was a temporary;
    // this is the object that a popup can name as its opener.
    auto* pButton = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
    ASSERT_NE(nullptr, pButton);
    HMENU hMenu = MakeMenu();
    CVrxPToolBar stored;
    // One stored button against the menu's three items: the button count alone tells where a popup
    // took its content from.
    stored.InsertButtonCopy(CVrxPToolbarButton(900, -1, "Stored"), 0);
    ASSERT_TRUE(CVrxPMenuStore::Global().Store(hMenu, &stored));
    for (const bool bFromButton : {false, true})
    {
        SCOPED_TRACE(bFromButton ? "from the button" : "without a button");
        auto* pPopup = new CVrxPPopupMenu;
        // Both rounds open the same handle, for which the store holds an entry. Only the opener
        // differs, so it alone must decide between 3 buttons and 1.
        if (bFromButton)
            pPopup->openingButton = pButton;
        ASSERT_NE(nullptr, OpenPopup(pPopup, hMenu));
        EXPECT_EQ(bFromButton ? 3 : 1, pPopup->MenuBar()->ButtonCount());
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    // The store is global and outlives the test, and Windows may give a destroyed menu's handle
    // value to a new menu. The entry is therefore removed before the handle is destroyed.
    CVrxPMenuStore::Global().Discard(hMenu);
    ::DestroyMenu(hMenu);
    ::DestroyMenu(hButtonMenu);
}

// Three openers in turn: a toolbar's button, a ribbon element and a bare point. For the first two
// the rectangle must come back in the client coordinates of the window returned with it.
TEST_F(PopupMenuOpenerTest, ParentButtonRectGivesTheOpenersWindowAndRectangle)
{
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    HMENU hSubmenu = MakeMenu();
    ASSERT_EQ(0, bar.InsertButtonCopy(CVrxPToolbarMenuButton(0, hSubmenu, -1, "&Menu"), 0));
    bar.RecalcBarLayout();
    auto* pButton = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(0));
    ASSERT_NE(nullptr, pButton);
    ASSERT_TRUE(pButton->DropDownPopup(&bar));
    // The popup pointer is waited for rather than assumed to be set as soon as DropDownPopup
    // returns.
    windriver::pump_until([pButton] { return pButton->popup != nullptr; });
    ASSERT_NE(nullptr, pButton->popup);
    RECT rect = {};
    EXPECT_EQ(&bar, pButton->popup->ParentButtonRect(&rect));
    EXPECT_EQ(pButton->rect, CRect(rect));
    pButton->popup->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });

    // An element near the bottom of the work area: a popup that does not
    // fit under it goes above it.
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    // The frame's client origin in screen coordinates; subtracting it turns a height on the screen
    // into one in the frame.
    CPoint origin(0, 0);
    frame.ClientToScreen(&origin);
    // The element is 22 high and ends 18 above the end of the work area. With a work area ending
    // at 1040 and an origin at 100 it runs from 900 to 922 in the frame, 1000 to 1022 on the
    // screen, which leaves no room for three items below.
    const CRect rectElement(20, rectWork.bottom - 40 - origin.y, 90, rectWork.bottom - 18 - origin.y);
    CVrxPRibbonButton element(200, "Element");
    element.SetHostWindow(&frame);
    element.SetElementRect(rectElement);
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The element is attached before the popup opens, so that the popup can already place itself
    // by the element's rectangle.
    element.AttachPopupMenu(pPopup);
    CRect rectOnScreen = rectElement;
    frame.ClientToScreen(&rectOnScreen);
    // The point asked for is the element's lower left corner, so a popup that ends at the
    // element's top must have been moved there by its own placing.
    ASSERT_NE(nullptr, OpenPopup(pPopup, MakeMenu(), CPoint(rectOnScreen.left, rectOnScreen.bottom)));
    EXPECT_EQ(&frame, pPopup->ParentButtonRect(&rect));
    EXPECT_EQ(rectElement, CRect(rect));
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    EXPECT_EQ(rectOnScreen.top, rectPopup.bottom)
        << "the popup (with its shade) that does not fit below its element stands on the element's top";
    pPopup->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });

    CVrxPPopupMenu* pAtPoint = OpenPopup(new CVrxPPopupMenu, MakeMenu());
    ASSERT_NE(nullptr, pAtPoint);
    EXPECT_EQ(nullptr, pAtPoint->ParentButtonRect(&rect)) << "opened from a point";
    pAtPoint->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    ::DestroyMenu(hSubmenu);
}

TEST_F(PopupMenuOpenerTest, ThePopupAnElementSitsInClosesWithItsPopupUnlessThePointerStaysOverIt)
{
    struct Case
    {
        BOOL closesWithSubmenu;
        bool pointerInside;
        bool hostStays;
        const char* why;
    };
    // Only a host that does not close with its submenus looks at the pointer. There is no row for
    // such a host with the pointer outside, as it would close on either ground.
    const Case cases[] = {
        {FALSE, true, true, "the pointer over the host keeps it open"},
        {FALSE, false, false, "the pointer gone, the host closes"},
        {TRUE, true, false, "a host that closes with its submenus"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        ClosingHostPopup* pHost = new ClosingHostPopup;
        pHost->closesWithSubmenu = c.closesWithSubmenu;
        // The menu's handle is not kept here, so the popup is told to destroy it.
        pHost->destroyMenuHandle = TRUE;
        pHost->noAnimation = TRUE;
        ASSERT_TRUE(pHost->CreatePopup(&frame, 120, 100, MakeMenu(), FALSE, TRUE));
        windriver::pump_until_painted(pHost->GetSafeHwnd());
        // Taken while the host is alive: after it closes, only the window handle can still be
        // asked about, not the object.
        const HWND hHost = pHost->GetSafeHwnd();
        CVrxPRibbonButton element(200, "Element");
        // Sitting in the host's bar is what ties the element, and through it the second popup, to
        // the host.
        element.SetHostWindow(pHost->MenuBar());
        element.SetElementRect(CRect(0, 0, 40, 18));
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        element.AttachPopupMenu(pPopup);
        pPopup->destroyMenuHandle = TRUE;
        pPopup->noAnimation = TRUE;
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 400, 100, MakeMenu(), FALSE, TRUE));
        windriver::pump_until_painted(pPopup->GetSafeHwnd());
        CRect rectHost;
        ::GetWindowRect(hHost, &rectHost);
        const CPoint pointer = c.pointerInside ? rectHost.CenterPoint() : CPoint(rectHost.right + 150, rectHost.bottom + 150);
        MoveMouseTo(pointer);
        // The outcome depends on where the pointer is as the popup goes, so the test waits until
        // the system reports it in place.
        windriver::pump_until([&] {
            CPoint now;
            return ::GetCursorPos(&now) && now == pointer;
        });
        pPopup->DestroyWindow();
        // The host's close is posted as the popup goes: the first messages
        // run show whether it came.
        windriver::pump_until([&] { return c.hostStays || !::IsWindow(hHost); });
        EXPECT_EQ(c.hostStays, ::IsWindow(hHost) != FALSE);
        EXPECT_EQ(nullptr, element.GetPopupMenu()) << "the element forgot the popup";
        // A host that was meant to stay is removed here, so that the next case starts without an
        // open popup.
        if (::IsWindow(hHost))
            ::DestroyWindow(hHost);
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
}

TEST_F(PopupMenuOpenerTest, APopupsOwnEditTakesTheKeysOnlyWhenThePopupSaysSo)
{
    struct Case
    {
        BOOL focusable;
        const char* text;
        bool hotMoved;
    };
    // In the first case the menu takes both keys: the hot item moves and the edit stays empty. In
    // the second the edit receives the 'a' and the hot item stays where it was.
    const Case cases[] = {
        {FALSE, "", true},
        {TRUE, "a", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.focusable ? "focusable controls" : "menu keys");
        EditPopup* pPopup = new EditPopup;
        pPopup->focusable = c.focusable;
        ASSERT_NE(nullptr, OpenPopup(pPopup, MakeMenu()));
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 60, 20), pPopup, 500));
        CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
        // Starting from item 0, any other hot index afterwards means that the menu acted on the
        // Down key.
        bar.SetHotItem(0);
        // The keys are posted, not sent, so they pass through the message loop, where the popup
        // can take them first. A sent message would go straight to the edit.
        edit.PostMessage(WM_KEYDOWN, VK_DOWN, 1);
        edit.PostMessage(WM_CHAR, 'a', 1);
        windriver::pump();
        CString text;
        edit.GetWindowText(text);
        EXPECT_STREQ(c.text, text.GetString());
        EXPECT_EQ(c.hotMoved, bar.GetHotIndex() != 0);
        // The edit is a local object and a child of the popup, so its window is destroyed before
        // the popup closes.
        edit.DestroyWindow();
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
}
