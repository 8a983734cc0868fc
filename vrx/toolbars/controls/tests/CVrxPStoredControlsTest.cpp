/*
 * Checks the stored forms of the combo box and edit box buttons by writing them to a memory file
 * and reading them back. A known value written after each record shows whether the reader stopped
 * exactly where the writer did. The combo tests cover field order, a cut-off archive and loading
 * over existing entries; the edit box test goes through the versions at which optional fields come
 * and go.
 */
#include "toolbars/controls/CVrxPStoredComboBox.h"
#include "toolbars/controls/CVrxPStoredEditBox.h"

#include "core/CException.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;
// Its bytes are not all alike, so a reader that stops a byte early gets a different number; one
// that goes too far runs out of data and throws.
constexpr int sentinel = 0x5A5A1234;

// The record, then a value of whatever follows it in the stream.
template <typename Record, typename Flag> Bytes WriteWithSentinel(Record& record, Flag flag)
{
    CMemFile file;
    {
        // The inner block ends the archive's life, which flushes its buffer into the file. Without
        // that the length read below would be too short.
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar, flag);
        ar << sentinel;
    }
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// The record read back, and the value after it.
template <typename Record, typename Flag> int ReadWithSentinel(Bytes bytes, Flag flag, Record& record)
{
    // The file works directly on this buffer, so bytes must outlive both the file and the archive.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    record.Serialize(ar, flag);
    int nAfter = 0;
    ar >> nAfter;
    return nAfter;
}

// Selection 2 is the index of "Gamma", the same entry as the text. Texts and data run in parallel:
// "Alpha" has 0xA0, "Beta" 0xA1 and "Gamma" 0xA2.
void FillSample(CVrxPStoredComboBox& combo)
{
    combo.width = 120;
    combo.comboStyle = 0x50200402;
    combo.selection = 2;
    combo.text = "Gamma";
    combo.dropDownHeight = 90;
    combo.contextMenuId = 0x8A;
    const char* texts[] = {"Alpha", "Beta", "Gamma"};
    for (DWORD i = 0; i < 3; i++)
    {
        combo.entries.AddTail(texts[i]);
        combo.entryData.AddTail(0xA0 + i);
    }
}

bool ThrowsOnLoad(Bytes bytes, bool bMenuId)
{
    CVrxPStoredComboBox record;
    try
    {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        record.Serialize(ar, bMenuId);
    }
    catch (CException* pError)
    {
        // A caught library exception has to be released with Delete, since it may have been
        // allocated on the heap.
        pError->Delete();
        return true;
    }
    return false;
}
} // namespace

TEST(CVrxPStoredComboBoxTest, EntriesAndFieldsComeBackWithOrWithoutTheMenuId)
{
    for (const bool bMenuId : {false, true})
    {
        SCOPED_TRACE(bMenuId);
        CVrxPStoredComboBox combo;
        FillSample(combo);
        CVrxPStoredComboBox loaded;
        EXPECT_EQ(sentinel, ReadWithSentinel(WriteWithSentinel(combo, bMenuId), bMenuId, loaded));
        EXPECT_EQ(120, loaded.width);
        EXPECT_EQ(0x50200402u, loaded.comboStyle);
        EXPECT_EQ(2, loaded.selection);
        EXPECT_EQ(CString("Gamma"), loaded.text);
        EXPECT_EQ(90, loaded.dropDownHeight);
        // Without the id in the record, the fresh object's 0 must remain.
        EXPECT_EQ(bMenuId ? 0x8Au : 0u, loaded.contextMenuId);
        ASSERT_EQ(3, loaded.entries.GetCount());
        ASSERT_EQ(3, loaded.entryData.GetCount());
        EXPECT_EQ(CString("Beta"), loaded.entries.GetAt(loaded.entries.FindIndex(1)));
        EXPECT_EQ(0xA2u, loaded.entryData.GetTail());
    }
}

