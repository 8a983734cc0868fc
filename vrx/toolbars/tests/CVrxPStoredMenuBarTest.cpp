#include "toolbars/menus/CVrxPStoredMenuBar.h"

#include "StoredButtonSamples.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;

Bytes StoredBytes(CVrxPStoredMenuBar& bar)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        bar.Store(ar);
    }
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

CSampleButton* Button(int nCommand, const char* pszText)
{
    CSampleButton* pButton = new CSampleButton;
    pButton->record.commandId = nCommand;
    pButton->record.text = pszText;
    return pButton;
}

// A top-docked "Edit" bar with Cut and a submenu item of its own kind.
void FillSample(CVrxPStoredMenuBar& bar)
{
    bar.alignment = 0x2000;
    bar.visible = 1;
    bar.buttons.AddTail(Button(100, "Cut"));
    CSampleMenuButton* pMenu = new CSampleMenuButton;
    pMenu->record.commandId = -1;
    pMenu->record.text = "More";
    pMenu->menuId = 7;
    bar.buttons.AddTail(pMenu);
    bar.textLabels = 0;
    bar.title = "Edit";
    bar.mruLength = 0x7FFF;
}

// A refused record keeps nothing of what was read before the refusal.
void ExpectNothingKept(const CVrxPStoredMenuBar& bar)
{
    EXPECT_EQ(0, bar.alignment);
    EXPECT_EQ(0, bar.visible);
    EXPECT_TRUE(bar.buttons.IsEmpty());
    EXPECT_EQ(0, bar.textLabels);
    EXPECT_TRUE(bar.title.IsEmpty());
    EXPECT_EQ(0, bar.mruLength);
}

// The menu store's files always carry the newest button layout.
class StoredMenuBarTest : public ::testing::Test
{
protected:
    void SetUp() override { sampleStoredVersion = CVrxPStoredButton::visibleFlagVersion; }
    void TearDown() override { sampleStoredVersion = -1; }

    Bytes SampleBytes()
    {
        CVrxPStoredMenuBar bar;
        FillSample(bar);
        return StoredBytes(bar);
    }
};
} // namespace

TEST_F(StoredMenuBarTest, GoldenBytes)
{
    CVrxPStoredMenuBar bar;
    bar.alignment = 0x2000;
    bar.visible = 1;
    bar.buttons.AddTail(Button(100, "Cut"));
    bar.title = "Edit";
    bar.mruLength = 0x7FFF;
    const Bytes expected = {
        0x00, 0x20, 0, 0, 1, 0, 0, 0,                                         // alignment, visible
        1,    0,                                                              // one button
        0xFF, 0xFF, 1, 0, 13, 0, 'C', 'S', 'a', 'm', 'p', 'l', 'e', 'B', 'u', 't', 't', 'o', 'n',
        100,  0,    0, 0, 0,  0, 0,   0,   0xFF, 0xFF, 0xFF, 0xFF, 3, 'C', 'u', 't', // id, style, image, text
        0,    0,    0, 0, 0,  0, 0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   1, 0, 0, 0, // flags, visible
        0,    0,    0, 0,                                                     // text labels
        4,    'E',  'd', 'i', 't', 0xFF, 0x7F, 0, 0};                         // title, length
    EXPECT_EQ(expected, StoredBytes(bar));

    CVrxPStoredMenuBar read;
    ASSERT_TRUE(read.Load(expected.data(), expected.size(), RUNTIME_CLASS(CSampleButton)));
    EXPECT_EQ(0x2000, read.alignment);
    EXPECT_EQ(1, read.visible);
    ASSERT_EQ(1, read.buttons.GetCount());
    const CSampleButton* pCut = static_cast<const CSampleButton*>(read.buttons.GetHead());
    EXPECT_EQ(100, pCut->record.commandId);
    EXPECT_STREQ("Cut", (LPCTSTR)pCut->record.text);
    EXPECT_STREQ("Edit", (LPCTSTR)read.title);
    EXPECT_EQ(0x7FFF, read.mruLength);
}

