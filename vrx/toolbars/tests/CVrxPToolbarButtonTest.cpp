/*
 * Tests a single toolbar button: its stored record, its trip through drag data and the clipboard,
 * and the rules for its image, text, group and position. Most trips write a button to memory and
 * build a new one from it, and the checks then compare the two or expect no button at all for bad
 * data. Many image tests go through the command manager and the toolbar's default images, which
 * are shared by the whole process, so they are cleared around those tests. Buttons made with the
 * last constructor argument TRUE are locked and stay out of the command manager.
 */
#include "toolbars/CVrxPToolbarButton.h"

#include "StoredButtonSamples.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "files/CSharedFile.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPWorkspace.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "ToolBarTestResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

// A button kind that appends a field of its own, as the library's kinds do.
class CTestColorButton : public CVrxPToolbarButton
{
    // Together with IMPLEMENT_SERIAL below, this lets an archive create the class from its stored
    // name. Without the pair a loaded button could not come back as this class.
    DECLARE_SERIAL(CTestColorButton)
public:
    // The base record goes first in both directions, so the added field stands behind it. Reading
    // in any other order than writing would shift every value that follows.
    void Serialize(CArchive& ar) override
    {
        CVrxPToolbarButton::Serialize(ar);
        if (ar.IsStoring())
            ar << colour;
        else
            ar >> colour;
    }

    int colour = 0;
};

IMPLEMENT_SERIAL(CTestColorButton, CVrxPToolbarButton, 1)

namespace
{
// A workspace whose stored state is of a chosen version, or none at all.
class ButtonArchiveTest : public ::testing::TestWithParam<int>
{
protected:
    // Takes the packed number apart for the workspace: 0x60410 gives major 6 and minor 10 * 4 + 1
    // = 41, and 0x90400 gives 9 and 40. For -1 the major part is -1 as well. The assertion packs
    // the parts again, so a mistake in this arithmetic stops the test at once.
    void SetUp() override
    {
        if (GetParam() == noWorkspace)
            return;
        // The workspace is made only when the parameter asks for one, and it goes away with the
        // test, so the next parameter starts without it.
        m_workspace.emplace();
        m_workspace->storedMajor = GetParam() >> 16;
        m_workspace->storedMinor = 10 * ((GetParam() >> 8) & 0xF) + ((GetParam() >> 4) & 0xF);
        ASSERT_EQ(GetParam(), m_workspace->PackedStateVersion());
    }

    // Differs from -1, which stands for a workspace that exists but has no usable stored version.
    static constexpr int noWorkspace = -2;
    std::optional<CVrxPWorkspace> m_workspace;
};

// Sets values that a new button does not have, such as the check box style and the cleared visible
// flag. A field lost on the way therefore shows up as a difference.
std::unique_ptr<CVrxPToolbarButton> UserImageButton()
{
    auto pButton = std::make_unique<CVrxPToolbarButton>(0x8123, 6, "&Save && close", TRUE);
    pButton->style = CVrxPToolbarButton::styleCheckBox;
    pButton->textShown = TRUE;
    pButton->visible = FALSE;
    return pButton;
}

// Making a button from the data does not take over the memory, so it is freed here whether or not
// a button came back. The result is null if either half of the trip fails.
std::unique_ptr<CVrxPToolbarButton> ThroughDragData(const CVrxPToolbarButton& button)
{
    HGLOBAL hData = button.CreateDragData();
    if (hData == NULL)
        return nullptr;
    std::unique_ptr<CVrxPToolbarButton> pCopy(CVrxPToolbarButton::CreateFromDragData(hData));
    ::GlobalFree(hData);
    return pCopy;
}
} // namespace

// The visible flag travels from 0x60410 on; before it, or without a
// workspace, a button comes back visible. A user image comes back as one.
TEST_P(ButtonArchiveTest, DragDataRoundTripsPerStoredVersion)
{
    const std::unique_ptr<CVrxPToolbarButton> pCopy = ThroughDragData(*UserImageButton());
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(RUNTIME_CLASS(CVrxPToolbarButton), pCopy->GetRuntimeClass());
    EXPECT_EQ(0x8123u, pCopy->commandId);
    EXPECT_EQ(CVrxPToolbarButton::styleCheckBox, pCopy->style);
    EXPECT_STREQ("&Save && close", (LPCTSTR)pCopy->text);
    EXPECT_TRUE(pCopy->userImage);
    // The 6 must come back as the user image, with the standard index still at -1. If the flag
    // were lost, the number would point into the wrong set of images.
    EXPECT_EQ(6, pCopy->userImageIndex);
    EXPECT_EQ(-1, pCopy->imageIndex);
    EXPECT_TRUE(pCopy->textShown);
    EXPECT_EQ(GetParam() >= 0x60410 ? FALSE : TRUE, pCopy->visible);
}

