/*
 * Tests the registry wrapper for its exact stored bytes as well as for round trips. Values go in
 * through Writer or, when a test needs odd or damaged data, through WriteRaw; they come back
 * through Reader, or through ReadRaw when the bytes themselves matter. Reader needs the test key
 * to exist, so one of the two writing helpers has to run first. CountedItem tracks live objects,
 * which lets the object tests prove that failed or replacing reads leak nothing. The last tests
 * build registry paths from a CWinApp object and need no registry access.
 */
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/VrxPBuildRegistryPath.h"

#include "app/CWinApp.h"
#include "files/CArchive.h"
#include "strings/CPoint.h"
#include "strings/CRect.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

// A serialisable object that counts its live instances.
class CountedItem : public CObject
{
    DECLARE_SERIAL(CountedItem)
public:
    static int liveCount;
    // Reading an object back creates it through the default constructor, so this one has to count
    // as well as the one taking a value.
    CountedItem() { liveCount++; }
    explicit CountedItem(int value) : m_value(value) { liveCount++; }
    ~CountedItem() override { liveCount--; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    int m_value = 0;
};
int CountedItem::liveCount = 0;
// Registers the class under its name, which is how a stored value that names it can be turned back
// into an object.
IMPLEMENT_SERIAL(CountedItem, CObject, 1)

// Another class a stored value may name.
class ForeignItem : public CObject
{
    DECLARE_SERIAL(ForeignItem)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    int m_value = 0;
};
// Registered just like CountedItem, so a refusal in the tests comes from asking for another class,
// not from an unknown name.
IMPLEMENT_SERIAL(ForeignItem, CObject, 1)

namespace
{
const char testRoot[] = "Software\\korvo vrx registry tests";
const char registryKey[] = "Software\\korvo vrx registry tests\\Values";


struct RawValue
{
    DWORD type = 0;
    std::vector<BYTE> bytes;
    bool found = false;
};

// Goes straight to the Windows API, so a mistake made alike in the wrapper's writing and reading
// cannot hide. The first query fetches only the size, the second the data; found stays false if
// either fails or the key is missing.
RawValue ReadRaw(const char* key, const char* name)
{
    RawValue value;
    HKEY hKey;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return value;
    DWORD nSize = 0;
    if (RegQueryValueEx(hKey, name, NULL, &value.type, NULL, &nSize) == ERROR_SUCCESS)
    {
        value.bytes.resize(nSize);
        value.found = RegQueryValueEx(hKey, name, NULL, &value.type, value.bytes.data(), &nSize) == ERROR_SUCCESS;
    }
    RegCloseKey(hKey);
    return value;
}

// Creates the test key when it is missing, so a test that starts with this needs no call to Writer
// before Reader.
void WriteRaw(const char* name, DWORD type, const std::vector<BYTE>& bytes)
{
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_CURRENT_USER, registryKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueEx(hKey, name, 0, type, bytes.data(), static_cast<DWORD>(bytes.size())));
    RegCloseKey(hKey);
}

bool KeyPresent(const std::string& key)
{
    HKEY hKey;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    RegCloseKey(hKey);
    return true;
}

class RegistryTest : public ::testing::Test
{
protected:
    // Clearing at the start too removes keys left by a run that was cut off before TearDown.
    void SetUp() override { SHDeleteKey(HKEY_CURRENT_USER, testRoot); }
    void TearDown() override { SHDeleteKey(HKEY_CURRENT_USER, testRoot); }

    // Makes the test key as well as opening it. Tests that write nothing still call this, so that
    // Reader has a key to open.
    CVrxPRegistry& Writer()
    {
        CVrxPRegistry& registry = m_writer.Open(FALSE, FALSE);
        EXPECT_TRUE(registry.MakeKey(registryKey));
        return registry;
    }
    // Opened on the test key once; later calls return it as it is.
    CVrxPRegistry& Reader()
    {
        CVrxPRegistry& registry = m_reader.Open(FALSE, TRUE);
        // HKEY_CURRENT_USER as the current key means that no key was opened yet. Paths are taken
        // from the current key, so opening the full path a second time would look for it beneath
        // the test key and fail.
        if (registry.currentKey == HKEY_CURRENT_USER)
        {
            EXPECT_TRUE(registry.OpenKey(registryKey));
        }
        return registry;
    }

