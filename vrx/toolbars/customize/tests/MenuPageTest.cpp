// The customise sheet's Menu page: when it is there, the animation and
// shade options it writes back as the sheet closes, the application menus
// it lists and shows on the menu bar, the reset of the default menu, and
// the context-menu preview that keeps its items and its place and takes
// commands dragged into it from the Commands page.

#include "app/CWinApp.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "frames/CMultiDocTemplate.h"
#include "gdi/CClientDC.h"
#include "gdi/CFont.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPCustomizeCommandList.h"
#include "toolbars/customize/CVrxPCustomizePage.h"
#include "toolbars/customize/CVrxPMenuPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "MenuPageTestResources.h"
#include "toolbars/tests/DragWithMouse.h"
#include "toolbars/tests/MenuTestFrame.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace
{
int WindowWidth(HWND hWnd)
{
    RECT rect = {};
    ::GetWindowRect(hWnd, &rect);
    return rect.right - rect.left;
}

// The title's width in the caption's font.
int CaptionTextWidth(const CString& title)
{
    NONCLIENTMETRICS metrics = {};
    // The call uses cbSize to tell which layout of the structure it is given, so it must be set
    // beforehand.
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    CFont font;
    font.CreateFontIndirect(&metrics.lfCaptionFont);
    // A null window gives a device context for the whole screen, enough to measure text without a
    // window.
    CClientDC dc(nullptr);
    CFont* pOld = dc.SelectObject(&font);
    const int nWidth = dc.GetTextExtent(title).cx;
    // The old font goes back in before the locals are destroyed, since a font must not be deleted
    // while it is selected into a device context.
    dc.SelectObject(pOld);
    return nWidth;
}

// The item rectangle is in the list's client coordinates and mouse input needs screen ones. The
// row must be scrolled into view for the point to hit it.
CPoint OnRow(CListBox& list, int nRow)
{
    CRect rect;
    list.GetItemRect(nRow, &rect);
    list.ClientToScreen(&rect);
    return rect.CenterPoint();
}

// Sends real input to the window's centre, so the window must not be covered there. The effect
// arrives when messages are next pumped.
void ClickOn(CWnd* pWindow)
{
    CRect rect;
    pWindow->GetWindowRect(&rect);
    const CPoint point(rect.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

CString ItemText(CComboBox& combo, int nItem)
{
    CString text;
    combo.GetLBText(nItem, text);
    return text;
}

// A test opens the sheet with Open(), works the Menu page through Combo() and Choose() or by real
// mouse input, and closes it with Close(), where choices are written back and the bar's menu is
// restored. The menu bar is added by the tests that want one, since the page's presence depends on
// it. Several tests open the sheet more than once to see what was kept.
class MenuPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These are statics shared by the whole process and a closing sheet writes to them, so
        // they are saved here and put back in TearDown.
        m_savedAnimation = CVrxPToolBar::menuAnimation;
        m_savedShadows = CVrxPToolBar::menuShadows;
        m_savedPosition = CVrxPMenuPage::previewPosition;
        ASSERT_TRUE(frame.Create(nullptr, "menu page", WS_OVERLAPPEDWINDOW, CRect(20, 20, 720, 520)));
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
        // A loaded menu is this test's own copy: items can be deleted from it while the resource
        // stays whole for a later load.
        m_hDefault = ::LoadMenu(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDR_MENU_PAGE_DEFAULT));
        ASSERT_NE(nullptr, m_hDefault);
    }
    void TearDown() override
    {
        // The sheet goes first, because closing it still works on the bar and its menus. The bar
        // and frame follow, then the menu they used. The saved statics come last, or the closing
        // sheet would overwrite them.
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        // A reset destroys the old default menu, and a test that stops early may leave its handle
        // here, so it is checked before being destroyed.
        if (::IsMenu(m_hDefault))
            ::DestroyMenu(m_hDefault);
        CVrxPToolBar::menuAnimation = m_savedAnimation;
        CVrxPToolBar::menuShadows = m_savedShadows;
        CVrxPMenuPage::previewPosition = m_savedPosition;
    }

    void AddMenuBar()
    {
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        // The bar, the frame and the frame's helper are all given the same default menu. A reset
        // has to replace it in each of the three places.
        bar.SetDefaultMenuId(IDR_MENU_PAGE_DEFAULT);
        bar.BuildFromMenu(m_hDefault, TRUE, FALSE);
        frame.m_hMenuDefault = m_hDefault;
        frame.GetFrameHelper().defaultMenu = m_hDefault;
    }

    // The sheet open on its Menu page; null when it has none.
    CVrxPMenuPage* Open(UINT nFlags)
    {
        // Each call makes a new sheet, so page pointers from an earlier Open() must not be used
        // again.
        pSheet = new CVrxPToolbarCustomize(&frame, TRUE, nFlags);
        // An EXPECT and not an ASSERT, since gtest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(pSheet->Create());
        CVrxPMenuPage* pPage = pSheet->GetMenuPage();
        if (pPage != nullptr)
            pSheet->SetActivePage(pPage);
        windriver::pump();
        return pPage;
    }
    void Close()
    {
        pSheet->DestroyWindow();
        windriver::pump();
    }
    CComboBox& Combo(CVrxPMenuPage& page, int nID)
    {
        // The id must name a combo box on the page, because the cast checks nothing.
        return *static_cast<CComboBox*>(CWnd::FromHandle(page.GetDlgItem(nID)->GetSafeHwnd()));
    }
    // As a pick in the list does: the selection, then its notification.
    void Choose(CVrxPMenuPage& page, int nID, int nItem)
    {
        // CB_SETCURSEL does not notify the parent, so the page would miss the choice. The
        // WM_COMMAND below carries the control id in the low word and CBN_SELCHANGE in the high
        // word, as a user's pick does.
        CWnd* pCombo = page.GetDlgItem(nID);
        pCombo->SendMessage(CB_SETCURSEL, nItem);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
        windriver::pump();
    }
    // IsWindowVisible also needs the parents to be visible, so the answer means something while
    // the Menu page is the active one.
    BOOL Shown(CVrxPMenuPage& page, int nID) { return page.GetDlgItem(nID)->IsWindowVisible(); }
    // The page shows the "Edit area" context menu's preview, to the right of
    // the sheet; the preview, or null (and the page, when it opened).
    CVrxPPopupMenu* PreviewBesideSheet(CVrxPContextMenuManager& manager, CVrxPMenuPage*& pPage)
    {
        AddMenuBar();
        // The menu is registered before the sheet opens so that the page can list it. If
        // registering fails, no sheet is opened and pPage keeps the caller's value.
        if (!manager.RegisterMenu("Edit area", IDR_MENU_PAGE_CONTEXT) || (pPage = Open(0x2F)) == nullptr)
            return nullptr;
        // The sheet moves to a fixed corner and the preview is placed 40 pixels to its right, so
        // real clicks and drags reach either without one covering the other.
        pSheet->SetWindowPos(nullptr, 20, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        CRect rectSheet;
        pSheet->GetWindowRect(&rectSheet);
        // Has to be set before the choice below, since a preview opens at this position.
        CVrxPMenuPage::previewPosition = CPoint(rectSheet.right + 40, rectSheet.top);
        // Row 0 is the hyphen line that stands for no menu; row 1 is the menu just registered.
        Choose(*pPage, VrxPIdcContextMenus, 1);
        return pPage->GetPreview();
    }

    int m_savedAnimation = 0;
    BOOL m_savedShadows = FALSE;
    CPoint m_savedPosition;
    HMENU m_hDefault = NULL;
    TestMdiFrame frame;
    CVrxPMenuBar bar;
    CVrxPToolbarCustomize* pSheet = nullptr;
};
} // namespace

