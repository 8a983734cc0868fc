/*
 * Tests the toolbar's button list, what it keeps in the registry, and how docked bars answer the
 * platform's messages. The first tests use bars without a window: buttons are inserted, removed,
 * stored under a test key and loaded back, with damaged and foreign data among the input. The
 * middle tests deal with static state shared by the whole process, such as the global options, the
 * usage counts and the basic and forbidden command lists, so they put it back before they end. The
 * last group creates a real frame with two docked bars and checks layout, tooltips, help hits,
 * fonts and colours by sending messages and comparing the result with sizes measured
 * independently.
 */
#include "toolbars/CVrxPToolBar.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarLayout.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "windows/FrameworkMessages.h"

#include "StoredButtonSamples.h"
#include "TestMdiFrame.h"

#include "ToolBarTestResources.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// The root has no trailing backslash because it is deleted as a key. The profile ends in one
// because key names such as "VrxToolBar-59392" are appended to it directly.
const char testRoot[] = "Software\\korvo vrx toolbar tests";
const char profile[] = "Software\\korvo vrx toolbar tests\\";

// The test key is deleted before a test as well as after it, so that values left by a run that was
// broken off cannot satisfy or spoil the next one.
class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
};

// Buttons of a bar without a window, as the workspace restores them.
class BarButtonsTest : public RegistryTest
{
protected:
    // Leaves four entries whose positions the tests rely on: 0 is a checked check box with image
    // 3, 1 a separator, 2 a button with user image 7, and 3 a menu button with command 0. Changing
    // the order or the flags here changes what the store and load tests must expect.
    void Fill(CVrxPToolBar& bar)
    {
        CVrxPToolbarButton open(57601, 3, "&Open");
        open.style = CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::styleCheckBox;
        bar.InsertButtonCopy(open);
        bar.InsertSeparatorAt();
        CVrxPToolbarButton user(57603, 7, "Save", TRUE);
        bar.InsertButtonCopy(user);
        CVrxPToolbarMenuButton menu(0, NULL, -1, "&Menu");
        bar.InsertButtonCopy(menu);
    }
};

// Follows the count through the edits: four entries, five after the insertion at 0, and four again
// after the removal. That is why index 4 is then out of range for both the removal and the lookup.
TEST_F(BarButtonsTest, InsertsFindsAndRemovesButtons)
{
    CVrxPToolBar bar;
    Fill(bar);
    ASSERT_EQ(4, bar.ButtonCount());
    EXPECT_TRUE(bar.ButtonAt(1)->IsSeparator());
    EXPECT_EQ(2, bar.IndexOfCommand(57603));
    // The second argument is where the search starts. Command 57601 sits at 0, so a search from 1
    // does not find it and gives -1.
    EXPECT_EQ(-1, bar.IndexOfCommand(57601, 1));
    EXPECT_EQ(0, bar.InsertButtonCopy(CVrxPToolbarButton(9, -1, "first"), 0));
    EXPECT_EQ(9u, bar.ButtonAt(0)->commandId);
    EXPECT_TRUE(bar.RemoveButtonAt(0));
    EXPECT_FALSE(bar.RemoveButtonAt(4));
    EXPECT_EQ(nullptr, bar.ButtonAt(4));
}

namespace
{
// A bar from a picture: a digit is a button of that command, '-' a separator.
void FillFromPicture(CVrxPToolBar& bar, const char* picture)
{
    // A failed assertion in this helper leaves the helper alone, not the test that called it. The
    // test then goes on with a shorter bar and fails at its own comparison.
    for (const char* p = picture; *p != '\0'; p++)
    {
        // A digit becomes its value, so '3' gives command 3; a picture can therefore name commands
        // 0 to 9 only. The button is created with new and handed to the bar, and nothing here
        // deletes it.
        CVrxPToolbarButton* pButton = new CVrxPToolbarButton(*p == '-' ? 0 : static_cast<UINT>(*p - '0'), -1);
        if (*p == '-')
            pButton->style = CVrxPToolbarButton::styleSeparator;
        ASSERT_NE(-1, bar.InsertButtonAt(pButton));
    }
}

// The reverse of FillFromPicture, so a whole bar can be compared as one text. It holds for
// commands 0 to 9; command 10 would come out as ':', the character after '9'.
std::string Picture(const CVrxPToolBar& bar)
{
    std::string picture;
    for (int i = 0; i < bar.ButtonCount(); i++)
        picture += bar.ButtonAt(i)->IsSeparator() ? '-' : static_cast<char>('0' + bar.ButtonAt(i)->commandId);
    return picture;
}
} // namespace

// Removing an entry may take neighbouring separators with it. In "12--", taking out index 1 leaves
// "1--", whose separators are now at the end, so both go and "1" remains. In "1-2-3", taking out
// index 2 would leave two separators side by side, and one of them goes. The last two rows check
// that an index past the end or below zero changes nothing.
TEST(ToolBarListTest, RemovingKeepsNoTrailingOrDoubledSeparators)
{
    const struct
    {
        const char* before;
        int index;
        BOOL removed;
        const char* after;
    } cases[] = {
        {"1-2-3", 2, TRUE, "1-3"},   // between two separators: one stays
        {"1-2", 2, TRUE, "1"},       // the last button: no trailing separator
        {"12--", 1, TRUE, "1"},
        {"1-2", 0, TRUE, "-2"},      // a leading separator is the first entry: kept
        {"-", 0, TRUE, ""},
        {"12", 2, FALSE, "12"},
        {"12", -1, FALSE, "12"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.before) + " without " + std::to_string(c.index));
        // Each row gets a fresh bar, so a wrong result in one cannot carry over into the next.
        CVrxPToolBar bar;
        FillFromPicture(bar, c.before);
        EXPECT_EQ(c.removed, bar.RemoveButtonAt(c.index));
        EXPECT_EQ(c.after, Picture(bar));
    }
}

