#include "toolbars/menus/CVrxPStoredMenuButton.h"

#include "StoredButtonSamples.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;

CSampleButton* Item(int nCommand, const char* pszText)
{
    CSampleButton* pItem = new CSampleButton;
    pItem->record.commandId = nCommand;
    pItem->record.text = pszText;
    return pItem;
}

// "&View" with Zoom, a separator and a Toolbars submenu holding Standard.
std::unique_ptr<CSampleSubmenuButton> ViewMenu()
{
    auto pView = std::make_unique<CSampleSubmenuButton>();
    pView->record.commandId = 0;
    pView->record.text = "&View";
    pView->menu.tearOffId = 0x8100;
    pView->menu.paletteMode = 1;
    pView->menu.paletteRows = 3;
    pView->subItems.AddTail(Item(200, "&Zoom"));
    pView->subItems.AddTail(Item(0, ""));
    CSampleSubmenuButton* pToolbars = new CSampleSubmenuButton;
    pToolbars->record.commandId = -1;
    pToolbars->record.text = "&Toolbars";
    pToolbars->subItems.AddTail(Item(201, "&Standard"));
    pView->subItems.AddTail(pToolbars);
    return pView;
}

int Int32At(const Bytes& bytes, size_t nOffset)
{
    int nValue = 0;
    std::memcpy(&nValue, bytes.data() + nOffset, sizeof(nValue));
    return nValue;
}

class StoredMenuButtonTest : public ::testing::Test
{
protected:
    void TearDown() override { sampleStoredVersion = -1; }
};
} // namespace

TEST_F(StoredMenuButtonTest, ThePalettePairIsWrittenAndReadUnderTheSameVersionRule)
{
    const struct
    {
        int version;
        bool pair;
    } cases[] = {{-1, false}, {0x6051F, false}, {0x60520, true}, {0x70000, false}, {0x70001, true}, {0x90400, true}};
    for (const auto& c : cases)
    {
        sampleStoredVersion = c.version;
        EXPECT_EQ(c.pair, CVrxPStoredMenuButton::CarriesPalettePair(c.version)) << std::hex << c.version;
        const auto pView = ViewMenu();
        const Bytes bytes = DragBytes(*pView);
        // The menu part starts after the class tag and the button record.
        CSampleButton plain;
        plain.record = pView->record;
        const size_t nAt = DragBytes(plain).size() - std::strlen("CSampleButton") + std::strlen("CSampleSubmenuButton");
        ASSERT_LT(nAt + 12, bytes.size());
        EXPECT_EQ(0x8100, Int32At(bytes, nAt));
        const size_t nCountAt = nAt + (c.pair ? 12 : 4);
        if (c.pair)
        {
            EXPECT_EQ(1, Int32At(bytes, nAt + 4));
            EXPECT_EQ(3, Int32At(bytes, nAt + 8));
        }
        EXPECT_EQ(3, bytes[nCountAt] | bytes[nCountAt + 1] << 8) << "the sub-item count, " << std::hex << c.version;
        const auto pLoaded = ReadDragBytes(bytes);
        const auto* pMenu = dynamic_cast<const CSampleSubmenuButton*>(pLoaded.get());
        ASSERT_NE(nullptr, pMenu) << std::hex << c.version;
        EXPECT_EQ(0x8100, pMenu->menu.tearOffId);
        EXPECT_EQ(c.pair ? 1 : 0, pMenu->menu.paletteMode) << std::hex << c.version;
        EXPECT_EQ(c.pair ? 3 : 1, pMenu->menu.paletteRows) << std::hex << c.version;
    }
}

TEST_F(StoredMenuButtonTest, SubmenusComeBackWithTheirOwnItems)
{
    sampleStoredVersion = 0x90400;
    const auto pLoaded = ReadDragBytes(DragBytes(*ViewMenu()));
    const auto* pView = dynamic_cast<const CSampleSubmenuButton*>(pLoaded.get());
    ASSERT_NE(nullptr, pView);
    EXPECT_STREQ("&View", (LPCTSTR)pView->record.text);
    ASSERT_EQ(3, pView->subItems.GetCount());
    const auto* pZoom = dynamic_cast<const CSampleButton*>(pView->subItems.GetHead());
    ASSERT_NE(nullptr, pZoom);
    EXPECT_EQ(200, pZoom->record.commandId);
    const auto* pToolbars = dynamic_cast<const CSampleSubmenuButton*>(pView->subItems.GetTail());
    ASSERT_NE(nullptr, pToolbars) << "a submenu item keeps its class";
    EXPECT_EQ(-1, pToolbars->record.commandId);
    ASSERT_EQ(1, pToolbars->subItems.GetCount());
    EXPECT_EQ(201, static_cast<const CSampleButton*>(pToolbars->subItems.GetHead())->record.commandId);
}

TEST_F(StoredMenuButtonTest, DamagedMenuPartsAreRefused)
{
    sampleStoredVersion = 0x90400;
    const auto pView = ViewMenu();
    CSampleButton plain;
    plain.record = pView->record;
    const size_t nAt = DragBytes(plain).size() - std::strlen("CSampleButton") + std::strlen("CSampleSubmenuButton");
    const Bytes good = DragBytes(*pView);
    const struct
    {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"palette mode 2", [&](Bytes& b) { b[nAt + 4] = 2; }},
        {"no palette rows", [&](Bytes& b) { std::memset(&b[nAt + 8], 0, 4); }},
        {"negative rows", [&](Bytes& b) { std::memset(&b[nAt + 8], 0xFF, 4); }},
        {"too many rows", [&](Bytes& b) { b[nAt + 9] = 0x10; }},
        {"more items than stored", [&](Bytes& b) { b[nAt + 12] = 4; }},
        {"cut inside the items", [&](Bytes& b) { b.resize(b.size() - 3); }},
        {"cut before the items", [&](Bytes& b) { b.resize(nAt + 6); }},
    };
    ASSERT_NE(nullptr, ReadDragBytes(good));
    for (const auto& c : cases)
    {
        Bytes damaged = good;
        c.damage(damaged);
        EXPECT_EQ(nullptr, ReadDragBytes(damaged)) << c.what;
    }

    // A sub-item of a class that is no button.
    CSampleSubmenuButton foreignInside;
    foreignInside.subItems.AddTail(new CSampleForeign);
    EXPECT_EQ(nullptr, ReadDragBytes(DragBytes(foreignInside)));
}

TEST_F(StoredMenuButtonTest, MenusNestedBeyondTheArchivesDepthAreRefused)
{
    sampleStoredVersion = 0x90400;
    auto pOuter = std::make_unique<CSampleSubmenuButton>();
    CSampleSubmenuButton* pInner = pOuter.get();
    for (UINT i = 0; i < CArchive::maxLoadDepth + 1; i++)
    {
        CSampleSubmenuButton* pNext = new CSampleSubmenuButton;
        pInner->subItems.AddTail(pNext);
        pInner = pNext;
    }
    EXPECT_EQ(nullptr, ReadDragBytes(DragBytes(*pOuter)));
}
