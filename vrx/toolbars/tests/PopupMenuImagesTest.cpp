// The image column of a popup: a command's image from the shared list, a
// checked command's image, none for a disabled look or a command kept
// without image, a system command's glyph, a user tool's icon; in every
// look, raised or faded as the look asks. A popup's items always keep
// their text, as the customise menu shows.
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "gdi/CDC.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "windows/CMenu.h"

#include "TestMdiFrame.h"
#include "foundation/tests/TestCanvas.h"
#include "MessagePump.h"
#include "SolidImage.h"

#include <gtest/gtest.h>

namespace
{
// The pixel checks compare with exactly this colour, so an image that is greyed, faded or blended
// does not count as shown.
const COLORREF kImageColor = RGB(0, 160, 0);
// MakeMenu appends these in the same order, so an id less 100 is its place in the popup:
// kNoImageAtAll, 104, is item 4. SetUp gives image 0 to the first four and none to the last.
const UINT kPlain = 100, kChecked = 101, kDisabled = 102, kWithoutImage = 103, kNoImageAtAll = 104;

// Classes rather than objects, because SelectClass takes a runtime class.
CRuntimeClass* const looks[] = {RUNTIME_CLASS(CVrxPVisualManager),        RUNTIME_CLASS(CVrxPVisualManagerXP),
                                RUNTIME_CLASS(CVrxPWinXPVisualManager),   RUNTIME_CLASS(CVrxPVisualManager2003),
                                RUNTIME_CLASS(CVrxPVisualManagerVS2005), RUNTIME_CLASS(CVrxPVisualManager2007)};

// The caller destroys the handle, which the tests do once the popup is closed and its messages are
// pumped.
HMENU MakeMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kPlain, "&Plain");
    ::AppendMenu(hMenu, MF_STRING | MF_CHECKED, kChecked, "&Checked");
    ::AppendMenu(hMenu, MF_STRING | MF_GRAYED, kDisabled, "&Disabled");
    ::AppendMenu(hMenu, MF_STRING, kWithoutImage, "&Without image");
    ::AppendMenu(hMenu, MF_STRING, kNoImageAtAll, "&No image at all");
    ::AppendMenu(hMenu, MF_STRING, SC_CLOSE, "C&lose");
    // SC_CLOSE goes in last, and the test of every look relies on that when it takes the last
    // button for the glyph check.
    return hMenu;
}

// A pixel adds to one count at most: the image colour has a green of 160, far above the 64 that
// limits a dark pixel.
struct Cell
{
    int imagePixels = 0;
    int darkPixels = 0;
};

// Counts, through the bar's own DC, the image-coloured and the near-black
// pixels of the item's image cell.
Cell ReadImageCell(CVrxPPopupMenuBar& bar, int nIndex)
{
    // A button's rectangle is in the bar's client coordinates, which are also those of the DC from
    // GetDC, so no offset is needed.
    const CRect rectImage = bar.ItemImageRect(bar.ButtonAt(nIndex)->rect);
    Cell cell;
    // This reads what is on the screen at this moment, so callers pump messages and call
    // UpdateWindow first; otherwise the cell may not be painted yet.
    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    for (int y = rectImage.top; y < rectImage.bottom; y++)
        for (int x = rectImage.left; x < rectImage.right; x++)
        {
            const COLORREF color = ::GetPixel(hDC, x, y);
            // GetPixel returns CLR_INVALID for a point outside the clip region. All its colour
            // bytes are 255, so such a point adds to neither count.
            if (color == kImageColor)
                cell.imagePixels++;
            else if (GetRValue(color) < 64 && GetGValue(color) < 64 && GetBValue(color) < 64)
                cell.darkPixels++;
        }
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    return cell;
}

