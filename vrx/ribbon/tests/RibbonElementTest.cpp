// The element base: command firing for elements and their copies, the
// texts from resources, the ids that command lists and updates leave out,
// and the command state landing on the element.

#include "RibbonTestFixtures.h"

#include "app/CCmdTarget.h"
#include "app/CCmdUI.h"
#include "controls/CListBox.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "frames/CFrameWnd.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCommandState.h"
#include "ribbon/CVrxPRibbonLabel.h"
#include "ribbon/status/CVrxPRibbonProgressBar.h"
#include "ribbon/CVrxPRibbonSeparator.h"

#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A bar with one laid-out button of id 500. The panel takes the button, so the fixture keeps only
// a plain pointer to it.
class RibbonElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pCategory = host.AddCategory(_T("Home"));
        pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(_T("Clipboard")));
        pButton = new CVrxPRibbonButton(500, _T("Paste"), 0, 0);
        pPanel->AppendElement(pButton);
        host.Layout();
    }

    RibbonHost host;
    CVrxPRibbonCategory* pCategory = nullptr;
    CVrxPRibbonPanel* pPanel = nullptr;
    CVrxPRibbonButton* pButton = nullptr;
};

TEST_F(RibbonElementTest, FireCommandSendsOrPostsTheIdToTheParentOfTheBar)
{
    // The three flags are set first so that the test can see firing clear them.
    pButton->SetPressed(TRUE);
    pButton->SetHighlighted(TRUE);
    pButton->SetFocused(TRUE);
    EXPECT_TRUE(pButton->FireCommand(FALSE));
    // With FALSE the command is sent, so the host has noted it by the time FireCommand returns.
    EXPECT_EQ(std::vector<UINT>({500}), host.window.commands);
    EXPECT_FALSE(pButton->PressedFlag());
    EXPECT_FALSE(pButton->HighlightedFlag());
    EXPECT_FALSE(pButton->FocusedFlag());

    host.window.commands.clear();
    EXPECT_TRUE(pButton->FireCommand(TRUE));
    // With TRUE it is posted: nothing arrives until messages run, although the call has already
    // reported success.
    EXPECT_TRUE(host.window.commands.empty());
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>({500}), host.window.commands);
}

TEST_F(RibbonElementTest, ACopyOfACopyFiresTheFirstSourcesIdFromTheSourcesWindow)
{
    // The copies sit in no window and carry ids of their own: they still
    // act for the first source.
    CVrxPRibbonButton copy;
    copy.CloneStateFrom(*pButton);
    copy.LinkToOriginal(pButton);
    CVrxPRibbonButton copyOfCopy;
    copyOfCopy.CloneStateFrom(copy);
    copyOfCopy.LinkToOriginal(&copy);
    // The id 777 and the missing category are there to mislead: if the copy used its own data, the
    // host would see 777 or nothing at all.
    copyOfCopy.AssignCommandId(777);
    copyOfCopy.AttachToCategory(nullptr);

    // The link is followed through the middle copy to the end, so the answer is pButton and not
    // the copy it was linked to.
    EXPECT_EQ(pButton, copyOfCopy.GetSourceElement());
    EXPECT_TRUE(copyOfCopy.FireCommand(FALSE));
    EXPECT_EQ(std::vector<UINT>({500}), host.window.commands);

    // Without the link the copy falls back on its own data. It has an id but no window to send to,
    // so firing fails.
    copyOfCopy.LinkToOriginal(nullptr);
    EXPECT_EQ(nullptr, copyOfCopy.GetSourceElement());
    EXPECT_FALSE(copyOfCopy.FireCommand(FALSE));
}

