// The ribbon's customise sheet driven through its controls with real
// input: a command already on the toolbar cannot be added again while a
// separator can any number of times, OK hands the list to the toolbar in
// order, Cancel changes nothing, the show-below box moves the toolbar, a
// "----------" line stands for the category after it, and context categories
// come last under their contexts' names.

#include "RibbonTestFixtures.h"

#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCustomCategory.h"
#include "ribbon/CVrxPRibbonCustomize.h"
#include "ribbon/CVrxPRibbonCustomizePage.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"
#include "ribbon/VrxPRibbonResources.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace
{
// The tests run the customise sheet over a ribbon with the commands 801 to 803 and a quick access
// toolbar that starts as 803, 801. A test opens the sheet, clicks its controls and runs messages
// until the effect shows. It then compares the ids the page lists with those the toolbar holds:
// the two may differ while the sheet is open, and OK brings them together. Ids are turned into
// vectors so that one comparison covers both content and order.
std::vector<UINT> ToVector(const CList<UINT, UINT>& ids)
{
    std::vector<UINT> values;
    for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;)
        values.push_back(ids.GetNext(pos));
    return values;
}

class RibbonCustomizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pHome = host.AddCategory(_T("Home"));
        CVrxPRibbonPanel* pPanel = pHome->AddPanel(new CVrxPRibbonPanel(_T("Clipboard")));
        pPanel->AppendElement(new CVrxPRibbonButton(801, _T("Paste"), 0, 0));
        pPanel->AppendElement(new CVrxPRibbonButton(802, _T("Cut"), 1, -1));
        pPanel->AppendElement(new CVrxPRibbonButton(803, _T("Copy"), 2, -1));
        CList<UINT, UINT> ids;
        ids.AddTail(803u);
        ids.AddTail(801u);
        // The order differs from the panel's, so a test can tell the toolbar's list from the
        // ribbon's. This first load also sets the defaults that the Reset button brings back; a
        // later ReloadCommandList leaves them alone.
        ASSERT_TRUE(host.bar.QuickAccessToolbar().LoadCommandList(&host.bar, ids,
                                                                  new CVrxPRibbonQuickAccessCustomizeButton));
        host.Layout();
        host.window.SetForegroundWindow();
    }
    void Open(CVrxPRibbonCustomCategory* pCustom = nullptr)
    {
        pSheet = std::make_unique<CVrxPRibbonCustomize>(&host.window, &host.bar);
        // Added before the window is created, so the category is already in the combo box, as its
        // first entry, when the sheet appears.
        if (pCustom != nullptr)
            pSheet->GetPage().AddCustomCategory(pCustom);
        // Created modeless: the call returns, and the test itself runs the messages between its
        // clicks.
        ASSERT_TRUE(pSheet->Create(&host.window));
        pSheet->SetForegroundWindow();
        // Mouse input goes to whatever window lies under the pointer, so no click may be sent
        // before the sheet is in front.
        windriver::pump_until_in_front(pSheet->GetSafeHwnd());
    }
    CVrxPRibbonCustomizePage& Page() { return pSheet->GetPage(); }
    std::vector<UINT> ToolbarIds()
    {
        CList<UINT, UINT> ids;
        host.bar.GetQuickAccessIds(ids);
        return ToVector(ids);
    }
    std::vector<UINT> ListedIds()
    {
        CList<UINT, UINT> ids;
        Page().GetQuickAccessList().ListCommandIds(ids);
        return ToVector(ids);
    }
    // True once the quick access list differs from what it lists now.
    std::function<bool()> ListChanged()
    {
        // The list is copied at the moment of the call, so the condition must be made before the
        // click it waits for. As an argument of ClickButton it is, because arguments are evaluated
        // before the body clicks.
        const std::vector<UINT> before = ListedIds();
        return [this, before] { return ListedIds() != before; };
    }
    static void ClickAt(CPoint point, bool bDouble = false)
    {
        windriver::point_at(point);
        // Both pairs of a double click go out at one point with no wait between them, to stay
        // within the system's double click time and distance.
        for (int i = 0; i < (bDouble ? 2 : 1); ++i)
        {
            windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
            windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
        }
    }
    // A click on a button of the sheet; runs messages until done, when
    // given (else the caller waits for what the click brings about).
    void ClickButton(int nID, const std::function<bool()>& done = nullptr)
    {
        // GetDlgItem finds direct children only: OK and Cancel sit on the sheet, the other buttons
        // on the page inside it.
        CWnd* pButton = pSheet->GetDlgItem(nID);
        if (pButton == nullptr)
            pButton = Page().GetDlgItem(nID);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(nullptr, pButton) << nID;
        CRect rect;
        pButton->GetWindowRect(rect);
        ClickAt(rect.CenterPoint());
        if (done)
            windriver::pump_until(done);
    }
    // A click on the entry of the command, which runs messages until the
    // entry is the selected one; or a double click, whose caller waits for
    // what it brings about.
    void ClickEntry(CVrxPRibbonCommandList& list, UINT nID, bool bDouble = false)
    {
        const int nIndex = list.IndexOfCommand(nID);
        ASSERT_GE(nIndex, 0) << nID;
        CRect rect;
        list.GetItemRect(nIndex, rect);
        list.ClientToScreen(rect);
        ClickAt(rect.CenterPoint(), bDouble);
        if (!bDouble)
        {
            windriver::pump_until([&list, nID] {
                return list.SelectedElement() != nullptr && list.SelectedElement()->CommandId() == nID;
            });
        }
    }
    BOOL IsEnabled(int nID) { return Page().GetDlgItem(nID)->IsWindowEnabled(); }

    RibbonHost host;
    // Declared after host and so destroyed before it, while the window and the bar it was given
    // still exist.
    std::unique_ptr<CVrxPRibbonCustomize> pSheet;
};

