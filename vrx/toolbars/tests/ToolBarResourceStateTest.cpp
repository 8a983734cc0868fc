// Toolbars made from toolbar resources, their saved state restored against
// a resource that changed since, a damaged state and a reset.

#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include "TestMdiFrame.h"
#include "ToolBarTestResources.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
const char testRoot[] = "Software\\korvo vrx toolbar state tests";
const char profile[] = "Software\\korvo vrx toolbar state tests\\";
const int barKey = 59400;

// Separators are written as 0 whatever their commandId holds, so expected lists can show them in
// place.
std::vector<UINT> Commands(const CVrxPToolBar& bar)
{
    std::vector<UINT> commands;
    for (int i = 0; i < bar.ButtonCount(); i++)
        commands.push_back(bar.ButtonAt(i)->IsSeparator() ? 0 : bar.ButtonAt(i)->commandId);
    return commands;
}

// Unlike the overload for a bar, this one takes commandId as it is. The zeros expected from
// OriginalItems() therefore rest on separators carrying command 0.
std::vector<UINT> Commands(const CObList& list)
{
    std::vector<UINT> commands;
    // GetNext returns the current element and moves pos on, so the loop ends when pos becomes NULL
    // behind the tail.
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        commands.push_back(static_cast<CVrxPToolbarButton*>(list.GetNext(pos))->commandId);
    return commands;
}

// The stored "Buttons" under the key are made unreadable.
::testing::AssertionResult DamageStoredButtons(const CString& key)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    const BYTE damaged[] = {0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0xFF, 0xFF};
    // The write is tried only once the key is open. A failure returns a result that names the key,
    // which ASSERT_TRUE prints.
    if (!registry.OpenKey(key) || !registry.WriteBinary("Buttons", damaged, sizeof(damaged)))
        return ::testing::AssertionFailure() << "cannot write " << (LPCTSTR)key;
    return ::testing::AssertionSuccess();
}

// The shared image list and the default images are static state of CVrxPToolBar. They are set up
// before every test and taken back after it, so the image indexes expected below do not depend on
// which tests ran earlier.
class ToolBarResourceStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    }
    void TearDown() override
    {
        // The static pointer refers to a member of this fixture and is cleared while that member
        // still exists.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPToolBar::ForgetDefaultImages();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    CVrxPToolbarImageList images;
};
} // namespace

TEST_F(ToolBarResourceStateTest, AResourceGivesItsButtonsWithConsecutiveImages)
{
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, 0, ID_TEST_Y}), Commands(bar));
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, 0, ID_TEST_Y}), Commands(bar.OriginalItems()));
    // The separator uses no image, so the buttons at 0 and 2 have the images 0 and 1. The list
    // still takes all three images of the bitmap, not just the two in use.
    EXPECT_EQ(3, images.GetCount()) << "the bitmap's three images";
    EXPECT_EQ(CSize(16, 15), images.GetImageSize());
    EXPECT_EQ(0, bar.ButtonAt(0)->imageIndex);
    EXPECT_EQ(1, bar.ButtonAt(2)->imageIndex);
    EXPECT_EQ(1, CVrxPToolBar::DefaultImageOf(ID_TEST_Y));
    EXPECT_EQ(IDR_TEST_TOOLBAR, static_cast<int>(bar.GetResourceId()));

    // A second bar's bitmap follows the first in the shared list.
    CVrxPToolBar second;
    // The first bitmap filled the places 0 to 2, so this bar's first button starts at 3 and the
    // list ends with six images.
    ASSERT_TRUE(second.LoadToolbarResource(IDR_TEST_TOOLBAR_SHRUNK));
    EXPECT_EQ(3, second.ButtonAt(0)->imageIndex);
    EXPECT_EQ(6, images.GetCount());
}