TEST_F(RibbonElementTest, ElementsWithoutACommandOrWindowFireNothing)
{
    // Both 0 and -1 count as no command, even for a button that sits in a bar.
    for (UINT nID : {0u, static_cast<UINT>(-1)})
    {
        pButton->AssignCommandId(nID);
        EXPECT_FALSE(pButton->FireCommand(FALSE)) << nID;
    }
    // The opposite case: a valid id, but no bar and so no window to receive the command.
    CVrxPRibbonButton loose(501, _T("Loose"));
    EXPECT_FALSE(loose.FireCommand(FALSE));
    EXPECT_TRUE(host.window.commands.empty());
}

// Each item as "text#id", checked items with "*", a submenu's items in
// brackets after its own.
std::string MenuOutline(HMENU hMenu)
{
    // The menu built in the next test gives "First#730* More#4294967295[Inner#731 ] ". An item
    // that opens a submenu has no id, and GetMenuItemID returns -1 for it, which prints as the
    // largest UINT.
    std::string outline;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        TCHAR szText[64] = {};
        ::GetMenuString(hMenu, static_cast<UINT>(i), szText, 64, MF_BYPOSITION);
        outline += std::string(szText) + "#" + std::to_string(::GetMenuItemID(hMenu, i));
        if ((::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0)
            outline += "*";
        // Calls itself for the submenu, so two menus have equal outlines only if they match at
        // each depth.
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
            outline += "[" + MenuOutline(hSub) + "]";
        outline += " ";
    }
    return outline;
}

// Runs the same steps for both kinds of ownership. If the source owns the menu, the copy must have
// a menu of its own to outlive it; if the application owns it, both buttons share the one handle.
TEST(RibbonButtonMenu, ACopyKeepsItsMenuWhenTheSourceThatOwnedItIsGone)
{
    struct Case
    {
        const char* name;
        BOOL bSourceOwnsMenu;
    };
    for (const Case& k : {Case{"owned by the source", TRUE}, Case{"owned by the application", FALSE}})
    {
        const HMENU hMenu = ::CreatePopupMenu();
        const HMENU hSub = ::CreatePopupMenu();
        ::AppendMenu(hSub, MF_STRING, 731, _T("Inner"));
        ::AppendMenu(hMenu, MF_STRING | MF_CHECKED, 730, _T("First"));
        ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), _T("More"));
        // Taken while the original menu surely exists; in the first case it goes with the source,
        // and only this text is left to compare with.
        const std::string outline = MenuOutline(hMenu);
        auto* pSource = new CVrxPRibbonButton(500, _T("Paste"), 0, 0);
        pSource->SetMenu(hMenu, k.bSourceOwnsMenu);
        // The copy is created through the runtime class, as code that does not know the element's
        // exact type would do it.
        auto* pCopy = static_cast<CVrxPRibbonButton*>(pSource->GetRuntimeClass()->CreateObject());
        pCopy->CloneStateFrom(*pSource);
        pCopy->LinkToOriginal(pSource);
        delete pSource;

        const HMENU hCopied = pCopy->GetMenu();
        ASSERT_TRUE(::IsMenu(hCopied)) << k.name;
        EXPECT_EQ(outline, MenuOutline(hCopied)) << k.name;
        EXPECT_TRUE(pCopy->OpensPopup()) << k.name;
        delete pCopy;
        // In the first case the menu must be gone with the copy; in the second it must survive
        // both buttons.
        EXPECT_EQ(!k.bSourceOwnsMenu, ::IsMenu(hCopied)) << k.name << ": the copy's own menu goes with it";
        // Here neither button destroyed the menu, so the test does it. Destroying it takes the
        // submenu along.
        if (!k.bSourceOwnsMenu)
        {
            EXPECT_EQ(hMenu, hCopied) << k.name;
            ::DestroyMenu(hMenu);
        }
    }
}

