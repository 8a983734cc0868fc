// A drop-down button's stored form after the button record, and the source
// toolbar it finds again, by control id, when it is loaded.

#include "core/CException.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/tests/TestFrame.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
const UINT sourceId = 0xE860;

std::vector<uint8_t> BytesOf(CMemFile& file)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// What the button writes, whole or its button record alone.
std::vector<uint8_t> Stored(CVrxPDropDownToolbarButton& button, bool bRecordOnly)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        if (bRecordOnly)
            button.CVrxPToolbarButton::Serialize(ar);
        else
            button.Serialize(ar);
    }
    return BytesOf(file);
}

void Load(CVrxPDropDownToolbarButton& button, std::vector<uint8_t> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    button.Serialize(ar);
}

class DropDownToolbarButtonArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "archive", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        ASSERT_TRUE(source.CreateWithDefaultStyle(&frame, WS_CHILD | CBRS_ALIGN_TOP, sourceId));
        // Images 5 to 7, set on the buttons alone: the command manager
        // would give them to every later button of these commands.
        for (UINT i = 0; i < 3; i++)
        {
            source.InsertButtonCopy(CVrxPToolbarButton(701 + i, -1, "Command"));
            source.ButtonAt(static_cast<int>(i))->imageIndex = 5 + static_cast<int>(i);
        }
    }
    void TearDown() override { frame.DestroyWindow(); }

    TestFrame frame;
    CVrxPToolBar source;
};
} // namespace

// After the button record: the source's control id (int32), the name
// (counted string) and the current image (int32).
TEST_F(DropDownToolbarButtonArchiveTest, TheSourcesIdTheNameAndTheCurrentImageFollowTheButtonRecord)
{
    CVrxPDropDownToolbarButton button("Align", &source);
    button.SetDefaultCommand(703);
    ASSERT_EQ(7, button.CurrentImage());
    std::vector<uint8_t> expected = Stored(button, true);
    expected.insert(expected.end(), {0x60, 0xE8, 0, 0, 5, 'A', 'l', 'i', 'g', 'n', 7, 0, 0, 0});
    EXPECT_EQ(expected, Stored(button, false));

    CVrxPDropDownToolbarButton sourceless;
    std::vector<uint8_t> alone = Stored(sourceless, true);
    alone.insert(alone.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(alone, Stored(sourceless, false)) << "no source: id 0";
}

// Loaded, the button finds its source by control id and takes the image of
// its command there; with no toolbar of that id it is left without source,
// a plain button of image 0. Short data fails as such.
TEST_F(DropDownToolbarButtonArchiveTest, ALoadedButtonFindsItsSourceByControlId)
{
    CVrxPDropDownToolbarButton button("Align", &source);
    button.SetDefaultCommand(702);
    const std::vector<uint8_t> stored = Stored(button, false);
    const size_t nIdAt = Stored(button, true).size();

    CVrxPDropDownToolbarButton loaded;
    Load(loaded, stored);
    EXPECT_EQ(&source, loaded.SourceToolBar());
    EXPECT_STREQ("Align", loaded.GetName());
    EXPECT_EQ(702u, loaded.commandId);
    EXPECT_EQ(6, loaded.CurrentImage());

    std::vector<uint8_t> elsewhere = stored;
    elsewhere[nIdAt] = 0xFF;
    CVrxPDropDownToolbarButton lost("Lost", &source);
    Load(lost, elsewhere);
    EXPECT_EQ(nullptr, lost.SourceToolBar());
    EXPECT_STREQ("Align", lost.GetName());
    EXPECT_EQ(0, lost.CurrentImage());
    EXPECT_FALSE(lost.CurrentIsUserImage());

    const std::vector<uint8_t> shortened(stored.begin(), stored.end() - 2);
    CVrxPDropDownToolbarButton cut;
    int nCause = -1;
    try
    {
        Load(cut, shortened);
    }
    catch (CArchiveException* e)
    {
        nCause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CArchiveException::endOfFile, nCause);
}