TEST_F(ToolBarResourceStateTest, AMissingResourceLeavesTheBarAsItWas)
{
    CVrxPToolBar bar;
    // One button of its own makes it visible if a failed load clears or replaces anything.
    bar.InsertButtonCopy(CVrxPToolbarButton(7, -1, "kept"));
    EXPECT_FALSE(bar.LoadToolbarResource(4711));
    EXPECT_EQ(std::vector<UINT>{7}, Commands(bar));
    EXPECT_FALSE(bar.CanRestoreOriginal());
    // Here the toolbar resource exists and its bitmap does not. The load must still fail as a
    // whole: the old button stays, and no resource is remembered for a reset.
    const UINT nMissingBitmap = 4712;
    EXPECT_FALSE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR, 0, 0, FALSE, 0, 0, nMissingBitmap));
    EXPECT_EQ(std::vector<UINT>{7}, Commands(bar));
    EXPECT_FALSE(bar.CanRestoreOriginal());
}

// The user put Y before X; then a new version of the program brought Z
// between X and Y.
TEST_F(ToolBarResourceStateTest, ASavedBarTakesTheCommandsItsResourceGainedAndLoses)
{
    {
        CVrxPToolBar bar;
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        // Copied before the removal, after which index 2 no longer exists. Removing Y from {X, 0,
        // Y} also drops the separator left at the end, so inserting the copy at 0 gives {Y, X}.
        CVrxPToolbarButton y;
        y.AssignFrom(*bar.ButtonAt(2));
        bar.RemoveButtonAt(2);
        bar.InsertButtonCopy(y, 0);
        ASSERT_EQ((std::vector<UINT>{ID_TEST_Y, ID_TEST_X}), Commands(bar));
        ASSERT_TRUE(bar.StoreToRegistry(profile, barKey));
    }
    CVrxPToolBar changed;
    ASSERT_TRUE(changed.LoadToolbarResource(IDR_TEST_TOOLBAR_CHANGED));
    ASSERT_TRUE(changed.RestoreFromRegistry(profile, barKey));
    // Y stays where the user put it; Z goes to its resource position (2,
    // after X and the separator), here the end of the user's two buttons.
    EXPECT_EQ((std::vector<UINT>{ID_TEST_Y, ID_TEST_X, ID_TEST_Z}), Commands(changed));
    // TRUE because the resource items saved with the state differ from those of the resource
    // loaded now.
    EXPECT_TRUE(changed.HasChangedOriginals());

    // The saved buttons are {Y, X}, but this resource no longer has Y, so the merge takes it off
    // the bar and X remains.
    CVrxPToolBar shrunk;
    ASSERT_TRUE(shrunk.LoadToolbarResource(IDR_TEST_TOOLBAR_SHRUNK));
    ASSERT_TRUE(shrunk.RestoreFromRegistry(profile, barKey));
    EXPECT_EQ(std::vector<UINT>{ID_TEST_X}, Commands(shrunk));
    EXPECT_TRUE(shrunk.HasChangedOriginals());

    // With an unchanged resource nothing is merged. The user's order stays and the separator that
    // went with the removal does not return, while the reset buttons still hold the full resource
    // order.
    CVrxPToolBar same;
    ASSERT_TRUE(same.LoadToolbarResource(IDR_TEST_TOOLBAR));
    ASSERT_TRUE(same.RestoreFromRegistry(profile, barKey));
    EXPECT_EQ((std::vector<UINT>{ID_TEST_Y, ID_TEST_X}), Commands(same));
    EXPECT_FALSE(same.HasChangedOriginals());
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, 0, ID_TEST_Y}), Commands(same.ResetButtons()))
        << "the reset buttons came back with the state";
}

TEST_F(ToolBarResourceStateTest, ADamagedStateFailsAndTheBarComesBackFromItsResource)
{
    {
        CVrxPToolBar bar;
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        // The state is stored with X removed, so a restore that wrongly succeeded would show a bar
        // without X.
        bar.RemoveButtonAt(0);
        ASSERT_TRUE(bar.StoreToRegistry(profile, barKey));
    }
    CString key;
    {
        CVrxPToolBar bar;
        // The path is built from the same profile and number that were used for storing, so the
        // damage hits the key that the restore reads. The bar needs no window for this.
        key = bar.BuildToolbarKeyPath(profile, barKey, -1);
    }
    ASSERT_TRUE(DamageStoredButtons(key));
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
    // Leaves {X} on the bar. The failed restore must therefore rebuild {X, 0, Y} from the
    // resource, which is neither what the bar holds now nor what was stored.
    bar.RemoveButtonAt(2);
    EXPECT_FALSE(bar.RestoreFromRegistry(profile, barKey));
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, 0, ID_TEST_Y}), Commands(bar));
}

