// The main panel: its recent files list numbers the application's files
// and skips those without a name, its bottom row stands right-aligned,
// menu items go before the list and the bottom row, and in its popup a
// click on a recent file or a menu item sends that command once.

#include "RibbonTestFixtures.h"

#include "app/CRecentFileList.h"
#include "app/CWinApp.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonLabel.h"
#include "ribbon/mainpanel/CVrxPRibbonMainButton.h"
#include "ribbon/mainpanel/CVrxPRibbonMainPanel.h"
#include "ribbon/mainpanel/CVrxPRibbonRecentFilesList.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// An application whose recent file list holds the paths given.
class AppWithRecentFiles
{
public:
    // Without paths the application keeps no list at all, not an empty one. Otherwise the list
    // gets one slot for each path, and an empty path still takes its slot.
    explicit AppWithRecentFiles(std::initializer_list<const TCHAR*> paths) : app("korvo vrx ribbon main panel test")
    {
        if (paths.size() == 0)
        {
            return;
        }
        list = std::make_unique<CRecentFileList>(static_cast<int>(paths.size()));
        int i = 0;
        for (const TCHAR* path : paths)
        {
            (*list)[i++] = path;
        }
        app.m_pRecentFileList = list.get();
    }
    // The unique_ptr owns the list, and as the later member it is destroyed before the
    // application. The pointer is cleared first so that the application's destructor does not find
    // a list that is gone.
    ~AppWithRecentFiles() { app.m_pRecentFileList = nullptr; }

    CWinApp app;
    std::unique_ptr<CRecentFileList> list;
};

TEST(RibbonRecentFilesListTest, TheListNumbersTheNamedFilesAndKeepsEachFilesCommand)
{
    // Four slots, the second without a name: three files remain, and with the title that makes
    // four elements.
    AppWithRecentFiles files({_T("C:\\docs\\one.txt"), _T(""), _T("C:\\docs\\three.txt"), _T("C:\\docs\\four.txt")});
    CVrxPRibbonRecentFilesList list(_T("Recent Documents"));
    list.Fill();
    ASSERT_EQ(4, list.GetCount());
    EXPECT_TRUE(list.GetElement(0)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonLabel)));
    EXPECT_EQ(CString(_T("Recent Documents")), list.GetElement(0)->GetLabel());
    struct Item
    {
        const TCHAR* label;
        UINT nID;
        const TCHAR* tooltip;
    };
    // The number shown counts the named files, while the command counts the slots. "three.txt" is
    // the second named file but lies in slot 2, so it reads "&2" and sends 57616 + 2 = 57618. A
    // command taken from the shown number would open the wrong file. The tooltip is the path
    // without the number.
    const Item items[] = {
        {_T("&1 C:\\docs\\one.txt"), 57616, _T("C:\\docs\\one.txt")},
        {_T("&2 C:\\docs\\three.txt"), 57616 + 2, _T("C:\\docs\\three.txt")},
        {_T("&3 C:\\docs\\four.txt"), 57616 + 3, _T("C:\\docs\\four.txt")},
    };
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // Element 0 is the title, so file i is element i + 1.
        CVrxPBaseRibbonElement* pItem = list.GetElement(i + 1);
        EXPECT_EQ(CString(items[i].label), pItem->GetLabel());
        EXPECT_EQ(items[i].nID, pItem->CommandId());
        EXPECT_EQ(CString(items[i].tooltip), pItem->GetTooltip());
    }
    // Filled again, the list is made anew, not appended to.
    list.Fill();
    EXPECT_EQ(4, list.GetCount());
}

TEST(RibbonRecentFilesListTest, WithoutARecentFileListOnlyTheTitleShows)
{
    AppWithRecentFiles files({});
    CVrxPRibbonRecentFilesList list(_T("Recent"));
    list.Fill();
    ASSERT_EQ(1, list.GetCount());
    EXPECT_TRUE(list.GetElement(0)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonLabel)));
}