    // The holders are members because the tests keep references to the registries they hand out.
    CVrxPRegistryHolder m_writer;
    CVrxPRegistryHolder m_reader;
};

TEST_F(RegistryTest, IntIsStoredAsFourByteDword)
{
    ASSERT_TRUE(Writer().WriteInt("Major", 9));
    RawValue raw = ReadRaw(registryKey, "Major");
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), raw.type);
    EXPECT_EQ((std::vector<BYTE>{9, 0, 0, 0}), raw.bytes);
    int nValue = 0;
    EXPECT_TRUE(Reader().ReadInt("Major", nValue));
    EXPECT_EQ(9, nValue);
}

TEST_F(RegistryTest, MissingIntLeavesTheVariable)
{
    Writer();
    int nValue = 1234;
    EXPECT_FALSE(Reader().ReadInt("Minor", nValue));
    // A default set before the call survives a missing value, so callers can preset one.
    EXPECT_EQ(1234, nValue);
}

TEST_F(RegistryTest, IntOfAnotherSizeIsRefused)
{
    // An int takes exactly four bytes: two are too few and five too many, and neither may be
    // copied in part.
    WriteRaw("Short", REG_BINARY, {7, 0});
    WriteRaw("Long", REG_BINARY, {1, 2, 3, 4, 5});
    int nValue = -5;
    EXPECT_FALSE(Reader().ReadInt("Short", nValue));
    EXPECT_FALSE(Reader().ReadInt("Long", nValue));
    EXPECT_EQ(-5, nValue);
}

TEST_F(RegistryTest, StringKeepsItsTerminator)
{
    ASSERT_TRUE(Writer().WriteString("Name", "abc"));
    RawValue raw = ReadRaw(registryKey, "Name");
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), raw.type);
    // Three characters and the zero make four bytes; the terminator counts towards the stored
    // size.
    EXPECT_EQ((std::vector<BYTE>{'a', 'b', 'c', 0}), raw.bytes);
    CString value;
    EXPECT_TRUE(Reader().ReadString("Name", value));
    EXPECT_STREQ("abc", value);
}

TEST_F(RegistryTest, MissingStringReadsEmpty)
{
    Writer();
    CString value("old");
    EXPECT_FALSE(Reader().ReadString("Nothing", value));
    // Unlike ReadInt, a failed string read does not keep the old content, so a default must be set
    // after the call.
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(RegistryTest, StringEndsAtFirstZeroOrAtTheEndOfAnUnterminatedValue)
{
    // The text stops at the zero, which drops the z. The second value has no zero at all, so its
    // end must come from the stored size, or the read would run on past the data.
    WriteRaw("Embedded", REG_BINARY, {'x', 'y', 0, 'z'});
    WriteRaw("Unterminated", REG_BINARY, {'p', 'q', 'r'});
    CString value;
    EXPECT_TRUE(Reader().ReadString("Embedded", value));
    EXPECT_STREQ("xy", value);
    EXPECT_TRUE(Reader().ReadString("Unterminated", value));
    EXPECT_STREQ("pqr", value);
}

TEST_F(RegistryTest, RectIsSixteenRawBytes)
{
    // All four edges differ and one is negative, so swapped edges or a lost sign would show.
    ASSERT_TRUE(Writer().WriteRect("MainWindowRect", CRect(-3, 20, 640, 480)));
    RawValue raw = ReadRaw(registryKey, "MainWindowRect");
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), raw.type);
    ASSERT_EQ(16u, raw.bytes.size());
    LONG edges[4];
    memcpy(edges, raw.bytes.data(), sizeof(edges));
    EXPECT_EQ(-3, edges[0]);
    EXPECT_EQ(20, edges[1]);
    EXPECT_EQ(640, edges[2]);
    EXPECT_EQ(480, edges[3]);
    CRect rect;
    EXPECT_TRUE(Reader().ReadRect("MainWindowRect", rect));
    EXPECT_EQ(CRect(-3, 20, 640, 480), rect);
}

TEST_F(RegistryTest, ShortRectIsRefused)
{
    // One byte short of the sixteen a CRect needs; the old rectangle must stay whole.
    WriteRaw("Short", REG_BINARY, std::vector<BYTE>(15, 1));
    CRect rect(1, 2, 3, 4);
    EXPECT_FALSE(Reader().ReadRect("Short", rect));
    EXPECT_EQ(CRect(1, 2, 3, 4), rect);
}

