// The ribbon's popups under real input: a collapsed panel opens in a popup
// whose copies fire their sources' commands once, a button's sub-elements
// open as a list, the minimised ribbon shows a category in a popup, and the
// popup outlives the click that closes it until the handler has returned;
// a drop-down list keeps its choice.

#include "RibbonTestFixtures.h"

#include "app/CWinApp.h"
#include "controls/CToolTipCtrl.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/popups/CVrxPDropDownList.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "windows/CMenu.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts with one category of three panels and a button with a list in the first of
// them. The popups open and close through messages, so the tests send real mouse and key input and
// then pump until the state they wait for shows; checking straight after the input would be too
// early.
class RibbonPanelMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pCategory = host.AddCategory(_T("Home"));
        // The id runs on across the panels: Clipboard gets 600 to 602, Font 603 to 605, Paragraph
        // 606 to 608. As no id repeats, a command that arrives tells which button it came from.
        UINT nID = 600;
        for (LPCTSTR lpszPanel : {_T("Clipboard"), _T("Font"), _T("Paragraph")})
        {
            CVrxPRibbonPanel* pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(lpszPanel));
            for (int i = 0; i < 3; ++i, ++nID)
            {
                CString strLabel;
                strLabel.Format(_T("Command %u"), nID);
                pPanel->AppendElement(new CVrxPRibbonButton(nID, strLabel, i, i));
            }
        }
        pList = new CVrxPRibbonButton(700, _T("List"), 0, 0);
        // Not split, so a click on the button's centre opens the list. The tests expect the chosen
        // sub-element's id alone, with no 700 beside it.
        pList->SetSplit(FALSE);
        pList->AppendSubElement(new CVrxPRibbonButton(701, _T("One"), 1, -1));
        pList->AppendSubElement(new CVrxPRibbonButton(702, _T("Two"), 2, -1));
        // The list button becomes the fourth element of the first panel; the other two panels hold
        // three.
        pCategory->GetPanel(0)->AppendElement(pList);
        // Key input goes to the foreground window, so the host has to be in front before a test
        // taps a key.
        host.window.SetForegroundWindow();
        // The pointer is still where the test before left it and could highlight something here.
        host.PointerAway();
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave its popup open. The active popup is
        // shared by the whole process, so the next test would find it.
        if (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup())
        {
            pPopup->CloseChain();
        }
        // Closing is finished by messages, so they are pumped here, while the host still exists;
        // the fixture's members are destroyed only after TearDown.
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    // The bar as wide as nWidth, laid out.
    void Narrow(int nWidth)
    {
        CRect rect;
        host.window.GetClientRect(rect);
        // Only the width changes: the height is that of the window's client area, and the flags
        // leave the Z order and the activation alone, so the host stays in front for the keys that
        // follow.
        host.bar.SetWindowPos(nullptr, 0, 0, nWidth, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // Whether a panel is shown as a button is settled by the layout, so it has to run before
        // CollapsedPanel is asked.
        host.Layout();
    }
    // Gives the first panel, in the category's order, that the last layout turned into a button,
    // or null when none is. With several collapsed the answer stays the same one until the next
    // layout, so a test may ask again instead of keeping the pointer.
    CVrxPRibbonPanel* CollapsedPanel() const
    {
        for (int i = 0; i < pCategory->GetPanelCount(); ++i)
        {
            if (pCategory->GetPanel(i)->IsShownAsButton())
            {
                return pCategory->GetPanel(i);
            }
        }
        return nullptr;
    }
    // Narrows the bar until a panel collapses, then opens that panel's popup
    // with a click on its button.
    CVrxPRibbonPanelMenu* OpenCollapsedPanel()
    {
        // Narrow enough for at least one panel to collapse. Should none do so, the null below
        // reaches the caller's ASSERT and ends the test there.
        Narrow(170);
        CVrxPRibbonPanel* pCollapsed = CollapsedPanel();
        if (pCollapsed == nullptr)
        {
            return nullptr;
        }
        ClickAt(host.ScreenPoint(pCollapsed->GetDefaultButton()));
        return WaitForPopup(pCollapsed->GetDefaultButton());
    }
    // The popup an element opened, once it shows.
    CVrxPRibbonPanelMenu* WaitForPopup(CVrxPBaseRibbonElement& element)
    {
        // The wait's own result is not looked at: if nothing opens within two seconds, or what
        // opens is another kind of popup, the cast gives null and the caller's ASSERT reports it.
        windriver::pump_until([&element] { return element.PopupOpenFlag() != FALSE; }, 2000);
        return dynamic_cast<CVrxPRibbonPanelMenu*>(element.GetPopupMenu());
    }
    // An element's centre in a popup, on the screen.
    static CPoint PopupPoint(CVrxPRibbonPanelMenu& popup, const CVrxPBaseRibbonElement& element)
    {
        // The element's rectangle is in the coordinates of the bar inside the popup, so the bar
        // converts it, not the popup's frame. An element at (10, 10, 50, 30) has its centre at
        // (30, 20); with the bar's client origin at (200, 300) on the screen the click goes to
        // (230, 320).
        CPoint point = element.GetElementRect().CenterPoint();
        popup.PanelMenuBar().ClientToScreen(&point);
        return point;
    }
    // A popup's elements are copies, so a pointer to the original does not find them; the command
    // id does. Only the panel's direct elements are searched, the first match wins, and null means
    // that none has the id.
    static CVrxPBaseRibbonElement* CopyOf(CVrxPRibbonPanel& panel, UINT nID)
    {
        for (int i = 0; i < panel.GetCount(); ++i)
        {
            if (panel.GetElement(i)->CommandId() == nID)
            {
                return panel.GetElement(i);
            }
        }
        return nullptr;
    }

    RibbonHost host;
    // Both pointers lead into what the host holds. SetUp fills them, and the fixture never deletes
    // what they point to.
    CVrxPRibbonCategory* pCategory = nullptr;
    CVrxPRibbonButton* pList = nullptr;
};

