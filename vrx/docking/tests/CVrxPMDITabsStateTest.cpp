/*
 * Checks the stored form of an MDI frame's tabs, tab groups and plain child windows: a state turns
 * into bytes and back without loss, and bytes that break a rule are refused. States are built by
 * helpers, written with Bytes, sometimes damaged, and handed to Read with a flag for pane ids and
 * the class allowed for document objects. A refused read must leave the earlier state untouched,
 * so many tests first load a good state and compare its bytes afterwards. Several tests let two
 * owners share one object while writing and must release one of them before the states are
 * destroyed.
 */
#include "docking/mdi/CVrxPMDITabsState.h"

#include "collections/CObList.h"
#include "collections/CStringArray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Counts how many were made: a class no application named must never be.
class CountedDocumentObject : public CObject
{
    // Lets an archive create the class from its stored name, which is what the tests on foreign
    // objects need: without it the bytes could not bring one into being.
    DECLARE_SERIAL(CountedDocumentObject)
public:
    // Runs for objects made by the tests themselves as well, so the count is set back to zero
    // before the reads that are judged by it.
    CountedDocumentObject() { made++; }
    static int made;
};
IMPLEMENT_SERIAL(CountedDocumentObject, CObject, 1)
int CountedDocumentObject::made = 0;

// A document that owns the object its own stored form holds.
class OwningDocumentObject : public CObject
{
    DECLARE_SERIAL(OwningDocumentObject)
public:
    // The inner object goes through the same archive as the document. If that archive has already
    // written it, only a reference goes out, and reading gives the pointer of the object loaded
    // before. This object would then own something that another document owns too.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteObject(inner.get());
        else
            inner.reset(ar.ReadObject(nullptr));
    }
    std::unique_ptr<CObject> inner;
};
IMPLEMENT_SERIAL(OwningDocumentObject, CObject, 1)

namespace
{
using State = CVrxPMDITabsState;
using Bytes = std::vector<BYTE>;

// The class the application of these tests names for its documents.
const CRuntimeClass* const documentClass = RUNTIME_CLASS(CStringArray);

// Lowest byte first, whatever the machine. The shift works on the unsigned value, so -1 gives four
// bytes of 0xFF.
void PutInt(Bytes& bytes, int n)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back(static_cast<BYTE>(static_cast<unsigned>(n) >> (8 * i)));
}

