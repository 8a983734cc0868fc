// A tab group inside a container, read and written as part of the frame's
// docking stream: the stream is taken whole or not at all.
#include "docking/CVrxPDockStateRecord.h"
#include "docking/containers/CVrxPTabbedPaneRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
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

// A right side whose root holds pane 301 above a tab group of 302 and 303,
// in the form earlier builds wrote (303 active); each number's index is
// what the damage table refers to.
const std::vector<int> earlierForm = {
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

// The same layout as it is written now: the group is an object of its
// class (class 1, object 2 of the stream), its data after the class record.
const std::vector<int> groupData = {
    0x4000, 1, 0, 0, 0, 0, 440, 150, 640, 316, // 0 its side, visible, rectangles
    0,                                         // 10 it was not floating
    1,                                         // 11 it deletes itself
    0x50000000,                                // 12 its style
    0, 0, 0};                                  // 13 its tab window: no tabs

Bytes CurrentForm(const std::vector<int>& data = groupData, const std::string& className = "CVrxPTabbedControlBar")
{
    Bytes bytes = StreamOf({earlierForm.begin(), earlierForm.begin() + 22});
    const Bytes classRecord = {0xFF, 0xFF, 0xFF, 0xFF, BYTE(className.size()), 0};
    bytes.insert(bytes.end(), classRecord.begin(), classRecord.end());
    bytes.insert(bytes.end(), className.begin(), className.end());
    const Bytes numbers = StreamOf(data);
    bytes.insert(bytes.end(), numbers.begin(), numbers.end());
    const Bytes rest = StreamOf({earlierForm.begin() + 38, earlierForm.end()});
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

CVrxPTabbedPaneRecord::Fields GroupFields()
{
    CVrxPTabbedPaneRecord::Fields fields;
    fields.barAlignment = Record::alignRight;
    fields.barVisible = TRUE;
    fields.dockedRect = {440, 150, 640, 316};
    return fields;
}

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
    root.secondTabbed->object = CVrxPTabbedPaneRecord::MakeObject(GroupFields());
    root.secondTabbed->style = 0x50000000;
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

TEST(TabbedPaneRecordTest, AGroupInAContainerIsWrittenAsAnObjectOfItsClass)
{
    EXPECT_EQ(CurrentForm(), GoldenRecord().Write());
}

TEST(TabbedPaneRecordTest, ReadsTheGroupBack)
{
    const Bytes bytes = CurrentForm();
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
    EXPECT_EQ(CVrxPTabbedPaneRecord::MakeObject(GroupFields()), root.secondTabbed->object);
    EXPECT_EQ(DWORD(0x50000000), root.secondTabbed->style);
    EXPECT_EQ(-1, root.secondTabbed->activeTab);
    EXPECT_EQ(StreamOf({0, 0, 0}), root.secondTabbed->tabData);
    EXPECT_EQ(7, root.sliderId) << "the inner slider after the group";
    EXPECT_EQ(bytes, record.Write());
}

// A group's class is the stream's: another class's name is kept for the
// group to be made of, and a second group of a class refers to it by index.
TEST(TabbedPaneRecordTest, AGroupKeepsTheClassItNamesAndASecondOneRefersToIt)
{
    Record record = GoldenRecord();
    Record::ContainerRecord& root = record.dockList[0].slider.manager->root;
    root.secondTabbed->object = CVrxPTabbedPaneRecord::MakeObject(GroupFields(), "CVrxPOutlookBar");
    root.firstPaneId = Record::tabbedPaneId;
    root.firstTabbed = std::make_shared<CVrxPTabbedPaneRecord>(*root.secondTabbed);
    root.firstTabbed->tabIds = {304};
    const Bytes bytes = record.Write();
    const auto count = [&bytes](const Bytes& part) {
        int nFound = 0;
        for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), part.begin(), part.end())) != bytes.end(); ++at)
            nFound++;
        return nFound;
    };
    const std::string name = "CVrxPOutlookBar";
    EXPECT_EQ(1, count(Bytes(name.begin(), name.end()))) << "the class's name is written once";
    EXPECT_EQ(1, count({0x01, 0x80})) << "the second group names class 1";

    Record read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size(), TRUE));
    const Record::ContainerRecord& again = read.dockList[0].slider.manager->root;
    ASSERT_TRUE(again.firstTabbed && again.secondTabbed);
    EXPECT_EQ(root.secondTabbed->object, again.firstTabbed->object);
    EXPECT_EQ(root.secondTabbed->object, again.secondTabbed->object);
    EXPECT_EQ(bytes, read.Write());
}

// Classes and objects are counted across the whole layout: the floating
// frames after a docked group refer to their class by the index past the
// group's class and the group.
TEST(TabbedPaneRecordTest, FramesAfterAGroupReferToTheirClassPastTheGroup)
{
    Record record = GoldenRecord();
    Record::MiniFrameRecord frame;
    frame.rect = {0, 0, 100, 100};
    frame.pane.id = 401;
    record.miniFrames = {frame, frame};
    record.miniFrames[1].pane.id = 402;
    const Bytes bytes = record.Write();
    const Bytes reference = {0x03, 0x80};
    EXPECT_NE(bytes.end(), std::search(bytes.begin(), bytes.end(), reference.begin(), reference.end()))
        << "the second frame names class 3";
    Record read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size(), TRUE));
    ASSERT_EQ(2u, read.miniFrames.size());
    EXPECT_EQ(402, read.miniFrames[1].pane.id);
    EXPECT_EQ(bytes, read.Write());
}