TEST_F(RegistryTest, PointIsAFiveElementDwordArray)
{
    CVrxPRegistry& writer = Writer();
    ASSERT_TRUE(writer.WritePoint("Where", CPoint(-7, 300)));
    EXPECT_EQ(CVrxPRegistry::kindPoint, writer.lastKind);
    // A two-byte count and five four-byte elements: 2 + 5 * 4 = 22.
    EXPECT_EQ(22u, writer.lastSize);
    RawValue raw = ReadRaw(registryKey, "Where");
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), raw.type);
    // After the count 5 comes x, -7 or 0xFFFFFFF9, then y, 300 or 0x012C, both low byte first. The
    // resize fills the three remaining elements with zeros.
    std::vector<BYTE> expected = {5, 0, 0xF9, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0, 0};
    expected.resize(22, 0);
    EXPECT_EQ(expected, raw.bytes);
    CVrxPRegistry& reader = Reader();
    CPoint point;
    EXPECT_TRUE(reader.ReadPoint("Where", point));
    EXPECT_EQ(CPoint(-7, 300), point);
    EXPECT_EQ(CVrxPRegistry::kindPoint, reader.lastKind);
    // After a read the size is that of the point, two four-byte coordinates, and not the 22 bytes
    // stored.
    EXPECT_EQ(8u, reader.lastSize);
}

TEST_F(RegistryTest, PointNeedsABinaryValueOfTwoElements)
{
    WriteRaw("Number", REG_DWORD, {1, 0, 0, 0});
    // The count says one and a single element, 5, follows. Taking it as x would leave y without a
    // value, so the point must stay as it was.
    WriteRaw("OneElement", REG_BINARY, {1, 0, 5, 0, 0, 0});
    CPoint point(4, 5);
    EXPECT_FALSE(Reader().ReadPoint("Number", point));
    EXPECT_FALSE(Reader().ReadPoint("OneElement", point));
    EXPECT_EQ(CPoint(4, 5), point);
}

TEST_F(RegistryTest, WordArrayRoundTrip)
{
    CWordArray words;
    for (WORD w : {WORD(1), WORD(0xBEEF), WORD(0)})
        words.Add(w);
    ASSERT_TRUE(Writer().WriteWordArray("Words", words));
    // Four bytes that begin with the count 3 come before the words; then 1 is 01 00, 0xBEEF is EF
    // BE and 0 is 00 00, ten bytes in all.
    EXPECT_EQ((std::vector<BYTE>{3, 0, 0, 0, 1, 0, 0xEF, 0xBE, 0, 0}), ReadRaw(registryKey, "Words").bytes);
    CWordArray loaded;
    // The 99 must be gone after the read: a size of 3 and not 4 shows that loading replaces the
    // content.
    loaded.Add(99);
    EXPECT_TRUE(Reader().ReadWordArray("Words", loaded));
    ASSERT_EQ(3, loaded.GetSize());
    EXPECT_EQ(0xBEEF, loaded[1]);
}

TEST_F(RegistryTest, ObjectByPointerNamesItsClass)
{
    CountedItem item(77);
    ASSERT_TRUE(Writer().WriteObject("Item", &item));
    RawValue raw = ReadRaw(registryKey, "Item");
    std::string bytes(raw.bytes.begin(), raw.bytes.end());
    EXPECT_NE(std::string::npos, bytes.find("CountedItem"));
    CObject* pObject = nullptr;
    ASSERT_TRUE(Reader().ReadObject("Item", RUNTIME_CLASS(CountedItem), pObject));
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CountedItem)));
    EXPECT_EQ(77, static_cast<CountedItem*>(pObject)->m_value);
    // The object was created by the read and belongs to the caller, who has to delete it.
    delete pObject;
}

// A stored value makes an object only of the class the caller asks for.
TEST_F(RegistryTest, AnObjectOfAnotherClassOrNoObjectIsRefused)
{
    ForeignItem foreign;
    ASSERT_TRUE(Writer().WriteObject("Foreign", &foreign));
    // Storing a null pointer succeeds, but reading it back counts as a failure, so a TRUE result
    // here comes with an object.
    ASSERT_TRUE(Writer().WriteObject("Null", nullptr));
    CountedItem item(5);
    ASSERT_TRUE(Writer().WriteObject("Item", &item));
    // Taken after item is built, so its own count is included and only objects made by the reads
    // could change the number.
    const int nLiveBefore = CountedItem::liveCount;

    CObject* pObject = nullptr;
    EXPECT_FALSE(Reader().ReadObject("Foreign", RUNTIME_CLASS(CountedItem), pObject));
    EXPECT_EQ(nullptr, pObject);
    EXPECT_FALSE(Reader().ReadObject("Null", RUNTIME_CLASS(CountedItem), pObject));
    EXPECT_EQ(nullptr, pObject);
    EXPECT_FALSE(Reader().ReadObject("Item", RUNTIME_CLASS(ForeignItem), pObject));
    EXPECT_EQ(nullptr, pObject);
    EXPECT_EQ(nLiveBefore, CountedItem::liveCount) << "no object was left behind";
}