// The shared image list, the command manager and the selected look are state outside the fixture,
// so whatever SetUp or a test changes there has to be undone in TearDown.
class PopupMenuImagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HBITMAP hImage = SolidImage(images.GetImageSize(), kImageColor);
        // The image must land at index 0, because that is the index the commands are given below.
        ASSERT_EQ(0, images.AppendImage(hImage));
        ::DeleteObject(hImage);
        // The toolbars get the address of a fixture member, so TearDown sets the list back to null
        // before the member is destroyed.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        CVrxPCommandManager& commands = CVrxPCommandManager::Get();
        // The four commands share one image, so a difference between their cells comes from the
        // command's state and not from the picture.
        for (UINT nID : {kPlain, kChecked, kDisabled, kWithoutImage})
            commands.AssignImage(nID, 0, FALSE);
        // This command does have an image and is then told not to show it. Its empty cell
        // therefore proves that the setting is obeyed, which a command without any image could
        // not.
        commands.SetShowImage(kWithoutImage, FALSE);
        ASSERT_TRUE(frame.Create(nullptr, "images", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350)));
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early with its popup still open, so it is closed
        // here, before the frame that owns it is destroyed.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump();
        frame.DestroyWindow();
        CVrxPCommandManager::Get().Clear();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPVisualManager::SelectClass(nullptr);
    }

    // Declared before the frame and so destroyed after it: the list outlives the window.
    CVrxPToolbarImageList images;
    TestMdiFrame frame;
};

// Each look gets a popup of its own, and the items' image cells are then read back from the
// window. The checks are the same for all looks, so they ask only for what must hold in each of
// them.
TEST_F(PopupMenuImagesTest, ItemsShowTheirCommandsImagesInEveryLook)
{
    struct Case
    {
        UINT nID;
        // True when pixels of the exact image colour must show. False does not mean an empty cell:
        // the disabled command's image is drawn, but in other colours.
        bool image;
        const char* why;
    };
    const Case cases[] = {
        {kPlain, true, "a command with an image"},
        {kChecked, true, "a checked command keeps its image (framed)"},
        {kDisabled, false, "a disabled command's image is drawn greyed"},
        {kWithoutImage, false, "a command the user keeps without image"},
        {kNoImageAtAll, false, "a command without image"},
    };
    for (CRuntimeClass* pLook : looks)
    {
        SCOPED_TRACE(pLook->m_lpszClassName);
        // The look is selected before the popup is created, so the popup is laid out and painted
        // by it from the start.
        CVrxPVisualManager::SelectClass(pLook);
        HMENU hMenu = MakeMenu();
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
        windriver::pump();
        CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
        // The pixels are read straight from the window, so painting that is still due has to
        // happen now.
        bar.UpdateWindow();
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.why);
            // The search runs from the end and stops at -1 for a command that is not in the bar;
            // the ASSERT after it catches that before the index is used.
            int nIndex = bar.ButtonCount() - 1;
            while (nIndex >= 0 && bar.ButtonAt(nIndex)->commandId != c.nID)
                nIndex--;
            ASSERT_GE(nIndex, 0);
            const Cell cell = ReadImageCell(bar, nIndex);
            // Of the 16 x 15 = 240 pixels only 100 are demanded, which leaves room for a look that
            // alters part of the image. Where no image is expected, a single pixel of its colour
            // is a failure.
            if (c.image)
                EXPECT_GE(cell.imagePixels, 100) << "most of the 16 x 15 image shows";
            else
                EXPECT_EQ(0, cell.imagePixels);
        }
        const int nClose = bar.ButtonCount() - 1;
        ASSERT_EQ(static_cast<UINT>(SC_CLOSE), bar.ButtonAt(nClose)->commandId);
        // No image is assigned to SC_CLOSE, so at least six near-black pixels in its cell have to
        // come from the glyph.
        EXPECT_GT(ReadImageCell(bar, nClose).darkPixels, 5) << "Close without image shows its glyph";
        pPopup->CloseChain();
        // The closing is worked off before the next turn selects another look.
        windriver::pump();
        ::DestroyMenu(hMenu);
    }
}