// Layouts stored by earlier builds hold the group's fields without its
// class, in two forms: they load, as groups of the library's class, and are
// written in the current form.
TEST(TabbedPaneRecordTest, ReadsTheEarlierFormsOfAGroup)
{
    std::vector<int> firstForm = earlierForm;
    firstForm.erase(firstForm.begin() + 35, firstForm.begin() + 38);
    firstForm.erase(firstForm.begin() + 32);
    std::vector<int> kept = earlierForm;
    kept[32] = 0;
    const struct
    {
        const char* what;
        std::vector<int> numbers;
        BOOL bAutoDestroy;
        Bytes tabData;
    } forms[] = {
        {"first form", firstForm, TRUE, {}},
        {"second form, deletes itself", earlierForm, TRUE, StreamOf({0, 0, 0})},
        {"second form, kept", kept, FALSE, StreamOf({0, 0, 0})},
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
        CVrxPTabbedPaneRecord::Fields fields = GroupFields();
        fields.autoDestroy = form.bAutoDestroy;
        EXPECT_EQ(CVrxPTabbedPaneRecord::MakeObject(fields), group->object);
        EXPECT_EQ(DWORD(0x50000000), group->style);
        EXPECT_EQ(1, group->activeTab);
        EXPECT_EQ(form.tabData, group->tabData);
        EXPECT_EQ(7, record.dockList[0].slider.manager->root.sliderId) << "the inner slider after the group";
        std::vector<int> written = groupData;
        written[11] = form.bAutoDestroy ? 1 : 0;
        EXPECT_EQ(CurrentForm(written), record.Write());
    }
}

TEST(TabbedPaneRecordTest, AGroupWithoutItsRecordIsWrittenAsAnEmptySide)
{
    std::vector<int> numbers = earlierForm;
    numbers.erase(numbers.begin() + 19, numbers.begin() + 38);
    numbers[18] = 0;
    const char* const faults[] = {"no record", "an object without its class record"};
    for (const char* what : faults)
    {
        SCOPED_TRACE(what);
        Record record = GoldenRecord();
        std::shared_ptr<CVrxPTabbedPaneRecord>& group = record.dockList[0].slider.manager->root.secondTabbed;
        if (what == faults[0])
            group.reset();
        else
            group->object.erase(group->object.begin(), group->object.begin() + 2);
        EXPECT_EQ(StreamOf(numbers), record.Write());
    }
}

TEST(TabbedPaneRecordTest, RefusesEveryShortenedStream)
{
    for (const Bytes& bytes : {CurrentForm(), StreamOf(earlierForm)})
        for (size_t nSize = 0; nSize < bytes.size(); nSize++)
        {
            Record record = Untouched();
            EXPECT_FALSE(record.Read(bytes.data(), nSize, TRUE)) << nSize << " bytes";
            EXPECT_TRUE(IsUntouched(record)) << nSize << " bytes";
        }
}

// A damaged number of the group, in the current form (its object's data)
// or in the earlier one (the stream's numbers).
TEST(TabbedPaneRecordTest, RefusesADamagedGroupWhole)
{
    const struct
    {
        const char* what;
        bool earlier;
        size_t index;
        int value;
    } damage[] = {
        {"bits beside the sides", false, 0, 0x4001},
        {"a visible flag of 2", false, 1, 2},
        {"a floating rectangle that runs backwards", false, 4, -5},
        {"a docked rectangle that runs backwards", false, 8, 100},
        {"an auto-destroy flag of 2", false, 11, 2},
        {"a tab window's tab count beyond the end", false, 13, 1000},
        {"a group without tabs", true, 19, 0},
        {"a tab count beyond the end", true, 19, 1000},
        {"a negative tab count", true, 19, -2},
        {"a tab that names no pane", true, 20, 0},
        {"a tab that is a group itself", true, 21, -1},
        {"earlier: bits beside the sides", true, 22, 0x4001},
        {"earlier: a visible flag of 2", true, 23, 2},
        {"earlier: a floating rectangle that runs backwards", true, 26, -5},
        {"earlier: a docked rectangle that runs backwards", true, 30, 100},
        {"earlier: an auto-destroy flag of 2", true, 32, 2},
        {"earlier: an active tab past the last one", true, 34, 2},
        {"earlier: an active tab below none", true, 34, -2},
        {"earlier: a tab window with a negative tab count", true, 35, -1},
        {"earlier: a tab window's tab count beyond the end", true, 35, 1000},
    };
    for (const auto& fault : damage)
    {
        std::vector<int> numbers = fault.earlier ? earlierForm : groupData;
        ASSERT_LT(fault.index, numbers.size());
        numbers[fault.index] = fault.value;
        const Bytes bytes = fault.earlier ? StreamOf(numbers) : CurrentForm(numbers);
        Record record = Untouched();
        EXPECT_FALSE(record.Read(bytes.data(), bytes.size(), TRUE)) << fault.what;
        EXPECT_TRUE(IsUntouched(record)) << fault.what;
    }
}

TEST(TabbedPaneRecordTest, AcceptsEveryActiveTabOfAGroupOfTheEarlierForm)
{
    for (int nActive : {-1, 0, 1})
    {
        std::vector<int> numbers = earlierForm;
        numbers[34] = nActive;
        const Bytes bytes = StreamOf(numbers);
        Record record;
        ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE)) << nActive;
        EXPECT_EQ(nActive, record.dockList[0].slider.manager->root.secondTabbed->activeTab);
    }
}
} // namespace
