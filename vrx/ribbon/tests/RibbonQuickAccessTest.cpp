// The quick access toolbar: what a load makes of a list of ids, the
// defaults fixed at the first load, copies inserted and removed, the
// elements that do not fit, and the menu of its customise button and of an
// element's right click, and the tip of the element under the pointer.

#include "RibbonTestFixtures.h"

#include "controls/CToolTipCtrl.h"
#include "gdi/CClientDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCustomize.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "ribbon/CVrxPRibbonSeparator.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
std::vector<UINT> Ids(const CList<UINT, UINT>& list)
{
    // An empty list has no head position and gives an empty vector. GetNext returns the value and
    // moves the position on, which is why the loop has no step of its own.
    std::vector<UINT> ids;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        ids.push_back(list.GetNext(pos));
    }
    return ids;
}

// The caller owns the list; the tests put it straight into a unique_ptr. The order of the ids is
// kept, and so is a 0, which the toolbar turns into a separator.
CList<UINT, UINT>* NewList(std::initializer_list<UINT> ids)
{
    CList<UINT, UINT>* pList = new CList<UINT, UINT>;
    for (UINT nID : ids)
    {
        pList->AddTail(nID);
    }
    return pList;
}

// One panel with Save 601, Undo 602 and Redo 603 provides the sources that the toolbar's ids are
// looked up among. SetUp loads nothing into the toolbar, so a test that needs it filled calls Load
// first.
class RibbonQuickAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pHome = host.AddCategory(_T("Home"));
        CVrxPRibbonPanel* pPanel = pHome->AddPanel(new CVrxPRibbonPanel(_T("Edit")));
        pSave = new CVrxPRibbonButton(601, _T("Save"), 0);
        pUndo = new CVrxPRibbonButton(602, _T("Undo"), 1);
        pRedo = new CVrxPRibbonButton(603, _T("Redo"), 2);
        for (CVrxPRibbonButton* pButton : {pSave, pUndo, pRedo})
        {
            pPanel->AppendElement(pButton);
        }
        host.Layout();
    }
    // Takes one of two ways. With a new button it is a full load, followed by a layout. Without
    // one it is a reload that keeps the customise button and lays nothing out, so the new copies
    // have no place on the bar until a test calls host.Layout(). The list is freed on return in
    // both cases.
    BOOL Load(std::initializer_list<UINT> ids, BOOL bNewButton = TRUE)
    {
        std::unique_ptr<CList<UINT, UINT>> pList(NewList(ids));
        if (!bNewButton)
        {
            return Toolbar().ReloadCommandList(*pList);
        }
        BOOL bLoaded = Toolbar().LoadCommandList(&host.bar, *pList, new CVrxPRibbonQuickAccessCustomizeButton);
        host.Layout();
        return bLoaded;
    }
    // The ids as the bar reports them: separators appear as 0 and the customise button is left
    // out. After loading 601, 0, 603 the toolbar holds four elements and this gives three ids.
    std::vector<UINT> Listed()
    {
        CList<UINT, UINT> ids;
        host.bar.GetQuickAccessIds(ids);
        return Ids(ids);
    }
    // Asked of the toolbar and not of the bar. Separators are not among the defaults, so 601, 0,
    // 603 gives 601 and 603.
    std::vector<UINT> Defaults()
    {
        CList<UINT, UINT> ids;
        Toolbar().ListDefaultCommandIds(ids);
        return Ids(ids);
    }
    CVrxPRibbonQuickAccessToolbar& Toolbar() { return host.bar.QuickAccessToolbar(); }

    RibbonHost host;
    CVrxPRibbonButton* pSave = nullptr;
    CVrxPRibbonButton* pUndo = nullptr;
    CVrxPRibbonButton* pRedo = nullptr;
};

TEST_F(RibbonQuickAccessTest, ALoadMakesCopiesSeparatorsAndTheCustomiseButtonLast)
{
    ASSERT_TRUE(Load({601, 0, 603}));
    CVrxPRibbonQuickAccessToolbar& toolbar = Toolbar();
    // Three ids make three elements, and the customise button comes on top of them.
    ASSERT_EQ(4, toolbar.GetCount());
    EXPECT_EQ(601u, toolbar.GetElement(0)->CommandId());
    EXPECT_TRUE(toolbar.GetElement(1)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonSeparator)));
    EXPECT_EQ(603u, toolbar.GetElement(2)->CommandId());
    EXPECT_TRUE(toolbar.GetElement(3)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessCustomizeButton)));
    // Stops before the customise button at index 3; these checks are for what the ids made.
    for (int i = 0; i < 3; ++i)
    {
        CVrxPBaseRibbonElement* pElement = toolbar.GetElement(i);
        EXPECT_TRUE(pElement->IsQuickAccess());
        EXPECT_EQ(&host.bar, pElement->GetHostWindow());
    }
    EXPECT_EQ(pSave, toolbar.GetElement(0)->GetSourceElement());
    EXPECT_EQ(pRedo, toolbar.GetElement(2)->GetSourceElement());
    EXPECT_EQ(std::vector<UINT>({601, 0, 603}), Listed());
    EXPECT_EQ(std::vector<UINT>({601, 603}), Defaults());
}