// 0x60400 lies just below the version that brought the visible flag and 0x60410 exactly on it. The
// hidden button therefore comes back visible for the first three values and hidden for the last
// two.
INSTANTIATE_TEST_SUITE_P(Versions, ButtonArchiveTest, ::testing::Values(-2, -1, 0x60400, 0x60410, 0x90400));

TEST(ToolbarButtonDragDataTest, ADerivedButtonKeepsItsClassAndAMenuButtonItsItems)
{
    CTestColorButton colour;
    colour.commandId = 0x8200;
    colour.colour = 0x00FF8040;
    const std::unique_ptr<CVrxPToolbarButton> pCopy = ThroughDragData(colour);
    ASSERT_NE(nullptr, pCopy);
    // Must be an assertion that ends the test, since the next line casts without a check of its
    // own.
    ASSERT_EQ(RUNTIME_CLASS(CTestColorButton), pCopy->GetRuntimeClass());
    EXPECT_EQ(0x00FF8040, static_cast<CTestColorButton*>(pCopy.get())->colour);
    EXPECT_EQ(0x8200u, pCopy->commandId);

    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 0x8202, "&Open");
    // The menu is destroyed right after the button is made, so the button must have built its own
    // items from it. The item found in the copy has come through the drag data.
    const CVrxPToolbarMenuButton file(0x8201, hMenu, 3, "&File");
    ::DestroyMenu(hMenu);
    const std::unique_ptr<CVrxPToolbarButton> pFile = ThroughDragData(file);
    const CVrxPToolbarMenuButton* pFileCopy = dynamic_cast<const CVrxPToolbarMenuButton*>(pFile.get());
    ASSERT_NE(nullptr, pFileCopy);
    EXPECT_STREQ("&File", (LPCTSTR)pFileCopy->text);
    ASSERT_EQ(1, pFileCopy->SubItems().GetCount());
    EXPECT_EQ(0x8202u, pFileCopy->SubItem(0)->commandId);
}

// Data offered under the button format by anyone else: an object of another
// class, a truncated button, or nothing.
TEST(ToolbarButtonDragDataTest, ForeignOrTruncatedDataGivesNoButton)
{
    CSampleForeign foreign;
    CSharedFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Writes the class and then the object's own data, the order in which drag data is laid
        // out. It is thus the class that must cause the refusal, before an object of it is made.
        ar.WriteClass(foreign.GetRuntimeClass());
        foreign.Serialize(ar);
    }
    HGLOBAL hForeign = file.Detach();
    const int nMadeBefore = CSampleForeign::made;
    EXPECT_EQ(nullptr, CVrxPToolbarButton::CreateFromDragData(hForeign));
    EXPECT_EQ(nMadeBefore, CSampleForeign::made);
    ::GlobalFree(hForeign);

    HGLOBAL hWhole = UserImageButton()->CreateDragData();
    ASSERT_NE(HGLOBAL(NULL), hWhole);
    const SIZE_T nWhole = ::GlobalSize(hWhole);
    // The copy lacks the last six bytes of the block, so the start is genuine and the data runs
    // out during the load. Both blocks are locked for the copying, because a movable handle is not
    // itself an address.
    HGLOBAL hPart = ::GlobalAlloc(GMEM_MOVEABLE, nWhole - 6);
    std::memcpy(::GlobalLock(hPart), ::GlobalLock(hWhole), nWhole - 6);
    ::GlobalUnlock(hPart);
    ::GlobalUnlock(hWhole);
    EXPECT_EQ(nullptr, CVrxPToolbarButton::CreateFromDragData(hPart));
    ::GlobalFree(hPart);
    ::GlobalFree(hWhole);

    EXPECT_EQ(nullptr, CVrxPToolbarButton::CreateFromDragData(NULL));
}