// Both lists hold a picture of the same colour, so colour alone cannot tell them apart. The test
// therefore uses the command that has no shared image: what shows in its cell can only come from
// the user images.
TEST_F(PopupMenuImagesTest, TheUsersMenuImageComesBeforeTheStandardOne)
{
    // A local list whose address is handed to the toolbars; it is taken back with a null at the
    // end of the test, before the list is destroyed.
    CVrxPToolbarImageList userImages;
    HBITMAP hImage = SolidImage(userImages.GetImageSize(), kImageColor);
    ASSERT_EQ(0, userImages.AppendImage(hImage));
    ::DeleteObject(hImage);
    CVrxPToolBar::SetUserImageList(&userImages);
    // The last argument is the index in the user image list, and the item is expected to carry it
    // as userImageIndex. TearDown clears the command manager and with it this setting.
    CVrxPCommandManager::Get().SetShowImage(kNoImageAtAll, TRUE, 0);

    HMENU hMenu = MakeMenu();
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    windriver::pump();
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    bar.UpdateWindow();
    // The fifth entry of MakeMenu; the ASSERT below guards against a change of that order.
    const CVrxPToolbarButton* pItem = bar.ButtonAt(4);
    ASSERT_EQ(kNoImageAtAll, pItem->commandId);
    EXPECT_TRUE(pItem->userImage);
    EXPECT_EQ(0, pItem->userImageIndex);
    EXPECT_GE(ReadImageCell(bar, 4).imagePixels, 100) << "drawn from the user images";
    // Item 0 is the plain command, which has a shared image and must not be switched to the user
    // images along with the other.
    EXPECT_FALSE(bar.ButtonAt(0)->userImage) << "only the command with a menu user image";
    pPopup->CloseChain();
    windriver::pump();
    CVrxPToolBar::SetUserImageList(nullptr);
    ::DestroyMenu(hMenu);
}

// The item drawn off screen as its popup draws it, at the origin.
void DrawItem(TestCanvas& canvas, CVrxPToolbarMenuButton& item, BOOL bHighlighted)
{
    // The rectangle is the whole canvas, so a point in the picture is also the offset from the
    // item's top left corner.
    item.DrawAsMenuItem(&canvas.DC(), CRect(0, 0, canvas.Width(), canvas.Height()), FALSE, bHighlighted, TRUE, FALSE);
}

// The loop stops at index 0, so an id that is not in the bar yields the first item instead of an
// error; a caller that must be sure compares commandId afterwards. The bar must have at least one
// button.
CVrxPToolbarMenuButton& ItemOf(CVrxPPopupMenuBar& bar, UINT nID)
{
    int nIndex = bar.ButtonCount() - 1;
    while (nIndex > 0 && bar.ButtonAt(nIndex)->commandId != nID)
        nIndex--;
    // The cast is unchecked: it relies on the popup's items being menu buttons.
    return *static_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(nIndex));
}

