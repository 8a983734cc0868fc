// The customise-mode context menu of a toolbar button: what it greys and
// checks for the button, each of its commands, and the menu opened by a
// right click.

#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "windows/CMenu.h"

#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "ToolBarTestResources.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Selects as a customise click would, and answers the appearance dialog.
class MenuTestBar : public CVrxPToolBar
{
public:
    void Select(int nIndex) { SelectButton(nIndex); }
    BOOL OnButtonAppearance(CVrxPToolbarButton* pButton) override
    {
        appearanceFor = pButton;
        appearanceCalls++;
        // Plays a user picking an image and pressing OK. It acts only if imageShown is already
        // set, so the bar must set the flags before it asks the dialog.
        if (appearanceAnswer && pButton->GetEffectiveImage() < 0 && pButton->imageShown)
            pButton->AssignImage(1);
        return appearanceAnswer;
    }
    // FALSE stands for Cancel, the answer unless a test changes it.
    BOOL appearanceAnswer = FALSE;
    int appearanceCalls = 0;
    CVrxPToolbarButton* appearanceFor = nullptr;
};

class ToolBarCustomizeMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default images, the command manager and the shared list are static and outlive a
        // test, so they are reset here and again in TearDown.
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPCommandManager::Get().Clear();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        ASSERT_TRUE(frame.Create(nullptr, "customise menu", WS_OVERLAPPEDWINDOW, CRect(30, 30, 630, 330)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE820));
        // X | Y from the resource, with images 0 and 1; then W without one.
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        // The indices the tests use are now X at 0, the separator at 1, Y at 2 and W at 3.
        bar.InsertButtonCopy(CVrxPToolbarButton(ID_TEST_Z, -1, "Whiskey"));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        // Customise mode is static and not tied to this bar, so TearDown has to switch it off
        // again for later tests.
        CVrxPToolBar::SetCustomizeMode(TRUE);
    }
    void TearDown() override
    {
        CVrxPToolBar::SetCustomizeMode(FALSE);
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        // The shared list points at a member of this fixture, so the pointer is withdrawn before
        // the fixture is destroyed.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPCommandManager::Get().Clear();
    }

    // Menu commands act on the selected button, so it is selected first. Where a test sends
    // WM_COMMAND directly, it relies on the selection left by the step before.
    void Command(int nSelected, UINT nID)
    {
        bar.Select(nSelected);
        bar.SendMessage(WM_COMMAND, nID, 0);
    }
    // One character for each button, in bar order, so a whole arrangement compares as a string
    // such as "X|YW".
    std::string Layout() const
    {
        std::string layout;
        for (int i = 0; i < bar.ButtonCount(); i++)
        {
            const CVrxPToolbarButton* pButton = bar.ButtonAt(i);
            layout += pButton->IsSeparator() ? "|" : pButton->commandId == ID_TEST_X ? "X"
                                                 : pButton->commandId == ID_TEST_Y ? "Y"
                                                 : pButton->commandId == ID_TEST_Z ? "W"
                                                                                   : "?";
        }
        return layout;
    }

    CVrxPToolbarImageList images;
    TestMdiFrame frame;
    MenuTestBar bar;
};

// -1 means no menu has been seen yet, so any value from 0 up ends the wait in the right click
// test.
int g_menuItems = -1;

void CALLBACK CloseOpenMenu(HWND, UINT, UINT_PTR, DWORD)
{
    // "#32768" is the window class of system menus. If none is visible yet the callback just
    // returns, and the timer's next tick tries again.
    HWND hMenuWnd = ::FindWindowA("#32768", nullptr);
    if (hMenuWnd == NULL || !::IsWindowVisible(hMenuWnd))
        return;
    HMENU hMenu = reinterpret_cast<HMENU>(::SendMessage(hMenuWnd, MN_GETHMENU, 0, 0));
    // Stored before the menu is ended, because the count is read from the live menu.
    g_menuItems = hMenu != NULL ? ::GetMenuItemCount(hMenu) : 0;
    ::EndMenu();
}

// The menu's item states for a button: G greyed, C checked, '.' neither.
std::string States(CMenu& menu)
{
    std::string states;
    // The order of this list fixes the position of each letter in the strings the tests compare.
    for (UINT nID : {VrxPIdResetButton, VrxPIdCopyButtonImage, VrxPIdDeleteButton, VrxPIdImageOnly, VrxPIdTextOnly,
                     VrxPIdImageAndText, VrxPIdStartGroup})
    {
        const UINT nState = ::GetMenuState(menu.GetSafeHmenu(), nID, MF_BYCOMMAND);
        // Greyed is tested first, so an item both greyed and checked shows as G.
        states += (nState & MF_GRAYED) != 0 ? 'G' : (nState & MF_CHECKED) != 0 ? 'C' : '.';
    }
    return states;
}
} // namespace