// One length byte, then the characters without a closing zero: the eight characters of the
// document name take nine bytes. One byte for the length limits this to short texts.
void PutString(Bytes& bytes, const std::string& text)
{
    bytes.push_back(static_cast<BYTE>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// One strip of MDI tabs with one tab, written out by hand.
Bytes OneTabStrip()
{
    // Written without the class under test, so that a change which alters reading and writing
    // alike still shows. The whole comes to 131 bytes: 32 of options, 24 of modes, 12 for the
    // strip's head, 9 for the name, 4 for the object flag, 2 for the label and 48 for the rest.
    Bytes bytes;
    for (int n : {1, 3, 1, 0, 0, 1, 1, 3})
        PutInt(bytes, n);
    for (int n : {1, 0, 1, 0, 40, 40})
        PutInt(bytes, n);
    for (int n : {1, 0, 0})
        PutInt(bytes, n);
    PutString(bytes, "c:\\a.txt");
    PutInt(bytes, 0);
    PutString(bytes, "A");
    for (int n : {0, -1, 7, 0, 0, 1, 1, 3, 10, 20, 610, 450})
        PutInt(bytes, n);
    return bytes;
}

// Two groups of two tabs, side by side: the first spans 0 to 300, the second 300 to 600. Only the
// second is the active group, and the tabs of one group share their resize edge, as reading
// demands. The tabs differ in colour and pane id, so that a value given to the wrong tab shows.
State TwoGroups()
{
    State state;
    state.groupsOn = TRUE;
    state.tabsShown = TRUE;
    state.arrangement = 1;
    for (int g = 0; g < 2; g++)
    {
        State::TabWindow group;
        group.activeGroup = g == 1;
        group.windowRect = {g * 300, 0, g * 300 + 300, 400};
        group.palette = {RGB(1, 2, 3), RGB(200, 100, 50)};
        for (int t = 0; t < 2; t++)
        {
            State::Tab tab;
            tab.document.name = ("doc" + std::to_string(g) + std::to_string(t)).c_str();
            tab.label = ("Doc " + std::to_string(t)).c_str();
            tab.resizeEdge = g == 0 ? 1 : 0;
            tab.color = t == 0 ? State::noColor : static_cast<int>(RGB(9, 8, 7));
            tab.paneId = t == 0 ? State::noPane : 32804;
            group.tabs.push_back(std::move(tab));
        }
        group.active = 1;
        state.tabWindows.push_back(std::move(group));
    }
    auto* pNames = new CStringArray;
    pNames->Add("first view");
    pNames->Add("second view");
    // The document takes the array over and deletes it. It is the only document here with an
    // object; the ownership tests reuse this very place.
    state.tabWindows[0].tabs[1].document.object.reset(pNames);
    return state;
}

State PlainChildren()
{
    State state;
    for (int i = 0; i < 3; i++)
    {
        State::Child child;
        child.document.name = ("file" + std::to_string(i)).c_str();
        child.normalPosition = {10 * i, 10 * i, 200 + 10 * i, 150 + 10 * i};
        // The last child is the maximised and active one, 3 being the show command for maximised;
        // the others are shown normally.
        child.showCmd = i == 2 ? 3 : 1;
        child.active = i == 2;
        child.paneId = State::noPane;
        state.children.push_back(std::move(child));
    }
    return state;
}
} // namespace

TEST(MDITabsStateTest, ReadsAStripOfTabsWrittenByHandAndWritesTheSameBytes)
{
    State state;
    // TRUE says that the bytes carry pane ids, as they do here with 7.
    ASSERT_TRUE(state.Read(OneTabStrip(), TRUE, documentClass));
    EXPECT_EQ(1, state.options.location);
    EXPECT_EQ(3, state.options.style);
    EXPECT_EQ(3, state.options.borderSize);
    EXPECT_TRUE(state.mdiTabsOn);
    EXPECT_FALSE(state.groupsOn);
    EXPECT_EQ(40, state.newGroupZone);
    ASSERT_EQ(1u, state.tabWindows.size());
    const State::TabWindow& strip = state.tabWindows[0];
    EXPECT_EQ(0, strip.active);
    ASSERT_EQ(1u, strip.tabs.size());
    EXPECT_STREQ("c:\\a.txt", strip.tabs[0].document.name);
    EXPECT_EQ(nullptr, strip.tabs[0].document.object);
    EXPECT_STREQ("A", strip.tabs[0].label);
    EXPECT_EQ(State::noColor, strip.tabs[0].color);
    EXPECT_EQ(7, strip.tabs[0].paneId);
    EXPECT_TRUE(strip.tabListButton);
    EXPECT_EQ(610, strip.windowRect.right);
    // Reading alone could overlook a value. Writing the state again and comparing all bytes covers
    // also the fields that have no check of their own.
    EXPECT_EQ(OneTabStrip(), state.Bytes());
}

TEST(MDITabsStateTest, GroupsAndPlainChildrenComeBackAsTheyWereWritten)
{
    State groups = TwoGroups();
    State read;
    ASSERT_TRUE(read.Read(groups.Bytes(), TRUE, documentClass));
    EXPECT_EQ(groups.Bytes(), read.Bytes());
    EXPECT_EQ(-1, read.options.borderSize) << "the base look's border size, left to the tab window";
    ASSERT_EQ(2u, read.tabWindows.size());
    EXPECT_TRUE(read.tabWindows[1].activeGroup);
    const auto* pNames = dynamic_cast<const CStringArray*>(read.tabWindows[0].tabs[1].document.object.get());
    ASSERT_NE(nullptr, pNames) << "the document's object is read back as its class";
    EXPECT_STREQ("second view", pNames->GetAt(1));
    EXPECT_EQ(32804, read.tabWindows[1].tabs[1].paneId);

    State plain = PlainChildren();
    // Goes into the state that still holds the two groups, so that leftovers of the earlier read
    // would show.
    ASSERT_TRUE(read.Read(plain.Bytes(), TRUE, documentClass));
    EXPECT_EQ(plain.Bytes(), read.Bytes());
    EXPECT_TRUE(read.tabWindows.empty()) << "nothing of the earlier state stays";
    ASSERT_EQ(3u, read.children.size());
    EXPECT_EQ(3, read.children[2].showCmd);
    // The third child has index 2, so its bottom is 150 + 10 * 2 = 170.
    EXPECT_EQ(170, read.children[2].normalPosition.bottom);
}

TEST(MDITabsStateTest, OlderStateWithoutPaneIdsReadsThemAsNone)
{
    State one;
    one.children.push_back(std::move(PlainChildren().children[0]));
    // A real pane id, so that the noPane read from the shortened bytes can't be the stored value
    // coming through.
    one.children[0].paneId = 32804;
    const Bytes current = one.Bytes();
    // The only child's pane id is the last four bytes; without them the
    // state is as an older writer left it.
    const Bytes older(current.begin(), current.end() - 4);
    State read;
    ASSERT_TRUE(read.Read(older, FALSE, documentClass));
    ASSERT_EQ(1u, read.children.size());
    EXPECT_EQ(State::noPane, read.children[0].paneId);
    EXPECT_STREQ("file0", read.children[0].document.name);
    // The flag must fit the bytes in both directions: read without pane ids, the four bytes left
    // over at the end refuse the state, and read with them, the four missing ones do.
    EXPECT_FALSE(read.Read(current, FALSE, documentClass)) << "pane ids are more than an older reader takes";
    EXPECT_FALSE(read.Read(older, TRUE, documentClass)) << "and an older state is short for a current reader";
    EXPECT_EQ(State::noPane, read.children[0].paneId) << "a refused read leaves the state";
}

TEST(MDITabsStateTest, DamagedStateIsRefusedWholeAndLeavesTheStateAsItWas)
{
    const Bytes good = OneTabStrip();
    // Offsets in OneTabStrip: the options take 0-31, the modes 32-55, the
    // strip's count, active and active-group flag 56-67, the document name
    // 68-76, hasObject 77-80, the label 81-82, then edge, colour, pane id,
    // automatic colours, palette count, list button, reorder, border and the
    // rectangle, four bytes each.
    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // Makes a damage that overwrites four bytes in place and keeps the length, so that the value
    // is at fault and not the size. Offset and number are captured by copy, since the result
    // outlives the call.
    auto setInt = [](size_t offset, int n) {
        return [offset, n](Bytes& bytes) {
            for (int i = 0; i < 4; i++)
                bytes[offset + i] = static_cast<BYTE>(static_cast<unsigned>(n) >> (8 * i));
        };
    };
    // Each entry breaks one rule in bytes that are otherwise good. An active index of 1 is refused
    // because the strip's single tab has index 0, and a palette count of 1000 because only 28
    // bytes follow it. A right edge of 5 lies left of the left edge at 10.
    const std::vector<Case> cases = {
        {"a byte more", [](Bytes& bytes) { bytes.push_back(0); }},
        {"close button neither 0 nor 1", setInt(8, 2)},
        {"a border size below the look's default", setInt(28, -2)},
        {"arrangement 3", setInt(44, 3)},
        {"negative tab count", setInt(56, -1)},
        {"a tab count beyond any screen", setInt(56, 0x7FFFFFFF)},
        {"active tab past the tabs", setInt(60, 1)},
        {"no active tab among tabs", setInt(60, -1)},
        {"hasObject 2", setInt(77, 2)},
        {"hasObject 1 without an object", setInt(77, 1)},
        {"resize edge 3", setInt(83, 3)},
        {"a colour with a high byte", setInt(87, 0x01000000)},
        {"pane id below none", setInt(91, -2)},
        {"palette count past the data", setInt(99, 1000)},
        {"right edge left of the left", setInt(123, 5)},
    };
    for (const Case& one : cases)
    {
        Bytes bytes = good;
        one.damage(bytes);
        State state;
        // Loaded with the good bytes first, so that a refused read which had already changed
        // something would show in the comparison.
        ASSERT_TRUE(state.Read(good, TRUE, documentClass));
        EXPECT_FALSE(state.Read(bytes, TRUE, documentClass)) << one.what;
        EXPECT_EQ(good, state.Bytes()) << one.what;
    }
    // Every shorter beginning, from no bytes to 130 of the 131, must be refused. The loop stops
    // before the full length, which is the valid state.
    for (size_t n = 0; n < good.size(); n++)
    {
        State state;
        EXPECT_FALSE(state.Read(Bytes(good.begin(), good.begin() + n), TRUE, documentClass)) << "cut at " << n;
        EXPECT_EQ(State().Bytes(), state.Bytes()) << "cut at " << n;
    }
}

TEST(MDITabsStateTest, DamageAcrossEntriesIsRefused)
{
    struct Case
    {
        const char* what;
        std::function<void(State&)> damage;
    };
    // These rules hold between entries, or for a single child, and the damage is done to the state
    // before it is written. The first entry needs one flag only, as the second group is active
    // already. Those on children first turn the groups off and drop the tab windows, so that the
    // children's values are what is tested.
    const std::vector<Case> cases = {
        {"two active groups", [](State& state) { state.tabWindows[0].activeGroup = TRUE; }},
        {"a strip's entries disagree on its edge", [](State& state) { state.tabWindows[0].tabs[1].resizeEdge = 2; }},
        {"two active children",
         [](State& state) {
             state.groupsOn = FALSE;
             state.tabWindows.clear();
             state.children = PlainChildren().children;
             // The third child is active already, so this makes two.
             state.children[0].active = TRUE;
         }},
        {"a placement of another length",
         [](State& state) {
             state.groupsOn = FALSE;
             state.tabWindows.clear();
             state.children = PlainChildren().children;
             state.children[1].length = 40;
         }},
        {"show command 12",
         [](State& state) {
             state.groupsOn = FALSE;
             state.tabWindows.clear();
             state.children = PlainChildren().children;
             state.children[1].showCmd = 12;
         }},
    };
    for (const Case& one : cases)
    {
        State damaged = TwoGroups();
        one.damage(damaged);
        State state;
        EXPECT_FALSE(state.Read(damaged.Bytes(), TRUE, documentClass)) << one.what;
        EXPECT_TRUE(state.tabWindows.empty() && state.children.empty()) << one.what;
    }
}

TEST(MDITabsStateTest, ADocumentsObjectIsOfTheNamedClassAndHasOneOwner)
{
    // The second group's first document holds the same object as the first
    // group's second: written once, then as a reference back to it.
    State shared = TwoGroups();
    CObject* pNames = shared.tabWindows[0].tabs[1].document.object.get();
    // For a moment two smart pointers own one object, which is how the bytes get a reference back
    // to it. The release after writing must stay: without it both would delete the array.
    shared.tabWindows[1].tabs[0].document.object.reset(pNames);
    const Bytes backReference = shared.Bytes();
    shared.tabWindows[1].tabs[0].document.object.release();

    State counted = TwoGroups();
    // Replaces the array, which is deleted here, so the written bytes name the counted class in
    // its place.
    counted.tabWindows[0].tabs[1].document.object.reset(new CountedDocumentObject);
    const Bytes foreign = counted.Bytes();

    // A list of objects owns none of those it reads: each would be left.
    CountedDocumentObject element;
    State listed = TwoGroups();
    auto* pList = new CObList;
    pList->AddTail(&element);
    listed.tabWindows[0].tabs[1].document.object.reset(pList);
    const Bytes list = listed.Bytes();
    // Takes the element off the list before the list is deleted with its state. The element lives
    // on the stack and belongs to this test.
    pList->RemoveAll();
    // Two counted objects have been made by now, one on the heap and the element above. From here
    // on only reading can raise the count.
    CountedDocumentObject::made = 0;
    const Bytes withNames = TwoGroups().Bytes();

    struct Case
    {
        const char* what;
        const Bytes& bytes;
        const CRuntimeClass* pClass;
    };
    // The list of objects and the counted class fail because neither is the named class. The
    // shared array is of the right class and fails for having two owners.
    const std::vector<Case> cases = {
        {"one object for two documents", backReference, documentClass},
        {"an object of a class no one named", foreign, documentClass},
        {"a list of objects", list, documentClass},
        {"an object while no class is named", withNames, nullptr},
    };
    for (const Case& one : cases)
    {
        State state;
        ASSERT_TRUE(state.Read(OneTabStrip(), TRUE, documentClass));
        EXPECT_FALSE(state.Read(one.bytes, TRUE, one.pClass)) << one.what;
        EXPECT_EQ(OneTabStrip(), state.Bytes()) << one.what << ": the state is as it was";
    }
    EXPECT_EQ(0, CountedDocumentObject::made) << "refused before one was made";
    State named;
    // The same bytes as refused above, now with CObject named: the class derives from it and is
    // accepted, and the count of one shows that the zero before came from the refusal.
    EXPECT_TRUE(named.Read(foreign, TRUE, RUNTIME_CLASS(CObject))) << "a base names its derived classes";
    EXPECT_EQ(1, CountedDocumentObject::made);
}

TEST(MDITabsStateTest, AnObjectOneDocumentOwnsIsNotHandedToAnotherDocument)
{
    // The second group's first document owns, inside its own stored form,
    // the object the first group's second document holds.
    State shared = TwoGroups();
    auto* pOwning = new OwningDocumentObject;
    // Two owners again while the bytes are written. The array goes out with the first group, so
    // the nested place in the second group holds only a reference to it.
    pOwning->inner.reset(shared.tabWindows[0].tabs[1].document.object.get());
    shared.tabWindows[1].tabs[0].document.object.reset(pOwning);
    const Bytes bytes = shared.Bytes();
    // Has to come after the writing and before the end of the test, or the array would be deleted
    // twice.
    pOwning->inner.release();

    State state;
    ASSERT_TRUE(state.Read(OneTabStrip(), TRUE, documentClass));
    // CObject allows both classes, so the class can't be the reason for the refusal. It must come
    // from the nested reference, which would give the array to two documents.
    EXPECT_FALSE(state.Read(bytes, TRUE, RUNTIME_CLASS(CObject)));
    EXPECT_EQ(OneTabStrip(), state.Bytes()) << "the state is as it was";
}
