// Seeded random operations on popup menus in every look: open (from an item
// or from a point), keys, expand, submenus, choose, close. After every step
// the chain of open popups, the highlight, the placement and the delivered
// commands are checked; at the end an open menu's items go through the menu
// store and come back the same. A failure prints the seed and the step.
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
// Commands 400.., a submenu of commands 500.., and a submenu inside it.
HMENU MakeMenu(std::set<UINT>& commands)
{
    // Built from the inside out, since a submenu's handle must exist before MF_POPUP can append
    // it. Each submenu then belongs to the menu holding it, so one DestroyMenu on the returned
    // handle frees all three.
    HMENU hDeep = ::CreatePopupMenu();
    ::AppendMenu(hDeep, MF_STRING, 600, "&Deep");
    commands.insert(600);
    HMENU hSub = ::CreatePopupMenu();
    for (UINT i = 0; i < 4; i++)
    {
        const std::string text = "Sub &" + std::to_string(i);
        ::AppendMenu(hSub, MF_STRING | (i == 2 ? MF_GRAYED : 0u), 500 + i, text.c_str());
        // The set records which ids exist, not which can be chosen: the greyed 502 goes in as
        // well.
        commands.insert(500 + i);
    }
    ::AppendMenu(hSub, MF_POPUP, reinterpret_cast<UINT_PTR>(hDeep), "&More");
    HMENU hMenu = ::CreatePopupMenu();
    const char* texts[] = {"&Alpha", "&Bravo", "&Charlie", "&Delta", "&Echo", "&Foxtrot", "&Golf", "&Hotel"};
    for (UINT i = 0; i < 8; i++)
    {
        ::AppendMenu(hMenu, MF_STRING | (i == 5 ? MF_CHECKED : 0u), 400 + i, texts[i]);
        commands.insert(400 + i);
        // The separator follows 403, so the full top level reads 400 to 403, separator, 404 to
        // 407, Sub: ten entries at positions 0 to 9.
        if (i == 3)
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    }
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "&Sub");
    return hMenu;
}

CRuntimeClass* const looks[] = {RUNTIME_CLASS(CVrxPVisualManager),        RUNTIME_CLASS(CVrxPVisualManagerXP),
                                RUNTIME_CLASS(CVrxPWinXPVisualManager),   RUNTIME_CLASS(CVrxPVisualManager2003),
                                RUNTIME_CLASS(CVrxPVisualManagerVS2005), RUNTIME_CLASS(CVrxPVisualManager2007)};

// The letters are mnemonics at different depths: A, D, E and S belong to the top level, M to More
// in the submenu, and D again to Deep. A letter may therefore also reach a popup where nothing
// answers to it.
const UINT keys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_RIGHT, VK_LEFT, VK_ESCAPE, VK_RETURN, 'A', 'E', 'S', 'M', 'D'};

// Notes whether any popup window was still there when a command arrived.
class RandomFrame : public TestMdiFrame
{
public:
    // Once set it stays set, so the check after the messages have run still sees what happened
    // while they ran.
    bool popupAliveAtCommand = false;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Read before the base class handles the command, so it tells the state on arrival: the
        // chain has to be gone by then.
        popupAliveAtCommand = popupAliveAtCommand || CVrxPPopupMenu::ActivePopup() != nullptr;
        return TestMdiFrame::OnCommand(wParam, lParam);
    }
};