TEST_F(RibbonPanelMenuTest, ACollapsedPanelOpensInAPopupAndAClickedCopyFiresItsSourceOnce)
{
    CVrxPRibbonPanelMenu* pPopup = OpenCollapsedPanel();
    ASSERT_NE(nullptr, pPopup);
    // Opening the popup leaves the bar's layout as it was, so this finds the panel that
    // OpenCollapsedPanel clicked.
    CVrxPRibbonPanel* pCollapsed = CollapsedPanel();
    CVrxPRibbonDefaultPanelButton& button = pCollapsed->GetDefaultButton();
    CVrxPRibbonPanel* pShown = pPopup->PanelMenuBar().GetPanel();
    ASSERT_NE(nullptr, pShown);
    // The popup works on a panel of its own. That lets the original stay a button in the bar while
    // the copy is laid out in full.
    ASSERT_NE(pCollapsed, pShown);
    ASSERT_EQ(pCollapsed->GetCount(), pShown->GetCount());
    EXPECT_FALSE(pShown->IsShownAsButton());
    // Every copy stands for its panel's element and shows in the popup.
    for (int i = 0; i < pShown->GetCount(); ++i)
    {
        EXPECT_EQ(pCollapsed->GetElement(i), pShown->GetElement(i)->GetSourceElement());
        EXPECT_FALSE(pShown->GetElement(i)->GetElementRect().IsRectEmpty());
    }
    // The popup frames the panel wider than its layout; the caption goes
    // along to the foot, where the looks draw the caption strip.
    const CRect rectShown = pShown->GetRect();
    const CRect rectCaption = pShown->GetCaptionRect();
    EXPECT_FALSE(rectCaption.IsRectEmpty());
    // Only the top is taken from the caption itself; left, right and bottom must be the panel's. A
    // panel at (2, 2, 202, 92) whose caption starts at 76 has to give (2, 76, 202, 92).
    EXPECT_EQ(CRect(rectShown.left, rectCaption.top, rectShown.right, rectShown.bottom), rectCaption);
    // The popup hangs from the button's bottom-left corner.
    CRect rectButton = button.GetElementRect();
    // The button's rectangle is relative to the bar and the popup's window rectangle to the
    // screen, so one is converted before they are compared.
    host.bar.ClientToScreen(&rectButton);
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    EXPECT_EQ(rectButton.left, rectPopup.left);
    EXPECT_EQ(rectButton.bottom, rectPopup.top);

    CVrxPBaseRibbonElement* pCopy = pShown->GetElement(1);
    // Read from the original, which outlives the popup; the copy is gone once the click has been
    // handled.
    const UINT nID = pCollapsed->GetElement(1)->CommandId();
    ClickAt(PopupPoint(*pPopup, *pCopy));
    // The wait watches the button in the bar, since the popup and its elements may no longer exist
    // when the condition is next tested.
    EXPECT_TRUE(windriver::pump_until([&button] { return button.PopupOpenFlag() == FALSE; }, 2000));
    // Comparing the whole vector also catches a command fired twice, once for the copy and once
    // for its source.
    EXPECT_EQ(std::vector<UINT>({nID}), host.window.commands);
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_FALSE(button.PressedFlag());
}