TEST(RibbonElementTexts, ResourceStringsSplitIntoDescriptionAndTooltip)
{
    struct Case
    {
        UINT nID;
        const char* description;
        const char* tooltip;
    };
    // The cases are a string with both parts, one with a description only, and an id that yields
    // neither.
    for (const Case& c : {Case{40001, "Paste the contents of the clipboard.", "Paste"},
                          Case{40002, "Only a description", ""}, Case{40099, "", ""}})
    {
        CVrxPRibbonButton button(c.nID, _T("x"));
        // The old tooltip is there to be overwritten: in the last two cases the expected text is
        // empty, so loading must clear it and not leave it standing.
        button.AssignTooltip(_T("old"));
        button.LoadTextsFromResource();
        EXPECT_STREQ(c.description, button.Description()) << c.nID;
        EXPECT_STREQ(c.tooltip, button.GetTooltip()) << c.nID;
    }
}

// A real list box in the host window. It is made without the sorting style, so items keep the
// order in which they were added and the indexes checked below hold.
class CommandListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(list.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 200, 200), &host.window, 101));
    }
    CString ItemText(int nIndex)
    {
        CString strText;
        list.GetText(nIndex, strText);
        return strText;
    }
    RibbonHost host;
    CListBox list;
};

TEST_F(CommandListTest, ReservedIdsAreNotListed)
{
    // The ids 0 and -1 are no commands, and 0xE110 to 0xE11F are the library's ids for recent
    // files; both ends of that range and one id inside it are tried. The result -1 means not
    // added, otherwise it is the item's index.
    for (UINT nID : {0u, static_cast<UINT>(-1), 0xE110u, 0xE118u, 0xE11Fu})
    {
        CVrxPRibbonButton button(nID, _T("Recent"));
        EXPECT_EQ(-1, button.AddToCommandList(&list, FALSE)) << nID;
    }
    EXPECT_EQ(0, list.GetCount());
    // The first id past the range is listed again, at index 0, which also shows that nothing was
    // added before it.
    CVrxPRibbonButton edge(0xE120, _T("After the recent files"));
    EXPECT_EQ(0, edge.AddToCommandList(&list, FALSE));
}

TEST_F(CommandListTest, ListedTextIsTheTooltipWithItsAmpersandsResolved)
{
    // The list shows the tooltip from string 40003, "Save &As && &Close", and not the label
    // "&Save". Single ampersands are dropped and a double one becomes one, which gives "Save As &
    // Close".
    CVrxPRibbonButton save(40003, _T("&Save"));
    // Id 40099 has no tooltip to show, so the label is used, with the same treatment of its
    // ampersands.
    CVrxPRibbonButton plain(40099, _T("&Label && more"));
    EXPECT_EQ(0, save.AddToCommandList(&list, FALSE));
    EXPECT_EQ(1, plain.AddToCommandList(&list, FALSE));
    EXPECT_STREQ("Save As & Close", ItemText(0));
    EXPECT_STREQ("Label & more", ItemText(1));
    // Each item carries a pointer to its element, not a copy, so the element has to live as long
    // as the item is used.
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(&save), list.GetItemData(0));

    CVrxPRibbonSeparator separator;
    EXPECT_EQ(2, separator.AddToCommandList(&list, FALSE));
    EXPECT_STREQ(" <Separator>", ItemText(2));
}

TEST_F(CommandListTest, ARecursiveListingAddsTheSubElements)
{
    CVrxPRibbonButton button(600, _T("Parent"));
    button.AppendSubElement(new CVrxPRibbonButton(601, _T("First")));
    button.AppendSubElement(new CVrxPRibbonButton(602, _T("Second")));
    // The parent takes index 0 and its children 1 and 2. The returned value is the index of the
    // last item added, not the number of items.
    EXPECT_EQ(2, button.AddToCommandList(&list, TRUE));
    EXPECT_EQ(3, list.GetCount());
    // Without recursion the parent alone is added, once more, at index 3. Earlier entries are not
    // looked up, so a repeat is allowed.
    EXPECT_EQ(3, button.AddToCommandList(&list, FALSE));
}