// Follows one bar from "12" to "1-2" and then "1-23". With four entries the highest accepted index
// is 4, the append position, so 5 is refused. Every refused call must leave the picture as it was,
// which the comparison near the end proves for all of them together.
TEST(ToolBarListTest, InsertionRefusesBadIndexesLeadingSeparatorsAndForbiddenCommands)
{
    CVrxPToolBar bar;
    EXPECT_EQ(-1, bar.InsertSeparatorAt(-1)) << "an empty bar takes no separator";
    FillFromPicture(bar, "12");
    EXPECT_EQ(-1, bar.InsertSeparatorAt(0));
    EXPECT_EQ(1, bar.InsertSeparatorAt(1));
    EXPECT_EQ(3, bar.InsertButtonCopy(CVrxPToolbarButton(3, -1), 3)) << "the count appends";
    EXPECT_EQ(-1, bar.InsertButtonCopy(CVrxPToolbarButton(4, -1), 5));
    EXPECT_EQ(-1, bar.InsertButtonCopy(CVrxPToolbarButton(4, -1), -2));
    // The forbidden list is static and so applies to all bars. It is emptied right after the
    // check, as an entry left in it would make later tests fail to insert command 4.
    CVrxPToolBar::ForbiddenCommands().AddTail(4);
    EXPECT_EQ(-1, bar.InsertButtonCopy(CVrxPToolbarButton(4, -1)));
    CVrxPToolBar::ForbiddenCommands().RemoveAll();
    EXPECT_EQ("1-23", Picture(bar));
    // Insertion also ties the button to its bar; buttons use this link, for example to find out
    // whether they open or close a group.
    EXPECT_EQ(&bar, bar.ButtonAt(3)->parent);
}

// The first bar is gone before the second one loads, so whatever comes back has come through the
// registry. The same profile and id must be given to both calls, because together they name the
// key.
TEST_F(BarButtonsTest, StoresAndRestoresItsButtons)
{
    {
        CVrxPToolBar bar;
        bar.SetBarStyle(CBRS_ALIGN_TOP);
        Fill(bar);
        ASSERT_TRUE(bar.StoreToRegistry(profile, 59392));
    }
    CVrxPToolBar restored;
    ASSERT_TRUE(restored.RestoreFromRegistry(profile, 59392));
    ASSERT_EQ(4, restored.ButtonCount()) << "a menu button the user made is stored with the bar";
    const CVrxPToolbarButton* pOpen = restored.ButtonAt(0);
    EXPECT_EQ(57601u, pOpen->commandId);
    EXPECT_STREQ("&Open", (LPCTSTR)pOpen->text);
    EXPECT_EQ(3, pOpen->imageIndex);
    // Fill set both the checked and the check box bits. The comparison is for the whole style, so
    // a checked bit that came back would fail it.
    EXPECT_EQ(CVrxPToolbarButton::styleCheckBox, pOpen->style) << "checked and pressed are not restored";
    EXPECT_TRUE(restored.ButtonAt(1)->IsSeparator());
    const CVrxPToolbarButton* pUser = restored.ButtonAt(2);
    EXPECT_TRUE(pUser->userImage);
    // The image number 7 was passed in the same constructor argument as the 3 of the first button.
    // The user image flag sends it to the user index, and the standard index stays at -1.
    EXPECT_EQ(7, pUser->userImageIndex);
    EXPECT_EQ(-1, pUser->imageIndex);
    // The cast succeeds only if the load made an object of the menu button's own class. A load
    // that made plain buttons would still give the right count and text.
    const CVrxPToolbarMenuButton* pMenu = dynamic_cast<const CVrxPToolbarMenuButton*>(restored.ButtonAt(3));
    ASSERT_NE(nullptr, pMenu);
    EXPECT_STREQ("&Menu", (LPCTSTR)pMenu->text);
    // The mask leaves the alignment bits, so other bits of the bar's style do not matter here. The
    // alignment was set on the first bar before storing and is not set on the second.
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP), restored.GetBarStyle() & CBRS_ALIGN_ANY);
}

TEST_F(BarButtonsTest, ADamagedOrMissingStateLeavesTheBarEmpty)
{
    // The first load finds no key at all. The second one finds a value that cannot be read as a
    // list of buttons.
    CVrxPToolBar bar;
    EXPECT_FALSE(bar.RestoreFromRegistry(profile, 59393));
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        // The name must be the one the bar builds for id 59393 without a frame id; otherwise the
        // load would fail for want of a key and the damaged value would never be read.
        ASSERT_TRUE(registry.MakeKey(CString(profile) + "VrxToolBar-59393"));
        const BYTE damaged[] = {0x00, 0x20, 0x00, 0x00, 0x01, 0x00, 0x00};
        ASSERT_TRUE(registry.WriteBinary("Buttons", damaged, sizeof(damaged)));
    }
    // The bar is filled before the failing load, so the count of 0 afterwards shows that the load
    // emptied it. On an empty bar the same check would prove nothing.
    Fill(bar);
    EXPECT_FALSE(bar.RestoreFromRegistry(profile, 59393));
    EXPECT_EQ(0, bar.ButtonCount());
}