// Holds one frame, one menu handle and one opener for a whole run. The look, the basic commands,
// the usage counts and the show-all flag are global, so TearDown must put them back for later
// tests.
class MenuRandomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Some items are rarely used, so popups from an item are shortened.
        CList<UINT, UINT> basic;
        // 400 is the one basic command, and 401, 402 and 501 get five uses each below; the other
        // commands get neither.
        basic.AddTail(400);
        CVrxPToolBar::ReplaceBasicCommands(basic);
        CVrxPCommandUsage::Context context;
        context.basicCommands = &CVrxPToolBar::BasicCommands();
        for (UINT nID : {401u, 402u, 501u})
            for (int i = 0; i < 5; i++)
                CVrxPCommandUsage::Global().AddCommandUsage(nID, context);
        ASSERT_TRUE(frame.Create(nullptr, "random menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
        ::SetForegroundWindow(frame.GetSafeHwnd());
        m_hMenu = MakeMenu(m_commands);
        windriver::pump();
    }
    void TearDown() override
    {
        // The order matters: close the popups, let their messages run while the frame still
        // exists, then destroy the frame and last the menu the popups were showing.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump();
        frame.DestroyWindow();
        ::DestroyMenu(m_hMenu);
        CVrxPVisualManager::SelectClass(nullptr);
        CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
        CVrxPCommandUsage::Global().Reset();
        CVrxPMenuBar::showAllMenus = FALSE;
    }

    // Opens the shared menu at a random point, in about half the cases as if from m_opener, and
    // returns null when the popup could not be created.
    CVrxPPopupMenu* Open(std::mt19937& random)
    {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // The same handle is opened again and again and TearDown destroys it, so no popup may
        // destroy it on closing.
        pPopup->destroyMenuHandle = FALSE;
        if (random() % 2 == 0)
            pPopup->openingButton = &m_opener;
        // Points range over 0 to 999 and 0 to 699, so some lie close to an edge or past it, and
        // the popup must still end up inside the work area. Drawing x before y keeps the pair the
        // same for a given seed.
        const int x = static_cast<int>(random() % 1000), y = static_cast<int>(random() % 700);
        return pPopup->CreatePopup(&frame, x, y, m_hMenu, FALSE, TRUE) ? pPopup : nullptr;
    }

    // What must hold between steps; an empty text when it does.
    std::string Broken() const
    {
        if (frame.popupAliveAtCommand)
            return "a command arrived while a popup was open";
        // The frame's list is not cleared between steps, so each check covers the commands
        // delivered since the run began.
        for (UINT nID : frame.commands)
            if (m_commands.count(nID) == 0)
                return "command " + std::to_string(nID) + " is in no menu";
        CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
        // No open menu is a valid state, and the checks below need a chain.
        if (pActive == nullptr)
            return std::string();
        if (pActive->Submenu() != nullptr)
            return "the active popup has an open submenu";
        RECT work = {};
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        // Walks from the innermost popup out to the first one opened, so a fault in an owner is
        // found as well as one in the active popup.
        for (CVrxPPopupMenu* pPopup = pActive; pPopup != nullptr; pPopup = pPopup->FindOwnerPopup())
        {
            if (!::IsWindowVisible(pPopup->GetSafeHwnd()))
                return "an open popup is hidden";
            // The links must agree both ways: the owner a popup finds must name that popup as its
            // submenu.
            if (pPopup->FindOwnerPopup() != nullptr && pPopup->FindOwnerPopup()->Submenu() != pPopup)
                return "an owner lost its submenu";
            CRect rect;
            pPopup->GetWindowRect(&rect);
            if (rect.left < work.left || rect.top < work.top || rect.right > work.right || rect.bottom > work.bottom)
                return "a popup left the work area";
            const CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
            // -1 means no highlight; with ten items the valid values are -1 to 9.
            if (pBar->GetHotIndex() < -1 || pBar->GetHotIndex() >= pBar->ButtonCount())
                return "the highlight is outside the items";
            for (int i = 0; i < pBar->ButtonCount(); i++)
            {
                // The show-all item may appear only while items are still held back, and then only
                // in last place.
                const bool bShowAll = dynamic_cast<const CVrxPShowAllButton*>(pBar->ButtonAt(i)) != nullptr;
                if (bShowAll && (pBar->AllItemsShown() || i != pBar->ButtonCount() - 1))
                    return "a show-all item where it does not belong";
                // Testing i == 0 first also keeps ButtonAt from being asked for index -1.
                if (pBar->ButtonAt(i)->IsSeparator() && (i == 0 || pBar->ButtonAt(i - 1)->IsSeparator()))
                    return "a leading or doubled separator";
            }
        }
        return std::string();
    }

    RandomFrame frame;
    // Still NULL if SetUp stops at the frame; TearDown runs even then.
    HMENU m_hMenu = NULL;
    std::set<UINT> m_commands;
    // A member rather than a local of Open, because popups keep its address while they are open.
    CVrxPToolbarMenuButton m_opener;
};
} // namespace