TEST(RibbonMainPanelTest, MenuItemsGoBeforeTheListAndTheBottomRowWhichStandsRightAligned)
{
    AppWithRecentFiles files({});
    CVrxPRibbonMainPanel panel;
    // The elements have fixed sizes, so the rectangles expected below follow from the panel's own
    // layout.
    panel.AppendElement(new FixedElement(CSize(100, 30)));
    CVrxPRibbonRecentFilesList* pList = new CVrxPRibbonRecentFilesList(_T("Recent"));
    panel.AddRecentFilesList(pList);
    FixedElement* pWide = new FixedElement(CSize(60, 20));
    FixedElement* pNarrow = new FixedElement(CSize(50, 20));
    panel.AddBottomElement(pWide);
    panel.AddBottomElement(pNarrow);
    FixedElement* pLate = new FixedElement(CSize(292, 30));
    // Appended after the list and the bottom row, yet it must land at index 1, right behind the
    // first menu item. The five elements are then two menu items, the list and the two bottom
    // elements.
    panel.AppendElement(pLate);
    ASSERT_EQ(5, panel.GetCount());
    EXPECT_EQ(pLate, panel.GetElement(1));
    EXPECT_EQ(pList, panel.GetElement(2));
    EXPECT_EQ(pList, panel.GetRecentFilesList());

    FixedFontDC dc;
    // The widest menu item asks for 292 pixels and the column runs from 2 to 298, 296 wide, so the
    // item asking for 100 is stretched to it. Both are 30 high: the first takes 2 to 32, the
    // second 32 to 62.
    panel.Arrange(&dc, CRect(0, 0, 800, 800));
    // Menu items: a column as wide as the widest, one under the other.
    EXPECT_EQ(CRect(2, 2, 298, 32), panel.GetElement(0)->GetElementRect());
    EXPECT_EQ(CRect(2, 32, 298, 62), pLate->GetElementRect());
    // The list beside them, 300 wide.
    EXPECT_EQ(panel.GetMenuArea().right, pList->GetElementRect().left);
    EXPECT_EQ(CVrxPRibbonRecentFilesList::compactSide, pList->GetElementRect().Width());
    // The bottom row: right-aligned at the content's right, the last
    // element rightmost, 4 pixels apart.
    const int nRight = 300 + CVrxPRibbonRecentFilesList::compactSide - 2;
    // The menu column ends at 300 and the list adds compactSide, less 2 pixels at the right edge.
    // The narrow element, added last, ends there. The wide one ends 50 + 4 = 54 pixels further
    // left and starts another 60 before that.
    EXPECT_EQ(nRight, pNarrow->GetElementRect().right);
    EXPECT_EQ(50, pNarrow->GetElementRect().Width());
    EXPECT_EQ(pNarrow->GetElementRect().left - CVrxPRibbonMainPanel::bottomGap, pWide->GetElementRect().right);
    EXPECT_EQ(pNarrow->GetElementRect().top, pWide->GetElementRect().top);
    EXPECT_EQ(panel.GetMenuArea().bottom + 2, pWide->GetElementRect().top);

    CRect rectArea;
    ASSERT_TRUE(panel.QueryPopupArea(rectArea));
    // The area for an item's own list is the recent files list drawn in by 2 pixels at the left
    // and top and by 12 at the right and bottom, so it is 14 smaller each way.
    CRect rectExpected = pList->GetElementRect();
    rectExpected.DeflateRect(2, 2, 12, 12);
    EXPECT_EQ(rectExpected, rectArea);
}