// Button lists written by someone else: an object of another class among
// the buttons, or one button listed twice, fail the load before any foreign
// object is made, and the bar is left empty.
TEST_F(BarButtonsTest, ForeignOrRepeatedEntriesFailTheLoad)
{
    CVrxPToolbarButton button(57601, 3, "&Open");
    CSampleForeign foreign;
    const struct
    {
        const char* name;
        // Held as the common base class, so that one table can carry both a foreign object and the
        // first button's own address.
        CObject* pSecond;
    } cases[] = {{"foreign class", &foreign}, {"same button again", &button}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // Writes by hand the layout the bar loads: two integers, the count of 2, the two
            // objects, then an integer, a text and a last integer. Apart from the second object
            // the list is well formed, so it is that object which makes the load fail.
            ar << 0 << 1;
            ar.WriteCount(2);
            ar << static_cast<CObject*>(&button) << c.pSecond;
            ar << 0 << "" << 32767;
        }
        // The archive's block has ended by now, so its buffered bytes are in the file. The length
        // is taken before Detach, which gives the memory away and leaves the file without it.
        const UINT nBytes = static_cast<UINT>(file.GetLength());
        BYTE* pBytes = file.Detach();
        {
            CVrxPRegistryHolder holder;
            CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
            ASSERT_TRUE(registry.MakeKey(CString(profile) + "VrxToolBar-59394"));
            ASSERT_TRUE(registry.WriteBinary("Buttons", pBytes, nBytes));
        }
        // Detach passed the memory to this test. The registry value has been written by now, so
        // the block is no longer needed.
        free(pBytes);
        // Taken after the test's own foreign object was made, so that a rise in the count can come
        // only from the load.
        const int nMadeBefore = CSampleForeign::made;
        CVrxPToolBar bar;
        Fill(bar);
        EXPECT_FALSE(bar.RestoreFromRegistry(profile, 59394));
        EXPECT_EQ(0, bar.ButtonCount());
        EXPECT_EQ(nMadeBefore, CSampleForeign::made);
    }
}

// A profile given is the path itself; without one the application's path
// for "VrxToolBars" is used.
TEST_F(BarButtonsTest, KeysCarryTheBarAndFrameIds)
{
    // The bar id is written in decimal and the frame id in hexadecimal behind it, so 255 becomes
    // "ff". A frame id of -1 adds nothing to the name.
    CVrxPToolBar bar;
    EXPECT_STREQ("Software\\korvo vrx toolbar tests\\VrxToolBar-59392",
                 (LPCTSTR)bar.BuildToolbarKeyPath(profile, 59392, -1));
    EXPECT_STREQ("Software\\korvo vrx toolbar tests\\VrxToolBar-59392ff",
                 (LPCTSTR)bar.BuildToolbarKeyPath(profile, 59392, 255));
}