// The format is named after the module, and one button goes through the
// system clipboard under it.
TEST(ToolbarButtonDragDataTest, TheClipboardCarriesAButtonUnderItsFormat)
{
    const UINT nFormat = CVrxPToolbarButton::ClipboardFormat();
    ASSERT_NE(0u, nFormat);
    // Asking twice must give the same number, since the copying and the pasting side each ask for
    // it on their own.
    EXPECT_EQ(nFormat, CVrxPToolbarButton::ClipboardFormat());
    char name[64] = {};
    ASSERT_GT(::GetClipboardFormatNameA(nFormat, name, sizeof(name)), 0);
    CString expected;
    // The module's address is written in hexadecimal, so a program loaded at 0x400000 would use
    // "VrxToolbarButton400000".
    expected.Format("VrxToolbarButton%lx", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(::GetModuleHandle(NULL))));
    EXPECT_STREQ((LPCTSTR)expected, name);

    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    // After a successful call the memory belongs to the system, so it is not freed here.
    ASSERT_NE(HANDLE(NULL), ::SetClipboardData(nFormat, UserImageButton()->CreateDragData()));
    ::CloseClipboard();
    ASSERT_TRUE(::OpenClipboard(NULL));
    // The handle still belongs to the clipboard and is valid only until it is emptied or closed.
    // The button is therefore built first, and the handle is not freed.
    std::unique_ptr<CVrxPToolbarButton> pPasted(CVrxPToolbarButton::CreateFromDragData(::GetClipboardData(nFormat)));
    ::EmptyClipboard();
    ::CloseClipboard();
    ASSERT_NE(nullptr, pPasted);
    EXPECT_EQ(0x8123u, pPasted->commandId);
}

// A separator keeps its width in the image index. An assigned 0 is thus stored as it is, and the
// switch to text that a button without an image makes does not apply to it.
TEST(ToolbarButtonImageTest, SeparatorsKeepTheirWidthAndButtonsWithoutImagesShowText)
{
    CVrxPToolbarButton separator;
    separator.style = CVrxPToolbarButton::styleSeparator;
    separator.AssignImage(20);
    EXPECT_EQ(20, separator.imageIndex);
    separator.AssignImage(0);
    EXPECT_EQ(0, separator.imageIndex);

    // Locked: the command manager's images play no part.
    CVrxPToolbarButton imageless(0x8300, 4, "Go", FALSE, TRUE);
    imageless.textShown = FALSE;
    EXPECT_TRUE(imageless.imageShown);
    // The button showed only its image, so losing it would leave nothing to see; the text is
    // turned on in its place.
    imageless.AssignImage(-1);
    EXPECT_FALSE(imageless.imageShown);
    EXPECT_TRUE(imageless.textShown);
}

// A button made while its command had no image shows its text; the image
// that comes later shows again, but not over what the user or a stored
// button chose.
TEST(ToolbarButtonImageTest, AnImageThatComesLaterShowsUnlessTheUserChoseText)
{
    const struct
    {
        const char* what;
        BOOL chosenTextOnly;
        BOOL imageAfter;
        BOOL textAfter;
    } cases[] = {
        {"made without an image", FALSE, TRUE, FALSE},
        {"the user chose text only", TRUE, FALSE, TRUE},
    };
    for (const auto& c : cases)
    {
        // Locked: the command manager's images play no part.
        CVrxPToolbarButton button(0x8310, -1, "Go", FALSE, TRUE);
        ASSERT_FALSE(button.imageShown) << c.what;
        ASSERT_TRUE(button.textShown) << c.what;
        // Both rows start out showing text only, so the two flags alone cannot tell them apart.
        // The call records that this was chosen, and that is what keeps the later image hidden.
        if (c.chosenTextOnly)
            button.ChooseShownParts(FALSE, TRUE);
        button.AssignImage(4);
        EXPECT_EQ(4, button.GetEffectiveImage()) << c.what;
        EXPECT_EQ(c.imageAfter, button.imageShown) << c.what;
        EXPECT_EQ(c.textAfter, button.textShown) << c.what;
    }

    // A stored text-only button keeps its choice when read back with its image.
    CVrxPToolbarButton stored(0x8311, 2, "Keep", FALSE, TRUE);
    stored.ChooseShownParts(FALSE, TRUE);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
    }
    file.SeekToBegin();
    // Made without an image, this button starts in the state where a later image would show. The
    // stored choice must override that when image 2 arrives with the record.
    CVrxPToolbarButton read(0x8311, -1, nullptr, FALSE, TRUE);
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(2, read.GetEffectiveImage());
    EXPECT_FALSE(read.imageShown);
    EXPECT_TRUE(read.textShown);
}