// Sets up a bar whose main category holds a main panel with menu items, recent files and a bottom
// button. Tests open the panel in a popup, either directly with Open or through a main button they
// add themselves, and read the commands that reach the host window.
class RibbonMainPanelPopupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pMain = new CVrxPRibbonCategory;
        host.bar.SetMainCategory(pMain);
        FillImages(*pMain);
        pPanel = static_cast<CVrxPRibbonMainPanel*>(pMain->AddPanel(new CVrxPRibbonMainPanel));
        // Enough menu items for the list beside them to hold every file.
        UINT nID = 810;
        // The ids count up from 810: New 810, Open 811, Save 812, Save As 813, Print 814. The
        // tests look items up by these ids, so a change of order here changes which item they
        // find.
        for (LPCTSTR lpszItem : {_T("New"), _T("Open"), _T("Save"), _T("Save As"), _T("Print")})
        {
            pPanel->AppendElement(new CVrxPRibbonButton(nID++, lpszItem, 0, 0));
        }
        // "Save As" opens a list of its own.
        CVrxPRibbonButton* pSaveAs = static_cast<CVrxPRibbonButton*>(pPanel->GetElement(3));
        pSaveAs->AppendSubElement(new CVrxPRibbonButton(830, _T("Plain Text"), 1, -1));
        pSaveAs->AppendSubElement(new CVrxPRibbonButton(831, _T("Other Format"), 2, -1));
        pPanel->AddRecentFilesList(new CVrxPRibbonRecentFilesList(_T("Recent Documents")));
        pPanel->AddBottomElement(new CVrxPRibbonButton(819, _T("Exit"), 2, -1));
        host.AddCategory(_T("Home"));
        host.Layout();
        // Keys go to the window in front when they are sent: the host must be
        // there before a test types.
        host.window.SetForegroundWindow();
        ASSERT_TRUE(windriver::pump_until_in_front(host.window.GetSafeHwnd())) << "the host came in front";
    }
    void TearDown() override
    {
        // Closes the whole chain, so an item's list left open by a failed test goes together with
        // the popup that opened it. The wait lets the closing finish while the bar and the panel
        // still exist.
        if (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup())
        {
            pPopup->CloseChain();
        }
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    // Shows the main panel in a popup just below the tab row, at the bar's left edge, without
    // needing a main button. Returns null when the popup can't be created, so callers must check.
    CVrxPRibbonPanelMenu* Open()
    {
        CVrxPRibbonPanelMenu* pPopup = new CVrxPRibbonPanelMenu(pPanel);
        CPoint point(0, CVrxPRibbonBar::tabRowHeight);
        host.bar.ClientToScreen(&point);
        if (!pPopup->CreatePopup(&host.bar, point.x, point.y, nullptr))
        {
            return nullptr;
        }
        // The handle is kept because a choice closes the popup: afterwards the tests ask IsWindow
        // about the handle and leave the pointer alone.
        hPopup = pPopup->GetSafeHwnd();
        return pPopup;
    }
    // Clicks the element's centre. Its rectangle is taken as client coordinates of the popup's
    // bar, so the element must come from the panel that bar shows, not from some other bar.
    void ClickOn(CVrxPRibbonPanelMenu& popup, const CVrxPBaseRibbonElement& element)
    {
        CPoint point = element.GetElementRect().CenterPoint();
        popup.PanelMenuBar().ClientToScreen(&point);
        ClickAt(point);
    }

    // Declared before the host, so the application and its recent files exist before the bar is
    // built and outlive it.
    AppWithRecentFiles files{_T("C:\\docs\\alpha.txt"), _T("C:\\docs\\beta.txt"), _T("C:\\docs\\gamma.txt"),
                             _T("C:\\docs\\delta.txt")};
    RibbonHost host;
    CVrxPRibbonMainPanel* pPanel = nullptr;
    HWND hPopup = NULL;
};

TEST_F(RibbonMainPanelPopupTest, ARecentFileChosenInTheMainPanelSendsItsCommandOnce)
{
    CVrxPRibbonPanelMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->IsRibbonMainPanelMenu());
    // The list is looked up through the panel the popup's bar shows, since that is the one whose
    // rectangles match what is on screen.
    CVrxPRibbonMainPanel* pShown = dynamic_cast<CVrxPRibbonMainPanel*>(pPopup->PanelMenuBar().GetPanel());
    ASSERT_NE(nullptr, pShown);
    CVrxPRibbonRecentFilesList* pList = pShown->GetRecentFilesList();
    ASSERT_NE(nullptr, pList);
    // The title and the four files.
    ASSERT_EQ(5, pList->GetCount());
    // The title is element 0, so element 3 is the third file, in slot 2, with the command 57616 +
    // 2.
    CVrxPBaseRibbonElement* pThird = pList->GetElement(3);
    EXPECT_EQ(CString(_T("&3 C:\\docs\\gamma.txt")), pThird->GetLabel());
    CRect rectInList;
    // An intersection equal to the item's own rectangle means that the item lies wholly inside the
    // list. If it were cut off, a click on its centre might miss it.
    ASSERT_TRUE(rectInList.IntersectRect(pThird->GetElementRect(), pList->GetElementRect()));
    ASSERT_EQ(pThird->GetElementRect(), rectInList);

    ClickOn(*pPopup, *pThird);
    EXPECT_TRUE(windriver::pump_until([this] { return !::IsWindow(hPopup); }, 2000));
    // The popup's closing and the command are waited for separately, so the test doesn't rest on
    // which comes first. Comparing the whole vector also catches a command sent twice.
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>({57616 + 2}), host.window.commands);
}