// The file must hold 28 bytes of fields, 1 byte for the text's length and 2 for "ab", 31 in all.
// The exact length matters because buttons stored earlier can be read back only while the record
// keeps its shape.
TEST(ToolbarButtonArchiveTest, WritesTheRecordInItsOrder)
{
    CVrxPToolbarButton button(0x1234, 5, "ab");
    button.style = CVrxPToolbarButton::styleDisabled;
    button.textShown = TRUE;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        button.Serialize(ar);
    }
    // Seven 32-bit fields and a counted string of two characters; no
    // visible flag without a stored workspace version.
    ASSERT_EQ(static_cast<ULONGLONG>(7 * 4 + 1 + 2), file.GetLength());
    // Writing left the position at the end, where a load would find nothing to read.
    file.SeekToBegin();
    CVrxPToolbarButton copy;
    {
        CArchive ar(&file, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(0x1234u, copy.commandId);
    EXPECT_EQ(CVrxPToolbarButton::styleDisabled, copy.style);
    EXPECT_EQ(5, copy.imageIndex);
    EXPECT_STREQ("ab", (LPCTSTR)copy.text);
    EXPECT_TRUE(copy.textShown);
    EXPECT_TRUE(copy.imageShown);
}

class GlobalOptionsTest : public RegistryTest
{
protected:
    // The options are static fields and would carry over into later tests, so each is put back
    // here, where it also happens after a failed assertion. The base class must be called too, as
    // this override replaces its deletion of the test key.
    void TearDown() override
    {
        CVrxPToolBar::showTooltips = TRUE;
        CVrxPToolBar::showShortcutKeys = TRUE;
        // Through the setter: the large sizes go back with the option.
        CVrxPToolBar::SetLargeIcons(FALSE);
        CVrxPToolBar::menuAnimation = 0;
        CVrxPToolBar::menuShadows = TRUE;
        CVrxPToolBar::showAllMenusAfterDelay = TRUE;
        CVrxPMenuBar::recentlyUsedMenus = TRUE;
        CVrxPVisualManager::Instance()->look2000 = FALSE;
        RegistryTest::TearDown();
    }
};

TEST_F(GlobalOptionsTest, RoundTripEveryOption)
{
    CVrxPToolBar::showTooltips = FALSE;
    CVrxPToolBar::largeIcons = TRUE;
    CVrxPToolBar::menuAnimation = 3;
    CVrxPMenuBar::recentlyUsedMenus = FALSE;
    CVrxPToolBar::menuShadows = FALSE;
    CVrxPVisualManager::Instance()->look2000 = TRUE;
    ASSERT_TRUE(CVrxPToolBar::StoreGlobalOptions(profile));

    // Every option changed above is turned back before the read. Without this step the checks
    // would pass even if the read did nothing.
    CVrxPToolBar::showTooltips = TRUE;
    CVrxPToolBar::largeIcons = FALSE;
    CVrxPToolBar::menuAnimation = 0;
    CVrxPMenuBar::recentlyUsedMenus = TRUE;
    CVrxPToolBar::menuShadows = TRUE;
    CVrxPVisualManager::Instance()->look2000 = FALSE;
    ASSERT_TRUE(CVrxPToolBar::ReadGlobalOptions(profile));
    EXPECT_FALSE(CVrxPToolBar::showTooltips);
    EXPECT_TRUE(CVrxPToolBar::showShortcutKeys);
    EXPECT_TRUE(CVrxPToolBar::largeIcons);
    EXPECT_EQ(3, CVrxPToolBar::menuAnimation);
    EXPECT_FALSE(CVrxPMenuBar::recentlyUsedMenus);
    EXPECT_FALSE(CVrxPToolBar::menuShadows);
    EXPECT_TRUE(CVrxPVisualManager::Instance()->look2000);
}

// The values are read in a fixed order, and the read ends at the first one that is not there.
// Tooltips and ShortcutKeys come before LargeIcons and are taken; MenuAnimation and MenuShadows
// are present but come after it and are not.
TEST_F(GlobalOptionsTest, ReadingStopsAtTheFirstMissingValue)
{
    EXPECT_FALSE(CVrxPToolBar::ReadGlobalOptions(profile));
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(CString(profile) + "VrxToolbarParameters"));
        registry.WriteInt("Tooltips", 0);
        registry.WriteInt("ShortcutKeys", 0);
        registry.WriteInt("MenuAnimation", 2);
        registry.WriteInt("MenuShadows", 0);
    }
    // Neither value is the default. The read is expected to leave 0 and FALSE, so it puts the
    // defaults in place before it takes any stored value: the animation ends as neither the old 3
    // nor the stored 2.
    CVrxPToolBar::menuAnimation = 3;
    CVrxPVisualManager::Instance()->look2000 = TRUE;
    EXPECT_FALSE(CVrxPToolBar::ReadGlobalOptions(profile)) << "not every value was there";
    EXPECT_FALSE(CVrxPToolBar::showTooltips);
    EXPECT_FALSE(CVrxPToolBar::showShortcutKeys);
    EXPECT_EQ(0, CVrxPToolBar::menuAnimation) << "LargeIcons is missing, so the animation was not read";
    EXPECT_TRUE(CVrxPToolBar::menuShadows);
    EXPECT_FALSE(CVrxPVisualManager::Instance()->look2000) << "Look2000 was not reached";
}

// Two uses of 41001 and one of 41002 are stored, a total of 3. Command 41003 is then counted
// before the read; the total is 3 again and not 4, which shows that the stored counts replace the
// current ones and are not added to them.
TEST_F(GlobalOptionsTest, TheCommandUsageCountsComeBackWithTheOptions)
{
    CVrxPCommandUsage& usage = CVrxPCommandUsage::Global();
    usage.Reset();
    const CVrxPCommandUsage::Context context;
    for (UINT nID : {41001u, 41001u, 41002u})
        usage.AddCommandUsage(nID, context);
    ASSERT_TRUE(CVrxPToolBar::StoreGlobalOptions(profile));
    usage.Reset();
    usage.AddCommandUsage(41003, context);

    ASSERT_TRUE(CVrxPToolBar::ReadGlobalOptions(profile));
    EXPECT_EQ(2u, usage.GetCount(41001));
    EXPECT_EQ(1u, usage.GetCount(41002));
    EXPECT_EQ(3u, usage.GetTotal());
    // The usage counts belong to the whole process, so they are cleared for the tests that follow.
    usage.Reset();
}

TEST_F(GlobalOptionsTest, DamagedCommandUsageCountsFailTheReadAndLeaveTheCountsAlone)
{
    CVrxPCommandUsage& usage = CVrxPCommandUsage::Global();
    usage.Reset();
    const CVrxPCommandUsage::Context context;
    usage.AddCommandUsage(41001, context);
    // Storing first puts every other option in place. The damaged value written over the good one
    // is then the one thing that can make the read fail.
    ASSERT_TRUE(CVrxPToolBar::StoreGlobalOptions(profile));
    // The total, then a map that promises two entries but holds one: 41001
    // (0xA029) used 5 times.
    const BYTE truncated[] = {9, 0, 0, 0, 2, 0, 0x29, 0xA0, 0, 0, 5, 0, 0, 0};
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(CString(profile) + "VrxToolbarParameters"));
        ASSERT_TRUE(registry.WriteBinary("CommandsUsage", truncated, sizeof(truncated)));
    }
    // This use is counted after the store, so the counts in memory differ from both the stored and
    // the damaged ones. Keeping 1, 1 and a total of 2 shows that the failed read neither cleared
    // nor replaced them.
    usage.AddCommandUsage(41002, context);

    EXPECT_FALSE(CVrxPToolBar::ReadGlobalOptions(profile));
    EXPECT_EQ(1u, usage.GetCount(41001)) << "the damaged value's entry (a count of 5) was not taken";
    EXPECT_EQ(1u, usage.GetCount(41002));
    EXPECT_EQ(2u, usage.GetTotal());
    usage.Reset();
}