TEST_F(RibbonQuickAccessTest, UnknownIdsAreLeftOutAndTheDefaultsStayThoseOfTheFirstLoad)
{
    // No element of the ribbon has the id 777. It is dropped from the toolbar and from the
    // defaults, and the load still succeeds.
    ASSERT_TRUE(Load({601, 777, 602}));
    EXPECT_EQ(std::vector<UINT>({601, 602}), Listed());
    EXPECT_EQ(std::vector<UINT>({601, 602}), Defaults());

    // A reload replaces what is shown but not the defaults, which the customise menu goes on
    // offering.
    ASSERT_TRUE(Load({603}, FALSE));
    EXPECT_EQ(std::vector<UINT>({603}), Listed());
    EXPECT_EQ(std::vector<UINT>({601, 602}), Defaults());
    // One copy is left, so the kept customise button moves up to index 1 and is still the last.
    EXPECT_TRUE(Toolbar().GetElement(1)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessCustomizeButton)));
}

TEST_F(RibbonQuickAccessTest, AnEmptyToolbarStaysEmptyOnAReload)
{
    // Both ids belong to elements in the panel, so the refusal comes from the toolbar never having
    // been loaded, not from the ids.
    EXPECT_FALSE(Load({601, 602}, FALSE));
    EXPECT_EQ(0, Toolbar().GetCount());
}

// Notes its own deletion.
class WatchedCustomizeButton : public CVrxPRibbonQuickAccessCustomizeButton
{
public:
    explicit WatchedCustomizeButton(bool& bDeleted) : m_bDeleted(bDeleted) {}
    ~WatchedCustomizeButton() override { m_bDeleted = true; }

private:
    bool& m_bDeleted;
};

TEST_F(RibbonQuickAccessTest, ALoadGivenTheCustomiseButtonTheToolbarHoldsKeepsIt)
{
    bool bDeleted = false;
    std::unique_ptr<CList<UINT, UINT>> pFirst(NewList({601}));
    // Calls the toolbar directly, as Load would make a customise button of its own in place of the
    // watched one.
    ASSERT_TRUE(Toolbar().LoadCommandList(&host.bar, *pFirst, new WatchedCustomizeButton(bDeleted)));
    CVrxPRibbonQuickAccessCustomizeButton* pCustomize = Toolbar().CustomizeButton();
    ASSERT_NE(nullptr, pCustomize);

    std::unique_ptr<CList<UINT, UINT>> pSecond(NewList({602, 0, 603}));
    // The button handed in is the one the toolbar already holds. A load that simply deleted its
    // old elements first would delete this one too and then append it.
    ASSERT_TRUE(Toolbar().LoadCommandList(&host.bar, *pSecond, pCustomize));
    EXPECT_FALSE(bDeleted);
    ASSERT_EQ(4, Toolbar().GetCount());
    EXPECT_EQ(pCustomize, Toolbar().GetElement(3));
    EXPECT_EQ(std::vector<UINT>({602, 0, 603}), Listed());
}

// With no bar to look them up in, no command is found.
TEST_F(RibbonQuickAccessTest, ALoadWithoutABarKeepsOnlyTheSeparatorsAndTheCustomiseButton)
{
    CVrxPRibbonQuickAccessToolbar toolbar;
    std::unique_ptr<CList<UINT, UINT>> pList(NewList({601, 0, 602}));
    CVrxPRibbonQuickAccessCustomizeButton* pCustomize = new CVrxPRibbonQuickAccessCustomizeButton;
    ASSERT_TRUE(toolbar.LoadCommandList(nullptr, *pList, pCustomize));
    // A separator needs no look-up, so of 601, 0, 602 only the 0 survives, and the customise
    // button follows it.
    ASSERT_EQ(2, toolbar.GetCount());
    EXPECT_TRUE(toolbar.GetElement(0)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonSeparator)));
    EXPECT_EQ(pCustomize, toolbar.GetElement(1));
    CList<UINT, UINT> defaults;
    toolbar.ListDefaultCommandIds(defaults);
    // Only ids that were found become defaults, and here none was.
    EXPECT_TRUE(defaults.IsEmpty());
}