// Answers every update question it is asked with a disable and a check,
// and notes the ids.
class UpdatingTarget : public CCmdTarget
{
public:
    std::vector<UINT> asked;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*) override
    {
        // Leaves other notifications unhandled, since pExtra points to a CCmdUI only for the
        // update code cast below.
        if (nCode != CN_UPDATE_COMMAND_UI)
        {
            return FALSE;
        }
        asked.push_back(nID);
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(1);
        pCmdUI->SetText(_T("Updated"));
        return TRUE;
    }
};

TEST(RibbonCommandState, UpdatesSkipSystemAndReservedIdsAndLandOnTheElement)
{
    struct Case
    {
        UINT nID;
        bool asked;
    };
    // The ids sit on both sides of each limit. Updates skip 0, the ids from 0xF000 to 0xF1EF and
    // those from 0xFF00 up, while the neighbours 0xEFFF, 0xF1F0 and 0xFEFF are asked about.
    for (const Case& c : {Case{0, false}, Case{0xF000, false}, Case{0xF1EF, false}, Case{0xFF00, false},
                          Case{0xFFFF, false}, Case{0xEFFF, true}, Case{0xF1F0, true}, Case{0xFEFF, true},
                          Case{500, true}})
    {
        CVrxPRibbonButton button(c.nID, _T("Before"));
        UpdatingTarget target;
        CVrxPRibbonCommandState state;
        button.UpdateCommandState(&state, &target, TRUE);
        EXPECT_EQ(c.asked, !target.asked.empty()) << std::hex << c.nID;
        // For a skipped id the element must stay untouched: enabled, unchecked and with its old
        // label. For the others all three changes must have reached it.
        EXPECT_EQ(c.asked, button.DisabledFlag() != FALSE) << std::hex << c.nID;
        EXPECT_EQ(c.asked, button.CheckedFlag() != FALSE) << std::hex << c.nID;
        EXPECT_STREQ(c.asked ? "Updated" : "Before", button.GetLabel()) << std::hex << c.nID;
        // The state object lets go of the element after each update, so it keeps no pointer to a
        // button that may be gone.
        EXPECT_EQ(nullptr, state.element);
    }
}

TEST(RibbonElementBase, CommandIdsAreCollectedOnceInOrder)
{
    CList<UINT, UINT> ids;
    CVrxPRibbonButton a(7, _T("a"));
    CVrxPRibbonButton b(0, _T("b"));
    CVrxPRibbonButton c(9, _T("c"));
    CVrxPRibbonButton d(7, _T("d"));
    // The ids come as 7, 0, 9, 7. The 0 is left out and the second 7 is already in the list, so 7
    // and 9 remain, in the order they were first met.
    for (CVrxPRibbonButton* pButton : {&a, &b, &c, &d})
    {
        pButton->CollectCommandIds(ids);
    }
    ASSERT_EQ(2, ids.GetCount());
    EXPECT_EQ(7u, ids.GetHead());
    EXPECT_EQ(9u, ids.GetTail());
}

TEST(RibbonElementBase, StretchingChangesOnlyARegularElementThatCanStretch)
{
    CVrxPRibbonCategory category;
    FillImages(category);
    CVrxPRibbonButton large(1, _T("Large"), 0, 0);
    large.AttachToCategory(&category);
    large.SetElementRect(CRect(10, 10, 50, 40));
    FixedFontDC dc;
    EXPECT_TRUE(large.StretchToHeight(&dc, 70));
    // Only the bottom edge moves: top 10 plus the height 70 gives 80.
    EXPECT_EQ(CRect(10, 10, 50, 80), large.GetElementRect());

    // A compact element refuses to stretch and keeps the rectangle from the earlier call.
    large.SetCompact(TRUE);
    EXPECT_FALSE(large.StretchToHeight(&dc, 20));
    EXPECT_EQ(CRect(10, 10, 50, 80), large.GetElementRect());

    // Without a large image a button does not stretch.
    CVrxPRibbonButton small(2, _T("Small"), 0, -1);
    small.AttachToCategory(&category);
    small.SetElementRect(CRect(0, 0, 20, 20));
    EXPECT_FALSE(small.StretchToHeight(&dc, 70));
}