// However the option came to be on, the large sizes agree with it: read
// alone before the frame loads, then set again by the whole read; or
// written straight into the field before the setter runs.
TEST_F(GlobalOptionsTest, TheLargeSizesFollowTheOptionHoweverItIsSet)
{
    // The large size is twice the normal one in both directions, so a button of 23 by 22 would
    // become 46 by 44. It is worked out from the current normal size and not from fixed numbers.
    const CSize scaledButton(CVrxPToolBar::ButtonSize().cx * 2, CVrxPToolBar::ButtonSize().cy * 2);
    CVrxPToolBar::largeIcons = TRUE;
    ASSERT_TRUE(CVrxPToolBar::StoreGlobalOptions(profile));
    CVrxPToolBar::largeIcons = FALSE;

    ASSERT_TRUE(CVrxPToolBar::ReadLargeIconsOption(profile));
    EXPECT_TRUE(CVrxPToolBar::largeIcons);
    EXPECT_EQ(scaledButton, CVrxPToolBar::LargeButtonSize()) << "the option read alone";
    ASSERT_TRUE(CVrxPToolBar::ReadGlobalOptions(profile));
    EXPECT_EQ(scaledButton, CVrxPToolBar::LargeButtonSize()) << "then every option";

    for (const BOOL bOn : {TRUE, FALSE})
    {
        // The opposite setting first brings the sizes to the wrong state; then the field alone is
        // changed. The last call therefore passes a value the field already has, and a setter that
        // returned early on an unchanged option would leave the sizes wrong.
        CVrxPToolBar::SetLargeIcons(!bOn);
        CVrxPToolBar::largeIcons = bOn;
        CVrxPToolBar::SetLargeIcons(bOn);
        EXPECT_EQ(bOn ? scaledButton : CVrxPToolBar::ButtonSize(), CVrxPToolBar::LargeButtonSize())
            << "the option written straight into the field, then set to " << bOn;
    }
}

// The second list must push out the first completely. A count of 2 with the right head and tail
// proves both that and the order.
TEST(BasicCommandsTest, ReplacingKeepsTheGivenOrder)
{
    CList<UINT, UINT> first;
    first.AddTail(3);
    first.AddTail(1);
    CVrxPToolBar::ReplaceBasicCommands(first);
    CList<UINT, UINT> second;
    second.AddTail(32770);
    second.AddTail(32826);
    CVrxPToolBar::ReplaceBasicCommands(second);
    const CList<UINT, UINT>& basic = CVrxPToolBar::BasicCommands();
    ASSERT_EQ(2, basic.GetCount());
    EXPECT_EQ(32770u, basic.GetHead());
    EXPECT_EQ(32826u, basic.GetTail());
    // With a basic list the menus of later tests would be shortened.
    CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
}

// Three calls with two different ids leave two entries. The count is right only if the list was
// empty at the start, which is why each test here ends by clearing it.
TEST(BasicCommandsTest, AppendingAddsAnIdOnce)
{
    CVrxPToolBar::AppendBasicCommand(32770);
    CVrxPToolBar::AppendBasicCommand(32826);
    CVrxPToolBar::AppendBasicCommand(32770);
    EXPECT_EQ(2, CVrxPToolBar::BasicCommands().GetCount());
    EXPECT_TRUE(CVrxPToolBar::IsBasicCommand(32826));
    EXPECT_FALSE(CVrxPToolBar::IsBasicCommand(32827));
    CVrxPToolBar::ReplaceBasicCommands(CList<UINT, UINT>());
}

// The query and the insertion must agree, since both go by the same static list. The neighbouring
// id 33334 shows that the match is exact.
TEST(ForbiddenCommandsTest, AForbiddenCommandIsNeitherAllowedNorInserted)
{
    CVrxPToolBar::ForbiddenCommands().AddTail(33333);
    EXPECT_FALSE(CVrxPToolBar::CommandAllowed(33333));
    EXPECT_TRUE(CVrxPToolBar::CommandAllowed(33334));
    CVrxPToolBar bar;
    EXPECT_EQ(-1, bar.InsertButtonCopy(CVrxPToolbarButton(33333, -1, "kept off", FALSE, TRUE)));
    CVrxPToolBar::ForbiddenCommands().RemoveAll();
}