// A hot item's image stands a pixel up and left over its drop shade where
// the look shades hot images (not in high contrast, not for a checked
// item); an item that is not hot shows it faded where the look fades them.
TEST_F(PopupMenuImagesTest, AHotImageIsRaisedOverItsShadeAndAnInactiveOneFaded)
{
    // The flags are set directly on the live look and in the globals, which are shared with other
    // tests, so the old values are kept here and put back at the end.
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bShadeBefore = pLook->shadeHotImages;
    const BOOL bFadeBefore = pLook->fadeInactiveImages;
    const BOOL bContrastBefore = globals.highContrastBlack;
    // Needs no resetting, since each test gets a fixture with a new list.
    images.SetFadeAllDepths(TRUE);
    HMENU hMenu = MakeMenu();
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The popup is needed only for its items and their layout. The drawings go to canvases, so one
    // popup serves all cases and nothing is read from the screen.
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    windriver::pump();
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    const struct
    {
        const char* name;
        UINT nID;
        BOOL hot;
        BOOL shade;
        BOOL fade;
        BOOL highContrast;
        // Expected in one case only: hot, with a shading look, without high contrast and not
        // checked. The other hot cases each take away one of these conditions.
        bool raised;
        // Expected only for an item that is not hot in a fading look; the hot item in the same
        // look keeps its full colour.
        bool faded;
    } cases[] = {
        {"plain", kPlain, FALSE, FALSE, FALSE, FALSE, false, false},
        {"not hot, fading look", kPlain, FALSE, TRUE, TRUE, FALSE, false, true},
        {"hot, fading look", kPlain, TRUE, FALSE, TRUE, FALSE, false, false},
        {"hot, shading look", kPlain, TRUE, TRUE, FALSE, FALSE, true, false},
        {"hot, shading look, high contrast", kPlain, TRUE, TRUE, FALSE, TRUE, false, false},
        {"hot and checked, shading look", kChecked, TRUE, TRUE, FALSE, FALSE, false, false},
        {"hot, plain look", kPlain, TRUE, FALSE, FALSE, FALSE, false, false},
    };
    const CSize size = images.GetImageSize();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        pLook->shadeHotImages = c.shade;
        pLook->fadeInactiveImages = c.fade;
        globals.highContrastBlack = c.highContrast;
        CVrxPToolbarMenuButton& item = ItemOf(bar, c.nID);
        ASSERT_EQ(c.nID, item.commandId);
        // Only the item's size is kept and its place is moved to the origin, to match where
        // DrawItem draws it.
        const CRect rectImage = bar.ItemImageRect(CRect(CPoint(0, 0), item.rect.Size()));
        // The image is centred in its cell with whole numbers: in a cell of 22 x 22 an image of 16
        // x 15 starts (22 - 16) / 2 = 3 across and (22 - 15) / 2 = 3 down.
        const CPoint point(rectImage.left + (rectImage.Width() - size.cx) / 2,
                           rectImage.top + (rectImage.Height() - size.cy) / 2);
        TestCanvas picture(item.rect.Width(), item.rect.Height());
        DrawItem(picture, item, c.hot);
        const auto at = [](const TestCanvas& canvas, CPoint pointAt) { return canvas.Pixel(pointAt.x, pointAt.y); };
        // The middle lies inside the image whether or not it is raised, since raising moves it by
        // a single pixel.
        const COLORREF middle = at(picture, point + CSize(size.cx / 2, size.cy / 2));
        if (c.faded)
        {
            // Fading must reach the whole image, so not one pixel of the full colour may be left.
            // A middle still greener than it is red shows that the image was drawn and not simply
            // left out.
            EXPECT_EQ(0, picture.Count(CRect(0, 0, picture.Width(), picture.Height()), kImageColor));
            EXPECT_GT(GetGValue(middle), GetRValue(middle)) << "drawn, paler";
            continue;
        }
        EXPECT_EQ(kImageColor, middle);
        // With the image placed at (3, 3), a raised one starts at (2, 2). The pixel before its
        // first one, here (1, 1), must not have the image's colour, so a shift of two pixels fails
        // as well as none.
        const CPoint pointFirst = c.raised ? point - CSize(1, 1) : point;
        EXPECT_EQ(kImageColor, at(picture, pointFirst)) << "the image's top left";
        EXPECT_NE(kImageColor, at(picture, pointFirst - CSize(1, 1)));
        // The first point beyond the lower right corner of the image when it is not raised. For 16
        // x 15 at (3, 3) the image covers columns 3 to 18 and rows 3 to 17, and this point is (19,
        // 18).
        const CPoint pointBelow = point + size;
        // The same item drawn cold shows what lies at that point without a shade. In the cases
        // that are not raised the hot drawing must leave the point as it is here, so the highlight
        // may not reach it either.
        TestCanvas flat(item.rect.Width(), item.rect.Height());
        DrawItem(flat, item, FALSE);
        EXPECT_EQ(c.raised, at(picture, pointBelow) != kImageColor && at(picture, pointBelow) != at(flat, pointBelow))
            << "the shade beside and below it";
    }
    pLook->shadeHotImages = bShadeBefore;
    pLook->fadeInactiveImages = bFadeBefore;
    globals.highContrastBlack = bContrastBefore;
    pPopup->CloseChain();
    windriver::pump();
    ::DestroyMenu(hMenu);
}