TEST_F(MenuPageTest, ThePageNeedsAMenuBarOrContextMenus)
{
    EXPECT_EQ(nullptr, Open(0x2F)) << "neither";
    Close();
    {
        // The block limits the manager's life: once it ends, the last part of the test runs with a
        // menu bar and no context menus. The sheet is closed inside it, while the manager still
        // exists.
        CVrxPContextMenuManager manager;
        CVrxPMenuPage* pPage = Open(0x2F);
        ASSERT_NE(nullptr, pPage) << "context menus alone";
        EXPECT_FALSE(pPage->GetDlgItem(VrxPIdcApplicationMenus)->IsWindowEnabled());
        EXPECT_FALSE(pPage->GetDlgItem(VrxPIdcResetApplicationMenu)->IsWindowEnabled());
        CString description;
        pPage->GetDlgItemText(VrxPIdcMenuDescription, description);
        EXPECT_STREQ("Can't customize menues!", description);
        EXPECT_FALSE(pPage->GetDlgItem(VrxPIdcContextMenus)->IsWindowEnabled()) << "no menu registered";
        Close();
    }
    AddMenuBar();
    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage) << "a menu bar alone";
    EXPECT_EQ(&bar, pPage->GetMenuBar());
    for (int nID : {VrxPIdcContextMenus, VrxPIdcContextMenuLabel, VrxPIdcContextMenuHint, VrxPIdcResetContextMenu})
        EXPECT_FALSE(Shown(*pPage, nID)) << nID << " is hidden without context menus";
}