TEST_F(RibbonQuickAccessTest, ACopyInsertedIntoAToolbarNeverLoadedIsAppended)
{
    Toolbar().InsertElementCopy(pUndo);
    // Without an earlier load there is no customise button to go before, and inserting does not
    // create one.
    ASSERT_EQ(1, Toolbar().GetCount());
    EXPECT_EQ(602u, Toolbar().GetElement(0)->CommandId());
    EXPECT_EQ(std::vector<UINT>({602}), Listed());
}

TEST_F(RibbonQuickAccessTest, ACopyGoesBeforeTheCustomiseButtonAndStandsForItsRootSource)
{
    ASSERT_TRUE(Load({601}));
    CVrxPBaseRibbonElement* pSaveCopy = Toolbar().GetElement(0);
    // The element handed in is itself a copy on the toolbar. The new one must name the panel's
    // button as its source and not that copy, or it would depend on an element that can be
    // removed.
    Toolbar().InsertElementCopy(pSaveCopy);
    Toolbar().InsertElementCopy(pRedo);
    // Inserting does not check for duplicates: 601 now stands twice, and 603 went in after both,
    // before the customise button.
    EXPECT_EQ(std::vector<UINT>({601, 601, 603}), Listed());
    EXPECT_EQ(pSave, Toolbar().GetElement(1)->GetSourceElement());

    // The panel's own button is passed, which is not on the toolbar, so the match is made by its
    // id. Of the two copies only one goes.
    Toolbar().RemoveElementById(pSave);
    EXPECT_EQ(std::vector<UINT>({601, 603}), Listed());
    EXPECT_TRUE(Toolbar().GetElement(2)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessCustomizeButton)));
}

TEST_F(RibbonQuickAccessTest, ElementsThatDoNotFitAreListedForTheCustomiseButton)
{
    ASSERT_TRUE(Load({601, 602, 603}));
    CVrxPRibbonQuickAccessToolbar& toolbar = Toolbar();
    CVrxPRibbonQuickAccessCustomizeButton* pCustomize = toolbar.CustomizeButton();
    FixedFontDC dc;
    // The widths are measured with the same DC that lays the toolbar out, so the cases hold
    // whatever the looks make of a button. The three copies are taken to be as wide as the first.
    const int nCustomize = pCustomize->CompactSize(&dc).cx;
    const int nButton = toolbar.GetElement(0)->CompactSize(&dc).cx;
    struct Case
    {
        const char* name;
        int nRoomForButtons;
        std::vector<BOOL> shown;
    };
    const Case cases[] = {
        {"room for all", 3 * nButton, {TRUE, TRUE, TRUE}},
        {"room for two", 2 * nButton, {TRUE, TRUE, FALSE}},
        {"only the customise button", nButton - 1, {FALSE, FALSE, FALSE}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The 2 is the border, one pixel on each side. With a customise button of 14 and copies of
        // 22, room for two makes the right edge 10 + 2 + 14 + 44 = 70.
        toolbar.SetElementRect(CRect(10, 100, 10 + 2 + nCustomize + c.nRoomForButtons, 126));
        // The elements are placed in this call, so their rectangles and the list of hidden ones
        // are read only after it.
        toolbar.EnsureTexts(&dc);
        CVrxPRibbonElementArray expectedHidden;
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(c.shown[i], !toolbar.GetElement(i)->GetElementRect().IsRectEmpty()) << i;
            if (!c.shown[i])
            {
                expectedHidden.Add(toolbar.GetElement(i));
            }
        }
        if (expectedHidden.GetSize() > 0)
        {
            // Once anything is hidden the customise button itself ends the list, so that its menu
            // can still be reached from the popup. The three cases therefore give 0, 2 and 4
            // entries.
            expectedHidden.Add(pCustomize);
        }
        CVrxPRibbonElementArray& hidden = pCustomize->HiddenElements();
        ASSERT_EQ(expectedHidden.GetSize(), hidden.GetSize());
        for (INT_PTR i = 0; i < hidden.GetSize(); ++i)
        {
            EXPECT_EQ(expectedHidden[i], hidden[i]);
        }
        EXPECT_FALSE(pCustomize->GetElementRect().IsRectEmpty());
        // The tip changes with the list: it says that there are more buttons exactly while some
        // are hidden.
        EXPECT_EQ(hidden.GetSize() > 0, pCustomize->ComposeTooltip() == _T("More Buttons"));
        // The toolbar's own rectangle ends where the customise button begins.
        EXPECT_EQ(pCustomize->GetElementRect().left, toolbar.GetToolbarRect().right);
    }
}