// A user tool's command without an image of its own shows the tool's icon.
TEST_F(PopupMenuImagesTest, AUserToolsCommandShowsTheToolsIcon)
{
    // SetUp assigns no image to this id, so the tool's icon is the only picture its item can show.
    const UINT toolCommand = 0x7F10;
    // The tools' commands run from 0x7F10 to 0x7F10 + 9 = 0x7F19, and the one tool appended is
    // expected at the first of them.
    CVrxPUserToolsManager tools(0x7F00, toolCommand, toolCommand + 9);
    CVrxPUserTool* pTool = tools.AppendTool();
    ASSERT_NE(nullptr, pTool);
    pTool->ChangeCommand("no such program.exe");
    // The program does not exist, yet the tool must still offer an icon; the rest of the test
    // depends on it.
    ASSERT_NE(nullptr, pTool->GetIcon());
    HMENU hMenu = MakeMenu();
    ::AppendMenu(hMenu, MF_STRING, toolCommand, "&Tool");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    windriver::pump();
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    CVrxPToolbarMenuButton& tool = ItemOf(bar, toolCommand);
    ASSERT_EQ(toolCommand, tool.commandId);
    TestCanvas withIcon(tool.rect.Width(), tool.rect.Height());
    DrawItem(withIcon, tool, FALSE);
    // The item without an image is drawn at the same size as a reference. Only the image cell is
    // compared, because the two labels differ.
    TestCanvas without(tool.rect.Width(), tool.rect.Height());
    DrawItem(without, ItemOf(bar, kNoImageAtAll), FALSE);
    const CRect rectImage = bar.ItemImageRect(CRect(CPoint(0, 0), tool.rect.Size()));
    int nInk = 0;
    for (int y = rectImage.top; y < rectImage.bottom; y++)
        for (int x = rectImage.left; x < rectImage.right; x++)
            nInk += withIcon.Pixel(x, y) != without.Pixel(x, y) ? 1 : 0;
    // An icon may be transparent in places and may match the background in others, so an eighth of
    // its area is enough: for 16 x 16 that is 256 / 8 = 32 differing pixels.
    const CSize sizeIcon(VrxPGlobals().smallIconWidth, VrxPGlobals().smallIconHeight);
    EXPECT_GE(nInk, sizeIcon.cx * sizeIcon.cy / 8) << "the icon's ink";
    pPopup->CloseChain();
    windriver::pump();
    ::DestroyMenu(hMenu);
}