TEST(ButtonTextTest, TextsAndCaptionsByIndex)
{
    CVrxPToolBar bar;
    bar.InsertButtonCopy(CVrxPToolbarButton(ID_TEST_X, 0, "", FALSE, TRUE));
    EXPECT_TRUE(bar.SetButtonText(0, "Mine"));
    // A bad index is reported as FALSE when a text is set, while asking for the text at a bad
    // index gives an empty string.
    EXPECT_FALSE(bar.SetButtonText(3, "Nowhere"));
    EXPECT_STREQ("Mine", (LPCTSTR)bar.ButtonTextAt(0));
    EXPECT_STREQ("", (LPCTSTR)bar.ButtonTextAt(-1));

    // The rows run in turn on the same button and build on each other. The second loads "X Label"
    // in place of "Given", and the third expects that text still to be there because its own is
    // not taken.
    const struct
    {
        const char* text;
        BOOL showText;
        BOOL showImage;
        const char* textAfter;
    } cases[] = {
        {"Given", TRUE, FALSE, "Given"},
        {nullptr, TRUE, TRUE, "X Label"},  // loaded from the command's string
        {"Ignored", FALSE, TRUE, "X Label"},  // not shown: the text stays
    };
    for (const auto& c : cases)
    {
        bar.SetButtonCaption(0, c.text, c.showText, c.showImage);
        const CVrxPToolbarButton* pButton = bar.ButtonAt(0);
        EXPECT_STREQ(c.textAfter, (LPCTSTR)pButton->text) << (c.text != nullptr ? c.text : "(null)");
        EXPECT_EQ(c.showText, pButton->textShown);
        EXPECT_EQ(c.showImage, pButton->imageShown);
    }
}
// While it lives, the system's menu font has another height (for this
// session only); then the font it had comes back.
class MenuFontHeight
{
public:
    // Only the height is changed in a copy of the current metrics; the rest goes back as it was
    // read. The last argument of 0 means that the system neither saves the change nor tells any
    // window of it, so the tests send the message themselves or refresh the fonts directly.
    explicit MenuFontHeight(LONG lfHeight)
    {
        // The call uses this size to tell which form of the structure it is given, so it must be
        // set beforehand.
        m_saved.cbSize = sizeof(m_saved);
        ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(m_saved), &m_saved, 0);
        NONCLIENTMETRICS metrics = m_saved;
        metrics.lfMenuFont.lfHeight = lfHeight;
        ::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    }
    ~MenuFontHeight() { ::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(m_saved), &m_saved, 0); }
    // Asks the system each time, so it shows the font in force now, while the library's own font
    // may still be the old one.
    static LONG Current()
    {
        NONCLIENTMETRICS metrics = {};
        metrics.cbSize = sizeof(metrics);
        ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        return metrics.lfMenuFont.lfHeight;
    }

private:
    NONCLIENTMETRICS m_saved;
};

// Two toolbars docked at the top of a frame, each with one text button.
class ToolBarFontTest : public ::testing::Test
{
protected:
    // Creates two bars with commands 100 and 101 and docks them, since the height tests need bars
    // that the frame lays out. The texts differ in length, so that a size measured for the wrong
    // button shows up.
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "fonts", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 320)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        for (UINT i = 0; i < 2; i++)
        {
            ASSERT_TRUE(bars[i].CreateWithDefaultStyle(&frame, 0x50402808, 0xE820 + i));
            bars[i].InsertButtonCopy(CVrxPToolbarButton(100 + i, -1, i == 0 ? "Settings" : "Wg"));
            bars[i].AllowDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(&bars[i]);
            ASSERT_NE(nullptr, bars[i].GetDockSite());
            bars[i].RecalcBarLayout();
        }
        frame.RecalcLayout();
        frame.ShowWindow(SW_SHOW);
        windriver::pump();
    }
    // Runs after the test's local objects are gone, so the system's old menu font is back before
    // the library reads its fonts again. The palette is reloaded last, after the system colours it
    // is mixed from.
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        VrxPGlobals().RefreshFonts();
        VrxPGlobals().RefreshSysColors();
        CVrxPVisualManager::Instance()->ReloadPalette();
    }

    // The size a button with the text takes in the library's regular font.
    // A text without an image: the look's padding, the text and 9 px along
    // the bar; the bar's button height, or the text's when that is taller.
    CSize ButtonSizeFor(LPCTSTR lpszText)
    {
        HDC hDC = ::GetDC(NULL);
        // Measures in the font the library holds at this moment, so the result is useful only
        // after a refresh has taken place. The previous font is selected again before the screen's
        // device context is released.
        HGDIOBJ hOld = ::SelectObject(hDC, VrxPGlobals().fontRegular.GetSafeHandle());
        SIZE sizeText = {};
        ::GetTextExtentPoint32(hDC, lpszText, static_cast<int>(strlen(lpszText)), &sizeText);
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(NULL, hDC);
        const CSize padding = CVrxPVisualManager::Instance()->QueryButtonExtraSize();
        const int nButton = CVrxPToolBar::ButtonSize().cy + padding.cy;
        // With a padding of 6 and a text 40 wide, the width is 6 + 40 + 9 = 55. For the height the
        // larger value wins, so a small font leaves the bar's button height in force.
        return CSize(padding.cx + sizeText.cx + 9, std::max(VrxPGlobals().textHeight, nButton));
    }
    LONG RegularFontHeight()
    {
        LOGFONT font = {};
        VrxPGlobals().fontRegular.GetLogFont(&font);
        return font.lfHeight;
    }
    int WindowHeight(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect.Height();
    }

    // Members are destroyed in reverse order, so the bar objects go before the frame object. Their
    // windows are already gone by then, as TearDown destroys the frame window.
    TestMdiFrame frame;
    CVrxPToolBar bars[2];
};

