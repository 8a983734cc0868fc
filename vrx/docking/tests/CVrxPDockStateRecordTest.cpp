/*
 * Checks the byte stream of CVrxPDockStateRecord from both ends: Write must give exact bytes, and
 * Read must turn them back into the same fields. The reference streams are put together by hand,
 * by StreamOf for plain 32-bit numbers and by Builder where class names, 16-bit tags and labels
 * come between, so a mistake shared by reader and writer still shows. The sections follow a fixed
 * order: fixed tabbed bars, dock entries, mini frames, auto-hide records, closed panes. The
 * refusal tests hand Read a record from Untouched and damaged bytes, then ask IsUntouched whether
 * the failed read left it alone.
 */
#include "docking/CVrxPDockStateRecord.h"
#include "docking/containers/CVrxPTabbedPaneRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Record = CVrxPDockStateRecord;
using Bytes = std::vector<BYTE>;

// Lays out each number as four bytes, lowest first, whatever the byte order of the host: 0x1000
// becomes 00 10 00 00.
Bytes StreamOf(const std::vector<int>& numbers)
{
    Bytes bytes;
    for (int n : numbers)
    {
        // Going through DWORD makes the shifts well defined for negative numbers; -1 comes out as
        // FF FF FF FF.
        const DWORD dw = static_cast<DWORD>(n);
        bytes.insert(bytes.end(), {BYTE(dw), BYTE(dw >> 8), BYTE(dw >> 16), BYTE(dw >> 24)});
    }
    return bytes;
}

// A left side whose default slider holds two panes stacked behind an inner
// slider, the panes and a tab group in the dock list, one pane hidden at
// the bottom and one closed MDI-tab pane: each number's index is what the
// damage table below refers to.
const std::vector<int> golden = {
    0, 4,                                                        // 0 fixed tabbed bars, 1 dock entries
    0, 0x1000, 1, 1, -1, 160, 0, 164, 316, 1, 2, 4, 1, 0, 0,    // 2 default slider
    0, 0, 0, 1,                                                  // 17 root: no panes, no slider, first child
    301, 302, 2,                                                 // 21 child: two panes, slider 2
    0, 1, 2, -1, 0, 150, 160, 154, 1, 1, 4, 0, 0, 0,             // 24 inner slider
    0, 0, 0,                                                     // 38 no grandchildren, no second child
    2, 301, 302,                                                 // 41 the manager's panes
    1, 301, 1, 302, 1, -1, 303,                                  // 44 panes and a tab group
    0,                                                           // 51 mini frames
    1, 304, 0x8000, 1, 0, 0, 300, 640, 440, 1, 1, 1,             // 52 auto-hide record
    1, 305};                                                     // 64 closed panes

// The same layout as the golden numbers, built through the fields. Some numbers there are set by
// no line here, such as the -1 at index 6 and the three 1s at 61 to 63, so this also checks what
// the record's defaults and Write supply for them.
Record GoldenRecord()
{
    Record record;
    Record::DockEntry slider;
    slider.kind = Record::kindSlider;
    slider.slider.barAlignment = Record::alignLeft;
    slider.slider.barVisible = TRUE;
    slider.slider.id = 1;
    slider.slider.rect = {160, 0, 164, 316};
    slider.slider.visible = TRUE;
    slider.slider.style = Record::sliderVertical;
    slider.slider.thickness = 4;
    slider.slider.isDefault = TRUE;
    // The manager's tree is what makes the stream go on after the slider's own numbers: root at
    // index 17, its child at 21, the pane list at 41.
    slider.slider.manager = std::make_shared<Record::ManagerRecord>();
    auto child = std::make_shared<Record::ContainerRecord>();
    child->firstPaneId = 301;
    child->secondPaneId = 302;
    // The node names its slider by id and the slider repeats that id at line's end of its own
    // data; both must be 2, as Read refuses a pair that differs.
    child->sliderId = 2;
    child->slider = std::make_shared<Record::SliderRecord>();
    child->slider->barVisible = TRUE;
    child->slider->id = 2;
    child->slider->rect = {0, 150, 160, 154};
    child->slider->visible = TRUE;
    child->slider->style = Record::sliderHorizontal;
    child->slider->thickness = 4;
    slider.slider.manager->root.firstChild = child;
    slider.slider.manager->panes = {{301, 0}, {302, 0}};
    record.dockList.push_back(slider);
    // The kind is left at its default, which must be a pane for the 1 in front of each entry at
    // 44, 46 and 48. The third entry has tabbedPaneId, stored as -1, followed by the id of its
    // first tab, 303.
    for (Record::PaneEntry pane : {Record::PaneEntry{301, 0}, {302, 0}, {Record::tabbedPaneId, 303}})
    {
        Record::DockEntry entry;
        entry.pane = pane;
        record.dockList.push_back(entry);
    }
    Record::AutoHideRecord hidden;
    hidden.id = 304;
    hidden.alignment = Record::alignBottom;
    hidden.visible = TRUE;
    hidden.rect = {0, 300, 640, 440};
    record.autoHide.push_back(hidden);
    record.closedPaneIds = {305};
    return record;
}