// A bar on a frame whose stored buttons are damaged still takes its stored
// place: its resource's buttons, where the user had put them.
TEST_F(ToolBarResourceStateTest, ADamagedStateStillRestoresThePlace)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "state", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 300)));
    CString key;
    {
        CVrxPToolBar bar;
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, barKey));
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        // 123 serves as a marker. It is not set on the second bar below, so reading it there shows
        // that the place was restored although the buttons failed.
        bar.SetMruWidth(123);
        ASSERT_TRUE(bar.StoreToRegistry(profile, barKey));
        key = bar.BuildToolbarKeyPath(profile, barKey, -1);
        bar.DestroyWindow();
    }
    ASSERT_TRUE(DamageStoredButtons(key));
    CVrxPToolBar bar;
    // Created on the same frame with the same number, so it looks for the state that the first bar
    // stored.
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, barKey));
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
    EXPECT_FALSE(bar.RestoreFromRegistry(profile, barKey)) << "the damage is reported";
    EXPECT_EQ(123, bar.GetMruWidth()) << "the place came back";
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, 0, ID_TEST_Y}), Commands(bar));
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// The chevron is not part of the stored buttons, so a damaged list must not
// take it away with them.
TEST_F(ToolBarResourceStateTest, ADamagedStateLeavesTheChevronAtTheEnd)
{
    // The two cases differ in what the bar can fall back on: the buttons of its resource, or with
    // resource 0 nothing at all. Button 9 belongs to no resource and is gone in both.
    const struct
    {
        UINT resource;
        std::vector<UINT> restored;
    } cases[] = {{IDR_TEST_TOOLBAR, {ID_TEST_X, 0, ID_TEST_Y}}, {0, {}}};
    for (const auto& c : cases)
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        CVrxPToolBar bar;
        if (c.resource != 0)
        {
            ASSERT_TRUE(bar.LoadToolbarResource(c.resource));
        }
        bar.InsertButtonCopy(CVrxPToolbarButton(9, -1, "mine"));
        bar.ShowCustomizeButton(TRUE, 77, "Customize...");
        // The chevron is already on the bar when the state is stored and is still there when the
        // damaged state is read.
        ASSERT_TRUE(bar.StoreToRegistry(profile, barKey));
        ASSERT_TRUE(DamageStoredButtons(bar.BuildToolbarKeyPath(profile, barKey, -1)));
        EXPECT_FALSE(bar.RestoreFromRegistry(profile, barKey));
        // Asked for after the restore, so the checks see the chevron the bar has now. It must be
        // counted once, on top of the restored buttons, stand last and keep its command 77.
        CCustomizeButton* pChevron = bar.GetCustomizeButton();
        ASSERT_NE(nullptr, pChevron) << c.resource;
        ASSERT_EQ(static_cast<int>(c.restored.size()) + 1, bar.ButtonCount()) << c.resource;
        EXPECT_EQ(pChevron, bar.ButtonAt(bar.ButtonCount() - 1));
        EXPECT_EQ(77u, pChevron->customizeCommand);
        bar.DeleteAllButtons();
    }
}