// The tip names the button and, with the shortcut-keys option, the owner
// frame's shortcut for its command; the options turn either off.
TEST_F(ToolBarFontTest, TooltipsNameTheButtonAndItsShortcut)
{
    // The key names come from the keyboard layout ("Ctrl", or "Control" under
    // some layouts).
    ACCEL entries[] = {{FCONTROL | FVIRTKEY, 'P', 102}, {FVIRTKEY, VK_F2, 101}, {FCONTROL | FVIRTKEY, 'S', 101}};
    // Command 101 has two entries, F2 and Ctrl+S, and the tip is expected to name F2, which comes
    // first. The entry for 102 stands before both, so simply taking the table's first entry would
    // give the wrong key.
    HACCEL hAccel = ::CreateAcceleratorTable(entries, 3);
    frame.m_hAccelTable = hAccel;
    CString f2;
    CVrxPAccelFormatter(&entries[1]).BuildText(f2);
    const CString expected = "Save (" + f2 + ")";
    bars[1].ButtonAt(0)->text = "&Save";
    bars[1].InsertSeparatorAt();
    bars[1].InsertButtonCopy(CVrxPToolbarButton(102, -1, "&Print"));
    // The hit tests below use the buttons' rectangles, which are out of date until the layout has
    // run with the new entries.
    bars[1].LayoutButtons();
    const CVrxPToolbarButton& button = *bars[1].ButtonAt(0);
    EXPECT_STREQ((LPCTSTR)expected, (LPCTSTR)bars[1].TooltipText(button)) << "the first shortcut of the command";
    CString ctrlP;
    CVrxPAccelFormatter(&entries[0]).BuildText(ctrlP);
    EXPECT_STREQ((LPCTSTR)("Print (" + ctrlP + ")"), (LPCTSTR)bars[1].TooltipText(*bars[1].ButtonAt(2)));

    TOOLINFO info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    EXPECT_EQ(101, bars[1].OnToolHitTest(button.rect.CenterPoint(), &info));
    EXPECT_STREQ((LPCTSTR)expected, info.lpszText);
    EXPECT_EQ(button.rect, CRect(info.rect));
    // The bar allocates the text for the caller, who must free it. The calls that pass no
    // structure get the answer alone and have nothing to free.
    free(info.lpszText);
    EXPECT_EQ(-1, bars[1].OnToolHitTest(bars[1].ButtonAt(1)->rect.CenterPoint(), nullptr)) << "separator";

    CVrxPToolBar::showShortcutKeys = FALSE;
    EXPECT_STREQ("Save", (LPCTSTR)bars[1].TooltipText(button));
    CVrxPToolBar::showShortcutKeys = TRUE;
    CVrxPToolBar::showTooltips = FALSE;
    EXPECT_EQ(-1, bars[1].OnToolHitTest(button.rect.CenterPoint(), nullptr));
    CVrxPToolBar::showTooltips = TRUE;
    // The frame lets go of the table before it is destroyed, so that it never holds a handle that
    // is no longer valid.
    frame.m_hAccelTable = NULL;
    ::DestroyAcceleratorTable(hAccel);
}

// In help mode a click asks the bar for the context of the point: the
// button's command there (a system command's own help id), else none.
TEST_F(ToolBarFontTest, AnswersTheHelpHitTestWithTheButtonOrNothing)
{
    CVrxPToolBar& bar = bars[1];
    bar.InsertSeparatorAt();
    bar.InsertButtonCopy(CVrxPToolbarButton(102, -1, "Print"));
    bar.InsertButtonCopy(CVrxPToolbarButton(SC_CLOSE, -1, "Close"));
    bar.LayoutButtons();
    auto helpAt = [&bar](CPoint point) { return bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(point.x, point.y)); };
    // A normal command is added to 0x10000, so 102 gives 0x10066. SC_CLOSE is 0xF060, and (0xF060
    // - 0xF000) >> 4 is 6, which gives 0x1EF06. A separator and the space behind the last button
    // both answer -1.
    const struct
    {
        const char* what;
        CPoint point;
        LRESULT context;
    } cases[] = {
        {"first button", bar.ButtonAt(0)->rect.CenterPoint(), 0x10000 + 101},
        {"last button", bar.ButtonAt(2)->rect.CenterPoint(), 0x10000 + 102},
        {"system command", bar.ButtonAt(3)->rect.CenterPoint(), 0x1EF00 + ((SC_CLOSE - 0xF000) >> 4)},
        {"separator", bar.ButtonAt(1)->rect.CenterPoint(), -1},
        {"past the buttons", CPoint(bar.ButtonAt(3)->rect.right + 2, bar.ButtonAt(3)->rect.top + 2), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.context, helpAt(c.point)) << c.what;

    bar.SetDlgCtrlID(0);
    EXPECT_EQ(0x10000 + 102, helpAt(bar.ButtonAt(2)->rect.CenterPoint())) << "a button needs no bar id";
}

