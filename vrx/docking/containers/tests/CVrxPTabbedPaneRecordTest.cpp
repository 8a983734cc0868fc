// A tab group inside a container, read and written as part of the frame's
// docking stream: the stream is taken whole or not at all.
#include "docking/CVrxPDockStateRecord.h"
#include "docking/containers/CVrxPTabbedPaneRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Record = CVrxPDockStateRecord;
using Bytes = std::vector<BYTE>;

Bytes StreamOf(const std::vector<int>& numbers)
{
    Bytes bytes;
    for (int n : numbers)
    {
        const DWORD dw = static_cast<DWORD>(n);
        bytes.insert(bytes.end(), {BYTE(dw), BYTE(dw >> 8), BYTE(dw >> 16), BYTE(dw >> 24)});
    }
    return bytes;
}

// A right side whose root holds pane 301 above a tab group of 302 and 303
// (303 active); each number's index is what the damage table refers to.
const std::vector<int> golden = {
    0, 1,                                                          // 0 fixed tabbed bars, 1 dock entry
    0, 0x4000, 1, 1, -1, 436, 0, 440, 316, 1, 2, 4, 1, 0, 0,       // 2 default slider
    301,                                                           // 17 root: first pane
    -1, 2, 302, 303,                                               // 18 a tab group and its tabs
    0x4000, 1, 0, 0, 0, 0, 440, 150, 640, 316,                     // 22 its side, visible, rectangles
    1,                                                             // 32 it deletes itself
    0x50000000, 1,                                                 // 33 its style and active tab
    0, 0, 0,                                                       // 35 its tab window: no tabs
    7, 0, 1, 7, -1, 440, 146, 640, 150, 1, 1, 4, 0, 0, 0,          // 38 inner slider 7
    0, 0,                                                          // 53 no children
    2, 301, -1, 302,                                               // 55 the manager's panes
    0, 0,                                                          // 59 mini frames, auto-hide records
    0};                                                            // 61 closed panes

Record GoldenRecord()
{
    Record record;
    Record::DockEntry entry;
    entry.kind = Record::kindSlider;
    Record::SliderRecord& slider = entry.slider;
    slider.barAlignment = Record::alignRight;
    slider.barVisible = TRUE;
    slider.id = 1;
    slider.rect = {436, 0, 440, 316};
    slider.visible = TRUE;
    slider.style = Record::sliderVertical;
    slider.thickness = 4;
    slider.isDefault = TRUE;
    slider.manager = std::make_shared<Record::ManagerRecord>();
    Record::ContainerRecord& root = slider.manager->root;
    root.firstPaneId = 301;
    root.secondPaneId = Record::tabbedPaneId;
    root.secondTabbed = std::make_shared<CVrxPTabbedPaneRecord>();
    root.secondTabbed->tabIds = {302, 303};
    root.secondTabbed->barAlignment = Record::alignRight;
    root.secondTabbed->barVisible = TRUE;
    root.secondTabbed->dockedRect = {440, 150, 640, 316};
    root.secondTabbed->style = 0x50000000;
    root.secondTabbed->activeTab = 1;
    root.sliderId = 7;
    root.slider = std::make_shared<Record::SliderRecord>();
    root.slider->barVisible = TRUE;
    root.slider->id = 7;
    root.slider->rect = {440, 146, 640, 150};
    root.slider->visible = TRUE;
    root.slider->style = Record::sliderHorizontal;
    root.slider->thickness = 4;
    slider.manager->panes = {{301, 0}, {Record::tabbedPaneId, 302}};
    record.dockList.push_back(entry);
    return record;
}

Record Untouched()
{
    Record record;
    record.closedPaneIds = {77};
    return record;
}

bool IsUntouched(const Record& record)
{
    return record.dockList.empty() && record.autoHide.empty() && record.closedPaneIds == std::vector<int>{77};
}

TEST(TabbedPaneRecordTest, AGroupInAContainerIsWrittenAsItself)
{
    EXPECT_EQ(StreamOf(golden), GoldenRecord().Write());
}

TEST(TabbedPaneRecordTest, ReadsTheGroupBack)
{
    const Bytes bytes = StreamOf(golden);
    Record record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
    ASSERT_EQ(1u, record.dockList.size());
    ASSERT_TRUE(record.dockList[0].slider.manager);
    const Record::ContainerRecord& root = record.dockList[0].slider.manager->root;
    EXPECT_EQ(301, root.firstPaneId);
    EXPECT_FALSE(root.firstTabbed);
    EXPECT_EQ(Record::tabbedPaneId, root.secondPaneId);
    ASSERT_TRUE(root.secondTabbed);
    EXPECT_EQ((std::vector<int>{302, 303}), root.secondTabbed->tabIds);
    EXPECT_EQ(DWORD(Record::alignRight), root.secondTabbed->barAlignment);
    EXPECT_TRUE(root.secondTabbed->barVisible);
    EXPECT_EQ(150, root.secondTabbed->dockedRect.top);
    EXPECT_EQ(640, root.secondTabbed->dockedRect.right);
    EXPECT_EQ(DWORD(0x50000000), root.secondTabbed->style);
    EXPECT_EQ(1, root.secondTabbed->activeTab);
    EXPECT_TRUE(root.secondTabbed->autoDestroy);
    EXPECT_EQ(StreamOf({0, 0, 0}), root.secondTabbed->tabData);
    EXPECT_EQ(bytes, record.Write());
}