TEST_F(RibbonMainPanelPopupTest, TheMainButtonOpensTheMainPanelWhereARecentFileIsChosen)
{
    host.bar.SetMainButton(new CVrxPRibbonMainButton(pPanel));
    // Laid out again because the main button was added after SetUp had arranged the bar, and both
    // the tabs and the button need their new places.
    host.Layout();
    CVrxPRibbonMainButton* pButton = host.bar.GetMainButton();
    ASSERT_NE(nullptr, pButton);
    EXPECT_EQ(pButton, pPanel->GetMainButton());
    // The tabs make room for it.
    EXPECT_GT(host.bar.GetCategory(0)->GetTab().GetElementRect().left, pButton->GetElementRect().right);

    ClickAt(host.ScreenPoint(*pButton));
    ASSERT_TRUE(windriver::pump_until([pButton] { return pButton->PopupOpenFlag() != FALSE; }, 2000));
    CVrxPRibbonPanelMenu* pPopup = dynamic_cast<CVrxPRibbonPanelMenu*>(pButton->GetPopupMenu());
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->IsRibbonMainPanelMenu());
    // Open isn't used here, so the handle that the wait below reads is set by hand.
    hPopup = pPopup->GetSafeHwnd();
    CVrxPRibbonMainPanel* pShown = dynamic_cast<CVrxPRibbonMainPanel*>(pPopup->PanelMenuBar().GetPanel());
    ASSERT_NE(nullptr, pShown);
    ASSERT_NE(nullptr, pShown->GetRecentFilesList());
    CVrxPBaseRibbonElement* pFirst = pShown->GetRecentFilesList()->GetElement(1);
    EXPECT_EQ(CString(_T("&1 C:\\docs\\alpha.txt")), pFirst->GetLabel());

    ClickOn(*pPopup, *pFirst);
    EXPECT_TRUE(windriver::pump_until([this] { return !::IsWindow(hPopup); }, 2000));
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>({57616}), host.window.commands);
    EXPECT_FALSE(pButton->PopupOpenFlag());
}

// A press that reaches the main panel's popup beside its items: on the main
// button it closes the popup, elsewhere it leaves it open.
TEST_F(RibbonMainPanelPopupTest, APressOnTheMainButtonThatReachesThePopupClosesIt)
{
    host.bar.SetMainButton(new CVrxPRibbonMainButton(pPanel));
    host.Layout();
    CVrxPRibbonMainButton* pButton = host.bar.GetMainButton();
    ASSERT_NE(nullptr, pButton);
    struct Case
    {
        const char* name;
        bool bOnButton;
        bool bCloses;
    };
    // The corner case comes first and must leave the popup open; the loop then closes it, so the
    // main button case starts with a popup of its own.
    for (const Case& c : {Case{"popup's corner", false, false}, Case{"main button", true, true}})
    {
        SCOPED_TRACE(c.name);
        pButton->OpenPopup();
        ASSERT_TRUE(pButton->PopupOpenFlag());
        CVrxPRibbonPanelMenu* pPopup = dynamic_cast<CVrxPRibbonPanelMenu*>(pButton->GetPopupMenu());
        ASSERT_NE(nullptr, pPopup);
        hPopup = pPopup->GetSafeHwnd();
        // In the popup's client coordinates, a point at its very corner, beside the items.
        CPoint point(1, 1);
        if (c.bOnButton)
        {
            point = host.ScreenPoint(*pButton);
            // The button may lie outside the popup, so the converted coordinates can be negative.
            pPopup->ScreenToClient(&point);
        }
        // Sent straight to the popup, so the press reaches it even at a point outside its window.
        // The casts to WORD keep the low 16 bits, which a receiver reading signed coordinates
        // turns back into the negative value: -5 travels as 0xFFFB.
        pPopup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                            MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        if (c.bCloses)
        {
            windriver::pump_until([this] { return !::IsWindow(hPopup); });
        }
        else
        {
            // Nothing shows a popup that stays open: the time a close takes to come.
            windriver::pump_for(windriver::kInputArrival);
        }
        EXPECT_EQ(c.bCloses, !::IsWindow(hPopup));
        // The button's flag must agree with the window: a button that still counted as open after
        // its popup had gone would fail here.
        EXPECT_EQ(c.bCloses, !pButton->PopupOpenFlag());
        if (pButton->PopupOpenFlag())
        {
            pButton->ClosePopup();
            windriver::pump_until([this] { return !::IsWindow(hPopup); });
        }
    }
}