// The customise button lists only elements the toolbar still holds after
// a change that deleted some, before the bar lays the toolbar out again.
TEST_F(RibbonQuickAccessTest, TheCustomiseButtonListsNoDeletedElement)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    // The changes are kept as functions because each must run after the hidden list has been
    // filled. The reload goes through Load with FALSE, which does no layout that could refill the
    // list.
    const Case cases[] = {
        {"reload", [this] { Load({601, 602}, FALSE); }},
        {"remove", [this] { Toolbar().RemoveElementById(Toolbar().GetElement(0)); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case loads afresh, which also brings a new customise button, so the pointer is
        // fetched again below.
        ASSERT_TRUE(Load({601, 602, 603}));
        CVrxPRibbonQuickAccessToolbar& toolbar = Toolbar();
        CVrxPRibbonQuickAccessCustomizeButton* pCustomize = toolbar.CustomizeButton();
        FixedFontDC dc;
        // Starting at 10, with 2 for the border, there is room for the customise button alone. All
        // three copies are hidden, and with the button itself the list has four entries.
        toolbar.SetElementRect(CRect(10, 100, 12 + pCustomize->CompactSize(&dc).cx, 126));
        toolbar.EnsureTexts(&dc);
        ASSERT_EQ(4, pCustomize->HiddenElements().GetSize());
        c.change();
        const CVrxPRibbonElementArray& hidden = pCustomize->HiddenElements();
        for (INT_PTR i = 0; i < hidden.GetSize(); ++i)
        {
            BOOL bHeld = FALSE;
            for (int j = 0; j < toolbar.GetCount(); ++j)
            {
                // Only the pointers are compared, so an entry left over from a deleted element is
                // reported without being read.
                bHeld = bHeld || toolbar.GetElement(j) == hidden[i];
            }
            EXPECT_TRUE(bHeld) << i;
        }
    }
}

TEST_F(RibbonQuickAccessTest, AGroupMarksWhereEachOfItsButtonsStands)
{
    const std::vector<std::vector<int>> cases = {{CVrxPBaseRibbonElement::groupSingle},
                                                 {CVrxPBaseRibbonElement::groupFirst, CVrxPBaseRibbonElement::groupMiddle,
                                                  CVrxPBaseRibbonElement::groupLast}};
    FixedFontDC dc;
    for (const std::vector<int>& expected : cases)
    {
        CVrxPRibbonButtonsGroup group;
        for (size_t i = 0; i < expected.size(); ++i)
        {
            group.AppendElement(new FixedElement(CSize(20, 20)));
        }
        // Wide enough for all three elements of 20, so none is left out and the places depend on
        // the count alone: one is single, three are first, middle and last.
        group.SetElementRect(CRect(0, 0, 200, 24));
        group.EnsureTexts(&dc);
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ(expected[i], group.GetElement(static_cast<int>(i))->GetGroupLocation());
            EXPECT_EQ(&group, group.GetElement(static_cast<int>(i))->GetParentElement());
        }
    }
}

TEST_F(RibbonQuickAccessTest, ANarrowElementAfterAWideOneThatDidNotFitIsShown)
{
    CVrxPRibbonButtonsGroup group;
    group.AppendElement(new FixedElement(CSize(30, 20)));
    group.AppendElement(new FixedElement(CSize(80, 20)));
    group.AppendElement(new FixedElement(CSize(30, 20)));
    FixedFontDC dc;
    // Inside the border 70 pixels are left. The first element takes 1 to 31; 80 does not fit in
    // the remaining 40 and uses up nothing; the next 30 therefore starts at 31 and ends at 61.
    group.SetElementRect(CRect(0, 0, 2 + 70, 24));
    group.EnsureTexts(&dc);
    EXPECT_EQ(CRect(1, 1, 31, 23), group.GetElement(0)->GetElementRect());
    EXPECT_TRUE(group.GetElement(1)->GetElementRect().IsRectEmpty());
    EXPECT_EQ(CRect(31, 1, 61, 23), group.GetElement(2)->GetElementRect());
}

// The menu's texts, as the user reads them.
const TCHAR kAdd[] = _T("Add to Quick Access Toolbar");
const TCHAR kRemove[] = _T("Remove from Quick Access Toolbar");
const TCHAR kMinimise[] = _T("Minimize the Ribbon");