// A command chosen from the menu of a button in a collapsed panel's popup
// closes that popup too, wherever the pointer is; the menu opening leaves
// the popup the button sits in open, and the button's menu stays for the
// next opening.
class RibbonPanelMenuChoiceTest : public RibbonPanelMenuTest, public ::testing::WithParamInterface<BOOL>
{
};

TEST_P(RibbonPanelMenuChoiceTest, AMenuCommandChosenInAPanelsPopupClosesThePopup)
{
    const BOOL bByKeys = GetParam();
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 720, _T("First choice"));
    menu.AppendMenu(MF_STRING, 721, _T("Second choice"));
    // Which panel collapses is up to the layout, so each of them gets a menu button. They share
    // the id 710, by which CopyOf finds the copy in whichever popup opens.
    for (int i = 0; i < pCategory->GetPanelCount(); ++i)
    {
        CVrxPRibbonButton* pMenuButton = new CVrxPRibbonButton(710, _T("Choices"), 0, 0);
        pMenuButton->SetSplit(FALSE);
        // The three buttons share one menu handle, which the test's CMenu goes on owning. The
        // check at the end of each round fails if a closing popup destroys it.
        pMenuButton->SetMenu(menu.GetSafeHmenu());
        pCategory->GetPanel(i)->AppendElement(pMenuButton);
    }
    // The second opening of the popup behaves as the first.
    for (UINT nRound = 0; nRound < 2; ++nRound)
    {
        CVrxPRibbonPanelMenu* pPanelPopup = OpenCollapsedPanel();
        ASSERT_NE(nullptr, pPanelPopup);
        // The handle can still be asked about with IsWindow after the popup has gone, which the
        // pointer cannot.
        const HWND hPanelPopup = pPanelPopup->GetSafeHwnd();
        CVrxPRibbonDefaultPanelButton& button = CollapsedPanel()->GetDefaultButton();
        CVrxPBaseRibbonElement* pCopy = CopyOf(*pPanelPopup->PanelMenuBar().GetPanel(), 710);
        ASSERT_NE(nullptr, pCopy);
        ClickAt(PopupPoint(*pPanelPopup, *pCopy));
        // Ends on either outcome, the popup closed or the menu open. The window is tested first
        // because the copy goes with the popup: once the window is gone, the copy is not touched.
        windriver::pump_until([hPanelPopup, pCopy] { return !::IsWindow(hPanelPopup) || pCopy->GetPopupMenu() != nullptr; },
                         2000);
        ASSERT_TRUE(::IsWindow(hPanelPopup)) << "the button's menu closed the popup, round " << nRound;
        CVrxPPopupMenu* pMenu = pCopy->GetPopupMenu();
        ASSERT_NE(nullptr, pMenu);
        if (bByKeys)
        {
            // The pointer rests on the panel's popup meanwhile.
            CRect rectPanelPopup;
            pPanelPopup->GetWindowRect(rectPanelPopup);
            // Two pixels inside the popup's corner the pointer is on the panel's popup and not on
            // a menu item, so the keys alone have to make the choice.
            windriver::point_at(rectPanelPopup.TopLeft() + CPoint(2, 2));
            // With nothing highlighted the first Down takes the first item and the second moves on
            // to 721, which is also the item the click branch takes.
            TapKey(VK_DOWN);
            TapKey(VK_DOWN);
            TapKey(VK_RETURN);
        }
        else
        {
            // Index 1 is the second item, 721. Its rectangle belongs to the menu's bar and is
            // converted to the screen for the click.
            CRect rectItem = pMenu->MenuBar()->ButtonAt(1)->rect;
            pMenu->MenuBar()->ClientToScreen(rectItem);
            ClickAt(rectItem.CenterPoint());
        }
        EXPECT_TRUE(windriver::pump_until([hPanelPopup] { return !::IsWindow(hPanelPopup); }, 2000));
        EXPECT_FALSE(button.PopupOpenFlag());
        // The window's record is not cleared between the rounds, so it grows by one: {721} after
        // the first and {721, 721} after the second.
        EXPECT_EQ(std::vector<UINT>(nRound + 1, 721), host.window.commands);
        EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
        EXPECT_TRUE(::IsMenu(menu.GetSafeHmenu())) << "the buttons keep their menu";
    }
}