TEST_F(RibbonCustomizeTest, CategoriesAreListedWithoutTheirMnemonicMarks)
{
    host.AddCategory(_T("&Insert"));
    // A single & marks the mnemonic and is dropped, while a doubled one stands for a real &, so
    // this name is listed as "Tools & Data".
    host.AddCategory(_T("Tools && &Data"));
    Open();
    CWnd* pCombo = Page().GetDlgItem(IDC_VRXP_RIBBON_CATEGORY);
    ASSERT_NE(nullptr, pCombo);
    const LPCTSTR names[] = {_T("Home"), _T("Insert"), _T("Tools & Data")};
    ASSERT_EQ(3, static_cast<int>(pCombo->SendMessage(CB_GETCOUNT)));
    for (int i = 0; i < 3; i++)
    {
        // CB_GETLBTEXT is given no buffer size, so the buffer must be large enough beforehand; the
        // longest name here has 12 characters.
        TCHAR szName[64] = {};
        pCombo->SendMessage(CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(szName));
        EXPECT_EQ(CString(names[i]), CString(szName)) << i;
    }
}

// A context's categories come last, after a line, each named with its
// context; one whose context has no name keeps its own alone.
TEST_F(RibbonCustomizeTest, ContextCategoriesFollowALineUnderTheirContextsName)
{
    host.bar.AddContextCaption(7, _T("Picture Tools"), 1);
    host.bar.AddContextCategory(new CVrxPRibbonCategory(_T("&Format")), 7);
    // No caption was added for context 8, so this category is listed under its own name alone.
    host.bar.AddContextCategory(new CVrxPRibbonCategory(_T("Layout")), 8);
    // Added after the context categories, yet expected before the line: the combo box groups by
    // kind and does not follow the bar's order.
    host.AddCategory(_T("&Insert"));
    Open();
    CComboBox& combo = Page().GetCategoryCombo();
    const LPCTSTR names[] = {_T("Home"), _T("Insert"), _T("----------"), _T("Picture Tools | Format"), _T("Layout")};
    ASSERT_EQ(5, combo.GetCount());
    for (int i = 0; i < 5; i++)
    {
        CString strName;
        combo.GetLBText(i, strName);
        EXPECT_EQ(CString(names[i]), strName) << i;
    }
    // A line carries no category in its item data, which tells it from a real entry. The entry
    // after it points to the bar's category 1, the one added right after Home.
    EXPECT_EQ(0u, combo.GetItemData(2));
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(host.bar.CategoryAt(1)), combo.GetItemData(3));
}