TEST_F(RegistryTest, ContainersRoundTrip)
{
    CStringArray strings;
    strings.Add("one");
    // An empty string in the middle has to keep its place, or "three" would not be found at index
    // 2.
    strings.Add("");
    strings.Add("three");
    CDWordArray dwords;
    dwords.Add(0xFFFFFFFF);
    CStringList list;
    list.AddTail("first");
    CVrxPRegistry& writer = Writer();
    ASSERT_TRUE(writer.WriteArchived("Strings", strings));
    ASSERT_TRUE(writer.WriteArchived("DWords", dwords));
    ASSERT_TRUE(writer.WriteArchived("List", list));

    CVrxPRegistry& reader = Reader();
    CStringArray loadedStrings;
    loadedStrings.Add("stale");
    ASSERT_TRUE(reader.ReadStringArray("Strings", loadedStrings));
    ASSERT_EQ(3, loadedStrings.GetSize());
    EXPECT_STREQ("three", loadedStrings[2]);
    CDWordArray loadedDWords;
    ASSERT_TRUE(reader.ReadDWordArray("DWords", loadedDWords));
    ASSERT_EQ(1, loadedDWords.GetSize());
    EXPECT_EQ(0xFFFFFFFFu, loadedDWords[0]);
    CStringList loadedList;
    ASSERT_TRUE(reader.ReadStringList("List", loadedList));
    EXPECT_STREQ("first", loadedList.GetHead());
}

// The list read replaces what the list held; a list that names another
// class has none of its objects built, and leaves the list empty.
TEST_F(RegistryTest, ObjectListReadReplacesTheListsObjects)
{
    const int nLiveBefore = CountedItem::liveCount;
    {
        // These objects live on the stack, and the lists only point to them. Leaving the block
        // destroys them and brings the live count back to its starting value, so the later checks
        // see only heap objects.
        CountedItem first(1), second(2);
        CObList stored;
        stored.AddTail(&first);
        stored.AddTail(&second);
        ASSERT_TRUE(Writer().WriteArchived("Items", stored));
        ForeignItem foreign;
        CObList mixed;
        mixed.AddTail(&first);
        mixed.AddTail(&foreign);
        ASSERT_TRUE(Writer().WriteArchived("Mixed", mixed));
    }
    CObList list;
    // The read deletes what the list holds, so its objects must come from new; pointers to stack
    // objects here would be deleted as well.
    for (int i = 0; i < 3; i++)
        list.AddTail(new CountedItem(10 + i));
    ASSERT_TRUE(Reader().ReadObList("Items", list, RUNTIME_CLASS(CountedItem)));
    ASSERT_EQ(2, list.GetCount());
    EXPECT_EQ(1, static_cast<CountedItem*>(list.GetHead())->m_value);
    EXPECT_EQ(2, static_cast<CountedItem*>(list.GetTail())->m_value);
    EXPECT_EQ(nLiveBefore + 2, CountedItem::liveCount) << "the three held before were deleted";

    // The first object in the stored list has the right class and only the second does not, yet
    // the whole read is refused. The two objects loaded from "Items" are deleted all the same.
    EXPECT_FALSE(Reader().ReadObList("Mixed", list, RUNTIME_CLASS(CountedItem)));
    EXPECT_EQ(0, list.GetCount());
    EXPECT_FALSE(Reader().ReadObList("Missing", list, RUNTIME_CLASS(CountedItem)));
    EXPECT_EQ(nLiveBefore, CountedItem::liveCount) << "nothing read was left behind";
}

TEST_F(RegistryTest, EmptyBinaryValueGivesNoBlock)
{
    WriteRaw("Empty", REG_BINARY, {});
    // Both results start with values that cannot be right, so the checks prove that the read sets
    // them. A caller must expect success together with a null block and a size of 0.
    BYTE* pData = reinterpret_cast<BYTE*>(1);
    UINT nSize = 5;
    EXPECT_TRUE(Reader().ReadBinary("Empty", pData, nSize));
    EXPECT_EQ(nullptr, pData);
    EXPECT_EQ(0u, nSize);
}