// FALSE chooses the menu item with the mouse, TRUE with the keys.
INSTANTIATE_TEST_SUITE_P(ClickedOrByKeys, RibbonPanelMenuChoiceTest, ::testing::Values(FALSE, TRUE));

TEST_F(RibbonPanelMenuTest, AButtonsSubElementsOpenAsACompactListThatFiresTheChosenOne)
{
    // At the host's full width the first panel is laid out in full, so the list button has a
    // rectangle of its own to click. In a collapsed panel it would have none, which the next line
    // rules out.
    host.Layout();
    ASSERT_FALSE(pList->GetElementRect().IsRectEmpty());
    ClickAt(host.ScreenPoint(*pList));
    CVrxPRibbonPanelMenu* pPopup = WaitForPopup(*pList);
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    EXPECT_TRUE(bar.IsElementsMode());
    CVrxPRibbonPanel* pShown = bar.GetPanel();
    ASSERT_EQ(2, pShown->GetCount());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(pShown->GetElement(i)->IsCompact());
        EXPECT_EQ(pList->SubElementAt(i), pShown->GetElement(i)->GetSourceElement());
        // Laid out in the popup, not collapsed into a button.
        EXPECT_FALSE(pShown->GetElement(i)->GetElementRect().IsRectEmpty());
    }
    EXPECT_FALSE(pShown->IsShownAsButton());
    // The list measures the elements' bounding box and the margins.
    CRect rectAll(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i)
    {
        // UnionRect passes over an empty rectangle, so the starting (0, 0, 0, 0) does not stretch
        // the box to the origin. Elements at (2, 2, 82, 24) and (2, 24, 82, 46) give a box of 80
        // by 44, for which the list must measure 84 by 48.
        rectAll.UnionRect(rectAll, pShown->GetElement(i)->GetElementRect());
    }
    EXPECT_EQ(CSize(rectAll.Width() + 4, rectAll.Height() + 4), bar.CalcMenuSize());

    // The second entry is clicked, so a list that merely fired its first one would fail.
    ClickAt(PopupPoint(*pPopup, *CopyOf(*pShown, 702)));
    EXPECT_TRUE(windriver::pump_until([this] { return pList->PopupOpenFlag() == FALSE; }, 2000));
    EXPECT_EQ(std::vector<UINT>({702}), host.window.commands);
}