TEST(ToolbarButtonImageTest, CopiesTakeTheRecordAndClearTheReservedFlag)
{
    const std::unique_ptr<CVrxPToolbarButton> pSource = UserImageButton();
    // This is the one field set here that the copy must not take over; the others, including the
    // cleared visible flag, must match the source.
    pSource->reserved = 1;
    pSource->wrap = TRUE;
    pSource->customizeName = "Save and close";
    CVrxPToolbarButton copy;
    copy.AssignFrom(*pSource);
    EXPECT_EQ(0x8123u, copy.commandId);
    EXPECT_TRUE(copy.userImage);
    EXPECT_EQ(6, copy.userImageIndex);
    EXPECT_TRUE(copy.wrap);
    EXPECT_STREQ("Save and close", (LPCTSTR)copy.customizeName);
    EXPECT_FALSE(copy.visible);
    EXPECT_EQ(0, copy.reserved);
}

namespace
{
class ToolbarButtonCommandImageTest : public ::testing::Test
{
protected:
    void SetUp() override { CVrxPCommandManager::Get().Clear(); }
    // Also clears the loading flag, because a failed assertion could end a test while it is still
    // set, and later buttons would then not register their standard images.
    void TearDown() override
    {
        VrxPLoadingState = FALSE;
        CVrxPCommandManager::Get().Clear();
    }
};
} // namespace

// A command's image on a toolbar is the image its menu items and other
// bars' buttons take.
TEST_F(ToolbarButtonCommandImageTest, ButtonsRegisterTheirImagesAndNewButtonsTakeThem)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    // Making these buttons is what registers their images; nothing else is done with them. The
    // locked one must leave no trace in the manager.
    const CVrxPToolbarButton standard(0x8401, 3, "Open");
    const CVrxPToolbarButton user(0x8402, 5, "Mine", TRUE);
    const CVrxPToolbarButton locked(0x8403, 7, "Private", FALSE, TRUE);
    EXPECT_EQ(3, manager.ImageIndexOf(0x8401, FALSE));
    EXPECT_EQ(5, manager.ImageIndexOf(0x8402, TRUE));
    EXPECT_EQ(-1, manager.ImageIndexOf(0x8403, FALSE)) << "a locked bar's images are its own";

    // The user image flag says which set is asked first and is corrected by what is found. Command
    // 0x8402 has only user image 5, so a button that asked for a standard one ends up with 5 and
    // the flag set. With no image in either set the result is -1 and the image is not shown.
    const struct
    {
        UINT command;
        BOOL userImage;
        int effective;
        BOOL userAfter;
    } fetches[] = {
        {0x8401, FALSE, 3, FALSE},
        {0x8402, FALSE, 5, TRUE},  // no standard image: the user image instead
        {0x8402, TRUE, 5, TRUE},
        {0x8403, FALSE, -1, FALSE},  // no image at all: the flag stays
        {0x8499, TRUE, -1, TRUE},
    };
    for (const auto& c : fetches)
    {
        CVrxPToolbarButton fetched(c.command, -1, "x", c.userImage);
        EXPECT_EQ(c.effective, fetched.GetEffectiveImage()) << std::hex << c.command;
        EXPECT_EQ(c.userAfter, fetched.userImage) << std::hex << c.command;
        EXPECT_EQ(c.effective >= 0, fetched.imageShown) << std::hex << c.command;
    }
}

TEST_F(ToolbarButtonCommandImageTest, LoadingSavedStateRegistersOnlyUserImages)
{
    CVrxPCommandManager& manager = CVrxPCommandManager::Get();
    // The flag stands for a load of saved state. While it is set, a standard image is kept by the
    // button but not made known to other buttons, while a user image is.
    VrxPLoadingState = TRUE;
    CVrxPToolbarButton standard;
    standard.commandId = 0x8411;
    standard.AssignImage(4);
    CVrxPToolbarButton user;
    user.commandId = 0x8412;
    user.userImage = TRUE;
    user.AssignImage(6);
    EXPECT_EQ(-1, manager.ImageIndexOf(0x8411, FALSE));
    EXPECT_EQ(6, manager.ImageIndexOf(0x8412, TRUE));
    VrxPLoadingState = FALSE;
    // The button already has image 4, so assigning the same number again must still register it
    // once the loading is over.
    standard.AssignImage(4);
    EXPECT_EQ(4, manager.ImageIndexOf(0x8411, FALSE));
}