TEST_F(RibbonQuickAccessTest, AnElementsMenuAddsItAndACopysMenuRemovesIt)
{
    ChoosingMenuManager menus;
    ASSERT_TRUE(Load({601}));
    CPoint at(0, 0);

    menus.choice = kAdd;
    // Undo is not on the toolbar yet, so its menu offers to add it. TRUE tells that an item was
    // chosen.
    EXPECT_TRUE(host.bar.ShowQuickAccessMenu(&host.bar, at.x, at.y, pUndo));
    EXPECT_FALSE(menus.Offers(kRemove));
    EXPECT_EQ(std::vector<UINT>({601, 602}), Listed());

    // Already on the toolbar: nothing to add.
    menus.choice.Empty();
    EXPECT_FALSE(host.bar.ShowQuickAccessMenu(&host.bar, at.x, at.y, pUndo));
    EXPECT_FALSE(menus.Offers(kAdd));
    EXPECT_FALSE(menus.Offers(kRemove));

    menus.choice = kRemove;
    // This time the toolbar's copy of Save is passed and not the panel's button; that is what
    // makes the menu offer removal.
    EXPECT_TRUE(host.bar.ShowQuickAccessMenu(&host.bar, at.x, at.y, Toolbar().GetElement(0)));
    EXPECT_FALSE(menus.Offers(kAdd));
    EXPECT_EQ(std::vector<UINT>({602}), Listed());
}

TEST_F(RibbonQuickAccessTest, TheMinimiseItemIsCheckedWhileTheRibbonIsMinimised)
{
    ChoosingMenuManager menus;
    menus.choice = kMinimise;
    EXPECT_TRUE(host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, nullptr));
    // The manager notes the check mark as the menu was shown, before the choice took effect. The
    // first menu is therefore unchecked although the ribbon is minimised afterwards, and the
    // second is checked although its choice restores the ribbon.
    EXPECT_FALSE(menus.IsChecked(kMinimise));
    EXPECT_TRUE(host.bar.IsMinimised());
    EXPECT_TRUE(host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, nullptr));
    EXPECT_TRUE(menus.IsChecked(kMinimise));
    EXPECT_FALSE(host.bar.IsMinimised());
}

// Commands whose ids the fixed items of the menu could be mistaken for.
class RibbonQuickAccessCollidingIdTest : public ::testing::TestWithParam<UINT>
{
};

TEST_P(RibbonQuickAccessCollidingIdTest, ADefaultCommandChosenInTheCustomiseMenuOnlyTogglesItself)
{
    // This suite does not derive from RibbonQuickAccessTest, so it builds its own host, with a
    // single button that carries the id under test.
    RibbonHost host;
    const UINT nID = GetParam();
    CVrxPRibbonCategory* pHome = host.AddCategory(_T("Home"));
    CVrxPRibbonButton* pColliding = new CVrxPRibbonButton(nID, _T("Colliding"), 0);
    pHome->AddPanel(new CVrxPRibbonPanel(_T("Edit")))->AppendElement(pColliding);
    host.Layout();
    CVrxPRibbonQuickAccessToolbar& toolbar = host.bar.QuickAccessToolbar();
    std::unique_ptr<CList<UINT, UINT>> pIds(NewList({nID}));
    ASSERT_TRUE(toolbar.LoadCommandList(&host.bar, *pIds, new CVrxPRibbonQuickAccessCustomizeButton));
    host.Layout();
    ChoosingMenuManager menus;
    menus.choice = _T("Colliding");

    // The command is a default on the toolbar, so it shows checked and choosing it takes it off.
    // It stays in the menu as a default, now unchecked, and choosing it again brings it back.
    EXPECT_TRUE(host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, toolbar.CustomizeButton()));
    EXPECT_TRUE(menus.IsChecked(_T("Colliding")));
    EXPECT_FALSE(toolbar.HoldsCommand(nID));
    EXPECT_TRUE(host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, toolbar.CustomizeButton()));
    EXPECT_FALSE(menus.IsChecked(_T("Colliding")));
    EXPECT_TRUE(toolbar.HoldsCommand(nID));

    // The checks from here on cover what a fixed item would have done had the choice been taken
    // for one of them, and that the command itself was not fired either.
    EXPECT_FALSE(host.bar.IsMinimised());
    EXPECT_FALSE(host.bar.IsQuickAccessToolbarAbove());
    EXPECT_EQ(0, host.window.customiseRequests);
    EXPECT_TRUE(host.window.commands.empty());
}