TEST(RibbonElementBase, SeparatorsAndLabelsTakeNoFocus)
{
    CVrxPRibbonSeparator separator;
    CVrxPRibbonLabel label(_T("Title"));
    CVrxPRibbonButton button(5, _T("Go"));
    EXPECT_FALSE(separator.CanFocus());
    EXPECT_TRUE(separator.BreaksColumn());
    FixedFontDC dc;
    EXPECT_EQ(CSize(4, 4), separator.RegularSize(&dc));
    EXPECT_FALSE(label.CanFocus());
    // A label has no valid id even when it is given one; the button below has the same id 5 and is
    // valid.
    label.AssignCommandId(5);
    EXPECT_FALSE(label.HasValidId());
    EXPECT_TRUE(button.CanFocus());
    EXPECT_TRUE(button.HasValidId());

    // The copy starts as an ordinary separator, so its direction can only come from the cloned
    // state.
    CVrxPRibbonSeparator horizontal(TRUE);
    CVrxPRibbonSeparator copy;
    copy.CloneStateFrom(horizontal);
    EXPECT_TRUE(copy.IsHorizontal());
}
}

namespace
{
TEST_F(RibbonElementTest, PaintingLeavesEveryStateFlagAsItWas)
{
    CVrxPRibbonButton split(510, _T("Split"), 1, 1);
    CVrxPRibbonButton* pSplit = &split;
    // TRUE hands the menu to the button, so the test does not destroy it. With both an id and a
    // menu, the button has two parts to paint.
    pSplit->SetMenu(::CreatePopupMenu(), TRUE);
    pSplit->AttachToCategory(pCategory);
    FixedFontDC dc;
    pSplit->MeasureLabel(&dc);
    pSplit->SetElementRect(CRect(CPoint(10, 30), pSplit->RegularSize(&dc)));
    // The three low bits of the number switch focus, disabling and highlight, so 0 to 7 covers
    // each combination: 5, for instance, is focused and highlighted but enabled.
    for (int nFlags = 0; nFlags < 8; ++nFlags)
    {
        BOOL bFocused = (nFlags & 1) != 0;
        BOOL bDisabled = (nFlags & 2) != 0;
        BOOL bHighlighted = (nFlags & 4) != 0;
        pSplit->SetFocused(bFocused);
        pSplit->SetDisabled(bDisabled);
        pSplit->SetHighlighted(bHighlighted);
        // Set again in each round, just before painting. Afterwards the popup flag and the menu
        // part's highlight must be off as well.
        pSplit->SetNoDroppedLook(TRUE);
        pSplit->Paint(&dc);
        EXPECT_EQ(bFocused, pSplit->FocusedFlag()) << nFlags;
        EXPECT_EQ(bDisabled, pSplit->DisabledFlag()) << nFlags;
        EXPECT_EQ(bHighlighted, pSplit->HighlightedFlag()) << nFlags;
        EXPECT_FALSE(pSplit->PopupOpenFlag()) << nFlags;
        EXPECT_FALSE(pSplit->MenuPartHighlighted()) << nFlags;
    }
}

TEST(RibbonTooltips, AnOpenPopupHidesTheTooltipAndATruncatedTabShowsItsName)
{
    CVrxPRibbonButton button(40001, _T("Paste"));
    button.LoadTextsFromResource();
    EXPECT_STREQ("Paste", button.ComposeTooltip());
    // With the description shown in a menu the button gives no tooltip, until being on the quick
    // access toolbar brings it back.
    button.SetDescriptionInMenu(TRUE);
    EXPECT_STREQ("", button.ComposeTooltip());
    button.SetQuickAccess(TRUE);
    EXPECT_STREQ("Paste", button.ComposeTooltip());

    CVrxPRibbonCategory category(_T("&Page && Layout"));
    CVrxPRibbonCategoryTabElement& tab = category.GetTab();
    // A tab that shows its whole name needs no tooltip; only a truncated one gives it.
    EXPECT_STREQ("", tab.ComposeTooltip());
    tab.SetTruncated(TRUE);
    // "&&" stands for one ampersand, as the tab shows it.
    EXPECT_STREQ("Page & Layout", tab.ComposeTooltip());
}
}