// Layouts stored by earlier builds hold a group without its auto-delete flag
// and its tab window's data; they load, and are written in the current form.
TEST(TabbedPaneRecordTest, ReadsBothFormsOfAGroup)
{
    std::vector<int> firstForm = golden;
    firstForm.erase(firstForm.begin() + 35, firstForm.begin() + 38);
    firstForm.erase(firstForm.begin() + 32);
    std::vector<int> kept = golden;
    kept[32] = 0;
    const struct
    {
        const char* what;
        std::vector<int> numbers;
        BOOL bAutoDestroy;
        Bytes tabData;
    } forms[] = {
        {"first form", firstForm, TRUE, {}},
        {"current form, deletes itself", golden, TRUE, StreamOf({0, 0, 0})},
        {"current form, kept", kept, FALSE, StreamOf({0, 0, 0})},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.what);
        const Bytes bytes = StreamOf(form.numbers);
        Record record;
        ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
        const std::shared_ptr<CVrxPTabbedPaneRecord>& group = record.dockList[0].slider.manager->root.secondTabbed;
        ASSERT_TRUE(group);
        EXPECT_EQ((std::vector<int>{302, 303}), group->tabIds);
        EXPECT_EQ(640, group->dockedRect.right);
        EXPECT_EQ(DWORD(0x50000000), group->style);
        EXPECT_EQ(1, group->activeTab);
        EXPECT_EQ(form.bAutoDestroy, group->autoDestroy);
        EXPECT_EQ(form.tabData, group->tabData);
        EXPECT_EQ(7, record.dockList[0].slider.manager->root.sliderId) << "the inner slider after the group";
        std::vector<int> written = golden;
        written[32] = form.bAutoDestroy ? 1 : 0;
        EXPECT_EQ(StreamOf(written), record.Write());
    }
}

TEST(TabbedPaneRecordTest, AGroupWithoutItsRecordIsWrittenAsAnEmptySide)
{
    Record record = GoldenRecord();
    record.dockList[0].slider.manager->root.secondTabbed.reset();
    std::vector<int> numbers = golden;
    numbers.erase(numbers.begin() + 19, numbers.begin() + 38);
    numbers[18] = 0;
    EXPECT_EQ(StreamOf(numbers), record.Write());
}

TEST(TabbedPaneRecordTest, RefusesEveryShortenedStream)
{
    const Bytes bytes = StreamOf(golden);
    for (size_t nSize = 0; nSize < bytes.size(); nSize++)
    {
        Record record = Untouched();
        EXPECT_FALSE(record.Read(bytes.data(), nSize, TRUE)) << nSize << " bytes";
        EXPECT_TRUE(IsUntouched(record)) << nSize << " bytes";
    }
}

TEST(TabbedPaneRecordTest, RefusesADamagedGroupWhole)
{
    const struct
    {
        const char* what;
        size_t index;
        int value;
    } damage[] = {
        {"a group without tabs", 19, 0},
        {"a tab count beyond the end", 19, 1000},
        {"a negative tab count", 19, -2},
        {"a tab that names no pane", 20, 0},
        {"a tab that is a group itself", 21, -1},
        {"bits beside the sides", 22, 0x4001},
        {"a visible flag of 2", 23, 2},
        {"a floating rectangle that runs backwards", 26, -5},
        {"a docked rectangle that runs backwards", 30, 100},
        {"an auto-destroy flag of 2", 32, 2},
        {"an active tab past the last one", 34, 2},
        {"an active tab below none", 34, -2},
        {"a tab window with a negative tab count", 35, -1},
        {"a tab window's tab count beyond the end", 35, 1000},
    };
    for (const auto& fault : damage)
    {
        std::vector<int> numbers = golden;
        ASSERT_LT(fault.index, numbers.size());
        numbers[fault.index] = fault.value;
        const Bytes bytes = StreamOf(numbers);
        Record record = Untouched();
        EXPECT_FALSE(record.Read(bytes.data(), bytes.size(), TRUE)) << fault.what;
        EXPECT_TRUE(IsUntouched(record)) << fault.what;
    }
}

TEST(TabbedPaneRecordTest, AcceptsEveryActiveTabOfTheGroup)
{
    for (int nActive : {-1, 0, 1})
    {
        std::vector<int> numbers = golden;
        numbers[34] = nActive;
        const Bytes bytes = StreamOf(numbers);
        Record record;
        ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE)) << nActive;
        EXPECT_EQ(nActive, record.dockList[0].slider.manager->root.secondTabbed->activeTab);
    }
}
} // namespace