TEST_F(StoredMenuBarTest, ComesBackWholeAndWritesTheSameBytes)
{
    const Bytes bytes = SampleBytes();
    CVrxPStoredMenuBar read;
    ASSERT_TRUE(read.Load(bytes.data(), bytes.size(), RUNTIME_CLASS(CSampleButton)));
    ASSERT_EQ(2, read.buttons.GetCount());
    const CSampleMenuButton* pMenu = dynamic_cast<const CSampleMenuButton*>(read.buttons.GetTail());
    ASSERT_NE(nullptr, pMenu) << "each button comes back as its own class";
    EXPECT_EQ(7, pMenu->menuId);
    EXPECT_EQ(bytes, StoredBytes(read));
}

TEST_F(StoredMenuBarTest, EveryCutLengthIsRefusedAndLeavesNothing)
{
    const Bytes whole = SampleBytes();
    for (size_t nLength = 0; nLength < whole.size(); nLength++)
    {
        SCOPED_TRACE(nLength);
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(nLength));
        CVrxPStoredMenuBar read;
        EXPECT_FALSE(read.Load(part.data(), part.size(), RUNTIME_CLASS(CSampleButton)));
        ExpectNothingKept(read);
    }
}

TEST_F(StoredMenuBarTest, DamagedValuesAreRefused)
{
    const struct
    {
        const char* pszName;
        std::function<void(CVrxPStoredMenuBar&)> damage;
    } cases[] = {
        {"alignment outside the dock sides", [](CVrxPStoredMenuBar& bar) { bar.alignment = 0x2001; }},
        {"visible neither 0 nor 1", [](CVrxPStoredMenuBar& bar) { bar.visible = 2; }},
        {"text labels neither 0 nor 1", [](CVrxPStoredMenuBar& bar) { bar.textLabels = -1; }},
        {"negative fitted length", [](CVrxPStoredMenuBar& bar) { bar.mruLength = -5; }},
        {"a foreign object among the buttons", [](CVrxPStoredMenuBar& bar) { bar.buttons.AddTail(new CSampleForeign); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CVrxPStoredMenuBar bar;
        FillSample(bar);
        c.damage(bar);
        const Bytes bytes = StoredBytes(bar);
        CVrxPStoredMenuBar read;
        EXPECT_FALSE(read.Load(bytes.data(), bytes.size(), RUNTIME_CLASS(CSampleButton)));
        ExpectNothingKept(read);
    }
}

TEST_F(StoredMenuBarTest, TrailingBytesAWrongCountAndOversizedFilesAreRefused)
{
    const Bytes whole = SampleBytes();
    Bytes trailing = whole;
    trailing.push_back(0);
    Bytes moreButtonsThanStored = whole;
    moreButtonsThanStored[8] = 3;
    Bytes oversized = whole;
    oversized.resize(CVrxPStoredMenuBar::maxBytes + 1);
    for (const Bytes* pBytes : {&trailing, &moreButtonsThanStored, &oversized})
    {
        CVrxPStoredMenuBar read;
        EXPECT_FALSE(read.Load(pBytes->data(), pBytes->size(), RUNTIME_CLASS(CSampleButton)));
        ExpectNothingKept(read);
    }
    CVrxPStoredMenuBar read;
    EXPECT_FALSE(read.Load(nullptr, whole.size(), RUNTIME_CLASS(CSampleButton)));
}

TEST_F(StoredMenuBarTest, AFailedLoadDropsWhatAnEarlierLoadKept)
{
    const Bytes whole = SampleBytes();
    CVrxPStoredMenuBar read;
    ASSERT_TRUE(read.Load(whole.data(), whole.size(), RUNTIME_CLASS(CSampleButton)));
    ASSERT_FALSE(read.buttons.IsEmpty());
    EXPECT_FALSE(read.Load(whole.data(), whole.size() - 1, RUNTIME_CLASS(CSampleButton)));
    ExpectNothingKept(read);
}