// A menu bar in a frame of a kind that keeps none of its own is the one the
// page edits, unless the sheet's frame has its own.
TEST_F(MenuPageTest, ThePageEditsTheFramesMenuBarElseAnyOther)
{
    // With context menus present the page is there whether or not a bar is found, so the checks
    // are about which bar it picks.
    CVrxPContextMenuManager manager;
    // A plain frame deletes itself as its window goes.
    CFrameWnd* pOther = new CFrameWnd;
    ASSERT_TRUE(pOther->Create(nullptr, "plain", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CVrxPMenuBar otherBar;
    ASSERT_TRUE(otherBar.CreateWithDefaultStyle(pOther, 0x50402808, 0xE806));
    otherBar.BuildFromMenu(m_hDefault, TRUE, FALSE);
    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(&otherBar, pPage->GetMenuBar()) << "the plain frame's";
    EXPECT_TRUE(pPage->GetDlgItem(VrxPIdcApplicationMenus)->IsWindowEnabled());
    Close();
    // Now two bars exist at once, and the one in the sheet's own frame must win.
    AddMenuBar();
    pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(&bar, pPage->GetMenuBar()) << "the sheet's frame's own";
    Close();
    // The bar is a local object with a window inside pOther, so its window is taken down before
    // the parent's.
    otherBar.DestroyWindow();
    pOther->DestroyWindow();
}

TEST_F(MenuPageTest, TheAnimationAndShadeChoicesAreWrittenBackAsTheSheetCloses)
{
    AddMenuBar();
    struct Case
    {
        // The stored setting before the sheet opens, the row picked in the list, and the setting
        // expected after it closes.
        int nStart;
        int nChosen;
        int nStored;
    };
    // Rows 0 to 3 are stored under their own number, while row 4, "[Default]", stands for
    // systemMenuAnimation. The first case therefore starts on row 4 and stores 3; the second
    // starts on row 1, picks row 4 and stores systemMenuAnimation.
    for (const Case& c : {Case{CVrxPToolBar::systemMenuAnimation, 3, 3}, Case{1, 4, CVrxPToolBar::systemMenuAnimation},
                          Case{2, 0, 0}})
    {
        // Set before Open(), because the page takes its starting selection and check mark from
        // these statics.
        CVrxPToolBar::menuAnimation = c.nStart;
        CVrxPToolBar::menuShadows = TRUE;
        CVrxPMenuPage* pPage = Open(0x2F);
        ASSERT_NE(nullptr, pPage);
        CComboBox& animations = Combo(*pPage, VrxPIdcMenuAnimations);
        ASSERT_EQ(5, animations.GetCount());
        EXPECT_STREQ("[Default]", ItemText(animations, 4));
        const int nShown = c.nStart == CVrxPToolBar::systemMenuAnimation ? 4 : c.nStart;
        EXPECT_EQ(nShown, animations.GetCurSel()) << c.nStart;
        EXPECT_EQ(BST_CHECKED, pPage->IsDlgButtonChecked(VrxPIdcMenuShadows));

        Choose(*pPage, VrxPIdcMenuAnimations, c.nChosen);
        ClickOn(pPage->GetDlgItem(VrxPIdcMenuShadows));
        ASSERT_TRUE(windriver::pump_until([&] { return pPage->IsDlgButtonChecked(VrxPIdcMenuShadows) == BST_UNCHECKED; },
                                     5000));
        // Until Close() the new choices live in the page's controls alone; the statics still hold
        // the starting values.
        EXPECT_EQ(c.nStart, CVrxPToolBar::menuAnimation) << "nothing changes before the sheet closes";
        EXPECT_TRUE(CVrxPToolBar::menuShadows);
        Close();
        EXPECT_EQ(c.nStored, CVrxPToolBar::menuAnimation) << c.nChosen;
        EXPECT_FALSE(CVrxPToolBar::menuShadows);
    }
}

TEST_F(MenuPageTest, WithoutTheirFlagsTheOptionsAreHiddenAndKeptAsTheyWere)
{
    AddMenuBar();
    CVrxPToolBar::menuAnimation = 2;
    CVrxPToolBar::menuShadows = FALSE;
    // Takes the two option bits out of the flags and leaves the others as they are.
    CVrxPMenuPage* pPage = Open(0x2F & ~(CVrxPToolbarCustomize::optionMenuShadows |
                                         CVrxPToolbarCustomize::optionMenuAnimations));
    ASSERT_NE(nullptr, pPage);
    for (int nID : {VrxPIdcMenuShadows, VrxPIdcMenuAnimations, VrxPIdcMenuAnimationsLabel})
        EXPECT_FALSE(Shown(*pPage, nID)) << nID;
    // A hidden control was never offered to the user, so closing must not write its state over the
    // stored settings.
    Close();
    EXPECT_EQ(2, CVrxPToolBar::menuAnimation);
    EXPECT_FALSE(CVrxPToolBar::menuShadows);
}

TEST_F(MenuPageTest, DocumentMenusAreListedOnceAndShownOnTheBarUntilTheSheetCloses)
{
    CWinApp app("korvo vrx menu page test");
    CMultiDocTemplate* pFirst = new CMultiDocTemplate(IDR_MENU_PAGE_DOCUMENT, nullptr, nullptr, nullptr);
    app.AddDocTemplate(pFirst);
    // A second template on the same menu resource: the list must come to two rows, not three.
    app.AddDocTemplate(new CMultiDocTemplate(IDR_MENU_PAGE_DOCUMENT, nullptr, nullptr, nullptr));
    ASSERT_NE(nullptr, pFirst->m_hMenuShared);
    AddMenuBar();
    // The bar starts on the document's menu, so the page should open on row 0 and Close() has
    // something other than the default to return to.
    bar.BuildFromMenu(pFirst->m_hMenuShared, FALSE, FALSE);

    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    CComboBox& menus = Combo(*pPage, VrxPIdcApplicationMenus);
    ASSERT_EQ(2, menus.GetCount()) << "the shared resource once, and the default menu";
    EXPECT_STREQ("Text Document", ItemText(menus, 0));
    EXPECT_STREQ("Default Menu", ItemText(menus, 1));
    EXPECT_EQ(0, menus.GetCurSel()) << "the menu the bar showed";
    CString description;
    pPage->GetDlgItemText(VrxPIdcMenuDescription, description);
    EXPECT_STREQ("Plain text file", description);
    // Opening the page already stores the bar's current buttons under their menu's handle, which
    // lets a later switch away be undone.
    EXPECT_TRUE(CVrxPMenuStore::Global().HasStored(pFirst->m_hMenuShared)) << "the starting menu is kept";

    Choose(*pPage, VrxPIdcApplicationMenus, 1);
    EXPECT_EQ(m_hDefault, bar.GetCurrentMenu());
    pPage->GetDlgItemText(VrxPIdcMenuDescription, description);
    EXPECT_STREQ("Default application menu. Appears when no documents are open.", description);
    Close();
    EXPECT_EQ(pFirst->m_hMenuShared, bar.GetCurrentMenu()) << "the menu shown before the sheet opened";

    // The active document changes while the default menu is shown.
    pPage = Open(0x2F);
    Choose(*pPage, VrxPIdcApplicationMenus, 1);
    ASSERT_EQ(m_hDefault, bar.GetCurrentMenu());
    // Selecting by template stands for a document being activated: the page stores the default
    // menu's buttons, then moves the bar and the list to row 0.
    EXPECT_TRUE(pPage->SelectDocTemplate(pFirst, TRUE));
    EXPECT_EQ(pFirst->m_hMenuShared, bar.GetCurrentMenu());
    EXPECT_EQ(0, Combo(*pPage, VrxPIdcApplicationMenus).GetCurSel());
    EXPECT_TRUE(CVrxPMenuStore::Global().HasStored(m_hDefault)) << "the edits of the menu left are kept";
    // This template was never added to the application, so the list has no row for it; the call
    // returns FALSE and leaves the selection alone.
    CMultiDocTemplate unlisted(IDR_MENU_PAGE_DEFAULT, nullptr, nullptr, nullptr);
    EXPECT_FALSE(pPage->SelectDocTemplate(&unlisted, TRUE));
    EXPECT_EQ(0, Combo(*pPage, VrxPIdcApplicationMenus).GetCurSel());
    Close();
    // SelectDocTemplate with TRUE changed what Close() goes back to: it is now the default menu,
    // which was on the bar when the call came, and not the document's menu from before the sheet
    // opened.
    EXPECT_EQ(m_hDefault, bar.GetCurrentMenu()) << "the menu the bar showed when the document changed";
}

TEST_F(MenuPageTest, AMenuTheBarLeftByItselfKeepsItsOwnButtons)
{
    CWinApp app("korvo vrx menu page test");
    CMultiDocTemplate* pDocument = new CMultiDocTemplate(IDR_MENU_PAGE_DOCUMENT, nullptr, nullptr, nullptr);
    app.AddDocTemplate(pDocument);
    AddMenuBar();
    bar.BuildFromMenu(pDocument->m_hMenuShared, FALSE, FALSE);
    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    Choose(*pPage, VrxPIdcApplicationMenus, 1);
    ASSERT_EQ(m_hDefault, bar.GetCurrentMenu());
    // The user drops Cut beside File on the default menu.
    bar.InsertButtonCopy(CVrxPToolbarButton(ID_MENU_PAGE_CUT, -1, "Cut"));
    // File from the default menu and the dropped Cut make two.
    ASSERT_EQ(2, bar.ButtonCount());
    // A document comes forward: the bar shows its menu by itself.
    bar.BuildFromMenu(pDocument->m_hMenuShared, FALSE, FALSE);
    // The page was not told of this change and its list still stands on the default menu. On
    // closing it must not store the bar's present buttons under the default menu's handle.
    ASSERT_EQ(pDocument->m_hMenuShared, bar.GetCurrentMenu());
    Close();

    // Building the default menu again brings back its stored buttons. The document's menu also has
    // two, so the count alone could not tell them apart; the command id at index 1 does.
    bar.BuildFromMenu(m_hDefault, FALSE, FALSE);
    ASSERT_EQ(2, bar.ButtonCount());
    EXPECT_EQ(static_cast<UINT>(ID_MENU_PAGE_CUT), bar.ButtonAt(1)->commandId)
        << "the default menu has its own buttons, not the document's File and Edit";
}

TEST_F(MenuPageTest, ResettingTheDefaultMenuGivesTheFrameAFreshCopy)
{
    AddMenuBar();
    ::DeleteMenu(::GetSubMenu(m_hDefault, 0), 0, MF_BYPOSITION);
    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    // Kept for comparison, because a finished reset replaces the frame's handle and destroys this
    // menu.
    const HMENU hOld = m_hDefault;
    const DWORD pid = ::GetCurrentProcessId();
    std::string question;
    // The confirmation box blocks this thread inside its own modal loop, so a second thread has to
    // press Yes. It starts before the click that brings the box up.
    std::thread answer([pid, &question] { question = windriver::answer_message_box(pid, IDYES); });
    ClickOn(pPage->GetDlgItem(VrxPIdcResetApplicationMenu));
    const bool bReset = windriver::pump_until([&] { return frame.m_hMenuDefault != hOld; }, 8000);
    // Joined before the assertion: an early return with the thread still joinable would end the
    // whole process.
    answer.join();
    ASSERT_TRUE(bReset);
    // Position 0 means the text begins this way; more may follow it.
    EXPECT_EQ(0u, question.find("All your changes will be lost! Do you really want to reset the menu 'Default Menu'?"))
        << question;
    const HMENU hNew = frame.m_hMenuDefault;
    EXPECT_EQ(hNew, bar.GetDefaultMenu());
    EXPECT_EQ(hNew, bar.GetCurrentMenu());
    EXPECT_EQ(hNew, frame.GetFrameHelper().defaultMenu) << "the frame falls back on the fresh copy";
    EXPECT_FALSE(::IsMenu(hOld)) << "the old copy is gone";
    // The File popup's one item was deleted from the old copy, which left it at 0. A count of 1
    // shows that the menu came from the resource again.
    EXPECT_EQ(1, ::GetMenuItemCount(::GetSubMenu(hNew, 0))) << "the item removed from the old copy is back";
    EXPECT_FALSE(CVrxPMenuStore::Global().HasStored(hOld));
    Close();
    // The page had noted the old handle as the menu to restore on closing. That menu no longer
    // exists, so the note must have moved to the new one.
    EXPECT_EQ(hNew, bar.GetCurrentMenu()) << "the fresh copy took the starting menu's place";
    // Hands the new menu to TearDown, which destroys whatever m_hDefault names.
    m_hDefault = hNew;
}

TEST_F(MenuPageTest, APreviewKeepsItsItemsAndItsPlaceForTheNextOne)
{
    AddMenuBar();
    CVrxPContextMenuManager manager;
    ASSERT_TRUE(manager.RegisterMenu("Edit area", IDR_MENU_PAGE_CONTEXT));
    // A known starting place, different from the one the preview is moved to below.
    CVrxPMenuPage::previewPosition = CPoint(100, 100);
    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    CComboBox& contexts = Combo(*pPage, VrxPIdcContextMenus);
    // The hyphen line and the one registered menu.
    ASSERT_EQ(2, contexts.GetCount());
    EXPECT_STREQ("Edit area", ItemText(contexts, 1));
    EXPECT_FALSE(pPage->GetDlgItem(VrxPIdcResetContextMenu)->IsWindowEnabled());

    Choose(*pPage, VrxPIdcContextMenus, 1);
    CVrxPPopupMenu* pPreview = pPage->GetPreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(IDR_MENU_PAGE_CONTEXT, pPage->GetPreviewMenuId());
    EXPECT_TRUE(pPage->GetDlgItem(VrxPIdcResetContextMenu)->IsWindowEnabled());
    EXPECT_EQ(2, pPreview->MenuBar()->ButtonCount()) << "Cut and Copy";
    // The handle is taken while the preview lives, as the preview is gone when the store and the
    // menu are checked.
    const HMENU hContent = pPreview->MenuHandle();
    pPreview->SetWindowPos(nullptr, 150, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Close();
    // Closing the sheet closes the preview with it and records its top left corner for the next
    // one.
    EXPECT_EQ(CPoint(150, 160), CVrxPMenuPage::previewPosition);
    EXPECT_TRUE(CVrxPMenuStore::Global().HasStored(hContent));
    EXPECT_TRUE(::IsMenu(hContent)) << "the manager's menu outlives the preview";

    pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    Choose(*pPage, VrxPIdcContextMenus, 1);
    ASSERT_NE(nullptr, pPage->GetPreview());
    CRect rect;
    pPage->GetPreview()->GetWindowRect(&rect);
    EXPECT_EQ(CPoint(150, 160), rect.TopLeft());

    // The preview goes away while the page stays open, so the page has to drop its pointer and
    // menu id, return the list to row 0 and disable the reset button.
    pPage->GetPreview()->DestroyWindow();
    windriver::pump();
    EXPECT_EQ(nullptr, pPage->GetPreview());
    EXPECT_EQ(0u, pPage->GetPreviewMenuId());
    EXPECT_EQ(0, Combo(*pPage, VrxPIdcContextMenus).GetCurSel()) << "back on the hyphen line";
    EXPECT_FALSE(pPage->GetDlgItem(VrxPIdcResetContextMenu)->IsWindowEnabled());
}

// The close box on the preview's caption closes it as the sheet closing
// does: its items and its place are kept, and the page shows no context
// menu chosen.
TEST_F(MenuPageTest, ThePreviewsCloseBoxClosesItAndKeepsItsItemsAndPlace)
{
    CVrxPContextMenuManager manager;
    CVrxPMenuPage* pPage = nullptr;
    CVrxPPopupMenu* pPreview = PreviewBesideSheet(manager, pPage);
    ASSERT_NE(nullptr, pPage);
    ASSERT_NE(nullptr, pPreview);
    // The window and menu handles are copied because pPreview must not be used once the click has
    // closed the window.
    const HWND hPreview = pPreview->GetSafeHwnd();
    const HMENU hContent = pPreview->MenuHandle();
    ASSERT_TRUE(windriver::pump_until_painted(hPreview));
    CRect rectPreview;
    pPreview->GetWindowRect(&rectPreview);
    CRect rectCloseBox;
    // Asks the window about each pixel in a 40 by 40 square at its top right corner and joins
    // those that answer HTCLOSE, so the test does not depend on the theme's button size.
    // WM_NCHITTEST takes screen coordinates, as rectPreview holds.
    for (int y = rectPreview.top; y < rectPreview.top + 40; y++)
        for (int x = rectPreview.right - 40; x < rectPreview.right; x++)
            if (pPreview->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                rectCloseBox.UnionRect(rectCloseBox, CRect(x, y, x + 1, y + 1));
    ASSERT_FALSE(rectCloseBox.IsRectEmpty()) << "the caption has a close box";
    ClickAt(rectCloseBox.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return !::IsWindow(hPreview); })) << "the close box closes it";
    EXPECT_EQ(nullptr, pPage->GetPreview());
    EXPECT_EQ(0, Combo(*pPage, VrxPIdcContextMenus).GetCurSel()) << "back on the hyphen line";
    EXPECT_FALSE(pPage->GetDlgItem(VrxPIdcResetContextMenu)->IsWindowEnabled());
    // The window was not moved, so the corner measured before the click is the one to be kept.
    EXPECT_EQ(rectPreview.TopLeft(), CVrxPMenuPage::previewPosition);
    EXPECT_TRUE(CVrxPMenuStore::Global().HasStored(hContent));
    Close();
    // Off the place the next test's preview opens at: a pointer left
    // resting there put that test's frame over its sheet, where it clicks.
    windriver::point_at(CPoint(5, 5));
}

// The preview is a captioned window titled with the menu's name that stays
// open while the user works in the sheet: a press on the Commands tab and
// on its lists leaves it open, the keys typed there reach the lists, a
// command dragged from the list lands in it, and it moves by its caption
// without taking the activation. Its items and its place are kept.
TEST_F(MenuPageTest, APreviewStaysOpenForACommandDraggedInFromTheCommandsPage)
{
    // Dragging a command out of the list goes through OLE, which must be initialised on this
    // thread; the matching call ends the test.
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    CVrxPContextMenuManager manager;
    CVrxPMenuPage* pPage = nullptr;
    CVrxPPopupMenu* pPreview = PreviewBesideSheet(manager, pPage);
    ASSERT_NE(nullptr, pPage);
    ASSERT_NE(nullptr, pPreview);
    const HWND hPreview = pPreview->GetSafeHwnd();
    CString title;
    pPreview->GetWindowText(title);
    EXPECT_STREQ("Edit area", title.GetString());
    EXPECT_EQ(static_cast<DWORD>(WS_CAPTION | WS_SYSMENU), pPreview->GetStyle() & (WS_CAPTION | WS_SYSMENU));
    ASSERT_TRUE(windriver::pump_until_painted(hPreview));
    // The least width is the title in the caption's font plus one small icon and one caption
    // button.
    EXPECT_GE(WindowWidth(hPreview),
              CaptionTextWidth(title) + ::GetSystemMetrics(SM_CXSMICON) + ::GetSystemMetrics(SM_CXSIZE))
        << "the caption shows its icon, the whole title and its close box";

    // Tab 0 is the Commands page. Its rectangle comes in the tab control's client coordinates and
    // is mapped to the screen as two points, its top left and bottom right corners.
    CRect rectTab;
    ::SendMessage(pSheet->GetTabControl(), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rectTab));
    ::MapWindowPoints(pSheet->GetTabControl(), NULL, reinterpret_cast<LPPOINT>(&rectTab), 2);
    ClickAt(rectTab.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return pSheet->GetActivePage() == pSheet->GetCommandsPage(); }))
        << "the Commands tab turns the page";
    ASSERT_EQ(pPreview, pPage->GetPreview()) << "a press in the sheet leaves the preview open";
    CVrxPCustomizePage& commands = *pSheet->GetCommandsPage();
    CListBox& categories = commands.GetCategoryList();
    ClickAt(OnRow(categories, 0));
    // The focus is waited for as well as the selection, since the arrow keys below go to the
    // focused window.
    ASSERT_TRUE(windriver::pump_until([&] { return categories.GetCurSel() == 0 && ::GetFocus() == categories.m_hWnd; }));
    TypeKey(VK_DOWN);
    EXPECT_TRUE(windriver::pump_until([&] { return categories.GetCurSel() == 1; })) << "the list takes its keys";
    TypeKey(VK_UP);
    // Down and up again ends on row 0, with its commands loaded anew. The count is checked before
    // the text is read, because the list may still be in the middle of changing.
    ASSERT_TRUE(windriver::pump_until([&] {
        CString row;
        if (categories.GetCurSel() == 0 && commands.GetCommandList().GetCount() == 1)
            commands.GetCommandList().GetText(0, row);
        return row == "New";
    })) << "File: New";

    CVrxPPopupMenuBar& items = *pPreview->MenuBar();
    ASSERT_EQ(2, items.ButtonCount());
    // The drop point is 3 pixels above the lower edge of the second item. In that lower part the
    // command goes in after the item, so it lands at index 2.
    CPoint to = items.ButtonAt(1)->rect.CenterPoint();
    to.y = items.ButtonAt(1)->rect.bottom - 3;
    items.ClientToScreen(&to);
    DragWithMouse(OnRow(commands.GetCommandList(), 0), to);
    ASSERT_TRUE(::IsWindow(hPreview)) << "the drag leaves the preview open";
    ASSERT_EQ(3, items.ButtonCount()) << "the command dropped into the preview";
    EXPECT_EQ(static_cast<UINT>(ID_MENU_PAGE_NEW), items.ButtonAt(2)->commandId);
    EXPECT_EQ(-1, items.GetHotIndex()) << "the item the drop went by is not left lit";

    // Noted before the caption is dragged, to show afterwards that moving the preview did not
    // bring it to the foreground.
    const HWND hForeground = ::GetForegroundWindow();
    CRect rectBefore;
    pPreview->GetWindowRect(&rectBefore);
    // A point far enough in to clear the icon and the frame's edge. The hit test confirms that it
    // is caption before the drag relies on it.
    const CPoint caption(rectBefore.left + 30, rectBefore.top + ::GetSystemMetrics(SM_CYFRAME) + 6);
    ASSERT_EQ(HTCAPTION, pPreview->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)));
    DragWithMouse(caption, caption + CSize(60, 40));
    CRect rectAfter;
    // The wait fills rectAfter on each try, and the last value serves the position checks further
    // down.
    EXPECT_TRUE(windriver::pump_until([&] {
        pPreview->GetWindowRect(&rectAfter);
        return rectAfter.TopLeft() == rectBefore.TopLeft() + CSize(60, 40);
    })) << "moved by its caption to " << rectAfter.left << ", " << rectAfter.top;
    EXPECT_EQ(hForeground, ::GetForegroundWindow()) << "the preview never takes the activation";
    EXPECT_EQ(3, pPreview->MenuBar()->ButtonCount());

    Close();
    EXPECT_EQ(rectAfter.TopLeft(), CVrxPMenuPage::previewPosition);
    pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    Choose(*pPage, VrxPIdcContextMenus, 1);
    ASSERT_NE(nullptr, pPage->GetPreview());
    // The reopened preview is a new window, so its third button can only have come from the stored
    // items: Cut, Copy and the dropped New.
    EXPECT_EQ(3, pPage->GetPreview()->MenuBar()->ButtonCount()) << "the dropped command is kept";
    CRect rectAgain;
    pPage->GetPreview()->GetWindowRect(&rectAgain);
    EXPECT_EQ(rectAfter.TopLeft(), rectAgain.TopLeft());
    Close();
    ::OleUninitialize();
}