TEST_F(ToolBarCustomizeMenuTest, TheMenuGreysAndChecksForTheButton)
{
    struct Case
    {
        const char* name;
        int index;
        BOOL textShown;
        BOOL imageShown;
        // Reset, Copy, Delete, Image, Text, Image and Text, Start Group.
        const char* states;
    };
    // Start Group is greyed for the first button, checked for Y, which follows the separator, and
    // plain for W, which follows Y. Copy is greyed when the image is hidden or missing. With text
    // only, ".G..C.C" reads as Copy greyed, Text and Start Group checked.
    const Case cases[] = {
        {"the first button, an image", 0, FALSE, TRUE, "...C..G"},
        {"after a separator, image and text", 2, TRUE, TRUE, ".....CC"},
        {"after a separator, text only", 2, TRUE, FALSE, ".G..C.C"},
        {"no image at all", 3, TRUE, TRUE, ".G...C."},
    };
    for (const Case& c : cases)
    {
        CVrxPToolbarButton* pButton = bar.ButtonAt(c.index);
        pButton->textShown = c.textShown;
        pButton->imageShown = c.imageShown;
        // Loaded afresh for each case, so no grey or check mark carries over from the one before.
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(VrxPIdrCustomizeMenu));
        CMenu* pPopup = menu.GetSubMenu(0);
        ASSERT_NE(nullptr, pPopup);
        ASSERT_TRUE(bar.PrepareCustomizeMenu(pButton, pPopup));
        EXPECT_EQ(c.states, States(*pPopup)) << c.name;
    }
}

TEST_F(ToolBarCustomizeMenuTest, DeleteAndStartGroup)
{
    ASSERT_EQ("X|YW", Layout());
    // W is at index 3. The separator goes in before it and pushes it to 4, and the selection has
    // to follow.
    Command(3, VrxPIdStartGroup);
    EXPECT_EQ("X|Y|W", Layout()) << "W starts a group";
    EXPECT_EQ(4, bar.GetSelectedIndex()) << "the selection moved with its button";
    // Sent without selecting again, so it acts on W only because the selection moved to 4 with it.
    bar.SendMessage(WM_COMMAND, VrxPIdStartGroup, 0);
    EXPECT_EQ("X|YW", Layout()) << "again: the group ends";
    EXPECT_EQ(3, bar.GetSelectedIndex());

    Command(2, VrxPIdDeleteButton);
    EXPECT_EQ("X|W", Layout());
    EXPECT_EQ(-1, bar.GetSelectedIndex());
    // With Y gone W has moved down to index 2. Deleting it would leave the separator last, so that
    // goes too.
    Command(2, VrxPIdDeleteButton);
    EXPECT_EQ("X", Layout()) << "no separator is left at the end";
}

TEST_F(ToolBarCustomizeMenuTest, ImageTextAndBothFallBackWhenTheButtonLacksOne)
{
    // Y has an image but no text and no string for its command.
    CVrxPToolbarButton* pY = bar.ButtonAt(2);
    Command(2, VrxPIdTextOnly);
    EXPECT_FALSE(pY->textShown) << "nothing to show: the image stays";
    EXPECT_TRUE(pY->imageShown);

    pY->text = "Yankee";
    // Y is still selected from the command above. Now that it has text, the same command can hide
    // the image.
    bar.SendMessage(WM_COMMAND, VrxPIdTextOnly, 0);
    EXPECT_TRUE(pY->textShown);
    EXPECT_FALSE(pY->imageShown);
    const int nTextWidth = pY->rect.Width();
    bar.SendMessage(WM_COMMAND, VrxPIdImageAndText, 0);
    EXPECT_TRUE(pY->textShown && pY->imageShown);
    EXPECT_GT(pY->rect.Width(), nTextWidth) << "laid out again with its image";
    EXPECT_EQ(0, bar.appearanceCalls) << "Y has an image: no dialog";

    // W has no image: the dialog is asked, and Cancel restores both flags.
    CVrxPToolbarButton* pW = bar.ButtonAt(3);
    pW->textShown = TRUE;
    pW->imageShown = FALSE;
    Command(3, VrxPIdImageOnly);
    EXPECT_EQ(1, bar.appearanceCalls);
    EXPECT_EQ(pW, bar.appearanceFor);
    EXPECT_TRUE(pW->textShown);
    EXPECT_FALSE(pW->imageShown);
    // The same command again, this time with the dialog answering OK: the test bar assigns image 1
    // and the new flags stay.
    bar.appearanceAnswer = TRUE;
    bar.SendMessage(WM_COMMAND, VrxPIdImageOnly, 0);
    EXPECT_FALSE(pW->textShown);
    EXPECT_TRUE(pW->imageShown);
    EXPECT_EQ(1, pW->GetEffectiveImage()) << "the image the dialog chose";
}