TEST_F(RibbonPanelMenuTest, TheMinimisedRibbonShowsACategoryInAPopupBelowItsTab)
{
    CVrxPRibbonCategory* pInsert = host.AddCategory(_T("Insert"));
    CVrxPRibbonPanel* pPanel = pInsert->AddPanel(new CVrxPRibbonPanel(_T("Tables")));
    pPanel->AppendElement(new CVrxPRibbonButton(800, _T("Table"), 0, 0));
    host.bar.SetMinimised(TRUE);
    // The layout after minimising gives the tab the rectangle that the click below aims at.
    host.Layout();
    CVrxPRibbonCategoryTabElement& tab = pInsert->GetTab();
    ASSERT_FALSE(tab.GetElementRect().IsRectEmpty());

    ClickAt(host.ScreenPoint(tab));
    CVrxPRibbonPanelMenu* pPopup = WaitForPopup(tab);
    ASSERT_NE(nullptr, pPopup);
    // The click makes the tab's category the active one without restoring the ribbon.
    EXPECT_EQ(pInsert, host.bar.GetActiveCategory());
    EXPECT_TRUE(host.bar.IsMinimised());
    CVrxPRibbonCategory* pShown = pPopup->PanelMenuBar().GetCategory();
    ASSERT_NE(nullptr, pShown);
    // As with a collapsed panel, the popup shows a copy. The copy knows the popup's bar it is
    // shown in and the tab it was opened from.
    ASSERT_NE(pInsert, pShown);
    EXPECT_EQ(&pPopup->PanelMenuBar(), pShown->GetPopupWindow());
    EXPECT_EQ(&tab, pShown->GetPopupOwnerElement());
    // Exactly the size asked for: the bar's width less 4, the panel area high.
    CRect rectClient;
    host.bar.GetClientRect(rectClient);
    const CSize size = pPopup->PanelMenuBar().CalcMenuSize();
    // A bar with a client width of 800 has to give a popup bar of 796. The next check makes sure
    // that the created window really has the measured size as its client area.
    EXPECT_EQ(rectClient.Width() - 4, size.cx);
    CRect rectBar;
    pPopup->PanelMenuBar().GetClientRect(rectBar);
    EXPECT_EQ(size, rectBar.Size());
    // The original's panels stay empty; the copy's are laid out.
    EXPECT_TRUE(pPanel->GetElement(0)->GetElementRect().IsRectEmpty());
    CVrxPBaseRibbonElement* pCopy = pShown->GetPanel(0)->GetElement(0);
    ASSERT_FALSE(pCopy->GetElementRect().IsRectEmpty());

    ClickAt(PopupPoint(*pPopup, *pCopy));
    EXPECT_TRUE(windriver::pump_until([&tab] { return tab.PopupOpenFlag() == FALSE; }, 2000));
    EXPECT_EQ(std::vector<UINT>({800}), host.window.commands);
}

TEST_F(RibbonPanelMenuTest, TheClickedElementsPopupClosesOnlyAfterTheClickHasBeenHandled)
{
    host.Layout();
    ClickAt(host.ScreenPoint(*pList));
    CVrxPRibbonPanelMenu* pPopup = WaitForPopup(*pList);
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    // Kept because the bar itself goes away later in the test, and only its handle can then be
    // asked about.
    HWND hBar = bar.GetSafeHwnd();
    CVrxPBaseRibbonElement* pCopy = bar.GetPanel()->GetElement(0);

    // The release that clicked still walks the bar and its panel after this.
    bar.OnElementClicked(pCopy);
    EXPECT_TRUE(::IsWindow(hBar));
    EXPECT_EQ(pCopy, bar.GetPanel()->GetElement(0));
    EXPECT_FALSE(pCopy->PressedFlag());
    EXPECT_FALSE(pCopy->HighlightedFlag());

    // Only now are messages pumped, and with them the close is carried out.
    EXPECT_TRUE(windriver::pump_until([hBar] { return !::IsWindow(hBar); }, 2000));
    EXPECT_EQ(std::vector<UINT>({701}), host.window.commands);
    EXPECT_FALSE(pList->PopupOpenFlag());
}

