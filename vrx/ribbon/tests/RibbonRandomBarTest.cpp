// Seeded random use of a whole ribbon bar: categories switched, the window
// resized, the ribbon minimised and expanded, popups opened and closed,
// commands added to and removed from the quick access toolbar, print
// preview started and ended. After every step the bar's invariants hold,
// and at the end the toolbar's list survives a store and a restore.

#include "RibbonTestFixtures.h"

#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "ribbon/CVrxPRibbonSeparator.h"
#include "toolbars/CVrxPPopupMenu.h"

#include "MessagePump.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace
{
// The three categories' buttons take 700 to 717, and BuildRibbon puts the preview's button at 799,
// so RandomSource can never draw that one.
const UINT kFirstId = 700;
const int kCategories = 3;
const int kButtonsPerCategory = 6;

HMENU NewMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 901, _T("One"));
    return hMenu;
}

// Three categories of two panels and a print-preview category; every third
// button opens a menu.
void BuildRibbon(RibbonHost& host)
{
    const LPCTSTR names[kCategories] = {_T("Home"), _T("Insert"), _T("View")};
    UINT nID = kFirstId;
    for (LPCTSTR lpszName : names)
    {
        CVrxPRibbonCategory* pCategory = host.AddCategory(lpszName);
        for (int p = 0; p < 2; ++p)
        {
            CVrxPRibbonPanel* pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(_T("Panel")));
            // nID runs on across panels and categories, so every button has an id of its own: Home
            // gets 700 to 705, Insert 706 to 711, View 712 to 717.
            for (int b = 0; b < kButtonsPerCategory / 2; ++b, ++nID)
            {
                CString strLabel;
                strLabel.Format(_T("Command %u"), nID);
                CVrxPRibbonButton* pButton = new CVrxPRibbonButton(nID, strLabel, b % 4, b == 0 ? 0 : -1);
                // The multiples of three are 702, 705, 708, 711, 714 and 717, which is the last
                // button of each panel.
                if (nID % 3 == 0)
                {
                    pButton->SetMenu(NewMenu(), TRUE);
                    pButton->SetSplit(FALSE);
                }
                pPanel->AppendElement(pButton);
            }
        }
    }
    // This category does not go through host.AddCategory, which fills the images of the other
    // three, so it needs its own FillImages call.
    CVrxPRibbonCategory* pPreview = new CVrxPRibbonCategory(_T("Print Preview"));
    FillImages(*pPreview);
    pPreview->AddPanel(new CVrxPRibbonPanel(_T("Print")))->AppendElement(new CVrxPRibbonButton(kFirstId + 99, _T("Print"), 0));
    host.bar.SetPrintPreviewCategory(pPreview);
}

class RibbonRandomBarTest : public ::testing::Test
{
protected:
    // Run after every step, whatever the step did. An ASSERT here leaves only this function, so
    // the caller has to ask HasFatalFailure before going on.
    void CheckInvariants()
    {
        CVrxPRibbonBar& bar = host.bar;
        CVrxPRibbonCategory* pActive = bar.GetActiveCategory();
        int nActive = 0;
        for (int i = 0; i < bar.CategoryCount(); ++i)
        {
            CVrxPRibbonCategory* pCategory = bar.CategoryAt(i);
            nActive += pCategory->IsActive() ? 1 : 0;
            // In preview a category is visible exactly when it is the preview one. Outside preview
            // the loop only counts active categories, and visibility is checked for the active one
            // alone.
            if (bar.IsPrintPreview())
            {
                EXPECT_EQ(pCategory == bar.GetPrintPreviewCategory(), pCategory->IsVisible()) << i;
            }
        }
        ASSERT_NE(nullptr, pActive);
        EXPECT_TRUE(pActive->IsVisible());
        EXPECT_TRUE(pActive->IsActive());
        EXPECT_EQ(1, nActive);

        CVrxPRibbonQuickAccessToolbar& toolbar = bar.QuickAccessToolbar();
        // A count above zero keeps the index GetCount() - 1 on the next line in range.
        ASSERT_GT(toolbar.GetCount(), 0);
        EXPECT_EQ(toolbar.CustomizeButton(), toolbar.GetElement(toolbar.GetCount() - 1));
        std::set<UINT> ids;
        // Stops one short of the end, because the last element is the customize button, already
        // checked above and not a copy of a command.
        for (int i = 0; i + 1 < toolbar.GetCount(); ++i)
        {
            CVrxPBaseRibbonElement* pCopy = toolbar.GetElement(i);
            EXPECT_TRUE(pCopy->IsQuickAccess());
            EXPECT_EQ(&bar, pCopy->GetHostWindow());
            // Separators are passed over before the source and duplicate checks, so several may
            // stand on the toolbar.
            if (pCopy->IsKindOf(RUNTIME_CLASS(CVrxPRibbonSeparator)))
            {
                continue;
            }
            ASSERT_NE(nullptr, pCopy->GetSourceElement());
            EXPECT_EQ(pCopy->CommandId(), pCopy->GetSourceElement()->CommandId());
            // insert() reports false in second when the id is already in the set, which is how a
            // command added twice shows up.
            EXPECT_TRUE(ids.insert(pCopy->CommandId()).second) << "twice on the toolbar: " << pCopy->CommandId();
        }

        CRect rectClient;
        bar.GetClientRect(rectClient);
        for (int i = 0; i < toolbar.GetCount(); ++i)
        {
            CRect rect = toolbar.GetElement(i)->GetElementRect();
            // An element with an empty rectangle is skipped. The others need only touch the client
            // area, so one cut off by the bar's edge still passes.
            if (!rect.IsRectEmpty())
            {
                EXPECT_TRUE(CRect().IntersectRect(rect, rectClient)) << i;
            }
        }
    }