// Bytes put together piece by piece: 32-bit numbers, 16-bit words and text.
class Builder
{
public:
    // Each method appends at the end and returns the builder itself, so the order of calls in a
    // chain is the order of the bytes.
    Builder& Numbers(const std::vector<int>& numbers)
    {
        const Bytes more = StreamOf(numbers);
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    Builder& Raw(const Bytes& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // Keeps the low 16 bits, low byte first: 0x8001 becomes 01 80.
    Builder& Word(int nValue)
    {
        bytes.insert(bytes.end(), {BYTE(nValue), BYTE(nValue >> 8)});
        return *this;
    }
    // A class as an archive writes it the first time.
    Builder& NewClass(const std::string& name, int nSchema = Record::miniFrameSchema)
    {
        // Tag 0xFFFF announces a class not yet seen; the schema, the name's length and its
        // characters follow, without a terminating zero. Later objects of the class need only a
        // tag of 0x8000 plus its index.
        Word(0xFFFF).Word(nSchema).Word(static_cast<int>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        return *this;
    }
    // Callers copy this out at the end of a chain. Binding a reference to it instead would dangle
    // once the temporary Builder is gone.
    Bytes bytes;
};

// A visible popup frame with a caption (WS_POPUP | WS_CAPTION | WS_VISIBLE).
const int frameStyle = int(0x90C00000u);

// Three floating frames: Log alone (pinned), Tools and Find through a
// container tree (hidden), and a tab group of Output and Errors alone,
// whose class is named by its archive index. Each tag, rectangle and flag
// goes where its comment says.
Builder MiniFrameStream(const std::string& firstClass = Record::miniFrameClass, int nThirdTag = 0x8001,
                        int nGroupTag = 0xFFFF)
{
    // Classes and objects share one run of indexes starting at 1, in the order they are written.
    // The first frame takes 1 for its class and 2 for itself, the second 3 and 4, and the third
    // reuses class 1 and takes only 5. That leaves 6 and 7 for the tab group's class and object.
    Builder out;
    // No fixed tabbed bars, no dock entries, three mini frames.
    out.Numbers({0, 0, 3});
    out.NewClass(firstClass).Numbers({frameStyle, 300, 200, 600, 360, 1, 402, 3, 1}); // class 1, frame 2
    out.NewClass(Record::multiMiniFrameClass)                                       // class 3, frame 4
        .Numbers({frameStyle, 40, 50, 340, 450, 0, 0, 2, 0})
        .Numbers({0, 0, 0, 1, 411, 412, 2, 0, 1, 2, -1, 0, 150, 300, 154, 1, 1, 4, 0, 0, 0, 0, 0, 0, 2, 411, 412});
    // 0x8001 is the class bit 0x8000 with index 1, so this frame is of the first frame's class.
    // The damage tests pass other tags here and leave the rest of the bytes alone.
    out.Word(nThirdTag) // frame 5
        .Numbers({frameStyle, 700, 100, 900, 300, 1, -1})
        .Numbers({2, 403, 404});
    // 0xFFFF stands for writing the class in full. Any other value goes out as the bare tag in its
    // place, with the same group data after it.
    if (nGroupTag == 0xFFFF)
        out.NewClass(CVrxPTabbedPaneRecord::defaultClass, 0xFFFF); // class 6, group 7
    else
        out.Word(nGroupTag);
    // The group's own fields come first, then its tab data: a tab count, a label and five numbers
    // for each tab, the active tab and the location. The closing 2 and 0 belong to the frame
    // again, as its button flags and pinned flag.
    out.Numbers({0, 1, 700, 100, 900, 300, 0, 0, 0, 0, 1, 1, 0})
        .Numbers({2})
        .Raw({6, 'O', 'u', 't', 'p', 'u', 't'})
        .Numbers({1, 403, 1, -1, -1})
        .Raw({4, 'F', 'i', 'n', 'd'})
        .Numbers({0, 404, 1, -1, -1, 0, 0})
        .Numbers({2, 0});
    // The empty auto-hide and closed pane sections; without them the stream would count as cut
    // short.
    out.Numbers({0, 0});
    return out;
}

// A record that no stream yields, to see that a refused read leaves it.
Record Untouched()
{
    // The list is not empty, so a Read that clears the record before it fails is noticed as well
    // as one that fills in part of it.
    Record record;
    record.closedPaneIds = {77, 78};
    return record;
}

// Looks at all five sections, since a failed read might have stored an early one before it met the
// damage.
bool IsUntouched(const Record& record)
{
    return record.fixedTabbedBars.empty() && record.dockList.empty() && record.miniFrames.empty() &&
           record.autoHide.empty() && record.closedPaneIds == std::vector<int>{77, 78};
}

// A chain of nodes, each the first child of the one before.
Record NestedRecord(int nNodes)
{
    // The root counts as the first node, so the loop adds nNodes - 1 children: for 3 it makes a
    // child and a grandchild. Only the last node names a pane.
    Record record;
    Record::DockEntry entry;
    entry.kind = Record::kindSlider;
    entry.slider.thickness = 4;
    entry.slider.isDefault = TRUE;
    entry.slider.manager = std::make_shared<Record::ManagerRecord>();
    // Points into the manager that entry holds, and the tree is finished before entry is copied
    // into the dock list, so the result does not depend on how that copy shares the manager.
    Record::ContainerRecord* pNode = &entry.slider.manager->root;
    for (int i = 1; i < nNodes; i++)
    {
        pNode->firstChild = std::make_shared<Record::ContainerRecord>();
        pNode = pNode->firstChild.get();
    }
    pNode->firstPaneId = 400;
    record.dockList.push_back(entry);
    return record;
}
} // namespace

TEST(DockStateRecordTest, WritesTheseBytes)
{
    EXPECT_EQ(StreamOf({0, 0, 0, 0, 0}), Record().Write()) << "five zero counts for a frame with nothing docked";
    EXPECT_EQ(StreamOf(golden), GoldenRecord().Write());
}

TEST(DockStateRecordTest, ReadsTheGoldenStream)
{
    // Fields are checked one by one before the round trip at the end, because a reader and writer
    // that swapped the same two fields would still give back equal bytes.
    const Bytes bytes = StreamOf(golden);
    Record record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
    ASSERT_EQ(4u, record.dockList.size());
    const Record::SliderRecord& slider = record.dockList[0].slider;
    EXPECT_EQ(Record::kindSlider, record.dockList[0].kind);
    EXPECT_EQ(DWORD(Record::alignLeft), slider.barAlignment);
    EXPECT_EQ(164, slider.rect.right);
    ASSERT_NE(nullptr, slider.manager);
    const Record::ContainerRecord& root = slider.manager->root;
    EXPECT_EQ(0, root.firstPaneId);
    EXPECT_EQ(nullptr, root.secondChild);
    ASSERT_NE(nullptr, root.firstChild);
    EXPECT_EQ(301, root.firstChild->firstPaneId);
    EXPECT_EQ(302, root.firstChild->secondPaneId);
    ASSERT_NE(nullptr, root.firstChild->slider);
    EXPECT_EQ(DWORD(Record::sliderHorizontal), root.firstChild->slider->style);
    EXPECT_EQ(154, root.firstChild->slider->rect.bottom);
    ASSERT_EQ(2u, slider.manager->panes.size());
    EXPECT_EQ(302, slider.manager->panes[1].id);
    EXPECT_EQ(Record::tabbedPaneId, record.dockList[3].pane.id);
    EXPECT_EQ(303, record.dockList[3].pane.firstTabId);
    ASSERT_EQ(1u, record.autoHide.size());
    EXPECT_EQ(Record::alignBottom, record.autoHide[0].alignment);
    EXPECT_EQ(440, record.autoHide[0].rect.bottom);
    EXPECT_EQ(std::vector<int>{305}, record.closedPaneIds);
    EXPECT_EQ(bytes, record.Write()) << "what was read is written back as the same bytes";
}

TEST(DockStateRecordTest, ClosedPanesAreReadOnlyFromTheVersionThatCarriesThem)
{
    Bytes bytes = StreamOf(golden);
    Record older;
    ASSERT_TRUE(older.Read(bytes.data(), bytes.size(), FALSE));
    EXPECT_TRUE(older.closedPaneIds.empty()) << "the last section is left unread";
    // One stray byte separates the two modes. With FALSE, reading stops after the auto-hide
    // section and whatever follows is ignored; with TRUE, the stream must end exactly where the
    // closed panes do.
    bytes.push_back(0);
    Record record = Untouched();
    EXPECT_TRUE(Record().Read(bytes.data(), bytes.size(), FALSE)) << "nothing after the fourth section is read";
    EXPECT_FALSE(record.Read(bytes.data(), bytes.size(), TRUE)) << "a byte after the last section";
    EXPECT_TRUE(IsUntouched(record));
}

TEST(DockStateRecordTest, RefusesEveryShortenedStream)
{
    const Bytes bytes = StreamOf(golden);
    // Covers cuts inside a number as well as between sections. At 256 bytes the first four
    // sections are whole and only the closed pane count is absent, which is still a refusal with
    // TRUE.
    for (size_t n = 0; n < bytes.size(); n++)
    {
        // A new record each round, so that a change made by one length cannot show up under
        // another.
        Record record = Untouched();
        EXPECT_FALSE(record.Read(bytes.data(), n, TRUE)) << n << " bytes";
        EXPECT_TRUE(IsUntouched(record)) << n << " bytes";
    }
}

TEST(DockStateRecordTest, RefusesADamagedNumberWhole)
{
    // Each row replaces one number of the golden stream, addressed by its index there. Adding or
    // removing a golden number means shifting the indexes after it. For example, row 7 puts left
    // at 200 while right stays 164, and row 21 turns 301 into -1, so that the following 302 is
    // taken as a tab count.
    const struct
    {
        const char* what;
        size_t index;
        int value;
    } damage[] = {
        {"a fixed tabbed bar count beyond the end", 0, 1000000},
        {"a dock count beyond the end", 1, 1000000},
        {"a negative dock count", 1, -1},
        {"a kind that is neither slider nor pane", 2, 2},
        {"bits beside the sides in the base bar's record", 3, 0x1001},
        {"a bar visible flag of 2", 4, 2},
        {"a slider rectangle that runs backwards", 7, 200},
        {"a slider style of both orientations", 12, 3},
        {"a slider of negative thickness", 13, -4},
        {"a dock list slider that is not a default slider", 14, 0},
        {"a child flag of 2", 20, 2},
        {"a tab group in a container whose tab count runs past the end", 21, -1},
        {"an inner slider that names another id than its node", 26, 5},
        {"an inner slider that claims to be a default slider", 35, 1},
        {"a manager pane count beyond the end", 41, 500},
        {"a mini frame count with no frame behind it", 51, 1},
        {"an auto-hide record at two sides", 54, 0x3000},
        {"an auto-hide visible flag of 7", 55, 7},
        {"an auto-hide id count beyond the end", 56, 100000},
        {"a closed pane count beyond the end", 64, 3},
    };
    for (const auto& fault : damage)
    {
        std::vector<int> numbers = golden;
        // Guards the write below against an index that no longer fits the golden list.
        ASSERT_LT(fault.index, numbers.size());
        numbers[fault.index] = fault.value;
        const Bytes bytes = StreamOf(numbers);
        Record record = Untouched();
        EXPECT_FALSE(record.Read(bytes.data(), bytes.size(), TRUE)) << fault.what;
        EXPECT_TRUE(IsUntouched(record)) << fault.what;
    }
}

TEST(DockStateRecordTest, ATreeDeeperThanAnyDockSiteIsRefused)
{
    // The limit is checked on both sides: exactly maxTreeDepth nodes must pass and survive the
    // round trip, and one more must be refused.
    const Bytes deepest = NestedRecord(Record::maxTreeDepth).Write();
    Record record;
    ASSERT_TRUE(record.Read(deepest.data(), deepest.size(), TRUE));
    EXPECT_EQ(deepest, record.Write());

    const Bytes deeper = NestedRecord(Record::maxTreeDepth + 1).Write();
    // The record still holds the tree just read, so it is reset before the refusal is checked.
    record = Untouched();
    EXPECT_FALSE(record.Read(deeper.data(), deeper.size(), TRUE));
    EXPECT_TRUE(IsUntouched(record));
}

TEST(DockStateRecordTest, MiniFramesAreObjectsOfTheirTwoClasses)
{
    const Bytes bytes = MiniFrameStream().bytes;
    Record record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
    ASSERT_EQ(3u, record.miniFrames.size());
    const Record::MiniFrameRecord& log = record.miniFrames[0];
    EXPECT_FALSE(log.multi);
    EXPECT_EQ(DWORD(frameStyle), log.style);
    EXPECT_EQ(360, log.rect.bottom);
    EXPECT_TRUE(log.visible);
    EXPECT_TRUE(log.pinned);
    EXPECT_EQ(3u, log.buttonFlags);
    EXPECT_EQ(402, log.pane.id);
    EXPECT_EQ(nullptr, log.tabbed);
    const Record::MiniFrameRecord& tools = record.miniFrames[1];
    EXPECT_TRUE(tools.multi);
    EXPECT_FALSE(tools.visible);
    EXPECT_EQ(2u, tools.buttonFlags);
    ASSERT_NE(nullptr, tools.manager);
    ASSERT_NE(nullptr, tools.manager->root.firstChild);
    EXPECT_EQ(411, tools.manager->root.firstChild->firstPaneId);
    EXPECT_EQ(412, tools.manager->root.firstChild->secondPaneId);
    ASSERT_EQ(2u, tools.manager->panes.size());
    const Record::MiniFrameRecord& output = record.miniFrames[2];
    EXPECT_FALSE(output.multi) << "index 1 names the one-pane class";
    EXPECT_FALSE(output.pinned);
    EXPECT_EQ(Record::tabbedPaneId, output.pane.id);
    EXPECT_EQ(403, output.pane.firstTabId);
    ASSERT_NE(nullptr, output.tabbed);
    EXPECT_EQ((std::vector<int>{403, 404}), output.tabbed->tabIds);
    CVrxPTabbedPaneRecord::Fields group;
    group.barVisible = TRUE;
    group.floatRect = {700, 100, 900, 300};
    group.floating = 1;
    EXPECT_EQ(CVrxPTabbedPaneRecord::MakeObject(group), output.tabbed->object) << "the group as its class's object";
    EXPECT_EQ(-1, output.tabbed->activeTab) << "its tab window's data says which tab shows";
    // The 64 bytes are 4 for the tab count, 7 for the label Output with its length byte, 20 for
    // its five numbers, 5 for Find, 20 for its numbers, and 8 for the active tab and location.
    EXPECT_EQ(64u, output.tabbed->tabData.size()) << "the group's tab data, Find closed in it";
    EXPECT_EQ(bytes, record.Write()) << "the writer numbers classes and frames as the reader does";
}

// A layout stored before frames held their style, button flags and tab
// groups is read, and written again in today's form.
TEST(DockStateRecordTest, AFrameOfTheFirstSchemaIsStillRead)
{
    // In this schema a frame is its rectangle, two flags and the pane, with no style in front and
    // no button flags behind. A tab group is only -1 and its first tab's id, without a count or a
    // group object, which is why tabbed stays null below. The second frame refers to class 1 and
    // so has that class's schema too.
    const Bytes bytes = Builder()
                            .Numbers({0, 0, 2})
                            .NewClass(Record::miniFrameClass, Record::firstMiniFrameSchema)
                            .Numbers({300, 200, 600, 360, 1, 1, 402})
                            .Word(0x8001)
                            .Numbers({700, 100, 900, 300, 0, 0, -1, 403})
                            .Numbers({0, 0})
                            .bytes;
    Record record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
    ASSERT_EQ(2u, record.miniFrames.size());
    const RECT& rect = record.miniFrames[0].rect;
    EXPECT_EQ((std::vector<LONG>{300, 200, 600, 360}), (std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}));
    EXPECT_TRUE(record.miniFrames[0].pinned);
    EXPECT_EQ(402, record.miniFrames[0].pane.id);
    EXPECT_FALSE(record.miniFrames[1].visible);
    EXPECT_EQ(Record::tabbedPaneId, record.miniFrames[1].pane.id);
    EXPECT_EQ(403, record.miniFrames[1].pane.firstTabId);
    EXPECT_EQ(nullptr, record.miniFrames[1].tabbed);

    // Write uses the present form, so its bytes cannot equal the ones read; the check is that a
    // second read finds the same pane and flag.
    const Bytes again = record.Write();
    Record reread;
    ASSERT_TRUE(reread.Read(again.data(), again.size(), TRUE));
    ASSERT_EQ(2u, reread.miniFrames.size());
    EXPECT_EQ(402, reread.miniFrames[0].pane.id);
    EXPECT_TRUE(reread.miniFrames[0].pinned);
}

TEST(DockStateRecordTest, AMiniFrameOfAnotherClassOrIndexIsRefused)
{
    // The rows built by MiniFrameStream differ from the accepted stream in one tag or class name.
    // The rows built by hand hold a single frame, so their numbers run: style, four of rectangle,
    // visible, pane, button flags, pinned, then whatever the case adds and the two empty sections.
    const struct
    {
        const char* what;
        Bytes bytes;
    } damage[] = {
        {"a foreign class", MiniFrameStream("CVrxPToolBar").bytes},
        {"a class name cut short", MiniFrameStream("CVrxPMiniFrame").bytes},
        {"a reference to a frame, not a class", MiniFrameStream(Record::miniFrameClass, 0x8002).bytes},
        {"a reference past the classes written", MiniFrameStream(Record::miniFrameClass, 0x8009).bytes},
        {"a reference to the frame object itself", MiniFrameStream(Record::miniFrameClass, 0x0002).bytes},
        {"a null object", MiniFrameStream(Record::miniFrameClass, 0).bytes},
        {"the archive's long index form", MiniFrameStream(Record::miniFrameClass, 0x7FFF).bytes},
        {"a tab group of a frame's class", MiniFrameStream(Record::miniFrameClass, 0x8001, 0x8001).bytes},
        {"a tab group of a class never written", MiniFrameStream(Record::miniFrameClass, 0x8001, 0x8006).bytes},
        {"a tab group that is a frame written before", MiniFrameStream(Record::miniFrameClass, 0x8001, 2).bytes},
        {"another schema", Builder().Numbers({0, 0, 1}).NewClass(Record::miniFrameClass, 3)
                               .Numbers({0, 0, 0, 10, 10, 1, 402, 0, 0, 0, 0}).bytes},
        {"a pinned flag of 2", Builder().Numbers({0, 0, 1}).NewClass(Record::miniFrameClass)
                                   .Numbers({0, 0, 0, 10, 10, 1, 402, 0, 2, 0, 0}).bytes},
        {"a frame rectangle that runs backwards", Builder().Numbers({0, 0, 1}).NewClass(Record::miniFrameClass)
                                                      .Numbers({0, 20, 0, 10, 10, 1, 402, 0, 0, 0, 0}).bytes},
        {"a multi-pane frame naming a pane", Builder().Numbers({0, 0, 1}).NewClass(Record::multiMiniFrameClass)
                                                 .Numbers({0, 0, 0, 10, 10, 1, 402, 0, 0})
                                                 .Numbers({0, 0, 0, 0, 0, 0, 0, 0}).bytes},
        {"a tab group of no tabs", Builder().Numbers({0, 0, 1}).NewClass(Record::miniFrameClass)
                                       .Numbers({0, 0, 0, 10, 10, 1, -1, 0, 0, 0}).bytes},
    };
    for (const auto& fault : damage)
    {
        Record record = Untouched();
        EXPECT_FALSE(record.Read(fault.bytes.data(), fault.bytes.size(), TRUE)) << fault.what;
        EXPECT_TRUE(IsUntouched(record)) << fault.what;
    }
    // The cuts here also fall inside tags, class names and labels, which the golden stream of
    // plain numbers does not have.
    const Bytes bytes = MiniFrameStream().bytes;
    for (size_t n = 0; n < bytes.size(); n++)
    {
        Record record = Untouched();
        EXPECT_FALSE(record.Read(bytes.data(), n, TRUE)) << n << " bytes";
        EXPECT_TRUE(IsUntouched(record)) << n << " bytes";
    }
}

namespace
{
// A tab window's data with a short label, a UTF-16 one and one of the
// 16-bit length form, each followed by its five numbers; then the active
// tab and the location.
Bytes FixedTabData()
{
    // 300 characters do not fit the one-byte length, so the label below is written as FF and a
    // 16-bit length: 2C 01 is 0x012C, or 300.
    const Bytes longLabel(300, 'x');
    // The UTF-16 label starts with the marker FF FE FF, and its length 2 counts characters, so
    // four bytes follow.
    return Builder()
        .Numbers({3})
        .Raw({3, 'L', 'o', 'g'})
        .Numbers({1, 501, 1, -1, -1})
        .Raw({0xFF, 0xFE, 0xFF, 2, 'O', 0, 'u', 0})
        .Numbers({0, 502, 0, 0xFF, -1})
        .Raw({0xFF, 0x2C, 0x01})
        .Raw(longLabel)
        .Numbers({1, 503, 1, -1, 0xFF00})
        .Numbers({2, 1})
        .bytes;
}

// The tab data follows the bar's id with no size in front of it, so a reader finds its end only by
// walking the labels and numbers. The four zeros are the remaining sections' counts.
Bytes FixedTabbedStream(const Bytes& tabData)
{
    return Builder().Numbers({1, 500}).Raw(tabData).Numbers({0, 0, 0, 0}).bytes;
}
} // namespace

TEST(DockStateRecordTest, AFixedTabbedBarKeepsItsTabWindowsData)
{
    const Bytes bytes = FixedTabbedStream(FixedTabData());
    Record record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
    ASSERT_EQ(1u, record.fixedTabbedBars.size());
    EXPECT_EQ(500, record.fixedTabbedBars[0].id);
    // A byte too many or too few here would shift every section behind it.
    EXPECT_EQ(FixedTabData(), record.fixedTabbedBars[0].tabData) << "the tab data ends after the location";
    EXPECT_TRUE(record.dockList.empty());
    EXPECT_EQ(bytes, record.Write());
    for (size_t n = 0; n < bytes.size(); n++)
        EXPECT_FALSE(Record().Read(bytes.data(), n, TRUE)) << n << " bytes";
}

TEST(DockStateRecordTest, RefusesDamagedTabLabels)
{
    // Only the label is damaged; the numbers around it are good. The third row claims 0x3FFFFFFF
    // characters, whose doubled size still fits an int, so it has to be compared with the bytes
    // left. The last claims 200 characters where 45 bytes remain.
    const struct
    {
        const char* what;
        Bytes label;
    } damage[] = {
        {"the UTF-16 marker twice", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0}},
        {"a 32-bit length past INT_MAX", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"a UTF-16 length past the end", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F}},
        {"a length past the end", {200, 'a'}},
    };
    for (const auto& fault : damage)
    {
        // The five numbers of the one tab, then active tab 0 and location 0, as in a well-formed
        // stream.
        const Bytes tabData = Builder().Numbers({1}).Raw(fault.label).Numbers({1, 501, 1, -1, -1, 0, 0}).bytes;
        const Bytes bytes = FixedTabbedStream(tabData);
        Record record = Untouched();
        EXPECT_FALSE(record.Read(bytes.data(), bytes.size(), TRUE)) << fault.what;
        EXPECT_TRUE(IsUntouched(record)) << fault.what;
    }
}