// A menu item always shows its text: of the appearance items only Image
// is greyed, and Text is checked for a command shown without its image.
TEST(PopupMenuItemAppearanceTest, TheCustomizeMenuOffersTextAndImageAndTextForAMenuItem)
{
    // The order is that of the columns in expectedGreyed.
    const UINT appearance[] = {VrxPIdImageOnly, VrxPIdTextOnly, VrxPIdImageAndText};
    // PrepareCustomizeMenu refuses to work outside customise mode, as the last check shows. The
    // mode is static state of the toolbars, so it is switched off again before the end.
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    // Neither bar is created as a window: preparing the menu needs only the bar's buttons.
    CVrxPToolBar toolbar;
    CVrxPPopupMenuBar popupBar;
    for (CVrxPToolBar* pBar : {&toolbar, static_cast<CVrxPToolBar*>(&popupBar)})
    {
        const bool bMenu = pBar == &popupBar;
        SCOPED_TRACE(bMenu ? "popup menu bar" : "toolbar");
        pBar->InsertButtonCopy(CVrxPToolbarButton(kPlain, 0, "&Plain"));
        CVrxPToolbarButton* pItem = pBar->ButtonAt(0);
        // Starts without text, so that a text shown afterwards is the work of
        // PrepareCustomizeMenu. The popup bar must turn it on and the toolbar must leave it off.
        pItem->textShown = FALSE;
        CMenu menu;
        // Loaded anew for each bar, so items greyed for one cannot be mistaken for the other's.
        ASSERT_TRUE(menu.LoadMenu(VrxPIdrCustomizeMenu));
        CMenu* pPopup = menu.GetSubMenu(0);
        pBar->PrepareCustomizeMenu(pItem, pPopup);
        const auto greyed = [&](UINT nID) {
            // GetMenuState returns -1 for an id that is not in the menu, which has the grey bit
            // set too. An item expected not to be greyed is thereby also proved to exist.
            return (::GetMenuState(pPopup->GetSafeHmenu(), nID, MF_BYCOMMAND) & MF_GRAYED) != 0;
        };
        // The first row is for the toolbar, the second for the popup bar, where only the image
        // alone is ruled out.
        const bool expectedGreyed[][3] = {{false, false, false}, {true, false, false}};
        for (size_t i = 0; i < 3; i++)
            EXPECT_EQ(expectedGreyed[bMenu ? 1 : 0][i], greyed(appearance[i])) << appearance[i];
        EXPECT_EQ(bMenu, pItem->textShown != FALSE);
    }
    // With its image switched off the command is shown as text only, so the check mark must sit on
    // Text and not on Image and Text.
    CVrxPCommandManager::Get().SetShowImage(kPlain, FALSE);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(VrxPIdrCustomizeMenu));
    CMenu* pPopup = menu.GetSubMenu(0);
    popupBar.PrepareCustomizeMenu(popupBar.ButtonAt(0), pPopup);
    EXPECT_NE(0u, ::GetMenuState(pPopup->GetSafeHmenu(), VrxPIdTextOnly, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(0u, ::GetMenuState(pPopup->GetSafeHmenu(), VrxPIdImageAndText, MF_BYCOMMAND) & MF_CHECKED);
    // This test has no fixture to clear the command manager, so the setting is put back by hand.
    CVrxPCommandManager::Get().SetShowImage(kPlain, TRUE);
    CVrxPToolBar::SetCustomizeMode(FALSE);
    EXPECT_FALSE(popupBar.PrepareCustomizeMenu(popupBar.ButtonAt(0), pPopup)) << "only in customise mode";
}
} // namespace

// On the menu bar a menu's title shows as its menu item does, text only;
// a command button dropped beside the titles keeps every appearance.
TEST(PopupMenuItemAppearanceTest, TheMenuBarOffersNoAppearanceForATitleButForACommand)
{
    const UINT appearance[] = {VrxPIdImageOnly, VrxPIdTextOnly, VrxPIdImageAndText};
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    CVrxPMenuBar menuBar;
    CVrxPToolbarMenuButton title(kPlain + 1, NULL, -1, "&File");
    menuBar.InsertButtonCopy(title);
    menuBar.InsertButtonCopy(CVrxPToolbarButton(kPlain, 0, "&Plain"));
    // The order of insertion: the title is button 0, the command button 1.
    for (int nIndex : {0, 1})
    {
        const bool bTitle = nIndex == 0;
        SCOPED_TRACE(bTitle ? "title" : "command");
        CVrxPToolbarButton* pButton = menuBar.ButtonAt(nIndex);
        pButton->textShown = FALSE;
        // The three appearance items and the forced text below must follow this answer: all greyed
        // and text on for the title, none greyed and text left off for the command.
        EXPECT_EQ(bTitle, menuBar.ShowsButtonAsMenuItem(pButton) != FALSE);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(VrxPIdrCustomizeMenu));
        CMenu* pPopup = menu.GetSubMenu(0);
        menuBar.PrepareCustomizeMenu(pButton, pPopup);
        for (UINT nID : appearance)
            EXPECT_EQ(bTitle, (::GetMenuState(pPopup->GetSafeHmenu(), nID, MF_BYCOMMAND) & MF_GRAYED) != 0) << nID;
        EXPECT_EQ(bTitle, pButton->textShown != FALSE);
    }
    // Null is a valid argument and simply is no menu item.
    EXPECT_FALSE(menuBar.ShowsButtonAsMenuItem(nullptr));
    CVrxPToolBar::SetCustomizeMode(FALSE);
}