// Programs that read a toolbar through the platform's toolbar messages.
TEST_F(ToolBarFontTest, AnswersThePlatformToolbarMessages)
{
    CVrxPToolBar& bar = bars[0];
    bar.InsertButtonCopy(CVrxPToolbarButton(300, -1, "Open"));
    bar.ButtonAt(1)->style = CVrxPToolbarButton::styleCheckBox | CVrxPToolbarButton::styleChecked;
    bar.LayoutButtons();
    EXPECT_EQ(2, bar.SendMessage(TB_BUTTONCOUNT));

    EXPECT_EQ(4, bar.SendMessage(TB_GETBUTTONTEXTA, 300, 0)) << "no buffer: the length alone";
    char text[8];
    // The fill character shows how far the bar writes: four letters and the terminating zero take
    // positions 0 to 4, and position 5 must still hold 'x'.
    memset(text, 'x', sizeof(text));
    EXPECT_EQ(4, bar.SendMessage(TB_GETBUTTONTEXTA, 300, reinterpret_cast<LPARAM>(text)));
    EXPECT_STREQ("Open", text);
    EXPECT_EQ('x', text[5]);
    EXPECT_EQ(-1, bar.SendMessage(TB_GETBUTTONTEXTA, 999, reinterpret_cast<LPARAM>(text)));

    RECT rect = {};
    EXPECT_TRUE(bar.SendMessage(TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect)));
    EXPECT_EQ(bar.ButtonAt(1)->rect, CRect(rect));
    // The bar has two buttons, so index 2 is the first one out of range.
    EXPECT_FALSE(bar.SendMessage(TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rect)));

    TBBUTTON info = {};
    EXPECT_TRUE(bar.SendMessage(TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(300, info.idCommand);
    // These are the platform's flags for a checked button and a check style button. The state is
    // compared as a whole, so no other state bit may be set.
    EXPECT_EQ(0x01, info.fsState);
    EXPECT_EQ(0x02, info.fsStyle);
    EXPECT_FALSE(bar.SendMessage(TB_GETBUTTON, 1, 0));
}

// The system tells the frame of a new menu font; the frame passes it on and
// every bar measures its buttons in the new font and takes its new height.
TEST_F(ToolBarFontTest, ANewMenuFontSentToTheFrameResizesEveryBar)
{
    // A negative height asks for a character height, so the larger font has the larger absolute
    // value: -12 becomes -(12 + 14) = -26.
    const LONG lfLarger = -(std::abs(MenuFontHeight::Current()) + 14);
    const int nOldHeight = WindowHeight(bars[0]);
    // Must exist before the message is sent and live to the end of the test, since its destructor
    // puts the old font back.
    MenuFontHeight larger(lfLarger);
    frame.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    windriver::pump();

    EXPECT_EQ(lfLarger, RegularFontHeight());
    const char* texts[] = {"Settings", "Wg"};
    for (int i = 0; i < 2; i++)
    {
        EXPECT_EQ(ButtonSizeFor(texts[i]), bars[i].ButtonAt(0)->rect.Size()) << texts[i];
        EXPECT_EQ(bars[i].CalcBarSize(FALSE, TRUE).cy, WindowHeight(bars[i])) << "the bar took its new height";
    }
    EXPECT_GT(WindowHeight(bars[0]), nOldHeight);
}

// A new system colour scheme reaches the frame only; the bars take the new
// system colours, the look mixes its colours again and the bars repaint.
TEST_F(ToolBarFontTest, ASystemColourChangeSentToTheFrameReloadsTheLook)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    // Colours that the reload must overwrite are planted first; if they were left alone, the
    // checks could pass without any reload.
    globals.colorBarFace = RGB(1, 2, 3);
    pLook->plannerGridColor = RGB(4, 5, 6);
    // Clears what is still waiting to be painted, so that an update region found later comes from
    // the colour message.
    for (CVrxPToolBar& bar : bars)
        bar.ValidateRect(nullptr);

    frame.SendMessage(WM_SYSCOLORCHANGE, 0, 0);

    // The messages are pumped only after these checks, because painting would empty the update
    // regions that are being looked for.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), globals.colorBarFace);
    EXPECT_EQ(CVrxPVisualManager::basePlannerGridColor, pLook->plannerGridColor) << "the palette was reloaded";
    for (CVrxPToolBar& bar : bars)
        EXPECT_TRUE(::GetUpdateRect(bar.m_hWnd, nullptr, FALSE)) << "the bar repaints";
    windriver::pump();
}

TEST_F(ToolBarFontTest, OtherSettingsLeaveTheFonts)
{
    const CRect rectButton = bars[0].ButtonAt(0)->rect;
    // The system's font really has changed here, but the message names another setting. The
    // library must therefore keep its old font and the button its old rectangle.
    MenuFontHeight larger(-(std::abs(MenuFontHeight::Current()) + 14));
    frame.SendMessage(WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    EXPECT_NE(MenuFontHeight::Current(), RegularFontHeight());
    EXPECT_EQ(rectButton, bars[0].ButtonAt(0)->rect);
}

// Without any message: a refresh of the library's fonts re-measures every
// toolbar that has a window.
TEST_F(ToolBarFontTest, RefreshingTheFontsRemeasuresEveryToolbar)
{
    // Changing the font this way notifies nobody, so the new sizes below can come only from the
    // refresh call.
    MenuFontHeight larger(-(std::abs(MenuFontHeight::Current()) + 10));
    VrxPGlobals().RefreshFonts();
    EXPECT_EQ(ButtonSizeFor("Settings"), bars[0].ButtonAt(0)->rect.Size());
    EXPECT_EQ(ButtonSizeFor("Wg"), bars[1].ButtonAt(0)->rect.Size());
}
} // namespace