TEST_F(RibbonPanelMenuTest, KeysInAPopupMoveThroughItsElementsAndReturnFiresTheHighlightedOne)
{
    Narrow(170);
    CVrxPRibbonPanel* pCollapsed = CollapsedPanel();
    ASSERT_NE(nullptr, pCollapsed);
    CVrxPRibbonDefaultPanelButton& button = pCollapsed->GetDefaultButton();
    ClickAt(host.ScreenPoint(button));
    CVrxPRibbonPanelMenu* pPopup = WaitForPopup(button);
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanel* pShown = pPopup->PanelMenuBar().GetPanel();
    // The click left the pointer on the bar's button. Moved away, it cannot highlight an element,
    // so the highlight comes from the keys alone.
    host.PointerAway();
    // Down from nothing takes the first element.
    TapKey(VK_DOWN);
    windriver::pump_until([pShown] { return pShown->GetHighlighted() != nullptr; });
    EXPECT_EQ(pShown->GetElement(0), pShown->GetHighlighted());
    // The large buttons stand side by side.
    TapKey(VK_RIGHT);
    // This wait also ends when the highlight is lost altogether, hence the null check before the
    // element is used.
    windriver::pump_until([pShown] { return pShown->GetHighlighted() != pShown->GetElement(0); });
    CVrxPBaseRibbonElement* pSecond = pShown->GetHighlighted();
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(pShown->GetElement(1), pSecond);
    EXPECT_TRUE(pSecond->FocusedFlag());
    // Moving the highlight fires nothing; only Return does.
    EXPECT_TRUE(host.window.commands.empty());

    // The popup and its elements go with the choice.
    const UINT nCommand = pSecond->GetSourceElement()->CommandId();
    TapKey(VK_RETURN);
    EXPECT_TRUE(windriver::pump_until([&button] { return button.PopupOpenFlag() == FALSE; }, 2000));
    // The open flag may drop before the command has reached the window, so the command gets a wait
    // of its own.
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>({nCommand}), host.window.commands);
}

TEST_F(RibbonPanelMenuTest, AnElementListWithNothingInItMeasuresTenByTen)
{
    CVrxPRibbonElementArray none;
    CVrxPRibbonPanelMenuBar bar(&host.bar, none);
    // Without elements there is no bounding box to add the margins to, so the list falls back on a
    // fixed size and not on the 4 by 4 that the margins alone would give.
    EXPECT_EQ(CSize(10, 10), bar.CalcMenuSize());
}

TEST_F(RibbonPanelMenuTest, ACategoryPopupMeasuresExactlyWhatItWasMadeWith)
{
    for (CSize size : {CSize(300, 90), CSize(1, 1), CSize(640, 200)})
    {
        CVrxPRibbonPanelMenuBar bar(pCategory, size.cx, size.cy);
        // Unlike the element list, a category popup adds no margins and sets no least size: even 1
        // by 1 comes back as it went in.
        EXPECT_EQ(size, bar.CalcMenuSize());
        EXPECT_EQ(pCategory->GetPanelCount(), bar.GetCategory()->GetPanelCount());
    }
}