// The sheet the bar showed modally over the window: noted and cancelled.
HWND g_hHost = NULL;
// These are globals because a timer callback gets no parameter through which the test could pass
// its own state. The test sets them anew for each case.
HWND g_hSheetSeen = NULL;
BOOL g_bHostDisabled = FALSE;

// Looks for the sheet by its class among the thread's windows. Returning TRUE goes on to the next
// window and FALSE ends the search with the handle stored through lParam. Windows without a
// permanent CWnd object are passed over.
BOOL CALLBACK FindCustomiseSheet(HWND hWnd, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CVrxPRibbonCustomize)))
    {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

// While the sheet is up the test is stuck inside ShowQuickAccessMenu, so this runs from the
// message loop that is active then. Until the sheet exists it does nothing and waits for the next
// tick.
void CALLBACK CancelCustomiseSheet(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    HWND hSheet = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindCustomiseSheet, reinterpret_cast<LPARAM>(&hSheet));
    if (hSheet == NULL)
    {
        return;
    }
    ::KillTimer(NULL, nTimer);
    g_hSheetSeen = hSheet;
    // Has to be read while the sheet is open; after it closes, the window is expected to be
    // enabled again.
    g_bHostDisabled = !::IsWindowEnabled(g_hHost);
    ::PostMessage(hSheet, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(RibbonQuickAccessTest, TheCustomiseItemAsksTheWindowAndShowsTheSheetWhenTheWindowLeavesItToTheBar)
{
    struct Case
    {
        const char* name;
        LPCTSTR lpszItem;
        LRESULT answer;
        BOOL bSheet;
    };
    // An answer of 1 means that the window did the customising itself, so no sheet may come. With
    // 0 the bar shows its sheet, from the customise button's menu and from an element's alike.
    const Case cases[] = {
        {"customise button, window customises", _T("More Commands..."), 1, FALSE},
        {"customise button, left to the bar", _T("More Commands..."), 0, TRUE},
        {"element, left to the bar", _T("Customize Quick Access Toolbar..."), 0, TRUE},
    };
    ASSERT_TRUE(Load({601, 603}));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ChoosingMenuManager menus;
        menus.choice = c.lpszItem;
        host.window.customiseRequests = 0;
        host.window.customiseAnswer = c.answer;
        g_hHost = host.window.GetSafeHwnd();
        g_hSheetSeen = NULL;
        g_bHostDisabled = FALSE;
        // Must be running before the menu call, which does not return while the sheet is open.
        // With no window given the system picks the timer's id, so the returned one is kept to
        // stop the timer after a case in which no sheet came.
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, CancelCustomiseSheet);
        // The customise button's menu says "More Commands...", an element's the long form.
        CVrxPBaseRibbonElement* pElement =
            CString(c.lpszItem) == _T("More Commands...") ? static_cast<CVrxPBaseRibbonElement*>(Toolbar().CustomizeButton()) : pUndo;

        EXPECT_TRUE(host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, pElement));
        ::KillTimer(NULL, nTimer);
        EXPECT_TRUE(menus.Offers(c.lpszItem));
        // The window is asked exactly once, whether or not it leaves the work to the bar.
        EXPECT_EQ(1, host.window.customiseRequests);
        EXPECT_EQ(c.bSheet, g_hSheetSeen != NULL);
        EXPECT_EQ(c.bSheet, g_bHostDisabled);
        // Also holds for the case without a sheet, since the handle is then still NULL and
        // IsWindow is false for it.
        EXPECT_FALSE(::IsWindow(g_hSheetSeen));
        EXPECT_TRUE(host.window.IsWindowEnabled());
        // The sheet was cancelled, so the toolbar has to be as it was loaded.
        EXPECT_EQ(std::vector<UINT>({601, 603}), Listed());
        EXPECT_FALSE(pElement->HighlightedFlag());
        EXPECT_FALSE(pElement->PressedFlag());
    }
}

// Each value becomes the id of the colliding command in a run of its own.
INSTANTIATE_TEST_SUITE_P(FixedItemIds, RibbonQuickAccessCollidingIdTest,
                         ::testing::Values(2u, 102u, 103u, 104u, 105u, 106u, 107u, 108u));