TEST_F(MenuPageTest, AMenuTheListLacksStaysOnTheBarWithTheButtonsDroppedThere)
{
    AddMenuBar();
    CWinApp app("korvo vrx menu page test");
    CMultiDocTemplate* pTemplate = new CMultiDocTemplate(IDR_MENU_PAGE_DOCUMENT, nullptr, nullptr, nullptr);
    app.AddDocTemplate(pTemplate);
    // A window's own menu, as korvo's plug-in windows have.
    HMENU hOwn = ::LoadMenu(::GetModuleHandle(NULL), MAKEINTRESOURCE(IDR_MENU_PAGE_CONTEXT));
    // This menu is neither a template's nor the default, so the page's list has no row for it.
    bar.BuildFromMenu(hOwn, FALSE, FALSE);
    bar.InsertButtonCopy(CVrxPToolbarButton(4711, -1, "Extra"));
    // Looks for the added button by its command id wherever it stands on the bar.
    const auto holdsExtra = [this] {
        for (int i = 0; i < bar.ButtonCount(); i++)
            if (bar.ButtonAt(i)->commandId == 4711)
                return true;
        return false;
    };
    ASSERT_TRUE(holdsExtra());

    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    // A combo box reports -1 when no row is selected. The page leaves the bar as it is instead of
    // switching it to a listed menu.
    EXPECT_EQ(-1, Combo(*pPage, VrxPIdcApplicationMenus).GetCurSel()) << "none of the listed menus";
    CString description;
    pPage->GetDlgItemText(VrxPIdcMenuDescription, description);
    EXPECT_TRUE(description.IsEmpty()) << description.GetString();
    EXPECT_EQ(hOwn, bar.GetCurrentMenu());
    EXPECT_TRUE(holdsExtra()) << "the bar is left as it was";

    // Leaving the unlisted menu must store its buttons, Extra among them, or Close() could not
    // bring them back.
    Choose(*pPage, VrxPIdcApplicationMenus, 1);
    ASSERT_EQ(m_hDefault, bar.GetCurrentMenu());
    EXPECT_FALSE(holdsExtra());
    Close();
    EXPECT_EQ(hOwn, bar.GetCurrentMenu());
    EXPECT_TRUE(holdsExtra()) << "the menu comes back with what the user made of it";
    // The bar still shows hOwn, so its window goes before that menu is destroyed; TearDown would
    // come too late for this.
    bar.DestroyWindow();
    ::DestroyMenu(hOwn);
}