TEST_F(RibbonCustomizeTest, ACommandGoesOnOnceSeparatorsAnyNumberOfTimesAndOKHandsTheListOver)
{
    Open();
    EXPECT_EQ(std::vector<UINT>({803, 801}), ListedIds());
    CVrxPRibbonCommandList& commands = Page().GetCommandList();

    ClickEntry(commands, 803);
    // Copy is on the toolbar already, so neither the button nor a double click may add it.
    EXPECT_FALSE(IsEnabled(IDC_VRXP_RIBBON_ADD));
    ClickEntry(commands, 803, true);
    // Nothing shows a double click that adds nothing: the time it takes to arrive.
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_EQ(std::vector<UINT>({803, 801}), ListedIds());

    ClickEntry(commands, 802);
    EXPECT_TRUE(IsEnabled(IDC_VRXP_RIBBON_ADD));
    ClickButton(IDC_VRXP_RIBBON_ADD, ListChanged());
    EXPECT_EQ(std::vector<UINT>({803, 801, 802}), ListedIds());
    // A new entry goes to the end and becomes the selected one, so it can move up but not down.
    EXPECT_FALSE(IsEnabled(IDC_VRXP_RIBBON_DOWN));
    EXPECT_TRUE(IsEnabled(IDC_VRXP_RIBBON_UP));

    for (int i = 0; i < 2; ++i)
    {
        // Adding a separator does not use it up: it can be chosen again in the second round and
        // Add stays enabled.
        ClickEntry(commands, 0);
        EXPECT_TRUE(IsEnabled(IDC_VRXP_RIBBON_ADD));
        ClickButton(IDC_VRXP_RIBBON_ADD, ListChanged());
    }
    EXPECT_EQ(std::vector<UINT>({803, 801, 802, 0, 0}), ListedIds());

    // Cut up one place, then Copy out.
    ClickEntry(Page().GetQuickAccessList(), 802);
    // 803, 801, 802, 0, 0 becomes 803, 802, 801, 0, 0; taking out 803 then leaves 802, 801, 0, 0.
    ClickButton(IDC_VRXP_RIBBON_UP, ListChanged());
    // ClickEntry does not wait after a double click, so the condition is made here, before the
    // click, and waited for below.
    const std::function<bool()> copyOut = ListChanged();
    ClickEntry(Page().GetQuickAccessList(), 803, true);
    windriver::pump_until(copyOut);
    EXPECT_EQ(std::vector<UINT>({802, 801, 0, 0}), ListedIds());
    // All the edits so far are in the page's list only; the toolbar still has its first commands.
    EXPECT_EQ(std::vector<UINT>({803, 801}), ToolbarIds());

    ClickButton(IDOK);
    // OK destroys the window but not the object pSheet owns, so the handle can be asked for again
    // on each check.
    EXPECT_TRUE(windriver::pump_until([this] { return !::IsWindow(pSheet->GetSafeHwnd()); }, 3000));
    EXPECT_EQ(std::vector<UINT>({802, 801, 0, 0}), ToolbarIds());
}

TEST_F(RibbonCustomizeTest, CancelLeavesTheToolbarAsItWas)
{
    Open();
    ClickEntry(Page().GetQuickAccessList(), 803);
    ClickButton(IDC_VRXP_RIBBON_REMOVE, ListChanged());
    EXPECT_EQ(std::vector<UINT>({801}), ListedIds());
    ClickButton(IDCANCEL);
    EXPECT_TRUE(windriver::pump_until([this] { return !::IsWindow(pSheet->GetSafeHwnd()); }, 3000));
    EXPECT_EQ(std::vector<UINT>({803, 801}), ToolbarIds());
}

TEST_F(RibbonCustomizeTest, ClearingShowBelowPutsTheToolbarAboveTheRibbon)
{
    host.bar.SetCaptionMode(TRUE);
    host.bar.SetQuickAccessToolbarAbove(FALSE);
    Open();
    CButton* pBelow = static_cast<CButton*>(Page().GetDlgItem(IDC_VRXP_RIBBON_SHOW_BELOW));
    EXPECT_EQ(BST_CHECKED, pBelow->GetCheck());
    // Only the box is checked at this point; the toolbar's place is checked after OK.
    ClickButton(IDC_VRXP_RIBBON_SHOW_BELOW, [pBelow] { return pBelow->GetCheck() != BST_CHECKED; });
    EXPECT_EQ(BST_UNCHECKED, pBelow->GetCheck());
    ClickButton(IDOK);
    EXPECT_TRUE(windriver::pump_until([this] { return !::IsWindow(pSheet->GetSafeHwnd()); }, 3000));
    EXPECT_TRUE(host.bar.IsQuickAccessToolbarAbove());
    // An unchanged list is rebuilt with the same commands.
    EXPECT_EQ(std::vector<UINT>({803, 801}), ToolbarIds());
}