TEST_F(MenuRandomTest, ThousandsOfStepsKeepTheMenusSound)
{
    // The seed fixes the whole sequence of numbers, as mt19937 is defined exactly and no library
    // distribution is used. To replay a failure, put the printed seed here.
    const unsigned nSeed = std::random_device()();
    std::mt19937 random(nSeed);
    const int nSteps = 3000;
    for (int nStep = 0; nStep < nSteps; nStep++)
    {
        CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
        // Of twenty values, 0 reopens, 1 expands, 2 chooses an item and 3 to 19 send a key. With
        // no popup open, every value opens one.
        const unsigned nOperation = random() % 20;
        if (pActive == nullptr || nOperation == 0)
        {
            if (pActive != nullptr)
                pActive->CloseChain();
            // About one opening in eight changes the look, after the old chain is closed and
            // before the new popup is created.
            if (random() % 8 == 0)
                CVrxPVisualManager::SelectClass(looks[random() % (sizeof(looks) / sizeof(looks[0]))]);
            // The flag is shared by all menus, so clearing it gives each new chain the same start.
            CVrxPMenuBar::showAllMenus = FALSE;
            ASSERT_NE(nullptr, Open(random)) << "seed " << nSeed << " step " << nStep;
        }
        else if (nOperation == 1)
        {
            pActive->ShowAllItems();
        }
        else if (nOperation == 2 && pActive->MenuBar()->ButtonCount() > 0)
        {
            CVrxPPopupMenuBar* pBar = pActive->MenuBar();
            // Any item may come up: a separator, a greyed command, a submenu or show-all. The
            // count tested above keeps the modulo from dividing by zero.
            const int nItem = static_cast<int>(random() % static_cast<unsigned>(pBar->ButtonCount()));
            // Two routes to the same choice: straight through the bar, or highlight and Enter.
            // Either may close the chain, so pBar is not used afterwards.
            if (random() % 2 == 0)
                pBar->HandleButtonCommand(pBar->ButtonAt(nItem));
            else
            {
                pBar->SetHotItem(nItem);
                pActive->OnMenuKey(VK_RETURN);
            }
        }
        else
        {
            pActive->OnMenuKey(keys[random() % (sizeof(keys) / sizeof(keys[0]))]);
        }
        // Posted commands and closings must arrive before the state is judged.
        windriver::pump();
        const std::string broken = Broken();
        ASSERT_TRUE(broken.empty()) << broken << " (seed " << nSeed << ", step " << nStep << ")";
    }
    EXPECT_FALSE(frame.commands.empty()) << "seed " << nSeed << ": some steps chose a command";

    // An open menu's items go through the menu store unchanged.
    if (CVrxPPopupMenu::ActivePopup() == nullptr)
    {
        // The last step may have left no menu open.
        ASSERT_NE(nullptr, Open(random));
    }
    // The active bar may be a submenu's; m_hMenu is still the handle given to Store, Restore and
    // Discard alike.
    CVrxPPopupMenuBar* pBar = CVrxPPopupMenu::ActivePopup()->MenuBar();
    CVrxPMenuStore store;
    ASSERT_TRUE(store.Store(m_hMenu, pBar)) << "seed " << nSeed;
    // Filled without ever having a window.
    CVrxPPopupMenuBar restored;
    ASSERT_TRUE(store.Restore(m_hMenu, &restored)) << "seed " << nSeed;
    std::vector<UINT> stored, back;
    // Only draggable items are expected back, while everything restored is counted below, so an
    // extra item fails the comparison as surely as a lost or moved one.
    for (int i = 0; i < pBar->ButtonCount(); i++)
        if (pBar->ButtonAt(i)->IsDraggable())
            stored.push_back(pBar->ButtonAt(i)->commandId);
    for (int i = 0; i < restored.ButtonCount(); i++)
        back.push_back(restored.ButtonAt(i)->commandId);
    EXPECT_EQ(stored, back) << "seed " << nSeed;
    // Restoring must not use up the entry: Discard still has to find it.
    EXPECT_TRUE(store.Discard(m_hMenu));
}