TEST_F(RibbonMainPanelPopupTest, AnItemsListOpensOverTheRecentFilesAtTheirSize)
{
    CVrxPRibbonPanelMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    CVrxPBaseRibbonElement* pSaveAs = bar.GetPanel()->ElementWithId(813);
    ASSERT_NE(nullptr, pSaveAs);
    CRect rectArea;
    // Taken before the list opens and turned into screen coordinates, to be compared with the
    // list's window.
    ASSERT_TRUE(bar.GetPanel()->QueryPopupArea(rectArea));
    bar.ClientToScreen(&rectArea);

    CPoint point = pSaveAs->GetElementRect().CenterPoint();
    bar.ClientToScreen(&point);
    // Moves the pointer off first, so that the next move really enters the item wherever an
    // earlier test left the pointer.
    host.PointerAway();
    // A move without a press: resting on the item is enough to open its list.
    windriver::send_mouse(0, point);
    ASSERT_TRUE(windriver::pump_until([pSaveAs] { return pSaveAs->PopupOpenFlag() != FALSE; }, 3000));
    CVrxPRibbonPanelMenu* pList = dynamic_cast<CVrxPRibbonPanelMenu*>(pSaveAs->GetPopupMenu());
    ASSERT_NE(nullptr, pList);
    // The list is closed at the end of the test, so its handle is kept for the wait that follows.
    const HWND hList = pList->GetSafeHwnd();
    CRect rectList;
    pList->GetWindowRect(rectList);
    EXPECT_EQ(rectArea.TopLeft(), rectList.TopLeft());
    EXPECT_EQ(rectArea.Size(), pList->PanelMenuBar().CalcMenuSize());
    pSaveAs->ClosePopup();
    EXPECT_TRUE(windriver::pump_until([hList] { return !::IsWindow(hList); }, 2000));
}

TEST_F(RibbonMainPanelPopupTest, AnItemsListStaysOpenWhenThePointerComesBackBeforeTheCloseDelay)
{
    CVrxPRibbonPanelMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    CVrxPRibbonPanel* pShown = bar.GetPanel();
    CVrxPBaseRibbonElement* pSaveAs = pShown->ElementWithId(813);
    CVrxPBaseRibbonElement* pPrint = pShown->ElementWithId(814);
    ASSERT_NE(nullptr, pSaveAs);
    ASSERT_NE(nullptr, pPrint);
    // Moves the pointer only and presses nothing. The bar is captured by reference and must still
    // exist at each call.
    auto moveTo = [&bar](const CVrxPBaseRibbonElement& element) {
        CPoint point = element.GetElementRect().CenterPoint();
        bar.ClientToScreen(&point);
        windriver::send_mouse(0, point);
    };
    // Resting on the item opens its list after the menu delay.
    moveTo(*pSaveAs);
    ASSERT_TRUE(windriver::pump_until([pSaveAs] { return pSaveAs->PopupOpenFlag() != FALSE; }, 3000));
    const HWND hList = pSaveAs->GetPopupMenu()->GetSafeHwnd();

    // Off the item the list is due to close; back on it in time, it stays.
    moveTo(*pPrint);
    // GetOpenElement is null while the pointer rests on the item and set once it has left with the
    // list still open. Waiting for it proves that the move away was handled. Otherwise both moves
    // might be taken together, and the test would pass without the pointer ever having left.
    ASSERT_TRUE(windriver::pump_until([&bar] { return bar.GetOpenElement() != nullptr; }, 2000));
    moveTo(*pSaveAs);
    // Null again means that the return was noticed, so the pump that follows starts with the close
    // called off.
    ASSERT_TRUE(windriver::pump_until([&bar] { return bar.GetOpenElement() == nullptr; }, 2000));
    // Long enough for the close delay to have run out, were it running.
    windriver::pump_for(static_cast<DWORD>(3 * CVrxPPopupMenuBar::SubmenuDelay()));
    // With a submenu delay of 400 ms, for example, the pump above lasts 1200 ms, so a close still
    // pending would have happened by now.
    EXPECT_TRUE(::IsWindow(hList));
    EXPECT_TRUE(pSaveAs->PopupOpenFlag());

    // Off the item for good, the list closes.
    moveTo(*pPrint);
    EXPECT_TRUE(windriver::pump_until([hList] { return !::IsWindow(hList); }, 3000));
    EXPECT_FALSE(pSaveAs->PopupOpenFlag());
}