TEST_F(RibbonPanelMenuTest, ARightClickInAPopupOffersTheElementToTheQuickAccessToolbarWhenAllowed)
{
    Narrow(170);
    // FALSE has to come first. The allowed round puts the element on the toolbar, and the refused
    // one expects its id not to be there.
    for (BOOL bAllowed : {FALSE, TRUE})
    {
        SCOPED_TRACE(bAllowed);
        CVrxPRibbonPanel* pCollapsed = CollapsedPanel();
        ASSERT_NE(nullptr, pCollapsed);
        CVrxPRibbonDefaultPanelButton& button = pCollapsed->GetDefaultButton();
        ClickAt(host.ScreenPoint(button));
        CVrxPRibbonPanelMenu* pPopup = WaitForPopup(button);
        ASSERT_NE(nullptr, pPopup);
        // The setting belongs to this popup's bar, and each round opens a new popup, so it is set
        // again each time.
        pPopup->PanelMenuBar().AllowContextMenu(bAllowed);
        CVrxPBaseRibbonElement* pCopy = pPopup->PanelMenuBar().GetPanel()->GetElement(0);
        // Taken now, since the popup and its copy are gone by the time the toolbar's ids are
        // compared.
        const UINT nID = pCopy->GetSourceElement()->CommandId();

        // Made anew in each round, so that the count of menus shown starts again.
        ChoosingMenuManager menus;
        menus.choice = _T("Add to Quick Access Toolbar");
        const CPoint point = PopupPoint(*pPopup, *pCopy);
        windriver::point_at(point);
        windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
        if (bAllowed)
        {
            windriver::pump_until([&menus] { return menus.shown != 0; });
        }
        else
        {
            // Nothing shows a menu that stays away: the time the click takes to arrive.
            windriver::pump_for(windriver::kInputArrival);
        }

        CList<UINT, UINT> ids;
        host.bar.GetQuickAccessIds(ids);
        EXPECT_EQ(bAllowed ? 1 : 0, menus.shown);
        EXPECT_EQ(bAllowed, ids.Find(nID) != NULL);
        if (bAllowed)
        {
            EXPECT_TRUE(menus.keptOtherPopups) << "the menu leaves the popup it comes from open";
            EXPECT_TRUE(windriver::pump_until([&button] { return button.PopupOpenFlag() == FALSE; }, 2000))
                << "the popup closes with the menu's choice";
        }
        else if (CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup())
        {
            // In the refused round nothing has closed the popup, so the test does, and waits for
            // the button's flag to drop so that the next round's click opens it afresh.
            pActive->CloseChain();
            windriver::pump_until([&button] { return button.PopupOpenFlag() == FALSE; }, 2000);
        }
        host.PointerAway();
    }
}

// The library's own context menu, dismissed with Escape as soon as it shows.
class EscapedMenuManager : public CVrxPContextMenuManager
{
public:
    // The base call returns the choice, so it does not come back until the menu is done. The
    // Escape therefore has to be in the input queue before it starts, and the count goes up only
    // after it: a count other than 0 means that the menu has already gone.
    UINT TrackPopup(HMENU hPopup, int x, int y, CWnd* pOwner, BOOL bPlacement) override
    {
        TapKey(VK_ESCAPE);
        const UINT nChosen = CVrxPContextMenuManager::TrackPopup(hPopup, x, y, pOwner, bPlacement);
        ++dismissed;
        return nChosen;
    }
    int dismissed = 0;
};

TEST_F(RibbonPanelMenuTest, AMenuDismissedInAPopupLeavesThePopupTakingEscape)
{
    CWinApp app("korvo vrx ribbon panel menu test");
    CVrxPRibbonPanelMenu* pPopup = OpenCollapsedPanel();
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    pPopup->PanelMenuBar().AllowContextMenu(TRUE);
    CVrxPBaseRibbonElement* pCopy = pPopup->PanelMenuBar().GetPanel()->GetElement(0);

    EscapedMenuManager menus;
    const CPoint point = PopupPoint(*pPopup, *pCopy);
    windriver::point_at(point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
    ASSERT_TRUE(windriver::pump_until([&menus] { return menus.dismissed != 0; }, 2000));
    ASSERT_TRUE(::IsWindow(hPopup)) << "the popup outlives the menu dismissed without a choice";
    // The popup has to be the active one again, as the next Escape is meant for it.
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());

    TapKey(VK_ESCAPE);
    EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000));
    CList<UINT, UINT> ids;
    host.bar.GetQuickAccessIds(ids);
    // A menu left without a choice must not have added the element.
    EXPECT_TRUE(ids.IsEmpty());
}