// A locked bar's buttons come from its resource only: its archive is the
// control bar's part, and restoring it leaves the buttons it has.
TEST_F(ToolBarResourceStateTest, ALockedBarStoresOnlyItsPlace)
{
    // Declared before the bar, so it outlives the bar even if an ASSERT leaves the test before the
    // pointer is taken back at the end.
    CVrxPToolbarImageList ownImages;
    CVrxPToolBar bar;
    bar.SetOwnImages(&ownImages);
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR, 0, 0, TRUE));
    ASSERT_TRUE(bar.IsLocked());
    CMemFile file;
    {
        // The inner block ends the archive before the length is read, so whatever it writes on
        // closing is counted.
        CArchive ar(&file, CArchive::store);
        bar.Serialize(ar);
    }
    EXPECT_EQ(8u, file.GetLength()) << "alignment and visible flag only";

    ASSERT_TRUE(bar.StoreToRegistry(profile, barKey));
    // Leaves {0, Y}, as a leading separator is not trimmed. The restore succeeds and yet X stays
    // away, which shows that no buttons were read.
    bar.RemoveButtonAt(0);
    EXPECT_TRUE(bar.RestoreFromRegistry(profile, barKey));
    EXPECT_EQ((std::vector<UINT>{0, ID_TEST_Y}), Commands(bar)) << "the stored state brings no buttons";
    bar.SetOwnImages(nullptr);
}

TEST_F(ToolBarResourceStateTest, OriginalItemsTakeCopiesAndGiveThemUp)
{
    CVrxPToolBar bar;
    const UINT ids[] = {ID_TEST_X, ID_TEST_Y};
    ASSERT_TRUE(bar.AssignButtons(ids, 2, TRUE));
    const CVrxPToolbarButton z(ID_TEST_Z, -1, "z");
    // The cases build on one another, starting from {X, Y}. Index 3 is past the end and -2 is
    // invalid, so both give -1. Index 1 makes {X, Z, Y}, -1 appends and returns 3, and 0 puts
    // another Z in front.
    const struct
    {
        int index;
        int result;
    } inserts[] = {{3, -1}, {-2, -1}, {1, 1}, {-1, 3}, {0, 0}};
    for (const auto& c : inserts)
        EXPECT_EQ(c.result, bar.InsertOriginalItem(z, c.index)) << c.index;
    EXPECT_EQ((std::vector<UINT>{ID_TEST_Z, ID_TEST_X, ID_TEST_Z, ID_TEST_Y, ID_TEST_Z}), Commands(bar.OriginalItems()));
    // The list must hold its own button, since z is a local object that the caller keeps.
    EXPECT_NE(&z, bar.OriginalItems().GetHead()) << "a copy";
    EXPECT_EQ(CString("z"), static_cast<CVrxPToolbarButton*>(bar.OriginalItems().GetHead())->text);

    // Of the three Z items just the first goes; the other two keep their order. An unknown command
    // gives FALSE and changes nothing.
    EXPECT_TRUE(bar.RemoveOriginalItem(ID_TEST_Z));
    EXPECT_FALSE(bar.RemoveOriginalItem(12345));
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, ID_TEST_Z, ID_TEST_Y, ID_TEST_Z}), Commands(bar.OriginalItems()));
}

TEST_F(ToolBarResourceStateTest, ResetBringsBackTheResourceButtons)
{
    CVrxPToolBar bar;
    EXPECT_FALSE(bar.RestoreOriginalState()) << "a bar without a resource";
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR_CHANGED));
    // The bar now lacks X and has a button of the user's own. The reset must undo both.
    bar.RemoveButtonAt(0);
    bar.InsertButtonCopy(CVrxPToolbarButton(9, -1, "mine"));
    // Taken before the reset, so that images added a second time would show as a higher count.
    const int nImages = images.GetCount();
    ASSERT_TRUE(bar.RestoreOriginalState());
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, 0, ID_TEST_Z, ID_TEST_Y}), Commands(bar));
    EXPECT_EQ(nImages, images.GetCount()) << "the images are not loaded again";
    EXPECT_EQ(0, bar.ButtonAt(0)->imageIndex);
}