// Left in an item's list, which opened from the main panel's popup, closes
// that list and leaves the main panel open.
TEST_F(RibbonMainPanelPopupTest, LeftInAnItemsListClosesItAndOnlyIt)
{
    CVrxPRibbonPanelMenu* pPopup = Open();
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    CVrxPBaseRibbonElement* pSaveAs = bar.GetPanel()->ElementWithId(813);
    ASSERT_NE(nullptr, pSaveAs);
    CPoint point = pSaveAs->GetElementRect().CenterPoint();
    bar.ClientToScreen(&point);
    windriver::send_mouse(0, point);
    ASSERT_TRUE(windriver::pump_until([pSaveAs] { return pSaveAs->PopupOpenFlag() != FALSE; }, 3000));
    CVrxPRibbonPanelMenu* pList = dynamic_cast<CVrxPRibbonPanelMenu*>(pSaveAs->GetPopupMenu());
    ASSERT_NE(nullptr, pList);
    // These two checks fix the situation the key is meant for: a list in menu mode, opened from
    // the main panel's bar. Otherwise a failure below could come from the setup and not from the
    // key.
    ASSERT_TRUE(pList->PanelMenuBar().GetPanel()->IsMenuMode());
    ASSERT_EQ(&bar, pList->PanelMenuBar().OpenerBar());
    const HWND hList = pList->GetSafeHwnd();
    // The key must not be sent before the list has become the active popup, or another popup might
    // take it.
    ASSERT_TRUE(windriver::pump_until([pList] { return CVrxPPopupMenu::ActivePopup() == pList; }, 2000));
    // The watch is made before the key is sent, so that the wait below can tell a key that never
    // arrived from one that had no effect.
    const windriver::PressWatch press(VK_LEFT);
    TapKey(VK_LEFT);
    ASSERT_TRUE(windriver::pump_until_pressed(press)) << "the key arrived";
    EXPECT_TRUE(windriver::pump_until([hList] { return !::IsWindow(hList); }, 3000)) << "the list stays open";
    // Checked only after the list has gone, so a Left that closed the whole chain would show up
    // here.
    EXPECT_TRUE(::IsWindow(hPopup)) << "the main panel closed with it";
}

TEST_F(RibbonMainPanelPopupTest, AMenuItemAndABottomButtonOfTheMainPanelSendTheirCommands)
{
    // One item from the menu column (811, Open) and one from the bottom row (819, Exit), since the
    // two are placed by different parts of the layout.
    for (UINT nID : {811u, 819u})
    {
        SCOPED_TRACE(nID);
        // Both rounds share one host. Without clearing, the second round would find 811 in front
        // of 819 and the comparison would fail.
        host.window.commands.clear();
        // A new popup for each round, because the click closes the one before.
        CVrxPRibbonPanelMenu* pPopup = Open();
        ASSERT_NE(nullptr, pPopup);
        CVrxPRibbonPanel* pShown = pPopup->PanelMenuBar().GetPanel();
        CVrxPBaseRibbonElement* pItem = pShown->ElementWithId(nID);
        ASSERT_NE(nullptr, pItem);
        // An item that was not laid out has an empty rectangle, and a click on its centre would
        // land on something else.
        ASSERT_FALSE(pItem->GetElementRect().IsRectEmpty());
        ClickOn(*pPopup, *pItem);
        EXPECT_TRUE(windriver::pump_until([this] { return !::IsWindow(hPopup); }, 2000));
        windriver::pump_until([this] { return !host.window.commands.empty(); });
        EXPECT_EQ(std::vector<UINT>({nID}), host.window.commands);
    }
}
} // namespace