// Damaged stored values: every read refuses them and leaves no half-built
// result behind.
struct DamagedValue
{
    const char* description;
    std::vector<BYTE> bytes;
};

// Joins the fixture's key handling with one DamagedValue per run, which the test gets from
// GetParam.
class DamagedValueTest : public RegistryTest, public ::testing::WithParamInterface<DamagedValue>
{
};

TEST_P(DamagedValueTest, EveryArchivedReadRefusesIt)
{
    // The same bytes go through each kind of read below. None of the values is longer than eight
    // bytes, so none could fill a CRect.
    WriteRaw("Bad", REG_BINARY, GetParam().bytes);
    CVrxPRegistry& reader = Reader();

    CWordArray words;
    EXPECT_FALSE(reader.ReadWordArray("Bad", words));
    EXPECT_EQ(0, words.GetSize());
    CRect rect(1, 1, 1, 1);
    EXPECT_FALSE(reader.ReadRect("Bad", rect));
    EXPECT_EQ(CRect(1, 1, 1, 1), rect);
    CPoint point(3, 3);
    EXPECT_FALSE(reader.ReadPoint("Bad", point));
    EXPECT_EQ(CPoint(3, 3), point);
    CObject* pObject = nullptr;
    EXPECT_FALSE(reader.ReadObject("Bad", RUNTIME_CLASS(CountedItem), pObject));
    EXPECT_EQ(nullptr, pObject);
    CStringArray strings;
    EXPECT_FALSE(reader.ReadStringArray("Bad", strings));
    CObList list;
    // This object must be deleted even though the read fails; a list left untouched would still
    // hold it.
    list.AddTail(new CountedItem(1));
    EXPECT_FALSE(reader.ReadObList("Bad", list, RUNTIME_CLASS(CountedItem)));
    EXPECT_TRUE(list.IsEmpty());
    // Compares with zero and not with an earlier count, so it also relies on the tests run before
    // it having released their own objects.
    EXPECT_EQ(0, CountedItem::liveCount);
}