TEST_F(RibbonPanelMenuTest, APopupsTipNamesTheElementUnderThePointerUnlessTipsAreOff)
{
    Narrow(170);
    CVrxPRibbonPanel* pCollapsed = CollapsedPanel();
    ASSERT_NE(nullptr, pCollapsed);
    // Set on the original before the popup opens, so that the copy made for the popup carries the
    // text.
    pCollapsed->GetElement(1)->AssignTooltip(_T("Copies the selection"));
    CVrxPRibbonDefaultPanelButton& button = pCollapsed->GetDefaultButton();
    ClickAt(host.ScreenPoint(button));
    CVrxPRibbonPanelMenu* pPopup = WaitForPopup(button);
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    ASSERT_NE(nullptr, bar.GetToolTip());
    CVrxPBaseRibbonElement* pCopy = bar.GetPanel()->GetElement(1);
    CRect rectBar;
    bar.GetClientRect(rectBar);
    bar.ClientToScreen(rectBar);
    struct Case
    {
        BOOL bTipsOn;
        CPoint pointer;
        CString expected;
        LRESULT nResult;
    };
    // Over the copy the tip has its text. Two pixels inside the bar's far corner there is no
    // element, so the text is empty though the request is answered with 0. With tips off the text
    // is empty as well, but the result is 1, which tells the two cases apart.
    const Case cases[] = {{TRUE, PopupPoint(*pPopup, *pCopy), _T("Copies the selection"), 0},
                          {TRUE, CPoint(rectBar.right - 2, rectBar.bottom - 2), CString(), 0},
                          {FALSE, PopupPoint(*pPopup, *pCopy), CString(), 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.bTipsOn << " " << c.pointer.x << "," << c.pointer.y);
        host.bar.showToolTips = c.bTipsOn;
        // The request carries no position, so the pointer really has to be there when the bar
        // looks for the element.
        windriver::point_at(c.pointer);
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = bar.GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = 0;
        info.hdr.code = TTN_NEEDTEXTA;
        // The request is sent by hand, so the test need not wait for the tooltip's own delay.
        const LRESULT nResult = bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(c.nResult, nResult);
        EXPECT_EQ(c.expected, CString(info.lpszText != nullptr ? info.lpszText : ""));
    }
    // Put back after the last case, which switched the tips off.
    host.bar.showToolTips = TRUE;
}
// Keeps what was chosen in it where the test reads it after the list went.
class ChoiceList : public CVrxPDropDownList
{
public:
    explicit ChoiceList(std::vector<UINT>& chosen) : m_chosen(chosen) {}
    // Does not call the base's version. The test relies on this being the one place where the
    // choice arrives.
    void OnListItemChosen(UINT nID) override { m_chosen.push_back(nID); }

private:
    std::vector<UINT>& m_chosen;
};

TEST_F(RibbonPanelMenuTest, ADropDownListStopsAtItsEndsAndKeepsItsChoice)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (UINT nID : {801u, 802u, 803u})
    {
        CString strText;
        strText.Format(_T("Item %u"), nID);
        ::AppendMenu(hMenu, MF_STRING, nID, strText);
    }
    std::vector<UINT> chosen;
    // This local hides the fixture's pList, the button with the list; in this test the name means
    // the drop-down list.
    ChoiceList* pList = new ChoiceList(chosen);
    CRect rect;
    host.window.GetWindowRect(rect);
    // The menu is destroyed right after this call, so the list has to work from what it took over
    // here and not from the handle.
    ASSERT_TRUE(pList->CreatePopup(&host.window, rect.left + 40, rect.top + 40, hMenu));
    ::DestroyMenu(hMenu);
    const HWND hList = pList->GetSafeHwnd();
    ASSERT_TRUE(windriver::pump_until([&] { return ::IsWindowVisible(hList) != FALSE; }, 2000));
    CVrxPPopupMenuBar* pBar = pList->MenuBar();

    // Read before the key, so that the wait ends on a change whatever was hot at first.
    const int nHotBefore = pBar->GetHotIndex();
    TapKey(VK_END);
    windriver::pump_until([&] { return pBar->GetHotIndex() != nHotBefore; });
    // The last of three items. Down must then neither wrap round to 0 nor clear the hot item.
    ASSERT_EQ(2, pBar->GetHotIndex());
    TapKey(VK_DOWN);
    // Nothing shows a hot item that stays: the time the key takes to arrive.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(2, pBar->GetHotIndex()) << "Down on the last item stays";
    TapKey(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([&] { return !::IsWindow(hList); }, 2000));
    // Time for a command that should not go out to arrive.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(std::vector<UINT>({803}), chosen) << "the list's hook takes the choice";
    EXPECT_TRUE(host.window.commands.empty()) << "and no command goes out";
}
} // namespace