namespace
{
// Where groups of buttons start and end on a bar: at separators, row ends
// and the bar's ends, looking past hidden buttons and the chevron.
class ToolbarButtonGroupTest : public ::testing::Test
{
protected:
    // Builds eight entries: 501, 502 with a row end after it, 503, a separator in place of 504,
    // 505, a hidden 506, 507 and the chevron. Their indexes are 0 to 7, and the table in the test
    // refers to these.
    void SetUp() override
    {
        for (UINT nID = 501; nID <= 507; nID++)
        {
            if (nID == 504)
                bar.InsertSeparatorAt();
            else
                bar.InsertButtonCopy(CVrxPToolbarButton(nID, -1, "b", FALSE, TRUE));
        }
        bar.ButtonAt(1)->wrap = TRUE;
        bar.ButtonAt(5)->visible = FALSE;
        bar.ShowCustomizeButton(TRUE, 0, nullptr);
    }

    CVrxPToolBar bar;
};
} // namespace

TEST_F(ToolbarButtonGroupTest, SeparatorsRowEndsAndBarEndsOpenAndCloseGroups)
{
    const struct
    {
        int index;
        BOOL opens;
        BOOL closes;
    } cases[] = {
        {0, TRUE, FALSE},   // first on the bar
        {1, FALSE, TRUE},   // its row ends after it
        {2, TRUE, TRUE},    // after the row's end, before the separator
        {4, TRUE, FALSE},   // after the separator
        {6, FALSE, TRUE},   // after a hidden button, last before the chevron
        {7, FALSE, FALSE},  // the chevron itself
    };
    ASSERT_EQ(8, bar.ButtonCount());
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.opens, bar.ButtonAt(c.index)->OpensGroup()) << c.index;
        EXPECT_EQ(c.closes, bar.ButtonAt(c.index)->ClosesGroup()) << c.index;
    }
    // This button was never inserted, so it has no bar whose neighbours could be examined; both
    // questions answer FALSE.
    CVrxPToolbarButton loose(600, -1, "loose");
    EXPECT_FALSE(loose.OpensGroup()) << "no bar, no group";
    EXPECT_FALSE(loose.ClosesGroup());
}

namespace
{
class PositionCountingButton : public CVrxPToolbarButton
{
public:
    void OnPositionChanged() override { moves++; }
    int moves = 0;
};
} // namespace

// The second call passes the rectangle the button already has, so the count stays at 1. Only the
// third, 23 pixels further right, raises it to 2.
TEST(ToolbarButtonPlaceTest, MoveToTellsTheButtonOnlyOfAChange)
{
    PositionCountingButton button;
    button.MoveTo(CRect(0, 0, 23, 22));
    button.MoveTo(CRect(0, 0, 23, 22));
    EXPECT_EQ(1, button.moves);
    button.MoveTo(CRect(23, 0, 46, 22));
    EXPECT_EQ(2, button.moves);
    EXPECT_EQ(CRect(23, 0, 46, 22), button.rect);
    EXPECT_EQ(button.rect, button.InvalidationRect());
}

TEST(ToolbarButtonDropTest, AButtonWithoutTextGivesTheTargetItsCommandLabel)
{
    // The target starts with "before", so that text in the result means nothing was given. The
    // call still returns TRUE in those rows; its result does not tell whether the target's text
    // was changed.
    const struct
    {
        UINT command;
        const char* text;
        const char* targetAfter;
    } cases[] = {
        {ID_TEST_X, "", "X Label"},
        {ID_TEST_X, "Own", "before"},  // a text of its own: nothing given
        {ID_TEST_Z, "", "before"},     // the string has no label part
        {0, "", "before"},
    };
    for (const auto& c : cases)
    {
        CVrxPToolbarButton dropped(c.command, -1, c.text, FALSE, TRUE);
        CVrxPToolbarButton target(c.command, -1, "before", FALSE, TRUE);
        EXPECT_TRUE(dropped.FillFromDropData(&target));
        EXPECT_STREQ(c.targetAfter, (LPCTSTR)target.text) << c.command << " " << c.text;
    }
}