TEST_F(RibbonCustomizeTest, ResetListsTheFirstCommandsAndChangesNothingUntilOK)
{
    // The toolbar is reloaded once, so that the defaults differ from it.
    CList<UINT, UINT> ids;
    ids.AddTail(802u);
    ASSERT_TRUE(host.bar.QuickAccessToolbar().ReloadCommandList(ids));
    Open();
    EXPECT_EQ(std::vector<UINT>({802}), ListedIds());
    ClickEntry(Page().GetQuickAccessList(), 802);
    // With the list emptied, the first entry to appear in it shows that the reset has been carried
    // out.
    ClickButton(IDC_VRXP_RIBBON_REMOVE, ListChanged());
    EXPECT_TRUE(ListedIds().empty());

    const DWORD pid = ::GetCurrentProcessId();
    std::string question;
    // The message box is modal and holds this thread in its own message loop, so a second thread
    // has to answer it, started before the click that opens the box. The question it writes is
    // read only after the join.
    std::thread confirm([&] { question = windriver::answer_message_box(pid, IDOK); });
    ClickButton(IDC_VRXP_RIBBON_RESET);
    windriver::pump_until([this] { return !ListedIds().empty(); }, 5000);
    confirm.join();
    EXPECT_EQ("All your changes will be lost! Do you really want to reset the toolbar "
              "'Customize Quick Access Toolbar'?", question);
    EXPECT_EQ(std::vector<UINT>({803, 801}), ListedIds());
    // Three lists are told apart here: the defaults 803, 801 are listed again, while the toolbar
    // keeps 802 until OK.
    EXPECT_EQ(std::vector<UINT>({802}), ToolbarIds());
    ClickButton(IDOK);
    EXPECT_TRUE(windriver::pump_until([this] { return !::IsWindow(pSheet->GetSafeHwnd()); }, 3000));
    EXPECT_EQ(std::vector<UINT>({803, 801}), ToolbarIds());
}

TEST_F(RibbonCustomizeTest, ASeparatorLineStandsForTheCategoryAfterIt)
{
    CVrxPRibbonCustomCategory* pMine = new CVrxPRibbonCustomCategory(_T("Mine"));
    pMine->ids.AddTail(802u);
    Open(pMine);
    CComboBox& combo = Page().GetCategoryCombo();
    // The entries are Mine, a line and Home. The first one is selected on opening, so the command
    // list shows the custom category's 802.
    ASSERT_EQ(3, combo.GetCount());
    CList<UINT, UINT> ids;
    Page().GetCommandList().ListCommandIds(ids);
    EXPECT_EQ(std::vector<UINT>({802}), ToVector(ids));
    combo.SetCurSel(1);
    // Setting the selection from code sends no notification, so the one a user's choice would
    // cause is sent by hand.
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VRXP_RIBBON_CATEGORY, CBN_SELENDOK),
                       reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
    EXPECT_EQ(2, combo.GetCurSel());
    Page().GetCommandList().ListCommandIds(ids);
    const UINT nPanelId = host.bar.GetCategory(0)->GetPanel(0)->GetDefaultButton().CommandId();
    // Sorted by text: the separator with its leading blank, the panel's own button "Clipboard",
    // Copy, Cut, Paste.
    EXPECT_EQ(std::vector<UINT>({0, nPanelId, 803, 802, 801}), ToVector(ids));
}

// With only context categories after the main category (or after the custom
// ones), two lines follow each other: the first stands for the category
// after both.
TEST_F(RibbonCustomizeTest, TwoLinesInARowStandForTheCategoryAfterBoth)
{
    const UINT nPanelId = host.bar.GetCategory(0)->GetPanel(0)->GetDefaultButton().CommandId();
    host.bar.AddContextCaption(7, _T("Picture Tools"), 1);
    // Home was the only ordinary category; as a context category it leaves nothing between the two
    // lines.
    host.bar.GetCategory(0)->SetContextId(7);
    // The custom category goes first because a main category, once set, stays on the bar and would
    // add to the entries of the other case.
    for (const bool bMain : {false, true})
    {
        SCOPED_TRACE(bMain ? "after the main category" : "after a custom category");
        CVrxPRibbonCustomCategory* pMine = nullptr;
        if (bMain)
            host.bar.SetMainCategory(new CVrxPRibbonCategory(_T("File")));
        else
        {
            pMine = new CVrxPRibbonCustomCategory(_T("Mine"));
            pMine->ids.AddTail(802u);
        }
        Open(pMine);
        CComboBox& combo = Page().GetCategoryCombo();
        // Mine or File, then two lines, then Home under its context's name.
        ASSERT_EQ(4, combo.GetCount());
        CString strLine;
        combo.GetLBText(2, strLine);
        EXPECT_EQ(CString(_T("----------")), strLine);
        combo.SetCurSel(1);
        Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VRXP_RIBBON_CATEGORY, CBN_SELENDOK),
                           reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
        // The choice of entry 1 moves past the second line at 2 and ends on Home at 3.
        EXPECT_EQ(3, combo.GetCurSel());
        CList<UINT, UINT> ids;
        Page().GetCommandList().ListCommandIds(ids);
        EXPECT_EQ(std::vector<UINT>({0, nPanelId, 803, 802, 801}), ToVector(ids));
        pSheet->DestroyWindow();
        // Released before the next round, since assigning a new sheet in Open would build it while
        // the old one still existed.
        pSheet.reset();
    }
}
}
