// The command lists of the customise page and keyboard dialog: duplicates
// are refused but separators never, ids become their elements (0 the
// separator, unknown ids left out), a category lists its commands with the
// list's separator first in a sorted list, and entries draw their state.

#include "RibbonTestFixtures.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCommandList.h"
#include "ribbon/CVrxPRibbonSeparator.h"

#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY;

class RibbonCommandListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pHome = host.AddCategory(_T("Home"));
        CVrxPRibbonPanel* pPanel = pHome->AddPanel(new CVrxPRibbonPanel(_T("Clipboard")));
        pPanel->AppendElement(new CVrxPRibbonButton(701, _T("Paste"), 0, 0));
        pPanel->AppendElement(new CVrxPRibbonSeparator);
        pPanel->AppendElement(new CVrxPRibbonButton(702, _T("Cut"), 1, -1));
        pPanel->AppendElement(new CVrxPRibbonButton(703, _T("Copy"), 2, -1));
        host.Layout();
    }
    // A list in the host window; sorted as the customise page's commands.
    void Create(CVrxPRibbonCommandList& list, BOOL bSorted)
    {
        ASSERT_TRUE(list.Create(kListStyle | (bSorted ? LBS_SORT : 0), CRect(10, 10, 250, 190), &host.window, 900));
    }
    static void Show(CVrxPRibbonCommandList& list, std::initializer_list<UINT> values)
    {
        CList<UINT, UINT> ids;
        for (UINT nID : values)
            ids.AddTail(nID);
        list.ShowIds(ids);
    }
    static std::vector<UINT> Listed(const CVrxPRibbonCommandList& list)
    {
        CList<UINT, UINT> ids;
        list.ListCommandIds(ids);
        std::vector<UINT> values;
        for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;)
            values.push_back(ids.GetNext(pos));
        return values;
    }

    RibbonHost host;
};

TEST_F(RibbonCommandListTest, ACommandIsListedOnceASeparatorAnyNumberOfTimes)
{
    CVrxPRibbonCommandList list(&host.bar, TRUE);
    Create(list, FALSE);
    CVrxPBaseRibbonElement* pCut = host.bar.LookupElementById(702, FALSE);
    ASSERT_NE(nullptr, pCut);
    EXPECT_TRUE(list.InsertCommand(pCut));
    EXPECT_FALSE(list.InsertCommand(pCut));
    EXPECT_FALSE(list.InsertCommand(host.bar.LookupElementById(702, FALSE)));
    EXPECT_TRUE(list.InsertCommand(list.GetSeparator()));
    EXPECT_TRUE(list.InsertCommand(list.GetSeparator()));
    EXPECT_EQ(std::vector<UINT>({702, 0, 0}), Listed(list));
    // The new entry is selected.
    EXPECT_EQ(2, list.GetCurSel());
    EXPECT_EQ(list.GetSeparator(), list.SelectedElement());
    EXPECT_EQ(0, list.IndexOfCommand(702));
    EXPECT_EQ(-1, list.IndexOfCommand(703));
}

TEST_F(RibbonCommandListTest, IdsBecomeTheirElementsAndUnknownOnesAreLeftOut)
{
    CVrxPRibbonCommandList list(&host.bar, TRUE);
    Create(list, FALSE);
    Show(list, {703, 0, 9999, 701});
    EXPECT_EQ(std::vector<UINT>({703, 0, 701}), Listed(list));
    EXPECT_EQ(0, list.GetCurSel());
    // Paste's small image is 16 wide.
    EXPECT_EQ(18, list.GetImageColumnWidth());

    // Without a separator element a 0 is left out too.
    CVrxPRibbonCommandList plain(&host.bar, FALSE);
    Create(plain, FALSE);
    Show(plain, {0, 702});
    EXPECT_EQ(std::vector<UINT>({702}), Listed(plain));
    Show(plain, {});
    EXPECT_EQ(nullptr, plain.SelectedElement());
}

TEST_F(RibbonCommandListTest, ACategoryListsItsCommandsWithTheSeparatorFirstWhenSorted)
{
    CVrxPRibbonCommandList list(&host.bar, TRUE);
    Create(list, TRUE);
    list.ShowCategory(host.bar.GetCategory(0));
    // The panel's own separator is skipped; the list's comes first, its
    // text starting with a blank. The panel's own button ("Clipboard")
    // is a command too.
    const UINT nPanelId = host.bar.GetCategory(0)->GetPanel(0)->GetDefaultButton().CommandId();
    EXPECT_EQ(std::vector<UINT>({0, nPanelId, 703, 702, 701}), Listed(list));
    EXPECT_EQ(list.GetSeparator(), list.ElementAt(0));
    CString strFirst;
    list.GetText(0, strFirst);
    EXPECT_EQ(CString(_T(" <Separator>")), strFirst);

    list.ShowCategory(nullptr);
    EXPECT_EQ(0, list.GetCount());
}

TEST_F(RibbonCommandListTest, ASelectedFocusedEntryIsFilledWithTheHighlight)
{
    CVrxPRibbonCommandList list(&host.bar, FALSE);
    Create(list, FALSE);
    Show(list, {701, 702, 703});
    list.SetCurSel(1);
    list.SetFocus();
    list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    windriver::pump_until_painted(list.GetSafeHwnd());
    CRect rectSelected;
    list.GetItemRect(1, rectSelected);
    CRect rectOther;
    list.GetItemRect(2, rectOther);
    // Probed at the right end, where no element draws.
    CClientDC dc(&list);
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), dc.GetPixel(rectSelected.right - 2, rectSelected.top + 1));
    EXPECT_EQ(VrxPGlobals().colorWindow, dc.GetPixel(rectOther.right - 2, rectOther.top + 1));
    EXPECT_EQ(static_cast<UINT>(VrxPGlobals().textHeight + 6), static_cast<UINT>(rectOther.Height()));
}
}