TEST_F(RibbonQuickAccessTest, AClickOnTheCustomiseButtonShowsTheDefaultsAndAChoiceChangesTheToolbar)
{
    ChoosingMenuManager menus;
    // Save and Redo become the defaults. Undo does not, so the menu below lists Redo right after
    // Save.
    ASSERT_TRUE(Load({601, 603}));
    host.window.SetForegroundWindow();
    CVrxPRibbonQuickAccessCustomizeButton* pCustomize = Toolbar().CustomizeButton();
    ASSERT_FALSE(pCustomize->GetElementRect().IsRectEmpty());
    menus.choice = _T("Save");

    ClickAt(host.ScreenPoint(*pCustomize));
    EXPECT_TRUE(windriver::pump_until([&] { return menus.shown > 0; }, 3000));
    // A second menu, were one to come, would come within this.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(1, menus.shown);
    // An ASSERT, because the lines below index the items and would read past the end of a shorter
    // menu.
    ASSERT_GE(menus.items.size(), 3u);
    EXPECT_EQ(_T("Customize Quick Access Toolbar"), menus.items[0].text);
    EXPECT_EQ(_T("Save"), menus.items[1].text);
    EXPECT_EQ(_T("Redo"), menus.items[2].text);
    // Save was on the toolbar, so choosing it in this menu takes it off. No command is fired,
    // although the item has the command's name.
    EXPECT_EQ(std::vector<UINT>({603}), Listed());
    EXPECT_FALSE(pCustomize->PopupOpenFlag());
    EXPECT_FALSE(pCustomize->PressedFlag());
    EXPECT_TRUE(host.window.commands.empty());
}

TEST_F(RibbonQuickAccessTest, ARightClickOnAPanelsElementOffersToAddItAndAddsIt)
{
    ChoosingMenuManager menus;
    ASSERT_TRUE(Load({601}));
    host.window.SetForegroundWindow();
    menus.choice = kAdd;
    CPoint point = host.ScreenPoint(*pRedo);
    windriver::point_at(point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
    EXPECT_TRUE(windriver::pump_until([&] { return menus.shown > 0; }, 3000));
    EXPECT_TRUE(menus.Offers(kAdd));
    EXPECT_FALSE(menus.keptOtherPopups) << "outside a popup the menu closes any open one";
    EXPECT_EQ(std::vector<UINT>({601, 603}), Listed());
    // The test calls no layout after the menu, so the bar itself must have placed the new copy.
    EXPECT_FALSE(Toolbar().GetElement(1)->GetElementRect().IsRectEmpty());
    EXPECT_TRUE(host.window.commands.empty());
}

TEST_F(RibbonQuickAccessTest, AReloadForgetsTheCopyUnderThePointer)
{
    ASSERT_TRUE(Load({602}));
    host.window.SetForegroundWindow();
    CPoint point = host.ScreenPoint(*Toolbar().GetElement(0));
    windriver::send_mouse(0, point);
    EXPECT_TRUE(windriver::pump_until([&] { return host.bar.GetHighlightedElement() != nullptr; }, 3000));
    ASSERT_EQ(Toolbar().GetElement(0), host.bar.GetHighlightedElement());

    // The reload deletes the copy that the bar has highlighted. The bar must have dropped it when
    // the call returns, before any mouse message could make it look at the old pointer.
    ASSERT_TRUE(Load({603}, FALSE));
    EXPECT_EQ(nullptr, host.bar.GetHighlightedElement());
    // The reload did no layout, so the new copy can be hit only after this.
    host.Layout();
    // One pixel further on, so that the pointer really moves and is not just put where it already
    // stands.
    windriver::send_mouse(0, point + CPoint(1, 0));
    EXPECT_TRUE(windriver::pump_until([&] { return host.bar.GetHighlightedElement() == Toolbar().GetElement(0); }, 3000));
    EXPECT_TRUE(Toolbar().GetElement(0)->HighlightedFlag());
}

TEST_F(RibbonQuickAccessTest, AClickOnACopyFiresItsSourcesCommandOnce)
{
    ASSERT_TRUE(Load({602}));
    host.window.SetForegroundWindow();
    ClickAt(host.ScreenPoint(*Toolbar().GetElement(0)));
    EXPECT_TRUE(windriver::pump_until([&] { return !host.window.commands.empty(); }, 3000));
    // A second command, were one to come, would come within this.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(std::vector<UINT>({602}), host.window.commands);
}

TEST_F(RibbonQuickAccessTest, TheCustomiseButtonListsTheElementsThatDoNotFitAndAChosenOneFires)
{
    ASSERT_TRUE(Load({601, 602, 603}));
    CVrxPRibbonQuickAccessToolbar& toolbar = Toolbar();
    CVrxPRibbonQuickAccessCustomizeButton* pCustomize = toolbar.CustomizeButton();
    {
        // Room for the first copy only.
        CClientDC dc(&host.bar);
        // The border of 2, the customise button and one copy. Undo and Redo do not fit, and with
        // the customise button closing the list that makes the three entries checked below.
        const int nRoom = 2 + pCustomize->CompactSize(&dc).cx + toolbar.GetElement(0)->CompactSize(&dc).cx;
        CRect rectToolbar = toolbar.GetElementRect();
        toolbar.SetElementRect(CRect(rectToolbar.left, rectToolbar.top, rectToolbar.left + nRoom, rectToolbar.bottom));
        // Places the elements in the narrowed rectangle and fills the hidden list; the click below
        // relies on both.
        toolbar.EnsureTexts(&dc);
    }
    ASSERT_EQ(3, pCustomize->HiddenElements().GetSize());
    host.window.SetForegroundWindow();
    ClickAt(host.ScreenPoint(*pCustomize));
    ASSERT_TRUE(windriver::pump_until([pCustomize] { return pCustomize->PopupOpenFlag() != FALSE; }, 3000));
    CVrxPRibbonPanelMenu* pPopup = dynamic_cast<CVrxPRibbonPanelMenu*>(pCustomize->GetPopupMenu());
    ASSERT_NE(nullptr, pPopup);
    CVrxPRibbonPanelMenuBar& bar = pPopup->PanelMenuBar();
    EXPECT_TRUE(bar.IsQuickAccessOverflow());
    CVrxPRibbonPanel* pShown = bar.GetPanel();
    ASSERT_EQ(3, pShown->GetCount());
    // The copies stand for the panel's own elements, not for the toolbar's.
    EXPECT_EQ(pUndo, pShown->GetElement(0)->GetSourceElement());
    EXPECT_EQ(pRedo, pShown->GetElement(1)->GetSourceElement());
    // The customise button's entry comes last in the popup too.
    EXPECT_TRUE(pShown->GetElement(2)->IsKindOf(RUNTIME_CLASS(CVrxPRibbonQuickAccessCustomizeButton)));

    CPoint pointRedo = pShown->GetElement(1)->GetElementRect().CenterPoint();
    bar.ClientToScreen(&pointRedo);
    ClickAt(pointRedo);
    EXPECT_TRUE(windriver::pump_until([pCustomize] { return pCustomize->PopupOpenFlag() == FALSE; }, 3000));
    // The popup may have closed before the command reaches the window, so the command is waited
    // for separately.
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>({603}), host.window.commands);
}
}