namespace
{
TEST(RibbonTooltips, TheFramesShortcutFollowsTheTooltip)
{
    // Allocated with new and never deleted here: a CFrameWnd deletes itself when its window is
    // destroyed at the end of the test.
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 250)));
    // Ctrl+V for the id of the paste button; the other button's id has no entry in the table.
    ACCEL accel = {FCONTROL | FVIRTKEY, 'V', 40001};
    pFrame->m_hAccelTable = ::CreateAcceleratorTable(&accel, 1);
    CVrxPRibbonBar bar;
    ASSERT_TRUE(bar.CreateBar(pFrame, 100, CRect(0, 0, 500, 180)));
    CVrxPRibbonCategory* pCategory = bar.AddCategory(new CVrxPRibbonCategory(_T("Home")));
    CVrxPRibbonPanel* pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(_T("Clipboard")));
    CVrxPRibbonButton* pPaste = new CVrxPRibbonButton(40001, _T("Paste"));
    CVrxPRibbonButton* pOther = new CVrxPRibbonButton(40003, _T("Save"));
    pPanel->AppendElement(pPaste);
    pPanel->AppendElement(pOther);
    pPaste->LoadTextsFromResource();
    pOther->LoadTextsFromResource();

    CString strKey;
    // The expected key text comes from the same formatter the tooltip is checked against, so the
    // test does not depend on how the keys are named on the machine.
    CVrxPAccelFormatter(&accel).BuildText(strKey);
    ASSERT_FALSE(strKey.IsEmpty());
    EXPECT_STREQ(CString(_T("Paste (")) + strKey + _T(")"), pPaste->ComposeTooltip());
    // Without a shortcut nothing is appended. Unlike the command list, the tooltip keeps its
    // ampersands as they stand in the resource.
    EXPECT_STREQ("Save &As && &Close", pOther->ComposeTooltip());
    pFrame->DestroyWindow();
    CVrxPKeyboardManager::ReleaseTables();
}
}

namespace
{
TEST(RibbonProgressBar, ThePositionStaysInTheRangeAndFillsItsShareFromTheLeft)
{
    struct Case
    {
        int nMin, nMax, nPos;
        BOOL bInfinite;
        int nExpectedPos;
        CRect filled;
    };
    // The bar is 200 pixels wide and starts at 10, so 50 of 100 fills 100 pixels and ends at 110.
    const CRect bar(10, 5, 210, 21);
    // Positions outside the range are pulled to its ends, 150 to 100 and -5 to 0. The empty range
    // 20 to 20 counts as 20 to 21, so 30 becomes 21 and the bar is full. From -50 to 50, position
    // 0 is halfway. An infinite bar keeps 250 as it is and fills nothing.
    const Case cases[] = {{0, 100, 50, FALSE, 50, CRect(10, 5, 110, 21)},
                          {0, 100, 150, FALSE, 100, bar},
                          {0, 100, -5, FALSE, 0, CRect(0, 0, 0, 0)},
                          {20, 20, 30, FALSE, 21, bar},
                          {-50, 50, 0, FALSE, 0, CRect(10, 5, 110, 21)},
                          {0, 100, 250, TRUE, 250, CRect(0, 0, 0, 0)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.nMin << ".." << c.nMax << " at " << c.nPos);
        CVrxPRibbonProgressBar progress;
        // Set before the range and the position, because it decides whether SetPos limits the
        // value.
        progress.SetInfinite(c.bInfinite);
        progress.SetRange(c.nMin, c.nMax);
        progress.SetPos(c.nPos);
        EXPECT_EQ(c.nExpectedPos, progress.GetPos());
        EXPECT_EQ(c.filled, progress.FilledPart(bar));
    }
}
}