    CVrxPBaseRibbonElement* RandomSource()
    {
        // The remainder by 18 is 0 to 17. A draw of 25 leaves 7 and so looks up command 707, the
        // second button of Insert.
        const UINT nID = kFirstId + static_cast<UINT>(random() % (kCategories * kButtonsPerCategory));
        return host.bar.LookupElementById(nID, FALSE);
    }

    // Members are built in this order, so the host's constructor has started the library before
    // the menu manager exists. Destruction runs the other way round, with the host last.
    RibbonHost host;
    ChoosingMenuManager menus;
    std::mt19937 random;
};

TEST_F(RibbonRandomBarTest, EveryStepKeepsTheBarsInvariantsAndTheToolbarSurvivesAStoreAndRestore)
{
    const unsigned nSeed = 20261213;
    // The seed is fixed, so the generator yields the same sequence in every run and the traced
    // step number is enough to find a failing operation again.
    random.seed(nSeed);
    SCOPED_TRACE(::testing::Message() << "seed " << nSeed);
    BuildRibbon(host);
    CList<UINT, UINT> initial;
    initial.AddTail(kFirstId);
    initial.AddTail(0u);
    initial.AddTail(kFirstId + 7);
    ASSERT_TRUE(host.bar.QuickAccessToolbar().LoadCommandList(&host.bar, initial, new CVrxPRibbonQuickAccessCustomizeButton));
    // The elements' rectangles are part of the invariants, so the bar is laid out before the first
    // check.
    host.Layout();
    CheckInvariants();

    for (int nStep = 0; nStep < 300; ++nStep)
    {
        SCOPED_TRACE(::testing::Message() << "step " << nStep);
        // Gives 0 to 6. The cases name 0 to 5, and 6 falls to the default, which opens and closes
        // a popup.
        const int nOperation = static_cast<int>(random() % 7);
        switch (nOperation)
        {
        case 0:
            host.bar.SetActiveCategory(host.bar.CategoryAt(static_cast<int>(random() % host.bar.CategoryCount())));
            break;
        case 1:
        {
            CRect rect;
            host.window.GetWindowRect(rect);
            // The window becomes 200 to 899 wide and the bar 16 less, 184 to 883. The window keeps
            // its height, while the bar's is calculated afresh.
            const int nWidth = 200 + static_cast<int>(random() % 700);
            host.window.SetWindowPos(nullptr, 0, 0, nWidth, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
            host.bar.SetWindowPos(nullptr, 0, 0, nWidth - 16, host.bar.CalcHeight(), SWP_NOMOVE | SWP_NOZORDER);
            break;
        }
        case 2:
            // The choice must be set before the menu is shown, since TrackPopup compares it with
            // each label while it answers. If no label matches, it returns 0 and nothing is
            // chosen.
            menus.choice = _T("Minimize the Ribbon");
            host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, nullptr);
            break;
        case 3:
            menus.choice = _T("Add to Quick Access Toolbar");
            // The command drawn may already be on the toolbar. The duplicate check in
            // CheckInvariants covers that case.
            host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, RandomSource());
            break;
        case 4:
        {
            CVrxPRibbonQuickAccessToolbar& toolbar = host.bar.QuickAccessToolbar();
            menus.choice = _T("Remove from Quick Access Toolbar");
            // The index covers the whole toolbar, so it can also hit the customize button, which
            // must still be the last element afterwards.
            host.bar.ShowQuickAccessMenu(&host.bar, 0, 0, toolbar.GetElement(static_cast<int>(random() % toolbar.GetCount())));
            break;
        }
        case 5:
            host.bar.SwitchPrintPreviewCategory(random() % 2 == 0);
            break;
        default:
        {
            CVrxPBaseRibbonElement* pSource = RandomSource();
            // Commands without a popup and buttons with no rectangle make this step do nothing
            // beyond the check that follows the switch.
            if (pSource->OpensPopup() && !pSource->GetElementRect().IsRectEmpty())
            {
                pSource->OpenPopup();
                // Messages are pumped until the flag is set, so ClosePopup meets a popup that is
                // open. The second wait lets the closing finish before the flag is read again.
                windriver::pump_until([pSource] { return pSource->PopupOpenFlag() != FALSE; });
                pSource->ClosePopup();
                windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
                EXPECT_FALSE(pSource->PopupOpenFlag());
            }
            break;
        }
        }
        CheckInvariants();
        // A failed ASSERT in CheckInvariants returned only from there, so the test is ended here.
        // Failed EXPECTs are recorded and the steps go on.
        if (::testing::Test::HasFatalFailure())
        {
            return;
        }
    }

    CList<UINT, UINT> stored;
    host.bar.GetQuickAccessIds(stored);
    // A second host with the same categories and ids, so each stored id has a button to match in a
    // bar that went through none of the steps.
    RibbonHost restored;
    BuildRibbon(restored);
    ASSERT_TRUE(restored.bar.QuickAccessToolbar().LoadCommandList(&restored.bar, stored,
                                                                   new CVrxPRibbonQuickAccessCustomizeButton));
    CList<UINT, UINT> reread;
    restored.bar.GetQuickAccessIds(reread);
    ASSERT_EQ(stored.GetCount(), reread.GetCount());
    // Only a is tested. The equal counts asserted above ensure that b does not run out first.
    for (POSITION a = stored.GetHeadPosition(), b = reread.GetHeadPosition(); a != nullptr;)
    {
        EXPECT_EQ(stored.GetNext(a), reread.GetNext(b));
    }
}
}