namespace
{
// What the bar answers its tooltip's request for the element under the
// pointer.
CString AskForTip(CVrxPRibbonBar& bar, CPoint screenPoint)
{
    // The request has no position in it, so the pointer is put on the spot first.
    windriver::point_at(screenPoint);
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = bar.GetToolTip()->GetSafeHwnd();
    info.hdr.idFrom = CVrxPRibbonBar::toolTipId;
    info.hdr.code = TTN_NEEDTEXTA;
    bar.SendMessage(WM_NOTIFY, CVrxPRibbonBar::toolTipId, reinterpret_cast<LPARAM>(&info));
    return info.lpszText != nullptr ? CString(info.lpszText) : CString(_T("<none>"));
}

TEST_F(RibbonQuickAccessTest, TheTipTellsOfTheElementUnderThePointerUnlessTipsAreOff)
{
    // The texts are set before the load, so that the toolbar's copy of Save gets its text from the
    // source.
    pSave->AssignTooltip(_T("Save the file"));
    pUndo->AssignTooltip(_T("Undo the last change"));
    ASSERT_TRUE(Load({601}));
    ASSERT_NE(nullptr, host.bar.GetToolTip());
    host.window.SetForegroundWindow();

    EXPECT_EQ(_T("Save the file"), AskForTip(host.bar, host.ScreenPoint(*Toolbar().GetElement(0))));
    EXPECT_EQ(_T("Undo the last change"), AskForTip(host.bar, host.ScreenPoint(*pUndo)));
    CRect rectClient;
    host.bar.GetClientRect(rectClient);
    // Five pixels inside the bar's bottom-right corner, where no element stands.
    CPoint nothing(rectClient.right - 5, rectClient.bottom - 5);
    host.bar.ClientToScreen(&nothing);
    EXPECT_EQ(_T(""), AskForTip(host.bar, nothing));
    host.bar.showToolTips = FALSE;
    // The same spot gave Undo's text above, so only the switch can have emptied it.
    EXPECT_EQ(_T(""), AskForTip(host.bar, host.ScreenPoint(*pUndo)));
}
}