TEST(ToolbarButtonDefaultImageTest, TheResourceImageComesBackOrTheTextShows)
{
    // Default images are kept for the whole process. An earlier test may have left one for this
    // command, and then the first part would not see a command without an image.
    CVrxPToolBar::ForgetDefaultImages();
    CVrxPCommandManager::Get().Clear();
    CVrxPToolbarButton unknown(ID_TEST_X, 4, "", FALSE, TRUE);
    unknown.RestoreDefaultImage();
    EXPECT_FALSE(unknown.imageShown) << "no resource image for the command yet";
    EXPECT_TRUE(unknown.textShown);
    EXPECT_STREQ("X Label", (LPCTSTR)unknown.text);

    {
        CVrxPToolBar bar;
        const UINT ids[] = {ID_TEST_Z, ID_TEST_X};
        // Assigning the buttons is what makes the default images known. The bar is destroyed right
        // afterwards, so the number read next does not depend on a living bar.
        ASSERT_TRUE(bar.AssignButtons(ids, 2, TRUE));
    }
    const int nDefault = CVrxPToolBar::DefaultImageOf(ID_TEST_X);
    ASSERT_GE(nDefault, 0);
    // Starts with an image that is certain to differ from the default, so that a restore which did
    // nothing would be noticed.
    CVrxPToolbarButton changed(ID_TEST_X, nDefault + 5, "X", FALSE, TRUE);
    changed.RestoreDefaultImage();
    EXPECT_EQ(nDefault, changed.imageIndex);
    EXPECT_TRUE(changed.imageShown);

    CVrxPToolbarButton user(ID_TEST_X, 9, "X", TRUE, TRUE);
    user.RestoreDefaultImage();
    EXPECT_EQ(9, user.GetEffectiveImage()) << "a user image stays";
    CVrxPToolBar::ForgetDefaultImages();
    CVrxPCommandManager::Get().Clear();
}

// After the image lists changed, a bar's buttons and the items of its menus
// take the resource images of their commands again.
TEST(ToolbarButtonDefaultImageTest, RefreshingABarsImagesRestoresThemOnItsButtonsAndTheirMenus)
{
    CVrxPToolBar::ForgetDefaultImages();
    CVrxPCommandManager::Get().Clear();
    {
        CVrxPToolBar source;
        const UINT ids[] = {ID_TEST_Z, ID_TEST_X};
        ASSERT_TRUE(source.AssignButtons(ids, 2, TRUE));
    }
    const int nDefault = CVrxPToolBar::DefaultImageOf(ID_TEST_X);
    ASSERT_GE(nDefault, 0);

    CVrxPToolBar bar;
    ASSERT_GE(bar.InsertButtonCopy(CVrxPToolbarButton(ID_TEST_X, nDefault + 5, "X", FALSE, TRUE)), 0);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, ID_TEST_X, "X");
    CVrxPToolbarMenuButton menu(0, hMenu, -1, "&Menu");
    ::DestroyMenu(hMenu);
    // The wrong image is set before the menu button is inserted, so it has to travel into the
    // bar's copy along with the items.
    menu.SubItem(0)->AssignImage(nDefault + 5);
    ASSERT_GE(bar.InsertButtonCopy(menu), 0);
    // The bar holds its own copy, so the items to watch are fetched from the bar. The local menu
    // button would not show what the refresh does.
    auto* pMenu = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(1));
    ASSERT_NE(nullptr, pMenu);
    // Confirms that the copy really starts with the wrong image; without this the check after the
    // refresh could pass for nothing.
    ASSERT_EQ(nDefault + 5, pMenu->SubItem(0)->imageIndex);

    bar.RefreshButtonImages();
    EXPECT_EQ(nDefault, bar.ButtonAt(0)->imageIndex) << "a button";
    EXPECT_EQ(nDefault, pMenu->SubItem(0)->imageIndex) << "an item of a button's menu";
    CVrxPToolBar::ForgetDefaultImages();
    CVrxPCommandManager::Get().Clear();
}