// A reset of the menu bar while the page is open: the page shows the menu of
// the active document type again (none is active: the default menu).
TEST_F(MenuPageTest, AResetOfTheMenuBarHasThePagePickTheActiveDocumentsMenuAgain)
{
    CWinApp app("korvo vrx menu page test");
    CMultiDocTemplate* pFirst = new CMultiDocTemplate(IDR_MENU_PAGE_DOCUMENT, nullptr, nullptr, nullptr);
    app.AddDocTemplate(pFirst);
    AddMenuBar();
    // Starting on the document's menu, row 0, makes the move to row 1 after the reset visible.
    bar.BuildFromMenu(pFirst->m_hMenuShared, FALSE, FALSE);
    CVrxPMenuPage* pPage = Open(0x2F);
    ASSERT_NE(nullptr, pPage);
    // The bar holds a pointer to the open page, which is how a reset of the bar can reach it.
    EXPECT_EQ(pPage, bar.menuPage) << "the open page is known to the bar";
    ASSERT_EQ(0, Combo(*pPage, VrxPIdcApplicationMenus).GetCurSel());

    ASSERT_TRUE(bar.RestoreOriginalState());
    windriver::pump();
    EXPECT_EQ(1, Combo(*pPage, VrxPIdcApplicationMenus).GetCurSel()) << "the default menu";
    EXPECT_EQ(bar.GetDefaultMenu(), bar.GetCurrentMenu());
    Close();
    // The pointer must be cleared on closing, or a later reset of the bar would call a page that
    // is gone.
    EXPECT_EQ(nullptr, bar.menuPage) << "a closed page is forgotten";
}