TEST_F(ToolBarResourceStateTest, MergingFollowsTheResourceItems)
{
    const UINT x = ID_TEST_X, y = ID_TEST_Y, z = ID_TEST_Z;
    // In the second case Z has index 1 in the resource, so it goes to index 1 of the user's {Y,
    // X}, giving {Y, Z, X}. In the third the resource lost Z, and the bar loses it as well.
    const struct
    {
        std::vector<UINT> stored;  // the resource items saved with the buttons
        std::vector<UINT> saved;   // the buttons saved
        std::vector<UINT> now;     // the resource items now
        std::vector<UINT> merged;
        BOOL changed;
    } cases[] = {
        {{x, y}, {x, y}, {x, z, y}, {x, z, y}, TRUE},
        {{x, y}, {y, x}, {x, z, y}, {y, z, x}, TRUE},
        {{x, z, y}, {y, z, x}, {x, y}, {y, x}, TRUE},
        {{x, y}, {y}, {x, y}, {y}, FALSE},  // what the user removed stays away
        {{x, y}, {x, y}, {y, x}, {x, y}, TRUE},  // reordered: nothing moves
    };
    for (const auto& c : cases)
    {
        CVrxPToolBar bar;
        // This fills the buttons and the resource items together. Deleting the buttons then leaves
        // the items alone, so the saved buttons can be put beside them as after a restore.
        ASSERT_TRUE(bar.AssignButtons(c.now.data(), static_cast<int>(c.now.size()), TRUE));
        bar.DeleteAllButtons();
        for (UINT nID : c.saved)
            bar.InsertButtonCopy(CVrxPToolbarButton(nID, -1));
        CObList stored;
        for (UINT nID : c.stored)
            stored.AddTail(new CVrxPToolbarButton(nID, -1));
        EXPECT_EQ(c.changed, bar.MergeOriginalItems(stored));
        EXPECT_EQ(c.merged, Commands(bar));
        // CObList holds plain pointers and the merge leaves the items in the list, so the test
        // deletes them.
        while (!stored.IsEmpty())
            delete stored.RemoveHead();
    }
}

// A command the resource gained since the state was saved comes in with
// the image the resource gives it: in a locked bar's own strip that is its
// place among the resource's buttons, not the shared image of the command.
TEST_F(ToolBarResourceStateTest, AMergedCommandTakesItsResourceImage)
{
    // The first bar's images come first in the shared list. Z arrives with the second bar and so
    // gets a shared index behind them.
    CVrxPToolBar first, second;
    ASSERT_TRUE(first.LoadToolbarResource(IDR_TEST_TOOLBAR));
    ASSERT_TRUE(second.LoadToolbarResource(IDR_TEST_TOOLBAR_CHANGED));
    const int nSharedZ = CVrxPToolBar::DefaultImageOf(ID_TEST_Z);
    ASSERT_GT(nSharedZ, 1) << "the shared image differs from the place in the resource";
    for (const BOOL bLocked : {TRUE, FALSE})
    {
        // Declared before the bar so that it outlives it. It is also detached at the end of the
        // round.
        CVrxPToolbarImageList own;
        CVrxPToolBar bar;
        bar.SetOwnImages(bLocked ? &own : nullptr);
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR_CHANGED, 0, 0, bLocked));
        // Z is taken off the bar but stays among the resource items, as if the saved state had
        // come from a time before Z.
        bar.RemoveButtonAt(bar.IndexOfCommand(ID_TEST_Z));
        // The items of the older resource: X, a separator with command 0, and Y. Compared with the
        // items now, Z is the one gained.
        CObList stored;
        stored.AddTail(new CVrxPToolbarButton(ID_TEST_X, -1));
        stored.AddTail(new CVrxPToolbarButton(0, -1));
        stored.AddTail(new CVrxPToolbarButton(ID_TEST_Y, -1));
        EXPECT_TRUE(bar.MergeOriginalItems(stored));
        const CVrxPToolbarButton* pZ = bar.ButtonAt(bar.IndexOfCommand(ID_TEST_Z));
        ASSERT_NE(nullptr, pZ) << bLocked;
        // The resource order is X, separator, Z, Y, and the separator takes no image, so Z is
        // number 1 in the locked bar's own strip. The unlocked bar uses the index in the shared
        // list.
        EXPECT_EQ(bLocked ? 1 : CVrxPToolBar::DefaultImageOf(ID_TEST_Z), pZ->imageIndex) << bLocked;
        EXPECT_EQ(bLocked, pZ->locked);
        while (!stored.IsEmpty())
            delete stored.RemoveHead();
        bar.SetOwnImages(nullptr);
    }
}