TEST_F(ToolBarCustomizeMenuTest, ResetBringsBackTheDefaultImageAndAppearanceAsksTheDialog)
{
    CVrxPToolbarButton* pY = bar.ButtonAt(2);
    pY->userImage = TRUE;
    // Image 2 differs from the resource's image 1, so the check after the reset can tell them
    // apart.
    pY->AssignImage(2);
    pY->imageShown = FALSE;
    pY->textShown = TRUE;
    pY->text = "Custom";
    Command(2, VrxPIdResetButton);
    EXPECT_FALSE(pY->userImage);
    EXPECT_EQ(1, pY->GetEffectiveImage()) << "the image the resource gave Y";
    EXPECT_TRUE(pY->imageShown);
    EXPECT_FALSE(pY->textShown);

    CVrxPToolbarButton* pW = bar.ButtonAt(3);
    Command(3, VrxPIdResetButton);
    EXPECT_FALSE(pW->imageShown) << "no default image for W";
    EXPECT_TRUE(pW->textShown);

    Command(2, VrxPIdButtonAppearance);
    // The two resets before this did not ask the dialog, W's included, so this is the first call.
    EXPECT_EQ(1, bar.appearanceCalls);
    EXPECT_EQ(pY, bar.appearanceFor);
}

TEST_F(ToolBarCustomizeMenuTest, ANewMenuComesInOnlyWhenTheDialogSaysOk)
{
    Command(2, VrxPIdNewMenuButton);
    EXPECT_EQ("X|YW", Layout()) << "cancelled";
    bar.appearanceAnswer = TRUE;
    bar.SendMessage(WM_COMMAND, VrxPIdNewMenuButton, 0);
    // The new button takes index 2, the place of the selected Y, which moves to 3 with W behind it
    // at 4.
    ASSERT_EQ(5, bar.ButtonCount());
    auto* pMenu = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(2));
    ASSERT_NE(nullptr, pMenu);
    EXPECT_TRUE(pMenu->textShown);
    EXPECT_EQ(2, bar.GetSelectedIndex());
    // One call for the cancelled attempt and one for the accepted one.
    EXPECT_EQ(2, bar.appearanceCalls);
    // Its empty menu is open, ready for commands dragged into it.
    ASSERT_NE(nullptr, pMenu->popup);
    EXPECT_TRUE(pMenu->popup->IsWindowVisible());
    EXPECT_EQ(0, pMenu->popup->ItemCount());
    // Closing the chain must also clear the button's popup pointer, which the next line checks.
    pMenu->popup->CloseChain();
    EXPECT_EQ(nullptr, pMenu->popup);
}

TEST_F(ToolBarCustomizeMenuTest, ARightClickSelectsTheButtonAndOpensTheMenu)
{
    frame.SetForegroundWindow();
    // send_mouse is given screen coordinates, while the button's rectangle is relative to the bar,
    // hence the conversion.
    CPoint point = bar.ButtonAt(2)->rect.CenterPoint();
    bar.ClientToScreen(&point);
    g_menuItems = -1;
    // The menu runs its own loop: a timer looks at it from inside and closes it.
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, CloseOpenMenu);
    windriver::send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_RIGHTUP, point);
    EXPECT_TRUE(windriver::pump_until([] { return g_menuItems >= 0; }, 5000));
    ::KillTimer(NULL, nTimer);
    // GetMenuItemCount counts separators too, hence 8 + 2.
    EXPECT_EQ(10, g_menuItems) << "eight commands and two separators";
    EXPECT_EQ(2, bar.GetSelectedIndex());
    EXPECT_EQ(&bar, CVrxPToolBar::SelectedBar());
}

namespace
{
// A button kind that prepares its customise menu itself.
class OwnMenuButton : public CVrxPToolbarButton
{
public:
    // Returning TRUE tells the bar that the menu is ready, so it adds no greying or check marks of
    // its own.
    BOOL AdjustCustomizeMenu(CMenu* pMenu) override
    {
        pMenu->EnableMenuItem(VrxPIdDeleteButton, MF_BYCOMMAND | MF_GRAYED);
        return TRUE;
    }
};
} // namespace

TEST_F(ToolBarCustomizeMenuTest, AButtonThatPreparesTheMenuItselfIsLeftAlone)
{
    OwnMenuButton own;
    // With its image hidden an ordinary button would have Copy greyed, as in the text only case
    // above. Here only Delete may be, which shows that the bar's own preparation was skipped.
    own.imageShown = FALSE;
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(VrxPIdrCustomizeMenu));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_TRUE(bar.PrepareCustomizeMenu(&own, pPopup));
    EXPECT_EQ("..G....", States(*pPopup)) << "no command and no image, yet only what the button did";
}