TEST(CVrxPStoredComboBoxTest, RecordBytesAreTheFieldsInOrder)
{
    CVrxPStoredComboBox combo;
    combo.entries.AddTail("ab");
    combo.entryData.AddTail(7);
    const Bytes bytes = WriteWithSentinel(combo, true);
    // Pins the layout itself, which a round trip cannot do when writer and reader change together.
    // Numbers are stored low byte first. The entry count takes two bytes and a short text has a
    // one-byte length, so the empty text is a single 0. The untouched fields show the record's
    // defaults, such as width 150 and selection -1.
    const Bytes expected = {
        150, 0, 0, 0,                               // width
        0x03, 0x04, 0x20, 0x50,                     // combo style
        0xFF, 0xFF, 0xFF, 0xFF,                     // selection
        0,                                          // text
        150, 0, 0, 0,                               // drop-down height
        0, 0, 0, 0,                                 // context menu id
        1, 0,                                       // entry count
        2, 'a', 'b',                                // entry text
        7, 0, 0, 0,                                 // entry data
        0x34, 0x12, 0x5A, 0x5A};                    // what follows
    EXPECT_EQ(expected, bytes);
}

TEST(CVrxPStoredComboBoxTest, ArchiveEndingInsideTheEntryDataIsRefused)
{
    CVrxPStoredComboBox combo;
    FillSample(combo);
    Bytes bytes = WriteWithSentinel(combo, true);
    // Drops the sentinel and half of the last data value.
    bytes.resize(bytes.size() - 6);
    // Of the value 0xA2 only two of four bytes are left, so the archive must throw instead of
    // returning a partly read entry.
    EXPECT_TRUE(ThrowsOnLoad(bytes, true));
}

TEST(CVrxPStoredComboBoxTest, LoadingReplacesEntriesAlreadyHeld)
{
    CVrxPStoredComboBox combo;
    FillSample(combo);
    const Bytes bytes = WriteWithSentinel(combo, false);
    CVrxPStoredComboBox loaded;
    FillSample(loaded);
    // A fourth entry makes the two cases differ: loading must give 3, while appending to the old
    // entries would give 7.
    loaded.entries.AddTail("Delta");
    loaded.entryData.AddTail(1);
    ReadWithSentinel(bytes, false, loaded);
    EXPECT_EQ(3, loaded.entries.GetCount());
    EXPECT_EQ(3, loaded.entryData.GetCount());
}

// The writer emits exactly what the reader of the same version takes, so
// what follows the record is read in step.
TEST(CVrxPStoredEditBoxTest, WriterEmitsExactlyTheFieldsItsReaderReads)
{
    struct Case
    {
        int version;
        bool menuId;
        bool calculator;
    };
    // The versions sit on both sides of each change: the menu id starts at 0x60410 and the
    // calculator flag at 0x60720, both are absent at 0x70000, and both are back at 0x70001. The -1
    // is what the button passes when there is no workspace.
    const Case cases[] = {
        {-1, false, false},     {0x6040F, false, false}, {0x60410, true, false}, {0x6071F, true, false},
        {0x60720, true, true},  {0x70000, false, false}, {0x70001, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(c.menuId, CVrxPStoredEditBox::CarriesContextMenuId(c.version));
        EXPECT_EQ(c.calculator, CVrxPStoredEditBox::CarriesCalculatorFlag(c.version));
        CVrxPStoredEditBox edit;
        edit.width = 80;
        edit.text = "3+4";
        // Both optional fields get values other than their defaults, so that a field left out of
        // the record can be told from one that was carried.
        edit.contextMenuId = 0x8B;
        edit.calculator = TRUE;
        const Bytes bytes = WriteWithSentinel(edit, c.version);
        // width, style, the counted text, the two optional fields, the sentinel.
        EXPECT_EQ(4u + 4u + 4u + (c.menuId ? 4u : 0u) + (c.calculator ? 4u : 0u) + 4u, bytes.size());
        CVrxPStoredEditBox loaded;
        EXPECT_EQ(sentinel, ReadWithSentinel(bytes, c.version, loaded));
        EXPECT_EQ(80, loaded.width);
        EXPECT_EQ(CVrxPStoredEditBox::defaultEditStyle, loaded.editStyle);
        EXPECT_EQ(CString("3+4"), loaded.text);
        EXPECT_EQ(c.menuId ? 0x8Bu : 0u, loaded.contextMenuId);
        EXPECT_EQ(c.calculator ? TRUE : FALSE, loaded.calculator);
    }
}