INSTANTIATE_TEST_SUITE_P(
    CVrxPRegistry, DamagedValueTest,
    ::testing::Values(DamagedValue{"empty", {}}, DamagedValue{"one byte", {0x05}},
                      DamagedValue{"counts far past the data", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01}},
                      DamagedValue{"unknown class tag", {0xFF, 0xFF, 0x01, 0x00, 0x03, 0x00, 'Z', 'Z'}},
                      DamagedValue{"class name cut short", {0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00, 'C', 'V'}}),
    [](const ::testing::TestParamInfo<DamagedValue>& info) {
        // The test framework accepts only letters, digits and underscores in these names, so "one
        // byte" becomes "one_byte". Descriptions must stay distinct after that change, because
        // duplicate names are rejected. The cast matters as isalnum is undefined for negative char
        // values.
        std::string name = info.param.description;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(RegistryTest, ReadOnlyRefusesEveryChange)
{
    Writer().WriteInt("Kept", 1);
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    // Making a key is refused even though it already exists, so a read-only user has to call
    // OpenKey.
    EXPECT_FALSE(registry.MakeKey(registryKey));
    ASSERT_TRUE(registry.OpenKey(registryKey));
    EXPECT_FALSE(registry.WriteInt("New", 9));
    EXPECT_FALSE(registry.WriteString("New", "x"));
    EXPECT_FALSE(registry.WriteRect("New", CRect(0, 0, 1, 1)));
    EXPECT_FALSE(registry.RemoveKey(registryKey, FALSE));
    // Looks past the wrapper to confirm that the refused writes left nothing in the registry.
    EXPECT_FALSE(ReadRaw(registryKey, "New").found);
    EXPECT_TRUE(KeyPresent(registryKey));
}

TEST_F(RegistryTest, TrailingBackslashOpensTheSameKey)
{
    Writer().WriteInt("Here", 5);
    for (std::string path : {std::string(registryKey), std::string(registryKey) + "\\"})
    {
        // A new holder for each path starts at HKEY_CURRENT_USER again; a shared one would look
        // for the second path beneath the key opened first.
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        EXPECT_TRUE(registry.KeyExists(path.c_str()));
        ASSERT_TRUE(registry.OpenKey(path.c_str()));
        int nValue = 0;
        EXPECT_TRUE(registry.ReadInt("Here", nValue));
        EXPECT_EQ(5, nValue);
    }
}

TEST_F(RegistryTest, FailedOpenKeepsThePreviousKey)
{
    Writer().WriteInt("Here", 6);
    CVrxPRegistry& reader = Reader();
    // The failed call must not close or replace the current key, as the read after it depends on
    // that key.
    EXPECT_FALSE(reader.OpenKey("No Such Key"));
    int nValue = 0;
    EXPECT_TRUE(reader.ReadInt("Here", nValue));
    EXPECT_EQ(6, nValue);
}

TEST_F(RegistryTest, RemoveKeyDeletesNestedKeys)
{
    std::string base = std::string(testRoot) + "\\Tree";
    // Gives Tree two branches, one of them three levels deep. Windows does not delete a key that
    // has subkeys with a plain RegDeleteKey, so the removal has to work from the deepest keys
    // upwards.
    for (const char* sub : {"\\A\\B\\C", "\\A\\D", "\\E"})
    {
        CVrxPRegistryHolder holder;
        ASSERT_TRUE(holder.Open(FALSE, FALSE).MakeKey((base + sub).c_str()));
    }
    CVrxPRegistryHolder holder;
    EXPECT_TRUE(holder.Open(FALSE, FALSE).RemoveKey((base + "\\").c_str(), FALSE));
    EXPECT_FALSE(KeyPresent(base));
    // Only the named key and what lies beneath it go; its parent stays.
    EXPECT_TRUE(KeyPresent(testRoot));
}

TEST_F(RegistryTest, EnumeratesValuesAndSubKeys)
{
    CVrxPRegistry& writer = Writer();
    writer.WriteInt("One", 1);
    writer.WriteString("Two", "2");
    CStringArray values;
    EXPECT_TRUE(Reader().EnumValueNames(values));
    EXPECT_EQ(2, values.GetSize());

    // The reader already stands on the test key, so a second holder is used to open the root above
    // it.
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    ASSERT_TRUE(registry.OpenKey(testRoot));
    CStringArray subKeys;
    EXPECT_TRUE(registry.EnumSubKeys(subKeys));
    ASSERT_EQ(1, subKeys.GetSize());
    EXPECT_STREQ("Values", subKeys[0]);
    // This name is relative: it is looked up under testRoot, which the previous OpenKey made
    // current.
    ASSERT_TRUE(registry.OpenKey("Values"));
    CStringArray none;
    // A key without subkeys gives FALSE and an empty array, so FALSE need not mean that something
    // broke.
    EXPECT_FALSE(registry.EnumSubKeys(none));
    EXPECT_EQ(0, none.GetSize());
}

TEST(VrxPBuildRegistryPath, SectionUnderTheApplicationKey)
{
    // The path function takes no application argument, so the names in its result come from the
    // application object alive here.
    CWinApp app("korvo");
    app.SetRegistryKey("VrxP AppWizard-Generated Applications");
    EXPECT_STREQ("SOFTWARE\\VrxP AppWizard-Generated Applications\\korvo\\VrxToolBars\\",
                 VrxPBuildRegistryPath("VrxToolBars", NULL));
    // An empty path counts as no path, just like NULL. A path with content, as in the last check,
    // comes back unchanged, without the section added.
    EXPECT_STREQ("SOFTWARE\\VrxP AppWizard-Generated Applications\\korvo\\VrxToolBars\\",
                 VrxPBuildRegistryPath("VrxToolBars", ""));
    EXPECT_STREQ("Given\\Path\\", VrxPBuildRegistryPath("VrxToolBars", "Given\\Path\\"));
}

TEST(VrxPBuildRegistryPath, WithoutRegistryKeyOnlyTheProfileName)
{
    CWinApp app("korvo");
    // The name is a heap string held by the application object, so the old one is freed and the
    // new one allocated with _tcsdup, which pairs with free. With no registry key set, the path
    // loses that level and goes from SOFTWARE straight to the profile name.
    free(const_cast<LPTSTR>(app.m_pszProfileName));
    app.m_pszProfileName = _tcsdup("korvo");
    EXPECT_STREQ("SOFTWARE\\korvo\\Mouse\\", VrxPBuildRegistryPath("Mouse", NULL));
}
} // namespace
